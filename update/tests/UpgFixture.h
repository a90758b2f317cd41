// Fixtures of the update engine tests: product databases at a chosen stored version,
// script folders, a recording host and the answered message boxes.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "Cp1250.h"
#include "Db.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "uUpg.h"

namespace upgtest {

// The tables the update reads and writes, a history of every VERSION value written
// (filled by a trigger) and a small product table.
inline QString schema() {
    return QStringLiteral(
        "CREATE TABLE DB$PARAM (PAR$UZIV VARCHAR(31) NOT NULL, PAR$KODPROGR VARCHAR(10) NOT NULL,"
        " PAR$SEKCE VARCHAR(50) NOT NULL, PAR$NAZEV VARCHAR(50) NOT NULL, PAR$HODNOTA VARCHAR(300));"
        "CREATE TABLE VERSION_LOG (ID INTEGER NOT NULL, HODNOTA VARCHAR(300));"
        "CREATE GENERATOR GEN_VERSION_LOG;"
        "SET TERM ^ ;"
        "CREATE TRIGGER DB$PARAM_VERSION FOR DB$PARAM AFTER INSERT OR UPDATE AS BEGIN"
        "  IF (NEW.PAR$SEKCE = 'DATABASE' AND NEW.PAR$NAZEV = 'VERSION') THEN"
        "    INSERT INTO VERSION_LOG VALUES (GEN_ID(GEN_VERSION_LOG, 1), NEW.PAR$HODNOTA);"
        "END^"
        "SET TERM ; ^"
        "CREATE TABLE SUBJEKT (ID INTEGER NOT NULL PRIMARY KEY, NAZEV VARCHAR(100));"
        "INSERT INTO SUBJEKT VALUES (1, 'Žluťoučký kůň s.r.o.')");
}

// VERSION variants: a value, NULL (nullopt with null = true) or no row at all.
inline std::unique_ptr<db::testing::TestDatabase> makeDb(
    const std::optional<QString>& version, bool null = false,
    db::testing::TestDatabase::Kind kind = db::testing::TestDatabase::Kind::Embedded) {
    QString fixture = schema();
    if (version)
        fixture +=
            QStringLiteral(";INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'VERSION', '%1')")
                .arg(*version);
    else if (null)
        fixture +=
            QStringLiteral(";INSERT INTO DB$PARAM VALUES ('DB$PARAM', 'TLM', 'DATABASE', 'VERSION', NULL)");
    auto t = std::make_unique<db::testing::TestDatabase>(fixture, kind);
    // Cleared history: only the writes of the update count.
    t->exec(QStringLiteral("DELETE FROM VERSION_LOG"));
    return t;
}

// Every message box: text, caption, flags; answered by the default button unless an
// answer is set.
struct TBoxes {
    struct TBox {
        QString text, caption;
        int flags;
    };
    QList<TBox> list;
    int answer = 0;  // 0: the default button
    TBoxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            list.append({t, c, f});
            return answer ? answer : RIdiro::DA_DefaultAnswer(f);
        };
    }
    ~TBoxes() { RIdiro::DA_MessageBoxHook = nullptr; }
    QStringList texts() const {
        QStringList l;
        for (const TBox& b : list) l << b.text;
        return l;
    }
    bool any(const QString& start) const {
        for (const TBox& b : list)
            if (b.text.startsWith(start)) return true;
        return false;
    }
};

// The main window as the tests see it: every status text, the progress bar, the logs
// it was asked to open. onProcessMessages runs where the window would process events.
struct TRecordingHost : uUpg::TUpgHost {
    QStringList statuses;
    QStringList openedLogs;
    int progressMax = 0;
    int progress = 0;
    int statusWidth = 597;
    std::function<void()> onProcessMessages;
    void p_SetStatus(const QString& t) override { statuses << t; }
    int p_StatusWidth() const override { return statusWidth; }
    int p_TextWidth(const QString& t) const override { return int(t.size()) * 10; }
    void p_SetProgressMax(int m) override { progressMax = m; }
    void p_SetProgress(int p) override { progress = p; }
    void p_ProcessMessages() override {
        if (onProcessMessages) onProcessMessages();
    }
    void p_OpenLog(const QString& f) override { openedLogs << f; }
};

// Engine set up on temporary script and log folders with the recording host; put
// back at the end.
struct TEngine {
    QTemporaryDir scripts;
    QTemporaryDir logs;
    TRecordingHost host;
    TBoxes boxes;
    TEngine() {
        uUpg::Upg_SetScriptDir(scripts.path());
        uUpg::Upg_SetLogDir(logs.path());
        uUpg::Upg_SetHost(&host);
    }
    ~TEngine() {
        uUpg::Upg_SetHost(nullptr);
        uUpg::Upg_SetScriptDir(QString());
        uUpg::Upg_SetLogDir(QString());
        uUpg::Upg_SetDatabase(nullptr);
    }
    // A script file in Windows-1250 with CR LF line ends.
    void script(const QString& name, const QString& text) const {
        QFile f(QDir(scripts.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        f.write(cp1250::encode(t));
    }
    QString log(const QString& id) const {
        QFile f(uUpg::Upg_LogFileName(id));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return cp1250::decode(f.readAll());
    }
    bool logExists(const QString& id) const { return QFile::exists(uUpg::Upg_LogFileName(id)); }
};

inline QString version(db::testing::TestDatabase& t) {
    return t.scalar(QStringLiteral(
        "SELECT PAR$HODNOTA FROM DB$PARAM WHERE PAR$SEKCE = 'DATABASE' AND PAR$NAZEV = 'VERSION'"));
}

// Every VERSION value the run wrote, in order, joined by " ".
inline QString versionHistory(db::testing::TestDatabase& t) {
    return t.scalar(
        QStringLiteral("SELECT LIST(HODNOTA, ' ') FROM (SELECT HODNOTA FROM VERSION_LOG ORDER BY ID)"));
}

inline int count(const QString& text, const QString& part) {
    return int(text.count(part));
}

}  // namespace upgtest
