/*
 * Checks the built-in lists of offices, the static look-ups over them and the dialog in which
 * offices are picked. The lists and look-ups are tested directly, without a window. The dialog
 * tests find a row in its data set by the office's name, click the matching grid cell, confirm,
 * and then read the joined results. Several expectations rest on fixed positions in the lists, so
 * adding, removing or moving an office means updating the numbers here.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <utility>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "Db.h"
#include "fIspopImportFUrad.h"
#include "uIspopSeznamOverovatelu.h"

using namespace uIspopSeznamOverovatelu;
using F = TfrmIspopImportFUrad;

TEST(IspopUrady, TablesKeepTheirOrderAndCounts) {
    const auto& o = SeznamOverovatelu();
    // 266 is the sum of the group sizes below (11+14+228+3+5+5). The assertion also guards the
    // indexing up to o[265].
    ASSERT_EQ(o.size(), 266u);
    const std::pair<int, TIspopOverovatelRole> skupiny[] = {
        {11, TIspopOverovatelRole::ioCizp},     {14, TIspopOverovatelRole::ioKraj},
        {228, TIspopOverovatelRole::ioOrp},     {3, TIspopOverovatelRole::ioOverovatel},
        {5, TIspopOverovatelRole::ioPovodi},    {5, TIspopOverovatelRole::ioVojenskyUjezd}};
    // i runs on across the groups while k counts within one: 0-10 are ioCizp, 11-24 ioKraj, 25-252
    // ioOrp, and so on to 265. A failure prints the position counted from 1.
    size_t i = 0;
    for (const auto& [pocet, role] : skupiny)
        for (int k = 0; k < pocet; ++k, ++i) EXPECT_EQ(o[i].RoleTyp, role) << i + 1;
    // The value is above 2147483647, so a signed 32-bit field could not hold it.
    EXPECT_EQ(o[8].Ico, 4169320511);  // ten digits: the inspectorates' branches
    EXPECT_EQ(o[265].Nazev, QStringLiteral("Újezdní úřad vojenského újezdu Libavá"));
    // Zero stands for an office without an IČO; the grid must show it as empty text, not as a
    // zero.
    EXPECT_EQ(o[265].Ico, 0);

    const auto& k = SeznamKrajuAOrp();
    ASSERT_EQ(k.size(), 241u);
    EXPECT_EQ(k[0].Kod, "CZ010");
    // A region has no region above it, so its KodKraje is empty; a row below a region names that
    // region's code, as CZ010 does for Praha 1.
    EXPECT_EQ(k[0].KodKraje, "");
    EXPECT_EQ(k[14].Nazev, QStringLiteral("Městská část Praha 1"));
    EXPECT_EQ(k[14].KodKraje, "CZ010");
    EXPECT_EQ(k[84].Kod, "3206");
    EXPECT_EQ(k[84].KodKraje, "CZ032");
    EXPECT_EQ(k[240].Ico, 300870);
    EXPECT_EQ(k[240].IspopId, "ID_0100565");
    EXPECT_EQ(k[240].KodKraje, "CZ080");
}

TEST(IspopUrady, LookUps) {
    EXPECT_EQ(F::VratIspopRoleId("CZ010"), "1241");
    EXPECT_EQ(F::VratIspopRoleId("1101"), "171");
    EXPECT_EQ(F::VratIspopRoleId("3206"), "546");
    EXPECT_EQ(F::VratIspopRoleId("9999"), "");
    EXPECT_EQ(F::VratIspopRoleId("3207"), "");  // an ORP whose role the portal's list does not give
    EXPECT_EQ(F::GetIspopNameFromRoleId(281), QStringLiteral("Město Benešov"));
    EXPECT_EQ(F::GetIspopNameFromRoleId(1297), "");
    EXPECT_EQ(F::GetIspopNameFromRoleId(TIspopOverovatel::kNeznamy), "");
    // Not every role has an ID: 546 is a known role, returned above for code 3206, yet it gives
    // empty text, just like the impossible -1.
    EXPECT_EQ(F::VratIspopIdFromRoleId("46"), "ID_0104077");
    EXPECT_EQ(F::VratIspopIdFromRoleId("546"), "");
    EXPECT_EQ(F::VratIspopIdFromRoleId("-1"), "");
    // The index look-ups count from 1 in SeznamKrajuAOrp: Praha, its element 0, gives 1, and the
    // last of its 241 rows gives 241. Not found is -1, so a caller must subtract one before
    // indexing, and only after checking for -1.
    EXPECT_EQ(F::GetIndexFromIco(64581), 1);
    EXPECT_EQ(F::GetIndexFromIco(0), -1);
    EXPECT_EQ(F::GetIndexFromIco(-1), -1);
    EXPECT_EQ(F::GetIndexFromId("ID_0100817"), 37);
    EXPECT_EQ(F::GetIndexFromId(""), -1);
    EXPECT_EQ(F::GetIndexFromName(QStringLiteral("Město Vítkov")), 241);
    // Names are compared exactly, including the case of letters.
    EXPECT_EQ(F::GetIndexFromName(QStringLiteral("město vítkov")), -1);
}

namespace {

// Returns the first row whose name matches exactly, or -1. The number is used both for the data
// set and, in klik, as the row of the grid's model, so the two must keep the same order.
int radek(const F& f, const QString& pNazev) {
    db::DataSet* ds = f.DataSet();
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->valueAt(r, ds->fieldIndex("NAZEV")).toString() == pNazev) return r;
    return -1;
}

// A click into the grid's cell, with the modifiers held.
void klik(F& f, int pRow, const QString& pField, Qt::KeyboardModifiers pMods = Qt::NoModifier) {
    int col = -1;
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on without the
    // click.
    ASSERT_TRUE(f.grdUrady->p_GetColumn(pField, col));
    const QModelIndex i = f.grdUrady->model()->index(pRow, col);
    // Scrolling comes before visualRect, since a row far down the list has no place in the
    // viewport until then and the click would miss it.
    f.grdUrady->scrollTo(i);
    QTest::mouseClick(f.grdUrady->viewport(), Qt::LeftButton, pMods, f.grdUrady->visualRect(i).center());
}

}  // namespace

TEST(IspopUrady, DialogRowsAndChecking) {
    struct Pripad {
        const char* nazev;
        const char* druhySloupec;
        Qt::KeyboardModifiers mods;
        const char* roleId;
        const char* ico;
    } pripady[] = {
        {"with Ctrl both stay", "NAZEV", Qt::ControlModifier, "1245;281", "70891095;231401"},
        {"another column without Ctrl", "KOD", Qt::NoModifier, "281", "231401"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // A new dialog for each case, so no checked row carries over from the one before.
        F f;
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        db::DataSet* ds = f.DataSet();
        ASSERT_EQ(ds->recordCount(), 266);
        const int praha = radek(f, QStringLiteral("HLAVNÍ MĚSTO PRAHA (ORP)"));
        ASSERT_GE(praha, 0);
        EXPECT_EQ(ds->valueAt(praha, ds->fieldIndex("KOD")).toString(), "CZ010");
        EXPECT_EQ(ds->valueAt(praha, ds->fieldIndex("KRAJ")).toString(), "");
        const int benesov = radek(f, QStringLiteral("Městský úřad Benešov"));
        EXPECT_EQ(ds->valueAt(benesov, ds->fieldIndex("KOD")).toString(), "2101");
        EXPECT_EQ(ds->valueAt(benesov, ds->fieldIndex("KRAJ")).toString(), "CZ020");

        // Both cases check the region first and Benešov second. With Ctrl the results are joined
        // by semicolons in that order, 1245;281; without it the second click replaces the first
        // and only 281 remains.
        klik(f, radek(f, QStringLiteral("Středočeský kraj")), "NAZEV");
        klik(f, benesov, p.druhySloupec, p.mods);
        QTest::keyClick(&f, Qt::Key_F12);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.RoleId(), p.roleId);
        // Ico() gives plain numbers: Benešov is 231401 here, though the grid shows 00231401.
        EXPECT_EQ(f.Ico(), p.ico);
    }
}

// The IČO shows as it is written, with its leading zeros, under its own title; an office
// without one shows none.
TEST(IspopUrady, IcoShownWithItsLeadingZeros) {
    // The dialog is never shown here: its data set is already filled once it is constructed.
    F f;
    db::DataSet* ds = f.DataSet();
    EXPECT_EQ(ds->findField(QStringLiteral("ICO"))->displayName, QStringLiteral("IČO"));
    const struct {
        const char* nazev;
        const char* ico;
    } radky[] = {
        {"HLAVNÍ MĚSTO PRAHA (ORP)", "00064581"},
        {"Městský úřad Benešov", "00231401"},
        {"Středočeský kraj", "70891095"},
    };
    for (const auto& r : radky) {
        SCOPED_TRACE(r.nazev);
        const int i = radek(f, QString::fromUtf8(r.nazev));
        ASSERT_GE(i, 0);
        // Shorter numbers are padded to eight digits, so 64581 becomes 00064581; the ten-digit one
        // in row 8 stays as it is.
        EXPECT_EQ(ds->valueAt(i, ds->fieldIndex("ICO")).toString(), QString::fromLatin1(r.ico));
    }
    EXPECT_EQ(ds->valueAt(265, ds->fieldIndex("ICO")).toString(), QString()) << "no IČO";
    EXPECT_EQ(ds->valueAt(8, ds->fieldIndex("ICO")).toString(), QStringLiteral("4169320511"));
}

TEST(IspopUrady, NothingCheckedGivesEmptyResults) {
    F f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    klik(f, 3, "NAZEV");
    klik(f, 3, "NAZEV");  // checked and unchecked again
    f.btnOk->click();
    // OK accepts the dialog even with nothing checked, so callers must expect empty results after
    // Accepted.
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.RoleId(), "");
    EXPECT_EQ(f.Ico(), "");
    EXPECT_EQ(f.Nazev(), "");
}

// The office is picked by its name: every name of the list is whole in its column (the
// other columns keep their widths, the window is wider by as much), and the dialog opens
// within the smallest screen.
TEST(IspopUrady, EveryNameWholeInItsColumn) {
    F f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::processEvents();
    const QFontMetrics fm(f.grdUrady->font());
    int nazev = -1;
    for (int i = 0; i < f.grdUrady->ColumnCount(); ++i)
        if (f.grdUrady->AColumn(i)->FieldName() == QLatin1String("NAZEV")) nazev = i;
    ASSERT_GE(nazev, 0);
    const int sirka = f.grdUrady->AColumn(nazev)->Width();
    QString nejdelsi;
    // The longest name is found by its width in pixels in the grid's font, as the number of
    // characters would not tell which is widest.
    for (const auto& o : SeznamOverovatelu())
        if (fm.horizontalAdvance(o.Nazev) > fm.horizontalAdvance(nejdelsi)) nejdelsi = o.Nazev;
    EXPECT_LE(fm.horizontalAdvance(nejdelsi) + 4, sirka) << nejdelsi.toStdString();
    for (const auto& [pole, ma] : {std::pair{"ICO", 169}, {"ISPOP_ID", 106}, {"KOD", 107}, {"KRAJ", 97}})
        for (int i = 0; i < f.grdUrady->ColumnCount(); ++i)
            if (f.grdUrady->AColumn(i)->FieldName() == QLatin1String(pole)) {
                // A width may differ by up to 3 pixels either way, so ICO passes from 166 to 172.
                EXPECT_NEAR(f.grdUrady->AColumn(i)->Width(), ma, 3) << pole << ": the few pixels left are shared";
            }
    EXPECT_LE(f.width(), 1366);
}
