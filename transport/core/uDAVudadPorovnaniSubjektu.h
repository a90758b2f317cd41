// uDAVudadPorovnaniSubjektu: comparison of transport participants with subjects.
//
// A participant (ELP_UCASTNIK) keeps the identification announced to the state
// transport system; its linked subject (SUBJEKT, by ELU_IDSUB) changes over time.
// The comparison classifies the difference of the two identifications; a field set
// is one shown identification row (subject, participant or register record).
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>
#include <array>
#include <memory>

#include "uDAVudad.h"

class QLabel;
class QLineEdit;

namespace db {
class Database;
class DbObject;
class Query;
}  // namespace db

// Seven text controls of one identification, in this order: IČO, ZÚJ, identifier
// (IČZ or IČP), name, street, municipality, postcode.
class TDAVudadPorovnaniSubjektuEdits {
  public:
    // Seven unshown controls of its own.
    TDAVudadPorovnaniSubjektuEdits();
    // Seven controls of a form; the form owns them.
    TDAVudadPorovnaniSubjektuEdits(QLineEdit* pIco, QLineEdit* pZuj, QLineEdit* pIczIcp, QLineEdit* pNazev,
                                   QLineEdit* pUlice, QLineEdit* pObec, QLineEdit* pPsc);
    ~TDAVudadPorovnaniSubjektuEdits();
    TDAVudadPorovnaniSubjektuEdits(const TDAVudadPorovnaniSubjektuEdits&) = delete;
    TDAVudadPorovnaniSubjektuEdits& operator=(const TDAVudadPorovnaniSubjektuEdits&) = delete;

    QLineEdit* Ico;
    QLineEdit* Zuj;
    QLineEdit* IczIcp;
    QLineEdit* Nazev;
    QLineEdit* Ulice;
    QLineEdit* Obec;
    QLineEdit* Psc;

  private:
    std::array<std::unique_ptr<QLineEdit>, 7> m_vlastni;
};

class TDAVudadPorovnaniSubjektu {
  public:
    TDAVudadPorovnaniSubjektu() = delete;

    // Compared items.
    enum class TPorovnani { tpIco = 0, tpIczIcp, tpZuj, tpObec, tpUlice, tpPsc, tpNazev };
    // Result; a later item may raise the running result, never lower it, in the
    // order key IČO/identifier > key ZÚJ > secondary > same.
    enum class TPorovnaniStav { tsShoda = 0, tsVedleji = 1, tsKlicoveIcoIczIcp = 2, tsKlicoveZuj = 3 };

    static TPorovnaniStav p_Porovnej(const QString& pText1, const QString& pText2, TPorovnani pCo,
                                     bool pJenDopravce);
    // pEdits1 is the subject's set, pEdits2 the participant's (the placeholder IČO of
    // a citizen is looked for in pEdits1). With pObarvuj the pairs are coloured.
    static TPorovnaniStav p_Porovnej(const TDAVudadPorovnaniSubjektuEdits& pEdits1,
                                     const TDAVudadPorovnaniSubjektuEdits& pEdits2, bool pJenDopravce,
                                     bool pObarvuj);
    static bool p_IsKlicove(TPorovnaniStav pPorovnaniStav);
    // The more severe of two results.
    static TPorovnaniStav p_Horsi(TPorovnaniStav pA, TPorovnaniStav pB);

    // Open queries with the comparison row (ICO, ICZ_ICP, ZUJ, OBEC, ULICE, PSC,
    // NAZEV1, TYPSUB) of a subject / a participant; no row when there is none.
    static std::unique_ptr<db::Query> p_GetSubjekt(qint64 pIdSub, db::Database* pDb);
    static std::unique_ptr<db::Query> p_GetUcastnik(qint64 pIdUcastnik, db::Database* pDb);
    static TPorovnaniStav p_PorovnejUcastnikSubjekt(qint64 pIdUcastnik, qint64 pIdSub, db::Database* pDb,
                                                    bool pJenDopravce);
    static void p_NaplnSubjekt(qint64 pIdSub, TDAVudadPorovnaniSubjektuEdits& pEdits, db::Database* pDb);
    static void p_NaplnUcastnik(qint64 pIdUcastnik, TDAVudadPorovnaniSubjektuEdits& pEdits, db::Database* pDb);
    // What the register database Dunsel holds for the compared identification at the
    // date: the facility of its IČZ, the establishment of its IČP, else (pSidlo) the
    // seat of its IČO, filled into pEdits; true when found. A mobile facility is not
    // compared (false). pLblPopis and pLblNenalezeno (may be null) get a caption of
    // what was looked up and the note shown when nothing is found. Without a
    // connected register database: false, nothing changes.
    static bool p_NaplnUcastnikDunsel(const QDate& pDatumPrepravy, QLabel* pLblPopis, QLabel* pLblNenalezeno,
                                      const TDAVudadPorovnaniSubjektuEdits& pEditsPorovnavaci,
                                      TDAVudadPorovnaniSubjektuEdits& pEdits, bool pSidlo, db::Database* pDbDunsel);
    static void p_Kopiruj(const TDAVudadPorovnaniSubjektuEdits& pEditsFrom, TDAVudadPorovnaniSubjektuEdits& pEditsTo);
    // The participants meeting pWhere (a condition over the participant table U and
    // the transport P, values as parameters of pParams) are all carriers, and there
    // is at least one.
    static bool p_JsouVsechnoDopravci(const QString& pWhere, db::Database* pDb,
                                      const QVariantMap& pParams = {});
    static TPorovnaniStav p_PorovnejUcastnikUcastnik(qint64 pIdUcastnik1, qint64 pIdUcastnik2, db::Database* pDb,
                                                     bool pJenDopravce);

    // --- Links of participants to subjects. pIdUcastnici: participant keys separated by
    // ","; a list holding anything but numbers is refused before any statement runs.
    // Every change applies to all listed participants and is committed (retaining);
    // a failure rolls back (retaining) and is reported.
    // The keys of a list; false (with an error box) for anything but numbers.
    static bool p_SeznamUcastniku(const QString& pIdUcastnici, QList<qint64>& pIds);
    // Whether the link of the listed participants may change (not the evident's own
    // party, not a partner of waste records or stock movements made from the transport).
    static bool p_PredKontrolaPropojeni(const QList<qint64>& pIds, db::Database* pDb);
    // Whether the listed participants may be linked to pIdSub (asks when key data differ).
    static bool p_KontrolaPropojeni(const QList<qint64>& pIds, qint64 pIdSub, db::Database* pDb);
    // Links to a subject chosen in the subject look-up (main database of the environment);
    // false when refused before the look-up; pIdSub the choice (back to its entry value
    // when the link check refuses).
    static bool p_PropojeniNaSubjektJiny(const QString& pIdUcastnici, qint64& pIdSub, bool pUpdateAndCommit);
    // Links to a subject made in the subject card, pre-filled from the first participant.
    static bool p_PropojeniNaSubjektNovy(const QString& pIdUcastnici, qint64& pIdSub, bool pUpdateAndCommit,
                                         TUcastnikPrepravy pTyp);
    static bool p_PropojeniNaSubjektZrusit(const QString& pIdUcastnici, db::Database* pDb);
    // Overwrites the listed participants with the data of subject pIdSub after the
    // participant checks; all or nothing.
    static bool p_AktualizujUcastnikaPodleSubjektu(const QString& pIdUcastnici, qint64 pIdSub, db::Database* pDb);
};
