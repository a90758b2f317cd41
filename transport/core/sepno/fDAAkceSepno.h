// fDAAkceSepno: the SEPNO actions window. One opening serves one SEPNO operation on one
// local transport record: it offers the operation's dry run and the operation itself,
// shows the progress of the calls in its log, writes the outcome into the local record,
// verifies it against SEPNO and has the partner notified. The list download pages
// through the SEPNO list in the same window (also hidden).
#pragma once

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

#include "uStavSynchronizace.h"
#include "uVudadAkce.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TfrmDAStornoDuvod;

// What the window remembers between openings: the state in SEPNO of the record whose
// editing started, read by its next correction.
class TDAAkceSepnoMemory {
  public:
    static bool EditaceNeoverena;      // editing allowed although SEPNO was not readable
    static QDateTime DatumOpravySepno;  // the correction time in SEPNO when editing started
    static bool DatumOpravyZapamatovano;
    static void Inicializace();
};

// The comparison of a local record with SEPNO and the partner notification, which the
// comparison engine and the notification install. While unset, a comparison counts as
// not possible (SEPNO not readable) and no notification is sent.
struct TAkceSepnoSluzby {
    // The comparison with the form shown on a problem (or always without pShowIfProblem).
    std::function<TStavSynchronizace(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid, const QString& pIcol,
                                     const TParametryPripojeni* pPripojeni, bool pShowIfProblem)>
        PorovnaniSFormularem;
    // The comparison after an action with the downloaded detail; true when they agree.
    std::function<bool(db::Database* pDb, qint64 pIdPre, qint64 pIdEvid, TDetailPrepravy* pDetail,
                       const TParametryPripojeni* pPripojeni)>
        PorovnaniPoAkci;
    std::function<void(db::Database* pDb, qint64 pIdPre, const TParametryPripojeni* pPripojeni)> TichaSynchronizace;
    // The e-mail to the transport partner after a successful action ("Ohlášení", ...).
    std::function<void(TVudadKomunikace* pAkce, const QString& pNazevAkce, const QDateTime& pCas)> Notifikace;
};
extern TAkceSepnoSluzby gAkceSepnoSluzby;

class TfrmDAAkceSepno : public QDialog {
    Q_OBJECT
  public:
    // One action row of the window.
    class TControlsClass {
      public:
        QWidget* PanelButton = nullptr;
        QWidget* PanelStav = nullptr;
        QPushButton* AkceButton = nullptr;
        QLabel* AkceImage = nullptr;
        QLabel* AkceInfo = nullptr;
        QLabel* StavCaption = nullptr;
        QLabel* StavValue = nullptr;
        QString StavOk, StavError, StavNeprovedeno;
        std::function<void()> Akce;

        bool p_Find(const QObject* pSender) const;
        void p_SetStav(const QString& pText, const QColor& pColor);
        void p_SetValue(const QString& pButton, const QString& pInfo, const QString& pStav, const QString& pStavOk,
                        const QString& pStavError, const QString& pStavNeprovedeno, std::function<void()> pAkce,
                        bool pBold);
        void p_SetValue();
    };

    explicit TfrmDAAkceSepno(QWidget* pParent = nullptr);
    ~TfrmDAAkceSepno() override;

    static bool OpenForm(TVudadKomunikace* pVudadKomunikace, bool& pResultAkce);
    static bool OpenForm(TVudadKomunikace* pVudadKomunikace, bool& pResultAkce, QList<TSepnoZpravaPtr>& pSeznamPreprav,
                         bool pBezFormu);
    // Installs the window as the actions window of the SEPNO operations.
    static void Instaluj();
    // The vendor's internal domain: on a computer of it every change in SEPNO asks first.
    // An installation setting; empty (no question) by default.
    static QString DomenaDodavatele;

    // Sets the window up for the operation; false for an operation it does not serve.
    bool p_Nastav(TVudadKomunikace* pVudadKomunikace, bool pBezFormu);
    // The log callback of the service wrappers.
    void p_Prubeh(TStavKomunikace pStav, const QString& pText);

    std::vector<std::unique_ptr<TControlsClass>> fvAkce;
    TVudadKomunikace* fvVudadKomunikace = nullptr;
    bool FClearPrubehPredAkci = true;
    QList<TSepnoZpravaPtr> FSeznamPreprav;
    bool FResultAkce = false;
    bool FBezFormu = false;
    bool FVypisovatStav = true;
    bool FAutomatickyRezim = false;
    QPlainTextEdit* FMemo = nullptr;

    QPushButton* btnAkce1;
    QPushButton* btnAkce2;
    QPushButton* btnStornoSNahradou;
    QPushButton* btnPrihlaseni;
    QPushButton* btnZavrit;
    QMetaObject::Connection FZavritZavre;  // "Zavřít" closes the window (until it becomes "Pokračovat")
    QLineEdit* edtPopis;
    QLineEdit* edtJmeno;
    QPlainTextEdit* memPrubeh;
    QLabel* lblStav1Caption;
    QLabel* lblStav1;
    QLabel* lblStav2Caption;
    QLabel* lblStav2;
    TfrmDAStornoDuvod* FStornoDuvod = nullptr;

    // The actions (public for the register's automatic runs and the tests).
    void p_ValidaceOhlaseni(TSepnoZpravaPtr pInput = nullptr, TControlsClass* pRadek = nullptr);
    bool p_ValidaceStorno(TSepnoZpravaPtr pInput);
    void p_Ohlaseni();
    void p_ValidaceOpravy();
    void p_Oprava();
    void p_Potvrzeni();
    void p_Zruseni();
    void p_Storno(bool pSNahradou);
    void p_Seznam();
    // The check before an announced record is edited (the window is not shown).
    void p_KontrolaPredEditaci();
    // Whether the computer belongs to the vendor's domain.
    static bool p_JeVDomene();

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    bool p_Spust(TControlsClass* pRadek, const QString& pChyba, bool pKontrolaShody, TWSVudad& pWs);
    bool p_KontrolaShody();
    // After a call whose outcome in SEPNO is unknown (a time-out, an answer that cannot be
    // read): the warning to look the transport up in SEPNO, the record marked for
    // synchronisation and no further change from this window. True when it was so.
    bool p_NejistyVysledek(const TWSVudad& pWs, const QString& pAkce);
    bool p_PotvrzeniZmeny();
    void p_Overeni(QString* pIcolNahradni = nullptr, bool pPoOhlaseni = false);
    void p_OdeslaniOpravy(TControlsClass* pRadek);
    void p_Notifikace(const QString& pAkce, const QDateTime& pCas);
    void p_Automaticky();
    void p_PovolAkce(bool pAno);
    void p_NaplnUcet();
    void p_Radek(const QString& pText);
    void p_PridejKPosledni(const QString& pText);
    void p_NahradPosledni(const QString& pText);
    TControlsClass* radek(int i) { return i >= 0 && i < int(fvAkce.size()) ? fvAkce[size_t(i)].get() : nullptr; }
    qint64 IdSubEvid() const;
};
