// The facility report, edition 2020.
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2020_1 = TSekce1ZarizeniEdice<2020>;
using THlaseniF_ODP_ZARIZENI_2020_1 = THlaseniZarizeniEdice<2020>;
