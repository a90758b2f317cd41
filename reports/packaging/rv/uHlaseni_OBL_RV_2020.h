// The annual packaging statement, edition 2020.
#pragma once

#include "uObalyRV.h"

using TSekce1_OBL_RV_2020 = TSekce1ObalyRVEdice<2020>;
using THlaseni_F_OBL_RV_2020 = THlaseniObalyRVEdice<2020>;
