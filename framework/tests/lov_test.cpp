/*
 * Exercises the look-up functions of DAdbtlm, which find a form by its name, hand it a request and
 * copy the answer back into the caller's variables. A test stands in for a form by storing a
 * lambda under that name in DA_LovForms(), so the request can be inspected and the answer chosen
 * without a window. Message boxes go through RIdiro::DA_MessageBoxHook into a list of texts that
 * is compared afterwards. The form map and the hook are global, so the fixture resets them around
 * its tests.
 */
#include <gtest/gtest.h>

#include "DADBGrid.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fixtures/ProductDb.h"

using namespace DAdbtlm;

namespace {

// Gives a test its own database built from the product script, an empty form map and a recording
// message hook. A test that expects a form has to register it first; without that the look-up
// takes the path for a missing form.
class Lov : public ::testing::Test {
  protected:
    Lov() : t(fixtures::productDbScript()) {}
    void SetUp() override {
        DA_LovForms().clear();
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString& caption, int) {
            // Joining caption and text with a bar lets one comparison cover both. The answer is No
            // every time, so tests on this fixture follow the refusing branch of a question.
            boxes << caption + QLatin1Char('|') + text;
            return RIdiro::IDNO;
        };
    }
    void TearDown() override {
        DA_LovForms().clear();
        // The hook captures this, so it must be removed before the fixture object dies; a later
        // box would call into a destroyed object.
        RIdiro::DA_MessageBoxHook = nullptr;
    }
    db::testing::TestDatabase t;
    QStringList boxes;
};

}  // namespace

TEST_F(Lov, NewIdFromTheTablesProcedure) {
    // The letter case of the table name does not matter, but the procedure names follow no single
    // pattern: ZME_ODP loses its underscore in GET_ID_ZMEODP, and the Irz table has a name of the
    // SP_GEN_..._ID kind.
    EXPECT_EQ(DA_NewIdProcedure(QStringLiteral("subjekt")), QStringLiteral("GET_ID_SUBJEKT"));
    EXPECT_EQ(DA_NewIdProcedure(QStringLiteral("Irz_Cinnost_Priloha")), QStringLiteral("SP_GEN_IRZ_CINNOST_PRILOHA_ID"));
    EXPECT_EQ(DA_NewIdProcedure(QStringLiteral("ZME_ODP")), QStringLiteral("GET_ID_ZMEODP"));
    const qint64 a = DA_GetNewId(&t.db(), QStringLiteral("subjekt"));
    const qint64 b = DA_GetNewId(&t.db(), QStringLiteral("SUBJEKT"));
    EXPECT_GT(a, 0);
    // Both spellings draw from the same sequence, so the second number follows the first directly.
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(t.transaction().active());  // the default transaction started here stays active
    EXPECT_TRUE(boxes.isEmpty());

    t.db().close();  // no database access for an unknown table
    EXPECT_EQ(DA_GetNewId(&t.db(), QStringLiteral("Neznama")), -1);
    ASSERT_EQ(boxes.size(), 1);
    // The table is quoted as the caller spelled it, not in the upper case used for the procedure
    // names.
    EXPECT_EQ(boxes[0], QStringLiteral("Upozornění|Pro získání nového ID v tabulce \"Neznama\" není napsána procedura."));
}

TEST(LovCaptions, FieldCaptions) {
    // Case is ignored, and a digit at the end, as in NAZEV2 or OBEC1, does not hinder the match. A
    // name that fits no rule comes back unchanged, as Neznamy does.
    EXPECT_EQ(DA_GetFieldCaption(QStringLiteral("ID_SUB")), QStringLiteral("Kód"));
    EXPECT_EQ(DA_GetFieldCaption(QStringLiteral("id_x")), QStringLiteral("Kód"));
    EXPECT_EQ(DA_GetFieldCaption(QStringLiteral("NAZEV2")), QStringLiteral("Název"));
    EXPECT_EQ(DA_GetFieldCaption(QStringLiteral("psc")), QStringLiteral("PSČ"));
    EXPECT_EQ(DA_GetFieldCaption(QStringLiteral("OBEC1")), QStringLiteral("Okres"));
    EXPECT_EQ(DA_GetFieldCaption(QStringLiteral("KOD_ODP")), QStringLiteral("Kat.č."));
    EXPECT_EQ(DA_GetFieldCaption(QStringLiteral("Neznamy")), QStringLiteral("Neznamy"));
}

TEST_F(Lov, GridCaptionsKeepAFieldsOwnCaption) {
    t.exec(QStringLiteral("INSERT INTO STAT VALUES ('CZ', 'Česko', 1)"));
    t.transaction().start();
    db::DataSet ds(&t.transaction());
    ds.setSelectSql(QStringLiteral("select KOD_STAT, NAZEV from STAT"));
    ds.open();
    // Only KOD_STAT gets a caption of its own before the call. It has to survive, while NAZEV,
    // left at its default, is the one that DA_SetGridCaptions may fill.
    ds.field(0).displayName = QStringLiteral("Stát");
    TDBGrid grid;
    grid.SetDataSet(&ds);
    grid.AddColumn(QStringLiteral("KOD_STAT"));
    grid.AddColumn(QStringLiteral("NAZEV"));
    EXPECT_TRUE(DA_SetGridCaptions(&grid));
    EXPECT_EQ(ds.field(0).displayName, QStringLiteral("Stát"));
    EXPECT_EQ(grid.Column(1)->Title(), QStringLiteral("Název"));
    EXPECT_FALSE(DA_SetGridCaptions(nullptr));
    grid.SetDataSet(nullptr);
}

TEST_F(Lov, MissingFormIsToldAndGivesFalse) {
    QString kod = QStringLiteral("CZ"), nazev = QStringLiteral("keep");
    // No form is registered here, so the look-up names the missing list in a box and returns
    // false. The output variable must stay as it was, since callers pass in values they are still
    // using.
    EXPECT_FALSE(DA_GetLovStat(&t.db(), kod, nazev));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Upozornění|Výběr \"Státy\" není v tomto programu k dispozici."));
    EXPECT_EQ(nazev, QStringLiteral("keep"));
}

TEST_F(Lov, ClosedDatabaseAsksAndStaysClosed) {
    int calls = 0;
    // The form is registered and counts its calls, so a false result can come only from the closed
    // connection and not from a missing form.
    DA_LovForms()[QStringLiteral("TfrmStatL")] = [&calls](const TDALovRequest&, TDALovResult&) {
        ++calls;
        return true;
    };
    t.db().close();
    QString kod, nazev;
    EXPECT_FALSE(DA_GetLovStat(&t.db(), kod, nazev));
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(boxes.size(), 1);  // the connection question, answered No
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Dotaz|")));
}

TEST_F(Lov, TerritorialUnitsRequestAndAnswer) {
    TDALovRequest seen;
    DA_LovForms()[QStringLiteral("TfrmNutsL")] = [&seen](const TDALovRequest& r, TDALovResult& res) {
        seen = r;
        // The form ends in mode 4 although mode 3 was asked for. Code and name then land in n4 and
        // a4, the pair of the level that was picked, and n2 stays empty.
        res.Outputs[QStringLiteral("fvMode")] = 4;
        res.Row = {{QStringLiteral("NUTS4"), QStringLiteral("CZ0642")}, {QStringLiteral("NAZEV"), QStringLiteral("Brno-město")}};
        return true;
    };
    // The blanks around the level 3 name check that it is trimmed on its way into fvNazev. It is
    // the name sent because the look-up starts in mode 3.
    QString n2, a2, n3, a3 = QStringLiteral(" Jihomoravský "), n4, a4, n5, a5;
    ASSERT_TRUE(DA_GetLovNuts(&t.db(), n2, a2, QStringLiteral("F"), true, 5, 3, a5, n5, a4, n4, a3, n3));
    EXPECT_EQ(seen.Caption, QStringLiteral("Území"));
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("fvMode")).toInt(), 3);
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("fvMaxMode")).toInt(), 5);
    EXPECT_TRUE(seen.Inputs.value(QStringLiteral("fvStrom")).toBool());
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("fvNazev")).toString(), QStringLiteral("Jihomoravský"));
    EXPECT_EQ(n4, QStringLiteral("CZ0642"));
    EXPECT_EQ(a4, QStringLiteral("Brno-město"));
    EXPECT_TRUE(n2.isEmpty());

    // A starting mode of 0 names no level, so the request carries the maximum, here 4. fvStrom
    // turns false although the bool argument is still true, so it depends on the other arguments
    // as well.
    ASSERT_TRUE(DA_GetLovNuts(&t.db(), n2, a2, QString(), true, 4, 0, a5, n5, a4, n4, a3, n3));
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("fvMode")).toInt(), 4);
    EXPECT_FALSE(seen.Inputs.value(QStringLiteral("fvStrom")).toBool());
}

TEST_F(Lov, ClosingTheTerritorialLookupRollsBack) {
    // Returning false is how a form reports that it was closed without a choice.
    DA_LovForms()[QStringLiteral("TfrmNutsL")] = [](const TDALovRequest&, TDALovResult&) { return false; };
    t.transaction().start();
    db::Query q(&t.transaction());
    q.setSql(QStringLiteral("insert into OBLAST values ('CZ09', 'Neuloženo')"));
    // The row exists only in the running transaction. The count below reads 0 because the
    // cancelled look-up rolls that transaction back, so callers lose their own uncommitted work
    // too.
    q.execQuery();
    QString n2, a2, n3, a3, n4, a4, n5, a5;
    EXPECT_FALSE(DA_GetLovNuts(&t.db(), n2, a2, QString(), false, 5, 0, a5, n5, a4, n4, a3, n3));
    EXPECT_EQ(DIdedi::DA_SqlGetString(QStringLiteral("select count(*) from OBLAST"), &t.db()), QStringLiteral("0"));
}

TEST_F(Lov, CatalogueMultiSelectAndEditionFirst) {
    TDALovRequest seen;
    // The lambda reads this list at call time, so filling it between the two look-ups changes what
    // the form returns as marked.
    QList<QVariantMap> marked;
    DA_LovForms()[QStringLiteral("TfrmKtlL")] = [&](const TDALovRequest& r, TDALovResult& res) {
        seen = r;
        res.Row = {{QStringLiteral("KOD_ODP"), QStringLiteral("200301")}, {QStringLiteral("KTG"), QStringLiteral("O")}};
        res.Marked = marked;
        res.Outputs[QStringLiteral("boxVlozOnlyN")] = true;
        return true;
    };
    QString kod = QStringLiteral("150101"), nazev, ktg;
    bool o = true, n = false, w = true, on = true;
    // The list starts with an old entry. A size of 1 after the call proves that the result
    // replaces the content instead of being appended.
    TOdpady odpady{{QStringLiteral("old"), QLatin1Char('O')}};
    ASSERT_TRUE(DA_GetLovKatalogMulti(&t.db(), kod, nazev, false, QDate(2025, 2, 1), false, o, n, w, on, true, odpady, ktg));
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("fvDateFrom")).toDate(), QDate(2025, 2, 1));
    EXPECT_TRUE(seen.Multi);
    ASSERT_TRUE(seen.Locate.has_value());
    // The code passed in becomes the value on which the form should position itself.
    EXPECT_EQ(seen.Locate->Values.first().toString(), QStringLiteral("150101"));
    ASSERT_EQ(odpady.size(), 1);  // none marked: the current row alone
    EXPECT_EQ(odpady[0].uKodOdp, QStringLiteral("200301"));
    EXPECT_EQ(odpady[0].uKtg, QLatin1Char('O'));
    // boxVlozOnlyN came back true, which sets n and clears o, the reverse of what was passed in.
    EXPECT_TRUE(n);
    EXPECT_FALSE(o);
    EXPECT_EQ(kod, QStringLiteral("150101"));  // the single-row values are not the multi result

    marked = {{{QStringLiteral("KOD_ODP"), QStringLiteral("170101")}, {QStringLiteral("KTG"), QVariant()}},
              {{QStringLiteral("KOD_ODP"), QStringLiteral("170102")}, {QStringLiteral("KTG"), QStringLiteral("N")}}};
    ASSERT_TRUE(DA_GetLovKatalogKtl(lkAllN, &t.db(), kod, QDate(2024, 1, 1), true, odpady, nazev));
    ASSERT_EQ(odpady.size(), 2);
    // A null KTG does not drop the row; it is kept with a zero character as its category.
    EXPECT_EQ(odpady[0].uKtg, QChar(0));
    EXPECT_EQ(odpady[1].uKodOdp, QStringLiteral("170102"));
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("FTyp")).toInt(), int(lkAllN));
}

TEST_F(Lov, HandlingCodesGroupAndFlags) {
    TDALovRequest seen;
    DA_LovForms()[QStringLiteral("TfrmNakL")] = [&](const TDALovRequest& r, TDALovResult& res) {
        seen = r;
        res.Row = {{QStringLiteral("KOD_NAKL"), QStringLiteral("BN30")},
                   {QStringLiteral("POPIS80"), QStringLiteral("Předání")},
                   {QStringLiteral("PLUS"), 0},
                   {QStringLiteral("PARTNER"), 1}};
        return true;
    };
    QString kod = QStringLiteral("bn3"), popis;
    // Both flags start opposite to the form's answer, so each must really be written from the
    // integers 1 and 0 in the row.
    bool partner = false, plus = true;
    ASSERT_TRUE(DA_GetLovNakl(&t.db(), kod, popis, true, false, true, false, false, partner, plus));
    // The group is taken from the code already typed, in upper case: bn3 gives B. For X1 below a
    // single blank is sent instead of X.
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("fvSkup")).toString(), QStringLiteral("B"));
    EXPECT_TRUE(seen.Inputs.value(QStringLiteral("fvMeziStat")).toBool());
    EXPECT_EQ(kod, QStringLiteral("BN30"));
    EXPECT_TRUE(partner);
    EXPECT_FALSE(plus);
    kod = QStringLiteral("X1");
    ASSERT_TRUE(DA_GetLovNakl(&t.db(), kod, popis, false, false, false, false, false, partner, plus));
    EXPECT_EQ(seen.Inputs.value(QStringLiteral("fvSkup")).toString(), QStringLiteral(" "));
}

TEST_F(Lov, PostcodesAndAddressesSwallowErrors) {
    // The return type has to be written out: a body that only throws would be deduced as void and
    // would not fit a callback returning bool.
    DA_LovForms()[QStringLiteral("TfrmPscL")] = [](const TDALovRequest&, TDALovResult&) -> bool {
        throw std::runtime_error("form failed");
    };
    DA_LovForms()[QStringLiteral("TfrmUiAdrL")] = DA_LovForms()[QStringLiteral("TfrmPscL")];
    QString psc, obec, o1, o2;
    // Same exception, two treatments: the postcode look-up returns false silently, while the
    // address look-up below also shows an error box.
    EXPECT_FALSE(DA_GetLovPsc(&t.db(), psc, obec, QString(), o2, o1));
    EXPECT_TRUE(boxes.isEmpty());
    QString nuts5, ulice;
    EXPECT_FALSE(DA_GetLovUirAdr(&t.db(), psc, obec, 1, false, nullptr, nuts5, ulice));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Chyba!|")));
    // Other look-ups pass the error on.
    DA_LovForms()[QStringLiteral("TfrmStatL")] = DA_LovForms()[QStringLiteral("TfrmPscL")];
    QString kod, nazev;
    EXPECT_THROW(DA_GetLovStat(&t.db(), kod, nazev), std::runtime_error);
}

TEST_F(Lov, BankWithoutTheForm) {
    t.exec(QStringLiteral("INSERT INTO BANKA (KOD_BAN, NAZEV, ZKRATKA) VALUES ('0100', 'Komerční banka', 'KB')"));
    QString kod = QStringLiteral("0100"), nazev, zkratka;
    // No bank form is registered, yet the call succeeds, because the name and short name are read
    // from BANKA by the code. An unknown code gives false and leaves the name alone.
    EXPECT_TRUE(DA_GetLovBank(&t.db(), kod, nazev, false, QString(), zkratka));
    EXPECT_EQ(nazev, QStringLiteral("Komerční banka"));
    EXPECT_EQ(zkratka, QStringLiteral("KB"));
    kod = QStringLiteral("9999");
    nazev = QStringLiteral("keep");
    EXPECT_FALSE(DA_GetLovBank(&t.db(), kod, nazev, false, QString(), zkratka));
    EXPECT_EQ(nazev, QStringLiteral("keep"));
}

TEST_F(Lov, OfficialNameWithoutAdrRowAndCommit) {
    DA_LovForms()[QStringLiteral("TfrmSpeOficJmL")] = [](const TDALovRequest& r, TDALovResult& res) {
        EXPECT_TRUE(r.Inputs.value(QStringLiteral("boxFiltr")).toBool());
        // The key arrives as a double and must still end up as the integer 12.
        res.Row = {{QStringLiteral("ID_SPE"), 12.0}, {QStringLiteral("KOD_ODP"), QStringLiteral("160601")},
                   {QStringLiteral("ID_ADR32A"), QVariant()}};
        return true;
    };
    qint64 idSpe = 0, idAdr = 0;
    QString kod = QStringLiteral("160601");
    ASSERT_TRUE(DA_GetLovSpeOficJm(&t.db(), idSpe, idAdr, QString(), kod));
    EXPECT_EQ(idSpe, 12);
    // A null ADR reference is reported as -1. The variable starts at 0, so the value must have
    // been written by the look-up.
    EXPECT_EQ(idAdr, -1);
}
