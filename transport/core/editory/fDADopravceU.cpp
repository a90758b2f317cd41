/*
 * Edits one carrier row of a transport: who carries, the kind and manner of transport, number
 * plates and consignment numbers. OpenFormInsert and OpenFormEdit build the dialog, call Priprav
 * to fill it and then run it; closing goes through done, which asks Kontroly and Uloz before it
 * lets go. The carrier is held in FVyberDopravce, as a stored participant or as a subject still to
 * be copied into one, and ZobrazDopravce mirrors it into the edits. FPlni marks filling by the
 * program, FModi changes to be saved; AktualizujStav brings the controls in line with the choices.
 */
#include "fDADopravceU.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAPodlimitniPreprava.h"
#include "fEVuzL.h"
#include "uComboHelper.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"
#include "uVudadEditoryPrvky.h"
#include "uDelkaPole.h"

// When set, it runs in place of exec() in both open functions and its result is read as the
// dialog's result code, so the dialog can be driven without the modal loop.
std::function<int(TfrmDADopravceU&)> TfrmDADopravceU::OnExec;

namespace {

constexpr int cMaxTelefon = 14;

using vudad_editory::edit;
using vudad_editory::tlacitko;

// Blank text becomes a null value, so Uloz writes null and not an empty string into the text
// columns.
QVariant text(const QString& pText) {
    const QString t = pText.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// Pads to eight digits so that numbers can be compared as text: 123456 gives 00123456, and zero or
// a negative number gives 00000000.
QString ico8(qint64 pIco) {
    return QStringLiteral("%1").arg(std::max<qint64>(pIco, 0), 8, 10, QLatin1Char('0'));
}

QString zprava(const std::exception& e) {
    const auto* de = dynamic_cast<const DAerror::Exception*>(&e);
    return de ? de->message() : QString::fromUtf8(e.what());
}

}  // namespace

// --- TVyberDopravce ---------------------------------------------------------------

void TVyberDopravce::Clear() {
    *this = TVyberDopravce();
}

// This setter and the next keep the rule that at most one of the two choices is set: taking a
// participant clears the subject and the other way round. IcoNeboIdentifikator, IdSub and Uloz
// rely on it when they test the participant first.
void TVyberDopravce::SetVyberDopravce(const TUcastnik& pUcastnik) {
    Ucastnik = pUcastnik;
    FVybranDopravce = true;
    DAdbtlm::DA_SubjektClear(Subjekt);
    FVybranSubjekt = false;
}

void TVyberDopravce::SetVyberSubjekt(const DAdbtlm::TSubjekt& pSubjekt) {
    Subjekt = pSubjekt;
    FVybranSubjekt = true;
    Ucastnik.Clear();
    FVybranDopravce = false;
}

// A participant gives its IČO as stored. A subject of type X gives its identifier, another one its
// IČO padded to eight digits; with IČO 0, or with nothing chosen, the result is empty.
QString TVyberDopravce::IcoNeboIdentifikator() const {
    if (FVybranDopravce) return Ucastnik.ICO;
    if (FVybranSubjekt) {
        if (Subjekt.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0)
            return Subjekt.uIdentifikator;
        if (Subjekt.uICO != 0) return ico8(Subjekt.uICO);
    }
    return QString();
}

// A participant that is not linked to a subject yields -1 even though a carrier is chosen, so a
// caller must not read -1 as "no carrier".
qint64 TVyberDopravce::IdSub() const {
    if (FVybranDopravce && Ucastnik.IDSUB > 0) return Ucastnik.IDSUB;
    if (FVybranSubjekt && Subjekt.uIdSub > 0) return Subjekt.uIdSub;
    return -1;
}

// --- The dialog -------------------------------------------------------------------

TfrmDADopravceU::TfrmDADopravceU(const TfrmDADopravceUParams& pParams, bool pEdit, QWidget* pParent)
    : QDialog(pParent), FParams(pParams), FEdit(pEdit) {
    setWindowTitle(QStringLiteral("Dopravce"));
    auto* lay = new QVBoxLayout(this);

    auto* grpDopr = new QGroupBox(QStringLiteral("Dopravce"), this);
    auto* g = new QGridLayout(grpDopr);
    edtDoprIco = edit(grpDopr, 0, true);
    edtDoprIczIcp = edit(grpDopr, 0, true);
    edtDoprIczIcp->setVisible(false);
    edtDoprNaz = edit(grpDopr, 0, true);
    edtDoprUlice = edit(grpDopr, 0, true);
    edtDoprObec = edit(grpDopr, 0, true);
    edtDoprPsc = edit(grpDopr, 0, true);
    edtDoprZuj = edit(grpDopr, 0, true);
    // No length limit on the edit: a longer phone of a subject is refused by the check, not cut.
    edtDoprTel = edit(grpDopr);
    btnSubDop = tlacitko(grpDopr, QStringLiteral("Číselník subjektů (F9)"));
    btnSubDopFiltr = tlacitko(grpDopr, QStringLiteral("Předfiltrovaný číselník subjektů (Shift+F9)"));
    btnDosadO = tlacitko(grpDopr, QStringLiteral("Dosadit z Odesílatele"));
    btnDosadP = tlacitko(grpDopr, QStringLiteral("Dosadit z Příjemce"));
    lblTelInfo = new QLabel(QStringLiteral("(i)"), grpDopr);
    lblTelInfo->setToolTip(
        QStringLiteral("Pro automatické dosazování zadejte telefon k subjektu (záložka Další údaje)"));
    g->addWidget(new QLabel(QStringLiteral("IČO"), grpDopr), 0, 0);
    g->addWidget(edtDoprIco, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("ZÚJ"), grpDopr), 0, 2);
    g->addWidget(edtDoprZuj, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Název"), grpDopr), 1, 0);
    g->addWidget(edtDoprNaz, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Ulice"), grpDopr), 2, 0);
    g->addWidget(edtDoprUlice, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Obec"), grpDopr), 3, 0);
    g->addWidget(edtDoprObec, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("PSČ"), grpDopr), 3, 2);
    g->addWidget(edtDoprPsc, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Telefon"), grpDopr), 4, 0);
    auto* tel = new QHBoxLayout;
    tel->addWidget(edtDoprTel, 1);
    tel->addWidget(lblTelInfo);
    g->addLayout(tel, 4, 1);
    auto* tl = new QGridLayout;
    tl->addWidget(btnSubDop, 0, 0);
    tl->addWidget(btnSubDopFiltr, 0, 1);
    tl->addWidget(btnDosadO, 1, 0);
    tl->addWidget(btnDosadP, 1, 1);
    g->addLayout(tl, 5, 0, 1, 4);
    lay->addWidget(grpDopr);

    auto* grpDruh = new QGroupBox(this);
    auto* d = new QGridLayout(grpDruh);
    boxKodDopr = new QComboBox(grpDruh);
    TPrepravaClass::NaplnKomboDruhyPrepravy(boxKodDopr);
    boxZpusobPrepravy = new QComboBox(grpDruh);
    // The "-" entry has to stay first: AktualizujStav and Priprav select index 0 to mean no
    // manner, Kontroly refuses its code for road transport and Uloz stores it as null.
    TComboHelper::p_AddItem(boxZpusobPrepravy, QStringLiteral("- nezvolena -"), QStringLiteral("-"));
    TComboHelper::p_AddItem(boxZpusobPrepravy, QStringLiteral("kusová"), QStringLiteral("K"));
    TComboHelper::p_AddItem(boxZpusobPrepravy, QStringLiteral("volně ložená"), QStringLiteral("V"));
    d->addWidget(new QLabel(QStringLiteral("Kód druhu dopravy:"), grpDruh), 0, 0);
    d->addWidget(boxKodDopr, 0, 1);
    d->addWidget(new QLabel(QStringLiteral("Způsob přepravy:"), grpDruh), 1, 0);
    d->addWidget(boxZpusobPrepravy, 1, 1);
    btnPodlimitni = tlacitko(grpDruh, QStringLiteral("Vyhodnotit podlimitní přepravu"));
    btnPodlimitniInfo = tlacitko(grpDruh, QStringLiteral("?"));
    auto* pl = new QHBoxLayout;
    pl->addWidget(btnPodlimitni);
    pl->addWidget(btnPodlimitniInfo);
    pl->addStretch();
    d->addLayout(pl, 2, 0, 1, 2);
    lay->addWidget(grpDruh);

    auto* grpSpz = new QGroupBox(QStringLiteral("Registrační značka"), this);
    auto* s = new QGridLayout(grpSpz);
    // Builds one plate row and hands the widgets back through references to the member pointers.
    // The event filter set here is what routes typed characters through eventFilter.
    auto radek = [&](int r, const QString& pPopis, TAEdit*& pEdit, QPushButton*& pLov, QPushButton*& pSmaz,
                     const QString& pSmazHint) {
        pEdit = edit(grpSpz, 12);
        pEdit->installEventFilter(this);
        pLov = tlacitko(grpSpz, QStringLiteral("..."), QStringLiteral("Seznam RZ"));
        pSmaz = tlacitko(grpSpz, QStringLiteral("X"), pSmazHint);
        s->addWidget(new QLabel(pPopis, grpSpz), r, 0);
        s->addWidget(pEdit, r, 1);
        s->addWidget(pLov, r, 2);
        s->addWidget(pSmaz, r, 3);
    };
    radek(0, QStringLiteral("Tažný vůz:"), edtTazSpz, btnTazSpz, btnSmazTaz,
          QStringLiteral("Smazat tažný vůz"));
    radek(1, QStringLiteral("Návěs:"), edtNavSpz, btnNavSpz, btnSmazNav, QStringLiteral("Smazat návěs"));
    radek(2, QStringLiteral("Přívěs:"), edtPriSpz, btnPriSpz, btnSmazPri, QStringLiteral("Smazat přívěs"));
    uAKomponenty::SetMaxLength(edtTazSpz, 12, QStringLiteral("ELP_DOPRAVA.ELD_REG_ZNAC_TAZ_VOZU"));
    uAKomponenty::SetMaxLength(edtNavSpz, 12, QStringLiteral("ELP_DOPRAVA.ELD_REG_CIS_NAVESU"));
    uAKomponenty::SetMaxLength(edtPriSpz, 12, QStringLiteral("ELP_DOPRAVA.ELD_REG_ZNAC_PRIVESU"));
    lay->addWidget(grpSpz);

    auto* grpCisla = new QGroupBox(this);
    auto* c = new QGridLayout(grpCisla);
    edtVagon = edit(grpCisla);
    edtZasVodLet = edit(grpCisla);
    uAKomponenty::SetMaxLength(edtVagon, 50, QStringLiteral("ELP_DOPRAVA.ELD_CIS_ZEL_VAGONU"));
    uAKomponenty::SetMaxLength(edtZasVodLet, 50, QStringLiteral("ELP_DOPRAVA.ELD_CIS_VOD_LET_ZASILKY"));
    c->addWidget(new QLabel(QStringLiteral("Číslo želez. vagónu:"), grpCisla), 0, 0);
    c->addWidget(edtVagon, 0, 1);
    c->addWidget(new QLabel(QStringLiteral("Číslo vodní, let. zásilky:"), grpCisla), 1, 0);
    c->addWidget(edtZasVodLet, 1, 1);
    lay->addWidget(grpCisla);

    auto* ok = new QHBoxLayout;
    btnOk = tlacitko(this, QStringLiteral("OK (F12)"));
    btnStorno = tlacitko(this, QStringLiteral("Storno"));
    ok->addStretch();
    ok->addWidget(btnOk);
    ok->addWidget(btnStorno);
    lay->addLayout(ok);
    setMinimumWidth(560);

    for (TAEdit* e : {edtDoprIco, edtDoprIczIcp, edtDoprNaz, edtDoprUlice, edtDoprObec, edtDoprPsc,
                      edtDoprZuj, edtDoprTel})
        e->installEventFilter(this);

    guard::connect(DAlog::lcTransport(), btnSubDop, &QPushButton::clicked, this,
                   [this] { VyberSubjekt(false); });
    guard::connect(DAlog::lcTransport(), btnSubDopFiltr, &QPushButton::clicked, this,
                   [this] { VyberSubjekt(true); });
    guard::connect(DAlog::lcTransport(), btnDosadO, &QPushButton::clicked, this, [this] { Dosad(true); });
    guard::connect(DAlog::lcTransport(), btnDosadP, &QPushButton::clicked, this, [this] { Dosad(false); });
    guard::connect(DAlog::lcTransport(), btnTazSpz, &QPushButton::clicked, this,
                   [this] { VyberVuz(edtTazSpz); });
    guard::connect(DAlog::lcTransport(), btnNavSpz, &QPushButton::clicked, this,
                   [this] { VyberVuz(edtNavSpz); });
    guard::connect(DAlog::lcTransport(), btnPriSpz, &QPushButton::clicked, this,
                   [this] { VyberVuz(edtPriSpz); });
    guard::connect(DAlog::lcTransport(), btnSmazTaz, &QPushButton::clicked, edtTazSpz, &TAEdit::clear);
    guard::connect(DAlog::lcTransport(), btnSmazNav, &QPushButton::clicked, edtNavSpz, &TAEdit::clear);
    guard::connect(DAlog::lcTransport(), btnSmazPri, &QPushButton::clicked, edtPriSpz, &TAEdit::clear);
    guard::connect(DAlog::lcTransport(), btnPodlimitni, &QPushButton::clicked, this, [this] {
        if (FParams.SetHlavicka)
            TfrmDAPodlimitniPreprava::OpenForm(FParams.SetHlavicka->database(), FIdPrepravy);
    });
    guard::connect(DAlog::lcTransport(), btnPodlimitniInfo, &QPushButton::clicked, this,
                   [this] { InfoPodlimitni(); });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // Picking another kind can disable and reset the manner of transport, so the state is worked
    // out again on each change; Zmena ignores the changes made while FPlni is set.
    guard::connect(DAlog::lcTransport(), boxKodDopr, &QComboBox::currentIndexChanged, this, [this] {
        AktualizujStav();
        Zmena();
    });
    guard::connect(DAlog::lcTransport(), boxZpusobPrepravy, &QComboBox::currentIndexChanged, this, [this] {
        AktualizujStav();
        Zmena();
    });
    guard::connect(DAlog::lcTransport(), edtDoprTel, &TAEdit::editingFinished, this,
                   [this] { AktualizujStav(); });
    for (TAEdit* e : {edtTazSpz, edtNavSpz, edtPriSpz, edtVagon, edtZasVodLet, edtDoprTel})
        guard::connect(DAlog::lcTransport(), e, &TAEdit::textChanged, this, [this] { Zmena(); });
}

TfrmDADopravceU::~TfrmDADopravceU() = default;

db::Database* TfrmDADopravceU::Db() const {
    return FParams.Dataset ? FParams.Dataset->database() : nullptr;
}

// Prefers the shared gVudadParams. Without it a private set is loaded on first use, for the
// ELP_EVIDENT of the header row or 0 without a header, and kept in FParVlastni, so later calls do
// not load again.
TVudadParams& TfrmDADopravceU::Par() {
    if (gVudadParams) return *gVudadParams;
    if (!FParVlastni) {
        FParVlastni = std::make_unique<TVudadParams>(Db());
        const qint64 evid =
            FParams.SetHlavicka ? FParams.SetHlavicka->asInt64(QStringLiteral("ELP_EVIDENT")) : 0;
        FParVlastni->p_Load(evid, TGeh::UserLogin(false), TVudadParams::TParamTyp::tpAll);
    }
    return *FParVlastni;
}

void TfrmDADopravceU::Zmena() {
    // Every change of a field or a choice counts, so that closing asks before it loses them.
    if (!FPlni) FModi = true;
}

QString TfrmDADopravceU::ZpusobPrepravy() const {
    return boxZpusobPrepravy->currentIndex() < 0 ? QString()
                                                 : TComboHelper::p_GetKODFromCombo(boxZpusobPrepravy);
}

int TfrmDADopravceU::DruhDopravy() const {
    return boxKodDopr->currentIndex() < 0 ? 0 : TComboHelper::p_GetIDFromCombo(boxKodDopr);
}

// An unknown code clears the selection instead of keeping the old one, and Priprav then turns that
// into the "-" entry. Case and outer spaces do not matter: " k " is looked up as "K".
void TfrmDADopravceU::NastavZpusob(const QString& pKod) {
    if (!TComboHelper::p_NastavComboPodleKODU(boxZpusobPrepravy, pKod.trimmed().toUpper()))
        boxZpusobPrepravy->setCurrentIndex(-1);
}

// Must run before the dialog is shown. FPlni stays set until the end so that the signals of the
// filled controls do not count as user changes, and FIdPrepravy, which Uloz writes into the row,
// is set here.
void TfrmDADopravceU::Priprav() {
    FPlni = true;
    db::DataSet* h = FParams.SetHlavicka;
    FIdPrepravy = h ? h->asInt64(QStringLiteral("ELP_ID")) : -1;
    db::DataSet* set = FParams.Dataset;
    if (FEdit && set) {
        if (!set->isNull(QStringLiteral("ELD_DRUH_DOPRAVY")))
            TComboHelper::p_NastavComboPodleID(boxKodDopr,
                                               int(set->asInt64(QStringLiteral("ELD_DRUH_DOPRAVY"))));
        if (!set->isNull(QStringLiteral("ELD_ZPUSOB_PREPRAVY")))
            NastavZpusob(set->asString(QStringLiteral("ELD_ZPUSOB_PREPRAVY")));
        edtTazSpz->setText(set->asString(QStringLiteral("ELD_REG_ZNAC_TAZ_VOZU")));
        edtNavSpz->setText(set->asString(QStringLiteral("ELD_REG_CIS_NAVESU")));
        edtPriSpz->setText(set->asString(QStringLiteral("ELD_REG_ZNAC_PRIVESU")));
        edtVagon->setText(set->asString(QStringLiteral("ELD_CIS_ZEL_VAGONU")));
        edtZasVodLet->setText(set->asString(QStringLiteral("ELD_CIS_VOD_LET_ZASILKY")));
        TDoprava dop;
        TUcastnik u;
        // The carrier is taken over only when both its row and the participant behind it load;
        // otherwise nothing is chosen, ZobrazDopravce leaves the fields empty and Kontroly will
        // ask for a carrier.
        if (dop.Load(Db(), set->asInt64(QStringLiteral("ELD_ID"))) && u.Load(Db(), dop.UCASTNIK_PREPRAVY))
            FVyberDopravce.SetVyberDopravce(u);
        ZobrazDopravce();
    } else {
        for (TAEdit* e : {edtTazSpz, edtNavSpz, edtPriSpz, edtVagon, edtZasVodLet}) e->clear();
        TVudadParams& par = Par();
        DAdbtlm::TSubjekt s;
        if (par.DosazovaniDopravce.Value() > 0 &&
            DAdbtlm::DA_NactiSubjekt(Db(), s, par.DosazovaniDopravce.Value())) {
            FVyberDopravce.SetVyberSubjekt(s);
            ZobrazDopravce();
        }
        // The parameter is used as a position in the list, not as the ID that DruhDopravy returns.
        // A value outside the list leaves the kind unselected, and Kontroly then insists on a
        // choice: with 5 entries, 4 is valid and 5 gives -1.
        const int druh = par.DosazovaniDopravceDruh.Value();
        boxKodDopr->setCurrentIndex(druh >= 0 && druh < boxKodDopr->count() ? druh : -1);
        // The manner comes from the header's ELP_ADR_TYP_PREP when the below-limit evaluation is
        // on and there is a header, else it is "V". AktualizujStav below still resets it to "-"
        // when the kind is not road.
        NastavZpusob(par.PocitatPodlimitni.Value() && h ? h->asString(QStringLiteral("ELP_ADR_TYP_PREP"))
                                                        : QStringLiteral("V"));
        edtTazSpz->setText(par.DosazovaniDopravceSpz.Value());
    }
    if (boxZpusobPrepravy->currentIndex() < 0) boxZpusobPrepravy->setCurrentIndex(0);
    AktualizujStav();
    btnOk->setEnabled(FParams.EnableOk);
    // Set after the first ZobrazDopravce, so that opening the dialog does not start the plate
    // questions of KontrolaSpz. FModi is cleared after all the filling, so a freshly opened dialog
    // can be closed without the question about saving.
    FFormShowing = true;
    FModi = false;
    FPlni = false;
}

void TfrmDADopravceU::ZobrazDopravce() {
    // The previous value is restored at the end instead of false, since Priprav calls this in the
    // middle of its own filling.
    const bool plni = FPlni;
    FPlni = true;
    const TVyberDopravce& v = FVyberDopravce;
    if (v.VybranDopravce()) {
        const TUcastnik& u = v.Ucastnik;
        edtDoprIco->setText(u.Ico8());
        edtDoprIczIcp->setText(u.IczIcp());
        edtDoprTel->setText(u.TEL);
        edtDoprNaz->setText(u.NAZEV);
        edtDoprUlice->setText(u.ULICE);
        edtDoprObec->setText(u.OBEC);
        edtDoprPsc->setText(u.PSC);
        edtDoprZuj->setText(u.ZUJ);
    } else if (v.VybranSubjekt()) {
        const DAdbtlm::TSubjekt& s = v.Subjekt;
        if (s.uTypSub.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) {
            edtDoprIco->setText(s.uIdentifikator);
            edtDoprIczIcp->setText(s.uInterniIcp);
        } else {
            edtDoprIco->setText(s.IcoAsString());
            edtDoprIczIcp->setText(TDAVudad::UrciIczNeboIcp(s));
        }
        edtDoprTel->setText(s.uTel);
        edtDoprNaz->setText(s.uNazev1);
        edtDoprUlice->setText(s.uUlice);
        edtDoprObec->setText(s.uObec);
        edtDoprPsc->setText(s.uPSC);
        edtDoprZuj->setText(s.uNUTS5);
    } else {
        for (TAEdit* e : {edtDoprIco, edtDoprIczIcp, edtDoprTel, edtDoprNaz, edtDoprUlice, edtDoprObec,
                          edtDoprPsc, edtDoprZuj})
            e->clear();
    }
    FPlni = plni;
    // Runs after FPlni is restored, so a plate the user agrees to remove counts as a change. A
    // participant without a subject has IdSub -1 and is not checked.
    if (FFormShowing && v.IdSub() >= 0) KontrolaSpz();
    AktualizujStav();
}

// Compares by ID_SUBSID, not by the subject itself, so a vehicle filed under a different subject
// with the same ID_SUBSID passes. If the carrier and the vehicle's subject both have 7, nothing is
// asked; a plate not found in VUZ counts as 0, differs from 7 and brings up the question.
void TfrmDADopravceU::KontrolaSpz() {
    db::Database* db = Db();
    if (!db) return;
    DAdbtlm::TSubjekt dopr;
    const qint64 sidDopr = DAdbtlm::DA_NactiSubjekt(db, dopr, FVyberDopravce.IdSub()) ? dopr.uIdSubSid : 0;
    db::Transaction* t = db->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    for (TAEdit* e : {edtTazSpz, edtNavSpz, edtPriSpz}) {
        const QString spz = e->text().trimmed();
        if (spz.isEmpty()) continue;
        db::Query q(t);
        q.setSql(
            QStringLiteral("select S.ID_SUBSID from VUZ V left join SUBJEKT S on S.ID_SUB = V.ID_SUB "
                           "where V.KOD_SPZ = :KOD_SPZ"));
        q.setParam(QStringLiteral("KOD_SPZ"), spz);
        q.execQuery();
        const qint64 sid = q.eof() ? 0 : q.asInt64(0);
        q.close();
        if (sid != sidDopr &&
            RIdiro::DA_BoxQuestYesNo(
                QStringLiteral(
                    "Registrační značka %1 nepatří pod IČO vybraného subjektu, chcete ji odstranit?")
                    .arg(spz)) == RIdiro::IDYES)
            e->clear();
    }
}

void TfrmDADopravceU::AktualizujStav() {
    if (FEdit && FVyberDopravce.VybranDopravce())
        TDAVudad::ZvyrazneniRozdiluSubjektu(Db(), FVyberDopravce.Ucastnik, edtDoprIco, edtDoprIczIcp,
                                            edtDoprTel, edtDoprNaz, edtDoprUlice, edtDoprObec, edtDoprPsc,
                                            edtDoprZuj);
    // Without a carrier there is no record to hold the phone, so the field stays locked until one
    // is chosen.
    edtDoprTel->setReadOnly(!FVyberDopravce.VybranDopravce() && !FVyberDopravce.VybranSubjekt());
    // Kind 1 is road transport. For other kinds the manner does not apply: the combo is disabled
    // and put back to "-". The blocker keeps this inner change from firing the handler that calls
    // this method again.
    const bool silnicni = DruhDopravy() == 1;
    boxZpusobPrepravy->setEnabled(silnicni);
    if (!silnicni && boxZpusobPrepravy->currentIndex() != 0) {
        const QSignalBlocker b(boxZpusobPrepravy);
        boxZpusobPrepravy->setCurrentIndex(0);
    }
    // InfoPodlimitni tests the same three conditions to tell the user what is still missing; a
    // change here needs one there.
    btnPodlimitni->setEnabled(silnicni && ZpusobPrepravy() == QLatin1String("K") &&
                              Par().PocitatPodlimitni.Value());
}

void TfrmDADopravceU::PrevezmiSubjekt(qint64 pIdSub) {
    DAdbtlm::TSubjekt s;
    if (!DAdbtlm::DA_NactiSubjekt(Db(), s, pIdSub)) return;
    FVyberDopravce.SetVyberSubjekt(s);
    ZobrazDopravce();
}

void TfrmDADopravceU::VyberSubjekt(bool pSFiltrem) {
    if (!btnSubDop->isEnabled()) return;
    qint64 id = FVyberDopravce.IdSub();
    // id goes in as the current carrier's subject and comes back as the picked one. The fixed
    // condition limits the choice to subjects with KOD_PRO '0'.
    if (!TDAVudad::LovSubjektFM(id, QStringLiteral("SUBJEKT.KOD_PRO = '0'"), pSFiltrem, false)) return;
    PrevezmiSubjekt(id);
    // ZobrazDopravce fills the edits under FPlni, which silences Zmena, so the change has to be
    // noted here.
    FModi = true;
}

// Takes the sender or the recipient as carrier by way of its linked subject, and prefers the
// subject in uIdSubSid: subject 30 with uIdSubSid 12 makes 12 the carrier, with 0 it stays 30.
// Without a link the carrier is left alone and just an empty phone is filled from the participant.
void TfrmDADopravceU::Dosad(bool pOdes) {
    if (!FParams.SetHlavicka) return;
    TUcastnik u;
    if (!u.Load(Db(), FParams.SetHlavicka->asInt64(pOdes ? QStringLiteral("ELP_ODESILATEL")
                                                         : QStringLiteral("ELP_PRIJEMCE"))))
        return;
    if (u.IDSUB > 0) {
        DAdbtlm::TSubjekt s, sidlo;
        if (DAdbtlm::DA_NactiSubjekt(Db(), s, u.IDSUB) &&
            DAdbtlm::DA_NactiSubjekt(Db(), sidlo, s.uIdSubSid > 0 ? s.uIdSubSid : s.uIdSub)) {
            FVyberDopravce.SetVyberSubjekt(sidlo);
            ZobrazDopravce();
        }
    }
    if (edtDoprTel->text().isEmpty()) edtDoprTel->setText(u.TEL);
    FModi = true;
}

// id carries the current carrier's subject in and the vehicle's subject out. Once the selection is
// confirmed the plate is taken in any case; the carrier follows through the same uIdSubSid step as
// in Dosad.
void TfrmDADopravceU::VyberVuz(TAEdit* pSpz) {
    QString spz = pSpz->text(), popis;
    const qint64 idDopr = FVyberDopravce.IdSub();
    qint64 id = idDopr;
    double tara = 0, nosnost = 0;
    if (!TfrmEVuzL::OpenForm(Db(), spz, popis, id, tara, nosnost, FParams.PathPrn, true)) return;
    FModi = true;
    pSpz->setText(spz);
    DAdbtlm::TSubjekt s, sidlo;
    if (id <= 0 || !DAdbtlm::DA_NactiSubjekt(Db(), s, id) ||
        !DAdbtlm::DA_NactiSubjekt(Db(), sidlo, s.uIdSubSid > 0 ? s.uIdSubSid : s.uIdSub))
        return;
    // There is no question when the carrier already fits or when IdSub gave -1: in the first case
    // nothing changes, in the second the vehicle's subject is taken at once. Otherwise the user
    // decides; ZobrazDopravce then checks the plates against the new carrier.
    if (sidlo.uIdSub != idDopr &&
        (idDopr <= 0 ||
         RIdiro::DA_BoxQuestYesNo(QStringLiteral("Aktualizovat dopravce podle vozu?")) == RIdiro::IDYES)) {
        FVyberDopravce.SetVyberSubjekt(sidlo);
        ZobrazDopravce();
    }
}

void TfrmDADopravceU::InfoPodlimitni() {
    if (!Par().PocitatPodlimitni.Value())
        RIdiro::DA_BoxInfo(
            QStringLiteral("Výpočet podlimitního množství nastavíte v parametrech VUREV - Tisk - ADR."));
    else if (DruhDopravy() == 1 && ZpusobPrepravy() == QLatin1String("K"))
        RIdiro::DA_BoxInfo(QStringLiteral("Klikněte na tlačítko 'Vyhodnotit podlimitní přepravu'"));
    else
        RIdiro::DA_BoxInfo(QStringLiteral(
            "Pro výpočet podlimitního množství musíte nejprve zvolit silniční a kusovou přepravu."));
}

bool TfrmDADopravceU::Kontroly() {
    const TVyberDopravce& v = FVyberDopravce;
    if (!v.VybranDopravce() && !v.VybranSubjekt()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Vyberte dopravce!"));
        return false;
    }
    if (boxKodDopr->currentIndex() < 0) {
        RIdiro::DA_BoxWarn(QStringLiteral("Vyberte druh dopravy!"));
        return false;
    }
    // An unselected manner gives an empty code and the first entry gives "-"; both count as not
    // chosen. Other kinds skip this, as the combo is disabled for them.
    if (DruhDopravy() == 1 && (ZpusobPrepravy().isEmpty() || ZpusobPrepravy() == QLatin1String("-"))) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zvolte způsob přepravy."));
        return false;
    }
    db::DataSet* h = FParams.SetHlavicka;
    if (!(h && h->asString(QStringLiteral("ELP_SPEC")).trimmed() == QLatin1String("1")) &&
        !TDAVudad::KontrolaIcaUcastnika(v.VybranDopravce() ? v.Ucastnik.NAZEV : v.Subjekt.uNazev1,
                                        v.IcoNeboIdentifikator()))
        return false;
    if (edtDoprTel->text().trimmed().size() > cMaxTelefon) {
        RIdiro::DA_BoxWarn(QStringLiteral("Telefon dopravce může mít max. %1 znaků.").arg(cMaxTelefon));
        edtDoprTel->setFocus();
        return false;
    }
    if (h && TTypOdesilateleClass::TypOdesilatele(h->value(QStringLiteral("ELP_TYP_ODESILATELE"))) ==
                 TTypOdesilatele::toMobSber) {
        const qint64 ico = v.VybranDopravce() ? v.Ucastnik.IcoAsInt() : v.Subjekt.uICO;
        // Both sides are padded through ico8, so text from the header and a number compare alike:
        // "00123456" and 123456 agree.
        if (ico8(ico) != ico8(h->asString(QStringLiteral("ODES_ICO")).trimmed().toLongLong())) {
            const int r = RIdiro::DA_MessageDlgButtons(
                QStringLiteral("Upozornění"),
                QStringLiteral(
                    "V případě odesílatele typu \"Mobilní zařízení ke sběru a výkupu odpadu\",\r\nmusí být "
                    "dopravce shodný s odesílatelem."),
                RIdiro::mtWarning, {RIdiro::mbYes, RIdiro::mbNo, RIdiro::mbCancel},
                {QStringLiteral("Pokračovat"), QStringLiteral("Opravit"), QStringLiteral("Storno")});
            // Yes goes on with the differing carrier, No puts the sender in as carrier and returns
            // to the dialog for another OK, and anything else just returns to it.
            if (r == RIdiro::mrNo) {
                Dosad(true);
                return false;
            }
            if (r != RIdiro::mrYes) return false;
        }
    }
    return true;
}

// Writes the participant first, because the carrier row stores its key, then posts the row and
// commits. A false result makes done keep the dialog open with the typed data in the fields.
bool TfrmDADopravceU::Uloz() {
    db::DataSet* set = FParams.Dataset;
    if (!set) return false;
    db::Transaction* t = set->transaction();
    try {
        if (FEdit)
            set->edit();
        else
            set->append();
        const QString tel = edtDoprTel->text().trimmed();
        qint64 idUcastnik = -1;
        if (FVyberDopravce.VybranDopravce()) {
            TUcastnik& u = FVyberDopravce.Ucastnik;
            if (edtDoprTel->text() != u.TEL) {
                u.TEL = tel;
                u.Update(Db());
            }
            idUcastnik = u.ID;
        } else {
            const DAdbtlm::TSubjekt& s = FVyberDopravce.Subjekt;
            qint64 idDopr = -1, idUc = -1;
            const qint64 editovany = FEdit ? set->asInt64(QStringLiteral("ELD_ID")) : -1;
            TUcastnik u;
            u.FillFromTSubjekt(s);
            u.TEL = tel;
            // The participant record is reused when the found carrier row is the one being edited.
            // Example: while row 40 is edited, a hit in row 40 updates its participant; a hit in
            // row 41, or none, inserts a new one. For a new row editovany is -1, so a participant
            // is inserted in each case.
            if (TDopravaClass::SubjektFigurujeVDopravcich(Db(), s, FIdPrepravy, idDopr, idUc) &&
                idDopr == editovany && editovany > 0) {
                u.ID = idUc;
                u.Update(Db());
                idUcastnik = idUc;
            } else {
                idUcastnik = u.Insert(Db());
            }
        }
        set->setValue(QStringLiteral("ELD_UCASTNIK_PREPRAVY"),
                      idUcastnik > 0 ? QVariant(idUcastnik) : QVariant());
        if (set->isNull(QStringLiteral("ELD_PORADI_DOPRAVCE")))
            set->setValue(QStringLiteral("ELD_PORADI_DOPRAVCE"),
                          TDopravaClass::NovePoradoveCisloDopravy(Db(), FIdPrepravy));
        const int druh = DruhDopravy();
        set->setValue(QStringLiteral("ELD_DRUH_DOPRAVY"), druh > 0 ? QVariant(druh) : QVariant());
        const QString zpusob = ZpusobPrepravy();
        // A disabled combo means a kind other than road, so the manner is stored as null whatever
        // the combo holds.
        set->setValue(QStringLiteral("ELD_ZPUSOB_PREPRAVY"),
                      boxZpusobPrepravy->isEnabled() && zpusob != QLatin1String("-") && !zpusob.isEmpty()
                          ? QVariant(zpusob)
                          : QVariant());
        set->setValue(QStringLiteral("ELD_REG_ZNAC_TAZ_VOZU"), text(edtTazSpz->text()));
        set->setValue(QStringLiteral("ELD_REG_CIS_NAVESU"), text(edtNavSpz->text()));
        set->setValue(QStringLiteral("ELD_REG_ZNAC_PRIVESU"), text(edtPriSpz->text()));
        set->setValue(QStringLiteral("ELD_CIS_ZEL_VAGONU"), text(edtVagon->text()));
        set->setValue(QStringLiteral("ELD_CIS_VOD_LET_ZASILKY"), text(edtZasVodLet->text()));
        set->setValue(QStringLiteral("ELD_PREPRAVA"), FIdPrepravy > 0 ? QVariant(FIdPrepravy) : QVariant());
        set->post();
        t->commitRetaining();
        // The key of a new row is read back after the post; OpenFormInsert hands it to the caller.
        if (!FEdit) FNewId = set->asInt64(QStringLiteral("ELD_ID"));
        FModi = false;
        return true;
    } catch (const std::exception& e) {
        // The row is taken out of edit or insert mode before the rollback, so a next attempt can
        // call edit() or append() afresh.
        if (set->state() != db::DataSetState::Browse) set->cancel();
        if (t && t->active()) t->rollbackRetaining();
        RIdiro::DA_BoxWarn(QStringLiteral("Záznam se nepodařilo uložit.\r\n") + zprava(e));
        return false;
    }
}

// OK, Storno and the window's close button all end here. Returning without calling the base keeps
// the dialog open. FUzaviram lets a second call made while closing pass straight through, without
// repeating the checks or the question.
void TfrmDADopravceU::done(int r) {
    if (FUzaviram) return QDialog::done(r);
    // Moving the focus makes the field being edited finish, so its editingFinished handler runs
    // before the checks read the values.
    btnOk->setFocus();
    if (r == QDialog::Accepted) {
        if (!Kontroly() || !Uloz()) return;
    } else if (FModi && btnOk->isEnabled()) {
        // A cancelled dialog with changes offers to save them; with OK disabled this question is
        // not asked, and No closes without saving. After Yes the result becomes Accepted, so the
        // callers treat it like OK.
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Byly provedeny změny, přejete si je uložit?")) ==
            RIdiro::IDYES) {
            if (!Kontroly() || !Uloz()) return;
            r = QDialog::Accepted;
        }
    }
    FUzaviram = true;
    QDialog::done(r);
}

void TfrmDADopravceU::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk, btnStorno)) QDialog::keyPressEvent(pEvent);
}

bool TfrmDADopravceU::eventFilter(QObject* pObj, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (pObj == edtTazSpz || pObj == edtNavSpz || pObj == edtPriSpz) {
            // Control characters and keys without text, such as the arrows, pass untouched. A
            // printable character goes through DA_KeyUpperAlnum: a null result drops it, a changed
            // one is inserted explicitly and the key consumed, since letting it through would type
            // the original too.
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
                QChar c = k->text().at(0);
                RIdiro::DA_KeyUpperAlnum(c);
                if (c.isNull()) return true;
                if (c != k->text().at(0)) {
                    static_cast<TAEdit*>(pObj)->insert(QString(c));
                    return true;
                }
            }
            return QDialog::eventFilter(pObj, pEvent);
        }
        const bool dopr = pObj == edtDoprIco || pObj == edtDoprIczIcp || pObj == edtDoprNaz ||
                          pObj == edtDoprUlice || pObj == edtDoprObec || pObj == edtDoprPsc ||
                          pObj == edtDoprZuj || pObj == edtDoprTel;
        if (dopr && btnSubDop->isEnabled()) {
            if (k->key() == Qt::Key_F9) {
                VyberSubjekt(k->modifiers() & Qt::ShiftModifier);
                return true;
            }
            // Ctrl pressed alone also arrives as a key and is left out. A combination that
            // SubShortCutGetValues does not accept falls through to the edit, so its own
            // shortcuts, such as copying, still reach it.
            if ((k->modifiers() & Qt::ControlModifier) && k->key() != Qt::Key_Control) {
                DAdbtlm::TSubjekt sub;
                if (TDAVudad::SubShortCutGetValues(Db(), k->key(), k->modifiers(), sub, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)) {
                    FVyberDopravce.SetVyberSubjekt(sub);
                    ZobrazDopravce();
                    FModi = true;
                    return true;
                }
            }
        }
    }
    return QDialog::eventFilter(pObj, pEvent);
}

bool TfrmDADopravceU::OpenFormInsert(const TfrmDADopravceUParams& pParams, qint64& pNewId) {
    TfrmDADopravceU f(pParams, false);
    f.Priprav();
    const bool ok = (OnExec ? OnExec(f) : f.exec()) == QDialog::Accepted;
    // pNewId is written only on success; after a cancelled dialog it keeps the caller's value.
    if (ok) pNewId = f.NewId();
    return ok;
}

bool TfrmDADopravceU::OpenFormEdit(const TfrmDADopravceUParams& pParams) {
    TfrmDADopravceU f(pParams, true);
    f.Priprav();
    return (OnExec ? OnExec(f) : f.exec()) == QDialog::Accepted;
}
