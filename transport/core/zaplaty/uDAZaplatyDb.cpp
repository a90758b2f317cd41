/*
 * Applies database repair scripts, each known by a stamp that is looked up in the table DBVERSION,
 * so a repair already recorded there is not run again. p_SpustZaplatu handles one stamp on one
 * database, the main one or a yearly archive, over a connection of its own. The p_Zaplaty methods
 * call it for fixed stamps and collect error texts instead of stopping at the first failure.
 * KontrolaVurevKvuliNovymZuj runs a single repair on demand and tells whether the work may go on.
 */
#include "uDAZaplatyDb.h"

#include <QCoreApplication>
#include <QDate>
#include <memory>

#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "DAerror.h"


const QString TDAZaplatyDb::ZnackaNoveZuj = QStringLiteral("20201112_2200");
// Zero means no override: the real program version and the current year are used.
int TDAZaplatyDb::sVerzeProTest = 0;
int TDAZaplatyDb::sRokProTest = 0;

namespace {

bool znackaVDb(db::Transaction* pTr, const QString& pZnacka) {
    db::Query q(pTr);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM DBVERSION WHERE FILEVERSION = :ZNACKA"));
    q.setParam(QStringLiteral("ZNACKA"), pZnacka);
    q.execQuery();
    const bool ano = !q.eof() && q.value(0).toLongLong() > 0;
    q.close();
    return ano;
}

// Year 0 stands for the main database and is left out of the text; otherwise the line starts like
// "20230303_1330 (2022): ".
void zapisChybu(QStringList& pChyby, db::Database* pDb, const QString& pZnacka, quint16 pRok) {
    QString chyba;
    if (!TDAZaplatyDb::p_SpustZaplatu(pDb, pZnacka, pRok, &chyba))
        pChyby << (pRok ? QStringLiteral("%1 (%2): %3").arg(pZnacka).arg(pRok).arg(chyba)
                        : QStringLiteral("%1: %2").arg(pZnacka, chyba));
}

int verze() { return TDAZaplatyDb::sVerzeProTest ? TDAZaplatyDb::sVerzeProTest : TDAZaplatyDb::CisloVerze(); }
int rok() { return TDAZaplatyDb::sRokProTest ? TDAZaplatyDb::sRokProTest : QDate::currentDate().year(); }

}  // namespace

// False also covers a null or closed database and a failed query, so it means "not known to be
// applied".
bool TDAZaplatyDb::ZaplataProvedena(db::Database* pDb, const QString& pZnacka) {
    if (!pDb || !pDb->connected()) return false;
    try {
        db::Transaction tr(pDb);
        tr.setKind(db::TransactionKind::ReadOnly);
        tr.start();
        return znackaVDb(&tr, pZnacka);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Opravu databáze nelze ověřit"));
        return false;
    }
}

bool TDAZaplatyDb::p_SpustZaplatu(db::Database* pDb, const QString& pZnacka, quint16 pRok, QString* pChyba) {
    QString chyba;
    bool ok = false;
    const QString skript = SkriptZaplaty(pZnacka);
    if (!pDb) {
        chyba = QStringLiteral("Chybí databáze.");
    } else if (skript.isEmpty()) {
        chyba = QStringLiteral("Skript opravy %1 není k dispozici.").arg(pZnacka);
    } else {
        // For year 0 the name is led back to the main database, in case pDb is open on an archive.
        const QString jmeno = pRok == 0 ? RIdiro::DA_ArchiveDbToMainDb(pDb->databaseName())
                                        : RIdiro::DA_GetArchiveDbName(pDb->databaseName(), pRok, false);
        auto spojeni = std::make_unique<db::Database>();
        spojeni->setDatabaseName(jmeno);
        spojeni->setParams(pDb->params());
        spojeni->setSqlDialect(pDb->sqlDialect());
        try {
            // Without this test a year whose archive name equals the connected database would have
            // its script run there.
            if (pRok != 0 && jmeno == pDb->databaseName())
                throw DAerror::Exception(QStringLiteral("archivní databázi roku nelze určit"));
            spojeni->open();
            db::Transaction tr(spojeni.get());
            tr.start();
            bool provedena = false;
            try {
                provedena = znackaVDb(&tr, pZnacka);
            } catch (const std::exception&) {
                DAlog::DA_LogCaught(DAlog::lcTransport(),
                                    QStringLiteral("Opravu archivní databáze nelze ověřit"));
                provedena = false;  // a failed check counts as not applied
            }
            if (provedena) {
                ok = true;
            } else {
                QString chybaSkriptu;
                // Nothing in this method writes the stamp, so the script has to record it or it
                // will run again next time.
                if (DIdedi::DA_RunSqlScriptText(spojeni.get(), &tr, skript, &chybaSkriptu)) {
                    // ok is set only after the commit, so a commit that throws is reported as a
                    // failure.
                    tr.commit();
                    ok = true;
                } else {
                    if (tr.active()) tr.rollback();
                    chyba = chybaSkriptu;
                }
            }
            if (tr.active()) tr.rollback();
        } catch (const std::exception& e) {
            chyba = QString::fromUtf8(e.what());
        }
        // Waiting events are delivered here, so other handlers may run before the method returns.
        QCoreApplication::processEvents();
        try {
            // A failed close is only logged and does not change the result of the repair.
            if (spojeni->connected()) spojeni->close();
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Spojení opravy databáze nelze zavřít"));
        }
        if (!ok && chyba.isEmpty()) chyba = QStringLiteral("Neznámá chyba.");
        if (!ok) chyba = QStringLiteral("%1: %2").arg(jmeno, chyba);
    }
    if (!ok)
        DAlog::DA_LogWarning(DAlog::lcTransport(), QStringLiteral("Oprava databáze %1 neprovedena: %2").arg(pZnacka, chyba));
    // Cleared on success, so the caller need not empty it first.
    if (pChyba) *pChyba = ok ? QString() : chyba;
    return ok;
}

bool TDAZaplatyDb::KontrolaVurevKvuliNovymZuj(db::Database* pDB, const QString& pZuj,
                                              TTypOdesilatele pTypOdesilatele) {
    static const QStringList obce = {QStringLiteral("537047"), QStringLiteral("537357"), QStringLiteral("537993"),
                                     QStringLiteral("563579"), QStringLiteral("569704")};
    // True means "go on". The tests that need no database come first, so other municipalities and
    // sender types cost no query.
    if (!obce.contains(pZuj.trimmed())) return true;
    if (pTypOdesilatele != TTypOdesilatele::toMobZprac && pTypOdesilatele != TTypOdesilatele::toCinnostORP)
        return true;
    if (ZaplataProvedena(pDB, ZnackaNoveZuj)) return true;
    // Records of 2020 still in this database block the repair until that year is archived.
    if (DAdbtlm::DA_RokMaZaznamy(pDB, 2020)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Je nutné provést archivaci roku 2020.\r\nNelze pokračovat."));
        return false;
    }
    QString chyba;
    if (!p_SpustZaplatu(pDB, ZnackaNoveZuj, 0, &chyba)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nepodařilo se doplnit nové kódy ORP obcí (%1).\r\n%2\r\nNelze pokračovat.")
                               .arg(ZnackaNoveZuj, chyba));
        return false;
    }
    return true;
}

QStringList TDAZaplatyDb::p_ZaplatyOlm8(db::Database* pDb, const TArchivyProZaplatyEvent& pArchivy) {
    QStringList chyby;
    const QList<int> roky = pArchivy ? pArchivy() : QList<int>();
    for (const QString& z : {QStringLiteral("20221205_1145"), QStringLiteral("20230303_1330"),
                             QStringLiteral("20230328_1500"), QStringLiteral("20230329_0822")}) {
        zapisChybu(chyby, pDb, z, 0);
        // Zero would select the main database again and a negative year would wrap in the cast, so
        // both are skipped.
        for (int r : roky)
            if (r > 0) zapisChybu(chyby, pDb, z, quint16(r));
    }
    // Goes to the 2023 archive whether or not pArchivy lists that year.
    zapisChybu(chyby, pDb, QStringLiteral("20240416_1200"), 2023);
    return chyby;
}

QStringList TDAZaplatyDb::p_ZaplatyBrasa8(db::Database*, const QList<int>&) { return {}; }

QStringList TDAZaplatyDb::p_ZaplatyOlm9(db::Database* pDb) {
    QStringList chyby;
    // The limit itself does not pass: 9548 is refused, 9549 is accepted, and 2021 is the first
    // year.
    if (verze() > 9548 && rok() > 2020) {
        zapisChybu(chyby, pDb, QStringLiteral("20201208_1200"), 0);
        zapisChybu(chyby, pDb, QStringLiteral("20201208_1200"), 2021);
        zapisChybu(chyby, pDb, QStringLiteral("20211103_1000"), 0);
        zapisChybu(chyby, pDb, QStringLiteral("20211103_1000"), 2020);
    }
    return chyby;
}

QStringList TDAZaplatyDb::p_ZaplatyVarg9(db::Database* pDb) {
    QStringList chyby;
    if (verze() > 9524 && rok() > 2020) {
        zapisChybu(chyby, pDb, QStringLiteral("20201208_1200"), 0);
        zapisChybu(chyby, pDb, QStringLiteral("20211202_0830"), 0);
    }
    return chyby;
}

QStringList TDAZaplatyDb::p_ZaplatyVarg8(db::Database* pDb) {
    QStringList chyby;
    zapisChybu(chyby, pDb, QStringLiteral("20220617_1345"), 0);
    return chyby;
}

int TDAZaplatyDb::CisloVerze() {
    const QString app = QCoreApplication::applicationFilePath();
    if (app.isEmpty()) return 0;
    QString text = RIdiro::DA_GetFileVersionText(app, 4);
    text.remove(u'.');
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}
