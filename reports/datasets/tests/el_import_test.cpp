// The electrical-equipment report: the reporter of the older files, the balance lines
// with their equipment group and the import.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DatasetyTestUtil.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "fixtures/DatasetyVrakyDb.h"
#include "uDS2012_el.h"
#include "uGlobalEventHandler.h"

namespace {

// %1 the year, %2 the establishment's identifier, %3 the ZÚJ element of the seat.
const char* kZprava =
    "<F_ODP_PROD_EL version=\"2024\" revision=\"1\"><sekce1><rok>%1</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Elektrosběr s.r.o.</nazev><ic>4712</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr>%3"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<provozovna><nuloveHlaseni>false</nuloveHlaseni>%2<nazev>Sklad</nazev>"
    "<adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod><zujNazev>Praha</zujNazev>"
    "<ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne><psc>11000</psc></adresaCr></adresaNonIszr></adresaVyber>"
    "</adresa></provozovna>"
    "<hlaseniVyplnil><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni></hlaseniVyplnil></sekce1>"
    "<sekce2>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazená zařízení / monitory</nazev>"
    "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N</kategorieOdpaduVyberVycet>"
    "<oznaceniSkupiny>4</oznaceniSkupiny>"
    "<bilanceSeq><mnozstviOdpadu><celkem>2.5</celkem></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex></bilanceSeq>"
    "<bilanceSeq><mnozstviOdpadu><zTohoPodleSloupce8>1.5</zTohoPodleSloupce8></mnozstviOdpadu>"
    "<kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani><partnerIndex>2</partnerIndex></bilanceSeq></odpadSeq>"
    "<odpadSeq><katalogoveCisloOdpadu><kod>200136</kod><nazev>Jiná zařízení</nazev></katalogoveCisloOdpadu>"
    "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>"
    "<bilanceSeq><mnozstviOdpadu><celkem>1</celkem></mnozstviOdpadu><kodZpusobuNakladani><kod>BN30</kod>"
    "</kodZpusobuNakladani><partnerIndex>1</partnerIndex></bilanceSeq></odpadSeq>"
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>1234</ic><nazev>Obchod a.s.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>2</partnerIndex><partner><subjekt><ic>5678</ic><nazev>Recyklace s.r.o.</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Lesní</ulice><cisloPopisne>8</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>3</partnerIndex><partner><subjekt><ic>9999</ic><nazev>Nikým nejmenovaný</nazev>"
    "<iczuj>500054</iczuj><obecNazev>Praha</obecNazev><ulice>Jiná</ulice><cisloPopisne>9</cisloPopisne>"
    "<psc>11000</psc></subjekt></partner></partnerSeq>"
    "</sekce2></F_ODP_PROD_EL>";

// Shared by the tests below, which write a report from kZprava, read it with TDS2012_el and look
// at the object or at the rows in the database. Message boxes go into a list instead of onto the
// screen, so a test can require that none appeared.
class ElImport : public ::testing::Test {
  protected:
    ElImport() {
        // The hook is static while this object lives for one test. It captures this, so the
        // destructor has to take it away before the next fixture is built. Its fixed answer 1 lets
        // the import go on without a user.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxy << t;
            return 1;
        };
    }
    // Tests that called p_InicializationMini leave callbacks in TGeh that refer to their own local
    // database. Clearing both the hook and TGeh here keeps one test's references out of the next,
    // even when an ASSERT left the test early.
    ~ElImport() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TGeh::p_Clear();
    }
    // Fills the three places of kZprava and returns the path. An empty icz leaves the
    // establishment without an identifier element, and an empty zuj leaves the seat without its
    // zujKod; the establishment's own zujKod is fixed in the template and stays.
    QString soubor(const QString& rok, const QString& icz,
                   const QString& zuj = QStringLiteral("<zujKod>500054</zujKod>")) {
        // One name serves for each call, and Truncate drops the former content. A path kept from
        // an earlier call therefore shows the latest report, so an object has to read its file
        // before the next call.
        const QString p = dir.filePath(QStringLiteral("el.xml"));
        QFile f(p);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The three-argument arg() replaces the places in one pass, so a percent sign inside an
        // inserted element is not taken for a place. The report has no XML declaration, and UTF-8
        // is what a parser then assumes.
        f.write(QString::fromUtf8(kZprava).arg(rok, icz, zuj).toUtf8());
        f.close();
        TDS2012::GetHlaseniType(p);
        return p;
    }
    // Database values are compared as text, so a count of five rows is expected as "5" and a
    // quantity with the decimals the database prints.
    static QString hodnota(db::Database& d, const QString& sql) { return DIdedi::DA_SqlGetString(sql, &d); }
    QTemporaryDir dir;
    // Texts of the boxes in the order they came up; the tests also print them when an import
    // fails, as the reason is often told there.
    QStringList boxy;
};

// The establishment code can stand directly in icz or in an icz nested in it. The nested form is
// read for 2015 and 2024 alike, the direct one for 2015 but not for 2017, where the result is
// empty and no error is raised.
TEST_F(ElImport, TheEstablishmentCodeOfOlderFiles) {
    struct Pripad {
        const char* rok;
        const char* icz;
        const char* ocekavano;
    };
    const Pripad pripady[] = {
        {"2015", "<icz>CZA00099</icz>", "CZA00099"},      // the IČZ as the text of "icz" itself
        {"2017", "<icz>CZA00099</icz>", ""},              // not for 2017 and later
        {"2024", "<icz><icz> CZA00042 </icz></icz>", "CZA00042"},  // trimmed
        {"2015", "<icz><icz>CZA00042</icz></icz>", "CZA00042"},
    };
    for (const Pripad& p : pripady) {
        // Reading the file into the object needs no database, user or progress callback, hence the
        // null and empty arguments. Each round builds a new object, so no code is carried over
        // from the round before.
        TDS2012_el ds(soubor(QString::fromLatin1(p.rok), QString::fromLatin1(p.icz)), nullptr, QString(), nullptr);
        ASSERT_TRUE(ds.Import2Object());
        const TSubjekt s = ds.GetSubjektFromOhlasovatel(subProvoz);
        EXPECT_EQ(s.uIcz, QString::fromLatin1(p.ocekavano)) << p.rok << " " << p.icz;
        // The code must land in uIcz alone. A reader that also put it into uIcp would pass the
        // check above and fail here.
        EXPECT_EQ(s.uIcp, QString());
    }
}

// Takes the report apart without a database: the two balance lines of the first waste, the
// parameters of the report, and what happens when the seat has no ZÚJ.
TEST_F(ElImport, BalanceLinesParametersAndTheUnguardedZuj) {
    // GetStandard chooses the class from the file and returns the base type. The cast checks that
    // choice and gives access to the parsed root, which the base pointer is not used for here.
    const std::unique_ptr<TDS2012> obecny = TDS2012::GetStandard(soubor(QStringLiteral("2024"), QString()));
    auto* ds = dynamic_cast<TDS2012_el*>(obecny.get());
    ASSERT_NE(ds, nullptr);
    ASSERT_TRUE(ds->Import2Object());
    const TDSXml odpad = ds->Xml_F_ODP_PROD_EL().Prvni(QStringLiteral("sekce2/odpadSeq"));
    const TDSXml b1 = odpad.Prvni(QStringLiteral("bilanceSeq"));
    // The values of the waste (code, name, category, equipment group) are passed in as they are
    // common to its lines, and the last argument is the one bilanceSeq to convert. One call thus
    // gives one line, and the caller walks the elements.
    const TDS2012Odpad a = TDS2012_el::GetOdpadFromOdpadSeq(3, QStringLiteral("200135"),
                                                            QStringLiteral("Vyřazená zařízení / monitory"),
                                                            QStringLiteral("N"), QStringLiteral("4"), b1);
    // The first line has code BN30 and celkem 2.5, so the quantity goes to the plus side and the
    // minus side is zero, not left undefined.
    EXPECT_DOUBLE_EQ(a.mnPlus, 2.5);
    EXPECT_DOUBLE_EQ(a.mnMinus, 0);
    EXPECT_EQ(a.elSkupina, QStringLiteral("4"));
    // The specification is the part of the waste name behind the slash, trimmed: "Vyřazená
    // zařízení / monitory" gives "monitory".
    EXPECT_EQ(a.upres, QStringLiteral("monitory"));
    // The vehicle fields belong to the same structure, TDS2012Odpad, and have to stay empty for
    // equipment.
    EXPECT_EQ(a.vrakDruh, QString());
    EXPECT_EQ(a.znackaAuta, QString());
    // Dalsi() steps to the second bilanceSeq of the same waste. There the quantity is in
    // zTohoPodleSloupce8 under code AN3, so 1.5 goes to the minus side and the partner index is 2.
    const TDS2012Odpad b = TDS2012_el::GetOdpadFromOdpadSeq(3, QStringLiteral("200135"), QString(), QStringLiteral("N"),
                                                            QStringLiteral("4"), b1.Dalsi());
    EXPECT_DOUBLE_EQ(b.mnPlus, 0);
    EXPECT_DOUBLE_EQ(b.mnMinus, 1.5);
    EXPECT_EQ(b.partnerIndex, 2);

    const TDS2012SubParams par = ds->GetSubParamsFromOhlasovatel();
    // This text is nowhere in the report; it comes from the class for the form, while the surname
    // below is read from hlaseniVyplnil.
    EXPECT_EQ(par.supTypHlaseni, QStringLiteral("8_352/2005"));
    EXPECT_EQ(par.supVyplnilPrijmeni, QStringLiteral("Malá"));

    // The seat's ZÚJ is read without a guard.
    TDS2012_el bezZuj(soubor(QStringLiteral("2024"), QString(), QString()), nullptr, QString(), nullptr);
    // The missing element does not disturb the reading of the file. The error comes later, when a
    // subject is asked for, and it comes for the establishment too although that has its own
    // zujKod, because the seat is read on the way.
    ASSERT_TRUE(bezZuj.Import2Object());
    EXPECT_THROW(bezZuj.GetSubjektFromOhlasovatel(subProvoz), std::exception);
}

// Runs the import to the database. SUBJEKT must end with 5 rows: the seat, the establishment and 3
// partners. Partner 3 is among them although no balance line refers to its index.
TEST_F(ElImport, TheWholeReportWithItsGroups) {
    NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyVrakyDbScript());
    // Every address in kZprava has the ZÚJ 500054, so this one row covers the seat, the
    // establishment and the partners.
    tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    // The import gets its database and user through these callbacks. The first one holds tlm by
    // reference, so tlm must exist for as long as the import may ask.
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [&tlm](db::Database*& d) { d = &tlm.db(); }, [](QString& u) { u = QStringLiteral("novak"); });
    QStringList log;
    TDS2012_el ds(soubor(QStringLiteral("2024"), QStringLiteral("<icz><icz>CZA00008</icz></icz>")), &tlm.db(),
                  QStringLiteral("novak"), [&log](const QString& u) { log << u; });
    ASSERT_TRUE(ds.ImportData(&tlm.db(), nullptr)) << boxy.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(boxy.isEmpty()) << boxy.join(QStringLiteral(" | ")).toStdString();
    // Just the first seven messages are fixed, in order; later ones may change without breaking
    // the test. The number in brackets is the count of partnerSeq elements, used or not.
    EXPECT_EQ(log.mid(0, 7),
              // The import reads the lists from the file in its order: the wastes, then the partners.
              QStringList({QStringLiteral("Import Ohlašovatele"), QStringLiteral("Import Odpadů"),
                           QStringLiteral("Import Partnerů (3)"), QStringLiteral("Kontrola podle DUNSEL"),
                           QStringLiteral("Kontrola sídel"), QStringLiteral("Kontrola vyplnění klíčových údajů"),
                           QStringLiteral("Kontrola odpadů")}));
    // Establishment, seat and every partner.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("5"));
    // The sorted subselect gives the joined text a fixed order: for 200135 the line with plus 0
    // precedes the one with 2.5. The coalesce calls are needed because joining a null yields null
    // and the row would vanish from the list; 200136 has no group and shows "-".
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select list(KOD_ODP || ':' || coalesce(ELEKTROSKUP, '-') || ':' || "
                                               "coalesce(MN_PLUS, 0) || ':' || coalesce(MN_MINUS, 0), ',') from (select "
                                               "* from ODPEVI order by KOD_ODP, MN_PLUS)")),
              QStringLiteral("200135:4:0.000000:1.500000,200135:4:2.500000:0.000000,200136:-:1.000000:0.000000"));
    // Nothing of the vehicle lists.
    EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from VRAK_LIST5_IMPORT")), QStringLiteral("0"));
}

// A quantity or a year that is no such value refuses the report before anything is written.
TEST_F(ElImport, QuantitiesAndYearsThatAreNoNumberRefuseTheReport) {
    // An empty nahrad means that the template is used as it is and the wrong value comes through
    // rok instead.
    struct Pripad {
        const char* rok;
        const char* nahrad;
        const char* za;
        const char* zprava;
    };
    // The path in the message numbers an element from 1 where it has siblings of its name. So the
    // 1.5 is in odpadSeq[1]/bilanceSeq[2], while the second waste has a single line and its
    // bilanceSeq has no number. The text to replace includes neighbouring characters, so that
    // "<celkem>1<" misses 2.5 and the emptied partnerIndex is the one of line AN3, not of
    // partnerSeq.
    const Pripad pripady[] = {
        {"2024", "<zTohoPodleSloupce8>1.5<", "<zTohoPodleSloupce8>dvě tuny<",
         "prvek „zTohoPodleSloupce8“ (/F_ODP_PROD_EL/sekce2/odpadSeq[1]/bilanceSeq[2]/mnozstviOdpadu/"
         "zTohoPodleSloupce8) má hodnotu „dvě tuny“, která není množstvím (nezáporným číslem)."},
        {"2024", "<celkem>1<", "<celkem>1 000<",
         "prvek „celkem“ (/F_ODP_PROD_EL/sekce2/odpadSeq[2]/bilanceSeq/mnozstviOdpadu/celkem) má hodnotu „1 000“, "
         "která není množstvím (nezáporným číslem)."},
        {"31.02.2024", "", "",
         "prvek „rok“ (/F_ODP_PROD_EL/sekce1/rok) má hodnotu „31.02.2024“, která není rokem (čtyřmi číslicemi)."},
        {"2024", "<kod>AN3</kod></kodZpusobuNakladani><partnerIndex>2<",
         "<kod>AN3</kod></kodZpusobuNakladani><partnerIndex><",
         "prvek „partnerIndex“ (/F_ODP_PROD_EL/sekce2/odpadSeq[1]/bilanceSeq[2]/partnerIndex) má hodnotu „“, "
         "která není indexem partnera (nezáporným celým číslem)."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zprava);
        // A new database in each round makes the zero counts below speak of this case alone.
        NamedTestDb tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyVrakyDbScript());
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [&tlm](db::Database*& d) { d = &tlm.db(); },
            [](QString& u) { u = QStringLiteral("novak"); });
        const QString f = soubor(QString::fromUtf8(p.rok), QStringLiteral("<icz><icz>CZA00008</icz></icz>"));
        if (*p.nahrad) {
            ASSERT_TRUE(datasetytest::NahradVSouboru(f, QString::fromUtf8(p.nahrad), QString::fromUtf8(p.za)));
        }
        TDS2012_el ds(f, &tlm.db(), QStringLiteral("novak"), nullptr);
        try {
            ds.ImportData(&tlm.db(), nullptr);
            // Reached when the import returned normally. The failure is not fatal, so the row
            // counts are still checked and show how far the import got.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Hlášení nelze importovat: ") + QString::fromUtf8(p.zprava));
        }
        // The same script is used in the test of the whole report, where 5 rows are counted after
        // 5 subjects were imported. It brings no subject itself, so zero here means that the
        // refused report left none.
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from SUBJEKT")), QStringLiteral("0"));
        EXPECT_EQ(hodnota(tlm.db(), QStringLiteral("select count(*) from ODPEVI")), QStringLiteral("0"));
        // Has to run before the end of the round, where tlm is destroyed while the callback in
        // TGeh still refers to it.
        TGeh::p_Clear();
    }
}

}  // namespace
