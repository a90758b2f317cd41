// The legal-deadline evaluation of one evident that every refresh of the transport
// register runs, against a bare select of the same rows and columns.
//   registr_terminy_bench            50,000 transports of one evident
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "../framework/tests/fixtures/ProductDb.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uDAVudadHodiny.h"
#include "uDAVudadTerminy.h"
#include "uGlobalEventHandler.h"

namespace {

const char* kRadky = R"SQL(
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO) VALUES (1, 1, '0', 'Evident', 12345678);
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO) VALUES (3, 3, '0', 'Příjemce', 11223344);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_IDSUB) VALUES (1, '12345678', 'Evident', 1);
INSERT INTO ELP_UCASTNIK (ELU_ID, ELU_ICO, ELU_NAZEV, ELU_IDSUB) VALUES (2, '11223344', 'Příjemce', 3);
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 50000) DO BEGIN
    INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_STAV, ELP_SABLONA, ELP_SEPNO_NE, ELP_SPEC, ELP_OHLASOVATEL,
      ELP_ODESILATEL, ELP_PRIJEMCE, ELP_DATUM_PREDANI, ELP_DATUM_PREVZETI)
    VALUES (:I + 1, 1, 1 + MOD(:I, 3), 0, 0, 0, 1, 1, 2, DATEADD(MOD(:I, 2500) DAY TO DATE '2019-01-01'),
      DATEADD(MOD(:I, 2500) + 1 DAY TO DATE '2019-01-01'));
    I = I + 1;
  END
END^
SET TERM ; ^
)SQL";

double nase(db::Database* pDb, int& pNalezeno) {
    QElapsedTimer t;
    t.start();
    TVudadTerminy v(pDb);
    v.NajdiProEvidenta(1);
    pNalezeno = v.CelkemNalezenych();
    return t.nsecsElapsed() / 1e6;
}

double hole(db::Database* pDb) {
    QElapsedTimer t;
    t.start();
    db::Transaction* tr = pDb->defaultTransaction();
    if (!tr->active()) tr->start();
    db::Query q(tr);
    q.setSql(
        QStringLiteral("select P.ELP_ID, P.ELP_STAV, P.ELP_EVIDENT, P.ELP_OHLASOVATEL, P.ELP_DATUM_PREDANI, "
                       "P.ELP_DATUM_PREVZETI, "
                       "P.ELP_NEVAROVAT_OPRAVA, PRIJ.ELU_IDSUB as PRIJ_IDSUB, ODES.ELU_IDSUB as ODES_IDSUB, "
                       "EVID.ICO, EVID.KOD_PRO "
                       "from ELP_PREPRAVA P left join ELP_UCASTNIK PRIJ on PRIJ.ELU_ID = P.ELP_PRIJEMCE "
                       "left join ELP_UCASTNIK ODES on ODES.ELU_ID = P.ELP_ODESILATEL left join SUBJEKT EVID "
                       "on EVID.ID_SUB = "
                       "P.ELP_EVIDENT where (P.ELP_SABLONA = 0) and (P.ELP_SEPNO_NE = 0) and (P.ELP_SPEC is "
                       "distinct from 1) and "
                       "(P.ELP_DATUM_PREDANI >= :OD) and (P.ELP_EVIDENT = :E)"));
    q.setParam(QStringLiteral("OD"), QDate(2018, 5, 2));
    q.setParam(QStringLiteral("E"), 1);
    q.execQuery();
    qint64 soucet = 0;
    for (; !q.eof(); q.next())
        for (int i = 0; i < q.fieldCount(); ++i) soucet += q.value(i).isValid() ? 1 : 0;
    std::fprintf(stderr, "%lld\n", static_cast<long long>(soucet));
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString&, int) {
        std::fprintf(stderr, "%s\n", t.toUtf8().constData());
        return 7;
    };
    db::testing::TestDatabase d(fixtures::productDbScript() + QString::fromUtf8(kRadky));
    db::Database* p = &d.db();
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [p](db::Database*& x) { x = p; },
        [](QString& u) { u = QStringLiteral("bench"); });
    TVudadHodiny::Nastav([] { return QDateTime(QDate(2022, 6, 15), QTime(10, 0)); });
    int nalezeno = 0;
    // Warm both once, then take the better of three runs each.
    nase(p, nalezeno);
    hole(p);
    double n = 1e18, h = 1e18;
    for (int i = 0; i < 3; ++i) {
        n = std::min(n, nase(p, nalezeno));
        h = std::min(h, hole(p));
    }
    std::printf("NajdiProEvidenta 50000 transports: %8.1f ms (%d findings)\n", n, nalezeno);
    std::printf("bare select of the same rows:      %8.1f ms\n", h);
    std::printf("ratio: %.2f (goal <= 1.5)\n", n / h);
    return n / h <= 1.5 ? 0 : 1;
}
