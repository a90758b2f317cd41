// Helpers of the report tests: reading PDFs back with pdftotext, small templates.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "QtPrinters.h"
#include "KeptFiles.h"

namespace reporttest {

// The text of one page (from 1), or of all pages (page 0), as pdftotext reads it.
inline QString pdfText(const QString& file, int page = 0) {
    QStringList args{QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-layout")};
    if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << file << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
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

inline QString pdfInfo(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The fonts of a PDF as pdffonts lists them (name, type, embedded ...).
inline QString pdfFonts(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {file});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A page of a PDF as a PNG picture (pdftoppm), for looking at; the file written. With
// REPORT_TEST_PICTURES naming a folder, a copy goes there too (to be looked at after
// the run; the test's own folder is gone by then).
inline QString pdfPicture(const QString& file, int page, const QString& outBase, int dpi = 60) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-singlefile"), file, outBase});
    p.waitForFinished(60000);
    const QString png = outBase + QStringLiteral(".png");
    nerta::testing::keepCopy(png, QFileInfo(png).fileName(), "REPORT_TEST_PICTURES");
    return png;
}

// A report template with the given page content (bands) and variables.
inline QByteArray templateXml(const QString& bands, const QString& variables = QString(), const QString& extra = QString()) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Zkouška\">") + extra +
            (variables.isEmpty() ? QString() : QStringLiteral("<Variables>") + variables + QStringLiteral("</Variables>")) +
            QStringLiteral("<Page Name=\"Page1\">") + bands + QStringLiteral("</Page></Report>"))
        .toUtf8();
}

}  // namespace reporttest
