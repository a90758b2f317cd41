// The export of a large production report against a bare writer, the user's whole wait
// on both sides: the layer prepares the report's wastes into the export table (the
// plain preparation event of the programs without their own) and writes the report;
// the bare writer reads the same records grouped by one query straight from the
// waste records and writes the same elements with a QXmlStreamWriter (partner indexes
// from a hash, the partners read by one query).
//   200, 2,000 and 20,000 waste records of the year, each a group of its own
// Goal: at 20,000 records at most 2.5x the bare writer; the cost per record may grow at
// most 1.3x from one size to the next. Measured as Measure.h says (interleaved rounds,
// judged round by round over seven, wall time).
//
// The export's peak memory at 2,000 and 20,000 records, each in a process of its own: the
// highest resident size of the export (preparation and writing) over the size the
// process had when it began (the database made). Goal: the peak per record may grow at
// most 1.3x from 2,000 to 20,000 records (what grows with the records is the
// preparation's table, not a document held whole). Exit code 1 when a goal is missed, 2
// when some work failed.
//
//     datasets_export_bench
//     datasets_export_bench --databaze N SLOZKA   (a database of N records kept in SLOZKA)
//     datasets_export_bench --memory N            (the child: the export's peak of N
//                                                  records, its start and whether the
//                                                  peak was reset, kB)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <cstdio>
#include <unistd.h>

#include "../framework/tests/NamedTestDb.h"
#include "../reports/datasets/tests/fixtures/DatasetyDb.h"
#include "../reports/datasets/tests/fixtures/VelkaEvidence.h"
#include "RIdiro.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"
#include "Measure.h"

namespace {

const int kPartneru = fixtures::kEvidencePartneru;

// The database of the export: fixtures::velkaEvidence of pRadku records.
std::unique_ptr<NamedTestDb> databaze(int pRadku, const QString& pSlozka = QString()) {
    auto d = std::make_unique<NamedTestDb>(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript(), pSlozka);
    fixtures::velkaEvidence(*d, pRadku);
    return d;
}

// The environment of the export: this database.
void prostredi(NamedTestDb& d) {
    db::Database* p = &d.db();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [p](db::Database*& x) { x = p; }, [](QString& u) { u = QStringLiteral("bench"); });
}

// The elements of a written report that both writers must have: balance lines and
// partners.
std::pair<int, int> pocty(const QString& pSoubor) {
    QFile f(pSoubor);
    if (!f.open(QIODevice::ReadOnly)) return {-1, -1};
    const QByteArray b = f.readAll();
    return {int(b.count("<bilanceSeq>")), int(b.count("<partnerSeq>"))};
}

// The child: one export of a database of pRadku records; prints the export's peak over
// the size at its start, that start and 1 when the high-water mark was reset, kB.
int pametExportu(int pRadku) {
    QTemporaryDir dir;
    auto d = databaze(pRadku);
    prostredi(*d);
    const QString soubor = dir.filePath(QStringLiteral("export.xml"));
    const bench::PhasePeak peak;
    TDS2012_prod ds(soubor, &d->db(), QStringLiteral("bench"), nullptr);
    if (!ds.ExportData(1, osAktualneNastaveny, 2024, DS_PripravaOdpaduZakladni())) return 3;
    const long kb = peak.grownKb();
    if (pocty(soubor).first != pRadku) return 4;
    std::printf("%ld %ld %d\n", kb, peak.startKb(), peak.reset() ? 1 : 0);
    return 0;
}

double nasExport(NamedTestDb& d, const QString& pSoubor) {
    prostredi(d);
    QFile::remove(pSoubor);
    QElapsedTimer t;
    t.start();
    TDS2012_prod ds(pSoubor, &d.db(), QStringLiteral("bench"), nullptr);
    if (!ds.ExportData(1, osAktualneNastaveny, 2024, DS_PripravaOdpaduZakladni()))
        throw std::runtime_error("the export failed");
    return t.nsecsElapsed() / 1e6;
}

double holyZapis(NamedTestDb& d, const QString& pSoubor) {
    QFile::remove(pSoubor);
    QElapsedTimer t;
    t.start();
    QFile f(pSoubor);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("soubor");
    QXmlStreamWriter w(&f);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("F_ODP_PROD"));
    w.writeStartElement(QStringLiteral("sekce1"));
    w.writeTextElement(QStringLiteral("rok"), QStringLiteral("2024"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("sekce2"));
    db::Transaction tr(&d.db());
    tr.start();
    db::Query q(&tr);
    q.setSql(QStringLiteral(
        "select P.ICO, P.KOD_PRO, P.NUTS5, P.TYPSUB, ODP.KOD_ODP, ODP.KTG, ODP.KOD_NAKL, K.NAZEV, "
        "sum(ODP.MN_PLUS), sum(ODP.MN_MINUS) from ODPEVI ODP join SUBJEKT F on F.ID_SUB = ODP.ID_SUB "
        "left join SUBJEKT P on P.ID_SUB = coalesce(ODP.ID_SUBP, ODP.ID_SUB) "
        "left join KATALOG K on K.KOD_ODP = ODP.KOD_ODP "
        "where ODP.ID_SUB = :S and extract(year from ODP.DATUM) = :ROK "
        "group by ODP.DATUM, ODP.KOD_ODP, ODP.KTG, ODP.KOD_NAKL, P.ICO, P.KOD_PRO, P.NUTS5, P.TYPSUB, K.NAZEV "
        "order by ODP.DATUM, ODP.KOD_ODP, ODP.KTG, ODP.KOD_NAKL, P.ICO, P.KOD_PRO"));
    q.setParam(QStringLiteral("S"), 1);
    q.setParam(QStringLiteral("ROK"), 2024);
    q.execQuery();
    QHash<QString, int> indexy;
    QList<QString> poradi;
    QString kod;
    bool otevreny = false;
    for (; !q.eof(); q.next()) {
        if (!otevreny || q.asString(4) != kod) {
            if (otevreny) w.writeEndElement();
            kod = q.asString(4);
            w.writeStartElement(QStringLiteral("odpadSeq"));
            w.writeStartElement(QStringLiteral("katalogoveCisloOdpadu"));
            w.writeTextElement(QStringLiteral("kod"), kod);
            w.writeTextElement(QStringLiteral("nazev"), q.asString(7));
            w.writeEndElement();
            w.writeTextElement(QStringLiteral("kategorieOdpaduVyberVycet"), q.asString(5));
            otevreny = true;
        }
        w.writeStartElement(QStringLiteral("bilanceSeq"));
        w.writeStartElement(QStringLiteral("mnozstviOdpadu"));
        const double plus = q.asDouble(8);
        if (plus > 0)
            w.writeTextElement(QStringLiteral("celkem"), QString::number(plus, 'f', 6));
        else
            w.writeTextElement(QStringLiteral("zTohoDleSloupce7"), QString::number(q.asDouble(9), 'f', 6));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("kodZpusobuNakladani"));
        w.writeTextElement(QStringLiteral("kod"), q.asString(6));
        w.writeEndElement();
        const QString klic = q.asString(0) + QLatin1Char('|') + q.asString(2) + QLatin1Char('|') + q.asString(1);
        auto it = indexy.constFind(klic);
        if (it == indexy.constEnd()) {
            it = indexy.insert(klic, int(indexy.size()) + 1);
            poradi << klic;
        }
        w.writeTextElement(QStringLiteral("partnerIndex"), QString::number(it.value()));
        w.writeEndElement();
    }
    if (otevreny) w.writeEndElement();
    q.close();
    // The partners from one query.
    q.setSql(QStringLiteral("select ICO, NUTS5, KOD_PRO, NAZEV1, ULICE, OBEC, PSC from SUBJEKT where KOD_PRO = '0'"));
    q.execQuery();
    QHash<QString, QStringList> subjekty;
    for (; !q.eof(); q.next())
        subjekty.insert(q.asString(0) + QLatin1Char('|') + q.asString(1) + QLatin1Char('|') + q.asString(2),
                        {q.asString(0), q.asString(3), q.asString(4), q.asString(5), q.asString(6), q.asString(1)});
    q.close();
    tr.commit();
    for (int i = 0; i < poradi.size(); ++i) {
        const QStringList s = subjekty.value(poradi[i]);
        w.writeStartElement(QStringLiteral("partnerSeq"));
        w.writeStartElement(QStringLiteral("partner"));
        w.writeStartElement(QStringLiteral("subjekt"));
        w.writeTextElement(QStringLiteral("ic"), s.value(0).rightJustified(8, QLatin1Char('0')));
        w.writeStartElement(QStringLiteral("icp"));
        w.writeTextElement(QStringLiteral("icp"), QString());
        w.writeEndElement();
        w.writeTextElement(QStringLiteral("nazev"), s.value(1));
        w.writeTextElement(QStringLiteral("ulice"), s.value(2));
        w.writeTextElement(QStringLiteral("iczuj"), s.value(5));
        w.writeTextElement(QStringLiteral("obecNazev"), s.value(3));
        w.writeTextElement(QStringLiteral("psc"), s.value(4));
        w.writeEndElement();
        w.writeEndElement();
        w.writeTextElement(QStringLiteral("partnerIndex"), QString::number(i + 1));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString&, int) {
        std::fprintf(stderr, "%s\n", t.toUtf8().constData());
        return 1;
    };
    // A database of that many records kept in the folder, for measuring a program that
    // exports from it ("datasety export prod SLOZKA/dbtlm.fdb 1 osAktualneNastaveny 2024").
    if (argc == 4 && QByteArray(argv[1]) == "--databaze") {
        auto d = databaze(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
        d->db().close();
        std::fflush(nullptr);
        _exit(0);  // the database stays (the test database drops itself when it goes)
    }
    if (argc == 3 && QByteArray(argv[1]) == "--memory") return pametExportu(QByteArray(argv[2]).toInt());
    bench::Verdicts v("datasets_export_bench");
    try {
        QTemporaryDir dir;
        const QString nas = dir.filePath(QStringLiteral("export.xml")), holy = dir.filePath(QStringLiteral("bare.xml"));
        constexpr int kZaklad = 200;
        std::vector<std::unique_ptr<NamedTestDb>> dbs;
        std::vector<std::unique_ptr<bench::Side>> strany;
        std::vector<bench::Side*> vse;
        for (int n : {kZaklad, kZaklad * 10, kZaklad * 100}) {
            dbs.push_back(databaze(n));
            NamedTestDb* d = dbs.back().get();
            const std::pair<int, int> ocekavano{n, std::min(n, kPartneru)};
            strany.push_back(std::make_unique<bench::Side>("export", [=] {
                const double ms = nasExport(*d, nas);
                if (pocty(nas) != ocekavano)
                    throw std::runtime_error("export of " + std::to_string(n) + " records: " +
                                             std::to_string(pocty(nas).first) + " balance lines, " +
                                             std::to_string(pocty(nas).second) + " partners");
                return ms;
            }));
            strany.push_back(std::make_unique<bench::Side>("bare writer", [=] {
                const double ms = holyZapis(*d, holy);
                if (pocty(holy) != ocekavano)
                    throw std::runtime_error("bare writer of " + std::to_string(n) + " records: " +
                                             std::to_string(pocty(holy).first) + " balance lines");
                return ms;
            }));
            vse.push_back(strany[strany.size() - 2].get());
            vse.push_back(strany.back().get());
        }
        // Each side's times at 20,000 records in the order of the rounds: an export that
        // leaves work for the next (dead rows in its table) shows as rounds growing slower.
        const auto poradi = [&](const char* pKdy) {
            for (size_t k : {size_t(4), size_t(5)}) {
                std::string text;
                for (double ms : strany[k]->figure.ms) text += bench::format(" %.1f", ms);
                v.note(bench::format("%s at %d records, rounds in order (%s), ms:", strany[k]->name.c_str(),
                                     kZaklad * 100, pKdy) +
                       text);
            }
        };
        bench::measure(vse);
        poradi("first measured");
        v.ratio("export of 20,000 records, preparation and writing", *strany[4], *strany[5], 2.5);
        if (strany[4]->group && strany[4]->group->remeasures > 0) poradi("measured again");
        v.growth("export", {{kZaklad, strany[0].get()}, {kZaklad * 10, strany[2].get()}, {kZaklad * 100, strany[4].get()}},
                 "records");
        v.growth("bare writer (for comparison)",
                 {{kZaklad, strany[1].get()}, {kZaklad * 10, strany[3].get()}, {kZaklad * 100, strany[5].get()}}, "records",
                 0);
        // The export's peak memory at 2,000 and 20,000 records, each in a process of its own.
        dbs.clear();
        double naZaznam[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const int n = kZaklad * (k == 0 ? 10 : 100);
            const std::vector<double> m = bench::childNumbers({QStringLiteral("--memory"), QString::number(n)});
            if (m.size() != 3 || m[0] <= 0) throw std::runtime_error("export memory: the child printed no peak");
            naZaznam[k] = m[0] * 1024.0 / n;
            v.note(bench::format("export peak memory, %d records: %.1f MB over the %.1f MB the process held before "
                                 "it%s, %.0f B per record",
                                 n, m[0] / 1024.0, m[1] / 1024.0, m[2] > 0 ? "" : " (the process's peak)", naZaznam[k]));
        }
        v.atMost("export peak memory per record, growth 2,000 -> 20,000", naZaznam[1] / naZaznam[0], 1.3);
    } catch (const std::exception& e) {
        v.failed("export", e.what());
    }
    return v.finish();
}
