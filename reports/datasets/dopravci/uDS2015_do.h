// uDS2015_do: the data set of the transporter notification, form "F_ODP_DO" of the
// 2015 schema on (also the class of the "F_ODP_OZD" and "F_ODP_ZARIZENI_541_2020"
// reports): a transporter company at its seat reports one dated event of its
// operation. The import stores the company and the transporter row; the export writes
// the notification of a request record.
#pragma once

#include <QDate>
#include <QDateTime>

#include "uDSHlaseniDokumentu.h"

// The export request: the subject, the year, the kind of the event ("Z" start, "P"
// interruption, "O" resumption, "U" end; any case) and its date.
struct TDS2015_Do_Udaje {
    qint64 IdSub = -1;
    quint16 Rok = 0;
    QString TypZmeny;
    QDate DatumZmeny;

    void Init() { *this = TDS2015_Do_Udaje(); }
};

class TDS2015_do : public TDSHlaseniDokumentu {
  public:
    TDS2015_do(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2015_do() override;

    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The whole import in one transaction of ImportDatabase: committed on success,
    // rolled back on any failure (raised with its Czech text).
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // The base export (records scope, year and callback; false, no file): this form is
    // exported from a request record.
    using TDS2012::ExportData;
    // The notification of pUdaje.IdSub into XmlFile (a generated name when empty).
    // Raises without a database and for an unknown subject; any later failure is shown
    // as a warning and gives false (no file; an earlier file stays).
    bool ExportData(const TDS2015_Do_Udaje& pUdaje);
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;

    bool Import2Db(db::Database* ImportDatabase);
    // The report carries no parameters the data set takes over: an empty record.
    TDS2012SubParams GetSubParamsFromOhlasovatel() const;

    TDSXml Xml_F_ODP_DO() const { return Koren(); }

    TDS2015_Do_Udaje FUdaje;
    TSubjekt FSubjekt;
    TSubjekt FSubjektSidlo;

  private:
    void p_UlozDopravceDoDb(db::Database* ImportDatabase, const TSubjekt& pSubjekt);
    void ExportovatSekci1();
    void ExportovatSekci2();
};
