// fDATerminyEvid: "Kontrola legislativních lhůt - Přehled problematických evidencí" -
// the evidents with their counts of records whose legal deadline is coming or has
// passed; the user may jump to an evident's register. Also the start-of-program warning.
#pragma once

#include <QDialog>
#include <memory>

#include "uDAVudadTerminy.h"

class QCheckBox;
class QPushButton;
class TADBGrid20;
class TfrDATerminyFiltr;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDATerminyEvid : public QDialog {
    Q_OBJECT
  public:
    TfrmDATerminyEvid(db::Database* pDb, TTerminyEvidCallback pCallback, QWidget* pParent = nullptr);
    ~TfrmDATerminyEvid() override;

    // True when the user chose an evident with "Přejít do evidence VUREV" (the callback
    // then gets it).
    static bool ProvedKontroluTerminu(db::Database* pDB, TTerminyEvidCallback pTerminyEvidCallback);

    // The statement of the evident grid for the coming and the expired records.
    static QString SestavSql(const QList<qint64>& pBlizici, const QList<qint64>& pVyprsene);

    void Vyhodnot();
    void Nacti();
    void PoZobrazeni();
    void cbVypnoutClick();
    db::DataSet* setTerminy() const { return FSet.get(); }

    db::Database* FDb;
    std::unique_ptr<TVudadTerminy> FTerminy;
    TTerminyEvidCallback FTerminyEvidCallback;
    bool FIncializace = true;
    qint64 FVybranyEvident = -1;

    TfrDATerminyFiltr* frFiltr;
    TADBGrid20* grdTerminy;
    QCheckBox* cbVypnout;
    QPushButton* btnPrejit;
    QPushButton* btnZavrit;

  public slots:
    void done(int pResult) override;

  private:
    std::unique_ptr<db::DataSet> FSet;
};
