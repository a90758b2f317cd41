// The annual packaging statement, edition 2018.
#pragma once

#include "uObalyRV.h"

using TSekce1_OBL_RV_2018 = TSekce1ObalyRVEdice<2018>;
using THlaseni_F_OBL_RV_2018 = THlaseniObalyRVEdice<2018>;
