// Stack traces of exceptions: capture at the throw, the text, the marking of our own
// frames, the depth limit and the life of a trace.
#include "DADebug.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <stdexcept>
#include <vector>

#include "TraceSamples.h"

using namespace DADebug;

namespace {

// The suite shares one set-up: capture is switched on once, before the first test runs. The tests
// keep no other state here, so a test that changes a hook has to put it back itself.
class StackTrace : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { DA_InitStackTraces(); }
};

// Runs pRaise and reads the trace inside the handler, because the trace goes with the exception
// object. When nothing is thrown the test fails but goes on, and the empty string then fails the
// header check in framesOf as well. Something not derived from std::exception passes straight
// through.
QString traceOf(const std::function<void()>& pRaise) {
    try {
        pRaise();
    } catch (const std::exception& e) {
        return DA_GetExceptionStackTrace(e);
    }
    ADD_FAILURE() << "nothing was thrown";
    return QString();
}

// One line of the text, split into its parts.
struct TLine {
    // The members stand in the order of the capture groups of kLine, since framesOf fills them by
    // position. Offset is empty when the brackets hold nothing.
    QString Addr, Offset, Module, Marker, Procedure, Source, Line;
};

const QRegularExpression kLine(QStringLiteral(
    R"re(^\[([0-9A-F]{8,})\] \[([0-9A-F]{8,})?\] \((.*)\)  (->|  ) "(.*)"  \("(.*)" Řádek:(\d+)\)$)re"));

QList<TLine> framesOf(const QString& pTrace) {
    QList<TLine> frames;
    const QString header = QStringLiteral(" Adresa     Offset     Modul\r\n\r\n");
    EXPECT_TRUE(pTrace.startsWith(header)) << pTrace.left(80).toStdString();
    EXPECT_TRUE(pTrace.endsWith(QStringLiteral("\r\n")));
    // The text ends with a line break, so the split leaves an empty last part, which has to be
    // dropped before the match.
    const QStringList lines = pTrace.mid(header.size()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = kLine.match(line);
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // list. A line that does not match is therefore reported above and left out here.
        if (!m.hasMatch()) continue;
        frames.append({m.captured(1), m.captured(2), m.captured(3), m.captured(4), m.captured(5),
                       m.captured(6), m.captured(7)});
    }
    return frames;
}

// Gives the first match, which is the innermost one, or nullptr. The pointer leads into the
// caller's list, so that list must be a named variable that outlives it and stays unchanged.
const TLine* frameOf(const QList<TLine>& pFrames, const QString& pProcedure) {
    for (const TLine& f : pFrames) {
        if (f.Procedure == pProcedure) return &f;
    }
    return nullptr;
}

// The module column carries the bare file name, without the folder.
QString programName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

}  // namespace

TEST_F(StackTrace, TextHasHeaderAndOneResolvedLinePerFrame) {
    EXPECT_EQ(MaxStackDepth, 1000);
    const QString trace = traceOf(TraceSamples::RaiseFromPlainForm);
    const QList<TLine> frames = framesOf(trace);
    ASSERT_FALSE(frames.isEmpty());

    // The thrower, resolved to its class, method, file and line; the unit has none of
    // our marks, so two blanks.
    const TLine* thrower = frameOf(frames, QStringLiteral("TPlainForm::labFbClick"));
    ASSERT_NE(thrower, nullptr) << trace.toStdString();
    EXPECT_EQ(thrower->Marker, QStringLiteral("  "));
    EXPECT_EQ(thrower->Source, QStringLiteral("PlainUnit.cpp"));
    // PlainUnit.cpp works this number out from its own __LINE__, so lines added above the function
    // there do not break the test. The constants must stay directly above the function.
    EXPECT_EQ(thrower->Line, QString::number(TraceSamples::kPlainThrowLine));
    EXPECT_EQ(thrower->Module, programName());
    // Its caller comes after it (innermost first), the namespace of the unit kept
    // since it is not the unit's name.
    const int at = int(thrower - frames.constData());
    // Asserted first, because at(at + 1) may not be called past the end of the list.
    ASSERT_LT(at + 1, frames.size());
    EXPECT_EQ(frames.at(at + 1).Procedure, QStringLiteral("TraceSamples::RaiseFromPlainForm"));
    // This test's own frame lies further out.
    bool testFrame = false;
    // Only the presence of the frame is checked, not its place: the frames of traceOf and
    // std::function lie between, and their number is not fixed.
    for (int i = at + 1; i < frames.size(); ++i)
        testFrame = testFrame || frames.at(i).Source == QStringLiteral("dadebug_test.cpp");
    EXPECT_TRUE(testFrame);
}

TEST_F(StackTrace, SameTextEveryTimeAndHoweverCaught) {
    try {
        TraceSamples::RaiseFromFieldUnit();
        FAIL();
    } catch (const std::runtime_error& e) {
        const QString first = DA_GetExceptionStackTrace(e);
        EXPECT_FALSE(first.isEmpty());
        EXPECT_EQ(DA_GetExceptionStackTrace(e), first);
        // This call gets no exception and goes by the one being handled, so it has to be made
        // inside the handler.
        EXPECT_EQ(DA_GetCurrentStackTrace(), first);
        // Same object, seen through its base class: the trace must be found by the object and not
        // by the static type of the reference.
        const std::exception& asBase = e;
        EXPECT_EQ(DA_GetExceptionStackTrace(asBase), first);
    }
}

TEST_F(StackTrace, OwnFramesAreMarked) {
    struct TCase {
        const char* name;
        void (*raise)();
        const char* procedure;
        bool own;
    };
    // The first case is the counter-check: a unit without any mark must stay unmarked. Each of the
    // others carries a mark of its own, so a failure points to the rule that broke.
    const TCase cases[] = {
        {"form method of a plain unit", TraceSamples::RaiseFromPlainForm, "TPlainForm::labFbClick", false},
        // Routines of the unit (in its namespace or unit-private) are named without
        // that scope, so their names decide.
        {"DA_ routine", TraceSamples::RaiseFromDaRoutine, "DA_Kontrola", true},
        {"p_ routine", TraceSamples::RaiseFromActionRoutine, "p_Akce", true},
        {"unit named DA...", TraceSamples::RaiseFromDaUnit, "Vyhod", true},
        {"class with an fv field", TraceSamples::RaiseFromFieldUnit, "TFieldForm::Run", true},
        {"class with a p_ method", TraceSamples::RaiseFromMethodUnit, "TMethodForm::Run", true},
        {"QObject class with an fv property", TraceSamples::RaiseFromPropUnit, "TPropForm::Run", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TLine> frames = framesOf(traceOf(c.raise));
        const TLine* f = frameOf(frames, QString::fromLatin1(c.procedure));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Marker, c.own ? QStringLiteral("->") : QStringLiteral("  "));
    }
}

TEST_F(StackTrace, DeepStackKeepsAtMostTheMaximumDepth) {
    const QList<TLine> frames = framesOf(traceOf([] { TraceSamples::RaiseDeep(1200); }));
    // 1200 calls are more than the limit of 1000, so the list must be full to the last place.
    EXPECT_EQ(frames.size(), MaxStackDepth);
    // The innermost frames are the ones kept.
    int levels = 0;
    for (const TLine& f : frames) levels += f.Source == QStringLiteral("DeepUnit.cpp") ? 1 : 0;
    // The five spare frames leave room for innermost frames that do not belong to DeepUnit.cpp.
    // Had the outermost 1000 been kept, the 200 innermost levels would be missing here.
    EXPECT_GE(levels, MaxStackDepth - 5);

    const QList<TLine> shallow = framesOf(traceOf([] { TraceSamples::RaiseDeep(20); }));
    // Twenty levels plus the frames of the test runner: a short stack is not filled up to the
    // maximum.
    EXPECT_LT(shallow.size(), 100);
}

TEST_F(StackTrace, ItemsCarryUnitAndLineOffsetAsAsked) {
    try {
        TraceSamples::RaiseFromPlainForm();
        FAIL();
    } catch (const std::exception& e) {
        // The trace through the hook slot: the items themselves.
        QString text;
        TJclStackInfoList* info = nullptr;
        auto saved = ExceptionHooks().GetStackInfoString;
        // Static, so that the lambda below can write to it without a capture.
        static TJclStackInfoList* seen = nullptr;
        ExceptionHooks().GetStackInfoString = [](TJclStackInfoList* pInfo) {
            seen = pInfo;
            return QString();
        };
        // Called only to make the hook receive the list; the text is the empty string the lambda
        // returns.
        text = DA_GetExceptionStackTrace(e);
        ExceptionHooks().GetStackInfoString = saved;
        info = seen;
        ASSERT_NE(info, nullptr);

        // The list belongs to the exception, so its items are read while the handler is still
        // running.
        const TStackTraceItems all = info->GetStackTraceItems(true, true, true, true);
        ASSERT_EQ(all.size(), info->Count());
        const TStackTraceItem* item = nullptr;
        for (const TStackTraceItem& i : all)
            if (i._ProcedureName == QStringLiteral("TPlainForm::labFbClick")) item = &i;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->_UnitName, QStringLiteral("PlainUnit"));
        // Counted from the first line of the function: the throw stands two lines below it, which
        // gives "+ 2".
        EXPECT_EQ(item->_StartProcOffsetStr, QStringLiteral("+ %1").arg(TraceSamples::kPlainThrowLine -
                                                                        TraceSamples::kPlainFunctionLine));

        // The four switches blank the address, the offset, the module and the offset within the
        // procedure. Name and line number are filled in regardless, and the order of the items
        // stays the same, so one index serves both lists.
        const TStackTraceItems bare = info->GetStackTraceItems(false, false, false, false);
        ASSERT_EQ(bare.size(), all.size());
        const int at = int(item - all.constData());
        EXPECT_EQ(bare.at(at)._ProcedureName, item->_ProcedureName);
        EXPECT_EQ(bare.at(at)._LineNumber, item->_LineNumber);
        EXPECT_TRUE(bare.at(at)._Addr.isEmpty());
        EXPECT_TRUE(bare.at(at)._OffsetStr.isEmpty());
        EXPECT_TRUE(bare.at(at)._ModuleName.isEmpty());
        EXPECT_TRUE(bare.at(at)._StartProcOffsetStr.isEmpty());
    }
}

namespace {

// The counters and the saved hook stand outside the test because the replacement hook is a lambda
// without captures.
int gCleanUps = 0;
int gDestroyed = 0;
void (*gOwnCleanUp)(TJclStackInfoList*) = nullptr;

// Counts every destruction, so a copy made on the way would show up as a second one.
struct TCounted : std::runtime_error {
    TCounted() : std::runtime_error("counted") {}
    ~TCounted() override { ++gDestroyed; }
};

}  // namespace

TEST_F(StackTrace, TraceLivesAsLongAsTheExceptionObject) {
    gOwnCleanUp = ExceptionHooks().CleanUpStackInfo;
    ExceptionHooks().CleanUpStackInfo = [](TJclStackInfoList* pInfo) {
        ++gCleanUps;
        // The saved hook still has to run, as the counting one only stands in front of it.
        gOwnCleanUp(pInfo);
    };
    auto restore = [] { ExceptionHooks().CleanUpStackInfo = gOwnCleanUp; };

    gCleanUps = gDestroyed = 0;
    try {
        throw TCounted();
    } catch (const TCounted&) {
        EXPECT_EQ(gCleanUps, 0);
    }
    // The object's own destructor ran, then the trace went.
    EXPECT_EQ(gDestroyed, 1);
    EXPECT_EQ(gCleanUps, 1);

    // Kept alive by an exception pointer, rethrown: still the trace of the first throw.
    std::exception_ptr kept;
    QString first;
    try {
        TraceSamples::RaiseFromMethodUnit();
    } catch (const std::exception& e) {
        first = DA_GetExceptionStackTrace(e);
        kept = std::current_exception();
    }
    // Still 1: the handler has ended, but the exception pointer holds the object and with it the
    // trace.
    EXPECT_EQ(gCleanUps, 1);
    try {
        std::rethrow_exception(kept);
    } catch (const std::exception& e) {
        EXPECT_EQ(DA_GetExceptionStackTrace(e), first);
    }
    kept = nullptr;
    // Dropping the last reference destroys the object, and only now does the second clean-up
    // follow.
    EXPECT_EQ(gCleanUps, 2);
    restore();
}

TEST_F(StackTrace, ThrowsInsideTheCppLibraryCarryATrace) {
    // An empty vector, so at(3) throws from within the library and not from a throw in this
    // program.
    std::vector<int> v;
    try {
        (void)v.at(3);
        FAIL();
    } catch (const std::out_of_range& e) {
        const QList<TLine> frames = framesOf(DA_GetExceptionStackTrace(e));
        // The library's frame has no debug information: address, offset and module
        // all the same, no name of a source and line 0.
        bool library = false;
        for (const TLine& f : frames) {
            if (!f.Module.startsWith(QStringLiteral("libstdc++"))) continue;
            library = true;
            EXPECT_FALSE(f.Addr.isEmpty());
            EXPECT_FALSE(f.Offset.isEmpty());
            EXPECT_EQ(f.Source, QString());
            EXPECT_EQ(f.Line, QStringLiteral("0"));
            EXPECT_EQ(f.Marker, QStringLiteral("  "));
        }
        EXPECT_TRUE(library);
        // The caller's frame: the inlined "at" is reported at its call in this test.
        const TLine* test =
            frameOf(frames, QStringLiteral("StackTrace_ThrowsInsideTheCppLibraryCarryATrace_Test::TestBody"));
        // GoogleTest builds the class name from the suite and the test name, so renaming this test
        // means changing the string searched for above.
        ASSERT_NE(test, nullptr);
        EXPECT_EQ(test->Source, QStringLiteral("dadebug_test.cpp"));
    }
}

TEST_F(StackTrace, NonClassThrowsAreHandledToo) {
    try {
        // Thrown here and not through traceOf, which catches only what derives from
        // std::exception.
        throw 42;
    } catch (int v) {
        EXPECT_EQ(v, 42);
        EXPECT_EQ(DA_GetCurrentStackTrace(), QString());  // not a std::exception
    }
}
