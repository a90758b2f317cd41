/*
 * Gives the caller a parameter record in a known starting state, to be adjusted afterwards.
 * Numbers start at 0, texts empty, switches off and pointers null, except where a line below sets
 * something else.
 */
#include "fDASubU.h"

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
    // The one database taken from the caller; the three below stay null until they are set on the
    // returned record.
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
    // These three counts start at -1, so an unset count stays distinct from a count of zero.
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
