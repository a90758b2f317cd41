// The annual packaging statement, edition 2016.
#pragma once

#include "uObalyRV.h"

using TSekce1_OBL_RV_2016 = TSekce1ObalyRVEdice<2016>;
using THlaseni_F_OBL_RV_2016 = THlaseniObalyRVEdice<2016>;
