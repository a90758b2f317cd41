// Helpers of the report reader's tests: boxes caught, a private temporary folder,
// report files written, small templates and print-form classes of the tests' own.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "RIdiro.h"
#include "ReportData.h"
#include "dReporty.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseni2015.h"
#include "uHlaseniEdice.h"
#include "PdfText.h"
#include "TestRoot.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseni2012.h"

namespace readertest {

struct Box {
    QString text, caption;
};

// Catches every message box of the framework while it lives.
class Boxes {
  public:
    Boxes() {
        m_saved = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            shown.append(Box{t, c});
            return RIdiro::IDOK;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = m_saved; }
    QStringList texts() const {
        QStringList out;
        for (const Box& b : shown) out << b.text;
        return out;
    }
    QList<Box> shown;

  private:
    RIdiro::TDAMessageBoxHook m_saved;
};

// An in-memory table that counts its own end.
class CountedTable : public report::MemTable {
  public:
    explicit CountedTable(int* pCounter) : m_counter(pCounter) {}
    ~CountedTable() override { ++*m_counter; }

  private:
    int* m_counter;
};

inline void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(data);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using nerta::testing::pdfText;

// A report of the data standard: root, version and what goes inside the root.
inline QByteArray reportXml(
    const QString& root, const QString& version, const QString& inner,
    const QString& before = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")) {
    return (before + QStringLiteral("<%1 version=\"%2\" revision=\"1\">%3</%1>").arg(root, version, inner))
        .toUtf8();
}

// Section 1 of a legal person with a Czech address and who filled the report in.
inline QString sekce1Xml(const QString& rok, const QString& nazev = QStringLiteral("Alfa a.s."),
                         const QString& ic = QStringLiteral("12345"), const QString& adresa = QString()) {
    const QString a = adresa.isEmpty() ? QStringLiteral(
                                             "<adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne>"
                                             "<cisloOrientacni>3</cisloOrientacni><psc>11000</psc>"
                                             "<zujNazev>Praha</zujNazev><zujKod>554782</zujKod></adresaCr>")
                                       : adresa;
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>%2</nazev><ic>%3</ic></pravnickaOsoba>"
               "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr>%4</adresaNonIszr></adresaVyber></"
               "adresa>"
               "</ohlasovatel><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt>"
               "<email>jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789</cislo></"
               "telefon>"
               "</kontakt><datumVyplneni>2021-03-05</datumVyplneni></hlaseniVyplnil></sekce1>")
        .arg(rok, nazev, ic, a);
}

// A template: a title with the form and the section-1 variables, and the memos that the
// fillers show, hide and relabel.
inline QByteArray testTemplate(const QString& title) {
    return QStringLiteral(
               "<Report UnknownNamesEmpty=\"1\"><Variables><Category Name=\"Page 1\">"
               "<Variable Name=\"p1_Rok\" Value=\"''\"/><Variable Name=\"p1_VyrobceNazev\" Value=\"''\"/>"
               "</Category></Variables><Page Name=\"Page1\"><Band Name=\"Titul\" Kind=\"ReportTitle\" "
               "Height=\"400\">"
               "<Memo Name=\"memTitul\" Width=\"700\" Height=\"20\">%1 [p1_Rok][Rok]</Memo>"
               "<Memo Name=\"memNazev\" Top=\"20\" Width=\"700\" Height=\"20\">Název: "
               "[p1_VyrobceNazev][puvNazev]</Memo>"
               "<Memo Name=\"memIco\" Top=\"40\" Width=\"700\" Height=\"20\">IČO: "
               "[p1_VyrobceIco][puvIc]</Memo>"
               "<Memo Name=\"memUlice\" Top=\"60\" Width=\"700\" Height=\"20\">Ulice: "
               "[p1_VyrobceUlice][puvUlice]</Memo>"
               "<Memo Name=\"memPscOhlasovatel\" Top=\"80\" Width=\"100\" Height=\"20\">PSČ:</Memo>"
               "<Memo Name=\"memPsc1\" Left=\"100\" Top=\"80\" Width=\"300\" "
               "Height=\"20\">[p1_VyrobcePsc]</Memo>"
               "<Memo Name=\"memIcZujOhlasovatel\" Top=\"100\" Width=\"100\" Height=\"20\">ZÚJ:</Memo>"
               "<Memo Name=\"memZuj1\" Left=\"100\" Top=\"100\" Width=\"300\" "
               "Height=\"20\">[p1_VyrobceZuj]</Memo>"
               "<Memo Name=\"memStatOhlasovatel\" Top=\"120\" Width=\"300\" Height=\"20\">Stát: "
               "[p1_VyrobceZuj]</Memo>"
               "<Memo Name=\"memZipOhlasovatel\" Top=\"140\" Width=\"300\" Height=\"20\">ZIP: "
               "[p1_VyrobcePsc]</Memo>"
               "<Memo Name=\"memVyplnil\" Top=\"160\" Width=\"700\" Height=\"20\">Vyplnil: "
               "[p1_ZpracovatelVyplnil][proVyplnil]</Memo>"
               "</Band></Page></Report>")
        .arg(title)
        .toUtf8();
}

// Section classes of the tests: the loaders read what the binding gives.
template <int Y>
class TTestSekce1ODPRZ : public TSekce1_ODPRZEdice<Y> {
  public:
    bool p_LoadSekce1(const TXmlElement& pNode) override { return this->p_NactiZaklad(pNode); }
};

template <int Y>
class TTestSekce1Odp : public TSekce1_ODPEdice<Y> {
  public:
    int loads = 0;
    bool p_LoadSekce1(const TXmlElement& pNode) override {
        ++loads;
        const bool ok = this->p_NactiZaklad(pNode);
        this->p_NactiODP(pNode);
        return ok;
    }
};

template <int Y>
class TTestSekce1AvEl : public TSekce1_ODP_AV_ELEdice<Y> {
  public:
    bool p_LoadSekce1(const TXmlElement& pNode) override {
        const bool ok = this->p_NactiZaklad(pNode);
        this->p_NactiODP(pNode);
        // The reduced establishment goes to the field of this class; the inherited stays empty.
        this->TSekce1ODPData::FProvozovna = TXmlElement();
        this->FProvozovna = pNode.Child(QStringLiteral("provozovna"));
        return ok;
    }
};

// A take-back, packaging or facility print form of the tests.
template <int Y>
class TTestFormODPRZ : public THlaseniEdice_ODPRZ<Y> {
  public:
    using THlaseniEdice_ODPRZ<Y>::THlaseniEdice_ODPRZ;
    bool p_ImportDat() override {
        if (!THlaseni::p_ImportDat()) return false;
        this->FSekce1 =
            TSekce1Zaklad::Vytvor<TTestSekce1ODPRZ<Y>>(this->FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
    void p_VyplnReport(report::Report* pReport) override {
        THlaseni::p_VymazPromenneReportu(pReport);
        this->p_VyplnSekci1(pReport);
    }
};

// A producer print form of the tests.
template <int Y>
class TTestFormProd : public THlaseniEdice_ODP_PROD<Y> {
  public:
    using THlaseniEdice_ODP_PROD<Y>::THlaseniEdice_ODP_PROD;
    bool p_ImportDat() override {
        if (!THlaseni::p_ImportDat()) return false;
        this->FSekce1 =
            TSekce1Zaklad::Vytvor<TTestSekce1Odp<Y>>(this->FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
    void p_VyplnReport(report::Report* pReport) override {
        THlaseni::p_VymazPromenneReportu(pReport);
        this->p_VyplnSekci1(pReport);
    }
};

// A 2015 print form of the tests: section 1 into the records, the name printed.
class TTestForm2015 : public THlaseni2015 {
  public:
    using THlaseni2015::THlaseni2015;
    bool p_ImportDat() override {
        if (!THlaseni::p_ImportDat()) return false;
        FSekce1 = std::make_unique<TSekce1>();
        FSekce1->p_LoadSekce1(FXmlObjekt.Child(QStringLiteral("sekce1")));
        return true;
    }
    void p_VyplnReport(report::Report* pReport) override {
        THlaseni::p_VymazPromenneReportu(pReport);
        pReport->setVariable(QStringLiteral("p1_VyrobceNazev"),
                             THlaseni::QuotedStr(FSekce1->Ohlasovatel().Nazev));
        pReport->setVariable(QStringLiteral("p1_Rok"), THlaseni::QuotedStr(QString::number(FSekce1->Rok())));
    }
};

template <class T>
TFormularFactory factory() {
    return [](const QString& pCesta, const QList<TfrxDBDataset*>& pSets) -> std::unique_ptr<THlaseni> {
        for (TfrxDBDataset* s : pSets) EXPECT_NE(s, nullptr);
        return THlaseniBasic::Vytvor<T>(pCesta);
    };
}

// The base of the suites that read through the reader of 2012: for the whole suite a
// temporary folder for the suite's temporary files (TMPDIR) and the reader installed; the
// reader's hook taken down after the suite.
template <class Base = ::testing::Test>
class Ctecka2012Suite : public Base {
  protected:
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        s_env = new nerta::testing::EnvGuard("TMPDIR", QFile::encodeName(s_tmp->path()));
        TCteckaHlaseni2012::Install();
    }
    static void TearDownTestSuite() {
        TCteckaHlaseni::StarsiCtecka = nullptr;
        delete s_env;
        s_env = nullptr;
        delete s_tmp;
        s_tmp = nullptr;
    }

  private:
    static inline QTemporaryDir* s_tmp = nullptr;
    static inline nerta::testing::EnvGuard* s_env = nullptr;
};

}  // namespace readertest
