// The facility report, edition 2016.
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2016_1 = TSekce1ZarizeniEdice<2016>;
using THlaseniF_ODP_ZARIZENI_2016_1 = THlaseniZarizeniEdice<2016>;
