// fEVuzL: "Číselník vozů" - the vehicles of carriers (table VUZ, one row per registration
// plate, tied to the carrier subject): picking a vehicle, entering, changing, deleting
// and printing them. The edit dialog (fEVuzLU) works on the list's data set.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TADBGrid;

namespace db {
class DataSet;
class Database;
}  // namespace db

class TfrmEVuzL : public QDialog {
    Q_OBJECT
  public:
    TfrmEVuzL(db::Database* pDbCis, QWidget* pParent = nullptr);
    ~TfrmEVuzL() override;

    // Picks a vehicle. pKodSPZ in: the plate to position on; on OK the chosen row's
    // plate, description, subject id (0 when none), tare and load capacity.
    static bool OpenForm(db::Database* dbCis, QString& pKodSPZ, QString& pPopis, qint64& pIdDopr,
                         double& pTara, double& pNosnost, const QString& pPathPrn, bool pCeleIco);
    // Sees the list before it runs and gives its result in place of the user (tests).
    static std::function<int(TfrmEVuzL&)> OnExec;

    // Prepares the list for the carrier pIdDopr (0 or less: none).
    void Priprav(qint64 pIdDopr, bool pCeleIco, const QString& pPathPrn, const QString& pKodSpz);
    // Builds the query and reopens the list, keeping the current plate.
    void Otevri();
    // The query as it runs: the base, the filter line, the sort.
    QString Dotaz() const;
    void Novy();
    void Zmen();
    void Smaz();
    void Tisk();
    db::DataSet* DataSet() const { return FSet.get(); }
    db::Database* Databaze() const { return FDb; }
    qint64 IdDopr() const { return fvIdDopr; }
    qint64 IdDoprSid() const { return fvIdDoprSid; }

    TADBGrid* grdVozy;
    QLabel* lblInfo;
    QCheckBox *chkFiltr, *chkCeleIco;
    QPushButton *btnNovy, *btnZmen, *btnSmaz, *btnObnov, *btnHledej, *btnTisk, *btnOk, *btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    bool Edituj(bool pNovy);
    db::Database* FDb;
    std::unique_ptr<db::DataSet> FSet;
    qint64 fvIdDopr = 0;
    qint64 fvIdDoprSid = -1;
    bool fvCeleIco = false;
    QString fvPathPrn, fvKodSpz, fvQry;
};
