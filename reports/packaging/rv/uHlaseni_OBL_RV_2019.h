// The annual packaging statement, edition 2019.
#pragma once

#include "uObalyRV.h"

using TSekce1_OBL_RV_2019 = TSekce1ObalyRVEdice<2019>;
using THlaseni_F_OBL_RV_2019 = THlaseniObalyRVEdice<2019>;
