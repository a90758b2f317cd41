// The facility report, edition 2018.
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2018_1 = TSekce1ZarizeniEdice<2018>;
using THlaseniF_ODP_ZARIZENI_2018_1 = THlaseniZarizeniEdice<2018>;
