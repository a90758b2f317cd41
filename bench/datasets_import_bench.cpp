// The import of a large production report against a bare reader that inserts the same
// rows with one prepared statement each, in one transaction.
//   datasets_import_bench            2,000 and 20,000 balance lines, the best of three runs each
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>

#include "../framework/tests/NamedTestDb.h"
#include "../reports/datasets/tests/fixtures/DatasetyDb.h"
#include "RIdiro.h"
#include "uDS2012_prod.h"
#include "uGlobalEventHandler.h"

namespace {

// pRadku balance lines over pRadku/20 wastes naming pRadku/4 partners.
QString zprava(const QString& pSoubor, int pRadku) {
    QFile f(pSoubor);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("soubor");
    const int partneru = pRadku / 4, odpadu = pRadku / 20;
    QString x = QStringLiteral(
        "<F_ODP_PROD version=\"2024\" revision=\"1\"><sekce1><rok>2024</rok>"
        "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Firma s.r.o.</nazev><ic>4711</ic></pravnickaOsoba>"
        "</spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><zujKod>500054</zujKod>"
        "<zujNazev>Praha</zujNazev><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><psc>11000</psc>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
        "<provozovna><nazev>Dílna</nazev><icz><icz>CZA00001</icz></icz></provozovna></sekce1><sekce2>");
    for (int i = 0; i < odpadu; ++i) {
        x += QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>200301</kod></katalogoveCisloOdpadu>"
                            "<kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>");
        for (int b = 0; b < 20; ++b)
            x += QStringLiteral("<bilanceSeq><kodZpusobuNakladani><kod>AN3</kod></kodZpusobuNakladani>"
                                "<mnozstviOdpadu><celkem>%1.5</celkem></mnozstviOdpadu><partnerIndex>%2</partnerIndex>"
                                "</bilanceSeq>")
                     .arg(b)
                     .arg((i * 20 + b) % partneru + 1);
        x += QStringLiteral("</odpadSeq>");
    }
    for (int j = 1; j <= partneru; ++j)
        x += QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%2</ic>"
                            "<nazev>Partner %1</nazev><iczuj>500054</iczuj><obecNazev>Praha</obecNazev>"
                            "<ulice>Ulice %1</ulice><cisloPopisne>%1</cisloPopisne><psc>11000</psc></subjekt>"
                            "</partner></partnerSeq>")
                 .arg(j)
                 .arg(100000 + j);
    x += QStringLiteral("</sekce2></F_ODP_PROD>");
    f.write(x.toUtf8());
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

double nasImport(const QString& pSoubor) {
    auto d = databaze();
    TDS2012::GetHlaseniType(pSoubor);
    QElapsedTimer t;
    t.start();
    TDS2012_prod ds(pSoubor, &d->db(), QString(), nullptr);
    if (!ds.ImportData(&d->db(), nullptr)) throw std::runtime_error("import");
    return t.nsecsElapsed() / 1e6;
}

double holyCtenar(const QString& pSoubor) {
    auto d = databaze();
    QElapsedTimer t;
    t.start();
    QFile f(pSoubor);
    f.open(QIODevice::ReadOnly);
    QXmlStreamReader r(&f);
    db::Transaction tr(&d->db());
    tr.start();
    db::Query sub(&tr), odp(&tr);
    sub.setSql(QStringLiteral("insert into SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, TYPSUB, NAZEV1, ICO, NUTS5, ULICE, "
                              "OBEC, PSC) values (:ID, :ID, '0', 'F', :NAZEV, :ICO, :ZUJ, :ULICE, 'Praha', '11000')"));
    odp.setSql(QStringLiteral("insert into ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP, KTG, KOD_NAKL, MN_PLUS, DATUM) "
                              "values (:ID, 1, :P, :KOD, 'O', :NAKL, :MN, '2024-12-31')"));
    qint64 idOdp = 0;
    QString kod, nakl, mn, idx, ic, nazev, ulice;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto n = r.name();
            if (n == QLatin1String("kod")) {
                (kod.isEmpty() ? kod : nakl) = r.readElementText();
            } else if (n == QLatin1String("celkem")) {
                mn = r.readElementText();
            } else if (n == QLatin1String("partnerIndex")) {
                idx = r.readElementText();
            } else if (n == QLatin1String("ic")) {
                ic = r.readElementText();
            } else if (n == QLatin1String("nazev")) {
                nazev = r.readElementText();
            } else if (n == QLatin1String("ulice")) {
                ulice = r.readElementText();
            }
        } else if (r.isEndElement()) {
            const auto n = r.name();
            if (n == QLatin1String("bilanceSeq")) {
                odp.setParam(QStringLiteral("ID"), ++idOdp);
                odp.setParam(QStringLiteral("P"), idx.toLongLong() + 1);
                odp.setParam(QStringLiteral("KOD"), kod);
                odp.setParam(QStringLiteral("NAKL"), nakl);
                odp.setParam(QStringLiteral("MN"), mn.toDouble());
                odp.execQuery();
                nakl.clear();
            } else if (n == QLatin1String("odpadSeq")) {
                kod.clear();
            } else if (n == QLatin1String("partnerSeq")) {
                sub.setParam(QStringLiteral("ID"), idx.toLongLong() + 1);
                sub.setParam(QStringLiteral("NAZEV"), nazev);
                sub.setParam(QStringLiteral("ICO"), ic.toInt());
                sub.setParam(QStringLiteral("ZUJ"), QStringLiteral("500054"));
                sub.setParam(QStringLiteral("ULICE"), ulice);
                sub.execQuery();
            }
        }
    }
    tr.commit();
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString&, int) {
        std::fprintf(stderr, "%s\n", t.toUtf8().constData());
        return 7;
    };
    QTemporaryDir dir;
    const QString maly = zprava(dir.filePath(QStringLiteral("2000.xml")), 2000);
    const QString velky = zprava(dir.filePath(QStringLiteral("20000.xml")), 20000);
    // The best of three runs of each, on a fresh database each time: the other work of the
    // machine only ever adds to a run.
    const auto nejlepsi = [](auto pBeh, const QString& pSoubor) {
        double t = pBeh(pSoubor);
        for (int i = 1; i < 3; ++i) t = std::min(t, pBeh(pSoubor));
        return t;
    };
    const double m = nejlepsi(nasImport, maly), v = nejlepsi(nasImport, velky), zm = nejlepsi(holyCtenar, maly),
                 z = nejlepsi(holyCtenar, velky);
    std::printf("import  2000 lines: %8.1f ms  (%.1f ms per 1000 lines)\n", m, m / 2);
    std::printf("import 20000 lines: %8.1f ms  (%.1f ms per 1000 lines)\n", v, v / 20);
    std::printf("bare    2000 lines: %8.1f ms  (%.1f ms per 1000 lines)\n", zm, zm / 2);
    std::printf("bare   20000 lines: %8.1f ms  (%.1f ms per 1000 lines)\n", z, z / 20);
    std::printf("ratio import/bare: %.2f (goal <= 2); growth per 1000 lines: %.2f (goal <= 1.3)\n", v / z,
                (v / 20) / (m / 2));
    return 0;
}
