/*
 * Prints the notification sheet of one transport. The static Tisk builds a short-lived object
 * around the register's data sets, Proved chooses the report and hooks the stamps in, and
 * PripravReport fills it: loading places, carriers and wastes go into memory tables, the rest into
 * memos found by name. The transport's own values come from the register's header row, the loading
 * places and wastes from the database by its ELP_ID. NactiNakladky has to run before NactiOdpady,
 * which adds blank rows per loading place and links the wastes to them. VudadDokladyInstall offers
 * the print to the register.
 */
#include "uVudadTiskOhlasovaciList.h"

#include <QDate>
#include <QTime>

#include "DADBGrid.h"
#include "DAdbtlm.h"
#include "Db.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadTridy.h"
#include "uDAVudadZaznamy.h"

namespace {

const QString cSetNakl = QStringLiteral("frxSetNakl");
const QString cSetDop = QStringLiteral("frxSetDop");
// PripravReport also writes this name into a memo expression as plain text, so the two have to
// change together.
const QString cSetOdp = QStringLiteral("frxSetOdp");

// q owns the new query and the returned pointer just borrows it. Setting parameters and calling
// execQuery are left to the caller.
db::Query* dotaz(db::Database* pDB, std::unique_ptr<db::Query>& q, const QString& pSql) {
    // Left open: the caller ends it.
    if (!pDB->defaultTransaction()->active()) pDB->defaultTransaction()->start();
    q = std::make_unique<db::Query>(pDB->defaultTransaction());
    q->setSql(pSql);
    return q.get();
}

QString obecPsc(const TUcastnik& u) {
    return TVudadTisk::ObecPsc(u.OBEC, u.PSC);
}

// Writes into the row t stands on, so the caller appends that row first.
void ucastnikDoRadku(report::MemTable& t, const TUcastnik& u) {
    t.setValue(QStringLiteral("ELU_NAZEV"), u.NAZEV);
    t.setValue(QStringLiteral("ELU_ULICE"), u.ULICE);
    t.setValue(QStringLiteral("ELU_OBEC"), u.OBEC);
    t.setValue(QStringLiteral("ELU_PSC"), u.PSC);
    t.setValue(QStringLiteral("ELU_ZUJ"), u.ZUJ);
    t.setValue(QStringLiteral("ELU_TEL"), u.TEL);
    t.setValue(QStringLiteral("cObecPsc"), obecPsc(u));
}

// The cast gives nullptr for a null widget as well as for one that is not a TDBGrid; the loading
// places then print in the order of their key.
db::DataSet* dataSetGridu(QWidget* pGrid) {
    auto* g = dynamic_cast<TDBGrid*>(pGrid);
    return g ? g->DataSet() : nullptr;
}

}  // namespace

TVudadTisk_OhlasovaciList::TVudadTisk_OhlasovaciList() = default;

// The tables belong to this class and are destroyed before the base part, so they leave the report
// while they still exist. A table is null when the print ended before PripravReport made it.
TVudadTisk_OhlasovaciList::~TVudadTisk_OhlasovaciList() {
    if (FReport) {
        for (report::MemTable* t : {FNakl.get(), FDop.get(), FOdp.get()})
            if (t) FReport->unregisterDataSource(t);
    }
}

bool TVudadTisk_OhlasovaciList::Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDopr, QWidget* pGrdNakl,
                                     QWidget* /*pGrdOdp*/, const QString& pExportPdfPath) {
    return Tisk(pSetHlavicka, pSetDopr, dataSetGridu(pGrdNakl), pExportPdfPath);
}

bool TVudadTisk_OhlasovaciList::Tisk(db::DataSet* pSetHlavicka, db::DataSet* pSetDopr, db::DataSet* pSetNakl,
                                     const QString& pExportPdfPath) {
    if (!pSetHlavicka || pSetHlavicka->eof() || pSetHlavicka->isEmpty()) return false;
    TVudadTisk_OhlasovaciList tisk;
    // Locals are destroyed in reverse order: odpojeni first, then bezi, then tisk, so bezi ends
    // while the object it was given still exists.
    TVudadTiskBezi bezi(tisk);
    tisk.FSetHlavicka = pSetHlavicka;
    tisk.FSetNakl = pSetNakl;
    tisk.FExportPdfPath = pExportPdfPath;
    tisk.FDB = pSetHlavicka->database();
    // The register's grids show nothing of the print's walk.
    TVudadTiskOdpojeni odpojeni{pSetDopr, pSetNakl};
    return tisk.Proved();
}

// If the report cannot be chosen, the print ends with false before anything is loaded. The stamp
// hook is set before the base call, which runs the print.
bool TVudadTisk_OhlasovaciList::Proved() {
    if (!ZvolReport(QStringLiteral("frxOhlasovaciList"))) return false;
    FHromadnyTisk = true;
    FReport->OnBeforePrint = [this](report::Object* o) { VlozRazitka(o); };
    return TVudadTisk::Proved();
}

// The columns are made once, while the rows are cleared and read afresh, so a repeated
// PripravReport does not double them. The rows pass through a list because their final order comes
// from the sort below, not from the statement.
void TVudadTisk_OhlasovaciList::NactiNakladky() {
    if (!FNakl) {
        FNakl = std::make_unique<report::MemTable>(cSetNakl);
        for (const char* f : {"ELN_ID", "ELN_PORADOVE_CISLO", "ELN_ID_UCASTNIK", "cIcoNakladka", "cIczIcpNakladka",
                              "ELU_NAZEV", "ELU_ULICE", "ELU_OBEC", "ELU_PSC", "ELU_ZUJ", "ELU_TEL", "cObecPsc"})
            FNakl->addField(QLatin1String(f));
    }
    FNakl->clearRows();
    const qint64 idPre = Hlavicka(QStringLiteral("ELP_ID")).toLongLong();
    std::unique_ptr<db::Query> q;
    dotaz(FDB, q,
          QStringLiteral("select ELN_ID, ELN_PORADOVE_CISLO, ELN_ID_UCASTNIK from ELP_NAKLADKA where ELN_ID_PREPRAVA = :ID "
                         "order by ELN_ID"));
    q->setParam(QStringLiteral("ID"), idPre);
    q->execQuery();
    QList<QVariantList> radky;
    for (; !q->eof(); q->next()) radky << QVariantList{q->value(0), q->value(1), q->value(2)};
    q.reset();
    // The register's order of the loading places, where it hands its data set in.
    QList<qint64> poradiRegistru;
    // A data set without ELN_ID leaves the list empty, and the rows then keep the order of the
    // query. Values are read by row index, so the register's current row stays put.
    if (FSetNakl && FSetNakl->fieldIndex(QStringLiteral("ELN_ID")) >= 0) {
        const int iId = FSetNakl->fieldIndex(QStringLiteral("ELN_ID"));
        for (int r = 0; r < FSetNakl->recordCount(); ++r) poradiRegistru << FSetNakl->valueAt(r, iId).toLongLong();
    }
    // The sort is stable, so rows that compare equal keep the ELN_ID order. By order number,
    // places without one go last. By the register, places it does not show go last: keys 10, 20,
    // 30 and a register showing 30, 10 give 30, 10, 20.
    std::stable_sort(radky.begin(), radky.end(), [&](const QVariantList& a, const QVariantList& b) {
        if (gVudadParams && gVudadParams->TiskPodlePorCisla.Value()) {
            if (a[1].isNull() != b[1].isNull()) return b[1].isNull();
            return a[1].toLongLong() < b[1].toLongLong();
        }
        const qsizetype ia = poradiRegistru.indexOf(a[0].toLongLong()), ib = poradiRegistru.indexOf(b[0].toLongLong());
        if (ia < 0 || ib < 0) return ia >= 0 && ib < 0;
        return ia < ib;
    });
    for (const QVariantList& r : radky) {
        FNakl->append();
        FNakl->setValue(QStringLiteral("ELN_ID"), r[0]);
        FNakl->setValue(QStringLiteral("ELN_PORADOVE_CISLO"), r[1]);
        FNakl->setValue(QStringLiteral("ELN_ID_UCASTNIK"), r[2]);
        TUcastnik u;
        // A place without a participant, or with one that fails to load, keeps its row with these
        // columns blank, so its wastes still have a master row to print under.
        if (!r[2].isNull() && u.Load(FDB, r[2].toLongLong())) {
            FNakl->setValue(QStringLiteral("cIcoNakladka"), u.Ico8());
            FNakl->setValue(QStringLiteral("cIczIcpNakladka"), u.IczIcp());
            ucastnikDoRadku(*FNakl, u);
        }
    }
    FNakl->first();
}

// Reads the wastes of the whole transport in one query; the master link at the end divides them
// among the loading places. FNakl must already be filled.
void TVudadTisk_OhlasovaciList::NactiOdpady() {
    if (!FOdp) {
        FOdp = std::make_unique<report::MemTable>(cSetOdp);
        for (const char* f : {"ELO_NAKLADKA", "ELO_PORADOVE_CISLO", "ELO_KOD_ODP", "ELO_KTG", "KTL_NAZEV",
                              "ELO_MNOZSTVI", "ELO_POCET_KUSU", "cNazevTisk", "cKodOdpAKtg"})
            FOdp->addField(QLatin1String(f));
    }
    FOdp->clearRows();
    const bool podlePoradi = gVudadParams && gVudadParams->TiskPodlePorCisla.Value();
    const bool skryt = SkrytMnozstvi();
    const QDate predani = Hlavicka(QStringLiteral("ELP_DATUM_PREDANI")).toDate();
    // A hand-over on 1 January 2025 or later takes the name from NAZEV2025; 31 December 2024 or a
    // missing date takes NAZEV.
    const bool nazev2025 = predani.isValid() && predani.year() > 2024;
    std::unique_ptr<db::Query> q;
    // The name and sort columns are inserted from fixed literals, since a statement parameter
    // cannot stand for a column. The left join keeps a waste whose code the catalogue lacks, with
    // a null name. ELO_ID settles ties.
    dotaz(FDB, q,
          QStringLiteral("select O.ELO_NAKLADKA, O.ELO_PORADOVE_CISLO, O.ELO_KOD_ODP, O.ELO_KTG, K.%1, O.ELO_MNOZSTVI, "
                         "O.ELO_POCET_KUSU, O.ELO_UPRESNENI, P.ELP_SEPNO_NE from ELP_ODPADY O "
                         "join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                         "join ELP_PREPRAVA P on P.ELP_ID = N.ELN_ID_PREPRAVA "
                         "left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP "
                         "where N.ELN_ID_PREPRAVA = :ID order by %2 nulls last, O.ELO_ID")
              .arg(nazev2025 ? QStringLiteral("NAZEV2025") : QStringLiteral("NAZEV"),
                   podlePoradi ? QStringLiteral("O.ELO_PORADOVE_CISLO") : QStringLiteral("O.ELO_KOD_ODP")));
    q->setParam(QStringLiteral("ID"), Hlavicka(QStringLiteral("ELP_ID")).toLongLong());
    q->execQuery();
    for (; !q->eof(); q->next()) {
        const QString kod = q->value(2).toString();
        const QString ktg = q->value(3).toString();
        const QString nazev = q->value(4).toString();
        const QString upresneni = q->value(7).toString();
        const bool sepnoNe = q->value(8).toInt() == 1;
        FOdp->append();
        FOdp->setValue(QStringLiteral("ELO_NAKLADKA"), q->value(0));
        FOdp->setValue(QStringLiteral("ELO_PORADOVE_CISLO"), q->value(1));
        FOdp->setValue(QStringLiteral("ELO_KOD_ODP"), kod);
        FOdp->setValue(QStringLiteral("ELO_KTG"), ktg);
        FOdp->setValue(QStringLiteral("KTL_NAZEV"), nazev);
        // Hidden amounts go in as null, since a zero would read as a real amount.
        FOdp->setValue(QStringLiteral("ELO_MNOZSTVI"), skryt ? QVariant() : q->value(5));
        FOdp->setValue(QStringLiteral("ELO_POCET_KUSU"), skryt ? QVariant() : q->value(6));
        FOdp->setValue(QStringLiteral("cNazevTisk"), TPreOdpadClass::NazevTisk(nazev, upresneni, true));
        FOdp->setValue(QStringLiteral("cKodOdpAKtg"), TPreOdpadClass::KodOdpaduAKtg(kod, ktg, sepnoNe));
    }
    q.reset();
    // The empty rows for hand-written wastes follow the wastes of every loading place;
    // they carry the place's key so that the place's block shows them.
    const int prazdne = gVudadParams ? qMax(0, int(gVudadParams->TiskPrazdnychRadku.Value())) : 0;
    if (prazdne > 0) {
        // Two blank rows and three loading places add six rows. setRow moves the current row of
        // FNakl, hence the return to the first place afterwards.
        for (int r = 0; r < FNakl->rowCount(); ++r) {
            FNakl->setRow(r);
            const QVariant klic = FNakl->value(QStringLiteral("ELN_ID"));
            for (int i = 0; i < prazdne; ++i) {
                FOdp->append();
                FOdp->setValue(QStringLiteral("ELO_NAKLADKA"), klic);
            }
        }
        FNakl->first();
    }
    // A place shows the wastes whose ELO_NAKLADKA equals its ELN_ID, so the query need not sort
    // them by place.
    FOdp->setMaster(FNakl.get(), QStringLiteral("ELN_ID"), QStringLiteral("ELO_NAKLADKA"));
    FOdp->first();
}

void TVudadTisk_OhlasovaciList::PripravReport() {
    TVudadTisk::PripravReport();
    // Loading places, carriers and wastes.
    NactiNakladky();
    // The assignment below destroys the table of an earlier run, so that table leaves the report
    // first.
    if (FDop) FReport->unregisterDataSource(FDop.get());
    FDop = NactiDopravce(cSetDop);
    NactiOdpady();
    for (report::MemTable* t : {FNakl.get(), FDop.get(), FOdp.get()}) {
        FReport->unregisterDataSource(t);
        FReport->registerDataSource(t);
    }
    // Without parameters this option counts as on, while the ones below count as off. When it is
    // off, the name memos are pointed at the plain catalogue name.
    const bool upresneni = !gVudadParams || gVudadParams->TiskUpresneni.Value();
    if (!upresneni) {
        for (const char* n : {"memNazevOdpaduValue", "memNazevOdpaduValue2"})
            if (auto* m = dynamic_cast<report::MemoView*>(FReport->findObject(QLatin1String(n))))
                m->Text = QStringLiteral("[frxSetOdp.\"KTL_NAZEV\"]");
    }
    if (auto* b = dynamic_cast<report::Band*>(FReport->findObject(QStringLiteral("MasterData1"))))
        b->StartNewPage = gVudadParams && gVudadParams->TiskNaklNaStranku.Value();
    const bool korekce = gVudadParams && gVudadParams->TiskSlKorekce.Value();
    const bool soucty = gVudadParams && gVudadParams->TiskSoucty.Value();
    // The report holds two variants of the wastes block and korekce picks one of them. With
    // korekce on and soucty off, Header2 and DetailData2 show and both footers are hidden.
    NastavViditelnost(QStringLiteral("Header1"), !korekce);
    NastavViditelnost(QStringLiteral("DetailData1"), !korekce);
    NastavViditelnost(QStringLiteral("Footer1"), !korekce && soucty);
    NastavViditelnost(QStringLiteral("Header2"), korekce);
    NastavViditelnost(QStringLiteral("DetailData2"), korekce);
    NastavViditelnost(QStringLiteral("Footer2"), korekce && soucty);
    if (SkrytMnozstvi()) {
        // The totals stay as blank as the columns they sum.
        for (const char* n : {"memSoucetMnozstvi", "memSoucetKusu", "memSoucetMnozstvi2", "memSoucetKusu2"})
            NastavMemo(QLatin1String(n), QString());
    }

    // Titles.
    if (Hlavicka(QStringLiteral("ELP_SEPNO_NE")).toString() == QLatin1String("1")) {
        NastavMemo(QStringLiteral("memNadpis"), QStringLiteral("Doklad pro přepravu ostatních odpadů po území ČR"));
        NastavMemo(QStringLiteral("memNazevOdpadu"), QStringLiteral("Název ostatního odpadu podle Katalogu odpadů"));
        NastavMemo(QStringLiteral("memNazevOdpadu2"), QStringLiteral("Název ostatního odpadu podle Katalogu odpadů"));
        NastavMemo(QStringLiteral("memNakladkaOdpadu"), QStringLiteral("Nakládka ostatního odpadu"));
        NastavMemo(QStringLiteral("memDopravceOdpadu"), QStringLiteral("Dopravce ostatního odpadu"));
    }
    const qint64 idPre = Hlavicka(QStringLiteral("ELP_ID")).toLongLong();
    auto doklady = TPripojeneDokladyClass::Load(FDB, idPre);
    NastavMemo(QStringLiteral("memDoklady"), TPripojeneDokladyClass::DokladyOddeleneCarkou(doklady.get()));

    // Header values.
    if (!SetHlavicka()) return;
    NastavMemo(QStringLiteral("memICOL"), Hlavicka(QStringLiteral("ELP_ICOL")).toString());
    const QString intCislo = Hlavicka(QStringLiteral("ELP_INTERNI_CISLO")).toString();
    NastavMemo(QStringLiteral("memIntCislo"), intCislo);
    // An empty number takes its label away too, so no caption stands without a value.
    NastavViditelnost(QStringLiteral("memIntCislo"), !intCislo.isEmpty());
    NastavViditelnost(QStringLiteral("memLabIntCislo"), !intCislo.isEmpty());
    const bool kyvadlo = Hlavicka(QStringLiteral("ELP_KYVADLO")).toString() == QLatin1String("1");
    NastavMemo(QStringLiteral("memKyvadlo"), kyvadlo ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    NastavMemo(QStringLiteral("memPocetJizd"), Hlavicka(QStringLiteral("ELP_KYVADLO_POCET")).toString());
    NastavViditelnost(QStringLiteral("memPocetJizdLabel"), kyvadlo);
    NastavViditelnost(QStringLiteral("memPocetJizd"), kyvadlo);

    TUcastnik odes, prij;
    const QVariant idOdes = Hlavicka(QStringLiteral("ELP_ODESILATEL"));
    const QVariant idPrij = Hlavicka(QStringLiteral("ELP_PRIJEMCE"));
    // The null test comes first, so Load is not called without a key. The flag is true when the
    // participant was really loaded, and the block below is filled just then.
    const bool maOdes = !idOdes.isNull() && odes.Load(FDB, idOdes.toLongLong());
    const bool maPrij = !idPrij.isNull() && prij.Load(FDB, idPrij.toLongLong());
    const auto blok = [&](const QString& p, const QString& pZuj, const TUcastnik& u) {
        NastavMemo(p + QStringLiteral("Ico"), u.Ico8());
        NastavMemo(p + QStringLiteral("IczIcp"), u.IczIcp());
        NastavMemo(p + QStringLiteral("Nazev"), u.NAZEV);
        NastavMemo(p + QStringLiteral("Ulice"), u.ULICE);
        NastavMemo(p + QStringLiteral("Obec"), obecPsc(u));
        NastavMemo(pZuj, u.ZUJ);
        NastavMemo(p + QStringLiteral("Tel"), u.TEL);
    };
    if (maOdes) blok(QStringLiteral("memOdes"), QStringLiteral("memOdesZUJ"), odes);
    if (maPrij) blok(QStringLiteral("memPri"), QStringLiteral("memPriZUJ"), prij);
    const bool seeId = SeeId();
    for (const char* n : {"memOdesSeeId", "memOdesSeeIdValue", "memPrijSeeId", "memPrijSeeIdValue"})
        NastavViditelnost(QLatin1String(n), seeId);
    if (seeId) {
        // The text comes from the subject behind the participant. Without a loaded participant, a
        // linked subject or a successful load it is empty, which also clears what the memo held.
        const auto web = [&](bool pMa, const TUcastnik& u) {
            DAdbtlm::TSubjekt s;
            return pMa && u.IDSUB > 0 && DAdbtlm::DA_NactiSubjekt(FDB, s, u.IDSUB) ? s.uWeb : QString();
        };
        NastavMemo(QStringLiteral("memOdesSeeIdValue"), web(maOdes, odes));
        NastavMemo(QStringLiteral("memPrijSeeIdValue"), web(maPrij, prij));
    }

    // Hand-over and take-over.
    NastavMemo(QStringLiteral("memOdesilatelNazev"), maOdes ? odes.NAZEV : QString());
    NastavMemo(QStringLiteral("memPrijemceNazev"), maPrij ? prij.NAZEV : QString());
    NastavPredaniPrevzeti(true);
}

// Has to run before the register prints through this hook. The hook passes the PDF path ahead of
// the two grids, while Tisk takes it last.
void VudadDokladyInstall() {
    gVudadRegistr.TiskOhlasovaciList = [](db::DataSet* pHlavicka, db::DataSet* pDopravci, const QString& pPdf,
                                          QWidget* pGridNakladka, QWidget* pGridOdpady) {
        return TVudadTisk_OhlasovaciList::Tisk(pHlavicka, pDopravci, pGridNakladka, pGridOdpady, pPdf);
    };
}
