// uSekce1Zarizeni2015: page 1 of the 2015 facility and transport forms: the reporter
// and the person who filled the report in, from the read section 1.
#pragma once

#include "ReportModel.h"
#include "uHlaseni2015.h"

// "p1_ico" to "p1_vyplnildatum", each quoted; the address variables only for a Czech
// address, a date that section 1 did not read empty.
void DS_VyplnOhlasovatele2015(const TSekce1& pSekce1, report::Report* pReport);
