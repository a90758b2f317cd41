#include "uObalyInstall.h"

#include <QtCore/qglobal.h>

#include "uCteckaHlaseniRoky.h"
#include "uHlaseni_OBL_AOS_2017_1.h"
#include "uHlaseni_OBL_AOS_2018_1.h"
#include "uHlaseni_OBL_AOS_2019_1.h"
#include "uHlaseni_OBL_AOS_2020_1.h"
#include "uHlaseni_OBL_AOS_2021_1.h"
#include "uHlaseniObaly2015.h"
#include "uHlaseni_OBL_RV_2016.h"
#include "uHlaseni_OBL_RV_2017.h"
#include "uHlaseni_OBL_RV_2018.h"
#include "uHlaseni_OBL_RV_2019.h"
#include "uHlaseni_OBL_RV_2020.h"
#include "uHlaseni_OBL_RV_2021.h"

namespace {

template <class T>
TFormularFactory tovarna() {
    return [](const QString& pCesta, const QList<TfrxDBDataset*>&) -> std::unique_ptr<THlaseni> {
        return THlaseniBasic::Vytvor<T>(pCesta);
    };
}

}  // namespace

// The templates and tables of this folder's resources (a static library registers them itself).
static void sablonyObalu() {
    Q_INIT_RESOURCE(packaging);
}

void DS_InstalujFormulareObalu() {
    sablonyObalu();
    using R = TCteckaHlaseniRok;
    R::p_InstalujFormular(2017, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2017>());
    R::p_InstalujFormular(2018, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2018>());
    R::p_InstalujFormular(2019, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2019>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2020>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2021>());
    R::p_InstalujFormular(2015, TDSMzpKod::F_OBL_RV, tovarna<THlaseniObaly2015>());
    R::p_InstalujFormular(2016, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2016>());
    R::p_InstalujFormular(2017, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2017>());
    R::p_InstalujFormular(2018, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2018>());
    R::p_InstalujFormular(2019, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2019>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2020>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2021>());
}
