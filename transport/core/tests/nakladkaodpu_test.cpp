// The loading-place and waste editor: refusing a template without sender, the category
// and catalogue-edition checks, the car-wreck question, the litres total, what a save
// writes, moving a waste away from its loading place, the "OK a nový" loop and the save
// question.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTextDocument>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "AEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "fDANakladkaOdpU.h"
#include "uDAVudadDataSety.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"

namespace {

// Prepares the register's data sets as the editor expects them and records its message boxes.
// Tests drive the form in two ways: directly, by constructing it and calling Priprav, or through
// OpenFormInsert and OpenFormEdit with the OnPruchod hook acting as the user.
class NakladkaOdpU : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            // An empty queue answers No, so a validation that asks anything fails unless the test
            // has supplied IDYES.
            return odpovedi.isEmpty() ? RIdiro::IDNO : odpovedi.takeFirst();
        };
        // '20030101' has no NAZEV, just NAZEV2025, so it exists in the 2025 edition alone. Subject
        // 50 belongs to the register and is not yet a participant; VyberSubjekt picks it as a new
        // loading place.
        d.t.exec(QStringLiteral(
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', 'Obaly', 'Obaly', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('200301', 'Směsný', 'Směsný', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('20030101', NULL, 'Nový směsný', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('160104', 'Autovraky', 'Autovraky', 'N');"
            "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, NUTS5, NAZEV1, ULICE, OBEC, PSC) "
            "VALUES (50, 'F', 12345679, '500001', 'Nová nakládka', 'Lipová 1', 'Kolín', '28002')"));
        // Committed at once, so that a rollback after a failed save cannot take the catalogue away
        // as well.
        d.commit();
        TfrmDANakladkaOdpU::OnPruchod = nullptr;
    }
    void TearDown() override {
        // Both hooks are static and may capture the fixture or a test's local variables, so they
        // must not outlive the test.
        TfrmDANakladkaOdpU::OnPruchod = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        // The sets are closed before the commit, because they were opened on the database's
        // default transaction.
        for (auto* s : {&h, &n, &o})
            if (*s) s->reset();
        d.commit();
        TGeh::p_Clear();
    }
    TUcastnik ucastnik(const char* pIco, const char* pNazev, qint64 pIdSub = -1) {
        TUcastnik u;
        u.ICO = QString::fromLatin1(pIco);
        u.NAZEV = QString::fromUtf8(pNazev);
        u.ZUJ = QStringLiteral("500001");
        u.IDSUB = pIdSub;
        // Insert fills in the ID, which the callers take from the returned copy to link the
        // participant to a transport or a loading place.
        u.Insert(d.db());
        return u;
    }
    qint64 nakladka(qint64 pIdPre, int pPoradi, const char* pIco, const char* pNazev) {
        TNakladka m;
        m.ID_PREPRAVA = pIdPre;
        m.PORADOVE_CISLO = pPoradi;
        // The participant of a place keeps IDSUB -1. A place meant to be the sender's own
        // therefore resembles the sender by IČO "11111111" and name, not by IDSUB.
        m.ID_UCASTNIK = ucastnik(pIco, pNazev).ID;
        return m.Insert(d.db());
    }
    qint64 odpad(qint64 pIdNakl, const char* pKod) {
        TPreOdpad w;
        w.NAKLADKA = pIdNakl;
        // The order number is fixed, so this helper suits one waste for each loading place.
        w.PORADOVE_CISLO = 1;
        w.KOD_ODP = QString::fromLatin1(pKod);
        w.MNOZSTVI = 1;
        return w.Insert(d.db());
    }
    // A transport of evident 1 (sender type 2 unless given), handed over on pDatum.
    qint64 preprava(bool pSablona, bool pSOdesilatelem, const QDate& pDatum = QDate(2024, 5, 6), int pTyp = 2,
                    bool pSepnoNe = false) {
        TPreprava p;
        p.EVIDENT = 1;
        p.SABLONA = pSablona;
        p.SABLONA_NAZEV = pSablona ? QStringLiteral("Svoz") : QString();
        // Without a sender ODESILATEL keeps its default value, which is the state that the first
        // test needs.
        if (pSOdesilatelem) p.ODESILATEL = ucastnik("11111111", "Odesílatel", 1).ID;
        p.PRIJEMCE = ucastnik("22222222", "Příjemce", 2).ID;
        p.TYP_ODESILATELE = quint16(pTyp);
        p.SEPNO_NE = pSepnoNe;
        // A template gets no handover date, so the editor has to find a date for the catalogue by
        // itself.
        p.DATUM_PREDANI = pSablona ? QDate() : pDatum;
        p.DATUM_PREVZETI = p.DATUM_PREDANI;
        const qint64 id = p.Insert(d.db());
        d.commit();
        return id;
    }
    // The register's sets on transport pIdPre, its loading place pIdNakl (its wastes).
    TfrmDANakladkaOdpUParams params(qint64 pIdPre, qint64 pIdNakl, TRezimZObrazeni pRezim, bool pSablony = false) {
        db::Transaction* t = d.db()->defaultTransaction();
        // The tests commit just before calling this, so the default transaction may have ended;
        // the sets need a running one.
        if (!t->active()) t->start();
        // Each call replaces the three sets and destroys the previous ones. Parameters from an
        // earlier call hold plain pointers to them and must not be used any more.
        h = TVudadDataSety::Hlavicka(t, 1, pSablony);
        h->open();
        EXPECT_TRUE(h->locate(QStringLiteral("ELP_ID"), pIdPre));
        n = TVudadDataSety::Nakladky(t, pIdPre);
        n->open();
        // With -1 there is no place to stand on yet; this is how a test asks for a new loading
        // place.
        if (pIdNakl > 0) { EXPECT_TRUE(n->locate(QStringLiteral("ELN_ID"), pIdNakl)); }
        o = TVudadDataSety::Odpady(t, pIdNakl);
        o->open();
        TfrmDANakladkaOdpUParams p;
        p.IdSubEvid = 1;
        // The parameters do not own the sets; the fixture does, so a form has to be finished with
        // them before the next call of params.
        p.SetHlavicka = h.get();
        p.SetNakladky = n.get();
        p.SetOdpady = o.get();
        p.RezimZobrazeni = pRezim;
        return p;
    }
    // The editor's sets for a waste at the one loading place ("33333333", "Místo") of a
    // transport with a sender, as preprava makes it.
    TfrmDANakladkaOdpUParams odpadNaMiste(bool pSablona = false, const QDate& pDatum = QDate(2024, 5, 6), int pTyp = 2,
                                          bool pSepnoNe = false) {
        const qint64 pre = preprava(pSablona, true, pDatum, pTyp, pSepnoNe);
        const qint64 nakl = nakladka(pre, 1, "33333333", "Místo");
        d.commit();
        return params(pre, nakl, TRezimZObrazeni::rzOdp, pSablona);
    }
    // The editor's sets for the stored waste 150110 (pIdOdp gets its ID) of the one
    // loading place ("33333333", "Místo") of a transport with a sender.
    TfrmDANakladkaOdpUParams ulozenyOdpad(qint64& pIdOdp) {
        const qint64 pre = preprava(false, true);
        const qint64 nakl = nakladka(pre, 1, "33333333", "Místo");
        pIdOdp = odpad(nakl, "150110");
        d.commit();
        // The set of wastes is open but not positioned. A test that edits the stored waste must
        // first locate pIdOdp in o.
        return params(pre, nakl, TRezimZObrazeni::rzOdp);
    }
    QString radek(const QString& pSloupce, qint64 pIdOdp) {
        // pSloupce goes into the SQL as it is, so it can be a whole expression that joins several
        // columns. It must not contain a marker such as %1, because the second arg would replace
        // it.
        return d.t.scalar(QStringLiteral("select %1 from ELP_ODPADY where ELO_ID = %2").arg(pSloupce).arg(pIdOdp));
    }

    TransportDb d;
    // Declared after d, so they are destroyed before the database they read from.
    std::unique_ptr<db::DataSet> h, n, o;
    QStringList boxes;
    QList<int> odpovedi;
};

}  // namespace

TEST_F(NakladkaOdpU, ATemplateWithoutSenderTakesNoLoadingPlace) {
    int pruchody = 0;
    // The hook runs once for each opened form, so the counter tells a refusal before opening from
    // a form that was opened and cancelled. Both return false.
    TfrmDANakladkaOdpU::OnPruchod = [&pruchody](TfrmDANakladkaOdpU&) { ++pruchody; };
    TNewId id;
    const qint64 bez = preprava(true, false);
    EXPECT_FALSE(TfrmDANakladkaOdpU::OpenFormInsert(params(bez, -1, TRezimZObrazeni::rzNakl, true), id));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Není vyplněn odesílatel, nelze zadávat místa nakládky.")});
    EXPECT_EQ(pruchody, 0);
    const qint64 s = preprava(true, true);
    EXPECT_FALSE(TfrmDANakladkaOdpU::OpenFormInsert(params(s, -1, TRezimZObrazeni::rzNakl, true), id));
    EXPECT_EQ(pruchody, 1);  // opened (and left with Storno)
    // The sender is demanded of templates only: an ordinary record without one opens the form.
    const qint64 zaznam = preprava(false, false);
    EXPECT_FALSE(TfrmDANakladkaOdpU::OpenFormInsert(params(zaznam, -1, TRezimZObrazeni::rzNakl), id));
    EXPECT_EQ(pruchody, 2);
    EXPECT_EQ(id.IdNak, -1);
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(NakladkaOdpU, AnEightDigitCodeNeedsTheCatalogueOf2025) {
    // The two rows differ in the template flag. A record uses its handover date, 6 May 2024, for
    // the catalogue; a template has no date and falls to 1 January 2025, where eight digits are
    // allowed.
    const struct {
        bool sablona;
        bool projde;
    } pripady[] = {{false, false}, {true, true}};
    for (const auto& c : pripady) {
        boxes.clear();
        // The queue is assigned anew, not extended, so an answer left unused by one pass cannot
        // slip into the next.
        odpovedi = {RIdiro::IDYES};  // category O/N for SEPNO: continue
        // The second argument is false for a new waste and true for editing the one on which the
        // waste set stands.
        TfrmDANakladkaOdpU f(odpadNaMiste(c.sablona), false);
        f.Priprav();
        EXPECT_EQ(f.DatumKatalogu(), c.sablona ? QDate(2025, 1, 1) : QDate(2024, 5, 6));
        f.edtKodOdp->setText(QStringLiteral("20030101"));
        EXPECT_EQ(f.Validace(), c.projde) << boxes.join(u'|').toStdString();
        const bool osmimistne = boxes.contains(QStringLiteral(
            "Osmimístné katalogové kódy odpadů je možné využívat až od 1.1.2025, dle vyhlášky č. 8/2021 Sb."));
        EXPECT_EQ(osmimistne, !c.projde);
    }
}

TEST_F(NakladkaOdpU, CategoryRules) {
    // SEPNO transport: "O" only for the listed sludges from 2023.
    {
        // Sender type 2 with SEPNO_NE left false, so the stricter category rules apply.
        TfrmDANakladkaOdpU f(odpadNaMiste(false, QDate(2024, 5, 6)), false);
        f.Priprav();
        f.edtKodOdp->setText(QStringLiteral("150110"));
        EXPECT_EQ(f.edtKtgText->text(), QStringLiteral("N"));
        // Where the category has a single possible value, the stack shows the plain text field
        // instead of the list.
        EXPECT_NE(f.stkKtg->currentWidget(), f.cmbKtg);
        // The text is overwritten by hand to get past what the catalogue filled in: 150110 is no
        // listed sludge, so O is refused at validation.
        f.edtKtgText->setText(QStringLiteral("O"));
        EXPECT_FALSE(f.Validace());
        EXPECT_EQ(boxes, QStringList{QStringLiteral(
                             "Kategorie O může být vyplněna jen u vyjmenovaných odpadů (kalů) od roku 2023.")});
        // A listed sludge gets the list O/N, O.
        d.t.exec(QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('190805', 'Kaly', "
                                "'Kaly', 'O')"));
        f.edtKodOdp->setText(QStringLiteral("190805"));
        EXPECT_EQ(f.stkKtg->currentWidget(), f.cmbKtg);
        // Index 1 is the plain O. No answer is queued and the default is No, so the success below
        // also shows that no question stood in the way.
        f.cmbKtg->setCurrentIndex(1);
        boxes.clear();
        EXPECT_TRUE(f.Validace()) << boxes.join(u'|').toStdString();
    }
    // Not for SEPNO: N becomes N/O after the question, unless the catalogue forbids it.
    d.t.exec(QStringLiteral("UPDATE KATALOG SET NELZE_N_O = 0 WHERE KOD_ODP = '150110';"
                            "UPDATE KATALOG SET NELZE_N_O = 1 WHERE KOD_ODP = '160104'"));
    d.commit();
    TfrmDANakladkaOdpU f(odpadNaMiste(false, QDate(2024, 5, 6), 2, true), false);
    f.Priprav();
    f.edtKodOdp->setText(QStringLiteral("150110"));
    // The category becomes N/O as soon as the code is entered; the question comes later, during
    // validation.
    EXPECT_EQ(f.edtKtgText->text(), QStringLiteral("N/O"));
    boxes.clear();
    EXPECT_FALSE(f.Validace());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].endsWith(QStringLiteral("(kategorie N/O).\r\nPřejete si pokračovat?")));
    // The same input passes after a Yes, so the earlier failure came from the answer alone.
    odpovedi << RIdiro::IDYES;
    EXPECT_TRUE(f.Validace());
    f.edtKodOdp->setText(QStringLiteral("160104"));
    // The catalogue forbids the change for this code, so N stays, and validation then refuses it
    // for a transport that does not go to SEPNO.
    EXPECT_EQ(f.edtKtgText->text(), QStringLiteral("N"));
    boxes.clear();
    EXPECT_FALSE(f.Validace());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Vybraný odpad má podle katalogu odpadů kategorii N (nebezpečný "
                                                   "odpad), který nelze překategorizovat")));
}

TEST_F(NakladkaOdpU, ACarWreckWithoutItsAttributesAsksOnceForAllThree) {
    const qint64 pre = preprava(false, true, QDate(2024, 5, 6), 1);
    // The place carries the IČO and name of the sender, whose type is 1, the stationary source.
    // The wreck attributes are asked for in this arrangement.
    const qint64 nakl = nakladka(pre, 1, "11111111", "Odesílatel");
    d.commit();
    TfrmDANakladkaOdpU f(params(pre, nakl, TRezimZObrazeni::rzOdp), false);
    f.Priprav();
    f.edtKodOdp->setText(QStringLiteral("160104"));
    EXPECT_FALSE(f.pnlVrak->isHidden());
    // The message is a question with the default answer No, so validation stops, though the user
    // could go on without the attributes.
    EXPECT_FALSE(f.Validace());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Nejsou zadány všechny potřebné atributy autovraku pro potřeby průběžné "
                                       "evidence!\r\n\r\nPočet kusů\r\nTovární značka\r\nKategorie vozidla\r\n\r\nBez "
                                       "vyplnění těchto údajů nebude možné z VUREV vygenerovat korektní a úplnou "
                                       "evidenci odpadů.\r\nOpravdu si přejete pokračovat a uložit záznam bez údajů o "
                                       "autovraku?"));
    // Two of the three attributes are now filled in, so the question should name just the brand.
    // The line breaks around it in the expected text prove that the list has no other item.
    f.edtKusy->setText(QStringLiteral("2"));
    f.cmbVrakDruh->setCurrentIndex(1);
    boxes.clear();
    EXPECT_FALSE(f.Validace());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("!\r\n\r\nTovární značka\r\n\r\n")));
    // Another code hides the panel and clears its attributes.
    f.edtKodOdp->setText(QStringLiteral("150110"));
    EXPECT_TRUE(f.pnlVrak->isHidden());
    // Index -1 means nothing is chosen. A kind left behind would otherwise be saved with a waste
    // that is no wreck.
    EXPECT_EQ(f.cmbVrakDruh->currentIndex(), -1);
}

TEST_F(NakladkaOdpU, LitresInTotal) {
    TfrmDANakladkaOdpU f(odpadNaMiste(), false);
    f.Priprav();
    // Both the point and the comma are read as the decimal mark: 2.5 and 2,5 times 4 pieces give
    // "10,00", always shown with the comma and two places.
    f.edtPocetLt->setText(QStringLiteral("2.5"));
    f.edtPocetKusu->setText(QStringLiteral("4"));
    EXPECT_EQ(f.edtPocetLtCelkem->text(), QStringLiteral("10,00"));
    f.edtPocetLt->setText(QStringLiteral("2,5"));
    EXPECT_EQ(f.edtPocetLtCelkem->text(), QStringLiteral("10,00"));
    f.edtPocetKusu->clear();
    // With one factor missing the total is empty, not zero.
    EXPECT_TRUE(f.edtPocetLtCelkem->text().isEmpty());
}

TEST_F(NakladkaOdpU, ANewWasteAtANewLoadingPlaceIsWrittenWithItsValues) {
    const qint64 pre = preprava(false, true, QDate(2024, 5, 6));
    TfrmDANakladkaOdpU f(params(pre, -1, TRezimZObrazeni::rzOdpNakl), false);
    f.Priprav();
    // The missing place is reported first and alone, although the waste code is missing too.
    EXPECT_FALSE(f.Validace());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Zadejte místo nakládky!")});
    // Choosing a subject fills the fields and marks the form as changed, but the participant is
    // written later, by Potvrdit.
    f.VyberSubjekt(50);
    EXPECT_EQ(f.edtNakIco->text(), QStringLiteral("12345679"));
    EXPECT_TRUE(f.Modi());
    f.edtKodOdp->setText(QStringLiteral("150110"));
    f.edtMn->setText(QStringLiteral("1,25"));
    f.edtKusy->setText(QStringLiteral("3"));
    // The blanks around the text are there to be trimmed: the stored value below is "sudy".
    f.edtUpres->setText(QStringLiteral("  sudy  "));
    f.edtElek->setText(QStringLiteral("4A"));
    boxes.clear();
    EXPECT_FALSE(f.Validace());  // upper case is no group from 2019
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Není vyplněna správná El. skupina.")});
    f.edtElek->setText(QStringLiteral("4a"));
    f.edtUnCislo->setText(QStringLiteral("1203"));
    // The field accepts text that is no transport category; the row below shows it stored as 0.
    f.edtPrepKtg->setText(QStringLiteral("x"));
    // Zero litres are stored as NULL, which the query turns into -1 to tell it from a stored 0.
    f.edtPocetLt->setText(QStringLiteral("0"));
    boxes.clear();
    ASSERT_TRUE(f.Potvrdit()) << boxes.join(u'|').toStdString();
    const qint64 idOdp = f.NewId().IdOdp;
    ASSERT_GT(idOdp, 0);
    d.commit();
    // Joins the columns into one string, so that a single comparison covers the whole row. In SQL
    // a NULL would make the entire result NULL, hence the coalesce around category and litres. The
    // amount 1,25 times 100 gives 125, and the print flag is 1 although the test sets just the UN
    // number.
    EXPECT_EQ(radek(QStringLiteral("ELO_KOD_ODP || '/' || cast(ELO_MNOZSTVI * 100 as integer) || '/' || ELO_POCET_KUSU || '/' || ELO_UPRESNENI "
                                   "|| '/' || ELO_ELEKTROSKUPINA || '/' || ELO_ADR_TISK || '/' || ELO_PORADOVE_CISLO || "
                                   "'/' || coalesce(ELO_KTG, '-') || '/' || coalesce(cast(ELO_POCET_LT as integer), -1)"),
                    idOdp),
              QStringLiteral("150110/125/3/sudy/4a/1/1/-/-1"));
    EXPECT_EQ(radek(QStringLiteral("cast(ELO_ADR_PREP_KTG as varchar(5))"), idOdp), QStringLiteral("0"));
    // The subject became a participant and the transport's first loading place.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select U.ELU_NAZEV || '/' || N.ELN_PORADOVE_CISLO from ELP_ODPADY O join "
                                        "ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA join ELP_UCASTNIK U on U.ELU_ID = "
                                        "N.ELN_ID_UCASTNIK where O.ELO_ID = %1")
                             .arg(idOdp)),
              QStringLiteral("Nová nakládka/1"));
}

TEST_F(NakladkaOdpU, AWasteMovedAwayLeavesItsEmptyPlaceByMode) {
    // In the mode for a waste alone the user is asked before the emptied place is deleted; in the
    // mode for waste and place together it is deleted without a question.
    const struct {
        TRezimZObrazeni rezim;
        bool pta;
    } pripady[] = {{TRezimZObrazeni::rzOdp, true}, {TRezimZObrazeni::rzOdpNakl, false}};
    for (const auto& c : pripady) {
        boxes.clear();
        // Each pass builds its own transport, so a place kept by the first pass does not affect
        // the second.
        const qint64 pre = preprava(false, true);
        const qint64 stara = nakladka(pre, 1, "33333333", "Stará");
        const qint64 nova = nakladka(pre, 2, "44444444", "Nová");
        const qint64 idOdp = odpad(stara, "150110");
        d.commit();
        TfrmDANakladkaOdpUParams p = params(pre, stara, c.rezim);
        ASSERT_TRUE(o->locate(QStringLiteral("ELO_ID"), idOdp));
        TfrmDANakladkaOdpU f(p, true);
        f.Priprav();
        EXPECT_EQ(f.edtNakNaz->text(), QStringLiteral("Stará"));
        EXPECT_EQ(f.edtKodOdp->text(), QStringLiteral("150110"));
        // Filling the fields from the stored row must not count as a change; if it did, closing an
        // untouched form would ask about saving.
        EXPECT_FALSE(f.Modi());
        // Place nova belongs to the same transport. Potvrdit moves the waste there and then finds
        // that stara has no waste left.
        f.VyberNakladku(nova);
        ASSERT_TRUE(f.Potvrdit()) << boxes.join(u'|').toStdString();
        d.commit();
        EXPECT_EQ(d.scalarInt(QStringLiteral("select ELO_NAKLADKA from ELP_ODPADY where ELO_ID = %1").arg(idOdp)), nova);
        // The gap between the two commas is a value that the ucastnik helper leaves empty; the
        // text keeps its separators regardless.
        const QString otazka =
            QStringLiteral("Na místě nakládky 33333333, , Stará, 500001 již nejsou evidovány žádné odpady, přejete si ho "
                           "odstranit?");
        EXPECT_EQ(boxes.contains(otazka), c.pta) << boxes.join(u'|').toStdString();
        // Asked and answered No: the place stays; not asked: it is gone.
        EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID = %1").arg(stara)),
                  c.pta ? 1 : 0);
    }
}

TEST_F(NakladkaOdpU, OkAndNewSavesAndOpensTheNextPassAsNew) {
    qint64 idOdp = 0;
    TfrmDANakladkaOdpUParams p = ulozenyOdpad(idOdp);
    ASSERT_TRUE(o->locate(QStringLiteral("ELO_ID"), idOdp));
    int pruchod = 0, obnovy = 0;
    QList<bool> editace;
    qint64 druhy = -1;
    TfrmDANakladkaOdpU::OnPruchod = [&](TfrmDANakladkaOdpU& f) {
        ++pruchod;
        // A stored waste comes with its code and a new one with an empty field, so this tells an
        // editing pass from an inserting one.
        editace << !f.edtKodOdp->text().isEmpty();
        if (pruchod == 1) {
            f.edtKusy->setText(QStringLiteral("7"));
            f.btnOkNovy->click();
        } else if (pruchod == 2) {
            EXPECT_EQ(f.edtNakNaz->text(), QStringLiteral("Místo"));  // the current loading place
            f.edtKodOdp->setText(QStringLiteral("200301"));
            odpovedi << RIdiro::IDYES;  // category O/N for SEPNO
            f.btnOkNovy->click();
            // The click saves before it returns, so the new ID can be read right after it.
            druhy = f.NewId().IdOdp;
        } else {
            f.btnStorno->click();  // unchanged: closes without asking
        }
    };
    TNewId id;
    EXPECT_TRUE(TfrmDANakladkaOdpU::OpenFormEdit(p, id, [&obnovy] {
        // The refresh callback runs after each saving pass, not after the cancelled one: two
        // saves, two calls. Its exception must not stop the loop or undo the save, which is
        // already done.
        ++obnovy;
        throw std::runtime_error("ignored");
    }));
    EXPECT_EQ(pruchod, 3);
    EXPECT_EQ(obnovy, 2);
    EXPECT_EQ(editace, (QList<bool>{true, false, false}));
    EXPECT_GT(druhy, idOdp);
    EXPECT_EQ(id.IdOdp, druhy);  // the last pass that saved
    // The single message is the category question of the second pass. Saving the first waste and
    // cancelling the third pass asked nothing.
    EXPECT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    d.commit();
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ELO_POCET_KUSU from ELP_ODPADY where ELO_ID = %1").arg(idOdp)), 7);
    // The stored waste has order number 1 at this place, so the new one continues with 2.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ELO_PORADOVE_CISLO from ELP_ODPADY where ELO_ID = %1").arg(druhy)), 2);
}

TEST_F(NakladkaOdpU, ClosingAfterAnyChangeAsks) {
    qint64 idOdp = 0;
    TfrmDANakladkaOdpUParams p = ulozenyOdpad(idOdp);
    ASSERT_TRUE(o->locate(QStringLiteral("ELO_ID"), idOdp));
    // Each field is changed on its own in a fresh form, so none can hide behind another that
    // already marks the form as changed.
    for (TAEdit* TfrmDANakladkaOdpU::*pole : {&TfrmDANakladkaOdpU::edtMn, &TfrmDANakladkaOdpU::edtUnCislo,
                                              &TfrmDANakladkaOdpU::edtKodOdp}) {
        boxes.clear();
        TfrmDANakladkaOdpU f(p, true);
        f.Priprav();
        (f.*pole)->setText(QStringLiteral("9"));
        EXPECT_TRUE(f.Modi());
        f.btnStorno->click();  // No: closes without saving
        EXPECT_EQ(boxes, QStringList{QStringLiteral("Byly provedeny změny, přejete si je uložit?")});
        EXPECT_EQ(f.result(), int(QDialog::Rejected));
    }
    d.commit();
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ELO_KOD_ODP from ELP_ODPADY where ELO_ID = %1").arg(idOdp)), 150110);
}

TEST_F(NakladkaOdpU, TheSheetListFillsTheAdrDataOfItsOnlyRow) {
    d.t.exec(QStringLiteral(
        "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, TUNEL_KOD, PREP_KTG) "
        "VALUES (7, '1203', 'BENZIN', 'F1', 'II', '3', '3', 'D/E', '2')"));
    d.commit();
    TfrmDANakladkaOdpU f(odpadNaMiste(), false);
    f.Priprav();
    f.btnIlno->click();  // no register: nothing happens
    EXPECT_TRUE(f.edtUnCislo->text().isEmpty());
    EXPECT_FALSE(f.Modi());
    QString kodVidel;
    // Stands for the sheet list. pKod is the code already entered, and the references carry the
    // choice back; returning true accepts it.
    TfrmDANakladkaOdpU::OnVyberIlno = [&kodVidel](db::Database*, const QDate&, const QString& pKod, QString& pKodOdp,
                                                  QString& pUn, QString& pObal, QString& pTrida) {
        kodVidel = pKod;
        pKodOdp = QStringLiteral("150110");
        pUn = QStringLiteral("1203");
        pObal = QStringLiteral("II");
        pTrida = QStringLiteral("3");
        return true;
    };
    // An incomplete code is passed on as it stands, which kodVidel confirms below; the choice then
    // replaces it with a full one.
    f.edtKodOdp->setText(QStringLiteral("2003"));
    f.btnIlno->click();
    // The hook is static and refers to the local kodVidel, so it is removed as soon as it has been
    // used.
    TfrmDANakladkaOdpU::OnVyberIlno = nullptr;
    EXPECT_EQ(kodVidel, QStringLiteral("2003"));
    EXPECT_EQ(f.edtKodOdp->text(), QStringLiteral("150110"));
    EXPECT_EQ(f.memOdpNazev->toPlainText(), QStringLiteral("Obaly"));
    EXPECT_EQ(f.edtUnCislo->text(), QStringLiteral("1203"));
    EXPECT_TRUE(f.boxTiskADR->isChecked());
    // The choice returned just a waste code, UN number, packing group and class. The transport
    // category, tunnel code, classification and official name come from the single ADR32A row that
    // matches them.
    EXPECT_EQ(f.edtPrepKtg->text(), QStringLiteral("2"));
    EXPECT_EQ(f.edtKodTunel->text(), QStringLiteral("D/E"));
    EXPECT_EQ(f.edtKlasifKod->text(), QStringLiteral("F1"));
    EXPECT_EQ(f.memAdrNazev->toPlainText(), QStringLiteral("BENZIN"));
    EXPECT_TRUE(f.Modi());
    // Deleting the ADR data clears them again.
    f.btnAdrSmazat->click();
    EXPECT_TRUE(f.edtUnCislo->text().isEmpty());
    EXPECT_FALSE(f.boxTiskADR->isChecked());
    EXPECT_TRUE(f.memAdrNazev->toPlainText().isEmpty());
}

// A stored quantity and litres are shown as the register shows them: with the decimal
// comma, the quantity without trailing zeros.
TEST_F(NakladkaOdpU, AStoredWasteShowsItsNumbersWithTheDecimalComma) {
    const qint64 pre = preprava(false, true);
    const qint64 nakl = nakladka(pre, 1, "33333333", "Místo");
    // Built by hand, because the odpad helper always stores an amount of 1 and no litres.
    TPreOdpad w;
    w.NAKLADKA = nakl;
    w.PORADOVE_CISLO = 1;
    w.KOD_ODP = QStringLiteral("150110");
    w.MNOZSTVI = 1.5;
    w.POCET_LT = 2.5;
    const qint64 idOdp = w.Insert(d.db());
    d.commit();
    TfrmDANakladkaOdpUParams p = params(pre, nakl, TRezimZObrazeni::rzOdp);
    ASSERT_TRUE(o->locate(QStringLiteral("ELO_ID"), idOdp));
    QString mnozstvi, litru;
    // The texts are copied out inside the hook, as the form belongs to OpenFormEdit and is out of
    // reach once that returns.
    TfrmDANakladkaOdpU::OnPruchod = [&](TfrmDANakladkaOdpU& f) {
        mnozstvi = f.edtMn->text();
        litru = f.edtPocetLt->text();
        f.btnStorno->click();
    };
    TNewId id;
    TfrmDANakladkaOdpU::OpenFormEdit(p, id, [] {});
    TfrmDANakladkaOdpU::OnPruchod = nullptr;
    EXPECT_EQ(mnozstvi, QStringLiteral("1,5"));
    // Litres keep two decimal places, so 2.5 becomes "2,50", while the amount 1.5 is cut to "1,5".
    EXPECT_EQ(litru, QStringLiteral("2,50"));
}

TEST_F(NakladkaOdpU, AFailedSaveLeavesNothingAndKeepsTheInput) {
    const qint64 pre = preprava(false, true);
    // The trigger makes each insert of a waste fail. SET TERM changes the statement separator,
    // because the trigger's body contains semicolons of its own.
    d.t.exec(QStringLiteral("CREATE EXCEPTION E_ODPAD 'odpad nelze vlozit';\n"
                            "SET TERM ^ ;\n"
                            "CREATE TRIGGER T_ODPAD FOR ELP_ODPADY BEFORE INSERT AS BEGIN\n"
                            "  EXCEPTION E_ODPAD;\n"
                            "END^\n"
                            "SET TERM ; ^\n"));
    d.commit();
    // Counted after the transport was stored, so its sender and recipient are included and the
    // later comparison concerns the new place's participant alone.
    const qint64 ucastniku = d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK"));
    TfrmDANakladkaOdpU f(params(pre, -1, TRezimZObrazeni::rzOdpNakl), false);
    f.Priprav();
    f.VyberSubjekt(50);
    f.edtKodOdp->setText(QStringLiteral("150110"));
    f.edtMn->setText(QStringLiteral("2"));
    // Saving involves a participant, a loading place and a waste that refers to them. The failure
    // hits the waste, so what was inserted earlier has to be rolled back with it.
    EXPECT_FALSE(f.Potvrdit());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Záznam se nepodařilo uložit.\r\n")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("odpad nelze vlozit")));
    // If a partial insert were still pending in the transaction, this commit would make it
    // permanent and the counts below would reveal it.
    d.commit();
    // Neither the new participant nor its loading place stayed.
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK")), ucastniku);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID_PREPRAVA = %1").arg(pre)), 0);
    // The form keeps its fields and the chosen subject, so the user can correct the cause and
    // confirm again without retyping.
    EXPECT_EQ(f.edtKodOdp->text(), QStringLiteral("150110"));
    EXPECT_EQ(f.edtMn->text(), QStringLiteral("2"));
    EXPECT_TRUE(f.Vyber().VybranSubjekt());
    // The ID stays -1, so a caller cannot mistake the failed attempt for a saved waste.
    EXPECT_EQ(f.NewId().IdOdp, -1);
}

TEST_F(NakladkaOdpU, ChoosingSelectedWrecksDropsABrandOffTheList) {
    d.t.exec(QStringLiteral("INSERT INTO VRAK_ZNACKAMAISOH (KOD, NAZEV, ZOBRAZ, CETNOST, ZOBRAZ_LOKALNI) "
                            "VALUES ('SKODA', 'ŠKODA', 1, 0, 0)"));
    d.commit();
    TfrmDANakladkaOdpU f(odpadNaMiste(), false);
    f.Priprav();
    f.edtKodOdp->setText(QStringLiteral("160104"));
    ASSERT_FALSE(f.pnlVrak->isHidden());
    ASSERT_EQ(f.cmbVrakDruh->count(), 2);
    EXPECT_EQ(f.cmbVrakDruh->itemText(0), QStringLiteral("V - vybrané autovraky"));
    // The typed "škoda" matches the stored 'ŠKODA' regardless of case, and the spelling of the
    // user is kept.
    f.edtVrakZnacka->setText(QStringLiteral("škoda"));
    f.cmbVrakDruh->setCurrentIndex(0);
    EXPECT_EQ(f.edtVrakZnacka->text(), QStringLiteral("škoda"));  // a brand of the list stays
    // Going to the other kind first is necessary: a combo box reports a change only when its index
    // really changes, and the brand is checked on the switch to index 0. Under index 1 a brand
    // outside the list is allowed.
    f.cmbVrakDruh->setCurrentIndex(1);
    f.edtVrakZnacka->setText(QStringLiteral("Trabant"));
    f.cmbVrakDruh->setCurrentIndex(0);
    EXPECT_TRUE(f.edtVrakZnacka->text().isEmpty());
}

TEST_F(NakladkaOdpU, AutomaticCreationSavesTheSendersPlaceOnlyWhenOkIsAllowed) {
    for (bool povoleno : {false, true}) {
        boxes.clear();
        // Type 1 is the stationary sender, for whom the loading place can be filled in from the
        // sender without any choice by the user.
        const qint64 pre = preprava(false, true, QDate(2024, 5, 6), 1);
        TfrmDANakladkaOdpUParams p = params(pre, -1, TRezimZObrazeni::rzNakl);
        p.AutomatickeZalozeni = true;
        // EnableOk decides whether the automatic form may save. When it is false the form still
        // opens with the place filled in, but nothing is stored and the call returns false.
        p.EnableOk = povoleno;
        bool videl = false;
        TfrmDANakladkaOdpU::OnPruchod = [&videl](TfrmDANakladkaOdpU& f) {
            videl = true;
            EXPECT_EQ(f.edtNakNaz->text(), QStringLiteral("Odesílatel"));  // the stationary sender's seat
            // The form closes itself through a queued event, so the event queue has to be run here
            // for it to happen within this pass.
            QCoreApplication::processEvents();  // the dialog's own close, when allowed
        };
        TNewId id;
        EXPECT_EQ(TfrmDANakladkaOdpU::OpenFormInsert(p, id), povoleno) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(videl);
        // Neither outcome shows a message: the automatic path saves or gives up silently.
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        d.commit();
        EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID_PREPRAVA = %1").arg(pre)),
                  povoleno ? 1 : 0);
        EXPECT_EQ(id.IdNak > 0, povoleno);
        EXPECT_EQ(id.IdOdp, -1);
    }
}

TEST_F(NakladkaOdpU, AConfirmedTransportKeepsOnlyWreckGroupAndAdrEditable) {
    const qint64 pre = preprava(false, true);
    const qint64 nakl = nakladka(pre, 1, "33333333", "Místo");
    const qint64 idOdp = odpad(nakl, "160104");
    // The state is set directly in the table and before params opens the sets, as the form reads
    // it from the header set.
    d.t.exec(QStringLiteral("UPDATE ELP_PREPRAVA SET ELP_STAV = %1 WHERE ELP_ID = %2")
                 .arg(TVudadStav::VurevIndex(TStavVUREVTyp::szPotvrzeno))
                 .arg(pre));
    d.commit();
    TfrmDANakladkaOdpUParams p = params(pre, nakl, TRezimZObrazeni::rzOdp);
    ASSERT_TRUE(o->locate(QStringLiteral("ELO_ID"), idOdp));
    TfrmDANakladkaOdpU f(p, true);
    f.Priprav();
    EXPECT_FALSE(f.grpNakladka->isEnabled());
    EXPECT_FALSE(f.edtKodOdp->isEnabled());
    EXPECT_FALSE(f.edtMn->isEnabled());
    // The refinement and the number of pieces are made read-only rather than disabled, so the test
    // asks for isReadOnly here and for isEnabled on the code and amount.
    EXPECT_TRUE(f.edtUpres->isReadOnly());
    EXPECT_TRUE(f.edtKusy->isReadOnly());
    EXPECT_FALSE(f.pnlVrak->isHidden());
    EXPECT_TRUE(f.edtVrakZnacka->isEnabled() && f.cmbVrakDruh->isEnabled());
    EXPECT_TRUE(f.edtElek->isEnabled());
    EXPECT_TRUE(f.grpADR->isEnabled() && f.btnAdr->isEnabled());
    // OK stays available because wreck data, electrical group and ADR data can still be saved.
    EXPECT_TRUE(f.btnOk->isEnabled());
    EXPECT_FALSE(f.btnOkNovy->isEnabled());  // no new waste on a confirmed transport
}

TEST_F(NakladkaOdpU, TheElectricalGroupIsStoredInTheCaseOfItsYear) {
    // The group of 2018 is an upper-case letter and the one of 2019 has a lower-case one, so
    // converting to a single case before saving would break one of the rows.
    const struct {
        QDate datum;
        const char *zadano, *ulozeno;
    } pripady[] = {{QDate(2018, 6, 1), "S", "S"}, {QDate(2019, 1, 2), "4a", "4a"}};
    for (const auto& c : pripady) {
        boxes.clear();
        TfrmDANakladkaOdpU f(odpadNaMiste(false, c.datum), false);
        f.Priprav();
        f.edtKodOdp->setText(QStringLiteral("150110"));
        f.edtElek->setText(QString::fromLatin1(c.zadano));
        ASSERT_TRUE(f.Potvrdit()) << boxes.join(u'|').toStdString();
        d.commit();
        EXPECT_EQ(radek(QStringLiteral("ELO_ELEKTROSKUPINA"), f.NewId().IdOdp), QLatin1String(c.ulozeno));
    }
}

TEST_F(NakladkaOdpU, TheFromWreckBoxOnlyForTheStationarySendersOwnWaste) {
    d.t.exec(QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('160103', 'Pneumatiky', "
                            "'Pneumatiky', 'O')"));
    d.commit();
    // Both rows use a place with the sender's IČO and differ just in the sender type: type 1
    // offers the box, type 2 does not.
    const struct {
        int typ;
        bool viditelny;
    } pripady[] = {{1, true}, {2, false}};
    for (const auto& c : pripady) {
        const qint64 pre = preprava(false, true, QDate(2024, 5, 6), c.typ);
        const qint64 nakl = nakladka(pre, 1, "11111111", "Odesílatel");
        d.commit();
        TfrmDANakladkaOdpU f(params(pre, nakl, TRezimZObrazeni::rzOdp), false);
        f.Priprav();
        f.edtKodOdp->setText(QStringLiteral("160103"));
        EXPECT_EQ(!f.pnlZVraku->isHidden(), c.viditelny) << c.typ;
        EXPECT_TRUE(f.pnlVrak->isHidden());  // no car wreck itself
        // The box is ticked in both passes, even where its panel is hidden. The next code must
        // clear it, or the mark would be saved with a waste it does not belong to.
        f.boxZVraku->setChecked(true);
        f.edtKodOdp->setText(QStringLiteral("150110"));
        EXPECT_TRUE(f.pnlZVraku->isHidden());
        EXPECT_FALSE(f.boxZVraku->isChecked());
    }
}

TEST_F(NakladkaOdpU, TheRegistersChoicesFillTheWaste) {
    const qint64 pre = preprava(false, true);
    const qint64 nakl = nakladka(pre, 1, "33333333", "Místo");
    d.commit();
    TfrmDANakladkaOdpUParams p = params(pre, nakl, TRezimZObrazeni::rzOdp);
    qint64 evident = 0, partner = 0;
    QDate datum;
    // Stands for the choice from the permitted wastes. The references are its outputs; evident,
    // partner and date are kept so the test can see what the form passed in.
    p.VyberZPovolenychOdpadu = [&](qint64 pEvident, qint64 pPartner, QString& pKod, QString&, QString&,
                                   QString& pOdpKtg, QString& pUpres, bool, bool, TTypOdesilatele, const QDate& pDatum) {
        evident = pEvident;
        partner = pPartner;
        datum = pDatum;
        pKod = QStringLiteral("200301");
        pOdpKtg = QStringLiteral("O");
        pUpres = QStringLiteral("z povolených");
        return true;
    };
    p.LovUpres = [](QString& pUpres, QString& pKod, QString& pKtg, bool pFiltr, bool pReadOnly) {
        EXPECT_TRUE(pFiltr);
        EXPECT_FALSE(pReadOnly);
        // The code chosen in the first step arrives here as the input of the second, which ties
        // the order of the two clicks below.
        EXPECT_EQ(pKod, QStringLiteral("200301"));
        pUpres = QStringLiteral("upřesněno");
        pKod = QStringLiteral("150110");
        // The category is returned empty, so the form must take it from the catalogue: 150110
        // gives N.
        pKtg.clear();
        return true;
    };
    TfrmDANakladkaOdpU f(p, false);
    f.Priprav();
    f.btnPovoleneOdpady->click();
    EXPECT_EQ(evident, 1);
    EXPECT_EQ(partner, 1);  // the evident is its own partner here
    EXPECT_EQ(datum, QDate(2024, 5, 6));
    EXPECT_EQ(f.edtKodOdp->text(), QStringLiteral("200301"));
    EXPECT_EQ(f.memOdpNazev->toPlainText(), QStringLiteral("Směsný"));
    // The choice returned O, but the waste is no listed sludge and the transport goes to SEPNO, so
    // the form shows O/N.
    EXPECT_EQ(f.edtKtgText->text(), QStringLiteral("O/N"));
    EXPECT_EQ(f.edtUpres->text(), QStringLiteral("z povolených"));
    EXPECT_TRUE(f.Modi());
    f.btnUpresneni->click();
    EXPECT_EQ(f.edtUpres->text(), QStringLiteral("upřesněno"));
    EXPECT_EQ(f.edtKodOdp->text(), QStringLiteral("150110"));
    EXPECT_EQ(f.edtKtgText->text(), QStringLiteral("N"));
}

// The wreck row: a waste from the processing of a car wreck (130205) at a stationary
// sender who is the evident, in the register. The row the code adds while the window is
// open leaves the memos of the waste name and the ADR official name wide enough for a
// line of thirty characters, beside the edits of their rows and not over them, and the
// window on the smallest screen.
TEST_F(NakladkaOdpU, TheWreckRowKeepsTheNameMemosReadable) {
    d.t.exec(QStringLiteral("INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('130205', 'Nechlorované "
                            "minerální motorové, převodové a mazací oleje', 'Nechlorované minerální motorové, "
                            "převodové a mazací oleje', 'N')"));
    d.commit();
    const qint64 pre = preprava(false, true, QDate(2024, 5, 6), 1);
    const qint64 nakl = nakladka(pre, 1, "11111111", "Odesílatel");
    d.commit();
    TfrmDANakladkaOdpU f(params(pre, nakl, TRezimZObrazeni::rzOdp), false);
    f.Priprav();
    // The form has to be shown, because its layout, and with it the measured widths and heights,
    // is worked out for visible widgets.
    f.show();
    QApplication::processEvents();
    f.edtKodOdp->setText(QStringLiteral("130205"));
    f.memAdrNazev->setPlainText(QStringLiteral("LÁTKA OHROŽUJÍCÍ ŽIVOTNÍ PROSTŘEDÍ, KAPALNÁ, J.N. (minerální olej)"));
    // Entering the code reveals a row, which triggers a new layout. Events are run twice, since
    // handling the first batch can post further ones.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_FALSE(f.pnlZVraku->isHidden()) << "the fixture shows the wreck row";
    EXPECT_LE(f.width(), 1366);
    EXPECT_LE(f.height(), 740);
    const QString tricet = QStringLiteral("Odesílatel prohlašuje, že nebe");
    for (QPlainTextEdit* m : {f.memOdpNazev, f.memAdrNazev}) {
        SCOPED_TRACE(m == f.memOdpNazev ? "Název odpadu" : "Oficiální název");
        // The document keeps a margin on both sides inside the viewport, so the width usable for
        // text is smaller by twice that margin. Measuring with the memo's own font keeps the check
        // independent of the platform's font size.
        EXPECT_GE(m->viewport()->width() - 2 * int(m->document()->documentMargin()),
                  QFontMetrics(m->font()).horizontalAdvance(tricet));
        // Three lines have to fit, so that a long name can be read without scrolling through it
        // line by line.
        EXPECT_GE(m->viewport()->height(), 3 * QFontMetrics(m->font()).lineSpacing());
    }
    // The official name's memo lies beside its label and above the refinement's edit.
    const QRect nazev = f.memAdrNazev->geometry();
    const QRect upres = f.memAdrUpres->geometry();
    // The two rectangles must not overlap, and the comparison of edges below also fixes their
    // order, with the name above.
    EXPECT_FALSE(nazev.intersects(upres));
    EXPECT_LE(nazev.bottom(), upres.top());
    for (QLabel* l : f.grpADR->findChildren<QLabel*>())
        if (l->isVisible()) {
            EXPECT_FALSE(l->geometry().intersects(nazev)) << l->text().toStdString();
        }
}
