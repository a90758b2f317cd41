/*
 * Runs single SQL statements and hands back their results as text, numbers, dates, lists or combo
 * box items. The DA_Sql helpers build a TDASqlQry on the stack, whose constructor executes the
 * statement, read from its fvQry and then call Free. A transaction that was already active belongs
 * to the caller and stays open; one the object had to start is committed by Free. The same helpers
 * read the Firebird RDB$ tables to test for tables, columns and generators and to generate
 * statement texts. Saving and deleting work on the data set's own transaction, show failures in a
 * message box and go on with EAbort.
 */
#include "DIdedi.h"

#include <QComboBox>

#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace DIdedi {

// ---------------------------------------------------------------------------
// TDASqlQry

db::Query* TDASqlQry::GetQuery(db::DbObject* pDbObject, db::Transaction* pTransaction) {
    // A given transaction wins: pDbObject is then not looked at for the query, and a new one is
    // created even if the caller passed a query.
    if (pTransaction) return new db::Query(pTransaction);
    if (auto* database = dynamic_cast<db::Database*>(pDbObject))
        return new db::Query(database->defaultTransaction());
    // The caller's own query is reused and not copied, so its previous statement and result are
    // lost. The other branches create a query that this object must delete.
    if (auto* query = dynamic_cast<db::Query*>(pDbObject)) return query;
    if (auto* dataSet = dynamic_cast<db::DataSet*>(pDbObject)) return new db::Query(dataSet->transaction());
    // A null pDbObject without a transaction also ends here, because dynamic_cast of a null
    // pointer gives null.
    throw DAerror::Exception(QStringLiteral("Neočekávaný databázový objekt"));
}

TDASqlQry::TDASqlQry(db::DbObject* pDbObject, const QString& pSql, db::Transaction* pTransaction,
                     const TDASqlParams& pParams) {
    fvQry = GetQuery(pDbObject, pTransaction);
    // Decides ownership: a query that is the caller's own object must survive Free(), a created
    // one must not.
    fvObjectIsQuery = static_cast<db::DbObject*>(fvQry) == pDbObject;
    try {
        db::Transaction* t = fvQry->transaction();
        // Has to be read before the start below; afterwards the transaction would look like the
        // caller's and Free() would not commit it.
        fvActiveTransaction = t && t->active();
        // Not a guard: the object outlives this scope and Free() commits what it started.
        if (t && !t->active()) t->start();
        // A query taken over from the caller may still be open from its last use and is closed
        // before its statement is replaced.
        if (fvQry->open()) fvQry->close();
        fvQry->setSql(pSql);
        for (auto it = pParams.cbegin(); it != pParams.cend(); ++it) fvQry->setParam(it.key(), it.value());
        fvQry->execQuery();
    } catch (...) {
        // C++ runs no destructor for an object whose constructor throws, so without this call a
        // created query would leak and a started transaction would stay active.
        cleanUp();
        throw;
    }
}

TDASqlQry::~TDASqlQry() {
    // Covers helpers left by an exception before their Free(). It takes the same path, commit
    // included, but errors are swallowed because a destructor must not throw.
    if (!m_freed) cleanUp();
}

void TDASqlQry::Free() {
    if (m_freed) return;
    // Set before the work, so when the commit below throws, the destructor does not try again.
    m_freed = true;
    if (!fvQry) return;
    db::Query* q = fvQry;
    fvQry = nullptr;
    // A query this object created goes with it, also when the commit fails.
    std::unique_ptr<db::Query> owned(fvObjectIsQuery ? nullptr : q);
    q->close();
    db::Transaction* t = q->transaction();
    // Example: with an idle transaction, DA_SqlExec starts it, runs the statement and commits
    // here. Called inside a running transaction, it leaves the commit or rollback to the caller.
    if (!fvActiveTransaction && t && t->active()) {
        try {
            t->commit();
        } catch (...) {
            // The engine refused the commit (a DROP that a view depends on): the
            // transaction this object started must not stay active, or every later
            // helper would take it for the caller's and commit nothing.
            if (t->active()) {
                try {
                    t->rollback();
                } catch (...) {
                    // Clean-up while a failure is handled: that failure is the one reported.
                }
            }
            // Passes the commit error on to the explicit caller of Free(); the unique_ptr deletes
            // a created query on the way out.
            throw;
        }
    }
}

void TDASqlQry::cleanUp() {
    try {
        Free();
    } catch (...) {
        // Only reached while another error is on its way or from the destructor.
    }
}

// ---------------------------------------------------------------------------
// Values

namespace {

// A scaled decimal in the system's format without trailing zeros ("12,5").
QString decimalText(const db::Decimal& d) {
    const QChar sep = DAFormatSettings::SystemFormat().DecimalSeparator;
    QString s = d.toString(sep);
    // Zeros are cut only behind a separator, so "100" stays "100" while "100,00" first becomes
    // "100," and then loses the separator as well.
    if (s.contains(sep)) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(sep)) s.chop(1);
    }
    return s;
}

}  // namespace

// Dates, times and numbers follow DAFormatSettings, so the text is meant for display and for code
// that expects that format, not for building SQL. NULL gives an empty string and cannot be told
// from an empty text field.
QString DA_FieldText(const db::Query& pQry, int pIndex) {
    if (pQry.isNull(pIndex)) return QString();
    switch (pQry.fieldInfo(pIndex).type) {
        case db::FieldType::Date:
            return DAFormatSettings::DateToStr(pQry.asDate(pIndex));
        case db::FieldType::Time:
            return DAFormatSettings::TimeToStr(pQry.asTime(pIndex));
        case db::FieldType::Timestamp:
            return DAFormatSettings::DateTimeToStr(pQry.asDateTime(pIndex));
        case db::FieldType::Float:
        case db::FieldType::Double:
            return DAFormatSettings::FloatToStr(pQry.asDouble(pIndex));
        // Exact decimals are formatted from their own digits and do not pass through a double,
        // which could change the last places.
        case db::FieldType::Numeric:
            return decimalText(pQry.asDecimal(pIndex));
        default:
            return pQry.asString(pIndex);
    }
}

// ---------------------------------------------------------------------------
// The helper family

qint64 DA_SqlExec(const QString& pSql, db::DbObject* pDbObject, const TDASqlParams& pParams) {
    // The statement has already run once this line is passed; what follows only reads the count
    // and ends the transaction.
    TDASqlQry q(pDbObject, pSql, nullptr, pParams);
    qint64 count = 1;
    try {
        count = q.fvQry->rowsAffected();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Počet změněných řádků nelze zjistit"));
        // The statement itself succeeded, so an unavailable count is logged and reported as one
        // row instead of making the call fail.
        count = 1;
    }
    q.Free();
    return count;
}

bool DA_SqlExists(const QString& pSql, db::DbObject* pDbObject, const TDASqlParams& pParams) {
    TDASqlQry q(pDbObject, pSql, nullptr, pParams);
    const bool exists = q.fvQry->rowsAffected() > 0;
    q.Free();
    return exists;
}

QString DA_SqlGetString(const QString& pSql, db::DbObject* pDbObject, const QString& pDefault,
                        db::Transaction* pTransaction, const TDASqlParams& pParams) {
    TDASqlQry q(pDbObject, pSql, pTransaction, pParams);
    // The value is copied before Free() closes the query. The default replaces NULL only; an empty
    // text is returned as it is.
    const QString value = q.fvQry->isNull(0) ? pDefault : DA_FieldText(*q.fvQry, 0);
    q.Free();
    return value;
}

qint64 DA_SqlGetInt64(const QString& pSql, db::DbObject* pDbObject, db::Transaction* pTransaction,
                      qint64 pDefault, const TDASqlParams& pParams) {
    TDASqlQry q(pDbObject, pSql, pTransaction, pParams);
    // Going through text lets scaled columns work: a NUMERIC 12.00 becomes "12" and converts,
    // while 12.5 keeps its decimals and raises EConvertError. NULL and empty text give the
    // default.
    const QString text = DA_FieldText(*q.fvQry, 0);
    qint64 value = pDefault;
    if (!text.isEmpty()) {
        bool ok = false;
        value = text.toLongLong(&ok);
        if (!ok) throw DAerror::EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(text));
    }
    q.Free();
    return value;
}

QDateTime DA_SqlGetDateTime(const QString& pSql, db::DbObject* pDbObject, db::Transaction* pTransaction,
                            const QDateTime& pDefault, const TDASqlParams& pParams) {
    TDASqlQry q(pDbObject, pSql, pTransaction, pParams);
    const QDateTime value = q.fvQry->isNull(0) ? pDefault : q.fvQry->asDateTime(0);
    q.Free();
    return value;
}

void DA_SqlGetValuesN(const QString& pSql, db::DbObject* pDbObject, const TDASqlParams& pParams,
                      QList<QString*> pOutputs) {
    // Cleared before the statement runs, so after an error the outputs are empty and hold no old
    // values. The pointers themselves must not be null.
    for (QString* out : pOutputs) out->clear();
    TDASqlQry q(pDbObject, pSql, nullptr, pParams);
    const int columns = q.fvQry->fieldCount();
    // Surplus outputs stay empty and surplus columns are ignored: three outputs for a two-column
    // statement leave the third one blank.
    for (int i = 0; i < pOutputs.size() && i < columns; ++i) *pOutputs.at(i) = DA_FieldText(*q.fvQry, i);
    q.Free();
}

bool DA_SqlFillStrings(const QString& pSql, db::DbObject* pDbObject, QStringList& pList, bool pAppend,
                       const TDASqlParams& pParams) {
    if (!pAppend) pList.clear();
    TDASqlQry q(pDbObject, pSql, nullptr, pParams);
    bool any = false;
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        // A NULL adds an empty entry, so the entries keep step with the rows. Trimming removes the
        // blanks that pad CHAR columns.
        pList << DA_FieldText(*q.fvQry, 0).trimmed();
        any = true;
    }
    q.Free();
    // Tells whether this statement returned rows; entries kept through pAppend do not count.
    return any;
}

bool DA_SqlFillStrings(const QString& pSql, db::DbObject* pDbObject, QStringList* pList, bool pAppend,
                       const TDASqlParams& pParams) {
    // Without a list the statement is not run at all.
    if (!pList) return false;
    return DA_SqlFillStrings(pSql, pDbObject, *pList, pAppend, pParams);
}

bool DA_SqlFillComboBox(const QString& pSql, db::DbObject* pDbObject, QComboBox* pCombo,
                        const TDASqlParams& pParams) {
    QStringList items;
    // The rows are collected before the combo box is touched, so a failing statement leaves its
    // items as they were.
    DA_SqlFillStrings(pSql, pDbObject, items, false, pParams);
    pCombo->clear();
    pCombo->addItems(items);
    // Selects the first item; on an empty combo box Qt keeps the index at -1.
    pCombo->setCurrentIndex(0);
    return pCombo->count() > 0;
}

// The statement must return two columns: the first is shown, the second goes to pList at the same
// index. Both targets are emptied before the statement runs.
int DA_SqlFillComboBoxAndStrings(const QString& pSql, db::DbObject* pDbObject, QComboBox* pCombo,
                                 QStringList& pList, const TDASqlParams& pParams) {
    pCombo->clear();
    pList.clear();
    TDASqlQry q(pDbObject, pSql, nullptr, pParams);
    int rows = 0;
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        pCombo->addItem(DA_FieldText(*q.fvQry, 0).trimmed());
        pList << DA_FieldText(*q.fvQry, 1).trimmed();
        ++rows;
    }
    q.Free();
    return rows;
}

void DA_SqlFillComboBoxAndIds(const QString& pSql, db::DbObject* pDbObject, QComboBox* pCombo,
                              TDynamicArrayInt64& pIds, const TDASqlParams& pParams) {
    // A QComboBox keeps its items in the order they are added (no sorting), so
    // item i and identifier i stay together.
    pCombo->clear();
    TDynamicArrayInt64 ids;
    TDASqlQry q(pDbObject, pSql, nullptr, pParams);
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        pCombo->addItem(DA_FieldText(*q.fvQry, 0).trimmed());
        // A NULL identifier still has to take a place in the array, so one is added for each item
        // without any test.
        ids << q.fvQry->asInt64(1);
    }
    q.Free();
    pIds = ids;
}

// ---------------------------------------------------------------------------
// Save and delete steps

TDAFocusFieldHandler DA_FocusFieldHandler;

void DA_CheckRequiredFields(db::DataSet& pDataSet) {
    for (int i = 0; i < pDataSet.fieldCount(); ++i) {
        const db::DataSetField& f = pDataSet.field(i);
        // Read-only and calculated fields are skipped because the user cannot fill them in.
        if (!f.required || f.readOnly || f.calculated) continue;
        const QVariant v = pDataSet.value(i);
        // Only NULL counts as missing; a text that is empty but not NULL passes.
        if (v.isValid() && !v.isNull()) continue;
        // Moves the user to the field before the error is raised. The handler is optional, and the
        // check stops at the first missing field.
        if (DA_FocusFieldHandler) DA_FocusFieldHandler(pDataSet, i);
        throw DAerror::EDatabaseError(QStringLiteral("Údaj '%1' musí být vyplněn!").arg(f.displayName));
    }
}

// Returns true or throws, never false. EAbort tells the caller that the save stopped and the user
// has already seen the message.
bool DA_PostDataSet(db::DataSet& pDataSet) {
    try {
        DA_CheckRequiredFields(pDataSet);
        if (pDataSet.state() == db::DataSetState::Edit || pDataSet.state() == db::DataSetState::Insert)
            pDataSet.post();
        // The commit runs even if there was nothing to post, and it includes whatever else was
        // done in this transaction. The retaining form keeps the transaction active, so the data
        // set can stay open.
        if (db::Transaction* t = pDataSet.transaction(); t && t->active()) t->commitRetaining();
    } catch (const DAerror::EAbort&) {
        // Passed on untouched and ahead of the general handler, so an abort does not bring up a
        // message box.
        throw;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(DAerror::DA_GetExceptionText(e));
        throw DAerror::EAbort();
    }
    return true;
}

bool DA_DeleteRecord(db::DataSet& pDataSet, const QString& pQuestion, bool pCommit) {
    const QString question =
        pQuestion.isEmpty() ? QStringLiteral("Opravdu si přejete smazat vybraný záznam?") : pQuestion;
    // Tested before the question, so the user is not asked about a record that does not exist.
    if (!pDataSet.active() || pDataSet.isEmpty()) return false;
    // The text "-" deletes without asking; an empty question was replaced by the standard one
    // above.
    if (question != QLatin1String("-") && RIdiro::DA_BoxQuestYesNo(question) != RIdiro::IDYES) return false;
    try {
        pDataSet.remove();
        // With pCommit false the deletion stays pending in the data set's transaction, and the
        // caller decides about it.
        if (db::Transaction* t = pDataSet.transaction(); pCommit && t && t->active()) t->commitRetaining();
    } catch (const DAerror::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(QStringLiteral("Chyba při mazání záznamu!"), e));
        throw DAerror::EAbort();
    }
    return true;
}

// ---------------------------------------------------------------------------
// System tables

namespace {

// Connects a closed database and starts its default transaction; false when
// there is no default transaction or the database stays closed or inactive.
bool prepareDatabase(db::Database* pDb, bool& pOpened) {
    // Set on each path, so a caller can rely on it after a false return too, for example to close
    // a database that connected but got no transaction.
    pOpened = false;
    if (!pDb || !pDb->defaultTransaction()) return false;
    if (!pDb->connected()) {
        pDb->open();
        pOpened = true;
    }
    if (!pDb->connected()) return false;
    // Left open for the caller's statements.
    if (!pDb->defaultTransaction()->active()) pDb->defaultTransaction()->start();
    return pDb->defaultTransaction()->active();
}

// Removes the final "," of a trimmed list.
QString listText(const QString& list) {
    // Trimming comes first because the lists end in ", ": "A, B, " becomes "A, B," and then "A,
    // B".
    QString s = list.trimmed();
    if (s.endsWith(QLatin1Char(','))) s.chop(1);
    return s;
}

}  // namespace

// False can also mean that the question could not be asked, in which case a warning was shown.
// Unlike the tests based on prepareDatabase, this one neither connects the database nor starts its
// transaction.
bool DA_TableExists(db::Database* pDb, const QString& pTable) {
    if (!pDb || !pDb->connected()) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Není připojena databáze! Nelze zjistit zda existuje tabulka '%1'.").arg(pTable));
        return false;
    }
    if (!pDb->defaultTransaction()) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Není nastavena transakce! Nelze zjistit zda existuje tabulka '%1'.").arg(pTable));
        return false;
    }
    if (!pDb->defaultTransaction()->active()) {
        RIdiro::DA_BoxWarn(
            QStringLiteral("Není spuštěna transakce! Nelze zjistit zda existuje tabulka '%1'.").arg(pTable));
        return false;
    }
    const QString name = DA_SqlGetString(
        QStringLiteral(
            "SELECT FIRST 1 RDB$RELATION_NAME FROM RDB$RELATIONS WHERE UPPER(RDB$RELATION_NAME) = :NAZEV"),
        pDb, QString(), nullptr, {{QStringLiteral("NAZEV"), pTable.toUpper()}});
    return !name.isEmpty();
}

bool DA_FieldExists(db::Database* pDb, const QString& pTable, const QString& pField) {
    // A missing table or connection ends here, so the catalogue of columns is not queried in vain.
    if (!DA_TableExists(pDb, pTable)) return false;
    return DA_SqlGetInt64(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                         ":TABULKA AND RDB$FIELD_NAME = :SLOUPEC"),
                          pDb, nullptr, 0,
                          {{QStringLiteral("TABULKA"), pTable.toUpper()},
                           {QStringLiteral("SLOUPEC"), pField.toUpper()}}) > 0;
}

// The length is the storage length in bytes, not characters. It comes from RDB$FIELDS because a
// column refers to its domain there through RDB$FIELD_SOURCE. A missing table, a missing column
// and a length that is not positive all give -1.
int DA_GetFieldLength(db::Database* pDb, const QString& pTable, const QString& pField) {
    if (!DA_TableExists(pDb, pTable)) return -1;
    const qint64 length = DA_SqlGetInt64(
        QStringLiteral("SELECT F.RDB$FIELD_LENGTH\r\n"
                       "FROM RDB$RELATION_FIELDS RF\r\n"
                       "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\r\n"
                       "WHERE RF.RDB$RELATION_NAME = :TABULKA AND RF.RDB$FIELD_NAME = :SLOUPEC"),
        pDb, nullptr, -1,
        {{QStringLiteral("TABULKA"), pTable.toUpper()}, {QStringLiteral("SLOUPEC"), pField.toUpper()}});
    return length > 0 ? int(length) : -1;
}

bool DA_DbMaGeneratory(db::Database* pDb, [[maybe_unused]] bool pSubjekt, bool pGenOdpevi, bool pGenSpis,
                       bool pGenZmena) {
    bool opened = false;
    // The result is kept rather than returned at once, so a database opened here is still closed
    // below when the preparation fails.
    bool result = prepareDatabase(pDb, opened);
    if (result) {
        // GEN_SUBJEKT is always asked for, whatever the subject flag says.
        QStringList names{QStringLiteral("GEN_SUBJEKT")};
        if (pGenOdpevi) names << QStringLiteral("GEN_ODPEVI");
        if (pGenSpis) names << QStringLiteral("GEN_SPIS");
        if (pGenZmena) names << QStringLiteral("GEN_ZMENA");
        for (const QString& name : names) {
            const qint64 count = DA_SqlGetInt64(
                QStringLiteral(
                    "SELECT COUNT(*) FROM RDB$GENERATORS WHERE UPPER(RDB$GENERATOR_NAME) = :NAZEV"),
                pDb, nullptr, 0, {{QStringLiteral("NAZEV"), name}});
            // One missing generator settles the answer, so the rest are not looked up.
            if (count != 1) {
                result = false;
                break;
            }
        }
    }
    // A database this test opened is left as it was found.
    if (opened && pDb->connected()) pDb->close();
    return result;
}

bool DA_DbMaIdSubTlm(db::Database* pDb) {
    bool opened = false;
    if (!prepareDatabase(pDb, opened)) return false;
    // The table is not restricted, so a column of this name in any table is enough.
    return DA_SqlExists(QStringLiteral("SELECT FIRST 1 RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE "
                                       "RDB$FIELD_NAME = :SLOUPEC"),
                        pDb, {{QStringLiteral("SLOUPEC"), QStringLiteral("ID_SUBTLM")}});
}

// ---------------------------------------------------------------------------
// Names and statement generation

QString DA_TextToDbObjectName(const QString& pText) {
    // The text is cut before the conversion, so DA_TextToFileName gets at most 31 characters.
    return RIdiro::DA_TextToFileName(pText.left(31));
}

// For a key of ID and POR, in that order, pKeyFields becomes "ID,POR" and pKeyWhere "(ID=:ID) AND
// (POR=:POR)". A table without a primary key gives false and two empty strings.
bool DA_GetPrimaryKey(db::Database* pDb, const QString& pTable, QString& pKeyFields, QString& pKeyWhere) {
    pKeyFields.clear();
    pKeyWhere.clear();
    if (pTable.isEmpty()) return false;
    if (!pDb || !pDb->defaultTransaction()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Databáze nemá nastavenou transakci!"));
        return false;
    }
    bool opened = false;
    // From here on the default transaction is active, so TDASqlQry takes it for the caller's and
    // Free() leaves it running.
    if (!prepareDatabase(pDb, opened)) return false;
    TDASqlQry q(
        pDb,
        QStringLiteral("SELECT S.RDB$FIELD_NAME\r\n"
                       "FROM RDB$INDEX_SEGMENTS S\r\n"
                       "LEFT JOIN RDB$RELATION_CONSTRAINTS C ON C.RDB$INDEX_NAME = S.RDB$INDEX_NAME\r\n"
                       "WHERE C.RDB$CONSTRAINT_TYPE = :TYP AND C.RDB$RELATION_NAME = :TABULKA\r\n"
                       "ORDER BY S.RDB$FIELD_POSITION"),
        nullptr,
        {{QStringLiteral("TYP"), QStringLiteral("PRIMARY KEY")},
         {QStringLiteral("TABULKA"), pTable.toUpper()}});
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        // The system tables pad names with blanks, which have to go before the name is placed in a
        // statement.
        const QString column = db::checkIdentifier(q.fvQry->asString(0).trimmed());
        if (pKeyFields.isEmpty()) {
            pKeyFields = column;
            pKeyWhere = QStringLiteral("(%1=:%1)").arg(column);
        } else {
            pKeyFields += QLatin1Char(',') + column;
            pKeyWhere += QStringLiteral(" AND (%1=:%1)").arg(column);
        }
    }
    q.Free();
    return !pKeyFields.isEmpty();
}

// The outputs are assigned together at the very end, so a false return or an exception leaves them
// unchanged. Without a primary key the result is still true, but pKeySelect, pUpdate and pDelete
// are empty.
bool DA_BuildTableSql(db::Database* pDb, const QString& pTable, QString& pSelect, QString& pKeySelect,
                      QString& pInsert, QString& pUpdate, QString& pDelete, bool pOrderByKey) {
    if (pTable.isEmpty()) return false;
    if (!pDb || !pDb->defaultTransaction()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Databáze nemá nastavenou transakci!"));
        return false;
    }
    // The table name goes into the statement texts.
    db::checkIdentifier(pTable);
    bool opened = false;
    if (!prepareDatabase(pDb, opened)) return false;

    QString selectList, insertFields, insertValues, updateList;
    {
        TDASqlQry q(pDb,
                    QStringLiteral("SELECT RF.RDB$FIELD_NAME, F.RDB$COMPUTED_SOURCE\r\n"
                                   "FROM RDB$RELATION_FIELDS RF\r\n"
                                   "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE\r\n"
                                   "WHERE RF.RDB$RELATION_NAME = :TABULKA\r\n"
                                   "ORDER BY RF.RDB$FIELD_POSITION"),
                    nullptr, {{QStringLiteral("TABULKA"), pTable}});
        for (; !q.fvQry->eof(); q.fvQry->next()) {
            const QString column = db::checkIdentifier(q.fvQry->asString(0).trimmed().toUpper());
            selectList += QStringLiteral("%1.%2, ").arg(pTable, column);
            // A NULL computed source marks a stored column. Computed columns can be read but not
            // written, so they appear in the SELECT list only.
            if (q.fvQry->isNull(1)) {
                insertFields += column + QStringLiteral(", ");
                insertValues += QLatin1Char(':') + column + QStringLiteral(", ");
                updateList += QStringLiteral("%1=:%1, ").arg(column);
            }
        }
        // Closes the column query before DA_GetPrimaryKey runs its own on the same transaction.
        q.Free();
    }
    selectList = listText(selectList);
    insertFields = listText(insertFields);
    insertValues = listText(insertValues);
    updateList = listText(updateList);

    QString keyFields, keyWhere;
    const bool hasKey = DA_GetPrimaryKey(pDb, pTable, keyFields, keyWhere);

    QString select = QStringLiteral("SELECT %1\r\nFROM %2").arg(selectList, pTable);
    const QString insert =
        QStringLiteral("INSERT INTO %1\r\n(%2)\r\nVALUES\r\n(%3)").arg(pTable, insertFields, insertValues);
    QString keySelect, update, remove;
    if (hasKey) {
        // Sorting needs the key columns, so a table without a key keeps the order the server
        // returns.
        if (pOrderByKey) select += QStringLiteral("\r\nORDER BY %1").arg(keyFields);
        keySelect = QStringLiteral("SELECT %1\r\nFROM %2\r\nWHERE %3").arg(selectList, pTable, keyWhere);
        // Turns "(ID=:ID)" into "(ID=:OLD_ID)". The row is then found by its key before the edit,
        // while :ID in the SET list carries the new value, so changing the key itself works.
        const QString oldKeyWhere = QString(keyWhere).replace(QLatin1Char(':'), QStringLiteral(":OLD_"));
        update = QStringLiteral("UPDATE %1\r\nSET %2\r\nWHERE %3").arg(pTable, updateList, oldKeyWhere);
        remove = QStringLiteral("DELETE FROM %1\r\nWHERE %2").arg(pTable, oldKeyWhere);
    }
    pSelect = select;
    pKeySelect = keySelect;
    pInsert = insert;
    pUpdate = update;
    pDelete = remove;
    return true;
}

}  // namespace DIdedi
