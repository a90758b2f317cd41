// uParametryKomunikace: the SEPNO communication settings of the transport module (the
// service address and the three ways of choosing the account) and their check.
#pragma once

#include <QString>
#include <cstdint>

namespace db {
class Database;
}

struct TParametryKomunikace {
    QString WSUrl;         // the service address (module parameter WebSluzba)
    QString GlobalLogin;   // the account of login type 0 (module parameter Login)
    QString GlobalHeslo;   // its password
    quint8 LoginTyp = 0;   // 0 one account for everybody, 1 the user's accounts, 2 the evident's
    QString EvidentLogin;  // the evident's account (type 2)
    QString EvidentHeslo;  // its password, unscrambled

    void Clear() { *this = TParametryKomunikace(); }
    // Reads the settings from the module parameters (the shared set when the host made
    // one, else a set read for the program user) and the evident's account from the
    // subject settings of his seat. When the user may log in to SEPNO in none of the three
    // ways, the accounts are cleared and a warning says so. True when an address is set.
    bool Load(db::Database* pDb);
    // Whether the user may log in to SEPNO in at least one way.
    static bool PrihlaseniPovoleno(db::Database* pDb);
    // The key of the evident's stored SEPNO password (subject setting "OLM", "SEPNO",
    // "Heslo"); the module parameters form writes it with the same key.
    static std::uint16_t KlicHeslaEvidenta;
};

// Loads the settings into pParametry; false when SEPNO login is forbidden, or when no
// address is set (after offering the module parameters on the page of the SEPNO login).
bool KontrolaParametryKomunikace(TParametryKomunikace& pParametry, db::Database* pDb);
