/*
 * Points four callable slots of the shared SubSluzby::Sluzby() object at captureless lambdas that
 * forward to TDAProvozniCelky and TDASubSkupiny. A second Install() assigns the same lambdas
 * again.
 */
#include "DASubSluzbyDatasety.h"

#include "DASubSluzby.h"
#include "uDAProvozniCelky.h"
#include "uDASubSkupiny.h"

namespace DASubSluzbyDatasety {

void Install() {
    SubSluzby::TSluzby& s = SubSluzby::Sluzby();
    // Only ID_SKUPINA and NAZEV are carried over from the full record. They are copied even when
    // GetPc returns false, so the result has to be tested before pPc is used.
    s.GetPc = [](qint64 pIdSkupina, SubSluzby::TProvozniCelekUdaje& pPc, db::Database* pDb) {
        TProvozniCelek pc;
        const bool nalezen = TDAProvozniCelky::GetPc(pIdSkupina, pc, pDb);
        pPc.ID_SKUPINA = pc.ID_SKUPINA;
        pPc.NAZEV = pc.NAZEV;
        return nalezen;
    };
    s.SubjektSplnujeNalezitostiPc = [](qint64 pIdSub, db::Database* pDb, qint32 pNoveIcoSub,
                                       const QString& pNovaZujSub, qint32 pNoveIcoPc, const QString& pNovaZujPc) {
        return TDAProvozniCelky::SubjektSplnujeNalezitostiPc(pIdSub, pDb, pNoveIcoSub, pNovaZujSub, pNoveIcoPc,
                                                             pNovaZujPc);
    };
    s.IdSkupinySubjektu = [](qint64 pIdSub, db::Database* pDb) {
        return TDASubSkupiny::IdSkupinySubjektu(pIdSub, pDb);
    };
    s.VyjmoutSubjektZeSkupiny = [](qint64 pIdSub, qint64 pIdSkupina, db::Database* pDb, bool pCommit) {
        return TDASubSkupiny::VyjmoutSubjektZeSkupiny(pIdSub, pIdSkupina, pDb, pCommit);
    };
}

}  // namespace DASubSluzbyDatasety
