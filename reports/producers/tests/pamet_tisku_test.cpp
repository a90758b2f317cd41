// The memory of the reader's print of a producers' report and the refusal of one of too
// many pages: the reader's print of a producers' report, as the programs print it (the
// reader of the edition chosen, the file copied into its work folder, recognised, its head
// bound, the balance table filled, the PDF written as its pages are prepared), each print in
// a forked child of its own. A small report's print gives what the print takes whatever the
// file (the report module, the template, the PDF writer, the loader's read-ahead); a report
// of some megabytes may grow the child at most four times its file more than that.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../../../cmake/testmain/ChildRun.h"
#include "../../datasets/tests/fixtures/VelkaZprava.h"
#include "../../reader/tests/PametTiskuTestUtil.h"
#include "DAXmlSoubor.h"
#include "ProdTestUtil.h"
#include "uCteckaHlaseni.h"

using namespace prodtest;

namespace {

using pamettisku::kSanitizer;
using pamettisku::PracovniSlozky;

// The generated report's head is the least a report may have: its section 1 is told
// incomplete in the one information box, and the lists print.
const QString kNeuplnaSekce1 = QStringLiteral(
    "Při zpracování dat ohlašovatele došlo k chybě. Doporučujeme data zkontrolovat např. otevřením souboru "
    "hlášení v aplikaci Internet Explorer");

// Between the parts of what a child says (a box's text holds line breaks).
const QChar kOddelovac(0x1e);

// The print of the file into pPdf in a child: 0 when it was written with no other box.
nerta::testing::ChildResult tiskVDitku(const QString& pSoubor, const QString& pPdf) {
    return pamettisku::tiskVDitku(pSoubor, pPdf, {kNeuplnaSekce1});
}

}  // namespace

TEST(PametTisku, AReportsPrintTakesAtMostFourTimesItsFileBeyondWhatASmallOnesTakes) {
    instaluj();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PracovniSlozky slozky(dir.path());
    // 2,400 lines (570 kB: 120 wastes, more than the loader reads ahead of the fill) and
    // 16,800 lines (about 4 MB: 840 wastes, 4,200 partners; some 900 pages).
    const int malo = 2400, hodne = 16800;
    const QString maly = dir.filePath(QStringLiteral("maly.xml")), velky = dir.filePath(QStringLiteral("velky.xml"));
    ASSERT_GT(fixtures::velkaZprava(maly, malo), 0);
    const qint64 bajtu = fixtures::velkaZprava(velky, hodne);
    ASSERT_GT(bajtu, 3 << 20);
    const QString malyPdf = dir.filePath(QStringLiteral("maly.pdf")), velkyPdf = dir.filePath(QStringLiteral("velky.pdf"));
    const nerta::testing::ChildResult zaklad = tiskVDitku(maly, malyPdf);
    ASSERT_TRUE(zaklad.exited && zaklad.code == 0) << zaklad.describe().toStdString();
    const nerta::testing::ChildResult r = tiskVDitku(velky, velkyPdf);
    ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    // Printed to its end: the last line names the last partner (the lines take the
    // partners in turn).
    const int stran = pdfPages(velkyPdf);
    ASSERT_GT(stran, pdfPages(malyPdf));
    EXPECT_TRUE(pdfText(velkyPdf, stran).contains(QStringLiteral("Partner %1,").arg(hodne / 4)));
    const long budgetKb = zaklad.grownKb + long(4 * kSanitizer * double(bajtu) / 1024);
    printf("print memory: small report %ld kB, %lld kB report %ld kB in %d pages (budget %ld kB; %.2fx the file "
           "beyond the small one), %lld ms of processor\n",
           zaklad.grownKb, qlonglong(bajtu / 1024), r.grownKb, stran, budgetKb,
           double(r.grownKb - zaklad.grownKb) * 1024 / double(bajtu), qlonglong(r.cpuMs));
    EXPECT_LE(r.grownKb, budgetKb) << r.describe().toStdString();
}

// A report whose lists alone need more pages than a report may have is refused in the box
// before anything of it is built: after the one pass over the file that recognises it
// (its copy in the work folder is not read again for that), writing no PDF, growing the
// child by less than half its file beyond what the refusal of a small report takes (the
// report module and its template; the peaks of two children differ by some 400 kB on a
// loaded machine, while a document of the file built would take ten times the file).
TEST(PametTisku, AReportOfTooManyPagesIsRefusedAfterOnePassOverItsFile) {
    instaluj();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PracovniSlozky slozky(dir.path());
    const QString maly = dir.filePath(QStringLiteral("maly.xml")), velky = dir.filePath(QStringLiteral("velky.xml"));
    ASSERT_GT(fixtures::velkaZprava(maly, 400), 0);  // some 20 pages
    const qint64 bajtu = fixtures::velkaZprava(velky, 16800);  // some 900 pages
    ASSERT_GT(bajtu, 3 << 20);
    const int maxStran = TCteckaHlaseni::MaxStran;
    TCteckaHlaseni::MaxStran = 10;
    const auto odmitni = [](const QString& pSoubor) {
        return nerta::testing::runInChild(
            [&](QString& said) {
                Boxes boxes;
                const qint64 pred = DAXmlSoubor::PocetPruchodu();
                TCteckaHlaseni::p_SaveToTempAndShowFile(pSoubor, TDSFormat::frmtPdf, false);
                said = QString::number(DAXmlSoubor::PocetPruchodu() - pred);
                for (const Box& b : boxes.shown) said += kOddelovac + b.text;
                return 0;
            },
            600000);
    };
    const nerta::testing::ChildResult zaklad = odmitni(maly);
    const nerta::testing::ChildResult r = odmitni(velky);
    TCteckaHlaseni::MaxStran = maxStran;
    const QRegularExpression box(QStringLiteral("^Sestava má příliš mnoho stran\\.\r\nData hlášení by zabrala nejméně "
                                                "([0-9 \u00a0]+) stran, zobrazit lze nejvýše 10\\.\r\n\r\nSoubor: (.*)$"));
    for (const auto& [vysledek, soubor] : {std::pair{zaklad, maly}, std::pair{r, velky}}) {
        SCOPED_TRACE(soubor.toStdString());
        ASSERT_TRUE(vysledek.exited && vysledek.code == 0) << vysledek.describe().toStdString();
        const QStringList said = vysledek.said.split(kOddelovac);
        EXPECT_EQ(said.value(0), QStringLiteral("1")) << "passes over the file";
        ASSERT_EQ(said.size(), 2) << vysledek.said.toStdString();
        const QRegularExpressionMatch m = box.match(said[1]);
        ASSERT_TRUE(m.hasMatch()) << said[1].toStdString();
        EXPECT_EQ(m.captured(2), soubor);
        EXPECT_GT(m.captured(1).remove(QRegularExpression(QStringLiteral("[ \u00a0]"))).toInt(), 10);
    }
    printf("refusal: small report %ld kB, %lld kB report %ld kB, %lld ms of processor\n", zaklad.grownKb,
           qlonglong(bajtu / 1024), r.grownKb, qlonglong(r.cpuMs));
    EXPECT_LT(r.grownKb, zaklad.grownKb + long(kSanitizer * double(bajtu) / 1024 / 2)) << r.describe().toStdString();
    QDirIterator pdf(dir.path(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
    EXPECT_FALSE(pdf.hasNext()) << pdf.next().toStdString();
}

// One value of the head longer than any field it is printed as or stored in (the
// reporter's name of 16 MB: the import keeps 100 characters of it, the form's memo a few
// lines) is refused in Czech, naming the element, by the recognition of the report's form
// and year before anything of the report is built: no PDF, the child growing by less than four times the file beyond what
// a small report's print takes. The longest value the print reads (4,000 characters)
// still prints.
TEST(PametTisku, AValueOfTheHeadLongerThanAnyFieldIsRefusedBeforeAnythingIsBuilt) {
    instaluj();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PracovniSlozky slozky(dir.path());
    const QString maly = dir.filePath(QStringLiteral("maly.xml"));
    ASSERT_GT(fixtures::velkaZprava(maly, 400), 0);
    QFile f(maly);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zprava = f.readAll();
    f.close();
    const QByteArray jmeno = "<nazev>Firma s.r.o.</nazev>";
    ASSERT_EQ(zprava.count(jmeno), 1);
    const auto sJmenem = [&](const QString& pSoubor, const QByteArray& pJmeno) {
        QByteArray z = zprava;
        z.replace(jmeno, "<nazev>" + pJmeno + "</nazev>");
        QFile o(pSoubor);
        if (!o.open(QIODevice::WriteOnly)) return qint64(-1);
        return o.write(z);
    };
    const QString dlouhy = dir.filePath(QStringLiteral("dlouhy.xml")), nejdelsi = dir.filePath(QStringLiteral("nejdelsi.xml"));
    const qint64 bajtu = sJmenem(dlouhy, QByteArray("Alfa ").repeated((16 << 20) / 5 + 1));
    ASSERT_GT(bajtu, 16 << 20);
    // 4,000 characters of two bytes each in the file: the bound counts characters.
    ASSERT_GT(sJmenem(nejdelsi, QByteArray("Č").repeated(3999) + "X"), 0);
    const nerta::testing::ChildResult zaklad = tiskVDitku(maly, dir.filePath(QStringLiteral("maly.pdf")));
    ASSERT_TRUE(zaklad.exited && zaklad.code == 0) << zaklad.describe().toStdString();
    // The print raises the refusal, which the programs show in their box.
    const nerta::testing::ChildResult r = nerta::testing::runInChild(
        [&](QString& said) {
            try {
                std::unique_ptr<TCteckaHlaseni> ctecka = TCteckaHlaseni::GetCtecka(
                    dlouhy, dir.filePath(QStringLiteral("dlouhy.pdf")), TDSFormat::frmtPdf, true);
                if (!ctecka) return 2;
                ctecka->SetShowProgress(false);
                ctecka->p_ShowFile(true);
            } catch (const DAerror::Exception& e) {
                said = e.message();
                return 0;
            }
            return 1;
        },
        600000);
    ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    // Refused by the recognition of the form and year, the first pass over the file.
    EXPECT_TRUE(r.said.startsWith(QStringLiteral("Soubor '%1' nelze načíst: hodnota prvku sekce1/ohlasovatel/"
                                                 "spolecnostVyber/pravnickaOsoba/nazev je delší než 4 000 znaků, "
                                                 "vytisknout ani uložit nelze hodnotu delší (řádek ")
                                      .arg(dlouhy)))
        << r.said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("dlouhy.pdf"))));
    printf("a name of %lld kB: %ld kB beyond the small report's %ld kB, %lld ms of processor\n",
           qlonglong(bajtu / 1024), r.grownKb - zaklad.grownKb, zaklad.grownKb, qlonglong(r.cpuMs));
    EXPECT_LE(r.grownKb, zaklad.grownKb + long(4 * kSanitizer * double(bajtu) / 1024)) << r.describe().toStdString();
    const nerta::testing::ChildResult n = tiskVDitku(nejdelsi, dir.filePath(QStringLiteral("nejdelsi.pdf")));
    ASSERT_TRUE(n.exited && n.code == 0) << n.describe().toStdString();
    EXPECT_TRUE(pdfText(dir.filePath(QStringLiteral("nejdelsi.pdf")), 1).contains(QStringLiteral("ČČČČČČČČ")));
}
