// The choices of section 2 of the annual packaging statement, the same test for every
// design: the statement with the choices before one removed and a change made, the pages
// that show, the marks of page 1 where the design has them, the warning when no annex can
// be told, and what the case checks besides. A program instantiates the test over its own
// table of editions, each with its cases.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "FacilitiesTestUtil.h"
#include "ObalyRVTestUtil.h"
#include "ReportEngine.h"

namespace rvtest {

struct TRvPripad {
    const char* nazev;
    int volba;  // the choices before this one (1 to 5) removed
    std::function<void(factest::Fixture&)> zmena;
    const char* strany;  // pages 1 on: "1" shown, "0" hidden
    QStringList znacky;  // the marks of page 1 that show, where the design has them
    std::function<void(report::Report&)> over;
};

struct TRvVolby {
    const char* rok;  // names the test
    factest::Fixture (*vykaz)(int volba);  // the statement with the choices before one removed
    std::unique_ptr<report::Report> (*vypln)(const factest::Fixture&);
    QStringList (*znacky)(report::Report&);  // none where the design has no marks
    QList<TRvPripad> (*pripady)();
};
inline void PrintTo(const TRvVolby& e, std::ostream* os) { *os << e.rok; }
inline std::string jmenoVoleb(const ::testing::TestParamInfo<TRvVolby>& i) { return i.param.rok; }

}  // namespace rvtest

class RvVolby : public ::testing::TestWithParam<rvtest::TRvVolby> {};

TEST_P(RvVolby, AnnexChoicesPagesAndNotes) {
    const rvtest::TRvVolby& e = GetParam();
    for (const rvtest::TRvPripad& p : e.pripady()) {
        SCOPED_TRACE(p.nazev);
        factest::Fixture f = e.vykaz(p.volba);
        if (p.zmena) p.zmena(f);
        factest::Boxes b;
        auto rep = e.vypln(f);
        const QString strany = QString::fromLatin1(p.strany);
        EXPECT_EQ(rvtest::strany(*rep, strany.size()), strany);
        if (e.znacky) { EXPECT_EQ(e.znacky(*rep), p.znacky); }
        // Page 1 alone: no annex could be told.
        const bool zadna = strany == QLatin1Char('1') + QString(strany.size() - 1, QLatin1Char('0'));
        ASSERT_EQ(b.shown.size(), zadna ? 1 : 0);
        if (zadna) { EXPECT_EQ(b.shown[0].text, QStringLiteral("Nelze určit typ přílohy hlášení !")); }
        if (p.over) p.over(*rep);
    }
}
