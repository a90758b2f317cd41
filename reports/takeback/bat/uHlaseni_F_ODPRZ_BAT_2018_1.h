// uHlaseni_F_ODPRZ_BAT_2018_1: the battery take-back print form of the 2018 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_BAT.h"

using TSekce1_ODPRZ_BAT_2018 = TSekce1_ODPRZ_BATEdice<2018>;
using THlaseni_F_ODPRZ_BAT_2018 = THlaseni_F_ODPRZ_BATEdice<2018>;
