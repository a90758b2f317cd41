// The trader, broker and transporter report, edition 2023.
#pragma once

#include "uOperatori.h"

using TSekce1_ODP_OZD_2023_1 = TSekce1OperatorEdice<2023>;
using THlaseni_F_ODP_OZD_2023_1 = THlaseniOperatorEdice<TOperatorFormular::OZD, 2023>;
