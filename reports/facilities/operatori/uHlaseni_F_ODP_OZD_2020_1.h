// The trader, broker and transporter report, edition 2020.
#pragma once

#include "uOperatori.h"

using TSekce1_ODP_OZD_2020_1 = TSekce1OperatorEdice<2020>;
using THlaseni_F_ODP_OZD_2020_1 = THlaseniOperatorEdice<TOperatorFormular::OZD, 2020>;
