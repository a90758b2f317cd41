// The pages of the module parameters form and the binding of their controls.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "ActionGuard.h"
#include "DAlog.h"
#include "fDAVudadParams.h"
#include "uAKomponenty.h"
#include "uDelkaPole.h"

namespace {

// Returns the pointer it was given with its own type, so a widget can be created, named and stored
// in a typed member in one expression without a cast.
template <class T>
T* Pojmenuj(T* w, const char* pName) {
    w->setObjectName(QString::fromLatin1(pName));
    return w;
}

// The parent o owns the check box while the layout l only places it. That is why l may be a nested
// layout that is not attached to anything yet, as in StrankaZadavaniU.
QCheckBox* Check(QWidget* o, QBoxLayout* l, const char* n, const QString& t) {
    auto* c = Pojmenuj(new QCheckBox(t, o), n);
    l->addWidget(c);
    return c;
}
// Radio buttons exclude each other among the children of one parent, so o decides the set and the
// layout has no say in it. Two independent choices need two parents, even when they stand on one
// row.
QRadioButton* Radio(QWidget* o, QBoxLayout* l, const char* n, const QString& t) {
    auto* c = Pojmenuj(new QRadioButton(t, o), n);
    l->addWidget(c);
    return c;
}
// The box comes without a layout; the caller installs one, either directly or through RadaVoleb. A
// checkable box starts checked, and clearing it disables everything inside.
QGroupBox* Group(QWidget* o, QBoxLayout* l, const char* n, const QString& t, bool checkable = false) {
    auto* g = Pojmenuj(new QGroupBox(t, o), n);
    g->setCheckable(checkable);
    l->addWidget(g);
    return g;
}
QLineEdit* Edit(QWidget* o, const char* n, int pMax = 0) {
    auto* e = Pojmenuj(new QLineEdit(o), n);
    // Zero keeps the default limit of QLineEdit. A limit counts characters and also cuts a text
    // set from code, so a longer stored value would be shown shortened.
    if (pMax > 0) e->setMaxLength(pMax);
    return e;
}
QPushButton* Button(QWidget* o, const char* n, const QString& t, const QString& hint = QString()) {
    auto* b = Pojmenuj(new QPushButton(t, o), n);
    // Push buttons in a dialog are auto-default from the start, so Enter on a focused one would
    // press it. Switching that off here covers the buttons made through this helper.
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}
// The options of group g on one row of its own, closed by a stretch; each pointer gets
// its button.
template <class T>
void RadaVoleb(QGroupBox* g, std::initializer_list<std::tuple<T**, const char*, QString>> pVolby) {
    // Installs the layout on g itself, so g must not have one yet; a group that holds further rows
    // cannot use this helper.
    auto* r = new QHBoxLayout(g);
    // Each entry carries the address of a pointer, usually a member of the form, and that pointer
    // is assigned here. The order of the list is the order from left to right. T decides the
    // behaviour: with QRadioButton the options exclude each other, with QCheckBox they combine
    // freely.
    for (const auto& [w, n, t] : pVolby) {
        *w = Pojmenuj(new T(t, g), n);
        r->addWidget(*w);
    }
    r->addStretch(1);
}
// A label and a control on one row.
QHBoxLayout* Radek(QWidget* o, QBoxLayout* l, const QString& pPopis, QWidget* w, int pSirka = 170) {
    auto* r = new QHBoxLayout();
    auto* lb = new QLabel(pPopis, o);
    // pSirka is a minimum that lines up the controls of rows below each other. With 170, a label
    // needing 90 pixels gets 170, while one needing 230 gets 230 and its control starts further
    // right instead of the text being cut.
    lb->setMinimumWidth(std::max(pSirka, lb->sizeHint().width()));
    r->addWidget(lb);
    r->addWidget(w, 1);
    l->addLayout(r);
    // The row is returned so that a caller can append more to it, such as the selection button
    // behind the partner field in StrankaGenerovaniU.
    return r;
}
// Makes one page inside a tab and hands its layout back through l. The tab must already have a
// layout, because the page is appended to it through pTab->layout().
QWidget* Panel(QWidget* pTab, const char* n, QVBoxLayout*& l) {
    auto* p = Pojmenuj(new QWidget(pTab), n);
    l = new QVBoxLayout(p);
    l->setContentsMargins(4, 4, 4, 4);
    l->setSpacing(3);
    pTab->layout()->addWidget(p);
    // An explicitly hidden child stays hidden when its tab appears, so a page is seen only after
    // something shows it. Without this line all the pages of a tab would stand below each other.
    p->hide();
    return p;
}

}  // namespace

// Builds the whole form in an order that matters: the tabs with their layouts, the selectors at
// their top, the pages, then the table and the tree made from them. Signals are connected last, so
// building the controls does not run the handlers connected here.
void TfrmDAVudadParams::VytvorStranky() {
    auto* hlavni = new QVBoxLayout(this);
    auto* stred = new QHBoxLayout();
    hlavni->addLayout(stred, 1);
    treeParams = Pojmenuj(new QTreeWidget(this), "treeParams");
    treeParams->setHeaderHidden(true);
    // The topics form a flat list without children, so the column for expanding arrows is left
    // out.
    treeParams->setRootIsDecorated(false);
    treeParams->setFixedWidth(210);
    stred->addWidget(treeParams);
    pgcParams = Pojmenuj(new QTabWidget(this), "pgcParams");
    stred->addWidget(pgcParams, 1);
    // Gives each tab its layout at once, since Panel appends pages through it. The layout has to
    // stay a QVBoxLayout, because the loop that adds the closing stretch casts to that type.
    auto tab = [this](const char* n, const QString& t) {
        auto* w = Pojmenuj(new QWidget(pgcParams), n);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(4, 4, 4, 4);
        pgcParams->addTab(w, t);
        return w;
    };
    tsGlobal = tab("tsGlobal", QStringLiteral("Globální"));
    tsSklM = tab("tsSklM", QStringLiteral("Skladové místo"));
    tsUser = tab("tsUser", QStringLiteral("Uživatel"));

    // The selector belongs to the tab and not to a page: it is not made by Panel, so it is not
    // hidden and serves every page of this tab.
    pnlS = Pojmenuj(new QWidget(tsSklM), "pnlS");
    {
        auto* l = new QVBoxLayout(pnlS);
        l->setContentsMargins(0, 0, 0, 0);
        boxIdSub = Pojmenuj(new QComboBox(pnlS), "boxIdSub");
        Radek(pnlS, l, QStringLiteral("Skladové místo / evident:"), boxIdSub);
        pnlOlmInfoEvid = Pojmenuj(
            new QLabel(QStringLiteral("Parametry VUREV vázané na subjekt evidenta je možné nastavovat pouze subjektům, "
                                      "které mají v evidenci nejméně jedno VUREV nebo šablonu VUREV."),
                       pnlS),
            "pnlOlmInfoEvid");
        // The member is not declared as a QLabel, hence the cast. It is valid because the object
        // assigned just above is one; putting another kind of widget there would mean dropping
        // this line.
        static_cast<QLabel*>(pnlOlmInfoEvid)->setWordWrap(true);
        l->addWidget(pnlOlmInfoEvid);
    }
    // Added before the pages are made, which keeps the selector above them. The same holds for
    // pnlU on the user tab.
    tsSklM->layout()->addWidget(pnlS);
    pnlU = Pojmenuj(new QWidget(tsUser), "pnlU");
    {
        auto* l = new QVBoxLayout(pnlU);
        l->setContentsMargins(0, 0, 0, 0);
        boxUziv = Pojmenuj(new QComboBox(pnlU), "boxUziv");
        Radek(pnlU, l, QStringLiteral("Uživatel:"), boxUziv);
    }
    tsUser->layout()->addWidget(pnlU);

    // Each function appends its panel to the global, storage place or user tab and returns it, so
    // the order of the calls is also the order from top to bottom within a tab.
    pnlGObecne = StrankaObecne();
    pnlGPrihlaseniSepno = StrankaPrihlaseni();
    pnlUZobrazeni = StrankaZobrazeni();
    pnlSZadavani = StrankaZadavaniS();
    pnlUZadavani = StrankaZadavaniU();
    pnlUTisk = StrankaTisk();
    pnlULhuty = StrankaLhuty();
    pnlGEvidenceOdpadu = StrankaGenerovaniG();
    pnlUEvidenceOdpadu = StrankaGenerovaniU();
    pnlGKontroly = StrankaKontrolyG();
    pnlUKontroly = StrankaKontrolyU();
    pnlGNotifikace = StrankaNotifikaceG();
    pnlUNotifikace = StrankaNotifikaceU();
    // The stretch pushes the selector and the visible page to the top. It has to follow the last
    // page: a panel added to a tab later would end up below the empty space.
    for (QWidget* t : {tsGlobal, tsSklM, tsUser}) static_cast<QVBoxLayout*>(t->layout())->addStretch(1);

    // One row for each topic: its page on the global, storage place and user tab, then its name. A
    // null pointer means that the topic has no page there; "Zadávání / dosazování", for example,
    // has none on the global tab. The pointers are copied, so the table can be filled only after
    // the pages exist.
    fvPanels = {
        {pnlGObecne, nullptr, nullptr, QStringLiteral("Obecné")},
        {pnlGPrihlaseniSepno, nullptr, nullptr, QStringLiteral("Přihlášení do SEPNO")},
        {nullptr, nullptr, pnlUZobrazeni, QStringLiteral("Zobrazení")},
        {nullptr, pnlSZadavani, pnlUZadavani, QStringLiteral("Zadávání / dosazování")},
        {nullptr, nullptr, pnlUTisk, QStringLiteral("Tisk")},
        {nullptr, nullptr, pnlULhuty, QStringLiteral("Hlídání legislativních lhůt")},
        {pnlGEvidenceOdpadu, nullptr, pnlUEvidenceOdpadu, QStringLiteral("Generování evidence odpadů")},
        {pnlGKontroly, nullptr, pnlUKontroly, QStringLiteral("Kontroly a upozornění")},
        {pnlGNotifikace, nullptr, pnlUNotifikace, QStringLiteral("Zasílání notifikací")},
    };
    // Item i of the tree comes from row i of fvPanels. Sorting the tree or inserting an item
    // elsewhere would break any lookup of a topic by its position.
    for (const TViewPanel& p : fvPanels) treeParams->addTopLevelItem(new QTreeWidgetItem({p.fvName}));

    auto* spodek = new QHBoxLayout();
    btnCopy = Button(this, "btnCopy", QStringLiteral("Kopírování parametrů"));
    spodek->addWidget(btnCopy);
    spodek->addStretch(1);
    // btnOk and btnStorno are connected below, so this call has to stay ahead of those lines.
    PridejOkStorno(this, spodek, btnOk, btnStorno);
    hlavni->addLayout(spodek);

    // Changes of the current topic made while fvPlneni is set are ignored. Code that selects a
    // topic under that flag has to call ApplyTopic itself if the pages are to follow.
    guard::connect(DAlog::lcTransport(), treeParams, &QTreeWidget::currentItemChanged, this, [this] {
        if (!fvPlneni) ApplyTopic();
    });
    // Unlike the tree, these two boxes call their slots without testing fvPlneni here. A QComboBox
    // also reports a change when its first item is added, as the index goes from -1 to 0, so the
    // slots have to expect calls during filling.
    guard::connect(DAlog::lcTransport(), boxUziv, &QComboBox::currentIndexChanged, this,
                   &TfrmDAVudadParams::PrepniUzivatele);
    guard::connect(DAlog::lcTransport(), boxIdSub, &QComboBox::currentIndexChanged, this,
                   &TfrmDAVudadParams::PrepniSklMisto);
    // QDialog::accept and reject are virtual, so overrides in the form are the ones that run, even
    // though the base class is named here.
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnCopy, &QPushButton::clicked, this,
                   &TfrmDAVudadParams::p_Kopirovani);
}

// Follows the pattern of the other page functions: make a hidden panel, create the controls into
// members of the form and return the panel. Stored values are neither read nor written here.
QWidget* TfrmDAVudadParams::StrankaObecne() {
    // Not initialised here; Panel assigns it. Nothing may be added to l before that call.
    QVBoxLayout* l;
    QWidget* p = Panel(tsGlobal, "pnlGObecne", l);
    boxStaraPreprava = Check(p, l, "boxStaraPreprava",
                             QStringLiteral("Zpřístupnit původní evidenci přepravy (modul EPNO) v boční liště a hlavním menu"));
    boxStaraPrepravaParametry = Check(p, l, "boxStaraPrepravaParametry",
                                      QStringLiteral("Zpřístupnit nastavení parametrů původní evidenci přepravy (modul EPNO)"));
    return p;
}

// Three blocks below each other: the service address with its environment, the group with the ways
// of logging in, and the buttons that act on the login as a whole.
QWidget* TfrmDAVudadParams::StrankaPrihlaseni() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsGlobal, "pnlGPrihlaseniSepno", l);
    edtWebSluzba = Edit(p, "edtWebSluzba", 200);
    Radek(p, l, QStringLiteral("Adresa webové služby SEPNO"), edtWebSluzba);
    auto* r = new QHBoxLayout();
    // These two have the panel as their parent, while the login choices below belong to the group
    // box. The environment and the way of logging in therefore form two separate exclusive sets.
    rbProstrediTestovaci = Pojmenuj(new QRadioButton(QStringLiteral("testovací prostředí"), p), "rbProstrediTestovaci");
    rbProstrediOstre = Pojmenuj(new QRadioButton(QStringLiteral("standardní prostředí"), p), "rbProstrediOstre");
    btnWebSepno = Button(p, "btnWebSepno", QStringLiteral("Dosadit adresu IS SEPNO"));
    btnWebSepnoOtestovat = Button(p, "btnWebSepnoOtestovat", QStringLiteral("Test komunikace"));
    // The casts give the braced list a single element type, which the loop needs. The list sets
    // the order on screen, so the standard environment comes first although it is created second.
    for (QWidget* w : {static_cast<QWidget*>(rbProstrediOstre), static_cast<QWidget*>(rbProstrediTestovaci),
                       static_cast<QWidget*>(btnWebSepno), static_cast<QWidget*>(btnWebSepnoOtestovat)})
        r->addWidget(w);
    r->addStretch(1);
    l->addLayout(r);
    // A QLabel does not open links unless told to, so a click only emits linkActivated with "#".
    // Whoever shows the information has to connect that signal.
    lblSepnoInfo = Pojmenuj(new QLabel(QStringLiteral("<a href=\"#\">Důležité informace pro nastavení přístupu a "
                                                      "používání testovacího prostředí SEPNO.</a>"),
                                       p),
                            "lblSepnoInfo");
    l->addWidget(lblSepnoInfo);
    QGroupBox* g = Group(p, l, "grbSepnoLogin", QStringLiteral("Způsob přihlášení do SEPNO"));
    // The group alternates a radio button with the fields that belong to it, indented by 20
    // pixels. All the radio buttons have g as their parent, so they exclude each other although
    // rows of fields lie between them.
    auto* gl = new QVBoxLayout(g);
    rbSepnoLoginGlobal = Radio(g, gl, "rbSepnoLoginGlobal", QStringLiteral("Globální"));
    auto* rg = new QHBoxLayout();
    edtSepnoLogin = Edit(g, "edtSepnoLogin");
    edtSepnoHeslo = Edit(g, "edtSepnoHeslo");
    // Only the display is masked: text() still returns the password as typed. Showing it is a
    // matter of changing the echo mode, without touching the value.
    edtSepnoHeslo->setEchoMode(QLineEdit::Password);
    rg->addSpacing(20);
    rg->addWidget(new QLabel(QStringLiteral("Jméno"), g));
    rg->addWidget(edtSepnoLogin, 1);
    rg->addWidget(new QLabel(QStringLiteral("Heslo"), g));
    rg->addWidget(edtSepnoHeslo, 1);
    btnZobrazHeslo = Button(g, "btnZobrazHeslo", QStringLiteral("Zobrazit heslo"));
    rg->addWidget(btnZobrazHeslo);
    gl->addLayout(rg);
    rbSepnoLoginUser = Radio(g, gl, "rbSepnoLoginUser", QStringLiteral("Podle uživatele"));
    auto* ru = new QHBoxLayout();
    edtUzivatel = Edit(g, "edtUzivatel");
    // Read-only blocks typing but not setText, so the field can still be filled from code.
    edtUzivatel->setReadOnly(true);
    btnVyberUzivatele = Button(g, "btnVyberUzivatele", QStringLiteral("..."), QStringLiteral("Vybrat uživatele"));
    btnVyberUzivatele->setFixedWidth(30);
    btnSepnoSpravaUctu = Button(g, "btnSepnoSpravaUctu", QStringLiteral("Správa účtů"));
    btnPridatUcet = Button(g, "btnPridatUcet", QStringLiteral("Přidat účet"));
    ru->addSpacing(20);
    ru->addWidget(new QLabel(QStringLiteral("Uživatel"), g));
    ru->addWidget(edtUzivatel, 1);
    ru->addWidget(btnVyberUzivatele);
    ru->addWidget(btnSepnoSpravaUctu);
    ru->addWidget(btnPridatUcet);
    gl->addLayout(ru);
    rbSepnoLoginEvident = Radio(g, gl, "rbSepnoLoginEvident", QStringLiteral("Podle evidenta"));
    auto* re = new QHBoxLayout();
    lblSepnoEvident = Pojmenuj(new QLabel(QStringLiteral("Evident:"), g), "lblSepnoEvident");
    // Created without text and given the spare width of the row, so a text set later has room
    // beside the fixed label.
    lblSepnoLoginEvident = Pojmenuj(new QLabel(g), "lblSepnoLoginEvident");
    re->addSpacing(20);
    re->addWidget(lblSepnoEvident);
    re->addWidget(lblSepnoLoginEvident, 1);
    gl->addLayout(re);
    auto* re2 = new QHBoxLayout();
    // This pair belongs to the evident and is separate from edtSepnoLogin and edtSepnoHeslo above.
    // Unlike those, it is limited to 80 characters a field.
    edtSepnoLoginSubParams = Edit(g, "edtSepnoLoginSubParams", 80);
    edtSepnoHesloSubParams = Edit(g, "edtSepnoHesloSubParams", 80);
    edtSepnoHesloSubParams->setEchoMode(QLineEdit::Password);
    re2->addSpacing(20);
    re2->addWidget(new QLabel(QStringLiteral("Jméno"), g));
    re2->addWidget(edtSepnoLoginSubParams, 1);
    re2->addWidget(new QLabel(QStringLiteral("Heslo"), g));
    re2->addWidget(edtSepnoHesloSubParams, 1);
    gl->addLayout(re2);
    rbSepnoLoginIdentita = Radio(g, gl, "rbSepnoLoginIdentita",
                                 QStringLiteral("Přihlášení pomocí Identity občana (Přes tento způsob je v jeden moment "
                                                "pamatováno pouze poslední přihlášení)"));
    auto* rb = new QHBoxLayout();
    // These buttons are children of the panel and lie outside the group, since they are not tied
    // to one way of logging in.
    btnTestPrihlasovacichUdaju = Button(p, "btnTestPrihlasovacichUdaju", QStringLiteral("Test přihlašovacích údajů"));
    btnVychoziPrihlaseni = Button(p, "btnVychoziPrihlaseni",
                                  QStringLiteral("Uložit jako výchozí nastavení pro ostatní uživatele"));
    rb->addWidget(btnTestPrihlasovacichUdaju);
    rb->addWidget(btnVychoziPrihlaseni);
    rb->addStretch(1);
    l->addLayout(rb);
    return p;
}

QWidget* TfrmDAVudadParams::StrankaZobrazeni() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsUser, "pnlUZobrazeni", l);
    cbInterniCisloVGridu = Check(p, l, "cbInterniCisloVGridu", QStringLiteral("Zobrazení interního čísla v přehledu VUREV"));
    // A row of its own with a stretch at the end keeps the narrow button right behind the text of
    // the check box instead of at the edge of the window.
    auto* r = new QHBoxLayout();
    cbBrasaPodporovatOdpVrak = Pojmenuj(
        new QCheckBox(QStringLiteral("Podporovat odpady vzniklé ze zpracování autovraku"), p), "cbBrasaPodporovatOdpVrak");
    btnVrakInfo = Button(p, "btnVrakInfo", QStringLiteral("?"));
    btnVrakInfo->setFixedWidth(26);
    r->addWidget(cbBrasaPodporovatOdpVrak);
    r->addWidget(btnVrakInfo);
    r->addStretch(1);
    l->addLayout(r);
    return p;
}

// Defaults kept for a storage place, one group for each kind of value. Only the last two groups
// are checkable and so can be switched off as a whole; the first three are always enabled as far
// as this code goes.
QWidget* TfrmDAVudadParams::StrankaZadavaniS() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsSklM, "pnlSZadavani", l);
    QGroupBox* g1 = Group(p, l, "grbDosazOhlas", QStringLiteral("Automatické dosazování ohlašovatele"));
    RadaVoleb<QRadioButton>(g1, {{&rbDosazOhlasOdes, "rbDosazOhlasOdes", QStringLiteral("Odesílatel")},
                                 {&rbDosazOhlasPrij, "rbDosazOhlasPrij", QStringLiteral("Příjemce")}});
    QGroupBox* g2 = Group(p, l, "grbDosazTyp", QStringLiteral("Automatické dosazování typu odesílatele"));
    // A grid instead of RadaVoleb, because four long texts would not fit on one row. They read
    // across: (1) and (2) above, (3) and (4) below.
    auto* l2 = new QGridLayout(g2);
    rbDosazTypStac = Pojmenuj(new QRadioButton(QStringLiteral("(1) Původce / Stacionární zařízení"), g2), "rbDosazTypStac");
    rbDosazTypMobSber = Pojmenuj(new QRadioButton(QStringLiteral("(2) Mobilní zařízení ke sběru a výkupu odpadu"), g2),
                                 "rbDosazTypMobSber");
    rbDosazTypMobZprac = Pojmenuj(new QRadioButton(QStringLiteral("(3) Mobilní zařízení ke zpracování odpadu"), g2),
                                  "rbDosazTypMobZprac");
    rbDosazTypCinnostORP = Pojmenuj(new QRadioButton(QStringLiteral("(4) Činnost na území ORP"), g2), "rbDosazTypCinnostORP");
    l2->addWidget(rbDosazTypStac, 0, 0);
    l2->addWidget(rbDosazTypMobSber, 0, 1);
    l2->addWidget(rbDosazTypMobZprac, 1, 0);
    l2->addWidget(rbDosazTypCinnostORP, 1, 1);
    QGroupBox* g3 = Group(p, l, "grbDosazDopravce", QStringLiteral("Automatické dosazování dopravce"));
    auto* l3 = new QGridLayout(g3);
    edtDoprIco = Edit(g3, "edtDoprIco", 8);
    edtDoprNaz = Edit(g3, "edtDoprNaz");
    edtDoprZuj = Edit(g3, "edtDoprZuj");
    // The three fields describe one carrier and are not typed by hand, so they cannot drift apart
    // through editing. edtTazSpz below is left out of this list and stays editable.
    for (QLineEdit* e : {edtDoprIco, edtDoprNaz, edtDoprZuj}) e->setReadOnly(true);
    btnSubDop = Button(g3, "btnSubDop", QStringLiteral("..."), QStringLiteral("Seznam subjektů"));
    btnSubDopDelete = Button(g3, "btnSubDopDelete", QStringLiteral("X"), QStringLiteral("Smazat tažný vůz"));
    btnSubDop->setFixedWidth(30);
    btnSubDopDelete->setFixedWidth(30);
    l3->addWidget(new QLabel(QStringLiteral("IČO"), g3), 0, 0);
    l3->addWidget(edtDoprIco, 0, 1);
    l3->addWidget(new QLabel(QStringLiteral("Název"), g3), 0, 2);
    l3->addWidget(edtDoprNaz, 0, 3);
    l3->addWidget(new QLabel(QStringLiteral("ZÚJ"), g3), 0, 4);
    l3->addWidget(edtDoprZuj, 0, 5);
    l3->addWidget(btnSubDop, 0, 6);
    l3->addWidget(btnSubDopDelete, 0, 7);
    boxKodDopr = Pojmenuj(new QComboBox(g3), "boxKodDopr");
    edtTazSpz = Edit(g3, "edtTazSpz");
    btnTazSpz = Button(g3, "btnTazSpz", QStringLiteral("..."), QStringLiteral("Seznam RZ"));
    btnDelTaz = Button(g3, "btnDelTaz", QStringLiteral("X"), QStringLiteral("Smazat tažný vůz"));
    btnTazSpz->setFixedWidth(30);
    btnDelTaz->setFixedWidth(30);
    l3->addWidget(new QLabel(QStringLiteral("Druh dopravy"), g3), 1, 0);
    // Spans columns 1 to 3, below the number and name of the carrier. The next label thus falls
    // into column 4 and both rows keep their fields and buttons in line.
    l3->addWidget(boxKodDopr, 1, 1, 1, 3);
    l3->addWidget(new QLabel(QStringLiteral("SPZ"), g3), 1, 4);
    l3->addWidget(edtTazSpz, 1, 5);
    l3->addWidget(btnTazSpz, 1, 6);
    l3->addWidget(btnDelTaz, 1, 7);
    // Column 3 takes the spare width, so the carrier's name and the spanning box above it in the
    // grid's second row grow while the short fields keep their size.
    l3->setColumnStretch(3, 1);
    // Checkable: clearing the title disables the prefix and the check box below it but keeps their
    // values. The state of the group is therefore a setting of its own, to be read besides its
    // contents.
    grbDosazIntCislo = Group(p, l, "grbDosazIntCislo", QStringLiteral("Automatické dosazování interního čísla"), true);
    auto* l4 = new QVBoxLayout(grbDosazIntCislo);
    edtDosazIntCisloPrefix = Edit(grbDosazIntCislo, "edtDosazIntCisloPrefix", 6);
    // A narrower label than the usual 170, because this is the only labelled row in the group and
    // has nothing to line up with.
    Radek(grbDosazIntCislo, l4, QStringLiteral("Prefix"), edtDosazIntCisloPrefix, 60);
    cbDosazIntCisNaStahovanych =
        Check(grbDosazIntCislo, l4, "cbDosazIntCisNaStahovanych", QStringLiteral("včetně záznamů stahovaných ze SEPNO"));
    grbDosazovaniEvidenta = Group(p, l, "grbDosazovaniEvidenta", QStringLiteral("Automatické dosazování evidenta"), true);
    // The radio buttons keep their choice while the group is cleared, so a checked button alone
    // does not mean that the evident is to be filled in.
    RadaVoleb<QRadioButton>(grbDosazovaniEvidenta,
                            {{&rbDosazEvidentOdes, "rbDosazEvidentOdes", QStringLiteral("Odesílatel")},
                             {&rbDosazEvidentPrij, "rbDosazEvidentPrij", QStringLiteral("Příjemce")}});
    cbObcanBezIcJakoObcanObce = Check(p, l, "cbObcanBezIcJakoObcanObce",
                                      QStringLiteral("Subjekt Občan bez IČO na OL přenášet vždy jako Občan obce"));
    return p;
}

// Defaults kept for a user: dates, forms opened after saving, two notes side by side and the
// attached documents.
QWidget* TfrmDAVudadParams::StrankaZadavaniU() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsUser, "pnlUZadavani", l);
    grbPredvyplnitDatum =
        Group(p, l, "grbPredvyplnitDatum", QStringLiteral("Automatické dosazení datumů (zahájení / ukončení)"), true);
    // Again two levels: the group says whether dates are filled in, the radio buttons say which
    // ones. With the group cleared, one of the buttons may still be checked.
    RadaVoleb<QRadioButton>(grbPredvyplnitDatum,
                            {{&rbDatumAktualni, "rbDatumAktualni", QStringLiteral("aktuálním ")},
                             {&rbDatumPosledni, "rbDatumPosledni", QStringLiteral("naposledy zadaným")}});
    cbZadavaniDopravceAutomaticky = Check(p, l, "cbZadavaniDopravceAutomaticky",
                                          QStringLiteral("Automatické otevření formuláře Dopravce po uložení hlavičky VUREV"));
    cbZadavaniOdpadAutomaticky = Check(p, l, "cbZadavaniOdpadAutomaticky",
                                       QStringLiteral("Automatické otevření formuláře Odpad na VUREV po uložení hlavičky VUREV"));
    auto* r = new QHBoxLayout();
    // Each note has a column of its own, closed by a stretch. The two texts can then take
    // different heights, say three lines and six, and both still start at the top.
    auto* ra = new QVBoxLayout();
    cbAdrPoznamka = Check(p, ra, "cbAdrPoznamka", QStringLiteral("Poznámka ADR"));
    memAdrPoznamka = Pojmenuj(new QPlainTextEdit(p), "memAdrPoznamka");
    ra->addWidget(memAdrPoznamka);
    ra->addStretch(1);
    auto* rb = new QVBoxLayout();
    cbEvidPoznamka = Check(p, rb, "cbEvidPoznamka", QStringLiteral("Poznámka evidenta"));
    memEvidPoznamka = Pojmenuj(new QPlainTextEdit(p), "memEvidPoznamka");
    rb->addWidget(memEvidPoznamka);
    rb->addStretch(1);
    // The notes as high as their texts at the width the window gives them, as in the
    // editor of a transport: three lines at least, six at most (wrapped between words).
    // A default note goes into a new transport's note: no longer than its column.
    uAKomponenty::SetMaxLength(memAdrPoznamka, 200, QStringLiteral("ELP_PREPRAVA.ELP_ADR_POZNAMKA"));
    uAKomponenty::SetMaxLength(memEvidPoznamka, 200, QStringLiteral("ELP_PREPRAVA.ELP_ADR_POZNAMKA_EVID"));
    for (QPlainTextEdit* m : {memAdrPoznamka, memEvidPoznamka}) {
        // The usual mode of QPlainTextEdit also breaks inside a word that is too long; this one
        // breaks only between words. It is set before FollowMemoText, so the height is followed
        // with the final wrapping from the start.
        m->setWordWrapMode(QTextOption::WordWrap);
        uAKomponenty::FollowMemoText(m, 3, 6);
    }
    r->addLayout(ra);
    r->addLayout(rb);
    l->addLayout(r);
    grbPripojeneDoklady = Group(p, l, "grbPripojeneDoklady", QStringLiteral("Připojené doklady"), true);
    // The list and its three buttons are children of the group, so clearing the group disables
    // them together.
    auto* l2 = new QHBoxLayout(grbPripojeneDoklady);
    listDoklady = Pojmenuj(new QListWidget(grbPripojeneDoklady), "listDoklady");
    listDoklady->setFixedHeight(80);
    l2->addWidget(listDoklady, 1);
    auto* tl = new QVBoxLayout();
    btnDins = Button(grbPripojeneDoklady, "btnDins", QStringLiteral("Nový"), QStringLiteral("Nový doklad"));
    btnDUpd = Button(grbPripojeneDoklady, "btnDUpd", QStringLiteral("Upravit"), QStringLiteral("Upravit doklad"));
    btnDdel = Button(grbPripojeneDoklady, "btnDdel", QStringLiteral("Smazat"), QStringLiteral("Smazat doklad"));
    tl->addWidget(btnDins);
    tl->addWidget(btnDUpd);
    tl->addWidget(btnDdel);
    l2->addLayout(tl);
    chkSpec = Check(p, l, "chkSpec", QStringLiteral("Umožnit evidenci speciálního VUREV, který se neohlašuje do SEPNO"));
    return p;
}

// Two columns of equal width, a and b, stand above a group for delivery notes that takes the full
// width. The functions used get p or a group as the parent and the column only as the layout.
QWidget* TfrmDAVudadParams::StrankaTisk() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsUser, "pnlUTisk", l);
    auto* sl = new QHBoxLayout();
    auto* a = new QVBoxLayout();
    auto* b = new QVBoxLayout();
    sl->addLayout(a, 1);
    sl->addLayout(b, 1);
    l->addLayout(sl);
    // Parent p but layout a: the group is owned by the page and only placed in the left column.
    // Passing l instead would put it below both columns.
    QGroupBox* gr = Group(p, a, "grbRazitka", QStringLiteral("Razítka"));
    auto* rl = new QVBoxLayout(gr);
    cbTiskRazEvid = Check(gr, rl, "cbTiskRazEvid", QStringLiteral("Tisknout razítko evidenta"));
    cbTiskRazPart = Check(gr, rl, "cbTiskRazPart", QStringLiteral("Tisknout razítko partnera"));
    cbTiskRazDopr = Check(gr, rl, "cbTiskRazDopr", QStringLiteral("Tisknout razítko dopravce"));
    cbTiskRazZeSidla =
        Check(gr, rl, "cbTiskRazZeSidla", QStringLiteral("Není-li nalezeno razítko provozovny, použít razítko sídla"));
    QGroupBox* ga = Group(p, a, "grbADR", QStringLiteral("ADR"));
    auto* al = new QVBoxLayout(ga);
    cbTiskZvlUst = Check(ga, al, "cbTiskZvlUst", QStringLiteral("Tisknout údaj Zvláštní ustanovení"));
    edtZvlUst = Edit(ga, "edtZvlUst");
    al->addWidget(edtZvlUst);
    cbTiskADRSouctovatShodne = Check(ga, al, "cbTiskADRSouctovatShodne", QStringLiteral("Součtovat shodné odpady"));
    cmbADRPrazdny = Pojmenuj(new QComboBox(ga), "cmbADRPrazdny");
    // The items are fixed here, while the other combo boxes of these pages are created empty.
    // Anything that stores the index relies on this order: 0 is the container, 1 the tank.
    cmbADRPrazdny->addItems({QStringLiteral("VYPRÁZDNĚNÝ NEVYČIŠTĚNÝ KONTEJNER"),
                             QStringLiteral("VYPRÁZDNĚNOU NEVYČIŠTĚNOU CISTERNU")});
    Radek(ga, al, QStringLiteral("Tisk přepravního dokladu pro"), cmbADRPrazdny);
    chkADRPrazdnyPouzit = Check(ga, al, "chkADRPrazdnyPouzit", QStringLiteral("Automaticky dosazovat"));
    cbPocitatPodlimitni = Check(ga, al, "cbPocitatPodlimitni",
                                QStringLiteral("Na přepravním dokladu ADR provádět výpočet podlimitního množství"));
    auto* vr = new QHBoxLayout();
    cbTiskVlastniSloupec =
        Pojmenuj(new QCheckBox(QStringLiteral("Tisknout vlastní sloupec na seznamu položek"), p), "cbTiskVlastniSloupec");
    // At most 20 characters. The check box beside it has no link to the field in this function, so
    // enabling one by the other has to be done elsewhere.
    edtTiskVlastniSloupec = Edit(p, "edtTiskVlastniSloupec", 20);
    vr->addWidget(cbTiskVlastniSloupec);
    vr->addWidget(edtTiskVlastniSloupec, 1);
    a->addLayout(vr);
    a->addStretch(1);
    cbTiskPodlePorCisla = Check(p, b, "cbTiskPodlePorCisla", QStringLiteral("Dodržovat pořadové číslo místa nakládky a odpadu"));
    cbTiskSoucty = Check(p, b, "cbTiskSoucty", QStringLiteral("Tisknout součty množství a kusů"));
    cbTiskUpres = Check(p, b, "cbTiskUpres", QStringLiteral("Tisknout upřesnění (v názvu odpadu)"));
    cbNetiskHmOdp = Check(p, b, "cbNetiskHmOdp",
                          QStringLiteral("Netisknout hmotnost odpadu a počet kusů (neuplatňuje se pro "
                                         "potvrzené/zrušené/stornované)  "));
    // A check box does not wrap its text, so in a narrow window the end is cut off. Taking the
    // tooltip from text() keeps both the same when the wording changes.
    cbNetiskHmOdp->setToolTip(cbNetiskHmOdp->text());
    cbNetiskDatumCas = Check(p, b, "cbNetiskDatumCas", QStringLiteral("Netisknout na doklady datum a čas ukončení přepravy"));
    cbTiskSlKorekce = Check(p, b, "cbTiskSlKorekce", QStringLiteral("Tisknout sloupec \"Korekce množství (t)\""));
    cbTiskNaklNaStranku = Check(p, b, "cbTiskNaklNaStranku", QStringLiteral("Tisknout místa nakládek na samostatné stránky"));
    // Three characters allow for at most 999 rows.
    edtTiskPrazdnychRadku = Edit(p, "edtTiskPrazdnychRadku", 3);
    edtTiskPrazdnychRadku->setFixedWidth(50);
    auto* pr = new QHBoxLayout();
    auto* prl = new QLabel(QStringLiteral("Počet prázdných řádků v seznamu odpadů u míst nakládky (platí i pro tisk ADR)"), p);
    // A label can wrap, unlike a check box, so the long text takes more lines instead of forcing
    // the column wider.
    prl->setWordWrap(true);
    pr->addWidget(prl, 1);
    pr->addWidget(edtTiskPrazdnychRadku);
    b->addLayout(pr);
    // Goes into l after the row with both columns, which places it below them over the whole
    // width.
    QGroupBox* gd = Group(p, l, "grbDodaciListy", QStringLiteral("Dodací listy"));
    auto* dl = new QVBoxLayout(gd);
    chkDodTiskDopravce = Check(gd, dl, "chkDodTiskDopravce", QStringLiteral("Dodací listy - tisknout údaje Dopravce"));
    chkDodTiskPrijemce = Check(gd, dl, "chkDodTiskPrijemce",
                               QStringLiteral("Dodací list za místo nakládky - tisknout konečného příjemce (koncové "
                                              "zařízení příjemce VUREV)"));
    chkDodTiskPrijemce->setToolTip(chkDodTiskPrijemce->text());
    chkDodGroupovat = Check(gd, dl, "chkDodGroupovat",
                            QStringLiteral("Dodací list za všechny odpady - slučovat odpady se stejným kódem odpadu"));
    chkDodTiskSlKorekce = Check(gd, dl, "chkDodTiskSlKorekce", QStringLiteral("Tisknout sloupec \"Korekce množství (t)\""));
    // Closes the right column, as the stretch in a does for the left one. The columns differ in
    // height, and without it the shorter one would spread its controls apart.
    b->addStretch(1);
    return p;
}

// Settings of the watched deadlines. The kind of check and the kind of term can be combined at
// will, while the subject is a choice of one.
QWidget* TfrmDAVudadParams::StrankaLhuty() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsUser, "pnlULhuty", l);
    cbLhutyPriStartu =
        Check(p, l, "cbLhutyPriStartu", QStringLiteral("Upozorňovat na problematické evidence při startu programu"));
    QGroupBox* g1 = Group(p, l, "grbLhutyTyp", QStringLiteral("Typ kontroly"));
    // Check boxes, so one, several or none of the kinds may be selected. Code reading them has to
    // cope with none being set.
    RadaVoleb<QCheckBox>(g1, {{&cbLhutyOhlaseni, "cbLhutyOhlaseni", QStringLiteral("Ohlášení")},
                              {&cbLhutyOprava, "cbLhutyOprava", QStringLiteral("Oprava")},
                              {&cbLhutyPotvrzeni, "cbLhutyPotvrzeni", QStringLiteral("Potvrzení")}});
    QGroupBox* g2 = Group(p, l, "grbLhutyTermin", QStringLiteral("Typ termínu"));
    RadaVoleb<QCheckBox>(g2, {{&cbLhutyBliziciSe, "cbLhutyBliziciSe", QStringLiteral("Blížící se")},
                              {&cbLhutyVyprseny, "cbLhutyVyprseny", QStringLiteral("Po termínu")}});
    QGroupBox* g3 = Group(p, l, "grbLhutySubjekt", QStringLiteral("Kontrola se vztahuje k subjektu"));
    // Radio buttons, so the two options exclude each other; the second one covers the first and
    // adds the partner.
    RadaVoleb<QRadioButton>(g3, {{&rbEvident, "rbEvident", QStringLiteral("evidenta")},
                                 {&rbEvidentPartner, "rbEvidentPartner", QStringLiteral("evidenta i partnera")}});
    return p;
}

QWidget* TfrmDAVudadParams::StrankaGenerovaniG() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsGlobal, "pnlGEvidenceOdpadu", l);
    // Not checkable: the title is only a heading and the choice between the two radio buttons
    // applies at all times. The group is kept in a member, unlike groups that are needed only
    // while building.
    grbGenerovaniTyp34 = Group(p, l, "grbGenerovaniTyp34", QStringLiteral("Generování (Typ 3 a 4) "));
    RadaVoleb<QRadioButton>(grbGenerovaniTyp34, {{&rbGenNakl, "rbGenNakl", QStringLiteral("míst nakládky")},
                                                 {&rbGenOdes, "rbGenOdes", QStringLiteral("odesílatele")}});
    cbPrenestIntCis = Check(p, l, "cbPrenestIntCis",
                            QStringLiteral("Při převodu do evidence odpadů přenést 'Interní číslo' jako 'Číslo zakázky'"));
    cbPrenestPoznamku = Check(p, l, "cbPrenestPoznamku",
                              QStringLiteral("Při převodu do evidence odpadů přenést poznámku k ohlašovacímu listu"));
    return p;
}

QWidget* TfrmDAVudadParams::StrankaGenerovaniU() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsUser, "pnlUEvidenceOdpadu", l);
    // Stands outside both groups and is not connected to them here, so the fields below do not
    // become disabled by clearing it in this function.
    boxGenEvidUse = Check(p, l, "boxGenEvidUse",
                          QStringLiteral("Použít vlastní nastavení (předvyplnění údajů) pro generování evidence odpadů z VUREV"));
    grpOdesilatel = Group(p, l, "grpOdesilatel", QStringLiteral("Odesílatel"));
    auto* l1 = new QVBoxLayout(grpOdesilatel);
    boxOdesGenEvid = Check(grpOdesilatel, l1, "boxOdesGenEvid", QStringLiteral("Generovat evidenci (předání odpadu příjemci)"));
    boxOdesParova = Check(grpOdesilatel, l1, "boxOdesParova", QStringLiteral("Včetně párové dávky pro odesílatele typu (1)"));
    cmbNaklOdes = Pojmenuj(new QComboBox(grpOdesilatel), "cmbNaklOdes");
    // The label width of 110 is used for each labelled row of this page, so the fields line up
    // across both groups.
    Radek(grpOdesilatel, l1, QStringLiteral("Kódy nakládání:"), cmbNaklOdes, 110);
    edtPartner = Edit(grpOdesilatel, "edtPartner");
    edtPartner->setReadOnly(true);
    btnPartner = Button(grpOdesilatel, "btnPartner", QStringLiteral("..."), QStringLiteral("Partner"));
    btnPartner->setFixedWidth(30);
    // Radek returns its row, and the button is appended behind the field there. The field has the
    // stretch, so the button keeps its 30 pixels at the right edge.
    Radek(grpOdesilatel, l1, QStringLiteral("Partner"), edtPartner, 110)->addWidget(btnPartner);
    grpPrijemce = Group(p, l, "grpPrijemce", QStringLiteral("Příjemce"));
    auto* l2 = new QVBoxLayout(grpPrijemce);
    boxPrijGenEvid =
        Check(grpPrijemce, l2, "boxPrijGenEvid", QStringLiteral("Generovat evidenci (převzetí odpadu od odesílatele)"));
    boxPrijParova = Check(grpPrijemce, l2, "boxPrijParova", QStringLiteral("Včetně párové dávky"));
    cmbPrijNakl = Pojmenuj(new QComboBox(grpPrijemce), "cmbPrijNakl");
    // The user can type a text that is not among the items. Read the value from currentText(); the
    // index need not belong to what is shown.
    cmbPrijNakl->setEditable(true);
    btnPrijNakl = Button(grpPrijemce, "btnPrijNakl", QStringLiteral("..."), QStringLiteral("Kódy nakládání"));
    btnPrijNakl->setFixedWidth(30);
    edtPrijNakl = Edit(grpPrijemce, "edtPrijNakl");
    edtPrijNakl->setReadOnly(true);
    uAKomponenty::ShowStartWhenReadOnly(edtPrijNakl);
    auto* r = Radek(grpPrijemce, l2, QStringLiteral("Kód nakládání:"), cmbPrijNakl, 110);
    r->addWidget(btnPrijNakl);
    // The factors are 1 for the box and 2 for this field, so of the width they share about a third
    // goes to the box and two thirds to the field.
    r->addWidget(edtPrijNakl, 2);
    return p;
}

QWidget* TfrmDAVudadParams::StrankaKontrolyG() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsGlobal, "pnlGKontroly", l);
    // Shared by the three secondary check boxes, so their wording cannot differ.
    const QString vedlejsi = QStringLiteral("upozorňovat i při změně vedlejších údajů (název, adresa)");
    // Makes a main check box and, indented below it, its secondary one. The members come in as
    // references to pointers, because they are assigned here. Capturing by reference is fine as
    // long as the lambda is called only inside this function.
    auto par = [&](QCheckBox*& pHlavni, QCheckBox*& pVedlejsi, const char* n1, const char* n2, const QString& t) {
        pHlavni = Check(p, l, n1, t);
        auto* r = new QHBoxLayout();
        r->addSpacing(24);
        pVedlejsi = Pojmenuj(new QCheckBox(vedlejsi, p), n2);
        r->addWidget(pVedlejsi, 1);
        l->addLayout(r);
    };
    // The names repeat those of the members. They are plain strings that the compiler does not
    // compare with the members, so a renamed member needs its string changed too.
    par(cbKontrolyPreprava, cbKontrolyPrepravaVedlejsi, "cbKontrolyPreprava", "cbKontrolyPrepravaVedlejsi",
        QStringLiteral("Propojení subjektu s účastníky přeprav"));
    par(cbKontrolyEvidence, cbKontrolyEvidenceVedlejsi, "cbKontrolyEvidence", "cbKontrolyEvidenceVedlejsi",
        QStringLiteral("Vazby subjektu v evidenci odpadů a skladových pohybů"));
    par(cbKontrolyDunsel, cbKontrolyDunselVedlejsi, "cbKontrolyDunsel", "cbKontrolyDunselVedlejsi",
        QStringLiteral("Neshodu údajů s databází Dunsel"));
    return p;
}

QWidget* TfrmDAVudadParams::StrankaKontrolyU() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsUser, "pnlUKontroly", l);
    cbKontrolyZmeneneSubjekty = Check(p, l, "cbKontrolyZmeneneSubjekty",
                                      QStringLiteral("Při vstupu do evidence VUREV zobrazit změněné subjekty s vazbou na VUREV"));
    // Narrows the check above it to changes of the key data, so it has a meaning only together
    // with that one. The two are not linked here.
    cbKontrolyZmeneneSubjektyKlicove = Check(p, l, "cbKontrolyZmeneneSubjektyKlicove",
                                             QStringLiteral("Pouze subjekty se změnou klíčových údajů (IČO+Identifikátor+ZÚJ)"));
    cbKonUcDUNSEL = Check(p, l, "cbKonUcDUNSEL", QStringLiteral("Kontrola klíčových údajů účastníků přepravy podle Dunsel"));
    cbKontrolaPlatnostiNakladkyDUNSEL =
        Check(p, l, "cbKontrolaPlatnostiNakladkyDUNSEL", QStringLiteral("Kontrola platnosti místa nakládky dle Dunsel"));
    return p;
}

namespace {
// The SMTP fields of a tab: server, port, login, password, encryption, sender, copies.
void SmtpPole(QWidget* o, QGridLayout* g, QLineEdit*& s, QLineEdit*& p, QLineEdit*& l, QLineEdit*& h, QComboBox*& c,
              QLineEdit*& a, QPlainTextEdit*& k, const char* ns, const char* np, const char* nl, const char* nh,
              const char* nc, const char* na, const char* nk) {
    // Shared by the global page and the user page: the caller passes its own members as references
    // together with their names, and each is assigned here. The widgets belong to o, while g only
    // places them and takes up rows 0 to 6.
    s = Edit(o, ns);
    // Five characters are enough for the highest port number, 65535.
    p = Edit(o, np, 5);
    l = Edit(o, nl);
    h = Edit(o, nh);
    h->setEchoMode(QLineEdit::Password);
    c = Pojmenuj(new QComboBox(o), nc);
    a = Edit(o, na);
    k = Pojmenuj(new QPlainTextEdit(o), nk);
    // A fixed height, unlike the notes of the user page, which follow their text.
    uAKomponenty::FitMemoToLines(k, 3);  // the copies shown three lines high
    // The limit applies to the whole text with all addresses together, not to each of them.
    uAKomponenty::SetMaxLength(k, 200, QStringLiteral("TLM$PARAMS.VALUE_S"));
    const QStringList popisy = {QStringLiteral("SMTP server"), QStringLiteral("Port"), QStringLiteral("Login"),
                                QStringLiteral("Heslo"), QStringLiteral("Šifrování"), QStringLiteral("Adresa odesilatele"),
                                QStringLiteral("Kopie zprávy")};
    // Has to come after the fields are created, because the array copies the pointers. Its order
    // must match popisy.
    QWidget* w[] = {s, p, l, h, c, a, k};
    // Row i joins text i with control i; i = 4, for example, puts "Šifrování" beside c. A new
    // field needs an entry in both lists and a higher bound here, and it would take row 7, where
    // both callers put their test button.
    for (int i = 0; i < 7; ++i) {
        g->addWidget(new QLabel(popisy.at(i), o), i, 0);
        g->addWidget(w[i], i, 1);
    }
}
}  // namespace

QWidget* TfrmDAVudadParams::StrankaNotifikaceG() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsGlobal, "pnlGNotifikace", l);
    QGroupBox* g = Group(p, l, "grpNotifSmtp", QStringLiteral("Nastavení SMTP"));
    auto* gl = new QGridLayout(g);
    // The arguments are matched by position only: seven members, then seven names in the same
    // order. Several neighbours have the same type, so swapping two of them would still compile.
    SmtpPole(g, gl, edtNotifSMTP, edtNotifPort, edtNotifLogin, edtNotifHeslo, cmbNotifSifrovani, edtNotifAdrOdes,
             edtNotifKopie, "edtNotifSMTP", "edtNotifPort", "edtNotifLogin", "edtNotifHeslo", "cmbNotifSifrovani",
             "edtNotifAdrOdes", "edtNotifKopie");
    btnNotifTest = Button(g, "btnNotifTest", QStringLiteral("Test spojení"));
    // The first row that SmtpPole leaves free. AlignLeft keeps the button at its natural width;
    // without it the button would fill the column like the fields above.
    gl->addWidget(btnNotifTest, 7, 1, Qt::AlignLeft);
    QGroupBox* z = Group(p, l, "grpNotifZdroj", QStringLiteral("Zdroj pro výběr e-mailové adresy partnerů"));
    // Both sources of the address are children of z and exclude each other. The check box below
    // belongs to the panel and applies to either source.
    auto* zl = new QVBoxLayout(z);
    rbNotifGZdrojSubPar =
        Radio(z, zl, "rbNotifGZdrojSubPar", QStringLiteral("Parametry subjektu, sekce Elektronická evidence přepravy"));
    rbNotifGZdrojCisSub = Radio(z, zl, "rbNotifGZdrojCisSub", QStringLiteral("Číselník subjektů"));
    chkNotifGZeSidla = Check(p, l, "chkNotifGZeSidla", QStringLiteral("Pro subjekty typu Provozovna přebírat e-mail ze sídla"));
    return p;
}

// Two groups: when and how notifications are sent, and through which server. They are siblings, so
// clearing the first does not disable the SMTP settings in the second.
QWidget* TfrmDAVudadParams::StrankaNotifikaceU() {
    QVBoxLayout* l;
    QWidget* p = Panel(tsUser, "pnlUNotifikace", l);
    grpNotifyUZasilat = Group(p, l, "grpNotifyUZasilat", QStringLiteral("Zasílat notifikace e-mailem"), true);
    auto* zl = new QVBoxLayout(grpNotifyUZasilat);
    auto* r1 = new QHBoxLayout();
    // Five independent events; any combination may be checked, including none while the group
    // itself is on.
    chkNotifUOhlaseni = Check(grpNotifyUZasilat, r1, "chkNotifUOhlaseni", QStringLiteral("Ohlášení"));
    chkNotifUOprava = Check(grpNotifyUZasilat, r1, "chkNotifUOprava", QStringLiteral("Oprava"));
    chkNotifUPotvrzeni = Check(grpNotifyUZasilat, r1, "chkNotifUPotvrzeni", QStringLiteral("Potvrzení"));
    chkNotifUZruseni = Check(grpNotifyUZasilat, r1, "chkNotifUZruseni", QStringLiteral("Zrušení"));
    chkNotifUStorno = Check(grpNotifyUZasilat, r1, "chkNotifUStorno", QStringLiteral("Storno"));
    r1->addStretch(1);
    zl->addLayout(r1);
    auto* r2 = new QHBoxLayout();
    // This pair of radio buttons gets a widget of its own, and so does the pair in pnlNotifUPdf.
    // With the group as a common parent all four would exclude each other, and choosing "včetně
    // PDF" would clear the choice about the confirmation question.
    auto* w2 = Pojmenuj(new QWidget(grpNotifyUZasilat), "pnlNotifUDotaz");
    auto* w2l = new QHBoxLayout(w2);
    // The helper widget exists only to separate the radio buttons. Without margins they stand in
    // line with the check boxes of the row above.
    w2l->setContentsMargins(0, 0, 0, 0);
    rbNotifUSDotazem = Radio(w2, w2l, "rbNotifUSDotazem", QStringLiteral("s potvrzovacím dotazem"));
    rbNotifUAuto = Radio(w2, w2l, "rbNotifUAuto", QStringLiteral("automaticky (bez dotazu)"));
    auto* w3 = Pojmenuj(new QWidget(grpNotifyUZasilat), "pnlNotifUPdf");
    auto* w3l = new QHBoxLayout(w3);
    w3l->setContentsMargins(0, 0, 0, 0);
    rbNotifUVcetnePDF = Radio(w3, w3l, "rbNotifUVcetnePDF", QStringLiteral("včetně PDF"));
    rbNotifUJenNotif = Radio(w3, w3l, "rbNotifUJenNotif", QStringLiteral("pouze notifikace"));
    r2->addWidget(w2);
    r2->addSpacing(30);
    r2->addWidget(w3);
    r2->addStretch(1);
    zl->addLayout(r2);
    grpNotifyVlastniSmtp = Group(p, l, "grpNotifyVlastniSmtp", QStringLiteral("Nastavení SMTP"));
    auto* vl = new QVBoxLayout(grpNotifyVlastniSmtp);
    chkNotifUVlastniSMTP = Check(grpNotifyVlastniSmtp, vl, "chkNotifUVlastniSMTP", QStringLiteral("Povolit vlastní nastavení SMTP"));
    // The note about settings taken over from the global ones and the user's own fields are both
    // created visible. Which of them applies depends on chkNotifUVlastniSMTP, and nothing is
    // switched in this function.
    pnlNotifUPrevzate = Pojmenuj(
        new QLabel(QStringLiteral("Parametry SMTP komunikace jsou převzaty z globálních parametrů pro zasílání notifikací."),
                   grpNotifyVlastniSmtp),
        "pnlNotifUPrevzate");
    vl->addWidget(pnlNotifUPrevzate);
    // Created without a parent, because the group already has vl as its layout. It is attached by
    // addLayout at the end; the fields can be added before that, since SmtpPole creates them as
    // children of the group.
    auto* gl = new QGridLayout();
    // The same seven fields as on the global page, but with the user's members and names. The U in
    // the names keeps the two sets apart when widgets are looked up by object name.
    SmtpPole(grpNotifyVlastniSmtp, gl, edtNotifUSmtp, edtNotifUPort, edtNotifULogin, edtNotifUHeslo, cmbNotifUSifrovani,
             edtNotifUAdrOdes, edtNotifUKopie, "edtNotifUSmtp", "edtNotifUPort", "edtNotifULogin", "edtNotifUHeslo",
             "cmbNotifUSifrovani", "edtNotifUAdrOdes", "edtNotifUKopie");
    btnNotifUTest = Button(grpNotifyVlastniSmtp, "btnNotifUTest", QStringLiteral("Test spojení"));
    gl->addWidget(btnNotifUTest, 7, 1, Qt::AlignLeft);
    vl->addLayout(gl);
    return p;
}
