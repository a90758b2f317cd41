// uHlaseni_ODP_PROD_EL_2023: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2023.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2023 = TSekce1_ODP_PROD_ELEdice<2023>;
using THlaseniF_ODP_PROD_EL_2023 = THlaseniF_ODP_PROD_ELEdice<2023>;
