// datasety: a command-line driver of the data sets for tests by hand and by CTest.
//   datasety novadb DATABAZE
//     an empty database of the product's layout (every table and column the imports
//     write and the exports read), which every import and export takes; its name must
//     be one the data sets take for the main database (they tell the layout by it:
//     "dbtlm" in the file name before its first dot), else it is refused
//   datasety typ SOUBOR
//     the recognised form, year and class; a file of no known form ends with 1
//   datasety import SOUBOR DATABAZE [--dunsel DB] [--hromadny] [--typevi N] [--povolene]
//                                   [--odpoved ano|ne] [--ulozit SOUBOR]
//   datasety export FORMULAR DATABAZE ID ROZSAH ROK [SOUBOR] [--vypis SOUBOR]
//                   [--typ Z|P|O|U] [--datum yyyy-mm-dd] [--icz ICZ] [--prvni]
//                   [--druh 14_1|14_2|14kaly|33]
//     FORMULAR prod | prod_av | prod_el | skl | zar | do; ROZSAH a scope name
//     (osAktualneNastaveny ...); "do" and "zar" of a year from 2015 on, or with any of
//     the last five options, write the forms of the 2015 edition (the transporter's
//     event; the facility's kind, IČZ, first report and event);
//     --ulozit: where a landfill report's bank statement is saved; --vypis: the statement
//     a landfill export attaches (without it the export is refused as the user's No);
//     the wastes come from the plain preparation (uDSPripravaOdpadu).
//   datasety tisk SOUBOR PDF
//     the print form of a report file of any edition the report reader knows, written
//     into PDF as the programs print it (a report is read without a host program); the
//     boxes the reader shows go to standard error.
// Without a display the driver runs on Qt's offscreen platform by itself. A database
// error is told in Czech, the engine's own text after it; the exit code is then 1.
#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

#include "../fixtures/NovaDb.h"
#include "DAdbmsg.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TestDatabase.h"
#include "uCteckaHlaseni.h"
#include "uCteckaTypy.h"
#include "uCteckaInstall.h"
#include "uObalyInstall.h"
#include "uOdberInstall.h"
#include "uTiskyPuvodcuInstall.h"
#include "uZarizeniInstall.h"
#include "uDAPovoleniOdpadu.h"
#include "uDS2012.h"
#include "uDS2012_av.h"
#include "uDS2012_el.h"
#include "uDS2012_prod.h"
#include "uDS2012_skl.h"
#include "uDS2012_zar.h"
#include "uDS2012_do.h"
#include "uDS2015_do.h"
#include "uDS2015_zar.h"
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

// A database file of the embedded engine as an absolute path (the engine would take a
// relative one from its own folder); a server's "host:path" as it is.
QString cestaDatabaze(const QString& pCesta) {
    return pCesta.contains(QLatin1Char(':')) ? pCesta : QFileInfo(pCesta).absoluteFilePath();
}

std::unique_ptr<db::Database> pripoj(const QString& pCesta) {
    auto d = std::make_unique<db::Database>();
    d->setDatabaseName(cestaDatabaze(pCesta));
    d->setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="), QStringLiteral("lc_ctype=WIN1250")});
    d->open();
    return d;
}

int pouziti() {
    err() << "datasety novadb DATABAZE\n"
             "datasety typ SOUBOR\n"
             "datasety import SOUBOR DATABAZE [--dunsel DB] [--hromadny] [--typevi N] [--povolene] "
             "[--odpoved ano|ne] [--ulozit SOUBOR]\n"
             "datasety export FORMULAR DATABAZE ID ROZSAH ROK [SOUBOR] [--vypis SOUBOR] [--typ Z|P|O|U] "
             "[--datum RRRR-MM-DD] [--icz ICZ] [--prvni] [--druh 14_1|14_2|14kaly|33]\n"
             "datasety tisk SOUBOR PDF\n";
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
    out().flush();
    if (TDS2012::GetStandardTrida(t, gVerzeDS.toInt()).isEmpty()) {
        err() << "Soubor " << pSoubor << " není hlášením žádného formuláře, který datový standard zná.\n";
        err().flush();
        return 1;
    }
    return 0;
}

// An empty database of the product's layout, every table and column the imports write,
// from the one script of that layout. Its name is judged by the rule the data sets tell
// a database's layout by: a name they would not take for the main database is refused
// before anything is made.
int novaDb(const QStringList& a) {
    if (a.size() != 3) return pouziti();
    const QString cesta = cestaDatabaze(a[2]);
    if (RUdurov::DA_GetDbTypDleNazvu(cesta) != RUdurov::dbtTlm)
        throw DAerror::Exception(QStringLiteral("Název databáze %1 datové sady nepoznají jako hlavní databázi programu: "
                                                "název souboru musí před první tečkou obsahovat „dbtlm“.")
                                     .arg(QFileInfo(cesta).fileName()));
    if (QFileInfo::exists(cesta)) throw DAerror::Exception(QStringLiteral("Databáze %1 již existuje.").arg(cesta));
    db::testing::createFixtureDatabase(cesta, db::testing::splitStatements(fixtures::novaDbScript()));
    // The waste catalogue's rows that the program holds built in (an export names its
    // wastes from it); the state's whole list is not on this machine.
    std::unique_ptr<db::Database> d = pripoj(cesta);
    db::Transaction t(d.get());
    t.start();
    db::Query q(&t);
    q.setSql(QStringLiteral("insert into KATALOG (KOD_ODP, NAZEV, KTG) values (:KOD, :NAZEV, :KTG)"));
    for (const TDSKtl& k : DS_VestavenyKatalog()) {
        q.setParam(QStringLiteral("KOD"), k.ktlKod);
        q.setParam(QStringLiteral("NAZEV"), k.ktlNazev);
        q.setParam(QStringLiteral("KTG"), k.ktlKtg.isEmpty() ? QVariant() : QVariant(k.ktlKtg));
        q.execQuery();
    }
    t.commit();
    out() << "databaze " << cesta << "\n";
    out().flush();
    return 0;
}

// A database error in Czech, the engine's own text after it (the Czech text of some
// errors holds it already).
QString textChybyDatabaze(const db::FbError& pE) {
    QString t = DAdbmsg::DA_GetFIBErrorText(pE);
    if (!t.contains(pE.message())) t += QStringLiteral("\n") + pE.message();
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

int import(const QStringList& a) {
    if (a.size() < 4) return pouziti();
    const QString soubor = a[2];
    QString dunselCesta, ulozit;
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
        else if (a[i] == QLatin1String("--ulozit") && i + 1 < a.size())
            ulozit = a[++i];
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
    if (!ds) throw DAerror::Exception(QStringLiteral("Soubor nečte žádná třída datového standardu."));
    ds->SetDb(d.get());
    if (dunsel) ds->DbDunselSet(dunsel.get());
    ds->HromadnyImport = hromadny;
    ds->TypEvi = qint16(typEvi);
    if (auto* skl = dynamic_cast<TDS2012_skl*>(ds.get()))
        skl->OnDialogSouboru = [ulozit](TDSDruhDialogu, const QString& pTitulek, const QString& pNavrh) {
            err() << "[" << pTitulek << "] " << pNavrh << "\n";
            err().flush();
            return ulozit;
        };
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
// The vehicle form takes its lists 4 and 5 from the stored rows of the subject and year.
std::unique_ptr<TDS2012> exportniDS(const QString& pFormular, const QString& pSoubor, db::Database* pDb, qint64 pId,
                                    int pRok) {
    if (pFormular == QLatin1String("prod"))
        return std::make_unique<TDS2012_prod>(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
    if (pFormular == QLatin1String("prod_av"))
        return std::make_unique<TDS2012_av>(pSoubor, pDb, QStringLiteral("datasety"), DS_NactiVrakyList4(pDb, pId, pRok),
                                            DS_NactiVrakyList5(pDb, pId, pRok), nullptr);
    if (pFormular == QLatin1String("prod_el"))
        return std::make_unique<TDS2012_el>(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
    if (pFormular == QLatin1String("skl"))
        return std::make_unique<TDS2012_skl>(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
    if (pFormular == QLatin1String("zar"))
        return std::make_unique<TDS2012_zar>(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
    if (pFormular == QLatin1String("do"))
        return std::make_unique<TDS2012_do>(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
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

// The notification of the 2015 transporter form: the kind and date of the event.
int exportujDo2015(db::Database* pDb, qint64 pId, int pRok, const QString& pSoubor, const QString& pTyp,
                   const QString& pDatum) {
    TDS2015_do ds(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
    TDS2015_Do_Udaje u;
    u.Init();
    u.IdSub = pId;
    u.Rok = quint16(pRok);
    u.TypZmeny = pTyp;
    u.DatumZmeny = QDate::fromString(pDatum, QStringLiteral("yyyy-MM-dd"));
    const bool ok = ds.ExportData(u);
    if (ok)
        out() << "soubor " << ds.XmlFile() << "\n";
    else
        out() << "export neproveden\n";
    out().flush();
    return ok ? 0 : 1;
}

// The facility report of the 2015 edition: the request's kind, IČZ, first report and event.
int exportujZar2015(db::Database* pDb, qint64 pId, int pRok, const QString& pSoubor, const QString& pDruh,
                    const QString& pIcz, bool pPrvni, const QString& pTyp, const QString& pDatum) {
    TDS2015_Zar_Udaje u;
    InitDS2015ZarUdaje(u);
    const QString druh = pDruh.startsWith(QLatin1String("zar")) ? pDruh.mid(3) : pDruh;
    if (druh == QLatin1String("14_2"))
        u.TypHlaseni = zar14_2;
    else if (druh == QLatin1String("14kaly"))
        u.TypHlaseni = zar14kaly;
    else if (druh == QLatin1String("33"))
        u.TypHlaseni = zar33;
    else if (!druh.isEmpty() && druh != QLatin1String("14_1"))
        return pouziti();
    u.IdSub = pId;
    u.Rok = quint16(pRok);
    u.ICZ = pIcz;
    u.PrvniHlaseni = pPrvni;
    u.TypZmeny = pTyp;
    u.DatumZmeny = QDate::fromString(pDatum, QStringLiteral("yyyy-MM-dd"));
    TDS2015_zar ds(pSoubor, pDb, QStringLiteral("datasety"), nullptr);
    const bool ok = ds.ExportData(u);
    if (ok)
        out() << "soubor " << ds.XmlFile() << "\n";
    else
        out() << "export neproveden\n";
    out().flush();
    return ok ? 0 : 1;
}

int exportuj(QStringList a) {
    QString vypis;
    // The options of the 2015 transporter notification, anywhere after the command.
    QString typ, datum, icz, druh;
    bool do2015 = false;
    const struct {
        const char* nazev;
        QString* hodnota;
    } volby[] = {{"--typ", &typ}, {"--datum", &datum}, {"--icz", &icz}, {"--druh", &druh}};
    for (const auto& v : volby) {
        const int i = a.indexOf(QString::fromLatin1(v.nazev));
        if (i < 0) continue;
        if (i + 1 >= a.size()) return pouziti();
        *v.hodnota = a[i + 1];
        a.remove(i, 2);
        do2015 = true;
    }
    const bool prvni = a.removeAll(QStringLiteral("--prvni")) > 0;
    do2015 = do2015 || prvni;
    const int volba = a.indexOf(QStringLiteral("--vypis"));
    if (volba >= 0) {
        if (volba + 2 != a.size()) return pouziti();
        vypis = a[volba + 1];
        a = a.mid(0, volba);
    }
    if (a.size() < 7 || a.size() > 8) return pouziti();
    TDS2012OmezeniSubjektu r = osAktualneNastaveny;
    bool okId = false, okRok = false;
    const qint64 id = a[4].toLongLong(&okId);
    const int rok = a[6].toInt(&okRok);
    if (!okId || !okRok || !rozsah(a[5], r)) return pouziti();
    RIdiro::DA_MessageBoxHook = [vypis](const QString& t, const QString& titulek, int) {
        err() << "[" << titulek << "] " << t << "\n";
        err().flush();
        return vypis.isEmpty() ? 1 : 6;  // a statement given answers the landfill's question Yes
    };
    std::unique_ptr<db::Database> d = pripoj(a[3]);
    db::Database* hlavni = d.get();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [hlavni](db::Database*& p) { p = hlavni; },
        [](QString& u) { u = QStringLiteral("datasety"); });
    if (a[2] == QLatin1String("zar") && (do2015 || rok >= 2015))
        return exportujZar2015(d.get(), id, rok, a.size() > 7 ? a[7] : QString(), druh, icz, prvni, typ, datum);
    if (a[2] == QLatin1String("do") && (do2015 || rok >= 2015))
        return exportujDo2015(d.get(), id, rok, a.size() > 7 ? a[7] : QString(), typ, datum);
    std::unique_ptr<TDS2012> ds = exportniDS(a[2], a.size() > 7 ? a[7] : QString(), d.get(), id, rok);
    if (!ds) throw DAerror::Exception(QStringLiteral("Formulář %1 nelze exportovat.").arg(a[2]));
    ds->OnNastavPopisProgressBaru = [](const QString& c) {
        out() << "postup: " << c << "\n";
        out().flush();
    };
    if (auto* skl = dynamic_cast<TDS2012_skl*>(ds.get()))
        skl->OnDialogSouboru = [vypis](TDSDruhDialogu, const QString&, const QString&) { return vypis; };
    const bool ok = ds->ExportData(id, r, qint16(rok), DS_PripravaOdpaduZakladni());
    if (ok)
        out() << "soubor " << ds->XmlFile() << "\n";
    else
        out() << "export neproveden\n";
    out().flush();
    return ok ? 0 : 1;
}

// The print form of a report file as a PDF, through the report reader with every print
// form the programs install.
int tisk(const QStringList& a) {
    if (a.size() != 4) return pouziti();
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString& titulek, int pFlags) {
        err() << "[" << titulek << "] " << t << "\n";
        err().flush();
        return RIdiro::DA_DefaultAnswer(pFlags);
    };
    DS_InstalujCteckuHlaseni();
    DS2012_InstallRozpoznani();
    DS_InstalujTiskyPuvodcu();
    DS_InstalujFormulareZarizeni();
    DS_InstalujFormulareObalu();
    DS_InstalujOdberFormulare();
    const QString pdf = QFileInfo(a[3]).absoluteFilePath();
    std::unique_ptr<TCteckaHlaseni> ctecka = TCteckaHlaseni::GetCtecka(a[2], pdf, TDSFormat::frmtPdf, true);
    if (!ctecka) {
        err() << "Soubor " << a[2] << " nečte žádná čtečka hlášení.\n";
        err().flush();
        return 1;
    }
    ctecka->SetShowProgress(false);
    const bool ok = ctecka->p_ShowFile(true) && QFileInfo(pdf).isFile();
    out() << (ok ? "soubor " + pdf : QStringLiteral("tisk neproveden")) << "\n";
    out().flush();
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // As the programs do: offscreen without a display, Qt quiet where the session has no
    // runtime folder.
    RIdiro::DA_UseOffscreenWithoutDisplay();
    RIdiro::DA_EnsureRuntimeDir();
    QApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 3) return pouziti();
    try {
        if (a[1] == QLatin1String("novadb")) return novaDb(a);
        if (a[1] == QLatin1String("typ")) return typ(a[2]);
        if (a[1] == QLatin1String("import")) return import(a);
        if (a[1] == QLatin1String("export")) return exportuj(a);
        if (a[1] == QLatin1String("tisk")) return tisk(a);
        return pouziti();
    } catch (const db::FbError& e) {
        err() << "chyba: " << textChybyDatabaze(e) << "\n";
        err().flush();
        return 1;
    } catch (const std::exception& e) {
        err() << "chyba: " << DAerror::DA_GetExceptionText(e) << "\n";
        err().flush();
        return 1;
    }
}
