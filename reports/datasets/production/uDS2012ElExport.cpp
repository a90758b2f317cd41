// uDS2012ElExport: the export of an electrical-equipment report - its waste list.
#include <cmath>

#include "uDS2012ProdXml.h"
#include "uDS2012_el.h"

// Writes the waste list of an electrical-equipment report from a prepared table of waste rows. The
// query text holds a placeholder for the table's name, which the export fills in once the table is
// prepared. The query sums amounts and piece counts per date, reporter, partner, waste, handling
// code and certificate, and each summed row becomes one balance element. Neighbouring rows of the
// same waste share one waste element, so the sort order affects how many are written. The partner
// list comes last.
QString TDS2012_el::GetSqlOdpady() {
    return QStringLiteral("select T.FIR_ICO, T.FIR_PROVOZ, T.FIR_ZUJ, T.FIR_TYP, T.FIR_STAT, T.FIR_IDENT,\r\n") +
           QLatin1String(kDSSloupcePartneraExportu) +
           QStringLiteral(
               "  T.PAR_ZUJ, T.DATUM, T.NAZEV, T.UPRES, T.OSVED, T.ELEKTROSKUP, T.VRAK_DRUH, T.ZVRAKU,\r\n"
               "  T.KODODP as KOD_ODP, T.KTG as O_KTG, T.KODNAKL as KOD_NAKL,\r\n"
               "  sum(T.MN_P) as MN_P, sum(T.MN_M) as MN_M, sum(T.VRAK_POCET) as VRAK_KUS\r\n"
               "from %s T\r\n"
               "group by T.FIR_ICO, T.FIR_PROVOZ, T.FIR_ZUJ, T.FIR_TYP, T.FIR_STAT, T.FIR_IDENT, T.PAR_ICO, T.PAR_PROVOZ,\r\n"
               "  T.PAR_ZUJ, T.PAR_TYP, T.PAR_STAT, T.PAR_IDENT, T.PAR_ICZ, T.PAR_ICP, T.PAR_INTERNI_ICP, T.DATUM, T.KODODP,\r\n"
               "  T.KTG, T.NAZEV, T.UPRES, T.KODNAKL, T.OSVED, T.ELEKTROSKUP, T.VRAK_DRUH, T.ZVRAKU, T.PAR_ICS, T.PAR_ICOB\r\n"
               "order by T.DATUM, T.KODODP, T.KTG, T.UPRES, T.ELEKTROSKUP, T.KODNAKL, T.PAR_ICO, T.PAR_PROVOZ");
}

void TDS2012_el::ExportovatSekci2(const TSubjekt& s, const TProvozniCelek& pc) {
    // On false nothing is written here, neither wastes nor the partner list.
    if (!p_PripravOdpadyFormulare(s, pc, false)) return;
    const QString tabulka = p_TabulkaPripravyOdpaduSql();
    const TDSXml root = Koren();
    const TOdpadyPracovniSubjekt evident = p_EvidentExportu(s, pc);
    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    db::DataSet ds(tr);
    ds.setSelectSql(GetSqlOdpady().replace(QLatin1String("%s"), tabulka));
    ds.open();
    const int pocet = ds.recordCount();
    TOdpadyPracovni odpad{quint16(gRokDS)};
    QString kod, ktg, upres, skupina, osved;
    // Makes the first row open an element even if its compared fields are empty and so equal the
    // initial strings.
    bool prvni = true;
    TDSXml odpadSeq;
    int hotovo = 0;
    for (ds.first(); !ds.eof(); ds.next()) {
        odpad.InitData(ds);
        odpad.Evident = evident;
        const QString k = QString(odpad.Kategorie);
        const QString sk = odpad.Elektroskupina.trimmed();
        const QString os = odpad.Osvedceni.trimmed();
        // Only the previous row is compared: wastes A, A, B, A in this order give three elements,
        // the first with two balances. Group and certificate are compared trimmed, so outer spaces
        // alone open no new element.
        if (prvni || odpad.KodOdpadu != kod || k != ktg || odpad.Upresneni != upres || sk != skupina || os != osved) {
            prvni = false;
            kod = odpad.KodOdpadu;
            ktg = k;
            upres = odpad.Upresneni;
            skupina = sk;
            osved = os;
            odpadSeq = root.Pridej(prodxml::kOdpad);
            odpadSeq.Zapis(QStringLiteral("katalogoveCisloOdpadu/kod"), kod);
            odpadSeq.Zapis(QStringLiteral("katalogoveCisloOdpadu/nazev"), p_GetUpresneni(kod, QString(), upres));
            odpadSeq.Zapis(QStringLiteral("kategorieOdpaduVyberVycet"), p_KategorieDoXml(kod, k));
            if (!sk.isEmpty()) odpadSeq.Zapis(QStringLiteral("oznaceniSkupiny"), odpad.Elektroskupina);
        }
        const TDSXml bil = odpadSeq.Pridej(prodxml::kBilance);
        // A row states one amount: plus 4 goes to celkem, while plus 0 with minus 2.5 goes to
        // zTohoPodleSloupce8.
        if (odpad.MnozstviPlus > 0)
            bil.Zapis(QStringLiteral("mnozstviOdpadu/celkem"), p_FloatToXmlText(odpad.MnozstviPlus));
        else
            bil.Zapis(QStringLiteral("mnozstviOdpadu/zTohoPodleSloupce8"), p_FloatToXmlText(odpad.MnozstviMinus));
        bil.Zapis(QStringLiteral("kodZpusobuNakladani/kod"), odpad.KodNakladani);
        p_ZapisIndexPartnera(bil, odpad);
        p_ZapisOsvedceni(bil, odpad);
        ++hotovo;
        // Of 3 rows the first gives 33, the second 67, the last 100; without rows the loop is
        // skipped, so pocet is not zero here.
        p_NastavProgressPozici(int(std::lround(100.0 / pocet * hotovo)));
        p_ZpracujUdalostiPoRadku(hotovo);
    }
    ds.close();
    p_ExportujPartnery();
}
