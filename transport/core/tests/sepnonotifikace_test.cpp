/*
 * Compares the subject and body of the partner notification with fixed texts, byte for byte where
 * the layout matters. One sheet is rendered twice, first without and then with the table of
 * wrecks, and the second text is split at CRLF to look at its rows.
 */
#include <gtest/gtest.h>

#include "SepnoFixture.h"
#include "uNotifikacePartnerovi.h"

namespace {

TEST(SepnoNotifikace, SubjectAndWreckRowsOnlyFor160104) {
    sepnotest::Sheet s;
    TUcastnik vlastni = sepnotest::ucastnik(QStringLiteral("12345"), QStringLiteral("Evident"));
    vlastni.ICZ = QStringLiteral("CZA00123");
    // The IČO is padded to eight digits, so 12345 appears as 00012345.
    EXPECT_EQ(TNotifikacePartnerovi::Predmet(vlastni), "Notifikace modulu VUREV 00012345/CZA00123");

    s.p.ICOL = QStringLiteral("CZB00001");
    s.p.Update(s.d.db());
    s.d.commit();
    const QDateTime kdy(QDate(2025, 7, 15), QTime(10, 0));
    const QString bez = TNotifikacePartnerovi::Telo(s.d.db(), s.idPre, vlastni, "Ohlášení", kdy, false);
    EXPECT_TRUE(bez.startsWith("Automatická notifikace modulu VUREV: \r\nIČOL: CZB00001\r\nAkce: Ohlášení\r\n"));
    EXPECT_TRUE(bez.endsWith("Název evidenta: Evident\r\nIČO evidenta: 00012345\r\nIdentifikátor evidenta: CZA00123"));
    EXPECT_FALSE(bez.contains("autovraků"));

    // The fixture carries 150110 and 160104 (1.5 t, no pieces, no brand, no category).
    const QString s_vraky = TNotifikacePartnerovi::Telo(s.d.db(), s.idPre, vlastni, "Ohlášení", kdy, true);
    const QStringList radky = s_vraky.split("\r\n");
    const int hlavicka = radky.indexOf("katalog.č. | hmotnost (t) | počet kusů | tovární značka | kategorie vozidla (O/V)");
    ASSERT_GE(hlavicka, 0);
    // Heading, dashes and one row: 150110 is left out and no line break follows the last row.
    ASSERT_EQ(radky.size(), hlavicka + 3);
    EXPECT_EQ(radky[hlavicka + 1], QString(81, '-'));
    // Column widths 13 + 15 + 13 + 17 match the heading, whose full length of 81 gives the dashes.
    EXPECT_EQ(radky[hlavicka + 2], QString("160104").leftJustified(13) + QString("1,500000").leftJustified(15) +
                                       QString("0").leftJustified(13) + QString("<neuvedeno>").leftJustified(17) +
                                       "<neuvedeno>");
}

}  // namespace
