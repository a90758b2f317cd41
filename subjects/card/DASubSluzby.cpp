/*
 * Forwards each service call to the std::function of the same name in one shared table, or gives a
 * fixed fallback while that entry is empty. Sluzby() hands the table out by reference, and the
 * entry is looked up anew at every call, so a routine filled or replaced later takes effect at
 * once.
 */
#include "DASubSluzby.h"

#include <QComboBox>
#include <QPixmap>

#include "RIdiro.h"
#include "uComboHelper.h"

namespace SubSluzby {

TSluzby& Sluzby() {
    // Built on the first call, so start-up code elsewhere can fill the table whatever the order of
    // static initialisation.
    static TSluzby s;
    return s;
}

bool GetPc(qint64 pIdSkupina, TProvozniCelekUdaje& pPc, db::Database* pDb) {
    // Reset before the table is consulted: without a filled routine the caller gets group 0 and an
    // empty name, not the values of an earlier call.
    pPc = {};
    return Sluzby().GetPc ? Sluzby().GetPc(pIdSkupina, pPc, pDb) : false;
}

bool SubjektSplnujeNalezitostiPc(qint64 pIdSub, db::Database* pDb, qint32 pNoveIcoSub, const QString& pNovaZujSub,
                                 qint32 pNoveIcoPc, const QString& pNovaZujPc) {
    // The fallback is true, so a missing rule check does not stop the caller.
    return Sluzby().SubjektSplnujeNalezitostiPc
               ? Sluzby().SubjektSplnujeNalezitostiPc(pIdSub, pDb, pNoveIcoSub, pNovaZujSub, pNoveIcoPc, pNovaZujPc)
               : true;
}

qint64 IdSkupinySubjektu(qint64 pIdSub, db::Database* pDb) {
    return Sluzby().IdSkupinySubjektu ? Sluzby().IdSkupinySubjektu(pIdSub, pDb) : -1;
}

bool VyjmoutSubjektZeSkupiny(qint64 pIdSub, qint64 pIdSkupina, db::Database* pDb, bool pCommit) {
    return Sluzby().VyjmoutSubjektZeSkupiny ? Sluzby().VyjmoutSubjektZeSkupiny(pIdSub, pIdSkupina, pDb, pCommit)
                                            : false;
}

bool AktualizujUcastniky(const TAktualizaceUcastnikuUdaje& pParams, bool pSidlo) {
    return Sluzby().AktualizujUcastniky ? Sluzby().AktualizujUcastniky(pParams, pSidlo) : true;
}

QString GetSqlUcastniku(const QString& pSelectOdes, const QString& pSelectPrij, const QString& pSelectNakl,
                        const QString& pSelectDopr, const QString& pWhereOdes, const QString& pWherePrij,
                        const QString& pWhereNakl, const QString& pWhereDopr) {
    return Sluzby().GetSqlUcastniku ? Sluzby().GetSqlUcastniku(pSelectOdes, pSelectPrij, pSelectNakl, pSelectDopr,
                                                               pWhereOdes, pWherePrij, pWhereNakl, pWhereDopr)
                                    : QString();
}

bool PrilohaExistuje(db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy) {
    return Sluzby().PrilohaExistuje ? Sluzby().PrilohaExistuje(pDbFile, pDbMain, pIdPrilohy) : false;
}

bool SmazPrilohu(db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy) {
    return Sluzby().SmazPrilohu ? Sluzby().SmazPrilohu(pDbFile, pDbMain, pIdPrilohy) : false;
}

void PridejZnackuDoKomba(const QString& pZn, QComboBox* pCombo) {
    if (!pCombo) return;
    if (Sluzby().PridejZnackuDoKomba) {
        Sluzby().PridejZnackuDoKomba(pZn, pCombo);
        return;
    }
    TComboHelper::p_AddItem(pCombo, pZn, pZn);
}

bool NactiObrazekZnacky(const QString& pKod, QPixmap& pPicture) {
    if (Sluzby().NactiObrazekZnacky) return Sluzby().NactiObrazekZnacky(pKod, pPicture);
    // Emptied first, so a failed load cannot leave the previous picture behind. A load that
    // reports success but yields a null picture still counts as not found.
    pPicture = QPixmap();
    return RIdiro::DA_LoadPictureFromResource(pPicture, pKod, QStringLiteral("AdrZnacky")) && !pPicture.isNull();
}

}  // namespace SubSluzby
