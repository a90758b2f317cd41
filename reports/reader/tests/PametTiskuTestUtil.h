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
// by at most four times its file more than that.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <memory>

#include "../../../cmake/testmain/ChildRun.h"
#include "RIdiro.h"
#include "uCteckaHlaseni.h"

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

}  // namespace pamettisku
