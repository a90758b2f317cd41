// uDS2015_zar: the data set of the annual facility report "F_ODP_ZARIZENI" of the 2015
// edition on: the import of the reporter with its report parameters, the header
// dialog, and the export of a request record with the facility of ZARIZENI, its
// approved wastes and handling codes.
#pragma once

#include <QDate>

#include "uDSHlaseniDokumentu.h"

// The kind of a facility report: the legal basis in section 1 and which of sections 2
// and 3 the export writes.
enum TDS2015_Zar_TypHLaseni {
    zar14_1,    // par14Odst1, section 2
    zar14_2,    // par14Odst2, section 3
    zar14kaly,  // par33bOdst1, section 1 only
    zar33,      // par33bOdst1, section 3
};

// The export request.
struct TDS2015_Zar_Udaje {
    qint64 IdSub = -1;
    quint16 Rok = 0;
    QString ICZ;
    QString TypZmeny;  // "Z", "P", "O", "U" in any case
    QDate DatumZmeny;
    bool PrvniHlaseni = false;
    TDS2015_Zar_TypHLaseni TypHlaseni = zar14_1;
};

void InitDS2015ZarUdaje(TDS2015_Zar_Udaje& pUdaje);

class TDS2015_zar : public TDSHlaseniDokumentu {
  public:
    TDS2015_zar(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2015_zar() override;

    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The reporter and its report parameters in one transaction of ImportDatabase:
    // committed on success, rolled back on any failure (raised with its Czech text).
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // The base export (records scope, year and callback; false, no file): this form is
    // exported from a request record.
    using TDS2012::ExportData;
    // The report of the request into XmlFile (a generated name when empty). Raises
    // without a database and for an unknown subject; any later failure is shown (a
    // missing facility row as "Neznámá chyba, operace byla přerušena.") and gives
    // false, no file (an earlier file stays).
    bool ExportData(const TDS2015_Zar_Udaje& pUdaje);
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;

    bool Import2Db(db::Database* ImportDatabase);
    // The person who filled the report in and the contacts.
    TDS2012SubParams GetSubParamsFromOhlasovatel();

    TDSXml Xml_F_ODP_ZARIZENI() const { return Koren(); }

    TDS2015_Zar_Udaje FUdaje;
    TSubjekt FSubjekt;
    TSubjekt FSubjektSidlo;

  private:
    // The facility row of the export.
    struct TZarizeni {
        qint64 poradCis = 0;
        bool mobilni = false, integrovanePovoleni = false;
        QString pid, techNazev, techPopis, techVyrobce, kodyNakl;
        double sourX = 0, sourY = 0;
        qint64 kapProj = 0, rocniKapacita = 0, denniKapacita = 0, maxKapacita = 0;
    };

    void p_ExportSekce1();
    void p_ExportSekce2();
    void p_ExportSekce3();
    bool p_NactiZarizeni(TZarizeni& pZarizeni);
    void p_ExportKatalogOdpadu(const TDSXml& pSekce3, qint64 pPoradCis);
    QString p_NazevKoduNakladani(const QString& pKod);
};
