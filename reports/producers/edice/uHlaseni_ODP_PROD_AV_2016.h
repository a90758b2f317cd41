// uHlaseni_ODP_PROD_AV_2016: the print form of the report of zpracovatele autovraků (F_ODP_PROD_AV), edition
// 2016.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_AV_2016 = TSekce1_ODP_PROD_AVEdice<2016>;
using THlaseniF_ODP_PROD_AV_2016 = THlaseniF_ODP_PROD_AVEdice<2016>;
