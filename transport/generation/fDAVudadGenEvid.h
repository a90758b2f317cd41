// fDAVudadGenEvid: "Generování evidence odpadů z VUREV" - the options of a batch
// generation run. For one transport only the groups of the evident's role and its
// sender type show; a bulk run adds the range of transports.
#pragma once

#include <QDate>
#include <QDialog>

#include "DAdbtlm.h"
#include "uDAVudadGenEvid.h"
#include "uDAVudadZaznamy.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TADateEdit;

class TfrmDAVudadGenEvid : public QDialog {
    Q_OBJECT
  public:
    TfrmDAVudadGenEvid(db::Database* pDB, bool pHromadne, qint64 pIdPre, QWidget* pParent = nullptr);

    // True when confirmed; pGen then holds the options (empty otherwise).
    static bool OpenForm(db::Database* pDB, bool pHromadne, qint64 pIdPre, TVudadGen& pGen);
    // The sender's handling codes, "B00" replaced by the code of the partner's type.
    static void NaplnKomboNaklOdes(db::Database* pDB, const DAdbtlm::TSubjekt& pSubPart, QComboBox* pCombo,
                                   bool pParova);

    // Whether the evident is the transport's sender or recipient (one transport).
    bool EvidentJeUcastnikem() const;
    void FormShow();
    void Viditelnost();
    // The close checks of a confirmation; false keeps the form open.
    bool FormCloseQuery();
    TVudadGen Volby() const;
    void NastavPartnera(qint64 pIdSub);
    void btnPartnerClick();
    void btnPrijNaklClick();
    void cmbPrijNaklChange();

    QDate FSpusteniSepno;
    TPreprava FPreprava;
    TUcastnik FOdesilatel, FPrijemce;
    db::Database* FDb;
    qint64 FIdPre;
    bool FHromadne;
    DAdbtlm::TSubjekt FSubPart;

    QPushButton *btnGenerovat, *btnStorno, *btnPartner, *btnPrijNakl, *btnNastaveni;
    QGroupBox *grpRozsah, *grpOdesilatel, *grpPrijemce, *grpNakladky;
    TADateEdit *edtRozsahOd, *edtRozsahDo;
    QCheckBox *boxRozsahPotvrzeno, *boxRozsahSepnoNe, *boxRozsahSpec;
    QRadioButton *rbVsechny, *rbOznacene;
    QWidget* pnlStavyNe;
    QLabel* lblStavyNe;
    QCheckBox* boxOdesGenEvid;
    QWidget *pnlGenOdes, *pnlTypOdesilatele;
    QWidget* pnlTyp[4];
    QComboBox* cmbNaklOdes;
    QCheckBox* boxOdesParova;
    QLabel *lblOstatInfo, *lblPartner;
    QLineEdit* edtPartner;
    QCheckBox *boxPrijGenEvid, *boxPrijParova;
    QWidget* pnlPrijNakl;
    QLabel* lblPrijNakl;
    QComboBox* cmbPrijNakl;
    QLineEdit* edtPrijNakl;
    QLabel* lblNakl34;

  protected:
    void done(int pResult) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};
