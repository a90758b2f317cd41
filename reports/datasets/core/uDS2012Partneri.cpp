// uDS2012Partneri: the reporter and partner records of a report and their conversion
// into subjects.
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "uDS2012.h"
#include "uDSXml.h"

namespace {

// The address's street with its numbers (descriptive, house, orientation).
QString uliceSCisly(const TDS2012XsdAdresaCr& a) {
    // Works on a copy because the helper appends the numbers to the text it is given, and the
    // address itself must keep the bare street.
    QString u = a.Ulice;
    TDS2012::p_PripojCislaKUlici(u, a.CisloDomovni, a.CisloPopisne, a.CisloOrientacni);
    return u;
}

// Leading zeros vanish in the conversion, so "00123456" gives 123456. Empty, non-numeric or
// overflowing text gives 0, which p_XsdSubjektZarSklDoSubjektu tests to refuse a reporter without
// a number.
qint32 icoNeboNula(const QString& s) {
    bool ok = false;
    const qint32 v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The counterpart for partners: an unreadable or empty number gives 99999999 and not 0, so the
// import of the partner goes on.
qint32 icoNeboDevitky(const QString& s) {
    bool ok = false;
    const qint32 v = s.trimmed().toInt(&ok);
    return ok ? v : 99999999;
}

// The order of the list is the order of preference. A text of spaces alone counts as filled.
QString prvniNeprazdny(std::initializer_list<QString> texty) {
    for (const QString& t : texty)
        if (!t.isEmpty()) return t;
    return {};
}

}  // namespace

// Does not reset the address first, so a member without a parameter here, such as UliceUplna,
// keeps what it held. The municipality comes from the code-book by the ZÚJ code, and pObec is used
// only when no name is found.
void TDS2012::p_VyplnXsdAdresaCr(TDS2012XsdAdresaCr& a, const QString& pZujKod, const QString& pZujNazev,
                                 const QString& pUlice, const QString& pCisloDomovni,
                                 const QString& pCisloOrientacni, const QString& pCisloPopisne,
                                 const QString& pObec, const QString& pPsc, const QString& pKrajNazev,
                                 const QString& pKrajKod, const QString& pOkresNazev, const QString& pOkresKod) {
    a.ZujKod = pZujKod;
    a.ZujNazev = pZujNazev;
    a.Ulice = pUlice;
    a.CisloDomovni = pCisloDomovni;
    a.CisloOrientacni = pCisloOrientacni;
    a.CisloPopisne = pCisloPopisne;
    a.Psc = pPsc;
    a.KrajNazev = pKrajNazev;
    a.KrajKod = pKrajKod;
    a.OkresNazev = pOkresNazev;
    a.OkresKod = pOkresKod;
    a.Obec = p_ZujNazevDleKodu(FDb, pZujKod, pObec);
}

void TDS2012::p_VyplnAdresuPartnera(TDS2012XsdAdresaCr& a, const QString& pZujKod, const QString& pUliceUplna,
                                    const QString& pUlice, const QString& pCisloPopisne,
                                    const QString& pCisloOrientacni, const QString& pObec, const QString& pPsc) {
    // The address is reused, so it is reset first; members that a partner does not supply, such as
    // the house number, the region and the district, then hold no leftovers.
    a.Init();
    a.ZujKod = pZujKod;
    a.UliceUplna = pUliceUplna;
    a.Ulice = pUlice;
    a.CisloPopisne = pCisloPopisne;
    a.CisloOrientacni = pCisloOrientacni;
    a.Psc = pPsc;
    a.Obec = p_ZujNazevDleKodu(FDb, pZujKod, pObec);
}

void TDS2012::p_ClearXsdSubjekt(TDS2012XsdSubjekt& s) {
    s = TDS2012XsdSubjekt();
}

// Reads the alternative kinds of a subject side by side; p_XsdSubjektDoSubjektu later chooses
// among them. A legal person has no flag, since a filled pravOs_Ic marks it. The other members of
// h, such as its operating unit and addresses, are not touched.
void TDS2012::p_NactiVyberSubjektu(const TDSXml& v, TDS2012XsdSubjekt& h, bool pDruhDleVetve) {
    // Two ways to recognise a kind. Without pDruhDleVetve its identifier must be filled; with it,
    // a branch holding at least one child element is enough. A foreign person with a name but no
    // kodZeme is therefore recognised only in the second way.
    const auto druh = [&](const QString& pVetev, const QString& pIdentifikator) {
        if (!pDruhDleVetve) return !pIdentifikator.isEmpty();
        const TDSXml e = v.Najdi(pVetev);
        return !e.isNull() && !e.dom().firstChildElement().isNull();
    };
    h.pravOs_Ic = v.Text(QStringLiteral("pravnickaOsoba/ic"));
    h.pravOs_Nazev = v.Text(QStringLiteral("pravnickaOsoba/nazev"));
    h.fyzOs_Ic = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/ic"));
    // The identifier must be read before druh is asked, because the first way of deciding looks at
    // its text.
    h.fyzOs = druh(QStringLiteral("fyzickaOsobaPodnikajici"), h.fyzOs_Ic);
    h.fyzOs_Nazev = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/nazev"));
    h.fyzOs_Jmeno = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/jmeno"));
    h.fyzOs_Prijmeni = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/prijmeni"));
    h.zahOs_KodZeme = v.Text(QStringLiteral("zahranicniOsoba/kodZeme"));
    h.zahOs = druh(QStringLiteral("zahranicniOsoba"), h.zahOs_KodZeme);
    h.zahOs_NazevZeme = v.Text(QStringLiteral("zahranicniOsoba/nazevZeme"));
    h.zahOs_Nazev = v.Text(QStringLiteral("zahranicniOsoba/nazev"));
    h.zahOs_IdCislo = v.Text(QStringLiteral("zahranicniOsoba/identifikacniCislo"));
    h.pravOsBezIc_IdCislo = v.Text(QStringLiteral("pravnickaOsobaBezIc/identifikacniCislo"));
    h.pravOsBezIc = druh(QStringLiteral("pravnickaOsobaBezIc"), h.pravOsBezIc_IdCislo);
    h.pravOsBezIc_Nazev = v.Text(QStringLiteral("pravnickaOsobaBezIc/nazev"));
}

// The identifiers are trimmed because the conversion chooses by the first one that is not empty; a
// value of spaces would otherwise win over a real one further on.
void TDS2012::p_VyplnXsdSubjekt(TDS2012XsdSubjekt& s, const TDS2012XsdSubjekt& h) {
    s = h;
    s.provoz_Icp = h.provoz_Icp.trimmed();
    s.provoz_Icz = h.provoz_Icz.trimmed();
    s.provoz_Ics = h.provoz_Ics.trimmed();
    s.provoz_Icob = h.provoz_Icob.trimmed();
}

// The clearing below happens on a local copy, so the caller's record stays whole and can be
// converted again for the other side, seat or operating unit.
TSubjekt TDS2012::p_SubjektOhlasovatele(const TDS2012XsdSubjekt& h, TDS2012SubjektSidloProvoz pSidloProvoz) {
    TDS2012XsdSubjekt xsd;
    p_VyplnXsdSubjekt(xsd, h);
    // For the seat no facility identifier may reach the subject, so all four are emptied before
    // the conversion picks one. JeSidlo is passed on as the caller set it.
    if (pSidloProvoz == subSidlo) {
        xsd.provoz_Icp.clear();
        xsd.provoz_Icz.clear();
        xsd.provoz_Ics.clear();
        xsd.provoz_Icob.clear();
    }
    return p_XsdSubjektDoSubjektu(xsd);
}

void TDS2012::p_ClearXsdSubjektZarSkl(TDS2012XsdSubjektZarSkl& s) {
    s = TDS2012XsdSubjektZarSkl();
}

void TDS2012::p_VyplnXsdSubjektZarSkl(TDS2012XsdSubjektZarSkl& s, const TDS2012XsdSubjektZarSkl& h) {
    s = h;
}

// Copies only the groups whose flag is set; the data of the others stay as Init left them.
// GetSubjektFromPartner relies on this, because it fills the fields of all groups regardless of
// which one applies.
void TDS2012::p_VyplnXsdPartner(TDS2012XsdPartner& p, const TDS2012XsdPartner& h) {
    p.Init();
    p.partnerIndex = h.partnerIndex;
    p.jeSidlo = h.jeSidlo;
    p.subj = h.subj;
    if (p.subj) {
        p.subj_Ic = h.subj_Ic;
        p.subj_Icz = h.subj_Icz;
        p.subj_Icp = h.subj_Icp;
        p.subj_Ics = h.subj_Ics;
        p.subj_Icob = h.subj_Icob;
        p.subj_Nazev = h.subj_Nazev;
        p.subj_AdresaCr = h.subj_AdresaCr;
    }
    p.subjBezIc = h.subjBezIc;
    if (p.subjBezIc) {
        // A partner without IČO and without a country code is taken as domestic. Code and name are
        // replaced together, so a name given without a code is not kept.
        if (h.subjBezIc_StatKod.isEmpty()) {
            p.subjBezIc_StatKod = QStringLiteral("CZ");
            p.subjBezIc_StatNazev = QStringLiteral("Česko");
        } else {
            p.subjBezIc_StatKod = h.subjBezIc_StatKod;
            p.subjBezIc_StatNazev = h.subjBezIc_StatNazev;
        }
        p.subjBezIc_CisloProvozu = h.subjBezIc_CisloProvozu;
        p.subjBezIc_Nazev = h.subjBezIc_Nazev;
        p.subjBezIc_AdresaCr = h.subjBezIc_AdresaCr;
    }
    p.obcanObce = h.obcanObce;
    if (p.obcanObce) {
        p.obcanObce_Iczuj = h.obcanObce_Iczuj;
        p.obcanObce_ObecNazev = h.obcanObce_ObecNazev;
    }
    p.Obec = h.Obec;
    if (p.Obec) {
        p.obec_Ic = h.obec_Ic;
        p.obec_Icz = h.obec_Icz;
        p.obec_Icp = h.obec_Icp;
        p.obec_Nazev = h.obec_Nazev;
        p.obec_AdresaCr = h.obec_AdresaCr;
    }
    p.zahSubj = h.zahSubj;
    if (p.zahSubj) {
        p.zahSubj_StatKod = h.zahSubj_StatKod;
        p.zahSubj_StatNazev = h.zahSubj_StatNazev;
        if (FDb) {
            // The code-book's name has precedence over the one in the report; the report's name
            // stays when the code is unknown or there is no database. The code is trimmed and
            // upper-cased only for the search and is stored as it came.
            const QString n = DIdedi::DA_SqlGetString(
                QStringLiteral("select first 1 NAZEV from STAT where KOD_STAT = :KOD"), FDb, QString(), nullptr,
                {{QStringLiteral("KOD"), h.zahSubj_StatKod.trimmed().toUpper()}});
            if (!n.trimmed().isEmpty()) p.zahSubj_StatNazev = n;
        }
    }
}

// Turns one partner element into a subject in three steps: the values are gathered into h,
// p_VyplnXsdPartner keeps the groups that apply, and p_XsdPartnerDoSubjektu builds the subject
// from the result.
TDS2012Subjekt TDS2012::GetSubjektFromPartner(const TDSXml& pPartner, qint64 pPartnerIndex) {
    // Each group's children are gathered once: a partner is read value by value.
    const TDSXmlDeti partner(pPartner);
    const TDSXmlDeti subj(partner.Najdi(QStringLiteral("subjekt")));
    const TDSXmlDeti bez(partner.Najdi(QStringLiteral("subjektBezIc")));
    const TDSXmlDeti obcane(partner.Najdi(QStringLiteral("obcanObce")));
    const TDSXmlDeti obec(partner.Najdi(QStringLiteral("obec")));
    const TDSXmlDeti zah(partner.Najdi(QStringLiteral("zahranicniSubjekt")));

    TDS2012XsdAdresaCr adresa;
    // The first of the three groups that has any children supplies the address. Citizens of a
    // municipality and foreign subjects have no such address, so they are not in the list.
    for (const TDSXmlDeti* skupina : {&subj, &bez, &obec}) {
        const TDSXmlDeti& g = *skupina;
        if (!g.HasChildNodes()) continue;
        p_VyplnAdresuPartnera(adresa, g.CeleCislo(QStringLiteral("iczuj")), QString(), g.Text(QStringLiteral("ulice")),
                              g.Text(QStringLiteral("cisloPopisne")), g.Text(QStringLiteral("cisloOrientacni")),
                              g.Text(QStringLiteral("obecNazev")), g.Text(QStringLiteral("psc")));
        break;
    }
    TDS2012XsdPartner h;
    h.partnerIndex = pPartnerIndex;

    const QString icz = subj.Text(QStringLiteral("icz/icz")), icp = subj.Text(QStringLiteral("icp/icp")),
                  ics = subj.Text(QStringLiteral("ics/ics")), icob = subj.Text(QStringLiteral("icob/icob"));
    // At most one facility identifier is kept, in the order ICZ, ICP, ICS, ICOB. With both an ICZ
    // and an ICP in the element, only the ICZ goes on.
    if (!icz.isEmpty())
        h.subj_Icz = icz;
    else if (!icp.isEmpty())
        h.subj_Icp = icp;
    else if (!ics.isEmpty())
        h.subj_Ics = ics;
    else
        h.subj_Icob = icob;
    const QString oIcz = obec.Text(QStringLiteral("icz/icz"));
    if (!oIcz.isEmpty())
        h.obec_Icz = oIcz;
    else
        h.obec_Icp = obec.Text(QStringLiteral("icp/icp"));

    // A group counts only with its key data: a subject needs both its IČO and its ZÚJ, the three
    // after it their ZÚJ, and a foreign subject its country code. If none qualifies, the resulting
    // subject has no type assigned by the conversion.
    h.subj = !subj.Text(QStringLiteral("ic")).isEmpty() && !subj.CeleCislo(QStringLiteral("iczuj")).isEmpty();
    h.subjBezIc = !bez.CeleCislo(QStringLiteral("iczuj")).isEmpty();
    h.obcanObce = !obcane.CeleCislo(QStringLiteral("iczuj")).isEmpty();
    h.Obec = !obec.CeleCislo(QStringLiteral("iczuj")).isEmpty();
    h.zahSubj = !zah.Text(QStringLiteral("statKod")).isEmpty();
    // The element is read as an operating unit, so its code comes from the facility identifier;
    // without one the conversion falls back to "0".
    h.jeSidlo = false;

    h.subj_Ic = subj.Text(QStringLiteral("ic"));
    h.subj_Nazev = subj.Text(QStringLiteral("nazev"));
    h.subjBezIc_StatKod = bez.Text(QStringLiteral("statKod"));
    h.subjBezIc_StatNazev = bez.Text(QStringLiteral("statNazev"));
    // For a partner without IČO the ICP element serves as the unit number, which becomes the
    // prefix of the generated identifier.
    h.subjBezIc_CisloProvozu = bez.Text(QStringLiteral("icp/icp"));
    h.subjBezIc_Nazev = bez.Text(QStringLiteral("nazev"));
    h.obcanObce_Iczuj = obcane.CeleCislo(QStringLiteral("iczuj"));
    h.obcanObce_ObecNazev = obcane.Text(QStringLiteral("obecNazev"));
    h.obec_Ic = obec.Text(QStringLiteral("ic"));
    h.obec_Nazev = obec.Text(QStringLiteral("nazev"));
    h.zahSubj_StatKod = zah.Text(QStringLiteral("statKod"));
    h.zahSubj_StatNazev = zah.Text(QStringLiteral("statNazev"));
    // All three groups may share the address because only those with a set flag are copied
    // further.
    h.subj_AdresaCr = h.subjBezIc_AdresaCr = h.obec_AdresaCr = adresa;

    TDS2012XsdPartner p;
    p_VyplnXsdPartner(p, h);
    return p_XsdPartnerDoSubjektu(p);
}

TSubjekt TDS2012::p_XsdSubjektDoSubjektu(const TDS2012XsdSubjekt& x) {
    TSubjekt s;
    DAdbtlm::DA_SubjektClear(s);
    // The id comes from the counter and not from a database, so each converted subject can be told
    // from the others before it is stored.
    s.uIdSub = p_NovyIdSubjektu();
    s.uICO = 0;
    s.uTypSub = QStringLiteral("F");
    QString ic = x.pravOs_Ic;
    s.uNazev1 = x.pravOs_Nazev;
    // The kinds are tried in a fixed order: legal person, natural person in business, foreign
    // person, legal person without IČO. When none matches, the subject stays type "F" with IČO 0.
    if (x.pravOs_Ic.isEmpty()) {
        if (x.fyzOs) {
            s.uTypSub = QStringLiteral("F");
            ic = x.fyzOs_Ic;
            s.uNazev1 = x.fyzOs_Nazev;
            s.uJmeno = x.fyzOs_Jmeno;
            s.uPrijmeni = x.fyzOs_Prijmeni;
        } else if (x.zahOs) {
            s.uTypSub = QStringLiteral("X");
            // The home country is not written; uKodStat is filled only for a code other than "CZ".
            if (x.zahOs_KodZeme != QLatin1String("CZ")) s.uKodStat = x.zahOs_KodZeme;
            s.uNazev1 = x.zahOs_Nazev;
            s.uIdentifikator = x.zahOs_IdCislo;
        } else if (x.pravOsBezIc) {
            s.uTypSub = QStringLiteral("X");
            s.uNazev1 = x.pravOsBezIc_Nazev;
            s.uIdentifikator = x.pravOsBezIc_IdCislo;
        }
    }
    s.uICO = icoNeboNula(ic);
    s.uKodOkec = x.CzNace;

    // Type "X" covers both the foreign person and the legal person without IČO; neither can have
    // an official facility code, so its code is "0" and the ICP is kept as an internal one.
    const bool bezIc = s.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;
    if (bezIc) {
        s.uKodPro = QStringLiteral("0");
        s.uInterniIcp = x.provoz_Icp;
    } else {
        // The code starts as "0" for the seat and empty for a unit. The first filled identifier
        // then sets its own field in both cases, but replaces the code only for a unit.
        s.uKodPro = x.JeSidlo ? QStringLiteral("0") : QString();
        if (!x.provoz_Icz.isEmpty()) {
            if (!x.JeSidlo) s.uKodPro = x.provoz_Icz;
            s.uIcz = x.provoz_Icz;
        } else if (!x.provoz_Ics.isEmpty()) {
            if (!x.JeSidlo) s.uKodPro = x.provoz_Ics;
            s.uIcs = x.provoz_Ics;
        } else if (!x.provoz_Icob.isEmpty()) {
            if (!x.JeSidlo) s.uKodPro = x.provoz_Icob;
            s.uIcob = x.provoz_Icob;
        } else if (!x.provoz_Icp.isEmpty()) {
            if (!x.JeSidlo) s.uKodPro = x.provoz_Icp;
            // The ICP field may hold something else, so its form decides: a proper ICP goes to
            // uIcp, a text shaped as an ICZ to uIcz in upper case, the rest to uInterniIcp. The
            // unit code above keeps the text as written.
            if (RIdiro::DA_IsIcpFormat(x.provoz_Icp))
                s.uIcp = x.provoz_Icp;
            else if (RIdiro::DA_IsIczFormat(x.provoz_Icp.toUpper()))
                s.uIcz = x.provoz_Icp.toUpper();
            else
                s.uInterniIcp = x.provoz_Icp;
        }
    }
    const TDS2012XsdAdresaCr* a = &x.sidlo_AdresaCr;
    // Any code other than "0" means an operating unit, so its name and address replace those of
    // the seat. Type "X" also takes the unit's data although its code is "0". The name set earlier
    // by kind survives only for a seat with an IČO.
    if (s.uKodPro != QLatin1String("0") || bezIc) {
        s.uNazev1 = x.provoz_Nazev;
        a = &x.provoz_AdresaCr;
    }
    s.uNUTS5 = a->ZujKod;
    s.uUlice = uliceSCisly(*a);
    s.uPSC = a->Psc;
    // The reporter's municipality is taken from ZujNazev, whereas a partner's comes from Obec.
    s.uObec = a->ZujNazev;
    s.uPozn = x.Poznamka;
    return s;
}

// Exactly one branch fills the subject, tried in the order of the conditions; the flags need not
// exclude one another, so the order matters when more are set.
TDS2012Subjekt TDS2012::p_XsdPartnerDoSubjektu(const TDS2012XsdPartner& p) {
    TDS2012Subjekt r;
    r.Clear();
    TSubjekt& s = r.subjekt;
    r.partnerIndex = p.partnerIndex;
    const auto adresa = [&](const QString& nazev, const TDS2012XsdAdresaCr& a) {
        s.uNUTS5 = a.ZujKod;
        s.uNazev1 = nazev;
        s.uUlice = uliceSCisly(a);
        s.uObec = a.Obec;
        s.uPSC = a.Psc;
    };
    if (p.subj) {
        s.uTypSub = QStringLiteral("F");
        s.uICO = icoNeboDevitky(p.subj_Ic);
        s.uKodPro = p.jeSidlo ? QStringLiteral("0")
                              : prvniNeprazdny({p.subj_Icz, p.subj_Ics, p.subj_Icob, p.subj_Icp});
        // The identifier goes to the field whose format it matches, and to uInterniIcp when it
        // matches none. Upper-casing applies to the identifier fields only, so uKodPro keeps the
        // letter case of the report.
        if (RIdiro::DA_IsIczFormat(p.subj_Icz.toUpper()))
            s.uIcz = p.subj_Icz.toUpper();
        else if (RIdiro::DA_IsIcpFormat(p.subj_Icp))
            s.uIcp = p.subj_Icp;
        else if (RIdiro::DA_IsIcsFormat(p.subj_Ics.toUpper()))
            s.uIcs = p.subj_Ics.toUpper();
        else if (RIdiro::DA_IsIcobFormat(p.subj_Icob.toUpper()))
            s.uIcob = p.subj_Icob.toUpper();
        else
            s.uInterniIcp = prvniNeprazdny({p.subj_Icz, p.subj_Ics, p.subj_Icob, p.subj_Icp});
        adresa(p.subj_Nazev, p.subj_AdresaCr);
    } else if (p.subjBezIc) {
        s.uTypSub = QStringLiteral("X");
        s.uKodPro = QStringLiteral("0");
        // Has to precede the search for a free identifier, because obsazeny compares the ZÚJ that
        // this call sets.
        adresa(p.subjBezIc_Nazev, p.subjBezIc_AdresaCr);
        s.uKodStat = p.subjBezIc_StatKod;
        const QString predpona = p.subjBezIc_CisloProvozu + QLatin1Char('-');
        // The identifier is the unit number, a dash and the name, cut to 12 characters: number
        // "12" and name "Truhlárna Lípa" give "12-Truhlárna".
        QString ident = (predpona + p.subjBezIc_Nazev).left(12);
        const auto obsazeny = [&](const QString& id) {
            // Uniqueness is required among subjects of type "X" in the same ZÚJ. Without memSub
            // nothing counts as taken and the first form is used.
            return memSub && memSub->locate(QStringList{QStringLiteral("typSub"), QStringLiteral("nuts5"),
                                                        QStringLiteral("identBezIc")},
                                            QVariantList{QStringLiteral("X"), s.uNUTS5, id});
        };
        for (int n = 2; obsazeny(ident); ++n) {
            const QString cislo = QString::number(n);
            // The name is shortened to make room for the number, so the end of the text always
            // differs. With the prefix "12-", n = 2 leaves 12 - 3 - 1 = 8 letters and gives
            // "12-Truhlárn2"; n = 10 leaves 7 and gives "12-Truhlár10".
            const int mista = std::max(0, 12 - int(predpona.size()) - int(cislo.size()));
            ident = (predpona + p.subjBezIc_Nazev.left(mista) + cislo).left(12);
            if (n > 99999) break;  // a prefix that leaves no room cannot be made unique
        }
        s.uIdentifikator = ident;
    } else if (p.obcanObce) {
        // Citizens of a municipality are one collective partner per ZÚJ, without IČO, street or
        // postcode; the name is composed from the municipality's name.
        s.uTypSub = QStringLiteral("B");
        s.uKodPro = QStringLiteral("0");
        s.uNUTS5 = p.obcanObce_Iczuj;
        s.uObec = p.obcanObce_ObecNazev;
        s.uNazev1 = QStringLiteral("Občané obce %1").arg(p.obcanObce_ObecNazev);
    } else if (p.Obec) {
        s.uTypSub = QStringLiteral("M");
        s.uICO = icoNeboDevitky(p.obec_Ic);
        // A municipality can have only an ICZ or an ICP here, and the ICZ goes first.
        s.uKodPro = p.jeSidlo ? QStringLiteral("0") : (!p.obec_Icz.isEmpty() ? p.obec_Icz : p.obec_Icp);
        if (RIdiro::DA_IsIczFormat(p.obec_Icz.toUpper()))
            s.uIcz = p.obec_Icz.toUpper();
        else if (RIdiro::DA_IsIcpFormat(p.obec_Icp))
            s.uIcp = p.obec_Icp;
        else
            s.uInterniIcp = !p.obec_Icz.isEmpty() ? p.obec_Icz : p.obec_Icp;
        adresa(p.obec_Nazev, p.obec_AdresaCr);
    } else if (p.zahSubj) {
        s.uTypSub = QStringLiteral("Z");
        s.uKodStat = p.zahSubj_StatKod;
        s.uNazev1 = p.zahSubj_StatNazev;
        s.uKodPro = QStringLiteral("0");
        // A foreign subject lies in no domestic ZÚJ; p_GetIdentifikaceSubjektu uses the same
        // "000000" for type "Z".
        s.uNUTS5 = QStringLiteral("000000");
    }
    // Covers a unit that came without any identifier: the code must not stay empty, so it ends as
    // "0", the same as for a seat.
    if (s.uKodPro.isEmpty()) s.uKodPro = QStringLiteral("0");
    return r;
}

// This kind of reporter must have an IČO, so an empty, unreadable or zero one stops the import
// instead of creating a subject. Unlike p_XsdSubjektDoSubjektu it draws no id from the counter.
TSubjekt TDS2012::p_XsdSubjektZarSklDoSubjektu(const TDS2012XsdSubjektZarSkl& x) {
    TSubjekt s;
    DAdbtlm::DA_SubjektClear(s);
    s.uICO = icoNeboNula(x.ic);
    if (s.uICO == 0) throw DAerror::Exception(QStringLiteral("Nelze importovat data ohlašovatele s nevyplněným IČO!"));
    s.uTypSub = QStringLiteral("F");
    s.uKodOkec = x.CzNace;
    s.uNazev1 = x.provoz_Nazev;
    // Only the ICP can identify the unit. The name and address are those of the operating unit
    // even when the code falls back to "0".
    s.uKodPro = x.provoz_Icp.isEmpty() ? QStringLiteral("0") : x.provoz_Icp;
    s.uNUTS5 = x.provoz_AdresaCr.ZujKod;
    s.uUlice = uliceSCisly(x.provoz_AdresaCr);
    s.uObec = x.provoz_AdresaCr.ZujNazev;
    s.uPSC = x.provoz_AdresaCr.Psc;
    return s;
}
