// uDAVuzTisk: the print of the vehicle list with the template "Vuzsezn.pts" of the print
// folder (data source "setVozy": the list's columns).
#pragma once

#include <QString>

class TRodivReport;

namespace db {
class DataSet;
}
namespace report {
class DataSetSource;
}

class TDAVuzTisk {
  public:
    TDAVuzTisk() = delete;
    static constexpr const char* cSablona = "Vuzsezn.pts";
    // Sets the job up for the list pSet and the print folder.
    static void Priprav(TRodivReport& pSestava, report::DataSetSource& pData, db::DataSet* pSet,
                        const QString& pPathPrn);
    // Prints (preview first) through the printing service; failures are shown.
    static void Tiskni(db::DataSet* pSet, const QString& pPathPrn);
};
