// uHlaseni_F_ODPRZ_VOZ_2019_1: the vehicle take-back print form of the 2019 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_VOZ.h"

using TSekce1_ODPRZ_VOZ_2019 = TSekce1_ODPRZ_VOZEdice<2019>;
using THlaseni_F_ODPRZ_VOZ_2019 = THlaseni_F_ODPRZ_VOZEdice<2019>;
