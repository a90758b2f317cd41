// uDS2012: recognition of a report file by its root element and "version".
#include "uDS2012.h"
#include "uDS2012PrevodCtecky.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include "DAerror.h"

qint16 gRokDS = 0;
QString gVerzeDS;

namespace {

struct RootName {
    const char* name;
    TDS2012HlaseniType typ;
};

const RootName kKoreny[] = {
    {"F_ODP_PROD", hlasProd},          {"F_ODP_PROD_AV", hlasProdAv},
    {"F_ODP_PROD_EL", hlasProdEl},     {"F_ODP_SKL", hlasSkl},
    {"F_ODP_ZAR", hlasZar},            {"F_ODP_ZARIZENI", hlasZar},
    {"F_ODPHLAS_S", hlasMzp3},         {"F_ODP_DO", hlasDo},
    {"F_IRZ", hlasIrz},                {"F_ODP_OZD", hlasOzd},
    {"F_ODP_KOMPOST", hlasKom},        {"F_ODP_ZARIZENI_541_2020", hlas541},
};

int toIntOrZero(const QString& s) {
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The first top-level element of that exact name.
QDomElement topElement(const QDomDocument& doc, const QString& name) {
    for (QDomNode n = doc.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() && n.nodeName() == name) return n.toElement();
    return {};
}

bool versionAccepted(const QString& v) {
    if (v.isEmpty()) return false;
    for (int y = 2011; y <= 2023; ++y)
        if (v == QString::number(y)) return true;
    if (v == TDS2012::GetHlaseniVersion()) return true;
    const int y = toIntOrZero(v);
    return !(y >= 2011 || y <= 1999);
}

}  // namespace

QString TDS2012::GetHlaseniVersion() {
    return QStringLiteral("2024");
}

QString TDS2012::GetHlaseniDesc(TDS2012HlaseniType pTyp) {
    switch (pTyp) {
        case hlasUnknown: return QStringLiteral("neznámý typ hlášení");
        case hlasProd: return QStringLiteral("produkce odpadů");
        case hlasProdAv: return QStringLiteral("zpracování autovraků");
        case hlasProdEl: return QStringLiteral("zpracování elektroodpadů");
        case hlasSkl: return QStringLiteral("skládka");
        case hlasZar: return QStringLiteral("zařízení");
        case hlasDo: return QStringLiteral("dopravci");
        case hlasKom: return QStringLiteral("kompostárna");
        default: return {};
    }
}

TDS2012HlaseniType TDS2012::GetHlaseniType(const QString& XmlFile) {
    if (XmlFile.isEmpty()) throw DAerror::Exception(QStringLiteral("Zadejte XML soubor!"));
    if (!QFileInfo(XmlFile).isFile())
        throw DAerror::Exception(QStringLiteral("Soubor %1 nenalezen!").arg(XmlFile));
    QFile f(XmlFile);
    if (!f.open(QIODevice::ReadOnly)) throw DAerror::Exception(f.errorString());
    QDomDocument doc;
    QString msg;
    int line = 0, col = 0;
    if (!doc.setContent(&f, false, &msg, &line, &col))
        throw DAerror::Exception(QStringLiteral("%1 (řádek %2, sloupec %3)").arg(msg).arg(line).arg(col));

    for (const RootName& r : kKoreny) {
        const QDomElement e = topElement(doc, QString::fromLatin1(r.name));
        if (e.isNull()) continue;
        const QString v = e.attribute(QStringLiteral("version"));
        gVerzeDS = v;
        if (!versionAccepted(v)) continue;
        gRokDS = qint16(toIntOrZero(v));
        // From the 2022 schema on the version names the schema ("2022" for the reports of
        // 2022, 2023, 2024 ...): the wastes, parameters and import permission take the
        // report's own year.
        const int rok = toIntOrZero(e.firstChildElement(QStringLiteral("sekce1"))
                                        .firstChildElement(QStringLiteral("rok"))
                                        .text()
                                        .trimmed());
        if (rok > 1990 && rok < 10000) gRokDS = qint16(rok);
        return r.typ;
    }

    // The older envelopes.
    try {
        QDomElement u = topElement(doc, QStringLiteral("f_odphlas_u"));
        if (u.isNull()) u = topElement(doc, QStringLiteral("F_ODPHLAS_U"));
        if (!u.isNull()) {
            const QDomElement popis = u.firstChildElement(QStringLiteral("popis"));
            if (!popis.isNull()) {
                if (popis.attribute(QStringLiteral("mzp_zdroj")).left(2) == QLatin1String("CZ")) return hlasKraj;
                gRokDS = qint16(toIntOrZero(popis.attribute(QStringLiteral("mzp_rok"))));
                return hlasMzp3;
            }
        }
        QDomElement s = topElement(doc, QStringLiteral("f_odphlas_s"));
        if (s.isNull()) s = topElement(doc, QStringLiteral("F_ODPHLAS_S"));
        if (!s.isNull()) gRokDS = qint16(toIntOrZero(s.attribute(QStringLiteral("version"))));
    } catch (...) {
    }
    return hlasUnknown;
}

void DS2012_InstallRozpoznani() {
    DS2012_GetHlaseniTypeHandler = [](const QString& pXmlFile) { return TDS2012::GetHlaseniType(pXmlFile); };
    DS2012_InstallPrevodCtecky();
}
