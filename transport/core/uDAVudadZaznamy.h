// uDAVudadZaznamy: the in-memory records of a transport sheet.
//
// One record per row of the ELP_ tables: the header TPreprava (ELP_PREPRAVA), the
// participant TUcastnik (ELP_UCASTNIK; sender, recipient, loading place or carrier,
// one row per use), the loading place TNakladka, the waste TPreOdpad, the carrier
// TDoprava, the attached document TPripojenyDoklad, and the compound records of a
// whole transport. In memory an identifier of -1 means none; the rows store 0 and
// negative numbers, empty dates and times, midnight and blank texts as NULL
// (TDAVudad::WriteParam). Every operation runs in the default transaction of the
// database it is given and leaves the commit to the caller unless it says otherwise.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <memory>

#include "uDAVudadStav.h"

namespace db {
class Database;
class DataSet;
class Query;
}  // namespace db
namespace DAdbtlm {
struct TSubjekt;
}
struct UcastnikPrepravyModel8;
struct MistoNakladky8;
struct Odpad8;
struct Dopravce8;

// Sender type of a transport (stored codes 1 to 4).
enum class TTypOdesilatele { toNil, toStac, toMobSber, toMobZprac, toCinnostORP };

struct TTypOdesilateleRec {
    quint16 Index = 0;
    TTypOdesilatele Typ = TTypOdesilatele::toNil;
    QString Text;
    void Clear() { *this = TTypOdesilateleRec(); }
};

// The citizen without a company number carries this IČO.
inline constexpr qint32 cIcoObcanBezIc = 90000000;

struct TPreprava {
    qint64 ID = -1;
    QString ICOL;
    bool KYVADLO = false;
    qint32 KYVADLO_POCET = 0;
    bool SPEC = false;
    qint64 ODESILATEL = -1;
    qint64 PRIJEMCE = -1;
    QDate DATUM_PREDANI;
    QTime CAS_PREDANI;
    QDate DATUM_PREVZETI;
    QTime CAS_PREVZETI;
    quint16 STAV = 0;
    QString SABLONA_NAZEV;
    bool SABLONA = false;
    bool SEPNO_NE = false;
    QDateTime DATCAS_VYTVORENI;
    QDateTime DATCAS_ZMENA;
    bool OHLASOVATEL = true;
    QDateTime DATCAS_OHLASENI;
    QDateTime DATCAS_ZRUSENI;
    QDateTime DATCAS_OPRAVY;
    QDateTime DATCAS_POTVRZENI;
    QDateTime DATCAS_STORNOVANI;
    QString UCET_ISPOP;
    QString AKCE_SEPNO;
    QString INTERNI_CISLO;
    qint64 EVIDENT = -1;
    bool K_SYNCHRONIZACI = false;
    QDateTime DATCAS_EVIDENCE;
    quint16 TYP_ODESILATELE = 0;
    QString KOD_ORP;
    bool NEVAROVAT_OPRAVA = false;
    QString ADR_POZNAMKA;
    QString ADR_POZNAMKA_EVID;
    quint16 ADR_TYP_VUZ = 0;
    QString ADR_TYP_PREP;
    QString POZNAMKA;
    QString INTERNI_POZNAMKA;
    QString ZMENIL;
    QDateTime DAT_ZMEN;
    QString INFO_ZMEN;
    QString PROG_ZMEN;

    void Clear() { *this = TPreprava(); }
    // Clears, then reads the row ELP_ID = pId; false (cleared) when there is none.
    bool Load(db::Database* pDB, qint64 pId);
    // Clears, then reads the 42 columns of the current row; false when one is missing.
    bool LoadFromQuery(const db::Query& pQuery);
    // Inserts the row (the key from ID when set, else assigned by the database) and
    // returns the key, which it also stores in ID.
    qint64 Insert(db::Database* pDB);
    // Rewrites the row ELP_ID = ID; ELP_DAT_ZMEN = now, ELP_INFO_ZMEN "synchronizace".
    void Update(db::Database* pDB) const;
    bool JeZadanOdesilatel() const { return ODESILATEL > 0; }
    TStavVUREVTyp StavPrepravy() const { return TVudadStav::VurevStav(int(STAV)); }
    TTypOdesilatele TypOdesilatele() const;
    bool EvidentJeOdesilatel(db::Database* pDB) const;
    bool EvidentJePrijemce(db::Database* pDB) const;
    bool ObsahujeKodOdpadu(db::Database* pDB, const QString& pOdpad) const;
};

struct TUcastnik {
    qint64 ID = -1;
    QString ICO, ICZ, ICP, NAZEV, ULICE, OBEC, PSC, ZUJ, TEL;
    qint64 IDSUB = -1;
    bool _Loaded = false;

    void Clear() { *this = TUcastnik(); }
    static TUcastnik GetEmpty() { return TUcastnik(); }
    // Clears, then reads the row ELU_ID = pId; false (cleared) when there is none.
    bool Load(db::Database* pDB, qint64 pId);
    bool LoadFromQuery(const db::Query& pQuery);
    qint64 Insert(db::Database* pDB);
    bool Update(db::Database* pDB) const;
    void Delete(db::Database* pDB);
    // ELU_IDSUB := NULL in the row; with pCommit commits retaining. IDSUB stays.
    void IdSubSetNull(db::Database* pDB, bool pCommit) const;
    void FillFromTSubjekt(const DAdbtlm::TSubjekt& pSubjekt);
    void WriteToTSubjekt(DAdbtlm::TSubjekt& pSubjekt) const;
    QString Ico8() const;
    qint32 IcoAsInt() const;
    QString IczIcp() const;
    bool JeObcanemBezIc() const { return IcoAsInt() == cIcoObcanBezIc; }
    bool MaVyplneneIcs() const;
    bool SubjektMaVyplneneICZ(db::Database* pDB) const;
    bool IdentickyJako(const TUcastnik& pUcastnik) const;
    bool StejnyObcanJako(const TUcastnik& pUcastnik) const;
    bool JeVListu_ByIdSub(const QList<TUcastnik>* pList) const;
    bool JeVListu_ByKlicoveUdaje(const QList<TUcastnik>* pList) const;
    // From a SEPNO detail: cleared first; false (cleared) for an absent object.
    bool FillFromWSResponse(const UcastnikPrepravyModel8* pUcastnik);
    bool FillFromWSResponse(const Dopravce8* pDoprava);
    bool FillFromWSResponse(const MistoNakladky8* pNakladka);
};
using TUcastnikList = QList<TUcastnik>;

struct TNakladka {
    qint64 ID = -1;
    qint64 PORADOVE_CISLO = -1;
    qint64 ID_UCASTNIK = -1;
    qint64 ID_PREPRAVA = -1;

    void Clear() { *this = TNakladka(); }
    bool Load(db::Database* pDB, qint64 pId);
    bool Load(db::Database* pDB, qint64 pIdPrepravy, qint64 pPoradi);
    bool LoadFromQuery(const db::Query& pQuery);
    bool LoadFromDataset(const db::DataSet* pDataset);
    qint64 Insert(db::Database* pDB);
    void Delete(db::Database* pDB);
    void UlozPoradoveCislo(db::Database* pDB, bool pCommit) const;
    bool FillFromWSResponse(const MistoNakladky8* pNakladka);
};

struct TPreOdpad {
    qint64 ID = -1;
    qint32 PORADOVE_CISLO = -1;
    QString KOD_ODP;
    QString KTG;
    double MNOZSTVI = 0;
    qint32 POCET_KUSU = 0;
    qint64 NAKLADKA = -1;
    QString UPRESNENI;
    QString ADR_UNCISLO;
    QString ADR_UPRESNENI;
    QString ADR_VLASTNI_POPIS;
    QString ADR_TRIDA;
    QString ADR_BEZP_ZNACKY;
    QString ADR_KLASIFIKACE;
    QString ADR_OBAL_SKUP;
    QString ADR_KOD_TUNEL;
    QString ADR_BALENI;
    qint32 ADR_POCET_KUSU = 0;
    bool ADR_TISK_VLASTNI_POPIS = false;
    bool ADR_ODP21355 = false;
    QString ADR_NAZEV;
    bool ADR_TISK = false;
    qint64 ADR_IDADR32A = -1;
    QString ADR_PREP_KTG;
    QString VRAK_ZNACKA;
    QString VRAK_DRUH;
    bool ZVRAKU = false;
    QString ELEKTROSKUPINA;
    double POCET_LT = 0;
    QString KategorieText;

    void Clear() { *this = TPreOdpad(); }
    // Reads the 29 stored columns without clearing first; false when one is missing.
    bool LoadFromQuery(const db::Query& pQuery);
    qint64 Insert(db::Database* pDB);
    void Update(db::Database* pDB) const;
    void Delete(db::Database* pDB);
    void UlozPoradoveCislo(db::Database* pDB, bool pCommit) const;
    QString NazevOdpadu(db::Database* pDB, const QDate& pDateFrom) const;
    bool FillFromWSResponse(const Odpad8* pOdpad);
};
using TPreOdpadList = QList<TPreOdpad>;

struct TDoprava {
    qint64 ID = -1;
    qint64 PORADI_DOPRAVCE = -1;
    quint16 DRUH_DOPRAVY = 0;
    qint64 UCASTNIK_PREPRAVY = -1;
    QString REG_ZNAC_TAZ_VOZU, REG_CIS_NAVESU, REG_ZNAC_PRIVESU, CIS_ZEL_VAGONU, CIS_VOD_LET_ZASILKY;
    qint64 PREPRAVA = -1;

    void Clear() { *this = TDoprava(); }
    bool Load(db::Database* pDB, qint64 pId);
    bool LoadFromQuery(const db::Query& pQuery);
    // The kind is written as it is (0 stays 0), the rest by the storage rule.
    qint64 Insert(db::Database* pDB);
    // Every column by the storage rule (a kind of 0 becomes NULL).
    void Update(db::Database* pDB) const;
    void Delete(db::Database* pDB);
    bool FillFromWSResponse(const Dopravce8* pDoprava);
};

struct TPripojenyDoklad {
    qint64 ID = -1;
    QString TEXT;
    qint64 ID_PREPRAVA = -1;
    void Clear() { *this = TPripojenyDoklad(); }
    bool LoadFromQuery(const db::Query& pQuery);
};
using TPripojenyDokladList = QList<TPripojenyDoklad>;

// One loading place with its participant and wastes. The list is shared by copies.
struct TUcastnikOdpady {
    TNakladka NAKLADKA;
    TUcastnik Ucastnik;
    std::shared_ptr<TPreOdpadList> Odpady;
    void Clear() {
        NAKLADKA.Clear();
        Ucastnik.Clear();
        Odpady.reset();
    }
    bool FillFromWSResponse(const MistoNakladky8* pNakladka);
};
using TUcastnikOdpadyList = QList<TUcastnikOdpady>;

struct TDopravaUcastnik {
    TDoprava Doprava;
    TUcastnik Ucastnik;
    void Clear() {
        Doprava.Clear();
        Ucastnik.Clear();
    }
    bool FillFromWSResponse(const Dopravce8* pDoprava);
};
using TDopravaUcastnikList = QList<TDopravaUcastnik>;

// A whole transport. A list that would be empty is absent (null).
struct TPrepravaStruct {
    TPreprava PREPRAVA;
    TUcastnik ODESILATEL;
    TUcastnik PRIJEMCE;
    std::shared_ptr<TPripojenyDokladList> Doklady;
    std::shared_ptr<TDopravaUcastnikList> Dopravy;
    std::shared_ptr<TUcastnikOdpadyList> Nakladky;

    void Clear();
    bool LoadFromDB(db::Database* pDB, qint64 pIdPre);
    bool LoadFromDB(db::Database* pDB, const QString& pIcol);
    TUcastnikOdpady NakladkaByID(qint64 pId) const;
    TPreOdpad OdpadByID(qint64 pId) const;
    TDopravaUcastnik DopravaByID(qint64 pId) const;
    bool OdpadJeNaNakladce(qint64 pIdOdp, qint64 pIdNakl) const;
    bool ObsahujeVrak() const;
    bool ObsahujeOdpadZVraku() const;
    bool ObsahujeKodOdpadu(const QString& pKodOdp) const;
    // Citizens without IČO at more than one loading place: every occurrence after the
    // first goes to pUcastnici (null when there is none).
    bool ViceNakladekStejnehoObcana(std::shared_ptr<TUcastnikList>& pUcastnici) const;
};
