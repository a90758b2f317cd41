// fDAVudadSpusteniInfo: "Zahájení ostrého provozu SEPNO" - the transports announced in
// the test period of SEPNO are reset to not announced or deleted with their generated
// batches and stock movements.
#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;

namespace db {
class Database;
}

class TfrmDAVudadSpusteniInfo : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAVudadSpusteniInfo(QWidget* pParent = nullptr);

    // True when the reset or the deletion was carried out (the register refreshes).
    static bool OpenForm();

    // The silent backup of the main database before either action: 1 on success.
    // The program's backup by default; tests set their own.
    static std::function<int(db::Database* pDb)> Zaloha;

    void FormShow();
    void btnNastavitClick();
    void btnSmazClick();

    QDate FDatumSpusteni;
    bool FResult = false;
    // Transports the deletion could not delete (what was named after the information).
    QStringList FNesmazane;

    QLabel* lblInfo1;
    QLabel* lblInfo2;
    QLabel* lblInfo3;
    QLabel* lblInfo4;
    QLabel* lblInfo5;
    QLabel* lblGenerovani;
    QLabel* lblDoporuceno;
    QLabel* lblZalohaNastavit;
    QLabel* lblZalohaSmaz;
    QLabel* lblAdmin;
    QPushButton* btnNastavit;
    QPushButton* btnSmaz;
    QPushButton* btnNoAction;

  protected:
    void showEvent(QShowEvent* pEvent) override;

  private:
    bool potvrditAZalohovat();
};
