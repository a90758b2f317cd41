// Files attached to a report: decoded and written in pieces, the size limit, broken data
// and names with control characters refused with a message.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "ReaderTestUtil.h"
#include "uHlaseni.h"
#include "uPriloha.h"

using namespace readertest;

namespace {

// Sets the size limit for one scope and resets it to 0 at the end, also when a failed ASSERT
// returns early. With 0 the 300000 bytes of the first case are still accepted.
struct TLimit {
    explicit TLimit(qint64 pBajtu) { DSPriloha::NastavMaxVelikost(pBajtu); }
    ~TLimit() { DSPriloha::NastavMaxVelikost(0); }
};

TEST(Priloha, DecodedAndWrittenInPiecesWithItsLimit) {
    // Data of several pieces, with line breaks every 76 characters as mailers write them.
    QByteArray data;
    // The values repeat after 251 bytes, a length that does not divide evenly into usual buffer
    // sizes, so a lost or swapped piece would change the result.
    for (int i = 0; i < 300000; ++i) data.append(char(i * 7 % 251));
    QByteArray b64 = data.toBase64();
    // The step is 76 characters plus the two just inserted, so breaks land at 76, 154, 232 and so
    // on. The size is read again on each pass because the text grows.
    for (qsizetype i = 76; i < b64.size(); i += 78) b64.insert(i, "\r\n");
    const struct {
        const char* jmeno;
        QString text;
        qint64 limit;
        DSPriloha::TVysledek vysledek;
        QByteArray zapsano;
        // The message gives the limit, not the size of the file: 100000 bytes are 97.66 times 1024
        // and read as 98 kB, while a limit of 3 is written out in bytes.
        const char* chyba;
    } pripady[] = {
        {"dlouha", QString::fromLatin1(b64), 0, DSPriloha::TVysledek::Ulozena, data, ""},
        {"presne na limitu", QStringLiteral("YWJj"), 3, DSPriloha::TVysledek::Ulozena, "abc", ""},
        {"bez doplneni", QStringLiteral("YQ"), 0, DSPriloha::TVysledek::Ulozena, "a", ""},
        {"nad limitem", QString::fromLatin1(b64), 100000, DSPriloha::TVysledek::PrilisVelka, {},
         "Přiložený soubor a.pdf je větší než 98 kB, nelze ho uložit."},
        {"jeden bajt navic", QStringLiteral("YWJjZA=="), 3, DSPriloha::TVysledek::PrilisVelka, {},
         "Přiložený soubor a.pdf je větší než 3 bajty, nelze ho uložit."},
        {"neni base64", QStringLiteral("neni*base64!"), 0, DSPriloha::TVysledek::Poskozena, {},
         "Přiložený soubor a.pdf je poškozen, nelze ho uložit."},
        {"doplneni uprostred", QStringLiteral("YQ==YWJj"), 0, DSPriloha::TVysledek::Poskozena, {},
         "Přiložený soubor a.pdf je poškozen, nelze ho uložit."},
    };
    for (const auto& p : pripady) {
        // Declared inside the loop so that each case starts from its own limit.
        TLimit limit(p.limit);
        QBuffer cil;
        cil.open(QIODevice::WriteOnly);
        QString chyba;
        EXPECT_EQ(DSPriloha::Zapis(QStringLiteral("a.pdf"), p.text, cil, &chyba), p.vysledek) << p.jmeno;
        EXPECT_EQ(chyba.toStdString(), p.chyba) << p.jmeno;
        // The content is compared for saved files only; a refused one may leave its first pieces
        // in the target.
        if (p.vysledek == DSPriloha::TVysledek::Ulozena) {
            EXPECT_EQ(cil.data(), p.zapsano) << p.jmeno;
        }
        // Never more than the limit and a piece written.
        if (p.vysledek == DSPriloha::TVysledek::PrilisVelka) {
            EXPECT_LE(cil.data().size(), p.limit) << p.jmeno;
        }
    }
}

TEST(Priloha, ANameWithAControlCharacterIsRefused) {
    QBuffer cil;
    cil.open(QIODevice::WriteOnly);
    QString chyba;
    // The zero character is joined on as a QChar, so it sits in the middle of the name and a
    // reader stopping at zero would see just "vypis".
    const QString nul = QStringLiteral("vypis") + QChar(0) + QStringLiteral(".pdf");
    EXPECT_EQ(DSPriloha::Zapis(nul, QStringLiteral("YWJj"), cil, &chyba), DSPriloha::TVysledek::VadnyNazev);
    EXPECT_EQ(chyba, QStringLiteral("Název přiloženého souboru 'vypis?.pdf' obsahuje nepřípustný znak (kód 0), soubor "
                                    "nelze uložit."));
    // The name is judged before any data is written; the data itself is valid and would decode to
    // "abc".
    EXPECT_TRUE(cil.data().isEmpty());
    // The escape character is 0x1b, which the message gives as code 27. Only that character
    // becomes a question mark; the printable "[31m" after it stays.
    EXPECT_EQ(DSPriloha::VadaNazvu(QStringLiteral("a\x1b[31m.txt")),
              QStringLiteral("Název přiloženého souboru 'a?[31m.txt' obsahuje nepřípustný znak (kód 27), soubor nelze "
                             "uložit."));
    // Blanks and accented letters are allowed, and an empty result means that the name has no
    // defect.
    EXPECT_EQ(DSPriloha::VadaNazvu(QStringLiteral("Výpis z účtu.pdf")), QString());
}

TEST(Priloha, TheReportOffersNoFileOfABrokenNameAndSavesNothingOverTheLimit) {
    QTemporaryDir dir;
    int dotazy = 0;
    // Replaces the save dialog, counts the questions and answers with a path in the test's folder,
    // so that any file saved would be found there.
    THlaseni::UlozitSouborDialog = [&](const QString& n, const QString&, const QString&) {
        ++dotazy;
        return QDir(dir.path()).filePath(n);
    };
    {
        Boxes boxes;
        THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("a") + QChar(0) + QStringLiteral(".pdf"),
                                                   QStringLiteral("YWJj"));
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Název přiloženého souboru 'a?.pdf' obsahuje nepřípustný "
                                                            "znak (kód 0), soubor nelze uložit.")});
        // The refusal comes before the user is asked for a path.
        EXPECT_EQ(dotazy, 0);
    }
    {
        // The data "YWJj" decodes to three bytes, one more than this limit.
        TLimit limit(2);
        QStringList boxes;
        const auto saved = RIdiro::DA_MessageBoxHook;
        // The offer goes on to saving only after a yes to its first box, so this hook records the
        // texts and always answers yes. The refusal is then the second box.
        RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
            boxes << t;
            return RIdiro::IDYES;
        };
        THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("a.pdf"), QStringLiteral("YWJj"));
        // The hook refers to the local list, so it has to go before that list does.
        RIdiro::DA_MessageBoxHook = saved;
        ASSERT_EQ(boxes.size(), 2) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(boxes[1], QStringLiteral("Přiložený soubor a.pdf je větší než 2 bajty, nelze ho uložit."));
        EXPECT_EQ(dotazy, 1);
        // The path was asked for once, yet no partly written file remains at it.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
    }
    // The dialog refers to this test's local folder and counter and must not stay installed after
    // them.
    THlaseni::UlozitSouborDialog = nullptr;
}

}  // namespace
