// uHlaseni_ODP_PROD_AV_2024: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2024.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2024 = TSekce1_ODP_PROD_AVEdice<2024>;
using THlaseniF_ODP_PROD_AV_2024 = THlaseniF_ODP_PROD_AVEdice<2024>;
