// uHlaseni_ODP_PROD_AV_2018: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2018.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2018 = TSekce1_ODP_PROD_AVEdice<2018>;
using THlaseniF_ODP_PROD_AV_2018 = THlaseniF_ODP_PROD_AVEdice<2018>;
