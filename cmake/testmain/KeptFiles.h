// What a test keeps to be looked at after the run (its own folders are gone by then): in
// the folder an environment variable names, NERTA_KEEP_PICTURES for pictures of windows
// and pages, NERTA_TEST_PDF_DIR for PDFs, REPORT_TEST_PICTURES for the report layer's
// rasterised pages. Nothing is kept without the variable; the folder is made, with its
// parents, when it is missing.
//
//   nerta::testing::keepPdfPages(pdf, QStringLiteral("frxDodaciList"));  // every page
//   if (const QString p = nerta::testing::keptPath(QStringLiteral("navrh.png")); !p.isEmpty())
//       window.grab().save(p);
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace nerta::testing {

// The folder the variable names, made when missing; empty when the variable is unset or
// empty, or when the folder cannot be made.
inline QString keptFolder(const char* pVariable = "NERTA_KEEP_PICTURES") {
    const QString path = qEnvironmentVariable(pVariable);
    if (path.isEmpty() || !QDir().mkpath(path)) return QString();
    return QDir(path).absolutePath();
}

// pName in the kept folder; empty when nothing is kept.
inline QString keptPath(const QString& pName, const char* pVariable = "NERTA_KEEP_PICTURES") {
    const QString folder = keptFolder(pVariable);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(pName);
}

// A copy of the file under pName in the kept folder (an older copy replaced). True when
// nothing is asked for; false when the variable is set and the copy could not be made.
inline bool keepCopy(const QString& pFile, const QString& pName, const char* pVariable = "NERTA_KEEP_PICTURES") {
    if (qEnvironmentVariable(pVariable).isEmpty()) return true;
    const QString target = keptPath(pName, pVariable);
    if (target.isEmpty()) return false;
    QFile::remove(target);
    return QFile::copy(pFile, target);
}

// Every page of the PDF as a PNG picture "<pName>-<page>.png" in the kept folder, at a
// resolution that shows the text (100 dpi unless told; pdftoppm). True when nothing is
// asked for; false when the variable is set and the folder or the pictures could not be made.
inline bool keepPdfPages(const QString& pPdf, const QString& pName, int pDpi = 100,
                         const char* pVariable = "NERTA_KEEP_PICTURES") {
    if (qEnvironmentVariable(pVariable).isEmpty()) return true;
    const QString target = keptPath(pName, pVariable);
    if (target.isEmpty()) return false;
    return QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                          QString::number(pDpi), pPdf, target}) == 0;
}

}  // namespace nerta::testing
