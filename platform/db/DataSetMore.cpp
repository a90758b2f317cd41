// Data set: display texts, ORDER BY and conditions, filter, in-memory sort,
// master-detail, events, the controls lock and listeners.
#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "DataSetImpl.h"
#include "DataSetValues.h"
#include "DbCore.h"

namespace db {

namespace {

const QChar kDecimal = QLatin1Char(',');
const QChar kThousands = QChar(0x00A0);

// 15 significant digits, the decimal comma, no exponent for ordinary sizes.
// "dd.MM.yyyy", the default date text (the one date form of the programs), without
// going through the date's format parser: a grid asks for it on every painted date cell.
QString defaultDateText(const QDate& date) {
    if (!date.isValid() || date.year() < 1) return date.toString(QStringLiteral("dd.MM.yyyy"));
    QString text;
    text.reserve(10);
    if (date.day() < 10) text += QLatin1Char('0');
    text += QString::number(date.day());
    text += QLatin1Char('.');
    if (date.month() < 10) text += QLatin1Char('0');
    text += QString::number(date.month());
    text += QLatin1Char('.');
    const QString year = QString::number(date.year());
    if (year.size() < 4) text += QString(4 - year.size(), QLatin1Char('0'));
    text += year;
    return text;
}

QString generalNumber(double x) {
    if (!std::isfinite(x)) return QString::number(x);
    QString s = QString::number(x, 'g', 15);
    if (s.contains(QLatin1Char('e'))) s = s.toUpper().replace(QStringLiteral("E+"), QStringLiteral("E"));
    return s.replace(QLatin1Char('.'), kDecimal);
}

// A number with fixed decimals, optionally with the thousands separator, and at least
// minDigits digits before the decimal comma (leading zeros: "00000000" for an IČO).
QString fixedNumber(double x, int decimals, bool thousands, int minDigits = 1) {
    QString s = QString::number(x, 'f', decimals);
    QString sign;
    if (s.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        s = s.mid(1);
    }
    QString intPart = s, frac;
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        intPart = s.left(dot);
        frac = s.mid(dot + 1);
    }
    if (intPart.size() < minDigits) intPart.prepend(QString(minDigits - intPart.size(), QLatin1Char('0')));
    if (thousands)
        for (qsizetype i = intPart.size() - 3; i > 0; i -= 3) intPart.insert(i, kThousands);
    // "-0,00" is shown without the sign.
    bool zero = true;
    for (QChar c : intPart + frac)
        if (c.isDigit() && c != QLatin1Char('0')) zero = false;
    if (zero) sign.clear();
    return sign + intPart + (frac.isEmpty() ? QString() : kDecimal + frac);
}

double toDouble(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toDouble();
    return v.toDouble();
}

// A numeric display pattern "#,##0.00", "0.000", "0", "00000000", "0.########":
// decimals (all places after the point), thousands, the least count of digits before
// the decimal comma (its zeros there) and the decimals always shown (the zeros after
// the point; a "#" there is a place shown only when it is not a trailing zero).
bool numberPattern(const QString& pattern, int& decimals, bool& thousands, int& minDigits, int& required) {
    const QString p = pattern.trimmed();
    if (p.isEmpty()) return false;
    for (QChar c : p)
        if (c != QLatin1Char('#') && c != QLatin1Char('0') && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    const qsizetype dot = p.indexOf(QLatin1Char('.'));
    decimals = dot < 0 ? 0 : int(p.size() - dot - 1);
    const QString whole = p.left(dot < 0 ? p.size() : dot);
    thousands = whole.contains(QLatin1Char(','));
    minDigits = int(whole.count(QLatin1Char('0')));
    required = dot < 0 ? 0 : int(p.mid(dot + 1).count(QLatin1Char('0')));
    return true;
}

// A number by a pattern: fixed decimals, then trailing zeros dropped down to the
// decimals always shown.
QString patternNumber(double x, int decimals, bool thousands, int minDigits, int required) {
    QString s = fixedNumber(x, decimals, thousands, minDigits);
    if (required >= decimals) return s;
    const qsizetype comma = s.indexOf(kDecimal);
    if (comma < 0) return s;
    qsizetype end = s.size();
    while (end - comma - 1 > required && s.at(end - 1) == QLatin1Char('0')) --end;
    if (end - comma - 1 == 0) end = comma;
    s.truncate(end);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

// A date pattern in the system's notation ("dd.mm.yyyy hh:nn:ss") as Qt's.
QString qtDatePattern(const QString& pattern) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('m')) {
            // "mm" after "hh" is minutes in the system's notation only when "nn" is not used;
            // we follow the notation: m = month, n = minute.
            out += QLatin1Char('M');
        } else if (c == QLatin1Char('n')) {
            out += QLatin1Char('m');
        } else if (c == QLatin1Char('h')) {
            out += QLatin1Char('H');
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString DataSet::displayText(int index) const {
    if (d->calcValues || d->editing()) {
        const QVariant v = value(index);
        const DataSetField& f = d->fields[size_t(index)];
        if (f.onGetText) return f.onGetText(*this, index, d->cur, v);
        return displayTextAt(-1, index);
    }
    return displayTextAt(d->cur, index);
}

QString DataSet::displayText(const QString& name) const {
    return displayText(d->requireField(name));
}

QString DataSet::displayTextAt(int row, int index) const {
    d->checkIndex(index);
    const DataSetField& f = d->fields[size_t(index)];
    const QVariant v = row < 0 ? value(index) : valueAt(row, index);
    if (f.onGetText) return f.onGetText(*this, index, row < 0 ? d->cur : row, v);
    if (internal::isNullValue(v)) return {};
    int decimals = 0;
    bool thousands = false;
    int minDigits = 1;
    int required = 0;
    switch (f.type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            if (numberPattern(f.displayFormat, decimals, thousands, minDigits, required))
                return patternNumber(double(v.toLongLong()), decimals, thousands, minDigits, required);
            return QString::number(v.toLongLong());
        case FieldType::Float:
        case FieldType::Double:
        case FieldType::Numeric: {
            const double x = toDouble(v);
            if (numberPattern(f.displayFormat, decimals, thousands, minDigits, required))
                return patternNumber(x, decimals, thousands, minDigits, required);
            if (f.currency) return fixedNumber(x, 2, true) + QStringLiteral(" Kč");
            if (f.type == FieldType::Numeric && v.metaType() == QMetaType::fromType<Decimal>())
                return v.value<Decimal>().toString(kDecimal);
            return generalNumber(x);
        }
        case FieldType::Date:
            if (f.displayFormat.isEmpty()) return defaultDateText(v.toDate());
            return v.toDate().toString(qtDatePattern(f.displayFormat));
        case FieldType::Time:
            return v.toTime().toString(f.displayFormat.isEmpty() ? QStringLiteral("HH:mm:ss")
                                                                 : qtDatePattern(f.displayFormat));
        case FieldType::Timestamp: {
            const QDateTime dt = v.toDateTime();
            if (!f.displayFormat.isEmpty()) {
                // A value of a whole day (midnight exactly) shows its date alone, as
                // the default text does: "02.05.2018", not "02.05.2018 00:00:00".
                const qsizetype hodiny = f.displayFormat.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
                if (dt.time() == QTime(0, 0) && hodiny > 0)
                    return dt.toString(qtDatePattern(f.displayFormat.left(hodiny).trimmed()));
                return dt.toString(qtDatePattern(f.displayFormat));
            }
            if (dt.time() == QTime(0, 0)) return defaultDateText(dt.date());
            // The programs' one date-time form, the hours with two digits as well.
            return dt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        }
        case FieldType::Boolean:
            // Czech words, as every text of the programs.
            return v.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
        case FieldType::BlobBinary:
            return QStringLiteral("(BLOB)");
        default:
            return v.toString();
    }
}

// ---------------------------------------------------------------------------
// ORDER BY and conditions

QString DataSet::orderBy() const {
    return orderByClause(d->selectSql);
}

void DataSet::setOrderBy(const QString& clause) {
    d->selectSql = replaceOrderByClause(d->selectSql, clause);
}

void DataSet::addCondition(const QString& name, const QString& condition, const QVariantMap& params) {
    for (DsCondition& c : d->conditions)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
            c.text = condition;
            c.params = params;
            return;
        }
    d->conditions.push_back({name, condition, params});
}

void DataSet::removeCondition(const QString& name) {
    auto& v = d->conditions;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](const DsCondition& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; }),
            v.end());
}

void DataSet::clearConditions() {
    d->conditions.clear();
    d->conditionsOn = false;
}

void DataSet::applyConditions() {
    d->conditionsOn = true;
}

void DataSet::cancelConditions() {
    d->conditionsOn = false;
}

bool DataSet::conditionsApplied() const {
    return d->conditionsOn;
}

QStringList DataSet::conditionNames() const {
    QStringList out;
    for (const DsCondition& c : d->conditions) out << c.name;
    return out;
}

// ---------------------------------------------------------------------------
// Filter

void DataSet::Impl::applyFilter() {
    fetchRest(false);
    view.clear();
    const bool test = filterWanted && filter;
    viewRaw.clear();
    if (const std::vector<int>* link = memLinkRows()) {
        // A memory detail: the rows of the master's key, through the hash of the link fields.
        const bool raws = linkRawScratch.size() == link->size();
        for (size_t k = 0; k < link->size(); ++k) {
            const int p = (*link)[k];
            if (test && !filter(*self, recordValues(p, false))) continue;
            view.push_back(p);
            if (raws) viewRaw.emplace_back(p, linkRawScratch[k]);
        }
    } else {
        for (int p = 0; p < int(records.size()); ++p)
            if (!test || filter(*self, recordValues(p, false))) view.push_back(p);
    }
    filterOn = true;
}

void DataSet::setFilter(RowFilter filter) {
    d->filter = std::move(filter);
    if (d->filterWanted) setFiltered(true);
}

void DataSet::setFiltered(bool on) {
    if (!d->active) {
        d->filterOn = false;
        return;
    }
    d->checkBrowseMode();
    const Bookmark current = bookmark();
    d->filterWanted = on;
    if (on || d->linked) {
        d->applyFilter();
    } else {
        d->filterOn = false;
        d->view.clear();
    }
    int row = rowOfBookmark(current);
    if (row < 0) row = 0;
    d->cur = d->count() == 0 ? -1 : std::min(row, d->count() - 1);
    d->bof = d->cur <= 0;
    d->eof = d->count() == 0;
    d->notify(Change::Refreshed, d->cur);
    d->afterMove();
}

bool DataSet::filtered() const {
    return d->filterWanted && d->filterOn;
}

// ---------------------------------------------------------------------------
// In-memory sort

void DataSet::sortBy(const QStringList& fieldNames, const QList<bool>& descending) {
    d->requireActive();
    d->checkBrowseMode();
    std::vector<int> idx;
    for (const QString& n : fieldNames) idx.push_back(d->requireField(n));
    if (idx.empty()) return;
    d->fetchRest(false);
    const Bookmark current = bookmark();
    // Sort keys decoded once.
    std::vector<std::pair<std::vector<QVariant>, int>> keys;
    keys.reserve(d->records.size());
    for (int p = 0; p < int(d->records.size()); ++p) {
        std::vector<QVariant> k;
        for (int fi : idx) k.push_back(d->recordValue(p, fi));
        keys.push_back({std::move(k), p});
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& x, const auto& y) {
        for (size_t i = 0; i < idx.size(); ++i) {
            int c = internal::compareValues(d->fields[size_t(idx[i])], x.first[i], y.first[i], true);
            if (i < size_t(descending.size()) && descending.at(qsizetype(i))) c = -c;
            if (c != 0) return c < 0;
        }
        return false;
    });
    DsRecords sorted;
    for (auto& k : keys) sorted.push_back(std::move(d->records[size_t(k.second)]));
    d->records = std::move(sorted);
    d->rowsChanged();
    if (d->filterOn) d->applyFilter();
    const int row = rowOfBookmark(current);
    d->cur = d->count() == 0 ? -1 : std::max(0, row);
    d->bof = d->cur <= 0;
    d->eof = d->count() == 0;
    d->notify(Change::Refreshed, d->cur);
}

// ---------------------------------------------------------------------------
// Master-detail

void DataSet::setMaster(DataSet* master, const QList<QPair<QString, QString>>& fieldsToParams) {
    if (master == this) throw FbError(QStringLiteral("Data nemohou být sama sobě nadřízená."));
    if (d->master) {
        auto& v = d->master->d->details;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    d->master = master;
    d->masterFields = fieldsToParams;
    if (master) master->d->details.push_back(this);
    if (d->memory && d->active) {
        if (master) {
            d->memFollowMaster();
        } else {
            d->linked = false;
            setFiltered(d->filterWanted);
        }
    }
}

DataSet* DataSet::master() const {
    return d->master;
}

void DataSet::Impl::followMaster() {
    if (!master) return;
    if (memory) {
        memFollowMaster();
        return;
    }
    self->close();
    if (!master->active()) return;
    for (const auto& pair : masterFields) {
        const int fi = master->fieldIndex(pair.first);
        self->setParam(pair.second, fi >= 0 ? master->value(fi) : QVariant());
    }
    self->open();
}

// ---------------------------------------------------------------------------
// Events, controls, listeners

void DataSet::doAfterScroll() {
    if (afterScroll) afterScroll(*this);
    if (d->details.empty()) return;
    // A copy: a detail's handlers may link or unlink details meanwhile (on the stack,
    // as this runs at every move).
    const QVarLengthArray<DataSet*, 8> details(d->details.begin(), d->details.end());
    for (DataSet* detail : details) detail->d->followMaster();
}

void DataSet::disableScrollEvents() {
    ++d->scrollLock;
}

void DataSet::enableScrollEvents() {
    if (d->scrollLock > 0) --d->scrollLock;
}

void DataSet::disableControls() {
    ++d->controlsLock;
}

void DataSet::enableControls() {
    if (d->controlsLock == 0) return;
    if (--d->controlsLock > 0) return;
    d->notify(Change::Refreshed, d->cur);
    d->notify(Change::ScrollPosition, d->cur);
}

bool DataSet::controlsDisabled() const {
    return d->controlsLock > 0;
}

int DataSet::addListener(Listener l) {
    const int id = internal::newListenerId();
    d->listeners.emplace(id, std::move(l));
    return id;
}

void DataSet::removeListener(int id) {
    d->listeners.erase(id);
}

}  // namespace db
