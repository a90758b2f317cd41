// A report of the layer written through the framework's DA_SaveReportToFile.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "DAReportFile.h"
#include "PrintTestUtil.h"
#include "ReportTemplate.h"

namespace {

// The saved PDF is read back by the external program pdftotext, whose "-" argument sends the text
// to standard output. If the program cannot be started, the output stays empty and the text check
// fails.
TEST(ReportFile, SavedThroughTheFrameworkRoutine) {
    QTemporaryDir dir;
    report::Report r;
    report::loadTemplate(r, printtest::fr3(QStringLiteral("Doklad č. 5 – Žďár")));
    report::PdfExport pdf;
    TDAReportExportFilter filter(pdf);
    TDAReportFile file(r);
    printtest::Boxes boxes;
    const QString name = dir.filePath(QStringLiteral("doklad.pdf"));
    EXPECT_TRUE(RIdiro::DA_SaveReportToFile(name, &file, &filter));
    EXPECT_TRUE(boxes.shown.isEmpty());
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {name, QStringLiteral("-")});
    p.waitForFinished(60000);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("Doklad č. 5 – Žďár")));

    // A template fault: the warning box and false, no file.
    report::loadTemplate(r, printtest::fr3(QStringLiteral("[Chybi]")));
    TDAReportFile bad(r);
    const QString badName = dir.filePath(QStringLiteral("chyba.pdf"));
    EXPECT_FALSE(RIdiro::DA_SaveReportToFile(badName, &bad, &filter));
    // The collector has been alive since before the good save and was still empty after it, so the
    // single box counted here belongs to the failed save.
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_FALSE(QFile::exists(badName));
}

}  // namespace
