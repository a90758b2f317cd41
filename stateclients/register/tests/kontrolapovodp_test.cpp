// The check of permitted wastes at authorised persons: the result statement over the
// waste records, the decision of a record against the register, the caches, the
// filters, the bulk mode and the opening from the facility window.
#include <QBrush>
#include <QComboBox>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fKontrolaPovOdpUOpravnenychNalvo8.h"

namespace {

struct Boxes {
    QStringList texts;
    int answer;
    explicit Boxes(int pAnswer = RIdiro::IDYES) : answer(pAnswer) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int f) {
            texts << t;
            return (f & RIdiro::MB_TYPEMASK) == RIdiro::MB_OK ? RIdiro::IDOK : answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

struct Databases {
    db::testing::TestDatabase main{fixtures::productDbScript()};
    db::testing::TestDatabase reg{fixtures::dunselDbScript()};
    Databases() {
        main.exec(
            // 1: a mobile collection facility (the operator of CZA00001 in the register).
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ, NUTS3) VALUES (1, 1, 1234, '0', 'F', 'Drtírna', 'CZA00001', 'CZ010');"
            // 2: a partner that is itself a mobile collection facility.
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ, NUTS3) VALUES (2, 2, 5555, '0', 'F', 'Sběrna', 'CZA00004', 'CZ010');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1) VALUES (3, 3, NULL, '0', 'O', 'Občan');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1) VALUES (4, 4, 4444, '0', 'F', 'Firma bez IČZ');"
            // 5: no IČZ, its establishment code has the IČZ form of the register's landfill.
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1) VALUES (5, 5, 777, 'czb00002', 'F', 'Skládka');"
            "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, NUTS3) VALUES (6, 6, 6666, '0', 'F', 'Dodavatel', 'CZ010');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('170101', 'Beton', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150101', 'Papír', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200301', 'Směsný', 'O');"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (1, 1, 2, '170101', 'O', '2024-05-01', 'B00', 2);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (2, 1, 2, '150101', 'O', '2024-05-02', 'B00', 1);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (3, 1, 6, '170101', 'O', '2024-05-01', 'BN6', 1.5);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (4, 1, 6, '170101', 'O', '2024-05-01', 'BN6', 0.5);"
            // Outside the period, not a takeover code.
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (5, 1, 2, '170101', 'O', '2023-12-31', 'B00', 1);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (6, 1, 2, '170101', 'O', '2024-06-01', 'AN3', 1);"
            // Takeovers by subjects without IČZ/IČOB.
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (7, 3, 2, '170101', 'O', '2024-05-01', 'B00', 1);"
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (8, 4, 2, '170101', 'O', '2024-05-01', 'B00', 1);"
            // A handover to the landfill.
            "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_MINUS) VALUES (9, 4, 5, '200301', 'O', '2020-05-01', 'AN3', 3);");
        reg.exec(
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (1, 'CZA00001', 'Mobilní drtič', 1, '9');"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (2, 'CZB00002', 'Skládka', 0, NULL);"
            "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_NAZEV, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (4, 'CZA00004', 'Mobilní sběrna', 1, '5');"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (10, 1, '00001234', 'CZ010');"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (20, 2, '00000777', NULL);"
            "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_KRAJ) VALUES (40, 4, '00005555', 'CZ010');"
            "INSERT INTO ZRZPOVOLODP VALUES (100, 10, '170101', 'O', '2019-01-01', NULL);"
            "INSERT INTO ZRZPOVOLODP VALUES (200, 20, '200301', 'O', '2019-06-01', '2020-12-31');");
    }
};

// The visible rows of the result grid: waste code, partner's IČO and the state text.
QStringList radky(TfrmKontrolaPovOdpUOpravnenychBase& f) {
    QStringList out;
    QAbstractItemModel* m = f.grdGrid->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, f.grdKodOdp).data().toString() + " " + m->index(r, f.grdPartIco).data().toString() + " " +
                   m->index(r, f.grdPovoleno).data().toString();
    return out;
}

const QDate cOd(2024, 1, 1), cDo(2024, 12, 31);

}  // namespace

TEST(KontrolaPovOdp, TakeoverOfOneSubject) {
    Databases d;
    Boxes b;
    auto f = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, false);
    // Records 3 and 4 make one row; 5 and 6 are not relevant.
    EXPECT_EQ(f->PocetVysledku(), 3);
    f->PripravFiltry();
    EXPECT_EQ(f->cmbTypy->currentText(), "jen problémové");
    EXPECT_EQ(radky(*f), (QStringList{"170101 00005555 Mezi mobil. zař.", "150101 00005555 Nepovoleno"}));
    f->NastavFiltr(0);
    EXPECT_EQ(radky(*f), (QStringList{"170101 00005555 Mezi mobil. zař.", "170101 00006666 Povoleno",
                                      "150101 00005555 Nepovoleno"}));
    f->NastavFiltr(1);
    EXPECT_EQ(radky(*f), QStringList{"170101 00006666 Povoleno"});
    f->NastavFiltr(6);
    EXPECT_EQ(radky(*f), QStringList{"170101 00005555 Mezi mobil. zař."});
    // The two takeovers of 170101 on one day in one region ask the register once.
    EXPECT_EQ(f->PocetDotazuRegistru(), 2);
    // The summed quantity and the colour of a row.
    f->NastavFiltr(1);
    EXPECT_EQ(f->grdGrid->model()->index(0, f->grdMnoz).data().toString(), "2.000000");
    EXPECT_EQ(f->grdGrid->model()->index(0, f->grdMnoz).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0xB8, 0xF1, 0xD0));
    // Evaluating the rows again uses the row cache.
    const int vyhodnoceni = f->PocetVyhodnoceni();
    f->NaplnRadkySubjektu();
    EXPECT_EQ(f->PocetVyhodnoceni(), vyhodnoceni);
    f->NastavPopisy();
    EXPECT_EQ(f->windowTitle(), "Převzetí odpadů (B00 aj.) - kontrola povolených odpadů u oprávněných osob (IČZ, IČOB)");
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

TEST(KontrolaPovOdp, SubjectsWithoutIdentifier) {
    Databases d;
    Boxes b;
    // A person without IČZ/IČOB: not permitted; a firm without them: not found out.
    auto o = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 3, cOd, cDo, false);
    o->NastavFiltr(0);
    EXPECT_EQ(radky(*o), QStringList{"170101 00005555 Nepovoleno"});
    auto fi = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, &d.main.db(), &d.reg.db(), 4, cOd, cDo, false);
    fi->NastavFiltr(0);
    EXPECT_EQ(radky(*fi), QStringList{"170101 00005555 Nezjištěno"});
    // A handover to a partner without IČZ is checked under its establishment code.
    auto h = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPredani, &d.main.db(), &d.reg.db(), 4, QDate(2020, 1, 1),
                                                         QDate(2020, 12, 31), false);
    h->NastavFiltr(0);
    EXPECT_EQ(radky(*h), QStringList{"200301 00000777 Povoleno"});
    EXPECT_EQ(h->PocetDotazuRegistru(), 1);
    EXPECT_TRUE(b.texts.isEmpty()) << b.texts.join("|").toStdString();
}

TEST(KontrolaPovOdp, BulkListsOnlySubjectsWithProblems) {
    Databases d;
    d.main.exec(
        "INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ICO, KOD_PRO, TYPSUB, NAZEV1, ICZ, NUTS3) VALUES (7, 7, 1234, '1', 'F', 'Bez problému', 'CZA00001', 'CZ010');"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, DATUM, KOD_NAKL, MN_PLUS) VALUES (10, 7, 6, '170101', 'O', '2024-03-01', 'B00', 1);");
    Boxes b(RIdiro::IDYES);
    QStringList subjekty;
    QStringList prvni;
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = [&](TfrmKontrolaPovOdpUOpravnenychNalvo8& f) {
        for (int r = 0; r < f.setSub->rowCount(); ++r) subjekty << f.setSub->item(r, f.subEvidNazev)->text();
        prvni = radky(f);
    };
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OpenForm(konPrevzeti, &d.main.db(), &d.reg.db(), 0, cOd, cDo, false);
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = nullptr;
    EXPECT_EQ(b.texts, QStringList{"Tato operace je časově náročná a může trvat delší dobu.\r\nPřejete si pokračovat?"});
    // In the order of their IČO (none first); "Bez problému" has only a permitted row.
    EXPECT_EQ(subjekty, (QStringList{"Občan", "Drtírna", "Firma bez IČZ"}));
    EXPECT_EQ(prvni, QStringList{"170101 00005555 Nepovoleno"});

    // Answered No: nothing is checked.
    Boxes no(RIdiro::IDNO);
    bool shown = false;
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = [&](TfrmKontrolaPovOdpUOpravnenychNalvo8&) { shown = true; };
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OpenForm(konPrevzeti, &d.main.db(), &d.reg.db(), 0, cOd, cDo, false);
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = nullptr;
    EXPECT_FALSE(shown);
    EXPECT_EQ(no.texts.size(), 1);
}

TEST(KontrolaPovOdp, FacilityWindowOpensTheCheck) {
    Databases d;
    Boxes b;
    bool shown = false;
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = [&](TfrmKontrolaPovOdpUOpravnenychNalvo8&) { shown = true; };
    ASSERT_TRUE(TfrmDUNSELIcz::KontrolaHandler);
    // Subject 6 hands nothing over in 2024.
    TfrmDUNSELIcz::KontrolaHandler(konPredani, &d.main.db(), &d.reg.db(), 6, cOd, cDo, true);
    EXPECT_FALSE(shown);
    EXPECT_EQ(b.texts, QStringList{"V evidenci vybraného subjektu není v zadaném období evidováno žádné relevantní "
                                   "předání odpadu.\r\nNení co kontrolovat."});
    b.texts.clear();
    TfrmDUNSELIcz::KontrolaHandler(konPrevzeti, &d.main.db(), &d.reg.db(), 1, cOd, cDo, true);
    TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim = nullptr;
    EXPECT_TRUE(shown);
    EXPECT_TRUE(b.texts.isEmpty());

    // A register without the facility tables: its message and no window.
    db::testing::TestDatabase old{fixtures::dunselDbScript(false)};
    TfrmDUNSELIcz::KontrolaHandler(konPrevzeti, &d.main.db(), &old.db(), 1, cOd, cDo, true);
    EXPECT_EQ(b.texts.size(), 1);
}
