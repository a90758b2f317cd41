// The statement of an authorised packaging company, edition 2019.
#pragma once

#include "uObalyAOS.h"

using TSekce1_OBL_AOS_2019 = TSekce1ObalyAOSEdice<2019>;
using THlaseni_F_OBL_AOS_2019 = THlaseniObalyAOSEdice<2019>;
