// uDS2012: recognition of a report file by its root element and "version".
#include "uDS2012.h"
#include "uDS2012PrevodCtecky.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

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

// What the recognition reads of a document: the root element with its attributes, the
// text of its first "sekce1/rok" and the attributes of its first "popis" child. The whole
// file is read so that a document that is not well formed is refused; no tree is built
// (the import builds its own, and reports run to tens of thousands of lines).
struct TKoren {
    QString nazev;
    QXmlStreamAttributes atributy;
    QString rok;
    bool popis = false;
    QXmlStreamAttributes atributyPopisu;
};

bool nactiKoren(QIODevice* pZarizeni, TKoren& pKoren, QString& pZprava, int& pRadek, int& pSloupec) {
    QXmlStreamReader r(pZarizeni);
    r.setNamespaceProcessing(false);
    int hloubka = 0;
    bool sekce1 = false, rok = false;  // the first ones were seen
    int vSekci1 = 0, vRoku = 0;        // depth where the element opened, 0 outside
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++hloubka;
            const QStringView n = r.qualifiedName();
            if (hloubka == 1) {
                pKoren.nazev = n.toString();
                pKoren.atributy = r.attributes();
            } else if (hloubka == 2) {
                if (!sekce1 && n == QLatin1String("sekce1")) {
                    sekce1 = true;
                    vSekci1 = hloubka;
                }
                if (!pKoren.popis && n == QLatin1String("popis")) {
                    pKoren.popis = true;
                    pKoren.atributyPopisu = r.attributes();
                }
            } else if (hloubka == 3 && vSekci1 && !rok && n == QLatin1String("rok")) {
                rok = true;
                vRoku = hloubka;
            }
        } else if (r.isEndElement()) {
            if (hloubka == vRoku) vRoku = 0;
            if (hloubka == vSekci1) vSekci1 = 0;
            --hloubka;
        } else if (r.isCharacters() && vRoku) {
            pKoren.rok += r.text();
        }
    }
    if (!r.hasError() && pKoren.nazev.isEmpty()) r.raiseError(QStringLiteral("Dokument nemá kořenový prvek."));
    if (!r.hasError()) return true;
    pZprava = r.errorString();
    pRadek = int(r.lineNumber());
    pSloupec = int(r.columnNumber());
    return false;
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
    TKoren koren;
    QString msg;
    int line = 0, col = 0;
    if (!nactiKoren(&f, koren, msg, line, col))
        throw DAerror::Exception(QStringLiteral("%1 (řádek %2, sloupec %3)").arg(msg).arg(line).arg(col));

    for (const RootName& r : kKoreny) {
        if (koren.nazev != QLatin1String(r.name)) continue;
        const QString v = koren.atributy.value(QStringLiteral("version")).toString();
        gVerzeDS = v;
        if (!versionAccepted(v)) continue;
        gRokDS = qint16(toIntOrZero(v));
        // From the 2022 schema on the version names the schema ("2022" for the reports of
        // 2022, 2023, 2024 ...): the wastes, parameters and import permission take the
        // report's own year.
        const int rok = toIntOrZero(koren.rok.trimmed());
        if (rok > 1990 && rok < 10000) gRokDS = qint16(rok);
        return r.typ;
    }

    // The older envelopes.
    if (koren.nazev == QLatin1String("f_odphlas_u") || koren.nazev == QLatin1String("F_ODPHLAS_U")) {
        if (koren.popis) {
            if (koren.atributyPopisu.value(QStringLiteral("mzp_zdroj")).left(2) == QLatin1String("CZ")) return hlasKraj;
            gRokDS = qint16(toIntOrZero(koren.atributyPopisu.value(QStringLiteral("mzp_rok")).toString()));
            return hlasMzp3;
        }
    }
    if (koren.nazev == QLatin1String("f_odphlas_s") || koren.nazev == QLatin1String("F_ODPHLAS_S"))
        gRokDS = qint16(toIntOrZero(koren.atributy.value(QStringLiteral("version")).toString()));
    return hlasUnknown;
}

void DS2012_InstallRozpoznani() {
    DS2012_GetHlaseniTypeHandler = [](const QString& pXmlFile) { return TDS2012::GetHlaseniType(pXmlFile); };
    DS2012_InstallPrevodCtecky();
}
