// The box catcher of the data-set tests: every box of the framework's box routines is
// remembered and answered without being shown.
#pragma once

#include <QString>
#include <QStringList>

#include "RIdiro.h"

namespace datasetytest {

// Catches every box; answers pOdpoved (IDYES by default).
struct Boxy {
    explicit Boxy(int pOdpoved = RIdiro::IDYES) : odpoved(pOdpoved) {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& titulek, int) {
            texty << t;
            titulky << titulek;
            return odpoved;
        };
    }
    ~Boxy() { RIdiro::DA_MessageBoxHook = nullptr; }
    Boxy(const Boxy&) = delete;
    Boxy& operator=(const Boxy&) = delete;
    QString vse() const { return texty.join(QStringLiteral(" | ")); }
    int odpoved;
    QStringList texty, titulky;
};

// The catcher that answers 1 (IDOK) to every box.
struct BoxyOk : Boxy {
    BoxyOk() : Boxy(RIdiro::IDOK) {}
};

}  // namespace datasetytest
