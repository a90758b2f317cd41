// The annual packaging statement, edition 2017.
#pragma once

#include "uObalyRV.h"

using TSekce1_OBL_RV_2017 = TSekce1ObalyRVEdice<2017>;
using THlaseni_F_OBL_RV_2017 = THlaseniObalyRVEdice<2017>;
