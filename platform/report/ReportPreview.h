// ReportPreview: the preview window of prepared reports.
//
// Pages are shown as pictures with zoom and page navigation; the toolbar offers
// printing (when the report allows it), one button for each export filter registered
// with the report, and, when the report allows them, loading and saving a prepared
// report (our ".nrp" format) and editing the template in the designer.
#pragma once

#include <QDialog>
#include <functional>

#include "ReportEngine.h"

class QLabel;
class QScrollArea;
class QSpinBox;
class QComboBox;
class QAction;
class QToolBar;

namespace report {

class Report;
class ExportFilter;

class PreviewWindow : public QDialog {
    Q_OBJECT
  public:
    PreviewWindow(Report* report, const PreparedReport& prepared, QWidget* parent = nullptr);

    const PreparedReport& prepared() const { return m_prepared; }
    int pageCount() const { return m_prepared.pageCount(); }
    int currentPage() const { return m_page; }  // from 0
    void setCurrentPage(int page);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);  // 1.0 = 100 %

    QAction* printAction() const { return m_print; }
    QAction* loadAction() const { return m_load; }
    QAction* saveAction() const { return m_save; }
    QAction* editAction() const { return m_edit; }
    QList<QAction*> exportActions() const { return m_exports; }
    QStringList exportCaptions() const;
    // The picture of the current page as shown.
    QImage pageImage() const;

    // Actions, also for tests.
    bool exportTo(ExportFilter* filter, const QString& fileName);
    bool printPrepared();
    bool savePrepared(const QString& fileName);
    bool loadPrepared(const QString& fileName);

    // Called by the edit button (the designer); after it the report is prepared again.
    std::function<void()> OnEdit;

    int exec() override;
    // Tests: called instead of the modal loop.
    static std::function<void(PreviewWindow&)> OnExec;
    // File name questions (caption, filter, save); default QFileDialog.
    static std::function<QString(QWidget*, const QString&, const QString&, bool)> FileDialog;

  private:
    void showPage();
    void updateNavigation();
    void showError(const QString& text);

    Report* m_report;
    PreparedReport m_prepared;
    int m_page = 0;
    double m_zoom = 1.0;
    QLabel* m_picture = nullptr;
    QScrollArea* m_scroll = nullptr;
    QSpinBox* m_pageSpin = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QAction* m_print = nullptr;
    QAction* m_load = nullptr;
    QAction* m_save = nullptr;
    QAction* m_edit = nullptr;
    QList<QAction*> m_exports;
};

// Prepares (when `prepared` is null) and shows the preview of a report.
void showPreview(Report& report, const PreparedReport* prepared = nullptr);

}  // namespace report
