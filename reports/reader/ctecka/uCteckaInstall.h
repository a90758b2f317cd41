// uCteckaInstall: what the program calls once at its start so that the report reader
// serves the folders that show reports through it.
#pragma once

// Sets the handlers of the other folders that open a report in the reader.
void DS_InstalujCteckuHlaseni();
