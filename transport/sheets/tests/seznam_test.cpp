// The sheet list: category texts, the catalogue edition of the names, the hazardous
// properties of the detail page, template mode and the count, the filter, the guide,
// the copy, and the bulk completion of marked sheets.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "../../core/tests/ProgramSuite.h"
#include "../../../framework/tests/fixtures/ProductDbListyRadky.h"
#include "ABitBtn.h"
#include "ADateEdit.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAInfo.h"
#include "fIdL.h"
#include "fIdLF.h"
#include "fIdLL.h"
#include "fIdLU.h"
#include "fIdLUsmall.h"
#include "fIdlHromOs.h"
#include "fIdLPrn.h"
#include "fTiskStitek.h"
#include "uGlobalEventHandler.h"

namespace {

// Runs the real list form against a database filled once from a script, whose rows have keys from
// 9000 to 9300. Each login through prihlas frees the form and puts the data back, otevri shows a
// new form, and the tests start its commands by name with Spust. Modal dialogs are replaced by
// OnExecModal hooks that press the buttons and return the result. The outcome is read from the
// widgets, from the form's DataSet, or from the tables with hodnota.
class IdLSeznam : public ProgramSuite {
  protected:
    IdLSeznam() { odpoved = RIdiro::IDYES; }
    static void SetUpTestSuite() { otevriDb(fixtures::productDbListyRadkyScript()); }
    void SetUp() override { prihlas(QStringLiteral("OLM")); }
    // Serves as the start of each test and as a change of program within one. It frees the form,
    // so a test that calls it must fetch a new pointer with otevri.
    void prihlas(const QString& pProg) {
        TfrmIdL::UvolniForm();
        ProgramSuite::prihlas(pProg);
        // Information windows confirm themselves, otherwise a test would wait for a click.
        TfrmDAInfo::OnExecModal = [](TfrmDAInfo& f) { f.btnOk->click(); };
        db::Transaction* t = s_db->db().defaultTransaction();
        if (!t->active()) t->start();
        // Puts back what the tests change: the marks, sheets added outside the script's range of
        // keys, and the listed columns of 9101, 9103 and 9201. A test that alters another column
        // read by later tests has to extend these statements.
        DIdedi::DA_SqlExec(QStringLiteral("delete from IDLIST_VYBER"), &s_db->db());
        DIdedi::DA_SqlExec(QStringLiteral("delete from IDLIST where ID_IDL < 9000 or ID_IDL > 9300"),
                           &s_db->db());
        DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set SYMBOL = null where ID_IDL = 9103"),
                           &s_db->db());
        DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set ID_SUBP = 9001, ID_KONP = 9010, ID_KONJ = null, "
                                          "VYHOTOVENI = null where ID_IDL in (9101, 9201)"),
                           &s_db->db());
        // Without the commit the rollback in TearDown would undo the clean-up.
        t->commitRetaining();
    }
    // The form is freed while the database is still in order, then the hooks are cleared, since
    // their lambdas refer to local variables of the test. The hooks of TfrmIdLL, TfrmIdLPrn and
    // TfrmTiskStitek are not among them, so a test that sets one clears it itself.
    void TearDown() override {
        TfrmIdL::UvolniForm();
        TfrmDAInfo::OnExecModal = nullptr;
        TfrmIdLF::OnExecModal = nullptr;
        TfrmIdlHromOs::OnExecModal = nullptr;
        TfrmIdLU::OnExecModal = nullptr;
        TfrmIdLUsmall::OnExecModal = nullptr;
        DAinet::DA_ShellOpenHook = nullptr;
        db::Transaction* t = s_db->db().defaultTransaction();
        if (t->active()) t->rollback();
        ProgramSuite::TearDown();
    }
    // The list shown offscreen with the reference date.
    TfrmIdL* otevri(const QDate& pDatum = QDate(2025, 3, 1)) {
        // The form is kept by the class and freed by UvolniForm, so the tests never delete the
        // pointer they get here.
        TfrmIdL* f = TfrmIdL::VytvorForm(7, QString(), QString(), pDatum);
        f->show();
        return f;
    }
    // Marks sheets for NOVAK, the user the tests work under, and commits so that the marks outlast
    // a rollback.
    static void oznac(std::initializer_list<int> pId) {
        for (int id : pId)
            DIdedi::DA_SqlExec(
                QStringLiteral("insert into IDLIST_VYBER (ID_IDL, UZIV) values (%1, 'NOVAK')").arg(id),
                &s_db->db());
        s_db->db().defaultTransaction()->commitRetaining();
    }
    static QString hodnota(const QString& pSql) {
        return DIdedi::DA_SqlGetString(pSql, &s_db->db(), QStringLiteral("<none>"));
    }
    static int viditelnych(TfrmIdL& f) {
        int n = 0;
        // Asks for the hidden flag of each picture itself, which does not depend on whether the
        // page around it is being shown. The pictures are numbered from 1, like the properties,
        // and index 0 is left out.
        for (int i = 1; i <= 15; ++i) n += f.FPoleImgHP[size_t(i)]->isHidden() ? 0 : 1;
        return n;
    }

};

TEST_F(IdLSeznam, KategorieANazevPodleVydaniKatalogu) {
    // The last day on which the older edition of the catalogue applies. The names change with 1
    // January 2025, which the second half of the test uses.
    TfrmIdL* f = otevri(QDate(2024, 12, 31));
    db::DataSet& s = *f->setIdL();
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9101));
    EXPECT_EQ(s.asString(QStringLiteral("cKtg")), QStringLiteral("N/O"));
    EXPECT_EQ(s.asString(QStringLiteral("NAZEV")), QStringLiteral("Stavební odpad"));
    EXPECT_EQ(s.asString(QStringLiteral("cKonP")), QStringLiteral("Ing. Jana Malá Ph.D."));
    // While the record is edited the column shows the sheet's own category.
    s.edit();
    // The same sheet that reads "N/O" while browsing gives its bare "O" here, so the text depends
    // on the state of the DataSet as well as on the data.
    EXPECT_EQ(TfrmIdL::KategorieText(s), QStringLiteral("O"));
    s.cancel();
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9104));
    EXPECT_EQ(s.asString(QStringLiteral("cKtg")), QStringLiteral("N"));
    EXPECT_EQ(s.asString(QStringLiteral("cSubVIczIcp")), QStringLiteral("123456789"));
    // A missing name of the older edition falls back to the newer one.
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9102));
    EXPECT_EQ(s.asString(QStringLiteral("NAZEV")), QStringLiteral("Jen nový název"));

    // Called again while the form exists, it passes a new date to the same form, so f and s stay
    // valid. The names follow after the refresh.
    TfrmIdL::VytvorForm(7, QString(), QString(), QDate(2025, 1, 1));
    f->p_RefreshData();
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9101));
    EXPECT_EQ(s.asString(QStringLiteral("NAZEV")), QStringLiteral("Stavební odpad 2025"));
    // Only the sheet's key is required; the joined columns are not.
    for (int i = 0; i < s.fieldCount(); ++i)
        EXPECT_EQ(s.field(i).required, s.field(i).name == QStringLiteral("ID_IDL"))
            << s.field(i).name.toStdString();
    // The calculated fields carry their labels (the column chooser and exports show them),
    // also after the refresh above reopened the data.
    const std::pair<const char*, const char*> popisky[] = {
        {"cKonP", "Osoba pověřená"}, {"cKonO", "Osoba odpovědná"}, {"cKtg", "Ktg."}, {"cSubVIczIcp", "IČZ/IČP"}};
    // The labels contain Czech letters and are therefore read as UTF-8, while the field names are
    // plain Latin text.
    for (const auto& [pole, popisek] : popisky) {
        const db::DataSetField* p = s.findField(QString::fromLatin1(pole));
        ASSERT_NE(p, nullptr) << pole;
        EXPECT_EQ(p->displayName, QString::fromUtf8(popisek)) << pole;
    }
}

TEST_F(IdLSeznam, VlastnostiAPiktogramyDetailu) {
    TfrmIdL* f = otevri();
    db::DataSet& s = *f->setIdL();
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9102));
    // All fifteen pictures are shown, but the text has seventeen entries, so the two numbers need
    // not agree. The entries are counted by splitting at a comma with a space, and a property text
    // containing that pair would raise the count.
    EXPECT_EQ(viditelnych(*f), 15);
    EXPECT_EQ(f->memKAP6_1->toPlainText().split(QStringLiteral(", ")).size(), 17);

    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9101));
    EXPECT_EQ(viditelnych(*f), 2);
    // The stored codes are turned into HP numbers with their texts and joined by a comma, one
    // entry for each of the two pictures.
    EXPECT_EQ(f->memKAP6_1->toPlainText(),
              QStringLiteral("HP 4 Dráždivé pro kůži a pro oči, HP 15 Následně nebezpečný (HP 6)"));
    EXPECT_EQ(f->edtSubPIcz->text(), QStringLiteral("CZC00123"));
    EXPECT_EQ(f->findChild<QLineEdit*>(QStringLiteral("dbSP_NAZEV"))->text(),
              QStringLiteral("Původce Seznam s.r.o."));

    // No properties: nothing shown, not even the producer's designation.
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9103));
    // Checked after a sheet that had pictures, text and a designation, so leftovers of the
    // previous row would show up here.
    EXPECT_EQ(viditelnych(*f), 0);
    EXPECT_TRUE(f->memKAP6_1->toPlainText().isEmpty());
    EXPECT_TRUE(f->edtSubPIcz->text().isEmpty());

    // Entries that cannot be read are skipped.
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set SYMBOL = '9(4-x),,(,17(' where ID_IDL = 9103"),
                       &s_db->db());
    // The damaged value has four parts between commas: "9(4-x)", an empty one, a lone bracket and
    // "17(". The first still gives HP 4, and the two without a number are passed over.
    s_db->db().defaultTransaction()->commitRetaining();
    f->p_RefreshData();
    // The refresh has to return to the same sheet, as the detail checked below belongs to the
    // current row.
    ASSERT_EQ(s.value(QStringLiteral("ID_IDL")).toLongLong(), 9103);
    EXPECT_TRUE(f->memKAP6_1->toPlainText().startsWith(QStringLiteral("HP 4 ")));
    // Only two of the four parts begin with a number, so no more than two pictures can come of
    // them.
    EXPECT_LE(viditelnych(*f), 2);
}

TEST_F(IdLSeznam, VyberovySeznamIgnorujeNeuplnyKod) {
    TIdentifikacniList filtr;
    // Four digits where the sheets' codes have six. The code is left out of the selection and the
    // category O alone decides, which gives 9101 and 9103.
    filtr.KOD_ODP = QStringLiteral("1709");
    filtr.KTG = QStringLiteral("O");
    QList<qint64> klice;
    // Runs while the selection list is open, walks through its rows and leaves by the cancel
    // button, so OpenForm returns false.
    TfrmIdLL::OnExecModal = [&](TfrmIdLL& f) {
        EXPECT_TRUE(f.chkFiltr->isChecked());
        db::DataSet* d = f.setIdLL();
        for (d->first(); !d->eof(); d->next()) klice << d->asInt64(QStringLiteral("ID_IDL"));
        f.btnStorno->click();
        return f.result();
    };
    EXPECT_FALSE(TfrmIdLL::OpenForm(&s_db->db(), false, filtr, QDate(2025, 3, 1)));
    TfrmIdLL::OnExecModal = nullptr;
    // Sorted because the test is about which sheets are offered and not about their order.
    std::sort(klice.begin(), klice.end());
    EXPECT_EQ(klice, (QList<qint64>{9101, 9103}));
}

// Goes through the whole life of a sheet: the pre-selection cancelled, then confirmed, the editor
// saving, and the deletion refused and then allowed. At the end a template is opened, which may
// only be viewed.
TEST_F(IdLSeznam, NovyZmenaASmazaniPresEditor) {
    TfrmIdL* f = otevri();
    db::DataSet& s = *f->setIdL();
    int editoru = 0;
    // The template pre-selection cancelled: no editor.
    TfrmIdLUsmall::OnExecModal = [](TfrmIdLUsmall& w) {
        w.btnStorno->click();
        return w.result();
    };
    TfrmIdLU::OnExecModal = [&](TfrmIdLU& w) {
        ++editoru;
        return w.result();
    };
    f->Spust(QStringLiteral("aIns"));
    EXPECT_EQ(editoru, 0);
    EXPECT_EQ(s.recordCount(), 4);
    // Through the pre-selection into the editor, which saves the new sheet.
    TfrmIdLUsmall::OnExecModal = [](TfrmIdLUsmall& w) {
        // Typed key by key, so the field gets the same editing signals as from a user, which
        // setText would not send in full.
        QTest::keyClicks(w.edtKodOdp, QStringLiteral("170901"));
        w.btnOk->click();
        return w.result();
    };
    // Checks what the pre-selection and the list passed on, then fills in a description by which
    // the new sheet can be found again. Accepting is what makes the list save the record.
    TfrmIdLU::OnExecModal = [&](TfrmIdLU& w) {
        ++editoru;
        EXPECT_FALSE(w.fvSabl);
        EXPECT_EQ(w.fvDateFrom, QDate(2025, 3, 1));
        EXPECT_TRUE(w.FPridelSub);
        EXPECT_EQ(w.edtKodOdp->text(), QStringLiteral("170901"));
        w.edtPopis->setText(QStringLiteral("Nový list"));
        w.done(QDialog::Accepted);
        return w.result();
    };
    f->Spust(QStringLiteral("aIns"));
    EXPECT_EQ(editoru, 1);
    // The four own sheets of the script and the new one.
    EXPECT_EQ(f->labRecIdL->text(), QStringLiteral("Počet id. listů: 5"));
    ASSERT_TRUE(s.locate(QStringLiteral("POPIS"), QStringLiteral("Nový list")));
    EXPECT_EQ(s.asString(QStringLiteral("KOD_ODP")), QStringLiteral("170901"));
    EXPECT_EQ(s.value(QStringLiteral("SABLONA")).toInt(), 0);
    EXPECT_EQ(s.asString(QStringLiteral("ZMENIL")), QStringLiteral("NOVAK"));

    // Deleting asks first; No keeps the sheet.
    const qint64 nove = s.value(QStringLiteral("ID_IDL")).toLongLong();
    // Changes the standing answer, so every box from here on gets No until it is set back.
    odpoved = RIdiro::IDNO;
    f->Spust(QStringLiteral("aDel"));
    // Taken with value, which returns an empty text if no box came up, so the test fails on the
    // comparison instead of stopping on a bad index.
    EXPECT_EQ(boxes.value(0), QStringLiteral("Přejete si smazat vybraný identifikační list?"));
    EXPECT_TRUE(s.locate(QStringLiteral("ID_IDL"), nove));
    odpoved = RIdiro::IDYES;
    f->Spust(QStringLiteral("aDel"));
    EXPECT_EQ(hodnota(QStringLiteral("select count(*) from IDLIST where ID_IDL = %1").arg(nove)),
              QStringLiteral("0"));
    EXPECT_EQ(f->labRecIdL->text(), QStringLiteral("Počet id. listů: 4"));

    // A template is only viewed; the editor follows the user's settings.
    DAdbtlm::DA_WriteDbParamBool(&s_db->db(), QStringLiteral("NOVAK"), QStringLiteral("OLM"),
                                 QStringLiteral("IDLIST"), QStringLiteral("PridelSub"), false);
    // Ticking the box reloads the list with templates, so the next command works on a template
    // row.
    f->boxRezimSablon->setChecked(true);
    TfrmIdLU::OnExecModal = [&](TfrmIdLU& w) {
        ++editoru;
        EXPECT_TRUE(w.fvSabl);
        EXPECT_FALSE(w.FPridelSub);
        w.done(QDialog::Rejected);
        return w.result();
    };
    f->Spust(QStringLiteral("aUpd"));
    // One opening for the new sheet and one for the template. The cancelled pre-selection added
    // none.
    EXPECT_EQ(editoru, 2);
    EXPECT_EQ(s.state(), db::DataSetState::Browse);
    // The setting is put back by hand, because it lives in the shared database and prihlas does
    // not reset it.
    DAdbtlm::DA_WriteDbParamBool(&s_db->db(), QStringLiteral("NOVAK"), QStringLiteral("OLM"),
                                 QStringLiteral("IDLIST"), QStringLiteral("PridelSub"), true);
}

// A count of thousands with the Czech thousands space: 1 230 sheets more than the four.
TEST_F(IdLSeznam, PocetSMezerouTisicu) {
    // The recursion gives n from 0 to 40, and a.n * 41 + b.n then runs through each number from 0
    // once. Cut at 1230 it yields keys 1 to 1230, and with the script's four sheets that makes
    // 1234. Two short recursions joined stay far below Firebird's limit of 1024 levels, and the
    // keys under 9000 are removed by the next prihlas.
    DIdedi::DA_SqlExec(
        QStringLiteral("insert into IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA, POPIS) "
                       "with recursive r (n) as (select 0 from rdb$database union all select n + 1 from r where n < 40) "
                       "select 1 + a.n * 41 + b.n, '170903', 'O', 0, 'Kopie' from r a cross join r b "
                       "where a.n * 41 + b.n < 1230"),
        &s_db->db());
    s_db->db().defaultTransaction()->commitRetaining();
    TfrmIdL* f = otevri();
    // The thousands are separated by a no-break space, so an ordinary space in the label would
    // fail the comparison.
    EXPECT_EQ(f->labRecIdL->text(), QStringLiteral("Počet id. listů: 1\u00A0234"));
}

TEST_F(IdLSeznam, RezimSablonAPocet) {
    TfrmIdL* f = otevri();
    EXPECT_EQ(f->labRecIdL->text(), QStringLiteral("Počet id. listů: 4"));
    EXPECT_FALSE(f->pnlInfo->isVisibleTo(f));
    EXPECT_TRUE(f->Akce(QStringLiteral("aIns"))->isEnabled());
    // Ticking the box is enough: the rows, the count, the information panel and the commands
    // change at once. What would add, delete or complete sheets is switched off, and the edit
    // command turns into a preview.
    f->boxRezimSablon->setChecked(true);
    EXPECT_EQ(f->labRecIdL->text(), QStringLiteral("Počet šablon: 2"));
    EXPECT_TRUE(f->pnlInfo->isVisibleTo(f));
    EXPECT_FALSE(f->Akce(QStringLiteral("aIns"))->isEnabled());
    EXPECT_FALSE(f->Akce(QStringLiteral("aDel"))->isEnabled());
    EXPECT_FALSE(f->Akce(QStringLiteral("aHromOsoSet"))->isEnabled());
    EXPECT_FALSE(f->Akce(QStringLiteral("aTiskGr1s_n"))->isEnabled());
    EXPECT_EQ(f->Akce(QStringLiteral("aUpd"))->text(), QStringLiteral("Náhled listu"));
    EXPECT_EQ(f->setIdL()->recordCount(), 2);
    EXPECT_EQ(f->setIdL()->value(QStringLiteral("SABLONA")).toInt(), 1);
    // The command works as a switch over the same check box, so here it leads back to the own
    // sheets.
    f->Spust(QStringLiteral("aRezimSabl"));
    EXPECT_FALSE(f->boxRezimSablon->isChecked());
    EXPECT_EQ(f->setIdL()->recordCount(), 4);
    EXPECT_TRUE(f->Akce(QStringLiteral("aIns"))->isEnabled());
    // Programs other than Olm: "Možnosti programu" on Ctrl+O, no template editing menu.
    EXPECT_TRUE(f->miEditTisk->menuAction()->isVisible());
    // The login frees the old form, so f has to be fetched again before it is used.
    prihlas(QStringLiteral("BRASA"));
    f = otevri();
    EXPECT_EQ(f->Akce(QStringLiteral("aParams"))->text(), QStringLiteral("Možnosti programu"));
    EXPECT_EQ(f->Akce(QStringLiteral("aParams"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_FALSE(f->miEditTisk->menuAction()->isVisible());
}

// Switches the filter on, refreshes, and switches it off, watching the label, the rows and the
// count at each step. The refresh is there because it must not quietly bring back all the sheets.
TEST_F(IdLSeznam, FiltrOznaceniAPocetFiltrovanych) {
    TfrmIdL* f = otevri();
    EXPECT_FALSE(f->labFiltrovano->isVisibleTo(f));
    // Takes the place of the user in the filter window. The box for the whole filter and the one
    // for the code are both ticked, and the code fits two of the own sheets.
    TfrmIdLF::OnExecModal = [](TfrmIdLF& w) {
        w.boxFiltr->setChecked(true);
        w.chkKod->setChecked(true);
        w.edtKod->setText(QStringLiteral("170901"));
        w.done(QDialog::Accepted);
        return w.result();
    };
    f->Spust(QStringLiteral("aFiltr"));
    EXPECT_TRUE(f->labFiltrovano->isVisibleTo(f));
    EXPECT_EQ(f->setIdL()->recordCount(), 2);
    EXPECT_EQ(f->labRecIdL->text(), QStringLiteral("Počet id. listů: 2"));
    // The filtered list keeps its category texts and the catalogue edition of the list.
    ASSERT_TRUE(f->setIdL()->locate(QStringLiteral("ID_IDL"), 9101));
    // The category text and the name are worked out after the rows are read, so they are checked
    // again on the filtered set.
    EXPECT_EQ(f->setIdL()->asString(QStringLiteral("cKtg")), QStringLiteral("N/O"));
    EXPECT_EQ(f->setIdL()->asString(QStringLiteral("NAZEV")), QStringLiteral("Stavební odpad 2025"));
    // Refresh keeps the filtered rows.
    f->p_RefreshData();
    EXPECT_EQ(f->setIdL()->recordCount(), 2);
    // Off again: every own sheet.
    TfrmIdLF::OnExecModal = [](TfrmIdLF& w) {
        w.boxFiltr->setChecked(false);
        w.done(QDialog::Accepted);
        return w.result();
    };
    f->Spust(QStringLiteral("aFiltr"));
    EXPECT_FALSE(f->labFiltrovano->isVisibleTo(f));
    EXPECT_EQ(f->setIdL()->recordCount(), 4);
    EXPECT_EQ(f->labRecIdL->text(), QStringLiteral("Počet id. listů: 4"));
}

// The filter's refinement look-up asks for a refinement of the code typed, without a
// filter and not read-only, and its answer fills the refinement box.
TEST_F(IdLSeznam, FiltrovaUpresneniBezFiltru) {
    // Made without being shown, so that the look-up is in place before show runs. otevri would
    // show the form too early.
    TfrmIdL* f = TfrmIdL::VytvorForm(7, QString(), QString(), QDate(2025, 3, 1));
    int volani = 0;
    // Both start as true, so the false expected below can come only from the call itself.
    bool filtr = true, jenCteni = true;
    QString kodVolani;
    f->FLovUpresneni = [&](QString& pUpres, QString& pKod, QString&, bool pFiltr, bool pReadOnly) {
        ++volani;
        filtr = pFiltr;
        jenCteni = pReadOnly;
        kodVolani = pKod;
        pUpres = QStringLiteral("Sudy kovové");
        return true;
    };
    f->show();
    QString upresneni;
    TfrmIdLF::OnExecModal = [&](TfrmIdLF& w) {
        w.edtKod->setText(QStringLiteral("150110"));
        // The hook runs with the window already on the screen, otherwise isVisible would be false
        // for any button.
        EXPECT_TRUE(w.btnUpres->isVisible());
        w.btnUpres->click();
        // Read before the window closes. Rejecting it leaves the list unfiltered, as only the
        // look-up is under test.
        upresneni = w.edtUpres->text();
        w.done(QDialog::Rejected);
        return w.result();
    };
    f->Spust(QStringLiteral("aFiltr"));
    EXPECT_EQ(volani, 1);
    EXPECT_FALSE(filtr);
    EXPECT_FALSE(jenCteni);
    EXPECT_EQ(kodVolani, QStringLiteral("150110"));
    EXPECT_EQ(upresneni, QStringLiteral("Sudy kovové"));
}

// The host's help menu is merged into the list's menu when it opens and again after a
// print, never twice.
TEST_F(IdLSeznam, NapovedaHostiteleVMenuIPoTisku) {
    // The help menu belongs to the test, as it would to a host, and is passed to the form before
    // it is shown.
    TfrmIdL* f = TfrmIdL::VytvorForm(7, QString(), QString(), QDate(2025, 3, 1));
    QMenu napoveda(QStringLiteral("Nápověda"));
    f->FHelpMenu = &napoveda;
    f->show();
    auto pocet = [&] {
        const QList<QAction*> akce = f->mnuMain->actions();
        // Counts how many times the menu's own action stands in the menu bar: 0 is missing, 1 is
        // right, 2 would be merged twice.
        return int(std::count(akce.cbegin(), akce.cend(), napoveda.menuAction()));
    };
    EXPECT_EQ(pocet(), 1);
    TfrmIdLPrn::OnExecModal = [](TfrmIdLPrn&) { return int(QDialog::Rejected); };
    // With the print window rejected and every question answered No, the commands run through
    // without printing.
    odpoved = RIdiro::IDNO;
    for (const char* akce : {"aPrnUnCis", "aTiskOznacGr1", "aTiskOznacGr2"}) {
        SCOPED_TRACE(akce);
        // Taking the menu away first proves that the print command puts it back. The second run
        // finds it in place and must not add another.
        f->mnuMain->removeAction(napoveda.menuAction());
        ASSERT_EQ(pocet(), 0);
        EXPECT_TRUE(f->Spust(QLatin1String(akce)));
        EXPECT_EQ(pocet(), 1);
        EXPECT_TRUE(f->Spust(QLatin1String(akce)));
        EXPECT_EQ(pocet(), 1) << "merged once";
    }
    TfrmIdLPrn::OnExecModal = nullptr;
}

TEST_F(IdLSeznam, NavodPodleProgramu) {
    QStringList adresy;
    DAinet::DA_ShellOpenHook = [&](const QUrl& u) {
        adresy << u.toString();
        return true;
    };
    // Without the installation's guide host the command opens nothing.
    TfrmIdL* f = otevri();
    // No host is stored yet, so the click must not reach the hook.
    f->btnNavod->click();
    EXPECT_TRUE(adresy.isEmpty());
    // Stored for EVERYBODY, so that it applies to a user with no value of their own, and once for
    // each program because the parameter is kept by program.
    for (const char* prog : {"OLM", "BRASA"})
        DAdbtlm::DA_WriteDbParamString(&s_db->db(), QStringLiteral("EVERYBODY"), QLatin1String(prog),
                                       QStringLiteral("IDLIST"), QStringLiteral("NavodHost"),
                                       QStringLiteral("https://navod.example/"));
    // The form was opened before the host was written and still finds it, so the parameter is read
    // at the click and not when the form is created.
    f->btnNavod->click();
    prihlas(QStringLiteral("BRASA"));
    DAinet::DA_ShellOpenHook = [&](const QUrl& u) {
        adresy << u.toString();
        return true;
    };
    f = otevri();
    f->Spust(QStringLiteral("aNavod"));
    // One host and two different pages, the first opened from OLM and the second from BRASA.
    EXPECT_EQ(adresy, (QStringList{QStringLiteral("https://navod.example/x/04o8AQ"),
                                   QStringLiteral("https://navod.example/x/C448AQ")}));
}

// The print menu holds the two sheet prints, the five full labels, the four labels of
// mandatory data only and the overview; every label command asks for its scope.
TEST_F(IdLSeznam, TiskoveAkceVedouKeSvymTiskum) {
    // Follows the print menu down to its submenu, so adding, removing or moving a print command
    // changes one of the two lists compared below.
    TfrmIdL* f = otevri();
    QStringList menu, povinne;
    for (QAction* a : f->miTisk->actions()) {
        // An entry with a submenu contributes the commands inside it and not itself, and
        // separators are left out of both lists.
        if (a->menu())
            for (QAction* b : a->menu()->actions()) povinne << b->objectName();
        else if (!a->isSeparator())
            menu << a->objectName();
    }
    EXPECT_EQ(menu, (QStringList{QStringLiteral("aTiskGr1s_n"), QStringLiteral("aTiskGr2s_n"),
                                 QStringLiteral("aTiskSber_3_A7"), QStringLiteral("aTiskSber_3_50_A6"),
                                 QStringLiteral("aTiskSber_50_500_A5"), QStringLiteral("aTiskSber_500_A4_v"),
                                 QStringLiteral("aTiskSber_500_A4_s"), QStringLiteral("aPrnUnCis")}));
    EXPECT_EQ(povinne, (QStringList{QStringLiteral("aTiskSber_3_A8"), QStringLiteral("aTiskSber_3_50_A7"),
                                    QStringLiteral("aTiskSber_50_500_A6"), QStringLiteral("aTiskSber_500_A5")}));
    EXPECT_EQ(f->Akce(QStringLiteral("aTiskSber_500_A4_s"))->text(),
              QStringLiteral("Označení sběrového prostředku: nad 500 litrů (A4, na šířku)"));
    // With a marked sheet each label print first asks whether to print the current or
    // the marked sheets; declining prints nothing.
    DIdedi::DA_SqlExec(QStringLiteral("insert into IDLIST_VYBER (ID_IDL, UZIV) values (9104, :U)"), &s_db->db(),
                       {{QStringLiteral("U"), TGeh::UserLogin(false)}});
    int otazky = 0;
    // Each opening of the scope question is counted and declined, so a command that skipped the
    // question would make the total too low.
    TfrmTiskStitek::OnExecModal = [&](TfrmTiskStitek&) {
        ++otazky;
        return int(QDialog::Rejected);
    };
    // The prefix picks the labels only, five from the menu and four from the submenu, which gives
    // the nine questions expected. The sheet prints and the overview are passed over.
    for (const QString& a : menu + povinne)
        if (a.startsWith(QLatin1String("aTiskSber"))) { EXPECT_TRUE(f->Spust(a)) << a.toStdString(); }
    TfrmTiskStitek::OnExecModal = nullptr;
    DIdedi::DA_SqlExec(QStringLiteral("delete from IDLIST_VYBER"), &s_db->db());
    EXPECT_EQ(otazky, 9);
}

TEST_F(IdLSeznam, KopieListu) {
    TfrmIdL* f = otevri();
    db::DataSet& s = *f->setIdL();
    // 55 characters and the 8 of the suffix exceed the 60 allowed, so the expected text is cut in
    // the same way as the description of the copy.
    const QString dlouhy = QString(55, QLatin1Char('x'));
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set POPIS = :P where ID_IDL = 9104"), &s_db->db(),
                       {{QStringLiteral("P"), dlouhy}});
    s_db->db().defaultTransaction()->commitRetaining();
    f->p_RefreshData();
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9104));
    f->Spust(QStringLiteral("aKopie"));
    EXPECT_EQ(boxes.last(), QStringLiteral("Kopie identifikačního listu byla úspěšně vytvořena."));
    // The current row after the command is already the copy, so its key must differ from 9104
    // while ID_SUBV is carried over from it.
    const qint64 nove = s.value(QStringLiteral("ID_IDL")).toLongLong();
    EXPECT_NE(nove, 9104);
    EXPECT_EQ(s.asString(QStringLiteral("POPIS")), (dlouhy + QStringLiteral(" (kopie)")).left(60));
    EXPECT_EQ(s.asString(QStringLiteral("ID_SUBV")), QStringLiteral("9002"));
    // A template copied goes to the own sheets and the mode switches off.
    f->boxRezimSablon->setChecked(true);
    // The same DataSet object serves both modes, so s remains usable when the copy switches the
    // list back to the own sheets.
    ASSERT_TRUE(s.locate(QStringLiteral("ID_IDL"), 9202));
    f->Spust(QStringLiteral("aKopie"));
    EXPECT_FALSE(f->boxRezimSablon->isChecked());
    EXPECT_EQ(s.value(QStringLiteral("SABLONA")).toInt(), 0);
    EXPECT_EQ(s.asString(QStringLiteral("POPIS")), QStringLiteral("Šablona ostatní (kopie)"));
}

// Marks two own sheets and one template and completes them in bulk. Only the field filled in the
// dialog may change, only on the own sheets, and the template must come out as it was.
TEST_F(IdLSeznam, HromadneDoplneniJenVlastnichListu) {
    TfrmIdL* f = otevri();
    f->Spust(QStringLiteral("aHromOsoSet"));
    EXPECT_EQ(boxes.value(0), QStringLiteral("Nebyl označen žádný identifikační list!"));
    boxes.clear();
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set ID_SUBP = null, ID_KONP = null where ID_IDL = 9103"),
                       &s_db->db());
    oznac({9101, 9103, 9201});
    // Item 4 with a person only: ID_KONP of the own marked sheets, ID_SUBP untouched.
    TfrmIdlHromOs::OnExecModal = [&](TfrmIdlHromOs& w) {
        // Both commands use the same dialog class, and the visible part tells which one is open.
        // The first click has nothing to save, so a message appears and the dialog stays open for
        // a person to be entered.
        EXPECT_TRUE(w.boxSubP->isVisibleTo(&w));
        EXPECT_FALSE(w.pnlZpracoval->isVisibleTo(&w));
        w.btnOk->click();
        EXPECT_EQ(boxes.value(0), QStringLiteral("Není zadán žádný subjekt!"));
        EXPECT_TRUE(w.isVisible());
        w.p_NastavOsobuP(9010);
        EXPECT_EQ(w.edtOpravnenaP->text(), QStringLiteral("Ing. Jana Malá Ph.D."));
        w.btnOk->click();
        return w.result();
    };
    // Empties the person on the sheet and on the template alike, so that a value found later must
    // come from the bulk completion.
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set ID_KONP = null where ID_IDL in (9101, 9201)"),
                       &s_db->db());
    s_db->db().defaultTransaction()->commitRetaining();
    f->Spust(QStringLiteral("aHromOsoSet"));
    EXPECT_EQ(hodnota(QStringLiteral("select ID_KONP from IDLIST where ID_IDL = 9101")),
              QStringLiteral("9010"));
    EXPECT_EQ(hodnota(QStringLiteral("select ID_KONP from IDLIST where ID_IDL = 9103")),
              QStringLiteral("9010"));
    EXPECT_EQ(hodnota(QStringLiteral("select ID_SUBP from IDLIST where ID_IDL = 9101")),
              QStringLiteral("9001"));
    EXPECT_EQ(hodnota(QStringLiteral("select ID_SUBP from IDLIST where ID_IDL = 9103")),
              QStringLiteral("<none>"));
    // The marked template stays as the maker made it.
    EXPECT_EQ(hodnota(QStringLiteral("select ID_KONP from IDLIST where ID_IDL = 9201")),
              QStringLiteral("<none>"));

    // Item 10 with a date only: VYHOTOVENI, ID_KONJ untouched.
    boxes.clear();
    // The second form of the dialog, where the producer's part is hidden. Again the empty
    // confirmation is refused before the date is entered.
    TfrmIdlHromOs::OnExecModal = [&](TfrmIdlHromOs& w) {
        EXPECT_FALSE(w.boxSubP->isVisibleTo(&w));
        w.btnOk->click();
        EXPECT_EQ(boxes.value(0), QStringLiteral("Není zadán žádný údaj!"));
        w.edtVyhotoveni->SetDate(QDate(2025, 2, 3));
        w.btnOk->click();
        return w.result();
    };
    f->Spust(QStringLiteral("aHromZpracovalSet"));
    // The cast makes the server return the date as year, month and day, so the comparison does not
    // depend on the format used by the program.
    EXPECT_EQ(
        hodnota(QStringLiteral("select cast(VYHOTOVENI as varchar(10)) from IDLIST where ID_IDL = 9101")),
        QStringLiteral("2025-02-03"));
    EXPECT_EQ(hodnota(QStringLiteral("select ID_KONJ from IDLIST where ID_IDL = 9101")),
              QStringLiteral("<none>"));
    EXPECT_EQ(hodnota(QStringLiteral("select VYHOTOVENI from IDLIST where ID_IDL = 9201")),
              QStringLiteral("<none>"));
    // Cancel changes nothing.
    TfrmIdlHromOs::OnExecModal = [&](TfrmIdlHromOs& w) {
        // A person is really chosen before the cancel, so an ID_KONJ that is still empty shows
        // that the choice was thrown away.
        w.p_NastavZpracoval(9010);
        w.btnStorno->click();
        return w.result();
    };
    f->Spust(QStringLiteral("aHromZpracovalSet"));
    EXPECT_EQ(hodnota(QStringLiteral("select ID_KONJ from IDLIST where ID_IDL = 9101")),
              QStringLiteral("<none>"));
}

}  // namespace
