// Pictures of files told by their content, not by their name: Windows metafiles
// (played through libwmf), PNG, JPEG and BMP.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;

namespace report {

enum class PictureKind { Unknown, Wmf, Png, Jpeg, Bmp };

// The kind by the first bytes (a metafile with or without its placeable header).
PictureKind pictureKind(const QByteArray& pData);

// The picture; a null image and the reason (Czech) in pError when it cannot be read.
// A metafile is drawn at about 200 dots per inch, at most 3000 pixels on its longer
// side, transparent where it draws nothing.
QImage loadPicture(const QByteArray& pData, QString* pError = nullptr);
QImage loadPictureFile(const QString& pFile, QString* pError = nullptr);

// A PNG on `device` at its current position checked before it is decoded: its chunks'
// lengths (read by seeking, nothing decoded) are summed up to its end, and a PNG whose data
// is more than its pixels need (width × height × 4 bytes, a filter byte a row) plus
// kPictureSlack and a hundredth of that is refused: its decoding would take time and
// memory that nothing shown needs (a picture of one pixel from megabytes of data). The
// device is left where it was. Empty when it may be decoded, else the Czech reason
// ("obrázek má 1,0 MB dat, jeho 1 × 1 bodů jich potřebuje nejvýše 0,1 MB"); a device
// that is not a PNG, or not seekable, is left to the decoder.
//
// With `end` the check stands in for the decoding (a picture checked now and decoded when
// it is shown): every chunk's checksum is compared as well ("obrázek PNG je poškozený"),
// and `end` receives the position after the PNG's last chunk, or -1 when the device holds
// no whole PNG there.
inline constexpr qint64 kPictureSlack = 64 * 1024;
QString pngDataFault(QIODevice& device, qint64* end = nullptr);

}  // namespace report
