// fKtlL: the waste catalogue (table KATALOG), "Katalog odpadů".
//
// The catalogue is browsed as a tree of groups (level 1), subgroups (2) and wastes
// (3), or as one list of every waste (level 0) filtered by category, by the codes
// ending in 99 and by a part of the name. The names are those of the edition valid on
// fvDateFrom: from 1 January 2025 the 2025 names (NAZEV2025) and the 8-character
// codes beside the 6-character ones; before (or without a date) the old names where
// they are set, and the 8-character codes only with fvNoveOdpady. The date is the
// opener's, never the clock's. Codes of group 50 (the system's electrical wastes) are
// listed only with fvShow50.
//
// In multi-select mode the user marks wastes and groups (click, Shift-click for a
// block, Ctrl-click to toggle, Ctrl+F11 all listed, Shift+F11 none) and the four
// insertion filters go back to the opener. The filters are stored for everybody
// under the user "DADBTLM", program "TLM", section "Katalog".
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "fCisL.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TfrmKtlL : public TADialog, public TCisLovForm {
    Q_OBJECT
  public:
    explicit TfrmKtlL(QWidget* pParent = nullptr);
    ~TfrmKtlL() override;

    // Set by the form and the opener.
    quint8 fvMode = 1;
    bool fvShow50 = false;
    bool fvMulti = false;
    bool fvNoveOdpady = false;
    QDate fvDateFrom;  // null: no date
    quint8 FTyp = 0;   // 0 the stored filters, 1 hazardous wastes, 2 other wastes
    QString fvKat[4];  // the code last current on each level (level 0 stays empty)
    int fvStart = 0;

    // Controls.
    QLabel* pnlTitle;
    QRadioButton* btnZobrSkup;
    QRadioButton* btnZobrVse;
    QPushButton* btnPrev;
    QPushButton* btnNext;
    QGroupBox* boxPodm;
    QCheckBox* chkKtgO;
    QCheckBox* chkKtgN;
    QCheckBox* chkOdp99;
    QLineEdit* edtHledej;
    QGroupBox* boxPodmVloz;
    QCheckBox* boxVlozON;
    QCheckBox* boxVlozOnlyO;
    QCheckBox* boxVlozOnlyN;
    QCheckBox* boxVloz99;
    QGroupBox* boxOdpad;
    QPlainTextEdit* memOdpad;
    TADBGrid20* grdKtl;
    QLabel* txtTip;
    QLabel* imgTip;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    QAction* aEsc;
    QAction* aHledej;
    QAction* aOznZobr;
    QAction* aOznNic;

    db::DataSet* setKtlL() const { return fvSet.get(); }
    TCisOznaceni& Oznaceni() { return fvOznaceni; }

    // Builds the list of the level, reopens it, keeps the position, adjusts the form.
    void p_SetViewMode(quint8 pMode);
    // Navigation as the grid's keys and the buttons run it.
    void Dolu();     // levels 1 and 2: one level down
    void Nahoru();   // levels 2 and 3: one level up
    void Vyber();    // double-click or Enter: down on levels 1, 2; OK on 0, 3
    // A left press in the grid on the current record (after the grid moved to it).
    void MysStisk(Qt::KeyboardModifiers pShift);
    void OznacZobrazene();
    void OdznacVse();
    bool Potvrd();
    void Zrus();
    bool Zobrazuje() const { return fvZobrazuje; }

    // The stored filters.
    static const char* const Sekce;  // "Katalog"

    // TCisLovForm
    void LovVstupy(const TDALovRequest& pRequest) override;
    db::DataSet* LovSeznam() override { return fvSet.get(); }
    TDBGrid* LovMrizka() override;
    int LovZobraz() override { return exec(); }
    void LovVystupy(TDALovResult& pResult) override;

    int exec() override;
    static std::function<int(TfrmKtlL& pForm)> OnExecModal;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void done(int pResult) override;

  private:
    void Zobrazeni() override;
    void NactiNastaveni();
    void UlozNastaveni();
    void ZmenaFiltru();
    void SirkyOdpadu(bool pPodm);
    int LevyOkrajOdpadu() const;
    void PopisOdpadu();

    db::Database* fvDb = nullptr;
    std::unique_ptr<db::DataSet> fvSet;
    TCisOznaceni fvOznaceni;
    bool fvZobrazuje = false;
    bool fvNastavuje = false;  // the show-time presets are being applied
};
