// Helpers of the printing-service tests: message boxes caught, templates written.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "DAFastReportTisk.h"
#include "QtPrinters.h"
#include "RIdiro.h"
#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "ReportPrint.h"
#include "PdfText.h"

namespace printtest {

struct Box {
    QString text, caption;
    int flags;
};

// Catches every message box of the framework while it lives; answers with `answer`.
class Boxes {
  public:
    explicit Boxes(int answer = RIdiro::IDOK) : m_answer(answer) {
        m_saved = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            shown.append(Box{t, c, f});
            return m_answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = m_saved; }
    void setAnswer(int a) { m_answer = a; }
    QStringList texts() const {
        QStringList out;
        for (const Box& b : shown) out << b.text;
        return out;
    }
    QList<Box> shown;

  private:
    int m_answer;
    RIdiro::TDAMessageBoxHook m_saved;
};

// Printers and the printer dialog while it lives: a PDF file `out` stands in for every
// printer, the default one is called `defaultName`; the dialog sets `copies` and
// answers `accept`. With `namePrinter` the stand-in takes the name it was asked for.
class Printers {
  public:
    Printers(const QString& out, const QString& defaultName, bool namePrinter = false)
        : m_out(out), m_defaultName(defaultName), m_namePrinter(namePrinter) {
        m_factory = report::printing::PrinterFactory;
        m_dialog = report::printing::PrintDialog;
        m_query = report::printing::DefaultPrinterQuery;
        report::printing::DefaultPrinterQuery = [this] { return m_defaultName; };
        report::printing::PrinterFactory = [this](const QString& name) {
            names << name;
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(m_out);
            if (m_namePrinter && !name.isEmpty()) p->setPrinterName(name);
            return p;
        };
        report::printing::PrintDialog = [this](QPrinter& p) {
            ++dialogs;
            p.setCopyCount(copies);
            return accept;
        };
    }
    ~Printers() {
        report::printing::PrinterFactory = m_factory;
        report::printing::PrintDialog = m_dialog;
        report::printing::DefaultPrinterQuery = m_query;
    }
    Printers(const Printers&) = delete;
    Printers& operator=(const Printers&) = delete;
    // From now on there is no printer at all.
    void noPrinter() {
        report::printing::DefaultPrinterQuery = []() -> QString { throw report::NoDefaultPrinter(); };
        report::printing::PrinterFactory = [](const QString&) -> std::unique_ptr<QPrinter> {
            throw report::NoDefaultPrinter();
        };
    }
    int dialogs = 0;
    int copies = 1;
    bool accept = true;
    QStringList names;  // the printers asked for, in order

  private:
    QString m_out, m_defaultName;
    bool m_namePrinter;
    decltype(report::printing::PrinterFactory) m_factory;
    decltype(report::printing::PrintDialog) m_dialog;
    decltype(report::printing::DefaultPrinterQuery) m_query;
};

// The printing service on templates of its own temporary folder: the shipped ones in
// "sestavy", the user's copies in "uzivatel", never a development run. The windows'
// test hooks and the service's default parameters are reset at the end.
class ServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shippedDir = dir.filePath(QStringLiteral("sestavy"));
        userDir = dir.filePath(QStringLiteral("uzivatel"));
        QDir().mkpath(shippedDir);
        params.SetDefaultDir(shippedDir);
        params.SetUserDir(userDir);
        TFastReportTisk::SetDevelopmentRun(false);
    }
    void TearDown() override {
        report::PreviewWindow::OnExec = nullptr;
        report::DesignerWindow::OnExec = nullptr;
        TFastReportTisk::SetDefaultParams(nullptr);
    }
    QTemporaryDir dir;
    QString shippedDir, userDir;
    TFRParams params;
    report::Report report;
};

inline void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A template with one memo showing `text`, the version element when `version` is set.
inline QByteArray fr3(const QString& text, const QString& version = QString(), const QString& extraBands = QString(),
                      const QString& variables = QString()) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report>");
    if (!version.isEmpty()) xml += QStringLiteral("<Verze>") + version + QStringLiteral("</Verze>");
    if (!variables.isEmpty()) xml += QStringLiteral("<Variables>") + variables + QStringLiteral("</Variables>");
    xml += QStringLiteral("<Page Name=\"Page1\"><Band Name=\"Titul\" Kind=\"ReportTitle\" Height=\"20\">"
                          "<Memo Name=\"memText\" Width=\"400\" Height=\"20\">") +
           text.toHtmlEscaped() + QStringLiteral("</Memo></Band>") + extraBands + QStringLiteral("</Page></Report>");
    return xml.toUtf8();
}

using nerta::testing::pdfPages;

}  // namespace printtest
