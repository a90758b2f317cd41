// The participant comparison window of one transport and the overview of transports by
// their participants' agreement with the linked subjects.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <algorithm>
#include <QLabel>
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "EditFit.h"
#include "../../../framework/tests/fixtures/DunselDb.h"
#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "ADateEdit.h"
#include "AEdit.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "TransportDb.h"
#include "fDAElpnoporovnaniSubjektu.h"
#include "fDAElpnoporovnaniSubjektuAll.h"
#include "fDAVudadProblemoveSubjekty.h"
#include "fDASubU.h"
#include "uDAVudadParams.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"
#include "uVudadAkce.h"
#include "uVudadPorovnaniUcastniku.h"

namespace {

using Okno = TfrmDAElpnoporovnaniSubjektu;
using Prehled = TfrmDAElpnoporovnaniSubjektuAll;
using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;

// Subjects: 1 the evident (IČO 100), 2 a partner (IČO 200), 3 another evident.
const char* kSubjekty = R"SQL(
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (1, 1, 'F', 100, 'CZA00001', '500001', 'Evident', 'U1', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (2, 2, 'F', 200, 'CZA00002', '500001', 'Partner', 'U2', 'Alfa', '11000');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, OBEC, PSC)
  VALUES (3, 3, 'F', 300, 'CZA00003', '500001', 'Jiný evident', 'U3', 'Alfa', '11000');
INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('500001', '1100');
)SQL";

// The data of a participant: its subject's, with the changes of the test.
struct Data {
    // An empty street, IČO or name means "as the subject has it"; ucastnik() fills it in. The ZÚJ
    // has no such fallback, so it defaults to the subjects' own 500001 and must be repeated to
    // reach a later argument: Data(QString(), "500001", "999") changes the IČO alone.
    Data(const QString& pUlice = {}, const QString& pZuj = QStringLiteral("500001"), const QString& pIco = {},
         const QString& pNazev = {})
        : ulice(pUlice), zuj(pZuj), ico(pIco), nazev(pNazev) {}
    QString ulice, zuj, ico, nazev;
};

// The windows are driven through static hooks instead of a user. A test builds its records with
// ucastnik() and preprava(), lists the questions to confirm in ano, puts its clicks into naOkne,
// and then calls p_Kontrola. What happened is read back from boxes, zobrazeno, radky and the
// database.
class PorovnaniUcastniku : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("OLM"), d.db());
        // Records each message box and answers it by the beginning of its text. A question that no
        // entry of ano matches gets No, so a test has to name what it agrees to, and an unexpected
        // question changes nothing by itself.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            for (const QString& s : ano)
                if (text.startsWith(s)) return RIdiro::IDYES;
            return RIdiro::IDNO;
        };
        // Stands in for the modal loop of the comparison window. The lines are read before naOkne
        // runs, so radky holds the state before the test's clicks; a later window overwrites it,
        // while zobrazeno keeps counting.
        Okno::OnExecModal = [this](Okno& f) {
            ++zobrazeno;
            radky = radkyOkna(f);
            if (naOkne) naOkne(f);
            return int(QDialog::Rejected);
        };
        d.t.exec(QString::fromUtf8(kSubjekty));
    }
    // The hooks and gVudadParams are static or global, and the lambdas stored in them refer to the
    // fixture or to locals of the test. They have to be dropped here, or a later test would call
    // into objects that no longer exist.
    void TearDown() override {
        Okno::OnOdeslatOpravu = puvodniOprava;
        DA_OtevriSubjektHandler = nullptr;
        gVudadParams = nullptr;
        Okno::OnExecModal = nullptr;
        Prehled::OnExecModal = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
    }

    // Inserts a participant linked to subject pIdSub and copies that subject's data except where
    // pZmena changes it. The result agrees with its subject unless a test asks for a difference.
    // pIdSub is also the index into the table below, so only the subjects 1 to 3 make sense; row 0
    // just keeps the numbering aligned.
    qint64 ucastnik(qint64 pIdSub, const Data& pZmena = {}) {
        static const struct {
            const char *ico, *icz, *nazev, *ulice;
        } s[] = {{"", "", "", ""},
                 {"100", "CZA00001", "Evident", "U1"},
                 {"200", "CZA00002", "Partner", "U2"},
                 {"300", "CZA00003", "Jiný evident", "U3"}};
        TUcastnik u;
        u.IDSUB = pIdSub;
        u.ICO = pZmena.ico.isEmpty() ? QString::fromLatin1(s[pIdSub].ico) : pZmena.ico;
        u.ICZ = QString::fromLatin1(s[pIdSub].icz);
        u.NAZEV = pZmena.nazev.isEmpty() ? QString::fromUtf8(s[pIdSub].nazev) : pZmena.nazev;
        u.ULICE = pZmena.ulice.isEmpty() ? QString::fromLatin1(s[pIdSub].ulice) : pZmena.ulice;
        u.OBEC = QStringLiteral("Alfa");
        u.PSC = QStringLiteral("11000");
        // Taken as it is, without the fallback of the fields above: an empty ZÚJ in pZmena would
        // be stored empty.
        u.ZUJ = pZmena.zuj;
        return u.Insert(d.db());
    }
    // A transport of the evident: sender, recipient, optional loading place and carrier.
    qint64 preprava(qint64 pOdes, qint64 pPrij, qint64 pNakl = -1, qint64 pDopr = -1,
                    TStavVUREVTyp pStav = TStavVUREVTyp::szNeohlaseno, const QDate& pDatum = QDate(2024, 3, 1),
                    qint64 pEvident = 1, const QString& pIcol = QString()) {
        TPreprava p;
        p.EVIDENT = pEvident;
        p.ICOL = pIcol;
        p.ODESILATEL = pOdes;
        p.PRIJEMCE = pPrij;
        p.DATUM_PREDANI = pDatum;
        p.TYP_ODESILATELE = 1;
        p.STAV = TVudadStav::VurevIndex(pStav);
        const qint64 id = p.Insert(d.db());
        if (pNakl > 0) {
            TNakladka n;
            n.ID_PREPRAVA = id;
            n.PORADOVE_CISLO = 1;
            n.ID_UCASTNIK = pNakl;
            n.Insert(d.db());
        }
        if (pDopr > 0) {
            TDoprava dop;
            dop.PORADI_DOPRAVCE = 1;
            dop.DRUH_DOPRAVY = 1;
            dop.PREPRAVA = id;
            dop.UCASTNIK_PREPRAVY = pDopr;
            dop.Insert(d.db());
        }
        d.commit();
        return id;
    }
    // One line of the window as the grid's data set holds it. A line may stand for several
    // participants: role and ucastnici are then comma-separated lists, such as "1,4" for a sender
    // and a loading place with equal data.
    struct Radek {
        QString nazev, role, roleText, ucastnici;
        int rozdil;
    };
    // Reads the window's own data set, so it moves the current line while walking through it.
    static QList<Radek> radkyOkna(Okno& f) {
        QList<Radek> out;
        db::DataSet& ds = *f.setUcastnici();
        for (ds.first(); !ds.eof(); ds.next())
            out << Radek{ds.asString(QStringLiteral("NAZEV")), ds.asString(QStringLiteral("ROLE")),
                         ds.asString(QStringLiteral("ROLE_TEXT")), ds.asString(QStringLiteral("ID_UCASTNIK")),
                         int(ds.asInt64(QStringLiteral("ROZDIL")))};
        // Back to the first line, because the buttons that naOkne clicks work on the current one.
        // Without this the tests that click at once, with no locate, would start behind the last
        // line.
        ds.first();
        return out;
    }
    // Commits what was written through d.db() before the query goes through d.t, and returns the
    // single value as text, which is why numbers are compared as strings.
    QString sloupec(const QString& pSql) {
        d.commit();
        return d.t.scalar(pSql);
    }

    TransportDb d;
    // Taken when the fixture is constructed, before a test body can replace the handler, so that
    // TearDown can put the program's own one back. The test of the SEPNO actions window depends on
    // that original handler being in place.
    const std::function<void(db::Database*, qint64)> puvodniOprava = Okno::OnOdeslatOpravu;
    QStringList boxes;
    QStringList ano;  // the questions answered Yes (by their beginning)
    int zobrazeno = 0;
    QList<Radek> radky;
    std::function<void(Okno&)> naOkne;
};

const QString kVseShodne =
    QStringLiteral("Na tomto záznamu se u všech účastníků přepravy shodují všechny údaje s propojeným subjektem.");

}  // namespace

// Esc closes each window of the comparison unanswered, another key leaves it open.
TEST(OknaUcastniku, EscClosesTheWindowUnanswered) {
    TfrmDAElpnoporovnaniSubjektu jedna;
    TfrmDAElpnoporovnaniSubjektuAll vse;
    TfrmDAVudadProblemoveSubjekty zmenene;
    for (TADialog* f : std::initializer_list<TADialog*>{&jedna, &vse, &zmenene}) {
        // A fresh dialog's result is already Rejected (0). Setting Accepted first makes the later
        // check prove that Esc itself changed it.
        f->setResult(QDialog::Accepted);
        QKeyEvent jina(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(f, &jina);
        EXPECT_FALSE(f->Zavreno()) << f->objectName().toStdString();
        // Sent with Shift held, so the window has to go by the key alone and not by the absence of
        // modifiers.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
        QCoreApplication::sendEvent(f, &esc);
        EXPECT_TRUE(f->Zavreno()) << f->objectName().toStdString();
        EXPECT_EQ(f->result(), QDialog::Rejected) << f->objectName().toStdString();
    }
}

TEST_F(PorovnaniUcastniku, AllParticipantsAgreeingShowOnlyTheInformation) {
    // The carrier differs only in its street and name: a carrier is compared by its IČO.
    const qint64 id = preprava(ucastnik(1), ucastnik(2), ucastnik(1), ucastnik(2, Data(QStringLiteral("Jiná 7"), QStringLiteral("500001"), QString(), QStringLiteral("Jiný"))));
    // Starts as the opposite of the expected value, so the check below fails if p_Kontrola leaves
    // the argument untouched. The other tests preset their flags in the same way.
    bool ovlivneni = true;
    EXPECT_TRUE(Okno::p_Kontrola(id, d.db(), nullptr, ovlivneni));
    EXPECT_FALSE(ovlivneni);
    EXPECT_EQ(zobrazeno, 0);
    EXPECT_EQ(boxes, QStringList{kVseShodne});
    // The overload without the output argument gives the state of the whole transport rather than
    // a yes or no.
    EXPECT_EQ(Okno::p_Kontrola(id, d.db()), Stav::tsShoda);
}

TEST_F(PorovnaniUcastniku, EqualParticipantsOfOneSubjectMakeOneLineAndAreUpdatedTogether) {
    const Data stara{QStringLiteral("Stará 1")};
    // Two separate records with the same changed street. Being equal in data and subject they
    // share one line, and one click has to update both.
    const qint64 odes = ucastnik(1, stara), nakl = ucastnik(1, stara);
    // The carrier's IČO 999 differs from the 200 of subject 2, which keeps a second line in the
    // window. That line is not touched, so the final result stays negative.
    const qint64 id = preprava(odes, ucastnik(2), nakl, ucastnik(2, Data(QString(), QStringLiteral("500001"), QStringLiteral("999"))));
    QString icol;
    bool dunselSkryty = false;
    QString uliceSubjektu, uliceUcastnika;
    naOkne = [&](Okno& f) {
        icol = f.lblIcol->text();
        // The arrays of edits are indexed by row: 0 is the subject, 1 the participant, 2 the
        // register.
        dunselSkryty = f.edtIco[2]->isHidden() && f.lblDunsel->isHidden();
        uliceSubjektu = f.edtUlice[0]->text();
        uliceUcastnika = f.edtUlice[1]->text();
        ano = QStringList{QStringLiteral("Přejete si aktualizovat údaje účastníka")};
        // ASSERT inside a lambda leaves only the lambda. The test goes on after a failed locate,
        // but the click on a wrong line is avoided.
        ASSERT_TRUE(f.setUcastnici()->locate(QStringLiteral("ROLE"), QStringLiteral("1,4")));
        f.btnAktualizovatUcastnika->click();
    };
    bool ovlivneni = true;
    EXPECT_FALSE(Okno::p_Kontrola(id, d.db(), nullptr, ovlivneni));  // the carrier is left
    EXPECT_FALSE(ovlivneni);
    ASSERT_EQ(zobrazeno, 1);
    EXPECT_EQ(icol, QStringLiteral("<není přiděleno> (ID:%1)").arg(id));
    EXPECT_TRUE(dunselSkryty);  // no register database given
    // By name: the evident's line (sender and loading place), then the carrier with
    // another IČO; the recipient agrees and is not shown.
    ASSERT_EQ(radky.size(), 2);
    EXPECT_EQ(radky[0].nazev, QStringLiteral("Evident"));
    EXPECT_EQ(radky[0].role, QStringLiteral("1,4"));
    EXPECT_EQ(radky[0].roleText, QStringLiteral("Odesílatel, Místo nakládky"));
    EXPECT_EQ(radky[0].rozdil, int(Stav::tsVedleji));
    QStringList klice = radky[0].ucastnici.split(QLatin1Char(','));
    // The order of the keys within a line is not part of the check, so both lists are sorted as
    // text before they are compared.
    klice.sort();
    QStringList ocekavane{QString::number(odes), QString::number(nakl)};
    ocekavane.sort();
    EXPECT_EQ(klice, ocekavane);
    EXPECT_EQ(radky[1].role, QStringLiteral("3"));
    EXPECT_EQ(radky[1].roleText, QStringLiteral("Dopravce"));
    EXPECT_EQ(radky[1].rozdil, int(Stav::tsKlicoveIcoIczIcp));
    EXPECT_EQ(uliceSubjektu, QStringLiteral("U1"));
    EXPECT_EQ(uliceUcastnika, QStringLiteral("Stará 1"));
    // Both participants took the subject's street; no SEPNO question for a record not announced.
    EXPECT_EQ(sloupec(QStringLiteral("select list(ELU_ULICE) from ELP_UCASTNIK where ELU_ID in (%1, %2)")
                          .arg(odes)
                          .arg(nakl)),
              QStringLiteral("U1,U1"));
    for (const QString& b : boxes) EXPECT_FALSE(b.contains(QStringLiteral("SEPNO"))) << b.toStdString();
    // Checked again after the update: the evident's line now agrees, and the carrier's IČO alone
    // decides the state.
    EXPECT_EQ(Okno::p_Kontrola(id, d.db()), Stav::tsKlicoveIcoIczIcp);
}

TEST_F(PorovnaniUcastniku, TheLastLineUpdatedOffersTheSepnoCorrectionOfAnAnnouncedTransport) {
    const QString otazka = QStringLiteral("Přejete si ihned odeslat opravu tohoto záznamu přepravy do SEPNO?");
    struct Pripad {
        const char* nazev;
        TStavVUREVTyp stav;
        bool dotaz;
    } pripady[] = {{"announced", TStavVUREVTyp::szOhlaseno, true},
                   {"not announced", TStavVUREVTyp::szNeohlaseno, false}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The old street of the recipient is the only difference, so updating this one line leaves
        // nothing to show. That is the moment when the correction may be offered.
        const qint64 prij = ucastnik(2, {QStringLiteral("Stará 2")});
        const qint64 id = preprava(ucastnik(1), prij, -1, -1, c.stav, QDate(2024, 3, 1), 1, QStringLiteral("CZA0001"));
        QList<qint64> opravy;
        // Replaces the sending itself. The list shows both whether the correction was requested
        // and how many times, and for which transport.
        Okno::OnOdeslatOpravu = [&](db::Database* pDb, qint64 pId) {
            EXPECT_EQ(pDb, d.db());
            opravy << pId;
        };
        // boxes collects over the whole test; without clearing it, the question of the announced
        // case would still be found in the second one.
        boxes.clear();
        ano = QStringList{QStringLiteral("Přejete si aktualizovat údaje účastníka"), otazka};
        naOkne = [](Okno& f) { f.btnAktualizovatUcastnika->click(); };
        bool ovlivneni = false;
        EXPECT_TRUE(Okno::p_Kontrola(id, d.db(), nullptr, ovlivneni));
        EXPECT_EQ(boxes.contains(otazka), c.dotaz);
        EXPECT_EQ(opravy, c.dotaz ? QList<qint64>{id} : QList<qint64>{});
        EXPECT_EQ(sloupec(QStringLiteral("select ELU_ULICE from ELP_UCASTNIK where ELU_ID = %1").arg(prij)),
                  QStringLiteral("U2"));
    }
}

TEST_F(PorovnaniUcastniku, TheCorrectionGoesToTheSepnoActionsWindow) {
    const qint64 prij = ucastnik(2, {QStringLiteral("Stará 2")});
    const qint64 id =
        preprava(ucastnik(1), prij, -1, -1, TStavVUREVTyp::szOhlaseno, QDate(2024, 3, 1), 1, QStringLiteral("CZA0001"));
    // An announced sheet with its loading place and waste, and the module's service address.
    TNakladka n;
    // Inserted here rather than through preprava(), because the waste record below needs the key
    // of the loading place. Its participant agrees with subject 1, so it adds no line to the
    // comparison.
    n.ID_PREPRAVA = id;
    n.PORADOVE_CISLO = 1;
    n.ID_UCASTNIK = ucastnik(1);
    n.Insert(d.db());
    TPreOdpad o;
    o.PORADOVE_CISLO = 1;
    o.KOD_ODP = QStringLiteral("150110");
    o.KTG = QStringLiteral("N");
    o.MNOZSTVI = 1.5;
    // n.ID is read only after n.Insert above, so the order of the two inserts matters.
    o.NAKLADKA = n.ID;
    o.Insert(d.db());
    d.commit();
    TVudadParams par(d.db());
    par.WebSluzba.setValue(QStringLiteral("https://127.0.0.1/ver01_06/Sepno_t.svc"));
    // Points to a local object, so the pointer is cleared again below, before par goes out of
    // scope.
    gVudadParams = &par;
    QList<qint64> okna;
    // Catches the window of actions before it opens. The cast accepts only a correction, so
    // another kind of announcement would leave the list empty. The number pushed is the test's own
    // id: the list tells how many corrections arrived.
    TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace* pAkce) {
        if (dynamic_cast<TOpravaPrepravy*>(pAkce)) okna << id;
        return false;
    };
    ano = QStringList{QStringLiteral("Přejete si aktualizovat údaje účastníka"),
                      QStringLiteral("Přejete si ihned odeslat opravu")};
    naOkne = [](Okno& f) { f.btnAktualizovatUcastnika->click(); };
    bool ovlivneni = false;
    Okno::p_Kontrola(id, d.db(), nullptr, ovlivneni);
    TOhlaseniPrepravy::OnOknoAkci = nullptr;
    gVudadParams = nullptr;
    EXPECT_EQ(okna, QList<qint64>{id}) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PorovnaniUcastniku, AConfirmedTransportIsNeverOfferedTheCorrection) {
    const qint64 prij = ucastnik(2, {QStringLiteral("Stará 2")});
    const qint64 id = preprava(ucastnik(1), prij, -1, -1, TStavVUREVTyp::szPotvrzeno);
    bool povoleno = true, jinePovoleny = false;
    naOkne = [&](Okno& f) {
        // Both buttons that copy data between subject and participant are covered by one flag, so
        // either of them being enabled fails the test. Changing or removing the link stays allowed
        // in this state.
        povoleno = f.btnAktualizovatUcastnika->isEnabled() || f.btnSubjektNaUcastnika->isEnabled();
        jinePovoleny = f.btnPropojitJiny->isEnabled() && f.btnZrusitPropojeni->isEnabled();
        // Would confirm any question beginning with these words. The empty boxes below therefore
        // mean that nothing was asked, not that the answer was No.
        ano = QStringList{QStringLiteral("Přejete si")};
        // A click on a disabled button does nothing in Qt, so neither a question nor a change of
        // the stored street may follow.
        f.btnAktualizovatUcastnika->click();
    };
    bool ovlivneni = false;
    EXPECT_FALSE(Okno::p_Kontrola(id, d.db(), nullptr, ovlivneni));
    EXPECT_FALSE(povoleno);
    EXPECT_TRUE(jinePovoleny);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sloupec(QStringLiteral("select ELU_ULICE from ELP_UCASTNIK where ELU_ID = %1").arg(prij)),
              QStringLiteral("Stará 2"));
}

TEST_F(PorovnaniUcastniku, RemovingTheLinkDropsTheLine) {
    const qint64 prij = ucastnik(2, {QStringLiteral("Stará 2")});
    const qint64 id = preprava(ucastnik(1), prij);
    int pred = -1, po = -1;
    naOkne = [&](Okno& f) {
        pred = f.p_PocetZobrazenych();
        ano = QStringList{QStringLiteral("Přejete si zrušit propojení")};
        f.btnZrusitPropojeni->click();
        po = f.p_PocetZobrazenych();
    };
    bool ovlivneni = false;
    // The result is positive although no data were made equal: a participant without a subject has
    // nothing to be compared with, so no line remains.
    EXPECT_TRUE(Okno::p_Kontrola(id, d.db(), nullptr, ovlivneni));
    EXPECT_EQ(pred, 1);
    EXPECT_EQ(po, 0);
    // A removed link is stored as NULL; coalesce turns it into -1 so that there is a text to
    // compare.
    EXPECT_EQ(sloupec(QStringLiteral("select coalesce(ELU_IDSUB, -1) from ELP_UCASTNIK where ELU_ID = %1").arg(prij)),
              QStringLiteral("-1"));
}

TEST_F(PorovnaniUcastniku, LinkingToANewSubjectComparesTheLineWithIt) {
    // The subject card stores a new subject with the participant's data; a carrier's
    // new subject starts as a seat, a line of several roles passes no role.
    TGeh::p_Clear();
    // Supplies the program-wide callbacks that the subject card's parameters come from. The
    // database is handed over by reference, and the release callbacks only clear the pointer,
    // since the fixture keeps owning the connection.
    TGeh::p_Inicialization(
        QStringLiteral("OLM"), [this](db::Database*& pDb) { pDb = d.db(); }, [](db::Database*& pDb) { pDb = nullptr; },
        [](db::Database*& pDb) { pDb = nullptr; }, [](QString& s) { s = QStringLiteral("NOVAK"); },
        [](QColor& c) { c = Qt::yellow; }, [this](TSubParam& p) { p.pDbMain = d.db(); }, [](QDate&) {}, [](QDate&) {},
        [](QString&) {});
    struct Pripad {
        const char* nazev;
        QString role;
        bool sidlo;
    } pripady[] = {{"carrier", QStringLiteral("3"), true}, {"sender and loading place", QStringLiteral("1,4"), false}};
    // Raised before each use, so the new subjects get the keys 11 and 12, clear of the fixture's 1
    // to 3.
    qint64 novy = 10;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const Data jinde(QStringLiteral("Nová 9"), QStringLiteral("500001"), QStringLiteral("900"));
        // Just one line may differ in each case. For the carrier, the sender and the loading place
        // agree and only the carrier has the new data; otherwise both of them have it, fall into
        // the line "1,4", and there is no carrier.
        const qint64 odes = ucastnik(1, c.role == QLatin1String("3") ? Data() : jinde);
        const qint64 nakl = ucastnik(1, c.role == QLatin1String("3") ? Data() : jinde);
        // Of another evident: the evident's own party keeps its link.
        const qint64 id = preprava(odes, ucastnik(2), nakl, c.role == QLatin1String("3") ? ucastnik(2, jinde) : -1,
                                   TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 1), 3);
        bool sidlo = !c.sidlo;
        qint64 predvyplnen = 0;
        // Plays the subject card: notes what the window passed in, stores a subject and returns
        // its key through pId, with true for a card that was confirmed.
        DA_OtevriSubjektHandler = [&](qint64& pId, TSubParam& pParam) {
            sidlo = pParam.pPrednastavSidlo;
            predvyplnen = pParam.pIdUcastnik;
            ++novy;
            // IČO 900 and the street Nová 9 match the participant's changed data. The name and IČZ
            // are those of subject 1, which the carrier's participant (Partner, CZA00002) does not
            // share; its line still agrees, because a carrier is compared by IČO.
            d.t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBNAD, TYPSUB, ICO, ICZ, NUTS5, NAZEV1, ULICE, "
                                    "OBEC, PSC) VALUES (%1, %1, 'F', 900, 'CZA00001', '500001', 'Evident', 'Nová 9', 'Alfa', "
                                    "'11000');")
                         .arg(novy));
            pId = novy;
            return true;
        };
        int pred = -1, po = -1;
        qint64 klic = 0;
        naOkne = [&](Okno& f) {
            ASSERT_TRUE(f.setUcastnici()->locate(QStringLiteral("ROLE"), c.role));
            pred = f.p_PocetZobrazenych();
            // Read before the click, since the line leaves the list afterwards. For a line of
            // several participants only the first key is followed into the database.
            klic = TVudadPorovnaniUcastniku::PrvniUcastnik(f.setUcastnici()->asString(QStringLiteral("ID_UCASTNIK")));
            f.btnPropojitNovy->click();
            po = f.p_PocetZobrazenych();
        };
        bool ovlivneni = true;
        EXPECT_TRUE(Okno::p_Kontrola(id, d.db(), nullptr, ovlivneni));
        // Linking to a subject that has just been created does not count as an action affecting
        // other transports.
        EXPECT_FALSE(ovlivneni);
        EXPECT_EQ(sidlo, c.sidlo);
        EXPECT_GT(predvyplnen, 0);
        EXPECT_EQ(pred, 1);
        EXPECT_EQ(po, 0);  // agrees with the new subject: the line left the shown list
        EXPECT_EQ(sloupec(QStringLiteral("select ELU_IDSUB from ELP_UCASTNIK where ELU_ID = %1").arg(klic)),
                  QString::number(novy));
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
    }
    DA_OtevriSubjektHandler = nullptr;
}

TEST_F(PorovnaniUcastniku, TheRegisterRowShowsTheFacilityOfTheParticipant) {
    // The register is a database of its own. Its facility carries the IČZ of subject 2 (CZA00002)
    // and an operator with IČO 200, which is what the participant of the first case has.
    db::testing::TestDatabase dunsel(fixtures::dunselDbScript());
    dunsel.exec(QStringLiteral(
        "INSERT INTO ZARIZ (ZRZ_ID, ZRZ_IDENT, ZRZ_MOBILNI, ZRZ_ULICE, ZRZ_OBEC, ZRZ_PSC, ZRZ_ZUJ) VALUES "
        "(1, 'CZA00002', 0, 'Registr 2', 'Alfa', '11000', '500001');"
        "INSERT INTO ZRZPROVOZOVATEL (ZRSP_ID, ZRSP_IDZARIZ, ZRSP_PROVOZOVATELIC) VALUES (10, 1, '200');"));
    struct Pripad {
        const char* nazev;
        QString ico;
        bool radek;
    } pripady[] = {{"facility", QString(), true}, {"citizen without IČO", QStringLiteral("90000000"), false}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // The old street makes the participant differ in both cases, so the window opens and the
        // register row can be examined. An empty c.ico keeps the subject's 200.
        const qint64 id = preprava(ucastnik(1), ucastnik(2, Data(QStringLiteral("Stará 2"), QStringLiteral("500001"), c.ico)));
        bool videt = false, nazevVidet = true, poznamka = true;
        QString popis, ico, ulice;
        naOkne = [&](Okno& f) {
            videt = !f.lblDunsel->isHidden() && !f.edtIco[2]->isHidden();
            nazevVidet = !f.edtNazev[2]->isHidden();
            poznamka = !f.lblNenalezeno->isHidden();
            popis = f.lblDunsel->text();
            ico = f.edtIco[2]->text();
            ulice = f.edtUlice[2]->text();
        };
        bool ovlivneni = false;
        Okno::p_Kontrola(id, d.db(), &dunsel.db(), ovlivneni);
        EXPECT_EQ(videt, c.radek);
        if (c.radek) {
            EXPECT_EQ(popis, QStringLiteral("Dunsel (zařízení)"));
            // The register holds 200; the window shows an IČO padded with zeros to eight digits.
            EXPECT_EQ(ico, QStringLiteral("00000200"));
            EXPECT_EQ(ulice, QStringLiteral("Registr 2"));
            EXPECT_FALSE(nazevVidet);  // the register gives no name of a facility
            EXPECT_FALSE(poznamka);
        }
    }
}

// Participants are taken by name, and the first key difference ends the search; a secondary one is
// only remembered. In the third case Evident's IČO 998 against 100 decides, although Partner's ZÚJ
// differs too. In the last case Evident's street is passed over and Partner's ZÚJ 600001 gives the
// result.
TEST_F(PorovnaniUcastniku, ATransportIsJudgedByItsFirstKeyDifference) {
    struct Pripad {
        const char* nazev;
        Data evident, partner;
        Stav vysledek;
    } pripady[] = {
        {"street only", {QStringLiteral("Jiná")}, {}, Stav::tsVedleji},
        // By name "Evident" comes before "Partner": its ZÚJ decides before the IČO.
        {"ZÚJ first", {QString(), QStringLiteral("600001")}, {QString(), QStringLiteral("500001"), QStringLiteral("999")},
         Stav::tsKlicoveZuj},
        {"IČO first", {QString(), QStringLiteral("500001"), QStringLiteral("998")},
         {QString(), QStringLiteral("600001")}, Stav::tsKlicoveIcoIczIcp},
        {"a secondary one before a key one", {QStringLiteral("Jiná")}, {QString(), QStringLiteral("600001")},
         Stav::tsKlicoveZuj},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const qint64 id = preprava(ucastnik(1, c.evident), ucastnik(2, c.partner));
        EXPECT_EQ(Okno::p_Kontrola(id, d.db()), c.vysledek);
    }
}

// --- The overview ------------------------------------------------------------------------

TEST_F(PorovnaniUcastniku, OverviewOfAPeriodByTheWorstDifference) {
    const Data ulice{QStringLiteral("Jiná")};
    const Data zuj{QString(), QStringLiteral("600001")};
    // The period asked for below is 1 to 31 March for evident 1. C lies on its last day and
    // belongs to it, D has no date and is listed too, E is one day late, F belongs to evident 3,
    // and G is cancelled and stays out even when all evidents are shown.
    preprava(ucastnik(1), ucastnik(2), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 1), 1, "A-shoda");
    preprava(ucastnik(1), ucastnik(2, ulice), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 10), 1, "B-ulice");
    preprava(ucastnik(1), ucastnik(2, zuj), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 31), 1, "C-zuj");
    preprava(ucastnik(1), ucastnik(2, zuj), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(), 1, "D-bez-data");
    preprava(ucastnik(1), ucastnik(2, zuj), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 4, 1), 1, "E-pozdeji");
    preprava(ucastnik(3), ucastnik(2, zuj), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 5), 3, "F-jiny");
    preprava(ucastnik(1), ucastnik(2, zuj), -1, -1, TStavVUREVTyp::szZruseno, QDate(2024, 3, 5), 1, "G-zrusena");

    // Lists the transports in the order of the data set, which the comparison below checks as
    // well.
    auto icoly = [](Prehled& f) {
        QStringList out;
        db::DataSet& ds = *f.setPrepravy();
        for (ds.first(); !ds.eof(); ds.next()) out << ds.asString(QStringLiteral("ICOL"));
        return out;
    };
    QList<QPair<QString, QStringList>> videno;
    QString popis, pocet;
    bool prazdnyPredZobrazenim = false, zakazanyPredZobrazenim = false;
    Prehled::OnExecModal = [&](Prehled& f) {
        // With a period given, nothing is loaded until the button is pressed; the grid stays empty
        // and disabled.
        prazdnyPredZobrazenim = f.setPrepravy()->isEmpty();
        zakazanyPredZobrazenim = !f.grdPrepravy->isEnabled();
        popis = f.lblEvidentPopis->text();
        f.btnZobrazit->click();
        videno << qMakePair(QStringLiteral("key"), icoly(f));
        // Read while only key differences are shown, hence the expected count of 2 and not the 3
        // of the next step.
        pocet = f.lblPocet->text();
        // This filter works on the list already loaded: B-ulice, with only its street different,
        // appears without pressing the button again.
        f.cbPouzeKlicove->setChecked(false);
        videno << qMakePair(QStringLiteral("any"), icoly(f));
        // Changing whose transports are wanted makes the loaded list invalid, so it is emptied
        // until the button loads it anew.
        f.rbVsichni->setChecked(true);
        videno << qMakePair(QStringLiteral("emptied"), icoly(f));
        f.btnZobrazit->click();
        videno << qMakePair(QStringLiteral("all evidents"), icoly(f));
        return int(QDialog::Rejected);
    };
    EXPECT_TRUE(Prehled::p_Kontrola(1, QDate(2024, 3, 1), QDate(2024, 3, 31), d.db(), nullptr, false));
    EXPECT_TRUE(prazdnyPredZobrazenim);
    EXPECT_TRUE(zakazanyPredZobrazenim);
    EXPECT_EQ(popis, QStringLiteral("Evident, IČO 00000100, Identifikátor CZA00001"));
    const QList<QPair<QString, QStringList>> ocekavano{
        {"key", {"C-zuj", "D-bez-data"}},
        {"any", {"B-ulice", "C-zuj", "D-bez-data"}},
        {"emptied", {}},
        {"all evidents", {"B-ulice", "C-zuj", "D-bez-data", "F-jiny"}},
    };
    EXPECT_EQ(videno, ocekavano);
    EXPECT_EQ(pocet, QStringLiteral("Zobrazených záznamů: 2"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PorovnaniUcastniku, OverviewOfAChangedSubjectListsItsTransports) {
    const Data zuj{QString(), QStringLiteral("600001")};
    // A and B differ in the participant of subject 2, one in a key value and one in the street
    // only. C agrees. D does have a key difference, but in subject 3, and subject 2 takes no part
    // in it.
    preprava(ucastnik(1), ucastnik(2, zuj), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 1), 1, "A-zuj");
    preprava(ucastnik(1), ucastnik(2, {QStringLiteral("Jiná")}), -1, -1, TStavVUREVTyp::szNeohlaseno,
             QDate(2020, 1, 1), 3, "B-ulice");
    preprava(ucastnik(1), ucastnik(2), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 1), 1, "C-shoda");
    preprava(ucastnik(3, zuj), ucastnik(1), -1, -1, TStavVUREVTyp::szNeohlaseno, QDate(2024, 3, 1), 3, "D-bez-2");
    QStringList icoly;
    bool podminkySkryty = false;
    Prehled::OnExecModal = [&](Prehled& f) {
        podminkySkryty = f.pnlPodminky->isHidden();
        db::DataSet& ds = *f.setPrepravy();
        for (ds.first(); !ds.eof(); ds.next()) icoly << ds.asString(QStringLiteral("ICOL"));
        return int(QDialog::Rejected);
    };
    // The overload for one subject takes no period or evident, which is why the panel with the
    // conditions is hidden.
    EXPECT_TRUE(Prehled::p_Kontrola(2, d.db(), nullptr));
    EXPECT_TRUE(podminkySkryty);
    // The order of the list is not checked here, only its content.
    icoly.sort();
    // Loaded at once; any difference, any evident and any date; the transport without
    // subject 2 is left out.
    EXPECT_EQ(icoly, (QStringList{"A-zuj", "B-ulice"}));
}

TEST_F(PorovnaniUcastniku, DetailsOfALineAskWhetherToCheckAgainAfterAnActionOnSharedData) {
    // The recipient is relinked to subject 3 in the comparison window; that may affect
    // other transports, so closing it asks. Yes loads the list again (the transport no
    // longer holds subject 2); No evaluates only its line again (against subject 3).
    struct Pripad {
        const char* nazev;
        bool znovu;
        int kontrola;  // of the line after the window, -1 when it left the list
    } pripady[] = {{"check again", true, -1}, {"only the line", false, int(Stav::tsKlicoveIcoIczIcp)}};
    // Stands in for picking a subject from a list and returns subject 3 whatever was asked.
    TGeh::OnLovSubjekt = [](qint64& pIdSub, const QString&, bool, bool, bool, const QVariantMap&) { pIdSub = 3; };
    const QString otazka = QStringLiteral("Na formuláři porovnání účastníků přepravy s propojenými subjekty došlo");
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Each case needs a new transport: the previous one is by then linked to subject 3 and no
        // longer belongs to the overview of subject 2.
        const qint64 id = preprava(ucastnik(1), ucastnik(2, {QString(), QStringLiteral("600001")}));
        // A value of its own, so a window that never ran is told apart from -1, a line that left
        // the list.
        int kontrola = -2;
        boxes.clear();
        Prehled::OnExecModal = [&](Prehled& f) {
            db::DataSet& ds = *f.setPrepravy();
            EXPECT_TRUE(ds.locate(QStringLiteral("ID_PRE"), id));
            // Subject 3 does not match the participant's data, so relinking asks first. Without
            // this Yes the link would stay as it was.
            ano = QStringList{QStringLiteral("U vybraného subjektu neodpovídají")};
            if (c.znovu) ano << otazka;
            naOkne = [](Okno& o) { o.btnPropojitJiny->click(); };
            // Opens the comparison window from within the overview's hook. Its own hook from SetUp
            // then runs naOkne, so the relinking is finished when click() returns and the list can
            // be read.
            f.btnPodrobnosti->click();
            // In the second case the participant's IČO 200 is now held against 300 of subject 3.
            // Its ZÚJ 600001 differs as well, but the IČO goes first and gives the state of the
            // line.
            kontrola = ds.locate(QStringLiteral("ID_PRE"), id) ? int(ds.asInt64(QStringLiteral("KONTROLA"))) : -1;
            return int(QDialog::Rejected);
        };
        EXPECT_TRUE(Prehled::p_Kontrola(2, d.db(), nullptr));
        EXPECT_EQ(kontrola, c.kontrola);
        // The question has to appear in both cases; only the answer differs.
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QString& b) { return b.startsWith(otazka); }))
            << boxes.join(QLatin1Char('\n')).toStdString();
    }
    TGeh::OnLovSubjekt = nullptr;
}

// Long names and streets of the subject and of the participant are shown whole in the
// detail rows: the columns take the room their texts need and the window grows to them,
// within the smallest screen.
TEST_F(PorovnaniUcastniku, TheDetailRowsShowLongNamesWhole) {
    const QString nazev = QStringLiteral("Technické služby města Valašské Meziříčí, příspěvková organizace");
    const QString ulice = QStringLiteral("Nábřeží Kapitána Jaroše 1000/7");
    d.t.exec(QStringLiteral("UPDATE SUBJEKT SET NAZEV1 = '%1', ULICE = '%2', OBEC = 'Valašské Meziříčí' WHERE ID_SUB = 2")
                 .arg(nazev, ulice));
    d.commit();
    // The name equals the subject's, so it is long in both rows. The old street keeps the line
    // different and therefore in the list.
    const qint64 id = preprava(ucastnik(1), ucastnik(2, Data(QStringLiteral("Stará cesta 1"), QStringLiteral("500001"),
                                                             QString(), nazev)));
    // Built and shown directly, because p_Kontrola would end in the hook of SetUp, which does not
    // show the window, and the layout would not get its real sizes.
    Okno f;
    f.p_Priprav(id, d.db(), nullptr);
    f.setUcastnici()->locate(QStringLiteral("NAZEV"), nazev);
    f.show();
    // Layout and resizing go through posted events, and handling them can post more; the second
    // pass takes up those left by the first.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_LE(f.width(), 1366);
    EXPECT_LE(f.height(), 740);
    EXPECT_LE(f.minimumSizeHint().width(), 1366) << "the window needs more than the smallest screen";
    // Only the rows of the subject and the participant: no register database was given, so the
    // third row is hidden.
    for (int r = 0; r < 2; ++r)
        for (TAEdit* e : {f.edtIco[r], f.edtZuj[r], f.edtPsc[r], f.edtNazev[r], f.edtUlice[r], f.edtObec[r],
                          f.edtIczIcp[r]}) {
            if (e->text().isEmpty()) continue;
            // Compares the width of the text in the field's own font with the room the edit leaves
            // for it, so a text cut off at the edge fails.
            EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), nerta::testing::editTextRoom(e))
                << e->objectName().toStdString() << ": " << e->text().toStdString();
        }
    // Confirms that the long name really reached the field; with an empty or shortened text the
    // width checks above would pass without proving anything.
    EXPECT_EQ(f.edtNazev[0]->text(), nazev);
}
