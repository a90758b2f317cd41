/*
 * Shows an information, warning, error or yes/no box in which web and e-mail addresses become
 * links. ShowBox fills a box on the stack, asks ShouldShow, and then either hands the raw text to
 * DA_MessageBox or runs FormShow, the modal loop and StoreDontShow in that order. TextToLinkParts
 * cuts the text into plain and link parts, from which FormShow both measures the label and builds
 * its rich text. Install routes the link-box handler of RIdiro to the same boxes.
 */
#include "fDABoxLink.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "AImage.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "dTlmImgList.h"
#include "uGlobalEventHandler.h"

namespace {

// ShouldShow reads and StoreDontShow writes under this section; both must use the same one, or a
// stored choice is not found again.
const QString kSekce = QStringLiteral("OBECNE");

// Position of the earlier of two finds, -1 when neither was found.
qsizetype firstPos(qsizetype a, qsizetype b) {
    // A miss is -1 and must not win as the smaller number: -1 and 7 give 7, and two misses give
    // -1.
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
}

// These characters end the backward walk to the start of an e-mail address. The colon is among
// them so that a label such as "mail:" stays outside the link.
bool isAddressStop(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char(':');
}

// Joins the text to a preceding plain part, so two plain parts never stand side by side even when
// the parser hands over single characters.
void appendPlain(QVector<TBoxLinkPart>& parts, const QString& text) {
    if (text.isEmpty()) return;
    if (!parts.isEmpty() && !parts.last().Link) {
        parts.last().Text += text;
    } else {
        parts.append(TBoxLinkPart{false, QString(), text});
    }
}

}  // namespace

// Creates the children with provisional sizes; the final height, the icon and the choice of
// buttons depend on the text and kind, which FormShow applies later.
TfrmDABoxLink::TfrmDABoxLink(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDABoxLink"));
    setWindowTitle(QStringLiteral("Informace"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The box takes the colour of an input field while Panel1 below gets the button colour, which
    // sets the button strip apart.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    setPalette(pal);
    resize(444, 111);

    imgIcon = new TAImage(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(10, 20, 48, 48);
    imgIcon->SetImageList(dTlmImgList::dmTlmImgList()->imgList48);

    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setTextFormat(Qt::RichText);
    lblText->setWordWrap(true);
    // With this on, QLabel would open links itself and not emit linkActivated, and DA_ShellOpen
    // would not be reached.
    lblText->setOpenExternalLinks(false);
    lblText->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblText->setGeometry(66, 20, 369, 13);
    guard::connect(DAlog::lcComponents(), lblText, &QLabel::linkActivated, this,
                   [](const QString& link) { DAinet::DA_ShellOpen(link); });

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette pp = Panel1->palette();
    pp.setColor(QPalette::Window, palette().color(QPalette::Button));
    Panel1->setPalette(pp);

    btnOK = new QPushButton(QStringLiteral("OK"), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnAno = new QPushButton(QStringLiteral("Ano"), Panel1);
    btnAno->setObjectName(QStringLiteral("btnAno"));
    btnNe = new QPushButton(QStringLiteral("Ne"), Panel1);
    btnNe->setObjectName(QStringLiteral("btnNe"));
    for (QPushButton* b : {btnOK, btnAno, btnNe}) {
        b->setAutoDefault(false);
        b->resize(75, 25);
    }
    guard::connect(DAlog::lcComponents(), btnOK, &QPushButton::clicked, this, [this] { done(RIdiro::mrOk); });
    guard::connect(DAlog::lcComponents(), btnAno, &QPushButton::clicked, this,
                   [this] { done(RIdiro::mrYes); });
    guard::connect(DAlog::lcComponents(), btnNe, &QPushButton::clicked, this, [this] { done(RIdiro::mrNo); });

    chkPristeNe = new QCheckBox(QStringLiteral("Příště nezobrazovat"), Panel1);
    chkPristeNe->setObjectName(QStringLiteral("chkPristeNe"));
    chkPristeNe->setVisible(false);

    layoutPanel();
}

// The flags are tested in a fixed order, so the first one set wins; with none set the box is an
// information.
TfrmDABoxLink::TKind TfrmDABoxLink::Kind() const {
    if (FInfo) return TKind::Info;
    if (FWarn) return TKind::Warn;
    if (FError) return TKind::Error;
    if (FQuest) return TKind::Quest;
    return TKind::Info;
}

QVector<TBoxLinkPart> TfrmDABoxLink::TextToLinkParts(const QString& pText) {
    QVector<TBoxLinkPart> parts;
    QString rest = pText;
    static const QString crlf = QStringLiteral("\r\n");
    while (!rest.isEmpty()) {
        // Searching a lower-case copy finds "WWW" or "Http" too, while the parts keep the spelling
        // of the text.
        const QString low = rest.toLower();
        qsizetype start =
            firstPos(firstPos(low.indexOf(QLatin1String("http")), low.indexOf(QLatin1String("www"))),
                     low.indexOf(QLatin1Char('@')));
        if (start < 0) {
            appendPlain(parts, rest);
            break;
        }
        if (rest.at(start) == QLatin1Char('@')) {
            // An e-mail address: back to its beginning.
            qsizetype i = start - 1;
            while (i >= 0 && !isAddressStop(rest.at(i))) --i;
            // i rests on the stop character, or on -1 at the start of the text, so the address
            // begins one further. In "To a@b" the "@" is at 4, i stops at 2 and start becomes 3.
            start = i + 1;
        }
        appendPlain(parts, rest.left(start));
        rest.remove(0, start);

        qsizetype end = firstPos(firstPos(rest.indexOf(crlf), rest.indexOf(QLatin1Char(' '))),
                                 firstPos(rest.indexOf(QLatin1Char(',')), rest.indexOf(QLatin1Char('|'))));
        // Without a separator the address runs to the end of the text.
        if (end < 0) end = rest.length();
        // Happens in "a@b,c@d": after the first link rest is ",c@d", and the walk back from "@"
        // passes the comma, which is no stop there. Removing one character guarantees progress;
        // otherwise the same start would be found for ever.
        if (end == 0) {
            // Nothing before the next separator: keep the character as text and go on.
            appendPlain(parts, rest.left(1));
            rest.remove(0, 1);
            continue;
        }
        QString target = rest.left(end);
        QString caption = target;
        if (end < rest.length() && rest.at(end) == QLatin1Char('|')) {
            // "address|caption|": the caption is shown, the address linked.
            rest.remove(0, end + 1);
            // rest now begins behind the first "|", so from here end means how many characters of
            // this shortened rest still belong to the link.
            const qsizetype close = rest.indexOf(QLatin1Char('|'));
            if (close >= 0) {
                caption = rest.left(close);
                end = close + 1;
            } else {
                // No closing "|": the rest stays as it is.
                end = 0;
            }
        }
        // Only the target gets the scheme; the caption was copied before and stays as written.
        if (target.contains(QLatin1Char('@'))) target.prepend(QStringLiteral("mailto:"));
        parts.append(TBoxLinkPart{true, target, caption});
        rest.remove(0, end);
    }
    return parts;
}

// Both outputs come from one pass over the same parts. They are cleared first, so neither may be
// the string passed as pText.
void TfrmDABoxLink::TextToLinks(const QString& pText, QString& pPlain, QString& pMarkup) {
    pPlain.clear();
    pMarkup.clear();
    for (const TBoxLinkPart& p : TextToLinkParts(pText)) {
        pPlain += p.Text;
        if (p.Link) {
            pMarkup += QStringLiteral("<a href=\"") + p.Target + QStringLiteral("\">") + p.Text +
                       QStringLiteral("</a>");
        } else {
            pMarkup += p.Text;
        }
    }
}

QString TfrmDABoxLink::LinksToRichText(const QVector<TBoxLinkPart>& pParts) {
    auto esc = [](const QString& s) {
        // Escaping comes before the line breaks are turned into tags; the other way round the new
        // tags would be escaped and shown as text.
        QString h = s.toHtmlEscaped();
        // The pair is replaced before the single characters, so one CR LF gives one break and not
        // two.
        h.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        h.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        h.replace(QLatin1Char('\r'), QStringLiteral("<br>"));
        return h;
    };
    QString html;
    for (const TBoxLinkPart& p : pParts) {
        if (p.Link) {
            html += QStringLiteral("<a href=\"") + p.Target.toHtmlEscaped() + QStringLiteral("\">") +
                    esc(p.Text) + QStringLiteral("</a>");
        } else {
            html += esc(p.Text);
        }
    }
    return html;
}

// Shows the box whenever the stored choice cannot be looked up: no parameter name, database, login
// or program code, or a database type other than 1. The stored value means "do not show", hence
// the negation, and its default false shows the box.
bool TfrmDABoxLink::ShouldShow() const {
    if (FPristeNezobrazovatParamName.isEmpty()) return true;
    db::Database* d = TGeh::Database(false);
    const QString login = TGeh::UserLogin(false);
    const QString kod = TGeh::KodProg(false);
    if (!d || login.isEmpty()) return true;
    if (!kod.isEmpty() && RUdurov::DA_GetDbTyp(d, false) == 1) {
        return !DAdbtlm::DA_ReadDbParamBool(d, login, kod, kSekce, FPristeNezobrazovatParamName, false);
    }
    return true;
}

// Writes under the same conditions as ShouldShow reads. An unticked box is stored as well, as
// false.
void TfrmDABoxLink::StoreDontShow() {
    // The box is closed by now: ask whether the check box was hidden, not whether it shows.
    if (chkPristeNe->isHidden()) return;
    db::Database* d = TGeh::Database(false);
    const QString login = TGeh::UserLogin(false);
    const QString kod = TGeh::KodProg(false);
    if (!d || login.isEmpty() || kod.isEmpty() || RUdurov::DA_GetDbTyp(d, false) != 1) return;
    DAdbtlm::DA_WriteDbParamBool(d, login, kod, kSekce, FPristeNezobrazovatParamName,
                                 chkPristeNe->isChecked());
}

// Needs the text, flags and parameter name to be set already, and fixes the size of the box to fit
// them.
void TfrmDABoxLink::FormShow() {
    const QVector<TBoxLinkPart> parts = TextToLinkParts(FText);
    QString plain;
    for (const TBoxLinkPart& p : parts) plain += p.Text;

    // Lines of the plain text wrapped at the label's width.
    int lines = 0;
    if (!plain.isEmpty()) {
        const QFontMetrics fm(lblText->font());
        // The rectangle is far taller than a text needs, so only the label's width governs the
        // wrapping. Measuring the plain text leaves link targets and tags out of the count.
        const QRect r = fm.boundingRect(QRect(0, 0, lblText->width(), 1 << 20), Qt::TextWordWrap, plain);
        // Half a line is added so that the division rounds to the nearest count: a height of 31 at
        // a spacing of 15 gives 38 / 15 = 2 lines.
        lines = std::max(1, (r.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
    }
    const int labelHeight = lines * 13 + 13;
    lblText->setGeometry(lblText->x(), 20, lblText->width(), labelHeight);
    lblText->setText(LinksToRichText(parts));
    // One line gives a label of 26, and 26 + 110 = 136 is raised to the minimum of 140. Three
    // lines give 52 and a height of 162.
    const int height = std::max(140, labelHeight + 40 + 70);
    setFixedSize(444, height);

    btnOK->setVisible(true);
    btnAno->setVisible(false);
    btnNe->setVisible(false);
    // Also decides about saving, since StoreDontShow writes nothing while the check box is hidden.
    chkPristeNe->setVisible(!FPristeNezobrazovatParamName.isEmpty());

    // The picture numbers follow the order of imgList48: information, warning, error, question.
    switch (Kind()) {
        case TKind::Info:
            setWindowTitle(QStringLiteral("Informace"));
            imgIcon->SetImageIndex(0);
            break;
        case TKind::Warn:
            setWindowTitle(QStringLiteral("Upozornění"));
            imgIcon->SetImageIndex(1);
            break;
        case TKind::Error:
            setWindowTitle(QStringLiteral("Chyba"));
            imgIcon->SetImageIndex(2);
            break;
        case TKind::Quest:
            setWindowTitle(QStringLiteral("Dotaz"));
            imgIcon->SetImageIndex(3);
            btnOK->setVisible(false);
            btnAno->setVisible(true);
            btnNe->setVisible(true);
            break;
    }
    layoutPanel();
    // ShowBox prepares the box before exec; the mark keeps showEvent from doing it again.
    fvPrepared = true;
}

void TfrmDABoxLink::showEvent(QShowEvent* e) {
    if (!fvPrepared) FormShow();
    // Comes after the preparation, because centring needs the final size.
    DAapp::CenterOnMainForm(this);
    QDialog::showEvent(e);
}

void TfrmDABoxLink::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        done(btnOK->isVisible() ? RIdiro::mrOk : RIdiro::mrYes);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmDABoxLink::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The strip is placed by hand, so it must follow the bottom edge whenever the size changes.
    layoutPanel();
}

// At a width of 444, OK stands at x 184; Ano and Ne form a pair of 158 with a gap of 8, at 143 and
// 226. Both arrangements are placed regardless of which buttons are visible.
void TfrmDABoxLink::layoutPanel() {
    Panel1->setGeometry(0, height() - 40, width(), 40);
    const int y = (40 - btnOK->height()) / 2;
    btnOK->move((width() - btnOK->width()) / 2, y);
    const int pair = btnAno->width() + 8 + btnNe->width();
    btnAno->move((width() - pair) / 2, y);
    btnNe->move(btnAno->x() + btnAno->width() + 8, y);
    chkPristeNe->adjustSize();
    chkPristeNe->move(8, (40 - chkPristeNe->height()) / 2);
}

// The last three flags run question, error, warning; all are bool, so a swapped pair still
// compiles.
int TfrmDABoxLink::ShowBox(const QString& pText, bool pInfo, const QString& pPristeNezobrazovatParamName,
                           bool pQuest, bool pError, bool pWarn) {
    TfrmDABoxLink box;
    box.FText = pText;
    box.FInfo = pInfo;
    box.FWarn = pWarn;
    box.FError = pError;
    box.FQuest = pQuest;
    box.FPristeNezobrazovatParamName = pPristeNezobrazovatParamName;
    // Runs after the fields are set, as it reads the parameter name. A suppressed box answers
    // mrAbort, which lets the caller tell it from a pressed button.
    if (!box.ShouldShow()) return RIdiro::mrAbort;

    // Tests answer through the message-box hook; without a display the box writes
    // itself to standard error and takes its default answer.
    if (RIdiro::DA_MessageBoxHook || RIdiro::DA_IsHeadless()) {
        int flags = RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION;
        QString caption = QStringLiteral("Informace");
        switch (box.Kind()) {
            case TKind::Info:
                break;
            case TKind::Warn:
                flags = RIdiro::MB_OK | RIdiro::MB_ICONWARNING;
                caption = QStringLiteral("Upozornění");
                break;
            case TKind::Error:
                flags = RIdiro::MB_OK | RIdiro::MB_ICONERROR;
                caption = QStringLiteral("Chyba");
                break;
            case TKind::Quest:
                flags = RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2;
                caption = QStringLiteral("Dotaz");
                break;
        }
        // The text goes out uncut, with any "|" marks still in it, and no "do not show" choice is
        // stored on this path.
        return RIdiro::DA_MessageBox(pText, caption, flags);
    }

    box.FormShow();
    const int result = box.exec();
    // The box is closed but still alive on the stack, so its check box can be read whichever
    // button ended it.
    box.StoreDontShow();
    return result;
}

int TfrmDABoxLink::Info(const QString& pText) {
    return ShowBox(pText, true, QString(), false, false, false);
}

int TfrmDABoxLink::Warn(const QString& pText, const QString& pPristeNezobrazovatParamName) {
    return ShowBox(pText, false, pPristeNezobrazovatParamName, false, false, true);
}

int TfrmDABoxLink::Error(const QString& pText) {
    return ShowBox(pText, false, QString(), false, true, false);
}

int TfrmDABoxLink::QuestYesNo(const QString& pText) {
    return ShowBox(pText, false, QString(), true, false, false);
}

// The lambda captures nothing, so the handler needs no living box. Kinds other than 1, 2 and 3
// become an information, and the warning has no parameter name, so it offers no check box and is
// not suppressed.
void TfrmDABoxLink::Install() {
    RIdiro::DA_LinkBoxHandler = [](const QString& pText, int pKind) {
        switch (pKind) {
            case 1:
                return Warn(pText, QString());
            case 2:
                return Error(pText);
            case 3:
                return QuestYesNo(pText);
            default:
                return Info(pText);
        }
    };
}
