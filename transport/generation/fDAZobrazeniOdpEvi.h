// fDAZobrazeniOdpEvi: "Navázané dávky odpadů" - the waste-record batches generated from
// one transport: going to a batch, going to the transport, deleting batches.
#pragma once

#include <QDialog>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmDAZobrazeniOdpEvi : public QDialog {
    Q_OBJECT
  public:
    TfrmDAZobrazeniOdpEvi(db::Database* pDB, qint64 pIdVudad, bool pZakazPrejitNaDavku, bool pPovolPrejitNaVurev,
                          QWidget* pParent = nullptr);
    ~TfrmDAZobrazeniOdpEvi() override;

    static void OpenForm(db::Database* pDB, qint64 pIdVudad, qint64& pPrejitNaZaznam, bool& pMazano,
                         bool& pPrejitNaVurev, qint64 pZastrelIdOdp, bool pZakazPrejitNaDavku,
                         bool pPovolPrejitNaVurev);

    // Runs the query again and returns to the same batch if it is still there.
    void Otevri();
    void aNaZaznamExecute();
    void aNaVurevExecute();
    void aDelExecute();
    void aDelVseExecute();
    // Borrowed pointer: the dialog keeps ownership, and it is valid only as long as the dialog.
    db::DataSet* setOdp() const { return FSet.get(); }

    qint64 FIdVudad;
    db::Database* FDb;
    qint64 FZastrelIdOdp = 0;
    // Key of the batch to go to; -1 means that none was chosen.
    qint64 FPrejitNaZaznam = -1;
    // Stays true once anything was deleted, even if the dialog is then closed with a plain reject.
    bool FMazano = false;
    bool FZakazPrejitNaDavku;
    bool FPovolPrejitNaVurev;
    bool FPrejitNaVurev = false;

    QLabel* lblIcol;
    QToolBar* tbr;
    QAction* aNaZaznam;
    QAction* aNaVurev;
    QAction* aDel;
    QAction* aDelVse;
    TADBGrid20* grdOdp;
    QPushButton* btnClose;

  private:
    // Sole owner of the data set. The grid holds just a raw pointer, which the destructor clears
    // first.
    std::unique_ptr<db::DataSet> FSet;
};
