// The windows of the transport records and of the two programs.
#include <memory>

#include "Db.h"
#include "FormFit.h"
#include "TestDatabase.h"
#include "fDAPodlimitniPreprava.h"
#include <QMainWindow>

#include "fDAEmptyKont.h"
#include "fDAIcol.h"
#include "fDAInfo.h"
#include "fDAKontrolaZrusStorno.h"
#include "fDAPrilohy.h"
#include "fDAStornoInfo.h"
#include "fDATerminyEvid.h"
#include "fDATerminyZaz.h"
#include "fDAUpravaIntCisla.h"
#include "fDAVudad.h"
#include "fDAVudadGenInfo.h"
#include "fDAVudadGenWarn.h"
#include "fDAVudadHO.h"
#include "fDAVudadL.h"
#include "fDAVudadSmazHlav.h"
#include "fDAVudadSmazaniZruseni.h"
#include "fDAVudadSpusteniInfo.h"
#include "fDAVudadUcastnik.h"
#include "fDAZobrazeniOdpEvi.h"
#include "fHromTiskDotaz.h"
#include "fPreOdpNakl.h"
#include "fSubK.h"
#include "fSubKU.h"
#include "fDARoleEvidenta.h"
#include "fDASubFiltr.h"
#include "fDAZruseniDuvod.h"
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "AEdit.h"

#include "fDAAkceSepno.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "fDAStornoDuvod.h"
#include "fDAEmailRepair.h"
#include "fDASepnoLogin.h"
#include "fDASepnoLoginU.h"
#include "fDAUzivL.h"
#include "fDAVudadSendMail.h"
#include "fHromadnePorovnani.h"
#include "fHromadnePorovnaniInfo.h"
#include "fHromadnePorovnaniOznaceni.h"
#include "fHromadnePorovnaniVyber.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "fDAVudadGenEvid.h"
#include "fDAVudadPorovnaniSubjektuMulti.h"
#include "fDAElpnoporovnaniSubjektu.h"
#include "fDAElpnoporovnaniSubjektuAll.h"
#include "fDAVudadProblemoveSubjekty.h"
#include "fDAVudadPrirazeniUcastniku.h"
#include "fDANakladkaL.h"
#include "fDANakladkaOdpU.h"
#include "fDAOznaceniVozidla.h"
#include "fDAPrintImg.h"
#include "fDAVudadSidloProvoz.h"
#include "fDAVudadU.h"
#include "fDADopravceU.h"
#include "fDAInfoVrak.h"
#include "fDAZnackaLov.h"
#include "fDAZnackaVyber.h"
#include "fEVuzL.h"
#include "fEVuzLU.h"
#include "uDAVudadDataSety.h"
#include "fIBServer.h"
#include "fLauncherMain.h"
#include "ADBGrid20.h"
#include "fLogged_s.h"
#include "fDAVudadParams.h"
#include "fDAVudadParamsCopy.h"
#include "uDAVudadParams.h"
#include <QTabWidget>
#include "fMain.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"

namespace formfit {

namespace {

// The database belongs to the object behind Produkt(), so the pointer is only borrowed and no
// caller may delete it. Windows and Insert() calls take this pointer, while the datasets built
// here take the default transaction of the same database.
db::Database* produkt() { return &Produkt().db(); }

// A transport with one loading place and two wastes of the small-quantity exemption.
// A transport of two waste rows 130205 from one loading place; pStacionarni: its sender
// is the evident's own stationary facility (the register's mode of a sender: the waste
// editor shows the wreck row for a waste that comes from wrecks).
qint64 preprava(bool pStacionarni = false) {
    // Rows go in from parent to child, because each one stores the key of a row before it:
    // participant, transport, loading place, wastes. The result is the key from p.Insert(), which
    // callers hand to a window or use to find the transport in a dataset. Nothing here starts or
    // ends a transaction; that is left to the caller. Without pStacionarni the transport gets no
    // sender and keeps the defaults of TPreprava.
    TPreprava p;
    if (pStacionarni) {
        TUcastnik odesilatel;
        odesilatel.NAZEV = QStringLiteral("Autovrakoviště Kolín");
        odesilatel.ICO = QStringLiteral("00283042");
        odesilatel.IDSUB = 1;
        p.ODESILATEL = odesilatel.Insert(produkt());
        p.EVIDENT = 1;
        p.TYP_ODESILATELE = 1;
    }
    const qint64 id = p.Insert(produkt());
    TUcastnik u;
    u.NAZEV = QStringLiteral("Místo nakládky");
    TNakladka n;
    n.PORADOVE_CISLO = 1;
    n.ID_PREPRAVA = id;
    // The loading place needs two keys, the transport's and that of its own participant, so both
    // are inserted before it. The wastes read n.ID, so this row in turn has to be inserted before
    // the loop.
    n.ID_UCASTNIK = u.Insert(produkt());
    n.Insert(produkt());
    int poradi = 1;
    // Two passes: the first waste gets PORADOVE_CISLO 1 and UN number 1203, the second gets 2 and
    // 3077. Both hang on the same loading place with the same waste code and a quantity of 0.5.
    for (const char* un : {"1203", "3077"}) {
        TPreOdpad o;
        o.PORADOVE_CISLO = poradi++;
        o.NAKLADKA = n.ID;
        o.KOD_ODP = QStringLiteral("130205");
        o.ADR_PREP_KTG = QStringLiteral("2");
        o.ADR_UNCISLO = QString::fromLatin1(un);
        o.MNOZSTVI = 0.5;
        o.ADR_TISK = true;
        o.Insert(produkt());
    }
    return id;
}

// The waste editor over the first waste of a transport (preprava), opened as the
// register opens it on a waste row.
void editorOdpadu(const TKontrola& k, bool pStacionarni) {
    // The transaction is started before anything is written, so that the rollback at the end can
    // undo the transport and the update together. An earlier window may have left it active, hence
    // the test.
    db::Transaction* t = Produkt().db().defaultTransaction();
    if (!t->active()) t->start();
    {
        // The environment is reached through static calls: the two callbacks supply the database
        // and the login, and p_Clear() below ends it. It is set up before the datasets and the
        // window are made.
        TGeh::p_InicializationMini(QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = produkt(); },
                                   [](QString& pLogin) { pLogin = QStringLiteral("NOVAK"); });
        const qint64 id = preprava(pStacionarni);
        db::Query q(t);
        // preprava() sets EVIDENT only for a stationary sender. This update gives the transport
        // evident 1 in both cases, the same number that Hlavicka() is asked for below, and it runs
        // before that dataset is opened.
        q.setSql(QStringLiteral("update ELP_PREPRAVA set ELP_EVIDENT = 1 where ELP_ID = :ID"));
        q.setParam(QStringLiteral("ID"), id);
        q.execQuery();
        auto h = TVudadDataSety::Hlavicka(t, 1, false);
        h->open();
        // The editor is given datasets and no transport id, so the current row of the header
        // decides which transport it works on. locate() puts it on the one just inserted.
        h->locate(QStringLiteral("ELP_ID"), id);
        auto n = TVudadDataSety::Nakladky(t, id);
        n->open();
        // Each detail dataset is opened for the key of the one above it. With preprava() there is
        // one loading place, so its ELN_ID is passed; an empty dataset has no current row to read,
        // and -1 is passed in its place.
        auto o = TVudadDataSety::Odpady(t, n->isEmpty() ? -1 : n->asInt64(QStringLiteral("ELN_ID")));
        o->open();
        TfrmDANakladkaOdpUParams p;
        // The parameters take bare pointers, and h, n and o keep the ownership. They are declared
        // before w, so the window is destroyed before its data.
        p.SetHlavicka = h.get();
        p.SetNakladky = n.get();
        p.SetOdpady = o.get();
        p.RezimZobrazeni = TRezimZObrazeni::rzOdp;
        TfrmDANakladkaOdpU w(p, true);
        k(w);
    }
    // The inner block has ended by now, so the window and its datasets are gone before the
    // environment and the transaction they worked with. Moving either call into the block would
    // pull these from under a living window.
    TGeh::p_Clear();
    if (t->active()) t->rollback();
}

// A register dialog opened with the program environment of Olm.
void vOlm(const TKontrola& k, const std::function<void(const TKontrola&)>& pOtevri) {
    // The callback has to create the window, pass it to k and let it die before returning, because
    // p_Clear() follows. No transaction is started here; one that the window left active is
    // committed, so unlike in editorOdpadu() its changes stay in the database.
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = produkt(); },
        [](QString& s) { s = QStringLiteral("FORMFIT"); });
    pOtevri(k);
    if (Produkt().db().defaultTransaction()->active()) Produkt().db().defaultTransaction()->commit();
    TGeh::p_Clear();
}

// The select has no where clause, so it covers the whole of ELP_UCASTNIK. Both TfrmDAVudadUcastnik
// and TfrmPreOdpNakl receive it below, so a change of its columns reaches both windows.
const QString kUcastnici = QStringLiteral(
    "select ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ from ELP_UCASTNIK");

}  // namespace

// The module parameters window of an administrator on one topic and tab.
void ParametryVudad(const TKontrola& k, const QString& pTema, int pTab) {
    // The window is opened as ADMIN under a transaction that is rolled back at the end, so what is
    // written through it while k runs is not kept. pTema has to be a topic text known to
    // p_SelectTopic(), and pTab is an index counted from 0.
    db::Transaction* t = Produkt().db().defaultTransaction();
    if (!t->active()) t->start();
    TGeh::p_InicializationMini(QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = produkt(); },
                               [](QString& pLogin) { pLogin = QStringLiteral("ADMIN"); });
    {
        TVudadParams p(produkt());
        // The values are loaded before p_Clone() is called, because the window works on the clone
        // and would otherwise get a copy of an unloaded p.
        p.p_Load(0, QStringLiteral("ADMIN"), TVudadParams::TParamTyp::tpAll);
        TfrmDAVudadParams w(p.p_Clone());
        w.p_SelectTopic(pTema);
        // The topic is selected first and the tab after it, so the index applies to the tabs as
        // the chosen topic leaves them.
        w.pgcParams->setCurrentIndex(pTab);
        k(w);
    }
    TGeh::p_Clear();
    if (t->active()) t->rollback();
}

// Turns the table into thirteen entries that each call ParametryVudad() with their own topic and
// tab, and adds the copy window as the fourteenth. No window is opened here: that happens when the
// caller runs the function stored in an entry.
std::vector<TFormular> ParametryVudadOkna() {
    struct Okno {
        const char* nazev;
        // Topic text in UTF-8, passed to p_SelectTopic() and so bound to the wording of the
        // window's topics.
        const char* tema;
        // Tab index. In the rows named by scope, globální goes with 0, evident with 1 and uživatel
        // with 2.
        int tab;
    };
    static const Okno okna[] = {
        {"TfrmDAVudadParams (Obecné)", "Obecné", 0},
        {"TfrmDAVudadParams (Přihlášení do SEPNO)", "Přihlášení do SEPNO", 0},
        {"TfrmDAVudadParams (Zobrazení)", "Zobrazení", 2},
        {"TfrmDAVudadParams (Zadávání, evident)", "Zadávání / dosazování", 1},
        {"TfrmDAVudadParams (Zadávání, uživatel)", "Zadávání / dosazování", 2},
        {"TfrmDAVudadParams (Tisk)", "Tisk", 2},
        {"TfrmDAVudadParams (Lhůty)", "Hlídání legislativních lhůt", 2},
        {"TfrmDAVudadParams (Generování, globální)", "Generování evidence odpadů", 0},
        {"TfrmDAVudadParams (Generování, uživatel)", "Generování evidence odpadů", 2},
        {"TfrmDAVudadParams (Kontroly, globální)", "Kontroly a upozornění", 0},
        {"TfrmDAVudadParams (Kontroly, uživatel)", "Kontroly a upozornění", 2},
        {"TfrmDAVudadParams (Notifikace, globální)", "Zasílání notifikací", 0},
        {"TfrmDAVudadParams (Notifikace, uživatel)", "Zasílání notifikací", 2},
    };
    std::vector<TFormular> v;
    // The row is captured by value, so the stored function needs nothing from this loop when it
    // runs later. The copy holds two pointers to string literals, which live as long as the
    // program. fromUtf8() is needed because the topics contain Czech letters.
    for (const Okno& o : okna)
        v.push_back({o.nazev, [o](const TKontrola& k) { ParametryVudad(k, QString::fromUtf8(o.tema), o.tab); }});
    v.push_back({"TfrmDAVudadParamsCopy", [](const TKontrola& k) {
                     db::Transaction* t = Produkt().db().defaultTransaction();
                     if (!t->active()) t->start();
                     TGeh::p_InicializationMini(QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = produkt(); },
                                                [](QString& pLogin) { pLogin = QStringLiteral("ADMIN"); });
                     {
                         TfrmDAVudadParamsCopy w(0, QStringLiteral("ADMIN"), produkt());
                         k(w);
                     }
                     TGeh::p_Clear();
                     if (t->active()) t->rollback();
                 }});
    return v;
}

// Returns the parameter windows followed by those of the table below. An entry pairs a name with a
// function that prepares data, builds the window, passes it to k and cleans up; building the list
// runs none of them. The windows die with the function, so k must not keep the reference it gets.
// The entries share one default transaction and static hooks such as OnExecModal, so the state one
// leaves behind is what the next one meets.
std::vector<TFormular> FormulareProgramy() {
    std::vector<TFormular> v = ParametryVudadOkna();
    std::vector<TFormular> ostatni = {
        {"TfrmDAVudadU",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             {
                 // The header dataset is opened before the window is built on it and outlives it,
                 // as it is declared first. The block closes both before the rollback ends their
                 // transaction.
                 auto h = TVudadDataSety::Hlavicka(t, 1, false);
                 h->open();
                 TfrmDAVudadU w(h.get(), 1, false);
                 k(w);
             }
             if (t->active()) t->rollback();
         }},
        // The notes and the remarks as long as their columns take (200 and 80 characters).
        {"TfrmDAVudadU nejdelší poznámky",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             {
                 auto h = TVudadDataSety::Hlavicka(t, 1, false);
                 h->open();
                 TfrmDAVudadU w(h.get(), 1, false);
                 // Put in once the window has shown (its showing loads the defaults).
                 QTimer::singleShot(0, &w, [&w] {
                     // A zero timer fires from the event loop, so these lines run only while k
                     // lets events be processed. As w is the timer's context object, the call is
                     // dropped if the window is destroyed before that, and the captured reference
                     // is not used after its end.
                     w.memPoznamkaADR->setPlainText(Nejdelsi(200));
                     w.memPoznamkaEvidenta->setPlainText(Nejdelsi(200));
                     w.edtPoznamka->setText(Nejdelsi(80));
                     w.edtInterniPoznamka->setText(Nejdelsi(80));
                 });
                 k(w);
             }
             if (t->active()) t->rollback();
         }},
        {"TfrmDANakladkaL",
         [](const TKontrola& k) {
             TfrmDANakladkaL w(produkt(), -1);
             k(w);
         }},
        {"TfrmDAVudadSidloProvoz",
         [](const TKontrola& k) {
             TfrmDAVudadSidloProvoz w(produkt(), -1, -1);
             k(w);
         }},
        {"TfrmDANakladkaOdpU", [](const TKontrola& k) { editorOdpadu(k, false); }},
        {"TfrmDANakladkaOdpU (odpad z autovraku)", [](const TKontrola& k) { editorOdpadu(k, true); }},
        {"TfrmDAOznaceniVozidla",
         [](const TKontrola& k) {
             TfrmDAOznaceniVozidla w;
             w.Nastav(2, QStringLiteral("V"));
             k(w);
         }},
        {"TfrmDAPrintImg",
         [](const TKontrola& k) {
             TfrmDAPrintImg w;
             k(w);
         }},
        {"TfrmDAVudadDokladU",
         [](const TKontrola& k) {
             TfrmDAVudadDokladU w;
             k(w);
         }},
        {"TfrmDAZnackaLov",
         [](const TKontrola& k) {
             TfrmDAZnackaLov w(produkt());
             k(w);
         }},
        {"TfrmDAZnackaVyber",
         [](const TKontrola& k) {
             TfrmDAZnackaVyber w(nullptr, produkt());
             k(w);
         }},
        {"TfrmDAInfoVrak",
         [](const TKontrola& k) {
             TfrmDAInfoVrak w(QStringLiteral("Služba"), {QStringLiteral("Plánovaná odstávka")});
             k(w);
         }},
        {"TfrmEVuzL",
         [](const TKontrola& k) {
             TfrmEVuzL w(produkt());
             w.Priprav(0, false, QString(), QString());
             w.Otevri();
             k(w);
         }},
        {"TfrmEVuzLU",
         [](const TKontrola& k) {
             TfrmEVuzL l(produkt());
             l.Priprav(0, false, QString(), QString());
             l.Otevri();
             // The list window only supplies its dataset here and is not passed to k. It has to be
             // prepared and opened before append(), which puts the dataset on a new, unsaved row
             // for the editor. The cancel() after the check discards that row.
             l.DataSet()->append();
             TfrmEVuzLU w(l.DataSet(), 0);
             k(w);
             l.DataSet()->cancel();
         }},
        {"TfrmDADopravceU",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             {
                 auto h = TVudadDataSety::Hlavicka(t, 1, false);
                 h->open();
                 auto dopr = TVudadDataSety::Dopravci(t, -1);
                 dopr->open();
                 TfrmDADopravceUParams par;
                 par.Dataset = dopr.get();
                 par.SetHlavicka = h.get();
                 TfrmDADopravceU w(par, false);
                 k(w);
             }
             if (t->active()) t->rollback();
         }},
        {"TfrmDAPodlimitniPreprava",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             // The argument is evaluated before the constructor runs, so the transport with its
             // two wastes is already stored when the window starts. The transaction is started
             // above it because these rows are to go with the rollback.
             TfrmDAPodlimitniPreprava w(produkt(), preprava());
             k(w);
             if (t->active()) t->rollback();
         }},
        {"TfrmDARoleEvidenta",
         [](const TKontrola& k) {
             TUcastnik u;
             u.ICO = QStringLiteral("12345678");
             u.ICZ = QStringLiteral("CZA00001");
             u.ZUJ = QStringLiteral("554782");
             // The longest participant ELP_UCASTNIK holds: a name and a street of 255
             // characters, a municipality of 60, a telephone of 50.
             u.NAZEV = Nejdelsi(255);
             u.ULICE = Nejdelsi(255);
             u.OBEC = Nejdelsi(60);
             u.PSC = QStringLiteral("40001");
             // Exactly 50 characters: two numbers of 16, two separators of 2 and an extension of
             // 14. Count again when the text is edited, since one character more would exceed the
             // column.
             u.TEL = QStringLiteral("+420 777 123 456, +420 608 987 654, linka 123 4567");
             TfrmDARoleEvidenta w(u, u);
             k(w);
         }},
        {"TfrmDASubFiltr",
         [](const TKontrola& k) {
             TfrmDASubFiltr w(QString(), QString(), QString(), false);
             k(w);
         }},
        {"TfrmDAVudadPrirazeniUcastniku",
         [](const TKontrola& k) {
             TfrmDAVudadPrirazeniUcastniku w;
             k(w);
         }},
        {"TfrmDAAkceSepno",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             TParametryPripojeni pp;
             pp.Url = QStringLiteral("https://127.0.0.1/ver01_06/Sepno_t.svc");
             // The cancellation object takes the address of pp, and the window takes that of the
             // object. The order of declaration pp, o, w makes each one outlive its user.
             TStornoPrepravy o(produkt(), preprava(), &pp);
             TfrmDAAkceSepno w;
             w.p_Nastav(&o, false);
             w.memPrubeh->setPlainText(QStringLiteral("Navázání spojení s webovou službou\tOK"));
             k(w);
             if (t->active()) t->rollback();
         }},
        {"TfrmDAPorovnaniZaznamuSepno",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             const qint64 id = preprava();
             TPrepravaStruct sepno;
             sepno.LoadFromDB(produkt(), id);
             // The comparison needs two versions of one transport. This one is loaded from the row
             // just inserted and then given an ICOL that preprava() does not set, so the window
             // has a difference to show.
             sepno.PREPRAVA.ICOL = QStringLiteral("CZA00123");
             TPorovnaniZaznamuSepno e(produkt(), id, -1, QString(), sepno);
             // The comparison is run before the window is initialised from it. FDb and FPorovnani
             // are likewise set before Inicializace(), since the constructor receives neither.
             e.PorovnaniSeSepnem();
             TfrmDAPorovnaniZaznamuSepno w;
             w.FDb = produkt();
             w.FPorovnani = &e;
             w.Inicializace();
             k(w);
             if (t->active()) t->rollback();
         }},
        {"TfrmDAStornoDuvod",
         [](const TKontrola& k) {
             TfrmDAStornoDuvod w;
             w.p_Priprav(nullptr, 0, true, nullptr);
             k(w);
         }},
        {"TfrmDASepnoLogin",
         [](const TKontrola& k) {
             TfrmDASepnoLogin w(produkt());
             w.p_Nastav(true, QStringLiteral("NOVAK"));
             k(w);
         }},
        {"TfrmDASepnoLoginU",
         [](const TKontrola& k) {
             TfrmDASepnoLoginU w(produkt());
             w.p_Priprav(QStringLiteral("NOVAK"), -1);
             k(w);
         }},
        {"TfrmDAUzivL",
         [](const TKontrola& k) {
             TfrmDAUzivL w(produkt());
             k(w);
         }},
        {"TfrmDAEmailRepair",
         [](const TKontrola& k) {
             TfrmDAEmailRepair w;
             k(w);
         }},
        {"TfrmDAVudadSendMail",
         [](const TKontrola& k) {
             TfrmDAVudadSendMail w(produkt(), preprava());
             k(w);
         }},
        {"TfrmHromadnePorovnaniVyber",
         [](const TKontrola& k) {
             THromadnePorovnaniParams p;
             p.DB = produkt();
             TfrmHromadnePorovnaniVyber w;
             w.p_Nastav(p);
             k(w);
         }},
        {"TfrmHromadnePorovnani",
         [](const TKontrola& k) {
             THromadnePorovnaniParams p;
             p.DB = produkt();
             TfrmHromadnePorovnani w(p);
             k(w);
         }},
        {"TfrmHromadnePorovnaniOznaceni",
         [](const TKontrola& k) {
             TfrmHromadnePorovnaniOznaceni w;
             k(w);
         }},
        {"TfrmHromadnePorovnaniInfo",
         [](const TKontrola& k) {
             TfrmHromadnePorovnaniInfo w(3, 1, QString());
             k(w);
         }},
        {"TfrmDAZruseniDuvod",
         [](const TKontrola& k) {
             TfrmDAZruseniDuvod w;
             k(w);
         }},
        {"TfrmDAVudadAktualizaceSubjektu",
         [](const TKontrola& k) {
             TfrmDAVudadAktualizaceSubjektu w;
             k(w);
         }},
        {"TfrmDAElpnoporovnaniSubjektuMulti",
         [](const TKontrola& k) {
             TfrmDAElpnoporovnaniSubjektuMulti w;
             k(w);
         }},
        {"TfrmDAElpnoporovnaniSubjektu",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             {
                 // A sender linked to subject 3 whose street changed since.
                 TUcastnik u;
                 u.IDSUB = 3;
                 u.ICO = QStringLiteral("1234");
                 u.ICZ = QStringLiteral("CZB01003");
                 u.NAZEV = QStringLiteral("Odpadové hospodářství Frýdek-Místek a.s.");
                 u.ULICE = QStringLiteral("Stará cesta 1");
                 u.OBEC = QStringLiteral("Brno");
                 u.PSC = QStringLiteral("60200");
                 u.ZUJ = QStringLiteral("582786");
                 TPreprava p;
                 p.ODESILATEL = u.Insert(produkt());
                 TfrmDAElpnoporovnaniSubjektu w;
                 // The sender is inserted before the transport that refers to it, and the
                 // transport is inserted within the argument list, so both rows exist when
                 // p_Priprav() begins. The window gets two databases: the product's, which holds
                 // this sender, and that of Dunsel().
                 w.p_Priprav(p.Insert(produkt()), produkt(), &Dunsel().db());
                 k(w);
             }
             if (t->active()) t->rollback();
         }},
        {"TfrmDAElpnoporovnaniSubjektuAll",
         [](const TKontrola& k) {
             TfrmDAElpnoporovnaniSubjektuAll w;
             k(w);
         }},
        {"TfrmDAVudadProblemoveSubjekty",
         [](const TKontrola& k) {
             TfrmDAVudadProblemoveSubjekty w;
             k(w);
         }},
        {"TfrmDAVudadProblemoveSubjekty (podrobnosti)",
         [](const TKontrola& k) {
             TfrmDAVudadProblemoveSubjekty w;
             // Stands in for a click on the link. Signals are public in Qt, so the label's own
             // signal can be emitted from here; slots connected directly to it have run by the
             // time emit returns, before k sees the window.
             emit w.lblZobrazit->linkActivated(QStringLiteral("z"));
             k(w);
         }},
        {"TfrmDAPrilohy",
         [](const TKontrola& k) {
             TfrmDAPrilohy w;
             k(w);
         }},
        {"TfrmSubK (kontakty subjektu)",
         [](const TKontrola& k) {
             TfrmSubK w(nullptr, produkt());
             w.fvIdSub = 1;
             w.FGetLovSubEvent = [](qint64&) { return false; };
             w.FRodivPrintEvent = [](db::DataSet*, const QString&, bool) {};
             // The handler is called by hand, after the subject and the two events are in place.
             // The events are stubs: one returns false and leaves its argument alone, the other
             // does nothing.
             w.chkFiltrClick();
             k(w);
         }},
        {"TfrmSubK (všechny kontakty)",
         [](const TKontrola& k) {
             TfrmSubK w(nullptr, produkt());
             w.chkFiltr->setChecked(true);
             w.chkFiltrClick();
             k(w);
         }},
        {"TfrmSubKU",
         [](const TKontrola& k) {
             TfrmSubK s(nullptr, produkt());
             s.chkFiltr->setChecked(true);
             s.chkFiltrClick();
             // The edit window works on the contact dataset of s, so s is filled first and, being
             // declared first, stays alive until w is gone. Only w goes to k.
             TfrmSubKU w(s.setSubK(), [](int) {});
             k(w);
         }},
        {"TfrmDAInfo",
         [](const TKontrola& k) {
             // Show() is static and creates the window itself, so the window is reached through
             // this hook. The hook holds k by reference and has to be reset below, or a later
             // Show() would use a reference that is no longer valid.
             TfrmDAInfo::OnExecModal = [&k](TfrmDAInfo& w) { k(w); };
             TfrmDAInfo::Show(QStringLiteral("Režim šablon: změny šablon se projeví ve všech nových identifikačních "
                                             "listech, které se z nich vytvoří."),
                              false);
             TfrmDAInfo::OnExecModal = nullptr;
         }},
        {"TfrmDAVudadGenEvid (hromadně)",
         [](const TKontrola& k) {
             TfrmDAVudadGenEvid w(produkt(), true, -1);
             w.boxOdesGenEvid->setChecked(true);
             w.boxPrijGenEvid->setChecked(true);
             w.boxPrijParova->setChecked(true);
             k(w);
         }},
        {"TfrmDAVudad (docked)",
         [](const TKontrola& k) {
             TGeh::p_InicializationMini(
                 QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = produkt(); },
                 [](QString& s) { s = QStringLiteral("FORMFIT"); });
             {
                 QMainWindow host;
                 host.resize(kNejvetsiOkno);
                 // The host becomes the parent of the register and, through setCentralWidget(),
                 // its owner, so the plain new needs no delete. k gets the host, because the
                 // register is checked as it sits inside a main window of size kNejvetsiOkno.
                 auto* w = new TfrmDAVudad(&host);
                 w->SetIdSubEvid(1);
                 host.setCentralWidget(w);
                 k(host);
             }
             if (Produkt().db().defaultTransaction()->active()) Produkt().db().defaultTransaction()->commit();
             TGeh::p_Clear();
         }},
        {"TfrmMain (Halvern)",
         [](const TKontrola& k) {
             // Without stored settings the window offers the connection dialog (not shown
             // without a display): a user cancels it, under an X server too.
             struct Storno {
                 // The hook answers the connection dialog with Rejected for as long as storno
                 // lives. storno is declared before w, so the answer is ready when the constructor
                 // of the main window runs and stays until the window is gone; the destructor
                 // takes it back even when k throws.
                 Storno() { TfrmIBServer::OnExecModal = [](TfrmIBServer&) { return int(QDialog::Rejected); }; }
                 ~Storno() { TfrmIBServer::OnExecModal = nullptr; }
             } storno;
             TfrmMain w(THalvernCommandLine::Parse({}));
             k(w);
         }},
        {"TfrmDAVudadSpusteniInfo", [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDAVudadSpusteniInfo w; k(w); }); }},
        {"TfrmDAUpravaInternihoCisla",
         [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDAUpravaInternihoCisla w(-1, produkt()); k(w); }); }},
        {"TfrmDAStornoInfo",
         [](const TKontrola& k) {
             TfrmDAStornoInfo w(false, QStringLiteral("Přeprava nebyla realizována;jiný důvod;třetí;čtvrtý;pátý"),
                                QStringLiteral("Komentář ke stornu"), false);
             k(w);
         }},
        {"TfrmDAVudadSmazHlav",
         [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDAVudadSmazHlav w(TStavVUREVTyp::szPotvrzeno); k(w); }); }},
        {"TfrmSmazaniZruseni",
         [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmSmazaniZruseni w(-1, produkt()); k(w); }); }},
        {"TfrmDAKontrolaZrusStorno",
         [](const TKontrola& k) {
             vOlm(k, [](const TKontrola& k) {
                 // The dataset is given no select and is not opened here. It is declared before w,
                 // which gets only its address.
                 db::DataSet hlavicka(produkt()->defaultTransaction());
                 TfrmDAKontrolaZrusStorno w(1, &hlavicka);
                 k(w);
             });
         }},
        {"TfrmDAIcol", [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDAIcol w(produkt(), 1); k(w); }); }},
        {"TfrmDAVudadL", [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDAVudadL w(produkt(), 1, QString()); k(w); }); }},
        {"TfrmDATerminyEvid",
         [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDATerminyEvid w(produkt(), [](qint64) {}); k(w); }); }},
        {"TfrmDATerminyZaz", [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDATerminyZaz w(produkt(), 1); w.PoZobrazeni(); k(w); }); }},
        {"TfrmDAVudadGenInfo",
         [](const TKontrola& k) {
             TfrmDAVudadGenInfo w(3, QString(), [](QObject*) {});
             k(w);
         }},
        {"TfrmDAVudadGenWarn",
         [](const TKontrola& k) {
             TfrmDAVudadGenWarn w;
             k(w);
         }},
        {"TfrmDAZobrazeniOdpEvi",
         [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDAZobrazeniOdpEvi w(produkt(), -1, false, true); k(w); }); }},
        {"TfrmDAVudadHO",
         [](const TKontrola& k) {
             TDAVudadVyber vyber;
             vyber.VybranoCelkem = 12;
             TfrmDAVudadHO w(vyber, nullptr);
             k(w);
         }},
        {"TfrmHromTiskDotaz", [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmHromTiskDotaz w(produkt(), 3); k(w); }); }},
        {"TfrmDAEmptyKont",
         [](const TKontrola& k) {
             TfrmDAEmptyKont w(QStringLiteral("VYPRÁZDNĚNÝ NEVYČIŠTĚNÝ KONTEJNER"));
             k(w);
         }},
        {"TfrmDAVudadUcastnik",
         [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmDAVudadUcastnik w(produkt(), kUcastnici); k(w); }); }},
        {"TfrmPreOdpNakl",
         [](const TKontrola& k) { vOlm(k, [](const TKontrola& k) { TfrmPreOdpNakl w(produkt(), kUcastnici); k(w); }); }},
        {"TfrmIBServer",
         [](const TKontrola& k) {
             TfrmIBServer w;
             k(w);
         }},
        {"TfrmIBServer (správce)",
         [](const TKontrola& k) {
             TfrmIBServer w;
             w.p_SetAdminMode();
             k(w);
         }},
        {"TfrmLogged_s",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             TfrmLogged_s w;
             // The dataset is moved to t before the window reaches k, so its reading falls under
             // the transaction started above.
             w.setLogged->setTransaction(t);
             k(w);
             t->rollback();
         }},
        {"TfrmMain (Pelvant)",
         [](const TKontrola& k) {
             // The namespace is needed: this TfrmMain is another class than the one built in the
             // Halvern entry.
             pelvant::TfrmMain w(nullptr, QString());
             k(w);
         }},
    };
    v.insert(v.end(), ostatni.begin(), ostatni.end());
    return v;
}

}  // namespace formfit
