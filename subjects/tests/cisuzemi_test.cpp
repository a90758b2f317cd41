// The territorial units, the address register, the ORP authorities and the address
// labels, opened through the framework's look-ups on a real embedded database.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "ADBEdit.h"
#include "ADBGrid20.h"
#include "CisUzemiAdrTestUtil.h"
#include "DAStitek.h"
#include "Db.h"
#include "ReportPreview.h"
#include "fNutsL.h"
#include "fOrpL.h"
#include "fStitky.h"
#include "fUiAdrL.h"

using cistest::Db;
using cistest::Modal;

namespace {

// Reads the field from the record the cursor is on, so a locate() or a level change before the
// call decides which row is compared.
QString kod(db::DataSet* s, const char* f) { return db::valueText(s->value(QString::fromLatin1(f))); }

int rows(db::DataSet* s) { return s->recordCount(); }

}  // namespace

// --- Territorial units

TEST(NutsL, TreeWithMissingDistrictStopsAtLevel4AndReturnsTheUnitChosenBelow) {
    Db d;
    Modal m;
    // The form exists only while the look-up call runs, so the handler copies what it sees into
    // these locals and the checks after the call read them.
    int seenMode = 0;
    bool okDisabled = false;
    int districts = 0;
    m.on<TfrmNutsL>([&](TfrmNutsL& f) {
        seenMode = f.fvMode;
        okDisabled = !f.btnOk->isEnabled();
        districts = rows(f.setNuts4.get());
        EXPECT_EQ(f.pnlTitle->text(), QStringLiteral("Okresy - LAU 1"));
        EXPECT_FALSE(f.btnPrev->isHidden());
        EXPECT_EQ(cistest::ok(f), QDialog::Rejected);  // OK stays disabled below level 5
        // Vyber() works on the current record, so the cursor has to be on CZ0642 first. That code
        // then turns up in fvNuts4 and limits level 5 to its units.
        f.setNuts4->locate(QStringLiteral("NUTS4"), QStringLiteral("CZ0642"));
        f.Vyber();  // a double-click goes one level down
        EXPECT_EQ(f.fvMode, 5);
        EXPECT_TRUE(f.btnOk->isEnabled());
        EXPECT_FALSE(f.btnNext->isEnabled());
        EXPECT_EQ(f.fvNuts4, QStringLiteral("CZ0642"));
        f.setNuts5->locate(QStringLiteral("NUTS5"), QStringLiteral("582786"));
        return cistest::ok(f);
    });
    // These strings go both ways: the codes passed in position the tree and the chosen unit comes
    // back in them. CZ0999 matches no district, so the walk goes CZ06, CZ064 and stops at level 4
    // although level 5 was asked for. n5 already holds 582786 on the way in, so it is the name in
    // a5, empty before the call, that shows the pick was written back.
    QString n2 = "CZ06", a2, a5, n5 = "582786", a4, n4 = "CZ0999", a3, n3 = "CZ064";
    ASSERT_TRUE(DAdbtlm::DA_GetLovNuts(&d.db(), n2, a2, QString(), true, 5, 5, a5, n5, a4, n4, a3, n3));
    EXPECT_EQ(seenMode, 4);
    EXPECT_TRUE(okDisabled);
    EXPECT_EQ(districts, 2);  // the districts of the remembered region CZ064
    EXPECT_EQ(n5, QStringLiteral("582786"));
    EXPECT_EQ(a5, QStringLiteral("Brno"));
    // The checks inside the handler count only if the handler ran; a handler still waiting here
    // would mean that the form was not shown.
    EXPECT_EQ(m.pending(), 0);
}

// All three parent codes exist here, so the form opens directly at level 5 with the data set of
// each level above standing on the given code. Going back then steps 5, 4, 3, 2, and at level 2
// there is nothing further up, so the button is disabled.
TEST(NutsL, TreeWalksDownToTheGivenCodes) {
    Db d;
    Modal m;
    m.on<TfrmNutsL>([&](TfrmNutsL& f) {
        EXPECT_EQ(f.fvMode, 5);
        EXPECT_EQ(kod(f.setNuts2.get(), "NUTS2"), QStringLiteral("CZ06"));
        EXPECT_EQ(kod(f.setNuts3.get(), "NUTS3"), QStringLiteral("CZ064"));
        EXPECT_EQ(kod(f.setNuts4.get(), "NUTS4"), QStringLiteral("CZ0643"));
        // Only the current units of the district: the unit without a municipality is left out.
        EXPECT_EQ(rows(f.setNuts5.get()), 1);
        EXPECT_EQ(kod(f.setNuts5.get(), "NAZEVORP"), QStringLiteral("Blansko"));
        f.Predchozi();
        EXPECT_EQ(f.fvMode, 4);
        EXPECT_EQ(kod(f.setNuts4.get(), "NUTS4"), QStringLiteral("CZ0643"));  // the level left is remembered
        f.Predchozi();
        f.Predchozi();
        EXPECT_EQ(f.fvMode, 2);
        EXPECT_FALSE(f.btnPrev->isEnabled());
        return QDialog::Rejected;
    });
    QString n2 = "CZ06", a2, a5, n5, a4, n4 = "CZ0643", a3, n3 = "CZ064";
    EXPECT_FALSE(DAdbtlm::DA_GetLovNuts(&d.db(), n2, a2, QString(), true, 5, 5, a5, n5, a4, n4, a3, n3));
}

// The code is tried first, the name only when the code finds nothing, and the unit 000000 is the
// last resort. With "123456" and "br" the code fails, the name finds Brno, and the list stands on
// 582786.
TEST(NutsL, Level5PositionsByCodeThenNameThenTheUnknownUnit) {
    Db d;
    struct Case {
        const char* code;
        const char* name;
        const char* expected;
    } cases[] = {
        {"581291", "", "581291"},   // the code
        {"123456", "br", "582786"}, // a missing code: the name's beginning, any case
        {"", "ADA", "581291"},
        {"123456", "xyz", "000000"},  // neither: the unit "000000"
    };
    for (const Case& c : cases) {
        // A new handler for each case, because each look-up call opens one form and uses up one
        // handler.
        Modal m;
        QString at;
        bool prevHidden = false;
        m.on<TfrmNutsL>([&](TfrmNutsL& f) {
            // Taken before OK is pressed, so it shows where the form positioned itself and not
            // what it returned.
            at = kod(f.setNuts5.get(), "NUTS5");
            prevHidden = f.btnPrev->isHidden() && f.btnNext->isHidden();
            return cistest::ok(f);
        });
        // a5 carries the name to search for and n5 the code. The handler confirms without moving,
        // so n5 must come back as the code of the row found: "123456" with "xyz" returns as
        // "000000".
        QString n2, a2, a5 = QString::fromUtf8(c.name), n5 = QString::fromLatin1(c.code), a4, n4, a3, n3;
        ASSERT_TRUE(DAdbtlm::DA_GetLovNuts(&d.db(), n2, a2, QString(), false, 5, 0, a5, n5, a4, n4, a3, n3));
        EXPECT_EQ(at, QString::fromLatin1(c.expected)) << c.code << " " << c.name;
        EXPECT_EQ(n5, QString::fromLatin1(c.expected));
        EXPECT_TRUE(prevHidden);  // list mode
    }
}

TEST(NutsL, ListModeLeavesOutArchivedAndFilterCombinesWithTheArchiveConditions) {
    Db d;
    // The form is driven directly, without the look-up function or a modal loop, so the test sets
    // the mode and opens the level itself.
    TfrmNutsL f(&d.db());
    f.fvMode = 5;
    f.p_SetViewMode(5);
    QStringList names;
    for (f.setNuts5->first(); !f.setNuts5->eof(); f.setNuts5->next()) names << kod(f.setNuts5.get(), "NAZEV");
    // Sorted because only the content of the list is checked here, not its order.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Adamov", "Brno", "Neurčeno"}));
    // A changed filter takes effect only when the level is opened again, hence the repeated
    // p_SetViewMode(5).
    f.FFiltr = QStringLiteral("ZUJ.KOD_ORP = '6201'");
    f.p_SetViewMode(5);
    EXPECT_EQ(rows(f.setNuts5.get()), 1);
    EXPECT_TRUE(f.LevelSql(5).contains(QStringLiteral("WHERE ZUJ.KOD_ORP = '6201' and  ZUJ.ARCHIV = 0")));
    // In tree mode the chosen parents restrict the level as well as the filter. CZ0642 and ORP
    // 6201 have no unit in common, and an empty level 5 still counts as reached: fvMode stays 5.
    f.fvStrom = true;
    f.fvNuts2 = "CZ06", f.fvNuts3 = "CZ064", f.fvNuts4 = "CZ0642";
    f.p_SetViewMode(5);
    EXPECT_EQ(f.fvMode, 5);
    EXPECT_EQ(rows(f.setNuts5.get()), 0);  // Brno-město has no unit of ORP 6201
}

// The filter goes right behind an existing WHERE and is joined with "and"; without a WHERE it gets
// its own line before ORDER BY, in either letter case, or at the end. In the first case the blank
// that followed WHERE is kept, which gives the two blanks in "and  A = 1". A filter of blanks only
// leaves the statement unchanged.
TEST(NutsL, FilterIsInsertedWhereTheStatementHasItsPlace) {
    struct Case {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"SELECT * FROM ZUJ WHERE A = 1 ORDER BY NAZEV", "SELECT * FROM ZUJ WHERE F = 2 and  A = 1 ORDER BY NAZEV"},
        {"SELECT * FROM ZUJ\r\norder by NAZEV", "SELECT * FROM ZUJ\r\nWHERE F = 2\r\norder by NAZEV"},
        {"SELECT * FROM ZUJ", "SELECT * FROM ZUJ\r\nWHERE F = 2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrmNutsL::VlozFiltr(QString::fromLatin1(c.sql), QStringLiteral("F = 2")), QString::fromLatin1(c.expected));
    EXPECT_EQ(TfrmNutsL::VlozFiltr(QStringLiteral("SELECT 1"), QStringLiteral("  ")), QStringLiteral("SELECT 1"));
}

TEST(NutsL, CancelRollsTheDefaultTransactionBack) {
    Db d;
    Modal m;
    m.on<TfrmNutsL>([&](TfrmNutsL&) { return QDialog::Rejected; });
    // The insert is left uncommitted in the default transaction. A cancelled look-up must undo it,
    // so a caller cannot keep pending work in that transaction across the call.
    d.db().defaultTransaction()->start();
    db::Query q(d.db().defaultTransaction());
    q.setSql(QStringLiteral("INSERT INTO OBLAST (NUTS2, NAZEV) VALUES ('CZ99', 'Zkouška')"));
    q.execQuery();
    QString n2, a2, a5, n5, a4, n4, a3, n3;
    EXPECT_FALSE(DAdbtlm::DA_GetLovNuts(&d.db(), n2, a2, QString(), false, 2, 0, a5, n5, a4, n4, a3, n3));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM OBLAST WHERE NUTS2 = 'CZ99'")), QStringLiteral("0"));
}

// --- Address register

TEST(UiAdrL, MunicipalityAloneFiltersItsBoxTakesTheStreetPlaceAndUntickingListsAll) {
    Db d;
    Modal m;
    m.on<TfrmUiAdrL>([&](TfrmUiAdrL& f) {
        // A filter button is shown only for a filter that was given: the street text is empty, so
        // its button is hidden, while the municipality button starts ticked and its condition is
        // active.
        EXPECT_TRUE(f.btnFiltrUlice->isHidden());
        EXPECT_FALSE(f.btnFiltrObec->isHidden());
        EXPECT_TRUE(f.btnFiltrObec->isChecked());
        EXPECT_EQ(rows(f.setUiAdr.get()), 3);  // Brno and Brno-Židenice
        f.btnFiltrObec->click();
        EXPECT_EQ(rows(f.setUiAdr.get()), 4);  // the whole register
        // Record 3 lies in Praha, outside the Brno filter, so it can be picked only after the
        // unticking has reloaded the list.
        f.setUiAdr->locate(QStringLiteral("ID_UIRADR"), 3);
        return cistest::ok(f);
    });
    QString psc, obec, nuts5, ulice;
    // The street filter comes first and the municipality second. The blanks around "brno" and its
    // lower case do not matter: it is matched as a beginning, so Brno-Židenice is found too.
    const QStringList filtry{QString(), QStringLiteral(" brno ")};
    ASSERT_TRUE(DAdbtlm::DA_GetLovUirAdr(&d.db(), psc, obec, 1, false, &filtry, nuts5, ulice));
    EXPECT_EQ(psc, QStringLiteral("11000"));
    EXPECT_EQ(obec, QStringLiteral("Praha"));
    EXPECT_EQ(ulice, QStringLiteral("Husova"));
    EXPECT_EQ(nuts5, QStringLiteral("554782"));
}

TEST(UiAdrL, PrefixAndSimilarPatterns) {
    Db d;
    // With similar set, the texts are patterns, and the two fields differ: "HUS" as a street finds
    // nothing because it must cover the whole name, while "BRN" as a municipality needs no closing
    // percent sign. In the row with both, the two conditions must hold together, which leaves 2
    // records.
    struct Case {
        const char* ulice;
        const char* obec;
        bool similar;
        int expected;
    } cases[] = {
        {"hus", "", false, 3},          // streets beginning with it
        {"HUS", "", true, 0},           // a street pattern must match the whole name
        {"HUS%", "", true, 3},
        {"", "BRN", true, 3},           // a municipality pattern: its beginning
        {"HUS(OVA|OVO)%", "BRNO", true, 2},
        {"", "brno-", false, 1},
    };
    for (const Case& c : cases) {
        TfrmUiAdrL f(&d.db());
        f.fvFiltrUlice = QString::fromUtf8(c.ulice);
        f.fvFiltrObec = QString::fromUtf8(c.obec);
        f.fvUseSimilar = c.similar;
        // The condition of a filter depends on its button being ticked, and the look-up function
        // that would prepare the buttons is not used here. *c.ulice is the first character of the
        // text, so it is false exactly for an empty string.
        f.btnFiltrUlice->setVisible(*c.ulice);
        f.btnFiltrUlice->setChecked(*c.ulice);
        f.btnFiltrObec->setVisible(*c.obec);
        f.btnFiltrObec->setChecked(*c.obec);
        f.p_OpenDataSet();
        EXPECT_EQ(rows(f.setUiAdr.get()), c.expected) << c.ulice << " / " << c.obec;
    }
}

TEST(UiAdrL, LocatesStreetAndMunicipalityGiven) {
    Db d;
    Modal m;
    QString at;
    m.on<TfrmUiAdrL>([&](TfrmUiAdrL& f) {
        at = kod(f.setUiAdr.get(), "ID_UIRADR");
        return cistest::ok(f);
    });
    // No filter list is passed, so street and municipality serve only to position the cursor.
    // Together they lead to record 2, and psc, empty before the call, is filled from it.
    QString psc, obec = "Brno", nuts5, ulice = "Hybešova";
    ASSERT_TRUE(DAdbtlm::DA_GetLovUirAdr(&d.db(), psc, obec, 2, false, nullptr, nuts5, ulice));
    EXPECT_EQ(at, QStringLiteral("2"));
    EXPECT_EQ(psc, QStringLiteral("60300"));
}

// --- ORP authorities

TEST(OrpL, PickReturnsTheOfficeAndHiddenContactStaysHidden) {
    Db d;
    Modal m;
    m.on<TfrmOrpL>([&](TfrmOrpL& f) {
        EXPECT_TRUE(f.boxKontakt->isHidden());
        EXPECT_TRUE(f.pnlBottom->isHidden());
        EXPECT_EQ(kod(f.setOrpL.get(), "KOD_ORP"), QStringLiteral("6203"));
        EXPECT_EQ(kod(f.setOrpL.get(), "NAZEV1"), QStringLiteral("Magistrát města Brna"));
        f.setOrpL->locate(QStringLiteral("KOD_ORP"), QStringLiteral("6201"));
        return cistest::ok(f);
    });
    // kodOrp positions the list on 6203 and is then overwritten by the pick. The name returned is
    // that of the authority itself, while the name of its contact is in NAZEV1.
    QString kodOrp = "6203", nazev;
    ASSERT_TRUE(DAdbtlm::DA_GetLovOrp(&d.db(), kodOrp, nazev, true, QString(), QString()));
    EXPECT_EQ(kodOrp, QStringLiteral("6201"));
    EXPECT_EQ(nazev, QStringLiteral("Blansko"));
}

TEST(OrpL, ConditionRestrictsTheList) {
    Db d;
    Modal m;
    int n = 0;
    m.on<TfrmOrpL>([&](TfrmOrpL& f) {
        n = rows(f.setOrpL.get());
        EXPECT_FALSE(f.pnlBottom->isHidden());
        return cistest::ok(f);
    });
    QString kodOrp, nazev;
    // The condition becomes part of the list's query, so it has to use the ORP alias. It cuts the
    // two authorities down to one, and OK returns that row although no code was given.
    ASSERT_TRUE(DAdbtlm::DA_GetLovOrp(&d.db(), kodOrp, nazev, false, QStringLiteral("ORP.KOD_ORP = '6201'"), QString()));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(kodOrp, QStringLiteral("6201"));
}

TEST(OrpL, PrintsOfferedOnlyWithAPrintFolder) {
    Db d;
    for (const QString& folder : {QString(), d.t.folder()}) {
        TfrmOrpL f(&d.db());
        // Must be set before exec(), because the handler finds the print actions already offered
        // or withheld according to the folder.
        f.fvPathPrn = folder;
        Modal m;
        m.on<TfrmOrpL>([&](TfrmOrpL& g) {
            const bool offered = !folder.isEmpty();
            EXPECT_EQ(g.aTisk->isVisible(), offered);
            EXPECT_EQ(g.aPrnStit1->isVisible(), offered);
            EXPECT_EQ(g.aPrnStit2->isEnabled(), offered);
            EXPECT_EQ(g.mnuTiskStitku->isVisible(), offered);
            return QDialog::Rejected;
        });
        f.exec();
        EXPECT_EQ(m.pending(), 0);
    }
}

TEST(OrpL, ContactOfAnOfficeWithoutOneIsInsertedAndListed) {
    Db d;
    subtest::Boxes boxes;
    TfrmOrpL f(&d.db());
    f.setOrpL->open();
    ASSERT_TRUE(f.setOrpL->locate(QStringLiteral("KOD_ORP"), QStringLiteral("6201")));
    // The hook takes the place of the edit form's modal loop: it fills in the form, confirms it
    // and hands back the result as if the user had closed it.
    TfrmCisLU::OnExecModal = [&boxes](TfrmCisLU& e) {
        auto& u = static_cast<TfrmOrpLU&>(e);
        // Office 6201 has no ORP_KON record yet, so the form must start a new one; the next test
        // gets Edit for 6203, which has one.
        EXPECT_EQ(u.fvDataSet->state(), db::DataSetState::Insert);
        for (const auto& [i, text] : {std::pair{0, QStringLiteral("Městský úřad Blansko")},
                                      std::pair{6, QStringLiteral("nám. Republiky 1")}}) {
            u.fvDataSet->setValue(u.edits[i]->DataField(), text);  // the edit shows it
        }
        EXPECT_EQ(cistest::okEdit(e), QDialog::Accepted);
        EXPECT_TRUE(boxes.texts.isEmpty());  // no field left unfilled
        return e.result();
    };
    f.ZmenitKontakt();
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT NAZEV FROM ORP_KON WHERE KOD_ORP = '6201'")),
              QStringLiteral("Městský úřad Blansko"));
    // After saving, the list is reloaded and has to return to the same office with the new contact
    // shown. The contact belongs to an existing row, so the count stays at 2.
    EXPECT_EQ(kod(f.setOrpL.get(), "KOD_ORP"), QStringLiteral("6201"));
    EXPECT_EQ(kod(f.setOrpL.get(), "NAZEV1"), QStringLiteral("Městský úřad Blansko"));
    EXPECT_EQ(kod(f.setOrpL.get(), "ULICE"), QStringLiteral("nám. Republiky 1"));
    EXPECT_EQ(rows(f.setOrpL.get()), 2);
}

TEST(OrpL, ChangedContactCancelledAsksAndNoDropsTheChange) {
    Db d;
    subtest::Boxes boxes;
    // The answers are used in the order given: Cancel for the first Zrus(), No for the second.
    boxes.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDCANCEL);
    boxes.answer(QStringLiteral("Přejete si uložit změny?"), RIdiro::IDNO);
    TfrmOrpL f(&d.db());
    f.setOrpL->open();
    ASSERT_TRUE(f.setOrpL->locate(QStringLiteral("KOD_ORP"), QStringLiteral("6203")));
    TfrmCisLU::OnExecModal = [](TfrmCisLU& e) {
        auto& u = static_cast<TfrmOrpLU&>(e);
        EXPECT_EQ(u.fvDataSet->state(), db::DataSetState::Edit);
        u.edits[1]->setText(QStringLiteral("Petr Svoboda"));
        // Qt does not emit textEdited when the text is set by code, so the signal is sent by hand
        // to make the change count as typed by the user.
        emit u.edits[1]->textEdited(u.edits[1]->text());
        EXPECT_FALSE(e.Zrus());  // Cancel in the question keeps the form open
        EXPECT_TRUE(u.fvDataSet->state() == db::DataSetState::Edit);
        // Answering No lets the form close and drops the edit: the list is back in Browse and the
        // table still has the old name.
        EXPECT_TRUE(e.Zrus());
        return e.result();
    };
    f.ZmenitKontakt();
    EXPECT_EQ(boxes.texts.count(QStringLiteral("Přejete si uložit změny?")), 2);
    EXPECT_EQ(f.setOrpL->state(), db::DataSetState::Browse);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT JMENO FROM ORP_KON WHERE KOD_ORP = '6203'")), QStringLiteral("Jan Novák"));
}

TEST(OrpL, ListPrintsFromThePrintFolder) {
    Db d;
    QStringList texts;
    // The preview window is available only inside the hook, so the texts of the first page are
    // copied out there.
    report::PreviewWindow::OnExec = [&](report::PreviewWindow& w) { texts = w.prepared().pageTexts(0); };
    TfrmOrpL f(&d.db());
    f.fvPathPrn = TfrmCisL::TiskSlozkaProgramu();
    f.setOrpL->open();
    Modal m;
    m.on<TfrmOrpL>([&](TfrmOrpL& g) {
        EXPECT_TRUE(g.aTisk->isEnabled());
        g.TiskSeznamu();
        return QDialog::Rejected;
    });
    f.exec();
    // The hook refers to a local variable of this test, so it must be removed before the test
    // ends.
    report::PreviewWindow::OnExec = nullptr;
    EXPECT_TRUE(texts.contains(QStringLiteral("Magistrát města Brna"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Blansko")));
}

// --- Address labels

namespace {

// The label texts of a prepared sheet in label order (row by row, left to right):
// the second line of every label.
struct Sheet {
    QStringList druhe;  // line 2 of each label
    QStringList prvni;  // line 1 of each label
    int pages = 0;
};

// Collects the first and second lines of the labels from all pages, brings them into reading order
// and splits them into two lists. A label left empty still contributes an empty text, which is how
// the tests count skipped positions.
Sheet collect(const report::PreparedReport& p) {
    struct It {
        int page;
        double top, left;
        QString text;
        bool first;
    };
    QList<It> items;
    for (int i = 0; i < p.pageCount(); ++i)
        for (const report::DrawItem& d : p.page(i).items) {
            if (d.name.startsWith(QLatin1String("memRADEK2_"))) items.push_back({i, d.rect.top(), d.rect.left(), d.text, false});
            if (d.name.startsWith(QLatin1String("memRADEK1_"))) items.push_back({i, d.rect.top(), d.rect.left(), d.text, true});
        }
    std::sort(items.begin(), items.end(), [](const It& a, const It& b) {
        if (a.page != b.page) return a.page < b.page;
        // Tops up to 20 apart count as one row: 100 and 110 are ordered by their left edge, 100
        // and 130 by their top. The rows of labels must lie further apart than that, or the
        // comparison gives std::sort no consistent order.
        if (qAbs(a.top - b.top) > 20) return a.top < b.top;
        return a.left < b.left;
    });
    Sheet s;
    s.pages = p.pageCount();
    for (const It& i : items) (i.first ? s.prvni : s.druhe) << i.text;
    return s;
}

// Answers the label form and captures the printed sheet for as long as the object lives. The hooks
// are static, so of two live objects the one created later receives the sheets.
struct LabelRun {
    LabelRun(int pPanel, int pRepeat) {
        // Captured by value, because the constructor's parameters are gone by the time the form is
        // opened.
        TfrmStitky::OnExecModal = [pPanel, pRepeat](TfrmStitky& f) {
            f.VyberPanel(pPanel);
            f.edtOpakovani->setValue(pRepeat);
            f.Tisk();
            return f.result();
        };
        // The hook writes into this object through its address, so the object must stay where it
        // is and outlive the print.
        report::PreviewWindow::OnExec = [this](report::PreviewWindow& w) { sheet = collect(w.prepared()); };
    }
    ~LabelRun() {
        TfrmStitky::OnExecModal = nullptr;
        report::PreviewWindow::OnExec = nullptr;
        // Reset here too, so that a test that simulates the failure does not pass it on to the
        // next one.
        TfrmStitky::SimulujChybuKopie = false;
    }
    Sheet sheet;
};

// Two addresses: a firm with a second name and a municipality without one.
const QString kAdresy = QStringLiteral(
    "SELECT CAST(FIRMA1 AS VARCHAR(40)) FIRMA1, CAST(FIRMA2 AS VARCHAR(40)) FIRMA2, CAST(ULICE AS VARCHAR(40)) "
    "ULICE, CAST(PSC AS VARCHAR(5)) PSC, CAST(OBEC AS VARCHAR(40)) OBEC FROM (SELECT 1 N, 'Firma' FIRMA1, "
    "'Provozovna' FIRMA2, 'Husova 1' ULICE, '60200' PSC, 'Brno' OBEC FROM RDB$DATABASE UNION ALL SELECT 2, "
    "'Obec Adamov', '', 'Nádražní 2', '67904', 'Adamov' FROM RDB$DATABASE) ORDER BY N");

}  // namespace

TEST(Stitky, OneColumnIsNotSupportedAndShowsNoForm) {
    Db d;
    subtest::Boxes boxes;
    bool shown = false;
    TfrmStitky::OnExecModal = [&](TfrmStitky&) {
        shown = true;
        return QDialog::Rejected;
    };
    DAStitek::TStitkyParam p;
    EXPECT_EQ(p.fvSloupcu, 1);
    p.fvDatabase = &d.db();
    p.fvSql = kAdresy;
    // One column is refused through the parameter object and four through the function. Each
    // attempt reports the same message, so it is expected twice, and the form must not appear in
    // either case.
    EXPECT_FALSE(p.p_TiskStitku());
    EXPECT_FALSE(DAStitek::DA_TiskStitku(4, &d.db(), kAdresy, {}));
    TfrmStitky::OnExecModal = nullptr;
    EXPECT_FALSE(shown);
    EXPECT_EQ(boxes.texts, (QStringList{"Počet sloupců není podporován.", "Počet sloupců není podporován."}));
}

TEST(Stitky, StartPositionB1LeavesTwoOrThreeLabelsEmpty) {
    Db d;
    for (int sloupcu : {2, 3}) {
        LabelRun run(4, 1);  // panel 4 is "B1"
        ASSERT_TRUE(DAStitek::DA_TiskStitku(quint8(sloupcu), &d.db(), kAdresy, {}));
        // B1 is the first label of the second row, so one full row stays empty: two labels with
        // two columns, three with three. With three columns the two addresses then occupy
        // positions 4 and 5, and position 6 completes the row as an empty label.
        const QStringList expected = sloupcu == 2 ? QStringList{"", "", "Provozovna", "Obec Adamov"}
                                                  : QStringList{"", "", "", "Provozovna", "Obec Adamov", ""};
        EXPECT_EQ(run.sheet.druhe, expected) << sloupcu;
    }
}

TEST(Stitky, RepeatCountPrintsEachAddressInTurnAndLineOneOnlyWithSecondName) {
    Db d;
    LabelRun run(1, 3);
    ASSERT_TRUE(DAStitek::DA_TiskStitku(3, &d.db(), kAdresy, {}));
    // Three repeats with three columns give one row per address; the copies of one address stand
    // together and do not alternate with the other.
    EXPECT_EQ(run.sheet.druhe, (QStringList{"Provozovna", "Provozovna", "Provozovna", "Obec Adamov", "Obec Adamov",
                                            "Obec Adamov"}));
    EXPECT_EQ(run.sheet.prvni, (QStringList{"Firma", "Firma", "Firma", "", "", ""}));
}

TEST(Stitky, FailedCopyPrintsEachAddressOnceFromTheDataSet) {
    Db d;
    LabelRun run(1, 3);
    // The repeats depend on a copy of the data. When making it fails, the print falls back to the
    // data set itself and the requested 3 repeats are not applied: 2 labels instead of 6, and the
    // call still reports success.
    TfrmStitky::SimulujChybuKopie = true;
    ASSERT_TRUE(DAStitek::DA_TiskStitku(2, &d.db(), kAdresy, {}));
    EXPECT_EQ(run.sheet.druhe, (QStringList{"Provozovna", "Obec Adamov"}));
}

TEST(Stitky, RecordFilterAndTheOrpLabels) {
    Db d;
    // Gives office 6201 a contact, so that both authorities have a label to print.
    d.exec(QStringLiteral("INSERT INTO ORP_KON (KOD_ORP, NAZEV, ULICE, OBEC, PSC) VALUES ('6201', 'MěÚ Blansko', "
                          "'nám. Republiky 1', 'Blansko', '67801')"));
    LabelRun run(1, 1);
    TfrmOrpL f(&d.db());
    f.TiskStitku(2);
    EXPECT_EQ(run.sheet.druhe, (QStringList{"MěÚ Blansko", "Magistrát města Brna"}));
    // Takes over the hooks from the first object, whose sheet has already been checked.
    LabelRun filtered(1, 1);
    ASSERT_TRUE(DAStitek::DA_TiskStitku(2, &d.db(), TfrmOrpL::StitkySql(),
                                        [](const db::DataSet& s, const QVector<QVariant>& v) {
                                            // The filter receives the values of one record and
                                            // finds the column by name; returning true keeps the
                                            // record. Only the Brno office passes, and the second
                                            // label of its row is printed empty.
                                            return db::valueText(v[s.fieldIndex(QStringLiteral("OBEC"))]) == "Brno";
                                        }));
    EXPECT_EQ(filtered.sheet.druhe, (QStringList{"Magistrát města Brna", ""}));
}
