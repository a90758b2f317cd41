// uDS2012_zar: the data set of the annual report of a waste facility, form "F_ODP_ZAR"
// of the 2012 schema: the import of a report with the facility and its approved wastes
// into either database layout, the readers of the report reader, the header dialog,
// and the export of a subject's facility from the main program database.
#pragma once

#include "uDSHlaseniDokumentu.h"

class TDS2012_zar : public TDSHlaseniDokumentu {
  public:
    TDS2012_zar(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2012_zar() override;

    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The whole import in one transaction of ImportDatabase: committed on success,
    // rolled back on any failure (raised with its Czech text).
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // The facility report of the subject into XmlFile (a generated name when empty);
    // false after the warning box of a failure.
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;

    bool Import2Db(db::Database* ImportDatabase);
    TDS2012SubParams GetSubParamsFromOhlasovatel();
    TDS2012Zarizeni GetZarizeniFromSekce4(const TSubjekt& Ohlasovatel);

    TDSXml Xml_F_ODP_ZAR() const { return Koren(); }
    TDS2012Zarizeni zarizeni;

  protected:
    // The projected capacity and the year the operation ends.
    std::vector<TDSCiselnyPrvek> p_CiselnePrvky() const override;

  private:
    bool p_UlozZarizeniDoDb(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel);
    qint64 p_IdMajiteleZarizeni(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel);
    void p_KodyMajiteleZarizeni(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel, QString& pKod,
                                QString& pZuj, QString& pPro);

    bool p_NactiZarizeni(const TSubjekt& pSubjekt);
    void p_ExportujSekci1(const TSubjekt& pSubjekt);
    void p_ExportujSekci2();
    void p_ExportujSekci3();
    void p_ExportujSekci4();
};
