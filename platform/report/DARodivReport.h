// DARodivReport: the report job of the older report kit, on our report layer.
//
// A job prints one template of the older kit (".pts": a first line "Sestava verze N;"
// and then our XML template, see TEMPLATE-FORMAT.md). The template comes from the
// program (LoadTemplate, Stored set) or from the file Folder + RepName. The printing
// service sets the folder, the name, the background and the events, then prints,
// previews or opens the designer. The framework only fills a job's template from the
// program's resources.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

#include "ReportModel.h"

namespace report {
class DataSource;
class PreparedReport;
}  // namespace report

class TRodivReport {
  public:
    TRodivReport();
    virtual ~TRodivReport();

    // Takes a template held in the program.
    virtual void LoadTemplate(const QByteArray& pTemplate) { m_template = pTemplate; }
    const QByteArray& Template() const { return m_template; }

    // The template is held in the program.
    bool Stored = false;
    QString FileName;

    // --- The job's properties -----------------------------------------------------
    QString Folder;            // report folder
    QString RepName;           // template file name in the folder
    bool IgnoreFolder = false;  // true: RepName alone (relative to the working folder)
    QString Background;        // picture file printed behind every page
    bool PrintBackground = false;
    QString Params;            // parameter text of the job
    bool OneRecord = false;    // data bands print only the current record
    QString Alias;
    report::DataSource* DataSource = nullptr;
    // Before each element prints; when the template is set up (after loading).
    std::function<void(report::Object*)> OnPrintElement;
    std::function<void(report::Report&)> OnSetTemplate;

    // Copies the properties above (not the loaded model).
    void Assign(const TRodivReport& other);

    // The template's model, loaded by LoadReport.
    report::Report& Report() { return *m_report; }
    // The template file the job uses: Folder + RepName (or RepName alone).
    QString TemplatePath() const;
    // Loads the template (held or from the file) and applies background, data source
    // and events. Raises report::Error.
    void LoadReport();
    // Loads and prepares; appended to `out` when asked (the second copy of two).
    void PrepareInto(report::PreparedReport& out, bool append);
    // The template loaded and set for a preparation (PrepareInto without the prepare).
    void ReadyToPrepare(bool append);

    // The kit's actions. Raise report::Error (report::NoDefaultPrinter without a printer).
    void Print();
    void Preview(const QRect& area, int zoom);
    void Design();

  private:
    QByteArray m_template;
    std::unique_ptr<report::Report> m_report;
    // The data source LoadReport registered with the model (compared, never read).
    report::DataSource* m_registered = nullptr;
};

// The kit's composite report: its items one after the other, each starting on the
// sheet where the previous one ended; previewed together, page 1 shown as soon as it is
// prepared and the rest while the user reads (PreviewWindow::execWhilePreparing). Each
// item is loaded just before it is prepared; raises report::Error as Preview does.
void RodivPreviewComposite(const QList<TRodivReport*>& items, const QRect& area = QRect(), int zoom = 100);
