// uHlaseni_F_ODPRZ_BAT_2017_1: the battery take-back print form of the 2017 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_BAT.h"

using TSekce1_ODPRZ_BAT_2017 = TSekce1_ODPRZ_BATEdice<2017>;
using THlaseni_F_ODPRZ_BAT_2017 = THlaseni_F_ODPRZ_BATEdice<2017>;
