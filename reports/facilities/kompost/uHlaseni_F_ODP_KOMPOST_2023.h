// The composting report, edition 2023.
#pragma once

#include "uKompost.h"

using TSekce1_F_ODP_KOMPOST_2023 = TSekce1KompostEdice<2023>;
using THlaseni_F_ODP_KOMPOST_2023 = THlaseniKompostEdice<2023>;
