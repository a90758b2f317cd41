#include "DASubSluzbyPrilohy.h"

#include "uDAAdrZnacky.h"

#include "DASubSluzby.h"
#include "fDAPrilohy.h"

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
}

}  // namespace DASubSluzbyPrilohy
