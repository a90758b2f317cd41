// The batches of one transport: the rules by sender type and role, the writing of one
// batch and the subject that stands for a loading place.
#include "uDAVudadGenEvid.h"

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAVudadPrirazeniUcastniku.h"
#include "TransactionGuard.h"
#include "uDAVrak.h"
#include "uDAVudadParams.h"
#include "uPovoleniOdpadu.h"
#include "uWSVudad.h"
#include "DAerror.h"

// Turns one transport into rows of ODPEVI inside the default transaction of the database.
// GenerujPrepravu loads the transport, stops if stock movements or batches already exist for it,
// and then walks the wastes of each loading place. Depending on which party is the evident, a
// waste goes to the sender rules, the recipient rules or both; these resolve the parties to
// subjects and pass them to VlozDavku, which checks and inserts one row. An exception on the way
// rolls back the whole transport, not just one batch. FGen, FIdPre and FIdEvid are only read here,
// so they must be set before GenerujPrepravu runs.
TVudadGenRegistr gVudadGenRegistr;
bool gZobrazitDavky = false;
std::unique_ptr<TParametryPripojeni> gParametryPripojeni;

namespace {

// Plays two roles: the result for subject types without a rule of their own, and, as a configured
// sender code, the mark that the real code is to be derived from the partner.
const QString cKodB00 = QStringLiteral("B00");

// Ignores case but not surrounding blanks, so callers trim first.
bool stejne(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The handling code needs a partner (NAKLODP.PARTNER = 1).
bool partnerPovinny(db::Database* pDb, const QString& pKodNakl) {
    // A code with no row in NAKLODP gives false as well, so it counts as not needing a partner.
    return DIdedi::DA_SqlExists(
        QStringLiteral("select first 1 1 from NAKLODP where KOD_NAKL = :KOD and PARTNER = 1"), pDb,
        {{QStringLiteral("KOD"), pKodNakl}});
}

}  // namespace

TVudadGenerovaniEvidence::TVudadGenerovaniEvidence(db::Database* pDb) : FDb(pDb) {
    // The connection parameters are global, so creating or destroying any instance drops them for
    // every other one alive at that moment.
    gParametryPripojeni.reset();
    FQry = std::make_unique<db::Query>(pDb ? pDb->defaultTransaction() : nullptr);
}

TVudadGenerovaniEvidence::~TVudadGenerovaniEvidence() { gParametryPripojeni.reset(); }

// Clearing first means that an id of 0 or less leaves an empty subject instead of the data of the
// previous one. VlozDavku relies on this to notice a missing party.
void TVudadGenerovaniEvidence::NactiSubjekt(DAdbtlm::TSubjekt& pSub, qint64 pIdSub) const {
    DAdbtlm::DA_SubjektClear(pSub);
    if (pIdSub > 0) DAdbtlm::DA_NactiSubjekt(FDb, pSub, pIdSub);
}

// The code follows the type of the other party: O or B gives BN30, Z gives BN6 or BN16 by its EU
// state flag, anything else B00. A type stored as "z " still matches Z, because it is trimmed and
// compared without case.
QString TVudadGenerovaniEvidence::KodPrevzetiPodleSubjektu(db::Database* pDB, const DAdbtlm::TSubjekt& pSub) {
    const QString typ = pSub.uTypSub.trimmed();
    if (stejne(typ, QStringLiteral("O")) || stejne(typ, QStringLiteral("B"))) return QStringLiteral("BN30");
    if (stejne(typ, QStringLiteral("Z")))
        return pSub.GetIsStatEU(pDB) ? QStringLiteral("BN6") : QStringLiteral("BN16");
    return cKodB00;
}

qint64 TVudadGenerovaniEvidence::DosadSpravnySubjektNakladky(db::Query& pQry, const TUcastnik& pUcastnik) {
    db::Database* dbs = pQry.database();
    // Without loaded parameters the citizens' rule applies.
    const bool obcanObce = gVudadParams ? gVudadParams->ObcanBezIcJakoObcanObce.Value() : true;
    // This test comes before the one on IDSUB, so with the rule on, a citizen is booked under the
    // municipality even if he has a subject of his own.
    if (pUcastnik.JeObcanemBezIc() && obcanObce) {
        const QString zuj = pUcastnik.ZUJ.trimmed();
        const QString sql = QStringLiteral("select first 1 ID_SUB from SUBJEKT where TYPSUB = 'B' and NUTS5 = :ZUJ");
        const DIdedi::TDASqlParams p{{QStringLiteral("ZUJ"), zuj}};
        qint64 id = DIdedi::DA_SqlGetInt64(sql, dbs, nullptr, -1, p);
        const QString nazev = DIdedi::DA_SqlGetString(QStringLiteral("select NAZEV from ZUJ where NUTS5 = :ZUJ"),
                                                      dbs, QString(), nullptr, p);
        if (id <= 0) {
            RIdiro::DA_BoxInfo(QStringLiteral("Subjekt Občané obce %1 neexistuje a bude založen.").arg(nazev));
            // The citizens' subject is committed on its own: it stays when the batches
            // of the transport are rolled back.
            db::Transaction tr(dbs);
            tr.start();
            db::Query q(&tr);
            // TYPSUB and NUTS5 must match the condition of the select above, since the new id is
            // obtained by running that same select again.
            q.setSql(QStringLiteral("insert into SUBJEKT (TYPSUB, NAZEV1, NUTS5) values ('B', :NAZEV, :ZUJ)"));
            q.setParam(QStringLiteral("NAZEV"), QStringLiteral("Občané obce ") + nazev);
            q.setParam(QStringLiteral("ZUJ"), zuj);
            q.execQuery();
            q.close();
            tr.commit();
            id = DIdedi::DA_SqlGetInt64(sql, dbs, nullptr, -1, p);
        }
        if (id <= 0) throw EVudadGenException(QStringLiteral("Subjekt %1 neexistuje.").arg(QStringLiteral("Občané obce ") + nazev));
        return id;
    }
    // A subject already assigned is used directly; only without one is the assignment looked up by
    // participant and role.
    if (pUcastnik.IDSUB > 0) return pUcastnik.IDSUB;
    return TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(pUcastnik.ID, TUcastnikPrepravy::upNakladka, pQry);
}

// Returns 0 when there are no loading places or none has this id. NactiSubjekt turns that into an
// empty subject, which VlozDavku rejects as the holder, and as the partner when the code demands
// one.
qint64 TVudadGenerovaniEvidence::SubjektNakladky(qint64 pIdNakl) const {
    if (!FPreprava.Nakladky) return 0;
    for (const TUcastnikOdpady& n : *FPreprava.Nakladky)
        if (n.NAKLADKA.ID == pIdNakl) return DosadSpravnySubjektNakladky(*FQry, n.Ucastnik);
    return 0;
}

void TVudadGenerovaniEvidence::DavkyOdesilatele(const TUcastnikOdpady& pNakl, const TPreOdpad& pOdpad,
                                                const QString& pPozn) {
    DAdbtlm::TSubjekt s, p, nic;
    DAdbtlm::DA_SubjektClear(nic);
    auto odesilatel = [&](DAdbtlm::TSubjekt& pSub) {
        NactiSubjekt(pSub, TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(FPreprava.ODESILATEL.ID,
                                                                      TUcastnikPrepravy::upOdesilatel, *FQry));
    };
    auto prijemce = [&](DAdbtlm::TSubjekt& pSub) {
        NactiSubjekt(pSub, TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(FPreprava.PRIJEMCE.ID,
                                                                      TUcastnikPrepravy::upPrijemce, *FQry));
    };
    auto nakladka = [&](DAdbtlm::TSubjekt& pSub) { NactiSubjekt(pSub, SubjektNakladky(pNakl.NAKLADKA.ID)); };
    // A stationary sender yields one batch, or two with pairing; the mobile types and toCinnostORP
    // yield two each; toNil yields none.
    switch (FPreprava.PREPRAVA.TypOdesilatele()) {
    case TTypOdesilatele::toStac:
        odesilatel(s);
        prijemce(p);
        VlozDavku(s, p, pOdpad, FGen.Odesilatel.KodPredani, pPozn);
        if (FGen.Odesilatel.ParovouDavku) {
            odesilatel(s);
            NactiSubjekt(p, FGen.Odesilatel.Partner);
            QString kod = FGen.Odesilatel.KodPrevzeti;
            // A configured B00 is replaced by the code for the pair partner just loaded: with a
            // partner of type Z from the EU it becomes BN6. Any other configured code is used as
            // it stands.
            if (stejne(kod.trimmed(), cKodB00)) kod = KodPrevzetiPodleSubjektu(FDb, p);
            VlozDavku(s, p, pOdpad, kod, pPozn);
        }
        break;
    case TTypOdesilatele::toMobSber:
        odesilatel(s);
        nakladka(p);
        VlozDavku(s, p, pOdpad, KodPrevzetiPodleSubjektu(FDb, p), pPozn);
        odesilatel(s);
        prijemce(p);
        VlozDavku(s, p, pOdpad, QStringLiteral("BN3"), pPozn);
        break;
    case TTypOdesilatele::toMobZprac:
    case TTypOdesilatele::toCinnostORP:
        // Typ3a4 decides whether the loading place or the sender holds the waste. DavkyPrijemce
        // makes the same choice for its partner, so the two must change together.
        if (FGen.Typ3a4 == TUcastnikPrepravy::upNakladka)
            nakladka(s);
        else
            odesilatel(s);
        // The first batch has no partner, which passes only while NAKLODP does not require one for
        // A00. The second then hands the same waste over to the recipient.
        VlozDavku(s, nic, pOdpad, QStringLiteral("A00"), pPozn);
        if (FGen.Typ3a4 == TUcastnikPrepravy::upNakladka)
            nakladka(s);
        else
            odesilatel(s);
        prijemce(p);
        VlozDavku(s, p, pOdpad, QStringLiteral("AN3"), pPozn);
        break;
    case TTypOdesilatele::toNil:
        break;
    }
}

void TVudadGenerovaniEvidence::DavkyPrijemce(const TUcastnikOdpady& pNakl, const TPreOdpad& pOdpad,
                                             const QString& pPozn) {
    DAdbtlm::TSubjekt r, p, nic;
    DAdbtlm::DA_SubjektClear(nic);
    auto prijemce = [&] {
        NactiSubjekt(r, TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(FPreprava.PRIJEMCE.ID,
                                                                   TUcastnikPrepravy::upPrijemce, *FQry));
    };
    const TTypOdesilatele typ = FPreprava.PREPRAVA.TypOdesilatele();
    prijemce();
    if ((typ == TTypOdesilatele::toMobZprac || typ == TTypOdesilatele::toCinnostORP) &&
        FGen.Typ3a4 == TUcastnikPrepravy::upNakladka)
        NactiSubjekt(p, SubjektNakladky(pNakl.NAKLADKA.ID));
    else
        NactiSubjekt(p, TfrmDAVudadPrirazeniUcastniku::p_Prirazeni(FPreprava.ODESILATEL.ID,
                                                                   TUcastnikPrepravy::upOdesilatel, *FQry));
    // The code is derived from the type of the partner, not of the recipient who keeps the record.
    VlozDavku(r, p, pOdpad, KodPrevzetiPodleSubjektu(FDb, p), pPozn);
    if (FGen.Prijemce.ParovouDavku) {
        prijemce();
        // The pair batch is written without a partner, so a ParovaNakl code that requires one
        // makes VlozDavku throw and the whole transport is rolled back.
        VlozDavku(r, nic, pOdpad, FGen.Prijemce.ParovaNakl, pPozn);
    }
}

bool TVudadGenerovaniEvidence::GenerujPrepravu() {
    db::Transaction* tr = FDb->defaultTransaction();
    try {
        db::TransactionGuard guard(tr);
        FPreprava.LoadFromDB(FDb, FIdPre);
        FPocetDavek = 0;
        const QString pozn = FPreprava.PREPRAVA.POZNAMKA;
        bool hlavni = false, nakl = false;
        // Both checks run before the first insert, so a transport that was already processed gets
        // no second set of batches.
        if (TDAVudad::VudadMaSklPohyby(FDb, FIdPre, hlavni, nakl))
            throw EVudadGenException(QStringLiteral("Z VUREV již byly generovány skladové pohyby."));
        if (TDAVudad::VudadMaDavkyODPEVI(FDb, FIdPre))
            throw EVudadGenException(QStringLiteral("Z VUREV již byly generovány dávky odpadů."));
        const qint64 evident = FPreprava.PREPRAVA.EVIDENT;
        // The test for a positive evident keeps an unset 0 from matching a party whose IDSUB is
        // also 0. If both parties are the evident, both sets of rules run.
        const bool jeOdes = evident > 0 && FPreprava.ODESILATEL.IDSUB == evident;
        const bool jePrij = evident > 0 && FPreprava.PRIJEMCE.IDSUB == evident;
        if (FPreprava.Nakladky)
            for (const TUcastnikOdpady& n : *FPreprava.Nakladky) {
                if (!n.Odpady) continue;
                // Rules run once per waste and loading place: two places with three wastes each
                // and a paired stationary sender give 2 x 3 x 2 = 12 sender batches.
                for (const TPreOdpad& o : *n.Odpady) {
                    if (FGen.Odesilatel.Generovat && jeOdes) DavkyOdesilatele(n, o, pozn);
                    if (FGen.Prijemce.Generovat && jePrij) DavkyPrijemce(n, o, pozn);
                }
            }
        // The inner try only adds a prefix, so that a failed save can be told from an error raised
        // while the batches were being built.
        try {
            guard.commitRetaining();
        } catch (const std::exception& e) {
            throw DAerror::Exception(
                QStringLiteral("Při ukládání vygenerovaných dávek došlo k chybě!\r\n\r\n") + DAerror::DA_ExceptionMessage(e));
        }
        return true;
    } catch (const EVudadGenException& e) {
        FPocetDavek = 0;
        // The guard is already destroyed when a handler runs, so the transaction may have ended;
        // hence the question whether it is still active.
        if (tr->active()) tr->rollbackRetaining();
        TPreprava hlav = FPreprava.PREPRAVA;
        // If loading failed before the header was filled, it is read again for the log entry.
        if (hlav.ID <= 0) hlav.Load(FDb, FIdPre);
        ZapisDoLogu(hlav, e.message());
    } catch (const std::exception& e) {
        // Errors other than a broken generation rule are shown to the user instead of being
        // logged.
        FPocetDavek = 0;
        if (tr->active()) tr->rollbackRetaining();
        RIdiro::DA_BoxWarn(QString::fromUtf8(e.what()));
    }
    return true;
}

void TVudadGenerovaniEvidence::VlozDavku(const DAdbtlm::TSubjekt& pSub, const DAdbtlm::TSubjekt& pPartner,
                                         const TPreOdpad& pOdpad, const QString& pKodNakl, const QString& pPoznamka) {
    const TPreprava& h = FPreprava.PREPRAVA;
    const QString kodNakl = pKodNakl.trimmed();
    const QString ktg = h.SEPNO_NE ? QStringLiteral("O") : QStringLiteral("N");
    const bool zVraku = pOdpad.ZVRAKU && TDAVrak::JeMoznoVyplnitZVraku(pOdpad.KOD_ODP, kodNakl);
    const bool povinny = partnerPovinny(FDb, kodNakl);
    // The holder is compulsory for every batch, the partner only when NAKLODP demands it for this
    // code.
    if (pSub.uIdSub <= 0 || (pPartner.uIdSub <= 0 && povinny))
        throw EVudadGenException(
            QStringLiteral("Dávka odpadu %1 vyžaduje partnera, ale ten není zadán.").arg(pOdpad.KOD_ODP));
    if (pPartner.uIdSub == pSub.uIdSub && povinny)
        throw EVudadGenException(QStringLiteral("Dávka odpadu %1/%2 nesmí mít jako partnera subjekt totožný s evidentem.")
                                     .arg(pOdpad.KOD_ODP, kodNakl));
    TPovoleniOdpaduData d;
    d.Init();
    d.IdSubE = pSub.uIdSub;
    if (pPartner.uIdSub > 0) d.IdSubP = pPartner.uIdSub;
    d.KodOdp = pOdpad.KOD_ODP;
    d.Ktg = ktg;
    d.KodNakl = kodNakl;
    d.Upres = pOdpad.UPRESNENI;
    // Starts at 0 and must come back positive from OdpadPovolen; the value it fills in is what
    // goes to ID_UPRES below.
    d.IdUpres = 0;
    d.Datum = h.DATUM_PREVZETI;
    if (!TPovoleniOdpadu::OdpadPovolen(FDb, FDb->defaultTransaction(), d) || d.IdUpres <= 0)
        throw EVudadGenException(
            QStringLiteral("Odpad %1 nebo kód nakládání %2 není povolen.").arg(pOdpad.KOD_ODP, kodNakl));
    // Batches for the evident himself skip the licence check; it concerns only rows written into
    // the records of another subject.
    if (pSub.uIdSub != FIdEvid && TDAVudad::OlmZakaz_CopyPart())
        throw EVudadGenException(QStringLiteral("Odpad partnerskému subjektu nemůže být vygenerován. Nemáte právo na "
                                                "kopii odpadů do partnerské evidence."));
    // A batch without a partner stores its own subject in ID_SUBP, so the column always gets a
    // positive id.
    const qint64 partner = pPartner.uIdSub > 0 ? pPartner.uIdSub : pSub.uIdSub;
    const bool prenestPozn = gVudadParams && gVudadParams->PrenestPoznamku.Value();
    const bool prenestIntCis = gVudadParams && gVudadParams->PrenestIntCis.Value();

    db::Query q(FDb->defaultTransaction());
    // The amount always goes to MN_PLUS and MN_MINUS stays null; the direction shows only in
    // KOD_NAKL.
    q.setSql(QStringLiteral(
        "insert into ODPEVI (ID_SUB, ID_SUBP, DATUM, KOD_ODP, KTG, ID_UPRES, KOD_NAKL, MN_PLUS, MN_MINUS, MN_KUS, "
        "VUDAD_ID, VRAK_ZNACKA, VRAK_DRUH, ZVRAKU, ELEKTROSKUP, POZN, CISZAK) values (:ID_SUB, :ID_SUBP, :DATUM, "
        ":KOD_ODP, :KTG, :ID_UPRES, :KOD_NAKL, :MN_PLUS, null, :MN_KUS, :VUDAD_ID, :VRAK_ZNACKA, :VRAK_DRUH, "
        ":ZVRAKU, :ELEKTROSKUP, :POZN, :CISZAK)"));
    q.setParam(QStringLiteral("ID_SUB"), pSub.uIdSub);
    q.setParam(QStringLiteral("ID_SUBP"), partner);
    q.setParam(QStringLiteral("MN_PLUS"), pOdpad.MNOZSTVI);
    TDAVudad::WriteParam(q, QStringLiteral("DATUM"), h.DATUM_PREVZETI);
    TDAVudad::WriteParam(q, QStringLiteral("KOD_ODP"), pOdpad.KOD_ODP, 0);
    TDAVudad::WriteParam(q, QStringLiteral("KTG"), ktg, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ID_UPRES"), d.IdUpres);
    TDAVudad::WriteParam(q, QStringLiteral("KOD_NAKL"), kodNakl, 0);
    TDAVudad::WriteParam(q, QStringLiteral("MN_KUS"), pOdpad.POCET_KUSU);
    TDAVudad::WriteParam(q, QStringLiteral("VUDAD_ID"), h.ID > 0 ? h.ID : FIdPre);
    TDAVudad::WriteParam(q, QStringLiteral("VRAK_ZNACKA"), pOdpad.VRAK_ZNACKA, 0);
    TDAVudad::WriteParam(q, QStringLiteral("VRAK_DRUH"), pOdpad.VRAK_DRUH, 0);
    TDAVudad::WriteParam(q, QStringLiteral("ZVRAKU"), zVraku);
    TDAVudad::WriteParam(q, QStringLiteral("ELEKTROSKUP"), pOdpad.ELEKTROSKUPINA, 0);
    // Trimmed before cutting, so leading blanks do not use up the 80 characters: a note of 95
    // characters after trimming keeps its first 80.
    TDAVudad::WriteParam(q, QStringLiteral("POZN"), prenestPozn ? pPoznamka.trimmed().left(80) : QString(), 0);
    TDAVudad::WriteParam(q, QStringLiteral("CISZAK"), prenestIntCis ? h.INTERNI_CISLO : QString(), 0);
    q.execQuery();
    q.close();

    // Counted only after the insert succeeded.
    ++FPocetDavek;
    if (!FGenerovaniEvidenti) FGenerovaniEvidenti = std::make_unique<QList<qint64>>();
    // Each holder is listed once, however many batches he receives.
    if (!FGenerovaniEvidenti->contains(pSub.uIdSub)) FGenerovaniEvidenti->append(pSub.uIdSub);
}
