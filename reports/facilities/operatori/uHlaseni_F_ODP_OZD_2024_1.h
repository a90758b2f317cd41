// The trader, broker and transporter report, edition 2024.
#pragma once

#include "uOperatori.h"

using TSekce1_ODP_OZD_2024_1 = TSekce1OperatorEdice<2024>;
using THlaseni_F_ODP_OZD_2024_1 = THlaseniOperatorEdice<TOperatorFormular::OZD, 2024>;
