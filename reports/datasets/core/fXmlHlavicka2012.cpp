// fXmlHlavicka2012: the header dialog and its producer and facility forms.
#include "fXmlHlavicka2012.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "AComboBox.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uAKomponenty.h"
#include "uOknoNaObrazovku.h"

// One flag for the whole program run, not for each dialog: the first producer dialog to handle its
// posted message clears it, and later dialogs stay quiet until other code sets it to true again.
bool gPoznamkaKontrolovat = true;

namespace {

// The usual size of the dialog; long texts widen it.
constexpr int kSirka = 794;
constexpr int kVyska = 572;

// The private message the producer dialog posts itself once it is shown.
constexpr int kZpravaPoznamka = 1324;
// QEvent::User is 1000, so the type comes to 2324, well inside the range Qt leaves to applications
// (up to 65535). The sender in showEvent and the receiver in customEvent must both use this
// constant.
const QEvent::Type kUdalostPoznamka = static_cast<QEvent::Type>(QEvent::User + kZpravaPoznamka);

// Read from the application palette at each call; a field locked earlier keeps the colour it was
// given then.
QColor barvaMenu() { return QApplication::palette().color(QPalette::Window); }

// QComboBox has no read-only mode, so the box is disabled instead. Both Base and Button are
// painted because it depends on the style which of the two fills the box.
void zamkniCombo(QWidget* w) {
    w->setEnabled(false);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, barvaMenu());
    pal.setColor(QPalette::Button, barvaMenu());
    w->setPalette(pal);
}

// A row of edits with their labels side by side.
QHBoxLayout* radek(QWidget* owner, std::initializer_list<std::pair<const char*, QWidget*>> pPrvky) {
    // Created without a parent: the caller must hand the layout to another one, as the addRow
    // calls do, and that one then owns it.
    auto* h = new QHBoxLayout;
    bool prvni = true;
    for (const auto& [popis, w] : pPrvky) {
        // The caption of the first item is ignored, since the form row already labels it. For
        // {nullptr, edtIc}, {"Země", edtZeme} the row becomes edit, label, edit.
        if (!prvni && popis) h->addWidget(new QLabel(QString::fromUtf8(popis), owner));
        // An edit with a maximum width gets stretch 0 and the others share the rest, so edtOrpKod
        // stays at 60 pixels and edtOrpNazev fills the row. Maximum widths must therefore be set
        // before radek() is called.
        h->addWidget(w, w->maximumWidth() < QWIDGETSIZE_MAX ? 0 : 1);
        prvni = false;
    }
    return h;
}

}  // namespace

TfrmXmlHlavicka2012::TfrmXmlHlavicka2012(QWidget* pParent)
    : QDialog(pParent ? pParent : QApplication::activeWindow()) {
    setObjectName(QStringLiteral("frmXmlHlavicka2012"));
    setWindowTitle(QStringLiteral("Informace z el. hlášení o odpadech"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    // While no callback is set, done() closes the dialog without any check.
    FOnValidate = nullptr;

    auto* main = new QVBoxLayout(this);
    auto* cols = new QHBoxLayout;
    main->addLayout(cols);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);

    grpInformace = new QGroupBox(QStringLiteral(" Informace pro příjemce hlášení (ověřovatele)"), this);
    auto* fi = new QFormLayout(grpInformace);
    edtVerze = p_Edit("edtVerze", true);
    edtOrpKod = p_Edit("edtOrpKod", true);
    edtOrpKod->setMaximumWidth(60);
    edtOrpNazev = p_Edit("edtOrpNazev", true);
    edtKodHlaseni = p_Edit("edtKodHlaseni", true);
    edtKodHlaseni->setMaximumWidth(70);
    edtPopisHlaseni = p_Edit("edtPopisHlaseni", true);
    edtRok = p_Edit("edtRok", true, 4);
    edtRok->setMaximumWidth(60);
    edtDatum = p_Edit("edtDatum", true);
    edtDatum->setMaximumWidth(90);
    edtOznaceni = p_Edit("edtOznaceni", true);
    edtOznaceni->setMaximumWidth(90);
    edtEvidencniCislo = p_Edit("edtEvidencniCislo", true);
    edtPoznamka = p_Edit("edtPoznamka", false);
    fi->addRow(QStringLiteral("Verze datového standardu MŽP"), edtVerze);
    fi->addRow(QStringLiteral("Určeno pro ORP/SOP"), radek(this, {{nullptr, edtOrpKod}, {nullptr, edtOrpNazev}}));
    fi->addRow(QStringLiteral("Kód hlášení"), radek(this, {{nullptr, edtKodHlaseni}, {nullptr, edtPopisHlaseni}}));
    // Each on its own row: beside the long labels of the group a second edit of a row
    // would be too narrow for its text.
    fi->addRow(QStringLiteral("Rok"), radek(this, {{nullptr, edtRok}}));
    fi->addRow(QStringLiteral("Datum vytvoření"), radek(this, {{nullptr, edtDatum}}));
    fi->addRow(QStringLiteral("Označení"), radek(this, {{nullptr, edtOznaceni}}));
    fi->addRow(QStringLiteral("Evidenční číslo"), edtEvidencniCislo);
    fi->addRow(QStringLiteral("Poznámka"), edtPoznamka);
    left->addWidget(grpInformace);

    grpOhlasovatel = new QGroupBox(QStringLiteral(" Ohlašovatel (odesílatel)"), this);
    // Kept in a member because the producer form later inserts its own row 0 above the IČO.
    FOhlasovatelRadky = new QFormLayout(grpOhlasovatel);
    edtIc = p_Edit("edtIc", true);
    edtIc->setMaximumWidth(90);
    edtProvoz = p_Edit("edtProvoz", true);
    edtProvoz->setMaximumWidth(130);
    edtZeme = p_Edit("edtZeme", true);
    edtZeme->setMaximumWidth(40);
    edtNazevSidla = p_Edit("edtNazevSidla", true);
    edtNazevProvozovny = p_Edit("edtNazevProvozovny", true);
    FOhlasovatelRadky->addRow(QStringLiteral("IČO"), radek(this, {{nullptr, edtIc}, {"Země", edtZeme}}));
    FOhlasovatelRadky->addRow(QStringLiteral("Kód provozovny"), edtProvoz);
    FOhlasovatelRadky->addRow(QStringLiteral("Název subjektu"), edtNazevSidla);
    FOhlasovatelRadky->addRow(QStringLiteral("Název provozovny"), edtNazevProvozovny);
    left->addWidget(grpOhlasovatel);

    grpVyplnil = new QGroupBox(QStringLiteral("Hlášení vyplnil"), this);
    auto* fv = new QFormLayout(grpVyplnil);
    edtJmeno = p_Edit("edtJmeno", false);
    edtPrijmeni = p_Edit("edtPrijmeni", false);
    edtTelefonPredvolba = p_Edit("edtTelefonPredvolba", false);
    edtTelefonPredvolba->setMaximumWidth(60);
    edtTelefon = p_Edit("edtTelefon", false);
    edtEmail = p_Edit("edtEmail", false);
    fv->addRow(QStringLiteral("Jméno"), edtJmeno);
    fv->addRow(QStringLiteral("Příjmení"), edtPrijmeni);
    fv->addRow(QStringLiteral("Telefon"), radek(this, {{nullptr, edtTelefonPredvolba}, {nullptr, edtTelefon}}));
    fv->addRow(QStringLiteral("E-mail"), edtEmail);
    left->addStretch();

    grpSidlo = new QGroupBox(QStringLiteral(" Adresa sídla ohlašovatele"), this);
    // The grid stays empty here; each derived constructor fills it, the producer form with six
    // edits and the facility form with one.
    FSidloRadky = new QGridLayout(grpSidlo);
    right->addWidget(grpSidlo);

    grpProvozovna = new QGroupBox(QStringLiteral(" Adresa provozovny ohlašovatele"), this);
    auto* gp = new QGridLayout(grpProvozovna);
    edtProvozovnaUlice = p_Edit("edtProvozovnaUlice", false);
    edtProvozovnaCp = p_Edit("edtProvozovnaCp", false);
    edtProvozovnaCo = p_Edit("edtProvozovnaCo", false);
    edtProvozovnaObec = p_Edit("edtProvozovnaObec", false);
    edtProvozovnaPsc = p_Edit("edtProvozovnaPsc", false, 5);
    edtProvozovnaZuj = p_Edit("edtProvozovnaZuj", false, 6);
    edtProvozovnaPsc->SetCharType(TCharType::ctInteger);
    edtProvozovnaZuj->SetCharType(TCharType::ctInteger);
    gp->addWidget(new QLabel(QStringLiteral("Ulice"), this), 0, 0);
    gp->addWidget(edtProvozovnaUlice, 0, 1, 1, 3);
    gp->addWidget(new QLabel(QStringLiteral("Č.p."), this), 1, 0);
    gp->addWidget(edtProvozovnaCp, 1, 1);
    gp->addWidget(new QLabel(QStringLiteral("Č.o."), this), 1, 2);
    gp->addWidget(edtProvozovnaCo, 1, 3);
    gp->addWidget(new QLabel(QStringLiteral("Obec"), this), 2, 0);
    gp->addWidget(edtProvozovnaObec, 2, 1, 1, 3);
    gp->addWidget(new QLabel(QStringLiteral("PSČ"), this), 3, 0);
    gp->addWidget(edtProvozovnaPsc, 3, 1);
    gp->addWidget(new QLabel(QStringLiteral("ZÚJ"), this), 3, 2);
    gp->addWidget(edtProvozovnaZuj, 3, 3);
    right->addWidget(grpProvozovna);
    // Who filled the report in, below the addresses (the tab order keeps it before them).
    right->addWidget(grpVyplnil);
    right->addStretch();

    auto* buttons = new QHBoxLayout;
    // The name is a lookup key: the producer constructor finds this layout by it to insert
    // btnOpravit. If the two strings differ, that button ends up in no layout.
    buttons->setObjectName(QStringLiteral("layTlacitka"));
    buttons->addStretch();
    btnClose = new QPushButton(QStringLiteral("Zpět"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnPokracovat = new QPushButton(QStringLiteral("Pokračovat"), this);
    btnPokracovat->setObjectName(QStringLiteral("btnPokracovat"));
    // Without this, Zpět would take over the Enter key from Pokračovat as soon as it got the
    // focus.
    btnClose->setAutoDefault(false);
    btnPokracovat->setDefault(true);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnPokracovat);
    main->addLayout(buttons);
    // Both buttons go through the virtual done(), so the validation there covers every way of
    // accepting the dialog.
    guard::connect(DAlog::lcReports(), btnClose, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    guard::connect(DAlog::lcReports(), btnPokracovat, &QPushButton::clicked, this,
                   [this] { done(QDialog::Accepted); });
    // A starting size only; p_SirkaPodleTextu() sets the final one when the dialog is shown and
    // the texts are known.
    setFixedSize(kSirka, kVyska);
}

// Makes an edit owned by the dialog, so findChildren() reaches it in SetReadOnly() and
// p_SirkaPodleTextu(). A pMaxLength of 0 or less leaves the edit's own limit in place. The name is
// read as Latin-1, so it should stay plain ASCII.
TAEdit* TfrmXmlHlavicka2012::p_Edit(const char* pNazev, bool pReadOnly, int pMaxLength) {
    auto* e = new TAEdit(this);
    e->setObjectName(QLatin1String(pNazev));
    if (pMaxLength > 0) e->setMaxLength(pMaxLength);
    if (pReadOnly) p_Zamkni(e);
    return e;
}

// Makes the edit read-only and gives it the window colour, so that it looks locked. Nothing in
// this class undoes it, and repeating it on a locked edit changes nothing.
void TfrmXmlHlavicka2012::p_Zamkni(TAEdit* pEdit) {
    pEdit->SetReadOnly(true);
    QPalette pal = pEdit->palette();
    pal.setColor(QPalette::Base, barvaMenu());
    pEdit->setPalette(pal);
}

// Builds one tab chain from the shared fields and the two groups only the derived form knows:
// those before the IČO and those of the seat address. The base constructor can't call it because
// these widgets don't exist yet, so each derived constructor does so as its last step.
void TfrmXmlHlavicka2012::p_NastavPoradi(const QList<QWidget*>& pPredOhlasovatelem, const QList<QWidget*>& pSidlo) {
    QList<QWidget*> poradi{edtVerze,      edtOrpKod, edtOrpNazev,       edtKodHlaseni, edtPopisHlaseni,
                           edtRok,        edtDatum,  edtOznaceni,       edtEvidencniCislo, edtPoznamka};
    poradi << pPredOhlasovatelem;
    poradi << QList<QWidget*>{edtIc, edtZeme, edtProvoz, edtNazevSidla, edtNazevProvozovny};
    poradi << QList<QWidget*>{edtJmeno, edtPrijmeni, edtTelefonPredvolba, edtTelefon, edtEmail};
    poradi << pSidlo;
    poradi << QList<QWidget*>{edtProvozovnaUlice, edtProvozovnaCp, edtProvozovnaCo, edtProvozovnaObec,
                              edtProvozovnaPsc,   edtProvozovnaZuj, btnClose,        btnPokracovat};
    // Each call places the second widget right behind the first, so the pairs must run from front
    // to back. Starting at 1 keeps i - 1 valid.
    for (int i = 1; i < poradi.size(); ++i) setTabOrder(poradi[i - 1], poradi[i]);
}

// The search goes through all nested children, so fields added by a derived form are locked too.
// It reaches only widgets that exist at the time of the call, and it leaves the buttons working.
void TfrmXmlHlavicka2012::SetReadOnly() {
    for (TAEdit* e : findChildren<TAEdit*>()) p_Zamkni(e);
    for (QComboBox* c : findChildren<QComboBox*>()) zamkniCombo(c);
    for (QRadioButton* r : findChildren<QRadioButton*>()) r->setEnabled(false);
}

// Turns a report code or a form name into its description. "F_ODP_SKL" and "ODP-23-383-2001" both
// give the text for příloha 23. The comparison is exact, including the case of letters.
QString TfrmXmlHlavicka2012::GetPopisHlaseni(const QString& pKodHlaseni) {
    struct Popis {
        const char* kod;
        const char* formular;
        const char* text;
    };
    static const Popis popisy[] = {
        {"ODP-20-383-2001", "F_ODP_PROD",
         "Roční hlášení o produkci a nakládání s odpady dle přílohy 20 vyhlášky 383/2001 Sb."},
        {"ODP-08-352-2005", "F_ODP_PROD_EL",
         "Roční hlášení o produkci a nakládání s elektroodpady dle přílohy 8 vyhlášky 352/2005 Sb."},
        {"ODP-04-352-2008", "F_ODP_PROD_AV",
         "Roční hlášení o produkci a nakládání s autovraky dle přílohy 4 vyhlášky 352/2008 Sb."},
        {"ODP-22-383-2001", "F_ODP_ZAR", "Popis zařízení dle přílohy 22 vyhlášky 383/2001 Sb."},
        {"ODP-23-383-2001", "F_ODP_SKL", "Popis skládky dle přílohy 23 vyhlášky 383/2001 Sb."},
        {"ODP-24-383-2001", nullptr, "Popis skladu dle přílohy 24 vyhlášky 383/2001 Sb."},
        {"ODP-27-383-2001", "F_ODP_DO", "Popis dopravců dle přílohy 27 vyhlášky 383/2001 Sb."},
    };
    // The test of p.formular matters for the row with nullptr: QLatin1String of a null pointer
    // equals an empty string, so without it an empty pKodHlaseni would return the description of
    // that row.
    for (const Popis& p : popisy)
        if (pKodHlaseni == QLatin1String(p.kod) || (p.formular && pKodHlaseni == QLatin1String(p.formular)))
            return QString::fromUtf8(p.text);
    // An unknown or empty code gives a null string, not an error.
    return {};
}

// The edits that take the room of their rows (names, descriptions, addresses) become as
// wide as their texts, each at most half the smallest supported screen less its label;
// the window grows to them within the screen, and never below its usual size.
void TfrmXmlHlavicka2012::p_SirkaPodleTextu() {
    const QSize obrazovka = uOknoNaObrazovku::DA_NejvetsiOkno(this);
    // Edits with their own maximum width (codes, dates, prefixes) and empty edits are left as they
    // are.
    for (TAEdit* e : findChildren<TAEdit*>())
        if (e->maximumWidth() == QWIDGETSIZE_MAX && !e->text().isEmpty())
            uAKomponenty::FitEditToText(e, e->minimumWidth(), uOknoNaObrazovku::cNejvetsiOkno.width() / 2 - 200);
    // Makes the layout take in the edit widths just changed; otherwise the minimum read on the
    // next line could still be the old one.
    layout()->activate();
    const QSize min = layout()->totalMinimumSize();
    // The usual size is the lower bound and the screen is applied last, so the screen wins. With a
    // screen limit of 1024, a needed width of 700 gives 794, 900 stays 900 and 1100 is cut to
    // 1024.
    setFixedSize(std::min(std::max(kSirka, min.width()), obrazovka.width()),
                 std::min(std::max(kVyska, min.height()), obrazovka.height()));
}

// Sizing waits until now because the texts are filled in after construction, and it comes before
// the base handler so the dialog appears in its final size. It runs again at each show.
void TfrmXmlHlavicka2012::showEvent(QShowEvent* pEvent) {
    p_SirkaPodleTextu();
    QDialog::showEvent(pEvent);
    // When the producer is the seat itself, the seat address is not typed by hand, so the derived
    // form locks its own fields for it.
    if (FOhlasovatelJeSidlo) p_ZamkniAdresuSidla();
    // Puts the focus on Pokračovat, so the prefilled data can be confirmed at once; if the button
    // is hidden or disabled, the focus stays where it was.
    if (btnPokracovat->isVisible() && btnPokracovat->isEnabled()) btnPokracovat->setFocus();
}

// Escape ends the dialog just as Zpět does and so skips the validation. Other keys go to QDialog,
// where Enter presses the default button.
void TfrmXmlHlavicka2012::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// The single gate for closing. Rejected passes at once, so the user can leave with incomplete
// data. With FOnValidate set, Accepted closes only if the callback agrees, and any other result
// leaves the dialog open; with none set, every result closes it.
void TfrmXmlHlavicka2012::done(int pResult) {
    if (pResult != QDialog::Rejected && FOnValidate) {
        if (pResult != QDialog::Accepted) return;
        // Starts as true, so a callback that doesn't touch it lets the dialog close.
        bool muze = true;
        FOnValidate(this, muze);
        if (!muze) return;
    }
    QDialog::done(pResult);
}

// ---------------------------------------------------------------------------
// Producer form

TfrmXmlHlavicka2012_prod::TfrmXmlHlavicka2012_prod(QWidget* pParent) : TfrmXmlHlavicka2012(pParent) {
    setObjectName(QStringLiteral("frmXmlHlavicka2012_prod"));
    cmbTypSubjektu = new TAComboBox(this);
    cmbTypSubjektu->setObjectName(QStringLiteral("cmbTypSubjektu"));
    cmbTypSubjektu->SetStyle(TComboBoxStyle::csDropDownList);
    // Row 0 puts the subject type above the IČO row; the tab order below follows the same
    // sequence.
    FOhlasovatelRadky->insertRow(0, QStringLiteral("Typ subjektu"), cmbTypSubjektu);

    edtSidloUlice = p_Edit("edtSidloUlice", false);
    edtSidloCp = p_Edit("edtSidloCp", false);
    edtSidloCo = p_Edit("edtSidloCo", false);
    edtSidloObec = p_Edit("edtSidloObec", false);
    edtSidloPsc = p_Edit("edtSidloPsc", false, 5);
    edtSidloZuj = p_Edit("edtSidloZuj", false, 6);
    edtSidloPsc->SetCharType(TCharType::ctInteger);
    edtSidloZuj->SetCharType(TCharType::ctInteger);
    FSidloRadky->addWidget(new QLabel(QStringLiteral("Ulice"), this), 0, 0);
    FSidloRadky->addWidget(edtSidloUlice, 0, 1, 1, 3);
    FSidloRadky->addWidget(new QLabel(QStringLiteral("Č.p."), this), 1, 0);
    FSidloRadky->addWidget(edtSidloCp, 1, 1);
    FSidloRadky->addWidget(new QLabel(QStringLiteral("Č.o."), this), 1, 2);
    FSidloRadky->addWidget(edtSidloCo, 1, 3);
    FSidloRadky->addWidget(new QLabel(QStringLiteral("Obec"), this), 2, 0);
    FSidloRadky->addWidget(edtSidloObec, 2, 1, 1, 3);
    FSidloRadky->addWidget(new QLabel(QStringLiteral("PSČ"), this), 3, 0);
    FSidloRadky->addWidget(edtSidloPsc, 3, 1);
    FSidloRadky->addWidget(new QLabel(QStringLiteral("ZÚJ"), this), 3, 2);
    FSidloRadky->addWidget(edtSidloZuj, 3, 3);

    btnOpravit = new QPushButton(QStringLiteral("Upravit údaje o hlášení"), this);
    btnOpravit->setObjectName(QStringLiteral("btnOpravit"));
    btnOpravit->setAutoDefault(false);
    // Hidden from the start, so it shows up only in dialogs whose caller makes it visible.
    btnOpravit->setVisible(false);
    // The layout holds the stretch at 0, Zpět at 1 and Pokračovat at 2. Inserting at 1 gives
    // stretch, Upravit, Zpět, Pokračovat, which keeps the buttons together on the right.
    if (auto* tl = findChild<QHBoxLayout*>(QStringLiteral("layTlacitka"))) tl->insertWidget(1, btnOpravit);
    // Its own result value lets the caller tell a wish to edit the data from Zpět and Pokračovat.
    guard::connect(DAlog::lcReports(), btnOpravit, &QPushButton::clicked, this, [this] { done(mrRetry); });

    // Only the six facility address edits are watched, which is why eventFilter() can test the
    // event type without asking which object sent it.
    for (TAEdit* e : {edtProvozovnaUlice, edtProvozovnaCp, edtProvozovnaCo, edtProvozovnaObec, edtProvozovnaPsc,
                      edtProvozovnaZuj})
        e->installEventFilter(this);
    p_NastavPoradi({cmbTypSubjektu}, {edtSidloUlice, edtSidloCp, edtSidloCo, edtSidloObec, edtSidloPsc, edtSidloZuj});
}

// Replaces the whole list; the previous selection goes with the old items, so a subject type has
// to be chosen after this call.
void TfrmXmlHlavicka2012_prod::SetTypySubjektu(const QStringList& pPovoleneTypySubjektu) {
    cmbTypSubjektu->clear();
    cmbTypSubjektu->addItems(pPovoleneTypySubjektu);
}

// Called from the base showEvent(). The locked fields can still change through setText() in
// edtProvozovnaUliceExit().
void TfrmXmlHlavicka2012_prod::p_ZamkniAdresuSidla() {
    for (TAEdit* e : {edtSidloUlice, edtSidloCp, edtSidloCo, edtSidloObec, edtSidloPsc, edtSidloZuj}) p_Zamkni(e);
}

// Keeps the seat address equal to the facility address when both are the same place. It runs on
// leaving any of the six facility edits and copies all six. The copy goes one way only, so text
// typed into the seat fields would be overwritten, which is why they are locked.
void TfrmXmlHlavicka2012_prod::edtProvozovnaUliceExit() {
    if (!OhlasovatelJeSidlo()) return;
    edtSidloUlice->setText(edtProvozovnaUlice->text());
    edtSidloCp->setText(edtProvozovnaCp->text());
    edtSidloCo->setText(edtProvozovnaCo->text());
    edtSidloObec->setText(edtProvozovnaObec->text());
    edtSidloPsc->setText(edtProvozovnaPsc->text());
    edtSidloZuj->setText(edtProvozovnaZuj->text());
}

// The event is passed on to the base filter and not swallowed, so the edit still handles its own
// loss of focus. FocusOut also comes when another window is activated; the copy then just repeats.
bool TfrmXmlHlavicka2012_prod::eventFilter(QObject* pObj, QEvent* pEvent) {
    if (pEvent->type() == QEvent::FocusOut) edtProvozovnaUliceExit();
    return TfrmXmlHlavicka2012::eventFilter(pObj, pEvent);
}

void TfrmXmlHlavicka2012_prod::showEvent(QShowEvent* pEvent) {
    TfrmXmlHlavicka2012::showEvent(pEvent);
    // Posted and not called directly, so the warning comes from the event loop after the show
    // handling has ended, not in the middle of it. Qt deletes a posted event itself, so it must be
    // created with new.
    QCoreApplication::postEvent(this, new QEvent(kUdalostPoznamka));
}

void TfrmXmlHlavicka2012_prod::customEvent(QEvent* pEvent) {
    if (pEvent->type() != kUdalostPoznamka) {
        TfrmXmlHlavicka2012::customEvent(pEvent);
        return;
    }
    // The flag is read before the next line clears it. A note made only of spaces counts as empty.
    const bool varovat = gPoznamkaKontrolovat && !edtPoznamka->text().trimmed().isEmpty();
    // Cleared even when the note is empty: if the first dialog has no note and the second has one,
    // no warning appears. Clearing it before the box opens also stops a second message from
    // repeating the warning.
    gPoznamkaKontrolovat = false;
    if (varovat) RIdiro::DA_BoxWarn(QStringLiteral("Prosím, zkontrolujte Poznámku k hlášení."));
}

// ---------------------------------------------------------------------------
// Facility form

TfrmXmlHlavicka2012_zar::TfrmXmlHlavicka2012_zar(QWidget* pParent) : TfrmXmlHlavicka2012(pParent) {
    setObjectName(QStringLiteral("frmXmlHlavicka2012_zar"));
    // The facility form holds the seat address as one text, where the producer form splits it into
    // six fields.
    edtSidloAdresa = p_Edit("edtSidloAdresa", false);
    FSidloRadky->addWidget(new QLabel(QStringLiteral("Adresa"), this), 0, 0);
    FSidloRadky->addWidget(edtSidloAdresa, 0, 1);
    // The first list is empty because this form has no subject type, so Tab goes from the note
    // straight to the IČO.
    p_NastavPoradi({}, {edtSidloAdresa});
}

// Counterpart of the producer's six-field lock, reached through the same call in the base
// showEvent().
void TfrmXmlHlavicka2012_zar::p_ZamkniAdresuSidla() { p_Zamkni(edtSidloAdresa); }
