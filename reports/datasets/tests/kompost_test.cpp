// The composting reports of the 2021 to 2023 editions: the class choice, the import of
// the reporter, partners, municipalities and quantities, the postcodes of each edition,
// the header dialog and the failures.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "AEdit.h"
#include "DAXmlSoubor.h"
#include "ZarSklTestUtil.h"
#include "HlavickaTestUtil.h"
#include "fXmlHlavicka2012.h"
#include "fixtures/KompostDb.h"
#include "uDs2021_kompostarna.h"
#include "uDs2022_kompostarna.h"
#include "uDs2023_kompostarna.h"

using namespace zarskltest;

namespace {

// An empty text gives an element psc with nothing in it, not a missing one; the test of the
// postcodes relies on that.
QString adresa(const QString& psc) {
    return QStringLiteral("<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha 1"
                          "</zujNazev><iczujNazev>Praha 1</iczujNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
                          "<psc>%1</psc></adresaCr></adresaNonIszr></adresaVyber></adresa>")
        .arg(psc);
}

// The identification number is 200 + index, so partner(1) has 201 and partner(30) has 230. Tests
// use it to find a stored municipality without knowing the key the import gave it.
QString partner(int index) {
    return QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><obec><ic>%2</ic><nazev>Obec %1</nazev>"
                          "<iczuj>500054</iczuj><obecNazev>Praha 1</obecNazev></obec></partner></partnerSeq>")
        .arg(index)
        .arg(200 + index);
}

// A report of the year with the served municipalities, the quantities and the partners.
QString zprava(int rok, const QString& obce, const QString& mnozstvi, const QString& partneri,
               const QString& psc = QStringLiteral("11000"), bool provozovna = true) {
    // The first arg puts the year into the version, the element rok and the date of completion at
    // once. The second fills %2 to %6 in one pass, so a percent sign inside a passed text is not
    // taken for a placeholder. Without an establishment its whole element is left out, not just
    // emptied.
    return QStringLiteral("<F_ODP_KOMPOST version=\"%1\"><sekceZakladniUdaje><radneDoplneneHlaseni><radne/>"
                          "</radneDoplneneHlaseni><rok>%1</rok><overovatel><orpSop><orpSopKod>1000</orpSopKod>"
                          "<orpSopText>Praha</orpSopText></orpSop></overovatel><ohlasovatel><spolecnostVyber>"
                          "<pravnickaOsoba><nazev>Kompost s.r.o.</nazev><ic>4711</ic></pravnickaOsoba></spolecnostVyber>"
                          "%2</ohlasovatel>%3<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni><kontakt>"
                          "<telefon><cislo>222333444</cislo></telefon></kontakt><datumVyplneni>%1-02-01</datumVyplneni>"
                          "</hlaseniVyplnil><proObce>%4</proObce></sekceZakladniUdaje><sekceHlaseniMnozstvi>%5%6"
                          "</sekceHlaseniMnozstvi></F_ODP_KOMPOST>")
        .arg(rok)
        .arg(adresa(psc),
             provozovna ? QStringLiteral("<provozovna><icp><icp>1000000001</icp></icp><nazev>Kompostárna Polní</nazev>") +
                              adresa(psc) + QStringLiteral("</provozovna>")
                        : QString(),
             obce, mnozstvi, partneri);
}

// The second municipality has x where a number belongs. The import is expected to take it all the
// same and store 0, unlike a bad quantity or index, which refuses the report.
const QString kObce = QStringLiteral("<obec><zujKod>500054</zujKod><zujNazev>Praha 1</zujNazev><ic>201</ic></obec>"
                                     "<obec><zujKod>500011</zujKod><zujNazev>Lhota</zujNazev><ic>x</ic></obec>");
// Both quantities name partner 1, so a report with them needs partner(1) in its list.
const QString kMnozstvi = QStringLiteral("<mnozstviSeq><poradoveCislo>1</poradoveCislo><mnozstvi>12.5</mnozstvi>"
                                         "<partnerIndex>1</partnerIndex></mnozstviSeq><mnozstviSeq><poradoveCislo>2"
                                         "</poradoveCislo><mnozstvi>3</mnozstvi><partnerIndex>1</partnerIndex></mnozstviSeq>");

// Shared by the composting tests: it writes the reports into a directory of its own, prepares the
// code lists and undoes the global setup afterwards. GoogleTest makes a new object for each test,
// so the file numbers and the collected boxes start afresh.
class Kompost : public ::testing::Test {
  protected:
    // Runs after the test body, when the databases declared there are already gone. The global
    // handlers set by program were given a pointer to one of them and must not outlast it.
    ~Kompost() override { TGeh::p_Clear(); }
    QString soubor(const QString& obsah) {
        const QString p = dir.filePath(QStringLiteral("kompost%1.xml").arg(n++));
        zapis(p, obsah.toUtf8());
        // The tests mostly build the class of an edition directly, not through GetStandard, so the
        // recognition has to be done here, after the file is written. The file returned last is
        // thus also the last one recognised, which the count of passes below depends on.
        TDS2012::GetHlaseniType(p);
        return p;
    }
    static void ciselnikyTlm(NamedTestDb& d) {
        d.exec(QStringLiteral("insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha')"));
        d.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha 1', 'CZ010', '1000')"));
    }
    // The order is subjects, parameters, municipalities, quantities: 3;12;2;2 means three
    // subjects, twelve parameters and two rows in each of the composting tables.
    static QString pocty(NamedTestDb& d) {
        return hodnota(d.db(), QStringLiteral("select (select count(*) from SUBJEKT) || ';' || (select count(*) from "
                                              "SUB_PARAMS) || ';' || (select count(*) from KOMPOST_OBCE) || ';' || "
                                              "(select count(*) from KOMPOST_PRIJEM) from RDB$DATABASE"));
    }
    QTemporaryDir dir;
    Boxy boxy;
    int n = 0;
};

// The year 2024 is expected to get the class of the 2023 edition, so a later year does not need a
// class of its own. If GetStandard gave nothing, the cast of a null pointer would be null and the
// expectation would fail without a crash.
TEST_F(Kompost, ClassChoiceByEdition) {
    const struct {
        int rok;
        bool (*trida)(TDS2012*);
    } pripady[] = {{2021, [](TDS2012* d) { return dynamic_cast<TDS2021_kompostarna*>(d) != nullptr; }},
                   {2022, [](TDS2012* d) { return dynamic_cast<TDS2022_kompostarna*>(d) != nullptr; }},
                   {2024, [](TDS2012* d) { return dynamic_cast<TDS2023_kompostarna*>(d) != nullptr; }}};
    for (const auto& p : pripady) {
        std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(soubor(zprava(p.rok, QString(), QString(), QString())));
        EXPECT_TRUE(p.trida(ds.get())) << p.rok;
    }
}

TEST_F(Kompost, ImportsMunicipalitiesAndQuantities) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::kompostDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    const QString f = soubor(zprava(2022, kObce, kMnozstvi, partner(1)));
    {
        // The block ends the life of the report object before the tables are read, so the queries
        // see what the import has left behind by itself.
        TDS2022_kompostarna ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    }
    // Sought by the number of the establishment, since the reporter is stored as two subjects,
    // seat and establishment, and the rows are expected under the latter.
    const QString ohlasovatel =
        hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO = '1000000001'"));
    ASSERT_FALSE(ohlasovatel.isEmpty());
    const QString obec = hodnota(tlm.db(), QStringLiteral("select min(ID_SUB) from SUBJEKT where TYPSUB = 'M'"));
    // LIST joins the rows as they come, so the inner select puts them in the order of their keys
    // first. The second municipality shows 0 for its unreadable number x, and keeps its code and
    // name.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(KOB_IDSUB || ':' || KOB_ICO || ':' || KOB_ZUJ || ':' || "
                                               "KOB_ZUJ_NAZEV, ',') from (select * from KOMPOST_OBCE order by KOB_ID)")),
              QStringLiteral("%1:201:500054:Praha 1,%1:0:500011:Lhota").arg(ohlasovatel));
    // 12.5 with its decimal point; both quantities of the one partner; the year's last day.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(KPR_PORADI || ':' || KPR_MNOZ || ':' || (KPR_IDSUBP - 0) || "
                                               "':' || KPR_DATUM || ':' || KPR_IDSUB, ',') from (select * from "
                                               "KOMPOST_PRIJEM order by KPR_ID)")),
              QStringLiteral("1:12.5000:%1:2022-12-31:%2,2:3.0000:%1:2022-12-31:%2").arg(obec, ohlasovatel));
    // The text does not follow the year of the report: this one is of 2022 and the parameter ends
    // in 2021.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select HODNOTA from SUB_PARAMS where NAZEV = 'TYPHLASENI'")),
              QStringLiteral("35_273/2021"));
}

// The import reads the quantities and partners from the file as it walks it (its document
// never holds them) and stores each quantity as the report gives it: 300 quantities over
// 30 partner municipalities, quantity k (from 0) of partner k % 30 + 1.
TEST_F(Kompost, QuantitiesReadFromTheFileOneAtATimeEachStoredAsGiven) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::kompostDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    // Inside this test the name kMnozstvi is the number of quantities and hides the text of the
    // same name above.
    constexpr int kMnozstvi = 300, kPartneru = 30;
    QString mnozstvi, partneri;
    // For k = 31 this gives number 32, the amount 3.25 (31 % 7 is 3) and partner 2 (31 % 30 + 1).
    // As 7 and 30 have no common factor, a pair of amount and partner comes back only after 210
    // rows, so rows mixed up nearby are noticed.
    for (int k = 0; k < kMnozstvi; ++k)
        mnozstvi += QStringLiteral("<mnozstviSeq><poradoveCislo>%1</poradoveCislo><mnozstvi>%2.25</mnozstvi>"
                                   "<partnerIndex>%3</partnerIndex></mnozstviSeq>")
                        .arg(k + 1)
                        .arg(k % 7)
                        .arg(k % kPartneru + 1);
    for (int j = 1; j <= kPartneru; ++j) partneri += partner(j);
    const QString f = soubor(zprava(2022, kObce, mnozstvi, partneri));
    TDS2022_kompostarna ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
    // The counter runs on through the whole program, so the difference is what counts. It is read
    // after soubor has recognised the file; read before it, the pass of the recognition could be
    // added to that of the import.
    const qint64 pruchodu = DAXmlSoubor::PocetPruchodu();
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pruchodu, 1) << "the file just recognised is read once";
    // The quantities and the partners are absent from the document although the import has stored
    // them, whereas the two municipalities served are there. Code that runs after the import
    // cannot look for the former in the document.
    EXPECT_EQ(ds.Xml_ODP_KOMPOST().Pocet(QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq")), 0);
    EXPECT_EQ(ds.Xml_ODP_KOMPOST().Pocet(QStringLiteral("sekceHlaseniMnozstvi/partnerSeq")), 0);
    EXPECT_EQ(ds.Xml_ODP_KOMPOST().Pocet(QStringLiteral("sekceZakladniUdaje/proObce/obec")), 2);

    const QString ohlasovatel =
        hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO = '1000000001'"));
    ASSERT_FALSE(ohlasovatel.isEmpty());
    QStringList ocekavane;
    for (int k = 0; k < kMnozstvi; ++k) {
        // The partner is found by its number: k = 31 looks for 202, the number that partner(2) was
        // given. An empty answer stops the test, as the expected rows could not be put together.
        const QString obec = hodnota(
            tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where ICO = %1").arg(200 + k % kPartneru + 1));
        ASSERT_FALSE(obec.isEmpty()) << k;
        // The column gives four decimal places, so 3.25 in the report is 3.2500 here. The date is
        // the last day of the report's year, the same for all the rows.
        ocekavane << QStringLiteral("%1:%2.2500:%3:2022-12-31:%4").arg(k + 1).arg(k % 7).arg(obec, ohlasovatel);
    }
    // All 300 rows are compared as one text, which checks their number and order along with their
    // values.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(KPR_PORADI || ':' || KPR_MNOZ || ':' || KPR_IDSUBP || ':' || "
                                               "KPR_DATUM || ':' || KPR_IDSUB, ',') from (select * from KOMPOST_PRIJEM "
                                               "order by KPR_ID)")),
              ocekavane.join(QLatin1Char(',')));
}

TEST_F(Kompost, ImportedAgainAddsItsRowsToTheStoredSubjects) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::kompostDbScript());
    ciselnikyTlm(tlm);
    // Subjects of other imports on the working numbers the report's subjects start with.
    tlm.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, NUTS5, ICO) values "
                            "(1, 1, '0', 'F', 'Jiná firma', '500054', 9001)"));
    tlm.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, NUTS5, ICO) values "
                            "(2, 2, '0', 'F', 'Třetí firma', '500054', 9002)"));
    program(&tlm.db());
    const QString f = soubor(zprava(2022, kObce, kMnozstvi, partner(1)));
    const QString prijem = QStringLiteral("select list(KPR_IDSUB || ':' || KPR_IDSUBP || ':' || KPR_PORADI, ',') from "
                                          "(select * from KOMPOST_PRIJEM order by KPR_ID)");
    const QString obce = QStringLiteral("select list(KOB_IDSUB || ':' || KOB_ZUJ, ',') from (select * from "
                                        "KOMPOST_OBCE order by KOB_ID)");
    {
        TDS2022_kompostarna ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    }
    // New subjects above the stored ones: the reporter's seat and establishment, the partner.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) || ';' || min(ID_SUB) from SUBJEKT where ID_SUB > 2")),
              QStringLiteral("3;3"));
    // The report's own subjects are numbered from 1 while it is being read; a row written under
    // that working number would have replaced this firm.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select NAZEV1 from SUBJEKT where ID_SUB = 1")), QStringLiteral("Jiná firma"));
    const QString ohlasovatel =
        hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO = '1000000001'"));
    const QString obec = hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where TYPSUB = 'M'"));
    ASSERT_FALSE(ohlasovatel.isEmpty());
    ASSERT_FALSE(obec.isEmpty());
    EXPECT_EQ(hodnota(tlm.db(), prijem), QStringLiteral("%1:%2:1,%1:%2:2").arg(ohlasovatel, obec));
    // Kept for the comparison after the second import, which may add neither subjects nor
    // parameters.
    const QString subjekty = hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT"));
    const QString parametry = hodnota(tlm.db(), QStringLiteral("select count(*) from SUB_PARAMS"));

    // The second import finds its subjects and inserts its rows again under them.
    boxy.texty.clear();
    {
        // A new object for the same file. Subjects are to be recognised from the database and not
        // from anything the first object remembered.
        TDS2022_kompostarna ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    }
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), subjekty);
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUB_PARAMS")), parametry);
    // The quantities are not matched against stored ones: the same two rows stand twice, under the
    // same reporter and partner. Importing a report again therefore doubles its amounts.
    EXPECT_EQ(hodnota(tlm.db(), prijem),
              QStringLiteral("%1:%2:1,%1:%2:2,%1:%2:1,%1:%2:2").arg(ohlasovatel, obec));
    EXPECT_EQ(hodnota(tlm.db(), obce),
              QStringLiteral("%1:500054,%1:500011,%1:500054,%1:500011").arg(ohlasovatel));

    // A report of a new establishment of the stored seat: only the establishment is new,
    // under the stored seat.
    QString jinaProvozovna = zprava(2022, QString(), kMnozstvi, partner(1));
    // The number of the establishment is the one thing that tells this reporter from the stored
    // one; the seat and the partner are as before.
    jinaProvozovna.replace(QStringLiteral("1000000001"), QStringLiteral("1000000002"));
    {
        TDS2022_kompostarna ds(soubor(jinaProvozovna), &tlm.db(), QStringLiteral("novak"), nullptr);
        ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    }
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")),
              QString::number(subjekty.toInt() + 1));
    // ID_SUBSID points to the seat, so equal values mean that both establishments belong to one
    // stored seat and that no second copy of it was made.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select s.ID_SUBSID from SUBJEKT s where s.KOD_PRO = '1000000002'")),
              hodnota(tlm.db(), QStringLiteral("select ID_SUBSID from SUBJEKT where KOD_PRO = '1000000001'")));
    const QString nova = hodnota(tlm.db(), QStringLiteral("select ID_SUB from SUBJEKT where KOD_PRO = '1000000002'"));
    // The condition on the order number picks one of the two quantities, so the count is 1. The
    // partner of that row is the municipality stored by the first import, not a new one.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) || ':' || min(KPR_IDSUBP) from KOMPOST_PRIJEM where "
                                               "KPR_IDSUB = %1 and KPR_PORADI = 1")
                                    .arg(nova)),
              QStringLiteral("1:%1").arg(obec));
}

TEST_F(Kompost, ReportWithoutMunicipalitiesAndPartnerProgress) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::kompostDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    QString partneri;
    // Forty-five partners, so that the list ends between two reported positions: progress is
    // expected at 0, 20 and 40, with no last call for 45.
    for (int i = 1; i <= 45; ++i) partneri += partner(i);
    TDS2021_kompostarna ds(soubor(zprava(2021, QString(), QString(), partneri)), &tlm.db(), QStringLiteral("novak"),
                           nullptr);
    QString popis;
    QList<int> pozice;
    // Both callbacks have to be set before the import starts. The description is remembered
    // because the positions come without saying which step they belong to.
    ds.OnNastavPopisProgressBaru = [&popis](const QString& t) { popis = t; };
    ds.OnNastavPoziciProgressBaru = [&](int p) {
        // Takes the positions of the partner step alone; those of other steps would otherwise mix
        // into the list compared below.
        if (popis == QStringLiteral("Probíhá import partnerů ...")) pozice << p;
    };
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.vse().toStdString();
    EXPECT_EQ(pozice, (QList<int>{0, 20, 40}));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from KOMPOST_OBCE")), QStringLiteral("0"));
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from KOMPOST_PRIJEM")), QStringLiteral("0"));
}

TEST_F(Kompost, PostcodesOfEachEdition) {
    // The 2021 edition writes postcodes as integers: an empty one stays empty; later
    // editions take the text as it is.
    TDS2021_kompostarna d2021(soubor(zprava(2021, QString(), QString(), QString(), QString())), nullptr, QString(),
                              nullptr);
    // No database is given: loading the document and reading the reporter from it work without
    // one.
    ASSERT_TRUE(d2021.Import2Object());
    // An empty element must not turn into the number 0, which is what a plain conversion of an
    // empty text to an integer gives.
    EXPECT_TRUE(d2021.GetSubjektFromOhlasovatel(subSidlo).uPSC.isEmpty());
    TDS2022_kompostarna d2022(soubor(zprava(2022, QString(), QString(), QString(), QStringLiteral("110 00"))), nullptr,
                              QString(), nullptr);
    ASSERT_TRUE(d2022.Import2Object());
    // The space inside is kept; read as an integer, this text would be lost.
    EXPECT_EQ(d2022.GetSubjektFromOhlasovatel(subSidlo).uPSC, QStringLiteral("110 00"));
    // The same call with the other kind gives the establishment, with its own number and name, not
    // those of the seat.
    const TSubjekt provoz = d2022.GetSubjektFromOhlasovatel(subProvoz);
    EXPECT_EQ(provoz.uKodPro, QStringLiteral("1000000001"));
    EXPECT_EQ(provoz.uNazev1, QStringLiteral("Kompostárna Polní"));
    EXPECT_EQ(d2022.RokHlaseni(), 2022);
}

TEST_F(Kompost, HeaderDialogWithAndWithoutEstablishment) {
    TDS2023_kompostarna ds(soubor(zprava(2023, QString(), QString(), QString())), nullptr, QString(), nullptr);
    ASSERT_TRUE(ds.Import2Object());
    // Each pair names a field of the dialog and the text it must show. The identification number
    // is 4711 in the report and is padded with zeros to eight digits in the dialog.
    hlavickatest::ocekavejHlavicku<TfrmXmlHlavicka2012>(ds, {
        {&TfrmXmlHlavicka2012::edtKodHlaseni, QStringLiteral("F_ODP_KOMPOST")},
        {&TfrmXmlHlavicka2012::edtPopisHlaseni, QStringLiteral("kompostárna")},
        {&TfrmXmlHlavicka2012::edtOrpKod, QStringLiteral("1000")},
        {&TfrmXmlHlavicka2012::edtRok, QStringLiteral("2023")},
        {&TfrmXmlHlavicka2012::edtIc, QStringLiteral("00004711")},
        {&TfrmXmlHlavicka2012::edtProvoz, QStringLiteral("1000000001")},
        {&TfrmXmlHlavicka2012::edtNazevSidla, QStringLiteral("Kompost s.r.o.")},
        {&TfrmXmlHlavicka2012::edtNazevProvozovny, QStringLiteral("Kompostárna Polní")},
        {&TfrmXmlHlavicka2012::edtProvozovnaObec, QStringLiteral("Praha 1")},
        {&TfrmXmlHlavicka2012::edtProvozovnaCp, QStringLiteral("7")},
        {&TfrmXmlHlavicka2012::edtProvozovnaPsc, QStringLiteral("11000")},
    });

    // The postcode is given here just to reach the last argument, which leaves the establishment
    // out of the report.
    TDS2023_kompostarna bez(soubor(zprava(2023, QString(), QString(), QString(), QStringLiteral("11000"), false)),
                            nullptr, QString(), nullptr);
    ASSERT_TRUE(bez.Import2Object());
    // The fields of the establishment have to stay empty and not fall back on the seat's address,
    // while the seat's number, the person and the year are still filled.
    hlavickatest::ocekavejHlavicku<TfrmXmlHlavicka2012>(bez, {
        {&TfrmXmlHlavicka2012::edtNazevProvozovny, QString()},
        {&TfrmXmlHlavicka2012::edtProvozovnaUlice, QString()},
        {&TfrmXmlHlavicka2012::edtProvozovnaObec, QString()},
        {&TfrmXmlHlavicka2012::edtProvozovnaZuj, QString()},
        {&TfrmXmlHlavicka2012::edtProvozovnaCp, QString()},
        {&TfrmXmlHlavicka2012::edtProvozovnaPsc, QString()},
        {&TfrmXmlHlavicka2012::edtIc, QStringLiteral("00004711")},
        {&TfrmXmlHlavicka2012::edtJmeno, QStringLiteral("Eva")},
        {&TfrmXmlHlavicka2012::edtRok, QStringLiteral("2023")},
    });
}

TEST_F(Kompost, FailuresLeaveTheDatabaseAsItWas) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::kompostDbScript());
    ciselnikyTlm(tlm);
    program(&tlm.db());
    // A quantity that is no number refuses the report before anything is written, naming
    // the element, its path and its text.
    const QString spatne = QStringLiteral("<mnozstviSeq><poradoveCislo>1</poradoveCislo><mnozstvi>12</mnozstvi>"
                                          "<partnerIndex>1</partnerIndex></mnozstviSeq><mnozstviSeq><poradoveCislo>2"
                                          "</poradoveCislo><mnozstvi>abc</mnozstvi><partnerIndex>1</partnerIndex>"
                                          "</mnozstviSeq>");
    {
        TDS2022_kompostarna ds(soubor(zprava(2022, kObce, spatne, partner(1))), &tlm.db(), QStringLiteral("novak"),
                               nullptr);
        EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
                  QStringLiteral("Hlášení nelze importovat: prvek „mnozstvi“ (/F_ODP_KOMPOST/sekceHlaseniMnozstvi/"
                                 "mnozstviSeq[2]/mnozstvi) má hodnotu „abc“, která není množstvím (nezáporným "
                                 "číslem)."));
    }
    // Zero in the four tables, subjects and parameters included, shows that the check of the
    // quantities comes before the storing of the reporter.
    EXPECT_EQ(pocty(tlm), QStringLiteral("0;0;0;0"));
    // A quantity without its partner index: refused as a balance line's index, by the
    // path the element would have.
    {
        // The replacement works on a copy, as replace changes the text it is called on and spatne
        // is a constant. It takes out the bad quantity together with the index, leaving the
        // missing index as the one error.
        const QString bezIndexu = QString(spatne).replace(
            QStringLiteral("<mnozstvi>abc</mnozstvi><partnerIndex>1</partnerIndex>"), QStringLiteral("<mnozstvi>3</mnozstvi>"));
        // If the pattern stopped matching, the report would still hold abc; this says so directly
        // instead of through a puzzling message below.
        ASSERT_NE(bezIndexu, spatne);
        TDS2022_kompostarna ds(soubor(zprava(2022, kObce, bezIndexu, partner(1))), &tlm.db(), QStringLiteral("novak"),
                               nullptr);
        EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
                  QStringLiteral("Hlášení nelze importovat: prvek „partnerIndex“ (/F_ODP_KOMPOST/sekceHlaseniMnozstvi/"
                                 "mnozstviSeq[2]/partnerIndex) má hodnotu „“, která není indexem partnera (nezáporným "
                                 "celým číslem)."));
    }
    EXPECT_EQ(pocty(tlm), QStringLiteral("0;0;0;0"));
    // Likewise a negative quantity and a year that is no year.
    {
        // The text >3< occurs once, in the second quantity, so 12.5 and the indexes keep their
        // values.
        TDS2022_kompostarna ds(soubor(zprava(2022, kObce, QString(kMnozstvi).replace(QStringLiteral(">3<"),
                                                                                     QStringLiteral(">-5<")),
                                             partner(1))),
                               &tlm.db(), QStringLiteral("novak"), nullptr);
        EXPECT_TRUE(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }).contains(QStringLiteral("má hodnotu „-5“")));
    }
    {
        // The version attribute still says 2022 and lets the file be recognised; the element rok
        // alone is spoiled, so the refusal comes from the check of the year.
        TDS2022_kompostarna ds(soubor(zprava(2022, kObce, kMnozstvi, partner(1))
                                          .replace(QStringLiteral("<rok>2022</rok>"), QStringLiteral("<rok>dva tisíce</rok>"))),
                               &tlm.db(), QStringLiteral("novak"), nullptr);
        EXPECT_EQ(chyba([&] { ds.ImportData(&tlm.db(), nullptr); }),
                  QStringLiteral("Hlášení nelze importovat: prvek „rok“ (/F_ODP_KOMPOST/sekceZakladniUdaje/rok) má "
                                 "hodnotu „dva tisíce“, která není rokem (čtyřmi číslicemi)."));
    }
    EXPECT_EQ(pocty(tlm), QStringLiteral("0;0;0;0"));

    // The other kind of database, with its own layout of the code lists and subjects. The
    // composting import does not support it and has to say so.
    NamedTestDb vaz(QStringLiteral("vazivir.fdb"), fixtures::vazivirDatasetyScript());
    vaz.exec(QStringLiteral("insert into ZUJ (ZUJ_KOD, ZUJ_NAZEV, ZUJ_ORP) values ('500054', 'Praha 1', '1000')"));
    // Moves the global handlers from the first database to this one before the import asks for it.
    program(&vaz.db());
    TDS2022_kompostarna ds(soubor(zprava(2022, kObce, kMnozstvi, partner(1))), &vaz.db(), QStringLiteral("novak"),
                           nullptr);
    EXPECT_EQ(chyba([&] { ds.ImportData(&vaz.db(), nullptr); }),
              QStringLiteral("Nepodporovaný typ databáze! Nelze uložit obce."));
    // The message speaks of the municipalities, yet the subjects must not be left stored either:
    // the refusal has to leave no firm behind.
    EXPECT_EQ(hodnota(vaz.db(), QStringLiteral("select count(*) from FIRMA")), QStringLiteral("0"));
}

}  // namespace

namespace {

TEST_F(Kompost, DriverImportsAReport) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::kompostDbScript());
    ciselnikyTlm(tlm);
    // Taken before the connection is closed, to be handed to the driver as the place to import
    // into.
    const QString cesta = tlm.db().databaseName();
    // The driver opens the database by itself, so the test gives up its own connection first and
    // opens it again once the driver is done, before the queries.
    tlm.db().close();
    const TBeh b = spustDriver({QStringLiteral("import"), soubor(zprava(2023, kObce, kMnozstvi, partner(1))), cesta});
    EXPECT_EQ(b.kod, 0) << b.vystup.toStdString() << b.chyby.toStdString();
    tlm.db().open();
    // The reporter's seat and establishment and one partner; the report's parameters; the rows.
    EXPECT_EQ(pocty(tlm), QStringLiteral("3;12;2;2"));
    // With distinct, one date in the answer means that both quantities have it: the last day of
    // 2023, taken from the year of the report.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(distinct KPR_DATUM) from KOMPOST_PRIJEM")),
              QStringLiteral("2023-12-31"));
}

}  // namespace
