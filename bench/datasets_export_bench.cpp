// The export of a large production report against a bare writer: the same grouped
// query written with a QXmlStreamWriter (the same elements, partner indexes from a
// hash, the partners read by one query).
//   datasets_export_bench            2,000 and 20,000 prepared rows
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <cstdio>

#include "../framework/tests/NamedTestDb.h"
#include "../reports/datasets/tests/fixtures/DatasetyDb.h"
#include "RIdiro.h"
#include "uDS2012_prod.h"
#include "uDSPripravaOdpadu.h"
#include "uGlobalEventHandler.h"

namespace {

const int kOdpadu = 1000;
const int kPartneru = 5000;

// A statement run whole (an EXECUTE BLOCK is not split at its semicolons).
void blok(NamedTestDb& d, const QString& pSql) {
    db::Transaction t(&d.db());
    t.start();
    db::Query q(&t);
    q.setParamCheck(false);
    q.setSql(pSql);
    q.execQuery();
    t.commit();
}

// One reporter, 5,000 partner firms, 1,000 catalogue wastes and pRadku prepared rows
// (each one group of its own: a partner, a waste and a day).
std::unique_ptr<NamedTestDb> databaze(int pRadku) {
    auto d = std::make_unique<NamedTestDb>(QStringLiteral("dbtlm.fdb"), fixtures::datasetyDbScript());
    d->exec(QStringLiteral(
        "insert into ZUJ (NUTS5, NAZEV, NUTS4, KOD_ORP) values ('500054', 'Praha', 'CZ010', '1000');\n"
        "insert into OBECRP (KOD_ORP, NAZEV) values ('1000', 'Praha');\n"
        "insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO) values "
        "(1, 1, '0', 'F', 'Firma s.r.o.', 'Dlouhá 12', 'Praha', '11000', '500054', 4711)"));
    blok(*d, QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 1; BEGIN"
                           "  WHILE (N <= %1) DO BEGIN"
                           "    INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ULICE, OBEC, PSC, NUTS5, ICO)"
                           "      VALUES (1000 + :N, 1000 + :N, '0', 'F', 'Partner ' || :N, 'Ulice ' || :N, 'Praha', '11000',"
                           "      '500054', 100000 + :N);"
                           "    N = N + 1;"
                           "  END "
                           "END")
                .arg(kPartneru));
    blok(*d, QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN"
                           "  WHILE (N < %1) DO BEGIN"
                           "    INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES (100000 + :N, 'Odpad ' || :N, 'O');"
                           "    N = N + 1;"
                           "  END "
                           "END")
                .arg(kOdpadu));
    DS_VytvorTabulkuPripravyOdpadu(&d->db());
    blok(*d, QStringLiteral("EXECUTE BLOCK AS DECLARE N INTEGER = 0; BEGIN"
                           "  WHILE (N < %1) DO BEGIN"
                           "    INSERT INTO DS_EXPORT_ODPADY (PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ZUJ, DATUM, KODODP, KTG,"
                           "      KODNAKL, MN_P, MN_M, ZVRAKU)"
                           "      VALUES ('F', 100001 + mod(:N, %2), '0', '500054',"
                           "      dateadd(:N / %2 day to timestamp '2024-01-01'), 100000 + mod(:N, %3), 'O', 'BN30',"
                           "      0, 1.5 + mod(:N, 7), 0);"
                           "    N = N + 1;"
                           "  END "
                           "END")
                .arg(pRadku)
                .arg(kPartneru)
                .arg(kOdpadu));
    db::Database* p = &d->db();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [p](db::Database*& x) { x = p; }, [](QString& u) { u = QStringLiteral("bench"); });
    return d;
}

const TPripravaOdpaduProExport kHotovaTabulka = [](db::Database*, qint16, const QString&, const QString&, bool, bool,
                                                   bool, qint64, qint64, bool, bool, QString& pTableName, bool,
                                                   bool) { pTableName = kDSExportOdpady; };

double nasExport(NamedTestDb& d, const QString& pSoubor) {
    QElapsedTimer t;
    t.start();
    TDS2012_prod ds(pSoubor, &d.db(), QStringLiteral("bench"), nullptr);
    if (!ds.ExportData(1, osAktualneNastaveny, 2024, kHotovaTabulka)) throw std::runtime_error("export");
    return t.nsecsElapsed() / 1e6;
}

double holyZapis(NamedTestDb& d, const QString& pSoubor) {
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
        "select T.PAR_ICO, T.PAR_PROVOZ, T.PAR_ZUJ, T.PAR_TYP, T.KODODP, T.KTG, T.KODNAKL, K.NAZEV, "
        "sum(T.MN_P), sum(T.MN_M) from DS_EXPORT_ODPADY T left join KATALOG K on K.KOD_ODP = T.KODODP "
        "group by T.PAR_ICO, T.PAR_PROVOZ, T.PAR_ZUJ, T.PAR_TYP, T.PAR_STAT, T.PAR_IDENT, T.PAR_ICZ, T.PAR_ICP, "
        "T.PAR_INTERNI_ICP, T.DATUM, T.KODODP, T.KTG, T.NAZEV, T.UPRES, T.KODNAKL, T.OSVED, T.ELEKTROSKUP, "
        "T.VRAK_DRUH, T.ZVRAKU, T.PAR_ICS, T.PAR_ICOB, K.NAZEV "
        "order by T.DATUM, T.KODODP, T.KTG, T.UPRES, T.KODNAKL, T.PAR_ICO, T.PAR_PROVOZ"));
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

// The best of three runs.
template <class F>
double nejlepsi(F f) {
    double m = 1e300;
    for (int i = 0; i < 3; ++i) m = std::min(m, f());
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString&, int) {
        std::fprintf(stderr, "%s\n", t.toUtf8().constData());
        return 1;
    };
    QTemporaryDir dir;
    const QString soubor = dir.filePath(QStringLiteral("export.xml"));
    double m = 0, zm = 0, v = 0, z = 0;
    {
        auto d = databaze(2000);
        m = nejlepsi([&] { return nasExport(*d, soubor); });
        zm = nejlepsi([&] { return holyZapis(*d, soubor); });
    }
    {
        auto d = databaze(20000);
        v = nejlepsi([&] { return nasExport(*d, soubor); });
        z = nejlepsi([&] { return holyZapis(*d, soubor); });
    }
    std::printf("export  2000 rows: %8.1f ms  (%.1f ms per 1000 rows)\n", m, m / 2);
    std::printf("export 20000 rows: %8.1f ms  (%.1f ms per 1000 rows)\n", v, v / 20);
    std::printf("bare    2000 rows: %8.1f ms  (%.1f ms per 1000 rows)\n", zm, zm / 2);
    std::printf("bare   20000 rows: %8.1f ms  (%.1f ms per 1000 rows)\n", z, z / 20);
    std::printf("ratio export/bare: %.2f (goal <= 3); growth per 1000 rows: %.2f (goal <= 1.3)\n", v / z,
                (v / 20) / (m / 2));
    return 0;
}
