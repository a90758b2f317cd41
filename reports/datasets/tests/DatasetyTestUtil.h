// Helpers of the data-set tests: a data standard of no report class, for the routines
// that every class shares (a test adds what it needs by deriving).
#pragma once

#include "uDS2012.h"

namespace datasetytest {

class TZkusebniDS : public TDS2012 {
  public:
    using TDS2012::TDS2012;
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override { return nullptr; }
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz) override { return {}; }
    int GetRokHlaseni() override { return 0; }
    bool Import2Object() override { return true; }
};

}  // namespace datasetytest
