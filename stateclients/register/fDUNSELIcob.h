// fDUNSELIcob: the traders (IČOB) of the register of waste facilities; the facility
// window without the activity page.
#pragma once

#include "fDUNSELIcz.h"

class TfrmDUNSELIcob : public TfrmDUNSELIcz {
    Q_OBJECT
  public:
    static bool OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                         TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                         const QString& pKraj);
    static TfrmDUNSELIczIcpBase* VytvorFormular();

    QString TypZarizeniKod() const override { return QStringLiteral("O"); }
    QString NazevIdentifikatoru() const override { return QStringLiteral("IČOB"); }
    QString OdkazZuzu() const override;

  protected:
    TfrmDUNSELIcob();
    QString HlavickaIdentifikatoru() const override;
    void PopisyPoli() override;
    QWidget* VychoziStranka() const override;
};
