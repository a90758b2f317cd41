// uDS2012_skl: the data set of the annual landfill report, form "F_ODP_SKL" of the
// 2012 schema: the import of a report with its landfill, capacity groups and bank
// statement into either database layout, the readers of the report reader, the header
// dialog, and the export of a subject's landfill from the main program database.
#pragma once

#include "uDSHlaseniDokumentu.h"
#include "uDSDialogSouboru.h"

class TDS2012_skl : public TDSHlaseniDokumentu {
  public:
    TDS2012_skl(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin, TLogProcedure pLogProcedure);
    ~TDS2012_skl() override;

    // The facility header dialog filled from the loaded report, unshown.
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override;
    // The whole import in one transaction of ImportDatabase: committed on success,
    // rolled back on any failure (raised with its Czech text).
    bool ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) override;
    // The landfill report of the subject into XmlFile (a generated name when empty);
    // false when the subject has no landfill or after the warning box of a failure.
    bool ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                    TPripravaOdpaduProExport pOnPripravOdpady) override;
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) override;

    // Stores the loaded report; false when a check stops the import.
    bool Import2Db(db::Database* ImportDatabase);
    // The person who filled the report in and the contacts, over the caller's record.
    TDS2012SubParams GetSubParamsFromOhlasovatel(TDS2012SubParams pSubParams = TDS2012SubParams());
    // The landfill of section 4 with the site of section 2 and the owner of section 3,
    // over the caller's record.
    TDS2012Skladka GetSkladkaFromSekce4(const TSubjekt& Ohlasovatel, TDS2012Skladka pSkladka = TDS2012Skladka());

    // "S_IO" -> "S-IO" (and S_OO, S_NO), without regard to case.
    static QString p_KodSkupinyZXml(const QString& pKod);
    // "S-IO" -> "S_IO" (and S-OO, S-NO), without regard to case.
    static QString p_KodSkupinyDoXml(const QString& pKod);
    // True inside the batch import program "olm8imp.exe".
    bool p_BeziImportOlm8() const;

    TDSXml Xml_F_ODP_SKL() const { return Koren(); }
    TDS2012Skladka Skladka;

    // The save dialog of the bank statement on import, the open dialog on export.
    TDSDialogSouboru OnDialogSouboru = DS_DialogSouboruVychozi;
    // The running program's file name as p_BeziImportOlm8 sees it; empty: the real one.
    QString NazevProgramu;

  protected:
    // The capacities, the financial reserve and the years of operation.
    std::vector<TDSCiselnyPrvek> p_CiselnePrvky() const override;

  private:
    void p_UlozSkladkuDoDb(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel);
    qint64 p_IdMajiteleSkladky(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel);
    void p_KodyMajiteleSkladky(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel, QString& pKod,
                               QString& pZuj, QString& pPro);
    void p_UlozVypis();

    // Export.
    bool p_NactiSkladkuZDb(const TSubjekt& pSubjekt);
    void p_NactiViceskupinovou(const db::Query& q);
    static int p_PoradiSkupiny(const db::Query& q, const QString& pKod);
    static QString p_KapacitaZDb(const db::Query& q, const QString& pSloupec);
    void p_ExportujSekci1(const TSubjekt& pSubjekt);
    void p_ExportujSekci2();
    void p_ExportujSekci3();
    void p_ExportujSekci4();
    static QString p_SouborDoBase64(const QString& pSoubor);
};
