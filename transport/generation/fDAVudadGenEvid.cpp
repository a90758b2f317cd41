/*
 * Collects in one dialog the options for generating waste records from transports, for a single
 * transport or in bulk for a period, and returns them to the caller in a TVudadGen. OpenForm
 * drives it: the constructor loads the data, builds the widgets and ends with the presets of
 * FormShow, then the dialog runs modally and Volby reads the answers from the widgets. Viditelnost
 * recomputes what is shown after a change, and done lets an accept through only when
 * FormCloseQuery agrees. The hidden flags of the widgets are part of the state: presets, checks
 * and results all read them, so visibility must be up to date before any of these run.
 */
#include "fDAVudadGenEvid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ADateEdit.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uComboHelper.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"
#include "uAKomponenty.h"
#include "uOknoNaObrazovku.h"

namespace {

// Stands in for an empty end date when FormCloseQuery tests the range, so an open end counts as
// reaching past the start of SEPNO.
const QDate cKonecRozsahu(2100, 1, 1);

QString kratkeDatum(const QDate& d) { return DAFormatSettings::DateToStr(d); }

bool obsahuje(const QString& pText, const char* pKod) {
    return pText.contains(QLatin1String(pKod), Qt::CaseInsensitive);
}

}  // namespace

// Refills the sender's code list for the paired or unpaired batch and keeps the user's choice by
// its first letter. The database serves only to tell whether a partner of type Z is in an EU
// state. Clearing and adding items can fire the combo's index signal, so a connected handler may
// run on a half-filled list; callers therefore finish with their own Viditelnost.
void TfrmDAVudadGenEvid::NaplnKomboNaklOdes(db::Database* pDB, const DAdbtlm::TSubjekt& pSubPart, QComboBox* pCombo,
                                            bool pParova) {
    // Must be read before the clear, which drops the selection.
    const QString puvodni = TComboHelper::p_GetKODFromCombo(pCombo);
    pCombo->clear();
    // A paired entry holds the take-over code before the comma and the hand-over code after it;
    // Volby splits the text at that comma. Both lists have three entries in the same letter order,
    // so a position means the same letter in either.
    const QStringList polozky = pParova ? QStringList{"A00, AN3", "B00, BN3", "C00, CN3"}
                                        : QStringList{"AN3", "BN3", "CN3"};
    QString nahrada;
    if (pSubPart.uIdSub > 0) {
        // The partner's type decides which code replaces B00 in the paired entry: O or B gives
        // BN30, Z gives BN6 inside the EU and BN16 outside. With another type, or with no partner,
        // B00 stays.
        const QString typ = pSubPart.uTypSub.trimmed().toUpper();
        if (typ == QLatin1String("O") || typ == QLatin1String("B"))
            nahrada = QStringLiteral("BN30");
        else if (typ == QLatin1String("Z"))
            nahrada = pSubPart.GetIsStatEU(pDB) ? QStringLiteral("BN6") : QStringLiteral("BN16");
    }
    for (QString p : polozky) {
        // Only the paired list contains B00, so the unpaired one passes unchanged. For a Z partner
        // in the EU, "B00, BN3" becomes "BN6, BN3"; the hand-over code after the comma is
        // untouched.
        if (!nahrada.isEmpty() && obsahuje(p, "B00")) {
            const int i = p.indexOf(QLatin1String("B00"), 0, Qt::CaseInsensitive);
            p.replace(i, 3, nahrada);
        }
        TComboHelper::p_AddItem(pCombo, p, p);
    }
    // Comparing just the first letter carries the choice over when the text differs: "BN3" finds
    // "B00, BN3", and "B00, BN3" finds "BN30, BN3". The letters A, B and C occur once each in a
    // list, so the first hit is the right one.
    if (!puvodni.isEmpty())
        for (int i = 0; i < pCombo->count(); ++i)
            if (TComboHelper::p_GetKODOnIndex(pCombo, i).left(1).compare(puvodni.left(1),
                                                                                  Qt::CaseInsensitive) == 0) {
                pCombo->setCurrentIndex(i);
                break;
            }
    if (pCombo->currentIndex() < 0 && pCombo->count() > 0) pCombo->setCurrentIndex(0);
}

// A single transport is loaded together with its sender and recipient, because FormShow derives
// the evident's roles from them. In bulk mode nothing is loaded and both roles are offered.
TfrmDAVudadGenEvid::TfrmDAVudadGenEvid(db::Database* pDB, bool pHromadne, qint64 pIdPre, QWidget* pParent)
    : QDialog(pParent), FDb(pDB), FIdPre(pIdPre), FHromadne(pHromadne) {
    setObjectName(QStringLiteral("frmDAVudadGenEvid"));
    setWindowTitle(QStringLiteral("Generování evidence odpadů z VUREV"));
    DAdbtlm::DA_SubjektClear(FSubPart);
    if (!FHromadne && FIdPre > 0) {
        FPreprava.Load(FDb, FIdPre);
        FOdesilatel.Load(FDb, FPreprava.ODESILATEL);
        FPrijemce.Load(FDb, FPreprava.PRIJEMCE);
    }
    auto* lay = new QVBoxLayout(this);

    // --- the bulk range
    grpRozsah = new QGroupBox(QStringLiteral("Rozsah hromadného generování evidence"), this);
    auto* gr = new QGridLayout(grpRozsah);
    gr->addWidget(new QLabel(QStringLiteral("Za období (dle data ukončení přepravy):"), grpRozsah), 0, 0, 1, 4);
    gr->addWidget(new QLabel(QStringLiteral("od"), grpRozsah), 1, 0);
    edtRozsahOd = new TADateEdit(grpRozsah);
    gr->addWidget(edtRozsahOd, 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("do"), grpRozsah), 1, 2);
    edtRozsahDo = new TADateEdit(grpRozsah);
    gr->addWidget(edtRozsahDo, 1, 3);
    boxRozsahPotvrzeno = new QCheckBox(QStringLiteral("Potvrzeno"), grpRozsah);
    boxRozsahSepnoNe = new QCheckBox(QStringLiteral("Není určeno pro SEPNO"), grpRozsah);
    boxRozsahSpec = new QCheckBox(QStringLiteral("VUREV pro subjekty bez IČO"), grpRozsah);
    gr->addWidget(boxRozsahPotvrzeno, 2, 0, 1, 2);
    gr->addWidget(boxRozsahSepnoNe, 3, 0, 1, 2);
    gr->addWidget(boxRozsahSpec, 4, 0, 1, 2);
    rbVsechny = new QRadioButton(QStringLiteral("Všechny"), grpRozsah);
    rbOznacene = new QRadioButton(QStringLiteral("Označené"), grpRozsah);
    gr->addWidget(rbVsechny, 2, 2, 1, 2);
    gr->addWidget(rbOznacene, 3, 2, 1, 2);
    pnlStavyNe = new QWidget(grpRozsah);
    auto* ls = new QHBoxLayout(pnlStavyNe);
    ls->setContentsMargins(0, 0, 0, 0);
    lblStavyNe = new QLabel(pnlStavyNe);
    lblStavyNe->setWordWrap(true);
    ls->addWidget(lblStavyNe);
    gr->addWidget(pnlStavyNe, 5, 0, 1, 4);
    lay->addWidget(grpRozsah);

    // --- the evident as sender
    grpOdesilatel = new QGroupBox(QStringLiteral("Evident je v roli: ODESÍLATEL"), this);
    auto* lo = new QVBoxLayout(grpOdesilatel);
    boxOdesGenEvid = new QCheckBox(QStringLiteral("Generovat evidenci (předání odpadu příjemci)"), grpOdesilatel);
    lo->addWidget(boxOdesGenEvid);
    pnlGenOdes = new QWidget(grpOdesilatel);
    auto* lg = new QVBoxLayout(pnlGenOdes);
    lg->setContentsMargins(0, 0, 0, 0);
    pnlTypOdesilatele = new QWidget(pnlGenOdes);
    auto* lt = new QGridLayout(pnlTypOdesilatele);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->addWidget(new QLabel(QStringLiteral("Typ odesílatele:"), pnlTypOdesilatele), 0, 0);
    lt->addWidget(new QLabel(QStringLiteral("Kódy nakládání:"), pnlTypOdesilatele), 0, 1);
    // The row index ties these arrays to the sender type: row i belongs to type i + 1, and
    // FormShow shows the rows by that rule. Keep the order when editing.
    const char* typy[] = {"(1) Původce / Stacionární zařízení", "(2) Mobilní zařízení ke sběru a výkupu odpadu",
                          "(3) Mobilní zařízení ke zpracování odpadu", "(4) Činnost na území ORP"};
    // A null entry marks the row that gets the combo; the other rows show their fixed codes as a
    // label.
    const char* kody[] = {nullptr, "B00, BN3", "A00, AN3", "A00, AN3"};
    // Created before the loop, which puts it into the first row and so makes it a child of that
    // row's panel. When FormShow hides the row, the combo is no longer visible to the dialog and
    // FormCloseQuery does not ask for a code.
    cmbNaklOdes = new QComboBox(pnlTypOdesilatele);
    cmbNaklOdes->setMinimumContentsLength(10);
    cmbNaklOdes->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    for (int i = 0; i < 4; ++i) {
        pnlTyp[i] = new QWidget(pnlTypOdesilatele);
        auto* lr = new QHBoxLayout(pnlTyp[i]);
        lr->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(QString::fromUtf8(typy[i]), pnlTyp[i]);
        l->setMinimumWidth(300);
        lr->addWidget(l);
        if (kody[i])
            lr->addWidget(new QLabel(QString::fromUtf8(kody[i]), pnlTyp[i]));
        else
            lr->addWidget(cmbNaklOdes);
        lr->addStretch();
        lt->addWidget(pnlTyp[i], i + 1, 0, 1, 2);
    }
    lg->addWidget(pnlTypOdesilatele);
    boxOdesParova = new QCheckBox(QStringLiteral("Včetně párové dávky pro odesílatele typu (1)"), pnlGenOdes);
    lg->addWidget(boxOdesParova);
    lblOstatInfo = new QLabel(QStringLiteral("Párová dávka (převzetí) se generuje automaticky"), pnlGenOdes);
    lg->addWidget(lblOstatInfo);
    auto* lp = new QHBoxLayout;
    lblPartner = new QLabel(QStringLiteral("Partner"), pnlGenOdes);
    edtPartner = new QLineEdit(pnlGenOdes);
    edtPartner->setReadOnly(true);
    btnPartner = new QPushButton(QStringLiteral("..."), pnlGenOdes);
    btnPartner->setMaximumWidth(32);
    lp->addWidget(lblPartner);
    lp->addWidget(edtPartner, 1);
    lp->addWidget(btnPartner);
    lg->addLayout(lp);
    lo->addWidget(pnlGenOdes);
    lo->addStretch();
    // The two roles side by side.
    auto* role = new QHBoxLayout;
    role->addWidget(grpOdesilatel);
    lay->addLayout(role);

    // --- the evident as recipient
    grpPrijemce = new QGroupBox(QStringLiteral("Evident je v roli: PŘÍJEMCE"), this);
    auto* lpr = new QVBoxLayout(grpPrijemce);
    boxPrijGenEvid = new QCheckBox(QStringLiteral("Generovat evidenci (převzetí odpadu od odesílatele)"), grpPrijemce);
    lpr->addWidget(boxPrijGenEvid);
    pnlPrijNakl = new QWidget(grpPrijemce);
    auto* lk = new QHBoxLayout(pnlPrijNakl);
    lk->setContentsMargins(0, 0, 0, 0);
    lk->addWidget(new QLabel(QStringLiteral("Kód nakládání:"), pnlPrijNakl));
    lk->addWidget(new QLabel(QStringLiteral("B00"), pnlPrijNakl));
    lk->addStretch();
    lpr->addWidget(pnlPrijNakl);
    boxPrijParova = new QCheckBox(QStringLiteral("Včetně párové dávky"), grpPrijemce);
    lpr->addWidget(boxPrijParova);
    auto* lpn = new QHBoxLayout;
    lblPrijNakl = new QLabel(QStringLiteral("Kód nakládání:"), grpPrijemce);
    cmbPrijNakl = new QComboBox(grpPrijemce);
    cmbPrijNakl->setMinimumContentsLength(6);
    cmbPrijNakl->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    btnPrijNakl = new QPushButton(QStringLiteral("..."), grpPrijemce);
    btnPrijNakl->setMaximumWidth(32);
    edtPrijNakl = new QLineEdit(grpPrijemce);
    edtPrijNakl->setReadOnly(true);
    uAKomponenty::ShowStartWhenReadOnly(edtPrijNakl);
    lpn->addWidget(lblPrijNakl);
    lpn->addWidget(cmbPrijNakl);
    lpn->addWidget(btnPrijNakl);
    lpn->addWidget(edtPrijNakl, 1);
    lpr->addLayout(lpn);
    lpr->addStretch();
    role->addWidget(grpPrijemce, 1);

    // --- types 3 and 4
    grpNakladky = new QGroupBox(this);
    auto* ln = new QVBoxLayout(grpNakladky);
    lblNakl34 = new QLabel(grpNakladky);
    lblNakl34->setWordWrap(true);
    ln->addWidget(lblNakl34);
    ln->addWidget(new QLabel(QStringLiteral("(3) = Mobilní zařízení ke zpracování odpadu, (4) = Činnost na území ORP"),
                             grpNakladky));
    btnNastaveni = new QPushButton(QStringLiteral("Změnit nastavení"), grpNakladky);
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(btnNastaveni);
    ln->addLayout(lb);
    lay->addWidget(grpNakladky);

    auto* tl = new QHBoxLayout;
    tl->addStretch();
    btnGenerovat = new QPushButton(QStringLiteral("Generovat (F12)"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    tl->addWidget(btnGenerovat);
    tl->addWidget(btnStorno);
    lay->addLayout(tl);

    // Accepting ends in done, so the checks there can still keep the dialog open.
    guard::connect(DAlog::lcTransport(), btnGenerovat, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    for (QCheckBox* b : {boxRozsahPotvrzeno, boxRozsahSepnoNe, boxRozsahSpec, boxOdesGenEvid, boxPrijGenEvid,
                         boxPrijParova})
        guard::connect(DAlog::lcTransport(), b, &QCheckBox::toggled, this, [this] { Viditelnost(); });
    // The list must be refilled before Viditelnost, which reads the combo's code to decide whether
    // a partner is needed.
    guard::connect(DAlog::lcTransport(), boxOdesParova, &QCheckBox::toggled, this, [this] {
        NaplnKomboNaklOdes(FDb, FSubPart, cmbNaklOdes, boxOdesParova->isChecked());
        Viditelnost();
    });
    guard::connect(DAlog::lcTransport(), cmbNaklOdes, &QComboBox::currentIndexChanged, this,
                   [this] { Viditelnost(); });
    guard::connect(DAlog::lcTransport(), cmbPrijNakl, &QComboBox::currentIndexChanged, this,
                   [this] { cmbPrijNaklChange(); });
    edtRozsahOd->OnDateChange = [this](TADateEdit&) { Viditelnost(); };
    edtRozsahDo->OnDateChange = [this](TADateEdit&) { Viditelnost(); };
    guard::connect(DAlog::lcTransport(), btnPartner, &QPushButton::clicked, this,
                   [this] { btnPartnerClick(); });
    guard::connect(DAlog::lcTransport(), btnPrijNakl, &QPushButton::clicked, this,
                   [this] { btnPrijNaklClick(); });
    // The hook may be unset. Viditelnost runs afterwards because the settings can change the text
    // on how types 3 and 4 are generated.
    guard::connect(DAlog::lcTransport(), btnNastaveni, &QPushButton::clicked, this, [this] {
        if (gVudadRegistr.OtevriParametry)
            gVudadRegistr.OtevriParametry(QStringLiteral("Generování evidence odpadů"), false, 0);
        Viditelnost();
    });
    // Comes last: it needs every widget to exist, and its presets rely on the handlers connected
    // above.
    FormShow();
}

// True when the evident is the transport's sender or recipient. The test for a positive id keeps
// an unset evident of 0 from matching a participant whose id is 0 too.
bool TfrmDAVudadGenEvid::EvidentJeUcastnikem() const {
    const qint64 e = FPreprava.EVIDENT;
    return e > 0 && (FOdesilatel.IDSUB == e || FPrijemce.IDSUB == e);
}

// Runs once, from the constructor, before the dialog is on screen. The order matters: the code
// lists are filled first, then the groups are shown or hidden by role and type, and only then are
// the presets applied, since they skip hidden groups. The tests use isHidden, which looks at the
// widget's own flag, because isVisible would still be false for everything.
void TfrmDAVudadGenEvid::FormShow() {
    DAdbtlm::DA_SubjektClear(FSubPart);
    FSpusteniSepno = TDAVudad::DatumSpusteniSepno();
    lblStavyNe->setText(QStringLiteral("V období testovacího provozu SEPNO  (do %1) se evidence generuje pro všechny "
                                       "stavy VUREV.")
                            .arg(kratkeDatum(FSpusteniSepno)));
    rbVsechny->setChecked(true);
    NaplnKomboNaklOdes(FDb, FSubPart, cmbNaklOdes, boxOdesParova->isChecked());
    // Signals stay blocked while filling, otherwise the first item added could already start the
    // description query and a layout pass.
    cmbPrijNakl->blockSignals(true);
    cmbPrijNakl->clear();
    QStringList kody;
    DIdedi::DA_SqlFillStrings(QStringLiteral("select KOD_NAKL from NAKLODP where KOD_NAKL starting with 'B' and "
                                             "PLUS = 0 and PARTNER = 0 and KOD_NAKL not in ('BN6', 'BN16', 'BN7', "
                                             "'BN17') order by KOD_NAKL"),
                              FDb, kody);
    // Trimmed here as in btnPrijNaklClick, so that codes from both sources compare alike.
    for (const QString& k : kody) TComboHelper::p_AddItem(cmbPrijNakl, k.trimmed(), k.trimmed());
    cmbPrijNakl->blockSignals(false);
    // The explicit call is needed because the combo may already stand at index 0 after filling,
    // and then setCurrentIndex emits nothing.
    if (cmbPrijNakl->count() > 0) {
        cmbPrijNakl->setCurrentIndex(0);
        cmbPrijNaklChange();
    }

    // Layout and presets.
    const qint64 evident = FPreprava.EVIDENT;
    // Both roles can hold at once, when the evident sends to itself; then both groups are shown.
    const bool jeOdes = evident > 0 && FOdesilatel.IDSUB == evident;
    const bool jePrij = evident > 0 && FPrijemce.IDSUB == evident;
    const TTypOdesilatele typ = FPreprava.TypOdesilatele();
    const bool typ34 = typ == TTypOdesilatele::toMobZprac || typ == TTypOdesilatele::toCinnostORP;
    grpRozsah->setVisible(FHromadne);
    grpOdesilatel->setVisible(FHromadne || jeOdes);
    grpPrijemce->setVisible(FHromadne || jePrij);
    grpNakladky->setVisible(FHromadne || typ34);
    btnNastaveni->setVisible(TGeh::UserHasAdminRights());
    lblOstatInfo->setVisible(false);
    // In bulk mode the transports can be of mixed types, so the four rows stay visible. For a
    // single transport only its own row remains: type value 2 shows pnlTyp[1]. The paired batch is
    // a choice just for toStac; for other types the note that it is automatic takes its place.
    if (!FHromadne && !grpOdesilatel->isHidden()) {
        boxOdesParova->setVisible(typ == TTypOdesilatele::toStac);
        lblOstatInfo->setVisible(typ != TTypOdesilatele::toStac);
        for (int i = 0; i < 4; ++i) pnlTyp[i]->setVisible(int(typ) == i + 1);
    }
    // The parameters may not exist yet; without them the special option stays hidden and the
    // presets fall back to the defaults below.
    const bool specialni = gVudadParams && gVudadParams->VurevSpec.Value();
    boxRozsahSpec->setVisible(specialni);
    if (FHromadne) {
        edtRozsahOd->SetDate(gVudadGenRegistr.DatumOd);
        edtRozsahDo->SetDate(gVudadGenRegistr.DatumDo);
        boxRozsahPotvrzeno->setChecked(true);
        boxRozsahSepnoNe->setChecked(true);
    }
    // Without stored presets a single transport starts with its shown roles ticked, while bulk
    // starts with neither, so the user has to pick a role before the generate button is enabled.
    const bool use = gVudadParams && gVudadParams->GenEvidUse.Value();
    if (!grpOdesilatel->isHidden()) {
        if (use) {
            boxOdesGenEvid->setChecked(gVudadParams->GenEvidOdesilatelGenerovat.Value());
            // A hidden pairing box stays unticked whatever the stored preset says, since
            // Viditelnost and Volby would otherwise work with an option the user cannot see.
            boxOdesParova->setChecked(!boxOdesParova->isHidden() &&
                                      gVudadParams->GenEvidOdesilatelParoveDavky.Value());
            // Called explicitly because setChecked emits nothing when the state does not change.
            // It precedes the stored code because that is a position in this list: index 1 means
            // "BN3" unpaired and "B00, BN3" paired. A position out of range is ignored.
            NaplnKomboNaklOdes(FDb, FSubPart, cmbNaklOdes, boxOdesParova->isChecked());
            const int idx = gVudadParams->GenEvidOdesilatelKodNakl.Value();
            if (idx >= 0 && idx < cmbNaklOdes->count()) cmbNaklOdes->setCurrentIndex(idx);
            // The evident is not accepted as its own partner, the same rule as in btnPartnerClick.
            // NastavPartnera refills the list, but the letter chosen just above survives.
            const qint64 partner = gVudadParams->GenEvidOdesilatelPartner.Value();
            if (partner > 0 && partner != evident) NastavPartnera(partner);
        } else {
            boxOdesGenEvid->setChecked(!FHromadne);
        }
    }
    if (!grpPrijemce->isHidden()) {
        if (use) {
            boxPrijGenEvid->setChecked(gVudadParams->GenEvidPrijemceGenerovat.Value());
            boxPrijParova->setChecked(gVudadParams->GenEvidPrijemceParoveDavky.Value());
            const QString kod = gVudadParams->GenEvidPrijemceKodNakl.Value();
            if (!kod.isEmpty()) TComboHelper::p_NastavComboPodleKODU(cmbPrijNakl, kod);
        } else {
            boxPrijGenEvid->setChecked(!FHromadne);
        }
    }
    // Needed even after the handlers have run: presets equal to the current state emit no signal.
    Viditelnost();
}

// Loads into a local subject first, so a failed load leaves the former partner and its name in
// place. The list is refilled because the partner's type and state decide the take-over code.
void TfrmDAVudadGenEvid::NastavPartnera(qint64 pIdSub) {
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(FDb, s, pIdSub)) return;
    FSubPart = s;
    edtPartner->setText(s.uNazev1);
    NaplnKomboNaklOdes(FDb, FSubPart, cmbNaklOdes, boxOdesParova->isChecked());
    Viditelnost();
}

// Derives visibility, the explanatory text and the state of the generate button from the current
// choices. It can run repeatedly and on intermediate states, as the last run decides. The order
// inside counts: the visibility of the recipient's pairing box is set before its hidden flag is
// read.
void TfrmDAVudadGenEvid::Viditelnost() {
    pnlGenOdes->setVisible(boxOdesGenEvid->isChecked());
    // A partner is asked for only with a paired batch whose code contains BN3: "B00, BN3" and
    // "BN30, BN3" need one, "A00, AN3" and "C00, CN3" do not.
    const bool partner = !boxOdesParova->isHidden() && boxOdesParova->isChecked() &&
                         obsahuje(TComboHelper::p_GetKODFromCombo(cmbNaklOdes), "BN3");
    lblPartner->setVisible(partner);
    edtPartner->setVisible(partner);
    btnPartner->setVisible(partner);
    pnlPrijNakl->setVisible(boxPrijGenEvid->isChecked());
    boxPrijParova->setVisible(boxPrijGenEvid->isChecked());
    const bool parova = !boxPrijParova->isHidden() && boxPrijParova->isChecked();
    // The list type is spelled out because the widgets are of different classes and the compiler
    // could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrijNakl, cmbPrijNakl, btnPrijNakl, edtPrijNakl})
        w->setVisible(parova);
    // The same parameter sets Typ3a4 in Volby; keep both in step so that the text tells what will
    // really be generated.
    const bool dleNakl = gVudadParams && gVudadParams->EvidGenerovaniTyp3a4Dlenakladky.Value();
    lblNakl34->setText(QStringLiteral("Evidence z VUREV s typem odesílatele (3) a (4) bude generována podle %1")
                           .arg(dleNakl ? QStringLiteral("míst nakládky") : QStringLiteral("odesílatele")));
    // A role counts only when its group is shown, and one ticked role is enough.
    btnGenerovat->setEnabled((!grpOdesilatel->isHidden() && boxOdesGenEvid->isChecked()) ||
                             (!grpPrijemce->isHidden() && boxPrijGenEvid->isChecked()));
    // Shown when the period ends before the start of SEPNO. If that start is 1 July, an end of 30
    // June shows the note and 1 July does not; an empty end date hides it. Volby reads this
    // panel's hidden flag to decide about the statuses.
    pnlStavyNe->setVisible(edtRozsahDo->Date().isValid() && edtRozsahDo->Date() < FSpusteniSepno);
    uOknoNaObrazovku::DA_SirkaPodleTextu(this);  // a description shown now
}

// Returns true when the dialog may be accepted. The first check that fails shows its message and
// returns false, so the user sees one problem at a time and keeps what was entered.
bool TfrmDAVudadGenEvid::FormCloseQuery() {
    const int novy = RIdiro::DA_RokNovehoZakona();
    // The limit year itself is refused: if it were 2030, an end of 31 December 2029 would pass and
    // 1 January 2030 would not.
    if ((edtRozsahOd->Date().isValid() && edtRozsahOd->Date().year() >= novy) ||
        (edtRozsahDo->Date().isValid() && edtRozsahDo->Date().year() >= novy)) {
        RIdiro::DA_ShowNovyZakonInfo();
        return false;
    }
    // isVisibleTo also takes hidden parents into account, so a combo inside a hidden group or row
    // is not demanded from the user.
    for (QComboBox* c : {cmbNaklOdes, cmbPrijNakl})
        if (c->isVisibleTo(this) && c->currentIndex() < 0) {
            RIdiro::DA_BoxWarn(QStringLiteral("Vyberte kód nakládání."));
            RIdiro::DA_SafeSetFocus(c);
            return false;
        }
    if (edtPartner->isVisibleTo(this) && FSubPart.uIdSub <= 0) {
        RIdiro::DA_BoxWarn(QStringLiteral("Vyberte partnera párové dávky."));
        return false;
    }
    // The special option counts only while it is visible, so a box hidden by the parameters cannot
    // satisfy the check.
    if (FHromadne && !boxRozsahPotvrzeno->isChecked() && !boxRozsahSepnoNe->isChecked() &&
        !(boxRozsahSpec->isVisibleTo(this) && boxRozsahSpec->isChecked())) {
        RIdiro::DA_BoxWarn(QStringLiteral("Alespoň jeden ze stavů přepravy musí být vybrán."));
        return false;
    }
    if (FHromadne) {
        const QDate od = edtRozsahOd->Date();
        const QDate doDne = edtRozsahDo->Date().isValid() ? edtRozsahDo->Date() : cKonecRozsahu;
        // The period must lie wholly on one side of the start of SEPNO, because Volby applies or
        // drops the status conditions for the whole range. With a start of 10 May, 1 to 9 May and
        // 10 to 31 May pass, while 1 to 10 May is refused.
        if (od.isValid() && od < FSpusteniSepno && doDne >= FSpusteniSepno) {
            RIdiro::DA_BoxWarn(QStringLiteral("Nastavte rozsah období tak, aby celé období bylo buď před %1 nebo po %1.")
                                   .arg(kratkeDatum(FSpusteniSepno)));
            return false;
        }
    }
    return true;
}

// Called after the dialog has closed, when isVisible is false for every widget; the hidden flags
// still tell what was offered.
TVudadGen TfrmDAVudadGenEvid::Volby() const {
    TVudadGen g;
    // While the note about the trial period is shown, the three status flags are all returned
    // false, which stands for transports of every status. Outside that period a bulk run cannot
    // get here with all three false, as FormCloseQuery requires at least one.
    const bool stavyNe = !pnlStavyNe->isHidden();
    g.Rozsah.DatumOd = edtRozsahOd->Date();
    g.Rozsah.DatumDo = edtRozsahDo->Date();
    g.Rozsah.StavPotvrzeno = boxRozsahPotvrzeno->isChecked() && !stavyNe;
    g.Rozsah.StavSepnoNe = boxRozsahSepnoNe->isChecked() && !stavyNe;
    g.Rozsah.StavSpec = !boxRozsahSpec->isHidden() && boxRozsahSpec->isChecked() && !stavyNe;
    g.Rozsah.ZaOznacene = rbOznacene->isChecked();
    g.Odesilatel.Generovat = boxOdesGenEvid->isChecked();
    g.Odesilatel.ParovouDavku = boxOdesParova->isChecked();
    g.Odesilatel.Partner = FSubPart.uIdSub;
    // Splits the entry built by NaplnKomboNaklOdes: "B00, BN3" gives KodPrevzeti B00 and
    // KodPredani BN3. An unpaired "BN3" has no comma and fills KodPredani alone.
    const QString text = cmbNaklOdes->currentText();
    const int carka = text.indexOf(QLatin1Char(','));
    if (carka >= 0) {
        g.Odesilatel.KodPrevzeti = text.left(carka).trimmed();
        g.Odesilatel.KodPredani = text.mid(carka + 1).trimmed();
    } else {
        g.Odesilatel.KodPredani = text.trimmed();
    }
    g.Prijemce.Generovat = boxPrijGenEvid->isChecked();
    g.Prijemce.ParovouDavku = boxPrijParova->isChecked();
    g.Prijemce.ParovaNakl = cmbPrijNakl->currentText();
    // The condition covers both operands of the and, so without parameters the result is the
    // sender.
    g.Typ3a4 = gVudadParams && gVudadParams->EvidGenerovaniTyp3a4Dlenakladky.Value() ? TUcastnikPrepravy::upNakladka
                                                                                      : TUcastnikPrepravy::upOdesilatel;
    return g;
}

// The picker starts from the current partner and writes the choice into id; a cancelled pick
// changes nothing.
void TfrmDAVudadGenEvid::btnPartnerClick() {
    qint64 id = FSubPart.uIdSub;
    if (!TDAVudad::LovSubjekt(id)) return;
    // The positive id is required so that an empty choice does not match an evident of 0 and bring
    // up the wrong message.
    if (id == FPreprava.EVIDENT && id > 0) {
        RIdiro::DA_BoxWarn(QStringLiteral("Subjekt partnera nemůže být shodný s evidentem."));
        return;
    }
    NastavPartnera(id);
}

// Lets the user pick the recipient's code from the full picker, which opens at the current code,
// or at BD1 when the combo is empty.
void TfrmDAVudadGenEvid::btnPrijNaklClick() {
    const QString puvodni = cmbPrijNakl->currentText();
    QString kod = puvodni.isEmpty() ? QStringLiteral("BD1") : puvodni;
    QString popis;
    bool partner = false, plus = false;
    if (!DAdbtlm::DA_GetLovNakl(FDb, kod, popis, false, true, false, true, false, partner, plus)) return;
    // The picker may return a code that the combo's narrower query left out; the previous choice
    // is then set again.
    if (!TComboHelper::p_NastavComboPodleKODU(cmbPrijNakl, kod.trimmed()))
        TComboHelper::p_NastavComboPodleKODU(cmbPrijNakl, puvodni);
    // Called directly because restoring the same index emits no signal.
    cmbPrijNaklChange();
}

// Refreshes the description of the chosen code. The width is adjusted again at the end because
// Viditelnost measured it with the previous description still in the field.
void TfrmDAVudadGenEvid::cmbPrijNaklChange() {
    Viditelnost();
    edtPrijNakl->setText(DIdedi::DA_SqlGetString(QStringLiteral("select POPIS80 from NAKLODP where KOD_NAKL = :KOD"),
                                                 FDb, QString(), nullptr,
                                                 {{QStringLiteral("KOD"), cmbPrijNakl->currentText()}}));
    uOknoNaObrazovku::DA_SirkaPodleTextu(this);
}

void TfrmDAVudadGenEvid::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // The description of the recipient's handling code (up to 80 characters) whole.
    uOknoNaObrazovku::DA_SirkaPodleTextu(this);
}

// Both accept and reject end here, which makes it the one place for the check. Only an accept is
// checked, so Storno and Esc close the dialog even with incomplete entries.
void TfrmDAVudadGenEvid::done(int pResult) {
    if (pResult == QDialog::Accepted && !FormCloseQuery()) return;
    QDialog::done(pResult);
}

void TfrmDAVudadGenEvid::keyPressEvent(QKeyEvent* pEvent) {
    // F12 obeys the state of the generate button, because calling accept directly would bypass a
    // disabled button. The key is consumed in either case.
    if (pEvent->key() == Qt::Key_F12) {
        if (btnGenerovat->isEnabled()) accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);  // Esc rejects
}

// Returns true only when the dialog was accepted. The output is cleared first, so after an error
// or a cancel the caller holds no options from an earlier run.
bool TfrmDAVudadGenEvid::OpenForm(db::Database* pDB, bool pHromadne, qint64 pIdPre, TVudadGen& pGen) {
    pGen.Clear();
    TfrmDAVudadGenEvid f(pDB, pHromadne, pIdPre);
    // Can be asked only after construction, which loads the participants. Bulk mode skips it, as
    // it has no single transport to test.
    if (!pHromadne && !f.EvidentJeUcastnikem()) {
        RIdiro::DA_BoxError(QStringLiteral("Evident nefiguruje v roli Odesílatele ani Příjemce!"));
        return false;
    }
    if (f.exec() != QDialog::Accepted) return false;
    pGen = f.Volby();
    return true;
}
