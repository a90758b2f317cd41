/*
 * Shows one transport's participants that differ from their linked subjects and lets the user
 * repair the differences. p_Priprav stores the databases, loads the transport and fills the list;
 * selecting a line then goes through afterScroll to p_ZobrazDetail, which reads the detail rows,
 * and p_PovolAkce, which sets the buttons. A repair that succeeds recalculates, removes or reloads
 * lines and redraws the detail. These paths share fvNacitani: while it is set, cursor moves in the
 * list draw nothing, and the method that set it redraws once at the end. The p_Kontrola that
 * returns a Stav works without a window.
 */
#include "fDAElpnoporovnaniSubjektu.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ABitBtn.h"
#include "ADBGrid20.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAVudadAktualizaceSubjektu.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uAKomponenty.h"
#include "uGlobalEventHandler.h"
#include "uOknoNaObrazovku.h"
#include "uVudadAkce.h"
#include "uVudadOknaUcastniku.h"
#include "uVudadPorovnaniUcastniku.h"
#include "DAerror.h"

using Porovnani = TDAVudadPorovnaniSubjektu;
using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;

std::function<int(TfrmDAElpnoporovnaniSubjektu&)> TfrmDAElpnoporovnaniSubjektu::OnExecModal;
// The correction object lives only for the length of this call. btnAktualizovatUcastnikaClick
// reloads the transport afterwards, because its state may have changed.
std::function<void(db::Database*, qint64)> TfrmDAElpnoporovnaniSubjektu::OnOdeslatOpravu =
    [](db::Database* pDb, qint64 pIdPreprava) {
        TOpravaPrepravy oprava(pDb, pIdPreprava);
        oprava.Run();
    };

namespace {

// Makes a read-only field that takes focus by a click, so that its text can be selected and
// copied, while the Tab key passes over it.
TAEdit* editace(QWidget* pParent, const QString& pName) {
    auto* e = new TAEdit(pParent);
    e->setObjectName(pName);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

using vudad_ucastnici::Tlacitko;

}  // namespace

TfrmDAElpnoporovnaniSubjektu::TfrmDAElpnoporovnaniSubjektu(QWidget* pParent) : TOknoUcastniku(pParent) {
    setObjectName(QStringLiteral("frmDAElpnoporovnaniSubjektu"));
    setWindowTitle(QStringLiteral("Porovnání účastníků přepravy s propojenými subjekty"));
    auto* lay = new QVBoxLayout(this);

    lblInfo = vudad_ucastnici::Informace(this);
    lay->addWidget(lblInfo);

    auto* hlava = new QHBoxLayout;
    lblIcolCaption = new QLabel(QStringLiteral("IČOL:"), this);
    lblIcolCaption->setObjectName(QStringLiteral("lblIcolCaption"));
    lblIcol = new QLabel(this);
    lblIcol->setObjectName(QStringLiteral("lblIcol"));
    QFont tucne = lblIcol->font();
    tucne.setBold(true);
    lblIcol->setFont(tucne);
    hlava->addWidget(lblIcolCaption);
    hlava->addWidget(lblIcol, 1);
    lay->addLayout(hlava);

    grdUcastnici = new TADBGrid20(this);
    fvHlavniSeznam = grdUcastnici;
    grdUcastnici->setObjectName(QStringLiteral("grdUcastnici"));
    grdUcastnici->ReadOnly = true;
    grdUcastnici->dgRowSelect = true;
    grdUcastnici->ColumnsSort = true;
    grdUcastnici->NastaveniSloupcuPovoleno = false;
    grdUcastnici->Columns().Add(QStringLiteral("NAZEV"), QStringLiteral("Název"));
    grdUcastnici->Columns().Add(QStringLiteral("ROLE_TEXT"), QStringLiteral("Role"));
    grdUcastnici->Columns().Add(QStringLiteral("ID_SUB"), QStringLiteral("ID subj."));
    grdUcastnici->Loaded();
    lay->addWidget(grdUcastnici, 1);

    // The three identification rows under their column titles.
    auto* mrizka = new QGridLayout;
    // Column 0 belongs to the row labels, so title i goes to column i + 1. The order must stay the
    // same as in the radek array below, or the titles would stand over the wrong fields.
    const char* titulky[] = {"IČO", "ZÚJ", "Identifikátor", "Název", "Ulice", "Obec", "PSČ"};
    for (int i = 0; i < 7; ++i) mrizka->addWidget(new QLabel(QString::fromUtf8(titulky[i]), this), 0, i + 1);
    lblSubjekt = new QLabel(QStringLiteral("Propojený subjekt"), this);
    lblSubjekt->setObjectName(QStringLiteral("lblSubjekt"));
    lblUcastnik = new QLabel(QStringLiteral("Účastník přepravy"), this);
    lblUcastnik->setObjectName(QStringLiteral("lblUcastnik"));
    lblDunsel = new QLabel(QStringLiteral("Dunsel"), this);
    lblDunsel->setObjectName(QStringLiteral("lblDunsel"));
    // The index r ties a row together: 0 is the subject, 1 the participant, 2 Dunsel. The labels,
    // the name suffixes and the three sets of edits built at the end of the constructor all rely
    // on this order.
    QLabel* popisy[] = {lblSubjekt, lblUcastnik, lblDunsel};
    const char* pripony[] = {"Subjekt", "Ucastnik", "Dunsel"};
    for (int r = 0; r < 3; ++r) {
        const QString p = QString::fromLatin1(pripony[r]);
        mrizka->addWidget(popisy[r], r + 1, 0);
        edtIco[r] = editace(this, QStringLiteral("edtIco") + p);
        edtZuj[r] = editace(this, QStringLiteral("edtZuj") + p);
        edtIczIcp[r] = editace(this, QStringLiteral("edtIczIcp") + p);
        edtNazev[r] = editace(this, QStringLiteral("edtNazev") + p);
        edtUlice[r] = editace(this, QStringLiteral("edtUlice") + p);
        edtObec[r] = editace(this, QStringLiteral("edtObec") + p);
        edtPsc[r] = editace(this, QStringLiteral("edtPsc") + p);
        // Same order as the titles: the name has index 3 and so lands in column 4, under "Název".
        TAEdit* radek[] = {edtIco[r], edtZuj[r], edtIczIcp[r], edtNazev[r], edtUlice[r], edtObec[r], edtPsc[r]};
        for (int i = 0; i < 7; ++i) mrizka->addWidget(radek[i], r + 1, i + 1);
        // The codes whole whatever room the names take, and no wider.
        const std::pair<TAEdit*, int> kody[] = {{edtIco[r], 8}, {edtZuj[r], 6}, {edtPsc[r], 5}};
        for (const auto& [e, znaku] : kody) {
            uAKomponenty::FitEditToChars(e, znaku);
            e->setMaximumWidth(e->minimumWidth());
        }
    }
    // Columns 4, 5 and 6 are the name, the street and the town; they share the spare width by 3 :
    // 2 : 2, and the code columns get no stretch.
    mrizka->setColumnStretch(4, 3);
    mrizka->setColumnStretch(5, 2);
    mrizka->setColumnStretch(6, 2);
    // These two buttons have no caption, so the tooltip carries their meaning. They call the same
    // handlers as the two captioned update buttons below and must be enabled together with them.
    btnSubjektNaUcastnika = Tlacitko(this, "btnSubjektNaUcastnika", QString(), 80);
    btnSubjektNaUcastnika->setToolTip(QStringLiteral("Aktualizovat účastníka dle subjektu"));
    btnUcastnikNaSubjekt = Tlacitko(this, "btnUcastnikNaSubjekt", QString(), 81);
    btnUcastnikNaSubjekt->setToolTip(QStringLiteral("Aktualizovat subjekt dle účastníka"));
    mrizka->addWidget(btnSubjektNaUcastnika, 1, 8);
    mrizka->addWidget(btnUcastnikNaSubjekt, 2, 8);
    lblNenalezeno = new QLabel(this);
    lblNenalezeno->setObjectName(QStringLiteral("lblNenalezeno"));
    lblNenalezeno->setStyleSheet(QStringLiteral("color: #FF4848;"));
    // The message lies over the same cells as the Dunsel edits (row 3, columns 1 to 7), so only
    // one of the two may be visible; p_ZobrazDetail switches between them.
    mrizka->addWidget(lblNenalezeno, 3, 1, 1, 7);
    lblNenalezeno->hide();
    lay->addLayout(mrizka);

    auto* akce = new QGridLayout;
    btnAktualizovatUcastnika =
        Tlacitko(this, "btnAktualizovatUcastnika", QStringLiteral("Aktualizovat účastníka dle subjektu"), 80);
    btnAktualizovatSubjekt =
        Tlacitko(this, "btnAktualizovatSubjekt", QStringLiteral("Aktualizovat subjekt dle účastníka"), 81);
    btnPropojitJiny = Tlacitko(this, "btnPropojitJiny", QStringLiteral("Propojit účastníka s jiným subjektem"), -1);
    btnPropojitNovy = Tlacitko(this, "btnPropojitNovy", QStringLiteral("Propojit účastníka s novým subjektem"), 1);
    btnZrusitPropojeni = Tlacitko(this, "btnZrusitPropojeni", QStringLiteral("Zrušit propojení se subjektem"), 2);
    btnZavrit = Tlacitko(this, "btnZavrit", QStringLiteral("Zavřít"), 44);
    akce->addWidget(btnAktualizovatUcastnika, 0, 0);
    akce->addWidget(btnAktualizovatSubjekt, 1, 0);
    akce->addWidget(btnPropojitJiny, 0, 1);
    akce->addWidget(btnPropojitNovy, 1, 1);
    akce->addWidget(btnZrusitPropojeni, 0, 2);
    akce->addWidget(btnZavrit, 1, 3);
    akce->setColumnStretch(3, 1);
    akce->setAlignment(btnZavrit, Qt::AlignRight);
    lay->addLayout(akce);

    guard::connect(DAlog::lcTransport(), btnAktualizovatUcastnika, &QPushButton::clicked, this,
                   [this] { btnAktualizovatUcastnikaClick(); });
    guard::connect(DAlog::lcTransport(), btnSubjektNaUcastnika, &QPushButton::clicked, this,
                   [this] { btnAktualizovatUcastnikaClick(); });
    guard::connect(DAlog::lcTransport(), btnAktualizovatSubjekt, &QPushButton::clicked, this,
                   [this] { btnAktualizovatSubjektClick(); });
    guard::connect(DAlog::lcTransport(), btnUcastnikNaSubjekt, &QPushButton::clicked, this,
                   [this] { btnAktualizovatSubjektClick(); });
    guard::connect(DAlog::lcTransport(), btnPropojitJiny, &QPushButton::clicked, this,
                   [this] { btnPropojitJinyClick(); });
    guard::connect(DAlog::lcTransport(), btnPropojitNovy, &QPushButton::clicked, this,
                   [this] { btnPropojitNovyClick(); });
    guard::connect(DAlog::lcTransport(), btnZrusitPropojeni, &QPushButton::clicked, this,
                   [this] { btnZrusitPropojeniClick(); });
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    resize(1000, 640);

    // The shared comparison code works with these sets and not with the arrays. The arguments have
    // one type, so a swapped pair would compile and put values under wrong titles.
    fvEditsSubjekt = std::make_unique<TDAVudadPorovnaniSubjektuEdits>(edtIco[0], edtZuj[0], edtIczIcp[0], edtNazev[0],
                                                                      edtUlice[0], edtObec[0], edtPsc[0]);
    fvEditsUcastnik = std::make_unique<TDAVudadPorovnaniSubjektuEdits>(edtIco[1], edtZuj[1], edtIczIcp[1], edtNazev[1],
                                                                       edtUlice[1], edtObec[1], edtPsc[1]);
    fvEditsDunsel = std::make_unique<TDAVudadPorovnaniSubjektuEdits>(edtIco[2], edtZuj[2], edtIczIcp[2], edtNazev[2],
                                                                     edtUlice[2], edtObec[2], edtPsc[2]);
    m_setUcastnici = TVudadPorovnaniUcastniku::NovySeznamUcastniku();
    // Loading, filtering and removing move the cursor too. Without the fvNacitani test such moves
    // would run the detail queries for lines that are only passed over.
    m_setUcastnici->afterScroll = [this](db::DataSet&) {
        if (fvNacitani) return;
        p_ZobrazDetail();
        p_PovolAkce();
    };
    grdUcastnici->SetDataSet(m_setUcastnici.get());
    // While the list is empty idSub() gives 0, so the repair buttons start disabled.
    p_PovolAkce();
}

// The grid is a child widget and is destroyed only by the base class, after the member
// m_setUcastnici is gone. It has to let go of the data set first.
TfrmDAElpnoporovnaniSubjektu::~TfrmDAElpnoporovnaniSubjektu() { grdUcastnici->SetDataSet(nullptr); }

int TfrmDAElpnoporovnaniSubjektu::exec() { return ModalniBeh(OnExecModal, "TfrmDAElpnoporovnaniSubjektu: no display, the window is not shown"); }

// --- Preparing and loading ---------------------------------------------------------

bool TfrmDAElpnoporovnaniSubjektu::p_Kontrola(qint64 pIdPreprava, db::Database* pDb, db::Database* pDbDunsel,
                                              bool& pMozneOvlivneniJinych, bool) {
    // Set before the first return, so that the caller gets a defined value also when the window is
    // never shown.
    pMozneOvlivneniJinych = false;
    // The window lives on the stack past exec(), which lets the flag and the line count be read
    // from it after it closes.
    TfrmDAElpnoporovnaniSubjektu f(QApplication::activeWindow());
    if (!f.p_Priprav(pIdPreprava, pDb, pDbDunsel)) return false;
    if (f.p_PocetZobrazenych() == 0) {
        RIdiro::DA_BoxInfo(QStringLiteral("Na tomto záznamu se u všech účastníků přepravy shodují všechny údaje s "
                                          "propojeným subjektem."));
        return true;
    }
    f.exec();
    pMozneOvlivneniJinych = f.fvMozneOvlivneniJinych;
    // The way the window was closed does not matter, as "Zavřít" ends with Rejected even after
    // successful repairs. The lines still left in the list decide.
    return f.p_PocetZobrazenych() == 0;
}

// Works on a list of its own, unfiltered, and touches no control. It catches nothing: an exception
// from the loading goes to the caller, and the bulk check shows it in its own error box.
Stav TfrmDAElpnoporovnaniSubjektu::p_Kontrola(qint64 pIdPreprava, db::Database* pDb) {
    auto seznam = TVudadPorovnaniUcastniku::NovySeznamUcastniku();
    TVudadPorovnaniUcastniku::NactiUcastniky(pIdPreprava, pDb, *seznam);
    return TVudadPorovnaniUcastniku::VysledekPrepravy(*seznam);
}

// Fills the window without showing it, so it must run before exec(). A missing database or
// transport gives false; an unavailable register does not, it only leaves out the Dunsel row.
bool TfrmDAElpnoporovnaniSubjektu::p_Priprav(qint64 pIdPreprava, db::Database* pDb, db::Database* pDbDunsel) {
    fvMozneOvlivneniJinych = false;
    fvDb = pDb;
    fvDbDunsel = pDbDunsel;
    // The two own checks are thrown as exceptions so that they end in the same error box as an
    // error raised by the loading itself.
    try {
        if (!fvDb) throw DAerror::Exception(QStringLiteral("Není zadána databáze."));
        if (!fvPreprava.Load(fvDb, pIdPreprava)) throw DAerror::Exception(QStringLiteral("Přeprava nebyla nalezena."));
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při porovnávání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // A template comes first, whatever its number is; a number that is empty or only spaces gives
    // the second placeholder. A transport with number 123 and ID 7 is shown as "123 (ID:7)".
    QString icol = fvPreprava.SABLONA ? QStringLiteral("<šablona>")
                   : fvPreprava.ICOL.trimmed().isEmpty() ? QStringLiteral("<není přiděleno>")
                                                          : fvPreprava.ICOL;
    lblIcol->setText(icol + QStringLiteral(" (ID:%1)").arg(fvPreprava.ID));

    // Stays false until the register has an active transaction. A failure on the way is logged and
    // not shown, since subject and participant can be compared without the register.
    fvDunselPripojen = false;
    if (fvDbDunsel) {
        try {
            // A connection or a transaction that is already running is used as it stands, not
            // started a second time.
            if (!fvDbDunsel->connected()) fvDbDunsel->open();
            db::Transaction* t = fvDbDunsel->defaultTransaction();
            // Left open: the caller ends it.
            if (!t->active()) t->start();
            fvDunselPripojen = true;
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(),
                                QStringLiteral("Porovnání subjektu: databáze registru není k dispozici"));
        }
    }
    // Gives the row a starting state only. p_NactiSeznam below ends in p_ZobrazDetail, which
    // decides again for the selected line.
    p_ViditelnostDunsel(fvDunselPripojen);
    lblNenalezeno->hide();
    p_NactiSeznam();
    return true;
}

// Reads the participants anew, filters them and selects the first line. Returns false when the
// reading failed, after an error box; the filter and the redraw run in both cases, so the controls
// match what the list then holds.
bool TfrmDAElpnoporovnaniSubjektu::p_NactiSeznam() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fvNacitani = true;
    bool ok = true;
    try {
        TVudadPorovnaniUcastniku::NactiUcastniky(fvPreprava.ID, fvDb, *m_setUcastnici);
    } catch (const std::exception& e) {
        ok = false;
        RIdiro::DA_BoxError(QStringLiteral("Při porovnávání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
    }
    p_Filtruj();
    // Comes after the filter, so that the selection falls on a line that is shown.
    m_setUcastnici->first();
    // Dropped only after first(): the detail is then drawn once by the calls below and not a
    // second time by afterScroll.
    fvNacitani = false;
    QApplication::restoreOverrideCursor();
    p_ZobrazDetail();
    p_PovolAkce();
    return ok;
}

void TfrmDAElpnoporovnaniSubjektu::p_Filtruj() {
    TVudadPorovnaniUcastniku::FiltrujRozdily(*m_setUcastnici);
}

// A set that is not active counts as 0. The getters below test this first and so do not read a
// field without a current line.
int TfrmDAElpnoporovnaniSubjektu::p_PocetZobrazenych() const {
    return m_setUcastnici->active() ? m_setUcastnici->recordCount() : 0;
}

// Returns 0 both for no selected line and for a line without a link, so callers need the single
// test for a value above 0.
qint64 TfrmDAElpnoporovnaniSubjektu::idSub() const {
    if (p_PocetZobrazenych() == 0 || m_setUcastnici->isNull(QStringLiteral("ID_SUB"))) return 0;
    return m_setUcastnici->asInt64(QStringLiteral("ID_SUB"));
}

// A text and not a number, because one line can stand for several participants. The repairs get
// the whole text; p_ZobrazDetail takes the first participant out of it.
QString TfrmDAElpnoporovnaniSubjektu::idUcastnici() const {
    return p_PocetZobrazenych() == 0 ? QString() : m_setUcastnici->asString(QStringLiteral("ID_UCASTNIK"));
}

QString TfrmDAElpnoporovnaniSubjektu::role() const {
    return p_PocetZobrazenych() == 0 ? QString() : m_setUcastnici->asString(QStringLiteral("ROLE"));
}

// Hiding the row also hides the "not found" message. Showing it leaves the message alone, since
// that depends on the search p_ZobrazDetail makes.
void TfrmDAElpnoporovnaniSubjektu::p_ViditelnostDunsel(bool pVisible) {
    lblDunsel->setVisible(pVisible);
    for (QLineEdit* e : {fvEditsDunsel->Ico, fvEditsDunsel->Zuj, fvEditsDunsel->IczIcp, fvEditsDunsel->Nazev,
                         fvEditsDunsel->Ulice, fvEditsDunsel->Obec, fvEditsDunsel->Psc})
        e->setVisible(pVisible);
    if (!pVisible) lblNenalezeno->hide();
}

// Draws the three rows for the selected line: it empties them, fills the subject and the
// participant, adds the register row where it applies, then compares and adjusts the widths. It
// reads the databases on each call, which is why bulk changes of the list suppress it through
// fvNacitani.
void TfrmDAElpnoporovnaniSubjektu::p_ZobrazDetail() {
    for (auto* sada : {fvEditsSubjekt.get(), fvEditsUcastnik.get(), fvEditsDunsel.get()})
        for (QLineEdit* e : {sada->Ico, sada->Zuj, sada->IczIcp, sada->Nazev, sada->Ulice, sada->Obec, sada->Psc}) {
            e->clear();
            // Takes off a palette left on the field from the line shown before.
            e->setPalette(QApplication::palette());
        }
    const qint64 sub = idSub();
    // Without a linked subject there is nothing to compare, so the rows stay empty.
    if (sub <= 0) {
        p_ViditelnostDunsel(false);
        return;
    }
    try {
        Porovnani::p_NaplnSubjekt(sub, *fvEditsSubjekt, fvDb);
        // One participant is enough here, as those joined in a line have identical data.
        Porovnani::p_NaplnUcastnik(TVudadPorovnaniUcastniku::PrvniUcastnik(idUcastnici()), *fvEditsUcastnik, fvDb);
        // The number 90000000 on either side is enough: the register is then not searched, even if
        // it is connected. The test reads the edits, so both rows must be filled before it.
        const bool obcan =
            fvEditsSubjekt->Ico->text().compare(QLatin1String("90000000"), Qt::CaseInsensitive) == 0 ||
            fvEditsUcastnik->Ico->text().compare(QLatin1String("90000000"), Qt::CaseInsensitive) == 0;
        if (obcan || !fvDunselPripojen) {
            p_ViditelnostDunsel(false);
        } else {
            // True when the subject's own row names itself as its superior. A subject 15 with
            // ID_SUBNAD 15 counts 1 and gives true; with ID_SUBNAD 4 the count is 0 and the result
            // false.
            const bool sidlo =
                DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = :ID and "
                                                      "ID_SUBNAD = ID_SUB"),
                                       fvDb, nullptr, 0, {{QStringLiteral("ID"), sub}}) > 0;
            // Takes the filled participant row as input, so it cannot move before p_NaplnUcastnik.
            const bool nalezeno = Porovnani::p_NaplnUcastnikDunsel(fvPreprava.DATUM_PREDANI, lblDunsel, lblNenalezeno,
                                                                   *fvEditsUcastnik, *fvEditsDunsel, sidlo,
                                                                   fvDbDunsel);
            // Turns on the label together with the whole row. It has to precede the loop below,
            // which hides the edits again when nothing was found; in the other order empty edits
            // would appear beside the message.
            p_ViditelnostDunsel(true);
            for (QLineEdit* e : {fvEditsDunsel->Ico, fvEditsDunsel->Zuj, fvEditsDunsel->IczIcp, fvEditsDunsel->Nazev,
                                 fvEditsDunsel->Ulice, fvEditsDunsel->Obec, fvEditsDunsel->Psc})
                e->setVisible(nalezeno);
            if (nalezeno && fvEditsDunsel->Nazev->text().isEmpty()) fvEditsDunsel->Nazev->hide();
            lblNenalezeno->setVisible(!nalezeno);
        }
        // Only the subject and the participant go into this comparison, and both must be filled by
        // now.
        Porovnani::p_Porovnej(*fvEditsSubjekt, *fvEditsUcastnik, false, true);
        // Long texts are shown from their beginning.
        for (auto* sada : {fvEditsSubjekt.get(), fvEditsUcastnik.get(), fvEditsDunsel.get()})
            for (QLineEdit* e : {sada->Ico, sada->Zuj, sada->IczIcp, sada->Nazev, sada->Ulice, sada->Obec, sada->Psc})
                e->setCursorPosition(0);
        // Measured last, when the texts of all three rows are in place.
        p_SirkyPodleTextu();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při porovnávání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
    }
}

// The name, street and town columns as wide as their longest text of the three rows,
// within bounds that keep the window on the smallest screen; the window grows to them
// (it does not shrink when a shorter row follows).
void TfrmDAElpnoporovnaniSubjektu::p_SirkyPodleTextu() {
    // Each entry points to the three edits of one column and gives its least and greatest width.
    // For a name the bounds are 160 and 440, so a very long one cannot push the other columns off
    // the window.
    const struct {
        TAEdit* const* edity;
        int nejmene, nejvice;
    } sloupce[] = {{edtIczIcp, 90, 110}, {edtNazev, 160, 440}, {edtUlice, 120, 220}, {edtObec, 100, 170}};
    for (const auto& s : sloupce)
        for (int r = 0; r < 3; ++r) uAKomponenty::FitEditToText(s.edity[r], s.nejmene, s.nejvice);
    // Before the window is shown only the field widths are set; the window itself is resized only
    // while visible.
    if (!isVisible()) return;
    // Makes the layout take in the new field widths at once. Otherwise minimumSizeHint() could
    // still answer for the previous line.
    layout()->activate();
    const QSize min = minimumSizeHint();
    const QSize obrazovka = uOknoNaObrazovku::DA_NejvetsiOkno(this);
    // With a width of 1000, a needed 1180 and a limit of 1100 the window becomes 1100 wide; with a
    // needed 900 it stays at 1000. The height is kept.
    if (min.width() > width()) resize(std::min(min.width(), obrazovka.width()), height());
}

// Sets the repair buttons from the selected line and the transport's state, so it must run after
// each change of either. It reads STAV from the loaded fvPreprava, not from the database.
void TfrmDAElpnoporovnaniSubjektu::p_PovolAkce() {
    const bool ma = idSub() > 0;
    for (TABitBtn* b : {btnAktualizovatSubjekt, btnUcastnikNaSubjekt, btnPropojitJiny, btnPropojitNovy,
                        btnZrusitPropojeni})
        b->setEnabled(ma);
    // A confirmed transport must not have its participant rewritten, so both buttons for that are
    // off. Changes to the subject and to the link stay possible.
    const bool potvrzeno = TVudadStav::VurevStav(int(fvPreprava.STAV)) == TStavVUREVTyp::szPotvrzeno;
    btnAktualizovatUcastnika->setEnabled(ma && !potvrzeno);
    btnSubjektNaUcastnika->setEnabled(ma && !potvrzeno);
}

// The line's difference again; a line that agrees now leaves the shown list.
void TfrmDAElpnoporovnaniSubjektu::p_PrepocitejRadek() {
    // Refreshes one line after a repair instead of loading the whole list. The flag covers both
    // the recalculation and the filter, which may take the current line away and move the cursor
    // to another one.
    if (p_PocetZobrazenych() == 0) return;
    fvNacitani = true;
    try {
        TVudadPorovnaniUcastniku::PrepocitejRadek(fvDb, *m_setUcastnici);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QStringLiteral("Při porovnávání došlo k chybě!\r\n\r\n") + QString::fromUtf8(e.what()));
    }
    // Applied again also after an error, so the list shown stays filtered before the detail is
    // redrawn.
    p_Filtruj();
    fvNacitani = false;
    p_ZobrazDetail();
    p_PovolAkce();
}

// --- Actions --------------------------------------------------------------------------

void TfrmDAElpnoporovnaniSubjektu::btnAktualizovatUcastnikaClick() {
    // The method is public and can be called without the button, so it repeats the test of the
    // enabled state; that is what keeps a confirmed transport unchanged here.
    const qint64 sub = idSub();
    if (sub <= 0 || !btnAktualizovatUcastnika->isEnabled()) return;
    if (!Porovnani::p_AktualizujUcastnikaPodleSubjektu(idUcastnici(), sub, fvDb)) return;
    // Must be read before p_PrepocitejRadek, which may drop the repaired line. With two lines
    // shown the first repair gives false and no question; the repair of the last one gives true.
    const bool posledni = p_PocetZobrazenych() == 1;
    // The question below depends on the state, so the transport is read afresh after the update.
    fvPreprava.Load(fvDb, fvPreprava.ID);
    if (posledni && TVudadStav::VurevStav(int(fvPreprava.STAV)) == TStavVUREVTyp::szOhlaseno &&
        RIdiro::DA_BoxQuestYesNo(QStringLiteral("Přejete si ihned odeslat opravu tohoto záznamu přepravy do SEPNO?")) ==
            RIdiro::IDYES) {
        if (OnOdeslatOpravu) OnOdeslatOpravu(fvDb, fvPreprava.ID);
        // Sending may change the state. p_PrepocitejRadek ends in p_PovolAkce, which then decides
        // by the new one.
        fvPreprava.Load(fvDb, fvPreprava.ID);
    }
    p_PrepocitejRadek();
}

void TfrmDAElpnoporovnaniSubjektu::btnAktualizovatSubjektClick() {
    const qint64 sub = idSub();
    if (sub <= 0) return;
    if (!TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(fvPreprava.ID, sub, idUcastnici(), fvDb, fvDbDunsel)) return;
    // Set only after a finished update: a refusal or a failure returns above and leaves the flag
    // as it was. The flag is not cleared again until the next p_Priprav.
    fvMozneOvlivneniJinych = true;
    p_PrepocitejRadek();
}

void TfrmDAElpnoporovnaniSubjektu::btnPropojitJinyClick() {
    qint64 sub = idSub();
    if (sub <= 0) return;
    if (!Porovnani::p_PropojeniNaSubjektJiny(idUcastnici(), sub, true)) return;
    fvMozneOvlivneniJinych = true;
    // The participants are joined into lines by subject, so after a changed link the whole list is
    // built again, not just this line.
    p_NactiSeznam();
}

void TfrmDAElpnoporovnaniSubjektu::btnPropojitNovyClick() {
    qint64 sub = idSub();
    if (sub <= 0) return;
    bool cislo = false;
    // The role is kept as text and must lie between 0 and upNakladka before it is cast to the
    // enum. An empty text, "abc", "-1" or a number above the range all become 0.
    int typ = role().toInt(&cislo);
    if (!cislo || typ < 0 || typ > int(TUcastnikPrepravy::upNakladka)) typ = 0;
    if (!Porovnani::p_PropojeniNaSubjektNovy(idUcastnici(), sub, true, TUcastnikPrepravy(typ))) return;
    // The call above takes sub as the present subject, and sub is then written to the line as its
    // link. This must precede p_PrepocitejRadek, which works on the line's contents.
    m_setUcastnici->edit();
    m_setUcastnici->setValue(QStringLiteral("ID_SUB"), sub);
    m_setUcastnici->post();
    p_PrepocitejRadek();
}

void TfrmDAElpnoporovnaniSubjektu::btnZrusitPropojeniClick() {
    if (idSub() <= 0) return;
    if (!Porovnani::p_PropojeniNaSubjektZrusit(idUcastnici(), fvDb)) return;
    // Removing moves the cursor to another line. The flag holds back afterScroll during the
    // removal, and the detail is drawn once for the line that is selected afterwards.
    fvNacitani = true;
    m_setUcastnici->remove();
    fvNacitani = false;
    p_ZobrazDetail();
    p_PovolAkce();
}
