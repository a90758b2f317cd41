// The exports and prints of the check of permitted wastes (TfrmKontrolaPovOdpUOpravnenychBase).
#include <QAction>
#include <QFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <memory>

#include "ADBGrid20.h"
#include "DAFastReportTisk.h"
#include "DAFormatSettings.h"
#include "DAerror.h"
#include "Db.h"
#include "DAoffice.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportExpr.h"
#include "ReportModel.h"
#include "ReportTemplate.h"
#include "fFastTisk.h"
#include "fKontrolaPovOdpUOpravnenychBase.h"

// Q_INIT_RESOURCE must not be used inside a namespace, hence this function at global scope.
// Without the call, resources linked from a static library may not be registered and the templates
// would not be found.
static void initRegisterResources() { Q_INIT_RESOURCE(registr); }

namespace {

// The right to print, asked before every print; a refusal is told to the user.
bool SmiTisknout(bool pMuze) {
    if (!pMuze) RIdiro::DA_BoxWarn(QStringLiteral("Nemáte právo na tisk!"));
    return pMuze;
}

// The rows of the result grid in the print tables.
const QStringList cPoleRadku{QStringLiteral("DATUM"),      QStringLiteral("KOD_ODP"),    QStringLiteral("KTG"),
                             QStringLiteral("NAZEV"),      QStringLiteral("MNOZ"),       QStringLiteral("PartIco"),
                             QStringLiteral("PartIczIcp"), QStringLiteral("PartNazev"), QStringLiteral("POVOLENO")};
// The same names address the fields of setSub and those of the print table, so a renamed field
// must be changed in both.
const QStringList cPoleSubjektu{QStringLiteral("EVID_ID_SUB"), QStringLiteral("EVID_ICO"),   QStringLiteral("EVID_ICZ"),
                                QStringLiteral("EVID_NAZEV"),  QStringLiteral("EVID_ULICE"), QStringLiteral("EVID_OBEC"),
                                QStringLiteral("EVID_PSC"),    QStringLiteral("EVID_PROVOZ"), QStringLiteral("EVID_ZUJ")};

// A memo text; SetMemoLabel prints it as it stands (a "[" of a name is no expression).
QString textMemo(const QString& pText) { return pText; }

// The grid's display is off while an export or print reads it.
struct BezZobrazeni {
    // The destructor turns the display back on at each way out, an early return or an exception
    // included. It does not remember the earlier state, so two of these must not be nested on one
    // grid.
    QTableView* grid;
    explicit BezZobrazeni(QTableView* g) : grid(g) { grid->setUpdatesEnabled(false); }
    ~BezZobrazeni() { grid->setUpdatesEnabled(true); }
};

// The shown rows of a grid over a memory set as the exports take them: the grid's
// visible columns, the texts the grid shows, dates and numbers as such.
std::unique_ptr<QStandardItemModel> ModelRadku(TADBGrid20* pGrid, db::DataSet* pSet) {
    // The field indexes and titles grow together, so position n of one belongs to position n of
    // the other.
    std::vector<int> pole;
    QStringList nadpisy;
    for (int c = 0; c < pGrid->ColumnCount(); ++c) {
        const TAColumn* col = pGrid->AColumn(c);
        const int f = pSet->fieldIndex(col->FieldName());
        // Hidden columns are left out, as are columns whose field name the set does not have.
        if (!col->Visible() || f < 0) continue;
        pole.push_back(f);
        nadpisy << (col->Title().isEmpty() ? col->FieldName() : col->Title());
    }
    auto m = std::make_unique<QStandardItemModel>(0, int(pole.size()));
    // The titles are set before any row exists, so an empty set still exports its title row.
    m->setHorizontalHeaderLabels(nadpisy);
    for (int r = 0; r < pSet->recordCount(); ++r) {
        QList<QStandardItem*> radek;
        for (int f : pole) {
            // The cell text is asked for by field index, not by grid column. The items pass to the
            // model with appendRow, which then owns them.
            auto* i = new QStandardItem(pGrid->CellText(r, f));
            const db::FieldType typ = pSet->field(f).type;
            const QVariant v = pSet->valueAt(r, f);
            // A date or a floating-point number travels beside its text as a real value, so 12.5
            // stays a number in the sheet. A field with its own onGetText, a NULL or another type
            // goes out as text only.
            if (!pSet->field(f).onGetText && !v.isNull() &&
                (typ == db::FieldType::Date || typ == db::FieldType::Double || typ == db::FieldType::Float))
                i->setData(v, DAoffice::DA_ExportValueRole);
            radek << i;
        }
        m->appendRow(radek);
    }
    return m;
}

}  // namespace

void TfrmKontrolaPovOdpUOpravnenychBase::NactiSestavy() {
    initRegisterResources();
    // Replaces whatever report the pointer held with a new one loaded from the library's
    // resources.
    const auto nacti = [](std::unique_ptr<report::Report>& pReport, const QString& pName) {
        pReport = std::make_unique<report::Report>();
        QFile f(QStringLiteral(":/Sestavy/%1.fr3").arg(pName));
        // A missing template stops the loading with an exception, so an empty report is not left
        // to be printed later.
        if (!f.open(QIODevice::ReadOnly))
            throw DAerror::Exception(QStringLiteral("Zdroj '%1' typu '%2' nebyl nalezen.").arg(pName, QStringLiteral("Sestavy")));
        report::loadTemplate(*pReport, f.readAll());
        pReport->Stored = true;
        pReport->FileName = pName + QStringLiteral(".fr3");
    };
    nacti(frxVysledky, QStringLiteral("frxVysledky"));
    nacti(frxSubjekty, QStringLiteral("frxSubjekty"));
    nacti(frxAll, QStringLiteral("frxAll"));
}

void TfrmKontrolaPovOdpUOpravnenychBase::NastavTlacitka(bool pHromadne) {
    // The two sets of buttons exclude each other: drop-down menus for the bulk mode, plain buttons
    // for one subject.
    for (QToolButton* b : {tbTiskHrom, tbExcelHrom, tbOOHrom}) b->setVisible(pHromadne);
    for (QToolButton* b : {tbTisk, tbExcel, tbOO}) b->setVisible(!pHromadne);
    // The bulk mode keeps the actions' own texts. For one subject the shared actions get shorter
    // names, and the two prints that need the subject list are hidden.
    if (pHromadne) return;
    const auto popis = [](QAction* pAkce, const QString& pText) {
        pAkce->setText(pText);
        pAkce->setToolTip(pText);
    };
    popis(aTisk, QStringLiteral("Tisk"));
    popis(aExportExcel, QStringLiteral("Export do programu MS Excel"));
    popis(aExportCalc, QStringLiteral("Export do formátu OpenDocument"));
    aTiskZobrazenych->setVisible(false);
    aTiskVse->setVisible(false);
}

QString TfrmKontrolaPovOdpUOpravnenychBase::ObdobiText() const {
    return QStringLiteral("od %1 do %2").arg(DAFormatSettings::DateToStr(fvOd), DAFormatSettings::DateToStr(fvDo));
}

QList<QPair<QString, QString>> TfrmKontrolaPovOdpUOpravnenychBase::HlavickaExportu(const TUdajeSubjektu& u) const {
    // The order and number of the pairs matter: ExportCalc highlights index 6, the period, and
    // starts its table in row 8. A pair added here means changing both there.
    return {{QStringLiteral("IČO"), u.NormalizovaneIco}, {QStringLiteral("IČZ/IČOB"), u.Icz},
            {QStringLiteral("Provoz"), u.Provoz},        {QStringLiteral("Název"), u.Nazev},
            {QStringLiteral("Ulice"), u.Ulice},          {QStringLiteral("Obec"), u.Obec},
            {QStringLiteral("Období"), ObdobiText()}};
}

// --- Exports ---------------------------------------------------------------------------

void TfrmKontrolaPovOdpUOpravnenychBase::ExportExcel() {
    BezZobrazeni z(grdGrid);
    try {
        TUdajeSubjektu u;
        // Without a subject nothing is exported and no message appears; ExportCalc goes on in the
        // same case.
        if (!SubjektHlavicky(u)) return;
        DAoffice::TDASheet sheet;
        const std::unique_ptr<QStandardItemModel> m = ModelRadku(grdGrid, setGrid.get());
        DAoffice::DA_ModelExport(m.get(), {}, sheet, 1, fvExportTyp, true, false);
        const QList<QPair<QString, QString>> hlavicka = HlavickaExportu(u);
        // The table was written from row 1 and now moves down by seven, so its titles end up in
        // row 8. This has to happen before the header is written, or the header would overwrite
        // the table.
        sheet.InsertRowsAtTop(int(hlavicka.size()));
        for (int i = 0; i < hlavicka.size(); ++i) {
            // Sheet rows and columns count from 1 and the list from 0, so the first pair goes to
            // row 1, with the label in column 1 and the value in column 2.
            sheet.SetText(i + 1, 1, hlavicka[i].first, true);
            sheet.SetText(i + 1, 2, hlavicka[i].second);
        }
        // The workbook is ours; what stands for a missing spreadsheet program is a
        // desktop that cannot open it.
        if (!DAoffice::DA_SaveSheet(sheet, QString(), true))
            RIdiro::DA_BoxWarn(QStringLiteral("Nelze exportovat data do programu MS Excel!\r\nProgram MS Excel "
                                              "pravdepodobne není nainstalován."));
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při exportu došlo k chybě!\r\n\r\n") + DAerror::DA_ExceptionMessage(e));
    }
}

void TfrmKontrolaPovOdpUOpravnenychBase::ExportCalc() {
    BezZobrazeni z(grdGrid);
    try {
        DAoffice::TDASheet sheet;
        TUdajeSubjektu u;
        // A missing subject only leaves the header out: rows 1 to 7 stay empty and the table keeps
        // its place.
        const QList<QPair<QString, QString>> hlavicka = SubjektHlavicky(u) ? HlavickaExportu(u)
                                                                            : QList<QPair<QString, QString>>();
        for (int i = 0; i < hlavicka.size(); ++i) {
            // Only the period's label stands out (the sheet knows bold only).
            sheet.SetText(i + 1, 1, hlavicka[i].first, i == 6);
            sheet.SetText(i + 1, 2, hlavicka[i].second);
        }
        const std::unique_ptr<QStandardItemModel> m = ModelRadku(grdGrid, setGrid.get());
        // Here the table goes straight below the header, in row 8 for seven header rows, so
        // nothing has to be moved.
        DAoffice::DA_ModelExport(m.get(), {}, sheet, 8, false, false, false);
        // The last argument is what sets both OpenDocument exports apart from the Excel ones.
        DAoffice::DA_SaveSheet(sheet, QString(), true, true);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Chyba při exportu dat do formátu OpenDocument!\r\n") +
                            DAerror::DA_ExceptionMessage(e));
    }
}

void TfrmKontrolaPovOdpUOpravnenychBase::ExportExcelSub() {
    try {
        // As the grid export: the title row (none here) and the titles in row 2.
        const std::unique_ptr<QStandardItemModel> m = ModelRadku(grdSub, setSub.get());
        DAoffice::TDASheet sheet;
        DAoffice::DA_ModelExport(m.get(), {}, sheet, 2, false, true, false);
        DAoffice::DA_SaveSheet(sheet, QString(), true);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

void TfrmKontrolaPovOdpUOpravnenychBase::ExportOOSub() {
    try {
        const std::unique_ptr<QStandardItemModel> m = ModelRadku(grdSub, setSub.get());
        DAoffice::TDASheet sheet;
        // The titles stand in row 1 here, while the Excel export of the same list puts them in row
        // 2.
        DAoffice::DA_ModelExport(m.get(), {}, sheet, 1, false, false, false);
        DAoffice::DA_SaveSheet(sheet, QString(), true, true);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

// --- Prints ----------------------------------------------------------------------------

void TfrmKontrolaPovOdpUOpravnenychBase::RadkyDoTabulky(report::MemTable& pTabulka, const QString& pKlic) {
    // The texts as the grid shows them (its filter, order and formats).
    for (int r = 0; r < setGrid->recordCount(); ++r) {
        // The values that follow go into the row appended here. The caller must have added the
        // fields beforehand.
        pTabulka.append();
        // A null key means that the table has no key field, as in Tisk. The test is for null, not
        // for empty, so an empty key that is not null would still be written.
        if (!pKlic.isNull()) pTabulka.setValue(QStringLiteral("EVID_ID_SUB"), pKlic);
        for (int c = 0; c < cPoleRadku.size(); ++c)
            pTabulka.setValue(cPoleRadku[c], setGrid->displayTextAt(r, setGrid->fieldIndex(cPoleRadku[c])));
    }
}

void TfrmKontrolaPovOdpUOpravnenychBase::RadkySubjektuDoTabulky(report::MemTable& pTabulka) {
    // Adds the fields itself, unlike RadkyDoTabulky, so it expects a newly created table.
    for (const QString& p : cPoleSubjektu) pTabulka.addField(p);
    for (int r = 0; r < setSub->recordCount(); ++r) {
        pTabulka.append();
        for (int c = 0; c < cPoleSubjektu.size(); ++c)
            pTabulka.setValue(cPoleSubjektu[c], setSub->displayTextAt(r, setSub->fieldIndex(cPoleSubjektu[c])));
    }
}

void TfrmKontrolaPovOdpUOpravnenychBase::Nahled(report::Report& pReport, const QList<report::MemTable*>& pTabulky) {
    // Filling leaves a table on its last appended row, so each one is set back to its first before
    // the report reads it.
    for (report::MemTable* t : pTabulky) {
        t->first();
        pReport.registerDataSource(t);
    }
    // The tables are local variables of the callers, while the template lives as long as the
    // window. They must be unregistered after a failure too, or the report would keep pointers to
    // destroyed tables.
    try {
        TfrmFastTisk f(this);
        f.Tiskni(&pReport, {16}, 0);
    } catch (...) {
        for (report::MemTable* t : pTabulky) pReport.unregisterDataSource(t);
        throw;
    }
    for (report::MemTable* t : pTabulky) pReport.unregisterDataSource(t);
}

void TfrmKontrolaPovOdpUOpravnenychBase::Tisk() {
    if (!SmiTisknout(MuzeTisknout())) return;
    TUdajeSubjektu u;
    // Without a subject the memos below are set to empty texts, not skipped. The template is
    // reused by later prints and would otherwise still show the previous subject.
    const bool subjekt = SubjektHlavicky(u);
    report::Report* r = frxVysledky.get();
    // The heading is the window title, so the wording chosen for direction and mode appears on
    // paper as well.
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memNadpis"), textMemo(windowTitle()));
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memIco"), textMemo(subjekt ? u.NormalizovaneIco : QString()));
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memNazev"), textMemo(subjekt ? u.Nazev : QString()));
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memObec"), textMemo(subjekt ? u.Obec : QString()));
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memUlice"), textMemo(subjekt ? u.Ulice : QString()));
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memIczIcp"), textMemo(subjekt ? u.OznaceniProvozovny : QString()));
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memProvoz"), textMemo(subjekt ? u.Provoz : QString()));
    TFastReportTisk::SetMemoLabel(r, QStringLiteral("memObdobi"), textMemo(QStringLiteral("Období ") + ObdobiText()));
    report::MemTable radky(QStringLiteral("setGrid"));
    for (const QString& p : cPoleRadku) radky.addField(p);
    {
        // The inner block ends before the preview opens, so the grid is drawn again while the
        // preview is on the screen.
        BezZobrazeni z(grdGrid);
        RadkyDoTabulky(radky, QString());
    }
    Nahled(*r, {&radky});
}

void TfrmKontrolaPovOdpUOpravnenychBase::TiskZobrazenych() {
    if (!SmiTisknout(MuzeTisknout())) return;
    report::MemTable subjekty(QStringLiteral("setSub"));
    // Only the list itself is printed, so the current subject does not have to change.
    RadkySubjektuDoTabulky(subjekty);
    Nahled(*frxSubjekty, {&subjekty});
}

void TfrmKontrolaPovOdpUOpravnenychBase::TiskVse() {
    if (!SmiTisknout(MuzeTisknout())) return;
    report::MemTable subjekty(QStringLiteral("setSub"));
    RadkySubjektuDoTabulky(subjekty);
    report::MemTable radky(QStringLiteral("setGrid"));
    // The extra field keeps each row's subject, because the rows of all listed subjects share this
    // one table.
    radky.addField(QStringLiteral("EVID_ID_SUB"));
    for (const QString& p : cPoleRadku) radky.addField(p);
    // Each subject's rows as the grid shows them: the list walks its subjects and comes
    // back to the one that was current.
    const db::DataSet::Bookmark aktualni = setSub->bookmark();
    {
        // Both displays are off, since each step of the walk moves the list and exchanges the rows
        // of the other grid.
        BezZobrazeni zs(grdSub);
        BezZobrazeni zg(grdGrid);
        for (int s = 0; s < setSub->recordCount(); ++s) {
            // A subject that is current already has its rows in the grid.
            setSub->setRecNo(s + 1);
            // Moving the list has refilled setGrid with this subject's rows, filter included.
            // Record numbers start at 1 and s at 0. Three subjects with 2, 0 and 5 shown rows
            // leave 7 rows in the table.
            RadkyDoTabulky(radky, KlicSubjektu(s));
        }
        // A negative bookmark means there was no current subject to return to. The return is made
        // while the displays are still off.
        if (aktualni >= 0) setSub->gotoBookmark(aktualni);
    }
    // Ties the rows to the subject being printed by equal key text, so the key written by
    // RadkyDoTabulky must read the same as EVID_ID_SUB in the subject table. A subject without
    // shown rows is still in the master table.
    radky.setMaster(&subjekty, QStringLiteral("EVID_ID_SUB"), QStringLiteral("EVID_ID_SUB"));
    Nahled(*frxAll, {&subjekty, &radky});
}
