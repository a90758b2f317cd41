// Buffered data set: the rows of a select statement held in memory, with a cursor,
// an edit buffer and the caller's insert / update / delete / refresh statements.
#include <QHash>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "DataSetValues.h"
#include "Db.h"
#include "DbInternal.h"

namespace db {

namespace {

struct Record {
    DataSet::Bookmark id = 0;
    QVector<QVariant> values;  // server fields, then calculated fields
};

// Column as the select gave it, to tell whether a refresh changed the column list.
struct ColumnKey {
    QString name;
    FieldType type;
    bool operator==(const ColumnKey&) const = default;
};

const QString kOldPrefix = QStringLiteral("OLD_");

}  // namespace

struct DataSet::Impl {
    DataSet* self = nullptr;
    Transaction* tr = nullptr;
    int trListener = 0;

    QString selectSql, insertSql, updateSql, deleteSql, refreshSql;
    QMap<QString, QVariant> params;  // upper-case names

    bool active = false;
    DataSetState state = DataSetState::Inactive;

    std::vector<DataSetField> fields;  // server fields, then calculated fields
    int serverFields = 0;
    std::vector<DataSetField> calcDefs;  // calculated fields, kept across close / open
    std::vector<ColumnKey> columns;
    // Caption and visibility the caller gave a field, kept when the data set is opened again.
    QHash<QString, std::pair<QString, bool>> keptSettings;

    std::vector<Record> records;
    int cur = -1;
    bool bof = true, eof = true;
    Bookmark nextId = 1;

    QVector<QVariant> editBuf;
    bool modified = false;
    int insertFrom = -1;  // the current row before insert() / append()

    // While onCalcFields runs: the values it reads and fills.
    QVector<QVariant>* calcValues = nullptr;

    std::map<int, Listener> listeners;
    int nextListener = 1;

    // ---- helpers

    void notify(Change c, int row) { internal::callListeners(listeners, c, row); }

    void setState(DataSetState s) {
        if (state == s) return;
        state = s;
        notify(Change::StateChanged, cur);
    }

    bool editing() const { return state == DataSetState::Edit || state == DataSetState::Insert; }

    void requireActive() const {
        if (!active) throw FbError(QStringLiteral("Data nejsou otevřena."));
    }

    Transaction* requireTransaction() const {
        if (!tr) throw FbError(QStringLiteral("Data nemají transakci."));
        return tr;
    }

    int fieldIndex(const QString& name) const {
        const QString n = name.trimmed();
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name.compare(n, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    }

    int requireField(const QString& name) const {
        const int i = fieldIndex(name);
        if (i < 0) throw FbError(QStringLiteral("Pole %1 neexistuje.").arg(name));
        return i;
    }

    void checkIndex(int index) const {
        if (index < 0 || index >= int(fields.size()))
            throw FbError(QStringLiteral("Pole s pořadím %1 neexistuje.").arg(index));
    }

    QVector<QVariant> nullValues() const { return QVector<QVariant>(qsizetype(fields.size())); }

    // ---- calculated fields

    void calculate(QVector<QVariant>& values) {
        if (fields.size() == size_t(serverFields)) return;
        for (size_t i = size_t(serverFields); i < fields.size(); ++i) values[qsizetype(i)] = QVariant();
        if (!self->onCalcFields) return;
        QVector<QVariant>* saved = calcValues;
        calcValues = &values;
        struct Restore {
            Impl* d;
            QVector<QVariant>* saved;
            ~Restore() { d->calcValues = saved; }
        } restore{this, saved};
        self->onCalcFields(*self);
    }

    // ---- statements

    // Binds the parameters of a modify / refresh statement: ":NAME" takes the new value
    // of field NAME, ":OLD_NAME" the value the record had when it was read; a name that
    // is no field takes the select statement's parameter of that name, else NULL.
    void bind(Query& q, const QVector<QVariant>& now, const QVector<QVariant>& old) const {
        for (const QString& name : q.paramNames()) {
            QVariant v;
            const int fi = fieldIndex(name);
            if (fi >= 0) {
                v = now.value(fi);
            } else if (name.startsWith(kOldPrefix, Qt::CaseInsensitive) &&
                       fieldIndex(name.mid(kOldPrefix.size())) >= 0) {
                v = old.value(fieldIndex(name.mid(kOldPrefix.size())));
            } else {
                v = params.value(name.toUpper());
            }
            q.setParam(name, v);
        }
    }

    // Runs the refresh statement and copies the columns it returns into values.
    bool reread(QVector<QVariant>& values, const QVector<QVariant>& now, const QVector<QVariant>& old) {
        Query q(requireTransaction());
        q.setSql(refreshSql);
        bind(q, now, old);
        q.execQuery();
        if (q.eof()) {
            q.close();
            return false;
        }
        for (int c = 0; c < q.fieldCount(); ++c) {
            const int fi = fieldIndex(q.fieldInfo(c).name);
            if (fi >= 0 && fi < serverFields) values[fi] = q.value(c);
        }
        q.close();
        calculate(values);
        return true;
    }

    // ---- opening

    // Field metadata of the columns of one table or view: NOT NULL and computed.
    struct ColumnMeta {
        bool notNull = false;
        bool computed = false;
    };
    QHash<QString, ColumnMeta> relationMeta(const QString& relation) {
        QHash<QString, ColumnMeta> meta;
        Query q(requireTransaction());
        q.setSql(QStringLiteral(
            "SELECT RF.RDB$FIELD_NAME, COALESCE(RF.RDB$NULL_FLAG, 0), COALESCE(F.RDB$NULL_FLAG, 0),\r\n"
            "CASE WHEN F.RDB$COMPUTED_SOURCE IS NULL AND F.RDB$COMPUTED_BLR IS NULL THEN 0 ELSE 1 END\r\n"
            "FROM RDB$RELATION_FIELDS RF\r\n"
            "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\r\n"
            "WHERE RF.RDB$RELATION_NAME = :RELATION"));
        q.setParam(QStringLiteral("RELATION"), relation);
        q.execQuery();
        while (!q.eof()) {
            ColumnMeta m;
            m.computed = q.asInt64(3) != 0;
            m.notNull = !m.computed && (q.asInt64(1) != 0 || q.asInt64(2) != 0);
            meta.insert(q.asString(0).trimmed(), m);
            q.next();
        }
        q.close();
        return meta;
    }

    std::vector<DataSetField> buildFields(const Query& q) {
        std::vector<DataSetField> out;
        QHash<QString, QHash<QString, ColumnMeta>> metaByRelation;
        for (int c = 0; c < q.fieldCount(); ++c) {
            const FieldInfo& info = q.fieldInfo(c);
            DataSetField f;
            f.name = info.name;
            f.displayName = info.name;
            f.type = info.type;
            f.size = info.size;
            f.scale = info.scale;
            const QString relation = info.relation.trimmed();
            if (relation.isEmpty()) {
                // An expression of the select: nothing to write it back to.
                f.readOnly = true;
            } else {
                auto it = metaByRelation.find(relation);
                if (it == metaByRelation.end()) it = metaByRelation.insert(relation, relationMeta(relation));
                const ColumnMeta m = it->value(info.fieldName.trimmed());
                f.readOnly = m.computed;
                f.required = !m.computed && (m.notNull || !info.nullable);
            }
            out.push_back(f);
        }
        return out;
    }

    // Runs the select statement and reads every row.
    void fetch(std::vector<Record>& rows, std::vector<ColumnKey>& cols, Query& q) {
        q.setSql(selectSql);
        q.prepare();
        for (const QString& name : q.paramNames()) q.setParam(name, params.value(name.toUpper()));
        q.execQuery();
        cols.clear();
        for (int c = 0; c < q.fieldCount(); ++c) cols.push_back({q.fieldInfo(c).name, q.fieldInfo(c).type});
        rows.clear();
        const int n = q.fieldCount();
        while (!q.eof()) {
            Record r;
            r.values.reserve(n);
            for (int c = 0; c < n; ++c) r.values.push_back(q.value(c));
            rows.push_back(std::move(r));
            q.next();
        }
        q.close();
    }

    void setFields(std::vector<DataSetField> server) {
        for (DataSetField& f : server) {
            auto it = keptSettings.constFind(f.name.toUpper());
            if (it != keptSettings.constEnd()) {
                f.displayName = it->first;
                f.visible = it->second;
            }
        }
        serverFields = int(server.size());
        fields = std::move(server);
        for (const DataSetField& c : calcDefs) fields.push_back(c);
    }

    void completeRows(std::vector<Record>& rows) {
        for (Record& r : rows) {
            r.values.resize(qsizetype(fields.size()));
            calculate(r.values);
        }
    }

    void keepSettings() {
        for (int i = 0; i < serverFields; ++i)
            keptSettings.insert(fields[size_t(i)].name.toUpper(),
                                {fields[size_t(i)].displayName, fields[size_t(i)].visible});
    }

    // ---- keys of records, to find them again after a refresh

    // Fields the modify statements use as ":OLD_..." (the key of the record); failing
    // that, the fields that the refresh statement selects by.
    std::vector<int> keyFields() const {
        std::vector<int> keys;
        auto add = [&](int fi) {
            if (fi >= 0 && fi < serverFields && std::find(keys.begin(), keys.end(), fi) == keys.end())
                keys.push_back(fi);
        };
        for (const QString* sql : {&deleteSql, &updateSql, &refreshSql}) {
            if (sql->trimmed().isEmpty()) continue;
            for (const QString& name : parseParams(*sql).names)
                if (name.startsWith(kOldPrefix, Qt::CaseInsensitive) && fieldIndex(name) < 0)
                    add(fieldIndex(name.mid(kOldPrefix.size())));
            if (!keys.empty()) return keys;
        }
        if (!refreshSql.trimmed().isEmpty())
            for (const QString& name : parseParams(refreshSql).names) add(fieldIndex(name));
        return keys;
    }

    static QString keyText(const QVector<QVariant>& values, const std::vector<int>& keys) {
        QString s;
        for (int k : keys) {
            const QVariant& v = values.at(k);
            if (!v.isValid() || v.isNull()) {
                s += QStringLiteral("\x01N");
            } else if (v.metaType() == QMetaType::fromType<Decimal>()) {
                const Decimal d = v.value<Decimal>();
                s += QStringLiteral("\x01D") + d.toString();
            } else if (v.metaType() == QMetaType::fromType<QByteArray>()) {
                s += QStringLiteral("\x01B") + QString::fromLatin1(v.toByteArray().toHex());
            } else if (v.metaType() == QMetaType::fromType<QString>()) {
                QString t = v.toString();
                while (t.endsWith(QLatin1Char(' '))) t.chop(1);
                s += QStringLiteral("\x01S") + t;
            } else {
                s += QStringLiteral("\x01V") + v.toString();
            }
        }
        return s;
    }

    // ---- cursor

    void moveTo(int row) {
        const int old = cur;
        cur = records.empty() ? -1 : std::clamp(row, 0, int(records.size()) - 1);
        if (cur != old) notify(Change::ScrollPosition, cur);
    }

    void checkBrowseMode() {
        if (!editing()) return;
        if (modified)
            self->post();
        else
            self->cancel();
    }

    int findBookmark(Bookmark b) const {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].id == b) return int(i);
        return -1;
    }

    void beginInsert(int row) {
        requireActive();
        checkBrowseMode();
        if (insertSql.trimmed().isEmpty())
            throw FbError(QStringLiteral("Do dat nelze vkládat: chybí příkaz pro vložení záznamu."));
        Record r;
        r.id = nextId++;
        r.values = nullValues();
        row = std::clamp(row, 0, int(records.size()));
        insertFrom = cur;
        records.insert(records.begin() + row, std::move(r));
        cur = row;
        bof = eof = false;
        editBuf = nullValues();
        calculate(editBuf);
        modified = false;
        notify(Change::RecordInserted, row);
        notify(Change::ScrollPosition, cur);
        setState(DataSetState::Insert);
        if (self->onNewRecord) {
            try {
                self->onNewRecord(*self);
            } catch (...) {
                self->cancel();
                throw;
            }
        }
    }
};

// ---------------------------------------------------------------------------

DataSet::DataSet(Transaction* t) : d(std::make_unique<Impl>()) {
    d->self = this;
    setTransaction(t);
}

DataSet::~DataSet() {
    if (d->tr && d->trListener) internal::removeListener(*d->tr, d->trListener);
}

Transaction* DataSet::transaction() const {
    return d->tr;
}

void DataSet::setTransaction(Transaction* t) {
    if (t == d->tr) return;
    if (d->tr && d->trListener) internal::removeListener(*d->tr, d->trListener);
    d->tr = t;
    d->trListener = 0;
    if (t) {
        Impl* impl = d.get();
        d->trListener = internal::addListener(*t, [impl](internal::Event e) {
            if (e == internal::Event::TransactionDestroyed) {
                impl->tr = nullptr;
                impl->trListener = 0;
            }
        });
    }
}

Database* DataSet::database() const {
    return d->tr ? d->tr->defaultDatabase() : nullptr;
}

void DataSet::setSelectSql(const QString& sql) {
    d->selectSql = sql;
}
QString DataSet::selectSql() const {
    return d->selectSql;
}
void DataSet::setInsertSql(const QString& sql) {
    d->insertSql = sql;
}
QString DataSet::insertSql() const {
    return d->insertSql;
}
void DataSet::setUpdateSql(const QString& sql) {
    d->updateSql = sql;
}
QString DataSet::updateSql() const {
    return d->updateSql;
}
void DataSet::setDeleteSql(const QString& sql) {
    d->deleteSql = sql;
}
QString DataSet::deleteSql() const {
    return d->deleteSql;
}
void DataSet::setRefreshSql(const QString& sql) {
    d->refreshSql = sql;
}
QString DataSet::refreshSql() const {
    return d->refreshSql;
}

void DataSet::setParam(const QString& name, const QVariant& value) {
    QString n = name.trimmed().toUpper();
    if (n.startsWith(QLatin1Char(':'))) n = n.mid(1);
    d->params.insert(n, value);
}

QVariant DataSet::param(const QString& name) const {
    QString n = name.trimmed().toUpper();
    if (n.startsWith(QLatin1Char(':'))) n = n.mid(1);
    return d->params.value(n);
}

// ---------------------------------------------------------------------------
// Open / close

void DataSet::open() {
    if (d->active) return;
    Query q(d->requireTransaction());
    std::vector<Record> rows;
    std::vector<ColumnKey> cols;
    d->fetch(rows, cols, q);
    std::vector<DataSetField> server = d->buildFields(q);

    d->setFields(std::move(server));
    try {
        d->completeRows(rows);
    } catch (...) {
        d->fields.clear();
        d->serverFields = 0;
        throw;
    }
    d->columns = std::move(cols);
    for (Record& r : rows) r.id = d->nextId++;
    d->records = std::move(rows);
    d->cur = d->records.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->records.empty();
    d->active = true;
    d->state = DataSetState::Browse;
    d->notify(Change::Opened, d->cur);
    d->notify(Change::StateChanged, d->cur);
}

void DataSet::close() {
    if (!d->active) return;
    d->keepSettings();
    d->editBuf.clear();
    d->modified = false;
    d->records.clear();
    d->fields.clear();
    d->serverFields = 0;
    d->columns.clear();
    d->cur = -1;
    d->bof = d->eof = true;
    d->active = false;
    d->state = DataSetState::Inactive;
    d->notify(Change::Closed, -1);
    d->notify(Change::StateChanged, -1);
}

bool DataSet::active() const {
    return d->active;
}

DataSetState DataSet::state() const {
    return d->state;
}

// ---------------------------------------------------------------------------
// Fields

int DataSet::fieldCount() const {
    return int(d->fields.size());
}

const DataSetField& DataSet::field(int index) const {
    d->checkIndex(index);
    return d->fields[size_t(index)];
}

DataSetField& DataSet::field(int index) {
    d->checkIndex(index);
    return d->fields[size_t(index)];
}

int DataSet::fieldIndex(const QString& name) const {
    return d->fieldIndex(name);
}

void DataSet::addCalculatedField(const QString& name, FieldType type, int size) {
    if (d->active)
        throw FbError(QStringLiteral("Počítané pole %1 lze přidat jen k zavřeným datům.").arg(name));
    for (const DataSetField& c : d->calcDefs)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            throw FbError(QStringLiteral("Pole %1 již existuje.").arg(name));
    DataSetField f;
    f.name = name.trimmed().toUpper();
    f.displayName = name.trimmed();
    f.type = type;
    f.size = size;
    f.calculated = true;
    f.readOnly = true;
    d->calcDefs.push_back(f);
}

// ---------------------------------------------------------------------------
// Navigation

void DataSet::first() {
    d->requireActive();
    d->checkBrowseMode();
    d->moveTo(0);
    d->bof = true;
    d->eof = d->records.empty();
}

void DataSet::last() {
    d->requireActive();
    d->checkBrowseMode();
    d->moveTo(int(d->records.size()) - 1);
    d->eof = true;
    d->bof = d->records.empty();
}

void DataSet::next() {
    d->requireActive();
    d->checkBrowseMode();
    if (d->cur + 1 < int(d->records.size())) {
        d->moveTo(d->cur + 1);
        d->bof = d->eof = false;
    } else {
        d->eof = true;
        d->bof = d->records.empty();
    }
}

void DataSet::prior() {
    d->requireActive();
    d->checkBrowseMode();
    if (d->cur > 0) {
        d->moveTo(d->cur - 1);
        d->bof = d->eof = false;
    } else {
        d->bof = true;
        d->eof = d->records.empty();
    }
}

bool DataSet::bof() const {
    return d->bof;
}

bool DataSet::eof() const {
    return d->eof;
}

bool DataSet::isEmpty() const {
    return d->records.empty();
}

int DataSet::recordCount() const {
    return int(d->records.size());
}

int DataSet::recNo() const {
    return d->cur + 1;
}

void DataSet::setRecNo(int recNo) {
    d->requireActive();
    if (recNo < 1 || recNo > int(d->records.size()) || recNo == d->cur + 1) return;
    d->checkBrowseMode();
    // Cancelling an insert removed a row: the number may be past the end now.
    if (recNo > int(d->records.size())) return;
    d->moveTo(recNo - 1);
    d->bof = d->eof = false;
}

bool DataSet::locate(const QString& fieldName, const QVariant& value, bool caseInsensitive) {
    return locate(QStringList{fieldName}, QVariantList{value}, caseInsensitive);
}

bool DataSet::locate(const QStringList& fieldNames, const QVariantList& values, bool caseInsensitive) {
    d->requireActive();
    if (fieldNames.size() != values.size() || fieldNames.isEmpty())
        throw FbError(QStringLiteral("Hledání: počet polí a hodnot nesouhlasí."));
    std::vector<int> idx;
    std::vector<QVariant> wanted;
    std::vector<bool> usable;
    for (qsizetype i = 0; i < fieldNames.size(); ++i) {
        const int fi = d->requireField(fieldNames.at(i));
        idx.push_back(fi);
        bool ok = true;
        wanted.push_back(internal::convertValue(d->fields[size_t(fi)], values.at(i), &ok));
        usable.push_back(ok);
    }
    // A value that cannot be a value of its field matches no record.
    if (std::find(usable.begin(), usable.end(), false) != usable.end()) return false;
    d->checkBrowseMode();
    for (size_t r = 0; r < d->records.size(); ++r) {
        bool match = true;
        for (size_t k = 0; k < idx.size() && match; ++k)
            match = internal::sameValue(d->fields[size_t(idx[k])], d->records[r].values.at(idx[k]), wanted[k],
                                        caseInsensitive);
        if (match) {
            d->moveTo(int(r));
            d->bof = d->eof = false;
            return true;
        }
    }
    return false;
}

DataSet::Bookmark DataSet::bookmark() const {
    return d->cur >= 0 ? d->records[size_t(d->cur)].id : -1;
}

bool DataSet::gotoBookmark(Bookmark b) {
    d->requireActive();
    if (d->findBookmark(b) < 0) return false;
    d->checkBrowseMode();
    const int row = d->findBookmark(b);  // cancelling an insert may have moved rows
    if (row < 0) return false;
    d->moveTo(row);
    d->bof = d->eof = false;
    return true;
}

bool DataSet::bookmarkValid(Bookmark b) const {
    return b >= 0 && d->findBookmark(b) >= 0;
}

// ---------------------------------------------------------------------------
// Values

QVariant DataSet::value(int index) const {
    d->checkIndex(index);
    if (d->calcValues) return d->calcValues->value(index);
    if (d->editing()) return d->editBuf.value(index);
    if (d->cur < 0) return {};
    return d->records[size_t(d->cur)].values.value(index);
}

QVariant DataSet::value(const QString& name) const {
    return value(d->requireField(name));
}

QVariant DataSet::valueAt(int row, int index) const {
    d->checkIndex(index);
    if (row < 0 || row >= int(d->records.size())) return {};
    if (row == d->cur && d->editing()) return d->editBuf.value(index);
    return d->records[size_t(row)].values.value(index);
}

QVariant DataSet::oldValue(int index) const {
    d->checkIndex(index);
    if (d->cur < 0) return {};
    return d->records[size_t(d->cur)].values.value(index);
}

bool DataSet::isNull(const QString& name) const {
    const QVariant v = value(name);
    return !v.isValid() || v.isNull();
}

QString DataSet::asString(const QString& name) const {
    return internal::valueText(value(name));
}

qint64 DataSet::asInt64(const QString& name) const {
    return internal::valueInt64(value(name));
}

void DataSet::setValue(int index, const QVariant& v) {
    d->checkIndex(index);
    const DataSetField& f = d->fields[size_t(index)];
    if (d->calcValues) {
        // onCalcFields fills the calculated fields of the record it is given.
        if (!f.calculated) throw FbError(QStringLiteral("Pole %1 není počítané.").arg(f.name));
        (*d->calcValues)[index] = internal::convertValue(f, v);
        return;
    }
    if (!d->editing())
        throw FbError(QStringLiteral("Hodnotu pole %1 lze měnit jen při úpravě záznamu.").arg(f.name));
    if (f.readOnly || f.calculated) throw FbError(QStringLiteral("Pole %1 je jen pro čtení.").arg(f.name));
    const QVariant converted = internal::convertValue(f, v);
    d->editBuf[index] = converted;
    d->modified = true;
    d->calculate(d->editBuf);
    d->notify(Change::RecordChanged, d->cur);
}

void DataSet::setValue(const QString& name, const QVariant& v) {
    setValue(d->requireField(name), v);
}

bool DataSet::modified() const {
    return d->editing() && d->modified;
}

// ---------------------------------------------------------------------------
// Editing

void DataSet::insert() {
    d->beginInsert(d->cur < 0 ? 0 : d->cur);
}

void DataSet::append() {
    d->beginInsert(int(d->records.size()));
}

void DataSet::edit() {
    d->requireActive();
    if (d->editing()) return;
    if (d->records.empty()) {
        insert();
        return;
    }
    if (d->updateSql.trimmed().isEmpty())
        throw FbError(QStringLiteral("Data nelze upravovat: chybí příkaz pro úpravu záznamu."));
    d->editBuf = d->records[size_t(d->cur)].values;
    d->modified = false;
    d->setState(DataSetState::Edit);
}

void DataSet::post() {
    d->requireActive();
    if (!d->editing()) throw FbError(QStringLiteral("Data nejsou v režimu úprav."));
    if (beforePost) beforePost(*this);
    const bool inserting = d->state == DataSetState::Insert;
    const QString& sql = inserting ? d->insertSql : d->updateSql;
    if (sql.trimmed().isEmpty())
        throw FbError(inserting ? QStringLiteral("Do dat nelze vkládat: chybí příkaz pro vložení záznamu.")
                                : QStringLiteral("Data nelze upravovat: chybí příkaz pro úpravu záznamu."));
    Record& rec = d->records[size_t(d->cur)];
    {
        Query q(d->requireTransaction());
        q.setSql(sql);
        // A new record has no old values: ":OLD_..." are its new ones.
        d->bind(q, d->editBuf, inserting ? d->editBuf : rec.values);
        q.execQuery();
        if (!inserting && q.statementType() == StatementType::Update && q.rowsAffected() == 0)
            throw FbError(QStringLiteral(
                "Záznam nebyl uložen: v databázi již neexistuje nebo byl změněn jiným uživatelem."));
    }
    // Written: the edit buffer becomes the record, re-read when a refresh statement is set
    // (values the server or its triggers filled in).
    const QVector<QVariant> old = inserting ? d->editBuf : rec.values;
    rec.values = d->editBuf;
    d->editBuf.clear();
    d->modified = false;
    d->state = DataSetState::Browse;
    std::exception_ptr refreshError;
    if (!d->refreshSql.trimmed().isEmpty()) {
        try {
            QVector<QVariant> values = rec.values;
            const QVector<QVariant> now = values;
            if (d->reread(values, now, old)) rec.values = std::move(values);
        } catch (...) {
            refreshError = std::current_exception();
        }
    }
    d->notify(Change::StateChanged, d->cur);
    d->notify(Change::RecordChanged, d->cur);
    if (refreshError) std::rethrow_exception(refreshError);
    if (afterPost) afterPost(*this);
}

void DataSet::cancel() {
    if (!d->editing()) return;
    const bool inserting = d->state == DataSetState::Insert;
    d->editBuf.clear();
    d->modified = false;
    if (inserting) {
        const int row = d->cur;
        d->records.erase(d->records.begin() + row);
        // Back to the record that was current before insert() / append().
        const int back = d->insertFrom < 0 ? row : d->insertFrom;
        d->cur = d->records.empty() ? -1 : std::clamp(back, 0, int(d->records.size()) - 1);
        d->bof = d->eof = d->records.empty();
        d->state = DataSetState::Browse;
        d->notify(Change::RecordRemoved, row);
        d->notify(Change::ScrollPosition, d->cur);
        d->notify(Change::StateChanged, d->cur);
    } else {
        d->setState(DataSetState::Browse);
        d->notify(Change::RecordChanged, d->cur);
    }
}

void DataSet::remove() {
    d->requireActive();
    if (d->state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (d->records.empty()) throw FbError(QStringLiteral("Záznam nelze smazat: data jsou prázdná."));
    if (d->deleteSql.trimmed().isEmpty())
        throw FbError(QStringLiteral("Záznam nelze smazat: chybí příkaz pro smazání záznamu."));
    const int row = d->cur;
    {
        Query q(d->requireTransaction());
        q.setSql(d->deleteSql);
        const QVector<QVariant>& values = d->records[size_t(row)].values;
        d->bind(q, values, values);
        q.execQuery();
    }
    d->editBuf.clear();
    d->modified = false;
    d->records.erase(d->records.begin() + row);
    d->cur = d->records.empty() ? -1 : std::min(row, int(d->records.size()) - 1);
    d->bof = d->records.empty();
    d->eof = d->records.empty();
    d->notify(Change::RecordRemoved, row);
    d->notify(Change::ScrollPosition, d->cur);
    d->setState(DataSetState::Browse);
}

void DataSet::refresh() {
    d->requireActive();
    d->checkBrowseMode();
    Query q(d->requireTransaction());
    std::vector<Record> rows;
    std::vector<ColumnKey> cols;
    d->fetch(rows, cols, q);

    const bool sameColumns = cols == d->columns;
    if (!sameColumns) {
        // Another column list (the select was changed): new fields.
        d->keepSettings();
        std::vector<DataSetField> server = d->buildFields(q);
        d->setFields(std::move(server));
        d->columns = std::move(cols);
    }

    // Records found again by their key keep their bookmarks (not when the columns changed).
    const std::vector<int> keys = sameColumns ? d->keyFields() : std::vector<int>{};
    const Bookmark current = bookmark();
    const int oldRow = d->cur;
    QHash<QString, Bookmark> byKey;
    for (const Record& r : d->records)
        if (!keys.empty()) byKey.insert(Impl::keyText(r.values, keys), r.id);
    QSet<Bookmark> used;
    for (Record& r : rows) {
        r.id = 0;
        if (!keys.empty()) {
            auto it = byKey.constFind(Impl::keyText(r.values, keys));
            if (it != byKey.constEnd() && !used.contains(it.value())) {
                r.id = it.value();
                used.insert(r.id);
            }
        }
        if (!r.id) r.id = d->nextId++;
    }
    d->completeRows(rows);
    d->records = std::move(rows);

    int row = -1;
    for (size_t i = 0; i < d->records.size(); ++i)
        if (d->records[i].id == current) row = int(i);
    if (row < 0) row = oldRow;
    d->cur = d->records.empty() ? -1 : std::clamp(row, 0, int(d->records.size()) - 1);
    d->bof = d->cur <= 0;
    d->eof = d->records.empty();
    d->notify(Change::Refreshed, d->cur);
}

bool DataSet::refreshRecord() {
    d->requireActive();
    d->checkBrowseMode();
    if (d->refreshSql.trimmed().isEmpty())
        throw FbError(QStringLiteral("Záznam nelze obnovit: chybí příkaz pro obnovení záznamu."));
    if (d->cur < 0) return false;
    QVector<QVariant> values = d->records[size_t(d->cur)].values;
    const QVector<QVariant> now = values;
    if (!d->reread(values, now, now)) return false;
    d->records[size_t(d->cur)].values = std::move(values);
    d->notify(Change::RecordChanged, d->cur);
    return true;
}

// ---------------------------------------------------------------------------
// Listeners

int DataSet::addListener(Listener l) {
    const int id = d->nextListener++;
    d->listeners.emplace(id, std::move(l));
    return id;
}

void DataSet::removeListener(int id) {
    d->listeners.erase(id);
}

}  // namespace db
