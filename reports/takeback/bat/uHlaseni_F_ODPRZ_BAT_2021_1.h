// uHlaseni_F_ODPRZ_BAT_2021_1: the battery take-back print form of the 2021 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_BAT.h"

using TSekce1_ODPRZ_BAT_2021 = TSekce1_ODPRZ_BATEdice<2021>;
using THlaseni_F_ODPRZ_BAT_2021 = THlaseni_F_ODPRZ_BATEdice<2021>;
