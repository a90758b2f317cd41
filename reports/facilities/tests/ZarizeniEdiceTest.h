// The tests that every edition of the facility report runs, whatever its design (2015,
// 2016 on, act 541/2020): the template's contract and a full report filled page by page.
// A program instantiates them over its own table of templates and editions; what a row
// of the table does not say is one edition's own and stays in its program's tests.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>
#include <utility>

#include "FacilitiesTestUtil.h"
#include "ReportEngine.h"
#include "ZarizeniTestUtil.h"

namespace factest {

// A template of the facility report.
struct TZarizeniSablona {
    int rok;
    const char* nazev;
    int stran;           // its pages after the data page, each printed once when empty
    bool bezPromennych;  // the form empties the variable list (the 2015 design): no categories kept
};
// The year names the template's test.
inline void PrintTo(const TZarizeniSablona& s, std::ostream* os) { *os << s.rok; }

// An edition with the full report of its design and what that report fills.
struct TZarizeniEdice {
    const char* verze;  // names the test
    // Fills the edition's template from the report; whether the import read it whole.
    bool (*vypln)(TBehZarizeni&, const Fixture&);
    QString xml;                                      // the full report
    QList<bool> strany;                               // the pages that show after the fill
    QList<std::pair<const char*, QString>> hodnoty;   // variable -> the value printed
    int odpadu, nakladani;                            // the lines of the two tables
    void (*navic)(TBehZarizeni&);                     // what else the edition's fill shows
};
inline void PrintTo(const TZarizeniEdice& e, std::ostream* os) { *os << e.verze; }

// The names of the editions' tests.
inline std::string jmenoSablony(const ::testing::TestParamInfo<TZarizeniSablona>& i) {
    return std::to_string(i.param.rok);
}
inline std::string jmenoEdice(const ::testing::TestParamInfo<TZarizeniEdice>& i) { return i.param.verze; }

}  // namespace factest

class ZarizeniSablona : public ::testing::TestWithParam<factest::TZarizeniSablona> {};

TEST_P(ZarizeniSablona, TheTemplateKeepsItsContract) {
    using namespace factest;
    const TZarizeniSablona& s = GetParam();
    auto r = sablona(s.rok, QString::fromLatin1(s.nazev));
    ASSERT_EQ(r->pageCount(), s.stran + 1);
    EXPECT_TRUE(r->page(0)->DataPage);
    for (int i = 1; i <= s.stran; ++i) EXPECT_EQ(r->page(i)->Name, QStringLiteral("Page%1").arg(i));
    if (!s.bezPromennych) { EXPECT_EQ(kategorie(*r), (QStringList{"Page1", "Page2", "Page3"})); }
    ocekavejDeklarovane(*r);
    // The waste lines and the handling lines each print from their own band.
    auto* md1 = dynamic_cast<report::Band*>(r->findObject(QStringLiteral("MasterData1")));
    auto* md2 = dynamic_cast<report::Band*>(r->findObject(QStringLiteral("MasterData2")));
    ASSERT_TRUE(md1 && md2);
    EXPECT_EQ(md1->DataSet, QStringLiteral("frxSetZarizeniOdpady"));
    EXPECT_EQ(md2->DataSet, QStringLiteral("frxSetZarizeniNakladani"));
    ocekavejPripravuZarizeni(*r, s.stran, s.bezPromennych);
}

class ZarizeniEdice : public ::testing::TestWithParam<factest::TZarizeniEdice> {};

TEST_P(ZarizeniEdice, AFullReportFillsEveryPage) {
    using namespace factest;
    const TZarizeniEdice& e = GetParam();
    TBehZarizeni b;
    EXPECT_TRUE(e.vypln(b, Fixture(e.xml)));
    report::Report& r = *b.rep;
    EXPECT_EQ(b.strany(), e.strany);
    for (const auto& [promenna, cekam] : e.hodnoty) EXPECT_EQ(hodnota(r, QString::fromLatin1(promenna)), cekam) << promenna;
    ASSERT_EQ(b.odpady.RecordCount(), e.odpadu);
    ASSERT_EQ(b.nakladani.RecordCount(), e.nakladani);
    if (e.navic) e.navic(b);
}
