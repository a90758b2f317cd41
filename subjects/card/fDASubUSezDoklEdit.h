// fDASubUSezDoklEdit: the edit window of one identity document ("Editace dokladu") of
// the document list fDASubUSezDokladu.
#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TADateEdit;

class TfrmSubjektSezDoklEdit : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmSubjektSezDoklEdit(QWidget* pParent = nullptr);
    ~TfrmSubjektSezDoklEdit() override;

    // The open edit window (cleared when it goes).
    static TfrmSubjektSezDoklEdit* frmSubjektSezDoklEdit;

    int fvLeft = 0, fvTop = 0, fvWidth = 0, fvHeight = 0;
    bool fvEdit = false;

    QLineEdit *edtJmeno, *edtPrijmeni, *edtObcanka;
    QComboBox* boxTypPrukazu;
    QCheckBox *cbAktivni, *cbVychozi;
    QLabel *lblOd, *lblDo;
    TADateEdit *datOd, *datDo;
    QPushButton *btnOK, *btnStorno;

    // The OK action: checks the document and writes it into the memory table; true when
    // the window closed with OK.
    bool btnOKClick();

    int exec() override;
    // The person the document belongs to, read-only: each name shown from its start, as
    // wide as it needs within the screen.
    void NastavOsobu(const QString& pJmeno, const QString& pPrijmeni);
    // Tests answer the modal window here; without it the window is shown.
    static std::function<int(TfrmSubjektSezDoklEdit&)> OnExecModal;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};
