// uDS2012_el: the data set of the annual report on the processing of waste electrical
// and electronic equipment, form "F_ODP_PROD_EL": one waste list whose wastes carry the
// group of the equipment; its import and export.
#pragma once

#include "uDS2012ProdVarianta.h"

class TDS2012_el : public TDS2012ProdVarianta {
  public:
    TDS2012_el(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2012_el() override;

    QString Formular() const override { return QStringLiteral("F_ODP_PROD_EL"); }
    TDS2012HlaseniType TypHlaseni() const override { return hlasProdEl; }

    bool Import2MemTable(TDS2012Subjekt& Ohlasovatel) override;
    // The quantities of the balance lines and the year.
    void KontrolujCislaImportu() const override;
    // One balance line as a waste record with its equipment group.
    static TDS2012Odpad GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                             const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                             const QString& elektroSkupina, const TDSXml& Bilance);
    // --- Export (uDS2012ElExport.cpp) --------------------------------------------
    // The one waste list with the equipment groups, and the partner list.
    void ExportovatSekci2(const TSubjekt& pSubjekt, const TProvozniCelek& pPc) override;
    // The export query over the prepared table, named by the one placeholder "%s".
    static QString GetSqlOdpady();

    TDSXml Xml_F_ODP_PROD_EL() const { return Koren(); }

  protected:
    // The one waste list.
    std::vector<TSeznamOdpadu> p_SeznamyOdpadu() const override;
    void p_BilanceOdpadu(int pSeznam, const TDSXml& pOdpad, qint64 pIdSub,
                         const std::function<void(const TDS2012Odpad&)>& pBilance) override;
    void p_IdentifikatoryProvozovny(const TDSXml& pProvozovna, int pRok, QString& pIcz, QString& pIcp) override;
    bool p_ZujBezOchrany() const override { return true; }
    QString p_TypHlaseniParametru() const override { return QStringLiteral("8_352/2005"); }
    bool p_PopisPredSekci() const override { return false; }
};
