// Picture exports: BMP, JPEG and TIFF through Qt's image writers, GIF through giflib.
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <gif_lib.h>

#include "ReportEngine.h"
#include "ReportExport.h"
#include "ReportPaint.h"
#include "ReportTemplate.h"

namespace report {

namespace {

// giflib calls this for each block it has encoded. UserData is the QByteArray given to EGifOpen,
// so the picture gathers in memory; returning len tells giflib that the whole block was taken.
int writeToBuffer(GifFileType* gif, const GifByteType* data, int len) {
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), len);
    return len;
}

// The first page keeps the given name and later ones get their one-based number before the suffix:
// out/list.gif with page 2 becomes out/list_3.gif. completeBaseName() drops just the last suffix,
// so a.b.gif gives a.b_3.gif.
QString pageFileName(const QString& fileName, int page) {
    if (page == 0) return fileName;
    const QFileInfo fi(fileName);
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    // QFileInfo gives "." for a bare name, so no directory is added there unless the caller wrote
    // ./ himself.
    const QString dir = fi.path() == QLatin1String(".") && !fileName.startsWith(QLatin1String("./")) ? QString()
                                                                                                    : fi.path() + QLatin1Char('/');
    return dir + fi.completeBaseName() + QStringLiteral("_%1").arg(page + 1) + suffix;
}

}  // namespace

QByteArray encodeGif(const QImage& image) {
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QVector<QRgb> table = indexed.colorTable();
    // With no colours at all, entry 0 becomes white instead of the black that fills up the map.
    if (table.isEmpty()) table << qRgb(255, 255, 255);
    // giflib needs a power of two colours.
    int bits = 1;
    while ((1 << bits) < table.size()) ++bits;
    // Five colours give bits = 3 and a map of 8, whose last three entries are black; a single
    // colour still gets a map of 2.
    const int colours = 1 << bits;
    ColorMapObject* map = GifMakeMapObject(colours, nullptr);
    if (!map) throw Error(QStringLiteral("Obrázek GIF nelze vytvořit."));
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        map->Colors[i].Red = GifByteType(qRed(c));
        map->Colors[i].Green = GifByteType(qGreen(c));
        map->Colors[i].Blue = GifByteType(qBlue(c));
    }
    QByteArray out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, writeToBuffer, &err);
    if (!gif) {
        GifFreeMapObject(map);
        throw Error(QStringLiteral("Obrázek GIF nelze vytvořit."), QString::fromLatin1(GifErrorString(err)));
    }
    // Releases the map and the handle before throwing. The error code is read first, because
    // EGifCloseFile frees gif.
    auto failGif = [&](const char* what) {
        const int code = gif->Error;
        GifFreeMapObject(map);
        EGifCloseFile(gif, &err);
        throw Error(QStringLiteral("Obrázek GIF nelze vytvořit."),
                    QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLatin1(GifErrorString(code)));
    };
    EGifSetGifVersion(gif, true);
    if (EGifPutScreenDesc(gif, indexed.width(), indexed.height(), bits, 0, map) == GIF_ERROR) failGif("screen");
    if (EGifPutImageDesc(gif, 0, 0, indexed.width(), indexed.height(), false, nullptr) == GIF_ERROR) failGif("image");
    for (int y = 0; y < indexed.height(); ++y) {
        // Indexed8 holds one byte per pixel, so a line goes to giflib as it is. Lines are passed
        // one by one, since QImage pads them to four bytes.
        auto* line = const_cast<GifByteType*>(reinterpret_cast<const GifByteType*>(indexed.constScanLine(y)));
        if (EGifPutLine(gif, line, indexed.width()) == GIF_ERROR) failGif("line");
    }
    // giflib made its own copy of the map for the screen descriptor, so this one is still ours to
    // free.
    GifFreeMapObject(map);
    // Closing writes the end of the GIF through writeToBuffer, so out is complete only after this
    // call.
    if (EGifCloseFile(gif, &err) == GIF_ERROR)
        throw Error(QStringLiteral("Obrázek GIF nelze vytvořit."), QString::fromLatin1(GifErrorString(err)));
    return out;
}

QStringList ImageExport::write(const PreparedReport& report, const QString& fileName) {
    // Page by page: drawn, encoded and written before the next is drawn. A failure or a
    // cancel removes the pages already written, so nothing is left behind.
    QStringList written;
    try {
        for (int p = 0; p < report.pageCount(); ++p) {
            step(p, report.pageCount());
            QByteArray bytes;
            {
                // The inner block frees the picture before the file is written, so just the
                // encoded bytes are held by then.
                const QImage img = renderPage(report.page(p), Resolution);
                if (img.isNull()) throw Error(QStringLiteral("Obrázek stránky nelze vytvořit."), QString::number(p + 1));
                if (kind() == Kind::Gif) {
                    bytes = encodeGif(img);
                } else {
                    QBuffer buf(&bytes);
                    buf.open(QIODevice::WriteOnly);
                    const char* format = kind() == Kind::Bmp ? "BMP" : kind() == Kind::Jpeg ? "JPEG" : "TIFF";
                    QImageWriter w(&buf, format);
                    if (kind() == Kind::Jpeg) w.setQuality(JpegQuality);
                    if (!w.write(img))
                        throw Error(QStringLiteral("Obrázek nelze zapsat."),
                                    QString::fromLatin1(format) + QStringLiteral(": ") + w.errorString());
                }
            }
            const QString name = pageFileName(fileName, p);
            writeFileAtomically(name, bytes);
            // Added after the write has returned, so the cleanup below touches finished pages
            // only.
            written << name;
        }
    } catch (...) {
        for (const QString& f : written) QFile::remove(f);
        throw;
    }
    return written;
}

}  // namespace report
