// uHlaseni_F_ODPRZ_BAT_2019_1: the battery take-back print form of the 2019 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_BAT.h"

using TSekce1_ODPRZ_BAT_2019 = TSekce1_ODPRZ_BATEdice<2019>;
using THlaseni_F_ODPRZ_BAT_2019 = THlaseni_F_ODPRZ_BATEdice<2019>;
