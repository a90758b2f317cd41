// The synchronisation of a local transport record with SEPNO: the evident check, the
// questions, and the writes that make the local header, participants, documents,
// loading places, wastes and carriers equal the SEPNO sheet, in one transaction of the
// database's default transaction. Local-only data (subject links, internal number, notes,
// ADR details of wastes whose code stayed) are kept.
#include <QDateTime>
#include <QStringList>

#include "DAdbtlm.h"
#include "RIdiro.h"
#include "fDAPorovnaniZaznamuSepno.h"
#include "uDAVudadParams.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"
#include "uVudadAkce.h"

namespace {

// Each "%s" of the text replaced by the next value.
QString vypln(QString pText, const QStringList& pHodnoty) {
    // The search goes on behind the value just put in, so a "%s" inside a value is never taken for
    // a placeholder. In "a %s b %s" with the values "%s" and "x", the first lands at 2, od becomes
    // 4, and the second is put at 7, giving "a %s b x".
    int od = 0;
    for (const QString& h : pHodnoty) {
        const int i = pText.indexOf(QLatin1String("%s"), od);
        // Surplus values are dropped, while placeholders without a value stay in the text as "%s".
        if (i < 0) break;
        pText.replace(i, 2, h);
        od = i + h.size();
    }
    return pText;
}

// The IČO is compared as a number and the IČZ as it stands, while the IČP may equal either the
// subject's official or its internal one. The ZÚJ is left out on purpose of the result:
// KontrolaEvidenta compares it separately, because a different ZÚJ leads to a question and not to
// a refusal.
bool identifikujeEvidenta(const TUcastnik& u, const DAdbtlm::TSubjekt& s) {
    return u.IcoAsInt() == s.uICO && u.ICZ == s.uIcz && (u.ICP == s.uIcp || u.ICP == s.uInterniIcp);
}

}  // namespace

// Returns true when the synchronisation may go on. pOprava becomes true only together with a false
// result, when the user asked for the SEPNO record to be corrected instead.
bool TfrmDAPorovnaniZaznamuSepno::KontrolaEvidenta(bool& pOprava) {
    pOprava = false;
    const TPrepravaStruct& S = FPorovnani->FPrepravaWS;
    DAdbtlm::TSubjekt sub;
    // A subject that can't be loaded makes both flags false and so ends in the same message as a
    // subject that fits neither side.
    const bool nacten = DAdbtlm::DA_NactiSubjekt(FDb, sub, FPorovnani->FIdEvid);
    const bool odes = nacten && identifikujeEvidenta(S.ODESILATEL, sub);
    const bool prij = nacten && identifikujeEvidenta(S.PRIJEMCE, sub);
    if (odes || prij) {
        // True only when no side the subject matches has its ZÚJ; the side that doesn't match
        // drops out of the test. If the subject is both sender and receiver and one of the two has
        // the right ZÚJ, nothing is asked. If both differ, the question names the sender.
        const bool jinaZuj = (!odes || S.ODESILATEL.ZUJ != sub.uNUTS5) && (!prij || S.PRIJEMCE.ZUJ != sub.uNUTS5);
        if (jinaZuj &&
            RIdiro::DA_BoxQuestYesNoWarn(
                vypln(QStringLiteral("ZÚJ evidenta se neshoduje se ZÚJ %s VUREV v SEPNO. ZÚJ evidenta v ročním hlášení "
                                     "o odpadech se nebude shodovat se ZÚJ v SEPNO.\r\n\r\nPřejete si i přesto "
                                     "pokračovat?"),
                      {odes ? QStringLiteral("Odesílatele") : QStringLiteral("Příjemce")})) != RIdiro::IDYES)
            return false;
        return true;
    }
    // Serves as text and as switch: it is filled only in an interactive run on a record in the
    // state szOhlaseno, and below it then turns the error box into a question offering the
    // correction.
    const QString vlozeny = !FTichaSynchronizace && TVudadStav::VurevStav(int(S.PREPRAVA.STAV)) == TStavVUREVTyp::szOhlaseno
                                ? QStringLiteral(", nebo proveďte opravu záznamu v SEPNO podle VUREV")
                                : QString();
    // Gives five values in the order of the placeholders of one participant. Without an IČZ, both
    // the label and the number change to the IČP.
    auto ucastnik = [](const TUcastnik& u) -> QStringList {
        return {u.NAZEV, u.ICO, u.ICZ.isEmpty() ? QStringLiteral("IČP") : QStringLiteral("IČZ/IČS"),
                u.ICZ.isEmpty() ? u.ICP : u.ICZ, u.ZUJ};
    };
    // The text takes twelve values: the IČOL, the inserted phrase and two times five for the
    // participants. An empty phrase must stay in the list, as it uses up its own placeholder;
    // without it the values behind it would move one place forward.
    QString text = vypln(
        QStringLiteral("Záznam přepravy s IČOL %s nemůže být evidován pod aktuálním subjektem. \r\n\r\nSpusťte tuto "
                       "funkci v evidenci subjektu, který má identifikační údaje odpovídající odesílateli nebo "
                       "příjemci%s:\r\n\r\nOdesílatel: %s: IČO %s, %s: %s, ZÚJ: %s\r\n\r\nPříjemce: %s: IČO %s, %s: "
                       "%s, ZÚJ: %s"),
        QStringList{S.PREPRAVA.ICOL, vlozeny} + ucastnik(S.ODESILATEL) + ucastnik(S.PRIJEMCE));
    if (!vlozeny.isEmpty()) {
        text += QStringLiteral("\r\n\r\nChcete provést opravu záznamu?");
        pOprava = RIdiro::DA_BoxQuestYesNo(text) == RIdiro::IDYES;
    } else {
        RIdiro::DA_BoxError(text);
    }
    return false;
}

bool TfrmDAPorovnaniZaznamuSepno::EvidentJeOdesilatel() const {
    // The stored links come first. FRoleEvident counts only when neither local participant is
    // linked to a subject, so a linked receiver gives false even if the role says sender.
    const TPrepravaStruct& O = FPorovnani->FPrepravaDB;
    if (O.ODESILATEL.IDSUB > 0 && O.ODESILATEL.IDSUB == FPorovnani->FIdEvid) return true;
    return O.ODESILATEL.IDSUB <= 0 && O.PRIJEMCE.IDSUB <= 0 && FRoleEvident == TUcastnikPrepravy::upOdesilatel;
}

// Runs the checks and questions first and writes only after the last of them. FStavSynchronizace
// changes only once the writes have succeeded or failed; a run that ends earlier leaves it as it
// was. FDuvodNesynchronizace stays empty when the user declines one of the questions asked here.
void TfrmDAPorovnaniZaznamuSepno::Synchronizace() {
    FNovePridaneVraky = false;
    FNovePridaneOdpZVraku = false;
    FDuvodNesynchronizace.clear();
    if (!FPorovnani || !FDb) return;
    TPorovnaniZaznamuSepno& e = *FPorovnani;
    const TPrepravaStruct& S = e.FPrepravaWS;

    bool oprava = false;
    if (!KontrolaEvidenta(oprava)) {
        // A correction doesn't lead on into the writes: after Inicializace this call still ends as
        // not synchronised, and a new call has to pass the check again.
        if (oprava) {
            TOpravaPrepravy o(FDb, e.FIdPre, FParametryPripojeni.get());
            o.Run();
            Inicializace();
        }
        FDuvodNesynchronizace = QStringLiteral("Nesprávný evident.");
        return;
    }
    if (!FTichaSynchronizace && FDotazPredZahajenim &&
        RIdiro::DA_BoxQuestYesNo(
            QStringLiteral("Přejete si provést synchronizaci záznamu přepravy podle stavu v systému SEPNO?")) !=
            RIdiro::IDYES)
        return;
    // Both warnings are collected into one question, and without a warning nothing is asked. A
    // silent run skips the question, but its writes delete and replace just the same.
    if (!FTichaSynchronizace) {
        QString text;
        if (e.NesparovaneNakladky(true) || e.NesparovaneOdpady(true) || e.NesparovaneDopravy(true))
            text += QStringLiteral("\r\nVšechna nepropojená (červeně označená) místa nakládky a/nebo odpady budou "
                                   "smazána a nahrazena dle SEPNO.");
        if (e.SparovanSpatnyOdpadSUnCislem())
            text += QStringLiteral("\r\nU některých odpadů, které byly ručně propojeny, neodpovídá katalogové číslo. U "
                                   "těchto záznamů budou vymazány veškeré atributy ADR (UN číslo atd.).");
        // trimmed() removes the line break with which the first warning begins.
        if (!text.isEmpty() &&
            RIdiro::DA_BoxQuestYesNo(text.trimmed() + QStringLiteral("\r\n\r\nPřejete si i přesto provést "
                                                                     "synchronizaci?")) != RIdiro::IDYES)
            return;
    }
    // Tested with the dates of SEPNO, since those are the ones ZapisHlavicky will put into the
    // local header. This applies to silent runs too.
    if (!TDAVudad::DatumOlpnaVRozsahuDavek(FDb, e.FIdPre, S.PREPRAVA.DATUM_PREDANI, S.PREPRAVA.DATUM_PREVZETI, true)) {
        FDuvodNesynchronizace = QStringLiteral("Datum VUREV neodpovídá datumům na generovaných dávkách.");
        return;
    }
    try {
        const TPrepravaStruct& O = e.FPrepravaDB;
        // The role is worked out only when neither local participant has a subject link and it
        // isn't known yet. It has to be settled before ZapisHlavicky, which uses FRoleEvident to
        // choose the participant that gets the link.
        if (O.ODESILATEL.IDSUB <= 0 && O.PRIJEMCE.IDSUB <= 0 && FRoleEvident != TUcastnikPrepravy::upOdesilatel &&
            FRoleEvident != TUcastnikPrepravy::upPrijemce &&
            !TDAVudad::UrceniRoleEvidenta(FDb, e.FIdEvid, S.PREPRAVA.ICOL, S.ODESILATEL, S.PRIJEMCE, FRoleEvident)) {
            FDuvodNesynchronizace = QStringLiteral("Nesprávný evident.");
            return;
        }
        // The header must come first: for a new transport it passes the inserted id to
        // NastavNoveIdPrepravy, and the three writes after it attach their rows to e.FIdPre.
        ZapisHlavicky();
        TPripojeneDokladyClass::SaveAsReplace(FDb, e.FIdPre, S.Doklady.get());
        ZapisNakladek();
        ZapisDoprav();
        // Makes the four writes permanent together and keeps the transaction open for further
        // work. The state is set to ssSpustenaOk after it, so that value is never reached when the
        // commit throws.
        VudadDb::CommitRetaining(FDb);
        FStavSynchronizace = TStavSynchronizace::ssSpustenaOk;
    } catch (const std::exception& x) {
        // A silent run shows no box, so its caller learns the cause from this text.
        FDuvodNesynchronizace =
            QStringLiteral("Při synchronizaci záznamu došlo k chybě!\r\n") + QString::fromUtf8(x.what());
        if (!FTichaSynchronizace) RIdiro::DA_BoxWarn(FDuvodNesynchronizace);
        FStavSynchronizace = TStavSynchronizace::ssSpustenaChyba;
        // Takes back the work of all four steps, so an error at a carrier leaves no changed header
        // behind.
        VudadDb::RollbackRetaining(FDb);
        return;
    }
    if (!FTichaSynchronizace)
        RIdiro::DA_BoxInfo(vypln(QStringLiteral("Synchronizace záznamu IČOL: %s podle SEPNO dokončena."),
                                 {S.PREPRAVA.ICOL}));
    if (e.NesparovaneOdpadySepno_Vraky()) {
        // Set in silent runs as well and whether or not PodporovanyVraky holds; only the message
        // depends on these.
        FNovePridaneVraky = true;
        if (!FTichaSynchronizace && TDAVudad::PodporovanyVraky())
            RIdiro::DA_BoxInfo(QStringLiteral("Na přepravní list byly vloženy autovraky, nastavte potřebné údaje o "
                                              "autovraku (Značka, Druh)."));
    }
    // Wastes from a wreck matter here only when the current subject is the sender; as receiver it
    // gets neither flag nor message.
    if (EvidentJeOdesilatel() && e.NesparovaneOdpadySepno_ZVraku()) {
        FNovePridaneOdpZVraku = true;
        if (!FTichaSynchronizace && TDAVudad::PodporovanyVraky())
            RIdiro::DA_BoxInfo(QStringLiteral("Na přepravní list byly vloženy odpady z autovraku, zkontrolujte, "
                                              "případně nastavte atribut \"Vznik ze zpracování autovraku\"."));
    }
    // A run without the window on screen has nothing to close. Runs that ended early returned
    // above, so their window stays open.
    if (isVisible()) done(QDialog::Accepted);
}

// --- The writes ------------------------------------------------------------------------

void TfrmDAPorovnaniZaznamuSepno::ZapisHlavicky() {
    // Has two ways: an existing transport starts from the local header and takes over listed
    // fields, a new one starts from the SEPNO header and gets the local fields added.
    TPorovnaniZaznamuSepno& e = *FPorovnani;
    const TPrepravaStruct& O = e.FPrepravaDB;
    const TPrepravaStruct& S = e.FPrepravaWS;
    // With one link stored, both links stay as they are and the role isn't used. With none, only
    // the participant named by FRoleEvident gets the subject: for subject 7 in the sender's role,
    // the sender gets 7 and the receiver keeps its unset link.
    const bool bezVazby = O.ODESILATEL.IDSUB <= 0 && O.PRIJEMCE.IDSUB <= 0;
    const qint64 vazbaOdes =
        bezVazby && FRoleEvident == TUcastnikPrepravy::upOdesilatel ? e.FIdEvid : O.ODESILATEL.IDSUB;
    const qint64 vazbaPrij = bezVazby && FRoleEvident == TUcastnikPrepravy::upPrijemce ? e.FIdEvid : O.PRIJEMCE.IDSUB;
    const QString login = TGeh::UserLogin(false), program = TGeh::KodProg(false);

    // A participant of SEPNO under the local row (a new row when the local one is missing).
    auto zapisUcastnika = [this](const TUcastnik& pSepno, qint64 pIdLokalni, qint64 pVazba) {
        // Everything but the id and the subject link comes from SEPNO. The link is passed in
        // because the SEPNO copy would otherwise overwrite the local one.
        TUcastnik u = pSepno;
        u.IDSUB = pVazba;
        if (pIdLokalni > 0) {
            u.ID = pIdLokalni;
            u.Update(FDb);
            return pIdLokalni;
        }
        // The id carried by the SEPNO copy must not reach the new row; the id that Insert returns
        // goes into the header.
        u.ID = -1;
        return u.Insert(FDb);
    };

    if (e.FIdPre > 0) {
        // Starting from the local header keeps what isn't assigned below, such as INTERNI_CISLO. A
        // new field that SEPNO should govern has to be added to this list, or it will keep its
        // local value.
        TPreprava h = O.PREPRAVA;
        h.ODESILATEL = zapisUcastnika(S.ODESILATEL, O.ODESILATEL.ID, vazbaOdes);
        h.PRIJEMCE = zapisUcastnika(S.PRIJEMCE, O.PRIJEMCE.ID, vazbaPrij);
        const TPreprava& s = S.PREPRAVA;
        h.KYVADLO = s.KYVADLO;
        h.KYVADLO_POCET = s.KYVADLO_POCET;
        h.STAV = s.STAV;
        h.KOD_ORP = s.KOD_ORP;
        h.DATUM_PREDANI = s.DATUM_PREDANI;
        h.CAS_PREDANI = s.CAS_PREDANI;
        h.DATUM_PREVZETI = s.DATUM_PREVZETI;
        h.CAS_PREVZETI = s.CAS_PREVZETI;
        h.DATCAS_OHLASENI = s.DATCAS_OHLASENI;
        h.DATCAS_ZRUSENI = s.DATCAS_ZRUSENI;
        h.DATCAS_OPRAVY = s.DATCAS_OPRAVY;
        h.DATCAS_POTVRZENI = s.DATCAS_POTVRZENI;
        h.DATCAS_STORNOVANI = s.DATCAS_STORNOVANI;
        h.ZMENIL = login;
        h.PROG_ZMEN = program;
        h.K_SYNCHRONIZACI = false;
        h.ID = e.FIdPre;
        h.Update(FDb);
        return;
    }
    // Here the direction is reversed: fields come from SEPNO unless set below, so local data such
    // as EVIDENT has to be filled in explicitly.
    TPreprava h = S.PREPRAVA;
    h.ID = -1;
    h.ODESILATEL = zapisUcastnika(S.ODESILATEL, -1, vazbaOdes);
    h.PRIJEMCE = zapisUcastnika(S.PRIJEMCE, -1, vazbaPrij);
    h.EVIDENT = e.FIdEvid;
    h.ZMENIL = login;
    h.PROG_ZMEN = program;
    h.K_SYNCHRONIZACI = false;
    h.DAT_ZMEN = QDateTime::currentDateTime();
    h.INFO_ZMEN = QStringLiteral("Synchronizace");
    // The proposed number is used only when both parameters are on; without the parameters object
    // the number stays as it came in the SEPNO header.
    if (gVudadParams && gVudadParams->DosazovaniInterniCislo.Value() &&
        gVudadParams->DosazovaniInternihoCislaNaStahovanych.Value())
        h.INTERNI_CISLO = FNavrzeneInterniCislo;
    const qint64 id = h.Insert(FDb);
    if (id > 0) e.NastavNoveIdPrepravy(id);
}

void TfrmDAPorovnaniZaznamuSepno::ZapisNakladek() {
    // The ids of a row decide its fate: both set means update, a local one alone means delete, a
    // SEPNO one alone means insert. The same rule is used for the wastes inside a paired place.
    TPorovnaniZaznamuSepno& e = *FPorovnani;
    const qint64 idPre = e.FIdPre;
    auto radky = e.SdruzeneNakladky();
    if (radky)
        for (const TSdruzeneNakladky& r : *radky) {
            const qint64 idO = r.NakO.NAKLADKA.ID, idS = r.NakS.NAKLADKA.ID;
            if (idO > 0 && idS > 0) {
                // A paired place changes only through its participant, whose own id and subject
                // link stay local, and through its wastes.
                TUcastnik u = r.NakS.Ucastnik;
                u.ID = r.NakO.Ucastnik.ID;
                u.IDSUB = r.NakO.Ucastnik.IDSUB;
                u.Update(FDb);
                auto odpady = e.SdruzeneOdpady(idO, idS);
                if (!odpady) continue;
                for (const TSdruzeneOdpady& x : *odpady) {
                    const TPreOdpad& o = x.OdpO;
                    if (o.ID > 0 && x.OdpS.ID > 0) {
                        // Starts from the SEPNO waste and puts back the local id and place, so the
                        // update hits the existing row and doesn't move it.
                        TPreOdpad n = x.OdpS;
                        n.ID = o.ID;
                        n.NAKLADKA = o.NAKLADKA;
                        // The ADR data belongs to the waste code. If a local 130205 was paired by
                        // hand with a SEPNO 130208, the block is skipped and the ADR fields stay
                        // as the SEPNO copy has them, which Synchronizace has announced in an
                        // interactive run.
                        if (o.KOD_ODP == x.OdpS.KOD_ODP) {
                            n.ADR_UNCISLO = o.ADR_UNCISLO;
                            n.ADR_UPRESNENI = o.ADR_UPRESNENI;
                            n.ADR_VLASTNI_POPIS = o.ADR_VLASTNI_POPIS;
                            n.ADR_TRIDA = o.ADR_TRIDA;
                            n.ADR_BEZP_ZNACKY = o.ADR_BEZP_ZNACKY;
                            n.ADR_KLASIFIKACE = o.ADR_KLASIFIKACE;
                            n.ADR_OBAL_SKUP = o.ADR_OBAL_SKUP;
                            n.ADR_KOD_TUNEL = o.ADR_KOD_TUNEL;
                            n.ADR_BALENI = o.ADR_BALENI;
                            n.ADR_POCET_KUSU = o.ADR_POCET_KUSU;
                            n.ADR_TISK_VLASTNI_POPIS = o.ADR_TISK_VLASTNI_POPIS;
                            n.ADR_ODP21355 = o.ADR_ODP21355;
                            n.ADR_NAZEV = o.ADR_NAZEV;
                            n.ADR_TISK = o.ADR_TISK;
                        }
                        // These three are kept even when the code has changed.
                        n.ZVRAKU = o.ZVRAKU;
                        n.ELEKTROSKUPINA = o.ELEKTROSKUPINA;
                        n.UPRESNENI = o.UPRESNENI;
                        n.Update(FDb);
                    } else if (o.ID > 0) {
                        TPreOdpad d = o;
                        d.Delete(FDb);
                    } else {
                        TPreOdpad n = x.OdpS;
                        n.ID = -1;
                        n.NAKLADKA = idO;
                        // The place already exists and may hold numbered wastes, so the next
                        // number is fetched for it instead of using the SEPNO one. Wastes of a
                        // wholly new place, further down, keep their SEPNO numbers.
                        n.PORADOVE_CISLO = TPreOdpadClass::NovePoradoveCisloOdpadu(FDb, idO);
                        n.Insert(FDb);
                    }
                }
            } else if (idO > 0) {
                // The place goes with its wastes.
                if (r.NakO.Odpady)
                    for (TPreOdpad o : *r.NakO.Odpady) o.Delete(FDb);
                TNakladka n = r.NakO.NAKLADKA;
                n.Delete(FDb);
            } else if (idS > 0) {
                // The order follows the ids: the place needs that of its participant, and the
                // wastes need that of the place.
                TUcastnik u = r.NakS.Ucastnik;
                u.ID = -1;
                TNakladka n;
                n.ID_UCASTNIK = u.Insert(FDb);
                n.ID_PREPRAVA = idPre;
                n.PORADOVE_CISLO = TNakladkaClass::NovePoradoveCisloNakladky(FDb, idPre);
                const qint64 idN = n.Insert(FDb);
                if (r.NakS.Odpady)
                    for (TPreOdpad o : *r.NakS.Odpady) {
                        o.ID = -1;
                        o.NAKLADKA = idN;
                        o.Insert(FDb);
                    }
            }
        }
    std::shared_ptr<TUcastnikList> obcane;
    // Comes after the loop, so the places just inserted are already in the transport when the
    // subject links of repeated citizens are handled.
    if (e.FPrepravaWS.ViceNakladekStejnehoObcana(obcane) && obcane)
        TNakladkaClass::NastavIdSubNullNakladkamObcanu(FDb, idPre, obcane.get(), false);
}

void TfrmDAPorovnaniZaznamuSepno::ZapisDoprav() {
    // Follows the same three cases as ZapisNakladek, for carriers.
    TPorovnaniZaznamuSepno& e = *FPorovnani;
    const qint64 idPre = e.FIdPre;
    auto radky = e.SdruzeneDopravy();
    if (!radky) return;
    for (const TSdruzeneDopravy& r : *radky) {
        const qint64 idO = r.DopO.Doprava.ID, idS = r.DopS.Doprava.ID;
        if (idO > 0 && idS > 0) {
            TUcastnik u = r.DopS.Ucastnik;
            u.ID = r.DopO.Ucastnik.ID;
            u.IDSUB = r.DopO.Ucastnik.IDSUB;
            u.Update(FDb);
            // The data comes from SEPNO, but the ids of the row, its participant and its transport
            // stay local; otherwise the update would point to rows of the SEPNO copy.
            TDoprava d = r.DopS.Doprava;
            d.ID = idO;
            d.UCASTNIK_PREPRAVY = r.DopO.Doprava.UCASTNIK_PREPRAVY;
            d.PREPRAVA = r.DopO.Doprava.PREPRAVA;
            d.Update(FDb);
        } else if (idO > 0) {
            TDoprava d = r.DopO.Doprava;
            d.Delete(FDb);
        } else if (idS > 0) {
            // The participant is inserted first because the carrier row stores its id. The order
            // number continues the one of the local transport.
            TUcastnik u = r.DopS.Ucastnik;
            u.ID = -1;
            TDoprava d = r.DopS.Doprava;
            d.ID = -1;
            d.UCASTNIK_PREPRAVY = u.Insert(FDb);
            d.PREPRAVA = idPre;
            d.PORADI_DOPRAVCE = TDopravaClass::NovePoradoveCisloDopravy(FDb, idPre);
            d.Insert(FDb);
        }
    }
}
