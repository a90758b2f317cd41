// DASubSluzby: what the subject forms use of the subsystems above them.
//
// Subject groups and operating units (annual-report data sets), the update and the
// participant list of transport records, and the stored attachments (transport
// register) stand above the subject forms, so the
// forms reach them through the routines below, which the program fills at start from
// those subsystems. A routine that nobody filled gives the answer stated beside it:
// the answer of a database that holds no such data.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QComboBox;
class QPixmap;

namespace db {
class Database;
}

namespace SubSluzby {

// The operating unit of a subject group, as far as the subject forms read it.
struct TProvozniCelekUdaje {
    qint64 ID_SKUPINA = 0;
    QString NAZEV;
};

// The subject and its new values for the update of its transport participants.
struct TAktualizaceUcastnikuUdaje {
    qint64 pIdSub = 0;
    QString pIco;
    QString pZuj;
    QString pIczIcp;
    QString pNazev;
    QString pUlice;
    QString pObec;
    QString pPsc;
    db::Database* pDb = nullptr;
    db::Database* pDbDunsel = nullptr;
    bool pHromadne = false;
    // Output of a bulk operation: go on checking the further subjects.
    bool pProvadetKontroluUDalsich = true;
};

struct TSluzby {
    // Operating unit of a group (db none = the main database). Unfilled: false.
    std::function<bool(qint64 pIdSkupina, TProvozniCelekUdaje& pPc, db::Database* pDb)> GetPc;
    // Whether the subject meets its operating unit's rules with the new IČO/ZÚJ
    // (0 and empty: unchanged). Unfilled: true.
    std::function<bool(qint64 pIdSub, db::Database* pDb, qint32 pNoveIcoSub, const QString& pNovaZujSub,
                       qint32 pNoveIcoPc, const QString& pNovaZujPc)>
        SubjektSplnujeNalezitostiPc;
    // Group of a subject, -1 when none. Unfilled: -1.
    std::function<qint64(qint64 pIdSub, db::Database* pDb)> IdSkupinySubjektu;
    // Removes the subject from the group. Unfilled: false.
    std::function<bool(qint64 pIdSub, qint64 pIdSkupina, db::Database* pDb, bool pCommit)> VyjmoutSubjektZeSkupiny;
    // Window "Změna údajů subjektu" over the subject's transport participants;
    // false: the caller does not save. Unfilled: true.
    std::function<bool(const TAktualizaceUcastnikuUdaje& pParams, bool pSidlo)> AktualizujUcastniky;
    // One select over the transport participants in their four roles (sender,
    // recipient, loading place, carrier; participant U, transport P), with a select
    // list and a condition per role. Unfilled: empty text.
    std::function<QString(const QString& pSelectOdes, const QString& pSelectPrij, const QString& pSelectNakl,
                          const QString& pSelectDopr, const QString& pWhereOdes, const QString& pWherePrij,
                          const QString& pWhereNakl, const QString& pWhereDopr)>
        GetSqlUcastniku;
    // Whether the stored attachment exists in the attachment database. Unfilled: false.
    std::function<bool(db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy)> PrilohaExistuje;
    // Deletes the stored attachment; true when deleted. Unfilled: false.
    std::function<bool(db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy)> SmazPrilohu;
    // Offers the hazard labels numbered pZn to a label combo (text: the caption, code:
    // the picture name). Unfilled: the number itself as text and code.
    std::function<void(const QString& pZn, QComboBox* pCombo)> PridejZnackuDoKomba;
    // The picture of a hazard label by its code; false when there is none. Unfilled:
    // the program's resources of the type "AdrZnacky".
    std::function<bool(const QString& pKod, QPixmap& pPicture)> NactiObrazekZnacky;
};

// The routines in force; the program (or a test) fills them.
TSluzby& Sluzby();

bool GetPc(qint64 pIdSkupina, TProvozniCelekUdaje& pPc, db::Database* pDb = nullptr);
bool SubjektSplnujeNalezitostiPc(qint64 pIdSub, db::Database* pDb, qint32 pNoveIcoSub, const QString& pNovaZujSub,
                                 qint32 pNoveIcoPc, const QString& pNovaZujPc);
qint64 IdSkupinySubjektu(qint64 pIdSub, db::Database* pDb = nullptr);
bool VyjmoutSubjektZeSkupiny(qint64 pIdSub, qint64 pIdSkupina, db::Database* pDb, bool pCommit);
bool AktualizujUcastniky(const TAktualizaceUcastnikuUdaje& pParams, bool pSidlo);
QString GetSqlUcastniku(const QString& pSelectOdes, const QString& pSelectPrij, const QString& pSelectNakl,
                        const QString& pSelectDopr, const QString& pWhereOdes, const QString& pWherePrij,
                        const QString& pWhereNakl, const QString& pWhereDopr);
bool PrilohaExistuje(db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy);
bool SmazPrilohu(db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy);

void PridejZnackuDoKomba(const QString& pZn, QComboBox* pCombo);
bool NactiObrazekZnacky(const QString& pKod, QPixmap& pPicture);

}  // namespace SubSluzby
