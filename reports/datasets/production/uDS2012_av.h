// uDS2012_av: the data set of the annual report on the processing of end-of-life
// vehicles, form "F_ODP_PROD_AV": list 2 (selected vehicles with make and count),
// list 3 (the other wastes), sections 4 and 5 (lists 4 and 5); its import and export.
#pragma once

#include "uDS2012ProdVarianta.h"

// List 4 of an export (masses in tonnes, shares in per cent).
struct TVrakyList4Udaje {
    bool _IsEmpty = true;
    qint32 PocetVybranych = 0;
    double HmVybranychDleTp = 0;
    double HmVybranychSkutecna = 0;
    double HmOpetovneVyuziti = 0;
    double HmOdpC00 = 0;
    double HmOdpZustatek = 0;
    double HmOdpXN8 = 0;
    double HmZOdberMaterial = 0;
    double HmZOdberEnergetik = 0;
    double HmXN3 = 0;
    double HmXN10 = 0;
    double HmOdpMater_sredr = 0;
    double HmOdpEner_sredr = 0;
    double HmOdpOdst_sredr = 0;
    double HmOdpMater_mimosredr = 0;
    double HmOdpEner_mimosredr = 0;
    double HmOdpOdst_mimosredr = 0;
    double ProcOpetPouzVyuz = 0;
    double ProcOpetPouzRecykl = 0;

    void Clear() { *this = TVrakyList4Udaje(); }
};

// List 5 of an export (ZK ferrous metals, NK non-ferrous metals, TF heavy fraction,
// LF light fraction).
struct TVrakyList5Udaje {
    bool _IsEmpty = true;
    double HmCelkem160106 = 0;
    double HmCelkem160117 = 0;
    double HmCelkem = 0;
    double PodilZK = 0;
    double PodilNK = 0;
    double PodilTF = 0;
    double PodilLF = 0;
    double Nakl_ZK_Ener = 0;
    double Nakl_NK_Ener = 0;
    double Nakl_TF_Ener = 0;
    double Nakl_LF_Ener = 0;
    double Nakl_ZK_Mater = 0;
    double Nakl_NK_Mater = 0;
    double Nakl_TF_Mater = 0;
    double Nakl_LF_Mater = 0;
    double Nakl_ZK_Odst = 0;
    double Nakl_NK_Odst = 0;
    double Nakl_TF_Odst = 0;
    double Nakl_LF_Odst = 0;
    double NaklEnerCelkem = 0;
    double NaklMaterCelkem = 0;
    double NaklOdstCelkem = 0;

    void Clear() { *this = TVrakyList5Udaje(); }
};

class TDS2012_av : public TDS2012ProdVarianta {
  public:
    TDS2012_av(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
               const TVrakyList4Udaje& pUdajeList4, const TVrakyList5Udaje& pUdajeList5,
               TLogProcedure pLogProcedure);
    ~TDS2012_av() override;

    QString Formular() const override { return QStringLiteral("F_ODP_PROD_AV"); }
    TDS2012HlaseniType TypHlaseni() const override { return hlasProdAv; }

    // The base rule; for 2012 "2012" and "3".
    void GetVersionRevision(QString& pVersion, QString& pRevision) override;
    bool Import2MemTable(TDS2012Subjekt& Ohlasovatel) override;
    // The quantities and counts of the lists 2 to 5, and the year.
    void KontrolujCislaImportu() const override;
    // The base storing, then lists 4 and 5 into a main program database.
    bool Import2Db(db::Database* ImportDatabase, TDS2012Subjekt& Ohlasovatel,
                   TJePovolenyOdpad pJePovolenyOdpad) override;

    // One balance line of list 2 (make name through the code-book of the database, or
    // the built-in one without a main program database).
    TDS2012Odpad GetOdpadFromOdpad2Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu, const QString& NazevOdpadu,
                                       const QString& KategorieOdpadu, const QString& VyrobniZnackaAuta,
                                       const TDSXml& Bilance);
    // One balance line of list 3.
    static TDS2012Odpad GetOdpadFromOdpad3Seq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                              const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                              const TDSXml& Bilance);
    static double p_XmlTextNaCislo(const QString& pText, int pDesetin) { return DS_XmlTextNaCislo(pText, pDesetin); }

    // --- Export (uDS2012AvExport.cpp) --------------------------------------------
    // Lists 2 and 3 and the partner list.
    void ExportovatSekci2(const TSubjekt& pSubjekt, const TProvozniCelek& pPc) override;
    // Sections 4 and 5 from the constructor's records (subject scopes only, and only
    // when ExportovatSekci4 / ExportovatSekci5 say so).
    void p_ZapisSekci4(const TSubjekt& pSubjekt);
    void p_ZapisSekci5(const TSubjekt& pSubjekt);
    // The subject took over selected vehicles (160104, BN30, kind "V") in the year and
    // has its stored list 4 of the year.
    static bool ExportovatSekci4(qint64 pIdSub, quint16 pRok, db::Database* pDb);
    // The subject has its stored list 5 of the year.
    static bool ExportovatSekci5(qint64 pIdSub, quint16 pRok, db::Database* pDb);
    // The list queries over the prepared table, named by the one placeholder "%s".
    static QString GetSqlList2();
    static QString GetSqlList3();
    // The values of list 5 rounded as the report needs them (halves away from zero).
    static long double List5ZaokrouhleniHmotnost(long double pValue);
    static long double List5ZaokrouhleniPodil(long double pValue);
    static long double List5ZaokrouhleniNakladani(long double pValue);
    // An amount of lists 2 and 3: three decimals with the decimal point.
    static QString p_FloatToXmlText3(double pValue);

    const TVrakyList4Udaje& UdajeList4() const { return FUdajeList4; }
    const TVrakyList5Udaje& UdajeList5() const { return FUdajeList5; }
    TDSXml Xml_F_ODP_PROD_AV() const { return Koren(); }

  protected:
    // Lists 2 and 3.
    std::vector<TSeznamOdpadu> p_SeznamyOdpadu() const override;
    void p_BilanceOdpadu(int pSeznam, const TDSXml& pOdpad, qint64 pIdSub,
                         const std::function<void(const TDS2012Odpad&)>& pBilance) override;
    void p_IdentifikatoryProvozovny(const TDSXml& pProvozovna, int pRok, QString& pIcz, QString& pIcp) override;
    QString p_TypHlaseniParametru() const override { return QStringLiteral("4_352/2008"); }
    void p_ExportujDalsiSekce(const TSubjekt& pSubjekt) override;

    // Section 4 or 5 of the loaded report into VRAK_LIST4_IMPORT / VRAK_LIST5_IMPORT
    // under (pIdSub, gRokDS), replacing a stored row; only for the vehicle evidence
    // (TypEvi 4). False after a warning box.
    bool p_ImportList4(db::Database* ImportDatabase, qint64 pIdSub);
    bool p_ImportList5(db::Database* ImportDatabase, qint64 pIdSub);

  private:
    TVrakyList4Udaje FUdajeList4;
    TVrakyList5Udaje FUdajeList5;
};

// The stored list 4 or 5 of a subject and year (VRAK_LIST4_IMPORT, VRAK_LIST5_IMPORT),
// for a caller that exports what was imported; a cleared record when there is no row.
TVrakyList4Udaje DS_NactiVrakyList4(db::Database* pDb, qint64 pIdSub, int pRok);
TVrakyList5Udaje DS_NactiVrakyList5(db::Database* pDb, qint64 pIdSub, int pRok);
