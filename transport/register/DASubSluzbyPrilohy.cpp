#include "DASubSluzbyPrilohy.h"

#include "uDAAdrZnacky.h"

#include "DASubSluzby.h"
#include "fDANakladkaOdpU.h"
#include "fDAPrilohy.h"
#include "uDAIdList.h"
#include "uDAVudadRegistr.h"

namespace DASubSluzbyPrilohy {

void Install() {
    SubSluzby::Sluzby().PrilohaExistuje = [](db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy) {
        if (pIdPrilohy <= 0 || pIdPrilohy > 0x7fffffff) return false;
        TDAPriloha p(pDbFile, pDbMain);
        return p.NactiPrilohu(static_cast<qint32>(pIdPrilohy)).Existuje;
    };
    SubSluzby::Sluzby().SmazPrilohu = [](db::Database* pDbFile, db::Database* pDbMain, qint64 pIdPrilohy) {
        if (pIdPrilohy <= 0 || pIdPrilohy > 0x7fffffff) return false;
        TDAPriloha p(pDbFile, pDbMain);
        return p.SmazPrilohu(static_cast<qint32>(pIdPrilohy));
    };
    // The hazard labels of the code-book forms, with their pictures.
    SubSluzby::Sluzby().PridejZnackuDoKomba = TAdrZnacky::PridejDoKomba;
    SubSluzby::Sluzby().NactiObrazekZnacky = TAdrZnacky::NactiObrazek;
    // The waste editor's "ILNO": the register's identification-sheet list.
    TfrmDANakladkaOdpU::OnVyberIlno = [](db::Database* pDb, const QDate& pDatum, const QString& pKodFiltr,
                                         QString& pKodOdp, QString& pUnCislo, QString& pObalSkup, QString& pTrida) {
        // The list offers the sheets of the waste being edited.
        TIdentifikacniList l;
        l.KOD_ODP = pKodFiltr;
        if (!TVudadRegistr::VyberIdentifikacniList(pDb, false, pDatum, l)) return false;
        pKodOdp = l.KOD_ODP;
        pUnCislo = l.UNCISLO;
        // The sheet's own packing group and class; the ADR row's only where the sheet has none.
        pObalSkup = l.CISLICE.isEmpty() ? l.ADR32.OBAL_SKUP : l.CISLICE;
        pTrida = l.TRIDA.isEmpty() ? l.ADR32.TRIDA : l.TRIDA;
        return true;
    };
}

}  // namespace DASubSluzbyPrilohy
