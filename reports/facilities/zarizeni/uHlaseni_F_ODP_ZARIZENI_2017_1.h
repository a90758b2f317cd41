// The facility report, edition 2017.
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2017_1 = TSekce1ZarizeniEdice<2017>;
using THlaseniF_ODP_ZARIZENI_2017_1 = THlaseniZarizeniEdice<2017>;
