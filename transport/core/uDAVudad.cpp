/*
 * Gathers the helper functions around transport records: rights, fixed texts, look-ups, SQL texts,
 * parameter writing and the choice of a subject's identifier. Nothing is kept between calls; the
 * functions work on the connection they are given or on the shared one from TGeh. The rights
 * functions answer whether an action is forbidden, so true means no. The parameter writers turn
 * empty values into NULL, which the SQL conditions here allow for with coalesce.
 */
#include "uDAVudad.h"

#include <QLocale>

#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudadPomocne.h"
#include "uGlobalEventHandler.h"

namespace {

// True means that the logged-in user must not do it. The check uses the shared connection and
// login.
bool zakazOlm(const char* pKod) {
    return DAdbtlm::DA_MaZakaz(TGeh::Database(true), TGeh::UserLogin(true), QString::fromLatin1(pKod));
}

// A parameter that the statement does not contain is skipped silently, so one sequence of writes
// can serve statements with different columns. A misspelt name therefore goes unnoticed here.
void nastav(db::Query& pQry, const QString& pParam, const QVariant& pHodnota) {
    if (pQry.hasParam(pParam)) pQry.setParam(pParam, pHodnota);
}

// Day zero of OLE dates. The date writers below take this day and anything earlier as "not filled
// in".
const QDate cNulovyDen(1899, 12, 30);

}  // namespace

// --- Rights ----------------------------------------------------------------------

QString TDAVudad::KodPrava(TVudadZakazy pCo) {
    // There is no default branch, so a compiler can warn when a new value of the enumeration has
    // no code here.
    switch (pCo) {
        case TVudadZakazy::zcOhlaseni: return QStringLiteral("VUREV_OHLASENI");
        case TVudadZakazy::zcOprava: return QStringLiteral("VUREV_OPRAVA");
        case TVudadZakazy::zcPotvrzeni: return QStringLiteral("VUREV_POTVRZENI");
        case TVudadZakazy::zcStorno: return QStringLiteral("VUREV_STORNO");
        case TVudadZakazy::zcStazeni: return QStringLiteral("VUREV_STAZENI");
        case TVudadZakazy::zcHromPorovnani: return QStringLiteral("VUREV_HROM_POROVNANI");
        case TVudadZakazy::zcEditace: return QStringLiteral("VUREV_EDITACE");
        case TVudadZakazy::zcMazani: return QStringLiteral("VUREV_MAZANI");
        case TVudadZakazy::zcPorizeni: return QStringLiteral("VUREV_PORIZENI");
        case TVudadZakazy::zcGenEvidenceOdpadu: return QStringLiteral("VUREV_GEN_EVIDENCE");
        case TVudadZakazy::zcGenSklPohybu: return QStringLiteral("VUREV_GEN_SKLPOH");
    }
    // Reached only by a value outside the listed ones; Zakaz would then ask about an empty code.
    return QString();
}

bool TDAVudad::Zakaz(TVudadZakazy pCo) {
    return DAdbtlm::DA_MaZakaz(TGeh::Database(true), TGeh::UserLogin(true), KodPrava(pCo));
}

// Login is forbidden only when all three codes are forbidden: the first one that is allowed ends
// the loop with false. The rights are read from the given connection, but the user is still the
// one from TGeh.
bool TDAVudad::ZakazPrihlaseniDoSepna(db::Database* pDb) {
    const QString login = TGeh::UserLogin(true);
    for (const char* kod : {"VUREV_PRIHLAS_GLOBAL", "VUREV_PRIHLAS_UZIV", "VUREV_PRIHLAS_EVID"})
        if (!DAdbtlm::DA_MaZakaz(pDb, login, QString::fromLatin1(kod))) return false;
    return true;
}

// The message is a side effect on request; the result is the same with or without it. A caller
// that merely enables or hides controls passes false.
bool TDAVudad::OlmZakaz_OdpVstup(bool pShlaskou) {
    const bool z = zakazOlm("OLM_ODPCTENI");
    if (z && pShlaskou) RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na vstup do evidence odpadů."));
    return z;
}

bool TDAVudad::OlmZakaz_OdpIns(bool pShlaskou) {
    const bool z = zakazOlm("OLM_ODPINS");
    if (z && pShlaskou) RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na zadávání odpadů."));
    return z;
}

bool TDAVudad::OlmZakaz_OdpDel() { return zakazOlm("OLM_ODPDEL"); }
bool TDAVudad::OlmZakaz_CopyPart() { return zakazOlm("OLM_COPYPART"); }
bool TDAVudad::OlmZakaz_PovOdpVstup() { return zakazOlm("OLM_POVOLCTENI"); }

// --- Fixed texts -----------------------------------------------------------------

QString TDAVudad::InfoGenerovaniEvidence() {
    return QStringLiteral(
               "Generování evidence odpadů bude dostupné pouze pro záznamy VUREV ve stavu Potvrzeno v SEPNO nebo "
               "Neohlašuje se do SEPNO.") +
           QStringLiteral("\r\n") +
           QStringLiteral(
               "Z důvodu nedostupnosti elektronického systému evidence přepravy NO (SEPNO) a tedy nemožnosti "
               "potvrdit VUREV je pro účely testování (seznámení se s funkcionalitou) dočasně povoleno generování "
               "evidence i nad záznamy VUREV ve stavu Neohlášeno v SEPNO.") +
           QStringLiteral("\r\n") +
           QStringLiteral(
               "Jakmile bude systém SEPNO spuštěn a zpřístupněn, budou vydány aktualizace programů Olm 8 a Brasa "
               "odpadů 8 s modulem VUREV a s adekvátními úpravami.");
}

bool TDAVudad::DataAsString() {
    return DAdbtlm::DA_ReadDbParamBool(TGeh::Database(true), QStringLiteral("TLM$PARAMS"), QStringLiteral("TLM"),
                                       QStringLiteral("OBECNE"), QStringLiteral("XlsExportTyp"), true);
}

QDate TDAVudad::DatumSpusteniSepno() { return QDate(2018, 5, 2); }

QString TDAVudad::PrePoznAdr() {
    return QStringLiteral(
        "Odesílatel prohlašuje, že nebezpečné věci a nebezpečné odpady je dovoleno přepravovat silniční dopravou "
        "podle dohody ADR, a jejich stav, obal a bezpečnostní značky odpovídají této dohodě.");
}

QString TDAVudad::PopisUcastnika(TUcastnikPrepravy pTyp) {
    switch (pTyp) {
        case TUcastnikPrepravy::upOdesilatel: return QStringLiteral("Odesílatel");
        case TUcastnikPrepravy::upPrijemce: return QStringLiteral("Příjemce");
        case TUcastnikPrepravy::upDopravce: return QStringLiteral("Dopravce");
        case TUcastnikPrepravy::upNakladka: return QStringLiteral("Místo nakládky");
        // upNil leaves the switch and gives an empty text, as does a value outside the
        // enumeration.
        case TUcastnikPrepravy::upNil: break;
    }
    return QString();
}

// The text is searched for the digit of each participant type, so it may hold several digits in
// any order. The names come out in the order of the loop, and a repeated digit gives its name
// once. This works as long as the types' numbers have one digit.
QString TDAVudad::PopisUcastnika(const QString& pColumnTyp) {
    QStringList out;
    for (TUcastnikPrepravy t : {TUcastnikPrepravy::upOdesilatel, TUcastnikPrepravy::upPrijemce,
                                TUcastnikPrepravy::upNakladka, TUcastnikPrepravy::upDopravce})
        if (pColumnTyp.contains(QChar(u'0' + int(t)))) out << PopisUcastnika(t);
    return out.join(QStringLiteral(", "));
}

bool TDAVudad::KontrolaIcaUcastnika(const QString& pNazev, const QString& pIco) {
    if (!pIco.isEmpty()) return true;
    RIdiro::DA_BoxWarn(QStringLiteral("Účastník přepravy %1 nemá vyplněné IČO!").arg(pNazev));
    return false;
}

// For the numeric form, zero and negative numbers count as missing.
bool TDAVudad::KontrolaIcaUcastnika(const QString& pNazev, qint32 pIco) {
    if (pIco > 0) return true;
    RIdiro::DA_BoxWarn(QStringLiteral("Účastník přepravy %1 nemá vyplněné IČO!").arg(pNazev));
    return false;
}

// --- Database structure and look-ups ------------------------------------------

bool TDAVudad::DBSktrukturaOk(db::Database* pDB) {
    // Answers false instead of throwing, so it can be asked before it is known whether the
    // database is usable.
    try {
        if (!pDB || !pDB->connected()) return false;
        db::Transaction* t = pDB->defaultTransaction();
        // The table check needs a running transaction. None is started here, so a caller without
        // one gets false even if the table exists.
        if (!t || !t->active()) return false;
        return DIdedi::DA_TableExists(pDB, QStringLiteral("ELP_PREPRAVA"));
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Tabulku ELP_PREPRAVA nelze ověřit"));
        return false;
    }
}

QString TDAVudad::InterniCiloNext(const QString& pPrefix, db::Database* pDb) {
    // SQL substring counts from 1, so the number begins at position l + 1, and at least six
    // characters must follow the prefix. With the prefix "AB" the query reads from position 3 and
    // wants 8 characters or more: "AB000041" gives 41 and the result is "AB000042".
    const int l = int(pPrefix.length());
    // The prefix length goes into the text as a number of this program; the prefix
    // itself is a parameter.
    const QString sql = QStringLiteral(
                            "select first 1 substring(P.ELP_INTERNI_CISLO from %1) from ELP_PREPRAVA P "
                            "where P.ELP_INTERNI_CISLO is not null and char_length(P.ELP_INTERNI_CISLO) >= %2 "
                            "and P.ELP_INTERNI_CISLO starting with :PREFIX "
                            "and (select D.DIGIT from ISDIGIT(substring(P.ELP_INTERNI_CISLO from %1)) D) = 1 "
                            "order by P.ELP_INTERNI_CISLO desc")
                            .arg(l + 1)
                            .arg(6 + l);
    // The default 0 makes the first number of a new prefix 000001. The query sorts as text, which
    // agrees with the order of the numbers while they are padded to the same six digits.
    const qint64 posledni = DIdedi::DA_SqlGetInt64(sql, pDb, nullptr, 0, {{QStringLiteral("PREFIX"), pPrefix}});
    return pPrefix + QStringLiteral("%1").arg(posledni + 1, 6, 10, QLatin1Char('0'));
}

bool TDAVudad::PraveJednoIcolVDb(db::Database* pDB, const QString& pIcol, qint64& pIdPre) {
    // The output is -1 unless exactly one record matches, so a caller that ignores the result does
    // not keep an old key.
    pIdPre = -1;
    const qint64 pocet = DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from ELP_PREPRAVA where ELP_ICOL = :ICOL"),
                                                pDB, nullptr, 0, {{QStringLiteral("ICOL"), pIcol}});
    // No match and several matches are treated alike, because neither identifies one transport.
    // The key is read by a second query once the count is known to be 1.
    if (pocet != 1) return false;
    pIdPre = DIdedi::DA_SqlGetInt64(QStringLiteral("select ELP_ID from ELP_PREPRAVA where ELP_ICOL = :ICOL"), pDB,
                                    nullptr, -1, {{QStringLiteral("ICOL"), pIcol}});
    return true;
}

bool TDAVudad::VudadMaSklPohyby(db::Database* pDB, qint64 pIdPre, bool& pHlavni, bool& pNakl) {
    const DIdedi::TDASqlParams p{{QStringLiteral("ID"), pIdPre}};
    // Both queries always run, because the caller gets each answer separately: movements linked to
    // the transport itself and movements linked through a loading place.
    pHlavni = DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ZMENA where VUDAD_ID = :ID"), pDB, p);
    pNakl = DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ZMENA where VUDAD_ID_NAKLADKA = :ID"), pDB, p);
    return pHlavni || pNakl;
}

bool TDAVudad::VudadMaDavkyODPEVI(db::Database* pDB, qint64 pIdPre) {
    return DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ODPEVI where VUDAD_ID = :ID"), pDB,
                                {{QStringLiteral("ID"), pIdPre}});
}

QString TDAVudad::OrpNazev(db::Database* pDB, const QString& pKod) {
    return DIdedi::DA_SqlGetString(QStringLiteral("select NAZEV from OBECRP where KOD_ORP = :KOD"), pDB, QString(),
                                   nullptr, {{QStringLiteral("KOD"), pKod}});
}

bool TDAVudad::StringJeKodOrp(db::Database* pDB, const QString& pS) {
    // The code 0000 is refused without asking the database, even if OBECRP should contain it.
    if (pS == QLatin1String("0000")) return false;
    return DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from OBECRP where KOD_ORP = :KOD"), pDB,
                                {{QStringLiteral("KOD"), pS}});
}

// The previous state is neither read nor restored, so a caller that switches the trigger off has
// to switch it on again itself.
bool TDAVudad::SetSubjektTriggerActivity(db::Database* pDb, bool pActive) {
    return DIdedi::DA_SetTriggerActive(pDb, QStringLiteral("SUBJEKT_AU_VUREV"), pActive);
}

int TDAVudad::SmazatNevyuziteUcastniky() { return SmazatNevyuziteUcastniky(TGeh::Database(true)); }

// Tries to delete every participant and returns how many went. No usage test is made here: a
// participant still in use is kept only because the database refuses its deletion, so the
// references to ELP_UCASTNIK must be enforced there.
int TDAVudad::SmazatNevyuziteUcastniky(db::Database* pDb) {
    QList<qint64> klice;
    {
        // The keys are collected and the query freed before the first delete, so no open cursor is
        // being read while the loop commits and rolls back.
        DIdedi::TDASqlQry q(pDb, QStringLiteral("select ELU_ID from ELP_UCASTNIK"));
        for (; !q.fvQry->eof(); q.fvQry->next()) klice << q.fvQry->asInt64(0);
        q.Free();
    }
    int smazano = 0;
    for (qint64 id : klice) {
        try {
            auto q = VudadDb::Dotaz(pDb, QStringLiteral("delete from ELP_UCASTNIK where ELU_ID = :ID"));
            q->setParam(QStringLiteral("ID"), id);
            q->execQuery();
            // The row count must be taken before the query is released on the next line. It is 0
            // when the participant has disappeared in the meantime.
            const bool ok = q->rowsAffected() > 0;
            q.reset();
            // Committing after each row keeps the deletions already made when a later one is
            // refused.
            VudadDb::CommitRetaining(pDb);
            // Counted after the commit, so a deletion whose commit fails is not included.
            if (ok) ++smazano;
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcTransport(),
                                QStringLiteral("Účastníka přepravy %1 nelze smazat").arg(id));
            try {
                // Undoes the refused deletion, so the next participant starts without its remains.
                VudadDb::RollbackRetaining(pDb);
            } catch (const std::exception&) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
        }
    }
    return smazano;
}

// --- SQL builders ----------------------------------------------------------------

QString TDAVudad::GetSqlPrepravaVyber(bool pSablony) {
    // A NULL template flag counts as 0, that is, as an ordinary transport, and a NULL in
    // ELP_SEPNO_NE counts as 0 too. A NULL state is not covered: "not in" is then unknown and the
    // row is left out.
    return QStringLiteral("(coalesce(ELP_SABLONA,0) = %1) and (ELP_STAV not in (4,5)) and (coalesce(ELP_SEPNO_NE,0) = 0)")
        .arg(pSablony ? 1 : 0);
}

QString TDAVudad::GetSqlUcastniku(const QString& pSelectOdes, const QString& pSelectPrij, const QString& pSelectNakl,
                                  const QString& pSelectDopr, const QString& pWhereOdes, const QString& pWherePrij,
                                  const QString& pWhereNakl, const QString& pWhereDopr) {
    // Builds one branch of the union. U is the participant and P the transport in every branch,
    // while N exists only for loading places and D only for carriers. The four select lists must
    // agree in the number and types of their columns.
    auto cast = [](const QString& pSelect, const QString& pJoin, const QString& pWhere) {
        QString s = QStringLiteral("select ") + pSelect + QStringLiteral(" from ELP_UCASTNIK U ") + pJoin;
        // A blank condition drops the where clause for that branch. The texts are inserted as they
        // are, so they have to be SQL built by the program.
        if (!pWhere.trimmed().isEmpty()) s += QStringLiteral(" where ") + pWhere;
        return s;
    };
    // "union all" keeps duplicates: a participant who is both sender and carrier of a transport
    // comes back twice.
    const QString u = QStringLiteral("\r\nunion all\r\n");
    return cast(pSelectOdes, QStringLiteral("inner join ELP_PREPRAVA P on P.ELP_ODESILATEL = U.ELU_ID"), pWhereOdes) + u +
           cast(pSelectPrij, QStringLiteral("inner join ELP_PREPRAVA P on P.ELP_PRIJEMCE = U.ELU_ID"), pWherePrij) + u +
           cast(pSelectNakl,
                QStringLiteral("inner join ELP_NAKLADKA N on N.ELN_ID_UCASTNIK = U.ELU_ID "
                               "inner join ELP_PREPRAVA P on P.ELP_ID = N.ELN_ID_PREPRAVA"),
                pWhereNakl) +
           u +
           cast(pSelectDopr,
                QStringLiteral("inner join ELP_DOPRAVA D on D.ELD_UCASTNIK_PREPRAVY = U.ELU_ID "
                               "inner join ELP_PREPRAVA P on P.ELP_ID = D.ELD_PREPRAVA"),
                pWhereDopr);
}

// The same texts go into all four branches, so they may refer to U and P but not to N or D.
QString TDAVudad::GetSqlUcastniku(const QString& pSelect, const QString& pWhere) {
    return GetSqlUcastniku(pSelect, pSelect, pSelect, pSelect, pWhere, pWhere, pWhere, pWhere);
}

QString TDAVudad::NaplnSkladovaMistaNeboEvidenty() {
    // Both queries return the name first and ID_SUB second, so the caller can fill a list the same
    // way for either product.
    if (TGeh::ProgIsBrasa8(true))
        return QStringLiteral(
            "select S.NAZEV1, S.ID_SUB from SKL_MISTO SM inner join SUBJEKT S on S.ID_SUB = SM.ID_SUB "
            "order by S.NAZEV1");
    // The else branch also takes a NULL KOD_PRO. Without the coalesce the concatenation would be
    // NULL and the whole name would be lost; with it the text ends in "(provoz: )".
    return QStringLiteral(
        "select S.NAZEV1 || case when S.KOD_PRO = '0' then ' - (sídlo)' else ' - (provoz: ' || "
        "coalesce(S.KOD_PRO, '') || ')' end, S.ID_SUB from SUBJEKT S "
        "where exists (select 1 from ELP_PREPRAVA P where P.ELP_EVIDENT = S.ID_SUB) order by S.NAZEV1");
}

// Looks through all four roles, so the caller need not know which one the participant has. The
// default is -1 when no transport refers to it.
qint64 TDAVudad::GetIdPrepravyZUcastnika(qint64 pIdUcastnik, db::DbObject* pSqlObject) {
    // The key is a number of this program: it goes into the text as digits only.
    return DIdedi::DA_SqlGetInt64(
        GetSqlUcastniku(QStringLiteral("P.ELP_ID"), QStringLiteral("U.ELU_ID = %1").arg(pIdUcastnik)), pSqlObject,
        nullptr, -1);
}

// --- SEPNO accounts ----------------------------------------------------------------

bool TDAVudad::ExistujeUcetUzivatele(db::Database* pDB, const QString& pUzivatel, bool& pViceUctu) {
    // One count answers both questions: 0 means no account, 1 a single account, and 2 or more also
    // sets pViceUctu.
    const qint64 pocet =
        DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from ELP_SEPNO_LOGIN where LOGIN = :LOGIN"), pDB,
                               nullptr, 0, {{QStringLiteral("LOGIN"), pUzivatel}});
    pViceUctu = pocet > 1;
    return pocet > 0;
}

// --- Writers of parameters -------------------------------------------------------

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, const QString& pHodnota, int pMaxLength) {
    // Trimming comes before cutting, so leading spaces do not use up the permitted length: "
    // ABCDE" with a limit of 3 is written as "ABC". A limit of 0 or less means no cutting.
    QString s = pHodnota.trimmed();
    if (pMaxLength > 0) s = s.left(pMaxLength);
    // A text that is empty after trimming is written as NULL, so blanks and missing values look
    // the same in the database.
    nastav(pQry, pParam, s.isEmpty() ? QVariant() : QVariant(s));
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, quint16 pHodnota) {
    nastav(pQry, pParam, pHodnota == 0 ? QVariant() : QVariant(int(pHodnota)));
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, qint64 pHodnota) {
    // Zero and negative values mean "no key" and become NULL, so -1 from a failed look-up can be
    // passed on directly.
    nastav(pQry, pParam, pHodnota > 0 ? QVariant(pHodnota) : QVariant());
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, qint32 pHodnota) {
    nastav(pQry, pParam, pHodnota > 0 ? QVariant(pHodnota) : QVariant());
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, double pHodnota) {
    // A quantity of exactly 0 is stored as NULL as well, so a reader cannot tell zero from not
    // entered.
    nastav(pQry, pParam, pHodnota > 0 ? QVariant(pHodnota) : QVariant());
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, const QDateTime& pHodnota) {
    // Midnight of day zero still counts as empty; one second later on the same day would be
    // written.
    const bool prazdny = !pHodnota.isValid() || pHodnota <= QDateTime(cNulovyDen, QTime(0, 0));
    nastav(pQry, pParam, prazdny ? QVariant() : QVariant(pHodnota));
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, const QDate& pHodnota) {
    const bool prazdny = !pHodnota.isValid() || pHodnota <= cNulovyDen;
    nastav(pQry, pParam, prazdny ? QVariant() : QVariant(pHodnota));
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, const QTime& pHodnota) {
    // Midnight stands for "no time", so 00:00 cannot be stored through this writer.
    const bool prazdny = !pHodnota.isValid() || pHodnota == QTime(0, 0);
    nastav(pQry, pParam, prazdny ? QVariant() : QVariant(pHodnota));
}

void TDAVudad::WriteParam(db::Query& pQry, const QString& pParam, bool pHodnota) {
    // Unlike the other writers, false is a real value here and is written as 0, not as NULL.
    nastav(pQry, pParam, pHodnota ? 1 : 0);
}

// --- A subject as a participant ----------------------------------------------

bool TDAVudad::SubjektMaICZ(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcz) {
    // The output is cleared first, so after a false result it is empty and not left over from
    // another subject.
    pIcz.clear();
    // Without a company number the subject gets no identifier, whatever its other fields hold.
    if (pSubjekt.uICO <= 0) return false;
    if (!pSubjekt.uIcz.trimmed().isEmpty()) {
        pIcz = pSubjekt.uIcz.trimmed();
        return true;
    }
    // The fallback to uKodPro applies only when no other kind of identifier is filled in and the
    // code has the ICZ format. Otherwise the code might belong to another kind.
    if (pSubjekt.uIcp.trimmed().isEmpty() && pSubjekt.uInterniIcp.trimmed().isEmpty() &&
        pSubjekt.uIcs.trimmed().isEmpty() && pSubjekt.uIcob.trimmed().isEmpty() && RIdiro::DA_IsIczFormat(pSubjekt.uKodPro)) {
        pIcz = pSubjekt.uKodPro.trimmed();
        return true;
    }
    return false;
}

// Follows the same pattern as SubjektMaICZ: the subject's own field wins, then uKodPro if it has
// the ICS format and the fields of the other kinds are blank.
bool TDAVudad::SubjektMaICS(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcs) {
    pIcs.clear();
    if (pSubjekt.uICO <= 0) return false;
    if (!pSubjekt.uIcs.trimmed().isEmpty()) {
        pIcs = pSubjekt.uIcs.trimmed();
        return true;
    }
    if (pSubjekt.uIcz.trimmed().isEmpty() && pSubjekt.uIcp.trimmed().isEmpty() &&
        pSubjekt.uInterniIcp.trimmed().isEmpty() && pSubjekt.uIcob.trimmed().isEmpty() &&
        RIdiro::DA_IsIcsFormat(pSubjekt.uKodPro)) {
        pIcs = pSubjekt.uKodPro.trimmed();
        return true;
    }
    return false;
}

// Works by exclusion: a subject with a company number that is not of the ICZ, ICS or ICOB kind is
// taken as having an ICP.
bool TDAVudad::SubjektMaICP(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcp) {
    pIcp.clear();
    if (pSubjekt.uICO <= 0) return false;
    const QString kod = pSubjekt.uKodPro;
    // The format of uKodPro excludes the subject even when uIcp is filled in, so here the format
    // tests outweigh the field.
    if (!pSubjekt.uIcz.trimmed().isEmpty() || RIdiro::DA_IsIczFormat(kod)) return false;
    if (!pSubjekt.uIcs.trimmed().isEmpty() || RIdiro::DA_IsIcsFormat(kod)) return false;
    if (!pSubjekt.uIcob.trimmed().isEmpty() || RIdiro::DA_IsIcobFormat(kod)) return false;
    // The order of preference is uIcp, then uInterniIcp, then uKodPro. The last is taken without a
    // test, so the result can be true with an empty pIcp when the code is blank.
    if (!pSubjekt.uIcp.trimmed().isEmpty())
        pIcp = pSubjekt.uIcp.trimmed();
    else if (!pSubjekt.uInterniIcp.trimmed().isEmpty())
        pIcp = pSubjekt.uInterniIcp.trimmed();
    else
        pIcp = kod.trimmed();
    return true;
}

// At most one of the two outputs is filled, because the first match ends the search. The order
// matters: ICZ, then ICS, then ICP.
void TDAVudad::GetIczIcp(const DAdbtlm::TSubjekt& pSubjekt, QString& pIcz, QString& pIcp) {
    pIcz.clear();
    pIcp.clear();
    if (SubjektMaICZ(pSubjekt, pIcz)) return;
    // An ICS is returned in pIcz; a caller that must tell the two apart has to ask SubjektMaICS
    // itself.
    if (SubjektMaICS(pSubjekt, pIcz)) return;
    SubjektMaICP(pSubjekt, pIcp);
}

// An ICS is not returned here, in contrast to GetIczIcp. A subject that has one fails both tests,
// because SubjektMaICP excludes it, and the result is empty.
QString TDAVudad::UrciIczNeboIcp(const DAdbtlm::TSubjekt& pSubjekt) {
    QString s;
    if (SubjektMaICZ(pSubjekt, s)) return s;
    if (SubjektMaICP(pSubjekt, s)) return s;
    return QString();
}

QString TDAVudad::ShowIczNeboIcp(const QString& pIcz, const QString& pIcp) {
    // Trimming serves only the test for blankness; the chosen text is returned with its spaces. If
    // both are blank, pIcp is returned as it is.
    return pIcz.trimmed().isEmpty() ? pIcp : pIcz;
}
