// uVudadMapovani: a local transport record as SEPNO request messages, and a downloaded
// SEPNO detail as a local transport structure, with the conversions of single values.
//
// The requests are new messages of uSepnoZpravy; database errors while one is built
// leave as exceptions and no request is returned. Times are Prague wall times both ways
// (a downloaded time keeps the Prague time it stands for).
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

#include "uDAHromadnePorovnani.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uParametryKomunikace.h"
#include "uSepnoZpravy.h"
#include "uWSVudad.h"

namespace db {
class Database;
class DataSet;
}  // namespace db

// One SEPNO action on one local transport record (uVudadOperace.h holds the actions);
// the class routines convert between the record and the messages.
class TVudadKomunikace {
  public:
    // pPripojeni (may be nullptr) is copied: the account and address to use as given.
    TVudadKomunikace(db::Database* pDatabase, qint64 pIdPre, const TParametryPripojeni* pPripojeni);
    // The current row of a transport header data set (its ELP_ID; 0 when it cannot be
    // read) in the data set's database; no connection parameters.
    explicit TVudadKomunikace(db::DataSet* pSetHlavicka);
    virtual ~TVudadKomunikace();
    TVudadKomunikace(const TVudadKomunikace&) = delete;
    TVudadKomunikace& operator=(const TVudadKomunikace&) = delete;

    db::Database* FDb;
    qint64 FIdPre;
    TParametryKomunikace FParametryKomunikace;
    bool FParametryPripojeniNastaveny = false;
    QString FSepnoLogin, FSepnoPopis, FSepnoHeslo, FSepnoUrl;
    bool FSepnoPovolZmenu = false;
    QString FIcol;
    bool FSilent = false;
    bool FAutomatickySpustit = false;
    TPreprava FPreprava;
    bool FKontrolaIcol = true;
    bool FResultAkce = false;
    bool FNeniOpravneni = false;
    QString FError;

    // The subclass's own precondition (error boxes); the base has none.
    virtual bool KontrolyAkce() { return true; }
    virtual TResultRun Run();
    // The shared preconditions; loads FPreprava and FIcol.
    virtual bool Kontroly();
    // A new connection with the chosen account and address; the caller frees it.
    TParametryPripojeni* ParametryPripojeni() const;
    // Writes the state with its time stamp, the IČOL and the audit columns, committed.
    bool UpdateStatus(TStavVUREVTyp pStatus, const QString& pIcol, const QDateTime& pDatum);
    static bool UpdateStatus(db::Database* pDb, qint64 pIdPre, TStavVUREVTyp pStatus, const QString& pIcol,
                             const QDateTime& pDatum);
    // The state of the loaded header.
    TStavVUREVTyp Stav() const { return TVudadStav::VurevStav(int(FPreprava.STAV)); }

    // Chooses the account by the login type of the settings; true when the address is set.
    bool VyberUctuZmena();
    // The account list of the program user's SEPNO accounts: the user picks one (login,
    // password, description); false when cancelled or when no list is installed.
    static std::function<bool(db::Database* pDb, const QString& pUzivatel, QString& pLogin, QString& pHeslo,
                              QString& pPopis)>
        OnVyberUctuUzivatele;

  protected:
    // Both true at once when connection parameters were given at creation.
    bool KontrolaParametru();
    bool VyberUctu();
    // The actions window with this object (after the base checks passed); rrAbort with
    // an error when none is installed.
    TResultRun OknoAkci();
    void Chyba(const QString& pText) const;

  public:
    // The date at 00:00 in Prague; invalid (nil) when there is no date.
    static QDateTime XSDate(const QDate& pDatum);
    // The date with the time of day in Prague (SepnoPrazskyCas); invalid (nil) without a
    // time or for one Prague does not have. Without a date: today in Prague.
    static QDateTime XSDateAndTime(const QTime& pCas, const QDate& pDatum);
    static QDateTime FromXSDateTime(const QString& pText) { return SepnoZXsDateTime(pText); }
    static bool FromStranaOhlasovatele(const QString& pStrana) { return pStrana == QLatin1String("Odesilatel"); }
    // The stored sender-type code of a SEPNO value; 0 for another one.
    static quint16 FromOdesilatelTyp(const QString& pTyp);

    // The sheet of an announce (OhlaseniPrepravyInput2) or the replacement sheet of a
    // void (PrepravaDetailStorno2, its Icol left to the caller) of the record pIdPre.
    static TSepnoZpravaPtr GetOdesilatelPrepravyInput(db::Database* pDB, qint64 pIdPre);
    static TSepnoZpravaPtr GetStornoPrepravyInput(db::Database* pDB, qint64 pIdPre);
    // The sheet of a correction (OpravaOhlasenePrepravyInput2): a missing time travels
    // as 00:00 of its date.
    static TSepnoZpravaPtr GetOpravaInput(db::Database* pDB, const TPreprava& pPreprava, const QString& pIcol,
                                          qint64 pIdPre);

    // The list query (SeznamPrepravInput2) of the parameters: 50 records a page, the page
    // left to the caller, the period on the start ("Z") or end ("U") date, the SEPNO
    // states of the local state, the sender's and recipient's identifiers.
    static TSepnoZpravaPtr GetSeznamPrepravInput(const THromadnePorovnaniParams& pParams);

    // Fills pStruct from a DetailPrepravyResponse2; false (nothing changed) when the
    // response or its Preprava is absent. pIcolNahradni: the number of the replacing sheet.
    static bool NactiZOdpovedi(const TSepnoZprava* pOdpoved, TPrepravaStruct& pStruct,
                               QString* pIcolNahradni = nullptr);
};
