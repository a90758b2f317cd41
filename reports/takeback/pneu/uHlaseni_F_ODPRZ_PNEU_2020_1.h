// uHlaseni_F_ODPRZ_PNEU_2020_1: the tyre take-back print form of the 2020 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_PNEU.h"

using TSekce1_ODPRZ_PNEU_2020 = TSekce1_ODPRZ_PNEUEdice<2020>;
using THlaseni_F_ODPRZ_PNEU_2020 = THlaseni_F_ODPRZ_PNEUEdice<2020>;
