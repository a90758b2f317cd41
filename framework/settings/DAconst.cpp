#include "DAconst.h"

namespace DAconst {

QString DA_GetProgDisplayName(const QString& Code) {
    const QString code = Code.toUpper();
    if (code == QLatin1String("OLM")) return QStringLiteral("OLM 8");
    if (code == QLatin1String("BRASA")) return QStringLiteral("BRASA Odpadů");
    if (code == QLatin1String("VARG")) return QStringLiteral("VARG 8");
    if (code == QLatin1String("KIMO")) return QStringLiteral("KIMO 8");
    return QString();
}

QString DA_GetUrlTimeStamp(const QDateTime& pTime) { return pTime.toString(QStringLiteral("mmMMyyddHH")); }

QString DA_GetUrlTimeStamp() { return DA_GetUrlTimeStamp(QDateTime::currentDateTime()); }

}  // namespace DAconst
