// Mail through the desktop's mail program: its list from the desktop entries, the
// hand-over through xdg-email, and the mailto fallback.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QUrlQuery>

#include "DAinet.h"
#include "RIdiro.h"

namespace DAinet {

QString DA_MailProgram = QStringLiteral("xdg-email");

namespace {

const QString kMailtoMime = QStringLiteral("x-scheme-handler/mailto");

QStringList envDirs(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QString envDir(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

// Folders with desktop entries, the user's first.
QStringList applicationDirs() {
    QStringList dirs{envDir("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")) +
                     QStringLiteral("/applications")};
    for (const QString& d : envDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")))
        dirs << d + QStringLiteral("/applications");
    return dirs;
}

// The mimeapps.list files in the order the desktop reads them.
QStringList mimeAppsFiles() {
    QStringList files{envDir("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) +
                      QStringLiteral("/mimeapps.list")};
    for (const QString& d : envDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        files << d + QStringLiteral("/mimeapps.list");
    for (const QString& d : applicationDirs()) files << d + QStringLiteral("/mimeapps.list");
    return files;
}

// One "key=value" group of a desktop file or mimeapps.list (no QSettings: it would
// read ";" lists and escapes differently).
QHash<QString, QString> readGroup(const QString& file, const QString& group) {
    QHash<QString, QString> values;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return values;
    bool inGroup = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        if (!inGroup || line.startsWith(QLatin1Char('#'))) continue;
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        if (!values.contains(key)) values.insert(key, line.mid(eq + 1).trimmed());
    }
    return values;
}

QString defaultMailEntry() {
    for (const QString& file : mimeAppsFiles()) {
        const QString value = readGroup(file, QStringLiteral("Default Applications")).value(kMailtoMime);
        const QStringList entries = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (!entries.isEmpty()) return entries.first().trimmed();
    }
    return QString();
}

// The program of an Exec line (its first word, without quotes).
QString execProgram(const QString& exec) {
    QString s = exec.trimmed();
    if (s.startsWith(QLatin1Char('"'))) {
        const int end = int(s.indexOf(QLatin1Char('"'), 1));
        return end > 0 ? s.mid(1, end - 1) : s.mid(1);
    }
    return s.section(QLatin1Char(' '), 0, 0);
}

bool programExists(const QString& program) {
    if (program.isEmpty()) return false;
    if (program.contains(QLatin1Char('/'))) return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Runs the mail program and waits for it (the window stays responsive); its exit
// code, or -1 when it does not start. A program still running after a minute has
// taken the message.
int runMailProgram(const QStringList& args) {
    QProcess p;
    p.setProgram(DA_MailProgram);
    p.setArguments(args);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    if (!p.waitForStarted(10000)) return -1;
    QElapsedTimer t;
    t.start();
    while (!p.waitForFinished(10)) {
        if (p.state() == QProcess::NotRunning) break;
        QCoreApplication::processEvents();
        if (t.elapsed() > 60000) {
            p.closeReadChannel(QProcess::StandardOutput);
            return 0;
        }
    }
    if (p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

// xdg-email's exit codes as send results.
int mailResultCode(int exitCode) {
    switch (exitCode) {
        case 0:
            return 0;
        case 1:
            return 21;  // syntax error: a recipient the program did not take
        case 2:
            return 11;  // a file that does not exist
        default:
            return 2;   // no mail program, or it failed
    }
}

}  // namespace

bool DA_GetMapiClients(TMapiClientsArray& pClients) {
    pClients.clear();
    const QString defaultEntry = defaultMailEntry();
    QSet<QString> seen;
    for (const QString& dirName : applicationDirs()) {
        QDir dir(dirName);
        const QStringList entries = dir.entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& entry : entries) {
            if (seen.contains(entry)) continue;  // the first folder's entry hides later ones
            seen.insert(entry);
            const auto values = readGroup(dir.filePath(entry), QStringLiteral("Desktop Entry"));
            const QStringList mimes = values.value(QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
            if (!mimes.contains(kMailtoMime)) continue;
            if (values.value(QStringLiteral("Hidden")) == QLatin1String("true")) continue;
            TMapiClient c;
            c.RegKeyName = entry;
            c.ClientName = values.value(QStringLiteral("Name"));
            c.ClientPath = execProgram(values.value(QStringLiteral("Exec")));
            TDASystem::p_ExpandEnvironmentVar(c.ClientPath);
            const QString tryExec = values.value(QStringLiteral("TryExec"));
            c.Valid = programExists(c.ClientPath) && (tryExec.isEmpty() || programExists(tryExec));
            c.IsDefault = entry == defaultEntry;
            pClients << c;
        }
    }
    if (!programExists(DA_MailProgram)) return false;
    for (const TMapiClient& c : pClients)
        if (c.Valid) return true;
    return false;
}

bool DA_MapiEnsureRegistry() { return true; }

QString DA_MapiErrorText(int pCode) {
    switch (pCode) {
        case 0:
            return QStringLiteral("E-mail byl odeslán.");
        case 1:
            return QStringLiteral("Akce byla přerušena uživatelem. Zpráva nebyla odeslána!");
        case 2:
            return QStringLiteral("Chyba při odesílání. Pravděpodobně není nainstalován žádný e-mailový klient, nebo "
                                  "není nastaven jako výchozí!");
        case 3:
            return QStringLiteral("Chybné přihlášení. Zpráva nebyla odeslána!");
        case 5:
            return QStringLiteral("Nedostatek paměti. Zpráva nebyla odeslána!");
        case 9:
            return QStringLiteral("Příliš mnoho přiložených souborů. Zpráva nebyla odeslána!");
        case 10:
            return QStringLiteral("Příliš mnoho příjemců. Zpráva nebyla odeslána!");
        case 11:
            return QStringLiteral("Příloha nebyla nalezena. Zpráva nebyla odeslána!");
        case 12:
            return QStringLiteral("Přílohu nelze otevřít. Zpráva nebyla odeslána!");
        case 14:
            return QStringLiteral("Příjemce není v adresáři. Zpráva nebyla odeslána!");
        case 15:
            return QStringLiteral("Chybné nastavení příjemce. Zpráva nebyla odeslána!");
        case 18:
            return QStringLiteral("Text je příliš dlouhý. Zpráva nebyla odeslána!");
        case 21:
            return QStringLiteral("Chybně vyplněný příjemce. Zpráva nebyla odeslána!");
        default:
            return QStringLiteral("Chyba při odesílání zprávy.");
    }
}

void DA_ShowMapiResult(int pCode) {
    if (pCode == 0)
        RIdiro::DA_MessageBoxStr(DA_MapiErrorText(pCode), RIdiro::rsInformace(),
                                 RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
    else
        RIdiro::DA_MessageBoxStr(DA_MapiErrorText(pCode), RIdiro::rsUpozorneni(),
                                 RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
}

QStringList DA_MailProgramArguments(const QString& pAddress, const QString& pName, const QString& pSubject,
                                    const QString& pBody, const QStringList& pFiles) {
    QStringList args{QStringLiteral("--utf8")};
    if (!pSubject.isEmpty()) args << QStringLiteral("--subject") << pSubject;
    if (!pBody.isEmpty()) args << QStringLiteral("--body") << pBody;
    for (const QString& f : pFiles) args << QStringLiteral("--attach") << QFileInfo(f).absoluteFilePath();
    if (!pAddress.isEmpty()) {
        // The name shown is the address when none is given. A name goes in quotes
        // without characters that would end them.
        QString name = pName.trimmed();
        name.remove(QLatin1Char('"')).remove(QLatin1Char('<')).remove(QLatin1Char('>'));
        args << (name.isEmpty() ? pAddress : QStringLiteral("\"%1\" <%2>").arg(name, pAddress));
    }
    return args;
}

namespace {

int sendThroughMailProgram(const QString& pAddress, const QString& pName, const QString& pSubject,
                           const QString& pBody, const QStringList& pFiles) {
    for (const QString& f : pFiles)
        if (!QFileInfo(f).isFile()) return 11;
    return mailResultCode(runMailProgram(DA_MailProgramArguments(pAddress, pName, pSubject, pBody, pFiles)));
}

}  // namespace

bool DA_SendMail(const QString& pAddress, const QString& pName, const QString& pSubject, const QString& pBody,
                 const QString& pAttachment, bool pShowResult, [[maybe_unused]] bool pShowDialog) {
    TMapiClientsArray clients;
    if (!DA_GetMapiClients(clients)) {
        RIdiro::DA_BoxInfo(QStringLiteral("Pravděpodobně není nainstalován žádný e-mailový klient."));
        return false;
    }
    DA_MapiEnsureRegistry();
    const QStringList files = pAttachment.isEmpty() ? QStringList() : QStringList{pAttachment};
    // The desktop's mail program always opens its composer: the message is sent
    // from there, with or without the dialog flag.
    const int code = sendThroughMailProgram(pAddress, pName.isEmpty() ? pAddress : pName, pSubject, pBody, files);
    if (pShowResult) DA_ShowMapiResult(code);
    return code == 0;
}

bool DA_SendMailFiles(const QString& pAddress, const QString& pName, const QString& pSubject,
                      const QString& pBody, const QStringList& pFiles, [[maybe_unused]] const QString& pProfile,
                      [[maybe_unused]] const QString& pPassword, bool pShowResult,
                      [[maybe_unused]] bool pShowDialog) {
    TMapiClientsArray clients;
    if (!DA_GetMapiClients(clients)) {
        RIdiro::DA_BoxInfo(QStringLiteral("Pravděpodobně není nainstalován žádný e-mailový klient."));
        return false;
    }
    DA_MapiEnsureRegistry();
    QStringList files;
    for (const QString& f : pFiles)
        if (!f.isEmpty() && QFileInfo(f).isFile()) files << f;
    const int code = sendThroughMailProgram(pAddress, pName, pSubject, pBody, files);
    if (pShowResult) DA_ShowMapiResult(code);
    return code == 0;
}

QUrl DA_MailToUrl(const QString& pAddress, const QString& pSubject, const QString& pBody,
                  const QString& pAttachment) {
    const QString body = pBody.isEmpty() ? QStringLiteral(" ") : pBody;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(pAddress, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), DA_UrlQueryValue(pSubject));
    query.addQueryItem(QStringLiteral("body"), DA_UrlQueryValue(body));
    query.addQueryItem(QStringLiteral("attach"), DA_UrlQueryValue(pAttachment));
    url.setQuery(query);
    return url;
}

bool DA_SendMailTo(const QString& pAddress, const QString& pSubject, const QString& pBody,
                   const QString& pAttachment) {
    return DA_ShellOpen(DA_MailToUrl(pAddress, pSubject, pBody, pAttachment).toString(QUrl::FullyEncoded));
}

}  // namespace DAinet
