// fDAVudadU: "Ohlašovací list pro přepravu nebezpečných odpadů po území ČR" - the
// editor of one transport record or template: new, edit, copy (also across modes and as
// one step of a bulk generation from templates). It writes the header row through the
// register's header data set; the checks and the save are TVudadUlozeni's.
#pragma once

#include <QDialog>
#include <functional>

#include "uDAVudadUlozeni.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTimer;
class QWidget;
class TADateEdit;
class TAEdit;

namespace db {
class DataSet;
}

class TfrmDAVudadU : public QDialog {
    Q_OBJECT
  public:
    TfrmDAVudadU(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, QWidget* pParent = nullptr);

    static bool OpenFormInsert(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, qint64& pNewID);
    static bool OpenFormEdit(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, bool pMuzuMenit);
    static bool OpenFormCopy(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, qint64 pCopyId,
                             bool pCopyInverzne, qint64& pNewID, bool pHromadnaKopie);
    static void ClearCopyPreset();

    // The vehicle-marking and the safety-sign dialogs, bound by whoever provides them
    // (unset: the buttons do nothing).
    static std::function<bool(quint16& pTypVuz, QString& pTypPrep)> OnOznaceniVozidla;
    static std::function<void()> OnTiskZnacek;

    // Set up for a run (what the openers do before showing).
    void NastavEditaci(bool pMuzuMenit);
    void NastavKopii(qint64 pCopyId, bool pCopyInverzne, bool pHromadnaKopie);
    // What showing does: fills the fields, applies the layout, clears the change mark.
    void Priprav();
    // OK: the checks and the save; true when saved (the dialog then closes).
    bool Potvrdit();
    void p_Layout();

    const TVudadEditorStav& Stav() const { return S; }
    bool Modi() const { return FModi; }
    qint64 NewId() const { return S.NewId; }

    // Controls (names as the users' manuals know them).
    QWidget *pnlIcol, *pnlSablona, *pnlTypOhl, *pnlOrpSop, *pnlUcastnici, *pnlDatumy, *pnlDoklady, *pnlPoznamky,
        *pnlADR;
    TAEdit *edtICOL, *edtIntCislo, *edtPocetJizd, *edtNazevSablony, *edtOrpSop, *edtOrpNazev;
    QPushButton *btnDosadIntCis, *btnOrpSop, *btnDosadORP;
    QCheckBox *boxKyvadlo, *boxSepnoNe, *boxSpec;
    QLabel *imgExistOdpad, *lblCopyInfoZdroj, *lblPocetJizd, *lblICOL;
    QRadioButton *rbStac, *rbMobSber, *rbMobZprac, *rbCinnostORP, *rbOdesilatel, *rbPrijemce;
    QGroupBox *grpOhlasovatel, *grpOdesilatel, *grpPrijemce;
    TAEdit *edtOdesIco, *edtOdesIczIcp, *edtOdesNazev, *edtOdesUlice, *edtOdesObec, *edtOdesPSC, *edtOdesZuj,
        *edtOdesTel;
    TAEdit *edtPrijIco, *edtPrijIczIcp, *edtPrijNazev, *edtPrijUlice, *edtPrijObec, *edtPrijPsc, *edtPrijZuj,
        *edtPrijTel;
    QPushButton *btnSubOdes, *btnSubOdesFiltr, *btnOdesEvid, *btnOdesDel, *btnOdesToPrij;
    QPushButton *btnSubPrij, *btnSubPrijFiltr, *btnPrijEvid, *btnPrijDel;
    TADateEdit *edtDatPredDopr, *edtDatPredPrij;
    QTimeEdit *edtCasPredDopr, *edtCasPredPrij;
    QListWidget* listDoklady;
    QPushButton *btnDins, *btnDUpd, *btnDdel;
    TAEdit *edtPoznamka, *edtInterniPoznamka;
    QPlainTextEdit *memPoznamkaADR, *memPoznamkaEvidenta;
    QPushButton *btnOznaceniVozidla, *btnTiskZnacek, *btnVyjmoutZkontroly;
    QPushButton *btnOk, *btnStorno;

    // Participant changes (the buttons and keys call these).
    void VyberUcastnika(bool pOdesilatel, bool pSFiltrem);
    void DosadEvidenta(bool pOdesilatel);
    void SmazUcastnika(bool pOdesilatel);
    void PrevezmiSubjekt(bool pOdesilatel, qint64 pIdSub);
    // The look-up condition of an announced row: the same IČO and identifier as the
    // participant it had when opened (values checked, never raw input).
    static QString FiltrStejnehoUcastnika(const TUcastnik& pPuvodni);
    QString FiltrUcastnika(bool pOdesilatel) const;
    void DosadInterniCislo();
    void PridatDoklad(const QString& pText);

  public slots:
    void done(int r) override;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

  private:
    void p_Nacti();
    void p_Vychozi();
    void p_Kopie();
    void p_ZobrazUcastniky();
    void p_ZobrazUcastnika(bool pOdesilatel);
    void p_DoStavu();
    void p_ZeStavu();
    void p_Zmena();
    void p_KontrolaIcz();
    void p_Termin();
    TStavVUREVTyp p_StavRadku() const;
    bool p_Sablona() const { return S.JeSablona(); }
    int p_TypOdesilatele() const;

    db::DataSet* FSetHlavicka;
    TVudadEditorStav S;
    TPreprava FZdroj;
    bool FModi = false;
    bool FFormShown = false;
    bool FPripraveno = false;
    bool FVelikostDana = false;  // the first showing gave the window its size
    bool FNacitani = false;
    bool FOkPovolen = true;
    QTimer* FBlikani = nullptr;
};

// "Připojený doklad": one attached-document text.
class TfrmDAVudadDokladU : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAVudadDokladU(QWidget* pParent = nullptr);
    static bool OpenForm(bool pEdit, QString& pText);
    TAEdit* edtNazev;
    QPushButton *btnOk, *btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
