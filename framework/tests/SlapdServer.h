// A local OpenLDAP server for directory tests: slapd on a free port of 127.0.0.1, with
// its configuration, a small schema of the directory attributes the framework reads
// (sAMAccountName, objectSid, groupType, memberOf, wWWHomePage, objectCategory,
// displayName; object classes "user" and "group") and its data in a temporary folder.
// The entries are loaded with slapadd before the server starts; the server is stopped
// when the object goes. Header only.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// The constructor runs the whole start-up in one blocking sequence: it writes the files, loads the
// entries, starts the server and waits until its port takes connections. A failed step throws
// nothing; it leaves a text in m_error and ends the sequence, so a test asks ok() before it uses
// uri(). The static helpers stand apart from any instance: available() tells beforehand whether a
// server program is found, and sidBytes() builds attribute values for the entries. The destructor
// ends the process before the temporary folder is removed with its member.
class SlapdServer {
  public:
    // Every dn in the ldif given to the constructor must end with this. The constructor writes
    // "dc: nerta" for the suffix entry, so the first component here and that line have to change
    // together.
    static constexpr const char* kSuffix = "dc=nerta,dc=test";

    // The sbin folders are tried by full path first, as they are often not in an ordinary user's
    // PATH. The result is empty when nothing is found.
    static QString slapdPath() {
        for (const char* p : {"/usr/sbin/slapd", "/usr/local/sbin/slapd"})
            if (QFile::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
        return QStandardPaths::findExecutable(QStringLiteral("slapd"));
    }
    static bool available() { return !slapdPath().isEmpty(); }

    // The text form of a SID as binary objectSid.
    static QByteArray sidBytes(int revision, quint64 authority, const QList<quint32>& subs) {
        QByteArray b;
        b.append(char(revision));
        b.append(char(subs.size()));
        // The authority takes six bytes, highest first, while the numbers after it take four bytes
        // each, lowest first. For S-1-5-32-544 (revision 1, authority 5, subs 32 and 544) the
        // result is 01 02, 00 00 00 00 00 05, 20 00 00 00, 20 02 00 00.
        for (int i = 5; i >= 0; --i) b.append(char((authority >> (8 * i)) & 0xFF));
        for (quint32 s : subs)
            for (int i = 0; i < 4; ++i) b.append(char((s >> (8 * i)) & 0xFF));
        return b;
    }

    // ldif: the entries below the suffix (the suffix entry itself is added here).
    explicit SlapdServer(const QString& ldif) {
        const QString dir = m_dir.path();
        // The mdb backend does not make its own directory, so it must exist before slapadd runs.
        QDir().mkpath(dir + QStringLiteral("/data"));
        write(QStringLiteral("ad.schema"), schema());
        write(QStringLiteral("slapd.conf"),
              QStringLiteral("include /etc/ldap/schema/core.schema\n"
                             "include %1/ad.schema\n"
                             "pidfile %1/slapd.pid\n"
                             "modulepath /usr/lib/ldap\n"
                             "moduleload back_mdb\n"
                             "database mdb\n"
                             "maxsize 10485760\n"
                             "suffix \"%2\"\n"
                             "rootdn \"cn=admin,%2\"\n"
                             "rootpw secret\n"
                             "directory %1/data\n")
                  .arg(dir, QString::fromLatin1(kSuffix)));
        // The suffix entry comes first because slapadd needs a parent before its children, and its
        // closing blank line separates it from the first entry of ldif. Since ldif is joined on
        // after arg(), a %1 inside it stays as it is.
        write(QStringLiteral("data.ldif"),
              QStringLiteral("dn: %1\nobjectClass: dcObject\nobjectClass: organization\no: Nerta\ndc: nerta\n\n")
                      .arg(QString::fromLatin1(kSuffix)) +
                  ldif);
        const QString slapd = slapdPath();
        const QString slapadd = QFileInfo(slapd).dir().filePath(QStringLiteral("slapadd"));
        QProcess add;
        add.start(slapadd, {QStringLiteral("-f"), dir + QStringLiteral("/slapd.conf"), QStringLiteral("-l"),
                            dir + QStringLiteral("/data.ldif")});
        if (!add.waitForFinished(30000) || add.exitCode() != 0) {
            // The prefix keeps m_error non-empty, and so ok() false, even when slapadd could not
            // be started and printed nothing.
            m_error = QStringLiteral("slapadd: ") + QString::fromLocal8Bit(add.readAllStandardError());
            return;
        }
        m_port = freePort();
        m_uri = QStringLiteral("ldap://127.0.0.1:%1/").arg(m_port);
        // slapd writes its messages to standard error; merged, they reach the readAll() below.
        m_slapd.setProcessChannelMode(QProcess::MergedChannels);
        // The -d option also keeps slapd in the foreground, so m_slapd stays the server itself and
        // the destructor can stop it.
        m_slapd.start(slapd, {QStringLiteral("-f"), dir + QStringLiteral("/slapd.conf"), QStringLiteral("-h"), m_uri,
                              QStringLiteral("-d"), QStringLiteral("32768")});
        QByteArray out;
        QElapsedTimer timer;
        timer.start();
        // Output is gathered in out because the message may arrive split over two reads. The timer
        // also runs on into the next loop: if the message takes 29 s, 1 s is left for the port.
        while (!out.contains("slapd starting") && timer.elapsed() < 30000 &&
               m_slapd.state() != QProcess::NotRunning) {
            m_slapd.waitForReadyRead(1000);
            out += m_slapd.readAll();
        }
        if (!out.contains("slapd starting")) {
            m_error = QStringLiteral("slapd: ") + QString::fromLocal8Bit(out);
            return;
        }
        // The listener may come a moment after the message.
        while (!accepts(m_port) && timer.elapsed() < 30000 && m_slapd.state() != QProcess::NotRunning)
            m_slapd.waitForReadyRead(50);
        if (!accepts(m_port)) m_error = QStringLiteral("slapd nepřijímá spojení");
    }
    ~SlapdServer() {
        if (m_slapd.state() != QProcess::NotRunning) {
            m_slapd.terminate();
            if (!m_slapd.waitForFinished(10000)) m_slapd.kill();
            // After kill() this waits for the process to be gone; if terminate() was enough, it
            // returns at once.
            m_slapd.waitForFinished(5000);
        }
    }
    SlapdServer(const SlapdServer&) = delete;
    SlapdServer& operator=(const SlapdServer&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // Empty if slapadd failed, but already set when slapd itself did not start, so it is no sign
    // of success.
    QString uri() const { return m_uri; }

  private:
    // A port of 127.0.0.1 that nobody listens on now.
    static quint16 freePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free one, which getsockname() then reads back; if a step
        // fails, 0 is returned.
        a.sin_port = 0;
        socklen_t len = sizeof a;
        quint16 port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (fd >= 0) ::close(fd);
        return port;
    }
    static bool accepts(quint16 port) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(fd);
        return ok;
    }
    static QString schema() {
        // Attributes stand before the classes that name them, and givenName, sn and mail come from
        // core.schema, which slapd.conf therefore includes first. memberOf is a plain attribute
        // here: the test's ldif must give its values, and only "user" entries may carry it.
        return QStringLiteral(
            "attributetype ( 1.3.6.1.4.1.99999.1.1 NAME 'sAMAccountName' EQUALITY caseIgnoreMatch "
            "SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 SINGLE-VALUE )\n"
            "attributetype ( 1.3.6.1.4.1.99999.1.2 NAME 'objectSid' EQUALITY octetStringMatch "
            "SYNTAX 1.3.6.1.4.1.1466.115.121.1.40 SINGLE-VALUE )\n"
            "attributetype ( 1.3.6.1.4.1.99999.1.3 NAME 'groupType' EQUALITY integerMatch "
            "SYNTAX 1.3.6.1.4.1.1466.115.121.1.27 SINGLE-VALUE )\n"
            "attributetype ( 1.3.6.1.4.1.99999.1.4 NAME 'memberOf' EQUALITY distinguishedNameMatch "
            "SYNTAX 1.3.6.1.4.1.1466.115.121.1.12 )\n"
            "attributetype ( 1.3.6.1.4.1.99999.1.5 NAME 'wWWHomePage' EQUALITY caseIgnoreMatch "
            "SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 )\n"
            "attributetype ( 1.3.6.1.4.1.99999.1.6 NAME 'objectCategory' EQUALITY caseIgnoreMatch "
            "SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 SINGLE-VALUE )\n"
            "attributetype ( 2.16.840.1.113730.3.1.241 NAME 'displayName' EQUALITY caseIgnoreMatch "
            "SYNTAX 1.3.6.1.4.1.1466.115.121.1.15 SINGLE-VALUE )\n"
            "objectclass ( 1.3.6.1.4.1.99999.2.1 NAME 'user' SUP top STRUCTURAL MUST ( cn $ sAMAccountName ) "
            "MAY ( givenName $ sn $ mail $ wWWHomePage $ objectSid $ displayName $ description $ memberOf $ "
            "objectCategory ) )\n"
            "objectclass ( 1.3.6.1.4.1.99999.2.2 NAME 'group' SUP top STRUCTURAL MUST ( cn $ sAMAccountName ) "
            "MAY ( objectSid $ groupType $ description $ objectCategory ) )\n");
    }
    void write(const QString& name, const QString& text) {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcess m_slapd;
    quint16 m_port = 0;
    QString m_uri;
    QString m_error;
};
