// uTiskyPuvodcuInstall: installs the producers' print forms (F_ODP_PROD, F_ODP_PROD_AV,
// F_ODP_PROD_EL of every edition) and their templates in the report reader.
#pragma once

// Called once at the program's start (beside DS_InstalujCteckuHlaseni).
void DS_InstalujTiskyPuvodcu();
