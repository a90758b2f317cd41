// DAdbParam: named text values of the table DB$PARAM, kept per user, program and
// section (the structure version of the database among them), and the ORP code of
// a municipality.
#pragma once

#include <QString>

namespace db {
class Database;
}

namespace DAdbParam {

// The value of DB$PARAM for user, program code, section and name (compared in
// upper case; an empty user means "DB$PARAM", an empty program code "TLM"); the
// default when the row is missing, its value is NULL or the database is not
// connected. With pMainDb a yearly archive database is read through its main
// database. Errors of the query reach the caller.
QString ReadDbParam(db::Database* pDb, const QString& pUziv, const QString& pKodProgr, const QString& pSekce,
                    const QString& pNazev, const QString& pDefault, bool pMainDb);
void ReadDbParam(db::Database* pDb, const QString& pUziv, const QString& pKodProgr, const QString& pSekce,
                 const QString& pNazev, const QString& pDefault, bool pMainDb, QString& pValue);

// Writes the value (updates the row, inserts it when there is none) and commits
// retaining. A value longer than 300 characters is written cut to 300 after the
// user agreed; nothing is written without a connection or without the consent.
void WriteDbParam(db::Database* pDb, const QString& pUziv, const QString& pKodProgr, const QString& pSekce,
                  const QString& pNazev, const QString& pValue);

// The code of the municipality with extended competence (ORP) of a municipality
// (ZUJ); empty for an empty code or an unknown municipality.
QString ZujToOrp(const QString& pZujKod, db::Database* pDb);

}  // namespace DAdbParam
