// The waste catalogue and the handling codes, through the framework's look-ups and on
// the forms themselves.
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "CiselnikyTestUtil.h"

using namespace DAdbtlm;
using cistest::kody;
using subtest::Boxes;

namespace {

// A catalogue form on the test database as the look-ups set it up, not shown.
struct Katalog {
    // Passes pInputs through a look-up request, the way the framework does. A test without
    // ViewMode starts on the groups, level 1.
    explicit Katalog(cistest::Db& d, const QVariantMap& pInputs = {}) {
        TDALovRequest r{QStringLiteral("TfrmKtlL"), QString(), d.db()};
        r.Inputs = pInputs;
        f.LovVstupy(r);
    }
    QStringList codes() { return kody(*f.setKtlL(), QStringLiteral("KOD_ODP")); }
    // Moves the cursor to pKod and leaves it there, so a test that goes on to open a level must
    // place the cursor again. pKod has to be in the current list.
    QString name(const QString& pKod) {
        f.setKtlL()->locate(QStringLiteral("KOD_ODP"), pKod);
        return f.setKtlL()->asString(QStringLiteral("NAZEV"));
    }
    TfrmKtlL f;
};

// Short form for expected lists. The items are read as UTF-8.
QStringList l(std::initializer_list<const char*> pItems) {
    QStringList out;
    for (const char* i : pItems) out << QString::fromUtf8(i);
    return out;
}

}  // namespace

// --- Editions and levels --------------------------------------------------------------

TEST(Katalog, WithoutADateOnlySixCharacterCodesWithTheOldNames) {
    cistest::Db d;
    // ViewMode 0 is the whole catalogue in one list; 1 to 3 are the groups, the subgroups and the
    // wastes of one subgroup.
    Katalog k(d, {{QStringLiteral("ViewMode"), 0}});
    EXPECT_EQ(k.codes(), l({"150101", "150102", "150110", "150199", "150201", "160104"}));
    EXPECT_EQ(k.name(QStringLiteral("150101")), QStringLiteral("Papírové obaly"));
    // No name of the old edition: the 2025 one.
    EXPECT_EQ(k.name(QStringLiteral("150110")), QStringLiteral("Obaly se zbytky nebezpečných látek"));
}

TEST(Katalog, FromTheFormsDateOf2025TheEightCharacterCodesAndThe2025Names) {
    cistest::Db d;
    // The first day of the new edition, to fix the boundary; the last day of 2024 is tried further
    // down.
    Katalog k(d, {{QStringLiteral("ViewMode"), 0}, {QStringLiteral("fvDateFrom"), QDate(2025, 1, 1)}});
    EXPECT_TRUE(k.codes().contains(QStringLiteral("15010101")));
    EXPECT_EQ(k.name(QStringLiteral("150101")), QStringLiteral("Papírové a lepenkové obaly"));
    // Level 3 of the subgroup 1501 too.
    k.f.setKtlL()->locate(QStringLiteral("KOD_ODP"), QStringLiteral("150101"));
    // The level is opened from the current record: 150101 belongs to 1501, so the wastes of that
    // subgroup are listed.
    k.f.p_SetViewMode(3);
    EXPECT_EQ(k.codes(), l({"150101", "15010101", "150102", "150110", "150199"}));
    // The day before: the old edition.
    Katalog k24(d, {{QStringLiteral("ViewMode"), 0}, {QStringLiteral("fvDateFrom"), QDate(2024, 12, 31)}});
    // One day earlier both effects are gone, the longer codes as well as the new names.
    EXPECT_FALSE(k24.codes().contains(QStringLiteral("15010101")));
    EXPECT_EQ(k24.name(QStringLiteral("150101")), QStringLiteral("Papírové obaly"));
}

TEST(Katalog, NewWastesFlagBefore2025ListsTheEightCharacterCodesWithTheOldNames) {
    cistest::Db d;
    // Two inputs act separately here: the flag lets the eight-character codes in, while the date
    // of 2024 still decides that names come from the old edition.
    Katalog k(d, {{QStringLiteral("ViewMode"), 0},
                  {QStringLiteral("fvDateFrom"), QDate(2024, 6, 1)},
                  {QStringLiteral("fvNoveOdpady"), true}});
    EXPECT_TRUE(k.codes().contains(QStringLiteral("15010101")));
    EXPECT_EQ(k.name(QStringLiteral("150101")), QStringLiteral("Papírové obaly"));
    EXPECT_EQ(k.name(QStringLiteral("15010101")), QStringLiteral("Papírové obaly tříděné"));
}

TEST(Katalog, GroupFiftyOnlyWhenAskedOnEveryLevel) {
    cistest::Db d;
    for (bool show50 : {false, true}) {
        Katalog k(d, {{QStringLiteral("fvShow50"), show50}});
        EXPECT_EQ(k.f.fvMode, 1);
        EXPECT_EQ(k.codes().contains(QStringLiteral("50")), show50);
        // Level 2 shows the subgroups of the current group, so the cursor goes to 50 when it is
        // listed. Otherwise 15 is used, as there is no 50 to open.
        k.f.setKtlL()->locate(QStringLiteral("KOD_ODP"), show50 ? QStringLiteral("50") : QStringLiteral("15"));
        k.f.p_SetViewMode(2);
        // Level 2 was opened from 50 in one pass and from 15 in the other, so this shows the group
        // leads to its own subgroup when it is allowed.
        EXPECT_EQ(k.codes().contains(QStringLiteral("5001")), show50);
        k.f.p_SetViewMode(0);
        EXPECT_EQ(k.codes().contains(QStringLiteral("500101")), show50);
    }
}

TEST(Katalog, DisplayFiltersOnTheWholeCatalogueOnly) {
    cistest::Db d;
    // One setting of the filters with the codes it should leave: the two category boxes, the box
    // that drops codes ending in 99, and the search text.
    struct Case {
        bool o, n, no99;
        const char* hledej;
        QStringList codes;
    };
    // Both categories checked list the same as none checked, so the pair restricts the list when
    // exactly one is set. With no99 the single code missing is 150199.
    const Case cases[] = {
        {true, true, false, "", l({"150101", "150102", "150110", "150199", "150201", "160104"})},
        {true, false, false, "", l({"150101", "150102", "150199"})},
        {false, true, false, "", l({"150110", "150201", "160104"})},
        {false, false, true, "", l({"150101", "150102", "150110", "150201", "160104"})},
        // The old edition's name, compared in upper case; the text is a value, not SQL.
        {false, false, false, "obal", l({"150101", "150102", "150199"})},
        {false, false, false, "' or 1=1 --", {}},
    };
    for (const Case& c : cases) {
        Katalog k(d, {{QStringLiteral("ViewMode"), 0}});
        k.f.chkKtgO->setChecked(c.o);
        k.f.chkKtgN->setChecked(c.n);
        k.f.chkOdp99->setChecked(c.no99);
        k.f.edtHledej->setText(QString::fromUtf8(c.hledej));
        // Called after the boxes and the text are set, so that the list is read with all of them
        // in force.
        k.f.p_SetViewMode(0);
        EXPECT_EQ(k.codes(), c.codes) << c.hledej;
        // isVisibleTo asks whether the box would be seen if the form were shown; isVisible would
        // be false here, as the form stays hidden.
        EXPECT_TRUE(k.f.boxPodm->isVisibleTo(&k.f));
        // With an empty list there is no record from which a tree level could be opened.
        if (c.codes.isEmpty()) continue;
        // On a tree level the filters stay checked and filter nothing.
        k.f.setKtlL()->locate(QStringLiteral("KOD_ODP"), QStringLiteral("150101"));
        k.f.p_SetViewMode(3);
        // 150199 is back even in the case that drops such codes, and both categories appear.
        EXPECT_EQ(k.codes(), l({"150101", "150102", "150110", "150199"}));
        EXPECT_FALSE(k.f.boxPodm->isVisibleTo(&k.f));
        EXPECT_EQ(k.f.chkKtgO->isChecked(), c.o);
    }
}

TEST(Katalog, DownTwiceAndUpTwiceReturnsToTheSubgroupAndTheGroup) {
    cistest::Db d;
    Katalog k(d);
    // The same data set serves every level, so this reference stays usable while the levels
    // change.
    db::DataSet& s = *k.f.setKtlL();
    EXPECT_EQ(k.codes(), l({"15", "16"}));
    // The buttons mark the ends of the tree: no way up from the groups, and further down no way on
    // from the wastes.
    EXPECT_FALSE(k.f.btnPrev->isEnabled());
    EXPECT_TRUE(k.f.btnNext->isEnabled());
    s.locate(QStringLiteral("KOD_ODP"), QStringLiteral("15"));
    k.f.Vyber();  // a double-click on a group: its subgroups
    EXPECT_EQ(k.f.fvMode, 2);
    EXPECT_EQ(k.codes(), l({"1501", "1502"}));
    EXPECT_TRUE(k.f.btnPrev->isEnabled() && k.f.btnNext->isEnabled());
    // Picks the second subgroup, not the first, so that the return below can be told from a list
    // that simply starts at its top.
    s.locate(QStringLiteral("KOD_ODP"), QStringLiteral("1502"));
    k.f.btnNext->click();
    EXPECT_EQ(k.f.fvMode, 3);
    EXPECT_EQ(k.codes(), l({"150201"}));
    EXPECT_TRUE(k.f.btnPrev->isEnabled());
    EXPECT_FALSE(k.f.btnNext->isEnabled());
    // Backspace in the grid goes one level up, like the button used after it.
    QTest::keyClick(k.f.grdKtl, Qt::Key_Backspace);
    EXPECT_EQ(k.f.fvMode, 2);
    // The cursor returns to the subgroup that was opened, and one step later to its group 15.
    EXPECT_EQ(s.asString(QStringLiteral("KOD_ODP")), QStringLiteral("1502"));
    k.f.btnPrev->click();
    EXPECT_EQ(k.f.fvMode, 1);
    EXPECT_EQ(s.asString(QStringLiteral("KOD_ODP")), QStringLiteral("15"));
    EXPECT_EQ(k.f.grdKtl->p_GetColumn(QStringLiteral("KTG"))->Visible(), false);
}

TEST(Katalog, ColumnsAndTheNamePanelKeepTheirWidthsFromLevelToLevel) {
    cistest::Db d;
    Katalog k(d);
    // Widths are settled by the layout, so this test needs a shown form and a turn of the event
    // loop before it measures.
    k.f.show();
    QApplication::processEvents();
    db::DataSet& s = *k.f.setKtlL();
    TADBGrid20* g = k.f.grdKtl;
    QMap<int, int> panel;  // level -> width of the name panel at its first showing
    // The order visits levels again from different neighbours, such as 3 from 2 and 3 from 0,
    // because a width could drift depending on the level left before.
    const struct {
        quint8 level;
        const char* at;  // the record the level is opened from
    } steps[] = {{1, "15"}, {2, "15"}, {3, "1501"}, {2, "1501"}, {1, "15"}, {0, "150101"},
                 {1, "15"}, {0, "150101"}, {3, "150101"}, {0, "150101"}, {2, "15"}, {1, "15"}};
    for (const auto& st : steps) {
        s.locate(QStringLiteral("KOD_ODP"), QString::fromLatin1(st.at));
        k.f.p_SetViewMode(st.level);
        QApplication::processEvents();
        const int w = k.f.boxOdpad->width();
        // The first visit sets the measure, so the comparison below gains its meaning from the
        // later visits.
        if (!panel.contains(st.level)) panel.insert(st.level, w);
        // The cast to int makes the message show a number; a quint8 would be printed as a
        // character.
        EXPECT_EQ(w, panel.value(st.level)) << "level " << int(st.level);
        EXPECT_GT(w, 100) << "level " << int(st.level);
        // The code as wide as its texts, the name the rest of the grid.
        const int kod = g->p_GetColumn(QStringLiteral("KOD_ODP"))->Width();
        const int nazev = g->p_GetColumn(QStringLiteral("NAZEV"))->Width();
        EXPECT_LT(kod, g->viewport()->width() / 4) << "level " << int(st.level);
        EXPECT_GT(nazev, 2 * kod) << "level " << int(st.level);
    }
}

// --- Showing, presets and the stored filters ------------------------------------------

TEST(Katalog, PresetForOtherWastesLocksTheCategoriesAndIsStoredAtClosing) {
    cistest::Db d;
    // The starting values are the opposite of what is expected, so a callback that does not run
    // makes the test fail.
    bool oEnabled = true, nEnabled = true, celyKatalog = false;
    QStringList listed;
    // OnExecModal takes the place of the modal loop: it works on the prepared form and returns.
    // Zrus cancels, which the look-up reports as false.
    TfrmKtlL::OnExecModal = [&](TfrmKtlL& f) {
        oEnabled = f.chkKtgO->isEnabled();
        nEnabled = f.chkKtgN->isEnabled();
        celyKatalog = f.btnZobrVse->isChecked() && f.fvMode == 0;
        listed = kody(*f.setKtlL(), QStringLiteral("KOD_ODP"));
        f.Zrus();
        return 0;
    };
    QString kod, nazev;
    TOdpady odpady;
    EXPECT_FALSE(DA_GetLovKatalogKtl(lkSepnoNe, d.db(), kod, QDate(2024, 3, 1), true, odpady, nazev));
    EXPECT_FALSE(oEnabled);
    EXPECT_FALSE(nEnabled);
    EXPECT_TRUE(celyKatalog);
    // With the preset, the list holds the wastes of category O alone.
    EXPECT_EQ(listed, l({"150101", "150102", "150199"}));
    // Reads the table directly, past the functions that wrote it. Section and parameter names are
    // in upper case there, and yes or no is kept in VALUE_B as 1 or 0.
    const QString sel = QStringLiteral(
        "SELECT VALUE_B FROM TLM$PARAMS WHERE UZIV = 'DADBTLM' AND KOD_PROG = 'TLM' AND SEKCE = 'KATALOG' AND NAZEV = "
        "'%1'");
    // The look-up was cancelled and the filters are stored all the same, so storing belongs to
    // closing and not to the OK button.
    EXPECT_EQ(d.scalar(sel.arg(QStringLiteral("VLOZONLYO"))), QStringLiteral("1"));
    EXPECT_EQ(d.scalar(sel.arg(QStringLiteral("KTGO"))), QStringLiteral("1"));
    EXPECT_EQ(d.scalar(sel.arg(QStringLiteral("VLOZ99"))), QStringLiteral("0"));
}

TEST(Katalog, StoredFiltersAreReadWithoutAPreset) {
    cistest::Db d;
    const QString s = QStringLiteral("Katalog");
    // Prepares what an earlier use of the form would have left: category N and the search text
    // "auto". The form has to pick both up when it is created.
    DA_WriteDbParamBool(d.db(), QStringLiteral("DADBTLM"), QStringLiteral("TLM"), s, QStringLiteral("KtgN"), true);
    DA_WriteDbParamString(d.db(), QStringLiteral("DADBTLM"), QStringLiteral("TLM"), s, QStringLiteral("Hledej"),
                          QStringLiteral("auto"));
    QStringList listed;
    bool vloz99 = false;
    TfrmKtlL::OnExecModal = [&](TfrmKtlL& f) {
        vloz99 = f.boxVloz99->isChecked();
        // The stored filters act on the whole catalogue, so the test switches to it before reading
        // the list.
        f.btnZobrVse->setChecked(true);  // "celý katalog" while showing
        listed = kody(*f.setKtlL(), QStringLiteral("KOD_ODP"));
        f.Zrus();
        return 0;
    };
    QString kod, nazev, ktg;
    DA_GetLovKatalogKod(d.db(), kod, nazev, false, QDate(), false, ktg);
    EXPECT_TRUE(vloz99);  // its default
    // "auto" finds Autovraky despite the capital letter, and its category N passes the second
    // filter.
    EXPECT_EQ(listed, l({"160104"}));
}

TEST(Katalog, SingleSelectHidesTheInsertionFiltersHintAndMarking) {
    cistest::Db d;
    for (bool multi : {false, true}) {
        // Set to the opposite of the expected values in both passes, so an unvisited callback
        // cannot pass for a result.
        bool box = !multi, tip = !multi, mark = !multi;
        QString caption;
        TfrmKtlL::OnExecModal = [&](TfrmKtlL& f) {
            box = f.boxPodmVloz->isVisibleTo(&f);
            tip = f.txtTip->isVisibleTo(&f);
            mark = f.aOznZobr->isVisible() && f.aOznNic->isEnabled();
            caption = f.windowTitle();
            f.Zrus();
            return 0;
        };
        QString kod, nazev, ktg;
        bool o, n, w, on;
        TOdpady odpady;
        DA_GetLovKatalogMulti(d.db(), kod, nazev, false, QDate(), multi, o, n, w, on, multi, odpady, ktg);
        EXPECT_EQ(box, multi);
        EXPECT_EQ(tip, multi);
        EXPECT_EQ(mark, multi);
        EXPECT_EQ(caption, multi ? QStringLiteral("Katalog odpadů včetně elektroodpadů") : QStringLiteral("Katalog odpadů"));
    }
}

// --- The look-up routes -------------------------------------------------------------

TEST(Katalog, CodeLookUpReturnsThePickedWasteOfTheDatesEdition) {
    cistest::Db d;
    // Comes in with one code and must go out with another, which proves the pick was written back.
    QString kod = QStringLiteral("150101"), nazev, ktg;
    TfrmKtlL::OnExecModal = [&](TfrmKtlL& f) {
        // Level 1 after creation: the code is found after going down to its wastes.
        f.setKtlL()->locate(QStringLiteral("KOD_ODP"), QStringLiteral("15"));
        // On levels 1 and 2 a choice goes down instead of closing the form. The first call lists
        // the subgroups of 15, the second the wastes of the first of them, 1501.
        f.Vyber();
        f.Vyber();
        f.setKtlL()->locate(QStringLiteral("KOD_ODP"), QStringLiteral("150110"));
        QTest::keyClick(f.grdKtl, Qt::Key_Return);  // level 3: OK
        return 0;
    };
    ASSERT_TRUE(DA_GetLovKatalogKod(d.db(), kod, nazev, false, QDate(2025, 2, 1), false, ktg));
    EXPECT_EQ(kod, QStringLiteral("150110"));
    // The date in 2025 decides the edition the returned name is taken from.
    EXPECT_EQ(nazev, QStringLiteral("Obaly se zbytky nebezpečných látek"));
    EXPECT_EQ(ktg, QStringLiteral("N"));
}

TEST(Katalog, HazardousPresetLookUpListsTheHazardousWastesAndReturnsThePick) {
    cistest::Db d;
    QStringList listed;
    bool onlyN = false;
    TfrmKtlL::OnExecModal = [&](TfrmKtlL& f) {
        listed = kody(*f.setKtlL(), QStringLiteral("KOD_ODP"));
        onlyN = f.boxVlozOnlyN->isChecked() && !f.boxVloz99->isChecked();
        // F12 confirms from anywhere on the form. The callback does not move the cursor, so the
        // row returned is the one the form itself stood on.
        QTest::keyClick(&f, Qt::Key_F12);
        return 0;
    };
    QString kod = QStringLiteral("160104"), nazev;
    TOdpady odpady;
    ASSERT_TRUE(DA_GetLovKatalogKtl(lkAllN, d.db(), kod, QDate(2024, 5, 1), false, odpady, nazev));
    EXPECT_EQ(listed, l({"150110", "150201", "160104"}));
    EXPECT_TRUE(onlyN);
    // The list begins with 150110. That 160104 comes back shows the form had placed its cursor on
    // the code passed in.
    EXPECT_EQ(kod, QStringLiteral("160104"));
    EXPECT_EQ(nazev, QStringLiteral("Autovraky"));
    // A single pick is handed over in kod and nazev; the list is for marked rows.
    EXPECT_TRUE(odpady.isEmpty());
}

TEST(Katalog, MultiLookUpReturnsTheMarkedWastesInMarkingOrderAndTheInsertionFilters) {
    cistest::Db d;
    QString kod = QStringLiteral("160104"), nazev;
    TOdpady odpady;
    TfrmKtlL::OnExecModal = [&](TfrmKtlL& f) {
        db::DataSet& s = *f.setKtlL();
        f.btnZobrVse->setChecked(true);  // the whole catalogue
        EXPECT_EQ(f.fvMode, 0);
        s.locate(QStringLiteral("KOD_ODP"), QStringLiteral("160104"));
        // A Ctrl-click marks the current row. The later code in the list is marked first on
        // purpose, to tell marking order from list order.
        f.MysStisk(Qt::ControlModifier);
        s.locate(QStringLiteral("KOD_ODP"), QStringLiteral("150102"));
        f.MysStisk(Qt::ControlModifier);
        f.boxVlozON->setChecked(true);
        f.boxVlozOnlyN->setChecked(true);
        f.boxVlozOnlyO->setChecked(true);  // unchecks "only N"
        QTest::keyClick(&f, Qt::Key_F12);
        return 0;
    };
    // The flags start with values opposite to those expected, so each expectation below proves
    // that the look-up wrote its flag.
    bool o = false, n = true, w = false, on = false;
    QString ktg;
    ASSERT_TRUE(DA_GetLovKatalogMulti(d.db(), kod, nazev, false, QDate(), false, o, n, w, on, true, odpady, ktg));
    ASSERT_EQ(odpady.size(), 2);
    EXPECT_EQ(odpady[0].uKodOdp, QStringLiteral("160104"));
    EXPECT_EQ(odpady[0].uKtg, QLatin1Char('N'));
    EXPECT_EQ(odpady[1].uKodOdp, QStringLiteral("150102"));
    EXPECT_TRUE(o);
    EXPECT_FALSE(n);
    EXPECT_TRUE(on);
    EXPECT_TRUE(w);
}

TEST(Katalog, MarkingByClickShiftClickCtrlClickAndAll) {
    cistest::Db d;
    Katalog k(d, {{QStringLiteral("ViewMode"), 0}, {QStringLiteral("fvMulti"), true}});
    // Marking has to be switched on separately here, since this form is built without the look-up
    // function that would do it.
    k.f.LovVicenasobny(true);
    db::DataSet& s = *k.f.setKtlL();
    auto marked = [&] {
        QStringList out;
        for (const QVariantMap& r : k.f.Oznaceni().Zaznamy()) out << r.value(QStringLiteral("KOD_ODP")).toString();
        return out;
    };
    // Rows in this list: 1 is 150101, 2 is 150102, 3 is 150110 and 4 is 150199.
    s.setRecNo(4);
    k.f.MysStisk(Qt::NoModifier);
    EXPECT_EQ(marked(), l({"150199"}));
    s.setRecNo(2);
    k.f.MysStisk(Qt::ShiftModifier);  // a block upwards: the clicked row becomes the anchor
    // The block runs from the anchor in row 4 up to row 2 and holds three rows.
    EXPECT_EQ(marked().size(), 3);
    EXPECT_EQ(s.recNo(), 2);
    EXPECT_EQ(k.f.fvStart, 2);
    s.setRecNo(3);
    k.f.MysStisk(Qt::ControlModifier);  // toggles one row
    // Row 3, 150110, was inside the block, so Ctrl takes it out. The rest keeps the order of
    // marking, from the anchor upwards.
    EXPECT_EQ(marked(), l({"150199", "150102"}));
    k.f.aOznZobr->trigger();
    EXPECT_EQ(marked().size(), 6);
    k.f.aOznNic->trigger();
    EXPECT_TRUE(marked().isEmpty());
}

// --- Handling codes -------------------------------------------------------------------

namespace {

struct Nakl {
    // Counterpart of Katalog for the handling codes: the inputs go in through a look-up request
    // and the form is not shown.
    explicit Nakl(cistest::Db& d, const QVariantMap& pInputs = {}) {
        TDALovRequest r{QStringLiteral("TfrmNakL"), QString(), d.db()};
        r.Inputs = pInputs;
        f.LovVstupy(r);
    }
    QStringList codes() { return kody(*f.setNakL(), QStringLiteral("KOD_NAKL")); }
    TfrmNakL f;
};

}  // namespace

TEST(Nakladani, AllBoxesAndAllCodesListEverythingWithoutWhere) {
    cistest::Db d;
    Nakl n(d);
    // When nothing is restricted, the condition is left out of the statement altogether.
    EXPECT_FALSE(n.f.SelectSql().contains(QStringLiteral("WHERE")));
    EXPECT_EQ(n.codes().size(), 10);
}

TEST(Nakladani, InternationalCodesAlone) {
    cistest::Db d;
    struct Case {
        bool partAno, partNe, mezi;
        QStringList codes;
    };
    // The international box matters on its own: alone it lists the five codes such as AN17. Beside
    // the box for codes without a partner it adds nothing, so the last case gives A00, B00 and
    // C00.
    const Case cases[] = {
        {false, false, true, l({"AN17", "AN7", "BN16", "BN6", "CN7"})},
        {true, true, false, l({"A00", "AN1", "B00", "BN1", "C00"})},
        {true, false, false, l({"AN1", "BN1"})},
        {false, true, true, l({"A00", "B00", "C00"})},
    };
    for (const Case& c : cases) {
        Nakl n(d, {{QStringLiteral("fvPartAno"), c.partAno},
                   {QStringLiteral("fvPartNe"), c.partNe},
                   {QStringLiteral("fvMeziStat"), c.mezi}});
        EXPECT_EQ(n.codes(), c.codes) << c.partAno << c.partNe << c.mezi;
        // The box on the form must show the input, otherwise the user would see a filter other
        // than the one in force.
        EXPECT_EQ(n.f.boxMeziStat->isChecked(), c.mezi);
    }
}

TEST(Nakladani, TheLastKindOfHandlingCannotBeUnchecked) {
    cistest::Db d;
    TfrmNakL::OnExecModal = [](TfrmNakL& f) {
        // Without the plus kind the codes beginning with B remain, with the list read again at
        // once.
        f.boxPlusAno->setChecked(false);
        EXPECT_FALSE(f.fvPlusAno);
        EXPECT_EQ(kody(*f.setNakL(), QStringLiteral("KOD_NAKL")), l({"B00", "BN1", "BN16", "BN6"}));
        f.boxPlusNe->setChecked(false);
        // Unchecking the last one is undone: the box is checked again and the field behind it
        // stays true, so the list cannot end up without a kind.
        EXPECT_TRUE(f.boxPlusNe->isChecked());
        EXPECT_TRUE(f.fvPlusNe);
        f.Zrus();
        return 0;
    };
    QString kod, popis;
    bool partner, plus;
    DA_GetLovNakl(d.db(), kod, popis, true, true, true, true, true, partner, plus);
}

TEST(Nakladani, SwitchingTheGroupKeepsTheCorrespondingCode) {
    cistest::Db d;
    QString afterB, afterAll;
    TfrmNakL::OnExecModal = [&](TfrmNakL& f) {
        // The form opens on the code passed in, and the switch below starts from it.
        EXPECT_EQ(f.setNakL()->asString(QStringLiteral("KOD_NAKL")), QStringLiteral("AN1"));
        f.btnB->setChecked(true);
        // The letter changes and the rest stays: AN1 in group A becomes BN1 in group B.
        afterB = f.setNakL()->asString(QStringLiteral("KOD_NAKL"));
        f.btnVse->setChecked(true);
        // Going back to all groups does not look for a counterpart; the cursor is on the first
        // row.
        afterAll = QString::number(f.setNakL()->recNo());
        f.Zrus();
        return 0;
    };
    QString kod = QStringLiteral("AN1"), popis;
    bool partner, plus;
    DA_GetLovNakl(d.db(), kod, popis, true, true, true, true, true, partner, plus);
    EXPECT_EQ(afterB, QStringLiteral("BN1"));
    EXPECT_EQ(afterAll, QStringLiteral("1"));
}

TEST(Nakladani, ShiftClickNeedsAPlainClickFirst) {
    cistest::Db d;
    Nakl n(d, {{QStringLiteral("fvMulti"), true}});
    n.f.LovVicenasobny(true);
    db::DataSet& s = *n.f.setNakL();
    // No plain click has set an anchor yet, so the Shift-click has nothing to span and marks no
    // row.
    s.setRecNo(3);
    n.f.MysStisk(Qt::ShiftModifier);
    EXPECT_TRUE(n.f.Oznaceni().Radky().isEmpty());
    s.setRecNo(5);
    n.f.MysStisk(Qt::NoModifier);
    s.setRecNo(2);
    n.f.MysStisk(Qt::ShiftModifier);
    // From the anchor in row 5 up to row 2 makes four rows. Unlike in the catalogue, the clicked
    // row does not become a new anchor.
    EXPECT_EQ(n.f.Oznaceni().Radky().size(), 4);
    EXPECT_EQ(s.recNo(), 2);
    // The block is done: a further Shift-click marks nothing new.
    s.setRecNo(8);
    n.f.MysStisk(Qt::ShiftModifier);
    EXPECT_EQ(n.f.Oznaceni().Radky().size(), 4);
    // Ctrl+A in the grid marks the whole list, whatever was marked before.
    QTest::keyClick(n.f.grdNakL, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(n.f.Oznaceni().Radky().size(), 10);
}

TEST(Nakladani, EnterOnACheckBoxChoosesAndTheLookUpReturnsTheRow) {
    cistest::Db d;
    TfrmNakL::OnExecModal = [](TfrmNakL& f) {
        f.setNakL()->locate(QStringLiteral("KOD_NAKL"), QStringLiteral("BN6"));
        // The key goes to a check box and not to the grid, so Enter has to be handled for the form
        // as a whole and return the current row.
        QTest::keyClick(f.boxMeziStat, Qt::Key_Return);
        return 0;
    };
    QString kod, popis;
    // Opposite to what BN6 carries, partner yes and plus no, so both must be written by the
    // look-up.
    bool partner = false, plus = true;
    ASSERT_TRUE(DA_GetLovNakl(d.db(), kod, popis, true, true, true, true, true, partner, plus));
    EXPECT_EQ(kod, QStringLiteral("BN6"));
    EXPECT_EQ(popis, QStringLiteral("Vývoz do zahraničí"));
    EXPECT_TRUE(partner);
    EXPECT_FALSE(plus);
}

TEST(Nakladani, MultiLookUpReturnsTheMarkedCodes) {
    cistest::Db d;
    TfrmNakL::OnExecModal = [](TfrmNakL& f) {
        db::DataSet& s = *f.setNakL();
        // C00 is marked before A00; the result has to keep that order and not the order of the
        // list.
        s.locate(QStringLiteral("KOD_NAKL"), QStringLiteral("C00"));
        f.MysStisk(Qt::ControlModifier);
        s.locate(QStringLiteral("KOD_NAKL"), QStringLiteral("A00"));
        f.MysStisk(Qt::ControlModifier);
        f.btnOk->click();
        return 0;
    };
    QString kod, popis;
    bool partner, plus;
    // Inside this test the name hides the helper kody used elsewhere for reading codes.
    TNakladani kody;
    ASSERT_TRUE(DA_GetLovNaklMulti(d.db(), kod, popis, false, true, false, true, true, true, kody, partner, plus));
    ASSERT_EQ(kody.size(), 2);
    EXPECT_EQ(kody[0].uKod, QStringLiteral("C00"));
    EXPECT_EQ(kody[1].uKod, QStringLiteral("A00"));
}
