// uHlaseni_ODP_PROD_2016: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2016.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2016 = TSekce1_ODP_PRODEdice<2016>;
using THlaseniF_ODP_PROD_2016 = THlaseniF_ODP_PRODEdice<2016>;
