/*
 * Turns the bytes of a picture into a QImage and checks PNG data without decoding it. The leading
 * bytes, not a file name, choose the decoder: libwmf plays metafiles into a bitmap, Qt reads PNG,
 * JPEG and BMP. A failed load gives a null image and a Czech message through the optional error
 * pointer. The PNG check stands apart from loading: it walks the chunks of a device, compares
 * their total size with what the picture's sides can need, and puts the device back where it was.
 */
#include "ReportPicture.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QFile>
#include <QIODevice>
#include <QLocale>
#include <QtEndian>
#include <array>
#include <limits>
#include <cmath>
#include <cstring>

namespace report {

namespace {

// Metafiles are drawn at this resolution until the longer side would pass kMaxSide pixels, which
// happens above 15 inches (1080 points).
constexpr double kDotsPerInch = 200;
constexpr double kMaxSide = 3000;

// Neither reader checks bounds: the caller must know that two bytes exist at `at`.
quint16 word(const QByteArray& d, int at) { return qFromLittleEndian<quint16>(d.constData() + at); }
qint16 signedWord(const QByteArray& d, int at) { return qFromLittleEndian<qint16>(d.constData() + at); }

// The placeable header is 22 bytes long and the standard header follows it, which is why
// loadPicture looks for that one at offset 22.
bool hasPlaceableHeader(const QByteArray& d) {
    return d.size() >= 22 && d.startsWith(QByteArray::fromHex("d7cdc69a"));
}

// The standard metafile header: type 1 (memory) or 2 (disk), nine words long,
// version 1.0 or 3.0.
bool isMetafileHeader(const QByteArray& d, int at) {
    if (d.size() < at + 18) return false;
    const quint16 type = word(d, at), size = word(d, at + 2), version = word(d, at + 4);
    return (type == 1 || type == 2) && size == 9 && (version == 0x0100 || version == 0x0300);
}

// The window (origin and extent) that a metafile without its placeable header sets
// first: its frame, in its own units; false when it sets none.
bool windowOf(const QByteArray& d, int at, double& left, double& top, double& right, double& bottom) {
    // Walks the records after the 18-byte header. Each starts with its length in 16-bit words
    // (four bytes) and its function number (two bytes), so a record of 5 words moves pos on by 10.
    bool origin = false, extent = false;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    int pos = at + 18;
    while (pos + 6 <= d.size()) {
        const quint32 words = qFromLittleEndian<quint32>(d.constData() + pos);
        const quint16 function = word(d, pos + 4);
        // Function 0 ends the metafile. A length below 3 words cannot hold even the record's own
        // head, and a length of 0 would keep the loop on the same spot for ever.
        if (function == 0 || words < 3 || words > quint32(d.size())) break;
        if ((function == 0x020B || function == 0x020C) && pos + 10 <= d.size()) {
            // The parameters are stored with y before x.
            const double y = signedWord(d, pos + 6), x = signedWord(d, pos + 8);
            if (function == 0x020B) {
                ox = x, oy = y, origin = true;
            } else {
                ex = x, ey = y, extent = true;
            }
            if (origin && extent) break;
        }
        pos += int(words) * 2;
    }
    // The origin may be missing and then stays 0, 0, but without an extent there is no frame.
    // Extents can be negative, hence the sorting below: origin 0, 0 with extent 100, -50 gives
    // left 0, right 100, top -50, bottom 0.
    if (!extent || ex == 0 || ey == 0) return false;
    left = std::min(ox, ox + ex);
    right = std::max(ox, ox + ex);
    top = std::min(oy, oy + ey);
    bottom = std::max(oy, oy + ey);
    return true;
}

// Plays a metafile into an image through libwmf's image device.
QImage renderWmf(const QByteArray& data, QString& error) {
    wmfAPI* api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_gd_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        // The guard below does not exist yet, so an API left by a failed start is destroyed by
        // hand.
        if (api) wmf_api_destroy(api);
        error = QStringLiteral("knihovnu pro kreslení metasouborů nelze spustit");
        return {};
    }
    // Cleans up on every return from here on. The memory stream is closed only if it was opened,
    // and before the API it belongs to is destroyed.
    struct Api {
        wmfAPI* api;
        bool open = false;
        ~Api() {
            if (open) wmf_mem_close(api);
            wmf_api_destroy(api);
        }
    } guard{api};
    // The copy shares its bytes with data until the non-const data() call below detaches it, so
    // the player never gets the caller's bytes.
    QByteArray buffer = data;  // the player reads a buffer it may not own
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(buffer.data()), long(buffer.size())) != wmf_E_None) {
        error = QStringLiteral("metasoubor nelze otevřít");
        return {};
    }
    guard.open = true;
    wmfD_Rect box;
    // The scan comes before playing and measures the drawing. Its box stays in force when neither
    // the placeable header nor a window gives a better one.
    if (wmf_scan(api, 0, &box) != wmf_E_None) {
        error = QStringLiteral("metasoubor je poškozený nebo chybí písma pro jeho kreslení");
        return {};
    }
    // A placeable header gives the picture's frame (in its units per inch); the
    // player's coordinates are points. Without it the player takes a unit for a
    // point, and the frame is the window the metafile sets.
    double left = 0, top = 0, right = 0, bottom = 0;
    if (!hasPlaceableHeader(data) && windowOf(data, 0, left, top, right, bottom)) {
        box.TL.x = float(left);
        box.TL.y = float(top);
        box.BR.x = float(right);
        box.BR.y = float(bottom);
    }
    if (hasPlaceableHeader(data)) {
        left = signedWord(data, 6), top = signedWord(data, 8), right = signedWord(data, 10);
        bottom = signedWord(data, 12);
        const double inch = word(data, 14);
        // With no units per inch, or an empty or reversed frame, the scanned box is kept.
        // Otherwise 2880 units at 1440 per inch become 144 points.
        if (inch > 0 && right > left && bottom > top) {
            box.TL.x = float(left * 72 / inch);
            box.TL.y = float(top * 72 / inch);
            box.BR.x = float(right * 72 / inch);
            box.BR.y = float(bottom * 72 / inch);
        }
    }
    const double widthPt = double(box.BR.x) - double(box.TL.x), heightPt = double(box.BR.y) - double(box.TL.y);
    // Written as !(x > 0) so that NaN is refused as well as zero and negative sizes.
    if (!(widthPt > 0) || !(heightPt > 0) || !std::isfinite(widthPt) || !std::isfinite(heightPt)) {
        error = QStringLiteral("metasoubor nic nekreslí");
        return {};
    }
    double scale = kDotsPerInch / 72;
    // 360 × 72 points give 1000 × 200 pixels at the full 200 dpi. At 2160 points the longer side
    // would need 6000 pixels, so the scale is halved to reach 3000.
    scale = std::min(scale, kMaxSide / std::max(widthPt, heightPt));
    const int width = std::max(1, int(std::lround(widthPt * scale)));
    const int height = std::max(1, int(std::lround(heightPt * scale)));

    // The device's settings must be in place before wmf_play, which draws bbox into width × height
    // pixels and leaves the result in gd_image.
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_image;
    device->width = unsigned(width);
    device->height = unsigned(height);
    device->bbox = box;
    if (wmf_play(api, 0, &box) != wmf_E_None || !device->gd_image) {
        error = QStringLiteral("metasoubor nelze vykreslit");
        return {};
    }
    const int* pixels = wmf_gd_image_pixels(device->gd_image);
    if (!pixels) {
        error = QStringLiteral("metasoubor nelze vykreslit");
        return {};
    }
    // The device's true colours: 7 bits of transparency (0 opaque) above red, green, blue.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const unsigned p = unsigned(pixels[y * width + x]);
            const int transparency = int((p >> 24) & 0x7F);
            // The scale is turned round as well as widened: 0 becomes alpha 255, 64 becomes 127
            // and 127 becomes 0.
            line[x] = qRgba(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), 255 - transparency * 255 / 127);
        }
    }
    return image;
}

}  // namespace

PictureKind pictureKind(const QByteArray& d) {
    if (hasPlaceableHeader(d) || isMetafileHeader(d, 0)) return PictureKind::Wmf;
    if (d.startsWith(QByteArray::fromHex("89504e470d0a1a0a"))) return PictureKind::Png;
    if (d.startsWith(QByteArray::fromHex("ffd8ff"))) return PictureKind::Jpeg;
    // Two letters are a weak signature, so a minimum size is asked for too; a short text starting
    // with "BM" stays Unknown.
    if (d.size() >= 26 && d.startsWith("BM")) return PictureKind::Bmp;
    return PictureKind::Unknown;
}

QImage loadPicture(const QByteArray& pData, QString* pError) {
    QString error;
    QImage image;
    switch (pictureKind(pData)) {
        case PictureKind::Wmf:
            if (hasPlaceableHeader(pData) && !isMetafileHeader(pData, 22))
                error = QStringLiteral("metasoubor je poškozený");
            else
                image = renderWmf(pData, error);
            break;
        case PictureKind::Png:
            if (!image.loadFromData(pData, "PNG")) error = QStringLiteral("obrázek PNG je poškozený");
            break;
        case PictureKind::Jpeg:
            if (!image.loadFromData(pData, "JPEG")) error = QStringLiteral("obrázek JPEG je poškozený");
            break;
        case PictureKind::Bmp:
            if (!image.loadFromData(pData, "BMP")) error = QStringLiteral("obrázek BMP je poškozený");
            break;
        case PictureKind::Unknown:
            error = pData.isEmpty() ? QStringLiteral("soubor je prázdný")
                                    : QStringLiteral("neznámý formát obrázku (podporovány jsou WMF, PNG, JPEG a BMP)");
            break;
    }
    // Ensures that a null image always comes with a message. On success *pError is emptied, so
    // callers may test either one.
    if (image.isNull() && error.isEmpty()) error = QStringLiteral("obrázek nelze načíst");
    if (pError) *pError = image.isNull() ? error : QString();
    return image;
}

QImage loadPictureFile(const QString& pFile, QString* pError) {
    QFile f(pFile);
    if (!f.open(QIODevice::ReadOnly)) {
        if (pError) *pError = QStringLiteral("soubor nelze otevřít (%1)").arg(f.errorString());
        return {};
    }
    return loadPicture(f.readAll(), pError);
}

namespace {

// The CRC-32 of PNG's chunks (ISO 3309), continued from `crc` over `data`.
quint32 crc32Of(quint32 crc, const char* data, qint64 size) {
    // Built once, on the first call: entry n is the remainder of byte n after eight bit steps.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    for (qint64 i = 0; i < size; ++i) crc = table[(crc ^ quint8(data[i])) & 0xFFu] ^ (crc >> 8);
    return crc;
}

// Whether the chunk at `at` (its length `length`) holds its checksum: its kind and data
// read a piece at a time.
bool chunkHoldsItsChecksum(QIODevice& device, qint64 at, quint32 length) {
    // The checksum does not cover the length field, so reading starts four bytes in, at the kind.
    // Pieces of 64 KB keep memory small however long the chunk claims to be; running out of data
    // counts as a failed checksum.
    if (!device.seek(at + 4)) return false;
    quint32 crc = 0xFFFFFFFFu;
    qint64 left = qint64(length) + 4;  // the kind and the data
    while (left > 0) {
        const QByteArray piece = device.read(qMin<qint64>(left, 64 * 1024));
        if (piece.isEmpty()) return false;
        crc = crc32Of(crc, piece.constData(), piece.size());
        left -= piece.size();
    }
    const QByteArray stored = device.read(4);
    return stored.size() == 4 && qFromBigEndian<quint32>(stored.constData()) == (crc ^ 0xFFFFFFFFu);
}

}  // namespace

// An empty result means no fault was found, which includes devices that cannot seek and data that
// is no PNG. A caller that passes `end` must also look at it: it stays -1 unless the IEND chunk
// was reached. Checksums are verified only when `end` is given.
QString pngDataFault(QIODevice& device, qint64* end) {
    if (end) *end = -1;
    if (device.isSequential()) return {};
    const qint64 start = device.pos();
    struct Back {
        QIODevice& d;
        qint64 at;
        ~Back() { d.seek(at); }
    } back{device, start};
    const QByteArray head = device.read(8 + 8 + 13);
    if (head.size() < 29 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR") return {};
    const quint32 width = qFromBigEndian<quint32>(head.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(head.constData() + 20);
    // A header may name sides no picture has: their bytes are counted without overflow
    // (past what any file can hold they allow everything, the decoder refuses the sides).
    const quint64 rows = quint64(width) * 4 + 1;
    // rows is the bytes of one row, four a pixel and one more: 100 × 50 pixels give 401 * 50 =
    // 20050. Dividing by height tests for overflow before multiplying, and half the maximum leaves
    // room for the additions below.
    const qint64 pixels = height != 0 && rows > quint64(std::numeric_limits<qint64>::max() / 2) / height
                              ? std::numeric_limits<qint64>::max() / 2
                              : qint64(rows * height);
    const qint64 allowed = pixels + pixels / 100 + kPictureSlack;
    qint64 data = 0;
    qint64 at = start + 8;
    for (;;) {
        if (!device.seek(at)) break;
        const QByteArray chunk = device.read(8);
        if (chunk.size() < 8) break;  // cut short: the decoder says so
        const quint32 length = qFromBigEndian<quint32>(chunk.constData());
        // The 12 bytes are length, kind and checksum. Chunks of every kind count, and the total is
        // tested before a chunk's data are read, so an oversized length is refused at once.
        data += qint64(length) + 12;
        if (data > allowed) {
            const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
            const auto mb = [&](qint64 b) { return cz.toString(double(b) / (1024.0 * 1024.0), 'f', 1) + QStringLiteral(" MB"); };
            return QStringLiteral("obrázek má více než %1 dat, jeho %2 × %3 bodů jich potřebuje nejvýše %4")
                .arg(mb(data), cz.toString(width), cz.toString(height), mb(allowed));
        }
        if (end && !chunkHoldsItsChecksum(device, at, length)) return QStringLiteral("obrázek PNG je poškozený");
        if (chunk.mid(4, 4) == "IEND") {
            // A position in the device, not relative to the picture's start: an empty IEND chunk
            // at 1000 gives 1012, the first byte after the picture.
            if (end) *end = at + qint64(length) + 12;
            break;
        }
        at += qint64(length) + 12;
    }
    return {};
}

}  // namespace report
