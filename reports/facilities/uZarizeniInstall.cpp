#include "uZarizeniInstall.h"

#include <QtCore/qglobal.h>

#include "uCteckaHlaseniRoky.h"
#include "uCteckaOdhadStran.h"
#include "uHlaseniDopravci2015.h"
#include "uHlaseniZarizeni2015.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2020_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2021_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2023_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_541_2020_2024_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2016.h"
#include "uHlaseni_F_ODP_ZARIZENI_2017_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2018_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2019_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2020_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2021_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2023_1.h"
#include "uHlaseni_F_ODP_ZARIZENI_2024_1.h"
#include "uHlaseni_F_ODP_KOMPOST_2021_1.h"
#include "uHlaseni_F_ODP_KOMPOST_2023.h"
#include "uHlaseni_F_ODP_KOMPOST_2024.h"
#include "uHlaseni_F_ODP_DO_2019_1.h"
#include "uHlaseni_F_ODP_DO_2020_1.h"
#include "uHlaseni_F_ODP_OZD_2020_1.h"
#include "uHlaseni_F_ODP_OZD_2021_1.h"
#include "uHlaseni_F_ODP_OZD_2023_1.h"
#include "uHlaseni_F_ODP_OZD_2024_1.h"

namespace {

template <class T>
TFormularFactory tovarna() {
    return [](const QString& pCesta, const QList<TfrxDBDataset*>&) -> std::unique_ptr<THlaseni> {
        return THlaseniBasic::Vytvor<T>(pCesta);
    };
}

// The forms that fill the two datasets of their row in the reader's form table.
template <class T>
TFormularFactory tovarna2() {
    return [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
        return THlaseniBasic::Vytvor<T>(pCesta, pSety.value(0), pSety.value(1));
    };
}

// The 2015 facility report gets its datasets set after construction.
TFormularFactory tovarnaZarizeni2015() {
    return [](const QString& pCesta, const QList<TfrxDBDataset*>& pSety) -> std::unique_ptr<THlaseni> {
        auto h = THlaseniBasic::Vytvor<THlaseniZarizeni2015>(pCesta);
        h->FSetZarizeniOdpady = pSety.value(0);
        h->FSetZarizeniNakladani = pSety.value(1);
        return h;
    };
}

// The rows of the tables the forms print, on the bands that print them (the reader's
// estimate of the pages before anything is built): the facility's waste catalogue and its
// handling codes, the compost's quantities. The forms of the transporters and of the
// collection points print no table of rows.
void instalujSeznamy() {
    const QString odpady = QStringLiteral("frxSetZarizeniOdpady"), nakladani = QStringLiteral("frxSetZarizeniNakladani");
    // The section and its tables are each the first of their name (the fills' Child).
    const auto katalog = [](const QString& pSekce) { return pSekce + QStringLiteral("[1]/katalogOdpadu[1]/odpadSeq"); };
    const auto kody = [](const QString& pSekce) {
        return pSekce + QStringLiteral("[1]/kodyZpusobuNakladani[1]/kodySeq");
    };
    const QString s3 = QStringLiteral("sekce3"), s3b = QStringLiteral("sekce3b");
    // 2015 and the facilities of 2020 on: the page of the tables shows when either has rows.
    for (const auto& [rok, kod] : {std::pair{2015, TDSMzpKod::F_ODP_ZARIZENI},
                                   std::pair{2020, TDSMzpKod::F_ODP_ZARIZENI_541_2020},
                                   std::pair{2021, TDSMzpKod::F_ODP_ZARIZENI_541_2020},
                                   std::pair{2023, TDSMzpKod::F_ODP_ZARIZENI_541_2020},
                                   std::pair{2024, TDSMzpKod::F_ODP_ZARIZENI_541_2020}}) {
        DS_InstalujTiskSeznamu(rok, kod, {katalog(s3), odpady, {}, {}, {}, {}});
        DS_InstalujTiskSeznamu(rok, kod, {kody(s3), nakladani, {}, {}, {}, {}});
    }
    // 2016 on: the page shows only when both have rows; a section 3b that holds anything
    // fills both tables in place of section 3's.
    for (const int rok : {2016, 2017, 2018, 2019, 2020, 2021, 2023, 2024}) {
        const TDSMzpKod kod = TDSMzpKod::F_ODP_ZARIZENI;
        DS_InstalujTiskSeznamu(rok, kod, {katalog(s3), odpady, {}, {}, kody(s3), s3b});
        DS_InstalujTiskSeznamu(rok, kod, {kody(s3), nakladani, {}, {}, katalog(s3), s3b});
        DS_InstalujTiskSeznamu(rok, kod, {katalog(s3b), odpady, {}, {}, kody(s3b), {}});
        DS_InstalujTiskSeznamu(rok, kod, {kody(s3b), nakladani, {}, {}, katalog(s3b), {}});
    }
    // The compost's rows of the quantities.
    for (const int rok : {2021, 2023, 2024})
        DS_InstalujTiskSeznamu(rok, TDSMzpKod::F_ODP_KOMPOST,
                               {QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq"), QStringLiteral("frsetKompost"), {},
                                {}, {}, {}});

    // The head's pages: the first always; the section's page when the first section of its
    // name holds anything (2015: when there is one at all), the page of the tables by their
    // rows above.
    const auto strana = [](int pRok, TDSMzpKod pKod, int pStrana, const char* pSekce = nullptr, bool pSObsahem = true) {
        TTiskStrany s{QStringLiteral("Page%1").arg(pStrana)};
        if (pSekce) (pSObsahem ? s.SObsahem : s.Cesta) = QLatin1String(pSekce) + QStringLiteral("[1]");
        DS_InstalujTiskStrany(pRok, pKod, s);
    };
    strana(2015, TDSMzpKod::F_ODP_ZARIZENI, 1);
    strana(2015, TDSMzpKod::F_ODP_ZARIZENI, 2, "sekce2", false);
    strana(2015, TDSMzpKod::F_ODP_ZARIZENI, 3, "sekce3", false);
    for (const int rok : {2016, 2017, 2018, 2019, 2020, 2021, 2023, 2024}) {
        strana(rok, TDSMzpKod::F_ODP_ZARIZENI, 1);
        strana(rok, TDSMzpKod::F_ODP_ZARIZENI, 2, "sekce2");
        strana(rok, TDSMzpKod::F_ODP_ZARIZENI, 3, "sekce3");
        strana(rok, TDSMzpKod::F_ODP_ZARIZENI, 4, "sekce3b");
    }
    for (const int rok : {2020, 2021, 2023, 2024}) {
        strana(rok, TDSMzpKod::F_ODP_ZARIZENI_541_2020, 1);
        strana(rok, TDSMzpKod::F_ODP_ZARIZENI_541_2020, 2, "sekce2");
        strana(rok, TDSMzpKod::F_ODP_ZARIZENI_541_2020, 3, "sekce3");
    }
    for (const int rok : {2021, 2023, 2024}) strana(rok, TDSMzpKod::F_ODP_KOMPOST, 1);
}

}  // namespace

// The templates of this folder's resources (a static library registers them itself).
static void sablonyZarizeni() {
    Q_INIT_RESOURCE(facilities);
}

void DS_InstalujFormulareZarizeni() {
    sablonyZarizeni();
    instalujSeznamy();
    using R = TCteckaHlaseniRok;
    R::p_InstalujFormular(2015, TDSMzpKod::F_ODP_DO, tovarna<THlaseniDopravci2015>());
    R::p_InstalujFormular(2019, TDSMzpKod::F_ODP_DO, tovarna<THlaseni_F_ODP_DO_2019_1>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_ODP_DO, tovarna<THlaseni_F_ODP_DO_2020_1>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_ODP_OZD, tovarna<THlaseni_F_ODP_OZD_2020_1>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_ODP_OZD, tovarna<THlaseni_F_ODP_OZD_2021_1>());
    R::p_InstalujFormular(2023, TDSMzpKod::F_ODP_OZD, tovarna<THlaseni_F_ODP_OZD_2023_1>());
    R::p_InstalujFormular(2024, TDSMzpKod::F_ODP_OZD, tovarna<THlaseni_F_ODP_OZD_2024_1>());
    R::p_InstalujFormular(2015, TDSMzpKod::F_ODP_ZARIZENI, tovarnaZarizeni2015());
    R::p_InstalujFormular(2016, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2016_1>());
    R::p_InstalujFormular(2017, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2017_1>());
    R::p_InstalujFormular(2018, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2018_1>());
    R::p_InstalujFormular(2019, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2019_1>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2020_1>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2021_1>());
    R::p_InstalujFormular(2023, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2023_1>());
    R::p_InstalujFormular(2024, TDSMzpKod::F_ODP_ZARIZENI, tovarna2<THlaseniF_ODP_ZARIZENI_2024_1>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_ODP_ZARIZENI_541_2020,
                          tovarna2<THlaseniF_ODP_ZARIZENI_541_2020_2020_1>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_ODP_ZARIZENI_541_2020,
                          tovarna2<THlaseniF_ODP_ZARIZENI_541_2020_2021_1>());
    R::p_InstalujFormular(2023, TDSMzpKod::F_ODP_ZARIZENI_541_2020,
                          tovarna2<THlaseniF_ODP_ZARIZENI_541_2020_2023_1>());
    R::p_InstalujFormular(2024, TDSMzpKod::F_ODP_ZARIZENI_541_2020,
                          tovarna2<THlaseniF_ODP_ZARIZENI_541_2020_2024_1>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_ODP_KOMPOST, tovarna2<THlaseni_F_ODP_KOMPOST_2021_1>());
    R::p_InstalujFormular(2023, TDSMzpKod::F_ODP_KOMPOST, tovarna2<THlaseni_F_ODP_KOMPOST_2023>());
    R::p_InstalujFormular(2024, TDSMzpKod::F_ODP_KOMPOST, tovarna2<THlaseni_F_ODP_KOMPOST_2024>());
}
