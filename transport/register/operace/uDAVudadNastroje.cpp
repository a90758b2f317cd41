/*
 * Binds the register's tool actions (printing, export, stock movement, attachments, parameters,
 * guide) to their handlers. Pripoj wraps each handler so that it runs only while the window
 * exists, and the handlers read the current row through maRadek and idPrepravy when they are
 * triggered. Work that belongs to the host program goes through callbacks on the window, which are
 * tested before use. Since dialogs can outlive the row or the window, the longer handlers read the
 * id or test the pointer again afterwards.
 */
#include "uDAVudadNastroje.h"

#include <QPointer>
#include <QStackedWidget>

#include "ADBGrid20.h"
#include "DAinet.h"
#include "DAoffice.h"
#include "Db.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "fDAPodlimitniPreprava.h"
#include "fDAPrilohy.h"
#include "fDAVudad.h"
#include "fDAVudadParams.h"
#include "fDAVudadSendMail.h"
#include "fIdL.h"
#include "fIdLL.h"
#include "uDAADR.h"
#include "uDAIdList.h"
#include "uDAVudad.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadRegistrData.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uIdLTisk.h"
#include "uGlobalEventHandler.h"
#include "uParametryKomunikace.h"
#include "uStavSynchronizace.h"

namespace TVudadNastroje {

// Each of these three may stay empty. tiskIlno then picks a sheet through TfrmIdLL and prints
// through TIdLTisk, and the stock movement compares through TPorovnaniZaznamuSepno.
std::function<void(const TTiskListu&)> TiskListu;
std::function<bool(db::Database*, bool, TIdentifikacniList&, const QDate&)> VyberListu;
std::function<bool(db::Database*, qint64&, qint64)> KontrolaShodySepno;
QString ZnalostniBaze;

// Returns an empty string when neither source gives a host, and the aNavod handler then opens
// nothing.
QString AdresaNavodu(bool pOlm) {
    // The host set by the program, else the installation's guide host of the sheet list.
    QString zaklad = ZnalostniBaze.trimmed();
    if (zaklad.isEmpty()) zaklad = TfrmIdL::NavodHost().trimmed();
    if (zaklad.isEmpty()) return {};
    while (zaklad.endsWith(QLatin1Char('/'))) zaklad.chop(1);
    // Trailing slashes were removed above because both paths begin with one: "abc//" becomes
    // "abc", and the joined address has a single slash there.
    return zaklad + (pOlm ? QStringLiteral("/display/KBxOLM8/VUREV") : QStringLiteral("/x/ggv9"));
}

namespace {

// The order of the tests matters: a null set must not be asked whether it is active, and a closed
// one not whether it is empty.
bool maRadek(db::DataSet* pSet) {
    return pSet && pSet->active() && !pSet->isEmpty();
}

// Without the page switch the answer is false, so tiskIlno falls back to the wastes of the loading
// place.
bool zobrazenaStranka(TfrmDAVudad* pOkno, QWidget* pStranka) {
    return pOkno->pcOdpPrepinac && pOkno->pcOdpPrepinac->currentWidget() == pStranka;
}

qint64 idPrepravy(TfrmDAVudad* pOkno) {
    return maRadek(pOkno->setHlavicka()) ? pOkno->setHlavicka()->value(QStringLiteral("ELP_ID")).toLongLong()
                                         : 0;
}

// No row, an unknown field and a null value all give an invalid date, which tiskIlno relies on to
// move to the header's date.
QDate datum(db::DataSet* pSet, const QString& pPole) {
    if (!maRadek(pSet) || !pSet->findField(pPole)) return QDate();
    const QVariant v = pSet->value(pPole);
    return v.isNull() ? QDate() : v.toDate();
}

// The identification sheet of the current waste on one page or two.
void tiskIlno(TfrmDAVudad* pOkno, bool pDveStrany) {
    TVudadRegistrData* d = pOkno->Data();
    // The waste comes from the list the user has in front of him, as the two pages have separate
    // current rows.
    db::DataSet* odpady = zobrazenaStranka(pOkno, pOkno->tsOdpZvlast) ? d->setOdpady() : d->setOdpNakl();
    if (!maRadek(odpady)) return;
    const QString kod = odpady->value(QStringLiteral("ELO_KOD_ODP")).toString();
    const QString un = odpady->value(QStringLiteral("ELO_ADR_UNCISLO")).toString();
    TIdentifikacniList list;
    int pocet = 0;
    qint64 idIdl = 0;
    // Three outcomes: true gives the sheet directly; false with pocet 0 means there is none; false
    // with pocet 3, for example, leaves the choice to the user.
    if (TIdList::GetILNO(kod, un, pOkno->IdSubEvid(), list, pocet)) {
        idIdl = list.ID_IDL;
    } else if (pocet <= 0) {
        RIdiro::DA_BoxInfo(QStringLiteral("Pro vybraný odpad neexistuje ILNO."));
        return;
    } else {
        // The list has already passed through GetILNO, so it is initialised again before the
        // search values are filled in.
        list.Init();
        list.KOD_ODP = kod;
        list.UNCISLO = un;
        list.ID_SUBV = pOkno->IdSubEvid();
        const QDate zahajeni = datum(pOkno->setHlavicka(), QStringLiteral("ELP_DATUM_PREDANI"));
        const bool vybran = VyberListu ? VyberListu(d->DB(), false, list, zahajeni)
                                       : TfrmIdLL::OpenForm(d->DB(), false, list, zahajeni);
        // A cancelled choice, or one without a sheet id, ends quietly without printing.
        if (!vybran || list.ID_IDL <= 0) return;
        idIdl = list.ID_IDL;
    }
    TTiskListu tisk;
    tisk.IdIdl = idIdl;
    tisk.DveStrany = pDveStrany;
    tisk.IdSubEvid = pOkno->IdSubEvid();
    tisk.UzivTiskPath = pOkno->UzivTiskPath;
    tisk.TiskPathTemp = pOkno->TiskPathTemp;
    // The start of the transport: that of the loading-place waste, else the header's.
    tisk.DatumZahajeni = datum(d->setOdpNakl(), QStringLiteral("ELP_DATUM_PREDANI"));
    if (!tisk.DatumZahajeni.isValid())
        tisk.DatumZahajeni = datum(pOkno->setHlavicka(), QStringLiteral("ELP_DATUM_PREDANI"));
    if (TiskListu)
        TiskListu(tisk);
    else
        TIdLTisk::TiskIdLPodleId(tisk.IdIdl, tisk.DatumZahajeni, tisk.DveStrany, tisk.UzivTiskPath,
                                 tisk.TiskPathTemp);
}

// The list as shown or whole, to the spreadsheet program or an OpenDocument sheet;
// the header stays disabled for the time of the export.
void export_(TfrmDAVudad* pOkno, bool pVse, bool pCalc) {
    if (!maRadek(pOkno->setHlavicka())) return;
    QWidget* mrizka = pOkno->grdHlavicka;
    // The destructor enables the grid on every way out, including an exception from the export.
    // The QPointer covers a grid destroyed in the meantime.
    struct TZapnout {
        QPointer<QWidget> w;
        ~TZapnout() {
            if (w) w->setEnabled(true);
        }
    } zapnout{mrizka};
    if (mrizka) mrizka->setEnabled(false);
    const bool text = TDAVudad::DataAsString();
    if (pCalc) {
        if (pVse)
            DAoffice::DA_ExportDataSetToCalc(pOkno->setHlavicka(), QString(), text, true);
        else
            DAoffice::DA_ExportGridToCalc(pOkno->grdHlavicka, QString(), text, true);
    } else {
        if (pVse)
            DAoffice::DA_ExportDataSetToExcel(pOkno->setHlavicka(), QString(), text, true);
        else
            DAoffice::DA_ExportGridToExcel(pOkno->grdHlavicka, QString(), text, true, 0);
    }
}

// The stock movement of the current transport through the host, after its checks.
void generujSkladovyPohyb(QPointer<TfrmDAVudad> pOkno) {
    // Checks run from cheap to costly: stored date, state and batches first, then the optional
    // comparison with SEPNO. The QPointer parameter lets the code notice a window closed during
    // the dialogs.
    qint64 id = idPrepravy(pOkno);
    if (id <= 0 || !pOkno->GenerujSkladovyPohyb) return;
    db::Database* db = pOkno->Data()->DB();
    TPrepravaStruct p;
    p.LoadFromDB(db, id);
    // An invalid date and one at or before the fixed base day both count as not filled in.
    if (!p.PREPRAVA.DATUM_PREVZETI.isValid() || p.PREPRAVA.DATUM_PREVZETI <= QDate(1899, 12, 30)) {
        RIdiro::DA_BoxError(QStringLiteral("Datum ukončení musí být vyplněno."));
        return;
    }
    const TStavVUREVTyp stav = TVudadStav::VurevStav(int(p.PREPRAVA.STAV));
    if (stav == TStavVUREVTyp::szZruseno || stav == TStavVUREVTyp::szStornovano) {
        RIdiro::DA_BoxError(
            QStringLiteral("Skladové pohyby nelze generovat pro přepravu ve stavu zrušeno nebo stornováno."));
        return;
    }
    ::IniFile* ini = TGeh::IniFile();
    // With this setting on, existing batches do not block the movement. Without an ini file or key
    // it is false, and the batch test applies.
    const bool zOlm = ini && ini->readBool(QStringLiteral("Main"), QStringLiteral("Brasa_z_VurevOlm"), false);
    if (!zOlm && TDAVudad::VudadMaDavkyODPEVI(db, id)) {
        RIdiro::DA_BoxError(QStringLiteral("Z VUREV již byly generovány dávky odpadů."));
        return;
    }
    // The comparison is offered only when ICOL is filled in. Answering No goes on with the record
    // as stored.
    if (!p.PREPRAVA.ICOL.trimmed().isEmpty() &&
        RIdiro::DA_MessageBox(
            QStringLiteral(
                "Přejete si provést kontrolu shody se SEPNO? (Důrazně DOPORUČENO! Tato kontrola zajistí, "
                "že generovaná evidence skladových pohybů bude odpovídat aktuálním informacím o "
                "přepravě v systému SEPNO!)"),
            QStringLiteral("Dotaz"), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) == RIdiro::IDYES) {
        bool shoda = false;
        if (KontrolaShodySepno) {
            shoda = KontrolaShodySepno(db, id, pOkno->IdSubEvid());
        } else {
            TStavSynchronizace s = TStavSynchronizace::ssNespustena;
            TPorovnaniZaznamuSepno::PorovnaniSFormularem(db, id, pOkno->IdSubEvid(), QString(), s, nullptr,
                                                         true, TUcastnikPrepravy::upNil);
            // Only a comparison that ran and agreed counts. The starting value ssNespustena
            // therefore ends the command, like any other state.
            shoda = s == TStavSynchronizace::ssSpustenaOk;
        }
        if (!shoda || !pOkno) return;
        // The comparison may have changed the stored record, so it is loaded afresh and the
        // synchronisation flag below is tested on current data.
        p.Clear();
        p.LoadFromDB(db, id);
    }
    if (p.PREPRAVA.K_SYNCHRONIZACI) {
        RIdiro::DA_BoxError(QStringLiteral("Záznam je určen k synchronizaci."));
        return;
    }
    // The id is read again because the current row may have changed during the dialogs. The
    // pointer is tested once more after the host's callback, before the refresh.
    const qint64 aktualni = idPrepravy(pOkno);
    if (aktualni > 0 && pOkno->GenerujSkladovyPohyb(aktualni) && pOkno) pOkno->Refresh();
}

}  // namespace

void Pripoj(TfrmDAVudad* pOkno) {
    QPointer<TfrmDAVudad> okno(pOkno);
    // The raw pointer is used only while the actions are being wired, so pOkno must not be null
    // here. The stored handlers keep the QPointer and do nothing once the window is gone.
    const auto obsluha = [pOkno, okno](const char* pAkce, std::function<void(TfrmDAVudad*)> pPrace) {
        pOkno->NastavObsluhu(QString::fromLatin1(pAkce), [okno, pPrace] {
            if (okno) pPrace(okno.data());
        });
    };
    obsluha("aTiskILNO1", [](TfrmDAVudad* o) { tiskIlno(o, false); });
    obsluha("aTiskILNO2", [](TfrmDAVudad* o) { tiskIlno(o, true); });
    obsluha("aSendPDF", [](TfrmDAVudad* o) {
        if (const qint64 id = idPrepravy(o); id > 0) TfrmDAVudadSendMail::OpenForm(o->Data()->DB(), id);
    });
    obsluha("aPokynyADR", [](TfrmDAVudad*) { TDaADR::TiskPokynuProPripadNehody(); });
    obsluha("aExportExcel", [](TfrmDAVudad* o) { export_(o, false, false); });
    obsluha("aExportExcelAll", [](TfrmDAVudad* o) { export_(o, true, false); });
    obsluha("aExportCalc", [](TfrmDAVudad* o) { export_(o, false, true); });
    obsluha("aExportCalcAll", [](TfrmDAVudad* o) { export_(o, true, true); });
    obsluha("aGenSklPohyb", [](TfrmDAVudad* o) { generujSkladovyPohyb(o); });
    obsluha("aGotoSklPohyb", [](TfrmDAVudad* o) {
        if (o->GotoSkladovyPohyb) o->GotoSkladovyPohyb(idPrepravy(o));
    });
    obsluha("aPrilohy", [](TfrmDAVudad* o) {
        const qint64 id = idPrepravy(o);
        if (id <= 0) return;
        TDASouborovaPriloha priloha;
        p_ShowPrilohy(o->setHlavicka()->database(), TGeh::UserLogin(false), QStringLiteral("ELP_SOUBOR"),
                      {QStringLiteral("ELS_ID")}, {QString::number(id)}, true, 0, TPrilohaPuvod::ppNull,
                      priloha);
        if (o) o->Refresh();
    });
    // Uses the captured QPointer instead of the argument, because the window may disappear while
    // the parameter form is open.
    obsluha("aParametryProgramu", [okno](TfrmDAVudad*) {
        if (TfrmDAVudadParams::OpenForm(QString(), false, -1) && okno && okno->SetWsUrl) {
            // The address is loaded from the database after the form is confirmed, so the host
            // receives the stored value.
            TParametryKomunikace k;
            k.Load(okno->Data()->DB());
            okno->SetWsUrl(k.WSUrl);
        }
        // Runs after a cancelled form as well, so the actions are set again in either case.
        if (okno) okno->NastavAkce();
    });
    obsluha("aNavod", [](TfrmDAVudad*) {
        const QString adresa = AdresaNavodu(TGeh::ProgIsOlm8());
        if (!adresa.isEmpty()) DAinet::DA_ShellOpen(adresa);
    });
    obsluha("aStaraPreprava", [](TfrmDAVudad* o) {
        // Does nothing when the host has not supplied this callback.
        if (o->StaraPreprava) o->StaraPreprava();
    });
    obsluha("aVypocetPodlimitnihoMnozstvi", [](TfrmDAVudad* o) {
        if (const qint64 id = idPrepravy(o); id > 0) TfrmDAPodlimitniPreprava::OpenForm(o->Data()->DB(), id);
    });
}

}  // namespace TVudadNastroje
