// uHlaseni_F_ODPRZ_PNEU_2019_1: the tyre take-back print form of the 2019 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_PNEU.h"

using TSekce1_ODPRZ_PNEU_2019 = TSekce1_ODPRZ_PNEUEdice<2019>;
using THlaseni_F_ODPRZ_PNEU_2019 = THlaseni_F_ODPRZ_PNEUEdice<2019>;
