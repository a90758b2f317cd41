// The windows of the transport records and of the two programs.
#include <memory>

#include "Db.h"
#include "FormFit.h"
#include "TestDatabase.h"
#include "fDAPodlimitniPreprava.h"
#include "fDAPrilohy.h"
#include "fDARoleEvidenta.h"
#include "fDASubFiltr.h"
#include "fDAZruseniDuvod.h"
#include <QPlainTextEdit>

#include "fDAAkceSepno.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "fDAStornoDuvod.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "fDAVudadPorovnaniSubjektuMulti.h"
#include "fDAVudadPrirazeniUcastniku.h"
#include "fDANakladkaL.h"
#include "fDAVudadSidloProvoz.h"
#include "fDAVudadU.h"
#include "uDAVudadDataSety.h"
#include "fIBServer.h"
#include "fLauncherMain.h"
#include "ADBGrid20.h"
#include "fLogged_s.h"
#include "fMain.h"
#include "uDAVudadTridy.h"

namespace formfit {

namespace {

db::Database* produkt() { return &Produkt().db(); }

// A transport with one loading place and two wastes of the small-quantity exemption.
qint64 preprava() {
    TPreprava p;
    const qint64 id = p.Insert(produkt());
    TUcastnik u;
    u.NAZEV = QStringLiteral("Místo nakládky");
    TNakladka n;
    n.PORADOVE_CISLO = 1;
    n.ID_PREPRAVA = id;
    n.ID_UCASTNIK = u.Insert(produkt());
    n.Insert(produkt());
    int poradi = 1;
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

}  // namespace

std::vector<TFormular> FormulareProgramy() {
    return {
        {"TfrmDAVudadU",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             {
                 auto h = TVudadDataSety::Hlavicka(t, 1, false);
                 h->open();
                 TfrmDAVudadU w(h.get(), 1, false);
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
        {"TfrmDAVudadDokladU",
         [](const TKontrola& k) {
             TfrmDAVudadDokladU w;
             k(w);
         }},
        {"TfrmDAPodlimitniPreprava",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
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
             u.NAZEV = QStringLiteral("Technické služby města s velmi dlouhým názvem, s.r.o.");
             u.ULICE = QStringLiteral("Průmyslová 1234/56");
             u.OBEC = QStringLiteral("Ústí nad Labem");
             u.PSC = QStringLiteral("40001");
             u.TEL = QStringLiteral("+420 777 123 456");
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
             TStornoPrepravy o(produkt(), preprava(), &pp);
             TfrmDAAkceSepno w;
             w.p_Nastav(&o, false);
             w.memPrubeh->setPlainText(QStringLiteral("Navázání spojení s webovou službou          OK"));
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
             sepno.PREPRAVA.ICOL = QStringLiteral("CZA00123");
             TPorovnaniZaznamuSepno e(produkt(), id, -1, QString(), sepno);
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
        {"TfrmDAPrilohy",
         [](const TKontrola& k) {
             TfrmDAPrilohy w;
             k(w);
         }},
        {"TfrmMain (Halvern)",
         [](const TKontrola& k) {
             TfrmMain w(THalvernCommandLine::Parse({}));
             k(w);
         }},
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
             w.setLogged->setTransaction(t);
             k(w);
             t->rollback();
         }},
        {"TfrmMain (Pelvant)",
         [](const TKontrola& k) {
             pelvant::TfrmMain w(nullptr, QString());
             k(w);
         }},
    };
}

}  // namespace formfit
