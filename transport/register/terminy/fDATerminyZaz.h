// fDATerminyZaz: "Kontrola legislativních lhůt - Přehled problematických záznamů" - the
// records of one evident whose legal deadline is coming or has passed, with a mark per
// kind of deadline; returns the chosen record.
#pragma once

#include <QDialog>
#include <QHash>
#include <memory>

#include "uDAVudadTerminy.h"

class QPushButton;
class TADBGrid20;
class TfrDATerminyFiltr;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDATerminyZaz : public QDialog {
    Q_OBJECT
  public:
    TfrmDATerminyZaz(db::Database* pDB, qint64 pIdEvid, QWidget* pParent = nullptr);
    ~TfrmDATerminyZaz() override;

    // True with pIdPre the chosen record's ELP_ID; otherwise pIdPre -1.
    static bool OpenForm(db::Database* pDB, qint64& pIdPre, TTerminyEvidCallback pTerminyEvidCallback,
                         qint64 pIdEvid);

    void Vyhodnot();
    void Nacti();
    void PoZobrazeni();
    db::DataSet* setTerminy() const { return FSet.get(); }
    // 0 none, 1 coming, 2 expired for the record in the kind's findings.
    int StavTerminu(TDruhTerminu pDruh, qint64 pIdPre) const;

    db::Database* FDB;
    std::unique_ptr<TVudadTerminy> FTerminy;
    qint64 FIdEvid;
    QHash<TDruhTerminu, QHash<qint64, int>> FNalezene;
    bool FOtevritPrehledEvid = false;
    bool FIncializace = true;
    qint64 FIdPre = -1;

    TfrDATerminyFiltr* frFiltr;
    TADBGrid20* grdTerminy;
    QPushButton* btnZavrit;
    QPushButton* btnProbEvid;

  private:
    std::unique_ptr<db::DataSet> FSet;
};
