// The planned outage notice of SEPNO: a background check of the maker's notice each
// time the register is shown, the parser of the notice and the yellow banner above the
// register's list.
//
// The worker thread only downloads (silently, with a bounded time-out) and decodes the
// text; the stored notice, the parser and the banner are handled in the main thread
// when the thread's result arrives. The banner is reached through a QPointer, so a
// register closed in the meantime is never touched. The thread frees itself when it has
// finished; the program's end breaks off the checks still running (within a second,
// however silent the server) and waits for their threads.
#pragma once

#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTime>
#include <atomic>
#include <functional>

namespace db {
class Database;
}

// One outage read from the notice.
struct TOdstavka {
    QDate Datum;  // invalid: no usable line
    QTime Od;     // 00:00 when not given
    QTime Do;     // 00:00 when not given
};

class TKontrolaOdstavkyThread : public QThread {
    Q_OBJECT
  public:
    // pUrl: the whole address of the notice; pDb is kept for the caller, never used here.
    TKontrolaOdstavkyThread(db::Database* pDb, const QString& pUrl, int pTimeoutMs, QObject* pParent = nullptr);
    ~TKontrolaOdstavkyThread() override;

    db::Database* FDb;
    // The result, valid once the thread has finished.
    QStringList FSl;
    bool FNepodariloSeZjistit = true;

    // Waits for every check still running.
    static void PockejNaVsechny();
    // Breaks off every check still running (their downloads end within a second, with
    // no result) and waits for their threads: the program's end.
    static void PrerusVsechny();
    static int Bezicich();

  signals:
    // Queued to the main thread: the result of the download.
    void Vysledek(bool pNepodariloSeZjistit, const QStringList& pSl);

  protected:
    void run() override;

  private:
    QString FUrl;
    int FTimeoutMs;
    std::atomic<bool> FPrerusit{false};
};

namespace TOdstavky {

// The path (and the query of the notice) on the maker's web site.
inline constexpr const char* CestaStranky = "/direct/update/odstavky_sepno.php";
inline constexpr const char* CestaOznameni = "/direct/update/odstavky_sepno.php?prog";
// Key of the stored notice in TLM$PARAMS (user EVERYBODY, program TLM, section VUREV).
inline constexpr const char* KlicOznameni = "ODSTAVKY";
// The longest a check may take.
inline constexpr int TimeoutMs = 30000;

// The maker's web site (the installation's update server) + pCesta.
QString Adresa(const char* pCesta);

// The first outage dated pDnes or the day after; D keeps the date of the last dated
// line read when none fits.
TOdstavka NajdiOdstavku(const QStringList& pSl, const QDate& pDnes);

// Starts one check (SpustKontroluOdstavek). When it ends, the completion runs in the
// main thread: the stored notice is read or replaced (Dokonceni) and pHotovo gets the
// banner's state - only while pKontext still exists.
void SpustKontrolu(QObject* pKontext, db::Database* pDb,
                   std::function<void(bool pZobrazit, const QString& pCaption)> pHotovo);
// The completion: the stored notice when nothing usable came (with the stale suffix),
// otherwise the new text replaces it; then the banner's state for the current time.
void Dokonceni(db::Database* pDb, bool pNepodariloSeZjistit, const QStringList& pSl, bool& pZobrazit,
               QString& pCaption);

// The banner's state for a result: pZobrazit and the caption.
void Vyhodnot(const QStringList& pSl, const QString& pPripona, const QDateTime& pTed, bool& pZobrazit,
              QString& pCaption);

}  // namespace TOdstavky

// pnlOdstavka: the yellow banner; a click opens the maker's outage page.
class TPnlOdstavka : public QLabel {
    Q_OBJECT
  public:
    explicit TPnlOdstavka(QWidget* pParent = nullptr);

    // SpustKontroluOdstavek: starts one check on pDb (called after every showing).
    void SpustKontrolu(db::Database* pDb);
    // The banner shown or hidden (its visibility changes only when the state does).
    void Nastav(bool pZobrazit, const QString& pCaption);
    // aOdstavky: the maker's outage page in the browser.
    static bool OtevriStranku();

    // The visibility the banner asked for (isVisible also depends on the parents).
    bool Zobrazen() const { return FZobrazen; }

  signals:
    void Dokonceno();  // after each completion (for the register and tests)

  protected:
    void mousePressEvent(QMouseEvent* pEvent) override;

  private:
    bool FZobrazen = false;
};
