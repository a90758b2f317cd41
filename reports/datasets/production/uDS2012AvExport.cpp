// uDS2012AvExport: the export of a vehicle-wreck report - lists 2 and 3, sections 4
// and 5 and the rules of their numbers.
#include <cmath>
#include <functional>

#include "DIdedi.h"
#include "RIdiro.h"
#include "uDS2012ProdXml.h"
#include "uDS2012_av.h"

namespace {

// The output columns both lists share (the reporter and the partner normalised by
// its kind), over the prepared table T joined with the catalogue K.
QString spolecneSloupce() {
    // The text has to end with a comma, because each list appends its own columns right after it.
    // With the partner ID nulled, rows that differ only in that ID fall into one group. KTG_ODP
    // shows both categories when the catalogue disagrees: catalogue O and record N give "O/N";
    // without a catalogue row the record's own category is used.
    return QLatin1String(
               "T.ID_SUB as ID_SUB, T.FIR_ICO, T.FIR_ZUJ, T.FIR_PROVOZ, T.FIR_TYP, T.FIR_STAT, T.FIR_IDENT,\r\n"
               "  case when T.PAR_TYP in ('O', 'B') or T.PAR_STAT is not null then null else T.ID_SUBP end as "
               "ID_SUBP,\r\n") +
           QLatin1String(kDSSloupcePartneraExportu) +
           QLatin1String(
               "  T.PAR_ZUJ, T.KODODP as KOD_ODP, T.UPRES,\r\n"
               "  case when K.KTG is not null and K.KTG <> T.KTG then K.KTG || '/' || T.KTG else T.KTG end as "
               "KTG_ODP,\r\n"
               "  T.KODNAKL as KOD_NAKL, T.KTG as O_KTG, K.NAZEV as NAZEV, T.OSVED, T.ELEKTROSKUP,\r\n");
}

// Serves both as the select list and as the group by of the outer query, so each name here has to
// be an output column of the inner select. A column added to spolecneSloupce reaches the result
// only when it is added here too.
const char* const kSkupina =
    "ID_SUB, FIR_ICO, FIR_ZUJ, FIR_PROVOZ, FIR_TYP, FIR_STAT, FIR_IDENT, ID_SUBP, PAR_ICO, PAR_PROVOZ, PAR_ICZ, "
    "PAR_ICP, PAR_ICS, PAR_ICOB, PAR_INTERNI_ICP, PAR_STAT, PAR_IDENT, PAR_TYP, PAR_ZUJ, KOD_ODP, UPRES, KTG_ODP, "
    "KOD_NAKL, O_KTG, NAZEV, OSVED, ELEKTROSKUP";

// Masses "0.###" and shares "0.##": at most that many decimals, no trailing zeros,
// the decimal point.
QString cisloDesetin(double pHodnota, int pDesetin) {
    // With three decimals 12.5 becomes "12.500" and then "12.5", and 100 becomes "100.000", "100."
    // and "100". The test for the point protects the zeros of a whole number.
    QString t = QString::number(pHodnota, 'f', pDesetin);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    // A small negative value such as -0.0004 is formatted as "-0.000" and trimmed to "-0"; the
    // sign is dropped.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t;
}

QString hmotnost(double v) { return cisloDesetin(v, 3); }
QString podil(double v) { return cisloDesetin(v, 2); }

// Rounds halves away from zero by shifting the point, adding half a unit with the sign of the
// value and cutting the rest. For two decimals 0.125 becomes 12.5, then 13 and 0.13; -0.125 gives
// -0.13. The calculation runs in double, although the interface is long double.
long double zaokrouhli(long double v, int pDesetin) {
    double f = 1;
    for (int i = 0; i < pDesetin; ++i) f *= 10;
    double x = double(v) * f;
    x += x >= 0 ? 0.5 : -0.5;
    return std::trunc(x) / f;
}

}  // namespace

// List 2 takes only the rows of kind 'V'. PLUS is part of the group, so rows with a received mass
// are not summed with rows without one. The "%s" is left in the text for the caller to replace
// with the prepared table; arg fills only the numbered places.
QString TDS2012_av::GetSqlList2() {
    return QStringLiteral(
               "select %1, sum(MN_P) as MN_P, sum(MN_M) as MN_M, sum(VRAK_KUS) as VRAK_KUS\r\n"
               "from (select %2"
               "  T.UPRES as VRAKZNACKA,\r\n"
               "  case when T.UPRES is null then T.NAZEV when T.KODODP in ('160106', '160104') then T.UPRES\r\n"
               "    else T.NAZEV || ' / ' || T.UPRES end as NAZ_ODP,\r\n"
               "  T.VRAK_DRUH, T.ZVRAKU, case when T.MN_P is null then 0 else 1 end as PLUS,\r\n"
               "  T.MN_P, T.MN_M, nullif(T.VRAK_POCET, 0) as VRAK_KUS\r\n"
               "  from %s T left join KATALOG K on K.KOD_ODP = T.KODODP\r\n"
               "  where T.VRAK_DRUH = 'V') R\r\n"
               "group by %1\r\n"
               "order by KOD_ODP, KTG_ODP, NAZ_ODP, PLUS desc, ID_SUBP, PAR_PROVOZ, MN_P desc, MN_M desc")
        .arg(QLatin1String(kSkupina) + QStringLiteral(", VRAKZNACKA, NAZ_ODP, VRAK_DRUH, ZVRAKU, PLUS"),
             spolecneSloupce());
}

// List 3 takes the rows of kind 'O' and those without a kind. A row with one mass null and the
// other 0 is left out, and so is one with both null, because the comparison with 0 is then unknown
// and the where clause does not accept it. Its "%s" also waits for the caller.
QString TDS2012_av::GetSqlList3() {
    return QStringLiteral(
               "select %1, sum(MN_P) as MN_P, sum(MN_M) as MN_M, sum(VRAK_KUS) as VRAK_KUS\r\n"
               "from (select %2"
               "  case when T.UPRES is null then T.NAZEV else T.NAZEV || ' / ' || T.UPRES end as NAZ_ODP,\r\n"
               "  cast('' as varchar(1)) as POZN, coalesce(T.VRAK_DRUH, 'O') as VRAK_DRUH, T.UPRES as VRAKZNACKA,\r\n"
               "  1 as ZVRAKU, T.MN_P, T.MN_M, coalesce(T.VRAK_POCET, 0) as VRAK_KUS\r\n"
               "  from %s T left join KATALOG K on K.KOD_ODP = T.KODODP\r\n"
               "  where coalesce(T.VRAK_DRUH, 'O') = 'O'\r\n"
               "    and not (T.MN_P is null and T.MN_M = 0) and not (T.MN_M is null and T.MN_P = 0)) R\r\n"
               "group by %1\r\n"
               "order by KOD_ODP, NAZ_ODP, KTG_ODP, KOD_NAKL")
        .arg(QLatin1String(kSkupina) + QStringLiteral(", NAZ_ODP, POZN, VRAK_DRUH, VRAKZNACKA, ZVRAKU"),
             spolecneSloupce());
}

// Masses and treated amounts keep three decimals and shares two, the same numbers of places that
// hmotnost and podil write.
long double TDS2012_av::List5ZaokrouhleniHmotnost(long double pValue) { return zaokrouhli(pValue, 3); }
long double TDS2012_av::List5ZaokrouhleniPodil(long double pValue) { return zaokrouhli(pValue, 2); }
long double TDS2012_av::List5ZaokrouhleniNakladani(long double pValue) { return zaokrouhli(pValue, 3); }

// Keeps all three decimals, unlike hmotnost: 1.5 is written here as "1.500" and there as "1.5".
QString TDS2012_av::p_FloatToXmlText3(double pValue) {
    return QString::number(pValue, 'f', 3).replace(QLatin1Char(','), QLatin1Char('.'));
}

// Both lists are read from one prepared table and written row by row. A new waste element starts
// when the waste changes, and every row adds one balance entry to the current element. The
// partners are exported last, after both lists have been walked.
void TDS2012_av::ExportovatSekci2(const TSubjekt& s, const TProvozniCelek& pc) {
    // When the preparation returns false, nothing is written, the partners included.
    if (!p_PripravOdpadyFormulare(s, pc, true)) return;
    const QString tabulka = p_TabulkaPripravyOdpaduSql();
    const TDSXml root = Koren();
    const TOdpadyPracovniSubjekt evident = p_EvidentExportu(s, pc);
    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    // One record serves both lists and is refilled from each row, so the values needed for
    // comparison with the next row are kept separately in kod, ktg, upres and osved.
    TOdpadyPracovni odpad{quint16(gRokDS)};

    for (int seznam = 2; seznam <= 3; ++seznam) {
        const bool list2 = seznam == 2;
        db::DataSet ds(tr);
        // The table name is put in here because both query texts come with "%s" open. A query
        // without that mark would not read the prepared table.
        ds.setSelectSql((list2 ? GetSqlList2() : GetSqlList3()).replace(QLatin1String("%s"), tabulka));
        ds.open();
        const int pocet = ds.recordCount();
        const QString prvek = list2 ? QStringLiteral("sekce2/odpadList2Seq") : QStringLiteral("sekce2/odpadList3Seq");
        QString kod, ktg, upres, osved;
        bool prvni = true;
        TDSXml odpadSeq;
        int hotovo = 0;
        for (ds.first(); !ds.eof(); ds.next()) {
            odpad.InitData(ds);
            odpad.Evident = evident;
            const QString k = QString(odpad.Kategorie);
            // Only neighbouring rows are compared, so the order by of the queries decides which
            // rows meet in one element. The flag prvni opens an element even when the first row
            // has empty values equal to the initial texts.
            if (prvni || odpad.KodOdpadu != kod || k != ktg || odpad.Upresneni != upres || odpad.Osvedceni != osved) {
                prvni = false;
                kod = odpad.KodOdpadu;
                ktg = k;
                upres = odpad.Upresneni;
                osved = odpad.Osvedceni;
                odpadSeq = root.Pridej(prvek);
                odpadSeq.Zapis(QStringLiteral("katalogoveCisloOdpadu/kod"), kod);
                if (list2) {
                    // The two lists write the category and the name in opposite order: list 2 the
                    // category first, list 3 the name first.
                    odpadSeq.Zapis(QStringLiteral("kategorieOdpaduVyberVycet"), p_KategorieDoXml(kod, k));
                    odpadSeq.Zapis(QStringLiteral("katalogoveCisloOdpadu/nazev"), p_GetUpresneni(kod, QString(), upres));
                    // The brand is left out when the specification is empty or when the last two
                    // digits of the code are 99: for 160104 mid(4, 2) is "04" and the brand is
                    // written, for 160199 it is not.
                    if (!upres.isEmpty() && kod.mid(4, 2) != QLatin1String("99"))
                        odpadSeq.Zapis(QStringLiteral("tovarniZnackaAutovraku"), p_ZnackaVrakuKod(upres));
                } else {
                    odpadSeq.Zapis(QStringLiteral("katalogoveCisloOdpadu/nazev"), p_GetUpresneni(kod, QString(), upres));
                    odpadSeq.Zapis(QStringLiteral("kategorieOdpaduVyberVycet"), p_KategorieDoXml(kod, k));
                }
            }
            const TDSXml bil = odpadSeq.Pridej(prodxml::kBilance);
            // An entry carries either plus or minus. A row whose received mass is not above zero
            // is written as minus, with whatever MnozstviMinus holds.
            if (odpad.MnozstviPlus > 0)
                bil.Zapis(QStringLiteral("mnozstviOdpadu/plus"), p_FloatToXmlText3(odpad.MnozstviPlus));
            else
                bil.Zapis(QStringLiteral("mnozstviOdpadu/minus"), p_FloatToXmlText3(odpad.MnozstviMinus));
            bil.Zapis(QStringLiteral("kodZpusobuNakladani/kod"), odpad.KodNakladani);
            p_ZapisIndexPartnera(bil, odpad);
            if (list2 && odpad.vrakPocet > 0)
                bil.Zapis(QStringLiteral("pocetKusuSesbiranychAutovraku"), QString::number(odpad.vrakPocet));
            p_ZapisOsvedceni(bil, odpad);
            ++hotovo;
            // Only list 2 moves the progress bar. With 8 rows the third gives 37.5, rounded to 38.
            // hotovo starts again from zero for list 3, which would throw the bar back.
            if (list2) p_NastavProgressPozici(int(std::lround(100.0 / pocet * hotovo)));
            p_ZpracujUdalostiPoRadku(hotovo);
        }
        ds.close();
    }
    p_ExportujPartnery();
}

// Each of the two writers decides for itself whether its section belongs in the report, so the
// progress text appears even when nothing is written.
void TDS2012_av::p_ExportujDalsiSekce(const TSubjekt& s) {
    p_NastavProgress(QStringLiteral("probíhá export dat v sekci 4 ..."), 0);
    p_ZapisSekci4(s);
    p_NastavProgress(QStringLiteral("probíhá export dat v sekci 5 ..."), 0);
    p_ZapisSekci5(s);
}

// Two conditions have to hold: the subject recorded at least one matching receipt of kind 'V' in
// the year, and a row for list 4 exists. The upper bound is the first midnight of the next year
// and is excluded, so for 2012 a receipt on 31 December at 18:00 still counts.
bool TDS2012_av::ExportovatSekci4(qint64 pIdSub, quint16 pRok, db::Database* pDb) {
    const qint64 prijato = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select count(*) from ODPEVI where ID_SUB = :ID and KOD_ODP = '160104' and KOD_NAKL = 'BN30' "
                       "and VRAK_DRUH = 'V' and DATUM >= :OD and DATUM < :DO"),
        pDb, nullptr, -1,
        {{QStringLiteral("ID"), pIdSub},
         {QStringLiteral("OD"), QDateTime(QDate(pRok, 1, 1), QTime(0, 0))},
         {QStringLiteral("DO"), QDateTime(QDate(pRok + 1, 1, 1), QTime(0, 0))}});
    // Zero or less ends the test, so a negative result is treated like no receipt and the second
    // query is not run.
    if (prijato <= 0) return false;
    return DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from VRAK_LIST4_IMPORT where ID_SUB = :ID and ROK = :ROK"),
                                  pDb, nullptr, -1, {{QStringLiteral("ID"), pIdSub}, {QStringLiteral("ROK"), int(pRok)}}) > 0;
}

// Unlike section 4, the stored row alone decides here; no receipts are asked for. "first 1" ends
// the search at the first row found.
bool TDS2012_av::ExportovatSekci5(qint64 pIdSub, quint16 pRok, db::Database* pDb) {
    return DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from VRAK_LIST5_IMPORT where ID_SUB = :ID and ROK = :ROK"),
                                pDb, {{QStringLiteral("ID"), pIdSub}, {QStringLiteral("ROK"), int(pRok)}});
}

// Section 4 is written only for a whole subject, not for an operational unit, and only when
// ExportovatSekci4 allows it.
void TDS2012_av::p_ZapisSekci4(const TSubjekt& s) {
    if (FRozsahSubjektu == osZaProvozniCelek || FRozsahSubjektu == osZaPcSamostatne) return;
    if (!ExportovatSekci4(s.uIdSub, quint16(gRokDS), FDb)) return;
    // The query above only decides whether to write; the figures come from this member. It has to
    // be filled for the same subject and year beforehand, for instance by DS_NactiVrakyList4.
    const TVrakyList4Udaje& u = FUdajeList4;
    const TDSXml e = Koren().Dite(QStringLiteral("sekce4"));
    e.Zapis(QStringLiteral("pocetAHmotnost/pocetVybranychAutovraku"), QString::number(u.PocetVybranych));
    e.Zapis(QStringLiteral("pocetAHmotnost/celkovaHmotnost"), hmotnost(u.HmVybranychDleTp));
    e.Zapis(QStringLiteral("pocetAHmotnost/skutecnaCelkovaHmotnost"), hmotnost(u.HmVybranychSkutecna));
    e.Zapis(QStringLiteral("pocetAHmotnost/primeOpetovnePouziti"), hmotnost(u.HmOpetovneVyuziti));
    e.Zapis(QStringLiteral("pocetAHmotnost/opetovnePouziti"), hmotnost(u.HmOdpXN8));
    e.Zapis(QStringLiteral("pocetAHmotnost/prevodZeSkladu"), hmotnost(u.HmOdpC00));
    e.Zapis(QStringLiteral("pocetAHmotnost/zustatekNaSkladu"), hmotnost(u.HmOdpZustatek));
    e.Zapis(QStringLiteral("zpusobNakladani/naSredru/materialoveVyuziti"), hmotnost(u.HmOdpMater_sredr));
    e.Zapis(QStringLiteral("zpusobNakladani/naSredru/energetickeVyuziti"), hmotnost(u.HmOdpEner_sredr));
    e.Zapis(QStringLiteral("zpusobNakladani/naSredru/odstraneni"), hmotnost(u.HmOdpOdst_sredr));
    e.Zapis(QStringLiteral("zpusobNakladani/mimoSredr/materialoveVyuziti"), hmotnost(u.HmOdpMater_mimosredr));
    e.Zapis(QStringLiteral("zpusobNakladani/mimoSredr/energetickeVyuziti"), hmotnost(u.HmOdpEner_mimosredr));
    e.Zapis(QStringLiteral("zpusobNakladani/mimoSredr/odstraneni"), hmotnost(u.HmOdpOdst_mimosredr));
    // The two target figures are shares, so they get two decimals, while the masses above get
    // three.
    e.Zapis(QStringLiteral("plneniCilu/opetovnePouzitiAVyuziti"), podil(u.ProcOpetPouzVyuz));
    e.Zapis(QStringLiteral("plneniCilu/opetovnePouzitiARecyklace"), podil(u.ProcOpetPouzRecykl));
}

// Follows the same scope rule as section 4, with its own test and its own member FUdajeList5,
// which is not filled here either.
void TDS2012_av::p_ZapisSekci5(const TSubjekt& s) {
    if (FRozsahSubjektu == osZaProvozniCelek || FRozsahSubjektu == osZaPcSamostatne) return;
    if (!ExportovatSekci5(s.uIdSub, quint16(gRokDS), FDb)) return;
    const TVrakyList5Udaje& u = FUdajeList5;
    const TDSXml e = Koren().Dite(QStringLiteral("sekce5"));
    e.Zapis(QStringLiteral("hmotnostOdpadu/celkovaHmotnost"), hmotnost(u.HmCelkem));
    // Only the total is a mass; the four fractions below are shares of two decimals.
    e.Zapis(QStringLiteral("hmotnostOdpadu/zelezneKovy"), podil(u.PodilZK));
    e.Zapis(QStringLiteral("hmotnostOdpadu/nezelezneKovy"), podil(u.PodilNK));
    e.Zapis(QStringLiteral("hmotnostOdpadu/lehkaFrakce"), podil(u.PodilLF));
    e.Zapis(QStringLiteral("hmotnostOdpadu/tezkaFrakce"), podil(u.PodilTF));
    // The name of each group is also the name of its XML element, and the order of the array is
    // the order of writing. The totals are taken from the record and not added up here.
    const struct {
        const char* skupina;
        double mat, ener, odst;
    } skupiny[] = {{"zelezneKovy", u.Nakl_ZK_Mater, u.Nakl_ZK_Ener, u.Nakl_ZK_Odst},
                   {"nezelezneKovy", u.Nakl_NK_Mater, u.Nakl_NK_Ener, u.Nakl_NK_Odst},
                   {"lehkaFrakce", u.Nakl_LF_Mater, u.Nakl_LF_Ener, u.Nakl_LF_Odst},
                   {"tezkaFrakce", u.Nakl_TF_Mater, u.Nakl_TF_Ener, u.Nakl_TF_Odst},
                   {"celkem", u.NaklMaterCelkem, u.NaklEnerCelkem, u.NaklOdstCelkem}};
    // Each of the five groups gives three values, for instance zpusobNakladani/celkem/odstraneni
    // for the total that was disposed of.
    for (const auto& g : skupiny) {
        const QString c = QStringLiteral("zpusobNakladani/") + QLatin1String(g.skupina) + QLatin1Char('/');
        e.Zapis(c + QStringLiteral("materialoveVyuziti"), hmotnost(g.mat));
        e.Zapis(c + QStringLiteral("energetickeVyuziti"), hmotnost(g.ener));
        e.Zapis(c + QStringLiteral("odstraneni"), hmotnost(g.odst));
    }
}

namespace {

// The row of the subject and year, its columns by name; false when there is none.
bool nactiList(db::Database* pDb, const char* pTabulka, qint64 pIdSub, int pRok,
               const std::function<void(db::Query&)>& pCti) {
    // The reading has a transaction of its own, so it neither needs nor ends the one that an
    // export keeps open.
    db::Transaction t(pDb);
    t.start();
    db::Query q(&t);
    // The table name goes straight into the SQL, so it has to be a constant of this file, as both
    // callers pass it. The subject and the year are bound.
    q.setSql(QStringLiteral("select * from %1 where ID_SUB = :ID and ROK = :ROK").arg(QLatin1String(pTabulka)));
    q.setParam(QStringLiteral("ID"), pIdSub);
    q.setParam(QStringLiteral("ROK"), pRok);
    q.execQuery();
    const bool je = !q.eof();
    // Only the first row is passed on. The callback has to copy what it needs, since the query is
    // closed right after it.
    if (je) pCti(q);
    q.close();
    t.commit();
    return je;
}

}  // namespace

// Without a row for the year the record stays as Clear left it. The callback runs before this
// function returns, so it can fill the local u by reference.
TVrakyList4Udaje DS_NactiVrakyList4(db::Database* pDb, qint64 pIdSub, int pRok) {
    TVrakyList4Udaje u;
    u.Clear();
    nactiList(pDb, "VRAK_LIST4_IMPORT", pIdSub, pRok, [&u](db::Query& q) {
        const auto d = [&q](const char* n) { return q.asDouble(QString::fromLatin1(n)); };
        // Reset only when a row was read, which lets a caller tell a missing list from one full of
        // zeros.
        u._IsEmpty = false;
        u.PocetVybranych = qint32(q.asInt64(QStringLiteral("POCET_AUTOVRAKU")));
        u.HmVybranychDleTp = d("HMOTNOST_CELKEM");
        u.HmVybranychSkutecna = d("HMOTNOST_CELKEM_SKUT");
        u.HmOpetovneVyuziti = d("OPETOVNE_POUZITI_PRIME");
        u.HmOdpXN8 = d("OPETOVNE_POUZITI");
        u.HmOdpC00 = d("PREVOD_SKLAD");
        u.HmOdpZustatek = d("ZUSTATEK_SKLAD");
        // The columns with the prefix SREDR_ fill the _sredr fields, and the same names without it
        // fill the _mimosredr fields; swapping them would move masses between the naSredru and
        // mimoSredr parts of section 4.
        u.HmOdpMater_sredr = d("SREDR_MAT");
        u.HmOdpEner_sredr = d("SREDR_ENG");
        u.HmOdpOdst_sredr = d("SREDR_ODT");
        u.HmOdpMater_mimosredr = d("MAT");
        u.HmOdpEner_mimosredr = d("ENG");
        u.HmOdpOdst_mimosredr = d("ODT");
        u.ProcOpetPouzVyuz = d("OPETOVNE_VYUZITI");
        u.ProcOpetPouzRecykl = d("OPETOVNA_RECYKLACE");
    });
    return u;
}

// Works like DS_NactiVrakyList4, and again a missing row leaves the cleared record.
TVrakyList5Udaje DS_NactiVrakyList5(db::Database* pDb, qint64 pIdSub, int pRok) {
    TVrakyList5Udaje u;
    u.Clear();
    nactiList(pDb, "VRAK_LIST5_IMPORT", pIdSub, pRok, [&u](db::Query& q) {
        const auto d = [&q](const char* n) { return q.asDouble(QString::fromLatin1(n)); };
        u._IsEmpty = false;
        u.HmCelkem = d("HMOTNOST_CELKEM");
        // In this table the SREDR_ columns hold the shares of the four fractions, not treated
        // masses as in list 4. The masses follow in the columns ending in _MAT, _ENG and _ODT.
        u.PodilZK = d("SREDR_ZELEZO");
        u.PodilNK = d("SREDR_NEZELEZO");
        u.PodilLF = d("SREDR_LEHKA_FRAKCE");
        u.PodilTF = d("SREDR_TEZKA_FRAKCE");
        u.Nakl_ZK_Mater = d("ZELEZO_MAT");
        u.Nakl_ZK_Ener = d("ZELEZO_ENG");
        u.Nakl_ZK_Odst = d("ZELEZO_ODT");
        u.Nakl_NK_Mater = d("NEZELEZO_MAT");
        u.Nakl_NK_Ener = d("NEZELEZO_ENG");
        u.Nakl_NK_Odst = d("NEZELEZO_ODT");
        u.Nakl_LF_Mater = d("LEHKAFRAKCE_MAT");
        u.Nakl_LF_Ener = d("LEHKAFRAKCE_ENG");
        u.Nakl_LF_Odst = d("LEHKAFRAKCE_ODT");
        u.Nakl_TF_Mater = d("TEZKAFRAKCE_MAT");
        u.Nakl_TF_Ener = d("TEZKAFRAKCE_ENG");
        u.Nakl_TF_Odst = d("TEZKAFRAKCE_ODT");
        // The stored totals are taken over as they are, without comparing them with the sums of
        // the four fractions.
        u.NaklMaterCelkem = d("CELKEM_MAT");
        u.NaklEnerCelkem = d("CELKEM_ENG");
        u.NaklOdstCelkem = d("CELKEM_ODT");
    });
    return u;
}
