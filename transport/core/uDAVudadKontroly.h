// uDAVudadKontroly: which findings the subject update check reports - the six check
// settings of the transport module, read from its parameter set (uDAVudadParams) for the
// forms of this folder. Loading the shared set gVudadParams refills the shared record.
#pragma once

#include <QString>

namespace db {
class Database;
}
class TVudadParams;

struct TVudadKontroly {
    bool KontrolyPreprava = true;           // key data: links to transport participants
    bool KontrolyPrepravaVedlejsi = false;  // ... also secondary data
    bool KontrolyEvidence = true;           // key data: waste records and stock movements
    bool KontrolyEvidenceVedlejsi = false;
    bool KontrolyDunsel = true;             // key data: the register database Dunsel
    bool KontrolyDunselVedlejsi = false;

    // The stored global values of the module's parameters; a missing value keeps its
    // default.
    void p_Load(db::Database* pDb);
    void p_Prevezmi(const TVudadParams& pParams);
};

// The shared record the checks read.
TVudadKontroly& gVudadKontroly();

// The module switches the services of the transport module read: the SEPNO test
// environment (global) and the support of end-of-life vehicle wastes in the
// warehouse program (per user), read from the module's parameter set.
struct TVudadPrepinace {
    bool TestovaciProstredi = false;
    bool BrasaPodporovatOdpVrak = false;

    // The stored global switch and the one of pUzivatel.
    void p_Load(db::Database* pDb, const QString& pUzivatel);
    void p_Prevezmi(const TVudadParams& pParams);
};

TVudadPrepinace& gVudadPrepinace();
