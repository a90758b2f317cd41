// uDS2012_prod: the production report data set.
#include "uDS2012_prod.h"

#include "DIdedi.h"
#include "RIdiro.h"
#include "uDS2012ProdXml.h"

TDS2012_prod::TDS2012_prod(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                           TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, pLogProcedure) {}

TDS2012_prod::~TDS2012_prod() = default;

bool TDS2012_prod::Import2Object() {
    FDokument = DS_NactiF_ODP_PROD(FXmlFile);
    return true;
}

int TDS2012_prod::GetRokHlaseni() { return Xml_F_ODP_PROD().Int(prodxml::kRok); }

namespace {
// An integer element as text; empty when it is missing or no integer.
QString celeCisloText(const TDSXml& pUzel, const QString& pCesta) {
    int v = 0;
    return pUzel.TryInt(pCesta, v) ? QString::number(v) : QString();
}
}  // namespace

void TDS2012_prod::adresa(const TDSXml& a, TDS2012XsdAdresaCr& pZaznam) {
    const QString zujKod = celeCisloText(a, QStringLiteral("zujKod"));
    const QString iczujKod = celeCisloText(a, QStringLiteral("iczujKod"));
    const QString cisloDomovni = celeCisloText(a, QStringLiteral("cisloDomovni"));
    const QString psc = a.Text(QStringLiteral("psc"));
    const QString krajKod = a.Text(QStringLiteral("krajKod"));
    const QString okresKod = a.Text(QStringLiteral("okresKod"));
    QString kod, nazev;
    p_GetZujKodANazev(zujKod, a.Text(QStringLiteral("zujNazev")), iczujKod, a.Text(QStringLiteral("iczujNazev")),
                      QString(), kod, nazev);
    p_VyplnXsdAdresaCr(pZaznam, kod, nazev, a.Text(QStringLiteral("ulice")), cisloDomovni,
                       a.Text(QStringLiteral("cisloOrientacni")), a.Text(QStringLiteral("cisloPopisne")),
                       a.Text(QStringLiteral("zujNazev")), psc, a.Text(QStringLiteral("krajNazev")), krajKod,
                       a.Text(QStringLiteral("okresNazev")), okresKod);
}

TSubjekt TDS2012_prod::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    const TDSXml root = Xml_F_ODP_PROD();
    TDS2012XsdSubjekt xsd;
    p_ClearXsdSubjekt(xsd);
    TDS2012XsdAdresaCr sidlo, provoz;
    sidlo.Init();
    provoz.Init();
    adresa(root.Najdi(prodxml::kAdresaSidla), sidlo);
    adresa(root.Najdi(prodxml::kAdresaProvozovny), provoz);

    const TDSXml v = root.Najdi(prodxml::kVyberSubjektu);
    const TDSXml p = root.Najdi(prodxml::kProvozovna);
    TDS2012XsdSubjekt h;
    h.JeSidlo = SidloProvoz == subSidlo;
    h.pravOs_Ic = v.Text(QStringLiteral("pravnickaOsoba/ic"));
    h.pravOs_Nazev = v.Text(QStringLiteral("pravnickaOsoba/nazev"));
    h.fyzOs_Ic = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/ic"));
    h.fyzOs = !h.fyzOs_Ic.isEmpty();
    h.fyzOs_Nazev = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/nazev"));
    h.fyzOs_Jmeno = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/jmeno"));
    h.fyzOs_Prijmeni = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/prijmeni"));
    h.zahOs_KodZeme = v.Text(QStringLiteral("zahranicniOsoba/kodZeme"));
    h.zahOs = !h.zahOs_KodZeme.isEmpty();
    h.zahOs_NazevZeme = v.Text(QStringLiteral("zahranicniOsoba/nazevZeme"));
    h.zahOs_Nazev = v.Text(QStringLiteral("zahranicniOsoba/nazev"));
    h.zahOs_IdCislo = v.Text(QStringLiteral("zahranicniOsoba/identifikacniCislo"));
    h.pravOsBezIc_IdCislo = v.Text(QStringLiteral("pravnickaOsobaBezIc/identifikacniCislo"));
    h.pravOsBezIc = !h.pravOsBezIc_IdCislo.isEmpty();
    h.pravOsBezIc_Nazev = v.Text(QStringLiteral("pravnickaOsobaBezIc/nazev"));
    h.sidlo_AdresaCr = sidlo;
    h.provoz_Nazev = p.Text(QStringLiteral("nazev"));
    h.provoz_Icp = p.Text(QStringLiteral("icp/icp"));
    h.provoz_Icz = p.Text(QStringLiteral("icz/icz"));
    h.provoz_Ics = p.Text(QStringLiteral("ics/ics"));
    h.provoz_Icob = p.Text(QStringLiteral("icob/icob"));
    h.provoz_AdresaCr = provoz;
    h.CzNace = root.Text(prodxml::kCzNace);
    h.Poznamka = root.Text(prodxml::kPoznamka);
    p_VyplnXsdSubjekt(xsd, h);
    if (SidloProvoz == subSidlo) {
        xsd.provoz_Icp.clear();
        xsd.provoz_Icz.clear();
        xsd.provoz_Ics.clear();
        xsd.provoz_Icob.clear();
    }
    return p_XsdSubjektDoSubjektu(xsd);
}

TDS2012SubParams TDS2012_prod::GetSubParamsFromOhlasovatel(TDS2012Subjekt pOhlasovatel) {
    const TDSXml root = Xml_F_ODP_PROD();
    TDS2012SubParams r;
    r.supZarizeni313 = p_JeZarizeni313(pOhlasovatel);
    SubParams_Init(r);

    const TDSXml vyplnil = root.Najdi(prodxml::kVyplnil);
    const TDSXml v = root.Najdi(prodxml::kVyberSubjektu);
    r.supVyplnilJmeno = vyplnil.Text(QStringLiteral("jmeno"));
    r.supVyplnilPrijmeni = vyplnil.Text(QStringLiteral("prijmeni"));
    r.supFyzickaOsobaJmeno = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/jmeno"));
    r.supFyzickaOsobaPrijmeni = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/prijmeni"));
    r.supEmail = vyplnil.Text(QStringLiteral("kontakt/email"));
    r.supTelPred = vyplnil.Text(QStringLiteral("kontakt/telefon/predvolba"));
    r.supTelefon = vyplnil.Text(QStringLiteral("kontakt/telefon/cislo"));
    r.supFaxPred = vyplnil.Text(QStringLiteral("kontakt/fax/predvolba"));
    r.supFax = vyplnil.Text(QStringLiteral("kontakt/fax/cislo"));
    r.supMobilPred = vyplnil.Text(QStringLiteral("kontakt/mobil/predvolba"));
    r.supMobil = vyplnil.Text(QStringLiteral("kontakt/mobil/cislo"));
    r.supPID = root.Text(prodxml::kPid);
    r.supTypHlaseni = QStringLiteral("20_383/2001");
    r.supZapojDoSystemu = root.Pocet(prodxml::kKomunalniOdpady) > 0;
    r.supPoznamka = root.Text(prodxml::kPoznamka);
    try {
        r.supNuloveHlaseni = root.Bool(QStringLiteral("sekce1/provozovna/nuloveHlaseni"));
    } catch (const std::exception&) {
        r.supNuloveHlaseni = false;
    }

    try {
        const TDSXml udaje = root.Najdi(QStringLiteral("sekce1/provozovnaOstatni/udajeOObecnimSystemuNakladani"));
        r.supObecKomunal = true;
        if (p_ObsahujeElement(udaje.dom(), QStringLiteral("VyberAnoNe")) ||
            !p_ObsahujeElement(root.dom(), QStringLiteral("Sekce5")))
            r.supObecKomunal = udaje.Bool(QStringLiteral("vyberAnoNe"));
    } catch (const std::exception&) {
        r.supObecKomunal = false;
    }
    if (r.supObecKomunal) {
        const TDSXml s = root.Najdi(prodxml::kSystemObce);
        try {
            r.supList5Puvodci = QString::number(s.Int(QStringLiteral("pocetPuvodcu")));
        } catch (const std::exception&) {
        }
        try {
            r.supList5Komunal = s.Bool(QStringLiteral("platbaObcanuPodleMnozstvi"));
        } catch (const std::exception&) {
        }
        try {
            r.supList5Stavebni = s.Bool(QStringLiteral("nastavenSystemNakladani"));
        } catch (const std::exception&) {
        }
        try {
            r.supList5Textil = s.Bool(QStringLiteral("sberTextilu"));
        } catch (const std::exception&) {
        }
    }

    if (HromadnyImport) {
        r.supUserAgent = root.Text(QStringLiteral("meta-info/user-agent"));
        r.supAgentVersion = root.Text(QStringLiteral("meta-info/user-agent-version"));
        r.supFormVersion = root.Text(QStringLiteral("meta-info/form-version"));
        if (r.supUserAgent.compare(QLatin1String("Tolmark"), Qt::CaseInsensitive) == 0 &&
            r.supAgentVersion.count(QLatin1Char('.')) >= 4)
            r.supOlmVerze = r.supAgentVersion.section(QLatin1Char('.'), 0, 3);
    }
    return r;
}

bool TDS2012_prod::p_JeZarizeni313(const TDS2012Subjekt& pSubjekt) {
    try {
        if (FDbDunsel == nullptr || !FDbDunsel->connected()) return false;
        const QString ico = RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(pSubjekt.subjekt.uICO), 8);
        const QString icz = pSubjekt.subjekt.uIcz;
        if (icz.isEmpty()) return false;
        const int rok = Xml_F_ODP_PROD().Int(prodxml::kRok);
        const QString kraj = DIdedi::DA_SqlGetString(QStringLiteral("select NUTS4 from ZUJ where NUTS5 = :ZUJ"), FDb,
                                                     QString(), nullptr,
                                                     {{QStringLiteral("ZUJ"), pSubjekt.subjekt.uNUTS5}});
        QString idZrsp, idZariz;
        DIdedi::DA_SqlGetValues(
            QStringLiteral("select first 1 p.ZRSP_ID, p.ZRSP_IDZARIZ from ZRZPROVOZOVATEL p "
                           "join ZARIZ z on p.ZRSP_IDZARIZ = z.ZRZ_ID "
                           "where (p.ZRSP_PLATNOSTOD is null or extract(year from p.ZRSP_PLATNOSTOD) <= :ROK1) "
                           "and (p.ZRSP_PLATNOSTDO is null or extract(year from p.ZRSP_PLATNOSTDO) >= :ROK2) "
                           "and p.ZRSP_PROVOZOVATELIC = :ICO and z.ZRZ_IDENT = :ICZ "
                           "and (p.ZRSP_KRAJ = :KRAJ or p.ZRSP_KRAJ = 'CZ') and z.ZRZ_TYP = 'Z'"),
            FDbDunsel,
            {{QStringLiteral("ROK1"), rok},
             {QStringLiteral("ROK2"), rok},
             {QStringLiteral("ICO"), ico},
             {QStringLiteral("ICZ"), icz},
             {QStringLiteral("KRAJ"), kraj}},
            idZrsp, idZariz);
        if (idZrsp.isEmpty() || idZariz.isEmpty()) return false;
        return DIdedi::DA_SqlExists(
            QStringLiteral("select 1 from ZRZROZSAH r join ZKATALOG k on r.ZRRO_IDZKATALOG = k.ZKTL_ID "
                           "where r.ZRRO_IDZARIZ = :ZARIZ and r.ZRRO_IDZRSP = :ZRSP and k.ZKTL_KOD = '3.1.3'"),
            FDbDunsel, {{QStringLiteral("ZARIZ"), idZariz.toLongLong()}, {QStringLiteral("ZRSP"), idZrsp.toLongLong()}});
    } catch (...) {
        return false;
    }
}
