/*
 * Checks what the DAlog functions hand to Qt's message handler. The fixture puts in a handler that
 * gathers warnings in gLines as "category|text", and the tests compare those lines with the
 * expected ones.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "DAerror.h"
#include "DAlog.h"

namespace {

QStringList gLines;

void zachyt(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    // Other levels are dropped, so an empty gLines means no warning, not no message.
    if (typ == QtWarningMsg) gLines << QString::fromLatin1(kontext.category) + QStringLiteral("|") + text;
}

class Zaznam : public ::testing::Test {
  protected:
    void SetUp() override {
        gLines.clear();
        // The handler is process-wide, so the previous one is kept for TearDown to put back.
        fvPuvodni = qInstallMessageHandler(zachyt);
    }
    void TearDown() override { qInstallMessageHandler(fvPuvodni); }
    QtMessageHandler fvPuvodni = nullptr;
};

TEST_F(Zaznam, ZachycenaVyjimkaNeseKontextZpravuAKategorii) {
    struct Pripad {
        std::function<void()> vyhod;
        QString ocekavano;
    };
    const std::vector<Pripad> pripady = {
        {[] { throw DAerror::Exception(QStringLiteral("Soubor chybí")); },
         QStringLiteral("nerta.subjects|Karta subjektu: Soubor chybí")},
        {[] { throw std::out_of_range("index"); }, QStringLiteral("nerta.subjects|Karta subjektu: index")},
        {[] { throw 42; }, QStringLiteral("nerta.subjects|Karta subjektu: neznámá chyba")},
    };
    for (const auto& p : pripady) {
        gLines.clear();
        try {
            p.vyhod();
        } catch (...) {
            // The exception is not passed in, so the call must stand inside the catch block, while
            // it is still the current one.
            DAlog::DA_LogCaught(DAlog::lcSubjects(), QStringLiteral("Karta subjektu"));
        }
        // Stops here on an empty list, before first() would read from it.
        ASSERT_EQ(gLines.size(), 1) << p.ocekavano.toStdString();
        EXPECT_EQ(gLines.first(), p.ocekavano);
    }
}

TEST_F(Zaznam, TichePreruseniSeNezapisuje) {
    try {
        throw DAerror::EAbort();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Akce"));
    }
    EXPECT_TRUE(gLines.isEmpty());
}

TEST_F(Zaznam, VypnutaKategorieMlci) {
    QLoggingCategory::setFilterRules(QStringLiteral("nerta.reports.warning=false"));
    DAlog::DA_LogWarning(DAlog::lcReports(), QStringLiteral("nic"));
    DAlog::DA_LogWarning(DAlog::lcTransport(), QStringLiteral("něco"));
    QLoggingCategory::setFilterRules(QString());
    // The second warning arriving shows the handler still works, so the first was silenced by the
    // rule.
    ASSERT_EQ(gLines.size(), 1);
    EXPECT_EQ(gLines.first(), QStringLiteral("nerta.transport|něco"));
}

}  // namespace
