// fHromTiskDotaz: the question before the delivery notes of every loading place are
// printed, with the remembered preview choice.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace db {
class Database;
}

class TfrmHromTiskDotaz : public QDialog {
    Q_OBJECT
  public:
    TfrmHromTiskDotaz(db::Database* pDB, int pPocet, QWidget* pParent = nullptr);

    // True for "Ano"; pNahled: the preview check box.
    static bool OpenForm(db::Database* pDB, int pPocet, bool& pNahled);

    db::Database* FDB;
    QLabel* lblText;
    QCheckBox* boxNahled;
    QPushButton* btnAno;
    QPushButton* btnNe;

  public slots:
    void done(int pResult) override;

  protected:
    void showEvent(QShowEvent* pEvent) override;
};
