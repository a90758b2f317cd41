// ReportModel: the object model of our report component.
//
// A report holds pages; a page holds bands; a band holds views (memo, shape, line,
// picture, check box). Positions and sizes are report units: 96 to the inch, 37.7953
// to the centimetre. Paper sizes and margins of a page are millimetres. Names are
// unique in a report (compared ignoring case). The report's variables are an ordered
// list of entries; an entry whose name begins with a blank is a category and the
// entries up to the next category belong to it. A variable's value is an expression
// text (see ReportExpr.h): a quoted string or a number.
//
// The model is plain data: preparation (ReportEngine.h) reads it and builds the pages
// that every output draws.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace report {

inline constexpr double kUnitsPerInch = 96.0;
inline constexpr double kUnitsPerCm = 37.7953;
inline constexpr double kUnitsPerMm = 3.77953;

// Every error of the layer: a Czech message and, where there is one, the cause.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message, const QString& detail = QString());
    const QString& message() const { return m_message; }
    const QString& detail() const { return m_detail; }
    // "message" or "message\r\ndetail".
    QString fullText() const;

  private:
    QString m_message;
    QString m_detail;
};

// A report refused for its size: "Sestava má příliš mnoho stran.", the detail saying by
// how much. Callers that tell it in a box rather than as a failure catch this kind.
class TooManyPages : public Error {
  public:
    explicit TooManyPages(const QString& detail);
};

enum class ObjectType { Page, Band, Memo, Shape, Line, Picture, CheckBox, SubReport };

enum class BandKind {
    ReportTitle,
    ReportSummary,
    PageHeader,
    PageFooter,
    MasterData,
    DetailData,
    SubdetailData,
    Header,  // header of data
    Footer,  // footer of data
    GroupHeader,
    GroupFooter,
    Child,
    Overlay
};

QString bandKindName(BandKind k);                    // "MasterData" ...
QString bandKindCaption(BandKind k);                 // as the designer shows it: "Data (hlavní)" ...
bool bandKindFromName(const QString& n, BandKind& k);  // case ignored
bool isDataBand(BandKind k);
int dataLevel(BandKind k);  // 1 master, 2 detail, 3 sub-detail, 0 otherwise

struct Font {
    QString Name = QStringLiteral("DejaVu Sans");
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color = Qt::black;
    bool operator==(const Font&) const = default;
};

struct Frame {
    bool Left = false, Top = false, Right = false, Bottom = false;
    double Width = 1;
    QColor Color = Qt::black;
    bool any() const { return Left || Top || Right || Bottom; }
    bool operator==(const Frame&) const = default;
};

enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Center, Bottom };

class Report;
class Page;
class Band;
class MemoView;

class Object {
  public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectType type() const { return m_type; }
    QString typeName() const;  // "Memo", "Band" ...
    // The kind as the designer shows it: "Stránka", "Text", a band by its kind ...
    QString typeCaption() const;
    bool isView() const { return m_type != ObjectType::Page && m_type != ObjectType::Band; }

    QString Name;
    int Tag = 0;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Printable = true;

    Object* parent() const { return m_parent; }
    Report* report() const;
    const std::vector<std::unique_ptr<Object>>& children() const { return m_children; }
    // Takes ownership; the child is appended (or inserted at index).
    Object* addChild(std::unique_ptr<Object> child, int index = -1);
    // Removes and destroys a child; false when it is not one.
    bool removeChild(Object* child);
    int indexOfChild(const Object* child) const;

    // A deep copy (children included), not attached anywhere.
    virtual std::unique_ptr<Object> clone() const = 0;

  protected:
    explicit Object(ObjectType t) : m_type(t) {}
    void copyBase(const Object& o);

  private:
    friend class Report;
    ObjectType m_type;
    Object* m_parent = nullptr;
    Report* m_report = nullptr;  // for the root pages
    std::vector<std::unique_ptr<Object>> m_children;
};

class View : public Object {
  public:
    Font font;
    Frame frame;
    QColor Fill;  // invalid: transparent

  protected:
    using Object::Object;
    void copyView(const View& o);
};

class MemoView : public View {
  public:
    MemoView() : View(ObjectType::Memo) {}
    QString Text;
    // A memo bound to a field shows the field's value; Text is then not used.
    QString DataSet;
    QString DataField;
    bool isDataBound() const { return !DataSet.isEmpty() && !DataField.isEmpty(); }
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool WordWrap = true;
    bool Stretch = false;  // grows with its text
    // The text prints as written: no expression in it is evaluated (texts the program
    // puts in, names of firms and people).
    bool Literal = false;
    // From 1: the memo prints only that character of its expanded text (nothing when the
    // text is shorter); the boxes of identification numbers and dates. 0: all of it.
    int CharIndex = 0;
    // How the values of the text's expressions print: numbers "0.00", "0.######",
    // "# ##0.000000", dates "dd.mm.yyyy", times "hh:nn" (see ReportExpr.h).
    QString DisplayFormat;
    bool HideZeros = false;  // a value that is zero prints empty
    // "<b>" and "</b>" in the expanded text mark bold runs; any other "<" is text.
    bool BoldTags = false;
    std::unique_ptr<Object> clone() const override;
};

// Prints the bands of another page (its title, data bands and summary) in its place,
// below the band's content above it; that page is not printed on its own.
class SubReportView : public View {
  public:
    SubReportView() : View(ObjectType::SubReport) {}
    QString Page;  // name of the page printed here
    std::unique_ptr<Object> clone() const override;
};

enum class ShapeKind { Rectangle, RoundRectangle, Ellipse, Triangle, Diamond };

class ShapeView : public View {
  public:
    ShapeView() : View(ObjectType::Shape) {}
    ShapeKind Kind = ShapeKind::Rectangle;
    std::unique_ptr<Object> clone() const override;
};

// A line from (Left, Top) to (Left + Width, Top + Height).
class LineView : public View {
  public:
    LineView() : View(ObjectType::Line) {}
    std::unique_ptr<Object> clone() const override;
};

class PictureView : public View {
  public:
    PictureView() : View(ObjectType::Picture) {}
    QImage Picture;
    bool Stretch = true;     // fits the view
    bool KeepAspect = true;  // when stretched
    bool Center = true;
    std::unique_ptr<Object> clone() const override;
};

class CheckBoxView : public View {
  public:
    CheckBoxView() : View(ObjectType::CheckBox) {}
    bool Checked = false;
    // When not empty, an expression (with or without brackets) whose value decides:
    // true, a non-zero number, "1", "true", "ano" (case ignored) check the box.
    QString Expression;
    std::unique_ptr<Object> clone() const override;
};

class Band : public Object {
  public:
    Band() : Object(ObjectType::Band) {}
    BandKind Kind = BandKind::MasterData;
    QString DataSet;      // data bands: the data source's name
    int RowCount = 1;     // data bands without a data set: how many times they print
    // Data bands: rows side by side in that many columns (labels), each ColumnWidth
    // wide (0: the page's printable width divided by the columns).
    int Columns = 1;
    double ColumnWidth = 0;
    bool StartNewPage = false;
    QString Condition;    // group headers: expression whose change starts a group
    QString ChildBand;    // name of a child band printed right after this one
    QString DataBand;     // headers, footers, group bands: the data band they belong to
    bool PrintOnFirstPage = true;   // page header and footer
    bool ReprintOnNewPage = false;  // data headers and group headers
    // A group header that starts a new page begins a new run of page numbers there.
    bool ResetPageNumbers = false;
    // The cells stretch as one row: when a memo grows, every framed view of the band
    // takes the height of the tallest.
    bool StretchRow = false;
    QList<View*> views() const;
    std::unique_ptr<Object> clone() const override;
};

enum class Orientation { Portrait, Landscape };

class Page : public Object {
  public:
    Page() : Object(ObjectType::Page) {}
    double PaperWidth = 210, PaperHeight = 297;  // mm, as for portrait
    Orientation orientation = Orientation::Portrait;
    double LeftMargin = 10, TopMargin = 10, RightMargin = 10, BottomMargin = 10;  // mm
    // A data page holds no printed content (the templates keep their data page first).
    bool DataPage = false;
    // When set, the page prints once for each record of this data source.
    QString DataSet;
    // The first run of this page continues on the last page already prepared.
    bool PrintOnPreviousPage = false;
    QImage Background;
    bool PrintBackground = true;
    // Every run of the page (once, or once per record of DataSet) starts its own count of
    // [Page] and [TotalPages]; [Page#] and [TotalPages#] count the whole report.
    bool ResetPageNumbers = false;

    double widthUnits() const;   // paper width in report units, orientation applied
    double heightUnits() const;
    QList<Band*> bands() const;
    std::unique_ptr<Object> clone() const override;
};

struct Variable {
    QString Name;   // a leading blank marks a category
    QString Value;  // expression text
    bool isCategory() const { return Name.startsWith(QLatin1Char(' ')); }
};

class DataSource;
class ExportFilter;

class Report {
  public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // --- Pages ------------------------------------------------------------
    int pageCount() const { return int(m_pages.size()); }
    Page* page(int index) const;  // nil outside the list
    Page* addPage(const QString& name = QString());
    Page* addPage(std::unique_ptr<Page> page, int index = -1);
    bool removePage(Page* p);
    // Empties the report: pages, variables, data sources stay registered, file name kept.
    void clear();
    // A deep copy of pages, variables and properties (data sources and export filters
    // are shared, not copied).
    void assign(const Report& other);

    // --- Objects ------------------------------------------------------------
    // All objects, pages first, each followed by its bands and their views.
    QList<Object*> allObjects() const;
    Object* findObject(const QString& name) const;  // name compared ignoring case
    Object* findObjectExact(const QString& name) const;
    QList<Object*> findByTag(int tag) const;
    QList<Object*> findByPrefix(const QString& prefix) const;  // prefix ignoring case
    // A unique name "<base><n>" not used in the report.
    QString uniqueName(const QString& base) const;
    // Checks the rules of the model: non-empty unique names. Raises Error.
    void validate() const;

    // --- Variables ----------------------------------------------------------
    QList<Variable>& variables() { return m_variables; }
    const QList<Variable>& variables() const { return m_variables; }
    int variableIndex(const QString& name) const;  // ignoring case; categories never match
    bool hasVariable(const QString& name) const { return variableIndex(name) >= 0; }
    QString variableValue(const QString& name) const;
    // Sets the value; adds the variable at the end when it is not there.
    void setVariable(const QString& name, const QString& value);
    // The variables of a category (its name without the leading blank, case ignored).
    QStringList variablesOfCategory(const QString& category) const;

    // --- Data ---------------------------------------------------------------
    // Data sources by their name (ignoring case); not owned.
    void registerDataSource(DataSource* source);
    void unregisterDataSource(DataSource* source);
    DataSource* dataSource(const QString& name) const;
    QList<DataSource*> dataSources() const { return m_sources; }

    // --- Properties ---------------------------------------------------------
    QString FileName;  // the template file the report came from or was saved to
    QString Title;
    QString Author;
    QString Subject;
    QString Creator;
    QString Version;  // the template's version text ("Verze")
    bool Stored = false;  // the template is held in the program, not in a file
    // A name in an expression that is no variable (nor anything else) prints empty
    // instead of being an error of the template.
    bool UnknownNamesEmpty = false;

    // At the start of every preparation pass (of the two when the report counts its
    // pages), before anything prints: the place to write variables from the rows the
    // data stand on, or to hide pages. What the handler raises ends the preparation.
    std::function<void(Report&)> OnBeginDoc;
    // Before a view or band prints (after the engine has bound it to the current row).
    std::function<void(Object*)> OnBeforePrint;
    // Before a data band begins (ahead of its header, groups, rows and footer): false
    // leaves the band out with all of them, for this preparation only.
    std::function<bool(Band*)> OnBeforeDataBand;
    // Translates a memo's own text (not a field's value) for what is drawn; the model
    // keeps its text. Empty: no translation.
    std::function<QString(const MemoView*, const QString&)> TranslateText;

    // --- Exports the preview offers -----------------------------------------
    void addExportFilter(ExportFilter* f);
    void removeExportFilter(ExportFilter* f);
    QList<ExportFilter*> exportFilters() const { return m_filters; }

    // Preview options.
    bool PreviewAllowLoadSave = true;  // load, save and edit buttons of the preview
    bool PreviewAllowPrint = true;

  private:
    std::vector<std::unique_ptr<Page>> m_pages;
    QList<Variable> m_variables;
    QList<DataSource*> m_sources;
    QList<ExportFilter*> m_filters;
};

}  // namespace report
