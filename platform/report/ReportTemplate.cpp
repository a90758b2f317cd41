/*
 * Turns report templates from XML into the object tree of a Report and back. Loading tests the
 * size, runs a streaming check that charges a memory budget, builds a DOM tree and lets the
 * readers make pages, bands and views of it; a fault throws Error and leaves the report cleared.
 * Saving leaves out most values that equal the readers' defaults, so a reader and its writer have
 * to be changed together. The older format is the same XML behind one line that carries the
 * version. While the readers run, a thread-local pointer gives them the budget for decoded
 * pictures.
 */
#include "ReportTemplate.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QSaveFile>

#include "FileWriteError.h"
#include "ReportLoadBudget.h"
#include "ReportPicture.h"
#include <QSet>
#include <QXmlStreamReader>
#include <atomic>
#include <cmath>

#include "ReportModel.h"
#include "XmlTagGuard.h"

namespace report {

namespace {

const QString kLoadError = QStringLiteral("Chybná tisková šablona.");

// Bounds of what a template may hold: deeper nesting than any report needs, paper
// larger than any printer takes, or coordinates beyond it are faults of the file.
constexpr int kMaxDepth = 64;
// In millimetres; bounds both sides of the paper and also its four margins.
constexpr double kMaxPaperMm = 5000;
constexpr double kMaxCoordinate = 100000;  // report units
constexpr double kMaxFontSize = 1000;

// Throws the load error with the line the tree remembers for the element. Being noreturn, it may
// stand last in functions that return a value, as in boolean() and enumAttr().
[[noreturn]] void fail(const QDomElement& e, const QString& what) {
    throw Error(kLoadError, QStringLiteral("řádek %1: %2").arg(e.lineNumber()).arg(what));
}

// Atomic because loads may run on several threads. A Budget reads it once, when it is constructed,
// so a change affects the loads that start later and not one under way.
std::atomic<qint64> g_budgetConstant{kTemplateBudgetConstant};

// What one load may build (see ReportTemplate.h), charged as it is built: the check pass
// charges the elements, attributes and texts, the reading of pictures their decoded size.
class Budget : public LoadBudget {
  public:
    // The limit is made of a share that grows with the size of the file and of a constant part, so
    // that a small template still has room for its pictures.
    explicit Budget(qint64 fileBytes)
        : LoadBudget(fileBytes, kTemplateBytesPerFileByte, g_budgetConstant.load()) {}
    // Turns a refused charge into a load error that names the line, so callers need not test a
    // result and nothing past the limit is built.
    void charge(qint64 bytes, qint64 line) {
        if (!LoadBudget::charge(bytes))
            throw Error(kLoadError, QStringLiteral("řádek %1: šablona by v paměti zabrala %2").arg(line).arg(limitText()));
    }
};

// The budget of the load under way on this thread (readImage charges it).
thread_local Budget* t_budget = nullptr;

// Attribute reader that refuses attributes it was not asked for.
class Attrs {
  public:
    explicit Attrs(const QDomElement& e) : m_e(e) {}
    // Marks the name as known even when the attribute is absent. Code that reads the element
    // directly, as readView does for FontStyle and Frame, has to ask has() first, or finish()
    // would refuse the attribute as unknown.
    bool has(const QString& n) {
        m_used.insert(n);
        return m_e.hasAttribute(n);
    }
    // The default stands for an absent attribute only; one that is present but empty gives an
    // empty string.
    QString str(const QString& n, const QString& def = QString()) { return has(n) ? m_e.attribute(n) : def; }
    double num(const QString& n, double def) {
        if (!has(n)) return def;
        bool ok = false;
        const double v = m_e.attribute(n).toDouble(&ok);
        if (!ok || !std::isfinite(v)) fail(m_e, QStringLiteral("atribut %1 není číslo: '%2'").arg(n, m_e.attribute(n)));
        return v;
    }
    // A number within [lo, hi].
    double bounded(const QString& n, double def, double lo, double hi) {
        // The default passes through the range test too, so a default outside [lo, hi] would
        // refuse each element that lacks the attribute.
        const double v = num(n, def);
        if (v < lo || v > hi)
            fail(m_e, QStringLiteral("atribut %1 je mimo rozsah %2 až %3: '%4'")
                          .arg(n, QString::number(lo), QString::number(hi), m_e.attribute(n)));
        return v;
    }
    int integer(const QString& n, int def) {
        if (!has(n)) return def;
        bool ok = false;
        const int v = m_e.attribute(n).toInt(&ok);
        if (!ok) fail(m_e, QStringLiteral("atribut %1 není celé číslo: '%2'").arg(n, m_e.attribute(n)));
        return v;
    }
    bool boolean(const QString& n, bool def) {
        if (!has(n)) return def;
        const QString v = m_e.attribute(n).trimmed().toLower();
        if (v == QLatin1String("1") || v == QLatin1String("true")) return true;
        if (v == QLatin1String("0") || v == QLatin1String("false")) return false;
        fail(m_e, QStringLiteral("atribut %1 není 0 ani 1: '%2'").arg(n, m_e.attribute(n)));
    }
    QColor color(const QString& n, const QColor& def) {
        // Three outcomes to keep apart: an absent attribute gives the default, an empty one or
        // "none" gives an invalid QColor, which stands for no colour, and a text QColor does not
        // know is a fault.
        if (!has(n)) return def;
        const QString v = m_e.attribute(n).trimmed();
        if (v.isEmpty() || v.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) return QColor();
        const QColor c(v);
        if (!c.isValid()) fail(m_e, QStringLiteral("atribut %1 není barva: '%2'").arg(n, v));
        return c;
    }
    // Refuses each attribute nobody asked for, so a misspelt name is reported and not silently
    // dropped. It has to come after the last read of the element: an attribute asked for later
    // would still count as unknown.
    void finish() {
        const QDomNamedNodeMap map = m_e.attributes();
        for (int i = 0; i < map.count(); ++i) {
            const QString n = map.item(i).nodeName();
            if (!m_used.contains(n)) fail(m_e, QStringLiteral("neznámý atribut %1 prvku %2").arg(n, m_e.tagName()));
        }
    }

  private:
    QDomElement m_e;
    QSet<QString> m_used;
};

// Reads what pages, bands and views have in common. Width and Height may be negative within the
// same bounds as the position. writeObject leaves out a Tag of 0 and Visible or Printable when
// true, so the defaults here have to stay the same.
void readObject(Attrs& a, Object& o) {
    o.Name = a.str(QStringLiteral("Name"));
    o.Tag = a.integer(QStringLiteral("Tag"), 0);
    o.Left = a.bounded(QStringLiteral("Left"), 0, -kMaxCoordinate, kMaxCoordinate);
    o.Top = a.bounded(QStringLiteral("Top"), 0, -kMaxCoordinate, kMaxCoordinate);
    o.Width = a.bounded(QStringLiteral("Width"), 0, -kMaxCoordinate, kMaxCoordinate);
    o.Height = a.bounded(QStringLiteral("Height"), 0, -kMaxCoordinate, kMaxCoordinate);
    o.Visible = a.boolean(QStringLiteral("Visible"), true);
    o.Printable = a.boolean(QStringLiteral("Printable"), true);
}

// Fills the attributes shared by all views. The defaults for font and frame are the values the
// view was constructed with, so this has to run on a fresh view, before anything else changes
// them.
void readView(const QDomElement& e, Attrs& a, View& v) {
    readObject(a, v);
    v.font.Name = a.str(QStringLiteral("FontName"), v.font.Name);
    v.font.Size = a.bounded(QStringLiteral("FontSize"), v.font.Size, 0.5, kMaxFontSize);
    v.font.Color = a.color(QStringLiteral("FontColor"), v.font.Color);
    // A list of words separated by spaces, such as "Bold Italic", in any order and case. A word
    // can only switch a style on, and an unknown word is a fault.
    if (a.has(QStringLiteral("FontStyle"))) {
        for (const QString& s : e.attribute(QStringLiteral("FontStyle")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (s.compare(QLatin1String("Bold"), Qt::CaseInsensitive) == 0) v.font.Bold = true;
            else if (s.compare(QLatin1String("Italic"), Qt::CaseInsensitive) == 0) v.font.Italic = true;
            else if (s.compare(QLatin1String("Underline"), Qt::CaseInsensitive) == 0) v.font.Underline = true;
            else fail(e, QStringLiteral("neznámý řez písma '%1'").arg(s));
        }
    }
    // Read like FontStyle, with "All" as a short form of the four sides. writeView lists the sides
    // one by one, so "All" is saved again as "Left Top Right Bottom".
    if (a.has(QStringLiteral("Frame"))) {
        for (const QString& s : e.attribute(QStringLiteral("Frame")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (s.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0)
                v.frame.Left = v.frame.Top = v.frame.Right = v.frame.Bottom = true;
            else if (s.compare(QLatin1String("Left"), Qt::CaseInsensitive) == 0) v.frame.Left = true;
            else if (s.compare(QLatin1String("Top"), Qt::CaseInsensitive) == 0) v.frame.Top = true;
            else if (s.compare(QLatin1String("Right"), Qt::CaseInsensitive) == 0) v.frame.Right = true;
            else if (s.compare(QLatin1String("Bottom"), Qt::CaseInsensitive) == 0) v.frame.Bottom = true;
            else fail(e, QStringLiteral("neznámá strana rámečku '%1'").arg(s));
        }
    }
    v.frame.Width = a.bounded(QStringLiteral("FrameWidth"), v.frame.Width, 0, 1000);
    v.frame.Color = a.color(QStringLiteral("FrameColor"), v.frame.Color);
    // Without the attribute the fill is an invalid colour, that is none; writeView relies on this
    // when it omits an invalid Fill.
    v.Fill = a.color(QStringLiteral("Fill"), QColor());
}

// Looks the text up in the given pairs of name and value, ignoring case. An absent attribute gives
// the default, while an unknown text is a fault and does not fall back to it. The names have to
// match those the writers put out.
template <typename E>
E enumAttr(const QDomElement& e, Attrs& a, const QString& name, E def, std::initializer_list<std::pair<const char*, E>> values) {
    if (!a.has(name)) return def;
    const QString v = e.attribute(name);
    for (const auto& p : values)
        if (v.compare(QLatin1String(p.first), Qt::CaseInsensitive) == 0) return p.second;
    fail(e, QStringLiteral("neznámá hodnota atributu %1: '%2'").arg(name, v));
}

// A picture's size is read from its header and charged before it is decoded.
QImage readImage(const QDomElement& e) {
    const QString text = e.text().trimmed();
    // An element without data is a picture left empty, not a fault; writeImage puts out nothing
    // for a null image, so the two agree.
    if (text.isEmpty()) return QImage();
    // fromBase64() skips characters outside its alphabet, so line breaks and indentation within
    // the data do no harm.
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    // The data has to pass as PNG before QImageReader is given the buffer; the text returned is
    // the reason for refusing it.
    const QString fault = pngDataFault(buf);
    if (!fault.isEmpty()) fail(e, fault);
    QImageReader reader(&buf);
    const QSize size = reader.size();
    if (!size.isValid()) fail(e, QStringLiteral("obrázek nelze přečíst"));
    // Four bytes a pixel: a picture of 2000 × 1500 is charged 12,000,000 bytes, however small its
    // packed data is. Width is widened to qint64 first, so the product does not overflow int. The
    // pointer is null outside the reading step of a load, and then nothing is charged.
    if (t_budget) t_budget->charge(qint64(size.width()) * size.height() * 4, e.lineNumber());
    const QImage img = reader.read();
    if (img.isNull()) fail(e, QStringLiteral("obrázek nelze přečíst"));
    return img;
}

// Refuses child elements but lets text through, which Memo needs for its text and Picture for its
// data. The error names the first child and its line.
void noChildren(const QDomElement& e) {
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        fail(c, QStringLiteral("prvek %1 nemůže obsahovat prvek %2").arg(e.tagName(), c.tagName()));
}

// Builds the view the tag names: each branch reads the shared attributes with readView, then its
// own, and the single finish() at the end serves all of them. An attribute of another kind of
// view, such as Checked on a Memo, is therefore refused. A new kind needs a branch here and a case
// in writeViewElement.
std::unique_ptr<View> readViewElement(const QDomElement& e) {
    Attrs a(e);
    const QString tag = e.tagName();
    std::unique_ptr<View> out;
    if (tag == QLatin1String("Memo")) {
        auto m = std::make_unique<MemoView>();
        readView(e, a, *m);
        // Taken without trimming, unlike the picture data and the version, since spaces at the
        // ends belong to the memo's text.
        m->Text = e.text();
        m->DataSet = a.str(QStringLiteral("DataSet"));
        m->DataField = a.str(QStringLiteral("DataField"));
        m->hAlign = enumAttr(e, a, QStringLiteral("HAlign"), HAlign::Left,
                             {{"Left", HAlign::Left}, {"Center", HAlign::Center}, {"Right", HAlign::Right}, {"Justify", HAlign::Justify}});
        m->vAlign = enumAttr(e, a, QStringLiteral("VAlign"), VAlign::Top,
                             {{"Top", VAlign::Top}, {"Center", VAlign::Center}, {"Bottom", VAlign::Bottom}});
        m->WordWrap = a.boolean(QStringLiteral("WordWrap"), true);
        m->Stretch = a.boolean(QStringLiteral("Stretch"), false);
        m->Literal = a.boolean(QStringLiteral("Literal"), false);
        m->CharIndex = a.integer(QStringLiteral("CharIndex"), 0);
        // integer() knows no range, so limits on whole numbers are tested after reading, here as
        // in readBand.
        if (m->CharIndex < 0) fail(e, QStringLiteral("atribut CharIndex nesmí být záporný"));
        m->DisplayFormat = a.str(QStringLiteral("DisplayFormat"));
        m->HideZeros = a.boolean(QStringLiteral("HideZeros"), false);
        m->BoldTags = a.boolean(QStringLiteral("BoldTags"), false);
        noChildren(e);
        out = std::move(m);
    } else if (tag == QLatin1String("SubReport")) {
        auto s = std::make_unique<SubReportView>();
        readView(e, a, *s);
        s->Page = a.str(QStringLiteral("Page"));
        // Tested here is just that a page is named, where the element's line is still at hand for
        // the message.
        if (s->Page.trimmed().isEmpty()) fail(e, QStringLiteral("podsestava nemá stránku (Page)"));
        noChildren(e);
        out = std::move(s);
    } else if (tag == QLatin1String("Shape")) {
        auto s = std::make_unique<ShapeView>();
        readView(e, a, *s);
        s->Kind = enumAttr(e, a, QStringLiteral("Kind"), ShapeKind::Rectangle,
                           {{"Rectangle", ShapeKind::Rectangle}, {"RoundRectangle", ShapeKind::RoundRectangle},
                            {"Ellipse", ShapeKind::Ellipse}, {"Triangle", ShapeKind::Triangle}, {"Diamond", ShapeKind::Diamond}});
        noChildren(e);
        out = std::move(s);
    } else if (tag == QLatin1String("Line")) {
        auto l = std::make_unique<LineView>();
        readView(e, a, *l);
        noChildren(e);
        out = std::move(l);
    } else if (tag == QLatin1String("Picture")) {
        auto p = std::make_unique<PictureView>();
        readView(e, a, *p);
        p->Stretch = a.boolean(QStringLiteral("Stretch"), true);
        p->KeepAspect = a.boolean(QStringLiteral("KeepAspect"), true);
        p->Center = a.boolean(QStringLiteral("Center"), true);
        // Comes before readImage, because text() of an element also takes in the text of nested
        // elements, which would then be decoded as part of the picture.
        noChildren(e);
        p->Picture = readImage(e);
        out = std::move(p);
    } else if (tag == QLatin1String("CheckBox")) {
        auto c = std::make_unique<CheckBoxView>();
        readView(e, a, *c);
        c->Checked = a.boolean(QStringLiteral("Checked"), false);
        c->Expression = a.str(QStringLiteral("Expression"));
        noChildren(e);
        out = std::move(c);
    } else {
        fail(e, QStringLiteral("neznámý druh objektu '%1'").arg(tag));
    }
    a.finish();
    return out;
}

// Reads a band with its views. Attributes are finished before the children are read, so a fault of
// the band itself is reported ahead of faults in its views.
std::unique_ptr<Band> readBand(const QDomElement& e) {
    Attrs a(e);
    auto b = std::make_unique<Band>();
    readObject(a, *b);
    // The kind has no default: a band without one is refused, and saveTemplate writes it for each
    // band. has() also marks the name as known before the element is read directly below.
    if (!a.has(QStringLiteral("Kind"))) fail(e, QStringLiteral("pás nemá druh (Kind)"));
    if (!bandKindFromName(e.attribute(QStringLiteral("Kind")), b->Kind))
        fail(e, QStringLiteral("neznámý druh pásu '%1'").arg(e.attribute(QStringLiteral("Kind"))));
    b->DataSet = a.str(QStringLiteral("DataSet"));
    b->RowCount = a.integer(QStringLiteral("RowCount"), 1);
    b->Columns = a.integer(QStringLiteral("Columns"), 1);
    b->ColumnWidth = a.bounded(QStringLiteral("ColumnWidth"), 0, 0, 100000);
    b->StartNewPage = a.boolean(QStringLiteral("StartNewPage"), false);
    b->Condition = a.str(QStringLiteral("Condition"));
    b->ChildBand = a.str(QStringLiteral("ChildBand"));
    b->DataBand = a.str(QStringLiteral("DataBand"));
    b->PrintOnFirstPage = a.boolean(QStringLiteral("PrintOnFirstPage"), true);
    b->ReprintOnNewPage = a.boolean(QStringLiteral("ReprintOnNewPage"), false);
    b->ResetPageNumbers = a.boolean(QStringLiteral("ResetPageNumbers"), false);
    b->StretchRow = a.boolean(QStringLiteral("StretchRow"), false);
    // A count of 0 rows is accepted, a negative one is not; the columns have to be at least 1.
    if (b->RowCount < 0) fail(e, QStringLiteral("atribut RowCount nesmí být záporný"));
    if (b->Columns < 1 || b->Columns > 100) fail(e, QStringLiteral("atribut Columns musí být 1 až 100"));
    a.finish();
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) b->addChild(readViewElement(c));
    return b;
}

// Reads a page with its bands and background. Absent sizes mean A4, 210 × 297 mm, with margins of
// 10 mm; saveTemplate writes sizes and margins in any case, so these defaults matter for templates
// that omit them.
std::unique_ptr<Page> readPage(const QDomElement& e) {
    Attrs a(e);
    auto p = std::make_unique<Page>();
    readObject(a, *p);
    // Read with num() and not with bounded(), whose limits are inclusive: the lower limit here is
    // above zero, and zero has to be refused.
    p->PaperWidth = a.num(QStringLiteral("PaperWidth"), 210);
    p->PaperHeight = a.num(QStringLiteral("PaperHeight"), 297);
    if (p->PaperWidth <= 0 || p->PaperHeight <= 0) fail(e, QStringLiteral("rozměr papíru musí být kladný"));
    if (p->PaperWidth > kMaxPaperMm || p->PaperHeight > kMaxPaperMm)
        fail(e, QStringLiteral("rozměr papíru přesahuje %1 mm").arg(kMaxPaperMm));
    p->orientation = enumAttr(e, a, QStringLiteral("Orientation"), Orientation::Portrait,
                              {{"Portrait", Orientation::Portrait}, {"Landscape", Orientation::Landscape}});
    p->LeftMargin = a.bounded(QStringLiteral("LeftMargin"), 10, 0, kMaxPaperMm);
    p->TopMargin = a.bounded(QStringLiteral("TopMargin"), 10, 0, kMaxPaperMm);
    p->RightMargin = a.bounded(QStringLiteral("RightMargin"), 10, 0, kMaxPaperMm);
    p->BottomMargin = a.bounded(QStringLiteral("BottomMargin"), 10, 0, kMaxPaperMm);
    p->ResetPageNumbers = a.boolean(QStringLiteral("ResetPageNumbers"), false);
    p->DataPage = a.boolean(QStringLiteral("DataPage"), false);
    p->DataSet = a.str(QStringLiteral("DataSet"));
    p->PrintOnPreviousPage = a.boolean(QStringLiteral("PrintOnPreviousPage"), false);
    p->PrintBackground = a.boolean(QStringLiteral("PrintBackground"), true);
    a.finish();
    // Bands are added in the order of the file. A further Background replaces the one before it,
    // though each of them has charged the budget.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == QLatin1String("Band"))
            p->addChild(readBand(c));
        else if (c.tagName() == QLatin1String("Background"))
            p->Background = readImage(c);
        else
            fail(c, QStringLiteral("neznámý druh objektu '%1'").arg(c.tagName()));
    }
    return p;
}

// Variables outside any category come first, so that no category takes them in.
void readVariables(Report& r, const QDomElement& e, bool top = true, int depth = 0) {
    // The recursion has a limit of its own besides the one checkStructure sets on the nesting of
    // elements.
    if (depth > kMaxDepth) fail(e, QStringLiteral("kategorie proměnných jsou vnořeny příliš hluboko"));
    // The report keeps variables and categories in one flat list, where a variable belongs to the
    // category last named before it. Category A holding y, followed by a plain variable x, becomes
    // x, " A", y; in the order of the file, x would have ended up within A.
    if (top) {
        for (QDomElement c = e.firstChildElement(QStringLiteral("Variable")); !c.isNull();
             c = c.nextSiblingElement(QStringLiteral("Variable"))) {
            Attrs a(c);
            const QString name = a.str(QStringLiteral("Name"));
            const QString value = a.str(QStringLiteral("Value"));
            a.finish();
            noChildren(c);
            // A leading space marks a category in the list, so a variable whose name starts with
            // one would be taken for a category.
            if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char(' ')))
                fail(c, QStringLiteral("proměnná nemá platný název"));
            if (r.hasVariable(name)) fail(c, QStringLiteral("proměnná '%1' je uvedena dvakrát").arg(name));
            r.variables().append(Variable{name, value});
        }
    }
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // The first loop has already added these; adding them again would report them as given
        // twice.
        if (top && c.tagName() == QLatin1String("Variable")) continue;
        if (c.tagName() == QLatin1String("Category")) {
            Attrs a(c);
            const QString name = a.str(QStringLiteral("Name")).trimmed();
            a.finish();
            if (name.isEmpty()) fail(c, QStringLiteral("kategorie proměnných nemá název"));
            // The name is trimmed before the marking space is put in front, so that exactly one
            // space leads and saveTemplate gets the name back by cutting off one character.
            r.variables().append(Variable{QLatin1Char(' ') + name, QString()});
            // Nested categories go into the same flat list: A holding B holding z gives " A", "
            // B", z. Their nesting is not kept, and saving writes A and B side by side.
            readVariables(r, c, false, depth + 1);
        } else if (c.tagName() == QLatin1String("Variable")) {
            Attrs a(c);
            const QString name = a.str(QStringLiteral("Name"));
            const QString value = a.str(QStringLiteral("Value"));
            a.finish();
            noChildren(c);
            if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char(' ')))
                fail(c, QStringLiteral("proměnná nemá platný název"));
            if (r.hasVariable(name)) fail(c, QStringLiteral("proměnná '%1' je uvedena dvakrát").arg(name));
            r.variables().append(Variable{name, value});
        } else {
            fail(c, QStringLiteral("neznámý prvek '%1' v proměnných").arg(c.tagName()));
        }
    }
}

// --- Writing -----------------------------------------------------------------------

QString colorText(const QColor& c) { return c.isValid() ? c.name(QColor::HexRgb) : QStringLiteral("none"); }
QString numText(double v) { return QString::number(v, 'g', 12); }

// Counterpart of readObject: name, position and size are written even when empty or zero, the rest
// only when it differs from the reader's default.
void writeObject(QDomElement& e, const Object& o) {
    e.setAttribute(QStringLiteral("Name"), o.Name);
    if (o.Tag) e.setAttribute(QStringLiteral("Tag"), o.Tag);
    e.setAttribute(QStringLiteral("Left"), numText(o.Left));
    e.setAttribute(QStringLiteral("Top"), numText(o.Top));
    e.setAttribute(QStringLiteral("Width"), numText(o.Width));
    e.setAttribute(QStringLiteral("Height"), numText(o.Height));
    if (!o.Visible) e.setAttribute(QStringLiteral("Visible"), QStringLiteral("0"));
    if (!o.Printable) e.setAttribute(QStringLiteral("Printable"), QStringLiteral("0"));
}

void writeView(QDomElement& e, const View& v) {
    writeObject(e, v);
    // Values equal to a default Font are left out. The reader then keeps the font of the freshly
    // constructed view, so that one has to start out the same.
    const Font def;
    if (v.font.Name != def.Name) e.setAttribute(QStringLiteral("FontName"), v.font.Name);
    if (v.font.Size != def.Size) e.setAttribute(QStringLiteral("FontSize"), numText(v.font.Size));
    if (v.font.Color != def.Color) e.setAttribute(QStringLiteral("FontColor"), colorText(v.font.Color));
    QStringList style;
    if (v.font.Bold) style << QStringLiteral("Bold");
    if (v.font.Italic) style << QStringLiteral("Italic");
    if (v.font.Underline) style << QStringLiteral("Underline");
    if (!style.isEmpty()) e.setAttribute(QStringLiteral("FontStyle"), style.join(QLatin1Char(' ')));
    QStringList frame;
    if (v.frame.Left) frame << QStringLiteral("Left");
    if (v.frame.Top) frame << QStringLiteral("Top");
    if (v.frame.Right) frame << QStringLiteral("Right");
    if (v.frame.Bottom) frame << QStringLiteral("Bottom");
    if (!frame.isEmpty()) e.setAttribute(QStringLiteral("Frame"), frame.join(QLatin1Char(' ')));
    // A width of 1 and black are taken as the values of a fresh frame; the reader falls back to
    // the frame's own values, so a change of those has to be made here too.
    if (v.frame.Width != 1) e.setAttribute(QStringLiteral("FrameWidth"), numText(v.frame.Width));
    if (v.frame.Color != QColor(Qt::black)) e.setAttribute(QStringLiteral("FrameColor"), colorText(v.frame.Color));
    if (v.Fill.isValid()) e.setAttribute(QStringLiteral("Fill"), colorText(v.Fill));
}

// Encodes the picture as PNG, whatever format it came from, since readImage accepts nothing else.
// A null image leaves the element empty.
void writeImage(QDomDocument& doc, QDomElement& e, const QImage& img) {
    if (img.isNull()) return;
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    e.appendChild(doc.createTextNode(QString::fromLatin1(bytes.toBase64())));
}

// Builds the element for one view and is the counterpart of readViewElement. type() decides the
// static_cast, so it has to agree with the real class of the object.
QDomElement writeViewElement(QDomDocument& doc, const View& v) {
    QDomElement e;
    switch (v.type()) {
        case ObjectType::Memo: {
            const auto& m = static_cast<const MemoView&>(v);
            e = doc.createElement(QStringLiteral("Memo"));
            writeView(e, m);
            if (!m.DataSet.isEmpty()) e.setAttribute(QStringLiteral("DataSet"), m.DataSet);
            if (!m.DataField.isEmpty()) e.setAttribute(QStringLiteral("DataField"), m.DataField);
            // Indexed by the numeric value of the enumerators: the names have to stand in their
            // order, counted from 0, and a new enumerator needs an entry here and in the reader's
            // list.
            static const char* h[] = {"Left", "Center", "Right", "Justify"};
            static const char* va[] = {"Top", "Center", "Bottom"};
            if (m.hAlign != HAlign::Left) e.setAttribute(QStringLiteral("HAlign"), QLatin1String(h[int(m.hAlign)]));
            if (m.vAlign != VAlign::Top) e.setAttribute(QStringLiteral("VAlign"), QLatin1String(va[int(m.vAlign)]));
            if (!m.WordWrap) e.setAttribute(QStringLiteral("WordWrap"), QStringLiteral("0"));
            if (m.Stretch) e.setAttribute(QStringLiteral("Stretch"), QStringLiteral("1"));
            if (m.Literal) e.setAttribute(QStringLiteral("Literal"), QStringLiteral("1"));
            if (m.CharIndex) e.setAttribute(QStringLiteral("CharIndex"), m.CharIndex);
            if (!m.DisplayFormat.isEmpty()) e.setAttribute(QStringLiteral("DisplayFormat"), m.DisplayFormat);
            if (m.HideZeros) e.setAttribute(QStringLiteral("HideZeros"), QStringLiteral("1"));
            if (m.BoldTags) e.setAttribute(QStringLiteral("BoldTags"), QStringLiteral("1"));
            if (!m.Text.isEmpty()) e.appendChild(doc.createTextNode(m.Text));
            break;
        }
        case ObjectType::Shape: {
            e = doc.createElement(QStringLiteral("Shape"));
            writeView(e, v);
            static const char* k[] = {"Rectangle", "RoundRectangle", "Ellipse", "Triangle", "Diamond"};
            // Written even for a rectangle, although the reader would take that as its default;
            // the names follow the order of ShapeKind like the arrays of Memo.
            e.setAttribute(QStringLiteral("Kind"), QLatin1String(k[int(static_cast<const ShapeView&>(v).Kind)]));
            break;
        }
        case ObjectType::Line:
            e = doc.createElement(QStringLiteral("Line"));
            writeView(e, v);
            break;
        case ObjectType::Picture: {
            const auto& p = static_cast<const PictureView&>(v);
            e = doc.createElement(QStringLiteral("Picture"));
            writeView(e, p);
            if (!p.Stretch) e.setAttribute(QStringLiteral("Stretch"), QStringLiteral("0"));
            if (!p.KeepAspect) e.setAttribute(QStringLiteral("KeepAspect"), QStringLiteral("0"));
            if (!p.Center) e.setAttribute(QStringLiteral("Center"), QStringLiteral("0"));
            writeImage(doc, e, p.Picture);
            break;
        }
        case ObjectType::SubReport: {
            e = doc.createElement(QStringLiteral("SubReport"));
            writeView(e, v);
            e.setAttribute(QStringLiteral("Page"), static_cast<const SubReportView&>(v).Page);
            break;
        }
        case ObjectType::CheckBox: {
            const auto& c = static_cast<const CheckBoxView&>(v);
            e = doc.createElement(QStringLiteral("CheckBox"));
            writeView(e, c);
            if (c.Checked) e.setAttribute(QStringLiteral("Checked"), QStringLiteral("1"));
            if (!c.Expression.isEmpty()) e.setAttribute(QStringLiteral("Expression"), c.Expression);
            break;
        }
        // A type without a case gives a null element, so its view would be missing from the saved
        // template.
        default: break;
    }
    return e;
}

}  // namespace

namespace {
// The one pass before the document tree is built: the tags bounded as they pass (the
// scan of tags in front of the parser), document types refused, the depth bounded and
// all the tree would hold charged to the budget. A file that fails any of them is
// refused before anything is built of it.
void checkStructure(const QByteArray& xml, Budget& budget) {
    QByteArray data = xml;  // shares the bytes, the buffer only reads them
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    // Stands between the buffer and the parser, so a tag is scanned before the parser gets to hold
    // it.
    xmlguard::GuardedDevice guard(&buf);
    QXmlStreamReader r(&guard);
    int depth = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        // The parser gives Invalid on malformed input and when its input is cut off; which of the
        // two it was is sorted out after the loop.
        if (t == QXmlStreamReader::Invalid) break;
        const qint64 line = r.lineNumber();
        switch (t) {
            case QXmlStreamReader::DTD:
                throw Error(kLoadError, QStringLiteral("řádek %1: šablona obsahuje definici typu dokumentu "
                                                       "(<!DOCTYPE …>), kterou obsahovat nesmí")
                                            .arg(line));
            case QXmlStreamReader::StartElement: {
                // The root counts as level 1, so 64 levels pass and the 65th is refused. The
                // readers that recurse rely on this bound as well.
                if (++depth > kMaxDepth)
                    throw Error(kLoadError, QStringLiteral("řádek %1: prvky jsou vnořeny hlouběji než %2 úrovní")
                                                .arg(line)
                                                .arg(kMaxDepth));
                // Text is counted as UTF-16, two bytes a character: an element Memo costs its
                // fixed part plus 8, an attribute Left="10" its fixed part plus 2 × (4 + 2) = 12.
                qint64 cost = kTemplateBytesPerElement + 2 * r.qualifiedName().size();
                for (const QXmlStreamAttribute& a : r.attributes())
                    cost += kTemplateBytesPerAttribute + 2 * (a.qualifiedName().size() + a.value().size());
                budget.charge(cost, line);
                break;
            }
            case QXmlStreamReader::EndElement: --depth; break;
            // The tree keeps every text, CDATA section, comment and instruction as a node of
            // its own (a text of white space alone it leaves out, a CDATA section never).
            case QXmlStreamReader::Characters:
                if (r.isCDATA() || !r.isWhitespace())
                    budget.charge(kTemplateBytesPerNode + 2 * r.text().size(), line);
                break;
            case QXmlStreamReader::Comment:
                budget.charge(kTemplateBytesPerNode + 2 * r.text().size(), line);
                break;
            case QXmlStreamReader::ProcessingInstruction:
                budget.charge(kTemplateBytesPerNode + 2 * (r.processingInstructionData().size() +
                                                           r.processingInstructionTarget().size()),
                              line);
                break;
            default: break;
        }
    }
    // Asked before the parser's own error, so that a tag refused by the scan is reported with its
    // real reason and place, and not as whatever the parser made of the input it got.
    if (guard.scanner().failed()) {
        const xmlguard::Finding& f = guard.scanner().finding();
        throw Error(kLoadError,
                    QStringLiteral("řádek %1, sloupec %2: %3").arg(f.line).arg(f.column).arg(xmlguard::describe(f)));
    }
    if (r.hasError())
        throw Error(kLoadError, QStringLiteral("řádek %1, sloupec %2: %3")
                                    .arg(r.lineNumber())
                                    .arg(r.columnNumber())
                                    .arg(r.errorString()));
}
}  // namespace

qint64 templateBudgetConstant() { return g_budgetConstant.load(); }

// Zero or a negative number brings back the built-in constant, which is also the way to undo an
// earlier setting.
void setTemplateBudgetConstant(qint64 bytes) { g_budgetConstant.store(bytes > 0 ? bytes : kTemplateBudgetConstant); }

namespace {
// The Czech reason a template of `bytes` is not loaded, empty when it may be.
QString templateSizeFault(qint64 bytes) {
    // A template of exactly the limit still loads.
    if (bytes <= kMaxTemplateBytes) return {};
    const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    // Counts 1024 × 1024 bytes as one MB and writes a decimal comma: 1,572,864 bytes read "1,5
    // MB".
    const auto mb = [&](qint64 b) { return cz.toString(double(b) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB"); };
    return QStringLiteral("šablona má %1, načíst lze šablonu nejvýše o velikosti %2").arg(mb(bytes), mb(kMaxTemplateBytes));
}
}  // namespace

void loadTemplate(Report& report, const QByteArray& xml) {
    // Cleared before any test, so a template refused below leaves an empty report and not the one
    // loaded before.
    report.clear();
    const QString tooLarge = templateSizeFault(xml.size());
    if (!tooLarge.isEmpty()) throw Error(kLoadError, tooLarge);
    Budget budget(xml.size());
    checkStructure(xml, budget);
    // The text passed the check: the tree is built of what was charged.
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    // A second parser with its own rules: text that passed the check may still be refused here,
    // and the error is reported in the same form.
    if (!doc.setContent(xml, &message, &line, &column))
        throw Error(kLoadError, QStringLiteral("řádek %1, sloupec %2: %3").arg(line).arg(column).arg(message));
    const QDomElement root = doc.documentElement();
    t_budget = &budget;
    // Resets the pointer on each way out, by return or by exception. The budget is a local of this
    // function, so a pointer left behind would dangle. Being declared after the budget, this
    // object is also destroyed before it.
    struct Unset {
        ~Unset() { t_budget = nullptr; }
    } unset;
    try {
        if (root.tagName() != QLatin1String("Report"))
            fail(root, QStringLiteral("kořenový prvek musí být Report, ne '%1'").arg(root.tagName()));
        Attrs a(root);
        report.Title = a.str(QStringLiteral("Title"));
        report.Author = a.str(QStringLiteral("Author"));
        report.Subject = a.str(QStringLiteral("Subject"));
        report.Creator = a.str(QStringLiteral("Creator"));
        report.UnknownNamesEmpty = a.boolean(QStringLiteral("UnknownNamesEmpty"), false);
        a.finish();
        // Elements are taken in the order of the file: pages and variables add up when there are
        // several, while a later Verze replaces an earlier one.
        for (QDomElement c = root.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString tag = c.tagName();
            if (tag == QLatin1String("Verze")) {
                report.Version = c.text().trimmed();
            } else if (tag == QLatin1String("Variables")) {
                readVariables(report, c);
            } else if (tag == QLatin1String("Page")) {
                report.addPage(readPage(c));
            } else {
                fail(c, QStringLiteral("neznámý druh objektu '%1'").arg(tag));
            }
        }
        try {
            // Runs when the whole report has been read. Its error is thrown anew under the common
            // load message, with the former message and detail joined as the detail.
            report.validate();
        } catch (const Error& e) {
            throw Error(kLoadError, e.message() + QStringLiteral(" ") + e.detail());
        }
    } catch (...) {
        // Pages read before the fault must not remain, so the half-built report is emptied; the
        // file name is carried over the clearing. The exception goes on unchanged.
        const QString fileName = report.FileName;
        report.clear();
        report.FileName = fileName;
        throw;
    }
}

void loadTemplateFile(Report& report, const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        report.clear();
        throw Error(QStringLiteral("Soubor tiskové šablony nelze otevřít."), fileName);
    }
    report.FileName = fileName;
    // Its size before it is read: a file of hundreds of megabytes is not read at all.
    const QString tooLarge = templateSizeFault(f.size());
    // loadTemplate tests the size again on the bytes it gets, for callers that hold the template
    // in memory.
    if (!tooLarge.isEmpty()) {
        report.clear();
        throw Error(kLoadError, tooLarge);
    }
    loadTemplate(report, f.readAll());
    // Set once more, because loadTemplate begins by clearing the report.
    report.FileName = fileName;
}

// Writes the tree the readers above expect. Flags and texts at their defaults are omitted, while
// names, positions, paper sizes, margins and the kind of a band are written in any case. A new
// property needs a line here and one in its reader with the same default, or it is lost on saving
// or refused on loading.
QByteArray saveTemplate(const Report& report) {
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Report"));
    doc.appendChild(root);
    if (!report.Title.isEmpty()) root.setAttribute(QStringLiteral("Title"), report.Title);
    if (!report.Author.isEmpty()) root.setAttribute(QStringLiteral("Author"), report.Author);
    if (!report.Subject.isEmpty()) root.setAttribute(QStringLiteral("Subject"), report.Subject);
    if (!report.Creator.isEmpty()) root.setAttribute(QStringLiteral("Creator"), report.Creator);
    if (report.UnknownNamesEmpty) root.setAttribute(QStringLiteral("UnknownNamesEmpty"), QStringLiteral("1"));
    if (!report.Version.isEmpty()) {
        QDomElement v = doc.createElement(QStringLiteral("Verze"));
        v.appendChild(doc.createTextNode(report.Version));
        root.appendChild(v);
    }
    if (!report.variables().isEmpty()) {
        QDomElement vars = doc.createElement(QStringLiteral("Variables"));
        root.appendChild(vars);
        // Turns the flat list back into elements: variables go into the category last met, and
        // those before the first category stand directly under Variables. " Totals" is written as
        // the category "Totals", the marking space cut off.
        QDomElement parent = vars;
        for (const Variable& var : report.variables()) {
            if (var.isCategory()) {
                QDomElement c = doc.createElement(QStringLiteral("Category"));
                c.setAttribute(QStringLiteral("Name"), var.Name.mid(1));
                vars.appendChild(c);
                parent = c;
                continue;
            }
            QDomElement ve = doc.createElement(QStringLiteral("Variable"));
            ve.setAttribute(QStringLiteral("Name"), var.Name);
            ve.setAttribute(QStringLiteral("Value"), var.Value);
            parent.appendChild(ve);
        }
    }
    for (int i = 0; i < report.pageCount(); ++i) {
        const Page* p = report.page(i);
        QDomElement pe = doc.createElement(QStringLiteral("Page"));
        writeObject(pe, *p);
        pe.setAttribute(QStringLiteral("PaperWidth"), numText(p->PaperWidth));
        pe.setAttribute(QStringLiteral("PaperHeight"), numText(p->PaperHeight));
        if (p->orientation == Orientation::Landscape) pe.setAttribute(QStringLiteral("Orientation"), QStringLiteral("Landscape"));
        pe.setAttribute(QStringLiteral("LeftMargin"), numText(p->LeftMargin));
        pe.setAttribute(QStringLiteral("TopMargin"), numText(p->TopMargin));
        pe.setAttribute(QStringLiteral("RightMargin"), numText(p->RightMargin));
        pe.setAttribute(QStringLiteral("BottomMargin"), numText(p->BottomMargin));
        if (p->DataPage) pe.setAttribute(QStringLiteral("DataPage"), QStringLiteral("1"));
        if (!p->DataSet.isEmpty()) pe.setAttribute(QStringLiteral("DataSet"), p->DataSet);
        if (p->PrintOnPreviousPage) pe.setAttribute(QStringLiteral("PrintOnPreviousPage"), QStringLiteral("1"));
        if (!p->PrintBackground) pe.setAttribute(QStringLiteral("PrintBackground"), QStringLiteral("0"));
        if (p->ResetPageNumbers) pe.setAttribute(QStringLiteral("ResetPageNumbers"), QStringLiteral("1"));
        // An empty Background element would be read back as no picture, so it is not written at
        // all.
        if (!p->Background.isNull()) {
            QDomElement bg = doc.createElement(QStringLiteral("Background"));
            writeImage(doc, bg, p->Background);
            pe.appendChild(bg);
        }
        for (const Band* b : p->bands()) {
            QDomElement be = doc.createElement(QStringLiteral("Band"));
            writeObject(be, *b);
            // Has to be a name bandKindFromName understands, or the band could not be loaded
            // again.
            be.setAttribute(QStringLiteral("Kind"), bandKindName(b->Kind));
            if (!b->DataSet.isEmpty()) be.setAttribute(QStringLiteral("DataSet"), b->DataSet);
            if (b->RowCount != 1) be.setAttribute(QStringLiteral("RowCount"), b->RowCount);
            if (b->Columns != 1) be.setAttribute(QStringLiteral("Columns"), b->Columns);
            if (b->ColumnWidth > 0) be.setAttribute(QStringLiteral("ColumnWidth"), b->ColumnWidth);
            if (b->StartNewPage) be.setAttribute(QStringLiteral("StartNewPage"), QStringLiteral("1"));
            if (!b->Condition.isEmpty()) be.setAttribute(QStringLiteral("Condition"), b->Condition);
            if (!b->ChildBand.isEmpty()) be.setAttribute(QStringLiteral("ChildBand"), b->ChildBand);
            if (!b->DataBand.isEmpty()) be.setAttribute(QStringLiteral("DataBand"), b->DataBand);
            if (!b->PrintOnFirstPage) be.setAttribute(QStringLiteral("PrintOnFirstPage"), QStringLiteral("0"));
            if (b->ReprintOnNewPage) be.setAttribute(QStringLiteral("ReprintOnNewPage"), QStringLiteral("1"));
            if (b->ResetPageNumbers) be.setAttribute(QStringLiteral("ResetPageNumbers"), QStringLiteral("1"));
            if (b->StretchRow) be.setAttribute(QStringLiteral("StretchRow"), QStringLiteral("1"));
            // Views are written in the order the band holds them, and readBand adds them in the
            // same order.
            for (const View* v : b->views()) be.appendChild(writeViewElement(doc, *v));
            pe.appendChild(be);
        }
        root.appendChild(pe);
    }
    return doc.toByteArray(1);
}

// QSaveFile writes to a temporary file and puts it in place of the old one at commit(), so a
// failed write leaves the former file as it was.
void writeFileAtomically(const QString& fileName, const QByteArray& data) {
    QSaveFile f(fileName);
    // Builds the error when called, not here, so it carries the state of the file at the moment of
    // the failure.
    const auto failed = [&] {
        return Error(QStringLiteral("Soubor nelze zapsat."), fileName + QStringLiteral(": ") + fileio::writeErrorText(f));
    };
    if (!f.open(QIODevice::WriteOnly)) throw failed();
    if (f.write(data) != data.size()) {
        // The reason is taken from the file before cancelWriting() touches it.
        const Error e = failed();
        f.cancelWriting();
        throw e;
    }
    // Data still buffered is written out here, so a full disk may show no earlier than this;
    // without commit() nothing would appear under the file name.
    if (!f.commit()) throw failed();
}

void saveTemplateFile(Report& report, const QString& fileName) {
    // The extension alone picks the format, ".PTS" just as ".pts".
    const bool older = fileName.endsWith(QLatin1String(".pts"), Qt::CaseInsensitive);
    writeFileAtomically(fileName, older ? saveOlderTemplate(report) : saveTemplate(report));
    // Reached only when the write went through; after an error the report keeps its former name.
    report.FileName = fileName;
}

void loadOlderTemplate(Report& report, const QByteArray& data) {
    // Splits the data into the line with the version and the XML after it. Without a line break
    // all of it is the first line and the XML is empty, which loadTemplate refuses.
    const int nl = data.indexOf('\n');
    const QByteArray first = nl < 0 ? data : data.left(nl);
    if (!first.contains("verze")) {
        // The refusals ahead of loadTemplate clear the report themselves, so it ends up empty as
        // after other failed loads.
        report.clear();
        throw Error(kLoadError, QStringLiteral("první řádek šablony nenese verzi (\"Sestava verze N;\")"));
    }
    // The version of the first line wins over an element of the XML part. It is saved
    // into that part as text, where control characters cannot stand: a version with one
    // is refused as the template's fault (it would be saved into a template that no
    // longer loads).
    const QString line = QString::fromUtf8(first).trimmed();
    // Takes what stands between "verze" and the last character, the semicolon. In "Sestava verze
    // 12;" the word is at 8 and the size is 17, so 17 - 8 - 6 = 3 characters from 13 on give "
    // 12", trimmed to "12". The line was trimmed before, since the \r of a Windows line end would
    // otherwise be taken for the last character.
    const int at = line.indexOf(QLatin1String("verze"));
    const QString version = line.mid(at + 5, line.size() - at - 6).trimmed();
    for (const QChar c : version)
        if (c.category() == QChar::Other_Control) {
            report.clear();
            throw Error(kLoadError, QStringLiteral("verze v prvním řádku šablony obsahuje řídicí znak (kód %1)")
                                        .arg(c.unicode()));
        }
    loadTemplate(report, nl < 0 ? QByteArray() : data.mid(nl + 1));
    // Set after the load, because loadTemplate clears the report and may put the text of a Verze
    // element here.
    report.Version = version;
}

QByteArray saveOlderTemplate(const Report& report) {
    // A report without a version is written as version 0 and has the version "0" once it is loaded
    // again.
    const QString version = report.Version.isEmpty() ? QStringLiteral("0") : report.Version;
    return QStringLiteral("Sestava verze %1;\n").arg(version).toUtf8() + saveTemplate(report);
}

}  // namespace report
