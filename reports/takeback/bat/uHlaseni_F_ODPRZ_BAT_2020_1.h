// uHlaseni_F_ODPRZ_BAT_2020_1: the battery take-back print form of the 2020 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_BAT.h"

using TSekce1_ODPRZ_BAT_2020 = TSekce1_ODPRZ_BATEdice<2020>;
using THlaseni_F_ODPRZ_BAT_2020 = THlaseni_F_ODPRZ_BATEdice<2020>;
