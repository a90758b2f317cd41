// What the register's tests set up around their cases: the framework started as a
// program over the test database, its boxes caught and answered, and the register
// window opened as the program opens it, with what the program leaves undone at its end.
#pragma once

#include <QDate>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>

#include "../../core/tests/TransportDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAVudad.h"
#include "uDAVudadOperaceInstall.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"

namespace registr_test {

// The framework's boxes answered without a window: each text goes to pTexty, the answer
// is what pOdpoved gives at that moment.
inline void chytejBoxy(QStringList& pTexty, std::function<int()> pOdpoved) {
    RIdiro::DA_MessageBoxHook = [&pTexty, pOdpoved = std::move(pOdpoved)](const QString& pText, const QString&, int) {
        pTexty << pText;
        return pOdpoved();
    };
}

inline void chytejBoxy(QStringList& pTexty, int pOdpoved = RIdiro::IDYES) {
    chytejBoxy(pTexty, [pOdpoved] { return pOdpoved; });
}

// The register's settings over pDb and the register's install; pOperace: the install of
// its operations too (the transport services' hooks).
inline void nainstalujRegistr(db::Database* pDb, std::unique_ptr<TVudadParams>& pParams, bool pOperace = true) {
    pParams = std::make_unique<TVudadParams>(pDb);
    gVudadParams = pParams.get();
    VudadRegistrInstall();
    if (pOperace) TVudadOperace::Instaluj();
}

// The register window of evident 1 over the year 2018, the centre of a new main window
// of 1366×740 in pOkno, not shown yet; frmDAVudad points to it.
inline TfrmDAVudad* otevriRegistr(std::unique_ptr<QMainWindow>& pOkno) {
    pOkno = std::make_unique<QMainWindow>();
    pOkno->resize(1366, 740);
    auto* f = new TfrmDAVudad(pOkno.get());
    frmDAVudad = f;
    f->SetIdSubEvid(1);
    f->SetDatumOd(QDate(2018, 1, 1));
    f->SetDatumDo(QDate(2018, 12, 31));
    pOkno->setCentralWidget(f);
    return f;
}

// What the program leaves when it ends, undone once its window is closed: the settings,
// the register's hooks and the box catcher dropped, the open transaction of pDb
// committed, the framework cleared.
inline void ukonciRegistr(db::Database& pDb) {
    gVudadParams = nullptr;
    gVudadRegistr = TVudadRegistrHooks();
    RIdiro::DA_MessageBoxHook = nullptr;
    if (pDb.defaultTransaction()->active()) pDb.defaultTransaction()->commit();
    TGeh::p_Clear();
}

}  // namespace registr_test
