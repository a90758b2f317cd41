// The import of a large production report against a bare reader that reads the file once
// and inserts the rows the import stores (the same columns, values and IDs; checked after
// every run) with one prepared statement each, in one transaction:
//   200, 2,000 and 20,000 balance lines, a fresh database for every run.
// The import's side is the user's whole wait from the file's choice: the recognition of
// the report's type (a pass over the file of its own) included, to the last row stored.
// Goal: at 20,000 lines at most 2x the bare reader; the cost per line may grow at most
// 1.3x from one size to the next. Measured as Measure.h says (interleaved rounds,
// judged round by round over seven, wall time) on the two processors ./run bench holds
// every bench to (scripts/bench-hold), as an office machine runs it (the import's read-ahead thread and the engine's threads
// find no spare processor); the processor time (user+system) of each side is printed
// beside its wall time.
//
// The import's peak memory, each size in a process of its own and measured once (memory
// does not vary from run to run as time does): the highest resident size of the import
// over the size the process had when it began (the database made), at 10x and 100x a
// usual producers' report of 2 MB (20 MB and 200 MB of the same shape, within 1 %; the
// lines for those sizes are reckoned from the 2,000- and 20,000-line files written for the
// times). Goal: at 200 MB at most 1.5x the file (the lines are stored in parts, the import
// holds the partners' subjects, not the lines); the peak per balance line may grow at most
// 1.3x from 20 MB to 200 MB. The time's sizes stay smaller (the 200 MB import alone takes
// minutes of the processors: seven rounds of it on both sides would take hours). The same
// goal for a vehicle-wreck report of 200 MB of the same shape (lists 2 and 3, every
// partner imported), which the import reads and stores as it does the production report.
// Exit code 1 when a goal is missed, 2 when some work failed.
//
//     datasets_import_bench
//     datasets_import_bench --memory FILE   (the child: the import's peak, its start and
//                                           whether the peak was reset, kB; the class
//                                           the report's form takes)
//     datasets_import_bench --file LINES FILE  (a production report of that many balance
//                                              lines, for a profiler's look at --memory)
#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "../framework/tests/NamedTestDb.h"
#include "../reports/datasets/tests/fixtures/DatasetyDb.h"
#include "../reports/datasets/tests/fixtures/VelkaZprava.h"
#include "RIdiro.h"
#include "uDS2012_prod.h"
#include "uGlobalEventHandler.h"
#include "Measure.h"

namespace {

// pRadku balance lines over pRadku/20 wastes naming pRadku/4 partners.
QString zprava(const QString& pSoubor, int pRadku, fixtures::TFormularZpravy pFormular = fixtures::TFormularZpravy::Produkce) {
    if (fixtures::velkaZprava(pSoubor, pRadku, pFormular) < 0) throw std::runtime_error("soubor");
    return pSoubor;
}

std::unique_ptr<NamedTestDb> databaze() {
    auto d = std::make_unique<NamedTestDb>(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    d->exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
    db::Database* p = &d->db();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [p](db::Database*& x) { x = p; }, [](QString& u) { u = QStringLiteral("bench"); });
    return d;
}

// The balance lines of a report file written by zprava(): its name says them.
int radkuSouboru(const QString& pSoubor) {
    return QFileInfo(pSoubor).baseName().toInt();
}

// What a side stored: the partners' subject rows and every waste line, each column as
// text, in the order of their IDs (the reporter's own two rows are named by the import's
// rules of the register and left out). Both sides must store the same.
QByteArray ulozeneRadky(NamedTestDb& d, const QString& pSoubor, const char* pKdo) {
    db::Transaction tr(&d.db());
    tr.start();
    QCryptographicHash h(QCryptographicHash::Sha256);
    qint64 odpadu = 0;
    for (const char* sql : {"select * from SUBJEKT where ID_SUB > 2 order by ID_SUB",
                            "select * from ODPEVI order by ID_ODPEVI"}) {
        db::Query q(&tr);
        q.setSql(QString::fromLatin1(sql));
        q.execQuery();
        const bool odpady = QByteArray(sql).contains("ODPEVI");
        for (; !q.eof(); q.next()) {
            for (int c = 0; c < q.fieldCount(); ++c) {
                h.addData(q.isNull(c) ? QByteArray("\x01") : q.value(c).toString().toUtf8());
                h.addData(QByteArray("\x00", 1));
            }
            if (odpady) ++odpadu;
        }
        q.close();
    }
    tr.commit();
    if (odpadu != radkuSouboru(pSoubor))
        throw std::runtime_error(std::string(pKdo) + ": " + std::to_string(odpadu) + " waste records stored, not " +
                                 std::to_string(radkuSouboru(pSoubor)));
    return h.result();
}

// The rows the import stored, by file, for the bare reader to be compared with.
std::map<QString, QByteArray>& radkyImportu() {
    static std::map<QString, QByteArray> m;
    return m;
}

double nasImport(const QString& pSoubor) {
    auto d = databaze();
    bench::Stopwatch t;
    TDS2012::GetHlaseniType(pSoubor);
    TDS2012_prod ds(pSoubor, &d->db(), QString(), nullptr);
    if (!ds.ImportData(&d->db(), nullptr)) throw std::runtime_error("the import failed");
    const double ms = t.stop();
    const QByteArray radky = ulozeneRadky(*d, pSoubor, "import");
    auto [it, nove] = radkyImportu().emplace(pSoubor, radky);
    if (!nove && it->second != radky) throw std::runtime_error("the import stored other rows than before");
    return ms;
}

// The rows the import stores, read from the file in one pass and inserted by one
// prepared statement each (all columns the import writes, by their parameters' places).
double holyCtenar(const QString& pSoubor) {
    auto d = databaze();
    bench::Stopwatch t;
    QFile f(pSoubor);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("bare reader: cannot open the file");
    QXmlStreamReader r(&f);
    db::Transaction tr(&d->db());
    tr.start();
    db::Query sub(&tr), odp(&tr);
    sub.setSql(QStringLiteral(
        "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICZ, ICP, ICS, ICOB, INTERNI_ICP, TYPSUB, POZN, NAZEV1, "
        "NAZEV2, PRIJMENI, JMENO, ULICE, OBEC, PSC, NUTS5, KOD_STAT, ICO, KOD_OKEC, IDENTBEZIC, INFO_ZMEN) values "
        "(:ID_SUB, :ID_SUBSID, :KOD_PRO, :ICZ, :ICP, :ICS, :ICOB, :INTERNI_ICP, :TYPSUB, :POZN, :NAZEV1, :NAZEV2, "
        ":PRIJMENI, :JMENO, :ULICE, :OBEC, :PSC, :NUTS5, :KOD_STAT, :ICO, :KOD_OKEC, :IDENTBEZIC, :INFO_ZMEN)"));
    odp.setSql(QStringLiteral(
        "insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, MN_MINUS, DATUM, ID_UPRES, "
        "VRAK_ZNACKA, MN_KUS, VRAK_DRUH, ELEKTROSKUP, INFO_ZMEN) values (:ID_ODPEVI, :ID_SUB, :ID_SUBP, :KOD_ODP, "
        ":KTG, :KOD_NAKL, :MN_PLUS, :MN_MINUS, :DATUM, :ID_UPRES, :VRAK_ZNACKA, :MN_KUS, :VRAK_DRUH, :ELEKTROSKUP, "
        ":INFO_ZMEN)"));
    const auto mista = [](db::Query& q) {
        std::map<QString, int> m;
        for (const QString& n : q.paramNames()) m[n] = q.paramIndex(n);
        return m;
    };
    const std::map<QString, int> ps = mista(sub), po = mista(odp);
    const QVariant zadna, import = QStringLiteral("IMPORT_DS2012");
    const QVariant konecRoku = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999));
    // The columns every subject leaves NULL are set once; the others by their places.
    for (const char* n : {"ICP", "ICS", "ICOB", "INTERNI_ICP", "POZN", "NAZEV2", "PRIJMENI", "JMENO", "KOD_STAT",
                          "KOD_OKEC", "IDENTBEZIC"})
        sub.setParam(ps.at(QString::fromLatin1(n)), zadna);
    sub.setParam(ps.at(QStringLiteral("TYPSUB")), QStringLiteral("F"));
    sub.setParam(ps.at(QStringLiteral("INFO_ZMEN")), import);
    const int sId = ps.at(QStringLiteral("ID_SUB")), sSid = ps.at(QStringLiteral("ID_SUBSID")),
              sPro = ps.at(QStringLiteral("KOD_PRO")), sIcz = ps.at(QStringLiteral("ICZ")),
              sNazev = ps.at(QStringLiteral("NAZEV1")), sUlice = ps.at(QStringLiteral("ULICE")),
              sObec = ps.at(QStringLiteral("OBEC")), sPsc = ps.at(QStringLiteral("PSC")),
              sZuj = ps.at(QStringLiteral("NUTS5")), sIco = ps.at(QStringLiteral("ICO"));
    const auto subjekt = [&](qint64 id, const QString& kodPro, const QString& icz, const QString& nazev,
                             const QString& ulice, const QString& obec, const QString& psc, const QString& zuj,
                             const QString& ico) {
        sub.setParam(sId, id);
        sub.setParam(sSid, id);
        sub.setParam(sPro, kodPro);
        sub.setParam(sIcz, icz.isEmpty() ? zadna : QVariant(icz));
        sub.setParam(sNazev, nazev);
        sub.setParam(sUlice, ulice.isEmpty() ? zadna : QVariant(ulice));
        sub.setParam(sObec, obec.isEmpty() ? zadna : QVariant(obec));
        sub.setParam(sPsc, psc.isEmpty() ? zadna : QVariant(psc));
        sub.setParam(sZuj, zuj);
        sub.setParam(sIco, ico.toLongLong());
        sub.execQuery();
    };
    for (const QString& n : {QStringLiteral("MN_MINUS"), QStringLiteral("VRAK_ZNACKA"), QStringLiteral("MN_KUS"),
                             QStringLiteral("VRAK_DRUH"), QStringLiteral("ELEKTROSKUP")})
        odp.setParam(po.at(n), zadna);
    odp.setParam(po.at(QStringLiteral("ID_SUB")), 1);
    odp.setParam(po.at(QStringLiteral("DATUM")), konecRoku);
    odp.setParam(po.at(QStringLiteral("ID_UPRES")), 0);
    odp.setParam(po.at(QStringLiteral("INFO_ZMEN")), import);
    const int pId = po.at(QStringLiteral("ID_ODPEVI")), pP = po.at(QStringLiteral("ID_SUBP")),
              pKod = po.at(QStringLiteral("KOD_ODP")), pKtg = po.at(QStringLiteral("KTG")),
              pNakl = po.at(QStringLiteral("KOD_NAKL")), pMn = po.at(QStringLiteral("MN_PLUS"));
    qint64 idOdp = 0;
    int nazvu = 0;
    QString kod, ktg, nakl, mn, idx, ic, nazev, ulice, cislo, obec, psc, zuj, firma, provozovna, icz;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto n = r.name();
            if (n == QLatin1String("kod")) {
                (kod.isEmpty() ? kod : nakl) = r.readElementText();
            } else if (n == QLatin1String("kategorieOdpaduVyberVycet")) {
                ktg = r.readElementText();
            } else if (n == QLatin1String("celkem")) {
                mn = r.readElementText();
            } else if (n == QLatin1String("partnerIndex")) {
                idx = r.readElementText();
            } else if (n == QLatin1String("ic")) {
                ic = r.readElementText();
            } else if (n == QLatin1String("nazev")) {
                nazev = r.readElementText();
                if (++nazvu == 1) firma = nazev;
                if (nazvu == 2) provozovna = nazev;
            } else if (n == QLatin1String("ulice")) {
                ulice = r.readElementText();
            } else if (n == QLatin1String("cisloPopisne")) {
                cislo = r.readElementText();
            } else if (n == QLatin1String("obecNazev") || n == QLatin1String("zujNazev")) {
                obec = r.readElementText();
            } else if (n == QLatin1String("psc")) {
                psc = r.readElementText();
            } else if (n == QLatin1String("iczuj") || n == QLatin1String("zujKod")) {
                zuj = r.readElementText();
            } else if (n == QLatin1String("icz")) {
                icz = r.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (r.isEndElement()) {
            const auto n = r.name();
            if (n == QLatin1String("bilanceSeq")) {
                odp.setParam(pId, ++idOdp);
                odp.setParam(pP, idx.toLongLong() + 2);
                odp.setParam(pKod, kod);
                odp.setParam(pKtg, ktg);
                odp.setParam(pNakl, nakl);
                odp.setParam(pMn, mn.toDouble());
                odp.execQuery();
                nakl.clear();
            } else if (n == QLatin1String("odpadSeq")) {
                kod.clear();
            } else if (n == QLatin1String("partnerSeq")) {
                subjekt(idx.toLongLong() + 2, QStringLiteral("0"), {}, nazev, ulice + QLatin1Char(' ') + cislo, obec,
                        psc, zuj, ic);
            } else if (n == QLatin1String("sekce1")) {
                // The reporter: the establishment and its seat.
                subjekt(1, icz, icz, provozovna, {}, {}, {}, QStringLiteral("000000"), ic);
                subjekt(2, QStringLiteral("0"), {}, firma, ulice + QLatin1Char(' ') + cislo, obec, psc, zuj, ic);
            }
        }
    }
    if (r.hasError()) throw std::runtime_error("bare reader: " + r.errorString().toStdString());
    tr.commit();
    const double ms = t.stop();
    const QByteArray radky = ulozeneRadky(*d, pSoubor, "bare reader");
    const auto it = radkyImportu().find(pSoubor);
    if (it == radkyImportu().end()) throw std::runtime_error("bare reader: no import of the file to compare with");
    if (it->second != radky) throw std::runtime_error("the bare reader stored other rows than the import");
    return ms;
}

// The child: one import of the file as the user waits for it (the recognition
// included); prints the import's peak over the size at its start, that start and 1 when
// the high-water mark was reset at the start (0: the peak is the process's), kB.
int pametImportu(const QString& pSoubor) {
    auto d = databaze();
    const bench::PhasePeak peak;
    // The recognition and the class choice, as the program takes a file.
    const std::unique_ptr<TDS2012> ds = TDS2012::GetStandard(pSoubor);
    if (!ds) return 3;
    ds->SetDb(&d->db());
    if (!ds->ImportData(&d->db(), nullptr)) return 3;
    std::printf("%ld %ld %d\n", peak.grownKb(), peak.startKb(), peak.reset() ? 1 : 0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString&, int) {
        std::fprintf(stderr, "%s\n", t.toUtf8().constData());
        return 7;
    };
    if (argc == 3 && QByteArray(argv[1]) == "--memory") return pametImportu(QString::fromLocal8Bit(argv[2]));
    // An empty database of the import in the folder, for measuring a program that imports
    // into it ("datasety import SOUBOR SLOZKA/dbtlm.fdb").
    if (argc == 3 && QByteArray(argv[1]) == "--databaze") {
        auto d = std::make_unique<NamedTestDb>(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript(),
                                               QString::fromLocal8Bit(argv[2]));
        d->exec(QStringLiteral("insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000')"));
        d->db().close();
        std::fflush(nullptr);
        _exit(0);  // the database stays (the test database drops itself when it goes)
    }
    if (argc == 4 && QByteArray(argv[1]) == "--file") {
        try {
            zprava(QString::fromLocal8Bit(argv[3]), QByteArray(argv[2]).toInt());
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 2;
        }
    }
    bench::Verdicts v("datasets_import_bench");
    try {
        QTemporaryDir dir;
        constexpr int kZaklad = 200;
        std::vector<std::unique_ptr<bench::Side>> strany;
        std::vector<bench::Side*> vse;
        std::vector<QString> soubory;
        for (int n : {kZaklad, kZaklad * 10, kZaklad * 100}) {
            const QString soubor = zprava(dir.filePath(QStringLiteral("%1.xml").arg(n)), n);
            soubory.push_back(soubor);
            nasImport(soubor);  // the rows the bare reader's are compared with
            strany.push_back(std::make_unique<bench::Side>("import", [soubor] { return nasImport(soubor); }));
            strany.push_back(std::make_unique<bench::Side>("bare reader", [soubor] { return holyCtenar(soubor); }));
            vse.push_back(strany[strany.size() - 2].get());
            vse.push_back(strany.back().get());
        }
        bench::measure(vse);
        v.ratio("import of 20,000 balance lines from the file's choice", *strany[4], *strany[5], 2.0);
        v.growth("import", {{kZaklad, strany[0].get()}, {kZaklad * 10, strany[2].get()}, {kZaklad * 100, strany[4].get()}},
                 "lines");
        v.growth("bare reader (for comparison)",
                 {{kZaklad, strany[1].get()}, {kZaklad * 10, strany[3].get()}, {kZaklad * 100, strany[5].get()}}, "lines",
                 0);
        // The import's peak memory at 10x and 100x a usual report of 2 MB, each in a
        // process of its own. The file grows by the same bytes a line (a line, its share of
        // a waste and of a partner): the lines for a size from two larger files of the form.
        constexpr double kObvykla = 2.0 * 1048576;  // a usual producers' report, bytes
        struct TPamet {
            int radku;
            double kb, velikost, naRadek;
        };
        const auto pamet = [&](fixtures::TFormularZpravy pFormular, const QString& pMensi, const QString& pVetsi,
                               double pNasobek) {
            const double b2 = double(QFileInfo(pMensi).size()), b3 = double(QFileInfo(pVetsi).size());
            const int r2 = radkuSouboru(pMensi), r3 = radkuSouboru(pVetsi);
            const double naRadekSouboru = (b3 - b2) / (r3 - r2), hlava = b3 - naRadekSouboru * r3;
            // The bytes of a line grow a little with the numbers' digits: the count from the
            // smaller files is mended once by the size of the file it made.
            const double cil = kObvykla * pNasobek;
            int radku = int((cil - hlava) / naRadekSouboru + 0.5);
            QString soubor = zprava(dir.filePath(QStringLiteral("%1.xml").arg(radku)), radku, pFormular);
            const double prvni = double(QFileInfo(soubor).size());
            if (std::abs(prvni - cil) > cil / 100) {
                QFile::remove(soubor);
                radku = int(radku * cil / prvni + 0.5);
                soubor = zprava(dir.filePath(QStringLiteral("%1.xml").arg(radku)), radku, pFormular);
            }
            const std::vector<double> m = bench::childNumbers({QStringLiteral("--memory"), soubor});
            if (m.size() != 3 || m[0] <= 0) throw std::runtime_error("import memory: the child printed no peak");
            const double kb = m[0], velikost = double(QFileInfo(soubor).size());
            QFile::remove(soubor);
            v.note(bench::format("%s import peak memory, %dx a usual 2 MB report (%d balance lines, %.1f MB): %.1f MB "
                                 "over the %.1f MB the process held before it%s, %.0f B per balance line, %.2fx the file",
                                 pFormular == fixtures::TFormularZpravy::Vraky ? "vehicle-wreck" : "production",
                                 int(pNasobek), radku, velikost / 1048576.0, kb / 1024.0, m[1] / 1024.0,
                                 m[2] > 0 ? "" : " (the process's peak)", kb * 1024.0 / radku, kb * 1024.0 / velikost));
            return TPamet{radku, kb, velikost, kb * 1024.0 / radku};
        };
        const TPamet p10 = pamet(fixtures::TFormularZpravy::Produkce, soubory[1], soubory[2], 10);
        const TPamet p100 = pamet(fixtures::TFormularZpravy::Produkce, soubory[1], soubory[2], 100);
        v.atMost("import peak memory at 100x a usual 2 MB report, over the file", p100.kb * 1024.0 / p100.velikost, 1.5,
                 "x");
        v.atMost(bench::format("import peak memory per balance line, growth %d -> %d lines", p10.radku, p100.radku),
                 p100.naRadek / p10.naRadek, 1.3);
        // The vehicle-wreck report of 200 MB (its line's bytes from two files of its own).
        QTemporaryDir dirVraky;
        const QString vraky2 = zprava(dirVraky.filePath(QStringLiteral("%1.xml").arg(kZaklad * 10)), kZaklad * 10,
                                      fixtures::TFormularZpravy::Vraky);
        const QString vraky3 = zprava(dirVraky.filePath(QStringLiteral("%1.xml").arg(kZaklad * 100)), kZaklad * 100,
                                      fixtures::TFormularZpravy::Vraky);
        const TPamet av = pamet(fixtures::TFormularZpravy::Vraky, vraky2, vraky3, 100);
        v.atMost("vehicle-wreck import peak memory at 100x a usual 2 MB report, over the file",
                 av.kb * 1024.0 / av.velikost, 1.5, "x");
    } catch (const std::exception& e) {
        v.failed("import", e.what());
    }
    return v.finish();
}
