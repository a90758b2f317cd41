// uHlaseni_ODP_PROD_2017: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2017.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2017 = TSekce1_ODP_PRODEdice<2017>;
using THlaseniF_ODP_PROD_2017 = THlaseniF_ODP_PRODEdice<2017>;
