// uDS2012Subjekty: subject and address helpers - copying a subject, streets and their
// numbers, the ZÚJ hierarchy, the export scope condition, the identifier a report
// states, whether a waste line states its partner, and the register look-ups.
#include <memory>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"
#include "uXmlObalka2011AS.h"

namespace {

// Turns raw subject data into the forms a report or a query needs. The register look-ups normalise
// the IČO through icoRegistru and read the row through nactiRadek; p_DoplnSubjektDleDunsel then
// writes it into a subject, or a placeholder when no row is found. They share the FDbDunsel
// connection, and the filling step expects its transaction to be running already.
// GetRozsahSubjektuSql returns condition text for a caller to splice into its own statement, while
// FRozsahSubjektu steers the partner decision. The remaining helpers mostly work on their
// arguments alone.
QString sqlText(const QString& s) {
    QString t = s;
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The IČO as the register keys it (eight digits); empty when it is no positive number.
QString icoRegistru(const QString& pIco) {
    bool ok = false;
    // Going through a number drops spaces and existing leading zeros before padding, so "1234567"
    // and " 01234567 " both become "01234567". Text with letters fails the conversion and gives an
    // empty key.
    const qint64 v = pIco.trimmed().toLongLong(&ok);
    if (!ok || v <= 0) return {};
    return RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(v), 8);
}

// Expects pQuery text with a :pico parameter to be set already, and pIco8 in the padded form.
// pDunsel is written only when a row is found, so a caller that reuses the structure must reset it
// first.
bool nactiRadek(db::Query& q, const QString& pIco8, TDunselSubjekt& pDunsel) {
    q.close();
    q.setParam(QStringLiteral("pico"), pIco8);
    q.execQuery();
    bool nalezen = false;
    // A row whose ICO is null counts as not found.
    if (!q.eof() && !q.isNull(QStringLiteral("ICO"))) {
        pDunsel.Ico = q.asString(QStringLiteral("ICO"));
        pDunsel.KodPro = QStringLiteral("0");
        pDunsel.Nazev = q.asString(QStringLiteral("NAZEV"));
        pDunsel.Nazev2.clear();
        pDunsel.Ulice = q.asString(QStringLiteral("ULICE"));
        pDunsel.Obec = q.asString(QStringLiteral("OBEC"));
        pDunsel.Psc = q.asString(QStringLiteral("PSC"));
        pDunsel.Zuj = q.asString(QStringLiteral("ZUJ"));
        pDunsel.Okec = q.asString(QStringLiteral("OKEC6A"));
        pDunsel.Forma = q.asString(QStringLiteral("FORMA"));
        pDunsel.Zanik = false;
        nalezen = true;
    }
    q.close();
    return nalezen;
}

// At most one row comes back. The text is a shared constant because p_NactiDunselSubjektQry
// compares a query's SQL with it.
const QString kDunselSql = QStringLiteral("select first 1 * from dunsel where ico = :pico");

}  // namespace

// Fields not listed here end as DA_SubjektClear leaves them, so a new TSubjekt field must be added
// to be carried over. Source and target must be different objects, since the target is cleared
// before the source is read.
void TDS2012::CopySubjekt(const TSubjekt& s, TSubjekt& d) {
    DAdbtlm::DA_SubjektClear(d);
    d.uIdSub = s.uIdSub;
    d.uIdSubSid = s.uIdSubSid;
    d.uIdSubNad = s.uIdSubNad;
    d.uKodPro = s.uKodPro;
    d.uTypSub = s.uTypSub;
    d.uPozn = s.uPozn;
    d.uNazev1 = s.uNazev1;
    d.uNazev2 = s.uNazev2;
    d.uPrijmeni = s.uPrijmeni;
    d.uJmeno = s.uJmeno;
    d.uTitulP = s.uTitulP;
    d.uTitulZ = s.uTitulZ;
    d.uDIC = s.uDIC;
    d.uObcanka = s.uObcanka;
    d.uUlice = s.uUlice;
    d.uObec = s.uObec;
    d.uPSC = s.uPSC;
    d.uNUTS2 = s.uNUTS2;
    d.uNUTS3 = s.uNUTS3;
    d.uNUTS4 = s.uNUTS4;
    d.uNUTS5 = s.uNUTS5;
    d.uKodStat = s.uKodStat;
    d.uICO = s.uICO;
    d.uKodOkec = s.uKodOkec;
    d.uRC1 = s.uRC1;
    d.uRC2 = s.uRC2;
    d.uZmenil = s.uZmenil;
    d.uDatum = s.uDatum;
    d.uInterKod = s.uInterKod;
    d.uIdentifikator = s.uIdentifikator;
    d.uDatumNarozeni = s.uDatumNarozeni;
    d.uTypZar = s.uTypZar;
    d.uZnak = s.uZnak;
    d.uOznEvid = s.uOznEvid;
}

// Keeps the ASCII digits in their order and drops the rest without a separator: "12a/3" becomes
// "123".
QString TDS2012::p_FiltrujZnaky(const QString& pText) {
    QString v;
    for (QChar c : pText)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) v += c;
    return v;
}

void TDS2012::p_PripojCislaKUlici(QString& pUlice, const QString& pCisloDomovni, const QString& pCisloPopisne,
                                  const QString& pCisloOrientacni) {
    QStringList cisla;
    // The output order differs from the parameter order: popisné comes first, then domovní, then
    // orientační. Blank numbers are skipped, so no stray slash appears.
    for (const QString& c : {pCisloPopisne.trimmed(), pCisloDomovni.trimmed(), pCisloOrientacni.trimmed()})
        if (!c.isEmpty()) cisla << c;
    // Popisné 12 and orientační 3 turn "Dlouhá" into "Dlouhá 12/3"; with no number the street
    // stays untouched. Both values go into one arg call, so a percent sign in the street is not
    // taken for a placeholder.
    if (!cisla.isEmpty()) pUlice = QStringLiteral("%1 %2").arg(pUlice, cisla.join(QLatin1Char('/')));
}

void TDS2012::GetZujAndOrp(db::Query& pQry, const QString& pZujKod, TDS2012ZujOrpKraj& pZujOrpKraj) {
    // Cleared before the query, so an unknown code gives an empty result instead of the values of
    // an earlier call.
    pZujOrpKraj.Clear();
    pQry.close();
    try {
        // Left joins keep the ZÚJ name even when its ORP or district row is missing; the matching
        // codes are then empty.
        pQry.setSql(QStringLiteral(
            "select Z.NAZEV as ZUJ_NAZEV, R.KOD_ORP as ORP_KOD, R.NAZEV as ORP_NAZEV, O.NUTS3 as KRAJ_KOD\r\n"
            "from ZUJ Z\r\n"
            "left join OBECRP R on R.KOD_ORP = Z.KOD_ORP\r\n"
            "left join OKRES O on O.NUTS4 = Z.NUTS4\r\n"
            "where Z.NUTS5 = :ZUJ"));
        pQry.setParam(QStringLiteral("ZUJ"), pZujKod);
        pQry.execQuery();
        if (!pQry.eof()) {
            pZujOrpKraj.ZujNazev = pQry.asString(QStringLiteral("ZUJ_NAZEV"));
            pZujOrpKraj.orpKod = pQry.asString(QStringLiteral("ORP_KOD"));
            pZujOrpKraj.orpNazev = pQry.asString(QStringLiteral("ORP_NAZEV"));
            pZujOrpKraj.KrajKod = pQry.asString(QStringLiteral("KRAJ_KOD"));
        }
    } catch (...) {
        pQry.close();
        throw;
    }
    pQry.close();
}

TDS2012ZujOrpKraj TDS2012::p_GetZujOrpKraj(const QString& pZujKod) {
    TDS2012ZujOrpKraj z;
    db::Transaction* t = FDb ? FDb->defaultTransaction() : nullptr;
    db::Query q(t);
    // Only a transaction started here is committed here. One that the caller has running stays
    // open with its pending work.
    const bool start = t && !t->active();
    if (start) t->start();
    GetZujAndOrp(q, pZujKod, z);
    if (start) t->commit();
    return z;
}

// A subject with an IČZ keeps the whole line in Ulice, cut to 48 characters, and the numbers stay
// empty. Otherwise the line is split, and UliceKomplet holds it uncut beside the shortened parts.
TDS2012Ulice TDS2012::ParserUlice(const QString& pLinie, bool pSubjektMaIcz) {
    TDS2012Ulice u;
    if (pSubjektMaIcz) {
        u.Ulice = pLinie.trimmed().left(48);
        return u;
    }
    QString ulice = pLinie, popisne, orientacni;
    TXmlObalka2011AS::ParserUlice(ulice, popisne, orientacni);
    u.UliceKomplet = pLinie;
    u.Ulice = ulice.left(48);
    u.CisloPopisne = popisne.left(5);
    u.CisloOrientacni = orientacni.left(5);
    return u;
}

// pIdSub changes meaning with the scope: a subject's ID for osAktualneNastaveny, a group's ID_SKUP
// for osZaProvozniCelek, and unused otherwise. Conditions are built with the marker _prefix_,
// which the last step replaces by the caller's table alias.
QString TDS2012::GetRozsahSubjektuSql(TDS2012OmezeniSubjektu pRozsah, qint64 pIdSub, const QString& pUserName,
                                      const QString& pPrefix) {
    const QString id = QString::number(pIdSub);
    // The name is spliced into the SQL as a literal, so its quotes must be doubled: O'Neil becomes
    // 'O''Neil'.
    const QString uziv = sqlText(pUserName);
    const bool odp = pPrefix == QLatin1String("ODP");
    QString sql;
    switch (pRozsah) {
        case osAktualneNastaveny: sql = QStringLiteral("(_prefix_.ID_SUB = %1)").arg(id); break;
        case osOznaceneSeSloucenim:
            sql = QStringLiteral("(_prefix_.ID_SUB in (select ID_SUB from SUB_VYBER where UZIV = %1))").arg(uziv);
            // For waste lines, transfers inside the selection are left out, so that the marked
            // subjects act as one. With 5 and 7 marked, a line from 5 to 7 is dropped, while 5 to
            // 9, 5 to 5 and a line with no partner stay. Code BN30 stays whatever the partner.
            if (odp)
                sql += QStringLiteral(
                           "\r\nAND ((_prefix_.ID_SUBP is null) or (_prefix_.ID_SUBP not in (select ID_SUB from "
                           "SUB_VYBER where UZIV = %1)) or (_prefix_.ID_SUBP = _prefix_.ID_SUB) or "
                           "(_prefix_.KOD_NAKL = 'BN30'))")
                           .arg(uziv);
            break;
        case osOznaceneSamostatne:
            sql = QStringLiteral("(_prefix_.ID_SUB in (select ID_SUB from SUB_VYBER where UZIV = %1))").arg(uziv);
            break;
        case osZaProvozniCelek:
            sql = QStringLiteral("(_prefix_.ID_SUB in (select ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = %1))").arg(id);
            // The same exclusion for members of the group, but without the BN30 exception.
            if (odp)
                sql += QStringLiteral(
                           "\r\nAND ((_prefix_.ID_SUBP is null) or (_prefix_.ID_SUBP not in (select ID_SUB from "
                           "SUB_SKUP_PROPOJ where ID_SKUP = %1)) or (_prefix_.ID_SUBP = _prefix_.ID_SUB))")
                           .arg(id);
            break;
        case osVsechnySubjekty:
        case osZaPcSamostatne:
        default: sql = QStringLiteral("(_prefix_.ID_SUB > 0)"); break;
    }
    // Without an alias the dot has to go as well, leaving a bare ID_SUB; with one, only the marker
    // is replaced and the dot stays.
    if (pPrefix.isEmpty())
        sql.replace(QStringLiteral("_prefix_."), QString(), Qt::CaseInsensitive);
    else
        sql.replace(QStringLiteral("_prefix_"), pPrefix, Qt::CaseInsensitive);
    return sql;
}

// At most one of the four outputs is filled. The format tests run in the order IČZ, IČS, IČOB, and
// a value matching none of them goes to pIcp, the only output whose letter case is kept.
void TDS2012::UrciIczIcpNaHlaseni(const TProvozniCelek& pPc, QString& pIcz, QString& pIcp, QString& pIcs,
                                  QString& pIcob) {
    pIcz.clear();
    pIcp.clear();
    pIcs.clear();
    pIcob.clear();
    if (RIdiro::DA_IsIczFormat(pPc.ICZ))
        pIcz = pPc.ICZ;
    else if (RIdiro::DA_IsIcsFormat(pPc.ICZ))
        pIcs = pPc.ICZ;
    else if (RIdiro::DA_IsIcobFormat(pPc.ICZ))
        pIcob = pPc.ICZ;
    else
        pIcp = pPc.ICZ;
    pIcz = pIcz.trimmed().toUpper();
    pIcs = pIcs.trimmed().toUpper();
    pIcob = pIcob.trimmed().toUpper();
    pIcp = pIcp.trimmed();
}

// At most one output is filled, by the first rule that applies, so the order of the branches is
// the priority. All four may stay empty.
void TDS2012::UrciIczIcpNaHlaseni(const TSubjekt& s, QString& pIcz, QString& pIcp, QString& pIcs, QString& pIcob,
                                  bool pHlaseniVraky, bool pHlaseniElektro) {
    pIcz.clear();
    pIcp.clear();
    pIcs.clear();
    pIcob.clear();
    if (s.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) {
        pIcp = s.uInterniIcp.trimmed();
        if (pIcp.isEmpty()) pIcp = s.uIdentifikator.trimmed();
    } else if (pHlaseniVraky || pHlaseniElektro) {
        // Vehicle wreck and electrical waste reports state an IČZ or nothing: a code that lacks
        // the IČZ format is not passed on as an IČP here.
        if (!s.uIcz.trimmed().isEmpty())
            pIcz = s.uIcz;
        else if (RIdiro::DA_IsIczFormat(s.uInterniIcp))
            pIcz = s.uInterniIcp.toUpper();
        else if (RIdiro::DA_IsIczFormat(s.uKodPro))
            pIcz = s.uKodPro.toUpper();
    } else if (!s.uIcz.isEmpty()) {
        pIcz = s.uIcz;
    } else if (!s.uIcp.isEmpty()) {
        pIcp = s.uIcp;
    } else if (!s.uIcs.isEmpty()) {
        pIcs = s.uIcs;
    } else if (!s.uIcob.isEmpty()) {
        pIcob = s.uIcob;
    } else if (!s.uInterniIcp.isEmpty()) {
        pIcp = s.uInterniIcp;
    } else if (RIdiro::DA_IsIczFormat(s.uKodPro)) {
        pIcz = s.uKodPro.toUpper();
    } else if (s.uKodPro != QLatin1String("0")) {
        pIcp = s.uKodPro;
    }
    pIcz = pIcz.trimmed();
    pIcp = pIcp.trimmed();
    pIcs = pIcs.trimmed();
    pIcob = pIcob.trimmed();
}

bool TDS2012::p_UvestPartnera(const TOdpadyPracovniSubjekt& pPartner, const TOdpadyPracovniSubjekt& pEvident,
                              const QString& pKodNakl) {
    // For this scope the handling code alone decides and the two subjects are not compared.
    if (FRozsahSubjektu == osZaProvozniCelek) return FKodyNakl->KodVyzadujePartnera(pKodNakl);
    // One difference is enough to state the partner: the same IČO with another Provoz counts as a
    // different subject.
    const bool stejny = RIdiro::DA_SameIco(pPartner.Ico, pEvident.Ico) && pPartner.Zuj == pEvident.Zuj &&
                        pPartner.Provoz == pEvident.Provoz && pPartner.Typ == pEvident.Typ &&
                        pPartner.Stat == pEvident.Stat && pPartner.Ident == pEvident.Ident;
    return !stejny;
}

// Exact text comparison; an empty or unlisted form falls to "F".
QString TDS2012::p_TypSubjektuDleFormy(const QString& pForma) {
    if (pForma == QLatin1String("100")) return QStringLiteral("O");
    if (pForma == QLatin1String("801")) return QStringLiteral("M");
    return QStringLiteral("F");
}

// An IČO that is no positive number throws, while a valid one absent from the register returns
// false with pDunsel empty.
bool TDS2012::p_NactiDunselSubjektQry(const QString& pIco, db::Query& pQry, TDunselSubjekt& pDunsel) {
    pDunsel = TDunselSubjekt();
    const QString ico = icoRegistru(pIco);
    if (ico.isEmpty()) throw DAerror::Exception(QStringLiteral("Subjekt s IČO %1 nenalezen v DUNSEL!").arg(pIco));
    // Lets a caller pass one query for many subjects without setting its SQL again each time.
    if (pQry.sql() != kDunselSql) pQry.setSql(kDunselSql);
    return nactiRadek(pQry, ico, pDunsel);
}

bool TDS2012::p_NactiDunselSubjekt(const QString& pIco, TDunselSubjekt& pDunsel) {
    db::Query q(FDbDunsel ? FDbDunsel->defaultTransaction() : nullptr);
    q.setSql(kDunselSql);
    return p_NactiDunselSubjektQry(pIco, q, pDunsel);
}

// True means the subject was filled, by register data or by the placeholder, so it does not prove
// a register match. False means the register is unavailable (placeholder filled in) or the subject
// does not qualify (left unchanged).
bool TDS2012::p_DoplnSubjektDleDunsel(TSubjekt& s) {
    const auto zastupne = [&] {
        // An ID already assigned is kept; a new one is drawn only when there is none. Pointing
        // uIdSubSid at the subject itself makes it a seat, which is how p_UlozSidlaAProvozovny
        // tells seats from establishments.
        if (s.uIdSub <= 0) s.uIdSub = p_NovyIdSubjektu();
        s.uIdSubSid = s.uIdSub;
        s.uIdSubNad = s.uIdSub;
        s.uKodPro = QStringLiteral("0");
        if (s.uTypSub.isEmpty()) s.uTypSub = QStringLiteral("F");
        s.uPozn = QStringLiteral("doplněno podle DUNSEL");
        s.uNazev1 = QStringLiteral("Sídlo firmy");
        s.uNUTS5 = QStringLiteral("000000");
    };
    if (!FDunselAvailable) {
        zastupne();
        return false;
    }
    // Only seats are looked up, hence the empty or "0" code. p_ImportSubjektu clears uKodPro
    // around its call to get past this test and then restores it.
    if (s.uICO == 0 || !(s.uKodPro.isEmpty() || s.uKodPro == QLatin1String("0"))) return false;
    db::Transaction* t = FDbDunsel ? FDbDunsel->defaultTransaction() : nullptr;
    // No transaction is started here; the caller must have one active on the register connection.
    if (!FDbDunsel || !FDbDunsel->connected() || !t || !t->active())
        throw DAerror::Exception(QStringLiteral("Chyba připojení k databázi DUNSEL!"));
    TDunselSubjekt d;
    bool nalezen = false;
    // A negative number gives an empty key and ends in the placeholder, where
    // p_NactiDunselSubjektQry would throw.
    const QString ico = icoRegistru(QString::number(s.uICO));
    if (!ico.isEmpty()) {
        db::Query q(t);
        q.setSql(kDunselSql);
        nalezen = nactiRadek(q, ico, d);
    }
    if (!nalezen) {
        zastupne();
        return true;
    }
    if (s.uIdSub <= 0) s.uIdSub = p_NovyIdSubjektu();
    s.uIdSubSid = s.uIdSub;
    s.uIdSubNad = s.uIdSub;
    s.uKodPro = QStringLiteral("0");
    // The register's form replaces the type the subject came with, whereas the placeholder sets a
    // type only when it is empty.
    s.uTypSub = p_TypSubjektuDleFormy(d.Forma);
    s.uPozn = QStringLiteral("doplněno podle DUNSEL");
    s.uNazev1 = d.Nazev;
    s.uNazev2.clear();
    s.uUlice = d.Ulice;
    s.uObec = d.Obec;
    s.uPSC = d.Psc;
    s.uNUTS5 = d.Zuj;
    s.uKodOkec = d.Okec;
    return true;
}
