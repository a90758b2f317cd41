/*
 * Copies the records of a data set, or the rows of a Qt item model, into a TDASheet held in memory
 * and then writes that sheet as an xlsx or OpenDocument file, opened afterwards on request. For
 * data sets the path is exportColumns for the columns, writeTitles, then writeRows, which asks
 * DA_CellText for a field's text and flags and lets putField choose the kind of cell. Models and
 * views take the shorter path through DA_ModelExport. Nothing is written to the target until
 * finish or DA_SaveSheet runs, so a refused export leaves no file behind. Shared state is the
 * cancel flag of DA_EventStorno, the two handlers below and the list of work folders.
 */
#include "DAoffice.h"

#include <xlsxwriter.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>
#include <memory>
#include <vector>

#include "DADBGrid.h"
#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ZOZore.h"
#include "uGlobalEventHandler.h"

namespace DAoffice {

// Both handlers may stay unset: lockForm then does nothing, and the cell code falls back to a
// default TDAFieldHints.
TDAEnableFormHandler DA_EnableDisableFormHandler;
TDAFieldHintsHandler DA_FieldHintsHandler;

namespace {

const QString kNoDataExcel = QStringLiteral("Nejsou zadána žádná data pro přenos do programu MS Excel.");
const QString kNoData = QStringLiteral("Nejsou zadána žádná data pro přenos.");

// Passes false to lock and true to unlock. Nothing thrown by the handler gets out, because
// FormLock calls this from its destructor, where an escaping exception would end the program.
void lockForm(QObject* component, bool enabled) {
    if (!component || !DA_EnableDisableFormHandler) return;
    try {
        DA_EnableDisableFormHandler(component, enabled);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Formulář nelze zamknout ani odemknout"));
    }
}

// Unlocks on every path.
struct FormLock {
    // A plain pointer, not owned: the component must outlive the lock. Null is allowed and makes
    // both calls do nothing, which is how an export without a grid runs.
    QObject* component;
    explicit FormLock(QObject* c) : component(c) { lockForm(component, false); }
    ~FormLock() { lockForm(component, true); }
};

// One column of the sheet. Its place in the vector, plus one, is its column number in the sheet.
struct Column {
    QString fieldName;
    QString title;
    int field = -1;  // index in the data set, -1 when it has no such field
};

// The exported columns: the grid's visible columns with a field, else the named
// fields, else every field.
std::vector<Column> exportColumns(const db::DataSet& ds, TDBGrid* grid, const QStringList* names) {
    std::vector<Column> cols;
    // The display name wins over the field's own name; a name the data set doesn't know stands as
    // its own title.
    auto title = [&](int i, const QString& name) {
        if (i < 0) return name;
        const QString d = ds.field(i).displayName;
        return d.isEmpty() ? ds.field(i).name : d;
    };
    if (grid) {
        for (int i = 0; i < grid->ColumnCount(); ++i) {
            TDBGridColumn* c = grid->Column(i);
            // Columns skipped here leave no gap: the next accepted one takes the following sheet
            // column. A column whose field the data set lacks is kept with index -1, so its title
            // appears above empty cells.
            if (!c || !c->Visible() || c->FieldName().isEmpty()) continue;
            cols.push_back({c->FieldName(), c->Title(), ds.fieldIndex(c->FieldName())});
        }
    } else if (names) {
        for (const QString& n : *names) {
            const int i = ds.fieldIndex(n);
            cols.push_back({n, title(i, n), i});
        }
    } else {
        for (int i = 0; i < ds.fieldCount(); ++i) cols.push_back({ds.field(i).name, title(i, ds.field(i).name), i});
    }
    return cols;
}

bool isDateField(const db::DataSetField& f) {
    return f.type == db::FieldType::Date || f.type == db::FieldType::Timestamp;
}

double numberOf(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// Writes the cell text of a field: dates as dates (text with the text format),
// numbers as numbers, everything else as text.
void putField(TDASheet& sheet, int row, int col, const db::DataSet& ds, int field, const TDACellText& cell,
              bool textFormat, bool calcFormats) {
    if (field < 0) return;
    const QVariant v = ds.value(field);
    // A null value makes no cell at all, rather than a cell with empty text or a zero.
    if (!v.isValid() || v.isNull()) return;
    const db::DataSetField& f = ds.field(field);
    // The value itself is used here, not the text in cell, so the sheet holds a real date. A
    // timestamp at exactly midnight is shown without its time, just like a plain date.
    if (isDateField(f) && !textFormat) {
        const QDateTime dt = f.type == db::FieldType::Date ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        sheet.SetDate(row, col, dt, f.type == db::FieldType::Date || dt.time() == QTime(0, 0));
        return;
    }
    // True for whatever isn't one of the number types. Such a field can still arrive with
    // cell.Numeric set, when DA_CellText recognised a number in its text.
    const bool textField = !(f.type == db::FieldType::SmallInt || f.type == db::FieldType::Integer ||
                             f.type == db::FieldType::BigInt || f.type == db::FieldType::Float ||
                             f.type == db::FieldType::Double || f.type == db::FieldType::Numeric);
    // This comes before the test of textFormat, so numeric cells remain numbers even in a text
    // export. In Calc exports a text field holding something like "007" is passed on to the text
    // branches, since as a number it would lose its zeros.
    if (cell.Numeric && !(calcFormats && textField && DA_KeepsLeadingZero(cell.Text))) {
        QString format;
        if (calcFormats) {
            // "0" and as many "0" after the separator as the text has digits there.
            const int comma = int(cell.Text.indexOf(QLatin1Char(',')));
            // For "12,50" the comma is at 2 and the size is 5, so decimals is 5 - 2 - 1 = 2 and
            // the format "0.00". A text without a comma gets "0". This relies on DA_CellText
            // leaving the comma in place when it isn't called for Excel.
            const int decimals = comma < 0 ? 0 : int(cell.Text.size()) - comma - 1;
            format = decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
        } else {
            const TDAFieldHints hints = DA_FieldHintsHandler ? DA_FieldHintsHandler(ds, field) : TDAFieldHints();
            if (hints.Currency) format = QStringLiteral("0.00");
        }
        sheet.SetNumber(row, col, numberOf(cell.Text), format);
        return;
    }
    QString text = cell.Text;
    // The apostrophe marks a text for the spreadsheet; the cell holds the text itself.
    if (cell.Quoted) text.remove(0, 1);
    if (textFormat) {
        // "@" is the spreadsheet's text format: the cell stays text even when the user edits it
        // later.
        sheet.SetText(row, col, text, false, QStringLiteral("@"));
    } else if (calcFormats && RIdiro::DA_IsFloat(text) && !DA_KeepsLeadingZero(text)) {
        sheet.SetNumber(row, col, numberOf(text));
    } else {
        sheet.SetText(row, col, text);
    }
}

// The rows of the data set into the sheet, from row pFirstRow; the cancel question
// may stop it after a record.
void writeRows(db::DataSet& ds, TDASheet& sheet, const std::vector<Column>& cols, int firstRow, bool textFormat,
               bool forExcel, const QString& waitText, int counterBase) {
    const int count = ds.recordCount();
    // Taken before the walk moves the data set, so that the user's current record can be found
    // again.
    const db::DataSet::Bookmark mark = ds.bookmark();
    TEventStorno& storno = DA_EventStorno();
    // The flag is shared by the whole program, so an answer given during an earlier export must be
    // cleared or this one would stop before its first record.
    storno.fvStorno = false;
    // Looked up once for all records; -1 when the data set has no such field, which turns off the
    // joining below.
    const int faze2 = ds.fieldIndex(QStringLiteral("FAZE2"));
    int row = firstRow;
    // Declared before ds.first() so that the position is restored and the wait window closed on
    // every way out: the end of the data, a cancel or an exception.
    struct Restore {
        db::DataSet& ds;
        db::DataSet::Bookmark mark;
        ~Restore() {
            try {
                // A negative bookmark is taken as no position, and the data set then stays where
                // the walk ended.
                if (mark >= 0) ds.gotoBookmark(mark);
            } catch (...) {
                // A destructor raises nothing.
            }
            DAwait::DA_WaitClose();
        }
    } restore{ds, mark};
    ds.first();
    // A cancel ends the loop the same way as the last record does: rows already written stay in
    // the sheet, and the caller goes on with them.
    for (int n = 1; !storno.fvStorno && !ds.eof(); ++n) {
        // With counterBase 1 the first record shows as 1, with 0 it shows as 0; the percentage
        // uses n and isn't affected.
        const int shown = counterBase + n - 1;
        // Record 3 of 8 gives 300 / 8 = 37 percent. The test of count avoids a division by zero,
        // and qMin keeps the value at 100 if more records are walked than recordCount reported.
        DAwait::DA_WaitShow(waitText.arg(shown).arg(count), QString(), quint8(count > 0 ? qMin(100, n * 100 / count) : 0),
                            [](QObject* s) { DA_EventStorno().OnStorno(s); });
        for (size_t c = 0; c < cols.size(); ++c) {
            const int field = cols[c].field;
            if (field < 0) continue;
            TDACellText cell = DA_CellText(ds, field, forExcel);
            if (cols[c].fieldName.compare(QLatin1String("FAZE"), Qt::CaseInsensitive) == 0 && faze2 >= 0) {
                const QString f2 = DA_CellText(ds, faze2, forExcel).Text;
                // FAZE "3" with FAZE2 "2" becomes "3/2". Numeric must be false here, otherwise
                // putField would send the joined text through numberOf. An empty FAZE2 leaves the
                // cell as it was.
                if (!f2.isEmpty()) cell = {cell.Text + QLatin1Char('/') + f2, false, cell.Quoted};
            }
            // The column number comes from c and not from a count of cells written, so values stay
            // under their titles when a field is missing.
            putField(sheet, row, int(c) + 1, ds, field, cell, textFormat, !forExcel);
        }
        ++row;
        ds.next();
    }
}

void writeTitles(TDASheet& sheet, int row, const std::vector<Column>& cols) {
    for (size_t c = 0; c < cols.size(); ++c) sheet.SetText(row, int(c) + 1, cols[c].title, true);
}

// Where a file goes: the given name, or a new one in a private work folder kept
// until the program ends (only when the file is to be opened).
QString targetFile(const QString& fileName, bool open, bool openDocument) {
    // A given name is used whether or not the file is opened. With neither a name nor a wish to
    // open, the result is empty and the callers save nothing.
    if (!fileName.isEmpty()) return fileName;
    return open ? DA_WorkFileName(openDocument ? QStringLiteral("ods") : QStringLiteral("xlsx")) : QString();
}

// Saves first and opens second, since the other program needs the complete file.
void finish(const TDASheet& sheet, const QString& fileName, bool open, bool openDocument = false) {
    const QString target = targetFile(fileName, open, openDocument);
    if (target.isEmpty()) return;
    if (openDocument)
        sheet.SaveAsOpenDocument(target);
    else
        sheet.SaveAs(target);
    if (open) DAinet::DA_ShellOpen(target);
}

QString paramText(const db::DataSet& ds, const QString& name) {
    return ds.param(name).toString();  // a parameter the statement lacks reads as empty
}

}  // namespace

// ---------------------------------------------------------------------------

void TEventStorno::OnStorno(QObject*) {
    // Only Yes sets the flag; No and Cancel both let the export go on. The flag is never cleared
    // here, that is up to writeRows.
    if (RIdiro::DA_MessageBox(QStringLiteral("Opravdu si přejete přerušit prováděnou akci?"), QStringLiteral("Přerušit?"),
                              RIdiro::MB_YESNOCANCEL | RIdiro::MB_ICONQUESTION) == RIdiro::IDYES)
        fvStorno = true;
}

TEventStorno& DA_EventStorno() {
    static TEventStorno storno;
    return storno;
}

QString DA_WorkFileName(const QString& pExtension) {
    // Each call adds a folder object and none is removed, so files opened in another program keep
    // their folder while this program runs. A local object would be destroyed on return, before
    // the caller has even saved.
    static std::vector<std::unique_ptr<TZOZore>> folders;
    folders.push_back(std::make_unique<TZOZore>());
    return folders.back()->TempMainDir() +
           QStringLiteral("export_%1.%2")
               .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")), pExtension);
}

bool DA_KeepsLeadingZero(const QString& pText) {
    // A zero followed directly by another digit, after optional blanks and a sign: "007" and "-01"
    // match, while "0" and "0,5" don't. These are codes rather than amounts, and turning them into
    // numbers would change them.
    static const QRegularExpression leadingZero(QStringLiteral("^\\s*[+-]?0\\d"));
    return leadingZero.match(pText).hasMatch();
}

TDACellText DA_CellText(const db::DataSet& pDataSet, int pField, bool pForExcel) {
    TDACellText r;
    const QVariant v = pDataSet.value(pField);
    // Null gives the default TDACellText; putField checks for null itself and doesn't depend on
    // this.
    if (!v.isValid() || v.isNull()) return r;
    const db::DataSetField& f = pDataSet.field(pField);
    const TDAFieldHints hints = DA_FieldHintsHandler ? DA_FieldHintsHandler(pDataSet, pField) : TDAFieldHints();
    switch (f.type) {
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
        case db::FieldType::BigInt:
            r = {QString::number(v.toLongLong()), true};
            break;
        case db::FieldType::Float:
        case db::FieldType::Double:
        case db::FieldType::Numeric: {
            // The exact type is compared as well, because canConvert alone is also true for types
            // that merely have a conversion to Decimal.
            const double d = v.canConvert<db::Decimal>() && v.userType() == qMetaTypeId<db::Decimal>()
                                 ? v.value<db::Decimal>().toDouble()
                                 : v.toDouble();
            r = {hints.Currency ? DAFormatSettings::FormatFloat(d, 2) : DAFormatSettings::FloatToStr(d), true};
            break;
        }
        case db::FieldType::Date:
            r.Text = DAFormatSettings::DateToStr(v.toDate());
            break;
        // putField doesn't count Time among the date fields, so a time reaches the sheet through
        // this text and not as a date cell.
        case db::FieldType::Time:
            r.Text = DAFormatSettings::TimeToStr(v.toTime());
            break;
        case db::FieldType::Timestamp:
            r.Text = DAFormatSettings::DateTimeToStr(v.toDateTime());
            break;
        default: {
            r.Text = v.toString();
            double number = 0;
            if (f.calculated) {
                // A calculated field may carry its currency in the text: "1250,50 Kč" is tried as
                // "1250,50". The shortened text replaces the original only if it parses; otherwise
                // the currency stays.
                const QString t = QString(r.Text).remove(QStringLiteral("Kč")).trimmed();
                if (DAFormatSettings::TryStrToFloat(t, number)) r = {t, true};
            } else if (hints.Tag == 666 && DAFormatSettings::TryStrToFloat(r.Text, number)) {
                r.Numeric = true;
            }
            // A leading "=" would read as a formula where the text is pasted or typed into a
            // spreadsheet. Quoted records that the apostrophe was added here, so that putField can
            // remove exactly that one and not one from the data.
            if (!r.Numeric && r.Text.startsWith(QLatin1Char('='))) {
                r.Text.prepend(QLatin1Char('\''));
                r.Quoted = true;
            }
        }
    }
    // Only numeric texts are changed, so commas in ordinary sentences survive. For Calc the comma
    // stays, as putField counts the decimals after it.
    if (pForExcel && r.Numeric) RIdiro::DA_ReplaceAll(r.Text, QStringLiteral(","), QStringLiteral("."));
    return r;
}

// ---------------------------------------------------------------------------
// Sheet

void TDASheet::SetText(int pRow, int pCol, const QString& pText, bool pBold, const QString& pFormat) {
    Cell c;
    c.kind = Cell::Text;
    c.text = pText;
    c.bold = pBold;
    c.format = pFormat;
    // Rows and columns count from 1. A second write to the same position replaces the whole cell,
    // its format included.
    m_cells.insert({pRow, pCol}, c);
}

void TDASheet::SetNumber(int pRow, int pCol, double pValue, const QString& pFormat) {
    Cell c;
    c.kind = Cell::Number;
    c.number = pValue;
    c.format = pFormat;
    m_cells.insert({pRow, pCol}, c);
}

void TDASheet::SetDate(int pRow, int pCol, const QDateTime& pValue, bool pDateOnly) {
    Cell c;
    c.kind = Cell::Date;
    c.date = pValue;
    c.dateOnly = pDateOnly;
    m_cells.insert({pRow, pCol}, c);
}

// Null means nothing was written there. The pointer leads into the map, so use it before the sheet
// is changed or destroyed.
const TDASheet::Cell* TDASheet::At(int pRow, int pCol) const {
    auto it = m_cells.constFind({pRow, pCol});
    return it == m_cells.cend() ? nullptr : &it.value();
}

void TDASheet::InsertRowsAtTop(int pCount) {
    // The keys of a QMap can't be changed in place, hence a new map: with pCount 3 a cell of row 5
    // moves to row 8, its column unchanged. Rows 1 to pCount are then free.
    QMap<QPair<int, int>, Cell> moved;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        moved.insert({it.key().first + pCount, it.key().second}, it.value());
    m_cells = moved;
}

// The highest row holding a cell, not the number of filled rows: a single cell in row 7 gives 7,
// an empty sheet 0.
int TDASheet::RowCount() const {
    int rows = 0;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) rows = qMax(rows, it.key().first);
    return rows;
}

void TDASheet::SaveAs(const QString& pFileName) const {
    const QByteArray path = QFile::encodeName(pFileName);
    lxw_workbook* wb = workbook_new(path.constData());
    if (!wb) throw DAerror::Exception(QStringLiteral("Soubor '%1' nelze vytvořit.").arg(pFileName));
    lxw_worksheet* ws = workbook_add_worksheet(wb, "List1");
    QMap<QString, lxw_format*> formats;
    // Hands out one workbook format for each pair of boldness and number format, instead of a new
    // one for every cell. The pair makes the key, for example "1" for bold alone and "0@" for
    // plain text format. Null stands for the default format. The formats belong to the workbook
    // and are freed with it.
    auto format = [&](bool bold, const QString& numFormat) -> lxw_format* {
        if (!bold && numFormat.isEmpty()) return nullptr;
        const QString key = QString::number(bold) + numFormat;
        if (lxw_format* f = formats.value(key)) return f;
        lxw_format* f = workbook_add_format(wb);
        if (bold) format_set_bold(f);
        if (!numFormat.isEmpty()) format_set_num_format(f, numFormat.toUtf8().constData());
        formats.insert(key, f);
        return f;
    };
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        // The sheet counts from 1 and the library from 0, so row 1, column 1 is written at 0, 0.
        const lxw_row_t row = lxw_row_t(it.key().first - 1);
        const lxw_col_t col = lxw_col_t(it.key().second - 1);
        const Cell& c = it.value();
        switch (c.kind) {
            case Cell::Text:
                worksheet_write_string(ws, row, col, c.text.toUtf8().constData(), format(c.bold, c.format));
                break;
            case Cell::Number:
                worksheet_write_number(ws, row, col, c.number, format(c.bold, c.format));
                break;
            case Cell::Date: {
                // The library takes seconds as a fraction, so 7 s and 250 ms are passed as 7.25.
                lxw_datetime dt{c.date.date().year(), quint8(c.date.date().month()), quint8(c.date.date().day()),
                                quint8(c.date.time().hour()), quint8(c.date.time().minute()),
                                c.date.time().second() + c.date.time().msec() / 1000.0};
                // A date is stored in xlsx as a plain serial number; without one of these formats
                // the user would see that number.
                worksheet_write_datetime(ws, row, col, &dt,
                                         format(c.bold, c.dateOnly ? QStringLiteral("d.m.yyyy")
                                                                   : QStringLiteral("d.m.yyyy h:mm:ss")));
                break;
            }
        }
    }
    // This call assembles the file and frees the workbook, on failure too, so wb and the cached
    // formats must not be used after it.
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR)
        throw DAerror::Exception(QStringLiteral("Soubor '%1' nelze uložit: %2").arg(pFileName, QString::fromUtf8(lxw_strerror(e))));
}

// ---------------------------------------------------------------------------
// "Excel" exports

bool DA_ExcelExport(db::DataSet* pDataSet, const QString& pFileName, TDASheet& pSheet, bool pTextFormat,
                    int pStartRow, [[maybe_unused]] bool pVisible, TDBGrid* pGrid, int pHeaderMode, bool pAllowEmpty,
                    const QStringList* pFieldNames) {
    // Null for an export without a grid, and then no form is locked.
    QObject* formOf = pGrid;
    FormLock lock(formOf);
    try {
        if (!pDataSet || !pDataSet->active() || (pDataSet->isEmpty() && !pAllowEmpty))
            throw DAerror::Exception(kNoDataExcel);
        // Checked before any record is read, so that the user doesn't wait for an export that
        // can't be saved. The name serves only this check here; saving the sheet is left to the
        // caller.
        if (!pFileName.isEmpty() && QFileInfo::exists(pFileName))
            throw DAerror::Exception(QStringLiteral("Soubor '%1' již existuje.").arg(pFileName));
        const int count = pDataSet->recordCount();
        const std::vector<Column> cols = exportColumns(*pDataSet, pGrid, pFieldNames);
        int r = pStartRow;
        // The heading block moves r down two rows at a time. From pStartRow 2 the date is in row
        // 2, the time in 4, the record count in 6 and the titles in 8. The search parameters, when
        // present, take row 6 and push the count to 8 and the titles to 10.
        if (pHeaderMode == 1 || pHeaderMode == 2) {
            const QDateTime now = QDateTime::currentDateTime();
            const bool brasa = TGeh::KodProg(false).compare(QLatin1String("BRASA"), Qt::CaseInsensitive) == 0;
            pSheet.SetText(r, 1, QStringLiteral("Datum exportu:"));
            pSheet.SetText(r, 2, DAFormatSettings::DateToStr(now.date()));
            if (brasa) {
                const QString from = paramText(*pDataSet, QStringLiteral("gvDateFrom"));
                const QString to = paramText(*pDataSet, QStringLiteral("gvDateTo"));
                // One limit of the period is enough; the other side of the dash is then left
                // empty.
                if (!from.isEmpty() || !to.isEmpty()) {
                    pSheet.SetText(r, 4, QStringLiteral("Za Období:"));
                    pSheet.SetText(r, 5, from + QStringLiteral(" - ") + to);
                }
            }
            r += 2;
            pSheet.SetText(r, 1, QStringLiteral("Čas exportu:"));
            pSheet.SetText(r, 2, now.time().toString(QStringLiteral("HH:mm:ss")));
            if (brasa) {
                const QString idSub = paramText(*pDataSet, QStringLiteral("gvIdMainSub"));
                if (!idSub.isEmpty()) {
                    pSheet.SetText(r, 4, QStringLiteral("Skladové místo:"));
                    QString name;
                    // Without a main database the label is still written, with an empty name
                    // beside it. The identifier goes in as a statement parameter, not as part of
                    // the SQL text.
                    if (db::Database* main = TGeh::Database(false))
                        name = DIdedi::DA_SqlGetString(QStringLiteral("SELECT NAZEV1 FROM SUBJEKT WHERE ID_SUB = :ID"), main,
                                                       QString(), nullptr, {{QStringLiteral("ID"), idSub}});
                    pSheet.SetText(r, 5, name);
                }
                const QString search = paramText(*pDataSet, QStringLiteral("serchCd"));
                if (!search.isEmpty()) {
                    r += 2;
                    pSheet.SetText(r, 4, QStringLiteral("Parametry přehledu:"));
                    pSheet.SetText(r, 5, search);
                }
            }
            r += 2;
            pSheet.SetText(r, 1, QStringLiteral("Záznamů:"));
            pSheet.SetNumber(r, 2, count);
            r += 2;  // an empty row before the titles
        }
        writeTitles(pSheet, r, cols);
        ++r;
        // Mode 1 leaves an empty row between titles and data, while mode 2 has the same heading
        // without that gap. Any other mode writes just titles and data.
        if (pHeaderMode == 1) ++r;
        writeRows(*pDataSet, pSheet, cols, r, pTextFormat, true,
                  QStringLiteral("Probíhá přenos dat do programu MS Excel ...  (%1/%2)"), 1);
        return true;
    } catch (const std::exception& e) {
        // Refusals raised above pass through here too, so the caller gets one kind of exception
        // with the same opening sentence. The form is unlocked by the lock's destructor.
        throw DAerror::Exception(QStringLiteral("Chyba při exportu dat do programu MS Excel!\r\n") +
                                 DAerror::DA_ExceptionMessage(e));
    }
}

bool DA_ExportGridToExcel(TDBGrid* pGrid, const QString& pFileName, bool pTextFormat, bool pVisible, int pHeaderMode,
                          TDBGrid* pSummaryGrid, const QString& pTitle) {
    FormLock lock(pGrid);
    TDASheet sheet;
    if (!pTitle.isEmpty()) sheet.SetText(1, 1, pTitle);
    // Row 2 is the start whether or not there is a title in row 1. A null grid passes a null data
    // set, which is refused inside. A summary grid makes an empty main grid acceptable, since
    // there is still something to export.
    const bool result = DA_ExcelExport(pGrid ? pGrid->DataSet() : nullptr, pFileName, sheet, pTextFormat, 2, pVisible,
                                       pGrid, pHeaderMode, pSummaryGrid != nullptr, nullptr);
    if (pSummaryGrid) {
        // Must come after the main export and before the summary is written: the title moves from
        // row 1 to 4 and the main block from row 2 to 5, which frees rows 2 and 3 for the summary.
        sheet.InsertRowsAtTop(3);
        db::DataSet* sds = pSummaryGrid->DataSet();
        for (int i = 0; i < pSummaryGrid->ColumnCount(); ++i) {
            TDBGridColumn* c = pSummaryGrid->Column(i);
            // The sheet column follows i, so a hidden summary column leaves a gap here, unlike in
            // exportColumns.
            if (!c || !c->Visible()) continue;
            // Caught per column: a value that can't be read is logged and the remaining summary
            // columns are still written.
            try {
                sheet.SetText(2, i + 1, c->Title(), true);
                if (sds && sds->active() && !sds->isEmpty()) {
                    const int f = sds->fieldIndex(c->FieldName());
                    if (f >= 0) {
                        // Reads the record the summary data set currently stands on; no walk is
                        // made, as the summary is one row.
                        const TDACellText t = DA_CellText(*sds, f, true);
                        if (t.Numeric) sheet.SetNumber(3, i + 1, numberOf(t.Text));
                        else sheet.SetText(3, i + 1, t.Text);
                    }
                }
            } catch (...) {
                DAlog::DA_LogCaught(DAlog::lcFramework(),
                                    QStringLiteral("Hodnotu buňky nelze zapsat do sešitu"));
            }
        }
    }
    // Kept apart from the call of DA_ExcelExport, whose errors already begin with this sentence
    // and would otherwise carry it twice.
    try {
        finish(sheet, pFileName, pVisible);
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při exportu dat do programu MS Excel!\r\n") +
                                 DAerror::DA_ExceptionMessage(e));
    }
    return result;
}

bool DA_ExportDataSetToExcel(db::DataSet* pDataSet, const QString& pFileName, bool pTextFormat, bool pVisible,
                             const QStringList* pFieldNames) {
    try {
        TDASheet sheet;
        const bool result = DA_ExcelExport(pDataSet, pFileName, sheet, pTextFormat, 1, pVisible, nullptr, 0, false,
                                           pFieldNames);
        finish(sheet, pFileName, pVisible);
        return result;
    } catch (const std::exception& e) {
        // Unlike the grid export, which raises, this one shows the message itself and returns
        // false, so a caller needn't report the error again.
        RIdiro::DA_BoxWarn(DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

// ---------------------------------------------------------------------------
// "Calc" exports

void DA_CalcExport(db::DataSet* pDataSet, const QString& pFileName, TDASheet& pSheet, bool pTextFormat, int pStartRow,
                   [[maybe_unused]] bool pLeaveOpen, TDBGrid* pGrid, bool pBlankRowAfterTitles, bool pAllowEmpty) {
    try {
        if (!pDataSet || !pDataSet->active() || (pDataSet->isEmpty() && !pAllowEmpty)) throw DAerror::Exception(kNoData);
        if (!pFileName.isEmpty() && QFileInfo::exists(pFileName))
            throw DAerror::Exception(QStringLiteral("Soubor '%1' již existuje.").arg(pFileName));
        const std::vector<Column> cols = exportColumns(*pDataSet, pGrid, nullptr);
        // pStartRow is the number of rows left above the titles: with 0 the titles are in row 1
        // and the data begin in row 2, or in row 3 with the blank row.
        const int titleRow = pStartRow + 1;
        writeTitles(pSheet, titleRow, cols);
        writeRows(*pDataSet, pSheet, cols, titleRow + (pBlankRowAfterTitles ? 2 : 1), pTextFormat, false,
                  QStringLiteral("Probíhá přenos dat do formátu OpenDocument ...  (%1/%2)"), pBlankRowAfterTitles ? 1 : 0);
    } catch (const std::exception& e) {
        // No sentence is added to the message, because the callers below put their own in front of
        // it.
        throw DAerror::Exception(DAerror::DA_ExceptionMessage(e));
    }
}

bool DA_ExportGridToCalc(TDBGrid* pGrid, const QString& pFileName, bool pTextFormat, bool pLeaveOpen) {
    // No grid or no data set is answered with false and no message; an inactive or empty data set
    // raises below.
    if (!pGrid || !pGrid->DataSet()) return false;
    FormLock lock(pGrid);
    db::DataSet* ds = pGrid->DataSet();
    try {
        if (!ds->active() || ds->isEmpty()) throw DAerror::Exception(kNoData);
        if (!pFileName.isEmpty() && QFileInfo::exists(pFileName))
            throw DAerror::Exception(QStringLiteral("Soubor '%1' již existuje.").arg(pFileName));
        TDASheet sheet;
        DA_CalcExport(ds, pFileName, sheet, pTextFormat, 0, pLeaveOpen, pGrid, false, false);
        finish(sheet, pFileName, pLeaveOpen, true);
        return true;
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při exportu dat do formátu OpenDocument!\r\n") +
                                 DAerror::DA_ExceptionMessage(e));
    }
}

bool DA_ExportDataSetToCalc(db::DataSet* pDataSet, const QString& pFileName, bool pTextFormat, bool pLeaveOpen) {
    try {
        TDASheet sheet;
        // A null or empty data set is refused inside this call, so no check is needed before it.
        DA_CalcExport(pDataSet, pFileName, sheet, pTextFormat, 0, pLeaveOpen, nullptr, false, false);
        finish(sheet, pFileName, pLeaveOpen, true);
        return true;
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při exportu dat do formátu OpenDocument!\r\n") +
                                 DAerror::DA_ExceptionMessage(e));
    }
}

// ---------------------------------------------------------------------------
// Item models

int DA_ModelExport(const QAbstractItemModel* pModel, const QList<int>& pColumns, TDASheet& pSheet, int pStartRow,
                   bool pTextFormat, bool pForExcel, bool pAllowEmpty) {
    // pForExcel chooses the wording of this message and nothing else.
    if (!pModel || (pModel->rowCount() == 0 && !pAllowEmpty)) throw DAerror::Exception(pForExcel ? kNoDataExcel : kNoData);
    // An empty list means all columns of the model. The numbers are the model's own, while the
    // place in the list decides the sheet column, so the caller can reorder as well as leave out.
    QList<int> cols = pColumns;
    if (cols.isEmpty())
        for (int c = 0; c < pModel->columnCount(); ++c) cols << c;
    for (int i = 0; i < cols.size(); ++i)
        pSheet.SetText(pStartRow, i + 1, pModel->headerData(cols[i], Qt::Horizontal, Qt::DisplayRole).toString(), true);
    int row = pStartRow + 1;
    for (int r = 0; r < pModel->rowCount(); ++r, ++row) {
        for (int i = 0; i < cols.size(); ++i) {
            const QModelIndex index = pModel->index(r, cols[i]);
            const QString text = index.data(Qt::DisplayRole).toString();
            if (pTextFormat) {
                if (!text.isEmpty()) pSheet.SetText(row, i + 1, text, false, QStringLiteral("@"));
                continue;
            }
            // Asks the model for the typed value behind the shown text. A model that doesn't
            // answer this role gives an invalid QVariant, which ends in the default branch and is
            // exported as its display text.
            const QVariant v = index.data(DA_ExportValueRole);
            switch (v.metaType().id()) {
                case QMetaType::QDate:
                    if (v.toDate().isValid()) pSheet.SetDate(row, i + 1, QDateTime(v.toDate(), QTime(0, 0)), true);
                    // Continues the loop over columns, not just the switch: an invalid date leaves
                    // its cell empty instead of falling back to the display text.
                    continue;
                case QMetaType::QDateTime:
                    if (v.toDateTime().isValid())
                        pSheet.SetDate(row, i + 1, v.toDateTime(), v.toDateTime().time() == QTime(0, 0));
                    continue;
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Double:
                case QMetaType::Float:
                    pSheet.SetNumber(row, i + 1, v.toDouble());
                    continue;
                default:
                    break;
            }
            if (!text.isEmpty()) pSheet.SetText(row, i + 1, text);
        }
    }
    // The first free row below the data: titles in row 2 and three records fill rows 2 to 5, and 6
    // is returned, so a caller can write more underneath.
    return row;
}

QList<int> DA_ViewColumns(const QTableView* pView) {
    QList<int> cols;
    if (!pView || !pView->model()) return cols;
    const QHeaderView* h = pView->horizontalHeader();
    for (int v = 0; v < pView->model()->columnCount(); ++v) {
        // Walks the visual positions and translates them to model columns, so the export follows
        // the order the user dragged the columns into. With the third of three columns moved to
        // the front the result is 2, 0, 1.
        const int c = h ? h->logicalIndex(v) : v;
        if (c >= 0 && !pView->isColumnHidden(c)) cols << c;
    }
    return cols;
}

bool DA_SaveSheet(const TDASheet& pSheet, const QString& pFileName, bool pOpen, bool pOpenDocument) {
    const QString target = targetFile(pFileName, pOpen, pOpenDocument);
    // Nothing to save and nothing to open counts as success. Otherwise a failed save raises, and
    // false means that the saved file could not be opened.
    if (target.isEmpty()) return true;
    if (pOpenDocument)
        pSheet.SaveAsOpenDocument(target);
    else
        pSheet.SaveAs(target);
    return !pOpen || DAinet::DA_ShellOpen(target);
}

namespace {

// The rows a view hides are left out of its export.
class ShownRows : public QAbstractItemModel {
  public:
    // Notes the visible rows once, so later changes in the view aren't followed; it is meant to
    // live for one export. With row 1 of four hidden the list is 0, 2, 3, and row 1 here reads row
    // 2 of the view's model. The view and its model must exist and outlive this object.
    explicit ShownRows(const QTableView* v) : view(v) {
        for (int r = 0; r < v->model()->rowCount(); ++r)
            if (!v->isRowHidden(r)) rows << r;
    }
    QModelIndex index(int r, int c, const QModelIndex& = QModelIndex()) const override { return createIndex(r, c); }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    // A valid parent has no rows or columns, as Qt expects of a flat table.
    int rowCount(const QModelIndex& p = QModelIndex()) const override { return p.isValid() ? 0 : int(rows.size()); }
    int columnCount(const QModelIndex& p = QModelIndex()) const override {
        return p.isValid() ? 0 : view->model()->columnCount();
    }
    QVariant data(const QModelIndex& i, int role) const override {
        // The role is handed on unchanged, so DA_ModelExport gets typed values through this
        // wrapper too. Only the row is translated.
        return view->model()->index(rows.value(i.row()), i.column()).data(role);
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        return view->model()->headerData(s, o, role);
    }

  private:
    const QTableView* view;
    QList<int> rows;
};

}  // namespace

bool DA_ExportViewToExcel(QTableView* pView, const QString& pFileName, bool pTextFormat, bool pVisible) {
    FormLock lock(pView);
    try {
        // Must precede ShownRows, whose constructor uses the view and its model without asking.
        // FormLock above accepts a null view.
        if (!pView || !pView->model()) throw DAerror::Exception(kNoDataExcel);
        if (!pFileName.isEmpty() && QFileInfo::exists(pFileName))
            throw DAerror::Exception(QStringLiteral("Soubor '%1' již existuje.").arg(pFileName));
        const ShownRows rows(pView);
        TDASheet sheet;
        // As the grid export: the title row (none here) and the titles in row 2.
        DA_ModelExport(&rows, DA_ViewColumns(pView), sheet, 2, pTextFormat, true, false);
        DA_SaveSheet(sheet, pFileName, pVisible);
        return true;
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při exportu dat do programu MS Excel!\r\n") +
                                 DAerror::DA_ExceptionMessage(e));
    }
}

bool DA_ExportViewToCalc(QTableView* pView, const QString& pFileName, bool pTextFormat, bool pLeaveOpen) {
    FormLock lock(pView);
    try {
        if (!pView || !pView->model()) throw DAerror::Exception(kNoData);
        if (!pFileName.isEmpty() && QFileInfo::exists(pFileName))
            throw DAerror::Exception(QStringLiteral("Soubor '%1' již existuje.").arg(pFileName));
        // When every row is hidden this model has no rows, and DA_ModelExport refuses the export
        // as having no data.
        const ShownRows rows(pView);
        TDASheet sheet;
        // Titles go to row 1 here, the same place as in the grid's Calc export, and the data
        // follow from row 2.
        DA_ModelExport(&rows, DA_ViewColumns(pView), sheet, 1, pTextFormat, false, false);
        DA_SaveSheet(sheet, pFileName, pLeaveOpen, true);
        return true;
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při exportu dat do formátu OpenDocument!\r\n") +
                                 DAerror::DA_ExceptionMessage(e));
    }
}

}  // namespace DAoffice
