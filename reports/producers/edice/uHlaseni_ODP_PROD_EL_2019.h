// uHlaseni_ODP_PROD_EL_2019: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2019.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2019 = TSekce1_ODP_PROD_ELEdice<2019>;
using THlaseniF_ODP_PROD_EL_2019 = THlaseniF_ODP_PROD_ELEdice<2019>;
