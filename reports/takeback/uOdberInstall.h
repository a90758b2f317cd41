// uOdberInstall: what the program calls once at its start so that the report reader
// prints the take-back reports: the print-form classes installed in the reader's form
// tables and the templates of this folder made known as resources.
#pragma once

void DS_InstalujOdberFormulare();
