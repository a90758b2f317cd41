// DAdbmsg: Czech texts of Firebird errors.
//
// The error is recognised by its status code (the first isc code of the status
// vector) and by fragments of the server's message; names of tables, constraints
// and indexes cut out of the message are shown through three built-in tables.
#pragma once

#include <QString>

#include "Db.h"

namespace DAdbmsg {

// A Firebird error together with the name of the component that raised it (for
// example "setSubjektView.DeleteQuery"). Forms that want the delete and F6 texts
// of the foreign-key message rethrow the layer's error wrapped in it.
class TRaisedFbError : public db::FbError {
  public:
    TRaisedFbError(const db::FbError& error, QString raiserName)
        : db::FbError(error), m_raiserName(std::move(raiserName)) {
        setRaiserName(m_raiserName);
    }
    const QString& raiserName() const { return m_raiserName; }

  private:
    QString m_raiserName;
};

// The user text of a Firebird error. The program code is read from the
// environment (TGeh::KodProg, no exception); the raiser name from the error (the
// data sets set it for their statements: "<name>.DeleteQuery" ...).
QString DA_GetFIBErrorText(const db::FbError& E);
// The same with the program code and the raiser name given.
QString DA_GetFIBErrorText(const db::FbError& E, const QString& pKodProg, const QString& pRaiserName);

// The three name tables: the text for a name (compared ignoring case, first row
// wins); a name that no row holds comes back unchanged.
QString DA_GetTableDisplayName(const QString& pTable);
QString DA_GetConstraintText(const QString& pConstraint);
QString DA_GetIndexText(const QString& pIndex);

}  // namespace DAdbmsg
