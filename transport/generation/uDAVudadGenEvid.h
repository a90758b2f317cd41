// uDAVudadGenEvid: the waste-record batches (ODPEVI) generated from confirmed transport
// records, one transport at a time or in bulk for the evident's transports of a period.
//
// One transport yields one or more batches per waste line of each loading place, in the
// register of the evident or of a partner, each pointing back by ODPEVI.VUDAD_ID. The
// batches of one transport are written in the database's default transaction and
// committed together; a refusal rolls every batch of that transport back, becomes one
// line of the generation log and the run goes on with the next transport.
//
// The register window reaches the runs through GenerovatJednotlive and
// GenerovatHromadne and hands in what they read of it through gVudadGenRegistr; the
// options form of a run (fDAVudadGenEvid) fills TVudadGen.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include "DAerror.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"

class QObject;
class TParametryPripojeni;
class TSepnoZprava;
namespace db {
class Database;
class DataSet;
class Query;
}  // namespace db
namespace DAdbtlm {
struct TSubjekt;
}

struct TVudadGenRozsah {
    QDate DatumOd;  // null = open
    QDate DatumDo;  // null = open
    bool StavPotvrzeno = false;
    bool StavSepnoNe = false;
    bool StavSpec = false;
    bool ZaOznacene = false;
};

struct TVudadGenOdesilatel {
    bool Generovat = false;
    bool ParovouDavku = false;
    qint64 Partner = 0;  // 0 = none
    QString KodPrevzeti;
    QString KodPredani;
};

struct TVudadGenPrijemce {
    bool Generovat = false;
    bool ParovouDavku = false;
    QString ParovaNakl;
};

// The options of one run.
struct TVudadGen {
    TVudadGenRozsah Rozsah;
    TVudadGenOdesilatel Odesilatel;
    TVudadGenPrijemce Prijemce;
    TUcastnikPrepravy Typ3a4 = TUcastnikPrepravy::upOdesilatel;
    void Clear() { *this = TVudadGen(); }
};

// The host's recalculation of a subject's summaries after batches were added.
using TPrepocetSubjektu = std::function<void(qint64 pIdSub)>;

// A transport or one of its batches refused; the message becomes a log line.
class EVudadGenException : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

// What the runs read of the open register beyond its hooks (the register sets it; the
// marked transports come through the register's header data set).
struct TVudadGenRegistr {
    QString IniFile;                        // the host's settings file; its folder takes the log
    QDate DatumOd, DatumDo;                 // the register's shown period (bulk presets)
    std::function<bool(qint64 pIdOdpevi)> PrejitNaOdpEvi;  // jump to a batch in Olm
};
extern TVudadGenRegistr gVudadGenRegistr;

// Set by a single run when the transport already had batches and the user asked to see them.
extern bool gZobrazitDavky;
// The SEPNO account chosen for the current run; freed with the run's object.
extern std::unique_ptr<TParametryPripojeni> gParametryPripojeni;

class TVudadGenerovaniEvidence {
  public:
    explicit TVudadGenerovaniEvidence(db::Database* pDb);
    ~TVudadGenerovaniEvidence();
    TVudadGenerovaniEvidence(const TVudadGenerovaniEvidence&) = delete;
    TVudadGenerovaniEvidence& operator=(const TVudadGenerovaniEvidence&) = delete;

    // --- the runs
    // The register's current transport; true when at least one batch was written.
    static bool GenerovatJednotlive(db::Database* pDB, qint64 pIdPre, qint64 pIdEvid,
                                    const TPrepocetSubjektu& pPrepSub);
    // The evident's transports by the chosen range; true when any batch was written.
    static bool GenerovatHromadne(db::Database* pDB, qint64 pIdEvid, const TPrepocetSubjektu& pPrepSub);

    // The options of a run (database, bulk run, transport or -1, the options): true when
    // confirmed. Unset: the options form TfrmDAVudadGenEvid.
    static std::function<bool(db::Database* pDB, bool pHromadne, qint64 pIdPre, TVudadGen& pGen)> OtevriVolby;
    // The bulk comparison of one local transport with its SEPNO list entry (the
    // comparison engine installs it): true when they agree.
    static std::function<bool(db::Database* pDB, const TPreprava& pPreprava, const TUcastnik& pOdesilatel,
                              const TUcastnik& pPrijemce, const TSepnoZprava& pPolozka)>
        VseShodne;

    // Whether batches may be generated from the transport.
    static bool OverStavPrepravy(const TPreprava& pPreprava);
    static bool DotazKontrolaShody();
    static bool KontrolaPripojeniSepno(db::Database* pDB);
    static bool NactiUcetSepno(db::Database* pDB);

    // --- one transport
    bool GenerujPrepravu();
    void VlozDavku(const DAdbtlm::TSubjekt& pSub, const DAdbtlm::TSubjekt& pPartner, const TPreOdpad& pOdpad,
                   const QString& pKodNakl, const QString& pPoznamka);
    static qint64 DosadSpravnySubjektNakladky(db::Query& pQry, const TUcastnik& pUcastnik);
    // The take-over handling code by the partner's subject type.
    static QString KodPrevzetiPodleSubjektu(db::Database* pDB, const DAdbtlm::TSubjekt& pSub);

    // --- steps of the runs
    bool GenerujJednu();
    bool GenerujVyber();
    void NactiPrepravy();
    QString SqlVyberu() const;
    void OznacKSynchronizaci();
    void KontrolaShodySepno();
    bool KontrolaShodyRole(TUcastnikPrepravy pRole);
    void PreskocitPrepravu(const TPreprava& pPreprava, const QString& pDuvod, const QString& pDetail = QString());
    void ZapisDoLogu(const TPreprava& pPreprava, const QString& pZprava);
    QString UlozLog() const;
    void PrepocitejSubjekty();
    void ZobrazDavky(QObject* pSender);
    // The folder of the log: the settings file's folder, else the user's private one.
    static QString SlozkaLogu();

    db::Database* FDb;
    TVudadGen FGen;
    qint64 FIdPre = -1;
    TPrepravaStruct FPreprava;
    int FPocetDavek = 0;
    std::unique_ptr<QList<qint64>> FGenerovaniEvidenti;
    TPrepocetSubjektu FPrepSub;
    std::unique_ptr<db::Query> FQry;
    bool FHromadne = false;
    qint64 FIdEvid = -1;
    QList<qint64> FPreskakovane;
    std::unique_ptr<QList<TPreprava>> FPrepravy;
    QStringList FZobrazenaVarovani;
    std::unique_ptr<QStringList> FLog;
    bool FStopka = false;

  private:
    void NactiSubjekt(DAdbtlm::TSubjekt& pSub, qint64 pIdSub) const;
    qint64 SubjektNakladky(qint64 pIdNakl) const;
    void DavkyOdesilatele(const TUcastnikOdpady& pNakl, const TPreOdpad& pOdpad, const QString& pPozn);
    void DavkyPrijemce(const TUcastnikOdpady& pNakl, const TPreOdpad& pOdpad, const QString& pPozn);
};
