// uHlaseni_F_ODPRZ_EL_2017_1: the electrical-equipment take-back print form of the 2017 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_EL.h"

using TSekce1_ODPRZ_EL_2017 = TSekce1_ODPRZ_ELEdice<2017>;
using THlaseni_F_ODPRZ_EL_2017 = THlaseni_F_ODPRZ_ELEdice<2017>;
