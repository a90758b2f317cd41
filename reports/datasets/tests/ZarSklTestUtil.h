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
#include "XmlCteni.h"
#include "uGlobalEventHandler.h"

namespace zarskltest {

using datasetytest::Boxy;

inline void program(db::Database* pDb) {
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [pDb](db::Database*& d) { d = pDb; },
        [](QString& u) { u = QStringLiteral("novak"); });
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

inline QString hodnota(db::Database& d, const QString& sql) {
    return DIdedi::DA_SqlGetString(sql, &d);
}

inline QString chyba(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(bez chyby)");
}

// Section 1 of an exported report (pKoren the root's name): the verifying ORP as "code text",
// and the establishment's location away from its seat as "ORP code, text and ZÚJ".
inline QString orpOverovatele(const datasetytest::TXmlCteni& x, const QString& pKoren) {
    const QString s = QStringLiteral("/%1/sekce1/overovatel/orpSop/").arg(pKoren);
    return x.text(s + QStringLiteral("orpSopKod")) + QLatin1Char(' ') +
           x.text(s + QStringLiteral("orpSopText"));
}
inline QString umisteniMimoSidlo(const datasetytest::TXmlCteni& x, const QString& pKoren) {
    const QString n = QStringLiteral("/%1/sekce1/provozovna/umisteni/neniVSidle/").arg(pKoren);
    return x.text(n + QStringLiteral("orpSop/orpSopKod")) + QLatin1Char(' ') +
           x.text(n + QStringLiteral("orpSop/orpSopText")) + QLatin1Char(' ') +
           x.text(n + QStringLiteral("adresaProvozovna/adresa/adresaVyber/adresaNonIszr/adresaCr/zujKod"));
}

// Section 1 of the exported report pSoubor (pKoren its root's name): its verifying ORP
// and its establishment's location away from the seat, as the two above give them.
inline void ocekavejOrp(const QString& pSoubor, const QString& pKoren, const QString& pOverovatel,
                        const QString& pUmisteni, const std::string& pPripad = std::string()) {
    const datasetytest::TXmlCteni x(pSoubor);
    EXPECT_EQ(orpOverovatele(x, pKoren), pOverovatel) << pPripad;
    EXPECT_EQ(umisteniMimoSidlo(x, pKoren), pUmisteni) << pPripad;
}

using datasetytest::spustDriver;
using datasetytest::TBeh;

}  // namespace zarskltest
