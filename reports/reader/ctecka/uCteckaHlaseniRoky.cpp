/*
 * Maps each reader edition and form code to a print-form class, a print form and its datasets, and
 * uses that map to turn a report file into a filled report. Two table builders, one for 2015 and
 * one for later editions, list the allowed pairs, and a process-wide registry holds the factories
 * installed for them. The base class reaches p_VytvorReport through the handler set in the
 * constructor. That method recognises the form, needs both a table row and an installed factory,
 * then imports the data and fills the report. Factories must therefore be installed before a file
 * is shown.
 */
#include "uCteckaHlaseniRoky.h"

#include <QMap>
#include <QPair>

#include "DAFormatSettings.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "ReportEngine.h"
#include "uHlaseni2015.h"

namespace {

// The registry is a function-local static, so it is constructed at first use and can be filled
// from another source file's static initialisation. The key is the reader's edition with the form
// code cast to int; installing and looking up must use the same cast.
QMap<QPair<int, int>, TFormularFactory>& installed() {
    static QMap<QPair<int, int>, TFormularFactory> m;
    return m;
}

QString y(int pRok) {
    return QString::number(pRok);
}

// The 2015 edition has its own table because its class, print-form and dataset names do not follow
// the pattern that tabulkaRoku builds from the year. The order of the dataset names matters here
// too: the factory receives the datasets by position.
QList<TFormularRadek> tabulka2015() {
    return {
        {TDSMzpKod::F_OBL_RV, QStringLiteral("THlaseniObaly2015"), QStringLiteral("repOblRv"), {}},
        {TDSMzpKod::F_ODPRZ_BAT,
         QStringLiteral("THlaseniOdpadyBAT2015"),
         QStringLiteral("repOdpBat"),
         {QStringLiteral("frxSetOdpBatTab5Sk1"), QStringLiteral("frxSetOdpBatTab5Sk2"),
          QStringLiteral("frxSetOdpBatTab5Sk3"), QStringLiteral("frxSetOdpBatTab7")}},
        {TDSMzpKod::F_ODPRZ_EL,
         QStringLiteral("THlaseniOdpadyEL2015"),
         QStringLiteral("repOdpEl"),
         {QStringLiteral("frxSetOdpElTab2"), QStringLiteral("frxSetOdpElTab3"),
          QStringLiteral("frxSetOdpElTab4")}},
        {TDSMzpKod::F_ODPRZ_PNEU,
         QStringLiteral("THlaseniOdpadyPNEU2015"),
         QStringLiteral("repOdpPneu"),
         {QStringLiteral("frxSetOdpPneuTab2")}},
        {TDSMzpKod::F_ODPRZ_VOZ,
         QStringLiteral("THlaseniOdpadyVOZ2015"),
         QStringLiteral("repOdpVoz"),
         {QStringLiteral("frxSetOdpVozTab1"), QStringLiteral("frxSetOdpVozTab2")}},
        {TDSMzpKod::F_ODP_ZARIZENI,
         QStringLiteral("THlaseniZarizeni2015"),
         QStringLiteral("repZarizeni"),
         {QStringLiteral("frxSetZarizeniOdpady"), QStringLiteral("frxSetZarizeniNakladani")}},
        {TDSMzpKod::F_ODP_DO, QStringLiteral("THlaseniDopravci2015"), QStringLiteral("repDopravci"), {}},
    };
}

// Builds the rows afresh for one edition. It does not refuse a year without a reader: 2022 would
// still get rows such as THlaseniF_ODP_PROD_2022, so callers check jeRokCtecky first.
QList<TFormularRadek> tabulkaRoku(int pRok) {
    const QStringList zarizeni{QStringLiteral("frxSetZarizeniOdpady"),
                               QStringLiteral("frxSetZarizeniNakladani")};
    QList<TFormularRadek> out;
    // Both bounds are inclusive. For 2023, a row with 2016 to 2021 is dropped and one with 2016 to
    // 2024 is kept. The class name is composed before the range is tested, so a dropped row merely
    // discards its name.
    const auto add = [&](int od, int po, TDSMzpKod kod, const QString& trida, const char* rep,
                         const QStringList& sets) {
        if (pRok >= od && pRok <= po) out.append({kod, trida, QString::fromLatin1(rep), sets});
    };
    add(2016, 2021, TDSMzpKod::F_OBL_RV, QStringLiteral("THlaseni_F_OBL_RV_") + y(pRok), "repOBL_RV", {});
    add(2017, 2021, TDSMzpKod::F_OBL_AOS, QStringLiteral("THlaseni_F_OBL_AOS_") + y(pRok), "repOBL_AOS", {});
    add(2016, 2021, TDSMzpKod::F_ODPRZ_BAT, QStringLiteral("THlaseni_F_ODPRZ_BAT_") + y(pRok), "repODPRZ_BAT",
        {QStringLiteral("frxSetODPRZ_BAT_Tab5Sk1"), QStringLiteral("frxSetODPRZ_BAT_Tab5Sk2"),
         QStringLiteral("frxSetODPRZ_BAT_Tab5Sk3"), QStringLiteral("frxSetODPRZ_BAT_Tab7")});
    add(2016, 2021, TDSMzpKod::F_ODPRZ_EL, QStringLiteral("THlaseni_F_ODPRZ_EL_") + y(pRok), "repODPRZ_EL",
        {QStringLiteral("frxSetODPRZ_EL_Tab2"), QStringLiteral("frxSetODPRZ_EL_Tab3"),
         QStringLiteral("frxSetODPRZ_EL_Tab4")});
    add(2016, 2021, TDSMzpKod::F_ODPRZ_PNEU, QStringLiteral("THlaseni_F_ODPRZ_PNEU_") + y(pRok),
        "repODPRZ_PNEU", {QStringLiteral("frxSetODPRZ_PNEU_Tab2")});
    add(2016, 2020, TDSMzpKod::F_ODPRZ_VOZ, QStringLiteral("THlaseni_F_ODPRZ_VOZ_") + y(pRok), "repODPRZ_VOZ",
        {QStringLiteral("frxSetODPRZ_VOZ_Tab1"), QStringLiteral("frxSetODPRZ_VOZ_Tab2")});
    // The 2016 edition hands over one dataset, later ones two. The added set goes last so that the
    // first keeps its position for the factory.
    QStringList prod{QStringLiteral("frxsetOdpProd")};
    if (pRok >= 2017) prod << QStringLiteral("frxSetOdpProd_Kaly");
    add(2016, 2024, TDSMzpKod::F_ODP_PROD, QStringLiteral("THlaseniF_ODP_PROD_") + y(pRok), "repOdpProd",
        prod);
    add(2016, 2024, TDSMzpKod::F_ODP_PROD_EL, QStringLiteral("THlaseniF_ODP_PROD_EL_") + y(pRok),
        "repOdpProdEl", {QStringLiteral("frxsetOdpProd")});
    add(2016, 2024, TDSMzpKod::F_ODP_PROD_AV, QStringLiteral("THlaseniF_ODP_PROD_AV_") + y(pRok),
        "repOdpProdAv", {QStringLiteral("frxsetOdpProd"), QStringLiteral("frxsetOdpProdAv")});
    // Some class names carry a further _1 after the year, so 2019 gives
    // THlaseniF_ODP_ZARIZENI_2019_1. The exact spelling differs between forms and cannot be
    // derived from the form code.
    add(2016, 2024, TDSMzpKod::F_ODP_ZARIZENI, QStringLiteral("THlaseniF_ODP_ZARIZENI_%1_1").arg(pRok),
        "repZarizeni", zarizeni);
    add(2019, 2020, TDSMzpKod::F_ODP_DO, QStringLiteral("THlaseni_F_ODP_DO_%1_1").arg(pRok), "repDopravci",
        {});
    add(2020, 2024, TDSMzpKod::F_ODP_OZD, QStringLiteral("THlaseni_F_ODP_OZD_%1_1").arg(pRok), "repODP_OZD",
        {});
    // The 2020 inside the name is fixed and the edition follows it: the 2021 reader gets
    // THlaseniF_ODP_ZARIZENI_541_2020_2021_1.
    add(2020, 2024, TDSMzpKod::F_ODP_ZARIZENI_541_2020,
        QStringLiteral("THlaseniF_ODP_ZARIZENI_541_2020_%1_1").arg(pRok), "repZarizeni541", zarizeni);
    // Only the 2021 name ends in _1; 2023 gives THlaseni_F_ODP_KOMPOST_2023.
    if (pRok == 2021 || pRok == 2023 || pRok == 2024)
        add(2021, 2024, TDSMzpKod::F_ODP_KOMPOST,
            pRok == 2021 ? QStringLiteral("THlaseni_F_ODP_KOMPOST_2021_1")
                         : QStringLiteral("THlaseni_F_ODP_KOMPOST_") + y(pRok),
            "repKompost", {QStringLiteral("frxSetKompost"), QStringLiteral("frxSetKompostObce")});
    return out;
}

// The year is the reader's edition, not the year of the report, which is why 2022 is refused:
// those reports go through the 2021 reader.
bool jeRokCtecky(int pRok) {
    return (pRok >= 2015 && pRok <= 2021) || pRok == 2023 || pRok == 2024;
}

}  // namespace

TCteckaHlaseniRok::TCteckaHlaseniRok(int pRok, const QString& pSourceFile, const QString& pVyslednySoubor,
                                     TDSFormat pVyslednyFormat)
    : TCteckaHlaseni(pSourceFile, pVyslednySoubor, pVyslednyFormat), m_rok(pRok) {
    // The handler captures this, so it may be called only while this object lives at the same
    // address.
    FShowFileHandler = [this](report::Report*& pReport) { p_VytvorReport(pReport); };
}

// The print form was given dataset pointers taken from the module, so it must go first. Default
// destruction runs against declaration order and would destroy FReporty before FHlaseni.
TCteckaHlaseniRok::~TCteckaHlaseniRok() {
    FHlaseni.reset();
    FReporty.reset();
}

TDSMzpVerze TCteckaHlaseniRok::VerzeRoku(int pRok) {
    switch (pRok) {
        case 2015:
            return TDSMzpVerze::DS2015;
        case 2016:
            return TDSMzpVerze::DS2016;
        case 2017:
            return TDSMzpVerze::DS2017;
        case 2018:
            return TDSMzpVerze::DS2018;
        case 2019:
            return TDSMzpVerze::DS2019;
        case 2020:
            return TDSMzpVerze::DS2020;
        // Takes 2021, 2023 and 2024, and also any year without a case of its own.
        default:
            return TDSMzpVerze::DS2021;
    }
}

// The version found by the base class wins; the edition's year is only the fallback when that is
// mvUnknown.
TDSMzpVerze TCteckaHlaseniRok::p_GetMzpVerze() {
    const TDSMzpVerze v = TCteckaHlaseni::p_GetMzpVerze();
    return v == TDSMzpVerze::mvUnknown ? VerzeRoku(m_rok) : v;
}

// pRadek is written only on success, so on false the caller's row keeps its earlier content.
bool TCteckaHlaseniRok::p_FormularRadek(int pRokCtecky, TDSMzpKod pKod, TFormularRadek& pRadek) {
    if (!jeRokCtecky(pRokCtecky)) return false;
    const QList<TFormularRadek> rows = pRokCtecky == 2015 ? tabulka2015() : tabulkaRoku(pRokCtecky);
    for (const TFormularRadek& r : rows)
        if (r.Kod == pKod) {
            pRadek = r;
            return true;
        }
    return false;
}

// An empty factory is refused as well as an unlisted pair. Installing a listed pair again replaces
// its earlier factory.
bool TCteckaHlaseniRok::p_InstalujFormular(int pRokCtecky, TDSMzpKod pKod, TFormularFactory pFactory) {
    TFormularRadek r;
    if (!pFactory || !p_FormularRadek(pRokCtecky, pKod, r)) return false;
    installed().insert(qMakePair(pRokCtecky, int(pKod)), std::move(pFactory));
    return true;
}

// Reports already built keep their print form, but building a recognised form afterwards throws
// until its factory is installed again.
void TCteckaHlaseniRok::p_OdinstalujFormulare() {
    installed().clear();
}

void TCteckaHlaseniRok::p_VytvorReport(report::Report*& pReport) {
    // The caller's pointer stays null until the last line, so an unrecognised file or an exception
    // on the way never leaves it a half-built report.
    pReport = nullptr;
    // The old print form is dropped before the module is replaced, for the same reason as in the
    // destructor.
    FHlaseni.reset();
    FReporty = DS_VytvorDmReporty(m_rok);
    const TDSMzpKod kod = p_GetMzpKodSouboru(FFileTmp);
    if (kod == TDSMzpKod::mkUnknown) {
        RIdiro::DA_BoxError(QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS %1!").arg(m_rok));
        return;
    }
    TFormularRadek radek;
    const auto it = installed().constFind(qMakePair(m_rok, int(kod)));
    if (!p_FormularRadek(m_rok, kod, radek) || it == installed().constEnd())
        throw DAerror::Exception(QStringLiteral("Tento typ hlášení za rok %1 nelze zobrazit.").arg(m_rok));
    // The report stays owned by FReporty; the caller gets a pointer that is valid only until the
    // next build or the end of this reader.
    report::Report* rep = FReporty->Report(radek.Report);
    // A file whose lists alone need more pages than a report may have is refused from the
    // rows counted while it was recognised, before anything of it is built (the rows by
    // the bands that print them, a partner's text measured where it stretches them).
    p_OverStranySouboru(*rep, kod, m_rok);
    QList<TfrxDBDataset*> sets;
    for (const QString& n : radek.Datasety) sets << FReporty->Dataset(n);
    FHlaseni = (*it)(FFileTmp, sets);
    // A factory may return nothing; the user then sees the same message as for a form that is not
    // installed.
    if (!FHlaseni)
        throw DAerror::Exception(QStringLiteral("Tento typ hlášení za rok %1 nelze zobrazit.").arg(m_rok));
    // The form bound the file while it was made: it is not read a second time (a second
    // document of the whole file, built while the first is held).
    const bool nacten = FHlaseni->XmlObjektNacten() && FHlaseni->XmlCesta() == FFileTmp;
    if (!nacten && !FHlaseni->p_LoadXmlObject(FFileTmp))
        RIdiro::DA_BoxError(QStringLiteral("Nastala chyba při otevírání souboru hlášení !"));
    FHlaseni->p_ImportDat();
    FHlaseni->p_VyplnReport(rep);
    // Rows that need more pages than a report may have are refused before minutes of
    // preparing pages; a report that comes out longer all the same is refused while it
    // is prepared for its export (p_ExportReport), the one preparation of its pages.
    const int stran = p_NejmeneStran(*rep);
    // Exactly MaxStran pages are still accepted. The estimate needs the filled report, so it has
    // to follow p_VyplnReport.
    if (stran > MaxStran)
        throw report::TooManyPages(QStringLiteral("Data hlášení by zabrala nejméně %1 stran, zobrazit lze nejvýše %2.")
                                       .arg(DAFormatSettings::FormatFloat(stran, 0, true),
                                            DAFormatSettings::FormatFloat(MaxStran, 0, true)));
    pReport = rep;
}

QString TCteckaHlaseni2015::GetExportOhlasovatelIc() const {
    // The cast yields null both before any report is built and when the print form is not a
    // THlaseni2015; either way the result is an empty string.
    const auto* h = dynamic_cast<const THlaseni2015*>(FHlaseni.get());
    if (!h || !h->Sekce1()) return {};
    const TOhlasovatel2015& o = h->Sekce1()->Ohlasovatel();
    return o.Ico.isEmpty() ? o.IdISPOP : o.Ico;
}

QString TCteckaHlaseni2015::GetExportRok() const {
    const auto* h = dynamic_cast<const THlaseni2015*>(FHlaseni.get());
    if (!h || !h->Sekce1()) return {};
    return QString::number(h->Sekce1()->Rok());
}
