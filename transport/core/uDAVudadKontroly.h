// uDAVudadKontroly: which findings the subject update check reports - the six check
// settings of the transport module, held here for the forms of this folder. The
// module's full parameter set (transport register) fills the shared record when it
// loads; until then p_Load reads the six stored values directly.
#pragma once

#include <QString>

namespace db {
class Database;
}

struct TVudadKontroly {
    bool KontrolyPreprava = true;           // key data: links to transport participants
    bool KontrolyPrepravaVedlejsi = false;  // ... also secondary data
    bool KontrolyEvidence = true;           // key data: waste records and stock movements
    bool KontrolyEvidenceVedlejsi = false;
    bool KontrolyDunsel = true;             // key data: the register database Dunsel
    bool KontrolyDunselVedlejsi = false;

    // The stored global values (settings table, user "EVERYBODY", program "TLM",
    // section "VUREV"); a missing value keeps its default.
    void p_Load(db::Database* pDb);
};

// The shared record the checks read.
TVudadKontroly& gVudadKontroly();

// The module switches the services of the transport module read: the SEPNO test
// environment (global) and the support of end-of-life vehicle wastes in the
// warehouse program (per user). The module's full parameter set fills it when it
// loads; until then p_Load reads the two stored values.
struct TVudadPrepinace {
    bool TestovaciProstredi = false;
    bool BrasaPodporovatOdpVrak = false;

    // Settings table, program "TLM", section "VUREV": "TestovaciProstredi" of user
    // "EVERYBODY", "PodporovatOdpVrak" of pUzivatel.
    void p_Load(db::Database* pDb, const QString& pUzivatel);
};

TVudadPrepinace& gVudadPrepinace();
