// dTlmImgList: the application's one store of icons.
//
// TdmTlmImgList holds the shared image lists that buttons, pictures and grids address
// by index: imgList16 (374 images of 16 x 16), imgList32 (134 of 32 x 32), their
// disabled twins imgList16dis and imgList32dis, imgList33_19 (6 of 33 x 19: wide
// state badges), imgList20 (1 of 20 x 20), imgRegistrZarizeni (16 of 16 x 16: kinds
// of facilities of the facility register) and imgList48 (4 of 48 x 48: the
// message kinds information, warning, error and question). Every index that the
// program uses is filled from the icon table in dTlmImgList.cpp; the others hold an
// empty picture so that the lists keep their sizes.
#pragma once

#include <QObject>
#include <QVariant>

#include "ImageList.h"

class TdmTlmImgList : public QObject {
    Q_OBJECT
  public:
    explicit TdmTlmImgList(QObject* pOwner = nullptr);

    static constexpr int Count16 = 374;
    static constexpr int Count32 = 134;
    static constexpr int Count48 = 4;
    static constexpr int Count33_19 = 6;
    static constexpr int Count20 = 1;
    static constexpr int CountRegistrZarizeni = 16;

    TImageList* imgList16;
    TImageList* imgList32;
    TImageList* imgList16dis;
    TImageList* imgList32dis;
    TImageList* imgList33_19;
    TImageList* imgList20;
    TImageList* imgRegistrZarizeni;
    TImageList* imgList48;

    // The icon name that the table gives an index of a list ("imgList16", "imgList32",
    // "imgList48"); empty when the index has no picture of its own.
    static QString IconName(const QString& pList, int pIndex);
    // The disabled look of a picture: grey and half transparent.
    static QPixmap DisabledImage(const QPixmap& pImage);
};

namespace dTlmImgList {

// Index tables of the grid-cell painters: images of imgList16, -1 for no icon.
// Stock-movement sign code: 0 -> 88, 1 -> 91, 2 -> 89, 3 -> 90, 4 -> 92, 6 -> 108.
int SignImageIndex(int pSign);
// Item type: "O" -> 99 with the deduction flag, else 97; "S" -> 308 with the
// automatic-service flag, else 108.
int TypPolImageIndex(const QString& pTypPol, bool pSluzbaAuto, bool pSrazka);
// Type of a subject's seat: "M" -> 65, "Z" -> 67, any other -> 63.
int SeatTypeImageIndex(const QString& pTypSubSid);
// Stock-movement kind from the sign, or the type and phase: a missing value is a null
// pointer, a NULL value an invalid QVariant.
int TypSklPohybuGetIndex(const QVariant* pSign, const QVariant* pTyp, const QVariant* pFaze);
// Phase of a stock movement or payment, with the second phase for "N" and "K".
int FazeSklPohybuGetIndex(const QVariant* pFazeOrPlatba, const QVariant* pFaze2);

// The one instance (object name "dmTlmImgList"), created at the first call.
TdmTlmImgList* dmTlmImgList();
// Frees the instance (at program end); the next call of dmTlmImgList() makes a new one.
void FreeInstance();

}  // namespace dTlmImgList
