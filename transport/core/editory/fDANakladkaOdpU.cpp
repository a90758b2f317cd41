/*
 * Builds and runs the modal editor of one waste row with its loading place and ADR data, or of a
 * loading place alone. The two static openers check the rows they need and enter a loop that makes
 * a fresh dialog for each pass; Priprav then picks the database, loads the transport and fills the
 * fields from the data sets or with defaults. The chosen loading place lives in FVyberNakladky,
 * and the edits of that group only mirror it. FNacitani keeps filling from counting as a user
 * change, and fRunEvents stops the waste lookup from re-entering itself. Closing by button, key or
 * window goes through done, which validates, saves or asks first.
 */
#include "fDANakladkaOdpU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "AEdit.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDANakladkaL.h"
#include "fDAVudadSidloProvoz.h"
#include "fDAZnackaLov.h"
#include "uAKomponenty.h"
#include "uComboHelper.h"
#include "uDAADR.h"
#include "uDAVrak.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uDAVudadTridy.h"
#include "uElOdber.h"
#include "uGlobalEventHandler.h"
#include "uOknoNaObrazovku.h"
#include "uVudadEditoryPrvky.h"
#include "uDelkaPole.h"

namespace {

using vudad_editory::edit;
using vudad_editory::tlacitko;

QLabel* popisek(QWidget* pRodic, const char* pText) { return new QLabel(QString::fromUtf8(pText), pRodic); }

// A column the data set does not have reads like a null one, as an empty string, so p_Nacti needs
// no check per column before it fills a field.
QString text(const db::DataSet* s, const char* pSloupec) {
    const QString n = QString::fromLatin1(pSloupec);
    return s->fieldIndex(n) < 0 || s->isNull(n) ? QString() : s->asString(n);
}

}  // namespace

// Takes a decimal comma as well as a point: "1,5" becomes "1.5" and gives 1.5. Blank text returns
// false, and so does text with a thousands separator, since "1.234,5" turns into "1.234.5". After
// false the value in pHodnota is not to be used; callers clear the target field instead.
bool TfrmDANakladkaOdpU::p_Desetinne(const QString& pText, double& pHodnota) {
    QString t = pText.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    pHodnota = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

// Static, so one callback serves all instances of the dialog. While it is not set, p_Ilno returns
// without doing anything, even if its button is visible.
std::function<bool(db::Database*, const QDate&, const QString&, QString&, QString&, QString&, QString&)>
    TfrmDANakladkaOdpU::OnVyberIlno;
// When set, smycka calls this in place of exec and takes the outcome from result(). The dialog
// then need not be shown at all, which is why smycka calls Priprav itself in that case.
std::function<void(TfrmDANakladkaOdpU&)> TfrmDANakladkaOdpU::OnPruchod;

// Creates widgets and connections only and reads no data. FDb and FVyberNakladky get their values
// in Priprav, so code added here must not use them; the handlers may, because they run after that.
TfrmDANakladkaOdpU::TfrmDANakladkaOdpU(const TfrmDANakladkaOdpUParams& pParams, bool pEdit, QWidget* pParent)
    : QDialog(pParent), FParams(pParams), FEdit(pEdit) {
    setWindowTitle(QStringLiteral("Odpad na ohlašovacím listu pro přepravu nebezpečných odpadů"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->setSpacing(4);

    // Loading place.
    grpNakladka = new QGroupBox(QStringLiteral("Místo nakládky"), this);
    auto* layN = new QGridLayout(grpNakladka);
    layN->setContentsMargins(6, 4, 6, 4);
    edtNakIco = edit(grpNakladka, 10, true);
    edtNakNaz = edit(grpNakladka, 0, true);
    edtNakIczIcp = edit(grpNakladka, 0, true);
    edtNakUlice = edit(grpNakladka, 0, true);
    edtNakObec = edit(grpNakladka, 0, true);
    edtNakPSC = edit(grpNakladka, 5, true);
    edtNakZuj = edit(grpNakladka, 0, true);
    btnSubjekty = tlacitko(grpNakladka, QStringLiteral("Číselník subjektů"));
    btnSubjektyFiltr = tlacitko(grpNakladka, QStringLiteral("Předfiltrovaný čís."));
    btnNakladkyVurev = tlacitko(grpNakladka, QStringLiteral("Nakládky VUREV"));
    layN->addWidget(popisek(grpNakladka, "IČO"), 0, 0);
    layN->addWidget(edtNakIco, 0, 1);
    layN->addWidget(popisek(grpNakladka, "Název"), 0, 2);
    layN->addWidget(edtNakNaz, 0, 3, 1, 3);
    layN->addWidget(popisek(grpNakladka, "Identifikátor"), 1, 0);
    layN->addWidget(edtNakIczIcp, 1, 1);
    layN->addWidget(popisek(grpNakladka, "Ulice"), 1, 2);
    layN->addWidget(edtNakUlice, 1, 3);
    layN->addWidget(popisek(grpNakladka, "Obec"), 1, 4);
    layN->addWidget(edtNakObec, 1, 5);
    layN->addWidget(popisek(grpNakladka, "PSČ"), 2, 0);
    layN->addWidget(edtNakPSC, 2, 1);
    layN->addWidget(popisek(grpNakladka, "ZÚJ"), 2, 2);
    layN->addWidget(edtNakZuj, 2, 3);
    auto* tlN = new QHBoxLayout;
    tlN->addWidget(btnSubjekty);
    tlN->addWidget(btnSubjektyFiltr);
    tlN->addWidget(btnNakladkyVurev);
    layN->addLayout(tlN, 2, 4, 1, 2);
    hlavni->addWidget(grpNakladka);

    // Waste.
    grpOdpad = new QGroupBox(QStringLiteral("Odpad"), this);
    auto* layO = new QGridLayout(grpOdpad);
    layO->setContentsMargins(6, 4, 6, 4);
    edtKodOdp = edit(grpOdpad, 8, false, "\\d*");
    edtKodOdp->setMaximumWidth(90);
    btnPovoleneOdpadyPartnera = tlacitko(grpOdpad, QStringLiteral("P"), QStringLiteral("Seznam povolených odpadů partnera"));
    btnPovoleneOdpady = tlacitko(grpOdpad, QStringLiteral("S"), QStringLiteral("Seznam povolených odpadů"));
    btnKatalog = tlacitko(grpOdpad, QStringLiteral("K"), QStringLiteral("Katalog odpadů"));
    for (QPushButton* b : {btnPovoleneOdpadyPartnera, btnPovoleneOdpady, btnKatalog}) b->setMaximumWidth(28);
    // One slot with two faces: a read-only text when the category follows from the code, a combo
    // when the user may choose it. p_PravidloKtg switches between them, and p_Ktg reads whichever
    // is on top.
    stkKtg = new QStackedWidget(grpOdpad);
    edtKtgText = new QLineEdit(stkKtg);
    edtKtgText->setReadOnly(true);
    cmbKtg = new QComboBox(stkKtg);
    // The order of the items matters: index 0 is "O/N" and index 1 is "O", and other methods
    // select them by index rather than by text.
    cmbKtg->addItems({QStringLiteral("O/N"), QStringLiteral("O")});
    stkKtg->addWidget(edtKtgText);
    stkKtg->addWidget(cmbKtg);
    stkKtg->setMaximumWidth(70);
    memOdpNazev = new QPlainTextEdit(grpOdpad);
    memOdpNazev->setReadOnly(true);
    uAKomponenty::FitMemoToLines(memOdpNazev, 3);
    uAKomponenty::FitMemoToChars(memOdpNazev, 30);
    memOdpNazev->setMaximumHeight(memOdpNazev->minimumHeight());  // a read-only name: three lines, no more
    lblElek = popisek(grpOdpad, "El. skupina");
    edtElek = edit(grpOdpad, 2);
    edtElek->setMaximumWidth(40);
    btnElek = tlacitko(grpOdpad, QStringLiteral("..."), QStringLiteral("Seznam skupin elektrických a elektronických zařízení"));
    btnElek->setMaximumWidth(28);
    // The pattern admits up to six digits, a comma or point and up to six more, so the longest
    // entry is 6 + 1 + 6 = 13 characters, the number passed beside it.
    edtMn = edit(grpOdpad, 13, false, "\\d{0,6}([.,]\\d{0,6})?");
    edtMn->setToolTip(QStringLiteral("Kalkulačka pro pomocné výpočty množství"));
    btnKusovy = tlacitko(grpOdpad, QStringLiteral("ks"), QStringLiteral("Kusový odpad a jiné nehmotností jednotky (F9)"));
    btnKusovy->setMaximumWidth(28);
    edtKusy = edit(grpOdpad, 3, false, "\\d*");
    edtUpres = edit(grpOdpad);
    uAKomponenty::SetMaxLength(edtUpres, 60, QStringLiteral("ELP_ODPADY.ELO_UPRESNENI"));
    btnUpresneni = tlacitko(grpOdpad, QStringLiteral("..."), QStringLiteral("Seznam upřesnění"));
    btnUpresneni->setMaximumWidth(28);
    auto* radekKod = new QHBoxLayout;
    radekKod->addWidget(edtKodOdp);
    radekKod->addWidget(btnPovoleneOdpadyPartnera);
    radekKod->addWidget(btnPovoleneOdpady);
    radekKod->addWidget(btnKatalog);
    radekKod->addWidget(popisek(grpOdpad, "Ktg."));
    radekKod->addWidget(stkKtg);
    radekKod->addWidget(lblElek);
    radekKod->addWidget(edtElek);
    radekKod->addWidget(btnElek);
    radekKod->addStretch();
    layO->addWidget(popisek(grpOdpad, "Kód odpadu"), 0, 0);
    layO->addLayout(radekKod, 0, 1, 1, 5);
    layO->addWidget(popisek(grpOdpad, "Název odpadu"), 1, 0);
    layO->addWidget(memOdpNazev, 1, 1, 1, 5);
    layO->addWidget(popisek(grpOdpad, "Množství (t)"), 2, 0);
    auto* radekMn = new QHBoxLayout;
    radekMn->addWidget(edtMn);
    radekMn->addWidget(btnKusovy);
    radekMn->addWidget(popisek(grpOdpad, "Počet kusů"));
    radekMn->addWidget(edtKusy);
    radekMn->addWidget(popisek(grpOdpad, "Upřesnění názvu odpadu"));
    radekMn->addWidget(edtUpres, 1);
    radekMn->addWidget(btnUpresneni);
    layO->addLayout(radekMn, 2, 1, 1, 5);
    // Both wreck panels are built once and stay in the layout. p_Vraky shows or hides them
    // according to the waste code and adjusts the window height afterwards.
    pnlVrak = new QWidget(grpOdpad);
    auto* layV = new QGridLayout(pnlVrak);
    layV->setContentsMargins(0, 0, 0, 0);
    auto* lblVrak = new QLabel(
        QStringLiteral("U autovraků je třeba vyplnit údaje tovární značka, kategorie vozidla a počet kusů, aby bylo možné z "
                       "VUREV vygenerovat korektní evidenční dávku do průběžné evidence odpadů v Olm. Tyto údaje se však "
                       "nepřenáší do SEPNO!"),
        pnlVrak);
    lblVrak->setWordWrap(true);
    edtVrakZnacka = edit(pnlVrak);
    uAKomponenty::SetMaxLength(edtVrakZnacka, 30, QStringLiteral("ELP_ODPADY.ELO_VRAK_ZNACKA"));
    btnZnacky = tlacitko(pnlVrak, QStringLiteral("..."), QStringLiteral("Seznam továrních značek"));
    btnZnacky->setMaximumWidth(28);
    cmbVrakDruh = new QComboBox(pnlVrak);
    layV->addWidget(lblVrak, 0, 0, 1, 6);
    layV->addWidget(popisek(pnlVrak, "Tovární značka"), 1, 0);
    layV->addWidget(edtVrakZnacka, 1, 1);
    layV->addWidget(btnZnacky, 1, 2);
    layV->addWidget(popisek(pnlVrak, "Kategorie vozidla"), 1, 3);
    layV->addWidget(cmbVrakDruh, 1, 4);
    layO->addWidget(pnlVrak, 3, 0, 1, 6);
    pnlZVraku = new QWidget(grpOdpad);
    auto* layZ = new QVBoxLayout(pnlZVraku);
    layZ->setContentsMargins(0, 0, 0, 0);
    auto* lblZ = new QLabel(QStringLiteral("Atribut \"Vznik ze zpracování autovraku\" zaškrtněte, pokud se jedná o nakládání s "
                                           "vlastním odpadem vyprodukovaným ze zpracování autovraku!"),
                            pnlZVraku);
    lblZ->setWordWrap(true);
    boxZVraku = new QCheckBox(QStringLiteral("Vznik ze zpracování autovraku"), pnlZVraku);
    layZ->addWidget(lblZ);
    layZ->addWidget(boxZVraku);
    layO->addWidget(pnlZVraku, 4, 0, 1, 6);
    hlavni->addWidget(grpOdpad);

    // ADR.
    grpADR = new QGroupBox(QStringLiteral("ADR"), this);
    auto* layA = new QGridLayout(grpADR);
    layA->setContentsMargins(6, 4, 6, 4);
    edtUnCislo = edit(grpADR, 4, true);
    edtUnCislo->setMaximumWidth(60);
    boxTiskADR = new QCheckBox(QStringLiteral("Tisknout na ADR přepravní doklad"), grpADR);
    btnAdr = tlacitko(grpADR, QStringLiteral("ADR"));
    btnAdrSablony = tlacitko(grpADR, QStringLiteral("Šablony ADR"));
    btnIlno = tlacitko(grpADR, QStringLiteral("ILNO"));
    btnAdrSmazat = tlacitko(grpADR, QStringLiteral("X"), QStringLiteral("Vymazat ADR údaje"));
    btnAdrSmazat->setMaximumWidth(28);
    memAdrNazev = new QPlainTextEdit(grpADR);
    memAdrNazev->setReadOnly(true);
    uAKomponenty::FitMemoToLines(memAdrNazev, 3);
    uAKomponenty::FitMemoToChars(memAdrNazev, 30);
    memAdrNazev->setMaximumHeight(memAdrNazev->minimumHeight());  // a read-only name: three lines, no more
    memAdrUpres = edit(grpADR, 200);
    edtVasPopis = edit(grpADR, 200);
    chkJenTentoPopis = new QCheckBox(QStringLiteral("Tisknout pouze tento popis"), grpADR);
    chkOdp21355 = new QCheckBox(QStringLiteral("Odpad podle 2.1.3.5.5"), grpADR);
    edtTrida = edit(grpADR, 5, true);
    edtBezpZnac = edit(grpADR, 50, true);
    edtKlasifKod = edit(grpADR, 12, true);
    edtObalSkup = edit(grpADR, 10, true);
    edtKodTunel = edit(grpADR, 6, true);
    edtPrepKtg = edit(grpADR, 1, false, "\\d?");
    edtPopisBaleni = edit(grpADR, 80);
    edtPocetKusu = edit(grpADR, 3, false, "\\d*");
    btnKusyZVurev = tlacitko(grpADR, QStringLiteral("<"), QStringLiteral("Doplnit počet kusů z VUREV"));
    btnKusyZVurev->setMaximumWidth(28);
    edtPocetLt = edit(grpADR, 8, false, "\\d*([.,]\\d*)?");
    edtPocetLtCelkem = edit(grpADR, 0, true);
    uAKomponenty::FitEditToChars(edtPocetLtCelkem, 10);
    auto* radekUn = new QHBoxLayout;
    radekUn->addWidget(popisek(grpADR, "UN číslo"));
    radekUn->addWidget(edtUnCislo);
    radekUn->addWidget(boxTiskADR);
    radekUn->addStretch();
    radekUn->addWidget(btnAdr);
    radekUn->addWidget(btnAdrSablony);
    radekUn->addWidget(btnIlno);
    radekUn->addWidget(btnAdrSmazat);
    layA->addLayout(radekUn, 0, 0, 1, 8);
    layA->addWidget(popisek(grpADR, "Oficiální název dle tabulky ADR 3.2.A"), 1, 0, 1, 2);
    layA->addWidget(memAdrNazev, 1, 2, 1, 6);
    layA->addWidget(popisek(grpADR, "Upřesnění (tech. název)"), 2, 0, 1, 2);
    layA->addWidget(memAdrUpres, 2, 2, 1, 6);
    layA->addWidget(popisek(grpADR, "Váš popis"), 3, 0, 1, 2);
    layA->addWidget(edtVasPopis, 3, 2, 1, 4);
    layA->addWidget(chkJenTentoPopis, 3, 6);
    layA->addWidget(chkOdp21355, 3, 7);
    // Pairs each label with its edit, so one loop can lay out the row. Pair i takes columns 2i and
    // 2i + 1; the last one, i = 3, lands in 6 and 7 and fills the eight columns that the top row
    // spans.
    const struct {
        const char* popis;
        TAEdit* e;
    } radek4[] = {{"Třída", edtTrida},
                  {"Čísla bezp. značek", edtBezpZnac},
                  {"Klasif. kód", edtKlasifKod},
                  {"Obal. skup.", edtObalSkup}};
    for (int i = 0; i < 4; ++i) {
        layA->addWidget(popisek(grpADR, radek4[i].popis), 4, i * 2);
        layA->addWidget(radek4[i].e, 4, i * 2 + 1);
    }
    layA->addWidget(popisek(grpADR, "Kód tunelu"), 5, 0);
    layA->addWidget(edtKodTunel, 5, 1);
    layA->addWidget(popisek(grpADR, "Přepravní ktg."), 5, 2);
    layA->addWidget(edtPrepKtg, 5, 3);
    layA->addWidget(popisek(grpADR, "Popis balení"), 5, 4);
    layA->addWidget(edtPopisBaleni, 5, 5, 1, 3);
    layA->addWidget(popisek(grpADR, "Počet ks."), 6, 0);
    auto* radekKs = new QHBoxLayout;
    radekKs->addWidget(edtPocetKusu);
    radekKs->addWidget(btnKusyZVurev);
    layA->addLayout(radekKs, 6, 1);
    layA->addWidget(popisek(grpADR, "Počet lt./bal."), 6, 2);
    layA->addWidget(edtPocetLt, 6, 3);
    layA->addWidget(popisek(grpADR, "Počet lt celkem"), 6, 4);
    layA->addWidget(edtPocetLtCelkem, 6, 5);
    hlavni->addWidget(grpADR);

    auto* tl = new QHBoxLayout;
    btnNapoveda = tlacitko(this, QStringLiteral("Nápověda"));
    btnOkNovy = tlacitko(this, QStringLiteral("OK a nový (Ctrl+F12)"));
    btnOk = tlacitko(this, QStringLiteral("OK (F12)"));
    btnStorno = tlacitko(this, QStringLiteral("Storno"));
    tl->addWidget(btnNapoveda);
    tl->addStretch();
    tl->addWidget(btnOkNovy);
    tl->addWidget(btnOk);
    tl->addWidget(btnStorno);
    hlavni->addLayout(tl);

    // Handlers.
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this,
                   [this] { done(QDialog::Accepted); });
    // mrOkANovy saves exactly as Accepted does, but smycka reads it as a request for another,
    // empty dialog once this one has closed.
    guard::connect(DAlog::lcTransport(), btnOkNovy, &QPushButton::clicked, this, [this] { done(mrOkANovy); });
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    guard::connect(DAlog::lcTransport(), btnSubjekty, &QPushButton::clicked, this,
                   [this] { p_LovSubjektu(false); });
    guard::connect(DAlog::lcTransport(), btnSubjektyFiltr, &QPushButton::clicked, this,
                   [this] { p_LovSubjektu(true); });
    guard::connect(DAlog::lcTransport(), btnNakladkyVurev, &QPushButton::clicked, this,
                   [this] { p_NakladkyVurev(); });
    // Runs on each keystroke and also when code calls setText with a different text. During
    // loading it must stay silent: p_Nacti fills name and category from the stored row, and a
    // lookup here would clear them.
    guard::connect(DAlog::lcTransport(), edtKodOdp, &QLineEdit::textChanged, this, [this] {
        if (!FNacitani) {
            p_Zmena();
            KodOdpaduZmena(true);
        }
    });
    // Leaving the field looks the name and category up again but passes false, because the code
    // itself has not changed since the last textChanged and the wreck panels already match it.
    guard::connect(DAlog::lcTransport(), edtKodOdp, &QLineEdit::editingFinished, this,
                   [this] { KodOdpaduZmena(false); });
    guard::connect(DAlog::lcTransport(), btnKatalog, &QPushButton::clicked, this, [this] { p_Katalog(); });
    guard::connect(DAlog::lcTransport(), btnPovoleneOdpady, &QPushButton::clicked, this,
                   [this] { p_PovoleneOdpady(false); });
    guard::connect(DAlog::lcTransport(), btnPovoleneOdpadyPartnera, &QPushButton::clicked, this,
                   [this] { p_PovoleneOdpady(true); });
    guard::connect(DAlog::lcTransport(), btnUpresneni, &QPushButton::clicked, this,
                   [this] { p_Upresneni(); });
    guard::connect(DAlog::lcTransport(), btnElek, &QPushButton::clicked, this,
                   [this] { p_Elektroskupina(); });
    guard::connect(DAlog::lcTransport(), edtElek, &QLineEdit::editingFinished, this,
                   [this] { p_ElekOdchod(); });
    guard::connect(DAlog::lcTransport(), btnZnacky, &QPushButton::clicked, this, [this] { p_Znacka(true); });
    guard::connect(DAlog::lcTransport(), edtVrakZnacka, &QLineEdit::editingFinished, this,
                   [this] { p_Znacka(false); });
    // Category V accepts only a brand that JePlatnaZnacka confirms, so switching to V drops a
    // brand typed freely under the other category. While loading this is skipped, which keeps a
    // stored brand as it was.
    guard::connect(DAlog::lcTransport(), cmbVrakDruh, &QComboBox::currentIndexChanged, this, [this](int) {
        if (FNacitani) return;
        p_Zmena();
        if (TComboHelper::p_GetKODFromCombo(cmbVrakDruh) == QLatin1String("V") &&
            !TDAVrak::JePlatnaZnacka(edtVrakZnacka->text().trimmed(), FDb))
            edtVrakZnacka->clear();
    });
    // Ties the print flag to the UN number: any non-blank number ticks it and an emptied one
    // unticks it. There is no FNacitani test here, so loading code has to set the flag after the
    // number.
    guard::connect(DAlog::lcTransport(), edtUnCislo, &QLineEdit::textChanged, this,
                   [this](const QString& t) { boxTiskADR->setChecked(!t.trimmed().isEmpty()); });
    // The user's own description can be edited only while the box is ticked. The signal comes only
    // when the state really changes, so p_Nacti, p_Vychozi and p_PovoleniPrvku set the read-only
    // state themselves too.
    guard::connect(DAlog::lcTransport(), chkJenTentoPopis, &QCheckBox::toggled, this,
                   [this](bool b) { edtVasPopis->setReadOnly(!b); });
    guard::connect(DAlog::lcTransport(), btnAdr, &QPushButton::clicked, this, [this] { p_AdrUn(); });
    guard::connect(DAlog::lcTransport(), btnAdrSablony, &QPushButton::clicked, this,
                   [this] { p_AdrSablony(); });
    guard::connect(DAlog::lcTransport(), btnIlno, &QPushButton::clicked, this, [this] { p_Ilno(); });
    guard::connect(DAlog::lcTransport(), btnAdrSmazat, &QPushButton::clicked, this,
                   [this] { p_AdrSmazat(); });
    guard::connect(DAlog::lcTransport(), btnKusyZVurev, &QPushButton::clicked, this,
                   [this] { edtPocetKusu->setText(edtKusy->text()); });
    // The total depends on both factors, so each of the two edits recomputes it. Code that fills
    // either field, such as p_Nacti or p_AdrSmazat, gets the total updated through these signals
    // without calling p_LtCelkem.
    guard::connect(DAlog::lcTransport(), edtPocetLt, &QLineEdit::textChanged, this, [this] { p_LtCelkem(); });
    guard::connect(DAlog::lcTransport(), edtPocetKusu, &QLineEdit::textChanged, this,
                   [this] { p_LtCelkem(); });
    // Every change of a field or a choice marks the dialog.
    for (QLineEdit* e : {static_cast<QLineEdit*>(edtElek), static_cast<QLineEdit*>(edtMn),
                         static_cast<QLineEdit*>(edtKusy), static_cast<QLineEdit*>(edtUpres),
                         static_cast<QLineEdit*>(edtVrakZnacka), static_cast<QLineEdit*>(memAdrUpres),
                         static_cast<QLineEdit*>(edtVasPopis), static_cast<QLineEdit*>(edtPrepKtg),
                         static_cast<QLineEdit*>(edtPopisBaleni), static_cast<QLineEdit*>(edtPocetKusu),
                         static_cast<QLineEdit*>(edtPocetLt), static_cast<QLineEdit*>(edtUnCislo)})
        guard::connect(DAlog::lcTransport(), e, &QLineEdit::textChanged, this, [this] {
            // The test happens when the signal arrives, not when it is connected, so the same
            // connection ignores the filling in Priprav and reacts to the user later. A new input
            // field has to join this list, or its change would not trigger the question on
            // closing.
            if (!FNacitani) p_Zmena();
        });
    for (QCheckBox* c : {boxZVraku, boxTiskADR, chkJenTentoPopis, chkOdp21355})
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::toggled, this, [this] {
            if (!FNacitani) p_Zmena();
        });
    guard::connect(DAlog::lcTransport(), cmbKtg, &QComboBox::currentIndexChanged, this, [this] {
        if (!FNacitani) p_Zmena();
    });
    // These edits are where eventFilter listens for F9 and the Ctrl+digit shortcuts. The same keys
    // pressed in other fields do not reach that code.
    for (TAEdit* e : {edtNakIco, edtNakNaz, edtNakIczIcp, edtNakUlice, edtNakObec, edtNakPSC, edtNakZuj})
        e->installEventFilter(this);
}

TfrmDANakladkaOdpU::~TfrmDANakladkaOdpU() = default;

// Date used to look up waste codes and names in the catalogue. With SABLONA set it is the fixed 1
// January 2025 instead of DATUM_PREDANI. The category rules do not use this method and take
// DATUM_PREDANI directly.
QDate TfrmDANakladkaOdpU::DatumKatalogu() const {
    return FPreprava.SABLONA ? QDate(2025, 1, 1) : FPreprava.DATUM_PREDANI;
}

bool TfrmDANakladkaOdpU::p_ElekViditelna() const { return TGeh::ProgIsOlm8(); }

// Returns the category the user currently sees. The hidden widget may still hold an older value,
// so callers should come here rather than read the combo or the text themselves.
QString TfrmDANakladkaOdpU::p_Ktg() const {
    return stkKtg->currentWidget() == cmbKtg ? cmbKtg->currentText() : edtKtgText->text();
}

// Loading waits for the first show. Later show events, or a show after smycka has already called
// Priprav, must not load again, since that would overwrite what the user has entered.
void TfrmDANakladkaOdpU::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    if (!FPripraveno) Priprav();
}

// Prepares the dialog once. The order counts: database, combo items, transport, the loading place
// holder, field values, and only then the rules that enable, switch or hide widgets according to
// those values.
void TfrmDANakladkaOdpU::Priprav() {
    FPripraveno = true;
    FNacitani = true;
    // The database comes from the first set that is present: header, then loading places, then
    // wastes. With none of them FDb stays null, and the later steps test for that before they
    // read.
    db::DataSet* h = FParams.SetHlavicka;
    FDb = h ? h->database() : FParams.SetNakladky ? FParams.SetNakladky->database()
                                                   : FParams.SetOdpady ? FParams.SetOdpady->database() : nullptr;
    // The items must exist before p_Nacti runs, because it selects the stored category by its
    // code. Index -1 leaves the category unchosen.
    cmbVrakDruh->clear();
    TComboHelper::p_AddItem(cmbVrakDruh, QStringLiteral("V - vybrané autovraky"), QStringLiteral("V"));
    TComboHelper::p_AddItem(cmbVrakDruh, QStringLiteral("O - ostatní autovraky"), QStringLiteral("O"));
    cmbVrakDruh->setCurrentIndex(-1);
    const bool elek = p_ElekViditelna();
    lblElek->setVisible(elek);
    edtElek->setVisible(elek);
    btnElek->setVisible(elek);
    if (h && h->active() && !h->isEmpty()) {
        FIdPrepravy = h->asInt64(QStringLiteral("ELP_ID"));
        FPreprava.Load(FDb, FIdPrepravy);
    }
    FSepnoNe = FPreprava.SEPNO_NE;
    FEvidentJeOdesilatel = FDb && FIdPrepravy > 0 && TPrepravaClass::EvidentJeOdesilatel(FDb, FIdPrepravy);
    // Has to be created before p_Nacti or p_Vychozi, as both end up dereferencing it through
    // p_ZobrazNakladku or SetSubjekt.
    FVyberNakladky = std::make_unique<TVyberNakladky>(FDb, FIdPrepravy);
    if (FDb && FIdPrepravy > 0) {
        TPrepravaClass::OdesilatelPrepravy(FDb, FOdesilatel, FIdPrepravy);
        TPrepravaClass::PrijemcePrepravy(FDb, FPrijemce, FIdPrepravy);
    }
    if (FEdit)
        p_Nacti();
    else
        p_Vychozi();
    // Called once here for the finished state. During the filling above p_ZobrazNakladku leaves it
    // out, because FNacitani is still set.
    p_PovoleniPrvku();
    p_PravidloKtg();
    // Must follow p_PravidloKtg, which brings the combo up and sets it to index 0 when it was
    // hidden before. Only now can a stored "O" be selected; any other stored value means "O/N".
    if (FEdit && stkKtg->currentWidget() == cmbKtg && FParams.SetOdpady && FParams.SetOdpady->active())
        cmbKtg->setCurrentIndex(text(FParams.SetOdpady, "ELO_KTG") == QLatin1String("O") ? 1 : 0);
    p_Vraky();
    const TStavVUREVTyp stav = FPreprava.StavPrepravy();
    btnOk->setEnabled(FParams.EnableOk);
    // Saving and continuing with a new row is refused in three states of the transport even when
    // plain OK is allowed, for instance on a confirmed one, where only a few attributes stay
    // editable.
    btnOkNovy->setEnabled(FParams.EnableOk && stav != TStavVUREVTyp::szZruseno && stav != TStavVUREVTyp::szPotvrzeno &&
                          stav != TStavVUREVTyp::szStornovano);
    FNacitani = false;
    // Filling has run through setters that can mark the dialog, so the mark is reset last, and
    // closing untouched asks nothing. The automatic acceptance below is queued because this method
    // may still be inside showEvent; it then runs from the event loop, when the dialog is fully
    // shown.
    FModi = false;
    // Automatic creation: saved at once, without the user.
    if (FParams.EnableOk && FParams.AutomatickeZalozeni)
        QMetaObject::invokeMethod(
            this, guard::wrap(this, DAlog::lcTransport(), [this] { done(QDialog::Accepted); }),
            Qt::QueuedConnection);
}

// Fills the fields from the current rows while FNacitani is set. The loading place is selected
// last, through VyberNakladku, which reads it from the database instead of copying it from the
// list.
void TfrmDANakladkaOdpU::p_Nacti() {
    db::DataSet* n = FParams.SetNakladky;
    // With only a loading place to edit, the waste set is ignored even if the caller supplied one,
    // so the waste fields stay as they are.
    db::DataSet* o = p_JenNakladka() ? nullptr : FParams.SetOdpady;
    if (FParams.RezimZobrazeni == TRezimZObrazeni::rzOdpNakl) {
        // The combined list carries the waste's loading place; else the waste row does.
        db::DataSet* s = n && n->active() && !n->isEmpty() && n->fieldIndex(QStringLiteral("ELO_NAKLADKA")) >= 0 ? n : o;
        // -1 means that no loading place is known: the row is absent or its reference is null. The
        // check at the end of the method then leaves the choice empty. In the other modes the id
        // is ELN_ID of the loading place row.
        FPuvodniNakladka = s && s->active() && !s->isEmpty() && !s->isNull(QStringLiteral("ELO_NAKLADKA"))
                               ? s->asInt64(QStringLiteral("ELO_NAKLADKA"))
                               : -1;
    } else
        FPuvodniNakladka = n && n->active() && !n->isEmpty() ? n->asInt64(QStringLiteral("ELN_ID")) : -1;
    if (o && o->active() && !o->isEmpty()) {
        edtKodOdp->setText(text(o, "ELO_KOD_ODP"));
        // The category shown is worked out from the code, the catalogue category and the stored
        // one together, so the text need not equal the stored column. Where the combo applies
        // instead, Priprav sets it later.
        edtKtgText->setText(TPreOdpadClass::Ktg(FDb, text(o, "ELO_KOD_ODP"), text(o, "KTL_KTG"), text(o, "ELO_KTG"),
                                                FSepnoNe, FPreprava.DATUM_PREDANI));
        memOdpNazev->setPlainText(text(o, "KTL_NAZEV"));
        edtUpres->setText(text(o, "ELO_UPRESNENI"));
        edtElek->setText(text(o, "ELO_ELEKTROSKUPINA"));
        // The return value of p_Desetinne decides: a null or unreadable quantity leaves the field
        // blank instead of showing a zero.
        double mn = 0;
        // Tonnes as the register shows them: the decimal comma, up to six decimals ("1,5").
        edtMn->setText(p_Desetinne(text(o, "ELO_MNOZSTVI"), mn) ? DAFormatSettings::FormatFloatTrimmed(mn, 6)
                                                                : QString());
        edtKusy->setText(text(o, "ELO_POCET_KUSU"));
        // A null reference becomes -1, the same value that p_AdrSmazat writes, so the rest of the
        // code has a single sign for no linked ADR row.
        FIdADR.IdAdr32A = o->isNull(QStringLiteral("ELO_ADR_IDADR32A")) ? -1 : o->asInt64(QStringLiteral("ELO_ADR_IDADR32A"));
        edtPrepKtg->setText(text(o, "ELO_ADR_PREP_KTG"));
        edtUnCislo->setText(text(o, "ELO_ADR_UNCISLO"));
        memAdrNazev->setPlainText(text(o, "ELO_ADR_NAZEV"));
        memAdrUpres->setText(text(o, "ELO_ADR_UPRESNENI"));
        edtVasPopis->setText(text(o, "ELO_ADR_VLASTNI_POPIS"));
        edtTrida->setText(text(o, "ELO_ADR_TRIDA"));
        edtBezpZnac->setText(text(o, "ELO_ADR_BEZP_ZNACKY"));
        edtKlasifKod->setText(text(o, "ELO_ADR_KLASIFIKACE"));
        edtObalSkup->setText(text(o, "ELO_ADR_OBAL_SKUP"));
        edtKodTunel->setText(text(o, "ELO_ADR_KOD_TUNEL"));
        edtPopisBaleni->setText(text(o, "ELO_ADR_BALENI"));
        edtPocetKusu->setText(text(o, "ELO_ADR_POCET_KUSU"));
        // Has to come after edtUnCislo is filled. That change ticks the box through its handler,
        // and a stored "0" would be lost if the flag were set first: number set, box ticked, and
        // only here unticked again.
        boxTiskADR->setChecked(text(o, "ELO_ADR_TISK") == QLatin1String("1"));
        chkOdp21355->setChecked(text(o, "ELO_ADR_ODP21355") == QLatin1String("1"));
        chkJenTentoPopis->setChecked(text(o, "ELO_ADR_TISK_VLASTNI_POPIS") == QLatin1String("1"));
        double lt = 0;
        edtPocetLt->setText(p_Desetinne(text(o, "ELO_POCET_LT"), lt) ? DAFormatSettings::FormatFloat(lt, 2) : QString());
        edtVrakZnacka->setText(text(o, "ELO_VRAK_ZNACKA"));
        TComboHelper::p_NastavComboPodleKODU(cmbVrakDruh, text(o, "ELO_VRAK_DRUH"));
        boxZVraku->setChecked(text(o, "ELO_ZVRAKU") == QLatin1String("1"));
    }
    // Needed besides the toggled handler: when the stored flag equals the current state of the box
    // no signal is sent, and the read-only state would stay as it was.
    edtVasPopis->setReadOnly(!chkJenTentoPopis->isChecked());
    if (FPuvodniNakladka > 0) VyberNakladku(FPuvodniNakladka);
}

// Start of a new record. Waste fields begin empty, and the loading place is preset in the two
// cases where it is already given; in other cases the user chooses it.
void TfrmDANakladkaOdpU::p_Vychozi() {
    for (QLineEdit* e : {static_cast<QLineEdit*>(edtNakIco), static_cast<QLineEdit*>(edtNakNaz),
                         static_cast<QLineEdit*>(edtNakIczIcp), static_cast<QLineEdit*>(edtNakZuj),
                         static_cast<QLineEdit*>(edtKodOdp), edtKtgText, static_cast<QLineEdit*>(edtUpres),
                         static_cast<QLineEdit*>(edtElek), static_cast<QLineEdit*>(edtMn),
                         static_cast<QLineEdit*>(edtKusy), static_cast<QLineEdit*>(edtVrakZnacka)})
        e->clear();
    cmbVrakDruh->setCurrentIndex(-1);
    boxZVraku->setChecked(false);
    edtVasPopis->setReadOnly(true);
    // A waste added in rzOdp belongs to the loading place selected in the list, so that row is
    // taken over. Otherwise, for type toStac, the sender itself is the loading place and is set as
    // a subject, not as a stored loading place.
    if (FParams.RezimZobrazeni == TRezimZObrazeni::rzOdp) {
        db::DataSet* n = FParams.SetNakladky;
        if (n && n->active() && !n->isEmpty()) VyberNakladku(n->asInt64(QStringLiteral("ELN_ID")));
    } else if (p_Typ() == TTypOdesilatele::toStac && FOdesilatel._Loaded) {
        DAdbtlm::TSubjekt s;
        FOdesilatel.WriteToTSubjekt(s);
        FVyberNakladky->SetSubjekt(s);
        p_ZobrazNakladku();
    }
    boxTiskADR->setChecked(false);
}

// Copies the choice into the read-only edits. A stored loading place is tested first, then a
// subject from the register; with neither the fields are cleared. Whoever changes FVyberNakladky
// must call this, or the screen keeps the previous choice.
void TfrmDANakladkaOdpU::p_ZobrazNakladku() {
    const TVyberNakladky& v = *FVyberNakladky;
    if (v.VybranaNakladka()) {
        const TUcastnik& u = v.Ucastnik();
        edtNakIco->setText(u.Ico8());
        edtNakIczIcp->setText(TDAVudad::ShowIczNeboIcp(u.ICZ, u.ICP));
        edtNakNaz->setText(u.NAZEV);
        edtNakUlice->setText(u.ULICE);
        edtNakObec->setText(u.OBEC);
        edtNakPSC->setText(u.PSC);
        edtNakZuj->setText(u.ZUJ);
        // Differences from the subject register are highlighted only when an existing record is
        // edited. The null argument stands where this dialog has no matching field.
        if (FEdit && FDb)
            TDAVudad::ZvyrazneniRozdiluSubjektu(FDb, u, edtNakIco, edtNakIczIcp, nullptr, edtNakNaz, edtNakUlice,
                                                edtNakObec, edtNakPSC, edtNakZuj);
    } else if (v.VybranSubjekt()) {
        const DAdbtlm::TSubjekt s = v.Subjekt();
        // Type X shows its uIdentifikator, cut to ten characters, instead of the number. For other
        // types the number is padded with zeros to eight digits, so 12345 appears as 00012345, and
        // zero gives an empty field.
        const bool x = s.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0;
        edtNakIco->setText(x ? s.uIdentifikator.left(10)
                             : s.uICO != 0 ? QStringLiteral("%1").arg(s.uICO, 8, 10, QLatin1Char('0')) : QString());
        edtNakIczIcp->setText(x ? s.uInterniIcp : TDAVudad::UrciIczNeboIcp(s));
        edtNakNaz->setText(s.uNazev1);
        edtNakUlice->setText(s.uUlice);
        edtNakObec->setText(s.uObec);
        edtNakPSC->setText(s.uPSC);
        edtNakZuj->setText(s.uNUTS5);
    } else {
        for (TAEdit* e : {edtNakIco, edtNakNaz, edtNakIczIcp, edtNakUlice, edtNakObec, edtNakPSC, edtNakZuj}) e->clear();
    }
    // Some buttons depend on whether a loading place is chosen, so each later choice re-evaluates
    // them. While Priprav is filling this would be too early, since it calls the same method
    // itself once the values are in.
    if (FPripraveno && !FNacitani) p_PovoleniPrvku();
}

// Derives visibility and enabled state from mode, sender type, transport state and current choice.
// It runs repeatedly, so apart from the locks for a confirmed transport each rule sets both
// outcomes.
void TfrmDANakladkaOdpU::p_PovoleniPrvku() {
    const bool jenNakl = p_JenNakladka();
    btnOkNovy->setVisible(!jenNakl);
    grpOdpad->setVisible(!jenNakl);
    grpADR->setVisible(!jenNakl);
    // The register may be used unless the place is given in advance: either a waste is being added
    // under an existing loading place, or the sender type is toStac. These are the same cases that
    // p_Vychozi presets.
    const bool ciselnik =
        !(!FEdit && FParams.RezimZobrazeni == TRezimZObrazeni::rzOdp) && p_Typ() != TTypOdesilatele::toStac;
    btnSubjekty->setEnabled(ciselnik);
    btnSubjektyFiltr->setEnabled(ciselnik);
    // The order of the conditions matters: FDb is tested before the query that needs it. When a
    // loading place alone is being added, picking an existing one makes no sense, so the button is
    // off as well.
    btnNakladkyVurev->setEnabled(!(!FEdit && jenNakl) && ciselnik && FDb &&
                                 TNakladkaClass::JsouZadaneNakladky(FDb, FIdPrepravy));
    const QString kod = TGeh::KodProg(false);
    btnIlno->setVisible(kod.startsWith(QLatin1String("OLM"), Qt::CaseInsensitive) ||
                        kod.startsWith(QLatin1String("BRASA"), Qt::CaseInsensitive));
    edtVasPopis->setReadOnly(!chkJenTentoPopis->isChecked());
    btnPovoleneOdpady->setEnabled(!TDAVudad::OlmZakaz_PovOdpVstup());
    btnUpresneni->setVisible(TGeh::ProgIsOlm8());
    // In this one combination p_PovoleneOdpady takes the partner from the loading place, so the
    // button waits until a loading place or subject is chosen.
    btnPovoleneOdpadyPartnera->setEnabled(
        !(FEvidentJeOdesilatel && p_Typ() == TTypOdesilatele::toMobSber && !FVyberNakladky->VybranaNakladka() &&
          !FVyberNakladky->VybranSubjekt()));
    // A confirmed transport: only the car-wreck attributes, the electrical group and the
    // ADR data stay editable.
    const bool potvrzeno = FPreprava.StavPrepravy() == TStavVUREVTyp::szPotvrzeno;
    grpNakladka->setEnabled(!potvrzeno);
    // The loop only disables and never enables. Writing setEnabled(!potvrzeno) instead would
    // switch btnPovoleneOdpady and btnPovoleneOdpadyPartnera back on against the rules applied
    // above.
    for (QWidget* w : {static_cast<QWidget*>(edtKodOdp), static_cast<QWidget*>(btnPovoleneOdpadyPartnera),
                       static_cast<QWidget*>(btnPovoleneOdpady), static_cast<QWidget*>(btnKatalog),
                       static_cast<QWidget*>(stkKtg), static_cast<QWidget*>(edtMn), static_cast<QWidget*>(btnKusovy),
                       static_cast<QWidget*>(btnUpresneni)})
        if (potvrzeno) w->setEnabled(false);
    // Read-only rather than disabled, so the text can still be selected and copied.
    edtUpres->setReadOnly(potvrzeno);
    edtKusy->setReadOnly(potvrzeno);
}

// Decides from the code, the date and FSepnoNe whether the category may be chosen, and brings up
// the matching widget. It has to run after each change of the code, before the category is
// written.
void TfrmDANakladkaOdpU::p_PravidloKtg() {
    const bool seznam = TPreOdpadClass::JeMoznoVyplnitKtg(edtKodOdp->text().trimmed(), FPreprava.DATUM_PREDANI, FSepnoNe);
    const bool byl = stkKtg->currentWidget() == cmbKtg;
    if (seznam) {
        stkKtg->setCurrentWidget(cmbKtg);
        // The default "O/N" is set only at the moment the combo appears. If it was already up, the
        // user's choice survives a change from one such code to another.
        if (!byl) cmbKtg->setCurrentIndex(0);
        cmbKtg->setEnabled(FPreprava.StavPrepravy() != TStavVUREVTyp::szPotvrzeno);
    } else {
        stkKtg->setCurrentWidget(edtKtgText);
        edtKtgText->setEnabled(false);
    }
}

// Shows the panel of the wreck attributes and the one for waste from a wreck, each under its own
// conditions. It needs p_Typ and FEvidentJeOdesilatel, so it must not run before Priprav has
// loaded them.
void TfrmDANakladkaOdpU::p_Vraky() {
    const QString kod = edtKodOdp->text().trimmed();
    FVrakViditelny = TPreOdpadClass::OdpadJeVrak(kod) && !p_JenNakladka() && TDAVudad::PodporovanyVraky();
    pnlVrak->setVisible(FVrakViditelny);
    // Hiding also empties the fields, so no brand or category entered for an earlier code stays
    // behind unseen. The same holds for the check box of the second panel below.
    if (!FVrakViditelny) {
        edtVrakZnacka->clear();
        cmbVrakDruh->setCurrentIndex(-1);
    }
    // The length is checked first, so DA_OdpadZVraku sees only codes of an accepted length.
    // Besides the code, the sender must be of type toStac and FEvidentJeOdesilatel must hold.
    FZVrakuViditelny = RIdiro::DA_IsKodOdpLength(kod) && RIdiro::DA_OdpadZVraku(kod) &&
                       p_Typ() == TTypOdesilatele::toStac && FEvidentJeOdesilatel && TDAVudad::PodporovanyVraky();
    pnlZVraku->setVisible(FZVrakuViditelny);
    if (!FZVrakuViditelny) boxZVraku->setChecked(false);
    // The panels a waste adds or takes away change the height the window needs: the
    // height its layout asks for at its width, within the screen; the width stays (shrunk
    // to the size hint it would squeeze the memos against the edits).
    if (isVisible()) {
        // Makes the layout take in the panels just shown or hidden; without it the heights read
        // below could still belong to the previous arrangement.
        layout()->activate();
        const QSize min = minimumSizeHint();
        const int w = qMax(width(), min.width());
        // The wrapped labels need more lines in a narrower window, so the height is asked for at
        // the width really used. sizeHint would answer for its own preferred width.
        const int h = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(w) : sizeHint().height();
        resize(w, qMin(qMax(h, min.height()), uOknoNaObrazovku::DA_NejvetsiOkno(this).height()));
    }
}

// Reloads name and category for the code in the field. pZmena says that the code may have changed,
// so the wreck panels are refreshed too; pPresetKtg carries a category picked together with the
// code and wins over the default.
void TfrmDANakladkaOdpU::KodOdpaduZmena(bool pZmena, const QString& pPresetKtg) {
    if (!fRunEvents) return;
    edtKtgText->clear();
    memOdpNazev->clear();
    const QString kod = edtKodOdp->text().trimmed();
    if (kod.isEmpty() || !RIdiro::DA_IsKodOdpLength(kod)) {
        // An empty or incomplete code has no name to look up, but the panels must still follow it,
        // or those of the previous code would stay on screen.
        if (pZmena) p_Vraky();
        return;
    }
    // Moving the focus to edtMn below makes edtKodOdp emit editingFinished, which calls this
    // method again. With the flag down that nested call returns at once instead of clearing the
    // fields and repeating the lookup. The local object raises the flag again on each way out,
    // exceptions included.
    fRunEvents = false;
    struct Obnova {
        bool& b;
        ~Obnova() { b = true; }
    } obnova{fRunEvents};
    QString nazev, ktlKtg;
    if (!FDb || !DAdbtlm::DA_GetNazevOdpadu(FDb, kod, nazev, DatumKatalogu(), ktlKtg)) {
        if (pZmena) p_Vraky();
        return;
    }
    // An eight-character code is whole: no other code begins with it (and the count's
    // prefix pattern would not fit the column).
    if (!nazev.isEmpty() && isVisible() &&
        (kod.length() == 8 || DAdbtlm::DA_PocetKoduKatalogu(FDb, kod, DatumKatalogu()) == 1))
        edtMn->setFocus();
    // Written only after a successful lookup; for an unknown code the field stays empty, as
    // cleared at the start. p_PravidloKtg follows first, because the choice below depends on which
    // category widget it has brought up.
    memOdpNazev->setPlainText(nazev);
    p_PravidloKtg();
    // A preset is used only where the user could have chosen it: "O" selects index 1, any other
    // text index 0. In the other cases the computed category goes into the text field, which may
    // be the hidden one at that moment.
    if (!pPresetKtg.isEmpty() && stkKtg->currentWidget() == cmbKtg && cmbKtg->isEnabled())
        cmbKtg->setCurrentIndex(pPresetKtg == QLatin1String("O") ? 1 : 0);
    else
        edtKtgText->setText(
            TPreOdpadClass::Ktg(FDb, kod, ktlKtg, p_Ktg(), FSepnoNe, FPreprava.DATUM_PREDANI));
    if (pZmena) p_Vraky();
}

// Litres per package times the number of packages: "2,5" and "4" give 10, shown with two decimals.
// If either is blank or unreadable the total is cleared, so it cannot show the product of earlier
// values.
void TfrmDANakladkaOdpU::p_LtCelkem() {
    double lt = 0, ks = 0;
    if (p_Desetinne(edtPocetLt->text(), lt) && p_Desetinne(edtPocetKusu->text(), ks))
        edtPocetLtCelkem->setText(DAFormatSettings::FormatFloat(lt * ks, 2));
    else
        edtPocetLtCelkem->clear();
}

// --- Choosing the loading place -------------------------------------------------------

void TfrmDANakladkaOdpU::p_LovSubjektu(bool pSFiltrem) {
    // Opens the subject register, narrowed for two sender types to the sender's own subjects, and
    // passes the result to VyberSubjekt. Cancelling leaves the current choice alone.
    QString filtr;
    const TTypOdesilatele typ = p_Typ();
    if ((typ == TTypOdesilatele::toMobZprac || typ == TTypOdesilatele::toCinnostORP) && FOdesilatel._Loaded) {
        // Only checked values go into the condition.
        const QString ico = QString::number(FOdesilatel.IcoAsInt());
        // Type toMobZprac is matched by ICZ and toCinnostORP by ICP. Subjects with neither value
        // filled in also match through INTERNI_ICP or KOD_PRO. For number 123 and an ICZ of A1 the
        // condition begins S.ICO = 123 and (S.ICZ = 'A1' or ...).
        QString id = (typ == TTypOdesilatele::toMobZprac ? FOdesilatel.ICZ : FOdesilatel.ICP).trimmed();
        // The identifier is placed between quotes in the condition text, so anything but letters
        // and digits discards it. The filter then falls back to the number alone and lists more
        // subjects rather than failing.
        if (!id.contains(QRegularExpression(QStringLiteral("^[A-Za-z0-9]*$")))) id.clear();
        filtr = QStringLiteral("S.ICO = %1").arg(ico);
        if (!id.isEmpty())
            filtr += QStringLiteral(" and (S.%1 = '%2' or (coalesce(S.ICZ, '') = '' and coalesce(S.ICP, '') = '' and "
                                    "(S.INTERNI_ICP = '%2' or S.KOD_PRO = '%2')))")
                         .arg(typ == TTypOdesilatele::toMobZprac ? QStringLiteral("ICZ") : QStringLiteral("ICP"), id);
    }
    // The list opens on the present choice. A subject and a stored loading place keep their
    // subject id in different places, hence the distinction.
    qint64 id = FVyberNakladky->VybranSubjekt() ? FVyberNakladky->Subjekt().uIdSub : FVyberNakladky->Ucastnik().IDSUB;
    bool ok;
    // SPEC takes precedence over the sender type; only without it does toMobSber get its own
    // variant of the list.
    if (FPreprava.SPEC)
        ok = TDAVudad::LovSubjektAll(id, filtr, pSFiltrem, true);
    else if (typ == TTypOdesilatele::toMobSber)
        ok = TDAVudad::LovSubjektFMOX(id, filtr, pSFiltrem, true);
    else
        ok = TDAVudad::LovSubjektFMX(id, filtr, pSFiltrem, true);
    if (!ok || id <= 0) return;
    VyberSubjekt(id);
}

// Makes a register subject the loading place. If it cannot be loaded, the method returns before
// touching FVyberNakladky, and the earlier choice remains valid.
void TfrmDANakladkaOdpU::VyberSubjekt(qint64 pIdSub) {
    DAdbtlm::TSubjekt s;
    if (!FDb || !DAdbtlm::DA_NactiSubjekt(FDb, s, pIdSub)) return;
    FVyberNakladky->SetSubjekt(s);
    p_ZobrazNakladku();
    p_Zmena();
    if (!FEdit && p_JenNakladka()) {
        qint64 idNakl = -1, idUc = -1;
        // The warning does not undo anything: the subject stays chosen and the user decides. The
        // check is made only when a loading place alone is being added.
        if (TNakladkaClass::SubjektFigurujeVNakladkach(FDb, s, FIdPrepravy, idNakl, idUc, false))
            RIdiro::DA_BoxWarn(QStringLiteral("Toto místo nakládky již na VUREV existuje."));
    }
}

// Makes a stored loading place the current choice, both for the user and for p_Nacti. Loading and
// user action differ only in the final mark.
void TfrmDANakladkaOdpU::VyberNakladku(qint64 pIdNakladky) {
    TNakladka n;
    TUcastnik u;
    // The loading place and its participant must both load before the choice is replaced, so a
    // failure halfway leaves the previous pair intact.
    if (!FDb || !n.Load(FDb, pIdNakladky) || !u.Load(FDb, n.ID_UCASTNIK)) return;
    FVyberNakladky->SetVyberNakladku(pIdNakladky, u);
    p_ZobrazNakladku();
    if (!FNacitani) p_Zmena();
}

void TfrmDANakladkaOdpU::p_NakladkyVurev() {
    TNakladka n;
    // The list selects its row by participant, so the current one is passed in; -1 means nothing
    // to preselect. After OK the same structure holds the chosen row, of which only the ID is
    // used.
    n.ID_UCASTNIK = FVyberNakladky->VybranaNakladka() ? FVyberNakladky->Ucastnik().ID : -1;
    if (!TfrmDANakladkaL::OpenForm(FDb, FIdPrepravy, n)) return;
    VyberNakladku(n.ID);
}

// --- Waste choices ----------------------------------------------------------------------

void TfrmDANakladkaOdpU::p_Katalog() {
    // The current code goes in as the starting point and comes back as the chosen one. Cancelling
    // returns before any field is changed.
    QString kod = edtKodOdp->text().trimmed(), nazev;
    DAdbtlm::TOdpady odpady;
    if (!DAdbtlm::DA_GetLovKatalogKtl(FSepnoNe ? DAdbtlm::lkSepnoNe : DAdbtlm::lkAllN, FDb, kod, DatumKatalogu(), false,
                                      odpady, nazev))
        return;
    edtKodOdp->setText(kod);
    memOdpNazev->setPlainText(nazev);
    // setText above already starts the lookup when the code differs, but it emits nothing when the
    // same code is picked again. This call makes sure that name and category are reloaded in that
    // case too.
    KodOdpaduZmena(true);
}

// Picks a waste from the permitted list, either of IdSubEvid itself or, with pPartnera, of the
// other party of the transport. Without the callback in the parameters nothing happens.
void TfrmDANakladkaOdpU::p_PovoleneOdpady(bool pPartnera) {
    if (!FParams.VyberZPovolenychOdpadu) return;
    qint64 partner = FParams.IdSubEvid;
    if (pPartnera) {
        partner = -1;
        const TTypOdesilatele typ = p_Typ();
        // Who the partner is depends on the sender. If FEvidentJeOdesilatel holds, it is the
        // loading place for type toMobSber and the recipient for other types; if it does not, it
        // is the sender.
        if (FEvidentJeOdesilatel && typ == TTypOdesilatele::toMobSber)
            partner = FVyberNakladky->VybranSubjekt() ? FVyberNakladky->Subjekt().uIdSub : FVyberNakladky->Ucastnik().IDSUB;
        else if (FEvidentJeOdesilatel)
            partner = FPrijemce.IDSUB;
        else
            partner = FOdesilatel.IDSUB;
        if (partner <= 0) return;
        // The dialog may replace the partner with another id, and the result is tested again: a
        // value of zero or less ends the action with the fields unchanged.
        partner = TfrmDAVudadSidloProvoz::p_Open(partner, FDb);
        if (partner <= 0) return;
    }
    QString kod = edtKodOdp->text().trimmed(), nazev, ktlKtg, odpKtg, upres;
    const bool ok = FParams.VyberZPovolenychOdpadu(FParams.IdSubEvid, partner, kod, nazev, ktlKtg, odpKtg, upres,
                                                   FSepnoNe, FEvidentJeOdesilatel, p_Typ(), DatumKatalogu());
    if (ok) {
        // Blocked so that the change of code does not start a lookup without the category the user
        // has just picked. The single call below passes it as odpKtg. The blocker also silences
        // the change mark for this edit, so p_Zmena is called directly.
        const QSignalBlocker b(edtKodOdp);
        edtKodOdp->setText(kod);
        edtUpres->setText(upres);
        p_Zmena();
    }
    KodOdpaduZmena(true, odpKtg);
}

// The list may return a different code and category along with the specification. The lookup is
// therefore repeated with ktg as preset, otherwise the category computed for the code would
// replace the one picked.
void TfrmDANakladkaOdpU::p_Upresneni() {
    if (!FParams.LovUpres) return;
    QString upres = edtUpres->text(), kod = edtKodOdp->text(), ktg = p_Ktg();
    if (!FParams.LovUpres(upres, kod, ktg, true, false)) return;
    edtUpres->setText(upres);
    edtKodOdp->setText(kod);
    KodOdpaduZmena(true, ktg);
}

// Only the group letter is kept; the other two outputs are required by the callback. The year of
// DATUM_PREDANI selects the list, in line with the date that p_ElekOdchod validates against.
void TfrmDANakladkaOdpU::p_Elektroskupina() {
    if (!FParams.LovElektroskupiny) return;
    QString c, skupina, nazev;
    if (FParams.LovElektroskupiny(quint16(FPreprava.DATUM_PREDANI.year()), c, skupina, nazev)) edtElek->setText(skupina);
}

// An empty group is accepted. An invalid one brings a warning and then the list, but if the list
// is cancelled the typed text stays in the field.
void TfrmDANakladkaOdpU::p_ElekOdchod() {
    const QString t = edtElek->text().trimmed();
    if (t.isEmpty() || TElOdber::PlatnePismeno(t, FPreprava.DATUM_PREDANI)) return;
    RIdiro::DA_BoxWarn(QStringLiteral("Není vyplněna správná El. skupina.\r\nvyberte elektroskupinu z číselníku."));
    p_Elektroskupina();
}

// Serves the button, which opens the list in any case, and leaving the field, which checks the
// typed brand. An empty brand is not checked on leaving.
void TfrmDANakladkaOdpU::p_Znacka(bool pTlacitko) {
    QString nazev = edtVrakZnacka->text().trimmed(), kod;
    if (pTlacitko) {
        if (TfrmDAZnackaLov::ZnackaLov(this, FDb, nazev, kod)) {
            edtVrakZnacka->setText(nazev);
            p_Zmena();
        }
        return;
    }
    if (nazev.isEmpty()) return;
    QString nalezena;
    // For category V the brand must be recognised: an unknown one leads to the list, and
    // cancelling that returns the focus to the field. For other categories a recognised brand is
    // replaced by the spelling found, and an unknown one stays as typed.
    if (TComboHelper::p_GetKODFromCombo(cmbVrakDruh) == QLatin1String("V")) {
        if (TDAVrak::GetZnacka(nazev, FParams.IdSubEvid, FDb, this, true, true, kod, nalezena)) {
            edtVrakZnacka->setText(nalezena);
        } else if (TfrmDAZnackaLov::ZnackaLov(this, FDb, nazev, kod)) {
            edtVrakZnacka->setText(nazev);
        } else {
            edtVrakZnacka->setFocus();
        }
    } else if (TDAVrak::GetZnacka(nazev, FParams.IdSubEvid, FDb, this, false, true, kod, nalezena)) {
        edtVrakZnacka->setText(nalezena);
    }
}

// --- ADR --------------------------------------------------------------------------------

void TfrmDANakladkaOdpU::p_AdrZRadku(const TAdr32A& a) {
    // Copies one ADR table row into the fields; p_AdrUn and p_Ilno both end here. Setting the UN
    // number ticks the print box through its handler. The id must be stored together with the
    // texts, or it would point to a different row than the one shown.
    FIdADR.IdAdr32A = a.ID_TAB32A;
    edtPrepKtg->setText(a.PREP_KTG);
    edtUnCislo->setText(a.UNCISLO);
    edtTrida->setText(a.TRIDA);
    memAdrNazev->setPlainText(a.NAZEV);
    edtBezpZnac->setText(TDaADR::BezpZnacADR32ToTisk(a.BEZP_ZNACKA));
    edtKlasifKod->setText(a.KLASIFIKACE);
    edtObalSkup->setText(a.OBAL_SKUP);
    edtKodTunel->setText(a.TUNEL_KOD);
    p_Zmena();
}

void TfrmDANakladkaOdpU::p_AdrUn() {
    qint64 id = FIdADR.IdAdr32A;
    QString un = edtUnCislo->text(), prepKtg, bezp, tunel, lq, obal, klasif, trida, nazev;
    if (!DAdbtlm::DA_GetLovUnCis(FDb, id, un, prepKtg, bezp, tunel, lq, obal, klasif, trida, nazev)) return;
    // The list returns loose values, so they are packed into a row structure and p_AdrZRadku stays
    // the one place that maps a table row to the edits.
    TAdr32A a;
    a.ID_TAB32A = qint32(id);
    a.UNCISLO = un;
    a.PREP_KTG = prepKtg;
    a.BEZP_ZNACKA = bezp;
    a.TUNEL_KOD = tunel;
    a.OBAL_SKUP = obal;
    a.KLASIFIKACE = klasif;
    a.TRIDA = trida;
    a.NAZEV = nazev;
    p_AdrZRadku(a);
}

void TfrmDANakladkaOdpU::p_AdrSablony() {
    qint64 idSpe = -1, idAdr = -1;
    TSpePopis s;
    QString kod = edtKodOdp->text().trimmed();
    if (!DAdbtlm::DA_GetLovAdrUdaje(FDb, idSpe, idAdr, s, kod)) return;
    // On a confirmed transport the code field is disabled, and the template's code must not get in
    // through this path. Where it is allowed, a changed code starts the lookup through
    // textChanged.
    if (edtKodOdp->isEnabled() && !kod.isEmpty()) edtKodOdp->setText(kod);
    TAdr32A a;
    // Two sources are combined: transport category, UN number and tunnel code come from the ADR
    // table row, while name, class, labels and descriptions come from the chosen template, which
    // can differ from the table.
    a.LoadFromDB(FDb, s.ID_ADR32A);
    edtPrepKtg->setText(a.PREP_KTG);
    edtUnCislo->setText(a.UNCISLO);
    edtKodTunel->setText(a.TUNEL_KOD);
    FIdADR.IdAdr32A = s.ID_ADR32A;
    memAdrNazev->setPlainText(s.NAZEV);
    memAdrUpres->setText(s.UPRES);
    edtVasPopis->setText(s.POPIS);
    edtTrida->setText(s.TRIDA);
    edtBezpZnac->setText(s.BezpZnackaAdr());
    edtKlasifKod->setText(s.KLASIFIKACE);
    edtObalSkup->setText(s.OBAL_SKUP);
    chkOdp21355->setChecked(s.PODLE_21355);
    chkJenTentoPopis->setChecked(s.TISK_VLASTNI_POPIS);
    p_Zmena();
}

void TfrmDANakladkaOdpU::p_Ilno() {
    if (!OnVyberIlno) return;
    QString kodListu, un, obal, trida;
    if (!OnVyberIlno(FDb, FPreprava.DATUM_PREDANI, edtKodOdp->text().trimmed(), kodListu, un, obal, trida)) return;
    // Three outcomes: exactly one match is used at once, several are offered for choice, and none
    // widens the search to the UN number alone. With no match and a blank UN number nothing is
    // chosen and the fields stay as they are.
    auto radky = TDaADR::LoadAdrData2(FDb, un, obal, trida);
    TAdr32A a;
    bool vybrano = false;
    if (radky && radky->size() == 1) {
        a = radky->first();
        vybrano = true;
    } else if (radky && radky->size() > 1) {
        vybrano = DAdbtlm::DA_GetLovAdr32A(FDb, a, QStringLiteral("UNCISLO = :UN and OBAL_SKUP = :OS and TRIDA = :TR"),
                                           QStringLiteral("UN kód není jednoznačně definován - vyberte správný"),
                                           {{QStringLiteral("UN"), un}, {QStringLiteral("OS"), obal},
                                            {QStringLiteral("TR"), trida}});
    } else if (!un.trimmed().isEmpty()) {
        vybrano = DAdbtlm::DA_GetLovAdr32A(FDb, a, QStringLiteral("UNCISLO = :UN"),
                                           QStringLiteral("UN kód není jednoznačně definován - vyberte správný"),
                                           {{QStringLiteral("UN"), un}});
    }
    if (!vybrano) return;
    p_AdrZRadku(a);
    // Same rule as for the ADR templates: a disabled code field is left alone. The lookup after it
    // runs in either case, so name and category also refresh when the code is unchanged.
    if (edtKodOdp->isEnabled() && !kodListu.isEmpty()) edtKodOdp->setText(kodListu);
    KodOdpaduZmena(true);
}

// Dependent fields follow by signals: emptying the UN number unticks the print box, emptying
// pieces or litres clears the total, and unticking the own description makes its edit read-only.
void TfrmDANakladkaOdpU::p_AdrSmazat() {
    FIdADR.IdAdr32A = -1;
    for (QLineEdit* e : {edtPrepKtg, edtUnCislo, memAdrUpres, edtVasPopis, edtTrida, edtBezpZnac, edtKlasifKod,
                         edtObalSkup, edtKodTunel, edtPocetKusu, edtPocetLt})
        e->clear();
    memAdrNazev->clear();
    chkOdp21355->setChecked(false);
    chkJenTentoPopis->setChecked(false);
    p_Zmena();
}

// --- Keys and closing -------------------------------------------------------------------

bool TfrmDANakladkaOdpU::eventFilter(QObject* pObj, QEvent* pEvent) {
    // F9 opens the subject register and Shift+F9 the prefiltered one. The key is consumed even
    // when the button is disabled, so it does not reach the edit or the dialog.
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (k->key() == Qt::Key_F9) {
            const bool filtr = k->modifiers() & Qt::ShiftModifier;
            QPushButton* b = filtr ? btnSubjektyFiltr : btnSubjekty;
            if (b->isEnabled()) b->click();
            return true;
        }
        // Ctrl+1 to Ctrl+9 fetch a subject through SubShortCutGetValues and set it directly,
        // without the list. The pair is consumed even if no subject is found; the fields then do
        // not change.
        if ((k->modifiers() & Qt::ControlModifier) && k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9 &&
            btnSubjekty->isEnabled() && TGeh::ProgIsOlm8()) {
            DAdbtlm::TSubjekt s;
            if (TDAVudad::SubShortCutGetValues(FDb, k->key(), k->modifiers(), s, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr)) {
                FVyberNakladky->SetSubjekt(s);
                p_ZobrazNakladku();
                p_Zmena();
            }
            return true;
        }
    }
    return QDialog::eventFilter(pObj, pEvent);
}

// Keys go through the buttons rather than straight to done, so a disabled or hidden button also
// blocks its key. F12 and Escape are consumed in any case; without that QDialog would handle
// Escape by itself, regardless of btnStorno.
void TfrmDANakladkaOdpU::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        if ((pEvent->modifiers() & Qt::ControlModifier)) {
            if (btnOkNovy->isVisible() && btnOkNovy->isEnabled()) btnOkNovy->click();
        } else if (btnOk->isEnabled()) {
            btnOk->click();
        }
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        if (btnStorno->isEnabled()) btnStorno->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Ulozeni runs only after Validace has returned true. False from either one keeps the dialog open
// with its contents.
bool TfrmDANakladkaOdpU::Potvrdit() { return Validace() && Ulozeni(); }

// Overrides the common exit of QDialog, so the close button of the window is covered as well. The
// dialog closes only if saving succeeded, if there was nothing to save, or if the user declined to
// save.
void TfrmDANakladkaOdpU::done(int r) {
    // Taking the focus away makes the edit being typed in emit editingFinished, so its checks and
    // replacements, such as those of p_Znacka, happen before validation. With F12 the focus would
    // otherwise remain in the field.
    if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
    bool zavrit = true;
    if (r == QDialog::Accepted || r == mrOkANovy) {
        zavrit = FParams.EnableOk && Potvrdit();
    } else if (FModi && FParams.EnableOk) {
        // Reached only when something changed and saving is allowed. Answering yes saves and turns
        // the result into Accepted, so the caller learns of the new data; if saving fails the
        // dialog stays open.
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Byly provedeny změny, přejete si je uložit?")) == RIdiro::IDYES) {
            zavrit = Potvrdit();
            if (zavrit) r = QDialog::Accepted;
        }
    }
    if (zavrit) QDialog::done(r);
}

// --- The openers ----------------------------------------------------------------------

namespace {

// Runs the dialog until a pass ends with anything but mrOkANovy. The return value tells whether at
// least one pass saved: saving twice and cancelling the third time still gives true.
bool smycka(const TfrmDANakladkaOdpUParams& pParams, bool pEdit, TNewId& pNewId, const std::function<void()>& pRefresh) {
    pNewId.Clear();
    bool vysledek = false;
    bool edit = pEdit;
    QPoint pozice;
    bool mamPozici = false;
    for (;;) {
        TfrmDANakladkaOdpU f(pParams, edit);
        if (mamPozici) f.move(pozice);
        int r;
        if (TfrmDANakladkaOdpU::OnPruchod) {
            // Without exec there may be no show event, so preparation is started here. If the
            // callback does show the dialog, FPripraveno prevents a second run.
            f.Priprav();
            TfrmDANakladkaOdpU::OnPruchod(f);
            r = f.result();
        } else {
            r = f.exec();
        }
        const bool ulozeno = r == QDialog::Accepted || r == TfrmDANakladkaOdpU::mrOkANovy;
        if (ulozeno) {
            vysledek = true;
            // The ids of the last pass that saved (a later cancelled pass keeps them).
            pNewId = f.NewId();
        }
        if (r != TfrmDANakladkaOdpU::mrOkANovy) break;
        // The caller's list is refreshed between passes, so the new row is visible behind the next
        // dialog. The data is already saved at this point, therefore an exception is logged and
        // the loop goes on.
        if (pRefresh) {
            try {
                pRefresh();
            } catch (...) {
                DAlog::DA_LogCaught(DAlog::lcTransport(),
                                    QStringLiteral("Přehled po uložení nakládky nelze obnovit"));
            }
        }
        // The next dialog is a new object and opens where the user left this one. From the second
        // pass on it inserts, even if the first pass was an edit.
        pozice = f.pos();
        mamPozici = true;
        edit = false;
    }
    return vysledek;
}

bool maRadek(const db::DataSet* s) { return s && s->active() && !s->isEmpty(); }

}  // namespace

bool TfrmDANakladkaOdpU::OpenFormInsert(const TfrmDANakladkaOdpUParams& pParams, TNewId& pNewId,
                                        const std::function<void()>& pRefresh) {
    // Cleared before any check, so a refused call cannot leave the caller with ids from an earlier
    // one.
    pNewId.Clear();
    if (!maRadek(pParams.SetHlavicka)) return false;
    // In rzOdp the new waste is attached to the selected loading place, so there must be one. The
    // other modes can start without it.
    if (pParams.RezimZobrazeni == TRezimZObrazeni::rzOdp && !maRadek(pParams.SetNakladky)) return false;
    TPreprava p;
    p.Load(pParams.SetHlavicka->database(), pParams.SetHlavicka->asInt64(QStringLiteral("ELP_ID")));
    // A transport with SABLONA set can lack a sender, and the presets and partner rules of the
    // dialog build on the sender. The user is told so before any window opens.
    if (p.SABLONA && !p.JeZadanOdesilatel()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Není vyplněn odesílatel, nelze zadávat místa nakládky."));
        return false;
    }
    return smycka(pParams, false, pNewId, pRefresh);
}

bool TfrmDANakladkaOdpU::OpenFormEdit(const TfrmDANakladkaOdpUParams& pParams, TNewId& pNewId,
                                      const std::function<void()>& pRefresh) {
    pNewId.Clear();
    if (!maRadek(pParams.SetHlavicka)) return false;
    // Editing needs the row being edited: in rzOdpNakl that is the row of the combined list, in
    // rzOdp the waste row.
    if (pParams.RezimZobrazeni == TRezimZObrazeni::rzOdpNakl && !maRadek(pParams.SetNakladky)) return false;
    if (pParams.RezimZobrazeni == TRezimZObrazeni::rzOdp && !maRadek(pParams.SetOdpady)) return false;
    return smycka(pParams, true, pNewId, pRefresh);
}
