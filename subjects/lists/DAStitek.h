// DAStitek: address labels on A4 label sheets.
//
// Any SELECT (or open data set) with the columns FIRMA1, FIRMA2, ULICE, PSC and OBEC
// prints on sheets of 2 x 8 labels of 105 x 36 mm or 3 x 8 labels of 70 x 36 mm. The
// label form (fStitky) lets the user choose the first free label of the sheet and how
// many times each address prints; the labels then open in the preview.
//
//     DAStitek::DA_TiskStitku(3, db, "SELECT '' FIRMA1, NAZEV FIRMA2, ULICE, PSC, OBEC FROM ...", {});
//
// Each label holds four lines: FIRMA1 (only when FIRMA2 is not empty); FIRMA2, or
// FIRMA1 when FIRMA2 is empty; ULICE; PSC and OBEC. The sheet templates "Stitek2x8"
// and "Stitek3x8" are resources of the type "Sestavy"; they place the lines of each
// label of a sheet row, which the label form fills from the addresses (the report
// layer prints bands in one column, so the form lays the labels into sheet rows).
#pragma once

#include <QString>
#include <QVector>
#include <functional>

#include "Db.h"

namespace DAStitek {

// Which rows of the SELECT are printed (the data set and the row's values in field order).
using TFilterRecord = db::DataSet::RowFilter;

class TStitkyParam {
  public:
    TStitkyParam() = default;  // the defaults below

    quint8 fvSloupcu = 1;  // labels per row: 2 or 3
    db::DataSet* fvDataset = nullptr;  // a data set to print; none: fvSql on fvDatabase
    db::Database* fvDatabase = nullptr;
    QString fvSql;
    TFilterRecord fvFilterRecord;

    // Prints the labels; true when the label form was shown. A column count other
    // than 2 or 3 gives "Počet sloupců není podporován." and false; a template that
    // does not load raises.
    bool p_TiskStitku();
};

bool DA_TiskStitku(quint8 pSloupcu, db::Database* pDb, const QString& pSql, const TFilterRecord& pFilterRecord);

// The four lines of a label (FIRMA1, FIRMA2, ULICE, PSC + OBEC as two values).
struct TStitekRadky {
    QString Radek1, Radek2, Ulice, Psc, Obec;
};
TStitekRadky StitekRadky(const QString& pFirma1, const QString& pFirma2, const QString& pUlice, const QString& pPsc,
                         const QString& pObec);

}  // namespace DAStitek
