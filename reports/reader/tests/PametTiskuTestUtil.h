// The memory of the reader's print, measured as the programs print (the reader of the
// edition chosen, the file copied into its work folder, recognised, its head bound, the
// tables filled, the PDF written as its pages are prepared), each print in a forked child
// of its own:
//
//     const PracovniSlozky slozky(dir.path());   // the reader's work folders in the test's
//     const ChildResult r = tiskVDitku(soubor, pdf, {});
//     EXPECT_LE(r.grownKb, zaklad.grownKb + long(4 * kSanitizer * double(bajtu) / 1024));
//
// A small report's print gives what a print takes whatever the file (the report module,
// the template, the PDF writer, the loader's read-ahead); a larger one may grow its child
// by at most four times its file more than that. The forms whose reports a generator
// makes are measured as a table of forms, one helper for every folder of forms:
//
//     const pamettisku::TFormularTisku kFormulare[] = {{"pneu", &fixtures::velkyOdberPneu, ...}};
//     for (const auto& f : kFormulare) pamettisku::ocekavejPametTisku(f);
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <memory>

#include "../../../cmake/testmain/ChildRun.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "uCteckaHlaseni.h"
#include "PdfText.h"

namespace pamettisku {

// The budgets' allowance under AddressSanitizer (ChildRun.h).
inline constexpr double kSanitizer = nerta::testing::kSanitizerAllowance;

// The print of the file into pPdf in a child: 0 when it was written with no box but those
// of pDovolene; the other boxes' texts (each ended by "|") in the result's text.
inline nerta::testing::ChildResult tiskVDitku(const QString& pSoubor, const QString& pPdf,
                                              const QStringList& pDovolene) {
    return nerta::testing::runInChild(
        [&](QString& said) {
            const RIdiro::TDAMessageBoxHook puvodni = RIdiro::DA_MessageBoxHook;
            RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
                if (!pDovolene.contains(t)) said += t + QLatin1Char('|');
                return RIdiro::IDOK;
            };
            std::unique_ptr<TCteckaHlaseni> ctecka =
                TCteckaHlaseni::GetCtecka(pSoubor, pPdf, TDSFormat::frmtPdf, true);
            if (!ctecka) return 2;
            ctecka->SetShowProgress(false);
            const bool ok = ctecka->p_ShowFile(true);
            ctecka.reset();
            RIdiro::DA_MessageBoxHook = puvodni;
            if (!said.isEmpty()) return 3;
            return ok && QFileInfo(pPdf).size() > 0 ? 0 : 4;
        },
        900000);
}

// The reader's work folders under the test's own folder while it lives.
class PracovniSlozky {
  public:
    explicit PracovniSlozky(const QString& pSlozka)
        : m_puvodni(qgetenv("TMPDIR")), m_bylo(qEnvironmentVariableIsSet("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(pSlozka));
    }
    ~PracovniSlozky() {
        if (m_bylo)
            qputenv("TMPDIR", m_puvodni);
        else
            qunsetenv("TMPDIR");
    }
    PracovniSlozky(const PracovniSlozky&) = delete;
    PracovniSlozky& operator=(const PracovniSlozky&) = delete;

  private:
    QByteArray m_puvodni;
    bool m_bylo;
};

// A form's generated report: its rows, and the text that its last row prints.
struct TFormularTisku {
    const char* nazev;
    qint64 (*vytvor)(const QString& pSoubor, int pRadku);  // the size written, -1 on failure
    int malo, hodne;  // rows of the small report (more than the loader reads ahead) and of the large
    qint64 nejmene;   // bytes the large report has at least
    QString (*posledni)(int pRadku);
};

// The form's small and large reports generated and printed, each in a child of its own (the
// forms of their folder installed): both print with no box but those of pDovolene, the
// large one to its last row, growing its child by at most four times its file beyond what
// the small one's print grew it.
inline void ocekavejPametTisku(const TFormularTisku& f, const QStringList& pDovolene = {}) {
    SCOPED_TRACE(f.nazev);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PracovniSlozky slozky(dir.path());
    const QString maly = dir.filePath(QStringLiteral("maly.xml")), velky = dir.filePath(QStringLiteral("velky.xml"));
    ASSERT_GT(f.vytvor(maly, f.malo), 0);
    const qint64 bajtu = f.vytvor(velky, f.hodne);
    ASSERT_GT(bajtu, f.nejmene);
    const QString malyPdf = dir.filePath(QStringLiteral("maly.pdf"));
    const QString velkyPdf = dir.filePath(QStringLiteral("velky.pdf"));
    const nerta::testing::ChildResult zaklad = tiskVDitku(maly, malyPdf, pDovolene);
    ASSERT_TRUE(zaklad.exited && zaklad.code == 0) << zaklad.describe().toStdString();
    const nerta::testing::ChildResult r = tiskVDitku(velky, velkyPdf, pDovolene);
    ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    // Printed to its end: the last row's text is on a page.
    const int stran = nerta::testing::pdfPages(velkyPdf);
    EXPECT_GT(stran, nerta::testing::pdfPages(malyPdf));
    EXPECT_TRUE(nerta::testing::pdfText(velkyPdf).contains(f.posledni(f.hodne)));
    const long budgetKb = zaklad.grownKb + long(4 * kSanitizer * double(bajtu) / 1024);
    printf("%s print memory: small report %ld kB, %lld kB report %ld kB in %d pages (budget %ld kB; %.2fx the "
           "file beyond the small one), %lld ms of processor\n",
           f.nazev, zaklad.grownKb, qlonglong(bajtu / 1024), r.grownKb, stran, budgetKb,
           double(r.grownKb - zaklad.grownKb) * 1024 / double(bajtu), qlonglong(r.cpuMs));
    EXPECT_LE(r.grownKb, budgetKb) << r.describe().toStdString();
}

// A form that prints no list (the operators' one page, a packaging statement's grids):
// its report as written (pZacatek, pKonec) and the same with pPrvku elements of about 130
// bytes each before pKonec that the form does not read (a list some other program keeps
// in it), each with a note's text of its own: "<poznamka>Poznámka n …</poznamka>". The
// size written, -1 when the file cannot be written.
inline qint64 hlaseniSPoznamkami(const QString& pSoubor, const QByteArray& pZacatek, const QByteArray& pKonec,
                                 int pPrvku) {
    QFile f(pSoubor);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
    QByteArray kus = pZacatek;
    for (int i = 1; i <= pPrvku; ++i) {
        kus += "<poznamka>Pozn\xc3\xa1mka " + QByteArray::number(i) +
               " k hl\xc3\xa1\xc5\xa1" "en\xc3\xad, kterou tiskopis netiskne, a jej\xc3\xad text "
               "na \xc5\x99\xc3\xa1" "dek</poznamka>";
        if (kus.size() > (1 << 20)) {
            if (f.write(kus) != kus.size()) return -1;
            kus.clear();
        }
    }
    kus += pKonec;
    if (f.write(kus) != kus.size() || !f.flush()) return -1;
    return f.size();
}

// The print of such a report of 90,000 elements the form does not read (some 9 MB) grows
// its child by at most the goal of every road, four times the file and 64 MB, beyond what
// the print of the report as written takes, and prints what the form reads (pTexty on its
// pages). One of 400,000 (some 40 MB; its whole document took some 6.5 times the file,
// past the goal, as short elements take 16 to 20 times) is refused in Czech once the 100,000 elements a head may hold are built,
// within the goal as well.
inline void ocekavejPametBezSeznamu(const char* pNazev, const QByteArray& pZacatek, const QByteArray& pKonec,
                                    const QStringList& pTexty) {
    SCOPED_TRACE(pNazev);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PracovniSlozky slozky(dir.path());
    const QString maly = dir.filePath(QStringLiteral("maly.xml")), velky = dir.filePath(QStringLiteral("velky.xml"));
    const QString nejvetsi = dir.filePath(QStringLiteral("nejvetsi.xml"));
    ASSERT_GT(hlaseniSPoznamkami(maly, pZacatek, pKonec, 0), 0);
    const qint64 bajtu = hlaseniSPoznamkami(velky, pZacatek, pKonec, 90000);
    ASSERT_GT(bajtu, qint64(8) << 20);
    const qint64 bajtuNejvetsi = hlaseniSPoznamkami(nejvetsi, pZacatek, pKonec, 400000);
    ASSERT_GT(bajtuNejvetsi, qint64(36) << 20);
    const QString malyPdf = dir.filePath(QStringLiteral("maly.pdf")), velkyPdf = dir.filePath(QStringLiteral("velky.pdf"));
    const nerta::testing::ChildResult zaklad = tiskVDitku(maly, malyPdf, {});
    ASSERT_TRUE(zaklad.exited && zaklad.code == 0) << zaklad.describe().toStdString();
    const nerta::testing::ChildResult r = tiskVDitku(velky, velkyPdf, {});
    ASSERT_TRUE(r.exited && r.code == 0) << r.describe().toStdString();
    const QString text = nerta::testing::pdfText(velkyPdf);
    for (const QString& t : pTexty) EXPECT_TRUE(text.contains(t)) << t.toStdString();
    EXPECT_EQ(nerta::testing::pdfPages(velkyPdf), nerta::testing::pdfPages(malyPdf));
    const long budgetKb = zaklad.grownKb + long(kSanitizer * (4 * double(bajtu) + (64 << 20)) / 1024);
    printf("%s print memory: report as written %ld kB, %lld kB report %ld kB (budget %ld kB; %.2fx the file beyond "
           "the small one), %lld ms of processor\n",
           pNazev, zaklad.grownKb, qlonglong(bajtu / 1024), r.grownKb, budgetKb,
           double(r.grownKb - zaklad.grownKb) * 1024 / double(bajtu), qlonglong(r.cpuMs));
    EXPECT_LE(r.grownKb, budgetKb) << r.describe().toStdString();
    // The refusal, raised by the load or shown in its box.
    const QString nejvetsiPdf = dir.filePath(QStringLiteral("nejvetsi.pdf"));
    const nerta::testing::ChildResult o = nerta::testing::runInChild(
        [&](QString& said) {
            const RIdiro::TDAMessageBoxHook puvodni = RIdiro::DA_MessageBoxHook;
            RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int) {
                said += t + QLatin1Char('|');
                return RIdiro::IDOK;
            };
            try {
                std::unique_ptr<TCteckaHlaseni> ctecka =
                    TCteckaHlaseni::GetCtecka(nejvetsi, nejvetsiPdf, TDSFormat::frmtPdf, true);
                if (ctecka) {
                    ctecka->SetShowProgress(false);
                    ctecka->p_ShowFile(true);
                }
            } catch (const DAerror::Exception& e) {
                said += e.message() + QLatin1Char('|');
            }
            RIdiro::DA_MessageBoxHook = puvodni;
            return 0;
        },
        900000);
    ASSERT_TRUE(o.exited && o.code == 0) << o.describe().toStdString();
    EXPECT_TRUE(o.said.contains(QStringLiteral("' nelze načíst: hlášení má mimo své seznamy více než 100 000 prvků "
                                               "(řádek ")))
        << o.said.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nejvetsiPdf));
    printf("%s refusal: %lld kB report %ld kB, %lld ms of processor\n", pNazev, qlonglong(bajtuNejvetsi / 1024),
           o.grownKb, qlonglong(o.cpuMs));
    EXPECT_LE(o.grownKb, zaklad.grownKb + long(kSanitizer * (4 * double(bajtuNejvetsi) + (64 << 20)) / 1024))
        << o.describe().toStdString();
}

}  // namespace pamettisku
