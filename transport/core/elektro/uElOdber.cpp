/*
 * Holds the two editions of the equipment groups as constant tables and answers lookups in them by
 * letter, by mapping or as an SQL list. Each group lookup first picks the edition by year through
 * sadaRoku, so the same text can be valid for one batch date and unknown for another. The
 * ELEKTROZAR codes live in the database instead, where ElektrozarPlatnost turns the year into the
 * PLATI_OD half of the key. ChybnyKodElektro joins that query with a rule on the form of the code.
 */
#include "uElOdber.h"

#include <QStringList>
#include <memory>

#include "Db.h"

namespace {

// Built on first use and then shared by reference. The values are positional, in the order
// PrevodVazba, Cislo, Pismeno, Nazev, so reordering the fields of TElektroSkupina would silently
// shift them. In the fourth row, "4" of the other edition maps to group "4a" with the letter S.
const TElektroskupinaArray& skupiny2000() {
    static const TElektroskupinaArray s = {
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("V"), QStringLiteral("Velké domácí spotřebiče")},
        {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("M"), QStringLiteral("Malé domácí spotřebiče")},
        {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("T"),
         QStringLiteral("Zařízení informačních technologií a telekomunikační zařízení")},
        {QStringLiteral("4"), QStringLiteral("4a"), QStringLiteral("S"), QStringLiteral("Spotřebitelská zařízení")},
        {QStringLiteral("4b"), QStringLiteral("4b"), QStringLiteral("P"), QStringLiteral("Solární panely")},
        {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("O"), QStringLiteral("Osvětlovací zařízení")},
        {QStringLiteral("5a"), QStringLiteral("5a"), QStringLiteral("Z"), QStringLiteral("Výbojky a zářivky")},
        {QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("N"),
         QStringLiteral("Elektrické a elektronické nástroje (s výjimkou velkých stacionárních průmyslových nástrojů)")},
        {QStringLiteral("7"), QStringLiteral("7"), QStringLiteral("H"),
         QStringLiteral("Hračky, vybavení pro volný čas a sporty")},
        {QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("L"),
         QStringLiteral("Lékařské přístroje (s výjimkou všech implantovaných a infikovaných výrobků)")},
        {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("K"), QStringLiteral("Přístroje pro monitorování a kontrolu")},
        {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("D"), QStringLiteral("Výdejní automaty")},
    };
    return s;
}

// Here Pismeno equals Cislo in every row. The row "4,4a" takes in two numbers, which is why
// PrevodVazba has to be split before comparing.
const TElektroskupinaArray& skupiny2019() {
    static const TElektroskupinaArray s = {
        {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("Zařízení pro tepelnou výměnu")},
        {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2"),
         QStringLiteral("Obrazovky, monitory a zařízení obsahující obrazovky o ploše větší než 100 cm2")},
        {QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("Světelné zdroje")},
        {QStringLiteral("4,4a"), QStringLiteral("4a"), QStringLiteral("4a"),
         QStringLiteral("Velká zařízení kromě solárních panelů")},
        {QStringLiteral("4b"), QStringLiteral("4b"), QStringLiteral("4b"), QStringLiteral("Solární panely")},
        {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("Malá zařízení")},
        {QStringLiteral("6"), QStringLiteral("6"), QStringLiteral("6"),
         QStringLiteral("Malá zařízení IT a telekomunikační zařízení")},
    };
    return s;
}

// 2018 still gets the older set and 2019 the newer. An invalid QDate has the year 0 and so falls
// to the older set.
const TElektroskupinaArray& sadaRoku(int pRok) { return pRok > 2018 ? skupiny2019() : skupiny2000(); }

}  // namespace

// A record that was not found keeps FPlatiOd 0 and gives an empty text.
QString TElektrozar::TextPlatnosti() const {
    if (FPlatiOd == 2000) return QStringLiteral("platnost do roku 2018");
    if (FPlatiOd == 2019) return QStringLiteral("platnost od roku 2019");
    return QString();
}

// Returns a copy, so a caller may change its list without touching the shared table.
TElektroskupinaArray TElOdber::CiselnikElektroSkupin(const QDate& pDatumDavky) {
    return sadaRoku(pDatumDavky.year());
}

// Blanks around the letter are ignored but case counts: for a 2018 batch " V " passes and "v" does
// not.
bool TElOdber::PlatnePismeno(const QString& pPismeno, const QDate& pDatumDavky) {
    const QString p = pPismeno.trimmed();
    for (const TElektroSkupina& s : sadaRoku(pDatumDavky.year()))
        if (s.Pismeno == p) return true;
    return false;
}

// The opposite tolerance to PlatnePismeno: "v" finds V, but " V" finds nothing because the text is
// not trimmed.
bool TElOdber::ElektroskupinaByPismeno(const QString& pPismeno, const QDate& pDatum, TElektroSkupina& pSkupina) {
    for (const TElektroSkupina& s : sadaRoku(pDatum.year()))
        if (s.Pismeno.compare(pPismeno, Qt::CaseInsensitive) == 0) {
            pSkupina = s;
            return true;
        }
    return false;
}

// pVazba is a number of the other edition, and the date selects the edition to map into. For a
// 2019 batch "4" finds the row "4,4a" and returns group 4a, while "7" is in no row and returns a
// group with empty fields. Callers have to check for that.
TElektroSkupina TElOdber::ElektroSkupinaPodleVazby(const QString& pVazba, const QDate& pDatumDavky) {
    TElektroSkupina vysledek;
    vysledek.Init();
    for (const TElektroSkupina& s : sadaRoku(pDatumDavky.year()))
        for (const QString& v : s.PrevodVazba.split(u','))
            if (v.trimmed() == pVazba) return s;
    return vysledek;
}

// For 2019 this gives '1', '2', '3', '4a', '4b', '5', '6', without brackets, which the caller's
// SQL must supply. The values come from the constant tables and hold no quotes, so none are
// escaped.
QString TElOdber::ElektroskupinyForSQL(quint16 pRok) {
    QStringList c;
    for (const TElektroSkupina& s : sadaRoku(pRok)) c << u'\'' + s.Cislo + u'\'';
    return c.join(QStringLiteral(", "));
}

// The boundary must stay equal to the one in sadaRoku, or groups and equipment codes of one batch
// would come from different editions.
quint16 TElOdber::ElektrozarPlatnost(quint16 pRok) { return pRok > 2018 ? 2019 : 2000; }

TElektrozar TElOdber::GetElektrozar(db::Database* pDB, const QString& pKod, quint16 pPlatiOd) {
    TElektrozar z;
    db::Transaction* t = pDB->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("select KOD_ELEK, POPIS from ELEKTROZAR where KOD_ELEK = :KOD and PLATI_OD = :PLATI_OD"));
    q.setParam(QStringLiteral("KOD"), pKod);
    q.setParam(QStringLiteral("PLATI_OD"), int(pPlatiOd));
    q.execQuery();
    // When nothing matches, the default record is returned, and its JeVyplneno is false.
    if (!q.eof()) {
        z.FKod = q.asString(0);
        z.FPopis = q.asString(1);
        // Taken from the argument, as the condition already fixed PLATI_OD to it.
        z.FPlatiOd = pPlatiOd;
    }
    return z;
}

bool TElOdber::ChybnyKodElektro(db::Database* pDB, const QString& pKod, const QDate& pDatumDavky) {
    // The code must exist in the edition of the batch's year; the rules on its form below apply
    // only to codes that do.
    if (!GetElektrozar(pDB, pKod, ElektrozarPlatnost(quint16(pDatumDavky.year()))).JeVyplneno()) return true;
    if (pKod.size() >= 3) return false;
    // Of the shorter codes only two characters ending in a lower-case a or b are accepted: "4a"
    // passes, while "4", "10" and "4A" count as wrong even when ELEKTROZAR has them.
    return !(pKod.size() == 2 && (pKod.at(1) == u'a' || pKod.at(1) == u'b'));
}
