// The facility report, edition 2021 (also the files of 2022).
#pragma once

#include "uZarizeni.h"

using TSekce1_ODP_ZARIZENI_2021_1 = TSekce1ZarizeniEdice<2021>;
using THlaseniF_ODP_ZARIZENI_2021_1 = THlaseniZarizeniEdice<2021>;
