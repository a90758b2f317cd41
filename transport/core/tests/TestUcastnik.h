// A participant of the transport tests: a firm of the given IČO and IČZ in the
// territorial unit 500001, named "Firma <IČO>", linked to the subject pIdSub and taken as
// loaded from the database.
#pragma once

#include "uDAVudadZaznamy.h"

inline TUcastnik ucastnik(const char* pIco, const char* pIcz, qint64 pIdSub) {
    TUcastnik u;
    u.ICO = QString::fromLatin1(pIco);
    u.ICZ = QString::fromLatin1(pIcz);
    u.ZUJ = QStringLiteral("500001");
    u.NAZEV = QStringLiteral("Firma ") + u.ICO;
    u.IDSUB = pIdSub;
    u._Loaded = true;
    return u;
}
