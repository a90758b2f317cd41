// uHlaseni_ODP_PROD_EL_2017: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2017.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2017 = TSekce1_ODP_PROD_ELEdice<2017>;
using THlaseniF_ODP_PROD_EL_2017 = THlaseniF_ODP_PROD_ELEdice<2017>;
