// The windows of the report folders.
#include <QLabel>

#include "FormFit.h"
#include "fPrubehPripravyDat.h"

namespace formfit {

std::vector<TFormular> FormulareReporty() {
    return {
        {"TfrmPrubehPripravyDat",
         [](const TKontrola& k) {
             TfrmPrubehPripravyDat w;
             w.labInfo->setText(QStringLiteral("Probíhá příprava dat ..."));
             k(w);
         }},
    };
}

}  // namespace formfit
