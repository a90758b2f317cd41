// The list's operations on sheets: copies of a sheet and of the marked templates
// (with the progress and a key that cannot be had), the guard against posting
// templates, deleting all shown, and the start of the bulk completion.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <memory>

#include "../../core/tests/ProgramSuite.h"
#include "ABitBtn.h"
#include "DAerror.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAWait.h"
#include "fIdLU.h"
#include "fIdLUsmall.h"
#include "uGlobalEventHandler.h"
#include "uIdLOperace.h"

namespace {

// Columns of IDLIST besides the key ID_IDL, from which otevri builds both the select and the
// insert. A copy made through the DataSet can carry only the columns named here, so a new column
// that copies must keep has to be added to this list.
const char* kSloupce[] = {"KOD_ODP",    "KTG",     "UPRES",    "POPIS",   "ID_SUBO", "ID_KONO", "ID_SUBP",
                          "ID_KONP",    "ID_KONJ", "ID_SUBV",  "UNCISLO", "CISLICE", "TRIDA",   "POZNADR",
                          "TEXT1",      "TEXT9",   "OCHR1",    "VYMAZ",   "SYMBOL",  "SABLONA", "ID_ADR32A",
                          "VYHOTOVENI", "ZMENIL",  "DAT_ZMEN", "ID_SAB",  "KAP5_4",  "UMISTENI"};

// Long enough to make the copy's suffix overflow: 55 characters and the 8 of " (kopie)" give 63,
// and the description of a copy is cut to 60, so it ends in " (kop".
const QString k55 = QString(55, QLatin1Char('d'));

// Stands in for the list window. SetUp writes the same ten rows for each test, and otevri opens a
// DataSet over them and fills a TIdLSeznam, the structure through which TIdLOperace reaches the
// data and calls back. The tests call the static operations with that structure, then compare the
// message boxes, the counters raised by the callbacks and the rows read back by sloupec.
class IdLOperace : public ProgramSuite {
  protected:
    // Yes is the answer to every question a test does not prepare. Answers put in odpovedi are
    // used up first, one for each box, and then this one applies again.
    IdLOperace() { odpoved = RIdiro::IDYES; }
    static void SetUpTestSuite() { otevriDb(); }
    // The database is opened once for the whole suite, so the rows are deleted and written anew
    // here. Without that the fixed counts, such as 10 sheets in all, would depend on the order of
    // the tests.
    void SetUp() override {
        ProgramSuite::SetUp();
        // Own sheets 1 to 3 (1 with a description of 55 characters, 2 without), templates
        // 11 to 17; the user marks sheet 1 and the templates given by each test.
        QStringList radky{QStringLiteral("DELETE FROM IDLIST"), QStringLiteral("DELETE FROM IDLIST_VYBER")};
        // Sheet 1 is the only row with a TEXT9, which lets the copy test count its copies by that
        // text. Sheets 2 and 3 share the code 150111, the one the deleting tests filter by.
        radky << QStringLiteral(
                     "INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, POPIS, SABLONA, SYMBOL, TEXT9) VALUES "
                     "(1, '150110', 'N', '%1', 0, '1,9', 'devět')")
                     .arg(k55)
              << QStringLiteral(
                     "INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA) VALUES (2, '150111', 'N', 0)")
              << QStringLiteral(
                     "INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, POPIS, SABLONA) VALUES "
                     "(3, '150111', 'N', 'třetí', 0)");
        // Both places of %1 in the statement take the same number, so template 13 gets the code
        // 160113 and the description "Vzor 13". Template 12 has no description, for the case where
        // the copy's text consists of the suffix alone.
        for (int i = 11; i <= 17; ++i)
            radky << QStringLiteral(
                         "INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, POPIS, SABLONA, ID_SUBP) VALUES "
                         "(%1, '1601%1', 'N', %2, 1, 7)")
                         .arg(i)
                         .arg(i == 12 ? QStringLiteral("NULL") : QStringLiteral("'Vzor %1'").arg(i));
        // The mark on template 11 belongs to another user. It must not count for NOVAK, which the
        // import with only own sheets marked relies on.
        radky << QStringLiteral("INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (1, 'NOVAK')")
              << QStringLiteral("INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (11, 'JINY')");
        s_db->exec(radky);
        // New keys start above 100, clear of the fixture's 1 to 17, so a test can tell a copy from
        // its source by the key alone.
        DIdedi::DA_SqlExec(QStringLiteral("SET GENERATOR GEN_IDLIST TO 100"), &s_db->db());
        otevri(QString());
    }
    // The hooks are static and the tests' lambdas hold references to their local variables, so
    // they are cleared before the next test can run into them. The DataSet goes before the
    // rollback because it works on that transaction.
    void TearDown() override {
        TIdLOperace::NovyKlic = nullptr;
        TfrmIdLU::OnExecModal = nullptr;
        TfrmIdLUsmall::OnExecModal = nullptr;
        ds.reset();
        db::Transaction* t = s_db->db().defaultTransaction();
        if (t->active()) t->rollback();
        ProgramSuite::TearDown();
    }
    // The list over IDLIST with an optional condition, as the list window keeps it.
    void otevri(const QString& pPodminka) {
        ds.reset();
        db::Transaction* t = s_db->db().defaultTransaction();
        // A test may reopen the list in the middle of its work, so a running transaction is kept
        // and only a missing one is started.
        if (!t->active()) t->start();
        ds = std::make_unique<db::DataSet>(t);
        QStringList cols, vals;
        for (const char* c : kSloupce) {
            cols << QLatin1String(c);
            vals << QLatin1Char(':') + QLatin1String(c);
        }
        // The condition is pasted between the where clause and the order by, so it must be empty
        // or begin with "and".
        ds->setSelectSql(QStringLiteral("select IDL.ID_IDL, IDL.") + cols.join(QStringLiteral(", IDL.")) +
                         QStringLiteral(" from IDLIST IDL where IDL.SABLONA = :SABL ") + pPodminka +
                         QStringLiteral(" order by IDL.ID_IDL"));
        // The mode is read at this moment only. A test that changes sablony has to call otevri
        // again before the rows follow.
        ds->setParam(QStringLiteral("SABL"), sablony ? 1 : 0);
        ds->setInsertSql(QStringLiteral("insert into IDLIST (ID_IDL, ") + cols.join(QStringLiteral(", ")) +
                         QStringLiteral(") values (:ID_IDL, ") + vals.join(QStringLiteral(", ")) +
                         QLatin1Char(')'));
        // Only these four columns are written back by an edit, and a change of any other field
        // would not reach the table. ZMENIL and DAT_ZMEN are among them so that the stamp made on
        // posting can be stored.
        ds->setUpdateSql(
            QStringLiteral("update IDLIST set POPIS = :POPIS, SABLONA = :SABLONA, ZMENIL = :ZMENIL, "
                           "DAT_ZMEN = :DAT_ZMEN where ID_IDL = :OLD_ID_IDL"));
        // Taken over when the list is opened, so a test that replaces FMazani must reopen it
        // afterwards.
        ds->setDeleteSql(FMazani);
        ds->open();
        seznam.setIdL = ds.get();
        seznam.RezimSablon = [this] { return sablony; };
        seznam.VypniSablony = [this] {
            sablony = false;
            ++vypnuti;
            otevri(FPodminka);
        };
        seznam.Obnov = [this] {
            ++obnoveni;
            ds->refresh();
        };
        seznam.PrepocitejPocet = [this] { ++prepocty; };
        // An arbitrary number that the bulk completion test expects to get back unchanged in its
        // callback.
        seznam.IdSub = 9;
        FPodminka = pPodminka;
        // Called for each new DataSet, after the structure is filled. The tests that post directly
        // through ds depend on it for the stamp and for the refusal of templates, as nothing else
        // in this class sets them up.
        TIdLOperace::Pripoj(seznam);
    }
    // Reads outside the DataSet's transaction and so sees only what has been committed. The tests
    // use it to tell a posted change from a committed one.
    QString sloupec(const QString& pSql) { return s_db->scalar(pSql); }

    std::unique_ptr<db::DataSet> ds;
    TIdLSeznam seznam;
    bool sablony = false;
    // How many times the operations left the template mode, refreshed the list and asked for a new
    // count.
    int vypnuti = 0, obnoveni = 0, prepocty = 0;
    QString FPodminka;
    QString FMazani = QStringLiteral("delete from IDLIST where ID_IDL = :OLD_ID_IDL");
};

// Four sources cover a description that overflows, an empty one on a sheet and on a template, and
// an ordinary one on a template. An empty description gives "kopie" without brackets, any other
// gets " (kopie)" behind it.
TEST_F(IdLOperace, CopyOfASheetAndOfATemplate) {
    struct {
        qint64 zdroj;
        bool sablony;
        QString popis;
    } pripady[] = {
        {1, false, (k55 + QStringLiteral(" (kopie)")).left(60)},
        {2, false, QStringLiteral("kopie")},
        {12, true, QStringLiteral("kopie")},
        {13, true, QStringLiteral("Vzor 13 (kopie)")},
    };
    for (const auto& p : pripady) {
        // Copying a template switches the mode off and reopens the list, so each round sets its
        // own mode and opens the list again before looking for the source.
        sablony = p.sablony;
        vypnuti = 0;
        otevri(QString());
        boxes.clear();
        ASSERT_TRUE(ds->locate(QStringLiteral("ID_IDL"), p.zdroj));
        TIdLOperace::Kopie(seznam);
        ASSERT_EQ(boxes.size(), 2) << p.zdroj;
        EXPECT_EQ(boxes[0], QStringLiteral(
                               "Bude vytvořena kopie identifikačního listu.\r\n\r\nPřejete si pokračovat?"));
        EXPECT_EQ(boxes[1], QStringLiteral("Kopie identifikačního listu byla úspěšně vytvořena."));
        // The list shows own sheets and stands on the copy.
        EXPECT_EQ(vypnuti, p.sablony ? 1 : 0);
        EXPECT_FALSE(sablony);
        // Read from the current row without any locate, which shows that the list was moved to the
        // copy.
        const qint64 nove = ds->asInt64(QStringLiteral("ID_IDL"));
        EXPECT_GT(nove, 100);
        EXPECT_EQ(ds->asString(QStringLiteral("POPIS")), p.popis);
        EXPECT_EQ(ds->asString(QStringLiteral("POPIS")).size(), p.popis.size());
        EXPECT_EQ(ds->asInt64(QStringLiteral("SABLONA")), 0);
        EXPECT_TRUE(ds->isNull(QStringLiteral("ID_SAB")));
        EXPECT_EQ(ds->asString(QStringLiteral("ZMENIL")), QStringLiteral("NOVAK"));
        EXPECT_EQ(ds->asString(QStringLiteral("KOD_ODP")),
                  sloupec(QStringLiteral("select KOD_ODP from IDLIST where ID_IDL = %1").arg(p.zdroj)));
    }
    // The copy is committed and carries the source's texts.
    EXPECT_EQ(TIdLOperace::PopisKopie(QVariant(k55), QStringLiteral("kopie")).size(), 60);
    // The source sheet 1 and its one copy make two. The other sources have no TEXT9, and an
    // uncommitted copy would not be counted here.
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST where TEXT9 = 'devět'")),
              QStringLiteral("2"));
}

TEST_F(IdLOperace, CopyWithoutAKeyOrAnswerInsertsNothing) {
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_IDL"), 1));
    // No to the first question ends the operation with that single box. The list of answers is
    // then empty, so the second call below is answered Yes and gets as far as the key.
    odpovedi = {RIdiro::IDNO};
    TIdLOperace::Kopie(seznam);
    EXPECT_EQ(boxes.size(), 1);
    // A negative key stands for one that could not be had. The import test does the same with
    // zero, and both must end in the error message with no row inserted.
    TIdLOperace::NovyKlic = [](db::Database*) { return qint64(-1); };
    boxes.clear();
    TIdLOperace::Kopie(seznam);
    EXPECT_EQ(boxes.last(), QStringLiteral("Chyba při pořizování identifikačního listu."));
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST")), QStringLiteral("10"));
}

// NOVAK has eight marks here, the seven templates and sheet 1 from SetUp. Only the templates are
// imported, and template 11 comes once although another user has marked it too.
TEST_F(IdLOperace, ImportOfMarkedTemplatesShowsItsProgress) {
    for (int i = 11; i <= 17; ++i)
        DIdedi::DA_SqlExec(
            QStringLiteral("INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (%1, 'NOVAK')").arg(i), ds.get());
    sablony = true;
    otevri(QString());
    QStringList texty;
    QList<int> procenta;
    int volani = 0;
    // A key is asked for once for each template while the wait window is up, which makes this hook
    // the place to read the progress from. It hands out 201 to 207 in the order of the import.
    TIdLOperace::NovyKlic = [&](db::Database*) {
        if (TfrmDAWait* w = DAwait::DA_WaitWindow()) {
            texty << w->labStav1->text();
            procenta << w->pbWait->value() * 100 / w->pbWait->maximum();  // the bar counts half percents
        }
        return qint64(200 + ++volani);
    };
    TIdLOperace::KopieZeSablon(seznam);
    // An assertion that ends the test, because the lines below index the lists up to position 6.
    ASSERT_EQ(texty.size(), 7);
    EXPECT_EQ(texty[2], QStringLiteral("Import identifikačního listu (3 z 7)"));
    // The step under way is already counted when its key is drawn: 3 of 7 is 42.86 percent, cut to
    // 42 by the integer division, and the seventh reads 100.
    EXPECT_EQ(procenta[2], 42);
    EXPECT_EQ(procenta[6], 100);
    EXPECT_EQ(boxes.last(),
              QStringLiteral("Import z označených šablon identifikačních listů byl úspěšně proveden."));
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
    // Own sheets shown, standing on the first new one.
    EXPECT_EQ(vypnuti, 1);
    // The list stands on 201, the first key handed out, and not on 207, the last one.
    EXPECT_EQ(ds->asInt64(QStringLiteral("ID_IDL")), 201);
    EXPECT_EQ(sloupec(QStringLiteral(
                  "select count(*) from IDLIST where SABLONA = 0 and ID_SUBP = 7 and ID_IDL > 200 "
                  "and ZMENIL = 'NOVAK' and ID_SAB is null")),
              QStringLiteral("7"));
    // Template 11 comes first and takes 201. Template 12 follows with 202 and has no description,
    // so the suffix stands there alone and without brackets.
    EXPECT_EQ(sloupec(QStringLiteral("select POPIS from IDLIST where ID_IDL = 201")),
              QStringLiteral("Vzor 11 (kopie ze šablony)"));
    EXPECT_EQ(sloupec(QStringLiteral("select POPIS from IDLIST where ID_IDL = 202")),
              QStringLiteral("kopie ze šablony"));
}

TEST_F(IdLOperace, ImportStoppedByAKeyLeavesNothingBehind) {
    for (int i = 11; i <= 17; ++i)
        DIdedi::DA_SqlExec(
            QStringLiteral("INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (%1, 'NOVAK')").arg(i), ds.get());
    int volani = 0;
    // The keys 301 and 302 are given and the third call returns zero, so the import fails with two
    // sheets already inserted.
    TIdLOperace::NovyKlic = [&](db::Database*) { return ++volani == 3 ? qint64(0) : qint64(300 + volani); };
    TIdLOperace::KopieZeSablon(seznam);
    EXPECT_EQ(volani, 3);
    EXPECT_EQ(boxes.last(), QStringLiteral("Chyba při pořizování identifikačního listu."));
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
    // Committing whatever the transaction still holds gives the count below its meaning: inserts
    // merely left pending would now be stored and found, so zero proves they were taken back.
    ds->transaction()->commitRetaining();
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST where ID_IDL > 300")), QStringLiteral("0"));
    // The marks themselves are untouched.
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST_VYBER where UZIV = 'NOVAK'")),
              QStringLiteral("8"));
}

// NOVAK has marked only sheet 1, which is no template, and the marked template 11 belongs to
// another user. The import still asks first, so the refusal is the second box.
TEST_F(IdLOperace, ImportWithOnlyOwnSheetsMarked) {
    TIdLOperace::KopieZeSablon(seznam);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1],
              QStringLiteral(
                  "Nebyla označena žádná označená šablona. Žádný identifikační list nebude naimportován."));
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST")), QStringLiteral("10"));
}

TEST_F(IdLOperace, PostOfATemplateIsRefusedAndChangesAreStamped) {
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_IDL"), 3));
    ds->edit();
    ds->setValue(QStringLiteral("POPIS"), QStringLiteral("změněno"));
    ds->post();
    EXPECT_EQ(sloupec(QStringLiteral("select ZMENIL from IDLIST where ID_IDL = 3")),
              QString());  // not committed
    // Posting alone leaves the change in the DataSet's transaction, and it shows up in sloupec
    // only after this commit.
    ds->transaction()->commitRetaining();
    EXPECT_EQ(sloupec(QStringLiteral("select ZMENIL || '|' || POPIS from IDLIST where ID_IDL = 3")),
              QStringLiteral("NOVAK|změněno"));
    EXPECT_FALSE(sloupec(QStringLiteral("select DAT_ZMEN from IDLIST where ID_IDL = 3")).isEmpty());

    ds->edit();
    ds->setValue(QStringLiteral("SABLONA"), 1);
    // The refusal shows its message and then throws EAbort, so the record stays in editing until
    // the cancel below.
    EXPECT_THROW(ds->post(), DAerror::EAbort);
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral(" Z programu OLM8 nelze vkládat šablony! Tuto činnost smí provádět "
                                         "pouze firma Tolmark s.r.o.")});
    ds->cancel();
    // Commits on purpose after the cancel, so that a template flag that had slipped through would
    // be seen by the next query.
    ds->transaction()->commitRetaining();
    EXPECT_EQ(sloupec(QStringLiteral("select SABLONA from IDLIST where ID_IDL = 3")), QStringLiteral("0"));
}

TEST_F(IdLOperace, DeletingAllShownKeepsToTheFilter) {
    otevri(QStringLiteral("and IDL.KOD_ODP = '150111'"));
    // No to the second question: nothing.
    odpovedi = {RIdiro::IDYES, RIdiro::IDNO};
    // Two questions are asked before anything is deleted, and No to the second must leave all ten
    // rows.
    TIdLOperace::SmazVse(seznam);
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1],
              QStringLiteral(
                  "Budou smazány všechy zobrazené identifikační listy!\r\nOpravdu si přejete pokračovat?"));
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST")), QStringLiteral("10"));
    boxes.clear();
    TIdLOperace::SmazVse(seznam);
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_TRUE(ds->isEmpty());
    EXPECT_EQ(prepocty, 1);
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
    // Sheets 2 and 3, the only ones with the code 150111, are gone. Sheet 1 and the templates were
    // outside the filter and remain.
    EXPECT_EQ(sloupec(QStringLiteral("select list(ID_IDL) from (select ID_IDL from IDLIST order by ID_IDL)")),
              QStringLiteral("1,11,12,13,14,15,16,17"));
}

TEST_F(IdLOperace, DeletingAllStopsAtAFailure) {
    // The delete of sheet 3 fails on the server (division by zero).
    FMazani =
        QStringLiteral("delete from IDLIST where ID_IDL = :OLD_ID_IDL and 1 / (ID_IDL - 3) is not null");
    // Opens the list with the changed delete statement. For sheet 2 it works out 1 / (2 - 3) = -1,
    // which is not null, and the row goes; for sheet 3 it divides by zero.
    otevri(QStringLiteral("and IDL.KOD_ODP = '150111'"));
    TIdLOperace::SmazVse(seznam);
    // The two questions and then the error message. Only its beginning is compared, and the whole
    // text is printed if the comparison fails.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes[2].startsWith(QStringLiteral("Chyba při mazání identifikačních listů!")))
        << boxes[2].toStdString();
    // The count is recalculated only after a deletion that ran to the end, so a failure leaves it
    // alone even though one sheet is gone.
    EXPECT_EQ(prepocty, 0);
    EXPECT_FALSE(DAwait::DA_WaitIsShowing());
    // Sheet 2 went before the failure and stays deleted.
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST where ID_IDL in (2, 3)")),
              QStringLiteral("1"));
}

// Sheet 1, marked in SetUp, is enough for the first two calls. Each passes its flag and IdSub to
// the callback and refreshes the list afterwards. The third call finds only the other user's mark,
// and so it shows the message and opens no dialog.
TEST_F(IdLOperace, BulkCompletionNeedsMarkedSheets) {
    QList<std::pair<bool, qint64>> dialogy;
    seznam.HromadneDoplneni = [&](bool pPuvodce, qint64 pIdSub) { dialogy.append({pPuvodce, pIdSub}); };
    TIdLOperace::HromadneDoplneni(seznam, true);
    TIdLOperace::HromadneDoplneni(seznam, false);
    EXPECT_EQ(dialogy, (QList<std::pair<bool, qint64>>{{true, 9}, {false, 9}}));
    EXPECT_EQ(obnoveni, 2);
    DIdedi::DA_SqlExec(QStringLiteral("DELETE FROM IDLIST_VYBER WHERE UZIV = 'NOVAK'"), ds.get());
    TIdLOperace::HromadneDoplneni(seznam, true);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Nebyl označen žádný identifikační list!")});
    EXPECT_EQ(dialogy.size(), 2);
}

TEST_F(IdLOperace, NewSheetThroughTheTemplatePick) {
    // Written so that it works whether or not the catalogue already has the code, which is the one
    // picked below.
    s_db->exec(
        QStringList{QStringLiteral("UPDATE OR INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) "
                                   "VALUES ('150110', 'Obaly', 'Obaly', 'N') MATCHING (KOD_ODP)")});
    seznam.DatumOd = QDate(2025, 1, 1);
    seznam.PresSablonu = true;
    seznam.LovUpresneni = [](QString&, QString&, QString&, bool, bool) { return false; };
    seznam.ValidaceOdpadu = [](QLineEdit*, const QDate&) { return true; };
    int editor = 0;
    // Runs in place of the modal editor and checks what was handed over: the date, both look-ups
    // and the code from the pick. The list is already inserting a record at this point.
    TfrmIdLU::OnExecModal = [&](TfrmIdLU& e) {
        ++editor;
        EXPECT_FALSE(e.fvSabl);
        EXPECT_EQ(e.fvDateFrom, QDate(2025, 1, 1));
        EXPECT_TRUE(bool(e.FLovUpresneni));
        EXPECT_TRUE(bool(e.FValidaceOdpadu));
        EXPECT_TRUE(e.FPredvyplnit);
        EXPECT_EQ(e.FPredKod, QStringLiteral("150110"));
        EXPECT_EQ(ds->state(), db::DataSetState::Insert);
        return int(QDialog::Rejected);
    };
    // The pick cancelled: no editor, no record.
    TfrmIdLUsmall::OnExecModal = [](TfrmIdLUsmall&) { return int(QDialog::Rejected); };
    TIdLOperace::Nova(seznam);
    EXPECT_EQ(editor, 0);
    EXPECT_EQ(obnoveni, 0);
    TfrmIdLUsmall::OnExecModal = [](TfrmIdLUsmall& m) {
        m.edtKodOdp->setText(QStringLiteral("150110"));
        m.edtKtg->setText(QStringLiteral("N"));
        m.btnOk->click();
        return m.result();
    };
    TIdLOperace::Nova(seznam);
    EXPECT_EQ(editor, 1) << boxes.join(QLatin1Char('\n')).toStdString();
    // The editor was rejected, so the started record is dropped and the table keeps its ten rows.
    // The refresh and the recount take place all the same.
    EXPECT_EQ(ds->state(), db::DataSetState::Browse);
    EXPECT_EQ(obnoveni, 1);
    EXPECT_EQ(prepocty, 1);
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST")), QStringLiteral("10"));
}

TEST_F(IdLOperace, EditingATemplateOnlyViewsItAndDeleteAsks) {
    sablony = true;
    otevri(QString());
    seznam.ValidaceOdpadu = [](QLineEdit*, const QDate&) { return true; };
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_IDL"), 13));
    int editor = 0;
    // Even for viewing a template the record is put into editing, so closing the editor has to
    // bring the list back to browsing.
    TfrmIdLU::OnExecModal = [&](TfrmIdLU& e) {
        ++editor;
        EXPECT_TRUE(e.fvSabl);
        EXPECT_FALSE(bool(e.FValidaceOdpadu));  // not handed over on edit
        EXPECT_EQ(ds->state(), db::DataSetState::Edit);
        return int(QDialog::Rejected);
    };
    TIdLOperace::Uprav(seznam);
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(ds->state(), db::DataSetState::Browse);
    EXPECT_EQ(obnoveni, 1);

    sablony = false;
    otevri(QString());
    ASSERT_TRUE(ds->locate(QStringLiteral("ID_IDL"), 3));
    odpovedi = {RIdiro::IDNO};
    TIdLOperace::Smaz(seznam);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Přejete si smazat vybraný identifikační list?")});
    EXPECT_EQ(prepocty, 0);
    // The prepared No was used up by the first call, so this one is answered Yes and deletes sheet
    // 3.
    TIdLOperace::Smaz(seznam);
    EXPECT_EQ(prepocty, 1);
    ds->transaction()->rollbackRetaining();  // the delete was committed already
    EXPECT_EQ(sloupec(QStringLiteral("select count(*) from IDLIST where ID_IDL = 3")), QStringLiteral("0"));
}

}  // namespace
