// The windows of the identification sheets (transport/sheets).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "Db.h"
#include "FormFit.h"
#include "TestDatabase.h"
#include "fDAInfo.h"
#include "fDatumVyhotoveni.h"
#include "fIdL.h"
#include "fIdLF.h"
#include "fIdLL.h"
#include "fIdLPrn.h"
#include "fTiskStitek.h"
#include "fIdLU.h"
#include "fIdLUsmall.h"
#include "fIdlHromOs.h"
#include "fUnCisla.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"

namespace formfit {

namespace {

// A new sheet in the editor on one of its pages.
void editor(const TKontrola& k, int pStrana) {
    // The query's condition 1 = 0 returns no rows, so append() gives the editor one blank record
    // to work on, and cancel() at the end drops it. The fixture's IDLIST is thus the same for the
    // next row of the table. pUziv has to be bound before open() runs the query.
    db::DataSet d(Produkt().db().defaultTransaction());
    d.setSelectSql(TIdList::GetZakladniSql(QDate()) + QStringLiteral("\r\nwhere 1 = 0"));
    d.setParam(QStringLiteral("pUziv"), QStringLiteral("NOVAK"));
    d.setInsertSql(QStringLiteral("insert into IDLIST (ID_IDL) values (:ID_IDL)"));  // never posted
    d.open();
    d.append();
    TfrmIdLU w(&d);
    w.FPridelSub = true;
    // The hook must be set before exec(), which hands it the window. It picks the page first and
    // then calls k, so the check starts on page pStrana: 1 for the row "Vlastnosti odpadu", for
    // example.
    TfrmIdLU::OnExecModal = [&k, pStrana](TfrmIdLU& f) {
        f.pgcHlavni->setCurrentIndex(pStrana);
        k(f);
        return 0;
    };
    w.exec();
    // OnExecModal is static and its lambda holds k by reference, so it is cleared before k goes
    // out of scope; a later editor would otherwise call through a dangling reference.
    TfrmIdLU::OnExecModal = nullptr;
    d.cancel();
}

// The list of sheets on the product database of program OLM, as the programs open it.
void seznam(const TKontrola& k, const std::function<void(TfrmIdL&)>& pPriprav) {
    db::Transaction* t = Produkt().db().defaultTransaction();
    // The default transaction is shared by the windows of this table and may already be running,
    // so it is started only when idle.
    if (!t->active()) t->start();
    // TfrmIdL is constructed without a database or login, so the global handler gets both before
    // the window exists. The inner block destroys the window before p_Clear() and the rollback.
    TGeh::p_InicializationMini(QStringLiteral("OLM"), [](db::Database*& pDb) { pDb = &Produkt().db(); },
                               [](QString& pLogin) { pLogin = QStringLiteral("NOVAK"); });
    {
        TfrmIdL w;
        // The plain "TfrmIdL" row passes nullptr, and calling an empty std::function would throw.
        if (pPriprav) pPriprav(w);
        k(w);
    }
    TGeh::p_Clear();
    // Rolling back keeps whatever the window wrote in this transaction out of the shared fixture.
    if (t->active()) t->rollback();
}

// Shows the window before the check does, for preparations that need it already open. The second
// round of events handles what the first one left queued.
void zobraz(QWidget& pOkno) {
    pOkno.show();
    QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace

// Nothing opens while the list is built: each lambda creates its window when Otevri is called and
// destroys it on return, so k must not keep the reference.
std::vector<TFormular> FormulareListy() {
    return {
        {"TfrmIdLF",
         [](const TKontrola& k) {
             db::DataSet d(Produkt().db().defaultTransaction());
             // s and the window point to d, so d is declared first and outlives both.
             TIdLFSeznam s;
             s.Data = &d;
             s.LovUpresneni = [](QString&, const QString&) { return false; };
             TfrmIdLF w(s);
             k(w);
         }},
        {"TfrmIdLL (s šablonami)",
         [](const TKontrola& k) {
             TfrmIdLL w(&Produkt().db(), true);
             w.FIdListFiltr.KOD_ODP = QStringLiteral("150110");
             k(w);
         }},
        {"TfrmIdLU (Základní údaje)", [](const TKontrola& k) { editor(k, 0); }},
        {"TfrmIdLU (Vlastnosti odpadu)", [](const TKontrola& k) { editor(k, 1); }},
        {"TfrmIdLU (Bezpečnostní opatření)", [](const TKontrola& k) { editor(k, 2); }},
        {"TfrmIdLUsmall",
         [](const TKontrola& k) {
             TfrmIdLUsmall w(&Produkt().db());
             k(w);
         }},
        {"TfrmDatumVyhotoveni",
         [](const TKontrola& k) {
             TfrmDatumVyhotoveni w;
             k(w);
         }},
        {"TfrmIdLPrn",
         [](const TKontrola& k) {
             TfrmIdLPrn w;
             k(w);
         }},
        {"TfrmTiskStitek",
         [](const TKontrola& k) {
             TfrmTiskStitek w;
             k(w);
         }},
        {"TfrmUnCisla",
         [](const TKontrola& k) {
             TfrmUnCisla w(nullptr);
             k(w);
         }},
        {"TfrmIdL", [](const TKontrola& k) { seznam(k, nullptr); }},
        // The list shows its first page when it opens: these pages are chosen once it is
        // shown, as a user chooses them (the check sees every page besides).
        {"TfrmIdL (Nebezpečné vlastnosti)",
         [](const TKontrola& k) {
             seznam(k, [](TfrmIdL& w) {
                 zobraz(w);
                 // The loop below starts at 1 and leaves element 0 of FPoleImgHP alone, so the
                 // array needs at least 16 elements.
                 w.pc_IDListy->setCurrentIndex(2);
                 // All fifteen hazardous-property symbols at once.
                 for (int i = 1; i <= 15; ++i) w.FPoleImgHP[size_t(i)]->setVisible(true);
             });
         }},
        {"TfrmIdL (Původce odpadu)",
         [](const TKontrola& k) {
             seznam(k, [](TfrmIdL& w) {
                 zobraz(w);
                 w.pc_IDListy->setCurrentIndex(6);
             });
         }},
        {"TfrmIdL (režim šablon)",
         [](const TKontrola& k) {
             // The note on templates that the mode shows is answered at once.
             TfrmDAInfo::OnExecModal = [](TfrmDAInfo& f) { f.btnOk->click(); };
             // The box is checked before k gets the window, so the note's hook has to be in place
             // by then.
             seznam(k, [](TfrmIdL& w) { w.boxRezimSablon->setChecked(true); });
             TfrmDAInfo::OnExecModal = nullptr;
         }},
        {"TfrmIdlHromOs (původce)",
         [](const TKontrola& k) {
             TfrmIdlHromOs w(true);
             k(w);
         }},
        {"TfrmIdlHromOs (zpracoval)",
         [](const TKontrola& k) {
             TfrmIdlHromOs w(false);
             k(w);
         }},
    };
}

}  // namespace formfit
