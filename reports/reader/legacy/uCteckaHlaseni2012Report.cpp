// uCteckaHlaseni2012Report: the print form of an older report, its header fillers and the
// early estimate of its pages.
#include <algorithm>
#include <functional>
#include <vector>

#include <QLocale>

#include "Cp1250.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "DAzip.h"
#include "RIdiro.h"
#include "dReporty2012.h"
#include "uCteckaHlaseni2012.h"

namespace {

// What the print form of a reporter's code prints of an envelope's text tables, as
// p_VytvorReport attaches the work tables to its data sets and its header fillers hide its
// pages: the lines of the file of kind Druh (p_NazevSouboru; 0: none), each a row of the
// data set Sada (a wreck's line of SadaVraku when given), which the import reads only
// after the firms and, when given, the file of kind Predtim, each of them whole; and the
// pages it prints once, each whenever the firms are read whole or, with a kind, when that
// file gives a line too (the producers' sludge and landfill pages). A page of a table that
// no filler hides prints its title and header with no row (the wastes' pages); the
// facility's and the store's hide theirs without a permitted waste.
struct TStranaObalky {
    const char* Strana;
    int Druh;
};
struct TTiskObalky {
    TDSMzpKod Kod;
    const char* Formular;
    int Druh;
    const char* Sada;
    const char* SadaVraku;
    int Predtim;
    std::vector<TStranaObalky> Strany;
};
const TTiskObalky kTiskyObalek[] = {
    {TDSMzpKod::F_ODP_PROD, "repOdpProd", 4, "frsetOdpProd", nullptr, 0, {{"Page1", 0}, {"Page2", 0}, {"Page3", 11}, {"Page4", 8}}},
    {TDSMzpKod::F_ODP_PROD_EL, "repOdpProdEl", 4, "frsetOdpProd", nullptr, 0, {{"Page1", 0}, {"Page2", 0}}},
    {TDSMzpKod::F_ODP_PROD_AV, "repOdpProdAv", 5, "frsetOdpProd", "frsetOdpProdAv", 0, {{"Page1", 0}, {"Page2", 0}, {"Page3", 0}}},
    {TDSMzpKod::F_ODP_ZAR, "repOdpZar", 7, "frsetPovOdp", nullptr, 6, {{"Page1", 0}}},
    {TDSMzpKod::ODP_24_383_2001, "repOdpSkd", 10, "frsetPovOdp", nullptr, 9, {{"Page1", 0}}},
    {TDSMzpKod::F_ODP_SKL, "repOdpSka", 0, nullptr, nullptr, 0, {{"Page1", 0}}},
    {TDSMzpKod::F_ODP_DO, "repOdpDo", 0, nullptr, nullptr, 0, {{"Page1", 0}}},
};
constexpr int kDruhFirem = 2;

// The lines of the archive's file of kind pDruh that its import takes, in one pass up to
// the first it refuses, each (as the import decodes it, as far as its layout reaches) to
// pRadek. Read: the archive holds the file and it could be read; whole: read, none refused.
struct TRadkyClenu {
    qint64 radku = 0;
    bool precten = false;
    bool cely = false;
};

TRadkyClenu radkyClenu(const QString& pZip, int pDruh, const std::function<void(const QString&)>& pRadek) {
    const std::vector<TDSTxtDef> def = TCteckaHlaseni2012::p_Rozlozeni(pDruh);
    int delka = 0;
    for (const TDSTxtDef& d : def) delka = std::max(delka, d.Position - 1 + d.Length);
    TRadkyClenu c;
    bool odmitnut = false;
    QString chyba;
    c.precten = TDAZip::p_ProjdiRadky(
        pZip, TCteckaHlaseni2012::p_NazevSouboru(pDruh), delka,
        [&](QByteArrayView r) {
            const QString s = cp1250::decode(r.data(), r.size());
            if (!TCteckaHlaseni2012::p_RadekSeNacte(s, def.data(), int(def.size()))) {
                odmitnut = true;
                return false;
            }
            ++c.radku;
            if (pRadek) pRadek(s);
            return true;
        },
        &chyba);
    // The unpacking that follows tells the fault.
    if (!chyba.isEmpty())
        DAlog::DA_LogWarning(DAlog::lcReports(),
                             QStringLiteral("Řádky souboru %1 v archivu nelze spočítat: %2")
                                 .arg(TCteckaHlaseni2012::p_NazevSouboru(pDruh), chyba));
    c.cely = c.precten && !odmitnut;
    return c;
}

// A value as a text expression of the print form.
QString quoted(const QString& s) {
    return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

void set(report::Report& r, const char* name, const QString& value) {
    r.setVariable(QLatin1String(name), quoted(value));
}

// A number that a text column holds as its file wrote it ("12500.75" in a report of the data
// standard) in the programs' number format ("12500,75"), its digits as they stand; a text
// that is no number as it stands.
QString cislo(const QString& pText) {
    const QString t = pText.trimmed();
    bool ok = false;
    QLocale::c().toDouble(t, &ok);
    return ok && !t.contains(QLatin1Char('e'), Qt::CaseInsensitive)
               ? QString(t).replace(QLatin1Char('.'), DAFormatSettings::SystemFormat().DecimalSeparator)
               : pText;
}

// The text of a field of the table's current row; empty without a table, a row or a value.
QString fieldText(const db::DataSet* t, const QString& name) {
    if (!t || !t->active() || t->isEmpty() || t->eof() || t->fieldIndex(name) < 0 || t->isNull(name)) return {};
    const QVariant v = t->value(name);
    switch (t->field(t->fieldIndex(name)).type) {
        case db::FieldType::Float:
        case db::FieldType::Double: return DAFormatSettings::FloatToStr(v.toDouble());
        case db::FieldType::Date: return DAFormatSettings::DateToStr(v.toDate());
        case db::FieldType::Timestamp: return DAFormatSettings::DateToStr(v.toDateTime().date());
        default: return t->asString(name);
    }
}

bool hasRows(const std::unique_ptr<db::DataSet>& t) {
    return t && t->active() && !t->isEmpty();
}

void hidePage(report::Report& r, int index) {
    if (report::Page* p = r.page(index)) p->Visible = false;
}

void setProvozovna(report::Report& r, const TDSFirma& f) {
    set(r, "proCislo", f.firPro);
    set(r, "proNazev", f.firNazev);
    set(r, "proUlice", f.firUlice);
    set(r, "proMisto", f.firObec);
    set(r, "proPsc", f.firPsc);
    set(r, "proOrp", f.firOrp);
    set(r, "proZuj", f.firZuj);
    set(r, "proVyplnil", f.firOsoba);
    set(r, "proTel", f.firTel);
    set(r, "proFax", f.firFax);
    set(r, "proMail", f.firEmail);
}

void setPuvodce(report::Report& r, const TDSFirma& f, const QString& datum) {
    set(r, "puvNazev", f.firNazev);
    set(r, "puvUlice", f.firUlice);
    set(r, "puvObec", f.firObec);
    set(r, "puvPsc", f.firPsc);
    set(r, "puvOrp", f.firOrp);
    set(r, "puvZuj", f.firZuj);
    set(r, "puvOkec", f.firOkec);
    set(r, "puvDatum", datum);
}

}  // namespace

void TCteckaHlaseni2012::p_NajdiSidlo(TDSFirma& pFirma) {
    if (pFirma.firPro == QLatin1String("0")) return;
    TDSFirma sidlo;
    p_NajdiFirmu(pFirma.firKod, QString(), sidlo, QStringLiteral("0"));
    pFirma = sidlo;
}

bool TCteckaHlaseni2012::p_StranySouboruStaci() {
    static const struct {
        TDS2012HlaseniType typ;
        TDSMzpKod kod;
        const char* formular;
    } formulare[] = {
        {hlasProd, TDSMzpKod::F_ODP_PROD, "repOdpProd"},
        {hlasProdEl, TDSMzpKod::F_ODP_PROD_EL, "repOdpProdEl"},
        {hlasProdAv, TDSMzpKod::F_ODP_PROD_AV, "repOdpProdAv"},
        {hlasZar, TDSMzpKod::F_ODP_ZAR, "repOdpZar"},
    };
    for (const auto& f : formulare) {
        if (f.typ != FDS2012HlaseniType) continue;
        p_GetMzpKodSouboru(FFileTmp);
        TdmReporty2012 reporty;
        const report::Report* rep = reporty.Report(QLatin1String(f.formular));
        if (!rep) return true;
        try {
            p_OverStranySouboru(*rep, f.kod, FVerzeSouboru.toInt());
        } catch (const report::TooManyPages& e) {
            p_OznamMocStran(e);
            return false;
        }
    }
    return true;
}

int TCteckaHlaseni2012::p_NejmeneStranObalky(const QString& pZip, TDSMzpKod pKod) {
    const auto t = std::find_if(std::begin(kTiskyObalek), std::end(kTiskyObalek),
                                [&](const TTiskObalky& x) { return x.Kod == pKod; });
    if (t == std::end(kTiskyObalek)) return 0;
    TdmReporty2012 reporty;
    const report::Report* rep = reporty.Report(QLatin1String(t->Formular));
    if (!rep) return 0;
    // The import prints nothing after a firm file it does not read whole.
    if (!radkyClenu(pZip, kDruhFirem, {}).cely) return 0;
    QHash<QString, qint64> radky;
    // No permitted waste after a facility's or store's file it does not read whole.
    if (t->Druh && (!t->Predtim || radkyClenu(pZip, t->Predtim, {}).cely)) {
        qint64 vraku = 0;
        const TRadkyClenu c = radkyClenu(pZip, t->Druh, [&](const QString& s) {
            if (t->SadaVraku && p_JeRadekVraku(s)) ++vraku;
        });
        radky.insert(QLatin1String(t->Sada), c.radku - vraku);
        if (t->SadaVraku) radky.insert(QLatin1String(t->SadaVraku), vraku);
    }
    QStringList strany;
    for (const TStranaObalky& s : t->Strany)
        if (s.Druh == 0 || radkyClenu(pZip, s.Druh, {}).radku > 0) strany << QLatin1String(s.Strana);
    return DS_NejmeneStranRadku(*rep, radky, strany);
}

bool TCteckaHlaseni2012::p_StranyObalkyStaci() {
    if (FOhlasovatele.empty()) return true;
    try {
        p_OverPocetStran(p_NejmeneStranObalky(FFileZip, FOhlasovatele.front().MzpKod));
    } catch (const report::TooManyPages& e) {
        p_OznamMocStran(e);
        return false;
    }
    return true;
}

void TCteckaHlaseni2012::p_VytvorReport(report::Report*& pReport) {
    pReport = nullptr;
    if (FReporty) FReporty->DataModuleDestroy();
    FReporty = std::make_unique<TdmReporty2012>();
    // A data-standard report filled the work tables when it was prepared; an envelope
    // fills them from its text files now.
    if (FMzpVerze != TDSMzpVerze::DS2012_02 && !p_NactiTextoveSoubory()) return;
    if (FOhlasovatele.empty()) return;

    auto form = [&](const char* name, void (TCteckaHlaseni2012::*filler)(report::Report&)) {
        report::Report* r = FReporty->Report(QLatin1String(name));
        r->OnBeginDoc = [this, filler](report::Report& rep) { (this->*filler)(rep); };
        pReport = r;
    };
    switch (FOhlasovatele.front().MzpKod) {
        case TDSMzpKod::F_ODP_PROD:
            form("repOdpProd", &TCteckaHlaseni2012::p_VyplnHlavickuProdukce);
            FReporty->frsetOdpProd.setDataSet(dsvTblOdpad.get());
            break;
        case TDSMzpKod::F_ODP_PROD_EL:
            form("repOdpProdEl", &TCteckaHlaseni2012::p_VyplnHlavickuProdukce);
            FReporty->frsetOdpProd.setDataSet(dsvTblOdpad.get());
            break;
        case TDSMzpKod::F_ODP_PROD_AV:
            form("repOdpProdAv", &TCteckaHlaseni2012::p_VyplnHlavickuProdukce);
            FReporty->frsetOdpProdAv.setDataSet(dsvTblOdpadAv.get());
            FReporty->frsetOdpProd.setDataSet(dsvTblOdpad.get());
            break;
        case TDSMzpKod::F_ODP_ZAR:
            form("repOdpZar", &TCteckaHlaseni2012::p_VyplnHlavickuZarizeni);
            FReporty->frsetPovOdp.setDataSet(dsvTblPovOdpZar.get());
            break;
        case TDSMzpKod::F_ODP_SKL: form("repOdpSka", &TCteckaHlaseni2012::p_VyplnHlavickuZarizeni); break;
        case TDSMzpKod::ODP_24_383_2001:
            form("repOdpSkd", &TCteckaHlaseni2012::p_VyplnHlavickuZarizeni);
            FReporty->frsetPovOdp.setDataSet(dsvTblPovOdpSkd.get());
            break;
        case TDSMzpKod::F_ODP_DO: form("repOdpDo", &TCteckaHlaseni2012::p_VyplnHlavickuDopravce); break;
        default: break;
    }
    // A data-standard report without a waste row still prints its header; the user is told.
    if (pReport && FMzpVerze == TDSMzpVerze::DS2012_02) {
        const auto prazdna = [](const std::unique_ptr<db::DataSet>& t) { return !t || t->recordCount() == 0; };
        bool bezDat = false;
        switch (FOhlasovatele.front().MzpKod) {
            case TDSMzpKod::F_ODP_PROD:
            case TDSMzpKod::F_ODP_PROD_EL: bezDat = prazdna(dsvTblOdpad); break;
            case TDSMzpKod::F_ODP_PROD_AV: bezDat = prazdna(dsvTblOdpad) && prazdna(dsvTblOdpadAv); break;
            default: break;
        }
        if (bezDat) RIdiro::DA_BoxInfo(QStringLiteral("Hlášení neobsahuje data!"));
    }
}

// ---------------------------------------------------------------------------
// Production, electrical equipment, vehicles

void TCteckaHlaseni2012::p_VyplnHlavickuProdukce(report::Report& r) {
    r.variables().clear();
    if (!FExportOhlasovatel) return;
    TDSOhlasovatel o = *FExportOhlasovatel;
    if (o.Ic.isEmpty() && !o.KodZeme.isEmpty()) o.Ic = o.KodZeme;
    TDSFirma firma;
    p_NajdiFirmu(o.Ic, o.Zuj, firma, o.Provoz);
    set(r, "Rok", o.Rok);
    if (!FMzpOrpKodXmlHeader.isEmpty()) {
        if (FMzpOrpKodXmlHeader != firma.firOrp) firma.firOrp = FMzpOrpKodXmlHeader;
    } else if (!FHlaseni2011.Orp.isEmpty() && FHlaseni2011.Orp != firma.firOrp) {
        firma.firOrp = FHlaseni2011.Orp;
    }
    set(r, "OrpNazev", DS_NajdiOrpNazev(firma.firOrp));
    setProvozovna(r, firma);
    const bool zapojen = firma.firZapoj == QLatin1String("1");
    set(r, "proSysAno", zapojen ? QStringLiteral("X") : QString());
    set(r, "proSysNe", zapojen ? QString() : QStringLiteral("X"));
    set(r, "proProcObyv", firma.firProcent);
    set(r, "proPozn", firma.firPozn);

    if (firma.firTyp != QLatin1String("5") && o.Provoz != QLatin1String("0")) {
        TDSFirma sidlo;
        if (p_NajdiFirmu(o.Ic, o.Zuj, sidlo, QStringLiteral("0"))) {
            firma = sidlo;
        } else {
            firma.firPro = QStringLiteral("0");
            firma.firNazev = QStringLiteral("%1 - sídlo firmy").arg(firma.firNazev);
        }
    }
    set(r, "puvIc", firma.firKod);
    setPuvodce(r, firma, FPrijemce.Datum);
    set(r, "puvPocProv", QString::number(firma.firPocet));

    if (o.MzpKod != TDSMzpKod::F_ODP_PROD) return;
    const db::DataSet* kal = dsvTblKal.get();
    if (hasRows(dsvTblKal)) {
        set(r, "kalVisible", QStringLiteral("1"));
    } else {
        hidePage(r, 3);
        set(r, "kalVisible", QStringLiteral("0"));
    }
    const std::pair<const char*, const char*> kaly[] = {
        {"kalSusina", "KAL_SUSINA"},   {"kalpH", "KAL_PH"},          {"kalCd", "KAL_CD"},
        {"kalCu", "KAL_CU"},           {"kalHg", "KAL_HG"},          {"kalPb", "KAL_PB"},
        {"kalZn", "KAL_ZN"},           {"kalAs", "KAL_AS"},          {"kalCr", "KAL_CR"},
        {"kalNi", "KAL_NI"},           {"kalAox", "KAL_AOX"},        {"kalPcb", "KAL_PCB"},
        {"kalEnterMin", "KAL_ENTMIN"}, {"kalEnterMax", "KAL_ENTMAX"}, {"kalTermoMin", "KAL_TKBMIN"},
        {"kalTermoMax", "KAL_TKBMAX"}, {"kalSalmPoz", "KAL_SALPOZITIV"}, {"kalSalmNeg", "KAL_SALNEGATIV"}};
    for (const auto& [var, col] : kaly) set(r, var, fieldText(kal, QLatin1String(col)));

    const db::DataSet* ska = dsvTblSkladka.get();
    if (hasRows(dsvTblSkladka)) {
        set(r, "skaVisible", QStringLiteral("1"));
    } else {
        hidePage(r, 4);
        set(r, "skaVisible", QStringLiteral("0"));
    }
    for (const char* v : {"skaOzn", "skaKap", "skaOzn1", "skaKap1", "skaOzn2", "skaKap2", "skaOzn3", "skaKap3"})
        set(r, v, QString());
    auto f = [&](const char* col) { return fieldText(ska, QLatin1String(col)); };
    if (f("SKA_SKUPVICE") != QLatin1String("1")) {
        const std::pair<const char*, const char*> skup[] = {
            {"SKA_SKUP1", "SKA_KAPVOLN1"}, {"SKA_SKUP2", "SKA_KAPVOLN2"}, {"SKA_SKUP3", "SKA_KAPVOLN3"}};
        for (const auto& [s, k] : skup)
            if (!f(s).isEmpty()) {
                set(r, "skaOzn", f(s));
                set(r, "skaKap", f(k));
                break;
            }
    } else {
        set(r, "skaOzn1", f("SKA_SKUP1"));
        set(r, "skaOzn2", f("SKA_SKUP2"));
        set(r, "skaOzn3", f("SKA_SKUP3"));
        set(r, "skaKap1", f("SKA_KAPVOLN1"));
        set(r, "skaKap2", f("SKA_KAPVOLN2"));
        set(r, "skaKap3", f("SKA_KAPVOLN3"));
    }
    set(r, "skaFinRez", f("SKA_FINREZ"));
}

// ---------------------------------------------------------------------------
// Facility, landfill, store

void TCteckaHlaseni2012::p_VyplnHlavickuZarizeni(report::Report& r) {
    r.variables().clear();
    if (!FExportOhlasovatel) return;
    const TDSOhlasovatel& o = *FExportOhlasovatel;
    QString prefix;
    const db::DataSet* t = nullptr;
    switch (o.MzpKod) {
        case TDSMzpKod::F_ODP_ZAR:
            prefix = QStringLiteral("ZAR_");
            t = dsvTblZarizeni.get();
            break;
        case TDSMzpKod::F_ODP_SKL:
            prefix = QStringLiteral("SKA_");
            t = dsvTblSkladka.get();
            break;
        case TDSMzpKod::ODP_24_383_2001:
            prefix = QStringLiteral("SKD_");
            t = dsvTblSklad.get();
            break;
        default: return;
    }
    auto col = [&](const char* name) { return fieldText(t, prefix + QLatin1String(name)); };
    QString kod = col("FIRKOD");
    if (kod.isEmpty() && !o.KodZeme.isEmpty()) kod = o.KodZeme;
    TDSFirma firma;
    p_NajdiFirmu(kod, col("FIRZUJ"), firma, col("FIRPRO"));
    set(r, "Rok", col("ROK"));
    setProvozovna(r, firma);
    // The built-in ZÚJ table holds only some rows: for a site it does not know, the name the
    // report of the data standard gives (the envelopes' layouts carry none).
    const QString zarObec = DS_NajdiZujNazev(col("ZUJ"));
    set(r, "proZarObec", zarObec.isEmpty() ? col("OBEC") : zarObec);
    set(r, "proZarZuj", col("ZUJ"));
    p_NajdiSidlo(firma);
    set(r, "puvIc", firma.firKod);
    setPuvodce(r, firma, FPrijemce.Datum);

    const QString majKod = col("MAJKOD"), majZuj = col("MAJZUJ"), majPro = col("MAJPRO");
    if (!(majKod == firma.firKod && majZuj == firma.firZuj && majPro == firma.firPro))
        p_NajdiFirmu(majKod, majZuj, firma, majPro);
    // An owner without a firm row (a report of the data standard describes only the
    // reporter) is printed with the IČO the report gives it.
    const QString majitel = p_SpojNeprazdne(
        {firma.firKod, firma.firNazev, firma.firUlice, firma.firObec, firma.firPsc, firma.firOrp, firma.firZuj});
    set(r, "proMajitel", majitel.isEmpty() ? col("MAJICO") : majitel);

    const QString bez = QStringLiteral("bez omezení");
    if (prefix == QLatin1String("ZAR_")) {
        set(r, "zarKod", col("KOD"));
        set(r, "zarIdent", col("IDENT"));
        const bool mobil = col("MOBILNI") == QLatin1String("1");
        set(r, "zarMobilAno", mobil ? QStringLiteral("X") : QString());
        set(r, "zarMobilNe", mobil ? QString() : QStringLiteral("X"));
        set(r, "zarPopisTech", col("TECHPOP"));
        set(r, "zarNazevTech", col("TECHVYR"));
        set(r, "zarDatPovol", col("DATPOVOL"));
        set(r, "zarDatZahaj", col("DATZAHAJ"));
        set(r, "zarRokUkonc", col("ROKUKONC").trimmed().isEmpty() ? bez : col("ROKUKONC"));
        set(r, "zarProjKap", cislo(col("KAPACITA")));
        set(r, "zarDocasOdst", col("DATZNOVA"));
        if (!hasRows(dsvTblPovOdpZar)) hidePage(r, 2);
    }
    if (prefix == QLatin1String("SKA_")) {
        set(r, "skaKod", col("KOD"));
        set(r, "skaIdent", col("IDENT"));
        set(r, "skaRokZahaj", col("ROKZAHAJ"));
        set(r, "skaRokUkonc", col("ROKUKONC").trimmed().isEmpty() ? bez : col("ROKUKONC"));
        set(r, "skaMistNazev", col("NAZEV"));
        set(r, "skaPlynOdcerp", col("PLYNCERP") == QLatin1String("1") ? QStringLiteral("ano") : QStringLiteral("ne"));
        set(r, "skaPlynVyuz", col("PLYNVYUZ"));
        QString rek = QStringLiteral("NE");
        if (col("REKPROB") == QLatin1String("1")) {
            const QVariant d = t && t->active() && !t->isEmpty() ? t->value(QStringLiteral("SKA_DATUKONCREK")) : QVariant();
            rek = d.toDate().isValid()
                      ? QStringLiteral("ANO (předpokládaný termín ukončení rekultivace je %1)")
                            .arg(DAFormatSettings::DateToStr(d.toDate()))
                      : QStringLiteral("ANO");
        }
        set(r, "skaProbihaRek", rek);
        set(r, "skaDocasUzavr", col("DATZNOVA"));
        set(r, "skaFinRez", col("FINREZ"));
        const char* skupiny[] = {"skaOzn1", "skaKapProj1", "skaKapVoln1", "skaKapPlan1", "skaOzn2", "skaKapProj2",
                                 "skaKapVoln2", "skaKapPlan2", "skaOzn3", "skaKapProj3", "skaKapVoln3", "skaKapPlan3",
                                 "skaOznO", "skaKapProjO", "skaKapVolnO", "skaKapPlanO"};
        if (col("SKUPVICE") != QLatin1String("1")) {
            set(r, "skaVice", QString());
            set(r, "skaOzn", col("SKUP1"));
            set(r, "skaKapProj", col("KAPPROJ1"));
            set(r, "skaKapVoln", col("KAPVOLN1"));
            set(r, "skaKapPlan", col("KAPPLAN1"));
            for (const char* v : skupiny) set(r, v, QString());
        } else {
            set(r, "skaVice", QStringLiteral(" ANO "));
            for (const char* v : {"skaOzn", "skaKapProj", "skaKapVoln", "skaKapPlan"}) set(r, v, QString());
            int i = 0;
            for (const char* g : {"1", "2", "3", "O"}) {
                const QString s = QLatin1String(g);
                set(r, skupiny[i++], fieldText(t, QStringLiteral("SKA_SKUP") + s));
                set(r, skupiny[i++], fieldText(t, QStringLiteral("SKA_KAPPROJ") + s));
                set(r, skupiny[i++], fieldText(t, QStringLiteral("SKA_KAPVOLN") + s));
                set(r, skupiny[i++], fieldText(t, QStringLiteral("SKA_KAPPLAN") + s));
            }
        }
    }
    if (prefix == QLatin1String("SKD_")) {
        set(r, "skdKod", col("KOD"));
        set(r, "skdIdent", col("IDENT"));
        set(r, "skdDatZahaj", col("DATZAHAJ"));
        set(r, "skdDatUkonc", col("DATUKONC").trimmed().isEmpty() ? bez : col("DATUKONC"));
        set(r, "skdKapacita", col("KAPACITA"));
        set(r, "skdTun", QStringLiteral("[t]"));
        // The store's own list of permitted wastes decides its second page.
        if (!hasRows(dsvTblPovOdpSkd)) hidePage(r, 2);
    }
}

// ---------------------------------------------------------------------------
// Transporters

void TCteckaHlaseni2012::p_VyplnHlavickuDopravce(report::Report& r) {
    r.variables().clear();
    if (!FExportOhlasovatel) return;
    TDSOhlasovatel o = *FExportOhlasovatel;
    if (o.Ic.isEmpty() && !o.KodZeme.isEmpty()) o.Ic = o.KodZeme;
    TDSFirma firma;
    p_NajdiFirmu(o.Ic, o.Zuj, firma, o.Provoz);
    setProvozovna(r, firma);
    set(r, "proPocVoz", firma.firPocVoz < 1 ? QString() : QString::number(firma.firPocVoz));
    set(r, "puvIc", firma.firKod);
    p_NajdiSidlo(firma);
    setPuvodce(r, firma, FPrijemce.Datum);
    set(r, "puvPocVoz", !dsvDopravceCelkovyPocetVozidel.isEmpty()
                            ? dsvDopravceCelkovyPocetVozidel
                            : (firma.firPocVoz < 1 ? QString() : QString::number(firma.firPocVoz)));
}
