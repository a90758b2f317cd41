// uDAVudadKontrolaUcastniku: whether the identification of the parties of a transport is
// admissible before it is stored - the sender and the recipient, and the loading places
// against the sender by the sender type. Both show their own messages and return
// whether the data may be stored. A participant counts as given when it is loaded
// (_Loaded).
#pragma once

#include <QDate>
#include <QString>

#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"

namespace db {
class Database;
}

bool KontrolaOdesilateleAPrijemce(bool pSablona, const TUcastnik& pOdesilatel, const TUcastnik& pOdesilatelPuvodni,
                                  const TUcastnik& pPrijemce, const TUcastnik& pPrijemcePuvodni, TStavVUREVTyp pStav,
                                  TTypOdesilatele pTypOdesilatele, qint64 pEvident, const QDate& pDatumPredani,
                                  const QString& pKodOrp, bool pSpec, bool pSepnoNe, db::Database* pDB);

// pOrp: the ORP code as entered (empty from the loading-place editor); pRole:
// upOdesilatel for the sender, upNakladka for a loading place; pOpravit: set when the
// loading places are to be changed to match the sender (only when pOpravaMozna).
bool KontrolaNakladekDleOdesilatele(const QString& pOrp, const TUcastnik& pUcastnik, TUcastnikPrepravy pRole,
                                    db::Database* pDB, bool& pOpravit, bool pOpravaMozna,
                                    TTypOdesilatele pTypOdesilatele, qint64 pIdPrepravy);
