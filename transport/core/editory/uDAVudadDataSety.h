// uDAVudadDataSety: the data sets the transport editors write through, over the ELP_
// tables: the header of the evident's transports (or templates) with the main columns
// of its sender and recipient, the loading places of one transport with their
// participants, the wastes of one loading place with their catalogue category and name,
// and the carriers of one transport with their participants. Keys and filters are
// parameters of the select; each set writes only the columns of its own table, and an
// insert gives the new key back into the record.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace db {
class DataSet;
class Transaction;
}  // namespace db

namespace TVudadDataSety {

// Columns of the tables, in table order (the key first).
const QStringList& SloupcePreprava();
const QStringList& SloupceNakladka();
const QStringList& SloupceOdpady();
const QStringList& SloupceDoprava();

// The header: the rows of ELP_PREPRAVA of the evident (:ELP_EVIDENT) that are templates
// or records (:ELP_SABLONA, 1 or 0), ordered by ELP_ID, with ODES_ICO, ODES_ZUJ,
// ODES_NAZEV (sender) and PRIJ_ICO, PRIJ_ZUJ, PRIJ_NAZEV (recipient). The key ELP_ID is
// written by the caller on insert.
std::unique_ptr<db::DataSet> Hlavicka(db::Transaction* pTransakce, qint64 pIdSubEvid, bool pSablony);

// The loading places of transport :ELN_ID_PREPRAVA in their order, with the ELU_ columns
// of their participants; the insert returns ELN_ID.
std::unique_ptr<db::DataSet> Nakladky(db::Transaction* pTransakce, qint64 pIdPrepravy);

// The wastes of loading place :ELO_NAKLADKA in their order, with KTL_KTG and KTL_NAZEV of
// the catalogue; the insert returns ELO_ID.
std::unique_ptr<db::DataSet> Odpady(db::Transaction* pTransakce, qint64 pIdNakladky);

// The carriers of transport :ELD_PREPRAVA in their order, with the ELU_ columns of their
// participants; the insert returns ELD_ID.
std::unique_ptr<db::DataSet> Dopravci(db::Transaction* pTransakce, qint64 pIdPrepravy);

}  // namespace TVudadDataSety
