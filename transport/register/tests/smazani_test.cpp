// Deleting transports: the recommendation before deleting an announced transport, the
// linked batches and stock movements of a cancelled or voided one, and the list of such
// transports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "ADBGrid20.h"
#include "dTlmImgList.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "RegistrFixture.h"
#include "RegistrTest.h"
#include "fDAKontrolaZrusStorno.h"
#include "fDAVudadSmazHlav.h"
#include "fDAVudadSmazaniZruseni.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

// Gives the number stored in ELP_STAV for a state, so the SQL texts follow the enum instead of
// repeating literal numbers.
int stav(TStavVUREVTyp s) { return TVudadStav::VurevIndex(s); }

// Each test gets its own database from the fixture script, and the message boxes are caught: their
// texts go to boxes and odpoved supplies the answer. Forms are mostly built directly and their
// buttons clicked from code, so no modal loop runs; the one test that goes through a window opened
// by p_Open closes it with a timer.
class Smazani : public ::testing::Test {
  protected:
    Smazani() : t(registr_fixture::skript()) {}
    // The box hook reads odpoved through a lambda when it needs an answer, so a test can switch
    // between Yes and No halfway without installing the hook again.
    void SetUp() override {
        puvodniSeznam = TfrmSmazaniZruseni::SeznamDavek;
        spustProgram(QStringLiteral("VARG"), &t.db());
        registr_test::chytejBoxy(boxes, [this] { return odpoved; });
    }
    // The hooks are static and outlive the test, while the lambdas put in them capture the fixture
    // or locals of a test body. They must be reset here, or a later test could call into destroyed
    // objects.
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmSmazaniZruseni::PrehledSkladovyPohyb = nullptr;
        TfrmSmazaniZruseni::SeznamDavek = puvodniSeznam;
        commit();
        TGeh::p_Clear();
    }
    // Does nothing when no transaction is open, so it can be called whatever state a test leaves
    // behind.
    void commit() {
        if (t.transaction().active()) t.transaction().commit();
    }
    // Reads any single number, not just a count; a text that is not a number comes back as 0.
    qint64 pocet(const QString& sql) { return t.scalar(sql).toLongLong(); }
    // A voided transport without an IČOL with one batch and pPohyby stock movements
    // (every third by a loading place's link).
    void stornovana(int pPohyby) {
        // No ELP_ICOL is set, which is why the form later shows "<není přiděleno>". The single
        // ODPEVI row is the batch link.
        QStringList s{QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA, "
                                     "ELP_DATUM_PREDANI, ELP_DATCAS_STORNOVANI) VALUES (301, 1, %1, 0, '2019-01-02', "
                                     "'2019-01-05 10:00:00')")
                          .arg(stav(TStavVUREVTyp::szStornovano)),
                      QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, VUDAD_ID) VALUES (301, 301)")};
        // Keys run from 1000 upwards. With 22 movements they are 1000 to 1021; i = 2, 5, 8, 11,
        // 14, 17 and 20 give seven links by loading place and fifteen direct ones. With one or two
        // movements all links are direct.
        for (int i = 0; i < pPohyby; ++i)
            s << QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, %1) VALUES (%2, 301)")
                     .arg(i % 3 == 2 ? QStringLiteral("VUDAD_ID_NAKLADKA") : QStringLiteral("VUDAD_ID"))
                     .arg(1000 + i);
        t.exec(s);
        commit();
    }

    db::testing::TestDatabase t;
    QStringList boxes;
    int odpoved = RIdiro::IDYES;
    // The batch list hook as it was before the test, put back in TearDown.
    std::function<void(qint64, db::Database*)> puvodniSeznam;
};

TEST_F(Smazani, RecommendationOnlyForAnnouncedOrConfirmed) {
    for (TStavVUREVTyp s : {TStavVUREVTyp::szNeohlaseno, TStavVUREVTyp::szZruseno, TStavVUREVTyp::szStornovano,
                            TStavVUREVTyp::szNil})
        EXPECT_EQ(TfrmDAVudadSmazHlav::OpenForm(s), TStavSmazHlav::shNil);  // returns, so no window
    {
        // Building the form directly avoids the modal call in OpenForm. The state passed here
        // decides both the button's text and the result of clicking it: confirmed leads to
        // shStorno, announced to shZruseni.
        TfrmDAVudadSmazHlav f(TStavVUREVTyp::szPotvrzeno);
        EXPECT_TRUE(f.lblText1->text().endsWith(QStringLiteral("důrazně doporučujeme ohlásit storno této přepravy.")));
        EXPECT_EQ(f.btnOhlasit->text(), QStringLiteral("Ohlásit storno přepravy (doporučeno)"));
        f.btnOhlasit->click();
        EXPECT_EQ(f.FResult, TStavSmazHlav::shStorno);
    }
    {
        TfrmDAVudadSmazHlav f(TStavVUREVTyp::szOhlaseno);
        EXPECT_EQ(f.btnOhlasit->text(), QStringLiteral("Ohlásit zrušení přepravy (doporučeno)"));
        f.btnOhlasit->click();
        EXPECT_EQ(f.FResult, TStavSmazHlav::shZruseni);
    }
    {
        TfrmDAVudadSmazHlav f(TStavVUREVTyp::szOhlaseno);
        // Deleting against the recommendation asks for confirmation. No must leave FResult at
        // shNil, and the same form must still accept a later Yes.
        odpoved = RIdiro::IDNO;
        f.btnDel->click();
        EXPECT_EQ(f.FResult, TStavSmazHlav::shNil);
        odpoved = RIdiro::IDYES;
        f.btnDel->click();
        EXPECT_EQ(f.FResult, TStavSmazHlav::shSmazat);
        f.btnClose->click();
    }
}

TEST_F(Smazani, RecommendationButtonsFollowRights) {
    // The ban is given to OMEZENI, and the first row ties NOVAK to it, so the right is refused
    // through the group and not by a row naming the user.
    t.exec(QStringList{QStringLiteral("INSERT INTO SKUPUZIV VALUES ('OMEZENI', 'NOVAK')"),
                       QStringLiteral("INSERT INTO ZAKAZ VALUES ('OMEZENI', '%1')")
                           .arg(TDAVudad::KodPrava(TVudadZakazy::zcMazani))});
    commit();
    TfrmDAVudadSmazHlav f(TStavVUREVTyp::szOhlaseno);
    EXPECT_FALSE(f.btnDel->isEnabled());
    EXPECT_TRUE(f.btnOhlasit->isEnabled());
}

TEST_F(Smazani, TransportWithoutLinksOrNotCancelledNeedsNoWindow) {
    // 102 is announced and has stock movements, 104 is cancelled without links.
    EXPECT_TRUE(TfrmSmazaniZruseni::p_Open(102, &t.db()));
    EXPECT_TRUE(TfrmSmazaniZruseni::p_Open(104, &t.db()));
    // The status is 1 and not the 3 that kept links receive, so returning early has marked
    // nothing.
    EXPECT_EQ(pocet(QStringLiteral("select VUDAD_STATUS from ZMENA where ID_ZMENA = 42")), 1);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Smazani, KeptLinksAreMarkedAndReportedAsUnresolved) {
    stornovana(22);
    // This form is never shown or executed, so its result stays 0 until a button finishes it.
    TfrmSmazaniZruseni f(301, &t.db());
    EXPECT_FALSE(f.fvVyreseno);
    EXPECT_EQ(f.lblText1->text(), QStringLiteral("V centrálním evidenčním systému přepravy NO (SEPNO) došlo ke "
                                                 "STORNOVÁNÍ evidenčního záznamu IČOL: <není přiděleno> (ID: 301)"));
    EXPECT_EQ(f.lbltext3->text(), QStringLiteral("- OLM - evidence odpadů 1 záznam"));
    EXPECT_EQ(f.lblText4->text(), QStringLiteral("- BRASA - skladové pohyby 22 záznamy"));
    EXPECT_TRUE(f.btnOlm->isEnabled());
    EXPECT_FALSE(f.btnBrasa->isEnabled());  // no stock-movement overview in this program
    // "Zavřít", then No: the form stays, nothing marked.
    odpoved = RIdiro::IDNO;
    f.btnClose->click();
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ZMENA where VUDAD_STATUS = 3")), 1);  // fixture's own
    // Through p_Open: "Zavřít" and Yes.
    odpoved = RIdiro::IDYES;
    boxes.clear();
    // p_Open blocks in its own event loop, so the click has to be queued beforehand and runs once
    // that loop starts. The isVisible check matters: f from above still exists as a hidden form of
    // the same type and must not be the one clicked.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmSmazaniZruseni*>(w); d && d->isVisible()) d->btnClose->click();
    });
    // False tells the caller that links remain, although the user agreed to close.
    EXPECT_FALSE(TfrmSmazaniZruseni::p_Open(301, &t.db()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Údaje v SEPNO nebudou korespondovat")));
    // Coalesce takes in both kinds of link, so the marking has to reach the fifteen direct
    // movements and the seven by loading place. The filter on 301 leaves out the fixture's own
    // marked row.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ZMENA where VUDAD_STATUS = 3 and "
                                   "coalesce(VUDAD_ID, VUDAD_ID_NAKLADKA) = 301")),
              22);
    // Closing marks the movements but deletes no links: the batch is still there.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ODPEVI where VUDAD_ID = 301")), 1);
}

TEST_F(Smazani, RecommendedActionWithoutWarehouseOverviewWarnsAndOpensTheBatches) {
    stornovana(5);
    int seznamy = 0;
    // Acts as a user who deletes the batch in the opened list. PrehledSkladovyPohyb stays unset,
    // which is what leads to the warning.
    TfrmSmazaniZruseni::SeznamDavek = [&](qint64 pIdPre, db::Database* pDb) {
        ++seznamy;
        DIdedi::DA_SqlExec(QStringLiteral("delete from ODPEVI where VUDAD_ID = :ID"), pDb,
                           {{QStringLiteral("ID"), pIdPre}});
    };
    TfrmSmazaniZruseni f(301, &t.db());
    EXPECT_EQ(f.lblText4->text(), QStringLiteral("- BRASA - skladové pohyby 5 záznamů"));
    f.btnOhlasit->click();
    EXPECT_EQ(seznamy, 1);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Skladové pohyby lze mazat pouze v programu Brasa odpadů!")});
    // The form counts the links again after the list returns: the batch went from 1 to 0 and its
    // button is disabled.
    EXPECT_EQ(f.lbltext3->text(), QStringLiteral("- OLM - evidence odpadů 0 záznamů"));
    EXPECT_FALSE(f.btnOlm->isEnabled());
    // The five movements are still linked, so removing the batches alone does not resolve the
    // transport.
    EXPECT_FALSE(f.fvVyreseno);
}

TEST_F(Smazani, RecommendedActionThatRemovesEveryLinkResolves) {
    stornovana(2);
    // Set before the form is built, because btnBrasa is checked right after construction and is
    // enabled only with this hook present.
    TfrmSmazaniZruseni::PrehledSkladovyPohyb = [this](qint64 pIdPre) {
        DIdedi::DA_SqlExec(QStringLiteral("delete from ZMENA where coalesce(VUDAD_ID, VUDAD_ID_NAKLADKA) = :ID"),
                           &t.db(), {{QStringLiteral("ID"), pIdPre}});
    };
    TfrmSmazaniZruseni::SeznamDavek = [](qint64 pIdPre, db::Database* pDb) {
        DIdedi::DA_SqlExec(QStringLiteral("delete from ODPEVI where VUDAD_ID = :ID"), pDb,
                           {{QStringLiteral("ID"), pIdPre}});
    };
    TfrmSmazaniZruseni f(301, &t.db());
    EXPECT_TRUE(f.btnBrasa->isEnabled());
    // One click runs both hooks, and the new count finds no links. The form then accepts itself
    // without asking anything.
    f.btnOhlasit->click();
    EXPECT_TRUE(f.fvVyreseno);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Smazani, ListOfCancelledAndVoidedWithLinks) {
    stornovana(1);
    // Prepares one case for each outcome: 103 becomes cancelled with a known time, 105 gets a
    // movement but no batch, and 201 gets a batch under another evident, so it must stay off the
    // list.
    t.exec(QStringList{
        QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1 WHERE ELP_ID = 103").arg(stav(TStavVUREVTyp::szZruseno)),
        QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_DATCAS_ZRUSENI = '2018-06-13 11:30:00' WHERE ELP_ID = 103"),
        QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, VUDAD_ID) VALUES (60, 105)"),
        QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, VUDAD_ID) VALUES (61, 201)")});
    commit();
    // Plays the register's dataset. It leaves out 301 on purpose, so that the list offers a
    // transport the register cannot move to.
    db::DataSet hlavicka(t.db().defaultTransaction());
    hlavicka.setSelectSql(QStringLiteral("select ELP_ID from ELP_PREPRAVA where ELP_ID in (103, 105) order by ELP_ID"));
    hlavicka.open();
    TfrmDAKontrolaZrusStorno f(1, &hlavicka);
    db::DataSet* s = f.setVurev();
    QStringList radky;
    // DATUM_ZS shows the time of cancelling or of voiding, whichever applies: 103 shows its
    // ELP_DATCAS_ZRUSENI and 301 its ELP_DATCAS_STORNOVANI.
    for (s->first(); !s->eof(); s->next())
        radky << s->asString(QStringLiteral("ELP_ID")) + QLatin1Char(' ') + s->asString(QStringLiteral("VAZBA")) +
                     QLatin1Char(' ') + s->displayText(QStringLiteral("DATUM_ZS"));
    // 103 has a batch and movements: "OLM"; 201 belongs to another evident.
    EXPECT_EQ(radky, QStringList({"103 OLM 13.06.2018 11:30", "105 BRASA 03.07.2018 10:00", "301 OLM 05.01.2019 10:00"}));
    ASSERT_TRUE(s->locate(QStringLiteral("ELP_ID"), 105));
    // Going to a transport moves the register's own dataset to the chosen row, which is checked
    // through hlavicka and not through the list.
    f.btnPrejit->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(hlavicka.asInt64(QStringLiteral("ELP_ID")), 105);
    // A transport the register does not show is refused with a box.
    TfrmDAKontrolaZrusStorno g(1, &hlavicka);
    ASSERT_TRUE(g.setVurev()->locate(QStringLiteral("ELP_ID"), 301));
    g.btnPrejit->click();
    EXPECT_EQ(g.result(), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Nepodařilo se nastavit zvolené VUREV!")));
}


TEST_F(Smazani, ListShowsTheStateAsTheRegistersPictureWithItsTextAsHint) {
    stornovana(1);
    t.exec(QStringList{
        QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1 WHERE ELP_ID = 103").arg(stav(TStavVUREVTyp::szZruseno))});
    commit();
    db::DataSet hlavicka(t.db().defaultTransaction());
    hlavicka.setSelectSql(QStringLiteral("select ELP_ID from ELP_PREPRAVA"));
    hlavicka.open();
    TfrmDAKontrolaZrusStorno f(1, &hlavicka);
    // The grid must be shown and its events processed before the column and row positions used
    // below can be relied on.
    f.show();
    QApplication::processEvents();
    TADBGrid20* g = f.grdVurev;
    db::DataSet* s = f.setVurev();
    ASSERT_EQ(s->recordCount(), 2);
    TAColumn* sloupec = g->p_GetColumn(QStringLiteral("cStav"));
    ASSERT_NE(sloupec, nullptr);
    ASSERT_TRUE(g->OnDrawText);
    // The drawing handler takes a TAColumn, but the cell's geometry needs the index in the Qt
    // model, so the column is also looked up by its header. If the header is missing, -1 stops the
    // test.
    int sloupecVGridu = -1;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (g->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Stav")) sloupecVGridu = c;
    ASSERT_GE(sloupecVGridu, 0);
    TImageList* obrazky = dTlmImgList::dmTlmImgList()->imgList16;
    for (int r = 0; r < s->recordCount(); ++r) {
        const QVariant st = s->valueAt(r, s->fieldIndex(QStringLiteral("ELP_STAV")));
        SCOPED_TRACE(st.toString().toStdString());
        const TStavVurevZobrazeni z = TVudadStav::StavVurevZobrazeni(st.toInt(), false, false, false, false);
        ASSERT_GE(z.Ikona, 0);
        // The cell as the grid paints it: the state's picture, no text.
        const QRect bunka(g->columnViewportPosition(sloupecVGridu), g->rowViewportPosition(r),
                          g->columnWidth(sloupecVGridu), g->rowHeight(r));
        // The cell rectangle is in viewport coordinates, so the image must reach from the origin
        // to the cell's far corner. QRect::right() is left + width - 1, hence the + 1: a cell at
        // 100 with width 40 needs 140 pixels.
        QImage nakresleno(bunka.right() + 1, bunka.bottom() + 1, QImage::Format_ARGB32);
        nakresleno.fill(Qt::white);
        QImage cekane = nakresleno;
        const QImage prazdne = nakresleno;
        // Starts as true so that the handler has to clear it, which tells the grid not to draw its
        // default text.
        bool vychozi = true;
        {
            QPainter p(&nakresleno);
            g->OnDrawText(*g, p, bunka, sloupec, TGridDrawState(), vychozi);
        }
        EXPECT_FALSE(vychozi);
        {
            // A record for SEPNO, not to be synchronised.
            const QVariant ne(0), kSync;
            // The expected picture is built from the position the shared drawing rule computes and
            // the icon of the state, then compared pixel by pixel with what the handler painted.
            const TVudadStav::TKresleni k = TVudadStav::KresleniStavu(&st, &ne, &ne, &kSync, nullptr, sloupec->Width(),
                                                                      bunka, false, false, true);
            ASSERT_TRUE(k.Zobrazit);
            EXPECT_FALSE(k.Vykricnik);
            QPainter p(&cekane);
            obrazky->Draw(p, k.IkonaPos.x(), k.IkonaPos.y(), z.Ikona);
            if (k.Vykricnik) obrazky->Draw(p, k.VykricnikPos.x(), k.VykricnikPos.y(), TVudadStav::IkonaVykricnik);
        }
        // Without this check two blank images would pass the comparison that follows.
        EXPECT_NE(nakresleno, prazdne);
        EXPECT_EQ(nakresleno, cekane);
        // The hint over the cell is the state's text.
        const QPoint bod = bunka.center();
        // sendEvent delivers the move at once, so the tooltip can be read on the next line without
        // running the event loop.
        QMouseEvent pohyb(QEvent::MouseMove, bod, g->viewport()->mapToGlobal(bod), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &pohyb);
        EXPECT_EQ(g->toolTip(), z.Text);
        EXPECT_FALSE(z.Text.isEmpty());
    }
}

}  // namespace
