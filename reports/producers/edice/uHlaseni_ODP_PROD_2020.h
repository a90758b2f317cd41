// uHlaseni_ODP_PROD_2020: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2020.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2020 = TSekce1_ODP_PRODEdice<2020>;
using THlaseniF_ODP_PROD_2020 = THlaseniF_ODP_PRODEdice<2020>;
