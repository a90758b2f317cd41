// Links of transport participants to subjects: to another subject, to a new one, removed,
// and the participants' data overwritten by their subject's.
#include <QRegularExpression>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubU.h"
#include "uDAVudadKontrolaUcastniku.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadPorovnaniSubjektu.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;

namespace {

// "ELU_ID in (:U0, :U1, ...)" over pSloupec with every key a parameter of its own.
QString seznamParam(const QString& pSloupec, const QList<qint64>& pIds, QVariantMap& pParams) {
    // The values go in as bound parameters and only the placeholders become SQL text: ids 7 and 9
    // give "X in (:U0, :U1)" with U0 = 7 and U1 = 9. Names depend only on the position, so two
    // calls with the same list and the same map give two clauses sharing one set of parameters. An
    // empty list would give "in ()", which is not valid SQL, so callers pass lists that
    // p_SeznamUcastniku has accepted.
    QStringList jmena;
    for (int i = 0; i < pIds.size(); ++i) {
        const QString jmeno = QStringLiteral("U%1").arg(i);
        jmena << QLatin1Char(':') + jmeno;
        pParams.insert(jmeno, pIds[i]);
    }
    return QStringLiteral("%1 in (%2)").arg(pSloupec, jmena.join(QStringLiteral(", ")));
}

// ELU_IDSUB of every listed participant; a null for pIdSub <= 0. Commits retaining.
void zapisIdSub(db::Database* pDb, const QList<qint64>& pIds, qint64 pIdSub) {
    // Nothing is caught here: an exception from the update or the commit goes to the caller, which
    // has to roll back.
    QVariantMap p;
    const QString kde = seznamParam(QStringLiteral("ELU_ID"), pIds, p);
    p.insert(QStringLiteral("IDSUB"), pIdSub > 0 ? QVariant(pIdSub) : QVariant());
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_UCASTNIK set ELU_IDSUB = :IDSUB where ") + kde, pDb, p);
    VudadDb::CommitRetaining(pDb);
}

// The constant false lets a check show its message and fail in one statement, as in return
// chyba(...).
bool chyba(const QString& pText) {
    RIdiro::DA_BoxError(pText);
    return false;
}

}  // namespace

// Compares two stored participants field by field and returns the worst state found, starting from
// a full match.
Stav TDAVudadPorovnaniSubjektu::p_PorovnejUcastnikUcastnik(qint64 pIdUcastnik1, qint64 pIdUcastnik2,
                                                           db::Database* pDb, bool pJenDopravce) {
    auto a = p_GetUcastnik(pIdUcastnik1, pDb);
    auto b = p_GetUcastnik(pIdUcastnik2, pDb);
    // A participant that was not found reads as blank in every column, so it is compared like an
    // empty record instead of failing.
    auto text = [](const db::Query& q, int i) { return q.eof() ? QString() : q.asString(i); };
    Stav vysledek = Stav::tsShoda;
    auto porovnej = [&](int i, TPorovnani co) {
        // p_Horsi merges each result into the running one, so the order of the comparisons does
        // not matter and a later match cannot hide an earlier difference.
        vysledek = p_Horsi(vysledek, p_Porovnej(text(*a, i), text(*b, i), co, pJenDopravce));
    };
    // With 90000000 in column 0 of the first participant, the number, identifier and name are left
    // out, and only the four address columns below decide the result.
    if (text(*a, 0) != QLatin1String("90000000")) {
        porovnej(0, TPorovnani::tpIco);
        porovnej(1, TPorovnani::tpIczIcp);
        porovnej(6, TPorovnani::tpNazev);
    }
    porovnej(2, TPorovnani::tpZuj);
    porovnej(3, TPorovnani::tpObec);
    porovnej(4, TPorovnani::tpUlice);
    porovnej(5, TPorovnani::tpPsc);
    return vysledek;
}

// Turns the comma-separated ids into numbers, all or nothing: "12, 34" gives 12 and 34, while
// "12,,34" shows an error and leaves pIds empty. An empty text fails too, because split returns
// one empty part that does not match the pattern.
bool TDAVudadPorovnaniSubjektu::p_SeznamUcastniku(const QString& pIdUcastnici, QList<qint64>& pIds) {
    pIds.clear();
    // Eighteen digits at most keep the value within qint64, so the conversion below cannot
    // overflow. The pattern has no place for a sign, so negative ids are refused.
    static const QRegularExpression cislo(QStringLiteral("^\\s*\\d{1,18}\\s*$"));
    for (const QString& cast : pIdUcastnici.split(QLatin1Char(','))) {
        if (!cislo.match(cast).hasMatch()) {
            pIds.clear();
            return chyba(QStringLiteral("Neplatný seznam účastníků přepravy: %1").arg(pIdUcastnici));
        }
        pIds << cast.trimmed().toLongLong();
    }
    return !pIds.isEmpty();
}

// Judges the link as it stands now, before any new subject is known, which is why the methods that
// change or remove a link call it first. The current subject and the transport are both read from
// the first id, so the listed participants are expected to share them.
bool TDAVudadPorovnaniSubjektu::p_PredKontrolaPropojeni(const QList<qint64>& pIds, db::Database* pDb) {
    QVariantMap p;
    const QString kde = seznamParam(QStringLiteral("ELU_ID"), pIds, p);
    // Both a missing row and a null link come back as -1, so "not linked" has a single value in
    // the tests below.
    const qint64 soucasny = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select first 1 coalesce(ELU_IDSUB, -1) from ELP_UCASTNIK where ELU_ID = :ID"), pDb, nullptr, -1,
        {{QStringLiteral("ID"), pIds.first()}});
    const qint64 preprava = TDAVudad::GetIdPrepravyZUcastnika(pIds.first(), pDb);
    // Both clauses fill the same map under the same names U0, U1 and so on. The second call only
    // writes equal values again, and one parameter set serves the sender and the recipient
    // condition.
    QVariantMap pe;
    const QString kdeOdes = seznamParam(QStringLiteral("ELP_ODESILATEL"), pIds, pe);
    const QString kdePrij = seznamParam(QStringLiteral("ELP_PRIJEMCE"), pIds, pe);
    const qint64 evident = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select first 1 ELP_EVIDENT from ELP_PREPRAVA where %1 or %2").arg(kdeOdes, kdePrij), pDb,
        nullptr, -1, pe);
    // The test for a positive value is needed because both numbers are -1 when nothing is found,
    // and two missing values would otherwise count as equal.
    if (evident > 0 && evident == soucasny) return chyba(QStringLiteral("Zvolený účastník nesmí být evidentem!"));
    const DIdedi::TDASqlParams pp{{QStringLiteral("PRE"), preprava}, {QStringLiteral("SUB"), soucasny}};
    // A link already used by waste records of this transport must stay, since changing it would
    // leave those records with a different subject than the participant. The stock movements below
    // are guarded for the same reason, with either of their two transport columns and any of their
    // three subject columns.
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ODPEVI where VUDAD_ID = :PRE and ID_SUBP = :SUB"),
                             pDb, pp))
        return chyba(QStringLiteral("Propojený subjekt figuruje v evidenci odpadů propojených s daným VUREV.!"));
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ZMENA where (VUDAD_ID = :PRE or "
                                            "VUDAD_ID_NAKLADKA = :PRE) and (ID_SUBF = :SUB or ID_SUBM = :SUB or "
                                            "ID_SUBP = :SUB)"),
                             pDb, pp))
        return chyba(QStringLiteral("Propojený subjekt figuruje na skladových pohybech propojených s daným VUREV.!"));
    return true;
}

// Judges the subject about to be linked, so it can run only once that subject is known. The first
// part refuses outright, the second leaves the decision to the user.
bool TDAVudadPorovnaniSubjektu::p_KontrolaPropojeni(const QList<qint64>& pIds, qint64 pIdSub, db::Database* pDb) {
    QVariantMap p;
    const QString odes = seznamParam(QStringLiteral("P.ELP_ODESILATEL"), pIds, p);
    const QString prij = seznamParam(QStringLiteral("P.ELP_PRIJEMCE"), pIds, p);
    p.insert(QStringLiteral("SUB"), pIdSub);
    // Sender and recipient of one transport must not share a subject. If participant 7 sends to
    // participant 9 and 9 is linked to subject 50, linking 7 to 50 is refused. The query after
    // this one covers the opposite direction.
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ELP_PREPRAVA P inner join ELP_UCASTNIK U on "
                                            "U.ELU_ID = P.ELP_PRIJEMCE where %1 and U.ELU_IDSUB = :SUB")
                                 .arg(odes),
                             pDb, p))
        return chyba(QStringLiteral("Vybraný subjekt nelze s %1 propojit, protože je již propojen s %2.")
                         .arg(QStringLiteral("odesílatelem"), QStringLiteral("příjemcem")));
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ELP_PREPRAVA P inner join ELP_UCASTNIK U on "
                                            "U.ELU_ID = P.ELP_ODESILATEL where %1 and U.ELU_IDSUB = :SUB")
                                 .arg(prij),
                             pDb, p))
        return chyba(QStringLiteral("Vybraný subjekt nelze s %1 propojit, protože je již propojen s %2.")
                         .arg(QStringLiteral("příjemcem"), QStringLiteral("odesílatelem")));
    QVariantMap pu;
    // A list made up of carriers only is compared by looser rules, and the question below then
    // names just one field as differing.
    const bool jenDopravce = p_JsouVsechnoDopravci(seznamParam(QStringLiteral("U.ELU_ID"), pIds, pu), pDb, pu);
    // Only a difference that p_IsKlicove counts as key leads to the question; lesser ones pass
    // silently. The data of the first participant stand for the whole list.
    if (!p_IsKlicove(p_PorovnejUcastnikSubjekt(pIds.first(), pIdSub, pDb, jenDopravce))) return true;
    const QString co = jenDopravce ? QStringLiteral("IČO") : QStringLiteral("IČO, Identifikátor nebo ZÚJ");
    return RIdiro::DA_BoxQuestYesNoWarn(
               QStringLiteral("U vybraného subjektu neodpovídají důležité údaje, uvedené na ohlašovacím listu "
                              "přepravy (%1). Evidence odpadů popř. skladových pohybů nebude odpovídat evidenci "
                              "přepravy ohlášené v SEPNO.\r\n\r\nPřejete si i přesto tento subjekt propojit s "
                              "účastníkem přepravy?")
                   .arg(co)) == RIdiro::IDYES;
}

// Lets the user pick an existing subject. False means that the list or the current link did not
// pass the checks; a cancelled choice, or the same subject picked again, returns true with pIdSub
// unchanged, so callers learn of a new choice from pIdSub.
bool TDAVudadPorovnaniSubjektu::p_PropojeniNaSubjektJiny(const QString& pIdUcastnici, qint64& pIdSub,
                                                         bool pUpdateAndCommit) {
    db::Database* d = TGeh::Database(true);
    QList<qint64> ids;
    if (!p_SeznamUcastniku(pIdUcastnici, ids) || !p_PredKontrolaPropojeni(ids, d)) return false;
    QString filtr = QStringLiteral("(TYPSUB in ('F','M'))");
    // The wider choice of subject types is offered only for a single participant who is a citizen
    // without a number. With several ids the narrow filter stays, whatever the participants are.
    if (ids.size() == 1) {
        TUcastnik u;
        if (u.Load(d, ids.first()) && u.JeObcanemBezIc()) filtr = QStringLiteral("(TYPSUB in ('F','M','O','B'))");
    }
    const qint64 puvodni = pIdSub;
    // The look-up works on a copy, so pIdSub keeps its value until the chosen subject has passed
    // p_KontrolaPropojeni.
    qint64 vybrany = pIdSub;
    if (!TGeh::LovSubjekt(vybrany, filtr, true, false, true, false) || vybrany <= 0 || vybrany == puvodni) return true;
    if (!p_KontrolaPropojeni(ids, vybrany, d)) {
        pIdSub = puvodni;
        return true;
    }
    pIdSub = vybrany;
    // Without pUpdateAndCommit the choice is only handed back in pIdSub and the database stays
    // untouched.
    if (!pUpdateAndCommit) return true;
    try {
        zapisIdSub(d, ids, vybrany);
    } catch (const std::exception& e) {
        VudadDb::RollbackRetaining(d);
        RIdiro::DA_BoxError(QStringLiteral("Při změně propojení se subjektem došlo k chybě!\r\n\r\n") +
                            DAerror::DA_ExceptionMessage(e));
    }
    return true;
}

// Links the participants to a subject entered in the subject form. pIdSub is zeroed at the start
// and set only at the very end, so after any failure or cancelled form the caller finds 0 there.
bool TDAVudadPorovnaniSubjektu::p_PropojeniNaSubjektNovy(const QString& pIdUcastnici, qint64& pIdSub,
                                                         bool pUpdateAndCommit, TUcastnikPrepravy pTyp) {
    pIdSub = 0;
    if (!TGeh::IsSubjektFormParams()) return false;
    TSubParam param = TGeh::SubjektFormParams();
    if (!param.pDbMain) return false;
    db::Database* d = TGeh::Database(true);
    QList<qint64> ids;
    // Checked before the form opens, so the user does not fill in a subject for a link that cannot
    // be changed anyway.
    if (!p_SeznamUcastniku(pIdUcastnici, ids) || !p_PredKontrolaPropojeni(ids, d)) return false;
    // The form accepts one participant, so the first of the list represents the others.
    param.pIdUcastnik = ids.first();
    param.pPrednastavSidlo = pTyp == TUcastnikPrepravy::upDopravce;
    qint64 novy = 0;
    if (!DA_OtevriSubjekt(novy, param) || novy <= 0) return false;
    // The new subject has an id only after the form closes, so this check cannot come any earlier.
    if (!p_KontrolaPropojeni(ids, novy, d)) return false;
    if (pUpdateAndCommit) {
        try {
            zapisIdSub(d, ids, novy);
        } catch (const std::exception& e) {
            VudadDb::RollbackRetaining(d);
            RIdiro::DA_BoxError(QStringLiteral("Při změně propojení se subjektem došlo k chybě!\r\n\r\n") +
                                DAerror::DA_ExceptionMessage(e));
            return false;
        }
    }
    pIdSub = novy;
    return true;
}

// Passes the same check of the current link as a change does, so a link in use by waste records or
// stock movements cannot be removed either. Declining the question returns false, the same as an
// error.
bool TDAVudadPorovnaniSubjektu::p_PropojeniNaSubjektZrusit(const QString& pIdUcastnici, db::Database* pDb) {
    QList<qint64> ids;
    if (!p_SeznamUcastniku(pIdUcastnici, ids) || !p_PredKontrolaPropojeni(ids, pDb)) return false;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Přejete si zrušit propojení mezi vybraným účastníkem přepravy a "
                                                "subjektem?")) != RIdiro::IDYES)
        return false;
    try {
        // Zero is written as null, which makes the participants unlinked.
        zapisIdSub(pDb, ids, 0);
        return true;
    } catch (const std::exception& e) {
        VudadDb::RollbackRetaining(pDb);
        RIdiro::DA_BoxError(QStringLiteral("Při rušení propojení se subjektem došlo k chybě!\r\n\r\n") +
                            DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

// Overwrites the participants with their subject's data, then runs the transport checks on the
// result while it is still uncommitted. Either every listed participant is changed or none is, so
// each exit after the first Update has to roll back or commit.
bool TDAVudadPorovnaniSubjektu::p_AktualizujUcastnikaPodleSubjektu(const QString& pIdUcastnici, qint64 pIdSub,
                                                                   db::Database* pDb) {
    QList<qint64> ids;
    if (!p_SeznamUcastniku(pIdUcastnici, ids)) return false;
    // Loaded before any write, because it serves as the "before" side of the sender and recipient
    // check below. Loading it later would compare the new data with themselves.
    TPrepravaStruct pred;
    pred.LoadFromDB(pDb, TDAVudad::GetIdPrepravyZUcastnika(ids.first(), pDb));
    DAdbtlm::TSubjekt subjekt;
    if (!DAdbtlm::DA_NactiSubjekt(pDb, subjekt, pIdSub)) return false;
    const TPreprava& h = pred.PREPRAVA;
    // Tested before the question, so a confirmed transport is refused without asking the user
    // anything.
    if (h.StavPrepravy() == TStavVUREVTyp::szPotvrzeno)
        return chyba(QStringLiteral("Přeprava nesmí být ve stavu potvrzeno!"));
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Přejete si aktualizovat údaje účastníka přepravy podle "
                                                "propojeného subjektu?")) != RIdiro::IDYES)
        return false;
    try {
        TUcastnik novy;
        novy.FillFromTSubjekt(subjekt);
        // One record filled from the subject serves all the rows; only the ID changes between the
        // updates.
        for (qint64 id : ids) {
            novy.ID = id;
            novy.Update(pDb);
        }
        // Read back after the updates on the same database, so these two hold the new data while
        // pred still holds the old.
        TUcastnik odes, prij;
        TPrepravaClass::OdesilatelPrepravy(pDb, odes, h.ID);
        TPrepravaClass::PrijemcePrepravy(pDb, prij, h.ID);
        if (!KontrolaOdesilateleAPrijemce(h.SABLONA, odes, pred.ODESILATEL, prij, pred.PRIJEMCE, h.StavPrepravy(),
                                          h.TypOdesilatele(), h.EVIDENT, h.DATUM_PREDANI, h.KOD_ORP, h.SPEC,
                                          h.SEPNO_NE, pDb)) {
            VudadDb::RollbackRetaining(pDb);
            return false;
        }
        // Only the sender and the loading places have a further check. An id that is both is
        // treated as the sender, because that test comes first, and other participants, such as
        // carriers, are skipped.
        for (qint64 id : ids) {
            TUcastnikPrepravy role = TUcastnikPrepravy::upNil;
            if (id == h.ODESILATEL) role = TUcastnikPrepravy::upOdesilatel;
            else if (pred.Nakladky)
                for (const TUcastnikOdpady& n : *pred.Nakladky)
                    if (n.NAKLADKA.ID_UCASTNIK == id) role = TUcastnikPrepravy::upNakladka;
            if (role == TUcastnikPrepravy::upNil) continue;
            TUcastnik u;
            // Loaded again from the database, so the check sees the row as just updated.
            u.Load(pDb, id);
            bool opravit = false;
            if (!KontrolaNakladekDleOdesilatele(h.KOD_ORP, u, role, pDb, opravit, false, h.TypOdesilatele(), h.ID)) {
                VudadDb::RollbackRetaining(pDb);
                return false;
            }
        }
        // The single commit comes after the last check; one placed inside the loop would keep part
        // of the changes when a later participant failed.
        VudadDb::CommitRetaining(pDb);
        return true;
    } catch (const std::exception& e) {
        VudadDb::RollbackRetaining(pDb);
        RIdiro::DA_BoxError(QStringLiteral("Při aktualizaci účastníka došlo k chybě!\r\n\r\n") +
                            DAerror::DA_ExceptionMessage(e));
        return false;
    }
}
