// ReportDesigner: the designer window of report templates.
//
// The current page is drawn with its bands (stacked in their order, each with its
// caption strip) and views, at a zoom; beside it a tree of the report's objects (name
// and kind, the columns as wide as the names) and a table of the selected object's
// properties: those of the model for pages (paper, margins, data set, numbering),
// bands (data set, row count, new page, condition, child, numbering, stretching as a
// row) and views (position, size, visibility, font, frame, fill; memos also text,
// field, alignment, wrapping, stretch, literal text, character index, display format,
// hidden zeros, bold runs); a colour shows as a swatch with its Czech name ("černá"), or
// its value where it has none, and is taken by either.
// The window opens as large as the screen allows (within 1366 × 740), the page zoomed
// to the canvas's width where it is wider, the tree's columns as wide as their texts.
// A view is selected by a click, moved by dragging or with the arrow keys, sized by
// dragging its lower right corner or with Shift and the arrow keys. Views of every kind
// (text, shape, line, picture, check box, sub-report) are added to the selected band
// and deleted with Delete; bands of every kind are added to the
// current page and deleted with their views. Every edit can be undone (Ctrl+Z): a drag
// is one step. The font of the selected view is chosen in the font dialog. Preview
// shows the report as it prints. Saving goes through OnSave, so the caller decides where a template may be
// written; without OnSave the designer saves to the report's file name or asks.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QTreeWidget;
class QTableWidget;
class QScrollArea;

namespace report {

class Report;
class Object;
class Band;
class MemoView;
class View;
class DesignerCanvas;
enum class ObjectType;
struct Font;
enum class BandKind;

class DesignerWindow : public QDialog {
    Q_OBJECT
  public:
    explicit DesignerWindow(Report& report, QWidget* parent = nullptr);

    Report& report() const { return m_report; }
    // "Návrh sestavy - " with the report's title and file name (or "nová sestava").
    static QString titleFor(const Report& report);
    // The page the designer opens on: the first printed page with views on its bands
    // (a template's data page holds none), else the first printed page.
    static int firstVisualPage(const Report& report);
    // Folder the open and save questions start in.
    QString OpenSaveDir;
    // The save rule: (window, save as) -> saved. The designer's own save-as is
    // ownSaveAs(); a plain save without a rule writes to the report's file name.
    std::function<bool(DesignerWindow&, bool saveAs)> OnSave;
    bool save(bool saveAs = false);
    bool ownSaveAs();
    bool saveTo(const QString& fileName);

    Object* selected() const { return m_selected; }
    void select(Object* o);
    int currentPage() const { return m_page; }
    void setCurrentPage(int page);
    MemoView* addMemo(Band* band = nullptr);
    // A view of the kind (Memo, Shape, Line, Picture, CheckBox, SubReport) in the band
    // (or the selected one's, or the page's first), selected; nil without a band.
    View* addView(ObjectType type, Band* band = nullptr);
    // The canvas's zoom (1.0 = 100 %), within 0.25 and 4.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // The rows of the property table by the attributes' names in the file ("Left",
    // "Bold"; the table shows Czech captions) and their values (a Boolean's check box as
    // "1"/"0", a choice by its Czech name).
    QStringList propertyNames() const;
    QString propertyValue(const QString& name) const;
    // A band of the kind at the end of the current page, selected; nil without a page.
    Band* addBand(BandKind kind);
    // Deletes the selected view, or the selected band with its views (other bands'
    // references to it are cleared).
    bool deleteSelected();
    // The font dialog for the selected view's font; false without a view or when cancelled.
    bool chooseFont();
    // Undo of the last edit; false when there is none.
    bool undo();
    bool canUndo() const { return !m_undo.empty(); }
    // The canvas groups the moves of one drag into one undo step.
    void beginDrag() { m_dragging = true; m_dragSaved = false; }
    void endDrag() { m_dragging = false; }
    void moveSelected(double dx, double dy);
    void resizeSelected(double dw, double dh);
    // Sets a property of the selected object by its row name in the table ("Name",
    // "Text", "Left", "FontName", "Bold", "Frame", "HAlign", "Stretch", "DataSet" ...);
    // false for a value that does not fit or a row the object does not have.
    bool setProperty(const QString& name, const QString& value);
    void preview();
    bool modified() const { return m_modified; }

    QTreeWidget* objectTree() const { return m_tree; }
    QTableWidget* propertyTable() const { return m_props; }
    QWidget* canvas() const;

    int exec() override;
    static std::function<void(DesignerWindow&)> OnExec;  // tests: instead of the modal loop
    static std::function<QString(QWidget*, const QString& dir)> SaveAsDialog;
    static std::function<void(DesignerWindow&)> OnPreview;  // tests: instead of the preview window
    // The font question: edits the font, false when cancelled (tests replace it).
    static std::function<bool(QWidget*, Font&)> FontDialog;

    void changed();  // the canvas reports edits
    bool handleKey(QKeyEvent* e);  // arrows move, Shift with arrows sizes, Delete deletes

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void rebuildTree();
    void fillProperties();
    QString propertyNameAt(int row) const;  // the attribute of the table's row
    QString propertyTextAt(int row) const;  // its value as setProperty takes it
    void showError(const QString& text);
    // Undo: the current pages are copied before an edit.
    struct Snapshot {
        std::vector<std::unique_ptr<Object>> pages;
        QString selected;
        int page = 0;
    };
    Snapshot snapshot() const;
    void pushUndo(Snapshot s);
    void saveUndo() { pushUndo(snapshot()); }
    void saveUndoForMove();

    Report& m_report;
    Object* m_selected = nullptr;
    int m_page = 0;
    double m_zoom = 1.0;
    bool m_modified = false;
    bool m_filling = false;
    QTreeWidget* m_tree = nullptr;
    QTableWidget* m_props = nullptr;
    DesignerCanvas* m_canvas = nullptr;
    QScrollArea* m_scroll = nullptr;
    std::vector<Snapshot> m_undo;
    bool m_dragging = false, m_dragSaved = false;
};

}  // namespace report
