// fIdLF: the filter of the identification-sheet list ("Filtr identifikačních listů").
// It collects conditions on the list's sheets and rebuilds the list data set's query
// from them. The list creates it once and keeps it, so that the conditions stay
// between openings, and shows it modally.
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QVariantMap>
#include <QtGlobal>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TABitBtn;

namespace db {
class DataSet;
}

// What the filter needs of its sheet list.
struct TIdLFSeznam {
    db::DataSet* Data = nullptr;          // the list data set
    std::function<bool()> Sablony;        // the list shows templates
    std::function<QString()> SortColumn;  // the grid's active sort column text; empty: none
    std::function<QDate()> DatumOd;       // the list's reference date (catalogue edition); unset: none
    // The list's refinement look-up (text and waste code in, chosen refinement out);
    // unset when the list has none.
    std::function<bool(QString& pUpres, const QString& pKodOdp)> LovUpresneni;
};

class TfrmIdLF : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIdLF(const TIdLFSeznam& pSeznam, QWidget* pParent = nullptr);

    // Rebuilds and reopens the list's data set from the conditions; false (after the
    // warning with the statement) when the new query fails. An unchanged filter does
    // not reopen an open data set.
    bool p_SetIdLQuery();
    // Empties every value and the subject, every operator on its first item, the
    // marked-only condition off.
    void p_Vymazat();
    // Copies the list's current sheet into the value boxes.
    void p_NastavPodleListu();
    // The select text and its parameters as the conditions give them.
    void p_SestavDotaz(QString& pSql, QVariantMap& pParams) const;

    // Tests answer the modal form here.
    static std::function<int(TfrmIdLF& pOkno)> OnExecModal;
    int exec() override;

    qint64 FIdSubPri = 0;
    bool FFiltrBylAktivni = false;

    QLineEdit* edtNKod;
    QLineEdit* edtNPopis;
    QLineEdit* edtNTrida;
    QLineEdit* edtNSkupina;
    QLineEdit* edtNUN;
    QLineEdit* edtNAdr;
    QLineEdit* edtNUpres;
    QLineEdit* edtNSubPri;
    QComboBox* cmbKod;
    QComboBox* cmbPopis;
    QComboBox* cmbTrida;
    QComboBox* cmbSkupina;
    QComboBox* cmbUN;
    QComboBox* cmbAdr;
    QComboBox* cmbUpres;
    QComboBox* cmbSubPri;
    QLineEdit* edtKod;
    QLineEdit* edtPopis;
    QLineEdit* edtTrida;
    QLineEdit* edtSkupina;
    QLineEdit* edtUN;
    QLineEdit* edtAdr;
    QLineEdit* edtUpres;
    QLineEdit* edtSubPri;
    QToolButton* btnKod;
    QToolButton* btnUpres;
    QToolButton* btnSubPri;
    QCheckBox* chkKod;
    QCheckBox* chkPopis;
    QCheckBox* chkTrida;
    QCheckBox* chkSkupina;
    QCheckBox* chkUN;
    QCheckBox* chkAdr;
    QCheckBox* chkUpres;
    QCheckBox* chkSubPri;
    QCheckBox* chkOzn;
    QCheckBox* boxFiltr;
    QPushButton* btnNastavit;
    QPushButton* btnVymazat;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;

  public slots:
    void done(int pResult) override;

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    void p_LovKod();
    void p_LovUpres();
    void p_LovSubPri();
    bool p_NejakaPodminka() const;
    QString p_Razeni() const;

    TIdLFSeznam FSeznam;
    QString FPouzitySql;
    QVariantMap FPouziteParams;
};
