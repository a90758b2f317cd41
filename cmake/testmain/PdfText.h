// A PDF read back in the tests: its text as pdftotext gives it (UTF-8, the page's layout
// kept), of one page or of all, and its pages as pdfinfo counts them.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace nerta::testing {

// The text of one page (from 1), or of all pages (page 0), their ends marked by form feeds.
inline QString pdfText(const QString& file, int page = 0) {
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(120000);  // the text of some thousand pages
    return QString::fromUtf8(p.readAllStandardOutput());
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

}  // namespace nerta::testing
