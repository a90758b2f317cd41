// uHlaseni_ODP_PROD_2019: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2019.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2019 = TSekce1_ODP_PRODEdice<2019>;
using THlaseniF_ODP_PROD_2019 = THlaseniF_ODP_PRODEdice<2019>;
