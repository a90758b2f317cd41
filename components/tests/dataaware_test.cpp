// The data-aware edit and the data set's "update record" step, and the small dialogs
// on an unattended run.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QVBoxLayout>

#include "ADBEdit.h"
#include "ComponentsTestUtil.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "TestDatabase.h"
#include "fDAQuestYesNoChecked.h"
#include "fDARozsahDatumu.h"
#include "uAKomponenty.h"
#include "uGlobalEventHandler.h"

namespace {

using comptest::BoxCatcher;

const char* const kFixture =
    "CREATE TABLE POLOZKA (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(40), MNOZSTVI INTEGER);"
    "INSERT INTO POLOZKA VALUES (1, 'Šroub', 10);"
    "INSERT INTO POLOZKA VALUES (2, 'Matka', 20)";

struct EditForm {
    db::testing::TestDatabase t{kFixture};
    db::DataSet ds{&t.transaction()};
    QWidget window;
    TADBEdit* nazev = new TADBEdit(&window);
    TADBEdit* mnozstvi = new TADBEdit(&window);
    QAction* save = new QAction(QStringLiteral("Uložit"), &window);
    EditForm() {
        ds.setSelectSql("SELECT ID, NAZEV, MNOZSTVI FROM POLOZKA ORDER BY ID");
        ds.setUpdateSql("UPDATE POLOZKA SET NAZEV = :NAZEV, MNOZSTVI = :MNOZSTVI WHERE ID = :OLD_ID");
        ds.open();  // starts the transaction on demand
        auto* l = new QVBoxLayout(&window);
        l->addWidget(nazev);
        l->addWidget(mnozstvi);
        nazev->SetDataSource(&ds);
        nazev->SetDataField("NAZEV");
        mnozstvi->SetDataSource(&ds);
        mnozstvi->SetDataField("MNOZSTVI");
        mnozstvi->SetCharType(TCharType::ctInteger);
        // The form's save: the standard post step, from a shortcut; the focus stays.
        save->setShortcut(QKeySequence(Qt::Key_F2));
        save->setShortcutContext(Qt::WindowShortcut);
        window.addAction(save);
        QObject::connect(save, &QAction::triggered, &window, [this] { DIdedi::DA_PostDataSet(ds); });
        comptest::showActive(&window);
    }
    ~EditForm() {
        nazev->SetDataSource(nullptr);
        mnozstvi->SetDataSource(nullptr);
    }
};

}  // namespace

TEST(DataAwareEdit, TextTypedIntoTheFocusedEditIsSavedByAShortcut) {
    BoxCatcher boxes;
    EditForm f;
    f.nazev->setFocus();
    ASSERT_TRUE(f.nazev->hasFocus());
    f.nazev->selectAll();
    QTest::keyClicks(f.nazev, QStringLiteral("Podlozka"));
    ASSERT_EQ(f.ds.state(), db::DataSetState::Edit);
    QTest::keyClick(&f.window, Qt::Key_F2);
    EXPECT_TRUE(f.nazev->hasFocus()) << "the save came without the edit losing the focus";
    EXPECT_EQ(f.ds.state(), db::DataSetState::Browse);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    auto other = f.t.connect();
    other->defaultTransaction()->start();
    db::Query q(other->defaultTransaction());
    q.setSql("SELECT NAZEV FROM POLOZKA WHERE ID = 1");
    q.execQuery();
    EXPECT_EQ(q.asString(0), QStringLiteral("Podlozka")) << "the table holds the typed text";
    q.close();
    other->defaultTransaction()->commit();
}

TEST(DataAwareEdit, MovesAndRefreshWriteThePendingTextAndARefusedValueStopsThem) {
    BoxCatcher boxes;
    EditForm f;
    f.nazev->setFocus();
    f.nazev->selectAll();
    QTest::keyClicks(f.nazev, QStringLiteral("Vrut"));
    f.ds.next();  // posts the record with the typed text
    EXPECT_EQ(f.ds.recNo(), 2);
    EXPECT_EQ(f.ds.valueAt(0, f.ds.fieldIndex("NAZEV")).toString(), QStringLiteral("Vrut"));

    // A value the field refuses: the warning once, the post does not run.
    f.mnozstvi->setFocus();
    f.mnozstvi->selectAll();
    QTest::keyClicks(f.mnozstvi, QStringLiteral("99999999999"));
    f.nazev->setFocus();  // leaving: refused, the focus stays in the edit
    ASSERT_EQ(boxes.boxes.size(), 1);
    boxes.boxes.clear();
    EXPECT_THROW(f.ds.post(), DAerror::EAbort);
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(f.ds.state(), db::DataSetState::Edit);
    f.ds.cancel();
}

// A record's long value in a writable edit the user is not in shows its start (setText
// alone leaves the end in view); a user who tabs in gets the whole value selected and
// replaces it by typing, one who clicks and presses End writes after it.
TEST(DataAwareEdit, ALoadedValueShowsItsStartAndTypingGoesWhereTheUserPutsTheCursor) {
    BoxCatcher boxes;
    db::testing::TestDatabase t(
        "CREATE TABLE FIRMA (ID INTEGER NOT NULL PRIMARY KEY, KOD VARCHAR(10), NAZEV VARCHAR(80));"
        "INSERT INTO FIRMA VALUES (1, 'TS', 'Technické služby města Valašské Meziříčí, příspěvková organizace');"
        "INSERT INTO FIRMA VALUES (2, 'ZD', 'Zemědělské družstvo Štěpánov nad Svratkou, středisko Křižná')");
    db::DataSet ds(&t.transaction());
    ds.setSelectSql("SELECT ID, KOD, NAZEV FROM FIRMA ORDER BY ID");
    ds.setUpdateSql("UPDATE FIRMA SET KOD = :KOD, NAZEV = :NAZEV WHERE ID = :OLD_ID");
    ds.open();
    QWidget window;
    auto* l = new QVBoxLayout(&window);
    auto* kod = new TADBEdit(&window);
    auto* nazev = new TADBEdit(&window);
    nazev->setFixedWidth(120);
    l->addWidget(kod);
    l->addWidget(nazev);
    kod->SetDataSource(&ds);
    kod->SetDataField("KOD");
    nazev->SetDataSource(&ds);
    nazev->SetDataField("NAZEV");
    comptest::showActive(&window);
    kod->setFocus();
    const QString prvni = ds.value(ds.fieldIndex("NAZEV")).toString();
    ASSERT_GT(nazev->fontMetrics().horizontalAdvance(prvni), nazev->width());
    EXPECT_EQ(nazev->cursorPosition(), 0) << "the first record's name from its start";

    // Tab into the name: all of it selected, typing replaces it.
    QTest::keyClick(kod, Qt::Key_Tab);
    ASSERT_TRUE(nazev->hasFocus());
    EXPECT_EQ(nazev->selectedText(), prvni);
    QTest::keyClicks(nazev, QStringLiteral("Vrut"));
    EXPECT_EQ(nazev->text(), QStringLiteral("Vrut"));

    // The next record while the user is in the code: the name from its start again.
    kod->setFocus();
    ds.next();
    const QString druhy = QString::fromUtf8("Zemědělské družstvo Štěpánov nad Svratkou, středisko Křižná");
    EXPECT_EQ(nazev->text(), druhy);
    EXPECT_EQ(nazev->cursorPosition(), 0) << "the next record's name from its start";
    EXPECT_EQ(ds.valueAt(0, ds.fieldIndex("NAZEV")).toString(), QStringLiteral("Vrut"));

    // A click into it and End: what is typed goes after the name.
    QTest::mouseClick(nazev, Qt::LeftButton, Qt::NoModifier, QPoint(10, nazev->height() / 2));
    ASSERT_TRUE(nazev->hasFocus());
    QTest::keyClick(nazev, Qt::Key_End);
    QTest::keyClicks(nazev, QStringLiteral(" II"));
    EXPECT_EQ(nazev->text(), druhy + QStringLiteral(" II"));
    ds.cancel();
    kod->SetDataSource(nullptr);
    nazev->SetDataSource(nullptr);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST(UnattendedDialogs, QuestionWithMemoryTakesTheBoxRuleAndStoresNothing) {
    uAKomponenty::DialogsAsWindows = false;
    db::testing::TestDatabase t(
        "CREATE TABLE TLM$PARAMS (UZIV VARCHAR(30), KOD_PROG VARCHAR(10), SEKCE VARCHAR(50),"
        " NAZEV VARCHAR(50), DATATYP CHAR(1), VALUE_S VARCHAR(200), VALUE_I BIGINT,"
        " VALUE_F DOUBLE PRECISION, VALUE_B SMALLINT, VALUE_D TIMESTAMP, VALUE_M BLOB SUB_TYPE TEXT)");
    db::Database* database = &t.db();
    TGeh::p_InicializationMini(QStringLiteral("VARG"), [&](db::Database*& d) { d = database; },
                               [](QString& s) { s = QStringLiteral("novak"); });
    {
        BoxCatcher boxes(RIdiro::IDYES);
        bool checked = true;
        EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Smazat záznam?", checked, "DOTAZ_SMAZAT"), RIdiro::mrYes);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Smazat záznam?"));
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(boxes.boxes[0].flags, RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2);
        EXPECT_TRUE(checked);
    }
    // Without the hook on the offscreen platform: standard error and the default, No.
    bool checked = false;
    EXPECT_EQ(TfrmDAQuestYesNoChecked::Show("Smazat záznam?", checked, "DOTAZ_SMAZAT"), RIdiro::mrNo);
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM TLM$PARAMS"), QStringLiteral("0"));
    TGeh::p_Clear();
}

TEST(UnattendedDialogs, DateRangeTakesTheBoxRuleWithItsChecks) {
    uAKomponenty::DialogsAsWindows = false;
    QDate od(2025, 3, 1), dDo(2025, 3, 31);
    // Without a hook: the default, Cancel; the dates stay.
    EXPECT_FALSE(TfrmDARozsahDatumu::p_GetObdobi(od, dDo, false));
    EXPECT_EQ(od, QDate(2025, 3, 1));
    {
        BoxCatcher boxes(RIdiro::IDOK);
        EXPECT_TRUE(TfrmDARozsahDatumu::p_GetObdobi(od, dDo, false));
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes[0].caption, QStringLiteral("Výběr období"));
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("Datum od: 01.03.2025\r\nDatum do: 31.03.2025"));
        EXPECT_EQ(od, QDate(2025, 3, 1));
        EXPECT_EQ(dDo, QDate(2025, 3, 31));
    }
    {
        // OK with an end before the start: the check's warning, no range.
        BoxCatcher boxes(RIdiro::IDOK);
        QDate a(2025, 3, 10), b(2025, 3, 5);
        EXPECT_FALSE(TfrmDARozsahDatumu::p_GetObdobi(a, b, false));
        ASSERT_EQ(boxes.boxes.size(), 2);
        EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("Datum 'Od' je větší než datum 'Do' !"));
        EXPECT_EQ(b, QDate(2025, 3, 5));
    }
}
