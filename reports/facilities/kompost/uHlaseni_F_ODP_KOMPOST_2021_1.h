// The composting report, edition 2021 (also the files of 2022).
#pragma once

#include "uKompost.h"

using TSekce1_F_ODP_KOMPOST_2021_1 = TSekce1KompostEdice<2021>;
using THlaseni_F_ODP_KOMPOST_2021_1 = THlaseniKompostEdice<2021>;
