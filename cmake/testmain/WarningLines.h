// The warnings of the nerta.* categories written while it lives, one "category: text"
// a line, for a test that checks that a failure left its trace:
//
//   nerta::testing::WarningLines w;
//   EXPECT_FALSE(DunselNaplnZanikle(...));
//   ASSERT_EQ(w.lines.size(), 1);
//   EXPECT_TRUE(w.lines[0].startsWith("nerta.stateclients: Kontrolu zániku IČO 1234"));
//
// Other messages go on to the handler that was installed before. One at a time (the
// handler is the process's).
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace nerta::testing {

class WarningLines {
  public:
    QStringList lines;

    WarningLines() {
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningLines::handle);
    }
    ~WarningLines() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    WarningLines(const WarningLines&) = delete;
    WarningLines& operator=(const WarningLines&) = delete;

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        const QString category = QString::fromLatin1(context.category ? context.category : "");
        if (s_current && type == QtWarningMsg && category.startsWith(QLatin1String("nerta."))) {
            s_current->lines << category + QStringLiteral(": ") + text;
            return;
        }
        if (s_current && s_current->m_previous) s_current->m_previous(type, context, text);
    }
    static inline WarningLines* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

}  // namespace nerta::testing
