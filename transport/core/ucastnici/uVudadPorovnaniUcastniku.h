// uVudadPorovnaniUcastniku: the lists behind the participant comparison forms.
//
// The participant list of one transport: one line per group of participants with the
// same linked subject and identical data (roles and participant keys joined by ","),
// each with its difference from the subject (ROZDIL, a TPorovnaniStav ordinal).
#pragma once

#include <QString>
#include <memory>

#include "uDAVudadPorovnaniSubjektu.h"

namespace db {
class Database;
class DataSet;
}  // namespace db

namespace TVudadPorovnaniUcastniku {

using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;

// The information panel of both forms.
QString InfoText();
// The description of an evident: name, ", IČO %s" when positive, ", Identifikátor %s".
QString PopisEvidenta(qint64 pIdSub, db::Database* pDb);
// The first key of a participant list.
qint64 PrvniUcastnik(const QString& pIdUcastnici);

// An empty in-memory participant list: ROZDIL, NAZEV, ROLE, ROLE_TEXT, ID_SUB, ID_UCASTNIK.
std::unique_ptr<db::DataSet> NovySeznamUcastniku();
// Fills the list with the transport's linked participants, ordered by name, each
// compared with its subject; unfiltered. Errors reach the caller; the lines read so far
// stay.
void NactiUcastniky(qint64 pIdPreprava, db::Database* pDb, db::DataSet& pSeznam);
// Shows only the lines that differ (ROZDIL > 0).
void FiltrujRozdily(db::DataSet& pSeznam);
// ROZDIL of the current line compared again with its (possibly new) subject.
void PrepocitejRadek(db::Database* pDb, db::DataSet& pSeznam);
// The result of a whole transport, lines in list order, filter removed: the first key
// difference decides; else a secondary one; else the same.
Stav VysledekPrepravy(db::DataSet& pSeznam);

}  // namespace TVudadPorovnaniUcastniku
