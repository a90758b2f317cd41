// uDAADR: the dangerous-goods (ADR) data of the transport register.
//
// TAdr32A is one row of ADR32A (the product's copy of ADR Table A), TSpePopis one row
// of SPE_POPIS (a user's ADR template for a waste), TDaADR the label texts and the
// readers of ADR32A. The code-book look-ups of the framework and the transport records
// above it share these records. The small-quantity exemption of a transport, which
// needs the transport records, is TPodlimitniPreprava of the transport folder.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace db {
class Database;
class DbObject;
}  // namespace db

struct TAdr32A {
    qint32 ID_TAB32A = -1;
    QString UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, ZVL_USTANOVENI, LQ, TRIDA, BAL_POKYNY,
        BAL_ZVLUOBAL, BAL_USPOLBALENI, CIST_VOLNEL_POK, CIST_VOLNEL_ZVLU, CIST_ADR_KOD, CIST_ADR_ZVLU, CIST_VUZ,
        PREP_KTG, ZVLU_KUS, ZVLU_VOLNE, ZVLU_MANIP, ZVLU_PROVOZ, IDC_NEBEZP;
    QDate DATUM;  // end of validity; null for a valid row
    QString TUNEL_KOD;

    void Clear();
    // Clears, then reads the row ID_TAB32A = pId (an unknown key leaves it cleared).
    void LoadFromDB(db::Database* pDB, qint64 pId);
    // Clears, then reads the current row of a query or a data set; any other object
    // raises "Unknown object.".
    void LoadFromQueryDataset(db::DbObject* pObj);
};

struct TSpePopis {
    qint64 ID_SPE = -1;
    QString KOD_ODP, POPIS, CIS_BEZP, CIS_BEZP2;
    qint64 ID_ADR32A = -1;
    QString NAZEV, KLASIFIKACE, OBAL_SKUP, LQ, TRIDA, UPRES;
    bool PODLE_21355 = false;
    bool TISK_VLASTNI_POPIS = false;

    void Clear();
    bool LoadFromDB(db::Database* pDB, qint64 pId);
    void LoadFromQuery(db::DbObject* pQry);
    // Writes the record into its row and commits retaining; a failure shows the
    // error box "Chyba při ukládání záznamu!" with the message.
    void UpdateInDb(db::Database* pDB) const;
    // The labels as ADR32A writes them: CIS_BEZP, "+" and CIS_BEZP2 when that is set.
    QString BezpZnackaAdr() const;
};

using TAdr32AList = QList<TAdr32A>;

class TDaADR {
  public:
    TDaADR() = delete;
    static void BezpZnacADR32ToHlavniVedlejsi(const QString& pBezpZnacka, QString& pHlavni, QString& pVedlejsi);
    static QString BezpZnacToADR32(const QString& pHlavni, const QString& pVedlejsi);
    static QString BezpZnacHlavniVedlejsiToTisk(const QString& pHlavni, const QString& pVedlejsi);
    static QString BezpZnacADR32ToTisk(const QString& pBezpZnacka);
    // Opens the written instructions for accidents of the folder "tisk" beside the program.
    static void TiskPokynuProPripadNehody();
    // All rows (valid or not) with these values; none (nullptr) when no row matches.
    static std::unique_ptr<TAdr32AList> LoadAdrData(db::Database* pDB, const QString& pObalSkup,
                                                    const QString& pTrida, const QString& pKlasifikace);
    static std::unique_ptr<TAdr32AList> LoadAdrData2(db::Database* pDB, const QString& pUnCislo,
                                                     const QString& pObalSkup, const QString& pTrida);
    // The number of valid rows with the UN number.
    static int PocetUnCislaVTabulce(db::Database* pDB, const QString& pUnCislo);
};

namespace DAdbtlm {

// The code-book look-ups that give ADR records (their list forms come through
// DA_LovForms like the other look-ups of DAdbtlm).
//
// A valid row of ADR32A chosen in the UN-number list, restricted by pPodminka (program
// text whose values come as pParams) when set, titled pTitulek when set; the record
// is loaded from the chosen row. An error shows its box and gives false.
bool DA_GetLovAdr32A(db::Database* pDb, TAdr32A& pAdr, const QString& pPodminka, const QString& pTitulek,
                     const QVariantMap& pParams = {});
// The ADR data of a waste from its official-name template (the template chosen in
// DA_GetLovSpeOficJm, its labels and ADR row settled against ADR32A).
bool DA_GetLovAdrUdaje(db::Database* pDb, qint64& pIdSpe, qint64& pIdAdr32A, TSpePopis& pSablona,
                       QString& pKodOdp);

}  // namespace DAdbtlm
