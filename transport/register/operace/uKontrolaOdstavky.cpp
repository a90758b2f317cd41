/*
 * Fetches the outage text in a short-lived thread, picks today's or tomorrow's outage from it and
 * drives the banner. SpustKontrolu creates the thread, whose run decodes the download and emits
 * Vysledek; the queued handler then calls Dokonceni, which decides between the new and the stored
 * text and passes the lines to Vyhodnot. A failed, empty or skipped download is a normal path that
 * ends in the stored text. The thread objects share one list under gMutex, through which the exit
 * handler finds and stops them.
 */
#include "uKontrolaOdstavky.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <mutex>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAinet.h"
#include "DAlog.h"
#include "DAnapoveda.h"
#include "uDAVudadHodiny.h"

namespace {

// Guards the list below. It is not recursive, so a method holding it must not call another one
// that locks it: PrerusVsechny leaves its locked block before it calls PockejNaVsechny.
std::mutex gMutex;
QList<TKontrolaOdstavkyThread*>& bezici() {
    static QList<TKontrolaOdstavkyThread*> l;
    return l;
}

QStringList radky(const QString& pText) { return pText.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))); }

// "H:mm", "H:mm:ss"; anything else: 00:00.
QTime cas(const QString& pText) {
    const QString t = pText.trimmed();
    // Tried in this order; the last form also takes a single-digit minute such as 8:5.
    for (const char* f : {"H:mm:ss", "H:mm", "H:m"}) {
        const QTime c = QTime::fromString(t, QLatin1String(f));
        if (c.isValid()) return c;
    }
    return QTime(0, 0);
}

const QString kUzivatel = QStringLiteral("EVERYBODY");
const QString kProg = QStringLiteral("TLM");
const QString kSekce = QStringLiteral("VUREV");

}  // namespace

// --- The thread ------------------------------------------------------------------

TKontrolaOdstavkyThread::TKontrolaOdstavkyThread(db::Database* pDb, const QString& pUrl, int pTimeoutMs,
                                                 QObject* pParent)
    : QThread(pParent), FDb(pDb), FUrl(pUrl), FTimeoutMs(pTimeoutMs) {
    // Registered at construction, before start, so PrerusVsechny also reaches a thread that has
    // not begun to run; run then sees the flag and skips the download.
    std::lock_guard<std::mutex> lock(gMutex);
    bezici().append(this);
}

TKontrolaOdstavkyThread::~TKontrolaOdstavkyThread() {
    // Waits first, because run still uses the members, and only then leaves the list. Whoever
    // holds gMutex can therefore rely on the listed objects still existing.
    wait();
    std::lock_guard<std::mutex> lock(gMutex);
    bezici().removeAll(this);
}

void TKontrolaOdstavkyThread::run() {
    // Failure is the starting state and only usable text clears it, so an empty address, a
    // break-off and an empty download need no handling of their own.
    FNepodariloSeZjistit = true;
    FSl.clear();
    try {
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        if (!FUrl.isEmpty() && !FPrerusit &&
            // A few lines of text about the planned outages: 1 MB is plenty.
            DAinet::DA_DownloadToStream(FUrl, buf, true, nullptr, FTimeoutMs, &FPrerusit, 1024 * 1024) &&
            buf.size() > 0) {
            const QString text = QString::fromUtf8(buf.data());
            FSl = radky(text);
            // Text starting with "null", in any letter case and after leading blanks, counts as no
            // information: the lines stay in FSl, but the failure flag stands and Dokonceni
            // ignores them.
            if (text.trimmed().left(4).compare(QLatin1String("null"), Qt::CaseInsensitive) != 0)
                FNepodariloSeZjistit = false;
        }
    } catch (...) {
        // An exception leaving run would end the whole program, so it becomes an ordinary failure
        // here.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Informaci o odstávkách nelze stáhnout"));
        FNepodariloSeZjistit = true;
    }
    // Broken off at the program's end: nobody waits for the result.
    if (!FPrerusit) emit Vysledek(FNepodariloSeZjistit, FSl);
}

void TKontrolaOdstavkyThread::PockejNaVsechny() {
    QList<TKontrolaOdstavkyThread*> l;
    {
        // Waiting can take long, so it is done on a copy with the mutex released. The copied
        // pointers hold only while no listed object is deleted, so call this from the thread whose
        // event loop runs their deleteLater.
        std::lock_guard<std::mutex> lock(gMutex);
        l = bezici();
    }
    for (TKontrolaOdstavkyThread* t : l) t->wait();
}

void TKontrolaOdstavkyThread::PrerusVsechny() {
    {
        // The flags are set under the lock: a destructor needs the same lock to unlist its object,
        // so none can disappear during the loop.
        std::lock_guard<std::mutex> lock(gMutex);
        for (TKontrolaOdstavkyThread* t : bezici()) t->FPrerusit = true;
    }
    PockejNaVsechny();
}

int TKontrolaOdstavkyThread::Bezicich() {
    // Counts objects from construction to destruction, so a finished thread is included until its
    // deleteLater has run.
    std::lock_guard<std::mutex> lock(gMutex);
    return int(bezici().size());
}

// --- The notice ------------------------------------------------------------------

QString TOdstavky::Adresa(const char* pCesta) {
    // An empty server gives an empty address, for which run downloads nothing and OtevriStranku
    // returns false. Trailing slashes go because the path constants begin with one.
    QString server = TDAnapoveda::UpdateServer.trimmed();
    if (server.isEmpty()) return QString();
    while (server.endsWith(QLatin1Char('/'))) server.chop(1);
    return server + QLatin1String(pCesta);
}

TOdstavka TOdstavky::NajdiOdstavku(const QStringList& pSl, const QDate& pDnes) {
    TOdstavka o;
    o.Od = QTime(0, 0);
    o.Do = QTime(0, 0);
    static const QRegularExpression cisla(QStringLiteral("\\d+"));
    for (const QString& radek : pSl) {
        const QString t = radek.trimmed();
        const QRegularExpressionMatch m = cisla.match(t);
        if (!m.hasMatch()) continue;
        // The shortened number is searched for again to find where the date starts: for "Dne
        // 05.06.2024 (8:00 - 12:00)" the match 05 becomes 5 and zbytek starts at "5.06.2024". The
        // part up to the first space is then tried as a date.
        QString cislo = m.captured();
        while (cislo.size() > 1 && cislo.startsWith(QLatin1Char('0'))) cislo.remove(0, 1);
        const QString zbytek = t.mid(t.indexOf(cislo));
        const int mezera = zbytek.indexOf(QLatin1Char(' '));
        QDate d;
        if (!DAFormatSettings::TryStrToDate(mezera < 0 ? zbytek : zbytek.left(mezera), d)) continue;
        // Set before the range test, so a returned date need not be near pDnes; callers must test
        // it again, as Vyhodnot does.
        o.Datum = d;
        if (d != pDnes && d != pDnes.addDays(1)) continue;
        QString okno = mezera < 0 ? QString() : zbytek.mid(mezera);
        okno.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const int pomlcka = okno.indexOf(QLatin1Char('-'));
        // "(8:00 - 12:00)" gives both times. Without a dash the start is 00:00 and mid(-1 + 1)
        // takes the whole text as the end, so "(12:00)" means 00:00 to 12:00.
        o.Od = cas(pomlcka < 0 ? QString() : okno.left(pomlcka));
        o.Do = cas(okno.mid(pomlcka + 1));
        break;
    }
    return o;
}

void TOdstavky::Vyhodnot(const QStringList& pSl, const QString& pPripona, const QDateTime& pTed, bool& pZobrazit,
                         QString& pCaption) {
    const QDate dnes = pTed.date();
    const TOdstavka o = NajdiOdstavku(pSl, dnes);
    pZobrazit = o.Datum.isValid() && (o.Datum == dnes || o.Datum == dnes.addDays(1));
    // Today's outage is shown up to and including its end: with an end of 12:00 it still shows at
    // 12:00 sharp. Tomorrow's is not compared with the clock.
    if (pZobrazit && o.Datum == dnes && pTed.time() > o.Do) pZobrazit = false;
    pCaption.clear();
    if (pZobrazit)
        pCaption = QStringLiteral("Plánovaná odstávka SEPNO: ") + DAFormatSettings::DateToStr(o.Datum) +
                   QLatin1Char(' ') + o.Od.toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ") +
                   o.Do.toString(QStringLiteral("hh:mm")) + pPripona;
}

// --- The banner ------------------------------------------------------------------

TPnlOdstavka::TPnlOdstavka(QWidget* pParent) : QLabel(pParent) {
    setObjectName(QStringLiteral("pnlOdstavka"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QLabel#pnlOdstavka { background: #ffff80; color: black; font-weight: bold; "
                                 "padding: 4px; }"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Plánované odstávky"));
    // Hidden explicitly so that showing the parent does not bring it up. This matches the initial
    // FZobrazen, against which Nastav detects a change.
    QLabel::setVisible(false);
}

void TOdstavky::SpustKontrolu(QObject* pKontext, db::Database* pDb,
                              std::function<void(bool pZobrazit, const QString& pCaption)> pHotovo) {
    // The exit handler is connected once per program run, however many checks are started.
    static bool cekaNaKonec = false;
    if (!cekaNaKonec && QCoreApplication::instance()) {
        cekaNaKonec = true;
        guard::connect(DAlog::lcTransport(), QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                       &TKontrolaOdstavkyThread::PrerusVsechny);
    }
    auto* t = new TKontrolaOdstavkyThread(pDb, Adresa(CestaOznameni), TimeoutMs);
    // The completion uses pDb whenever the context still exists, so the database must outlive the
    // context.
    QPointer<QObject> kontext(pKontext);
    // The result comes to the main thread; a register closed meanwhile is left alone.
    guard::connect(
        DAlog::lcTransport(), t, &TKontrolaOdstavkyThread::Vysledek, QCoreApplication::instance(),
        [kontext, pDb, hotovo = std::move(pHotovo)](bool pNepodarilo, const QStringList& pSl) {
            if (!kontext) return;
            bool zobrazit = false;
            QString caption;
            Dokonceni(pDb, pNepodarilo, pSl, zobrazit, caption);
            // Asked again, as the context may have gone during Dokonceni.
            if (kontext && hotovo) hotovo(zobrazit, caption);
        },
        Qt::QueuedConnection);
    guard::connect(DAlog::lcTransport(), t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}

void TOdstavky::Dokonceni(db::Database* pDb, bool pNepodariloSeZjistit, const QStringList& pSl, bool& pZobrazit,
                          QString& pCaption) {
    QStringList sl;
    QString pripona;
    if (pNepodariloSeZjistit) {
        pripona = QStringLiteral(" (SEPNO není dostupné, poslední známá informace o odstávkách)");
        try {
            const QString ulozeno = DAdbtlm::DA_ReadDbParam(pDb, kUzivatel, kProg, kSekce,
                                                            QLatin1String(KlicOznameni), QString(), false, true);
            // With nothing stored, or after a failed read, sl stays empty and Vyhodnot hides the
            // banner.
            if (!ulozeno.isEmpty()) sl = radky(ulozeno);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(),
                                QStringLiteral("Uloženou informaci o odstávkách nelze načíst"));
            sl.clear();
        }
    } else {
        sl = pSl;
        if (!sl.isEmpty()) {
            // A failed save costs only the stored copy; the fresh lines are still evaluated below.
            try {
                DAdbtlm::DA_WriteDbParamMemo(pDb, kUzivatel, kProg, kSekce, QLatin1String(KlicOznameni),
                                             sl.join(QStringLiteral("\r\n")), false, true);
            } catch (...) {
                DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Oznámení o odstávce nelze uložit"));
            }
        }
    }
    Vyhodnot(sl, pripona, TVudadHodiny::Ted(), pZobrazit, pCaption);
}

void TPnlOdstavka::SpustKontrolu(db::Database* pDb) {
    // The lambda may hold a bare this only because the same object is passed as the context,
    // without which the callback is dropped.
    TOdstavky::SpustKontrolu(this, pDb, [this](bool pZobrazit, const QString& pCaption) { Nastav(pZobrazit, pCaption); });
}

void TPnlOdstavka::Nastav(bool pZobrazit, const QString& pCaption) {
    if (pZobrazit != FZobrazen) {
        FZobrazen = pZobrazit;
        setVisible(pZobrazit);
    }
    // The caption is renewed even if the banner was already visible, as the date or the suffix may
    // differ from the last check.
    if (pZobrazit) setText(pCaption);
    emit Dokonceno();
}

bool TPnlOdstavka::OtevriStranku() {
    const QString adresa = TOdstavky::Adresa(TOdstavky::CestaStranky);
    if (adresa.isEmpty()) return false;
    return DAinet::DA_ShellOpen(adresa);
}

void TPnlOdstavka::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton) OtevriStranku();
    QLabel::mousePressEvent(pEvent);
}
