// The windows of the platform, the framework and the components.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "ATlmDbGrid.h"
#include "Db.h"
#include "FormFit.h"
#include "ReportEngine.h"
#include "ReportModel.h"
#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"
#include "TestDatabase.h"
#include "fColumnManager.h"
#include "fDABoxLink.h"
#include "fDABoxMemo.h"
#include "fDADbLogin.h"
#include "fDAQuestYesNoChecked.h"
#include "fDARozsahDatumu.h"
#include "fDAWait.h"
#include "fDebugWnd.h"
#include "fFastTisk.h"
#include "fIBback.h"
#include "fNastaveniSloupcu.h"
#include "fRecordInfo.h"
#include "fVyhledavani.h"

namespace formfit {

namespace {

// A form with a grid over the subjects of the product database, as a list form has it.
struct TMrizka {
    TMrizka() {
        // The first Produkt() call in the run builds and fills the database; later calls return
        // the same one. Its transaction is shared by everything that uses Produkt(), so a TMrizka
        // has to start it here and end it in its destructor.
        Produkt().transaction().start();
        ds.setTransaction(&Produkt().transaction());
        // NAZEV1 and OBEC are among the columns nejdelsiObsah() fills to their full length, so the
        // grids get the longest values the table can hold. Row 20, the citizen, is inserted
        // without an ICO.
        ds.setSelectSql(QStringLiteral("SELECT ID_SUB, ICO, NAZEV1, OBEC FROM SUBJEKT ORDER BY ID_SUB"));
        ds.open();
        okno.resize(600, 300);
        auto* l = new QVBoxLayout(&okno);
        grid20 = new TADBGrid20(&okno);
        grid20->setObjectName(QStringLiteral("grdSub"));
        l->addWidget(grid20);
        grid20->SetDataSet(&ds);
        grid20->TlmGlobal().UserLogin = QStringLiteral("novak");
        grid20->TlmGlobal().KodProg = QStringLiteral("VARG");
        grid20->TlmGlobal().Database = &Produkt().db();
        grid20->Loaded();
        grid = new TADBGrid(&okno);
        l->addWidget(grid);
        grid->SetDataSet(&ds);
        // Unlike the two grids above, this one gets no data set.
        tlmGrid = new TATlmDbGrid(&okno);
        l->addWidget(tlmGrid);
    }
    ~TMrizka() {
        // The grids go while ds is still open and alive. Deleting a child takes it out of okno, so
        // okno does not delete it a second time.
        delete grid20;
        delete grid;
        delete tlmGrid;
        ds.close();
        // Ending the transaction lets the next form's TMrizka start it again. The fixture only
        // reads, so a rollback loses nothing.
        if (Produkt().transaction().active()) Produkt().transaction().rollback();
    }
    // Declared before okno, so it is destroyed after it.
    db::DataSet ds;
    QWidget okno;
    TADBGrid20* grid20 = nullptr;
    TADBGrid* grid = nullptr;
    TATlmDbGrid* tlmGrid = nullptr;
};

QByteArray dlouhaSestava() {
    // The bytes are handed over as they stand under a header that declares UTF-8, so the literals
    // must be compiled as UTF-8 too.
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Zkouška\"><Page Name=\"Page1\">"
        "<Band Name=\"MD\" Kind=\"MasterData\" Height=\"300\" RowCount=\"9\"><Memo Name=\"mA\" Width=\"200\" "
        "Height=\"20\">Řádek [Line#]</Memo></Band></Page></Report>");
}

}  // namespace

std::vector<TFormular> FormulareZaklad() {
    return {
        {"PreviewWindow",
         [](const TKontrola& k) {
             // r and p are declared before w, so the window is gone before the report and the
             // prepared pages it was built from.
             report::Report r;
             report::loadTemplate(r, dlouhaSestava());
             report::PreparedReport p;
             report::prepare(r, p);
             report::PreviewWindow w(&r, p);
             // The callback shows w, checks its pages and hides it again before it returns, so w
             // can live on the stack. Call it exactly once in each entry: the test counts the
             // calls and expects 1.
             k(w);
         }},
        {"DesignerWindow",
         [](const TKontrola& k) {
             report::Report r;
             report::loadTemplate(r, dlouhaSestava());
             report::DesignerWindow w(r);
             // A memo selected, so the property table shows its rows.
             for (report::Band* b : r.page(0)->bands())
                 if (!b->views().empty()) {
                     // With this template it is mA in band MD. A page whose bands are all empty
                     // would leave nothing selected.
                     w.select(b->views().front());
                     break;
                 }
             k(w);
         }},
        {"TfrmDAWait",
         [](const TKontrola& k) {
             TfrmDAWait w;
             w.labStav1->setText(QStringLiteral("Probíhá test spojení s ISZR..."));
             k(w);
         }},
        {"TfrmIBback",
         [](const TKontrola& k) {
             TfrmIBback w;
             k(w);
         }},
        {"TfrmDABoxLink",
         [](const TKontrola& k) {
             TfrmDABoxLink w;
             // Both fields are filled before FormShow() is called by hand; the window itself is
             // shown later, inside k.
             w.FWarn = true;
             w.FText = QStringLiteral("Spojení s databází bylo ukončeno.\r\nViz www.example.cz a dále.");
             w.FormShow();
             k(w);
         }},
        {"TfrmDABoxMemo",
         [](const TKontrola& k) {
             TfrmDABoxMemo w;
             k(w);
         }},
        {"TfrmDADbLogin",
         [](const TKontrola& k) {
             TfrmDADbLogin w;
             k(w);
         }},
        {"TfrmDAQuestYesNoChecked",
         [](const TKontrola& k) {
             TfrmDAQuestYesNoChecked w;
             k(w);
         }},
        {"TfrmDARozsahDatumu",
         [](const TKontrola& k) {
             TfrmDARozsahDatumu w;
             k(w);
         }},
        {"TfrmColumnManager",
         [](const TKontrola& k) {
             // m comes before w so that the grid outlives the window holding a pointer to it.
             TMrizka m;
             TfrmColumnManager w(nullptr, m.grid20);
             k(w);
         }},
        {"TfrmColumnManager (starší mřížka)",
         [](const TKontrola& k) {
             TMrizka m;
             TfrmColumnManager w(nullptr, m.grid);
             k(w);
         }},
        {"TfrmNastaveniSloupcu",
         [](const TKontrola& k) {
             TMrizka m;
             TfrmNastaveniSloupcu w(m.grid20);
             k(w);
         }},
        {"TfrmDebugWnd",
         [](const TKontrola& k) {
             TMrizka m;
             TfrmDebugWnd w(nullptr, m.tlmGrid);
             k(w);
         }},
        // The longest values of the change columns: a login of 40 characters, a program
        // code of 10, a state of 200.
        {"TfrmRecordInfo",
         [](const TKontrola& k) {
             TfrmRecordInfo w;
             w.lblZMENIL->setText(Nejdelsi(40, true));
             w.lblDAT_ZMEN->setText(QStringLiteral("28.12.2026 23:59:58"));
             w.lblPROG_ZMEN->setText(Nejdelsi(10, true));
             w.lblINFO_ZMEN->setText(Nejdelsi(200));
             // The size has to follow the texts set above. Qt limits a window here to two thirds
             // of the screen, about 910 × 512 on 1366 × 768.
             w.adjustSize();
             k(w);
         }},
        {"TfrmVyhledavani",
         [](const TKontrola& k) {
             // Nothing is filled in, so the check sees the window as its constructor leaves it.
             TfrmVyhledavani w;
             k(w);
         }},
        {"TfrmFastTisk",
         [](const TKontrola& k) {
             TfrmFastTisk w;
             k(w);
         }},
    };
}

}  // namespace formfit
