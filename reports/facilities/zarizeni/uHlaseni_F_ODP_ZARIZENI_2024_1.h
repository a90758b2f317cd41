// The facility report, edition 2024.
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2024_1 = TSekce1ZarizeniEdice<2024>;
using THlaseniF_ODP_ZARIZENI_2024_1 = THlaseniZarizeniEdice<2024>;
