// uHlaseni_ODP_PROD_AV_2020: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2020.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2020 = TSekce1_ODP_PROD_AVEdice<2020>;
using THlaseniF_ODP_PROD_AV_2020 = THlaseniF_ODP_PROD_AVEdice<2020>;
