// uHlaseni_ODP_PROD_2018: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2018.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2018 = TSekce1_ODP_PRODEdice<2018>;
using THlaseniF_ODP_PROD_2018 = THlaseniF_ODP_PRODEdice<2018>;
