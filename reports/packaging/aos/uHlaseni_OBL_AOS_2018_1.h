// The statement of an authorised packaging company, edition 2018.
#pragma once

#include "uObalyAOS.h"

using TSekce1_OBL_AOS_2018 = TSekce1ObalyAOSEdice<2018>;
using THlaseni_F_OBL_AOS_2018 = THlaseniObalyAOSEdice<2018>;
