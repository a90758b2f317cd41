// uPovoleniOdpadu: the permitted-waste decision. May this subject take over this
// waste, under this handling code, on this date?
//
// The answer rests on the subject's permitted wastes (POVOLODP, with their handling
// permissions and validity judged by the procedures SUB_ISODPPOVOL and
// SUB_ISODPPOVOLNAKL of the product database) and on its permitted handling codes
// (POVOLNAKL). A missing waste or code is asked about, added or refused as the
// tri-state parameters of the data and the user's stored settings decide; a handling
// code whose PARTNER flag is on is followed to the partner.
//
//     TPovoleniOdpaduData d;
//     d.Init();
//     d.IdSubE = evident; d.IdSubP = partner; d.KodOdp = "150101"; d.Ktg = "O";
//     d.KodNakl = "B00"; d.Datum = datum;
//     if (TPovoleniOdpadu::OdpadPovolen(db, transaction, d)) keep(d.IdUpres);
//
// Class operations only; the two variants (the standard rules and the customer
// variant chosen by the setting "PovOdpOverride") are stateless objects behind them.
// State lives in unit caches (settings, right test, subject descriptions, handling
// codes, the INSERT statement of POVOLODP) for the run of the program; ClearAllCache
// empties those the record-keeping forms expect to be refreshed. User-interface
// thread only. Every value reaches the statements as a parameter.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace db {
class Database;
class Transaction;
}  // namespace db

enum class TTriBool : quint8 { bNull = 0, bTrue = 1, bFalse = 2 };

// The subject's role in a transport (read by the customer variant).
enum class TSubjektPrepravy { spNull, spPrijemce, spOdesilatel, spVykladka, spNakladka };

// Tri-state parameters: bNull takes the stored setting named beside each.
struct TTriBoolParam_PovOdpDotaz {  // "Dotaz povoleni", default false
    TTriBool Default = TTriBool::bNull;
    void Init() { Default = TTriBool::bNull; }
    bool Get() const;
};
struct TTriBoolParam_PovOdpDopln {  // "Doplnovat povolene", default true
    TTriBool Default = TTriBool::bNull;
    void Init() { Default = TTriBool::bNull; }
    bool Get() const;
};
struct TTriBoolParam_PovOdpEvidOnly {  // "PovOdpEvidOnly", default false
    TTriBool Default = TTriBool::bNull;
    void Init() { Default = TTriBool::bNull; }
    bool Get() const;
};
struct TTriBoolParam_PovOdpPartPred {  // "PovOdpPartPred", default false
    TTriBool Default = TTriBool::bNull;
    void Init() { Default = TTriBool::bNull; }
    bool Get() const;
};
struct TTriBoolParam_PovOdpBezUpres {  // "PovOdpBezUpres", default false
    TTriBool Default = TTriBool::bNull;
    void Init() { Default = TTriBool::bNull; }
    bool Get() const;
};
struct TTriBoolParam_NaklDotaz {  // "Dotaz povolnakl", default false
    TTriBool Default = TTriBool::bNull;
    void Init() { Default = TTriBool::bNull; }
    bool Get() const;
};
struct TTriBoolParam_NaklDopln {  // "Doplnovat povolnakl", default true
    TTriBool Default = TTriBool::bNull;
    void Init() { Default = TTriBool::bNull; }
    bool Get() const;
};

struct TPovoleniOdpaduDefaultParams {
    TTriBoolParam_PovOdpDotaz PovOdpDotaz;        // ask before a missing waste or handling is added
    TTriBoolParam_PovOdpDopln PovOdpDopln;        // add it without asking
    TTriBoolParam_PovOdpEvidOnly PovOdpEvidOnly;  // partner: add the waste silently instead of checking
    TTriBoolParam_PovOdpPartPred PovOdpPartPred;  // partner: check also for "B00"
    TTriBoolParam_PovOdpBezUpres PovOdpBezUpres;  // copy an unrefined permission with the refinement
    TTriBoolParam_NaklDotaz NaklDotaz;            // ask before a missing handling code is added
    TTriBoolParam_NaklDopln NaklDopln;            // add a missing handling code
    void Init();
};

// The whole input and output of one decision.
struct TPovoleniOdpaduData {
    qint64 IdSubE = 0;   // the subject whose records are kept
    qint64 IdSubP = 0;   // the partner (0 or negative: none)
    QString KodOdp;      // waste code
    QString Ktg;         // category as recorded ("O", "N")
    QString Upres;       // refinement (empty: none)
    qint64 IdUpres = 0;  // out: ID_UPRES of the row that permits the waste at IdSubE
    QDate Datum;         // date of the record (null: none)
    QString KodNakl;     // handling code (empty: none)
    QString PopisSub;    // description for the messages (empty: built on demand)
    TSubjektPrepravy SubjektPrepravy = TSubjektPrepravy::spNull;
    TPovoleniOdpaduDefaultParams DefaultParams;
    void Init();
};

struct TSubjektPopis {
    qint64 IdSub = 0;
    QString Popis;
    bool operator==(const TSubjektPopis&) const = default;
};

// The user's settings of the waste entry (TLM$PARAMS of the environment's main
// database, the environment's user, program "OLM", section "Zadavani Odpadu"), read
// together at the first use and kept for the run. A missing user or main database
// raises the environment's error.
class TLoadedTlmParams {
  public:
    TLoadedTlmParams() = delete;
    static bool DotazPovoleni();       // "Dotaz povoleni", false
    static bool DoplnovatPovolene();   // "Doplnovat povolene", true
    static bool PovOdpEvidOnly();      // "PovOdpEvidOnly", false
    static bool PovOdpPartPred();      // "PovOdpPartPred", false
    static bool PovOdpBezUpres();      // "PovOdpBezUpres", false
    static bool DotazPovolNakl();      // "Dotaz povolnakl", false
    static bool DoplnovatPovolNakl();  // "Doplnovat povolnakl", true
    // Forgets the values read, so the next use reads them again (a program that
    // changes the user or the main database).
    static void Zapomenout();
};

class TPovoleniOdpadu {
  public:
    virtual ~TPovoleniOdpadu() = default;

    // --- The variant's rules -------------------------------------------------------
    // Ask the user before a missing waste is added.
    virtual bool DotazNaDoplneni(const TPovoleniOdpaduData& pData) const = 0;
    // The add flag used when no question is asked.
    virtual bool DoplnitBezDotazu(const TPovoleniOdpaduData& pData) const = 0;
    // Report an automatic addition.
    virtual bool OznamitDoplneni(const TPovoleniOdpaduData& pData) const = 0;
    // The decision of the variant (called by OdpadPovolen once the subject exists).
    virtual bool Rozhodni(db::Database* pDb, db::Transaction* pTransaction, TPovoleniOdpaduData& pData) const = 0;

    // --- The entry point ---------------------------------------------------------------
    // True when there is no subject IdSubE to check; else the answer of the variant
    // the setting "PovOdpOverride" (user "EVERYBODY", "OLM", section "SOTREL") of pDb
    // chooses. Fills pData.IdUpres; refusals end with a warning box.
    static bool OdpadPovolen(db::Database* pDb, db::Transaction* pTransaction, TPovoleniOdpaduData& pData);
    static bool OdpadPovolen(db::Database* pDb, TPovoleniOdpaduData& pData);
    static bool OdpadPovolen(db::Transaction* pTransaction, TPovoleniOdpaduData& pData);

    // Is the waste of the data in the permitted list of IdSubP (pKontrolujPartnera)
    // or of IdSubE, asking or adding by this variant's rules.
    bool IsOdpPovol(db::Database* pDb, db::Transaction* pTransaction, bool pKontrolujPartnera,
                    TPovoleniOdpaduData& pData) const;
    // The same with the standard rules.
    static bool IsOdpPovolStd(db::Database* pDb, db::Transaction* pTransaction, bool pKontrolujPartnera,
                              TPovoleniOdpaduData& pData);

    // The handling of the permitted waste is allowed on the date, asking with
    // pPovOdpDotaz, else adding as pPovOdpDopln says.
    static bool IsOdpPovolNakl(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                               const QString& pKodOdp, const QString& pKtg, const QString& pKodNakl,
                               const QDate& pDatum, bool pPovOdpDotaz, bool pPovOdpDopln,
                               const QString& pPopisSubjektu);

    // One call of SUB_ISODPPOVOL with the environment's user login. False without a
    // connection or an active transaction (no call), or when the procedure answers
    // NULL. E_POVOLODP_DUPL counts as true; a duplicate of PK_POVOLODPNAKL shows its
    // warning and propagates; other errors propagate.
    static bool IsOdpPovolProcedure(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                    const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                    qint64& pIdUpres, bool pDopln);
    static bool IsOdpPovolProcedure(db::Database* pDb, qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                                    const QString& pUpres, qint64& pIdUpres, bool pDopln);
    // The call itself with the given login; pHlasitDuplNakl shows the PK_POVOLODPNAKL
    // warning before that error propagates.
    static bool VolejSubIsOdpPovol(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                   const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                   qint64& pIdUpres, bool pDopln, const QString& pUserLogin,
                                   bool pHlasitDuplNakl);

    // One call of SUB_ISODPPOVOLNAKL: true exactly when it answers 1; errors give false.
    static bool PovolenoNakladaniVPovolOdp(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                           const QString& pKodOdp, const QString& pKtg, const QString& pKodNakl,
                                           const QDate& pDatum, bool pDopln);

    // The handling code is in POVOLNAKL of the subject (possibly after adding it).
    static bool IsKodNaklPovol(db::Database* pDb, qint64 pIdSub, const QString& pKodNakl, bool pPovNaklDotaz,
                               bool pPovNaklDopln, bool pSilent, const QString& pPopisSubjektu);

    // Copies the subject's unrefined permission of the waste with the refinement
    // pUpres; pIdUpres gets the new ID. Errors give false.
    static bool TestPovolOdpBezUpresCopyInsert(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub,
                                               const QString& pKodOdp, const QString& pKtg, const QString& pUpres,
                                               qint64& pIdUpres);

    // Inserts (ID_SUB, KOD_NAKL) into POVOLNAKL (in pDb's default transaction).
    static bool InsertDoPovolNakl(db::Database* pDb, qint64 pIdSub, const QString& pKodNakl);

    // OSVED of the subject's permission of the waste when the catalogue has it as "N"
    // and the subject holds it as "O"; empty otherwise (the environment's main
    // database).
    static QString OsvedceniOdpaduPokudJeNO(qint64 pIdSub, const QString& pKodOdp);

    // The subject description "(IČO: %d, provoz: %s, název: %s)" (empty when the
    // subject is not found), cached under its ID until ClearAllCache.
    static QString PopisSubjektu(db::Database* pDb, qint64 pIdSub);
    // The same without the cache.
    static QString PopisSubjektuZDb(db::Database* pDb, qint64 pIdSub);
    // The two subjects belong to different seats (ID_SUBSID; a missing subject counts
    // as seat 0).
    static bool RuznaSidla(db::Database* pDb, db::Transaction* pTransaction, qint64 pIdSub1, qint64 pIdSub2);
    static bool FindSubjektPopisFromCache(qint64 pIdSub, TSubjektPopis& pSubjektPopis);
    static void AddSubjektPopisToCache(const TSubjektPopis& pSubjektPopis);

    // The handling code's flags (NAKLODP.PARTNER, PLUS) through the unit's cache.
    static bool NaklPartner(db::Database* pDb, const QString& pKodNakl);
    static bool NaklPlus(db::Database* pDb, const QString& pKodNakl);

    // The current user may not enter permitted wastes (right "OLM_POVOLINS"; the
    // answer is kept until ClearAllCache).
    static bool PovolOdpZakazano(db::Database* pDb);

    // The ID_UPRES the last successful SUB_ISODPPOVOL call returned.
    static qint64 PosledniIdUpres();

    // Empties the description cache, forgets the right test and frees the
    // handling-code cache.
    static void ClearAllCache();

    static const TPovoleniOdpadu& Standard();
    static const TPovoleniOdpadu& Zakaznicka();
};

// The standard rules.
class TPovoleniOdpaduDefault : public TPovoleniOdpadu {
  public:
    bool DotazNaDoplneni(const TPovoleniOdpaduData& pData) const override;
    bool DoplnitBezDotazu(const TPovoleniOdpaduData& pData) const override;
    bool OznamitDoplneni(const TPovoleniOdpaduData& pData) const override;
    bool Rozhodni(db::Database* pDb, db::Transaction* pTransaction, TPovoleniOdpaduData& pData) const override;
};

// The customer variant: partners treated by the settings "TypKontrolyPovOdp",
// "ChovaniKontrolyPovOdp" and "PovOdpPartIca" (user "EVERYBODY", "OLM", "SOTREL").
class TPovoleniOdpaduSotrel : public TPovoleniOdpadu {
  public:
    bool DotazNaDoplneni(const TPovoleniOdpaduData& pData) const override;
    bool DoplnitBezDotazu(const TPovoleniOdpaduData& pData) const override;
    bool OznamitDoplneni(const TPovoleniOdpaduData& pData) const override;
    bool Rozhodni(db::Database* pDb, db::Transaction* pTransaction, TPovoleniOdpaduData& pData) const override;
};
