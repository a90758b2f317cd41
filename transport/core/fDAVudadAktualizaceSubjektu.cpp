/*
 * Checks what a change of a subject's data would put out of agreement, warns in a modal window and
 * answers whether the change may go ahead. The static p_Aktualizuj overloads fill a window object
 * and run p_Kontrola, which compares the data, unhides a panel per finding and opens the window if
 * there is one. Whether fvNewSubjekt is set decides the mode throughout: with it the proposed data
 * are compared and nothing is written, without it the first participant is compared and
 * p_Potvrzeni writes that participant's data to SUBJEKT. The fields must be filled before
 * p_Kontrola, and findings travel between the steps as the hidden flag of the panels.
 */
#include "fDAVudadAktualizaceSubjektu.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "ABitBtn.h"
#include "AImage.h"
#include "ActionGuard.h"
#include "DAerror.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "fDAVudadPorovnaniSubjektuMulti.h"
#include "TransactionGuard.h"
#include "uDAVudad.h"
#include "uDAVudadKontroly.h"
#include "uGlobalEventHandler.h"

using Porovnani = TDAVudadPorovnaniSubjektu;

// Empty until the program assigns it; btnVyskytClick tests it before the call, because calling an
// empty std::function throws.
TfrmDAVudadAktualizaceSubjektu::TPrehledVyskytu TfrmDAVudadAktualizaceSubjektu::OnPrehledVyskytu;

namespace {

constexpr int kSirka = 520;

QLabel* popisek(QWidget* pParent, const char* pName, const QString& pText, bool pTucne = false) {
    auto* l = new QLabel(pText, pParent);
    l->setObjectName(QString::fromLatin1(pName));
    l->setWordWrap(true);
    if (pTucne) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QFrame* cara(QWidget* pParent, const char* pName) {
    auto* f = new QFrame(pParent);
    f->setObjectName(QString::fromLatin1(pName));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

TAImage* obrazek(QWidget* pParent, const char* pName) {
    auto* i = new TAImage(pParent);
    i->setObjectName(QString::fromLatin1(pName));
    i->SetImageList(dTlmImgList::dmTlmImgList()->imgList16);
    i->SetImageIndex(50);
    i->setGeometry(8, 8, 16, 16);
    return i;
}

TABitBtn* tlacitko(QWidget* pParent, const char* pName, const QString& pText, int pImage) {
    auto* b = new TABitBtn(pText, pParent);
    b->setObjectName(QString::fromLatin1(pName));
    b->SetImages(dTlmImgList::dmTlmImgList()->imgList16);
    b->SetImageIndex(pImage);
    return b;
}

// A finding panel: picture, heading, text and an optional button.
QFrame* panel(QWidget* pParent, const char* pName, TAImage*& pImage, const char* pImageName, QLabel*& pNadpis,
              const char* pNadpisName, const QString& pNadpisText, QLabel*& pText, const char* pTextName,
              const QString& pTextText) {
    // The picture, heading and text go back through the reference parameters, because the window
    // keeps them as members. The panel starts hidden, since an unhidden one counts as a finding.
    auto* p = new QFrame(pParent);
    p->setObjectName(QString::fromLatin1(pName));
    pImage = obrazek(p, pImageName);
    pNadpis = popisek(p, pNadpisName, pNadpisText, true);
    pNadpis->setGeometry(32, 6, kSirka - 50, 18);
    pText = popisek(p, pTextName, pTextText);
    pText->setGeometry(32, 26, kSirka - 50, 34);
    p->resize(kSirka - 16, 64);
    p->hide();
    return p;
}

}  // namespace

TfrmDAVudadAktualizaceSubjektu::TfrmDAVudadAktualizaceSubjektu(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAVudadAktualizaceSubjektu"));
    setWindowTitle(QStringLiteral("Změna údajů subjektu"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = popisek(this, "Label1", QStringLiteral("UPOZORNĚNÍ"), true);
    Label1->setGeometry(8, 8, kSirka - 16, 20);
    Shape1 = cara(this, "Shape1");
    Shape1->setGeometry(8, 30, kSirka - 16, 2);
    fvLabel2Format = QStringLiteral("Při změně údajů subjektu \"%1\" je třeba zohlednit následující skutečnosti:");
    Label2 = popisek(this, "Label2", fvLabel2Format.arg(QString()));
    Label2->setGeometry(8, 38, kSirka - 16, 34);

    pnlJinaPreprava = panel(this, "pnlJinaPreprava", AImage1, "AImage1", Label4, "Label4",
                            QStringLiteral("Subjekt je propojen s účastníky jiných přeprav v evidenci VUREV"), Label5,
                            "Label5", QStringLiteral("Změna může změnit shodu údajů tohoto subjektu a daných účastníků."));
    btnJinaPreprava = tlacitko(pnlJinaPreprava, "btnJinaPreprava", QStringLiteral("Zobrazit podrobnosti"), -1);
    btnJinaPreprava->setGeometry(kSirka - 200, 62, 180, 24);
    // Taller than the 64 set by panel: the button starts at 62 and is 24 high, so it ends at 86.
    pnlJinaPreprava->resize(kSirka - 16, 90);
    guard::connect(DAlog::lcTransport(), btnJinaPreprava, &QPushButton::clicked, this,
                   [this] { btnJinaPrepravaClick(); });
    Shape2 = cara(this, "Shape2");

    pnlJineEvidence = panel(
        this, "pnlJineEvidence", AImage2, "AImage2", Label6, "Label6",
        QStringLiteral("Subjekt má vazby v evidenci odpadů a/nebo skladových pohybů"), Label7, "Label7",
        QStringLiteral("Vybraný subjekt je již použitý jako evident nebo partner v evidenci odpadů a/nebo skladových "
                       "pohybů, které budou změnou údajů dotčeny."));
    ABitBtn1 = tlacitko(pnlJineEvidence, "ABitBtn1", QStringLiteral("Zobrazit využití subjektů v databázi"), -1);
    ABitBtn1->setGeometry(kSirka - 280, 62, 260, 24);
    pnlJineEvidence->resize(kSirka - 16, 90);
    guard::connect(DAlog::lcTransport(), ABitBtn1, &QPushButton::clicked, this, [this] { btnVyskytClick(); });
    Shape3 = cara(this, "Shape3");

    pnlJinyDunsel = panel(this, "pnlJinyDunsel", AImage3, "AImage3", Label8, "Label8",
                          QStringLiteral("Údaje subjektu nebudou odpovídat databázi Dunsel"), Label9, "Label9",
                          QStringLiteral("Údaje subjektu se po změně nebudou shodovat s databází Dunsel. To může "
                                         "způsobit potíže například při odesílání ročního hlášení."));
    Shape4 = cara(this, "Shape4");

    lblKlicove = popisek(this, "lblKlicove", QStringLiteral("Předmětem změny jsou klíčové údaje pro evidenci odpadů."),
                         true);
    Label3 = popisek(this, "Label3", QStringLiteral("Přejete si přesto provést změnu údajů u subjektu?"));
    cbKontrolaIUDalsichSubjektu = new QCheckBox(QStringLiteral("Provádět tuto kontrolu i u dalších subjektů"), this);
    cbKontrolaIUDalsichSubjektu->setObjectName(QStringLiteral("cbKontrolaIUDalsichSubjektu"));
    // Ticked from the start, because the new-data entry point reads the box even if the window
    // never opened; the caller is then told to go on checking further subjects.
    cbKontrolaIUDalsichSubjektu->setChecked(true);
    cbKontrolaIUDalsichSubjektu->hide();

    btnYes = tlacitko(this, "btnYes", QStringLiteral("Ano"), 43);
    btnNo = tlacitko(this, "btnNo", QStringLiteral("Ne"), 44);
    guard::connect(DAlog::lcTransport(), btnYes, &QPushButton::clicked, this,
                   [this] { done(QDialog::Accepted); });
    guard::connect(DAlog::lcTransport(), btnNo, &QPushButton::clicked, this,
                   [this] { done(QDialog::Rejected); });
    for (QWidget* w : {static_cast<QWidget*>(Shape2), static_cast<QWidget*>(Shape3), static_cast<QWidget*>(Shape4),
                       static_cast<QWidget*>(lblKlicove)})
        w->hide();
}

TfrmDAVudadAktualizaceSubjektu::~TfrmDAVudadAktualizaceSubjektu() = default;

void TfrmDAVudadAktualizaceSubjektu::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    if (pEvent->key() == Qt::Key_F12) {
        if (btnYes->isEnabled()) done(QDialog::Accepted);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// The yes button and F12 both end here. When p_Potvrzeni returns false, on a refused question or a
// failed write, QDialog::done is not called and exec() keeps running, so the user can try again or
// choose no.
void TfrmDAVudadAktualizaceSubjektu::done(int pResult) {
    if (pResult == QDialog::Accepted && !p_Potvrzeni()) return;
    QDialog::done(pResult);
}

bool TfrmDAVudadAktualizaceSubjektu::existuje(const QString& pSql) {
    return DIdedi::DA_SqlExists(pSql, fvDb, {{QStringLiteral("ID_SUB"), fvIdSub}});
}

// Reads the database anew on each call. In participant mode the first participant stands for the
// whole list, and an empty list counts as agreement. pJenDopravce is passed on to the comparison,
// which is why p_Kontrola has to call this repeatedly.
TfrmDAVudadAktualizaceSubjektu::Stav TfrmDAVudadAktualizaceSubjektu::porovnani(bool pJenDopravce) {
    if (fvNewSubjekt) {
        TDAVudadPorovnaniSubjektuEdits ulozeny;
        Porovnani::p_NaplnSubjekt(fvIdSub, ulozeny, fvDb);
        return Porovnani::p_Porovnej(ulozeny, *fvNewSubjekt, pJenDopravce, false);
    }
    if (fvIdUcastnici.isEmpty()) return Stav::tsShoda;
    return Porovnani::p_PorovnejUcastnikSubjekt(fvIdUcastnici.first(), fvIdSub, fvDb, pJenDopravce);
}

// The order is fixed: the block for subjects with their own VUREV transports, linked participants,
// waste records, Dunsel, then the layout and the answer. True means that the change may go ahead,
// and in participant mode that it has already been written.
bool TfrmDAVudadAktualizaceSubjektu::p_Kontrola() {
    const TVudadKontroly& k = gVudadKontroly();
    lblKlicove->hide();

    QString nazev;
    DAdbtlm::DA_GetSubjektNazev1(fvDb, nazev, fvIdSub);
    Label2->setText(fvLabel2Format.arg(nazev));

    Stav stav = porovnani(false);
    // This step ignores the settings in k, because it can forbid the change outright. A changed
    // IČO or identifier is refused with no choice, while another key difference leads to a
    // question. The state is tested first, so the query runs just for key differences.
    if (Porovnani::p_IsKlicove(stav) &&
        existuje(QStringLiteral("select first 1 1 from ELP_PREPRAVA where ELP_EVIDENT = :ID_SUB"))) {
        if (stav == Stav::tsKlicoveIcoIczIcp) {
            RIdiro::DA_BoxError(QStringLiteral("Pod tímto subjektem je vedena evidence VUREV, a proto u něj nelze "
                                               "změnit IČO ani Identifikátor."));
            return false;
        }
        if (RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral(
                "Změna ZÚJ evidenta VUREV se promítne do průběžné evidence odpadů. Tím vznikne rozdíl proti "
                "ohlášené ZÚJ v SEPNO.\r\n\r\nPřejete si i přesto pokračovat?")) != RIdiro::IDYES)
            return false;
    }

    // Participants of other transports linked to the subject.
    pnlJinaPreprava->hide();
    // vyber selects the participants linked to the subject and stays as it is; jine is a copy that
    // is narrowed in participant mode. With new data the two are equal.
    const QString vyber = TDAVudad::GetSqlPrepravaVyber(false) + QStringLiteral(" and (U.ELU_IDSUB = :ID_SUB)");
    QString jine = vyber;
    QVariantMap params{{QStringLiteral("ID_SUB"), fvIdSub}};
    if (!fvNewSubjekt && !fvIdUcastnici.isEmpty()) {
        QStringList mista;
        // One placeholder is bound per key, which keeps the values out of the SQL text. For keys
        // 15 and 27 the condition becomes "and (U.ELU_ID not in (:U0, :U1))" with U0 = 15 and U1 =
        // 27, so the participants being taken over are not reported as links of their own.
        for (qsizetype i = 0; i < fvIdUcastnici.size(); ++i) {
            mista << QStringLiteral(":U%1").arg(i);
            params.insert(QStringLiteral("U%1").arg(i), fvIdUcastnici[i]);
        }
        jine += QStringLiteral(" and (U.ELU_ID not in (%1))").arg(mista.join(QStringLiteral(", ")));
    }
    const QString sqlJine = TDAVudad::GetSqlUcastniku(QStringLiteral("U.ELU_ID"), QStringLiteral("U.ELU_ID"),
                                                      QStringLiteral("U.ELU_ID"), QStringLiteral("U.ELU_ID"), jine,
                                                      jine, jine, jine);
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from (\r\n%1\r\n)").arg(sqlJine), fvDb, params)) {
        bool jenDopravci = false;
        if (fvNewSubjekt) {
            jenDopravci = Porovnani::p_JsouVsechnoDopravci(vyber, fvDb, {{QStringLiteral("ID_SUB"), fvIdSub}});
        } else {
            QStringList mista;
            QVariantMap p;
            // The list overload of p_Aktualizuj returns early on an empty list, so the "in (...)"
            // condition below has at least one placeholder.
            for (qsizetype i = 0; i < fvIdUcastnici.size(); ++i) {
                mista << QStringLiteral(":U%1").arg(i);
                p.insert(QStringLiteral("U%1").arg(i), fvIdUcastnici[i]);
            }
            jenDopravci = Porovnani::p_JsouVsechnoDopravci(
                QStringLiteral("(U.ELU_ID in (%1))").arg(mista.join(QStringLiteral(", "))), fvDb, p);
        }
        stav = porovnani(jenDopravci);
        const bool klicove = Porovnani::p_IsKlicove(stav);
        // Minor and key differences have separate settings: a key difference with KontrolyPreprava
        // off shows no panel, even if KontrolyPrepravaVedlejsi is on.
        if ((k.KontrolyPrepravaVedlejsi && stav == Stav::tsVedleji) || (k.KontrolyPreprava && klicove)) {
            pnlJinaPreprava->show();
            if (klicove) lblKlicove->show();
        }
    }

    // Waste records and stock movements.
    stav = porovnani(false);
    // stav was just computed again without the carrier limit, since the step above may have
    // overwritten it with a limited result. This state and this flag serve both the waste records
    // and the Dunsel step.
    const bool klicove = Porovnani::p_IsKlicove(stav);
    pnlJineEvidence->hide();
    if ((k.KontrolyEvidenceVedlejsi && stav == Stav::tsVedleji) || (k.KontrolyEvidence && klicove)) {
        // One hit is enough for the panel, so the loop stops there and the remaining tables are
        // not asked.
        for (const char* sql : {"select first 1 1 from ODPEVI where ID_SUB = :ID_SUB or ID_SUBP = :ID_SUB",
                                "select first 1 1 from ZMENA where ID_SUB = :ID_SUB or ID_SUBM = :ID_SUB",
                                "select first 1 1 from ZME_SVO where ID_SUBM = :ID_SUB"}) {
            if (existuje(QString::fromLatin1(sql))) {
                pnlJineEvidence->show();
                break;
            }
        }
        // isHidden() is asked, not isVisible(): before exec() the window is not on screen, and
        // isVisible() would be false even for a panel that has just been shown.
        if (!pnlJineEvidence->isHidden() && klicove) lblKlicove->show();
    }

    // The register database Dunsel.
    pnlJinyDunsel->hide();
    if ((k.KontrolyDunselVedlejsi && stav == Stav::tsVedleji) || (k.KontrolyDunsel && klicove)) {
        try {
            p_KontrolaDunsel();
            if (!pnlJinyDunsel->isHidden() && klicove) lblKlicove->show();
        } catch (const std::exception&) {
            // The register is an advisory source: a failure here does not stop the check.
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Kontrola podle DUNSEL selhala"));
        }
    }

    rozvrhni();
    const bool nalez = !pnlJinaPreprava->isHidden() || !pnlJineEvidence->isHidden() || !pnlJinyDunsel->isHidden();
    // With a finding the confirmation runs inside done() on a yes, so it must not be called here
    // again. Without one the window stays closed: new data pass at once, while participant mode
    // asks its question and writes.
    if (nalez) return exec() == QDialog::Accepted;
    return p_Potvrzeni();
}

// Without a register database, without data to compare or when p_NaplnUcastnikDunsel returns
// false, the panel stays hidden, so a source that gives nothing does not count as a finding.
void TfrmDAVudadAktualizaceSubjektu::p_KontrolaDunsel() {
    if (!fvDbDunsel) return;
    if (!fvDbDunsel->connected()) fvDbDunsel->open();
    // Left open: the caller ends it.
    if (!fvDbDunsel->defaultTransaction()->active()) fvDbDunsel->defaultTransaction()->start();

    TDAVudadPorovnaniSubjektuEdits ucastnik;
    TDAVudadPorovnaniSubjektuEdits* porovnavany = fvNewSubjekt.get();
    if (!porovnavany) {
        if (fvIdUcastnici.isEmpty()) return;
        Porovnani::p_NaplnUcastnik(fvIdUcastnici.first(), ucastnik, fvDb);
        porovnavany = &ucastnik;
    }
    // New data are looked up as of today, participant data as of the DATUM_PREDANI of their
    // transport, which fvPreprava must already hold.
    const QDate datum = fvNewSubjekt ? QDate::currentDate() : fvPreprava.DATUM_PREDANI;
    TDAVudadPorovnaniSubjektuEdits registr;
    if (!Porovnani::p_NaplnUcastnikDunsel(datum, nullptr, nullptr, *porovnavany, registr, fvSidlo, fvDbDunsel))
        return;
    // What the register does not hold is not compared; the caller's data come back
    // unchanged afterwards.
    const QString nazev = porovnavany->Nazev->text();
    const QString identifikator = porovnavany->IczIcp->text();
    // An empty register field empties its counterpart as well, so a filled name or identifier is
    // not compared with a blank.
    if (registr.Nazev->text().isEmpty()) porovnavany->Nazev->clear();
    if (registr.IczIcp->text().isEmpty()) porovnavany->IczIcp->clear();
    const bool ruzne = Porovnani::p_Porovnej(*porovnavany, registr, false, false) != Stav::tsShoda;
    // The texts go back because in new-data mode this is the object that btnJinaPrepravaClick
    // hands to the detail window.
    porovnavany->Nazev->setText(nazev);
    porovnavany->IczIcp->setText(identifikator);
    if (ruzne) pnlJinyDunsel->show();
}

void TfrmDAVudadAktualizaceSubjektu::showEvent(QShowEvent* pEvent) {
    rozvrhni();
    QDialog::showEvent(pEvent);
}

// Stacks the unhidden panels downward from y and sizes the window to fit. Label2 ends at 38 + 34 -
// 1 = 71, so the first panel starts at 81. A panel 90 high then ends at 170, its line takes 172 to
// 173 and y moves to 183. With no further rows Label3 takes 198 to 215, the buttons 230 to 257,
// and the window becomes 297 high.
void TfrmDAVudadAktualizaceSubjektu::rozvrhni() {
    int y = Label2->geometry().bottom() + 10;
    const std::pair<QFrame*, QFrame*> panely[] = {
        {pnlJinaPreprava, Shape2}, {pnlJineEvidence, Shape3}, {pnlJinyDunsel, Shape4}};
    for (auto [p, s] : panely) {
        s->setVisible(!p->isHidden());
        if (p->isHidden()) continue;
        p->move(8, y);
        s->setGeometry(8, p->geometry().bottom() + 2, kSirka - 16, 2);
        y = s->geometry().bottom() + 10;
    }
    // Puts a row 15 below y and leaves y at its bottom edge without a gap, so the next row adds
    // its own 15, as the buttons do.
    auto dalsi = [&y](QWidget* w, int pVyska) {
        w->setGeometry(8, y + 15, kSirka - 16, pVyska);
        y = w->geometry().bottom();
    };
    if (!lblKlicove->isHidden()) dalsi(lblKlicove, 18);
    dalsi(Label3, 18);
    cbKontrolaIUDalsichSubjektu->setVisible(fvHromadne);
    if (fvHromadne) dalsi(cbKontrolaIUDalsichSubjektu, 20);
    btnYes->setGeometry(kSirka / 2 - 110, y + 15, 100, 28);
    btnNo->setGeometry(kSirka / 2 + 10, y + 15, 100, 28);
    setFixedSize(kSirka, btnYes->geometry().bottom() + 40);
}

// With new data the caller makes the change, so true comes back without a question. In participant
// mode both a no and a failed write give false.
bool TfrmDAVudadAktualizaceSubjektu::p_Potvrzeni() {
    if (fvNewSubjekt) return true;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
            "Přejete si aktualizovat údaje propojeného subjektu podle účastníka přepravy?")) != RIdiro::IDYES)
        return false;
    return p_ZapisUcastnikaDoSubjektu();
}

bool TfrmDAVudadAktualizaceSubjektu::p_ZapisUcastnikaDoSubjektu() {
    db::Transaction* t = fvDb->defaultTransaction();
    try {
        db::TransactionGuard guard(t);
        db::Query u(t);
        u.setSql(QStringLiteral("select ELU_ICO, ELU_ICZ, ELU_ICP, ELU_NAZEV, ELU_ULICE, ELU_OBEC, ELU_PSC, ELU_ZUJ, "
                                "ELU_TEL from ELP_UCASTNIK where ELU_ID = :ELU_ID"));
        u.setParam(QStringLiteral("ELU_ID"), fvIdUcastnici.first());
        u.execQuery();
        // Thrown inside the try, so a missing participant takes the same path as a database error:
        // rollback, error box and false.
        if (u.eof()) throw DAerror::Exception(QStringLiteral("Účastník přepravy nebyl nalezen."));
        QString identifikatory;
        const QString icz = u.asString(1).trimmed(), icp = u.asString(2).trimmed();
        // ICZ has priority over ICP, and the identifiers not taken over are set to null, so that
        // no old one stays beside the new one. With ICZ blank and ICP "123" the fragment is "ICP =
        // :ICP, ICZ = null, INTERNI_ICP = null, ". With both blank it is empty and the stored
        // identifiers are left alone.
        if (!icz.isEmpty())
            identifikatory = QStringLiteral("ICZ = :ICZ, ICP = null, INTERNI_ICP = null, ");
        else if (!icp.isEmpty())
            identifikatory = QStringLiteral("ICP = :ICP, ICZ = null, INTERNI_ICP = null, ");
        db::Query s(t);
        // The fragment goes in at %1 and ends with a comma and a space, so the statement is valid
        // with or without it.
        s.setSql(QStringLiteral("update SUBJEKT set ICO = :ICO, %1NAZEV1 = :NAZEV1, ULICE = :ULICE, OBEC = :OBEC, "
                                "PSC = :PSC, NUTS5 = :NUTS5, TEL = :TEL, ZMENIL = :ZMENIL, PROG_ZMEN = :PROG_ZMEN, "
                                "DAT_ZMEN = :DAT_ZMEN, INFO_ZMEN = :INFO_ZMEN where ID_SUB = :ID_SUB")
                     .arg(identifikatory));
        // Stored as a number, so leading zeros go: "00012345" becomes 12345. Text that is no
        // number gives 0.
        s.setParam(QStringLiteral("ICO"), u.asString(0).trimmed().toInt());
        // These conditions must match the ones that built the fragment, since the statement names
        // the parameter just in those cases. Trimming served the decision; the value is bound as
        // read.
        if (!icz.isEmpty()) s.setParam(QStringLiteral("ICZ"), u.asString(1));
        else if (!icp.isEmpty()) s.setParam(QStringLiteral("ICP"), u.asString(2));
        s.setParam(QStringLiteral("NAZEV1"), u.value(3));
        s.setParam(QStringLiteral("ULICE"), u.value(4));
        s.setParam(QStringLiteral("OBEC"), u.value(5));
        s.setParam(QStringLiteral("PSC"), u.value(6));
        s.setParam(QStringLiteral("NUTS5"), u.value(7));
        s.setParam(QStringLiteral("TEL"), u.value(8));
        s.setParam(QStringLiteral("ZMENIL"), TGeh::UserLogin(false));
        s.setParam(QStringLiteral("PROG_ZMEN"), TGeh::KodProg(false));
        s.setParam(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
        s.setParam(QStringLiteral("INFO_ZMEN"), QStringLiteral("update dle účastníka"));
        s.setParam(QStringLiteral("ID_SUB"), fvIdSub);
        s.execQuery();
        // Commits but keeps the transaction context open, so work in it can continue.
        guard.commitRetaining();
        return true;
    } catch (const std::exception& e) {
        try {
            // The guard has already gone out of scope when this handler runs, so the transaction
            // is asked for its state before the rollback.
            if (t->active()) t->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        RIdiro::DA_BoxError(QStringLiteral("Chyba při aktualizaci subjektu dle účastníka přepravy!\r\n\r\n") +
                            QString::fromUtf8(e.what()));
        return false;
    }
}

// The answer of the detail window is not used, since it is opened for viewing. In participant mode
// the transport's key goes along, so that this transport is left out of the list.
void TfrmDAVudadAktualizaceSubjektu::btnJinaPrepravaClick() {
    if (fvNewSubjekt)
        TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(fvIdSub, *fvNewSubjekt, fvDb);
    else if (!fvIdUcastnici.isEmpty())
        TfrmDAElpnoporovnaniSubjektuMulti::p_Kontrola(fvPreprava.ID, fvIdSub, fvIdUcastnici.first(), fvDb);
}

void TfrmDAVudadAktualizaceSubjektu::btnVyskytClick() {
    // The period covers three whole calendar years: the previous, the current and the next.
    const int rok = QDate::currentDate().year();
    if (OnPrehledVyskytu) OnPrehledVyskytu(fvIdSub, fvDb, QDate(rok - 1, 1, 1), QDate(rok + 1, 12, 31));
}

// --- Entry points ---------------------------------------------------------------

namespace {

// True when the subject's ID_SUBNAD points to the subject itself. A null ID_SUBNAD does not match
// in SQL and gives false.
bool jeSidlo(db::Database* pDb, qint64 pIdSub) {
    return DIdedi::DA_SqlExists(QStringLiteral("select 1 from SUBJEKT where ID_SUB = :ID_SUB and ID_SUB = ID_SUBNAD"),
                                pDb, {{QStringLiteral("ID_SUB"), pIdSub}});
}

}  // namespace

bool TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64 pIdPrepravy, qint64 pIdSub, qint64 pIdUcastnik,
                                                  db::Database* pDb, db::Database* pDbDunsel) {
    return p_Aktualizuj(pIdPrepravy, pIdSub, QList<qint64>{pIdUcastnik}, pDb, pDbDunsel);
}

bool TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64 pIdPrepravy, qint64 pIdSub, const QString& pIdUcastnici,
                                                  db::Database* pDb, db::Database* pDbDunsel) {
    QList<qint64> seznam;
    // Empty items are not skipped, so "12,,15" raises the error, while "12, 15" passes thanks to
    // the trimming. The whole list is converted before the check starts.
    for (const QString& polozka : pIdUcastnici.split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = polozka.trimmed().toLongLong(&ok);
        if (!ok)
            throw DAerror::EConvertError(
                QStringLiteral("'%1' není platná celočíselná hodnota").arg(polozka.trimmed()));
        seznam << id;
    }
    return p_Aktualizuj(pIdPrepravy, pIdSub, seznam, pDb, pDbDunsel);
}

bool TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64 pIdPrepravy, qint64 pIdSub, const QList<qint64>& pIdUcastnici,
                                                  db::Database* pDb, db::Database* pDbDunsel) {
    if (pIdUcastnici.isEmpty()) return true;
    TfrmDAVudadAktualizaceSubjektu f;
    // fvNewSubjekt stays null, which selects participant mode. The transport must be loaded before
    // p_Kontrola: the Dunsel step needs its date and the detail window its key.
    f.fvSidlo = jeSidlo(pDb, pIdSub);
    f.fvIdSub = pIdSub;
    f.fvDb = pDb;
    f.fvDbDunsel = pDbDunsel;
    f.fvIdUcastnici = pIdUcastnici;
    f.fvPreprava.Load(pDb, pIdPrepravy);
    return f.p_Kontrola();
}

bool TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(qint64 pIdSubZdroj, qint64 pIdSubCil, db::Database* pDb,
                                                  db::Database* pDbDunsel) {
    if (pIdSubZdroj <= 0 || pIdSubCil <= 0) return true;
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    db::Query q(t);
    // The identifier is the first filled one of ICZ, ICP and INTERNI_ICP, otherwise KOD_PRO.
    // nullif turns empty text into null so that coalesce moves on: ICZ '' with ICP 'A1' gives
    // 'A1'. The columns are read by position below, so their order must stay.
    q.setSql(QStringLiteral("select ICO, coalesce(nullif(ICZ, ''), nullif(ICP, ''), nullif(INTERNI_ICP, ''), KOD_PRO), "
                            "NUTS5, NAZEV1, ULICE, OBEC, PSC, ID_SUB, ID_SUBNAD from SUBJEKT where ID_SUB = :ID_SUB"));
    q.setParam(QStringLiteral("ID_SUB"), pIdSubCil);
    q.execQuery();
    if (q.eof()) return true;
    TDAVudadAktualizaceSubjektuParams p;
    // The key is that of the source and the data are those of the target, so the target's data are
    // checked as the source's new data.
    p.pIdSub = pIdSubZdroj;
    p.pIco = q.asString(0);
    p.pIczIcp = q.asString(1);
    p.pZuj = q.asString(2);
    p.pNazev = q.asString(3);
    p.pUlice = q.asString(4);
    p.pObec = q.asString(5);
    p.pPsc = q.asString(6);
    p.pDb = pDb;
    p.pDbDunsel = pDbDunsel;
    const bool sidlo = !q.isNull(8) && q.asInt64(7) == q.asInt64(8);
    q.close();
    return p_Aktualizuj(p, sidlo);
}

bool TfrmDAVudadAktualizaceSubjektu::p_Aktualizuj(TDAVudadAktualizaceSubjektuParams& pParams, bool pSidlo) {
    // The early returns of true here mean that no check applies: no database, a database name
    // containing "dbimex" in upper or lower case, a key that is not positive, or a subject that is
    // not stored yet and so has nothing to compare.
    if (!pParams.pDb || pParams.pDb->databaseName().contains(QLatin1String("dbimex"), Qt::CaseInsensitive))
        return true;
    if (pParams.pIdSub <= 0) return true;
    if (!DIdedi::DA_SqlExists(QStringLiteral("select 1 from SUBJEKT where ID_SUB = :ID_SUB"), pParams.pDb,
                              {{QStringLiteral("ID_SUB"), pParams.pIdSub}}))
        return true;
    TfrmDAVudadAktualizaceSubjektu f;
    f.fvSidlo = pSidlo;
    f.fvIdSub = pParams.pIdSub;
    f.fvDb = pParams.pDb;
    f.fvDbDunsel = pParams.pDbDunsel;
    f.fvHromadne = pParams.pHromadne;
    {
        // No participant is left out of the search in this mode, so the heading must not speak of
        // other transports. "jiných " is 7 characters long with its space.
        QString text = f.Label4->text();
        const qsizetype i = text.indexOf(QStringLiteral("jiných "));
        if (i >= 0) text.remove(i, 7);
        f.Label4->setText(text);
    }
    // Creating this object switches the whole check to new-data mode, so it has to exist before
    // p_Kontrola.
    f.fvNewSubjekt = std::make_unique<TDAVudadPorovnaniSubjektuEdits>();
    // Pads to eight digits: "12345" becomes "00012345", and longer text is kept whole.
    f.fvNewSubjekt->Ico->setText(pParams.pIco.trimmed().rightJustified(8, QLatin1Char('0')));
    f.fvNewSubjekt->IczIcp->setText(pParams.pIczIcp);
    f.fvNewSubjekt->Zuj->setText(pParams.pZuj);
    f.fvNewSubjekt->Nazev->setText(pParams.pNazev);
    f.fvNewSubjekt->Ulice->setText(pParams.pUlice);
    f.fvNewSubjekt->Obec->setText(pParams.pObec);
    f.fvNewSubjekt->Psc->setText(pParams.pPsc);
    const bool vysledek = f.p_Kontrola();
    // Written back whatever the answer was, so a bulk caller can read it after a refusal too.
    pParams.pProvadetKontroluUDalsich = f.cbKontrolaIUDalsichSubjektu->isChecked();
    return vysledek;
}
