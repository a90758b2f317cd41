// The model, the expressions, the data sources and the templates.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <QTemporaryDir>

#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportExpr.h"
#include "ReportModel.h"
#include "ReportPicture.h"
#include "ReportTemplate.h"
#include "ReportTestUtil.h"

using namespace report;

namespace {

TEST(ReportExpressions, EvaluateStrictly) {
    Report r;
    r.variables() << Variable{QStringLiteral(" Hlavicka"), QString()} << Variable{QStringLiteral("Rok"), QStringLiteral("2024")}
                  << Variable{QStringLiteral("Nazev"), QStringLiteral("'Obec Dolní Lhota'")}
                  << Variable{QStringLiteral("Prazdna"), QString()}
                  << Variable{QStringLiteral("Odkaz"), QStringLiteral("[Nazev]")};
    MemTable t(QStringLiteral("frsetOdp"), {{QStringLiteral("KodOdp"), 0}, {QStringLiteral("Mnozstvi"), 0}});
    t.appendRow({QStringLiteral("20 03 01"), 12.5});
    r.registerDataSource(&t);
    t.first();
    ExprContext ctx;
    ctx.report = &r;
    ctx.page = 2;
    ctx.totalPages = 7;
    ctx.date = QDate(2025, 3, 4);
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"Rok [Rok]", "Rok 2024"},
        {"[nazev]", "Obec Dolní Lhota"},
        {"[Prazdna]|", "|"},
        {"[Odkaz]", "Obec Dolní Lhota"},
        {"Strana č.[Page#] ze [TotalPages#]", "Strana č.2 ze 7"},
        {"[frsetOdp.\"KodOdp\"] / [frsetOdp.Mnozstvi]", "20 03 01 / 12,5"},
        {"['it''s']", "it's"},
        {"[-3] [2.5]", "-3 2,5"},
        {"[Date]", "04.03.2025"},
        {"bez výrazu", "bez výrazu"},
    };
    for (const auto& c : cases) EXPECT_EQ(expr::expand(QString::fromUtf8(c.text), ctx), QString::fromUtf8(c.expected)) << c.text;

    // Anything else is an error of the template, naming what it does not know.
    const struct {
        const char* text;
        const char* detail;
    } bad[] = {
        {"[Neni]", "Neni"},
        {"[frsetOdp.\"NENI\"]", "frsetOdp.\"NENI\""},
        {"[jina.\"X\"]", "jina"},
        {"[Rok + 1]", "Rok + 1"},
        {"[Foo(1)]", "Foo(1)"},
        {"[Rok", "[Rok"},
        {"[Bad#]", "Bad#"},
    };
    for (const auto& b : bad) {
        try {
            expr::expand(QString::fromUtf8(b.text), ctx);
            ADD_FAILURE() << "no error for " << b.text;
        } catch (const Error& e) {
            EXPECT_TRUE(e.detail().contains(QString::fromUtf8(b.detail))) << b.text << " -> " << e.detail().toStdString();
        }
    }
    // A variable that names itself does not hang.
    r.setVariable(QStringLiteral("Kruh"), QStringLiteral("[Kruh]"));
    EXPECT_THROW(expr::expand(QStringLiteral("[Kruh]"), ctx), Error);
}

TEST(ReportData, MemTableCutsKeysAndFollowsItsMaster) {
    MemTable master(QStringLiteral("M"), {{QStringLiteral("ID"), 0}});
    MemTable detail(QStringLiteral("D"), {{QStringLiteral("ID_M"), 0}, {QStringLiteral("TEXT"), 5}});
    detail.setUniqueKey(QString());
    master.setUniqueKey(QStringLiteral("ID"));
    master.appendRow({1});
    master.appendRow({2});
    EXPECT_THROW(master.appendRow({2}), Error);
    EXPECT_EQ(master.findKey(2), 1);
    detail.appendRow({1, QStringLiteral("abcdefgh")});
    detail.appendRow({2, QStringLiteral("druhý")});
    detail.appendRow({1, QStringLiteral("třetí")});
    EXPECT_EQ(detail.cell(0, QStringLiteral("text")), QVariant(QStringLiteral("abcde")));
    EXPECT_THROW(detail.setValue(QStringLiteral("NENI"), 1), Error);
    detail.setMaster(&master, QStringLiteral("ID"), QStringLiteral("ID_M"));
    QStringList seen;
    for (master.first(); !master.eof(); master.next())
        for (detail.first(); !detail.eof(); detail.next())
            seen << master.value(QStringLiteral("ID")).toString() + QLatin1Char(':') + detail.value(QStringLiteral("TEXT")).toString();
    EXPECT_EQ(seen, QStringList({QStringLiteral("1:abcde"), QStringLiteral("1:třetí"), QStringLiteral("2:druhý")}));
}

TEST(ReportModel, FindsByNameTagAndPrefix) {
    Report r;
    loadTemplate(r, reporttest::templateXml(QStringLiteral(
                        "<Band Name=\"MasterData1\" Kind=\"MasterData\" Height=\"20\">"
                        "<Memo Name=\"memMonth\" Tag=\"3\" Width=\"50\" Height=\"20\">a</Memo>"
                        "<Memo Name=\"MEMYEAR\" Width=\"50\" Height=\"20\">b</Memo>"
                        "<Shape Name=\"Shape1\" Tag=\"3\" Width=\"5\" Height=\"5\"/></Band>")));
    EXPECT_EQ(r.findObject(QStringLiteral("memmonth"))->Name, QStringLiteral("memMonth"));
    EXPECT_EQ(r.findByTag(3).size(), 2);
    EXPECT_EQ(r.findByPrefix(QStringLiteral("mem")).size(), 2);
    EXPECT_EQ(r.findObject(QStringLiteral("nic")), nullptr);
    EXPECT_EQ(r.uniqueName(QStringLiteral("Shape")), QStringLiteral("Shape2"));
}

TEST(ReportTemplates, SaveAndLoadKeepEverything) {
    Report r;
    loadTemplate(r, reporttest::templateXml(
                        QStringLiteral("<Band Name=\"GH\" Kind=\"GroupHeader\" Top=\"10\" Height=\"20\" Condition=\"[D.&quot;G&quot;]\" "
                                       "StartNewPage=\"1\" ReprintOnNewPage=\"1\"/>"
                                       "<Band Name=\"MD\" Kind=\"MasterData\" Top=\"40\" Height=\"20\" DataSet=\"D\" ChildBand=\"CH\">"
                                       "<Memo Name=\"m1\" Left=\"1.5\" Width=\"100\" Height=\"20\" FontName=\"DejaVu Serif\" "
                                       "FontSize=\"12\" FontStyle=\"Bold Italic\" Frame=\"All\" Fill=\"#ffee00\" HAlign=\"Right\" "
                                       "Stretch=\"1\" Visible=\"0\">Žluťoučký [D.&quot;G&quot;]</Memo>"
                                       "<CheckBox Name=\"cb\" Width=\"10\" Height=\"10\" Expression=\"[Ano]\"/>"
                                       "<Line Name=\"l1\" Width=\"100\" FrameWidth=\"2\"/></Band>"
                                       "<Band Name=\"CH\" Kind=\"Child\" Top=\"80\" Height=\"10\"/>"),
                        QStringLiteral("<Category Name=\"Hlavicka\"><Variable Name=\"Ano\" Value=\"1\"/></Category>"
                                       "<Variable Name=\"Rok\" Value=\"'2024'\"/>"),
                        QStringLiteral("<Verze>4</Verze>")));
    Report copy;
    loadTemplate(copy, saveTemplate(r));
    EXPECT_EQ(saveTemplate(copy), saveTemplate(r));
    EXPECT_EQ(copy.Version, QStringLiteral("4"));
    EXPECT_EQ(copy.variablesOfCategory(QStringLiteral("Hlavicka")), QStringList{QStringLiteral("Ano")});
    // Variables outside a category come before the first one.
    EXPECT_EQ(copy.variables()[0].Name, QStringLiteral("Rok"));
    EXPECT_EQ(copy.variables()[1].Name, QStringLiteral(" Hlavicka"));
    auto* m = static_cast<MemoView*>(copy.findObject(QStringLiteral("m1")));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Text, QStringLiteral("Žluťoučký [D.\"G\"]"));
    EXPECT_TRUE(m->font.Bold && m->font.Italic && m->frame.Left && m->frame.Bottom && m->Stretch && !m->Visible);
    EXPECT_EQ(m->hAlign, HAlign::Right);
    EXPECT_DOUBLE_EQ(m->Left, 1.5);
    auto* gh = static_cast<Band*>(copy.findObject(QStringLiteral("GH")));
    EXPECT_TRUE(gh->StartNewPage && gh->ReprintOnNewPage);

    // The older kit's form: the version line first.
    r.Version = QStringLiteral("3");
    const QByteArray older = saveOlderTemplate(r);
    EXPECT_TRUE(older.startsWith("Sestava verze 3;\n"));
    Report o;
    loadOlderTemplate(o, older);
    EXPECT_EQ(o.Version, QStringLiteral("3"));
    EXPECT_NE(o.findObject(QStringLiteral("m1")), nullptr);
}

// The older kit's first line carries the version, which is saved into the XML part: a
// version that could not stand there is refused when read, never saved into a template
// that no longer loads.
TEST(ReportTemplates, TheOlderKitsVersionLineIsReadOrRefusedNeverSavedUnreadable) {
    const QByteArray body = "\n<Report><Page Name=\"P\"/></Report>";
    const struct {
        QByteArray line;
        const char* version;  // nullptr: refused
    } cases[] = {
        {"Sestava verze 3;", "3"},
        {"Sestava verze 2.1 ;", "2.1"},
        {"Sestavaverze;", ""},
        {QByteArray("Sestava verze \0;", 16), nullptr},
        {"Sestava verze 3\x1b[31m;", nullptr},
        {"Sestava verze \x7f;", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Report r;
        try {
            loadOlderTemplate(r, c.line + body);
            ASSERT_NE(c.version, nullptr) << "loaded, version " << r.Version.toStdString();
            EXPECT_EQ(r.Version, QString::fromUtf8(c.version));
            Report again;
            loadOlderTemplate(again, saveOlderTemplate(r));
            EXPECT_EQ(again.Version, r.Version.isEmpty() ? QStringLiteral("0") : r.Version);
            EXPECT_EQ(again.pageCount(), 1);
        } catch (const Error& e) {
            EXPECT_EQ(c.version, nullptr) << e.detail().toStdString();
            EXPECT_EQ(e.message(), QStringLiteral("Chybná tisková šablona."));
            EXPECT_TRUE(e.detail().contains(QStringLiteral("řídicí znak"))) << e.detail().toStdString();
            EXPECT_EQ(r.pageCount(), 0);
        }
    }
}

TEST(ReportTemplates, MalformedTemplatesGiveTheirCause) {
    // One element with 40,000 attributes took the template's reader 18 s (each attribute
    // compared with all before it); the tags are bounded before the reader sees them, also
    // where the declaration names an encoding that would hide them from the bound.
    QByteArray flood = "<Report><Page Name=\"P\"";
    for (int i = 0; i < 40000; ++i) flood += " a" + QByteArray::number(i) + "=\"1\"";
    flood += "/></Report>";
    QByteArray ebcdic = "<?xml version=\"1.0\" encoding=\"IBM037\"?>";
    for (const char c : QByteArray("<Report/>")) ebcdic += c == '<' ? '\x4C' : c == '>' ? '\x6E' : c == '/' ? '\x61' : c;
    const struct {
        QByteArray xml;
        const char* cause;
    } cases[] = {
        {flood, "řádek 1, sloupec 9: značka prvku 'Page' má více než 256 atributů"},
        {ebcdic, "kódování 'IBM037'"},
        {"<Report><Page Name=\"P\"></Report>", "řádek 1"},
        {"<Sestava/>", "kořenový prvek"},
        {"<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\"><Knoflik Name=\"k\"/></Band></Page></Report>", "Knoflik"},
        {"<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"Zahlavi\"/></Page></Report>", "Zahlavi"},
        {"<Report><Page Name=\"P\"><Band Name=\"B\"/></Page></Report>", "Kind"},
        {"<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\"><Memo Name=\"B\"/></Band></Page></Report>", "B"},
        {"<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\" Height=\"vysoko\"/></Page></Report>", "Height"},
        {"<Report><Page Name=\"P\" Barva=\"1\"/></Report>", "Barva"},
        {"<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\"><Memo/></Band></Page></Report>", "Memo"},
        {"<Report><Variables><Variable Name=\"A\"/><Variable Name=\"a\"/></Variables></Report>", "a"},
        {"<Report><Page Name=\"P\" PaperWidth=\"0\"/></Report>", "papíru"},
        {"", "řádek"},
    };
    for (const auto& c : cases) {
        Report r;
        r.addPage(QStringLiteral("Stara"));
        try {
            loadTemplate(r, QByteArray(c.xml));
            ADD_FAILURE() << "loaded: " << c.xml.left(200).constData();
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Chybná tisková šablona.")) << c.xml.left(200).constData();
            EXPECT_TRUE(e.detail().contains(QString::fromUtf8(c.cause)))
                << c.xml.left(200).constData() << " -> " << e.detail().toStdString();
        }
        EXPECT_EQ(r.pageCount(), 0) << "a template that does not load leaves the report empty: "
                                    << c.xml.left(200).constData();
    }
    QTemporaryDir dir;
    Report r;
    EXPECT_THROW(loadTemplateFile(r, dir.filePath(QStringLiteral("neni.fr3"))), Error);
}

// The budget's constant lowered for a test, restored at its end.
struct TemplateBudgetConstant {
    explicit TemplateBudgetConstant(qint64 bytes) { setTemplateBudgetConstant(bytes); }
    ~TemplateBudgetConstant() { setTemplateBudgetConstant(0); }
};

// A picture of one colour: a few kB that decode to width × height × 4.
QByteArray pngBase64(int width, int height) {
    QImage img(width, height, QImage::Format_Mono);
    img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    img.fill(0);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes.toBase64();
}

QByteArray lines(int count) {
    QByteArray xml = "<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\">";
    for (int i = 0; i < count; ++i) xml += "<Line Name=\"L" + QByteArray::number(i) + "\"/>";
    return xml + "</Band></Page></Report>";
}

// A template of nothing but count pieces in its root.
QByteArray nodes(const QByteArray& piece, int count) { return "<Report>" + piece.repeated(count) + "</Report>"; }

TEST(ReportTemplates, HostileTemplatesAreRefusedBeforeAnythingIsBuilt) {
    QByteArray deep = "<Report>";
    for (int i = 0; i < 1000; ++i) deep += "<Variables>";
    for (int i = 0; i < 1000; ++i) deep += "</Variables>";
    deep += "</Report>";
    const QByteArray picture = "<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\"><Picture Name=\"O\">" +
                               pngBase64(5600, 5600) + "</Picture></Band></Page></Report>";
    const QByteArray background = "<Report><Page Name=\"P\"><Background>" + pngBase64(5600, 5600) +
                                  "</Background></Page></Report>";
    ASSERT_LT(picture.size(), 10000) << "the picture is small in the file";
    const struct {
        const char* name;
        QByteArray xml;
        qint64 constant;  // the budget's constant for the case (0: the default)
        const char* cause;
    } cases[] = {
        {"nested 1,000 levels", deep, 0, "řádek 1: prvky jsou vnořeny hlouběji než 64 úrovní"},
        {"a document type", "<!DOCTYPE Report [<!ENTITY t \"x\">]><Report Title=\"&t;\"/>", 0,
         "šablona obsahuje definici typu dokumentu"},
        // 125 MB decoded of some 6 kB in the file.
        {"a picture of 5,600 × 5,600", picture, 0, "řádek 1: šablona by v paměti zabrala více než 32,1 MB (nejvýše 16násobek"},
        {"a background of 5,600 × 5,600", background, 0, "řádek 1: šablona by v paměti zabrala více než 32,1 MB (nejvýše 16násobek"},
        // 300 objects of 20 bytes: 1.2 MB charged against 16 × 6 kB + 64 kB.
        {"300 bare objects", lines(300), 64 * 1024, "nejvýše 16násobek velikosti souboru a 0,1 MB navíc"},
        // Nodes of text, CDATA, comments and instructions: each a node of the tree, some 200
        // bytes, however short in the file (charged 256 and two a character), so that even
        // these few kB pass 16 times their size and 64 kB.
        {"short texts between comments", nodes("text<!---->", 400), 64 * 1024, "0,1 MB navíc"},
        {"CDATA sections", nodes("<![CDATA[c]]>", 2000), 64 * 1024, "0,1 MB navíc"},
        {"comments", nodes("<!--k-->", 1000), 64 * 1024, "0,1 MB navíc"},
        {"processing instructions", nodes("<?a?>", 1000), 64 * 1024, "0,1 MB navíc"},
        // The shape of the growth run at the smallest size that passes the budget's
        // default: 1.1 MB, 52 MB charged (40 MB once built) against 48.8 MB.
        {"short texts between comments, 1.1 MB", nodes("text<!---->", 100000), 0,
         "řádek 1: šablona by v paměti zabrala více než 48,8 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateBudgetConstant constant(c.constant);
        Report r;
        r.addPage(QStringLiteral("Stara"));
        try {
            loadTemplate(r, c.xml);
            ADD_FAILURE() << "loaded";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Chybná tisková šablona."));
            EXPECT_TRUE(e.detail().contains(QString::fromUtf8(c.cause))) << e.detail().toStdString();
        }
        EXPECT_EQ(r.pageCount(), 0) << "nothing built past the refusal";
        EXPECT_TRUE(r.allObjects().isEmpty());
    }
    // Within the budget the same kinds load: the 300 objects with the constant's default,
    // a picture of a page's size.
    Report r;
    loadTemplate(r, lines(300));
    EXPECT_EQ(r.allObjects().size(), 302);
    loadTemplate(r, "<Report><Page Name=\"P\"><Background>" + pngBase64(800, 1100) + "</Background></Page></Report>");
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.page(0)->Background.size(), QSize(800, 1100));
    // Texts, comments and instructions that fit the budget load, a memo's text of its
    // texts and CDATA sections.
    loadTemplate(r, "<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\"><Memo Name=\"M\">a<!--k-->"
                    "<![CDATA[<b>]]><?pi x?>c</Memo></Band></Page>" +
                        nodes("text<!----><?a?>", 20000).mid(8));
    ASSERT_EQ(r.pageCount(), 1);
    ASSERT_EQ(r.allObjects().size(), 3);
    EXPECT_EQ(static_cast<const MemoView*>(r.allObjects().last())->Text, QStringLiteral("a<b>c"));
}

// A template's picture charged by the data it inflates (1 × 1 pixels from 1 MB of compressed
// data: seconds to decode, nothing to show) and a template larger than any shipped one
// refused before anything is built of it: as text and as a file, which is not read.
TEST(ReportTemplates, APicturesDataAndATemplatesSizeAreBounded) {
    const auto withPicture = [](const QByteArray& png) {
        return "<Report><Page Name=\"P\"><Band Name=\"B\" Kind=\"MasterData\"><Picture Name=\"O\">" + png.toBase64() +
               "</Picture></Band></Page></Report>";
    };
    Report r;
    QElapsedTimer t;
    t.start();
    try {
        loadTemplate(r, withPicture(reporttest::paddedPng(1 << 20)));
        ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Chybná tisková šablona."));
        EXPECT_EQ(e.detail(), QStringLiteral("řádek 1: obrázek má více než 0,1 MB dat, jeho 1 × 1 bodů jich potřebuje "
                                             "nejvýše 0,1 MB"));
    }
    EXPECT_LT(t.elapsed(), 3000) << "refused before it was inflated";
    EXPECT_EQ(r.pageCount(), 0);
    // A picture of its own few bytes of data loads.
    loadTemplate(r, withPicture(reporttest::paddedPng(16)));
    ASSERT_EQ(r.allObjects().size(), 3);
    // One comment of 17 MB: refused by its size, as text and as a file.
    QByteArray huge = "<Report><!--" + QByteArray(17 << 20, 'k') + "--></Report>";
    const QString cause = QStringLiteral("šablona má 17,0 MB, načíst lze šablonu nejvýše o velikosti 16,0 MB");
    try {
        loadTemplate(r, huge);
        ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
        EXPECT_EQ(e.detail(), cause);
    }
    EXPECT_EQ(r.pageCount(), 0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("velka.fr3"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(huge), huge.size());
    }
    huge.clear();
    try {
        loadTemplateFile(r, file);
        ADD_FAILURE() << "loaded";
    } catch (const Error& e) {
        EXPECT_EQ(e.detail(), cause);
    }
    EXPECT_EQ(QFileInfo(file).size(), qint64(17 << 20) + 24) << "the file is left as it was";
}

// Every template the programs ship and the fuzz corpus's seeds load within the budget.
TEST(ReportTemplates, TheProjectsOwnTemplatesLoad) {
    int loaded = 0;
    QDirIterator it(QStringLiteral(NERTA_SOURCE_ROOT), {QStringLiteral("*.fr3"), QStringLiteral("*.pts")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains(QLatin1String("/build"))) continue;
        // The version check's seeds are texts that check reads, no templates of a program.
        if (file.contains(QLatin1String("/fuzz/corpus/verze/"))) continue;
        SCOPED_TRACE(file.toStdString());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        Report r;
        if (file.endsWith(QLatin1String(".pts")))
            EXPECT_NO_THROW(loadOlderTemplate(r, f.readAll()));
        else
            EXPECT_NO_THROW(loadTemplate(r, f.readAll()));
        ++loaded;
    }
    EXPECT_GT(loaded, 80);
}

}  // namespace

// A picture's header naming sides no picture has (near 2^32 each): the bytes its pixels
// would need are counted without overflowing, so its few bytes of data are no fault of the
// count (the decoder refuses the sides), where a wrapped count refused them with a negative
// allowance.
TEST(ReportPictures, SidesPastAnyPictureAreCountedWithoutOverflow) {
    const auto be = [](quint32 v) {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    };
    const auto chunk = [&](const QByteArray& kind, const QByteArray& data) {
        return be(quint32(data.size())) + kind + data + be(0);
    };
    struct Pripad {
        quint32 width, height;
    };
    for (const Pripad p : {Pripad{0xF5FFFFFFu, 0xF2B6B7BBu}, Pripad{0xFFFFFFFFu, 0xFFFFFFFFu}, Pripad{0x7FFFFFFFu, 2}}) {
        SCOPED_TRACE(p.width);
        QByteArray png = "\x89PNG\r\n\x1a\n";
        png += chunk("IHDR", be(p.width) + be(p.height) + QByteArray("\x08\x06\x00\x00\x00", 5));
        png += chunk("IDAT", QByteArray(64, 'x'));
        png += chunk("IEND", {});
        QBuffer b(&png);
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(pngDataFault(b), QString());
        EXPECT_EQ(b.pos(), 0);
    }
}
