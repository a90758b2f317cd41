// DAdbtlm: the framework's shared database functions.
//
// Several people work on this unit: keep to your own section.
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace db {
class Database;
}

namespace DAdbtlm {

// === Settings table TLM$PARAMS ================================================
//
// A setting is addressed by user, program code, section and name (stored upper-
// cased; program code "TLM" when none is given) and kept in the value column of its
// type letter. Writers update the row and insert it when it is missing; readers give
// the caller's default for anything missing. The user "EVERYBODY" is the callers'
// convention for values shared by all users; it gets no special treatment here.
//
// The two flags choose the database: pMainDb -> the main database (for a yearly
// archive database a temporary connection to its main database); else pKeepDb ->
// the given database; else the main database when the running program is Olm;
// else the given database.

// Longest text of VALUE_S.
inline constexpr int TlmParamsMaxString = 200;

void DA_WriteDbParamString(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                           const QString& pSekce, const QString& pNazev, const QString& pValue,
                           bool pMainDb = false, bool pKeepDb = false);
void DA_WriteDbParamMemo(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, const QString& pValue,
                         bool pMainDb = false, bool pKeepDb = false);
void DA_WriteDbParamInt(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                        const QString& pSekce, const QString& pNazev, qint64 pValue, bool pMainDb = false,
                        bool pKeepDb = false);
// Main database exactly when the running program is Olm.
void DA_WriteDbParamBool(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, bool pValue);
void DA_WriteDbParamDateTime(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                             const QString& pSekce, const QString& pNazev, const QDateTime& pValue,
                             bool pMainDb = false, bool pKeepDb = false);

// The value of the row as text (integers as digits, Booleans 0/1, date-times and
// floating numbers in the system's format); pDefault when there is none.
QString DA_ReadDbParam(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                       const QString& pSekce, const QString& pNazev, const QString& pDefault,
                       bool pMainDb = false, bool pKeepDb = false);
QString DA_ReadDbParamString(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                             const QString& pSekce, const QString& pNazev, const QString& pDefault,
                             bool pMainDb = false, bool pKeepDb = false);
QString DA_ReadDbParamString2(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                              const QString& pSekce, const QString& pNazev, const QString& pDefault,
                              bool pMainDb = false, bool pKeepDb = false);
// Read as a 64-bit integer and returned as its low 32 bits.
qint32 DA_ReadDbParamInt(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                         const QString& pSekce, const QString& pNazev, qint64 pDefault, bool pMainDb = false,
                         bool pKeepDb = false);
bool DA_ReadDbParamBool(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                        const QString& pSekce, const QString& pNazev, bool pDefault, bool pMainDb = false,
                        bool pKeepDb = false);
QDateTime DA_ReadDbParamDateTime(db::Database* pDb, const QString& pUser, const QString& pKodProg,
                                 const QString& pSekce, const QString& pNazev, const QDateTime& pDefault,
                                 bool pMainDb = false, bool pKeepDb = false);

// The database's own version row (UZIV "TLM$PARAMS", section "DATABASE", name
// "VERSION"); "???" when it is missing, NULL, or anything fails.
QString DA_GetDbVersionTlm(db::Database* pDb);
// The same on a connection of its own: server (optionally "/" port) ":" path, or
// the path alone without a server.
QString DA_GetDbVersionConnect(const QString& pPath, const QString& pServer, const QString& pPort,
                               const QString& pUser, const QString& pPassword);

// (end of settings table)

}  // namespace DAdbtlm
