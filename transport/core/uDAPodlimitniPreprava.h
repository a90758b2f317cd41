// uDAPodlimitniPreprava: whether a transport is exempt under ADR 1.1.3.6 (quantities
// per transport unit under the limit of 1,000 points).
#pragma once

#include <QString>

#include "uDAADR.h"

namespace db {
class Database;
}

class TPodlimitniPreprava {
  public:
    struct TKgLtBody {
        double KgLt = 0;
        double Body = 0;
        void Clear() { KgLt = Body = 0; }
        QString KtgLtAsString() const;
        QString BodyAsString() const;
    };

    TPodlimitniPreprava(db::Database* pDB, qint64 pIdPrepravy);

    void Vypocitat();
    double CelkemBodu() const;
    QString CelkemBoduAsString() const;
    QString PodlimitniAnoNe() const;

    // The points of one kilogram or litre of a waste of the transport category.
    static double Nasobitel(const QString& pKategorie, const QString& pUnCislo);

    TKgLtBody Ktg1, Ktg2, Ktg3, Ktg4;
    bool JePodlimitni = false;
    bool ObsahujeKategorii0 = false;

  private:
    db::Database* FDB;
    qint64 FIdPrepravy;
};
