/*
 * Supplies the default card parameters, opens the subject card through an installable handler and
 * works out the next establishment code. Callers start from TSubParam::Create, adjust the record
 * and pass it to DA_OtevriSubjekt, which needs a main database in the record and a handler
 * installed beforehand. A file-wide counter tracks the calls in progress. The code look-up stands
 * apart and uses only the database it is given.
 */
#include "fDASubU.h"

#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"

// Differs from a plain TSubParam in pSubSidPro, pDunselVisible, pDbMain and the three character
// counts, which are -1 here but 0 in the struct. Members not set here, such as pIszrVolani, keep
// their initialisers from the struct.
TSubParam TSubParam::Create(db::Database* pMain) {
    TSubParam p;
    p.pRegIco = 0;
    p.pOsobniUdaje = 0;
    p.pRegAppTyp = 0;
    p.pKodProg.clear();
    p.pUserLogin.clear();
    p.pProg.clear();
    p.pSubSidPro = QStringLiteral("SUB");
    p.pPathPrn.clear();
    p.pInsertTyp.clear();
    p.pDICNotNull = false;
    p.pSubDuplNaz = false;
    p.pDunselVisible = true;
    p.pDbMain = pMain;
    p.pDbDunsel = nullptr;
    p.pDbTlm = nullptr;
    p.pDbFile = nullptr;
    p.pIniFile = nullptr;
    p.pCisSubFiltr = nullptr;
    p.pKopieSubjektu = false;
    p.pDoplnovatObecDleZuj = false;
    p.pNemenitProvozNaSidlo = false;
    p.pPredvyplnitObec.clear();
    p.pFocusNaKomponentu.clear();
    p.pKontrolaDuplicitnichProvozu = false;
    p.pKontrolaDuplicitnichObcanu = false;
    p.pKontrolaDuplicitnichProvozuPocetZnakuUlice = -1;
    p.pKontrolaDuplicitnichProvozuPocetZnakuObce = -1;
    p.pKontrolaDuplicitnichObcanuPocetZnaku = -1;
    p.pIszrEnabled = false;
    p.pSlucCisSubEvent = nullptr;
    p.pObdobiRok = 0;
    p.pModulBrasaEF = false;
    p.pIdUcastnik = 0;
    p.pPredvyplneniPrukaz.clear();
    p.pPrednastavSidlo = false;
    p.pPrednastavitICZ = false;
    p.pPredvyplnDaty.pPrevypln = false;
    return p;
}

TDAOtevriSubjektHandler DA_OtevriSubjektHandler;

namespace {
int g_pocetOtevrenych = 0;

// Counts by scope, so early returns and exceptions lower the counter too; a card opened from
// within a card makes it 2.
struct TPocitadloKaret {
    TPocitadloKaret() { ++g_pocetOtevrenych; }
    ~TPocitadloKaret() { --g_pocetOtevrenych; }
};
}  // namespace

int DA_PocetOtevrenychSubjektu() { return g_pocetOtevrenych; }

bool DA_OtevriSubjekt(qint64& pId, TSubParam& pParam) {
    TPocitadloKaret pocitadlo;
    if (!pParam.pDbMain) {
        RIdiro::DA_BoxError(QStringLiteral("Není připojena databáze!"));
        return false;
    }
    if (!DA_OtevriSubjektHandler) {
        RIdiro::DA_BoxError(QStringLiteral("Karta subjektu není v programu k dispozici."));
        return false;
    }
    return DA_OtevriSubjektHandler(pId, pParam);
}

bool DA_DalsiKodProvozu(qint32 pIco, db::Database* pDb, qint32& pKodPro) {
    pKodPro = -1;
    if (!pDb) return false;
    try {
        db::Transaction* t = pDb->defaultTransaction();
        const bool zahajil = !t->active();
        if (zahajil) t->start();
        // Starting at -1 makes an empty result give 0; the codes "2", "x" and "7" give 8.
        qint32 nejvyssi = -1;
        {
            db::Query q(t);
            q.setSql(QStringLiteral("select KOD_PRO from SUBJEKT where ICO = :ICO"));
            q.setParam(QStringLiteral("ICO"), pIco);
            q.execQuery();
            while (!q.eof()) {
                bool ok = false;
                qint32 kod = q.asString(0).trimmed().toInt(&ok);
                if (!ok) kod = 0;
                if (kod > nejvyssi) nejvyssi = kod;
                q.next();
            }
        }
        // Ends only a transaction started here; one the caller already had active stays open with
        // its pending work.
        if (zahajil) t->commit();
        pKodPro = nejvyssi + 1;
        return true;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Další číslo provozu nelze zjistit"));
        pKodPro = -1;
        return false;
    }
}
