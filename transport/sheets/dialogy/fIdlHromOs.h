// fIdlHromOs: the bulk completion of the user's marked sheets: item 4 (the producer
// or authorised person and the person authorised to act) or item 10 (who prepared the
// sheet and its date of issue). Only the user's own sheets are completed; templates
// stay as the maker made them.
#pragma once

#include <QDialog>
#include <QtGlobal>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TADateEdit;

class TfrmIdlHromOs : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIdlHromOs(bool pPuvodce, QWidget* pParent = nullptr);

    // Show the dialog for item 4 or item 10 and, after OK, complete the marked sheets
    // (committed); true after OK.
    static bool OpenForm_Puvodce(qint64 pIdSub);
    static bool OpenForm_Zpracoval(qint64 pIdSub);

    // Writes the chosen values into the marked own sheets; the number of sheets.
    int p_Uloz();
    void p_NastavSubjekt(qint64 pIdSub);
    void p_NastavOsobuP(qint64 pIdKon);
    void p_NastavZpracoval(qint64 pIdKon);

    // Tests answer the modal form here.
    static std::function<int(TfrmIdlHromOs& pOkno)> OnExecModal;
    int exec() override;

    qint64 fvIdSubP = 0;
    qint64 fvIdKonP = 0;
    qint64 fvIdZpracoval = 0;
    qint64 FIdSub = 0;
    bool FPuvodce;

    QGroupBox* boxSubP;
    QLineEdit* edtSubPIco;
    QLineEdit* edtSubPNazev;
    QToolButton* btnSubP;
    QToolButton* btnSubDelP;
    QLineEdit* edtOpravnenaP;
    QToolButton* btnKonP;
    QToolButton* btnOprOsoDelP;
    QWidget* pnlZpracoval;
    QLineEdit* edtZpracoval;
    QToolButton* btnZpracovalVyber;
    QToolButton* btnZpracovalDel;
    TADateEdit* edtVyhotoveni;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void done(int pResult) override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

  private:
    void p_LovSub();
};
