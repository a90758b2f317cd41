// Helpers of the report tests: reading PDFs back with pdftotext, small templates, a
// master-detail print whose detail table counts the steps of its cursor.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

#include "KeptFiles.h"
#include "PdfText.h"
#include "QtPrinters.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "ReportModel.h"
#include "ReportPaint.h"
#include "ReportPreview.h"
#include "ReportTemplate.h"

namespace reporttest {

// A PNG of 1 × 1 pixels whose compressed data (IDAT chunks of 32 kB) is about `bytes`: the
// pixel's row, then random bytes that do not compress (a decoder inflates them all and
// finds too much data).
inline QByteArray paddedPng(qint64 bytes) {
    const auto crc = [](const QByteArray& d) {
        quint32 c = 0xFFFFFFFFu;
        for (const char ch : d) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    const auto be = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i) b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    const auto chunk = [&](const char* kind, const QByteArray& data) {
        const QByteArray body = QByteArray(kind) + data;
        return be(quint32(data.size())) + body + be(crc(body));
    };
    QByteArray raw(4 + bytes, 0);
    quint32 x = 2463534242u;
    for (qint64 i = 4; i < raw.size(); ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        raw[i] = char(x);
    }
    const QByteArray z = qCompress(raw, 1).mid(4);  // the zlib stream without Qt's length
    QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8);
    png += chunk("IHDR", be(1) + be(1) + QByteArray("\x08\x02\x00\x00\x00", 5));
    for (qint64 at = 0; at < z.size(); at += 32768) png += chunk("IDAT", z.mid(at, 32768));
    png += chunk("IEND", QByteArray());
    return png;
}

using nerta::testing::pdfPages;
using nerta::testing::pdfText;

inline QString pdfInfo(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The fonts of a PDF as pdffonts lists them (name, type, embedded ...).
inline QString pdfFonts(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {file});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A page of a PDF as a PNG picture (pdftoppm), for looking at; the file written. With
// REPORT_TEST_PICTURES naming a folder, a copy goes there too (to be looked at after
// the run; the test's own folder is gone by then).
inline QString pdfPicture(const QString& file, int page, const QString& outBase, int dpi = 60) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-singlefile"), file, outBase});
    p.waitForFinished(60000);
    const QString png = outBase + QStringLiteral(".png");
    nerta::testing::keepCopy(png, QFileInfo(png).fileName(), "REPORT_TEST_PICTURES");
    return png;
}

// A report template with the given page content (bands) and variables.
inline QByteArray templateXml(const QString& bands, const QString& variables = QString(), const QString& extra = QString()) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report Title=\"Zkouška\">") + extra +
            (variables.isEmpty() ? QString() : QStringLiteral("<Variables>") + variables + QStringLiteral("</Variables>")) +
            QStringLiteral("<Page Name=\"Page1\">") + bands + QStringLiteral("</Page></Report>"))
        .toUtf8();
}

// A table that counts the steps of its own cursor (to its first row, to the next one).
class CountedRows : public report::MemTable {
  public:
    using report::MemTable::MemTable;
    long steps = 0;

  protected:
    void rawFirst() override {
        ++steps;
        report::MemTable::rawFirst();
    }
    void rawNext() override {
        ++steps;
        report::MemTable::rawNext();
    }
};

// A master-detail print: what it printed and how many steps the detail table's cursor took.
struct MasterDetailPrint {
    QStringList texts;  // every page's texts in order
    long detailSteps = 0;
};

// The expected lines of printMasterDetail over `makes` makes: each make, then its two countries.
inline QStringList masterDetailLines(int makes) {
    QStringList out;
    for (int i = 1; i <= makes; ++i)
        out << QStringLiteral("Značka %1").arg(i) << QStringLiteral("Země %1 A").arg(i)
            << QStringLiteral("Země %1 B").arg(i);
    return out;
}

// Prints a master table "m" of `makes` makes (field ID) with a detail table "d" of two
// countries each (field ID_M), the detail's rows of one make apart (every make's first
// country, then every make's second). `sources` gives the report the sources its bands
// name "m" and "d" (the tables themselves or links over them); the detail follows the
// master as `sources` links it.
inline MasterDetailPrint printMasterDetail(
    int makes, const std::function<QList<report::DataSource*>(report::MemTable& m, report::MemTable& d)>& sources) {
    report::Report r;
    report::loadTemplate(
        r, templateXml(QStringLiteral(
               "<Band Name=\"Znacky\" Kind=\"MasterData\" Top=\"10\" Height=\"20\" DataSet=\"m\">"
               "<Memo Name=\"memZnacka\" Width=\"300\" Height=\"20\">Značka [m.\"ID\"]</Memo></Band>"
               "<Band Name=\"Zeme\" Kind=\"DetailData\" Top=\"40\" Height=\"20\" DataSet=\"d\">"
               "<Memo Name=\"memZeme\" Left=\"20\" Width=\"300\" Height=\"20\">Země [d.\"ZEME\"]</Memo></Band>"
               "<Band Name=\"PF\" Kind=\"PageFooter\" Top=\"70\" Height=\"20\"><Memo Name=\"mF\" Width=\"300\" "
               "Height=\"20\">Strana [Page#] z [TotalPages#]</Memo></Band>")));
    report::MemTable m(QStringLiteral("m"), {{QStringLiteral("ID"), 0}});
    CountedRows d(QStringLiteral("d"), {{QStringLiteral("ID_M"), 0}, {QStringLiteral("ZEME"), 0}});
    for (int i = 1; i <= makes; ++i) m.appendRow({i});
    for (const char* zeme : {"A", "B"})
        for (int i = 1; i <= makes; ++i) d.appendRow({i, QStringLiteral("%1 %2").arg(i).arg(QLatin1String(zeme))});
    for (report::DataSource* s : sources(m, d)) r.registerDataSource(s);
    d.steps = 0;
    report::PreparedReport p;
    report::prepare(r, p);
    MasterDetailPrint out;
    out.detailSteps = d.steps;
    for (int i = 0; i < p.pageCount(); ++i)
        for (const QString& t : p.pageTexts(i))
            if (!t.startsWith(QLatin1String("Strana "))) out.texts << t;
    return out;
}

// The detail's steps per make of printMasterDetail at `makes` makes and at four times as
// many (each print's lines checked): searching the detail from its first row for each make
// makes them grow with the makes, an index built once keeps them.
struct StepsPerMake {
    int makes[2];
    double steps[2];
};
inline StepsPerMake detailStepsPerMake(
    int makes, const std::function<QList<report::DataSource*>(report::MemTable& m, report::MemTable& d)>& sources) {
    StepsPerMake out{{makes, 4 * makes}, {0, 0}};
    for (int k = 0; k < 2; ++k) {
        const MasterDetailPrint p = printMasterDetail(out.makes[k], sources);
        EXPECT_EQ(p.texts, masterDetailLines(out.makes[k]));
        out.steps[k] = double(p.detailSteps) / out.makes[k];
    }
    return out;
}

// A list of `rows` numbered lines, three to a page ("Řádek 1" ... in the memo "mA"): a
// report whose preview can be seen before its last page is prepared.
inline QByteArray numberedRows(int rows, const QString& word = QStringLiteral("Řádek")) {
    return templateXml(QStringLiteral("<Band Name=\"MD\" Kind=\"MasterData\" Height=\"300\" RowCount=\"%1\"><Memo "
                                      "Name=\"mA\" Width=\"200\" Height=\"20\">%2 [Line#]</Memo></Band>")
                           .arg(rows)
                           .arg(word));
}

// The lines "`word` 1" ... "`word` `rows`" of numberedRows.
inline QStringList numberedLines(int rows, const QString& word = QStringLiteral("Řádek")) {
    QStringList out;
    for (int i = 1; i <= rows; ++i) out << QStringLiteral("%1 %2").arg(word).arg(i);
    return out;
}

// `lines` as the pages of numberedRows print them, three to a page.
inline QList<QStringList> threeToAPage(const QStringList& lines) {
    QList<QStringList> out;
    for (qsizetype i = 0; i < lines.size(); i += 3) out << lines.mid(i, 3);
    return out;
}

// What the preview window showed while its report was being prepared, seen when the memo
// "mA" printed its `lastRow`-th time (the last row: the last page not prepared yet).
struct PreviewWhilePreparing {
    int lastRow = 0;
    int rows = 0;
    bool window = false, visible = false, preparing = false, print = true;
    int pages = 0;
    double zoom = 0;  // the window's zoom then
    QImage image;  // the page shown, at 100 %
    // For Report::OnBeforePrint (or what a caller puts there).
    std::function<void(report::Object*)> watch() {
        return [this](report::Object* o) {
            if (o->Name != QLatin1String("mA") || ++rows != lastRow) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<report::PreviewWindow*>(w)) {
                    window = true;
                    visible = p->isVisible();
                    preparing = p->isPreparing();
                    print = p->printAction()->isEnabled();
                    pages = p->pageCount();
                    zoom = p->zoom();
                    p->setZoom(1.0);
                    image = p->pageImage();
                    p->setZoom(zoom);
                }
        };
    }
    // The checks of a preview that showed page 1 (`firstPage`, at report::kUnitsPerInch)
    // before the last of `total` pages was prepared.
    void expectPageOneBeforeTheLast(const QImage& firstPage, int total) const {
        EXPECT_EQ(rows, lastRow) << "every row printed";
        ASSERT_TRUE(window) << "no preview window while the last page was prepared";
        EXPECT_TRUE(visible);
        EXPECT_TRUE(preparing);
        EXPECT_FALSE(print) << "printing waits for the last page";
        EXPECT_GE(pages, 1);
        EXPECT_LT(pages, total) << "the last page was not prepared yet";
        EXPECT_EQ(image, firstPage) << "page 1 is shown as the whole report's page 1";
    }
};

// A preparation's page handler that notes each page handed on (its index) and the texts
// drawn on it, in the order prepare hands them.
inline std::function<void(const report::PreparedPage&, int)> notePagesHanded(QList<int>& handed, QList<QStringList>& texts) {
    return [&handed, &texts](const report::PreparedPage& page, int index) {
        handed << index;
        QStringList t;
        for (const report::DrawItem& it : page.items)
            if (it.kind == report::DrawItem::Text) t << it.text;
        texts << t;
    };
}

// A preview that has prepared its last page shows the pages expected, each with its
// texts, and lists every one of them; false when the count differs.
inline bool expectAllPagesShown(report::PreviewWindow& w, const QList<QStringList>& expected) {
    EXPECT_FALSE(w.isPreparing());
    EXPECT_EQ(w.pageCount(), expected.size());
    if (w.pageCount() != expected.size()) return false;
    for (int i = 0; i < w.pageCount(); ++i) EXPECT_EQ(w.prepared().pageTexts(i), expected[i]) << "page " << i + 1;
    EXPECT_EQ(w.pageList()->count(), expected.size());
    return true;
}

}  // namespace reporttest
