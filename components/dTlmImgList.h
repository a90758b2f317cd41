// dTlmImgList: the application's one store of icons.
//
// TdmTlmImgList holds the shared image lists that buttons, pictures and grids address
// by index: imgList16 (374 images of 16 x 16), imgList32 (134 of 32 x 32), their
// disabled twins imgList16dis and imgList32dis, and imgList48 (4 of 48 x 48: the
// message kinds information, warning, error and question). Every index that the
// program uses is filled from the icon table in dTlmImgList.cpp; the others hold an
// empty picture so that the lists keep their sizes.
#pragma once

#include <QObject>

#include "ImageList.h"

class TdmTlmImgList : public QObject {
    Q_OBJECT
  public:
    explicit TdmTlmImgList(QObject* pOwner = nullptr);

    static constexpr int Count16 = 374;
    static constexpr int Count32 = 134;
    static constexpr int Count48 = 4;

    TImageList* imgList16;
    TImageList* imgList32;
    TImageList* imgList16dis;
    TImageList* imgList32dis;
    TImageList* imgList48;

    // The icon name that the table gives an index of a list ("imgList16", "imgList32",
    // "imgList48"); empty when the index has no picture of its own.
    static QString IconName(const QString& pList, int pIndex);
    // The disabled look of a picture: grey and half transparent.
    static QPixmap DisabledImage(const QPixmap& pImage);
};

namespace dTlmImgList {

// The one instance (object name "dmTlmImgList"), created at the first call.
TdmTlmImgList* dmTlmImgList();
// Frees the instance (at program end); the next call of dmTlmImgList() makes a new one.
void FreeInstance();

}  // namespace dTlmImgList
