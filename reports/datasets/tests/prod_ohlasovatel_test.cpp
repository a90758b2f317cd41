// The reporter and the report parameters of a loaded production report.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "fixtures/DatasetyDb.h"
#include "uDS2012_prod.h"

namespace {

// Checks what TDS2012_prod yields from a report on disk: each test fills this XML template, loads
// it with Import2Object, then queries the object and compares fields. %1 sits inside
// provozovnaOstatni, %2 follows sekce1 and %3 closes the root, so an empty argument simply leaves
// that block out. The fixture supplies a fresh directory and database per test, and the last test
// adds a second database as the facility register.
const char* kHlava =
    "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
    "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
    "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
    "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
    "<provozovna><nazev>Dílna</nazev><nuloveHlaseni>true</nuloveHlaseni><icz><icz> CZA00001 </icz></icz>"
    "<icp><icp>123</icp></icp><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>x</zujKod>"
    "<iczujKod>554791</iczujKod><iczujNazev>Lhota</iczujNazev><ulice>Krátká</ulice><cisloPopisne>5</cisloPopisne>"
    "</adresaCr></adresaNonIszr></adresaVyber></adresa></provozovna>"
    "<provozovnaOstatni><integrovanePovoleni><pid>PID1</pid></integrovanePovoleni>"
    "<zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq><kod>200301</kod></odpadySeq></odpady>"
    "</zapojeniDoSystemuSberuKomunOdpadu>%1</provozovnaOstatni>"
    "<hlaseniVyplnil><jmeno> Jan </jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@firma.cz</email>"
    "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt></hlaseniVyplnil>"
    "<poznamka>Pozn.</poznamka></sekce1>%2%3</F_ODP_PROD>";

// Every call overwrites the same prod.xml, so a dataset has to be imported before the next call.
// EXPECT is used because the ASSERT macros need a function returning void.
QString soubor(QTemporaryDir& dir, const QString& udaje, const QString& sekce5, const QString& meta) {
    const QString p = dir.filePath(QStringLiteral("prod.xml"));
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The three-argument arg() substitutes in a single pass, so a percent sequence inside an
    // inserted fragment is not expanded again. The text is written when f is destroyed on return,
    // before the caller can open the path.
    f.write(QString::fromUtf8(kHlava).arg(udaje, sekce5, meta).toUtf8());
    return p;
}

// The three flag elements hold true, nic and true; nic is no boolean text and serves the
// unreadable-flag case.
const QString kSekce5 = QStringLiteral(
    "<sekce5><systemNakladaniSOdpadyVObci><pocetPuvodcu>42</pocetPuvodcu>"
    "<platbaObcanuPodleMnozstvi>true</platbaObcanuPodleMnozstvi><nastavenSystemNakladani>nic</nastavenSystemNakladani>"
    "<sberTextilu>true</sberTextilu></systemNakladaniSOdpadyVObci></sekce5>");

class ProdOhlasovatel : public ::testing::Test {
  protected:
    ProdOhlasovatel() : tlm(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript()) {
        // Gives municipality 554791 the region CZ010, which the operator row in the register test
        // has to match. 500054 gets no row here.
        tlm.exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4) values ('554791', 'Lhota', 'CZ010')"));
    }
    QTemporaryDir dir;
    NamedTestDb tlm;
};

// The template holds two addresses, one under ohlasovatel and one under provozovna; the argument
// of GetSubjektFromOhlasovatel decides which is read.
TEST_F(ProdOhlasovatel, SeatAndEstablishmentOfTheReporter) {
    const QString f = soubor(dir, QString(), QString(), QString());
    TDS2012_prod ds(f, &tlm.db(), QStringLiteral("bn30"), nullptr);
    ASSERT_TRUE(ds.Import2Object());
    EXPECT_EQ(ds.GetRokHlaseni(), 2024);

    const TSubjekt sidlo = ds.GetSubjektFromOhlasovatel(subSidlo);
    EXPECT_EQ(sidlo.uICO, 4711);
    EXPECT_EQ(sidlo.uNUTS5, QStringLiteral("500054"));
    EXPECT_TRUE(sidlo.uIcz.isEmpty());  // a seat carries no establishment numbers
    EXPECT_TRUE(sidlo.uIcp.isEmpty());

    const TSubjekt provoz = ds.GetSubjektFromOhlasovatel(subProvoz);
    // The provozovna block has no ic of its own, so the number comes from the ohlasovatel block
    // for both kinds of subject.
    EXPECT_EQ(provoz.uICO, 4711);
    // The XML holds the value padded with spaces; it comes back trimmed, unlike the first name in
    // the next test.
    EXPECT_EQ(provoz.uIcz, QStringLiteral("CZA00001"));
    // A malformed zujKod reads empty: the code and name of iczujKod are taken.
    EXPECT_EQ(provoz.uNUTS5, QStringLiteral("554791"));
}

TEST_F(ProdOhlasovatel, ParametersWithoutSection5AndWithIt) {
    // Stays default-constructed, since the values checked here come from the XML. The subject
    // matters for supZarizeni313, which the register test covers.
    TDS2012Subjekt ohl;
    {
        // No section 5 and no vyberAnoNe: the municipal system is off.
        TDS2012_prod ds(soubor(dir, QString(), QString(), QString()), &tlm.db(), QString(), nullptr);
        ds.Import2Object();
        const TDS2012SubParams p = ds.GetSubParamsFromOhlasovatel(ohl);
        EXPECT_FALSE(p.supObecKomunal);
        EXPECT_TRUE(p.supList5Puvodci.isEmpty());
        EXPECT_EQ(p.supVyplnilJmeno, QStringLiteral(" Jan "));  // taken unchanged
        EXPECT_EQ(p.supVyplnilPrijmeni, QStringLiteral("Novák"));
        EXPECT_EQ(p.supEmail, QStringLiteral("jan@firma.cz"));
        EXPECT_EQ(p.supTelPred, QStringLiteral("+420"));
        EXPECT_EQ(p.supTelefon, QStringLiteral("123456789"));
        EXPECT_EQ(p.supPID, QStringLiteral("PID1"));
        // This text does not occur in the XML, so it is supplied by the dataset and not copied
        // from an element.
        EXPECT_EQ(p.supTypHlaseni, QStringLiteral("20_383/2001"));
        // No boolean element states this; the template has a zapojeniDoSystemuSberuKomunOdpadu
        // block listing one waste code.
        EXPECT_TRUE(p.supZapojDoSystemu);
        EXPECT_TRUE(p.supNuloveHlaseni);
        EXPECT_EQ(p.supPoznamka, QStringLiteral("Pozn."));
        EXPECT_FALSE(p.supZarizeni313);  // no register database
    }
    {
        // Section 5 present, no vyberAnoNe: on, and the section-5 values are read
        // (an unreadable flag stays cleared).
        TDS2012_prod ds(soubor(dir, QString(), kSekce5, QString()), &tlm.db(), QString(), nullptr);
        ds.Import2Object();
        const TDS2012SubParams p = ds.GetSubParamsFromOhlasovatel(ohl);
        EXPECT_TRUE(p.supObecKomunal);
        // The count is kept as text, not as a number.
        EXPECT_EQ(p.supList5Puvodci, QStringLiteral("42"));
        EXPECT_TRUE(p.supList5Komunal);
        EXPECT_FALSE(p.supList5Stavebni);
        EXPECT_TRUE(p.supList5Textil);
    }
    {
        // An explicit No wins over section 5.
        TDS2012_prod ds(soubor(dir, QStringLiteral("<udajeOObecnimSystemuNakladani><vyberAnoNe>false</vyberAnoNe>"
                                                   "</udajeOObecnimSystemuNakladani>"),
                               kSekce5, QString()),
                        &tlm.db(), QString(), nullptr);
        ds.Import2Object();
        // The same section 5 switched the system on in the block above; the added vyberAnoNe is
        // the only difference.
        EXPECT_FALSE(ds.GetSubParamsFromOhlasovatel(ohl).supObecKomunal);
    }
}

TEST_F(ProdOhlasovatel, AgentVersionOnlyInABulkImport) {
    TDS2012Subjekt ohl;
    // The version is filled in here, before the fragment reaches the template, so this %1 never
    // mixes with the template's own.
    const auto meta = [](const char* verze) {
        return QStringLiteral("<meta-info><user-agent>tolmark</user-agent><user-agent-version>%1</user-agent-version>"
                              "<form-version>3</form-version></meta-info>")
            .arg(QLatin1String(verze));
    };
    {
        TDS2012_prod ds(soubor(dir, QString(), QString(), meta("8.2.0.15.7")), &tlm.db(), QString(), nullptr);
        ds.Import2Object();
        EXPECT_TRUE(ds.GetSubParamsFromOhlasovatel(ohl).supAgentVersion.isEmpty());  // not bulk
        // Set after the import and still effective: the parameters are worked out on each call, so
        // the same loaded object now gives the agent data.
        ds.HromadnyImport = true;
        const TDS2012SubParams p = ds.GetSubParamsFromOhlasovatel(ohl);
        EXPECT_EQ(p.supUserAgent, QStringLiteral("tolmark"));
        EXPECT_EQ(p.supAgentVersion, QStringLiteral("8.2.0.15.7"));
        EXPECT_EQ(p.supFormVersion, QStringLiteral("3"));
        // Five parts are cut to the first four: 8.2.0.15.7 gives 8.2.0.15.
        EXPECT_EQ(p.supOlmVerze, QStringLiteral("8.2.0.15"));
    }
    {
        TDS2012_prod ds(soubor(dir, QString(), QString(), meta("8.2.0.15")), &tlm.db(), QString(), nullptr);
        ds.Import2Object();
        ds.HromadnyImport = true;
        EXPECT_TRUE(ds.GetSubParamsFromOhlasovatel(ohl).supOlmVerze.isEmpty());
    }
}

TEST_F(ProdOhlasovatel, FacilityWithActivity313FromTheRegister) {
    // Declared before ds, which keeps a pointer to this database, so it is destroyed after ds.
    NamedTestDb dunsel(QStringLiteral("dunsel.fdb"), fixtures::dunselDbScript());
    dunsel.exec(QStringLiteral("insert into ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_TYP) values (7, 'CZA00001', 'Z')"));
    // The operator number is stored zero-padded as text, '00004711', and must still be found for
    // the integer uICO 4711. The region must equal the one that ZUJ gives for the subject's
    // municipality: 554791 leads to CZ010.
    dunsel.exec(QStringLiteral("insert into ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ, "
                               "ZRSP_PLATNOSTOD) values (70, 7, '00004711', 'CZ010', '2020-01-01')"));
    dunsel.exec(QStringLiteral("insert into ZKATALOG (ZKTL_ID, ZKTL_KOD) values (1, '3.1.3')"));
    dunsel.exec(QStringLiteral("insert into ZKATALOG (ZKTL_ID, ZKTL_KOD) values (2, '3.1.4')"));
    // Ties facility 7 and operator 70 to catalogue row 2, which is 3.1.4, so the first check has a
    // complete chain but the wrong activity.
    dunsel.exec(QStringLiteral(
        "insert into ZRZROZSAH (ZRRO_ID, ZRRO_IDZARIZ, ZRRO_IDZRSP, ZRRO_IDZKATALOG) values (1, 7, 70, 2)"));

    TDS2012_prod ds(soubor(dir, QString(), QString(), QString()), &tlm.db(), QString(), nullptr);
    ds.Import2Object();
    ds.DbDunselSet(&dunsel.db());
    TDS2012Subjekt ohl;
    ohl.subjekt.uICO = 4711;
    ohl.subjekt.uIcz = QStringLiteral("CZA00001");
    ohl.subjekt.uNUTS5 = QStringLiteral("554791");
    EXPECT_FALSE(ds.p_JeZarizeni313(ohl));  // only 3.1.4
    // Ends any transaction the first check left open, so that the next check starts a new one and
    // can see the row inserted below. Both databases are handled because the check draws on the
    // register and on ZUJ.
    if (dunsel.db().defaultTransaction()->active()) dunsel.db().defaultTransaction()->commit();
    if (tlm.db().defaultTransaction()->active()) tlm.db().defaultTransaction()->commit();
    // Catalogue row 1 is 3.1.3. The facility now has both activities, and one matching row is
    // enough.
    dunsel.exec(QStringLiteral(
        "insert into ZRZROZSAH (ZRRO_ID, ZRRO_IDZARIZ, ZRRO_IDZRSP, ZRRO_IDZKATALOG) values (2, 7, 70, 1)"));
    // Same object and same subject as before, so the answer has to be queried again and not
    // remembered.
    EXPECT_TRUE(ds.p_JeZarizeni313(ohl));
    EXPECT_TRUE(ds.GetSubParamsFromOhlasovatel(ohl).supZarizeni313);

    // Each variant copies the matching subject and changes one field, so that field alone accounts
    // for the false result.
    TDS2012Subjekt bezIcz = ohl;
    bezIcz.subjekt.uIcz.clear();
    EXPECT_FALSE(ds.p_JeZarizeni313(bezIcz));
    TDS2012Subjekt jinyKraj = ohl;
    jinyKraj.subjekt.uNUTS5 = QStringLiteral("500054");  // region unknown: no operator row matches
    EXPECT_FALSE(ds.p_JeZarizeni313(jinyKraj));
}

}  // namespace
