// uHlaseni_ODP_PROD_EL_2024: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2024.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2024 = TSekce1_ODP_PROD_ELEdice<2024>;
using THlaseniF_ODP_PROD_EL_2024 = THlaseniF_ODP_PROD_ELEdice<2024>;
