#include "uZarizeniInstall.h"

#include <QtCore/qglobal.h>

#include "uCteckaHlaseniRoky.h"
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

}  // namespace

// The templates of this folder's resources (a static library registers them itself).
static void sablonyZarizeni() {
    Q_INIT_RESOURCE(facilities);
}

void DS_InstalujFormulareZarizeni() {
    sablonyZarizeni();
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
