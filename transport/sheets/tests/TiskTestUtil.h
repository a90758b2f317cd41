// What the print tests of the sheets share: a PDF read back with pdftotext (runs of
// blanks as one), its pages, the print preview that writes each print to a PDF, and the
// suite of sheet prints over the sheet list's data set.
#pragma once

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>
#include <memory>

#include "../../../platform/report/tests/ReportTestUtil.h"
#include "../../core/tests/ProgramSuite.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "uDAIdList.h"

// The text of the PDF, every run of blanks and no-break spaces one blank.
inline QString pdfText(const QString& pPdf) {
    return reporttest::pdfText(pPdf).replace(QRegularExpression(QStringLiteral("[ \\x{00A0}]+")),
                                             QStringLiteral(" "));
}
inline QString pdfInfo(const QString& pPdf) {
    return reporttest::pdfInfo(pPdf);
}
// The pages of the PDF; -1 when it cannot be read.
inline int pdfStran(const QString& pPdf) {
    return reporttest::pdfPages(pPdf);
}

// The preview that exports its print to the PDF pSoubor names, without a dialog.
inline std::function<void(report::PreviewWindow&)> nahledDoPdf(const std::function<QString()>& pSoubor) {
    return [pSoubor](report::PreviewWindow& w) {
        report::PdfExport pdf;
        pdf.ShowDialog = false;
        const QString soubor = pSoubor();
        pdf.FileName = soubor;
        w.exportTo(&pdf, soubor);
    };
}

// A suite of sheet prints: each preview writes its PDF into the test's own folder
// (pPredpona-1.pdf, pPredpona-2.pdf, ... counted in tisky); ds is the sheet list's data
// set once otevriSeznam opened it.
class TiskSuite : public ProgramSuite {
  protected:
    explicit TiskSuite(const char* pPredpona) : fPredpona(QLatin1String(pPredpona)) {}
    void SetUp() override {
        ProgramSuite::SetUp();
        report::PreviewWindow::OnExec = nahledDoPdf([this] { return pdf(++tisky); });
    }
    void TearDown() override {
        report::PreviewWindow::OnExec = nullptr;
        ds.reset();
        db::Transaction* t = db().defaultTransaction();
        if (t->active()) t->rollback();
        ProgramSuite::TearDown();
    }
    // The list's data set as NOVAK sees it with the reference date pDatum, in key order,
    // over the default transaction; the settings and the tables pPrazdne emptied before.
    void otevriSeznam(const QDate& pDatum, std::initializer_list<const char*> pPrazdne = {}) {
        db::Transaction* t = db().defaultTransaction();
        if (!t->active()) t->start();
        DIdedi::DA_SqlExec(QStringLiteral("delete from TLM$PARAMS"), &db());
        for (const char* tabulka : pPrazdne)
            DIdedi::DA_SqlExec(QStringLiteral("delete from ") + QLatin1String(tabulka), &db());
        t->commitRetaining();
        ds = std::make_unique<db::DataSet>(t);
        ds->setSelectSql(TIdList::GetZakladniSql(pDatum) + QStringLiteral("\r\norder by IDL.ID_IDL"));
        ds->setParam(QStringLiteral("pUziv"), QStringLiteral("NOVAK"));
        // The contact names the list calculates (the templates print the responsible one).
        for (const char* c : {"cKonP", "cKonO", "cKonJ"}) ds->addCalculatedField(QLatin1String(c), db::FieldType::VarChar, 80);
        ds->onCalcFields = [](db::DataSet& d) {
            d.setValue(QStringLiteral("cKonP"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KP")));
            d.setValue(QStringLiteral("cKonO"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KO")));
            d.setValue(QStringLiteral("cKonJ"), TIdList::KontaktCeleJmeno(d, QStringLiteral("KJ")));
        };
        ds->open();
    }
    // A setting of the sheets of NOVAK in OLM.
    static void nastav(const char* pNazev, bool pHodnota) {
        DAdbtlm::DA_WriteDbParamBool(&db(), QStringLiteral("NOVAK"), QStringLiteral("OLM"),
                                     QStringLiteral("IDLIST"), QLatin1String(pNazev), pHodnota);
    }
    void na(qint64 pId) { ASSERT_TRUE(ds->locate(QStringLiteral("ID_IDL"), pId)); }
    QString pdf(int n) const { return dir.filePath(QStringLiteral("%1-%2.pdf").arg(fPredpona).arg(n)); }

    QTemporaryDir dir;
    std::unique_ptr<db::DataSet> ds;
    int tisky = 0;

  private:
    QString fPredpona;
};
