// The OpenDocument spreadsheet (.ods) writer of TDASheet: one table "List1" in
// content.xml, its cell styles and number formats as automatic styles, and the
// package parts (mimetype first and stored, styles.xml, meta.xml, the manifest).

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include "DAerror.h"
#include "DAoffice.h"
#include "DAzipArchive.h"

namespace DAoffice {

namespace {

// This one constant feeds both the mimetype part of the package and the media type of the "/"
// entry in the manifest, so the two always agree.
const char* const kMimeType = "application/vnd.oasis.opendocument.spreadsheet";
// The writer looks a namespace up by its URI and finds the prefix from it. Elements below are
// therefore written with these constants, and the prefixes appear only where the namespaces are
// declared.
const QString kNsOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kNsStyle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString kNsText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString kNsTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kNsFo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString kNsNumber = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
const QString kNsMeta = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:meta:1.0");
const QString kNsManifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");

// What XML 1.0 cannot carry is left out of a text (control characters but tab and
// line ends).
QString xmlSafe(const QString& s) {
    // The text is filtered by UTF-16 unit, so a dropped character leaves no placeholder: "a",
    // U+0001, "b" becomes "ab". XML 1.0 has no escape for these characters either, and one of them
    // would make the whole part unreadable.
    QString out;
    out.reserve(s.size());
    for (const QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u >= 0x20 || u == '\t' || u == '\n' || u == '\r') {
            // These two noncharacters lie above the control range but are also outside the
            // characters XML 1.0 allows.
            if (u != 0xFFFE && u != 0xFFFF) out.append(ch);
        }
    }
    return out;
}

// Must be called before the root element is started, because the writer attaches the declarations
// to the next start element. The meta and manifest namespaces are not among them; the parts that
// need those declare them themselves.
void writeNamespaces(QXmlStreamWriter& w) {
    w.writeNamespace(kNsOffice, QStringLiteral("office"));
    w.writeNamespace(kNsStyle, QStringLiteral("style"));
    w.writeNamespace(kNsText, QStringLiteral("text"));
    w.writeNamespace(kNsTable, QStringLiteral("table"));
    w.writeNamespace(kNsFo, QStringLiteral("fo"));
    w.writeNamespace(kNsNumber, QStringLiteral("number"));
}

// A paragraph text: runs of spaces, tabs and line ends in the elements of the format
// (a line end starts a new paragraph).
void writeParagraphs(QXmlStreamWriter& w, const QString& text) {
    // "\r\n" stands first in the pattern so that a Windows line end counts as one break, not two.
    // An empty text still splits into one empty line and so gives one empty paragraph; a line end
    // at the very end gives an empty last paragraph.
    const QStringList lines = xmlSafe(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        w.writeStartElement(kNsText, QStringLiteral("p"));
        // Characters collected but not yet written. They have to be flushed before any tab or
        // space element, otherwise the element would land in front of the text it follows.
        QString run;
        int i = 0;
        while (i < line.size()) {
            const QChar c = line.at(i);
            if (c == QLatin1Char('\t')) {
                w.writeCharacters(run);
                run.clear();
                w.writeEmptyElement(kNsText, QStringLiteral("tab"));
                ++i;
                continue;
            }
            if (c == QLatin1Char(' ')) {
                int n = 0;
                while (i + n < line.size() && line.at(i + n) == QLatin1Char(' ')) ++n;
                // One space after a word is kept as it is; the rest of a run, and the
                // spaces that lead or end the paragraph or follow a tab, are counted
                // (readers drop white space that stands alone).
                int counted = n;
                // An empty run means the spaces lead the paragraph or follow a tab. Example "a
                // b": n is 3, one space joins the run, counted becomes 2, and the output is "a ",
                // a space element with count 2, then "b". For "a " at the end of the line nothing
                // is kept and counted stays 1.
                if (!run.isEmpty() && i + n < line.size()) {
                    run.append(QLatin1Char(' '));
                    counted = n - 1;
                }
                // A single space between two words leaves nothing to count, so the run simply goes
                // on and "a b" is written in one piece.
                if (counted > 0) {
                    w.writeCharacters(run);
                    run.clear();
                    w.writeEmptyElement(kNsText, QStringLiteral("s"));
                    // The format takes a missing count as 1.
                    if (counted > 1) w.writeAttribute(kNsText, QStringLiteral("c"), QString::number(counted));
                }
                i += n;
                continue;
            }
            run.append(c);
            ++i;
        }
        w.writeCharacters(run);
        w.writeEndElement();
    }
}

// The number format of a cell as a data style: "@" text, "0" / "0.00..." a fixed
// number of decimals; dates by their kind. Empty: the general format.
struct DataStyle {
    // decimals is set only for Fixed and stays 0 for the other kinds, so two styles of the same
    // other kind compare as equal and share one map entry.
    enum Kind { None, Text, Fixed, Date, DateTime } kind = None;
    int decimals = 0;
    bool operator<(const DataStyle& o) const {
        return kind != o.kind ? kind < o.kind : decimals < o.decimals;
    }
};

// Called twice for each cell, once to collect the styles and once to look the name up while
// writing. It must depend on nothing but the cell, or the lookup would miss. For a date the kind
// decides and the cell's format text is ignored.
DataStyle dataStyleOf(const TDASheet::Cell& c) {
    DataStyle d;
    if (c.kind == TDASheet::Cell::Date) {
        d.kind = c.dateOnly ? DataStyle::Date : DataStyle::DateTime;
        return d;
    }
    if (c.format == QLatin1String("@")) {
        d.kind = DataStyle::Text;
        return d;
    }
    // The group catches only the zeros after the point: "0.00" gives 2 decimals. For "0" the group
    // takes no part in the match, its length is 0 and so are the decimals. Any other format, such
    // as "0.0#", does not match and falls back to the general format.
    static const QRegularExpression fixed(QStringLiteral("^0(?:\\.(0+))?$"));
    const QRegularExpressionMatch m = fixed.match(c.format);
    if (m.hasMatch()) {
        d.kind = DataStyle::Fixed;
        d.decimals = int(m.capturedLength(1));
    }
    return d;
}

// Key for one automatic cell style. The default value, no data style and not bold, stands for a
// plain cell and never gets a name.
struct CellStyle {
    DataStyle data;
    bool bold = false;
    bool operator<(const CellStyle& o) const {
        if (bold != o.bold) return bold < o.bold;
        return data < o.data;
    }
};

// An attribute written after writeEmptyElement belongs to that empty element, whose tag is still
// open. Each attribute must therefore follow its element directly, before the next element or
// text.
void writeDataStyle(QXmlStreamWriter& w, const QString& name, const DataStyle& d) {
    auto text = [&w](const QString& t) { w.writeTextElement(kNsNumber, QStringLiteral("text"), t); };
    switch (d.kind) {
        case DataStyle::None:
            return;
        case DataStyle::Text:
            w.writeStartElement(kNsNumber, QStringLiteral("text-style"));
            w.writeAttribute(kNsStyle, QStringLiteral("name"), name);
            w.writeEmptyElement(kNsNumber, QStringLiteral("text-content"));
            w.writeEndElement();
            return;
        case DataStyle::Fixed:
            w.writeStartElement(kNsNumber, QStringLiteral("number-style"));
            w.writeAttribute(kNsStyle, QStringLiteral("name"), name);
            w.writeEmptyElement(kNsNumber, QStringLiteral("number"));
            w.writeAttribute(kNsNumber, QStringLiteral("decimal-places"), QString::number(d.decimals));
            w.writeAttribute(kNsNumber, QStringLiteral("min-integer-digits"), QStringLiteral("1"));
            w.writeEndElement();
            return;
        case DataStyle::Date:
        case DataStyle::DateTime:
            // d.m.yyyy, with h:mm:ss for a date and time.
            w.writeStartElement(kNsNumber, QStringLiteral("date-style"));
            w.writeAttribute(kNsStyle, QStringLiteral("name"), name);
            w.writeEmptyElement(kNsNumber, QStringLiteral("day"));
            text(QStringLiteral("."));
            w.writeEmptyElement(kNsNumber, QStringLiteral("month"));
            text(QStringLiteral("."));
            w.writeEmptyElement(kNsNumber, QStringLiteral("year"));
            // "long" asks for a four-digit year, and below for two-digit minutes and seconds. Day,
            // month and hours go without it and get no leading zero, as in 5.3.2024 7:05:09.
            w.writeAttribute(kNsNumber, QStringLiteral("style"), QStringLiteral("long"));
            if (d.kind == DataStyle::DateTime) {
                text(QStringLiteral(" "));
                w.writeEmptyElement(kNsNumber, QStringLiteral("hours"));
                text(QStringLiteral(":"));
                w.writeEmptyElement(kNsNumber, QStringLiteral("minutes"));
                w.writeAttribute(kNsNumber, QStringLiteral("style"), QStringLiteral("long"));
                text(QStringLiteral(":"));
                w.writeEmptyElement(kNsNumber, QStringLiteral("seconds"));
                w.writeAttribute(kNsNumber, QStringLiteral("style"), QStringLiteral("long"));
            }
            w.writeEndElement();
            return;
    }
}

// The value as the cell shows it (the paragraph beside the value).
QString shownNumber(double v, const DataStyle& d) {
    // With the "0.00" format 1234.5 becomes "1234,50"; without a fixed format it becomes "1234,5",
    // the fewest digits that still read back as the same double.
    const QString shown = d.kind == DataStyle::Fixed ? QString::number(v, 'f', d.decimals)
                                                     : QString::number(v, 'g', QLocale::FloatingPointShortest);
    return QString(shown).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Relies on the map's key order, row first and then column: the cells arrive as the table needs
// them and gaps follow from the difference of neighbouring keys. The cells are gone through for
// the styles first, because the automatic styles stand before the body that refers to them.
QByteArray contentXml(const QMap<QPair<int, int>, TDASheet::Cell>& cells) {
    // The styles in use, named in the order first met.
    QMap<CellStyle, QString> cellStyles;
    // Kept apart from the cell styles because several of those can share one number format. A
    // plain and a bold cell with "0.00" give two cell styles, both pointing to the same data
    // style.
    QMap<DataStyle, QString> dataStyles;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        CellStyle s{dataStyleOf(it.value()), it.value().bold};
        if (s.data.kind == DataStyle::None && !s.bold) continue;
        if (s.data.kind != DataStyle::None && !dataStyles.contains(s.data))
            dataStyles.insert(s.data, QStringLiteral("N%1").arg(dataStyles.size() + 1));
        if (!cellStyles.contains(s)) cellStyles.insert(s, QStringLiteral("ce%1").arg(cellStyles.size() + 1));
    }
    // Starts at 1 so that even an empty sheet declares a column, while rows stays 0 only when
    // there are no cells at all.
    int columns = 1;
    int rows = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        columns = qMax(columns, it.key().second);
        rows = qMax(rows, it.key().first);
    }

    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    writeNamespaces(w);  // declared on the root element
    w.writeStartElement(kNsOffice, QStringLiteral("document-content"));
    w.writeAttribute(kNsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(kNsOffice, QStringLiteral("automatic-styles"));
    for (auto it = dataStyles.cbegin(); it != dataStyles.cend(); ++it) writeDataStyle(w, it.value(), it.key());
    for (auto it = cellStyles.cbegin(); it != cellStyles.cend(); ++it) {
        w.writeStartElement(kNsStyle, QStringLiteral("style"));
        w.writeAttribute(kNsStyle, QStringLiteral("name"), it.value());
        w.writeAttribute(kNsStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
        w.writeAttribute(kNsStyle, QStringLiteral("parent-style-name"), QStringLiteral("Default"));
        // The data style was entered in the map together with this cell style, so the name is
        // always found.
        if (it.key().data.kind != DataStyle::None)
            w.writeAttribute(kNsStyle, QStringLiteral("data-style-name"), dataStyles.value(it.key().data));
        if (it.key().bold) {
            w.writeEmptyElement(kNsStyle, QStringLiteral("text-properties"));
            w.writeAttribute(kNsFo, QStringLiteral("font-weight"), QStringLiteral("bold"));
        }
        w.writeEndElement();
    }
    w.writeEndElement();  // automatic-styles

    w.writeStartElement(kNsOffice, QStringLiteral("body"));
    w.writeStartElement(kNsOffice, QStringLiteral("spreadsheet"));
    w.writeStartElement(kNsTable, QStringLiteral("table"));
    w.writeAttribute(kNsTable, QStringLiteral("name"), QStringLiteral("List1"));
    w.writeEmptyElement(kNsTable, QStringLiteral("table-column"));
    if (columns > 1) w.writeAttribute(kNsTable, QStringLiteral("number-columns-repeated"), QString::number(columns));

    // Writes a gap of n cells as one element with a repeat count. Zero or less writes nothing, so
    // callers need not check for neighbouring cells.
    auto emptyCells = [&w](int n) {
        if (n <= 0) return;
        w.writeEmptyElement(kNsTable, QStringLiteral("table-cell"));
        if (n > 1) w.writeAttribute(kNsTable, QStringLiteral("number-columns-repeated"), QString::number(n));
    };
    auto emptyRows = [&](int n) {
        if (n <= 0) return;
        w.writeStartElement(kNsTable, QStringLiteral("table-row"));
        if (n > 1) w.writeAttribute(kNsTable, QStringLiteral("number-rows-repeated"), QString::number(n));
        // A row must hold at least one cell, even when it is empty.
        emptyCells(1);
        w.writeEndElement();
    };
    int row = 0;  // the last row written
    auto it = cells.cbegin();
    while (it != cells.cend()) {
        const int r = it.key().first;
        // With cells in rows 1 and 4 only, the second pass has row = 1 and r = 4 and writes 4 - 1
        // - 1 = 2 empty rows.
        emptyRows(r - row - 1);
        w.writeStartElement(kNsTable, QStringLiteral("table-row"));
        int col = 0;
        // Moves the same iterator as the outer loop, which has no step of its own. It takes at
        // least the cell that set r and stops at the first cell of the next row.
        for (; it != cells.cend() && it.key().first == r; ++it) {
            const int c = it.key().second;
            // Cells in columns 2 and 5 give a gap of 1 before the first and of 2 between them.
            emptyCells(c - col - 1);
            col = c;
            const TDASheet::Cell& cell = it.value();
            const CellStyle style{dataStyleOf(cell), cell.bold};
            w.writeStartElement(kNsTable, QStringLiteral("table-cell"));
            // A plain cell has no entry in the map; the empty name leaves the attribute out.
            if (const QString name = cellStyles.value(style); !name.isEmpty())
                w.writeAttribute(kNsTable, QStringLiteral("style-name"), name);
            switch (cell.kind) {
                case TDASheet::Cell::Text:
                    w.writeAttribute(kNsOffice, QStringLiteral("value-type"), QStringLiteral("string"));
                    writeParagraphs(w, cell.text);
                    break;
                case TDASheet::Cell::Number:
                    w.writeAttribute(kNsOffice, QStringLiteral("value-type"), QStringLiteral("float"));
                    // The stored value keeps the point as decimal separator whatever the system's
                    // locale; only the paragraph beside it has the comma. 1234.5 in the "0.00"
                    // format is stored as "1234.5" and shown as "1234,50".
                    w.writeAttribute(kNsOffice, QStringLiteral("value"),
                                     QString::number(cell.number, 'g', QLocale::FloatingPointShortest));
                    writeParagraphs(w, shownNumber(cell.number, style.data));
                    break;
                case TDASheet::Cell::Date: {
                    const bool dateOnly = cell.dateOnly;
                    w.writeAttribute(kNsOffice, QStringLiteral("value-type"), QStringLiteral("date"));
                    // The value is in ISO form, as the format requires, and the paragraph below
                    // repeats it in the Czech order of day, month and year.
                    w.writeAttribute(kNsOffice, QStringLiteral("date-value"),
                                     cell.date.toString(dateOnly ? QStringLiteral("yyyy-MM-dd")
                                                                 : QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
                    writeParagraphs(w, cell.date.toString(dateOnly ? QStringLiteral("dd.MM.yyyy")
                                                                   : QStringLiteral("dd.MM.yyyy H:mm:ss")));
                    break;
                }
            }
            w.writeEndElement();
        }
        w.writeEndElement();  // table-row
        row = r;
    }
    if (rows == 0) emptyRows(1);  // a table has at least one row
    w.writeEndElement();  // table
    w.writeEndElement();  // spreadsheet
    w.writeEndElement();  // body
    w.writeEndElement();  // document-content
    w.writeEndDocument();
    return out;
}

// Holds nothing but the "Default" cell style, which every automatic style in content.xml names as
// its parent. The name has to be the same in both places.
QByteArray stylesXml() {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    writeNamespaces(w);  // declared on the root element
    w.writeStartElement(kNsOffice, QStringLiteral("document-styles"));
    w.writeAttribute(kNsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(kNsOffice, QStringLiteral("styles"));
    w.writeStartElement(kNsStyle, QStringLiteral("style"));
    w.writeAttribute(kNsStyle, QStringLiteral("name"), QStringLiteral("Default"));
    w.writeAttribute(kNsStyle, QStringLiteral("family"), QStringLiteral("table-cell"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray metaXml() {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kNsOffice, QStringLiteral("office"));
    w.writeNamespace(kNsMeta, QStringLiteral("meta"));
    w.writeStartElement(kNsOffice, QStringLiteral("document-meta"));
    w.writeAttribute(kNsOffice, QStringLiteral("version"), QStringLiteral("1.2"));
    w.writeStartElement(kNsOffice, QStringLiteral("meta"));
    w.writeTextElement(kNsMeta, QStringLiteral("generator"), QStringLiteral("TOLMARK"));
    // Local time without a zone, taken at the moment of saving, so two exports of the same sheet
    // can differ in this part.
    w.writeTextElement(kNsMeta, QStringLiteral("creation-date"),
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Lists the package's parts for the reader. A part added in SaveAsOpenDocument needs an entry here
// too; mimetype and the manifest itself are not listed.
QByteArray manifestXml() {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    w.writeNamespace(kNsManifest, QStringLiteral("manifest"));
    w.writeStartElement(kNsManifest, QStringLiteral("manifest"));
    w.writeAttribute(kNsManifest, QStringLiteral("version"), QStringLiteral("1.2"));
    auto entry = [&w](const QString& path, const QString& type) {
        w.writeEmptyElement(kNsManifest, QStringLiteral("file-entry"));
        w.writeAttribute(kNsManifest, QStringLiteral("full-path"), path);
        w.writeAttribute(kNsManifest, QStringLiteral("media-type"), type);
        // Only the entry for the package as a whole carries the version of the format.
        if (path == QLatin1String("/")) w.writeAttribute(kNsManifest, QStringLiteral("version"), QStringLiteral("1.2"));
    };
    entry(QStringLiteral("/"), QString::fromLatin1(kMimeType));
    entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
    entry(QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
    entry(QStringLiteral("meta.xml"), QStringLiteral("text/xml"));
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

}  // namespace

void TDASheet::SaveAsOpenDocument(const QString& pFileName) const {
    // Discarded (nothing written) unless closed.
    TZipArchive p(pFileName, TZipArchive::Mode::Create);
    // The type of the package first and uncompressed, as readers look for it.
    p.addData(QStringLiteral("mimetype"), QByteArray(kMimeType), TZipArchive::Stored);
    // Each part is built completely in memory before it is handed to the archive.
    p.addData(QStringLiteral("content.xml"), contentXml(m_cells));
    p.addData(QStringLiteral("styles.xml"), stylesXml());
    p.addData(QStringLiteral("meta.xml"), metaXml());
    p.addData(QStringLiteral("META-INF/manifest.xml"), manifestXml());
    // Has to stay the last step: an exception in any step above skips it, and no half-written
    // package is left as the result.
    p.close();
}

}  // namespace DAoffice
