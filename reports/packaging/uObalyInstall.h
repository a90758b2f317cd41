// Installs the print forms of the packaging statements in the report reader.
#pragma once

void DS_InstalujFormulareObalu();
