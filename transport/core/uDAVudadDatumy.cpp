// Date agreement of a transport with the waste batches and stock movements made from it.
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"

namespace {

// The operation being checked. It picks the refusal text in pravidlo, and UlozeniVurev also turns
// the question round, because there the transport is the record being saved and the movement is
// the stored one.
enum class Akce { GenerovaniSklPohybu, UlozeniSklPohybu, UlozeniVurev };

// A date counts as given only from 1 January 1900 on; an invalid date and anything up to 31
// December 1899 count as missing.
bool zadane(const QDate& d) { return d.isValid() && d > QDate(1899, 12, 31); }

// Reads column i as a plain day. NULL gives an invalid date, which zadane then treats as missing,
// and a timestamp loses its time, so the comparisons below work on whole days.
QDate datum(const db::Query& q, int i) {
    const QVariant v = q.value(i);
    if (v.isNull()) return QDate();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// The shared rule for one date of a stock movement against the transport's dates.
bool pravidlo(Akce pAkce, const QDate& pDatum, const QDate& pKonec, const QDate& pZacatek) {
    // The end date decides and the start only stands in when no end is given. With neither there
    // is nothing to compare against, so the operation is refused.
    const QDate r = zadane(pKonec) ? pKonec : pZacatek;
    if (!zadane(r)) {
        RIdiro::DA_BoxError(QStringLiteral("Není definováno datum na přepravě!"));
        return false;
    }
    // The year test comes before the day test and leaves no choice to the user. For a transport
    // from 30 December 2023 to 2 January 2024 the year is 2024, so a movement on 30 December is
    // refused although it matches the start.
    if (r.year() != pDatum.year()) {
        switch (pAkce) {
            case Akce::GenerovaniSklPohybu:
                RIdiro::DA_BoxError(QStringLiteral(
                    "Nelze generovat skladový pohyb v jiném roce, než je evidován záznam přepravy (VUREV)!"));
                break;
            case Akce::UlozeniSklPohybu:
                RIdiro::DA_BoxError(QStringLiteral(
                    "Nelze uložit skladový pohyb v jiném roce, než je evidován záznam přepravy (VUREV)!"));
                break;
            case Akce::UlozeniVurev:
                RIdiro::DA_BoxError(QStringLiteral(
                    "Nelze uložit záznam přepravy (VUREV) v jiném roce, než je evidován skladový pohyb!"));
                break;
        }
        return false;
    }
    // Only the two end days pass silently; a day between them does not. For a transport from 3 to
    // 6 March, movements on the 3rd and 6th pass, while one on the 4th brings up the question.
    if (pDatum == pKonec || pDatum == pZacatek) return true;
    const QString dotaz =
        pAkce == Akce::UlozeniVurev
            ? QStringLiteral("Datum přepravy na VUREV neodpovídá datu skladového pohybu. Tím vznikne rozdíl v datech "
                             "evidence přepravy (SEPNO) a v průběžné evidenci odpadů. Přejete si i přesto pokračovat?")
            : QStringLiteral("Datum skladového pohybu neodpovídá datu přepravy na VUREV. Tím vznikne rozdíl v datech "
                             "evidence přepravy (SEPNO) a v průběžné evidenci odpadů. Přejete si i přesto pokračovat?");
    return RIdiro::DA_BoxQuestYesNoWarn(dotaz) == RIdiro::IDYES;
}

// Prepares the caller's query for a new statement. Parameters have to be set after this call,
// since they belong to the text given here. A transaction that is already active is used as it is.
void pripravDotaz(db::Query& pQry, const QString& pSql) {
    pQry.close();
    // Left open: the caller ends it.
    if (pQry.transaction() && !pQry.transaction()->active()) pQry.transaction()->start();
    pQry.setSql(pSql);
}

// Loads the transport record just to name it in a message; the callers reach it only in the texts
// for synchronization.
QString icol(db::Database* pDB, qint64 pIdPre) {
    TPreprava p;
    p.Load(pDB, pIdPre);
    return p.ICOL;
}

}  // namespace

bool TDAVudad::KontrolaDatumuUkladaniSklPohybu(qint64 pIdSklPohyb, const QDate& pDatumSklPohyb, db::Query& pQry) {
    // The movement is tied to its transport by VUDAD_ID, or by VUDAD_ID_NAKLADKA when the first is
    // NULL. The inner join yields no row for a movement without a transport, and such a movement
    // is accepted unchecked.
    pripravDotaz(pQry, QStringLiteral("select first 1 P.ELP_DATUM_PREVZETI, P.ELP_DATUM_PREDANI from ZMENA Z "
                                      "inner join ELP_PREPRAVA P on P.ELP_ID = coalesce(Z.VUDAD_ID, Z.VUDAD_ID_NAKLADKA) "
                                      "where Z.ID_ZME = :ID"));
    pQry.setParam(QStringLiteral("ID"), pIdSklPohyb);
    pQry.execQuery();
    if (pQry.eof()) {
        pQry.close();
        return true;
    }
    // Values are read by position: the select lists DATUM_PREVZETI, the end, before DATUM_PREDANI,
    // the start. Swapping the columns would make the start decide the year.
    const QDate konec = datum(pQry, 0), zacatek = datum(pQry, 1);
    pQry.close();
    return pravidlo(Akce::UlozeniSklPohybu, pDatumSklPohyb, konec, zacatek);
}

bool TDAVudad::KontrolaDatumuGenerovaniSklPohybu(qint64 pIdVurev, const QDate& pDatumSklPohyb, db::Query& pQry) {
    // The movement does not exist yet, so the dates come straight from the transport by its key;
    // an unknown key means nothing to check.
    pripravDotaz(pQry, QStringLiteral("select ELP_DATUM_PREVZETI, ELP_DATUM_PREDANI from ELP_PREPRAVA "
                                      "where ELP_ID = :ID"));
    pQry.setParam(QStringLiteral("ID"), pIdVurev);
    pQry.execQuery();
    if (pQry.eof()) {
        pQry.close();
        return true;
    }
    const QDate konec = datum(pQry, 0), zacatek = datum(pQry, 1);
    pQry.close();
    return pravidlo(Akce::GenerovaniSklPohybu, pDatumSklPohyb, konec, zacatek);
}

bool TDAVudad::KontrolaDatumuUkladaniVurev(qint64 pIdVurev, const QDate& pDatumVurevUkonceni,
                                           const QDate& pDatumVurevZahajeni, db::Query& pQry) {
    pripravDotaz(pQry, QStringLiteral("select distinct ID_ZME, DATUMCAS from ZMENA "
                                      "where coalesce(VUDAD_ID, VUDAD_ID_NAKLADKA) = :ID"));
    pQry.setParam(QStringLiteral("ID"), pIdVurev);
    pQry.execQuery();
    // The dates are collected and the query closed before the rule runs, because the rule may show
    // a dialog for each movement and the cursor should not stay open meanwhile.
    QList<QDate> pohyby;
    for (; !pQry.eof(); pQry.next()) pohyby << datum(pQry, 1);
    pQry.close();
    // Here the stored movement is the date tested and the new transport dates are the reference.
    // Each deviating movement asks its own question, and the first refusal ends the loop. Without
    // movements the transport may be saved, even with no dates.
    for (const QDate& d : pohyby)
        if (!pravidlo(Akce::UlozeniVurev, d, pDatumVurevUkonceni, pDatumVurevZahajeni)) return false;
    return true;
}

bool TDAVudad::DatumDavkyVRozsahuOlpna(db::Database* pDB, qint64 pIdPre, const QDate& pDatum, bool& pVRozsahu,
                                       const QString& pDotaz) {
    // Set before the load, so a transport that cannot be loaded leaves the batch reported as
    // within range and saving allowed.
    pVRozsahu = true;
    TPreprava p;
    if (!p.Load(pDB, pIdPre)) return true;
    const QDate s = p.DATUM_PREDANI;
    const QDate e = zadane(p.DATUM_PREVZETI) ? p.DATUM_PREVZETI : s;
    // Compared with the year of the end, or of the start if no end is given. A batch of 31
    // December 2023 on a transport ending 2 January 2024 is therefore refused and reported as out
    // of range, although it lies between the two dates.
    if (e.year() != pDatum.year()) {
        RIdiro::DA_BoxError(QStringLiteral("Uvedený rok neodpovídá roku ukončení přepravy!"));
        pVRozsahu = false;
        return false;
    }
    // Unlike pravidlo, this accepts every day from start to end, both included. Outside it,
    // pVRozsahu stays false even when the user agrees, so the caller can tell an agreed exception
    // from a matching date.
    pVRozsahu = s <= pDatum && pDatum <= e;
    if (pVRozsahu) return true;
    const QString dotaz = pDotaz.isEmpty() ? QStringLiteral("Datum dávky nespadá do rozsahu datumů navázaného "
                                                            "přepravního listu.\r\nChcete záznam přesto uložit?")
                                           : pDotaz;
    return RIdiro::DA_BoxQuestYesNo(dotaz) == RIdiro::IDYES;
}

bool TDAVudad::DatumOlpnaVRozsahuDavek(db::Database* pDB, qint64 pIdPre, const QDate& pZahajeni,
                                       const QDate& pUkonceni, bool pPriSynchronizaci) {
    const QDate s = pZahajeni;
    // Without an end date the transport is taken as a single day, so the range below runs from the
    // start to the start.
    const QDate e = zadane(pUkonceni) ? pUkonceni : s;
    const int y = e.year();
    const QString id = QStringLiteral("ID");
    const DIdedi::TDASqlParams rok{{id, pIdPre}, {QStringLiteral("ROK"), y}};
    const DIdedi::TDASqlParams rozsah{{id, pIdPre}, {QStringLiteral("OD"), s}, {QStringLiteral("DO"), e}};

    // Both year checks come before the range questions, so the user is not asked to agree to
    // something that would then be refused anyway. Rows with a NULL date match none of these
    // conditions and do not block.
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ODPEVI where VUDAD_ID = :ID "
                                            "and extract(year from DATUM) <> :ROK"),
                             pDB, rok)) {
        RIdiro::DA_BoxWarn(pPriSynchronizaci
                               ? QStringLiteral("Rok ukončení přepravy na synchronizovaném přepravním listu (IČOL: %1) "
                                                "se neshoduje s rokem některé z dávek odpadů, která byla již z "
                                                "přepravního listu vygenerována.\r\nV synchronizaci nelze pokračovat.")
                                     .arg(icol(pDB, pIdPre))
                               : QStringLiteral("Některé vygenerované dávky odpadů mají jiný rok než datum ukončení."));
        return false;
    }
    // A movement counts when either column points to the transport, whether it was linked as a
    // whole or through the other key.
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ZMENA where (VUDAD_ID = :ID or "
                                            "VUDAD_ID_NAKLADKA = :ID) and extract(year from DATUMCAS) <> :ROK"),
                             pDB, rok)) {
        RIdiro::DA_BoxWarn(
            pPriSynchronizaci
                ? QStringLiteral("Rok ukončení přepravy na synchronizovaném přepravním listu (IČOL: %1) se neshoduje "
                                 "s rokem některého skladového pohybu, který byl již z přepravního listu "
                                 "vygenerován.\r\nV synchronizaci nelze pokračovat.")
                      .arg(icol(pDB, pIdPre))
                : QStringLiteral("Některé vygenerované skladové pohyby mají jiný rok než datum ukončení."));
        return false;
    }
    const QString mimoBezSynchronizace =
        QStringLiteral("Některé vygenerované dávky odpadů jsou mimo rozsah datumů přepravního listu.\r\n"
                       "Chcete záznam přesto uložit?");
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ODPEVI where VUDAD_ID = :ID "
                                            "and (DATUM < :OD or DATUM > :DO)"),
                             pDB, rozsah)) {
        const QString dotaz = pPriSynchronizaci
                                  ? QStringLiteral("Některé již vygenerované dávky odpadů jsou mimo rozsah datumů "
                                                   "synchronizovaného přepravního listu (IČOL: %1).\r\nChcete přesto "
                                                   "pokračovat v synchronizaci?")
                                        .arg(icol(pDB, pIdPre))
                                  : mimoBezSynchronizace;
        if (RIdiro::DA_BoxQuestYesNo(dotaz) != RIdiro::IDYES) return false;
    }
    // DATUMCAS carries a time, so it is cut to the day first. Otherwise a movement at 14:30 on the
    // last day would compare as later than :DO and raise the question needlessly.
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ZMENA where (VUDAD_ID = :ID or "
                                            "VUDAD_ID_NAKLADKA = :ID) and (cast(DATUMCAS as date) < :OD or "
                                            "cast(DATUMCAS as date) > :DO)"),
                             pDB, rozsah)) {
        const QString dotaz = pPriSynchronizaci
                                  ? QStringLiteral("Některé vygenerované skladové pohyby jsou mimo rozsah datumů "
                                                   "synchronizovaného přepravního listu (IČOL: %1).\r\nChcete přesto "
                                                   "pokračovat v synchronizaci?")
                                        .arg(icol(pDB, pIdPre))
                                  : mimoBezSynchronizace;
        // This question is independent of the one about batches: agreeing there does not cover the
        // movements, and saving goes on only if each question that was raised got a yes.
        if (RIdiro::DA_BoxQuestYesNo(dotaz) != RIdiro::IDYES) return false;
    }
    return true;
}
