// The grid-cell painters of the shared image lists.
#include <Db.h>

#include <QPainter>
#include <cmath>

#include "ADBGrid.h"
#include "dTlmImgList.h"
#include "uAKomponenty.h"

namespace dTlmImgList {

namespace {

// A field that the query lacks, an invalid variant and a typed NULL all count as null here.
// Painters that must tell a missing field from a NULL value test the pointer themselves before
// they call this.
bool isNull(const QVariant* v) {
    return !v || !v->isValid() || v->isNull();
}

QString text(const QVariant* v) {
    return isNull(v) ? QString() : v->toString();
}

// NULL and text that is no number both come out as 0, so a caller for which 0 has a meaning of its
// own must ask isNull first.
int integer(const QVariant* v) {
    return isNull(v) ? 0 : v->toInt();
}

// Text is matched against a short list of words because QVariant::toBool takes nearly any
// non-empty string as true: "N" would come out ticked. Here "N" and "X" both give false, " a "
// gives true.
bool boolean(const QVariant* v) {
    if (isNull(v)) return false;
    if (v->typeId() == QMetaType::QString) {
        const QString s = v->toString().trimmed().toUpper();
        return s == QLatin1String("1") || s == QLatin1String("T") || s == QLatin1String("TRUE") ||
               s == QLatin1String("A") || s == QLatin1String("Y");
    }
    return v->toBool();
}

// The painter acts: a current record and the draw column being drawn.
bool onDrawColumn(const TDBGrid* pGrid, const TDBGridColumn* pColumn, const QString& pDrawColumn) {
    // The record test comes first, so a closed or empty data set ends the check before the column
    // is looked at. Field names are compared exactly, with case, and an empty draw column matches
    // nothing.
    return !NoCurrentRecord(pGrid) && pColumn && !pDrawColumn.isEmpty() && pColumn->FieldName() == pDrawColumn;
}

}  // namespace

// DTLM_CELL declares the five cell parameters and DTLM_ARGS passes them on by name. The two lists
// must keep the same order, since the painters hand their cell to one another through them.
#define DTLM_CELL TDBGrid *pGrid, QPainter &pCanvas, const QRect &pRect, TDBGridColumn *pColumn, TGridDrawState pState
#define DTLM_ARGS pGrid, pCanvas, pRect, pColumn, pState

// True also for a missing grid, a grid without a data set and a closed data set; activity is
// tested before emptiness, so isEmpty is asked of an open set only.
bool NoCurrentRecord(const TDBGrid* pGrid) {
    if (!pGrid) return true;
    db::DataSet* ds = pGrid->DataSet();
    return !ds || !ds->active() || ds->isEmpty();
}

void FillCell(DTLM_CELL) {
    // The dynamic_cast picks out the grids that can fill a cell; the cast of the column is
    // unchecked and relies on a TADBGrid holding TColumn columns.
    if (auto* g = dynamic_cast<TADBGrid*>(pGrid)) g->p_FillRect(pCanvas, pRect, static_cast<TColumn*>(pColumn), pState);
}

// With the default rounding mode a width of 25 gives 12 (from 12.5) and 27 gives 14 (from 13.5). A
// missing column counts as width 0.
int HalfWidth(const TDBGridColumn* pColumn) {
    return pColumn ? int(std::nearbyint(pColumn->Width() / 2.0)) : 0;
}

// pOffset is counted from the middle of the column to the icon's left edge, so -8 centres a
// 16-pixel icon: with the cell at 100 and a width of 40 it covers 112 to 128. A negative index
// returns before the fill, which leaves the cell untouched for the caller's own drawing.
bool DrawCentredIcon(DTLM_CELL, int pIndex, int pOffset, bool pFill) {
    if (pIndex < 0) return false;
    TCanvasLocker lock(pCanvas.device());
    if (pFill) FillCell(DTLM_ARGS);
    dmTlmImgList()->imgList16->Draw(pCanvas, pRect.left() + HalfWidth(pColumn) + pOffset, pRect.top(), pIndex);
    return true;
}

void p_TextOut(const QString& pText, DTLM_CELL, bool pFillRect, int pDelta) {
    TCanvasLocker lock(pCanvas.device());
    if (pFillRect) FillCell(DTLM_ARGS);
    const QFontMetrics fm(pCanvas.font());
    // drawText expects the baseline, so the ascent is added: with the cell top at 40 and an ascent
    // of 11 the baseline is 53 and the text starts 2 pixels below the top.
    pCanvas.drawText(pRect.left() + pDelta, pRect.top() + 2 + fm.ascent(), pText);
}

// The cell is filled even when all three indexes are negative, so callers can report it as drawn
// with no icon in it.
void p_Calc(DTLM_CELL, int pI1, int pI2, int pI3) {
    TCanvasLocker lock(pCanvas.device());
    FillCell(DTLM_ARGS);
    const int mid = HalfWidth(pColumn);
    std::vector<int> icons;
    // The negative indexes are dropped before the places are chosen, so the remaining icons close
    // up: -1, 45, -1 gives one centred icon, not a gap on either side.
    for (int i : {pI1, pI2, pI3})
        if (i >= 0) icons.push_back(i);
    std::vector<int> xs;
    // Icons are 16 wide with 2 pixels between them, and the group is centred on mid. With mid at
    // 30, two icons start at 13 and 31, three at 4, 22 and 40.
    if (icons.size() == 1) xs = {mid - 8};
    if (icons.size() == 2) xs = {mid - 17, mid + 1};
    if (icons.size() == 3) xs = {mid - 26, mid - 8, mid + 10};
    for (size_t k = 0; k < icons.size(); ++k)
        dmTlmImgList()->imgList16->Draw(pCanvas, pRect.left() + xs[k], pRect.top(), icons[k]);
}

bool p_Dcc16_RizenaZmena(DTLM_CELL, const QString& pDrawColumn, const QVariant* pZmeneno, const QVariant* pPlatny,
                         const QVariant* pDodatekKonec) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    // The second flag is inverted: a missing or NULL pPlatny reads as false and shows icon 45. A
    // changed row with a NULL pPlatny and no pDodatekKonec thus shows 1 and 45 side by side.
    p_Calc(DTLM_ARGS, boolean(pZmeneno) ? 1 : -1, !boolean(pPlatny) ? 45 : -1, !isNull(pDodatekKonec) ? 225 : -1);
    return true;
}

bool p_Dcc16_CenoveOblastiPolozky(DTLM_CELL, const QString& pDrawColumn, const QVariant* pTyp, const QVariant* pSign) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    // A missing or NULL type is handled as type 0, and a missing sign as sign 0. Type 0 with sign
    // 2 draws icons 97 and 89.
    switch (integer(pTyp)) {
        case 0:
            p_Calc(DTLM_ARGS, 97, SignImageIndex(integer(pSign)));
            break;
        case 1:
            p_Calc(DTLM_ARGS, 108);
            break;
        case 2:
            p_Calc(DTLM_ARGS, 127);
            break;
        default:
            break;
    }
    return true;
}

bool p_Dcc16_DrawIfTrue(DTLM_CELL, const QString& pDrawColumn, bool pDraw, int pIndex) {
    if (pDrawColumn.isEmpty() || !onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    // The cell is filled before pDraw is looked at, so a false result still leaves a clean
    // background for the caller. The icon call then gets false for pFill, as a second fill is not
    // needed.
    FillCell(DTLM_ARGS);
    return pDraw && DrawCentredIcon(DTLM_ARGS, pIndex, -8, false);
}

bool p_Dcc16_DrawTextIfTrue(DTLM_CELL, const QString& pText, bool) {
    if (NoCurrentRecord(pGrid) || !pColumn) return false;
    const int w = QFontMetrics(pCanvas.font()).horizontalAdvance(pText);
    // The text is centred and cut to whole pixels: a column of 100 and a text of 41 give 29. A
    // text wider than its column would start left of the cell, so the shift is held at 0.
    p_TextOut(pText, DTLM_ARGS, false, std::max(0, int(std::trunc(pColumn->Width() / 2.0 - w / 2.0))));
    return true;
}

bool p_Dcc16_TypSklPohybu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pSign, const QVariant* pTyp,
                          const QVariant* pFaze) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    return DrawCentredIcon(DTLM_ARGS, TypSklPohybuGetIndex(pSign, pTyp, pFaze), -8, true);
}

bool p_Dcc16_FazeSklPohybu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFazeOrPlatba,
                           const QVariant* pFaze2) {
    // A missing phase field leaves the cell to the caller, whereas a NULL value goes on to
    // FazeSklPohybuGetIndex, which decides the icon.
    if (!pFazeOrPlatba || !onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    return DrawCentredIcon(DTLM_ARGS, FazeSklPohybuGetIndex(pFazeOrPlatba, pFaze2), -8, true);
}

bool p_Dcc16_FazePlanSvozu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFaze) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    // Beware of the letter "P": here it gives 273, in p_Dcc16_FazeDodatekSml it gives 272. NULL
    // draws nothing and returns false.
    const int index = isNull(pFaze) ? -1 : text(pFaze) == QLatin1String("P") ? 273 : 272;
    return DrawCentredIcon(DTLM_ARGS, index, -8, true);
}

bool p_Dcc16_FazeDodatekSml(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFaze) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    const QString f = text(pFaze);
    // NULL reads as an empty text and so ends in the last branch with icon 273; this painter has
    // an icon for every value.
    const int index = f == QLatin1String("P") ? 272 : f == QLatin1String("S") ? 274 : 273;
    return DrawCentredIcon(DTLM_ARGS, index, -8, true);
}

bool p_Dcc16_FazeObjednavkaSvozu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pFaze) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    const QString f = text(pFaze);
    // Letters outside the four below, and NULL, keep -1, so the cell stays unfilled and the caller
    // draws it.
    int index = -1;
    if (f == QLatin1String("O")) index = 314;
    if (f == QLatin1String("N")) index = 273;
    if (f == QLatin1String("R")) index = 272;
    if (f == QLatin1String("S")) index = 274;
    return DrawCentredIcon(DTLM_ARGS, index, -8, true);
}

// Serves two columns of one row: the name column gets text, the draw column an icon. The name
// branch comes first and needs none of the id and type fields, which are therefore checked only
// after it.
bool p_Dcc16_TypSubjektu(DTLM_CELL, const QString& pDrawColumn, const QVariant* pId, const QVariant* pIdSid,
                         const QVariant* pTypSub, const QVariant* pTypSubSid, const QVariant* pTypZar,
                         const QString& pNazevField, const QString& pNazevText, bool pIsSklM, db::Query* pQry) {
    if (NoCurrentRecord(pGrid) || !pColumn) return false;
    if (!pNazevField.isEmpty() && pColumn->FieldName() == pNazevField) {
        QString shown = pNazevText;
        // A row without a facility type is taken over only for its bold font; if pIsSklM is false
        // too, the grid's own drawing is enough. With a type, "Sklad" and "A1" are shown as "Sklad
        // [A1]".
        if (isNull(pTypZar)) {
            if (!pIsSklM) return false;
        } else {
            shown += QStringLiteral(" [") + text(pTypZar) + QStringLiteral("]");
        }
        QFont f = pCanvas.font();
        // The flag is set both ways, so a font that is already bold on the canvas turns normal for
        // a row without pIsSklM.
        f.setBold(pIsSklM);
        pCanvas.setFont(f);
        p_TextOut(shown, DTLM_ARGS, true, 2);
        return true;
    }
    if (!pId || !pIdSid || !pTypSub || (!pTypSubSid && !pQry)) return false;
    if (pColumn->FieldName() != pDrawColumn) return false;
    const QString typ = text(pTypSub);
    // The NULL test matters: two NULL ids would both read as 0 and pass for the subject's own
    // seat.
    const bool ownSeat = integer(pId) == integer(pIdSid) && !isNull(pId);
    int index = -1;
    if (typ == QLatin1String("O")) {
        index = 69;
    } else if (typ == QLatin1String("X")) {
        index = 68;
    } else if (typ == QLatin1String("F") || typ == QLatin1String("Z") || typ == QLatin1String("M") ||
               typ == QLatin1String("B")) {
        if (ownSeat) {
            // "M" and "B" share icon 64.
            index = typ == QLatin1String("F") ? 62 : typ == QLatin1String("Z") ? 66 : 64;
        } else {
            QString seatType;
            if (pTypSubSid) {
                seatType = text(pTypSubSid);
            } else {
                // The query runs again at each painting of such a cell, as the result is not kept.
                // Passing pTypSubSid from the row avoids it. A seat that is not found gives an
                // empty type, for which SeatTypeImageIndex returns 63.
                pQry->close();
                pQry->setSql(QStringLiteral("SELECT TYPSUB FROM SUBJEKT WHERE ID_SUB=:ID_SUB"));
                pQry->setParam(QStringLiteral("ID_SUB"), pIdSid->toLongLong());
                pQry->execQuery();
                seatType = pQry->eof() ? QString() : pQry->asString(0);
            }
            index = SeatTypeImageIndex(seatType);
        }
    }
    return DrawCentredIcon(DTLM_ARGS, index, -8, true);
}

bool p_Dcc16_TypPolozky(DTLM_CELL, const QString& pDrawColumn, const QVariant* pTypPol, const QVariant* pSluzbaAuto,
                        const QVariant* pSrazka, const QVariant* pSmer) {
    if (!pTypPol || !onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    const bool result = DrawCentredIcon(
        DTLM_ARGS, TypPolImageIndex(text(pTypPol), boolean(pSluzbaAuto), boolean(pSrazka)), -8, true);
    const int smer = integer(pSmer);
    // The second icon lies over the first, 4 pixels to its left for 1 and 4 to its right for
    // greater values. It must come later and without a fill, or the item icon would be wiped out.
    if (smer > 0) DrawCentredIcon(DTLM_ARGS, 56, smer == 1 ? -12 : -4, false);
    return result;
}

bool p_Dcc16_Rezim(DTLM_CELL, const QString& pDrawColumn, const QVariant* pRezim) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    return DrawCentredIcon(DTLM_ARGS, integer(pRezim) == 1 && !isNull(pRezim) ? 46 : -1, -8, true);
}

bool p_Dcc16_VudadStatus(DTLM_CELL, const QString& pDrawColumn, const QVariant* pStatus, const QVariant* pIdVudad,
                         const QVariant* pIdNakladka) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    if (isNull(pIdVudad) && isNull(pIdNakladka)) return false;
    const int s = integer(pStatus);
    // A NULL status reads as 0 and gives 272, but only for a row that has at least one of the two
    // ids.
    const int index = s <= 0 ? 272 : s == 1 ? 274 : s == 2 ? 273 : 344;
    return DrawCentredIcon(DTLM_ARGS, index, -8, true);
}

bool p_Dcc16_EetStatus(DTLM_CELL, const QString& pDrawColumn, const QVariant* pEet) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn) || isNull(pEet)) return false;
    int index = -1;
    switch (integer(pEet)) {
        case 1:
            index = 144;
            break;
        case 2:
            index = 46;
            break;
        case 3:
        case 5:
        case 6:
            index = 50;
            break;
        case 4:
            index = 211;
            break;
        default:
            break;
    }
    return DrawCentredIcon(DTLM_ARGS, index, -8, true);
}

bool p_Dcc16_Check(DTLM_CELL, const QString& pDrawColumn, const QVariant* pCheck) {
    if (!pCheck) return false;
    // "X" is tested on its own because boolean() does not know it. A NULL value gives the unticked
    // icon, unlike a missing field. As ticked is a bool, the call below goes to the other overload
    // and not back here.
    const bool ticked = text(pCheck) == QLatin1String("X") || boolean(pCheck);
    return p_Dcc16_Check(DTLM_ARGS, pDrawColumn, ticked);
}

bool p_Dcc16_Check(DTLM_CELL, const QString& pDrawColumn, bool pCheck) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    return DrawCentredIcon(DTLM_ARGS, pCheck ? 41 : 42, -8, true);
}

bool p_Dcc16_OkIcon(DTLM_CELL, const QString& pDrawColumn, bool pOk) {
    if (!pOk || !onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    return DrawCentredIcon(DTLM_ARGS, 46, -8, true);
}

bool p_Dcc16_Priloha(DTLM_CELL, const QString& pDrawColumn, const QVariant* pPriloha, const QVariant* pVazba,
                     const QVariant* pPreprava) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    // The first two fields must be above 0, while for the third it is enough not to be NULL, so
    // even a 0 shows icon 126.
    p_Calc(DTLM_ARGS, integer(pPriloha) > 0 ? 13 : -1, integer(pVazba) > 0 ? 94 : -1, !isNull(pPreprava) ? 126 : -1);
    return true;
}

bool p_Dcc16_TypPolozkyASklPohybuAOpakovani(DTLM_CELL, const QString& pDrawColumn, const QVariant* pSign,
                                            const QVariant* pTypPol, const QVariant* pOpakovani) {
    if (!pSign || !pTypPol || !onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    const QString typ = text(pTypPol);
    // The two icons have fixed places, 18 pixels left and 2 right of the middle, with 4 pixels
    // between them. Unlike in p_Calc a lone icon is not centred, so the item icons stay in line
    // down the column. Item "O" with sign 1 shows 97 and 91.
    const bool first = DrawCentredIcon(DTLM_ARGS, TypPolImageIndex(typ, false, false), -18, true);
    int second = -1;
    // Without the NULL test a missing sign value would read as 0 and show icon 88.
    if (typ == QLatin1String("O") && !isNull(pSign)) second = SignImageIndex(integer(pSign));
    if (typ == QLatin1String("S") && boolean(pOpakovani)) second = 5;
    const bool drawn = DrawCentredIcon(DTLM_ARGS, second, 2, false);
    return first || drawn;
}

bool p_Dcc16_StavFaktury(DTLM_CELL, const QString& pDrawColumn, const QVariant* pStav) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    const QString s = text(pStav);
    if (s == QLatin1String("S")) return DrawCentredIcon(DTLM_ARGS, 122, -8, true);
    // State "R" shows both icons, "T" the first and "P" the second. For other states the cell is
    // just filled and still counts as drawn.
    p_Calc(DTLM_ARGS, (s == QLatin1String("T") || s == QLatin1String("R")) ? 8 : -1,
           (s == QLatin1String("P") || s == QLatin1String("R")) ? 18 : -1);
    return true;
}

bool p_KomSerSettings(DTLM_CELL, const QString& pDrawColumn, int pIndex) {
    if (!onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    return DrawCentredIcon(DTLM_ARGS, pIndex, -8, true);
}

bool p_Text_Insert(DTLM_CELL, const QString& pDrawColumn, const QVariant* pNotNullField, const QString& pText) {
    if (!pNotNullField || !onDrawColumn(pGrid, pColumn, pDrawColumn)) return false;
    // A value of spaces only counts as empty and gets the placeholder; a filled field returns
    // false and is drawn by the grid.
    if (!isNull(pNotNullField) && !pNotNullField->toString().trimmed().isEmpty()) return false;
    p_TextOut(pText, DTLM_ARGS, true, 2);
    return true;
}

bool p_Text_VsechnySubjekty(DTLM_CELL, const QString& pDrawColumn, const QVariant* pId) {
    return p_Text_Insert(DTLM_ARGS, pDrawColumn, pId, QStringLiteral("<všechna skladová místa>"));
}

#undef DTLM_ARGS
#undef DTLM_CELL

}  // namespace dTlmImgList
