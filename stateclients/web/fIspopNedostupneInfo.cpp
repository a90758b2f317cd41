#include "fIspopNedostupneInfo.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QThread>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "ActionGuard.h"
#include "DAinet.h"
#include "DAlog.h"
#include "HttpClasses.h"
#include "RIdiro.h"

namespace fIspopNedostupneInfo {

QString& MakerUpdateSiteUrl() {
    static QString url = QStringLiteral("https://update.tolmark.cz");
    return url;
}

QString& IspopWebUrl() {
    static QString url = QStringLiteral("https://www.ispop.cz");
    return url;
}

QString OutageNoticeUrl() { return MakerUpdateSiteUrl() + QStringLiteral("/direct/update/odstavky_ispop.php"); }

namespace {

QLabel* textLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
    return l;
}

QLabel* linkLabel(const QString& url, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::RichText);
    l->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), url.toHtmlEscaped()));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    guard::connect(DAlog::lcStateClients(), l, &QLabel::linkActivated,
                   [](const QString& link) { DAinet::DA_ShellOpen(link); });
    return l;
}

}  // namespace

TfrmIspopNedostupneInfo::TfrmIspopNedostupneInfo(QWidget* pParent) : QDialog(pParent) {
    setWindowTitle(QStringLiteral("Informace"));
    auto* lay = new QVBoxLayout(this);
    lblNedostupne = textLabel(
        QStringLiteral("Spojení se systémem ISPOP nebylo navázáno. Ověřte, zda neprobíhá plánovaná odstávka."), this);
    QFont bold = lblNedostupne->font();
    bold.setBold(true);
    lblNedostupne->setFont(bold);
    lay->addWidget(lblNedostupne);

    pnlBrowser = new QFrame(this);
    pnlBrowser->setFixedHeight(250);
    auto* bl = new QVBoxLayout(pnlBrowser);
    bl->setContentsMargins(0, 0, 0, 0);
    webBrowser = new QTextBrowser(pnlBrowser);
    webBrowser->setOpenLinks(false);
    guard::connect(DAlog::lcStateClients(), webBrowser, &QTextBrowser::anchorClicked,
                   [](const QUrl& u) { DAinet::DA_ShellOpen(u.toString()); });
    bl->addWidget(webBrowser);
    lay->addWidget(pnlBrowser);

    lblOdstavky = textLabel(
        QStringLiteral("Aktuální informace o odstávkách systému ISPOP jsou zveřejněny na jeho webových stránkách:"), this);
    lay->addWidget(lblOdstavky);
    linkIspopOdstavky = linkLabel(IspopWebUrl() + QStringLiteral("/hlavni-stranka-s-upozornenim/"), this);
    lay->addWidget(linkIspopOdstavky);
    lblVyckejte = textLabel(
        QStringLiteral("V případě, že probíhá odstávka vyčkejte do jejího skončení a akci opakujte."), this);
    lay->addWidget(lblVyckejte);
    lblOstatni = textLabel(QStringLiteral("V ostatních případech zkontrolujte internetové připojení, nebo kontaktujte "
                                          "správce počítačové sítě, který ověří, zda nastavení počítačové sítě "
                                          "umožňuje připojení k internetové adrese"),
                           this);
    lay->addWidget(lblOstatni);
    linkWSDL = linkLabel(QString(), this);
    lay->addWidget(linkWSDL);

    auto* buttons = new QHBoxLayout();
    btnInfoOChybe = new TABitBtn(QStringLiteral("Informace o chybě"), this);
    btnOK = new TABitBtn(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    buttons->addWidget(btnInfoOChybe);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    lay->addLayout(buttons);
    guard::connect(DAlog::lcStateClients(), btnOK, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcStateClients(), btnInfoOChybe, &QPushButton::clicked, this,
                   &TfrmIspopNedostupneInfo::btnInfoOChybeClick);
    resize(520, sizeHint().height());
}

TfrmIspopNedostupneInfo::~TfrmIspopNedostupneInfo() {
    // A load still running is cancelled and awaited (it ends at its next progress call).
    if (m_cancel) m_cancel->store(true);
    if (m_loader) {
        m_loader->wait();
        delete m_loader;
    }
}

void TfrmIspopNedostupneInfo::Prepare(const QString& pWsdlUrl, const QString& pExceptionMessage) {
    fvExceptionMessage = pExceptionMessage;
    pnlBrowser->setVisible(false);
    linkWSDL->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(pWsdlUrl.toHtmlEscaped()));
}

void TfrmIspopNedostupneInfo::OpenForm(const QString& pWsdlUrl, const QString& pExceptionMessage) {
    TfrmIspopNedostupneInfo f(QApplication::activeWindow());
    f.Prepare(pWsdlUrl, pExceptionMessage);
    if (RIdiro::DA_IsHeadless()) {
        // No window can be shown: the texts go where the boxes go.
        RIdiro::DA_BoxInfo(f.lblNedostupne->text() + QStringLiteral("\r\n\r\n") + pWsdlUrl);
        return;
    }
    f.exec();
}

void TfrmIspopNedostupneInfo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    btnInfoOChybe->setVisible(!fvExceptionMessage.trimmed().isEmpty());
    if (m_navigated) return;
    m_navigated = true;
    fvNavigateError = false;
    Navigate(OutageNoticeUrl());
}

void TfrmIspopNedostupneInfo::Navigate(const QString& pUrl) {
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    auto cancel = m_cancel;
    QPointer<TfrmIspopNedostupneInfo> self(this);
    m_loader = QThread::create([self, cancel, pUrl]() {
        bool ok = false;
        QString html;
        try {
            HttpClasses::THttpRequest rq;
            rq.OnProgress = [cancel](qint64, qint64) { return !cancel->load(); };
            ok = rq.Get(pUrl);
            if (ok) html = rq.Response()->ContentAsString();
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcStateClients(),
                                QStringLiteral("Informaci o nedostupnosti nelze stáhnout"));
            ok = false;
        }
        if (cancel->load()) return;
        QMetaObject::invokeMethod(qApp,
                                  guard::wrap(qApp, DAlog::lcStateClients(),
                                              [self, ok, html]() {
                                                  if (self) self->NavigateDone(ok, html);
                                              }),
                                  Qt::QueuedConnection);
    });
    m_loader->start();
}

void TfrmIspopNedostupneInfo::NavigateDone(bool pOk, const QString& pHtml) {
    fvNavigateError = !pOk;
    if (pOk) {
        webBrowser->setHtml(pHtml);
        pnlBrowser->setVisible(true);
    }
    emit NavigateComplete(pOk);
}

void TfrmIspopNedostupneInfo::btnInfoOChybeClick() {
    RIdiro::DA_BoxError(QStringLiteral("Při zpracování požadavku došlo k chybě:\r\n") + fvExceptionMessage);
}

}  // namespace fIspopNedostupneInfo
