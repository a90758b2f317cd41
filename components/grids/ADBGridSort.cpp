// Sorting of TADBGrid: the ORDER BY line of the select is rewritten and the data set
// reopened.
//
// The sort key is the origin or the name of a field of the data set (identifiers the
// data set itself gives); typed texts never reach the statement.
#include <Db.h>
#include <TransactionGuard.h>

#include <QApplication>
#include <QHeaderView>

#include "ADBGrid.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace {

// The pair "\r\n" is replaced first so that it becomes one space. The loop repeats because one
// pass only halves a run: four spaces become two, then one.
QString collapseSpaces(QString s) {
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    while (s.contains(QLatin1String("  "))) s.replace(QLatin1String("  "), QLatin1String(" "));
    return s;
}

// The number of records the select gives, asked of the server.
int recordCountFromServer(db::DataSet* ds) {
    // Without a transaction the answer is 0, which SortColumnsFast treats as a small data set.
    db::Transaction* t = ds->transaction();
    if (!t) return 0;
    db::TransactionGuard guard(t);
    db::Query q(t);
    // The line breaks around the inner select keep the closing bracket out of a "--" comment that
    // may end its last line.
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM (\n") + ds->effectiveSelectSql() + QStringLiteral("\n)"));
    // The count has to use the data set's own parameter values, or it would describe a different
    // set of records.
    for (const QString& p : q.paramNames()) q.setParam(p, ds->param(p));
    q.execQuery();
    const int count = int(q.asInt64(0));
    guard.commitStarted();
    return count;
}

}  // namespace

// Expects the key in upper case and without quotes, as SortColumnsSql prepares it. "S.KOD_ODPSKL"
// becomes "S.KOD_ODPSKL COLLATE PXW_CSY"; a longer name such as "X_KOD_ODPSKL" is left alone
// because the ending must follow a dot.
void TADBGrid::FixSortCollate(QString& pFieldName) {
    if (pFieldName == QLatin1String("KOD_ODPSKL") || pFieldName == QLatin1String("KOD_SLUSKL") ||
        pFieldName.endsWith(QLatin1String(".KOD_ODPSKL")) || pFieldName.endsWith(QLatin1String(".KOD_SLUSKL")))
        pFieldName += QStringLiteral(" COLLATE PXW_CSY");
}

// Turns the key into the position of its column in the first select of a UNION. For "select T.ID,
// T.NAZEV, T.KOD from ..." the key "T.NAZEV" gives "2". When no item matches, the key comes back
// unchanged.
QString TADBGrid::UnionSortKey(const QString& pSql, const QString& pKey) {
    const QString sql = collapseSpaces(QString(pSql).remove(QLatin1Char('"'))).toUpper();
    const int select = sql.indexOf(QLatin1String("SELECT"));
    const int from = sql.indexOf(QLatin1String(" FROM "));
    if (select < 0 || from < select) return pKey;
    const QStringList items = sql.mid(select + 6, from - select - 6).split(QLatin1Char(','));
    // A key that is an origin ("T.NAZEV") is compared by its column name as well: the
    // items are compared without their qualifier.
    const int keyDot = pKey.indexOf(QLatin1Char('.'));
    const QString bareKey = keyDot >= 0 ? pKey.mid(keyDot + 1) : pKey;
    // Every item but the last is followed by a comma; the last one is never compared.
    for (int i = 0; i + 1 < items.size(); ++i) {
        // The last word of an item is its alias when it has one, otherwise the column itself:
        // "T.NAZEV AS JMENO" is compared as "JMENO".
        QString word = items[i].trimmed().section(QLatin1Char(' '), -1);
        const int dot = word.indexOf(QLatin1Char('.'));
        if (dot >= 0) word = word.mid(dot + 1);
        if (word.trimmed() == pKey || word.trimmed() == bareKey) return QString::number(i + 1);
    }
    return pKey;
}

// Puts the key first and keeps up to two earlier sort items behind it. pSortOrder 0 is ascending,
// 1 descending and 2 toggles; for 0 and 1 the caller passes the matching suffix. Toggling T.ID on
// "ORDER BY T.NAZEV, T.ID DESC" gives "ORDER BY T.ID, T.NAZEV", and toggling it again gives "ORDER
// BY T.ID DESC, T.NAZEV".
QString TADBGrid::RewriteOrderByLine(const QString& pLine, const QString& pKey, int pSortOrder, QString pSuffix,
                                     bool& pSortAZ) {
    // Upper case without quotes matches the form of the key, so plain text comparison is enough
    // below.
    const QString u = pLine.toUpper().remove(QLatin1Char('"'));
    // Nine characters are the length of "ORDER BY ", so the line has to start with the clause; the
    // caller passes it trimmed.
    const QString current = u.mid(9);
    const QStringList items = u.trimmed().mid(9).split(QLatin1Char(','));
    QString first = items.size() > 0 ? items[0].trimmed() : QString();
    QString second = items.size() > 1 ? items[1].trimmed() : QString();
    QString third = items.size() > 2 ? items[2].trimmed() : QString();
    QString key = pKey;
    // The origin of a field may name several columns. Such a key is compared with the whole
    // clause, since the split items each hold only one column.
    if (key.contains(QLatin1Char(','))) {
        pSortAZ = true;
        // With one comma in the key the earlier first item stays behind it: "A,B" on "ORDER BY C"
        // gives "ORDER BY A,B ,C". A key with more commas replaces the whole clause.
        const QString keep = key.count(QLatin1Char(',')) == 1 ? QStringLiteral(" ,") + first : QString();
        if (pSortOrder == 2) {
            if (current.contains(key)) {
                QString descending = key;
                descending.replace(QLatin1Char(','), QLatin1String(" DESC,"));
                descending += QLatin1String(" DESC");
                if (!current.contains(descending)) {
                    pSuffix = QStringLiteral(" DESC");
                    pSortAZ = false;
                } else {
                    pSuffix.clear();
                    pSortAZ = true;
                }
            } else {
                pSortAZ = true;
            }
        }
        // The direction has to follow every column, as DESC applies only to the one before it:
        // "A,B" becomes "A DESC,B DESC".
        key.replace(QLatin1Char(','), pSuffix + QLatin1Char(','));
        return QStringLiteral("ORDER BY ") + key + pSuffix + keep;
    }
    // The direction flips only if the key already leads the clause. A key that stood further back
    // or was absent starts ascending.
    if (pSortOrder == 2) {
        if (first.contains(key)) {
            if (!first.contains(QLatin1String("DESC"))) {
                pSuffix = QStringLiteral(" DESC");
                pSortAZ = false;
            } else {
                pSuffix.clear();
                pSortAZ = true;
            }
        } else {
            pSortAZ = true;
        }
    }
    // The key is taken from its old place, or it would appear twice in the new line.
    if (first.contains(key)) {
        first.clear();
    } else if (second.contains(key)) {
        second.clear();
    } else if (third.contains(key)) {
        third.clear();
    }
    QString line = QStringLiteral("ORDER BY ") + key + pSuffix;
    if (!first.isEmpty()) line += QStringLiteral(", ") + first;
    if (!second.isEmpty()) line += QStringLiteral(", ") + second;
    // The third item returns only if one of the first two was the key. From "ORDER BY A, B, C" the
    // key C gives "C, A, B", while a new key D gives "D, A, B" and drops C.
    if (!third.isEmpty() && (first.isEmpty() || second.isEmpty())) line += QStringLiteral(", ") + third;
    return line;
}

bool TADBGrid::SortColumns(TColumn* pColumn, int pSortOrder) {
    return FastSort ? SortColumnsFast(pColumn, pSortOrder) : SortColumnsSql(pColumn, pSortOrder);
}

// Works in two stages that fail differently. An error while the statement is rewritten is shown
// and thrown on; an error while the data set is reopened is logged, the earlier select is put back
// and false is returned.
bool TADBGrid::SortColumnsSql(TColumn* pColumn, int pSortOrder) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active() || !pColumn) return false;
    FSortIndex = pColumn->Index();
    // Kept as a copy because the reopening may replace the column objects; the sorted column is
    // found again by this name.
    const QString fieldName = pColumn->FieldName();
    if (FSortIndex == -1 || fieldName.isEmpty()) return false;
    const int fi = ds->fieldIndex(pColumn->FieldName());
    QString key;
    bool dataOrOrigin = false;
    // The origin is preferred to the field name. A calculated field without an origin gives an
    // empty key, and the select then stays as it is.
    if (fi >= 0) {
        const db::DataSetField& f = ds->field(fi);
        const bool data = f.kind == db::FieldKind::Data && !f.calculated;
        dataOrOrigin = data || !f.origin.trimmed().isEmpty();
        if (!f.origin.trimmed().isEmpty()) {
            key = f.origin.trimmed();
        } else if (data) {
            key = f.name;
        }
    }
    key = key.remove(QLatin1Char('"')).toUpper();
    FDrawArrow = false;
    // Widths are remembered by position, since columns made again on the open would lose them.
    std::vector<int> widths;
    for (int i = 0; i < ColumnCount(); ++i) widths.push_back(ColumnAt(i)->Width());
    int selectedColumn = currentIndex().isValid() ? currentIndex().column() : 0;
    if (!dgRowSelect) selectedColumn = FSortIndex;
    QStringList locateNames;
    QVariantList locateValues;
    // The values are read before the data set closes. There is no key column to rely on here, so
    // the record is later looked up by all its data fields except blobs.
    if (DoLocate) {
        for (int i = 0; i < ds->fieldCount(); ++i) {
            const db::DataSetField& f = ds->field(i);
            if (f.kind != db::FieldKind::Data || f.calculated || f.isBlob) continue;
            locateNames << f.name;
            locateValues << ds->value(i);
        }
    }
    bool controlsOff = false;
    if (FetchAllAfterSort) {
        ds->disableControls();
        controlsOff = true;
    }
    const bool conditions = ds->conditionsApplied();
    // Conditions are cancelled before the select text is read, and applied again to the rewritten
    // text before the data set opens.
    if (ds->active() && conditions) ds->cancelConditions();
    // Several paths call this. The flag is cleared first, so the controls are enabled once for the
    // one disabling above.
    auto enableControls = [&]() {
        if (controlsOff) {
            controlsOff = false;
            ds->enableControls();
        }
    };
    const QString keptSql = ds->selectSql();
    bool result = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The lambda lets an early return skip only the rewriting; the second stage still restores
        // conditions and refreshes the grid.
        [&]() {
            if (keptSql.trimmed().isEmpty()) return;
            FixSortCollate(key);
            if (key.isEmpty()) return;
            if (ds->active()) ds->close();
            QString suffix;
            if (pSortOrder == 0) {
                FSortAZ = true;
            } else if (pSortOrder == 1) {
                suffix = QStringLiteral(" DESC");
                FSortAZ = false;
            }
            if (keptSql.trimmed().toUpper().contains(QLatin1String("UNION"))) key = UnionSortKey(keptSql, key);
            // Splitting at the line feed leaves a carriage return at the end of a line. It is
            // taken off for the rewriting and put back, so the text keeps its line ends.
            QStringList lines = keptSql.split(QLatin1Char('\n'));
            bool found = false;
            for (QString& line : lines) {
                const bool cr = line.endsWith(QLatin1Char('\r'));
                if (cr) line.chop(1);
                if (line.trimmed().toUpper().contains(QLatin1String("ORDER BY"))) {
                    line = RewriteOrderByLine(line.trimmed(), key, pSortOrder, suffix, FSortAZ);
                    found = true;
                }
                if (cr) line += QLatin1Char('\r');
            }
            // A select without an ORDER BY line gets one at its end. Toggling then starts
            // ascending; only pSortOrder 1 keeps its " DESC".
            if (!found) {
                if (pSortOrder != 1) {
                    FSortAZ = true;
                    suffix.clear();
                }
                lines << QStringLiteral("ORDER BY ") + key + QStringLiteral(" ") + suffix;
            }
            ds->setSelectSql(lines.join(QLatin1Char('\n')));
        }();
    } catch (...) {
        enableControls();
        QApplication::restoreOverrideCursor();
        RIdiro::DA_MessageBox(QStringLiteral("Chyba v třídění!"), QStringLiteral("Chyba"),
                              RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        throw;
    }
    try {
        if (conditions) ds->applyConditions();
        if (!ds->active()) ds->open();
        enableControls();
        // A grid that shows the data set's fields made its columns again on the open.
        int sortedIndex = -1;
        FindColumnWithFieldName(fieldName, sortedIndex);
        pColumn = ColumnAt(sortedIndex);
        FSortIndex = sortedIndex;
        // Stretching is held off while the remembered widths are put back, and the flag has its
        // earlier value again before StretchColumns is called.
        const bool allowed = FDoStretchColumns;
        FDoStretchColumns = false;
        for (int i = 0; i < ColumnCount() && i < int(widths.size()); ++i) ColumnAt(i)->SetWidth(widths[i]);
        // recNo counts from 1 and the model's rows from 0, so record 5 is row 4. With no current
        // record the cell is not set.
        if (ds->recNo() > 0 && selectedColumn < ColumnCount())
            setCurrentIndex(model()->index(ds->recNo() - 1, selectedColumn));
        FDoStretchColumns = allowed;
        if (FColumnsResize) StretchColumns();
        if (FetchAllAfterSort) ds->fetchAll();
        restoreFindTitle();
        FDrawArrow = dataOrOrigin;
        ColorTitle(pColumn);
        FFindField = fieldName;
        FFindOrigin = ds->fieldIndex(fieldName) >= 0 ? ds->field(ds->fieldIndex(fieldName)).origin : QString();
        FindString.clear();
        result = true;
        if (DoLocate && !locateNames.isEmpty()) ds->locate(locateNames, locateValues, db::LocateOptions(0));
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Mřížku nelze setřídit"));
        try {
            ds->disableControls();
            // Enables the controls through its destructor, even when one of the restoring steps
            // below throws.
            struct TEnable {
                db::DataSet* ds;
                ~TEnable() { ds->enableControls(); }
            } enable{ds};
            ds->close();
            ds->setSelectSql(keptSql);
            if (conditions) ds->applyConditions();
            ds->open();
        } catch (...) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        // Needed for a failure before the call above; after that call it does nothing.
        enableControls();
        if (FColumnsResize) StretchColumns();
    }
    QApplication::restoreOverrideCursor();
    horizontalHeader()->viewport()->update();
    viewport()->update();
    return result;
}

// Asks the server for the count before sorting. Up to FastSortLimit the normal sort runs; above it
// the sort runs without finding the old record and without fetching everything, and the grid goes
// to the first record.
bool TADBGrid::SortColumnsFast(TColumn* pColumn, int pSortOrder) {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return false;
    int count = 0;
    try {
        count = recordCountFromServer(ds);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Počet záznamů nelze zjistit ze serveru"));
        count = 0;  // counts as a small data set
    }
    if (count <= FastSortLimit) return SortColumnsSql(pColumn, pSortOrder);
    // Both settings are changed only for this one sort. The handler below lets no exception
    // through, so the lines that restore them are reached.
    const bool locate = DoLocate;
    const bool fetchAll = FetchAllAfterSort;
    DoLocate = false;
    FetchAllAfterSort = false;
    bool result = false;
    try {
        result = SortColumnsSql(pColumn, pSortOrder);
        if (ds->active() && !ds->isEmpty()) ds->first();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Mřížku nelze setřídit"));
        result = false;
    }
    DoLocate = locate;
    FetchAllAfterSort = fetchAll;
    return result;
}

// Sorts by toggling, so a descending start takes two calls: on a select without ORDER BY the first
// call sorts ascending and the second turns it to descending.
void TADBGrid::SortInicialize(int pColumnSort, bool pDesc) {
    TColumn* c = ColumnAt(pColumnSort);
    db::DataSet* ds = DataSet();
    if (!c || !ds || ds->fieldIndex(c->FieldName()) < 0) return;
    ColorTitle(c);
    FFindField = c->FieldName();
    FFindOrigin = ds->field(ds->fieldIndex(c->FieldName())).origin;
    const bool locate = DoLocate;
    // Looking up the old record is switched off for the initial sort, and the setting is restored
    // on the exception path too.
    DoLocate = false;
    // The first sort may replace the columns, so the second looks its column up by name and does
    // not use c again.
    const QString fieldName = c->FieldName();
    try {
        SortColumns(c, 2);
        int index = -1;
        if (pDesc && FindColumnWithFieldName(fieldName, index)) SortColumns(ColumnAt(index), 2);
    } catch (...) {
        DoLocate = locate;
        throw;
    }
    DoLocate = locate;
}

// A click does one thing, in this order of precedence: sort, start a hot search, or choose the
// field for finding. The OnTitleClick handler is called afterwards in each case, even when the
// sort failed.
void TADBGrid::titleClick(TColumn* pColumn) {
    if (!pColumn || !DataLinkActive()) return;
    db::DataSet* ds = DataSet();
    const QString fieldName = pColumn->FieldName();
    const int fi = ds->fieldIndex(fieldName);
    if (ColumnsSort) {
        try {
            SortColumns(pColumn, 2);
        } catch (const std::exception&) {
            // reported by the sort ("Chyba v třídění!")
        }
    } else if (HotFind) {
        restoreFindTitle();
        if (fi >= 0) {
            FFindField = pColumn->FieldName();
            FFindOrigin = ds->field(fi).origin;
        }
        FFindTitle = pColumn->Title();
        FColNum = quint16(pColumn->Index());
        // A new search column starts with an empty search text.
        FHotText.clear();
        ColorTitle(pColumn);
    } else if (Find && fi >= 0) {
        FFindField = pColumn->FieldName();
        FFindOrigin = ds->field(fi).origin;
    }
    // The sort may have replaced the column objects, so the handler gets the column found again by
    // its field name; if it is gone, the handler is not called.
    int index = -1;
    if (OnTitleClick && FindColumnWithFieldName(fieldName, index)) OnTitleClick(*this, ColumnAt(index));
}
