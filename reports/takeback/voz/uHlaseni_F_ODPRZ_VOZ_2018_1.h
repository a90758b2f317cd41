// uHlaseni_F_ODPRZ_VOZ_2018_1: the vehicle take-back print form of the 2018 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_VOZ.h"

using TSekce1_ODPRZ_VOZ_2018 = TSekce1_ODPRZ_VOZEdice<2018>;
using THlaseni_F_ODPRZ_VOZ_2018 = THlaseni_F_ODPRZ_VOZEdice<2018>;
