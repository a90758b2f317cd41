// The facility report, edition 2023.
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2023_1 = TSekce1ZarizeniEdice<2023>;
using THlaseniF_ODP_ZARIZENI_2023_1 = THlaseniZarizeniEdice<2023>;
