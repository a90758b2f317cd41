/*
 * Edits one identification sheet of hazardous waste, a record of IDLIST, in a form of three pages.
 * exec first calls p_Otevri, which gives a new record its key or lets p_Nacti fill the form from
 * the database. The widgets and the FId keys then hold the working values until done calls p_Uloz,
 * which writes them to the data set, posts and commits. The caller must have the data set in edit
 * or insert state, as p_Nastav writes nothing otherwise. m_nacita, m_zobrazen and m_unReakce keep
 * filling by code apart from the user's input.
 */
#include "fIdLU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <initializer_list>

#include "ADateEdit.h"
#include "ADialog.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fSubK.h"
#include "uAKomponenty.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"
#include "uKontakty.h"
#include "uDelkaPole.h"

std::function<int(TfrmIdLU&)> TfrmIdLU::OnExecModal;

namespace {

// TabFocus lets the keyboard reach the button, while a mouse click on it leaves the focus in the
// field the user was in.
QToolButton* tlacitko(QWidget* pRodic, const char* pJmeno, const QString& pHint,
                      const QString& pText = QStringLiteral("...")) {
    auto* b = new QToolButton(pRodic);
    b->setObjectName(QLatin1String(pJmeno));
    b->setText(pText);
    b->setToolTip(pHint);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// pMax 0 leaves Qt's own length limit. The colour rule is applied here to read-only edits; for an
// edit that needs other flags the caller applies it, as p_Vytvor does for edtKodOdp and edtKtg.
QLineEdit* editace(QWidget* pRodic, const char* pJmeno, bool pJenCteni = false, int pMax = 0) {
    auto* e = new QLineEdit(pRodic);
    e->setObjectName(QLatin1String(pJmeno));
    e->setReadOnly(pJenCteni);
    if (pMax > 0) e->setMaxLength(pMax);
    if (pJenCteni) uAKomponenty::ApplyColorRule(e, true, true, false);
    return e;
}

QPlainTextEdit* memo(QWidget* pRodic, const char* pJmeno) {
    auto* m = new QPlainTextEdit(pRodic);
    m->setObjectName(QLatin1String(pJmeno));
    // The sheet's texts are text blobs of IDLIST ("memTEXT1" stores TEXT1, "memKAP5_2"
    // KAP5_2, the other details TEXT9): any length.
    const QString jmeno = QLatin1String(pJmeno);
    // The object name decides. memOficNazev matches none of the tests, since it shows a text of
    // ADR32A and is not stored in the sheet. A new memo named by the memTEXT or memKAP pattern
    // must carry its exact column name after the first three letters.
    if (jmeno == QLatin1String("memOstUd"))
        uAKomponenty::SetMaxLength(m, 0, QStringLiteral("IDLIST.TEXT9"));
    else if (jmeno.startsWith(QLatin1String("memTEXT")) || jmeno.startsWith(QLatin1String("memKAP")))
        uAKomponenty::SetMaxLength(m, 0, QStringLiteral("IDLIST.") + jmeno.mid(3));
    // Tab leaves the memo instead of typing a tab character, so the form can be walked through by
    // keyboard.
    m->setTabChangesFocus(true);
    m->setMinimumHeight(30);
    return m;
}

// A labelled memo for a vertical layout.
void pridejMemo(QVBoxLayout* pLay, QWidget* pRodic, const QString& pPopis, QPlainTextEdit* pMemo) {
    auto* l = new QLabel(pPopis, pRodic);
    l->setWordWrap(true);
    l->setBuddy(pMemo);
    pLay->addWidget(l);
    // The stretch of 1 gives the memos of one layout equal shares of the spare height; the labels
    // keep their own.
    pLay->addWidget(pMemo, 1);
}

// The rows of a person in pMrizka of pBox: the name with the buttons of the contact list
// and of deleting the person, then the telephone and the e-mail. The edits are named
// pJmeno, pJmeno + "Tel" and pJmeno + "Email".
void radkyOsoby(QGroupBox* pBox, QGridLayout* pMrizka, const char* pJmeno, const char* pSeznam,
                const char* pSmazat, QLineEdit*& pEdit, QLineEdit*& pTel, QLineEdit*& pEmail,
                QToolButton*& pVyber, QToolButton*& pSmaz) {
    // The widgets come back through the references, so the form's members are set when this
    // returns. Rows 0 and 1 of the grid are taken; a caller adding to the same grid starts at row
    // 2, as the date of issue does in item 10.
    const QByteArray jmeno(pJmeno);
    pEdit = editace(pBox, pJmeno, true);
    pTel = editace(pBox, (jmeno + "Tel").constData(), true);
    pEmail = editace(pBox, (jmeno + "Email").constData(), true);
    pVyber = tlacitko(pBox, pSeznam, QStringLiteral("Seznam kontaktů"));
    pSmaz = tlacitko(pBox, pSmazat, QStringLiteral("Smazat osobu"), QStringLiteral("X"));
    pMrizka->addWidget(new QLabel(QStringLiteral("Jméno a příjmení"), pBox), 0, 0);
    pMrizka->addWidget(pEdit, 0, 1, 1, 3);
    pMrizka->addWidget(pVyber, 0, 4);
    pMrizka->addWidget(pSmaz, 0, 5);
    pMrizka->addWidget(new QLabel(QStringLiteral("Telefon"), pBox), 1, 0);
    pMrizka->addWidget(pTel, 1, 1);
    pMrizka->addWidget(new QLabel(QStringLiteral("E-mail"), pBox), 1, 2);
    pMrizka->addWidget(pEmail, 1, 3, 1, 3);
}

// The contact pId in the three edits, emptied when there is none; its key, 0 when none.
qint64 ukazKontakt(qint64 pId, QLineEdit* pJmeno, QLineEdit* pTel, QLineEdit* pEmail) {
    // A key whose contact cannot be read gives the same result as 0: blank edits and 0 returned.
    // The callers store the returned value as the new key, so a person who could not be shown is
    // not kept either, except in p_Nacti, which puts the keys back.
    TKontaktniOsoba k;
    const bool je = pId > 0 && TKontakty::GetKontakt(pId, k);
    pJmeno->setText(je ? k.CeleJmenoSTituly() : QString());
    pTel->setText(je ? k.Tel1 : QString());
    pEmail->setText(je ? k.Mail1 : QString());
    return je ? pId : 0;
}

// The subject pId into pSubjekt with the designation of its establishment ("0" shows
// empty); false when there is none.
bool nactiSubjekt(qint64 pId, DAdbtlm::TSubjekt& pSubjekt, QString& pOznaceni) {
    // Cleared before the first test, so p_SubjektP and p_SubjektV can show pOznaceni without
    // looking at the result: for a missing subject it is empty.
    pOznaceni.clear();
    if (pId <= 0 || !DAdbtlm::DA_NactiSubjekt(TGeh::Database(false), pSubjekt, pId)) return false;
    pOznaceni = DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(pSubjekt, false);
    if (pOznaceni == QStringLiteral("0")) pOznaceni.clear();
    return true;
}

// The sheet's text columns shown in memos and edits, loaded and saved alike.
const std::pair<QPlainTextEdit * TfrmIdLU::*, const char*> kMemy[] = {
    {&TfrmIdLU::memTEXT1, "TEXT1"},     {&TfrmIdLU::memTEXT2, "TEXT2"},    {&TfrmIdLU::memTEXT3, "TEXT3"},
    {&TfrmIdLU::memTEXT4, "TEXT4"},     {&TfrmIdLU::memTEXT5, "TEXT5"},    {&TfrmIdLU::memTEXT6, "TEXT6"},
    {&TfrmIdLU::memTEXT7, "TEXT7"},     {&TfrmIdLU::memTEXT8, "TEXT8"},    {&TfrmIdLU::memKAP5_1A, "KAP5_1A"},
    {&TfrmIdLU::memKAP5_1B, "KAP5_1B"}, {&TfrmIdLU::memKAP5_2, "KAP5_2"},  {&TfrmIdLU::memKAP5_3, "KAP5_3"},
    {&TfrmIdLU::memKAP5_4, "KAP5_4"},   {&TfrmIdLU::memKAP6_2, "KAP6_2"},  {&TfrmIdLU::memKAP6_3, "KAP6_3"},
    {&TfrmIdLU::memKAP7_1A, "KAP7_1A"}, {&TfrmIdLU::memKAP7_1B, "KAP7_1B"}};
// The same scheme for single-line edits: p_Nacti and p_Uloz go through the pairs, so a pair added
// here needs its edit created in p_StranaOpatreni.
const std::pair<QLineEdit * TfrmIdLU::*, const char*> kOchrany[] = {{&TfrmIdLU::edtOCHR1, "OCHR1"},
                                                                    {&TfrmIdLU::edtOCHR2, "OCHR2"},
                                                                    {&TfrmIdLU::edtOCHR3, "OCHR3"},
                                                                    {&TfrmIdLU::edtOCHR4, "OCHR4"}};

const QString kPredvyplnHint = QStringLiteral("Předvyplnit názvy podkapitol dle legislativy");

// A memo of a chapter's page: where it goes, its name and its label.
struct TMemoStrany {
    // A reference to the form's pointer, not a copy: pridejStranu creates the memo and assigns it
    // straight to the member given in the list.
    QPlainTextEdit*& memo;
    const char* jmeno;
    QString popis;
};

// A page pTitul of pZalozky with the labelled memos pMemy.
void pridejStranu(QTabWidget* pZalozky, const QString& pTitul, std::initializer_list<TMemoStrany> pMemy) {
    // Created without a parent; addTab makes the page a child of the tab widget, which then owns
    // it together with its memos.
    auto* strana = new QWidget;
    auto* l = new QVBoxLayout(strana);
    // Has to run before the loop below, because pridejMemo takes the pointer by value and would
    // otherwise get a member not yet set.
    for (const TMemoStrany& m : pMemy) m.memo = memo(strana, m.jmeno);
    for (const TMemoStrany& m : pMemy) pridejMemo(l, strana, m.popis, m.memo);
    pZalozky->addTab(strana, pTitul);
}

// The page "Předchozí údaje" of pZalozky: the memo pMemo under its label pPopis, above
// it the button pTlacitko that fills the memo with the chapter's headings.
void pridejPredchoziStranu(QTabWidget* pZalozky, const char* pMemo, const char* pTlacitko,
                           const QString& pPopis, QPlainTextEdit*& pMemoPole, QToolButton*& pPredvypln) {
    // The button is just created here; p_Vytvor connects it to p_Predvypln with the headings of
    // its chapter.
    auto* strana = new QWidget;
    auto* l = new QVBoxLayout(strana);
    pMemoPole = memo(strana, pMemo);
    pPredvypln = tlacitko(strana, pTlacitko, kPredvyplnHint, QStringLiteral("Předvyplnit"));
    l->addWidget(pPredvypln, 0, Qt::AlignLeft);
    pridejMemo(l, strana, pPopis, pMemoPole);
    pZalozky->addTab(strana, QStringLiteral("Předchozí údaje"));
}

}  // namespace

// The constructor builds the widgets and does not read the record; that waits for exec. In between
// the caller can set hooks and flags such as FLovUpresneni, FValidaceOdpadu, FPridelSub and
// fvSabl, or call Predvyplnit.
TfrmIdLU::TfrmIdLU(db::DataSet* pDataSet, QWidget* pParent)
    : QDialog(pParent), FDataSet(pDataSet), FIlnoVlastnosti(std::make_unique<TILNOVlastnosti>()) {
    setObjectName(QStringLiteral("frmIdLU"));
    setWindowTitle(QStringLiteral("Identifikační list nebezpečného odpadu"));
    p_Vytvor();
}

TfrmIdLU::~TfrmIdLU() = default;

// Notes the request for later. p_Otevri uses it when the record is being inserted and looks up a
// template by pKod, so it has to be called before exec; on an edited record p_Otevri passes it
// over.
void TfrmIdLU::Predvyplnit(const QString& pKod, const QString& pKtg) {
    FPredvyplnit = true;
    FPredKod = pKod;
    FPredKtg = pKtg;
}

void TfrmIdLU::p_Vytvor() {
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(8, 8, 8, 8);
    lay->setSpacing(6);

    // Header.
    auto* hl = new QHBoxLayout;
    hl->addWidget(new QLabel(QStringLiteral("Kód odpadu"), this));
    edtKodOdp = editace(this, "edtKodOdp", false, 8);
    edtKodOdp->setFixedWidth(80);
    uAKomponenty::ApplyColorRule(edtKodOdp, false, true, true);
    hl->addWidget(edtKodOdp);
    btnKtl = tlacitko(this, "btnKtl", QStringLiteral("Katalog odpadů"));
    hl->addWidget(btnKtl);
    hl->addWidget(new QLabel(QStringLiteral("Ktg."), this));
    edtKtg = editace(this, "edtKtg", false, 1);
    edtKtg->setFixedWidth(30);
    uAKomponenty::ApplyColorRule(edtKtg, false, true, true);
    hl->addWidget(edtKtg);
    hl->addWidget(new QLabel(QStringLiteral("Název odpadu"), this));
    edtOdp = editace(this, "edtOdp", true);
    // ClickFocus keeps Tab out of the derived name, while a click can still select its text for
    // copying.
    edtOdp->setFocusPolicy(Qt::ClickFocus);
    hl->addWidget(edtOdp, 2);
    hl->addWidget(new QLabel(QStringLiteral("Upřesnění"), this));
    cmbUpres = new QComboBox(this);
    cmbUpres->setObjectName(QStringLiteral("cmbUpres"));
    cmbUpres->setEditable(true);
    cmbUpres->setMinimumWidth(200);
    cmbUpres->setMaxVisibleItems(20);
    hl->addWidget(cmbUpres, 1);
    btnUpr = tlacitko(this, "btnUpr", QStringLiteral("Seznam upřesnění"));
    hl->addWidget(btnUpr);
    lay->addLayout(hl);

    // The pages have to be built before the connections below, which use widgets such as edtPopis,
    // btnSubP and btnPredvypln51 that the page methods create.
    pgcHlavni = new QTabWidget(this);
    pgcHlavni->setObjectName(QStringLiteral("pgcHlavni"));
    pgcHlavni->addTab(p_StranaZaklad(), QStringLiteral("Základní údaje"));
    pgcHlavni->addTab(p_StranaVlastnosti(), QStringLiteral("Vlastnosti odpadu"));
    pgcHlavni->addTab(p_StranaOpatreni(), QStringLiteral("Bezpečnostní opatření"));
    lay->addWidget(pgcHlavni, 1);

    auto* dl = new QHBoxLayout;
    btnHelp = new QPushButton(QStringLiteral("Nápověda"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    // Push buttons in a QDialog are auto-default otherwise, and Enter in the form could press one.
    // Here Enter moves on between the edits and F12 confirms.
    for (QPushButton* b : {btnHelp, btnOk, btnStorno}) b->setAutoDefault(false);
    dl->addWidget(btnHelp);
    dl->addStretch();
    dl->addWidget(btnOk);
    dl->addWidget(btnStorno);
    lay->addLayout(dl);

    // Reactions.
    guard::connect(DAlog::lcTransport(), btnHelp, &QPushButton::clicked, this, [this] {
        if (FHelp) FHelp();
    });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnKtl, &QToolButton::clicked, this, &TfrmIdLU::p_Katalog);
    guard::connect(DAlog::lcTransport(), btnUpr, &QToolButton::clicked, this, &TfrmIdLU::p_Upresneni);
    guard::connect(DAlog::lcTransport(), edtKodOdp, &QLineEdit::textChanged, this, [this] { p_KodZmenen(); });
    // Covers what the key filter does not stop, such as pasted text. "n" becomes "N" by a second
    // setText, whose own signal finds nothing left to change; "x" brings the warning and the
    // clearing, whose signal ends at the test for an empty text.
    guard::connect(DAlog::lcTransport(), edtKtg, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) return;
        const QString u = t.toUpper();
        if (u.at(0) != QLatin1Char('N') && u.at(0) != QLatin1Char('O')) {
            RIdiro::DA_BoxWarn(QStringLiteral("Kategorie může být pouze O nebo N!"));
            edtKtg->clear();
            return;
        }
        if (u != t) edtKtg->setText(u);
    });
    // textEdited comes from the user's editing and not from setText, so loading a sheet does not
    // mark the form as changed. edtKtg needs both signals: the one above checks the text, this one
    // notes the change.
    guard::connect(DAlog::lcTransport(), edtKtg, &QLineEdit::textEdited, this, [this] { fvModi = true; });
    for (QLineEdit* e : {edtPopis, edtAdr, edtTrida, edtCislice, edtDoplUdaje})
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textEdited, this, [this] { fvModi = true; });
    // editTextChanged comes for setEditText too, so m_nacita has to tell loading from a change
    // made by the user.
    guard::connect(DAlog::lcTransport(), cmbUpres, &QComboBox::editTextChanged, this, [this] {
        if (!m_nacita) fvModi = true;
    });
    // The present key goes in and the chosen one is taken from id. A cancelled list or a key of 0
    // leaves the subject alone; emptying it is up to the X button, which passes 0.
    guard::connect(DAlog::lcTransport(), btnSubP, &QToolButton::clicked, this, [this] {
        qint64 id = FIdSubP;
        if (TIdList::GetLovSub(id) && id > 0) p_SubjektP(id);
    });
    guard::connect(DAlog::lcTransport(), btnSubDelP, &QToolButton::clicked, this, [this] { p_SubjektP(0); });
    guard::connect(DAlog::lcTransport(), btnSubVVyber, &QToolButton::clicked, this, [this] {
        qint64 id = FIdSubV;
        if (TIdList::GetLovSub(id) && id > 0) p_SubjektV(id);
    });
    guard::connect(DAlog::lcTransport(), btnSubVDel, &QToolButton::clicked, this, [this] { p_SubjektV(0); });
    // Both persons, of item 4 and of item 10, are chosen with the item 4 subject handed to the
    // contact list; a subject that cannot be read goes there as 0. The result 0 means that nothing
    // was chosen, and the callers then keep the person shown.
    auto kontakt = [this]() -> qint64 {
        DAdbtlm::TSubjekt s;
        const qint64 sub =
            FIdSubP > 0 && DAdbtlm::DA_NactiSubjekt(TGeh::Database(false), s, FIdSubP) ? FIdSubP : 0;
        TKontaktniOsoba k;
        if (!TfrmSubK::LovSubKontakt(TGeh::Database(false), sub, 0, k)) return 0;
        return k.IdKon;
    };
    // kontakt is captured by value, as the local lambda is gone once p_Vytvor returns, while the
    // connection lives on.
    guard::connect(DAlog::lcTransport(), btnKonP, &QToolButton::clicked, this, [this, kontakt] {
        if (const qint64 id = kontakt(); id > 0) p_KontaktP(id);
    });
    guard::connect(DAlog::lcTransport(), btnOprOsobaDelP, &QToolButton::clicked, this,
                   [this] { p_KontaktP(0); });
    guard::connect(DAlog::lcTransport(), btnKonJ, &QToolButton::clicked, this, [this, kontakt] {
        if (const qint64 id = kontakt(); id > 0) p_KontaktJ(id);
    });
    guard::connect(DAlog::lcTransport(), btnDelKonJ, &QToolButton::clicked, this, [this] { p_KontaktJ(0); });
    guard::connect(DAlog::lcTransport(), btnPredvypln51, &QToolButton::clicked, this, [this] {
        p_Predvypln(
            memTEXT1,
            QStringLiteral("5.1 Vzhled odpadu: a) skupenství:") + QString(44, QLatin1Char(' ')) +
                QStringLiteral("b) barva: \r\n5.2 Chemická stabilita:") + QString(64, QLatin1Char(' ')) +
                QStringLiteral("\r\n5.3 Možnost nebezpečných reakcí:") + QString(55, QLatin1Char(' ')) +
                QStringLiteral("\r\n5.4 Další informace:") + QString(67, QLatin1Char(' ')));
    });
    guard::connect(DAlog::lcTransport(), ASpeedButton1, &QToolButton::clicked, this, [this] {
        p_Predvypln(memTEXT2, QStringLiteral("6.2 Další nebezpečnosti:") + QString(24, QLatin1Char(' ')) +
                                  QStringLiteral("\r\n6.3 Složení, informace o nebezpečných složkách: "));
    });
    guard::connect(DAlog::lcTransport(), ASpeedButton2, &QToolButton::clicked, this, [this] {
        p_Predvypln(memTEXT3, QStringLiteral("a) způsob bezpečné přepravy:") + QString(3, QLatin1Char(' ')) +
                                  QStringLiteral("\r\nb) požadavky na soustřeďování: "));
    });

    for (QWidget* w : {static_cast<QWidget*>(edtKodOdp), static_cast<QWidget*>(edtKtg),
                       static_cast<QWidget*>(cmbUpres), static_cast<QWidget*>(boxUNcislo)})
        w->installEventFilter(this);
    // Runs after the pages are in the tab widget, so findChildren reaches their edits as well.
    // edtKodOdp and edtKtg are met for the second time, but Qt moves a filter already installed
    // instead of calling it twice.
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->installEventFilter(this);
    resize(1180, 700);
}

// The page is returned without a parent and p_Vytvor hands it to pgcHlavni. Item 4, item 10 and
// the additional data stand in rows 1 to 3 of the right column, beside the ADR box that spans all
// three; a box added between them needs that span changed too.
QWidget* TfrmIdLU::p_StranaZaklad() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(6, 6, 6, 6);
    auto* lp = new QHBoxLayout;
    lp->addWidget(new QLabel(QStringLiteral("Popis"), w));
    edtPopis = editace(w, "edtPopis", false, 60);
    lp->addWidget(edtPopis, 1);
    g->addLayout(lp, 0, 0, 1, 2);

    // 3. ADR
    auto* adr = new QGroupBox(QStringLiteral("3. ADR"), w);
    adr->setObjectName(QStringLiteral("grpAdr"));
    auto* ag = new QGridLayout(adr);
    ag->addWidget(new QLabel(QStringLiteral("Kemlerův kód"), adr), 0, 0);
    pnlKemlKod = new QLabel(adr);
    pnlKemlKod->setObjectName(QStringLiteral("pnlKemlKod"));
    pnlKemlKod->setAlignment(Qt::AlignCenter);
    pnlKemlKod->setMinimumSize(70, 24);
    pnlKemlKod->setStyleSheet(
        QStringLiteral("QLabel { background: #f28c00; border: 2px solid black; font-weight: bold; }"));
    ag->addWidget(pnlKemlKod, 0, 1);
    ag->addWidget(new QLabel(QStringLiteral("UN číslo"), adr), 1, 0);
    auto* ul = new QHBoxLayout;
    boxUNcislo = new QComboBox(adr);
    boxUNcislo->setObjectName(QStringLiteral("boxUNcislo"));
    boxUNcislo->setMinimumWidth(110);
    boxUNcislo->setStyleSheet(
        QStringLiteral("QComboBox { background: #f28c00; border: 2px solid black; font-weight: bold; }"));
    ul->addWidget(boxUNcislo, 1);
    btnUNCislo = tlacitko(adr, "btnUNCislo", QStringLiteral("Číselník UN čísel"));
    btnDelUn = tlacitko(adr, "btnDelUn", QStringLiteral("Smazat UN číslo"), QStringLiteral("X"));
    btnViceCisel =
        tlacitko(adr, "btnViceCisel", QStringLiteral("Zadat více UN čísel"), QStringLiteral("..."));
    btnUNCislo->setText(QStringLiteral("UN"));
    ul->addWidget(btnUNCislo);
    ul->addWidget(btnDelUn);
    ul->addWidget(btnViceCisel);
    ag->addLayout(ul, 1, 1);
    ag->addWidget(new QLabel(QStringLiteral("Oficiální název dle tabulky ADR 3.2.A:"), adr), 2, 0, 1, 2);
    memOficNazev = memo(adr, "memOficNazev");
    memOficNazev->setReadOnly(true);
    ag->addWidget(memOficNazev, 3, 0, 1, 2);
    ag->addWidget(new QLabel(QStringLiteral("Symbol dle ADR:"), adr), 0, 2);
    imgBezpZnNahled = new QLabel(adr);
    imgBezpZnNahled->setObjectName(QStringLiteral("imgBezpZnNahled"));
    imgBezpZnNahled->setFixedSize(64, 64);
    imgBezpZnNahled->setScaledContents(true);
    ag->addWidget(imgBezpZnNahled, 1, 2, 3, 1, Qt::AlignTop);
    ag->addWidget(new QLabel(QStringLiteral("Bezpečnostní značky:"), adr), 4, 0);
    boxZnacka = new QComboBox(adr);
    boxZnacka->setObjectName(QStringLiteral("boxZnacka"));
    ag->addWidget(boxZnacka, 4, 1, 1, 2);
    auto* tl = new QGridLayout;
    tl->addWidget(new QLabel(QStringLiteral("Třída"), adr), 0, 0);
    edtTrida = editace(adr, "edtTrida", false, 5);
    tl->addWidget(edtTrida, 0, 1);
    tl->addWidget(new QLabel(QStringLiteral("Obal. skup."), adr), 0, 2);
    edtCislice = editace(adr, "edtCislice", false, 8);
    tl->addWidget(edtCislice, 0, 3);
    tl->addWidget(new QLabel(QStringLiteral("Klasifikační kód"), adr), 1, 0);
    edtKlasifikace = editace(adr, "edtKlasifikace", true);
    tl->addWidget(edtKlasifikace, 1, 1);
    tl->addWidget(new QLabel(QStringLiteral("LQ"), adr), 1, 2);
    edtLQ = editace(adr, "edtLQ", true);
    tl->addWidget(edtLQ, 1, 3);
    tl->addWidget(new QLabel(QStringLiteral("Poznámka ADR"), adr), 2, 0);
    edtAdr = editace(adr, "edtAdr", false, 80);
    tl->addWidget(edtAdr, 2, 1, 1, 3);
    ag->addLayout(tl, 5, 0, 1, 3);
    g->addWidget(adr, 1, 0, 3, 1);

    // 4. producer or authorised person
    auto* sp = new QGroupBox(QStringLiteral("4. Původce odpadu nebo oprávněná osoba"), w);
    sp->setObjectName(QStringLiteral("grpSubP"));
    auto* sg = new QGridLayout(sp);
    edtSubPIco = editace(sp, "edtSubPIco", true);
    edtSubPNazev = editace(sp, "edtSubPNazev", true);
    edtSubPIcz = editace(sp, "edtSubPIcz", true);
    edtSubPUlice = editace(sp, "edtSubPUlice", true);
    edtSubPObec = editace(sp, "edtSubPObec", true);
    edtSubPPSC = editace(sp, "edtSubPPSC", true);
    btnSubP = tlacitko(sp, "btnSubP", QStringLiteral("Seznam subjektů"));
    btnSubDelP = tlacitko(sp, "btnSubDelP", QStringLiteral("Smazat subjekt"), QStringLiteral("X"));
    sg->addWidget(new QLabel(QStringLiteral("IČO"), sp), 0, 0);
    sg->addWidget(edtSubPIco, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("IČZ/IČP"), sp), 0, 2);
    sg->addWidget(edtSubPIcz, 0, 3);
    sg->addWidget(btnSubP, 0, 4);
    sg->addWidget(btnSubDelP, 0, 5);
    sg->addWidget(new QLabel(QStringLiteral("Název"), sp), 1, 0);
    sg->addWidget(edtSubPNazev, 1, 1, 1, 5);
    sg->addWidget(new QLabel(QStringLiteral("Ulice a ČP"), sp), 2, 0);
    sg->addWidget(edtSubPUlice, 2, 1, 1, 5);
    sg->addWidget(new QLabel(QStringLiteral("Obec"), sp), 3, 0);
    sg->addWidget(edtSubPObec, 3, 1);
    sg->addWidget(new QLabel(QStringLiteral("PSČ"), sp), 3, 2);
    sg->addWidget(edtSubPPSC, 3, 3, 1, 3);
    auto* op = new QGroupBox(QStringLiteral("Osoba oprávněná jednat"), sp);
    auto* og = new QGridLayout(op);
    radkyOsoby(op, og, "edtOpravnenaP", "btnKonP", "btnOprOsobaDelP", edtOpravnenaP, edtOpravnenaPTel,
               edtOpravnenaPEmail, btnKonP, btnOprOsobaDelP);
    sg->addWidget(op, 4, 0, 1, 6);
    g->addWidget(sp, 1, 1);

    // 10. prepared by
    auto* zp = new QGroupBox(QStringLiteral("10. Identifikační list nebezpečného odpadu zpracoval"), w);
    zp->setObjectName(QStringLiteral("grpZpracoval"));
    auto* zg = new QGridLayout(zp);
    radkyOsoby(zp, zg, "edtOpravnenaJ", "btnKonJ", "btnDelKonJ", edtOpravnenaJ, edtOpravnenaJTel,
               edtOpravnenaJEmail, btnKonJ, btnDelKonJ);
    dtDatumVyhotoveni = new TADateEdit(zp);
    dtDatumVyhotoveni->setObjectName(QStringLiteral("dtDatumVyhotoveni"));
    dtDatumVyhotoveni->Loaded();
    zg->addWidget(new QLabel(QStringLiteral("Datum vyhotovení"), zp), 2, 0);
    zg->addWidget(dtDatumVyhotoveni, 2, 1);
    g->addWidget(zp, 2, 1);

    auto* du = new QGroupBox(QStringLiteral("Doplňující údaje pro označení  sběrového prostředku"), w);
    auto* dl = new QHBoxLayout(du);
    edtDoplUdaje = editace(du, "edtDoplUdaje", false, 500);
    dl->addWidget(edtDoplUdaje);
    g->addWidget(du, 3, 1);

    // p_Otevri hides this box unless FPridelSub is set. Hidden or not, FIdSubV is read and saved,
    // so a sheet keeps its assignment when it is edited in a form that does not show it.
    grpPridelSub = new QGroupBox(QStringLiteral("Přidělení ILNO k subjektu"), w);
    grpPridelSub->setObjectName(QStringLiteral("grpPridelSub"));
    auto* pg = new QGridLayout(grpPridelSub);
    edtSubVNazev = editace(grpPridelSub, "edtSubVNazev", true);
    edtSubVIczIcp = editace(grpPridelSub, "edtSubVIczIcp", true);
    edtSubVIco = editace(grpPridelSub, "edtSubVIco", true);
    edtSubVZuj = editace(grpPridelSub, "edtSubVZuj", true);
    btnSubVVyber = tlacitko(grpPridelSub, "btnSubVVyber", QStringLiteral("Seznam subjektů"));
    btnSubVDel = tlacitko(grpPridelSub, "btnSubVDel", QStringLiteral("Smazat subjekt"), QStringLiteral("X"));
    pg->addWidget(new QLabel(QStringLiteral("Název"), grpPridelSub), 0, 0);
    pg->addWidget(edtSubVNazev, 0, 1, 1, 5);
    pg->addWidget(btnSubVVyber, 0, 6);
    pg->addWidget(btnSubVDel, 0, 7);
    pg->addWidget(new QLabel(QStringLiteral("IČZ/IČP"), grpPridelSub), 1, 0);
    pg->addWidget(edtSubVIczIcp, 1, 1);
    pg->addWidget(new QLabel(QStringLiteral("IČO"), grpPridelSub), 1, 2);
    pg->addWidget(edtSubVIco, 1, 3);
    pg->addWidget(new QLabel(QStringLiteral("ZÚJ"), grpPridelSub), 1, 4);
    pg->addWidget(edtSubVZuj, 1, 5, 1, 3);
    g->addWidget(grpPridelSub, 4, 0, 1, 2);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(5, 1);

    // Refilling the box changes its index as well, so code that does it turns m_unReakce off
    // around the change, as p_Otevri does around clear.
    guard::connect(DAlog::lcTransport(), boxUNcislo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_unReakce) p_UnZmena();
    });
    guard::connect(DAlog::lcTransport(), btnUNCislo, &QToolButton::clicked, this, &TfrmIdLU::p_UnLov);
    guard::connect(DAlog::lcTransport(), btnViceCisel, &QToolButton::clicked, this, &TfrmIdLU::p_UnVice);
    guard::connect(DAlog::lcTransport(), btnDelUn, &QToolButton::clicked, this, &TfrmIdLU::p_UnSmaz);
    guard::connect(DAlog::lcTransport(), boxZnacka, &QComboBox::currentIndexChanged, this,
                   [this] { p_ZnackaZmena(); });
    return w;
}

// Chapters 5 and 6 each offer two separate sets of columns. For chapter 5 the first tab has single
// memos, KAP5_1A to KAP5_4, and the second has one joint memo, TEXT1. Loading and saving handle
// both sets through kMemy and copy nothing from one to the other.
QWidget* TfrmIdLU::p_StranaVlastnosti() {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(6, 6, 6, 6);
    auto* g5 = new QGroupBox(QStringLiteral("5. Fyzikální a chemické vlastnosti odpadu"), w);
    auto* l5 = new QVBoxLayout(g5);
    pgc5 = new QTabWidget(g5);
    pgc5->setObjectName(QStringLiteral("pgc5"));
    pridejStranu(pgc5, QStringLiteral("Aktuální údaje"),
                 {{memKAP5_1A, "memKAP5_1A", QStringLiteral("5.1 a) Skupenství")},
                  {memKAP5_1B, "memKAP5_1B", QStringLiteral("5.1 b) Barva")},
                  {memKAP5_2, "memKAP5_2", QStringLiteral("5.2 Chemická stabilita")},
                  {memKAP5_3, "memKAP5_3", QStringLiteral("5.3 Možnost nebezpečných reakcí")},
                  {memKAP5_4, "memKAP5_4", QStringLiteral("5.4 Další informace")}});
    pridejPredchoziStranu(
        pgc5, "memTEXT1", "btnPredvypln51",
        QStringLiteral(
            "5.1 Vzhled odpadu (skupenství, barva), 5.2 Chemická stabilita, 5.3 Možnost nebezpečných "
            "reakcí a 5.4 Další informace (s ohledem na bezpečnost práce a ochranu zdraví a ochranu "
            "životního prostředí)"),
        memTEXT1, btnPredvypln51);
    l5->addWidget(pgc5);
    h->addWidget(g5, 2);

    auto* g6 = new QGroupBox(QStringLiteral("6. Identifikace nebezpečnosti"), w);
    auto* l6 = new QVBoxLayout(g6);
    l6->addWidget(
        new QLabel(QStringLiteral("6.1 Klasifikace nebezpečného odpadu a 6.4 Grafické symboly"), g6));
    l6->addWidget(p_MrizkaVlastnosti());
    pgc6 = new QTabWidget(g6);
    pgc6->setObjectName(QStringLiteral("pgc6"));
    pridejStranu(
        pgc6, QStringLiteral("Aktualní údaje"),
        {{memKAP6_2, "memKAP6_2", QStringLiteral("6.2 Další nebezpečnost")},
         {memKAP6_3, "memKAP6_3", QStringLiteral("6.3 Složení, informace o nebezpečných složkách")}});
    // The joint memo of chapter 6 is TEXT2 and its button is ASpeedButton1; chapter 7 has TEXT3
    // with ASpeedButton2. The button names do not show the chapter, so the pairs are best checked
    // against the connections in p_Vytvor.
    pridejPredchoziStranu(
        pgc6, "memTEXT2", "ASpeedButton1",
        QStringLiteral("6.2 Další nebezpečnost a 6.3 Složení, informace o nebezpečných složkách"), memTEXT2,
        ASpeedButton1);
    l6->addWidget(pgc6, 1);
    h->addWidget(g6, 3);
    return w;
}

QWidget* TfrmIdLU::p_StranaOpatreni() {
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(6, 6, 6, 6);
    auto* g7 = new QGroupBox(QStringLiteral("7. Požadavky pro bezpečné soustřeďování odpadu"), w);
    auto* l7 = new QVBoxLayout(g7);
    l7->addWidget(new QLabel(
        QStringLiteral("7.1 Technická opatření (způsob bezpečné přepravy, požadavky na soustřeďování)"), g7));
    pgc7 = new QTabWidget(g7);
    pgc7->setObjectName(QStringLiteral("pgc7"));
    pridejStranu(pgc7, QStringLiteral("Aktuální údaje"),
                 {{memKAP7_1A, "memKAP7_1A", QStringLiteral("a) způsob bezpečné přepravy")},
                  {memKAP7_1B, "memKAP7_1B", QStringLiteral("b) požadavky na soustřeďování")}});
    pridejPredchoziStranu(pgc7, "memTEXT3", "ASpeedButton2",
                          QStringLiteral("způsob bezpečné přepravy, požadavky na soustřeďování"), memTEXT3,
                          ASpeedButton2);
    l7->addWidget(pgc7, 1);
    l7->addWidget(new QLabel(QStringLiteral("7.2 Doporučené ochranné pracovní prostředky"), g7));
    auto* f7 = new QFormLayout;
    edtOCHR1 = editace(g7, "edtOCHR1");
    edtOCHR2 = editace(g7, "edtOCHR2");
    edtOCHR3 = editace(g7, "edtOCHR3");
    edtOCHR4 = editace(g7, "edtOCHR4");
    f7->addRow(QStringLiteral("a) dýchací orgány"), edtOCHR1);
    f7->addRow(QStringLiteral("b) oči"), edtOCHR2);
    f7->addRow(QStringLiteral("c) ruce"), edtOCHR3);
    f7->addRow(QStringLiteral("d) ostatní části těla"), edtOCHR4);
    l7->addLayout(f7);
    g->addWidget(g7, 0, 0, 2, 1);

    auto* g8 = new QGroupBox(QStringLiteral("8. Opatření při nehodách, haváriích a požárech"), w);
    auto* l8 = new QVBoxLayout(g8);
    // The column numbers do not follow the numbering of chapter 8: 8.1 is TEXT5, 8.2 is TEXT6, 8.3
    // is TEXT7, 8.4 is TEXT4 and 8.5 is TEXT8. When the rows are moved, each memo must stay with
    // its label, or texts already stored appear under another heading.
    memTEXT5 = memo(g8, "memTEXT5");
    memTEXT6 = memo(g8, "memTEXT6");
    memTEXT7 = memo(g8, "memTEXT7");
    memTEXT4 = memo(g8, "memTEXT4");
    memTEXT8 = memo(g8, "memTEXT8");
    pridejMemo(l8, g8, QStringLiteral("8.1 Opatření v případě náhodného úniku"), memTEXT5);
    pridejMemo(l8, g8, QStringLiteral("8.2 První pomoc (popis poskytnutí první pomoci)"), memTEXT6);
    pridejMemo(l8, g8, QStringLiteral("8.3 Metody a materiály pro omezení úniku, další pokyny"), memTEXT7);
    pridejMemo(l8, g8, QStringLiteral("8.4 Protipožární vybavení (hasiva, pokyny pro hasiče)"), memTEXT4);
    pridejMemo(l8, g8, QStringLiteral("8.5 Významná telefonní čísla"), memTEXT8);
    g->addWidget(g8, 0, 1);
    auto* g9 = new QGroupBox(QStringLiteral("9. Ostatní důležité údaje"), w);
    auto* l9 = new QVBoxLayout(g9);
    // Not a member of kMemy, because p_Nacti joins three columns into this memo and p_Uloz stores
    // it in one.
    memOstUd = memo(g9, "memOstUd");
    memOstUd->setMinimumHeight(70);
    l9->addWidget(memOstUd);
    g->addWidget(g9, 1, 1);
    g->setRowStretch(0, 3);
    g->setRowStretch(1, 1);
    return w;
}

// --- Record access ---------------------------------------------------------------

bool TfrmIdLU::p_Edituje() const {
    return FDataSet &&
           (FDataSet->state() == db::DataSetState::Edit || FDataSet->state() == db::DataSetState::Insert);
}

// A column the data set does not carry reads as an empty text instead of failing.
QString TfrmIdLU::p_Text(const char* pPole) const {
    const QString n = QLatin1String(pPole);
    return FDataSet && FDataSet->findField(n) ? FDataSet->asString(n) : QString();
}

// Null, a missing column and a missing data set all give 0, which the form uses for "no
// reference". For subjects and contacts klic in p_Uloz turns 0 back into null.
qint64 TfrmIdLU::p_Id(const char* pPole) const {
    const QString n = QLatin1String(pPole);
    return FDataSet && FDataSet->findField(n) && !FDataSet->isNull(n) ? FDataSet->asInt64(n) : 0;
}

// Does nothing, and says nothing, when the data set is not being edited or lacks the column.
// Callers can set columns without asking first, but a mistyped name shows up merely as a value
// that is not stored.
void TfrmIdLU::p_Nastav(const char* pPole, const QVariant& pHodnota) {
    const QString n = QLatin1String(pPole);
    if (p_Edituje() && FDataSet->findField(n)) FDataSet->setValue(n, pHodnota);
}

// --- Opening and loading -------------------------------------------------------------

int TfrmIdLU::exec() {
    // After a failed opening the dialog is not shown. The pending edit or insert is cancelled, so
    // the data set does not stay in that state, and the caller gets Rejected.
    if (!p_Otevri()) {
        if (p_Edituje()) FDataSet->cancel();
        return QDialog::Rejected;
    }
    DAapp::CenterOnMainForm(this);
    return ZobrazenyModalniBeh(*this, OnExecModal);
}

bool TfrmIdLU::p_Otevri() {
    // While this is false p_KodZmenen ignores the code edit, so filling the fields does not start
    // the catalogue lookup.
    m_zobrazen = false;
    pgcHlavni->setCurrentIndex(0);
    pgc5->setCurrentIndex(0);
    pgc6->setCurrentIndex(0);
    pgc7->setCurrentIndex(0);
    // Read from the record before the form is filled; a column cKtg, where the data set has one,
    // goes before KTG. The value "N" locks edtKtg further down, while "O" or an empty text leaves
    // it open to change.
    const QString zobrazenaKtg = FDataSet && FDataSet->findField(QStringLiteral("cKtg"))
                                     ? p_Text("cKtg").trimmed()
                                     : p_Text("KTG").trimmed();
    p_MrizkaNaplnit();
    btnUpr->setVisible(static_cast<bool>(FLovUpresneni));
    // For the subjects and contacts these keys, not the texts in the edits, are what p_Uloz
    // stores. They are taken from the data set because p_Nacti puts them back after showing the
    // subjects and contacts of the row it has read.
    FIdSubP = p_Id("ID_SUBP");
    FIdKonP = p_Id("ID_KONP");
    FIdKonJ = p_Id("ID_KONJ");
    FIdSubV = p_Id("ID_SUBV");
    FIdAdr = p_Id("ID_ADR32A");
    if (FDataSet && FDataSet->state() == db::DataSetState::Insert) {
        // The data set's own database goes first, so the new key comes from where the record will
        // be posted. A key of 0 or less ends the opening, and exec then cancels the insert.
        db::Database* d = FDataSet->database() ? FDataSet->database() : TGeh::Database(false);
        const qint64 id = d ? DAdbtlm::DA_GetNewId(d, QStringLiteral("IDLIST")) : 0;
        if (id <= 0) {
            RIdiro::DA_BoxWarn(QStringLiteral("Chyba při pořizování identifikačního listu."));
            return false;
        }
        dtDatumVyhotoveni->SetDate(uAKomponenty::Today());
        p_Nastav("ID_IDL", id);
        p_Nastav("VYMAZ", 0);
        edtDoplUdaje->setText(QStringLiteral("Odpovědná osoba: "));
        m_unReakce = false;
        boxUNcislo->clear();
        m_unReakce = true;
        m_zobrazen = true;
        // The result is not tested: when there is no template, p_NactiSablonu has told the user,
        // who goes on with a sheet that is not prefilled.
        if (FPredvyplnit) p_NactiSablonu(FPredKod, QString());
    } else if (p_Edituje()) {
        p_Nacti(p_Id("ID_IDL"));
    }
    edtKtg->setEnabled(zobrazenaKtg != QStringLiteral("N"));
    // fvSabl makes the form one for viewing: OK is disabled, F12 does nothing, and done cancels a
    // pending edit whatever result it is given.
    btnOk->setEnabled(!fvSabl);
    const bool dnes =
        DAdbtlm::DA_ReadDbParamBool(TGeh::Database(false), TGeh::UserLogin(false), TGeh::KodProg(false),
                                    QStringLiteral("IDLIST"), QStringLiteral("IlnoDatumDnes"), false);
    dtDatumVyhotoveni->setEnabled(!dnes);
    dtDatumVyhotoveni->setToolTip(
        dnes ? QStringLiteral("Datum vyhotovení se dle Parametrů programu nastaví na dnešní.") : QString());
    grpPridelSub->setVisible(FPridelSub);
    m_zobrazen = true;
    FUnCisloReload = true;
    // Cleared last, after all the filling above, so a form closed right after opening asks
    // nothing.
    fvModi = false;
    return true;
}

void TfrmIdLU::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    setWindowState(Qt::WindowNoState);
    // p_Otevri has put the first page on top, so the field is visible and can take the focus at
    // once. The selection covers the loaded text, and typing replaces it.
    edtPopis->setFocus();
    edtPopis->selectAll();
}

void TfrmIdLU::p_Nacti(qint64 pIdL) {
    // While this is set, the handlers of the code, the refinement, the subjects and the contacts
    // do not set fvModi. Each way out has to clear it; a return that left it set would make
    // p_KodZmenen ignore the user's typing.
    m_nacita = true;
    p_AdrVymaz();
    db::Database* d = TGeh::Database(false);
    if (!d) {
        m_nacita = false;
        return;
    }
    db::Transaction* t = d->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    // The left join keeps a sheet without an ADR row; its ADR_NAZEV and ADR_LQ are then null. The
    // row is found by the key passed in, not by the data set's position, so the same method shows
    // the sheet itself or a template.
    q.setSql(
        QStringLiteral("select IDL.*, ADR.NAZEV as ADR_NAZEV, ADR.LQ as ADR_LQ from IDLIST IDL "
                       "left join ADR32A ADR on ADR.ID_TAB32A = IDL.ID_ADR32A where IDL.ID_IDL = :ID_IDL"));
    q.setParam(QStringLiteral("ID_IDL"), pIdL);
    q.execQuery();
    if (q.eof()) {
        m_nacita = false;
        return;
    }
    auto text = [&q](const char* pPole) { return q.asString(QLatin1String(pPole)); };
    auto id = [&q](const char* pPole) {
        const QString n = QLatin1String(pPole);
        return q.isNull(n) ? qint64(0) : q.asInt64(n);
    };
    // Set first, as the name is looked up by the text of this edit. The category that the lookup
    // returns is not used: the sheet shows its own KTG.
    edtKodOdp->setText(text("KOD_ODP").trimmed());
    QString nazev, ktg;
    edtOdp->setText(DAdbtlm::DA_GetNazevOdpadu(d, edtKodOdp->text(), nazev, fvDateFrom, ktg) ? nazev
                                                                                             : QString());
    memOficNazev->setPlainText(text("ADR_NAZEV"));
    edtKtg->setText(text("KTG").trimmed());
    edtPopis->setText(text("POPIS"));
    edtAdr->setText(text("POZNADR"));
    edtDoplUdaje->setText(text("DOPLN_UDAJE"));
    dtDatumVyhotoveni->SetDate(
        q.isNull(QStringLiteral("VYHOTOVENI")) ? QDate() : q.value(QStringLiteral("VYHOTOVENI")).toDate());
    // The list is filled before the text is set, so the sheet's own refinement is what stays in
    // the edit.
    DIdedi::DA_SqlFillComboBox(
        QStringLiteral(
            "select distinct UPRES from IDLIST where UPRES is not null and UPRES <> '' order by UPRES"),
        d, cmbUpres);
    cmbUpres->setEditText(text("UPRES"));
    // p_UnNacti runs between reading these values and showing them. The class and the packing
    // group stored in the sheet are set after it and so have the last word, while the LQ of the
    // joined ADR row goes in when the edit is still empty.
    const QString trida = text("TRIDA"), cislice = text("CISLICE"), lq = text("ADR_LQ");
    const qint64 idAdr = q.isNull(QStringLiteral("ID_ADR32A")) ? -1 : q.asInt64(QStringLiteral("ID_ADR32A"));
    p_UnNacti(text("UNCISLO"), idAdr);
    edtTrida->setText(trida);
    edtCislice->setText(cislice);
    if (edtLQ->text().isEmpty()) edtLQ->setText(lq);
    // Loading only shows the subjects and contacts; the sheet's own keys stay.
    const qint64 subP = FIdSubP, konP = FIdKonP, konJ = FIdKonJ, subV = FIdSubV;
    // Each of these four calls overwrites its key in the form, with 0 when the contact or subject
    // cannot be read, which is why the keys are put back below. A sheet whose contact can no
    // longer be read is shown with blank edits, yet it is saved with the key it had.
    p_KontaktP(id("ID_KONP"));
    p_KontaktJ(id("ID_KONJ"));
    p_SubjektP(id("ID_SUBP"));
    p_SubjektV(id("ID_SUBV"));
    FIdSubP = subP;
    FIdKonP = konP;
    FIdKonJ = konJ;
    FIdSubV = subV;
    for (const auto& [m, p] : kMemy) (this->*m)->setPlainText(text(p));
    for (const auto& [e, p] : kOchrany) (this->*e)->setText(text(p));
    // Trimming drops the line ends left by empty columns: "A" in TEXT9 and nothing in the other
    // two gives just "A". An empty column in the middle remains as a blank line, so "A", nothing
    // and "B" give three lines.
    memOstUd->setPlainText(
        (text("TEXT9") + QStringLiteral("\r\n") + text("TEXT10") + QStringLiteral("\r\n") + text("TEXT11"))
            .trimmed());
    p_SymbolDoMrizky(text("SYMBOL"));
    m_nacita = false;
}

// Of several matching templates the one with the lowest ID_IDL is taken. An empty pUnCislo
// searches by the code alone and also decides the wording of the warning. The ordering has to be
// added to the statement last, behind the optional condition. False means that the form was left
// as it was.
bool TfrmIdLU::p_NactiSablonu(const QString& pKod, const QString& pUnCislo) {
    db::Database* d = TGeh::Database(false);
    DIdedi::TDASqlParams params{{QStringLiteral("KOD_ODP"), pKod}};
    QString sql =
        QStringLiteral("select first 1 ID_IDL from IDLIST where SABLONA = 1 and KOD_ODP = :KOD_ODP");
    if (!pUnCislo.isEmpty()) {
        sql += QStringLiteral(" and UNCISLO = :UNCISLO");
        params.insert(QStringLiteral("UNCISLO"), pUnCislo);
    }
    const qint64 id =
        d ? DIdedi::DA_SqlGetInt64(sql + QStringLiteral(" order by ID_IDL"), d, nullptr, 0, params) : 0;
    if (id <= 0) {
        RIdiro::DA_BoxWarn(
            pUnCislo.isEmpty()
                ? QStringLiteral("Pro Kód odpadu %1 nebyla nalezena žádná šablona ILNO.").arg(pKod)
                : QStringLiteral("Pro UN číslo %1 nebyla nalezena žádná šablona ILNO.").arg(pUnCislo));
        return false;
    }
    // The template's data come into the form; the record keeps its own key.
    FIdAdr = DIdedi::DA_SqlGetInt64(QStringLiteral("select ID_ADR32A from IDLIST where ID_IDL = :ID"), d,
                                    nullptr, -1, {{QStringLiteral("ID"), id}});
    p_Nacti(id);
    return true;
}

// --- Header ------------------------------------------------------------------------

void TfrmIdLU::p_KategorieZKatalogu(const QString& pKtg) {
    // A catalogue category "N" locks the edit; "O" leaves it open, so the user can change it to N,
    // the one category p_Uloz accepts. Without a category from the catalogue the user is sent to
    // fill it in, or to the refinement when the edit is locked.
    if (!pKtg.trimmed().isEmpty()) {
        edtKtg->setText(pKtg.trimmed().toUpper());
        edtKtg->setEnabled(edtKtg->text() == QStringLiteral("O"));
        cmbUpres->setFocus();
    } else if (edtKtg->isEnabled()) {
        edtKtg->setFocus();
    } else {
        cmbUpres->setFocus();
    }
}

// Runs for each change of the text, typed or set by code. An unfinished code gets no further than
// fvModi: the name, the category and the ADR data follow once the length is accepted and the
// catalogue knows the code. Until then the fields still show the previous waste.
void TfrmIdLU::p_KodZmenen() {
    if (!m_zobrazen || m_nacita) return;
    fvModi = true;
    const QString kod = edtKodOdp->text().trimmed();
    if (!p_Edituje() || kod.isEmpty() || !RIdiro::DA_IsKodOdpLength(kod)) return;
    QString nazev, ktg;
    if (!DAdbtlm::DA_GetNazevOdpadu(TGeh::Database(false), kod, nazev, fvDateFrom, ktg)) return;
    edtOdp->setText(nazev);
    p_KategorieZKatalogu(ktg);
    p_AdrNovyKod();
    FPrevUN.clear();
}

void TfrmIdLU::p_Katalog() {
    QString kod = edtKodOdp->text().trimmed(), nazev, ktg;
    if (!DAdbtlm::DA_GetLovKatalogKod(TGeh::Database(false), kod, nazev, false, fvDateFrom, false, ktg))
        return;
    // When the code differs, this call has already run p_KodZmenen. The two lines below matter
    // when the same code is picked again, as Qt sends no textChanged for an unchanged text.
    edtKodOdp->setText(kod);
    edtOdp->setText(nazev);
    p_KategorieZKatalogu(ktg);
}

void TfrmIdLU::p_Upresneni() {
    if (!FLovUpresneni) return;
    QString upres = cmbUpres->currentText(), kod = edtKodOdp->text().trimmed(),
            ktg = edtKtg->text().trimmed();
    if (!FLovUpresneni(upres, kod, ktg, false, false)) return;
    // The refinement is taken over even if the question below is answered No; that answer concerns
    // the code and the category.
    cmbUpres->setEditText(upres);
    const QString mujKod = edtKodOdp->text().trimmed(), mojeKtg = edtKtg->text().trimmed();
    // An empty edit counts as agreement. With "150110" and "N" in the form, picking "150202" and
    // "N" brings the question; with the code still empty and the category "N" the pick is taken at
    // once.
    if ((mujKod.isEmpty() || mujKod == kod) && (mojeKtg.isEmpty() || mojeKtg == ktg)) {
        // The code goes first: its change can set the category from the catalogue through
        // p_KodZmenen, and the category from the list then has the last word.
        edtKodOdp->setText(kod);
        edtKtg->setText(ktg);
    } else if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                   "Odpad vybraný ze seznamu upřesnění má jiný kód odpadu resp. kategorii!\r\n\r\nPřejete "
                   "si opravit kód a kategorii podle seznamu upřesnění?")) == RIdiro::IDYES) {
        edtKodOdp->setText(kod);
        edtKtg->setText(ktg);
    }
    edtTrida->setFocus();
}

// --- Subjects and contacts ---------------------------------------------------------------

void TfrmIdLU::p_SubjektP(qint64 pId) {
    DAdbtlm::TSubjekt s;
    QString oznaceni;
    const bool je = nactiSubjekt(pId, s, oznaceni);
    FIdSubP = je ? pId : 0;
    edtSubPIco->setText(je ? s.IcoAsString() : QString());
    edtSubPNazev->setText(je ? s.uNazev1 : QString());
    edtSubPIcz->setText(oznaceni);
    edtSubPUlice->setText(je ? s.uUlice : QString());
    edtSubPObec->setText(je ? s.uObec : QString());
    edtSubPPSC->setText(je ? s.uPSC : QString());
    if (!m_nacita) fvModi = true;
}

// Works as p_SubjektP does, for the subject the sheet is assigned to. The two keys are
// independent, and neither method fills the other's fields.
void TfrmIdLU::p_SubjektV(qint64 pId) {
    DAdbtlm::TSubjekt s;
    QString oznaceni;
    const bool je = nactiSubjekt(pId, s, oznaceni);
    FIdSubV = je ? pId : 0;
    edtSubVIco->setText(je ? s.IcoAsString() : QString());
    edtSubVNazev->setText(je ? s.uNazev1 : QString());
    edtSubVIczIcp->setText(oznaceni);
    edtSubVZuj->setText(je ? s.uNUTS5 : QString());
    if (!m_nacita) fvModi = true;
}

// The key stored is the one ukazKontakt could show, not pId itself, so the edits and FIdKonP agree
// after a choice; 0 clears both.
void TfrmIdLU::p_KontaktP(qint64 pId) {
    FIdKonP = ukazKontakt(pId, edtOpravnenaP, edtOpravnenaPTel, edtOpravnenaPEmail);
    if (!m_nacita) fvModi = true;
}

void TfrmIdLU::p_KontaktJ(qint64 pId) {
    FIdKonJ = ukazKontakt(pId, edtOpravnenaJ, edtOpravnenaJTel, edtOpravnenaJEmail);
    if (!m_nacita) fvModi = true;
}

void TfrmIdLU::p_Predvypln(QPlainTextEdit* pMemo, const QString& pText) {
    // The text is replaced as a whole, not added to. The question comes even for an empty memo,
    // and an answer other than Yes changes nothing.
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
            "Chcete vymazat údaje v poli a nahradit je názvy podkapitol dle legislativy?")) != RIdiro::IDYES)
        return;
    pMemo->setPlainText(pText);
}

// --- Saving and closing --------------------------------------------------------------------

bool TfrmIdLU::p_Uloz() {
    if (FValidaceOdpadu && !FValidaceOdpadu(edtKodOdp, QDate())) return false;
    const QString ktg = edtKtg->text().trimmed().toUpper();
    // Two tests for two messages: an empty or unknown category is a mistake in filling, while "O"
    // is a known letter that this sheet cannot be saved with.
    if (ktg != QStringLiteral("O") && ktg != QStringLiteral("N")) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chybně vyplněna kategorie odpadu"));
        if (edtKtg->isEnabled()) edtKtg->setFocus();
        return false;
    }
    if (ktg != QStringLiteral("N")) {
        RIdiro::DA_BoxWarn(QStringLiteral("Není vyplněn odpad s kategorií N nebo O/N"));
        return false;
    }
    const QString un = boxUNcislo->currentText();
    // A text of four characters counts as a single UN number and must have its ADR row. "1203"
    // with FIdAdr 0 is refused; "1203 1993", nine characters long, passes without one, and so does
    // an empty box.
    if (un.size() == 4 && FIdAdr < 1) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chybně vyplněné UN číslo!"));
        boxUNcislo->setFocus();
        return false;
    }
    if (!p_Edituje()) return false;
    auto klic = [](qint64 pId) { return pId > 0 ? QVariant(pId) : QVariant(); };
    // Memo lines are stored with CR LF.
    auto memo = [](const QPlainTextEdit* pMemo) {
        // CR is removed first so that none is doubled: "a", LF, "b" becomes "a", CR, LF, "b", and
        // a text that already had CR LF comes out the same.
        return pMemo->toPlainText()
            .remove(QLatin1Char('\r'))
            .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    };
    try {
        // Whatever is saved from here is an own sheet, even when its contents were loaded from a
        // template.
        p_Nastav("SABLONA", 0);
        p_Nastav("KOD_ODP", edtKodOdp->text().trimmed());
        p_Nastav("KTG", ktg);
        p_Nastav("POPIS", edtPopis->text());
        p_Nastav("POZNADR", edtAdr->text());
        // An empty class, packing group or UN number is stored as null, whereas POPIS, POZNADR and
        // UPRES are set to the empty text.
        p_Nastav("TRIDA", edtTrida->text().isEmpty() ? QVariant() : QVariant(edtTrida->text()));
        p_Nastav("CISLICE", edtCislice->text().isEmpty() ? QVariant() : QVariant(edtCislice->text()));
        p_Nastav("UNCISLO", un.left(20).isEmpty() ? QVariant() : QVariant(un.left(20)));
        p_Nastav("ID_ADR32A", FIdAdr == 0 ? QVariant() : QVariant(FIdAdr));
        p_Nastav("VYHOTOVENI",
                 dtDatumVyhotoveni->Date().isValid() ? QVariant(dtDatumVyhotoveni->Date()) : QVariant());
        p_Nastav("TEXT9", memo(memOstUd));
        // These two must be emptied, because p_Nacti has joined them into the memo now stored in
        // TEXT9. With "A" in TEXT9 and "B" in TEXT10 the memo holds both lines; if "B" stayed in
        // TEXT10, the next loading would show it twice.
        p_Nastav("TEXT10", QString());
        p_Nastav("TEXT11", QString());
        p_Nastav("SYMBOL", p_SymbolZMrizky());
        p_Nastav("DOPLN_UDAJE", edtDoplUdaje->text());
        p_Nastav("UPRES", cmbUpres->currentText());
        p_Nastav("ID_SUBP", klic(FIdSubP));
        p_Nastav("ID_KONP", klic(FIdKonP));
        p_Nastav("ID_KONJ", klic(FIdKonJ));
        p_Nastav("ID_SUBV", klic(FIdSubV));
        for (const auto& [m, p] : kMemy) p_Nastav(p, memo(this->*m));
        for (const auto& [e, p] : kOchrany) p_Nastav(p, (this->*e)->text());
        // Inside the try, so an exception from the check, the post or the commit ends in one
        // message and leaves the form open with the user's input.
        DIdedi::DA_CheckRequiredFields(*FDataSet);
        FDataSet->post();
        // Where the data set has a separate transaction for updates, that is the one to commit.
        // commitRetaining keeps the transaction going after the commit, so the caller's open data
        // set can be used further.
        db::Transaction* t =
            FDataSet->updateTransaction() ? FDataSet->updateTransaction() : FDataSet->transaction();
        if (t && t->active()) t->commitRetaining();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(DAerror::DA_GetExceptionText(e));
        return false;
    }
    return true;
}

// OK, F12, Storno, Escape and the window's close button all come through here. The dialog closes
// just where the base method is called; a plain return keeps it open, as after a refused save.
void TfrmIdLU::done(int pResult) {
    // Taking the focus away makes the field being edited finish its input before p_Uloz reads the
    // values.
    btnOk->setFocus(Qt::OtherFocusReason);
    if (pResult == QDialog::Accepted && !fvSabl) {
        if (!p_Uloz()) return;
        QDialog::done(pResult);
        return;
    }
    // Reached by a rejected result, or by any result when fvSabl is set. The pending edit is
    // cancelled without a question, and the caller gets Rejected even if Accepted was passed in.
    if (!fvModi || fvSabl) {
        if (p_Edituje()) FDataSet->cancel();
        QDialog::done(QDialog::Rejected);
        return;
    }
    // Yes turns the result into Accepted, although the user was leaving by Storno or Escape.
    // Cancel matches neither branch below, so the base method is not called and the form stays
    // open with its data.
    const int odpoved = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Přejete si uložit změny?"));
    if (odpoved == RIdiro::IDYES) {
        if (!p_Uloz()) return;
        QDialog::done(QDialog::Accepted);
    } else if (odpoved == RIdiro::IDNO) {
        if (p_Edituje()) FDataSet->cancel();
        QDialog::done(QDialog::Rejected);
    }
}

void TfrmIdLU::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->modifiers() == Qt::NoModifier && pEvent->key() == Qt::Key_F12) {
        // With fvSabl set the key is still consumed and does nothing.
        if (!fvSabl) done(QDialog::Accepted);
        return;
    }
    if (pEvent->modifiers() == Qt::NoModifier && pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

bool TfrmIdLU::eventFilter(QObject* pObject, QEvent* pEvent) {
    // The property rows are numbered from 1 to 15, so element 0 of the arrays is not used here. A
    // row may be without a picture, hence the test of imgHP before it is compared.
    if (pEvent->type() == QEvent::MouseButtonPress) {
        // A press on a property row's shape, label or picture toggles its box.
        for (int hp = 1; hp <= 15; ++hp)
            if (pObject == shHP[hp] || pObject == lblHP[hp] || (imgHP[hp] && pObject == imgHP[hp])) {
                boxHP[hp]->toggle();
                return true;
            }
    }
    if (pEvent->type() != QEvent::KeyPress) return QDialog::eventFilter(pObject, pEvent);
    auto* k = static_cast<QKeyEvent*>(pEvent);
    const bool f9 = k->key() == Qt::Key_F9 && k->modifiers() == Qt::NoModifier;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (pObject == edtKodOdp && f9) {
        p_Katalog();
        return true;
    }
    if (pObject == edtKtg) {
        if (f9) {
            p_Katalog();
            return true;
        }
        // Upper-casing lets "n" and "o" through as well. Keys without a printable text go on to
        // the edit, and pasted text is left to the textChanged handler in p_Vytvor.
        const QString t = k->text().toUpper();
        if (k->key() != Qt::Key_Backspace && !t.isEmpty() && t.at(0).isPrint() && t != QStringLiteral("N") &&
            t != QStringLiteral("O"))
            return true;  // swallowed
    }
    // p_Otevri hides the button when there is no FLovUpresneni; F9 is then passed on like any
    // other key.
    if (pObject == cmbUpres && f9 && btnUpr->isVisible()) {
        p_Upresneni();
        return true;
    }
    // The filter sees the key before the form's keyPressEvent does, so F12 in this box opens the
    // list of UN numbers, while in the other fields it saves the sheet.
    if (pObject == boxUNcislo && (enter || (k->key() == Qt::Key_F12 && k->modifiers() == Qt::NoModifier))) {
        p_UnLov();
        return true;
    }
    // Memos are not QLineEdit, so Enter still starts a new line in them.
    if (enter && qobject_cast<QLineEdit*>(pObject)) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}
