/*
 * Runs the DUNSEL subject search against small databases built from scripts, first as bare SQL,
 * then as a whole search and lastly through the real windows. Dialogs, message boxes and the
 * desktop are replaced by global hooks, so a test plays the user by setting answers beforehand and
 * counts or records what was asked. Helper objects install such hooks in their constructor and
 * clear them in their destructor. They must therefore be alive before the tested call and must not
 * outlive the locals they refer to. A search hands its result back through the reference
 * arguments, taken from the record on which the hit list stands.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "../../../framework/tests/fixtures/XlsxSheet.h"
#include "ADBEdit.h"
#include "ADBGrid20.h"
#include "DAdunsel.h"
#include "DAinet.h"
#include "fDunselDialogs.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fDunselDbInfo.h"
#include "fDunselFilt.h"
#include "fDunselView.h"
#include "fEvidPartZanik.h"

using namespace DAdunsel;

namespace {

// Records the text of each message box and answers with a fixed button. The hook holds the
// object's address, and the destructor clears the hook instead of putting an earlier one back, so
// a second instance takes over from the first.
struct Boxes {
    QStringList texts;
    int answer;
    explicit Boxes(int pAnswer = RIdiro::IDOK) : answer(pAnswer) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            return answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// A register with three subjects whose IČO all contain 123, while only 00000123 starts with the
// padded form of "123". That difference separates a prefix search (one hit) from a full-text one
// (three hits).
struct Register {
    db::testing::TestDatabase t{fixtures::dunselDbScript()};
    Register() {
        t.exec(
            "INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ, OKEC6A, FORMA) VALUES "
            "('00000123', 'Obec Lhota', 'Náves 1', 'Lhota', '53001', '574821', '841100', '801');"
            "INSERT INTO DUNSEL (ICO, NAZEV, OBEC, FORMA) VALUES ('12300000', 'O''Brien s.r.o.', 'Praha', '112');"
            "INSERT INTO DUNSEL (ICO, NAZEV, OBEC, FORMA) VALUES ('45123999', 'Třetí a.s.', 'Brno', '121');");
    }
};

// Stands in for the filter window and the list of hits. An empty filterIco plays a cancelled
// filter; viewAnswer decides whether the list is accepted.
struct Hooks {
    int filterCalls = 0, viewCalls = 0;
    bool viewAnswer = true;
    QString filterIco;
    bool filterFulltext = false;
    Hooks() {
        // Only the IČO and the full-text flag are written back; name, town and street stay as the
        // caller passed them.
        SetDunselFiltrDialog([this](QString& ico, QString&, QString&, QString&, bool& fulltext) {
            ++filterCalls;
            if (filterIco.isEmpty()) return false;
            ico = filterIco;
            fulltext = filterFulltext;
            return true;
        });
        SetDunselViewDialog([this](db::DataSet& hits) {
            ++viewCalls;
            // Moves to the last record because the search reads the chosen subject from the
            // current record of this data set. A test can thus tell a choice in the list from the
            // first hit.
            hits.last();
            return viewAnswer;
        });
    }
    // Both lambdas hold the address of this object, so they have to be unregistered before it
    // goes.
    ~Hooks() {
        SetDunselFiltrDialog(nullptr);
        SetDunselViewDialog(nullptr);
    }
};

}  // namespace

// The builder changes its arguments: the IČO is padded to eight digits and the parameter list is
// refilled on each call, not appended to. Placeholders are numbered over the conditions really
// used, so name and street without a town give :P0 and :P1.
TEST(DunselHledani, Statement) {
    QVariantList p;
    QString ico = "123";
    // The name given beside the IČO adds no condition, hence one placeholder and one value.
    EXPECT_EQ(DunselHledaniSql(ico, "ab", "", "", false, p), "SELECT * FROM DUNSEL WHERE ICO STARTING WITH :P0");
    EXPECT_EQ(ico, "00000123");
    EXPECT_EQ(p, QVariantList{"00000123"});
    ico.clear();
    // Full text switches to CONTAINING, with both sides in upper case. The apostrophe stays single
    // because the text travels as a parameter value and not inside the statement.
    EXPECT_EQ(DunselHledaniSql(ico, "o'brien", "", "náves", true, p),
              "SELECT * FROM DUNSEL WHERE UPPER(NAZEV) CONTAINING :P0 AND UPPER(ULICE) CONTAINING :P1");
    EXPECT_EQ(p, (QVariantList{"O'BRIEN", "NÁVES"}));
    // With nothing to search for, the WHERE clause is left out altogether and the whole table is
    // selected.
    EXPECT_EQ(DunselHledaniSql(ico, "", "", "", false, p), "SELECT * FROM DUNSEL");
}

// One search after another on the same variables, so the state left by one step matters to the
// next. The call counters in the hooks are never reset: viewCalls grows from 0 to 3 over the test.
TEST(DunselHledani, Search) {
    Register r;
    Hooks h;
    Boxes b;
    QString ico = "123", nazev = "ignored", obec, ulice, psc, zuj, okec, forma;
    // The name "ignored" fits no row, yet the subject is found: a usable IČO decides alone, and
    // the name is then overwritten from the hit.
    ASSERT_TRUE(DunselVyhledatSubjekty(&r.t.db(), ico, nazev, obec, ulice, psc, zuj, okec, forma, false, true));
    EXPECT_EQ(h.filterCalls, 0);
    EXPECT_EQ(h.viewCalls, 0);  // a single hit is taken directly
    EXPECT_EQ(ico, "00000123");
    EXPECT_EQ(nazev, "Obec Lhota");
    EXPECT_EQ(ulice, "Náves 1");
    EXPECT_EQ(psc, "53001");
    EXPECT_EQ(zuj, "574821");
    EXPECT_EQ(okec, "841100");
    EXPECT_EQ(forma, "801");

    // Short texts: the filter window; its full-text "123" finds every IČO containing 123.
    ico = "12";
    // Two characters in both fields are too few to search with, which is what brings up the filter
    // window.
    nazev = "ab";
    obec.clear();
    ulice.clear();
    h.filterIco = "123";
    h.filterFulltext = true;
    ASSERT_TRUE(DunselVyhledatSubjekty(&r.t.db(), ico, nazev, obec, ulice, psc, zuj, okec, forma, false, true));
    EXPECT_EQ(h.filterCalls, 1);
    EXPECT_EQ(h.viewCalls, 1);
    EXPECT_EQ(ico, "45123999");  // the view hook took the last of three hits

    // Empties town and street before each search, since a previous hit has filled them and they
    // would otherwise go in as search texts.
    auto search = [&](const QString& pIco, const QString& pNazev, bool pAlways) {
        ico = pIco;
        nazev = pNazev;
        obec.clear();
        ulice.clear();
        return DunselVyhledatSubjekty(&r.t.db(), ico, nazev, obec, ulice, psc, zuj, okec, forma, pAlways, true);
    };
    // The filter still answers "123" with full text, so three hits reach the list and the refusal
    // happens there. This is the second call of the view hook.
    h.viewAnswer = false;
    EXPECT_FALSE(search("12", "", false));
    // Refusing the list puts the word CANCEL into the IČO, while leaving the filter window keeps
    // what was typed. Both return false, so a caller tells them apart by this value.
    EXPECT_EQ(ico, "CANCEL");

    h.filterIco.clear();  // Storno in the filter window
    EXPECT_FALSE(search("1", "x", false));
    EXPECT_EQ(ico, "1");

    h.viewAnswer = true;
    // The filter hook would still cancel, so success shows that seven characters of a name are
    // enough to go without it. There is one hit, and only the last but one argument makes the list
    // appear.
    ASSERT_TRUE(search("", "o'brien", true));  // as typed: a parameter value
    EXPECT_EQ(h.viewCalls, 3);                  // always show the list
    EXPECT_EQ(ico, "12300000");

    ico = "99999999";
    nazev.clear();
    // Checked just before the failing search, so the single message counted afterwards must come
    // from it and not from the cancelled ones.
    EXPECT_TRUE(b.texts.isEmpty());
    EXPECT_FALSE(DunselVyhledatSubjekty(&r.t.db(), ico, nazev, obec, ulice, psc, zuj, okec, forma, false, false));
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_EQ(b.texts[0], "Subjekt nebyl v databázi DUNSEL nalezen.");
}

// Taking over a subject writes to two places at once, the edit boxes of a form and the record
// being inserted. It also reads from two databases, the register for the subject and the product
// database for the name of its territorial unit.
TEST(DunselHledani, NewSubject) {
    Register r;
    db::testing::TestDatabase main(fixtures::productDbScript());
    main.exec("INSERT INTO ZUJ (NUTS5, NAZEV) VALUES ('574821', 'Lhota u Pardubic')");
    Hooks h;
    db::Transaction tr(&main.db());
    tr.start();
    db::DataSet ds(&tr);
    ds.setSelectSql("SELECT ID_SUB, ICO, NAZEV1, NAZEV2, OBEC, ULICE, PSC, NUTS5, KOD_OKEC, SBERKOMUN FROM SUBJEKT");
    ds.setInsertSql("INSERT INTO SUBJEKT (ID_SUB, ICO) VALUES (:ID_SUB, :ICO)");
    ds.open();
    // The record has to be in insert state before the call, because the function sets its fields.
    // It is cancelled at the end and never posted.
    ds.insert();
    QLineEdit ico, nazev, nazev2, obec, zujNazev;
    ico.setText("123");
    // A leftover that the register has no value for; the call must clear it instead of leaving it
    // beside the new name.
    nazev2.setText("zmizí");
    bool jeObec = false;
    // Controls that a form lacks are passed as nullptr and skipped, so each form hands over just
    // the boxes it has.
    ASSERT_TRUE(DunselNovySubjekt(&r.t.db(), &ds, nullptr, &ico, &nazev, &nazev2, &obec, nullptr, nullptr, nullptr,
                                  nullptr, &zujNazev, jeObec, "DUNSEL"));
    EXPECT_TRUE(jeObec);
    EXPECT_EQ(ico.text(), "00000123");
    EXPECT_EQ(nazev.text(), "Obec Lhota");
    EXPECT_TRUE(nazev2.text().isEmpty());
    EXPECT_EQ(obec.text(), "Lhota");
    // This name comes from the ZUJ table under code 574821 taken from the register row; the
    // register's own town is just "Lhota".
    EXPECT_EQ(zujNazev.text(), "Lhota u Pardubic");
    // The record keeps the IČO as the number 123, the edit box as the text 00000123.
    EXPECT_EQ(ds.asInt64("ICO"), 123);
    EXPECT_EQ(ds.asString("NUTS5"), "574821");
    EXPECT_EQ(ds.asString("KOD_OKEC"), "841100");
    EXPECT_EQ(ds.asInt64("SBERKOMUN"), 0);
    // Proves that a zero was really written, which the comparison with 0 alone does not show for
    // an empty field.
    EXPECT_FALSE(ds.isNull("SBERKOMUN"));
    ds.cancel();

    db::Database missing;
    // The path points to a file that was not created, in the temporary folder of the test
    // database, so connecting fails.
    missing.setDatabaseName(r.t.folder() + "/neni.fdb");
    Boxes no(RIdiro::IDNO);
    EXPECT_FALSE(DunselNovySubjekt(&missing, nullptr, nullptr, &ico, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, jeObec, "DUNSEL"));
    ASSERT_EQ(no.texts.size(), 1);
    EXPECT_TRUE(no.texts[0].startsWith("Není správně nastavené připojení k databázi DUNSEL!"));
}

// Three windows checked without being shown, each in its own block so that its hooks and database
// are gone before the next.
TEST(DunselOkna, FilterAndInfoAndCeased) {
    {
        Boxes b;
        TfrmRFiltr f;
        f.edtIco->setText("12");
        f.edtNazev->setText("ab");
        EXPECT_FALSE(f.FormCloseQuery());
        ASSERT_EQ(b.texts.size(), 1);
        EXPECT_EQ(b.texts[0], "Zadejte do IČO, názvu, obce nebo ulice alespoň 3 znaky.");
        // "ab " has three characters with the space. One field of sufficient length lets the
        // window close although the IČO and the name are still too short.
        f.edtUlice->setText("ab ");  // counted untrimmed
        EXPECT_TRUE(f.FormCloseQuery());
        EXPECT_EQ(f.windowTitle(), "DUNSEL");
        EXPECT_EQ(f.edtIco->maxLength(), 8);
    }
    {
        TfrmDunselDbInfo i;
        EXPECT_EQ(i.windowTitle(), "Informace");
        // isHidden tells whether the label itself was hidden; isVisible would be false for every
        // control of a window not yet shown.
        EXPECT_TRUE(i.lblRzInfo->isHidden());
        ASSERT_EQ(i.pcInfo->count(), 3);
        EXPECT_EQ(i.pcInfo->tabText(1), "Provozovny (IČP)");
        EXPECT_EQ(i.pcInfo->currentIndex(), 0);
    }
    {
        db::testing::TestDatabase main(fixtures::productDbScript());
        // The table of ceased subjects is made here and the window gets its name. The subject has
        // KOD_PRO '1', so the lookup of the seat finds nothing, yet the row must stay in the list
        // with an empty name.
        main.exec("CREATE TABLE TMP$EVIDPARTZANIK_U (ICO T_ICO NOT NULL PRIMARY KEY, DATZANIK T_DATUM);"
                  "INSERT INTO TMP$EVIDPARTZANIK_U VALUES (1234, '2020-03-01');"
                  "INSERT INTO SUBJEKT (ID_SUB, ICO, NAZEV1, KOD_PRO) VALUES (1, 1234, 'Provozovna', '1');");
        TfrmEvidPartZanik w(&main.db(), nullptr, "TMP$EVIDPARTZANIK_U");
        w.Otevrit();
        ASSERT_EQ(w.DataSet()->recordCount(), 1);
        EXPECT_EQ(w.DataSet()->asString("ICO_TEXT"), "00001234");
        EXPECT_TRUE(w.DataSet()->asString("NAZEV1").isEmpty());  // no seat row of KOD_PRO '0'
        EXPECT_EQ(w.windowTitle(), "Zaniklé subjekty uvedené v evidenci odpadů jako evident nebo partner");
    }
}

namespace {

// Answers the browser window through its own actions and keys.
struct ViewAnswer {
    // The hook is static and shared by all browser windows; it runs in place of the modal loop and
    // its return value serves as the window's result.
    explicit ViewAnswer(std::function<int(TfrmDunselView&)> pAnswer) { TfrmDunselView::OnExecModal = std::move(pAnswer); }
    ~ViewAnswer() { TfrmDunselView::OnExecModal = nullptr; }
};


}  // namespace

// Ordered by IČO, the ceased subject 12300000 is the middle row: index 1 for ZanikText, record
// number 2 for setRecNo.
TEST(DunselView, AcceptOrCancelAHit) {
    Register r;
    r.t.exec("UPDATE DUNSEL SET DATZAN = '2021-05-01' WHERE ICO = '12300000'");
    db::DataSet hits(r.t.db().defaultTransaction());
    hits.setSelectSql("SELECT * FROM DUNSEL ORDER BY ICO");
    hits.open();
    TfrmDunselView w;
    EXPECT_EQ(w.windowTitle(), "Prohlížeč databáze DUNSEL");
    QStringList titles;
    for (int i = 0; i < w.grdDUNSEL->Columns().Count(); ++i) titles << w.grdDUNSEL->Columns()[i]->Title();
    EXPECT_EQ(titles, (QStringList{"IČO", "Název", "Obec", "Ulice", "PSČ", "ZÚJ", "Zánik", "Vznik", "Zánik"}));
    EXPECT_EQ(TfrmDunselView::ZanikText(hits, 0), "");
    EXPECT_EQ(TfrmDunselView::ZanikText(hits, 1), "!");  // 12300000 ceased
    EXPECT_EQ(TfrmDunselView::ZanikText(hits, 2), "");

    // The ways to leave the window. Each goes through the window's own control or slot and returns
    // the result this set, so a broken connection shows up as a wrong result.
    struct Case {
        const char* how;
        std::function<int(TfrmDunselView&)> answer;
        bool accepted;
    } cases[] = {
        {"aOk", [](TfrmDunselView& v) { v.aOk->trigger(); return v.result(); }, true},
        {"Enter in the grid", [](TfrmDunselView& v) { QTest::keyClick(v.grdDUNSEL, Qt::Key_Return); return v.result(); }, true},
        {"double click", [](TfrmDunselView& v) { v.grdDUNSEL->OnDblClick(*v.grdDUNSEL); return v.result(); }, true},
        {"aCancel", [](TfrmDunselView& v) { v.aCancel->trigger(); return v.result(); }, false},
        {"the border", [](TfrmDunselView& v) { v.reject(); return v.result(); }, false},
    };
    // One window serves all five cases, so it has to attach to the hits and let go of them each
    // time.
    for (const Case& c : cases) {
        ViewAnswer a([&](TfrmDunselView& v) {
            // Must be checked from inside the modal call, because the controls are bound to the
            // hits only while the window runs.
            EXPECT_EQ(v.edtObec->DataSource(), &hits) << c.how;
            hits.setRecNo(2);
            return c.answer(v);
        });
        EXPECT_EQ(w.Vyber(hits), c.accepted) << c.how;
        EXPECT_EQ(w.bCancel, !c.accepted) << c.how;
        EXPECT_EQ(w.grdDUNSEL->DataSet(), nullptr) << c.how;  // the hits are the search's
    }
}

TEST(DunselView, SearchTakesTheAcceptedHit) {
    Register r;
    // Registers the real windows in the global hooks of the search; the four resets at the end
    // undo this for later tests.
    DunselDialogy::Install();
    ViewAnswer a([](TfrmDunselView& v) {
        // With a single hit this IČO is not there, so the current record stays 00000123. In the
        // second search it picks one of two hits.
        v.grdDUNSEL->DataSet()->locate("ICO", "45123999");
        v.aOk->trigger();
        return v.result();
    });
    QString ico = "123", nazev, obec, ulice, psc, zuj, okec, forma;
    // "123" with full text off finds only 00000123; the list is asked for all the same.
    ASSERT_TRUE(DunselVyhledatSubjekty(&r.t.db(), ico, nazev, obec, ulice, psc, zuj, okec, forma, true, true));
    EXPECT_EQ(ico, "00000123");
    // A second subject in Brno, since a lone hit would be taken without opening the list.
    r.t.exec("INSERT INTO DUNSEL (ICO, NAZEV, OBEC, FORMA) VALUES ('45123998', 'Čtvrtá a.s.', 'Brno', '121')");
    QString ico2, nazev2, obec2 = "Brno", ulice2;
    ASSERT_TRUE(DunselVyhledatSubjekty(&r.t.db(), ico2, nazev2, obec2, ulice2, psc, zuj, okec, forma, false, true));
    EXPECT_EQ(ico2, "45123999");
    EXPECT_EQ(nazev2, "Třetí a.s.");
    SetDunselViewDialog(nullptr);
    SetDunselFiltrDialog(nullptr);
    SetDunselInfoHandler(nullptr);
    SetZanikleOknoHandler(nullptr);
}

TEST(DunselOkna, CeasedListExports) {
    db::testing::TestDatabase main(fixtures::productDbScript());
    // Here the subject has KOD_PRO '0', the seat, so its name is found and can be looked for in
    // the exports.
    main.exec("CREATE TABLE TMP$EVIDPARTZANIK_U (ICO T_ICO NOT NULL PRIMARY KEY, DATZANIK T_DATUM);"
              "INSERT INTO TMP$EVIDPARTZANIK_U VALUES (1234, '2020-03-01');"
              "INSERT INTO SUBJEKT (ID_SUB, ICO, NAZEV1, KOD_PRO, OBEC) VALUES (1, 1234, 'Zaniklá firma', '0', 'Kladno');");
    TfrmEvidPartZanik w(&main.db(), nullptr, "TMP$EVIDPARTZANIK_U");
    w.Otevrit();
    EXPECT_EQ(w.grdZanik->p_GetColumn("DATZANIK")->Title(), "Datum zániku");
    QStringList files;
    // Catches the finished file instead of opening it; returning true reports that the desktop has
    // opened it.
    DAinet::DA_ShellOpenHook = [&](const QUrl& u) {
        files << u.toLocalFile();
        return true;
    };
    w.aExportExcel->trigger();
    w.aExportCalc->trigger();
    DAinet::DA_ShellOpenHook = nullptr;
    ASSERT_EQ(files.size(), 2);
    // The Excel workbook and the OpenDocument spreadsheet keep the IČO as the grid
    // shows it, a text with its leading zeros.
    EXPECT_TRUE(files[0].endsWith(".xlsx")) << files[0].toStdString();
    EXPECT_TRUE(files[1].endsWith(".ods")) << files[1].toStdString();
    for (const QString& f : files) {
        const fixtures::Sheet x(f);
        EXPECT_EQ(x.openDocument, f == files[1]) << f.toStdString();
        QStringList texts;
        // Looks at text cells only, so an IČO exported as the number 1234 would not be found.
        for (const fixtures::Sheet::Cell& c : x.cells)
            if (c.isString) texts << c.value;
        EXPECT_TRUE(texts.contains("00001234")) << f.toStdString() << " " << texts.join("|").toStdString();
        EXPECT_TRUE(texts.contains("Zaniklá firma")) << f.toStdString();
        EXPECT_TRUE(texts.contains("Datum zániku")) << f.toStdString();
        QFile::remove(f);
    }
    EXPECT_EQ(w.btnExport->menu()->actions(), (QList<QAction*>{w.aExportExcel, w.aExportCalc}));
    EXPECT_EQ(w.aExportCalc->text(), "Exportovat do formátu OpenDocument");
}
