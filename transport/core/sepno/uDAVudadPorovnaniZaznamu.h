// uDAVudadPorovnaniZaznamu: the comparison of one local transport record with the same
// sheet in SEPNO, and the entry points that show the comparison form or synchronise.
//
// Both sides are TPrepravaStruct: the local one loaded from the database, the SEPNO one
// downloaded (TDetailPrepravy) or handed in. Loading places, the wastes of paired loading
// places and carriers are paired by their ids (never by list position), automatically
// by greedy passes that drop one compared field after another, or by hand. The
// synchronisation itself is TfrmDAPorovnaniZaznamuSepno::Synchronizace.
//
//     qint64 id = idPre;
//     TStavSynchronizace stav;
//     QString duvod;
//     TPorovnaniZaznamuSepno::TichaSynchronizace(db, id, idEvid, icol, &pripojeni, stav, duvod);
//
// Everything runs on the user-interface thread; the engine holds no transaction.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>
#include <memory>

#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uStavSynchronizace.h"
#include "uWSVudad.h"

namespace db {
class Database;
}

// One pair: the id of a local item and of a SEPNO item (64-bit, as the records hold them).
struct TPar {
    qint64 FIndexVurev = -1;
    qint64 FIndexSepno = -1;
    bool FAuto = false;  // made by the automatic pairing, else by the user
};

// The pairs of one kind in the order they were added; an item is in at most one pair.
class TPary {
  public:
    void Add(qint64 pIndexVurev, qint64 pIndexSepno, bool pAuto);
    bool Contains(qint64 pIndexVurev, qint64 pIndexSepno) const;
    bool ContainsVVurev(qint64 pId) const;
    bool ContainsVSepno(qint64 pId) const;
    int Count() const { return int(FPary.size()); }
    TPar Par(int pIndex) const;
    // An invalid position is ignored.
    void Delete(int pIndex);
    // The first pair with that local / SEPNO id.
    void DeleteVurev(qint64 pId);
    void DeleteSepno(qint64 pId);

    QList<TPar> FPary;
};

enum class TStavPorovnani { spSparovanoShodne = 0, spSparovanoNeshodne = 1, spNesparovano = 2 };

// The rows of the comparison and the units of the synchronisation: a pair, or an item of
// one side alone (the other side cleared).
struct TSdruzeneNakladky {
    TUcastnikOdpady NakO;
    TUcastnikOdpady NakS;
    TStavPorovnani StavPorovnani = TStavPorovnani::spNesparovano;
};
struct TSdruzeneOdpady {
    TPreOdpad OdpO;
    TPreOdpad OdpS;
    TStavPorovnani StavPorovnani = TStavPorovnani::spNesparovano;
};
struct TSdruzeneDopravy {
    TDopravaUcastnik DopO;
    TDopravaUcastnik DopS;
    TStavPorovnani StavPorovnani = TStavPorovnani::spNesparovano;
};
using TSdruzeneNakladkyList = QList<TSdruzeneNakladky>;
using TSdruzeneOdpadyList = QList<TSdruzeneOdpady>;
using TSdruzeneDopravyList = QList<TSdruzeneDopravy>;

// Equality of dates and times at one-second resolution (milliseconds ignored). An
// invalid value and a null field count as zero: two of them are equal, one of them
// differs from any real value. A SEPNO text (xs:dateTime) is read as Prague time.
class TPorovnaniDatumCas {
  public:
    TPorovnaniDatumCas() = delete;
    static bool ShodneDatumCas(const QDateTime& pD1, const QDateTime& pD2);
    static bool ShodneDatumCas(const QString& pXs1, const QDateTime& pD2);
    static bool ShodneDatumCas(const QString& pXs1, const QVariant& pField2);
    static bool ShodneDatum(const QDate& pD1, const QDate& pD2);
    static bool ShodneDatum(const QString& pXs1, const QDate& pD2);
    static bool ShodneDatum(const QString& pXs1, const QVariant& pField2);
    static bool ShodnyCas(const QTime& pT1, const QTime& pT2);
};

// Whether the last synchronisation without a form inserted car wrecks, or wastes from
// car-wreck processing (read by the bulk synchronisation).
extern bool NovePridaneVraky;
extern bool NovePridaneOdpZVraku;

class TPorovnaniZaznamuSepno {
  public:
    // --- Entry points (each makes and frees its own engine)

    // Compares and shows the comparison form; with pShowIfProblem only when the form
    // finds a difference (else ssSpustenaOk). pIdPre: the new id when the form's
    // synchronisation inserted the record. False (ssNespustenaKvuliChybe) when the
    // SEPNO detail could not be had.
    static bool PorovnaniSFormularem(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid, const QString& pIcol,
                                     TStavSynchronizace& pStavSynchronizace,
                                     const TParametryPripojeni* pParametryPripojeni, bool pShowIfProblem,
                                     TUcastnikPrepravy pEvidentVRoli);
    // After a SEPNO action with the detail it received: equal sides clear the mark "to be
    // synchronised"; different ones set it, warn and show the form (a successful
    // synchronisation there clears it again).
    static bool PorovnaniPoAkci(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid,
                                TStavSynchronizace& pStavSynchronizace, const TPrepravaStruct& pPrepravaDetail,
                                const TParametryPripojeni* pParametryPripojeni);
    // Compares only (the sheet number from the local header).
    static bool PorovnaniProste(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid,
                                const TParametryPripojeni* pParametryPripojeni, bool pSilent, bool& pShodne);
    // Synchronises without the form and without questions (the evident check still
    // asks). True when the comparison was made; the state tells the rest.
    static bool TichaSynchronizace(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid, const QString& pIcol,
                                   const TParametryPripojeni* pParametryPripojeni,
                                   TStavSynchronizace& pStavSynchronizace, QString& pDuvodNesynchronizace);
    // The same with the warnings, questions and messages, but no question before starting.
    static bool SynchronizaceBezFormulare(db::Database* pDb, qint64& pIdPre, qint64 pIdEvid, const QString& pIcol,
                                          const TParametryPripojeni* pParametryPripojeni,
                                          TStavSynchronizace& pStavSynchronizace,
                                          QString& pDuvodNesynchronizace);
    // Installs the comparison and synchronisation of the SEPNO actions window.
    static void Instaluj();

    // --- The engine
    TPorovnaniZaznamuSepno(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid, const QString& pIcol);
    // pPrepravaDetail: the SEPNO side (copied, its lists too); nothing is downloaded
    // while its sheet number is set.
    TPorovnaniZaznamuSepno(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid, const QString& pIcol,
                           const TPrepravaStruct& pPrepravaDetail);
    ~TPorovnaniZaznamuSepno();
    TPorovnaniZaznamuSepno(const TPorovnaniZaznamuSepno&) = delete;
    TPorovnaniZaznamuSepno& operator=(const TPorovnaniZaznamuSepno&) = delete;

    // Gets both sides and pairs them automatically; false when the download failed.
    bool PorovnaniSeSepnem();
    bool ZjistitPrepravuVSepno();
    // Nothing unpaired and every pair equal (sender, recipient, KOD_ORP and the sender
    // type left out).
    bool JsouShodne() const;

    // Grouped rows, built anew on each call; null when there is none.
    std::unique_ptr<TSdruzeneNakladkyList> SdruzeneNakladky() const;
    // The wastes of one loading-place row (-1 for a side without its loading place).
    std::unique_ptr<TSdruzeneOdpadyList> SdruzeneOdpady(qint64 pIdNaklO, qint64 pIdNaklS) const;
    std::unique_ptr<TSdruzeneDopravyList> SdruzeneDopravy() const;

    // Manual pairing: nothing when either id is <= 0; the pairs holding either item go.
    void PropojNakladky(qint64 pIdO, qint64 pIdS);
    void PropojOdpady(qint64 pIdO, qint64 pIdS);
    void PropojDopravy(qint64 pIdO, qint64 pIdS);
    // Removes the manual pairs (of loading places with the automatic waste pairs on them).
    void ZrusRucniSparovaniNakladek();
    void ZrusRucniSparovaniOdpadu();
    void ZrusRucniSparovaniDopravy();
    void ZrusAutoSparovaniOdpadu(qint64 pIdNaklO, qint64 pIdNaklS);
    bool NesparovaneNakladky(bool pJenNaStraneVUREV) const;
    bool NesparovaneOdpady(bool pJenNaStraneVUREV) const;
    bool NesparovaneDopravy(bool pJenNaStraneVUREV) const;
    bool NesparovaneOdpadySepno_Vraky() const;
    bool NesparovaneOdpadySepno_ZVraku() const;
    // A waste pair with different codes whose local waste has a UN number.
    bool SparovanSpatnyOdpadSUnCislem() const;
    // Sets the local header id and the transport reference of every local part.
    void NastavNoveIdPrepravy(qint64 pIdPre);
    // The waste of that id with its category text filled.
    TPreOdpad GetVurevOdpadById(qint64 pId) const;
    TPreOdpad GetSepnoOdpadById(qint64 pId) const;

    // Equality of the items of a pair.
    static bool ShodnaHlavicka(const TPreprava& pO, const TPreprava& pS);
    static bool ShodnaNakladka(const TUcastnik& pO, const TUcastnik& pS);
    static bool ShodnyOdpad(const TPreOdpad& pO, const TPreOdpad& pS);
    static bool ShodnaDoprava(const TDopravaUcastnik& pO, const TDopravaUcastnik& pS);
    // |a - b| <= max(min(|a|, |b|) * 1e-12, 1e-12).
    static bool ShodneMnozstvi(double pA, double pB);

    bool FSilent = false;
    qint64 FIdPre = -1;
    qint64 FIdEvid = -1;
    QString FIcol;
    db::Database* FDB = nullptr;
    TPrepravaStruct FPrepravaDB;
    TPrepravaStruct FPrepravaWS;
    TPary FParyNakl;
    TPary FParyOdp;
    TPary FParyDopr;
    // Replaced after a download by the parameters the operation ended with.
    std::unique_ptr<TParametryPripojeni> FParametryPripojeni;
    bool FShowIfProblem = false;
    QString FError;

  private:
    void SparujNakladky();
    void SparujOdpady();
    void SparujDopravy();
    QString KategorieText(const TPreOdpad& pOdpad, const TPrepravaStruct& pStrana) const;
    void NastavParametry(const TParametryPripojeni* pParametry);

    // waste code -> catalogue category, filled on first use
    mutable std::unique_ptr<QHash<QString, QString>> FKatalogKtg;
};
