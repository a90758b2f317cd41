// uDSPripravaOdpadu: the plain preparation of the wastes of an export.
#include "uDSPripravaOdpadu.h"

#include "DIdedi.h"
#include "Db.h"

void DS_VytvorTabulkuPripravyOdpadu(db::Database* pDb) {
    const qint64 je = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :T"), pDb, nullptr, 0,
        {{QStringLiteral("T"), kDSExportOdpady}});
    if (je > 0) return;
    db::Transaction t(pDb);
    t.start();
    db::Query q(&t);
    q.setParamCheck(false);
    q.setSql(QStringLiteral(
                 "create table %1 (ID_SUB BIGINT, ID_SUBP BIGINT, FIR_TYP VARCHAR(2), FIR_ICO INTEGER, "
                 "FIR_PROVOZ VARCHAR(12), FIR_ZUJ VARCHAR(6), FIR_STAT VARCHAR(3), FIR_IDENT VARCHAR(40), "
                 "PAR_TYP VARCHAR(2), PAR_ICO INTEGER, PAR_PROVOZ VARCHAR(12), PAR_ICZ VARCHAR(12), PAR_ICP VARCHAR(12), "
                 "PAR_INTERNI_ICP VARCHAR(20), PAR_ICS VARCHAR(12), PAR_ICOB VARCHAR(12), PAR_STAT VARCHAR(3), "
                 "PAR_IDENT VARCHAR(40), PAR_ZUJ VARCHAR(6), DATUM TIMESTAMP, KODODP VARCHAR(8), KTG VARCHAR(2), "
                 "NAZEV VARCHAR(250), UPRES VARCHAR(200), KODNAKL VARCHAR(5), OSVED VARCHAR(100), "
                 "ELEKTROSKUP VARCHAR(4), VRAK_DRUH VARCHAR(1), ZVRAKU SMALLINT, MN_P DOUBLE PRECISION, "
                 "MN_M DOUBLE PRECISION, VRAK_POCET INTEGER)")
                 .arg(kDSExportOdpady));
    q.execQuery();
    t.commit();
}

TPripravaOdpaduProExport DS_PripravaOdpaduZakladni() {
    return [](db::Database* pDb, qint16 pRok, const QString& pRozsahSubjektu, const QString&, bool, bool, bool,
              qint64, qint64, bool, bool, QString& pTableName, bool, bool) {
        DS_VytvorTabulkuPripravyOdpadu(pDb);
        // Emptied and filled in a transaction of its own that ends with a commit: the rows
        // it deletes become garbage the engine can collect once the export's reading (in
        // the default transaction, read committed) has ended. Deleted in a transaction
        // kept open by commit retaining, they stayed as dead versions every later export
        // read past (each delete and count of the table slower than the one before), and
        // the caller's own work in the default transaction was committed with them.
        db::Transaction t(pDb);
        t.start();
        db::Query q(&t);
        q.setSql(QStringLiteral("delete from %1").arg(kDSExportOdpady));
        q.execQuery();
        // A record without a partner names the reporter itself. The scope condition is the data standard's own SQL text (identifiers and
        // escaped literals); the year is a parameter.
        q.setSql(QStringLiteral(
                     "insert into %1 (ID_SUB, ID_SUBP, FIR_TYP, FIR_ICO, FIR_PROVOZ, FIR_ZUJ, FIR_STAT, FIR_IDENT, "
                     "PAR_TYP, PAR_ICO, PAR_PROVOZ, PAR_ICZ, PAR_ICP, PAR_INTERNI_ICP, PAR_ICS, PAR_ICOB, PAR_STAT, "
                     "PAR_IDENT, PAR_ZUJ, DATUM, KODODP, KTG, NAZEV, UPRES, KODNAKL, OSVED, ELEKTROSKUP, VRAK_DRUH, "
                     "ZVRAKU, MN_P, MN_M, VRAK_POCET)\r\n"
                     "select ODP.ID_SUB, ODP.ID_SUBP, F.TYPSUB, F.ICO, F.KOD_PRO, F.NUTS5, F.KOD_STAT, F.IDENTBEZIC,\r\n"
                     "  P.TYPSUB, P.ICO, P.KOD_PRO, P.ICZ, P.ICP, P.INTERNI_ICP, P.ICS, P.ICOB, P.KOD_STAT, "
                     "P.IDENTBEZIC, P.NUTS5,\r\n"
                     "  cast(cast(ODP.DATUM as date) as timestamp), ODP.KOD_ODP, ODP.KTG, K.NAZEV,\r\n"
                     "  (select first 1 PO.UPRES from POVOLODP PO where PO.ID_SUB = ODP.ID_SUB and PO.KOD_ODP = "
                     "ODP.KOD_ODP and PO.ID_UPRES = ODP.ID_UPRES),\r\n"
                     "  ODP.KOD_NAKL,\r\n"
                     "  (select first 1 PO.OSVED from POVOLODP PO where PO.ID_SUB = ODP.ID_SUB and PO.KOD_ODP = "
                     "ODP.KOD_ODP and PO.KTG = ODP.KTG),\r\n"
                     "  ODP.ELEKTROSKUP, ODP.VRAK_DRUH, 0, ODP.MN_PLUS, ODP.MN_MINUS, ODP.MN_KUS\r\n"
                     "from ODPEVI ODP\r\n"
                     "join SUBJEKT F on F.ID_SUB = ODP.ID_SUB\r\n"
                     "left join SUBJEKT P on P.ID_SUB = coalesce(ODP.ID_SUBP, ODP.ID_SUB)\r\n"
                     "left join KATALOG K on K.KOD_ODP = ODP.KOD_ODP\r\n"
                     "where %2 and extract(year from ODP.DATUM) = :ROK")
                     .arg(kDSExportOdpady, pRozsahSubjektu));
        q.setParam(QStringLiteral("ROK"), int(pRok));
        q.execQuery();
        q.close();
        t.commit();
        pTableName = kDSExportOdpady;
    };
}
