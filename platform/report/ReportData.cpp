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

static QString keyText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    if (v.canConvert<db::Decimal>() && v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toString();
    return v.toString();
}

bool DataSource::matches() const {
    if (!m_master || m_detailField.isEmpty()) return true;
    if (m_master->eof()) return false;
    return keyText(value(m_detailField)) == keyText(m_master->value(m_masterField));
}

void DataSource::skipToMatch() {
    while (!rawEof() && !matches()) rawNext();
}

void DataSource::beginPrint() {
    m_printing = true;
    m_indexBuilt = false;
    m_rowsByKey.clear();
    m_run = nullptr;
}

void DataSource::endPrint() {
    m_printing = false;
    m_indexBuilt = false;
    m_rowsByKey.clear();
    m_run = nullptr;
}

void DataSource::first() {
    if (m_printing && m_master && !m_detailField.isEmpty()) {
        if (!m_indexBuilt) {
            for (rawFirst(); !rawEof(); rawNext()) m_rowsByKey[keyText(value(m_detailField))].append(position());
            m_indexBuilt = true;
        }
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
        if (m_runPos < m_run->size() && ++m_runPos < m_run->size()) setPosition(m_run->at(m_runPos));
        return;
    }
    if (rawEof()) return;
    rawNext();
    skipToMatch();
}

bool DataSource::eof() const { return m_run ? m_runPos >= m_run->size() : rawEof(); }

void DataSource::startRange() {
    m_run = nullptr;
    if (rangeBegin == RangeBegin::First)
        first();
    else
        skipToMatch();
}

QVariant DataSource::value(const QString& field) const {
    if (m_run ? m_runPos >= m_run->size() : rawEof()) return QVariant();
    const int i = fieldIndex(field);
    return i < 0 ? QVariant() : valueAt(i);
}

// --- MemTable ------------------------------------------------------------------

MemTable::MemTable(const QString& userName, const QList<MemField>& fields) {
    UserName = userName;
    for (const MemField& f : fields) addField(f.Name, f.MaxLength);
}

void MemTable::addField(const QString& name, int maxLength) {
    if (m_index.contains(name.toLower()))
        throw Error(QStringLiteral("Pole tabulky sestavy je uvedeno dvakrát."), name);
    m_index.insert(name.toLower(), int(m_fields.size()));
    m_fields.append(MemField{name, maxLength});
    for (auto& r : m_rows) r.append(QVariant());
}

void MemTable::setUniqueKey(const QString& field) {
    m_keyField = field;
    m_keys.clear();
    if (field.isEmpty()) return;
    const int c = fieldIndex(field);
    if (c < 0) throw Error(QStringLiteral("Tabulka sestavy nemá klíčové pole."), field);
    for (int r = 0; r < m_rows.size(); ++r) {
        const QString k = keyText(m_rows[r][c]);
        if (m_keys.contains(k))
            throw Error(QStringLiteral("Hodnota klíče tabulky sestavy není jedinečná."), k);
        m_keys.insert(k, r);
    }
}

int MemTable::append() {
    m_rows.append(QVector<QVariant>(m_fields.size()));
    m_row = int(m_rows.size()) - 1;
    return m_row;
}

void MemTable::setValue(const QString& field, const QVariant& value) {
    const int c = fieldIndex(field);
    if (c < 0) throw Error(QStringLiteral("Tabulka sestavy nemá pole."), UserName + QLatin1Char('.') + field);
    if (m_row < 0 || m_row >= m_rows.size())
        throw Error(QStringLiteral("Tabulka sestavy nemá aktuální řádek."), UserName);
    QVariant v = value;
    const int max = m_fields[c].MaxLength;
    if (max > 0 && v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString();
        if (s.size() > max) v = s.left(max);
    }
    if (!m_keyField.isEmpty() && c == fieldIndex(m_keyField)) {
        const QString k = keyText(v);
        const auto it = m_keys.constFind(k);
        if (it != m_keys.cend() && it.value() != m_row)
            throw Error(QStringLiteral("Hodnota klíče tabulky sestavy není jedinečná."), k);
        const QString old = keyText(m_rows[m_row][c]);
        if (m_keys.value(old, -1) == m_row) m_keys.remove(old);
        m_keys.insert(k, m_row);
    }
    m_rows[m_row][c] = v;
}

int MemTable::appendRow(const QVariantList& values) {
    const int r = append();
    for (int i = 0; i < values.size() && i < m_fields.size(); ++i) setValue(m_fields[i].Name, values[i]);
    return r;
}

int MemTable::findKey(const QVariant& key) const {
    if (m_keyField.isEmpty()) return -1;
    return m_keys.value(keyText(key), -1);
}

void MemTable::clearRows() {
    m_rows.clear();
    m_keys.clear();
    m_row = 0;
}

void MemTable::sortBy(const QString& field, bool descending) {
    const int c = fieldIndex(field);
    if (c < 0) return;
    std::stable_sort(m_rows.begin(), m_rows.end(), [&](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        const int cmp = QVariant::compare(a[c], b[c]) == QPartialOrdering::Less      ? -1
                        : QVariant::compare(a[c], b[c]) == QPartialOrdering::Greater ? 1
                                                                                      : 0;
        return descending ? cmp > 0 : cmp < 0;
    });
    if (!m_keyField.isEmpty()) setUniqueKey(m_keyField);
}

void MemTable::setRow(int row) { m_row = row; }

QStringList MemTable::fieldNames() const {
    QStringList out;
    for (const MemField& f : m_fields) out << f.Name;
    return out;
}

int MemTable::fieldIndex(const QString& field) const { return m_index.value(field.toLower(), -1); }

QVariant MemTable::valueAt(int fieldIndex) const {
    if (m_row < 0 || m_row >= m_rows.size() || fieldIndex < 0 || fieldIndex >= m_fields.size()) return QVariant();
    return m_rows[m_row][fieldIndex];
}

QVariant MemTable::cell(int row, const QString& field) const {
    const int c = fieldIndex(field);
    if (row < 0 || row >= m_rows.size() || c < 0) return QVariant();
    return m_rows[row][c];
}

// --- DataSetSource ---------------------------------------------------------------

DataSetSource::DataSetSource(db::DataSet* ds, const QString& userName) : m_ds(ds) { UserName = userName; }

QStringList DataSetSource::fieldNames() const {
    QStringList out;
    if (!m_ds) return out;
    for (int i = 0; i < m_ds->fieldCount(); ++i) out << m_ds->field(i).name;
    return out;
}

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
