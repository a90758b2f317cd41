// fDAVudadAktualizaceSubjektu: the check before a subject's data change ("Změna
// údajů subjektu").
//
// A subject may be linked to transport participants (ELP_UCASTNIK.ELU_IDSUB), be
// used in the waste records and stock movements, and be registered in the register
// database Dunsel. Before its data change the check finds what the change would put
// out of agreement, warns in one window with a panel per finding and answers
// whether the change may go ahead. Participant mode: the subject takes over the
// data of a participant, and the window writes them after the user agrees. New-data
// mode: a caller proposes new data and performs the change itself on a true answer.
#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "DASubSluzby.h"
#include "uDAVudadPorovnaniSubjektu.h"
#include "uDAVudadZaznamy.h"

class QCheckBox;
class QFrame;
class QLabel;
class QKeyEvent;
class TABitBtn;
class TAImage;

namespace db {
class Database;
}

// The proposed new data of a subject (new-data mode); the caller frees it. The fields
// are those the subject card hands over (SubSluzby::TAktualizaceUcastnikuUdaje);
// pProvadetKontroluUDalsich is the output: go on checking the further subjects of a
// bulk operation.
class TDAVudadAktualizaceSubjektuParams : public SubSluzby::TAktualizaceUcastnikuUdaje {
  public:
    TDAVudadAktualizaceSubjektuParams() = default;
    explicit TDAVudadAktualizaceSubjektuParams(const SubSluzby::TAktualizaceUcastnikuUdaje& pUdaje)
        : SubSluzby::TAktualizaceUcastnikuUdaje(pUdaje) {}
};

class TfrmDAVudadAktualizaceSubjektu : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAVudadAktualizaceSubjektu(QWidget* pParent = nullptr);
    ~TfrmDAVudadAktualizaceSubjektu() override;

    // Participant mode: the subject takes the data of the first participant.
    static bool p_Aktualizuj(qint64 pIdPrepravy, qint64 pIdSub, qint64 pIdUcastnik, db::Database* pDb,
                             db::Database* pDbDunsel);
    // Participant keys separated by ","; an item that is no number raises
    // DAerror::EConvertError.
    static bool p_Aktualizuj(qint64 pIdPrepravy, qint64 pIdSub, const QString& pIdUcastnici, db::Database* pDb,
                             db::Database* pDbDunsel);
    static bool p_Aktualizuj(qint64 pIdPrepravy, qint64 pIdSub, const QList<qint64>& pIdUcastnici,
                             db::Database* pDb, db::Database* pDbDunsel);
    // Merging: subject pIdSubZdroj checked with the current data of pIdSubCil.
    static bool p_Aktualizuj(qint64 pIdSubZdroj, qint64 pIdSubCil, db::Database* pDb, db::Database* pDbDunsel);
    // New-data mode with the caller's data; writes pProvadetKontroluUDalsich back.
    static bool p_Aktualizuj(TDAVudadAktualizaceSubjektuParams& pParams, bool pSidlo);

    // The overview of the subject's occurrences in the records: subject, database,
    // period from, period to.
    using TPrehledVyskytu = std::function<void(qint64 pIdSub, db::Database* pDb, const QDate& pOd, const QDate& pDo)>;
    static TPrehledVyskytu OnPrehledVyskytu;

    // Controls.
    QLabel* Label1;
    QLabel* Label2;
    QFrame* pnlJinaPreprava;
    TAImage* AImage1;
    QLabel* Label4;
    QLabel* Label5;
    TABitBtn* btnJinaPreprava;
    QFrame* pnlJineEvidence;
    TAImage* AImage2;
    QLabel* Label6;
    QLabel* Label7;
    TABitBtn* ABitBtn1;
    QFrame* pnlJinyDunsel;
    TAImage* AImage3;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* lblKlicove;
    QLabel* Label3;
    QCheckBox* cbKontrolaIUDalsichSubjektu;
    TABitBtn* btnYes;
    TABitBtn* btnNo;
    QFrame* Shape1;
    QFrame* Shape2;
    QFrame* Shape3;
    QFrame* Shape4;

  protected:
    // The panels are placed for the findings whenever the window is shown.
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    // Closing with "yes" runs the confirmation step; false keeps the window open.
    void done(int pResult) override;

  private:
    using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;
    bool p_Kontrola();
    bool p_Potvrzeni();
    // The comparison with the register database; shows pnlJinyDunsel on a difference.
    void p_KontrolaDunsel();
    bool p_ZapisUcastnikaDoSubjektu();
    Stav porovnani(bool pJenDopravce);
    bool existuje(const QString& pSql);
    void rozvrhni();
    void btnJinaPrepravaClick();
    void btnVyskytClick();

    qint64 fvIdSub = 0;
    bool fvSidlo = false;
    QList<qint64> fvIdUcastnici;
    db::Database* fvDb = nullptr;
    db::Database* fvDbDunsel = nullptr;
    TPreprava fvPreprava;  // participant mode: the transport of the participants
    std::unique_ptr<TDAVudadPorovnaniSubjektuEdits> fvNewSubjekt;
    bool fvHromadne = false;
    QString fvLabel2Format;
};
