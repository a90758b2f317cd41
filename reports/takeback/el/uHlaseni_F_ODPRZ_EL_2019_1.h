// uHlaseni_F_ODPRZ_EL_2019_1: the electrical-equipment take-back print form of the 2019 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_EL.h"

using TSekce1_ODPRZ_EL_2019 = TSekce1_ODPRZ_ELEdice<2019>;
using THlaseni_F_ODPRZ_EL_2019 = THlaseni_F_ODPRZ_ELEdice<2019>;
