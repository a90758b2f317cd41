// TDAZaplatyDb: small versioned database patches that the programs apply themselves
// when a database lacks them. A patch is one script with a version mark; it runs only
// while the mark is missing in DBVERSION, and its last statement (SPVERSIONUPDATE)
// records the mark. Each patch runs on a second connection of its own, in one
// transaction: a patch failing halfway leaves neither a change nor a mark and runs
// again next time. The caller's transaction is never touched.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "uDAVudadZaznamy.h"

namespace db {
class Database;
}

// The archive years for which patches shall also run.
using TArchivyProZaplatyEvent = std::function<QList<int>()>;

class TDAZaplatyDb {
  public:
    // The mark of the territorial-code patch the transport module needs.
    static const QString ZnackaNoveZuj;  // "20201112_2200"

    // False means the caller must not go on (save the transport, run the SEPNO
    // action). For a sender in one of the five municipalities with new ORP codes and
    // sender type toMobZprac or toCinnostORP, while the patch is missing: a year 2020
    // still holding records gives the warning that 2020 must be archived; otherwise
    // the patch runs, and when it fails the warning names the cause.
    static bool KontrolaVurevKvuliNovymZuj(db::Database* pDB, const QString& pZuj, TTypOdesilatele pTypOdesilatele);

    // The entry points of the other programs of the product line. Failures are logged;
    // the returned list holds the marks that did not apply, each with its cause.
    static QStringList p_ZaplatyOlm8(db::Database* pDb, const TArchivyProZaplatyEvent& pArchivy);
    static QStringList p_ZaplatyBrasa8(db::Database* pDb, const QList<int>& pArchivy);
    static QStringList p_ZaplatyOlm9(db::Database* pDb);
    static QStringList p_ZaplatyVarg9(db::Database* pDb);
    static QStringList p_ZaplatyVarg8(db::Database* pDb);

    // Runs one patch on the main database of pDb (pRok 0) or on its archive of year
    // pRok. True when the mark is present afterwards (found, or the script ran and
    // was committed); false with the cause in pChyba (the target missing or refusing
    // the connection, the script failing, a mark without a script), logged as well.
    static bool p_SpustZaplatu(db::Database* pDb, const QString& pZnacka, quint16 pRok, QString* pChyba = nullptr);

    // The script of a mark; empty for an unknown mark or one whose script is not held.
    static QString SkriptZaplaty(const QString& pZnacka);
    // Every mark whose script is held, oldest first.
    static QStringList Znacky();
    // True when DBVERSION of pDb (its default transaction) holds the mark; false also
    // when the check fails.
    static bool ZaplataProvedena(db::Database* pDb, const QString& pZnacka);

    // The running program file's version in four parts without the dots (9.5.4.9 ->
    // 9549); 0 when it cannot be read.
    static int CisloVerze();
    // Version and year used by p_ZaplatyOlm9/p_ZaplatyVarg9; tests set them (0: the
    // running program's version, the current year).
    static int sVerzeProTest;
    static int sRokProTest;
};
