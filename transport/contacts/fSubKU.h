// fSubKU: the edit form of one contact person ("Kontakt"), a row of SUB_KON in the
// data set of the contact list, which puts it into insert or edit state and sets the
// role boxes first. The form saves the row itself; a new key that collides with an
// existing row repairs the key generator and saves under the next free key.
#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "fSubK.h"

class QCheckBox;
class QPushButton;
class QToolButton;
class TADBEdit;

namespace db {
class DataSet;
}

class TfrmSubKU : public QDialog {
    Q_OBJECT
  public:
    TfrmSubKU(db::DataSet* pDataset, const THelpShowEvent& pHelpShowEvent, QWidget* pParent = nullptr);
    ~TfrmSubKU() override;
    static TfrmSubKU* CreateForm(db::DataSet* pDataset, const THelpShowEvent& pHelpShowEvent);

    // The key generator of SUB_KON set past the highest key: pNewId := MAX(ID_KON) + 1
    // (1 for an empty table), the generator one above it. False when the environment's
    // database is not connected or its transaction not active.
    static bool OpravGenerator(qint64& pNewId);

    // Tests answer the modal form here.
    static std::function<int(TfrmSubKU& pOkno)> OnExecModal;
    int exec() override;

    static constexpr int HelpContext = 2110;
    bool fvModi = false;
    QString FPathPrn;

    TADBEdit* edtPrijmeni;
    TADBEdit* edtJmeno;
    TADBEdit* edtTitulP;
    TADBEdit* edtTitulZ;
    TADBEdit* edtUlice;
    TADBEdit* edtObec;
    TADBEdit* edtPsc;
    TADBEdit* edtTel1;
    TADBEdit* edtTel2;
    TADBEdit* edtFax;
    TADBEdit* edtMail1;
    TADBEdit* edtMail2;
    TADBEdit* edtWeb;
    TADBEdit* edtObcanka;
    TADBEdit* edtPozn;
    QToolButton* btnUlice;
    QToolButton* btnObec1;
    QToolButton* btnPsc;
    QToolButton* btnMail1;
    QToolButton* btnMail2;
    QToolButton* btnWeb;
    QCheckBox* chkOsoOdp;
    QCheckBox* chkOsoOsv;
    QCheckBox* chkOsoPov;
    QPushButton* btnOk;
    QPushButton* btnStorno;
    QPushButton* btnHelp;

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void done(int pResult) override;

  private:
    bool FormCloseQuery(int& pResult);
    bool p_Uloz();
    void p_LovUlice();
    void p_LovObec();
    void p_LovPsc();
    void p_Mail(TADBEdit* pEdit);
    void p_Web();
    QString p_Text(const char* pPole) const;
    void p_Nastav(const char* pPole, const QString& pHodnota);

    db::DataSet* FDataSet;
    THelpShowEvent FHelpShowEvent;
    bool m_zobrazen = false;
};
