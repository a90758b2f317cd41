// Helpers of the printing-service tests: message boxes caught, templates written.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "QtPrinters.h"
#include "RIdiro.h"

namespace printtest {

struct Box {
    QString text, caption;
    int flags;
};

// Catches every message box of the framework while it lives; answers with `answer`.
class Boxes {
  public:
    explicit Boxes(int answer = RIdiro::IDOK) : m_answer(answer) {
        m_saved = RIdiro::DA_MessageBoxHook;
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int f) {
            shown.append(Box{t, c, f});
            return m_answer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = m_saved; }
    void setAnswer(int a) { m_answer = a; }
    QStringList texts() const {
        QStringList out;
        for (const Box& b : shown) out << b.text;
        return out;
    }
    QList<Box> shown;

  private:
    int m_answer;
    RIdiro::TDAMessageBoxHook m_saved;
};

inline void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(data);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A template with one memo showing `text`, the version element when `version` is set.
inline QByteArray fr3(const QString& text, const QString& version = QString(), const QString& extraBands = QString(),
                      const QString& variables = QString()) {
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report>");
    if (!version.isEmpty()) xml += QStringLiteral("<Verze>") + version + QStringLiteral("</Verze>");
    if (!variables.isEmpty()) xml += QStringLiteral("<Variables>") + variables + QStringLiteral("</Variables>");
    xml += QStringLiteral("<Page Name=\"Page1\"><Band Name=\"Titul\" Kind=\"ReportTitle\" Height=\"20\">"
                          "<Memo Name=\"memText\" Width=\"400\" Height=\"20\">") +
           text.toHtmlEscaped() + QStringLiteral("</Memo></Band>") + extraBands + QStringLiteral("</Page></Report>");
    return xml.toUtf8();
}

// Pages of a PDF as pdfinfo counts them; -1 when it cannot be read.
inline int pdfPages(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

}  // namespace printtest
