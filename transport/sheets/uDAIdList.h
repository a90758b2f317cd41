// uDAIdList: the data of the identification sheets of hazardous wastes ("Identifikační
// list nebezpečného odpadu"): the sheet record with its ADR part, and the shared
// look-ups of the sheet forms (the base query of the lists, finding the sheet of a
// waste, the counts of the user's marks, the vehicle drawings).
//
// Tables: IDLIST (one row per sheet, SABLONA = 1 for a template) and IDLIST_VYBER (the
// sheets each user has marked: ID_IDL, UZIV).
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class QPixmap;

namespace db {
class DataSet;
class Query;
}

// The ADR data of one UN entry (ADR32A).
struct TAdr32 {
    QString NAZEV;
    QString IDC_NEBEZP;
    QString LQ;
    QString UNCISLO;
    QString TRIDA;
    QString KLASIFIKACE;
    QString TUNEL_KOD;
    QString OBAL_SKUP;

    void Init();
    // Empties, then copies every field from the column of the same name (a missing
    // column leaves the field empty); false without a query or a row.
    bool GetFromQuery(const db::Query* pQry);
    // The ADR32A row of that key on the environment's database; true for exactly one.
    bool ById(qint64 pId);
};

// One sheet in memory.
struct TIdentifikacniList {
    qint64 ID_IDL = 0;
    QString KOD_ODP;
    QString KTG;
    QString UPRES;
    QString POPIS;
    qint64 ID_SUBO = 0;
    qint64 ID_KONO = 0;
    qint64 ID_SUBP = 0;
    qint64 ID_KONP = 0;
    qint64 ID_KONJ = 0;
    qint64 ID_SUBV = 0;
    QString UNCISLO;
    QString CISLICE;
    QString TRIDA;
    QString POZNADR;
    QString TEXT1, TEXT2, TEXT3, TEXT4, TEXT5, TEXT6, TEXT7, TEXT8, TEXT9, TEXT10, TEXT11;
    QString OCHR1, OCHR2, OCHR3, OCHR4;
    QString MUZEOBSAH;
    QString NESMIOBSAH;
    bool VYMAZ = false;
    QString SYMBOL;
    bool SABLONA = false;
    qint64 ID_ADR32A = 0;
    QDateTime IMPORT;  // invalid: none
    QString UMISTENI;
    TAdr32 ADR32;

    void Init();
    // False with the record unchanged without a query or a row; otherwise every field
    // from the column of the same name (missing or NULL: 0, empty, false), then the
    // ADR part of ID_ADR32A; true.
    bool GetFromQuery(const db::Query* pQry);
    // The IDLIST row of that key on the environment's database; true for exactly one.
    bool ByIdL(qint64 pIdL);
};

class TIdList {
  public:
    TIdList() = delete;

    // The base query of every sheet list (IDLIST IDL with the catalogue, ADR, the
    // three subjects, the three contacts and the mark of the user bound to :pUziv),
    // without WHERE and ORDER BY; the waste name of the catalogue edition of pDate. The
    // ADR row's official name comes once more as ADR_NAZEV, apart from the waste's NAZEV.
    static QString GetZakladniSql(const QDate& pDate);
    // The sheet of a waste and UN number as one subject sees it (assigned to it or to
    // nobody; templates never): pPocet matching sheets, true and pIdList filled for
    // exactly one.
    static bool GetILNO(const QString& pKodOdp, const QString& pUnCislo, qint64 pIdSub, TIdentifikacniList& pIdList,
                        int& pPocet);
    // The current user's marks of sheets and of templates (a mark of a deleted sheet
    // counts among the sheets).
    static void PocetOznacenych(int& pVytvorene, int& pSablony);
    // The full name with titles of the contact in the columns of pPrefix ("KP", "KO",
    // "KJ": _JMENO, _PRIJMENI, _TITULP, _TITULZ) of a sheet select's current row, as the
    // contact record composes it; a missing column counts as empty. The list's
    // calculated names and the sheet print both come from here.
    static QString KontaktCeleJmeno(const db::DataSet& pData, const QString& pPrefix);
    // The single-subject look-up positioned on pIdSub; true with the chosen subject.
    static bool GetLovSub(qint64& pIdSub);
    // Picture pNazev of the set "Vozidla"; false (and an empty picture) when it cannot
    // be loaded.
    static bool NacitObrazekVozidla(const QString& pNazev, QPixmap& pPicture);
};
