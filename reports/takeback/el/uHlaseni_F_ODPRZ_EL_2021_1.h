// uHlaseni_F_ODPRZ_EL_2021_1: the electrical-equipment take-back print form of the 2021 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_EL.h"

using TSekce1_ODPRZ_EL_2021 = TSekce1_ODPRZ_ELEdice<2021>;
using THlaseni_F_ODPRZ_EL_2021 = THlaseni_F_ODPRZ_ELEdice<2021>;
