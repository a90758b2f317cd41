// fDAUpravaIntCisla: "Úprava interního čísla" - the internal number of one transport.
#pragma once

#include <QDialog>

class QLineEdit;
class QToolButton;
class QPushButton;

namespace db {
class Database;
}

class TfrmDAUpravaInternihoCisla : public QDialog {
    Q_OBJECT
  public:
    TfrmDAUpravaInternihoCisla(qint64 pIdPre, db::Database* pDB, QWidget* pParent = nullptr);

    // True when confirmed: the number is stored (the register refreshes).
    static bool OpenForm(qint64 pIdPre, db::Database* pDB);

    void btnDosaditClick();

    qint64 FIdPre;
    db::Database* FDB;
    QLineEdit* edtInterniCislo;
    QToolButton* btnDosadit;
    QPushButton* btnOK;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
