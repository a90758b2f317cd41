// The merge form "Sloučení dvou subjektů".
#include "fDASubSluc.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "DACisla.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DASubSluzby.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAMzpKontrola.h"
#include "uGlobalEventHandler.h"

namespace {

// Column positions in listPrehled, in the order of its header labels. The texts in colProgram,
// colPocet and colTabulka are not only shown: later steps read them back to decide what may be
// ticked, whether the subject may be deleted and which tables are merged.
enum Sloupec { colPouzit = 0, colProgram = 1, colPocet = 2, colPopis = 3, colTabulka = 4 };

// Where a table refers to the merged subject: the columns that hold it (separated by
// spaces; any of them counts), and a condition that narrows the rows.
struct TOdkaz {
    const char* tabulka;
    const char* sloupce;
    // Null means that every row of the table counts. With a condition, dotazPoctu puts the column
    // tests in parentheses behind it, so that "and" binds to all of them.
    const char* podminka = nullptr;
};

// One row of the overview: program tag, description, table list, the references
// counted.
struct TRadekPrehledu {
    const char* program;
    const char* popis;
    // Does two jobs: it is the key by which radekPrehledu finds a row, and the comma-separated
    // list that btnSlucClick passes to the merge. It need not equal the tables in odkazy, which
    // serve the count alone; the row SVOZ, for example, also counts SVO_NAD and SVO_SLU.
    const char* tabulky;
    QList<TOdkaz> odkazy;
};

// The program tag decides whether a row can be ticked: p_JeTabulkaProgramu looks for the program
// code in parentheses, so "---" never matches and FAKTURA always stays unticked. The empty tag of
// SUBSPIS is replaced when the list is filled. ODBER appears twice, split by ELEKTRO, and the
// suffixes (0) and (1) keep the two keys distinct.
const TRadekPrehledu kPrehled[] = {
    {"(Kimo)", "Obal tam", "OBALTAM", {{"OBALTAM", "ID_SUB"}}},
    {"(Kimo)", "Obal zpět", "OBALZPET", {{"OBALZPET", "ID_SUB"}}},
    {"", "Spisy", "SUBSPIS", {{"SUBSPIS", "ID_SUB"}}},
    {"(Brasa)",
     "Svozové trasy",
     "SVOZ",
     {{"SVOZ", "ID_SUB ID_SUBM ID_SUBP"},
      {"SVO_NAD", "ID_SUB ID_SUBM ID_SUBP"},
      {"SVO_SLU", "ID_SUB ID_SUBM ID_SUBP"}}},
    {"(Brasa)", "Svozy", "ZME_SVO", {{"ZME_SVO", "ID_SUBM ID_SUBP ID_SUBZUCT"}}},
    {"(Brasa)",
     "Skladové pohyby",
     "ZMENA",
     {{"ZMENA", "ID_SUB ID_SUBF ID_SUBM ID_SUBP ID_SUBMA ID_SUBZUCT"}}},
    {"(Olm)(Brasa)",
     "Zařízení, Sklady, Skládky",
     "ZARIZENI,ZARSKLAD,ZARSKLADKA,SCHVALODP",
     {{"ZARIZENI", "ID_SUB ID_SUBMAJ"},
      {"ZARSKLAD", "ID_SUB ID_SUBMAJ"},
      {"SCHVALODP", "ID_SUB"},
      {"ZARSKLADKA", "ID_SUB ID_SUBMAJ"}}},
    {"(Brasa)", "Smlouvy", "SMLOUVA", {{"SMLOUVA", "ID_SUB ID_SUBP"}}},
    {"(Brasa)", "Centrální smlouvy", "CES_SML", {{"CES_SML", "ID_SUBP"}}},
    {"(Brasa)", "Služba", "SLUZBA", {{"SLUZBA", "ID_SUB ID_SUBP ID_SUBZUCT"}}},
    {"(Brasa)", "Pokladna", "POKLADNA", {{"POKLADNA", "ID_SUB ID_SUBP"}}},
    {"(Brasa)", "Instalované nádoby", "INS_NADOBY", {{"INS_NADOBY", "ID_SUBPUV"}}},
    {"(Brasa)", "Svozové podklady", "SVOZ_FAK", {{"SVOZ_FAK", "ID_SUBPUV"}}},
    {"(Brasa)", "Základní popis odpadu", "ZPODP", {{"ZPODP", "ID_SUBP"}}},
    {"(Brasa)", "Obchodní akce", "OBAKCE", {{"OBAKCE", "ID_SUBPUV ID_SUBPLAT"}}},
    {"(Brasa)", "Obchodní akce - ceník", "OBAKCE_POL_CENA", {{"OBAKCE_POL_CENA", "ID_SUBDOD"}}},
    {"(Brasa)", "Evidence plnění", "PLNENI", {{"PLNENI", "ID_SUBDOD ID_SUBZUCT_DOD ID_SUBZUCTODB"}}},
    {"(Olm)(Brasa)", "VUREV evident přepravy", "ELP_PREPRAVA", {{"ELP_PREPRAVA", "ELP_EVIDENT"}}},
    {"(Olm)(Brasa)", "VUREV účastník přepravy", "ELP_UCASTNIK", {{"ELP_UCASTNIK", "ELU_IDSUB"}}},
    {"(Olm)", "Autovraky", "VRAK", {{"VRAK", "ID_SUB ID_SUBP"}}},
    {"(Olm)",
     "Přeprava",
     "PRELIST",
     {{"PRELIST", "ID_SUB ID_SUBDO1 ID_SUBDO2 ID_SUBKAM ID_SUBKDO ID_SUBNAK ID_SUBVYK"},
      {"SPEDO", "ID_SUB ID_SUBNAK"}}},
    {"(Olm)", "Odpady", "ODPEVI", {{"ODPEVI", "ID_SUB ID_SUBP ID_SUBZ"}}},
    {"(Olm)", "Použité výrobky", "ODBER(0)", {{"ODBER", "ID_SUB ID_SUBP", "ELEKTRO = 0"}}},
    {"(Olm)", "Elektrozařízení", "ODBER(1)", {{"ODBER", "ID_SUB ID_SUBP", "ELEKTRO = 1"}}},
    {"(Olm)", "Použité díly", "NAHRDIL", {{"NAHRDIL", "ID_SUB ID_SUBP"}}},
    {"(Olm)", "Termíny", "TERMIN", {{"TERMIN", "ID_SUB"}}},
    {"---", "Fakturace", "FAKTURA", {{"FAKTURA", "ID_SUB ID_SUBZUCT"}}},
};

// The count of the references: "select count(*) from T where C1 = :S or C2 = :S" (in
// parentheses after the condition), several tables summed in one select.
QString dotazPoctu(const QList<TOdkaz>& pOdkazy) {
    // For ODBER(0) the result is "select count(*) from ODBER where ELEKTRO = 0 and (ID_SUB = :S or
    // ID_SUBP = :S)". Because the columns are joined by "or", a row that names the subject in both
    // counts once. With more tables each select becomes a bracketed term of a sum, read from the
    // one-row table RDB$DATABASE.
    QStringList casti;
    for (const TOdkaz& o : pOdkazy) {
        QStringList sloupce;
        for (const QString& c : QString::fromLatin1(o.sloupce).split(QLatin1Char(' ')))
            sloupce << c + QStringLiteral(" = :S");
        QString podminka = sloupce.join(QStringLiteral(" or "));
        if (o.podminka)
            podminka =
                QString::fromLatin1(o.podminka) + QStringLiteral(" and (") + podminka + QLatin1Char(')');
        casti << QStringLiteral("select count(*) from ") + QString::fromLatin1(o.tabulka) +
                     QStringLiteral(" where ") + podminka;
    }
    if (casti.size() == 1) return casti.first();
    return QStringLiteral("select (") + casti.join(QStringLiteral(") + (")) +
           QStringLiteral(") from RDB$DATABASE");
}

// For literals with Czech letters, which are UTF-8 here; table and column names are plain ASCII
// and go through fromLatin1 instead.
QString Q(const char* s) { return QString::fromUtf8(s); }

QLineEdit* novePole(bool pJenCteni) {
    auto* e = new QLineEdit;
    e->setReadOnly(pJenCteni);
    return e;
}

// The width a box needs to show the whole text (frame, margins and cursor included).
int sirkaProText(const QLineEdit* pPole, const QString& pText) {
    const QMargins okraje = pPole->textMargins();
    const int ramecek = pPole->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pPole);
    // A text 60 pixels wide with no margins and a frame of 2 gives 60 + 2 * 2 + 6 = 70. The font
    // and style are those the box has at the time of the call.
    return pPole->fontMetrics().horizontalAdvance(pText) + okraje.left() + okraje.right() + 2 * ramecek + 6;
}

// Widest names and streets the boxes grow to; longer texts show their beginning and
// the whole text as the tip, so that the form stays within a 1366 x 740 screen.
constexpr int kMaxSirkaNazvu = 440;
constexpr int kMaxSirkaUlice = 300;

// A row's text shown from its beginning, with the whole text as the tip.
void nastavText(QLineEdit* pPole, const QString& pText) {
    pPole->setText(pText);
    // setText leaves the cursor at the end, and a box scrolls to its cursor, so a long name would
    // show its tail without this.
    pPole->setCursorPosition(0);
    pPole->setToolTip(pText);
}

}  // namespace

// --- opening ------------------------------------------------------------------

bool DA_OtevriSlouceniSubjektuForm(qint64& pIdA, qint64& pIdB, const TSlucParams& pSlucParams,
                                   const TCisSubEvent& pCisSub, db::Database* pDb, bool pPovolPrehled,
                                   db::Database* pDbFile) {
    TfrmDASubSluc f(pIdA, pIdB, pSlucParams, pCisSub, pDb, pDbFile);
    f.fvPovolPrehled = pPovolPrehled;
    f.exec();
    const qint64 a = f.fvIdSubA;
    const qint64 b = f.fvIdSubB;
    // The ids go back sorted by role, not by row: pIdA receives the subject that remains as the
    // result and pIdB the one merged into it. With A = 10, B = 20 and B chosen as the result, the
    // caller gets pIdA = 20 and pIdB = 10. This happens after a cancelled dialog as well, so the
    // return value has to be checked.
    pIdA = f.vysledekB() ? b : a;
    pIdB = f.vysledekB() ? a : b;
    return f.fvOk;
}

// Registers the opening function in the handler variable, so it has to run before anything opens
// the form through that handler.
void TfrmDASubSluc::Install() { DA_OtevriSlouceniSubjektuHandler = DA_OtevriSlouceniSubjektuForm; }

// Builds all widgets first, then sets the starting state in FormCreate and loads the given
// subjects last. The order matters: loading a subject fills the boxes, reads the A/B choice and
// refreshes the result row and the overview, so all of these must exist by then. An id of zero or
// less leaves its row empty.
TfrmDASubSluc::TfrmDASubSluc(qint64 pIdA, qint64 pIdB, const TSlucParams& pSlucParam, const TCisSubEvent& pCisSub,
                             db::Database* pDB, db::Database* pDBFile)
    : QDialog(QApplication::activeWindow()), fvDBFile(pDBFile), fvDB(pDB), fvSlucParams(pSlucParam) {
    setWindowTitle(QStringLiteral("Sloučení dvou subjektů"));
    setObjectName(QStringLiteral("frmDASubSluc"));
    // Without a picker from the caller the form uses its own, p_OtevriDefCisSubjektu, so
    // fvCisSubEvent is set either way.
    fvCisSubEvent = pCisSub ? pCisSub : TCisSubEvent([this](int pIco, bool pLov, qint64& pId, bool& pOk, db::Query* pQry) {
        p_OtevriDefCisSubjektu(pIco, pLov, pId, pOk, pQry);
    });

    pageConSlu = new QTabWidget(this);
    tabParametry = new QWidget;
    tabPrehled = new QWidget;
    pageConSlu->addTab(tabParametry, QStringLiteral("Parametry"));

    auto* mrizka = new QGridLayout;
    const char* const titulky[] = {"IČO", "Identifikátor", "Provoz", "ZÚJ", "Název", "Ulice", "Obec"};
    for (int i = 0; i < 7; ++i) mrizka->addWidget(new QLabel(Q(titulky[i])), 0, i + 1);
    // Creates one row of seven boxes and stores them through the references, so the same code
    // serves rows A and B and the result row. Only the IČO boxes of A and B can be edited; there
    // the number is a filter for the picker, and typing it does not load a subject.
    auto radek = [&](int r, const char* pTitulek, QLineEdit*& ico, QLineEdit*& ident, QLineEdit*& pro, QLineEdit*& zuj,
                     QLineEdit*& naz, QLineEdit*& uli, QLineEdit*& obe, bool pIcoEditovatelne) {
        mrizka->addWidget(new QLabel(Q(pTitulek)), r, 0);
        ico = novePole(!pIcoEditovatelne);
        ident = novePole(true);
        pro = novePole(true);
        zuj = novePole(true);
        naz = novePole(true);
        uli = novePole(true);
        obe = novePole(true);
        QLineEdit* pole[] = {ico, ident, pro, zuj, naz, uli, obe};
        for (int i = 0; i < 7; ++i) mrizka->addWidget(pole[i], r, i + 1);
        // The codes get the width of their longest form; the texts share the rest.
        ico->setFixedWidth(sirkaProText(ico, QStringLiteral("00000000")));
        ident->setMinimumWidth(sirkaProText(ident, QStringLiteral("CZA00000000")));
        pro->setFixedWidth(sirkaProText(pro, QStringLiteral("0000")));
        zuj->setFixedWidth(sirkaProText(zuj, QStringLiteral("000000")));
        obe->setMinimumWidth(sirkaProText(obe, QStringLiteral("Frýdlant nad Ostravicí")));
    };
    radek(1, "A)", edtIcoA, edtIczIcpA, edtProA, edtZujA, edtNazA, edtUliA, edtObeA, true);
    radek(2, "B)", edtIcoB, edtIczIcpB, edtProB, edtZujB, edtNazB, edtUliB, edtObeB, true);
    for (QLineEdit* e : {edtIcoA, edtIcoB}) {
        e->setMaxLength(8);
        // The validator lets through at most eight digits, so the text always fits an int when
        // btnSubBClick converts it. The box is the validator's parent and deletes it.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,8}")), e));
        e->setFocusPolicy(Qt::ClickFocus);
        // Lets eventFilter see F9 in these two boxes before the line edit handles the key.
        e->installEventFilter(this);
    }
    btnSubA = new QPushButton(QStringLiteral("Výběr subjektu A"));
    btnSubAIcB = new QPushButton(QStringLiteral("Výběr subjektu A - filtr dle IČO B (F9)"));
    btnSubB = new QPushButton(QStringLiteral("Výběr subjektu B"));
    btnSubBIcA = new QPushButton(QStringLiteral("Výběr subjektu B - filtr dle IČO A (F9)"));
    for (QPushButton* b : {btnSubA, btnSubAIcB, btnSubB, btnSubBIcA}) {
        b->setFlat(true);
        // The button passes itself as the sender, because one handler serves all four buttons and
        // tells them apart by pointer.
        guard::connect(DAlog::lcSubjects(), b, &QPushButton::clicked, this, [this, b] { btnSubBClick(b); });
    }
    // The pick buttons stand in a line under the two rows, so that the rows keep their
    // width for the names and streets.
    auto* vyber = new QHBoxLayout;
    vyber->addWidget(btnSubA);
    vyber->addWidget(btnSubAIcB);
    vyber->addStretch();
    vyber->addWidget(btnSubB);
    vyber->addWidget(btnSubBIcA);
    mrizka->addLayout(vyber, 3, 0, 1, 8);
    auto* lblVysledek = new QLabel(QStringLiteral("Výsledkem bude subjekt:"));
    QFont tucne = lblVysledek->font();
    tucne.setBold(true);
    lblVysledek->setFont(tucne);
    mrizka->addWidget(lblVysledek, 4, 0, 1, 8);
    radek(5, "", edtIcoV, edtIczIcpV, edtProV, edtZujV, edtNazV, edtUliV, edtObeV, false);
    // Spare width is shared among identifier, name, street and town in the ratio 1 : 4 : 3 : 2.
    // Column 0 holds the row titles, so box i stands in column i + 1.
    mrizka->setColumnStretch(2, 1);
    mrizka->setColumnStretch(5, 4);
    mrizka->setColumnStretch(6, 3);
    mrizka->setColumnStretch(7, 2);

    auto* grpVysl = new QGroupBox(QStringLiteral("Výsledek"));
    rbA = new QRadioButton(QStringLiteral("A"));
    rbB = new QRadioButton(QStringLiteral("B"));
    boxVysl = new QButtonGroup(this);
    boxVysl->addButton(rbA, 0);
    boxVysl->addButton(rbB, 1);
    auto* lv = new QHBoxLayout(grpVysl);
    lv->addWidget(rbA);
    lv->addWidget(rbB);
    // idClicked comes from the user's click only. Setting the radio button in FormCreate therefore
    // does not start boxVyslClick before the subjects are loaded.
    guard::connect(DAlog::lcSubjects(), boxVysl, &QButtonGroup::idClicked, this,
                   [this](int) { boxVyslClick(); });

    chkNemazat = new QCheckBox(QStringLiteral("Nemazat sloučený subjekt"));
    chkNemazat->setFont(tucne);
    chkPrenestIczIcp = new QCheckBox(QStringLiteral("Přenést na výsledný subjekt Identifikátor"));
    guard::connect(DAlog::lcSubjects(), chkPrenestIczIcp, &QCheckBox::clicked, this,
                   [this] { chkPrenestIczIcpClick(); });

    auto* lp = new QVBoxLayout(tabParametry);
    lp->addLayout(mrizka);
    lp->addWidget(grpVysl);
    lp->addWidget(new QLabel(QStringLiteral("Subjekt A) bude sloučen se subjektem B) včetně evidence.")));
    lp->addWidget(chkNemazat);
    lp->addWidget(new QLabel(QStringLiteral("(umožňuje převod evidencí mezi subjekty bez vymazání sloučených subjektů)")));
    lp->addWidget(chkPrenestIczIcp);

    listPrehled = new QTreeWidget;
    listPrehled->setRootIsDecorated(false);
    listPrehled->setColumnCount(5);
    listPrehled->setHeaderLabels({QStringLiteral("Použít"), QStringLiteral("Program"), QStringLiteral("Počet"),
                                  QStringLiteral("Popis"), QStringLiteral("Tabulka")});
    listPrehled->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // itemChanged, unlike clicked, also fires when code changes an item, which is why
    // prehledZmenen works with the flag fvPrehledNoChange.
    guard::connect(DAlog::lcSubjects(), listPrehled, &QTreeWidget::itemChanged, this,
                   &TfrmDASubSluc::prehledZmenen);
    cbOtherTabs = new QCheckBox(QStringLiteral("Ostatní tabulky převést automaticky"));
    cbOtherTabs->setChecked(true);
    guard::connect(DAlog::lcSubjects(), cbOtherTabs, &QCheckBox::clicked, this,
                   [this] { cbOtherTabsClick(); });
    auto* lr = new QVBoxLayout(tabPrehled);
    lr->addWidget(listPrehled);
    lr->addWidget(cbOtherTabs);

    btnSluc = new QPushButton(QStringLiteral("Sloučit (F12)"));
    btnStorno = new QPushButton(QStringLiteral("Storno"));
    guard::connect(DAlog::lcSubjects(), btnSluc, &QPushButton::clicked, this, [this] { btnSlucClick(); });
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    auto* lt = new QHBoxLayout;
    lt->addStretch();
    lt->addWidget(btnSluc);
    lt->addWidget(btnStorno);
    auto* hl = new QVBoxLayout(this);
    hl->addWidget(pageConSlu);
    hl->addLayout(lt);

    chkPrenestIczIcp->hide();
    p_NastavSirky();
    FormCreate();
    if (pIdA > 0) p_NactiSubjekt(pIdA, true);
    if (pIdB > 0) p_NactiSubjekt(pIdB, false);
}

TfrmDASubSluc::~TfrmDASubSluc() = default;

void TfrmDASubSluc::p_OtevriDefCisSubjektu(int pIco, bool pLov, qint64& pIdSub, bool& pOk, db::Query*) {
    pIdSub = 0;
    Q_UNUSED(pLov);
    // An IČO of zero or less means no filter and is passed as an empty text. Success needs both a
    // confirmed choice and a positive id, so the caller never gets true with an id of 0.
    pOk = TGeh::LovSubjekt(pIdSub, pIco > 0 ? QString::number(pIco) : QString(), false, false) && pIdSub > 0;
}

// --- handlers -----------------------------------------------------------------

void TfrmDASubSluc::FormCreate() {
    fvPrehledNoChange = true;
    // No subject has the id -1, so the first call of p_NaplnPrehled is not mistaken for a repeat,
    // even when the id is still 0.
    fvPrehledMemory = -1;
    (fvSlucParams.uVysledekB ? rbB : rbA)->setChecked(true);
}

void TfrmDASubSluc::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    FormShow();
}

void TfrmDASubSluc::FormShow() {
    pageConSlu->setCurrentWidget(tabParametry);
    // The overview page starts hidden at each show. boxVyslClick adds it again once there is a
    // subject to merge and fvPovolPrehled allows it.
    nastavViditelnostPrehledu(false);
    chkPrenestIczIcp->hide();
    chkPrenestIczIcp->setChecked(false);
    p_NastavPrenosIdentifikatoru();
    RIdiro::DA_SafeSetFocus(edtIcoB);
}

bool TfrmDASubSluc::vysledekB() const { return rbB->isChecked(); }

bool TfrmDASubSluc::prehledViditelny() const { return fvPrehledZobrazen; }

void TfrmDASubSluc::nastavViditelnostPrehledu(bool pViditelny) {
    // Without this test a repeated call would add the page again or try to remove one that is not
    // there. removeTab takes the page out without deleting it, so the list keeps its rows and
    // ticks while hidden.
    if (pViditelny == fvPrehledZobrazen) return;
    fvPrehledZobrazen = pViditelny;
    if (pViditelny)
        pageConSlu->addTab(tabPrehled, QStringLiteral("Přehled"));
    else
        pageConSlu->removeTab(pageConSlu->indexOf(tabPrehled));
}

// Works out from the sender which row is filled and which IČO filters the picker. The plain
// buttons filter by the IČO of their own row; the "filtr dle" buttons and F9 in a box filter by
// that of the opposite row. F9 in box A with "00123456" in row B asks for 123456 and loads the
// choice into row A. F9 also passes lov = false, while the buttons pass true.
void TfrmDASubSluc::btnSubBClick(QObject* pSender) {
    auto icoZ = [](QLineEdit* e) {
        bool ok = false;
        const int v = e->text().trimmed().toInt(&ok);
        // An empty box does not convert and gives 0, which the form's own picker takes as no
        // filter.
        return ok ? v : 0;
    };
    int ico = 0;
    bool lov = true;
    bool doA = false;
    if (pSender == btnSubA) {
        ico = icoZ(edtIcoA);
        doA = true;
    } else if (pSender == btnSubB) {
        ico = icoZ(edtIcoB);
    } else if (pSender == btnSubAIcB) {
        ico = icoZ(edtIcoB);
        doA = true;
    } else if (pSender == btnSubBIcA) {
        ico = icoZ(edtIcoA);
    } else if (pSender == edtIcoA) {
        ico = icoZ(edtIcoB);
        lov = false;
        doA = true;
    } else if (pSender == edtIcoB) {
        ico = icoZ(edtIcoA);
        lov = false;
    } else {
        return;
    }
    qint64 id = 0;
    bool ok = false;
    if (!fvCisSubEvent) return;
    db::Transaction* t = fvDB ? fvDB->defaultTransaction() : nullptr;
    db::Query q(t);
    fvCisSubEvent(ico, lov, id, ok, &q);
    // A cancelled choice leaves the row as it was.
    if (ok && id > 0) p_NactiSubjekt(id, doA);
}

void TfrmDASubSluc::edtIcoAKeyDown(QObject* pSender) { btnSubBClick(pSender); }

bool TfrmDASubSluc::eventFilter(QObject* pObj, QEvent* pEvent) {
    if ((pObj == edtIcoA || pObj == edtIcoB) && pEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F9) {
        edtIcoAKeyDown(pObj);
        // The key counts as handled, so it goes no further to the line edit or the dialog.
        return true;
    }
    return QDialog::eventFilter(pObj, pEvent);
}

void TfrmDASubSluc::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        btnSlucClick();
        return;
    }
    // Other keys keep their usual meaning in a dialog, such as Escape to close it.
    QDialog::keyPressEvent(pEvent);
}

void TfrmDASubSluc::p_NactiSubjekt(qint64 pIdSub, bool pRadekA) {
    DAdbtlm::TSubjekt s;
    s.uIdSub = pIdSub;
    // If the record cannot be read, the method returns before the id or any box changes, so the
    // row still shows the subject it had.
    if (!DAdbtlm::DA_NactiSubjektRec(fvDB, s)) return;
    (pRadekA ? fvIdSubA : fvIdSubB) = pIdSub;
    QString ico;
    if (s.uICO != 0)
        ico = QStringLiteral("%1").arg(s.uICO, 8, 10, QLatin1Char('0'));
    else if (s.uTypSub.trimmed() == QLatin1String("Z"))
        ico = s.uKodStat;
    QLineEdit* const pole[] = {pRadekA ? edtIcoA : edtIcoB, pRadekA ? edtIczIcpA : edtIczIcpB,
                               pRadekA ? edtProA : edtProB,  pRadekA ? edtZujA : edtZujB,
                               pRadekA ? edtNazA : edtNazB,  pRadekA ? edtUliA : edtUliB,
                               pRadekA ? edtObeA : edtObeB};
    const QString hodnoty[] = {ico,       DAdbtlm::TDAOznaceniProvozovny::GetIdentifikator(s),
                               s.uKodPro, s.uNUTS5,
                               s.uNazev1, s.uUlice,
                               s.uObec};
    for (int i = 0; i < 7; ++i) nastavText(pole[i], hodnoty[i]);
    p_NastavSirky();
    // Has to come after the boxes are filled, because the result row is copied from their texts.
    boxVyslClick();
    p_NastavPrenosIdentifikatoru();
}

void TfrmDASubSluc::p_NastavSirky() {
    // The names and streets of both subjects are shown whole (up to the widest boxes);
    // the result row has the same width, as it shows one of them.
    const struct {
        QLineEdit *a, *b, *v;
        int zaklad, nejvic;
    } sloupce[] = {{edtNazA, edtNazB, edtNazV, sirkaProText(edtNazA, QString(30, QLatin1Char('x'))), kMaxSirkaNazvu},
                   {edtUliA, edtUliB, edtUliV, sirkaProText(edtUliA, QString(22, QLatin1Char('x'))), kMaxSirkaUlice}};
    for (const auto& c : sloupce) {
        const int sirka =
            qBound(c.zaklad, qMax(sirkaProText(c.a, c.a->text()), sirkaProText(c.b, c.b->text())), c.nejvic);
        for (QLineEdit* e : {c.a, c.b, c.v}) e->setMinimumWidth(sirka);
    }
}

void TfrmDASubSluc::p_NastavPrenosIdentifikatoru() {
    // Hidden first, so each early return leaves the box hidden. It is offered only when the
    // subject to be merged has at least one of the five identifiers filled; otherwise there is
    // nothing to carry over.
    chkPrenestIczIcp->hide();
    DAdbtlm::TSubjekt s;
    s.uIdSub = idSlucovany();
    if (s.uIdSub <= 0 || !DAdbtlm::DA_NactiSubjektRec(fvDB, s)) return;
    for (const QString& v : {s.uIcz, s.uIcp, s.uInterniIcp, s.uIcs, s.uIcob})
        if (!v.trimmed().isEmpty()) {
            chkPrenestIczIcp->show();
            return;
        }
}

// The central refresh after a subject is loaded, the result is switched or the identifier transfer
// is clicked. It copies the chosen row to the result row, then updates the overview and the delete
// option for the subject that will be merged.
void TfrmDASubSluc::boxVyslClick() {
    p_NastavPrenosIdentifikatoru();
    const bool b = vysledekB();
    QLineEdit* const z[] = {b ? edtIcoB : edtIcoA, b ? edtIczIcpB : edtIczIcpA, b ? edtProB : edtProA,
                            b ? edtZujB : edtZujA, b ? edtNazB : edtNazA,       b ? edtUliB : edtUliA,
                            b ? edtObeB : edtObeA};
    QLineEdit* const v[] = {edtIcoV, edtIczIcpV, edtProV, edtZujV, edtNazV, edtUliV, edtObeV};
    for (int i = 0; i < 7; ++i) nastavText(v[i], z[i]->text());
    // With the transfer on, the result keeps its other data but shows the identifier of the other
    // row. A tick that remained in the box does not count while the box is hidden.
    if (chkPrenestIczIcp->isVisibleTo(this) && chkPrenestIczIcp->isChecked())
        nastavText(edtIczIcpV, (b ? edtIczIcpA : edtIczIcpB)->text());
    // Visibility goes first, because p_NaplnPrehled does nothing while an allowed overview is
    // hidden.
    nastavViditelnostPrehledu(idSlucovany() > 0 && fvPovolPrehled);
    p_NaplnPrehled(idSlucovany());
    // Called here as well, since p_NaplnPrehled returns early for an unchanged subject although
    // the result subject may have changed.
    p_NastavNemazat();
}

void TfrmDASubSluc::chkPrenestIczIcpClick() { boxVyslClick(); }

void TfrmDASubSluc::cbOtherTabsClick() { p_NastavNemazat(); }

bool TfrmDASubSluc::p_JeTabulkaProgramu(const QString& pProgram) const {
    // The tags are written "(Olm)", the programs pass their code as they have it ("OLM").
    return !fvSlucParams.uKodProg.isEmpty() &&
           pProgram.contains(QLatin1Char('(') + fvSlucParams.uKodProg + QLatin1Char(')'), Qt::CaseInsensitive);
}

QTreeWidgetItem* TfrmDASubSluc::radekPrehledu(const QString& pTabulka) const {
    for (int i = 0; i < listPrehled->topLevelItemCount(); ++i)
        if (listPrehled->topLevelItem(i)->text(colTabulka) == pTabulka) return listPrehled->topLevelItem(i);
    return nullptr;
}

void TfrmDASubSluc::p_NaplnPrehled(qint64 pIdSub) {
    // A repeat for the same subject is skipped, which saves the count queries and keeps the ticks
    // the user has set. When the overview is not allowed, the list is still filled, because
    // p_NastavNemazat and btnSlucClick read it.
    if ((!prehledViditelny() && fvPovolPrehled) || pIdSub == fvPrehledMemory) return;
    fvPrehledNoChange = true;
    fvPrehledMemory = pIdSub;
    listPrehled->clear();
    if (pIdSub > 0) {
        const DIdedi::TDASqlParams p{{QStringLiteral("S"), pIdSub}};
        const bool obakce = DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from OBAKCE"), fvDB);
        const bool olm = fvSlucParams.uKodProg.compare(QLatin1String("Olm"), Qt::CaseInsensitive) == 0;
        for (const TRadekPrehledu& r : kPrehled) {
            const QString tabulky = Q(r.tabulky);
            // Without a single row in OBAKCE these three rows are left out, and their tables are
            // not queried.
            if (!obakce && (tabulky == QLatin1String("OBAKCE") || tabulky == QLatin1String("OBAKCE_POL_CENA") ||
                            tabulky == QLatin1String("PLNENI")))
                continue;
            const qint64 pocet = DIdedi::DA_SqlGetInt64(dotazPoctu(r.odkazy), fvDB, nullptr, 0, p);
            QString program = Q(r.program);
            if (tabulky == QLatin1String("SUBSPIS"))
                program = olm && pocet > 0 &&
                                  !DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from SUBSPIS where ID_SUB = "
                                                                       ":S and ZDROJ = '0000'"),
                                                        fvDB, p)
                              ? QStringLiteral("(Olm)")
                              : QStringLiteral("(Varg)");
            auto* it = new QTreeWidgetItem;
            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            it->setText(colProgram, program);
            it->setText(colPocet, DAFormatSettings::FormatCount(pocet));
            it->setTextAlignment(colPocet, Qt::AlignCenter);
            it->setText(colPopis, Q(r.popis));
            it->setText(colTabulka, tabulky);
            const bool vlastni = p_JeTabulkaProgramu(program);
            // The program's own tables with references start ticked. Rows of other programs are
            // red and start unticked, and prehledZmenen does not let the user tick them.
            it->setCheckState(colPouzit, vlastni && pocet > 0 ? Qt::Checked : Qt::Unchecked);
            const QBrush barva(vlastni ? Qt::blue : Qt::red);
            for (int c = 0; c < 5; ++c) it->setForeground(c, barva);
            listPrehled->addTopLevelItem(it);
        }
    }
    // The new rows and ticks decide whether the merged subject may be deleted, so this has to
    // follow the filling.
    p_NastavNemazat();
    fvPrehledNoChange = false;
}

void TfrmDASubSluc::prehledZmenen(QTreeWidgetItem* pItem, int pColumn) {
    if (fvPrehledNoChange || pColumn != colPouzit) return;
    // The setCheckState calls below fire itemChanged again; the flag stops the method from calling
    // itself through them.
    fvPrehledNoChange = true;
    if (!p_JeTabulkaProgramu(pItem->text(colProgram))) {
        pItem->setCheckState(colPouzit, Qt::Unchecked);
    } else {
        const QString t = pItem->text(colTabulka);
        // VRAK and ODPEVI are always ticked or unticked together, whichever of them the user
        // clicks.
        QTreeWidgetItem* druhy = t == QLatin1String("VRAK")     ? radekPrehledu(QStringLiteral("ODPEVI"))
                                 : t == QLatin1String("ODPEVI") ? radekPrehledu(QStringLiteral("VRAK"))
                                                                : nullptr;
        if (druhy) druhy->setCheckState(colPouzit, pItem->checkState(colPouzit));
        p_NastavNemazat();
    }
    fvPrehledNoChange = false;
}

void TfrmDASubSluc::p_NastavNemazat() {
    // Deleting the merged subject is allowed only if no references would be left on it. So the
    // other tables must be set to automatic transfer, and an unticked row with a count above zero
    // is enough to forbid it.
    bool povolen = cbOtherTabs->isChecked();
    if (povolen) {
        for (int i = 0; i < listPrehled->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = listPrehled->topLevelItem(i);
            if (it->text(colPocet).toLongLong() > 0 && it->checkState(colPouzit) != Qt::Checked) {
                povolen = false;
                break;
            }
        }
    }
    const qint64 vysl = idVysledny();
    const qint64 sluc = idSlucovany();
    if (povolen && vysl > 0 && sluc > 0 && fvDB) {
        const DIdedi::TDASqlParams p{{QStringLiteral("V"), vysl}, {QStringLiteral("S"), sluc}};
        // Looks for a result subject that is itself a branch of the merged one, its ID_SUBSID
        // pointing to that subject and not to itself. Deleting the parent would then remove the
        // record its result hangs on.
        const bool provozovnaSlucovaneho = DIdedi::DA_SqlExists(
            QStringLiteral("select first 1 1 from SUBJEKT where ID_SUB = :V and ID_SUBSID <> ID_SUB and ID_SUBSID = :S"),
            fvDB, p);
        if (provozovnaSlucovaneho &&
            DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from SUBJEKT where ID_SUBSID = :S and ID_SUBSID <> "
                                                "ID_SUB"),
                                 fvDB, {{QStringLiteral("S"), sluc}}))
            povolen = false;
    }
    chkNemazat->setEnabled(povolen);
    // A forbidden deletion forces the tick on. When deletion becomes possible again the box is
    // only enabled and the tick stays, so the user has to clear it deliberately.
    if (!povolen) chkNemazat->setChecked(true);
}

void TfrmDASubSluc::btnSlucClick() {
    const qint64 vysl = idVysledny();
    const qint64 sluc = idSlucovany();
    // 1
    if (TGeh::ProgIsOlm8Obec() && !TDAMzpKontrola::KontrolaKomentaruUSubjektu(fvDB, {sluc})) return;
    // 2
    if (!chkNemazat->isChecked() && sluc > 0) {
        const qint64 skupina = SubSluzby::IdSkupinySubjektu(sluc, fvDB);
        SubSluzby::TProvozniCelekUdaje pc;
        if (skupina > 0 && SubSluzby::GetPc(skupina, pc, fvDB) &&
            RIdiro::DA_BoxQuestYesNo(QStringLiteral("Pozor, sloučený subjekt je vázán na provozní celek (%1). "
                                                    "Sloučením bude tato vazba na provozní celek odstraněna.\r\n"
                                                    "Chcete pokračovat?")
                                         .arg(pc.NAZEV)) != RIdiro::IDYES)
            return;
    }
    // 3
    QStringList tabulky;
    for (int i = 0; i < listPrehled->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = listPrehled->topLevelItem(i);
        if (it->checkState(colPouzit) != Qt::Checked) continue;
        // A row can stand for several tables: "ZARIZENI,ZARSKLAD,ZARSKLADKA,SCHVALODP" adds four
        // entries, while "ODBER(0)" goes in whole with its suffix.
        for (const QString& t : it->text(colTabulka).split(QLatin1Char(',')))
            if (!t.trimmed().isEmpty()) tabulky << t.trimmed();
    }
    if (cbOtherTabs->isChecked()) tabulky << QStringLiteral("OTHER");
    // Together with the identifier choice set below, this is how the form's settings reach the
    // merge. After it, pending work in an active default transaction is committed; commitRetaining
    // keeps that transaction running for the calls that follow.
    fvSlucParams.uSlucTabulky = tabulky;
    // 4
    if (fvDB && fvDB->connected() && fvDB->defaultTransaction()->active()) fvDB->defaultTransaction()->commitRetaining();
    // 5
    fvSlucParams.uPrenestIczIcp = chkPrenestIczIcp->isVisibleTo(this) && chkPrenestIczIcp->isChecked();
    // 6
    fvOk = DA_SloucitSubjekty(fvDB, fvDBFile, fvSlucParams, vysl, sluc, chkNemazat->isChecked(), false, true);
    // After a failed merge the form stays open with its settings, and fvOk remains false for the
    // caller unless a later attempt succeeds.
    if (fvOk) accept();
}
