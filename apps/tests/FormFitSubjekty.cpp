// The windows of the subjects and code-books.
#include <QDate>
#include <memory>

#include "CisUzemiAdrLov.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "FormFit.h"
#include "TestDatabase.h"
#include "fAdresaU.h"
#include "fBankLU.h"
#include "fCisFormulare.h"
#include "fCisL.h"
#include "fCisLovBase.h"
#include "fCisUcetSubL.h"
#include "fCisUcetSubU.h"
#include "fDAAres.h"
#include "fDASubL.h"
#include "fDASubSluc.h"
#include "fDASubUForm.h"
#include "fDASubUSezDoklEdit.h"
#include "fDASubUSezDokladu.h"
#include "fKtlL.h"
#include "fNakL.h"
#include "fOrpL.h"
#include "fPscLU.h"
#include "fSpeOficJmLU1.h"
#include "fStitky.h"
#include "fSubL.h"
#include "fSubLU.h"
#include "uGlobalEventHandler.h"

namespace formfit {

namespace {

// Builds the table of subject and code-book windows, where a callback opens one window over the
// product database and hands it to the check k. Some callbacks construct the window directly;
// others call a look-up, whose window reaches k through a static hook of its class (OnExecModal or
// OnShown). The hooks, the registry of look-up forms, the TGeh environment and the default
// transaction are shared by the callbacks, so these must run one at a time. TProstredi sets that
// state up at the start of a callback and takes it down at its end.
db::Database* produkt() { return &Produkt().db(); }

// The environment of the subject forms: program OLM, user NOVAK, the product database.
struct TProstredi {
    // The transaction is started only when none is active, so the constructor also works inside
    // one already running. The registry is emptied before the two Install calls, never after, so
    // that it cannot wipe what they set up and nothing stays from an earlier window.
    TProstredi() {
        db::Transaction* t = Produkt().db().defaultTransaction();
        if (!t->active()) t->start();
        TGeh::p_InicializationMini(QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = produkt(); },
                                   [](QString& pLogin) { pLogin = QStringLiteral("NOVAK"); });
        DAdbtlm::DA_LovForms().clear();
        CisFormulare::Install();
        CisUzemiAdrLov::Install();
    }
    // Runs at the end of the callback's scope, also when a callback returns early because its card
    // could not be prepared. The hooks are static and hold lambdas that captured k by reference,
    // so one left set would refer to a check that is gone. Declare the TProstredi object first in
    // a callback: locals are destroyed in reverse order, so windows and data sets go before the
    // transaction they use is rolled back.
    ~TProstredi() {
        TfrmCisL::OnExecModal = nullptr;
        TfrmCisLovBase::OnExecModal = nullptr;
        TfrmKtlL::OnExecModal = nullptr;
        TfrmNakL::OnExecModal = nullptr;
        TfrmDASubL::OnExecModal = nullptr;
        TfrmSubL::OnShown = nullptr;
        DAdbtlm::DA_LovForms().clear();
        DAdbtlm::DA_SubLFormHandler = nullptr;
        DAdbtlm::DA_SubjektListHandler = nullptr;
        TGeh::p_Clear();
        db::Transaction* t = Produkt().db().defaultTransaction();
        // Changes that a window left uncommitted are undone here, so they do not reach the next
        // window's check. This also ends a transaction that was already active when the
        // constructor ran.
        if (t->active()) t->rollback();
    }
};

// The card of a subject as the opening routine prepares it.
std::unique_ptr<TfrmDASubU> karta(qint64 pId) {
    TSubParam p = TSubParam::Create(produkt());
    p.pUserLogin = QStringLiteral("novak");
    p.pKodProg = QStringLiteral("OLM");
    auto k = std::make_unique<TfrmDASubU>();
    // p_Priprav works on this local; the caller gets only the card, not the id as it stands
    // afterwards.
    qint64 id = pId;
    // When the preparation fails, the card is destroyed with k and the caller gets null. Callers
    // must test for it, and they then skip the check.
    if (!k->p_Priprav(id, p)) return nullptr;
    return k;
}

// A code-book list opened by its look-up; the list is checked in its modal loop.
template <class TForm>
void lov(const TKontrola& k, const std::function<void()>& pLov) {
    // The order matters: the environment first, then the hook, then the look-up that opens the
    // window. TForm must be the class whose hook the opened window uses, which can be a base
    // class, and ~TProstredi must reset that hook; a new TForm needs its own line there.
    TProstredi prostredi;
    // Capturing k by reference is enough, because pLov runs and the hook is cleared before lov
    // returns. The 0 handed back equals QDialog::Rejected in Qt.
    TForm::OnExecModal = [&k](TForm& f) {
        k(f);
        return 0;
    };
    pLov();
}

}  // namespace

std::vector<TFormular> FormulareSubjekty() {
    return {
        {"TfrmDASubU (firma)",
         [](const TKontrola& k) {
             TProstredi prostredi;
             // The card lives only inside this if, so it is gone before prostredi takes the
             // environment down.
             if (auto f = karta(1)) k(*f);
         }},
        {"TfrmDASubU (občan)",
         [](const TKontrola& k) {
             TProstredi prostredi;
             if (auto f = karta(20)) k(*f);
         }},
        {"TfrmDASubU (nový)",
         [](const TKontrola& k) {
             TProstredi prostredi;
             // The id -1 asks for a new subject, where the two entries above open the stored ones,
             // 1 and 20.
             if (auto f = karta(-1)) k(*f);
         }},
        {"TfrmSubjektSezDokladu",
         [](const TKontrola& k) {
             TProstredi prostredi;
             auto karta20 = karta(20);
             if (!karta20) return;
             // This callback never shows the card itself, so FormShow is called by hand, ahead of
             // the loading of the documents. The window below takes a plain pointer to the card;
             // being declared later, it is destroyed first.
             karta20->FormShow();
             karta20->p_InicializujDoklady();
             TfrmSubjektSezDokladu w(karta20.get());
             k(w);
         }},
        // The person's names as long as SUBJEKT.JMENO and PRIJMENI hold.
        {"TfrmSubjektSezDoklEdit",
         [](const TKontrola& k) {
             // No TProstredi here: the window gets its content from two texts alone.
             TfrmSubjektSezDoklEdit w;
             w.NastavOsobu(Nejdelsi(50), Nejdelsi(50));
             k(w);
         }},
        {"TfrmCisUcetSubL",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmCisUcetSubL w;
             w.fvIdSub = 1;
             w.p_NastavDatabazi(produkt());
             w.setUcty->setSelectSql(QStringLiteral("select * from SUB_UCET where ID_SUB=:ID_SUB order by UCET"));
             // Comes last, when the subject's id, the database and the statement with its :ID_SUB
             // parameter are all in place.
             w.p_Refresh(QString(), QString(), QString());
             k(w);
         }},
        {"TfrmCisUcetSubU",
         [](const TKontrola& k) {
             TProstredi prostredi;
             // The edit window takes a pointer to a list, so the list is prepared just as in the
             // entry above, but only the edit window is checked. The list must outlive it.
             TfrmCisUcetSubL l;
             l.fvIdSub = 1;
             l.p_NastavDatabazi(produkt());
             l.setUcty->setSelectSql(QStringLiteral("select * from SUB_UCET where ID_SUB=:ID_SUB order by UCET"));
             l.p_Refresh(QString(), QString(), QString());
             TfrmCisUcetSubU w(&l);
             k(w);
         }},
        {"TfrmDAAres",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmDAAres w;
             k(w);
         }},
        {"TfrmAdresaU",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmAdresaU::OnExecModal = [&k](TfrmAdresaU& f) {
                 k(f);
                 return 0;
             };
             // The longest invoice address SUBJEKT takes.
             DAdbtlm::TDAAdresa a{Nejdelsi(100), Nejdelsi(100), Nejdelsi(100), Nejdelsi(60), QStringLiteral("75701")};
             TfrmAdresaU::Edituj(produkt(), a);
             // ~TProstredi does not touch this hook, so the callback clears it itself while k is
             // still valid.
             TfrmAdresaU::OnExecModal = nullptr;
         }},
        {"TfrmDASubL",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmDASubL::Install();
             TfrmDASubL::OnExecModal = [&k](TfrmDASubL& f) {
                 k(f);
                 return 0;
             };
             DAdbtlm::TSubjekt sub;
             DAdbtlm::TSubArray ids;
             DAdbtlm::TLovSubPar par;
             par.Init();
             // Set after Init, so that Init cannot overwrite it.
             par.UserLogin = QStringLiteral("NOVAK");
             DAdbtlm::DA_GetLovSubOlm(produkt(), nullptr, sub, ids, false, par, false, false, QString(), false, false,
                                      false, false, false);
         }},
        {"TfrmStitky",
         [](const TKontrola& k) {
             TProstredi prostredi;
             db::DataSet ds(Produkt().db().defaultTransaction());
             ds.setSelectSql(QStringLiteral("SELECT NAZEV1, NAZEV2, ULICE, OBEC, PSC FROM SUBJEKT"));
             ds.open();
             // The window takes a pointer to the data set, which is already open and, declared
             // earlier, outlives it.
             TfrmStitky w(&ds);
             k(w);
         }},
        {"TfrmSubL",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmSubL::Install();
             TfrmSubL::OnShown = [&k](TfrmSubL& f) {
                 k(f);
                 // This hook is called on a shown window instead of replacing its modal loop, so
                 // the window has to be closed here. Without reject the look-up would wait for a
                 // user and DA_GetLovSubjekt would not return. It comes after k, which needs the
                 // window still open.
                 f.reject();
             };
             QString kod, nazev;
             qint32 ico = 0;
             DAdbtlm::TLovSubjektVysledek v;
             qint64 id = 0;
             DAdbtlm::DA_GetLovSubjekt(produkt(), false, id, false, true, kod, nazev, ico, v);
         }},
        {"TfrmSubLU",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmSubLU w;
             k(w);
         }},
        {"TfrmDASubSluc",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TSlucParams p;
             p.uKodProg = QStringLiteral("Olm");
             p.uUserLogin = QStringLiteral("NOVAK");
             TfrmDASubSluc w(1, 2, p, TCisSubEvent(), produkt(), nullptr);
             k(w);
         }},
        {"TfrmPscL",
         [](const TKontrola& k) {
             // lov creates the environment itself, so there is no TProstredi here. The strings
             // only take what the look-up returns and are dropped.
             lov<TfrmCisL>(k, [] {
                 QString psc, obec, obec2, obec1;
                 DAdbtlm::DA_GetLovPsc(produkt(), psc, obec, QString(), obec2, obec1);
             });
         }},
        {"TfrmStatL",
         [](const TKontrola& k) {
             lov<TfrmCisL>(k, [] {
                 QString kod, nazev;
                 DAdbtlm::DA_GetLovStat(produkt(), kod, nazev);
             });
         }},
        {"TfrmBankL",
         [](const TKontrola& k) {
             lov<TfrmCisL>(k, [] {
                 QString kod, nazev, zkratka;
                 DAdbtlm::DA_GetLovBank(produkt(), kod, nazev, true, QString(), zkratka);
             });
         }},
        {"TfrmOkecL",
         [](const TKontrola& k) {
             lov<TfrmCisL>(k, [] {
                 QString kod, nazev;
                 DAdbtlm::DA_GetLovOkec(produkt(), kod, nazev, false, QString());
             });
         }},
        {"TfrmKtlL",
         [](const TKontrola& k) {
             lov<TfrmKtlL>(k, [] {
                 QString kod, nazev, ktg;
                 // A fixed day, 1 February 2025, rather than today's, keeps the call the same
                 // whenever the test runs.
                 DAdbtlm::DA_GetLovKatalogKod(produkt(), kod, nazev, false, QDate(2025, 2, 1), false, ktg);
             });
         }},
        {"TfrmNakL",
         [](const TKontrola& k) {
             lov<TfrmNakL>(k, [] {
                 QString kod, popis;
                 bool partner = false, plus = false;
                 DAdbtlm::DA_GetLovNakl(produkt(), kod, popis, false, true, true, true, true, partner, plus);
             });
         }},
        {"TfrmNutsL",
         [](const TKontrola& k) {
             // From here to TfrmUnCisL the hook belongs to the shared base TfrmCisLovBase, so k
             // receives the window as a reference to that base; the name in the table tells the
             // entries apart.
             lov<TfrmCisLovBase>(k, [] {
                 QString n2, t2, t5, n5, t4, n4, t3, n3;
                 DAdbtlm::DA_GetLovNuts(produkt(), n2, t2, QString(), false, 5, 5, t5, n5, t4, n4, t3, n3);
             });
         }},
        {"TfrmOrpL",
         [](const TKontrola& k) {
             lov<TfrmCisLovBase>(k, [] {
                 QString kod, nazev;
                 DAdbtlm::DA_GetLovOrp(produkt(), kod, nazev, false, QString(), QString());
             });
         }},
        {"TfrmUiAdrL",
         [](const TKontrola& k) {
             lov<TfrmCisLovBase>(k, [] {
                 // The municipality is the one text filled in before the call; the postcode, the
                 // code and the street start empty.
                 QString psc, obec = QStringLiteral("Brno"), nuts5, ulice;
                 DAdbtlm::DA_GetLovUirAdr(produkt(), psc, obec, 1, false, nullptr, nuts5, ulice);
             });
         }},
        {"TfrmSpeOficJmL",
         [](const TKontrola& k) {
             lov<TfrmCisLovBase>(k, [] {
                 qint64 id = 0, idAdr = 0;
                 QString kodOdp;
                 DAdbtlm::DA_GetLovSpeOficJm(produkt(), id, idAdr, QString(), kodOdp);
             });
         }},
        {"TfrmUnCisL",
         [](const TKontrola& k) {
             lov<TfrmCisLovBase>(k, [] {
                 qint64 id = 0;
                 QString un, ktg, bz, tunel, lq, obal, klas, trida, nazev;
                 DAdbtlm::DA_GetLovUnCis(produkt(), id, un, ktg, bz, tunel, lq, obal, klas, trida, nazev);
             });
         }},
        {"TfrmPscLU",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmPscLU w;
             k(w);
         }},
        {"TfrmBankLU",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmBankLU w;
             k(w);
         }},
        {"TfrmOrpLU",
         [](const TKontrola& k) {
             TProstredi prostredi;
             TfrmOrpLU w;
             k(w);
         }},
        {"TfrmSpeOficJmLU1",
         [](const TKontrola& k) {
             TProstredi prostredi;
             // Unlike the three windows before it, this one takes the database in its constructor.
             TfrmSpeOficJmLU1 w(produkt());
             k(w);
         }},
    };
}

}  // namespace formfit
