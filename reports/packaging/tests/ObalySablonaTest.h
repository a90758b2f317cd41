// The contract that every template of the packaging statements keeps (the annual statement
// of each design, the authorised company's statement): its pages and variable categories,
// each grid variable declared and printed on its page, the notice's check boxes, every printed name declared
// and the template prepared empty. A program instantiates the test over its own table of
// templates; what a row does not say is one template's own and stays in its program's tests.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <utility>

#include "FacilitiesTestUtil.h"
#include "ObalyRVTestUtil.h"
#include "ReportEngine.h"

namespace rvtest {

// Variables that a page prints: the page's name, the variables.
using TTisk = QList<std::pair<QString, QStringList>>;

struct TObalySablona {
    const char* formular;  // the form, for a failure's message
    int rok;
    const char* nazev;      // of the template
    QStringList strany;     // the names of pages 1 on; only the first shows
    TTisk (*tisk)(int rok);  // the grid variables (and others) of the year with their pages
    int zaskrtnuti;          // the page of the notice's boxes chkBoxAno and chkBoxNe; 0: none
    QStringList kategorie = {};     // the first of the variable categories, then others it has
    QStringList bezKategorii = {};  // categories it has not
};
// The year names the template's test; the program's instantiation names the form.
inline void PrintTo(const TObalySablona& s, std::ostream* os) { *os << s.rok; }
inline std::string jmenoSablony(const ::testing::TestParamInfo<TObalySablona>& i) { return std::to_string(i.param.rok); }

}  // namespace rvtest

class ObalySablona : public ::testing::TestWithParam<rvtest::TObalySablona> {};

TEST_P(ObalySablona, KeepsItsContract) {
    const rvtest::TObalySablona& s = GetParam();
    SCOPED_TRACE(s.formular);
    auto r = factest::sablona(s.rok, QString::fromLatin1(s.nazev));
    ASSERT_EQ(r->pageCount(), s.strany.size() + 1);
    EXPECT_TRUE(r->page(0)->DataPage);
    rvtest::ocekavejStrany(*r, s.strany);
    const QStringList cats = factest::kategorie(*r);
    if (!s.kategorie.isEmpty()) {
        ASSERT_FALSE(cats.isEmpty());
        EXPECT_EQ(cats.first(), s.kategorie.first());
    }
    for (const QString& k : s.kategorie) EXPECT_TRUE(cats.contains(k)) << k.toStdString();
    for (const QString& k : s.bezKategorii) EXPECT_FALSE(cats.contains(k)) << k.toStdString();
    // Every grid variable is declared and printed by a memo of its page.
    const QMap<QString, QString> tisknuto = rvtest::tisknutoJmenem(*r);  // variable -> page
    for (const auto& [strana, promenne] : s.tisk(s.rok))
        for (const QString& v : promenne) {
            EXPECT_TRUE(r->hasVariable(v)) << v.toStdString();
            EXPECT_EQ(tisknuto.value(v.toLower()), strana) << v.toStdString();
        }
    if (s.zaskrtnuti) {
        for (const char* chk : {"chkBoxAno", "chkBoxNe"}) {
            report::Object* o = r->findObject(QString::fromLatin1(chk));
            ASSERT_NE(o, nullptr) << chk;
            EXPECT_EQ(o->type(), report::ObjectType::CheckBox);
            EXPECT_FALSE(o->Visible);
            EXPECT_EQ(o->parent()->parent(), r->page(s.zaskrtnuti));
        }
    }
    factest::ocekavejDeklarovane(*r);
    rvtest::ocekavejPripravu(*r, s.strany.size());
}
