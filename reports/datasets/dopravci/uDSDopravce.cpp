// uDSDopravce: the shared steps of the transporter data sets.
#include "uDSDopravce.h"

#include "uDSZarSkl.h"

namespace dsdopravce {

// Finds the subject in the shared work table and copies its columns. On false pSubjekt is
// untouched, so a caller can pass a prefilled record and keep it as the fallback. On the way the
// table's filter is switched off and its current row moved, and neither is put back.
bool zPracovniTabulky(qint64 pIdSub, TSubjekt& pSubjekt) {
    if (!memSub || pIdSub <= 0) return false;
    // A filter left on by earlier work could hide the wanted row from locate.
    memSub->setFiltered(false);
    if (!memSub->locate(QStringLiteral("idSub"), pIdSub)) return false;
    // Reads from the current row, so it gives the right subject only after the locate above has
    // succeeded.
    const auto t = [](const char* pole) { return memSub->value(QString::fromLatin1(pole)).toString(); };
    pSubjekt.uIdSub = pIdSub;
    pSubjekt.uIdSubSid = memSub->value(QStringLiteral("idSubSid")).toLongLong();
    pSubjekt.uICO = static_cast<qint32>(memSub->value(QStringLiteral("ico")).toLongLong());
    pSubjekt.uKodPro = t("kodPro");
    pSubjekt.uTypSub = t("typSub");
    pSubjekt.uNazev1 = t("nazev1");
    pSubjekt.uUlice = t("ulice");
    pSubjekt.uObec = t("obec");
    pSubjekt.uPSC = t("psc");
    pSubjekt.uNUTS5 = t("nuts5");
    pSubjekt.uKodOkec = t("kodOkec");
    return true;
}

// Collects one DOPRAVCE row and inserts it through pTr; committing is left to the caller. The DOP_
// columns describe the seat and the PRO_ columns the establishment S, so a company that is its own
// seat appears in both groups with the same data.
void vlozDopravce(TDS2012& ds, db::Transaction* pTr, const TSubjekt& S, const TSubjekt& sidlo,
                  const TDopravceUdaje& u) {
    const QString orpSidla = ds.p_GetZujOrpKraj(sidlo.uNUTS5).orpKod;
    // With the same ZÚJ on both sides the seat's ORP is reused, which saves a second lookup.
    const QString orp = S.uNUTS5 == sidlo.uNUTS5 ? orpSidla : ds.p_GetZujOrpKraj(S.uNUTS5).orpKod;
    // Both values go in with a single arg call, so a "%2" inside a name is not taken for a
    // placeholder. Trimming removes the blank left by a missing part: "420" and "123456789" give
    // "(420) 123456789", two empty texts give "()", and an empty name pair gives an empty text.
    const auto spoj = [](const QString& f, const QString& a, const QString& b) { return f.arg(a, b).trimmed(); };
    dszarskl::TRadek r;
    r.hodnota(QStringLiteral("ICO"), S.uICO);
    r.hodnota(QStringLiteral("KOD_PRO"), S.uKodPro);
    // Without a date the column is left out of the row entirely.
    if (u.datum) r.hodnota(QStringLiteral("DATUM"), *u.datum);
    r.hodnota(QStringLiteral("DOP_NAZEV"), sidlo.uNazev1);
    r.hodnota(QStringLiteral("DOP_ULICE"), sidlo.uUlice);
    r.hodnota(QStringLiteral("DOP_OBEC"), sidlo.uObec);
    r.hodnota(QStringLiteral("DOP_PSC"), sidlo.uPSC);
    r.hodnota(QStringLiteral("DOP_ORP"), orpSidla);
    r.hodnota(QStringLiteral("DOP_NUTS5"), sidlo.uNUTS5);
    r.hodnota(QStringLiteral("DOP_OKEC"), sidlo.uKodOkec);
    r.hodnota(QStringLiteral("PRO_NAZEV"), S.uNazev1);
    r.hodnota(QStringLiteral("PRO_ULICE"), S.uUlice);
    r.hodnota(QStringLiteral("PRO_OBEC"), S.uObec);
    r.hodnota(QStringLiteral("PRO_PSC"), S.uPSC);
    r.hodnota(QStringLiteral("PRO_ORP"), orp);
    r.hodnota(QStringLiteral("PRO_NUTS5"), S.uNUTS5);
    r.hodnota(QStringLiteral("VYPLNIL"), spoj(QStringLiteral("%1 %2"), u.jmeno, u.prijmeni));
    r.hodnota(QStringLiteral("MAIL"), u.email);
    r.hodnota(QStringLiteral("TEL"), spoj(QStringLiteral("(%1) %2"), u.telPredvolba, u.telCislo));
    r.hodnota(QStringLiteral("FAX"), spoj(QStringLiteral("(%1) %2"), u.faxPredvolba, u.faxCislo));
    // The import takes no note over (the report parameters carry none).
    r.hodnota(QStringLiteral("POZN"), QString());
    // The establishment's count is optional: unset, its column is left out, while a count that is
    // set but empty is still passed on. The company's count below is passed in either case.
    if (u.pocetVozidelProvozovny) r.hodnota(QStringLiteral("POCVOZ"), *u.pocetVozidelProvozovny);
    r.hodnota(QStringLiteral("DOP_POCVOZ"), u.pocetVozidel);
    r.hodnota(QStringLiteral("INFO_ZMEN"), QStringLiteral("IMPORT_DS2012"));
    r.vloz(pTr, QStringLiteral("DOPRAVCE"));
}

}  // namespace dsdopravce
