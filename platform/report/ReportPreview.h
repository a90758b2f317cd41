// ReportPreview: the preview window of prepared reports.
//
// Pages are shown as pictures with zoom (fixed steps, the page's width, the whole page;
// the window opens as large as the screen within 1366 × 740, the page's width filling
// it), page navigation, a list of the pages beside them and a search for text (the found
// text is marked); the toolbar offers printing (when the report allows it), one
// button for each export filter registered with the report, and, when the report
// allows them, loading and saving a prepared report (our ".nrp" format) and editing
// the template in the designer (only when there is an editor, OnEdit).
//
// The window holds its pages packed (PreparedReport::pack: some 6 kB a page of 250
// cells), the last PreparedReport::kUnpackedPages shown unpacked, and draws the page
// shown when it is shown: a preview of 10,000 pages stays within some 100 MB. A report
// prepared with PrepareOptions::packPages (as showPreview and the printing service
// prepare it) never lies in memory whole.
//
// A window that prepares its report itself (execWhilePreparing, as showPreview opens it)
// opens as soon as page 1 is prepared and prepares the rest while the user reads: the
// page list and the page count fill in, the pages prepared so far can be turned and
// zoomed, and printing, the exports, saving, loading, editing and the search wait for
// the last page. Closing the window meanwhile cancels the preparation.
//
//   PreviewWindow w(&report, PreparedReport());
//   w.execWhilePreparing();     // raises report::Error of the template, as prepare() does
//   w.execWhilePreparing({{&first, {}}, {&second, {}}});  // several reports, appended
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "ReportEngine.h"

class QLabel;
class QScrollArea;
class QSpinBox;
class QComboBox;
class QAction;
class QToolBar;
class QListWidget;
class QLineEdit;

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
    // The page's width fills the view, or the whole page shows; kept when the window
    // is resized.
    void fitWidth();
    void fitPage();
    enum class ZoomMode { Fixed, Width, Page };
    ZoomMode zoomMode() const { return m_zoomMode; }
    // What the zoom box shows: "Na šířku (87 %)", "Celá stránka (64 %)", "125 %".
    QString zoomBoxText() const;
    QListWidget* pageList() const { return m_pageList; }
    // Finds the text (case ignored) after the last found place, from the current page
    // on, wrapping round; the page shows with the text marked. False when it is nowhere.
    bool find(const QString& text);
    // The found item: its page and its rectangle (report units); page -1 when none.
    int foundPage() const { return m_foundPage; }
    QRectF foundRect() const;
    // The last error shown (tests).
    QString lastError() const { return m_lastError; }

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
    // Without it the button is hidden.
    std::function<void()> OnEdit;
    // Progress of that preparation (see PrepareOptions::progress).
    std::function<bool(int pages, int pass)> PrepareProgress;

    int exec() override;
    // Prepares the window's report (with `options`; its progress, or else PrepareProgress,
    // is called as prepare() calls it and may cancel), shows page 1 as soon as it is
    // prepared and the rest as they come, then runs the window as exec() does. The pages
    // the window held are replaced. Raises report::Error as prepare() does (the window
    // closed), also when the progress returns false; closing the window while it
    // prepares cancels the preparation and returns Rejected.
    int execWhilePreparing(PrepareOptions options = {});
    // One of several preparations previewed as one: its report, and what makes it ready
    // just before it is prepared (loads its template; may raise report::Error), or nothing.
    struct Part {
        Report* report = nullptr;
        std::function<void()> ready;
    };
    // As above, for the parts one after the other, each appended to the pages before it
    // (and continuing on the sheet where they ended when its report's first page prints
    // on the previous page, PrintOnPreviousPage): page 1 shows as soon as it is
    // prepared, the pages come in the order one preparation after another would give
    // them, and closing the window cancels the part being prepared and the ones after it.
    // The window's own report gives its buttons (the exports, printing).
    int execWhilePreparing(const std::vector<Part>& parts, PrepareOptions options = {});
    // Whether the window is still preparing its pages (execWhilePreparing).
    bool isPreparing() const { return m_preparing; }
    void done(int result) override;
    // Tests: called instead of the modal loop.
    static std::function<void(PreviewWindow&)> OnExec;
    // File name questions (caption, filter, save); default QFileDialog.
    static std::function<QString(QWidget*, const QString&, const QString&, bool)> FileDialog;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    static constexpr int kZoomSteps[] = {50, 75, 100, 125, 150, 200};
    static constexpr double kZoomWidth = -1.0, kZoomPage = -2.0;
    static constexpr int kZoomOwn = 1;  // the box's entry of a zoom that is none of the steps
    static constexpr int kPageMargin = 2;  // pixels round the page in the view
    static QString zoomText(double zoom);
    void updateZoomBox();
    void showPage();
    void applyZoomMode();
    void fillPageList();
    void updateNavigation();
    void showError(const QString& text);
    // Printing, the exports, saving, loading, editing and the search, offered or waiting.
    void setPreparing(bool preparing);
    // A page of the preparation taken in (execWhilePreparing).
    void takePage(const PreparedPage& page, int index);
    // The window's events handled while it prepares, at most every few milliseconds.
    void keepResponsive();

    Report* m_report;
    PreparedReport m_prepared;
    int m_page = 0;
    double m_zoom = 1.0;
    ZoomMode m_zoomMode = ZoomMode::Fixed;
    bool m_loadSave = true;
    int m_foundPage = -1;
    int m_foundItem = -1;
    QString m_lastError;
    bool m_preparing = false;
    bool m_cancelled = false;
    qint64 m_lastEventsMs = -1;
    QAction* m_find = nullptr;
    QListWidget* m_pageList = nullptr;
    QLineEdit* m_findEdit = nullptr;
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
