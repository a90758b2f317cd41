// uHlaseniDopravci2015: the transporter report of the 2015 design (reports of version
// 2015 and the transporter reports of 2016 to 2018): section 1 copied into the records
// of TSekce1, the authority and the activity dates read from the report.
#pragma once

#include "uHlaseni2015.h"

class THlaseniDopravci2015 : public THlaseni2015 {
  public:
    explicit THlaseniDopravci2015(const QString& pXmlSouborCesta);

    bool p_LoadXmlObject(const QString& pXmlSouborCesta) override;
    bool p_ImportDat() override;
    // The variable list is emptied (names that are no variable then print empty) and
    // only what this report holds is defined.
    void p_VyplnReport(report::Report* pReport) override;
};
