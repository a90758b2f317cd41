// uHlaseni_ODP_PROD_EL_2016: the print form of the report of zpracovatele elektroodpadů (F_ODP_PROD_EL),
// edition 2016.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_EL_2016 = TSekce1_ODP_PROD_ELEdice<2016>;
using THlaseniF_ODP_PROD_EL_2016 = THlaseniF_ODP_PROD_ELEdice<2016>;
