// The comparison of participants with subjects and the check before a subject's
// data change ("Změna údajů subjektu"), in both modes, on the product database.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "../../../framework/tests/NamedTestDb.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "ABitBtn.h"
#include "DASubSluzby.h"
#include "DASubSluzbyTransport.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "uDAVudadKontroly.h"
#include "uDAVudadPorovnaniSubjektu.h"
#include "uGlobalEventHandler.h"

using Porovnani = TDAVudadPorovnaniSubjektu;
using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;
using Co = TDAVudadPorovnaniSubjektu::TPorovnani;

// Both values are normalised before they are compared. An IČO is trimmed and padded with zeros to
// 8 digits, so 123 equals 00000123 and a blank one equals 00000000. A ZÚJ counts by its first 6
// characters and a PSČ by its first 5. Trailing blanks do not matter, but upper and lower case do.
TEST(PorovnaniSubjektu, OneItem) {
    // The flag dopravce marks a carrier, for whom a difference in the IČO alone counts; the other
    // items then come out as equal whatever they hold.
    struct Pripad {
        const char* a;
        const char* b;
        Co co;
        bool dopravce;
        Stav stav;
    } pripady[] = {
        {"123", "00000123", Co::tpIco, false, Stav::tsShoda},
        {" 123 ", "124", Co::tpIco, false, Stav::tsKlicoveIcoIczIcp},
        {"", "00000000", Co::tpIco, false, Stav::tsShoda},
        {"CZA00001", "CZA00002", Co::tpIczIcp, false, Stav::tsKlicoveIcoIczIcp},
        {"CZA00001", "CZA00002", Co::tpIczIcp, true, Stav::tsShoda},
        {"5000011", "5000012", Co::tpZuj, false, Stav::tsShoda},
        {"500001", "500002", Co::tpZuj, false, Stav::tsKlicoveZuj},
        {"500001", "500002", Co::tpZuj, true, Stav::tsShoda},
        {"11000", "110001", Co::tpPsc, false, Stav::tsShoda},
        {"Praha", "praha", Co::tpObec, false, Stav::tsVedleji},
        {"Praha ", "Praha", Co::tpObec, false, Stav::tsShoda},
        {"Firma", "Jiná", Co::tpNazev, true, Stav::tsShoda},
        {"1", "2", Co::tpIco, true, Stav::tsKlicoveIcoIczIcp},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(Porovnani::p_Porovnej(QString::fromUtf8(p.a), QString::fromUtf8(p.b), p.co, p.dopravce), p.stav)
            << p.a << " / " << p.b;
    // Leading blanks count before the cut.
    EXPECT_EQ(Porovnani::p_Porovnej(QString(60, QLatin1Char('x')) + QLatin1Char('y'), QString(60, QLatin1Char('x')),
                                    Co::tpNazev, false),
              Stav::tsShoda);
    // The name is cut to 60 characters before blanks are dropped. The leading blank takes one of
    // those places, so at most 59 x remain against 60 and the names differ.
    EXPECT_EQ(Porovnani::p_Porovnej(QLatin1Char(' ') + QString(60, QLatin1Char('x')), QString(60, QLatin1Char('x')),
                                    Co::tpNazev, false),
              Stav::tsVedleji);
    // Two of the states count as key data: the ZÚJ, and the IČO with the identifier. A secondary
    // difference does not.
    EXPECT_TRUE(Porovnani::p_IsKlicove(Stav::tsKlicoveZuj));
    EXPECT_TRUE(Porovnani::p_IsKlicove(Stav::tsKlicoveIcoIczIcp));
    EXPECT_FALSE(Porovnani::p_IsKlicove(Stav::tsVedleji));
}

namespace {

// Fills a whole set of fields. The ZÚJ comes before the identifier in the arguments, and omitted
// address parts are set to empty, so a reused set keeps nothing from before.
void napln(TDAVudadPorovnaniSubjektuEdits& e, const QString& ico, const QString& zuj, const QString& icz,
           const QString& nazev, const QString& ulice = QString(), const QString& obec = QString(),
           const QString& psc = QString()) {
    e.Ico->setText(ico);
    e.Zuj->setText(zuj);
    e.IczIcp->setText(icz);
    e.Nazev->setText(nazev);
    e.Ulice->setText(ulice);
    e.Obec->setText(obec);
    e.Psc->setText(psc);
}

}  // namespace

TEST(PorovnaniSubjektu, FieldSetsTakeTheMostSevereDifference) {
    TDAVudadPorovnaniSubjektuEdits a, b;
    napln(a, "00000100", "500001", "CZA00001", "Firma", "Ulice", "Obec", "11000");
    napln(b, "00000100", "500001", "CZA00001", "Firma", "Ulice", "Obec", "11000");
    // The third argument says that a carrier is compared, the fourth asks for the differing fields
    // to be coloured.
    EXPECT_EQ(Porovnani::p_Porovnej(a, b, false, false), Stav::tsShoda);
    // The differences pile up in b from here on: first the town, then the ZÚJ, then the
    // identifier. Each result is the most severe difference present, in the order secondary, ZÚJ,
    // IČO or identifier.
    b.Obec->setText("Jiná obec");
    EXPECT_EQ(Porovnani::p_Porovnej(a, b, false, false), Stav::tsVedleji);
    b.Zuj->setText("600001");
    EXPECT_EQ(Porovnani::p_Porovnej(a, b, false, false), Stav::tsKlicoveZuj);
    b.IczIcp->setText("CZA00009");
    EXPECT_EQ(Porovnani::p_Porovnej(a, b, false, true), Stav::tsKlicoveIcoIczIcp);
    // Colouring marks the differing pairs only.
    EXPECT_EQ(b.Obec->palette().color(QPalette::Base), QColor(255, 128, 128));
    // A field that agrees gets the palette's Button colour as its background, which also removes a
    // mark from an earlier comparison.
    EXPECT_EQ(a.Nazev->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
    // A carrier: the IČO alone.
    EXPECT_EQ(Porovnani::p_Porovnej(a, b, true, false), Stav::tsShoda);
    // The town, ZÚJ and identifier still differ from the steps above and were ignored for the
    // carrier; the new IČO is what turns the result into a key difference.
    b.Ico->setText("00000200");
    EXPECT_EQ(Porovnani::p_Porovnej(a, b, true, false), Stav::tsKlicoveIcoIczIcp);

    // The citizens' placeholder: IČO, identifier and name count as equal; with
    // "Občané obce" and no IČO the address too.
    TDAVudadPorovnaniSubjektuEdits obcan, obcane;
    // All but the ZÚJ differ between these two sets, the address included, and they still count as
    // equal.
    napln(obcan, "90000000", "500001", "X", "Občan", "U1", "O1", "1");
    napln(obcane, "00000000", "500001", "", "Občané obce Alfa", "U2", "O2", "2");
    EXPECT_EQ(Porovnani::p_Porovnej(obcan, obcane, false, false), Stav::tsShoda);
    // Without the words Občané obce the name itself is still taken as equal, but the address is
    // compared again. U1 against U2 gives a secondary difference, not a key one.
    obcane.Nazev->setText("Někdo jiný");
    EXPECT_EQ(Porovnani::p_Porovnej(obcan, obcane, false, false), Stav::tsVedleji);

    // The copy goes from the first set to the second and must carry all the compared fields, or
    // the comparison would find a difference.
    TDAVudadPorovnaniSubjektuEdits kopie;
    Porovnani::p_Kopiruj(a, kopie);
    EXPECT_EQ(Porovnani::p_Porovnej(a, kopie, false, false), Stav::tsShoda);
    EXPECT_EQ(kopie.Psc->text(), QStringLiteral("11000"));
}

namespace {

// Subjects: 1 a firm (IČO 100, IČZ CZA00001), the evident of transport 100;
// 2 a firm (IČO 200) linked to participants of transports 200 (sender 21) and 201
// (carrier 22 only), with a waste record; 3 a firm linked to participant 31 of
// transport 300 only; 4 a natural person.
const char* kRows = R"SQL(
INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('500001', 'Alfa', '0101');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (1, 1, 1, '0', 'F', 100, 'CZA00001', '500001', 'Evident', 'Ulice 1', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (2, 2, 2, '0', 'F', 200, '500001', 'Partner', 'Ulice 2', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, ICO, ICP, INTERNI_ICP, NUTS5, NAZEV1, ULICE,
  OBEC, PSC, TEL) VALUES (3, 3, 99, '1', 'F', 300, '1000000001', 'INT-3', '500001', 'Provozovna', 'Stará', 'Alfa',
  '11000', '111');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, KOD_PRO, TYPSUB, NUTS5, NAZEV1) VALUES (4, 4, 4, '0', 'O',
  '500001', 'Jan Novák');
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ,
  ELU_TEL, ELU_IDSUB) VALUES (11, '100', 'CZA00001', NULL, 'Evident', 'Ulice 1', 'Alfa', '11000', '500001', NULL, 1);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, ELU_IDSUB)
  VALUES (21, '200', 'Partner', 'Ulice 2', 'Alfa', '11000', '500001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, ELU_IDSUB)
  VALUES (22, '200', 'Partner', 'Ulice 2', 'Alfa', '11000', '500001', 2);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ,
  ELU_TEL, ELU_IDSUB) VALUES (31, '300', NULL, NULL, 'Nová provozovna', 'Nová', 'Alfa', '11000', '500001', '222', 3);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_STAV, ELP_SABLONA, ELP_EVIDENT, ELP_ODESILATEL, ELP_PRIJEMCE, ELP_DATUM_PREDANI)
  VALUES (100, 1, 0, 1, 11, NULL, '2026-03-01');
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_STAV, ELP_SABLONA, ELP_EVIDENT, ELP_ODESILATEL, ELP_DATUM_PREDANI)
  VALUES (200, 1, 0, 1, 21, '2026-03-02');
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_STAV, ELP_SABLONA, ELP_EVIDENT, ELP_DATUM_PREDANI)
  VALUES (201, 1, 0, 1, '2026-03-03');
INSERT INTO ELP_DOPRAVA (ELD_ID, ELD_UCASTNIK_PREPRAVY, ELD_PREPRAVA) VALUES (1, 22, 201);
INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_STAV, ELP_SABLONA, ELP_EVIDENT, ELP_ODESILATEL, ELP_DATUM_PREDANI)
  VALUES (300, 1, 0, 1, 31, '2026-03-04');
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP) VALUES (1, 1, 2);
)SQL";

// Runs the check on the product database with the rows above. Message boxes go through a hook that
// records their text and answers from a queue, and the modal window is answered by a timer, so no
// test waits for a user. Both the hook and the check settings are global, therefore SetUp and
// TearDown put them back around every test.
class Aktualizace : public ::testing::Test {
  protected:
    Aktualizace() : t(fixtures::productDbScript() + QString::fromUtf8(kRows)) {}
    void SetUp() override {
        // The framework's state is shared by the whole process, so it is cleared before it is
        // started. The program VARG and the user NOVAK given here turn up later in the change
        // columns of a written subject.
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = &t.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        // Answers are taken from the front of the queue. With an empty queue the answer is No, so
        // a question the test did not expect refuses the change instead of letting it through.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpovedi.isEmpty() ? RIdiro::IDNO : odpovedi.takeFirst();
        };
        // Every test starts from the default settings: the key checks of transports and waste
        // records are on, their secondary checks off.
        gVudadKontroly() = TVudadKontroly();
    }
    void TearDown() override {
        // The timer goes first: its handler refers to an Okno local to the test body, which no
        // longer exists here.
        casovac.reset();
        RIdiro::DA_MessageBoxHook = nullptr;
        // The check may leave the default transaction open; it is ended while the database still
        // exists.
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
        gVudadKontroly() = TVudadKontroly();
        // Removes the routine a test may have installed, because another test relies on finding
        // none.
        SubSluzby::Sluzby() = {};
    }
    // The window of the check, when it is shown: what it shows, then its answer.
    struct Okno {
        // Stays false when no window came up, which is how the tests prove that a change passed
        // without one.
        bool zobrazeno = false;
        bool jinaPreprava = false, jineEvidence = false, jinyDunsel = false, klicove = false, dalsi = false;
        QString label2, label4;
    };
    // pAno: press "Ano" (then, when the window stays open, "Ne").
    // A later call replaces (and stops) the answer still waiting.
    void odpovezOknu(Okno& pOkno, bool pAno, bool pOdskrtnoutDalsi = false) {
        // Assigning a new timer destroys the previous one together with its connection. An answer
        // left over from a call that showed no window therefore cannot press a button in the next
        // one.
        casovac = std::make_unique<QTimer>();
        casovac->setSingleShot(true);
        // A zero timer fires from an event loop, and the next loop to run is that of the modal
        // window. That is why the answer is prepared before the check is called, and why the timer
        // may start before it is connected.
        casovac->start(0);
        QObject::connect(casovac.get(), &QTimer::timeout, [&pOkno, pAno, pOdskrtnoutDalsi] {
            auto* f = qobject_cast<TfrmDAVudadAktualizaceSubjektu*>(QApplication::activeModalWidget());
            if (!f) return;
            pOkno.zobrazeno = true;
            // isHidden reads the panel's own state, whereas isVisible would also depend on its
            // parents being shown.
            pOkno.jinaPreprava = !f->pnlJinaPreprava->isHidden();
            pOkno.jineEvidence = !f->pnlJineEvidence->isHidden();
            pOkno.jinyDunsel = !f->pnlJinyDunsel->isHidden();
            pOkno.klicove = !f->lblKlicove->isHidden();
            pOkno.dalsi = !f->cbKontrolaIUDalsichSubjektu->isHidden();
            pOkno.label2 = f->Label2->text();
            pOkno.label4 = f->Label4->text();
            // Unticking has to come before the button, since the window hands the choice over when
            // it closes.
            if (pOdskrtnoutDalsi) f->cbKontrolaIUDalsichSubjektu->setChecked(false);
            (pAno ? f->btnYes : f->btnNo)->click();
            // After Ano the window can stay open, when the question that follows is answered No.
            // Pressing Ne ends its loop, which would otherwise block the test.
            if (f->isVisible()) f->btnNo->click();
        });
    }
    // Gives the subject's stored data as the new data, that is, a change that changes nothing. A
    // test then alters the one field it is about.
    TDAVudadAktualizaceSubjektuParams ze(qint64 pIdSub) {
        TDAVudadAktualizaceSubjektuParams p;
        p.pIdSub = pIdSub;
        p.pDb = &t.db();
        QString ico, icz, icp, zuj, nazev, ulice, obec, psc;
        // The identifier is the first of IČZ, IČP and KOD_PRO that is filled: CZA00001 for subject
        // 1, 0 for subject 2 and 1000000001 for subject 3.
        DIdedi::DA_SqlGetValues(QStringLiteral("select ICO, coalesce(ICZ, ICP, KOD_PRO), NUTS5, NAZEV1, ULICE, OBEC, "
                                               "PSC, '' from SUBJEKT where ID_SUB = :ID"),
                                &t.db(), {{QStringLiteral("ID"), pIdSub}}, ico, icz, zuj, nazev, ulice, obec, psc,
                                icp);
        p.pIco = ico;
        p.pIczIcp = icz;
        p.pZuj = zuj;
        p.pNazev = nazev;
        p.pUlice = ulice;
        p.pObec = obec;
        p.pPsc = psc;
        return p;
    }
    // The column text goes into the statement as it is, so it can be an SQL expression. Joining a
    // NULL with || makes the whole text NULL, so nullable columns need a coalesce.
    QString subjekt(const QString& pSloupce, qint64 pId) {
        return DIdedi::DA_SqlGetString(QStringLiteral("select %1 from SUBJEKT where ID_SUB = %2").arg(pSloupce).arg(pId),
                                       &t.db(), QStringLiteral("<none>"));
    }

    db::testing::TestDatabase t;
    QStringList boxes;
    // Answers to the coming message boxes, the first one first; each is used up by one box.
    QList<int> odpovedi;
    std::unique_ptr<QTimer> casovac;
};

}  // namespace

TEST_F(Aktualizace, ParticipantAndSubjectRowsAreCompared) {
    EXPECT_EQ(Porovnani::p_PorovnejUcastnikSubjekt(11, 1, &t.db(), false), Stav::tsShoda);
    // Participant 31 has no identifier while subject 3 has an IČP, which is a key difference. For
    // a carrier the line below compares just the IČO, 300 on both sides.
    EXPECT_EQ(Porovnani::p_PorovnejUcastnikSubjekt(31, 3, &t.db(), false), Stav::tsKlicoveIcoIczIcp);
    EXPECT_EQ(Porovnani::p_PorovnejUcastnikSubjekt(31, 3, &t.db(), true), Stav::tsShoda);
    TDAVudadPorovnaniSubjektuEdits e;
    // The subject's IČO is stored as the number 300 and shown padded to 8 digits.
    Porovnani::p_NaplnSubjekt(3, e, &t.db());
    EXPECT_EQ(e.Ico->text(), QStringLiteral("00000300"));
    EXPECT_EQ(e.IczIcp->text(), QStringLiteral("1000000001"));
    EXPECT_EQ(e.Nazev->text(), QStringLiteral("Provozovna"));
    Porovnani::p_NaplnSubjekt(4, e, &t.db());  // a natural person: no IČO, no identifier
    EXPECT_EQ(e.Ico->text(), QString());
    EXPECT_EQ(e.IczIcp->text(), QString());
    EXPECT_EQ(e.Nazev->text(), QStringLiteral("Jan Novák"));
    Porovnani::p_NaplnUcastnik(31, e, &t.db());
    EXPECT_EQ(e.Ico->text(), QStringLiteral("00000300"));
    EXPECT_EQ(e.Ulice->text(), QStringLiteral("Nová"));

    // The condition is SQL text on the participants under the alias U. Participant 22 appears as a
    // carrier alone, but 21 is a sender, so the two together fail.
    EXPECT_TRUE(Porovnani::p_JsouVsechnoDopravci(QStringLiteral("(U.ELU_ID = 22)"), &t.db()));
    EXPECT_FALSE(Porovnani::p_JsouVsechnoDopravci(QStringLiteral("(U.ELU_ID in (21, 22))"), &t.db()));
    // No participant found means false, not a vacuous true; otherwise a subject without links
    // would be compared by the loose rule for carriers.
    EXPECT_FALSE(Porovnani::p_JsouVsechnoDopravci(QStringLiteral("(U.ELU_ID = 999)"), &t.db()));
}

TEST_F(Aktualizace, NoCheckForAnImportDatabaseNoSubjectOrAMissingOne) {
    NamedTestDb imex(QStringLiteral("DBIMEX_2026.fdb"), fixtures::productDbScript() + QString::fromUtf8(kRows));
    TDAVudadAktualizaceSubjektuParams p = ze(1);
    // Subject 1 keeps the evidence, so in an ordinary database this new IČO would be refused with
    // a box. Passing quietly shows that the check was skipped for this database.
    p.pIco = QStringLiteral("999");
    p.pDb = &imex.db();
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    // The overload for merging, with the source and target subject, skips the import database too.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(2), qint64(1), &imex.db(), nullptr));
    p.pDb = &t.db();
    // The changed IČO is still in p, so it is the id 0, and then the unknown id 555, that lets the
    // change pass.
    p.pIdSub = 0;
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    p.pIdSub = 555;
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(boxes.isEmpty());
    // The same IČO for the evident: no box either.
    p = ze(1);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Aktualizace, EvidentKeepsItsIcoAndAsksAboutItsZuj) {
    // With all six checks off the rules for the evident still hold: they do not depend on the
    // settings.
    gVudadKontroly() = TVudadKontroly{false, false, false, false, false, false};
    TDAVudadAktualizaceSubjektuParams p = ze(1);
    // The IČO goes from 100 to 101. This box is an announcement and not a question, so no answer
    // could let the change through.
    p.pIco = QStringLiteral("101");
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], QStringLiteral("Pod tímto subjektem je vedena evidence VUREV, a proto u něj nelze změnit IČO "
                                       "ani Identifikátor."));

    const QString otazka = QStringLiteral("Změna ZÚJ evidenta VUREV se promítne do průběžné evidence odpadů. Tím vznikne "
                                          "rozdíl proti ohlášené ZÚJ v SEPNO.\r\n\r\nPřejete si i přesto pokračovat?");
    p = ze(1);
    p.pZuj = QStringLiteral("600001");
    boxes.clear();
    // A new ZÚJ is a matter of choice, unlike the IČO: the same question refuses the change on No
    // and allows it on Yes, with no window after it.
    odpovedi = {RIdiro::IDNO};
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_EQ(boxes, QStringList{otazka});
    boxes.clear();
    odpovedi = {RIdiro::IDYES};
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_EQ(boxes, QStringList{otazka});
}

TEST_F(Aktualizace, WasteRecordsOfTheSubjectShowTheirPanel) {
    TDAVudadAktualizaceSubjektuParams p = ze(2);
    // Subject 2 is the partner in waste record 1, so a new IČO, which is key data, brings up the
    // panel of waste records under the default settings.
    p.pIco = QStringLiteral("201");
    // This flag makes the window offer the tick box for checking the further subjects; the last
    // part of this test leaves it unset and the box stays hidden.
    p.pHromadne = true;
    Okno okno;
    odpovezOknu(okno, true, true);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    ASSERT_TRUE(okno.zobrazeno);
    EXPECT_TRUE(okno.jineEvidence);
    EXPECT_TRUE(okno.klicove);
    EXPECT_TRUE(okno.dalsi);
    EXPECT_EQ(okno.label2, QStringLiteral("Při změně údajů subjektu \"Partner\" je třeba zohlednit následující "
                                          "skutečnosti:"));
    // The choice made in the window comes back in the parameters, so the caller can read there
    // whether to check the remaining subjects.
    EXPECT_FALSE(p.pProvadetKontroluUDalsich);

    // "Ne" refuses the change.
    Okno okno2;
    odpovezOknu(okno2, false);
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(okno2.zobrazeno);

    // A change of the name only: a finding only with the check of secondary data.
    p = ze(2);
    p.pNazev = QStringLiteral("Partner nový");
    // Turns off the check of transports, so that what follows depends on the waste records alone.
    gVudadKontroly().KontrolyPreprava = false;
    Okno okno3;
    // The answer is set to Ne on purpose: if the window did come up, the call would return false
    // and the test would fail.
    odpovezOknu(okno3, false);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_FALSE(okno3.zobrazeno);
    gVudadKontroly().KontrolyEvidenceVedlejsi = true;
    Okno okno4;
    // Replaces the Ne that was never used, because no window opened in the call before.
    odpovezOknu(okno4, true);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(okno4.zobrazeno);
    EXPECT_TRUE(okno4.jineEvidence);
    EXPECT_FALSE(okno4.klicove);
    EXPECT_FALSE(okno4.dalsi);
}

TEST_F(Aktualizace, OtherTransportsOfTheSubjectShowTheirPanel) {
    // Leaves the check of transports, so that the panel of waste records cannot appear.
    gVudadKontroly().KontrolyEvidence = false;
    // Subject 3 is linked to participant 31 of transport 300: a new identifier.
    TDAVudadAktualizaceSubjektuParams p = ze(3);
    p.pIczIcp = QStringLiteral("1000000002");
    Okno okno;
    odpovezOknu(okno, true);
    // The second argument tells whether the subject is a seat. Subject 3 is an establishment,
    // hence false.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, false));
    ASSERT_TRUE(okno.zobrazeno);
    EXPECT_TRUE(okno.jinaPreprava);
    EXPECT_FALSE(okno.jineEvidence);
    EXPECT_TRUE(okno.klicove);
    EXPECT_EQ(okno.label4, QStringLiteral("Subjekt je propojen s účastníky přeprav v evidenci VUREV"));

    // Subject 2 is a sender (21) and a carrier (22): a new street is a finding with the
    // check of secondary data.
    gVudadKontroly().KontrolyPrepravaVedlejsi = true;
    // One of the two participants linked to subject 2 is a sender, so the rule for carriers does
    // not apply and the street counts. It is secondary data, so the key-data line stays hidden.
    p = ze(2);
    p.pUlice = QStringLiteral("Jinde");
    Okno okno2;
    odpovezOknu(okno2, true);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(okno2.jinaPreprava);
    EXPECT_FALSE(okno2.klicove);
}

TEST_F(Aktualizace, OnlyCarriersAreComparedByTheirIco) {
    // The first two flags are the key and the secondary check of transports; the others are off,
    // so waste record 1 of subject 2 cannot add a finding.
    gVudadKontroly() = TVudadKontroly{true, true, false, false, false, false};
    // Subject 2 stays linked to the carrier 22 only.
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = null where ELU_ID = 21"), &t.db());
    TDAVudadAktualizaceSubjektuParams p = ze(2);
    // The street and the identifier both differ from those of participant 22, yet for a carrier
    // neither is a finding, so the change passes without a window.
    p.pUlice = QStringLiteral("Jinde");
    p.pIczIcp = QStringLiteral("CZA00055");
    Okno okno;
    odpovezOknu(okno, true);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_FALSE(okno.zobrazeno);
    EXPECT_TRUE(boxes.isEmpty());
    // A new IČO concerns the carrier too.
    p.pIco = QStringLiteral("201");
    Okno okno2;
    odpovezOknu(okno2, true);
    // The new street and identifier are still in p; the IČO 201 against 200 is what brings the
    // window up now, as key data.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(okno2.zobrazeno);
    EXPECT_TRUE(okno2.jinaPreprava);
    EXPECT_TRUE(okno2.klicove);
}

TEST_F(Aktualizace, ParticipantDataAreWrittenIntoTheSubject) {
    gVudadKontroly() = TVudadKontroly{false, false, false, false, false, false};
    // With the checks off no window appears, although the identifiers differ. One question remains
    // before the subject is overwritten, and this is its answer.
    odpovedi = {RIdiro::IDYES};
    // The arguments are the transport, the subject and the participants' ids as text, in which
    // blanks around a number are accepted.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(300), qint64(3), QStringLiteral(" 31 "), &t.db(),
                                                             nullptr));
    EXPECT_EQ(boxes.size(), 1);
    // No identifier on the participant: the subject keeps its own.
    EXPECT_EQ(subjekt(QStringLiteral("ICO || '|' || NAZEV1 || '|' || ULICE || '|' || TEL || '|' || ICP || '|' || "
                                     "INTERNI_ICP || '|' || ZMENIL || '|' || INFO_ZMEN || '|' || PROG_ZMEN"),
                      3),
              QStringLiteral("300|Nová provozovna|Nová|222|1000000001|INT-3|NOVAK|update dle účastníka|VARG"));

    // A participant with an IČZ: it replaces the establishment identifiers.
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_ICZ = 'CZA00077' where ELU_ID = 31"), &t.db());
    odpovedi = {RIdiro::IDYES};
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(300), qint64(3), qint64(31), &t.db(), nullptr));
    // The two identifiers that were cleared are NULL, so each needs its coalesce to keep the
    // joined text from becoming NULL.
    EXPECT_EQ(subjekt(QStringLiteral("ICZ || '|' || coalesce(ICP, 'NULL') || '|' || coalesce(INTERNI_ICP, 'NULL')"), 3),
              QStringLiteral("CZA00077|NULL|NULL"));

    // No refuses; an empty list needs nothing.
    odpovedi = {RIdiro::IDNO};
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(300), qint64(3), qint64(31), &t.db(), nullptr));
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(300), qint64(3), QList<qint64>{}, &t.db(), nullptr));
    // An entry that is no number throws instead of being left out, so a damaged list cannot pass
    // for a shorter one.
    EXPECT_THROW(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(300), qint64(3), QStringLiteral("31,x"), &t.db(),
                                                              nullptr),
                 DAerror::EConvertError);
}

TEST_F(Aktualizace, AnsweringNoAfterAnoKeepsTheWindowOpen) {
    // Participant 31 differs in its identifier from subject 3, which has other links.
    DIdedi::DA_SqlExec(QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB) values (9, 3)"), &t.db());
    bool otevreno = false;
    int otazek = 0;
    // The usual helper presses both buttons at once. Here the test has to look between them:
    // whether the window is still open after Ano, and how many questions were asked by then.
    QTimer::singleShot(0, [&] {
        auto* f = qobject_cast<TfrmDAVudadAktualizaceSubjektu*>(QApplication::activeModalWidget());
        if (!f) return;
        // The question goes through the hook within this click, so its answer has been dealt with
        // by the time the click returns.
        f->btnYes->click();  // the update question is answered No
        otevreno = f->isVisible();
        otazek = boxes.size();
        f->btnNo->click();
    });
    // Queued after the timer is set but still in time, because the timer fires once the window's
    // loop runs inside the call below.
    odpovedi = {RIdiro::IDNO};
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(300), qint64(3), qint64(31), &t.db(), nullptr));
    EXPECT_TRUE(otevreno);
    EXPECT_EQ(otazek, 1);
    // After the refusal the subject still has its old name and not Nová provozovna.
    EXPECT_EQ(subjekt(QStringLiteral("NAZEV1"), 3), QStringLiteral("Provozovna"));
}

TEST_F(Aktualizace, WritingFailureIsReportedAndRolledBack) {
    // All checks are off, so the call goes straight to the update question and then to the
    // writing, which is to fail.
    gVudadKontroly() = TVudadKontroly{false, false, false, false, false, false};
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_NAZEV = '%1' where ELU_ID = 31")
                           .arg(QString(101, QLatin1Char('n'))),
                       &t.db());
    odpovedi = {RIdiro::IDYES};
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(300), qint64(3), qint64(31), &t.db(), nullptr));
    // The first box is the update question, the second reports the failure; the exception itself
    // does not reach the caller, which gets false.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Chyba při aktualizaci subjektu dle účastníka přepravy!\r\n\r\n")));
    // The old name shows that the failed update left nothing behind.
    EXPECT_EQ(subjekt(QStringLiteral("NAZEV1"), 3), QStringLiteral("Provozovna"));
}

TEST_F(Aktualizace, MergingChecksTheSourceWithTheTargetsData) {
    gVudadKontroly() = TVudadKontroly{false, false, false, false, false, false};
    // Subject 1 (an evident) would take the IČO of subject 2.
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(1), qint64(2), &t.db(), nullptr));
    // The one box is the refusal for the evident: the merge would change the IČO of subject 1 from
    // 100 to 200.
    EXPECT_EQ(boxes.size(), 1);
    // A source of 0 means there is no subject to check. Subject 2 in the next line is not an
    // evident, so with the checks off its IČO may change from 200 to 300.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(0), qint64(2), &t.db(), nullptr));
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(2), qint64(3), &t.db(), nullptr));
}

TEST_F(Aktualizace, SubjectFormsReachTheCheckThroughTheInstalledRoutine) {
    SubSluzby::TAktualizaceUcastnikuUdaje u;
    u.pIdSub = 1;
    u.pIco = QStringLiteral("101");
    u.pDb = &t.db();
    EXPECT_TRUE(SubSluzby::AktualizujUcastniky(u, true));  // nothing installed yet
    EXPECT_TRUE(boxes.isEmpty());
    // From here on the same call reaches the real check, and the evident's IČO change from 100 to
    // 101 is refused with a box. Until a program installs the routine, subject forms save without
    // any check.
    DASubSluzbyTransport::Install();
    EXPECT_FALSE(SubSluzby::AktualizujUcastniky(u, true));
    EXPECT_EQ(boxes.size(), 1);
}

// The button "Zobrazit využití subjektů v databázi" opens the overview of the subject's
// occurrences for the years around this one; the programs install the overview itself.
TEST_F(Aktualizace, UseButtonOpensTheOccurrencesOverview) {
    // The handler is static and outlives the test, so the original is kept and put back.
    const auto puvodni = TfrmDAVudadAktualizaceSubjektu::OnPrehledVyskytu;
    // Restores the handler in its destructor, so that it also happens when a failed ASSERT leaves
    // the test early. The replacement refers to local variables and must not stay installed.
    struct Vraceni {
        TfrmDAVudadAktualizaceSubjektu::TPrehledVyskytu obsluha;
        ~Vraceni() { TfrmDAVudadAktualizaceSubjektu::OnPrehledVyskytu = obsluha; }
    } vraceni{puvodni};
    QList<std::tuple<qint64, QDate, QDate>> volani;
    TfrmDAVudadAktualizaceSubjektu::OnPrehledVyskytu = [&](qint64 pIdSub, db::Database* pDb, const QDate& pOd,
                                                           const QDate& pDo) {
        EXPECT_EQ(pDb, &t.db());
        volani << std::make_tuple(pIdSub, pOd, pDo);
    };
    TDAVudadAktualizaceSubjektuParams p = ze(2);
    p.pIco = QStringLiteral("201");
    // The usual helper presses just Ano or Ne. This timer first presses the overview button and
    // then refuses, and it sits in the member so that TearDown stops it if no window came.
    casovac = std::make_unique<QTimer>();
    casovac->setSingleShot(true);
    casovac->start(0);
    QObject::connect(casovac.get(), &QTimer::timeout, [] {
        auto* f = qobject_cast<TfrmDAVudadAktualizaceSubjektu*>(QApplication::activeModalWidget());
        if (!f) return;
        // The overview leaves the window open, so it still has to be answered.
        f->ABitBtn1->click();
        f->btnNo->click();
    });
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    // The period runs from January 1 of last year to December 31 of next year; in 2026 that is
    // 1.1.2025 to 31.12.2027.
    const int rok = QDate::currentDate().year();
    ASSERT_EQ(volani.size(), 1);
    EXPECT_EQ(volani[0], std::make_tuple(qint64(2), QDate(rok - 1, 1, 1), QDate(rok + 1, 12, 31)));

    // The installed overview: a subject without records says so.
    DASubSluzbyTransport::Install();
    boxes.clear();
    // Install has replaced the recording handler by the real overview, which is called directly
    // here. No row uses subject 999, so it answers with a box instead of a list.
    TfrmDAVudadAktualizaceSubjektu::OnPrehledVyskytu(999, &t.db(), QDate(rok - 1, 1, 1), QDate(rok + 1, 12, 31));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(
        QStringLiteral("K vybranému subjektu nebyly v daném období nalezeny žádné záznamy výskytu.")))
        << boxes[0].toStdString();
}

// --- The register database Dunsel ---------------------------------------------------

namespace {

// Facility CZA00001 run by 100 until the end of 2025 and by 101 since; facility
// CZA00002 is mobile; establishment 1000000001 of the trade register; the seats
// 00000200 and 00000100.
const char* kRegistr = R"SQL(
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_ULICE, ZRZ_OBEC, ZRZ_PSC, ZRZ_ZUJ)
  VALUES (1, 'CZA00001', 0, 'Ulice 1', 'Alfa', '11000', '500001');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_PLATNOSTOD, ZRSP_PLATNOSTDO)
  VALUES (1, 1, '100', NULL, '2025-12-31');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_PLATNOSTOD, ZRSP_PLATNOSTDO)
  VALUES (2, 1, '101', '2026-01-01', NULL);
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_OBEC) VALUES (2, 'CZA00002', 1, 'Beta');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC) VALUES (3, 2, '100');
INSERT INTO RZP_SUBJEKT (ICO, NAZEV) VALUES ('00000300', 'Provozovatel');
INSERT INTO RZP_PROVOZ (ID_PROVOZ, ICO, ICP, ULICE, OBEC, PSC, ZUJ)
  VALUES (1, '00000300', '1000000001', 'Stará', 'Alfa', '11000', '500001');
INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ) VALUES ('00000200', 'Partner', 'Ulice 2', 'Alfa', '11000', '500001');
INSERT INTO DUNSEL (ICO, NAZEV, ULICE, OBEC, PSC, ZUJ) VALUES ('00000100', 'Evident', 'Ulice 1', 'Alfa', '11000', '500001');
)SQL";

}  // namespace

// The identifier decides where to look: an IČZ leads to the facilities, a ten-digit one to the
// establishments. When the establishment is not found, or there is no identifier, a subject that
// is a seat is looked up by its IČO. A mobile facility is not compared and does not fall back to
// the seat.
TEST_F(Aktualizace, RegisterLookUpByFacilityEstablishmentOrSeat) {
    db::testing::TestDatabase reg{fixtures::dunselDbScript() + QString::fromUtf8(kRegistr)};
    QLabel popis, nenalezeno;
    TDAVudadPorovnaniSubjektuEdits hledany, nalezeny;
    struct Pripad {
        const char* ico;
        const char* ident;
        // The date picks the facility's operator. For CZA00001 it is 100 on 1.6.2025 and 101 on
        // 1.6.2026, whatever IČO was asked for.
        QDate datum;
        bool sidlo;
        bool vysledek;
        const char* popis;
        // The text for a failed look-up is set even when the look-up succeeds, so a caller must go
        // by the returned value and not by this label.
        const char* nenalezeno;
        const char* icoNalezene;
        const char* obecNalezena;
    } pripady[] = {
        {"00000100", "CZA00001", QDate(2025, 6, 1), false, true, "Dunsel (zařízení)",
         "zařízení nebylo nalezeno v databázi Dunsel", "00000100", "Alfa"},
        {"00000100", "CZA00001", QDate(2026, 6, 1), false, true, "Dunsel (zařízení)",
         "zařízení nebylo nalezeno v databázi Dunsel", "00000101", "Alfa"},
        {"00000100", "CZA00002", QDate(2026, 6, 1), true, false, "Dunsel (zařízení)",
         "u mobilního zařízení se nekontrolují údaje proti databázi Dunsel", "", ""},
        {"00000300", "1000000001", QDate(2026, 6, 1), false, true, "Dunsel (provozovna)",
         "provozovna nebyla nalezena v databázi Dunsel", "00000300", "Alfa"},
        // Not found as an establishment: the seat only when the subject is one.
        {"00000200", "1000000009", QDate(2026, 6, 1), false, false, "Dunsel (provozovna)",
         "provozovna nebyla nalezena v databázi Dunsel", "", ""},
        {"00000200", "1000000009", QDate(2026, 6, 1), true, true, "Dunsel (sídlo)",
         "sídlo nebylo nalezeno v databázi Dunsel", "00000200", "Alfa"},
        {"00000200", "", QDate(2026, 6, 1), true, true, "Dunsel (sídlo)", "sídlo nebylo nalezeno v databázi Dunsel",
         "00000200", "Alfa"},
        {"00000999", "", QDate(2026, 6, 1), false, false, "Dunsel (provozovna)",
         "u provozovny bez validního Identifikátoru se nekontrolují údaje proti databázi Dunsel", "", ""},
        {"00000999", "", QDate(2026, 6, 1), true, false, "Dunsel (sídlo)", "sídlo nebylo nalezeno v databázi Dunsel",
         "", ""},
    };
    for (const Pripad& p : pripady) {
        napln(hledany, QString::fromUtf8(p.ico), QString(), QString::fromUtf8(p.ident), QStringLiteral("X"));
        // Empties the result set, so that a find from the previous case cannot pass for one of
        // this case.
        napln(nalezeny, QString(), QString(), QString(), QString());
        EXPECT_EQ(Porovnani::p_NaplnUcastnikDunsel(p.datum, &popis, &nenalezeno, hledany, nalezeny, p.sidlo, &reg.db()),
                  p.vysledek)
            << p.ident << " " << p.sidlo;
        EXPECT_EQ(popis.text(), QString::fromUtf8(p.popis)) << p.ident;
        EXPECT_EQ(nenalezeno.text(), QString::fromUtf8(p.nenalezeno)) << p.ident;
        EXPECT_EQ(nalezeny.Ico->text(), QString::fromUtf8(p.icoNalezene)) << p.ident;
        EXPECT_EQ(nalezeny.Obec->text(), QString::fromUtf8(p.obecNalezena)) << p.ident;
    }
    // A facility and an establishment have no name in the register; a seat has.
    napln(hledany, "00000100", QString(), "CZA00001", "X");
    // Both labels may be null when the caller wants just the data.
    ASSERT_TRUE(Porovnani::p_NaplnUcastnikDunsel(QDate(2025, 1, 1), nullptr, nullptr, hledany, nalezeny, false,
                                                 &reg.db()));
    // The empty name also proves that the result set is overwritten where the register has no
    // value.
    EXPECT_EQ(nalezeny.Nazev->text(), QString());
    EXPECT_EQ(nalezeny.IczIcp->text(), QStringLiteral("CZA00001"));
    napln(hledany, "00000200", QString(), QString(), "X");
    ASSERT_TRUE(
        Porovnani::p_NaplnUcastnikDunsel(QDate(2025, 1, 1), nullptr, nullptr, hledany, nalezeny, true, &reg.db()));
    EXPECT_EQ(nalezeny.Nazev->text(), QStringLiteral("Partner"));
    EXPECT_EQ(nalezeny.IczIcp->text(), QString());

    // No-break spaces of the register become ordinary ones.
    reg.exec(QString::fromUtf8("UPDATE DUNSEL SET NAZEV = 'Nová\u00A0firma', OBEC = 'Alfa\u00A0I' WHERE ICO = '00000200';"));
    // In the update above the names contain U+00A0, which looks like a blank but does not equal
    // one; left in, it would make equal names differ.
    ASSERT_TRUE(
        Porovnani::p_NaplnUcastnikDunsel(QDate(2025, 1, 1), nullptr, nullptr, hledany, nalezeny, true, &reg.db()));
    EXPECT_EQ(nalezeny.Nazev->text(), QStringLiteral("Nová firma"));
    EXPECT_EQ(nalezeny.Obec->text(), QStringLiteral("Alfa I"));

    // Without a connected register nothing is looked up and nothing changes.
    reg.db().close();
    // A marker text, so that the label can be seen to stay untouched.
    popis.setText(QStringLiteral("beze změny"));
    EXPECT_FALSE(Porovnani::p_NaplnUcastnikDunsel(QDate(2025, 1, 1), &popis, nullptr, hledany, nalezeny, true, &reg.db()));
    EXPECT_FALSE(Porovnani::p_NaplnUcastnikDunsel(QDate(2025, 1, 1), &popis, nullptr, hledany, nalezeny, true, nullptr));
    EXPECT_EQ(popis.text(), QStringLiteral("beze změny"));
    // The find of the last successful look-up is still there: without a connection the call
    // returns before it clears the fields, so callers must heed the false.
    EXPECT_EQ(nalezeny.Nazev->text(), QStringLiteral("Nová firma"));
}

TEST_F(Aktualizace, NewDataThatDisagreeWithTheRegisterShowItsPanel) {
    db::testing::TestDatabase reg{fixtures::dunselDbScript() + QString::fromUtf8(kRegistr)};
    // The last two flags are the key and the secondary check against the register. With the others
    // off, the transports and waste records of subject 2 add no finding.
    gVudadKontroly() = TVudadKontroly{false, false, false, false, true, true};

    // Subject 2 (a seat) is to take the street its register row has: no window.
    t.exec("UPDATE SUBJEKT SET ULICE = 'Stará ulice' WHERE ID_SUB = 2;");
    TDAVudadAktualizaceSubjektuParams p = ze(2);
    p.pDbDunsel = &reg.db();
    // The stored street differs from the register and the new one agrees with it. No window proves
    // that the new data are compared, so a change that corrects the subject passes quietly.
    p.pUlice = QStringLiteral("Ulice 2");
    Okno okno;
    odpovezOknu(okno, true);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_FALSE(okno.zobrazeno);

    // A new street differs from the register: the panel, a secondary difference.
    p.pUlice = QStringLiteral("Jiná ulice");
    // Cleared because the same structure serves several calls; old values would otherwise look
    // like a new window.
    okno = Okno();
    odpovezOknu(okno, false);
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(okno.zobrazeno);
    EXPECT_TRUE(okno.jinyDunsel);
    // Subject 2 has no IČZ or IČP, so its identifier is the KOD_PRO 0, while the register's seat
    // has none. This is not reported as a key difference.
    EXPECT_FALSE(okno.klicove);
    EXPECT_FALSE(okno.jinaPreprava);
    EXPECT_FALSE(okno.jineEvidence);

    // Not a seat: the register has nothing to compare, so no window.
    okno = Okno();
    odpovezOknu(okno, true);
    // The street is still the wrong one. With false the subject is an establishment without a
    // valid identifier, which is not looked up at all.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, false));
    EXPECT_FALSE(okno.zobrazeno);

    // A new ZÚJ of subject 2 differs in key data: with only the key check on, the
    // panel and the key-data line show.
    gVudadKontroly() = TVudadKontroly{false, false, false, false, true, false};
    // Reads the stored data again, which drops the changed street of the steps before; the stored
    // street still differs from the register, so the new ZÚJ is the key part.
    p = ze(2);
    p.pDbDunsel = &reg.db();
    p.pZuj = QStringLiteral("600001");
    okno = Okno();
    odpovezOknu(okno, true);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_TRUE(okno.jinyDunsel);
    EXPECT_TRUE(okno.klicove);

    // The secondary difference alone does not show it when only key data are checked.
    p = ze(2);
    p.pDbDunsel = &reg.db();
    p.pUlice = QStringLiteral("Jiná ulice");
    okno = Okno();
    odpovezOknu(okno, true);
    // The answer prepared is Ano, so the return value alone would not tell whether the window came
    // up; the next line does.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_FALSE(okno.zobrazeno);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Aktualizace, RegisterFailuresDoNotStopTheCheck) {
    // A register without the facility tables: the look-up of an IČZ fails, the
    // check goes on without the panel.
    db::testing::TestDatabase reg{fixtures::dunselDbScript(false)};
    // Both register checks are on, so a register that could be read would have something to
    // compare.
    gVudadKontroly() = TVudadKontroly{false, false, false, false, true, true};
    TDAVudadAktualizaceSubjektuParams p = ze(2);
    p.pDbDunsel = &reg.db();
    // An IČZ sends the look-up to the facility tables, which this register lacks. The error is
    // swallowed: no window, no box, and the change is allowed.
    p.pIczIcp = QStringLiteral("CZA00007");
    p.pUlice = QStringLiteral("Jiná");
    Okno okno;
    odpovezOknu(okno, true);
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
    EXPECT_FALSE(okno.zobrazeno);
    EXPECT_TRUE(boxes.isEmpty());
    // Without any register database likewise.
    p.pDbDunsel = nullptr;
    // The street and the identifier are still changed, so it is the absent register that lets the
    // change pass.
    EXPECT_TRUE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(p, true));
}

TEST_F(Aktualizace, ParticipantModeComparesTheParticipantWithTheRegisterAtTheHandOverDate) {
    // Participant 11 (CZA00001 of operator 100) of transport 100 handed over on
    // 1.3.2026, when the register names operator 101.
    db::testing::TestDatabase reg{fixtures::dunselDbScript() + QString::fromUtf8(kRegistr)};
    // The subject differs from the participant in its name only.
    gVudadKontroly() = TVudadKontroly{false, false, false, false, false, true};
    // Gives the update something to do; without a difference between subject and participant there
    // would be nothing to ask about.
    t.exec("UPDATE SUBJEKT SET NAZEV1 = 'Starý název' WHERE ID_SUB = 1;");
    Okno okno;
    odpovezOknu(okno, false);
    // On 1.3.2026 the register names operator 101 for CZA00001 while participant 11 has 100, which
    // brings up the register's panel.
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(100), qint64(1), qint64(11), &t.db(), &reg.db()));
    EXPECT_TRUE(okno.jinyDunsel);
    // The key-data line stays hidden although the IČO differs from the register, since subject and
    // participant themselves differ in the name alone.
    EXPECT_FALSE(okno.klicove);
    // The transport handed over in 2025: the register agrees, no window, only the
    // update question (answered No).
    t.db().defaultTransaction()->commit();
    // The default transaction has just been ended, so the next check reads the new date in a fresh
    // one. On 1.3.2025 the operator was 100, the same as the participant's IČO.
    t.exec("UPDATE ELP_PREPRAVA SET ELP_DATUM_PREDANI = '2025-03-01' WHERE ELP_ID = 100;");
    okno = Okno();
    odpovezOknu(okno, false);
    boxes.clear();
    // This false comes from the question and not from the window: the queue is empty, so the hook
    // answers No.
    EXPECT_FALSE(TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64(100), qint64(1), qint64(11), &t.db(), &reg.db()));
    EXPECT_FALSE(okno.zobrazeno);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Přejete si aktualizovat údaje propojeného subjektu podle účastníka přepravy?")});
}
