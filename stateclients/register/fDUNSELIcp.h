// fDUNSELIcp: the establishments (IČP) of the trade register in the register database,
// with the activities of the current establishment; and the direct look-up of one
// establishment's address.
#pragma once

#include "fDUNSELIczIcpBase.h"

class TfrmDUNSELIcp : public TfrmDUNSELIczIcpBase {
    Q_OBJECT
  public:
    static bool OpenForm(const QString& pIco, quint16 pRok, db::Database* pDbDunsel, db::Database* pDbMain,
                         TDUNSELAdresa& pVyber, TDunselIczOtevreni pOtevreni, const QString& pNazev,
                         const QString& pKraj);
    static TfrmDUNSELIczIcpBase* VytvorFormular();
    // Fills ICO, Ulice, Obec, PSC, ZUJ of the establishment pSubjekt.ICP; true when found.
    static bool GetSubjekt(db::Database* pDbDunsel, TDUNSELAdresa& pSubjekt);

    ~TfrmDUNSELIcp() override;
    TADBGrid20* grdCinnost;
    std::unique_ptr<db::DataSet> pSetCinnost;

  protected:
    TfrmDUNSELIcp();
    QString GetMasterSql() override;
    void PrevezmiVyber() override;
    void PoOtevreniMasteru() override;
    void Zobrazeni() override;
};
