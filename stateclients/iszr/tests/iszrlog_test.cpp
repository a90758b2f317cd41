/*
 * Tests the ISZR access log on a scratch database: the list window, the detail dialog, the export
 * by period and the purge of old rows. A test fills table ISZRLOG through Log, opens TfrmIszr on
 * the same database and calls the form's action methods directly, with no mouse or menu. What the
 * form would ask the user is replaced through its function members ZeptejObdobi, ZeptejSoubor and
 * Dnes, while Boxes records the message boxes and answers them. SetDatabase has to come before
 * p_ShowData, and the replacements before the action that reads them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>

#include "ADBGrid20.h"
#include "DAinet.h"
#include "IszrFixture.h"
#include "fIszrLog.h"

namespace {

using namespace iszrtest;

// The database together with an open transaction. The member t is built before the constructor
// body runs, so the transaction can be started there, and add and urls both work inside it.
struct Log {
    db::testing::TestDatabase t{fixtureScript()};
    Log() { t.transaction().start(); }
    void add(const QDateTime& pKdy, const QString& pUrl = QStringLiteral("https://egon/x"),
             const QString& pRequest = QString()) {
        db::Query q(&t.transaction());
        q.setSql(QStringLiteral(
            "INSERT INTO ISZRLOG (ZRL_DATCAS, ZRL_LOGIN, ZRL_AGENDOVAROLE, ZRL_VYCETUDAJU, ZRL_DUVODUCEL,"
            " ZRL_AGENDAZADOSTID, ZRL_ISZRZADOSTID, ZRL_VYSLEDEKKOD, ZRL_URL, ZRL_VYSLEDEKDETAILS, ZRL_REQUEST,"
            " ZRL_RESPONSE) VALUES (:K, 'NOVAK', 'CR8679', 'Jmeno Prijmeni', 'Ověření', 'AIS-1', 'ISZR-1', 'OK',"
            " :U, 'bez chyb', :RQ, '<odpoved/>')"));
        // An invalid QDateTime is written as NULL, which is how a test gets a row without a time.
        q.setParam(QStringLiteral("K"), pKdy.isValid() ? QVariant(pKdy) : QVariant());
        q.setParam(QStringLiteral("U"), pUrl);
        q.setParam(QStringLiteral("RQ"), pRequest);
        q.execQuery();
        // Commits so that the row is visible outside this transaction, yet keeps the transaction
        // active for the next add or urls call.
        t.transaction().commitRetaining();
    }
    QStringList urls() {
        QStringList out;
        db::Query q(&t.transaction());
        // Oldest first, the reverse of the window's list, so expected lists in the tests read in
        // time order.
        q.setSql(QStringLiteral("SELECT ZRL_URL FROM ISZRLOG ORDER BY ZRL_DATCAS"));
        for (q.execQuery(); !q.eof(); q.next()) out << q.asString(0);
        return out;
    }
};

QDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, mi, s)); }

// Walks the exported rows in the order the data set delivers them, so comparing the result checks
// the sorting as well as the selection.
QStringList exportedUrls(db::DataSet& ds) {
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next()) out << ds.asString(QStringLiteral("ZRL_URL"));
    return out;
}

// The older row is inserted first, so a list left in insertion order would put it on top and fail.
TEST(IszrLog, ListNewestFirstWithTheColumnsOfTheWindow) {
    Log l;
    l.add(at(2024, 1, 1), QStringLiteral("starý"));
    l.add(at(2025, 6, 1, 10, 5, 7), QStringLiteral("nový"));
    std::unique_ptr<TfrmIszr> frm = DAiszr::IszrLogOkno(&l.t.db(), false, true);
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->windowTitle(),
              QStringLiteral("[§57 111/2009Sb.] Záznamy o přístupu k údajům obsaženým v základních registrech"));
    ASSERT_TRUE(frm->setLog->active());
    frm->setLog->first();
    EXPECT_EQ(frm->setLog->asString(QStringLiteral("ZRL_URL")), QStringLiteral("nový"));
    EXPECT_EQ(frm->setLog->displayText(QStringLiteral("ZRL_DATCAS")), QStringLiteral("01.06.2025 10:05:07"));
    const QStringList titles{QStringLiteral("datum a čas"), QStringLiteral("url"), QStringLiteral("důvod/účel"),
                             QStringLiteral("výčet údajů"), QStringLiteral("login"), QStringLiteral("agendová role"),
                             QStringLiteral("ID žádosti z AIS"), QStringLiteral("ID žádosti z ISZR"),
                             QStringLiteral("kód výsledku"), QStringLiteral("detaily výsledku")};
    // Stops here on a different count, because the loop below would otherwise ask the grid for
    // columns it does not have.
    ASSERT_EQ(frm->grdLog->Columns().Count(), titles.size());
    for (int i = 0; i < titles.size(); ++i) EXPECT_EQ(frm->grdLog->AColumn(i)->Title(), titles[i]) << i;
    EXPECT_EQ(frm->grdLog->AColumn(0)->FieldName(), QStringLiteral("ZRL_DATCAS"));
    EXPECT_TRUE(frm->aSmazatStareZaznamy->isEnabled());
    // Without the administrator's right the purge is not offered.
    EXPECT_FALSE(DAiszr::IszrLogOkno(&l.t.db(), false, false)->aSmazatStareZaznamy->isEnabled());
    EXPECT_FALSE(DAiszr::IszrLogOkno(nullptr, false, true)) << "nothing without a database";
}

// The date and time of every request is shown whole, however long the other values
// are and at the window's opening size as well as in a narrow window.
TEST(IszrLog, TheDateAndTimeAreNeverCut) {
    Log l;
    // Over 400 characters, far wider than the window, so the text columns compete with the date
    // column for space.
    const QString dlouhe = QStringLiteral("Jméno, příjmení, datum narození, adresa pobytu, státní občanství, ") +
                           QStringLiteral("rodinný stav, datum úmrtí, doručovací adresa, ").repeated(8);
    for (int i = 0; i < 3; ++i) l.add(at(2025, 3, 5 + i, 8, 9, 10), QStringLiteral("https://egon/E05/") + dlouhe.left(80));
    {
        db::Query q(&l.t.transaction());
        q.setSql(QStringLiteral("UPDATE ISZRLOG SET ZRL_VYCETUDAJU = :V, ZRL_DUVODUCEL = :D, ZRL_VYSLEDEKDETAILS = :V"));
        q.setParam(QStringLiteral("V"), dlouhe);
        q.setParam(QStringLiteral("D"), dlouhe.left(250));
        q.execQuery();
        l.t.transaction().commitRetaining();
    }
    std::unique_ptr<TfrmIszr> frm = DAiszr::IszrLogOkno(&l.t.db(), false, true);
    ASSERT_TRUE(frm);
    frm->show();
    QApplication::processEvents();
    // 0 stands for the opening size and leaves the window alone; 700 is the narrow case.
    for (const int sirka : {0, 700}) {
        SCOPED_TRACE(sirka);
        if (sirka > 0) {
            frm->resize(sirka, frm->height());
            QApplication::processEvents();
        }
        EXPECT_LE(frm->width(), 1366);
        const QFontMetrics fm(frm->grdLog->font());
        // The needed width is measured with the grid's own font, so the check holds on a machine
        // with other fonts. Four more pixels are demanded as a margin around the text.
        const int potreba = fm.horizontalAdvance(frm->setLog->displayText(QStringLiteral("ZRL_DATCAS")));
        EXPECT_GE(frm->grdLog->columnWidth(0), potreba + 4);
    }
}

TEST(IszrLog, DetailShowsTheCurrentRow) {
    Log l;
    l.add(at(2025, 3, 5, 8, 9, 10), QStringLiteral("https://egon/E05"), QStringLiteral("<dotaz/>"));
    // The second row has no time. Its detail must show an empty date edit, not some default date.
    l.add(QDateTime(), QStringLiteral("bez času"));
    TfrmIszr frm;
    frm.SetDatabase(&l.t.db());
    frm.p_ShowData();
    // The dialog gets the data set and no key, so the row to be shown has to be made current
    // first.
    ASSERT_TRUE(frm.setLog->locate(QStringLiteral("ZRL_URL"), QStringLiteral("https://egon/E05")));
    {
        TfrmIszrLogDetail d(frm.setLog.get());
        // Another tab is chosen before show to prove that showing the dialog goes back to the
        // first one.
        d.pgcDetail->setCurrentIndex(1);
        d.show();
        EXPECT_EQ(d.pgcDetail->currentIndex(), 0);
        EXPECT_EQ(d.edtDatCas->text(), QStringLiteral("05.03.2025 08:09:10"));
        EXPECT_EQ(d.edtLogin->text(), QStringLiteral("NOVAK"));
        EXPECT_EQ(d.edtUrl->text(), QStringLiteral("https://egon/E05"));
        EXPECT_EQ(d.memDetail->toPlainText(), QStringLiteral("bez chyb"));
        EXPECT_EQ(d.memRequest->toPlainText(), QStringLiteral("<dotaz/>"));
        EXPECT_EQ(d.memResponse->toPlainText(), QStringLiteral("<odpoved/>"));
        EXPECT_TRUE(d.edtLogin->isReadOnly());
        EXPECT_GE(d.minimumWidth(), 400);
        EXPECT_GE(d.minimumHeight(), 490);
    }
    ASSERT_TRUE(frm.setLog->locate(QStringLiteral("ZRL_URL"), QStringLiteral("bez času")));
    TfrmIszrLogDetail d(frm.setLog.get());
    d.show();
    EXPECT_EQ(d.edtDatCas->text(), QString());
    EXPECT_EQ(d.edtUrl->text(), QStringLiteral("bez času"));
}

TEST(IszrLog, EmptyLogHasNoDetailAndExportsAnEmptyWorkbook) {
    Log l;
    TfrmIszr frm;
    frm.SetDatabase(&l.t.db());
    frm.p_ShowData();
    EXPECT_FALSE(TfrmIszrLogDetail::LzeOtevrit(frm.setLog.get()));
    EXPECT_FALSE(TfrmIszrLogDetail::LzeOtevrit(nullptr));
    frm.aDetailExecute();  // nothing to show, nothing shown
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("iszr_log.xls"));
    QFile old(file);
    // Known old content is planted so that the check after the export can tell a replaced file
    // from an untouched one. It is closed here so that the content is on disk before the export
    // starts.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stary obsah");
    old.close();
    frm.ZeptejObdobi = [](QDate& od, QDate& doo) {
        od = QDate(2024, 1, 1);
        doo = QDate(2024, 12, 31);
        return true;
    };
    frm.ZeptejSoubor = [&]() { return file; };
    QStringList opened;
    // The hook outlives this test and captures locals by reference, so it is cleared straight
    // after the export, before an ASSERT could leave the function.
    DAinet::DA_ShellOpenHook = [&](const QUrl& u) {
        opened << u.toLocalFile();
        return true;
    };
    Boxes boxes;
    frm.aExportObdobiExecute();
    DAinet::DA_ShellOpenHook = nullptr;
    EXPECT_TRUE(boxes.shown.isEmpty()) << (boxes.shown.isEmpty() ? QString() : boxes.shown[0].text).toStdString();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_NE(written.readAll(), QByteArray("stary obsah")) << "the old file is replaced";
    EXPECT_EQ(opened, QStringList{file}) << "the workbook is left open";
    // An empty log still yields a usable data set with no rows, not a null pointer.
    EXPECT_EQ(frm.ExportDataSet(QDate(), QDate())->recordCount(), 0);
}

// The period is whole days with both ends included: for 5 March 2024 the row at 23:59:59 that day
// belongs to it, while 6 March 00:00:00 does not. The rows sit one second either side of these
// borders, so a comparison off by one shows up.
TEST(IszrLog, ExportPeriodBounds) {
    Log l;
    l.add(at(2024, 3, 4, 23, 59, 59), QStringLiteral("před"));
    l.add(at(2024, 3, 5, 0, 0, 0), QStringLiteral("začátek"));
    l.add(at(2024, 3, 5, 23, 59, 59), QStringLiteral("konec dne"));
    l.add(at(2024, 3, 6, 0, 0, 0), QStringLiteral("druhý den"));
    l.add(at(2100, 1, 1, 12, 0, 0), QStringLiteral("2100"));
    l.add(at(2100, 1, 2, 0, 0, 0), QStringLiteral("po 2100"));
    TfrmIszr frm;
    frm.SetDatabase(&l.t.db());
    // Fixes today for the case with an empty end. From 5 March with no end gives the two rows of
    // that day; if the end fell back to 2100 there too, the rows of 6 March and 1 January 2100
    // would be listed as well.
    frm.Dnes = []() { return QDate(2024, 3, 5); };
    struct Case {
        QDate od, doo;
        QStringList expected;
    };
    const Case cases[] = {
        {QDate(2024, 3, 5), QDate(2024, 3, 5), {QStringLiteral("začátek"), QStringLiteral("konec dne")}},
        // both empty: everything before 2 January 2100
        {QDate(), QDate(),
         {QStringLiteral("před"), QStringLiteral("začátek"), QStringLiteral("konec dne"), QStringLiteral("druhý den"),
          QStringLiteral("2100")}},
        // only the end empty: up to today
        {QDate(2024, 3, 5), QDate(), {QStringLiteral("začátek"), QStringLiteral("konec dne")}},
        // only the start empty: no lower bound
        {QDate(), QDate(2024, 3, 4), {QStringLiteral("před")}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<db::DataSet> ds = frm.ExportDataSet(c.od, c.doo);
        EXPECT_EQ(exportedUrls(*ds), c.expected) << c.od.toString().toStdString() << " " << c.doo.toString().toStdString();
        // Pins the first and last column and the count, so a column added to the export query
        // fails here.
        EXPECT_EQ(ds->field(0).name, QStringLiteral("ZRL_DATCAS"));
        EXPECT_EQ(ds->field(9).name, QStringLiteral("ZRL_VYSLEDEKDETAILS"));
        EXPECT_EQ(ds->fieldCount(), 10) << "no hash, no XML";
    }
}

TEST(IszrLog, ExportErrorIsAWarning) {
    Log l;
    TfrmIszr frm;  // no database: the query cannot run
    // Returns true with both dates left unset, which counts as a confirmed period without bounds.
    frm.ZeptejObdobi = [](QDate&, QDate&) { return true; };
    frm.ZeptejSoubor = []() { return QStringLiteral("/nikam/iszr_log.xls"); };
    Boxes boxes;
    frm.aExportObdobiExecute();
    ASSERT_EQ(boxes.shown.size(), 1);
    // Checks just the fixed start of the message, since the text after it depends on the database
    // error.
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Chyba při exportu!\r\n"))) << boxes.shown[0].text.toStdString();
    // A cancelled period asks for no file.
    bool fileAsked = false;
    frm.ZeptejObdobi = [](QDate&, QDate&) { return false; };
    frm.ZeptejSoubor = [&]() {
        fileAsked = true;
        return QString();
    };
    frm.aExportObdobiExecute();
    EXPECT_FALSE(fileAsked);
}

TEST(IszrLog, PurgeKeepsFromFirstJanuaryTwoYearsBack) {
    // The border depends on the year alone: 2025 minus 2 gives 1 January 2023 for the first day of
    // 2025 as well as for the last. Kept rows therefore reach back between two and almost three
    // years.
    EXPECT_EQ(TfrmIszr::HraniceMazani(QDate(2025, 12, 31)), at(2023, 1, 1));
    EXPECT_EQ(TfrmIszr::HraniceMazani(QDate(2025, 1, 1)), at(2023, 1, 1));
    Log l;
    // One second before the border and exactly on it: the first row must go, the second must stay.
    l.add(at(2022, 12, 31, 23, 59, 59), QStringLiteral("starý"));
    l.add(at(2023, 1, 1, 0, 0, 0), QStringLiteral("hranice"));
    l.add(at(2025, 12, 31, 8, 0, 0), QStringLiteral("letošní"));
    TfrmIszr frm;
    frm.SetDatabase(&l.t.db());
    frm.p_ShowData();
    frm.Dnes = []() { return QDate(2025, 12, 31); };
    {
        // Has its own scope so that the No answers end before the Yes ones begin.
        Boxes no(RIdiro::IDNO);
        frm.aSmazatStareZaznamyExecute();
        ASSERT_EQ(no.shown.size(), 1);
        EXPECT_EQ(no.shown[0].text, QStringLiteral("Opravdu chcete vymazat všechny záznamy starší než 2 roky?"));
        EXPECT_EQ(l.urls().size(), 3) << "No deletes nothing";
    }
    Boxes yes(RIdiro::IDYES);
    frm.aSmazatStareZaznamyExecute();
    // The question comes first, then the result.
    ASSERT_EQ(yes.shown.size(), 2);
    EXPECT_EQ(yes.shown[1].text, QStringLiteral("Akce byla úspěšně provedena"));
    EXPECT_EQ(l.urls(), (QStringList{QStringLiteral("hranice"), QStringLiteral("letošní")}));
    EXPECT_EQ(frm.setLog->recordCount(), 2) << "the list is read again";
    EXPECT_TRUE(l.t.transaction().active()) << "committed keeping the transaction open";
}

TEST(IszrLog, FailedPurgeIsRolledBackAndReported) {
    Log l;
    l.add(at(2020, 1, 1), QStringLiteral("starý"));
    TfrmIszr frm;
    frm.SetDatabase(&l.t.db());
    frm.p_ShowData();
    frm.Dnes = []() { return QDate(2025, 6, 1); };
    // A read-only transaction cannot delete.
    frm.setLog->close();
    db::Transaction ro(&l.t.db());
    ro.setKind(db::TransactionKind::ReadOnly);
    frm.setLog->setTransaction(&ro);
    Boxes yes(RIdiro::IDYES);
    frm.aSmazatStareZaznamyExecute();
    // The question is asked as usual; the failure appears in place of the success message, and the
    // row must still be there.
    ASSERT_EQ(yes.shown.size(), 2);
    EXPECT_EQ(yes.shown[1].text, QStringLiteral("Během mazání došlo k chybě, akce byla stornována"));
    EXPECT_EQ(l.urls(), QStringList{QStringLiteral("starý")});
    // The transaction was declared after the form and is destroyed before it, so the list must let
    // go of it here or it would keep a dangling pointer.
    frm.setLog->setTransaction(nullptr);
}

}  // namespace
