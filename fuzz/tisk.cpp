// Fuzz target: the report reader's print of a report file as "datasety tisk FILE PDF" runs it
// with the print forms of every report folder installed: the recognition of the file
// (TCteckaHlaseni::GetCtecka), the run's work folder and its copy, the early estimate of the
// pages before anything is built (DS_NejmeneStranSeznamu on the rows the check pass
// counted), the form's fill, the count of the filled report's rows, and the preparation of
// its pages as its export writes the PDF (into the input's temporary folder). A report
// longer than a shown one may be is refused in a box on one of three roads; the boxes are
// answered with their default button and kept for the check below.
//
// The late refusal is a finding: a report refused by the prepared report's own cap
// (report::PrepareOptions::maxPages, "Sestava má příliš mnoho stran." with "více než N"),
// after its document was built, its tables filled and its pages prepared up to the cap,
// where the estimate before anything is built refuses it at the cost of a pass over the
// file (and a walk of the partner list whose texts stretch its lines). The estimate is by
// design a least one (a form it knows nothing about is caught only late), so the fuzzer
// goes on; the replay's run of one input ends with nerta_fuzz::kFindingExitCode and its
// Czech line, which "scripts/grow" judges as a failed cell.
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <cstdlib>
#include <memory>

#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "FuzzBoxes.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaInstall.h"
#include "uCteckaTypy.h"
#include "uDS2012.h"
#include "uObalyInstall.h"
#include "uOdberInstall.h"
#include "uTiskyPuvodcuInstall.h"
#include "uZarizeniInstall.h"

namespace {

// The most pages a shown report may have here, in place of report::kMaxPreparedPages
// (10,000): a report of a few hundred rows crosses it, so that the fuzzer's inputs of
// 32 kB at most reach every refusal and the growth run's sizes (64 kB prints, 1 MB is
// past it) cross it cheaply; a report under it is prepared and written whole.
constexpr int kMaxStran = 50;

// What the reader opens through the desktop (an attached document of a report): caught,
// nothing is started.
class TOtevirani : public QObject {
    Q_OBJECT
  public slots:
    void otevri(const QUrl&) {}
};

QStringList g_boxy;

// The box of a report refused for its pages by the preparation itself: the report
// layer's text, not the reader's count before the pages ("Data hlášení by zabrala
// nejméně …", which the estimate before anything is built and the count of the filled
// report's rows both give).
bool odmitnutoPripravou(const QString& pBox, QString& pDuvod) {
    if (!pBox.startsWith(QStringLiteral("Sestava má příliš mnoho stran.")) ||
        pBox.contains(QStringLiteral("Data hlášení by zabrala nejméně")))
        return false;
    const QStringList radky = pBox.split(QStringLiteral("\r\n"));
    pDuvod = radky.value(1);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    RIdiro::DA_MessageBoxHook = [](const QString& pText, const QString&, int pFlags) {
        g_boxy << pText;
        return RIdiro::DA_DefaultAnswer(pFlags);
    };
    static TOtevirani otevirani;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &otevirani, "otevri");
    DS_InstalujCteckuHlaseni();
    DS2012_InstallRozpoznani();
    DS_InstalujTiskyPuvodcu();
    DS_InstalujFormulareZarizeni();
    DS_InstalujFormulareObalu();
    DS_InstalujOdberFormulare();
    TCteckaHlaseni::MaxStran = kMaxStran;
    // The reader's loads of the file (the check pass, the form's document or its head with
    // the lists walked) refuse a document past the loader's budget; the tables the form
    // fills hold the document's values again, its pages are written to the PDF one by one
    // as they are prepared (one page's objects held at a time, within a prepared page's
    // budget).
    nerta_fuzz::DeclareBudget(DAXmlSoubor::kNasobekRozpoctu + nerta_fuzz::kInputCopies,
                              DAXmlSoubor::kVychoziRezervaRozpoctu + report::kPreparedPageBudgetConstant);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nerta_fuzz::TInputFile in(data, size, ".xml");
    const QString pdf = in.Path() + QStringLiteral(".pdf");
    g_boxy.clear();
    bool vytisteno = false;
    try {
        std::unique_ptr<TCteckaHlaseni> ctecka = TCteckaHlaseni::GetCtecka(in.Path(), pdf, TDSFormat::frmtPdf, true);
        if (ctecka) {
            ctecka->SetShowProgress(false);
            vytisteno = ctecka->p_ShowFile(true);
        }
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text naming the file.
    }
    // A print that says it was written has written its PDF.
    if (vytisteno && !QFileInfo(pdf).isFile()) std::abort();
    QFile::remove(pdf);
    for (const QString& box : g_boxy) {
        QString duvod;
        if (odmitnutoPripravou(box, duvod))
            nerta_fuzz::ReportFinding(QStringLiteral("odmítnuto až po sestavení stran (%1)").arg(duvod));
    }
    return 0;
}

#include "tisk.moc"
