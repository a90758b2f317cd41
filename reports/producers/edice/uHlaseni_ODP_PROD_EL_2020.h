// uHlaseni_ODP_PROD_EL_2020: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2020.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2020 = TSekce1_ODP_PROD_ELEdice<2020>;
using THlaseniF_ODP_PROD_EL_2020 = THlaseniF_ODP_PROD_ELEdice<2020>;
