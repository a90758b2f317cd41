/*
 * Prints one picture from the sign table at a size and position typed in whole millimetres. The
 * first showing runs Priprav(), which takes the page limits, fills the list and loads its first
 * picture; from then on a change in the list reloads FZnacka through p_NactiZnacku(). Tisk()
 * relies on that state: it checks the typed numbers against FMaxSirka and FMaxVyska, asks for a
 * printer and stretches FZnacka over a square. FPrinter may still be empty after Priprav(), and
 * Tisk() then tries once more to get one.
 */
#include "fDAPrintImg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ActionGuard.h"
#include "DAlog.h"
#include "ReportPrint.h"
#include "RIdiro.h"
#include "uComboHelper.h"
#include "uDAAdrZnacky.h"

namespace {

// Empty text, letters or a fraction such as "12,5" give false and leave 0 in pHodnota. The arrow
// buttons ignore the result and count on from that 0, while Tisk() turns it into a message.
bool celeCislo(const QLineEdit* pEdit, int& pHodnota) {
    bool ok = false;
    pHodnota = pEdit->text().trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// Builds and connects the widgets only. The limits are still 0 and the list is empty until
// Priprav() has run.
TfrmDAPrintImg::TfrmDAPrintImg(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Tisk bezpečnostních značek"));
    auto* lay = new QVBoxLayout(this);
    pnlNadpis = new QLabel(QStringLiteral("Bezpečnostní značky"), this);
    pnlNadpis->setObjectName(QStringLiteral("pnlNadpis"));
    QFont f = pnlNadpis->font();
    f.setBold(true);
    pnlNadpis->setFont(f);
    lay->addWidget(pnlNadpis);

    auto* stred = new QHBoxLayout;
    auto* form = new QFormLayout;
    cmbZnacka = new QComboBox(this);
    cmbZnacka->setObjectName(QStringLiteral("cmbZnacka"));
    form->addRow(QStringLiteral("Značka dle bezp. čísla"), cmbZnacka);
    edtLevy = new QLineEdit(QStringLiteral("0"), this);
    edtHorni = new QLineEdit(QStringLiteral("0"), this);
    edtRozmer = new QLineEdit(QStringLiteral("100"), this);
    form->addRow(QStringLiteral("Levý okraj"), p_UpDown(edtLevy, true));
    form->addRow(QStringLiteral("Horní okraj"), p_UpDown(edtHorni, false));
    form->addRow(QStringLiteral("Rozměr značky"), p_UpDown(edtRozmer, true));
    form->addRow(QString(), new QLabel(QStringLiteral("(všechny údaje v mm)"), this));
    stred->addLayout(form);
    imgZnacka = new QLabel(this);
    imgZnacka->setObjectName(QStringLiteral("imgZnacka"));
    imgZnacka->setFixedSize(200, 200);
    // The preview stretches each picture to the 200 x 200 square, just as the print stretches it
    // to a square.
    imgZnacka->setScaledContents(true);
    imgZnacka->setFrameShape(QFrame::Box);
    stred->addWidget(imgZnacka);
    lay->addLayout(stred, 1);

    auto* tl = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisk"), this);
    btnZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    tl->addStretch();
    tl->addWidget(btnTisk);
    tl->addWidget(btnZavrit);
    lay->addLayout(tl);
    guard::connect(DAlog::lcTransport(), btnTisk, &QPushButton::clicked, this, [this] { Tisk(); });
    guard::connect(DAlog::lcTransport(), btnZavrit, &QPushButton::clicked, this, &QDialog::reject);
    guard::connect(DAlog::lcTransport(), cmbZnacka, &QComboBox::currentIndexChanged, this,
                   [this](int) { p_NactiZnacku(); });
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the
// complete type to delete it.
TfrmDAPrintImg::~TfrmDAPrintImg() = default;

// An edit of whole millimetres with its up-down buttons (0 to the maximum).
QWidget* TfrmDAPrintImg::p_UpDown(QLineEdit* pEdit, bool pSirka) {
    // pSirka picks the limit: true for the page width (left offset and size), false for the height
    // (top offset).
    auto* w = new QWidget(this);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    pEdit->setMaxLength(4);
    pEdit->setFixedWidth(60);
    l->addWidget(pEdit);
    for (int krok : {1, -1}) {
        auto* b = new QToolButton(w);
        b->setArrowType(krok > 0 ? Qt::UpArrow : Qt::DownArrow);
        // Holding the button down repeats the click, so the value keeps running.
        b->setAutoRepeat(true);
        guard::connect(DAlog::lcTransport(), b, &QToolButton::clicked, this, [this, pEdit, krok, pSirka] {
            int v = 0;
            celeCislo(pEdit, v);
            // The limit is read at the click, not when the button is made, because Priprav() sets
            // it after the constructor has finished.
            const int max = pSirka ? FMaxSirka : FMaxVyska;
            // With a width of 210, up from 210 gives clamp(211, 0, 210) = 210, and down from 0
            // stays at 0. The inner max keeps the upper bound from falling below the lower one,
            // which std::clamp does not allow.
            pEdit->setText(QString::number(std::clamp(v + krok, 0, std::max(max, 0))));
        });
        l->addWidget(b);
    }
    l->addStretch();
    return w;
}

void TfrmDAPrintImg::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Showing the dialog again after hiding it keeps the chosen sign and the typed numbers.
    if (!FPripraveno) Priprav();
}

void TfrmDAPrintImg::Priprav() {
    // Set before the work, so that a showing that follows a direct call does not prepare the
    // dialog a second time.
    FPripraveno = true;
    try {
        FPrinter = report::printing::PrinterFactory(QString());
    } catch (const report::Error&) {
        FPrinter.reset();  // no printer yet: asked again when printing
    }
    // The maxima are the page's whole millimetres (an A4 page without a printer).
    const QRectF strana = FPrinter ? FPrinter->pageLayout().fullRect(QPageLayout::Millimeter)
                                   : QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF())
                                         .fullRect(QPageLayout::Millimeter);
    // The small addition keeps a width computed as 209.9999999 from being cut to 209; a real
    // fraction is still dropped, so 215.9 mm gives 215. The full rectangle counts the paper with
    // its margins, 210 x 297 for A4.
    FMaxSirka = int(std::floor(strana.width() + 1e-6));
    FMaxVyska = int(std::floor(strana.height() + 1e-6));
    // Filling the list would otherwise fire currentIndexChanged and load a picture in the middle
    // of it. The signals stay blocked to the end of the method, hence the explicit p_NactiZnacku()
    // call below.
    const QSignalBlocker b(cmbZnacka);
    TAdrZnacky::NaplnKombo(cmbZnacka);
    cmbZnacka->setCurrentIndex(cmbZnacka->count() > 0 ? 0 : -1);
    cmbZnacka->setFocus();
    p_NactiZnacku();
}

void TfrmDAPrintImg::p_NactiZnacku() {
    const int i = cmbZnacka->currentIndex();
    // Emptied first, so a failed load cannot leave the previous sign behind to be printed under
    // the new heading.
    FZnacka = QPixmap();
    // The code of a list row is the picture's name; its text is the caption, which goes to the
    // heading.
    const bool nacteno = i >= 0 && TAdrZnacky::NactiObrazek(TComboHelper::p_GetKODOnIndex(cmbZnacka, i), FZnacka);
    imgZnacka->setPixmap(FZnacka);
    if (i >= 0) pnlNadpis->setText(cmbZnacka->itemText(i));
    btnTisk->setEnabled(nacteno);
    // An empty list (index -1) disables printing without a message; the warning is for a chosen
    // sign that did not load.
    if (i >= 0 && !nacteno) RIdiro::DA_BoxWarn(QStringLiteral("Zvolenou značku se nepodařilo načíst."));
}

// The result is false in every case, so that Tisk() can report, move the focus and give up in one
// return.
bool TfrmDAPrintImg::p_Chyba(const QString& pText, QLineEdit* pPole) {
    RIdiro::DA_BoxWarn(pText);
    pPole->setFocus();
    return false;
}

bool TfrmDAPrintImg::Tisk() {
    // Tisk() is public and can be called without the button, whose disabled state guards the click
    // alone.
    if (FZnacka.isNull()) return false;
    int rozmer = 0, levy = 0, horni = 0;
    if (!celeCislo(edtRozmer, rozmer)) return p_Chyba(QStringLiteral("Zadejte rozměr značky."), edtRozmer);
    if (!celeCislo(edtLevy, levy))
        return p_Chyba(QStringLiteral("Zadejte odsazení značky od levého okraje stránky."), edtLevy);
    if (!celeCislo(edtHorni, horni))
        return p_Chyba(QStringLiteral("Zadejte odsazení značky od horního okraje stránky."), edtHorni);
    // Each value is compared alone before the sums, so that the message and the focus point to the
    // field that is too large by itself.
    if (rozmer > FMaxSirka) return p_Chyba(QStringLiteral("Rozměr značky je větší než šířka stránky."), edtRozmer);
    if (levy > FMaxSirka) return p_Chyba(QStringLiteral("Levý okraj je větší než šířka stránky."), edtLevy);
    if (horni > FMaxVyska) return p_Chyba(QStringLiteral("Horní okraj je větší než výška stránky."), edtHorni);
    // Touching the edge is allowed: on a 210 mm page, size 150 with offset 60 gives 210 and
    // passes, offset 61 gives 211 and is refused. The sign is square, so the same size is used for
    // the height.
    if (rozmer + levy > FMaxSirka)
        return p_Chyba(QStringLiteral("Podle nastavení se značka nevejde na papír, zmenšete rozměr značky, nebo levý okraj."),
                       edtRozmer);
    if (rozmer + horni > FMaxVyska)
        return p_Chyba(
            QStringLiteral("Podle nastavení se značka nevejde na papír, zmenšete rozměr značky, nebo horní okraj."),
            edtRozmer);
    // Exactly 100 passes without the question; any answer other than yes cancels the print.
    if (rozmer < 100 &&
        RIdiro::DA_BoxQuestYesNo(QStringLiteral("Zvolený rozměr značky je menší než nařizuje legislativa.\r\nZnačka by "
                                                "měla mít rozměr minimálně 100 mm.\r\n\r\nPřejete si přesto značku "
                                                "vytisknout?")) != RIdiro::IDYES)
        return false;
    try {
        // A printer obtained here is kept in FPrinter for later prints.
        if (!FPrinter) FPrinter = report::printing::PrinterFactory(QString());
    } catch (const report::Error& e) {
        RIdiro::DA_BoxError(e.fullText());
        return false;
    }
    if (!report::printing::PrintDialog(*FPrinter)) return false;
    // The page's own millimetres: the painter works in the printer's pixels from the
    // paper's corner, whatever its resolution.
    FPrinter->setFullPage(true);
    QPainter p;
    if (!p.begin(FPrinter.get())) {
        RIdiro::DA_BoxError(QStringLiteral("Tisk se nepodařilo zahájit."));
        return false;
    }
    // Resolution is in dots per inch and an inch has 25.4 mm: at 600 dpi a millimetre is about
    // 23.62 pixels and a 100 mm sign about 2362.
    const double pxNaMm = FPrinter->resolution() / 25.4;
    // Without smoothing, an enlarged picture keeps hard edges instead of blended ones.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawPixmap(QRectF(levy * pxNaMm, horni * pxNaMm, rozmer * pxNaMm, rozmer * pxNaMm), FZnacka, FZnacka.rect());
    // Ends the print job before success is reported.
    p.end();
    return true;
}

void TfrmDAPrintImg::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F7) {
        // Goes through the button, so F7 runs the same guarded handler as a click; while no sign
        // is loaded the key is swallowed.
        if (btnTisk->isEnabled()) btnTisk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmDAPrintImg::OpenForm() {
    // The dialog lives on the stack, so its printer and picture are released when it closes.
    TfrmDAPrintImg f;
    f.exec();
}
