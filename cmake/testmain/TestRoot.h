// The private surroundings of one test program, and the one way a test changes the
// environment.
//
// Every test program (the shared entry TestMain.cpp, and a program with a main of its
// own that calls nerta::testing::TestRoot before its QApplication exists) runs in a
// folder of its own, 0700, under the temporary folder it was started with:
//
//   <TMPDIR or /tmp>/nerta-XXXXXX/
//     home/                       HOME
//     home/.config, .cache,       XDG_CONFIG_HOME, XDG_CACHE_HOME,
//     home/.local/share, state    XDG_DATA_HOME, XDG_STATE_HOME
//     run/                        XDG_RUNTIME_DIR
//     tmp/                        TMPDIR (so QDir::tempPath and every QTemporaryDir)
//     registry/                   TOLMARK_REGISTRY (both branches of the registry store)
//     common/                     NERTA_COMMON_APPDATA (the programs' machine-wide folder)
//
// so that no test reads or writes the user's real folders, /etc/TOLMARK or the machine's
// common folder, and test programs running at once never share a file. The folder the
// program was started with stays known as NERTA_TEST_TMPDIR: the cache of built fixture
// databases lies there (shared by all programs of a run), and so do the databases of the
// Firebird server, whose process cannot enter a private folder of ours.
//
// At the end the folder is removed; when a test failed and NERTA_KEEP_TEST_DIRS is set it
// is kept, and its path is printed.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace nerta::testing {

class TestRoot {
  public:
    // Makes the folder and points the environment into it; argv0 names the program.
    // Exits the program (code 2) when no private folder can be made.
    explicit TestRoot(const char* argv0);
    ~TestRoot();
    TestRoot(const TestRoot&) = delete;
    TestRoot& operator=(const TestRoot&) = delete;

    // Called with the program's result before it returns from main.
    void finish(int result);
    const QString& path() const { return fvPath; }

  private:
    QString fvPath;
    QString fvProgram;
    bool fvKeep = false;
};

// The temporary folder the run was started with (NERTA_TEST_TMPDIR, else
// QDir::tempPath()).
QString runTempFolder();

// Sets (or, with unset(), removes) environment variables for the guard's lifetime and
// restores each to what it was, set or not, when the guard ends, however the test ends
// (an assertion that fails returns from the test body; the guard still restores).
//
//   nerta::testing::EnvGuard env;
//   env.set("TZ", "America/New_York");
//   env.unset("XDG_RUNTIME_DIR");
class EnvGuard {
  public:
    EnvGuard() = default;
    EnvGuard(const char* name, const QByteArray& value) { set(name, value); }
    EnvGuard(const char* name, const QString& value) { set(name, value); }
    ~EnvGuard();
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

    void set(const char* name, const QByteArray& value);
    void set(const char* name, const QString& value) { set(name, value.toLocal8Bit()); }
    void set(const char* name, const char* value) { set(name, QByteArray(value)); }
    void unset(const char* name);
    // Puts back what was there before the guard, now (the guard then holds nothing).
    void restore();

  private:
    struct Saved {
        QByteArray name;
        QByteArray value;
        bool wasSet;
    };
    void remember(const char* name);
    std::vector<Saved> fvSaved;
};

}  // namespace nerta::testing
