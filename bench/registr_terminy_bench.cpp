// The legal-deadline evaluation of one evident that every refresh of the transport
// register runs, against a bare select of the same rows and columns, over 50,000
// transports of one evident. Goal: at most 1.5x. Measured as Measure.h says
// (interleaved rounds of at least 100 ms, judged round by round over seven, wall time); exit code 1 when
// the goal is missed, 2 when some work failed.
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
#include "Measure.h"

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

// Milliseconds of one evaluation. The construction of the object and the reading of the count lie
// inside the timed span, as every run builds a fresh one.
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
    // Started inside the timed span when it is not active yet, and left open on return, so a later
    // call may find it running.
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
    // Earlier than the first seeded handover date, so this bound drops none of the 50,000 rows.
    q.setParam(QStringLiteral("OD"), QDate(2018, 5, 2));
    q.setParam(QStringLiteral("E"), 1);
    q.execQuery();
    // Counts the non-null values, so that every column of every row is really read; a loop over
    // next() alone would leave the values untouched.
    qint64 soucet = 0;
    for (; !q.eof(); q.next())
        for (int i = 0; i < q.fieldCount(); ++i) soucet += q.value(i).isValid() ? 1 : 0;
    // The clock is read before the check below, which stays out of the result.
    const double ms = t.nsecsElapsed() / 1e6;
    if (soucet == 0) throw std::runtime_error("the bare select found no rows");
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Messages go to stderr and get a fixed answer, so no dialog waits for a click.
    RIdiro::DA_MessageBoxHook = [](const QString& t, const QString&, int) {
        std::fprintf(stderr, "%s\n", t.toUtf8().constData());
        return 7;
    };
    db::testing::TestDatabase d(fixtures::productDbScript() + QString::fromUtf8(kRadky));
    db::Database* p = &d.db();
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [p](db::Database*& x) { x = p; },
        [](QString& u) { u = QStringLiteral("bench"); });
    // A fixed time within the span of seeded dates keeps the run independent of the day it is
    // started on.
    TVudadHodiny::Nastav([] { return QDateTime(QDate(2022, 6, 15), QTime(10, 0)); });
    bench::Verdicts v("registr_terminy_bench");
    try {
        int nalezeno = 0;
        // The count is captured by reference and overwritten by each run, so the figure printed
        // after the measuring is that of the last one.
        bench::Side n("NajdiProEvidenta", [&] {
            const double ms = nase(p, nalezeno);
            if (nalezeno <= 0) throw std::runtime_error("no deadline found");
            return ms;
        });
        bench::Side h("bare select", [&] { return hole(p); });
        bench::measure({&n, &h});
        v.info(bench::format("%d findings", nalezeno));
        v.ratio("deadlines of 50,000 transports", n, h, 1.5);
    } catch (const std::exception& e) {
        // A throw from either side during the measuring ends up here and is recorded as failed
        // work, not as a missed goal.
        v.failed("deadlines", e.what());
    }
    return v.finish();
}
