// fUnCisla: one or several UN numbers typed by hand into the sheet record (a service
// function; the record is posted with the sheet by the editor).
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class TABitBtn;

namespace db {
class DataSet;
}

class TfrmUnCisla : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmUnCisla(db::DataSet* pDataset, QWidget* pParent = nullptr);

    // Edits UNCISLO of the data set's current record; true when the user confirmed.
    // False at once when the data set is missing, closed, has no UNCISLO or is
    // neither editing nor inserting.
    static bool OpenForm(db::DataSet* pDataset);

    // Tests answer the modal dialog here.
    static std::function<int(TfrmUnCisla& pOkno)> OnExecModal;
    int exec() override;

    QLabel* lblText;
    QLabel* lblUnCislo;
    QLineEdit* edtUnCislo;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;

  public slots:
    void done(int pResult) override;

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    db::DataSet* FDataset;
};
