#include "fDAAkceSepno.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHostInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAStornoDuvod.h"
#include "fDAZruseniDuvod.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadPorovnaniZaznamu.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadTridy.h"

// --- Remembered state --------------------------------------------------------------------

bool TDAAkceSepnoMemory::EditaceNeoverena = false;
QDateTime TDAAkceSepnoMemory::DatumOpravySepno;
bool TDAAkceSepnoMemory::DatumOpravyZapamatovano = false;

void TDAAkceSepnoMemory::Inicializace() {
    EditaceNeoverena = false;
    DatumOpravySepno = QDateTime();
    DatumOpravyZapamatovano = false;
}

TAkceSepnoSluzby gAkceSepnoSluzby;
QString TfrmDAAkceSepno::DomenaDodavatele;

namespace {

const QColor cBarvaOk(0x00, 0x9D, 0x00);
const QColor cBarvaChyba(0xFF, 0x48, 0x48);
// The state of a row whose request may have reached SEPNO without a readable answer.
const QString cVysledekNeznamy = QStringLiteral("Výsledek není znám");
// Before the outcome of a step: a tab to the log's column of outcomes (blanks would
// align nothing in a proportional font).
const QString cMezery = QStringLiteral("\t");

QString doporuceni() {
    return QStringLiteral("DOPORUČENÍ: Zkontrolujte v parametrech programu přihlašovací údaje do SEPNO a následně "
                          "proveďte 'Test přihlašovacích údajů'.");
}

// The wait window of one call, for which the SOAP client adds its cancel button: shown
// while the actions window is on the screen, and for the hidden runs outside the
// offscreen platform; a wait window already shown (the caller's) is kept.
class TCekaniNaSepno {
  public:
    explicit TCekaniNaSepno(const QWidget* pOkno) {
        if (DAwait::DA_WaitIsShowing() || !(pOkno->isVisible() || !RIdiro::DA_IsHeadless())) return;
        DAwait::DA_WaitShow(QStringLiteral("Probíhá komunikace se SEPNO"), QString());
        FOtevreno = true;
    }
    ~TCekaniNaSepno() {
        if (FOtevreno) DAwait::DA_WaitClose(true);
    }
    TCekaniNaSepno(const TCekaniNaSepno&) = delete;
    TCekaniNaSepno& operator=(const TCekaniNaSepno&) = delete;

  private:
    bool FOtevreno = false;
};

template <class T>
bool je(const TVudadKomunikace* p) {
    return dynamic_cast<const T*>(p) != nullptr;
}

}  // namespace

// --- Action rows -------------------------------------------------------------------------

bool TfrmDAAkceSepno::TControlsClass::p_Find(const QObject* pSender) const {
    return pSender && (pSender == AkceButton || pSender == AkceImage || pSender == AkceInfo ||
                       pSender == StavCaption || pSender == StavValue);
}

void TfrmDAAkceSepno::TControlsClass::p_SetStav(const QString& pText, const QColor& pColor) {
    if (!StavValue) return;
    StavValue->setText(pText);
    QPalette pal = StavValue->palette();
    pal.setColor(QPalette::WindowText, pColor.isValid() ? pColor : QApplication::palette().color(QPalette::WindowText));
    StavValue->setPalette(pal);
}

void TfrmDAAkceSepno::TControlsClass::p_SetValue(const QString& pButton, const QString& pInfo, const QString& pStav,
                                                 const QString& pStavOk, const QString& pStavError,
                                                 const QString& pStavNeprovedeno, std::function<void()> pAkce,
                                                 bool pBold) {
    if (PanelButton) PanelButton->setVisible(!pButton.isEmpty() && pAkce);
    if (PanelStav) PanelStav->setVisible(!pStav.isEmpty());
    if (AkceImage) AkceImage->setVisible(!pInfo.isEmpty());
    if (AkceButton) AkceButton->setText(pButton);
    if (AkceInfo) AkceInfo->setText(pInfo);
    if (StavCaption) {
        StavCaption->setText(pStav);
        QFont f = StavCaption->font();
        f.setBold(pBold);
        StavCaption->setFont(f);
    }
    if (StavValue) {
        QFont f = StavValue->font();
        f.setBold(pBold);
        StavValue->setFont(f);
    }
    StavOk = pStavOk;
    StavError = pStavError;
    StavNeprovedeno = pStavNeprovedeno;
    Akce = std::move(pAkce);
    p_SetStav(StavNeprovedeno, QColor());
}

void TfrmDAAkceSepno::TControlsClass::p_SetValue() {
    if (PanelButton) PanelButton->setVisible(false);
    if (PanelStav) PanelStav->setVisible(false);
    Akce = nullptr;
}

// --- The window --------------------------------------------------------------------------

TfrmDAAkceSepno::TfrmDAAkceSepno(QWidget* pParent) : QDialog(pParent) {
    resize(760, 520);
    auto* lay = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    auto* akce = new QVBoxLayout;
    auto* pnlAkce1 = new QWidget(this);
    auto* l1 = new QHBoxLayout(pnlAkce1);
    l1->setContentsMargins(0, 0, 0, 0);
    btnAkce1 = new QPushButton(pnlAkce1);
    auto* imgAkce1 = new QLabel(QStringLiteral("ⓘ"), pnlAkce1);
    auto* lblAkce1 = new QLabel(pnlAkce1);
    l1->addWidget(btnAkce1);
    l1->addWidget(imgAkce1);
    l1->addWidget(lblAkce1, 1);
    auto* pnlAkce2 = new QWidget(this);
    auto* l2 = new QHBoxLayout(pnlAkce2);
    l2->setContentsMargins(0, 0, 0, 0);
    btnAkce2 = new QPushButton(pnlAkce2);
    btnStornoSNahradou = new QPushButton(QStringLiteral("Stornování s náhradou"), pnlAkce2);
    btnStornoSNahradou->setVisible(false);
    auto* imgAkce2 = new QLabel(QStringLiteral("ⓘ"), pnlAkce2);
    auto* lblAkce2 = new QLabel(pnlAkce2);
    l2->addWidget(btnAkce2);
    l2->addWidget(btnStornoSNahradou);
    l2->addWidget(imgAkce2);
    l2->addWidget(lblAkce2, 1);
    akce->addWidget(pnlAkce1);
    akce->addWidget(pnlAkce2);
    akce->addStretch();
    horni->addLayout(akce, 1);
    auto* ucet = new QGroupBox(QStringLiteral("Přihlašovací údaje do SEPNO"), this);
    auto* lu = new QGridLayout(ucet);
    edtPopis = new QLineEdit(ucet);
    edtJmeno = new QLineEdit(ucet);
    edtPopis->setReadOnly(true);
    edtJmeno->setReadOnly(true);
    btnPrihlaseni = new QPushButton(QStringLiteral("..."), ucet);
    btnPrihlaseni->setFixedWidth(30);
    lu->addWidget(new QLabel(QStringLiteral("Popis"), ucet), 0, 0);
    lu->addWidget(edtPopis, 0, 1);
    lu->addWidget(new QLabel(QStringLiteral("Jméno"), ucet), 1, 0);
    lu->addWidget(edtJmeno, 1, 1);
    lu->addWidget(btnPrihlaseni, 1, 2);
    horni->addWidget(ucet);
    lay->addLayout(horni);
    auto* prubeh = new QGroupBox(QStringLiteral("Průběh komunikace"), this);
    auto* lp = new QVBoxLayout(prubeh);
    memPrubeh = new QPlainTextEdit(prubeh);
    memPrubeh->setReadOnly(true);
    memPrubeh->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The outcomes in one column after the longest step of the log.
    memPrubeh->setTabStopDistance(
        memPrubeh->fontMetrics().horizontalAdvance(QStringLiteral("Navázání spojení s webovou službou")) +
        4 * memPrubeh->fontMetrics().averageCharWidth());
    lp->addWidget(memPrubeh);
    lay->addWidget(prubeh, 1);
    auto* dolni = new QHBoxLayout;
    auto* stavy = new QGridLayout;
    auto* pnlStav1 = new QWidget(this);
    auto* ls1 = new QHBoxLayout(pnlStav1);
    ls1->setContentsMargins(0, 0, 0, 0);
    lblStav1Caption = new QLabel(pnlStav1);
    lblStav1 = new QLabel(pnlStav1);
    ls1->addWidget(lblStav1Caption);
    ls1->addWidget(lblStav1, 1);
    auto* pnlStav2 = new QWidget(this);
    auto* ls2 = new QHBoxLayout(pnlStav2);
    ls2->setContentsMargins(0, 0, 0, 0);
    lblStav2Caption = new QLabel(pnlStav2);
    lblStav2 = new QLabel(pnlStav2);
    ls2->addWidget(lblStav2Caption);
    ls2->addWidget(lblStav2, 1);
    // A hidden first line leaves its place to the second (the layout closes up).
    stavy->addWidget(pnlStav1, 0, 0);
    stavy->addWidget(pnlStav2, 1, 0);
    dolni->addLayout(stavy, 1);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    dolni->addWidget(btnZavrit, 0, Qt::AlignBottom);
    lay->addLayout(dolni);

    for (int i = 0; i < 2; ++i) {
        auto r = std::make_unique<TControlsClass>();
        r->PanelButton = i == 0 ? pnlAkce1 : pnlAkce2;
        r->PanelStav = i == 0 ? pnlStav1 : pnlStav2;
        r->AkceButton = i == 0 ? btnAkce1 : btnAkce2;
        r->AkceImage = i == 0 ? imgAkce1 : imgAkce2;
        r->AkceInfo = i == 0 ? lblAkce1 : lblAkce2;
        r->StavCaption = i == 0 ? lblStav1Caption : lblStav2Caption;
        r->StavValue = i == 0 ? lblStav1 : lblStav2;
        TControlsClass* rp = r.get();
        guard::connect(DAlog::lcTransport(), rp->AkceButton, &QPushButton::clicked, this, [rp] {
            if (rp->Akce) rp->Akce();
        });
        fvAkce.push_back(std::move(r));
    }
    FZavritZavre =
        guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), btnStornoSNahradou, &QPushButton::clicked, this,
                   [this] { p_Storno(true); });
    guard::connect(DAlog::lcTransport(), btnPrihlaseni, &QPushButton::clicked, this, [this] {
        if (!fvVudadKomunikace) return;
        fvVudadKomunikace->VyberUctuZmena();
        p_NaplnUcet();
    });
    FMemo = memPrubeh;
}

TfrmDAAkceSepno::~TfrmDAAkceSepno() {
    if (FStornoDuvod) TfrmDAStornoDuvod::FreeForm();
}

qint64 TfrmDAAkceSepno::IdSubEvid() const { return TVudadRegistr::IdSubEvid(); }

void TfrmDAAkceSepno::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape) {
        btnZavrit->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmDAAkceSepno::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // After the window is painted: the automatic start.
    QMetaObject::invokeMethod(this,
                              guard::wrap(this, DAlog::lcTransport(),
                                          [this] {
                                              repaint();
                                              p_Automaticky();
                                          }),
                              Qt::QueuedConnection);
}

void TfrmDAAkceSepno::p_Automaticky() {
    const bool seznam = je<TSeznamPreprav>(fvVudadKomunikace);
    TControlsClass* r = radek(FAutomatickyRezim ? (seznam ? 0 : 1) : -1);
    if (r && r->Akce) {
        r->Akce();
        return;
    }
    if (FAutomatickyRezim) return;
    for (auto& a : fvAkce)
        if (a->Akce && a->AkceButton && a->AkceButton->text().isEmpty()) {
            a->Akce();
            return;
        }
}

void TfrmDAAkceSepno::p_NaplnUcet() {
    if (!fvVudadKomunikace) return;
    std::unique_ptr<TParametryPripojeni> p(fvVudadKomunikace->ParametryPripojeni());
    edtJmeno->setText(p->Login);
    edtPopis->setText(p->Popis);
    btnPrihlaseni->setEnabled(p->PovolZmenuPrihlaseni);
}

bool TfrmDAAkceSepno::p_Nastav(TVudadKomunikace* pVudadKomunikace, bool pBezFormu) {
    fvVudadKomunikace = pVudadKomunikace;
    FBezFormu = pBezFormu;
    TVudadKomunikace* v = pVudadKomunikace;
    TControlsClass* r1 = radek(0);
    TControlsClass* r2 = radek(1);
    const QString neprovedena = QStringLiteral("Neprovedena"), chybyV = QStringLiteral("Proběhla s chybami"),
                  okV = QStringLiteral("Proběhla úspěšně"), neprovedeno = QStringLiteral("Neprovedeno"),
                  chyba = QStringLiteral("Proběhlo neúspěšně"), ok = QStringLiteral("Proběhlo úspěšně");
    QString titulek;
    if (je<TOhlaseniPrepravy>(v)) {
        titulek = QStringLiteral("Ohlášení přepravy");
        r1->p_SetValue(QStringLiteral("Validace"), QStringLiteral("Nepovinná kontrola záznamu přepravy před ohlášením"),
                       QStringLiteral("Stav validace:"), okV, chybyV, neprovedena, [this] { p_ValidaceOhlaseni(); },
                       false);
        r2->p_SetValue(QStringLiteral("Odeslání"), QStringLiteral("Ohlášení přepravy v systému SEPNO"),
                       QStringLiteral("Stav ohlášení:"), ok, chyba, neprovedeno, [this] { p_Ohlaseni(); }, true);
    } else if (je<TOpravaPrepravy>(v)) {
        titulek = QStringLiteral("Oprava přepravy v SEPNO");
        r1->p_SetValue(QStringLiteral("Validace"), QStringLiteral("Nepovinná kontrola opravy - odeslání na nečisto"),
                       QStringLiteral("Stav validace:"), okV, chybyV, neprovedena, [this] { p_ValidaceOpravy(); },
                       false);
        r2->p_SetValue(QStringLiteral("Odeslání"), QStringLiteral("Odeslání opravy do systému SEPNO"),
                       QStringLiteral("Stav odeslání:"), ok, chyba, neprovedeno, [this] { p_Oprava(); }, true);
    } else if (je<TPotvrzeniPrepravy>(v)) {
        titulek = QStringLiteral("Potvrzení převzetí odpadů v SEPNO");
        r1->p_SetValue();
        r2->p_SetValue(QStringLiteral("Potvrzení"), QString(), QStringLiteral("Stav potvrzení:"), ok, chyba,
                       neprovedeno, [this] { p_Potvrzeni(); }, true);
    } else if (je<TZruseniPrepravy>(v)) {
        titulek = QStringLiteral("Zrušení přepravy v SEPNO");
        r1->p_SetValue();
        r2->p_SetValue(QStringLiteral("Zrušení"), QString(), QStringLiteral("Stav zrušení:"), ok, chyba, neprovedeno,
                       [this] { p_Zruseni(); }, true);
    } else if (je<TStornoPrepravy>(v)) {
        titulek = QStringLiteral("Storno přepravy v SEPNO");
        r1->p_SetValue();
        r2->p_SetValue(QStringLiteral("Stornování"), QString(), QStringLiteral("Stav storna:"), ok, chyba, neprovedeno,
                       [this] { p_Storno(false); }, true);
        btnStornoSNahradou->setVisible(true);
        FStornoDuvod = TfrmDAStornoDuvod::CreateForm();
        auto r3 = std::make_unique<TControlsClass>();
        r3->AkceButton = FStornoDuvod->btnValidace;
        r3->StavCaption = FStornoDuvod->lblStavCaption;
        r3->StavValue = FStornoDuvod->lblStav;
        r3->p_SetValue(QStringLiteral("Validace"), QString(), QStringLiteral("Stav validace:"), okV, chybyV,
                       neprovedena, [d = FStornoDuvod] { d->p_Validace(); }, false);
        TControlsClass* rp = r3.get();
        guard::connect(DAlog::lcTransport(), FStornoDuvod->btnValidace, &QPushButton::clicked, this, [rp] {
            if (rp->Akce) rp->Akce();
        });
        fvAkce.push_back(std::move(r3));
    } else if (je<TSeznamPreprav>(v)) {
        titulek = QStringLiteral("Zpracování seznamu přeprav ze SEPNO");
        r1->p_SetValue(QStringLiteral("Načtení dat ze SEPNO"), QString(), QStringLiteral("Stav zpracování:"),
                       QStringLiteral("Úspěšně dokončeno"), chyba, neprovedeno, [this] { p_Seznam(); }, true);
        r2->p_SetValue();
        btnAkce1->setFixedWidth(130);
        btnZavrit->setText(QStringLiteral("Pokračovat"));
        btnZavrit->setEnabled(false);
        disconnect(FZavritZavre);
        guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this, [this] {
            if (btnZavrit->text() == QStringLiteral("Pokračovat"))
                accept();
            else
                reject();
        });
    } else if (je<TInsertOrEfitPrepravy>(v)) {
        r1->p_SetValue();
        r2->p_SetValue();
    } else {
        return false;
    }
    TPreprava p;
    if (v->FIdPre > 0 && v->FDb) p.Load(v->FDb, v->FIdPre);
    setWindowTitle(titulek + QStringLiteral(" - IČOL: ") + (v->FIdPre > 0 ? p.ICOL : QString()) +
                   QStringLiteral(" Interní číslo: ") + (v->FIdPre > 0 ? p.INTERNI_CISLO : QString()));
    return true;
}

bool TfrmDAAkceSepno::OpenForm(TVudadKomunikace* pVudadKomunikace, bool& pResultAkce) {
    QList<TSepnoZpravaPtr> seznam;
    return OpenForm(pVudadKomunikace, pResultAkce, seznam, false);
}

bool TfrmDAAkceSepno::OpenForm(TVudadKomunikace* pVudadKomunikace, bool& pResultAkce,
                               QList<TSepnoZpravaPtr>& pSeznamPreprav, bool pBezFormu) {
    pSeznamPreprav.clear();
    TfrmDAAkceSepno f(QApplication::activeWindow());
    if (!f.p_Nastav(pVudadKomunikace, pBezFormu)) return true;
    bool vysledek = false;
    if (je<TInsertOrEfitPrepravy>(pVudadKomunikace)) {
        f.p_KontrolaPredEditaci();
        vysledek = true;
    } else if (!pBezFormu) {
        f.p_NaplnUcet();
        f.FAutomatickyRezim = pVudadKomunikace->FAutomatickySpustit;
        vysledek = f.exec() == QDialog::Accepted;
    } else if (je<TSeznamPreprav>(pVudadKomunikace)) {
        f.p_Seznam();
        vysledek = true;
    }
    pSeznamPreprav = f.FSeznamPreprav;
    pResultAkce = f.FResultAkce;
    return vysledek;
}

void TfrmDAAkceSepno::Instaluj() {
    TPorovnaniZaznamuSepno::Instaluj();
    TOhlaseniPrepravy::OnOknoAkci = [](TVudadKomunikace* pAkce) {
        bool vysledek = pAkce->FResultAkce;
        OpenForm(pAkce, vysledek);
        return vysledek;
    };
    TSeznamPreprav::OnOknoSeznamu = [](TSeznamPreprav* pSeznam, bool pBezFormu) {
        bool vysledek = false;
        const bool ok = OpenForm(pSeznam, vysledek, pSeznam->FseznamPreprav, pBezFormu);
        pSeznam->FResultAkce = vysledek;
        // Hidden, the window always ran; shown, only "Pokračovat" takes the list.
        return pBezFormu ? true : ok;
    };
}

// --- Log ---------------------------------------------------------------------------------

void TfrmDAAkceSepno::p_Radek(const QString& pText) {
    if (!FMemo) return;
    FMemo->appendPlainText(pText.trimmed().isEmpty() ? QString() : pText);
}

void TfrmDAAkceSepno::p_PridejKPosledni(const QString& pText) {
    if (!FMemo || FMemo->document()->isEmpty()) return;
    QStringList r = FMemo->toPlainText().split(QLatin1Char('\n'));
    r.last() += pText;
    FMemo->setPlainText(r.join(QLatin1Char('\n')));
    FMemo->verticalScrollBar()->setValue(FMemo->verticalScrollBar()->maximum());
}

void TfrmDAAkceSepno::p_NahradPosledni(const QString& pText) {
    if (!FMemo || FMemo->document()->isEmpty()) return;
    QStringList r = FMemo->toPlainText().split(QLatin1Char('\n'));
    r.last() = pText;
    FMemo->setPlainText(r.join(QLatin1Char('\n')));
    FMemo->verticalScrollBar()->setValue(FMemo->verticalScrollBar()->maximum());
}

void TfrmDAAkceSepno::p_Prubeh(TStavKomunikace pStav, const QString& pText) {
    if (!FVypisovatStav) return;
    using S = TStavKomunikace;
    switch (pStav) {
        case S::skNil: p_Radek(QString()); break;
        case S::skErr: p_Radek(pText); break;
        case S::skPripojeni: p_Radek(QStringLiteral("Navázání spojení s webovou službou")); break;
        case S::skOdesilani: p_Radek(QStringLiteral("Odeslání dat")); break;
        case S::skOdpoved: p_Radek(QStringLiteral("Příjem odpovědi")); break;
        case S::skPripojeniOk:
        case S::skOdesilaniOk:
        case S::skOdpovedOk: p_PridejKPosledni(cMezery + QStringLiteral("OK")); break;
        case S::skAdd: p_PridejKPosledni(cMezery + pText); break;
        case S::skAddLine: p_Radek(pText); break;
        case S::skChange: p_NahradPosledni(pText); break;
        case S::skCeka: break;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// --- The runner, the checks ----------------------------------------------------------------

void TfrmDAAkceSepno::p_PovolAkce(bool pAno) {
    for (auto& a : fvAkce)
        if (a->AkceButton) a->AkceButton->setEnabled(pAno);
    btnStornoSNahradou->setEnabled(pAno);
}

bool TfrmDAAkceSepno::p_Spust(TControlsClass* pRadek, const QString& pChyba, bool pKontrolaShody, TWSVudad& pWs) {
    FResultAkce = false;
    if (FClearPrubehPredAkci && FMemo) FMemo->clear();
    p_PovolAkce(false);
    bool uspech = false;
    const bool zmena = dynamic_cast<TWSOhlaseniPrepravy*>(&pWs) || dynamic_cast<TWSPotvrzeniPrepravy*>(&pWs) ||
                       dynamic_cast<TWSZruseniPrepravy*>(&pWs) || dynamic_cast<TWSStornovaniPrepravy*>(&pWs) ||
                       dynamic_cast<TWSOpravaPrepravy*>(&pWs);
    if (pKontrolaShody && !p_KontrolaShody()) {
        if (pRadek) pRadek->p_SetStav(pRadek->StavNeprovedeno, QColor());
    } else {
        pWs.FConnectionCallback = [this](TStavKomunikace s, const QString& t) { p_Prubeh(s, t); };
        bool odpoved = false;
        {
            TCekaniNaSepno cekani(this);
            odpoved = pWs.Run();
        }
        if (pWs.FChyby > 0 && !pChyba.trimmed().isEmpty()) RIdiro::DA_BoxError(pChyba);
        uspech = odpoved && pWs.FProbehloUspesne && pWs.FChyby == 0;
        if (!odpoved && zmena && pWs.VysledekNejisty()) {
            // The change may have reached SEPNO: neither done nor not done, and nothing
            // about the credentials (the caller warns and marks the record).
            if (pRadek) pRadek->p_SetStav(cVysledekNeznamy, cBarvaChyba);
        } else if (!odpoved) {
            if (pRadek) pRadek->p_SetStav(pRadek->StavNeprovedeno, QColor());
            // A request that went out and got no answer says nothing about the credentials.
            if (!pWs.FTimeout && !pWs.VysledekNejisty()) {
                p_Radek(QString());
                p_Radek(doporuceni());
            }
        } else if (!uspech) {
            if (pRadek) pRadek->p_SetStav(pRadek->StavError, cBarvaChyba);
        } else if (pRadek) {
            pRadek->p_SetStav(pRadek->StavOk, cBarvaOk);
        }
    }
    if (!(zmena && uspech)) p_PovolAkce(true);
    return uspech;
}

bool TfrmDAAkceSepno::p_NejistyVysledek(const TWSVudad& pWs, const QString& pAkce) {
    if (!pWs.VysledekNejisty()) return false;
    TVudadKomunikace* v = fvVudadKomunikace;
    const QString co = pWs.DuvodNejistoty();
    RIdiro::DA_BoxWarn(co + QStringLiteral(" Zkontrolujte v SEPNO, zda došlo k %1 záznamu. Záznam je označen k "
                                           "synchronizaci se SEPNO.")
                                .arg(pAkce));
    p_Radek(QString());
    p_Radek(QStringLiteral("Výsledek akce v SEPNO není znám, záznam je označen k synchronizaci."));
    TPrepravaClass::OznacNeznamyVysledek(v->FDb, v->FIdPre);
    p_PovolAkce(false);
    return true;
}

bool TfrmDAAkceSepno::p_KontrolaShody() {
    TVudadKomunikace* v = fvVudadKomunikace;
    p_Radek(QStringLiteral("Kontrola shody lokálního záznamu se záznamem v SEPNO"));
    TStavSynchronizace s = TStavSynchronizace::ssNespustenaKvuliChybe;
    if (gAkceSepnoSluzby.PorovnaniSFormularem) {
        std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
        s = gAkceSepnoSluzby.PorovnaniSFormularem(v->FDb, v->FIdPre, IdSubEvid(), QString(), pp.get(), true);
    }
    switch (s) {
        case TStavSynchronizace::ssSpustenaChyba: p_PridejKPosledni(cMezery + QStringLiteral("Proběhlo neúspěšně")); break;
        case TStavSynchronizace::ssSpustenaOk: p_PridejKPosledni(cMezery + QStringLiteral("OK")); break;
        default: p_PridejKPosledni(cMezery + QStringLiteral("Neprovedeno"));
    }
    if (s == TStavSynchronizace::ssSpustenaOk) return true;
    if (s == TStavSynchronizace::ssNespustenaKvuliChybe)
        RIdiro::DA_BoxError(QStringLiteral(
            "Nepodařilo se ověřit shodu lokálního záznamu s odpovídajícím záznamem v SEPNO. Může to být z důvodu "
            "výpadku SEPNO, výpadku internetového připojení, nedostatečných práv účtu k SEPNO apod. Funkce bude "
            "ukončena."));
    else
        TPrepravaClass::NastavKSynchronizaci(v->FDb, v->FIdPre, true);
    return false;
}

bool TfrmDAAkceSepno::p_JeVDomene() {
    const QString domena = DomenaDodavatele;
    if (domena.isEmpty()) return false;
    return QHostInfo::localDomainName() == domena;
}

bool TfrmDAAkceSepno::p_PotvrzeniZmeny() {
    if (!p_JeVDomene()) return true;
    const bool test = gVudadParams && gVudadParams->TestovaciProstredi.Value();
    const QString url = gVudadParams ? gVudadParams->WebSluzba.Value() : QString();
    return RIdiro::DA_BoxQuestYesNo(QStringLiteral("!!! UPOZORNĚNÍ !!! \r\n\r\nChystáte se provést změnu v systému "
                                                   "SEPNO. \r\n\r\nNastavený režim: %1 \r\nURL: %2 \r\n\r\nOPRAVDU "
                                                   "CHCETE POKRAČOVAT?")
                                        .arg(test ? QStringLiteral("Testovací") : QStringLiteral("Standardní"), url)) ==
           RIdiro::IDYES;
}

void TfrmDAAkceSepno::p_Notifikace(const QString& pAkce, const QDateTime& pCas) {
    if (gAkceSepnoSluzby.Notifikace) gAkceSepnoSluzby.Notifikace(fvVudadKomunikace, pAkce, pCas);
}

void TfrmDAAkceSepno::p_Overeni(QString* pIcolNahradni, bool pPoOhlaseni) {
    TVudadKomunikace* v = fvVudadKomunikace;
    p_Radek(QString());
    p_Radek(QStringLiteral("Ověřuji stav provedení akce..."));
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TDetailPrepravy d(v->FDb, v->FIdPre, QString(), pp.get());
    if (d.Run() != TResultRun::rrTrue) {
        RIdiro::DA_BoxWarn(QStringLiteral("Nepodařilo se ověřit úspěšné dokončení akce."));
        p_Radek(QStringLiteral("Nepodařilo se ověřit úspěšné dokončení akce."));
        TPrepravaClass::NastavKSynchronizaci(v->FDb, v->FIdPre, true);
        return;
    }
    TPrepravaStruct st;
    d.GetDetailPrepravy(st);
    if (pPoOhlaseni && st.PREPRAVA.StavPrepravy() == TStavVUREVTyp::szPotvrzeno) {
        const QDateTime pot = st.PREPRAVA.DATCAS_POTVRZENI;
        DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_STAV = :STAV, ELP_DATCAS_POTVRZENI = :POT "
                                          "where ELP_ID = :ID"),
                           v->FDb,
                           {{QStringLiteral("STAV"), int(st.PREPRAVA.STAV)},
                            {QStringLiteral("POT"), pot.isValid() ? QVariant(pot) : QVariant()},
                            {QStringLiteral("ID"), v->FIdPre}});
        VudadDb::CommitRetaining(v->FDb);
    }
    const bool shoda = gAkceSepnoSluzby.PorovnaniPoAkci &&
                       gAkceSepnoSluzby.PorovnaniPoAkci(v->FDb, v->FIdPre, IdSubEvid(), &d, pp.get());
    TPrepravaClass::NastavKSynchronizaci(v->FDb, v->FIdPre, !shoda);
    p_Radek(QStringLiteral("Ověření dokončeno."));
    if (pIcolNahradni) *pIcolNahradni = d.FIcolNahradni;
}

// --- The actions ---------------------------------------------------------------------------

void TfrmDAAkceSepno::p_ValidaceOhlaseni(TSepnoZpravaPtr pInput, TControlsClass* pRadek) {
    TVudadKomunikace* v = fvVudadKomunikace;
    if (!pInput) pInput = TVudadKomunikace::GetOdesilatelPrepravyInput(v->FDb, v->FIdPre);
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSKontrolaOhlaseniPrepravy ws(pp.get(), pInput);
    p_Spust(pRadek ? pRadek : radek(0),
            QStringLiteral("Validace záznamu přepravy nalezla chyby, které zabraňují ohlášení. \r\nPodrobné informace "
                           "jsou uvedeny v okně průběhu komunikace.\r\nProveďte prosím odpovídající opravu záznamu."),
            false, ws);
}

bool TfrmDAAkceSepno::p_ValidaceStorno(TSepnoZpravaPtr pInput) {
    TVudadKomunikace* v = fvVudadKomunikace;
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSKontrolaOhlaseniPrepravy ws(pp.get(), pInput);
    return p_Spust(radek(2),
                   QStringLiteral("Validace záznamu přepravy nalezla chyby, které zabraňují ohlášení. \r\nPodrobné "
                                  "informace jsou uvedeny v okně průběhu komunikace.\r\nProveďte prosím odpovídající "
                                  "opravu záznamu."),
                   false, ws);
}

void TfrmDAAkceSepno::p_Ohlaseni() {
    TVudadKomunikace* v = fvVudadKomunikace;
    TControlsClass* r = radek(1);
    if (!p_PotvrzeniZmeny()) return;
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSOhlaseniPrepravy ws(pp.get(), TVudadKomunikace::GetOdesilatelPrepravyInput(v->FDb, v->FIdPre));
    const bool ok = p_Spust(r,
                            QStringLiteral("Ohlášení přepravy se nepodařilo provést. \r\nPodrobné informace jsou "
                                           "uvedeny v okně průběhu komunikace. \r\nProveďte prosím odpovídající "
                                           "opravu záznamu."),
                            false, ws);
    if (ok && !ws.GetIcol().isEmpty()) {
        v->UpdateStatus(TStavVUREVTyp::szOhlaseno, ws.GetIcol(), ws.FDatumOhlaseni);
        p_Overeni(nullptr, true);
        FResultAkce = true;
        p_Notifikace(QStringLiteral("Ohlášení"), ws.FDatumOhlaseni);
        if (FAutomatickyRezim) btnZavrit->click();
    } else if (ok || (ws.FResponse && ws.FChyby == 0 && ws.GetIcol().isEmpty())) {
        // Answered without errors but without the sheet's number (the wrapper counts it
        // as a failure).
        RIdiro::DA_BoxError(QStringLiteral("Webová služba nevrátila hodnotu IČOL!"));
        r->p_SetStav(r->StavError, cBarvaChyba);
        p_Radek(QStringLiteral("Webová služba nevrátila hodnotu IČOL!"));
        FResultAkce = false;
        p_PovolAkce(true);
    } else if (ws.VysledekNejisty()) {
        // SEPNO may have announced it: the same as after a time-out.
        RIdiro::DA_BoxError(ws.DuvodNejistoty() +
                            QStringLiteral(" Zkontrolujte v SEPNO, zda došlo k ohlášení záznamu. Pokud v SEPNO tento "
                                           "záznam dohledáte, tento záznam odstraňte a proveďte synchronizaci záznamu "
                                           "ze SEPNO dle IČOL."));
        TPrepravaClass::OznacNeznamyVysledek(v->FDb, v->FIdPre, TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno));
        p_PovolAkce(false);
    }
}

void TfrmDAAkceSepno::p_ValidaceOpravy() {
    TVudadKomunikace* v = fvVudadKomunikace;
    auto* o = dynamic_cast<TOpravaPrepravy*>(v);
    if (!o) return;
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSKontrolaOpravyPrepravy ws(pp.get(), o->GetInput());
    p_Spust(radek(0),
            QStringLiteral("Validace záznamu přepravy nalezla chyby, které zabraňují opravě. \r\nPodrobné informace "
                           "jsou uvedeny v okně průběhu komunikace.\r\nProveďte prosím odpovídající opravu záznamu."),
            false, ws);
}

void TfrmDAAkceSepno::p_Oprava() {
    TVudadKomunikace* v = fvVudadKomunikace;
    TControlsClass* r = radek(1);
    if (!p_PotvrzeniZmeny()) return;
    r->p_SetStav(r->StavNeprovedeno, QColor());
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TDetailPrepravy d(v->FDb, v->FIdPre, QString(), pp.get());
    auto zeptejAOdesli = [&](const QString& pZprava) {
        if (RIdiro::DA_BoxQuestYesNoWarn(pZprava + QStringLiteral("\r\nPřejete si i přesto odeslat provedenou opravu "
                                                                  "do systému SEPNO a přepsat v něm současné "
                                                                  "informace?")) == RIdiro::IDYES) {
            p_OdeslaniOpravy(r);
        } else {
            TPrepravaClass::NastavKSynchronizaci(v->FDb, v->FIdPre, true);
            TDAAkceSepnoMemory::Inicializace();
        }
    };
    if (d.Run() != TResultRun::rrTrue) {
        if (d.FNeniOpravneni) return;
        zeptejAOdesli(QStringLiteral("Není možné ověřit, kdy v systému SEPNO došlo k poslední změně tohoto záznamu "
                                     "přepravy."));
        return;
    }
    TPrepravaStruct st;
    d.GetDetailPrepravy(st);
    const TStavVUREVTyp stav = st.PREPRAVA.StavPrepravy();
    if (stav != TStavVUREVTyp::szOhlaseno) {
        RIdiro::DA_BoxError(QStringLiteral("Tento záznam přepravy v systému SEPNO má aktuálně stav %1, a proto již "
                                           "není možné odeslat jeho provedenou opravu. Je třeba provést "
                                           "synchronizaci záznamu.")
                                .arg(TVudadStav::VurevText(stav)));
        TStavSynchronizace s = TStavSynchronizace::ssNespustenaKvuliChybe;
        if (gAkceSepnoSluzby.PorovnaniSFormularem)
            s = gAkceSepnoSluzby.PorovnaniSFormularem(v->FDb, v->FIdPre, IdSubEvid(), QString(), pp.get(), false);
        if (s != TStavSynchronizace::ssSpustenaOk) TPrepravaClass::NastavKSynchronizaci(v->FDb, v->FIdPre, true);
        TDAAkceSepnoMemory::Inicializace();
        return;
    }
    if (TDAAkceSepnoMemory::EditaceNeoverena) {
        zeptejAOdesli(QStringLiteral("Není možné ověřit, zda během editace nedošlo souběžně v systému SEPNO ke změně "
                                     "tohoto záznamu přepravy."));
        return;
    }
    const QDateTime vSepnu = st.PREPRAVA.DATCAS_OPRAVY;
    QString zprava;
    if (TDAAkceSepnoMemory::DatumOpravyZapamatovano) {
        zprava = QStringLiteral("Během editace došlo souběžně v systému SEPNO ke změně tohoto záznamu přepravy.");
    } else {
        zprava = QStringLiteral("Záznam v SEPNO byl změněn (datum a čas opravy v SEPNO: %1).")
                     .arg(DAFormatSettings::DateTimeToStr(vSepnu));
        TDAAkceSepnoMemory::DatumOpravySepno = DIdedi::DA_SqlGetDateTime(
            QStringLiteral("select ELP_DATCAS_OPRAVY from ELP_PREPRAVA where ELP_ID = :ID"), v->FDb, nullptr,
            QDateTime(), {{QStringLiteral("ID"), v->FIdPre}});
    }
    const QDateTime pamet = TDAAkceSepnoMemory::DatumOpravySepno;
    const bool stejne = SepnoStejnyCas(pamet, vSepnu);
    if (stejne)
        p_OdeslaniOpravy(r);
    else
        zeptejAOdesli(zprava);
}

void TfrmDAAkceSepno::p_OdeslaniOpravy(TControlsClass* pRadek) {
    TVudadKomunikace* v = fvVudadKomunikace;
    auto* o = dynamic_cast<TOpravaPrepravy*>(v);
    if (!o) return;
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSOpravaPrepravy ws(pp.get(), o->GetInput());
    const bool ok =
        p_Spust(pRadek,
                QStringLiteral("Validace záznamu přepravy nalezla chyby, které zabraňují opravě. \r\nPodrobné "
                               "informace jsou uvedeny v okně průběhu komunikace.\r\nProveďte prosím odpovídající "
                               "opravu záznamu."),
                false, ws);
    if (!ok) {
        // An unknown outcome warns (and marks); any failure leaves the record marked.
        p_NejistyVysledek(ws, QStringLiteral("opravě"));
        TPrepravaClass::NastavKSynchronizaci(v->FDb, v->FIdPre, true);
        TDAAkceSepnoMemory::Inicializace();
        return;
    }
    TPrepravaClass::UpdateDatum(v->FDb, v->FIdPre, ws.FDatum, QStringLiteral("ELP_DATCAS_OPRAVY"));
    TDAAkceSepnoMemory::Inicializace();
    p_Overeni();
    FResultAkce = true;
    p_Notifikace(QStringLiteral("Oprava"), ws.FDatum);
    if (FAutomatickyRezim) btnZavrit->click();
}

void TfrmDAAkceSepno::p_Potvrzeni() {
    TVudadKomunikace* v = fvVudadKomunikace;
    if (!p_PotvrzeniZmeny()) return;
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSPotvrzeniPrepravy ws(pp.get(), v->FIcol);
    if (!p_Spust(radek(1),
                 QStringLiteral("Při potvrzování záznamu přepravy došlo k chybě. \r\nPodrobné informace jsou uvedeny "
                                "v okně průběhu komunikace."),
                 true, ws)) {
        p_NejistyVysledek(ws, QStringLiteral("potvrzení"));
        return;
    }
    v->UpdateStatus(TStavVUREVTyp::szPotvrzeno, v->FIcol, ws.FDatum);
    p_Overeni();
    FResultAkce = true;
    p_Notifikace(QStringLiteral("Potvrzení"), ws.FDatum);
    if (FAutomatickyRezim) btnZavrit->click();
}

void TfrmDAAkceSepno::p_Zruseni() {
    TVudadKomunikace* v = fvVudadKomunikace;
    if (!p_PotvrzeniZmeny()) return;
    TZruseniParams par;
    if (!TfrmDAZruseniDuvod::OpenForm(par)) return;
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSZruseniPrepravy ws(pp.get(), v->FIcol, par);
    if (!p_Spust(radek(1),
                 QStringLiteral("Při zrušení záznamu přepravy došlo k chybě. \r\nPodrobné informace jsou uvedeny v "
                                "okně průběhu komunikace."),
                 true, ws)) {
        p_NejistyVysledek(ws, QStringLiteral("zrušení"));
        return;
    }
    v->UpdateStatus(TStavVUREVTyp::szZruseno, v->FIcol, ws.FDatum);
    p_Overeni();
    FResultAkce = true;
    const QString komentar = par.Komentar.trimmed();
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_DUVOD_Z = :DUVOD, ELP_KOMENTAR_Z = :KOMENTAR where "
                                      "ELP_ID = :ID"),
                       v->FDb,
                       {{QStringLiteral("DUVOD"),
                         int(TDAZruseniPrepravy::DuvodToSmallInt(par.Nerealizovana
                                                                     ? TDuvodZruseniPrepravy::PrepravaNerealizovana
                                                                     : TDuvodZruseniPrepravy::Jiny))},
                        {QStringLiteral("KOMENTAR"), komentar.isEmpty() ? QVariant() : QVariant(komentar)},
                        {QStringLiteral("ID"), v->FIdPre}});
    VudadDb::CommitRetaining(v->FDb);
    p_Notifikace(QStringLiteral("Zrušení"), ws.FDatum);
}

void TfrmDAAkceSepno::p_Storno(bool pSNahradou) {
    TVudadKomunikace* v = fvVudadKomunikace;
    TControlsClass* r = radek(1);
    if (!p_PotvrzeniZmeny()) return;
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TWSStornovaniPrepravy ws(pp.get(), v->FIcol, pSNahradou);
    TStornoParams par;
    if (FStornoDuvod) FMemo = FStornoDuvod->memPrubeh;
    const bool potvrzeno = TfrmDAStornoDuvod::OpenForm(v->FDb, v->FIdPre, pSNahradou, par,
                                                       [this](TSepnoZpravaPtr pInput) { return p_ValidaceStorno(pInput); });
    FMemo = memPrubeh;
    if (!potvrzeno) return;
    ws.FDuvody = par.DuvodyWS();
    ws.FKomentar = par.Komentar;
    if (pSNahradou) {
        ws.FNahradniVUREV = TStornoPrepravy::GetStornoPrepravyInput(v->FDb, par.IdPrepravy);
        ws.FNahradniVUREV->SetText(QStringLiteral("Icol"), v->FIcol);
    }
    if (!p_Spust(r,
                 QStringLiteral("Při stornování záznamu přepravy došlo k chybě. \r\nPodrobné informace jsou uvedeny v "
                                "okně průběhu komunikace."),
                 true, ws)) {
        p_NejistyVysledek(ws, QStringLiteral("stornování"));
        return;
    }
    v->UpdateStatus(TStavVUREVTyp::szStornovano, v->FIcol, ws.FDatum);
    QString icolNahradni;
    p_Overeni(&icolNahradni);
    if (pSNahradou) {
        const QString duvody = par.DuvodyAsText();
        const QString komentar = par.Komentar;
        auto update = [&](const QString& pSql, const DIdedi::TDASqlParams& pPar) {
            DIdedi::DA_SqlExec(pSql, v->FDb, pPar);
            VudadDb::CommitRetaining(v->FDb);
        };
        update(QStringLiteral("update ELP_PREPRAVA set ELP_ICOL_S = :ICOL where ELP_ID = :ID"),
               {{QStringLiteral("ICOL"), icolNahradni.isEmpty() ? QVariant() : QVariant(icolNahradni)},
                {QStringLiteral("ID"), v->FIdPre}});
        update(QStringLiteral("update ELP_PREPRAVA set ELP_DUVOD_S = :DUVOD, ELP_KOMENTAR_S = :KOMENTAR where ELP_ID = "
                              ":ID"),
               {{QStringLiteral("DUVOD"), duvody}, {QStringLiteral("KOMENTAR"), komentar},
                {QStringLiteral("ID"), v->FIdPre}});
        QDateTime ohlaseni = ws.FDatum;
        if (!icolNahradni.isEmpty()) {
            TDetailPrepravy d(v->FDb, 0, icolNahradni, pp.get());
            if (d.Run() == TResultRun::rrTrue) {
                TPrepravaStruct st;
                d.GetDetailPrepravy(st);
                if (st.PREPRAVA.DATCAS_OHLASENI.isValid()) ohlaseni = st.PREPRAVA.DATCAS_OHLASENI;
            }
        }
        TVudadKomunikace::UpdateStatus(v->FDb, par.IdPrepravy, TStavVUREVTyp::szOhlaseno, icolNahradni, ohlaseni);
        update(QStringLiteral("update ELP_PREPRAVA set ELP_ICOL_N = :ICOL where ELP_ID = :ID"),
               {{QStringLiteral("ICOL"), v->FIcol}, {QStringLiteral("ID"), par.IdPrepravy}});
        update(QStringLiteral("update ELP_PREPRAVA set ELP_DUVOD_N = :DUVOD, ELP_KOMENTAR_N = :KOMENTAR where ELP_ID = "
                              ":ID"),
               {{QStringLiteral("DUVOD"), duvody}, {QStringLiteral("KOMENTAR"), komentar},
                {QStringLiteral("ID"), par.IdPrepravy}});
    }
    FResultAkce = true;
    p_Notifikace(QStringLiteral("Stornování"), ws.FDatum);
}

void TfrmDAAkceSepno::p_Seznam() {
    auto* s = dynamic_cast<TSeznamPreprav*>(fvVudadKomunikace);
    if (!s) return;
    TControlsClass* r = radek(0);
    FClearPrubehPredAkci = false;
    FSeznamPreprav.clear();
    FVypisovatStav = true;
    if (FMemo) FMemo->clear();
    std::unique_ptr<TParametryPripojeni> pp(s->ParametryPripojeni());
    int stranka = 0, celkem = 0;
    QSet<QString> videne;
    auto konec = [&] {
        btnZavrit->setEnabled(true);
        FVypisovatStav = true;
    };
    auto chyba = [&](const QString& pText) {
        FResultAkce = false;
        btnZavrit->setText(QStringLiteral("Zavřít"));
        if (FBezFormu)
            RIdiro::DA_BoxError(QStringLiteral("Seznam přeprav se nepodařilo stáhnout.") +
                                (pText.isEmpty() ? QString() : QStringLiteral("\r\n") + pText));
        konec();
    };
    for (;;) {
        if (++stranka > 1000) {
            p_Radek(QStringLiteral("Seznam přeprav se nepodařilo stáhnout."));
            r->p_SetStav(r->StavError, cBarvaChyba);
            chyba(QString());
            return;
        }
        auto in = s->GetSeznamPrepravInput();
        in->SetInt(QStringLiteral("Stranka"), stranka);
        TWSSeznamPreprav ws(pp.get(), in);
        if (stranka > 1) FVypisovatStav = false;
        const bool ok = p_Spust(r, QString(), false, ws);
        FVypisovatStav = true;
        if (!ok) {
            chyba(ws.FErrMsg);
            return;
        }
        ws.FConnectionCallback = nullptr;
        if (stranka == 1) {
            p_Radek(QString());
            p_Radek(QStringLiteral("Počet stažených záznamů: 0"));
        }
        const QList<TSepnoZpravaPtr> polozky =
            ws.FResponse ? ws.FResponse->Objekty(QStringLiteral("Preprava")) : QList<TSepnoZpravaPtr>();
        bool nove = polozky.isEmpty();
        for (const TSepnoZpravaPtr& p : polozky) {
            const QString icol = p ? p->Text(QStringLiteral("Icol")) : QString();
            if (icol.isEmpty() || !videne.contains(icol)) nove = true;
            if (!icol.isEmpty()) videne.insert(icol);
        }
        if (!nove) {  // a page of sheets already seen: the service repeats itself
            p_Radek(QStringLiteral("Seznam přeprav se nepodařilo stáhnout."));
            r->p_SetStav(r->StavError, cBarvaChyba);
            chyba(QString());
            return;
        }
        FSeznamPreprav.append(polozky);
        celkem += int(polozky.size());
        p_NahradPosledni(QStringLiteral("Počet stažených záznamů: ") + DAFormatSettings::FormatFloat(celkem, 0, true) + cMezery);
        repaint();
        if (polozky.size() < 50) break;
    }
    if (celkem == 0 && s->GetTestovaciIdPre() > 0) {
        TDetailPrepravy d(s->FDb, s->GetTestovaciIdPre(), QString(), pp.get());
        d.FSilent = true;
        if (d.Run() != TResultRun::rrTrue || d.FNeniOpravneni) {
            p_Radek(QStringLiteral("Nemáte oprávnění k této akci"));
            r->p_SetStav(r->StavError, cBarvaChyba);
            chyba(QStringLiteral("Nemáte oprávnění k této akci"));
            return;
        }
    }
    btnZavrit->setText(QStringLiteral("Pokračovat"));
    FResultAkce = true;
    konec();
}

void TfrmDAAkceSepno::p_KontrolaPredEditaci() {
    TVudadKomunikace* v = fvVudadKomunikace;
    FResultAkce = false;
    struct Konec {
        ~Konec() { TVudadRegistr::NastavMemoryKontrolaShody(false); }
    } konec;
    if (!TVudadRegistr::MemoryKontrolaShody()) {
        TDAAkceSepnoMemory::DatumOpravySepno = QDateTime();
        TDAAkceSepnoMemory::DatumOpravyZapamatovano = true;
        FResultAkce = true;
        return;
    }
    std::unique_ptr<TParametryPripojeni> pp(v->ParametryPripojeni());
    TDetailPrepravy d(v->FDb, v->FIdPre, QString(), pp.get());
    if (d.Run() != TResultRun::rrTrue) {
        if (RIdiro::DA_BoxQuestYesNo(QStringLiteral(
                "Nepodařilo se ověřit aktuální stav a obsah tohoto záznamu přepravy v SEPNO, zobrazené informace "
                "nemusí být aktuální. Přejete si přesto pokračovat v editaci?")) == RIdiro::IDYES) {
            TDAAkceSepnoMemory::EditaceNeoverena = true;
            FResultAkce = true;
        } else {
            TDAAkceSepnoMemory::Inicializace();
        }
        return;
    }
    TPrepravaStruct st;
    d.GetDetailPrepravy(st);
    const TStavVUREVTyp stav = st.PREPRAVA.StavPrepravy();
    if (stav == TStavVUREVTyp::szOhlaseno) {
        TStavSynchronizace s = TStavSynchronizace::ssNespustenaKvuliChybe;
        if (gAkceSepnoSluzby.PorovnaniSFormularem)
            s = gAkceSepnoSluzby.PorovnaniSFormularem(v->FDb, v->FIdPre, IdSubEvid(), QString(), pp.get(), true);
        if (s == TStavSynchronizace::ssSpustenaOk) {
            FResultAkce = true;
        } else if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Nepodařilo se provést synchronizaci záznamu. Přejete si "
                                                           "jej editovat i přesto, že zobrazená data nejsou "
                                                           "aktuální?")) == RIdiro::IDYES) {
            TDAAkceSepnoMemory::DatumOpravySepno = st.PREPRAVA.DATCAS_OPRAVY;
            TDAAkceSepnoMemory::DatumOpravyZapamatovano = true;
            TPrepravaClass::NastavKSynchronizaci(v->FDb, v->FIdPre, true);
            FResultAkce = true;
        }
        return;
    }
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Tento záznam přepravy v systému SEPNO má aktuálně stav %1, a proto "
                                                "nebude možné odeslat jeho případnou opravu. Přejete si provést "
                                                "synchronizaci záznamu?")
                                     .arg(TVudadStav::VurevText(stav))) == RIdiro::IDYES) {
        if (gAkceSepnoSluzby.TichaSynchronizace) gAkceSepnoSluzby.TichaSynchronizace(v->FDb, v->FIdPre, pp.get());
    } else {
        TDAAkceSepnoMemory::Inicializace();
    }
}
