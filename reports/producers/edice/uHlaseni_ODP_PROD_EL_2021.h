// uHlaseni_ODP_PROD_EL_2021: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2021.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2021 = TSekce1_ODP_PROD_ELEdice<2021>;
using THlaseniF_ODP_PROD_EL_2021 = THlaseniF_ODP_PROD_ELEdice<2021>;
