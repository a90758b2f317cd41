// DAoffice: exports of a grid's or a data set's rows into a spreadsheet file.
//
// Every export writes its file itself: the "Excel" routines an XLSX workbook, the
// "Calc" routines an OpenDocument spreadsheet (.ods), with their own texts, number
// formats and layout. "Visible" / "leave open" opens the written file with the desktop's
// program; without a file name it is written into a private work folder for that.
// While an export runs, the calling form and its actions are locked, the shared wait
// window shows the progress and offers to cancel (after the question "Opravdu si
// přejete přerušit prováděnou akci?"); rows written until then stay in the sheet.
//
// Cells never carry formulas: a text is always a text cell, also one beginning with
// "=", "+", "-" or "@".
#pragma once

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemModel;
class QTableView;
class TDBGrid;
namespace db {
class DataSet;
struct DataSetField;
}  // namespace db

namespace DAoffice {

// Locks (false) or unlocks (true) the form of a component with its actions; the
// component set installs TDAFormUtils::EnableDisableFormAndActions here.
using TDAEnableFormHandler = std::function<void(QObject* pComponent, bool pEnabled)>;
extern TDAEnableFormHandler DA_EnableDisableFormHandler;

// What the export needs to know of a field beyond the data layer's description:
// currency fields get two decimals, tag 666 marks texts that hold numbers.
struct TDAFieldHints {
    bool Currency = false;
    int Tag = 0;
};
using TDAFieldHintsHandler = std::function<TDAFieldHints(const db::DataSet& pDataSet, int pField)>;
extern TDAFieldHintsHandler DA_FieldHintsHandler;

// The cancel object of the wait window.
class TEventStorno {
  public:
    bool fvStorno = false;
    void OnStorno(QObject* pSender);
};
TEventStorno& DA_EventStorno();

// The text of a field of the current record and whether it is a number.
struct TDACellText {
    QString Text;
    bool Numeric = false;
    bool Quoted = false;  // a "'" was put in front of a text beginning with "="
};
// Excel: numbers with "." as decimal separator; otherwise in the system's format.
TDACellText DA_CellText(const db::DataSet& pDataSet, int pField, bool pForExcel);

// One sheet being written, rows and columns from 1.
class TDASheet {
  public:
    struct Cell {
        enum Kind { Text, Number, Date } kind = Text;
        QString text;
        double number = 0;
        QDateTime date;
        bool dateOnly = true;
        bool bold = false;
        QString format;  // number format ("@" text, "0.00", ...); empty: general
    };
    void SetText(int pRow, int pCol, const QString& pText, bool pBold = false, const QString& pFormat = QString());
    void SetNumber(int pRow, int pCol, double pValue, const QString& pFormat = QString());
    void SetDate(int pRow, int pCol, const QDateTime& pValue, bool pDateOnly);
    const Cell* At(int pRow, int pCol) const;
    // Moves every row down by pCount, leaving pCount empty rows at the top.
    void InsertRowsAtTop(int pCount);
    int RowCount() const;
    // Writes the workbook (one sheet "List1"); raises DAerror::Exception on failure.
    void SaveAs(const QString& pFileName) const;
    // The same as an OpenDocument spreadsheet (one table "List1").
    void SaveAsOpenDocument(const QString& pFileName) const;

  private:
    QMap<QPair<int, int>, Cell> m_cells;
};

// headerMode 0: no header block; 1: header block and an empty row after the
// titles; 2: header block only. The grid's columns (visible ones with a field) are
// exported, else the named fields, else every field of its data set.
bool DA_ExportGridToExcel(TDBGrid* pGrid, const QString& pFileName, bool pTextFormat, bool pVisible,
                          int pHeaderMode, TDBGrid* pSummaryGrid = nullptr, const QString& pTitle = QString());
bool DA_ExportDataSetToExcel(db::DataSet* pDataSet, const QString& pFileName, bool pTextFormat, bool pVisible,
                             const QStringList* pFieldNames = nullptr);
// Writes the rows into the sheet from pStartRow; raises with the Czech texts.
bool DA_ExcelExport(db::DataSet* pDataSet, const QString& pFileName, TDASheet& pSheet, bool pTextFormat,
                    int pStartRow, bool pVisible, TDBGrid* pGrid, int pHeaderMode, bool pAllowEmpty,
                    const QStringList* pFieldNames);

bool DA_ExportGridToCalc(TDBGrid* pGrid, const QString& pFileName, bool pTextFormat, bool pLeaveOpen);
bool DA_ExportDataSetToCalc(db::DataSet* pDataSet, const QString& pFileName, bool pTextFormat, bool pLeaveOpen);
// Writes the rows into the sheet, titles in row pStartRow + 1 (sheet rows from 1).
void DA_CalcExport(db::DataSet* pDataSet, const QString& pFileName, TDASheet& pSheet, bool pTextFormat,
                   int pStartRow, bool pLeaveOpen, TDBGrid* pGrid, bool pBlankRowAfterTitles, bool pAllowEmpty);

// --- Item models (windows whose lists are kept in memory) ---------------------------
// A cell of a model takes the item's value under DA_ExportValueRole when it is a date,
// a date and time or a number; else the text the item shows. With pTextFormat every
// cell is the shown text in the text format.
inline constexpr int DA_ExportValueRole = Qt::UserRole;
// Writes the titles (bold) of the columns pColumns (empty: every column) in row
// pStartRow and the model's rows below them (sheet rows from 1); returns the row after
// the last one written. A model without rows is refused unless pAllowEmpty (the
// Excel or the general text, as for the data sets).
int DA_ModelExport(const QAbstractItemModel* pModel, const QList<int>& pColumns, TDASheet& pSheet, int pStartRow,
                   bool pTextFormat, bool pForExcel, bool pAllowEmpty);
// The columns of a view that are not hidden, in their visual order.
QList<int> DA_ViewColumns(const QTableView* pView);
// The rows a view shows (its model, filtered and sorted as shown) with its visible
// columns, laid out as the grid exports lay out a grid; raise as they do.
bool DA_ExportViewToExcel(QTableView* pView, const QString& pFileName, bool pTextFormat, bool pVisible);
bool DA_ExportViewToCalc(QTableView* pView, const QString& pFileName, bool pTextFormat, bool pLeaveOpen);
// Writes a finished sheet into the file (none: a work file) and, when pOpen, opens it
// with the desktop's program; false when the desktop could not open it. An
// OpenDocument spreadsheet with pOpenDocument, else an XLSX workbook.
bool DA_SaveSheet(const TDASheet& pSheet, const QString& pFileName, bool pOpen, bool pOpenDocument = false);

// The file an export without a file name writes into its private work folder, with
// the extension pExtension ("xlsx", "ods").
QString DA_WorkFileName(const QString& pExtension = QStringLiteral("xlsx"));

// A text that reads as a number but begins with a zero before a digit ("00012345",
// an identification number): the Calc exports keep it a text.
bool DA_KeepsLeadingZero(const QString& pText);

}  // namespace DAoffice
