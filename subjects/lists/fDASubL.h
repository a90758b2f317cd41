// fDASubL: the subject list and look-up TfrmDASubL ("Subjekty").
//
// Modules choose one subject or several through this modal list; the framework's
// subject look-ups (DA_GetLovSubOlm, DA_GetLovSubEvi) create it through
// DA_SubLFormHandler (Install puts it there), set its fields and its statement, show it
// and read the chosen rows back. From the list the user inserts, changes, copies and
// deletes subjects through the subject card (DA_OtevriSubjekt), marks subjects for
// bulk work (TOznacovaniSubjektu), edits a subject's billing address, and inserts a
// firm found in the register database DUNSEL or opens the register's facility detail.
// The layout of the window and of the grid is stored per user (TFormDesign).
//
// Sources by concern: fDASubL.cpp (controls, showing, closing, statements, display),
// fDASubLAkce.cpp (insert, change, copy, delete, billing address, marks),
// fDASubLDunsel.cpp (the register actions).
#pragma once

#include <QColor>
#include <QDialog>
#include <functional>
#include <memory>

#include "DAdbtlm.h"
#include "uFormDesign.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class TADBGrid20;
class TActionList;

namespace db {
class DataSet;
class Query;
}  // namespace db

class TfrmDASubL : public QDialog, public DAdbtlm::TDASubLForm {
    Q_OBJECT
  public:
    explicit TfrmDASubL(QWidget* pParent = nullptr);
    ~TfrmDASubL() override;

    // Makes the framework's subject look-ups open this list; programs call it once.
    static void Install();
    // Tests answer the modal window through it (called after FormShow; its result is
    // the modal result). Without a display and without the handler the window is not
    // shown and the answer is Cancel.
    static std::function<int(TfrmDASubL&)> OnExecModal;
    int exec() override;

    // The base statement that p_FiltrZrus restores: the list's columns, the seats and
    // the facilities directly under their seat.
    static QString BaseSelect();
    // The condition of the box "Nezobrazovat sídla bez Identifikátoru".
    static QString PodminkaSidel();

    // --- Controls
    std::unique_ptr<db::DataSet> setLov;
    qint64 setLovTag = 0;  // the subject to position on at the next refresh (0: none)
    TADBGrid20* grdSub;
    QCheckBox* chkFiltr;
    QCheckBox* chkNeSidla;
    QCheckBox* chkShowSkryteSub;
    QLabel* pnlInfoMultiselect;
    QLabel* pnlPcInfo;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    QToolButton* btnFaktAdr;
    QToolButton* btnShowZarizVarg;
    QMenuBar* mnuHlavni;
    QMenu* mnuSubjekty;
    QMenu* mnuDunsel;
    TActionList* actList;
    QAction *aIns, *aUpd, *aDel, *aRefr, *aFind, *aCopy, *aFaktAdr, *aSubVyb, *aSubOznVse, *aSubOdOzn;
    QAction *aDunselFind, *aShowZarizVarg, *aSidlo, *aProvoz, *aObcan;

    // --- Own state
    std::unique_ptr<db::Query> fvQry;
    TFormParams fvFormDesign;
    int fvStart = -1;
    bool FZobrazeneTucne = false;

    // --- TDASubLForm
    db::DataSet* LovDataSet() override { return setLov.get(); }
    void p_LoadSave(bool pLoad) override;
    void p_UpravSqlPodlePredavajici() override;
    void p_UpravSqlPodleFiltruNaSidla() override;
    qint64 p_DunselFind() override;
    bool p_OtevriSubjekty(qint64& ppIdSub, const QString& ppSubSidPro, bool vKopie, bool pPrednastavitIcz) override;
    void SetFiltr(bool pChecked, bool pEnabled) override;
    void SetFiltrEnabled(bool pEnabled) override;
    void SetNeSidla(bool pChecked) override;
    void SetFaktAdr(bool pOn) override;
    void SetMultiSelect(bool pMulti) override;
    DAdbtlm::TSubArray SelectedIds() const override;
    bool ShowModal() override;

    // --- Form events
    void FormShow();
    void FormClose();

    // --- Operations
    void p_FiltrZrus();
    void p_NastavAkce();
    void p_NastavZobrazeni();
    // The box "Zobrazit skryté subjekty" is in force (shown); the widget's own flag
    // tells nothing before the window is shown.
    bool SkryteSubViditelne() const { return fvSkryteSubViditelne; }

    // --- Actions
    void aInsExecute();
    void aUpdExecute();
    void aDelExecute();
    void aRefrExecute();
    void aCopyExecute();
    void aFaktAdrExecute();
    void aSubVybExecute();
    void aSubOznVseExecute();
    void aSubOdOznExecute();
    void aShowZarizVargExecute();

    // How a row is drawn: marked by the user (yellow background, or yellow text when
    // drawn as selected), the highlight of a selected row of a multi-selection grid,
    // bold for a member of an operating unit in the Olm program.
    struct TVzhledRadku {
        bool ZlutePozadi = false;
        bool ZlutyText = false;
        bool Zvyrazneni = false;
        bool Tucne = false;
    };
    TVzhledRadku VzhledRadku(int pRow, bool pVybrany) const;
    // A mouse click on a data row (0-based) with its keys: the Shift-click range of a
    // multi-selection grid.
    void GridClick(int pRow, Qt::KeyboardModifiers pShift);

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void vytvorAkce();
    void vytvorSloupce();
    void nastavPole(db::DataSet& pSet);
    void spocitej(db::DataSet& pSet);
    void najdiId(qint64 pId);
    qint64 aktualniId() const;
    bool maRadek() const;
    bool fvSkryteSubViditelne = true;
    bool fvZobrazeno = false;
    bool fvZavreno = false;
};
