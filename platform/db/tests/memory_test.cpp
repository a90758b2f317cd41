// DataSet in memory: fields defined by the caller (cutting, NULL, formats, absent
// fields), editing, locate, named indexes (several fields, descending, case-blind, Czech
// order), unique keys, filters, master-detail, emptying, bookmarks and listeners; the
// flat hash table behind exact locates and master links; compact rows and appendValues.
#include <gtest/gtest.h>

#include <QDate>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "DataSetImpl.h"
#include "Db.h"

using db::DataSet;
using db::DataSetState;
using db::FieldType;

namespace {

// The values of a field in the current order, read without moving.
QStringList column(const DataSet& ds, const QString& field) {
    QStringList out;
    const int fi = ds.fieldIndex(field);
    for (int r = 0; r < ds.recordCount(); ++r) out << db::valueText(ds.valueAt(r, fi));
    return out;
}

// KOD text 6, NAZEV text 30, ROK integer; rows as given.
void people(DataSet& ds, const QList<QVariantList>& rows) {
    ds.addField("KOD", FieldType::VarChar, 6);
    ds.addField("NAZEV", FieldType::VarChar, 30);
    ds.addField("ROK", FieldType::Integer);
    ds.createDataSet();
    for (const QVariantList& r : rows) ds.appendRecord(r);
}

const QList<QVariantList> kObce{{"A1", "Obec", 2020},    {"A2", "Občané", 2021}, {"A3", "obec", 2019},
                                {"A4", "Chrudim", 2020}, {"A5", "Hodonín", 2021}, {"A6", "Žatec", 2018},
                                {"A7", "Šumperk", 2020}, {"A8", "Sokolov", 2019}, {"A9", "Zlín", 2021},
                                {"B1", "Cheb", 2018},    {"B2", "Čáslav", 2020}};
const QStringList kNatural{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "B1", "B2"};

}  // namespace

TEST(MemoryDataSet, EveryKindStoresItsValuesNullAndShowsItsFormat) {
    struct Case {
        const char* what;
        FieldType type;
        int size, scale;
        const char* format;
        QVariant input;
        QVariant stored;
        QString shown;
    };
    const QList<Case> cases{
        {"text cut to its size", FieldType::VarChar, 5, 0, "", QString("abcdefgh"), QString("abcde"), "abcde"},
        {"text of its size kept", FieldType::VarChar, 5, 0, "", QString("abcde"), QString("abcde"), "abcde"},
        {"text without a size", FieldType::VarChar, 0, 0, "", QString(200, 'x'), QString(200, 'x'), QString(200, 'x')},
        {"integer from text", FieldType::Integer, 0, 0, "", QString("42"), qlonglong(42), "42"},
        {"64-bit integer", FieldType::BigInt, 0, 0, "", qlonglong(1) << 40, qlonglong(1) << 40, "1099511627776"},
        {"float with six places", FieldType::Double, 0, 0, "0.000000", 4.2, 4.2, "4,200000"},
        {"decimal", FieldType::Numeric, 0, 2, "", QString("12,345"), QVariant::fromValue(db::Decimal{1235, -2}),
         "12,35"},
        {"Boolean", FieldType::Boolean, 0, 0, "", 1, true, "Ano"},
        {"date in dd.mm.yyyy", FieldType::Date, 0, 0, "dd.mm.yyyy", QString("5.3.2024"), QDate(2024, 3, 5),
         "05.03.2024"},
        {"date-time", FieldType::Timestamp, 0, 0, "", QDateTime(QDate(2024, 3, 5), QTime(8, 30)),
         QDateTime(QDate(2024, 3, 5), QTime(8, 30)), "05.03.2024 08:30:00"},
        // A whole day in a format with the time shows its date alone.
        {"date-time format, midnight", FieldType::Timestamp, 0, 0, "dd.mm.yyyy hh:nn:ss",
         QDateTime(QDate(2018, 5, 2), QTime(0, 0)), QDateTime(QDate(2018, 5, 2), QTime(0, 0)), "02.05.2018"},
        {"date-time format, a time", FieldType::Timestamp, 0, 0, "dd.mm.yyyy hh:nn:ss",
         QDateTime(QDate(2018, 5, 2), QTime(9, 5)), QDateTime(QDate(2018, 5, 2), QTime(9, 5)), "02.05.2018 09:05:00"},
        {"Boolean false", FieldType::Boolean, 0, 0, "", 0, false, "Ne"},
        {"memo is not cut", FieldType::BlobText, 5, 0, "", QString("dlouhá poznámka"), QString("dlouhá poznámka"),
         "dlouhá poznámka"},
        {"blob", FieldType::BlobBinary, 0, 0, "", QByteArray("\x01\x02", 2), QByteArray("\x01\x02", 2), "(BLOB)"},
        {"value kept as given, cut", FieldType::Unknown, 3, 0, "", QString("abcd"), QString("abc"), "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet ds;
        ds.addField("ID", FieldType::Integer);
        db::DataSetField& f = ds.addField("V", c.type, c.size, c.scale);
        f.displayFormat = QString::fromLatin1(c.format);
        f.displayName = "Hodnota";
        ds.createDataSet();
        ds.append();
        ds.setValue("ID", 1);
        ds.setValue("V", c.input);
        ds.post();
        ds.appendRecord({2});  // V stays NULL
        ds.first();
        EXPECT_EQ(ds.value("V"), c.stored);
        EXPECT_EQ(ds.displayText("V"), c.shown);
        EXPECT_EQ(ds.field(1).displayName, "Hodnota");
        ds.next();
        EXPECT_TRUE(ds.isNull("V"));
        EXPECT_EQ(ds.displayText("V"), QString());
    }
}

TEST(MemoryDataSet, AnAbsentFieldIsNoErrorButABadValueIs) {
    DataSet ds;
    people(ds, {{"A1", "Alfa", 2020}});
    EXPECT_EQ(ds.findField("CHYBI"), nullptr);
    ASSERT_NE(ds.findField("nazev"), nullptr);
    EXPECT_EQ(ds.findField("nazev")->size, 30);
    EXPECT_EQ(ds.fieldIndex("CHYBI"), -1);
    ds.edit();
    EXPECT_THROW(ds.setValue("ROK", "není číslo"), db::FbError);
    EXPECT_THROW(ds.addField("KOD", FieldType::Integer), db::FbError);
    DataSet none;
    none.setInMemory(true);
    EXPECT_THROW(none.createDataSet(), db::FbError);
}

TEST(MemoryDataSet, EditingWithoutStatements) {
    DataSet ds;
    people(ds, {{"A1", "Alfa", 2020}, {"A2", "Beta", 2021}});
    // insert before the current record, append at the end, edit, cancel, delete.
    ds.last();
    ds.insert();
    ds.setValue("KOD", "X1");
    ds.post();
    EXPECT_EQ(column(ds, "KOD"), (QStringList{"A1", "X1", "A2"}));
    ds.append();
    ds.setValue("KOD", "X2");
    ds.post();
    EXPECT_EQ(ds.recNo(), 4);
    ds.first();
    ds.edit();
    ds.setValue("NAZEV", "Změněno");
    EXPECT_EQ(ds.oldValue(1), QVariant(QString("Alfa")));
    ds.cancel();
    EXPECT_EQ(ds.value("NAZEV"), QVariant(QString("Alfa")));
    ds.edit();
    ds.setValue("NAZEV", "Změněno");
    ds.next();  // a move posts the modified record
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    EXPECT_EQ(column(ds, "NAZEV").first(), "Změněno");
    ds.append();
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 4);
    ds.setRecNo(2);
    ds.remove();
    EXPECT_EQ(column(ds, "KOD"), (QStringList{"A1", "A2", "X2"}));
    EXPECT_EQ(ds.value("KOD"), QVariant(QString("A2")));
    ds.refresh();  // nothing to read again
    EXPECT_EQ(ds.recordCount(), 3);
}

// The values of the whole record are those of value(i): the row browsed, the edit
// buffer while editing, NULLs past the rows.
TEST(MemoryDataSet, RecordValuesAreThoseOfTheFields) {
    DataSet ds;
    people(ds, {{"A1", "Alfa", 2020}, {"A2", QVariant(), 2021}});
    const auto poliPoPoli = [&ds] {
        QVector<QVariant> v;
        for (int i = 0; i < ds.fieldCount(); ++i) v.push_back(ds.value(i));
        return v;
    };
    ds.first();
    EXPECT_EQ(ds.recordValues(), poliPoPoli());
    EXPECT_EQ(ds.recordValues().value(0), QVariant(QString("A1")));
    ds.next();
    EXPECT_EQ(ds.recordValues(), poliPoPoli());
    EXPECT_TRUE(ds.recordValues().value(1).isNull());
    ds.edit();
    ds.setValue("NAZEV", "Beta");
    EXPECT_EQ(ds.recordValues().value(1), QVariant(QString("Beta")));
    ds.cancel();
    EXPECT_TRUE(ds.recordValues().value(1).isNull());
    DataSet prazdna;
    people(prazdna, {});
    const QVector<QVariant> nic = prazdna.recordValues();
    ASSERT_EQ(nic.size(), 3);
    for (const QVariant& v : nic) EXPECT_FALSE(v.isValid());
}

TEST(MemoryDataSet, LocateExactByDefaultCaseBlindAndPrefixOnRequest) {
    struct Case {
        const char* what;
        QString fields;
        QVariantList values;
        db::LocateOptions options;
        int row;  // 0-based, -1 not found
    };
    const QList<Case> cases{
        {"first exact match", "NAZEV", {"Obec"}, 0, 0},
        {"exact is case sensitive", "NAZEV", {"OBEC"}, 0, -1},
        {"case-blind", "NAZEV", {"OBEC"}, db::LocateCaseInsensitive, 0},
        {"exact does not take a prefix", "NAZEV", {"Ob"}, 0, -1},
        {"prefix", "NAZEV", {"Ob"}, db::LocatePartialKey, 0},
        {"prefix case-blind after the current one", "NAZEV", {"ob"},
         db::LocatePartialKey | db::LocateCaseInsensitive | db::LocateNext, 1},
        {"several fields", "NAZEV;ROK", {"Obec", 2019}, 0, -1},
        {"several fields case-blind", "NAZEV;ROK", {"obec", 2019}, db::LocateCaseInsensitive, 2},
        {"a number given as text", "ROK", {"2018"}, 0, 5},
        {"next match after the current one", "ROK", {2020}, db::LocateNext, 3},
        {"NULL finds NULL", "KOD", {QVariant()}, 0, 11},
        {"a value no field can hold", "ROK", {"x"}, 0, -1},
    };
    DataSet ds;
    people(ds, kObce);
    ds.appendRecord({QVariant(), "Bez kódu", 2000});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ds.first();
        const bool found = ds.locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.row >= 0);
        EXPECT_EQ(ds.recNo() - 1, c.row >= 0 ? c.row : 0);
    }
}

TEST(MemoryDataSet, LocateFollowsEditsInsertsAndDeletes) {
    DataSet ds;
    people(ds, kObce);
    ASSERT_TRUE(ds.locate("KOD", QVariant("A5"), db::LocateOptions(0)));
    ds.edit();
    ds.setValue("KOD", "Z5");
    ds.post();
    EXPECT_FALSE(ds.locate("KOD", QVariant("A5"), db::LocateOptions(0)));
    EXPECT_TRUE(ds.locate("KOD", QVariant("Z5"), db::LocateOptions(0)));
    EXPECT_EQ(ds.value("NAZEV"), QVariant(QString("Hodonín")));
    ds.appendRecord({"N1", "Nová", 2024});
    EXPECT_TRUE(ds.locate("KOD", QVariant("N1"), db::LocateOptions(0)));
    EXPECT_EQ(ds.recNo(), 12);
    ds.first();
    ds.insert();
    ds.setValue("KOD", "N0");
    ds.post();
    EXPECT_TRUE(ds.locate("KOD", QVariant("A1"), db::LocateOptions(0)));
    EXPECT_EQ(ds.recNo(), 2);
    ds.remove();
    EXPECT_FALSE(ds.locate("KOD", QVariant("A1"), db::LocateOptions(0)));
    EXPECT_TRUE(ds.locate("KOD", QVariant("N1"), db::LocateOptions(0)));
    EXPECT_EQ(ds.recNo(), 12);
}

TEST(MemoryDataSet, IndexesSortInCzechOrder) {
    struct Case {
        const char* what;
        QString fields;
        int options;
        QString desc, fold;
        QStringList order;  // KOD
    };
    const QList<Case> cases{
        {"Czech letters, ch after h, Obec after Občané, case-blind", "NAZEV", DataSet::IndexCaseInsensitive, "", "",
         {"B2", "A5", "B1", "A4", "A2", "A1", "A3", "A8", "A7", "A9", "A6"}},
        {"descending", "NAZEV", DataSet::IndexDescending | DataSet::IndexCaseInsensitive, "", "",
         {"A6", "A9", "A7", "A8", "A1", "A3", "A2", "A4", "B1", "A5", "B2"}},
        {"two fields, the second descending", "ROK;NAZEV", 0, "NAZEV", "NAZEV",
         {"A6", "B1", "A8", "A3", "A7", "A1", "A4", "B2", "A9", "A2", "A5"}},
        {"integer descending, equal keys in the order put in", "ROK", DataSet::IndexDescending, "", "",
         {"A2", "A5", "A9", "A1", "A4", "A7", "B2", "A3", "A8", "A6", "B1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet ds;
        people(ds, kObce);
        ds.addIndex("IDX", c.fields, c.options, c.desc, c.fold);
        // Added, the index does not change the order until it is made current.
        EXPECT_EQ(column(ds, "KOD"), kNatural);
        ds.setIndexName("IDX");
        EXPECT_EQ(column(ds, "KOD"), c.order);
        EXPECT_EQ(ds.indexName(), "IDX");
        // Back to the order the rows were put in.
        ds.setIndexName(QString());
        EXPECT_EQ(column(ds, "KOD"), kNatural);
    }
}

TEST(MemoryDataSet, CaseSensitiveIndexKeepsBothCasesInCzechOrder) {
    DataSet ds;
    people(ds, {{"1", "obec", 1}, {"2", "Občané", 1}, {"3", "Obec", 1}, {"4", "Ovce", 1}});
    ds.addIndex("N", "NAZEV");
    ds.setIndexName("N");
    const QStringList order = column(ds, "NAZEV");
    EXPECT_EQ(order.first(), "Občané");
    EXPECT_EQ(order.last(), "Ovce");
    EXPECT_EQ(QSet<QString>(order.begin() + 1, order.begin() + 3), (QSet<QString>{"obec", "Obec"}));
}

TEST(MemoryDataSet, AnIndexAddedToAnOpenSetIsFoundByNameAndKeepsTheCurrentRecord) {
    DataSet ds;
    people(ds, kObce);
    ASSERT_TRUE(ds.locate("KOD", QVariant("A6"), db::LocateOptions(0)));
    const DataSet::Bookmark b = ds.bookmark();
    ds.addIndex("NAZEV__IdxA", "NAZEV", DataSet::IndexCaseInsensitive);
    ds.addIndex("NAZEV__IdxD", "NAZEV", DataSet::IndexCaseInsensitive | DataSet::IndexDescending);
    EXPECT_TRUE(ds.hasIndex("nazev__idxa"));
    EXPECT_EQ(ds.indexFields("NAZEV__IdxD"), "NAZEV");
    EXPECT_EQ(ds.indexNames(), (QStringList{"NAZEV__IdxA", "NAZEV__IdxD"}));
    ds.setIndexName("NAZEV__IdxD");
    EXPECT_EQ(ds.value("KOD"), QVariant(QString("A6")));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_TRUE(ds.bookmarkValid(b));
    // A record posted under an index takes its place in it.
    ds.appendRecord({"C1", "Zábřeh", 2020});
    ds.append();
    ds.setValue("KOD", "C2");
    ds.setValue("NAZEV", "Aš");
    ds.post();
    EXPECT_EQ(ds.value("KOD"), QVariant(QString("C2")));
    EXPECT_EQ(ds.recNo(), ds.recordCount());
    EXPECT_EQ(column(ds, "NAZEV").mid(0, 3), (QStringList{"Žatec", "Zlín", "Zábřeh"}));
    ds.deleteIndex("NAZEV__IdxD");
    EXPECT_EQ(ds.indexName(), QString());
    EXPECT_EQ(column(ds, "KOD").mid(10), (QStringList{"B2", "C1", "C2"}));
    EXPECT_THROW(ds.setIndexName("NENI"), db::FbError);
    EXPECT_TRUE(ds.gotoBookmark(b));
    EXPECT_EQ(ds.value("KOD"), QVariant(QString("A6")));
}

TEST(MemoryDataSet, AUniqueIndexRefusesADuplicateAlsoWhenNotCurrent) {
    DataSet ds;
    people(ds, kObce);
    ds.addIndex("PK", "KOD", DataSet::IndexUnique);
    ds.addIndex("N", "NAZEV");
    ds.setIndexName("N");
    // Posting a duplicate: a clear error, the edit stays to be put right.
    ds.append();
    ds.setValue("KOD", "A3");
    try {
        ds.post();
        FAIL() << "duplicate posted";
    } catch (const db::FbError& e) {
        EXPECT_TRUE(e.message().contains("A3"));
        EXPECT_TRUE(e.message().contains("PK"));
    }
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    ds.setValue("KOD", "C3");
    ds.post();
    EXPECT_THROW(ds.appendRecord({"A1", "Znovu", 1}), db::FbError);
    EXPECT_EQ(ds.recordCount(), 12);
    // Editing a record to its own key is no duplicate; to another's is.
    ASSERT_TRUE(ds.locate("KOD", QVariant("A2"), db::LocateOptions(0)));
    ds.edit();
    ds.setValue("NAZEV", "Občané 2");
    ds.post();
    // The kept key stays guarded.
    EXPECT_THROW(ds.appendRecord({"A2", "Znovu", 1}), db::FbError);
    ASSERT_TRUE(ds.locate("KOD", QVariant("A2"), db::LocateOptions(0)));
    ds.edit();
    ds.setValue("KOD", "A1");
    EXPECT_THROW(ds.post(), db::FbError);
    ds.cancel();
    // A deleted key may come again; NULL keys are not compared.
    ASSERT_TRUE(ds.locate("KOD", QVariant("A1"), db::LocateOptions(0)));
    ds.remove();
    ds.appendRecord({"A1", "Zpět", 1});
    ds.appendRecord({QVariant(), "Bez kódu", 1});
    ds.appendRecord({QVariant(), "Bez kódu 2", 1});
    EXPECT_EQ(ds.recordCount(), 14);
    // A unique index over rows that repeat a key is refused.
    EXPECT_THROW(ds.addIndex("ROKY", "ROK", DataSet::IndexUnique), db::FbError);
    EXPECT_FALSE(ds.hasIndex("ROKY"));
    // Case-blind unique: "a1" is "A1".
    ds.addIndex("PK", "KOD", DataSet::IndexUnique | DataSet::IndexCaseInsensitive);
    EXPECT_THROW(ds.appendRecord({"a1", "Malé", 1}), db::FbError);
}

TEST(MemoryDataSet, FiltersArePredicatesOverTheRows) {
    DataSet ds;
    people(ds, kObce);
    ds.addIndex("N", "NAZEV", DataSet::IndexCaseInsensitive);
    ds.setIndexName("N");
    ds.setFilter([](const DataSet& d, const QVector<QVariant>& v) {
        return v.at(d.fieldIndex("ROK")).toLongLong() == 2020;
    });
    ds.setFiltered(true);
    EXPECT_TRUE(ds.filtered());
    EXPECT_EQ(column(ds, "KOD"), (QStringList{"B2", "A4", "A1", "A7"}));
    EXPECT_FALSE(ds.locate("KOD", QVariant("A2"), db::LocateOptions(0)));
    EXPECT_TRUE(ds.locate("KOD", QVariant("A7"), db::LocateOptions(0)));
    EXPECT_EQ(ds.recNo(), 4);
    ds.appendRecord({"C1", "Aš", 2020});
    ds.appendRecord({"C2", "Brno", 2000});
    EXPECT_EQ(column(ds, "KOD"), (QStringList{"C1", "B2", "A4", "A1", "A7"}));
    EXPECT_EQ(ds.value("KOD"), QVariant(QString("A7")));
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 13);
}

TEST(MemoryDataSet, MasterDetailByKeyFields) {
    DataSet master, detail;
    people(master, {{"F1", "První", 1}, {"F2", "Druhá", 2}, {"F3", "Třetí", 3}});
    detail.addField("KOD_FIRMY", FieldType::VarChar, 6);
    detail.addField("ODPAD", FieldType::VarChar, 6);
    detail.createDataSet();
    for (const char* k : {"F1", "F2", "F1", "F3", "F1"}) detail.appendRecord({k, QString("O%1").arg(detail.recordCount())});
    detail.setMaster(&master, {{"KOD", "KOD_FIRMY"}});
    struct Step {
        int masterRow;
        QStringList odpady;
    };
    for (const Step& s : QList<Step>{{1, {"O0", "O2", "O4"}}, {2, {"O1"}}, {3, {"O3"}}, {1, {"O0", "O2", "O4"}}}) {
        SCOPED_TRACE(s.masterRow);
        master.setRecNo(s.masterRow);
        EXPECT_EQ(column(detail, "ODPAD"), s.odpady);
        EXPECT_EQ(detail.recNo(), 1);
    }
    // A detail record inserted belongs to the master's record.
    master.setRecNo(2);
    detail.append();
    detail.setValue("ODPAD", "N1");
    detail.post();
    EXPECT_EQ(column(detail, "ODPAD"), (QStringList{"O1", "N1"}));
    EXPECT_EQ(detail.value("KOD_FIRMY"), QVariant(QString("F2")));
    // A master key changed under the detail, then the master emptied and closed.
    master.edit();
    master.setValue("KOD", "F9");
    master.post();
    master.doAfterScroll();
    EXPECT_EQ(detail.recordCount(), 0);
    master.emptyDataSet();
    EXPECT_EQ(detail.recordCount(), 0);
    EXPECT_TRUE(detail.active());
    master.close();
    EXPECT_TRUE(detail.isEmpty());
    detail.setMaster(nullptr, {});
    EXPECT_EQ(detail.recordCount(), 6);
}

TEST(MemoryDataSet, EmptyingBookmarksAndListeners) {
    DataSet ds;
    people(ds, kObce);
    std::vector<DataSet::Change> seen;
    const int id = ds.addListener([&](DataSet::Change c, int) { seen.push_back(c); });
    int scrolls = 0;
    ds.afterScroll = [&](DataSet&) { ++scrolls; };
    const DataSet::Bookmark third = ds.bookmarkAt(2);
    ds.addIndex("N", "NAZEV", DataSet::IndexCaseInsensitive);
    ds.setIndexName("N");
    EXPECT_EQ(db::valueText(ds.valueAt(ds.rowOfBookmark(third), 0)), "A3");
    EXPECT_GT(ds.compareBookmarks(third, ds.bookmarkAt(0)), 0);
    seen.clear();
    ds.disableControls();
    ds.appendRecord({"C1", "Aš", 1});
    ds.first();
    ds.next();
    EXPECT_TRUE(seen.empty());
    ds.enableControls();
    EXPECT_EQ(seen, (std::vector<DataSet::Change>{DataSet::Change::Refreshed, DataSet::Change::ScrollPosition}));
    EXPECT_EQ(scrolls, 2);
    seen.clear();
    ds.append();
    ds.setValue("KOD", "C2");
    ds.post();
    const std::vector<DataSet::Change> editing{
        DataSet::Change::RecordInserted, DataSet::Change::ScrollPosition, DataSet::Change::StateChanged,
        DataSet::Change::RecordChanged,  DataSet::Change::UpdateRecord,   DataSet::Change::Refreshed,
        DataSet::Change::StateChanged,   DataSet::Change::RecordChanged};
    EXPECT_EQ(seen, editing);
    seen.clear();
    ds.emptyDataSet();
    EXPECT_EQ(ds.recordCount(), 0);
    EXPECT_FALSE(ds.bookmarkValid(third));
    EXPECT_EQ(ds.bookmark(), -1);
    EXPECT_EQ(seen, (std::vector<DataSet::Change>{DataSet::Change::Refreshed, DataSet::Change::ScrollPosition}));
    ds.appendRecord({"D1", "Dačice", 1});
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.indexName(), "N");
    ds.removeListener(id);
    // A closed set is created by emptying; its fields stayed.
    ds.close();
    ds.emptyDataSet();
    EXPECT_TRUE(ds.active());
    EXPECT_EQ(ds.fieldCount(), 3);
    EXPECT_EQ(ds.recordCount(), 0);
}

TEST(MemoryDataSet, RowHashFindsEveryRowThroughInsertsErasesAndBulkBuilds) {
    using db::internal::RowHash;
    // Few keys, many rows each, keys that crowd the same slots; NULL as a key of its own
    // (key 0: the same value as key 40, NULL).
    std::mt19937 rnd(3);
    auto keyOf = [](int k) { return RowHash::Key{k == 40 ? 0 : quint64(k) * 1024, k == 0}; };
    std::vector<std::pair<int, int>> model;  // key, row
    auto check = [&](const RowHash& h, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(h.size(), model.size());
        for (int k = 0; k <= 41; ++k) {
            std::vector<int> found, wanted;
            h.forEach(keyOf(k), [&](int row) { found.push_back(row); });
            for (const auto& [key, row] : model)
                if (key == k) wanted.push_back(row);
            std::sort(found.begin(), found.end());
            std::sort(wanted.begin(), wanted.end());
            ASSERT_EQ(found, wanted) << "key " << k;
        }
    };
    RowHash h;
    for (int row = 0; row < 3000; ++row) {
        const int k = int(rnd() % 41);
        h.insert(keyOf(k), row);
        model.emplace_back(k, row);
    }
    check(h, "inserted one by one, the table growing");
    for (int i = 0; i < 1500; ++i) {
        const size_t at = rnd() % model.size();
        const auto [k, row] = model[at];
        EXPECT_TRUE(h.erase(keyOf(k), row));
        EXPECT_FALSE(h.erase(keyOf(k), row));
        model.erase(model.begin() + long(at));
    }
    check(h, "half of them erased");
    EXPECT_FALSE(h.erase(keyOf(41), 1));

    std::vector<std::pair<RowHash::Key, int>> entries;
    model.clear();
    for (int row = 0; row < 20000; ++row) {
        const int k = int(rnd() % 41);
        entries.emplace_back(keyOf(k), row);
        model.emplace_back(k, row);
    }
    h.build(entries);
    check(h, "built at once");
    std::vector<std::pair<int, int>> kept;
    for (const auto& [k, row] : model) {
        if (row % 3 == 0)
            EXPECT_TRUE(h.erase(keyOf(k), row));
        else
            kept.emplace_back(k, row);
    }
    model = kept;
    check(h, "built, then a third erased");
}

TEST(MemoryDataSet, MasterDetailByIntegerKeyFollowsAppendsEditsAndDeletes) {
    DataSet master, detail;
    master.addField("ID", FieldType::BigInt);
    master.createDataSet();
    const qlonglong big = qlonglong(1) << 40;
    for (qlonglong id : {qlonglong(1), qlonglong(2), big, big + 1}) master.appendRecord({id});
    detail.addField("ID_M", FieldType::BigInt);
    detail.addField("V", FieldType::VarChar, 10);
    detail.createDataSet();
    const QList<QVariantList> rows{{1, "a"}, {2, "b"}, {1, "c"}, {QVariant(), "bez"}, {big, "d"}, {big + 1, "e"}, {1, "f"}};
    for (const QVariantList& r : rows) detail.appendRecord(r);
    detail.setMaster(&master, {{"ID", "ID_M"}});
    auto shown = [&](int masterRecNo) {
        master.setRecNo(masterRecNo);
        return column(detail, "V");
    };
    EXPECT_EQ(shown(1), (QStringList{"a", "c", "f"}));
    EXPECT_EQ(shown(2), (QStringList{"b"}));
    // Keys past 32 bits stay apart.
    EXPECT_EQ(shown(3), (QStringList{"d"}));
    EXPECT_EQ(shown(4), (QStringList{"e"}));
    // A row appended under another master shows under its own.
    detail.appendRecord({2, "g"});
    EXPECT_EQ(shown(2), (QStringList{"b", "g"}));
    // A row whose key is edited moves to the other master.
    ASSERT_TRUE(detail.locate("V", QVariant("b"), db::LocateOptions(0)));
    detail.edit();
    detail.setValue("ID_M", 1);
    detail.post();
    EXPECT_EQ(shown(1), (QStringList{"a", "b", "c", "f"}));
    EXPECT_EQ(shown(2), (QStringList{"g"}));
    // Deleting a row renumbers the others: each master still finds its own.
    master.setRecNo(1);
    ASSERT_TRUE(detail.locate("V", QVariant("a"), db::LocateOptions(0)));
    detail.remove();
    EXPECT_EQ(shown(1), (QStringList{"b", "c", "f"}));
    EXPECT_EQ(shown(4), (QStringList{"e"}));
    detail.setMaster(nullptr, {});
    EXPECT_EQ(detail.recordCount(), 7);
    // Locate by the integer key, also from a later record and for an absent key.
    ASSERT_TRUE(detail.locate("ID_M", QVariant(1), db::LocateOptions(0)));
    EXPECT_EQ(detail.value("V"), QVariant(QString("b")));
    ASSERT_TRUE(detail.locate("ID_M", QVariant(1), db::LocateNext));
    EXPECT_EQ(detail.value("V"), QVariant(QString("c")));
    EXPECT_TRUE(detail.locate("ID_M", QVariant(big + 1), db::LocateOptions(0)));
    EXPECT_FALSE(detail.locate("ID_M", QVariant(big + 2), db::LocateOptions(0)));
    EXPECT_FALSE(detail.locate("ID_M", QVariant(qlonglong(1) << 32 | 1), db::LocateOptions(0)));
    EXPECT_TRUE(detail.locate("ID_M", QVariant(), db::LocateOptions(0)));
    EXPECT_EQ(detail.value("V"), QVariant(QString("bez")));
}

TEST(MemoryDataSet, AppendedRowsAreTheSetsOwn) {
    DataSet ds;
    people(ds, {});
    QVariantList values{QString("K1"), QString("Název"), qlonglong(2020)};
    ds.appendRecord(values);
    // The caller's list changed afterwards leaves the row as it was, and the other way round.
    values[1] = QString("Jiný");
    ds.first();
    EXPECT_EQ(ds.value("NAZEV"), QVariant(QString("Název")));
    ds.edit();
    ds.setValue("ROK", 1999);
    ds.post();
    EXPECT_EQ(values.at(2), QVariant(qlonglong(2020)));
    values[1] = QString("Název");
    // Values of other types and texts too long are still converted and cut, beside
    // values that need nothing; values past the fields are left out.
    ds.appendRecord({QString("K2"), QString("x").repeated(40), 2021, QString("navíc")});
    ds.appendRecord({QString("K3"), QString("Obec"), QString("2022")});
    ds.appendRecord({QString("K4")});
    ds.next();
    EXPECT_EQ(ds.value("NAZEV"), QVariant(QString("x").repeated(30)));
    EXPECT_EQ(ds.value("ROK"), QVariant(qlonglong(2021)));
    ds.next();
    EXPECT_EQ(ds.value("ROK"), QVariant(qlonglong(2022)));
    ds.next();
    EXPECT_TRUE(ds.isNull("NAZEV"));
    EXPECT_EQ(ds.fieldCount(), 3);
    EXPECT_THROW(ds.appendRecord({QString("K5"), QString("a"), qlonglong(1) << 40}), db::FbError);
}

// A unique key of two fields (text, integer; either may be NULL) guarded through a
// random run of appends, key edits, other edits, deletes and changes of the current order
// (rows moved, bookmarks no longer their places), against a model of the keys held: every
// held key is refused again, a free one is taken.
TEST(MemoryDataSet, AUniqueKeyOfTwoFieldsHoldsThroughEditsDeletesAndReordering) {
    DataSet ds;
    ds.addField("KOD", FieldType::VarChar, 6);
    ds.addField("ROK", FieldType::Integer);
    ds.addField("POZN", FieldType::VarChar, 20);
    ds.createDataSet();
    ds.addIndex("PK", "KOD;ROK", DataSet::IndexUnique);
    ds.addIndex("POZN", "POZN");
    ds.addIndex("ROK", "ROK", DataSet::IndexDescending);
    std::mt19937 rnd(11);
    // Keys from a small domain, so that the run meets its own keys often.
    auto randomKey = [&]() -> std::pair<QVariant, QVariant> {
        const unsigned k = rnd() % 40, r = rnd() % 6;
        return {k == 0 ? QVariant() : QVariant(QString("K%1").arg(k % 20)),
                r == 0 ? QVariant() : QVariant(qlonglong(2018 + r))};
    };
    auto keyText = [](const QVariant& k, const QVariant& r) {
        return (k.isNull() ? QString("-") : k.toString()) + "/" + (r.isNull() ? QString("-") : r.toString());
    };
    std::map<QString, int> held;  // key -> records holding it (more than one only for an all-NULL key)
    auto holds = [&](const QVariant& k, const QVariant& r) {
        if (k.isNull() && r.isNull()) return false;  // an all-NULL key is not compared
        const auto it = held.find(keyText(k, r));
        return it != held.end() && it->second > 0;
    };
    const char* orders[] = {"", "POZN", "ROK", "PK"};
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const unsigned what = rnd() % 10;
        const auto [k, r] = randomKey();
        if (what < 4 || ds.recordCount() == 0) {
            const bool taken = holds(k, r);
            try {
                ds.appendRecord({k, r, QString("p%1").arg(rnd() % 7)});
                ASSERT_FALSE(taken) << "a held key was appended again: " << keyText(k, r).toStdString();
                ++held[keyText(k, r)];
            } catch (const db::FbError&) {
                ASSERT_TRUE(taken) << "a free key was refused: " << keyText(k, r).toStdString();
            }
        } else if (what < 7) {
            ds.setRecNo(int(rnd() % unsigned(ds.recordCount())) + 1);
            const QVariant wasK = ds.value("KOD"), wasR = ds.value("ROK");
            const bool own = keyText(wasK, wasR) == keyText(k, r);
            const bool taken = holds(k, r) && !own;
            ds.edit();
            ds.setValue("KOD", k);
            ds.setValue("ROK", r);
            try {
                ds.post();
                ASSERT_FALSE(taken) << "an edit took a held key: " << keyText(k, r).toStdString();
                --held[keyText(wasK, wasR)];
                ++held[keyText(k, r)];
            } catch (const db::FbError&) {
                ASSERT_TRUE(taken) << "an edit to a free key was refused: " << keyText(k, r).toStdString();
                ds.cancel();
            }
        } else if (what < 8) {
            ds.setRecNo(int(rnd() % unsigned(ds.recordCount())) + 1);
            ds.edit();
            ds.setValue("POZN", QString("e%1").arg(rnd() % 7));
            ds.post();  // the key stays: never refused
        } else if (what < 9) {
            ds.setRecNo(int(rnd() % unsigned(ds.recordCount())) + 1);
            --held[keyText(ds.value("KOD"), ds.value("ROK"))];
            ds.remove();
        } else {
            ds.setIndexName(orders[rnd() % 4]);
        }
    }
    // Every key held is refused once more, whatever the order.
    int keys = 0;
    for (const auto& [text, n] : held) {
        if (n <= 0 || text == "-/-") continue;
        ++keys;
        const QStringList parts = text.split('/');
        const QVariant k = parts[0] == "-" ? QVariant() : QVariant(parts[0]);
        const QVariant r = parts[1] == "-" ? QVariant() : QVariant(parts[1].toLongLong());
        EXPECT_THROW(ds.appendRecord({k, r, QString()}), db::FbError) << text.toStdString();
    }
    EXPECT_GT(keys, 20);
}

// The index keeps the hash of a key and the record, not the key's values: where the hashes
// of two keys meet, the record's own row decides. Here an entry under the hash of "B1"
// points at the record of "A1" (two keys of one hash): "B1" is still free, "A1" still
// held, and a deleted record's entry goes with it.
TEST(MemoryDataSet, AUniqueIndexComparesTheRowWhereTwoKeysShareAHash) {
    DataSet ds;
    people(ds, {{"A1", "Obec", 2020}, {"A2", "Ves", 2021}});
    ds.addIndex("PK", "KOD", DataSet::IndexUnique);
    db::DataSet::Impl* d = ds.impl();
    db::DsIndex& pk = d->indexes.back();
    ASSERT_TRUE(ds.locate("KOD", QVariant("A1"), db::LocateOptions(0)));
    const DataSet::Bookmark a1 = ds.bookmark();
    QVector<QVariant> b1(3);
    b1[0] = QString("B1");
    pk.keys.insert(d->hashValues(b1, pk.fields, pk.fold), a1);
    EXPECT_NO_THROW(ds.appendRecord({"B1", "Město", 2022}));
    EXPECT_THROW(ds.appendRecord({"B1", "Znovu", 2022}), db::FbError);
    EXPECT_THROW(ds.appendRecord({"A1", "Znovu", 2022}), db::FbError);
    EXPECT_EQ(ds.recordCount(), 3);
    ASSERT_TRUE(ds.gotoBookmark(a1));
    ds.remove();
    EXPECT_NO_THROW(ds.appendRecord({"A1", "Zpět", 2020}));
}

// The flat table behind unique keys: a third of the records under one hash (one long run
// that the others' slots fall into), the rest under 63 more, inserts that grow the table,
// erases that close their gaps, one more long run, against a model.
TEST(MemoryDataSet, KeyTableFindsEveryRecordThroughCrowdedHashesAndErases) {
    using db::internal::KeyTable;
    std::mt19937 rnd(5);
    std::vector<quint64> hashes;
    std::mt19937_64 rnd64(9);
    for (int k = 0; k < 64; ++k) hashes.push_back(rnd64());
    auto hashOf = [&](int k) { return hashes[size_t(k)]; };
    std::vector<std::pair<int, qint64>> model;  // hash number, id
    auto check = [&](const KeyTable& t, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(t.size(), model.size());
        for (int k = 0; k < 64; ++k) {
            std::vector<qint64> found, wanted;
            t.forEach(hashOf(k), [&](qint64 id) { found.push_back(id); });
            for (const auto& [key, id] : model)
                if (key == k) wanted.push_back(id);
            std::sort(found.begin(), found.end());
            std::sort(wanted.begin(), wanted.end());
            ASSERT_EQ(found, wanted) << "hash " << k;
        }
    };
    KeyTable t;
    EXPECT_FALSE(t.erase(hashOf(1), 1));
    for (qint64 id = 1; id <= 5000; ++id) {
        const int k = rnd() % 3 == 0 ? 7 : int(rnd() % 64);
        t.insert(hashOf(k), id);
        model.emplace_back(k, id);
    }
    check(t, "inserted, the table growing");
    for (int i = 0; i < 3000; ++i) {
        const size_t at = rnd() % model.size();
        const auto [k, id] = model[at];
        EXPECT_FALSE(t.erase(hashOf(k == 63 ? 0 : k + 1), id)) << "erased under another hash";
        EXPECT_TRUE(t.erase(hashOf(k), id));
        EXPECT_FALSE(t.erase(hashOf(k), id));
        model.erase(model.begin() + long(at));
    }
    check(t, "most of them erased");
    for (qint64 id = 6000; id < 7000; ++id) {
        t.insert(hashOf(63), id);
        model.emplace_back(63, id);
    }
    check(t, "one more long run of one hash");
    t.clear();
    model.clear();
    check(t, "cleared");
}

TEST(MemoryDataSet, AUniqueIndexStillHoldsAfterAFieldIsAddedToTheOpenSet) {
    DataSet ds;
    people(ds, kObce);
    ds.addIndex("PK", "NAZEV;ROK", DataSet::IndexUnique);
    ds.addField("POZN", FieldType::VarChar, 20);
    EXPECT_THROW(ds.appendRecord({"X1", "Obec", 2020}), db::FbError);
    ds.appendRecord({"X2", "Obec", 2021, "nová"});
    ASSERT_TRUE(ds.locate("KOD", QVariant("A3"), db::LocateOptions(0)));
    ds.edit();
    ds.setValue("NAZEV", "Obec");
    ds.setValue("ROK", 2020);
    EXPECT_THROW(ds.post(), db::FbError);
    ds.setValue("ROK", 2022);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 12);
    EXPECT_EQ(ds.value("POZN"), QVariant());
}

// Rows of plain values are kept compact and read back exactly as they were given
// (type and value), beside rows whose values are of other kinds, in one set.
TEST(MemoryDataSet, PlainValuesReadBackExactlyBesideRowsOfOtherKinds) {
    DataSet ds;
    ds.addField("ID", FieldType::BigInt);
    ds.addField("T", FieldType::VarChar, 0);
    ds.addField("R", FieldType::Double);
    ds.addField("D", FieldType::Date);
    ds.addField("B", FieldType::Boolean);
    ds.addField("N", FieldType::Numeric, 0, 2);
    ds.addField("X", FieldType::Unknown);
    ds.createDataSet();
    const QString czech = QString::fromUtf8("Žluťoučký kůň \xF0\x9F\x90\xB4 úpěl");
    const QString withZero = QString("a") + QChar(0) + QString("b");
    struct Case {
        const char* what;
        QVariantList row;
    };
    const QList<Case> cases{
        {"extremes", {std::numeric_limits<qlonglong>::min(), czech, -0.0, QDate(1, 1, 1), false, QVariant(),
                      int(-7)}},
        {"other end", {std::numeric_limits<qlonglong>::max(), QString(100000, QChar(0x159)), 1e308,
                       QDate(9999, 12, 31), true, QVariant(), qlonglong(1) << 50}},
        {"empty and null texts", {qlonglong(3), QString(""), 0.1, QVariant(), QVariant(), QVariant(), QString()}},
        {"text with a zero", {qlonglong(4), withZero, QVariant(), QDate(2024, 2, 29), true, QVariant(), 2.5}},
        {"a decimal keeps its row as values",
         {qlonglong(5), QString("d"), 1.5, QDate(2020, 1, 1), true, QVariant::fromValue(db::Decimal{1234, -2}),
          QDateTime(QDate(2024, 3, 5), QTime(8, 30))}},
        {"nulls", {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}},
    };
    for (const Case& c : cases) ds.appendRecord(c.row);
    ds.first();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < ds.fieldCount(); ++i) {
            SCOPED_TRACE(i);
            const QVariant v = ds.value(i);
            EXPECT_EQ(v.metaType(), c.row[i].metaType());
            EXPECT_EQ(v, c.row[i]);
        }
        ds.next();
    }
    // An empty text stays empty, a null text null; -0.0 keeps its sign.
    ASSERT_TRUE(ds.locate("ID", qlonglong(3), db::LocateOptions(0)));
    EXPECT_FALSE(ds.value("T").toString().isNull());
    EXPECT_TRUE(ds.value("X").toString().isNull());
    ASSERT_TRUE(ds.locate("ID", std::numeric_limits<qlonglong>::min(), db::LocateOptions(0)));
    EXPECT_TRUE(std::signbit(ds.value("R").toDouble()));
    EXPECT_EQ(ds.value("T"), QVariant(czech));
    // Edited, a compact row takes its new values; the rows around it keep theirs.
    ds.edit();
    ds.setValue("T", "změněno");
    ds.post();
    EXPECT_EQ(ds.valueAt(0, 1), QVariant(QString("změněno")));
    EXPECT_EQ(ds.valueAt(1, 1), QVariant(QString(100000, QChar(0x159))));
    // A field added to the open set joins every row as NULL, the rows keep their values.
    ds.addField("P", FieldType::VarChar, 10);
    for (int r = 0; r < ds.recordCount(); ++r) {
        EXPECT_TRUE(ds.valueAt(r, 7).isNull());
        EXPECT_EQ(ds.valueAt(r, 0), cases[r].row[0]);
        EXPECT_EQ(ds.valueAt(r, 6), cases[r].row[6]);
    }
}

// appendValues takes values as they are; what needs converting, cutting or refusing
// ends as appendRecord leaves it.
TEST(MemoryDataSet, AppendValuesEndsAsAppendRecord) {
    const auto define = [](DataSet& ds) {
        ds.addField("KOD", FieldType::VarChar, 4).required = true;
        ds.addField("POCET", FieldType::Integer);
        ds.addField("MNOZ", FieldType::Double);
        ds.addField("DEN", FieldType::Date);
        ds.addField("OK", FieldType::Boolean);
        ds.createDataSet();
    };
    DataSet byValues, byList;
    define(byValues);
    define(byList);
    const QString kod("K1"), dlouhy("DLOUHÝ KÓD"), pocet("12");
    const QDate den(2024, 5, 1), neplatny;
    const QVariant nic;
    byValues.appendValues(kod, 5, 2.5, den, true);
    byList.appendRecord(QVariantList{kod, 5, 2.5, den, true});
    byValues.appendValues(dlouhy, pocet, 3, nullptr, false);  // cut, text and integer converted
    byList.appendRecord(QVariantList{dlouhy, pocet, 3, QVariant(), false});
    byValues.appendValues(kod, nullptr, nic, nullptr, nullptr);
    byList.appendRecord(QVariantList{kod, QVariant(), QVariant(), QVariant(), QVariant()});
    byValues.appendValues(kod, qint64(1) << 20);  // the other fields NULL
    byList.appendRecord(QVariantList{kod, qlonglong(1) << 20});
    ASSERT_EQ(byValues.recordCount(), 4);
    for (int r = 0; r < 4; ++r)
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(QString("row %1 field %2").arg(r).arg(i).toStdString());
            EXPECT_EQ(byValues.valueAt(r, i).metaType(), byList.valueAt(r, i).metaType());
            EXPECT_EQ(byValues.valueAt(r, i), byList.valueAt(r, i));
        }
    EXPECT_EQ(byValues.valueAt(1, 0), QVariant(QString("DLOU")));
    EXPECT_EQ(byValues.valueAt(1, 1), QVariant(qlonglong(12)));
    EXPECT_EQ(byValues.valueAt(1, 2), QVariant(3.0));
    // Refused as appendRecord refuses: NULL in a required field, an integer too big, a
    // date that is none.
    EXPECT_THROW(byValues.appendValues(nullptr, 1, 1.0, den, true), db::FbError);
    EXPECT_THROW(byValues.appendValues(kod, qint64(1) << 40), db::FbError);
    EXPECT_THROW(byValues.appendValues(kod, 1, 1.0, neplatny, true), db::FbError);
    EXPECT_THROW(byList.appendRecord(QVariantList{kod, 1, 1.0, neplatny, true}), db::FbError);
    EXPECT_EQ(byValues.recordCount(), 4);
    // With an index: its order and its unique key hold.
    byValues.addIndex("IX", "POCET", DataSet::IndexUnique | DataSet::IndexDescending);
    byValues.setIndexName("IX");
    byValues.appendValues(QString("K9"), 7, 1.0, den, true);
    EXPECT_EQ(column(byValues, "POCET"), (QStringList{"1048576", "12", "7", "5", ""}));
    EXPECT_THROW(byValues.appendValues(QString("K8"), 7, 1.0, den, true), db::FbError);
    EXPECT_EQ(byValues.recordCount(), 5);
}

// appendRecord with a braced list ({id, kod, ...}, the programs' way) reads its values
// in place, QVariants and string literals among them; every row ends as the same row
// given as a QVariantList: converted, cut, NULL, refused alike.
TEST(MemoryDataSet, ABracedListEndsAsAQVariantList) {
    const auto define = [](DataSet& ds) {
        ds.addField("KOD", FieldType::VarChar, 4).required = true;
        ds.addField("POCET", FieldType::Integer);
        ds.addField("CENA", FieldType::Numeric, 10, 2);
        ds.addField("DEN", FieldType::Date);
        ds.addField("OK", FieldType::Boolean);
        ds.addField("KDY", FieldType::Timestamp);
        ds.createDataSet();
    };
    DataSet braced, listed;
    define(braced);
    define(listed);
    const QVariant ze("K2"), cislo(qlonglong(7)), text("K3"), nic, den(QDate(2024, 5, 1));
    const QDateTime kdy(QDate(2024, 5, 1), QTime(8, 30));
    struct Case {
        std::function<void(DataSet&)> braced;
        QVariantList listed;
    };
    const Case cases[] = {
        {[](DataSet& ds) { ds.appendRecord({"K1", 5, 2.5, QDate(2024, 1, 2), true, nullptr}); },
         {"K1", 5, 2.5, QDate(2024, 1, 2), true, QVariant()}},
        // QVariants as a query gives them, a timestamp among them.
        {[&](DataSet& ds) { ds.appendRecord({ze, cislo, cislo, den, false, kdy}); }, {ze, cislo, cislo, den, false, kdy}},
        // Cut, converted from text and from a float number, NULLs.
        {[&](DataSet& ds) { ds.appendRecord({"DLOUHÝ KÓD", "12", 3.0, nic, nic, nic}); },
         {"DLOUHÝ KÓD", "12", 3.0, QVariant(), QVariant(), QVariant()}},
        {[&](DataSet& ds) { ds.appendRecord({text, qint64(1) << 20}); }, {text, qlonglong(1) << 20}},
        {[](DataSet& ds) { ds.appendRecord({QString("Ž"), QString("-3")}); }, {QString("Ž"), QString("-3")}},
    };
    for (const Case& c : cases) {
        c.braced(braced);
        listed.appendRecord(c.listed);
    }
    ASSERT_EQ(braced.recordCount(), int(std::size(cases)));
    ASSERT_EQ(listed.recordCount(), int(std::size(cases)));
    for (int r = 0; r < braced.recordCount(); ++r)
        for (int i = 0; i < braced.fieldCount(); ++i) {
            SCOPED_TRACE(QString("row %1 field %2").arg(r).arg(i).toStdString());
            EXPECT_EQ(braced.valueAt(r, i).metaType(), listed.valueAt(r, i).metaType());
            EXPECT_EQ(braced.valueAt(r, i), listed.valueAt(r, i));
        }
    EXPECT_EQ(braced.valueAt(0, 0), QVariant(QString("K1")));
    EXPECT_EQ(braced.valueAt(2, 0), QVariant(QString("DLOU")));
    EXPECT_EQ(braced.valueAt(2, 1), QVariant(qlonglong(12)));
    EXPECT_EQ(braced.valueAt(1, 5), QVariant(kdy));
    // Refused as the list is refused: NULL in a required field (given as nullptr and as
    // an empty QVariant), an integer too big for its field, text that is no number.
    EXPECT_THROW(braced.appendRecord({nullptr, 1}), db::FbError);
    EXPECT_THROW(braced.appendRecord({nic, 1}), db::FbError);
    EXPECT_THROW(braced.appendRecord({"K4", qint64(1) << 40}), db::FbError);
    EXPECT_THROW(braced.appendRecord({"K4", "dvanáct"}), db::FbError);
    EXPECT_THROW(listed.appendRecord(QVariantList{"K4", "dvanáct"}), db::FbError);
    EXPECT_EQ(braced.recordCount(), int(std::size(cases)));
    // With a unique index current: its order and its key hold on this way too.
    braced.addIndex("IX", "KOD", DataSet::IndexUnique);
    braced.setIndexName("IX");
    braced.appendRecord({"A0", 1});
    EXPECT_EQ(column(braced, "KOD").first(), QString("A0"));
    EXPECT_THROW(braced.appendRecord({"A0", 2}), db::FbError);
    EXPECT_EQ(braced.recordCount(), int(std::size(cases)) + 1);
}

// Every key's rows, whichever order the keys are asked in (the order of the runs, its
// reverse, at random, the same key twice), and the run after the one found last: with
// ordered keys the next value as a signed integer (NULL first), else the next key by
// its first row.
TEST(MemoryDataSet, RowGroupsHoldEveryRowOfAKeyAscendingWithItsCompactRow) {
    using db::internal::RowGroups;
    using db::internal::RowHash;
    // Keys that crowd the same slots, negative ones, NULL apart from the value 0, a
    // table that grows; 301 and 302 never entered.
    auto keyOf = [](int k) { return RowHash::Key{k == 0 ? 0 : quint64(qint64(k - 150) * 4096), k == 0}; };
    std::mt19937 rnd(9);
    std::vector<std::pair<RowHash::Key, int>> entries;
    std::vector<const unsigned char*> raws;
    std::vector<unsigned char> bytes(5000);
    std::map<int, std::vector<int>> model;
    std::vector<int> byFirstRow;  // the keys in the order their first rows come
    for (int row = 0; row < 5000; ++row) {
        const int k = int(rnd() % 301);
        entries.emplace_back(keyOf(k), row);
        raws.push_back(row % 7 == 0 ? nullptr : &bytes[size_t(row)]);
        if (model[k].empty()) byFirstRow.push_back(k);
        model[k].push_back(row);
    }
    std::vector<int> byValue;  // NULL (0), then -149 ... 150 as the values k - 150
    for (int k = 0; k <= 300; ++k)
        if (!model[k].empty()) byValue.push_back(k);
    auto rowsOf = [&](std::pair<const RowGroups::Entry*, const RowGroups::Entry*> run) {
        std::vector<int> rows;
        for (auto e = run.first; e != run.second; ++e) {
            rows.push_back(e->row);
            EXPECT_EQ(e->raw, raws[size_t(e->row)]);
        }
        return rows;
    };
    for (const bool ordered : {false, true}) {
        const std::vector<int>& runs = ordered ? byValue : byFirstRow;
        std::vector<int> shuffled{runs.begin(), runs.end()};
        std::shuffle(shuffled.begin(), shuffled.end(), rnd);
        std::vector<int> twice;
        for (int k : runs) twice.insert(twice.end(), {k, k});
        const std::vector<std::pair<const char*, std::vector<int>>> asked{
            {"the runs' order", runs},
            {"reversed", std::vector<int>(runs.rbegin(), runs.rend())},
            {"at random", shuffled},
            {"each twice", twice},
            {"never entered", {301, 302, 301}},
            // The value 0 first (NULL is the first run), NULL after the run before 0.
            {"0 and NULL after their neighbours", {150, 149, 0, 150}}};
        for (const auto& [how, keys] : asked) {
            SCOPED_TRACE(std::string(ordered ? "ordered, " : "by first row, ") + how);
            RowGroups g;
            g.build(entries, raws, ordered);
            for (int k : keys) {
                SCOPED_TRACE(k);
                EXPECT_EQ(rowsOf(g.find(keyOf(k))), model[k]);  // ascending as given; none for keys never entered
                const auto at = std::find(runs.begin(), runs.end(), k);
                if (at == runs.end()) continue;
                const std::vector<int> after = at + 1 == runs.end() ? std::vector<int>() : model[*(at + 1)];
                EXPECT_EQ(rowsOf(g.following()), after);
            }
        }
    }
    RowGroups empty;
    EXPECT_EQ(empty.find(keyOf(1)).first, empty.find(keyOf(1)).second);
    EXPECT_EQ(empty.following().first, empty.following().second);
}

// A master walked in its key's order, against it and at random over detail rows in
// another order: each master shows the rows of its key in the detail's order, none of
// a key no master has or of NULL; the same after the rows changed (the hash then kept
// up to date) and with the master's index current.
TEST(MemoryDataSet, ALinkedDetailShowsEachMastersRowsWhicheverWayTheMasterIsWalked) {
    DataSet master, detail;
    master.addField("ID", FieldType::Integer);
    master.addField("PORADI", FieldType::Integer);
    master.createDataSet();
    // Master keys with gaps, negative, zero, one without detail rows.
    const std::vector<int> ids{-7, 0, 3, 4, 9, 12, 40, 41};
    std::mt19937 rnd(3);
    std::vector<int> poradi{ids.begin(), ids.end()};
    std::shuffle(poradi.begin(), poradi.end(), rnd);
    for (size_t i = 0; i < ids.size(); ++i) master.appendRecord({ids[i], poradi[i]});
    detail.addField("ID_M", FieldType::Integer);
    detail.addField("V", FieldType::VarChar, 10);
    detail.createDataSet();
    std::map<int, QStringList> model;
    std::vector<QVariant> keys;
    for (int id : ids)
        if (id != 12)
            for (int n = 0; n < 1 + (id & 3); ++n) keys.push_back(id);
    for (int n = 0; n < 3; ++n) keys.insert(keys.end(), {QVariant(), QVariant(5), QVariant(-8)});
    std::shuffle(keys.begin(), keys.end(), rnd);
    for (size_t i = 0; i < keys.size(); ++i) {
        const QString v = QString("r%1").arg(i);
        detail.appendRecord({keys[i], v});
        if (!keys[i].isNull()) model[keys[i].toInt()] << v;
    }
    detail.setMaster(&master, {{"ID", "ID_M"}});
    auto check = [&](const char* how, const std::vector<int>& recNos) {
        SCOPED_TRACE(how);
        for (int recNo : recNos) {
            master.setRecNo(recNo);
            const int id = master.value("ID").toInt();
            SCOPED_TRACE(id);
            EXPECT_EQ(column(detail, "V"), model[id]);
            EXPECT_EQ(detail.recordCount(), int(model[id].size()));
        }
    };
    std::vector<int> forward, random;
    for (int r = 1; r <= int(ids.size()); ++r) forward.push_back(r);
    random = forward;
    std::shuffle(random.begin(), random.end(), rnd);
    const std::vector<int> backward(forward.rbegin(), forward.rend());
    check("forward", forward);
    check("backward", backward);
    check("at random", random);
    check("forward again", forward);
    // The walk of the programs: first to eof through the master's own cursor.
    QStringList walked, expected;
    for (master.first(); !master.eof(); master.next())
        for (detail.first(); !detail.eof(); detail.next()) walked << detail.value("V").toString();
    for (int id : ids) expected << model[id];
    EXPECT_EQ(walked, expected);
    // The master in another order (its index), then rows changed under the link.
    master.addIndex("IX", "PORADI");
    master.setIndexName("IX");
    check("by the master's index", forward);
    master.setRecNo(3);
    const int id = master.value("ID").toInt();
    detail.appendRecord({id, "novy"});
    model[id] << "novy";
    ASSERT_TRUE(detail.locate("V", QVariant(model[id].first()), db::LocateOptions(0)));
    detail.remove();
    model[id].removeFirst();
    check("after an append and a delete, forward", forward);
    check("after an append and a delete, at random", random);
    detail.setMaster(nullptr, {});
    EXPECT_EQ(detail.recordCount(), int(keys.size()));
}

// A linked detail read through its cursor (value) shows what its rows hold after
// edits, appends, deletes, a filter and emptying, without the master moving.
TEST(MemoryDataSet, ALinkedDetailReadByItsCursorFollowsEveryChange) {
    DataSet master, detail;
    master.addField("ID", FieldType::Integer);
    master.createDataSet();
    for (int id = 1; id <= 3; ++id) master.appendRecord({id});
    detail.addField("ID_M", FieldType::Integer);
    detail.addField("V", FieldType::VarChar, 10);
    detail.createDataSet();
    for (const QVariantList& r : QList<QVariantList>{{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {1, "e"}})
        detail.appendRecord(r);
    detail.setMaster(&master, {{"ID", "ID_M"}});
    auto walked = [&] {
        QStringList out;
        for (detail.first(); !detail.eof(); detail.next()) out << detail.value("V").toString();
        return out;
    };
    master.first();
    EXPECT_EQ(walked(), (QStringList{"a", "c", "e"}));
    // Edited and posted: the cursor reads the new value at once.
    detail.first();
    detail.next();
    detail.edit();
    detail.setValue("V", "C2");
    detail.post();
    EXPECT_EQ(detail.value("V"), QVariant(QString("C2")));
    EXPECT_EQ(walked(), (QStringList{"a", "C2", "e"}));
    // Appended under the current master: among its rows.
    detail.appendRecord({1, "f"});
    detail.appendValues(1, QString("g"));
    EXPECT_EQ(walked(), (QStringList{"a", "C2", "e", "f", "g"}));
    // Deleted: the rest read as they are.
    detail.first();
    detail.remove();
    EXPECT_EQ(walked(), (QStringList{"C2", "e", "f", "g"}));
    // The other masters keep theirs, the hash kept up to date since the changes.
    master.next();
    EXPECT_EQ(walked(), (QStringList{"b"}));
    detail.appendRecord({2, "h"});
    master.next();
    EXPECT_EQ(walked(), (QStringList{"d"}));
    master.prior();
    EXPECT_EQ(walked(), (QStringList{"b", "h"}));
    // A filter over the link.
    detail.setFilter([](const DataSet&, const QVector<QVariant>& v) { return v.value(1).toString() != "b"; });
    detail.setFiltered(true);
    EXPECT_EQ(walked(), (QStringList{"h"}));
    detail.setFiltered(false);
    // Emptied and filled again: a new grouping of the new rows.
    detail.emptyDataSet();
    EXPECT_EQ(walked(), QStringList());
    detail.appendRecord({2, "x"});
    detail.appendRecord({1, "y"});
    detail.appendRecord({2, "z"});
    master.first();
    EXPECT_EQ(walked(), (QStringList{"y"}));
    master.next();
    EXPECT_EQ(walked(), (QStringList{"x", "z"}));
    // A field added to the open detail: the rows as values, read the same.
    detail.addField("W", FieldType::Integer);
    EXPECT_EQ(walked(), (QStringList{"x", "z"}));
}

// A posted row goes back into its compact form (a table whose every row is edited stays
// as small as it was): in its own block when the values fit it, else in a new one.
TEST(MemoryDataSet, APostedRowIsCompactAgainInItsOwnBlockWhenItFits) {
    DataSet ds;
    people(ds, kObce);
    ds.addIndex("N", "NAZEV");
    ds.setIndexName("N");
    const auto compact = [&] {
        for (const db::DsRecord& r : ds.impl()->records)
            if (r.held) return false;
        return true;
    };
    ASSERT_TRUE(compact());
    const size_t bytes = ds.impl()->arena->bytes();
    // Shorter and equal texts, many times: the same block, the arena as it was.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(ds.locate("KOD", "A2"));
        ds.edit();
        ds.setValue("NAZEV", i % 2 ? "Obč" : "Zlín");
        ds.post();
    }
    EXPECT_TRUE(compact());
    EXPECT_EQ(ds.impl()->arena->bytes(), bytes);
    ASSERT_TRUE(ds.locate("KOD", "A2"));
    EXPECT_EQ(ds.value("NAZEV").toString(), QStringLiteral("Obč"));
    EXPECT_EQ(ds.value("ROK").toInt(), 2021);
    // A longer text: a new block; the order of the index and the values follow.
    ASSERT_TRUE(ds.locate("KOD", "A2"));
    ds.edit();
    ds.setValue("NAZEV", "Žďár nad Sázavou");
    ds.setValue("ROK", 2030);
    ds.post();
    EXPECT_TRUE(compact());
    EXPECT_GT(ds.impl()->arena->bytes(), bytes);
    EXPECT_EQ(ds.value("NAZEV").toString(), QStringLiteral("Žďár nad Sázavou"));
    EXPECT_EQ(ds.value("ROK").toInt(), 2030);
    EXPECT_EQ(column(ds, "NAZEV").last(), QStringLiteral("Žďár nad Sázavou")) << "last in Czech order";
    ASSERT_TRUE(ds.locate("NAZEV", "Žďár nad Sázavou"));
    EXPECT_EQ(ds.value("KOD").toString(), QStringLiteral("A2"));
}

// appendValues writes a compact row in one pass and gives its block back when a later
// value turns out not to be kept as given (a text too long, a number of another type, a
// number too big for its field): the rows before and after stay as written, a refused
// row leaves the arena as it was, and every row ends as the same row given as a
// QVariantList. Enough rows to run through several chunks of the arena.
TEST(MemoryDataSet, ARowRefusedLateByTheCompactFormLeavesTheRowsAroundItAsWritten) {
    const auto define = [](DataSet& ds) {
        ds.addField("KOD", FieldType::VarChar, 6);
        ds.addField("NAZEV", FieldType::VarChar, 60);
        ds.addField("POCET", FieldType::SmallInt);
        ds.addField("MNOZ", FieldType::Double);
        ds.addField("DEN", FieldType::Date);
        ds.addField("POZN", FieldType::VarChar, 8);
        ds.createDataSet();
    };
    DataSet byValues, byList;
    define(byValues);
    define(byList);
    const QDate den(2024, 5, 1);
    const QString nic, prazdny(""), dlouha("POZNÁMKA DLOUHÁ");
    constexpr int kRows = 3000;
    for (int i = 0; i < kRows; ++i) {
        const QString kod = QString("K%1").arg(i);
        const QString nazev = QString("Obec číslo %1 ").arg(i).repeated(1 + i % 3);
        const QString pozn = QString("P%1").arg(i % 100);
        switch (i % 4) {
            case 0:  // every value as its field keeps it
                byValues.appendValues(kod, nazev, i % 1000, 1.5, den, pozn);
                byList.appendRecord(QVariantList{kod, nazev, i % 1000, 1.5, den, pozn});
                break;
            case 1:  // the last text too long: cut, after two texts were written
                byValues.appendValues(kod, nazev, 5, 2.0, den, dlouha);
                byList.appendRecord(QVariantList{kod, nazev, 5, 2.0, den, dlouha});
                break;
            case 2:  // an integer for the float field: converted
                byValues.appendValues(kod, nazev, 7, 3, den.addDays(i), pozn);
                byList.appendRecord(QVariantList{kod, nazev, 7, 3, den.addDays(i), pozn});
                break;
            default:  // NULLs, a NULL text beside an empty one
                byValues.appendValues(kod, nic, nullptr, nullptr, nullptr, prazdny);
                byList.appendRecord(QVariantList{kod, nic, QVariant(), QVariant(), QVariant(), prazdny});
                break;
        }
        if (i % 7 == 0) {
            // Too big for the small integer, after the texts: refused, nothing kept.
            const size_t bytes = byValues.impl()->arena->bytes();
            EXPECT_THROW(byValues.appendValues(kod, nazev, 40000, 1.0, den, pozn), db::FbError);
            EXPECT_EQ(byValues.impl()->arena->bytes(), bytes) << "row " << i;
        }
    }
    ASSERT_EQ(byValues.recordCount(), kRows);
    ASSERT_EQ(byList.recordCount(), kRows);
    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < byValues.fieldCount(); ++i) {
            SCOPED_TRACE(QString("row %1 field %2").arg(r).arg(i).toStdString());
            EXPECT_EQ(byValues.valueAt(r, i).metaType(), byList.valueAt(r, i).metaType());
            EXPECT_EQ(byValues.valueAt(r, i), byList.valueAt(r, i));
        }
    for (const db::DsRecord& r : byValues.impl()->records) EXPECT_FALSE(r.held);
    EXPECT_EQ(byValues.valueAt(1, 5), QVariant(QString("POZNÁMKA")));
    EXPECT_EQ(byValues.valueAt(2, 3), QVariant(3.0));
    EXPECT_TRUE(byValues.valueAt(3, 1).toString().isNull());
    EXPECT_FALSE(byValues.valueAt(3, 5).toString().isNull());
    EXPECT_EQ(byValues.valueAt(3, 5), QVariant(QString("")));
    EXPECT_EQ(byValues.valueAt(kRows - 1, 0), QVariant(QString("K2999")));
}

// A row filled field by field, each field posting it anew (as the print's tables are
// filled: a row appended empty, then its values one by one), takes the room of the same
// row given whole: its block grows where it stands while it is the last one taken, and
// no shorter copy is left behind for each field. A row edited after another was added
// takes a new block as before, and every row reads back as written.
TEST(MemoryDataSet, ARowFilledFieldByFieldTakesTheRoomOfTheSameRowGivenWhole) {
    const auto define = [](DataSet& ds) {
        ds.addField("KOD", FieldType::VarChar, 10);
        ds.addField("NAZEV", FieldType::VarChar, 200);
        ds.addField("POCET", FieldType::Integer);
        ds.addField("ADRESA", FieldType::VarChar, 200);
        ds.addField("POZN", FieldType::VarChar, 200);
        ds.createDataSet();
    };
    DataSet byFields, whole;
    define(byFields);
    define(whole);
    constexpr int kRows = 5000;  // several chunks of the arena
    const auto row = [](int i) {
        return QVariantList{QString("K%1").arg(i), QString("Odběratel číslo %1, s.r.o.").arg(i), i,
                            QString("Dlouhá %1, 110 00 Praha 1").arg(i), i % 3 ? QVariant(QString("poznámka")) : QVariant()};
    };
    for (int i = 0; i < kRows; ++i) {
        const QVariantList v = row(i);
        whole.appendRecord(v);
        byFields.appendRecord({});
        byFields.last();
        for (int f = 0; f < int(v.size()); ++f) {
            byFields.edit();
            byFields.setValue(f, v[f]);
            byFields.post();
        }
    }
    // Within a chunk's end: a block that did not fit at its chunk's end was taken anew.
    EXPECT_LE(byFields.impl()->arena->bytes(), whole.impl()->arena->bytes() + kRows / 10 * 400);
    EXPECT_LT(byFields.impl()->arena->bytes(), whole.impl()->arena->bytes() * 11 / 10);
    // A row that is no longer the last block grows into a new block, the rows around it kept.
    const size_t before = byFields.impl()->arena->bytes();
    byFields.setRecNo(11);
    byFields.edit();
    byFields.setValue("POZN", QString("mnohem delší poznámka než předtím").repeated(3));
    byFields.post();
    EXPECT_GT(byFields.impl()->arena->bytes(), before);
    for (int r = 0; r < kRows; ++r) {
        const QVariantList v = row(r);
        for (int f = 0; f < int(v.size()); ++f) {
            SCOPED_TRACE(QString("row %1 field %2").arg(r).arg(f).toStdString());
            if (r == 10 && f == 4) {
                EXPECT_EQ(byFields.valueAt(r, f).toString(), QString("mnohem delší poznámka než předtím").repeated(3));
                continue;
            }
            EXPECT_EQ(byFields.valueAt(r, f), whole.valueAt(r, f));
        }
    }
    for (const db::DsRecord& r : byFields.impl()->records) EXPECT_FALSE(r.held);
}
