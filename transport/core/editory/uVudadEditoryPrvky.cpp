#include "uVudadEditoryPrvky.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "AEdit.h"

namespace vudad_editory {

TAEdit* edit(QWidget* pRodic, int pMax, bool pCteni, const char* pMaska) {
    auto* e = new TAEdit(pRodic);
    if (pMax > 0) e->setMaxLength(pMax);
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
