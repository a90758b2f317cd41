/*
 * Shows the ISZRLOG table in a grid, with a detail window, deletion of old records and export of a
 * period to a workbook. IszrLogOkno prepares the list: it sets the database, then reads the data,
 * then sorts the grid. The list and the detail share one data set, so the detail shows whatever
 * record is current in the list. Deletion and export work in that data set's transaction as well.
 * Errors in either end as a message box, and a successful deletion reads the list again.
 */
#include "fIszrLog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ADBGridFit.h"
#include "ActionGuard.h"
#include "DAerror.h"
#include "DAinet.h"
#include "DAiszr.h"
#include "DAlog.h"
#include "DAoffice.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDARozsahDatumu.h"
#include "TransactionGuard.h"

namespace {

// This pattern is for the data set's displayFormat, where nn stands for minutes. The detail window
// formats through Qt, which needs MM for months and mm for minutes, so the two patterns are not
// interchangeable.
const QString cCasFormat = QStringLiteral("dd.mm.yyyy hh:nn:ss");

struct TSloupec {
    const char* field;
    const char* title;
};
// The order here is the column order of the grid. The time must stay first, because the
// constructor sets the minimum width of column 0 and IszrLogOkno sorts by column 0.
const TSloupec kSloupce[] = {
    {"ZRL_DATCAS", "datum a čas"},
    {"ZRL_URL", "url"},
    {"ZRL_DUVODUCEL", "důvod/účel"},
    {"ZRL_VYCETUDAJU", "výčet údajů"},
    {"ZRL_LOGIN", "login"},
    {"ZRL_AGENDOVAROLE", "agendová role"},
    {"ZRL_AGENDAZADOSTID", "ID žádosti z AIS"},
    {"ZRL_ISZRZADOSTID", "ID žádosti z ISZR"},
    {"ZRL_VYSLEDEKKOD", "kód výsledku"},
    {"ZRL_VYSLEDEKDETAILS", "detaily výsledku"},
};

// Ends in an open WHERE, which ExportDataSet completes with at least the upper bound. The request
// and response texts are not among the exported columns.
const QString cExportSloupce = QStringLiteral(
    "SELECT ZRL_DATCAS, ZRL_LOGIN, ZRL_AGENDOVAROLE, ZRL_DUVODUCEL, ZRL_VYCETUDAJU, ZRL_AGENDAZADOSTID,"
    " ZRL_ISZRZADOSTID, ZRL_VYSLEDEKKOD, ZRL_URL, ZRL_VYSLEDEKDETAILS FROM ISZRLOG WHERE ");

QIcon ikona(int pIndex) { return QIcon(dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(pIndex)); }

// Has to run after the set is opened, when its fields can be looked up. A set without the time
// column is left alone.
void nastavFormatCasu(db::DataSet& pSet) {
    const int i = pSet.fieldIndex(QStringLiteral("ZRL_DATCAS"));
    if (i >= 0) pSet.field(i).displayFormat = cCasFormat;
}

// An empty result means that there is nothing to save to: headless run, cancelled dialog or a
// folder that does not exist. A name typed without an extension gets xls, so "log" becomes
// "log.xls".
QString ulozitJako() {
    if (RIdiro::DA_IsHeadless()) return {};
    QFileDialog dlg(QApplication::activeWindow());
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(QStringLiteral("Všechny soubory (*.*)"));
    dlg.setDefaultSuffix(QStringLiteral("xls"));
    dlg.selectFile(QStringLiteral("iszr_log.xls"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    const QString file = dlg.selectedFiles().constFirst();
    if (!QFileInfo(file).absoluteDir().exists()) return {};
    return file;
}

}  // namespace

// --- the list ---------------------------------------------------------------------------

TfrmIszr::TfrmIszr(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmIszr"));
    setWindowTitle(
        QStringLiteral("[§57 111/2009Sb.] Záznamy o přístupu k údajům obsaženým v základních registrech"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    // The set is only described here. It can be opened after SetDatabase has given it a
    // transaction, and p_ShowData does that.
    setLog = std::make_unique<db::DataSet>();
    setLog->setName(QStringLiteral("setLog"));
    setLog->setSelectSql(QStringLiteral("SELECT * FROM ISZRLOG ORDER BY ZRL_DATCAS DESC"));
    setLog->afterOpen = [](db::DataSet& ds) { nastavFormatCasu(ds); };

    tlbLog = new QToolBar(this);
    aDetail = tlbLog->addAction(ikona(7), QString());
    aDetail->setToolTip(QStringLiteral("Detail"));
    aSmazatStareZaznamy = tlbLog->addAction(ikona(9), QString());
    aSmazatStareZaznamy->setToolTip(QStringLiteral("Smazat záznamy starší než 2 roky"));
    aExportObdobi = tlbLog->addAction(ikona(15), QStringLiteral("Export dat do MS Excel za vybrané období"));
    aExportObdobi->setToolTip(QStringLiteral("Export dat do MS Excel za vybrané období"));
    guard::connect(DAlog::lcStateClients(), aDetail, &QAction::triggered, this,
                   [this]() { aDetailExecute(); });
    guard::connect(DAlog::lcStateClients(), aSmazatStareZaznamy, &QAction::triggered, this,
                   [this]() { aSmazatStareZaznamyExecute(); });
    guard::connect(DAlog::lcStateClients(), aExportObdobi, &QAction::triggered, this,
                   [this]() { aExportObdobiExecute(); });

    grdLog = new TADBGrid20(this);
    grdLog->setObjectName(QStringLiteral("grdLog"));
    grdLog->ReadOnly = true;
    grdLog->dgRowSelect = true;
    grdLog->ColumnsSort = true;
    for (const TSloupec& c : kSloupce) grdLog->Columns().Add(QString::fromUtf8(c.field), QString::fromUtf8(c.title));
    // The date and time of a request is never cut: the fitting shrinks the long texts
    // (address, reason, list of data) before it; its values all have one width.
    grdLog->AColumn(0)->MinWidth =
        QFontMetrics(grdLog->font()).horizontalAdvance(QStringLiteral("00.00.0000 00:00:00")) + ADBGridFit::CellMargins;
    grdLog->Loaded();
    grdLog->OnDblClick = [this](TADBGrid20&) { aDetailExecute(); };

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(tlbLog);
    lay->addWidget(grdLog, 1);
    resize(1200, 560);

    // The period, the target file and today's date are obtained through these members, so another
    // source can be assigned without touching the export or the deletion.
    ZeptejObdobi = [](QDate& pOd, QDate& pDo) { return TfrmDARozsahDatumu::p_GetObdobi(pOd, pDo, true); };
    ZeptejSoubor = &ulozitJako;
    Dnes = []() { return QDate::currentDate(); };
}

// The grid is a child widget and is destroyed by the base class after the member setLog is gone.
// Detaching it first keeps it from holding a pointer to a destroyed data set.
TfrmIszr::~TfrmIszr() {
    grdLog->SetDataSet(nullptr);
    setLog->close();
}

// The set is closed before its transaction changes, and the caller must call p_ShowData to see
// data again. A null pDb leaves the set without a transaction, which the deletion reports as an
// error.
void TfrmIszr::SetDatabase(db::Database* pDb) {
    m_db = pDb;
    setLog->close();
    setLog->setTransaction(pDb ? pDb->defaultTransaction() : nullptr);
}

// Closing and opening runs the select again, so added and deleted records show up. The grid is
// attached only the first time.
void TfrmIszr::p_ShowData() {
    if (setLog->active()) setLog->close();
    setLog->open();
    if (grdLog->DataSet() != setLog.get()) grdLog->SetDataSet(setLog.get());
}

void TfrmIszr::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmIszr::aDetailExecute() { TfrmIszrLogDetail::OpenForm(setLog.get()); }

// The limit is the start of a calendar year, not the same day two years back. For 15 March 2024 it
// is 1 January 2022 00:00, so all records of 2022 are kept.
QDateTime TfrmIszr::HraniceMazani(const QDate& pDnes) { return QDateTime(QDate(pDnes.year() - 2, 1, 1), QTime(0, 0)); }

void TfrmIszr::aSmazatStareZaznamyExecute() {
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu chcete vymazat všechny záznamy starší než 2 roky?")) !=
        RIdiro::IDYES)
        return;
    // Fetched outside the try block so that the handler can still reach it for the rollback.
    db::Transaction* tr = setLog->transaction();
    try {
        // Thrown inside the try block, so a missing transaction ends in the same warning as a
        // failed delete.
        if (!tr) throw DAerror::Exception(QStringLiteral("Záznamy nejsou otevřeny."));
        db::TransactionGuard guard(tr);
        db::Query q(tr);
        q.setSql(QStringLiteral("DELETE FROM ISZRLOG WHERE ZRL_DATCAS < :pDatum"));
        q.setParam(QStringLiteral("pDatum"), HraniceMazani(Dnes()));
        q.execQuery();
        // The list reads in this same transaction, hence the retaining forms of commit and
        // rollback.
        guard.commitRetaining();
    } catch (const std::exception&) {
        // The guard has already left its scope here, so the transaction is rolled back only if it
        // is still active. The null test covers the exception thrown above for a missing
        // transaction.
        if (tr && tr->active()) tr->rollbackRetaining();
        RIdiro::DA_BoxWarn(QStringLiteral("Během mazání došlo k chybě, akce byla stornována"));
        return;
    }
    // Stands after the try block because the delete is already committed: a failing reload must
    // not be announced as a cancelled action.
    p_ShowData();
    RIdiro::DA_BoxInfo(QStringLiteral("Akce byla úspěšně provedena"));
}

// Returns an open set owned by the caller; database errors pass through as exceptions. With only a
// start date the period runs to today, with only an end date it has no lower bound, and with
// neither it covers everything up to 1 January 2100.
std::unique_ptr<db::DataSet> TfrmIszr::ExportDataSet(QDate pOd, QDate pDo) const {
    if (!pOd.isValid() && !pDo.isValid()) pDo = QDate(2100, 1, 1);
    else if (!pDo.isValid()) pDo = Dnes();
    auto ds = std::make_unique<db::DataSet>(setLog->transaction());
    ds->setName(QStringLiteral("setExport"));
    // Without a start date there is no lower bound.
    ds->setSelectSql(cExportSloupce + (pOd.isValid() ? QStringLiteral("ZRL_DATCAS >= :pOd AND ") : QString()) +
                     QStringLiteral("ZRL_DATCAS < :pDo ORDER BY ZRL_DATCAS"));
    // Set only when the start date is valid, since otherwise the SQL has no such parameter.
    if (pOd.isValid()) ds->setParam(QStringLiteral("pOd"), QDateTime(pOd, QTime(0, 0)));
    // The upper bound is midnight after the last day, compared with "less than". A period ending
    // 31 March is read as before 1 April 00:00, so a record from 31 March 23:59:59 is included.
    ds->setParam(QStringLiteral("pDo"), QDateTime(pDo.addDays(1), QTime(0, 0)));
    ds->open();
    nastavFormatCasu(*ds);
    return ds;
}

void TfrmIszr::aExportObdobiExecute() {
    try {
        QDate od, doo;
        // Cancelling the period or the file choice ends the export without a message.
        if (!ZeptejObdobi(od, doo)) return;
        // The query runs before the file is chosen, so when it fails the user is not asked for a
        // name and an existing file is not removed.
        std::unique_ptr<db::DataSet> ds = ExportDataSet(od, doo);
        const QString file = ZeptejSoubor();
        if (file.isEmpty()) return;
        if (QFile::exists(file)) QFile::remove(file);
        // An empty period gives an empty workbook, not a refusal.
        DAoffice::TDASheet sheet;
        DAoffice::DA_ExcelExport(ds.get(), file, sheet, false, 1, true, nullptr, 0, true, nullptr);
        sheet.SaveAs(file);
        DAinet::DA_ShellOpen(file);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při exportu!\r\n") + DAerror::DA_ExceptionMessage(e));
    }
}

// --- the detail -------------------------------------------------------------------------

TfrmIszrLogDetail::TfrmIszrLogDetail(db::DataSet* pSet, QWidget* pParent) : QDialog(pParent), FSet(pSet) {
    // FSet is borrowed from the caller and must outlive the window. The constructor only builds
    // empty fields; showEvent fills them.
    setObjectName(QStringLiteral("frmIszrLogDetail"));
    setWindowTitle(QStringLiteral("Detail záznamu"));
    setMinimumSize(400, 490);
    auto edit = [this]() {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        return e;
    };
    auto memo = [this]() {
        auto* m = new QPlainTextEdit(this);
        m->setReadOnly(true);
        return m;
    };
    pgcDetail = new QTabWidget(this);
    auto* zakladni = new QWidget(pgcDetail);
    auto* form = new QFormLayout(zakladni);
    edtDatCas = edit();
    edtLogin = edit();
    edtRole = edit();
    edtDuvod = edit();
    memVycet = memo();
    edtAisId = edit();
    edtIszrId = edit();
    edtKod = edit();
    edtUrl = edit();
    memDetail = memo();
    form->addRow(QStringLiteral("Datum a čas"), edtDatCas);
    form->addRow(QStringLiteral("Login"), edtLogin);
    form->addRow(QStringLiteral("Agendová role"), edtRole);
    form->addRow(QStringLiteral("Důvod/účel"), edtDuvod);
    form->addRow(QStringLiteral("Výčet údajů"), memVycet);
    form->addRow(QStringLiteral("ID žádosti z AIS"), edtAisId);
    form->addRow(QStringLiteral("ID žádosti z ISZR"), edtIszrId);
    form->addRow(QStringLiteral("Kód výsledku"), edtKod);
    form->addRow(QStringLiteral("URL"), edtUrl);
    form->addRow(QStringLiteral("Detail výsledku"), memDetail);
    pgcDetail->addTab(zakladni, QStringLiteral("Základní údaje"));
    splDotazOdpoved = new QSplitter(Qt::Horizontal, pgcDetail);
    memRequest = memo();
    memResponse = memo();
    memRequest->setMinimumWidth(50);
    memResponse->setMinimumWidth(50);
    splDotazOdpoved->addWidget(memRequest);
    splDotazOdpoved->addWidget(memResponse);
    splDotazOdpoved->setStretchFactor(1, 1);
    pgcDetail->addTab(splDotazOdpoved, QStringLiteral("Dotaz / Odpověď"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    guard::connect(DAlog::lcStateClients(), ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(pgcDetail, 1);
    lay->addWidget(ok, 0, Qt::AlignRight);
    resize(700, 560);
}

// The pointer is tested first, then whether the set is open, because the later tests need the
// earlier ones to hold.
bool TfrmIszrLogDetail::LzeOtevrit(db::DataSet* pSet) { return pSet && pSet->active() && !pSet->isEmpty(); }

void TfrmIszrLogDetail::OpenForm(db::DataSet* pSet) {
    if (!LzeOtevrit(pSet)) return;
    TfrmIszrLogDetail dlg(pSet);
    // Without a display the fields are still filled, by calling the handler directly with a null
    // event; no window is shown.
    if (RIdiro::DA_IsHeadless()) {
        dlg.showEvent(nullptr);
        return;
    }
    dlg.exec();
}

// Reads the record that is current at the moment of showing. If the set can no longer be read, the
// fields keep their contents.
void TfrmIszrLogDetail::showEvent(QShowEvent* pEvent) {
    if (LzeOtevrit(FSet)) {
        // A null time is shown as empty text instead of being formatted.
        const QVariant cas = FSet->value(QStringLiteral("ZRL_DATCAS"));
        edtDatCas->setText(cas.isNull() ? QString()
                                        : cas.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        auto text = [this](const char* pField) { return FSet->asString(QString::fromLatin1(pField)); };
        edtLogin->setText(text("ZRL_LOGIN"));
        edtRole->setText(text("ZRL_AGENDOVAROLE"));
        edtDuvod->setText(text("ZRL_DUVODUCEL"));
        memVycet->setPlainText(text("ZRL_VYCETUDAJU"));
        edtAisId->setText(text("ZRL_AGENDAZADOSTID"));
        edtIszrId->setText(text("ZRL_ISZRZADOSTID"));
        edtKod->setText(text("ZRL_VYSLEDEKKOD"));
        edtUrl->setText(text("ZRL_URL"));
        memDetail->setPlainText(text("ZRL_VYSLEDEKDETAILS"));
        memRequest->setPlainText(text("ZRL_REQUEST"));
        memResponse->setPlainText(text("ZRL_RESPONSE"));
    }
    pgcDetail->setCurrentIndex(0);
    // The null event of the headless call must not reach the base class.
    if (pEvent) QDialog::showEvent(pEvent);
}

// Shares the width evenly on each resize, which also overrides a divider the user has moved. At a
// width of 700 the request gets 340 and the response the rest of the splitter, at least 1.
void TfrmIszrLogDetail::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    const int w = width() / 2 - 10;
    if (w > 0) splDotazOdpoved->setSizes({w, qMax(1, splDotazOdpoved->width() - w)});
}

// --- the way in -------------------------------------------------------------------------

namespace DAiszr {

// Returns null without a database; otherwise the caller owns a filled window that is not yet
// shown.
std::unique_ptr<TfrmIszr> IszrLogOkno(db::Database* pDb, bool pMaximalizovat, bool pAdmin) {
    if (!pDb) return nullptr;
    auto frm = std::make_unique<TfrmIszr>();
    frm->SetDatabase(pDb);
    // A disabled action does not emit triggered, so without pAdmin the toolbar does not start the
    // deletion.
    frm->aSmazatStareZaznamy->setEnabled(pAdmin);
    frm->p_ShowData();
    // Sorted by its time column, newest first as the list is read.
    frm->grdLog->p_Sort(0, TADBGrid20::saDesc, false);
    if (pMaximalizovat) frm->setWindowState(frm->windowState() | Qt::WindowMaximized);
    return frm;
}

void IszrZobrazLog(db::Database* pDb, bool pMaximalizovat, bool pAdmin) {
    std::unique_ptr<TfrmIszr> frm = IszrLogOkno(pDb, pMaximalizovat, pAdmin);
    // In a headless run the window is still built and its data read; only the modal loop is left
    // out.
    if (!frm || RIdiro::DA_IsHeadless()) return;
    frm->exec();
}

}  // namespace DAiszr
