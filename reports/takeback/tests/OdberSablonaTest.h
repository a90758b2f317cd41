// The template contract that every edition of every take-back print form keeps: its
// pages, the objects of page 1 and the boxes of the IČO, and after an empty fill every
// field a memo names in its form's tables, every name in brackets declared and the
// template prepared; the template of each 2015 form with its report printed through the
// reader. A program instantiates the test over its own table of editions;
// what a row does not say is one form's own and stays in its program's tests.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "OdberTestUtil.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "dReporty.h"
#include "uFrxDataset.h"
#include "uHlaseni.h"

namespace odbertest {

struct TOdberSablona {
    const char* formular;  // the form, for a failure's message
    int rok;
    const char* sablona;       // the template in the edition's data module
    QStringList sety;          // the module's data sets that the form fills
    TVytvorFormular vytvor;  // the edition's form on those data sets
    QString prazdny;           // a report with section 1 alone
    QStringList strany;        // the names of the pages, the data page first
    QStringList naStrane1;     // objects of page 1
    int ico;                   // the boxes of the IČO
    QStringList nema;          // objects the edition has not
    const char* stranaPoli;    // the page of every memo that names a field; null: any page
    int pripravenych;          // the pages the empty fill prepares; 0: not counted
};
// The year names the edition's test; the program's instantiation names the form.
inline void PrintTo(const TOdberSablona& s, std::ostream* os) { *os << s.rok; }
inline std::string jmenoSablony(const ::testing::TestParamInfo<TOdberSablona>& i) { return std::to_string(i.param.rok); }
// The templates of the editions' years, each as pSablona describes it.
inline std::vector<TOdberSablona> poRocich(const QList<TFormularRoku>& pFormulare, TOdberSablona (*pSablona)(int)) {
    std::vector<TOdberSablona> out;
    for (int rok : roky(pFormulare)) out.push_back(pSablona(rok));
    return out;
}

// The template of a 2015 form and its report printed through the reader.
struct TOdber2015 {
    const char* formular;  // the form, also the name of the report file written
    const char* sablona;   // the template in the data module of 2015
    int stran;             // the template's pages, the data page included
    QStringList naStrane1;  // objects of page 1
    QStringList nema;       // objects it has not
    QString (*dokument)();  // a full report of 2015, made when the test runs
    int pdfStran;
    QList<std::pair<int, QString>> tiskne;         // page (from 1) -> a text it prints
    QList<std::pair<int, QString>> tiskneSlozene;  // the same in the page's text with its blanks folded
    QList<std::pair<int, QString>> netiskne;       // page -> a text it does not print
};
// The year names the test; the program's instantiation names the form.
inline void PrintTo(const TOdber2015&, std::ostream* os) { *os << 2015; }
inline std::string jmeno2015(const ::testing::TestParamInfo<TOdber2015>&) { return "2015"; }

}  // namespace odbertest

class OdberSablona : public odbertest::TOdberTest, public ::testing::WithParamInterface<odbertest::TOdberSablona> {};

TEST_P(OdberSablona, TemplateContractOfEveryVariant) {
    using namespace odbertest;
    const TOdberSablona& s = GetParam();
    SCOPED_TRACE(s.formular);
    auto dm = DS_VytvorDmReporty(s.rok);
    report::Report* rep = dm->Report(QString::fromLatin1(s.sablona));
    ASSERT_NE(rep, nullptr);
    ASSERT_EQ(rep->pageCount(), s.strany.size());
    for (int i = 0; i < s.strany.size(); ++i) {
        EXPECT_EQ(rep->page(i)->Name, s.strany[i]);
        EXPECT_TRUE(rep->page(i)->Visible);
    }
    EXPECT_TRUE(rep->page(0)->DataPage);
    for (const QString& n : s.naStrane1) {
        report::Object* o = rep->findObject(n);
        ASSERT_NE(o, nullptr) << n.toStdString();
        EXPECT_EQ(pageOf(o)->Name, "Page1") << n.toStdString();
    }
    EXPECT_NE(rep->findObject(QStringLiteral("memIco%1").arg(s.ico)), nullptr);
    EXPECT_EQ(rep->findObject(QStringLiteral("memIco%1").arg(s.ico + 1)), nullptr);
    for (const QString& n : s.nema) EXPECT_EQ(rep->findObject(n), nullptr) << n.toStdString();

    // An empty fill: every field a memo names is in its table, every name in brackets
    // is declared, and the variant prepares.
    QList<TfrxDBDataset*> sety;
    for (const QString& n : s.sety) sety << dm->Dataset(n);
    QString soubor;
    ASSERT_TRUE(zapisDokument(QStringLiteral("prazdny%1.xml").arg(s.rok), s.prazdny.toUtf8(), soubor));
    vyplnFormular(s.vytvor(soubor, sety), soubor, rep);
    QMap<QString, QStringList> pole;  // the table as the memos name it -> its fields
    for (TfrxDBDataset* l : sety) {
        auto* t = dynamic_cast<report::MemTable*>(l->DataSet());
        ASSERT_NE(t, nullptr) << l->UserName.toStdString();
        pole.insert(l->UserName, t->fieldNames());
    }
    ocekavejMema(*rep, [&](report::MemoView* memo, const QString& set, const QString& field) {
        ASSERT_TRUE(pole.contains(set)) << set.toStdString();
        EXPECT_TRUE(pole[set].contains(field)) << field.toStdString();
        if (s.stranaPoli) {
            EXPECT_EQ(pageOf(memo)->Name, QString::fromLatin1(s.stranaPoli));
        }
    });
    if (HasFatalFailure()) return;
    report::PreparedReport prepared;
    EXPECT_NO_THROW(report::prepare(*rep, prepared));
    if (s.pripravenych) { EXPECT_EQ(prepared.pageCount(), s.pripravenych); }
}

class Odber2015 : public odbertest::TOdberTest, public ::testing::WithParamInterface<odbertest::TOdber2015> {};

TEST_P(Odber2015, TemplateContractAndPdf) {
    using namespace odbertest;
    const TOdber2015& s = GetParam();
    auto dm = DS_VytvorDmReporty(2015);
    report::Report* r = dm->Report(QString::fromLatin1(s.sablona));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->pageCount(), s.stran);
    EXPECT_TRUE(r->page(0)->DataPage);
    for (const QString& n : s.naStrane1) {
        report::Object* o = r->findObject(n);
        ASSERT_NE(o, nullptr) << n.toStdString();
        EXPECT_EQ(pageOf(o)->Name, "Page1") << n.toStdString();
    }
    for (const QString& n : s.nema) EXPECT_EQ(r->findObject(n), nullptr) << n.toStdString();

    QTemporaryDir out;
    const QStringList pages =
        tiskBezHlaseni(TXmlFixture(s.dokument()).write(dir, QString::fromLatin1(s.formular) + "_2015.xml"), out);
    ASSERT_EQ(pages.size(), s.pdfStran);
    for (const auto& [strana, text] : s.tiskne)
        EXPECT_TRUE(pages[strana - 1].contains(text)) << strana << ": " << text.toStdString();
    for (const auto& [strana, text] : s.tiskneSlozene)
        EXPECT_TRUE(pages[strana - 1].simplified().contains(text)) << pages[strana - 1].toStdString();
    for (const auto& [strana, text] : s.netiskne)
        EXPECT_FALSE(pages[strana - 1].contains(text)) << strana << ": " << text.toStdString();
}
