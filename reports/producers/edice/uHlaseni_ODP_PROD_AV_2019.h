// uHlaseni_ODP_PROD_AV_2019: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2019.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2019 = TSekce1_ODP_PROD_AVEdice<2019>;
using THlaseniF_ODP_PROD_AV_2019 = THlaseniF_ODP_PROD_AVEdice<2019>;
