// uHlaseni_ODP_PROD_AV_2021: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2021.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2021 = TSekce1_ODP_PROD_AVEdice<2021>;
using THlaseniF_ODP_PROD_AV_2021 = THlaseniF_ODP_PROD_AVEdice<2021>;
