#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <stdexcept>
#include <sys/stat.h>

#include "FixtureCache.h"

namespace db::testing {

bool serverAvailable() {
    return !testServer().isEmpty() && !testPassword().isEmpty();
}

QString testServer() {
    return qEnvironmentVariable("FB_TEST_SERVER").trimmed();
}

QString testPassword() {
    return qEnvironmentVariable("FB_TEST_PASSWORD");
}

QStringList splitStatements(const QString& script) {
    QStringList out;
    QString term = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    auto flush = [&] {
        const QString s = current.trimmed();
        current.clear();
        if (s.isEmpty()) return;
        // SET TERM <new terminator>
        static const QString setTerm = QStringLiteral("SET TERM");
        if (s.startsWith(setTerm, Qt::CaseInsensitive) && s.size() > setTerm.size() &&
            s.at(setTerm.size()).isSpace()) {
            term = s.mid(setTerm.size()).trimmed();
            return;
        }
        out.append(s);
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (script.at(j) == c) {
                    if (j + 1 < n && script.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            current += QStringView(script).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            qsizetype j = script.indexOf(QLatin1Char('\n'), i);
            j = j < 0 ? n : j + 1;
            current += QStringView(script).mid(i, j - i);
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            qsizetype j = script.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            current += QStringView(script).mid(i, j - i);
            i = j;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            flush();
            i += term.size();
            continue;
        }
        current += c;
        ++i;
    }
    flush();
    return out;
}

TestDatabase::TestDatabase(const QString& fixture, Kind kind)
    : TestDatabase(splitStatements(fixture), kind) {}

namespace {

// Whether a process of another user can pass through every folder of the path.
bool othersCanEnter(const QString& path) {
    QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!p.isEmpty()) {
        struct stat st{};
        if (::stat(QFile::encodeName(p).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_IXOTH))
            return false;
        if (p == QLatin1String("/")) break;
        p = QFileInfo(p).path();
    }
    return true;
}

// The folder of a test database: the test program's temporary folder for the embedded
// engine; for the server, the run's own temporary folder (NERTA_TEST_TMPDIR), since the
// server's process (its own user) cannot enter the private folder of a test program. A run
// whose temporary folder is private too (TMPDIR of mode 0700) puts the server's databases
// in /tmp, each in a folder of its own that the test removes.
QString databaseFolderTemplate(TestDatabase::Kind kind) {
    QString base = QDir::tempPath();
    if (kind == TestDatabase::Kind::Server) {
        const QString run = qEnvironmentVariable("NERTA_TEST_TMPDIR");
        if (!run.isEmpty()) base = run;
        if (!othersCanEnter(base)) base = QStringLiteral("/tmp");
    }
    return QDir(base).filePath(QStringLiteral("nerta-db-XXXXXX"));
}

}  // namespace

TestDatabase::TestDatabase(const QStringList& statements, Kind kind)
    : m_kind(kind), m_dir(databaseFolderTemplate(kind)) {
    if (!m_dir.isValid()) throw std::runtime_error("TestDatabase: no temporary folder");
    if (m_kind == Kind::Server) {
        if (!serverAvailable())
            throw std::runtime_error("TestDatabase: FB_TEST_SERVER / FB_TEST_PASSWORD not set");
        // The server process runs as its own user: it must be able to create the file.
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    }
    m_path = QDir(m_dir.path()).filePath(QStringLiteral("test.fdb"));
    create(statements);
}

TestDatabase::~TestDatabase() {
    if (!m_db) return;
    try {
        if (!m_db->connected()) m_db->open();
        m_db->dropDatabase();
    } catch (const std::exception&) {
        // Still attached elsewhere: the folder goes away with the file anyway.
        try {
            m_db->close();
        } catch (const std::exception&) {
        }
    }
}

QString TestDatabase::connectionString() const {
    return m_kind == Kind::Server ? testServer() + QLatin1Char(':') + m_path : m_path;
}

QString TestDatabase::filePath() const {
    return m_path;
}

QString TestDatabase::folder() const {
    return m_dir.path();
}

QStringList TestDatabase::params() const {
    QStringList p{QStringLiteral("user_name=SYSDBA")};
    p << QStringLiteral("password=") + (m_kind == Kind::Server ? testPassword() : QString());
    p << QStringLiteral("lc_ctype=WIN1250");
    return p;
}

namespace {

// Runs the statements in a transaction of their own, committing after each (DDL must be
// committed before the next statement can use it).
void runStatements(db::Database& d, const QStringList& statements) {
    db::Transaction t(&d);
    t.start();
    db::Query q(&t);
    q.setParamCheck(false);  // fixtures may hold PSQL bodies with ":variable"
    for (const QString& s : statements) {
        q.setSql(s);
        q.execQuery();
        t.commitRetaining();
    }
    t.commit();
}

QStringList embeddedParams() {
    return {QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="), QStringLiteral("lc_ctype=WIN1250")};
}

// Creates the database at connection string `name` and runs the statements; the
// attachment stays open in d. On failure the database is dropped again.
void build(db::Database& d, const QString& name, const QStringList& params, const QStringList& statements) {
    d.setDatabaseName(name);
    // Forced writes off: a test database need not survive a crash of the machine, and
    // every committed statement of a fixture would otherwise wait for the disk.
    d.setParams(QStringList(params) << QStringLiteral("force_write=0"));
    d.setSqlDialect(3);
    d.createDatabase(8192, QStringLiteral("WIN1250"));
    try {
        if (!statements.isEmpty()) runStatements(d, statements);
    } catch (...) {
        try {
            d.dropDatabase();
        } catch (const std::exception&) {
        }
        throw;
    }
    d.setParams(params);
}

}  // namespace

void createFixtureDatabase(const QString& path, const QStringList& statements) {
    FixtureCache::shared().place(path, statements, [&statements](const QString& p) {
        db::Database d;
        build(d, p, embeddedParams(), statements);
        d.close();
    });
}

void TestDatabase::create(const QStringList& statements) {
    m_db = std::make_unique<db::Database>();
    if (m_kind == Kind::Server) {
        // Created by the server itself, which owns the file then.
        build(*m_db, connectionString(), params(), statements);
        return;
    }
    createFixtureDatabase(m_path, statements);
    m_db->setDatabaseName(m_path);
    m_db->setParams(params());
    m_db->setSqlDialect(3);
    m_db->open();
}

std::unique_ptr<db::Database> TestDatabase::connect() const {
    auto d = std::make_unique<db::Database>();
    d->setDatabaseName(connectionString());
    d->setParams(params());
    d->open();
    return d;
}

void TestDatabase::exec(const QString& script) {
    exec(splitStatements(script));
}

void TestDatabase::exec(const QStringList& statements) {
    runStatements(*m_db, statements);
}

QString TestDatabase::scalar(const QString& sql) {
    db::Transaction t(m_db.get());
    t.start();
    db::Query q(&t);
    q.setSql(sql);
    q.execQuery();
    const QString v = q.eof() ? QString() : q.asString(0);
    q.close();
    t.commit();
    return v;
}

}  // namespace db::testing
