#include "fDAVudadParams.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "uDAVudad.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"
#include "uParametryKomunikace.h"
#include "DAerror.h"

std::function<void(TfrmDAVudadParams&)> TfrmDAVudadParams::OnExecModal;
std::function<void(db::Database*, qint64, QComboBox*, bool)> TfrmDAVudadParams::OnNaplnKomboNaklOdes;
QString TfrmDAVudadParams::HelpHost;

QString TfrmDAVudadParams::NavodHost() {
    db::Database* d = TGeh::Database(false);
    if (!d) return QString();
    return DAdbtlm::DA_ReadDbParamString(d, QStringLiteral("EVERYBODY"), TGeh::KodProg(false),
                                         QStringLiteral("IDLIST"), QStringLiteral("NavodHost"), QString())
        .trimmed();
}

using DAdbtlm::TDAOznaceniProvozovny;
using DAdbtlm::TSubjekt;

namespace {

QString Ico8(qint32 pIco) { return pIco > 0 ? QStringLiteral("%1").arg(pIco, 8, 10, QLatin1Char('0')) : QString(); }

void NaplnSifrovani(QComboBox* c) {
    c->clear();
    c->addItems({QStringLiteral("Bez šifrování"), QStringLiteral("SSL"), QStringLiteral("TSL")});
}

}  // namespace

TfrmDAVudadParams::TfrmDAVudadParams(std::unique_ptr<TVudadParams> pParams, QWidget* pParent)
    : TADialog(pParent), fvParams(std::move(pParams)) {
    setObjectName(QStringLiteral("frmDAVudadParams"));
    setWindowTitle(QStringLiteral("Parametry modulu VUREV"));
    resize(1180, 700);
    VytvorStranky();
    Vazby();
    Inicializace();
}

TfrmDAVudadParams::~TfrmDAVudadParams() = default;

// --- opening ------------------------------------------------------------------------

bool TfrmDAVudadParams::ZakazVstupu() {
    db::Database* d = TGeh::Database(false);
    const QString login = TGeh::UserLogin(false);
    if (TGeh::ProgIsOlm8()) return DAdbtlm::DA_MaZakaz(d, login, QStringLiteral("OLM_P_VUREV"));
    return DAdbtlm::DA_MaZakaz(d, login, QStringLiteral("BRASA_MOZNOSTIVSTUP"));
}

bool TfrmDAVudadParams::OpenForm(const QString& pSelectNode, bool pIPresZakaz, int pGSU) {
    if (!gVudadParams) throw DAerror::Exception(QStringLiteral("Nejsou načteny parametry VUREV!"));
    if (!pIPresZakaz && ZakazVstupu()) {
        RIdiro::DA_BoxError(QStringLiteral("Nemáte práva na vstup do parametrů programu!"));
        return false;
    }
    if (TGeh::ProgIsBrasa8(false) && gVudadParams->Db()) {
        quint16 rok = 0;
        if (RIdiro::DA_IsArchiveDb(gVudadParams->Db()->databaseName(), rok))
            RIdiro::DA_BoxWarn(QStringLiteral(
                "Chystáte se provést změny parametrů VUREV v archivní databázi!\r\n\r\nProvedené změny se projeví "
                "pouze v tomto archivu programu a v prostředí programu Brasa 8!"));
    }
    bool vysledek = false;
    {
        TfrmDAVudadParams f(gVudadParams->p_Clone());
        f.p_SelectTopic(pSelectNode.isEmpty() ? QStringLiteral("Obecné") : pSelectNode);
        QWidget* tab = pGSU == 0 ? f.tsGlobal : pGSU == 1 ? f.tsSklM : pGSU == 2 ? f.tsUser : nullptr;
        if (tab) {
            const int i = f.pgcParams->indexOf(tab);
            if (i >= 0 && f.pgcParams->isTabVisible(i)) f.pgcParams->setCurrentIndex(i);
        }
        vysledek = f.exec() == QDialog::Accepted;
    }
    gVudadParams->p_Load(gVudadParams->IdSub(), gVudadParams->Uziv(), TVudadParams::TParamTyp::tpAll);
    if (vysledek) TVudadRegistr::ObnovaDat();
    return vysledek;
}

int TfrmDAVudadParams::exec() {
    return ModalniBeh(
        bool(OnExecModal), [this] { return OdpovedZavrenim([this] { OnExecModal(*this); }); },
        "TfrmDAVudadParams: no display, the form is not shown");
}

void TfrmDAVudadParams::Zobrazeni() { fvZobrazen = true; }

void TfrmDAVudadParams::keyPressEvent(QKeyEvent* pEvent) {
    if (KlavesaOkStorno(pEvent, [this] { btnOk->click(); }, [this] { btnStorno->click(); })) return;
    TADialog::keyPressEvent(pEvent);
}

void TfrmDAVudadParams::done(int pResult) {
    if (!p_CloseQuery(pResult == QDialog::Accepted)) return;
    TADialog::done(pResult);
}

// --- initialisation -------------------------------------------------------------------

qint64 TfrmDAVudadParams::VybraneIdSub() const {
    const int i = boxIdSub->currentIndex();
    return i >= 0 && i < fvBoxIdSubArray.size() ? fvBoxIdSubArray.at(i) : 0;
}

void TfrmDAVudadParams::Inicializace() {
    fvPlneni = true;
    db::Database* d = fvParams->Db();
    fvIsAdmin = TGeh::UserHasAdminRights(fvParams->Uziv(), d);
    const QString prihlaseny = TGeh::UserLogin(false);
    fvZakazGlobal = DAdbtlm::DA_MaZakaz(d, prihlaseny, QStringLiteral("VUREV_PRIHLAS_GLOBAL"));
    fvZakazUziv = DAdbtlm::DA_MaZakaz(d, prihlaseny, QStringLiteral("VUREV_PRIHLAS_UZIV"));
    fvZakazEvid = DAdbtlm::DA_MaZakaz(d, prihlaseny, QStringLiteral("VUREV_PRIHLAS_EVID"));
    const bool olm = !TGeh::ProgIsBrasa8(false);

    boxUziv->clear();
    // Left open: a reader leaves the transaction to its owner.
    if (d && d->defaultTransaction() && !d->defaultTransaction()->active()) d->defaultTransaction()->start();
    if (d) {
        db::Query q(d->defaultTransaction());
        q.setSql(QStringLiteral("select LOGIN from UZIVATEL order by LOGIN"));
        q.execQuery();
        while (!q.eof()) {
            boxUziv->addItem(q.asString(0).trimmed());
            q.next();
        }
    }
    boxUziv->setCurrentIndex(boxUziv->findText(fvParams->Uziv(), Qt::MatchFixedString));
    boxUziv->setEnabled(fvIsAdmin);
    fvUzivIndex = boxUziv->currentIndex();

    boxIdSub->clear();
    fvBoxIdSubArray.clear();
    if (d) {
        db::Query q(d->defaultTransaction());
        q.setSql(TDAVudad::NaplnSkladovaMistaNeboEvidenty());
        q.execQuery();
        while (!q.eof()) {
            boxIdSub->addItem(q.asString(0));
            fvBoxIdSubArray.append(q.asInt64(1));
            q.next();
        }
    }
    int i = fvBoxIdSubArray.indexOf(fvParams->IdSub());
    if (i < 0 && !fvBoxIdSubArray.isEmpty()) i = 0;
    boxIdSub->setCurrentIndex(i);
    fvIdSubIndex = i;
    if (i >= 0 && fvBoxIdSubArray.at(i) != fvParams->IdSub())
        fvParams->p_Load(fvBoxIdSubArray.at(i), fvParams->Uziv(), TVudadParams::TParamTyp::tpAll);

    BarvaSklM();
    TPrepravaClass::NaplnKomboDruhyPrepravy(boxKodDopr);
    NaplnSifrovani(cmbNotifSifrovani);
    NaplnSifrovani(cmbNotifUSifrovani);

    pgcParams->setTabText(pgcParams->indexOf(tsSklM), olm ? QStringLiteral("Evident") : QStringLiteral("Skladové místo"));
    pnlOlmInfoEvid->setVisible(olm);
    rbSepnoLoginEvident->setText(olm ? QStringLiteral("Podle evidenta") : QStringLiteral("Podle skladového místa"));
    lblSepnoEvident->setText(olm ? QStringLiteral("Evident:") : QStringLiteral("Skl. místo:"));
    btnZobrazHeslo->setVisible(olm && fvIsAdmin);
    for (int n = 0; n < treeParams->topLevelItemCount(); ++n) {
        QTreeWidgetItem* it = treeParams->topLevelItem(n);
        if (!olm && it->text(0) == QStringLiteral("Generování evidence odpadů")) it->setDisabled(true);
    }
    grbGenerovaniTyp34->setEnabled(fvIsAdmin);
    rbGenNakl->setEnabled(fvIsAdmin);
    rbGenOdes->setEnabled(fvIsAdmin);
    edtUzivatel->setText(fvParams->Uziv());
    cmbPrijNakl->clear();
    if (d) {
        db::Query q(d->defaultTransaction());
        q.setSql(QStringLiteral(
            "select KOD_NAKL from NAKLODP\r\nwhere (KOD_NAKL LIKE 'B%') and (PLUS = 0) and (PARTNER = 0) and (NOT "
            "(KOD_NAKL IN ('BN6', 'BN16', 'BN7', 'BN17')))\r\norder by NAKLODP.KOD_NAKL, KOD_NAKL "));
        q.execQuery();
        while (!q.eof()) {
            cmbPrijNakl->addItem(q.asString(0).trimmed());
            q.next();
        }
    }
    cmbPrijNakl->setCurrentIndex(-1);
    cbBrasaPodporovatOdpVrak->setVisible(!olm);
    btnVrakInfo->setVisible(!olm);
    btnVychoziPrihlaseni->setVisible(fvIsAdmin);
    btnCopy->setEnabled(TGeh::UserHasAdminRights());

    DoOvladacu();
    NactiSubParams();
    fvPlneni = false;
    p_SelectTopic(QStringLiteral("Obecné"));
}

// In Brasa the storage place's own colour (SKL_MISTO.BARVA, a colour number with red
// in the lowest byte), else the button shadow.
void TfrmDAVudadParams::BarvaSklM() {
    QColor barva = palette().color(QPalette::Dark);
    db::Database* d = fvParams->Db();
    const qint64 id = VybraneIdSub();
    if (TGeh::ProgIsBrasa8(false) && d && id > 0 &&
        DIdedi::DA_SqlExists(QStringLiteral("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'SKL_MISTO' "
                                            "and RDB$FIELD_NAME = 'BARVA'"),
                             d)) {
        const qint64 c = DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 BARVA from SKL_MISTO where ID_SUB = :ID"),
                                                d, nullptr, 0, {{QStringLiteral("ID"), id}});
        if (c > 0) barva = QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    }
    QPalette p = pnlS->palette();
    p.setColor(QPalette::Window, barva);
    // The strip's texts in black or white, whichever reads better on its colour, also
    // while the strip is disabled (the style's disabled grey is unreadable on it).
    const QColor text = KontrastniText(barva);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::WindowText, text);
    pnlS->setPalette(p);
    pnlS->setAutoFillBackground(true);
}

namespace {

// The relative luminance of a colour (sRGB).
double jas(const QColor& pBarva) {
    auto slozka = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * slozka(pBarva.redF()) + 0.7152 * slozka(pBarva.greenF()) + 0.0722 * slozka(pBarva.blueF());
}

}  // namespace

double TfrmDAVudadParams::Kontrast(const QColor& pA, const QColor& pB) {
    const double a = jas(pA), b = jas(pB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor TfrmDAVudadParams::KontrastniText(const QColor& pPozadi) {
    const QColor cerna(Qt::black), bila(Qt::white);
    return Kontrast(cerna, pPozadi) >= Kontrast(bila, pPozadi) ? cerna : bila;
}

void TfrmDAVudadParams::NactiSubParams() {
    const bool plneni = fvPlneni;
    fvPlneni = true;
    edtSepnoLoginSubParams->clear();
    edtSepnoHesloSubParams->clear();
    lblSepnoLoginEvident->clear();
    const qint64 id = VybraneIdSub();
    db::Database* d = fvParams->Db();
    if (id > 0 && d) {
        TSubjekt s;
        if (DAdbtlm::DA_NactiSubjekt(d, s, id))
            lblSepnoLoginEvident->setText(QStringLiteral("%1, %2, %3")
                                              .arg(Ico8(s.uICO), TDAOznaceniProvozovny::GetIdentifikator(s), s.uNazev1));
        const qint64 sidlo = DIdedi::DA_SqlGetInt64(QStringLiteral("select ID_SUBSID from SUBJEKT where ID_SUB = :ID"),
                                                    d, nullptr, -1, {{QStringLiteral("ID"), id}});
        if (sidlo > 0) {
            edtSepnoLoginSubParams->setText(DAdbtlm::DA_ReadSubParam(d, sidlo, QStringLiteral("OLM"),
                                                                     QStringLiteral("SEPNO"), QStringLiteral("Login"),
                                                                     QString()));
            const QString h = DAdbtlm::DA_ReadSubParam(d, sidlo, QStringLiteral("OLM"), QStringLiteral("SEPNO"),
                                                       QStringLiteral("Heslo"), QString());
            edtSepnoHesloSubParams->setText(
                h.isEmpty() ? QString() : ZIRiraz::DA_Decrypt(h, TParametryKomunikace::KlicHeslaEvidenta));
        }
    }
    fvSubParamChanged = false;
    fvPlneni = plneni;
}

void TfrmDAVudadParams::UlozSubParams() {
    db::Database* d = fvParams->Db();
    const qint64 id = VybraneIdSub();
    if (!d || id <= 0) return;
    const qint64 sidlo = DIdedi::DA_SqlGetInt64(QStringLiteral("select ID_SUBSID from SUBJEKT where ID_SUB = :ID"), d,
                                                nullptr, -1, {{QStringLiteral("ID"), id}});
    if (sidlo <= 0) return;
    const QString heslo = edtSepnoHesloSubParams->text();
    DAdbtlm::DA_WriteSubParam(d, sidlo, QStringLiteral("OLM"), QStringLiteral("SEPNO"), QStringLiteral("Login"),
                              edtSepnoLoginSubParams->text(), false, false);
    DAdbtlm::DA_WriteSubParam(d, sidlo, QStringLiteral("OLM"), QStringLiteral("SEPNO"), QStringLiteral("Heslo"),
                              heslo.isEmpty() ? QString()
                                              : ZIRiraz::DA_Encrypt(heslo, TParametryKomunikace::KlicHeslaEvidenta),
                              true, false);
    fvSubParamChanged = false;
}

// --- copying between the parameters and the controls --------------------------------------

void TfrmDAVudadParams::DoOvladacu() {
    const bool plneni = fvPlneni;
    fvPlneni = true;
    fvFixCheckBox = true;
    for (const TVazba& v : fvVazby) v.DoOvladacu();
    fvFixCheckBox = false;
    ZobrazSubjekt(btnPartner, fvParams->GenEvidOdesilatelPartner.Value());
    ZobrazSubjekt(btnSubDop, fvParams->DosazovaniDopravce.Value());
    NaplnNaklOdes();
    fvPlneni = plneni;
    p_Povoleni();
    PravidlaKontrol();
}

void TfrmDAVudadParams::ZOvladacu() {
    for (const TVazba& v : fvVazby) v.ZOvladacu();
}

void TfrmDAVudadParams::ZobrazSubjekt(QPushButton* pTlacitko, qint64 pIdSub) {
    TSubjekt s;
    const bool nalezen = pIdSub >= 1 && fvParams->Db() && DAdbtlm::DA_NactiSubjekt(fvParams->Db(), s, pIdSub);
    pTlacitko->setProperty("tag", nalezen ? pIdSub : qint64(0));
    if (pTlacitko == btnPartner) {
        edtPartner->setText(nalezen ? s.uNazev1 : QString());
        return;
    }
    edtDoprNaz->setText(nalezen ? s.uNazev1 : QString());
    edtDoprIco->setText(nalezen ? Ico8(s.uICO) : QString());
    edtDoprZuj->setText(nalezen ? s.uNUTS5 : QString());
    edtDoprNaz->setToolTip(nalezen ? TDAOznaceniProvozovny::GetIdentifikator(s) : QString());
}

void TfrmDAVudadParams::NaplnNaklOdes() {
    if (!OnNaplnKomboNaklOdes) return;
    const int i = cmbNaklOdes->currentIndex();
    OnNaplnKomboNaklOdes(fvParams->Db(), btnPartner->property("tag").toLongLong(), cmbNaklOdes,
                         boxOdesParova->isChecked());
    cmbNaklOdes->setCurrentIndex(i < cmbNaklOdes->count() ? i : -1);
}

// --- topics ------------------------------------------------------------------------------

void TfrmDAVudadParams::p_SelectTopic(const QString& pText) {
    QTreeWidgetItem* cil = nullptr;
    for (int n = 0; n < treeParams->topLevelItemCount() && !cil; ++n)
        if (treeParams->topLevelItem(n)->text(0).compare(pText, Qt::CaseInsensitive) == 0 &&
            !treeParams->topLevelItem(n)->isDisabled())
            cil = treeParams->topLevelItem(n);
    if (!cil) cil = treeParams->topLevelItem(0);
    treeParams->setCurrentItem(cil);
    ApplyTopic();
}

void TfrmDAVudadParams::ApplyTopic() {
    QTreeWidgetItem* uzel = treeParams->currentItem();
    if (!uzel) return;
    if (uzel->isDisabled()) {
        treeParams->setCurrentItem(fvVybranyUzel);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QWidget* predtim = pgcParams->currentWidget();
    const bool maSklM = boxIdSub->count() > 0;
    bool g = false, s = false, u = false;
    for (const TViewPanel& p : fvPanels) {
        const bool vybrany = p.fvName == uzel->text(0);
        if (p.fvPnlGlobal) p.fvPnlGlobal->setVisible(vybrany);
        if (p.fvPnlSklM) {
            p.fvPnlSklM->setVisible(vybrany);
            p.fvPnlSklM->setEnabled(maSklM);
        }
        if (p.fvPnlUser) p.fvPnlUser->setVisible(vybrany);
        if (vybrany) {
            g = p.fvPnlGlobal;
            s = p.fvPnlSklM;
            u = p.fvPnlUser;
        }
    }
    pnlS->setEnabled(maSklM);
    pgcParams->setTabVisible(pgcParams->indexOf(tsGlobal), g);
    pgcParams->setTabVisible(pgcParams->indexOf(tsSklM), s);
    pgcParams->setTabVisible(pgcParams->indexOf(tsUser), u);
    const int pi = pgcParams->indexOf(predtim);
    if (pi >= 0 && pgcParams->isTabVisible(pi))
        pgcParams->setCurrentIndex(pi);
    else
        pgcParams->setCurrentWidget(g ? tsGlobal : s ? tsSklM : tsUser);
    if (fvVybranyUzel && fvVybranyUzel != uzel) {
        QFont f = fvVybranyUzel->font(0);
        f.setBold(false);
        fvVybranyUzel->setFont(0, f);
    }
    QFont f = uzel->font(0);
    f.setBold(true);
    uzel->setFont(0, f);
    fvVybranyUzel = uzel;
    QApplication::restoreOverrideCursor();
}

// --- switching the user or the storage place ---------------------------------------------

void TfrmDAVudadParams::PrepniUzivatele(int pIndex) {
    if (fvPlneni || pIndex == fvUzivIndex || pIndex < 0) return;
    if (!p_CloseQuery(false)) {
        fvPlneni = true;
        boxUziv->setCurrentIndex(fvUzivIndex);
        fvPlneni = false;
        return;
    }
    fvProbihaPrepinaniUsera = true;
    fvUzivIndex = pIndex;
    fvParams->p_Load(fvParams->IdSub(), boxUziv->itemText(pIndex), TVudadParams::TParamTyp::tpAll);
    edtUzivatel->setText(fvParams->Uziv());
    DoOvladacu();
    fvProbihaPrepinaniUsera = false;
}

void TfrmDAVudadParams::PrepniSklMisto(int pIndex) {
    if (fvPlneni || pIndex == fvIdSubIndex || pIndex < 0) return;
    if (!p_CloseQuery(false)) {
        fvPlneni = true;
        boxIdSub->setCurrentIndex(fvIdSubIndex);
        fvPlneni = false;
        return;
    }
    fvIdSubIndex = pIndex;
    fvParams->p_Load(fvBoxIdSubArray.at(pIndex), fvParams->Uziv(), TVudadParams::TParamTyp::tpAll);
    DoOvladacu();
    NactiSubParams();
    BarvaSklM();
}

// --- saving and closing -------------------------------------------------------------------

bool TfrmDAVudadParams::KontrolaNotifikaci() {
    const QString otazka = QStringLiteral(
        "Nejsou definovány všechny potřebné %1 parametry pro zasílání notifikací e-mailem. Zasílání notifikací "
        "nebude fungovat korektně.\r\nOpravdu si přejete uložit nekompletní parametry?");
    if (grpNotifyUZasilat->isChecked()) {
        const bool vlastni = chkNotifUVlastniSMTP->isChecked();
        const QString server = (vlastni ? edtNotifUSmtp : edtNotifSMTP)->text().trimmed();
        const QString port = (vlastni ? edtNotifUPort : edtNotifPort)->text().trimmed();
        const QString odes = (vlastni ? edtNotifUAdrOdes : edtNotifAdrOdes)->text().trimmed();
        const int sifr = (vlastni ? cmbNotifUSifrovani : cmbNotifSifrovani)->currentIndex();
        const bool akce = chkNotifUOhlaseni->isChecked() || chkNotifUOprava->isChecked() ||
                          chkNotifUPotvrzeni->isChecked() || chkNotifUZruseni->isChecked() ||
                          chkNotifUStorno->isChecked();
        const bool uplne = !server.isEmpty() && !odes.isEmpty() && !port.isEmpty() && port != QStringLiteral("0") &&
                           sifr >= 0 && akce;
        if (!uplne && RIdiro::DA_BoxQuestYesNo(otazka.arg(QStringLiteral("uživatelské"))) != RIdiro::IDYES)
            return false;
    }
    bool ok = false;
    const int port = edtNotifPort->text().trimmed().toInt(&ok);
    const int p = ok ? port : 0;
    const bool server = !edtNotifSMTP->text().trimmed().isEmpty();
    const bool odes = !edtNotifAdrOdes->text().trimmed().isEmpty();
    const int sifr = cmbNotifSifrovani->currentIndex();
    const bool prazdne = !server && p == 0 && sifr <= 0 && !odes;
    const bool uplne = server && p > 0 && sifr >= 0 && odes;
    if (!prazdne && !uplne) return RIdiro::DA_BoxQuestYesNo(otazka.arg(QStringLiteral("globální"))) == RIdiro::IDYES;
    return true;
}

void TfrmDAVudadParams::Ulozit() {
    fvParams->p_Save(TVudadParams::TParamTyp::tpAll, 0, QString());
    UlozSubParams();
}

bool TfrmDAVudadParams::p_CloseQuery(bool pOk) {
    if (pOk && !KontrolaNotifikaci()) return false;
    ZOvladacu();
    if (!fvParams->p_IsZmena() && !fvSubParamChanged) return true;
    if (pOk) {
        Ulozit();
        return true;
    }
    const int a = RIdiro::DA_BoxQuestYesNoCancel(QStringLiteral("Došlo ke změně parametrů.\r\n\r\nChcete změny uložit?"));
    if (a == RIdiro::IDCANCEL) return false;
    if (a == RIdiro::IDYES) Ulozit();
    return true;
}

void TfrmDAVudadParams::p_Kopirovani() {
    if (!p_CloseQuery(false)) return;
    if (!TfrmDAVudadParamsCopy::p_Copy(fvParams->IdSub(), fvParams->Uziv(), fvParams->Db())) return;
    fvParams->p_Load(fvParams->IdSub(), fvParams->Uziv(), TVudadParams::TParamTyp::tpAll);
    DoOvladacu();
}
