// fDANakladkaL: "Místo nakládky" - picks one loading place of a transport. It reads
// through a connection and transaction of its own, so it sees only committed rows.
#pragma once

#include <QDialog>
#include <memory>

#include "uDAVudadZaznamy.h"

class QPushButton;
class TADBGrid20;

namespace db {
class DataSet;
class Database;
class Transaction;
}  // namespace db

class TfrmDANakladkaL : public QDialog {
    Q_OBJECT
  public:
    // Connects to the database of pDB and lists the loading places of pIdPrepravy.
    TfrmDANakladkaL(db::Database* pDB, qint64 pIdPrepravy, QWidget* pParent = nullptr);
    ~TfrmDANakladkaL() override;

    // pNakladka in: the loading place to select (by its participant); out: the chosen one.
    static bool OpenForm(db::Database* pDB, qint64 pIdPrepravy, TNakladka& pNakladka);
    // Selects the row of the participant; false when there is none.
    bool Vyber(qint64 pIdUcastnik);
    db::DataSet* DataSet() const { return FSet.get(); }

    TADBGrid20* grdNakladky;
    QPushButton *btnOk, *btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    std::unique_ptr<db::Database> FDB;
    std::unique_ptr<db::Transaction> FTransakce;
    std::unique_ptr<db::DataSet> FSet;
};
