// The contact list "Seznam kontaktů": views, actions and the selection.
#include "fSubK.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBGrid.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAoffice.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fSubKU.h"
#include "uGlobalEventHandler.h"

// When set, exec() calls this instead of running the modal loop and takes its return value as the
// dialog result.
std::function<int(TfrmSubK&)> TfrmSubK::OnExecModal;

namespace {

const QString kIdKon = QStringLiteral("ID_KON");

// The columns of SUB_KON the list writes.
const QStringList& sloupceKontaktu() {
    // The insert, the update and the change of empty texts to NULL in p_Otevri are all driven by
    // this list. A column left out here may still be shown by the "KON.*" of the selects, but is
    // never written.
    static const QStringList s{
        QStringLiteral("ID_KON"),   QStringLiteral("ID_SUB"),    QStringLiteral("PRIJMENI"), QStringLiteral("JMENO"),
        QStringLiteral("TITULP"),   QStringLiteral("TITULZ"),    QStringLiteral("ULICE"),    QStringLiteral("OBEC"),
        QStringLiteral("PSC"),      QStringLiteral("FUNKCE"),    QStringLiteral("TEL1"),     QStringLiteral("TEL2"),
        QStringLiteral("FAX"),      QStringLiteral("MAIL1"),     QStringLiteral("MAIL2"),    QStringLiteral("WEB"),
        QStringLiteral("OBCANKA"),  QStringLiteral("OSOODP"),    QStringLiteral("OSOOSV"),   QStringLiteral("OSOPOV"),
        QStringLiteral("ZNAK"),     QStringLiteral("POZN"),      QStringLiteral("ZMENIL"),   QStringLiteral("DAT_ZMEN"),
        QStringLiteral("INFO_ZMEN"), QStringLiteral("PROG_ZMEN")};
    return s;
}

QString vlozeni() {
    // Columns and parameters come from the same list and so keep the same order: "(ID_KON, ID_SUB,
    // ...) VALUES (:ID_KON, :ID_SUB, ...)".
    QStringList hodnoty;
    for (const QString& s : sloupceKontaktu()) hodnoty << QLatin1Char(':') + s;
    return QStringLiteral("INSERT INTO SUB_KON (%1) VALUES (%2)")
        .arg(sloupceKontaktu().join(QStringLiteral(", ")), hodnoty.join(QStringLiteral(", ")));
}

QString zmena() {
    QStringList sady;
    for (const QString& s : sloupceKontaktu()) sady << QStringLiteral("%1 = :%1").arg(s);
    // The row is looked up by :OLD_ID_KON, the key as it was before the edit, because ID_KON
    // itself is among the columns being set.
    return QStringLiteral("UPDATE SUB_KON SET %1 WHERE ID_KON = :OLD_ID_KON").arg(sady.join(QStringLiteral(", ")));
}

// The left joins keep contacts whose subject or function is not found. The subject's town needs
// the alias SUB_OBEC, since KON.* already brings an OBEC of the contact; p_Detail reads the alias.
const QString kVse = QStringLiteral(
    "select KON.*,  SUBJEKT.ID_SUBSID,  SUBJEKT.KOD_PRO,  SUBJEKT.TYPSUB,  SUBJEKT.TYPZAR,SUBJEKT.ICO,  "
    "SUBJEKT.RC1,  SUBJEKT.RC2,  SUBJEKT.NAZEV1,SUBJEKT.OBEC AS SUB_OBEC,  FUNKCE.KOD_FCE,  FUNKCE.POPIS "
    "from SUB_KON KON left join SUBJEKT on SUBJEKT.ID_SUB = KON.ID_SUB "
    "left join FUNKCE on FUNKCE.KOD_FCE = KON.FUNKCE");
// The contacts of one subject; p_Otevri fills in :pID_SUB from fvIdSub before opening.
const QString kSubjekt = QStringLiteral(
    "select KON.*, SUBJEKT.ICO, SUBJEKT.KOD_PRO, SUBJEKT.NAZEV1, SUBJEKT.OBEC AS SUB_OBEC "
    "from SUB_KON KON left join SUBJEKT on SUBJEKT.ID_SUB = KON.ID_SUB WHERE KON.ID_SUB=:pID_SUB");

// Joins the parts with commas and leaves out blank ones, so {"", "Dlouhá 1", " Praha "} gives
// "Dlouhá 1, Praha" with no stray comma.
QString spoj(const QStringList& pCasti) {
    QStringList s;
    for (const QString& c : pCasti)
        if (!c.trimmed().isEmpty()) s << c.trimmed();
    return s.join(QStringLiteral(", "));
}

// The establishment code as a user reads it: the seat's "0" (and no code) shows nothing.
QString kodProvozu(const QString& pKod) {
    const QString k = pKod.trimmed();
    return k == QLatin1String("0") ? QString() : k;
}

// Only a truly empty text becomes NULL; a text of spaces is passed on, so callers trim first where
// that matters.
QVariant textNeboNull(const QString& pText) { return pText.isEmpty() ? QVariant() : QVariant(pText); }

QAction* akce(QObject* pParent, const char* pName, const QString& pHint, const QKeySequence& pShortcut = {}) {
    auto* a = new QAction(pHint, pParent);
    a->setObjectName(QString::fromLatin1(pName));
    a->setToolTip(pHint);
    a->setStatusTip(pHint);
    if (!pShortcut.isEmpty()) {
        a->setShortcut(pShortcut);
        // The shortcut works while the focus is in the widget the action was added to or in one of
        // its children, so Insert or Delete does not fire from another window.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return a;
}

}  // namespace

// --- The reporter contact ---------------------------------------------------------

THlaseniVyplnilParams::THlaseniVyplnilParams(qint64 pIdSub) {
    // Parameters are stored per program, so an environment without a program code reads those of
    // "OLM".
    QString program = TGeh::KodProg(false);
    if (program.isEmpty()) program = QStringLiteral("OLM");
    db::Database* d = TGeh::Database(false);
    // Without a database the fields keep their initial state. The copy then finds nothing filled
    // in and creates no contact.
    if (!d) return;
    const QString sekce = QStringLiteral("Tisk 20");
    const auto cti = [&](const char* pNazev) {
        return DAdbtlm::DA_ReadSubParam(d, pIdSub, program, sekce, QString::fromLatin1(pNazev), QString());
    };
    FJmeno = cti("Jmeno");
    FPrijmeni = cti("Prijmeni");
    FPredvolba = cti("TelefonPredvolba");
    FTelefon = cti("Telefon");
    FMail = cti("Mail");
    FFax = cti("Fax");
}

// --- The form ---------------------------------------------------------------------

TfrmSubK::TfrmSubK(QWidget* pOwner, db::Database* pDb) : QDialog(pOwner), FDb(pDb) {
    setObjectName(QStringLiteral("frmSubK"));
    setWindowTitle(QStringLiteral("Seznam kontaktů"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    aIns = akce(this, "aIns", QStringLiteral("Přidat kontakt"), QKeySequence(Qt::Key_Insert));
    aUpd = akce(this, "aUpd", QStringLiteral("Změnit kontakt"), QKeySequence(Qt::Key_F4));
    aDel = akce(this, "aDel", QStringLiteral("Smazat kontakt"), QKeySequence(Qt::Key_Delete));
    aRefr = akce(this, "aRefr", QStringLiteral("Obnovit seznam"), QKeySequence(Qt::Key_F5));
    aFind = akce(this, "aFind", QStringLiteral("Najít kontakt"), QKeySequence(Qt::Key_F3));
    aSub = akce(this, "aSub", QStringLiteral("Výběr firmy"), QKeySequence(Qt::Key_F9));
    aTisk = akce(this, "aTisk", QStringLiteral("Tisk seznamu"), QKeySequence(Qt::Key_F7));
    aExpXls = akce(this, "aExpXls", QStringLiteral("Export do MS Excel"));
    aKopieKontaktuHrom =
        akce(this, "aKopieKontaktuHrom", QStringLiteral("Kopie kontaktů z Parametrů subjektů (Hlášení vyplnil)"));
    aEsc = akce(this, "aEsc", QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    aOk = akce(this, "aOk", QStringLiteral("OK (F12)"), QKeySequence(Qt::Key_F12));
    // The dialog itself must own the actions for their shortcuts to work, above all aEsc and aOk,
    // which are not on the tool bar.
    for (QAction* a : {aIns, aUpd, aDel, aRefr, aFind, aSub, aTisk, aExpXls, aKopieKontaktuHrom, aEsc, aOk})
        addAction(a);
    guard::connect(DAlog::lcTransport(), aIns, &QAction::triggered, this, [this] { p_Pridej(); });
    guard::connect(DAlog::lcTransport(), aUpd, &QAction::triggered, this, [this] { p_Zmen(); });
    guard::connect(DAlog::lcTransport(), aDel, &QAction::triggered, this, [this] { p_Smaz(); });
    guard::connect(DAlog::lcTransport(), aRefr, &QAction::triggered, this, [this] { p_Obnov(); });
    // The grid is created further down; the lambda captures only this and reads grdSubK when the
    // action is triggered.
    guard::connect(DAlog::lcTransport(), aFind, &QAction::triggered, this, [this] { grdSubK->DoFind(); });
    guard::connect(DAlog::lcTransport(), aSub, &QAction::triggered, this, [this] { p_VyberSubjektu(); });
    guard::connect(DAlog::lcTransport(), aTisk, &QAction::triggered, this, [this] { p_Tisk(); });
    guard::connect(DAlog::lcTransport(), aExpXls, &QAction::triggered, this, [this] { p_Export(); });
    guard::connect(DAlog::lcTransport(), aKopieKontaktuHrom, &QAction::triggered, this,
                   [this] { p_KopieHromadna(); });
    guard::connect(DAlog::lcTransport(), aEsc, &QAction::triggered, this,
                   [this] { done(QDialog::Rejected); });
    guard::connect(DAlog::lcTransport(), aOk, &QAction::triggered, this, [this] { done(QDialog::Accepted); });

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("mnuSubK"));
    QMenu* kontakt = menu->addMenu(QStringLiteral("Kontakt"));
    kontakt->addActions({aIns, aUpd, aDel});
    kontakt->addSeparator();
    kontakt->addActions({aRefr, aFind, aSub, aTisk, aExpXls, aKopieKontaktuHrom});
    kontakt->addSeparator();
    kontakt->addAction(aEsc);
    lay->setMenuBar(menu);

    barTop = new QToolBar(this);
    barTop->setObjectName(QStringLiteral("barTop"));
    barTop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barTop->addActions({aIns, aUpd, aDel, aRefr, aFind, aSub, aTisk, aExpXls});
    lay->addWidget(barTop);

    pnlSub = new QWidget(this);
    pnlSub->setObjectName(QStringLiteral("pnlSub"));
    pnlSub->setAutoFillBackground(true);
    QPalette pal = pnlSub->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pnlSub->setPalette(pal);
    auto* subLay = new QVBoxLayout(pnlSub);
    labSub1 = new QLabel(pnlSub);
    labSub1->setObjectName(QStringLiteral("labSub1"));
    labSub1->setAlignment(Qt::AlignCenter);
    QFont tucne = labSub1->font();
    tucne.setBold(true);
    labSub1->setFont(tucne);
    labSub2 = new QLabel(pnlSub);
    labSub2->setObjectName(QStringLiteral("labSub2"));
    labSub2->setAlignment(Qt::AlignCenter);
    // A long name or address wraps between words within the window's width.
    for (QLabel* l : {labSub1, labSub2}) l->setWordWrap(true);
    subLay->addWidget(labSub1);
    subLay->addWidget(labSub2);
    lay->addWidget(pnlSub);

    grdSubK = new TADBGrid(this);
    grdSubK->setObjectName(QStringLiteral("grdSubK"));
    grdSubK->dgRowSelect = true;
    grdSubK->DoLocate = true;
    grdSubK->HotFind = true;
    grdSubK->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click takes the same way as OK, so done() also turns it down when there is no
    // contact to return.
    grdSubK->OnDblClick = [this](TADBGrid&) { done(QDialog::Accepted); };
    {
        TDBGrid::TColumnsUpdate u(*grdSubK);
        grdSubK->AddColumn(QStringLiteral("PRIJMENI"), QStringLiteral("Příjmení"))->SetWidth(130);
        grdSubK->AddColumn(QStringLiteral("JMENO"), QStringLiteral("Jméno"))->SetWidth(100);
        grdSubK->AddColumn(QStringLiteral("TEL1"), QStringLiteral("Telefon"))->SetWidth(100);
        grdSubK->AddColumn(QStringLiteral("TEL2"), QStringLiteral("Telefon 2"))->SetWidth(100);
        grdSubK->AddColumn(QStringLiteral("FAX"), QStringLiteral("FAX"))->SetWidth(100);
        grdSubK->AddColumn(QStringLiteral("MAIL1"), QStringLiteral("e-mail"))->SetWidth(150);
        // These three columns are not in the database. They show the calculated fields that
        // p_Otevri adds under the same names, so both places must be changed together.
        grdSubK->AddColumn(QStringLiteral("cOsoOdp"), QStringLiteral("Odp."))->SetWidth(40);
        grdSubK->AddColumn(QStringLiteral("cOsoOsv"), QStringLiteral("Osv."))->SetWidth(40);
        grdSubK->AddColumn(QStringLiteral("cOsoPov"), QStringLiteral("Pov."))->SetWidth(40);
    }
    lay->addWidget(grdSubK, 1);

    pnlDetail = new QWidget(this);
    pnlDetail->setObjectName(QStringLiteral("pnlDetail"));
    auto* det = new QGridLayout(pnlDetail);
    det->addWidget(new QLabel(QStringLiteral("Kontakt přidělen provozu:"), pnlDetail), 0, 0, 1, 4);
    // Places a caption and a read-only field side by side and returns the field, so each entry
    // takes up the grid columns pSloupec and pSloupec + 1.
    const auto pole = [this, det](int pRadek, int pSloupec, const QString& pPopis, const char* pJmeno) {
        det->addWidget(new QLabel(pPopis, pnlDetail), pRadek, pSloupec);
        auto* e = new QLineEdit(pnlDetail);
        e->setObjectName(QString::fromLatin1(pJmeno));
        e->setReadOnly(true);
        det->addWidget(e, pRadek, pSloupec + 1);
        return e;
    };
    edtNazev = pole(1, 0, QStringLiteral("Název:"), "edtNazev");
    edtIco = pole(1, 2, QStringLiteral("IČO:"), "edtIco");
    edtProvoz = pole(2, 2, QStringLiteral("Provoz:"), "edtProvoz");
    edtObec = pole(2, 0, QStringLiteral("Obec:"), "edtObec");
    det->setColumnStretch(1, 3);
    det->setColumnStretch(3, 1);
    lay->addWidget(pnlDetail);

    auto* dole = new QHBoxLayout;
    dole->setContentsMargins(8, 6, 8, 6);
    chkFiltr = new QCheckBox(QStringLiteral("Zobrazit všechny kontakty"), this);
    chkFiltr->setObjectName(QStringLiteral("chkFiltr"));
    // clicked comes from the user's click only, not from setChecked. Code that changes the box
    // itself therefore has to call chkFiltrClick, as exec and p_VyberSubjektu do.
    guard::connect(DAlog::lcTransport(), chkFiltr, &QCheckBox::clicked, this, [this] { chkFiltrClick(); });
    dole->addWidget(chkFiltr);
    dole->addStretch(1);
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Without this, Enter anywhere in the dialog could press one of the buttons.
    btnOk->setAutoDefault(false);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this,
                   [this] { done(QDialog::Accepted); });
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setAutoDefault(false);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    dole->addWidget(btnOk);
    dole->addWidget(btnStorno);
    lay->addLayout(dole);

    setFixedSize(860, 560);
}

TfrmSubK::~TfrmSubK() {
    // The grid is a child widget and is destroyed only after the members of this class, so it has
    // to let go of the data set before that is freed.
    grdSubK->SetDataSet(nullptr);
    m_set.reset();
}

qint64 TfrmSubK::AktualniKontakt() const {
    // Zero stands for "no contact" in every state without a usable row: no data set yet, a closed
    // or empty one, or a row without a key. The callers test for it instead of asking the data set
    // themselves.
    if (!m_set || !m_set->active() || m_set->isEmpty() || m_set->isNull(kIdKon)) return 0;
    return m_set->asInt64(kIdKon);
}

// Builds the data set anew for the current view and stands on contact pNaKontakt if it is listed.
// Switching the view, refreshing and a saved edit all pass through here, so no pointer to the old
// m_set may be kept across the call.
void TfrmSubK::p_Otevri(qint64 pNaKontakt) {
    // The grid is detached first, because the next line destroys the data set it is showing.
    grdSubK->SetDataSet(nullptr);
    m_set.reset();
    db::Transaction* t = FDb->defaultTransaction();
    // Left open for the data set.
    if (!t->active()) t->start();
    m_set = std::make_unique<db::DataSet>(t);
    m_set->setName(QStringLiteral("setSubK"));
    // The view decides the statement and with it the parameter: only kSubjekt contains :pID_SUB,
    // so it is set for that view alone.
    m_set->setSelectSql(m_vse ? kVse : kSubjekt);
    m_set->setOrderBy(QStringLiteral("KON.PRIJMENI"));
    m_set->setInsertSql(vlozeni());
    m_set->setUpdateSql(zmena());
    m_set->setDeleteSql(QStringLiteral("DELETE FROM SUB_KON WHERE ID_KON = :OLD_ID_KON"));
    if (!m_vse) m_set->setParam(QStringLiteral("pID_SUB"), fvIdSub);
    m_set->addCalculatedField(QStringLiteral("cOsoOdp"), db::FieldType::Boolean);
    m_set->addCalculatedField(QStringLiteral("cOsoOsv"), db::FieldType::Boolean);
    m_set->addCalculatedField(QStringLiteral("cOsoPov"), db::FieldType::Boolean);
    // A flag counts as set only when the column is present, not NULL and equal to 1; any other
    // value leaves the box in the grid empty.
    m_set->onCalcFields = [](db::DataSet& ds) {
        const auto priznak = [&ds](const char* pPole) {
            const QString n = QString::fromLatin1(pPole);
            return ds.fieldIndex(n) >= 0 && !ds.isNull(n) && ds.asInt64(n) == 1;
        };
        ds.setValue(QStringLiteral("cOsoOdp"), priznak("OSOODP"));
        ds.setValue(QStringLiteral("cOsoOsv"), priznak("OSOOSV"));
        ds.setValue(QStringLiteral("cOsoPov"), priznak("OSOPOV"));
    };
    m_set->beforePost = [](db::DataSet& ds) {
        // Empty texts are kept as NULL.
        for (const QString& s : sloupceKontaktu()) {
            const int i = ds.fieldIndex(s);
            // A column missing from the select is skipped, so the shared column list need not
            // match the query exactly.
            if (i < 0) continue;
            const QVariant v = ds.value(i);
            // Only text values are looked at; numbers, dates and values that are already NULL stay
            // as they are.
            if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) ds.setValue(i, QVariant());
        }
        // The stamp is written last and on every post, so values the editor may have put into
        // these two columns are replaced. The login is cut to 40 characters, and an empty one is
        // kept as NULL.
        ds.setValue(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
        ds.setValue(QStringLiteral("ZMENIL"), textNeboNull(TGeh::UserLogin(false).left(40)));
    };
    // Each saved or deleted contact is committed at once. The retaining commit keeps the
    // transaction going, so the open data set can read on.
    m_set->afterPost = [](db::DataSet& ds) { ds.transaction()->commitRetaining(); };
    m_set->afterDelete = [](db::DataSet& ds) { ds.transaction()->commitRetaining(); };
    m_set->afterScroll = [this](db::DataSet&) { p_Detail(); };
    m_set->open();
    grdSubK->SetDataSet(m_set.get());
    if (pNaKontakt > 0) m_set->locate(kIdKon, pNaKontakt);
    // Called directly as well, so that the detail is right even when no scroll happens, for
    // example on an empty list.
    p_Detail();
    p_Povoleni();
}

void TfrmSubK::chkFiltrClick() {
    // Taken before the data set is rebuilt, so that a contact found in both views stays selected
    // after the switch.
    const qint64 aktualni = AktualniKontakt();
    // Without a subject there is nothing to narrow the list to, so the tick goes back on and all
    // contacts stay listed. The blocker keeps this correction from sending signals.
    if (!chkFiltr->isChecked() && fvIdSub <= 0) {
        const QSignalBlocker b(chkFiltr);
        chkFiltr->setChecked(true);
    }
    m_vse = chkFiltr->isChecked();
    aIns->setEnabled(!m_vse);
    pnlDetail->setVisible(m_vse);
    // The two panels take turns: the upper one names the single subject, the lower one the subject
    // of the current row among all contacts.
    pnlSub->setVisible(!m_vse);
    if (!m_vse) p_PanelSubjektu();
    p_Otevri(aktualni);
    // Choosing a subject and printing are done by the caller's handlers; without a handler the
    // action is not shown at all.
    aSub->setVisible(static_cast<bool>(FGetLovSubEvent));
    aTisk->setVisible(static_cast<bool>(FRodivPrintEvent));
    p_Povoleni();
}

// Sets the actions by the view, the handlers and the current row. It has to run after each step
// that can empty or fill the list.
void TfrmSubK::p_Povoleni() {
    const bool radek = AktualniKontakt() > 0;
    // The same condition guards p_Pridej: a new contact is stored under fvIdSub, so a subject must
    // be known and its view shown.
    aIns->setEnabled(!m_vse && fvIdSub > 0);
    aSub->setEnabled(!m_vse && static_cast<bool>(FGetLovSubEvent));
    aTisk->setEnabled(static_cast<bool>(FRodivPrintEvent));
    aUpd->setEnabled(radek);
    aDel->setEnabled(radek);
    aExpXls->setEnabled(radek);
}

void TfrmSubK::p_PanelSubjektu() {
    // Cleared first, so an unknown subject leaves an empty panel and not the name of the previous
    // one.
    labSub1->clear();
    labSub2->clear();
    DAdbtlm::TSubjektUdaje s;
    if (!DAdbtlm::DA_GetSubjektVse(FDb, s, fvIdSub)) return;
    if (s.TypSub.trimmed().compare(QLatin1String("O"), Qt::CaseInsensitive) == 0) {
        // Missing titles leave a space at either end of the pattern; trimmed() takes it away.
        labSub1->setText(QStringLiteral("%1 %2 %3 %4").arg(s.TitulP, s.Jmeno, s.Prijmeni, s.TitulZ).trimmed());
        // The two parts are shown only together, as "part1/part2"; with one of them missing, spoj
        // gets an empty text and leaves it out.
        const QString rc = !s.Rc1.trimmed().isEmpty() && !s.Rc2.trimmed().isEmpty()
                               ? s.Rc1.trimmed() + QLatin1Char('/') + s.Rc2.trimmed()
                               : QString();
        labSub2->setText(spoj({s.Ulice, s.Obec, s.Psc, rc}));
    } else {
        // Any type other than "O" is shown by its NAZEV1. Its IČO is padded to eight digits below,
        // so 12345 reads 00012345.
        labSub1->setText(s.Nazev1.trimmed());
        // A subject without an IČO (0) shows none rather than "00000000".
        const QString ico = s.Ico == 0 ? QString() : QStringLiteral("%1").arg(s.Ico, 8, 10, QLatin1Char('0'));
        labSub2->setText(spoj({ico, kodProvozu(s.KodPro), s.Ulice, s.Obec, s.Psc}));
    }
}

void TfrmSubK::p_Detail() {
    // Only the view of all contacts needs these fields. They are emptied in the other view and on
    // an empty list, so nothing of an earlier row stays behind.
    if (!m_vse || !m_set || !m_set->active() || m_set->isEmpty()) {
        for (QLineEdit* e : {edtNazev, edtIco, edtProvoz, edtObec}) e->clear();
        return;
    }
    edtNazev->setText(m_set->asString(QStringLiteral("NAZEV1")));
    edtIco->setText(m_set->isNull(QStringLiteral("ICO")) ? QString() : m_set->asString(QStringLiteral("ICO")));
    edtProvoz->setText(kodProvozu(m_set->asString(QStringLiteral("KOD_PRO"))));
    edtObec->setText(m_set->asString(QStringLiteral("SUB_OBEC")));
}

void TfrmSubK::p_Obnov() {
    // Read before the close, since AktualniKontakt returns 0 for a closed data set and the
    // position would be lost.
    const qint64 kontakt = AktualniKontakt();
    if (m_set) m_set->close();
    db::Transaction* t = FDb->defaultTransaction();
    if (t->active()) t->commitRetaining();
    p_Otevri(kontakt);
}

// Runs the editor over the record that the caller has already put into insert or edit state. The
// return value says only whether the editor was accepted; the caller cancels whatever is still
// pending afterwards.
bool TfrmSubK::p_Edituj(bool pNovy) {
    std::unique_ptr<TfrmSubKU> f(TfrmSubKU::CreateForm(m_set.get(), FHelpShowEvent));
    const auto priznak = [this, pNovy](const char* pPole) {
        const QString n = QString::fromLatin1(pPole);
        // For a new contact the test stops at pNovy, so its three boxes start unticked without the
        // fields being read.
        return !pNovy && !m_set->isNull(n) && m_set->asInt64(n) == 1;
    };
    f->chkOsoOdp->setChecked(priznak("OSOODP"));
    f->chkOsoOsv->setChecked(priznak("OSOOSV"));
    f->chkOsoPov->setChecked(priznak("OSOPOV"));
    return f->exec() == QDialog::Accepted;
}

void TfrmSubK::p_Pridej() {
    if (m_vse || fvIdSub <= 0) return;
    // The key is obtained before append(), so a failure ends here with the data set untouched.
    const qint64 id = DAdbtlm::DA_GetNewId(FDb, QStringLiteral("SUB_KON"));
    if (id <= 0) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při pořizování kontaktu."));
        return;
    }
    m_set->append();
    m_set->setValue(QStringLiteral("ID_SUB"), fvIdSub);
    m_set->setValue(kIdKon, id);
    const bool ok = p_Edituj(true);
    // Still in insert state means that the editor did not post the record. The unfinished row is
    // dropped, otherwise it would stay in the list.
    if (m_set->state() == db::DataSetState::Insert) m_set->cancel();
    if (ok) {
        // Reopening puts the new contact in its place by surname and selects it by its key.
        p_Otevri(id);
    }
    p_Povoleni();
}

void TfrmSubK::p_Zmen() {
    const qint64 id = AktualniKontakt();
    if (id <= 0) return;
    // The edit state has to begin before p_Edituj, as the editor works straight on this data set.
    m_set->edit();
    const bool ok = p_Edituj(false);
    if (m_set->state() == db::DataSetState::Edit) m_set->cancel();
    // A changed surname may move the row, so the list is read again and the contact found by its
    // key. After a cancel the list stays as it is.
    if (ok) p_Otevri(id);
    p_Povoleni();
}

void TfrmSubK::p_Smaz() {
    if (AktualniKontakt() <= 0) return;
    try {
        DIdedi::DA_DeleteRecord(*m_set, QStringLiteral("Přejete si smazat vybraný kontakt?"), true);
    } catch (const DAerror::EAbort&) {
        // DA_DeleteRecord told the user; the contact stays.
    }
    // The cursor may now be on another contact or the list may be empty, so the detail and the
    // actions are set again whether the deletion went through or not.
    p_Detail();
    p_Povoleni();
}

void TfrmSubK::p_VyberSubjektu() {
    if (!FGetLovSubEvent) return;
    qint64 id = fvIdSub;
    // The handler gets the present subject as a start and changes id in place. The choice counts
    // only when it returns true with a positive id; fvIdSub is untouched until then.
    if (FGetLovSubEvent(id) && id > 0) {
        fvIdSub = id;
        chkFiltr->setChecked(false);
        // setChecked does not emit clicked, so the switch to the chosen subject's contacts has to
        // be started by hand.
        chkFiltrClick();
        return;
    }
    // Nothing was chosen, but the present subject may no longer exist after the picker was open.
    // It is looked up, and if it is gone the list goes over to all contacts.
    if (fvIdSub > 0) {
        db::Query q(FDb->defaultTransaction());
        q.setSql(QStringLiteral("select 1 from SUBJEKT where ID_SUB = :ID_SUB"));
        q.setParam(QStringLiteral("ID_SUB"), fvIdSub);
        q.execQuery();
        if (q.eof()) {
            // Must be zero before chkFiltrClick, so that the user cannot later return to the view
            // of a subject that is not there.
            fvIdSub = 0;
            chkFiltr->setChecked(true);
            chkFiltrClick();
        }
    }
}

void TfrmSubK::p_Tisk() {
    // The handler gets the list's own data set, not a copy, so it prints the view now open and may
    // move its cursor.
    if (FRodivPrintEvent) FRodivPrintEvent(m_set.get(), QStringLiteral("subkon1.pts"), false);
}

void TfrmSubK::p_Export() {
    if (AktualniKontakt() <= 0) return;
    DAoffice::DA_ExportGridToExcel(grdSubK, QString(), false, true, 0);
}

int TfrmSubK::exec() {
    // Loads the data for the filter and subject set beforehand. Each exec() therefore starts with
    // a freshly opened list.
    chkFiltrClick();
    if (OnExecModal) {
        show();
        const int r = OnExecModal(*this);
        hide();
        return r;
    }
    return QDialog::exec();
}

void TfrmSubK::done(int pResult) {
    // Every way of accepting (the button, F12, a double click) ends here, so Accepted always means
    // that a contact is selected.
    if (pResult == QDialog::Accepted && AktualniKontakt() <= 0) pResult = QDialog::Rejected;
    QDialog::done(pResult);
}

bool TfrmSubK::LovSubKontakt(db::Database* pDb, qint64 pIdSub, qint64 pGvIdSub, TKontaktniOsoba& pKontakt,
                             const TGetLovSubEvent& pGetLovSubEvent, const TRodivPrintEvent& pRodivPrintEvent,
                             const THelpShowEvent& pHelpShowEvent) {
    // The result is emptied first, so after a false return the caller never sees data from an
    // earlier pick.
    pKontakt = TKontaktniOsoba();
    TfrmSubK f(QApplication::activeWindow(), pDb);
    f.FGetLovSubEvent = pGetLovSubEvent;
    f.FRodivPrintEvent = pRodivPrintEvent;
    f.FHelpShowEvent = pHelpShowEvent;
    // A given subject opens its own contacts. Otherwise all contacts are listed, and pGvIdSub is
    // only the subject to which the list narrows when the user clears the tick.
    if (pIdSub > 0) {
        f.fvIdSub = pIdSub;
        f.chkFiltr->setChecked(false);
    } else {
        f.fvIdSub = pGvIdSub;
        f.chkFiltr->setChecked(true);
    }
    if (f.exec() != QDialog::Accepted || f.AktualniKontakt() <= 0) return false;
    // After exec() the form is only hidden. Its data set is still open on the chosen row, and the
    // values are read from there.
    db::DataSet& s = *f.m_set;
    const auto text = [&s](const char* pPole) {
        const QString n = QString::fromLatin1(pPole);
        return s.isNull(n) ? QString() : s.asString(n);
    };
    pKontakt.IdSub = s.isNull(QStringLiteral("ID_SUB")) ? 0 : s.asInt64(QStringLiteral("ID_SUB"));
    pKontakt.IdKon = s.asInt64(kIdKon);
    pKontakt.Prijmeni = text("PRIJMENI");
    pKontakt.Jmeno = text("JMENO");
    pKontakt.Tel1 = text("TEL1");
    pKontakt.Fax = text("FAX");
    pKontakt.TitPred = text("TITULP");
    pKontakt.TitZa = text("TITULZ");
    pKontakt.Mail1 = text("MAIL1");
    // The grid lets go of the data set before it is closed, so it does not react to the close.
    f.grdSubK->SetDataSet(nullptr);
    f.m_set->close();
    return true;
}

// --- Copying reporter contacts ----------------------------------------------------

bool TfrmSubK::p_KopieKontaktuSubjektu(qint64 pIdSub) {
    // Reads the reporter's details from the subject's parameters and hands them to the overload
    // below; blank parameters end there with false.
    const THlaseniVyplnilParams p(pIdSub);
    return p_KopieKontaktuSubjektu(pIdSub, p.Jmeno(), p.Prijmeni(), p.Predvolba(), p.Telefon(), p.Fax(), p.Mail());
}

bool TfrmSubK::p_KopieKontaktuSubjektu(qint64 pIdSub, const QString& pJmeno, const QString& pPrijmeni,
                                       const QString& pPredvolba, const QString& pTelefon, const QString& pFax,
                                       const QString& pMail) {
    // The dialling code is left out of this test: a code without any number, name or mail is not
    // worth a contact.
    if (pJmeno.trimmed().isEmpty() && pPrijmeni.trimmed().isEmpty() && pTelefon.trimmed().isEmpty() &&
        pFax.trimmed().isEmpty() && pMail.trimmed().isEmpty())
        return false;
    std::unique_ptr<db::Query> q = TGeh::Query(false);
    if (!q) return false;
    db::Transaction* t = q->transaction();
    // From here on every return ends the transaction itself, by a commit or a rollback, because
    // the next subject's copy starts with start() again.
    t->start();
    db::Database* d = q->database();
    const auto hodnota = [d](const QString& pText, const char* pSloupec) {
        QString s = pText.trimmed();
        const int delka = DIdedi::DA_GetFieldLength(d, QStringLiteral("SUB_KON"), QString::fromLatin1(pSloupec));
        // The cut may end just behind a space, hence the second trim: "Jan Novák" cut to 4
        // characters is "Jan " and becomes "Jan". A length of 0 or less means no cut.
        if (delka > 0) s = s.left(delka).trimmed();
        return s;
    };
    const auto telefon = [](const QString& pPredvolbaCisla, const QString& pCislo) {
        // A code without a number gives an empty text. "+420" and "123456789" give "+420
        // 123456789"; with no code the leading space is removed by hodnota.
        return pCislo.trimmed().isEmpty() ? QString() : pPredvolbaCisla.trimmed() + QLatin1Char(' ') + pCislo.trimmed();
    };
    // The same shortened values serve for the comparison and the insert. Were the full texts
    // compared, a contact cut when first copied would not be recognised the next time.
    const QList<QPair<QString, QString>> hodnoty{
        {QStringLiteral("JMENO"), hodnota(pJmeno, "JMENO")},
        {QStringLiteral("PRIJMENI"), hodnota(pPrijmeni, "PRIJMENI")},
        {QStringLiteral("TEL1"), hodnota(telefon(pPredvolba, pTelefon), "TEL1")},
        {QStringLiteral("FAX"), hodnota(telefon(pPredvolba, pFax), "FAX")},
        {QStringLiteral("MAIL1"), hodnota(pMail, "MAIL1")}};
    QStringList podminky;
    // Empty values are stored as NULL, and coalesce lets such a column match the empty parameter;
    // a plain comparison with NULL would never be true.
    for (const auto& h : hodnoty) podminky << QStringLiteral("coalesce(%1, '') = :%1").arg(h.first);
    q->setSql(QStringLiteral("select count(*) from SUB_KON where ") + podminky.join(QStringLiteral(" and ")));
    for (const auto& h : hodnoty) q->setParam(h.first, h.second);
    q->execQuery();
    const bool existuje = q->asInt64(0) > 0;
    q->close();
    if (existuje) {
        t->commit();
        return false;
    }
    const qint64 id = DAdbtlm::DA_GetNewId(d, QStringLiteral("SUB_KON"));
    if (id <= 0) {
        t->rollback();
        return false;
    }
    // The parameters are derived from this list below, so a column added here needs only its
    // setParam as well.
    QStringList sloupce{QStringLiteral("ID_KON"), QStringLiteral("ID_SUB"), QStringLiteral("ZMENIL"),
                        QStringLiteral("DAT_ZMEN")};
    for (const auto& h : hodnoty) sloupce << h.first;
    QStringList parametry;
    for (const QString& s : sloupce) parametry << QLatin1Char(':') + s;
    q->setSql(QStringLiteral("insert into SUB_KON (%1) values (%2)")
                  .arg(sloupce.join(QStringLiteral(", ")), parametry.join(QStringLiteral(", "))));
    q->setParam(QStringLiteral("ID_KON"), id);
    q->setParam(QStringLiteral("ID_SUB"), pIdSub);
    q->setParam(QStringLiteral("ZMENIL"), textNeboNull(TGeh::UserLogin(false).left(40)));
    q->setParam(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
    // The parameters JMENO to MAIL1 held plain texts for the comparison; for the insert the empty
    // ones become NULL, as in the list's own beforePost.
    for (const auto& h : hodnoty) q->setParam(h.first, textNeboNull(h.second));
    try {
        q->execQuery();
        t->commitRetaining();
        t->commit();
    } catch (...) {
        t->rollback();
        // The error goes on to the caller after the rollback, so the bulk copy stops at this
        // subject and shows it.
        throw;
    }
    return true;
}

void TfrmSubK::p_KopieHromadna() {
    std::unique_ptr<db::DataSet> ds = TGeh::DataSet(false);
    if (!ds) {
        RIdiro::DA_MessageBox(QStringLiteral("Nepodařilo se vytvořit dataset pro kopírování, akce byla zrušena"),
                              QStringLiteral("Informace"), RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
        return;
    }
    if (RIdiro::DA_BoxQuestYesNo(
            QStringLiteral("Tato funkce vytvoří kontakty ze všech subjektů, kde je v Parametrech subjektu vyplněna "
                           "sekce 'Ohlašovatel'.\r\nExistující kontakty budou při vytváření přeskočeny.\r\n\r\n"
                           "Chcete pokračovat?")) != RIdiro::IDYES)
        return;
    // Set by the wait window's cancel handler and read by the loop condition, so a cancel takes
    // effect between two subjects and never in the middle of a copy.
    bool zrusit = false;
    const TNotifyEvent naZruseni = [&zrusit](QObject*) {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Chcete zrušit probíhající kopírování kontaktů?\r\n(Již vytvořené "
                                                    "kontakty zůstanou v databázi)")) == RIdiro::IDYES)
            zrusit = true;
    };
    const QString nadpis = QStringLiteral("Probíhá kopie kontaktů");
    int kopii = 0;
    try {
        ds->setSelectSql(QStringLiteral("select ID_SUB from SUBJEKT order by ID_SUB asc"));
        // Left open for the data set.
        if (!ds->transaction()->active()) ds->transaction()->start();
        ds->open();
        const int celkem = ds->recordCount();
        int hotovo = 0;
        int zobrazeno = 0;
        quint8 procent = 1;
        // One step of the progress bar is a twentieth of the subjects: 10 for 200 of them. For 7
        // the rounding gives 0, and qMax raises it to 1, since the remainder below cannot be taken
        // by zero.
        const int dvacetina = qMax(1, qRound(celkem / 20.0));
        DAwait::DA_WaitShow(nadpis, QStringLiteral("%1 / %2").arg(0).arg(celkem), procent, naZruseni);
        for (ds->first(); !ds->eof() && !zrusit; ds->next()) {
            ++hotovo;
            // The count in the window moves by thirties, so it is not redrawn for each subject; it
            // stays at "0 / 20" for a list of 20.
            if (hotovo % 30 == 0) {
                zobrazeno += 30;
                DAwait::DA_WaitShow(nadpis, QStringLiteral("%1 / %2").arg(zobrazeno).arg(celkem), procent, naZruseni);
            }
            if (hotovo % dvacetina == 0) {
                // The bar starts at 1 and grows by 5: with 200 subjects it shows 6 after the tenth
                // and 11 after the twentieth. The sum is limited to 100 as an int before it is
                // narrowed to quint8.
                procent = static_cast<quint8>(qMin(100, procent + 5));
                DAwait::DA_WaitShow(nadpis, QStringLiteral("%1 / %2").arg(zobrazeno).arg(celkem), procent, naZruseni);
            }
            // Subjects without reporter details and contacts that already exist return false and
            // are not counted.
            if (p_KopieKontaktuSubjektu(ds->asInt64(QStringLiteral("ID_SUB")))) ++kopii;
        }
    } catch (const std::exception& e) {
        // The wait window is closed before the error box opens. Contacts copied up to then stay,
        // as each was committed on its own, and the refresh brings them into the list.
        DAwait::DA_WaitClose();
        RIdiro::DA_BoxError(DAerror::DA_GetExceptionText(e));
        p_Obnov();
        return;
    }
    DAwait::DA_WaitClose();
    // A cancelled run also reports how many contacts it made, since those remain in the database.
    RIdiro::DA_BoxInfo((zrusit ? QStringLiteral("Kopie kontaktů byla přerušena.")
                               : QStringLiteral("Kopie kontaktů byla dokončena.")) +
                       QStringLiteral("\r\nZkopírovaných kontaktů: %1").arg(kopii));
    p_Obnov();
}
