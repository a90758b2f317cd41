/*
 * Builds a fixed-size modal window with notices, one tab for each of three public registers, and a
 * product link. The constructor reads the address settings while it makes the labels, so an
 * address changed later appears in the next window, not in one already built. OpenForm creates the
 * dialog on the stack, switches the optional register line and runs it; the caller gets no result.
 * Clicked links go to DA_ShellOpen, while the Ok button and the closing keys end in accept().
 */
#include "fDunselDbInfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAinet.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace {

QLabel* textLabel(const QString& text, QWidget* parent, bool bold = false) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// One arg() call fills both %1 places, so the address is the link target and the visible text. It
// is HTML-escaped because a quote in it would otherwise end the href early; the label decodes it
// again, so the click handler receives the plain address.
QLabel* linkLabel(const QString& text, const QString& url, QWidget* parent) {
    auto* l = new QLabel(parent);
    if (url.isEmpty())
        l->setText(text.toHtmlEscaped());
    else
        l->setText(text.toHtmlEscaped() + QStringLiteral("<a href=\"%1\">%1</a>").arg(url.toHtmlEscaped()));
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // QLabel emits linkActivated because openExternalLinks stays off; with it on, Qt would open
    // the address itself and this handler would not run.
    guard::connect(DAlog::lcStateClients(), l, &QLabel::linkActivated,
                   [](const QString& link) { DAinet::DA_ShellOpen(link); });
    return l;
}

}  // namespace

// This getter and the three below return a reference to a function-local static, so an assignment
// through the call lasts for the rest of the run. The static is made on the first call, which
// keeps it independent of the order of static initialisation.
QString& TfrmDunselDbInfo::UrlRes() {
    static QString u = QStringLiteral("https://apl.czso.cz/res/");
    return u;
}
QString& TfrmDunselDbInfo::UrlRzp() {
    static QString u = QStringLiteral("https://www.rzp.cz/");
    return u;
}
QString& TfrmDunselDbInfo::UrlZarizeni() {
    static QString u = QStringLiteral("https://isoh.mzp.cz/");
    return u;
}
QString& TfrmDunselDbInfo::UrlProdukt() {
    static QString u;
    return u;
}

TfrmDunselDbInfo::TfrmDunselDbInfo(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Informace"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(textLabel(
        QStringLiteral("DUNSEL Plus - databáze ekonomických subjektů, jejich provozoven a zařízení pro nakládání s odpady"),
        this, true));
    lay->addWidget(textLabel(
        QStringLiteral("Společnost TOLMARK s.r.o. není tvůrcem dat a nenese odpovědnost za správnost a úplnost údajů."), this));
    lay->addWidget(textLabel(
        QStringLiteral("Propojení s databází DUNSEL Plus umožňuje rychlé a přesné zadávání subjektů včetně povinných "
                       "identifikačních údajů IČO, IČP nebo IČZ, hromadnou kontrolu a případnou opravu již zadaných "
                       "subjektů, dále vyhledávání subjektů, zařízení a provozoven podle adresy a řadu dalších užitečných "
                       "funkcí při práci se subjekty."),
        this));
    lblRzInfo = textLabel(QStringLiteral("ISPOP od 1.1.2022 neposkytuje možnost načtení údajů z RZ. V případě potřeby Vám "
                                         "doporučujeme zakoupit:"),
                          this, true);
    lblRzInfo->setVisible(false);
    lay->addWidget(lblRzInfo);

    pcInfo = new QTabWidget(this);
    struct Tab {
        QString caption;
        QStringList lines;
        QString link;
    } tabs[] = {
        {QStringLiteral("Sídla organizací"),
         {QStringLiteral("Sídla organizací"),
          QStringLiteral("- zahrnuje všechny aktivní i zaniklé ekonomické subjekty v ČR, které mají přiděleno IČO"),
          QStringLiteral("- obsahuje základní údaje o subjektech (IČO, název, adresa sídla, kód převažující činnosti)"),
          QStringLiteral("- zdrojem dat je Registr ekonomických subjektů spravovaný Českým statistickým úřadem")},
         UrlRes()},
        {QStringLiteral("Provozovny (IČP)"),
         {QStringLiteral("Provozovny"),
          QStringLiteral("- zahrnuje provozovny subjektů evidované v Živnostenském rejstříku navázané na aktivní činnosti"),
          QStringLiteral("- obsahuje údaje o provozovnách (IČP, adresa) a seznam činností"),
          QStringLiteral("- zdrojem dat je Registr živnostenského podnikání (RŽP) spravovaný Ministerstvem průmyslu a obchodu")},
         UrlRzp()},
        {QStringLiteral("Zařízení (IČZ)"),
         {QStringLiteral("Zařízení"),
          QStringLiteral("- zahrnuje provozovaná zařízení pro nakládání s odpady evidované v Registru zařízení ZUZU"),
          QStringLiteral("- obsahuje základní údaje o zařízeních (IČZ, adresa, typ), provozovatelích a povolených odpadech "
                         "pro příjem"),
          QStringLiteral("- zdrojem dat je Registr zařízení ZUZU spravovaný Ministerstvem životního prostředí")},
         UrlZarizeni()},
    };
    for (const Tab& t : tabs) {
        auto* page = new QWidget(pcInfo);
        auto* pl = new QVBoxLayout(page);
        // The first string of a tab is its heading and is set bold; the following ones are plain.
        // The first tab thus gets one bold line and three normal ones.
        for (int i = 0; i < t.lines.size(); ++i) pl->addWidget(textLabel(t.lines[i], page, i == 0));
        pl->addWidget(linkLabel(QStringLiteral("- online vyhledávání v registru: "), t.link, page));
        pl->addStretch();
        pcInfo->addTab(page, t.caption);
    }
    pcInfo->setCurrentIndex(0);
    lay->addWidget(pcInfo);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* fl = new QHBoxLayout(frame);
    auto* more = new QLabel(frame);
    const QString moreText = QStringLiteral("Zjistit více informací o databázi DUNSEL Plus");
    // The two-argument arg() fills both places in one pass, so a sequence such as %20 inside the
    // address is not taken for a placeholder, as it could be with chained calls.
    more->setText(UrlProdukt().isEmpty() ? moreText
                                         : QStringLiteral("<a href=\"%1\">%2</a>")
                                               .arg(UrlProdukt().toHtmlEscaped(), moreText.toHtmlEscaped()));
    guard::connect(DAlog::lcStateClients(), more, &QLabel::linkActivated,
                   [](const QString& link) { DAinet::DA_ShellOpen(link); });
    fl->addWidget(more);
    lay->addWidget(frame);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setDefault(true);
    guard::connect(DAlog::lcStateClients(), ok, &QPushButton::clicked, this, &QDialog::accept);
    lay->addWidget(ok, 0, Qt::AlignRight);
    // Ties the window to its layout's size hint: the user can't resize it, and it makes room by
    // itself when OpenForm shows the line hidden above.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Escape is caught here as well, so it ends in accept() and not in QDialog's usual reject().
void TfrmDunselDbInfo::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
        case Qt::Key_F12:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            accept();
            return;
        default:
            QDialog::keyPressEvent(pEvent);
    }
}

// Without a display the dialog is still built, but exec() is skipped, so the call returns at once
// and does not wait in a modal loop.
void TfrmDunselDbInfo::OpenForm(bool pLblRzInfo) {
    TfrmDunselDbInfo dlg;
    dlg.lblRzInfo->setVisible(pLblRzInfo);
    if (!RIdiro::DA_IsHeadless()) dlg.exec();
}
