// The guarded connection: a slot that throws hands its failure to the failure
// handler with the sender as its place, the signal's emitter (outside any event
// delivery) sees no exception, and the slot gets the signal's arguments as far as
// it takes them.
#include "ActionGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(lcProbe, "nerta.probe")

// A sender with signals of several arities.
class Emitter : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
  signals:
    void none();
    void one(int value);
    void three(int a, const QString& b, double c);
};

// A receiver whose member slots record what they got (and throw when told to).
class Receiver : public QObject {
    Q_OBJECT
  public:
    QStringList got;
    bool fail = false;
    void takesNothing() {
        got << QStringLiteral("nothing");
        if (fail) throw std::logic_error("member failed");
    }
    void takesInt(int v) { got << QString::number(v); }
    void takesTwo(int a, const QString& b) { got << QStringLiteral("%1/%2").arg(a).arg(b); }
    virtual void overridden() { got << QStringLiteral("base"); }
};

class Derived : public Receiver {
  public:
    void overridden() override { throw std::runtime_error("derived failed"); }
};

int freeCalls = 0;
void freeSlot() {
    ++freeCalls;
    throw std::runtime_error("free failed");
}

struct Failure {
    QObject* where;
    QString category;
    QString what;
};

class GuardedConnect : public ::testing::Test {
  protected:
    void SetUp() override {
        guard::setFailureHandler([this](QObject* w, const QLoggingCategory& c, const std::exception_ptr& e) {
            QString what;
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                what = QString::fromUtf8(x.what());
            } catch (...) {
                what = QStringLiteral("?");
            }
            failures.push_back({w, QString::fromLatin1(c.categoryName()), what});
        });
    }
    void TearDown() override { guard::setFailureHandler(nullptr); }
    std::vector<Failure> failures;
};

// Each kind of slot under each arity: what the slot got, and whether the failure went
// to the handler with the sender and the category.
TEST_F(GuardedConnect, SlotsGetTheirArgumentsAndTheirFailuresReachTheHandler) {
    Emitter e;
    Receiver r;
    Derived d;
    QStringList lambdaGot;
    guard::connect(lcProbe(), &e, &Emitter::none, &r, &Receiver::takesNothing);
    guard::connect(lcProbe(), &e, &Emitter::one, &r, &Receiver::takesInt);
    guard::connect(lcProbe(), &e, &Emitter::one, &r, &Receiver::takesNothing);
    guard::connect(lcProbe(), &e, &Emitter::three, &r, &Receiver::takesTwo);
    guard::connect(lcProbe(), &e, &Emitter::three, &d, &Receiver::overridden);
    guard::connect(lcProbe(), &e, &Emitter::three, &r, [&lambdaGot](int a, const QString& b, double c) {
        lambdaGot << QStringLiteral("%1 %2 %3").arg(a).arg(b).arg(c);
    });
    guard::connect(lcProbe(), &e, &Emitter::three, [&lambdaGot](int a) { lambdaGot << QString::number(a); });
    guard::connect(lcProbe(), &e, &Emitter::none, &freeSlot);

    emit e.none();
    EXPECT_EQ(r.got, QStringList{QStringLiteral("nothing")});
    EXPECT_EQ(freeCalls, 1);
    ASSERT_EQ(failures.size(), 1u) << "the free function threw";
    EXPECT_EQ(failures[0].what, QStringLiteral("free failed"));
    failures.clear();

    r.got.clear();
    emit e.one(7);
    EXPECT_EQ(r.got, (QStringList{QStringLiteral("7"), QStringLiteral("nothing")}));

    r.got.clear();
    emit e.three(2, QStringLiteral("b"), 1.5);
    EXPECT_EQ(r.got, QStringList{QStringLiteral("2/b")});
    EXPECT_EQ(lambdaGot, (QStringList{QStringLiteral("2 b 1.5"), QStringLiteral("2")}));
    ASSERT_EQ(failures.size(), 1u) << "the virtual slot of the derived receiver threw";
    EXPECT_EQ(failures[0].where, &e);
    EXPECT_EQ(failures[0].category, QStringLiteral("nerta.probe"));
    EXPECT_EQ(failures[0].what, QStringLiteral("derived failed"));

    // A member slot that throws, emitted twice: both failures handled, the slots after
    // it still run.
    failures.clear();
    r.got.clear();
    r.fail = true;
    emit e.one(1);
    emit e.one(2);
    EXPECT_EQ(r.got, (QStringList{QStringLiteral("1"), QStringLiteral("nothing"), QStringLiteral("2"),
                                  QStringLiteral("nothing")}));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[1].what, QStringLiteral("member failed"));
}

// A timer's private signal, a queued connection, a single shot and a queued call: each
// runs from the event loop and its failure is handled at the slot, the loop goes on.
TEST_F(GuardedConnect, TimerAndQueuedSlotsAreGuarded) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(0);
    Receiver r;
    int ticks = 0;
    guard::connect(lcProbe(), &timer, &QTimer::timeout, &r, [&ticks] {
        ++ticks;
        throw std::runtime_error("tick");
    });
    Emitter e;
    guard::connect(
        lcProbe(), &e, &Emitter::one, &r, [](int v) { throw std::runtime_error(std::to_string(v)); },
        Qt::QueuedConnection);
    // Handed over without a connection: a single shot and a queued call.
    QTimer::singleShot(0, &r, guard::wrap(&r, lcProbe(), [] { throw std::runtime_error("shot"); }));
    QMetaObject::invokeMethod(&r, guard::wrap(&r, lcProbe(), [] { throw std::runtime_error("invoked"); }),
                              Qt::QueuedConnection);
    timer.start();
    emit e.one(5);
    EXPECT_TRUE(failures.empty()) << "queued: nothing ran yet";
    const QDeadlineTimer deadline(60000);
    while (failures.size() < 4 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ticks, 1);
    ASSERT_EQ(failures.size(), 4u);
    QStringList whats;
    for (const Failure& f : failures) whats << f.what;
    whats.sort();
    EXPECT_EQ(whats, (QStringList{QStringLiteral("5"), QStringLiteral("invoked"), QStringLiteral("shot"),
                                  QStringLiteral("tick")}));
    for (const Failure& f : failures)
        EXPECT_EQ(f.category, QStringLiteral("nerta.probe"))
            << "caught at the slot, not by the event delivery";
}

// The connection handle: disconnecting it stops the slot; a context that is gone
// ends the connection.
TEST_F(GuardedConnect, TheHandleDisconnectsAndTheContextEndsTheConnection) {
    Emitter e;
    auto* r = new Receiver;
    const QMetaObject::Connection c = guard::connect(lcProbe(), &e, &Emitter::one, r, &Receiver::takesInt);
    ASSERT_TRUE(c);
    emit e.one(1);
    EXPECT_TRUE(QObject::disconnect(c));
    emit e.one(2);
    EXPECT_EQ(r->got, QStringList{QStringLiteral("1")});
    guard::connect(lcProbe(), &e, &Emitter::none, r, &Receiver::takesNothing);
    delete r;
    emit e.none();  // would touch the deleted receiver
    EXPECT_TRUE(failures.empty());

    // A slot that deletes its sender and then fails: the failure has no place.
    auto* button = new Emitter;
    Receiver context;
    guard::connect(lcProbe(), button, &Emitter::none, &context, [button] {
        delete button;
        throw std::runtime_error("after the close");
    });
    emit button->none();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].where, nullptr);
    EXPECT_EQ(failures[0].what, QStringLiteral("after the close"));
}

}  // namespace

// Qt passes a slot as many of the signal's arguments as its call takes: the guarded slot
// takes just the action's, so a private signal's tag (it arrives as a null pointer, as
// QThread::finished sends it) is never bound to a reference.
TEST_F(GuardedConnect, TheGuardedSlotTakesOnlyTheActionsArguments) {
    struct Tag {};
    auto none = guard::wrap(nullptr, lcProbe(), [] {});
    auto one = guard::wrap(nullptr, lcProbe(), [](int) {});
    using NoArgs = decltype(none);
    using OneArg = decltype(one);
    EXPECT_EQ((QtPrivate::ComputeFunctorArgumentCount<NoArgs, QtPrivate::List<Tag>>::Value), 0);
    EXPECT_EQ((QtPrivate::ComputeFunctorArgumentCount<NoArgs, QtPrivate::List<int, Tag>>::Value), 0);
    EXPECT_EQ((QtPrivate::ComputeFunctorArgumentCount<OneArg, QtPrivate::List<int, Tag>>::Value), 1);
    EXPECT_EQ((QtPrivate::ComputeFunctorArgumentCount<OneArg, QtPrivate::List<int>>::Value), 1);
}

#include "actionguard_test.moc"
