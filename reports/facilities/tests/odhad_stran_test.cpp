// The reader's page estimate before anything is built, on the facility forms' own templates
// and fills: never more pages than the reader prints (a report that would print is never
// refused by it, a table the form hides not counted), near them where the tables' rows make
// the report, and a file too long refused before any document of it is built.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../reader/tests/OdhadStranTestUtil.h"
#include "fixtures/VelkyKompost.h"
#include "uZarizeniInstall.h"

using odhadtest::TPripad;

namespace {

const QString kSekce1 = QStringLiteral(
    "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok><overovatel><kod>CZ020</kod>"
    "</overovatel><ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Sběrna Kolín s.r.o.</nazev><ic>4567</ic>"
    "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Nádražní</ulice>"
    "<cisloPopisne>8</cisloPopisne><psc>28001</psc><zujNazev>Kolín</zujNazev><zujKod>533165</zujKod></adresaCr>"
    "</adresaNonIszr></adresaVyber></adresa></ohlasovatel><hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák"
    "</prijmeni><kontakt><email>jan@example.cz</email></kontakt><datumVyplneni>2024-02-10</datumVyplneni>"
    "</hlaseniVyplnil>%2</sekce1>");

// The place of a facility, pRadku wastes of its catalogue and a handling code for every ten
// of them (pKody false: none).
QString sekce3(const char* pNazev, int pRadku, bool pKody = true) {
    QString katalog, kody;
    for (int i = 0; i < pRadku; ++i)
        katalog += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>Odpad číslo %2</nazev>"
                                  "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
                                  "</odpadSeq>")
                       .arg(150101 + i)
                       .arg(i);
    for (int i = 0; pKody && i * 10 < pRadku; ++i)
        kody += QStringLiteral("<kodySeq><kod>R%1</kod><nazev>Způsob %1</nazev></kodySeq>").arg(i % 13 + 1);
    return QStringLiteral("<%1><jePrvniOhlaseni>true</jePrvniOhlaseni><ohlaseniZmeny>false</ohlaseniZmeny><icz>CZA00001</icz><nazev>Sběrný dvůr</nazev>"
                          "<katalogOdpadu>%2</katalogOdpadu><kodyZpusobuNakladani>%3</kodyZpusobuNakladani></%1>")
        .arg(QLatin1String(pNazev), katalog, kody);
}

QString zarizeni(const char* pKoren, int pRok, const QString& pZarizeni, const QString& pSekce) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1 version=\"%2\" revision=\"1\">%3"
                          "<sekce2><icz>CZB00002</icz></sekce2>%4</%1>")
        .arg(QLatin1String(pKoren))
        .arg(pRok)
        .arg(kSekce1.arg(pRok).arg(pZarizeni), pSekce);
}

QString kompost(int pRok, int pRadku) {
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("k.xml"));
    EXPECT_GT(fixtures::velkyKompost(f, pRadku), 0);
    QFile in(f);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    return QString::fromUtf8(in.readAll()).replace(QStringLiteral("version=\"2024\""),
                                                   QStringLiteral("version=\"%1\"").arg(pRok));
}

// Each form and shape; tabulky false: the form hides the page of the tables, the estimate
// counts none of its rows.
struct TPripadZarizeni {
    TPripad pripad;
    bool tabulky = true;
};

QList<TPripadZarizeni> pripady() {
    const auto z = [](const char* pKoren, int pRok, const char* pDruh, std::function<QString(int)> pSekce) {
        return [=](int n) { return zarizeni(pKoren, pRok, QString::fromLatin1(pDruh), pSekce(n)); };
    };
    const auto s3 = [](int n) { return sekce3("sekce3", n) + QStringLiteral("<sekce3b/>"); };
    return {
        {{"ZARIZENI 2015", TDSMzpKod::F_ODP_ZARIZENI, 2015, z("F_ODP_ZARIZENI", 2015, "<zarizeni><par14Odst1/></zarizeni>", s3)}},
        {{"ZARIZENI 2016", TDSMzpKod::F_ODP_ZARIZENI, 2016, z("F_ODP_ZARIZENI", 2016, "<zarizeni><par14Odst2/></zarizeni>", s3)}},
        {{"ZARIZENI 2024", TDSMzpKod::F_ODP_ZARIZENI, 2024, z("F_ODP_ZARIZENI", 2024, "<zarizeni><par14Odst2/></zarizeni>", s3)}},
        // List 3b in place of list 3: its tables alone print.
        {{"ZARIZENI 2020, 3b", TDSMzpKod::F_ODP_ZARIZENI, 2020,
          z("F_ODP_ZARIZENI", 2020, "<zarizeni><par14Odst2/></zarizeni>",
            [](int n) { return sekce3("sekce3", n) + sekce3("sekce3b", n / 2 + 1); })}},
        // A second section 3, which the form does not read: its rows not counted.
        {{"ZARIZENI 2017, a second section 3", TDSMzpKod::F_ODP_ZARIZENI, 2017,
          z("F_ODP_ZARIZENI", 2017, "<zarizeni><par14Odst2/></zarizeni>",
            [](int n) { return sekce3("sekce3", n) + sekce3("sekce3", 3000) + QStringLiteral("<sekce3b/>"); })}},
        // The catalogue without handling codes: the page of the tables is not shown.
        {{"ZARIZENI 2021, no codes", TDSMzpKod::F_ODP_ZARIZENI, 2021,
          z("F_ODP_ZARIZENI", 2021, "<zarizeni><par14Odst2/></zarizeni>", [](int n) { return sekce3("sekce3", n, false); })},
         false},
        {{"541 2020", TDSMzpKod::F_ODP_ZARIZENI_541_2020, 2020,
          z("F_ODP_ZARIZENI_541_2020", 2020, "<zarizeni><par21Odst2ZOIP/></zarizeni><zarizeniPodporeneOpzp>false</zarizeniPodporeneOpzp>", [](int n) { return sekce3("sekce3", n); })}},
        {{"541 2024", TDSMzpKod::F_ODP_ZARIZENI_541_2020, 2024,
          z("F_ODP_ZARIZENI_541_2020", 2024, "<zarizeni><par21Odst2ZOIP/></zarizeni><zarizeniPodporeneOpzp>false</zarizeniPodporeneOpzp>", [](int n) { return sekce3("sekce3", n); })}},
        {{"KOMPOST 2024", TDSMzpKod::F_ODP_KOMPOST, 2024, [](int n) { return kompost(2024, n); }}},
    };
}

class OdhadStranZarizeni : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { DS_InstalujFormulareZarizeni(); }
    static void TearDownTestSuite() {
        TCteckaHlaseniRok::p_OdinstalujFormulare();
        DS_OdinstalujTiskySeznamu();
    }
};

}  // namespace

// One waste, 60 and 2,000 printed for real: the estimate at most the pages and within a
// fifth of them, the head's pages of each form counted with the tables' rows.
TEST_F(OdhadStranZarizeni, TheEstimateIsWithinAFifthOfThePrintedPages) {
    for (const TPripadZarizeni& p : pripady()) odhadtest::ocekavejOdhad(p.pripad, {1, 60, 2000});
}

// A file whose rows alone take more than the most pages is refused before anything of it
// is built.
TEST_F(OdhadStranZarizeni, AFileTooLongIsRefusedBeforeAnythingIsBuilt) {
    for (const TPripadZarizeni& p : pripady())
        if (p.tabulky) odhadtest::ocekavejOdmitnuti(p.pripad, 3000, 5);
}
