// Installs the print forms of the facility and operator reports in the report reader.
#pragma once

void DS_InstalujFormulareZarizeni();
