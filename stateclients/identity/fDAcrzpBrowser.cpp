// fDAcrzpBrowser: the embedded login window of the identity provider.
#include "fDAcrzpBrowser.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLibraryInfo>
#include <QPointer>
#include <QProgressBar>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "ActionGuard.h"
#include "DAerror.h"
#include "DAlog.h"
#include "HttpClasses.h"
#include "RIdiro.h"

using namespace DAcrzp;

#if defined(__SANITIZE_ADDRESS__)
// Built with AddressSanitizer ("./run check"): Qt WebEngine deletes one of its own objects
// through a pointer to a smaller type when a page is destroyed (the new and the delete
// are both inside libQt6WebEngineCore), so the check of sized deletes is off in the
// programs that show this browser. The sanitizer of gcc 12 cannot suppress that kind of
// finding by its suppressions file (scripts/sanitizers/asan.supp says so too).
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

namespace {

// Runs the provider's login page in an embedded browser and turns the redirect that ends it into a
// token. The page class stops the navigation to the callback address and queues
// ProcessCallbackUrl, which calls ExchangeCode to check the state and post the code, then closes
// the dialog. OpenForm reads FOutput and FResult after that. The same dialog also serves Logout,
// with FLogout set before the first load, either as a window or silently in a local event loop.
// FPrvniNacteni marks a first load still running, and FCallbackHandled keeps the exchange to a
// single run.
const QString kNoBrowser = QStringLiteral("Prohlížeč pro přihlášení k CRŽP se nepodařilo spustit.");
// Built from the constant above, so it must stay below it: constants in one source file are
// initialised in the order they are written.
const QString kStartFailed = QStringLiteral("Při pokusu o přihlášení došlo k chybě.\r\n") + kNoBrowser;

// True when the chain's leaf is issued, through the chain, by a CA of the settings and
// names the host. The system store is the browser's own check; this one adds the CA
// the program was given.
bool settingsCaVouches(const QList<QSslCertificate>& pChain, const QString& pHost) {
    const HttpClasses::THttpSettings& s = HttpClasses::HttpSettings();
    // Certificates given directly as text win over the file, which is read only when that text is
    // empty. A file that cannot be opened leaves caPem empty, and the answer is then false.
    QByteArray caPem = s.CaPem;
    if (caPem.isEmpty() && !s.CaFile.isEmpty()) {
        QFile f(s.CaFile);
        if (f.open(QIODevice::ReadOnly)) caPem = f.readAll();
    }
    if (caPem.isEmpty() || pChain.isEmpty()) return false;

    X509_STORE* store = X509_STORE_new();
    STACK_OF(X509)* untrusted = sk_X509_new_null();
    X509* leaf = nullptr;
    bool ok = false;
    {
        BIO* bio = BIO_new_mem_buf(caPem.constData(), static_cast<int>(caPem.size()));
        // Reads one certificate after another until no more can be parsed, so the settings may
        // hold several. The store takes its own reference, which is why ca is freed here.
        while (X509* ca = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr)) {
            X509_STORE_add_cert(store, ca);
            X509_free(ca);
        }
        BIO_free(bio);
    }
    for (int i = 0; i < pChain.size(); ++i) {
        const QByteArray der = pChain[i].toDer();
        // d2i_X509 moves the pointer it is given past the data it read, so it gets a separate
        // variable.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(der.constData());
        X509* c = d2i_X509(nullptr, &p, static_cast<long>(der.size()));
        if (!c) continue;
        // The chain starts with the server's own certificate, so the first one decoded becomes the
        // leaf. The rest only help to build the path: they are untrusted, and trust must come from
        // the store.
        if (!leaf)
            leaf = c;
        else
            sk_X509_push(untrusted, c);
    }
    if (leaf) {
        X509_STORE_CTX* ctx = X509_STORE_CTX_new();
        if (X509_STORE_CTX_init(ctx, store, leaf, untrusted) == 1) {
            X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(ctx);
            // A certificate from the right CA is not enough: it must also be meant for a TLS
            // server and be issued for this host.
            X509_VERIFY_PARAM_set_purpose(param, X509_PURPOSE_SSL_SERVER);
            const QByteArray host = pHost.toLatin1();
            if (QHostAddress(pHost).isNull())
                X509_VERIFY_PARAM_set1_host(param, host.constData(), static_cast<size_t>(host.size()));
            else
                X509_VERIFY_PARAM_set1_ip_asc(param, host.constData());
            // Only 1 means verified; 0 is a refusal and a negative value an error, so a plain test
            // for non-zero would accept errors.
            ok = X509_verify_cert(ctx) == 1;
        }
        X509_STORE_CTX_free(ctx);
        X509_free(leaf);
    }
    // Frees the stack together with its certificates. The leaf was never pushed there, so it is
    // freed on its own above.
    sk_X509_pop_free(untrusted, X509_free);
    X509_STORE_free(store);
    return ok;
}

// The folder and those of its parents below the user's data or cache folder made
// private to the user (0700, no symbolic links).
bool ensurePrivatePath(const QString& pDir) {
    if (pDir.isEmpty()) return false;
    for (const QString& base : {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)}) {
        // The added slash makes the match end at a folder boundary: with the base /data/share, the
        // folder /data/share2/x does not count as lying below it.
        if (base.isEmpty() || !pDir.startsWith(base + QLatin1Char('/'))) continue;
        QString dir = base;
        // Walks down from the base, which itself is left alone. For base/app/web it handles
        // base/app and then base/app/web, and the first failure ends the walk with false. A folder
        // outside both bases gets only the single call at the end.
        for (const QString& part : pDir.mid(base.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            dir += QLatin1Char('/') + part;
            if (!RIdiro::DA_EnsurePrivateDir(dir)) return false;
        }
        return true;
    }
    return RIdiro::DA_EnsurePrivateDir(pDir);
}

// A JSON string literal of the text (quotes, backslashes and controls escaped).
QString jsLiteral(const QString& pText) {
    // The text is wrapped in an array to make a JSON document, and the two brackets are cut off
    // again: a"b becomes ["a\"b"] and then "a\"b", quotes included.
    const QByteArray json = QJsonDocument(QJsonArray{pText}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

}  // namespace

// The page of the window: the redirect address is caught before it is loaded.
class TCrzpWebPage : public QWebEnginePage {
  public:
    // The page gets no parent, so the form has to delete it. The form does so in its destructor,
    // which keeps m_form valid for as long as the page exists.
    TCrzpWebPage(QWebEngineProfile* pProfile, TfrmDAcrzpBrowser* pForm)
        : QWebEnginePage(pProfile), m_form(pForm) {}

  protected:
    bool acceptNavigationRequest(const QUrl& pUrl, NavigationType pType, bool pIsMainFrame) override {
        Q_UNUSED(pType);
        // During a logout the callback address is an ordinary page and loads normally. The encoded
        // form of the address is passed on, because ExchangeCode does the percent decoding.
        if (m_form && !m_form->FLogout &&
            IsCallbackUrl(pUrl.toString(QUrl::FullyEncoded), m_form->FParams.CallbackUrl)) {
            const QString url = pUrl.toString(QUrl::FullyEncoded);
            QPointer<TfrmDAcrzpBrowser> form(m_form);
            // Handled outside the browser's callback: the exchange blocks for a moment.
            QTimer::singleShot(0, m_form, guard::wrap(m_form, DAlog::lcStateClients(), [form, url] {
                                   if (form) form->ProcessCallbackUrl(url);
                               }));
            return false;
        }
        if (m_form && pIsMainFrame) m_form->StartNavigation(pUrl);
        return true;
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }  // no new windows

  private:
    TfrmDAcrzpBrowser* m_form;
};

TfrmDAcrzpBrowser::TfrmDAcrzpBrowser(const TCrzpBrowserParams& pParams, QWidget* pParent)
    : QDialog(pParent), FParams(pParams) {
    setObjectName(QStringLiteral("frmDAcrzpBrowser"));
    setWindowTitle(QStringLiteral("Přihlášení k CRŽP"));
    resize(900, 680);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont f = lblTitle->font();
    f.setBold(true);
    lblTitle->setFont(f);
    toolMain = new QToolBar(this);
    toolMain->setObjectName(QStringLiteral("toolMain"));
    aGoBack = toolMain->addAction(QStringLiteral("Zpět"));
    aHome = toolMain->addAction(QStringLiteral("Přihlašovací stránka"));
    aRefresh = toolMain->addAction(QStringLiteral("Obnovit"));
    aStop = toolMain->addAction(QStringLiteral("Zastavit"));
    aPredvyplnit = toolMain->addAction(QStringLiteral("Předvyplnit údaje"));

    // The profile keeps its places (any setting changed after its creation restarts its
    // network side, and a load started meanwhile is lost); they are made private first.
    FProfile = new QWebEngineProfile(QStringLiteral("crzp"), this);
    // Both folders must be private. If either check fails, the named profile is deleted and
    // replaced before a page exists that could use it.
    const bool privateDirs =
        ensurePrivatePath(FProfile->persistentStoragePath()) && ensurePrivatePath(FProfile->cachePath());
    if (!privateDirs) {
        delete FProfile;
        FProfile = new QWebEngineProfile(this);  // nothing kept on the disc
    }
    FPage = new TCrzpWebPage(FProfile, this);
    WebView = new QWebEngineView(this);
    WebView->setObjectName(QStringLiteral("WebView"));
    WebView->setPage(FPage);

    sbStatusBar = new QStatusBar(this);
    gaProgress = new QProgressBar(sbStatusBar);
    gaProgress->setRange(0, 100);
    gaProgress->setValue(0);
    gaProgress->setFormat(QStringLiteral("%p %"));
    gaProgress->setMaximumWidth(160);
    sbStatusBar->addPermanentWidget(gaProgress);

    layout->addWidget(lblTitle);
    layout->addWidget(toolMain);
    layout->addWidget(WebView, 1);
    layout->addWidget(sbStatusBar);

    guard::connect(DAlog::lcStateClients(), aGoBack, &QAction::triggered, this, [this] { WebView->back(); });
    // Starts the login again from the authorisation address, whatever page is shown.
    guard::connect(DAlog::lcStateClients(), aHome, &QAction::triggered, this,
                   [this] { WebView->load(QUrl(FParams.UrlAuthorize)); });
    guard::connect(DAlog::lcStateClients(), aRefresh, &QAction::triggered, this,
                   [this] { WebView->reload(); });
    guard::connect(DAlog::lcStateClients(), aStop, &QAction::triggered, this, [this] { WebView->stop(); });
    guard::connect(DAlog::lcStateClients(), aPredvyplnit, &QAction::triggered, this,
                   [this] { FillCredentials(true); });
    guard::connect(DAlog::lcStateClients(), FPage, &QWebEnginePage::loadFinished, this,
                   [this](bool ok) { LoadFinished(ok); });
    guard::connect(DAlog::lcStateClients(), FPage, &QWebEnginePage::loadProgress, this,
                   [this](int p) { gaProgress->setValue(p); });
    guard::connect(DAlog::lcStateClients(), FPage, &QWebEnginePage::titleChanged, this,
                   [this](const QString& t) {
                       // A title that contains a web address is ignored, and the label keeps its
                       // previous text.
                       if (!t.contains(QLatin1String("http:")) && !t.contains(QLatin1String("https:")))
                           lblTitle->setText(t);
                   });
    guard::connect(DAlog::lcStateClients(), FPage, &QWebEnginePage::certificateError, this,
                   [](const QWebEngineCertificateError& e) {
                       // Copied because accepting and rejecting are not const, while the signal
                       // hands over a const reference. The signal comes only after the browser's
                       // own check has failed, so the settings' CA can add trust but does not
                       // narrow it.
                       QWebEngineCertificateError err = e;
                       if (settingsCaVouches(err.certificateChain(), err.url().host()))
                           err.acceptCertificate();
                       else
                           err.rejectCertificate();
                   });
    guard::connect(DAlog::lcStateClients(), FPage, &QWebEnginePage::renderProcessTerminated, this,
                   [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                       // A normal end of the render process is no failure. Any other end leaves
                       // nothing to show, so the user is told and the dialog closes.
                       if (status == QWebEnginePage::NormalTerminationStatus) return;
                       RIdiro::DA_BoxError(kStartFailed);
                       reject();
                   });
}

TfrmDAcrzpBrowser::~TfrmDAcrzpBrowser() {
    // The page goes before its profile.
    WebView->setPage(nullptr);
    // Deleted by hand because it has no parent. The profile is a child of the dialog and is
    // destroyed only after this body, in the base destructor.
    delete FPage;
    FPage = nullptr;
}

// Starts the first load. The flag stays set until LoadFinished clears it, so another show event
// during the load does not start it again. The address is chosen here and not in the constructor
// because Logout sets FLogout on the finished object.
void TfrmDAcrzpBrowser::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    if (FPrvniNacteni || FCallbackHandled) return;
    FPrvniNacteni = true;
    lblTitle->clear();
    const QString address = FLogout ? FParams.UrlLogout : FParams.UrlAuthorize;
    if (FLogout) toolMain->hide();
    if (!address.isEmpty()) WebView->load(QUrl(address));
}

void TfrmDAcrzpBrowser::closeEvent(QCloseEvent* pEvent) {
    QDialog::closeEvent(pEvent);
}

// Called by the page for main frame navigations only. The 20 is a starting value, which the
// loadProgress signals then replace.
void TfrmDAcrzpBrowser::StartNavigation(const QUrl& pUrl) {
    gaProgress->setValue(20);
    sbStatusBar->showMessage(QStringLiteral("Stahování: ") + pUrl.toDisplayString());
}

// After the callback has been taken over, the status bar belongs to ProcessCallbackUrl, so late
// load signals are ignored.
void TfrmDAcrzpBrowser::LoadFinished(bool pOk) {
    if (FCallbackHandled) return;
    if (FPrvniNacteni) {
        // Cleared before anything else is loaded, so the steps below happen once. A logout whose
        // first load ended at another address, say after a redirect, therefore requests the logout
        // address one more time and does not loop.
        FPrvniNacteni = false;
        if (FLogout) {
            if (FPage->url() != QUrl(FParams.UrlLogout)) WebView->load(QUrl(FParams.UrlLogout));
            if (FSilentLogout) accept();
        } else {
            // The automatic fill happens after the first load only; on later pages the user asks
            // for it with the toolbar action.
            FillCredentials(false);
        }
    }
    sbStatusBar->showMessage(QStringLiteral("Hotovo"));
    // A page that loaded is loaded whole; one that did not leaves the bar empty.
    gaProgress->setValue(pOk ? 100 : 0);
}

QString TfrmDAcrzpBrowser::CredentialsScript(const QString& pLogin, const QString& pHeslo, const QString& pOrigin) {
    if (pLogin.isEmpty() || pOrigin.isEmpty()) return QString();
    // The script runs in whatever page is current when it gets its turn: it checks the
    // page itself.
    return QStringLiteral(
               "(function(){if(window.location.origin!==%3)return;"
               "var u=document.getElementById('username');if(u)u.value=%1;"
               "var p=document.getElementById('password');if(p)p.value=%2;})();")
        .arg(jsLiteral(pLogin), jsLiteral(pHeslo), jsLiteral(pOrigin));
}

// Must give the same text as window.location.origin in the browser, because the script compares
// the two. That is why scheme and host are in lower case, the host is in its encoded form and the
// path is left out. An address without a scheme or host gives an empty string.
QString TfrmDAcrzpBrowser::OriginOf(const QUrl& pUrl) {
    const QString scheme = pUrl.scheme().toLower();
    const QString host = pUrl.host(QUrl::FullyEncoded).toLower();
    if (scheme.isEmpty() || host.isEmpty()) return QString();
    // A default port is left out, as browsers do: https with port 443 or with none gives the same
    // origin, while 8443 is appended as :8443. Other schemes have no default here, so -1 stands
    // for no port.
    const int defaultPort = scheme == QLatin1String("https") ? 443 : (scheme == QLatin1String("http") ? 80 : -1);
    const int port = pUrl.port(defaultPort);
    // QUrl returns an IPv6 host without brackets, but an origin has them: ::1 becomes [::1].
    QString origin = scheme + QStringLiteral("://") +
                     (host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host);
    if (port != defaultPort && port != -1) origin += QLatin1Char(':') + QString::number(port);
    return origin;
}

bool TfrmDAcrzpBrowser::IsProviderPage(const QUrl& pPage) const {
    const QString provider = OriginOf(QUrl(FParams.UrlAuthorize));
    // The test for an empty provider is needed because two unusable addresses would both give an
    // empty origin and count as equal.
    return !provider.isEmpty() && OriginOf(pPage) == provider;
}

// pAsked is true when the user chose the action; only then is a refusal explained. After the
// automatic fill a foreign page is passed over silently.
void TfrmDAcrzpBrowser::FillCredentials(bool pAsked) {
    if (FParams.PresetLogin.isEmpty()) return;
    // The user's password goes into the provider's pages only, never into a page the
    // provider (or anyone on the way) sent the browser on to.
    if (!IsProviderPage(FPage->url())) {
        if (pAsked)
            RIdiro::DA_BoxWarn(QStringLiteral("Přihlašovací údaje lze vyplnit jen do stránky poskytovatele "
                                              "identity (%1), zobrazena je stránka %2.")
                                   .arg(OriginOf(QUrl(FParams.UrlAuthorize)), OriginOf(FPage->url())));
        return;
    }
    // The script runs asynchronously, so the page may have changed since the check above. It is
    // given the provider's origin, not that of the current page, and compares again when it runs.
    FPage->runJavaScript(
        CredentialsScript(FParams.PresetLogin, FParams.PresetHeslo, OriginOf(QUrl(FParams.UrlAuthorize))));
}

// Returns an empty string on success and otherwise the text to show the user. FOutput is written
// only on success.
QString TfrmDAcrzpBrowser::ExchangeCode(const QString& pUrl) {
    const QMap<QString, QString> params = SplitUriParams(pUrl);
    if (!params.contains(QStringLiteral("code"))) return QStringLiteral("Parametr \"code\" nebyl nalezen");
    const QString code = QUrl::fromPercentEncoding(params.value(QStringLiteral("code")).toLatin1());
    const QString state = QUrl::fromPercentEncoding(params.value(QStringLiteral("state")).toLatin1());
    // Compared before any request is made, so a callback that does not belong to this login never
    // gets its code posted.
    if (state != FParams.State) return QStringLiteral("Parametr \"state\" neodpovídá požadavku.");
    try {
        HttpClasses::THttpRequest rq;
        rq.Headers().AddHeader(QStringLiteral("Accept"), QStringLiteral("application/json"));
        // The code was decoded above and is encoded anew for the form body. A code a&b goes out as
        // a%26b; unencoded, its tail would be read as another form field.
        const QString body =
            FParams.TokenForm + QStringLiteral("&code=") + QString::fromLatin1(QUrl::toPercentEncoding(code));
        const bool ok = rq.Post(FParams.UrlToken, body, QStringLiteral("application/x-www-form-urlencoded"));
        const QString text = rq.Response() ? rq.Response()->ContentAsString().trimmed() : QString();
        if (!ok)
            throw DAerror::Exception(
                QStringLiteral("Server odpověděl stavem %1.").arg(rq.Response()->StatusCode()));
        if (text.isEmpty()) throw DAerror::Exception(QStringLiteral("Návratová hodnota je prázdná."));
        // Stored as received: the text is checked only for being non-empty, and its JSON is not
        // parsed here.
        FOutput.JsonToken = text;
    } catch (const DAerror::Exception& e) {
        return QStringLiteral("Chyba při získávání tokenu. \r\n") + e.message();
    } catch (const std::exception& e) {
        return QStringLiteral("Chyba při získávání tokenu. \r\n") + QString::fromUtf8(e.what());
    }
    return QString();
}

void TfrmDAcrzpBrowser::ProcessCallbackUrl(const QString& pUrl) {
    if (FCallbackHandled || FLogout) return;
    // Set before the exchange, so a second redirect queued by the page returns at once and the
    // code is not posted twice.
    FCallbackHandled = true;
    const int progress = gaProgress->value();
    WebView->hide();
    gaProgress->setValue(40);
    sbStatusBar->showMessage(QStringLiteral("Přihlašování: ") + pUrl);
    const QString failure = ExchangeCode(pUrl);
    if (failure.isEmpty())
        FResult = true;
    else
        RIdiro::DA_BoxError(QStringLiteral("Při pokusu o přihlášení došlo k chybě.\r\n") + failure);
    gaProgress->setValue(progress);
    // Either call ends exec. OpenForm judges the outcome by FResult, not by the dialog's return
    // code.
    if (FResult)
        accept();
    else
        reject();
}

bool TfrmDAcrzpBrowser::BrowserAvailable() {
    // The window needs a QApplication; with a plain core application, or none at all, the answer
    // is false.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    // The browser ends the whole program when its helper program is missing: looked for
    // first, where the browser looks for it.
    const QString helper = QStringLiteral("/QtWebEngineProcess");
    const QString fromEnv = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // When the variable is set it alone decides, with no fall back to the folders below.
    if (!fromEnv.isEmpty()) return QFileInfo(fromEnv).isExecutable();
    for (const QString& dir :
         {QCoreApplication::applicationDirPath(), QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath)})
        if (QFileInfo(dir + helper).isExecutable()) return true;
    return false;
}

bool TfrmDAcrzpBrowser::OpenForm(const TCrzpBrowserParams& pParams, const QString& EnviAmUrl,
                                 TCrzpBrowserOutput& pOutput) {
    Q_UNUSED(EnviAmUrl);
    // Reset first, so an early return or an exception leaves the caller with an empty output and
    // not with that of an earlier login.
    pOutput = TCrzpBrowserOutput();
    if (!BrowserAvailable()) {
        RIdiro::DA_BoxError(kStartFailed);
        return false;
    }
    try {
        TfrmDAcrzpBrowser form(pParams, QApplication::activeWindow());
        form.exec();
        // Taken over while the form still exists. If the user closes the window before the
        // callback, there is no token and the result reports failure.
        pOutput = form.FOutput;
        return form.FResult;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(kStartFailed + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TfrmDAcrzpBrowser::Logout(const TCrzpBrowserParams& pParams, bool pSilent) {
    if (!BrowserAvailable()) {
        RIdiro::DA_BoxError(kNoBrowser);
        return;
    }
    TfrmDAcrzpBrowser form(pParams, QApplication::activeWindow());
    // Both flags must be set before exec or load, since showEvent, LoadFinished and the page read
    // them.
    form.FLogout = true;
    form.FSilentLogout = pSilent;
    if (!pSilent) {
        form.exec();
        return;
    }
    // Without a window: the page loads the logout address and the session ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    // The timer shares its name with the guard namespace. In guard::connect the lookup before the
    // double colon ignores variables, so the namespace is still found.
    QTimer guard;
    guard.setSingleShot(true);
    guard::connect(DAlog::lcStateClients(), &guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard::connect(DAlog::lcStateClients(), form.FPage, &QWebEnginePage::loadFinished, &loop,
                   &QEventLoop::quit);
    // Set by hand because the window is never shown and showEvent does not run. LoadFinished then
    // treats this load as the first one.
    form.FPrvniNacteni = true;
    form.toolMain->hide();
    form.FPage->load(QUrl(pParams.UrlLogout));
    // The loop ends with the first finished load or after 30000 ms, whichever comes first, so a
    // server that does not answer cannot hold the program for good.
    guard.start(30000);
    loop.exec();
    // Override cursors form a stack, so this must match the one set above. The form and its page
    // are destroyed on return.
    QApplication::restoreOverrideCursor();
}
