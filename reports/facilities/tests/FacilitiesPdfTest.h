// The base of the facility-form suites that print a report into a PDF through the
// reader: a temporary folder for the suite's temporary files, the folder's templates
// registered for the suite, and the print itself.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include "DAerror.h"
#include "KeptFiles.h"
#include "FacilitiesTestUtil.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "TestRoot.h"

namespace factest {

class TiskPdfTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_tmp = new QTemporaryDir();
        s_env = new nerta::testing::EnvGuard("TMPDIR", QFile::encodeName(s_tmp->path()));
        FACTEST_INSTALACE();
    }
    static void TearDownTestSuite() {
        TCteckaHlaseniRok::p_OdinstalujFormulare();
        delete s_env;
        s_env = nullptr;
        delete s_tmp;
        s_tmp = nullptr;
    }

    // The report printed into a PDF through the reader; the PDF's path. The save must
    // succeed and show no box.
    QString tisk(const Fixture& f, const QString& name) {
        const QString in = f.write(dir, name + QStringLiteral(".xml"));
        QString chosen = out.path();
        TCteckaHlaseni::VyberSlozkyDialog = [this](const QString&, const QString&) { return out.path(); };
        Boxes boxes;
        EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(in, TDSFormat::frmtPdf, chosen));
        TCteckaHlaseni::VyberSlozkyDialog = nullptr;
        for (const Box& b : boxes.shown) ADD_FAILURE() << b.text.toStdString();
        return ponech(name);
    }

    // The same print where a box or an error may come: the boxes shown (an error raised
    // as one more box) are handed back; the PDF's path (the file may be missing).
    QString tiskSHlasenimi(const Fixture& f, const QString& name, QList<Box>& shown) {
        const QString in = f.write(dir, name + QStringLiteral(".xml"));
        QString chosen = out.path();
        TCteckaHlaseni::VyberSlozkyDialog = [this](const QString&, const QString&) { return out.path(); };
        Boxes boxes;
        try {
            TCteckaHlaseni::p_SaveToSelectedDir(in, TDSFormat::frmtPdf, chosen);
        } catch (const DAerror::Exception& e) {
            boxes.shown.append(Box{e.message(), QString()});
        }
        TCteckaHlaseni::VyberSlozkyDialog = nullptr;
        shown = boxes.shown;
        return ponech(name);
    }

    QTemporaryDir dir, out;

  private:
    // For looking at the pages: a copy into the folder that NERTA_TEST_PDF_DIR names
    // (made when missing; an older copy replaced), every page as a picture into the one
    // NERTA_KEEP_PICTURES names.
    QString ponech(const QString& name) const {
        const QString pdf = out.filePath(name + QStringLiteral(".pdf"));
        if (!QFile::exists(pdf)) return pdf;
        EXPECT_TRUE(nerta::testing::keepCopy(pdf, name + QStringLiteral(".pdf"), "NERTA_TEST_PDF_DIR"))
            << "PDF not kept: " << name.toStdString();
        EXPECT_TRUE(nerta::testing::keepPdfPages(pdf, name)) << "pictures not kept: " << name.toStdString();
        return pdf;
    }

    static inline QTemporaryDir* s_tmp = nullptr;

    static inline nerta::testing::EnvGuard* s_env = nullptr;
};

}  // namespace factest
