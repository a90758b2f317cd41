// fDAPorovnaniZaznamuSepno: the window "Porovnání lokálního záznamu se SEPNO".
//
// One local transport record and the same sheet in SEPNO side by side, as the engine
// (TPorovnaniZaznamuSepno) loaded and paired them: header values, loading places with
// their wastes, carriers. Differences are marked; unpaired items are linked by dragging
// one onto its counterpart; the local record is synchronised to SEPNO (Synchronizace)
// or sent to SEPNO as a correction. Only the engine's entry points create the window;
// they also use it unshown for the synchronisation alone.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

#include "uDAVudad.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uStavSynchronizace.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QTabWidget;
class TABitBtn;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

struct TDragInfo {
    bool StartLeft = false;  // the dragged item is on the local side
    qint64 StartId = -1;
};

class TfrmDAPorovnaniZaznamuSepno : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAPorovnaniZaznamuSepno(QWidget* pParent = nullptr);
    ~TfrmDAPorovnaniZaznamuSepno() override;

    // Fills every grid from the engine ("Zobrazit pouze odlišné údaje" ticked).
    void Inicializace();
    // True unless all three tabs carry the icon of equality.
    bool NalezenProblem() const;
    // Brings the local record into line with SEPNO (see fDAPorovnaniZaznamuSepnoSynchro.cpp).
    void Synchronizace();

    // Shows the window modally; tests answer it here (the window is initialised).
    static std::function<int(TfrmDAPorovnaniZaznamuSepno& pOkno)> OnExecModal;
    // The reporter as the header shows it: its IČO and name, the empty parts left out
    // (an empty text when it has neither).
    static QString TextOhlasovatele(const TUcastnik& pUcastnik);
    int exec() override;

    // --- Used by the synchronisation and set by the entry points
    db::Database* FDb = nullptr;
    TPorovnaniZaznamuSepno* FPorovnani = nullptr;  // owned by the entry point
    TUcastnikPrepravy FRoleEvident = TUcastnikPrepravy::upNil;
    std::unique_ptr<TParametryPripojeni> FParametryPripojeni;
    TStavSynchronizace FStavSynchronizace = TStavSynchronizace::ssNespustena;
    bool FTichaSynchronizace = false;
    bool FDotazPredZahajenim = true;
    QString FDuvodNesynchronizace;
    bool FNovePridaneVraky = false;
    bool FNovePridaneOdpZVraku = false;
    bool FFormShowing = false;
    TDragInfo FDragInfo;

    // Manual linking (the mouse handlers call these; public for the tests). Start: the
    // current row of the grid is dragged; false when it may not be. Drop: on the row
    // pRadek (0-based) of the same grid; false when refused or declined.
    bool p_ZacatekTazeni(TADBGrid20* pGrid);
    bool p_LzePustit(TADBGrid20* pGrid, int pRadek) const;
    bool p_Pustit(TADBGrid20* pGrid, int pRadek);
    void p_ZrusSparovani();
    void p_OpravitVSepno();
    // The tab icon (image index, -1 none) of tab 0, 1 or 2.
    int IkonaZalozky(int pIndex) const { return FIkony[pIndex]; }

    // Controls and data sets.
    QLabel* lblInfo;
    QLineEdit* edtIcol;
    QLineEdit* edtInterniCislo;
    QLineEdit* edtDatumOhlaseni;
    QLineEdit* edtPosledniZmena;
    QLabel* imgStav;
    QLabel* lblStav;
    QLabel* imgVarovani;
    QLabel* lblOhlasovatelPopis;  // "Ohlašovatel:", hidden with the value when there is none
    QLabel* lblOhlasovatel;
    QLabel* lblTypOdesilatele;
    QCheckBox* chkOdlisne;
    QCheckBox* boxHideNakl;
    TABitBtn* btnZrusSparovani;
    QTabWidget* pcMain;
    QGroupBox* grpDetail;
    QGroupBox* grpDetailDopr;
    TADBGrid20* grdZakladniUdaje;
    TADBGrid20* grdNakl;
    TADBGrid20* grdOdp;
    TADBGrid20* grdDetail;
    TADBGrid20* grdDoprava;
    TADBGrid20* grdDetailDopr;
    TABitBtn* btnOpravit;
    TABitBtn* btnSynchro;
    TABitBtn* btnZavrit;
    std::unique_ptr<db::DataSet> setZakladniUdaje, setNakl, setOdp, setDetail, setDoprava, setDetailDopr;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void Obnovit();
    void NaplnHlavicku();
    void NaplnZakladni();
    void NaplnNakladky();
    void NaplnOdpady();
    void NaplnDetail();
    void NaplnDopravy();
    void NaplnDetailDopravy();
    void NastavIkony();
    void RozvrzeniPopisku();
    void PridejRadek(db::DataSet& pSet, const QString& pUdaj, const QString& pVurev, const QString& pSepno);
    bool LokalniExistuje() const;
    // The evident check before synchronising; pOprava: the user asked for a correction.
    bool KontrolaEvidenta(bool& pOprava);
    void ZapisHlavicky();
    void ZapisNakladek();
    void ZapisDoprav();
    bool EvidentJeOdesilatel() const;

    int FIkony[3] = {-1, -1, -1};
    bool FDetailNakladky = true;  // the detail shows the loading place (else the waste)
    bool FPlneni = false;         // refilling: row changes do not reload
    QPoint FTahStart;
    TADBGrid20* FTahGrid = nullptr;
    QString FNavrzeneInterniCislo;
    QList<QLabel*> FPopiskySepno;  // the "SEPNO" captions over the pair grids
    QList<QSpacerItem*> FMezeryPopisku;  // the room before each "SEPNO" caption in its row
    QList<TADBGrid20*> FGridyPopisku;
};
