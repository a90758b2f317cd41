/*
 * Prints two delivery notes, one for a whole transport and one for a single loading place. In
 * both, Tisk sets up the print object, Proved loads the template and hooks in the stamps, and
 * PripravReport fills the memos and in-memory tables before the base class produces the output.
 * The waste rows of both come from SQL through the same row helper, so their queries share one
 * column order. The tables belong to the print object while the report holds plain pointers to
 * them, so they are unregistered before they are replaced or destroyed.
 */
#include "uVudadTiskDodaciList.h"

#include <QDate>
#include <QTime>

#include "Db.h"
#include "fHromTiskDotaz.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"

namespace {

// The tables are created under these names, by which a template's bands and expressions find them,
// so a rename here needs the same rename in the stored templates.
const QString cSetDop = QStringLiteral("frxSetDodDop");
const QString cSetOdp = QStringLiteral("frxDodOdp");
const QString cSetNakl = QStringLiteral("frxSetNakl");

// The right edge of the supplier's and recipient's blocks, which the waste tables match.
constexpr double cPravyOkraj = 718;

// Reads one switch through a pointer to member. While gVudadParams is not set, each switch read
// this way counts as off.
bool param(TVudadParams::TParamBool TVudadParams::*pParam) { return gVudadParams && (gVudadParams->*pParam).Value(); }

// Returns the query prepared but not run: the caller binds ID and calls execQuery.
std::unique_ptr<db::Query> dotaz(db::Database* pDB, const QString& pSql) {
    // Left open: the caller ends it.
    if (!pDB->defaultTransaction()->active()) pDB->defaultTransaction()->start();
    auto q = std::make_unique<db::Query>(pDB->defaultTransaction());
    q->setSql(pSql);
    return q;
}

// The catalogue name by the year rule of the documents: the 2025 names from 2025 on.
QString sloupecNazvu(const QVariant& pPredani) {
    // The limit is the hand-over year: 31.12.2024 still gives NAZEV, 1.1.2025 gives NAZEV2025, and
    // a missing date gives NAZEV. The result goes into the SQL text because a column name cannot
    // be bound as a parameter.
    const QDate d = pPredani.toDate();
    return d.isValid() && d.year() > 2024 ? QStringLiteral("NAZEV2025") : QStringLiteral("NAZEV");
}

// The field list has to cover each name that radekOdpadu sets; both notes use the same table
// layout.
std::unique_ptr<report::MemTable> tabulkaOdpadu() {
    auto t = std::make_unique<report::MemTable>(cSetOdp);
    for (const char* f : {"ELO_KOD_ODP", "ELO_KTG", "ELO_MNOZSTVI", "ELO_POCET_KUSU", "NAZEV", "KTG", "ELN_PORADOVE_CISLO",
                          "ELO_UPRESNENI", "cNazev", "cNazevTiskKtg", "cKodOdpAKtg"})
        t->addField(QLatin1String(f));
    return t;
}

// One row of the query (code, category, quantity, pieces, name, catalogue category,
// place number, refinement) with the name and code as the notes print them.
void radekOdpadu(db::Database* pDB, report::MemTable& t, const db::Query& q, const QVariant& pSepnoNe,
                 const QVariant& pPredani, bool pSkrytMnozstvi) {
    // Columns are read by position, so the three selects that feed this function must keep the
    // same order; a column added in the middle of one would shift the values of that note.
    const QString kod = q.value(0).toString();
    const QString ktg = q.value(1).toString();
    const QString upresneni = q.value(7).toString();
    const bool sepnoNe = !pSepnoNe.isNull() && pSepnoNe.toInt() == 1;
    // The catalogue's category (column 5) goes in before the row's own (column 1), the reverse of
    // their order in the query.
    const QString ktgText = TPreOdpadClass::Ktg(pDB, q.value(0), q.value(5), q.value(1), pSepnoNe, pPredani);
    // The name is built in two steps, first the refinement, then the category text. Without
    // parameters the refinement is printed, unlike the switches read through param, which then
    // count as off.
    const QString nazev = TPreOdpadClass::NazevTiskKtg(
        TPreOdpadClass::NazevTisk(q.value(4).toString(), upresneni, !gVudadParams || gVudadParams->TiskUpresneni.Value()),
        ktgText);
    t.append();
    t.setValue(QStringLiteral("ELO_KOD_ODP"), kod);
    t.setValue(QStringLiteral("ELO_KTG"), ktg);
    // A hidden quantity is stored as null and not as 0, so the table holds no figure that could be
    // printed or summed.
    t.setValue(QStringLiteral("ELO_MNOZSTVI"), pSkrytMnozstvi ? QVariant() : q.value(2));
    t.setValue(QStringLiteral("ELO_POCET_KUSU"), pSkrytMnozstvi ? QVariant() : q.value(3));
    t.setValue(QStringLiteral("NAZEV"), q.value(4));
    t.setValue(QStringLiteral("KTG"), q.value(5));
    t.setValue(QStringLiteral("ELN_PORADOVE_CISLO"), q.value(6));
    t.setValue(QStringLiteral("ELO_UPRESNENI"), upresneni);
    t.setValue(QStringLiteral("cNazev"), nazev);
    t.setValue(QStringLiteral("cNazevTiskKtg"), nazev);
    t.setValue(QStringLiteral("cKodOdpAKtg"), TPreOdpadClass::KodOdpaduAKtg(kod, ktg, sepnoNe));
}

QString datum(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd.MM.yyyy")); }
QString cas(const QVariant& v) { return v.isNull() ? QString() : v.toTime().toString(QStringLiteral("HH:mm")); }

// Unregistering first lets PripravReport run again over the same template: a table kept from the
// previous pass, such as FOdp, is then registered once and not twice. Empty pointers are skipped.
void zaregistruj(report::Report* r, std::initializer_list<report::MemTable*> t) {
    for (report::MemTable* x : t)
        if (x) {
            r->unregisterDataSource(x);
            r->registerDataSource(x);
        }
}

}  // namespace

// --- The note of the whole transport -------------------------------------------------

TVudadTisk_DodaciList::TVudadTisk_DodaciList() = default;

// The tables are destroyed before the base class's FDm, which owns the template, so the report
// must let go of them here or it would be left with dangling pointers.
TVudadTisk_DodaciList::~TVudadTisk_DodaciList() {
    if (FReport)
        for (report::MemTable* t : {FDop.get(), FOdp.get()})
            if (t) FReport->unregisterDataSource(t);
}

// Prints from the row on which pSetHlavicka stands; no set, an empty one or one past its end gives
// false before anything is loaded. The carriers' set is passed just to have its controls disabled
// for the run, since the carriers themselves are read from the database.
bool TVudadTisk_DodaciList::Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDopr, bool pUmoznitHromadnyTisk,
                                 const QString& pExportPdfPath) {
    if (!pSetHlavicka || pSetHlavicka->eof() || pSetHlavicka->isEmpty()) return false;
    TVudadTisk_DodaciList tisk;
    TVudadTiskBezi bezi(tisk);
    tisk.FSetHlavicka = pSetHlavicka;
    tisk.FExportPdfPath = pExportPdfPath;
    tisk.FDB = pSetHlavicka->database();
    tisk.FHromadnyTisk = pUmoznitHromadnyTisk;
    TVudadTiskOdpojeni odpojeni{pSetDopr};
    return tisk.Proved();
}

bool TVudadTisk_DodaciList::Proved() {
    if (!ZvolReport(QStringLiteral("frxDodaciList"))) return false;
    // Set after ZvolReport, because FReport points to the template from then on.
    FReport->OnBeforePrint = [this](report::Object* o) { VlozRazitka(o); };
    return TVudadTisk::Proved();
}

void TVudadTisk_DodaciList::NactiOdpady() {
    // The table is created once and then emptied and refilled, so a print over several transports
    // does not carry rows from one to the next.
    if (!FOdp) FOdp = tabulkaOdpadu();
    FOdp->clearRows();
    const QVariant predani = Hlavicka(QStringLiteral("ELP_DATUM_PREDANI"));
    const QVariant sepnoNe = Hlavicka(QStringLiteral("ELP_SEPNO_NE"));
    const QString nazev = sloupecNazvu(predani);
    std::unique_ptr<db::Query> q;
    if (param(&TVudadParams::DodaciListGroupovat)) {
        // One row per code, category and refinement: two rows alike in these with 1.5 and 2.5
        // become one with 4, but a different refinement keeps them apart. A group can span several
        // loading places, so the place number is a plain 0. The cast brings the widened sum of
        // pieces back to an integer.
        q = dotaz(FDB, QStringLiteral("select O.ELO_KOD_ODP, O.ELO_KTG, sum(O.ELO_MNOZSTVI), "
                                      "cast(sum(O.ELO_POCET_KUSU) as integer), K.%1, K.KTG, 0, O.ELO_UPRESNENI "
                                      "from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                                      "join ELP_PREPRAVA P on P.ELP_ID = N.ELN_ID_PREPRAVA "
                                      "left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP "
                                      "where P.ELP_ID = :ID "
                                      "group by O.ELO_KOD_ODP, O.ELO_KTG, O.ELO_UPRESNENI, K.%1, K.KTG "
                                      "order by O.ELO_KOD_ODP")
                               .arg(nazev));
    } else {
        // Each waste keeps its own row and place number. The left join keeps a waste whose code
        // the catalogue lacks; its name is then null.
        q = dotaz(FDB, QStringLiteral("select O.ELO_KOD_ODP, O.ELO_KTG, O.ELO_MNOZSTVI, O.ELO_POCET_KUSU, K.%1, K.KTG, "
                                      "N.ELN_PORADOVE_CISLO, O.ELO_UPRESNENI "
                                      "from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                                      "left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP "
                                      "where N.ELN_ID_PREPRAVA = :ID %2")
                               .arg(nazev, param(&TVudadParams::TiskPodlePorCisla)
                                               ? QStringLiteral("order by N.ELN_PORADOVE_CISLO, O.ELO_PORADOVE_CISLO")
                                               : QStringLiteral("order by O.ELO_KOD_ODP")));
    }
    q->setParam(QStringLiteral("ID"), Hlavicka(QStringLiteral("ELP_ID")).toLongLong());
    q->execQuery();
    const bool skryt = SkrytMnozstvi();
    for (; !q->eof(); q->next()) radekOdpadu(FDB, *FOdp, *q, sepnoNe, predani, skryt);
    // Filling leaves the table on the row appended last, so it is put back to the start.
    FOdp->first();
}

void TVudadTisk_DodaciList::PripravReport() {
    TVudadTisk::PripravReport();
    NastavMemo(QStringLiteral("memIcol"), Hlavicka(QStringLiteral("ELP_ICOL")).toString());
    NastavMemo(QStringLiteral("memIntCis"), Hlavicka(QStringLiteral("ELP_INTERNI_CISLO")).toString());
    if (Hlavicka(QStringLiteral("ELP_SEPNO_NE")).toString() == QLatin1String("1")) {
        NastavMemo(QStringLiteral("memNazevOdpadu"), QStringLiteral("Název ostatního odpadu podle Katalogu odpadů"));
        NastavMemo(QStringLiteral("memNazevOdpadu2"), QStringLiteral("Název ostatního odpadu podle Katalogu odpadů"));
        NastavMemo(QStringLiteral("memDopravceOdpadu"), QStringLiteral("Dopravce ostatního odpadu"));
    }
    // The visibility has to be set before the columns are laid out, because SloupceNaSirku closes
    // the gaps of the columns hidden at that moment.
    const bool korekce = param(&TVudadParams::DodaciListTiskSlKorekce);
    for (int i = 1; i <= 8; ++i) NastavViditelnost(QStringLiteral("memKorekce%1").arg(i), korekce);
    // Without the correction column the name takes its place: the tables span the width.
    SloupceNaSirku({"memHlavRadek", "memHlavKod", "memNazevOdpadu", "memHlavMnozstvi1", "memHlavKusy1", "memHlavNakl",
                    "memKorekce1"},
                   "memNazevOdpadu", cPravyOkraj);
    SloupceNaSirku({"memRadek1", "memKod1", "memNazev1", "memMnozstvi1", "memKusy1", "memNakl1", "memKorekce2"},
                   "memNazev1", cPravyOkraj);
    // The total row has no name column, so its label cell takes up the difference and the sums
    // keep their widths.
    SloupceNaSirku({"memCelkem1", "memMnozstviCelkem1", "memKusyCelkem1", "memCelkemNakl1", "memKorekce3"}, "memCelkem1",
                   cPravyOkraj);
    SloupceNaSirku({"memHlavRadek2", "memHlavKod2", "memNazevOdpadu2", "memHlavMnozstvi2", "memHlavKusy2", "memKorekce4"},
                   "memNazevOdpadu2", cPravyOkraj);
    SloupceNaSirku({"memRadek2", "memKod2", "memNazev2", "memMnozstvi2", "memKusy2", "memKorekce5"}, "memNazev2",
                   cPravyOkraj);
    SloupceNaSirku({"memCelkem2", "memMnozstviCelkem2", "memKusyCelkem2", "memKorekce6"}, "memCelkem2", cPravyOkraj);

    // Sender and recipient.
    TUcastnik odes, prij;
    const QVariant idOdes = Hlavicka(QStringLiteral("ELP_ODESILATEL"));
    const QVariant idPrij = Hlavicka(QStringLiteral("ELP_PRIJEMCE"));
    // A null key is not looked up at all. maOdes and maPrij also decide further down whether the
    // names in the hand-over part are printed or blanked.
    const bool maOdes = !idOdes.isNull() && odes.Load(FDB, idOdes.toLongLong());
    const bool maPrij = !idPrij.isNull() && prij.Load(FDB, idPrij.toLongLong());
    const auto blok = [&](const QString& p, const TUcastnik& u) {
        NastavMemo(p + QStringLiteral("Ico"), u.Ico8());
        NastavMemo(p + QStringLiteral("IczIcp"), u.IczIcp());
        NastavMemo(p + QStringLiteral("Nazev"), u.NAZEV);
        NastavMemo(p + QStringLiteral("Ulice"), u.ULICE);
        NastavMemo(p + QStringLiteral("Obec"), ObecPsc(u.OBEC, u.PSC));
        NastavMemo(p + QStringLiteral("Zuj"), u.ZUJ);
        NastavMemo(p + QStringLiteral("Tel"), u.TEL);
    };
    if (maOdes) blok(QStringLiteral("memOdes"), odes);
    if (maPrij) blok(QStringLiteral("memPri"), prij);

    // Wastes: grouped rows or every row.
    NactiOdpady();
    // The same switch chose the query in NactiOdpady, so the visible pair of bands always fits the
    // rows loaded. With grouping and sums both on, FooterOdpGroup is the one footer shown.
    const bool group = param(&TVudadParams::DodaciListGroupovat);
    const bool soucty = param(&TVudadParams::TiskSoucty);
    for (const char* b : {"HeaderOdp", "MasterDataOdp"}) NastavViditelnost(QLatin1String(b), !group);
    for (const char* b : {"HeaderOdpGroup", "MasterDataOdpGroup"}) NastavViditelnost(QLatin1String(b), group);
    NastavViditelnost(QStringLiteral("FooterOdp"), !group && soucty);
    NastavViditelnost(QStringLiteral("FooterOdpGroup"), group && soucty);
    // The blanks replace the text of the quantity memos in both pairs of bands, totals included,
    // whichever pair is shown.
    if (SkrytMnozstvi()) {
        for (const char* n : {"memMnozstvi1", "memKusy1", "memMnozstviCelkem1", "memKusyCelkem1", "memMnozstvi2",
                              "memKusy2", "memMnozstviCelkem2", "memKusyCelkem2"})
            NastavMemo(QLatin1String(n), QString());
    }

    // Carriers.
    if (FDop) FReport->unregisterDataSource(FDop.get());
    // The assignment destroys the previous carriers table, which is why it was taken out of the
    // report just before. The table is loaded and registered even when its band is hidden below.
    FDop = NactiDopravce(cSetDop);
    const bool dopravci = param(&TVudadParams::DodaciListTiskDopravce);
    NastavViditelnost(QStringLiteral("MasterDataDop"), dopravci);
    NastavViditelnost(QStringLiteral("memInfoDop"), dopravci);
    zaregistruj(FReport, {FDop.get(), FOdp.get()});

    // Hand-over and take-over.
    NastavMemo(QStringLiteral("memOdesilatelNazev"), maOdes ? odes.NAZEV : QString());
    NastavMemo(QStringLiteral("memPrijemceNazev"), maPrij ? prij.NAZEV : QString());
    NastavPredaniPrevzeti(true);
}

// Drops the rows but keeps the table itself, which is still registered with the report and is
// refilled by the next NactiOdpady.
void TVudadTisk_DodaciList::PoTisku() {
    if (FOdp) FOdp->clearRows();
}

// --- The note of a loading place -------------------------------------------------------

std::function<bool(int, bool&)> TVudadTisk_DodaciListNakl::OnHromTiskDotaz;

TVudadTisk_DodaciListNakl::TVudadTisk_DodaciListNakl() = default;

// As with the other note, the report has to release the tables before they are destroyed with this
// object.
TVudadTisk_DodaciListNakl::~TVudadTisk_DodaciListNakl() {
    if (FReport)
        for (report::MemTable* t : {FNakl.get(), FDop.get(), FOdp.get()})
            if (t) FReport->unregisterDataSource(t);
}

bool TVudadTisk_DodaciListNakl::Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetNakl, db::DataSet* pSetDopr,
                                     db::DataSet* /*pSetOdp*/, bool pVsechnyNakl, const QString& pExportPdfPath) {
    if (!pSetHlavicka || pSetHlavicka->eof() || pSetHlavicka->isEmpty()) return false;
    TVudadTisk_DodaciListNakl tisk;
    TVudadTiskBezi bezi(tisk);
    (void)pSetDopr;  // the carriers are read by the transport's key
    tisk.FSetHlavicka = pSetHlavicka;
    tisk.FSetNakl = pSetNakl;
    tisk.FExportPdfPath = pExportPdfPath;
    tisk.FDB = pSetHlavicka->database();
    // A single note is printed for the row on which pSetNakl stands. Without that set the note
    // still prints, but with no supplier and no wastes.
    if (!pVsechnyNakl || !pSetNakl) return tisk.Proved();

    // Every loading place: one question, the printer chosen for the first note only.
    tisk.FExportPdfPath.clear();
    // All rows are fetched first so that the count shown in the question covers the whole set. The
    // PDF path was cleared above because each note of the run would otherwise go to the same file.
    pSetNakl->fetchAll();
    const int pocet = pSetNakl->recordCount();
    if (pocet < 1) return false;
    bool nahled = false;
    const bool ano = OnHromTiskDotaz ? OnHromTiskDotaz(pocet, nahled)
                                     : TfrmHromTiskDotaz::OpenForm(tisk.FDB, pocet, nahled);
    if (!ano) return false;
    tisk.FPreview = nahled;
    tisk.FVyberTiskarny = true;
    bool vysledek = false;
    // Moving this set is what selects the note: NactiNakladku reads the key from its current row
    // on each pass.
    pSetNakl->first();
    while (!pSetNakl->eof()) {
        const bool ok = tisk.Proved();
        // A cancelled printer dialog of the first note ends the run, as the print over
        // the marked transports does; a preview asks for no printer.
        if (!ok && tisk.FVyberTiskarny && !tisk.FPreview) break;
        // One printed note is enough for true. With three places where the second fails, the walk
        // goes on to the third and the result stays true.
        vysledek = vysledek || ok;
        // After the first pass no printer is asked for, so the break above cannot happen again and
        // a later failure does not end the run.
        tisk.FVyberTiskarny = false;
        pSetNakl->next();
    }
    // Reached after a break as well; the set is left on its first row, not on the one where it
    // stood before the run.
    pSetNakl->first();
    return vysledek;
}

bool TVudadTisk_DodaciListNakl::Proved() {
    if (!ZvolReport(QStringLiteral("frxDodaciListNakl"))) return false;
    FReport->OnBeforePrint = [this](report::Object* o) { VlozRazitka(o); };
    // Tisk walks the loading places itself, so the base class's print over marked transports stays
    // off.
    FHromadnyTisk = false;
    return TVudadTisk::Proved();
}

void TVudadTisk_DodaciListNakl::NactiNakladku() {
    if (!FNakl) {
        FNakl = std::make_unique<report::MemTable>(cSetNakl);
        for (const char* f : {"ELN_ID", "ELN_PORADOVE_CISLO", "ELN_ID_UCASTNIK"}) FNakl->addField(QLatin1String(f));
    }
    // Emptied before the checks, so each early return leaves no row; the later steps test rowCount
    // to see whether there is a loading place.
    FNakl->clearRows();
    // The set has to supply just ELN_ID; the other columns are read from the database by that key.
    if (!FSetNakl || FSetNakl->eof() || FSetNakl->isEmpty() || FSetNakl->fieldIndex(QStringLiteral("ELN_ID")) < 0) return;
    const QVariant id = FSetNakl->value(QStringLiteral("ELN_ID"));
    if (id.isNull()) return;
    auto q = dotaz(FDB, QStringLiteral("select ELN_ID, ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK from ELP_NAKLADKA where ELN_ID = :ID"));
    q->setParam(QStringLiteral("ID"), id.toLongLong());
    q->execQuery();
    if (q->eof()) return;
    FNakl->append();
    // Field i takes column i, so the field list above and the select must stay in the same order.
    for (int i = 0; i < 3; ++i) FNakl->setValue(FNakl->fields()[i].Name, q->value(i));
    FNakl->first();
}

void TVudadTisk_DodaciListNakl::NactiOdpady() {
    if (!FOdp) FOdp = tabulkaOdpadu();
    FOdp->clearRows();
    // The wastes hang on the key in FNakl, so NactiNakladku has to run first; without a loading
    // place the table stays empty.
    if (FNakl->rowCount() < 1) return;
    const QVariant predani = Hlavicka(QStringLiteral("ELP_DATUM_PREDANI"));
    // This note does not group, whatever the grouping switch says. Wastes without a number come
    // after the numbered ones, and ELO_ID settles ties, so rows with the same code keep a fixed
    // order.
    auto q = dotaz(FDB, QStringLiteral("select O.ELO_KOD_ODP, O.ELO_KTG, O.ELO_MNOZSTVI, O.ELO_POCET_KUSU, K.%1, K.KTG, "
                                       "N.ELN_PORADOVE_CISLO, O.ELO_UPRESNENI "
                                       "from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                                       "left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP "
                                       "where O.ELO_NAKLADKA = :ID order by %2 nulls last, O.ELO_ID")
                            .arg(sloupecNazvu(predani), param(&TVudadParams::TiskPodlePorCisla)
                                                            ? QStringLiteral("O.ELO_PORADOVE_CISLO")
                                                            : QStringLiteral("O.ELO_KOD_ODP")));
    q->setParam(QStringLiteral("ID"), FNakl->value(QStringLiteral("ELN_ID")).toLongLong());
    q->execQuery();
    // Quantities go into the rows even when they are to be hidden; in this note PripravReport
    // hides them by blanking the memos.
    for (; !q->eof(); q->next())
        radekOdpadu(FDB, *FOdp, *q, Hlavicka(QStringLiteral("ELP_SEPNO_NE")), predani, false);
    FOdp->first();
}

void TVudadTisk_DodaciListNakl::PripravReport() {
    TVudadTisk::PripravReport();
    const bool mobSber = TypOdesilateleTisku() == TTypOdesilatele::toMobSber;
    // The number, its label and its frame disappear together for this type of sender, and the
    // number is filled in just when it is shown.
    for (const char* n : {"memICOL", "memIcolLabel", "shpIcol"}) NastavViditelnost(QLatin1String(n), !mobSber);
    if (!mobSber) NastavMemo(QStringLiteral("memICOL"), Hlavicka(QStringLiteral("ELP_ICOL")).toString());
    NastavMemo(QStringLiteral("memIntCis"), Hlavicka(QStringLiteral("ELP_INTERNI_CISLO")).toString());
    if (Hlavicka(QStringLiteral("ELP_SEPNO_NE")).toString() == QLatin1String("1")) {
        NastavMemo(QStringLiteral("memNazevOdpadu"), QStringLiteral("Název ostatního odpadu podle Katalogu odpadů"));
        NastavMemo(QStringLiteral("memDopravceOdpadu"), QStringLiteral("Dopravce ostatního odpadu"));
    }
    NastavViditelnost(QStringLiteral("Footer1"), param(&TVudadParams::TiskSoucty));
    const bool korekce = param(&TVudadParams::DodaciListTiskSlKorekce);
    for (int i = 1; i <= 4; ++i) NastavViditelnost(QStringLiteral("memKorekce%1").arg(i), korekce);
    SloupceNaSirku({"memHlavRadek", "memHlavKod", "memNazevOdpadu", "memHlavMnozstvi", "memHlavKusy", "memKorekce1"},
                   "memNazevOdpadu", cPravyOkraj);
    SloupceNaSirku({"memRadek", "memKod", "memNazev", "memMnozstvi", "memKusy", "memKorekce2"}, "memNazev", cPravyOkraj);
    SloupceNaSirku({"memCelkem", "memMnozstviCelkem", "memKusyCelkem", "memKorekce3"}, "memCelkem", cPravyOkraj);
    FTiskPrijemce = param(&TVudadParams::DodaciListTiskPrijemce);

    // The memo names must match the template: here the suffix is "ZUJ", in the other note "Zuj",
    // and a name the template lacks is passed over silently. The recipient is filled without a
    // telephone.
    const auto blok = [&](const QString& p, const TUcastnik& u, bool pTel) {
        NastavMemo(p + QStringLiteral("Ico"), u.Ico8());
        NastavMemo(p + QStringLiteral("IczIcp"), u.IczIcp());
        NastavMemo(p + QStringLiteral("Nazev"), u.NAZEV);
        NastavMemo(p + QStringLiteral("Ulice"), u.ULICE);
        NastavMemo(p + QStringLiteral("Obec"), ObecPsc(u.OBEC, u.PSC));
        NastavMemo(p + QStringLiteral("ZUJ"), u.ZUJ);
        if (pTel) NastavMemo(p + QStringLiteral("Tel"), u.TEL);
    };
    // The loading place is the supplier.
    NactiNakladku();
    TUcastnik nakl;
    // The conditions run in this order because a value can be read just when there is a row, and
    // Load needs a key that is not null. If one fails, the supplier's memos are not written.
    if (FNakl->rowCount() > 0 && !FNakl->value(QStringLiteral("ELN_ID_UCASTNIK")).isNull() &&
        nakl.Load(FDB, FNakl->value(QStringLiteral("ELN_ID_UCASTNIK")).toLongLong())) {
        blok(QStringLiteral("memNakl"), nakl, true);
        NastavMemo(QStringLiteral("memNaklNazev2"), nakl.NAZEV);
    }
    // The sender of the transport takes the load over.
    TUcastnik odes;
    const QVariant idOdes = Hlavicka(QStringLiteral("ELP_ODESILATEL"));
    const bool maOdes = !idOdes.isNull() && odes.Load(FDB, idOdes.toLongLong());
    if (maOdes) {
        blok(QStringLiteral("memOdes"), odes, true);
        NastavMemo(QStringLiteral("memOdesNazev2"), odes.NAZEV);
        // The date and time of the sender's take-over are written just when the sender was loaded
        // and the parameters do not suppress them; otherwise these memos are left untouched.
        if (!param(&TVudadParams::NetiskDatumCas)) {
            NastavMemo(QStringLiteral("memOdesDatum"), datum(Hlavicka(QStringLiteral("ELP_DATUM_PREVZETI"))));
            NastavMemo(QStringLiteral("memOdesCas"), cas(Hlavicka(QStringLiteral("ELP_CAS_PREVZETI"))));
        }
    }
    NastavViditelnost(QStringLiteral("ChildPrij"), FTiskPrijemce);
    // The recipient is read from the database just when its band is printed.
    if (FTiskPrijemce) {
        TUcastnik prij;
        const QVariant idPrij = Hlavicka(QStringLiteral("ELP_PRIJEMCE"));
        if (!idPrij.isNull() && prij.Load(FDB, idPrij.toLongLong())) blok(QStringLiteral("memPrij"), prij, false);
    }

    NactiOdpady();
    if (SkrytMnozstvi()) {
        for (const char* n : {"memMnozstvi", "memKusy", "memMnozstviCelkem", "memKusyCelkem"})
            NastavMemo(QLatin1String(n), QString());
    }
    if (FDop) FReport->unregisterDataSource(FDop.get());
    FDop = NactiDopravce(cSetDop);
    const bool dopravci = param(&TVudadParams::DodaciListTiskDopravce);
    NastavViditelnost(QStringLiteral("MasterDataDop"), dopravci);
    NastavViditelnost(QStringLiteral("memInfoDop"), dopravci);
    // Registered last, when FDop already holds the new table, so the report gets the pointers that
    // stay valid while it prints.
    zaregistruj(FReport, {FNakl.get(), FDop.get(), FOdp.get()});

    NastavMemo(QStringLiteral("memOdesilatelNazev"), maOdes ? odes.NAZEV : QString());
    // False leaves out the recipient's take-over, since in this note it is the sender who takes
    // the load over.
    NastavPredaniPrevzeti(false);
}
