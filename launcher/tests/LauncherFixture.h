// Fixtures of the launcher tests: an installation medium in a temporary folder (the
// installers are small scripts that log their start and end), a registry store of
// its own, the installed product's folder with "VARGO.exe" and "vargo.ini", and the
// answers to the message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "RIdiro.h"
#include "TestRoot.h"

namespace launchertest {

// A program file that holds only the fixed version record of these numbers.
void WriteVersionedFile(const QString& pPath, quint16 pMajor, quint16 pMinor, quint16 pRelease,
                        quint16 pBuild);
void WriteTextFile(const QString& pPath, const QByteArray& pContent);

// The medium: the launcher's program file "pelvant" (version 1.0.0.0) and, on
// request, the installers and "Config.ini".
class TMedium {
  public:
    TMedium();
    QString Dir() const { return m_dir.path() + QLatin1Char('/'); }
    QString ProgramFile() const { return Dir() + QStringLiteral("pelvant"); }
    // An installer script pFolder/pFile: it logs "start <folder>/<file> <argument
    // count>", sleeps pSeconds and logs "end <folder>/<file>".
    void AddProgram(const QString& pFolder, const QString& pFile, double pSeconds = 0.05);
    // All four programs of the medium.
    void AddAllPrograms();
    void WriteConfig(const QByteArray& pContent);
    // The lines the programs logged so far.
    QStringList Log() const;

  private:
    QTemporaryDir m_dir;
};

// The registry store (TOLMARK_REGISTRY) and the product's folder.
class TInstalled {
  public:
    TInstalled();
    ~TInstalled();
    QString ProductDir() const { return m_product.path() + QLatin1Char('/'); }
    // "RootDirectory" of "\Software\TOLMARK\VARGO" in the user's or the machine's branch.
    void RegisterRoot(const QString& pDir, bool pMachine = false);
    void RegisterFirebird(const QString& pDir);
    void WriteVargoExe(quint16 pMajor, quint16 pMinor, quint16 pRelease, quint16 pBuild);
    void WriteVargoIni(const QString& pDatabase, const QString& pPassword = QStringLiteral("masterkey"),
                       bool pLoginPrompt = false);

  private:
    QTemporaryDir m_registry;
    nerta::testing::EnvGuard m_env;
    QTemporaryDir m_product;
};

// Every box goes here; the answer is OK.
struct TBoxes {
    struct TBox {
        QString Text, Caption;
        int Flags = 0;
    };
    QList<TBox> Shown;
    TBoxes();
    ~TBoxes();
};

// DB$PARAM with the version row (none when pVersion is nullptr; SQL NULL for "NULL").
QString DbParamFixture(const char* pVersion);

}  // namespace launchertest
