// uDS2012_do: the data set of the annual report of waste transporters, form "F_ODP_DO"
// of the 2012 schema (every transporter report before 2015): the reporter with its two
// vehicle counts imported into either database layout (DOPRAVCE, or FIRMA's vehicle
// count), the readers of the report reader, the header dialog and the export.
#pragma once

#include "uDSHlaseniDokumentu.h"

class TDS2012_do : public TDSHlaseniDokumentu {
  public:
    TDS2012_do(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2012_do() override;

    // The facility header dialog filled from the loaded report, unshown.
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The whole import in one transaction of ImportDatabase: committed on success,
    // rolled back on any failure (raised with its Czech text).
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // The report of the one subject pIdSub (scope and callback play no part) into
    // XmlFile (a generated name when empty). Raises without a database and for an
    // unknown subject; any later failure is shown as a warning and gives false (no
    // file; an earlier file stays).
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    // The reporter as seat or establishment: both carry the establishment's name and
    // address, the seat the establishment code "0".
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;

    // The reporter, its report parameters and the transporter row.
    bool Import2Db(db::Database* ImportDatabase);
    // Who filled the report in, the contacts and the two vehicle counts (also into
    // the two count fields), as the report gives them.
    TDS2012SubParams GetSubParamsFromOhlasovatel();

    TDSXml Xml_F_ODP_DO() const { return Koren(); }

    QString celkovyPocetVozidelProvozovny;
    QString celkovyPocetVozidel;

  protected:
    // The two vehicle counts.
    std::vector<TDSCiselnyPrvek> p_CiselnePrvky() const override;

  private:
    void p_UlozDopravceDoDb(db::Database* ImportDatabase, const TSubjekt& pSubjekt);
    void ExportovatSekci1(const TSubjekt& pSubjekt);
    void ExportovatSekci2();
};
