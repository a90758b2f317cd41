/*
 * Lets the user set the range of a bulk comparison: a period, a transport state, and a sender and
 * recipient, with the evident on one side. OpenForm fills the window through p_Nastav, runs it
 * and, after accept has passed p_Kontrola, takes the result from p_Params. FOdesilatel and
 * FPrijemce hold the two participants in between; whatever changes them must call zobrazUcastniky,
 * which refreshes the labels and the buttons. p_Nastav has to come first, since nactiSubjekt needs
 * the database from FParams.
 */
#include "fHromadnePorovnaniVyber.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ADateEdit.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

TfrmHromadnePorovnaniVyber::TfrmHromadnePorovnaniVyber(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmHromadnePorovnaniVyber"));
    setWindowTitle(QStringLiteral("Hromadné porovnání ohlášených přeprav"));
    auto* layout = new QVBoxLayout(this);
    auto* nadpis = new QLabel(QStringLiteral("Vyberte podmínky pro rozsah porovnávaných záznamů"), this);
    QFont f = nadpis->font();
    f.setBold(true);
    nadpis->setFont(f);
    layout->addWidget(nadpis);

    auto* g = new QGridLayout();
    g->addWidget(new QLabel(QStringLiteral("Datum"), this), 0, 0);
    cbDatum = new QComboBox(this);
    cbDatum->setObjectName(QStringLiteral("cbDatum"));
    // The item data, not the text, goes into DatumTyp; Z and U are the codes that the loading of
    // local records tests for.
    cbDatum->addItem(QStringLiteral("Zahájení přepravy"), QStringLiteral("Z"));
    cbDatum->addItem(QStringLiteral("Ukončení přepravy"), QStringLiteral("U"));
    g->addWidget(cbDatum, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Od"), this), 1, 0);
    edtOd = new TADateEdit(this);
    edtOd->setObjectName(QStringLiteral("edtOd"));
    g->addWidget(edtOd, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Do"), this), 1, 2);
    edtDo = new TADateEdit(this);
    edtDo->setObjectName(QStringLiteral("edtDo"));
    g->addWidget(edtDo, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Stav přepravy"), this), 2, 0);
    cbStav = new QComboBox(this);
    cbStav->setObjectName(QStringLiteral("cbStav"));
    // The data value 0 means no restriction by state; p_Params turns it into szNil.
    cbStav->addItem(QStringLiteral("Všechny stavy"), 0);
    // The empty and the unreported state are not offered. The others carry their number as item
    // data, by which p_Nastav finds them and p_Params converts them back.
    for (const TStavPrepravyVUREV& s : TVudadStav::VurevStavy())
        if (s.StavVUREVTyp != TStavVUREVTyp::szNil && s.StavVUREVTyp != TStavVUREVTyp::szNeohlaseno)
            cbStav->addItem(s.StavVUREVText, int(s.StavVUREV));
    g->addWidget(cbStav, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Evident záznamů je"), this), 3, 0);
    rbOdesilatelem = new QRadioButton(QStringLiteral("Odesílatelem"), this);
    rbOdesilatelem->setObjectName(QStringLiteral("rbOdesilatelem"));
    rbPrijemcem = new QRadioButton(QStringLiteral("Příjemcem"), this);
    rbPrijemcem->setObjectName(QStringLiteral("rbPrijemcem"));
    g->addWidget(rbOdesilatelem, 3, 1);
    g->addWidget(rbPrijemcem, 3, 2);
    layout->addLayout(g);

    // Builds the group of one participant. The label and button pointers are taken by reference,
    // so the call sets the members themselves, and the prefix forms the object names: Odes gives
    // lblOdesIco and btnOdesVyber.
    const auto blok = [this, layout](const QString& pNazev, QLabel*& pIco, QLabel*& pId, QLabel*& pJmeno,
                                     QPushButton*& pVyber, QPushButton*& pSmazat, const char* pPrefix) {
        auto* gb = new QGroupBox(pNazev, this);
        auto* b = new QGridLayout(gb);
        const auto popisek = [gb](const char* pName) {
            auto* l = new QLabel(gb);
            l->setObjectName(QString::fromLatin1(pName));
            l->setFrameShape(QFrame::StyledPanel);
            l->setMinimumWidth(120);
            return l;
        };
        const QString p = QLatin1String(pPrefix);
        b->addWidget(new QLabel(QStringLiteral("IČO"), gb), 0, 0);
        pIco = popisek("ico");
        pIco->setObjectName(QStringLiteral("lbl%1Ico").arg(p));
        b->addWidget(pIco, 0, 1);
        b->addWidget(new QLabel(QStringLiteral("Identifikátor"), gb), 0, 2);
        pId = popisek("id");
        pId->setObjectName(QStringLiteral("lbl%1Id").arg(p));
        b->addWidget(pId, 0, 3);
        b->addWidget(new QLabel(QStringLiteral("Název"), gb), 1, 0);
        pJmeno = popisek("nazev");
        pJmeno->setObjectName(QStringLiteral("lbl%1Nazev").arg(p));
        pJmeno->setMinimumWidth(300);
        b->addWidget(pJmeno, 1, 1, 1, 3);
        pVyber = new QPushButton(QStringLiteral("..."), gb);
        pVyber->setObjectName(QStringLiteral("btn%1Vyber").arg(p));
        pVyber->setToolTip(QStringLiteral("Vybrat subjekt"));
        pVyber->setAutoDefault(false);
        pSmazat = new QPushButton(QStringLiteral("X"), gb);
        pSmazat->setObjectName(QStringLiteral("btn%1Smazat").arg(p));
        pSmazat->setToolTip(QStringLiteral("Vymazat"));
        pSmazat->setAutoDefault(false);
        b->addWidget(pVyber, 0, 4);
        b->addWidget(pSmazat, 1, 4);
        layout->addWidget(gb);
    };
    blok(QStringLiteral("Odesílatel"), lblOdesIco, lblOdesId, lblOdesNazev, btnOdesVyber, btnOdesSmazat, "Odes");
    blok(QStringLiteral("Příjemce"), lblPrijIco, lblPrijId, lblPrijNazev, btnPrijVyber, btnPrijSmazat, "Prij");

    // Supplies btnOk and btnStorno, so it has to precede the connections that use them.
    PridejRadekOkStorno(this, layout, btnOk, btnStorno);
    // Leads to this class's own accept, so the checks of p_Kontrola run before the window closes.
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this,
                   &TfrmHromadnePorovnaniVyber::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Connected to clicked, which setChecked does not emit; p_Nastav and p_ZvolStranu can
    // therefore set the radio buttons without starting another switch of sides. Clicks count only
    // once the window has been shown.
    guard::connect(DAlog::lcTransport(), rbOdesilatelem, &QRadioButton::clicked, this, [this] {
        if (FZobrazeno) p_ZvolStranu(true);
    });
    guard::connect(DAlog::lcTransport(), rbPrijemcem, &QRadioButton::clicked, this, [this] {
        if (FZobrazeno) p_ZvolStranu(false);
    });
    // The search starts from the present participant. The new one is loaded into a temporary, so a
    // cancelled search or a failed load leaves the old participant in place.
    const auto vyber = [this](TUcastnik& pU) {
        qint64 id = pU.IDSUB;
        if (!TGeh::LovSubjekt(id, QString(), false, false) || id <= 0) return;
        TUcastnik u;
        if (nactiSubjekt(id, u)) pU = u;
        zobrazUcastniky();
    };
    guard::connect(DAlog::lcTransport(), btnOdesVyber, &QPushButton::clicked, this,
                   [this, vyber] { vyber(FOdesilatel); });
    guard::connect(DAlog::lcTransport(), btnPrijVyber, &QPushButton::clicked, this,
                   [this, vyber] { vyber(FPrijemce); });
    guard::connect(DAlog::lcTransport(), btnOdesSmazat, &QPushButton::clicked, this, [this] {
        FOdesilatel.Clear();
        zobrazUcastniky();
    });
    guard::connect(DAlog::lcTransport(), btnPrijSmazat, &QPushButton::clicked, this, [this] {
        FPrijemce.Clear();
        zobrazUcastniky();
    });
}

// The target is cleared first, so after false it is empty and not left with the previous
// participant. That is the result for an id of zero or less, a missing database or a subject that
// cannot be loaded.
bool TfrmHromadnePorovnaniVyber::nactiSubjekt(qint64 pIdSub, TUcastnik& pUcastnik) const {
    pUcastnik.Clear();
    if (pIdSub <= 0 || !FParams.DB) return false;
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(FParams.DB, s, pIdSub)) return false;
    pUcastnik.FillFromTSubjekt(s);
    // Set after the fill, as the rest of the class recognises a chosen participant by a positive
    // IDSUB.
    pUcastnik.IDSUB = pIdSub;
    return true;
}

void TfrmHromadnePorovnaniVyber::zobrazUcastniky() {
    const auto ukaz = [](const TUcastnik& u, QLabel* ico, QLabel* id, QLabel* nazev) {
        // A participant without a positive id is shown as three empty labels.
        const bool je = u.IDSUB > 0;
        ico->setText(je ? u.Ico8() : QString());
        id->setText(je ? u.IczIcp() : QString());
        nazev->setText(je ? u.NAZEV : QString());
    };
    ukaz(FOdesilatel, lblOdesIco, lblOdesId, lblOdesNazev);
    ukaz(FPrijemce, lblPrijIco, lblPrijId, lblPrijNazev);
    // The side held by the evident is locked: with the sender's radio button checked, just the
    // recipient can be picked or cleared, and the other way round.
    const bool odes = rbOdesilatelem->isChecked();
    btnOdesVyber->setEnabled(!odes);
    btnOdesSmazat->setEnabled(!odes);
    btnPrijVyber->setEnabled(odes);
    btnPrijSmazat->setEnabled(odes);
}

void TfrmHromadnePorovnaniVyber::p_Nastav(const THromadnePorovnaniParams& pParams) {
    // Stored before anything else, since the nactiSubjekt calls below read the database from
    // FParams.
    FParams = pParams;
    // A state that is not among the items gives -1 from findData and falls back to the first item,
    // all states.
    const int stav = cbStav->findData(int(TVudadStav::VurevIndex(pParams.Stav)));
    cbStav->setCurrentIndex(stav >= 0 ? stav : 0);
    // Upper case is needed to match the item data, so "z" finds Z. An unknown type falls back to
    // the first item, the start of the transport.
    const int datum = cbDatum->findData(pParams.DatumTyp.toUpper());
    cbDatum->setCurrentIndex(datum >= 0 ? datum : 0);
    edtOd->SetDate(pParams.DatumOd);
    edtDo->SetDate(pParams.DatumDo);
    FOdesilatel.Clear();
    FPrijemce.Clear();
    if (pParams.Odesilatel > 0) nactiSubjekt(pParams.Odesilatel, FOdesilatel);
    if (pParams.Prijemce > 0) nactiSubjekt(pParams.Prijemce, FPrijemce);
    // The side is derived from the ids. With IdEvid 15, sender -1 and recipient 15, the
    // recipient's button is checked. If both are 15, the sender is tested first and wins. With
    // neither given, the evident is loaded as the sender.
    if (pParams.Odesilatel > 0 && pParams.Odesilatel == pParams.IdEvid)
        rbOdesilatelem->setChecked(true);
    else if (pParams.Prijemce > 0 && pParams.Prijemce == pParams.IdEvid)
        rbPrijemcem->setChecked(true);
    else if (pParams.Odesilatel <= 0 && pParams.Prijemce <= 0) {
        rbOdesilatelem->setChecked(true);
        nactiSubjekt(pParams.IdEvid, FOdesilatel);
    } else
        rbOdesilatelem->setChecked(true);
    zobrazUcastniky();
}

// Moves the evident to the chosen side and hands the participant found there to the other. With
// evident 7 as sender and 20 as recipient, choosing the recipient gives sender 20 and recipient 7.
void TfrmHromadnePorovnaniVyber::p_ZvolStranu(bool pOdesilatel) {
    TUcastnik& zvolena = pOdesilatel ? FOdesilatel : FPrijemce;
    TUcastnik& druha = pOdesilatel ? FPrijemce : FOdesilatel;
    // A copy and not a reference, because the next line overwrites zvolena.
    const TUcastnik predchozi = zvolena;
    nactiSubjekt(FParams.IdEvid, zvolena);
    // The check against IdEvid prevents the evident from standing on both sides at once. If the
    // other side was empty, it stays empty.
    if (druha.IDSUB > 0) druha = predchozi.IDSUB == FParams.IdEvid ? TUcastnik() : predchozi;
    (pOdesilatel ? rbOdesilatelem : rbPrijemcem)->setChecked(true);
    zobrazUcastniky();
}

void TfrmHromadnePorovnaniVyber::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // From now on a click on a radio button may switch the sides.
    FZobrazeno = true;
}

bool TfrmHromadnePorovnaniVyber::p_Kontrola() {
    const QDate od = edtOd->Date(), do_ = edtDo->Date();
    // Equal dates pass, and the order is checked only if both are filled in.
    if (od.isValid() && do_.isValid() && do_ < od) {
        RIdiro::DA_BoxWarn(QStringLiteral("Datum Od nesmí být větší než datum Do!"));
        return false;
    }
    // A long period makes SEPNO answer slowly; an open start counts as long, an open end
    // runs to today.
    const QDate konec = do_.isValid() ? do_ : QDate::currentDate();
    // The limit is 30 days between the two dates: 1 January to 31 January is exactly 30 and passes
    // quietly, while 1 January to 1 February is 31 and brings up the question.
    const bool dlouhe = !od.isValid() || od.daysTo(konec) > 30;
    // Any answer other than yes keeps the window open with its values.
    if (dlouhe && RIdiro::DA_BoxQuestYesNo(QStringLiteral("Nastavené období přesahuje 1 měsíc. To může způsobit časovou "
                                                          "prodlevu odpovědi ze SEPNO.\r\nChcete pokračovat?")) !=
                      RIdiro::IDYES)
        return false;
    return true;
}

THromadnePorovnaniParams TfrmHromadnePorovnaniVyber::p_Params() const {
    // Starts from the received parameters, so members without a control here, such as the database
    // and IdEvid, pass through unchanged.
    THromadnePorovnaniParams p = FParams;
    p.DatumTyp = cbDatum->currentData().toString();
    p.DatumOd = edtOd->Date();
    p.DatumDo = edtDo->Date();
    const int stav = cbStav->currentData().toInt();
    p.Stav = stav == 0 ? TStavVUREVTyp::szNil : TVudadStav::VurevStav(stav);
    // -1 stands for a participant that was not chosen; the loading of local records adds a
    // condition only for a positive id.
    p.Odesilatel = FOdesilatel.IDSUB > 0 ? FOdesilatel.IDSUB : -1;
    p.Prijemce = FPrijemce.IDSUB > 0 ? FPrijemce.IDSUB : -1;
    return p;
}

void TfrmHromadnePorovnaniVyber::accept() {
    // If the check fails the base method is not called, so exec goes on and the user can correct
    // the values.
    if (p_Kontrola()) QDialog::accept();
}

void TfrmHromadnePorovnaniVyber::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk, btnStorno)) QDialog::keyPressEvent(pEvent);
}

// pParams is overwritten only after acceptance; on Storno the caller's values remain as they were.
bool TfrmHromadnePorovnaniVyber::OpenForm(THromadnePorovnaniParams& pParams) {
    TfrmHromadnePorovnaniVyber f;
    f.p_Nastav(pParams);
    if (f.exec() != QDialog::Accepted) return false;
    pParams = f.p_Params();
    return true;
}
