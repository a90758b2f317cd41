// The comparison window and the synchronisation of a local transport record with its
// SEPNO detail (the detail handed in; nothing is downloaded). The evident is subject 500,
// the fixture's sender (IČO 4711, ZÚJ 582786).
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <QScrollBar>

#include "ABitBtn.h"
#include "dTlmImgList.h"
#include "ADBGrid20.h"
#include "DIdedi.h"
#include "Db.h"
#include "KeptFiles.h"
#include "RIdiro.h"
#include "SepnoFixture.h"
#include "SepnoPorovnaniFixture.h"
#include "SepnoProstredi.h"
#include "fDAAkceSepno.h"
#include "fDARoleEvidenta.h"
#include "ModalniOkno.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "uDAVudadParams.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadTridy.h"
#include "uVudadAkce.h"
#include "uVudadOperace.h"
#include "uGlobalEventHandler.h"

namespace {

using sepnotest::nastavIcol;
using sepnotest::pridejNakladku;
using sepnotest::sepnoZ;
using sepnotest::Sheet;
using sepnotest::ucastnik;

constexpr qint64 kEvident = 500;

// The base of the window's tests: a local sheet, the evident 500 with the sender's IČO and ZÚJ,
// and a foreign subject 501 whose IČO 999 fits neither side. Unlike a queue of answers, odpoved is
// one answer given to every box that appears.
struct Synchronizace : ::testing::Test {
    Sheet s;
    std::vector<QString> boxy;
    int odpoved = RIdiro::IDYES;
    void SetUp() override {
        s.d.t.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, ICO, NUTS5, NAZEV1) "
                                  "values (500, 500, 4711, '582786', 'Evident')"));
        s.d.t.exec(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, ICO, NUTS5, NAZEV1) "
                                  "values (501, 501, 999, '582786', 'Jiný')"));
        s.d.commit();
        chytejBoxy();
        // The program, database and user are global state, so what an earlier test left is cleared
        // before the new values are set. The user "NOVAK" is the name expected later as the one
        // who changed the record.
        TGeh::p_Clear();
        TGeh::p_InicializationMini(
            QStringLiteral("VARG"), [this](db::Database*& d) { d = s.d.db(); },
            [](QString& u) { u = QStringLiteral("NOVAK"); });
    }
    // The boxes come here (also after a SEPNO double installed its own catcher).
    void chytejBoxy() {
        // The hook reads odpoved when a box appears, not when the hook is set, so a test can
        // change the answer at any time before the call.
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            boxy.push_back(t);
            return odpoved;
        };
    }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        // The handlers set here capture locals of the tests. Clearing the pointer keeps a later
        // test from calling a handler whose variables are gone.
        TfrmDAPorovnaniZaznamuSepno::OnExecModal = nullptr;
        TGeh::p_Clear();
    }
    // Returns the single integer a query gives, so it serves for ids and flags as well as for
    // counts. Queries on columns that may be null wrap them in coalesce.
    qint64 pocet(const QString& sql) { return s.d.scalarInt(sql); }

    // An engine filled with the sides and a window over it (not shown).
    struct Okno {
        // The window keeps a bare pointer to the engine, so the engine is declared first and is
        // destroyed last.
        std::unique_ptr<TPorovnaniZaznamuSepno> e;
        TfrmDAPorovnaniZaznamuSepno f;
        // The comparison must have run before the window is filled, and the window needs its
        // database and engine before Inicializace reads them. EXPECT is used here because the
        // fatal ASSERT macros contain a return that a constructor does not allow.
        Okno(db::Database* db, qint64 idPre, qint64 idEvid, const TPrepravaStruct& ws) {
            e = std::make_unique<TPorovnaniZaznamuSepno>(db, idPre, idEvid, QString(), ws);
            EXPECT_TRUE(e->PorovnaniSeSepnem());
            f.FDb = db;
            f.FPorovnani = e.get();
            f.Inicializace();
        }
    };
    // An idPre of 0 stands for the fixture's own sheet. The value -1 is passed on and means that
    // there is no local record, so everything exists in SEPNO alone.
    std::unique_ptr<Okno> okno(const TPrepravaStruct& ws, qint64 idPre = 0, qint64 idEvid = kEvident) {
        return std::make_unique<Okno>(s.d.db(), idPre ? idPre : s.idPre, idEvid, ws);
    }
};

// --- Synchronisation ---------------------------------------------------------------------

TEST_F(Synchronizace, SepnoOnlySheetIsInsertedWhole) {
    // The SEPNO side is made from the local record and then compared with idPre -1. The window
    // treats it as a sheet it has not seen and has to create every part anew, next to the
    // original.
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.Doklady = std::make_shared<TPripojenyDokladList>();
    TPripojenyDoklad k;
    k.TEXT = QStringLiteral("Smlouva 12");
    ws.Doklady->append(k);
    auto o = okno(ws, -1);
    o->f.FTichaSynchronizace = true;
    o->f.Synchronizace();
    EXPECT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssSpustenaOk) << o->f.FDuvodNesynchronizace.toStdString();
    EXPECT_TRUE(boxy.empty());
    // The run stores the id of the inserted record back in the engine. It must be above the
    // fixture's id; otherwise the existing sheet would have been overwritten.
    const qint64 id = o->e->FIdPre;
    ASSERT_GT(id, s.idPre);
    const QString ve = QStringLiteral(" where ELP_ID = ") + QString::number(id);
    EXPECT_EQ(pocet(QStringLiteral("select ELP_EVIDENT from ELP_PREPRAVA") + ve), kEvident);
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_ICOL from ELP_PREPRAVA") + ve), QStringLiteral("CZA00123"));
    EXPECT_EQ(pocet(QStringLiteral("select coalesce(ELP_K_SYNCHRONIZACI, 0) from ELP_PREPRAVA") + ve), 0);
    // The evident is the sender: his link goes to the new sender.
    EXPECT_EQ(pocet(QStringLiteral("select U.ELU_IDSUB from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = "
                                   "P.ELP_ODESILATEL") + ve),
              kEvident);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID_PREPRAVA = ") + QString::number(id)), 1);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = "
                                   "O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = ") + QString::number(id)),
              2);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_DOPRAVA where ELD_PREPRAVA = ") + QString::number(id)), 1);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_DOKLADY where ELK_ID_PREPRAVA = ") + QString::number(id)), 1);
    EXPECT_TRUE(o->f.FNovePridaneVraky);  // 160104
    // The new record now equals its SEPNO twin.
    TPorovnaniZaznamuSepno znovu(s.d.db(), id, kEvident, QString(), ws);
    ASSERT_TRUE(znovu.PorovnaniSeSepnem());
    EXPECT_TRUE(znovu.JsouShodne());
}

TEST_F(Synchronizace, FailureOnTheThirdWasteWritesNothing) {
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    // A copy of the first waste with an id and a code of its own. Standing third, it lets the run
    // get well under way before the database refuses it.
    TPreOdpad treti = (*(*ws.Nakladky)[0].Odpady)[0];
    treti.ID = 4242;
    treti.KOD_ODP = QStringLiteral("170101");
    (*ws.Nakladky)[0].Odpady->append(treti);
    s.d.t.exec(QStringLiteral("CREATE EXCEPTION E_TEST_SYNCHRO 'treti odpad odmitnut';"
                              "SET TERM ^ ;"
                              "CREATE TRIGGER ELP_ODPADY_SYNCHRO FOR ELP_ODPADY BEFORE INSERT AS "
                              "BEGIN IF (NEW.ELO_KOD_ODP = '170101') THEN EXCEPTION E_TEST_SYNCHRO; END^"
                              "SET TERM ; ^"));
    // Rows are counted over all the tables the insert fills, so a participant or a loading place
    // left behind shows up even when the main record itself is gone.
    const QString tabulky[] = {"ELP_PREPRAVA", "ELP_UCASTNIK", "ELP_NAKLADKA", "ELP_ODPADY", "ELP_DOPRAVA"};
    std::vector<qint64> pred;
    for (const QString& t : tabulky) pred.push_back(pocet(QStringLiteral("select count(*) from ") + t));
    // The same failure is run silent and with boxes. The state and the reason must be the same in
    // both; the difference is whether the reason is also shown, as the last box.
    for (bool ticha : {true, false}) {
        boxy.clear();
        auto o = okno(ws, -1);
        o->f.FTichaSynchronizace = ticha;
        o->f.Synchronizace();
        EXPECT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssSpustenaChyba);
        EXPECT_TRUE(o->f.FDuvodNesynchronizace.startsWith(QStringLiteral("Při synchronizaci záznamu došlo k chybě!\r\n")));
        EXPECT_TRUE(o->f.FDuvodNesynchronizace.contains(QStringLiteral("treti odpad odmitnut")));
        if (ticha) {
            EXPECT_TRUE(boxy.empty());
        } else {
            ASSERT_FALSE(boxy.empty());
            EXPECT_EQ(boxy.back(), o->f.FDuvodNesynchronizace);
        }
        s.d.commit();
        for (size_t i = 0; i < pred.size(); ++i)
            EXPECT_EQ(pocet(QStringLiteral("select count(*) from ") + tabulky[i]), pred[i]) << tabulky[i].toStdString();
    }
}

TEST_F(Synchronizace, ExistingRecordTakesSepnoValuesAndKeepsItsOwn) {
    nastavIcol(s);
    // These are values with a local meaning. The internal number and the note have to outlive the
    // synchronisation, while the mark that asks for it has to be cleared by it.
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_INTERNI_CISLO = 'INT-7', ELP_POZNAMKA = 'moje', "
                                      "ELP_K_SYNCHRONIZACI = 1 where ELP_ID = :ID"),
                       s.d.db(), {{QStringLiteral("ID"), s.idPre}});
    // A second local place that SEPNO does not know.
    const qint64 navic = pridejNakladku(s, ucastnik(QStringLiteral("77"), QStringLiteral("Navíc")),
                                        {{QStringLiteral("200121"), 2}});
    // Built after the extra place was added, so the SEPNO side holds it too. Taking off the last
    // place leaves it on the local side alone.
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.Nakladky->removeLast();
    ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
    ws.PREPRAVA.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno);
    // The type of sender and the internal number are changed on the SEPNO side although the local
    // values are expected to stay. If the run copied the whole record, 3 and "ZE-SEPNA" would turn
    // up below in place of 1 and "INT-7".
    ws.PREPRAVA.TYP_ODESILATELE = 3;
    ws.PREPRAVA.INTERNI_CISLO = QStringLiteral("ZE-SEPNA");
    (*ws.Dopravy)[0].Doprava.DRUH_DOPRAVY = 2;
    TPreOdpad novy = (*(*ws.Nakladky)[0].Odpady)[0];
    novy.ID = 4343;
    novy.KOD_ODP = QStringLiteral("170101");
    (*ws.Nakladky)[0].Odpady->append(novy);
    auto o = okno(ws);
    o->f.FTichaSynchronizace = true;
    o->f.Synchronizace();
    ASSERT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssSpustenaOk) << o->f.FDuvodNesynchronizace.toStdString();
    TPreprava h;
    ASSERT_TRUE(h.Load(s.d.db(), s.idPre));
    EXPECT_EQ(h.KOD_ORP, QStringLiteral("5555"));
    EXPECT_EQ(h.StavPrepravy(), TStavVUREVTyp::szOhlaseno);
    EXPECT_EQ(h.INTERNI_CISLO, QStringLiteral("INT-7"));
    EXPECT_EQ(h.POZNAMKA, QStringLiteral("moje"));
    EXPECT_EQ(h.TYP_ODESILATELE, 1);
    EXPECT_FALSE(h.K_SYNCHRONIZACI);
    EXPECT_EQ(h.ZMENIL, QStringLiteral("NOVAK"));
    EXPECT_EQ(pocet(QStringLiteral("select ELD_DRUH_DOPRAVY from ELP_DOPRAVA")), 2);
    // The unpaired place is deleted, and its waste 200121 has to go with it, which the next check
    // confirms.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID = ") + QString::number(navic)), 0);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_ODPADY where ELO_KOD_ODP = '200121'")), 0);
    // The paired place already has two wastes, so the one added from SEPNO gets the order number
    // 3.
    EXPECT_EQ(pocet(QStringLiteral("select ELO_PORADOVE_CISLO from ELP_ODPADY where ELO_KOD_ODP = '170101'")), 3);
    TPorovnaniZaznamuSepno znovu(s.d.db(), s.idPre, kEvident, QString(), ws);
    ASSERT_TRUE(znovu.PorovnaniSeSepnem());
    // Equal although the sender's type and the internal number still differ between the sides, so
    // the engine does not count these two as differences.
    EXPECT_TRUE(znovu.JsouShodne());
}

TEST_F(Synchronizace, AnUnpairedLocalCarrierGoesAndTheSepnoOneComesIn) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    TDopravaUcastnik& d = (*ws.Dopravy)[0];
    // Another IČO keeps the carriers from pairing, so the local one is surplus and the SEPNO one
    // is new.
    d.Ucastnik.ICO = QStringLiteral("44");
    d.Ucastnik.NAZEV = QStringLiteral("Jiný dopravce");
    d.Doprava.REG_ZNAC_TAZ_VOZU = QStringLiteral("2B3 4567");
    // The old id tells replacement from change: with one row before and one after, only a
    // different ELD_ID shows that the carrier was deleted and a new one inserted.
    const qint64 stary = pocet(QStringLiteral("select ELD_ID from ELP_DOPRAVA"));
    auto o = okno(ws);
    EXPECT_EQ(o->e->FParyDopr.Count(), 0);
    o->f.FTichaSynchronizace = true;
    o->f.Synchronizace();
    ASSERT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssSpustenaOk) << o->f.FDuvodNesynchronizace.toStdString();
    ASSERT_EQ(pocet(QStringLiteral("select count(*) from ELP_DOPRAVA")), 1);
    EXPECT_NE(pocet(QStringLiteral("select ELD_ID from ELP_DOPRAVA")), stary);
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELD_REG_ZNAC_TAZ_VOZU from ELP_DOPRAVA")), QStringLiteral("2B3 4567"));
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select U.ELU_NAZEV from ELP_DOPRAVA D join ELP_UCASTNIK U on U.ELU_ID = "
                                          "D.ELD_UCASTNIK_PREPRAVY")),
              QStringLiteral("Jiný dopravce"));
}

TEST_F(Synchronizace, ManualPairOfAnotherCodeLosesTheAdrDataTheSameCodeKeepsThem) {
    nastavIcol(s);
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_ODPADY set ELO_ADR_UNCISLO = '3077', ELO_ADR_TRIDA = '9'"), s.d.db());
    s.d.commit();
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    for (TPreOdpad& x : *(*ws.Nakladky)[0].Odpady) {  // SEPNO holds no ADR data
        x.ADR_UNCISLO.clear();
        x.ADR_TRIDA.clear();
    }
    TPreOdpad& jiny = (*(*ws.Nakladky)[0].Odpady)[0];
    // The code 150111 matches no local waste, so this one stays unpaired and has to be linked by
    // hand below. The second waste keeps its code and pairs by itself.
    jiny.KOD_ODP = QStringLiteral("150111");
    auto o = okno(ws);
    const qint64 idO = (*(*o->e->FPrepravaDB.Nakladky)[0].Odpady)[0].ID;
    EXPECT_FALSE(o->e->FParyOdp.ContainsVVurev(idO));
    // Links the two by their ids, the local one first. The codes differ and the local waste has a
    // UN number, which is the combination the engine reports in the next line.
    o->e->PropojOdpady(idO, jiny.ID);
    EXPECT_TRUE(o->e->SparovanSpatnyOdpadSUnCislem());
    o->f.Synchronizace();  // not silent: asks before starting and warns about the ADR data
    ASSERT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssSpustenaOk) << o->f.FDuvodNesynchronizace.toStdString();
    ASSERT_GE(boxy.size(), 3u);
    EXPECT_EQ(boxy[0], QStringLiteral("Přejete si provést synchronizaci záznamu přepravy podle stavu v systému SEPNO?"));
    EXPECT_EQ(boxy[1], QStringLiteral("U některých odpadů, které byly ručně propojeny, neodpovídá katalogové číslo. U "
                                      "těchto záznamů budou vymazány veškeré atributy ADR (UN číslo atd.).\r\n\r\n"
                                      "Přejete si i přesto provést synchronizaci?"));
    EXPECT_EQ(boxy[2], QStringLiteral("Synchronizace záznamu IČOL: CZA00123 podle SEPNO dokončena."));
    // The '-' stands for null: the hand-linked waste has lost its UN number. The 160104 below
    // keeps 3077 although SEPNO sent none, so an empty ADR value from SEPNO does not by itself
    // erase the local one.
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select coalesce(ELO_ADR_UNCISLO, '-') from ELP_ODPADY where ELO_ID = ") +
                           QString::number(idO)),
              QStringLiteral("-"));
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELO_ADR_UNCISLO from ELP_ODPADY where ELO_KOD_ODP = '160104'")),
              QStringLiteral("3077"));
}

TEST_F(Synchronizace, DeclinedQuestionWritesNothing) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
    odpoved = RIdiro::IDNO;
    auto o = okno(ws);
    o->f.Synchronizace();
    EXPECT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssNespustena);
    // Declining the opening question is the user's own choice and leaves the reason empty. A wrong
    // evident, by contrast, does give a reason in the tests below.
    EXPECT_TRUE(o->f.FDuvodNesynchronizace.isEmpty());
    EXPECT_EQ(boxy.size(), 1u);
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA")), QStringLiteral("1234"));
}

TEST_F(Synchronizace, AnotherEvidentIsToldEvenInASilentRun) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
    // Subject 501 has the IČO 999, while the sheet names 4711 as the sender and 22 as the
    // recipient. Neither side fits, so the run must stop before it writes anything.
    auto o = okno(ws, 0, 501);
    o->f.FTichaSynchronizace = true;
    o->f.Synchronizace();
    EXPECT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssNespustena);
    EXPECT_EQ(o->f.FDuvodNesynchronizace, QStringLiteral("Nesprávný evident."));
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_EQ(boxy[0], QStringLiteral("Záznam přepravy s IČOL CZA00123 nemůže být evidován pod aktuálním subjektem. "
                                      "\r\n\r\nSpusťte tuto funkci v evidenci subjektu, který má identifikační údaje "
                                      "odpovídající odesílateli nebo příjemci:\r\n\r\nOdesílatel: Odesílatel: IČO "
                                      "4711, IČP: , ZÚJ: 582786\r\n\r\nPříjemce: Příjemce: IČO 22, IČP: , ZÚJ: 582786"));
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA")), QStringLiteral("1234"));
}

TEST_F(Synchronizace, ZujOfTheEvidentOtherThanInSepnoAsksFirst) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    // The IČO still fits the evident, and only the ZÚJ differs: 500011 in SEPNO against 582786 in
    // the subject. That is a question and not a plain refusal, and it is asked in a silent run
    // too. The answer No gives the same reason as a wrong evident.
    ws.ODESILATEL.ZUJ = QStringLiteral("500011");
    ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
    odpoved = RIdiro::IDNO;
    auto o = okno(ws);
    o->f.FTichaSynchronizace = true;
    o->f.Synchronizace();
    ASSERT_EQ(boxy.size(), 1u);
    EXPECT_TRUE(boxy[0].startsWith(QStringLiteral("ZÚJ evidenta se neshoduje se ZÚJ Odesílatele VUREV v SEPNO.")));
    EXPECT_EQ(o->f.FDuvodNesynchronizace, QStringLiteral("Nesprávný evident."));
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA")), QStringLiteral("1234"));
}

// --- The window -------------------------------------------------------------------------

TEST_F(Synchronizace, EqualRecordsShowNoDifference) {
    nastavIcol(s);
    auto o = okno(sepnoZ(s.d.db(), s.idPre));
    EXPECT_TRUE(o->f.chkOdlisne->isChecked());
    // The window is not shown, so isVisible would be false for every widget. isVisibleTo asks
    // whether the button would appear if the window were.
    EXPECT_FALSE(o->f.btnZrusSparovani->isVisibleTo(&o->f));
    EXPECT_EQ(o->f.pcMain->currentIndex(), 0);
    EXPECT_TRUE(o->f.setZakladniUdaje->isEmpty());
    EXPECT_TRUE(o->f.setDetail->isEmpty());
    EXPECT_TRUE(o->f.setDetailDopr->isEmpty());
    // Icon 272 marks a page whose sides are equal; here it has to stand on each of the three
    // pages.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(o->f.IkonaZalozky(i), 272);
    EXPECT_FALSE(o->f.NalezenProblem());
    // Sender and recipient count in the window, though not for the engine.
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    // A telephone number of the recipient is enough for the window to report a problem while the
    // engine still calls the records equal. With the filter on, the basic data then hold this one
    // row.
    ws.PRIJEMCE.TEL = QStringLiteral("777 000 111");
    auto p = okno(ws);
    EXPECT_TRUE(p->e->JsouShodne());
    EXPECT_TRUE(p->f.NalezenProblem());
    ASSERT_EQ(p->f.setZakladniUdaje->recordCount(), 1);
    EXPECT_EQ(p->f.setZakladniUdaje->value(QStringLiteral("UDAJ")).toString(), QStringLiteral("Příjemce - Telefon"));
    EXPECT_EQ(p->f.setZakladniUdaje->value(QStringLiteral("SEPNO")).toString(), QStringLiteral("777 000 111"));
}

// --- What the grids paint where -----------------------------------------------------------

namespace {

// A text pixel of the red the differences are written in, somewhere in the cell.
bool cervenyText(const QImage& pObraz, const QRect& pCela) {
    const QRect pBunka = pCela & pObraz.rect();  // a row out of view has nothing painted
    for (int y = pBunka.top(); y <= pBunka.bottom(); ++y)
        for (int x = pBunka.left(); x <= pBunka.right(); ++x) {
            // Smoothed letters have edges mixed with the background, so the test asks for a nearly
            // pure red: (255, 0, 0) passes, while a pale edge such as (255, 128, 128) does not.
            const QColor c = pObraz.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
        }
    return false;
}

// The rows of a grid (as painted now) whose VUREV or SEPNO cell has red text.
std::vector<int> cerveneRadky(TADBGrid20* pGrid) {
    // One picture is taken and every row is looked up in it. The answer holds for the current
    // scroll position; a row outside the view is not reported, even if it would be red once
    // scrolled to.
    const QImage obraz = pGrid->viewport()->grab().toImage();
    std::vector<int> radky;
    for (int r = 0; r < pGrid->DataSet()->recordCount(); ++r) {
        bool cerveny = false;
        for (const char* pole : {"VUREV", "SEPNO"}) {
            int i = -1;
            EXPECT_TRUE(pGrid->p_GetColumn(QString::fromLatin1(pole), i));
            cerveny = cerveny || cervenyText(obraz, pGrid->visualRect(pGrid->model()->index(r, i)));
        }
        if (cerveny) radky.push_back(r);
    }
    return radky;
}

// The state icon of each row of a pair grid as painted (its image index; -1 none of the
// three): every opaque pixel of the icon found where the painter puts it.
std::vector<int> ikonyRadku(TADBGrid20* pGrid) {
    const QImage obraz = pGrid->viewport()->grab().toImage();
    int sloupec = -1;
    EXPECT_TRUE(pGrid->p_GetColumn(QStringLiteral("Stav"), sloupec));
    TAColumn* stav = pGrid->AColumn(sloupec);
    std::vector<int> ikony;
    for (int r = 0; r < pGrid->DataSet()->recordCount(); ++r) {
        const QRect b = pGrid->visualRect(pGrid->model()->index(r, sloupec));
        // The expected corner of an icon 16 pixels wide, centred in the cell: half the column's
        // width less 8. With a half width of 20 it starts 12 pixels from the left edge, and it
        // sits at the top of the row.
        const QPoint kde(b.left() + dTlmImgList::HalfWidth(stav) - 8, b.top());
        int nalezena = -1;
        for (int index : {272, 273, 274}) {
            const QImage ikona = dTlmImgList::dmTlmImgList()->imgList16->GetBitmap(index).toImage().convertToFormat(
                QImage::Format_ARGB32);
            // One pixel that does not fit rules the icon out. Only fully opaque pixels are
            // compared, because the others are blended with the cell's background and their colour
            // depends on it.
            bool sedi = true;
            for (int y = 0; y < 16 && sedi; ++y)
                for (int x = 0; x < 16 && sedi; ++x) {
                    const QColor c = ikona.pixelColor(x, y);
                    if (c.alpha() == 255 && obraz.pixelColor(kde + QPoint(x, y)).rgb() != c.rgb()) sedi = false;
                }
            if (sedi) nalezena = index;
        }
        ikony.push_back(nalezena);
    }
    return ikony;
}

void ukaz(TfrmDAPorovnaniZaznamuSepno& f, int pZalozka) {
    // A grid has to be laid out and painted before a picture of it means anything, so the window
    // is shown, the page chosen, and the waiting events handled.
    f.show();
    f.pcMain->setCurrentIndex(pZalozka);
    QApplication::processEvents();
}

}  // namespace

// Only the rows that differ are red, in the default view (the differences alone: the last
// one too) and with every row shown (the row under a difference stays black).
TEST_F(Synchronizace, TheRowsThatDifferAreTheRedOnes) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    // One difference in the sheet's own data and one in the recipient's. The default view must
    // therefore hold two rows, and with all rows shown these two have to be the red ones.
    ws.PREPRAVA.KYVADLO_POCET = 12345;
    ws.PRIJEMCE.TEL = QStringLiteral("777 000 111");
    auto o = okno(ws);
    TfrmDAPorovnaniZaznamuSepno& f = o->f;
    ukaz(f, 0);
    db::DataSet& d = *f.setZakladniUdaje;
    ASSERT_EQ(d.recordCount(), 2);
    EXPECT_EQ(cerveneRadky(f.grdZakladniUdaje), (std::vector<int>{0, 1}));

    f.chkOdlisne->setChecked(false);
    QApplication::processEvents();
    ASSERT_GT(d.recordCount(), 20);
    // The expected rows are worked out from the data: column 1 is the local value, column 2 the
    // SEPNO one and column 0 the label. The picture is then checked against this list.
    std::vector<int> lisi;
    for (int r = 0; r < d.recordCount(); ++r)
        if (d.valueAt(r, 1).toString() != d.valueAt(r, 2).toString()) lisi.push_back(r);
    ASSERT_EQ(lisi.size(), 2u);
    EXPECT_EQ(d.valueAt(lisi[0], 0).toString(), QStringLiteral("Počet jízd"));
    // keptPath returns an empty name when no picture is to be kept, and then nothing is saved.
    if (const QString p = nerta::testing::keptPath(QStringLiteral("porovnani_sepno_vse.png")); !p.isEmpty())
        f.grab().save(p);
    // Each row brought into view (the current row stays the first) is red exactly when it differs.
    TADBGrid20* g = f.grdZakladniUdaje;
    for (int r = 0; r < d.recordCount(); ++r) {
        // scrollTo moves the view and leaves the current record where it is, so the highlight of
        // the current row does not wander along with the check.
        g->scrollTo(g->model()->index(r, 0));
        QApplication::processEvents();
        const std::vector<int> radky = cerveneRadky(g);
        // cerveneRadky reports every red row in view, so just the row in question is looked for.
        // The neighbours get their turn when the loop reaches them.
        const bool cerveny = std::find(radky.begin(), radky.end(), r) != radky.end();
        EXPECT_EQ(cerveny, std::find(lisi.begin(), lisi.end(), r) != lisi.end())
            << "row " << r << " " << d.valueAt(r, 0).toString().toStdString();
    }
}

// Every grid of the window, filled by hand: in the detail grids only row 2 of four differs
// and is red; in the pair grids only row 2, the last, is unequal and carries the unequal
// icon, the others the equal one.
TEST_F(Synchronizace, EachGridPaintsTheRowItDescribes) {
    TfrmDAPorovnaniZaznamuSepno f;
    // This window has no engine behind it. The scroll handlers are taken off the pair sets, so
    // that moving through rows filled by hand does not set off the work they do in a filled
    // window.
    for (db::DataSet* d : {f.setNakl.get(), f.setOdp.get(), f.setDoprava.get()}) d->afterScroll = nullptr;
    constexpr int k = 2;
    struct Udaje {
        TADBGrid20* grid;
        int zalozka;
    };
    for (const Udaje& u : {Udaje{f.grdZakladniUdaje, 0}, Udaje{f.grdDetail, 1}, Udaje{f.grdDetailDopr, 2}}) {
        SCOPED_TRACE(u.grid->objectName().toStdString());
        db::DataSet& d = *u.grid->DataSet();
        // Row 2 gets "A2" against "B2" while the others hold the same text twice. It lies between
        // equal rows, so red painted one row too high or too low would be noticed.
        for (int r = 0; r < 4; ++r)
            d.appendRecord({QStringLiteral("Údaj %1").arg(r), QStringLiteral("A%1").arg(r),
                            r == k ? QStringLiteral("B%1").arg(r) : QStringLiteral("A%1").arg(r)});
        d.first();
        ukaz(f, u.zalozka);
        EXPECT_EQ(cerveneRadky(u.grid), (std::vector<int>{k}));
    }
    struct Pary {
        TADBGrid20* grid;
        int zalozka;
    };
    for (const Pary& p : {Pary{f.grdNakl, 1}, Pary{f.grdOdp, 1}, Pary{f.grdDoprava, 2}}) {
        SCOPED_TRACE(p.grid->objectName().toStdString());
        db::DataSet& d = *p.grid->DataSet();
        // The pair sets have different columns, so Stav is found by name and the other cells are
        // left null. A value of 0 means an equal pair and 1 an unequal one.
        const int stav = d.fieldIndex(QStringLiteral("Stav"));
        for (int r = 0; r < 3; ++r) {  // what the pair grids show in the window's split
            QVariantList radek;
            for (int i = 0; i < d.fieldCount(); ++i) radek << QVariant();
            radek[0] = r + 1;
            radek[stav] = r == k ? 1 : 0;
            d.appendRecord(radek);
        }
        d.first();
        ukaz(f, p.zalozka);
        EXPECT_EQ(ikonyRadku(p.grid), (std::vector<int>{272, 272, 273}));
        // Inside this if, k is the name of the picture and hides the row constant k used above.
        if (const QString k = nerta::testing::keptPath(QStringLiteral("porovnani_sepno_%1.png").arg(p.grid->objectName()));
            !k.isEmpty())
            f.grab().save(k);
    }
}

TEST_F(Synchronizace, SepnoOnlySheetShowsEverythingUnpaired) {
    TVudadParams par(s.d.db());
    par.DosazovaniInterniCislo.setValue(true);
    par.DosazovaniInternihoCislaNaStahovanych.setValue(true);
    par.DosazovaniInterniCisloPrefix.setValue(QStringLiteral("S-"));
    // The global points to a local object, so it is set just for building the window, where the
    // internal number with the prefix "S-" is worked out, and is cleared again straight
    // afterwards.
    gVudadParams = &par;
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PREPRAVA.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno);
    auto o = okno(ws, -1);
    gVudadParams = nullptr;
    EXPECT_EQ(o->f.edtIcol->text(), QStringLiteral("CZA00123"));
    EXPECT_TRUE(o->f.edtInterniCislo->text().startsWith(QStringLiteral("S-")));
    // Without a local record there is nothing that could be sent to SEPNO as a correction.
    EXPECT_FALSE(o->f.btnOpravit->isEnabled());
    ASSERT_EQ(o->f.setNakl->recordCount(), 1);
    // A Stav of 2 means that the item exists on one side only. The columns starting with O_ belong
    // to the local side and are null here.
    EXPECT_EQ(o->f.setNakl->value(QStringLiteral("Stav")).toInt(), 2);
    EXPECT_TRUE(o->f.setNakl->value(QStringLiteral("O_ID")).isNull());
    EXPECT_EQ(o->f.setOdp->recordCount(), 2);
    EXPECT_EQ(o->f.IkonaZalozky(1), 274);
    EXPECT_EQ(o->f.IkonaZalozky(2), 274);
    ASSERT_TRUE(o->f.setZakladniUdaje->locate(QStringLiteral("UDAJ"), QStringLiteral("Kyvadlová přeprava")));
    // The local cell must be empty and not "Ne". A record that does not exist is different from
    // one whose switch is off, and the row has to count as a difference.
    EXPECT_EQ(o->f.setZakladniUdaje->value(QStringLiteral("VUREV")).toString(), QString());
    EXPECT_EQ(o->f.setZakladniUdaje->value(QStringLiteral("SEPNO")).toString(), QStringLiteral("Ne"));
    EXPECT_TRUE(o->f.NalezenProblem());
}

TEST_F(Synchronizace, LastChangeOfAnAnnouncedSheetOnlyWhenMarked) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PREPRAVA.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno);
    ws.PREPRAVA.DATCAS_ZMENA = QDateTime(QDate(2025, 7, 14), QTime(9, 30));
    auto o = okno(ws);
    EXPECT_TRUE(o->f.edtPosledniZmena->text().isEmpty());
    EXPECT_TRUE(o->f.btnOpravit->isEnabled());
    // Now the local record carries the mark that asks for synchronisation. The window reads it
    // while being filled, so a second one is built to see the change.
    TPrepravaClass::NastavKSynchronizaci(s.d.db(), s.idPre, true);
    auto p = okno(ws);
    EXPECT_EQ(p->f.edtPosledniZmena->text(), QStringLiteral("14.07.2025 09:30:00"));
}

TEST_F(Synchronizace, DraggingLinksOnlyALoneItemOntoAnItemOfTheOtherSide) {
    nastavIcol(s);
    pridejNakladku(s, ucastnik(QStringLiteral("77"), QStringLiteral("Druhá")), {{QStringLiteral("200121"), 2}});
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    (*ws.Nakladky)[1].Ucastnik.ICO = QStringLiteral("78");  // the second place pairs with nothing
    auto o = okno(ws);
    TfrmDAPorovnaniZaznamuSepno& f = o->f;
    ASSERT_EQ(f.setNakl->recordCount(), 3);  // the pair, the local one, the SEPNO one
    // setRecNo counts records from 1, while the target rows of p_LzePustit and p_Pustit count from
    // 0. Record 2 is therefore row 1, which is why row 1 is refused below as the dragged item's
    // own.
    f.setNakl->setRecNo(2);                  // local only
    ASSERT_TRUE(f.p_ZacatekTazeni(f.grdNakl));
    EXPECT_TRUE(f.FDragInfo.StartLeft);
    EXPECT_FALSE(f.p_LzePustit(f.grdNakl, 0));  // a pair
    EXPECT_FALSE(f.p_LzePustit(f.grdNakl, 1));  // its own row
    EXPECT_FALSE(f.p_LzePustit(f.grdDoprava, 0));
    EXPECT_TRUE(f.p_LzePustit(f.grdNakl, 2));
    f.setNakl->first();
    EXPECT_FALSE(f.p_ZacatekTazeni(f.grdNakl));  // a pair is not dragged
    f.setNakl->setRecNo(2);
    ASSERT_TRUE(f.p_ZacatekTazeni(f.grdNakl));
    // The drop asks before it links, and the fixture answers Yes. The local item and the SEPNO one
    // merge, so three rows become two, and the new pair is unequal because the IČO are 77 and 78.
    ASSERT_TRUE(f.p_Pustit(f.grdNakl, 2));
    EXPECT_EQ(boxy.back(), QStringLiteral("Opravdu si přejete propojit vybrané záznamy?"));
    EXPECT_TRUE(f.btnZrusSparovani->isVisibleTo(&f));
    ASSERT_EQ(f.setNakl->recordCount(), 2);
    EXPECT_EQ(f.setNakl->value(QStringLiteral("Stav")).toInt(), 1);
    // The wastes of the linked places are paired and shown under the new pair.
    ASSERT_EQ(f.setOdp->recordCount(), 1);
    EXPECT_EQ(f.setOdp->value(QStringLiteral("Stav")).toInt(), 0);
    // Undoing the links brings back the state of the automatic pairing, for the places and for the
    // wastes paired along with them.
    f.p_ZrusSparovani();
    EXPECT_FALSE(f.btnZrusSparovani->isVisibleTo(&f));
    EXPECT_EQ(f.setNakl->recordCount(), 3);
    EXPECT_EQ(o->e->FParyOdp.Count(), 2);  // only the wastes of the automatic pair
}

TEST_F(Synchronizace, DetailOfAWasteLeavesTheMissingSideEmpty) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    (*(*ws.Nakladky)[0].Odpady)[1].KOD_ODP = QStringLiteral("170101");
    (*(*ws.Nakladky)[0].Odpady)[1].MNOZSTVI = 0;
    auto o = okno(ws);
    TfrmDAPorovnaniZaznamuSepno& f = o->f;
    f.grdOdp->setFocus();
    // The window is not shown, so setFocus by itself brings the grid no focus event. It is sent by
    // hand, because the detail follows the grid that received the focus.
    QFocusEvent fokus(QEvent::FocusIn);
    QApplication::sendEvent(f.grdOdp, &fokus);
    ASSERT_TRUE(f.setOdp->locate(QStringLiteral("S_KOD_ODP"), QStringLiteral("170101")));
    ASSERT_TRUE(f.setDetail->locate(QStringLiteral("UDAJ"), QStringLiteral("Množství")));
    // No local waste has the code 170101, so that side is empty, while SEPNO really holds the
    // amount 0 and shows "0". Printing 0 on both sides would hide that the waste is missing.
    EXPECT_EQ(f.setDetail->value(QStringLiteral("VUREV")).toString(), QString());
    EXPECT_EQ(f.setDetail->value(QStringLiteral("SEPNO")).toString(), QStringLiteral("0"));
    EXPECT_EQ(f.grpDetail->title(), QStringLiteral("Detail odpadu"));
}

TEST_F(Synchronizace, CorrectionFromTheWindowCountsOnlyWhenTheActionsWindowSentIt) {
    sepnotest::nastavStav(s, TStavVUREVTyp::szOhlaseno);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
    int okna = 0;
    bool odeslano = false;
    // Stands in for the actions window. It checks that the button brings a correction and not
    // another action, and its result says whether the correction was sent.
    TOhlaseniPrepravy::OnOknoAkci = [&](TVudadKomunikace* pAkce) {
        ++okna;
        EXPECT_NE(dynamic_cast<TOpravaPrepravy*>(pAkce), nullptr);
        return odeslano;
    };
    auto o = okno(ws);
    TParametryPripojeni pp;
    pp.Url = QStringLiteral("https://127.0.0.1/ver01_06/Sepno_t.svc");
    o->f.FParametryPripojeni = std::make_unique<TParametryPripojeni>(pp);
    ASSERT_TRUE(o->f.btnOpravit->isEnabled());
    o->f.btnOpravit->click();
    EXPECT_EQ(okna, 1);
    // The window was opened but nothing was sent, so the state must not claim success. After the
    // second click, with odeslano true, the same path ends as ssSpustenaOk.
    EXPECT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssNespustena);
    odeslano = true;
    o->f.btnOpravit->click();
    TOhlaseniPrepravy::OnOknoAkci = nullptr;
    EXPECT_EQ(okna, 2);
    EXPECT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssSpustenaOk);
}

// --- Entry points ------------------------------------------------------------------------

TEST_F(Synchronizace, AfterAnActionEqualSidesClearTheMarkAndShowNothing) {
    nastavIcol(s);
    // The mark is set first, so that the 0 expected at the end can only come from the comparison
    // having cleared it.
    TPrepravaClass::NastavKSynchronizaci(s.d.db(), s.idPre, true);
    int zobrazeno = 0;
    // The comma operator counts the call and still returns 0, so an unwanted form would be noticed
    // without blocking the test.
    TfrmDAPorovnaniZaznamuSepno::OnExecModal = [&](TfrmDAPorovnaniZaznamuSepno&) { return ++zobrazeno, 0; };
    qint64 id = s.idPre;
    TStavSynchronizace stav;
    ASSERT_TRUE(TPorovnaniZaznamuSepno::PorovnaniPoAkci(s.d.db(), id, kEvident, stav, sepnoZ(s.d.db(), s.idPre),
                                                        nullptr));
    EXPECT_EQ(stav, TStavSynchronizace::ssNespustena);
    EXPECT_EQ(zobrazeno, 0);
    EXPECT_TRUE(boxy.empty());
    EXPECT_EQ(pocet(QStringLiteral("select coalesce(ELP_K_SYNCHRONIZACI, 0) from ELP_PREPRAVA")), 0);
}

TEST_F(Synchronizace, AfterAnActionDifferentSidesWarnMarkAndOfferTheForm) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
    ws.PREPRAVA.KYVADLO = true;
    qint64 oznaceno = -1;
    TfrmDAPorovnaniZaznamuSepno::OnExecModal = [&](TfrmDAPorovnaniZaznamuSepno& f) {
        // The mark is read while the form is open. The 1 expected here shows that the record is
        // marked before the user is offered the synchronisation, so the mark would remain if the
        // form were closed without it.
        oznaceno = pocet(QStringLiteral("select coalesce(ELP_K_SYNCHRONIZACI, 0) from ELP_PREPRAVA"));
        f.btnSynchro->click();
        return 1;
    };
    qint64 id = s.idPre;
    TStavSynchronizace stav;
    ASSERT_TRUE(TPorovnaniZaznamuSepno::PorovnaniPoAkci(s.d.db(), id, kEvident, stav, ws, nullptr));
    ASSERT_FALSE(boxy.empty());
    EXPECT_EQ(boxy[0], QStringLiteral("Záznam v SEPNO se neshoduje s lokálním záznamem, proveďte prosím synchronizaci!"));
    EXPECT_EQ(oznaceno, 1);
    EXPECT_EQ(stav, TStavSynchronizace::ssSpustenaOk);
    EXPECT_EQ(id, s.idPre);
    EXPECT_EQ(pocet(QStringLiteral("select coalesce(ELP_K_SYNCHRONIZACI, 0) from ELP_PREPRAVA")), 0);
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA")), QStringLiteral("5555"));
}

TEST_F(Synchronizace, BatchesOutsideTheSepnoDatesStopIt) {
    nastavIcol(s);
    // A batch made from this sheet, dated 15 July 2025. Each case below moves the dates of the
    // SEPNO sheet around this fixed day.
    s.d.t.exec(QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, DATUM, VUDAD_ID) values (1, 500, "
                              "'150110', '2025-07-15', %1)")
                   .arg(s.idPre));
    s.d.commit();
    const QString duvod = QStringLiteral("Datum VUREV neodpovídá datumům na generovaných dávkách.");
    const QString rok = QStringLiteral("Rok ukončení přepravy na synchronizovaném přepravním listu (IČOL: CZA00123) se "
                                       "neshoduje s rokem některé z dávek odpadů, která byla již z přepravního listu "
                                       "vygenerována.\r\nV synchronizaci nelze pokračovat.");
    const QString mimo = QStringLiteral("Některé již vygenerované dávky odpadů jsou mimo rozsah datumů "
                                        "synchronizovaného přepravního listu (IČOL: CZA00123).\r\nChcete přesto "
                                        "pokračovat v synchronizaci?");
    struct Case {
        const char* name;
        QDate zahajeni, ukonceni;  // in SEPNO
        int odpoved;
        QString box;
        bool synchronizovano;
    };
    // In the first case the transport ends in 2026 and the batch is from 2025, which stops the run
    // whatever the answer. From 20 to 21 July the batch lies outside the range and the user
    // decides. From 14 to 16 July it lies inside and there is no box.
    const std::vector<Case> cases = {
        {"another year", QDate(2025, 12, 30), QDate(2026, 1, 5), RIdiro::IDYES, rok, false},
        {"outside the dates, declined", QDate(2025, 7, 20), QDate(2025, 7, 21), RIdiro::IDNO, mimo, false},
        {"outside the dates, accepted", QDate(2025, 7, 20), QDate(2025, 7, 21), RIdiro::IDYES, mimo, true},
        {"within the dates", QDate(2025, 7, 14), QDate(2025, 7, 16), RIdiro::IDYES, QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted case leaves 5555 behind, so the local value is set back each time. Without
        // that, a later case that is meant to write nothing could not be told apart.
        DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_KOD_ORP = '1234' where ELP_ID = :ID"), s.d.db(),
                           {{QStringLiteral("ID"), s.idPre}});
        s.d.commit();
        TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
        ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
        ws.PREPRAVA.DATUM_PREDANI = c.zahajeni;
        ws.PREPRAVA.DATUM_PREVZETI = c.ukonceni;
        auto o = okno(ws);
        o->f.FTichaSynchronizace = true;  // the check asks even then
        boxy.clear();
        odpoved = c.odpoved;
        o->f.Synchronizace();
        EXPECT_EQ(boxy, c.box.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.box});
        EXPECT_EQ(o->f.FStavSynchronizace,
                  c.synchronizovano ? TStavSynchronizace::ssSpustenaOk : TStavSynchronizace::ssNespustena);
        EXPECT_EQ(o->f.FDuvodNesynchronizace, c.synchronizovano ? QString() : duvod);
        EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA where ELP_ID = ") +
                               QString::number(s.idPre)),
                  c.synchronizovano ? QStringLiteral("5555") : QStringLiteral("1234"));
    }
}

TEST_F(Synchronizace, WithoutSubjectLinksTheEvidentsRoleDecidesTheLink) {
    nastavIcol(s);
    TPreprava h;
    ASSERT_TRUE(h.Load(s.d.db(), s.idPre));
    // Reads a participant's link with -1 in place of null, the same value the table below uses for
    // "no link".
    const auto vazba = [&](qint64 idUc) {
        return pocet(QStringLiteral("select coalesce(ELU_IDSUB, -1) from ELP_UCASTNIK where ELU_ID = ") +
                     QString::number(idUc));
    };
    // The counterpart for writing: any id not above zero is stored as null, so the -1 of the table
    // really removes the link.
    const auto nastavVazbu = [&](qint64 idUc, qint64 idSub) {
        DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = :S where ELU_ID = :ID"), s.d.db(),
                           {{QStringLiteral("S"), idSub > 0 ? QVariant(idSub) : QVariant()},
                            {QStringLiteral("ID"), idUc}});
        s.d.commit();
    };
    enum Volba { zadna, prijemce, storno };
    struct Case {
        const char* name;
        bool evidentOdesilatel, evidentPrijemce;  // whom in SEPNO the evident matches
        qint64 vazbaOdes, vazbaPrij;              // the local links before
        TUcastnikPrepravy role;                   // handed to the window
        Volba volba;                              // the role dialog shows and is answered so
        bool synchronizovano;
        qint64 odes, prij;                        // the links after
    };
    // When the evident fits one side, that side gets the link. When it fits both, a role handed in
    // or an existing local link decides, and only if both are lacking does the dialog ask the
    // user.
    const std::vector<Case> cases = {
        {"the recipient is the evident", false, true, -1, -1, TUcastnikPrepravy::upNil, zadna, true, -1, kEvident},
        {"the sender is the evident", true, false, -1, -1, TUcastnikPrepravy::upNil, zadna, true, kEvident, -1},
        {"both: the user chooses the recipient", true, true, -1, -1, TUcastnikPrepravy::upNil, prijemce, true, -1,
         kEvident},
        {"both: the user cancels", true, true, -1, -1, TUcastnikPrepravy::upNil, storno, false, -1, -1},
        {"both, the role given", true, true, -1, -1, TUcastnikPrepravy::upPrijemce, zadna, true, -1, kEvident},
        {"both, a local link", true, true, -1, kEvident, TUcastnikPrepravy::upNil, zadna, true, -1, kEvident},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nastavVazbu(h.ODESILATEL, c.vazbaOdes);
        nastavVazbu(h.PRIJEMCE, c.vazbaPrij);
        DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_KOD_ORP = '1234' where ELP_ID = :ID"), s.d.db(),
                           {{QStringLiteral("ID"), s.idPre}});
        s.d.commit();
        TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
        ws.PREPRAVA.KOD_ORP = QStringLiteral("5555");
        ws.ODESILATEL = ucastnik(QString::fromLatin1(c.evidentOdesilatel ? "4711" : "999"), QStringLiteral("Odesílatel"));
        ws.PRIJEMCE = ucastnik(QString::fromLatin1(c.evidentPrijemce ? "4711" : "22"), QStringLiteral("Příjemce"));
        auto o = okno(ws);
        o->f.FTichaSynchronizace = true;
        o->f.FRoleEvident = c.role;
        int dialogu = 0;
        // The handler is set up just for the cases that expect the dialog, and dialogu then proves
        // that it really appeared.
        if (c.volba != zadna)
            naOkne<TfrmDARoleEvidenta>([&](TfrmDARoleEvidenta* d) {
                ++dialogu;
                // The recipient is chosen before cancelling too, so the cancelled case shows that
                // a selected role counts for nothing without the OK button.
                d->rbPrijemce->setChecked(true);
                c.volba == prijemce ? d->btnOk->click() : d->btnStorno->click();
            });
        boxy.clear();
        o->f.Synchronizace();
        EXPECT_EQ(dialogu, c.volba != zadna ? 1 : 0);
        EXPECT_TRUE(boxy.empty());
        EXPECT_EQ(o->f.FStavSynchronizace,
                  c.synchronizovano ? TStavSynchronizace::ssSpustenaOk : TStavSynchronizace::ssNespustena);
        EXPECT_EQ(o->f.FDuvodNesynchronizace, c.synchronizovano ? QString() : QStringLiteral("Nesprávný evident."));
        EXPECT_EQ(vazba(h.ODESILATEL), c.odes);
        EXPECT_EQ(vazba(h.PRIJEMCE), c.prij);
        // Nothing at all is written when the role stays open.
        EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA where ELP_ID = ") +
                               QString::number(s.idPre)),
                  c.synchronizovano ? QStringLiteral("5555") : QStringLiteral("1234"));
        if (!c.synchronizovano) {
            EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELU_ICO from ELP_UCASTNIK where ELU_ID = ") +
                                   QString::number(h.ODESILATEL)),
                      QStringLiteral("4711"));
        }
    }
}

TEST_F(Synchronizace, CarWreckNoticesFollowTheProgramTheRoleAndSilence) {
    nastavIcol(s);
    TPreprava h;
    ASSERT_TRUE(h.Load(s.d.db(), s.idPre));
    // The highest waste id before the first case. Anything above it came from a run, which is how
    // each case removes the wastes of the previous one and counts its own.
    const qint64 posledniOdpad = pocet(QStringLiteral("select max(ELO_ID) from ELP_ODPADY"));
    const QString vraky = QStringLiteral("Na přepravní list byly vloženy autovraky, nastavte potřebné údaje o autovraku "
                                         "(Značka, Druh).");
    const QString zVraku = QStringLiteral("Na přepravní list byly vloženy odpady z autovraku, zkontrolujte, případně "
                                          "nastavte atribut \"Vznik ze zpracování autovraku\".");
    const QString hotovo = QStringLiteral("Synchronizace záznamu IČOL: CZA00123 podle SEPNO dokončena.");
    struct Case {
        const char* name;
        const char* program;
        bool evidentOdesilatel;  // linked locally as the sender, else as the recipient
        bool ticha;
        QStringList nove;  // the waste codes SEPNO adds
        std::vector<QString> boxy;
        bool flagVraky, flagZVraku;
    };
    const std::vector<Case> cases = {
        {"sender, both kinds", "OLM", true, false, {"160104", "130205"}, {hotovo, vraky, zVraku}, true, true},
        {"recipient: no notice of wastes from wrecks", "OLM", false, false, {"160104", "130205"}, {hotovo, vraky},
         true, false},
        {"wastes from wrecks only", "OLM", true, false, {"130205"}, {hotovo, zVraku}, false, true},
        {"a program without car wrecks: no notices", "VARG", true, false, {"160104", "130205"}, {hotovo}, true, true},
        {"silent: no box at all", "OLM", true, true, {"160104", "130205"}, {}, true, true},
        {"nothing new", "OLM", true, false, {}, {hotovo}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spustProgram(QLatin1String(c.program), s.d.db());
        DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_ODPADY where ELO_ID > :ID"), s.d.db(),
                           {{QStringLiteral("ID"), posledniOdpad}});
        // Both links are removed before one is set, so the evident has exactly one role in each
        // case, whatever the previous one left.
        DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = null where ELU_ID in (:O, :P)"), s.d.db(),
                           {{QStringLiteral("O"), h.ODESILATEL}, {QStringLiteral("P"), h.PRIJEMCE}});
        DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = 500 where ELU_ID = :ID"), s.d.db(),
                           {{QStringLiteral("ID"), c.evidentOdesilatel ? h.ODESILATEL : h.PRIJEMCE}});
        s.d.commit();
        TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
        qint64 id = 5000;
        for (const QString& kod : c.nove) {
            TPreOdpad o = (*(*ws.Nakladky)[0].Odpady)[0];
            o.ID = ++id;
            o.KOD_ODP = kod;
            o.KTG = QStringLiteral("N");
            o.MNOZSTVI = 7;
            // The order number follows from the id: 5001 gives 4 and 5002 gives 5, so the added
            // wastes stand behind those of the fixture and do not share a number.
            o.PORADOVE_CISLO = int(id - 4997);
            (*ws.Nakladky)[0].Odpady->append(o);
        }
        auto o = okno(ws);
        o->f.FTichaSynchronizace = c.ticha;
        // Switches off the opening question, so the expected boxes begin with the message that the
        // run is finished.
        o->f.FDotazPredZahajenim = false;
        boxy.clear();
        o->f.Synchronizace();
        ASSERT_EQ(o->f.FStavSynchronizace, TStavSynchronizace::ssSpustenaOk) << o->f.FDuvodNesynchronizace.toStdString();
        EXPECT_EQ(boxy, c.boxy);
        // The flags are checked apart from the boxes. In a silent run, and in the program without
        // car wrecks, they are still set although no notice appears, so a caller can learn from
        // them what was added.
        EXPECT_EQ(o->f.FNovePridaneVraky, c.flagVraky);
        EXPECT_EQ(o->f.FNovePridaneOdpZVraku, c.flagZVraku);
        EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_ODPADY where ELO_ID > ") + QString::number(posledniOdpad)),
                  c.nove.size());
    }
}

TEST_F(Synchronizace, WithoutTheFormTheRunAsksOnlyWhatASilentOneDoesNot) {
    nastavIcol(s);
    // A second local place that SEPNO does not have.
    const qint64 navic = pridejNakladku(s, ucastnik(QStringLiteral("77"), QStringLiteral("Navíc")),
                                        {{QStringLiteral("200121"), 2}});
    sepnotest::Prostredi env;
    sepnotest::Uzivatel u(s.d.db());
    chytejBoxy();
    env.odpovezNa(QStringLiteral("DetailPrepravy"), sepnotest::detailListu(QStringLiteral("CZA00123")));
    const QString nepropojene = QStringLiteral("Všechna nepropojená (červeně označená) místa nakládky a/nebo odpady "
                                               "budou smazána a nahrazena dle SEPNO.\r\n\r\nPřejete si i přesto "
                                               "provést synchronizaci?");
    struct Case {
        const char* name;
        bool ticha;
        int odpoved;
        std::vector<QString> boxy;
        TStavSynchronizace stav;
    };
    // The order matters: the declined run has to leave the extra place alone, and the accepted one
    // then still finds it and deletes it.
    const std::vector<Case> cases = {
        {"with the questions, declined", false, RIdiro::IDNO, {nepropojene}, TStavSynchronizace::ssNespustena},
        {"with the questions", false, RIdiro::IDYES,
         {nepropojene, QStringLiteral("Synchronizace záznamu IČOL: CZA00123 podle SEPNO dokončena.")},
         TStavSynchronizace::ssSpustenaOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxy.clear();
        odpoved = c.odpoved;
        qint64 id = s.idPre;
        TStavSynchronizace stav = TStavSynchronizace::ssNespustena;
        // The text must be empty afterwards, so the starting "x" shows that the call clears the
        // reason it is handed.
        QString duvod = QStringLiteral("x");
        ASSERT_TRUE(TPorovnaniZaznamuSepno::SynchronizaceBezFormulare(s.d.db(), id, kEvident, QString(),
                                                                      &env.pripojeni, stav, duvod));
        EXPECT_EQ(boxy, c.boxy);
        EXPECT_EQ(stav, c.stav);
        EXPECT_TRUE(duvod.isEmpty()) << duvod.toStdString();
        EXPECT_EQ(id, s.idPre);
        EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID = ") + QString::number(navic)),
                  c.stav == TStavSynchronizace::ssSpustenaOk ? 0 : 1);
    }
    // One request for each of the two runs: the declined one downloads the sheet as well, since
    // the question depends on what SEPNO holds.
    EXPECT_EQ(env.pozadavky(QStringLiteral("DetailPrepravy")).size(), 2u);
    EXPECT_FALSE(NovePridaneVraky);
    // The silent entry point on a place SEPNO lacks: no box, the place goes.
    const qint64 znovu = pridejNakladku(s, ucastnik(QStringLiteral("78"), QStringLiteral("Znovu")),
                                        {{QStringLiteral("200121"), 2}});
    boxy.clear();
    qint64 id = s.idPre;
    TStavSynchronizace stav = TStavSynchronizace::ssNespustena;
    QString duvod;
    ASSERT_TRUE(TPorovnaniZaznamuSepno::TichaSynchronizace(s.d.db(), id, kEvident, QString(), &env.pripojeni, stav,
                                                           duvod));
    EXPECT_TRUE(boxy.empty());
    EXPECT_EQ(stav, TStavSynchronizace::ssSpustenaOk);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_NAKLADKA where ELN_ID = ") + QString::number(znovu)), 0);
}

TEST_F(Synchronizace, HidingEqualLoadingPlacesKeepsThoseThatDifferInAWaste) {
    nastavIcol(s);
    pridejNakladku(s, ucastnik(QStringLiteral("77"), QStringLiteral("Jiné množství")), {{QStringLiteral("200121"), 2}});
    pridejNakladku(s, ucastnik(QStringLiteral("78"), QStringLiteral("Bez odpadů")), {});
    pridejNakladku(s, ucastnik(QStringLiteral("79"), QStringLiteral("Jen lokální")), {{QStringLiteral("200121"), 1}});
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    // The loop runs backwards, because removing an item moves the later ones down and a forward
    // loop would skip the next place. Place 79 is dropped from the SEPNO side; place 77 stays
    // equal in itself, but its waste has the amount 3 against 2.
    for (int i = int(ws.Nakladky->size()) - 1; i >= 0; --i) {
        TUcastnikOdpady& n = (*ws.Nakladky)[i];
        if (n.Ucastnik.ICO == QLatin1String("79")) ws.Nakladky->removeAt(i);
        else if (n.Ucastnik.ICO == QLatin1String("77")) (*n.Odpady)[0].MNOZSTVI = 3;
    }
    auto o = okno(ws);
    TfrmDAPorovnaniZaznamuSepno& f = o->f;
    // Lists the places as local IČO and state, sorted, so that the comparison does not depend on
    // the order in the grid. The walk moves the current record and leaves it behind the last row.
    const auto mista = [&f] {
        QStringList m;
        for (f.setNakl->first(); !f.setNakl->eof(); f.setNakl->next())
            m << f.setNakl->value(QStringLiteral("O_ICO")).toString() + QLatin1Char('/') +
                     f.setNakl->value(QStringLiteral("Stav")).toString();
        m.sort();
        return m;
    };
    const QStringList vse = {"00000077/0", "00000078/0", "00000079/2", "00004711/0"};
    ASSERT_EQ(mista(), vse);
    f.show();
    f.boxHideNakl->setChecked(true);
    // The pair with a differing waste and the local-only place stay; the equal pair and
    // the equal pair without wastes go.
    EXPECT_EQ(mista(), (QStringList{"00000077/0", "00000079/2"}));
    // Listing the places has moved the set to its end, so it is put back on the first row, whose
    // wastes the lower set then shows.
    f.setNakl->first();
    ASSERT_EQ(f.setOdp->recordCount(), 1);
    EXPECT_NE(f.setOdp->value(QStringLiteral("Stav")).toInt(), 0);
    EXPECT_EQ(f.IkonaZalozky(1), 274);
    f.boxHideNakl->setChecked(false);
    EXPECT_EQ(mista(), vse);
    f.hide();
}

}  // namespace

// --- The actions window with the installed comparison -----------------------------------

namespace {

// Runs the real path of a confirmation with the installed services: the action window asks for the
// SEPNO detail, finds a difference, shows the form and gives up. It is a plain TEST without the
// fixture, so the hooks it sets have to be cleared in its own body.
TEST(SynchronizaceAkce, ConfirmingASheetThatDiffersInSepnoShowsTheFormMarksTheRecordAndSendsNothing) {
    Sheet s;
    sepnotest::Prostredi env;
    sepnotest::Uzivatel u(s.d.db());
    sepnotest::nastavStav(s, TStavVUREVTyp::szOhlaseno);
    env.odpovezNa("PotvrzeniOhlasenePrepravy",
                  "<y:Code>200</y:Code><po:DatumACasPotvrzeni>2025-07-16T15:00:00+02:00</po:DatumACasPotvrzeni>");
    // SEPNO holds the sheet without loading places and carriers: it differs.
    env.odpovezNa("DetailPrepravy", "<y:Code>200</y:Code><g:Preprava><g:Icol>CZA00123</g:Icol><g:StavPrepravyId>12"
                                    "</g:StavPrepravyId></g:Preprava>");
    // Starts from empty services, so the check after Instaluj proves that this call supplied all
    // three of them.
    gAkceSepnoSluzby = TAkceSepnoSluzby();
    TfrmDAAkceSepno::Instaluj();
    ASSERT_TRUE(gAkceSepnoSluzby.PorovnaniSFormularem && gAkceSepnoSluzby.PorovnaniPoAkci &&
                gAkceSepnoSluzby.TichaSynchronizace);
    int zobrazeno = 0;
    // Returning 0 plays a user who closes the form without synchronising, so the difference
    // remains and the confirmation must not go out.
    TfrmDAPorovnaniZaznamuSepno::OnExecModal = [&](TfrmDAPorovnaniZaznamuSepno& f) {
        ++zobrazeno;
        EXPECT_EQ(f.FPorovnani->FPrepravaWS.PREPRAVA.ICOL, QStringLiteral("CZA00123"));
        EXPECT_TRUE(f.NalezenProblem());
        return 0;
    };
    TPotvrzeniPrepravy o(s.d.db(), s.idPre, &env.pripojeni);
    ASSERT_TRUE(o.Kontroly());
    {
        TfrmDAAkceSepno w;
        ASSERT_TRUE(w.p_Nastav(&o, false));
        w.p_Potvrzeni();
    }
    // The handler refers to zobrazeno, a local of this test, so it is taken off before the
    // function ends. The other globals are returned to their empty state along with it.
    TfrmDAPorovnaniZaznamuSepno::OnExecModal = nullptr;
    gAkceSepnoSluzby = TAkceSepnoSluzby();
    TOhlaseniPrepravy::OnOknoAkci = nullptr;
    TSeznamPreprav::OnOknoSeznamu = nullptr;
    EXPECT_GE(zobrazeno, 1);
    EXPECT_FALSE(env.pozadavky(QStringLiteral("DetailPrepravy")).empty());
    // A good answer to the confirmation was prepared above, so an empty list means that the
    // request was held back and not that it failed.
    EXPECT_TRUE(env.pozadavky(QStringLiteral("PotvrzeniOhlasenePrepravy")).empty());
    EXPECT_NE(std::find(env.boxy.begin(), env.boxy.end(),
                        QStringLiteral("Tento záznam přepravy obsahuje neaktuální údaje. Je třeba provést synchronizaci.")),
              env.boxy.end());
    EXPECT_EQ(s.d.scalarInt(QStringLiteral("select coalesce(ELP_K_SYNCHRONIZACI, 0) from ELP_PREPRAVA")), 1);
}

TEST(SynchronizaceAkce, EntryPointsDownloadTheSepnoSheetAndAFailedDownloadStartsNothing) {
    Sheet s;
    sepnotest::Prostredi env;
    sepnotest::Uzivatel u(s.d.db());
    sepnotest::nastavStav(s, TStavVUREVTyp::szOhlaseno);
    env.odpovezNa("DetailPrepravy", "<y:Code>500</y:Code><y:Error></y:Error><y:Message>Údržba</y:Message>");
    qint64 id = s.idPre;
    // Starts from success, so the value checked after the failed download must have been set by
    // the call.
    TStavSynchronizace stav = TStavSynchronizace::ssSpustenaOk;
    QString duvod;
    EXPECT_FALSE(TPorovnaniZaznamuSepno::TichaSynchronizace(s.d.db(), id, kEvident, QString(), &env.pripojeni, stav,
                                                            duvod));
    EXPECT_EQ(stav, TStavSynchronizace::ssNespustena);
    EXPECT_TRUE(duvod.contains(QStringLiteral("Údržba"))) << duvod.toStdString();
    EXPECT_FALSE(TPorovnaniZaznamuSepno::PorovnaniSFormularem(s.d.db(), id, kEvident, QString(), stav, &env.pripojeni,
                                                              true, TUcastnikPrepravy::upNil));
    // The entry with the form reports the same failed download by a state of its own,
    // ssNespustenaKvuliChybe, while the silent one above reports ssNespustena and puts the
    // server's text into duvod.
    EXPECT_EQ(stav, TStavSynchronizace::ssNespustenaKvuliChybe);
    bool shodne = true;
    EXPECT_FALSE(TPorovnaniZaznamuSepno::PorovnaniProste(s.d.db(), id, kEvident, &env.pripojeni, true, shodne));
    EXPECT_FALSE(shodne);
    EXPECT_EQ(s.d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA")), QStringLiteral("1234"));

    // Downloaded: the sheet without loading places and carriers differs from the local one.
    env.odpovezNa("DetailPrepravy", "<y:Code>200</y:Code><g:Preprava><g:Icol>CZA00123</g:Icol><g:StavPrepravyId>12"
                                    "</g:StavPrepravyId></g:Preprava>");
    const size_t pred = env.pozadavky(QStringLiteral("DetailPrepravy")).size();
    // The return value says whether the comparison took place, and shodne carries its result. Here
    // the call succeeds and the sheets differ; after the failed download both were false.
    EXPECT_TRUE(TPorovnaniZaznamuSepno::PorovnaniProste(s.d.db(), id, kEvident, &env.pripojeni, true, shodne));
    EXPECT_FALSE(shodne);
    EXPECT_EQ(env.pozadavky(QStringLiteral("DetailPrepravy")).size(), pred + 1);
}

}  // namespace

// The "SEPNO" caption of each pair grid stands in its caption row, beside the local
// caption, beginning over the first SEPNO column on every page, also after the window
// and its columns change their widths.
TEST_F(Synchronizace, TheSepnoCaptionStandsInItsRowOverTheSepnoColumns) {
    nastavIcol(s);
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    ws.PRIJEMCE.TEL = QStringLiteral("777 000 111");
    auto o = okno(ws);
    TfrmDAPorovnaniZaznamuSepno& f = o->f;
    f.show();
    QApplication::processEvents();
    const struct {
        int stranka;
        TADBGrid20* grid;
    } pripady[] = {{1, f.grdNakl}, {1, f.grdOdp}, {2, f.grdDoprava}};
    // A width of 0 means the size the window opens with. The second pass widens it, and the
    // captions have to follow the columns to their new places.
    for (const int sirka : {0, 1300}) {
        if (sirka > 0) f.resize(sirka, f.height());
        for (const auto& c : pripady) {
            SCOPED_TRACE(c.grid->objectName().toStdString() + " " + std::to_string(sirka));
            f.pcMain->setCurrentIndex(c.stranka);
            // Laying out the page may post further events, so a second round is run before
            // anything is measured.
            QApplication::processEvents();
            QApplication::processEvents();
            auto* popisek = f.findChild<QLabel*>(QStringLiteral("lblSepno_") + c.grid->objectName());
            ASSERT_NE(popisek, nullptr);
            QWidget* radek = popisek->parentWidget();
            ASSERT_TRUE(popisek->isVisible());
            EXPECT_TRUE(radek->rect().contains(popisek->geometry())) << "the caption leaves its row";
            // Lying inside the row is not enough: a label narrower than its size hint would fit
            // and still show a cut text.
            EXPECT_GE(popisek->width(), popisek->sizeHint().width()) << "the caption is cut";
            for (QLabel* jiny : radek->findChildren<QLabel*>())
                if (jiny != popisek) {
                    EXPECT_FALSE(jiny->geometry().intersects(popisek->geometry()));
                }
            EXPECT_FALSE(radek->geometry().intersects(c.grid->geometry())) << "the caption row lies over the grid";
            int sepno = -1;
            // The first SEPNO column is the one right after Stav. The loop stops one column early,
            // so that i + 1 is still a column, and sepno stays -1 if Stav is not found.
            for (int i = 0; i + 1 < c.grid->ColumnCount(); ++i)
                if (c.grid->Column(i)->FieldName() == QLatin1String("Stav")) sepno = i + 1;
            ASSERT_GE(sepno, 0);
            QWidget* spolecny = radek->parentWidget();
            // The caption and the grid's viewport have different parents, so both positions are
            // converted to the widget they share before they are compared. A difference of two
            // pixels is allowed.
            const int sloupec =
                c.grid->viewport()->mapTo(spolecny, QPoint(c.grid->columnViewportPosition(sepno), 0)).x();
            EXPECT_NEAR(popisek->mapTo(spolecny, QPoint(0, 0)).x(), sloupec, 2);
        }
    }
}

namespace {

// The reporter's caption leaves out its empty parts: no "Ohlašovatel:  ," for an empty
// record; a record without a reporter hides the caption with its value.
TEST(SepnoPorovnaniOhlasovatel, TheCaptionLeavesOutEmptyParts) {
    const struct {
        const char* ico;
        const char* nazev;
        const char* text;
    } pripady[] = {
        {"", "", ""},
        {"", "   ", ""},
        {"1234", "", "00001234"},
        {"", "Kovošrot Ústí nad Orlicí", "Kovošrot Ústí nad Orlicí"},
        {"1234", "Kovošrot Ústí nad Orlicí", "00001234, Kovošrot Ústí nad Orlicí"},
    };
    // A name made of blanks counts as empty, and the IČO is filled up to eight digits, "1234" to
    // "00001234". The comma appears only when both parts are there.
    for (const auto& p : pripady) {
        TUcastnik u;
        u.ICO = QString::fromUtf8(p.ico);
        u.NAZEV = QString::fromUtf8(p.nazev);
        EXPECT_EQ(TfrmDAPorovnaniZaznamuSepno::TextOhlasovatele(u), QString::fromUtf8(p.text)) << p.ico << "|" << p.nazev;
    }
}

}  // namespace

TEST_F(Synchronizace, AnEmptyRecordShowsNoReporterCaption) {
    TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
    // With sender and recipient both empty, the window has nobody to name as the reporter, so the
    // value stays empty and its caption has to be hidden with it.
    ws.ODESILATEL = TUcastnik();
    ws.PRIJEMCE = TUcastnik();
    auto o = okno(ws);
    TfrmDAPorovnaniZaznamuSepno& f = o->f;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.lblOhlasovatel->text(), QString());
    EXPECT_FALSE(f.lblOhlasovatel->isVisible());
    EXPECT_FALSE(f.lblOhlasovatelPopis->isVisible()) << "the caption stands without its value";
    if (const QString p = nerta::testing::keptPath(QStringLiteral("porovnani_prazdny_zaznam.png")); !p.isEmpty())
        f.grab().save(p);
    f.hide();
}

// The state in SEPNO and the sender's type: a record SEPNO holds without them leaves the
// captions out with their empty values; a record with them shows each caption with its
// value (state 2 "Ohlášeno", type 1 the producer's).
TEST_F(Synchronizace, AnEmptyRecordShowsNoStateOrSenderTypeCaption) {
    struct Pripad {
        quint16 stav, typ;
        const char *textStavu, *textTypu;
    };
    for (const Pripad& p : {Pripad{0, 0, "", ""}, Pripad{2, 1, "Ohlášeno", "(1) Původce / Stacionární zařízení"}}) {
        SCOPED_TRACE(p.stav);
        TPrepravaStruct ws = sepnoZ(s.d.db(), s.idPre);
        ws.PREPRAVA.STAV = p.stav;
        ws.PREPRAVA.TYP_ODESILATELE = p.typ;
        auto o = okno(ws);
        TfrmDAPorovnaniZaznamuSepno& f = o->f;
        f.show();
        QApplication::processEvents();
        // The two captions are looked up by object name. The assertion after them stops the test
        // if one is renamed, before a null pointer is used.
        auto* stavPopis = f.findChild<QLabel*>(QStringLiteral("lblStavPopis"));
        auto* typPopis = f.findChild<QLabel*>(QStringLiteral("lblTypOdesilatelePopis"));
        ASSERT_TRUE(stavPopis && typPopis);
        EXPECT_EQ(stavPopis->text(), QStringLiteral("Stav v SEPNO:"));
        EXPECT_EQ(typPopis->text(), QStringLiteral("Typ odesílatele:"));
        // An empty expected text also means that the label and its caption must be hidden, so the
        // first character of the text decides the expected visibility of both.
        const bool stav = *p.textStavu != 0, typ = *p.textTypu != 0;
        EXPECT_EQ(f.lblStav->text(), QString::fromUtf8(p.textStavu));
        EXPECT_EQ(f.lblTypOdesilatele->text(), QString::fromUtf8(p.textTypu));
        EXPECT_EQ(stavPopis->isVisible(), stav) << "the state's caption and its value go together";
        EXPECT_EQ(f.lblStav->isVisible(), stav);
        EXPECT_EQ(typPopis->isVisible(), typ) << "the sender type's caption and its value go together";
        EXPECT_EQ(f.lblTypOdesilatele->isVisible(), typ);
        if (const QString k = nerta::testing::keptPath(QStringLiteral("porovnani_stav_typ_%1.png").arg(p.stav));
            !k.isEmpty())
            f.grab().save(k);
        f.hide();
    }
}
