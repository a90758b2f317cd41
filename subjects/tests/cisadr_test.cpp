// The ADR name templates, their edit form and the UN numbers, opened through the
// framework's look-ups on a real embedded database.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPixmap>

#include "ADBEdit.h"
#include "DASubSluzby.h"
#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "CisUzemiAdrTestUtil.h"
#include "Db.h"
#include "fSpeOficJmL.h"
#include "fSpeOficJmLU1.h"
#include "fUnCisL.h"
#include "uComboHelper.h"
#include "uDAADR.h"
#include "uGlobalEventHandler.h"

using cistest::Db;
using cistest::Modal;

namespace {

// Text of one field of the current row. Qt treats a null and an empty QString as equal, so
// comparing the result with QString() accepts both a null and an empty field.
QString kod(db::DataSet* s, const char* f) { return db::valueText(s->value(QString::fromLatin1(f))); }

// Keeps the order and any repeated entries, so comparing with a literal list also proves that
// nothing is offered twice.
QStringList items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
}

// The edit form opened by the list's change or insert; the handler drives it.
void editBy(std::function<int(TfrmSpeOficJmLU1&)> pHandler) {
    // The hook is static and keeps its own copy of the handler, but what the handler captures by
    // reference must outlive the call that opens the form. The cast is unchecked: it holds only
    // while the form opened next is the template edit form. The handler's return value is passed
    // on as the result of the modal run.
    TfrmCisLU::OnExecModal = [pHandler](TfrmCisLU& e) {
        return pHandler(static_cast<TfrmSpeOficJmLU1&>(e));
    };
}

// A value entered into an edit: its text and its field.
void type(TADBEdit* e, const QString& t) {
    // Text and field are written separately, so the form sees the new value in both places without
    // key events or a change of focus. It is used only inside the edit form, while the list's
    // record is being changed or inserted.
    e->setText(t);
    e->DataSource()->setValue(e->DataField(), t);
}

}  // namespace

// The id goes in as the starting row and comes back as the chosen one. Starting on 2 and choosing
// UN 1263, which is row 1, shows that the returned values come from the row chosen in the list and
// not from the caller's id.
TEST(UnCisL, LookUpReturnsTheChosenValidRow) {
    Db d;
    Modal m;
    m.on<TfrmUnCisL>([&](TfrmUnCisL& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("UN kódy dle ADR"));
        EXPECT_EQ(kod(f.setUnCis.get(), "ID_TAB32A"), QStringLiteral("2"));  // positioned on the id
        EXPECT_EQ(f.setUnCis->recordCount(), 5);  // the old edition's row is left out
        EXPECT_EQ(f.grdUnCis->FindField(), QStringLiteral("UNCISLO"));
        EXPECT_FALSE(f.grdUnCis->Column(5)->Visible());  // LQ
        // Moves off the starting row before confirming; otherwise an unchanged id would look like
        // a correct answer.
        f.setUnCis->locate(QStringLiteral("UNCISLO"), QStringLiteral("1263"));
        return cistest::ok(f);
    });
    qint64 id = 2;
    QString un, ktg, bezp, tunel, lq, obal, klas, trida, nazev;
    ASSERT_TRUE(DAdbtlm::DA_GetLovUnCis(&d.db(), id, un, ktg, bezp, tunel, lq, obal, klas, trida, nazev));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(un, QStringLiteral("1263"));
    EXPECT_EQ(nazev, QStringLiteral("BARVA"));
    EXPECT_EQ(tunel, QStringLiteral("D/E"));
    EXPECT_EQ(bezp, QStringLiteral("3"));
    EXPECT_EQ(ktg, QStringLiteral("2"));
}

TEST(UnCisL, TransportCategoryText) {
    // Three kinds of value: null and "-1" are replaced by a sentence, while an ordinary category
    // such as "2" passes through as it is.
    struct Case {
        QVariant value;
        const char* text;
    } cases[] = {{QVariant(), "Není předmětem pro ADR"}, {QStringLiteral("-1"), "Přeprava zakázána"}, {QStringLiteral("2"), "2"}};
    // The expected texts hold Czech letters in UTF-8, so they must be converted with fromUtf8; a
    // Latin-1 conversion would break them.
    for (const Case& c : cases) EXPECT_EQ(TfrmUnCisL::PrepKtgText(c.value), QString::fromUtf8(c.text));
}

TEST(UnCisL, ConditionAndTitleOfTheAdrPick) {
    Db d;
    Modal m;
    m.on<TfrmUnCisL>([&](TfrmUnCisL& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Vyberte"));
        EXPECT_EQ(f.Panel1->text(), QStringLiteral("Vyberte"));
        // The condition UNCISLO = :U is bound to 1866, which leaves two rows. Choosing the one
        // with id 3 then tells them apart, and its packing group II comes back in the record.
        EXPECT_EQ(f.setUnCis->recordCount(), 2);
        f.setUnCis->locate(QStringLiteral("ID_TAB32A"), 3);
        return cistest::ok(f);
    });
    TAdr32A a;
    // The caller's title replaces the form's own in the window caption and in the panel, and the
    // value is passed as a named parameter instead of being written into the condition.
    ASSERT_TRUE(DAdbtlm::DA_GetLovAdr32A(&d.db(), a, QStringLiteral("UNCISLO = :U"), QStringLiteral("Vyberte"),
                                         {{QStringLiteral("U"), QStringLiteral("1866")}}));
    EXPECT_EQ(a.ID_TAB32A, 3);
    EXPECT_EQ(a.OBAL_SKUP, QStringLiteral("II"));
}

TEST(SpeOficJmL, FilteredByTheWasteCodeAndReturnsTheTemplate) {
    Db d;
    Modal m;
    m.on<TfrmSpeOficJmL>([&](TfrmSpeOficJmL& f) {
        // isHidden reports only whether the box itself was hidden, while isVisible would also
        // depend on its window being on the screen.
        EXPECT_FALSE(f.boxFiltr->isHidden());
        EXPECT_EQ(f.setSpeOficJmL->recordCount(), 1);
        f.boxFiltr->click();  // unticked: every template, positioned on the code
        EXPECT_EQ(f.setSpeOficJmL->recordCount(), 3);
        EXPECT_EQ(kod(f.setSpeOficJmL.get(), "KOD_ODP"), QStringLiteral("200101"));
        EXPECT_FALSE(f.aTisk->isVisible());
        return cistest::ok(f);
    });
    // Both ids start as 0. The template's id comes back as 12, whereas the ADR id comes back as
    // -1.
    qint64 idSpe = 0, idAdr = 0;
    QString kodOdp = "200101";
    ASSERT_TRUE(DAdbtlm::DA_GetLovSpeOficJm(&d.db(), idSpe, idAdr, QString(), kodOdp));
    EXPECT_EQ(idSpe, 12);
    EXPECT_EQ(idAdr, -1);  // 0 is read as none
    EXPECT_EQ(kodOdp, QStringLiteral("200101"));
}

TEST(SpeOficJmL, TemplateOfAnOldEditionRowIsHighlightedOutsideArchives) {
    Db d;
    TfrmSpeOficJmL f(&d.db());
    // The list is built directly here, not by a look-up, and this call makes it load all
    // templates. The tests below that use such a list do the same before they locate a row.
    f.boxFiltrClick();
    QStringList high;
    // NeplatnyRadek takes a row index and valueAt reads by the same index, so the loop does not
    // move the current row.
    for (int r = 0; r < f.setSpeOficJmL->recordCount(); ++r)
        if (f.NeplatnyRadek(r)) high << db::valueText(f.setSpeOficJmL->valueAt(r, f.setSpeOficJmL->fieldIndex("ID_SPE")));
    EXPECT_EQ(high, QStringList{"11"});
    // The archive flag is asked at each call, so no reload is needed. The check above has already
    // found row 11 highlighted, which keeps this loop from passing merely because nothing was ever
    // highlighted.
    f.fvArchiv = true;
    for (int r = 0; r < f.setSpeOficJmL->recordCount(); ++r) EXPECT_FALSE(f.NeplatnyRadek(r));
}

TEST(SpeOficJmLU1, SuggestsEachUnNumberOnceAndOnlyCurrentOnesFromLists) {
    Db d;
    // Traced for waste 160506: list 1 gives 1263 and 1866, split at the comma; list 2 repeats
    // 1866, which is not added again; list 3, split at the semicolon, gives nothing; list 4 gives
    // 77. List 5 belongs to another waste, so its 1090 must not appear.
    d.exec(QStringLiteral(
        "INSERT INTO IDLIST (ID_IDL, KOD_ODP, UNCISLO) VALUES (1, '160506', '1263, 1866');"
        "INSERT INTO IDLIST (ID_IDL, KOD_ODP, UNCISLO) VALUES (2, '160506', '1866');"
        "INSERT INTO IDLIST (ID_IDL, KOD_ODP, UNCISLO) VALUES (3, '160506', '3082;9999');"
        "INSERT INTO IDLIST (ID_IDL, KOD_ODP, UNCISLO) VALUES (4, '160506', '77');"
        "INSERT INTO IDLIST (ID_IDL, KOD_ODP, UNCISLO) VALUES (5, '150110', '1090')"));
    TfrmSpeOficJmL l(&d.db());
    l.boxFiltrClick();
    // The edit form works on the list's own data set, so the list is declared first and is
    // destroyed after it.
    TfrmSpeOficJmLU1 f(&d.db());
    f.NastavDataSet(l.setSpeOficJmL.get());
    f.edtKodOdp->setText(QStringLiteral("160506"));
    f.p_NaplnUnCisla();
    // 3082 is of an old edition, 9999 unknown; "77" stands alone and is always offered.
    EXPECT_EQ(items(f.boxUNcislo), (QStringList{"1263", "1866", "77"}));
    EXPECT_EQ(f.boxUNcislo->currentIndex(), 0);
}

TEST(SpeOficJmLU1, UnNumberWithTwoRowsOpensThePickAndCancelKeepsTheRow) {
    Db d;
    subtest::Boxes boxes;
    TfrmSpeOficJmL l(&d.db());
    l.boxFiltrClick();
    // Template 10 holds UN 1263 with ADR row 1, the values that must still be there at the end.
    ASSERT_TRUE(l.setSpeOficJmL->locate(QStringLiteral("ID_SPE"), 10));
    Modal m;
    int picks = 0;
    m.on<TfrmUnCisL>([&](TfrmUnCisL& u) {
        ++picks;
        EXPECT_EQ(u.setUnCis->recordCount(), 2);
        return QDialog::Rejected;
    });
    editBy([&](TfrmSpeOficJmLU1& f) {
        EXPECT_TRUE(f.FFormShowing);
        EXPECT_EQ(f.boxUNcislo->currentText(), QStringLiteral("1263"));
        // The number is added by hand so that the test does not depend on what the identification
        // lists suggest. Making it current then drives the form as a user's choice would.
        f.boxUNcislo->addItem(QStringLiteral("1866"));
        f.boxUNcislo->setCurrentIndex(f.boxUNcislo->findText(QStringLiteral("1866")));
        // The pick was refused, so the record keeps ADR row 1 although the box already shows 1866.
        EXPECT_EQ(kod(f.fvDataSet, "ID_ADR32A"), QStringLiteral("1"));
        // Should closing raise a question, Boxes answers Yes by default. The stored value checked
        // below therefore holds because the record was not touched, not just because the edit was
        // thrown away.
        f.Zrus();
        return f.result();
    });
    l.Zmenit();
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT ID_ADR32A FROM SPE_POPIS WHERE ID_SPE = 10")), QStringLiteral("1"));
}

TEST(SpeOficJmLU1, ShowingKeepsStoredValuesAndSavingADifferingTemplateAsks) {
    Db d;
    // The label pictures, as the program gives them.
    SubSluzby::Sluzby().NactiObrazekZnacky = [](const QString&, QPixmap& pPicture) {
        pPicture = QPixmap(16, 16);
        pPicture.fill(Qt::red);
        return true;
    };
    // Makes the stored packing group differ from the one in the ADR row, so that the form has
    // something it could wrongly overwrite when it is shown.
    d.exec(QStringLiteral("UPDATE SPE_POPIS SET OBAL_SKUP = 'III' WHERE ID_SPE = 10"));
    subtest::Boxes boxes;
    // Two rules for the same text work in turn, since each answers once: the first question uses
    // up the No and the second falls through to the Yes.
    boxes.answer(QStringLiteral("Šablona neodpovídá"), RIdiro::IDNO);
    boxes.answer(QStringLiteral("Šablona neodpovídá"), RIdiro::IDYES);
    TfrmSpeOficJmL l(&d.db());
    l.boxFiltrClick();
    ASSERT_TRUE(l.setSpeOficJmL->locate(QStringLiteral("ID_SPE"), 10));
    editBy([&](TfrmSpeOficJmLU1& f) {
        EXPECT_EQ(f.edtCislice->text(), QStringLiteral("III"));  // the stored value, not the ADR row's
        EXPECT_EQ(f.edtKtg->text(), QStringLiteral("N"));
        EXPECT_EQ(f.edtOdp->text(), QStringLiteral("Laboratorní chemikálie"));
        EXPECT_EQ(f.pnlKemlKod->text(), QStringLiteral("33"));
        // Filling the controls on opening must not count as a change by the user.
        EXPECT_FALSE(f.fvModi);
        EXPECT_EQ(cistest::okEdit(f), QDialog::Rejected);  // No: the form stays
        type(f.edtPopis, QStringLiteral("Barvy a laky"));
        return cistest::okEdit(f);
    });
    l.Zmenit();
    SubSluzby::Sluzby().NactiObrazekZnacky = nullptr;
    EXPECT_EQ(boxes.texts.count(), 2);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT POPIS FROM SPE_POPIS WHERE ID_SPE = 10")), QStringLiteral("Barvy a laky"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT OBAL_SKUP FROM SPE_POPIS WHERE ID_SPE = 10")), QStringLiteral("III"));
}

TEST(SpeOficJmLU1, NewTemplateFromTypedCodeAndChosenUnNumberIsSavedAndLocated) {
    Db d;
    subtest::Boxes boxes;
    TfrmSpeOficJmL l(&d.db());
    l.boxFiltrClick();
    editBy([&](TfrmSpeOficJmLU1& f) {
        // Eight digits are refused as a waste code here, and six are accepted. The code is checked
        // before the UN number, so the second refusal comes only after the code is right, and each
        // message points at the first thing still wrong.
        type(f.edtKodOdp, QStringLiteral("16050601"));
        EXPECT_EQ(cistest::okEdit(f), QDialog::Rejected);
        EXPECT_TRUE(boxes.any(QStringLiteral("Chybně vyplněný kód odpadu!")));
        type(f.edtKodOdp, QStringLiteral("160506"));
        EXPECT_EQ(f.edtKtg->text(), QStringLiteral("N"));
        EXPECT_EQ(cistest::okEdit(f), QDialog::Rejected);
        EXPECT_TRUE(boxes.any(QStringLiteral("Chybně vyplněné UN číslo!")));
        // A UN number with one current row is taken at once.
        f.boxUNcislo->addItem(QStringLiteral("1090"));
        f.boxUNcislo->setCurrentIndex(f.boxUNcislo->findText(QStringLiteral("1090")));
        EXPECT_EQ(kod(f.fvDataSet, "ID_ADR32A"), QStringLiteral("6"));
        EXPECT_EQ(f.edtTrida->text(), QStringLiteral("3"));
        EXPECT_EQ(f.edtCisBezpHl->text(), QStringLiteral("3"));
        return cistest::okEdit(f);
    });
    l.Novy();
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM SPE_POPIS WHERE KOD_ODP = '160506' AND ID_ADR32A = 6")),
              QStringLiteral("1"));
    // After saving, the list stands on the new row without any locate here. The UN number shown
    // there belongs to ADR row 6.
    EXPECT_EQ(kod(l.setSpeOficJmL.get(), "ID_ADR32A"), QStringLiteral("6"));
    EXPECT_EQ(kod(l.setSpeOficJmL.get(), "UNCISLO"), QStringLiteral("1090"));
    EXPECT_EQ(kod(l.setSpeOficJmL.get(), "PODLE_21355"), QStringLiteral("0"));
}

TEST(SpeOficJmLU1, SettingSetNSpedoGivesCategoryN) {
    Db d;
    // The setting is written before the list and the form are built, so it is in force at whatever
    // point they read it.
    DAdbtlm::DA_WriteDbParamBool(&d.db(), TGeh::UserLogin(false), TGeh::KodProg(false),
                                 QStringLiteral("Zadavani prepravy"), QStringLiteral("SetNSpedo"), true);
    TfrmSpeOficJmL l(&d.db());
    l.boxFiltrClick();
    QString ktg;
    editBy([&](TfrmSpeOficJmLU1& f) {
        type(f.edtKodOdp, QStringLiteral("200101"));  // an O waste of the catalogue
        // Read before the form is cancelled, while the category derived from the typed code is
        // still in the box.
        ktg = f.edtKtg->text();
        f.Zrus();
        return f.result();
    });
    subtest::Boxes boxes;
    // Cancelling a changed form asks about saving; the answer No lets it close without storing the
    // half-filled template.
    boxes.defaultAnswer = RIdiro::IDNO;
    l.Novy();
    EXPECT_EQ(ktg, QStringLiteral("N"));
}

TEST(SpeOficJmLU1, AdrRowWithoutLabelsShowsNoLabelsAndEmptiesBothNumbers) {
    Db d;
    TfrmSpeOficJmL l(&d.db());
    l.boxFiltrClick();
    ASSERT_TRUE(l.setSpeOficJmL->locate(QStringLiteral("ID_SPE"), 10));
    TfrmSpeOficJmLU1 f(&d.db());
    f.NastavDataSet(l.setSpeOficJmL.get());
    l.setSpeOficJmL->edit();
    // ADR row 5 has class 9 but no labels. The class read below proves the row was really loaded,
    // so the empty danger numbers are its result and not the sign of a failed read.
    l.setSpeOficJmL->setValue(QStringLiteral("ID_ADR32A"), 5);
    f.p_NactiAdrUdaje();
    EXPECT_EQ(items(f.boxZnacka), QStringList{"<bez značek>"});
    EXPECT_EQ(kod(f.fvDataSet, "CIS_BEZP"), QString());
    EXPECT_EQ(kod(f.fvDataSet, "CIS_BEZP2"), QString());
    EXPECT_EQ(kod(f.fvDataSet, "TRIDA"), QStringLiteral("9"));
    // The record was put into edit only for this check; cancelling leaves the stored template as
    // it was.
    l.setSpeOficJmL->cancel();
}

TEST(SpeOficJmL, DeleteAsksAndRemovesTheTemplate) {
    Db d;
    subtest::Boxes boxes;
    // The rule answers once: the first delete gets No and leaves three templates, the second falls
    // back to the default Yes and leaves two.
    boxes.answer(QStringLiteral("Opravdu si přejete smazat"), RIdiro::IDNO);
    TfrmSpeOficJmL l(&d.db());
    l.boxFiltrClick();
    ASSERT_TRUE(l.setSpeOficJmL->locate(QStringLiteral("ID_SPE"), 12));
    l.Smazat();
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM SPE_POPIS")), QStringLiteral("3"));
    l.Smazat();  // the default answer Yes
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM SPE_POPIS")), QStringLiteral("2"));
    EXPECT_EQ(boxes.texts.count(QStringLiteral("Opravdu si přejete smazat vybraný záznam ?")), 2);
}
