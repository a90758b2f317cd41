// fEvidPartZanik: the list of ceased subjects that the records use (the result of the
// check of ceased evidents and partners), over the user's temporary table, with the
// exports of the list to an Excel or OpenDocument workbook.
#pragma once

#include <QDialog>
#include <memory>

class QAction;
class QMenu;
class QToolButton;
class TADBGrid20;

namespace db {
class Database;
class DataSet;
}  // namespace db

class TfrmEvidPartZanik : public QDialog {
    Q_OBJECT
  public:
    TfrmEvidPartZanik(db::Database* pMainDb, db::Database* pDunselDb, const QString& pTabulka,
                      QWidget* pParent = nullptr);
    ~TfrmEvidPartZanik() override;
    TADBGrid20* grdZanik;
    QToolButton* btnExport;
    QMenu* popExport;
    QAction* aExportExcel;
    QAction* aExportCalc;
    db::DataSet* DataSet() const { return m_dataSet.get(); }
    // Sets the statement over the table and opens the data set (done on show).
    void Otevrit();

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void done(int pResult) override;

  private:
    db::Database* m_dunselDb;
    QString m_tabulka;
    std::unique_ptr<db::DataSet> m_dataSet;
};
