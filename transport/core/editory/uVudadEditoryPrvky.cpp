#include "uVudadEditoryPrvky.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

#include "AEdit.h"
#include "uAKomponenty.h"

namespace vudad_editory {

TAEdit* edit(QWidget* pRodic, int pMax, bool pCteni, const char* pMaska) {
    auto* e = new TAEdit(pRodic);
    if (pMax > 0) e->setMaxLength(pMax);
    // Wide enough for its first ten characters, or all of them when it takes fewer.
    if (pMax > 0) uAKomponenty::FitEditToChars(e, std::min(10, pMax));
    e->setReadOnly(pCteni);
    if (pMaska) e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pMaska)), e));
    return e;
}

QPushButton* tlacitko(QWidget* pRodic, const QString& pText, const QString& pHint) {
    auto* b = new QPushButton(pText, pRodic);
    if (!pHint.isEmpty()) b->setToolTip(pHint);
    b->setAutoDefault(false);
    return b;
}

}  // namespace vudad_editory
