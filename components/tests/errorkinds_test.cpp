// The component set's and the framework's own errors are framework errors: a caller
// that catches DAerror::Exception gets each of them, with its Czech text.
#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>

#include "AColumnStream.h"
#include "DAProcessList.h"
#include "DAerror.h"
#include "aCalc.h"
#include "uGlobalEventHandler.h"

namespace {

// The text of the DAerror::Exception the call raised; "(nic)" when it raised nothing,
// "(jiná výjimka)" when it raised something else.
QString caughtAsFrameworkError(const std::function<void()>& f) {
    try {
        f();
    } catch (const DAerror::Exception& e) {
        return e.message();
    } catch (...) {
        return QStringLiteral("(jiná výjimka)");
    }
    return QStringLiteral("(nic)");
}

TEST(ErrorKinds, FrameworkErrorsAreCaughtAsDAerrorException) {
    struct Case {
        const char* what;
        std::function<void()> call;
        QString expectedPart;  // a part of the Czech text
    };
    const std::vector<Case> cases = {
        {"wrong expression", [] { TVyraz().p_GetValue(QStringLiteral("1 / 0")); }, QStringLiteral("nulou")},
        {"broken column stream", [] { AColumnStream::DecodeColumns(QByteArray("not a stream")); }, QString()},
        {"no program code",
         [] {
             TGeh::p_Clear();
             TGeh::KodProg(true);
         },
         QStringLiteral("Není definován kód programu")},
        {"process index outside the list", [] { DAProcessList::TProcesses().Items(3); },
         QStringLiteral("Proces s pořadím 3")},
        {"process text outside the list", [] { DAProcessList::TProcesses().Strings(-1); },
         QStringLiteral("Proces s pořadím -1")},
    };
    for (const Case& c : cases) {
        const QString text = caughtAsFrameworkError(c.call);
        EXPECT_NE(text, QStringLiteral("(nic)")) << c.what;
        EXPECT_NE(text, QStringLiteral("(jiná výjimka)")) << c.what;
        EXPECT_FALSE(text.isEmpty()) << c.what;
        if (!c.expectedPart.isEmpty()) {
            EXPECT_TRUE(text.contains(c.expectedPart)) << c.what << ": " << text.toStdString();
        }
    }
}

}  // namespace
