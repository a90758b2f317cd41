// uDSOhlasovatel: section 1 of an exported report - the report, its reporter and
// seat, the reporting establishment, the municipal system and who filled it in. The
// address and filled-in-by writers are shared by every exporting form.
#include <QDate>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"
#include "uDS2012ProdXml.h"
#include "uDS2012_prod.h"

namespace {

// The establishment's "skladPuvodce" (whether it has an IČS) and the first of its
// identifiers given, in the order IČZ, IČP, IČS, IČOB.
void zapisIdentifikatorProvozovny(const TDSXml& prov, const QString& icz, const QString& icp, const QString& ics,
                                  const QString& icob) {
    // The flag follows the IČS even when another identifier is the one written: with both an IČZ
    // and an IČS it is true, yet only icz/icz appears. If all four are empty, no identifier is
    // written.
    prov.Zapis(QStringLiteral("skladPuvodce"), DS_XmlLogicka(!ics.isEmpty()));
    if (!icz.isEmpty())
        prov.Zapis(QStringLiteral("icz/icz"), icz);
    else if (!icp.isEmpty())
        prov.Zapis(QStringLiteral("icp/icp"), icp);
    else if (!ics.isEmpty())
        prov.Zapis(QStringLiteral("ics/ics"), ics);
    else if (!icob.isEmpty())
        prov.Zapis(QStringLiteral("icob/icob"), icob);
}

// Spaces around the number are allowed, but an empty text or one with other characters, such as
// "12a", gives 0 instead of an error.
int celeCislo(const QString& pText) {
    bool ok = false;
    const int v = pText.trimmed().toInt(&ok);
    return ok ? v : 0;
}

}  // namespace

// Section 2 sets the result as the Evident of each row it reads. For an establishment Provoz and
// Stat keep their defaults, and for a subject Icz does.
TOdpadyPracovniSubjekt DS_EvidentExportu(bool pZaPc, const TSubjekt& s, const TProvozniCelek& pc) {
    TOdpadyPracovniSubjekt evident;
    if (pZaPc) {
        evident.Ico = QString::number(pc.ICO);
        evident.Zuj = pc.ZUJ;
        evident.Icz = pc.ICZ.trimmed();
        // at(0) must not be called on an empty string, so a missing kind becomes a space.
        evident.Typ = pc.TYPSUB.isEmpty() ? QLatin1Char(' ') : pc.TYPSUB.at(0);
        evident.Ident = pc.IDENTBEZIC;
    } else {
        evident.Ico = QString::number(s.uICO);
        evident.Zuj = s.uNUTS5;
        evident.Provoz = s.uKodPro.trimmed();
        evident.Typ = s.uTypSub.isEmpty() ? QLatin1Char(' ') : s.uTypSub.at(0);
        evident.Stat = s.uKodStat;
        evident.Ident = s.uIdentifikator;
    }
    return evident;
}

// The code comes from the caller, while the names and the iczuj pair are read from the address
// element. The final code and name have to be settled first, because the record is filled from
// them.
void DS_CtiAdresuProdukce(TDS2012& ds, const TDSXml& a, const QString& pZujKod, TDS2012XsdAdresaCr& pZaznam) {
    const QString iczujKod = a.CeleCislo(QStringLiteral("iczujKod"));
    const QString cisloDomovni = a.CeleCislo(QStringLiteral("cisloDomovni"));
    QString kod, nazev;
    ds.p_GetZujKodANazev(pZujKod, a.Text(QStringLiteral("zujNazev")), iczujKod, a.Text(QStringLiteral("iczujNazev")),
                         QString(), kod, nazev);
    ds.p_VyplnXsdAdresaCr(pZaznam, kod, nazev, a.Text(QStringLiteral("ulice")), cisloDomovni,
                          a.Text(QStringLiteral("cisloOrientacni")), a.Text(QStringLiteral("cisloPopisne")),
                          a.Text(QStringLiteral("zujNazev")), a.Text(QStringLiteral("psc")),
                          a.Text(QStringLiteral("krajNazev")), a.Text(QStringLiteral("krajKod")),
                          a.Text(QStringLiteral("okresNazev")), a.Text(QStringLiteral("okresKod")));
}

// Goes the opposite way to the export: it collects the reporter from the document into one record
// and has that turned into a subject. The reading of addresses and identifiers is supplied by the
// caller in pCteni.
TSubjekt DS_OhlasovatelProdukce(TDS2012& pDs, const TDSXml& pKoren, TDS2012SubjektSidloProvoz pSidloProvoz,
                                const TDSCteniOhlasovatele& pCteni) {
    TDS2012XsdAdresaCr sidlo, provoz;
    sidlo.Init();
    provoz.Init();
    pCteni.Adresa(pKoren.Najdi(prodxml::kAdresaSidla), sidlo);
    pCteni.Adresa(pKoren.Najdi(prodxml::kAdresaProvozovny), provoz);

    const TDSXml v = pKoren.Najdi(prodxml::kVyberSubjektu);
    const TDSXml p = pKoren.Najdi(prodxml::kProvozovna);
    TDS2012XsdSubjekt h;
    h.JeSidlo = pSidloProvoz == subSidlo;
    TDS2012::p_NactiVyberSubjektu(v, h, pCteni.DruhDleVetve);
    h.sidlo_AdresaCr = sidlo;
    h.provoz_Nazev = p.Text(QStringLiteral("nazev"));
    pCteni.Identifikatory(p, pKoren, h);
    h.provoz_AdresaCr = provoz;
    h.CzNace = pKoren.Text(prodxml::kCzNace);
    h.Poznamka = pKoren.Text(prodxml::kPoznamka);
    return pDs.p_SubjektOhlasovatele(h, pSidloProvoz);
}

void TDS2012::p_ZapisAdresuCr(const TDSXml& a, const QString& pZuj, const QString& pObec, const QString& pPsc,
                              const QString& pUlice, bool pMaIcz, bool pPscVzdy) {
    // The code passes through a number, which drops leading zeros: "012345" is written as "12345".
    // A text that is no number gives "0", both in the element and in the search for the name.
    const int zuj = celeCislo(pZuj);
    a.Zapis(QStringLiteral("zujKod"), QString::number(zuj));
    a.Zapis(QStringLiteral("zujNazev"), p_ZujNazevDleKodu(FDb, QString::number(zuj), pObec));
    // An empty postcode is left out unless the caller asks for the element in any case.
    if (pPscVzdy || !pPsc.isEmpty()) a.Zapis(QStringLiteral("psc"), pPsc);
    // The street and both house numbers are stored in one text, which is split here; a part that
    // was not found writes no element.
    const TDS2012Ulice u = ParserUlice(pUlice, pMaIcz);
    if (!u.Ulice.isEmpty()) a.Zapis(QStringLiteral("ulice"), u.Ulice);
    if (!u.CisloPopisne.isEmpty()) a.Zapis(QStringLiteral("cisloPopisne"), u.CisloPopisne);
    if (!u.CisloOrientacni.isEmpty()) a.Zapis(QStringLiteral("cisloOrientacni"), u.CisloOrientacni);
}

// Reads the same paths that p_ZapisHlaseniVyplnil writes, so the two have to change together. The
// date written there is not read back.
void TDS2012::p_CtiHlaseniVyplnil(const TDSXml& v, TDS2012SubParams& r) {
    r.supVyplnilJmeno = v.Text(QStringLiteral("jmeno"));
    r.supVyplnilPrijmeni = v.Text(QStringLiteral("prijmeni"));
    r.supEmail = v.Text(QStringLiteral("kontakt/email"));
    r.supTelPred = v.Text(QStringLiteral("kontakt/telefon/predvolba"));
    r.supTelefon = v.Text(QStringLiteral("kontakt/telefon/cislo"));
    r.supFaxPred = v.Text(QStringLiteral("kontakt/fax/predvolba"));
    r.supFax = v.Text(QStringLiteral("kontakt/fax/cislo"));
    r.supMobilPred = v.Text(QStringLiteral("kontakt/mobil/predvolba"));
    r.supMobil = v.Text(QStringLiteral("kontakt/mobil/cislo"));
}

void TDS2012::p_ZapisHlaseniVyplnil(const TDSXml& v, const TDS2012SubParams& p) {
    const QString tel = QStringLiteral("00420");
    v.Zapis(QStringLiteral("jmeno"), p.supVyplnilJmeno.trimmed());
    v.Zapis(QStringLiteral("prijmeni"), p.supVyplnilPrijmeni.trimmed());
    v.Zapis(QStringLiteral("kontakt/email"), p.supEmail.trimmed());
    v.Zapis(QStringLiteral("kontakt/telefon/cislo"), p.supTelefon.trimmed());
    const QString pred = p.supTelPred.trimmed();
    // The phone is written even when its number is empty, and an empty prefix is replaced with the
    // default. Fax and mobile below appear only with a number, so a prefix alone writes nothing.
    v.Zapis(QStringLiteral("kontakt/telefon/predvolba"), pred.isEmpty() ? tel : pred);
    if (!p.supFax.isEmpty()) {
        v.Zapis(QStringLiteral("kontakt/fax/predvolba"), p.supFaxPred.isEmpty() ? tel : p.supFaxPred);
        v.Zapis(QStringLiteral("kontakt/fax/cislo"), p.supFax);
    }
    if (!p.supMobil.isEmpty()) {
        v.Zapis(QStringLiteral("kontakt/mobil/predvolba"), p.supMobilPred.isEmpty() ? tel : p.supMobilPred);
        v.Zapis(QStringLiteral("kontakt/mobil/cislo"), p.supMobil);
    }
    // The date is that of the export, not one stored with the parameters.
    v.Zapis(QStringLiteral("datumVyplneni"), p_DateToXmlText(QDate::currentDate()));
}

void TDS2012_prod::ExportovatSekci1(const TSubjekt& pSubjekt, const TProvozniCelek& pPc) {
    // Only osZaProvozniCelek describes the establishment from pPc. The other scopes,
    // osZaPcSamostatne among them, take the subject's branch, which ignores pPc.
    if (FRozsahSubjektu == osZaProvozniCelek)
        ExportovatSekci1Pc(pSubjekt, pPc);
    else
        ExportovatSekci1Subjekt(pSubjekt, pPc);
}

void TDS2012_prod::ExportovatSekci1Subjekt(const TSubjekt& s, const TProvozniCelek& pPc) {
    Q_UNUSED(pPc);
    const TDSXml root = Xml_F_ODP_PROD();
    const TDSZacatekSekce1 z =
        DS_ZapisZacatekSekce1Subjektu(*this, root, s, QStringLiteral("Nebyl nalezen subjekt s ID = %1!"), false, false);
    // These references point into z, so it has to stay a named local that lives to the end of the
    // method.
    const TSubjekt& sidlo = z.Sidlo;
    const bool naAdreseSidla = z.NaAdreseSidla;
    const TDS2012SubParams& par = z.Par;
    const TDS2012ZujOrpKraj& krajProvozovny = z.KrajProvozovny;
    const TProvozniCelek bezCelku{};

    const TDSXml prov = root.Dite(prodxml::kProvozovna);
    // False for the time being: ExportData writes true here once section 2 has found no waste.
    prov.Zapis(QStringLiteral("nuloveHlaseni"), DS_XmlLogicka(false));
    prov.Zapis(QStringLiteral("ohlasovatelHlasiZa"), naAdreseSidla ? QStringLiteral("PROVOZOVNA_NA_ADRESE_SIDLA")
                                                                    : QStringLiteral("PROVOZOVNA_MIMO_SIDLO"));
    QString icz, icp, ics, icob;
    UrciIczIcpNaHlaseni(s, icz, icp, ics, icob, false, false);
    zapisIdentifikatorProvozovny(prov, icz, icp, ics, icob);
    prov.Zapis(QStringLiteral("nazev"), s.uNazev1);
    // For an establishment at the seat the address is the seat's, but the name above and the
    // region below remain the establishment's own.
    const TSubjekt& adresou = naAdreseSidla ? sidlo : s;
    p_ZapisAdresuCr(root.Dite(prodxml::kAdresaProvozovny), adresou.uNUTS5, adresou.uObec, adresou.uPSC,
                    adresou.uUlice, !icz.isEmpty());
    prov.Zapis(QStringLiteral("orp"), QString::number(krajProvozovny.orpKodInt()));
    root.Zapis(prodxml::kOrpSopKod, QString::number(krajProvozovny.orpKodInt()));
    root.Zapis(prodxml::kOrpSopText, krajProvozovny.orpNazev);

    p_ZapisKonecSekce1(root, par, s.uTypSub, s, bezCelku, false, s.uIdSub);
}

// The establishment's parameters, parPc, decide its kind and fill the end of the section, while
// those of the seat, parSidla, go with the choice of the subject.
void TDS2012_prod::ExportovatSekci1Pc(const TSubjekt& pSubjekt, const TProvozniCelek& pc) {
    Q_UNUSED(pSubjekt);
    const TDSXml root = Xml_F_ODP_PROD();
    TSubjekt sidlo;
    TDS2012SubParams parPc, parSidla;
    DS_NactiSidloCelku(*this, pc, sidlo, parPc, parSidla);
    const TDS2012ZujOrpKraj krajSidla = p_GetZujOrpKraj(sidlo.uNUTS5);
    const TDS2012ZujOrpKraj krajPc = p_GetZujOrpKraj(pc.ZUJ);

    DS_ZapisZacatekSekce1(*this, root, krajSidla);

    DS_ZapisVyberSubjektu(*this, root, DS_DruhCelku(pc, parPc), sidlo, parSidla);
    p_ZapisAdresuCr(root.Dite(prodxml::kAdresaSidla), sidlo.uNUTS5, sidlo.uObec, sidlo.uPSC, sidlo.uUlice, false);
    const bool naAdreseSidla =
        p_ShodneUdaje(sidlo.uUlice, sidlo.uObec, sidlo.uPSC, sidlo.uNUTS5, pc.ULICE, pc.OBEC, pc.PSC, pc.ZUJ);

    const TDSXml prov = root.Dite(prodxml::kProvozovna);
    prov.Zapis(QStringLiteral("nuloveHlaseni"), DS_XmlLogicka(false));
    // An IČZ of "0" is a special value: name, address and orp are taken from the seat, the
    // establishment counts as being at the seat without comparing addresses, and the "0" itself is
    // written as icp/icp.
    if (pc.ICZ.trimmed().compare(QLatin1String("0"), Qt::CaseInsensitive) == 0) {
        prov.Zapis(QStringLiteral("ohlasovatelHlasiZa"), QStringLiteral("PROVOZOVNA_NA_ADRESE_SIDLA"));
        prov.Zapis(QStringLiteral("skladPuvodce"), DS_XmlLogicka(false));
        prov.Zapis(QStringLiteral("icp/icp"), pc.ICZ.trimmed());
        prov.Zapis(QStringLiteral("nazev"), sidlo.uNazev1);
        const TDSXml a = root.Dite(prodxml::kAdresaProvozovny);
        prov.Zapis(QStringLiteral("orp"), QString::number(krajSidla.orpKodInt()));
        p_ZapisAdresuCr(a, sidlo.uNUTS5, sidlo.uObec, sidlo.uPSC, sidlo.uUlice, false);
    } else {
        prov.Zapis(QStringLiteral("ohlasovatelHlasiZa"), naAdreseSidla ? QStringLiteral("PROVOZOVNA_NA_ADRESE_SIDLA")
                                                                        : QStringLiteral("PROVOZOVNA_MIMO_SIDLO"));
        QString icz, icp, ics, icob;
        UrciIczIcpNaHlaseni(pc, icz, icp, ics, icob);
        zapisIdentifikatorProvozovny(prov, icz, icp, ics, icob);
        prov.Zapis(QStringLiteral("nazev"), pc.NAZEV);
        const TDSXml a = root.Dite(prodxml::kAdresaProvozovny);
        prov.Zapis(QStringLiteral("orp"), QString::number(krajPc.orpKodInt()));
        p_ZapisAdresuCr(a, pc.ZUJ, pc.OBEC, pc.PSC, pc.ULICE, !icz.isEmpty());
    }
    // The report's own region is the establishment's in both branches, also where the orp above
    // came from the seat.
    root.Zapis(prodxml::kOrpSopKod, QString::number(krajPc.orpKodInt()));
    root.Zapis(prodxml::kOrpSopText, krajPc.orpNazev);

    TSubjekt bezSubjektu;
    // With pZaPc true the end of the section reads its data from pc alone, so the subject handed
    // over is a cleared one.
    DAdbtlm::DA_SubjektClear(bezSubjektu);
    p_ZapisKonecSekce1(root, parPc, pc.TYPSUB, bezSubjektu, pc, true, pc.ID_SKUPINA);
}

void TDS2012_prod::p_ZapisKonecSekce1(const TDSXml& root, const TDS2012SubParams& par, const QString& pTypSub,
                                      const TSubjekt& pSubjekt, const TProvozniCelek& pPc, bool pZaPc, qint64 pId) {
    // Kept in a field because ExportovatSekci5 tests it later.
    FVyplnitList5 = par.supObecKomunal;
    const TDSXml ostatni = root.Dite(QStringLiteral("sekce1/provozovnaOstatni"));
    // Both elements are requested whatever the kind, and the condition below fills just one: "M"
    // answers yes or no in the second, the others list their waste codes in the first.
    const TDSXml zapojeni = ostatni.Dite(QStringLiteral("zapojeniDoSystemuSberuKomunOdpadu"));
    const TDSXml system = ostatni.Dite(QStringLiteral("udajeOObecnimSystemuNakladani"));
    if (pTypSub == QLatin1String("M")) {
        system.Zapis(QStringLiteral("vyberAnoNe"), DS_XmlLogicka(FVyplnitList5));
    } else {
        const QStringList kody = p_KomunalniOdpady(pSubjekt, pPc, pZaPc);
        // Each code gets an odpadySeq of its own, so an empty list adds nothing.
        for (const QString& k : kody) zapojeni.Pridej(QStringLiteral("odpady/odpadySeq")).Zapis(QStringLiteral("kod"), k);
    }
    const QString pid = p_GetPidHlaseni(pZaPc, pId);
    if (!pid.isEmpty()) ostatni.Zapis(QStringLiteral("integrovanePovoleni/pid"), pid);
    p_ZapisHlaseniVyplnil(root.Dite(prodxml::kVyplnil), par);
    if (!par.supPoznamka.isEmpty()) root.Zapis(prodxml::kPoznamka, par.supPoznamka);
    root.Zapis(QStringLiteral("sekce1/overovatelOstatni"), QString());
}
