// uDSDopravce: what the transporter data sets of both schemas share - the subject as
// the import's checks left it and the row of the transporter table.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "uDS2012.h"

namespace dsdopravce {

// The subject as the checks left it in the working table (completed from the
// register, or the seat they found or made); false when the table has no such row.
bool zPracovniTabulky(qint64 pIdSub, TSubjekt& pSubjekt);

// The values of a DOPRAVCE row that do not come from the subjects; a column whose
// value is not given is not written.
struct TDopravceUdaje {
    std::optional<QDate> datum;
    QString jmeno, prijmeni, email, telPredvolba, telCislo, faxPredvolba, faxCislo;
    std::optional<QString> pocetVozidelProvozovny;
    QString pocetVozidel;
};

// One row of DOPRAVCE in the main program database: the transporter (its seat,
// pSidlo) and the reporting subject pSubjekt with the districts of their ZÚJ.
void vlozDopravce(TDS2012& pDs, db::Transaction* pTr, const TSubjekt& pSubjekt, const TSubjekt& pSidlo,
                  const TDopravceUdaje& pUdaje);

}  // namespace dsdopravce
