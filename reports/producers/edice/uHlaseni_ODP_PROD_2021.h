// uHlaseni_ODP_PROD_2021: the print form of the report of odpadového hospodářství původce (F_ODP_PROD),
// edition 2021.
#pragma once

#include "uHlaseniOdpProd.h"

using TSekce1_ODP_PROD_2021 = TSekce1_ODP_PRODEdice<2021>;
using THlaseniF_ODP_PROD_2021 = THlaseniF_ODP_PRODEdice<2021>;
