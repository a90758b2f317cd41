/*
 * Holds the portal client's settings as plain globals and the few data object methods that work
 * something out. IspopRestReady tests three of the four settings together. GetStavHlaseni goes
 * through GetFirstSubflowState, so both follow one order of precedence.
 */
#include "uIspop2RestDef.h"

#include <QCoreApplication>

namespace uIspop2RestDef {

QString IspopRestUrl;
QString IspopKodProg;
bool IspopUseRest = false;
qint64 IspopIco = -1;

namespace {
// The two texts are emptied when the program ends.
void clearSettings() {
    IspopRestUrl.clear();
    IspopKodProg.clear();
}
// Statics of one source file are destroyed in reverse order, so this runs while both texts still
// exist.
Q_DESTRUCTOR_FUNCTION(clearSettings)
}  // namespace

bool IspopRestReady() { return IspopUseRest && IspopIco >= 0 && !IspopRestUrl.isEmpty(); }

QString TAddressDto::UliceCpCoObec() const {
    QString s = Ulice.trimmed();
    QString cislo = CisloDomovni;
    if (cislo.isEmpty()) cislo = CisloPopisne;
    if (cislo.isEmpty()) cislo = CisloEvidencni;
    // With an empty Ulice the trim drops the leading blank, giving "12" and then "12/3a".
    if (!cislo.isEmpty()) s = (s + QLatin1Char(' ') + cislo).trimmed();
    if (!CisloOrientacni.isEmpty())
        s = (s + (cislo.isEmpty() ? QStringLiteral(" ") : QStringLiteral("/")) + CisloOrientacni).trimmed();
    if (!Obec.isEmpty()) s = (s + QStringLiteral(", ") + Obec).trimmed();
    return s;
}

THlaseniWorkflowStateDto* THlaseniWorkflowDto::GetFirstSubflowState() const {
    if (CurrentBezpoplatkoveSubflowState) return CurrentBezpoplatkoveSubflowState.get();
    if (CurrentPoplatkoveSubflowState) return CurrentPoplatkoveSubflowState.get();
    if (CurrentDanovyRadSubflowState) return CurrentDanovyRadSubflowState.get();
    return nullptr;
}

TCatalogDto* THlaseniWorkflowDto::GetStavHlaseni() const {
    THlaseniWorkflowStateDto* s = GetFirstSubflowState();
    return s ? s->StateType.get() : nullptr;
}

}  // namespace uIspop2RestDef
