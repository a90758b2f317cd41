// Buffered data set: the column list of an opened select (the server's fields with what
// the tables say of them: NOT NULL, computed), and the captions and visibility the
// caller gave the fields, kept across a close and an open.
#include <QStringBuilder>
#include <mutex>
#include <unordered_map>

#include "DataSetImpl.h"

namespace db {

namespace {

// Column metadata of tables and views (NOT NULL, computed), per database, kept until
// a schema change runs through the layer or the database goes.
struct ColumnMeta {
    bool notNull = false;
    bool computed = false;
};
struct MetaCache {
    quint64 generation = 0;
    QHash<QString, QHash<QString, ColumnMeta>> byRelation;
    int listener = 0;
};
std::mutex g_metaMutex;
std::unordered_map<const Database*, MetaCache> g_meta;

bool isBlobType(FieldType t) {
    return t == FieldType::BlobText || t == FieldType::BlobBinary;
}

// What the system tables say of the columns of a table, by column name.
QHash<QString, ColumnMeta> readColumnMeta(Transaction* t, const QString& relation) {
    QHash<QString, ColumnMeta> meta;
    Query mq(t);
    mq.setSql(QStringLiteral(
        "SELECT RF.RDB$FIELD_NAME, COALESCE(RF.RDB$NULL_FLAG, 0), COALESCE(F.RDB$NULL_FLAG, 0),\r\n"
        "CASE WHEN F.RDB$COMPUTED_SOURCE IS NULL AND F.RDB$COMPUTED_BLR IS NULL THEN 0 ELSE 1 END\r\n"
        "FROM RDB$RELATION_FIELDS RF\r\n"
        "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\r\n"
        "WHERE RF.RDB$RELATION_NAME = :RELATION"));
    mq.setParam(QStringLiteral("RELATION"), relation);
    mq.execQuery();
    while (!mq.eof()) {
        ColumnMeta m;
        m.computed = mq.asInt64(3) != 0;
        m.notNull = !m.computed && (mq.asInt64(1) != 0 || mq.asInt64(2) != 0);
        meta.insert(mq.asString(0).trimmed(), m);
        mq.next();
    }
    mq.close();
    return meta;
}

}  // namespace

std::vector<DataSetField> DataSet::Impl::buildFields(const Query& q) {
    std::vector<DataSetField> out;
    out.reserve(size_t(q.fieldCount()));
    Database* database = requireTransaction()->defaultDatabase();
    QHash<QString, QHash<QString, ColumnMeta>> local;
    QHash<QString, QHash<QString, ColumnMeta>>* cache = &local;
    std::unique_lock<std::mutex> lock(g_metaMutex);
    if (database) {
        auto it = g_meta.find(database);
        if (it == g_meta.end()) {
            it = g_meta.emplace(database, MetaCache{}).first;
            const Database* key = database;
            it->second.listener = internal::addListener(*database, [key](internal::Event) {
                // Disconnecting or destroyed: the metadata may differ next time.
                std::lock_guard<std::mutex> l(g_metaMutex);
                g_meta.erase(key);
            });
        }
        if (it->second.generation != internal::schemaGeneration()) {
            it->second.byRelation.clear();
            it->second.generation = internal::schemaGeneration();
        }
        cache = &it->second.byRelation;
    }
    lock.unlock();
    // The columns of one table mostly follow each other: its metadata is taken once for
    // them (a shared copy, read without the lock).
    QString metaOf;
    QHash<QString, ColumnMeta> meta;
    for (int c = 0; c < q.fieldCount(); ++c) {
        const FieldInfo& info = q.fieldInfo(c);
        DataSetField& f = out.emplace_back();
        f.name = info.name;
        f.displayName = info.name;
        f.type = info.type;
        f.size = info.size;
        f.scale = info.scale;
        f.isBlob = isBlobType(info.type);
        f.relation = info.relation.trimmed();
        f.fieldName = info.fieldName.trimmed();
        f.alignment = internal::fieldAlignment(info.type);
        if (f.relation.isEmpty()) {
            // An expression of the select: nothing to write it back to.
            f.readOnly = true;
        } else {
            const QString alias = info.relationAlias.trimmed();
            f.origin = (alias.isEmpty() ? f.relation : alias) % QLatin1Char('.') % f.fieldName;
            if (f.relation != metaOf) {
                // One look-up under the lock for a table already known (the metadata of
                // a table not yet known is read without it).
                lock.lock();
                auto it = cache->constFind(f.relation);
                if (it == cache->constEnd()) {
                    lock.unlock();
                    const QHash<QString, ColumnMeta> read = readColumnMeta(requireTransaction(), f.relation);
                    lock.lock();
                    it = cache->insert(f.relation, read);
                }
                meta = it.value();
                lock.unlock();
                metaOf = f.relation;
            }
            const ColumnMeta m = meta.value(f.fieldName);
            f.readOnly = m.computed;
            f.required = !m.computed && (m.notNull || !info.nullable);
        }
    }
    return out;
}

void DataSet::Impl::setFields(std::vector<DataSetField> server) {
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

void DataSet::Impl::keepSettings() {
    for (int i = 0; i < serverFields; ++i)
        keptSettings.insert(fields[size_t(i)].name.toUpper(), {fields[size_t(i)].displayName, fields[size_t(i)].visible});
}

}  // namespace db
