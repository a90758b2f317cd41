// uDASubSkupiny: subject groups - their members, parameters and the users' marks.
//
// A group is a row of SUB_SKUPINA, its members rows of SUB_SKUP_PROPOJ, its
// name-value parameters rows of SUB_SKUP_PARAMS, and the groups a user has marked
// rows of SUB_SKUP_VYBER. Without a database argument every operation works on the
// main database of the environment object (TGeh::Database, which raises when none
// is registered), on that database's default transaction.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace db {
class Database;
}

struct TSubSkupina {
    qint64 IdSkup = -1;
    qint32 Typ = 0;
    QString Popis;
    void Init();
};

class TDASubSkupiny {
  public:
    TDASubSkupiny() = delete;

    // Longest value of HODNOTA.
    static constexpr int MaxDelkaHodnoty = 255;

    // New group with a key from the table's key procedure; on success pSkupina.IdSkup
    // holds it. A failure is shown ("Chyba při zakládání skupiny!") and gives false.
    static bool InsertSkupiny(TSubSkupina& pSkupina, bool pCommit);
    // Group of the subject, -1 when it is in none.
    static qint64 IdSkupinySubjektu(qint64 pIdSub, db::Database* pDb = nullptr);
    // Both identifiers above 0: the membership is written (once) / removed; database
    // errors reach the caller. Otherwise nothing happens and the answer is false.
    static bool PriradSubjektDoSkupiny(qint64 pIdSubjekt, qint64 pIdSkupina, bool pCommit);
    static bool VyjmoutSubjektZeSkupiny(qint64 pIdSubjekt, qint64 pIdSkupina, db::Database* pDb, bool pCommit);
    static bool VyjmoutVsechnySubjektyZeSkupiny(qint64 pIdSkupina, bool pCommit);
    // Members in the order of the rows; none (not an empty list) for a group without
    // members.
    static std::unique_ptr<QList<qint64>> SubjektySkupiny(qint64 pIdSkupina);

    // Group parameters; an empty program code stands for the running program's code.
    static QString ReadParam(qint64 pIDSkupina, const QString& pSekce, const QString& pNazev,
                             const QString& pDefault, const QString& pKodProg = QString(),
                             db::Database* pDB = nullptr);
    // A value over 255 characters for HODNOTA asks whether to store its beginning;
    // No writes nothing and gives false.
    static bool WriteParam(qint64 pIDSkupina, const QString& pSekce, const QString& pNazev,
                           const QString& pHodnota, const QString& pKodProg = QString(), bool pCommit = true,
                           bool pSaveToBlob = false);
    // The program code is taken as given, also when empty. No commit.
    static void DeleteParam(qint64 pIDSub, const QString& pSekce, const QString& pNazev, const QString& pKodProg);

    // Marks of the current user (TGeh::UserLogin, raising when no user is registered).
    static void Oznacit(qint32 pIdSkup);
    static void Odznacit(qint32 pIdSkup);
    static bool JeOznaceno(qint32 pIdSkup);
    // Never fails.
    static void OznaceniInverzni(qint32 pIdSkup);
};
