// uHlaseni_F_ODPRZ_PNEU_2021_1: the tyre take-back print form of the 2021 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_PNEU.h"

using TSekce1_ODPRZ_PNEU_2021 = TSekce1_ODPRZ_PNEUEdice<2021>;
using THlaseni_F_ODPRZ_PNEU_2021 = THlaseni_F_ODPRZ_PNEUEdice<2021>;
