// uHlaseni_ODP_PROD_2024: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2024.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2024 = TSekce1_ODP_PRODEdice<2024>;
using THlaseniF_ODP_PROD_2024 = THlaseniF_ODP_PRODEdice<2024>;
