// The framework's guard of the windows' actions: the Czech error box through the box
// routine, the log line in the subsystem's category, and a program that runs on.
#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "ActionGuard.h"
#include "DAerror.h"
#include "DAguard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"

namespace {

struct Box {
    QString text, caption;
    int flags;
};

// The boxes and the warning lines while it lives; the framework's handler installed.
class Guarded : public ::testing::Test {
  protected:
    void SetUp() override {
        DAguard::DA_InstallGuard();
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            boxes.append({t, c, f});
            if (onBox) onBox();
            return RIdiro::IDOK;
        };
        s_lines = &lines;
        previous = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& m) {
            const QString category = QString::fromLatin1(c.category ? c.category : "");
            if (s_lines && t == QtWarningMsg && category.startsWith(QLatin1String("nerta.")))
                *s_lines << category + QStringLiteral(": ") + m;
        });
    }
    void TearDown() override {
        qInstallMessageHandler(previous);
        s_lines = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        guard::setFailureHandler(nullptr);
    }
    QList<Box> boxes;
    QStringList lines;
    std::function<void()> onBox;
    static inline QStringList* s_lines = nullptr;
    QtMessageHandler previous = nullptr;
};

// What the box says for each kind of failure: the action's name, two line breaks, the
// exception's text (Czech for no memory, translated for a database error).
TEST_F(Guarded, BoxNamesTheActionAndTheFailure) {
    QAction save(QStringLiteral("&Uložit záznam"));
    struct Case {
        const char* what;
        std::exception_ptr failure;
        QString expected;
    };
    const QString prefix = QStringLiteral("Akce „Uložit záznam“ byla přerušena!\r\n\r\n");
    const std::vector<Case> cases = {
        {"no memory", std::make_exception_ptr(std::bad_alloc()),
         prefix + QStringLiteral("Pro tuto akci není dost paměti.")},
        {"program fault", std::make_exception_ptr(std::logic_error("index mimo rozsah")),
         prefix + QStringLiteral("index mimo rozsah")},
        {"framework error", std::make_exception_ptr(DAerror::Exception(QStringLiteral("Soubor chybí!"))),
         prefix + QStringLiteral("Soubor chybí!")},
        {"data layer error",
         std::make_exception_ptr(db::FbError(QStringLiteral("Field 'NAZEV' must have a value"))),
         prefix + QStringLiteral("Údaj 'NAZEV' musí být vyplněn!")},
        {"not a std::exception", std::make_exception_ptr(42), prefix + QStringLiteral("Neznámá chyba.")},
    };
    for (const Case& c : cases) {
        boxes.clear();
        lines.clear();
        guard::failed(&save, DAlog::lcSubjects(), c.failure);
        ASSERT_EQ(boxes.size(), 1) << c.what;
        EXPECT_EQ(boxes[0].text, c.expected) << c.what;
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Chyba")) << c.what;
        EXPECT_EQ(boxes[0].flags, RIdiro::MB_OK | RIdiro::MB_ICONERROR) << c.what;
        ASSERT_EQ(lines.size(), 1) << c.what;
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("nerta.subjects: Akce okna ")))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("„Uložit záznam“"))) << lines[0].toStdString();
        if (QString(c.what).startsWith("not a std")) {
            EXPECT_TRUE(lines[0].endsWith(QStringLiteral(": neznámá chyba"))) << lines[0].toStdString();
        }
    }
    // Without a name: the standard sentence of an interrupted action.
    boxes.clear();
    guard::failed(nullptr, DAlog::lcSubjects(), std::make_exception_ptr(std::runtime_error("x")));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Vybraná akce byla přerušena!\r\n\r\nx"));
}

// A widget whose painting fails: the box and the log line name its window (the caption
// the user sees, the window's name and the widget's class), not "the chosen action".
class TFailingPaint : public QWidget {
  public:
    using QWidget::QWidget;
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        throw std::logic_error("graf bez os");
    }
};

TEST_F(Guarded, AFailureInPaintingNamesTheWindow) {
    QWidget w;
    w.setObjectName(QStringLiteral("frmGraf"));
    w.setWindowTitle(QStringLiteral("Graf produkce"));
    w.resize(200, 100);
    auto* graf = new TFailingPaint(&w);
    graf->setGeometry(0, 0, 200, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    boxes.clear();
    lines.clear();
    graf->repaint();
    ASSERT_GE(graf->paints, 1);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes[0].text, QStringLiteral("Vykreslení okna „Graf produkce“ se nezdařilo!\r\n\r\ngraf bez os"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("nerta.framework: Vykreslení okna frmGraf „Graf produkce“ (")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(") skončilo výjimkou: graf bez os"))) << lines[0].toStdString();
    // A failure outside painting is an action's again.
    boxes.clear();
    guard::failed(graf, DAlog::lcReports(), std::make_exception_ptr(std::logic_error("x")));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Vybraná akce byla přerušena!\r\n\r\nx"));
}

// A silent abort has been shown already: no box, no line.
TEST_F(Guarded, SilentAbortShowsAndLogsNothing) {
    guard::failed(nullptr, DAlog::lcTransport(), std::make_exception_ptr(DAerror::EAbort()));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(lines.isEmpty());
}

// A failure while such a box is open (a paint event that keeps failing) is logged only.
TEST_F(Guarded, FailureWhileTheBoxIsOpenIsLoggedOnly) {
    onBox = [] {
        guard::failed(nullptr, DAlog::lcReports(), std::make_exception_ptr(std::logic_error("znovu")));
    };
    guard::failed(nullptr, DAlog::lcReports(), std::make_exception_ptr(std::logic_error("poprvé")));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("poprvé")));
    EXPECT_EQ(lines.size(), 2);
    onBox = nullptr;
    guard::failed(nullptr, DAlog::lcReports(), std::make_exception_ptr(std::logic_error("potom")));
    EXPECT_EQ(boxes.size(), 2) << "the next failure has its box again";
}

// What no dispatcher caught: a button's handler throws; the application object's last
// resort shows the box and logs under nerta.framework, the event loop runs on and the
// next click works.
TEST_F(Guarded, ApplicationObjectCatchesWhatNoDispatcherCaught) {
    QWidget w;
    auto* lay = new QVBoxLayout(&w);
    auto* bad = new QPushButton(QStringLiteral("Přepočítat"), &w);
    auto* good = new QPushButton(QStringLiteral("Zavřít"), &w);
    lay->addWidget(bad);
    lay->addWidget(good);
    int goodClicks = 0;
    QObject::connect(bad, &QPushButton::clicked, [] { throw std::logic_error("stav nesouhlasí"); });
    QObject::connect(good, &QPushButton::clicked, [&goodClicks] { ++goodClicks; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(bad, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Akce „Přepočítat“ byla přerušena!\r\n\r\nstav nesouhlasí"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Chyba"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("nerta.framework: "))) << lines[0].toStdString();
    QTest::mouseClick(good, Qt::LeftButton);
    EXPECT_EQ(goodClicks, 1);
    EXPECT_FALSE(bad->isDown());
    // The same from the event loop: a timer that throws, then one that ends the loop.
    boxes.clear();
    QEventLoop loop;
    QTimer::singleShot(0, &w, [] { throw std::bad_alloc(); });
    QTimer::singleShot(0, &w, [&loop] { loop.quit(); });
    QTimer::singleShot(120000, &loop, [&loop] { loop.exit(1); });  // a deadline only
    EXPECT_EQ(loop.exec(), 0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("\r\n\r\nPro tuto akci není dost paměti.")))
        << boxes[0].text.toStdString();
    QTest::mouseClick(bad, Qt::LeftButton);
    EXPECT_EQ(boxes.size(), 2) << "the button that failed still reacts";
}

}  // namespace
