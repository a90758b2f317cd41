// Printing the identification sheet: the one- and two-page templates printed through the
// print service's preview to PDF and read back with pdftotext / pdfinfo, the parameters
// of the templates, the date of issue, the long-text notice, the pictures and the print
// of marked sheets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "../../core/tests/ProgramSuite.h"
#include "KeptFiles.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "ReportDesigner.h"
#include "TiskTestUtil.h"
#include "fDatumVyhotoveni.h"
#include "fIdLPrn.h"
#include "uDAIdList.h"
#include "uGlobalEventHandler.h"
#include "uIdLTisk.h"
#include "uILNOVlastnosti.h"
#include "DAerror.h"

namespace {

// Sheet 1: everything filled, its producer 10 (an establishment of the seat 11), the
// authorised firm 12, two contacts. Sheet 2: no producer and no firm. Sheet 3: a
// description read as template text would be, broken properties. Template 4, sheet 5 (of
// category O, marked by another user) and sheet 6 without UN number serve the overview.
// NOVAK marked 1, 2, 3.
const char* kRows = R"SQL(
ALTER TABLE IDLIST ALTER POZNADR TYPE VARCHAR(400);
INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', 'Obaly obsahující zbytky nebezpečných látek',
  'Obaly obsahující zbytky nebezpečných látek nebo obaly těmito látkami znečištěné', 'N');
INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, TRIDA, LQ, IDC_NEBEZP)
  VALUES (10, '1263', 'BARVA', 'F1', 'II', '3', '3', '5 L', '33');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, ULICE, OBEC, PSC)
  VALUES (11, 11, '0', 'Šťastná chemie a.s.', 12345, 'Náměstí 1', 'Žďár nad Sázavou', '59101');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, ULICE, OBEC, PSC, ICZ)
  VALUES (10, 11, '2', 'Provozovna Líšeň', 12345, 'Dlouhá 5', 'Brno', '62800', 'CZB00123');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, NAZEV1, ICO, ULICE, OBEC, PSC)
  VALUES (12, 12, '0', 'Spalovna Ústí s.r.o.', 7654321, 'Přístavní 8', 'Ústí nad Labem', '40001');
INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI, JMENO, TEL1, MAIL1, TITULP, TITULZ) VALUES (70, 10, 'Dvořák', 'Petr', '777 111 222', 'dvorak@lisen.cz', 'Ing.', 'Ph.D.');
INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI, JMENO, TEL1, MAIL1) VALUES (72, 12, 'Šimůnek', 'Ondřej', '475 000 999', 'simunek@spalovna.cz');
INSERT INTO SUB_KON (ID_KON, ID_SUB, PRIJMENI, JMENO, TEL1, MAIL1) VALUES (71, 10, 'Řezníčková', 'Jana', '608 000 111', 'jana@lisen.cz');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS, TRIDA, CISLICE, POZNADR, ID_SUBP, ID_KONP, ID_KONJ, ID_SUBO,
  ID_KONO, ID_ADR32A, SYMBOL, VYHOTOVENI, KAP5_1A, KAP5_1B, KAP5_2, KAP5_3, KAP5_4, KAP6_2, KAP6_3, KAP7_1A, KAP7_1B,
  OCHR1, OCHR2, OCHR3, OCHR4, TEXT4, TEXT5, TEXT6, TEXT7, TEXT8, TEXT9, DOPLN_UDAJE)
  VALUES (1, '150110', 'N', '1263', 0, 'Sudy s barvou', '3', 'II', 'Hořlavá kapalina', 10, 70, 71, 12, 72, 10, '3,6,17(6-6)',
  '2024-05-07', 'Kapalné', 'Šedá', 'Stabilní', 'Uzavřené sudy', 'Přečerpat do sudu', 'Jen v rukavicích', 'V suchu a chladu',
  'Zasypat sorbentem', 'Hasit pěnou', 'Polomaska', 'Brýle', 'Rukavice', 'Oděv', 'Odpad předat oprávněné osobě',
  'Zabránit vniknutí', 'Ochranné brýle', 'Vypláchnout vodou', 'Hasiči 150', 'Nesměšovat', 'Sklad hala C');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS, SYMBOL) VALUES (2, '150110', 'N', '1263', 0, 'Bez původce', '14');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, SABLONA, POPIS, SYMBOL) VALUES (3, '150110', 'N', 0, '[Page#] ''', '9(4-x),,(,17(');
INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, OBAL_SKUP, TRIDA, IDC_NEBEZP) VALUES (12, '3077', 'LÁTKA OHROŽUJÍCÍ ŽIVOTNÍ PROSTŘEDÍ', 'III', '9', '90');
INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, OBAL_SKUP, TRIDA, IDC_NEBEZP) VALUES (13, '1230', 'METHANOL', 'II', '3', '336');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS) VALUES (4, '150110', 'N', '1230', 1, 'Šablona');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS) VALUES (5, '150110', 'O', '3077', 0, 'Kanystry');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS) VALUES (6, '150110', 'N', '', 0, 'Bez UN');
INSERT INTO IDLIST (ID_IDL, KOD_ODP, KTG, UNCISLO, SABLONA, POPIS) VALUES (7, '150110', 'N', '3077', 0, 'Barely');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (5, 'JINY');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (1, 'NOVAK');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (2, 'NOVAK');
INSERT INTO IDLIST_VYBER (ID_IDL, UZIV) VALUES (3, 'NOVAK');
)SQL";

// Each preview writes its PDF: tisk-1.pdf, tisk-2.pdf, ...
class IdLTisk : public TiskSuite {
  protected:
    // Message boxes are answered with Yes unless a test says otherwise. gtest builds a new fixture
    // for each test, so a test that sets another answer, as the print of marked sheets does with
    // IDNO, does not pass it on to the next one.
    IdLTisk() : TiskSuite("tisk") { odpoved = RIdiro::IDYES; }
    // Runs once, before the first test of the suite, so kRows is loaded a single time. A test that
    // depends on a column which another test rewrites sets that column itself first, as the tests
    // of the date and of the long texts do.
    static void SetUpTestSuite() { otevriDb(QString::fromUtf8(kRows)); }
    void SetUp() override {
        TiskSuite::SetUp();
        // Stands in for the modal date dialog, which would otherwise wait for a user. It counts
        // the question and answers from datumPotvrzen, so a test can confirm or cancel. The
        // dialog's own field is left untouched, so a confirmed question gives the date the dialog
        // offers by itself.
        TfrmDatumVyhotoveni::OnExecModal = [this](TfrmDatumVyhotoveni&) {
            ++dotazyNaDatum;
            return datumPotvrzen ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        otevriSeznam(QDate(2024, 6, 1));
    }
    // The hooks are static members and outlive the fixture, while the lambdas in them capture this
    // or locals of a test. They are cleared here so that a later test cannot call into an object
    // that no longer exists.
    void TearDown() override {
        TfrmDatumVyhotoveni::OnExecModal = nullptr;
        TfrmIdLPrn::OnExecModal = nullptr;
        TIdLTisk::OnNactiRazitko = nullptr;
        TiskSuite::TearDown();
    }
    QString temp() const { return dir.filePath(QStringLiteral("temp")); }
    // Prints the current row of ds. The third argument is the edit switch: false sends the sheet
    // to the preview, true opens the designer instead. User templates are looked for under "uziv"
    // and working files go to "temp", both inside the test's own directory.
    bool tisk(bool pDveStrany) {
        return TIdLTisk::TiskIdL(ds.get(), pDveStrany, false, dir.filePath(QStringLiteral("uziv")), temp());
    }
    // Renders the first page to a PNG at 60 dpi and hands the PDF to keepPdfPages under the same
    // name. The program pdftoppm must be on the PATH: QProcess::execute returns a negative code
    // when it cannot start, which fails the check. ASSERT_EQ leaves only this helper, so the
    // calling test runs on.
    void ulozObrazek(const QString& pPdf, const char* pJmeno) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                                  QStringLiteral("1"), pPdf, dir.filePath(QLatin1String(pJmeno))}),
                  0);
        nerta::testing::keepPdfPages(pPdf, QLatin1String(pJmeno));
    }

    // The number of times the date of issue was asked for. It is a member, so it starts at 0 in
    // each test; a test with several cases resets it between them.
    int dotazyNaDatum = 0;
    bool datumPotvrzen = true;
};

}  // namespace

TEST_F(IdLTisk, OnePageSheetReadsBack) {
    na(1);
    // The result is asserted, not just expected, because all that follows reads the PDF of this
    // job.
    ASSERT_TRUE(tisk(false)) << boxes.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral("; ")).toStdString();
    ASSERT_EQ(tisky, 1);
    EXPECT_EQ(pdfStran(pdf(1)), 1);
    // Read as one text: a value may wrap onto the next line of its box.
    const QString radky = pdfText(pdf(1));
    // Runs of white space become one space, so that a value broken over two lines still matches.
    // The uncollapsed text stays in radky for the check of line breaks further down.
    const QString t = QString(radky).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // Several values differ from what is stored. ICO is a number in the table and prints with
    // eight digits: 12345 gives 00012345 and 7654321 gives 07654321. In SYMBOL '3,6,17(6-6)' item
    // 3 gives HP 3 and item 17 gives HP 15, while item 6 is an unused number; "HP 6" comes from
    // the brackets of item 17.
    for (const char* s : {"IDENTIFIKAČNÍ LIST NEBEZPEČNÉHO ODPADU", "150110 (N)", "Obaly obsahující zbytky nebezpečných látek",
                          "Sudy s barvou", "Provozovna: Provozovna Líšeň", "Dlouhá 5, 62800 Brno", "IČO: 00012345",
                          "Sídlo: Šťastná chemie a.s.", "Náměstí 1, 59101 Žďár nad Sázavou", "Ing. Petr Dvořák",
                          "777 111 222", "dvorak@lisen.cz", "Spalovna Ústí s.r.o.", "Přístavní 8", "IČO: 07654321",
                          "Jana Řezníčková", "608 000 111", "Datum vyhotovení: 07.05.2024", "UN číslo: 1263", "Hořlavá kapalina",
                          "HP 3", "HP 6", "HP 15", "Uzavřené sudy", "Přečerpat do sudu", "Jen v rukavicích",
                          "V suchu a chladu", "Zasypat sorbentem", "Hasit pěnou", "Ochranné brýle", "Vypláchnout vodou",
                          "Odpad předat oprávněné osobě"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // "HP" and its number stay together.
    EXPECT_FALSE(radky.contains(QRegularExpression(QStringLiteral("HP\\s*\\n")))) << radky.toStdString();
    // The template and the square were written to the working folder.
    EXPECT_TRUE(QFileInfo::exists(QDir(temp()).filePath(QStringLiteral("idlist1grsym_n.pts"))));
    // isNull() is true both when the file is missing and when no image reader accepts it, so this
    // one check covers the writing of the square and its format.
    QImage ctverecek(QDir(temp()).filePath(QStringLiteral("uziv.wmf")));
    EXPECT_FALSE(ctverecek.isNull()) << "the square is read by its content";
    ulozObrazek(pdf(1), "idlist1grsym_n");
}

TEST_F(IdLTisk, TwoPageSheetReadsBack) {
    na(1);
    ASSERT_TRUE(tisk(true));
    ASSERT_EQ(tisky, 1);
    EXPECT_EQ(pdfStran(pdf(1)), 2);
    // The white space is not collapsed here, unlike in the one-page test, so each text below has
    // to come out of the PDF unbroken on a single line.
    const QString t = pdfText(pdf(1));
    for (const char* s : {"IDENTIFIKAČNÍ LIST NEBEZPEČNÉHO ODPADU", "pokračování", "Provozovna Líšeň", "Uzavřené sudy",
                          "Hasit pěnou", "Vypláchnout vodou", "Datum vyhotovení: 07.05.2024", "HP 15 Následně nebezpečný (HP 6)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(temp()).filePath(QStringLiteral("idlistgrsym_n.pts"))));
    ulozObrazek(pdf(1), "idlistgrsym_n");
}

// Every chapter of the sheet prints under its own caption, in the order of the editor's
// chapters, on one page and on two: each caption is followed by its own field's text.
TEST_F(IdLTisk, EveryChapterUnderItsOwnCaption) {
    // Each pair is a caption and the text that must follow it directly, listed in printing order
    // because the search below only moves forward. The column names do not follow the chapter
    // numbers: TEXT5 prints under 8.1, TEXT6 under 8.2, TEXT7 under 8.3, TEXT4 under 8.4 and TEXT8
    // under 8.5. Sheet 1 holds a different text in each of these columns, so a swapped field shows
    // up as a missing pair.
    const std::pair<const char*, const char*> kapitoly[] = {
        {"1. Katalogové číslo a název odpadu", "Obaly obsahující zbytky nebezpečných látek 150110 (N)"},
        {"2. Popis odpadu:", "Sudy s barvou"},
        {"3. Údaje pro přepravu (ADR)", "UN číslo: 1263"},
        {"Obalová skupina:", "II"},
        {"Oficiální pojmenování:", "BARVA"},
        {"Poznámka:", "Hořlavá kapalina"},
        {"4. Původce odpadu nebo oprávněná osoba", "Původce odpadu"},
        {"Osoba oprávněná jednat:", "Ing. Petr Dvořák Ph.D."},
        {"Oprávněná osoba, které je odpad předáván:", "Spalovna Ústí s.r.o."},
        {"Osoba odpovědná:", "Ondřej Šimůnek Tel.: 475 000 999 E-mail: simunek@spalovna.cz"},
        {"5. Fyzikální a chemické vlastnosti odpadu", "5.1 a) Skupenství: Kapalné"},
        {"b) Barva:", "Šedá"},
        {"5.2 Chemická stabilita:", "Stabilní"},
        {"5.3 Možnost nebezp. reakcí:", "Uzavřené sudy"},
        {"5.4 Další informace:", "Přečerpat do sudu"},
        {"6. Identifikace nebezpečnosti", "6.1 Klasifikace nebezpečného odpadu:"},
        {"6.2 Další nebezpečnost:", "Jen v rukavicích"},
        {"6.3 Složení, informace o nebezpečných složkách:", "V suchu a chladu"},
        {"7. Požadavky pro bezpečné soustřeďování odpadu", "7.1 a) způsob bezpečné přepravy:"},
        {"7.1 a) způsob bezpečné přepravy:", "Zasypat sorbentem"},
        {"7.1 b) požadavky na soustřeďování:", "Hasit pěnou"},
        {"a) dýchací orgány:", "Polomaska"},
        {"b) oči:", "Brýle"},
        {"c) ruce:", "Rukavice"},
        {"d) ostatní části těla:", "Oděv"},
        {"8. Opatření při nehodách, haváriích a požárech", "8.1 Opatření v případě náhodného úniku: Zabránit vniknutí"},
        {"8.2 První pomoc (popis poskytnutí první pomoci):", "Ochranné brýle"},
        {"8.3 Metody a materiály pro omezení úniku, další pokyny:", "Vypláchnout vodou"},
        {"8.4 Protipožární vybavení (hasiva, pokyny pro hasiče):", "Odpad předat oprávněné osobě"},
        {"8.5 Významná telefonní čísla:", "Hasiči 150"},
        {"9. Ostatní důležité údaje:", "Nesměšovat"},
        {"Doplňující údaje pro označení sběrového prostředku:", "Sklad hala C"},
        {"10. Identifikační list nebezpečného odpadu zpracoval:", "Jana Řezníčková"},
    };
    static const QRegularExpression mezery(QStringLiteral("\\s+"));
    for (bool dve : {false, true}) {
        SCOPED_TRACE(dve);
        na(1);
        // The job counter runs on over both passes, so the PDF of this pass is pdf(tisky) and not
        // a fixed number.
        const int pred = tisky;
        ASSERT_TRUE(tisk(dve));
        ASSERT_EQ(tisky, pred + 1) << boxes.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(pdfStran(pdf(tisky)), dve ? 2 : 1);
        const QString t = pdfText(pdf(tisky)).replace(mezery, QStringLiteral(" "));
        // -1 means that nothing has been found yet. It must not reach indexOf, where a negative
        // start counts from the end of the string and -1 would search the last character only;
        // hence the qMax with 0.
        qsizetype predchozi = -1;
        for (const auto& [nadpis, text] : kapitoly) {
            const QString hledany = QString::fromUtf8(nadpis) + QLatin1Char(' ') + QString::fromUtf8(text);
            // The search starts at the beginning of the previous match, not behind it, because
            // neighbouring pairs may overlap: the text expected after chapter 7 is "7.1 a) způsob
            // bezpečné přepravy:", which is also the caption of the next pair.
            const qsizetype kde = t.indexOf(hledany, qMax<qsizetype>(predchozi, 0));
            EXPECT_GE(kde, 0) << hledany.toStdString() << "\n" << t.toStdString();
            // A missing pair leaves the position where it was, so one wrong caption is reported
            // alone and does not make all the later ones fail.
            if (kde >= 0) predchozi = kde;
        }
        // The old captions that printed other chapters' data are gone.
        for (const char* stary : {"5.3 Opatření", "5.4 Postup", "6.2 Nakládání", "6.3 Skladování odpadu", "Při úniku odpadu",
                                  "Při požáru odpadu", "Ochranné prostředky a pomůcky", "První pomoc při zasažení osob",
                                  "Další údaje a informace"})
            EXPECT_FALSE(t.contains(QString::fromUtf8(stary))) << stary;
    }
    // Neither pass may show a message, so the texts of sheet 1 are also short enough to give no
    // long-text notice on one page.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral("; ")).toStdString();
}

TEST_F(IdLTisk, ParametersOfTheTemplates) {
    na(1);
    TIdLTisk beh(ds.get(), QString(), temp());
    // One object gives the parameters for both templates, and they may differ: the flag changes
    // the indent of some values, as the checks of item 26 show.
    const QStringList jedna = beh.Parametry(false);
    const QStringList dve = beh.Parametry(true);
    // Asserted first, because the checks below read fixed positions up to 40 and would run past
    // the end of a shorter list.
    ASSERT_EQ(jedna.size(), 41);
    QString sl1, sl2, sl3, vse;
    // The expected texts come from the same function the sheet uses, so this test checks which
    // position each text lands on and how far it is indented. The wording itself is checked in
    // vlastnosti_test.cpp.
    TILNOVlastnosti::NebezpecneVlastnostiTextoveRadky(QStringLiteral("3,6,17(6-6)"), sl1, sl2, sl3, vse, false);
    EXPECT_EQ(jedna[23], QString(64, QLatin1Char(' ')) + vse);
    EXPECT_FALSE(vse.isEmpty());
    // The same field is indented by 30 spaces for the one-page template and by 36 for the two-page
    // one. A change to one template's layout must not be carried over to the other without its own
    // number.
    EXPECT_EQ(jedna[26], QString(30, QLatin1Char(' ')) + QStringLiteral("Přečerpat do sudu"));
    EXPECT_EQ(dve[26], QString(36, QLatin1Char(' ')) + QStringLiteral("Přečerpat do sudu"));
    EXPECT_EQ(jedna[20], sl1);
    // Item 0 is the name of the seat, subject 11, although the sheet names establishment 10: the
    // seat is reached through ID_SUBSID. The establishment's own name is item 24, and item 19 is
    // the seat's address on one line.
    EXPECT_EQ(jedna[0], QStringLiteral("Šťastná chemie a.s."));
    EXPECT_EQ(jedna[4], QStringLiteral("00012345"));
    EXPECT_EQ(jedna[19], QStringLiteral("Náměstí 1, 59101 Žďár nad Sázavou"));
    EXPECT_EQ(jedna[24], QStringLiteral("Provozovna Líšeň"));
    EXPECT_EQ(jedna[13], QStringLiteral("07654321"));
    EXPECT_EQ(jedna[30], QString(82, QLatin1Char(' ')) + QStringLiteral("V suchu a chladu"));
    EXPECT_EQ(jedna[33], QString(90, QLatin1Char(' ')) + QStringLiteral("Odpad předat oprávněné osobě"));
    // The last seven positions stay empty for the one-page template, even though sheet 1 fills its
    // text columns. They are still present, so the list keeps its 41 items.
    for (int i = 34; i <= 40; ++i) EXPECT_TRUE(jedna[i].isEmpty()) << i;

    // Without producer and firm their lines stay empty, and nothing is asked.
    na(2);
    TIdLTisk bez(ds.get(), QString(), temp());
    const QStringList p = bez.Parametry(false);
    // Sheet 2 has neither ID_SUBP nor ID_SUBO. Positions 4 and 13 are the identification numbers,
    // padded to eight digits on sheet 1; for a missing subject they must be empty and not a row of
    // zeros.
    for (int i : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 19, 24}) EXPECT_TRUE(p[i].isEmpty()) << i;
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(IdLTisk, DateOfIssue) {
    // One case: the two settings, the stored date, the answer to the dialog, and the date and
    // number of questions expected.
    struct Pripad {
        const char* nazev;
        bool dnes, form;
        const char* vyhotoveni;  // nullptr: NULL
        bool potvrdit;
        QString ocekavane;
        int dotazy;
    };
    const QString dnes = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The cases fix the order of decision. IlnoDatumDnes gives today and ignores the rest.
    // Otherwise IlnoDatumForm takes the sheet's date, or today when that is NULL or 1899-12-30,
    // which is day 0 of the Delphi date count. With both off the user is asked, and a cancelled
    // question gives an empty string.
    const QList<Pripad> pripady = {
        {"today wins over the sheet's date", true, true, "2024-05-07", true, dnes, 0},
        {"the sheet's date", false, true, "2024-05-07", true, QStringLiteral("07.05.2024"), 0},
        {"the zero date is no date", false, true, "1899-12-30", true, dnes, 0},
        {"no date on the sheet", false, true, nullptr, true, dnes, 0},
        {"asked for", false, false, "2024-05-07", true, dnes, 1},
        {"the question cancelled", false, false, "2024-05-07", false, QString(), 1},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        nastav("IlnoDatumDnes", c.dnes);
        nastav("IlnoDatumForm", c.form);
        // The date is written into the row itself, as DatumVyhotoveni reads it from the sheet.
        // NULL needs a statement of its own, because quotes around it would make it a text.
        DIdedi::DA_SqlExec(c.vyhotoveni ? QStringLiteral("update IDLIST set VYHOTOVENI = '%1' where ID_IDL = 1")
                                              .arg(QLatin1String(c.vyhotoveni))
                                        : QStringLiteral("update IDLIST set VYHOTOVENI = null where ID_IDL = 1"),
                           &s_db->db());
        // The open data set still holds the row as it was read before the update. It is closed and
        // opened again, and since that loses the position, na(1) follows.
        ds->close();
        ds->open();
        na(1);
        // The counter is set back for each case, as the expected number of questions counts that
        // case alone.
        dotazyNaDatum = 0;
        datumPotvrzen = c.potvrdit;
        TIdLTisk beh(ds.get(), QString(), temp());
        EXPECT_EQ(beh.DatumVyhotoveni(), c.ocekavane);
        EXPECT_EQ(dotazyNaDatum, c.dotazy);
    }
}

TEST_F(IdLTisk, LongTextNoticeOnOnePageOnly) {
    const QString notice = QStringLiteral(
        "Některé texty jsou příliš dlouhé a nebudou vytištěny.\r\nDoporučujeme použít tisk Identifikačního listu na 2 strany.");
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set POZNADR = '%1' where ID_IDL = 1").arg(QString(141, QLatin1Char('x'))),
                       &s_db->db());
    // There is no where clause, so the note of each sheet becomes 140 characters long, the
    // greatest length that gives no notice. kRows widens POZNADR to 400 characters so that texts
    // over the limit can be stored at all.
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set POZNADR = '%1'").arg(QString(140, QLatin1Char('x'))), &s_db->db());
    ds->close();
    ds->open();
    na(1);
    {
        TIdLTisk beh(ds.get(), QString(), temp());
        // The check is called directly, without printing, so an empty list of boxes speaks for the
        // length test alone.
        beh.InfoODlouhychTextech();
        EXPECT_TRUE(boxes.isEmpty()) << "140 characters still fit";
    }
    // One character more than before, and the notice is due. Together with the 140 above this pins
    // the limit from both sides.
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set POZNADR = '%1'").arg(QString(141, QLatin1Char('x'))), &s_db->db());
    ds->close();
    ds->open();
    na(1);
    // The two-page print goes first because boxes collects messages over the whole test. In this
    // order the list must still be empty here, and afterwards it holds exactly the one notice of
    // the one-page print.
    ASSERT_TRUE(tisk(true));
    EXPECT_TRUE(boxes.isEmpty()) << "two pages hold the texts";
    ASSERT_TRUE(tisk(false));
    EXPECT_EQ(boxes, QStringList{notice});
}

TEST_F(IdLTisk, MarkedSheetsPrintOneJobEachAskingOnce) {
    // With both settings off the date has to be asked for, even though sheet 1 has a date of its
    // own. That makes the number of questions in the run countable.
    nastav("IlnoDatumDnes", false);
    nastav("IlnoDatumForm", false);
    // TEXT7 is made too long on all sheets, so each of the three printed sheets would give the
    // notice if it were printed alone. Only then does a single notice prove that the run shows it
    // once.
    DIdedi::DA_SqlExec(QStringLiteral("update IDLIST set TEXT7 = '%1'").arg(QString(341, QLatin1Char('y'))), &s_db->db());
    ds->close();
    ds->open();
    // Sheet 2 is neither the first nor the last of the marked numbers 1, 2 and 3, so the check of
    // the position below can tell a real return from a list left standing at either end.
    na(2);
    ASSERT_TRUE(TIdLTisk::TiskOznacenych(ds.get(), false, QString(), temp()));
    // Three jobs, for sheets 1, 2 and 3, which NOVAK marked. Sheet 5 is marked too, but by JINY,
    // and must not be printed.
    EXPECT_EQ(tisky, 3);
    EXPECT_EQ(dotazyNaDatum, 1) << "the date is asked for once per run";
    // Two boxes in this order: the question before the run, answered with Yes by the fixture, and
    // the long-text notice. The size is asserted because both are read by index.
    ASSERT_EQ(boxes.size(), 2) << boxes.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Označené identifikační listy budou odeslány na tiskárnu.")));
    EXPECT_TRUE(boxes[1].startsWith(QStringLiteral("Některé texty jsou příliš dlouhé"))) << "the notice once";
    EXPECT_EQ(ds->asInt64(QStringLiteral("ID_IDL")), 2) << "back on the row it stood on";
    // The description read as template text prints as written, broken properties crash nothing.
    EXPECT_TRUE(pdfText(pdf(3)).contains(QStringLiteral("[Page#] '")));

    // "No" prints nothing.
    boxes.clear();
    // The refusal is answered at the first box. The job counter must stay at the 3 of the run
    // above.
    odpoved = RIdiro::IDNO;
    EXPECT_FALSE(TIdLTisk::TiskOznacenych(ds.get(), false, QString(), temp()));
    EXPECT_EQ(tisky, 3);
}

TEST_F(IdLTisk, StampThatDoesNotLoadWarnsAndTheSheetPrints) {
    // The stamp is loaded only while this setting is on; PicturesByName checks the other side.
    nastav("IlnoRazitka", true);
    qint64 zadany = 0;
    // The hook notes which subject was asked for and then fails. The exception must be caught
    // inside the print and turned into a message, otherwise it would leave tisk() and end the
    // test.
    TIdLTisk::OnNactiRazitko = [&](qint64 pIdSub, QImage&) {
        zadany = pIdSub;
        throw DAerror::Exception(QStringLiteral("Soubor razítka je poškozen."));
    };
    na(1);
    ASSERT_TRUE(tisk(false));
    // 10 is the establishment named on the sheet, not its seat 11, so the stamp is looked up by
    // ID_SUBP without going on to ID_SUBSID.
    EXPECT_EQ(zadany, 10) << "the producer's own stamp";
    ASSERT_FALSE(boxes.isEmpty());
    // The message joins the producer's name and the text of the exception, with an empty line
    // between them.
    EXPECT_EQ(boxes[0], QStringLiteral("Nepodařilo se načíst razítko pro subjekt 'Provozovna Líšeň'\r\n\r\nSoubor razítka je poškozen."));
    EXPECT_EQ(tisky, 1);
    EXPECT_TRUE(pdfText(pdf(1)).contains(QStringLiteral("Provozovna Líšeň")));

    // A sheet without producer asks for no stamp.
    boxes.clear();
    // Set back to 0, which is no subject of the test data, so that a 0 afterwards shows the hook
    // was not called again.
    zadany = 0;
    na(2);
    ASSERT_TRUE(tisk(false));
    EXPECT_EQ(zadany, 0);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(IdLTisk, PicturesByName) {
    na(1);
    // QImage::save does not create folders, so the user folder has to exist before the logo is
    // written.
    QDir().mkpath(dir.filePath(QStringLiteral("uziv")));
    QImage logo(8, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(dir.filePath(QStringLiteral("uziv/logo.png")), "PNG"));
    TIdLTisk beh(ds.get(), dir.filePath(QStringLiteral("uziv")), temp());
    QImage obraz;
    // A plain file name is looked for in the user folder given to the constructor. The unusual
    // size of 8 × 4 shows that the picture loaded is this file.
    EXPECT_TRUE(beh.NactiObraz(QStringLiteral("logo.png"), obraz));
    EXPECT_EQ(obraz.size(), QSize(8, 4));
    // The sheet's second pictogram, as the properties give it.
    QImage ocekavany;
    // The expected picture is loaded straight from the stored property list of sheet 1, so the
    // comparison checks that NactiObraz passes on the name and the SYMBOL of the current row.
    ASSERT_TRUE(TILNOVlastnosti::NactiObrazekNaTPicture(QStringLiteral("imgSymbol2"), QStringLiteral("3,6,17(6-6)"), ocekavany));
    EXPECT_TRUE(beh.NactiObraz(QStringLiteral("imgSymbol2"), obraz));
    EXPECT_EQ(obraz, ocekavany);
    // The sheet has fewer than seven pictograms. The call reports false and also empties the
    // image, which still held the second pictogram; otherwise the place would show a picture left
    // over from another one.
    EXPECT_FALSE(beh.NactiObraz(QStringLiteral("imgSymbol7"), obraz));
    EXPECT_TRUE(obraz.isNull());
    // The stamp is not asked for while the setting is off.
    TIdLTisk::OnNactiRazitko = [](qint64, QImage&) { FAIL() << "stamp asked for"; };
    // The return value is left out on purpose: what counts is that the hook, which fails the test
    // when called, stays silent.
    beh.NactiObraz(QStringLiteral("imgRazPuv"), obraz);
}

TEST_F(IdLTisk, OverviewOfUnNumbersByScope) {
    struct Pripad {
        int rozsah;
        QStringList radky;  // waste code, category, UN number
    };
    // Sheet 4 is the only template. Sheets 1 and 2 share code, category and UN number 1263 and
    // give one row; sheet 5 of category O is shown as N/O, apart from sheet 7 with the same number
    // 3077. Sheets 3 and 6 have no UN number and are missing throughout. The marked scope holds
    // NOVAK's sheets only, so sheet 5, marked by JINY, does not appear there.
    const QList<Pripad> pripady = {
        {TfrmIdLPrn::rzSablony, {QStringLiteral("150110 N 1230")}},
        {TfrmIdLPrn::rzVlastni,
         {QStringLiteral("150110 N 1263"), QStringLiteral("150110 N 3077"), QStringLiteral("150110 N/O 3077")}},
        {TfrmIdLPrn::rzVse,
         {QStringLiteral("150110 N 1230"), QStringLiteral("150110 N 1263"), QStringLiteral("150110 N 3077"),
          QStringLiteral("150110 N/O 3077")}},
        {TfrmIdLPrn::rzOznacene, {QStringLiteral("150110 N 1263")}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.rozsah);
        db::DataSet u(s_db->db().defaultTransaction());
        u.setSelectSql(TIdLTisk::SqlUnCisel(c.rozsah, QDate(2024, 6, 1)));
        // The user is a parameter of the marked scope alone, so it is set only for that statement.
        if (c.rozsah == TfrmIdLPrn::rzOznacene) u.setParam(QStringLiteral("pUziv"), QStringLiteral("NOVAK"));
        u.open();
        QStringList radky;
        for (u.first(); !u.eof(); u.next())
            radky << u.asString(QStringLiteral("KOD_ODP")) + QLatin1Char(' ') + u.asString(QStringLiteral("CKTG")) +
                         QLatin1Char(' ') + u.asString(QStringLiteral("UNCISLO"));
        // Comparing whole lists also checks the order and that no row comes twice: N is expected
        // before N/O, and within one category the UN numbers ascend.
        EXPECT_EQ(radky, c.radky);
    }
}

TEST_F(IdLTisk, OverviewPrintsItsGroups) {
    int otazky = 0;
    // Plays the user: it looks at the dialog as it opens, then picks the sheets that are not
    // templates. The scope constants double as indexes into rbRozsah, so their order has to match
    // the order of the radio buttons.
    TfrmIdLPrn::OnExecModal = [&](TfrmIdLPrn& f) {
        ++otazky;
        EXPECT_TRUE(f.rbRozsah[0]->isChecked()) << "the first scope preselected";
        f.rbRozsah[TfrmIdLPrn::rzVlastni]->setChecked(true);
        return int(QDialog::Accepted);
    };
    // The date lies in 2025, and the report then prints the waste name from NAZEV2025. With the
    // 2024 date of the sheet tests the shorter NAZEV is used.
    ASSERT_TRUE(TIdLTisk::TiskUnCisel(QDate(2025, 2, 1), QString(), temp()));
    ASSERT_EQ(tisky, 1) << boxes.join(QStringLiteral("; ")).toStdString();
    const QString t = pdfText(pdf(1));
    for (const char* s : {"Přehled katalogových čísel odpadů a souvisejících UN kódů", "150110 (N)",
                          "Obaly obsahující zbytky nebezpečných látek nebo obaly těmito látkami znečištěné", "1263", "BARVA",
                          "3077", "LÁTKA OHROŽUJÍCÍ ŽIVOTNÍ PROSTŘEDÍ", "III", "Strana 1 z 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    // A group per code and category: N holds both its UN numbers.
    EXPECT_EQ(t.count(QStringLiteral("150110 (N)")), 1);
    EXPECT_EQ(t.count(QStringLiteral("150110 (N/O)")), 1);
    // 3077 is printed once for N, from sheet 7, and once for N/O, from sheet 5. The next check
    // looks at the place: the first of the two stands before the heading of the N/O group, so it
    // belongs to N.
    EXPECT_EQ(t.count(QStringLiteral("3077")), 2);
    EXPECT_TRUE(t.indexOf(QStringLiteral("3077")) < t.indexOf(QStringLiteral("150110 (N/O)")));
    // METHANOL is the name for UN number 1230, which only template sheet 4 carries, so its absence
    // shows that the chosen scope reached the query.
    EXPECT_FALSE(t.contains(QStringLiteral("METHANOL"))) << "no template";
    ulozObrazek(pdf(1), "idluncis");

    // Storno prints nothing.
    TfrmIdLPrn::OnExecModal = [](TfrmIdLPrn&) { return int(QDialog::Rejected); };
    EXPECT_FALSE(TIdLTisk::TiskUnCisel(QDate(2025, 2, 1), QString(), temp()));
    EXPECT_EQ(tisky, 1);
}

TEST_F(IdLTisk, EditingOpensTheDesignerOnTheUsersCopy) {
    int navrhy = 0;
    // Replaces the designer window, which would wait for a user, and only counts how often it is
    // opened. The lambda refers to a local variable and TearDown does not clear this hook, so the
    // test resets it itself once the loop is over.
    report::DesignerWindow::OnExec = [&](report::DesignerWindow&) { ++navrhy; };
    na(1);
    const QString uziv = dir.filePath(QStringLiteral("uziv"));
    for (bool dve : {false, true}) {
        SCOPED_TRACE(dve);
        EXPECT_TRUE(TIdLTisk::TiskIdL(ds.get(), dve, true, uziv, temp())) << boxes.join(QStringLiteral("; ")).toStdString();
        // When editing, the template is written to the user folder under the same file name that a
        // plain print writes to the working folder. The one-page template is idlist1grsym_n.pts
        // and the two-page one idlistgrsym_n.pts.
        EXPECT_TRUE(QFileInfo::exists(QDir(uziv).filePath(dve ? QStringLiteral("idlistgrsym_n.pts")
                                                               : QStringLiteral("idlist1grsym_n.pts"))));
    }
    report::DesignerWindow::OnExec = nullptr;
    EXPECT_EQ(navrhy, 2);
    EXPECT_EQ(tisky, 0) << "the designer prints nothing by itself";
}

TEST_F(IdLTisk, SheetByKeyForTheRegister) {
    // The sheet is found by its key and a date, without the list the fixture opened. That is why
    // no na() comes before this call.
    EXPECT_TRUE(TIdLTisk::TiskIdLPodleId(1, QDate(2024, 6, 1), true, QString(), temp()));
    ASSERT_EQ(tisky, 1) << boxes.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(pdfStran(pdf(1)), 2);
    const QString t = pdfText(pdf(1));
    EXPECT_TRUE(t.contains(QStringLiteral("Provozovna Líšeň")));
    // The contact names are composed as the list composes them: the title after the
    // name without a comma; the responsible person is there too.
    EXPECT_TRUE(t.contains(QStringLiteral("Ing. Petr Dvořák Ph.D."))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Dvořák, Ph.D.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Osoba odpovědná: Ondřej Šimůnek"))) << t.toStdString();
    na(1);
    ASSERT_TRUE(tisk(true));
    // The same sheet printed from the open list must show the name in the same form, so the two
    // ways of reading it are held together here. This is the second job, hence pdf(2).
    EXPECT_TRUE(pdfText(pdf(2)).contains(QStringLiteral("Ing. Petr Dvořák Ph.D.")));
    EXPECT_TRUE(boxes.isEmpty());
    // No sheet has the number 999. The call returns false with one message, and the job counter
    // stays at 2.
    EXPECT_FALSE(TIdLTisk::TiskIdLPodleId(999, QDate(2024, 6, 1), false, QString(), temp()));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Identifikační list nebyl nalezen!")});
    EXPECT_EQ(tisky, 2);
}
