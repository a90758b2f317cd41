// The statement of an authorised packaging company, edition 2020.
#pragma once

#include "uObalyAOS.h"

using TSekce1_OBL_AOS_2020 = TSekce1ObalyAOSEdice<2020>;
using THlaseni_F_OBL_AOS_2020 = THlaseniObalyAOSEdice<2020>;
