/*
 * Checks the business rules on company numbers, facility identifiers, plates, waste codes, public
 * holidays and the start of the new waste records by calling free functions with fixed inputs.
 * Rules that need no stored data are plain calls. The catalogue rules read a database built for
 * their test from the product script and three extra rows. The last test swaps process-wide state,
 * the program code and the message box hook, and clears both at its end, or later tests would
 * inherit them.
 */
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fixtures/ProductDb.h"
#include "uGlobalEventHandler.h"

using namespace RIdiro;

TEST(DomainRules, IcoCheckDigit) {
    // The last digit checks the first seven, weighted 8 down to 2: 8+14+18+20+20+18+14 = 112, 112
    // mod 11 is 2, and 11 - 2 gives the final 9.
    EXPECT_TRUE(DA_IcoIsValid(QStringLiteral("12345679")));
    EXPECT_FALSE(DA_IcoIsValid(QStringLiteral("12345678")));
    EXPECT_TRUE(DA_IcoIsValid(QStringLiteral("1")));  // 00000001
    // Here the weighted sum is 176, a multiple of 11, so 11 - 0 = 11 and its last digit 1 is the
    // check digit.
    EXPECT_TRUE(DA_IcoIsValid(QStringLiteral("25596641")));
    EXPECT_FALSE(DA_IcoIsValid(QStringLiteral("1234567A")));
    EXPECT_FALSE(DA_IcoIsValid(QStringLiteral("1234 679")));
    // Blanks around and zeros in front do not count, but a zero at the end does: 123 and 1230
    // differ.
    EXPECT_TRUE(DA_SameIco(QStringLiteral("123"), QStringLiteral(" 00000123 ")));
    EXPECT_TRUE(DA_SameIco(QString(), QStringLiteral("  ")));
    EXPECT_FALSE(DA_SameIco(QStringLiteral("123"), QStringLiteral("1230")));
}

TEST(DomainRules, FacilityIdentifierFormats) {
    struct Case {
        const char* text;
        bool icz, ics, icob, icp;
    } cases[] = {
        {"CZA12345", true, false, false, false}, {"cza12345", true, false, false, false},
        {"CZQ12345", false, false, false, false}, {"CZA1234", false, false, false, false},
        {"CSZ00001", false, true, false, false}, {"cot99999", false, false, true, false},
        {"CZA1234X", false, false, false, false}, {"1234567890", false, false, false, true},
        {"2234567890", false, false, false, false}, {"123456789", false, false, false, false},
        {"12345678901", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(DA_IsIczFormat(t), c.icz);
        EXPECT_EQ(DA_IsIcsFormat(t), c.ics);
        EXPECT_EQ(DA_IsIcobFormat(t), c.icob);
        EXPECT_EQ(DA_IsIcpFormat(t), c.icp);
    }
}

TEST(DomainRules, OtherDesignation) {
    EXPECT_TRUE(DA_IsJineOznaceniValid(QString()));
    EXPECT_TRUE(DA_IsJineOznaceniValid(QStringLiteral("PROV-7")));
    for (const char* bad : {"BEZ IČP", "bez icp", " PROV", "CZ123", "co1", "Cs9", "000", "0", "A B"})
        EXPECT_FALSE(DA_IsJineOznaceniValid(QString::fromUtf8(bad))) << bad;
    EXPECT_EQ(DA_JineOznaceniRule(),
              QStringLiteral("Nesmí obsahovat mezeru, nesmí se podobat \"BEZ IČP\", nesmí začínat písmeny CZ "
                             "nebo CS nebo CO a nesmí být rovno 0 nebo sérii nul."));
}

TEST(DomainRules, PlatesAndKeys) {
    // Only the part before the separator is upper-cased; the x behind the slash stays as typed.
    EXPECT_EQ(DA_FormatSpz(QStringLiteral("1a2 3456/x"), QLatin1Char('/')), QStringLiteral("1A2 3456/x"));
    EXPECT_EQ(DA_FormatSpz(QStringLiteral("ab1234"), QLatin1Char('/')), QStringLiteral("AB 12-34"));
    EXPECT_EQ(DA_FormatSpz(QStringLiteral("abc1234"), QLatin1Char('/')), QStringLiteral("ABC 12-34"));
    EXPECT_EQ(DA_FormatSpz(QStringLiteral(" 12345 "), QLatin1Char('/')), QStringLiteral("12345"));
    EXPECT_EQ(DA_FormatSpz(QStringLiteral("1a2345b"), QLatin1Char('/')), QStringLiteral("1A2345B"));
    // The key filter edits the character in place: a letter turns upper case, a rejected key
    // becomes 0, and code 8, the backspace, passes so that typing can be corrected.
    QChar k = QLatin1Char('q');
    DA_KeyUpperAlnum(k);
    EXPECT_EQ(k, QLatin1Char('Q'));
    k = QLatin1Char('.');
    DA_KeyUpperAlnum(k);
    EXPECT_EQ(k, QChar(0));
    k = QChar(8);
    DA_KeyUpperAlnum(k);
    EXPECT_EQ(k, QChar(8));
}

TEST(DomainRules, WasteCodes) {
    EXPECT_TRUE(DA_OdpadJeVrak(QStringLiteral(" 160104 ")));
    EXPECT_FALSE(DA_OdpadZVraku(QStringLiteral("160104")));
    EXPECT_TRUE(DA_OdpadZVraku(QStringLiteral("160107")));
    EXPECT_TRUE(DA_OdpadZVraku(QStringLiteral("130205")));
    EXPECT_TRUE(DA_OdpadZVraku(QStringLiteral("191212")));
    EXPECT_FALSE(DA_OdpadZVraku(QStringLiteral("200301")));
    EXPECT_TRUE(DA_IsKodOdpLength(QStringLiteral("20 03 01")));
    EXPECT_FALSE(DA_IsKodOdpLength(QStringLiteral("20030")));
    // The starting x shows that a date before 2025 leaves the argument untouched instead of
    // emptying it.
    QString suffix = QStringLiteral("x");
    DA_KatalogVerze(suffix, QDate(2024, 12, 31));
    EXPECT_EQ(suffix, QStringLiteral("x"));
    DA_KatalogVerze(suffix, QDate(2025, 1, 1));
    EXPECT_EQ(suffix, QStringLiteral("2025"));
}

TEST(DomainRules, Catalogue2025Queries) {
    // One row keeps its name, one has only the 2025 name and one changes it, so the queries can
    // tell a new code from a renamed one.
    db::testing::TestDatabase t(fixtures::productDbScript() +
                                QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('200301', 'Směsný', 'Směsný', 'O');"
                                               "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('20030101', NULL, 'Nový', 'O');"
                                               "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150101', 'Papír', 'Obaly z papíru', 'O');"));
    db::Database* d = &t.db();
    EXPECT_TRUE(DA_KodOdpNovy2025(QStringLiteral("20030101"), d));
    EXPECT_FALSE(DA_KodOdpNovy2025(QStringLiteral("200301"), d));
    EXPECT_FALSE(DA_KodOdpNovy2025(QString(), d));
    // One new code is enough for the whole list: 150101 is old, 20030101 is new.
    const QStringList codes = {QStringLiteral("150101"), QStringLiteral("20030101")};
    EXPECT_TRUE(DA_KodyOdpNove2025(&codes, d));
    const QStringList old = {QStringLiteral("150101")};
    EXPECT_FALSE(DA_KodyOdpNove2025(&old, d));
    EXPECT_FALSE(DA_KodyOdpNove2025(nullptr, d));
    EXPECT_TRUE(DA_KodOdpZmenaNazvu2025(QStringLiteral("150101"), d));
    EXPECT_FALSE(DA_KodOdpZmenaNazvu2025(QStringLiteral("200301"), d));
}

TEST(DomainRules, EasterAndWorkingDays) {
    // Gauss's formula gives Sunday 25 April for 2049, an exception that moves a week back to the
    // 18th.
    EXPECT_EQ(DA_EasterMonday(2049), QDate(2049, 4, 19));
    EXPECT_EQ(DA_EasterMonday(2025), QDate(2025, 4, 21));
    EXPECT_EQ(DA_EasterMonday(2024), QDate(2024, 4, 1));
    EXPECT_EQ(DA_EasterMonday(1981), QDate(1981, 4, 20));  // the April 26 rule
    EXPECT_EQ(DA_GoodFriday(2025), QDate(2025, 4, 18));
    EXPECT_FALSE(DA_IsWorkDay(QDate(2025, 4, 18)));
    EXPECT_FALSE(DA_IsWorkDay(QDate(2025, 4, 21)));
    EXPECT_TRUE(DA_IsWorkDay(QDate(2025, 4, 22)));
    EXPECT_FALSE(DA_IsWorkDay(QDate(2025, 10, 28)));
    EXPECT_FALSE(DA_IsWorkDay(QDate(2025, 12, 20)));  // Saturday
    const QTime at(14, 30);
    EXPECT_EQ(DA_AddWorkDays(1, QDateTime(QDate(2025, 12, 19), at)), QDateTime(QDate(2025, 12, 22), at));
    // 24 to 26 December are holidays and the 27th and 28th a weekend, so the next working day is
    // the 29th.
    EXPECT_EQ(DA_AddWorkDays(1, QDateTime(QDate(2025, 12, 23), at)), QDateTime(QDate(2025, 12, 29), at));
    EXPECT_EQ(DA_AddWorkDays(0, QDateTime(QDate(2025, 12, 25), at)), QDateTime(QDate(2025, 12, 25), at));
    // Counted are 31 December, 2 January and 5 January; New Year's Day and the weekend of the 3rd
    // are skipped.
    EXPECT_EQ(DA_AddWorkDays(3, QDateTime(QDate(2025, 12, 30), at)), QDateTime(QDate(2026, 1, 5), at));
}

TEST(DomainRules, NewLawOnlyForOlm8) {
    int boxes = 0;
    QString text;
    DA_LinkBoxHandler = nullptr;
    DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
        ++boxes;
        text = t;
        return IDOK;
    };
    TGeh::p_Clear();
    TGeh::SetKodProg(QStringLiteral("VARG"));
    // The date lies after the change, so only the program code keeps the box away.
    EXPECT_FALSE(DA_CheckNovyZakon(QDate(2024, 1, 1)));
    EXPECT_EQ(boxes, 0);
    TGeh::SetKodProg(QStringLiteral("OLM"));
    EXPECT_FALSE(DA_CheckNovyZakon(QDate(2022, 12, 31)));
    EXPECT_FALSE(DA_CheckNovyZakon(QDate()));
    EXPECT_TRUE(DA_CheckNovyZakon(QDate(2023, 1, 1)));
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Evidence odpadů od 1.1.2023 musí být vedena dle nového\r\n")));
    DA_MessageBoxHook = nullptr;
    TGeh::p_Clear();
}
