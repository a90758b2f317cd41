// The SEPNO twin of the fixture sheet and small helpers of the comparison tests.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <utility>

#include "SepnoFixture.h"

namespace sepnotest {

// The SEPNO twin of a stored sheet: the same values, ids of their own (from 1001 up)
// and a sheet number.
inline TPrepravaStruct sepnoZ(db::Database* pDb, qint64 pIdPre, const QString& pIcol = QStringLiteral("CZA00123")) {
    TPrepravaStruct l;
    EXPECT_TRUE(l.LoadFromDB(pDb, pIdPre));
    TPrepravaStruct s = l;
    qint64 id = 1000;
    s.PREPRAVA.ID = -1;
    s.PREPRAVA.ICOL = pIcol;
    if (l.Nakladky) {
        s.Nakladky = std::make_shared<TUcastnikOdpadyList>();
        for (TUcastnikOdpady n : *l.Nakladky) {
            n.NAKLADKA.ID = ++id;
            n.Ucastnik.ID = -1;
            if (n.Odpady) {
                auto odp = std::make_shared<TPreOdpadList>(*n.Odpady);
                for (TPreOdpad& o : *odp) {
                    o.ID = ++id;
                    o.NAKLADKA = n.NAKLADKA.ID;
                }
                n.Odpady = odp;
            }
            s.Nakladky->append(n);
        }
    }
    if (l.Dopravy) {
        s.Dopravy = std::make_shared<TDopravaUcastnikList>(*l.Dopravy);
        for (TDopravaUcastnik& d : *s.Dopravy) {
            d.Doprava.ID = ++id;
            d.Ucastnik.ID = -1;
        }
    }
    return s;
}

// The local sheet carries the same number as its twin.
inline void nastavIcol(Sheet& s, const QString& icol = QStringLiteral("CZA00123")) {
    TPreprava p;
    ASSERT_TRUE(p.Load(s.d.db(), s.idPre));
    p.ICOL = icol;
    p.Update(s.d.db());
    s.d.commit();
}

inline qint64 pridejNakladku(Sheet& s, TUcastnik u, const QList<std::pair<QString, double>>& odpady) {
    TNakladka n;
    n.PORADOVE_CISLO = 2;
    n.ID_PREPRAVA = s.idPre;
    n.ID_UCASTNIK = u.Insert(s.d.db());
    const qint64 id = n.Insert(s.d.db());
    int i = 0;
    for (const auto& [kod, mnoz] : odpady) {
        TPreOdpad o;
        o.PORADOVE_CISLO = ++i;
        o.KOD_ODP = kod;
        o.KTG = QStringLiteral("O");
        o.MNOZSTVI = mnoz;
        o.NAKLADKA = id;
        o.Insert(s.d.db());
    }
    s.d.commit();
    return id;
}

}  // namespace sepnotest
