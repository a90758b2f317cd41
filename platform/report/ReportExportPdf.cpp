/*
 * Runs a report export and writes PDF files. exportReport() checks the input, passes the prepared
 * pages to the filter's write() and turns lack of memory into an Error. For PDF, Writer draws the
 * pages, its bytes pass through TailDevice to the target, and end() appends a document information
 * dictionary. Compressed output goes straight into a File that gets its final name at commit(),
 * while uncompressed output is built in memory and rewritten by qpdf. The order begin(), page()
 * for each page, end(), commit() has to be kept.
 */
#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>

#include "FileWriteError.h"
// qpdf: its own smart pointers only (no deprecated PointerHolder).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/Buffer.hh>

#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportPaint.h"
#include "ReportTemplate.h"

namespace report {

ExportFilter::~ExportFilter() = default;

QString ExportFilter::caption() const {
    switch (kind()) {
        case Kind::Pdf: return QStringLiteral("PDF soubor");
        case Kind::Html: return QStringLiteral("HTML soubor");
        case Kind::Rtf: return QStringLiteral("RTF soubor");
        case Kind::Bmp: return QStringLiteral("Obrázek BMP");
        case Kind::Jpeg: return QStringLiteral("Obrázek JPEG");
        case Kind::Tiff: return QStringLiteral("Obrázek TIFF");
        case Kind::Gif: return QStringLiteral("Obrázek GIF");
        case Kind::Text: return QStringLiteral("Textový soubor");
    }
    return QString();
}

QString ExportFilter::extension() const {
    switch (kind()) {
        case Kind::Pdf: return QStringLiteral(".pdf");
        case Kind::Html: return QStringLiteral(".html");
        case Kind::Rtf: return QStringLiteral(".rtf");
        case Kind::Bmp: return QStringLiteral(".bmp");
        case Kind::Jpeg: return QStringLiteral(".jpg");
        case Kind::Tiff: return QStringLiteral(".tif");
        case Kind::Gif: return QStringLiteral(".gif");
        case Kind::Text: return QStringLiteral(".txt");
    }
    return QString();
}

QStringList ExportFilter::exportReport(const PreparedReport& report) {
    if (FileName.trimmed().isEmpty()) throw Error(QStringLiteral("Název souboru není zadán."));
    if (report.pageCount() == 0) throw Error(QStringLiteral("Sestava nemá žádnou stránku."), FileName);
    // Sends the final progress, such as 5 of 5, when the scope is left, by an exception as well;
    // the answer is ignored. The callback must not throw here, since a destructor is noexcept by
    // default.
    struct Done {
        const ExportFilter& f;
        int pages;
        ~Done() {
            if (f.Progress) f.Progress(pages, pages);
        }
    } done{*this, report.pageCount()};
    try {
        return write(report, FileName);
    } catch (const std::bad_alloc&) {
        throw Error(QStringLiteral("Pro export sestavy není dost paměti."), FileName);
    }
}

// Progress is optional. A false answer cancels by throwing, so a cancel takes the same cleanup
// path as any other failure.
void ExportFilter::step(int page, int pages) const {
    if (Progress && !Progress(page, pages)) throw Error(QStringLiteral("Export sestavy byl přerušen."), FileName);
}

namespace {

// A PDF hex string in UTF-16BE with its byte order mark, so accents and brackets need no escaping.
// Adding 0x10000 forces five hex digits and mid(1) drops the first: 'A' is 0x41, gives 10041 and
// prints as 0041. Characters above U+FFFF come as two surrogate units, each written the same way.
QByteArray pdfString(const QString& s) {
    QByteArray out = "<FEFF";
    for (QChar c : s) out += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
    out += '>';
    return out;
}

// The incremental update that adds a document information dictionary with author,
// subject, creator and title (the writer fills only title and creator) to a PDF of
// `size` bytes whose last bytes are `tail` (its trailer and startxref among them).
// Empty when the tail shows no trailer.
QByteArray infoUpdate(const QByteArray& tail, qint64 size, const QString& title, const QString& author,
                      const QString& subject, const QString& creator) {
    const int trailerPos = int(tail.lastIndexOf("trailer"));
    const int sxPos = int(tail.lastIndexOf("startxref"));
    if (trailerPos < 0 || sxPos < trailerPos) return {};
    const QByteArray trailer = tail.mid(trailerPos, sxPos - trailerPos);
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootRe(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression sxRe(QStringLiteral("startxref\\s+(\\d+)"));
    const auto sm = sizeRe.match(QString::fromLatin1(trailer));
    const auto rm = rootRe.match(QString::fromLatin1(trailer));
    const auto xm = sxRe.match(QString::fromLatin1(tail.mid(sxPos)));
    if (!sm.hasMatch() || !rm.hasMatch() || !xm.hasMatch()) return {};
    // /Size is one more than the highest object number, so it is the first free one: with /Size 42
    // the new object is 42, the xref section reads 42 1 and the new /Size is 43.
    const int objects = sm.captured(1).toInt();
    QByteArray out;
    if (!tail.endsWith('\n')) out += '\n';
    // Offsets count from the start of the whole file, so the bytes already written are added, and
    // the newline just put in counts too.
    const qint64 objPos = size + out.size();
    out += QByteArray::number(objects) + " 0 obj\n<<\n";
    if (!title.isEmpty()) out += "/Title " + pdfString(title) + "\n";
    if (!author.isEmpty()) out += "/Author " + pdfString(author) + "\n";
    if (!subject.isEmpty()) out += "/Subject " + pdfString(subject) + "\n";
    if (!creator.isEmpty()) out += "/Creator " + pdfString(creator) + "\n";
    out += "/Producer " + pdfString(QStringLiteral("Nerta")) + "\n>>\nendobj\n";
    const qint64 xrefPos = size + out.size();
    out += "xref\n" + QByteArray::number(objects) + " 1\n";
    // A classic xref entry is exactly 20 bytes: ten digits of offset, then ten characters with the
    // generation, n and a two-character line end. Readers find entries by this width.
    out += QByteArray::number(objPos).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads to the earlier xref section, which keeps the older objects reachable; /Root is
    // repeated because readers start from the newest trailer.
    out += "trailer\n<<\n/Size " + QByteArray::number(objects + 1) + "\n/Root " + rm.captured(1).toLatin1() +
           "\n/Info " + QByteArray::number(objects) + " 0 R\n/Prev " + xm.captured(1).toLatin1() + "\n>>\n";
    out += "startxref\n" + QByteArray::number(xrefPos) + "\n%%EOF\n";
    return out;
}

// A device that passes what is written on to another one, counts it and keeps its
// last bytes (where the trailer is).
class TailDevice : public QIODevice {
  public:
    explicit TailDevice(QIODevice* out) : m_out(out) { open(QIODevice::WriteOnly); }
    bool isSequential() const override { return true; }
    qint64 written() const { return m_written; }
    const QByteArray& tail() const { return m_tail; }
    bool failed() const { return m_failed; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        if (m_out->write(data, len) != len) {
            // The failure is remembered until Writer::end() asks for it, since drawing goes on
            // without reporting it.
            m_failed = true;
            return -1;
        }
        m_written += len;
        m_tail.append(data, len);
        // The tail may grow to 128 KiB before it is cut back to its last 64 KiB, so the bytes are
        // not moved at each write. The trailer has to lie within the kept part for infoUpdate() to
        // find it.
        if (m_tail.size() > 2 * kTail) m_tail.remove(0, m_tail.size() - kTail);
        return len;
    }

  private:
    static constexpr qsizetype kTail = 64 * 1024;
    QIODevice* m_out;
    QByteArray m_tail;
    qint64 m_written = 0;
    bool m_failed = false;
};

}  // namespace

// The PDF written onto a device page by page as the pages come: nothing of a page is
// kept once it is drawn, the bytes go straight on.
class PdfExport::Writer {
  public:
    // Member order matters: m_writer writes to m_tail and m_painter paints on m_writer, so they
    // are built in this order and torn down in reverse. After an exception the painter may still
    // write while it is destroyed, so out must outlive this object.
    Writer(const PdfExport& e, QIODevice* out) : m_export(e), m_out(out), m_tail(out), m_writer(&m_tail) {
        m_writer.setResolution(e.Resolution);
    }

    void begin(const QString& title, const QString& creator) {
        m_writer.setTitle(title);
        m_writer.setCreator(creator);
    }

    void page(const PreparedPage& page) {
        const QSizeF mm(page.width / kUnitsPerMm, page.height / kUnitsPerMm);
        if (m_pages == 0 || mm != m_lastSize) {  // pages of one size set it once
            // ExactMatch keeps the size as given instead of taking a near standard format. Size
            // and margins are set before begin() or newPage(), since they apply to the page
            // started next; zero margins put the origin at the sheet's corner.
            m_writer.setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
            m_writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            m_lastSize = mm;
        }
        if (m_pages == 0) {
            if (!m_painter.begin(&m_writer)) throw Error(QStringLiteral("PDF nelze vytvořit."));
        } else {
            m_writer.newPage();
        }
        ++m_pages;
        paintPage(m_painter, page, m_export.Resolution / kUnitsPerInch, m_export.Resolution, false);
    }

    // Ends the document and adds its information dictionary; false when the device
    // refused some bytes.
    bool end(const QString& title, const QString& author, const QString& subject, const QString& creator) {
        // Ending the painter makes the writer put out the xref table and trailer, so the tail is
        // of use only after this.
        if (m_painter.isActive()) m_painter.end();
        if (m_tail.failed()) return false;
        const QByteArray info = infoUpdate(m_tail.tail(), m_tail.written(), title, author, subject, creator);
        // The update goes past m_tail to the device itself. When infoUpdate() found no trailer,
        // info is empty, 0 equals 0 and the file stands without the added dictionary.
        return m_out->write(info) == info.size();
    }

    int pages() const { return m_pages; }

  private:
    const PdfExport& m_export;
    QIODevice* m_out;
    TailDevice m_tail;
    QPdfWriter m_writer;
    QPainter m_painter;
    QSizeF m_lastSize;
    int m_pages = 0;
};

QByteArray PdfExport::toPdf(const PreparedReport& report) const {
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        writeTo(report, &buf);
    }
    return Compressed ? bytes : uncompressed(bytes);
}

void PdfExport::writeTo(const PreparedReport& report, QIODevice* out) const {
    Writer w(*this, out);
    // A value set on the filter wins over the report's own. Title and creator are given again to
    // end(), since its dictionary takes the place of the writer's.
    w.begin(Title.isEmpty() ? report.title : Title, Creator.isEmpty() ? report.creator : Creator);
    for (int i = 0; i < report.pageCount(); ++i) {
        step(i, report.pageCount());
        w.page(report.page(i));
    }
    if (!w.end(Title.isEmpty() ? report.title : Title, Author.isEmpty() ? report.author : Author,
               Subject.isEmpty() ? report.subject : Subject, Creator.isEmpty() ? report.creator : Creator))
        throw Error(QStringLiteral("Soubor nelze zapsat."), FileName);
}

// The document rewritten with every stream stored as it reads (fonts and page contents
// included): for checking a file by eye and for tools that read no compressed streams.
QByteArray PdfExport::uncompressed(const QByteArray& pdf) {
    try {
        QPDF doc;
        // qpdf reads from this memory without copying it, so pdf must stay alive and unchanged
        // until the rewrite is done.
        doc.processMemoryFile("report.pdf", pdf.constData(), size_t(pdf.size()));
        QPDFWriter w(doc);
        w.setOutputMemory();
        w.setCompressStreams(false);
        w.setStreamDataMode(qpdf_s_uncompress);
        w.setObjectStreamMode(qpdf_o_disable);
        w.write();
        const auto buffer = w.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
    } catch (const std::exception& e) {
        throw Error(QStringLiteral("PDF nelze vytvořit."), QString::fromLocal8Bit(e.what()));
    }
}

// A file written under a temporary name, in its place when all went well.
class PdfExport::File {
  public:
    explicit File(const QString& fileName) : m_file(fileName), m_name(fileName) {
        if (!m_file.open(QIODevice::WriteOnly))
            throw Error(QStringLiteral("Soubor nelze zapsat."), fileName + QStringLiteral(": ") + fileio::writeErrorText(m_file));
    }
    QIODevice* device() { return &m_file; }
    // QSaveFile::commit() also fails when an earlier write failed, so errors that went unnoticed
    // while drawing surface here. Without this call the destructor drops the temporary file.
    void commit() {
        if (!m_file.commit())
            throw Error(QStringLiteral("Soubor nelze zapsat."), m_name + QStringLiteral(": ") + fileio::writeErrorText(m_file));
    }

  private:
    QSaveFile m_file;  // an error or a cancel leaves no file (nor an older one changed)
    QString m_name;
};

QStringList PdfExport::write(const PreparedReport& report, const QString& fileName) {
    if (!Compressed) {
        writeFileAtomically(fileName, toPdf(report));
        return {fileName};
    }
    // Straight into the file as the pages are drawn.
    File file(fileName);
    // The Writer lives inside writeTo(), so the painter has ended before commit(), after which the
    // file takes no more bytes.
    writeTo(report, file.device());
    file.commit();
    return {fileName};
}

QStringList PdfExport::exportWhilePreparing(Report& report, const PrepareOptions& options) {
    if (FileName.trimmed().isEmpty()) throw Error(QStringLiteral("Název souboru není zadán."));
    // Leaves before done exists, because exportReport() sends its own final progress.
    if (!Compressed) {
        PreparedReport prepared;
        prepare(report, prepared, options);
        return exportReport(prepared);
    }
    int pages = 0;
    struct Done {
        const PdfExport& f;
        // A reference, so the destructor sees the count reached by then: a cancel after three
        // drawn pages reports 3 of 3.
        const int& pages;
        ~Done() {
            if (f.Progress) f.Progress(pages, pages);
        }
    } done{*this, pages};
    try {
        File file(FileName);
        // Declared after file, so it is destroyed first, while its device is still there.
        Writer w(*this, file.device());
        const QString title = Title.isEmpty() ? report.Title : Title;
        w.begin(title, Creator.isEmpty() ? report.Creator : Creator);
        PrepareOptions o = options;
        o.append = false;
        // Takes the place of any callback in options. The total is not known yet, so step() gets 0
        // pages; a cancel thrown there has to pass through prepare() to end the run.
        o.pageDone = [&](const PreparedPage& page, int index) {
            step(index, 0);
            w.page(page);
            pages = index + 1;
        };
        PreparedReport sizes;  // the pages' sizes only
        prepare(report, sizes, o);
        if (w.pages() == 0) throw Error(QStringLiteral("Sestava nemá žádnou stránku."), FileName);
        if (!w.end(title, Author.isEmpty() ? report.Author : Author, Subject.isEmpty() ? report.Subject : Subject,
                   Creator.isEmpty() ? report.Creator : Creator))
            throw Error(QStringLiteral("Soubor nelze zapsat."), FileName);
        file.commit();
        return {FileName};
    } catch (const std::bad_alloc&) {
        throw Error(QStringLiteral("Pro export sestavy není dost paměti."), FileName);
    }
}

}  // namespace report
