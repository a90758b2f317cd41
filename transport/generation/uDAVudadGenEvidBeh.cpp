// The runs of the batch generation: one transport or the evident's transports of a
// period, the checks and questions before them, the comparison with SEPNO, the skipped
// transports and the generation log.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "DAwait.h"
#include "DAFormatSettings.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAAkceSepno.h"
#include "fDAVudadGenEvid.h"
#include "fDAVudadGenInfo.h"
#include "fDAVudadGenWarn.h"
#include "fDAZobrazeniOdpEvi.h"
#include "uDAHromadnePorovnani.h"
#include "uDAVudadGenEvid.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uParametryKomunikace.h"
#include "uSepnoZpravy.h"
#include "uStavSynchronizace.h"
#include "uVudadAkce.h"
#include "uVudadMapovani.h"
#include "uWSVudad.h"

// Drives both kinds of run as a chain of gates: each check or question either ends the run with
// false or lets it on to the options, then to GenerujPrepravu, the recalculation of subjects, the
// log and the closing form. The bulk run selects transport IDs by SQL and collects refused ones in
// FPreskakovane, which the generating loop consults. The SEPNO account travels in the global
// gParametryPripojeni, so KontrolaPripojeniSepno has to succeed before a comparison starts.
// FStopka carries a stop decided deep in the comparison back up to GenerujVyber.
std::function<bool(db::Database*, bool, qint64, TVudadGen&)> TVudadGenerovaniEvidence::OtevriVolby;
std::function<bool(db::Database*, const TPreprava&, const TUcastnik&, const TUcastnik&, const TSepnoZprava&)>
    TVudadGenerovaniEvidence::VseShodne;

namespace {

const QString cNelze = QStringLiteral("Nad tímto záznamem není možné generovat evidenci.\r\n");
const QString cNeshoda = QStringLiteral("Lokální záznam VUREV se neshoduje se záznamem v SEPNO.");
const QString cKSynchronizaci = QStringLiteral("Záznam je určen k synchronizaci.");
const QString cLog = QStringLiteral("hromadne_generovani.log");

// Only an explicit yes counts; whatever other code the box returns is taken as no.
bool ano(int pOdpoved) { return pOdpoved == RIdiro::IDYES; }

// The options of a run, from the handler where set, else from the options form.
bool zvolVolby(db::Database* pDB, bool pHromadne, qint64 pIdPre, TVudadGen& pGen) {
    // A handler that is set fully replaces the form. Both report a cancelled choice as false, and
    // the callers then end before an object of the run is created.
    return TVudadGenerovaniEvidence::OtevriVolby ? TVudadGenerovaniEvidence::OtevriVolby(pDB, pHromadne, pIdPre, pGen)
                                                 : TfrmDAVudadGenEvid::OpenForm(pDB, pHromadne, pIdPre, pGen);
}

}  // namespace

// Passes on the first rule that fits. A transport with no handover date, or one handed over before
// the SEPNO start date, passes whatever its state. From that date on it must be confirmed, or be
// szNeohlaseno with SEPNO_NE or SPEC set and a valid take-over date. So an unreported SPEC
// transport handed over after the start passes with a take-over date and fails without one.
bool TVudadGenerovaniEvidence::OverStavPrepravy(const TPreprava& pPreprava) {
    if (gVudadParams && gVudadParams->TestovaciProstredi.Value()) return true;
    if (!pPreprava.DATUM_PREDANI.isValid() || pPreprava.DATUM_PREDANI < TDAVudad::DatumSpusteniSepno()) return true;
    const TStavVUREVTyp stav = pPreprava.StavPrepravy();
    if (stav == TStavVUREVTyp::szPotvrzeno) return true;
    return stav == TStavVUREVTyp::szNeohlaseno && (pPreprava.SEPNO_NE || pPreprava.SPEC) &&
           pPreprava.DATUM_PREVZETI.isValid();
}

bool TVudadGenerovaniEvidence::DotazKontrolaShody() {
    return ano(RIdiro::DA_BoxQuestYesNo(QStringLiteral(
        "Přejete si provést kontrolu shody se SEPNO? (Důrazně DOPORUČENO! Tato kontrola zajistí, že generovaná "
        "evidence odpadů bude odpovídat aktuálním informacím o přepravě v systému SEPNO!)")));
}

bool TVudadGenerovaniEvidence::NactiUcetSepno(db::Database* pDB) {
    // The previous account goes first, so a cancelled choice leaves none behind instead of the one
    // from an earlier run.
    gParametryPripojeni.reset();
    TVudadKomunikace k(pDB, -1, nullptr);
    if (!k.VyberUctuZmena()) return false;
    auto p = std::make_unique<TParametryPripojeni>();
    p->Url = k.FSepnoUrl;
    p->Login = k.FSepnoLogin;
    p->Heslo = k.FSepnoHeslo;
    p->Popis = k.FSepnoPopis;
    // The global is set only once all four values are filled in, so it holds either nothing or a
    // complete account.
    gParametryPripojeni = std::move(p);
    return true;
}

// Gives the user two tries at an account: directly, then once more after an offer to open the
// module parameters. The warning appears only when the second try fails too; a failed check of the
// communication parameters or a declined offer ends with a plain false.
bool TVudadGenerovaniEvidence::KontrolaPripojeniSepno(db::Database* pDB) {
    TParametryKomunikace par;
    if (!KontrolaParametryKomunikace(par, pDB)) return false;
    if (NactiUcetSepno(pDB)) return true;
    if (!ano(RIdiro::DA_BoxQuestYesNo(QStringLiteral("Nejsou nastaveny přihlašovací údaje do SEPNO.\r\nPřejete si "
                                                     "otevřít parametry modulu VUREV, kde je možné údaj nastavit?"))))
        return false;
    if (gVudadRegistr.OtevriParametry) gVudadRegistr.OtevriParametry(QStringLiteral("Přihlášení do SEPNO"), false, 0);
    const bool ok = NactiUcetSepno(pDB);
    if (!ok) RIdiro::DA_BoxWarn(QStringLiteral("Nejsou nastaveny přihlašovací údaje do SEPNO."));
    return ok;
}

// False covers refusals, cancelled questions and runs that wrote no batch alike. A caller that
// wants to know whether to show the existing batches has to read gZobrazitDavky afterwards.
bool TVudadGenerovaniEvidence::GenerovatJednotlive(db::Database* pDB, qint64 pIdPre, qint64 pIdEvid,
                                                   const TPrepocetSubjektu& pPrepSub) {
    if (TDAVudad::OlmZakaz_OdpIns(true)) return false;
    // Cleared before the other checks, so that a yes from an earlier run cannot outlive a refusal
    // in this one.
    gZobrazitDavky = false;
    TPreprava h;
    h.Load(pDB, pIdPre);
    if (!OverStavPrepravy(h)) {
        RIdiro::DA_BoxWarn(cNelze + QStringLiteral("VUREV musí být ve stavu Potvrzeno nebo Neurčeno pro SEPNO."));
        return false;
    }
    // A missing take-over date passes this test; only a known year at or beyond the limit stops
    // the run.
    if (h.DATUM_PREVZETI.isValid() && h.DATUM_PREVZETI.year() >= RIdiro::DA_RokNovehoZakona()) {
        RIdiro::DA_ShowNovyZakonInfo();
        return false;
    }
    bool hlavni = false, nakl = false;
    // Both output flags are required by the call but not read here; the return value alone
    // decides.
    if (TDAVudad::VudadMaSklPohyby(pDB, pIdPre, hlavni, nakl)) {
        RIdiro::DA_BoxWarn(cNelze + QStringLiteral("Z VUREV již byly generovány skladové pohyby."));
        return false;
    }
    if (TDAVudad::VudadMaDavkyODPEVI(pDB, pIdPre)) {
        gZobrazitDavky = TfrmDAVudadGenWarn::OpenForm();
        return false;
    }
    qint64 idPre = pIdPre;
    // A transport without an ICOL is never compared, so it needs no SEPNO account and the user is
    // not asked.
    if (!h.ICOL.trimmed().isEmpty() && DotazKontrolaShody()) {
        if (!KontrolaPripojeniSepno(pDB)) return false;
        // With no comparison service installed the result counts as not run because of an error,
        // so the user still gets the question below instead of passing unnoticed.
        const TStavSynchronizace stav =
            gAkceSepnoSluzby.PorovnaniSFormularem
                ? gAkceSepnoSluzby.PorovnaniSFormularem(pDB, idPre, pIdEvid, QString(), gParametryPripojeni.get(), true)
                : TStavSynchronizace::ssNespustenaKvuliChybe;
        QString dotaz;
        // Three outcomes: not run asks about unverified data, any other result except ssSpustenaOk
        // asks about a mismatch, and ssSpustenaOk leaves dotaz empty and goes on silently. A yes
        // to either question continues with the local record as it is.
        if (stav == TStavSynchronizace::ssNespustena || stav == TStavSynchronizace::ssNespustenaKvuliChybe)
            dotaz = QStringLiteral("Nepodařilo se ověřit shodu údajů lokálního záznamu s údaji v SEPNO. Generovaná "
                                   "evidence nemusí odpovídat údajům v SEPNO! Opravdu si přejete generovat evidenci "
                                   "odpadů?");
        else if (stav != TStavSynchronizace::ssSpustenaOk)
            dotaz = QStringLiteral("Záznam není shodný se záznamem v SEPNO. Generovaná evidence nemusí odpovídat "
                                   "údajům v SEPNO! Opravdu si přejete generovat evidenci odpadů?");
        if (!dotaz.isEmpty() && !ano(RIdiro::DA_BoxQuestYesNo(dotaz))) return false;
        // The comparison may have replaced the record by the one from SEPNO.
        const QString icol = h.ICOL.trimmed();
        // The ICOL was copied beforehand because Load writes into h. When the ID no longer loads,
        // the record is looked up by that ICOL, and the second Load works with idPre as the lookup
        // left it.
        if (!h.Load(pDB, idPre) && TDAVudad::PraveJednoIcolVDb(pDB, icol, idPre)) h.Load(pDB, idPre);
        // The state is tested again because h may now hold different data from the record that
        // passed the first test.
        if (!OverStavPrepravy(h)) {
            RIdiro::DA_BoxWarn(cNelze + QStringLiteral("VUREV musí být ve stavu Potvrzeno nebo Neurčeno pro SEPNO."));
            return false;
        }
    }
    // Tested after the comparison, so the flag is read from the reloaded record where there was
    // one.
    if (h.K_SYNCHRONIZACI) {
        RIdiro::DA_BoxWarn(cNelze + cKSynchronizaci);
        return false;
    }
    TVudadGen gen;
    if (!zvolVolby(pDB, false, idPre, gen)) return false;
    TVudadGenerovaniEvidence g(pDB);
    g.FGen = gen;
    // Takes idPre, not pIdPre, since the two can differ after the comparison.
    g.FIdPre = idPre;
    g.FPrepSub = pPrepSub;
    g.FIdEvid = pIdEvid;
    return g.GenerujJednu();
}

// Success is judged by FPocetDavek, not by the result of GenerujPrepravu. The handler given to the
// form captures this, and the object is a local of GenerovatJednotlive, so the handler must not be
// called after this method returns.
bool TVudadGenerovaniEvidence::GenerujJednu() {
    GenerujPrepravu();
    PrepocitejSubjekty();
    const QString log = (FLog && !FLog->isEmpty()) ? UlozLog() : QString();
    TfrmDAVudadGenInfo::OpenForm(FPocetDavek, log, [this](QObject* pSender) { ZobrazDavky(pSender); });
    return FPocetDavek > 0;
}

bool TVudadGenerovaniEvidence::GenerovatHromadne(db::Database* pDB, qint64 pIdEvid, const TPrepocetSubjektu& pPrepSub) {
    if (TDAVudad::OlmZakaz_OdpIns(true)) return false;
    TVudadGen gen;
    if (!zvolVolby(pDB, true, -1, gen)) return false;
    TVudadGenerovaniEvidence g(pDB);
    g.FGen = gen;
    g.FHromadne = true;
    g.FPrepSub = pPrepSub;
    g.FIdEvid = pIdEvid;
    return g.GenerujVyber();
}

// Loads the selection twice: once to have something to compare with SEPNO, and again afterwards so
// that generation works on records read after the comparison. Skipped transports are remembered by
// ID, which is why they survive the replacement of the list.
bool TVudadGenerovaniEvidence::GenerujVyber() {
    FZobrazenaVarovani.clear();
    FPreskakovane.clear();
    FStopka = false;
    NactiPrepravy();
    if (!FPrepravy || FPrepravy->isEmpty()) {
        RIdiro::DA_BoxInfo(QStringLiteral("Nebyly nalezeny žádné záznamy přepravy podle zvoleného filtru."));
        return false;
    }
    // The question is asked only when confirmed transports were chosen.
    if (FGen.Rozsah.StavPotvrzeno && DotazKontrolaShody()) KontrolaShodySepno();
    // Set when no account could be obtained or the user declined to go on without verification.
    // Nothing has been generated by then, so the run can simply end.
    if (FStopka) return false;
    NactiPrepravy();
    OznacKSynchronizaci();
    int celkem = 0;
    if (FPrepravy)
        for (const TPreprava& p : *FPrepravy) {
            if (FPreskakovane.contains(p.ID)) continue;
            FIdPre = p.ID;
            GenerujPrepravu();
            // FPocetDavek has to hold the count of the transport just processed: counts of 2, 0
            // and 3 add up to 5.
            celkem += FPocetDavek;
        }
    PrepocitejSubjekty();
    const QString log = (FLog && !FLog->isEmpty()) ? UlozLog() : QString();
    // No handler for showing batches is passed, because ZobrazDavky works from FIdPre, which after
    // the loop names just the last transport processed.
    TfrmDAVudadGenInfo::OpenForm(celkem, log, nullptr);
    return celkem > 0;
}

// Joins the conditions with "and"; an option left unset adds none, so with no state chosen
// transports in every state qualify. For the sender role, a start date and the confirmed state,
// the where part holds the evident, O.ELU_IDSUB, :DatumOd and the ELP_STAV test. The date
// parameters exist only when their conditions do, which NactiPrepravy has to respect.
QString TVudadGenerovaniEvidence::SqlVyberu() const {
    QStringList podm;
    podm << QStringLiteral("(ELP_PREPRAVA.ELP_EVIDENT = :IdEvid)");
    const bool o = FGen.Odesilatel.Generovat, p = FGen.Prijemce.Generovat;
    if (o && p)
        podm << QStringLiteral("((O.ELU_IDSUB = ELP_PREPRAVA.ELP_EVIDENT) or (P.ELU_IDSUB = ELP_PREPRAVA.ELP_EVIDENT))");
    else if (o)
        podm << QStringLiteral("(O.ELU_IDSUB = ELP_PREPRAVA.ELP_EVIDENT)");
    else if (p)
        podm << QStringLiteral("(P.ELU_IDSUB = ELP_PREPRAVA.ELP_EVIDENT)");
    if (FGen.Rozsah.DatumOd.isValid()) podm << QStringLiteral("(ELP_DATUM_PREVZETI >= :DatumOd)");
    if (FGen.Rozsah.DatumDo.isValid()) podm << QStringLiteral("(ELP_DATUM_PREVZETI <= :DatumDo)");
    QStringList stavy;
    if (FGen.Rozsah.StavPotvrzeno)
        stavy << QStringLiteral("(ELP_STAV = %1)").arg(TVudadStav::VurevIndex(TStavVUREVTyp::szPotvrzeno));
    if (FGen.Rozsah.StavSepnoNe) stavy << QStringLiteral("((ELP_SEPNO_NE = 1) and (ELP_DATUM_PREDANI is not null))");
    if (FGen.Rozsah.StavSpec) stavy << QStringLiteral("(ELP_SPEC = 1)");
    // The outer brackets are needed because "and" binds tighter than "or"; without them the second
    // state would escape the evident and date conditions.
    if (!stavy.isEmpty()) podm << QLatin1Char('(') + stavy.join(QStringLiteral(" or ")) + QLatin1Char(')');
    if (FGen.Rozsah.ZaOznacene) {
        // Only numbers of the register's own keys enter the statement.
        QStringList ids{QStringLiteral("0")};
        if (db::DataSet* set = TVudadRegistr::Hlavicka()) {
            TDAVudadVyber v;
            v.NactiZDatasetu(*set);
            if (v.IdPreprav)
                for (qint64 id : *v.IdPreprav) ids << QString::number(id);
        }
        podm << QStringLiteral("(ELP_PREPRAVA.ELP_ID in (%1))").arg(ids.join(QLatin1Char(',')));
    }
    return QStringLiteral("select ELP_ID from ELP_PREPRAVA\n"
                          "left join ELP_UCASTNIK O on O.ELU_ID = ELP_PREPRAVA.ELP_ODESILATEL\n"
                          "left join ELP_UCASTNIK P on P.ELU_ID = ELP_PREPRAVA.ELP_PRIJEMCE\n"
                          "where ") +
           podm.join(QStringLiteral(" and "));
}

// Leaves FPrepravy null, not empty, when nothing matches, so callers test the pointer first. Each
// call replaces the list, and references into the old one become invalid.
void TVudadGenerovaniEvidence::NactiPrepravy() {
    FPrepravy.reset();
    QList<qint64> ids;
    {
        // Left open: the caller ends it.
        if (!FDb->defaultTransaction()->active()) FDb->defaultTransaction()->start();
        db::Query q(FDb->defaultTransaction());
        q.setSql(SqlVyberu());
        q.setParam(QStringLiteral("IdEvid"), FIdEvid);
        // Setting is tied to hasParam because an open end of the period leaves its parameter out
        // of the statement.
        if (q.hasParam(QStringLiteral("DatumOd"))) q.setParam(QStringLiteral("DatumOd"), FGen.Rozsah.DatumOd);
        if (q.hasParam(QStringLiteral("DatumDo"))) q.setParam(QStringLiteral("DatumDo"), FGen.Rozsah.DatumDo);
        // The IDs are gathered and the query closed before the full records are loaded one by one.
        for (q.execQuery(); !q.eof(); q.next()) ids << q.value(0).toLongLong();
        q.close();
    }
    if (ids.isEmpty()) return;
    FPrepravy = std::make_unique<QList<TPreprava>>();
    for (qint64 id : ids) {
        TPreprava p;
        p.Load(FDb, id);
        FPrepravy->append(p);
    }
}

void TVudadGenerovaniEvidence::OznacKSynchronizaci() {
    if (!FPrepravy) return;
    // Runs on the freshly reloaded list, so a flag set during the comparison is caught as well.
    for (const TPreprava& p : *FPrepravy)
        if (p.K_SYNCHRONIZACI) PreskocitPrepravu(p, cKSynchronizaci);
}

void TVudadGenerovaniEvidence::KontrolaShodySepno() {
    if (!FPrepravy || FPrepravy->isEmpty()) return;
    if (!KontrolaPripojeniSepno(FDb)) {
        FStopka = true;
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString text = QStringLiteral("Probíhá ověřování shody lokálních záznamů se SEPNO...");
    DAwait::DA_WaitShow(text, QString(), 1);
    try {
        bool dal = true;
        if (FGen.Odesilatel.Generovat) dal = KontrolaShodyRole(TUcastnikPrepravy::upOdesilatel);
        // When the sender pass could not be verified, the receiver pass is left out even if the
        // user chose to continue, so the same question is not put twice.
        if (dal) {
            DAwait::DA_WaitShow(text, QString(), 50);
            if (FGen.Prijemce.Generovat) KontrolaShodyRole(TUcastnikPrepravy::upPrijemce);
        }
    } catch (...) {
        // The wait window and the override cursor have to be undone on this path too, or the
        // application would keep the busy cursor after an exception.
        DAwait::DA_WaitClose();
        QApplication::restoreOverrideCursor();
        throw;
    }
    DAwait::DA_WaitClose();
    QApplication::restoreOverrideCursor();
}

// Fetches the SEPNO list for one role of the evident and checks the local transports of that role
// against it. False means the list was not obtained; whether the run stops is a separate matter,
// decided by the user and kept in FStopka. Mismatches do not make it false, they only add to the
// skipped transports.
bool TVudadGenerovaniEvidence::KontrolaShodyRole(TUcastnikPrepravy pRole) {
    THromadnePorovnaniParams par;
    par.Clear();
    par.DB = FDb;
    par.IdEvid = FIdEvid;
    par.DatumTyp = QStringLiteral("U");
    par.DatumOd = FGen.Rozsah.DatumOd;
    par.DatumDo = FGen.Rozsah.DatumDo;
    par.Stav = TStavVUREVTyp::szPotvrzeno;
    if (pRole == TUcastnikPrepravy::upOdesilatel)
        par.Odesilatel = FIdEvid;
    else
        par.Prijemce = FIdEvid;
    for (const TPreprava& p : *FPrepravy)
        if (!p.ICOL.trimmed().isEmpty()) {
            par.TestovaciIdPre = p.ID;
            break;
        }
    TSeznamPreprav seznam(FDb, par, gParametryPripojeni.get());
    if (seznam.Run(true) != TResultRun::rrTrue) {
        if (!ano(RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                "Shoda záznamů přeprav proti Sepno nebyla ověřena.\r\nChcete i přesto generovat dávky odpadů?"))))
            FStopka = true;
        return false;
    }
    for (const TPreprava& p : *FPrepravy) {
        if (p.ICOL.trimmed().isEmpty()) continue;
        const bool role = pRole == TUcastnikPrepravy::upOdesilatel ? p.EvidentJeOdesilatel(FDb)
                                                                   : p.EvidentJePrijemce(FDb);
        // A transport where the evident has the other role is left to the other pass. One where
        // the evident has both roles can be checked twice, which PreskocitPrepravu copes with by
        // ID.
        if (!role) continue;
        const TSepnoZprava* polozka = nullptr;
        for (const TSepnoZpravaPtr& z : seznam.FseznamPreprav)
            if (z && z->Text(QStringLiteral("Icol")).compare(p.ICOL.trimmed(), Qt::CaseInsensitive) == 0) {
                polozka = z.get();
                break;
            }
        if (!polozka) {
            PreskocitPrepravu(p, cNeshoda, QStringLiteral("Záznam v SEPNO nebyl nalezen."));
            continue;
        }
        TUcastnik o, r;
        o.Load(FDb, p.ODESILATEL);
        r.Load(FDb, p.PRIJEMCE);
        // Without the comparison engine no record counts as agreeing.
        if (!VseShodne || !VseShodne(FDb, p, o, r, *polozka)) PreskocitPrepravu(p, cNeshoda);
    }
    return true;
}

// The warning is shown once per reason and the log gets one line per transport: ten transports
// with one reason make one box and ten lines. pDetail goes to the log alone, in place of the
// reason. A transport refused again keeps its first log line.
void TVudadGenerovaniEvidence::PreskocitPrepravu(const TPreprava& pPreprava, const QString& pDuvod,
                                                 const QString& pDetail) {
    const QString text = QStringLiteral("Výběr obsahuje problematický záznam.\r\n") + pDuvod +
                         QStringLiteral("\r\n\r\nTakové záznamy budou přeskočeny.");
    if (!FZobrazenaVarovani.contains(text)) {
        FZobrazenaVarovani << text;
        RIdiro::DA_BoxWarn(text);
    }
    if (FPreskakovane.contains(pPreprava.ID)) return;
    FPreskakovane << pPreprava.ID;
    ZapisDoLogu(pPreprava, pDetail.isEmpty() ? pDuvod : pDetail);
}

void TVudadGenerovaniEvidence::ZapisDoLogu(const TPreprava& pPreprava, const QString& pZprava) {
    TUcastnik o, r;
    o.Load(FDb, pPreprava.ODESILATEL);
    r.Load(FDb, pPreprava.PRIJEMCE);
    QString id = pPreprava.ICOL.trimmed();
    // The first field falls back from the ICOL to the internal number and then to the ID, so a
    // line can always be traced: an internal number " 15 " becomes "Int.č.: 15".
    if (id.isEmpty() && !pPreprava.INTERNI_CISLO.trimmed().isEmpty())
        id = QStringLiteral("Int.č.: ") + pPreprava.INTERNI_CISLO.trimmed();
    if (id.isEmpty()) id = QStringLiteral("ID: ") + QString::number(pPreprava.ID);
    const auto icoOf = [](const TUcastnik& u) { return u.ICO.trimmed().isEmpty() ? QString() : u.Ico8(); };
    // Tabs and line breaks inside a value would break the line's fields.
    const auto pole = [](QString s) {
        s.replace(QLatin1Char('\t'), QLatin1Char(' '));
        s.replace(QLatin1Char('\r'), QLatin1Char(' '));
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return s;
    };
    // Nine tab-separated fields in fixed order; a missing date or ICO leaves its field empty
    // instead of shifting the ones after it.
    const QStringList f{pole(id),
                        pPreprava.DATUM_PREVZETI.isValid() ? DAFormatSettings::DateToStr(pPreprava.DATUM_PREVZETI)
                                                           : QString(),
                        pole(o.NAZEV), icoOf(o), pole(o.IczIcp()), pole(r.NAZEV), icoOf(r), pole(r.IczIcp()),
                        pole(pZprava)};
    // Created with the first line, so a null FLog means that nothing was logged.
    if (!FLog) FLog = std::make_unique<QStringList>();
    FLog->append(f.join(QLatin1Char('\t')));
}

QString TVudadGenerovaniEvidence::SlozkaLogu() {
    QString dir = QFileInfo(gVudadGenRegistr.IniFile).path();
    // The empty name is tested separately because QDir treats an empty path as the current
    // directory, which would pass as existing.
    if (!gVudadGenRegistr.IniFile.isEmpty() && QDir(dir).exists()) return dir;
    // The log holds names: the user's own folder, never the shared one.
    const QString base = RIdiro::DA_GetUserStateDir();
    if (base.isEmpty()) return QString();
    dir = base + QStringLiteral("/Tolmark");
    if (!RIdiro::DA_EnsurePrivateDir(dir)) return QString();
    return dir;
}

// An empty result means there is no file to offer, whether for lack of lines, of a folder or
// because saving failed. The file name is the same for every run.
QString TVudadGenerovaniEvidence::UlozLog() const {
    if (!FLog) return QString();
    const QString dir = SlozkaLogu();
    if (dir.isEmpty()) return QString();
    const QString path = QDir(dir).filePath(cLog);
    if (!RIdiro::TDiscAccess::p_SaveToFile(path, FLog.get())) return QString();
    return path;
}

void TVudadGenerovaniEvidence::PrepocitejSubjekty() {
    // Both are optional: without a callback or a list of subjects there is nothing to recalculate.
    if (!FPrepSub || !FGenerovaniEvidenti) return;
    for (qint64 id : *FGenerovaniEvidenti) FPrepSub(id);
}

void TVudadGenerovaniEvidence::ZobrazDavky(QObject* pSender) {
    qint64 naDavku = -1;
    bool mazano = false, naVurev = false;
    TfrmDAZobrazeniOdpEvi::OpenForm(FDb, FIdPre, naDavku, mazano, naVurev, 0, false, false);
    // naDavku starts at -1, so only a positive ID set by the form leads to a jump. The sender's
    // window is closed first, if the sender is a widget at all.
    if (naDavku > 0 && gVudadGenRegistr.PrejitNaOdpEvi) {
        if (auto* w = qobject_cast<QWidget*>(pSender)) w->close();
        gVudadGenRegistr.PrejitNaOdpEvi(naDavku);
    }
}
