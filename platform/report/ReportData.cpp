/*
 * Feeds report bands with rows through one cursor interface, over either an in-memory table or an
 * existing data set. DataSource adds the master–detail filter on top of the raw cursor that
 * MemTable and DataSetSource supply: a detail row is visible while its key text equals that of the
 * master's current row. Outside printing, the filter skips rows one by one; between beginPrint and
 * endPrint, first() uses an index of row positions by key. The master must therefore stand on its
 * row before the detail's first() is called.
 */
#include "ReportData.h"

#include <algorithm>

#include "Db.h"
#include "ReportModel.h"

namespace report {

DataSource::~DataSource() = default;

void DataSource::setMaster(DataSource* master, const QString& masterField, const QString& detailField) {
    m_master = master;
    m_masterField = masterField;
    m_detailField = detailField;
}

// Keys are compared as text, so an integer 7 matches the string "7". A null or missing value
// becomes an empty text, and two such keys match each other. Decimal has its own branch for its
// own toString.
static QString keyText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.canConvert<db::Decimal>() && v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toString();
    return v.toString();
}

// Without a master or a detail field every row matches; with a master at its end none does.
bool DataSource::matches() const {
    if (!m_master || m_detailField.isEmpty()) return true;
    if (m_master->eof()) return false;
    return keyText(value(m_detailField)) == keyText(m_master->value(m_masterField));
}

void DataSource::skipToMatch() {
    while (!rawEof() && !matches()) rawNext();
}

// Drops the index so that the next first() builds it from the current rows. Rows must keep their
// positions until endPrint, because the index holds positions and not values.
void DataSource::beginPrint() {
    m_printing = true;
    m_indexBuilt = false;
    m_rowsByKey.clear();
    // m_run points into m_rowsByKey, so it must be reset whenever that map is cleared.
    m_run = nullptr;
}

void DataSource::endPrint() {
    m_printing = false;
    m_indexBuilt = false;
    m_rowsByKey.clear();
    m_run = nullptr;
}

// With detail keys A, B, A at positions 0, 1, 2, the index is A: [0, 2], B: [1]. A master on A
// gets the run [0, 2]: first() goes to position 0, next() to 2, and one more next() makes m_runPos
// 2, which is the end.
void DataSource::first() {
    if (m_printing && m_master && !m_detailField.isEmpty()) {
        if (!m_indexBuilt) {
            // m_run is still null during this pass, so value() tests the raw cursor and not a run.
            for (rawFirst(); !rawEof(); rawNext()) m_rowsByKey[keyText(value(m_detailField))].append(position());
            m_indexBuilt = true;
        }
        // A master row without details needs an empty run, not a null one: null means that no run
        // is in use, and eof() and value() would then follow the raw cursor to rows of other
        // masters.
        static const QVector<int> none;
        const auto it = m_master->eof() ? m_rowsByKey.cend() : m_rowsByKey.constFind(keyText(m_master->value(m_masterField)));
        m_run = it == m_rowsByKey.cend() ? &none : &it.value();
        m_runPos = 0;
        if (!m_run->isEmpty()) setPosition(m_run->at(0));
        return;
    }
    m_run = nullptr;
    rawFirst();
    skipToMatch();
}

void DataSource::next() {
    if (m_run) {
        // m_runPos stops at the run's size, and the raw cursor stays on the last matching row.
        if (m_runPos < m_run->size() && ++m_runPos < m_run->size()) setPosition(m_run->at(m_runPos));
        return;
    }
    if (rawEof()) return;
    rawNext();
    skipToMatch();
}

bool DataSource::eof() const { return m_run ? m_runPos >= m_run->size() : rawEof(); }

// A range from the current row drops the run and searches onward from where the raw cursor stands,
// the current row included.
void DataSource::startRange() {
    m_run = nullptr;
    if (rangeBegin == RangeBegin::First)
        first();
    else
        skipToMatch();
}

QVariant DataSource::value(const QString& field) const {
    // At the end of a run the raw cursor still stands on some row, so the run is tested first to
    // keep that row's values from being returned.
    if (m_run ? m_runPos >= m_run->size() : rawEof()) return QVariant();
    const int i = fieldIndex(field);
    return i < 0 ? QVariant() : valueAt(i);
}

// --- MemTable ------------------------------------------------------------------

namespace {

const QString kKeyIndex = QStringLiteral("__KLIC");
const QString kNotUnique = QStringLiteral("Hodnota klíče tabulky sestavy není jedinečná.");

}  // namespace

MemTable::MemTable() : m_ds(std::make_unique<db::DataSet>()) { m_ds->setInMemory(true); }

MemTable::MemTable(const QString& userName, const QList<MemField>& fields) : MemTable() {
    UserName = userName;
    m_ds->setName(userName);
    for (const MemField& f : fields) addField(f.Name, f.MaxLength);
}

MemTable::~MemTable() = default;

void MemTable::addField(const QString& name, int maxLength) {
    if (fieldIndex(name) >= 0) throw Error(QStringLiteral("Pole tabulky sestavy je uvedeno dvakrát."), name);
    m_ds->addField(name, db::FieldType::Unknown, std::max(0, maxLength));
    m_ds->createDataSet();
}

QList<MemField> MemTable::fields() const {
    QList<MemField> out;
    for (int i = 0; i < m_ds->fieldCount(); ++i) out.append(MemField{m_ds->field(i).name, m_ds->field(i).size});
    return out;
}

// The old key goes first, so after a failure the table has no key. An empty field name just
// removes the key.
void MemTable::setUniqueKey(const QString& field) {
    if (m_ds->hasIndex(kKeyIndex)) m_ds->deleteIndex(kKeyIndex);
    m_keyField.clear();
    if (field.isEmpty()) return;
    const int c = fieldIndex(field);
    if (c < 0) throw Error(QStringLiteral("Tabulka sestavy nemá klíčové pole."), field);
    try {
        m_ds->addIndex(kKeyIndex, m_ds->field(c).name, db::DataSet::IndexUnique);
    } catch (const db::FbError&) {
        throw Error(kNotUnique, field);
    }
    m_keyField = field;
}

int MemTable::append() {
    if (!m_ds->active()) throw Error(QStringLiteral("Tabulka sestavy nemá pole."), UserName);
    m_ds->appendRecord({});
    // Moving to the new row also clears m_past. Record numbers start at 1 and rows at 0: the first
    // row appended has recNo 1 and returns 0.
    setRow(m_ds->recordCount() - 1);
    return m_ds->recNo() - 1;
}

void MemTable::setValue(const QString& field, const QVariant& value) {
    const int c = fieldIndex(field);
    if (c < 0) throw Error(QStringLiteral("Tabulka sestavy nemá pole."), UserName + QLatin1Char('.') + field);
    if (rawEof()) throw Error(QStringLiteral("Tabulka sestavy nemá aktuální řádek."), UserName);
    m_ds->edit();
    try {
        m_ds->setValue(c, value);
        m_ds->post();
    } catch (const db::FbError&) {
        // The edit must be ended before the error leaves, or the row would stay in edit state.
        m_ds->cancel();
        throw Error(kNotUnique, db::valueText(value));
    }
}

int MemTable::appendRow(const QVariantList& values) {
    if (!m_ds->active()) throw Error(QStringLiteral("Tabulka sestavy nemá pole."), UserName);
    try {
        m_ds->appendRecord(values);
    } catch (const db::FbError&) {
        const int c = fieldIndex(m_keyField);
        // Names the duplicate value, or the key field when the list is too short to reach its
        // column.
        throw Error(kNotUnique, c >= 0 && c < values.size() ? db::valueText(values.at(c)) : m_keyField);
    }
    setRow(m_ds->recordCount() - 1);
    return m_ds->recNo() - 1;
}

// Returns the row counted from 0, or -1 without a key or a match. Scroll events are held back
// while the cursor is away.
int MemTable::findKey(const QVariant& key) const {
    if (m_keyField.isEmpty() || !m_ds->active()) return -1;
    // The key through the data set's hash index; the cursor comes back where it was.
    const db::DataSet::Bookmark b = m_ds->bookmark();
    m_ds->disableScrollEvents();
    const bool found = m_ds->locate(m_keyField, key, db::LocateOptions(0));
    const int row = found ? m_ds->recNo() - 1 : -1;
    if (b >= 0) m_ds->gotoBookmark(b);
    m_ds->enableScrollEvents();
    return row;
}

void MemTable::clearRows() {
    if (m_ds->active()) m_ds->emptyDataSet();
    m_past = false;
}

void MemTable::sortBy(const QString& field, bool descending) {
    if (fieldIndex(field) < 0 || !m_ds->active()) return;
    m_ds->sortBy({field}, {descending});
}

// With 3 rows, row 2 becomes record 3 and row 3 or more means past the end. A negative row, or an
// empty table, changes nothing.
void MemTable::setRow(int row) {
    if (!m_ds->active() || m_ds->isEmpty()) return;
    if (row >= 0 && row < m_ds->recordCount()) {
        m_ds->setRecNo(row + 1);
        m_past = false;
    } else if (row >= m_ds->recordCount()) {
        m_past = true;
    }
}

QStringList MemTable::fieldNames() const {
    QStringList out;
    for (int i = 0; i < m_ds->fieldCount(); ++i) out << m_ds->field(i).name;
    return out;
}

int MemTable::fieldIndex(const QString& field) const { return m_ds->active() ? m_ds->fieldIndex(field) : -1; }

QVariant MemTable::valueAt(int fieldIndex) const {
    if (rawEof() || fieldIndex < 0 || fieldIndex >= m_ds->fieldCount()) return QVariant();
    return m_ds->value(fieldIndex);
}

int MemTable::rowCount() const { return m_ds->active() ? m_ds->recordCount() : 0; }

QVariant MemTable::cell(int row, const QString& field) const {
    const int c = fieldIndex(field);
    if (c < 0 || row < 0 || row >= rowCount()) return QVariant();
    return m_ds->valueAt(row, c);
}

// Past the end this is the row count, one more than the last row's position.
int MemTable::position() const {
    if (!m_ds->active()) return 0;
    return rawEof() ? m_ds->recordCount() : m_ds->recNo() - 1;
}

void MemTable::rawFirst() {
    if (m_ds->active()) m_ds->first();
    // Without this reset a table once read to its end would stay at its end.
    m_past = false;
}

void MemTable::rawNext() {
    if (rawEof()) return;
    // Past the last row is a position of its own here (the data set's eof is set on it).
    if (m_ds->recNo() >= m_ds->recordCount())
        m_past = true;
    else
        m_ds->next();
}

bool MemTable::rawEof() const { return !m_ds->active() || m_ds->isEmpty() || m_past; }

// --- DataSetSource ---------------------------------------------------------------

DataSetSource::DataSetSource(db::DataSet* ds, const QString& userName) : m_ds(ds) { UserName = userName; }

QStringList DataSetSource::fieldNames() const {
    QStringList out;
    if (!m_ds) return out;
    for (int i = 0; i < m_ds->fieldCount(); ++i) out << m_ds->field(i).name;
    return out;
}

// The data set's own lookup goes first; failing that, the first name equal without regard to case
// is taken.
int DataSetSource::fieldIndex(const QString& field) const {
    if (!m_ds) return -1;
    const int i = m_ds->fieldIndex(field);
    if (i >= 0) return i;
    for (int k = 0; k < m_ds->fieldCount(); ++k)
        if (m_ds->field(k).name.compare(field, Qt::CaseInsensitive) == 0) return k;
    return -1;
}

QVariant DataSetSource::valueAt(int fieldIndex) const {
    if (!m_ds || !m_ds->active() || m_ds->eof()) return QVariant();
    return m_ds->value(fieldIndex);
}

int DataSetSource::rowCount() const { return m_ds && m_ds->active() ? m_ds->recordCount() : 0; }

// Positions here are record numbers from 1, unlike MemTable's, and 0 means none, which setPosition
// ignores. The index just hands them back to the source they came from.
int DataSetSource::position() const { return m_ds && m_ds->active() ? m_ds->recNo() : 0; }

void DataSetSource::setPosition(int pos) {
    if (m_ds && m_ds->active() && pos > 0) m_ds->setRecNo(pos);
}

void DataSetSource::rawFirst() {
    if (m_ds && m_ds->active()) m_ds->first();
}

void DataSetSource::rawNext() {
    if (m_ds && m_ds->active()) m_ds->next();
}

bool DataSetSource::rawEof() const { return !m_ds || !m_ds->active() || m_ds->isEmpty() || m_ds->eof(); }

}  // namespace report
