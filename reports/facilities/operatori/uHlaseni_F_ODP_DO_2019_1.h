// The transporter report, edition 2019.
#pragma once

#include "uOperatori.h"

using TSekce1_ODP_DO_2019_1 = TSekce1OperatorEdice<2019>;
using THlaseni_F_ODP_DO_2019_1 = THlaseniOperatorEdice<TOperatorFormular::DO, 2019>;
