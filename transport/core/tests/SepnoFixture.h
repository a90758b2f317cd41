// The fixture sheet of the SEPNO tests.
#pragma once

#include "TransportDb.h"
#include "uDAVudadZaznamy.h"

namespace sepnotest {

// Stores one complete transport as a known starting point for the tests. The helper only fills a
// party record, with a fixed Brno address, and leaves saving to the caller. Sheet inserts parents
// before children, because a child row carries the id its parent got on insertion: parties before
// the transport, the transport before its loading place and carrier. A single commit at the end
// keeps the set together.
inline TUcastnik ucastnik(const QString& ico, const QString& nazev) {
    TUcastnik u;
    u.ICO = ico;
    u.NAZEV = nazev;
    u.ULICE = QStringLiteral("Dlouhá 1");
    u.OBEC = QStringLiteral("Brno");
    u.PSC = QStringLiteral("60200");
    u.ZUJ = QStringLiteral("582786");
    return u;
}

// A fixture sheet: sender IČO 4711 of type 1, one loading place with an "O" and an "N"
// waste, one carrier without vehicle numbers, no documents; start 15.7.2025 without time.
struct Sheet {
    TransportDb d;
    qint64 idPre = -1;
    TPreprava p;
    Sheet() {
        p.ODESILATEL = ucastnik(QStringLiteral("4711"), QStringLiteral("Odesílatel")).Insert(d.db());
        p.PRIJEMCE = ucastnik(QStringLiteral("22"), QStringLiteral("Příjemce")).Insert(d.db());
        p.DATUM_PREDANI = QDate(2025, 7, 15);
        p.DATUM_PREVZETI = QDate(2025, 7, 16);
        p.CAS_PREVZETI = QTime(14, 30);
        p.TYP_ODESILATELE = 1;
        p.KOD_ORP = QStringLiteral("1234");
        p.OHLASOVATEL = true;
        idPre = p.Insert(d.db());
        TNakladka n;
        n.PORADOVE_CISLO = 1;
        n.ID_PREPRAVA = idPre;
        // A second party row with the sender's IČO but another name, so the loading place and the
        // sender never share a row.
        n.ID_UCASTNIK = ucastnik(QStringLiteral("4711"), QStringLiteral("Provozovna")).Insert(d.db());
        n.Insert(d.db());
        for (int i = 1; i <= 2; ++i) {
            TPreOdpad o;
            o.PORADOVE_CISLO = i;
            o.KOD_ODP = i == 1 ? QStringLiteral("150110") : QStringLiteral("160104");
            o.KTG = i == 1 ? QStringLiteral("O") : QStringLiteral("N");
            // In binary doubles 0.1 + 0.2 gives 0.30000000000000004, not 0.3, so an exact
            // comparison with an amount read from the text 0.3 would differ.
            o.MNOZSTVI = i == 1 ? 0.1 + 0.2 : 1.5;
            // Read after n.Insert, so the loading place must be stored before this loop.
            o.NAKLADKA = n.ID;
            o.Insert(d.db());
        }
        TDoprava dop;
        dop.PORADI_DOPRAVCE = 1;
        dop.DRUH_DOPRAVY = 1;
        dop.PREPRAVA = idPre;
        dop.UCASTNIK_PREPRAVY = ucastnik(QStringLiteral("33"), QStringLiteral("Dopravce")).Insert(d.db());
        dop.Insert(d.db());
        d.commit();
    }
};

}  // namespace sepnotest
