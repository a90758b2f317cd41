#include "uDAVuzTisk.h"

#include "DARodivReport.h"
#include "DARodivReportTisk.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"

void TDAVuzTisk::Priprav(TRodivReport& pSestava, report::DataSetSource& pData, db::DataSet* pSet,
                         const QString& pPathPrn) {
    pData.setDataSet(pSet);
    pSestava.Folder = pPathPrn;
    pSestava.RepName = QString::fromLatin1(cSablona);
    pSestava.DataSource = &pData;
}

void TDAVuzTisk::Tiskni(db::DataSet* pSet, const QString& pPathPrn) {
    const int pozice = pSet->recNo();
    try {
        TRodivReport r;
        report::DataSetSource data(pSet, QStringLiteral("setVozy"));
        Priprav(r, data, pSet, pPathPrn);
        TRodivReportTisk::Print(&r, QString(), pPathPrn, r.RepName, 100, false, false, false);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
    pSet->setRecNo(pozice);
}
