// uHlaseni_F_ODPRZ_PNEU_2018_1: the tyre take-back print form of the 2018 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_PNEU.h"

using TSekce1_ODPRZ_PNEU_2018 = TSekce1_ODPRZ_PNEUEdice<2018>;
using THlaseni_F_ODPRZ_PNEU_2018 = THlaseni_F_ODPRZ_PNEUEdice<2018>;
