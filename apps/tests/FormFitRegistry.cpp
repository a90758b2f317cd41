// The windows of the clients of the state information systems.
#include <QDate>
#include <memory>

#include "DAcrzp.h"
#include "DAiszr.h"
#include "Db.h"
#include "FormFit.h"
#include "TestDatabase.h"
#include "fDACrzpLoginInfo.h"
#include "fDAcrzpBrowser.h"
#include "fDUNSELIcob.h"
#include "fDUNSELIcp.h"
#include "fDUNSELIcs.h"
#include "fDUNSELIcz.h"
#include "fDunselDbInfo.h"
#include "fDunselFilt.h"
#include "fDunselView.h"
#include "fEvidPartZanik.h"
#include "fIspopImportFUrad.h"
#include "fIspopNedostupneInfo.h"
#include "fIszrDotazRobDleUdaju.h"
#include "fIszrDotazRosDleIco.h"
#include "fIszrLog.h"
#include "fIszrParams.h"
#include "fIszrParamsRequest.h"
#include "fIszrParseAddress.h"
#include "fIszrSeznamOsob.h"
#include "fKontrolaPovOdpUOpravnenychNalvo8.h"
#include "fVyskyt.h"

namespace formfit {

namespace {

// Sits in an unnamed namespace, so it does not clash with the function of the same name in
// FormFitProgramy.cpp. Like dunsel(), it returns a borrowed pointer that no caller may delete.
db::Database* produkt() { return &Produkt().db(); }
db::Database* dunsel() { return &Dunsel().db(); }

// A pick window of the register opened by its routine and checked in its modal loop.
void vyberDunsel(const TKontrola& k,
                 bool (*pOtevri)(const QString&, quint16, db::Database*, db::Database*, TDUNSELAdresa&,
                                 TDunselIczOtevreni, const QString&, const QString&)) {
    // The routine builds the window itself, so the window is caught through the hook of the common
    // base class, which serves all four windows opened this way. After the check the hook returns
    // 0 as the result of the modal run, and the routine goes on from there.
    TfrmDUNSELIczIcpBase::OnExecModal = [&k](TfrmDUNSELIczIcpBase& w) {
        k(w);
        return 0;
    };
    // The routine takes the address by reference and can write into it. Neither v nor the returned
    // bool is read here.
    TDUNSELAdresa v;
    pOtevri(QStringLiteral("1234"), 2024, dunsel(), produkt(), v, oDefault, QString(), QString());
    // The hook refers to the k of this call, so it is taken down before that reference ends.
    TfrmDUNSELIczIcpBase::OnExecModal = nullptr;
}

}  // namespace

// Returns a list of names and functions; building it opens no window. A function prepares its
// window and passes it to k, which has to be done with it on return, because the window does not
// outlive the entry.
std::vector<TFormular> FormulareRegistry() {
    return {
        {"TfrmIszrParams",
         [](const TKontrola& k) {
             // An empty pointer whose address the window receives. It is declared first, so it
             // outlives the window that may write to it.
             std::shared_ptr<TIszrVolani> volani;
             TfrmIszrParams w(nullptr, produkt(), &volani, QString(), QString(), QString());
             w.KodProgramu = QStringLiteral("OLM");
             k(w);
         }},
        {"TfrmIszrParams (soubor certifikátu)",
         [](const TKontrola& k) {
             std::shared_ptr<TIszrVolani> volani;
             // The path of a certificate file and the call of SkrytUloziste() before the check set
             // this entry apart from the one above. The path is only text here: this entry neither
             // creates nor opens the file itself.
             TfrmIszrParams w(nullptr, produkt(), &volani, QString(), QStringLiteral("/tmp/certifikat.p12"),
                              QString());
             w.KodProgramu = QStringLiteral("OLM");
             w.SkrytUloziste();
             k(w);
         }},
        {"TfrmIszrParamsRequest",
         [](const TKontrola& k) {
             TfrmIszrParamsRequest w(produkt(), nullptr, QStringLiteral("OLM"), QString());
             k(w);
         }},
        {"TfrmIszrDotazRosDleIco",
         [](const TKontrola& k) {
             TfrmIszrDotazRosDleIco w;
             k(w);
         }},
        {"TfrmIszrDotazRobDleUdaju",
         [](const TKontrola& k) {
             TfrmIszrDotazRobDleUdaju w;
             k(w);
         }},
        {"TfrmIszrParseAddress",
         [](const TKontrola& k) {
             TfrmIszrParseAddress w(nullptr, nullptr, nullptr);
             k(w);
         }},
        {"TfrmIszrSeznamOsob",
         [](const TKontrola& k) {
             TfrmIszrSeznamOsob w;
             k(w);
         }},
        {"TfrmIszr",
         [](const TKontrola& k) {
             TfrmIszr w;
             // The database is set before p_ShowData(), which needs it to have something to show.
             w.SetDatabase(produkt());
             w.p_ShowData();
             k(w);
         }},
        {"TfrmIszrLogDetail",
         [](const TKontrola& k) {
             TfrmIszr seznam;
             seznam.SetDatabase(produkt());
             seznam.p_ShowData();
             // The detail gets the log dataset of the list window by bare pointer, so the list is
             // filled first and has to outlive w. The list itself is not passed to k.
             TfrmIszrLogDetail w(seznam.setLog.get());
             k(w);
         }},
        {"TfrmVyskyt",
         [](const TKontrola& k) {
             db::Transaction* t = Produkt().db().defaultTransaction();
             if (!t->active()) t->start();
             db::Query q(t);
             TfrmVyskyt w(nullptr, 1, QDate(2024, 1, 1), QDate(2026, 12, 31), &q, nullptr, QString(),
                          THromGenEvent());
             k(w);
         }},
        {"TfrmDUNSELIcz", [](const TKontrola& k) { vyberDunsel(k, &TfrmDUNSELIcz::OpenForm); }},
        {"TfrmDUNSELIcp", [](const TKontrola& k) { vyberDunsel(k, &TfrmDUNSELIcp::OpenForm); }},
        {"TfrmDUNSELIcs", [](const TKontrola& k) { vyberDunsel(k, &TfrmDUNSELIcs::OpenForm); }},
        {"TfrmDUNSELIcob", [](const TKontrola& k) { vyberDunsel(k, &TfrmDUNSELIcob::OpenForm); }},
        {"TfrmDunselDbInfo",
         [](const TKontrola& k) {
             TfrmDunselDbInfo w;
             k(w);
         }},
        {"TfrmRFiltr",
         [](const TKontrola& k) {
             TfrmRFiltr w;
             k(w);
         }},
        {"TfrmDunselView",
         [](const TKontrola& k) {
             TfrmDunselView w;
             k(w);
         }},
        {"TfrmEvidPartZanik",
         [](const TKontrola& k) {
             TfrmEvidPartZanik w(produkt(), nullptr, QStringLiteral("TMP$EVIDPARTZANIK_U"));
             k(w);
         }},
        // Reworked on its own branch; it joins the table as it stands.
        {"TfrmKontrolaPovOdpUOpravnenychNalvo8",
         [](const TKontrola& k) {
             auto w = TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(konPrevzeti, produkt(), dunsel(), 0,
                                                                   QDate(2024, 1, 1), QDate(2024, 12, 31), false);
             // With a null result the entry ends without calling k, so no window is checked.
             // Otherwise the filters are prepared first, so that k sees the window with them.
             if (!w) return;
             w->PripravFiltry();
             k(*w);
         }},
        {"TfrmIspopNedostupneInfo",
         [](const TKontrola& k) {
             fIspopNedostupneInfo::TfrmIspopNedostupneInfo w;
             w.Prepare(QStringLiteral("https://portal.example/ws?wsdl"), QStringLiteral("Connection refused"));
             k(w);
         }},
        {"TfrmDACrzpLoginInfo",
         [](const TKontrola& k) {
             QList<DAcrzp::TTokenConnection> prihlaseni;
             DAcrzp::TTokenConnection c;
             c.Ico = 4711;
             c.UserAttributes.Login = QStringLiteral("jana.dvorakova");
             c.StatusText = QStringLiteral("Přihlášen (přihlášení bylo obnoveno)");
             c.UserAttributes.AuthTime = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
             c.TokenInfo.Expires = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
             // The connection is copied into the list, so it has to be complete by now. The sample
             // runs from 9:00 to 9:30 of one day, a validity of 30 minutes.
             prihlaseni << c;
             TfrmDACrzpLoginInfo::OnExecModal = [&k](TfrmDACrzpLoginInfo& w) {
                 k(w);
                 return 0;
             };
             // The list is passed by address and is a local of this entry, so it must not be used
             // after the entry ends. The hook is cleared right after the call, because it holds a
             // reference to k.
             TfrmDACrzpLoginInfo::OpenForm(&prihlaseni, false, [](int) {});
             TfrmDACrzpLoginInfo::OnExecModal = nullptr;
         }},
        {"TfrmDAcrzpBrowser",
         [](const TKontrola& k) {
             // The tests run as root: the browser without its sandbox; no page is loaded.
             qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
             DAcrzp::TCrzpBrowserParams p;
             p.CallbackUrl = QStringLiteral("https://localhost/TOLMARK-SEPNO");
             TfrmDAcrzpBrowser w(p);
             k(w);
         }},
        {"TfrmIspopImportFUrad",
         [](const TKontrola& k) {
             TfrmIspopImportFUrad w;
             k(w);
         }},
    };
}

}  // namespace formfit
