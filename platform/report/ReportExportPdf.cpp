#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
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

void ExportFilter::step(int page, int pages) const {
    if (Progress && !Progress(page, pages)) throw Error(QStringLiteral("Export sestavy byl přerušen."), FileName);
}

namespace {

QByteArray pdfString(const QString& s) {
    QByteArray out = "<FEFF";
    for (QChar c : s) out += QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper();
    out += '>';
    return out;
}

// Adds a document information dictionary with author, subject, creator and title by
// an incremental update (the writer fills only title and creator).
QByteArray addInfo(const QByteArray& pdf, const QString& title, const QString& author, const QString& subject,
                   const QString& creator) {
    const int trailerPos = pdf.lastIndexOf("trailer");
    const int sxPos = pdf.lastIndexOf("startxref");
    if (trailerPos < 0 || sxPos < trailerPos) return pdf;
    const QByteArray trailer = pdf.mid(trailerPos, sxPos - trailerPos);
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootRe(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression sxRe(QStringLiteral("startxref\\s+(\\d+)"));
    const auto sm = sizeRe.match(QString::fromLatin1(trailer));
    const auto rm = rootRe.match(QString::fromLatin1(trailer));
    const auto xm = sxRe.match(QString::fromLatin1(pdf.mid(sxPos)));
    if (!sm.hasMatch() || !rm.hasMatch() || !xm.hasMatch()) return pdf;
    const int size = sm.captured(1).toInt();
    QByteArray out = pdf;
    if (!out.endsWith('\n')) out += '\n';
    const qint64 objPos = out.size();
    out += QByteArray::number(size) + " 0 obj\n<<\n";
    if (!title.isEmpty()) out += "/Title " + pdfString(title) + "\n";
    if (!author.isEmpty()) out += "/Author " + pdfString(author) + "\n";
    if (!subject.isEmpty()) out += "/Subject " + pdfString(subject) + "\n";
    if (!creator.isEmpty()) out += "/Creator " + pdfString(creator) + "\n";
    out += "/Producer " + pdfString(QStringLiteral("Nerta")) + "\n>>\nendobj\n";
    const qint64 xrefPos = out.size();
    out += "xref\n" + QByteArray::number(size) + " 1\n";
    out += QByteArray::number(objPos).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + QByteArray::number(size + 1) + "\n/Root " + rm.captured(1).toLatin1() +
           "\n/Info " + QByteArray::number(size) + " 0 R\n/Prev " + xm.captured(1).toLatin1() + "\n>>\n";
    out += "startxref\n" + QByteArray::number(xrefPos) + "\n%%EOF\n";
    return out;
}

}  // namespace

QByteArray PdfExport::toPdf(const PreparedReport& report) const {
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buf);
        writer.setResolution(Resolution);
        const QString title = Title.isEmpty() ? report.title : Title;
        writer.setTitle(title);
        writer.setCreator(Creator.isEmpty() ? report.creator : Creator);
        QPainter painter;
        QSizeF lastSize;
        for (int i = 0; i < report.pageCount(); ++i) {
            const PreparedPage& page = report.pages[size_t(i)];
            const QSizeF mm(page.width / kUnitsPerMm, page.height / kUnitsPerMm);
            if (i == 0 || mm != lastSize) {  // pages of one size set it once
                writer.setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
                writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                lastSize = mm;
            }
            if (i == 0) {
                if (!painter.begin(&writer)) throw Error(QStringLiteral("PDF nelze vytvořit."));
            } else {
                writer.newPage();
            }
            step(i, report.pageCount());
            paintPage(painter, page, Resolution / kUnitsPerInch, Resolution, false);
        }
        painter.end();
    }
    bytes = addInfo(bytes, Title.isEmpty() ? report.title : Title, Author.isEmpty() ? report.author : Author,
                    Subject.isEmpty() ? report.subject : Subject, Creator.isEmpty() ? report.creator : Creator);
    return Compressed ? bytes : uncompressed(bytes);
}

// The document rewritten with every stream stored as it reads (fonts and page contents
// included): for checking a file by eye and for tools that read no compressed streams.
QByteArray PdfExport::uncompressed(const QByteArray& pdf) {
    try {
        QPDF doc;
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

QStringList PdfExport::write(const PreparedReport& report, const QString& fileName) {
    writeFileAtomically(fileName, toPdf(report));
    return {fileName};
}

}  // namespace report
