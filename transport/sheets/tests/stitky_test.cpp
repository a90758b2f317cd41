// The container labels: the nine layouts printed through the print form's preview to
// PDF and read back with pdftotext / pdfinfo, the scope of the print, the repeated
// label, the print right, and the window hook.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "../../core/tests/ProgramSuite.h"
#include "KeptFiles.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TiskTestUtil.h"
#include "fIdLPrn.h"
#include "fTiskStitek.h"
#include "uDAFormHook.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"
#include "uIdLTisk.h"
#include "uTiskIdL.h"
#include "ReportEngine.h"
#include "ReportModel.h"
#include "ReportTemplate.h"

namespace {

// Sheets 1 and 2 (1 with properties, 2 without), template 3, sheet 4 with all fifteen
// properties. The marks are written by
// each test.
const char* kRows = R"SQL(
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', 'Obaly se zbytky nebezpečných látek',
  'Obaly obsahující zbytky nebezpečných látek', 'N');
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('130205', 'Nechlorované motorové oleje', 'Nechlorované motorové oleje', 'N');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA, POPIS, SYMBOL, DOPLN_UDAJE)
  VALUES (1, '150110', 'N', 0, 'Sudy', '3,6,14', 'Sklad Řečkovice, regál 4');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA, POPIS, DOPLN_UDAJE) VALUES (2, '130205', 'N', 0, 'Oleje', 'Dílna');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA, POPIS, SYMBOL, DOPLN_UDAJE)
  VALUES (3, '150110', 'N', 1, 'Šablona', '3', 'Vzorová šablona');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA, POPIS, SYMBOL, DOPLN_UDAJE)
  VALUES (4, '150110', 'N', 0, 'Všechny vlastnosti', '1,2,3,9(4-5),7,5,10,8,15,12,11,14,16,13,17(6-6)', 'Hala C');
INSERT INTO SKUPUZIV (KOD_SKUP, LOGIN) VALUES ('SKLAD', 'SKLADNIK');
INSERT INTO ZAKAZ (KOD_SKUP, KOD_PRAVO) VALUES ('SKLAD', 'OLM_TISK');
INSERT INTO ZAKAZ (KOD_SKUP, KOD_PRAVO) VALUES ('SKLAD', 'BRASA_TISK');
)SQL";

using TTisk = void (*)(db::DataSet*, const QDate&, QWidget*);

// Fixture of the label tests. The question about the scope of the print is answered by a hook, so
// no test waits for a person: odpovedOznacene gives the answer, otazky counts how often it was
// asked. The tests then read tisky, the number of prints so far, and pass it to pdf() to get the
// latest one.
class IdLStitky : public TiskSuite {
  protected:
    IdLStitky() : TiskSuite("stitky") {}
    // The rows go in once for the whole suite. A test that changed them would change what the
    // following tests print.
    static void SetUpTestSuite() { otevriDb(QString::fromUtf8(kRows)); }
    void SetUp() override {
        TiskSuite::SetUp();
        // The hook captures this fixture, so it must not outlive it; TearDown resets it. The
        // preselection is checked before the answer below changes the radio buttons.
        TfrmTiskStitek::OnExecModal = [this](TfrmTiskStitek& f) {
            ++otazky;
            EXPECT_TRUE(f.rbAktualni->isChecked()) << "the current sheet preselected";
            // An empty answer stands for Cancel. A test that expects a question therefore has to
            // set odpovedOznacene first, otherwise nothing gets printed.
            if (!odpovedOznacene.has_value()) return int(QDialog::Rejected);
            (*odpovedOznacene ? f.rbOznacene : f.rbAktualni)->setChecked(true);
            return int(QDialog::Accepted);
        };
        otevriSeznam(QDate(2025, 3, 1), {"IDLIST_VYBER"});
    }
    // Both hooks are static and hold references into the test: OnExecModal to the fixture,
    // FileDialog to a local variable of the PDF test. Left set, they would dangle in the next
    // test.
    void TearDown() override {
        TfrmTiskStitek::OnExecModal = nullptr;
        report::PreviewWindow::FileDialog = nullptr;
        TiskSuite::TearDown();
    }
    // Marks the sheets for the login NOVAK, one row for each. The rows must be written before
    // p_Tisk is called, as they decide whether the question comes up.
    static void oznac(std::initializer_list<int> pListy) {
        for (int id : pListy)
            DIdedi::DA_SqlExec(QStringLiteral("insert into IDLIST_VYBER (ID_IDL, UZIV) values (%1, 'NOVAK')").arg(id),
                               &s_db->db());
    }

    // Three states: true prints the marked sheets, false the current one, empty cancels the
    // dialog.
    std::optional<bool> odpovedOznacene;
    int otazky = 0;
};

}  // namespace

// Sheet 1 goes through each layout and has to fill exactly one page. The labels are counted by the
// warning text, which each label carries once.
TEST_F(IdLStitky, EveryLayoutFillsItsSheet) {
    struct Rozvrzeni {
        const char* nazev;
        TTisk tisk;
        // Landscape page: the width reported by pdfinfo is greater than the height.
        bool nasirku;
        // Labels on the page. Stitky_3_A8 has 10, so one sheet repeated over it gives the warning
        // ten times.
        int stitku;
        // Whether the label carries the waste code, its name and the additional text. With false
        // the test requires all three to be missing, so a small layout that starts printing them
        // fails too.
        bool uplny;
    };
    const Rozvrzeni rozvrzeni[] = {
        {"Stitky_3_A7", &TTiskIdL_OznaceniZP_3_A7::p_Tisk, false, 8, true},
        {"Stitky_3_A8", &TTiskIdL_OznaceniZP_3_A8::p_Tisk, false, 10, false},
        {"Stitky_3_50_A6", &TTiskIdL_OznaceniZP_3_50_A6::p_Tisk, true, 4, true},
        {"Stitky_3_50_A7", &TTiskIdL_OznaceniZP_3_50_A7::p_Tisk, true, 4, false},
        {"Stitky_50_500_A5", &TTiskIdL_OznaceniZP_50_500_A5::p_Tisk, false, 2, true},
        {"Stitky_50_500_A6", &TTiskIdL_OznaceniZP_50_500_A6::p_Tisk, false, 2, false},
        {"Stitky_500_A4_v", &TTiskIdL_OznaceniZP_500_A4_v::p_Tisk, false, 1, true},
        {"Stitky_500_A4_s", &TTiskIdL_OznaceniZP_500_A4_s::p_Tisk, true, 1, true},
        {"Stitky_500_A5", &TTiskIdL_OznaceniZP_500_A5::p_Tisk, true, 1, false},
    };
    na(1);
    for (const Rozvrzeni& r : rozvrzeni) {
        SCOPED_TRACE(r.nazev);
        // tisky keeps growing through the loop, so each layout is checked against the count before
        // it. The ASSERT also keeps a layout that printed nothing from being judged by the PDF of
        // the previous one.
        const int pred = tisky;
        r.tisk(ds.get(), QDate(2025, 3, 1), nullptr);
        ASSERT_EQ(tisky, pred + 1) << boxes.join(QStringLiteral("; ")).toStdString();
        const QString soubor = pdf(tisky);
        EXPECT_EQ(pdfStran(soubor), 1);
        const QString t = pdfText(soubor);
        EXPECT_EQ(t.count(QStringLiteral("NEBEZPEČNÝ ODPAD")), r.stitku) << t.toStdString();
        // Sheet 1 has the properties 3, 6 and 14, so HP 3 occurs once per label. A line break
        // between HP and the number would lower the count.
        EXPECT_EQ(t.count(QStringLiteral("HP 3")), r.stitku) << "HP and its number together";
        EXPECT_EQ(t.contains(QStringLiteral("150110")), r.uplny);
        // The catalogue row has a different text in NAZEV and NAZEV2025. The print date of 1 March
        // 2025 has to select the latter.
        EXPECT_EQ(t.contains(QStringLiteral("Obaly obsahující zbytky nebezpečných látek")), r.uplny) << "the 2025 name";
        EXPECT_EQ(t.contains(QStringLiteral("Sklad Řečkovice, regál 4")), r.uplny);
        // pdfinfo gives the size as width x height in points; a landscape A4 is about 842 x 595,
        // so the first number is the greater one.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(pdfInfo(soubor));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1).toDouble() > m.captured(2).toDouble(), r.nasirku);
        // Rendering at 40 dpi checks that the PDF can be drawn as well as read for text; exit code
        // 0 is required.
        ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                                                  soubor, dir.filePath(QLatin1String(r.nazev))}),
                  0);
        nerta::testing::keepPdfPages(soubor, QLatin1String(r.nazev));
    }
    EXPECT_EQ(otazky, 0) << "nothing marked: no question";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral("; ")).toStdString();
}

namespace {

// The words of page 1 of a PDF with their boxes (points from the top left).
struct Slovo {
    QString text;
    double x, y, x2, y2;
};
// Reads page 1 alone and takes the words from the standard output. When pdftotext does not start,
// the output is empty and so is the list; prvni then finds nothing and the caller's ASSERT fails.
QList<Slovo> slovaPdf(const QString& pPdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pPdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    // The coordinates precede the text in the output, so the text is the fifth group although it
    // is the first member of Slovo. The text is taken as written there, with HTML entities left
    // undecoded.
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Slovo> r;
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                  m.captured(4).toDouble()});
    }
    return r;
}
// The first (top, then left) word of that text; nullopt when none.
std::optional<Slovo> prvni(const QList<Slovo>& pSlova, const QString& pText) {
    std::optional<Slovo> r;
    // Words up to one point apart in height count as one line, where the left one wins. With a
    // word at y 100.0, x 300 found first, one at y 100.6, x 40 replaces it, and so does one at y
    // 98 whatever its x.
    for (const Slovo& s : pSlova)
        if (s.text == pText && (!r || s.y < r->y - 1 || (qAbs(s.y - r->y) <= 1 && s.x < r->x))) r = s;
    return r;
}

}  // namespace

// All fifteen properties end inside their box on every full layout: the last word of the
// first label's list lies above the bottom of the template's box and above the waste code
// that follows it.
TEST_F(IdLStitky, LongPropertyListEndsInsideItsBox) {
    // The layouts marked as full in EveryLayoutFillsItsSheet; the others print no waste code,
    // which this test needs as the lower limit.
    const std::pair<const char*, TTisk> rozvrzeni[] = {
        {"Stitky_3_A7", &TTiskIdL_OznaceniZP_3_A7::p_Tisk},
        {"Stitky_3_50_A6", &TTiskIdL_OznaceniZP_3_50_A6::p_Tisk},
        {"Stitky_50_500_A5", &TTiskIdL_OznaceniZP_50_500_A5::p_Tisk},
        {"Stitky_500_A4_v", &TTiskIdL_OznaceniZP_500_A4_v::p_Tisk},
        {"Stitky_500_A4_s", &TTiskIdL_OznaceniZP_500_A4_s::p_Tisk},
    };
    na(4);
    for (const auto& [nazev, tisk] : rozvrzeni) {
        SCOPED_TRACE(nazev);
        const int pred = tisky;
        tisk(ds.get(), QDate(2025, 3, 1), nullptr);
        ASSERT_EQ(tisky, pred + 1) << boxes.join(QStringLiteral("; ")).toStdString();
        // The box of the template, in points from the top of the page.
        QFile f(QStringLiteral(":/StitkyIdL/%1.fr3").arg(QLatin1String(nazev)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        report::Report r;
        // The box is read from the template itself, so moving or resizing memVlastnosti there
        // needs no change of numbers here.
        report::loadTemplate(r, f.readAll());
        const report::Object* box = r.findObject(QStringLiteral("memVlastnosti"));
        ASSERT_TRUE(box);
        // The cast relies on the nesting page, band, memo. Were the memo put one level deeper, the
        // parent's parent would no longer be a page.
        const auto* page = static_cast<const report::Page*>(box->parent()->parent());
        // The margin is in millimetres, the box in units of 1/96 inch, the result in points. A
        // margin of 10 and a box ending at 200 give 28.35 + 150 = 178.35. The band's own position
        // is not added, so the band has to start right at the top margin.
        const double dole = page->TopMargin * 72.0 / 25.4 + (box->Top + box->Height) * 0.75;
        const QList<Slovo> slova = slovaPdf(pdf(tisky));
        // On a page with several labels, the topmost and leftmost occurrence of each word belongs
        // to the first label, so the three positions compare within one label.
        const std::optional<Slovo> zacatek = prvni(slova, QStringLiteral("Výbušné,"));
        // Sheet 4 ends its list with 17(6-6), hence the closing word. The other range, 9(4-5),
        // ends in a 5 and cannot be taken for it.
        const std::optional<Slovo> konec = prvni(slova, QStringLiteral("6)"));
        const std::optional<Slovo> kod = prvni(slova, QStringLiteral("Kód"));
        ASSERT_TRUE(zacatek && konec && kod);
        // The end lying lower than the start shows that the list really wrapped to more lines; a
        // list on one line would test nothing.
        EXPECT_GT(konec->y, zacatek->y);
        EXPECT_LE(konec->y2, dole + 0.5) << "box bottom " << dole;
        // The bottom of the list against the top of the code line: the two must not even touch.
        EXPECT_LT(konec->y2, kod->y);
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral("; ")).toStdString();
}

// The font that fits a box: kept when the text fits, smaller for a longer text (less so
// in a wider box), never below four points.
TEST(IdLStitkyPismo, FontShrinksToTheBox) {
    report::Font f;
    f.Name = QStringLiteral("Arial");
    f.Size = 10;
    const QString kratky = QStringLiteral("<b>HP 3</b> Hořlavé");
    QStringList dlouhy;
    // Thirty entries, HP 1 to HP 30, each with its number in bold tags: far more text than the
    // boxes below hold at size 10.
    for (int i = 0; i < 30; ++i) dlouhy << QStringLiteral("<b>HP %1</b> Toxicita pro specifické cílové orgány").arg(i + 1);
    const QString vse = dlouhy.join(QStringLiteral(", "));
    struct Pripad {
        QString text;
        double sirka, vyska;
        bool mensi;
    };
    // The order matters: the last two cases have the same text and height, and the wider box must
    // come second to be compared with the narrower one through predchozi.
    const Pripad pripady[] = {{kratky, 200, 40, false}, {vse, 200, 200, true}, {vse, 400, 200, true}};
    double predchozi = 0;
    for (const Pripad& p : pripady) {
        const double v = TDMTiskIdL::VelikostPismaDoRamecku(p.text, f, p.sirka, p.vyska);
        EXPECT_EQ(v < f.Size, p.mensi) << v;
        report::Font g = f;
        g.Size = v;
        // The height is measured with the tags removed and everything in bold. Bold Arial runs
        // wider than regular, so this is stricter than the text with just the numbers in bold.
        g.Bold = true;
        QString prosty = p.text;
        prosty.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
        EXPECT_LE(report::measureTextHeight(prosty, g, p.sirka, true), p.vyska) << v;
        if (p.mensi && predchozi > 0) { EXPECT_GT(v, predchozi) << "a wider box takes a larger font"; }
        if (p.mensi) predchozi = v;
    }
    // No readable size fits thirty entries into 50 x 10, so the lower limit itself comes back. At
    // that limit the text may still overflow its box.
    EXPECT_EQ(TDMTiskIdL::VelikostPismaDoRamecku(vse, f, 50, 10), 4.0);
}

// The mode belongs to the layout and not to the data, so the objects are created with no data set
// and no parent.
TEST_F(IdLStitky, PictogramArrangementOfTheLayouts) {
    EXPECT_EQ(TTiskIdL_OznaceniZP_500_A4_v(nullptr, nullptr).RezimSymbolu(), 1);
    // Mode 2 goes with the four layouts that leave out the code, name and additional text; the
    // full ones have 0, except for Stitky_500_A4_v with 1.
    for (quint16 r : {TTiskIdL_OznaceniZP_3_A8(nullptr, nullptr).RezimSymbolu(),
                      TTiskIdL_OznaceniZP_3_50_A7(nullptr, nullptr).RezimSymbolu(),
                      TTiskIdL_OznaceniZP_50_500_A6(nullptr, nullptr).RezimSymbolu(),
                      TTiskIdL_OznaceniZP_500_A5(nullptr, nullptr).RezimSymbolu()})
        EXPECT_EQ(r, 2);
    for (quint16 r : {TTiskIdL_OznaceniZP_3_A7(nullptr, nullptr).RezimSymbolu(),
                      TTiskIdL_OznaceniZP_3_50_A6(nullptr, nullptr).RezimSymbolu(),
                      TTiskIdL_OznaceniZP_50_500_A5(nullptr, nullptr).RezimSymbolu(),
                      TTiskIdL_OznaceniZP_500_A4_s(nullptr, nullptr).RezimSymbolu()})
        EXPECT_EQ(r, 0);
}

// The same layout gives ten labels in EveryLayoutFillsItsSheet. With the setting off, the sheet is
// printed once and the rest of the page stays empty.
TEST_F(IdLStitky, OneLabelWhenNotRepeated) {
    nastav("IlnoViceStitku", false);
    na(1);
    TTiskIdL_OznaceniZP_3_A8::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    ASSERT_EQ(tisky, 1);
    EXPECT_EQ(pdfText(pdf(1)).count(QStringLiteral("NEBEZPEČNÝ ODPAD")), 1);
}

// One set of marks is printed with each of the three answers in turn. The current row is sheet 2,
// which is marked too, so the second print shows that the answer decides and not the marks.
TEST_F(IdLStitky, MarkedSheetsOnePerLabelWithoutTemplates) {
    oznac({1, 2, 3});
    odpovedOznacene = true;
    na(2);
    TTiskIdL_OznaceniZP_500_A4_v::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    EXPECT_EQ(otazky, 1);
    ASSERT_EQ(tisky, 1) << boxes.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(pdfStran(pdf(1)), 2) << "two sheets, the template neither counted nor printed";
    const QString t = pdfText(pdf(1));
    EXPECT_TRUE(t.contains(QStringLiteral("Dílna")));
    EXPECT_TRUE(t.contains(QStringLiteral("Sklad Řečkovice")));
    EXPECT_FALSE(t.contains(QStringLiteral("Vzorová šablona")));
    // The sheet without properties prints the warning with empty pictograms and texts.
    EXPECT_EQ(t.count(QStringLiteral("NEBEZPEČNÝ ODPAD")), 2);
    // Comes from sheet 1 alone. Sheet 2 has no SYMBOL, and the template has property 3 as well, so
    // printing it by mistake would give two.
    EXPECT_EQ(t.count(QStringLiteral("HP 3")), 1);

    // The current sheet chosen: one label page, once, of the current row (repeated
    // labels only in layouts of several labels).
    odpovedOznacene = false;
    TTiskIdL_OznaceniZP_500_A4_v::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    ASSERT_EQ(tisky, 2);
    EXPECT_EQ(pdfStran(pdf(2)), 1);
    EXPECT_TRUE(pdfText(pdf(2)).contains(QStringLiteral("Dílna")));

    // Cancelled: nothing.
    odpovedOznacene.reset();
    // The count stays at the two earlier prints and no message appears: cancelling is not reported
    // as an error.
    TTiskIdL_OznaceniZP_500_A4_v::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    EXPECT_EQ(tisky, 2);
    EXPECT_TRUE(boxes.isEmpty());
}

// A marked template does not count as a marked sheet, so there is nothing to choose between and
// the current row is printed. Had the question come up, the empty answer would have cancelled the
// print.
TEST_F(IdLStitky, OnlyMarkedTemplatesAskNothing) {
    oznac({3});
    na(1);
    TTiskIdL_OznaceniZP_500_A4_s::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    EXPECT_EQ(otazky, 0);
    ASSERT_EQ(tisky, 1);
    // The current row a template: no label.
    na(3);
    TTiskIdL_OznaceniZP_500_A4_s::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    // The preview still opens for a template, just without a label, so the count goes up all the
    // same.
    ASSERT_EQ(tisky, 2);
    EXPECT_FALSE(pdfText(pdf(2)).contains(QStringLiteral("NEBEZPEČNÝ ODPAD")));
}

TEST_F(IdLStitky, PdfFromThePreviewCarriesTitleAndLogin) {
    const QString soubor = dir.filePath(QStringLiteral("nahled.pdf"));
    report::PreviewWindow::FileDialog = [&](QWidget*, const QString&, const QString&, bool) { return soubor; };
    // Replaces the handler of the preview for this test, so the handler has to count the print
    // itself. It triggers the window's own PDF export, and FileDialog supplies the path in place
    // of the user.
    report::PreviewWindow::OnExec = [&](report::PreviewWindow& w) {
        ++tisky;
        for (QAction* a : w.exportActions())
            if (a->text().contains(QStringLiteral("PDF"))) a->trigger();
    };
    na(1);
    TTiskIdL_OznaceniZP_3_A7::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    ASSERT_EQ(tisky, 1);
    ASSERT_TRUE(QFileInfo::exists(soubor)) << boxes.join(QStringLiteral("; ")).toStdString();
    const QString info = pdfInfo(soubor);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Štítky NO")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author:\\s+TOLMARK OLM 8")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+NOVAK")))) << info.toStdString();
}

// The right is granted unless ZAKAZ forbids it. SKLADNIK is in the group SKLAD, which has rows for
// OLM and BRASA but none for VARG; NOVAK is in no group, so nothing applies to him.
TEST_F(IdLStitky, PrintRightOfBothPrograms) {
    struct Pripad {
        const char* program;
        const char* login;
        bool zakaz;
    };
    for (const Pripad& c : {Pripad{"OLM", "SKLADNIK", true}, Pripad{"BRASA", "SKLADNIK", true},
                            Pripad{"VARG", "SKLADNIK", false}, Pripad{"OLM", "NOVAK", false}}) {
        SCOPED_TRACE(std::string(c.program) + " " + c.login);
        prihlas(QLatin1String(c.program), QLatin1String(c.login));
        EXPECT_EQ(TTiskIdL::ZakazTisku(), c.zakaz);
        EXPECT_EQ(TIdLTisk::ZakazTisku(), c.zakaz) << "the sheets print under the same right";
    }
    // The loop ended with NOVAK logged in, who may print. The refusal needs the forbidden login
    // back.
    prihlas(QStringLiteral("OLM"), QStringLiteral("SKLADNIK"));
    na(1);
    TTiskIdL_OznaceniZP_3_A7::p_Tisk(ds.get(), QDate(2025, 3, 1), nullptr);
    EXPECT_FALSE(TIdLTisk::TiskIdL(ds.get(), false, false, QString(), dir.filePath(QStringLiteral("temp"))));
    EXPECT_EQ(tisky, 0);
    // One message from the labels and one from the sheets: each path checks the right by itself
    // and stops before any preview.
    EXPECT_EQ(boxes, QStringList(2, QStringLiteral("Nemáte právo na tisk!")));
}

TEST(DAFormHook, FillsTheControlsOfAnOpenWindowByName) {
    // With no window open, the three calls report it by their results, false or nullptr, so a
    // caller can try without checking first.
    EXPECT_FALSE(TDAFormHook::FormShowing(QDialog::staticMetaObject));
    EXPECT_EQ(TDAFormHook::ComponentNames(QDialog::staticMetaObject), nullptr);
    EXPECT_FALSE(TDAFormHook::SetEdit(QDialog::staticMetaObject, QStringLiteral("TitleE"), QStringLiteral("x")));
    TfrmIdLPrn okno;  // a descendant of the class asked for
    auto* a = new QCheckBox(&okno);
    a->setObjectName(QStringLiteral("PrintOptCB"));
    // The two names differ only in case. Names are compared without regard to it, so one
    // SetCheckBox call below has to tick both boxes.
    auto* b = new QCheckBox(&okno);
    b->setObjectName(QStringLiteral("printoptcb"));
    auto* e = new QLineEdit(&okno);
    e->setObjectName(QStringLiteral("TitleE"));
    // The controls are in place before the window is shown. They are children of okno, which
    // deletes them with itself.
    okno.show();
    EXPECT_TRUE(TDAFormHook::FormShowing(QDialog::staticMetaObject));
    EXPECT_FALSE(TDAFormHook::FormShowing(TfrmTiskStitek::staticMetaObject));
    const auto jmena = TDAFormHook::ComponentNames(QDialog::staticMetaObject);
    ASSERT_NE(jmena, nullptr);
    // The list holds the window's own button as well as the control added above.
    EXPECT_TRUE(jmena->contains(QStringLiteral("btnOk")));
    EXPECT_TRUE(jmena->contains(QStringLiteral("TitleE")));
    EXPECT_TRUE(TDAFormHook::SetCheckBox(QDialog::staticMetaObject, QStringLiteral("PRINTOPTCB"), true));
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    // The window is found but has no control of that name, which also gives false.
    EXPECT_FALSE(TDAFormHook::SetCheckBox(QDialog::staticMetaObject, QStringLiteral("OpenCB"), true));
    EXPECT_TRUE(TDAFormHook::SetEdit(QDialog::staticMetaObject, QStringLiteral("titlee"), QStringLiteral("Štítky NO")));
    EXPECT_EQ(e->text(), QStringLiteral("Štítky NO"));
    // TitleE exists in the open window, but that window is not of the class asked for, so nothing
    // is set.
    EXPECT_FALSE(TDAFormHook::SetEdit(TfrmTiskStitek::staticMetaObject, QStringLiteral("TitleE"), QStringLiteral("x")));
    // The object still exists after this; it is being visible that counts as showing.
    okno.hide();
    EXPECT_FALSE(TDAFormHook::FormShowing(QDialog::staticMetaObject));
}
