// The register window's commands of documents and tools: the identification sheet of
// the current waste, sending the notification sheet, the ADR accident instructions,
// the four exports of the list, the stock movement of a transport and the way to it,
// the attachments, the module parameters, the help page, the older register of the
// host and the below-limit calculation.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

class TfrmDAVudad;
struct TIdentifikacniList;

namespace db {
class Database;
}

namespace TVudadNastroje {

// What the print of one identification sheet gets from the register.
struct TTiskListu {
    qint64 IdIdl = 0;
    bool DveStrany = false;  // two pages, else one
    qint64 IdSubEvid = 0;
    QString UzivTiskPath;
    QString TiskPathTemp;
    QDate DatumZahajeni;  // the start of the transport: the list's reference date
};

// The print of a sheet; unset: the sheet list's print of the sheet by its key.
extern std::function<void(const TTiskListu& pTisk)> TiskListu;
// The pick among several sheets of a waste; unset: TfrmIdLL::OpenForm.
extern std::function<bool(db::Database* pDb, bool pSablony, TIdentifikacniList& pIdList, const QDate& pDatum)>
    VyberListu;
// The comparison with SEPNO before a stock movement; unset: the comparison form.
extern std::function<bool(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid)> KontrolaShodySepno;

// The maker's knowledge base in front of the help paths, set by the program; empty: the
// installation's guide host ("NavodHost" of the sheet list, empty by default: then the
// help command opens nothing).
extern QString ZnalostniBaze;
// The help page's address for the host program.
QString AdresaNavodu(bool pOlm);

void Pripoj(TfrmDAVudad* pOkno);

}  // namespace TVudadNastroje
