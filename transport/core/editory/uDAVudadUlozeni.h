// uDAVudadUlozeni: the checks and the save of the transport record editor. The editor
// hands its working state (the values of the dialog and what it knows of the edited or
// copied row) to TVudadUlozeni; the checks show their own boxes, the save writes the
// participants, the header row through the register's header data set, the copied child
// rows, the attached documents and the changes of loading places, and commits retaining.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

#include "uDAVudadZaznamy.h"

namespace db {
class DataSet;
class Database;
}  // namespace db

// The editor's values and working state.
struct TVudadEditorStav {
    qint64 IdSubEvid = -1;
    bool Edit = false;
    qint64 CopyId = -1;
    bool RezimSablon = false;
    bool CopyInverzne = false;
    bool HromadnaKopie = false;
    bool PrvniZavreniPriKopii = false;  // the check boxes marked quiet are not shown
    qint64 NewId = -1;

    // Dialog values.
    QString ICOL;
    QString InterniCislo;
    bool Kyvadlo = false;
    QString PocetJizd;
    bool SepnoNe = false;
    QString NazevSablony;
    bool PouzeEvidence = false;  // ELP_SPEC: kept in the records only, never announced to SEPNO
    quint16 TypOdesilatele = 0;  // 1 to 4, 0 none selected
    QString KodOrp;
    bool OrpViditelne = false;  // the ORP panel is shown (sender types 3 and 4)
    bool OhlasovatelOdesilatel = false;
    bool OhlasovatelPrijemce = false;
    TUcastnik Odesilatel, Prijemce;
    TUcastnik PuvodniOdesilatel, PuvodniPrijemce;
    QString OdesTel, PrijTel;  // the phone edits
    QDate DatPredani;
    QTime CasPredani;
    QDate DatPrevzeti;
    QTime CasPrevzeti;
    QStringList Doklady;
    QString Poznamka, PoznamkaADR, PoznamkaEvidenta, InterniPoznamka;
    quint16 TypVuz = 0;
    QString TypPrep;

    bool OpravitNakladkyPodleOdesilatele = false;
    bool SmazatNakladky = false;

    bool JeKopie() const { return CopyId > 0; }
    // The saved row is a template: a new or edited row in template mode, a template made
    // from a record, a template copied within template mode.
    bool JeSablona() const;
    // ELP_ID of the edited row, -1 otherwise.
    qint64 IdRadku(const db::DataSet* pHlavicka) const;
};

// Which field the failed check concerns, so that the dialog can focus it.
enum class TVudadPole { zadne, nazevSablony, odesilatel, prijemce, datPredani, datPrevzeti, typOdesilatele,
                        ohlasovatel, odesTel, prijTel };

class TVudadUlozeni {
  public:
    TVudadUlozeni(TVudadEditorStav& pStav, db::DataSet* pHlavicka);

    // The checks before saving in their order; false stops the save (the box was shown
    // unless it is quiet during the automatic first OK of a bulk generation).
    bool Kontroly();
    // The save after the checks; false keeps the dialog open (rolled back).
    bool Uloz();
    // Both; what OK and the Yes to the save question run.
    bool KontrolyAUloz() { return Kontroly() && Uloz(); }

    TVudadPole ChybnePole() const { return FPole; }

    // Europe/Prague: whether the local moment exists (it does not inside the spring
    // change to summer time).
    static bool CasExistuje(const QDate& pDatum, const QTime& pCas);
    // The refusal of such a moment (the editor's, and the announce's of a record that
    // did not pass the editor).
    static QString TextNeexistujicihoCasu(const QDate& pDatum, const QTime& pCas);
    // The year of the takeover date, or of the start date when that gives 1990 or less.
    static int RokPrepravy(const QDate& pPredani, const QDate& pPrevzeti);

    // The copy preset: the dates and times of the last saved bulk-generation step.
    static TPreprava& CopyPreset();

  private:
    bool KontrolaSablony();
    bool KontrolaZaznamu();
    bool KontrolySpolecne();
    bool KontrolaRokuArchivu();
    bool Chyba(const QString& pText, bool pTiche, TVudadPole pPole);
    bool Varovani(const QString& pText, bool pTiche, TVudadPole pPole);
    void UlozUcastnika(TUcastnik& pUcastnik, const TUcastnik& pPuvodni, const QString& pTel);
    void ZapisHlavicku(bool pSablona);
    void KopirujPodrizene(qint64 pIdZdroj, qint64 pIdNovy);
    void PresmerujNakladky(qint64 pId);

    TVudadEditorStav& S;
    db::DataSet* FHlavicka;
    db::Database* FDB;
    TVudadPole FPole = TVudadPole::zadne;
};
