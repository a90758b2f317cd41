// uOznacovaniSubjektu: the per-user marks of subjects (table SUB_VYBER).
//
// The subject list shows and sets the marks; bulk work such as the VAT-number check
// runs on the subjects the current user has marked. Every method runs its statements
// on the given query, values as parameters, and leaves the commit to the caller; an
// error is shown in a box with the method's context and gives false.
#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

namespace db {
class DataSet;
class Query;
}  // namespace db

class TOznacovaniSubjektu {
  public:
    TOznacovaniSubjektu() = delete;

    // Switches the user's mark of the subject (SUBJEKT_VYBER).
    static bool p_OznacOdznacSubjekt(qint64 pIdSub, const QString& pUserLogin, db::Query& pQry);
    // Marks every row of the data set that is not marked yet; the data set returns to
    // the row that was current. A wait window shows the progress.
    static bool p_OznacZobrazeneSubjekty(const QString& pUserLogin, db::DataSet& pSet, db::Query& pQry);
    static bool p_OdznacSubjekt(qint64 pIdSub, const QString& pUserLogin, db::Query& pQry);
    static bool p_OdznacVsechnySubjekty(const QString& pUserLogin, db::Query& pQry);

  private:
    static bool p_ProvedSql(db::Query& pQry, const QString& pSql, const QVariantMap& pParams,
                            const QString& pKontext);
};
