// uHlaseni_F_ODPRZ_PNEU_2017_1: the tyre take-back print form of the 2017 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_PNEU.h"

using TSekce1_ODPRZ_PNEU_2017 = TSekce1_ODPRZ_PNEUEdice<2017>;
using THlaseni_F_ODPRZ_PNEU_2017 = THlaseni_F_ODPRZ_PNEUEdice<2017>;
