// The facility report, edition 2019.
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2019_1 = TSekce1ZarizeniEdice<2019>;
using THlaseniF_ODP_ZARIZENI_2019_1 = THlaseniZarizeniEdice<2019>;
