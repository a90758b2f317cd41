// Test support of the program's windows: recorded message boxes, a registry store of
// its own, product databases at a given version, script and log folders.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "Cp1250.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uUpg.h"
#include "TestRoot.h"

namespace uitest {

// One message box that was "shown".
struct TBox {
    QString text;
    QString caption;
    int flags = 0;
};

// Records every box and answers it: from the queue of answers while it lasts, else
// by the box's default button. Restores the hook when it goes.
class TBoxRecorder {
  public:
    TBoxRecorder() {
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString& pCaption, int pFlags) {
            boxes.push_back({pText, pCaption, pFlags});
            if (onBox) onBox(boxes.back());
            if (!answers.empty()) {
                const int a = answers.front();
                answers.pop_front();
                return a;
            }
            return RIdiro::DA_DefaultAnswer(pFlags);
        };
    }
    ~TBoxRecorder() { RIdiro::DA_MessageBoxHook = nullptr; }
    TBoxRecorder(const TBoxRecorder&) = delete;
    TBoxRecorder& operator=(const TBoxRecorder&) = delete;

    // The texts of all boxes, one per item.
    QStringList texts() const {
        QStringList t;
        for (const TBox& b : boxes) t << b.text;
        return t;
    }
    // The first box whose text starts with pStart; null when none.
    const TBox* find(const QString& pStart) const {
        for (const TBox& b : boxes)
            if (b.text.startsWith(pStart)) return &b;
        return nullptr;
    }
    bool contains(const QString& pStart) const { return find(pStart) != nullptr; }

    std::vector<TBox> boxes;
    std::deque<int> answers;
    std::function<void(const TBox&)> onBox;
};

// A registry store of this test alone (both branches in a temporary folder).
class TTempRegistry {
  public:
    TTempRegistry() { env.set("TOLMARK_REGISTRY", dir.path().toLocal8Bit()); }
    QTemporaryDir dir;
    nerta::testing::EnvGuard env;
};

// The tables of the product database that the update reads.
inline QString vargoDdl(const QString& pVersion, bool pNull = false) {
    QString ddl = QStringLiteral(
        "CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL,"
        " PAR$SEKCE VARCHAR(31) NOT NULL, PAR$NAZEV VARCHAR(31) NOT NULL, PAR$HODNOTA VARCHAR(300),"
        " PRIMARY KEY (PAR$UZIV, PAR$KODPROGR, PAR$SEKCE, PAR$NAZEV));"
        "CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(100));");
    if (pNull)
        ddl +=
            QStringLiteral("INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'VERSION', NULL);");
    else if (!pVersion.isEmpty())
        ddl += QStringLiteral("INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'VERSION', '%1');")
                   .arg(pVersion);
    return ddl;
}

// A product database "dbvargo.fdb"-like file at a version (empty: no version row).
inline std::unique_ptr<db::testing::TestDatabase> vargoDb(const QString& pVersion) {
    return std::make_unique<db::testing::TestDatabase>(vargoDdl(pVersion));
}

inline QString versionOf(db::testing::TestDatabase& pDb) {
    return pDb.scalar(QStringLiteral(
        "SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$SEKCE = 'DATABASE' AND PAR$NAZEV = 'VERSION'"));
}

// The script folder and the log folder of the engine, in temporary folders.
class TUpgFolders {
  public:
    TUpgFolders() {
        uUpg::Upg_SetScriptDir(scripts.path());
        uUpg::Upg_SetLogDir(logs.path() + QStringLiteral("/dbvargo_upg"));
    }
    ~TUpgFolders() {
        uUpg::Upg_SetScriptDir(QString());
        uUpg::Upg_SetLogDir(QString());
    }
    // Writes a script file (Windows-1250, CR LF).
    void script(const QString& pName, const QString& pText) {
        QFile f(scripts.path() + QLatin1Char('/') + pName);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString text = pText;
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        f.write(cp1250::encode(text));
    }
    QString logDir() const { return logs.path() + QStringLiteral("/dbvargo_upg/"); }
    QString log(const QString& pLogId) const {
        QFile f(logDir() + QStringLiteral("dbvargo_upd_%1.log").arg(pLogId));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return cp1250::decode(f.readAll());
    }
    QTemporaryDir scripts;
    QTemporaryDir logs;
};

}  // namespace uitest
