// fDUNSELIcs: the stores (IČS) of the register of waste facilities; the facility window
// with the history page only.
#pragma once

#include "fDUNSELIcz.h"

class TfrmDUNSELIcs : public TfrmDUNSELIcz {
    Q_OBJECT
  public:
    static bool OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                         TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                         const QString& pKraj);
    static TfrmDUNSELIczIcpBase* VytvorFormular();

    QString TypZarizeniKod() const override { return QStringLiteral("S"); }
    QString NazevIdentifikatoru() const override { return QStringLiteral("IČS"); }
    QString OdkazZuzu() const override;

  protected:
    TfrmDUNSELIcs();
    QString HlavickaIdentifikatoru() const override;
    void PopisyPoli() override;
    QWidget* VychoziStranka() const override;
};
