// datasety: a command-line driver of the data sets for tests by hand and by CTest.
//   datasety typ SOUBOR
//   datasety import SOUBOR DATABAZE [--dunsel DB] [--hromadny] [--typevi N] [--povolene]
//                                   [--odpoved ano|ne]
//   datasety export FORMULAR DATABAZE ID ROZSAH ROK [SOUBOR]
//     FORMULAR prod | prod_av | prod_el; ROZSAH a scope name (osAktualneNastaveny ...);
//     the wastes come from the plain preparation (uDSPripravaOdpadu).
#include <QApplication>
#include <QTextStream>
#include <memory>

#include "RIdiro.h"
#include "uDAPovoleniOdpadu.h"
#include "uDS2012.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"

namespace {

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}
QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

std::unique_ptr<db::Database> pripoj(const QString& pCesta) {
    auto d = std::make_unique<db::Database>();
    d->setDatabaseName(pCesta);
    d->setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="), QStringLiteral("lc_ctype=WIN1250")});
    d->open();
    return d;
}

int pouziti() {
    err() << "datasety typ SOUBOR\n"
             "datasety import SOUBOR DATABAZE [--dunsel DB] [--hromadny] [--typevi N] [--povolene] "
             "[--odpoved ano|ne]\n"
             "datasety export FORMULAR DATABAZE ID ROZSAH ROK [SOUBOR]\n";
    err().flush();
    return 1;
}

int typ(const QString& pSoubor) {
    const TDS2012HlaseniType t = TDS2012::GetHlaseniType(pSoubor);
    QString kod, zuj, pro;
    int rok = 0;
    TDS2012::GetKodZujProvozRok(pSoubor, kod, zuj, pro, rok);
    out() << "typ " << int(t) << "\n"
          << "rok " << gRokDS << "\n"
          << "trida " << TDS2012::GetStandardTrida(t, gVerzeDS.toInt()) << "\n"
          << "kod " << kod << "\nzuj " << zuj << "\nprovoz " << pro << "\nrokHlaseni " << rok << "\n";
    return 0;
}

int import(const QStringList& a) {
    if (a.size() < 4) return pouziti();
    const QString soubor = a[2];
    QString dunselCesta;
    bool hromadny = false, povolene = false, ano = false;
    int typEvi = -1;
    for (int i = 4; i < a.size(); ++i) {
        if (a[i] == QLatin1String("--dunsel") && i + 1 < a.size())
            dunselCesta = a[++i];
        else if (a[i] == QLatin1String("--hromadny"))
            hromadny = true;
        else if (a[i] == QLatin1String("--typevi") && i + 1 < a.size())
            typEvi = a[++i].toInt();
        else if (a[i] == QLatin1String("--povolene"))
            povolene = true;
        else if (a[i] == QLatin1String("--odpoved") && i + 1 < a.size())
            ano = a[++i] == QLatin1String("ano");
        else
            return pouziti();
    }
    RIdiro::DA_MessageBoxHook = [ano](const QString& t, const QString& titulek, int) {
        err() << "[" << titulek << "] " << t << "\n";
        err().flush();
        return ano ? 6 : 7;  // Yes / No
    };
    std::unique_ptr<db::Database> d = pripoj(a[3]);
    std::unique_ptr<db::Database> dunsel;
    if (!dunselCesta.isEmpty()) dunsel = pripoj(dunselCesta);
    db::Database* hlavni = d.get();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [hlavni](db::Database*& p) { p = hlavni; },
        [](QString& u) { u = QStringLiteral("datasety"); });

    std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(soubor);
    if (!ds) throw std::runtime_error("Soubor nečte žádná třída datového standardu.");
    ds->SetDb(d.get());
    if (dunsel) ds->DbDunselSet(dunsel.get());
    ds->HromadnyImport = hromadny;
    ds->TypEvi = qint16(typEvi);
    ds->OnNastavPopisProgressBaru = [](const QString& c) {
        out() << "postup: " << c << "\n";
        out().flush();
    };
    TJePovolenyOdpad povoleni;
    if (povolene)
        povoleni = [](db::Database* pDb, qint64 pIdSub, const QString& pKodOdp, const QString& pKtg,
                      const QString& pUpres, qint64& pIdUpres, bool pDopln) {
            return TDAPovoleniOdpadu::IsOdpPovol(pDb, pDb->defaultTransaction(), pIdSub, pKodOdp, pKtg, pUpres,
                                                 pIdUpres, false, pDopln, false, false, QStringLiteral("datasety"),
                                                 QString());
        };
    const bool ok = ds->ImportData(d.get(), povoleni);
    out() << (ok ? "import dokončen" : "import neproveden") << "\n";
    out().flush();
    return ok ? 0 : 1;
}


// The data set that exports a form; none for a form the driver does not know.
std::unique_ptr<TDS2012> exportniDS(const QString& pFormular, const QString& pSoubor, db::Database* pDb) {
    if (pFormular == QLatin1String("prod"))
        return std::make_unique<TDS2012_prod>(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
    return nullptr;
}

bool rozsah(const QString& pNazev, TDS2012OmezeniSubjektu& pRozsah) {
    static const struct {
        const char* nazev;
        TDS2012OmezeniSubjektu hodnota;
    } kRozsahy[] = {{"osVsechnySubjekty", osVsechnySubjekty},         {"osAktualneNastaveny", osAktualneNastaveny},
                    {"osOznaceneSeSloucenim", osOznaceneSeSloucenim}, {"osOznaceneSamostatne", osOznaceneSamostatne},
                    {"osZaProvozniCelek", osZaProvozniCelek},         {"osZaPcSamostatne", osZaPcSamostatne}};
    for (const auto& r : kRozsahy)
        if (pNazev == QLatin1String(r.nazev)) {
            pRozsah = r.hodnota;
            return true;
        }
    return false;
}

int exportuj(const QStringList& a) {
    if (a.size() < 7 || a.size() > 8) return pouziti();
    TDS2012OmezeniSubjektu r = osAktualneNastaveny;
    bool okId = false, okRok = false;
    const qint64 id = a[4].toLongLong(&okId);
    const int rok = a[6].toInt(&okRok);
    if (!okId || !okRok || !rozsah(a[5], r)) return pouziti();
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString& titulek, int) {
        err() << "[" << titulek << "] " << t << "\n";
        err().flush();
        return 1;
    };
    std::unique_ptr<db::Database> d = pripoj(a[3]);
    db::Database* hlavni = d.get();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [hlavni](db::Database*& p) { p = hlavni; },
        [](QString& u) { u = QStringLiteral("datasety"); });
    std::unique_ptr<TDS2012> ds = exportniDS(a[2], a.size() > 7 ? a[7] : QString(), d.get());
    if (!ds) throw std::runtime_error(QStringLiteral("Formulář %1 nelze exportovat.").arg(a[2]).toStdString());
    ds->OnNastavPopisProgressBaru = [](const QString& c) {
        out() << "postup: " << c << "\n";
        out().flush();
    };
    const bool ok = ds->ExportData(id, r, qint16(rok), DS_PripravaOdpaduZakladni());
    if (ok)
        out() << "soubor " << ds->XmlFile() << "\n";
    else
        out() << "export neproveden\n";
    out().flush();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 3) return pouziti();
    try {
        if (a[1] == QLatin1String("typ")) return typ(a[2]);
        if (a[1] == QLatin1String("import")) return import(a);
        if (a[1] == QLatin1String("export")) return exportuj(a);
        return pouziti();
    } catch (const std::exception& e) {
        err() << "chyba: " << QString::fromUtf8(e.what()) << "\n";
        err().flush();
        return 1;
    }
}
