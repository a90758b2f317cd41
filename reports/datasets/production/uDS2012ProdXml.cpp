// uDS2012ProdXml: loading the production report.
#include "uDS2012ProdXml.h"

#include "DAerror.h"

QDomDocument DS_NactiF_ODP_PROD(const QString& pSoubor) {
    QDomDocument doc = DS_NactiXmlDokument(pSoubor);
    if (doc.documentElement().tagName() != QLatin1String("F_ODP_PROD"))
        throw DAerror::Exception(
            QStringLiteral("Soubor '%1' není hlášení o produkci a nakládání s odpady!").arg(pSoubor));
    return doc;
}
