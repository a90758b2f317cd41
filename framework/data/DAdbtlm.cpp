#include "DAdbtlm.h"

#include <Db.h>
#include <TransactionGuard.h>

#include "DAFormatSettings.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "uGlobalEventHandler.h"

namespace DAdbtlm {

// === Settings table TLM$PARAMS ================================================

namespace {

// The database a setting is read from or written to; a temporary main-database
// connection is released when the object goes.
class TargetDb {
  public:
    TargetDb(db::Database* given, bool useMain) {
        if (useMain) {
            bool created = false;
            m_db = RUdurov::DA_GetMainDb(created, given, false);
            // Only a connection created for this call is remembered for release; a main database
            // that was already there is used but not freed.
            if (created) m_owned = m_db;
        } else {
            m_db = given;
        }
    }
    ~TargetDb() {
        if (m_owned) RUdurov::DA_FreeMainDb(m_owned);
    }
    // A copy would hold the same m_owned and release the temporary connection a second time.
    TargetDb(const TargetDb&) = delete;
    TargetDb& operator=(const TargetDb&) = delete;
    db::Database* get() const { return m_db; }

  private:
    db::Database* m_db = nullptr;
    db::Database* m_owned = nullptr;
};

// The order of the tests is the rule: with both flags set pMainDb wins, and the running program is
// asked only when neither is set.
bool useMainDb(bool pMainDb, bool pKeepDb) {
    if (pMainDb) return true;
    if (pKeepDb) return false;
    return TGeh::ProgIsOlm8();
}

QString kodOrDefault(const QString& pKodProg) {
    return pKodProg.isEmpty() ? QStringLiteral("TLM") : pKodProg;
}

// Update-then-insert of one value column.
void writeValue(db::Database* pDb, bool useMain, const QString& pUser, const QString& pKodProg,
                const QString& pSekce, const QString& pNazev, const char* column, const char* typ,
                const QVariant& value) {
    // The given database must be connected even when the value goes to the main one; otherwise the
    // write is dropped without a message.
    if (!pDb || !pDb->connected()) return;
    const QString kod = kodOrDefault(pKodProg);
    TargetDb target(pDb, useMain);
    db::Database* d = target.get();
    if (!d || !d->connected()) return;

    db::Transaction* tr = d->defaultTransaction();
    // Declared after target, so guard and the queries below are destroyed before a temporary
    // connection is released.
    db::TransactionGuard guard(tr);

    const QString col = QLatin1String(column);
    const bool setTyp = typ[0] != 'S';  // the text writer keeps the stored type letter
    db::Query q(tr);
    // A column name cannot be a statement parameter, so it is put in as text; the callers here
    // pass fixed names. For VALUE_I the set part becomes "VALUE_I = :VAL, DATATYP = :DATATYP", for
    // VALUE_S just "VALUE_S = :VAL".
    q.setSql(
        QStringLiteral("update TLM$PARAMS set %1 = :VAL%2 "
                       "where UZIV = :UZIV and KOD_PROG = :KOD_PROG and SEKCE = :SEKCE and NAZEV = :NAZEV")
            .arg(col, setTyp ? QStringLiteral(", DATATYP = :DATATYP") : QString()));
    q.setParam(QStringLiteral("VAL"), value);
    if (setTyp) q.setParam(QStringLiteral("DATATYP"), QString::fromLatin1(typ));
    // The key parts are stored in upper case and compared exactly by the SQL, so update, insert
    // and DA_ReadDbParam must convert them alike or a setting would get a second row or not be
    // found.
    q.setParam(QStringLiteral("UZIV"), pUser.toUpper());
    q.setParam(QStringLiteral("KOD_PROG"), kod.toUpper());
    q.setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
    q.setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
    q.execQuery();
    const qint64 changed = q.rowsAffected();
    q.close();

    // Firebird counts a matched row even if its value stays the same, so zero means that the row
    // does not exist. The insert fills DATATYP for texts too, because a new row has no letter to
    // keep.
    if (changed == 0) {
        db::Query ins(tr);
        ins.setSql(QStringLiteral("insert into TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, %1) "
                                  "values (:UZIV, :KOD_PROG, :SEKCE, :NAZEV, :DATATYP, :VAL)")
                       .arg(col));
        ins.setParam(QStringLiteral("UZIV"), pUser.toUpper());
        ins.setParam(QStringLiteral("KOD_PROG"), kod.toUpper());
        ins.setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
        ins.setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
        ins.setParam(QStringLiteral("DATATYP"), QString::fromLatin1(typ));
        ins.setParam(QStringLiteral("VAL"), value);
        ins.execQuery();
        ins.close();
    }
    // Reached only when the statements went through; an exception above skips the commit.
    guard.commitRetaining();
}

// One look-up of the row; false when there is none, its type letter is empty, or
// its value is NULL. An unknown type letter raises (no such value column).
bool readRow(db::Transaction* tr, const QString& user, const QString& kod, const QString& sekce,
             const QString& nazev, QString& out) {
    db::Query q(tr);
    q.setSql(
        QStringLiteral("select DATATYP, VALUE_S, VALUE_I, VALUE_F, VALUE_B, VALUE_D, VALUE_M from TLM$PARAMS "
                       "where UZIV = :UZIV and KOD_PROG = :KOD_PROG and SEKCE = :SEKCE and NAZEV = :NAZEV"));
    q.setParam(QStringLiteral("UZIV"), user);
    q.setParam(QStringLiteral("KOD_PROG"), kod);
    q.setParam(QStringLiteral("SEKCE"), sekce);
    q.setParam(QStringLiteral("NAZEV"), nazev);
    q.execQuery();
    if (q.eof()) return false;
    // Trimmed because the letter becomes part of a column name, and padding blanks would spoil it.
    const QString typ = q.asString(QStringLiteral("DATATYP")).trimmed();
    if (typ.isEmpty()) return false;
    // The letter selects the column: "I" leads to VALUE_I. The other value columns of the row are
    // not looked at, even when they are filled.
    const int idx = q.requireField(QStringLiteral("VALUE_") + typ);
    if (q.isNull(idx)) return false;
    const QString letter = typ.toUpper();
    // Dates and floating numbers go through DAFormatSettings because the typed readers parse them
    // with its counterparts. Letters not named here, such as "S" and "M", are returned as plain
    // text.
    if (letter == QLatin1String("D")) {
        out = DAFormatSettings::DateTimeToStr(q.asDateTime(idx));
    } else if (letter == QLatin1String("F")) {
        out = DAFormatSettings::FloatToStr(q.asDouble(idx));
    } else if (letter == QLatin1String("I") || letter == QLatin1String("B")) {
        out = QString::number(q.asInt64(idx));
    } else {
        out = q.asString(idx);
    }
    return true;
}

}  // namespace

void DA_WriteDbParamString(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                           const QString& pSekce, const QString& pNazev, const QString& pValue, bool pMainDb,
                           bool pKeepDb) {
    // Tested before the length check so that the user is not asked about a text that could not be
    // saved anyway.
    if (!pDb || !pDb->connected()) return;
    QString value = pValue;
    if (!value.trimmed().isEmpty() && value.length() > TlmParamsMaxString) {
        const QString text = QStringLiteral(
                                 "Nelze uložit parametr '%1' do sekce '%2', protože délka textu je větší než "
                                 "200 znaků!\r\n\r\n"
                                 "Přejete si pokračovat a uložit tím pouze prvních 200 znaků textu?")
                                 .arg(pNazev, pSekce);
        // Yes and No, warning icon, Yes as the default button.
        const int answer = RIdiro::DA_MessageBoxStr(text, QStringLiteral("Upozornění"), 0x04 | 0x30);
        // Any other answer leaves the stored setting as it was. After consent a text of 250
        // characters is cut to its first 200; one of exactly 200 is stored without a question.
        if (answer != 6) return;
        value = value.left(TlmParamsMaxString);
    }
    writeValue(pDb, useMainDb(pMainDb, pKeepDb), pUser, pKodProg, pSekce, pNazev, "VALUE_S", "S", value);
}

void DA_WriteDbParamMemo(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, const QString& pValue, bool pMainDb,
                         bool pKeepDb) {
    // No length check here: the text goes whole into VALUE_M, not into the limited VALUE_S.
    writeValue(pDb, useMainDb(pMainDb, pKeepDb), pUser, pKodProg, pSekce, pNazev, "VALUE_M", "M", pValue);
}

void DA_WriteDbParamInt(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                        const QString& pSekce, const QString& pNazev, qint64 pValue, bool pMainDb,
                        bool pKeepDb) {
    // The full 64-bit value is stored, although DA_ReadDbParamInt gives back only 32 bits of it.
    writeValue(pDb, useMainDb(pMainDb, pKeepDb), pUser, pKodProg, pSekce, pNazev, "VALUE_I", "I",
               QVariant::fromValue<qlonglong>(pValue));
}

void DA_WriteDbParamBool(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, bool pValue) {
    // Same choice as useMainDb with both flags false. The stored 1 or 0 comes back as the text "1"
    // or "0", which tryStrToBool reads as a number.
    writeValue(pDb, TGeh::ProgIsOlm8(), pUser, pKodProg, pSekce, pNazev, "VALUE_B", "B", pValue ? 1 : 0);
}

void DA_WriteDbParamDateTime(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                             const QString& pSekce, const QString& pNazev, const QDateTime& pValue,
                             bool pMainDb, bool pKeepDb) {
    // An invalid date is written as NULL. readRow reports such a row as not found, so later reads
    // give the caller's default.
    writeValue(pDb, useMainDb(pMainDb, pKeepDb), pUser, pKodProg, pSekce, pNazev, "VALUE_D", "D",
               pValue.isValid() ? QVariant(pValue) : QVariant());
}

QString DA_ReadDbParam(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                       const QString& pSekce, const QString& pNazev, const QString& pDefault, bool pMainDb,
                       bool pKeepDb) {
    if (!pDb) return pDefault;
    TargetDb source(pDb, useMainDb(pMainDb, pKeepDb));
    db::Database* d = source.get();
    // Unlike the writers, which also test the given database, this tests only the connection of
    // the database that TargetDb chose.
    if (!d || !d->connected()) return pDefault;
    const QString kod = kodOrDefault(pKodProg);

    db::Transaction* tr = d->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();

    QString value;
    // The upper-case key has priority. For the program code "BRASA", in exactly this spelling, a
    // miss is followed by a second look-up with the key as given: "Width" is tried as "WIDTH",
    // then as "Width".
    if (readRow(tr, pUser.toUpper(), kod.toUpper(), pSekce.toUpper(), pNazev.toUpper(), value)) return value;
    // Another tool of the warehouse program stores its keys as they come.
    if (kod == QLatin1String("BRASA") && readRow(tr, pUser, kod, pSekce, pNazev, value)) return value;
    return pDefault;
}

QString DA_ReadDbParamString(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                             const QString& pSekce, const QString& pNazev, const QString& pDefault,
                             bool pMainDb, bool pKeepDb) {
    return DA_ReadDbParam(pDb, pUser, pKodProg, pSekce, pNazev, pDefault, pMainDb, pKeepDb);
}

QString DA_ReadDbParamString2(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                              const QString& pSekce, const QString& pNazev, const QString& pDefault,
                              bool pMainDb, bool pKeepDb) {
    return DA_ReadDbParam(pDb, pUser, pKodProg, pSekce, pNazev, pDefault, pMainDb, pKeepDb);
}

qint32 DA_ReadDbParamInt(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, qint64 pDefault, bool pMainDb,
                         bool pKeepDb) {
    // The empty default marks a missing setting: it does not parse as a number, so pDefault
    // applies, just as it does for stored text that is not a whole number.
    const QString s = DA_ReadDbParam(pDb, pUser, pKodProg, pSekce, pNazev, QString(), pMainDb, pKeepDb);
    bool ok = false;
    qint64 v = s.trimmed().toLongLong(&ok);
    if (!ok) v = pDefault;
    // The steps through unsigned types keep the low 32 bits without a range check: 4294967297
    // (2^32 + 1) gives 1. pDefault is narrowed the same way, so 4294967295 gives -1.
    return static_cast<qint32>(static_cast<quint32>(static_cast<quint64>(v)));
}

namespace {
// Text to Boolean as the programs always read it: the words True and False in any
// letter case, or a number that is true unless it is zero.
bool tryStrToBool(const QString& text, bool& value) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    // Numbers come after the words, so "2" is true and "0" false. Text that is neither leaves
    // value untouched and returns false, which makes DA_ReadDbParamBool use its default.
    double d = 0;
    if (DAFormatSettings::TryStrToFloat(t, d)) {
        value = d != 0;
        return true;
    }
    return false;
}
}  // namespace

bool DA_ReadDbParamBool(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                        const QString& pSekce, const QString& pNazev, bool pDefault, bool pMainDb,
                        bool pKeepDb) {
    const QString s = DA_ReadDbParam(pDb, pUser, pKodProg, pSekce, pNazev, QString(), pMainDb, pKeepDb);
    bool v = false;
    return tryStrToBool(s, v) ? v : pDefault;
}

QDateTime DA_ReadDbParamDateTime(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                                 const QString& pSekce, const QString& pNazev, const QDateTime& pDefault,
                                 bool pMainDb, bool pKeepDb) {
    const QString s = DA_ReadDbParam(pDb, pUser, pKodProg, pSekce, pNazev, QString(), pMainDb, pKeepDb);
    QDateTime v;
    // The text was made by DateTimeToStr in readRow, so a stored date survives only while both
    // functions use the same format; text that does not parse gives pDefault.
    return DAFormatSettings::TryStrToDateTime(s, v) ? v : pDefault;
}

QString DA_GetDbVersionTlm(db::Database* pDb) {
    QString result = QStringLiteral("???");
    if (!pDb) return result;
    bool opened = false;
    try {
        if (!pDb->connected()) {
            pDb->open();
            // Set only after open succeeded, so the function closes just the connection it opened
            // itself and leaves a caller's open one alone.
            opened = true;
        }
        db::Transaction* tr = pDb->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (!tr->active()) tr->start();
        db::Query q(tr);
        // KOD_PROG is not part of the condition; the first row found for the other three key parts
        // is taken.
        q.setSql(QStringLiteral(
            "select VALUE_S from TLM$PARAMS where UZIV = :UZIV and SEKCE = :SEKCE and NAZEV = :NAZEV"));
        q.setParam(QStringLiteral("UZIV"), QStringLiteral("TLM$PARAMS"));
        q.setParam(QStringLiteral("SEKCE"), QStringLiteral("DATABASE"));
        q.setParam(QStringLiteral("NAZEV"), QStringLiteral("VERSION"));
        q.execQuery();
        if (!q.eof() && !q.isNull(0)) result = q.asString(0);
        q.close();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Verzi databáze nelze přečíst"));
    }
    // Closing has its own handler, so a failure here is logged and a version already read is still
    // returned.
    if (opened) {
        try {
            pDb->close();
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcFramework(),
                                QStringLiteral("Databázi otevřenou pro čtení verze nelze zavřít"));
        }
    }
    return result;
}

QString DA_GetDbVersionConnect(const QString& pPath, const QString& pServer, const QString& pPort,
                               const QString& pUser, const QString& pPassword) {
    try {
        db::Database d;
        QString name = pPath;
        // Server "srv", port "3050" and path "/data/a.fdb" give "srv/3050:/data/a.fdb"; without a
        // server the port is ignored.
        if (!pServer.isEmpty()) {
            name = pServer + (pPort.isEmpty() ? QString() : QStringLiteral("/") + pPort) +
                   QStringLiteral(":") + pPath;
        }
        d.setDatabaseName(name);
        d.setParam(QStringLiteral("user_name"), pUser);
        d.setParam(QStringLiteral("password"), pPassword);
        // The connection is not opened here: DA_GetDbVersionTlm finds it closed, opens it and
        // closes it again before d is destroyed.
        return DA_GetDbVersionTlm(&d);
    } catch (...) {
        // The caller shows "???" for a version it could not read; why stays in the log.
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Verzi databáze %1 nelze zjistit").arg(pPath));
        return QStringLiteral("???");
    }
}

// (end of settings table)

}  // namespace DAdbtlm
