// The trader, broker and transporter report, edition 2021.
#pragma once

#include "uOperatori.h"

using TSekce1_ODP_OZD_2021_1 = TSekce1OperatorEdice<2021>;
using THlaseni_F_ODP_OZD_2021_1 = THlaseniOperatorEdice<TOperatorFormular::OZD, 2021>;
