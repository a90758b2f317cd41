// uHlaseni_F_ODPRZ_VOZ_2017_1: the vehicle take-back print form of the 2017 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_VOZ.h"

using TSekce1_ODPRZ_VOZ_2017 = TSekce1_ODPRZ_VOZEdice<2017>;
using THlaseni_F_ODPRZ_VOZ_2017 = THlaseni_F_ODPRZ_VOZEdice<2017>;
