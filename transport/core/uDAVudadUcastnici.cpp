// A subject as a transport participant: the internal IČP, the evident's role in a
// downloaded transport, placeholder IČPs of citizens and the checks against the register
// database Dunsel.
#include <QDate>

#include "DATypZarizeni.h"
#include "DAdbtlm.h"
#include "DAdunsel.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDARoleEvidenta.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// The shared parameters, or the defaults while no host has loaded them.
const TVudadParams& parametry() {
    // Asked anew on each call, so parameters loaded later replace the defaults from the next call
    // on. The defaults are built once, at the first call that needs them.
    if (gVudadParams) return *gVudadParams;
    static const TVudadParams vychozi(nullptr);
    return vychozi;
}

// Pads with zeros so that numbers stored with and without leading zeros compare equal: "12345"
// becomes "00012345". A longer text is not cut, and a blank one becomes eight zeros.
QString ico8(const QString& pIco) { return pIco.trimmed().rightJustified(8, QLatin1Char('0')); }

// The register database when it is available (no messages); null otherwise.
db::Database* dunsel() {
    // Turns both a refusal and an exception into null, so that the callers have a single case to
    // handle: without the register its checks are skipped and the user's work goes on.
    db::Database* d = nullptr;
    try {
        if (!TGeh::GetDbDunsel(d, false)) return nullptr;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Databázi DUNSEL nelze připojit"));
        return nullptr;
    }
    return d;
}

}  // namespace

// The output is cleared first, so false always comes with an empty text. An internal IČP entered
// with the subject has priority over the one derived from uKodPro.
bool TDAVudad::VyplneneInterniICP(db::Database* pDB, qint64 pIdSub, QString& pInterniIcp) {
    pInterniIcp.clear();
    if (pIdSub <= 0) return false;
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(pDB, s, pIdSub)) return false;
    if (!s.uInterniIcp.trimmed().isEmpty()) {
        pInterniIcp = s.uInterniIcp.trimmed();
        return true;
    }
    // The code in uKodPro stands in as the internal IČP only if it does not itself look like an
    // IČZ or IČP and the subject has neither of them filled in.
    if (!RIdiro::DA_IsIczFormat(s.uKodPro) && !RIdiro::DA_IsIcpFormat(s.uKodPro) && s.uIcz.trimmed().isEmpty() &&
        s.uIcp.trimmed().isEmpty()) {
        pInterniIcp = s.uKodPro;
        return true;
    }
    return false;
}

QString TDAVudad::p_HlaskaEvidencePodJinySubjekt(const QString& pIcol, const TUcastnik& pOdesilatel,
                                                 const TUcastnik& pPrijemce) {
    // One line per participant, showing the IČP only when the IČZ is empty. All values go into a
    // single arg call, so a percent sign followed by a digit inside a name is not taken for a
    // placeholder.
    auto radek = [](const TUcastnik& u) {
        return QStringLiteral("%1: IČO %2, %3: %4, ZÚJ: %5")
            .arg(u.NAZEV, u.ICO, QStringLiteral("Identifikátor"), u.ICZ.isEmpty() ? u.ICP : u.ICZ, u.ZUJ);
    };
    return QStringLiteral("Záznam přepravy s IČOL %1 nemůže být evidován pod aktuálním subjektem.\r\n\r\n"
                          "Spusťte tuto funkci v evidenci subjektu, který má identifikační údaje odpovídající "
                          "odesílateli nebo příjemci:\r\n\r\n")
               .arg(pIcol) +
           radek(pOdesilatel) + QStringLiteral("\r\n") + radek(pPrijemce);
}

bool TDAVudad::UrceniRoleEvidenta(db::Database* pDB, qint64 pIdEvid, const QString& pIcol,
                                  const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce,
                                  TUcastnikPrepravy& pRole) {
    // Decides whether the evident is the sender or the receiver by comparing its identification
    // with both. False means that no role was settled: the evident could not be loaded, nobody
    // matched, or the dialog returned false.
    DAdbtlm::TSubjekt evident;
    if (!DAdbtlm::DA_NactiSubjekt(pDB, evident, pIdEvid)) return false;
    QString icz, icp;
    GetIczIcp(evident, icz, icp);
    auto shoda = [&](const TUcastnik& u, bool pSeZuj) {
        // The IČO is compared as a number. IČZ and IČP both have to agree, so an identifier filled
        // in on one side only is a mismatch.
        return u.IcoAsInt() == evident.uICO && u.ICZ == icz && u.ICP == icp && (!pSeZuj || u.ZUJ == evident.uNUTS5);
    };
    // The first pass also requires the same ZÚJ, the second drops it and runs only if the first
    // found nobody. If both sides share the identifiers but only the receiver has the evident's
    // ZÚJ, the first pass settles on the receiver without asking. Two matches within one pass are
    // left to the user.
    for (bool seZuj : {true, false}) {
        const bool odes = shoda(pOdesilatel, seZuj), prij = shoda(pPrijemce, seZuj);
        if (odes && prij) return TfrmDARoleEvidenta::OpenForm(pOdesilatel, pPrijemce, pRole);
        if (odes || prij) {
            pRole = odes ? TUcastnikPrepravy::upOdesilatel : TUcastnikPrepravy::upPrijemce;
            return true;
        }
    }
    RIdiro::DA_BoxError(p_HlaskaEvidencePodJinySubjekt(pIcol, pOdesilatel, pPrijemce));
    return false;
}

// Finds the IČP for a citizen without an IČO. If a place of this transport already belongs to the
// same subject, its IČP is reused, so one person does not appear under two numbers.
QString TDAVudad::ObcanBezIco_GetICP(db::Database* pDB, qint64 pIdPre, qint64 pIdNakl, const TUcastnik& pNakladka) {
    TPrepravaStruct s;
    s.LoadFromDB(pDB, pIdPre);
    if (s.Nakladky)
        for (const TUcastnikOdpady& n : *s.Nakladky)
            if (n.Ucastnik.IDSUB == pNakladka.IDSUB) return n.Ucastnik.ICP;
    QString kandidat;
    // Tries the placeholders from 1 up and takes the first free one: with TLM_OBC_#1 and
    // TLM_OBC_#3 in use the result is TLM_OBC_#2.
    for (int i = 1; i <= 1000; ++i) {
        kandidat = QStringLiteral("TLM_OBC_#") + QString::number(i);
        bool obsazeno = false;
        // The place being edited is left out of the comparison, so storing it again does not make
        // its own placeholder look occupied. Case is ignored when comparing.
        if (s.Nakladky)
            for (const TUcastnikOdpady& n : *s.Nakladky)
                if (n.NAKLADKA.ID != pIdNakl && n.Ucastnik.ICP.compare(kandidat, Qt::CaseInsensitive) == 0) {
                    obsazeno = true;
                    break;
                }
        if (!obsazeno) return kandidat;
    }
    return kandidat;
}

// --- Dunsel ------------------------------------------------------------------------

bool TDAVudad::DUNSELZanikleIcoNakladky(const QString& pIcoNakladky) {
    // A blank IČO or a switched-off parameter ends the check before the register is opened.
    if (pIcoNakladky.trimmed().isEmpty() || !parametry().KontrolaPlatnostiNakladkyDUNSEL.Value()) return false;
    db::Database* d = dunsel();
    if (!d) return false;
    try {
        QDate zanik;
        // The end date has to lie before today, so a subject ending today still counts as
        // existing. A subject without a valid end date is not reported.
        return DAdunsel::DunselDatumZaniku(d, pIcoNakladky, zanik) && zanik.isValid() && zanik < QDate::currentDate();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Zánik subjektu nelze ověřit v DUNSEL"));
        // A register that fails while it is read only switches the check off.
        return false;
    }
}

// Checks the stored places of a transport one after another and stops at the first ended subject.
// The IČO is a text, so the call inside the loop goes to the overload above and not back to this
// one.
bool TDAVudad::DUNSELZanikleIcoNakladky(qint64 pIdPre) {
    if (pIdPre <= 0) return false;
    db::Database* db = TGeh::Database(false);
    const auto nakladky = TNakladkaClass::NakladkyPrepravy(db, pIdPre, false);
    if (!nakladky) return false;
    for (const TNakladka& n : *nakladky) {
        TUcastnik u;
        if (u.Load(db, n.ID_UCASTNIK) && !u.ICO.trimmed().isEmpty() && DUNSELZanikleIcoNakladky(u.ICO)) return true;
    }
    return false;
}

namespace {

// The identifier check of one participant; false when the IČZ is unknown.
bool kontrolaIcz(db::Database* pDun, const TUcastnik& u, const QDate& pDatum, const QString& pRole,
                 QString& pProblemy) {
    // A blank identifier leaves nothing to check and counts as passed. A wrong operator adds a
    // problem but still returns true, because the facility exists and its type can be checked
    // next.
    if (u.ICZ.trimmed().isEmpty()) return true;
    const qint64 idZar = DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 ZRZ_ID from ZARIZ where ZRZ_IDENT = :ICZ"),
                                                pDun, nullptr, -1, {{QStringLiteral("ICZ"), u.ICZ.trimmed()}});
    if (idZar < 0) {
        pProblemy += QStringLiteral("\r\nZadaný Identifikátor %1 nebyl nalezen.").arg(pRole);
        return false;
    }
    // Picks the operator valid on the given day, where a null bound means open-ended. If nobody
    // was valid then, the empty result is padded by ico8 to eight zeros and is reported as a
    // mismatch against any real IČO.
    const QString provozovatel = DIdedi::DA_SqlGetString(
        QStringLiteral("select first 1 ZRSP_PROVOZOVATELIC from ZRZPROVOZOVATEL where ZRSP_IDZARIZ = :ID "
                       "and (ZRSP_PLATNOSTOD is null or ZRSP_PLATNOSTOD <= :DATUM) "
                       "and (ZRSP_PLATNOSTDO is null or ZRSP_PLATNOSTDO >= :DATUM)"),
        pDun, QString(), nullptr, {{QStringLiteral("ID"), idZar}, {QStringLiteral("DATUM"), pDatum}});
    if (ico8(provozovatel) != ico8(u.ICO))
        pProblemy += QStringLiteral("\r\nU zadaného Identifikátoru %1 neodpovídá ke dni zahájení přepravy IČO "
                                    "provozovatele.")
                         .arg(pRole);
    return true;
}

void kontrolaTypu(db::Database* pDun, const TUcastnik& pOdesilatel, TTypOdesilatele pTyp, QString& pProblemy) {
    if (pOdesilatel.ICZ.trimmed().isEmpty()) return;
    // Only these three types can be compared with the facility's data; for the others the check
    // ends without a message.
    if (pTyp != TTypOdesilatele::toStac && pTyp != TTypOdesilatele::toMobSber && pTyp != TTypOdesilatele::toMobZprac)
        return;
    using DATypZarizeni::TDATypZarizeni;
    bool nalezeno = false;
    DIdedi::TDASqlQry q(pDun, QStringLiteral("select ZRZ_MOBILNI, ZRZ_MOBILNITYP from ZARIZ where ZRZ_IDENT = :ICZ"),
                        nullptr, {{QStringLiteral("ICZ"), pOdesilatel.ICZ.trimmed()}});
    // An identifier can have several rows in ZARIZ, and one that fits the chosen type is enough,
    // so the loop ends at the first match.
    for (; !q.fvQry->eof() && !nalezeno; q.fvQry->next()) {
        const bool mobilni = !q.fvQry->isNull(0) && q.fvQry->asInt64(0) == 1;
        const int typ = TDATypZarizeni::KodZTextu(q.fvQry->isNull(1) ? QString() : q.fvQry->asString(1));
        switch (pTyp) {
            // Asks for an explicit 0. A null in ZRZ_MOBILNI therefore fits neither the stationary
            // type nor the two mobile ones.
            case TTypOdesilatele::toStac: nalezeno = !q.fvQry->isNull(0) && q.fvQry->asInt64(0) == 0; break;
            case TTypOdesilatele::toMobSber: nalezeno = mobilni && TDATypZarizeni::Je_SberAVykup(typ); break;
            case TTypOdesilatele::toMobZprac: nalezeno = mobilni && TDATypZarizeni::Je_Zpracovani(typ); break;
            default: break;
        }
    }
    q.Free();
    if (!nalezeno)
        pProblemy += QStringLiteral("\r\nZadaný Identifikátor odesílatele neodpovídá vybranému typu odesílatele.");
}

void kontrolaIcp(db::Database* pDun, const TUcastnik& u, const QDate& pDatum, const QString& pRole,
                 QString& pProblemy) {
    const QString icp = u.ICP.trimmed();
    // A blank IČP, or one that is not in the IČP format, is passed over without a message, since
    // there is nothing to look up.
    if (icp.isEmpty() || !RIdiro::DA_IsIcpFormat(icp)) return;
    DIdedi::TDASqlQry q(pDun, QStringLiteral("select first 1 ID_PROVOZ, ICO from RZP_PROVOZ where ICP = :ICP"), nullptr,
                        {{QStringLiteral("ICP"), icp}});
    if (q.fvQry->eof()) {
        q.Free();
        pProblemy += QStringLiteral("\r\nZadané IČP %1 nebylo nalezeno.").arg(pRole);
        return;
    }
    // The values are taken out before the query is freed. The two checks that follow are
    // independent, so one establishment can be reported both for a foreign IČO and for being
    // inactive on that day.
    const qint64 idProvoz = q.fvQry->asInt64(0);
    const QString ico = q.fvQry->asString(1);
    q.Free();
    if (ico8(ico) != ico8(u.ICO)) pProblemy += QStringLiteral("\r\nPro zadané IČP %1 neodpovídá IČO subjektu.").arg(pRole);
    if (!DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from RZP_CINNOST where ID_PROVOZ = :ID "
                                             "and (PLATNOST_OD is null or PLATNOST_OD <= :DATUM) "
                                             "and (PLATNOST_DO is null or PLATNOST_DO >= :DATUM)"),
                              pDun, {{QStringLiteral("ID"), idProvoz}, {QStringLiteral("DATUM"), pDatum}}))
        pProblemy += QStringLiteral("\r\nProvozovna %1 se zadaným IČP je ke dni zahájení přepravy vedená v RŽP jako "
                                    "neaktivní.")
                         .arg(pRole);
}

}  // namespace

bool TDAVudad::DUNSELValidace(const TUcastnik& pOdesilatel, const TUcastnik& pPrijemce, const TUcastnik& pNakladka,
                              const QDate& pDatum, bool pSablona, TTypOdesilatele pTypOdesilatele) {
    // True means that the record may be stored. The question about an ended loading place depends
    // on its own parameter, so it can appear even when the participant checks below are switched
    // off.
    if (DUNSELZanikleIcoNakladky(pNakladka.ICO) &&
        RIdiro::DA_BoxQuestYesNo(QStringLiteral("Místo nakládky, které se pokoušíte uložit, je zaniklé!\r\n"
                                                "Přejete si pokračovat?")) != RIdiro::IDYES)
        return false;
    if (!parametry().KontrolyUcastnikuPodleDUNSEL.Value()) return true;
    db::Database* d = dunsel();
    // A register that cannot be reached, or one without IČZ and IČP data, must not block storing,
    // so both cases answer true.
    if (!d) return true;
    QString problemy;
    try {
        if (!DAdunsel::DunselObsahujeIczIcp(d, true)) return true;
        const QString odes = QStringLiteral("odesílatele"), prij = QStringLiteral("příjemce"),
                      nakl = QStringLiteral("místa nakládky");
        // For a template only the sender's type is checked; the date, the receiver and the loading
        // place play no part.
        if (pSablona) {
            kontrolaTypu(d, pOdesilatel, pTypOdesilatele, problemy);
        } else {
            // The type is checked only for an identifier that was found; otherwise an unknown IČZ
            // would be reported a second time as a wrong type.
            if (kontrolaIcz(d, pOdesilatel, pDatum, odes, problemy))
                kontrolaTypu(d, pOdesilatel, pTypOdesilatele, problemy);
            kontrolaIcp(d, pOdesilatel, pDatum, odes, problemy);
            kontrolaIcz(d, pPrijemce, pDatum, prij, problemy);
            kontrolaIcp(d, pPrijemce, pDatum, prij, problemy);
            kontrolaIcz(d, pNakladka, pDatum, nakl, problemy);
            kontrolaIcp(d, pNakladka, pDatum, nakl, problemy);
        }
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Kontrola účastníků podle DUNSEL selhala"));
        // A register that drops its connection only switches its checks off.
        return true;
    }
    if (problemy.isEmpty()) return true;
    // Each problem starts with its own line break, and trimming removes the one before the first.
    // The user has the last word: only a yes lets the record be stored.
    return RIdiro::DA_BoxQuestYesNo(QStringLiteral("Při ověření účastníků přepravy v databázi DUNSEL Plus byly "
                                                   "zjištěny tyto problémy:\r\n\r\n") +
                                    problemy.trimmed() + QStringLiteral("\r\n\r\nPřejete si i přesto záznam uložit?")) ==
           RIdiro::IDYES;
}
