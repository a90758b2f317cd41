// uHlaseni_F_ODPRZ_VOZ_2016_1: the vehicle take-back print form of the 2016 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_VOZ.h"

using TSekce1_ODPRZ_VOZ_2016 = TSekce1_ODPRZ_VOZEdice<2016>;
using THlaseni_F_ODPRZ_VOZ_2016 = THlaseni_F_ODPRZ_VOZEdice<2016>;
