// fDAcrzpBrowser: the login window of the identity provider over the embedded browser
// (Qt WebEngine). It shows the provider's login page, can pre-fill the user's
// credentials, catches the redirect to the program's redirect address (server
// redirects included) without loading it, checks its state, exchanges the code for
// the token response (a form-encoded POST over verified TLS) and hands the response
// text back. The same window logs the browser session out.
//
// The browser keeps a persistent profile ("crzp", in the user's data and cache folders,
// made private to the user), so that the logout reaches the session of the login. Certificates are accepted
// when the system store or the CA of HttpClasses::HttpSettings vouches for them, nothing else.
#pragma once

#include <QDialog>
#include <QString>

#include "DAcrzp.h"

class QAction;
class QLabel;
class QProgressBar;
class QStatusBar;
class QToolBar;
class QWebEngineView;
class QWebEngineProfile;
class TCrzpWebPage;

class TfrmDAcrzpBrowser : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAcrzpBrowser(const DAcrzp::TCrzpBrowserParams& pParams, QWidget* pParent = nullptr);
    ~TfrmDAcrzpBrowser() override;

    // True when a token response was obtained (in pOutput.JsonToken). A browser that
    // cannot start gives the error box and false; a window closed by the user false.
    static bool OpenForm(const DAcrzp::TCrzpBrowserParams& pParams, const QString& EnviAmUrl,
                         DAcrzp::TCrzpBrowserOutput& pOutput);
    // Logs the browser session out at the provider; silent: no window is shown. Without
    // a browser the error box says so (the entries are forgotten all the same).
    static void Logout(const DAcrzp::TCrzpBrowserParams& pParams, bool pSilent);
    // A window of the browser can be shown: a widget application, and the browser's
    // helper program is there.
    static bool BrowserAvailable();

    QLabel* lblTitle;
    QToolBar* toolMain;
    QStatusBar* sbStatusBar;
    QProgressBar* gaProgress;
    QWebEngineView* WebView;
    QAction* aGoBack;
    QAction* aHome;
    QAction* aRefresh;
    QAction* aStop;
    QAction* aPredvyplnit;

    const DAcrzp::TCrzpBrowserOutput& Output() const { return FOutput; }
    bool Result() const { return FResult; }

    // The script that fills the element "username" and "password" (values as JSON string
    // literals) of a page of the origin given ("https://host:port"), and of no other page
    // the browser may have gone on to meanwhile; empty when there is no preset login.
    static QString CredentialsScript(const QString& pLogin, const QString& pHeslo, const QString& pOrigin);
    // The origin of an address as a page reports it (scheme, host in lower case, the port
    // unless it is the scheme's default); empty for an address without a host.
    static QString OriginOf(const QUrl& pUrl);
    // True when the page is the configured provider's: the scheme, host and port of the
    // authorisation address.
    bool IsProviderPage(const QUrl& pPage) const;
    // The redirect address handled: the code checked and exchanged. Returns the Czech
    // failure text (empty on success); FOutput holds the response.
    QString ExchangeCode(const QString& pUrl);

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

  private:
    friend class TCrzpWebPage;
    void StartNavigation(const QUrl& pUrl);
    void LoadFinished(bool pOk);
    void ProcessCallbackUrl(const QString& pUrl);
    // Fills the preset credentials into the current page when it is the provider's;
    // pAsked: the user asked for it, and is told when the page is another one.
    void FillCredentials(bool pAsked);

    DAcrzp::TCrzpBrowserParams FParams;
    DAcrzp::TCrzpBrowserOutput FOutput;
    bool FLogout = false;
    bool FPrvniNacteni = false;
    bool FSilentLogout = false;
    bool FResult = false;
    bool FCallbackHandled = false;
    QWebEngineProfile* FProfile = nullptr;
    TCrzpWebPage* FPage = nullptr;
};
