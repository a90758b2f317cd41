// uHlaseni_F_ODPRZ_EL_2018_1: the electrical-equipment take-back print form of the 2018 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_EL.h"

using TSekce1_ODPRZ_EL_2018 = TSekce1_ODPRZ_ELEdice<2018>;
using THlaseni_F_ODPRZ_EL_2018 = THlaseni_F_ODPRZ_ELEdice<2018>;
