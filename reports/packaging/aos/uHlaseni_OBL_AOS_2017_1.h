// The statement of an authorised packaging company, edition 2017.
#pragma once

#include "uObalyAOS.h"

using TSekce1_OBL_AOS_2017 = TSekce1ObalyAOSEdice<2017>;
using THlaseni_F_OBL_AOS_2017 = THlaseniObalyAOSEdice<2017>;
