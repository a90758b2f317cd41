// uHlaseni_ODP_PROD_EL_2018: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2018.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2018 = TSekce1_ODP_PROD_ELEdice<2018>;
using THlaseniF_ODP_PROD_EL_2018 = THlaseniF_ODP_PROD_ELEdice<2018>;
