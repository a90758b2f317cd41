// uHlaseni_F_ODPRZ_EL_2020_1: the electrical-equipment take-back print form of the 2020 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_EL.h"

using TSekce1_ODPRZ_EL_2020 = TSekce1_ODPRZ_ELEdice<2020>;
using THlaseni_F_ODPRZ_EL_2020 = THlaseni_F_ODPRZ_ELEdice<2020>;
