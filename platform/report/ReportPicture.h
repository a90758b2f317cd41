// Pictures of files told by their content, not by their name: Windows metafiles
// (played through libwmf), PNG, JPEG and BMP.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace report {

enum class PictureKind { Unknown, Wmf, Png, Jpeg, Bmp };

// The kind by the first bytes (a metafile with or without its placeable header).
PictureKind pictureKind(const QByteArray& pData);

// The picture; a null image and the reason (Czech) in pError when it cannot be read.
// A metafile is drawn at about 200 dots per inch, at most 3000 pixels on its longer
// side, transparent where it draws nothing.
QImage loadPicture(const QByteArray& pData, QString* pError = nullptr);
QImage loadPictureFile(const QString& pFile, QString* pError = nullptr);

}  // namespace report
