// uDAVudadTridy: the services of one record kind each, as far as the transport
// records read whole transports with them.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QComboBox;

#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uSepnoDetail.h"

// Language of printed transport texts.
enum class TVurevTiskLang { lngCz, lngEn, lngDe };

class TTypOdesilateleClass : public TDAVudad {
  public:
    // 1 toStac, 2 toMobSber, 3 toMobZprac, 4 toCinnostORP, anything else toNil.
    static TTypOdesilatele TypOdesilatele(int pKod);
    // The integer of a field; toNil for a null value.
    static TTypOdesilatele TypOdesilatele(const QVariant& pField);
    static QString TypOdesilateleText(TTypOdesilatele pTyp);
    static QString TypOdesilateleText(const QVariant& pField);
    static TTypOdesilateleRec TypOdesilateleRec(int pKod);
    static TTypOdesilateleRec TypOdesilateleRec(TTypOdesilatele pTyp);
    // The SEPNO value of a stored code; raises "Neznámý typ odesílatele." outside 1 to 4
    // (also for a null field).
    static TTypOdesilateleKod TypOdesilateleWS(int pKod);
    static TTypOdesilateleKod TypOdesilateleWS(const QVariant& pField);
};

class TPrepravaClass : public TDAVudad {
  public:
    // The audit parameters of an update that has them: ELP_DAT_ZMEN now, ELP_INFO_ZMEN
    // "editace", ELP_PROG_ZMEN the program's code. A null query does nothing.
    static void WriteDatZmenUpdate(db::Query* pQry);
    // One column of one header (the parameter bears the column's name; null for an
    // invalid value), with the audit columns, committed retaining. On failure an error
    // box with the cause and false. pDatumName is the program's own column name.
    static bool UpdateDatum(db::Database* pDB, qint64 pId, const QDateTime& pDatum, const QString& pDatumName);
    // The same with ELP_ICOL (null when empty) and ELP_STAV (null when 0).
    static bool UpdateStav(db::Database* pDB, qint64 pId, const QString& pIcol, quint16 pStav,
                           const QDateTime& pDatum, const QString& pDatumName);
    static bool UpdateIntCislo(db::Database* pDB, qint64 pId, const QString& pIntCislo);
    // Clears the combo and adds the five kinds of transport as "1 - silniční" ..., each
    // with its code as the item's identifier.
    static void NaplnKomboDruhyPrepravy(QComboBox* pCombo);
    // Gathers every waste of the transport on loading place pNewIdNakl and deletes the
    // loading places left empty. No commit.
    static void PresunOdpadu(db::Database* pDB, qint64 pIdPre, qint64 pNewIdNakl);
    // A transport of the evident with this template name; its key in pIdPre (else -1).
    static bool SablonaExistuje(db::Database* pDB, qint64 pIdEvid, const QString& pNazev, qint64& pIdPre);
    // ELP_K_SYNCHRONIZACI := 1 / 0, committed retaining.
    static void NastavKSynchronizaci(db::Database* pDB, qint64 pIdPre, bool pAno);
    // The mark of a record after a change whose outcome SEPNO did not tell (the answer
    // was lost): ELP_K_SYNCHRONIZACI := 1 and, when pStav is above 0, ELP_STAV := pStav,
    // with the audit columns as every header update writes them, committed retaining.
    // On failure an error box with the cause and false.
    static bool OznacNeznamyVysledek(db::Database* pDB, qint64 pId, quint16 pStav = 0);
    static bool EvidentJeOdesilatel(db::Database* pDB, qint64 pIdPrepravy);
    static bool EvidentJePrijemce(db::Database* pDB, qint64 pIdPrepravy);
    // The participant that ELP_ODESILATEL (ELP_PRIJEMCE) points to; cleared when none.
    static void OdesilatelPrepravy(db::Database* pDB, TUcastnik& pUcastnik, qint64 pIdPrepravy);
    static void PrijemcePrepravy(db::Database* pDB, TUcastnik& pUcastnik, qint64 pIdPrepravy);
    // Every waste of every loading place of the transport; null when none.
    static std::shared_ptr<TPreOdpadList> OdpadyPrepravy(db::Database* pDB, qint64 pIdPrepravy);
    static TTypOdesilatele TypOdesilatele(db::Database* pDB, qint64 pIdPrepravy);
};

class TDopravaClass : public TDAVudad {
  public:
    // The name of a kind of transport (1 to 5) in the language; empty when unknown.
    static QString DruhDopravy(int pKod, TVurevTiskLang pLang);
    // The SEPNO value of a code; Silnicni for an unknown one.
    static TDruhDopravyKod DruhDopravyWS(quint16 pKod);
    // The greatest ELD_PORADI_DOPRAVCE of the transport plus 1.
    static int NovePoradoveCisloDopravy(db::Database* pDB, qint64 pIdPrepravy);
    // Whether the subject is one of the carriers: first by link, then by the key data
    // of any carrier's participant. The keys in pIdDopr and pIdUcastnik (else -1).
    static bool SubjektFigurujeVDopravcich(db::Database* pDB, const DAdbtlm::TSubjekt& pSub, qint64 pIdPreprava,
                                           qint64& pIdDopr, qint64& pIdUcastnik);
    // The carrier rows of the transport by ELD_PORADI_DOPRAVCE; null when none.
    static std::shared_ptr<QList<TDoprava>> DopravyPrepravy(db::Database* pDB, qint64 pIdPrepravy);
    // 1 to 5 for the SEPNO kinds, 0 for none.
    static quint16 DruhFromWS(std::optional<TDruhDopravyKod> pDruh);
    // One record per carrier in order; null for an absent or empty array.
    static std::shared_ptr<TDopravaUcastnikList> LoadFromWsResponse(
        const QList<std::shared_ptr<Dopravce8>>* pDopravci);
};

class TNakladkaClass : public TDAVudad {
  public:
    static std::shared_ptr<QList<TNakladka>> NakladkyPrepravy(db::Database* pDB, qint64 pIdPrepravy,
                                                             bool pRaditPodlePoradi);
    static std::shared_ptr<TPreOdpadList> OdpadyNakladky(db::Database* pDB, qint64 pIdNakladky,
                                                         bool pRaditPodlePoradi);
    static bool JsouZadaneNakladky(db::Database* pDB, qint64 pIdPrepravy);
    // A loading place as the register and the lists print it:
    // "name, municipality, IČO ico, Identifikátor icz-or-icp".
    static QString NakladkaTisk(const QString& pNazev, const QString& pObec, const QString& pIco,
                                const QString& pIczIcp);
    static std::shared_ptr<TUcastnikOdpadyList> LoadFromWsResponse(
        const QList<std::shared_ptr<MistoNakladky8>>* pNakladky);
    // The participants of the loading places in list order (those that load); null when none.
    static std::shared_ptr<TUcastnikList> UcastniciNakladek(db::Database* pDB, const QList<TNakladka>* pNakladky);
    static void VyjmoutNakladkuZListu(QList<TNakladka>* pList, qint64 pIdNakl);
    static int NovePoradoveCisloNakladky(db::Database* pDB, qint64 pIdPrepravy);
    static int MaxPoradiNakladky(db::Database* pDB, qint64 pIdPrepravy);
    // 1, 2, 3 ... in the current order, committed retaining; a failure ends it quietly.
    static void PrecislovaniPoradiNakladek(db::Database* pDB, qint64 pIdPrepravy);
    // One position up or down; true only when two loading places swapped their numbers.
    static bool ZmenaPoradiNakladky(db::Database* pDB, qint64 pId, bool pUP);
    // Deletes a loading place without waste and its participant; no commit.
    static bool SmazatPrazdnouNakladku(db::Database* pDB, qint64 pIdNakl);
    static int SmazatNakladkyBezOdpadu(db::Database* pDB, qint64 pIdPreprava);
    // Moves every waste of one loading place to another; a warning and false on failure.
    static bool PresunOdpadu(db::Database* pDB, qint64 pPuvodniId, qint64 pNoveId);
    // Whether the subject is one of the loading places: by link, then (pINezavazbene)
    // by the key data of an unlinked participant.
    static bool SubjektFigurujeVNakladkach(db::Database* pDB, const DAdbtlm::TSubjekt& pSub, qint64 pIdPreprava,
                                           qint64& pIdNakl, qint64& pIdUcastnik, bool pINezavazbene);
    // Unlinks the loading-place participants of the stored transport that are the same
    // citizen as one of pNakladky.
    static void NastavIdSubNullNakladkamObcanu(db::Database* pDB, qint64 pIdPre, const TUcastnikList* pNakladky,
                                               bool pCommit);
};

class TPreOdpadClass : public TDAVudad {
  public:
    // The category a transport shows for a waste: "N", "O", "O/N" or "N/O".
    static QString Ktg(db::Database* pDB, const QString& pKodOdp, const QString& pKtlKtg, const QString& pOdpKtg,
                       bool pSepnoNe, const QDate& pDatumPredani);
    // The same from field values (pSepnoNe: not null and 1; a null date is none).
    static QString Ktg(db::Database* pDB, const QVariant& pKodOdp, const QVariant& pKtlKtg, const QVariant& pOdpKtg,
                       const QVariant& pSepnoNe, const QVariant& pDatumPredani);
    // The code as lists show it: a sludge code of a SEPNO transport gets " (O)" / " (O/N)".
    static QString KodOdpaduAKtg(const QString& pKodOdp, const QString& pKtg, bool pSepnoNe);
    // The waste name as documents print it: the catalogue name followed by the
    // refinement in brackets, when pSUpresnenim and the refinement is not blank.
    static QString NazevTisk(const QString& pNazev, const QString& pUpresneni, bool pSUpresnenim);
    // The printed name followed by the category in brackets, when there is one.
    static QString NazevTiskKtg(const QString& pNazevTisk, const QString& pKtg);
    static bool JeMoznoVyplnitKtg(const QString& pKodOdp, const QDate& pDatumPredani, bool pSepnoNe);
    static const QStringList& Kaly();
    static bool OdpadJeKal(const QString& pKodOdp);
    // The sludge codes quoted and joined by commas, for an IN list of program text.
    static QString KalyToSQL();
    static bool OdpadExistujeVKatalogu(db::Database* pDB, const QString& pKodOdp);
    static int NovePoradoveCisloOdpadu(db::Database* pDB, qint64 pIdNakladky);
    static void PrecislovaniPoradiOdpadu(db::Database* pDB, qint64 pIdNakladky);
    static bool OdpadJeVrak(const QString& pKodOdp);
    static std::shared_ptr<TPreOdpadList> LoadFromWsResponse(const QList<std::shared_ptr<Odpad8>>* pOdpady);
};

class TPripojeneDokladyClass : public TDAVudad {
  public:
    // The documents of the transport by ELK_ID; rows with missing columns are skipped.
    static std::shared_ptr<TPripojenyDokladList> Load(db::Database* pDB, qint64 pIdPrepravy);
    // One document per text, both identifiers -1; null for an absent or empty array.
    static std::shared_ptr<TPripojenyDokladList> LoadFromWSResponse(const QStringList* pDoklady);
    // Replaces the documents of the transport by the list (in list order); no commit.
    static void SaveAsReplace(db::Database* pDB, qint64 pIdPre, const TPripojenyDokladList* pDoklady);
    static QString DokladyOddeleneCarkou(const TPripojenyDokladList* pDoklady);
    // Trimmed, empty ones dropped, sorted: equal for the same texts in any order.
    static QString AsStringProPorovnani(const TPripojenyDokladList* pDoklady);
};
