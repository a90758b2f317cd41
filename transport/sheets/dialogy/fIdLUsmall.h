// fIdLUsmall: "ILNO ze šablony", the waste code whose template a new sheet is made
// from, when the sheet list creates sheets through templates.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class TABitBtn;

namespace db {
class Database;
}

class TfrmIdLUsmall : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIdLUsmall(db::Database* pDb, QWidget* pParent = nullptr);

    // Shown modally on that database; true with the code and category typed when the
    // user confirmed, false with both empty on Storno.
    static bool OpenForm(db::Database* pDb, QString& pKod, QString& pKtg);

    // Tests answer the modal form here.
    static std::function<int(TfrmIdLUsmall& pOkno)> OnExecModal;
    int exec() override;

    QLineEdit* edtKodOdp;
    QToolButton* btnKtl;
    QLineEdit* edtKtg;
    QLineEdit* edtOdp;
    TABitBtn* btnOk;
    TABitBtn* btnStorno;

  public slots:
    void done(int pResult) override;

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    void p_KodZmenen();
    void p_LovKatalog();
    void p_Kategorie(const QString& pKtg);

    db::Database* FDB;
};
