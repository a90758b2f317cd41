// uHlaseni_ODP_PROD_AV_2017: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2017.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2017 = TSekce1_ODP_PROD_AVEdice<2017>;
using THlaseniF_ODP_PROD_AV_2017 = THlaseniF_ODP_PROD_AVEdice<2017>;
