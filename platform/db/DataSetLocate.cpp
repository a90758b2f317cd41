// Data set: bookmarks, and locate by field values (exact, partial key, ignoring case, from the
// current record), with the texts of a field cached for repeated searches.
#include "DataSetImpl.h"
#include "DataSetValues.h"

namespace db {

bool DataSet::locate(const QString& fieldName, const QVariant& value, bool caseInsensitive) {
    return locate(QStringList{fieldName}, QVariantList{value},
                  caseInsensitive ? LocateOptions(LocateCaseInsensitive) : LocateOptions(0));
}

bool DataSet::locate(const QString& fieldName, const QVariant& value, LocateOptions options) {
    return locate(QStringList{fieldName}, QVariantList{value}, options);
}

bool DataSet::locate(const QStringList& fieldNames, const QVariantList& values, bool caseInsensitive) {
    return locate(fieldNames, values, caseInsensitive ? LocateOptions(LocateCaseInsensitive) : LocateOptions(0));
}

// Names are trimmed and empty parts dropped, so "A; B;" gives the two names A and B, and the list
// must then hold two values.
bool DataSet::locate(const QString& fieldNames, const QVariantList& values, LocateOptions options) {
    QStringList names;
    for (const QString& n : fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) names << n.trimmed();
    return locate(names, values, options);
}

namespace {

// A text compared as locate compares it: CHAR padding off, folded when ignoring case.
QString locateText(const QString& s, bool fold) {
    QString t = s;
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return fold ? t.toCaseFolded() : t;
}

}  // namespace

// The column is filled on demand and indexed by physical record position. The loop starts at the
// size already cached, so after a fetch only the new records are read; code that changes or moves
// existing records has to clear textCache.
const DataSet::Impl::TextColumn& DataSet::Impl::textColumn(int field, bool fold) const {
    TextColumn& c = textCache[{field, fold}];
    c.texts.reserve(records.size());
    for (size_t p = c.texts.size(); p < records.size(); ++p) {
        const QVariant v = fields[size_t(field)].isBlob ? recordValue(int(p), field) : rawValue(records[p], field);
        const bool null = internal::isNullValue(v);
        // nulls and texts grow together. A NULL is stored as an empty text, so only its flag tells
        // it from a text that is really empty.
        c.nulls.push_back(null);
        c.texts.push_back(null ? QString() : locateText(v.toString(), fold));
    }
    return c;
}

bool DataSet::locate(const QStringList& fieldNames, const QVariantList& values, LocateOptions options) {
    d->requireActive();
    if (fieldNames.size() != values.size() || fieldNames.isEmpty())
        throw FbError(QStringLiteral("Hledání: počet polí a hodnot nesouhlasí."));
    const bool ci = options & LocateCaseInsensitive;
    const bool partial = options & LocatePartialKey;
    std::vector<int> idx;
    std::vector<QVariant> wanted;
    std::vector<bool> text;
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        const int fi = d->requireField(fieldNames.at(i));
        idx.push_back(fi);
        const DataSetField& f = d->fields[size_t(fi)];
        const bool isText =
            f.type == FieldType::Char || f.type == FieldType::VarChar || f.type == FieldType::BlobText;
        text.push_back(isText);
        bool ok = true;
        // The wanted value is brought to the field's type once, before the search. A failure
        // returns here, ahead of checkBrowseMode and any move.
        QVariant w = internal::convertValue(f, values.at(i), &ok);
        // A value that cannot be a value of its field matches no record.
        if (!ok) return false;
        // The wanted text gets the same treatment as the cached ones: "Novak  " becomes "novak"
        // when case is ignored.
        if (isText && !internal::isNullValue(w)) w = locateText(w.toString(), ci);
        wanted.push_back(w);
    }
    d->checkBrowseMode();
    int start = 0;
    // LocateNext wins when both flags are set. With no current row, cur is -1 and both start at
    // row 0.
    if (options & LocateNext) start = d->cur + 1;
    else if (options & LocateFromCurrent) start = std::max(0, d->cur);

    if (d->memory && !partial) {
        // In memory an exact search goes through a hash index of its fields.
        const int row = d->memLocate(idx, wanted, ci, start);
        // -2 says that the hash cannot answer and the scans below must; -1 is a final "not found".
        if (row != -2) {
            if (row < 0) return false;
            d->beforeMove();
            d->moveTo(row);
            d->bof = d->eof = false;
            d->afterMove();
            return true;
        }
    }

    std::vector<QString> wantedText;
    for (size_t k = 0; k < wanted.size(); ++k) wantedText.push_back(text[k] ? wanted[k].toString() : QString());
    auto matches = [&](int row) {
        const int p = d->phys(row);
        for (size_t k = 0; k < idx.size(); ++k) {
            const DataSetField& f = d->fields[size_t(idx[k])];
            if (text[k]) {
                const Impl::TextColumn& col = d->textColumn(idx[k], ci);
                const bool nv = col.nulls[size_t(p)], nw = internal::isNullValue(wanted[k]);
                // NULL matches only NULL, also in a partial search, so an empty wanted text does
                // not find a NULL row.
                if (nv || nw) {
                    if (!(nv && nw)) return false;
                    continue;
                }
                const QString& s = col.texts[size_t(p)];
                const QString& w = wantedText[k];
                // A partial search takes the wanted text as a prefix ("nov" finds "novak"). Fields
                // that are not texts are still compared whole.
                if (partial ? !s.startsWith(w) : s != w) return false;
            } else {
                const QVariant v = f.isBlob ? d->recordValue(p, idx[k]) : d->rawValue(d->records[size_t(p)], idx[k]);
                if (!internal::sameValue(f, v, wanted[k], ci)) return false;
            }
        }
        return true;
    };
    // One text field over unfiltered rows: a plain loop over the cached texts.
    if (idx.size() == 1 && text[0] && !d->filterOn && !internal::isNullValue(wanted[0])) {
        const QString& w = wantedText[0];
        // Without a filter, a row number is also the position in the column. row keeps its value
        // across fetches, so each pass goes on with the newly fetched texts only.
        for (int row = start;;) {
            const Impl::TextColumn& col = d->textColumn(idx[0], ci);
            const int n = int(col.texts.size());
            for (; row < n; ++row) {
                const QString& s = col.texts[size_t(row)];
                if (partial ? s.startsWith(w) : s == w) {
                    if (col.nulls[size_t(row)]) continue;
                    d->beforeMove();
                    d->moveTo(row);
                    d->bof = d->eof = false;
                    d->afterMove();
                    return true;
                }
            }
            // The fetch asks for at least 1000 rows, so a small batch does not cause many short
            // rounds.
            if (d->exhausted || d->fetchRows(std::max(d->batch, 1000)) == 0) return false;
        }
    }
    // The general scan goes through the view, and ensureRow fetches further rows as the scan
    // reaches them.
    for (int row = start;; ++row) {
        if (row >= d->count() && !d->ensureRow(row)) break;
        if (matches(row)) {
            d->beforeMove();
            d->moveTo(row);
            d->bof = d->eof = false;
            d->afterMove();
            return true;
        }
    }
    return false;
}


DataSet::Bookmark DataSet::bookmark() const {
    // A bookmark is the record's id, not its position, so it survives sorting. Without a current
    // row it is -1.
    return d->cur >= 0 && d->cur < d->count() ? d->records[size_t(d->phys(d->cur))].id : -1;
}

bool DataSet::gotoBookmark(Bookmark b) {
    d->requireActive();
    // An unknown bookmark is refused before beforeMove can touch an edit under way.
    if (rowOfBookmark(b) < 0) return false;
    d->beforeMove();
    const int row = rowOfBookmark(b);  // cancelling an insert may have moved rows
    if (row >= 0) {
        d->moveTo(row);
        d->bof = d->eof = false;
    }
    // afterMove runs even if the row has gone meanwhile, since beforeMove has already run.
    d->afterMove();
    return row >= 0;
}

bool DataSet::bookmarkValid(Bookmark b) const {
    return rowOfBookmark(b) >= 0;
}

int DataSet::rowOfBookmark(Bookmark b) const {
    return d->viewRowOfPhys(d->physOfBookmark(b));
}

DataSet::Bookmark DataSet::bookmarkAt(int row) const {
    // Rows not yet fetched are fetched here, so a row beyond those loaded can still give its
    // bookmark.
    if (row < 0 || !d->ensureRow(row)) return -1;
    return d->records[size_t(d->phys(row))].id;
}

int DataSet::compareBookmarks(Bookmark a, Bookmark b) const {
    const int ra = d->physOfBookmark(a), rb = d->physOfBookmark(b);
    // The order is that of the physical records. Two missing bookmarks count as equal, and a
    // missing one comes after any that exists.
    if (ra == rb) return 0;
    if (ra < 0) return 1;
    if (rb < 0) return -1;
    return ra < rb ? -1 : 1;
}

}  // namespace db
