/*
 * Resolves a form or frame name to a help link and opens it, reading a link map kept in the
 * download folder. Downloads run on one worker thread shared by the whole process, while a lookup
 * reads whatever map lies on disk at that moment. The folder is shared state: p_DownloadXml sets
 * it before the thread starts, and p_FindLink finds nothing as long as it is empty.
 */
#include "DAnapoveda.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <mutex>
#include <thread>

#include "DAerror.h"
#include "DAXmlSoubor.h"
#include "DAinet.h"
#include "DAlog.h"
#include "IniFile.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"
#include "StringExtended.h"

QString TDAnapoveda::UpdateServer = QStringLiteral("https://www.tolmark.cz");

namespace {

// Guards gDownloadDir. DownloadDir returns a copy, so the lock is not held while the caller works
// with the path.
std::mutex gMutex;
QString gDownloadDir;

// The map of help links is some tens of kB; a server that sends more is refused.
constexpr qint64 kMaxMapBytes = 4LL * 1024 * 1024;

// The background download; joined before a new one starts and at program end.
struct Worker {
    std::thread thread;
    // Destroying a std::thread that is still joinable ends the process through std::terminate, so
    // program end waits here for a running transfer.
    ~Worker() {
        if (thread.joinable()) thread.join();
    }
};
Worker& worker() {
    static Worker w;
    return w;
}

}  // namespace

QString TDAnapoveda::DownloadDir() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gDownloadDir;
}

void TDAnapoveda::SetDownloadDir(const QString& pDir) {
    std::lock_guard<std::mutex> lock(gMutex);
    gDownloadDir = pDir;
}

QString TDAnapoveda::p_FileName() {
    return QStringLiteral("%1_ci.xml").arg(TGeh::KodProg(true).toLower());
}

QString TDAnapoveda::p_MapUrl() {
    // Trailing slashes are cut so that a server set with or without one gives the same address.
    QString server = UpdateServer;
    while (server.endsWith(QLatin1Char('/'))) server.chop(1);
    return server + QStringLiteral("/direct/update/") + p_FileName();
}

bool TDAnapoveda::p_DownloadNow(const QString& pUrl, const QString& pTargetFile) {
    // As the body of a thread this must let no exception out: one that left it would terminate the
    // process.
    try {
        // Written as it arrives into a file of its own, which replaces the stored map only
        // when the whole download succeeded.
        QSaveFile f(pTargetFile);
        if (!f.open(QIODevice::WriteOnly)) return false;
        if (!DAinet::DA_DownloadToStream(pUrl, f, true, nullptr, 0, nullptr, kMaxMapBytes)) {
            // A refused or broken transfer drops the temporary data; a map stored earlier stays in
            // place for p_FindLink.
            f.cancelWriting();
            return false;
        }
        return f.commit();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Soubor nápovědy nelze stáhnout"));
        return false;
    }
}

bool TDAnapoveda::p_DownloadXml(const QString& pToDirectory) {
    if (pToDirectory.isEmpty()) return false;
    const QString dir = StringExtended::WithTrailingSlash(pToDirectory, StringExtended::PathEnd::SlashOrBackslash);
    // Built before anything changes: an exception here reaches the caller with the folder and a
    // running download as they were.
    const QString url = p_MapUrl();  // raises without a program code
    SetDownloadDir(dir);
    const QString target = dir + p_FileName();
    // Assigning to a joinable std::thread would terminate the process, so the caller blocks here
    // until the previous download has ended.
    p_WaitForDownload();
    // Both texts are captured by copy because the locals are gone while the thread still runs.
    worker().thread = std::thread([url, target] { p_DownloadNow(url, target); });
    return false;
}

void TDAnapoveda::p_WaitForDownload() {
    if (worker().thread.joinable()) worker().thread.join();
}

QString TDAnapoveda::p_FindLink(const QString& pNameForm, const QString& pNameFrame) {
    const QString form = pNameForm.trimmed().toLower(), frame = pNameFrame.trimmed().toLower();
    const QString dir = DownloadDir();
    if (dir.isEmpty()) return QString();
    const QString file = dir + p_FileName();
    if (!QFileInfo::exists(file)) return QString();
    // A file downloaded from a server: through the one loader and its guards.
    const QDomDocument doc = DAXmlSoubor::Nacti(file);
    QString formLink, frameLink;
    for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QDomElement type = e.firstChildElement(QStringLiteral("Type"));
        const QDomElement url = e.firstChildElement(QStringLiteral("Url"));
        if (type.isNull() || url.isNull()) continue;
        // The commas at both ends make only whole names match: "FrmA, FrmB" becomes ",frma,frmb,",
        // which contains ",frma," but not ",frm,".
        const QString types = QLatin1Char(',') + type.text().remove(QLatin1Char(' ')).toLower() + QLatin1Char(',');
        // The loop does not stop at a match, so the last matching entry wins. An entry that
        // matches the form is not tried for the frame.
        if (!form.isEmpty() && types.contains(QLatin1Char(',') + form + QLatin1Char(',')))
            formLink = url.text();
        else if (!frame.isEmpty() && types.contains(QLatin1Char(',') + frame + QLatin1Char(',')))
            frameLink = url.text();
    }
    // The form's link goes first wherever it stands in the map; a matching entry with an empty
    // address falls back to the frame.
    return formLink.isEmpty() ? frameLink : formLink;
}

bool TDAnapoveda::p_Open(const QString& pNameForm, const QString& pNameFrame) {
    if (::IniFile* ini = TGeh::IniFile(); ini && ini->readBool(QStringLiteral("Main"), QStringLiteral("ShowHelpTag"), false)) {
        RIdiro::DA_BoxInfo(QStringLiteral("FormName: ") + pNameForm + QStringLiteral("\r\n") +
                           QStringLiteral("FrameName: ") + pNameFrame);
        return true;
    }
    const QString link = p_FindLink(pNameForm, pNameFrame);
    if (!link.isEmpty()) {
        DAinet::DA_ShellOpen(link);
        return true;
    }
    // No folder, no stored map and no matching entry all arrive here as an empty link, so they
    // share one message.
    RIdiro::DA_BoxError(QStringLiteral("Nepodařilo se načíst odkaz do Centra informací.\r\nZkontrolujte připojení k "
                                       "internetu, či kontaktujte uživatelskou podporu"));
    return false;
}
