// A subject as a transport participant: internal IČP, the evident's role, placeholder
// IČPs of citizens, and the checks against the register database Dunsel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include "EditFit.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "TransportDb.h"
#include "fDARoleEvidenta.h"
#include "uOknoNaObrazovku.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// Facility CZA00001 of 00000100 (stationary), CZB00002 a mobile collection of 00000100;
// establishment 1000000001 of 00000100 active in 2024, 1000000002 of 00000200 without
// activity; 00000300 ceased in 2020.
const char* kRegistr = R"SQL(
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (1, 'CZA00001', 0, NULL);
INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_MOBILNITYP) VALUES (2, 'CZB00002', 1, '5');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC, ZRSP_PLATNOSTOD) VALUES (1, 1, '100', '2020-01-01');
INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC) VALUES (2, 2, '00000100');
INSERT INTO RZP_PROVOZ (ID_PROVOZ, ICO, ICP) VALUES (1, '00000100', '1000000001');
INSERT INTO RZP_PROVOZ (ID_PROVOZ, ICO, ICP) VALUES (2, '00000200', '1000000002');
INSERT INTO RZP_CINNOST (ID_PROVOZ, ID_CINNOST, PLATNOST_OD, PLATNOST_DO) VALUES (1, 1, '2024-01-01', NULL);
INSERT INTO DUNSEL (ICO, NAZEV, DATZAN) VALUES ('00000300', 'Zaniklá', '2020-06-30');
)SQL";

// Builds a participant that carries identifiers only. The name is derived from the IČO, so a test
// can predict message text: "00000300" gives "Účastník 00000300". ZUJ, IDSUB and ID keep their
// defaults until a test sets them.
TUcastnik ucastnik(const char* pIco, const char* pIcz, const char* pIcp) {
    TUcastnik u;
    u.ICO = QString::fromLatin1(pIco);
    u.ICZ = QString::fromLatin1(pIcz);
    u.ICP = QString::fromLatin1(pIcp);
    u.NAZEV = QStringLiteral("Účastník ") + u.ICO;
    return u;
}

// Each test gets its own pair of databases: d holds the transport records and reg the register.
// The code under test reaches both through the TGeh callbacks, and its message boxes are diverted
// into boxes, so a test can check the exact question and choose the answer through odpoved.
class Ucastnici : public ::testing::Test {
  protected:
    void SetUp() override {
        TGeh::p_Clear();
        prihlas(true);
        // The hook reads odpoved at the moment a box is raised, so a test may change the answer
        // halfway through. It captures this and therefore must not outlive the fixture; TearDown
        // removes it.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpoved;
        };
    }
    // The flag is captured by value because the callback runs after this method has returned. With
    // false the callback hands over a null register database, which is how a test stages an
    // installation without the register. It may be called again inside a test to change that
    // state.
    void prihlas(bool pSDunselem) {
        TGeh::p_Inicialization(
            QStringLiteral("OLM"), [this](db::Database*& pDb) { pDb = d.db(); },
            [this, pSDunselem](db::Database*& pDb) { pDb = pSDunselem ? &reg.db() : nullptr; }, nullptr,
            [](QString& s) { s = QStringLiteral("NOVAK"); }, [](QColor& c) { c = Qt::yellow; }, nullptr, nullptr,
            nullptr, nullptr);
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        // A test may have pointed this global at its own local TVudadParams, which is already
        // destroyed when TearDown runs. Clearing it here also covers a test that ended early on a
        // failed ASSERT.
        gVudadParams = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    TransportDb d;
    // The fixture script creates the register's tables, so it has to precede the rows of kRegistr.
    // The rows are decoded as UTF-8 because one of the names contains an accented letter.
    db::testing::TestDatabase reg{fixtures::dunselDbScript() + QString::fromUtf8(kRegistr)};
    QStringList boxes;
    // The default answer is no, so a validation that asks anything returns false unless the test
    // switches this to IDYES.
    int odpoved = RIdiro::IDNO;
};

}  // namespace

// The number is the lowest one not used by another loading place of the same transport. The fourth
// argument is the subject asking, and the third names a loading place to leave out of the
// comparison, with -1 for none.
TEST_F(Ucastnici, PlaceholderEstablishmentNumbersOfCitizens) {
    TPreprava p;
    const qint64 pre = p.Insert(d.db());
    // Stores one loading place of a citizen and returns its id. The participant goes in first,
    // because its new id is what the loading place refers to; n.ID can be read only after n.Insert
    // has filled it.
    auto nakladka = [&](qint64 pIdSub, const QString& pIcp) {
        TUcastnik u = ucastnik("90000000", "", "");
        u.ICP = pIcp;
        u.IDSUB = pIdSub;
        TNakladka n;
        n.ID_PREPRAVA = pre;
        n.PORADOVE_CISLO = TNakladkaClass::NovePoradoveCisloNakladky(d.db(), pre);
        n.ID_UCASTNIK = u.Insert(d.db());
        n.Insert(d.db());
        return n.ID;
    };
    TUcastnik prvni = ucastnik("90000000", "", "");
    prvni.IDSUB = 11;
    EXPECT_EQ(TDAVudad::ObcanBezIco_GetICP(d.db(), pre, -1, prvni), QStringLiteral("TLM_OBC_#1"));
    // Stored in lower case on purpose: subject 12 must still see number 1 as taken and get 2, so
    // the comparison ignores case. When subject 11 asks again it gets the stored spelling back,
    // which can only come from the row, as prvni has no ICP of its own.
    const qint64 n1 = nakladka(11, QStringLiteral("tlm_obc_#1"));
    TUcastnik druhy = prvni;
    druhy.IDSUB = 12;
    EXPECT_EQ(TDAVudad::ObcanBezIco_GetICP(d.db(), pre, -1, druhy), QStringLiteral("TLM_OBC_#2"));
    // The same subject keeps its number, and its own loading place does not block it.
    EXPECT_EQ(TDAVudad::ObcanBezIco_GetICP(d.db(), pre, n1, prvni), QStringLiteral("tlm_obc_#1"));
    // Numbers 1 and 3 are now in use and 2 is a gap.
    nakladka(12, QStringLiteral("TLM_OBC_#3"));
    TUcastnik treti = prvni;
    treti.IDSUB = 13;
    // Leaving out n1 frees number 1 for the third subject. In the next call nothing is left out, 1
    // and 3 are taken, and the gap 2 is filled rather than 4 being handed out.
    EXPECT_EQ(TDAVudad::ObcanBezIco_GetICP(d.db(), pre, n1, treti), QStringLiteral("TLM_OBC_#1"));
    EXPECT_EQ(TDAVudad::ObcanBezIco_GetICP(d.db(), pre, -1, treti), QStringLiteral("TLM_OBC_#2"));
}

// Subject 1 shows that INTERNI_ICP wins over KOD_PRO, subject 2 that KOD_PRO serves when
// INTERNI_ICP is missing. Subject 3 has a KOD_PRO that is the identifier of a facility, and
// subject 4 has a regular ICP, so neither has an internal number. Ids 9 and 0 match no subject.
TEST_F(Ucastnici, InternalEstablishmentNumberOfASubject) {
    d.t.exec(QStringLiteral(
        "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, KOD_PRO, INTERNI_ICP) VALUES (1, 'F', 100, 'X1', 'INT-9');"
        "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, KOD_PRO) VALUES (2, 'F', 100, 'PROV-2');"
        "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, KOD_PRO) VALUES (3, 'F', 100, 'CZA00001');"
        "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, KOD_PRO, ICP) VALUES (4, 'F', 100, 'PROV-4', '1000000001');"));
    struct Pripad {
        qint64 id;
        bool vysledek;
        const char* icp;
    } pripady[] = {{1, true, "INT-9"}, {2, true, "PROV-2"}, {3, false, ""}, {4, false, ""}, {9, false, ""},
                   {0, false, ""}};
    for (const Pripad& c : pripady) {
        // Starts from a value no case expects, so the test also proves that the output is emptied
        // when the result is false and not just left alone.
        QString icp = QStringLiteral("x");
        EXPECT_EQ(TDAVudad::VyplneneInterniICP(d.db(), c.id, icp), c.vysledek) << c.id;
        EXPECT_EQ(icp, QString::fromLatin1(c.icp)) << c.id;
    }
}

TEST_F(Ucastnici, RoleOfTheEvident) {
    // The evident's own data, against which both participants are compared. The IČO is given here
    // as 100 and in the participants as 00000100; they must still match.
    d.t.exec(QStringLiteral(
        "INSERT INTO SUBJEKT (ID_SUB, TYPSUB, ICO, ICZ, NUTS5, NAZEV1) VALUES (5, 'F', 100, 'CZA00001', '500001', 'E');"));
    TUcastnik odes = ucastnik("00000100", "CZA00001", "");
    odes.ZUJ = QStringLiteral("500001");
    TUcastnik prij = odes;
    TUcastnikPrepravy role = TUcastnikPrepravy::upNil;

    // Both match: the choice form decides.
    auto vyber = [](bool pPrijemce, bool pPotvrdit) {
        // The zero timer is queued before the call under test and fires once the dialog's own
        // event loop runs, because the call blocks until the dialog closes. The flags are copied,
        // since the arguments of vyber are gone by then. Call vyber just before a call that is
        // expected to open the form.
        QTimer::singleShot(0, [=] {
            auto* f = qobject_cast<TfrmDARoleEvidenta*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not the test body.
            ASSERT_NE(f, nullptr);
            f->rbPrijemce->setChecked(pPrijemce);
            pPotvrdit ? f->accept() : f->reject();
        });
    };
    vyber(true, true);
    EXPECT_TRUE(TDAVudad::UrceniRoleEvidenta(d.db(), 5, QStringLiteral("IC"), odes, prij, role));
    EXPECT_EQ(role, TUcastnikPrepravy::upPrijemce);
    vyber(false, false);
    // Reset after the previous success, so that the check below proves a cancelled dialog leaves
    // the role untouched.
    role = TUcastnikPrepravy::upNil;
    EXPECT_FALSE(TDAVudad::UrceniRoleEvidenta(d.db(), 5, QStringLiteral("IC"), odes, prij, role));
    EXPECT_EQ(role, TUcastnikPrepravy::upNil);

    // Another ZÚJ of the sender only: the recipient without asking.
    odes.ZUJ = QStringLiteral("500002");
    // No answer is queued with vyber here, so this call has to decide without the dialog; an
    // opened form would wait for input. The role was upNil before, so the recipient is set by this
    // very call.
    EXPECT_TRUE(TDAVudad::UrceniRoleEvidenta(d.db(), 5, QStringLiteral("IC"), odes, prij, role));
    EXPECT_EQ(role, TUcastnikPrepravy::upPrijemce);
    // Both with another ZÚJ: the loose match still finds both and asks.
    prij.ZUJ = QStringLiteral("500003");
    vyber(false, true);
    EXPECT_TRUE(TDAVudad::UrceniRoleEvidenta(d.db(), 5, QStringLiteral("IC"), odes, prij, role));
    EXPECT_EQ(role, TUcastnikPrepravy::upOdesilatel);
    // The choice between two matching participants goes through the form alone and raises no
    // message box.
    EXPECT_TRUE(boxes.isEmpty());

    // Neither side has the evident's IČO now. The sender still shares its ZÚJ 500001, which alone
    // is not enough for a match.
    prij = ucastnik("00000200", "CZA00009", "");
    odes = ucastnik("00000300", "", "1000000003");
    odes.ZUJ = QStringLiteral("500001");
    EXPECT_FALSE(TDAVudad::UrceniRoleEvidenta(d.db(), 5, QStringLiteral("ICOL-1"), odes, prij, role));
    ASSERT_EQ(boxes.size(), 1);
    // The sender has no IČZ, so its IČP 1000000003 is shown as the identifier, while the recipient
    // shows its IČZ. An empty ZÚJ leaves its label in place with nothing behind it.
    EXPECT_EQ(boxes.first(),
              QStringLiteral("Záznam přepravy s IČOL ICOL-1 nemůže být evidován pod aktuálním subjektem.\r\n\r\n"
                             "Spusťte tuto funkci v evidenci subjektu, který má identifikační údaje odpovídající "
                             "odesílateli nebo příjemci:\r\n\r\n"
                             "Účastník 00000300: IČO 00000300, Identifikátor: 1000000003, ZÚJ: 500001\r\n"
                             "Účastník 00000200: IČO 00000200, Identifikátor: CZA00009, ZÚJ: "));
}

TEST_F(Ucastnici, RegisterChecksOfTheParticipants) {
    // On this date the operator of CZA00001 (valid from 2020-01-01) and the activity of
    // establishment 1000000001 (from 2024-01-01) are both in force. The sender's IČO is written as
    // "100" in the first call, so leading zeros must not matter.
    const QDate datum(2024, 5, 1);
    const TUcastnik prazdna;
    // All well: no question.
    EXPECT_TRUE(TDAVudad::DUNSELValidace(ucastnik("100", "CZA00001", ""), ucastnik("00000100", "", "1000000001"),
                                         prazdna, datum, false, TTypOdesilatele::toStac));
    EXPECT_TRUE(boxes.isEmpty());

    // The sender's IČP unknown, the recipient's establishment of another IČO and inactive,
    // a mobile facility for a stationary sender type.
    EXPECT_FALSE(TDAVudad::DUNSELValidace(ucastnik("00000100", "CZB00002", "1000000009"),
                                          ucastnik("00000100", "CZX99999", "1000000002"), prazdna, datum, false,
                                          TTypOdesilatele::toStac));
    ASSERT_EQ(boxes.size(), 1);
    // All findings are gathered into one question, the sender's before the recipient's. CZB00002
    // is mobile but the type is stationary; 1000000009 and CZX99999 are not in the register;
    // 1000000002 belongs to 00000200 and has no activity row. The false result above comes from
    // the answer no.
    EXPECT_EQ(boxes.first(),
              QStringLiteral("Při ověření účastníků přepravy v databázi DUNSEL Plus byly zjištěny tyto problémy:\r\n\r\n"
                             "Zadaný Identifikátor odesílatele neodpovídá vybranému typu odesílatele.\r\n"
                             "Zadané IČP odesílatele nebylo nalezeno.\r\n"
                             "Zadaný Identifikátor příjemce nebyl nalezen.\r\n"
                             "Pro zadané IČP příjemce neodpovídá IČO subjektu.\r\n"
                             "Provozovna příjemce se zadaným IČP je ke dni zahájení přepravy vedená v RŽP jako "
                             "neaktivní.\r\n\r\nPřejete si i přesto záznam uložit?"));
    // From here on the question is confirmed, so a true result no longer means that nothing was
    // found; the content of boxes tells the two apart.
    odpoved = RIdiro::IDYES;
    EXPECT_TRUE(TDAVudad::DUNSELValidace(ucastnik("00000100", "CZB00002", "1000000009"), prazdna, prazdna, datum,
                                         false, TTypOdesilatele::toStac));
    // Another operator at the date; a template checks only the sender type.
    boxes.clear();
    // CZA00001 is operated by 100 and is stationary, so IČO 00000999 with a mobile sender type
    // brings two findings in one box.
    EXPECT_TRUE(TDAVudad::DUNSELValidace(ucastnik("00000999", "CZA00001", ""), prazdna, prazdna, datum, false,
                                         TTypOdesilatele::toMobSber));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(
        QStringLiteral("U zadaného Identifikátoru odesílatele neodpovídá ke dni zahájení přepravy IČO provozovatele.")));
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("neodpovídá vybranému typu odesílatele")));
    boxes.clear();
    // With the template flag set, the unknown facilities of the recipient and the loading place
    // raise nothing. The mobile CZB00002 agrees with toMobSber, so the one check that remains
    // passes too.
    EXPECT_TRUE(TDAVudad::DUNSELValidace(ucastnik("00000100", "CZB00002", ""), ucastnik("1", "CZX99999", ""),
                                         ucastnik("1", "CZX99998", ""), datum, true, TTypOdesilatele::toMobSber));
    EXPECT_TRUE(boxes.isEmpty());

    // The same under the editors' name and argument order.
    EXPECT_TRUE(TDAVudad::DunselValidace(ucastnik("00000100", "CZB00002", ""), ucastnik("1", "CZX99999", ""),
                                         ucastnik("1", "CZX99998", ""), TTypOdesilatele::toMobSber, true, datum));
    EXPECT_TRUE(boxes.isEmpty());
    // The silent template call above would also pass if the arguments were ignored, so this one
    // repeats the operator mismatch with the flag off and expects the question.
    EXPECT_TRUE(TDAVudad::DunselValidace(ucastnik("00000999", "CZA00001", ""), prazdna, prazdna,
                                         TTypOdesilatele::toMobSber, false, datum));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(
        QStringLiteral("U zadaného Identifikátoru odesílatele neodpovídá ke dni zahájení přepravy IČO provozovatele.")));
}

TEST_F(Ucastnici, CeasedLoadingPlaceAndTheSwitches) {
    const TUcastnik prazdna;
    // The validity of loading places is checked only when the user asks for it.
    EXPECT_FALSE(TDAVudad::DUNSELZanikleIcoNakladky(QStringLiteral("00000300")));
    // The global holds a plain pointer to this local object, so settings changed through p take
    // effect in the calls below at once.
    TVudadParams p(d.db());
    gVudadParams = &p;
    p.KontrolaPlatnostiNakladkyDUNSEL.setValue(true);
    EXPECT_TRUE(TDAVudad::DUNSELZanikleIcoNakladky(QStringLiteral("00000300")));
    EXPECT_FALSE(TDAVudad::DUNSELZanikleIcoNakladky(QStringLiteral("00000100")));
    // A blank IČO is no ceased subject, even with the check switched on.
    EXPECT_FALSE(TDAVudad::DUNSELZanikleIcoNakladky(QStringLiteral(" ")));

    TPreprava pr;
    const qint64 pre = pr.Insert(d.db());
    TUcastnik u = ucastnik("00000300", "", "");
    TNakladka n;
    n.ID_PREPRAVA = pre;
    n.PORADOVE_CISLO = 1;
    n.ID_UCASTNIK = u.Insert(d.db());
    n.Insert(d.db());
    // This overload takes a transport id and looks at the participants of its stored loading
    // places, which is why the participant and the loading place are inserted first. Id 0 has no
    // loading places and gives false.
    EXPECT_TRUE(TDAVudad::DUNSELZanikleIcoNakladky(pre));
    EXPECT_FALSE(TDAVudad::DUNSELZanikleIcoNakladky(qint64(0)));

    // Sender and recipient are empty and the sender type is toNil, so the ceased loading place is
    // the sole reason to ask. It has a question of its own, separate from the list of findings,
    // and the default answer no refuses the save.
    EXPECT_FALSE(TDAVudad::DUNSELValidace(prazdna, prazdna, ucastnik("00000300", "", ""), QDate(2024, 5, 1), false,
                                          TTypOdesilatele::toNil));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Místo nakládky, které se pokoušíte uložit, je zaniklé!\r\nPřejete si pokračovat?")});

    // Participant checks switched off by the user's parameter, and a missing register.
    boxes.clear();
    p.KontrolyUcastnikuPodleDUNSEL.setValue(false);
    // The unknown CZX99999 would otherwise be reported.
    EXPECT_TRUE(TDAVudad::DUNSELValidace(ucastnik("1", "CZX99999", ""), prazdna, prazdna, QDate(2024, 5, 1), false,
                                         TTypOdesilatele::toStac));
    p.KontrolyUcastnikuPodleDUNSEL.setValue(true);
    // The participant checks are on again and the loading place check was never turned off, so the
    // silence below can come only from the missing register. Both an unknown facility and a ceased
    // loading place are passed to show it.
    prihlas(false);
    EXPECT_TRUE(TDAVudad::DUNSELValidace(ucastnik("1", "CZX99999", ""), prazdna, ucastnik("00000300", "", ""),
                                         QDate(2024, 5, 1), false, TTypOdesilatele::toStac));
    EXPECT_FALSE(TDAVudad::DUNSELZanikleIcoNakladky(QStringLiteral("00000300")));
    EXPECT_TRUE(boxes.isEmpty());
}

// The evident's role dialog shows the names, streets, towns and telephones of both
// participants whole where they fit a bounded column, from their start where longer,
// and opens within the smallest screen.
TEST(RoleEvidenta, ShowsTheParticipantsValuesWhole) {
    const struct {
        const char* nazev;
        bool cely;
    } pripady[] = {{"Technické služby města Valašské Meziříčí", true},
                   {"Technické služby města Valašské Meziříčí, příspěvková organizace, středisko odpadového "
                    "hospodářství a údržby veřejné zeleně",
                    false}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The same participant is used on both sides, so either column of the form has to cope
        // with the same texts.
        TUcastnik u;
        u.ICO = QStringLiteral("12345678");
        u.ZUJ = QStringLiteral("554782");
        u.ICZ = QStringLiteral("CZA00001");
        u.NAZEV = QString::fromUtf8(c.nazev);
        u.ULICE = QStringLiteral("Nábřeží Kapitána Jaroše 1000/7");
        u.OBEC = QStringLiteral("Ústí nad Labem");
        u.PSC = QStringLiteral("40001");
        u.TEL = QStringLiteral("+420 777 123 456");
        TfrmDARoleEvidenta f(u, u);
        f.show();
        // Lets the layout settle before sizes are measured.
        QApplication::processEvents();
        EXPECT_LE(f.width(), 1366);
        EXPECT_LE(f.height(), 740);
        // On a screen narrower than the smallest supported one (this test's) the name, the
        // street and the municipality give up their width so that the window stays on it.
        const bool siroka = uOknoNaObrazovku::DA_NejvetsiOkno(&f).width() >= 1366;
        for (const QList<QLineEdit*>* radek : {&f.edtOdesilatel, &f.edtPrijemce})
            for (int i = 0; i < radek->size(); ++i) {
                const QLineEdit* e = radek->at(i);
                // The positions of the name, the street and the municipality in the list of edits,
                // the fields that may shrink on a narrow screen. The others must be shown whole on
                // any screen.
                const bool dlouhy = i == 3 || i == 4 || i == 5;
                const bool cely = nerta::testing::editShowsWhole(e);
                if (!dlouhy || siroka) {
                    // For an edit holding the name, the expected result is c.cely; for an edit
                    // with other text the left side is true, so it must be whole in both cases.
                    EXPECT_EQ(cely, e->text() != u.NAZEV || c.cely) << e->text().toStdString();
                }
                // With the cursor at the start, a text longer than its edit shows its beginning
                // and not its end.
                EXPECT_EQ(e->cursorPosition(), 0);
            }
    }
}
