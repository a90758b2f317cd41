// uHlaseni_ODP_PROD_2023: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2023.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2023 = TSekce1_ODP_PRODEdice<2023>;
using THlaseniF_ODP_PROD_2023 = THlaseniF_ODP_PRODEdice<2023>;
