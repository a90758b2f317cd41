/*
 * Prints hazardous waste labels from identification sheets. A layout's p_Tisk builds its print
 * object and hands it to p_ProvedTisk, which checks the user's right and starts p_ZacniTisk. That
 * settles whether the marked sheets or the current one print, opens the label rows and runs them
 * through the layout's report. While the report prints, its before-print event goes through fvTisk
 * back to the print object for the symbols of the current row and fills pictures and property
 * texts from them. The print object owns the data module and the module owns the reports, so
 * FReport is borrowed and lives no longer than FDm.
 */
#include "uTiskIdL.h"

#include <algorithm>

#include <QFile>
#include <QWidget>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "fFastTisk.h"
#include "fTiskStitek.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"
#include "uILNOVlastnosti.h"

// Q_INIT_RESOURCE must be used outside any namespace, so this stands apart from the unnamed one
// below.
static void initStitkyResources() { Q_INIT_RESOURCE(tiskidl); }

namespace {

// Without a database the default decides, so callers get a usable setting either way.
bool nastaveniBool(const QString& pNazev, bool pDefault) {
    db::Database* d = TGeh::Database(false);
    if (!d) return pDefault;
    return DAdbtlm::DA_ReadDbParamBool(d, TGeh::UserLogin(false), TGeh::KodProg(false), QStringLiteral("IDLIST"),
                                       pNazev, pDefault);
}

}  // namespace

// --- Data module ---------------------------------------------------------------------

TDMTiskIdL::TDMTiskIdL() = default;
TDMTiskIdL::~TDMTiskIdL() = default;

// Returns a borrowed pointer. A missing resource throws; the layout constructors call this, so
// p_Tisk catches it there and warns.
report::Report* TDMTiskIdL::Sestava(const QString& pNazev) {
    for (auto& s : m_sestavy)
        if (s.first == pNazev) return s.second.get();
    initStitkyResources();
    QFile f(QStringLiteral(":/StitkyIdL/%1.fr3").arg(pNazev));
    if (!f.open(QIODevice::ReadOnly))
        throw DAerror::Exception(QStringLiteral("Zdroj '%1' typu '%2' nebyl nalezen.").arg(pNazev, QStringLiteral("StitkyIdL")));
    auto r = std::make_unique<report::Report>();
    report::loadTemplate(*r, f.readAll());
    r->FileName = pNazev + QStringLiteral(".fr3");
    r->OnBeforePrint = [this](report::Object* o) { repStitkyAllBeforePrint(o); };
    // Stored only after the template has loaded, so a failed load leaves no entry behind. Growth
    // of the vector moves the unique_ptrs and not the reports, so pointers handed out earlier stay
    // valid.
    m_sestavy.emplace_back(pNazev, std::move(r));
    return m_sestavy.back().second.get();
}

void TDMTiskIdL::repStitkyAllBeforePrint(report::Object* pObject) {
    if (!pObject) return;
    // Asked again for every object because the answer follows the current label row.
    const QString symboly = fvTisk ? fvTisk->SymbolyTisku() : QString();
    if (pObject->type() == report::ObjectType::Picture) {
        // The object named TEST keeps whatever picture the template gave it.
        if (pObject->Name.compare(QLatin1String("TEST"), Qt::CaseInsensitive) == 0) return;
        QImage obraz;
        // Symbols can be non-empty only when fvTisk is set, so it is used below without another
        // check. PictureMerge takes all symbols in one image arranged by RezimSymbolu; other
        // pictures are loaded by their object name.
        if (!symboly.isEmpty()) {
            if (pObject->Name.compare(QLatin1String("PictureMerge"), Qt::CaseInsensitive) == 0)
                TILNOVlastnosti::MergeSymbolyNaTPicture(symboly, obraz, fvTisk->RezimSymbolu());
            else
                TILNOVlastnosti::NactiObrazekNaTPicture(pObject->Name, symboly, obraz);
        }
        // Assigned even when obraz stayed empty; otherwise a label without symbols would show the
        // picture of the label before it.
        static_cast<report::PictureView*>(pObject)->Picture = obraz;
        return;
    }
    if (pObject->type() == report::ObjectType::Memo &&
        pObject->Name.contains(QLatin1String("memVlastnosti"), Qt::CaseInsensitive)) {
        QString sl1, sl2, sl3, vse;
        // Only the combined text in vse is used; the three separate lines are dropped.
        TILNOVlastnosti::NebezpecneVlastnostiTextoveRadky(symboly, sl1, sl2, sl3, vse, true);
        auto* m = static_cast<report::MemoView*>(pObject);
        m->Text = vse;
        m->Literal = true;  // the bold tags are the only markup of the text
        // A long list of properties takes a smaller font rather than run out of its box.
        if (!m_velikostPisma.contains(m)) m_velikostPisma.insert(m, m->font.Size);
        // Each label starts again from the template's size. If a memo of 9 points shrank to 7 for
        // a long text, the next short text would otherwise stay at 7.
        m->font.Size = m_velikostPisma.value(m);
        m->font.Size = VelikostPismaDoRamecku(vse, m->font, m->Width, m->Height);
    }
}

// Measures the text without its tags and wholly in bold, which is the wider case, so mixed text
// should not need more room than measured.
double TDMTiskIdL::VelikostPismaDoRamecku(const QString& pText, const report::Font& pFont, double pWidth,
                                          double pHeight) {
    QString prosty = pText;
    prosty.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
    report::Font f = pFont;
    f.Bold = true;
    const double nejmensi = 4.0;
    // The floor is exact: from 4.1 the next step would be 3.85 and becomes 4. A text still too
    // high at 4 points keeps 4, and a font already at or below 4 is returned unchanged.
    while (f.Size > nejmensi && report::measureTextHeight(prosty, f, pWidth, true) > pHeight)
        f.Size = std::max(nejmensi, f.Size - 0.25);
    return f.Size;
}

// --- Print object ----------------------------------------------------------------------

TTiskIdL::TTiskIdL(db::DataSet* pSetIdL, QWidget* pGrid)
    : FDataset(pSetIdL), FGrid(pGrid), FDm(std::make_unique<TDMTiskIdL>()) {
    // The module's event reads symbols through this back pointer, so it is set before any report
    // can print.
    FDm->fvTisk = this;
}

// Runs at the end of every print, refused or failed ones included, because p_ProvedTisk owns the
// object. The grid therefore gets the focus back in each case.
TTiskIdL::~TTiskIdL() {
    FDataset = nullptr;
    if (FGrid) RIdiro::DA_SafeSetFocus(FGrid);
    FDm.reset();
}

// The right is a ban: true from DA_MaZakaz means printing is forbidden. Program codes other than
// these two have no such right to look up.
bool TTiskIdL::ZakazTisku() {
    const QString prog = TGeh::KodProg(false);
    QString pravo;
    if (prog == QLatin1String("OLM")) pravo = QStringLiteral("OLM_TISK");
    else if (prog == QLatin1String("BRASA")) pravo = QStringLiteral("BRASA_TISK");
    else return false;
    return DAdbtlm::DA_MaZakaz(TGeh::Database(false), TGeh::UserLogin(false), pravo);
}

void TTiskIdL::p_ProvedTisk(std::unique_ptr<TTiskIdL> pTisk) {
    if (!pTisk) return;
    if (TGeh::Database(false) && ZakazTisku()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na tisk!"));
        return;
    }
    // Errors from opening the rows or from printing end here as a warning and do not reach the
    // caller's print action.
    try {
        pTisk->p_ZacniTisk();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(DAerror::DA_ExceptionMessage(e));
    }
}

bool TTiskIdL::p_TiskniReport(report::Report* pReport) {
    if (!pReport) return false;
    TfrmFastTisk f;
    f.FDvakratNaJednuStranu = false;
    // The setting means "print without preview", so it is negated; with its default of false the
    // preview is shown.
    f.FPreview = !nastaveniBool(QStringLiteral("IlnoTiskBezNahledu"), false);
    f.FVyberTiskarny = false;
    const bool r = f.Tiskni(pReport, TTiskMoznosti{16}, 100);
    // A cancelled run counts as not printed even if Tiskni reported success.
    return r && !f.Stornovano();
}

// --- Labels ----------------------------------------------------------------------------

TTiskIdL_OznaceniZP::TTiskIdL_OznaceniZP(db::DataSet* pSetIdL, QWidget* pGrid, const char* pSestava,
                                         quint16 pPocetStitku, quint16 pRezim)
    : TTiskIdL(pSetIdL, pGrid), FPocetStitkuNaListu(pPocetStitku), FRezim(pRezim) {
    // Possible only in the body, after the base constructor has created FDm.
    FReport = FDm->Sestava(QLatin1String(pSestava));
}

TTiskIdL_OznaceniZP::~TTiskIdL_OznaceniZP() {
    // The event would call SymbolyTisku on an object whose derived part is going away, so it is
    // detached before the label rows are freed.
    if (FReport) FReport->OnBeforePrint = nullptr;
    FSetStitky.reset();
}

// Reads the row the data set stands on, so the result changes as the report moves through the
// labels. Before opening, past the last row or without a SYMBOL column it is empty.
QString TTiskIdL_OznaceniZP::SymbolyTisku() const {
    const db::DataSet* s = FSetStitky.get();
    if (!s || !s->active() || s->eof()) return QString();
    const int i = s->fieldIndex(QStringLiteral("SYMBOL"));
    return i < 0 ? QString() : s->value(i).toString();
}

QString TTiskIdL_OznaceniZP::SqlStitku(bool pOznacene, int pOpakovani, const QDate& pDatum) {
    QString verze;
    RIdiro::DA_KatalogVerze(verze, pDatum);
    // The edition goes into a column name, which cannot be a bound parameter, hence the text
    // substitution. A waste without a name in that edition falls back to NAZEV2025. Left joins
    // keep sheets that lack a subject, contact or ADR entry, and templates are filtered out.
    const QString dotaz =
        QStringLiteral(
            "select IDL.*, coalesce(KTL.NAZEV%1, KTL.NAZEV2025) as NAZEV, KTL.*,\r\n"
            "SUBP.NAZEV1 as PROVOZ_NAZEV, coalesce(SUBP.ULICE, '') || ', ' || coalesce(SUBP.OBEC, '') as PROVOZ_ADRESA, "
            "SUBP.TEL as PROVOZ_TEL,\r\n"
            "SUBS.NAZEV1 as SIDLO_NAZEV, coalesce(SUBS.ULICE, '') || ', ' || coalesce(SUBS.OBEC, '') as SIDLO_ADRESA,\r\n"
            "SUBO.NAZEV1 as OPR_NAZEV, SUBO.ULICE as OPR_ULICE, SUBO.OBEC as OPR_OBEC, SUBO.PSC as OPR_PSC, "
            "SUBO.ICO as OPR_ICO, SUBO.TEL as OPR_TEL, SUBO.FAX as OPR_FAX,\r\n"
            "trim(coalesce(KONO.JMENO, '') || ' ' || coalesce(KONO.PRIJMENI, '')) as KONO_JMENO,\r\n"
            "V.ID_IDL as VYBER_LISTU, ADR.*\r\n"
            "from IDLIST IDL\r\n"
            "left join KATALOG KTL on KTL.KOD_ODP = IDL.KOD_ODP\r\n"
            "left join SUBJEKT SUBP on SUBP.ID_SUB = IDL.ID_SUBP\r\n"
            "left join SUBJEKT SUBS on SUBS.ID_SUB = SUBP.ID_SUBSID\r\n"
            "left join SUBJEKT SUBO on SUBO.ID_SUB = IDL.ID_SUBO\r\n"
            "left join SUB_KON KONO on KONO.ID_KON = IDL.ID_KONO\r\n"
            "left join IDLIST_VYBER V on V.ID_IDL = IDL.ID_IDL and V.UZIV = :UZIV\r\n"
            "left join ADR32A ADR on ADR.ID_TAB32A = IDL.ID_ADR32A\r\n"
            "where (coalesce(IDL.SABLONA, 0) = 0)")
            .arg(verze);
    // The join to IDLIST_VYBER already holds only this user's marks, so a non-null V.ID_IDL
    // selects the sheets this user marked.
    if (pOznacene) return dotaz + QStringLiteral(" and V.ID_IDL is not null\r\norder by IDL.KOD_ODP, IDL.ID_IDL");
    const QString jeden = dotaz + QStringLiteral(" and IDL.ID_IDL = :IDL");
    QStringList casti;
    // Repeats the same select to fill the page: 8 repetitions give 8 equal rows. It has to be
    // "union all", as a plain union would merge them into one. A count below 1 still gives one
    // select.
    for (int i = 0; i < std::max(1, pOpakovani); ++i) casti << jeden;
    return casti.join(QStringLiteral("\r\nunion all\r\n"));
}

// Asks only when the user has marked at least one sheet; marked templates do not count, since they
// never print. False means the user left the form and nothing is to be printed.
bool TTiskIdL_OznaceniZP::p_VyberRozsahu() {
    FOznacene = false;
    int vytvorene = 0, sablony = 0;
    TIdList::PocetOznacenych(vytvorene, sablony);
    if (vytvorene < 1) return true;
    bool oznacene = false;
    if (!TfrmTiskStitek::OpenForm(oznacene)) return false;
    FOznacene = oznacene;
    return true;
}

void TTiskIdL_OznaceniZP::p_OtevriStitky() {
    db::Database* d = TGeh::Database(true);
    db::Transaction* t = d->defaultTransaction();
    // Left open for the data set.
    if (!t->active()) t->start();
    FSetStitky = std::make_unique<db::DataSet>(t);
    // Only a single current sheet is repeated. With 8 labels per page and the setting on it gives
    // 8 rows; marked sheets give one row each.
    const int opakovani = !FOznacene && FJedenVicekrat && FPocetStitkuNaListu > 1 ? FPocetStitkuNaListu : 1;
    FSetStitky->setSelectSql(SqlStitku(FOznacene, opakovani, FDatum));
    FSetStitky->setParam(QStringLiteral("UZIV"), TGeh::UserLogin(false));
    // The select of marked sheets has no :IDL, so the parameter is set only for the current sheet.
    if (!FOznacene) FSetStitky->setParam(QStringLiteral("IDL"), FIdL);
    FSetStitky->open();
}

void TTiskIdL_OznaceniZP::p_ZacniTisk() {
    if (!p_VyberRozsahu()) return;
    FJedenVicekrat = nastaveniBool(QStringLiteral("IlnoViceStitku"), true);
    // Stays -1 when the list has no current row or its key is null.
    FIdL = -1;
    if (FDataset && FDataset->active() && !FDataset->eof()) {
        const int i = FDataset->fieldIndex(QStringLiteral("ID_IDL"));
        if (i >= 0 && !FDataset->value(i).isNull()) FIdL = FDataset->value(i).toLongLong();
    }
    p_OtevriStitky();
    report::DataSetSource zdroj(FSetStitky.get(), QStringLiteral("frxSetStitky"));
    FReport->registerDataSource(&zdroj);
    // The document properties of the PDF export: taken from the report.
    FReport->Title = QStringLiteral("Štítky NO");
    FReport->Author = QStringLiteral("TOLMARK OLM 8");
    FReport->Creator = TGeh::UserLogin(false);
    FReport->Subject.clear();
    // Detaches the local data source on every way out, exceptions included, since the report
    // outlives it. Declared after zdroj, so it is destroyed first and the source still exists when
    // it is unregistered.
    struct TOdpoj {
        report::Report* r;
        report::DataSource* z;
        ~TOdpoj() { r->unregisterDataSource(z); }
    } odpoj{FReport, &zdroj};
    p_TiskniReport(FReport);
}

// The constructor has its own try because a missing template throws before p_ProvedTisk is
// reached. FDatum must be set before the run, as it selects the catalogue edition in the label
// select.
#define NERTA_STITEK_IDL(TRIDA, SESTAVA, POCET, REZIM)                                            \
    TRIDA::TRIDA(db::DataSet* pSetIdL, QWidget* pGrid)                                            \
        : TTiskIdL_OznaceniZP(pSetIdL, pGrid, SESTAVA, POCET, REZIM) {}                           \
    void TRIDA::p_Tisk(db::DataSet* pSetIdL, const QDate& pDatum, QWidget* pGrid) {               \
        std::unique_ptr<TTiskIdL> tisk;                                                           \
        try {                                                                                     \
            tisk = std::make_unique<TRIDA>(pSetIdL, pGrid);                                       \
        } catch (const std::exception& e) {                                                       \
            RIdiro::DA_BoxWarn(DAerror::DA_ExceptionMessage(e));                                  \
            return;                                                                               \
        }                                                                                         \
        tisk->FDatum = pDatum;                                                                    \
        p_ProvedTisk(std::move(tisk));                                                            \
    }
// The third value is the labels per page, the fourth the value RezimSymbolu returns. Layouts with
// 1 label per page never repeat the sheet, whatever the setting says.
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_A7, "Stitky_3_A7", 8, 0)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_A8, "Stitky_3_A8", 10, 2)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_50_A6, "Stitky_3_50_A6", 4, 0)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_3_50_A7, "Stitky_3_50_A7", 4, 2)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_50_500_A5, "Stitky_50_500_A5", 2, 0)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_50_500_A6, "Stitky_50_500_A6", 2, 2)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_500_A4_v, "Stitky_500_A4_v", 1, 1)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_500_A4_s, "Stitky_500_A4_s", 1, 0)
NERTA_STITEK_IDL(TTiskIdL_OznaceniZP_500_A5, "Stitky_500_A5", 1, 2)
#undef NERTA_STITEK_IDL
