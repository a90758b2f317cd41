// uDS2012: recognition of a report file by its root element and "version".
#include "uDS2012.h"
#include "uDS2012PrevodCtecky.h"

#include <QDateTime>
#include <QFileInfo>
#include <QXmlStreamReader>

#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "uDS2012_prod.h"
#include "uDSSeznamySouboru.h"
#include "uXmlElement.h"

qint16 gRokDS = 0;
QString gVerzeDS;

namespace {

// The children of a section (an element below the root) of one name, counted.
struct TDSSeznamRozpoznaneho {
    QString sekce, nazev;
    int pocet = 0;
};
// The most names counted: a report has a few lists; a file of more names is counted no
// further (its import counts its lists as it loads it), so that a file of many names
// costs no look-up growing with them.
constexpr size_t kMaxSeznamu = 64;

// The lists of the file last recognised.
struct TSeznamyRozpoznaneho {
    QString soubor;  // its canonical path, empty when none
    qint64 velikost = -1;
    QDateTime zmena;
    std::vector<TDSSeznamRozpoznaneho> pocty;
    bool vsechny = true;  // every name was counted (no more than kMaxSeznamu)
};
TSeznamyRozpoznaneho g_seznamy;

}  // namespace

bool DS2012_SeznamyRozpoznaneho(const QString& pSoubor, const QStringList& pCesty, QList<int>& pPocty) {
    const QFileInfo fi(pSoubor);
    if (g_seznamy.soubor.isEmpty() || fi.canonicalFilePath() != g_seznamy.soubor || fi.size() != g_seznamy.velikost ||
        fi.lastModified() != g_seznamy.zmena || !g_seznamy.vsechny)
        return false;
    QList<int> pocty;
    for (const QString& c : pCesty) {
        const qsizetype lomitko = c.indexOf(QLatin1Char('/'));
        if (lomitko <= 0 || c.indexOf(QLatin1Char('/'), lomitko + 1) >= 0) return false;
        int n = 0;
        for (const TDSSeznamRozpoznaneho& z : g_seznamy.pocty)
            if (QStringView(c).left(lomitko) == z.sekce && QStringView(c).mid(lomitko + 1) == z.nazev) n += z.pocet;
        pocty << n;
    }
    pPocty = pocty;
    return true;
}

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
// file goes through the loader's check pass, so that a document that is not well formed,
// too large, too deep or with a document type is refused; no tree is built (the import
// builds its own, and reports run to tens of thousands of lines).
struct TKoren {
    QString nazev;
    QXmlStreamAttributes atributy;
    QString rok;
    bool popis = false;
    QXmlStreamAttributes atributyPopisu;
    // The children of each section by name (the lists: wastes, partners), each counted.
    std::vector<TDSSeznamRozpoznaneho> seznamy;
    bool vsechny = true;
};

class TCteniKorene {
  public:
    // pKoreni: called once the root element is read (its name and attributes in pKoren).
    TCteniKorene(TKoren& pKoren, std::function<void()> pKoreni = {})
        : m_koren(pKoren), m_koreni(std::move(pKoreni)) {}
    void operator()(const QXmlStreamReader& r) {
        if (r.isStartElement()) {
            ++m_hloubka;
            const QStringView n = r.qualifiedName();
            if (m_hloubka == 1) {
                m_koren.nazev = n.toString();
                m_koren.atributy = r.attributes();
                if (m_koreni) m_koreni();
            } else if (m_hloubka == 2) {
                // Section 1 (of the composting form: its basic data) holds the report's year.
                if (!m_sekce1 && (n == QLatin1String("sekce1") || n == QLatin1String("sekceZakladniUdaje"))) {
                    m_sekce1 = true;
                    m_vSekci1 = m_hloubka;
                }
                if (!m_koren.popis && n == QLatin1String("popis")) {
                    m_koren.popis = true;
                    m_koren.atributyPopisu = r.attributes();
                }
            } else if (m_hloubka == 3 && m_vSekci1 && !m_rok && n == QLatin1String("rok")) {
                m_rok = true;
                m_vRoku = m_hloubka;
            } else if (m_hloubka == 3 && m_vSekci1) {
                // Section 1 holds no list.
            } else if (m_hloubka == 3) {
                // A list's elements follow each other: the name of the last one first.
                auto& s = m_koren.seznamy;
                if (m_posledni >= s.size() || n != s[m_posledni].nazev || m_sekce != s[m_posledni].sekce) {
                    m_posledni = 0;
                    while (m_posledni < s.size() && (n != s[m_posledni].nazev || m_sekce != s[m_posledni].sekce))
                        ++m_posledni;
                    if (m_posledni == s.size() && s.size() < kMaxSeznamu) s.push_back({m_sekce, n.toString(), 0});
                }
                if (m_posledni < s.size())
                    ++s[m_posledni].pocet;
                else
                    m_koren.vsechny = false;
            }
            if (m_hloubka == 2) m_sekce = n.toString();
        } else if (r.isEndElement()) {
            if (m_hloubka == m_vRoku) m_vRoku = 0;
            if (m_hloubka == m_vSekci1) m_vSekci1 = 0;
            --m_hloubka;
        } else if (r.isCharacters() && m_vRoku) {
            m_koren.rok += r.text();
        }
    }

  private:
    TKoren& m_koren;
    std::function<void()> m_koreni;
    int m_hloubka = 0;
    bool m_sekce1 = false, m_rok = false;  // the first ones were seen
    int m_vSekci1 = 0, m_vRoku = 0;        // depth where the element opened, 0 outside
    QString m_sekce;                       // the section (an element below the root) read
    size_t m_posledni = 0;                 // the last list counted, in m_koren.seznamy
};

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

TDS2012HlaseniType TDS2012::GetHlaseniType(const QString& XmlFile, bool pProImport) {
    if (XmlFile.isEmpty()) throw DAerror::Exception(QStringLiteral("Zadejte XML soubor!"));
    if (!QFileInfo(XmlFile).isFile())
        throw DAerror::Exception(QStringLiteral("Soubor %1 nenalezen!").arg(XmlFile));
    TKoren koren;
    DAXmlSoubor::TVolby volby;
    // A value longer than any column it is stored in or field it is printed as is refused
    // with its element's path, as the print's loads refuse it.
    DA_OmezHodnotyHlaseni(volby);
    // The import of a production report reads its lists in one walk of the file after
    // this check: the walk begins now, on the other processor, and is kept only for a file
    // recognised as such a report with its lists counted (a refused file is never read
    // further, its walk stopped before the refusal goes out).
    struct TPredcteni {
        bool drzet = false;
        ~TPredcteni() {
            if (!drzet) DAXmlSoubor::ZahodPredcteni();
        }
    } predcteni;
    const auto predcist = [&] {
        if (koren.nazev == QLatin1String("F_ODP_PROD") &&
            versionAccepted(koren.atributy.value(QStringLiteral("version")).toString()))
            DS_PredctiSeznamySouboru(XmlFile, TDS2012_prod::SeznamySouboru());
    };
    volby.Pruchod = pProImport ? TCteniKorene(koren, predcist) : TCteniKorene(koren);
    g_seznamy = TSeznamyRozpoznaneho();
    const QFileInfo pred(XmlFile);
    DAXmlSoubor::Zkontroluj(XmlFile, volby);
    const QFileInfo po(XmlFile);
    // The counts hold for the file as it was read (not when it changed meanwhile).
    if (pred.size() == po.size() && pred.lastModified() == po.lastModified())
        g_seznamy = {po.canonicalFilePath(), po.size(), po.lastModified(), std::move(koren.seznamy), koren.vsechny};
    if (koren.nazev.isEmpty())
        throw DAerror::Exception(QStringLiteral("Soubor '%1' není platný XML dokument: dokument nemá kořenový prvek.").arg(XmlFile));

    for (const RootName& r : kKoreny) {
        if (koren.nazev != QLatin1String(r.name)) continue;
        const QString v = koren.atributy.value(QStringLiteral("version")).toString();
        gVerzeDS = v;
        if (!versionAccepted(v)) continue;
        predcteni.drzet = r.typ == hlasProd && !g_seznamy.soubor.isEmpty() && g_seznamy.vsechny;
        gRokDS = qint16(toIntOrZero(v));
        // The version names the schema's edition, not the report's year: the export of a
        // report of 2024 writes the 2022 schema, and a file of the 2024 schema may carry
        // the report of 2021. The wastes, lists, parameters and import permission take the
        // report's own year from its first section; one that does not read leaves the
        // version's.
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
    // The reader reads no lists of an import.
    DS2012_GetHlaseniTypeHandler = [](const QString& pXmlFile) { return TDS2012::GetHlaseniType(pXmlFile, false); };
    DS2012_InstallPrevodCtecky();
}
