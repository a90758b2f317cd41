// The transport record editor: what each mode shows, copying, locking of an announced
// row, the save question, and the bulk generation's silent first OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <utility>

#include "KeptFiles.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "ADateEdit.h"
#include "AEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestUcastnik.h"
#include "TransportDb.h"
#include "fDANakladkaL.h"
#include "fDAVudadU.h"
#include "uDAVudad.h"
#include "uDAVudadDataSety.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"

namespace {

// Gives each test its own database, registered program and scripted answers to message boxes. The
// dialogs are driven through their public widgets, and results are read back from the database.
class Editor : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), d.db());
        // Records the text and answers from the front of odpovedi. With no answer left it says No,
        // so an unexpected question cannot approve anything.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpovedi.isEmpty() ? RIdiro::IDNO : odpovedi.takeFirst();
        };
        // Code list rows that the sample data refers to: municipality 500001 in district 1100, and
        // the waste code 150110.
        d.t.exec(QStringLiteral("INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('500001', '1100');"
                                "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1100', 'Alfa');"
                                "INSERT INTO KATALOG (KOD_ODP, KTG) VALUES ('150110', 'N')"));
        d.commit();
        // The preset is static and outlives the dialogs. It is cleared before and after a test, so
        // dates cannot leak from one test into the next.
        TfrmDAVudadU::ClearCopyPreset();
    }
    void TearDown() override {
        // The hook captures this fixture, so it goes first; TGeh is cleared while the database it
        // points to still exists.
        RIdiro::DA_MessageBoxHook = nullptr;
        TfrmDAVudadU::ClearCopyPreset();
        d.commit();
        TGeh::p_Clear();
    }
    // A row of evident 1 with both participants, a document, a loading place and a waste.
    qint64 zaznam(bool pSablona, bool pSPrijemcem, TStavVUREVTyp pStav = TStavVUREVTyp::szNeohlaseno,
                  const QDate& pZahajeni = QDate(2025, 2, 1)) {
        TUcastnik odes = ucastnik("100", "CZA00001", 1), prij = ucastnik("200", "CZA00002", 2);
        TPreprava p;
        p.EVIDENT = 1;
        p.SABLONA = pSablona;
        // A template has a name but neither IČOL nor dates; a record has these and no template
        // name.
        p.SABLONA_NAZEV = pSablona ? QStringLiteral("Svoz") : QString();
        p.ODESILATEL = odes.Insert(d.db());
        if (pSPrijemcem) p.PRIJEMCE = prij.Insert(d.db());
        p.TYP_ODESILATELE = 1;
        p.OHLASOVATEL = true;
        p.ICOL = pSablona ? QString() : QStringLiteral("ICOL-9");
        p.INTERNI_CISLO = QStringLiteral("X-1");
        p.POZNAMKA = QStringLiteral("pozn");
        p.DATUM_PREDANI = pSablona ? QDate() : pZahajeni;
        p.DATUM_PREVZETI = p.DATUM_PREDANI;
        // The column holds the stored number, so the state type is converted, not cast.
        p.STAV = TVudadStav::VurevIndex(pStav);
        const qint64 id = p.Insert(d.db());
        TPripojenyDokladList dokl{TPripojenyDoklad{-1, QStringLiteral("Smlouva"), id}};
        TPripojeneDokladyClass::SaveAsReplace(d.db(), id, &dokl);
        // The loading place is the sender's company again, inserted separately, so it has a
        // participant row of its own.
        TUcastnik misto = odes;
        TNakladka n;
        n.ID_PREPRAVA = id;
        n.PORADOVE_CISLO = 1;
        n.ID_UCASTNIK = misto.Insert(d.db());
        n.Insert(d.db());
        TPreOdpad o;
        // The loading place gets its ID from Insert, so the waste can be stored only after it.
        o.NAKLADKA = n.ID;
        o.KOD_ODP = QStringLiteral("150110");
        o.MNOZSTVI = 1;
        o.Insert(d.db());
        d.commit();
        return id;
    }
    // Opens the list of evident 1, templates or records, and stands on the wanted row. With an id
    // of 0 or less it does not search. The dialog takes the bare pointer, so the caller must keep
    // the data set alive longer than the dialog.
    std::unique_ptr<db::DataSet> hlavicka(bool pSablony, qint64 pNaId) {
        auto h = TVudadDataSety::Hlavicka(d.db()->defaultTransaction(), 1, pSablony);
        h->open();
        if (pNaId > 0) { EXPECT_TRUE(h->locate(QStringLiteral("ELP_ID"), pNaId)); }
        return h;
    }
    // isVisibleTo tells whether the widget would be seen if the form were shown, so panels can be
    // checked without opening a window. isVisible would be false for all of them.
    static bool vidi(QWidget* w, QWidget* f) { return w->isVisibleTo(f); }

    TransportDb d;
    QStringList boxes;
    // Answers for coming boxes, used up in order; an empty list means No.
    QList<int> odpovedi;
};

}  // namespace

TEST_F(Editor, CopyOfARecordShowsOnlyNumberAndDates) {
    const qint64 zdroj = zaznam(false, true);
    auto h = hlavicka(false, zdroj);
    TfrmDAVudadU f(h.get(), 1, false);
    // The copy has to be set up before Priprav, which fills and arranges the form accordingly. The
    // second argument asks for a record made from a template, which is not the case here.
    f.NastavKopii(zdroj, false, false);
    f.Priprav();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ohlašovací list pro přepravu nebezpečných odpadů po území ČR"));
    EXPECT_TRUE(vidi(f.edtIntCislo, &f));
    EXPECT_TRUE(vidi(f.pnlDatumy, &f));
    // The casts bring the single widgets to the pointer type of the panels, because a braced list
    // in a loop needs one common type.
    for (QWidget* w : {f.pnlUcastnici, f.pnlTypOhl, f.pnlDoklady, f.pnlPoznamky, f.pnlADR, f.pnlSablona,
                       static_cast<QWidget*>(f.edtICOL), static_cast<QWidget*>(f.lblICOL),
                       static_cast<QWidget*>(f.boxKyvadlo),
                       static_cast<QWidget*>(f.boxSepnoNe)})
        EXPECT_FALSE(vidi(w, &f)) << w->metaObject()->className();
    // The label names the source by its IČOL and internal number, while the copy itself takes over
    // neither.
    EXPECT_TRUE(f.lblCopyInfoZdroj->text().contains(QStringLiteral("IČOL: ICOL-9")));
    EXPECT_TRUE(f.lblCopyInfoZdroj->text().contains(QStringLiteral("Int.č.: X-1")));
    EXPECT_TRUE(f.edtIntCislo->text().isEmpty());
    EXPECT_FALSE(f.edtDatPredDopr->Date().isValid());  // the preset is empty

    f.edtDatPredDopr->SetDate(QDate(2025, 6, 2));
    f.edtDatPredPrij->SetDate(QDate(2025, 6, 2));
    ASSERT_TRUE(f.Potvrdit()) << boxes.join(u'|').toStdString();
    d.commit();
    const QString id = QString::number(f.NewId());
    // "-/pozn/-" means that the IČOL and the number are null in the copy while the note came
    // along, though its panel was hidden. Without coalesce one null would make the whole joined
    // text null.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELP_ICOL, '-') || '/' || ELP_POZNAMKA || '/' || "
                                        "coalesce(ELP_INTERNI_CISLO, '-') from ELP_PREPRAVA where ELP_ID = ") + id),
              QStringLiteral("-/pozn/-"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELK_TEXT from ELP_DOKLADY where ELK_ID_PREPRAVA = ") + id),
              QStringLiteral("Smlouva"));
    // The recipient is followed through its key to the participant, so the check covers the copied
    // row and not just a filled column.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select U.ELU_ICO from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = "
                                        "P.ELP_PRIJEMCE where P.ELP_ID = ") + id),
              QStringLiteral("200"));
}

TEST_F(Editor, RecordFromATemplateWithoutRecipientShowsOnlyTheRecipient) {
    const qint64 sablona = zaznam(true, false);
    auto h = hlavicka(true, sablona);
    // The form is opened in template mode, yet the copy set up next turns the result into a
    // record, as JeSablona confirms.
    TfrmDAVudadU f(h.get(), 1, true);
    f.NastavKopii(sablona, true, false);
    f.Priprav();
    EXPECT_FALSE(f.Stav().JeSablona());
    EXPECT_TRUE(vidi(f.pnlUcastnici, &f));
    EXPECT_TRUE(vidi(f.grpPrijemce, &f));
    // The template supplies the sender, so just the missing recipient is asked for.
    EXPECT_FALSE(vidi(f.grpOdesilatel, &f));
    EXPECT_TRUE(f.lblCopyInfoZdroj->text().startsWith(QStringLiteral("Zdrojová šablona: Svoz")));
    // Without the recipient the record cannot be saved.
    f.edtDatPredDopr->SetDate(QDate(2025, 6, 2));
    // The start date is filled, so the refusal comes from the missing recipient and not from the
    // dates.
    EXPECT_FALSE(f.Potvrdit());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Vyplňte příjemce!")});
}

TEST_F(Editor, AnnouncedRowAfterItsStartIsLocked) {
    // Both conditions are needed for the lock: the state is announced and the transport began
    // yesterday.
    const qint64 id = zaznam(false, true, TStavVUREVTyp::szOhlaseno, QDate::currentDate().addDays(-1));
    auto h = hlavicka(false, id);
    TfrmDAVudadU f(h.get(), 1, false);
    f.NastavEditaci(true);
    f.Priprav();
    EXPECT_FALSE(f.edtDatPredDopr->isEnabled());
    EXPECT_FALSE(f.edtCasPredDopr->isEnabled());
    EXPECT_FALSE(f.rbStac->isEnabled());
    EXPECT_FALSE(f.rbOdesilatel->isEnabled());
    EXPECT_FALSE(f.boxSepnoNe->isEnabled());
    // On a locked row another participant may be chosen only if it is the same company and place.
    // The identifier is accepted as IČZ or as establishment code.
    EXPECT_EQ(f.FiltrUcastnika(true),
              QStringLiteral("SUBJEKT.ICO = 100 and (SUBJEKT.ICZ = 'CZA00001' or SUBJEKT.KOD_PRO = 'CZA00001')"));
    // An identifier that could change the look-up's statement limits it to nothing.
    TUcastnik zly = ucastnik("100", "X' or '1'='1", 1);
    EXPECT_EQ(TfrmDAVudadU::FiltrStejnehoUcastnika(zly), QStringLiteral("1 = 0"));

    // A row not yet announced, with wastes: only "Ne do SEPNO" is locked, with its picture.
    const qint64 id2 = zaznam(false, true);
    // Empties the stored end date while the start date stays, which lets the check below tell
    // loading from typing.
    d.t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_DATUM_PREVZETI = NULL WHERE ELP_ID = %1").arg(id2));
    auto h2 = hlavicka(false, id2);
    TfrmDAVudadU g(h2.get(), 1, false);
    g.NastavEditaci(true);
    g.Priprav();
    EXPECT_TRUE(g.edtDatPredDopr->isEnabled());
    EXPECT_FALSE(g.boxSepnoNe->isEnabled());
    EXPECT_FALSE(g.edtDatPredPrij->Date().isValid());  // loading does not fill the end date
    EXPECT_TRUE(vidi(g.imgExistOdpad, &g));
    // Without the lock the choice of the sender is not narrowed.
    EXPECT_TRUE(g.FiltrUcastnika(true).isEmpty());
}

// Every change marks the dialog, so closing asks; No closes without saving.
TEST_F(Editor, ClosingAfterAChangeAsks) {
    const qint64 id = zaznam(false, true);
    auto h = hlavicka(false, id);
    TfrmDAVudadU f(h.get(), 1, false);
    f.NastavEditaci(true);
    f.Priprav();
    // Filling the form in Priprav must not count as a change, or closing an untouched record would
    // ask.
    EXPECT_FALSE(f.Modi());
    // False means the recipient, true the sender.
    f.SmazUcastnika(false);
    EXPECT_TRUE(f.Modi());
    boxes.clear();
    odpovedi = {RIdiro::IDCANCEL};
    f.reject();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Byly provedeny změny, přejete si je uložit?")});
    EXPECT_EQ(f.result(), 0);
    // The form was still open after Cancel, so it can be closed again; No leaves the stored
    // recipient in place, as the next query shows.
    odpovedi = {RIdiro::IDNO};
    f.reject();
    d.commit();
    EXPECT_FALSE(d.t.scalar(QStringLiteral("select ELP_PRIJEMCE from ELP_PREPRAVA where ELP_ID = %1").arg(id)).isEmpty());

    // A typed date marks it as well; the shuttle box empties the trip count.
    TfrmDAVudadU g(h.get(), 1, false);
    g.NastavEditaci(true);
    g.Priprav();
    // The trip count belongs to the shuttle. Unticking must clear the 3, or it would be saved for
    // a transport that is no shuttle.
    g.boxKyvadlo->setChecked(true);
    g.edtPocetJizd->setText(QStringLiteral("3"));
    g.boxKyvadlo->setChecked(false);
    EXPECT_TRUE(g.edtPocetJizd->text().isEmpty());
    EXPECT_FALSE(g.edtPocetJizd->isEnabled());
    // The row has wastes, which lock this box, so the test enables it by hand.
    g.boxSepnoNe->setEnabled(true);
    g.boxSepnoNe->setChecked(true);
    EXPECT_FALSE(vidi(g.grpOhlasovatel, &g));
}

// A bulk-generation step whose values pass saves without the user; the next one takes
// the dates of the preset.
TEST_F(Editor, BulkStepSavesSilently) {
    const qint64 sablona = zaznam(true, true);
    auto h = hlavicka(true, sablona);
    // A reference to the shared preset. Filling it here plays the part of a previous step that
    // left its dates.
    TPreprava& preset = TVudadUlozeni::CopyPreset();
    preset.DATUM_PREDANI = QDate(2025, 7, 1);
    preset.DATUM_PREVZETI = QDate(2025, 7, 1);
    QTimer pojistka;  // closes a dialog left open, so that a failure cannot hang the run
    QObject::connect(&pojistka, &QTimer::timeout, [this] {
        if (auto* w = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "dialog left open: " << boxes.join(u'|').toStdString();
            // Two refusals are queued so that questions asked while closing cannot keep the dialog
            // open.
            odpovedi = {RIdiro::IDNO, RIdiro::IDNO};
            static_cast<QDialog*>(w)->reject();
        }
    });
    pojistka.start(60000);
    qint64 novy = -1;
    // Nobody clicks here: the preset supplies the dates and the template the rest, so the call has
    // to save and return alone.
    EXPECT_TRUE(TfrmDAVudadU::OpenFormCopy(h.get(), 1, true, sablona, true, novy, true)) << boxes.join(u'|').toStdString();
    ASSERT_GT(novy, 0);
    d.commit();
    // 0 shows that a record, not another template, was made, and the date comes from the preset.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_SABLONA || '/' || ELP_DATUM_PREDANI from ELP_PREPRAVA where ELP_ID = %1")
                             .arg(novy)),
              QStringLiteral("0/2025-07-01"));

    // Without dates the first OK stops quietly and leaves the dialog open.
    TfrmDAVudadU::ClearCopyPreset();
    boxes.clear();
    // The timer must be set before OpenFormCopy, which blocks in its own event loop. The function
    // runs inside that loop and drives the open dialog.
    QTimer::singleShot(50, [this] {
        auto* f = qobject_cast<TfrmDAVudadU*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        // The silent first attempt has already failed by now. A message at this point would
        // interrupt a bulk run before the user did anything.
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        f->btnOk->click();  // now the check speaks
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Vyplňte datum zahájení přepravy!")});
        // Storno asks whether to save; No lets it close.
        odpovedi = {RIdiro::IDNO};
        f->btnStorno->click();
    });
    // A cancelled step returns false and resets the id, which still held the record made before.
    EXPECT_FALSE(TfrmDAVudadU::OpenFormCopy(h.get(), 1, true, sablona, true, novy, true));
    EXPECT_EQ(novy, -1);

    // Completed and saved by the user, its dates serve the next step, which saves alone.
    QTimer::singleShot(50, [] {
        auto* f = qobject_cast<TfrmDAVudadU*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        // Setting the start date fills the empty end date as well, so only the two times remain to
        // be entered.
        f->edtDatPredDopr->SetDate(QDate(2025, 8, 4));
        f->edtCasPredDopr->setTime(QTime(7, 15));
        f->edtCasPredPrij->setTime(QTime(9, 0));
        f->btnOk->click();
    });
    EXPECT_TRUE(TfrmDAVudadU::OpenFormCopy(h.get(), 1, true, sablona, true, novy, true)) << boxes.join(u'|').toStdString();
    // Saving by hand writes the dates back to the shared preset.
    EXPECT_EQ(TVudadUlozeni::CopyPreset().DATUM_PREDANI, QDate(2025, 8, 4));
    qint64 dalsi = -1;
    EXPECT_TRUE(TfrmDAVudadU::OpenFormCopy(h.get(), 1, true, sablona, true, dalsi, true)) << boxes.join(u'|').toStdString();
    // A higher id proves a new row and not the previous one returned again.
    ASSERT_GT(dalsi, novy);
    d.commit();
    // The time 07:15 was entered in the previous dialog, so the preset carries times as well as
    // dates.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_DATUM_PREDANI || ' ' || ELP_CAS_PREDANI from ELP_PREPRAVA where "
                                        "ELP_ID = %1").arg(dalsi)),
              QStringLiteral("2025-08-04 07:15:00.0000"));
}

TEST_F(Editor, DocumentDialogWantsAName) {
    // Runs as soon as the dialog's event loop starts, since OpenForm does not return before the
    // dialog closes.
    QTimer::singleShot(0, [this] {
        auto* f = qobject_cast<TfrmDAVudadDokladU*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        // A name of blanks counts as empty. The dialog must report it and stay open, so the second
        // attempt happens in the same window.
        f->edtNazev->setText(QStringLiteral("   "));
        f->btnOk->click();
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Zadejte název!")});
        EXPECT_TRUE(f->isVisible());
        f->edtNazev->setText(QStringLiteral("  Dodací list 5 "));
        f->btnOk->click();
    });
    // Passed in as the old text and replaced by the trimmed name after OK.
    QString text = QStringLiteral("stará");
    ASSERT_TRUE(TfrmDAVudadDokladU::OpenForm(false, text));
    EXPECT_EQ(text, QStringLiteral("Dodací list 5"));
}

// Clearing the sender of an edited template with loading places asks first; No keeps it.
TEST_F(Editor, ClearingTheSenderOfATemplateWithLoadingPlacesAsks) {
    const qint64 sablona = zaznam(true, true);
    auto h = hlavicka(true, sablona);
    TfrmDAVudadU f(h.get(), 1, true);
    f.NastavEditaci(true);
    f.Priprav();
    odpovedi = {RIdiro::IDNO};
    f.SmazUcastnika(true);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Odstraněním Odesílatele dojde i k odstranění Míst nakládky a všech "
                                                "odpadů na nich definovaných! Přejete si pokračovat?")});
    EXPECT_TRUE(f.Stav().Odesilatel._Loaded);
    // The number 100 is shown padded with zeros to eight digits.
    EXPECT_EQ(f.edtOdesIco->text(), QStringLiteral("00000100"));
    odpovedi = {RIdiro::IDYES};
    f.SmazUcastnika(true);
    EXPECT_FALSE(f.Stav().Odesilatel._Loaded);
    EXPECT_TRUE(f.edtOdesIco->text().isEmpty());
    // Without a sender there is nothing to attach a telephone to, so its field is locked again.
    EXPECT_TRUE(f.edtOdesTel->isReadOnly());
}

// The chooser lists the committed loading places, starts on the given participant and
// hands back the chosen row.
TEST_F(Editor, LoadingPlaceChooser) {
    const qint64 id = zaznam(false, true);
    TUcastnik druhy = ucastnik("300", "CZA00003", 3);
    TNakladka n2;
    n2.ID_PREPRAVA = id;
    n2.PORADOVE_CISLO = 2;
    n2.ID_UCASTNIK = druhy.Insert(d.db());
    n2.Insert(d.db());
    d.commit();
    TUcastnik treti = ucastnik("400", "", 4);  // not committed: the chooser does not see it
    TNakladka n3;
    n3.ID_PREPRAVA = id;
    n3.PORADOVE_CISLO = 3;
    n3.ID_UCASTNIK = treti.Insert(d.db());
    n3.Insert(d.db());
    {
        TfrmDANakladkaL f(d.db(), id);
        // Two of three places: the one from zaznam and the second one. The third was inserted but
        // not committed.
        EXPECT_EQ(f.DataSet()->recordCount(), 2);
        ASSERT_TRUE(f.Vyber(n2.ID_UCASTNIK));
        EXPECT_EQ(f.DataSet()->asString(QStringLiteral("ICO8")), QStringLiteral("00000300"));
        EXPECT_EQ(f.DataSet()->asString(QStringLiteral("IDENTIFIKATOR")), QStringLiteral("CZA00003"));
    }
    // Drops what is still uncommitted in the default transaction before the chooser is opened
    // again.
    if (d.db()->defaultTransaction()->active()) d.db()->defaultTransaction()->rollback();
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfrmDANakladkaL*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        // Nothing is selected here; OK confirms the row the chooser started on.
        f->btnOk->click();
    });
    TNakladka vybrana;
    // The participant key is the input that picks the starting row. The ID and the order number
    // come back filled from the chosen row.
    vybrana.ID_UCASTNIK = n2.ID_UCASTNIK;
    ASSERT_TRUE(TfrmDANakladkaL::OpenForm(d.db(), id, vybrana));
    EXPECT_EQ(vybrana.ID, n2.ID);
    EXPECT_EQ(vybrana.PORADOVE_CISLO, 2);
}

// Field behaviours of a new record: the evident as sender with a mobile sender type
// but no IČZ warns and keeps it; the start date fills an empty end date only.
TEST_F(Editor, NewRecordFieldBehaviours) {
    // The evident has an IČO but no IČZ, which is what the warning below depends on.
    d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NUTS5, NAZEV1, ULICE, OBEC, PSC) "
                            "VALUES (1, 'P', 100, '500001', 'Evident s.r.o.', 'Hlavní 1', 'Alfa', '10000')"));
    d.commit();
    // No row is sought and neither editing nor copying is set, so the form works as a new record.
    auto h = hlavicka(false, -1);
    TfrmDAVudadU f(h.get(), 1, false);
    f.Priprav();
    EXPECT_FALSE(f.Modi());
    f.rbMobSber->click();
    boxes.clear();
    // True fills the sender. The missing IČZ brings a warning but does not undo the choice: the
    // name appears and the telephone can be edited, while the recipient's telephone stays locked.
    f.DosadEvidenta(true);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Odesílatel nemá správně vyplněné IČZ!")});
    EXPECT_TRUE(f.Stav().Odesilatel._Loaded);
    EXPECT_EQ(f.edtOdesNazev->text(), QStringLiteral("Evident s.r.o."));
    EXPECT_FALSE(f.edtOdesTel->isReadOnly());
    EXPECT_TRUE(f.edtPrijTel->isReadOnly());
    EXPECT_TRUE(f.Modi());

    f.edtDatPredDopr->SetDate(QDate(2025, 4, 1));
    EXPECT_EQ(f.edtDatPredPrij->Date(), QDate(2025, 4, 1));
    // The end date was filled by the first change and is no longer empty, so moving the start to 3
    // April leaves it at 1 April.
    f.edtDatPredDopr->SetDate(QDate(2025, 4, 3));
    EXPECT_EQ(f.edtDatPredPrij->Date(), QDate(2025, 4, 1));
}

// A template copied within template mode shows the source's name, which must change.
TEST_F(Editor, TemplateCopiedWithinTemplateModeMustBeRenamed) {
    const qint64 sablona = zaznam(true, true);
    auto h = hlavicka(true, sablona);
    TfrmDAVudadU f(h.get(), 1, true);
    f.NastavKopii(sablona, false, false);
    f.Priprav();
    EXPECT_TRUE(f.Stav().JeSablona());
    EXPECT_EQ(f.edtNazevSablony->text(), QStringLiteral("Svoz"));
    EXPECT_TRUE(vidi(f.pnlSablona, &f));
    // A template has no dates, so their panel is hidden and the name panel is shown in its place.
    EXPECT_FALSE(vidi(f.pnlDatumy, &f));
    // The name taken from the source is already used in this evidence, so saving is refused until
    // it changes.
    EXPECT_FALSE(f.Potvrdit());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Šablona s tímto názvem už v této evidenci existuje!")});
    f.edtNazevSablony->setText(QStringLiteral("Svoz 2"));
    boxes.clear();
    ASSERT_TRUE(f.Potvrdit()) << boxes.join(u'|').toStdString();
    d.commit();
    // The copy received the loading place with its waste.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = "
                                         "O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = %1")
                              .arg(f.NewId())),
              1);
}

// The ADR notes are wide enough for a line of thirty characters and wrap between
// words: the usual ADR note breaks no word, and the editor stays on the smallest screen.
TEST_F(Editor, TheAdrNotesWrapBetweenWordsInLinesOfThirtyCharacters) {
    const qint64 id = zaznam(false, true);
    auto h = hlavicka(false, id);
    TfrmDAVudadU f(h.get(), 1, false);
    f.Priprav();
    f.memPoznamkaADR->setPlainText(TDAVudad::PrePoznAdr());
    f.memPoznamkaEvidenta->setPlainText(QStringLiteral("Převzato na rampě č. 3, vážní lístek předán řidiči."));
    // The memos get their real width when the form is shown; before that the line breaks would say
    // nothing about the screen.
    f.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LE(f.width(), 1366);
    EXPECT_LE(f.height(), 740);
    // The wider notes take no room from the dates beside them.
    for (TADateEdit* e : {f.edtDatPredDopr, f.edtDatPredPrij}) EXPECT_GE(e->width(), e->sizeHint().width());
    for (QPlainTextEdit* m : {f.memPoznamkaADR, f.memPoznamkaEvidenta}) {
        SCOPED_TRACE(m == f.memPoznamkaADR ? "Poznámka ADR" : "Poznámka evidenta");
        const QFontMetrics fm(m->font());
        // Thirty characters of a Czech sentence on one line, inside the document's margins.
        const QString tricet = QStringLiteral("Odesílatel prohlašuje, že nebe");
        // Guards the sample itself: the width check below means thirty characters only if the text
        // has that many.
        ASSERT_EQ(tricet.size(), 30);
        // The document keeps its margin on both sides of the viewport, so it is taken off twice.
        EXPECT_GE(m->viewport()->width() - 2 * int(m->document()->documentMargin()), fm.horizontalAdvance(tricet));
        const QString text = m->toPlainText();
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
            QTextLayout* l = b.layout();
            ASSERT_NE(l, nullptr);
            for (int i = 1; i < l->lineCount(); ++i) {
                // Block position plus line start gives an index into the plain text, since the
                // break between paragraphs counts as one character in both.
                const int zacatek = b.position() + l->lineAt(i).textStart();
                ASSERT_GT(zacatek, 0);
                // The character before a wrapped line must be a space; a letter there means that
                // the word was split.
                EXPECT_TRUE(text.at(zacatek - 1).isSpace()) << "line " << i << " begins inside a word: \""
                                                            << text.mid(zacatek - 5, 10).toStdString() << "\"";
            }
        }
    }
}

// A note pasted past its column (476 characters into 200): each memo keeps the first 200
// characters and says so once; OK stores what the memos show, nothing cut later (the
// save drops a blank at the end, as it does for every note).
TEST_F(Editor, ANotePastedPastItsColumnIsToldAndStoredAsShown) {
    const qint64 id = zaznam(false, true);
    auto h = hlavicka(false, id);
    TfrmDAVudadU f(h.get(), 1, false);
    f.NastavEditaci(true);
    f.Priprav();
    f.show();
    QApplication::processEvents();
    QString vlozena;
    while (vlozena.size() < 476) vlozena += QStringLiteral("Přeprava v uzavřených sudech na paletách, kód tunelu E. ");
    // The sentence is repeated past the target and then cut to exactly 476 characters.
    vlozena.truncate(476);
    // The 24 characters in front make this text 500 long, so the two memos must report different
    // lengths.
    const QString evidenta = QStringLiteral("Převzato na rampě č. 3. ") + vlozena;
    for (const auto& [m, text] : {std::pair{f.memPoznamkaADR, vlozena}, std::pair{f.memPoznamkaEvidenta, evidenta}}) {
        boxes.clear();
        odpovedi = {RIdiro::IDOK};
        m->setFocus();
        m->clear();
        QApplication::clipboard()->setText(text);
        // Pasted by keyboard through the clipboard, as a user does it, because setPlainText would
        // take another path into the memo.
        QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(m->toPlainText(), text.left(200));
        // Exactly one message per paste, not one for each character that did not fit.
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes[0].contains(QStringLiteral("má %1 znaků, pole pojme nejvýše 200 znaků").arg(text.size())))
            << boxes[0].toStdString();
    }
    QApplication::processEvents();
    // A picture is saved only when a path for kept files is given.
    if (const QString k = nerta::testing::keptPath(QStringLiteral("editor_poznamky_200_znaku.png")); !k.isEmpty())
        f.grab().save(k);
    // Emptied so that a box raised by the save shows up in the failure text below; with no answers
    // left it would get No.
    boxes.clear();
    odpovedi.clear();
    f.btnOk->click();
    d.commit();
    // The text ends at character 200 and the save trims blanks, so the expected value is cut first
    // and trimmed afterwards.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_ADR_POZNAMKA from ELP_PREPRAVA where ELP_ID = %1").arg(id)),
              vlozena.left(200).trimmed())
        << boxes.join(u'|').toStdString();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_ADR_POZNAMKA_EVID from ELP_PREPRAVA where ELP_ID = %1").arg(id)),
              evidenta.left(200).trimmed());
    f.hide();
}

