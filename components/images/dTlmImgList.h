// dTlmImgList: the application's one store of icons.
//
// TdmTlmImgList holds the shared image lists that buttons, pictures and grids address
// by index: imgList16 (374 images of 16 x 16), imgList32 (134 of 32 x 32), their
// disabled twins imgList16dis and imgList32dis, imgList33_19 (6 of 33 x 19: wide
// state badges), imgList20 (1 of 20 x 20), imgRegistrZarizeni (16 of 16 x 16: kinds
// of facilities of the facility register) and imgList48 (4 of 48 x 48: the
// message kinds information, warning, error and question). Every index that the
// program uses is filled from the icon table in dTlmImgList.cpp or from the symbols
// the program draws (dTlmImgListSymboly.cpp); the others hold an empty picture so
// that the lists keep their sizes.
#pragma once

#include <QObject>
#include <QVariant>

#include "ATlmDbGrid.h"
#include "ImageList.h"

namespace db {
class Query;
}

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
    // "imgList48"), or the name of the symbol drawn for it; empty when the index has
    // no picture of its own.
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

// The grid-cell painters: called from the cell-drawing events of the grids, they draw
// 16-pixel state icons of imgList16 or placeholder texts into a cell from field values
// of the row being drawn. A missing field is a null pointer, a NULL value an invalid
// QVariant; pDrawColumn is the field name of the column the painter draws in. Unless
// said otherwise a painter draws only when the grid has a current record and the
// column being drawn is the draw column, and returns true when it drew the cell (the
// caller then skips its own drawing). The cell is filled first through the older
// grid's p_FillRect; other grids are not filled.
namespace dTlmImgList {

bool NoCurrentRecord(const TDBGrid* pGrid);
void FillCell(TDBGrid* pGrid, QPainter& pCanvas, const QRect& pRect, TDBGridColumn* pColumn, TGridDrawState pState);
// Half the column width, rounded to the nearest integer, halves to the even neighbour.
int HalfWidth(const TDBGridColumn* pColumn);
bool DrawCentredIcon(TDBGrid* pGrid, QPainter& pCanvas, const QRect& pRect, TDBGridColumn* pColumn,
                     TGridDrawState pState, int pIndex, int pOffset, bool pFill);

void p_TextOut(const QString& pText, TDBGrid* pGrid, QPainter& pCanvas, const QRect& pRect, TDBGridColumn* pColumn,
               TGridDrawState pState, bool pFillRect, int pDelta);
// Up to three icons side by side (negative indexes skipped), without looking at the
// record or the column.
void p_Calc(TDBGrid* pGrid, QPainter& pCanvas, const QRect& pRect, TDBGridColumn* pColumn, TGridDrawState pState,
            int pI1, int pI2 = -1, int pI3 = -1);

#define DTLM_CELL TDBGrid *pGrid, QPainter &pCanvas, const QRect &pRect, TDBGridColumn *pColumn, TGridDrawState pState

bool p_Dcc16_RizenaZmena(DTLM_CELL, const QString& pDrawColumn, const QVariant* pZmeneno, const QVariant* pPlatny,
                         const QVariant* pDodatekKonec);
bool p_Dcc16_CenoveOblastiPolozky(DTLM_CELL, const QString& pDrawColumn, const QVariant* pTyp, const QVariant* pSign);
bool p_Dcc16_DrawIfTrue(DTLM_CELL, const QString& pDrawColumn, bool pDraw, int pIndex);
bool p_Dcc16_DrawTextIfTrue(DTLM_CELL, const QString& pText, bool pFillRect);
bool p_Dcc16_TypSklPohybu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pSign, const QVariant* pTyp,
                          const QVariant* pFaze);
bool p_Dcc16_FazeSklPohybu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFazeOrPlatba,
                           const QVariant* pFaze2);
bool p_Dcc16_FazePlanSvozu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFaze);
bool p_Dcc16_FazeDodatekSml(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFaze);
bool p_Dcc16_FazeObjednavkaSvozu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFaze);
// pNazevField / pNazevText: the name column and its text (empty name: not given);
// pQry runs the seat's type when pTypSubSid is missing.
bool p_Dcc16_TypSubjektu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pId, const QVariant* pIdSid,
                         const QVariant* pTypSub, const QVariant* pTypSubSid, const QVariant* pTypZar,
                         const QString& pNazevField, const QString& pNazevText, bool pIsSklM, db::Query* pQry);
bool p_Dcc16_TypPolozky(DTLM_CELL, const QString& pDrawColumn, const QVariant* pTypPol, const QVariant* pSluzbaAuto,
                        const QVariant* pSrazka, const QVariant* pSmer);
bool p_Dcc16_Rezim(DTLM_CELL, const QString& pDrawColumn, const QVariant* pRezim);
bool p_Dcc16_VudadStatus(DTLM_CELL, const QString& pDrawColumn, const QVariant* pStatus, const QVariant* pIdVudad,
                         const QVariant* pIdNakladka);
bool p_Dcc16_EetStatus(DTLM_CELL, const QString& pDrawColumn, const QVariant* pEet);
// A field value "X" counts as ticked, else its Boolean reading; a missing field: false.
bool p_Dcc16_Check(DTLM_CELL, const QString& pDrawColumn, const QVariant* pCheck);
bool p_Dcc16_Check(DTLM_CELL, const QString& pDrawColumn, bool pCheck);
bool p_Dcc16_OkIcon(DTLM_CELL, const QString& pDrawColumn, bool pOk);
bool p_Dcc16_Priloha(DTLM_CELL, const QString& pDrawColumn, const QVariant* pPriloha, const QVariant* pVazba,
                     const QVariant* pPreprava);
bool p_Dcc16_TypPolozkyASklPohybuAOpakovani(DTLM_CELL, const QString& pDrawColumn, const QVariant* pSign,
                                            const QVariant* pTypPol, const QVariant* pOpakovani);
bool p_Dcc16_StavFaktury(DTLM_CELL, const QString& pDrawColumn, const QVariant* pStav);
bool p_KomSerSettings(DTLM_CELL, const QString& pDrawColumn, int pIndex);
bool p_Text_Insert(DTLM_CELL, const QString& pDrawColumn, const QVariant* pNotNullField, const QString& pText);
bool p_Text_VsechnySubjekty(DTLM_CELL, const QString& pDrawColumn, const QVariant* pId);

#undef DTLM_CELL

}  // namespace dTlmImgList
