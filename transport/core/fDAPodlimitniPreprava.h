// fDAPodlimitniPreprava: the result of the small-quantity calculation of one transport.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QLineEdit;
namespace db {
class Database;
}

class TfrmDAPodlimitniPreprava : public QDialog {
    Q_OBJECT
  public:
    TfrmDAPodlimitniPreprava(db::Database* pDB, qint64 pIdPrepravy, QWidget* pParent = nullptr);

    // Shows the form modally for the transport.
    static void OpenForm(db::Database* pDB, qint64 pIdPrepravy);

    // Calculates and fills the cells; false (after the error box) when it failed.
    bool p_Vypocitat();
    // The explanation of the answer: "ANO", "NE"; empty for any other text.
    static QString TextInformace(const QString& pOdpoved);
    void btnInfoClick();

    QTableWidget* grdKategorie;
    QLineEdit* edtCelkem;
    QLineEdit* edtPodlimit;
    QPushButton* btnInfo;
    QPushButton* btnOk;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void p_RozmerTabulky();
    db::Database* FDB;
    qint64 FIdPrepravy;
    bool FSpocteno = false;
};
