/*
 * Checks how TVudadStav translates between the stored state number, the state type, the state
 * codes and names of SEPNO, and what a grid cell shows. The functions work on plain values or on
 * pointers to field values, so no database is needed. The conversions are tested first; the
 * display text, icon and letter build on the same states, and the cell layout builds on that
 * display.
 */
#include <gtest/gtest.h>

#include "uDAVudadStav.h"

using enum TStavVUREVTyp;

TEST(VudadStav, StoredValueAndStateDiffer) {
    struct Case {
        int stored;
        TStavVUREVTyp typ;
    };
    // Numbers outside 1 to 5 fall back to szNil, the same as a stored 0, so an unknown value
    // raises no error.
    const Case cases[] = {{0, szNil},        {1, szNeohlaseno}, {2, szOhlaseno}, {3, szPotvrzeno},
                          {4, szZruseno},    {5, szStornovano}, {6, szNil},      {-1, szNil}};
    for (const auto& c : cases) EXPECT_EQ(TVudadStav::VurevStav(c.stored), c.typ) << c.stored;
    // The way back from state to stored number; szNil gives 0.
    EXPECT_EQ(TVudadStav::VurevIndex(szZruseno), 4);
    EXPECT_EQ(TVudadStav::VurevIndex(szOhlaseno), 2);
    EXPECT_EQ(TVudadStav::VurevIndex(szNeohlaseno), 1);
    EXPECT_EQ(TVudadStav::VurevIndex(szNil), 0);
    EXPECT_EQ(TVudadStav::VurevText(3), QStringLiteral("Potvrzeno"));
    EXPECT_EQ(TVudadStav::VurevText(szStornovano), QStringLiteral("Stornováno"));
    EXPECT_TRUE(TVudadStav::VurevText(9).isEmpty());
}

// A pointer that is null and a field that holds null both mean no state, so callers need not tell
// them apart.
TEST(VudadStav, FieldOverloadTreatsMissingAndNullAsNoState) {
    EXPECT_EQ(TVudadStav::VurevStav(static_cast<const QVariant*>(nullptr)), szNil);
    const QVariant nul;
    EXPECT_EQ(TVudadStav::VurevStav(&nul), szNil);
    const QVariant dva(2);
    EXPECT_EQ(TVudadStav::VurevStav(&dva), szOhlaseno);
}

TEST(VudadStav, StateListForFilters) {
    const auto l = TVudadStav::VurevStavy();
    // Asserted, because first() and last() need a list that is not empty. Five entries are the
    // stored states 1 to 5; szNil is not offered.
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l.first().StavVUREV, 1);
    EXPECT_EQ(l.first().StavVurevIkona, 314);
    EXPECT_EQ(l.last().StavVUREVText, QStringLiteral("Stornováno"));
    for (const auto& r : l) EXPECT_NE(r.StavVUREVTyp, szNil);
}

TEST(VudadStav, SepnoStates) {
    // Several codes share one state, so this conversion loses detail: 7 gives 2, as the codes 3 to
    // 9 do in the reverse list below.
    EXPECT_EQ(TVudadStav::SepnoToVurev(12), 3);
    EXPECT_EQ(TVudadStav::SepnoToVurev(2), 5);
    EXPECT_EQ(TVudadStav::SepnoToVurev(7), 2);
    // Codes without a matching state give 0, the stored value of szNil.
    for (int k : {0, 1, 13}) EXPECT_EQ(TVudadStav::SepnoToVurev(k), 0) << k;
    // Names are recognised in capitals as well as in small letters.
    EXPECT_EQ(TVudadStav::SepnoToVurev(QStringLiteral("ZRUŠENÁ")), 4);
    EXPECT_EQ(TVudadStav::SepnoToVurev(QStringLiteral("ukončená - překročena lhůta")), 2);
    EXPECT_EQ(TVudadStav::SepnoToVurev(QStringLiteral("Koncept")), 0);
    EXPECT_EQ(TVudadStav::SepnoToVurev(QStringLiteral("neznámý")), 0);

    EXPECT_EQ(TVudadStav::VurevToSepnoStavy(szZruseno), (QVector<int>{10, 11}));
    EXPECT_EQ(TVudadStav::VurevToSepnoStavy(szOhlaseno), (QVector<int>{3, 4, 5, 6, 7, 8, 9}));
    // A state that was not announced has no counterpart in SEPNO, so the list is empty.
    EXPECT_TRUE(TVudadStav::VurevToSepnoStavy(szNeohlaseno).isEmpty());
    EXPECT_TRUE(TVudadStav::VurevToSepnoStavy(szNil).isEmpty());
    EXPECT_EQ(TVudadStav::VurevStavyToSepnoStavy({2, 3}), (QVector<int>{3, 4, 5, 6, 7, 8, 9, 12}));
    // The lists are simply joined: a repeated state repeats its codes, and 0 adds none.
    EXPECT_EQ(TVudadStav::VurevStavyToSepnoStavy({4, 4, 0}), (QVector<int>{10, 11, 10, 11}));
}

TEST(VudadStav, Display) {
    struct Case {
        int stav;
        bool sablona, sepnoNe, kSync, specialni;
        const char* text;
        const char* kratky;
        int ikona;
        const char* pismeno;
    };
    // The rows fix which rule wins. A template overrides both the stored state and the special
    // flag. The special flag overrides states 2 and 4, but not a number outside the table, which
    // stays blank. The synchronisation remark appears for state 2 and is left out for state 3.
    const Case cases[] = {
        {1, false, false, false, false, "Neohlášeno (je určeno pro SEPNO)", "Neohlášeno", 314, "N"},
        {1, false, true, false, false, "Neohlášeno (není určeno pro SEPNO)", "Neohlášeno", 258, "-"},
        {2, false, false, true, false, "Ohlášeno, změny nejsou synchronizovány v SEPNO!", "Ohlášeno", 252, "O"},
        {2, false, false, false, false, "Ohlášeno", "Ohlášeno", 252, "O"},
        {3, false, false, true, false, "Potvrzeno", "Potvrzeno", 272, "P"},
        {4, false, false, false, false, "Zrušeno", "Zrušeno", 274, "Z"},
        {5, false, false, false, false, "Stornováno", "Stornováno", 344, "S"},
        // a template is not announced whatever its stored state
        {3, true, false, true, true, "Neohlášeno (je určeno pro SEPNO)", "Neohlášeno", 314, "N"},
        {5, true, true, false, false, "Neohlášeno (není určeno pro SEPNO)", "Neohlášeno", 258, "-"},
        // a special sheet
        {4, false, false, false, true, "Speciální VUREV", "Speciální VUREV", 349, "-"},
        {2, false, false, true, true, "Speciální VUREV, změny nejsou synchronizovány v SEPNO!", "Speciální VUREV", 349,
         "-"},
        // outside the table
        {9, false, false, true, true, "", "", -1, ""},
        {0, false, false, false, false, "", "", -1, ""},
    };
    for (const auto& c : cases) {
        const auto z = TVudadStav::StavVurevZobrazeni(c.stav, c.sablona, c.sepnoNe, c.kSync, c.specialni);
        // Names the failing row by its expected text.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(z.Text, QString::fromUtf8(c.text));
        EXPECT_EQ(z.TextShort, QString::fromUtf8(c.kratky));
        EXPECT_EQ(z.Ikona, c.ikona);
        EXPECT_EQ(z.Pismeno, QString::fromUtf8(c.pismeno));
    }
}

TEST(VudadStav, DisplayFromFields) {
    // The special flag is a text: "1" means a special sheet, while "2" leaves the normal display.
    const QVariant stav(2), ne(0), ano(1), specJedna(QStringLiteral("1")), specDva(QStringLiteral("2"));
    auto z = TVudadStav::StavVurevZobrazeni(&stav, &ne, &ne, &ano, nullptr);
    EXPECT_EQ(z.Text, QStringLiteral("Ohlášeno, změny nejsou synchronizovány v SEPNO!"));
    // The last two fields may be missing; a missing synchronisation field counts as no pending
    // change.
    z = TVudadStav::StavVurevZobrazeni(&stav, &ne, &ne, nullptr, &specJedna);
    EXPECT_EQ(z.Text, QStringLiteral("Speciální VUREV"));
    z = TVudadStav::StavVurevZobrazeni(&stav, &ne, &ne, nullptr, &specDva);
    EXPECT_EQ(z.Text, QStringLiteral("Ohlášeno"));
    // a field that must be given is missing: nothing computed
    z = TVudadStav::StavVurevZobrazeni(&stav, nullptr, &ne, &ano, nullptr);
    EXPECT_TRUE(z.Text.isEmpty());
    // The result is reset to an empty display, not left over from the call before.
    EXPECT_EQ(z.Ikona, -1);
    const QVariant nul;
    // The state field is present but null. The template flag decides alone, so there is still an
    // icon.
    z = TVudadStav::StavVurevZobrazeni(&nul, &ano, &ano, nullptr, nullptr);
    EXPECT_EQ(z.Ikona, 258);
}

TEST(VudadStav, CellLayout) {
    const QVariant stav(2), ne(0), ano(1);
    // Left 100 and top 40 make the offsets below easy to read.
    const QRect r(100, 40, 60, 18);
    // text mode with the mark of unsynchronised changes
    auto k = TVudadStav::KresleniStavu(&stav, &ne, &ne, &ano, nullptr, 60, r, true, true, true);
    ASSERT_TRUE(k.Zobrazit);
    EXPECT_TRUE(k.Vykricnik);
    EXPECT_EQ(k.Text, QStringLiteral("Ohlášeno"));
    // The text starts at left + 10 and top + 2, leaving room for the mark, which begins at left -
    // 3, just outside the cell.
    EXPECT_EQ(k.TextPos, QPoint(110, 42));
    EXPECT_EQ(k.VykricnikPos, QPoint(97, 41));
    // text mode without the mark: the long text at left + 3
    k = TVudadStav::KresleniStavu(&stav, &ne, &ne, &ano, nullptr, 60, r, true, false, false);
    EXPECT_FALSE(k.Vykricnik);
    EXPECT_EQ(k.Text, QStringLiteral("Ohlášeno, změny nejsou synchronizovány v SEPNO!"));
    EXPECT_EQ(k.TextPos, QPoint(103, 42));
    // the mark needs the synchronisation field
    k = TVudadStav::KresleniStavu(&stav, &ne, &ne, nullptr, nullptr, 60, r, true, false, true);
    EXPECT_FALSE(k.Vykricnik);
    // icon mode: half the width, halves rounded to the even number
    struct W {
        int width, half;
    };
    // 61 / 2 = 30.5 goes down to 30, but 63 / 2 = 31.5 goes up to 32. Ordinary rounding would
    // shift the icon by one pixel in some widths.
    for (const W w : {W{60, 30}, W{61, 30}, W{63, 32}, W{5, 2}, W{7, 4}}) {
        k = TVudadStav::KresleniStavu(&stav, &ne, &ne, &ano, nullptr, w.width, r, false, false, true);
        // The centre comes from the width argument, not from the rectangle, which stays 60 wide.
        // For width 60 the icon is at 100 + 30 - 8 = 122 and the mark at 134.
        EXPECT_EQ(k.IkonaPos, QPoint(100 + w.half - 8, 40)) << w.width;
        EXPECT_EQ(k.VykricnikPos, QPoint(100 + w.half + 4, 41)) << w.width;
    }
    // the data set lacks a field the display needs: nothing is drawn
    k = TVudadStav::KresleniStavu(nullptr, &ne, &ne, &ano, nullptr, 60, r, false, false, true);
    EXPECT_FALSE(k.Zobrazit);
}
