/*
 * Keeps user accounts in table ELP_SEPNO_LOGIN, with no state held between calls. Saving checks
 * the input, takes the password limit from the database schema, encrypts the password, then writes
 * and commits. Reading decrypts with the same key, so the two sides must change together. A failed
 * write or delete ends in a rollback, a warning box and false, while an exception during reading
 * goes on to the caller.
 */
#include "uSepnoUcty.h"

#include "DAlog.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "uDAVudad.h"
#include "uDAVudadPomocne.h"

int TSepnoUcty::MaxDelkaHesla(db::Database* pDb) {
    qint64 delka = 0;
    try {
        // Firebird's own system tables give the declared length, so widening the column raises the
        // limit without a change here.
        delka = DIdedi::DA_SqlGetInt64(
            QStringLiteral("select f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS r join RDB$FIELDS f on "
                           "f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE where r.RDB$RELATION_NAME = 'ELP_SEPNO_LOGIN' and "
                           "r.RDB$FIELD_NAME = 'SEPNO_HESLO'"),
            pDb, nullptr, 0);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Délku sloupce SEPNO_HESLO nelze zjistit"));
        delka = 0;
    }
    // Integer division rounds down: a column of 100 characters allows 33, one of 102 allows 34. A
    // length below 3, including the 0 left by a failed query, falls back to 33.
    return delka >= 3 ? int(delka / 3) : 33;
}

bool TSepnoUcty::UlozUcet(db::Database* pDb, const QString& pUzivatel, const QString& pLogin, const QString& pHeslo,
                          const QString& pPopis, qint64 pId) {
    const QString login = pLogin.trimmed();
    const QString heslo = pHeslo.trimmed();
    if (login.isEmpty()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zadejte přihlašovací jméno!"));
        return false;
    }
    if (heslo.isEmpty()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zadejte heslo!"));
        return false;
    }
    // The limit applies to the trimmed plain text, so it has to be tested before encryption makes
    // the value longer.
    const int max = MaxDelkaHesla(pDb);
    if (heslo.size() > max) {
        RIdiro::DA_BoxWarn(QStringLiteral("Heslo může mít nejvýše %1 znaků.").arg(max));
        return false;
    }
    const DIdedi::TDASqlParams par = {{QStringLiteral("LOGIN"), pUzivatel},
                                      {QStringLiteral("SEPNO_LOGIN"), login},
                                      {QStringLiteral("SEPNO_HESLO"), ZIRiraz::DA_Encrypt(heslo, TDAVudad::KlicUctuSepno)},
                                      {QStringLiteral("POPIS"), pPopis}};
    try {
        if (pId > 0) {
            // The ID goes into a copy, because only the update statement has an :ID placeholder.
            DIdedi::TDASqlParams p = par;
            p.insert(QStringLiteral("ID"), pId);
            DIdedi::DA_SqlExec(QStringLiteral("update ELP_SEPNO_LOGIN set LOGIN = :LOGIN, SEPNO_LOGIN = :SEPNO_LOGIN, "
                                              "SEPNO_HESLO = :SEPNO_HESLO, POPIS = :POPIS where ID = :ID"),
                               pDb, p);
        } else {
            DIdedi::DA_SqlExec(QStringLiteral("insert into ELP_SEPNO_LOGIN (LOGIN, SEPNO_LOGIN, SEPNO_HESLO, POPIS) "
                                              "values (:LOGIN, :SEPNO_LOGIN, :SEPNO_HESLO, :POPIS)"),
                               pDb, par);
        }
        // Committing inside the try block sends a failed commit through the same rollback and
        // warning as a failed statement.
        VudadDb::CommitRetaining(pDb);
        return true;
    } catch (const std::exception& e) {
        try {
            VudadDb::RollbackRetaining(pDb);
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        QString text = QString::fromUtf8(e.what());
        // A duplicate is recognised only by these words in the error text; other errors are shown
        // as the database reports them.
        if (text.contains(QLatin1String("unique"), Qt::CaseInsensitive) ||
            text.contains(QLatin1String("primary"), Qt::CaseInsensitive))
            text = QStringLiteral("Přihlašovací jméno %1 již existuje").arg(login);
        RIdiro::DA_BoxWarn(QStringLiteral("Při ukládání záznamu došlo k chybě!\r\n\r\n") + text);
        return false;
    }
}

bool TSepnoUcty::SmazUcet(db::Database* pDb, qint64 pId) {
    // An ID that cannot belong to a stored row is refused without a box, so here false comes with
    // no message.
    if (pId <= 0) return false;
    try {
        DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_SEPNO_LOGIN where ID = :ID"), pDb, {{QStringLiteral("ID"), pId}});
        VudadDb::CommitRetaining(pDb);
        return true;
    } catch (const std::exception& e) {
        try {
            VudadDb::RollbackRetaining(pDb);
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        RIdiro::DA_BoxWarn(QStringLiteral("Při mazání záznamu došlo k chybě!\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TSepnoUcty::NactiUcet(db::Database* pDb, qint64 pId, QString& pLogin, QString& pHeslo, QString& pPopis) {
    // Clearing first means a missing row or an exception never leaves the previous account's data
    // in the caller's variables.
    pLogin.clear();
    pHeslo.clear();
    pPopis.clear();
    auto q = VudadDb::Dotaz(pDb, QStringLiteral("select SEPNO_LOGIN, SEPNO_HESLO, POPIS from ELP_SEPNO_LOGIN where ID = :ID"));
    q->setParam(QStringLiteral("ID"), pId);
    q->execQuery();
    if (q->eof()) return false;
    pLogin = q->value(0).toString();
    pHeslo = ZIRiraz::DA_Decrypt(q->value(1).toString(), TDAVudad::KlicUctuSepno);
    pPopis = q->value(2).toString();
    return true;
}
