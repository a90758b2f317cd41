// Helpers of the landfill and facility report tests: the caught boxes, report files,
// values of the database and the command-line driver.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <functional>

#include "BoxyTestUtil.h"
#include "DIdedi.h"
#include "DriverTestUtil.h"
#include "RIdiro.h"
#include "uGlobalEventHandler.h"

namespace zarskltest {

using datasetytest::Boxy;

inline void program(db::Database* pDb) {
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [pDb](db::Database*& d) { d = pDb; }, [](QString& u) { u = QStringLiteral("novak"); });
}

inline void zapis(const QString& pSoubor, const QByteArray& pObsah) {
    QFile f(pSoubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(pObsah);
}

inline QByteArray precti(const QString& pSoubor) {
    QFile f(pSoubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString hodnota(db::Database& d, const QString& sql) { return DIdedi::DA_SqlGetString(sql, &d); }

inline QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(bez chyby)");
}

using datasetytest::TBeh;
using datasetytest::spustDriver;

}  // namespace zarskltest
