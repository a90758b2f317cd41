// fIszrLog: the records of access to base-register data (the table ISZRLOG): the list of
// every request, newest first, its detail with the XML of request and answer, the export
// of a period into a spreadsheet and the purge of rows older than two years.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "Db.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QToolBar;
class TADBGrid20;

class TfrmIszr : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIszr(QWidget* pParent = nullptr);
    ~TfrmIszr() override;

    // The list data set; the opener points it at the database of the log.
    void SetDatabase(db::Database* pDb);
    // Re-reads the list.
    void p_ShowData();

    std::unique_ptr<db::DataSet> setLog;
    TADBGrid20* grdLog;
    QToolBar* tlbLog;
    QAction* aDetail;
    QAction* aSmazatStareZaznamy;
    QAction* aExportObdobi;

    void aDetailExecute();
    void aSmazatStareZaznamyExecute();
    void aExportObdobiExecute();

    // The period and the file of the export; tests answer them. Empty dates are allowed.
    std::function<bool(QDate& pOd, QDate& pDo)> ZeptejObdobi;
    std::function<QString()> ZeptejSoubor;
    // The rows of the export of a period, ordered by time (owned by the caller).
    std::unique_ptr<db::DataSet> ExportDataSet(QDate pOd, QDate pDo) const;
    // The first moment the purge keeps: 1 January of the year two years before pDnes.
    static QDateTime HraniceMazani(const QDate& pDnes);
    // "Today" of the export and the purge (tests give a fixed day).
    std::function<QDate()> Dnes;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    db::Database* m_db = nullptr;
};

class TfrmIszrLogDetail : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIszrLogDetail(db::DataSet* pSet, QWidget* pParent = nullptr);

    // Shows the current row of the list's data set; nothing when it is missing, closed
    // or empty.
    static void OpenForm(db::DataSet* pSet);
    // Which row the detail would show (tests): false when OpenForm would do nothing.
    static bool LzeOtevrit(db::DataSet* pSet);

    db::DataSet* FSet;
    QTabWidget* pgcDetail;
    QLineEdit *edtDatCas, *edtLogin, *edtRole, *edtDuvod, *edtAisId, *edtIszrId, *edtKod, *edtUrl;
    QPlainTextEdit *memVycet, *memDetail, *memRequest, *memResponse;
    QSplitter* splDotazOdpoved;

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
};

namespace DAiszr {
// The viewer as IszrZobrazLog shows it: on the database, the purge enabled only with
// pAdmin, the list read and sorted by time, maximised when asked. Null without a database.
std::unique_ptr<TfrmIszr> IszrLogOkno(db::Database* pDb, bool pMaximalizovat, bool pAdmin);
}  // namespace DAiszr
