// DAdbtlm: the database session, user rights and subject parameters.

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAserver.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"


namespace DAdbtlm {

namespace {

bool connectedWithActiveTransaction(db::Database* d) {
    return d && d->connected() && d->defaultTransaction() && d->defaultTransaction()->active();
}

QString kodProg(const QString& k) { return k.isEmpty() ? QStringLiteral("TLM") : k; }

const QString cZakaz = QStringLiteral(
    "select ZAKAZ.KOD_PRAVO from ZAKAZ\r\n"
    "left join SKUPUZIV on SKUPUZIV.KOD_SKUP = ZAKAZ.KOD_SKUP\r\n"
    "where SKUPUZIV.LOGIN = :LOGIN and ZAKAZ.KOD_PRAVO = :KOD_PRAVO");

// 1 prohibited, 0 not, -1 the test could not be made (cause logged).
int zakaz(db::Database* pDb, const QString& pLogin, const QString& pKodPravo) {
    try {
        if (!pDb || !pDb->connected()) throw DAerror::Exception(QStringLiteral("databáze není připojena"));
        const QString v = DIdedi::DA_SqlGetString(cZakaz, pDb, QString(), nullptr,
                                                  {{QStringLiteral("LOGIN"), pLogin},
                                                   {QStringLiteral("KOD_PRAVO"), pKodPravo}});
        return v.isEmpty() ? 0 : 1;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Test zákazu %1 pro %2 se nepodařil").arg(pKodPravo, pLogin));
        return -1;
    }
}

}  // namespace

// --- Sessions

void DA_GetLogStav(db::Database* pDb, bool& pLog1, bool& pLog2, bool& pLog3, bool& pLog4) {
    if (!connectedWithActiveTransaction(pDb)) return;
    pLog1 = pLog2 = pLog3 = pLog4 = false;
    try {
        db::Query q(pDb->defaultTransaction());
        q.setSql(QStringLiteral("EXECUTE PROCEDURE P_GET_LOGSTAV"));
        q.execQuery();
        pLog1 = q.asInt64(0) == 1;
        if (q.fieldCount() > 1) {
            bool* more[] = {&pLog2, &pLog3, &pLog4};
            for (int i = 1; i < qMin(4, q.fieldCount()); ++i) *more[i - 1] = q.asInt64(i) == 1;
        }
        pDb->defaultTransaction()->commitRetaining();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Nastavení protokolování relace nelze načíst"));
    }
}

void DA_SetSession(db::Database* pDb, const QString& pLogin, const QString& pKodProg, const QString& pPcNazev,
                   const QString& pWinUziv) {
    try {
        DAserver::DA_Db_AfterConnect(pDb);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Nastavení po připojení k databázi se nezdařilo"));
    }
    if (!pDb) return;
    try {
        bool log1 = false, log2 = false, log3 = false, log4 = false;
        DA_GetLogStav(pDb, log1, log2, log3, log4);
        db::Transaction* t = pDb->defaultTransaction();
        if (t && !t->active() && pDb->connected()) t->start();
        db::Query q(t);
        q.setSql(QStringLiteral("EXECUTE PROCEDURE P_SET_SESSION (:pLogin, :pKodProg, :pPcNazev, :pWinUziv, :pLogStav)"));
        q.setParam(QStringLiteral("pLogin"), pLogin);
        q.setParam(QStringLiteral("pKodProg"), pKodProg);
        q.setParam(QStringLiteral("pPcNazev"), pPcNazev);
        q.setParam(QStringLiteral("pWinUziv"), pWinUziv);
        q.setParam(QStringLiteral("pLogStav"), log1 ? 1 : 0);
        q.execQuery();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Relaci uživatele nelze zapsat"));
    }
}

void DA_GetSession(db::Database* pDb, QString& pLogin, QString& pKodProg, QString& pPcNazev, QString& pWinUziv,
                   bool& pLogStav) {
    pLogin.clear();
    pKodProg.clear();
    pPcNazev.clear();
    pWinUziv.clear();
    pLogStav = false;
    try {
        if (!connectedWithActiveTransaction(pDb)) return;
        db::Query q(pDb->defaultTransaction());
        q.setSql(QStringLiteral("EXECUTE PROCEDURE P_GET_SESSION"));
        q.execQuery();
        const QString login = q.asString(0), kod = q.asString(1), pc = q.asString(2), win = q.asString(3);
        const bool log = q.asInt64(4) == 1;
        pLogin = login;
        pKodProg = kod;
        pPcNazev = pc;
        pWinUziv = win;
        pLogStav = log;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Relaci nelze načíst"));
        pLogin.clear();
        pKodProg.clear();
        pPcNazev.clear();
        pWinUziv.clear();
        pLogStav = false;
    }
}

QString DA_GetSessionLogin(db::Database* pDb) {
    QString login, kod, pc, win;
    bool log = false;
    DA_GetSession(pDb, login, kod, pc, win, log);
    return login;
}

// --- Rights

bool DA_MaZakaz(db::Database* pDb, const QString& pLogin, const QString& pKodPravo) {
    return zakaz(pDb, pLogin, pKodPravo) != 0;
}

bool DA_MaZakazHodnota(db::Database* pDb, const QString& pLogin, const QString& pKodPravo, QString& pHodnota) {
    const int z = zakaz(pDb, pLogin, pKodPravo);
    if (z == 0) return false;
    pHodnota.clear();
    if (z < 0) return true;
    try {
        pHodnota = DIdedi::DA_SqlGetString(
            QStringLiteral("select PARAM.HODNOTA from PARAM\r\n"
                           "left join SKUPUZIV on SKUPUZIV.KOD_SKUP = PARAM.KOD_SKUP\r\n"
                           "where SKUPUZIV.LOGIN = :LOGIN and PARAM.KOD_PRAVO = :KOD_PRAVO\r\n"
                           "and PARAM.HODNOTA is not null and PARAM.POL = 1"),
            pDb, QString(), nullptr, {{QStringLiteral("LOGIN"), pLogin}, {QStringLiteral("KOD_PRAVO"), pKodPravo}});
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Hodnota zákazu %1 se nepodařila načíst").arg(pKodPravo));
    }
    return true;
}

bool DA_MaZakazHodnoty(db::Database* pDb, const QString& pLogin, const QString& pKodPravo, TStrArray& pHodnoty) {
    const int z = zakaz(pDb, pLogin, pKodPravo);
    if (z == 0) return false;
    pHodnoty.clear();
    if (z < 0) return true;
    try {
        db::Transaction* t = pDb->defaultTransaction();
        db::TransactionGuard guard(t);
        db::DataSet ds(t);
        ds.setSelectSql(QStringLiteral("select PARAM.HODNOTA from PARAM\r\n"
                                       "left join SKUPUZIV on SKUPUZIV.KOD_SKUP = PARAM.KOD_SKUP\r\n"
                                       "where SKUPUZIV.LOGIN = :LOGIN and PARAM.KOD_PRAVO = :KOD_PRAVO\r\n"
                                       "and PARAM.HODNOTA is not null"));
        ds.setParam(QStringLiteral("LOGIN"), pLogin);
        ds.setParam(QStringLiteral("KOD_PRAVO"), pKodPravo);
        ds.open();
        for (ds.first(); !ds.eof(); ds.next()) pHodnoty.append(ds.asString(QStringLiteral("HODNOTA")));
        ds.close();
        guard.commitStarted();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Hodnoty zákazu %1 se nepodařilo načíst").arg(pKodPravo));
    }
    return true;
}

// --- Subject parameters

QString DA_ReadSubParam(db::Database* pDb, qint64 pIdSub, const QString& pKodProg, const QString& pSekce,
                        const QString& pNazev, const QString& pDefault) {
    if (!pDb || !pDb->connected()) return pDefault;
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(QStringLiteral("select coalesce(HODNOTA, POZN) from SUB_PARAMS\r\n"
                            "where ID_SUB = :ID_SUB and KOD_PROG = :KOD_PROG and SEKCE = :SEKCE and NAZEV = :NAZEV"));
    q.setParam(QStringLiteral("ID_SUB"), pIdSub);
    q.setParam(QStringLiteral("KOD_PROG"), kodProg(pKodProg).toUpper());
    q.setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
    q.setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
    q.execQuery();
    if (q.eof() || q.isNull(0)) return pDefault;
    return q.asString(0);
}

bool DA_WriteSubParam(db::Database* pDb, qint64 pIdSub, const QString& pKodProg, const QString& pSekce,
                      const QString& pNazev, const QString& pValue, bool pCommit, bool pLongText) {
    if (!pDb || !pDb->connected()) return false;
    QString value = pValue;
    if (!pLongText && !value.trimmed().isEmpty() && value.size() >= 256) {
        const QString question =
            QStringLiteral("Nelze uložit parametr '%1' do sekce '%2', protože délka textu je větší než %3 znaků!"
                           "\r\n\r\nPřejete si pokračovat a uložit tím pouze prvních %4 znaků textu?")
                .arg(pNazev, pSekce)
                .arg(255)
                .arg(255);
        if (RIdiro::DA_MessageBox(question, RIdiro::rsUpozorneni(),
                                  RIdiro::MB_YESNO | RIdiro::MB_ICONWARNING | RIdiro::MB_DEFBUTTON1) != RIdiro::IDYES)
            return false;
        value = value.left(255);
    }
    db::Transaction* t = pDb->defaultTransaction();
    db::TransactionGuard guard(t);  // without pCommit the write is left to the caller
    db::Query q(t);
    q.setSql(QStringLiteral("update or insert into SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA, POZN)\r\n"
                            "values (:ID_SUB, :KOD_PROG, :SEKCE, :NAZEV, :HODNOTA, :POZN)\r\n"
                            "matching (ID_SUB, KOD_PROG, SEKCE, NAZEV)"));
    q.setParam(QStringLiteral("ID_SUB"), pIdSub);
    q.setParam(QStringLiteral("KOD_PROG"), kodProg(pKodProg).toUpper());
    q.setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
    q.setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
    q.setParam(QStringLiteral("HODNOTA"), pLongText ? QVariant() : QVariant(value));
    q.setParam(QStringLiteral("POZN"), pLongText ? QVariant(value) : QVariant());
    q.execQuery();
    if (pCommit) guard.commitRetaining();
    return true;
}

}  // namespace DAdbtlm
