// uDAProvozniCelky: operating units - subject groups that report as one whole.
//
// A unit is a row of PROVOZNI_CELKY under the identifier of its group (see
// uDASubSkupiny); its members are the group's members. Units are maintained
// elsewhere: everything here only reads. Without a database argument the operations
// work on the main database of the environment object.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "DAdbtlm.h"

namespace db {
class Database;
}

// Category of a unit.
enum class TPCKat { tpcNil, tpcStavebni, tpcMobilni };

struct TPCKategorie {
    TPCKat Kat = TPCKat::tpcNil;
    qint32 Cislo = -1;
    QString Text;
    void Init();
};

struct TProvozniCelek {
    qint64 ID_SKUPINA = -1;
    QString TYPSUB;
    TPCKat KATEGORIE = TPCKat::tpcNil;
    QString NAZEV;
    QString NAZEV2;
    qint32 ICO = 0;
    QString ICZ;  // the unit's identifier of whatever kind (IČZ, IČP, IČS, IČOB, other)
    QString ULICE;
    QString OBEC;
    QString PSC;
    QString ZUJ;
    QString IDENTBEZIC;
    QString NUTS2;
    QString NUTS3;
    QString NUTS4;

    void Init();
    // Eight digits with leading zeros ("00000000" for none).
    QString IcoAsString() const;
    // The unit as a subject record; the identifier goes to IČZ, IČP or the
    // establishment code by its format; the record's identifiers stay 0.
    DAdbtlm::TSubjekt AsTSubjekt() const;
    // ORP code of the unit's ZÚJ; empty when the ZÚJ is empty or unknown.
    QString OrpFromZuj(db::Database* pDb) const;
};

class TDAProvozniCelky {
  public:
    TDAProvozniCelky() = delete;

    static bool GetPc(qint64 pId, TProvozniCelek& pPc, db::Database* pDb = nullptr);
    static bool GetPc(qint32 pIc, const QString& pIcz, const QString& pZuj, TProvozniCelek& pPc,
                      db::Database* pDb = nullptr);
    // None when no unit has that IČO.
    static std::unique_ptr<QList<qint64>> GetPcPodleIca(qint32 pIco);
    // Seat subject with the unit's IČO, 0 when none.
    static qint64 IdSidla(qint64 pId);
    // Whether the subject meets the conditions of its unit after a planned change:
    // the new IČO (above 0) and ZÚJ (not empty) of the subject or of the unit replace
    // the stored ones. True when the subject is in no unit or cannot be read.
    static bool SubjektSplnujeNalezitostiPc(qint64 pIdSub, db::Database* pDb, qint32 pSUBNoveIco,
                                            const QString& pSUBNoveZuj, qint32 pPCNoveIco,
                                            const QString& pPCNoveZuj);
    static TPCKategorie KategorieById(qint16 pId);
    static TPCKat KatById(qint16 pId);
    static qint32 IdByKat(TPCKat pKat);
    // Waste records pass between two different members of the unit.
    static bool PcMaMeziprovozniVztahy(db::Database* pDb, qint64 pId);
    // The subject is in a group (any group); pIdSubPC the group, else 0.
    static bool SubjektJePrirazenPodPC(qint64 pIdSub, qint64& pIdSubPC);
    // The subject is in an existing unit; errors give false.
    static bool SubjektJePrirazenPodPC(qint64 pIdSub, TProvozniCelek& pProvozniCelek);
    static bool SubjektJePrirazenPodPC(qint32 pIco, const QString& pKodPro, const QString& pZuj,
                                       TProvozniCelek& pProvozniCelek);
    // A construction-site unit lacks establishments of its IČO in its ORP that keep
    // waste records; pSubs (freed first) lists them, else stays none.
    static bool VeStavebnimChybiSubjekty(qint64 pIdSkup, std::unique_ptr<QList<qint64>>& pSubs);
};
