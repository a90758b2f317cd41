// A fresh embedded test database under a file name of the test's choice, for code
// that tells databases apart by their file name ("dbtlm..." is the framework's main
// database, "vazivir..." the shared user database). Header only. The database is
// connected, its default transaction not started (as with db::testing::TestDatabase).
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "Db.h"
#include "TestDatabase.h"

class NamedTestDb {
  public:
    // In a temporary folder of its own, or in the given folder.
    NamedTestDb(const QString& fileName, const QString& fixture, const QString& folder = QString()) {
        if (!m_dir.isValid()) throw std::runtime_error("NamedTestDb: no temporary folder");
        const QString path = QDir(folder.isEmpty() ? m_dir.path() : folder).filePath(fileName);
        // A copy of the fixture built once for the test run.
        db::testing::createFixtureDatabase(path, db::testing::splitStatements(fixture));
        m_db = std::make_unique<db::Database>();
        m_db->setDatabaseName(path);
        m_db->setParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("password="),
                         QStringLiteral("lc_ctype=WIN1250")});
        m_db->open();
    }
    ~NamedTestDb() {
        try {
            if (!m_db->connected()) m_db->open();
            m_db->dropDatabase();
        } catch (const std::exception&) {
        }
    }
    NamedTestDb(const NamedTestDb&) = delete;
    NamedTestDb& operator=(const NamedTestDb&) = delete;

    db::Database& db() { return *m_db; }
    QString folder() const { return m_dir.path(); }

    void exec(const QString& script) {
        const QStringList statements = db::testing::splitStatements(script);
        if (statements.isEmpty()) return;
        const bool wasConnected = m_db->connected();
        if (!wasConnected) m_db->open();
        {
            db::Transaction t(m_db.get());
            t.start();
            db::Query q(&t);
            q.setParamCheck(false);
            for (const QString& s : statements) {
                q.setSql(s);
                q.execQuery();
                t.commitRetaining();
            }
            t.commit();
        }
        if (!wasConnected) m_db->close();
    }

  private:
    QTemporaryDir m_dir;
    std::unique_ptr<db::Database> m_db;
};
