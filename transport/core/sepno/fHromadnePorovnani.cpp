/*
 * Compares the transports in the local database with those in SEPNO and shows the result as one
 * list in the in-memory set m_setPre. p_NactiAPorovnej fills it: local rows first, then the
 * downloaded list paired against them, then details for the unpaired ones. Each row carries a
 * comparison state, the names of its differing fields and a mark. The state decides which actions
 * are enabled, the differences colour the cells, and the marks choose the rows for the batch
 * synchronization. After a change p_ObnovRadek rereads one row from the local database, so the
 * list need not be loaded again.
 */
#include "fHromadnePorovnani.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ADBGrid20.h"
#include "ADBGridAddons20.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DAwait.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fHromadnePorovnaniInfo.h"
#include "fHromadnePorovnaniOznaceni.h"
#include "fHromadnePorovnaniVyber.h"
#include "uDAVudad.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadStav.h"
#include "uDAVudadZaznamy.h"
#include "uVudadAkce.h"

namespace {

// The position matters: the name at index i belongs to the state with value i + 1, as the check
// boxes and their icons are built from it.
const char* const cNazvyStavu[] = {"Synchronizované", "Nesynchronizované", "Nenalezené v SEPNO",
                                   "Nestažené ze SEPNO", "Vedené pod jiným evidentem"};

}  // namespace

TfrmHromadnePorovnani::TfrmHromadnePorovnani(const THromadnePorovnaniParams& pParams, QWidget* pParent)
    : QDialog(pParent), FParams(pParams), m_setPre(std::make_unique<db::DataSet>()) {
    setObjectName(QStringLiteral("frmHromadnePorovnani"));
    setWindowTitle(QStringLiteral("Hromadné porovnání ohlášených přeprav"));
    resize(1180, 640);

    db::DataSet& s = *m_setPre;
    s.setName(QStringLiteral("setPre"));
    // Adds one field with its caption. Fields with an empty caption are working data, or get a
    // blank column title further down.
    const auto pole = [&s](const char* pNazev, db::FieldType pTyp, int pDelka, const QString& pPopis) {
        s.addField(QLatin1String(pNazev), pTyp, pDelka).displayName = pPopis;
    };
    using FT = db::FieldType;
    pole("STAV_POROVNANI", FT::Integer, 0, QString());
    pole("ICOL", FT::VarChar, 30, QStringLiteral("IČOL"));
    pole("ZAHAJENI", FT::Timestamp, 0, QStringLiteral("Zahájení"));
    pole("UKONCENI", FT::Timestamp, 0, QStringLiteral("Ukončení"));
    pole("OHLASENI", FT::Timestamp, 0, QStringLiteral("Ohlášení"));
    pole("POTVRZENI", FT::Timestamp, 0, QStringLiteral("Potvrzení"));
    pole("OPRAVA", FT::Timestamp, 0, QStringLiteral("Oprava"));
    pole("ZRUS_STORNO", FT::Timestamp, 0, QStringLiteral("Zruš./Storno"));
    // Both prefixes have five characters; the colouring code cuts the prefix off a column name by
    // that length, so a new side would need the same.
    for (const char* strana : {"ODES_", "PRIJ_"}) {
        const QString p = QLatin1String(strana);
        s.addField(p + QStringLiteral("ICO"), FT::VarChar, 12);
        s.addField(p + QStringLiteral("ICZ"), FT::VarChar, 12);
        s.addField(p + QStringLiteral("ICP"), FT::VarChar, 12);
        s.addField(p + QStringLiteral("NAZEV"), FT::VarChar, 255).displayName =
            p == QLatin1String("ODES_") ? QStringLiteral("Odesílatel") : QStringLiteral("Příjemce");
        s.addField(p + QStringLiteral("ZUJ"), FT::VarChar, 6);
    }
    pole("ELP_STAV", FT::Integer, 0, QString());
    pole("ELP_SEPNO_NE", FT::Boolean, 0, QString());
    pole("ELP_SABLONA", FT::Boolean, 0, QString());
    pole("ELP_SPEC", FT::Boolean, 0, QString());
    pole("ELP_K_SYNCHRONIZACI", FT::Boolean, 0, QString());
    pole("ELP_ID", FT::BigInt, 0, QString());
    pole("cStav", FT::VarChar, 50, QStringLiteral("Stav přep."));
    // Holds the names of the differing fields, each between vertical bars, for example
    // |ICOL|ODES_ICZ|. The grid's colouring reads it.
    pole("ZMENY", FT::VarChar, 200, QString());
    pole("OZN", FT::Boolean, 0, QString());
    s.createDataSet();
    // The values keep their time; only the display is cut to the date.
    for (const char* d : {"ZAHAJENI", "UKONCENI", "OHLASENI", "POTVRZENI", "OPRAVA", "ZRUS_STORNO"})
        s.field(s.fieldIndex(QLatin1String(d))).displayFormat = QStringLiteral("dd.mm.yyyy");
    // Only defined here; p_NactiAPorovnej switches to it once the rows are complete.
    s.addIndex(QStringLiteral("ixIcol"), QStringLiteral("ICOL"));

    auto* layout = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("tbAkce"));
    lista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Makes an action and adds it to the dialog itself. Its shortcut is limited to the widget and
    // its children, so it has to belong to the dialog to work wherever the focus is inside it.
    const auto akce = [this](const char* pNazev, const QString& pText, const QKeySequence& pKlic) {
        auto* a = new QAction(pText, this);
        a->setObjectName(QString::fromLatin1(pNazev));
        a->setShortcut(pKlic);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        return a;
    };
    aRefresh = akce("aRefresh", QStringLiteral("Znovu načíst"), QKeySequence(Qt::Key_F5));
    aOznaceniZaznamu = akce("aOznaceniZaznamu", QStringLiteral("Označení záznamu"), QKeySequence(Qt::Key_F11));
    aOznaceniZobrazenych = akce("aOznaceniZobrazenych", QStringLiteral("Označení zobrazených záznamů"),
                                QKeySequence(Qt::CTRL | Qt::Key_F11));
    aOdznaceniVsech = akce("aOdznaceniVsech", QStringLiteral("Odznačení všech záznamů"),
                           QKeySequence(Qt::SHIFT | Qt::Key_F11));
    aPodrobnePorovnani = akce("aPodrobnePorovnani", QStringLiteral("Podrobné porovnání a synchronizace záznamu podle SEPNO"),
                              QKeySequence(Qt::Key_F3));
    aOhlaseniOpravy = akce("aOhlaseniOpravy", QStringLiteral("Ohlášení opravy do SEPNO"), QKeySequence(Qt::Key_F9));
    aSynchroOznacenych = akce("aSynchroOznacenych", QStringLiteral("Synchronizace označených záznamů podle SEPNO"),
                              QKeySequence(Qt::Key_F10));
    aPodrobnePorovnani->setToolTip(aPodrobnePorovnani->text());
    aSynchroOznacenych->setToolTip(aSynchroOznacenych->text());
    lista->addAction(aRefresh);
    auto* oznaceni = new QToolButton(lista);
    oznaceni->setObjectName(QStringLiteral("btnOznaceni"));
    oznaceni->setText(QStringLiteral("Označení záznamů"));
    oznaceni->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(oznaceni);
    menu->addAction(aOznaceniZaznamu);
    menu->addAction(aOznaceniZobrazenych);
    menu->addAction(aOdznaceniVsech);
    oznaceni->setMenu(menu);
    // The main part of the split button marks the current record; the arrow opens the menu with
    // all three marking actions.
    guard::connect(DAlog::lcTransport(), oznaceni, &QToolButton::clicked, aOznaceniZaznamu,
                   &QAction::trigger);
    lista->addWidget(oznaceni);
    lista->addAction(aPodrobnePorovnani);
    lista->addAction(aOhlaseniOpravy);
    lista->addAction(aSynchroOznacenych);
    auto* nabidka = new QMenuBar(this);
    nabidka->setObjectName(QStringLiteral("mnuHlavni"));
    QMenu* mAkce = nabidka->addMenu(QStringLiteral("Akce"));
    for (QAction* a : {aRefresh, aOznaceniZaznamu, aOznaceniZobrazenych, aOdznaceniVsech, aPodrobnePorovnani,
                       aOhlaseniOpravy, aSynchroOznacenych})
        mAkce->addAction(a);
    layout->setMenuBar(nabidka);
    layout->addWidget(lista);
    TDAVudad::FixToolBarButtons({lista});

    auto* filtr = new QGroupBox(QStringLiteral("Zobrazit záznamy"), this);
    filtr->setObjectName(QStringLiteral("gbZobrazit"));
    auto* f = new QHBoxLayout(filtr);
    chkVsechnyStavy = new QCheckBox(QStringLiteral("Všechny stavy"), filtr);
    chkVsechnyStavy->setObjectName(QStringLiteral("chkVsechnyStavy"));
    chkVsechnyStavy->setChecked(true);
    f->addWidget(chkVsechnyStavy);
    for (int i = 0; i < 5; ++i) {
        chkStav[i] = new QCheckBox(QString::fromUtf8(cNazvyStavu[i]), filtr);
        chkStav[i]->setObjectName(QStringLiteral("chkStav%1").arg(i + 1));
        chkStav[i]->setIcon(dTlmImgList::dmTlmImgList()->imgList16->GetIcon(
            TDAHromadnePorovnani::ImgIndexStavuPorovnani(TStavHromPor(i + 1))));
        chkStav[i]->setChecked(true);
        f->addWidget(chkStav[i]);
        // The handler listens to clicked, which setChecked does not emit, so only the user's own
        // clicks get here. The block flags keep the two kinds of boxes from answering each other's
        // changes.
        guard::connect(DAlog::lcTransport(), chkStav[i], &QCheckBox::clicked, this, [this] {
            if (FChkStavBlok) return;
            FChkVsechnyStavyBlok = true;
            // The common box mirrors the five: clearing one clears it, and ticking the last
            // missing one ticks it again.
            bool vse = true;
            for (QCheckBox* c : chkStav) vse = vse && c->isChecked();
            chkVsechnyStavy->setChecked(vse);
            FChkVsechnyStavyBlok = false;
            p_Filtr();
        });
    }
    guard::connect(DAlog::lcTransport(), chkVsechnyStavy, &QCheckBox::clicked, this, [this] {
        if (FChkVsechnyStavyBlok) return;
        FChkStavBlok = true;
        // A click here means "show everything" whichever way the box was turned, so all five are
        // ticked.
        for (QCheckBox* c : chkStav) c->setChecked(true);
        // The click itself has already flipped the box; if it was ticked before, it is now clear
        // and has to be put back.
        chkVsechnyStavy->setChecked(true);
        FChkStavBlok = false;
        p_Filtr();
    });
    f->addStretch(1);
    auto* f2 = new QHBoxLayout();
    chkPouzeOznacene = new QCheckBox(QStringLiteral("Pouze označené"), this);
    chkPouzeOznacene->setObjectName(QStringLiteral("chkPouzeOznacene"));
    chkPouzeZuj = new QCheckBox(QStringLiteral("Pouze s odpovídajícím ZÚJ evidenta"), this);
    chkPouzeZuj->setObjectName(QStringLiteral("chkPouzeZuj"));
    for (QCheckBox* c : {chkPouzeOznacene, chkPouzeZuj}) {
        f2->addWidget(c);
        guard::connect(DAlog::lcTransport(), c, &QCheckBox::clicked, this, [this] { p_Filtr(); });
    }
    f2->addStretch(1);
    lblRozdily = new QLabel(QStringLiteral("Rozdílné údaje jsou zobrazeny červeně"), this);
    lblRozdily->setObjectName(QStringLiteral("lblRozdily"));
    f2->addWidget(lblRozdily);
    layout->addWidget(filtr);
    layout->addLayout(f2);

    grdPre = new TADBGrid20(this);
    grdPre->setObjectName(QStringLiteral("grdPre"));
    grdPre->ReadOnly = true;
    grdPre->dgRowSelect = true;
    grdPre->ColumnsSort = true;
    grdPre->dgTitleClick = true;
    grdPre->SetDataSet(m_setPre.get());
    auto cols = grdPre->Columns();
    cols.Clear();
    const auto sloupec = [&cols, &s](const char* pPole, int pSirka) {
        const QString n = QLatin1String(pPole);
        // A column without a name of its own (the state's icon) has a blank title, not
        // its field's name.
        const QString titulek = s.findField(n)->displayName;
        cols.Add(n, titulek.isEmpty() ? QStringLiteral(" ") : titulek)->SetWidth(pSirka);
    };
    sloupec("STAV_POROVNANI", 24);
    sloupec("ICOL", 110);
    sloupec("cStav", 90);
    for (const char* d : {"ZAHAJENI", "UKONCENI", "OHLASENI", "POTVRZENI", "ZRUS_STORNO"}) sloupec(d, 80);
    sloupec("ODES_NAZEV", 220);
    sloupec("PRIJ_NAZEV", 220);
    grdPre->Loaded();
    layout->addWidget(grdPre, 1);

    // A marked row yellow; a differing field red.
    grdPre->OnDrawChangeColor = [this](TADBGrid20& g, TAColumn* pColumn, TGridDrawState pStav, TCellColors& pBarvy) {
        // The painted row is mostly not the current one, so values are read by row number with
        // valueAt, which leaves the cursor where it is.
        const int radek = g.DrawDataRow();
        const db::DataSet& d = *m_setPre;
        const bool oznaceny = d.valueAt(radek, d.fieldIndex(QStringLiteral("OZN"))).toBool();
        if (oznaceny) {
            // A selected row keeps its selection background and shows the mark by a yellow font;
            // elsewhere the background turns yellow.
            if (pStav.testFlag(gdSelected))
                pBarvy.Font = Qt::yellow;
            else
                pBarvy.Brush = Qt::yellow;
        }
        if (!pColumn) return;
        const QString zmeny = d.valueAt(radek, d.fieldIndex(QStringLiteral("ZMENY"))).toString().toUpper();
        if (zmeny.isEmpty()) return;
        const QString pole = pColumn->FieldName().toUpper();
        // The bars are part of the searched text so that only whole names match: with |ODES_ICO|
        // stored, a search for ICO looks for |ICO| and finds nothing.
        const auto obsahuje = [&zmeny](const QString& n) { return zmeny.contains(QLatin1Char('|') + n + QLatin1Char('|')); };
        bool cervena = obsahuje(pole);
        // The name column stands for the whole participant, whose other details have no column.
        // With |ODES_ICZ| stored, the cell of ODES_NAZEV turns red although the names agree.
        if (pole == QLatin1String("ODES_NAZEV") || pole == QLatin1String("PRIJ_NAZEV")) {
            const QString p = pole.left(5);
            for (const char* c : {"NAZEV", "ICO", "ICZ", "ICP", "ZUJ"}) cervena = cervena || obsahuje(p + QLatin1String(c));
        }
        // cStav is only the text made from the state, so a difference is recorded under ELP_STAV.
        if (pole == QLatin1String("CSTAV")) cervena = cervena || obsahuje(QStringLiteral("ELP_STAV"));
        if (cervena) pBarvy.Font = QColor(0xFF, 0x48, 0x48);
    };
    // The state column: only its icon, centred.
    grdPre->OnDrawText = [this](TADBGrid20& g, QPainter& c, const QRect& r, TAColumn* pColumn, TGridDrawState,
                                bool& pDefault) {
        // Leaving pDefault alone lets the grid draw the other columns as usual; for the state it
        // is turned off so that the number does not show behind the icon.
        if (!pColumn || pColumn->FieldName() != QLatin1String("STAV_POROVNANI")) return;
        pDefault = false;
        const int radek = g.DrawDataRow();
        const int stav = m_setPre->valueAt(radek, m_setPre->fieldIndex(QStringLiteral("STAV_POROVNANI"))).toInt();
        const int ikona = TDAHromadnePorovnani::ImgIndexStavuPorovnani(TStavHromPor(stav));
        // An exception must not escape from painting, so it is logged and the cell stays without
        // an icon.
        try {
            // Subtracting 8 centres an icon 16 pixels wide: in a cell 24 wide it starts 4 pixels
            // from the left edge. A negative index means there is no icon.
            if (ikona >= 0) dTlmImgList::dmTlmImgList()->imgList16->Draw(c, r.left() + r.width() / 2 - 8, r.top() + 1, ikona);
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcTransport(),
                                QStringLiteral("Ikonu stavu porovnání nelze nakreslit"));
        }
    };
    grdPre->OnDblClick = [this](TADBGrid20&) {
        // A double click bypasses the action, so its enabled state is tested by hand.
        if (aPodrobnePorovnani->isEnabled()) p_PodrobnePorovnani();
    };
    // Enabled actions depend on the current row, so they are worked out again whenever the cursor
    // moves, including moves made by the code.
    m_setPre->afterScroll = [this](db::DataSet&) { p_NastavAkce(); };

    auto* bottom = new QHBoxLayout();
    lblPocty = new QLabel(this);
    lblPocty->setObjectName(QStringLiteral("lblPocty"));
    bottom->addWidget(lblPocty, 1);
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("btnZavrit"));
    zavrit->setAutoDefault(false);
    bottom->addWidget(zavrit);
    layout->addLayout(bottom);
    guard::connect(DAlog::lcTransport(), zavrit, &QPushButton::clicked, this, &QDialog::reject);

    guard::connect(DAlog::lcTransport(), aRefresh, &QAction::triggered, this, [this] {
        // The selection dialog works on a copy; cancelling it leaves both the parameters and the
        // list as they were.
        THromadnePorovnaniParams p = FParams;
        if (!TfrmHromadnePorovnaniVyber::OpenForm(p)) return;
        FParams = p;
        p_NactiAPorovnej();
    });
    guard::connect(DAlog::lcTransport(), aOznaceniZaznamu, &QAction::triggered, this,
                   [this] { p_OznaceniZaznamu(); });
    guard::connect(DAlog::lcTransport(), aOznaceniZobrazenych, &QAction::triggered, this,
                   [this] { p_OznaceniZobrazenych(); });
    guard::connect(DAlog::lcTransport(), aOdznaceniVsech, &QAction::triggered, this,
                   [this] { p_OdznaceniVsech(); });
    guard::connect(DAlog::lcTransport(), aPodrobnePorovnani, &QAction::triggered, this,
                   [this] { p_PodrobnePorovnani(); });
    guard::connect(DAlog::lcTransport(), aOhlaseniOpravy, &QAction::triggered, this,
                   [this] { p_OhlaseniOpravy(); });
    guard::connect(DAlog::lcTransport(), aSynchroOznacenych, &QAction::triggered, this,
                   [this] { p_SynchronizaceOznacenych(); });
    p_Pocty();
    p_NastavAkce();
}

TfrmHromadnePorovnani::~TfrmHromadnePorovnani() {
    // The callback is removed first so that no cursor move during the teardown calls into a dialog
    // being destroyed. The grid is a child widget and outlives the member m_setPre, so it has to
    // let go of the set here.
    m_setPre->afterScroll = nullptr;
    grdPre->SetDataSet(nullptr);
}

void TfrmHromadnePorovnani::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// Detailed comparison needs a row whose state is other than shpNenalezene. Announcing a correction
// asks for more: a local record with an id, state shpNesynchronizovany and a stored state that
// maps to szOhlaseno.
void TfrmHromadnePorovnani::p_NastavAkce() {
    const bool radek = m_setPre->active() && !m_setPre->isEmpty();
    const TStavHromPor stav = p_Stav();
    aPodrobnePorovnani->setEnabled(radek && stav != TStavHromPor::shpNenalezene);
    aOhlaseniOpravy->setEnabled(radek && m_setPre->asInt64(QStringLiteral("ELP_ID")) > 0 &&
                                stav == TStavHromPor::shpNesynchronizovany &&
                                TVudadStav::VurevStav(int(m_setPre->asInt64(QStringLiteral("ELP_STAV")))) ==
                                    TStavVUREVTyp::szOhlaseno);
    aOznaceniZaznamu->setEnabled(radek);
}

// Rebuilds the list from nothing; each step relies on the rows left by the one before. False means
// the comparison is incomplete, and on that answer OpenForm does not show the dialog at all.
bool TfrmHromadnePorovnani::p_NactiAPorovnej() {
    db::DataSet& s = *m_setPre;
    try {
        // Taken off before loading, since a filter left from the previous run would hide new rows
        // from the steps that follow.
        s.setFiltered(false);
        s.emptyDataSet();
        if (!p_NactiLokalni()) return false;
        if (!s.isEmpty()) {
            s.last();
            // The id of the last row loaded goes to the download through the parameters, so this
            // has to come before TSeznamPreprav is created. With no local rows the earlier value
            // stays.
            FParams.TestovaciIdPre = s.asInt64(QStringLiteral("ELP_ID"));
        }
        TSeznamPreprav seznam(FParams.DB, FParams, FParametryPripojeni.get());
        seznam.FAutomatickySpustit = true;
        // Both have to hold: the run finished, and the action inside it succeeded. Otherwise the
        // local rows stay unpaired and only the counts are refreshed.
        if (seznam.Run(false) != TResultRun::rrTrue || !seznam.FResultAkce) {
            p_Pocty();
            return false;
        }
        // Kept after a successful download and handed to the next reload, the detailed comparison,
        // the correction and the batch, so that they work with the same connection parameters.
        FParametryPripojeni.reset(seznam.ParametryPripojeni());
        FSeznamPreprav = seznam.FseznamPreprav;
        p_Sparuj(FSeznamPreprav);
        if (!p_DetailyNesparovanych()) {
            p_Pocty();
            return false;
        }
        // Sorting and filtering wait until pairing and details are done, so that those steps see
        // all rows in a steady order.
        s.setIndexName(QStringLiteral("ixIcol"));
        s.first();
        p_Filtr();
        grdPre->setFocus();
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Při načítání dat došlo k chybě!\r\n") + QString::fromUtf8(e.what()));
        p_Pocty();
        return false;
    }
}

void TfrmHromadnePorovnani::OpenForm(const THromadnePorovnaniParams& pParams) {
    TfrmHromadnePorovnani f(pParams);
    if (f.p_NactiAPorovnej()) f.exec();
}

// Finds out whether the one local record with pIcol, kept by another subject, has our evident as
// its partner. The role texts are filled in before the comparison, so the caller can use them even
// when the answer is false; they stay untouched only if the record does not load.
bool TfrmHromadnePorovnani::p_PartnerskyTest(const QString& pIcol, QString& pRoleJiny, QString& pRoleEvident,
                                             TUcastnikPrepravy& pRolePartner) const {
    TPrepravaStruct p;
    if (!p.LoadFromDB(FParams.DB, pIcol)) return false;
    // The keeper counts as sender when the sender's linked subject is the record's EVIDENT; in any
    // other case it is taken as recipient, and the partner is the opposite side.
    const bool odesilatel = p.ODESILATEL.IDSUB > 0 && p.ODESILATEL.IDSUB == p.PREPRAVA.EVIDENT;
    const TUcastnik& partner = odesilatel ? p.PRIJEMCE : p.ODESILATEL;
    // The texts are in the genitive, as the questions need them. "příjemce" has the same form in
    // the nominative, which is why p_OznaceniZaznamu can compare against it.
    pRoleJiny = odesilatel ? QStringLiteral("odesílatele") : QStringLiteral("příjemce");
    pRoleEvident = odesilatel ? QStringLiteral("příjemce") : QStringLiteral("odesílatele");
    pRolePartner = odesilatel ? TUcastnikPrepravy::upPrijemce : TUcastnikPrepravy::upOdesilatel;
    DAdbtlm::TSubjekt sub;
    if (!DAdbtlm::DA_NactiSubjekt(FParams.DB, sub, FParams.IdEvid)) return false;
    QString icz, icp;
    TDAVudad::GetIczIcp(sub, icz, icp);
    // All four identifiers have to agree. The same company with a different ICP, say, is another
    // establishment and does not pass.
    return sub.IcoAsString() == partner.Ico8() && icz == partner.ICZ && icp == partner.ICP &&
           sub.uNUTS5 == partner.ZUJ;
}

void TfrmHromadnePorovnani::p_OznaceniZaznamu() {
    db::DataSet& s = *m_setPre;
    if (!s.active() || s.isEmpty()) return;
    const bool oznaceny = s.value(QStringLiteral("OZN")).toBool();
    const TStavHromPor stav = p_Stav();
    // The conditions apply to marking only; an existing mark can be removed in any state.
    if (!oznaceny) {
        if (stav == TStavHromPor::shpNenalezene) {
            RIdiro::DA_BoxWarn(QStringLiteral("Tento záznam nelze označit!"));
            return;
        }
        if (stav == TStavHromPor::shpJinyEvident) {
            const QString icol = s.asString(QStringLiteral("ICOL"));
            qint64 id = -1;
            QString jiny, evident;
            TUcastnikPrepravy role = TUcastnikPrepravy::upNil;
            // The short circuit matters: p_PartnerskyTest loads by ICOL, so it is asked only once
            // exactly one local record is known to have it. If not, jiny stays empty and the
            // message below falls back to its default word.
            if (TDAVudad::PraveJednoIcolVDb(FParams.DB, icol, id) && p_PartnerskyTest(icol, jiny, evident, role)) {
                if (RIdiro::DA_BoxQuestYesNo(
                        QStringLiteral("Záznam přepravy je veden v evidenci partnera v roli %1. Opravdu si přejete "
                                       "záznam označit pro synchronizaci do vaší evidence?")
                            .arg(jiny)) != RIdiro::IDYES)
                    return;
            } else {
                // The role in which the other subject keeps the record; "odesílatel"
                // unless its one local record names the evident as recipient.
                const QString slovo = jiny == QStringLiteral("příjemce") ? QStringLiteral("příjemce")
                                                                        : QStringLiteral("odesílatel");
                RIdiro::DA_BoxWarn(QStringLiteral("Tento záznam je již v evidenci jiného subjektu ve stejné roli (%1). "
                                                  "Z toho důvodu záznam nelze označit a následně synchronizovat do "
                                                  "vaší evidence.")
                                       .arg(slovo));
                return;
            }
        }
    }
    s.edit();
    s.setValue(QStringLiteral("OZN"), !oznaceny);
    s.post();
    // Moves on so that repeated F11 marks consecutive rows.
    s.next();
    p_Pocty();
}

// Marks by state, within the rows the filter lets through. The first pass finds which states
// occur, the choice comes from pStavy or from the dialog, and the second pass sets the marks;
// existing marks are never removed.
void TfrmHromadnePorovnani::p_OznaceniZobrazenych(const TStavyHromPor* pStavy) {
    db::DataSet& s = *m_setPre;
    TStavyHromPor vyskyt;
    const db::DataSet::Bookmark b = s.bookmark();
    for (s.first(); !s.eof(); s.next()) {
        const TStavHromPor st = p_Stav();
        // The other two states are left out because p_OznaceniZaznamu refuses one and asks about
        // the other record by record.
        if (st == TStavHromPor::shpSynchronizovany || st == TStavHromPor::shpNesynchronizovany ||
            st == TStavHromPor::shpNestazene)
            vyskyt.insert(st);
    }
    TStavyHromPor vybrane = vyskyt;
    if (pStavy)
        vybrane = *pStavy & vyskyt;
    else if (!TfrmHromadnePorovnaniOznaceni::OpenForm(vybrane))
        vybrane.clear();
    s.disableControls();
    for (s.first(); !s.eof(); s.next()) {
        if (!vybrane.contains(p_Stav())) continue;
        s.edit();
        s.setValue(QStringLiteral("OZN"), true);
        s.post();
    }
    if (b >= 0) s.gotoBookmark(b);
    s.enableControls();
    p_Pocty();
}

void TfrmHromadnePorovnani::p_OdznaceniVsech() {
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Zrušit označení všech záznamů?")) != RIdiro::IDYES) return;
    db::DataSet& s = *m_setPre;
    const bool filtr = s.filtered();
    const db::DataSet::Bookmark b = s.bookmark();
    s.disableControls();
    // Marks on hidden rows have to go too, so the filter is lifted for the pass and put back
    // before the cursor returns to its row.
    s.setFiltered(false);
    for (s.first(); !s.eof(); s.next()) {
        if (!s.value(QStringLiteral("OZN")).toBool()) continue;
        s.edit();
        s.setValue(QStringLiteral("OZN"), false);
        s.post();
    }
    s.setFiltered(filtr);
    if (b >= 0) s.gotoBookmark(b);
    s.enableControls();
    p_Pocty();
}

// Brings the current row in line with its local record. ELP_ID must already be in the row, so
// callers that have just stored a new record write its id first; if the load fails the row stays
// as it was.
void TfrmHromadnePorovnani::p_ObnovRadek() {
    db::DataSet& s = *m_setPre;
    TPreprava p;
    if (!p.Load(FParams.DB, s.asInt64(QStringLiteral("ELP_ID")))) return;
    s.edit();
    s.setValue(QStringLiteral("ELP_ID"), p.ID);
    s.setValue(QStringLiteral("ELP_STAV"), int(p.STAV));
    s.setValue(QStringLiteral("ELP_SEPNO_NE"), p.SEPNO_NE);
    s.setValue(QStringLiteral("ELP_SABLONA"), p.SABLONA);
    s.setValue(QStringLiteral("ELP_K_SYNCHRONIZACI"), p.K_SYNCHRONIZACI);
    // With no differing fields listed, the red cells return to the normal colour.
    s.setValue(QStringLiteral("ZMENY"), QString());
    s.setValue(QStringLiteral("cStav"),
               TVudadStav::StavVurevZobrazeni(p.STAV, p.SABLONA, p.SEPNO_NE, p.K_SYNCHRONIZACI, false).TextShort);
    // No new comparison is made here: the record's own flag K_SYNCHRONIZACI decides between the
    // two states.
    s.setValue(QStringLiteral("STAV_POROVNANI"),
               int(p.K_SYNCHRONIZACI ? TStavHromPor::shpNesynchronizovany : TStavHromPor::shpSynchronizovany));
    s.post();
    // The row changed without a cursor move, so afterScroll does not do this.
    p_NastavAkce();
}

void TfrmHromadnePorovnani::p_PodrobnePorovnani() {
    db::DataSet& s = *m_setPre;
    if (!s.active() || s.isEmpty()) return;
    qint64 id = s.asInt64(QStringLiteral("ELP_ID"));
    const QString icol = s.asString(QStringLiteral("ICOL"));
    TUcastnikPrepravy role = TUcastnikPrepravy::upNil;
    // Such a record can be taken over only as the partner's copy: the test has to pass and the
    // user has to agree. role then tells the comparison which side is ours; for other rows it
    // stays upNil.
    if (p_Stav() == TStavHromPor::shpJinyEvident) {
        qint64 jedno = -1;
        QString jiny, evident;
        if (!TDAVudad::PraveJednoIcolVDb(FParams.DB, icol, jedno) || !p_PartnerskyTest(icol, jiny, evident, role)) {
            RIdiro::DA_BoxInfo(QStringLiteral("Tento záznam přepravy je veden pod jiným evidentem. Funkci porovnání a "
                                              "synchronizace nelze použít."));
            return;
        }
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Záznam přepravy je veden pod jiným evidentem v roli %1. Přejete si "
                                                    "uložit tento záznam také do evidence %2?")
                                         .arg(jiny, evident)) != RIdiro::IDYES)
            return;
    }
    TStavSynchronizace stav = TStavSynchronizace::ssNespustena;
    if (id <= 0) id = -1;
    // A row without a local record goes in with id -1 and is found by its ICOL; otherwise the id
    // alone identifies it. id also comes back: it becomes positive when the comparison has stored
    // a new record.
    TPorovnaniZaznamuSepno::PorovnaniSFormularem(FParams.DB, id, FParams.IdEvid, id > 0 ? QString() : icol, stav,
                                                 FParametryPripojeni.get(), false, role);
    if (stav != TStavSynchronizace::ssSpustenaOk) return;
    // For example a row with ELP_ID 0 and a returned id of 57 gets 57 here, without which
    // p_ObnovRadek would have no record to load.
    if (id > 0 && s.asInt64(QStringLiteral("ELP_ID")) <= 0) {
        s.edit();
        s.setValue(QStringLiteral("ELP_ID"), id);
        s.post();
    }
    p_ObnovRadek();
}

void TfrmHromadnePorovnani::p_OhlaseniOpravy() {
    db::DataSet& s = *m_setPre;
    // The row is tested here as well, not just in the action's enabled state, as the method can be
    // called directly.
    const qint64 id = s.active() && !s.isEmpty() ? s.asInt64(QStringLiteral("ELP_ID")) : -1;
    if (id <= 0) return;
    TOpravaPrepravy o(FParams.DB, id, FParametryPripojeni.get());
    if (o.Run() == TResultRun::rrTrue && o.FResultAkce) p_ObnovRadek();
}

// Writes the collected failures to a file of fixed name in the temporary directory, replacing that
// of the previous run. FPathLog is set only after a complete write, so an empty path means there
// is no log to offer.
void TfrmHromadnePorovnani::zapisLog() {
    FPathLog.clear();
    if (FLog.isEmpty()) return;
    const QString dir = RIdiro::DA_GetTempDir();
    QSaveFile f(QDir(dir).filePath(QStringLiteral("vurev_hromadne_porovnani.log")));
    // The chain stops at the first failure. QSaveFile puts the new content in place only on
    // commit, so an interrupted write leaves the earlier file intact.
    const bool ok = !dir.isEmpty() && f.open(QIODevice::WriteOnly | QIODevice::Text) &&
                    f.write((FLog.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()) >= 0 && f.commit();
    if (!ok) {
        RIdiro::DA_BoxWarn(QStringLiteral("Soubor s výpisem nesynchronizovaných záznamů se nepodařilo uložit."));
        return;
    }
    FPathLog = f.fileName();
}

// Synchronizes all marked rows one by one, including those hidden by the filter, then offers the
// follow-up steps. The two optional counters are written only after the batch has run; an early
// return leaves them as they were.
void TfrmHromadnePorovnani::p_SynchronizaceOznacenych(int* pSynchronizovano, int* pNesynchronizovano) {
    db::DataSet& s = *m_setPre;
    FLog.clear();
    FPathLog.clear();
    // The current row and the filter, taken before the counting moves the cursor.
    const bool filtr = s.filtered();
    const db::DataSet::Bookmark b = s.bookmark();
    // The position is checked before use, since it was taken before the batch changed the rows.
    const auto obnovRadek = [&s, b] {
        if (b >= 0 && s.bookmarkValid(b)) s.gotoBookmark(b);
    };
    // Counted twice, with the filter on and then off. With 3 marked rows on show and 5 in all, the
    // question gets the extra warning and the batch then handles all 5; with none on show it does
    // not start.
    int oznacenychZobrazenych = 0, oznacenych = 0;
    s.disableControls();
    for (s.first(); !s.eof(); s.next())
        if (s.value(QStringLiteral("OZN")).toBool()) ++oznacenychZobrazenych;
    s.setFiltered(false);
    for (s.first(); !s.eof(); s.next())
        if (s.value(QStringLiteral("OZN")).toBool()) ++oznacenych;
    s.setFiltered(filtr);
    obnovRadek();
    s.enableControls();
    if (oznacenychZobrazenych == 0) {
        RIdiro::DA_BoxWarn(QStringLiteral("Není označen ani jeden záznam, není co synchronizovat."));
        return;
    }
    QString otazka = QStringLiteral("Přejete si synchronizovat všechny označené záznamy podle SEPNO?");
    if (oznacenych > oznacenychZobrazenych)
        otazka += QStringLiteral("\r\n\r\nUPOZORNĚNÍ: Některé označené záznamy nejsou s ohledem na nastavené filtrování "
                                 "aktuálně zobrazeny.");
    if (RIdiro::DA_BoxQuestYesNo(otazka) != RIdiro::IDYES) return;

    QStringList synchronizovane;
    QList<qint64> sVraky;
    int cislo = 0, chyb = 0;
    // Stays off until the end of the method, so the later pass that removes marks also reaches
    // hidden rows.
    s.setFiltered(false);
    for (s.first(); !s.eof(); s.next()) {
        if (!s.value(QStringLiteral("OZN")).toBool()) continue;
        ++cislo;
        const QString icol = s.asString(QStringLiteral("ICOL"));
        try {
            // The third of 8 records gives 37.5, rounded to 38. The divisor is not zero here, as
            // at least one marked row was counted above.
            DAwait::DA_WaitShow(QStringLiteral("Probíhá synchronizace záznamu"), QStringLiteral("IČOL: ") + icol,
                                quint8(std::lround(double(cislo) * 100.0 / double(oznacenych))));
        } catch (const std::exception&) {
            // Showing progress is secondary: a failure is logged and the record is synchronized
            // all the same.
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Průběh synchronizace nelze zobrazit"));
        }
        qint64 id = s.asInt64(QStringLiteral("ELP_ID"));
        if (id <= 0) id = -1;
        TStavSynchronizace stav = TStavSynchronizace::ssNespustena;
        QString duvod;
        // Both flags are shared beyond this loop, so they are cleared before each record;
        // otherwise one with new wrecks would also flag those after it.
        NovePridaneVraky = false;
        NovePridaneOdpZVraku = false;
        bool ok = false;
        try {
            // The call has to succeed and the state has to say so as well. An exception ends only
            // this record: its text becomes the reason and the loop goes on.
            ok = TPorovnaniZaznamuSepno::TichaSynchronizace(FParams.DB, id, FParams.IdEvid, icol,
                                                            FParametryPripojeni.get(), stav, duvod) &&
                 stav == TStavSynchronizace::ssSpustenaOk;
        } catch (const std::exception& e) {
            duvod = QString::fromUtf8(e.what());
        }
        if (ok) {
            // The id of a record stored just now goes into the row first, because p_ObnovRadek
            // loads by it.
            if (id > 0 && s.asInt64(QStringLiteral("ELP_ID")) <= 0) {
                s.edit();
                s.setValue(QStringLiteral("ELP_ID"), id);
                s.post();
            }
            synchronizovane << icol;
            p_ObnovRadek();
            if (NovePridaneVraky || NovePridaneOdpZVraku) sVraky << id;
            TVudadRegistr::SmazaniZruseni(id, FParams.DB);
        } else {
            ++chyb;
            // A failure without a reason is counted but not written, so the log can have fewer
            // lines than the number of failures shown.
            if (!duvod.trimmed().isEmpty()) FLog << icol + QStringLiteral(": ") + duvod.trimmed();
        }
    }
    try {
        DAwait::DA_WaitClose();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Okno průběhu nelze zavřít"));
    }
    // Comes before the summary dialog, which receives the path set here.
    zapisLog();
    if (pSynchronizovano) *pSynchronizovano = synchronizovane.size();
    if (pNesynchronizovano) *pNesynchronizovano = chyb;
    TfrmHromadnePorovnaniInfo::OpenForm(synchronizovane.size(), chyb, FPathLog);
    if (!synchronizovane.isEmpty() &&
        RIdiro::DA_BoxQuestYesNoFlags(QStringLiteral("Přejete si zrušit označení u úspěšně synchronizovaných záznamů?"),
                                      RIdiro::MB_DEFBUTTON1) == RIdiro::IDYES) {
        // Rows are matched by ICOL among the successes only; failed ones keep their marks and can
        // be tried again.
        for (s.first(); !s.eof(); s.next()) {
            if (!synchronizovane.contains(s.asString(QStringLiteral("ICOL")), Qt::CaseInsensitive)) continue;
            s.edit();
            s.setValue(QStringLiteral("OZN"), false);
            s.post();
        }
    }
    if (!sVraky.isEmpty() &&
        RIdiro::DA_BoxQuestYesNo(
            QStringLiteral("Na některé synchronizované přepravní listy byly nově přidány vraky nebo odpady z vraků. "
                           "Zkontrolujte, případně doplňte potřebné údaje (Značka, Druh, příznak \"Vznik ze "
                           "zpracování autovraku\"). \r\n\r\nPřejete si v evidenci označit dotčené přepravní listy? "
                           "(aktuální označení bude zrušeno)")) == RIdiro::IDYES)
        TVudadRegistr::OznacitPodleIdPre(&sVraky);
    try {
        // The filter goes back first and the cursor second, because applying a filter can move the
        // current row.
        s.setFiltered(filtr);
        obnovRadek();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Filtr přehledu nelze obnovit"));
    }
    p_Pocty();
}
