// uHlaseni_F_ODPRZ_PNEU_2016_1: the tyre take-back print form of the 2016 edition.
#pragma once

#include "uHlaseni_F_ODPRZ_PNEU.h"

using TSekce1_ODPRZ_PNEU_2016 = TSekce1_ODPRZ_PNEUEdice<2016>;
using THlaseni_F_ODPRZ_PNEU_2016 = THlaseni_F_ODPRZ_PNEUEdice<2016>;
