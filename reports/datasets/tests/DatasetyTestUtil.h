// Helpers of the data-set tests: a data standard of no report class, for the routines
// that every class shares (a test adds what it needs by deriving).
#pragma once

#include <QFile>

#include <gtest/gtest.h>

#include "uDS2012.h"

namespace datasetytest {

class TZkusebniDS : public TDS2012 {
  public:
    using TDS2012::TDS2012;
    TfrmXmlHlavicka2012* NaplnXmlHlavicku() override { return nullptr; }
    TSubjekt GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz) override { return {}; }
    int GetRokHlaseni() override { return 0; }
    bool Import2Object() override { return true; }
};

// Replaces the first text in the file by the second (all places); fails when the file
// cannot be rewritten or does not hold the text, so that a case cannot pass unchanged.
inline testing::AssertionResult NahradVSouboru(const QString& soubor, const QString& co, const QString& za) {
    QFile s(soubor);
    if (!s.open(QIODevice::ReadWrite)) return testing::AssertionFailure() << "cannot open " << soubor.toStdString();
    QString text = QString::fromUtf8(s.readAll());
    if (!text.contains(co)) return testing::AssertionFailure() << "no " << co.toStdString() << " in the file";
    text.replace(co, za);
    s.resize(0);
    s.seek(0);
    if (s.write(text.toUtf8()) < 0) return testing::AssertionFailure() << "cannot write " << soubor.toStdString();
    return testing::AssertionSuccess();
}

}  // namespace datasetytest
