// Sorting by the ORDER BY of the select, the ORDER BY builder, find, quick search and
// quick filter of TADBGrid20.
//
// Only identifiers that the data set itself gives (its fields' origins and names) go
// into the rewritten ORDER BY; typed texts are compared on the client.
#include <Db.h>
#include <TransactionGuard.h>

#include <QApplication>
#include <QCursor>
#include <QRegularExpression>

#include "ADBGrid20.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "fVyhledavani.h"

namespace {

// Matches a text against a mask of "*" (any run), "?" (one character) and "[...]"
// (one of the characters; "[*]" is a literal star, "[!...]" none of them).
bool matchesMask(const QString& text, int ti, const QString& mask, int mi) {
    while (mi < mask.size()) {
        const QChar m = mask[mi];
        // A run of stars counts as one. Each possible end of the run is then tried by recursion,
        // the empty rest of the text included. For "ABCB" and "*B" the try at the first B fails,
        // as text is left over, and the try at the last B succeeds.
        if (m == QLatin1Char('*')) {
            while (mi < mask.size() && mask[mi] == QLatin1Char('*')) ++mi;
            if (mi == mask.size()) return true;
            for (int k = ti; k <= text.size(); ++k)
                if (matchesMask(text, k, mask, mi)) return true;
            return false;
        }
        // From here on every mask element needs one character of the text, so a text used up
        // earlier is no match.
        if (ti >= text.size()) return false;
        if (m == QLatin1Char('[')) {
            const int close = mask.indexOf(QLatin1Char(']'), mi + 1);
            // A "[" without a closing "]" stands for itself.
            if (close < 0) {
                if (text[ti] != m) return false;
                ++mi;
                ++ti;
                continue;
            }
            QString set = mask.mid(mi + 1, close - mi - 1);
            bool negate = set.startsWith(QLatin1Char('!'));
            if (negate) set.remove(0, 1);
            bool in = false;
            for (int k = 0; k < set.size(); ++k) {
                // A "-" makes a range only with a character on both sides, otherwise it is a plain
                // member. In "[0-9X]" the first step covers 0 to 9, and skipping two more
                // characters leads to the X.
                if (k + 2 < set.size() && set[k + 1] == QLatin1Char('-')) {
                    if (text[ti] >= set[k] && text[ti] <= set[k + 2]) in = true;
                    k += 2;
                } else if (set[k] == text[ti]) {
                    in = true;
                }
            }
            // Fails when the character is missing from a plain set or present in a negated one. So
            // "[]" matches no character, and "[!]" matches any single one.
            if (in == negate) return false;
            mi = close + 1;
            ++ti;
            continue;
        }
        if (m != QLatin1Char('?') && m != text[ti]) return false;
        ++mi;
        ++ti;
    }
    // The mask is used up, so the text must be too: mask "AB" does not match "ABC".
    return ti == text.size();
}

bool isDateType(db::FieldType t) {
    return t == db::FieldType::Date || t == db::FieldType::Timestamp;
}

bool isTextType(db::FieldType t) {
    return t == db::FieldType::Char || t == db::FieldType::VarChar || t == db::FieldType::BlobText;
}

// Drops the leading zeros of date parts, so that a date can be typed with or without them:
// "05.03.2024" becomes "5.3.2024". quickSearchDate puts both the typed and the shown text through
// it, which keeps the two comparable. A zero after a space, as in the hour of "5.3.2024 08:07",
// stays.
QString normalizeDateText(QString s) {
    if (s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    s.replace(QStringLiteral(".0"), QStringLiteral("."));
    s.replace(QStringLiteral(":0"), QStringLiteral(":"));
    return s;
}

// The controls of a data set locked for the duration.
struct TControlsLock {
    db::DataSet* ds;
    explicit TControlsLock(db::DataSet* d) : ds(d) { ds->disableControls(); }
    ~TControlsLock() { ds->enableControls(); }
};

}  // namespace

// --- TOrderFields ------------------------------------------------------------------------

TADBGrid20::TOrderFields::TOrderFields(const QString& pText) {
    // An empty clause gives an empty list, which p_GetSql turns back into an empty text.
    if (pText.isEmpty()) return;
    for (QString piece : pText.split(QLatin1Char(','))) {
        piece = piece.trimmed();
        if (piece.isEmpty()) continue;
        bool desc = false;
        if (piece.contains(QLatin1String(" DESC"))) {
            // Only the word itself is cut out, and what follows it stays in the name: "A DESC
            // NULLS LAST" is kept as "A NULLS LAST" with Desc set. p_GetSql relies on this form.
            piece.replace(QLatin1String(" DESC"), QString(), Qt::CaseInsensitive);
            desc = true;
        }
        fvList.push_back(std::make_shared<TOrderField>(piece, desc));
    }
}

void TADBGrid20::TOrderFields::p_Add(const QString& pField, bool pDesc) {
    fvList.push_back(std::make_shared<TOrderField>(pField, pDesc));
}

QString TADBGrid20::TOrderFields::p_GetSql() const {
    QStringList items;
    for (const TOrderFieldPtr& f : fvList) {
        if (!f->Desc) {
            items << f->Name;
        } else if (f->Name.contains(QLatin1String(" NULLS LAST"))) {
            // DESC has to stand before the NULLS part in SQL, so it is inserted there and not
            // appended: "A NULLS LAST" gives "A DESC NULLS LAST". The 11 is the length of " NULLS
            // LAST" with its space, the 12 below that of " NULLS FIRST".
            QString n = f->Name;
            n.replace(n.indexOf(QLatin1String(" NULLS LAST")), 11, QStringLiteral(" DESC NULLS LAST"));
            items << n;
        } else if (f->Name.contains(QLatin1String(" NULLS FIRST"))) {
            QString n = f->Name;
            n.replace(n.indexOf(QLatin1String(" NULLS FIRST")), 12, QStringLiteral(" DESC NULLS FIRST"));
            items << n;
        } else {
            items << f->Name + QStringLiteral(" DESC");
        }
    }
    return items.join(QStringLiteral(", "));
}

// Puts the fields of pNew at the head of this order and keeps the other fields behind them as
// lower sort keys. With "A, B" and a new B ascending the result is "B, A". Names are compared
// exactly, so both lists must be written alike; sortDataSet brings both to upper case without
// quotes.
void TADBGrid20::TOrderFields::p_Uprav(const TOrderFields& pNew, TSortAkce pAkce, bool& pAscending) {
    if (pAkce == saInvert) {
        // Inverting flips the direction only when the new fields already lead the order in the
        // same sequence. "A DESC, B" with a new A turns ascending, while "B, A" with a new A
        // starts afresh ascending. With several fields the last one decides.
        pAscending = true;
        for (size_t i = 0; i < pNew.fvList.size(); ++i) {
            if (i < fvList.size() && fvList[i]->Name == pNew.fvList[i]->Name) {
                pAscending = fvList[i]->Desc;
            } else {
                pAscending = true;
                break;
            }
        }
    } else {
        pAscending = pAkce == saAsc;
    }
    std::vector<TOrderFieldPtr> rest;
    for (const TOrderFieldPtr& f : fvList) {
        bool inNew = false;
        for (const TOrderFieldPtr& n : pNew.fvList)
            if (n->Name == f->Name) inNew = true;
        // A field that is in pNew is left out here, otherwise it would appear twice in the ORDER
        // BY.
        if (!inNew) rest.push_back(f);
    }
    std::vector<TOrderFieldPtr> out;
    for (const TOrderFieldPtr& n : pNew.fvList) {
        // All new fields get the same direction. The entries are shared pointers, so this changes
        // those of pNew as well.
        n->Desc = !pAscending;
        out.push_back(n);
    }
    out.insert(out.end(), rest.begin(), rest.end());
    fvList = std::move(out);
}

// Replaces field names in the order by the positions of the columns in the select, because the
// ORDER BY of a UNION sorts by the columns of the result and not by those of the joined tables.
// Without a data set or a database the names stay.
void TADBGrid20::TOrderFields::p_PrevedNaCisla(const QString& pSql, db::Database* pDb, db::DataSet* pSet) {
    if (!pSet || !pDb) return;
    QString sql = pSql;
    // A macro of the form "@@NAME@" is not SQL and would make prepare() fail, so null takes its
    // place. Only the list of columns matters here; the query is never opened.
    static const QRegularExpression macro(QStringLiteral("@@\\S+?@"));
    while (sql.contains(macro)) sql.replace(macro, QStringLiteral("null"));
    db::Transaction* t = pSet->transaction() ? pSet->transaction() : pDb->defaultTransaction();
    db::TransactionGuard guard(t);
    db::Query q(t);
    q.setSql(sql);
    q.setParamCheck(false);
    q.prepare();
    QStringList texts;
    for (int i = 0; i < q.fieldCount(); ++i) {
        const QString name = q.fieldInfo(i).name;
        const int fi = pSet->fieldIndex(name);
        // The order is built from field origins, so a column is listed by its origin where the
        // data set knows one, else by its own name.
        if (fi >= 0 && !pSet->field(fi).origin.isEmpty()) {
            texts << pSet->field(fi).origin;
        } else {
            texts << name;
        }
    }
    for (const TOrderFieldPtr& f : fvList) {
        bool isNumber = false;
        f->Name.toInt(&isNumber);
        // An item that is a number already is a position and is left alone.
        if (isNumber) continue;
        const int pos = texts.indexOf(f->Name);
        // Positions in an ORDER BY count from 1, the list from 0. A name that is not found stays
        // as it is.
        if (pos >= 0) f->Name = QString::number(pos + 1);
    }
    guard.commitStarted();
}

// --- Sorting -----------------------------------------------------------------------------

bool TADBGrid20::p_Sort(int pColumn, TSortAkce pAkce, bool pLocate) {
    TAColumn* c = AColumn(pColumn);
    if (!c || !DataSet() || DataSet()->fieldIndex(c->FieldName()) < 0) return false;
    return p_Sort(c, pAkce, pLocate);
}

bool TADBGrid20::p_Sort(const QString& pColumn, bool pAsc) {
    // p_GetColumn may find nothing; the overload that takes a column checks for null.
    return p_Sort(p_GetColumn(pColumn), pAsc ? saAsc : saDesc, true);
}

void TADBGrid20::p_GetColumnSort(QString& pColumn, bool& pAsc) const {
    pColumn = FAktivColumn;
    pAsc = FSortAscending;
}

bool TADBGrid20::p_Sort(TAColumn* pColumn, TSortAkce pAkce, bool pLocate) {
    // The arrow is off until a sort succeeds, so a refused or failed sort does not leave the old
    // one showing.
    FDrawSortArrow = false;
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active() || !pColumn || pColumn->FieldName().isEmpty()) return false;
    const int fi = ds->fieldIndex(pColumn->FieldName());
    if (fi < 0) return false;
    // Set before the sorting is tried: find, quick search and quick filter work on this column
    // even if it cannot be sorted.
    FAktivColumn = pColumn->FieldName();
    const db::DataSetField& f = ds->field(fi);
    if (ds->inMemory()) return sortMemory(pColumn, pAkce);
    QString text = f.origin.trimmed();
    // Without an origin only a plain data field can be sorted by its name; a calculated one has no
    // column in the select and ends with no text.
    if (text.isEmpty()) text = f.kind == db::FieldKind::Data && !f.calculated ? f.name : QString();
    // Same form as the current ORDER BY gets in sortDataSet, otherwise p_Uprav would not recognise
    // the field.
    text = text.trimmed().toUpper().remove(QLatin1Char('"'));
    // An origin that says just CASE is an expression and names no column to sort by.
    if (text == QLatin1String("CASE")) text.clear();
    if (text.isEmpty()) {
        repaintTitle();
        return false;
    }
    return sortDataSet(pColumn, text, pAkce, pLocate);
}

// A data set in memory sorts by an index of the field: FIELD__IdxA ascending or
// FIELD__IdxD descending, case-blind, texts in Czech order; made when first needed.
// The current record stays current.
bool TADBGrid20::sortMemory(TAColumn* pColumn, TSortAkce pAkce) {
    db::DataSet* ds = DataSet();
    const int fi = ds->fieldIndex(pColumn->FieldName());
    const db::DataSetField& f = ds->field(fi);
    // There is no index to sort by for a calculated field or binary data; the repaint takes the
    // arrow away.
    if (f.calculated || f.type == db::FieldType::BlobBinary) {
        repaintTitle();
        return false;
    }
    const QString asc = f.name + QStringLiteral("__IdxA"), desc = f.name + QStringLiteral("__IdxD");
    bool ascending = pAkce == saAsc;
    // Ascending unless the ascending index of this very field is in use. Repeated clicks therefore
    // alternate, and a change to another field starts ascending.
    if (pAkce == saInvert) ascending = ds->indexName().compare(asc, Qt::CaseInsensitive) != 0;
    const QString name = ascending ? asc : desc;
    bool result = false;
    ds->disableControls();
    try {
        if (!ds->hasIndex(name))
            ds->addIndex(name, f.name,
                         db::DataSet::IndexCaseInsensitive | (ascending ? 0 : int(db::DataSet::IndexDescending)));
        ds->setIndexName(name);
        FSortAscending = ascending;
        FDrawSortArrow = true;
        result = true;
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBox(QStringLiteral("Chyba v třídění!\r\n\r\n") + DAerror::DA_GetExceptionText(e),
                              QStringLiteral("Chyba"), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
    }
    // Reached after success and after a reported failure alike, so the controls do not stay
    // disabled.
    ds->enableControls();
    RequestRowHeights();
    repaintTitle();
    return result;
}

// Rewrites the ORDER BY of the select and reopens the data set. The steps depend on each other:
// the select text and the values of the current row are taken while the set is open, the order is
// changed while it is closed, and the row is looked up after the reopening. If anything fails, the
// old select is put back and opened again.
bool TADBGrid20::sortDataSet(TAColumn*, const QString& pOrderText, TSortAkce pAkce, bool pLocate) {
    db::DataSet* ds = DataSet();
    const QString select = ds->selectSql();
    if (select.trimmed().isEmpty()) return false;
    TOrderFields newOrder(pOrderText);
    bool result = false;
    ds->disableControls();
    QStringList names;
    QVariantList values;
    // Remembers the current row by its values, as closing loses the position. Blobs and calculated
    // fields are left out of the search.
    if (pLocate && DoLocate) {
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const db::DataSetField& f = ds->field(i);
            if (f.kind != db::FieldKind::Data || f.calculated || f.isBlob) continue;
            names << f.name;
            values << ds->value(i);
        }
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ds->close();
        if (select.trimmed().toUpper().contains(QLatin1String("UNION")))
            newOrder.p_PrevedNaCisla(select, ds->database(), ds);
        TOrderFields current(ds->orderBy().trimmed().toUpper().remove(QLatin1Char('"')));
        // Works out the direction for saInvert and stores it in FSortAscending.
        current.p_Uprav(newOrder, pAkce, FSortAscending);
        ds->setOrderBy(current.p_GetSql());
        ds->open();
        FDrawSortArrow = true;
        result = true;
    } catch (const std::exception& e) {
        // Taken before the old select is restored, so that the message shows the text that failed.
        const QString now = ds->selectSql();
        RIdiro::DA_MessageBox(QStringLiteral("Chyba v třídění!\r\n\r\n") + DAerror::DA_GetExceptionText(e) +
                                  QStringLiteral("\r\r") + now,
                              QStringLiteral("Chyba"), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        try {
            ds->close();
            ds->setSelectSql(select);
            ds->open();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
    }
    // Also runs after a failed sort, provided the old select could be opened again.
    if (ds->active() && pLocate && DoLocate) {
        QStringList keepNames;
        QVariantList keepValues;
        for (int i = 0; i < names.size(); ++i) {
            // Null values are left out of the search, so the row is sought by its filled fields
            // only.
            if (!values[i].isValid() || values[i].isNull()) continue;
            keepNames << names[i];
            keepValues << values[i];
        }
        try {
            if (!keepNames.isEmpty()) ds->locate(keepNames, keepValues, db::LocateOptions(0));
        } catch (...) {
            // The sort itself has succeeded by now, so a row that cannot be found again is only
            // logged and the result stays.
            DAlog::DA_LogCaught(DAlog::lcComponents(),
                                QStringLiteral("Záznam po setřídění nelze znovu najít"));
        }
    }
    ds->enableControls();
    QApplication::restoreOverrideCursor();
    RequestRowHeights();
    repaintTitle();
    return result;
}

// Sets the active column and the arrow to match the order the data already has; it sorts nothing.
// A given field name is taken as it is. Otherwise the name comes from the index of a memory data
// set or from the first item of the ORDER BY. Returns false if no name results, with the old state
// unchanged.
bool TADBGrid20::p_InitTitle(const QString& pFieldName, TSortAkce pSortAkce) {
    if (ColumnCount() == 0) return false;
    QString name;
    TSortAkce akce = pSortAkce;
    db::DataSet* ds = DataSet();
    if (!pFieldName.isEmpty() || !ds) {
        name = pFieldName;
    } else if (ds->inMemory()) {
        // The grid's own index of a memory data set names the field and the direction.
        const QString index = ds->indexName();
        if (index.endsWith(QStringLiteral("__IdxA")) || index.endsWith(QStringLiteral("__IdxD"))) {
            // The 6 is the length of the ending: "NAME__IdxD" gives the field NAME and a
            // descending sort.
            name = index.left(index.size() - 6);
            akce = index.endsWith(QStringLiteral("__IdxD")) ? saDesc : saAsc;
        }
    } else {
        QString clause = ds->orderBy().toUpper().trimmed();
        if (!clause.isEmpty()) {
            // Only the leading item counts, without its table prefix: "T.NAME DESC, T.ID" gives
            // NAME, descending. Without DESC the direction passed in pSortAkce holds.
            QString item = clause.section(QLatin1Char(','), 0, 0).trimmed();
            if (item.contains(QLatin1String(" DESC"))) akce = saDesc;
            item = item.section(QLatin1Char(' '), 0, 0);
            const int dot = item.indexOf(QLatin1Char('.'));
            if (dot >= 0) item = item.mid(dot + 1);
            name = item;
            if (!p_GetColumn(name)) {
                // No column of the grid has this name. A calculated field may still list it among
                // the comma-separated parts of its origin, as NAME or as T.NAME, and the first
                // such column then carries the arrow.
                for (int i = 0; i < ColumnCount(); ++i) {
                    const int fi = ds->fieldIndex(AColumn(i)->FieldName());
                    if (fi < 0 || ds->field(fi).kind != db::FieldKind::Calculated) continue;
                    bool hit = false;
                    for (const QString& part : ds->field(fi).origin.split(QLatin1Char(','))) {
                        const QString p = part.trimmed();
                        if (p.compare(name, Qt::CaseInsensitive) == 0 ||
                            p.endsWith(QLatin1Char('.') + name, Qt::CaseInsensitive))
                            hit = true;
                    }
                    if (hit) {
                        QString fn = AColumn(i)->FieldName();
                        const int d = fn.indexOf(QLatin1Char('.'));
                        name = d >= 0 ? fn.mid(d + 1) : fn;
                        break;
                    }
                }
            }
        }
    }
    if (name.isEmpty()) return false;
    FAktivColumn = name;
    FSortAscending = akce == saAsc;
    FDrawSortArrow = true;
    repaintTitle();
    return true;
}

// --- Find ---------------------------------------------------------------------------------

bool TADBGrid20::DoFind(bool pJdiNaDalsi) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return false;
    const int fi = FAktivColumn.isEmpty() ? -1 : ds->fieldIndex(FAktivColumn);
    if (fi < 0) {
        RIdiro::DA_MessageBox(QStringLiteral("Není nastaven sloupec pro třídění!"), RIdiro::rsUpozorneni(),
                              RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        return false;
    }
    // A repeated find reuses the last text and operator without asking, unless there is no text
    // yet.
    if (!pJdiNaDalsi || FFindString.isEmpty()) {
        TAColumn* c = p_GetColumn(FAktivColumn);
        const QString caption = c ? (c->Title().isEmpty() ? c->FieldName() : c->Title()) : FAktivColumn;
        if (!TfrmVyhledavani::OtevriVyhledavaciDialog(caption, FFindString, FFindOperator)) return false;
    }
    // The negative operators use the same pattern as their positive partners; the comparison with
    // "positive" in the loop turns the result round. Mask characters in the typed text keep their
    // meaning in matchesMask.
    QString pattern;
    switch (FFindOperator) {
        case TOperatorVyhledavani::ovZacina:
        case TOperatorVyhledavani::ovNezacina:
            pattern = FFindString + QLatin1Char('*');
            break;
        case TOperatorVyhledavani::ovKonci:
        case TOperatorVyhledavani::ovNekonci:
            pattern = QLatin1Char('*') + FFindString;
            break;
        default:
            pattern = QLatin1Char('*') + FFindString + QLatin1Char('*');
            break;
    }
    const bool positive = FFindOperator == TOperatorVyhledavani::ovObsahuje ||
                          FFindOperator == TOperatorVyhledavani::ovZacina ||
                          FFindOperator == TOperatorVyhledavani::ovKonci;
    // The rows are read in place; the cursor moves once, to the record found.
    const int rows = ds->recordCount();
    if (rows == 0) return false;
    // Rows count from 0 here, recNo() from 1.
    const int remembered = std::max(0, ds->recNo() - 1);
    int row = remembered;
    if (pJdiNaDalsi) row = row + 1 < rows ? row + 1 : row;
    // Goes round the end to the first row and stops on coming back to the start. With 5 rows and
    // the current one at index 2, a repeated find tests 3, 4, 0, 1, a new one 2, 3, 4, 0, 1.
    for (;;) {
        const bool match = matchesMask(ds->displayTextAt(row, fi).toUpper(), 0, pattern, 0);
        if (match == positive) {
            ds->setRecNo(row + 1);
            return true;
        }
        row = row + 1 < rows ? row + 1 : 0;
        if (row == remembered) break;
    }
    RIdiro::DA_MessageBox(QStringLiteral("Hledaný text nebyl nalezen."), RIdiro::rsUpozorneni(),
                          RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
    return false;
}

// --- Quick search and quick filter -----------------------------------------------------------

bool TADBGrid20::QuickSearchKey(QChar pKey) {
    db::DataSet* ds = DataSet();
    if (!ds) return false;
    QString text;
    FAktivColumns.p_GetValue(FAktivColumn, text);
    // Backspace shortens the text but starts no new search.
    if (pKey == QChar(8)) {
        text.chop(1);
        FAktivColumns.p_Add(FAktivColumn, text);
        return true;
    }
    // Keys outside this range count as handled but change nothing.
    if (pKey.unicode() < 0x20 || pKey.unicode() > 0x17E) return true;
    const int fi = ds->fieldIndex(FAktivColumn);
    if (fi < 0) return false;
    const db::FieldType type = ds->field(fi).type;
    QChar ch = pKey;
    if (isDateType(type)) {
        if (!(ch == QLatin1Char('.') || ch == QLatin1Char(':') || ch.isDigit())) return false;
    } else if (!isTextType(type)) {
        // Numbers are typed with a decimal comma, so a dot is turned into one and a second one is
        // refused: the keys 1 . 5 . leave "1,5".
        if (ch == QLatin1Char('.')) ch = QLatin1Char(',');
        if (!(ch == QLatin1Char(',') || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')))) return false;
        if (ch == QLatin1Char(',') && text.contains(QLatin1Char(','))) return false;
    }
    text += ch;
    FAktivColumns.p_Add(FAktivColumn, text);
    // Dates are compared as shown text, which allows the search by a part such as "5.3"; other
    // fields are left to locate().
    if (isDateType(type)) {
        quickSearchDate(text);
    } else {
        try {
            ds->locate(FAktivColumn, QVariantList{text}, db::LocateCaseInsensitive | db::LocatePartialKey);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Rychlé hledání selhalo"));
        }
    }
    return true;
}

bool TADBGrid20::quickSearchDate(const QString& pText) {
    db::DataSet* ds = DataSet();
    const int fi = ds->fieldIndex(FAktivColumn);
    const int remembered = ds->recNo() - 1;
    int row = remembered < 0 ? 0 : remembered;
    // A text that only got longer goes on from the current row. Any other change starts again at
    // the top, as earlier rows may match now.
    if (!pText.startsWith(FLastHotText)) row = 0;
    FLastHotText = pText;
    const QString typed = normalizeDateText(pText);
    // A single "0" is normalised to nothing and would match every row.
    if (typed.isEmpty()) return false;
    const int rows = ds->recordCount();
    QVariant previous;
    for (int r = row; r < rows; ++r) {
        const QVariant v = ds->valueAt(r, fi);
        // Neighbouring rows with the same value need just one comparison, which saves the
        // formatting in a sorted column. The first row has no predecessor and is always compared.
        if (r > row && v == previous) continue;
        previous = v;
        const QString shown = normalizeDateText(ds->displayTextAt(r, fi));
        if (shown.startsWith(typed)) {
            if (r != remembered) ds->setRecNo(r + 1);
            return true;
        }
    }
    return false;
}

// The row filter set by QuickFilterKey: a row passes if, in every column with a typed text, the
// shown value begins with it, case included. Empty texts and fields that the data set does not
// have set no condition.
bool TADBGrid20::quickFilterRecord(const QVector<QVariant>& pValues) const {
    db::DataSet* ds = DataSet();
    for (auto it = FAktivColumns.fvColumns.constBegin(); it != FAktivColumns.fvColumns.constEnd(); ++it) {
        if (it.value().isEmpty()) continue;
        const int fi = ds->fieldIndex(it.key());
        if (fi < 0 || fi >= pValues.size()) continue;
        if (!TDataSetModel::DisplayText(pValues[fi]).startsWith(it.value(), Qt::CaseSensitive)) return false;
    }
    return true;
}

bool TADBGrid20::QuickFilterKey(QChar pKey) {
    db::DataSet* ds = DataSet();
    // The active column needs an entry in FAktivColumns first; ClearQuickText creates an empty
    // one.
    if (!ds || !FAktivColumns.p_Exists(FAktivColumn)) return false;
    QString text;
    FAktivColumns.p_GetValue(FAktivColumn, text);
    if (pKey == QChar(8)) {
        text.chop(1);
    } else {
        text += pKey;
    }
    FAktivColumns.p_Add(FAktivColumn, text);
    // With the last character deleted nothing is left to filter by, so the filter goes too.
    if (FAktivColumns.p_AllIsEmpty()) {
        ClearQuickText(raFiltr);
        return true;
    }
    // The in-memory (filtered) data sets filter on the client; a data set that reads
    // from the database refuses, as the database data sets always did.
    if (!ds->filtered() && !ds->inMemory()) return false;
    // The filter reads the texts through the grid's own FAktivColumns at each call, so it must not
    // be left on the data set after the grid is gone.
    ds->setFilter([this](const db::DataSet&, const QVector<QVariant>& values) { return quickFilterRecord(values); });
    if (!ds->filtered()) ds->setFiltered(true);
    // Tells ClearQuickText that the filter on the data set is the grid's own and is to be removed.
    m_quickFilterOn = true;
    return true;
}

void TADBGrid20::ClearQuickText(TRychlaAkceSet pModes) {
    // Does nothing unless the current quick action is among pModes, so a click on a cell, which
    // passes raZastrel, leaves a quick filter alone.
    if (!(int(FRychlaAkce) & pModes)) return;
    FAktivColumns.p_Clear();
    db::DataSet* ds = DataSet();
    if ((pModes & raFiltr) && ds) {
        if (m_quickFilterOn) {
            ds->setFilter(db::DataSet::RowFilter());
            m_quickFilterOn = false;
        } else if (ds->paramNames().contains(QStringLiteral("FILTRPARAMS"))) {
            // Here the filter is a condition inside the select, so it is lifted by one that is
            // true for every row, and the set is reopened to read them.
            try {
                ds->close();
                ds->setParam(QStringLiteral("FILTRPARAMS"), QStringLiteral("(1=1)"));
                ds->open();
            } catch (...) {
                DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Rychlý filtr nelze zrušit"));
            }
        }
    }
    // The active column gets its empty entry back, without which QuickFilterKey would refuse the
    // next key.
    if (!FAktivColumn.isEmpty()) FAktivColumns.p_Add(FAktivColumn, QString());
    repaintTitle();
}
