// The composting report, edition 2024.
#pragma once

#include "uKompost.h"

using TSekce1_F_ODP_KOMPOST_2024 = TSekce1KompostEdice<2024>;
using THlaseni_F_ODP_KOMPOST_2024 = THlaseniKompostEdice<2024>;
