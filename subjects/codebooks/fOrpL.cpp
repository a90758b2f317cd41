/*
 * Shows the offices of OBECRP in a grid with the contact of the current one in a read-only panel
 * below. One data set feeds the grid, the panel, the contact form and the printed list, so its
 * current row decides what is shown and edited. LovVstupy sets the database, statement and
 * parameters and opens the set; Zobrazeni then applies rights and visibility. An accepted contact
 * change ends in Obnovit, which rereads the list and returns to the same office. Address labels
 * run on a select of their own.
 */
#include "fOrpL.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBEdit.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAStitek.h"
#include "DAerror.h"
#include "DARodivReport.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportData.h"
#include "ReportModel.h"

namespace {

// Pairs of field and caption shared by the panel of the list and by TfrmOrpLU, so a new pair
// appears in both. NAZEV1 is the contact's name, while NAZEV in the grid is the office's. NAZEV1
// must stay first, because TfrmOrpLU takes its first edit as edtNazev.
const QList<QPair<const char*, const char*>> kKontakt = {
    {"NAZEV1", "Název"}, {"JMENO", "Jméno kontaktní osoby"}, {"TEL", "Telefon"}, {"FAX", "FAX"}, {"MAIL", "E-mail"},
    {"WEB", "WEB"},      {"ULICE", "Ulice"},                 {"OBEC", "Obec"},   {"PSC", "PSČ"}};

}  // namespace

TfrmOrpL::TfrmOrpL(db::Database* pDb, QWidget* pParent) : TfrmCisLovBase(pParent) {
    setWindowTitle(QStringLiteral("Obce s rozšířenou působností a SOP"));
    resize(720, 560);
    auto* l = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    mnuMoznosti = menu->addMenu(QStringLiteral("Možnosti"));
    l->setMenuBar(menu);
    auto* tools = new QToolBar(this);
    l->addWidget(tools);

    setOrpL = std::make_unique<db::DataSet>();
    setOrpL->setName(QStringLiteral("setOrpL"));
    setOrpL->setSelectSql(DAdbtlm::DA_OrpSeznamSql());
    // A contact row is updated by its office's former code or, for an office without
    // one, inserted; offices themselves are never written here.
    setOrpL->setUpdateSql(QStringLiteral(
        "UPDATE ORP_KON SET KOD_ORP = :KOD_ORP1, NAZEV = :NAZEV1, JMENO = :JMENO, TEL = :TEL, FAX = :FAX, "
        "MAIL = :MAIL, WEB = :WEB, ULICE = :ULICE, OBEC = :OBEC, PSC = :PSC WHERE KOD_ORP = :OLD_KOD_ORP"));
    // The insert takes the key from KOD_ORP while the update writes KOD_ORP1, which is why
    // ZmenitKontakt fills both in a new row.
    setOrpL->setInsertSql(QStringLiteral(
        "INSERT INTO ORP_KON (KOD_ORP, NAZEV, JMENO, TEL, FAX, MAIL, WEB, ULICE, OBEC, PSC) "
        "VALUES (:KOD_ORP, :NAZEV1, :JMENO, :TEL, :FAX, :MAIL, :WEB, :ULICE, :OBEC, :PSC)"));
    grdOrpL = new TADBGrid20(this);
    NastavSloupce(grdOrpL, {{QStringLiteral("KOD_ORP"), QStringLiteral("Kód")}, {QStringLiteral("NAZEV"), QStringLiteral("Název")}});
    grdOrpL->SetDataSet(setOrpL.get());
    l->addWidget(grdOrpL, 1);
    ChooseBy(grdOrpL);

    boxKontakt = new QCheckBox(QStringLiteral("Zobrazit kontakt"), this);
    boxKontakt->setChecked(true);
    l->addWidget(boxKontakt);
    pnlBottom = new QWidget(this);
    auto* form = new QFormLayout(pnlBottom);
    for (const auto& [field, caption] : kKontakt) {
        auto* e = new TADBEdit(pnlBottom);
        e->SetDataSource(setOrpL.get());
        e->SetDataField(QString::fromLatin1(field));
        // The panel only displays; changes go through ZmenitKontakt and its form.
        e->SetReadOnly(true);
        form->addRow(QString::fromUtf8(caption), e);
    }
    l->addWidget(pnlBottom);
    // Qt emits clicked for the user's clicks, not for setChecked, so a box set by LovVstupy does
    // not move the panel; Zobrazeni brings the two into line.
    guard::connect(DAlog::lcSubjects(), boxKontakt, &QCheckBox::clicked, this,
                   [this] { pnlBottom->setVisible(boxKontakt->isChecked()); });
    l->addWidget(CreateButtons());

    aUpd = new QAction(QStringLiteral("Změnit kontakt"), this);
    aUpd->setShortcut(Qt::Key_F4);
    aRefr = new QAction(QStringLiteral("Obnovit seznam"), this);
    aRefr->setShortcut(Qt::Key_F5);
    aFind = new QAction(QStringLiteral("Hledat záznam"), this);
    aFind->setShortcut(Qt::Key_F3);
    aTisk = new QAction(QStringLiteral("Tisk seznamu"), this);
    aTisk->setShortcut(Qt::Key_F7);
    aPrnStit1 = new QAction(QStringLiteral("105 x 36 (8 x 2 / A4)"), this);
    aPrnStit2 = new QAction(QStringLiteral("70 x 36 (8 x 3 / A4)"), this);
    for (QAction* a : {aUpd, aRefr, aFind, aTisk}) {
        tools->addAction(a);
        mnuMoznosti->addAction(a);
        addAction(a);
    }
    QMenu* stitky = mnuMoznosti->addMenu(QStringLiteral("Tisk štítků"));
    stitky->addAction(aPrnStit1);
    stitky->addAction(aPrnStit2);
    mnuTiskStitku = stitky->menuAction();
    // A second menu around the same two label actions, so hiding or disabling an action affects
    // both menus at once.
    popTisk = new QMenu(QStringLiteral("Tisk štítků"), this);
    popTisk->addAction(aPrnStit1);
    popTisk->addAction(aPrnStit2);
    grdOrpL->setContextMenuPolicy(Qt::CustomContextMenu);
    guard::connect(DAlog::lcSubjects(), grdOrpL, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& p) {
                       // The pop-up has no parent menu that would hide it; the visible flag of its
                       // menuAction, set in Zobrazeni, serves as the permission to open it.
                       if (popTisk->menuAction()->isVisible())
                           popTisk->exec(grdOrpL->viewport()->mapToGlobal(p));
                   });
    guard::connect(DAlog::lcSubjects(), aUpd, &QAction::triggered, this, [this] { ZmenitKontakt(); });
    guard::connect(DAlog::lcSubjects(), aRefr, &QAction::triggered, this, [this] { Obnovit(); });
    guard::connect(DAlog::lcSubjects(), aFind, &QAction::triggered, this, [this] { grdOrpL->DoFind(false); });
    guard::connect(DAlog::lcSubjects(), aTisk, &QAction::triggered, this, [this] { TiskSeznamu(); });
    // The argument is the number of labels across the page: 2 for the sheet 8 x 2, 3 for 8 x 3.
    guard::connect(DAlog::lcSubjects(), aPrnStit1, &QAction::triggered, this, [this] { TiskStitku(2); });
    guard::connect(DAlog::lcSubjects(), aPrnStit2, &QAction::triggered, this, [this] { TiskStitku(3); });

    grdOrpL->p_InitTitle(QStringLiteral("NAZEV"), TADBGrid20::saAsc);
    SetDb(pDb);
}

// Runs in the constructor and again from LovVstupy, where the opener's database replaces the first
// one. A null database leaves the set without a transaction.
void TfrmOrpL::SetDb(db::Database* pDb) {
    TfrmCisLovBase::SetDb(pDb);
    setOrpL->setTransaction(pDb ? pDb->defaultTransaction() : nullptr);
}

TDBGrid* TfrmOrpL::LovMrizka() { return grdOrpL; }

// The order matters: the database gives the transaction, then comes the statement, then the
// parameters that belong to it, and only then the opening. An empty r.Sql keeps the statement of
// the constructor.
void TfrmOrpL::LovVstupy(const TDALovRequest& r) {
    SetDb(r.Db);
    const QVariantMap& v = r.Inputs;
    fvPathPrn = v.value(QStringLiteral("fvPathPrn")).toString();
    if (!r.Sql.isEmpty()) setOrpL->setSelectSql(r.Sql);
    for (auto it = r.SqlParams.cbegin(); it != r.SqlParams.cend(); ++it) setOrpL->setParam(it.key(), it.value());
    // Without contacts the box is unticked and hidden and the panel hidden for the
    // whole look-up.
    if (v.contains(QStringLiteral("boxKontakt"))) boxKontakt->setChecked(v.value(QStringLiteral("boxKontakt")).toBool());
    // A missing input counts as true, so the box stays unless the opener hides it.
    if (!v.value(QStringLiteral("boxKontaktVisible"), true).toBool()) boxKontakt->hide();
    if (!v.value(QStringLiteral("pnlBottomVisible"), true).toBool()) pnlBottom->hide();
    setOrpL->open();
    PopisyPoli(grdOrpL);
}

// The set is a member and is destroyed before the QWidget base deletes the child controls, so the
// edits and the grid must let go of it here first.
TfrmOrpL::~TfrmOrpL() {
    for (TADBEdit* e : pnlBottom->findChildren<TADBEdit*>()) e->SetDataSource(nullptr);
    grdOrpL->SetDataSet(nullptr);
}

// The left join keeps offices without a contact; their KON columns, FIRMA2 included, come as NULL.
// The order follows the office's name, not the contact's.
QString TfrmOrpL::StitkySql() {
    return QStringLiteral(
        "SELECT '' FIRMA1, KON.NAZEV FIRMA2, KON.*\r\n"
        "FROM OBECRP ORP\r\n"
        "LEFT JOIN ORP_KON KON ON KON.KOD_ORP = ORP.KOD_ORP\r\n"
        "ORDER BY ORP.NAZEV");
}

void TfrmOrpL::Zobrazeni() {
    grdOrpL->setFocus();
    aUpd->setVisible(DAdbtlm::CisPovolenoZmenit);
    aUpd->setEnabled(DAdbtlm::CisPovolenoZmenit);
    // Printing needs both the user's right and a report folder; with either missing, the list
    // print, the labels and the pop-up all disappear.
    const bool tisk = DAdbtlm::CisPovolenoTisk && !fvPathPrn.isEmpty();
    for (QAction* a : {aTisk, aPrnStit1, aPrnStit2, popTisk->menuAction()}) {
        a->setVisible(tisk);
        a->setEnabled(tisk);
    }
    // Without its two actions the submenu would be left empty, so it is hidden with them.
    mnuTiskStitku->setVisible(aPrnStit1->isVisible() || aPrnStit2->isVisible());
    pnlBottom->setVisible(boxKontakt->isChecked());
}

// Closing loses the row position, so the office's code is remembered and sought again after the
// reopening. A closed or empty list yields no code and the search is left out.
void TfrmOrpL::Obnovit() {
    QVariant kod;
    if (setOrpL->active() && !setOrpL->isEmpty()) kod = setOrpL->value(QStringLiteral("KOD_ORP"));
    setOrpL->close();
    setOrpL->open();
    if (kod.isValid() && !kod.isNull()) setOrpL->locate(QStringLiteral("KOD_ORP"), kod);
}

void TfrmOrpL::ZmenitKontakt() {
    if (!aUpd->isEnabled() || !setOrpL->active() || setOrpL->isEmpty()) return;
    const QString kod = setOrpL->asString(QStringLiteral("KOD_ORP"));
    // Asks ORP_KON itself whether the office has a contact, which decides between the set's update
    // and insert statements. For an office 1234 with no row there, the query is at its end at
    // once, ma is false and a new row with KOD_ORP 1234 is started.
    DIdedi::TDASqlQry q(fvDb, QStringLiteral("SELECT KOD_ORP FROM ORP_KON WHERE KOD_ORP = :KOD"), nullptr,
                        {{QStringLiteral("KOD"), kod}});
    const bool ma = !q.fvQry->eof();
    q.Free();
    TfrmOrpLU f(this);
    if (ma) {
        setOrpL->edit();
    } else {
        setOrpL->insert();
        setOrpL->setValue(QStringLiteral("KOD_ORP"), kod);
        // The contact's own key column, which the list shows beside the office's.
        setOrpL->setValue(QStringLiteral("KOD_ORP1"), kod);
    }
    f.NastavDataSet(setOrpL.get());
    // The reopening is needed after an insert too: until then the new contact is a row of its own
    // in the list instead of being joined to its office.
    if (f.exec() == QDialog::Accepted) Obnovit();
}

void TfrmOrpL::TiskSeznamu() {
    if (!aTisk->isEnabled()) return;
    try {
        TRodivReport r;
        report::DataSetSource data(setOrpL.get(), QStringLiteral("setOrpL"));
        r.Folder = fvPathPrn;
        r.RepName = QStringLiteral("orp.pts");
        r.DataSource = &data;
        // The report reads the same set that the grid shows, so the row number is taken before the
        // preview and put back after it.
        const int pos = setOrpL->recNo();
        r.Preview(QRect(), 100);
        setOrpL->setRecNo(pos);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

// Prints from StitkySql and not from the list, so the labels cover the offices of OBECRP even when
// the opener gave the list a narrower statement.
void TfrmOrpL::TiskStitku(quint8 pSloupcu) {
    try {
        DAStitek::DA_TiskStitku(pSloupcu, fvDb, StitkySql(), {});
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
}

// --- Contact of one office

TfrmOrpLU::TfrmOrpLU(QWidget* pParent) : TfrmCisLU(QStringLiteral("Kontakt ORP"), pParent) {
    // The edits keep the order of kKontakt, so edits.first() below is the one for NAZEV1.
    for (const auto& [field, caption] : kKontakt) edits << PridejEdit(QString::fromUtf8(caption), QString::fromLatin1(field));
    edtNazev = edits.first();
}

TfrmOrpLU::~TfrmOrpLU() = default;

bool TfrmOrpLU::KontrolaUlozeni() { return DIdedi::DA_PostDataSet(*fvDataSet); }
