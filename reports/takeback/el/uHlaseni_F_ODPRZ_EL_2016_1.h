// uHlaseni_F_ODPRZ_EL_2016_1: the electrical-equipment take-back print form of the 2016 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_EL.h"

using TSekce1_ODPRZ_EL_2016 = TSekce1_ODPRZ_ELEdice<2016>;
using THlaseni_F_ODPRZ_EL_2016 = THlaseni_F_ODPRZ_ELEdice<2016>;
