// uHlaseni_ODP_PROD_AV_2023: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2023.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2023 = TSekce1_ODP_PROD_AVEdice<2023>;
using THlaseniF_ODP_PROD_AV_2023 = THlaseniF_ODP_PROD_AVEdice<2023>;
