// The transporter report, edition 2020.
#pragma once

#include "uOperatori.h"

using TSekce1_ODP_DO_2020_1 = TSekce1OperatorEdice<2020>;
using THlaseni_F_ODP_DO_2020_1 = THlaseniOperatorEdice<TOperatorFormular::DO, 2020>;
