// uHlaseni_F_ODPRZ_BAT_2016_1: the battery take-back print form of the 2016 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_BAT.h"

using TSekce1_ODPRZ_BAT_2016 = TSekce1_ODPRZ_BATEdice<2016>;
using THlaseni_F_ODPRZ_BAT_2016 = THlaseni_F_ODPRZ_BATEdice<2016>;
