// Helpers of the take-back print-form tests: report documents built from a full
// fixture with one element removed, emptied or replaced; boxes caught; the print forms
// filled through a data module; a report rendered through the reader into PDF text.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../reader/tests/TabulkyTestUtil.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportModel.h"
#include "dReporty.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uFrxDataset.h"
#include "uHlaseni.h"
#include "uOdberInstall.h"
#include "TestRoot.h"

namespace odbertest {

// A report document in memory; paths are element names joined by "/", an item of
// repeated elements chosen by "name[i]" (from 0). Missing elements on a path are made.
class TXmlFixture {
  public:
    explicit TXmlFixture(const QString& pXml) {
        QString msg;
        int line = 0;
        EXPECT_TRUE(m_doc.setContent(pXml, &msg, &line)) << msg.toStdString() << " line " << line;
    }
    QDomElement at(const QString& pPath) {
        QDomElement e = m_doc.documentElement();
        if (pPath.isEmpty()) return e;
        for (const QString& part : pPath.split(QLatin1Char('/'))) {
            static const QRegularExpression rx(QStringLiteral("^(\\w+)(?:\\[(\\d+)\\])?$"));
            const auto m = rx.match(part);
            EXPECT_TRUE(m.hasMatch()) << part.toStdString();
            const QString name = m.captured(1);
            const int idx = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
            QDomElement c = e.firstChildElement(name);
            for (int i = 0; i < idx && !c.isNull(); ++i) c = c.nextSiblingElement(name);
            if (c.isNull()) c = e.appendChild(m_doc.createElement(name)).toElement();
            e = c;
        }
        return e;
    }
    TXmlFixture& remove(const QString& pPath) {
        QDomElement e = at(pPath);
        e.parentNode().removeChild(e);
        return *this;
    }
    TXmlFixture& empty(const QString& pPath) {
        QDomElement e = at(pPath);
        while (!e.firstChild().isNull()) e.removeChild(e.firstChild());
        return *this;
    }
    TXmlFixture& set(const QString& pPath, const QString& pText) {
        empty(pPath);
        QDomElement e = at(pPath);
        e.appendChild(m_doc.createTextNode(pText));
        return *this;
    }
    // Replaces the element's content with the given XML.
    TXmlFixture& inner(const QString& pPath, const QString& pXml) {
        empty(pPath);
        QDomElement e = at(pPath);
        QDomDocument d;
        d.setContent(QStringLiteral("<x>%1</x>").arg(pXml));
        for (QDomNode n = d.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
            e.appendChild(m_doc.importNode(n, true));
        return *this;
    }
    TXmlFixture& attribute(const QString& pName, const QString& pValue) {
        m_doc.documentElement().setAttribute(pName, pValue);
        return *this;
    }
    QByteArray bytes() const { return m_doc.toByteArray(1); }
    // Written into the folder; the path.
    QString write(const QTemporaryDir& pDir, const QString& pName) const {
        const QString p = pDir.filePath(pName);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes());
        return p;
    }

  private:
    QDomDocument m_doc;
};

// Section 1 of a legal person with a Czech address, who filled the report in, the
// establishment's registration numbers and the notes.
inline QString sekce1Xml(const QString& pRok) {
    return QStringLiteral(
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Pneuservis Žluťoučký a.s.</nazev>"
               "<ic>25678</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
               "<adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
               "<psc>11000</psc><zujNazev>Praha</zujNazev><zujKod>554782</zujKod></adresaCr>"
               "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>"
               "<provozovna><evidencniCislo><evidencniCisloPovinneOsoby>OS-123</evidencniCisloPovinneOsoby>"
               "<evidencniCisloProvozovatele>KS-456</evidencniCisloProvozovatele></evidencniCislo></provozovna>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt>"
               "<email>jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789</cislo>"
               "</telefon></kontakt><datumVyplneni>2021-03-05</datumVyplneni></hlaseniVyplnil>"
               "<poznamky>Řádek jedna\tdva</poznamky></sekce1>")
        .arg(pRok);
}

// Catches every message box of the framework while it lives.
class Boxes {
  public:
    Boxes() {
        m_saved = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            shown << t;
            return RIdiro::IDOK;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = m_saved; }
    QStringList shown;

  private:
    RIdiro::TDAMessageBoxHook m_saved;
};

inline QString run(const QString& pProgram, const QStringList& pArgs) {
    QProcess p;
    p.start(pProgram, pArgs);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a PDF as pdftotext reads it.
inline QStringList pdfPages(const QString& pFile) {
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                          QStringLiteral("-layout"), pFile, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

inline int pdfPageCount(const QString& pFile) {
    const QString info = run(QStringLiteral("pdfinfo"), {pFile});
    static const QRegularExpression rx(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = rx.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The report file opened through the reader and saved as PDF into pDir; the PDF's
// path (empty when the reader wrote none).
// The reader's working copies go to a temporary folder of this test program only: test
// programs run side by side would otherwise share (and empty) the user's folder.
inline void vlastniDocasnaSlozka() {
    static QTemporaryDir d;
    static nerta::testing::EnvGuard env;
    env.set("TMPDIR", QFile::encodeName(d.path()));
}

inline QString renderPdf(const QString& pFile, const QTemporaryDir& pDir) {
    const auto saved = TCteckaHlaseni::VyberSlozkyDialog;
    TCteckaHlaseni::VyberSlozkyDialog = [&](const QString&, const QString&) { return pDir.path(); };
    QString chosen = pDir.path();
    const bool ok = TCteckaHlaseni::p_SaveToSelectedDir(pFile, TDSFormat::frmtPdf, chosen);
    TCteckaHlaseni::VyberSlozkyDialog = saved;
    const QString pdf = QDir(pDir.path()).filePath(QFileInfo(pFile).completeBaseName() + QStringLiteral(".pdf"));
    return ok && QFile::exists(pdf) ? pdf : QString();
}

// The report file printed into PDF through the reader (renderPdf) into pDir: a PDF
// must come and no box be shown. The text of its pages (none without a PDF); the PDF's
// path into pPdf.
inline QStringList tiskBezHlaseni(const QString& pFile, const QTemporaryDir& pDir, QString* pPdf = nullptr) {
    Boxes boxes;
    const QString pdf = renderPdf(pFile, pDir);
    EXPECT_FALSE(pdf.isEmpty()) << boxes.shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(QLatin1Char('|')).toStdString();
    if (pPdf) *pPdf = pdf;
    return pdf.isEmpty() ? QStringList() : pdfPages(pdf);
}

// The form of an edition made on the report file with its module's data sets.
using TVytvorFormular = std::unique_ptr<THlaseni> (*)(const QString& pSoubor,
                                                      const QList<TfrxDBDataset*>& pSety);

template <class T, std::size_t... I>
std::unique_ptr<THlaseni> vytvorSeSety(const QString& f, const QList<TfrxDBDataset*>& s,
                                       std::index_sequence<I...>) {
    return T::Vytvor(f, s.value(static_cast<qsizetype>(I))...);
}
// The form T made on the file with the first N data sets, in the order its maker takes them.
template <class T, std::size_t N>
std::unique_ptr<THlaseni> vytvorFormular(const QString& f, const QList<TfrxDBDataset*>& s) {
    return vytvorSeSety<T>(f, s, std::make_index_sequence<N>{});
}

struct TFormularRoku {
    int rok;
    TVytvorFormular vytvor;
};

// The form of the edition pRok among the forms of a program's editions; a year none of them
// names takes the last.
inline TVytvorFormular formularRoku(const QList<TFormularRoku>& pFormulare, int pRok) {
    TVytvorFormular v = pFormulare.last().vytvor;
    for (const TFormularRoku& x : pFormulare)
        if (x.rok == pRok) v = x.vytvor;
    return v;
}

// The years of the editions.
inline std::vector<int> roky(const QList<TFormularRoku>& pFormulare) {
    std::vector<int> out;
    for (const TFormularRoku& x : pFormulare) out.push_back(x.rok);
    return out;
}
// The year names the edition's parameterised tests.
inline std::string rokem(const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param); }

// The report written as pJmeno into pDir and printed through the reader into PDF with no
// box shown: the text of its pages, whose number pdfinfo must give as pStran too.
inline QStringList tiskStran(const TXmlFixture& pDokument, const QTemporaryDir& pDir, const QString& pJmeno,
                             int pStran) {
    QTemporaryDir out;
    QString pdf;
    const QStringList pages = tiskBezHlaseni(pDokument.write(pDir, pJmeno), out, &pdf);
    EXPECT_EQ(pdfPageCount(pdf), pStran);
    return pages;
}

// The base of the suites that fill the print forms through the installed factory: the
// program's own temporary folder and the take-back forms registered for the suite.
class TOdberTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        vlastniDocasnaSlozka();
        DS_InstalujOdberFormulare();
    }
    static void TearDownTestSuite() { TCteckaHlaseniRok::p_OdinstalujFormulare(); }

    // The form made on the file: loaded, imported and filled into the report; kept as
    // `form`.
    void vyplnFormular(std::unique_ptr<THlaseni> pForm, const QString& pSoubor, report::Report* pReport) {
        form = std::move(pForm);
        form->p_LoadXmlObject(pSoubor);
        form->p_ImportDat();
        form->p_VyplnReport(pReport);
    }

    // The document written into the file pJmeno of `dir` as pSoubor; false when the file
    // does not open.
    bool zapisDokument(const QString& pJmeno, const QByteArray& pXml, QString& pSoubor) {
        pSoubor = dir.filePath(pJmeno);
        QFile out(pSoubor);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        out.write(pXml);
        return true;
    }

    QTemporaryDir dir;
    std::unique_ptr<THlaseni> form;
};

// The 2015 form H as the reader drives it: made on the file, its data sets given after it is
// made (pSety), section 1 read on import, then filled into the report.
template <class H>
std::unique_ptr<THlaseni> vyplnFormular2015(const QString& pSoubor, report::Report* pReport,
                                            const std::function<void(H&)>& pSety) {
    auto p = THlaseniBasic::Vytvor<H>(pSoubor);
    pSety(*p);
    p->p_LoadXmlObject(pSoubor);
    p->p_ImportDat();
    p->p_VyplnReport(pReport);
    return p;
}

// The expressions in square brackets of a memo text that name a variable (no field,
// no built-in name, no literal).
inline QStringList variableNames(const QString& pText) {
    static const QRegularExpression rx(QStringLiteral("\\[<?([^\\]\\[<>'\\.\"]+)>?\\]"));
    static const QSet<QString> builtIn{QStringLiteral("Page"),      QStringLiteral("Page#"),
                                       QStringLiteral("TotalPages"), QStringLiteral("TotalPages#"),
                                       QStringLiteral("Line"),      QStringLiteral("Line#"),
                                       QStringLiteral("Date"),      QStringLiteral("Time")};
    QStringList out;
    for (auto it = rx.globalMatch(pText); it.hasNext();) {
        const QString n = it.next().captured(1).trimmed();
        bool isNumber = false;
        n.toDouble(&isNumber);
        if (!builtIn.contains(n) && !isNumber) out << n;
    }
    return out;
}

// The data fields a memo names: [set."FIELD"] or [set.FIELD] -> (set, field).
inline QList<QPair<QString, QString>> fieldNames(const QString& pText) {
    static const QRegularExpression rx(QStringLiteral("\\[(\\w+)\\.\"?(\\w+)\"?\\]"));
    QList<QPair<QString, QString>> out;
    for (auto it = rx.globalMatch(pText); it.hasNext();) {
        const auto m = it.next();
        out << qMakePair(m.captured(1), m.captured(2));
    }
    return out;
}

// The page of an object.
inline report::Page* pageOf(report::Object* o) {
    while (o && o->type() != report::ObjectType::Page) o = o->parent();
    return static_cast<report::Page*>(o);
}

// Every memo of the template: a label printed as written names no variable, any other
// only declared ones and gives each data field it names (set, field) to pPole; ends at the
// first fatal failure pPole raises.
inline void ocekavejMema(
    report::Report& r,
    const std::function<void(report::MemoView* pMemo, const QString& pSet, const QString& pField)>& pPole) {
    for (report::Object* o : r.allObjects()) {
        auto* memo = dynamic_cast<report::MemoView*>(o);
        if (!memo) continue;
        if (memo->Literal) {
            // A label that prints as written names no variable.
            for (const QString& n : variableNames(memo->Text))
                EXPECT_FALSE(r.hasVariable(n)) << memo->Name.toStdString();
            continue;
        }
        for (const QString& n : variableNames(memo->Text))
            EXPECT_TRUE(r.hasVariable(n)) << memo->Name.toStdString() << ": " << n.toStdString();
        for (const auto& [set, field] : fieldNames(memo->Text)) {
            pPole(memo, set, field);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// The report written as pJmeno and printed through the reader: an error whose text names
// pChyba and the file, and no file written.
inline void ocekavejChybuTisku(const TXmlFixture& pDokument, const QString& pJmeno, const QString& pChyba) {
    QTemporaryDir dir, out;
    const QString soubor = pDokument.write(dir, pJmeno);
    try {
        renderPdf(soubor, out);
        ADD_FAILURE() << "no error";
    } catch (const DAerror::Exception& e) {
        EXPECT_TRUE(e.message().contains(pChyba)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(soubor));
    }
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

using tabulkytest::obeVyplnena;
using tabulkytest::ocekavejStejneTabulky;
using tabulkytest::odmitnuti;

// The report's text written into the file.
inline void zapisText(const QString& pSoubor, const QString& pXml) {
    QFile f(pSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(pXml.toUtf8()), pXml.toUtf8().size());
}

}  // namespace odbertest
