/*
 * Runs the editor dialog of a transport sheet, plus a small dialog that asks for the name of one
 * attached document. The state S stands between the database and the controls: the first showing
 * fills S from the edited row, from a copied record or from stored defaults, p_DoStavu puts it
 * into the controls, and on confirming p_ZeStavu reads it back before TVudadUlozeni checks and
 * saves it. The participants live in S and their fields just display them, the telephone excepted.
 * The mode (edit, copy, insert) has to be set between construction and exec(), because Priprav
 * chooses the source by it. p_Layout derives visibility and locks again from the current choices,
 * and done() decides whether the window may close.
 */
#include "fDAVudadU.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ADateEdit.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"
#include "uOknoNaObrazovku.h"
#include "uVudadEditoryPrvky.h"
#include "uAKomponenty.h"
#include "uDelkaPole.h"

namespace {

const QString cNadpis = QStringLiteral("Ohlašovací list pro přepravu nebezpečných odpadů po území ČR");

using vudad_editory::edit;
using vudad_editory::tlacitko;

// True for a nonempty run of ASCII letters and digits: "AB12" passes, "AB-12" and an empty text do
// not. FiltrStejnehoUcastnika puts such codes between quotes of an SQL condition, so a quote or a
// space must not get through here.
bool jenZnaky(const QString& s) { return s.contains(QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$"))); }

}  // namespace

// Hook behind the vehicle-marking button. It gets S.TypVuz and S.TypPrep by reference and returns
// true when it changed them; unset, the button does nothing. Being static, it serves every
// instance of the dialog.
std::function<bool(quint16&, QString&)> TfrmDAVudadU::OnOznaceniVozidla;
std::function<void()> TfrmDAVudadU::OnTiskZnacek;

// Builds the controls and connects them, but loads no data; that waits for Priprav. The header
// data set is borrowed, not owned, and must outlive the dialog. Panels for different modes are all
// created here, and p_Layout later shows those the mode needs, so a new control also needs its
// place in p_Layout if it depends on the mode.
TfrmDAVudadU::TfrmDAVudadU(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, QWidget* pParent)
    : QDialog(pParent), FSetHlavicka(pSetHlavicka) {
    S.IdSubEvid = pIdSubEvid;
    S.RezimSablon = pRezimSablon;
    setWindowTitle(cNadpis);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setSpacing(4);

    // Header line: IČOL, internal number, template name, shuttle, SEPNO flags.
    auto* radek1 = new QHBoxLayout;
    pnlIcol = new QWidget(this);
    auto* layIcol = new QHBoxLayout(pnlIcol);
    layIcol->setContentsMargins(0, 0, 0, 0);
    edtICOL = edit(pnlIcol, 90, true);
    uAKomponenty::SetMaxLength(edtICOL, 90, QStringLiteral("ELP_PREPRAVA.ELP_ICOL"));
    edtIntCislo = edit(pnlIcol, 16);
    uAKomponenty::SetMaxLength(edtIntCislo, 16, QStringLiteral("ELP_PREPRAVA.ELP_INTERNI_CISLO"));
    btnDosadIntCis = tlacitko(pnlIcol, QStringLiteral("Dosadit interní číslo"));
    lblICOL = new QLabel(QStringLiteral("IČOL:"), pnlIcol);
    layIcol->addWidget(lblICOL);
    layIcol->addWidget(edtICOL);
    layIcol->addWidget(new QLabel(QStringLiteral("Interní číslo:"), pnlIcol));
    layIcol->addWidget(edtIntCislo);
    layIcol->addWidget(btnDosadIntCis);
    radek1->addWidget(pnlIcol);
    pnlSablona = new QWidget(this);
    auto* laySab = new QHBoxLayout(pnlSablona);
    laySab->setContentsMargins(0, 0, 0, 0);
    edtNazevSablony = edit(pnlSablona, 255);
    uAKomponenty::SetMaxLength(edtNazevSablony, 255, QStringLiteral("ELP_PREPRAVA.ELP_SABLONA_NAZEV"));
    laySab->addWidget(new QLabel(QStringLiteral("Název šablony"), pnlSablona));
    laySab->addWidget(edtNazevSablony);
    radek1->addWidget(pnlSablona);
    hlavni->addLayout(radek1);

    auto* radek2 = new QHBoxLayout;
    boxKyvadlo = new QCheckBox(QStringLiteral("Kyvadlová přeprava"), this);
    lblPocetJizd = new QLabel(QStringLiteral("Počet jízd"), this);
    edtPocetJizd = edit(this, 4);
    // Digits or nothing: the pattern has to accept an empty text, because p_Layout clears the
    // number of trips when the shuttle box is off.
    edtPocetJizd->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), edtPocetJizd));
    edtPocetJizd->setMaximumWidth(60);
    boxSepnoNe = new QCheckBox(QStringLiteral("Ne do SEPNO (pouze KTG = O)"), this);
    imgExistOdpad = new QLabel(QStringLiteral("(!)"), this);
    imgExistOdpad->setToolTip(QStringLiteral("Nelze měnit, pokud jsou již definovány odpady."));
    boxSpec = new QCheckBox(QStringLiteral("Pouze evidence přepravy, ev. produkce MO (neohlašuje se do SEPNO)"), this);
    radek2->addWidget(boxKyvadlo);
    radek2->addWidget(lblPocetJizd);
    radek2->addWidget(edtPocetJizd);
    radek2->addWidget(boxSepnoNe);
    radek2->addWidget(imgExistOdpad);
    radek2->addWidget(boxSpec);
    radek2->addStretch();
    hlavni->addLayout(radek2);
    lblCopyInfoZdroj = new QLabel(this);
    hlavni->addWidget(lblCopyInfoZdroj);

    // Sender type, ORP and reporter.
    pnlTypOhl = new QWidget(this);
    auto* layTyp = new QHBoxLayout(pnlTypOhl);
    layTyp->setContentsMargins(0, 0, 0, 0);
    auto* grpTyp = new QGroupBox(QStringLiteral("Typ odesílatele"), pnlTypOhl);
    auto* layGrpTyp = new QGridLayout(grpTyp);
    rbStac = new QRadioButton(QStringLiteral("(1) Původce / Stacionární zařízení"), grpTyp);
    rbMobSber = new QRadioButton(QStringLiteral("(2) Mobilní zařízení ke sběru a výkupu odpadu"), grpTyp);
    rbMobZprac = new QRadioButton(QStringLiteral("(3) Mobilní zařízení ke zpracování odpadu"), grpTyp);
    rbCinnostORP = new QRadioButton(QStringLiteral("(4) Činnost na území ORP"), grpTyp);
    layGrpTyp->addWidget(rbStac, 0, 0);
    layGrpTyp->addWidget(rbMobSber, 0, 1);
    layGrpTyp->addWidget(rbMobZprac, 1, 0);
    layGrpTyp->addWidget(rbCinnostORP, 1, 1);
    pnlOrpSop = new QWidget(grpTyp);
    auto* layOrp = new QHBoxLayout(pnlOrpSop);
    layOrp->setContentsMargins(0, 0, 0, 0);
    edtOrpSop = edit(pnlOrpSop, 4);
    uAKomponenty::SetMaxLength(edtOrpSop, 4, QStringLiteral("ELP_PREPRAVA.ELP_KOD_ORP"));
    edtOrpSop->setMaximumWidth(60);
    edtOrpNazev = edit(pnlOrpSop, 0, true);
    btnOrpSop = tlacitko(pnlOrpSop, QStringLiteral("Číselník ORP"));
    btnDosadORP = tlacitko(pnlOrpSop, QStringLiteral("Dosadit podle ZÚJ odesílatele"));
    layOrp->addWidget(new QLabel(QStringLiteral("Kód ORP/SOP"), pnlOrpSop));
    layOrp->addWidget(edtOrpSop);
    layOrp->addWidget(btnOrpSop);
    layOrp->addWidget(new QLabel(QStringLiteral("Název ORP/SOP"), pnlOrpSop));
    layOrp->addWidget(edtOrpNazev);
    layOrp->addWidget(btnDosadORP);
    layGrpTyp->addWidget(pnlOrpSop, 2, 0, 1, 2);
    layTyp->addWidget(grpTyp, 1);
    grpOhlasovatel = new QGroupBox(QStringLiteral("Ohlašovatel přepravy"), pnlTypOhl);
    auto* layOhl = new QVBoxLayout(grpOhlasovatel);
    rbOdesilatel = new QRadioButton(QStringLiteral("Odesílatel"), grpOhlasovatel);
    rbPrijemce = new QRadioButton(QStringLiteral("Příjemce"), grpOhlasovatel);
    layOhl->addWidget(rbOdesilatel);
    layOhl->addWidget(rbPrijemce);
    layTyp->addWidget(grpOhlasovatel);
    hlavni->addWidget(pnlTypOhl);

    // Participants.
    pnlUcastnici = new QWidget(this);
    auto* layUc = new QHBoxLayout(pnlUcastnici);
    layUc->setContentsMargins(0, 0, 0, 0);
    const QString hintTel = QStringLiteral("Pro automatické dosazování zadejte telefon k subjektu (záložka Další údaje)");
    // Builds the group of one participant and appends it to the row. The eight fields have a fixed
    // order (IČO, IČZ/IČP, name, street, municipality, postal code, ZÚJ, telephone), repeated in
    // the captions, in the assignments to the members below and in p_ZobrazUcastnika; a field
    // moved in one place must be moved in the others. Index 7, the telephone, is the one with a
    // length limit from its own column.
    auto skupina = [&](bool pOdes) {
        auto* g = new QGroupBox(pOdes ? QStringLiteral("Odesílatel") : QStringLiteral("Příjemce / vykládka"), pnlUcastnici);
        auto* l = new QGridLayout(g);
        l->setVerticalSpacing(2);
        TAEdit* e[8];
        for (int i = 0; i < 8; ++i) {
            e[i] = edit(g, i == 7 ? 50 : 0, i != 7);
            if (i == 7) uAKomponenty::SetMaxLength(e[i], 50, QStringLiteral("ELP_UCASTNIK.ELU_TEL"));
            // The fields hand their key presses to eventFilter, which turns F9, Shift+F9 and
            // Ctrl+1 to Ctrl+9 into a choice of the subject.
            e[i]->installEventFilter(this);
        }
        const char* popisky[] = {"IČO", "IČZ/IČP", "Název", "Ulice", "Obec", "PSČ", "ZÚJ", "Telefon"};
        for (int i = 0; i < 8; ++i) {
            l->addWidget(new QLabel(QString::fromUtf8(popisky[i]), g), i, 0);
            l->addWidget(e[i], i, 1, 1, 4);
        }
        auto* lov = tlacitko(g, QStringLiteral("..."), QStringLiteral("Číselník subjektů (F9)"));
        auto* lovF = tlacitko(g, QStringLiteral("Filtr..."), QStringLiteral("Předfiltrovaný číselník subjektů (Shift+F9)"));
        auto* evid = tlacitko(g, QStringLiteral("Evident"), QStringLiteral("Dosadit subjekt evidenta VUREV"));
        auto* del = tlacitko(g, QStringLiteral("X"), QStringLiteral("Vymazání odesílatele"));
        auto* tel = new QLabel(QStringLiteral("(i)"), g);
        tel->setToolTip(hintTel);
        l->addWidget(lov, 8, 1);
        l->addWidget(lovF, 8, 2);
        l->addWidget(evid, 8, 3);
        l->addWidget(del, 8, 4);
        l->addWidget(tel, 7, 5);
        // The room the group gets beyond its needs goes to the values (long names), not
        // to the labels' column or the telephone's note.
        for (int c = 1; c <= 4; ++c) l->setColumnStretch(c, 1);
        if (pOdes) {
            grpOdesilatel = g;
            edtOdesIco = e[0], edtOdesIczIcp = e[1], edtOdesNazev = e[2], edtOdesUlice = e[3], edtOdesObec = e[4],
            edtOdesPSC = e[5], edtOdesZuj = e[6], edtOdesTel = e[7];
            btnSubOdes = lov, btnSubOdesFiltr = lovF, btnOdesEvid = evid, btnOdesDel = del;
        } else {
            grpPrijemce = g;
            edtPrijIco = e[0], edtPrijIczIcp = e[1], edtPrijNazev = e[2], edtPrijUlice = e[3], edtPrijObec = e[4],
            edtPrijPsc = e[5], edtPrijZuj = e[6], edtPrijTel = e[7];
            btnSubPrij = lov, btnSubPrijFiltr = lovF, btnPrijEvid = evid, btnPrijDel = del;
        }
        layUc->addWidget(g);
    };
    // The order of these calls is the order on the screen, since the lambda adds its group at the
    // end of the row: sender, the ">>" button, receiver.
    skupina(true);
    btnOdesToPrij = tlacitko(pnlUcastnici, QStringLiteral(">>"));
    layUc->addWidget(btnOdesToPrij);
    skupina(false);
    hlavni->addWidget(pnlUcastnici);

    // Dates, documents, notes.
    auto* radekDat = new QHBoxLayout;
    pnlDatumy = new QWidget(this);
    auto* layDat = new QGridLayout(pnlDatumy);
    layDat->setContentsMargins(0, 0, 0, 0);
    edtDatPredDopr = new TADateEdit(pnlDatumy);
    edtDatPredPrij = new TADateEdit(pnlDatumy);
    edtCasPredDopr = new QTimeEdit(pnlDatumy);
    edtCasPredPrij = new QTimeEdit(pnlDatumy);
    for (QTimeEdit* c : {edtCasPredDopr, edtCasPredPrij}) c->setDisplayFormat(QStringLiteral("HH:mm"));
    // A date is shown whole however narrow the window: the notes beside take the rest.
    for (TADateEdit* e : {edtDatPredDopr, edtDatPredPrij}) e->setMinimumWidth(e->sizeHint().width());
    layDat->addWidget(new QLabel(QStringLiteral("Datum"), pnlDatumy), 0, 1);
    layDat->addWidget(new QLabel(QStringLiteral("Čas"), pnlDatumy), 0, 2);
    layDat->addWidget(new QLabel(QStringLiteral("Zahájení přepravy"), pnlDatumy), 1, 0);
    layDat->addWidget(edtDatPredDopr, 1, 1);
    layDat->addWidget(edtCasPredDopr, 1, 2);
    layDat->addWidget(new QLabel(QStringLiteral("Ukončení přepravy"), pnlDatumy), 2, 0);
    layDat->addWidget(edtDatPredPrij, 2, 1);
    layDat->addWidget(edtCasPredPrij, 2, 2);
    radekDat->addWidget(pnlDatumy);
    pnlDoklady = new QGroupBox(QStringLiteral("Připojené doklady"), this);
    auto* layDokl = new QHBoxLayout(pnlDoklady);
    listDoklady = new QListWidget(pnlDoklady);
    listDoklady->setMaximumHeight(70);
    auto* layDoklBtn = new QVBoxLayout;
    btnDins = tlacitko(pnlDoklady, QStringLiteral("Nový doklad"));
    btnDUpd = tlacitko(pnlDoklady, QStringLiteral("Upravit doklad"));
    btnDdel = tlacitko(pnlDoklady, QStringLiteral("Smazat doklad"));
    layDoklBtn->addWidget(btnDins);
    layDoklBtn->addWidget(btnDUpd);
    layDoklBtn->addWidget(btnDdel);
    layDokl->addWidget(listDoklady, 1);
    layDokl->addLayout(layDoklBtn);
    radekDat->addWidget(pnlDoklady);

    pnlPoznamky = new QWidget(this);
    auto* layPozn = new QGridLayout(pnlPoznamky);
    layPozn->setContentsMargins(0, 0, 0, 0);
    edtPoznamka = edit(pnlPoznamky, 80);
    uAKomponenty::SetMaxLength(edtPoznamka, 80, QStringLiteral("ELP_PREPRAVA.ELP_POZNAMKA"));
    layPozn->addWidget(new QLabel(QStringLiteral("Poznámka k ohlašovacímu listu"), pnlPoznamky), 0, 0);
    layPozn->addWidget(edtPoznamka, 0, 1);
    hlavni->addWidget(pnlPoznamky);

    pnlADR = new QGroupBox(QStringLiteral("ADR"), this);
    auto* layAdr = new QGridLayout(pnlADR);
    memPoznamkaADR = new QPlainTextEdit(pnlADR);
    memPoznamkaEvidenta = new QPlainTextEdit(pnlADR);
    // The notes take what their columns hold, no more.
    uAKomponenty::SetMaxLength(memPoznamkaADR, 200, QStringLiteral("ELP_PREPRAVA.ELP_ADR_POZNAMKA"));
    uAKomponenty::SetMaxLength(memPoznamkaEvidenta, 200, QStringLiteral("ELP_PREPRAVA.ELP_ADR_POZNAMKA_EVID"));
    for (QPlainTextEdit* m : {memPoznamkaADR, memPoznamkaEvidenta}) {
        uAKomponenty::FitMemoToLines(m, 3);
        uAKomponenty::FitMemoToChars(m, 30);
        m->setMaximumHeight(m->minimumHeight());  // three lines, wider rather than taller
        // The filter sits on the viewport because mouse events of a QPlainTextEdit arrive there
        // and not at the edit itself; eventFilter compares with the same viewport.
        m->viewport()->installEventFilter(this);
    }
    btnOznaceniVozidla = tlacitko(pnlADR, QStringLiteral("Označení vozidla dle ADR"));
    btnTiskZnacek = tlacitko(pnlADR, QStringLiteral("Tisk bezpečnostních značek"));
    layAdr->addWidget(new QLabel(QStringLiteral("Poznámka ADR"), pnlADR), 0, 0);
    layAdr->addWidget(memPoznamkaADR, 0, 1);
    layAdr->addWidget(new QLabel(QStringLiteral("Poznámka evidenta"), pnlADR), 1, 0);
    layAdr->addWidget(memPoznamkaEvidenta, 1, 1);
    layAdr->addWidget(btnOznaceniVozidla, 0, 2);
    layAdr->addWidget(btnTiskZnacek, 1, 2);
    // The notes take the width the row leaves; the buttons keep theirs.
    layAdr->setColumnStretch(1, 1);
    radekDat->addWidget(pnlADR, 1);
    hlavni->addLayout(radekDat);

    auto* spodek = new QHBoxLayout;
    edtInterniPoznamka = edit(this, 80);
    uAKomponenty::SetMaxLength(edtInterniPoznamka, 80, QStringLiteral("ELP_PREPRAVA.ELP_INTERNI_POZNAMKA"));
    spodek->addWidget(new QLabel(QStringLiteral("Interní poznámka"), this));
    spodek->addWidget(edtInterniPoznamka, 1);
    btnVyjmoutZkontroly = tlacitko(this, QStringLiteral("Termín opravy"),
                                   QStringLiteral("Vyloučit z kontroly na termín provedení opravy"));
    btnOk = tlacitko(this, QStringLiteral("OK (F12)"));
    btnStorno = tlacitko(this, QStringLiteral("Storno"));
    spodek->addWidget(btnVyjmoutZkontroly);
    spodek->addWidget(btnOk);
    spodek->addWidget(btnStorno);
    hlavni->addLayout(spodek);

    FBlikani = new QTimer(this);
    FBlikani->setInterval(500);
    // Makes the button blink by swapping its caption every half second. The caption itself is the
    // state of the blinking, so the text compared here must equal the one the button is created
    // with. p_Termin starts and stops the timer, and hideEvent stops it too.
    guard::connect(DAlog::lcTransport(), FBlikani, &QTimer::timeout, this, [this] {
        btnVyjmoutZkontroly->setText(btnVyjmoutZkontroly->text() == u"Termín opravy" ? QStringLiteral("!")
                                                                                      : QStringLiteral("Termín opravy"));
    });

    // Every change of a field or a choice marks the dialog; some also re-apply the layout.
    const auto zmena = [this] { p_Zmena(); };
    const auto zmenaLayout = [this] {
        p_Zmena();
        p_Layout();
    };
    // textEdited comes from typing and not from setText, so filling these fields by code marks
    // nothing. Code that fills one of them on the user's behalf, such as DosadInterniCislo,
    // therefore has to call p_Zmena itself.
    for (TAEdit* e : {edtICOL, edtIntCislo, edtNazevSablony, edtPocetJizd, edtPoznamka, edtInterniPoznamka,
                      edtOdesTel, edtPrijTel})
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textEdited, this, zmena);
    guard::connect(DAlog::lcTransport(), edtNazevSablony, &QLineEdit::textChanged, this,
                   [this] { p_Layout(); });
    // A plain text edit has no signal for typing alone: textChanged also fires when p_DoStavu
    // fills the notes. The FNacitani flag tested in p_Zmena keeps that from counting as a change.
    for (QPlainTextEdit* m : {memPoznamkaADR, memPoznamkaEvidenta})
        guard::connect(DAlog::lcTransport(), m, &QPlainTextEdit::textChanged, this, zmena);
    guard::connect(DAlog::lcTransport(), boxKyvadlo, &QCheckBox::toggled, this, zmenaLayout);
    guard::connect(DAlog::lcTransport(), boxSepnoNe, &QCheckBox::toggled, this, zmenaLayout);
    // The warning belongs to a tick made by the user. p_DoStavu ticks the box too when the record
    // has the flag, hence the test that the form is ready and not being filled.
    guard::connect(DAlog::lcTransport(), boxSpec, &QCheckBox::toggled, this, [this](bool pOn) {
        p_Zmena();
        if (pOn && FFormShown && !FNacitani)
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Bude vytvořen záznam VUREV, který slouží pro evidenci přepravy subjektů bez IČO, mimo fyzické osoby "
                "bez IČO, či pro NO z produkce Ministerstva obrany. Tento záznam nebude odeslán do SEPNO!"));
    });
    // clicked is not emitted by setChecked, so loading a record neither marks a change nor raises
    // the warning. The layout is applied first, as types 3 and 4 show the ORP panel. Types 2 and 3
    // check the sender's IČZ right away if a sender is loaded; type 4 is checked when the sender
    // is chosen.
    for (QRadioButton* rb : {rbStac, rbMobSber, rbMobZprac, rbCinnostORP})
        guard::connect(DAlog::lcTransport(), rb, &QRadioButton::clicked, this, [this] {
            p_Zmena();
            p_Layout();
            if ((rbMobSber->isChecked() || rbMobZprac->isChecked()) && S.Odesilatel._Loaded) p_KontrolaIcz();
        });
    for (QRadioButton* rb : {rbOdesilatel, rbPrijemce})
        guard::connect(DAlog::lcTransport(), rb, &QRadioButton::clicked, this, zmena);
    // Listens to textChanged so that a code put in by the code book, by the ZÚJ button or by
    // loading also finds its name. The old name goes first, so an incomplete code never stands
    // beside a name of another: after "210" the name is empty, and the fourth character starts the
    // lookup.
    guard::connect(
        DAlog::lcTransport(), edtOrpSop, &QLineEdit::textChanged, this, [this](const QString& pText) {
            p_Zmena();
            edtOrpNazev->clear();
            if (pText.trimmed().size() == 4 && FSetHlavicka)
                edtOrpNazev->setText(TDAVudad::OrpNazev(FSetHlavicka->database(), pText.trimmed()));
        });
    // A start date is offered as the end date while the end is still empty. An end already given
    // stays: with an end on the 7th, moving the start from the 5th to the 6th leaves the 7th.
    guard::connect(DAlog::lcTransport(), edtDatPredDopr, &TADateEdit::OnDateChanged, this, [this] {
        p_Zmena();
        if (!FNacitani && edtDatPredDopr->Date().isValid() && !edtDatPredPrij->Date().isValid())
            edtDatPredPrij->SetDate(edtDatPredDopr->Date());
    });
    guard::connect(DAlog::lcTransport(), edtDatPredPrij, &TADateEdit::OnDateChanged, this, zmena);
    for (QTimeEdit* c : {edtCasPredDopr, edtCasPredPrij})
        guard::connect(DAlog::lcTransport(), c, &QTimeEdit::timeChanged, this, zmena);

    guard::connect(DAlog::lcTransport(), btnDosadIntCis, &QPushButton::clicked, this,
                   [this] { DosadInterniCislo(); });
    // The code goes in as the current choice and comes back as the picked one. The name returned
    // with it is not used here, because setText triggers the handler above, which looks the name
    // up.
    guard::connect(DAlog::lcTransport(), btnOrpSop, &QPushButton::clicked, this, [this] {
        QString kod = edtOrpSop->text().trimmed(), nazev;
        if (FSetHlavicka && DAdbtlm::DA_GetLovOrp(FSetHlavicka->database(), kod, nazev, false, QString(), QString()))
            edtOrpSop->setText(kod);
    });
    guard::connect(DAlog::lcTransport(), btnDosadORP, &QPushButton::clicked, this, [this] {
        if (FSetHlavicka && S.Odesilatel._Loaded)
            edtOrpSop->setText(DAdbtlm::DA_GetKodOrpZuj(S.Odesilatel.ZUJ, FSetHlavicka->database()));
    });
    guard::connect(DAlog::lcTransport(), btnSubOdes, &QPushButton::clicked, this,
                   [this] { VyberUcastnika(true, false); });
    guard::connect(DAlog::lcTransport(), btnSubOdesFiltr, &QPushButton::clicked, this,
                   [this] { VyberUcastnika(true, true); });
    guard::connect(DAlog::lcTransport(), btnSubPrij, &QPushButton::clicked, this,
                   [this] { VyberUcastnika(false, false); });
    guard::connect(DAlog::lcTransport(), btnSubPrijFiltr, &QPushButton::clicked, this,
                   [this] { VyberUcastnika(false, true); });
    guard::connect(DAlog::lcTransport(), btnOdesEvid, &QPushButton::clicked, this,
                   [this] { DosadEvidenta(true); });
    guard::connect(DAlog::lcTransport(), btnPrijEvid, &QPushButton::clicked, this,
                   [this] { DosadEvidenta(false); });
    guard::connect(DAlog::lcTransport(), btnOdesDel, &QPushButton::clicked, this,
                   [this] { SmazUcastnika(true); });
    guard::connect(DAlog::lcTransport(), btnPrijDel, &QPushButton::clicked, this,
                   [this] { SmazUcastnika(false); });
    guard::connect(DAlog::lcTransport(), btnDins, &QPushButton::clicked, this, [this] {
        QString text;
        if (TfrmDAVudadDokladU::OpenForm(false, text)) PridatDoklad(text);
    });
    // The dialog edits a local copy of the text, so the list item and the change mark are touched
    // only after OK. With no document selected the button does nothing.
    guard::connect(DAlog::lcTransport(), btnDUpd, &QPushButton::clicked, this, [this] {
        QListWidgetItem* it = listDoklady->currentItem();
        if (!it) return;
        QString text = it->text();
        if (TfrmDAVudadDokladU::OpenForm(true, text)) {
            it->setText(text);
            p_Zmena();
        }
    });
    guard::connect(DAlog::lcTransport(), btnDdel, &QPushButton::clicked, this, [this] {
        QListWidgetItem* it = listDoklady->currentItem();
        if (!it) return;
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Smazat doklad '%1' ?").arg(it->text())) != RIdiro::IDYES)
            return;
        // Deleting a QListWidgetItem also takes it out of its list, so no separate removal is
        // needed. The pointer must not be used afterwards, which is why the question above reads
        // the text first.
        delete it;
        p_Zmena();
    });
    // Vehicle type and transport type have no control of their own. The hook writes them straight
    // into S, and p_ZeStavu leaves them as they are, so they reach the save from there.
    guard::connect(DAlog::lcTransport(), btnOznaceniVozidla, &QPushButton::clicked, this, [this] {
        if (OnOznaceniVozidla && OnOznaceniVozidla(S.TypVuz, S.TypPrep)) p_Zmena();
    });
    guard::connect(DAlog::lcTransport(), btnTiskZnacek, &QPushButton::clicked, this, [] {
        if (OnTiskZnacek) OnTiskZnacek();
    });
    guard::connect(DAlog::lcTransport(), btnVyjmoutZkontroly, &QPushButton::clicked, this, [this] {
        if (!FSetHlavicka) return;
        // Takes the edited row out of the deadline check. p_Termin then asks again instead of
        // hiding the button outright, so what is shown follows the stored state.
        TVudadRegistr::VyjmoutZKontrolyProOpravu(FSetHlavicka->database(), S.IdRadku(FSetHlavicka));
        p_Termin();
    });
    // Both buttons end in done(), since QDialog::accept and reject call it. The saving and the
    // question about unsaved changes live there, not in these connections.
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

// Switches the dialog to editing the current row of the header data set; call it before exec().
// Without the right to change, OK is disabled and done() neither saves nor asks about changes, so
// the record can just be viewed and closed.
void TfrmDAVudadU::NastavEditaci(bool pMuzuMenit) {
    S.Edit = true;
    FOkPovolen = pMuzuMenit;
    btnOk->setEnabled(pMuzuMenit);
}

// Sets up a copy of record pCopyId; call it before exec(). S.Edit stays off, so Priprav goes
// through p_Kopie. Together with the template mode, pCopyInverzne tells what comes out: p_Kopie
// keeps the template's name in template mode only when the flag is off.
void TfrmDAVudadU::NastavKopii(qint64 pCopyId, bool pCopyInverzne, bool pHromadnaKopie) {
    S.CopyId = pCopyId;
    S.CopyInverzne = pCopyInverzne;
    S.HromadnaKopie = pHromadnaKopie;
}

// Empties the preset that p_Kopie takes the dates and times of a new copy from. The preset is
// reached through TVudadUlozeni and not through a dialog, so it can be cleared without one being
// open.
void TfrmDAVudadU::ClearCopyPreset() { TVudadUlozeni::CopyPreset().Clear(); }

// Sets the mark that makes done() ask before closing. Signals fired while the controls are being
// filled, or before Priprav has finished, are ignored; otherwise a record merely opened would ask
// to be saved.
void TfrmDAVudadU::p_Zmena() {
    if (!FNacitani && FPripraveno) FModi = true;
}

// State of the edited record, szNil for a new one or a copy. It is read from the current row of
// the data set each time, so that row must stay put while the dialog is open.
TStavVUREVTyp TfrmDAVudadU::p_StavRadku() const {
    if (!S.Edit || !FSetHlavicka) return TStavVUREVTyp::szNil;
    return TVudadStav::VurevStav(int(FSetHlavicka->asInt64(QStringLiteral("ELP_STAV"))));
}

// Number of the chosen sender type, 1 to 4, or 0 when none is chosen, which happens after loading
// a record without a type. p_DoStavu maps the same numbers back to the buttons.
int TfrmDAVudadU::p_TypOdesilatele() const {
    if (rbStac->isChecked()) return 1;
    if (rbMobSber->isChecked()) return 2;
    if (rbMobZprac->isChecked()) return 3;
    if (rbCinnostORP->isChecked()) return 4;
    return 0;
}

// Preparing and sizing have separate flags. If Priprav was called before the first showing, it is
// not repeated here and the size is still set once. Filling has to come first, because the sizes
// are measured from the texts in the fields.
void TfrmDAVudadU::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    const bool pripravit = !FPripraveno;
    if (pripravit) Priprav();
    // At its first showing the editor takes the size its panels ask for (within the
    // screen), not a shrunk one that squeezes the dates against the notes.
    if (!FVelikostDana) {
        FVelikostDana = true;
        // The ADR notes as high as their texts, three lines at least, six at most: first
        // at their narrowest, so that the window asks for their lines.
        for (QPlainTextEdit* m : {memPoznamkaADR, memPoznamkaEvidenta})
            uAKomponenty::FitMemoToText(m, m->minimumWidth(), 3, 6);
        uOknoNaObrazovku::DA_VelikostNaObrazovku(this);
        layout()->activate();
        // The ADR note wider than its thirty characters where its text needs it, by what
        // the screen lets the window grow (the panels beside it keep their widths).
        const int navic = qMin(uOknoNaObrazovku::DA_NejvetsiOkno(this).width() - width(),
                               uAKomponenty::MemoWidthForText(memPoznamkaADR) - memPoznamkaADR->width());
        // The window grows by the smaller of what the screen allows and what the note lacks. With
        // a window of 900, a limit of 1200, a note 250 wide and a text needing 450, navic is
        // min(300, 200) = 200 and the width becomes 1100. A negative navic, for a text that
        // already fits, leaves the width alone.
        const int sirka = width() + qMax(0, navic);
        if (navic > 0) {
            memPoznamkaADR->setMinimumWidth(memPoznamkaADR->width() + navic);
            resize(sirka, height());
            layout()->activate();
        }
        // Then as high as their texts at the width the window gives them, now and later.
        for (QPlainTextEdit* m : {memPoznamkaADR, memPoznamkaEvidenta}) uAKomponenty::FollowMemoText(m, 3, 6);
        uOknoNaObrazovku::DA_VelikostNaObrazovku(this);
        // The height its content now asks for, the width kept (the window's hint knows
        // nothing of the note's wish).
        if (width() < sirka) resize(sirka, height());
        // The read-only names and places of the record whole as far as the screen allows.
        uOknoNaObrazovku::DA_SirkaPodleTextu(this);
    }
    if (!pripravit) return;
    // The zero timer lets the showing finish before OK is pressed; closing from inside showEvent
    // would come in the middle of it. A bulk copy confirms itself this way. The flag holds for
    // that one attempt, as done() clears it: if the checks refuse the copy, the window stays open
    // and the next OK is an ordinary one.
    QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcTransport(), [this] {
                           if (S.HromadnaKopie) {
                               S.PrvniZavreniPriKopii = true;
                               btnOk->click();
                           }
                       }));
}

void TfrmDAVudadU::hideEvent(QHideEvent* pEvent) {
    FBlikani->stop();
    QDialog::hideEvent(pEvent);
}

// Fills the dialog, in an order that matters. The source fills S, then p_DoStavu fills the
// controls, and only then p_Layout reads those controls to decide what is shown. FFormShown has to
// be set before p_Layout, which otherwise returns at once. FNacitani covers the whole filling, and
// the change mark is cleared last, so the dialog starts as unchanged.
void TfrmDAVudadU::Priprav() {
    FNacitani = true;
    S.NewId = -1;
    if (S.Edit) {
        p_Nacti();
        // The participants as loaded are kept apart from the edited ones. FiltrUcastnika needs
        // them for a reported transport, where the choice is limited to the subject the record had
        // when it was opened.
        S.PuvodniOdesilatel = S.Odesilatel;
        S.PuvodniPrijemce = S.Prijemce;
    } else if (S.JeKopie()) {
        p_Kopie();
    } else {
        p_Vychozi();
    }
    p_DoStavu();
    p_ZobrazUcastniky();
    p_Termin();
    FFormShown = true;
    p_Layout();
    FNacitani = false;
    FPripraveno = true;
    FModi = false;
}

// Reads the current row of the header data set into S. A data set standing on a row is a
// precondition, which OpenFormEdit checks. Participants and attached documents are not in the row:
// the participants are loaded by the ids it holds, the documents by the id of the transport.
void TfrmDAVudadU::p_Nacti() {
    db::DataSet& h = *FSetHlavicka;
    db::Database* dbs = h.database();
    const auto txt = [&h](const char* c) { return h.asString(QString::fromLatin1(c)); };
    const auto flag = [&h](const char* c) { return h.asInt64(QString::fromLatin1(c)) == 1; };
    S.DatPredani = h.value(QStringLiteral("ELP_DATUM_PREDANI")).toDate();
    S.CasPredani = h.value(QStringLiteral("ELP_CAS_PREDANI")).toTime();
    S.DatPrevzeti = h.value(QStringLiteral("ELP_DATUM_PREVZETI")).toDate();
    S.CasPrevzeti = h.value(QStringLiteral("ELP_CAS_PREVZETI")).toTime();
    S.InterniCislo = txt("ELP_INTERNI_CISLO");
    S.ICOL = txt("ELP_ICOL");
    S.NazevSablony = txt("ELP_SABLONA_NAZEV");
    S.SepnoNe = flag("ELP_SEPNO_NE");
    S.Kyvadlo = flag("ELP_KYVADLO");
    // A missing number of trips becomes an empty text, so the field is blank instead of showing a
    // number nobody entered.
    S.PocetJizd = h.isNull(QStringLiteral("ELP_KYVADLO_POCET")) ? QString() : txt("ELP_KYVADLO_POCET");
    S.PouzeEvidence = flag("ELP_SPEC");
    S.Poznamka = txt("ELP_POZNAMKA");
    S.InterniPoznamka = txt("ELP_INTERNI_POZNAMKA");
    S.PoznamkaADR = txt("ELP_ADR_POZNAMKA");
    S.PoznamkaEvidenta = txt("ELP_ADR_POZNAMKA_EVID");
    S.TypVuz = h.isNull(QStringLiteral("ELP_ADR_TYP_VUZ")) ? 0 : quint16(h.asInt64(QStringLiteral("ELP_ADR_TYP_VUZ")));
    S.TypPrep = txt("ELP_ADR_TYP_PREP");
    S.Odesilatel.Clear();
    S.Prijemce.Clear();
    if (!h.isNull(QStringLiteral("ELP_ODESILATEL"))) S.Odesilatel.Load(dbs, h.asInt64(QStringLiteral("ELP_ODESILATEL")));
    if (!h.isNull(QStringLiteral("ELP_PRIJEMCE"))) S.Prijemce.Load(dbs, h.asInt64(QStringLiteral("ELP_PRIJEMCE")));
    S.TypOdesilatele = h.isNull(QStringLiteral("ELP_TYP_ODESILATELE"))
                           ? 0
                           : quint16(h.asInt64(QStringLiteral("ELP_TYP_ODESILATELE")));
    S.KodOrp = txt("ELP_KOD_ORP");
    // The reporter column has three states: 1 is the sender, another value the receiver, and NULL
    // neither. For NULL both flags stay false, and p_DoStavu leaves both buttons unchecked.
    S.OhlasovatelOdesilatel = !h.isNull(QStringLiteral("ELP_OHLASOVATEL")) && flag("ELP_OHLASOVATEL");
    S.OhlasovatelPrijemce = !h.isNull(QStringLiteral("ELP_OHLASOVATEL")) && !flag("ELP_OHLASOVATEL");
    S.Doklady.clear();
    if (auto d = TPripojeneDokladyClass::Load(dbs, h.asInt64(QStringLiteral("ELP_ID"))))
        for (const TPripojenyDoklad& x : *d) S.Doklady << x.TEXT;
}

// Defaults for a new record, taken from the parameters of the registering subject and the
// logged-in user. What no parameter fills keeps the value S started with. The header data set must
// not be null, as its database is used at once.
void TfrmDAVudadU::p_Vychozi() {
    db::Database* dbs = FSetHlavicka->database();
    TVudadParams par(dbs);
    par.p_Load(S.IdSubEvid, TGeh::UserLogin(false), TVudadParams::TParamTyp::tpAll);
    S.Odesilatel.Clear();
    S.Prijemce.Clear();
    if (par.PredvyplnitDatumy.Value()) {
        if (par.PredvyplnitDatumyAktualni.Value()) {
            const QDateTime ted = QDateTime::currentDateTime();
            S.DatPredani = S.DatPrevzeti = ted.date();
            // Seconds are cut off, because the time fields show hours and minutes: 14:37:52
            // becomes 14:37:00, so what is kept equals what is seen.
            S.CasPredani = S.CasPrevzeti = QTime(ted.time().hour(), ted.time().minute());
        } else {
            db::Query q(dbs->defaultTransaction());
            // Left open: a reader leaves the transaction to its owner.
            if (!dbs->defaultTransaction()->active()) dbs->defaultTransaction()->start();
            // Instead of the present moment, the dates and times can come from the latest
            // transport of the same registering subject, the one with the highest ELP_ID. For a
            // subject's first record the query gives no row and the dates stay unset.
            q.setSql(QStringLiteral("select first 1 ELP_DATUM_PREDANI, ELP_CAS_PREDANI, ELP_DATUM_PREVZETI, "
                                    "ELP_CAS_PREVZETI from ELP_PREPRAVA where ELP_EVIDENT = :E order by ELP_ID desc"));
            q.setParam(QStringLiteral("E"), S.IdSubEvid);
            q.execQuery();
            if (!q.eof()) {
                S.DatPredani = q.asDate(0);
                S.CasPredani = q.asTime(1);
                S.DatPrevzeti = q.asDate(2);
                S.CasPrevzeti = q.asTime(3);
            }
        }
    }
    // The parameter counts the types from zero, the record from one: parameter 1 gives type 2,
    // parameter 3 gives type 4. Zero and values outside the range fall to type 1.
    switch (par.DosazovaniTypOdesilatele.Value()) {
        case 1: S.TypOdesilatele = 2; break;
        case 2: S.TypOdesilatele = 3; break;
        case 3: S.TypOdesilatele = 4; break;
        default: S.TypOdesilatele = 1; break;
    }
    S.OhlasovatelOdesilatel = par.DosazovaniOhlasovateleOdesilatel.Value();
    S.OhlasovatelPrijemce = !S.OhlasovatelOdesilatel;
    // The registering subject itself is put in as sender or as receiver, whichever the parameter
    // says; the other one stays empty for the user. If the subject cannot be loaded, both stay
    // empty.
    if (par.DosazovaniEvidenta.Value()) {
        DAdbtlm::TSubjekt sub;
        sub.uIdSub = S.IdSubEvid;
        if (DAdbtlm::DA_NactiSubjektRec(dbs, sub)) {
            TUcastnik& u = par.DosazovaniEvidentaOdesilatel.Value() ? S.Odesilatel : S.Prijemce;
            u.FillFromTSubjekt(sub);
        }
    }
    if (par.DosazovaniInterniCislo.Value())
        S.InterniCislo = TDAVudad::InterniCiloNext(par.DosazovaniInterniCisloPrefix.Value(), dbs);
    if (par.AdrPoznamka.Value()) S.PoznamkaADR = par.AdrPoznamkaText.Value();
    if (par.EvidPoznamka.Value()) S.PoznamkaEvidenta = par.EvidPoznamkaText.Value();
    // The parameter holds one document per line, with either kind of line end, and empty lines are
    // dropped: "A", an empty line and "B" give two documents.
    if (par.PripojeneDoklady.Value())
        S.Doklady = par.PripojeneDokladyText.Value().split(QRegularExpression(QStringLiteral("\r?\n")),
                                                          Qt::SkipEmptyParts);
}

// Fills S from the record being copied. The source stays in FZdroj, because p_Layout names it in
// the caption above the fields. What identifies the old transport (IČOL, internal number, dates)
// is not carried over. Panels hidden for a copy still hold the copied values, and p_ZeStavu reads
// them back for the save.
void TfrmDAVudadU::p_Kopie() {
    db::Database* dbs = FSetHlavicka->database();
    FZdroj.Load(dbs, S.CopyId);
    const TPreprava& z = FZdroj;
    S.Kyvadlo = z.KYVADLO;
    S.PocetJizd = z.KYVADLO_POCET > 0 ? QString::number(z.KYVADLO_POCET) : QString();
    S.SepnoNe = z.SEPNO_NE;
    S.PouzeEvidence = z.SPEC;
    S.TypOdesilatele = z.TYP_ODESILATELE;
    S.KodOrp = z.KOD_ORP;
    S.PoznamkaADR = z.ADR_POZNAMKA;
    S.PoznamkaEvidenta = z.ADR_POZNAMKA_EVID;
    S.TypVuz = z.ADR_TYP_VUZ;
    S.TypPrep = z.ADR_TYP_PREP;
    S.Poznamka = z.POZNAMKA;
    S.InterniPoznamka = z.INTERNI_POZNAMKA;
    S.OhlasovatelOdesilatel = z.OHLASOVATEL;
    S.OhlasovatelPrijemce = !z.OHLASOVATEL;
    S.Odesilatel.Clear();
    S.Prijemce.Clear();
    if (z.ODESILATEL > 0) S.Odesilatel.Load(dbs, z.ODESILATEL);
    if (z.PRIJEMCE > 0) S.Prijemce.Load(dbs, z.PRIJEMCE);
    S.Doklady.clear();
    if (auto d = TPripojeneDokladyClass::Load(dbs, S.CopyId))
        for (const TPripojenyDoklad& x : *d) S.Doklady << x.TEXT;
    S.ICOL.clear();
    S.InterniCislo.clear();
    // A template's name survives only when a template is copied to a template. In the other
    // directions the name starts empty.
    S.NazevSablony = (S.RezimSablon && !S.CopyInverzne) ? z.SABLONA_NAZEV : QString();
    S.DatPredani = S.DatPrevzeti = QDate();
    S.CasPredani = S.CasPrevzeti = QTime();
    // A copy that becomes a real transport gets a new internal number, if the parameters ask for
    // one, and its dates from the shared preset. A template gets neither.
    if (!S.JeSablona()) {
        TVudadParams par(dbs);
        par.p_Load(S.IdSubEvid, TGeh::UserLogin(false), TVudadParams::TParamTyp::tpAll);
        if (par.DosazovaniInterniCislo.Value())
            S.InterniCislo = TDAVudad::InterniCiloNext(par.DosazovaniInterniCisloPrefix.Value(), dbs);
        const TPreprava& p = TVudadUlozeni::CopyPreset();
        S.DatPredani = p.DATUM_PREDANI;
        S.CasPredani = p.CAS_PREDANI;
        S.DatPrevzeti = p.DATUM_PREVZETI;
        S.CasPrevzeti = p.CAS_PREVZETI;
    }
}

// Puts S into the controls, except for the participants, which p_ZobrazUcastniky shows. Many of
// the setters fire change signals, so call it while FNacitani is set. A new value in S needs a
// line here and its counterpart in p_ZeStavu.
void TfrmDAVudadU::p_DoStavu() {
    edtICOL->setText(S.ICOL);
    edtIntCislo->setText(S.InterniCislo);
    edtNazevSablony->setText(S.NazevSablony);
    boxKyvadlo->setChecked(S.Kyvadlo);
    edtPocetJizd->setText(S.PocetJizd);
    boxSepnoNe->setChecked(S.SepnoNe);
    boxSpec->setChecked(S.PouzeEvidence);
    QRadioButton* typy[] = {rbStac, rbMobSber, rbMobZprac, rbCinnostORP};
    // An auto-exclusive radio button that is checked cannot be unchecked by code. Exclusivity is
    // lifted for a moment so that a record without a type really shows none, instead of keeping an
    // earlier choice.
    for (QRadioButton* rb : typy) rb->setAutoExclusive(false), rb->setChecked(false), rb->setAutoExclusive(true);
    // The range test guards the array index as well as the meaning: type 3 checks typy[2], while 0
    // or an unknown number checks nothing.
    if (S.TypOdesilatele >= 1 && S.TypOdesilatele <= 4) typy[S.TypOdesilatele - 1]->setChecked(true);
    edtOrpSop->setText(S.KodOrp);
    for (QRadioButton* rb : {rbOdesilatel, rbPrijemce})
        rb->setAutoExclusive(false), rb->setChecked(false), rb->setAutoExclusive(true);
    if (S.OhlasovatelOdesilatel) rbOdesilatel->setChecked(true);
    else if (S.OhlasovatelPrijemce) rbPrijemce->setChecked(true);
    edtDatPredDopr->SetDate(S.DatPredani);
    // A time field has no empty state, so a missing time is shown as 00:00, and p_ZeStavu reads it
    // back as that time.
    edtCasPredDopr->setTime(S.CasPredani.isValid() ? S.CasPredani : QTime(0, 0));
    edtDatPredPrij->SetDate(S.DatPrevzeti);
    edtCasPredPrij->setTime(S.CasPrevzeti.isValid() ? S.CasPrevzeti : QTime(0, 0));
    listDoklady->clear();
    listDoklady->addItems(S.Doklady);
    edtPoznamka->setText(S.Poznamka);
    memPoznamkaADR->setPlainText(S.PoznamkaADR);
    memPoznamkaEvidenta->setPlainText(S.PoznamkaEvidenta);
    edtInterniPoznamka->setText(S.InterniPoznamka);
}

// Collects the controls into S just before the checks and the save; until then S holds older
// values for most fields. The participants are not rebuilt from their fields: just the telephones
// are read, into values of their own.
void TfrmDAVudadU::p_ZeStavu() {
    S.ICOL = edtICOL->text();
    S.InterniCislo = edtIntCislo->text();
    S.NazevSablony = edtNazevSablony->text();
    S.Kyvadlo = boxKyvadlo->isChecked();
    S.PocetJizd = edtPocetJizd->text();
    S.SepnoNe = boxSepnoNe->isChecked();
    S.PouzeEvidence = boxSpec->isChecked();
    S.TypOdesilatele = quint16(p_TypOdesilatele());
    S.KodOrp = edtOrpSop->text();
    // Follows the same rule by which p_Layout shows the ORP panel, types 3 and 4. It is computed
    // from the type and not from the widget, because in a copy the whole surrounding panel is
    // hidden. Change both places together.
    S.OrpViditelne = S.TypOdesilatele == 3 || S.TypOdesilatele == 4;
    S.OhlasovatelOdesilatel = rbOdesilatel->isChecked();
    S.OhlasovatelPrijemce = rbPrijemce->isChecked();
    S.OdesTel = edtOdesTel->text();
    S.PrijTel = edtPrijTel->text();
    S.DatPredani = edtDatPredDopr->Date();
    S.CasPredani = edtCasPredDopr->time();
    S.DatPrevzeti = edtDatPredPrij->Date();
    S.CasPrevzeti = edtCasPredPrij->time();
    S.Doklady.clear();
    for (int i = 0; i < listDoklady->count(); ++i) S.Doklady << listDoklady->item(i)->text();
    S.Poznamka = edtPoznamka->text();
    S.PoznamkaADR = memPoznamkaADR->toPlainText();
    S.PoznamkaEvidenta = memPoznamkaEvidenta->toPlainText();
    S.InterniPoznamka = edtInterniPoznamka->text();
}

// Shows one participant from S; one that is not loaded blanks all eight fields. The array of
// fields and the array of values must stay in the same order, as they are paired by index.
void TfrmDAVudadU::p_ZobrazUcastnika(bool pOdes) {
    const TUcastnik& u = pOdes ? S.Odesilatel : S.Prijemce;
    TAEdit* e[] = {pOdes ? edtOdesIco : edtPrijIco,     pOdes ? edtOdesIczIcp : edtPrijIczIcp,
                   pOdes ? edtOdesNazev : edtPrijNazev, pOdes ? edtOdesUlice : edtPrijUlice,
                   pOdes ? edtOdesObec : edtPrijObec,   pOdes ? edtOdesPSC : edtPrijPsc,
                   pOdes ? edtOdesZuj : edtPrijZuj,     pOdes ? edtOdesTel : edtPrijTel};
    const bool je = u._Loaded;
    const QString hodnoty[] = {je ? u.Ico8() : QString(), u.IczIcp(), u.NAZEV, u.ULICE, u.OBEC, u.PSC, u.ZUJ, u.TEL};
    for (int i = 0; i < 8; ++i) e[i]->setText(je ? hodnoty[i] : QString());
    // A long name, street or municipality asks its group for its width, up to half the
    // screen less the labels, so that both groups still fit side by side.
    const int pulka = uOknoNaObrazovku::DA_NejvetsiOkno(this).width() / 2 - 130;
    // Indexes 2, 3 and 4 are the name, the street and the municipality, the fields likely to be
    // long. With a largest window width of 1920 the limit is 1920 / 2 - 130 = 830.
    for (int i : {2, 3, 4}) uAKomponenty::FitEditToText(e[i], 0, pulka);
    // A telephone belongs to a participant, so it can be typed only once one is loaded. p_Layout
    // applies the same rule after each change of the layout.
    e[7]->setReadOnly(!je);
    // Only an edited or copied record brings participants stored earlier, so only there are they
    // compared with the subject's data. The comparison gets a copy whose telephone is the text in
    // the field, which leaves S untouched.
    if (je && (S.Edit || S.JeKopie()) && FSetHlavicka) {
        TUcastnik t = u;
        t.TEL = e[7]->text();
        TDAVudad::ZvyrazneniRozdiluSubjektu(FSetHlavicka->database(), t, e[0], e[1], e[7], e[2], e[3], e[4], e[5],
                                           e[6]);
    }
}

void TfrmDAVudadU::p_ZobrazUcastniky() {
    p_ZobrazUcastnika(true);
    p_ZobrazUcastnika(false);
    // The room beyond the groups' needs goes to the group whose name, street or
    // municipality needs more (both share it when they need the same).
    const auto potreba = [](std::initializer_list<TAEdit*> pEdity) {
        int w = 0;
        for (TAEdit* e : pEdity) w = std::max(w, uAKomponenty::EditWidthForText(e, e->text()));
        return w;
    };
    // Each group's need is the width of its longest text among the three fields. With 400 for the
    // sender and 250 for the receiver the stretch factors are 1 and 0, so the spare room goes to
    // the sender; with equal needs both get 1.
    const int odes = potreba({edtOdesNazev, edtOdesUlice, edtOdesObec});
    const int prij = potreba({edtPrijNazev, edtPrijUlice, edtPrijObec});
    if (auto* l = qobject_cast<QBoxLayout*>(pnlUcastnici->layout())) {
        l->setStretchFactor(grpOdesilatel, odes >= prij ? 1 : 0);
        l->setStretchFactor(grpPrijemce, prij >= odes ? 1 : 0);
    }
}

// The deadline button is shown, and blinks, only for an edited record that the register lists
// among those with an approaching correction date. Visibility and timer are switched together, so
// the timer does not run for a hidden button.
void TfrmDAVudadU::p_Termin() {
    bool ukazat = false;
    if (S.Edit && FSetHlavicka)
        ukazat = !TVudadRegistr::BliziciSeOpravy(FSetHlavicka->database(), S.IdRadku(FSetHlavicka)).isEmpty();
    btnVyjmoutZkontroly->setVisible(ukazat);
    if (ukazat) FBlikani->start();
    else FBlikani->stop();
}

// Applies the rules for what is visible, enabled and required, from the mode in S, the stored
// state and the current choices. It is called again after choices that matter, so it must give the
// same result when repeated. Before Priprav has filled the controls it returns at once, since it
// would judge by empty ones.
void TfrmDAVudadU::p_Layout() {
    if (!FFormShown) return;
    TVudadParams par(FSetHlavicka ? FSetHlavicka->database() : nullptr);
    bool specialni = false, intCis = false;
    if (FSetHlavicka) {
        // Just the two parameters used here are loaded, because this runs after many clicks; the
        // defaults and the copying load the full set.
        par.p_LoadParam(par.VurevSpec, S.IdSubEvid, TGeh::UserLogin(false));
        par.p_LoadParam(par.DosazovaniInterniCislo, S.IdSubEvid, TGeh::UserLogin(false));
        specialni = par.VurevSpec.Value();
        intCis = par.DosazovaniInterniCislo.Value();
    }
    const int typ = p_TypOdesilatele();
    if (S.JeKopie()) {
        setWindowTitle(cNadpis);
        lblCopyInfoZdroj->setVisible(true);
        if (S.RezimSablon) {
            lblCopyInfoZdroj->setText(QStringLiteral("Zdrojová šablona: ") + FZdroj.SABLONA_NAZEV);
        } else {
            QString t = QStringLiteral("Zdrojový přepravní list: ");
            if (!FZdroj.ICOL.trimmed().isEmpty()) t += QStringLiteral("  IČOL: ") + FZdroj.ICOL;
            if (!FZdroj.INTERNI_CISLO.trimmed().isEmpty()) t += QStringLiteral("  Int.č.: ") + FZdroj.INTERNI_CISLO;
            lblCopyInfoZdroj->setText(t);
        }
        for (QWidget* w : {static_cast<QWidget*>(btnOdesToPrij), static_cast<QWidget*>(boxSepnoNe),
                           static_cast<QWidget*>(imgExistOdpad), static_cast<QWidget*>(boxKyvadlo),
                           static_cast<QWidget*>(edtPocetJizd), static_cast<QWidget*>(lblPocetJizd),
                           static_cast<QWidget*>(boxSpec), pnlADR})
            w->setVisible(false);
        edtNazevSablony->setReadOnly(false);
        pnlTypOhl->setVisible(false);
        // A copy asks for as little as possible. If the result is a template, its name is enough;
        // if it is a transport, the internal number and the dates are shown. The rest is taken
        // over from the source unseen.
        const bool sablona = S.JeSablona();
        if (sablona) {
            // A template from a record or from a template.
            pnlSablona->setVisible(true);
            pnlIcol->setVisible(false);
            pnlUcastnici->setVisible(false);
            pnlDatumy->setVisible(false);
            pnlDoklady->setVisible(false);
            pnlPoznamky->setVisible(false);
        } else {
            pnlSablona->setVisible(false);
            pnlIcol->setVisible(true);
            edtICOL->setVisible(false);
            lblICOL->setVisible(false);
            pnlDoklady->setVisible(false);
            pnlPoznamky->setVisible(false);
            pnlDatumy->setVisible(true);
            edtDatPredDopr->SetRequired(true);
            // A template may lack a sender or a receiver, and a real transport made from it needs
            // both. Only the missing one is shown, and with both present the whole panel stays
            // hidden. A copy of a real transport does not offer the participants.
            if (S.RezimSablon) {
                // A record from a template: only the missing participant.
                const bool chybiOdes = !S.Odesilatel._Loaded, chybiPrij = !S.Prijemce._Loaded;
                pnlUcastnici->setVisible(chybiOdes || chybiPrij);
                grpOdesilatel->setVisible(chybiOdes);
                grpPrijemce->setVisible(chybiPrij);
            } else {
                pnlUcastnici->setVisible(false);
            }
        }
    } else {
        lblCopyInfoZdroj->setVisible(false);
        if (S.RezimSablon) {
            setWindowTitle(QStringLiteral("Šablona - ") + cNadpis);
            pnlIcol->setVisible(false);
            pnlSablona->setVisible(true);
            edtNazevSablony->setReadOnly(false);
            // A template describes no particular journey, so its dates, times and internal number
            // cannot be edited.
            for (QWidget* w : {static_cast<QWidget*>(edtDatPredDopr), static_cast<QWidget*>(edtCasPredDopr),
                               static_cast<QWidget*>(edtDatPredPrij), static_cast<QWidget*>(edtCasPredPrij)})
                w->setEnabled(false);
            edtIntCislo->setReadOnly(true);
        } else {
            setWindowTitle(cNadpis);
            pnlSablona->setVisible(false);
            edtNazevSablony->setReadOnly(true);
            edtDatPredDopr->SetRequired(true);
        }
        const TStavVUREVTyp stav = p_StavRadku();
        // Once the sheet has been reported, cancelled, confirmed or withdrawn, the reporter can no
        // longer be switched. The lock does not apply while the box that keeps the record out of
        // SEPNO is ticked.
        const bool zamceniOhl = S.Edit && !boxSepnoNe->isChecked() &&
                                (stav == TStavVUREVTyp::szOhlaseno || stav == TStavVUREVTyp::szZruseno ||
                                 stav == TStavVUREVTyp::szPotvrzeno || stav == TStavVUREVTyp::szStornovano);
        rbOdesilatel->setEnabled(!zamceniOhl);
        rbPrijemce->setEnabled(!zamceniOhl);
        btnOdesToPrij->setVisible(false);
        btnOdesEvid->setVisible(true);
        btnPrijEvid->setVisible(true);
        edtICOL->setReadOnly(true);
        pnlOrpSop->setVisible(typ == 3 || typ == 4);
        grpOhlasovatel->setVisible(!boxSepnoNe->isChecked());
        btnDosadORP->setEnabled(S.Odesilatel._Loaded);
        boxSpec->setVisible(specialni);
        if (S.Edit && stav == TStavVUREVTyp::szOhlaseno) {
            // The date comes from the stored row and not from the field, so a date just typed
            // cannot lift the lock. With a stored start on 10 May, the start can still be moved on
            // 9 May and is locked from 10 May on.
            const QDate zahajeni = FSetHlavicka->value(QStringLiteral("ELP_DATUM_PREDANI")).toDate();
            if (zahajeni.isValid() && QDate::currentDate() >= zahajeni) {
                edtDatPredDopr->setEnabled(false);
                edtCasPredDopr->setEnabled(false);
            }
            // Without a name, findChild takes the first group box directly in the panel. That is
            // the sender type, because it is created before the reporter's group; a group box
            // inserted ahead of it would be locked in its place.
            pnlTypOhl->findChild<QGroupBox*>()->setEnabled(false);
            rbOdesilatel->setEnabled(false);
            rbPrijemce->setEnabled(false);
            boxSepnoNe->setEnabled(false);
        }
        // Wastes hang on loading places and those on the transport, hence the join. Once a waste
        // exists, the SEPNO box is locked and the "(!)" mark explains why. A box already locked
        // skips the query, so later passes leave box and mark as they are. A count gives a row
        // even when nothing is found, so no test for the end is needed.
        if (S.Edit && boxSepnoNe->isEnabled() && FSetHlavicka) {
            db::Database* dbs = FSetHlavicka->database();
            db::Query q(dbs->defaultTransaction());
            // Left open: a reader leaves the transaction to its owner.
            if (!dbs->defaultTransaction()->active()) dbs->defaultTransaction()->start();
            q.setSql(QStringLiteral("select count(*) from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
                                    "where N.ELN_ID_PREPRAVA = :ID"));
            q.setParam(QStringLiteral("ID"), S.IdRadku(FSetHlavicka));
            q.execQuery();
            if (q.asInt64(0) > 0) {
                boxSepnoNe->setEnabled(false);
                imgExistOdpad->setVisible(true);
            } else {
                imgExistOdpad->setVisible(false);
            }
        } else if (!S.Edit) {
            imgExistOdpad->setVisible(false);
        }
    }
    // The number of trips has meaning only for a shuttle. Switching the shuttle off also clears
    // the number, so that a leftover value does not reach the save through p_ZeStavu.
    edtPocetJizd->setEnabled(boxKyvadlo->isChecked());
    if (!boxKyvadlo->isChecked() && !edtPocetJizd->text().isEmpty()) edtPocetJizd->clear();
    btnDosadIntCis->setVisible(intCis);
    edtOdesTel->setReadOnly(!S.Odesilatel._Loaded);
    edtPrijTel->setReadOnly(!S.Prijemce._Loaded);
}

// Builds an SQL condition matching the subject with the same identification. IČO goes in as a
// number, so "00012345" gives SUBJEKT.ICO = 12345. An IČZ, or failing that an IČP, narrows it
// further and may also match KOD_PRO. When the IČO is not a number or a code holds other
// characters, the result is "1 = 0", which offers no subject at all rather than too many.
QString TfrmDAVudadU::FiltrStejnehoUcastnika(const TUcastnik& pPuvodni) {
    bool ok = false;
    const qint64 ico = pPuvodni.ICO.trimmed().toLongLong(&ok);
    if (!ok) return QStringLiteral("1 = 0");
    QString f = QStringLiteral("SUBJEKT.ICO = %1").arg(ico);
    const QString icz = pPuvodni.ICZ.trimmed(), icp = pPuvodni.ICP.trimmed();
    if (!icz.isEmpty()) {
        if (!jenZnaky(icz)) return QStringLiteral("1 = 0");
        f += QStringLiteral(" and (SUBJEKT.ICZ = '%1' or SUBJEKT.KOD_PRO = '%1')").arg(icz);
    } else if (!icp.isEmpty()) {
        if (!jenZnaky(icp)) return QStringLiteral("1 = 0");
        f += QStringLiteral(" and (SUBJEKT.ICP = '%1' or SUBJEKT.INTERNI_ICP = '%1' or SUBJEKT.KOD_PRO = '%1')").arg(icp);
    }
    return f;
}

// Only a reported transport limits the choice, to the subject it was opened with, so its data can
// be refreshed but not exchanged for another's. In other states no condition is given.
QString TfrmDAVudadU::FiltrUcastnika(bool pOdes) const {
    if (p_StavRadku() != TStavVUREVTyp::szOhlaseno) return QString();
    return FiltrStejnehoUcastnika(pOdes ? S.PuvodniOdesilatel : S.PuvodniPrijemce);
}

// Lets the user pick a participant; the buttons and F9 both come here. The id goes in as the
// current subject and comes back as the chosen one. For the sender, the wider list is offered when
// the evidence-only box is both ticked and visible, so a tick hidden by the layout does not count.
// The check runs last, after the new sender is in S.
void TfrmDAVudadU::VyberUcastnika(bool pOdes, bool pSFiltrem) {
    qint64 id = pOdes ? S.Odesilatel.IDSUB : S.Prijemce.IDSUB;
    const QString filtr = FiltrUcastnika(pOdes);
    bool ok;
    if (pOdes)
        ok = (boxSpec->isVisible() && boxSpec->isChecked()) ? TDAVudad::LovSubjektAll(id, filtr, pSFiltrem, true)
                                                            : TDAVudad::LovSubjektFMX(id, filtr, pSFiltrem, true);
    else
        ok = TDAVudad::LovSubjektFM(id, filtr, pSFiltrem, true);
    if (!ok) return;
    PrevezmiSubjekt(pOdes, id);
    p_Layout();
    if (pOdes) p_KontrolaIcz();
}

// Warns when the sender lacks the number its type needs: types 2 and 3 a well-formed IČZ, type 4
// an internal IČP. Type 1, or no type, needs neither. It blocks nothing; the focus just moves to
// the button where another sender can be chosen.
void TfrmDAVudadU::p_KontrolaIcz() {
    if (!S.Odesilatel._Loaded || !FSetHlavicka) return;
    const int typ = p_TypOdesilatele();
    if (typ == 2 || typ == 3) {
        const QString icz = S.Odesilatel.ICZ.trimmed();
        if (icz.isEmpty() || !RIdiro::DA_IsIczFormat(icz)) {
            RIdiro::DA_BoxWarn(QStringLiteral("Odesílatel nemá správně vyplněné IČZ!"));
            btnSubOdes->setFocus();
        }
    } else if (typ == 4) {
        QString icp;
        if (!TDAVudad::VyplneneInterniICP(FSetHlavicka->database(), S.Odesilatel.IDSUB, icp)) {
            RIdiro::DA_BoxWarn(QStringLiteral("Odesílatel nemá správně vyplněné Interní IČP!"));
            btnSubOdes->setFocus();
        }
    }
}

// Replaces a participant by a subject from the code book. If the subject cannot be read, the old
// participant stays untouched. Setting the original's IDSUB to -1 marks that the subject was taken
// over anew; its IČO, IČZ and IČP remain, and these are what FiltrStejnehoUcastnika works with, so
// the limit for a reported transport still holds afterwards.
void TfrmDAVudadU::PrevezmiSubjekt(bool pOdes, qint64 pIdSub) {
    if (!FSetHlavicka) return;
    DAdbtlm::TSubjekt sub;
    sub.uIdSub = pIdSub;
    if (!DAdbtlm::DA_NactiSubjektRec(FSetHlavicka->database(), sub)) return;
    TUcastnik& u = pOdes ? S.Odesilatel : S.Prijemce;
    // The id of the participant's own record is carried across Clear(), as the subject does not
    // supply it. Without it the link to the stored participant would be lost.
    const qint64 id = u.ID;
    u.Clear();
    u.FillFromTSubjekt(sub);
    u.ID = id;
    (pOdes ? S.PuvodniOdesilatel : S.PuvodniPrijemce).IDSUB = -1;
    p_ZobrazUcastnika(pOdes);
    p_Zmena();
}

void TfrmDAVudadU::DosadEvidenta(bool pOdes) {
    PrevezmiSubjekt(pOdes, S.IdSubEvid);
    p_Layout();
    if (pOdes) p_KontrolaIcz();
}

// Clears a participant in S; nothing is deleted from the database here. The question comes first,
// and only for the sender of a stored template that already has loading places, since these depend
// on the sender. Unlike PrevezmiSubjekt, the record id is not kept. p_Layout then locks what needs
// a loaded participant, such as the telephone.
void TfrmDAVudadU::SmazUcastnika(bool pOdes) {
    if (pOdes && S.Edit && S.RezimSablon && FSetHlavicka &&
        TNakladkaClass::JsouZadaneNakladky(FSetHlavicka->database(), S.IdRadku(FSetHlavicka))) {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Odstraněním Odesílatele dojde i k odstranění Míst nakládky a "
                                                    "všech odpadů na nich definovaných! Přejete si pokračovat?")) !=
            RIdiro::IDYES)
            return;
    }
    (pOdes ? S.Odesilatel : S.Prijemce).Clear();
    p_ZobrazUcastnika(pOdes);
    p_Zmena();
    p_Layout();
}

// Puts the next internal number in on request. A read-only field, as in a template, is left alone,
// and so is one whose numbering is switched off in the parameters. These are loaded afresh, so a
// prefix changed meanwhile is respected.
void TfrmDAVudadU::DosadInterniCislo() {
    if (edtIntCislo->isReadOnly() || !FSetHlavicka) return;
    TVudadParams par(FSetHlavicka->database());
    par.p_Load(S.IdSubEvid, TGeh::UserLogin(false), TVudadParams::TParamTyp::tpAll);
    if (!par.DosazovaniInterniCislo.Value()) return;
    edtIntCislo->setText(TDAVudad::InterniCiloNext(par.DosazovaniInterniCisloPrefix.Value(), FSetHlavicka->database()));
    p_Zmena();
}

void TfrmDAVudadU::PridatDoklad(const QString& pText) {
    listDoklady->addItem(pText);
    // The new document becomes the current one, so the edit and delete buttons, which work on the
    // current item, apply to it at once.
    listDoklady->setCurrentRow(listDoklady->count() - 1);
    p_Zmena();
}

// Handles two kinds of events: a mouse press in an ADR note counts as a change, and key presses in
// the participants' fields can choose a subject. What is not handled goes on to QDialog, so
// ordinary typing in the telephone still works.
bool TfrmDAVudadU::eventFilter(QObject* pObj, QEvent* pEvent) {
    if (pEvent->type() == QEvent::MouseButtonPress &&
        (pObj == memPoznamkaADR->viewport() || pObj == memPoznamkaEvidenta->viewport())) {
        p_Zmena();
    }
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        const bool odes = pObj == edtOdesIco || pObj == edtOdesIczIcp || pObj == edtOdesNazev || pObj == edtOdesUlice ||
                          pObj == edtOdesObec || pObj == edtOdesPSC || pObj == edtOdesZuj || pObj == edtOdesTel;
        const bool prij = pObj == edtPrijIco || pObj == edtPrijIczIcp || pObj == edtPrijNazev || pObj == edtPrijUlice ||
                          pObj == edtPrijObec || pObj == edtPrijPsc || pObj == edtPrijZuj || pObj == edtPrijTel;
        if (odes || prij) {
            QPushButton* lov = odes ? btnSubOdes : btnSubPrij;
            // The shortcuts follow the button: where choosing is disabled or hidden, the keys must
            // not get round it and are passed on.
            if (!lov->isEnabled() || !lov->isVisible()) return QDialog::eventFilter(pObj, pEvent);
            if (k->key() == Qt::Key_F9) {
                VyberUcastnika(odes, k->modifiers() & Qt::ShiftModifier);
                return true;
            }
            // Ctrl with a digit takes over the subject stored under that shortcut. The key is
            // consumed even when no subject is found, so it has no other effect in the field.
            if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9 &&
                FSetHlavicka) {
                DAdbtlm::TSubjekt sub;
                if (TDAVudad::SubShortCutGetValues(FSetHlavicka->database(), k->key(), k->modifiers(), sub, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
                    PrevezmiSubjekt(odes, sub.uIdSub);
                    p_Layout();
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(pObj, pEvent);
}

// F12 and Escape press the buttons instead of closing the window themselves, so a disabled button
// also disables its key. Escape stops here in either case, while F12 with OK disabled goes on to
// QDialog.
void TfrmDAVudadU::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12 && btnOk->isEnabled()) {
        btnOk->click();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        if (btnStorno->isEnabled()) btnStorno->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Checks and saves, and returns true only when saved. S must be filled from the controls first, as
// TVudadUlozeni works from S and not from the widgets. After a failure the participants are shown
// again and the focus goes to the field the check blames; where the choice is made by a button,
// that button gets it.
bool TfrmDAVudadU::Potvrdit() {
    p_ZeStavu();
    TVudadUlozeni u(S, FSetHlavicka);
    const bool ok = u.KontrolyAUloz();
    if (!ok) {
        p_ZobrazUcastniky();
        switch (u.ChybnePole()) {
            case TVudadPole::nazevSablony: edtNazevSablony->setFocus(); break;
            case TVudadPole::odesilatel: btnSubOdes->setFocus(); break;
            case TVudadPole::prijemce: btnSubPrij->setFocus(); break;
            case TVudadPole::datPredani: edtDatPredDopr->setFocus(); break;
            case TVudadPole::datPrevzeti: edtDatPredPrij->setFocus(); break;
            case TVudadPole::odesTel: edtOdesTel->setFocus(); break;
            case TVudadPole::prijTel: edtPrijTel->setFocus(); break;
            default: break;
        }
    }
    return ok;
}

// The single way out for OK, Storno, Escape and the window's close button. OK closes only if the
// save succeeds. Otherwise unsaved changes bring up a question: Yes saves and closes only on
// success, No closes without saving, Cancel keeps the window open. Without the right to change
// there is no question.
void TfrmDAVudadU::done(int r) {
    // Taking the focus away lets the field being edited finish its input, so that its final value
    // is there when p_ZeStavu reads it.
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    bool zavrit = true;
    if (r == QDialog::Accepted) {
        zavrit = FOkPovolen && Potvrdit();
    } else if (FModi && FOkPovolen) {
        const int odp = RIdiro::DA_MessageBox(QStringLiteral("Byly provedeny změny, přejete si je uložit?"),
                                              RIdiro::rsDotaz(), RIdiro::MB_YESNOCANCEL | RIdiro::MB_ICONQUESTION);
        if (odp == RIdiro::IDYES) {
            zavrit = Potvrdit();
            // A save made through the question counts as confirmed, so the OpenForm functions
            // return true and the caller learns that the data changed.
            if (zavrit) r = QDialog::Accepted;
        } else {
            zavrit = odp == RIdiro::IDNO;
        }
    }
    S.PrvniZavreniPriKopii = false;
    if (zavrit) QDialog::done(r);
}

// The data set must be open but may be empty, because a new record needs no current row. pNewID is
// -1 when the dialog could not be opened; otherwise it takes what the dialog holds at its end, so
// rely on it only when the result is true.
bool TfrmDAVudadU::OpenFormInsert(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, qint64& pNewID) {
    pNewID = -1;
    if (!pSetHlavicka || !pSetHlavicka->active()) return false;
    TfrmDAVudadU f(pSetHlavicka, pIdSubEvid, pRezimSablon);
    const bool ok = f.exec() == QDialog::Accepted;
    pNewID = f.NewId();
    return ok;
}

// Needs a current row, as the record edited is the one the data set stands on. Returns true after
// a save, also one made through the question on closing.
bool TfrmDAVudadU::OpenFormEdit(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, bool pMuzuMenit) {
    if (!pSetHlavicka || !pSetHlavicka->active() || pSetHlavicka->isEmpty()) return false;
    TfrmDAVudadU f(pSetHlavicka, pIdSubEvid, pRezimSablon);
    f.NastavEditaci(pMuzuMenit);
    return f.exec() == QDialog::Accepted;
}

// The source is found by pCopyId, not by the current row, yet an empty data set is refused. For a
// bulk copy the dialog confirms itself after showing and stays open only if the checks fail.
bool TfrmDAVudadU::OpenFormCopy(db::DataSet* pSetHlavicka, qint64 pIdSubEvid, bool pRezimSablon, qint64 pCopyId,
                                bool pCopyInverzne, qint64& pNewID, bool pHromadnaKopie) {
    pNewID = -1;
    if (!pSetHlavicka || !pSetHlavicka->active() || pSetHlavicka->isEmpty()) return false;
    TfrmDAVudadU f(pSetHlavicka, pIdSubEvid, pRezimSablon);
    f.NastavKopii(pCopyId, pCopyInverzne, pHromadnaKopie);
    const bool ok = f.exec() == QDialog::Accepted;
    pNewID = f.NewId();
    return ok;
}

// ---------------------------------------------------------------------------

TfrmDAVudadDokladU::TfrmDAVudadDokladU(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Připojený doklad"));
    auto* lay = new QVBoxLayout(this);
    auto* radek = new QHBoxLayout;
    edtNazev = new TAEdit(this);
    edtNazev->setMaxLength(255);
    edtNazev->setMinimumWidth(360);
    radek->addWidget(new QLabel(QStringLiteral("Název"), this));
    radek->addWidget(edtNazev);
    lay->addLayout(radek);
    auto* tl = new QHBoxLayout;
    btnOk = tlacitko(this, QStringLiteral("OK (F12)"));
    btnStorno = tlacitko(this, QStringLiteral("Storno"));
    tl->addStretch();
    tl->addWidget(btnOk);
    tl->addWidget(btnStorno);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    edtNazev->setFocus();
}

// Trims before testing, so a name of spaces alone counts as empty. Then the dialog stays open with
// the focus in the field. Overriding accept() covers the button and the key alike.
void TfrmDAVudadDokladU::accept() {
    edtNazev->setText(edtNazev->text().trimmed());
    if (edtNazev->text().isEmpty()) {
        RIdiro::DA_BoxError(QStringLiteral("Zadejte název!"));
        edtNazev->setFocus();
        return;
    }
    QDialog::accept();
}

void TfrmDAVudadDokladU::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

// pText is the initial name when editing and the result after OK. On cancelling it stays as it
// was, so the caller can use it without a copy. A returned name is never empty, since accept()
// refuses one.
bool TfrmDAVudadDokladU::OpenForm(bool pEdit, QString& pText) {
    TfrmDAVudadDokladU f;
    if (pEdit) f.edtNazev->setText(pText);
    if (f.exec() != QDialog::Accepted) return false;
    pText = f.edtNazev->text().trimmed();
    return true;
}
