/*
 * Keeps a report as a tree: the Report owns its pages, each Object owns its children, and the raw
 * pointers handed out are borrowed. Adding a child sets its parent link and adding a page sets its
 * report link, so report() can climb from an object to its owner. Copies go through clone(), which
 * gets the shared fields and the whole subtree from copyBase(). Searches walk the tree afresh
 * through allObjects(), so no index has to follow renames.
 */
#include "ReportModel.h"

#include <QSet>

#include "ReportData.h"

namespace report {

// what() carries both parts on one line, "message: detail", or the message alone when the detail
// is empty. They are also kept apart for fullText(), which puts the detail on its own line.
Error::Error(const QString& message, const QString& detail)
    : std::runtime_error((detail.isEmpty() ? message : message + QStringLiteral(": ") + detail).toStdString()),
      m_message(message),
      m_detail(detail) {}

TooManyPages::TooManyPages(const QString& detail) : Error(QStringLiteral("Sestava má příliš mnoho stran."), detail) {}

QString Error::fullText() const {
    return m_detail.isEmpty() ? m_message : m_message + QStringLiteral("\r\n") + m_detail;
}

namespace {
struct KindName {
    BandKind kind;
    const char* name;     // in the template files and the objects' names
    const char* caption;  // in the designer
};
// Three lookups share this table: a kind without a row has an empty name and caption and cannot be
// found by name. Captions are read as UTF-8 because of their accents.
const KindName kKinds[] = {
    {BandKind::ReportTitle, "ReportTitle", "Záhlaví sestavy"},
    {BandKind::ReportSummary, "ReportSummary", "Závěr sestavy"},
    {BandKind::PageHeader, "PageHeader", "Záhlaví stránky"},
    {BandKind::PageFooter, "PageFooter", "Zápatí stránky"},
    {BandKind::MasterData, "MasterData", "Data (hlavní)"},
    {BandKind::DetailData, "DetailData", "Data (podřízená)"},
    {BandKind::SubdetailData, "SubdetailData", "Data (vnořená)"},
    {BandKind::Header, "Header", "Záhlaví dat"},
    {BandKind::Footer, "Footer", "Zápatí dat"},
    {BandKind::GroupHeader, "GroupHeader", "Záhlaví skupiny"},
    {BandKind::GroupFooter, "GroupFooter", "Zápatí skupiny"},
    {BandKind::Child, "Child", "Navazující pás"},
    {BandKind::Overlay, "Overlay", "Překryv stránky"},
};
}  // namespace

QString bandKindName(BandKind k) {
    for (const auto& kn : kKinds)
        if (kn.kind == k) return QString::fromLatin1(kn.name);
    return QString();
}

QString bandKindCaption(BandKind k) {
    for (const auto& kn : kKinds)
        if (kn.kind == k) return QString::fromUtf8(kn.caption);
    return QString();
}

// Case is ignored, so "masterdata" gives MasterData. On false k keeps its old value, so test the
// result first.
bool bandKindFromName(const QString& n, BandKind& k) {
    for (const auto& kn : kKinds) {
        if (n.compare(QLatin1String(kn.name), Qt::CaseInsensitive) == 0) {
            k = kn.kind;
            return true;
        }
    }
    return false;
}

bool isDataBand(BandKind k) { return dataLevel(k) > 0; }

// Nesting depth of a data band, from 1 for master to 3 for subdetail; isDataBand() relies on 0 for
// the other kinds.
int dataLevel(BandKind k) {
    switch (k) {
        case BandKind::MasterData: return 1;
        case BandKind::DetailData: return 2;
        case BandKind::SubdetailData: return 3;
        default: return 0;
    }
}

// --- Object ------------------------------------------------------------------

Object::~Object() = default;

QString Object::typeName() const {
    switch (m_type) {
        case ObjectType::Page: return QStringLiteral("Page");
        case ObjectType::Band: return QStringLiteral("Band");
        case ObjectType::Memo: return QStringLiteral("Memo");
        case ObjectType::Shape: return QStringLiteral("Shape");
        case ObjectType::Line: return QStringLiteral("Line");
        case ObjectType::Picture: return QStringLiteral("Picture");
        case ObjectType::CheckBox: return QStringLiteral("CheckBox");
        case ObjectType::SubReport: return QStringLiteral("SubReport");
    }
    return QString();
}

QString Object::typeCaption() const {
    switch (m_type) {
        case ObjectType::Page: return QStringLiteral("Stránka");
        case ObjectType::Band: return bandKindCaption(static_cast<const Band*>(this)->Kind);
        case ObjectType::Memo: return QStringLiteral("Text");
        case ObjectType::Shape: return QStringLiteral("Tvar");
        case ObjectType::Line: return QStringLiteral("Čára");
        case ObjectType::Picture: return QStringLiteral("Obrázek");
        case ObjectType::CheckBox: return QStringLiteral("Zaškrtávací pole");
        case ObjectType::SubReport: return QStringLiteral("Podsestava");
    }
    return QString();
}

// Report::addPage() sets the link on the page alone; objects below reach it over their parents.
Report* Object::report() const {
    const Object* o = this;
    while (o->m_parent) o = o->m_parent;
    return o->m_report;
}

// Takes ownership of child, which must not be null; the raw pointer is fetched before the move
// empties it. With 3 children, index 1 inserts before the second, while 3 or a negative index
// appends.
Object* Object::addChild(std::unique_ptr<Object> child, int index) {
    child->m_parent = this;
    Object* raw = child.get();
    if (index < 0 || index >= int(m_children.size()))
        m_children.push_back(std::move(child));
    else
        m_children.insert(m_children.begin() + index, std::move(child));
    return raw;
}

// Searches direct children only. Erasing the owning pointer destroys the child and its subtree, so
// pointers into it are dead once this returns true.
bool Object::removeChild(Object* child) {
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->get() == child) {
            m_children.erase(it);
            return true;
        }
    }
    return false;
}

int Object::indexOfChild(const Object* child) const {
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == child) return int(i);
    return -1;
}

// Meant for a freshly made object, since the cloned children are added to those already here.
// Names are copied too, so a copy placed in the same report must be renamed before validate()
// accepts it.
void Object::copyBase(const Object& o) {
    Name = o.Name;
    Tag = o.Tag;
    Left = o.Left;
    Top = o.Top;
    Width = o.Width;
    Height = o.Height;
    Visible = o.Visible;
    Printable = o.Printable;
    for (const auto& c : o.m_children) addChild(c->clone());
}

void View::copyView(const View& o) {
    copyBase(o);
    font = o.font;
    frame = o.frame;
    Fill = o.Fill;
}

// Each clone() starts from a default object and assigns the class's own fields by hand. A field
// added to the class must be added here as well, or copies keep its default.
std::unique_ptr<Object> MemoView::clone() const {
    auto m = std::make_unique<MemoView>();
    m->copyView(*this);
    m->Text = Text;
    m->DataSet = DataSet;
    m->DataField = DataField;
    m->hAlign = hAlign;
    m->vAlign = vAlign;
    m->WordWrap = WordWrap;
    m->Stretch = Stretch;
    m->Literal = Literal;
    m->CharIndex = CharIndex;
    m->DisplayFormat = DisplayFormat;
    m->HideZeros = HideZeros;
    m->BoldTags = BoldTags;
    return m;
}

std::unique_ptr<Object> SubReportView::clone() const {
    auto m = std::make_unique<SubReportView>();
    m->copyView(*this);
    m->Page = Page;
    return m;
}

std::unique_ptr<Object> ShapeView::clone() const {
    auto m = std::make_unique<ShapeView>();
    m->copyView(*this);
    m->Kind = Kind;
    return m;
}

std::unique_ptr<Object> LineView::clone() const {
    auto m = std::make_unique<LineView>();
    m->copyView(*this);
    return m;
}

std::unique_ptr<Object> PictureView::clone() const {
    auto m = std::make_unique<PictureView>();
    m->copyView(*this);
    m->Picture = Picture;
    m->Stretch = Stretch;
    m->KeepAspect = KeepAspect;
    m->Center = Center;
    return m;
}

std::unique_ptr<Object> CheckBoxView::clone() const {
    auto m = std::make_unique<CheckBoxView>();
    m->copyView(*this);
    m->Checked = Checked;
    m->Expression = Expression;
    return m;
}

QList<View*> Band::views() const {
    QList<View*> out;
    for (const auto& c : children())
        if (c->isView()) out << static_cast<View*>(c.get());
    return out;
}

std::unique_ptr<Object> Band::clone() const {
    auto b = std::make_unique<Band>();
    b->copyBase(*this);
    b->Kind = Kind;
    b->DataSet = DataSet;
    b->RowCount = RowCount;
    b->Columns = Columns;
    b->ColumnWidth = ColumnWidth;
    b->StartNewPage = StartNewPage;
    b->Condition = Condition;
    b->ChildBand = ChildBand;
    b->DataBand = DataBand;
    b->PrintOnFirstPage = PrintOnFirstPage;
    b->ReprintOnNewPage = ReprintOnNewPage;
    b->ResetPageNumbers = ResetPageNumbers;
    b->StretchRow = StretchRow;
    return b;
}

// PaperWidth and PaperHeight describe the upright sheet, and landscape swaps them only here and in
// heightUnits(): paper of 210 by 297 mm is 297 mm wide in landscape. Margins are not subtracted.
double Page::widthUnits() const {
    return (orientation == Orientation::Portrait ? PaperWidth : PaperHeight) * kUnitsPerMm;
}

double Page::heightUnits() const {
    return (orientation == Orientation::Portrait ? PaperHeight : PaperWidth) * kUnitsPerMm;
}

QList<Band*> Page::bands() const {
    QList<Band*> out;
    for (const auto& c : children())
        if (c->type() == ObjectType::Band) out << static_cast<Band*>(c.get());
    return out;
}

std::unique_ptr<Object> Page::clone() const {
    auto p = std::make_unique<Page>();
    p->copyBase(*this);
    p->PaperWidth = PaperWidth;
    p->PaperHeight = PaperHeight;
    p->orientation = orientation;
    p->LeftMargin = LeftMargin;
    p->TopMargin = TopMargin;
    p->RightMargin = RightMargin;
    p->BottomMargin = BottomMargin;
    p->DataPage = DataPage;
    p->DataSet = DataSet;
    p->PrintOnPreviousPage = PrintOnPreviousPage;
    p->Background = Background;
    p->PrintBackground = PrintBackground;
    p->ResetPageNumbers = ResetPageNumbers;
    return p;
}

// --- Report ------------------------------------------------------------------

Report::Report() = default;
Report::~Report() = default;

Page* Report::page(int index) const {
    if (index < 0 || index >= int(m_pages.size())) return nullptr;
    return m_pages[index].get();
}

Page* Report::addPage(const QString& name) {
    auto p = std::make_unique<Page>();
    p->Name = name.isEmpty() ? uniqueName(QStringLiteral("Page")) : name;
    return addPage(std::move(p));
}

// Index works as in Object::addChild(). The report takes ownership, and the link set here is what
// report() finds at the top of the page's tree.
Page* Report::addPage(std::unique_ptr<Page> page, int index) {
    page->m_report = this;
    Page* raw = page.get();
    if (index < 0 || index >= int(m_pages.size()))
        m_pages.push_back(std::move(page));
    else
        m_pages.insert(m_pages.begin() + index, std::move(page));
    return raw;
}

bool Report::removePage(Page* p) {
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->get() == p) {
            m_pages.erase(it);
            return true;
        }
    }
    return false;
}

// FileName, data sources and export filters stay. Destroying the pages invalidates every object
// pointer taken from this report.
void Report::clear() {
    m_pages.clear();
    m_variables.clear();
    Title.clear();
    Author.clear();
    Subject.clear();
    Creator.clear();
    Version.clear();
    Stored = false;
    UnknownNamesEmpty = false;
}

// Pages are cloned in depth, but the DataSource objects themselves are shared and join those
// already registered here. Export filters are not copied.
void Report::assign(const Report& other) {
    clear();
    for (const auto& p : other.m_pages) {
        auto c = p->clone();
        // clone() returns an Object pointer, but Page::clone() builds a Page, so the cast holds;
        // release() hands ownership straight to the new pointer.
        addPage(std::unique_ptr<Page>(static_cast<Page*>(c.release())));
    }
    m_variables = other.m_variables;
    FileName = other.FileName;
    Title = other.Title;
    Author = other.Author;
    Subject = other.Subject;
    Creator = other.Creator;
    Version = other.Version;
    Stored = other.Stored;
    UnknownNamesEmpty = other.UnknownNamesEmpty;
    for (DataSource* s : other.m_sources) registerDataSource(s);
}

namespace {
// Parent first, then its children in depth; this order decides which object wins when several
// match a search.
void collect(Object* o, QList<Object*>& out) {
    out << o;
    for (const auto& c : o->children()) collect(c.get(), out);
}
}  // namespace

QList<Object*> Report::allObjects() const {
    QList<Object*> out;
    for (const auto& p : m_pages) collect(p.get(), out);
    return out;
}

// An exact match anywhere beats one differing in case, so the first loose match is only remembered
// while the search goes on. With "memo1" stored before "Memo1", asking for "Memo1" gives the
// second and "MEMO1" the first.
Object* Report::findObject(const QString& name) const {
    if (name.isEmpty()) return nullptr;
    Object* caseMatch = nullptr;
    for (Object* o : allObjects()) {
        if (o->Name == name) return o;
        if (!caseMatch && o->Name.compare(name, Qt::CaseInsensitive) == 0) caseMatch = o;
    }
    return caseMatch;
}

Object* Report::findObjectExact(const QString& name) const {
    for (Object* o : allObjects())
        if (o->Name == name) return o;
    return nullptr;
}

QList<Object*> Report::findByTag(int tag) const {
    QList<Object*> out;
    for (Object* o : allObjects())
        if (o->Tag == tag) out << o;
    return out;
}

QList<Object*> Report::findByPrefix(const QString& prefix) const {
    QList<Object*> out;
    for (Object* o : allObjects())
        if (o->Name.startsWith(prefix, Qt::CaseInsensitive)) out << o;
    return out;
}

// Takes the lowest free number, ignoring case as validate() does: with Page1 and PAGE3 present,
// base "Page" gives "Page2".
QString Report::uniqueName(const QString& base) const {
    QSet<QString> used;
    for (Object* o : allObjects()) used.insert(o->Name.toLower());
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        if (!used.contains(candidate.toLower())) return candidate;
    }
}

// Throws at the first offender in tree order. "Memo1" and "memo1" count as duplicates, in line
// with the loose matching of findObject().
void Report::validate() const {
    QSet<QString> used;
    for (Object* o : allObjects()) {
        if (o->Name.isEmpty())
            throw Error(QStringLiteral("Objekt sestavy nemá název."), o->typeName());
        const QString key = o->Name.toLower();
        if (used.contains(key))
            throw Error(QStringLiteral("Název objektu je v sestavě použit dvakrát."), o->Name);
        used.insert(key);
    }
}

// Categories share the list with the variables and are skipped, so a category title is never taken
// for a variable.
int Report::variableIndex(const QString& name) const {
    for (int i = 0; i < m_variables.size(); ++i) {
        const Variable& v = m_variables[i];
        if (!v.isCategory() && v.Name.compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// A missing variable and an empty one look alike here; variableIndex() tells them apart.
QString Report::variableValue(const QString& name) const {
    const int i = variableIndex(name);
    return i < 0 ? QString() : m_variables[i].Value;
}

// An existing variable keeps its place and the spelling of its name. A new one goes to the end and
// so falls under the last category, if there is one.
void Report::setVariable(const QString& name, const QString& value) {
    const int i = variableIndex(name);
    if (i >= 0)
        m_variables[i].Value = value;
    else
        m_variables.append(Variable{name, value});
}

// A category entry opens a section that lasts until the next one. Variables before the first
// category belong to none, and sections with the same title are joined.
QStringList Report::variablesOfCategory(const QString& category) const {
    QStringList out;
    bool inside = false;
    for (const Variable& v : m_variables) {
        if (v.isCategory()) {
            // The first character of a category entry is not part of its title, hence mid(1).
            inside = v.Name.mid(1).compare(category.trimmed(), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inside) out << v.Name;
    }
    return out;
}

// Null and repeated registrations are ignored. Only the pointer is kept and the report does not
// delete it, so unregister a source before destroying it, or dataSource() would read a dead
// object.
void Report::registerDataSource(DataSource* source) {
    if (source && !m_sources.contains(source)) m_sources.append(source);
}

void Report::unregisterDataSource(DataSource* source) { m_sources.removeAll(source); }

// Among sources whose names differ only in case, the one registered first wins.
DataSource* Report::dataSource(const QString& name) const {
    for (DataSource* s : m_sources)
        if (s->UserName.compare(name, Qt::CaseInsensitive) == 0) return s;
    return nullptr;
}

// A filter is listed once at most, in the order of adding; null is ignored.
void Report::addExportFilter(ExportFilter* f) {
    if (f && !m_filters.contains(f)) m_filters.append(f);
}

void Report::removeExportFilter(ExportFilter* f) { m_filters.removeAll(f); }

}  // namespace report
