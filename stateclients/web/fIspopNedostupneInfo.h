// fIspopNedostupneInfo: the window shown when the reporting portal ISPOP cannot be
// reached ("Informace"): the maker's current outage notice (when it can be loaded), the
// portal's outage page, the service address that failed and, on request, the error.
//
// The notice is loaded in the background, so that an unreachable site never holds the
// window; it appears when it has loaded, and not at all otherwise.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>

class QLabel;
class QTextBrowser;
class QFrame;
class QThread;
class TABitBtn;

namespace fIspopNedostupneInfo {

// The maker's update web site (its outage notice lies at "/direct/update/odstavky_ispop.php")
// and the portal's public web pages; the host program may change both.
QString& MakerUpdateSiteUrl();  // default "https://update.tolmark.cz"
QString& IspopWebUrl();         // default "https://www.ispop.cz"
QString OutageNoticeUrl();      // MakerUpdateSiteUrl() + "/direct/update/odstavky_ispop.php"

class TfrmIspopNedostupneInfo : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmIspopNedostupneInfo(QWidget* pParent = nullptr);
    ~TfrmIspopNedostupneInfo() override;

    // Creates the window, shows it modally with the failed address and the error text,
    // and frees it.
    static void OpenForm(const QString& pWsdlUrl, const QString& pExceptionMessage);

    // Fills the window for the failed address and the error text (what OpenForm does
    // before showing it).
    void Prepare(const QString& pWsdlUrl, const QString& pExceptionMessage);

    QString fvExceptionMessage;
    bool fvNavigateError = false;

    QLabel* lblNedostupne = nullptr;
    QFrame* pnlBrowser = nullptr;
    QTextBrowser* webBrowser = nullptr;
    QLabel* lblOdstavky = nullptr;
    QLabel* linkIspopOdstavky = nullptr;
    QLabel* lblVyckejte = nullptr;
    QLabel* lblOstatni = nullptr;
    QLabel* linkWSDL = nullptr;
    TABitBtn* btnOK = nullptr;
    TABitBtn* btnInfoOChybe = nullptr;

    void btnInfoOChybeClick();

  signals:
    // The outage notice has loaded (true) or failed (false).
    void NavigateComplete(bool pOk);

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void Navigate(const QString& pUrl);
    void NavigateDone(bool pOk, const QString& pHtml);
    std::shared_ptr<std::atomic<bool>> m_cancel;
    QThread* m_loader = nullptr;
    bool m_navigated = false;
};

}  // namespace fIspopNedostupneInfo
