// uHlaseni_F_ODPRZ_VOZ_2020_1: the vehicle take-back print form of the 2020 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_VOZ.h"

using TSekce1_ODPRZ_VOZ_2020 = TSekce1_ODPRZ_VOZEdice<2020>;
using THlaseni_F_ODPRZ_VOZ_2020 = THlaseni_F_ODPRZ_VOZEdice<2020>;
