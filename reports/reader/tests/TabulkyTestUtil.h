// Helpers of the print-form tests that compare the tables a form filled from the lists it
// walked in the file with those filled from the whole document of the same file:
//
//     const QString chyba = odmitnuti([&] { vyplnFormular(...); });
//     if (obeVyplnena(chyba, chybaCeleho, c.chyba)) ocekavejStejneTabulky({t2}, {c2}, {3});
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <string>

#include "DAerror.h"
#include "ReportData.h"
#include "uFrxDataset.h"

namespace tabulkytest {

// What a fill refused with, in Czech; empty when it filled.
inline QString odmitnuti(const std::function<void()>& pVypln) {
    try {
        pVypln();
    } catch (const DAerror::Exception& e) {
        return e.message();
    }
    return QString();
}

// The walked fill (pFormular: what it refused with) and the whole document's (pCely) end
// alike: refused with one text where the case is a refusal (pOdmitnout), both filled
// otherwise. True when there are tables to compare.
inline bool obeVyplnena(const QString& pFormular, const QString& pCely, bool pOdmitnout) {
    if (pOdmitnout) {
        EXPECT_FALSE(pFormular.isEmpty());
        EXPECT_EQ(pFormular, pCely);
        return false;
    }
    EXPECT_TRUE(pFormular.isEmpty()) << pFormular.toStdString();
    EXPECT_TRUE(pCely.isEmpty()) << pCely.toStdString();
    return pFormular.isEmpty() && pCely.isEmpty();
}

// The tables of the links pProchazene (filled by a form from the lists it walked in the
// file) are cell for cell those of pCele (filled from the whole document), values and null
// cells alike, with pRadku rows each.
inline void ocekavejStejneTabulky(const QList<TfrxDBDataset*>& pProchazene, const QList<TfrxDBDataset*>& pCele,
                                  const QList<int>& pRadku) {
    ASSERT_EQ(pProchazene.size(), pCele.size());
    for (qsizetype i = 0; i < pCele.size(); ++i) {
        SCOPED_TRACE("table " + std::to_string(i + 1));
        auto* walked = dynamic_cast<report::MemTable*>(pProchazene[i]->DataSet());
        auto* whole = dynamic_cast<report::MemTable*>(pCele[i]->DataSet());
        ASSERT_NE(walked, nullptr);
        ASSERT_NE(whole, nullptr);
        ASSERT_EQ(walked->fieldNames(), whole->fieldNames());
        ASSERT_EQ(whole->rowCount(), pRadku.value(i));
        ASSERT_EQ(walked->rowCount(), pRadku.value(i));
        for (int r = 0; r < whole->rowCount(); ++r)
            for (const QString& pole : whole->fieldNames()) {
                const QVariant a = walked->cell(r, pole), b = whole->cell(r, pole);
                EXPECT_EQ(a, b) << r << " " << pole.toStdString() << ": " << a.toString().toStdString() << " / "
                                << b.toString().toStdString();
                EXPECT_EQ(a.isNull(), b.isNull()) << r << " " << pole.toStdString();
            }
    }
}

}  // namespace tabulkytest
