// The facility report under act 541/2020, edition 2020.
#pragma once

#include "uZarizeni541.h"

using TSekce1_ODP_ZARIZENI_541_2020_2020_1 = TSekce1Zarizeni541Edice<2020>;
using THlaseniF_ODP_ZARIZENI_541_2020_2020_1 = THlaseniZarizeni541Edice<2020>;
