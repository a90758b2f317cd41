// Test support: built fixture databases kept for reuse by every test process of a run.
//
// CTest runs each test case as a process of its own, so a database built in one test is
// gone for the next. Building a fixture (hundreds of statements, each committed) takes
// seconds; copying the closed file takes milliseconds. The cache keeps one closed database
// file per distinct fixture, keyed by a hash of the statements, the creation settings and
// the engine, in a private folder of the user (0700, under the temporary folder); the first
// process that needs a fixture builds it under a lock, every other one copies it.
//
//     db::testing::FixtureCache::shared().place(target, statements, build);
//
// A fixture whose data statements may depend on the moment or the attachment (the date,
// the time, a random value, the attachment's context; see cacheable()) is built for each
// test as before. NERTA_FIXTURE_CACHE=0 turns the cache off (every fixture built anew).
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace db::testing {

class FixtureCache {
  public:
    // Creates a closed database file at the given path (which does not exist yet) from
    // the statements; raises on failure and leaves no file then.
    using Build = std::function<void(const QString& path)>;

    // The cache in the folder given (created 0700 when missing). The folder must be a
    // folder of the current user, no symbolic link, closed to group and others; else the
    // cache is not usable and place() builds at the target each time.
    explicit FixtureCache(const QString& folder);

    // The cache of the test run: <temporary folder of the run (NERTA_TEST_TMPDIR, else
    // QDir::tempPath())>/nerta-fixtures-<uid>; not usable when
    // NERTA_FIXTURE_CACHE is "0".
    static FixtureCache& shared();

    bool usable() const { return !m_folder.isEmpty(); }
    QString folder() const { return m_folder; }

    // Puts at target (a path that does not exist yet) a database as build(target, ...)
    // would create it: a copy of the cached file, built first when missing. Returns true
    // when the file came from the cache. A failing build raises as build() does and leaves
    // nothing in the cache.
    bool place(const QString& target, const QStringList& statements, const Build& build);

    // The cache file of the statements (it need not exist).
    QString entryPath(const QStringList& statements) const;

    // The hash naming the statements' entry: the statements, the creation settings
    // (page size, character set, dialect) and the engine.
    static QString key(const QStringList& statements);

    // false when the fixture runs data statements and holds anywhere (in those statements,
    // or in a trigger, default or procedure they may set off) a value of the moment or of
    // the attachment: CURRENT_DATE, 'NOW', GEN_UUID(), RAND(), CURRENT_CONNECTION,
    // RDB$GET_CONTEXT('SYSTEM', ...), MON$ tables, ...; a copy made later would hold a
    // stale one. A word of the kind in a fixture without data statements is evaluated
    // by the test's own statements and does no harm; the session's own variables
    // (RDB$GET_CONTEXT('USER_SESSION', ...)) hold only what the fixture put there.
    static bool cacheable(const QStringList& statements);

  private:
    void prune(const QString& keep) const;

    QString m_folder;
};

}  // namespace db::testing
