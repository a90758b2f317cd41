// Every printed value of the take-back reports found where its form puts it: a report file
// in which each printed field holds a value of its own, printed through the reader into a
// PDF, each value looked up beside its label (the words and their boxes as pdftotext gives
// them), in its numbered column or in its row. The tyre report (F_ODPRZ_PNEU, editions 2016
// to 2022), the battery report (F_ODPRZ_BAT, editions 2016 to 2021, all three groups) and
// the vehicle report (F_ODPRZ_VOZ, editions 2016 to 2020).
// The expected texts are the forms' rules applied by hand to the fixture: quantities with
// four decimals after a decimal comma (the battery edition of 2016 three), whole ones
// grouped; the boxed fields one character a box.
#include <gtest/gtest.h>

#include <algorithm>
#include <QMap>

#include "OdberTestUtil.h"
#include "OdberUmisteniTest.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

using namespace odbertest;
using nerta::testing::PdfPage;

namespace {

QString pneu(const QString& pVersion) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_PNEU version=\"%1\" revision=\"1\">"
               "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Pneuservis Žluťoučký a.s.</nazev>"
               "<ic>25678</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
               "<adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
               "<psc>11000</psc><zujNazev>Praha</zujNazev><zujKod>554782</zujKod></adresaCr>"
               "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<provozovna><evidencniCislo><evidencniCisloPovinneOsoby>OS-123</evidencniCisloPovinneOsoby>"
               "<evidencniCisloProvozovatele>KS-456</evidencniCisloProvozovatele></evidencniCislo></provozovna>"
               "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt>"
               "<email>jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789</cislo>"
               "</telefon><fax><predvolba>+421</predvolba><cislo>987654321</cislo></fax></kontakt>"
               "<datumVyplneni>2022-03-05</datumVyplneni></hlaseniVyplnil>"
               "<poznamky>Řádek jedna</poznamky></sekce1>"
               "<sekce2><tabulka1a2><tabulka1>"
               "<mnozstviPneumatikUvedenychNaTrhVTunach>1234.5</mnozstviPneumatikUvedenychNaTrhVTunach>"
               "<celkoveMnozstviZpetneOdebranychPneumatik><obec>10.25</obec><prumysl>20</prumysl>"
               "<obchod>30.5</obchod><celkem>60.75</celkem><urovenZpetnehoOdberu>85.1</urovenZpetnehoOdberu>"
               "</celkoveMnozstviZpetneOdebranychPneumatik>"
               "<prevodZeSkladuK31ProsinciPredchozihoRoku>5.5</prevodZeSkladuK31ProsinciPredchozihoRoku>"
               "<zpusobNakladaniSeZpetneOdebranymiPneumatikami><opetovnePouziti>1</opetovnePouziti>"
               "<materialoveVyuziti>2</materialoveVyuziti><energetickeVyuziti>3</energetickeVyuziti>"
               "<odstraneniSpalovanim>4</odstraneniSpalovanim><jinyZpusobNakladani>7</jinyZpusobNakladani>"
               "<zustatekNaSkladuK31ProsinciVykazovanehoRoku>6.125</zustatekNaSkladuK31ProsinciVykazovanehoRoku>"
               "</zpusobNakladaniSeZpetneOdebranymiPneumatikami></tabulka1>"
               "<tabulka2>"
               "<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>1234.5</predaneMnozstvi>"
               "<partner><subjekt><ic>12345678</ic><icp><icp>1001</icp></icp><cisloProvozu>PR-7</cisloProvozu>"
               "<nazev>Recyklace Ústí s.r.o.</nazev>"
               "<ulice>Průmyslová</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>"
               "<iczuj>554791</iczuj><obecNazev>Ústí nad Labem</obecNazev><psc>40001</psc></subjekt></partner>"
               "</tabulka2Seq>"
               "<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>12345</predaneMnozstvi>"
               "<partner><zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt>"
               "</partner></tabulka2Seq>"
               "</tabulka2></tabulka1a2></sekce2><sekce3>"
               "<priloha1><url>https://example.cz/1</url><soubor><fileName>p1.pdf</fileName></soubor></priloha1>"
               "<priloha2><url>https://example.cz/2</url><soubor><fileName>p2.pdf</fileName></soubor></priloha2>"
               "<priloha3><url>https://example.cz/3</url><soubor><fileName>p3.pdf</fileName></soubor></priloha3>"
               "<priloha4><url>https://example.cz/4</url><soubor><fileName>p4.pdf</fileName></soubor></priloha4>"
               "<priloha5><url>https://example.cz/5</url><soubor><fileName>p5.pdf</fileName></soubor></priloha5>"
               "<priloha6><url>https://example.cz/6</url><soubor><fileName>p6.pdf</fileName></soubor></priloha6>"
               "<komentar>Komentář ke zprávě</komentar><samostatnaPrilohaRocniZpravy><soubor><fileName>"
               "samostatna.zip</fileName></soubor></samostatnaPrilohaRocniZpravy></sekce3></F_ODPRZ_PNEU>")
        .arg(pVersion);
}

class UmisteniPneu : public TOdberTest {};

}  // namespace

TEST_F(UmisteniPneu, EveryValueOfEveryEditionStandsBesideItsLabelOrInItsColumn) {
    for (const char* v : {"2016", "2017", "2018", "2019", "2020", "2021", "2022"}) {
        SCOPED_TRACE(v);
        QTemporaryDir out;
        QString pdf;
        tiskBezHlaseni(TXmlFixture(pneu(QString::fromLatin1(v))).write(dir, QStringLiteral("umisteni_%1.xml").arg(v)),
                       out, &pdf);
        ASSERT_EQ(pdfPageCount(pdf), 3);
        const PdfPage p1(pdf, 1);
        const QString rok = QString::fromLatin1(v);
        // Four decimals, three in 2016.
        const auto q = [&](const char* pText) {
            QString t = QString::fromUtf8(pText);
            if (rok == QLatin1String("2016")) t.chop(1);
            return t;
        };
        const struct {
            const char* label;
            QString value;
        } vedle[] = {
            {"Vykazovaný rok", rok},
            {"Počet listů roční zprávy celkem", QStringLiteral("3")},
            {"Povinná osoba / provozovatel kolektivního systému:", QStringLiteral("Pneuservis Žluťoučký a.s.")},
            {"Ulice, č.p.:", QStringLiteral("Dlouhá 12/3")},
            {"Obec:", QStringLiteral("Praha")},
            {"Hlášení vyplnil:", QStringLiteral("Jan Novák")},
            {"Telefon:", QStringLiteral("+420 123456789")},
            {"E-mail:", QStringLiteral("jan@example.cz")},
            {"Fax:", QStringLiteral("+421 987654321")},
            {"Poznámky:", QStringLiteral("Řádek jedna")},
            {"Evidenční číslo povinné osoby - Seznam:", QStringLiteral("OS-123")},
            {"Evidenční číslo provozovatele kolektivního systému - Seznam:", QStringLiteral("KS-456")},
            // Table 1: each quantity beside its row's label.
            {"Množství pneumatik uvedených na trh v tunách:", q("1 234,5000")},
            {"- obec", q("10,2500")},
            {"- průmysl", QStringLiteral("20")},
            {"- obchod", q("30,5000")},
            {"Celkem", q("60,7500")},
            {"Úroveň zpětného odběru (%)", q("85,1000")},
            {"- opětovné použití (N8, N15)", QStringLiteral("1")},
            {"- materiálové využití (R3, R4, R5, R8, R11, N1, N7, N10, N17)", QStringLiteral("2")},
            {"- energetické využití (R1)", QStringLiteral("3")},
            {"- odstranění spalováním (D10)", QStringLiteral("4")},
            {"- jiný způsob nakládání (N11, N12)", QStringLiteral("7")},
            {"- zůstatek na skladu k 31. prosinci vykazovaného roku (R13, D15, N5)", q("6,1250")},
        };
        for (const auto& b : vedle)
            EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), b.value) << "page 1, beside " << b.label;
        // The carried-over stock beside its label of two lines.
        EXPECT_EQ(p1.beside(QStringLiteral("Množství odpadu převedené z minulého roku - převod ze skladu")),
                  q("5,5000"));
        // The boxed fields: IČO (eight digits), postcode, ZÚJ, the date as day, month and
        // the year's last two digits.
        EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
        EXPECT_EQ(boxy(p1, "PSČ:"), QStringLiteral("11000"));
        EXPECT_EQ(boxy(p1, "IČZÚJ:"), QStringLiteral("554782"));
        EXPECT_EQ(boxy(p1, "Datum vyhotovení:"), QStringLiteral("050322"));

        // Table 2: the handling code, the quantity and the partner's three lines in the
        // columns numbered 1 to 3.
        const PdfPage p2(pdf, 2);
        EXPECT_EQ(boxy(p2, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
        EXPECT_EQ(boxy(p2, "IČZÚJ:", "List"), QStringLiteral("554782"));
        const nerta::testing::PdfTable t = p2.table(3);
        ASSERT_TRUE(t.found());
        EXPECT_EQ(t.rowKeys(), (QStringList{"R3", "R1"}));
        EXPECT_EQ(t.cell(QStringLiteral("R3"), 2), q("1 234,5000"));
        // 2016: the establishment's number, the house number alone.
        EXPECT_EQ(t.cell(QStringLiteral("R3"), 3),
                  rok == QLatin1String("2016")
                      ? QStringLiteral("12345678, PR-7, Recyklace Ústí s.r.o. Průmyslová, 12 554791, Ústí nad Labem, 40001")
                      : QStringLiteral("12345678, 1001, Recyklace Ústí s.r.o. Průmyslová, 12/3a 554791, Ústí nad Labem, "
                                       "40001"));
        EXPECT_EQ(t.cell(QStringLiteral("R1"), 2), QStringLiteral("12 345"));
        EXPECT_EQ(t.cell(QStringLiteral("R1"), 3), QStringLiteral("DE Německo"));

        // Table 3: each annex's address and document in its numbered row (between the row's
        // number and the next's), the comment and the separate annex.
        const PdfPage p3(pdf, 3);
        const auto radek = [&](const QString& pCislo) {
            double y = -1, x = 1e9;
            for (const auto& w : p3.words())
                if (w.text == pCislo && w.x0 < x) x = w.x0, y = w.y0;
            return y;
        };
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(n);
            const QString url = QStringLiteral("https://example.cz/%1").arg(n);
            EXPECT_EQ(p3.row(url), QStringList{QStringLiteral("p%1.pdf").arg(n)});
            const QList<int> u = p3.label(url);
            ASSERT_EQ(u.size(), 1);
            const double y = p3.words()[u.first()].y0;
            const double konec = n < 6 ? radek(QString::number(n + 1))
                                       : p3.words()[p3.label(QStringLiteral("Komentář:")).value(0)].y0;
            EXPECT_GE(y, radek(QString::number(n)) - 2);
            EXPECT_LT(y, konec);
        }
        EXPECT_EQ(p3.beside(QStringLiteral("Komentář:")), QStringLiteral("Komentář ke zprávě"));
        EXPECT_EQ(p3.beside(QStringLiteral("Samostatná příloha ročních zpráv:")), QStringLiteral("samostatna.zip"));
    }
}

namespace {

// The battery report (F_ODPRZ_BAT, editions 2016 to 2021) with all three groups reported:
// every quantity its own number, the number n written "n.25" so that the form's four
// decimals (three in 2016) show; the handover rows of each group a Czech and a foreign
// partner.
// Table 2 of group 2, in the order of its rows.
const char* const kBatTab2Sk2[] = {"olovene", "niklKadmiove", "niklMetalhydridove", "liIonLiPol", "jine", "celkem"};
// Table 4, in the order of its rows.
const char* const kBatTab4[] = {"mnozstviOdObci", "mnozstviUPoslednichProdejcu", "mnozstviJinyZpusobZajisteni",
                                "mnozstviOdZpracovateluEl", "mnozstviOdZpracovateluAV", "mnozstviCelkem",
                                "mnozstviOlovene", "mnozstviNiCd", "mnozstviNiMH", "mnozstviLiIonLiPol",
                                "mnozstviJine", "mnozstviPrevodZeSkladu", "zpusobNakladaniMaterVyuziti",
                                "zpusobNakladaniEnergVyuziti", "zpusobNakladaniOdstraneni", "zpusobNakladaniSpalovani",
                                "zpusobNakladaniNaSkladu", "zpusobNakladaniVyvozDoEU", "zpusobNakladaniVyvozMimoEU",
                                "dosazenaUrovenZpetOdberu"};

// The quantity n of the fixture as the edition prints it: "n,2500" (2016 "n,250"), the
// thousands parted by a blank.
QString batQ(int pRok, int n) {
    QString cele = QString::number(n);
    if (n >= 1000) cele.insert(cele.size() - 3, QLatin1Char(' '));
    return cele + (pRok <= 2016 ? QStringLiteral(",250") : QStringLiteral(",2500"));
}

// The numbers: table 2 from 201 (group 2 from 221, group 3 from 231), table 3 301 to 304,
// table 4 of group g (1 to 3) from g*1000 + 401, table 5 of group g g*1000 + 501 and 502,
// table 6 of group g from g*1000 + 601 (type t: + 10*(t-1) + 0, 1, 2).
QString batUplny(int pRok) {
    QString s2 = QStringLiteral("<sekce2><vyber1>true</vyber1><vyber2>1</vyber2><vyber3>true</vyber3><skupina1>");
    QString pri, sek;
    for (int i = 0; i < 12; ++i)
        (i < 6 ? pri : sek) += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab2[i][1]), ctvrt(201 + i));
    s2 += QStringLiteral("<primarni>%1</primarni><sekundarni>%2</sekundarni><celkem>%3</celkem></skupina1><skupina2>")
              .arg(pri, sek, ctvrt(213));
    for (int i = 0; i < 6; ++i) s2 += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab2Sk2[i]), ctvrt(221 + i));
    s2 += QStringLiteral("</skupina2><skupina3>");
    for (int i = 0; i < 3; ++i) s2 += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab2Sk3[i]), ctvrt(231 + i));
    s2 += QStringLiteral("</skupina3></sekce2>");
    QString skupiny;
    for (int g = 1; g <= 3; ++g) {
        QString sk = QStringLiteral("<skupina%1>").arg(g);
        if (g == 1)
            sk += QStringLiteral("<sekce3><obdobiX1>%1</obdobiX1><obdobiX2>%2</obdobiX2><obdobiX3>%3</obdobiX3>"
                                 "<celkem>%4</celkem></sekce3>")
                      .arg(ctvrt(301), ctvrt(302), ctvrt(303), ctvrt(304));
        sk += QStringLiteral("<sekce4>");
        for (int i = 0; i < 20; ++i)
            sk += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab4[i]), ctvrt(g * 1000 + 401 + i));
        sk += QStringLiteral("</sekce4><sekce5>");
        const QString cz = pRok <= 2016 ? QStringLiteral("<cisloProvozu>P%1</cisloProvozu>").arg(g)
                                        : QStringLiteral("<icp><icp>100%1</icp></icp>").arg(g);
        sk += QStringLiteral("<zaznam><zpusobNakladaniKod>R%1</zpusobNakladaniKod><predaneMnozstvi>%2</predaneMnozstvi>"
                             "<partner><subjekt><ic>1234567%1</ic>%3<nazev>Recyklace %1 a.s.</nazev>"
                             "<ulice>Dlouhá</ulice><cisloPopisne>1%1</cisloPopisne><cisloOrientacni>%1b</cisloOrientacni>"
                             "<psc>1100%1</psc><obecNazev>Praha</obecNazev><iczuj>55478%1</iczuj></subjekt></partner>"
                             "</zaznam><zaznam><zpusobNakladaniKod>D1%1</zpusobNakladaniKod>"
                             "<predaneMnozstvi>%4</predaneMnozstvi><partner><zahranicniSubjekt><statKod>D%1</statKod>"
                             "<statNazev>Země %1</statNazev></zahranicniSubjekt></partner></zaznam>")
                  .arg(g)
                  .arg(ctvrt(g * 1000 + 501), cz, ctvrt(g * 1000 + 502));
        sk += QStringLiteral("</sekce5><sekce6>");
        for (int t = 0; t < 4; ++t)
            sk += QStringLiteral("<%1><zpracovavaneMnozstvi>%2</zpracovavaneMnozstvi><recyklace>%3</recyklace>"
                                 "<ucinnost>%4</ucinnost></%1>")
                      .arg(QLatin1String(kBatTab6[t]), ctvrt(g * 1000 + 601 + 10 * t), ctvrt(g * 1000 + 602 + 10 * t),
                           ctvrt(g * 1000 + 603 + 10 * t));
        skupiny += sk + QStringLiteral("</sekce6></skupina%1>").arg(g);
    }
    QString s8;
    for (int n = 1; n <= 8; ++n)
        s8 += QStringLiteral("<priloha%1><url>https://example.cz/%1</url><soubor><fileName>p%1.pdf</fileName></soubor>"
                             "</priloha%1>")
                  .arg(n);
    const QString s1 =
        sekce1Xml(QString::number(pRok))
            .replace("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>",
                     "<ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>SOLIDARNI_SYSTEM"
                     "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni>")
            .replace("</telefon></kontakt>",
                     "</telefon><fax><predvolba>+421</predvolba><cislo>987654321</cislo></fax></kontakt>")
            .replace("<poznamky>", "<zaSpravnost><jmeno>Petr</jmeno><prijmeni>Dvořák</prijmeni></zaSpravnost><poznamky>");
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_BAT version=\"%1\" revision=\"1\">%2%3%4"
               "<sekce7><zaznam><cislo>1</cislo><vyrobce>Baterie s.r.o.</vyrobce><ico>1234</ico></zaznam>"
               "<zaznam><cislo>2</cislo><vyrobce>Články a.s.</vyrobce><ico>7654321</ico></zaznam></sekce7>"
               "<sekce8>%5<poznamky>Poznámka k zprávě</poznamky><samostatnaPrilohaRocniZpravy><soubor><fileName>"
               "samostatna.zip</fileName></soubor></samostatnaPrilohaRocniZpravy><soubor><fileName>prvni.pdf"
               "</fileName></soubor><soubor><fileName>druhy.pdf</fileName></soubor></sekce8></F_ODPRZ_BAT>")
        .arg(QString::number(pRok), s1, s2, skupiny, s8);
}

// The words left of a label on its line, left to right, joined by blanks.
QString vlevo(const PdfPage& p, const QString& pLabel) {
    const QList<int> l = p.label(pLabel);
    if (l.isEmpty()) return QStringLiteral("<no label %1>").arg(pLabel);
    const nerta::testing::PdfWord& w0 = p.words()[l.first()];
    QList<nerta::testing::PdfWord> vlevo;
    for (const nerta::testing::PdfWord& w : p.words())
        if (w.x1 < w0.x0 && w.yc() > w0.y0 - 2 && w.yc() < w0.y1 + 2) vlevo << w;
    std::sort(vlevo.begin(), vlevo.end(), [](const auto& a, const auto& b) { return a.x0 < b.x0; });
    QStringList t;
    for (const auto& w : vlevo) t << w.text;
    return t.join(QLatin1Char(' '));
}

// The cells right of a label, the blanks between boxes taken out, joined.
QString bezMezer(const QStringList& pBunky) { return pBunky.join(QString()).remove(QLatin1Char(' ')); }

class UmisteniBat : public TOdberTest {};

}  // namespace

TEST_F(UmisteniBat, EveryValueOfEveryEditionStandsBesideItsLabelOrInItsColumn) {
    // Labels of table 2 in the order of its variables (a repeated label by its occurrence).
    const struct {
        const char* label;
        int nth;
    } tab2[] = {{"Skupina 1 - primární: alkalické", 0}, {"- zinkové", 0}, {"- lithiové", 0},
                {"- knoflíkové", 0}, {"- jiné", 0}, {"- primární celkem", 0},
                {"Skupina 1 - sekundární: nikl-kadmiové", 0}, {"- nikl-metalhydridové", 0}, {"- Li-Ion, Li-Pol", 0},
                {"- olověné", 0}, {"- jiné", 1}, {"- sekundární celkem", 0},
                {"Skupina 1 celkem", 0}, {"Skupina 2: olověné", 0}, {"- nikl-kadmiové", 0},
                {"- nikl-metalhydridové", 1}, {"- Li-Ion, Li-Pol", 1}, {"- jiné", 2},
                {"Skupina 2 celkem", 0}, {"Skupina 3: olověné", 0}, {"- jiné", 3},
                {"Skupina 3 celkem", 0}};
    // Table 4's row labels in the order of the elements (kBatTab4).
    const char* const tab4[] = {"Zpětně odebráno nebo odděleně sebráno - od obcí", "- u posledních prodejců",
                                "- jiným způsobem zajištění", "- od zpracovatelů elektrozařízení",
                                "- od zpracovatelů autovraků", "Celkem", "z toho olověné", "z toho nikl-kadmiové",
                                "z toho nikl-metalhydridové", "z toho Li-Ion, Li-Pol", "z toho jiné",
                                "Převod ze skladu", "Způsob nakládání - materiálové využití", "- energetické využití",
                                "- odstranění", "- spalování", "- na skladu", "- vývoz do EU", "- vývoz mimo EU",
                                "Dosažená úroveň zpětného odběru (%)"};
    const char* const tab6[] = {"Typ 1 - olověné", "Typ 2 - nikl-kadmiové", "Typ 3 - kadmium", "Typ 4 - ostatní"};
    for (int rok : {2016, 2017, 2018, 2019, 2020, 2021}) {
        SCOPED_TRACE(rok);
        QTemporaryDir out;
        QString pdf;
        tiskBezHlaseni(TXmlFixture(batUplny(rok)).write(dir, QStringLiteral("bat_umisteni_%1.xml").arg(rok)), out,
                       &pdf);
        ASSERT_EQ(pdfPageCount(pdf), 13);

        // Table 1: the identification from section 1, the kind of fulfilment and who answers
        // for the data.
        const PdfPage p1(pdf, 1);
        const struct {
            const char* label;
            QString value;
        } vedle[] = {
            {"Vykazovaný rok", QString::number(rok)},
            {"Počet listů roční zprávy celkem", QStringLiteral("13")},
            {"Výrobce / provozovatel kolektivního systému:", QStringLiteral("Pneuservis Žluťoučký a.s.")},
            {"Ulice, č.p.:", QStringLiteral("Dlouhá 12/3")},
            {"Obec:", QStringLiteral("Praha")},
            {"Hlášení vyplnil:", QStringLiteral("Jan Novák")},
            {"Telefon:", QStringLiteral("+420 123456789")},
            {"E-mail:", QStringLiteral("jan@example.cz")},
            {"Fax:", QStringLiteral("+421 987654321")},
            {"Způsob plnění povinnosti:", QStringLiteral("Solidární systém")},
            {"Za správnost údajů odpovídá:", QStringLiteral("Petr Dvořák")},
        };
        for (const auto& b : vedle)
            EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), b.value) << "page 1, beside " << b.label;
        EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
        EXPECT_EQ(bezMezer(p1.row(QStringLiteral("PSČ:"))), QStringLiteral("11000"));
        EXPECT_EQ(bezMezer(p1.row(QStringLiteral("IČZÚJ:"))), QStringLiteral("554782"));
        EXPECT_EQ(bezMezer(p1.row(QStringLiteral("Datum vyhotovení:"))), QStringLiteral("050321"));

        // Table 2 (number 201 on) and table 3 (301 to 304 under the two years before and the
        // reported year).
        const PdfPage p2(pdf, 2);
        for (int i = 0; i < 22; ++i) {
            const int n = i < 13 ? 201 + i : i < 19 ? 221 + i - 13 : 231 + i - 19;
            EXPECT_EQ(p2.beside(QString::fromUtf8(tab2[i].label), tab2[i].nth), batQ(rok, n))
                << "table 2, beside " << tab2[i].label << " #" << tab2[i].nth;
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p2.beside(QStringLiteral("Rok %1").arg(rok - 2 + i)), batQ(rok, 301 + i)) << "table 3, year " << i;
        EXPECT_EQ(p2.beside(QStringLiteral("Celkem")), batQ(rok, 304));

        for (int g = 1; g <= 3; ++g) {
            SCOPED_TRACE(g);
            // Table 4: each quantity beside its row; the level reached by group 1 only, from
            // 2017 on (2016 prints it for every group).
            const PdfPage p4(pdf, 3 * g);
            const bool uroven = g == 1 || rok == 2016;
            for (int i = 0; i < 20; ++i) {
                if (i == 19 && !uroven) {
                    EXPECT_TRUE(p4.label(QString::fromUtf8(tab4[i])).isEmpty());
                    continue;
                }
                EXPECT_EQ(p4.beside(QString::fromUtf8(tab4[i])), batQ(rok, g * 1000 + 401 + i))
                    << "table 4, beside " << tab4[i];
            }
            // Table 5: the handling code, the quantity and the partner of each row.
            const PdfPage p5(pdf, 3 * g + 1);
            EXPECT_EQ(p5.beside(QStringLiteral("Počet listů tabulky č. 5")), QStringLiteral("1"));
            const QString cislo = rok == 2016 ? QStringLiteral("P%1, Dlouhá, 1%1, %1b").arg(g)
                                              : QStringLiteral("100%1, Dlouhá, 1%1/%1b").arg(g);
            // The quantity, aligned right, stands a blank from the partner's text: the row
            // read as one text.
            EXPECT_EQ(p5.row(QStringLiteral("R%1").arg(g)).join(QLatin1Char(' ')),
                      batQ(rok, g * 1000 + 501) +
                          QStringLiteral(" (Firma) 1234567%1, Recyklace %1 a.s., %2, 1100%1, Praha, 55478%1")
                              .arg(g)
                              .arg(cislo));
            EXPECT_EQ(p5.row(QStringLiteral("D1%1").arg(g)).join(QLatin1Char(' ')),
                      batQ(rok, g * 1000 + 502) + QStringLiteral(" (Zahraniční subjekt) D%1 Země %1").arg(g));
            // Table 6: the quantity processed, recycled and the efficiency of each type.
            const PdfPage p6(pdf, 3 * g + 2);
            for (int t = 0; t < 4; ++t)
                EXPECT_EQ(p6.row(QString::fromUtf8(tab6[t])),
                          (QStringList{batQ(rok, g * 1000 + 601 + 10 * t), batQ(rok, g * 1000 + 602 + 10 * t),
                                       batQ(rok, g * 1000 + 603 + 10 * t)}))
                    << "table 6, " << tab6[t];
        }

        // Table 7: number, producer and the IČO in eight boxes.
        const PdfPage p12(pdf, 12);
        EXPECT_EQ(p12.beside(QStringLiteral("Počet listů tabulky č. 7")), QStringLiteral("1"));
        EXPECT_EQ(vlevo(p12, QStringLiteral("Baterie s.r.o.")), QStringLiteral("1"));
        EXPECT_EQ(bezMezer(p12.row(QStringLiteral("Baterie s.r.o."))), QStringLiteral("00001234"));
        EXPECT_EQ(vlevo(p12, QStringLiteral("Články a.s.")), QStringLiteral("2"));
        EXPECT_EQ(bezMezer(p12.row(QStringLiteral("Články a.s."))), QStringLiteral("07654321"));

        // Table 8: each annex's address and document in its numbered row, the remarks, the
        // separate annex (not in the edition of 2017) and the first attached file.
        const PdfPage p13(pdf, 13);
        for (int n = 1; n <= 8; ++n) {
            const QString url = QStringLiteral("https://example.cz/%1").arg(n);
            EXPECT_EQ(p13.row(url), QStringList{QStringLiteral("p%1.pdf").arg(n)});
            EXPECT_TRUE(vlevo(p13, url).startsWith(QString::number(n) + QLatin1Char(' ')) ||
                        vlevo(p13, url) == QString::number(n))
                << vlevo(p13, url).toStdString();
        }
        EXPECT_EQ(p13.beside(QStringLiteral("Poznámky:")), QStringLiteral("Poznámka k zprávě"));
        if (rok == 2017)
            EXPECT_TRUE(p13.label(QStringLiteral("samostatna.zip")).isEmpty());
        else
            EXPECT_EQ(p13.beside(rok == 2016 ? QStringLiteral("Samostatná příloha ročních zpráv:")
                                             : QStringLiteral("Samostatná příloha roční zprávy:")),
                      QStringLiteral("samostatna.zip"));
        EXPECT_EQ(p13.beside(QStringLiteral("Soubor:")), QStringLiteral("prvni.pdf"));
        EXPECT_TRUE(p13.label(QStringLiteral("druhy.pdf")).isEmpty());
    }
}

namespace {

// The vehicle report (F_ODPRZ_VOZ, editions 2016 to 2020): two makes in the order 2, 1,
// every quantity its own number (make m: m*100 + 1 on, pieces whole, tonnes with a quarter),
// the first make with two export countries and the total row, the second with the total
// row alone. The designs from 2016 write the country's code and the check box of the
// total.
const VozNavrh kVoz2016{true, true};

QString vozUplny(int pRok) {
    const QString s1 = sekce1Xml(QString::number(pRok))
                           .replace(QStringLiteral("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>"),
                                    QStringLiteral("<ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                                   "VYROBCE</vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                                   "</ohlasovatelOstatni>"))
                           .replace("</telefon></kontakt>",
                                    "</telefon><fax><predvolba>+421</predvolba><cislo>987654321</cislo></fax></kontakt>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_VOZ version=\"%1\" revision=\"1\">"
                          "%2<sekce2>%3%4</sekce2></F_ODPRZ_VOZ>")
        .arg(QString::number(pRok), s1, vozZnacka(kVoz2016, 2, "Škoda", true), vozZnacka(kVoz2016, 1, "Tatra", false));
}

class UmisteniVoz : public TOdberTest {};

}  // namespace

TEST_F(UmisteniVoz, EveryValueOfEveryEditionStandsBesideItsLabelOrInItsColumn) {
    // Table 1's rows in the order of the elements: pieces and tonnes, then the handling in
    // tonnes.
    const char* const tab1[] = {"Množství vybraných vozidel uvedených na trh", "Celkem sebraných vybraných autovraků",
                                "- z toho zpracováno v ČR", "- z toho přepraveno do členského státu EU z ČR",
                                "- z toho vyvezeno do státu, který není členským státem EU"};
    const char* const nakladani[] = {"Převod ze skladu",    "Opětovné použití", "Materiálové využití",
                                     "Energetické využití", "Odstranění",
                                     "Zůstatek na skladu k 31. prosinci vykazovaného roku"};
    for (int rok : {2016, 2017, 2018, 2019, 2020}) {
        SCOPED_TRACE(rok);
        QTemporaryDir out;
        QString pdf;
        tiskBezHlaseni(TXmlFixture(vozUplny(rok)).write(dir, QStringLiteral("voz_umisteni_%1.xml").arg(rok)), out,
                       &pdf);
        ASSERT_EQ(pdfPageCount(pdf), 3);
        const PdfPage p1(pdf, 1);
        const struct {
            const char* label;
            QString value;
        } vedle[] = {
            {"Vykazovaný rok:", QString::number(rok)},
            {"Počet listů roční zprávy celkem", QStringLiteral("3")},
            {"Výrobce / akreditovaný zástupce:", QStringLiteral("Pneuservis Žluťoučký a.s.")},
            {"Ulice, č.p.:", QStringLiteral("Dlouhá 12/3")},
            {"Obec:", QStringLiteral("Praha")},
            {"Hlášení vyplnil:", QStringLiteral("Jan Novák")},
            {"Telefon:", QStringLiteral("+420 123456789")},
            {"E-mail:", QStringLiteral("jan@example.cz")},
            {"Fax:", QStringLiteral("+421 987654321")},
        };
        for (const auto& b : vedle)
            EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), b.value) << "page 1, beside " << b.label;
        EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
        EXPECT_EQ(bezMezer(p1.row(QStringLiteral("PSČ:"))), QStringLiteral("11000"));
        EXPECT_EQ(bezMezer(p1.row(QStringLiteral("IČZÚJ:"))), QStringLiteral("554782"));
        EXPECT_EQ(bezMezer(p1.row(QStringLiteral("Datum vyhotovení:"))), QStringLiteral("050321"));

        // A page for each make in the document's order: make 2 (Škoda) with two export
        // countries, then make 1 (Tatra) with the total row alone. Table 1 four decimals
        // (2016 three); table 2 the mass with three, the other columns formatted so from
        // 2017 on and as written in 2016.
        const auto t1 = [&](int n) { return batQ(rok, n); };
        // Three decimals (the rule of 2016's quantities), in 2016 the mass only.
        const auto t2 = [&](int n, bool hmotnost) { return rok == 2016 && !hmotnost ? ctvrt(n) : batQ(2016, n); };
        const struct {
            int cislo;
            const char* znacka;
            QStringList zeme;
        } znacky[] = {{2, "Škoda", {QStringLiteral("Německo"), QStringLiteral("Polsko")}}, {1, "Tatra", {}}};
        int strana = 2;
        for (const auto& z : znacky) {
            SCOPED_TRACE(z.znacka);
            const PdfPage p(pdf, strana++);
            const int m = z.cislo;
            EXPECT_EQ(p.beside(QStringLiteral("Výrobní značka:")), QString::fromUtf8(z.znacka));
            EXPECT_EQ(p.beside(QStringLiteral("Pořadové číslo:")), QString::number(m));
            EXPECT_EQ(boxy(p, "IČO:"), QStringLiteral("00025678"));
            for (int i = 0; i < 5; ++i) {
                QString ks = QString::number(m * 1000 + 1 + 2 * i);
                ks.insert(1, QLatin1Char(' '));
                EXPECT_EQ(p.row(QString::fromUtf8(tab1[i])), (QStringList{ks, t1(m * 100 + 2 + 2 * i)}))
                    << "table 1, " << tab1[i];
            }
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(p.row(QString::fromUtf8(nakladani[i])), QStringList{t1(m * 100 + 31 + i)})
                    << "table 1, " << nakladani[i];
            EXPECT_EQ(p.beside(QStringLiteral("Další sdělení:")), QStringLiteral("Sdělení ") + QString::fromUtf8(z.znacka));
            // Table 2: the countries, then the total row ("Celkem" of table 1 comes first).
            const auto radek = [&](int n) {
                return QStringList{t2(n, true), t2(n + 1, false), t2(n + 2, false), t2(n + 3, false)};
            };
            for (int k = 0; k < z.zeme.size(); ++k)
                EXPECT_EQ(p.row(z.zeme[k]), radek(m * 100 + 51 + 10 * k)) << z.zeme[k].toStdString();
            EXPECT_EQ(p.row(QStringLiteral("Celkem"), 1), radek(m * 100 + 71));
            EXPECT_TRUE(p.label(QStringLiteral("Celkem"), 2).isEmpty());
            if (z.zeme.isEmpty()) {
                EXPECT_TRUE(p.label(QStringLiteral("Německo")).isEmpty());
                EXPECT_TRUE(p.label(QStringLiteral("Polsko")).isEmpty());
            }
        }
    }
}

namespace {

// The electrical-equipment report (F_ODPRZ_EL, editions 2015 to 2022): every printed
// field a value of its own. Table 1: group g (its position in the edition's list, from 1)
// has the tonnes g*100 + 11, 13, 15, 17 ("n.25") and the pieces g*1000 + 12, 14, 16, 18 of
// own production, import, export and the Czech market. Tables 2 and 3: two blocks, group
// 4a (amounts from 5000 on) with two wastes, group 1 (from 7000 on) with an empty table 3.
// Table 4: group g from g*100 + 41 on. Table 5: eight files.
QStringList elSkupiny(int pRok) {
    return pRok <= 2018 ? QStringList{"1", "2", "3", "4a", "4b", "5", "5a", "6", "7", "8", "9", "10"}
                        : QStringList{"1", "2", "3", "4a", "4b", "5", "6"};
}

// Table 2's amounts in the order of its rows: the element path below tabulka2 (a capital
// initial where the edition of 2018 and earlier writes one, marked by '^').
const char* const kElTab2[] = {"mnozstviElektrozarizeniProSkupinu",
                               "mnozstviZpetneOdebranychElektrozarizeni/celkem",
                               "mnozstviZpetneOdebranychElektrozarizeni/^naSbernychDvorech",
                               "mnozstviZpetneOdebranychElektrozarizeni/^uPoslednichProdejcu",
                               "mnozstviZpetneOdebranychElektrozarizeni/^jinyZpusob",
                               "mnozstviOddeleneSebranychElektroodpadu/celkem",
                               "mnozstviOddeleneSebranychElektroodpadu/^naSbernychDvorech",
                               "mnozstviOddeleneSebranychElektroodpadu/^uPoslednichProdejcu",
                               "mnozstviOddeleneSebranychElektroodpadu/^uKonecnychUzivatelu",
                               "mnozstviOddeleneSebranychElektroodpadu/^jinyZpusob",
                               "zpusobNakladaniSElektroodpady/^zpusobNakladaniSElektroodpadyCelkem",
                               "zpusobNakladaniSElektrozarizenimi/^opetovnePouziti",
                               "zpusobNakladaniSElektroodpady/^materialoveVyuziti",
                               "zpusobNakladaniSElektroodpady/^energetickeVyuziti",
                               "zpusobNakladaniSElektroodpady/^odstraneni",
                               "zpusobNakladaniSElektroodpady/^odstraneniSpalovanim",
                               "zpusobNakladaniSElektroodpady/^jinyZpusobNakladani",
                               "zpusobNakladaniSElektroodpady/^mnozstviOdpaduPrevedeneZMinulehoRoku",
                               "zpusobNakladaniSElektroodpady/^zustatekNaSkladuKeDni31ProsinceVykazovanehoRoku"};
const char* const kElVyvoz2018[] = {"VyvozDoZemiEvropskeUnie", "VyvozMimoZemeEvropskeUnie"};
const char* const kElVyvoz[] = {"vyvozDoEuMaterialoveVyuziti", "vyvozDoEuOpetovnePouziti",
                                "vyvozMimoEuMaterialoveVyuziti", "vyvozMimoEuOpetovnePouziti"};
const char* const kElTab4[] = {"celkoveMnozstviZpracovanychElektroodpadu", "vyuzitiProcenta", "vyuzitiTuny",
                               "opetovnePouzitiProcenta", "opetovnePouzitiTuny", "materialoveVyuzitiProcenta",
                               "materialoveVyuzitiTuny"};
const char* const kElPrilohy[] = {"prilohaCestneProhlaseni", "prilohaSPopisemZmen", "prilohaSUvedenimHospodareni",
                                  "prilohaDokladOZarukach", "prilohaSPopisemZpusobu", "prilohaSeznamVyrobcu",
                                  "prilohaSeznamProvozovatelu", "prilohaJinePrilohy"};

// The amounts of a table-2 block from n on: amount i the tonnes n + 2i ("n.25") and the
// pieces n + 2i + 1.
QString elBlok(int pRok, const char* pSkupina, int n) {
    QMap<QString, QString> uzly;  // parent element -> its amounts
    QStringList poradi;
    QString hlavni;
    const auto castka = [&](const QString& pCesta, int i) {
        QString c = pCesta;
        const bool velke = pRok <= 2018;
        QString rodic, jmeno = c;
        if (c.contains(QLatin1Char('/'))) rodic = c.section(QLatin1Char('/'), 0, 0), jmeno = c.section(QLatin1Char('/'), 1);
        if (jmeno.startsWith(QLatin1Char('^'))) {
            jmeno.remove(0, 1);
            if (velke) jmeno[0] = jmeno[0].toUpper();
        }
        const QString xml = QStringLiteral("<%1><tuny>%2</tuny><kusy>%3</kusy></%1>")
                                .arg(jmeno, ctvrt(n + 2 * i))
                                .arg(n + 2 * i + 1);
        if (rodic.isEmpty()) {
            hlavni += xml;
            return;
        }
        if (!uzly.contains(rodic)) poradi << rodic;
        uzly[rodic] += xml;
    };
    int i = 0;
    for (const char* c : kElTab2) castka(QString::fromLatin1(c), i++);
    if (pRok <= 2018)
        for (const char* c : kElVyvoz2018) castka(QStringLiteral("zpusobNakladaniSElektroodpady/") + QLatin1String(c), i++);
    else
        for (const char* c : kElVyvoz) castka(QStringLiteral("zpusobNakladaniSElektroodpady/") + QLatin1String(c), i++);
    QString t2 = QStringLiteral("<tabulka2><skupinaElektrozarizeniVyberVycet>%1</skupinaElektrozarizeniVyberVycet>")
                     .arg(QString::fromLatin1(pSkupina)) +
                 hlavni;
    for (const QString& r : poradi) t2 += QStringLiteral("<%1>%2</%1>").arg(r, uzly[r]);
    return t2 + QStringLiteral("<poznamka>Poznámka skupiny %1</poznamka></tabulka2>").arg(n);
}

QString elUplny(int pRok) {
    const QStringList sk = elSkupiny(pRok);
    QString s2, s4;
    for (int g = 1; g <= sk.size(); ++g) {
        QString skupina = QStringLiteral("<jeSkupinaVybrana>%1</jeSkupinaVybrana>")
                              .arg(sk[g - 1] == QLatin1String("4a") || sk[g - 1] == QLatin1String("6") ? "true" : "false");
        int i = 0;
        for (const char* c : {"vlastniVyroba", "dovoz", "vyvoz", "uvedenoNaTrhVCr"}) {
            skupina += QStringLiteral("<%1><tuny>%2</tuny><ks>%3</ks></%1>")
                           .arg(QLatin1String(c), ctvrt(g * 100 + 11 + 2 * i))
                           .arg(g * 1000 + 12 + 2 * i);
            ++i;
        }
        s2 += QStringLiteral("<skupina%1>%2</skupina%1>").arg(sk[g - 1], skupina);
        QString t4;
        for (int k = 0; k < 7; ++k) t4 += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kElTab4[k]), ctvrt(g * 100 + 41 + k));
        s4 += QStringLiteral("<skupina%1>%2</skupina%1>").arg(sk[g - 1], t4);
    }
    const bool stary = pRok <= 2016;
    const QString icp = stary ? QStringLiteral("<cisloProvozu>P-77</cisloProvozu>") : QStringLiteral("<icp><icp>1001</icp></icp>");
    const QString partneri =
        QStringLiteral("<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>12345678</ic>%1"
                       "<nazev>Recyklace s.r.o.</nazev><ulice>Dlouhá</ulice><cisloPopisne>1</cisloPopisne>"
                       "<cisloOrientacni>2</cisloOrientacni><iczuj>554782</iczuj><obecNazev>Praha</obecNazev>"
                       "<psc>11000</psc></subjekt></partner></partnerSeq>"
                       "<partnerSeq><partnerIndex>2</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod>"
                       "<statNazev>Německo</statNazev></zahranicniSubjekt></partner></partnerSeq>")
            .arg(icp);
    const auto radek = [&](const char* pMnozstvi, const char* pKod, int pPartner, const char* pUcel) {
        return QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>%1</celkoveMnozstviOdpadu><kodZpusobuNakladani><kod>%2"
                              "</kod></kodZpusobuNakladani><partnerIndex>%3</partnerIndex>%4</bilanceSeq>")
            .arg(QLatin1String(pMnozstvi), QLatin1String(pKod))
            .arg(pPartner)
            .arg(pRok >= 2019 ? QStringLiteral("<ucelVyuziti>%1</ucelVyuziti>").arg(QLatin1String(pUcel)) : QString());
    };
    const QString tab3 =
        QStringLiteral("<tabulka3><odpadList3Seq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazené zařízení</nazev>"
                       "</katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>N_O</kategorieOdpaduVyberVycet>%1%2"
                       "</odpadList3Seq><odpadList3Seq><katalogoveCisloOdpadu><kod>160214</kod><nazev>Jiná zařízení"
                       "</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O</kategorieOdpaduVyberVycet>%3"
                       "</odpadList3Seq></tabulka3>")
            .arg(radek("1234.5", "R4", 1, "R4abZ"), radek("6.75", "R13", 2, "R5cdZ"), radek("321", "D10", 1, "D1efZ"));
    const QString sekce3 = QStringLiteral("<sekce3><tabulka2a3Seq>%1%2</tabulka2a3Seq><tabulka2a3Seq>%3<tabulka3/>"
                                          "</tabulka2a3Seq>%4</sekce3>")
                               .arg(elBlok(pRok, "SKUPINA_4A", 5001), tab3, elBlok(pRok, "SKUPINA_1", 7001), partneri);
    QString s5;
    for (int n = 0; n < 8; ++n)
        s5 += QStringLiteral("<%1><formFileKey>k%2</formFileKey><fileName>priloha%2.pdf</fileName></%1>")
                  .arg(QLatin1String(kElPrilohy[n]))
                  .arg(n + 1);
    QString s1 = sekce1Xml(QString::number(pRok))
                     .replace("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>",
                              stary ? "<ohlasovatelOstatni><orp>1234</orp><cznace>38.21</cznace></ohlasovatelOstatni>"
                                    : "<ohlasovatelOstatni><orp>1234</orp></ohlasovatelOstatni>")
                     .replace("<evidencniCisloPovinneOsoby>OS-123</evidencniCisloPovinneOsoby>",
                              "<evidencniCisloVyrobce>EV-98765432</evidencniCisloVyrobce>")
                     .replace("</telefon></kontakt>",
                              "</telefon><fax><predvolba>+421</predvolba><cislo>987654321</cislo></fax></kontakt>")
                     // The basic unit and the IČZÚJ of the address differ: the edition of
                     // 2015 prints the IČZÚJ, the later ones the basic unit.
                     .replace("<zujKod>554782</zujKod>", "<zujKod>554782</zujKod><iczujKod>500054</iczujKod>");
    if (stary)
        s1.replace("</sekce1>", "<zaSpravnost><jmeno>Petr</jmeno><prijmeni>Dvořák</prijmeni></zaSpravnost></sekce1>");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_EL version=\"%1\" revision=\"1\">"
                          "%2<sekce2>%3</sekce2>%4<sekce4>%5</sekce4><sekce5>%6</sekce5></F_ODPRZ_EL>")
        .arg(QString::number(pRok), s1, s2, sekce3, s4, s5);
}

// A whole number as the forms print it, the thousands parted by a blank.
QString elCele(int n) {
    QString t = QString::number(n);
    for (int i = int(t.size()) - 3; i > 0; i -= 3) t.insert(i, QLatin1Char(' '));
    return t;
}

// The y of a label's first word on the page; -1 when it is not there.
double elY(const PdfPage& p, const QString& pLabel, int nth = 0) {
    const QList<int> l = p.label(pLabel, nth);
    return l.isEmpty() ? -1 : p.words()[l.first()].y0;
}

// The words of table 3's row pCislo (its order number, the leftmost word of that text below
// pOd) down to the next row's number, line by line, left to right; empty when no row has
// the number.
QList<nerta::testing::PdfWord> elPasmo(const PdfPage& p, int pCislo, double pOd) {
    const auto radek = [&](int n) {
        double y = -1, x = 1e9;
        for (const auto& w : p.words())
            if (w.text == QString::number(n) && w.y0 > pOd && w.x0 < x) x = w.x0, y = w.y0;
        return y;
    };
    const double od = radek(pCislo), dalsi = radek(pCislo + 1);
    if (od < 0) return {};
    const double konec = dalsi > od ? dalsi : 1e9;
    QList<nerta::testing::PdfWord> v;
    for (const auto& w : p.words())
        if (w.y0 >= od - 2 && w.y0 < konec - 2) v << w;
    std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.yc() - b.yc()) > 2) return a.yc() < b.yc();
        return a.x0 < b.x0;
    });
    return v;
}

// The texts of words joined by blanks.
QString elSlova(const QList<nerta::testing::PdfWord>& pSlova) {
    QStringList t;
    for (const auto& w : pSlova) t << w.text;
    return t.join(QLatin1Char(' '));
}

class UmisteniEl : public TOdberTest {};

}  // namespace

TEST_F(UmisteniEl, EveryValueOfEveryEditionStandsBesideItsLabelOrInItsColumn) {
    // Table 2's row labels in the order of kElTab2 and the export rows (a repeated label by
    // its occurrence).
    const struct {
        const char* label;
        int nth;
    } tab2[] = {{"Množství elektrozařízení, na které se vztahuje povinnost zpětného odběru", 0},
                {"Zpětně odebraná elektrozařízení celkem", 0},
                {"- na sběrných dvorech", 0},
                {"- u posledních prodejců", 0},
                {"- jiným způsobem", 0},
                {"Odděleně sebrané elektroodpady celkem", 0},
                {"- na sběrných dvorech", 1},
                {"- u posledních prodejců", 1},
                {"- u konečných uživatelů", 0},
                {"- jiným způsobem", 1},
                {"Způsob nakládání s elektroodpady celkem", 0},
                {"- opětovné použití elektrozařízení", 0},
                {"- materiálové využití", 0},
                {"- energetické využití", 0},
                {"- odstranění", 0},
                {"- odstranění spalováním", 0},
                {"- jiný způsob nakládání", 0},
                {"Množství odpadu převedené z minulého roku", 0},
                {"Zůstatek na skladu ke dni 31. prosince vykazovaného roku", 0}};
    const char* const vyvoz2018[] = {"Vývoz do zemí Evropské unie", "Vývoz mimo země Evropské unie"};
    const char* const vyvoz[] = {"Vývoz do EU - materiálové využití", "Vývoz do EU - opětovné použití",
                                 "Vývoz mimo EU - materiálové využití", "Vývoz mimo EU - opětovné použití"};
    const char* const prilohy[] = {"Čestné prohlášení",         "Příloha s popisem změn", "Příloha s uvedením hospodaření",
                                   "Doklad o zárukách",         "Příloha s popisem způsobu", "Seznam výrobců",
                                   "Seznam provozovatelů",      "Jiné přílohy"};
    for (int rok : {2015, 2016, 2017, 2018, 2019, 2020, 2021, 2022}) {
        SCOPED_TRACE(rok);
        QTemporaryDir out;
        QString pdf;
        tiskBezHlaseni(TXmlFixture(elUplny(rok)).write(dir, QStringLiteral("el_umisteni_%1.xml").arg(rok)), out, &pdf);
        ASSERT_EQ(pdfPageCount(pdf), 5);
        // Tonnes with four decimals (2016 three), pieces whole and grouped; the edition of
        // 2015 prints every number as the file writes it.
        const bool jakVSouboru = rok == 2015;
        const auto t = [&](int n) { return jakVSouboru ? ctvrt(n) : batQ(rok, n); };
        const auto ks = [&](int n) { return jakVSouboru ? QString::number(n) : elCele(n); };

        // Page 1: section 1, the producer's number in twelve boxes and the ORP in four.
        const PdfPage p1(pdf, 1);
        const struct {
            const char* label;
            QString value;
        } vedle[] = {
            {"Vykazovaný rok", QString::number(rok)},
            {"Počet listů roční zprávy celkem", QStringLiteral("5")},
            {"Výrobce / provozovatel kolektivního systému:", QStringLiteral("Pneuservis Žluťoučký a.s.")},
            // 2015: the street and the house number parted by a comma, without the
            // orientation number; the telephone and fax numbers without their prefixes.
            {"Ulice, č.p.:", jakVSouboru ? QStringLiteral("Dlouhá, 12") : QStringLiteral("Dlouhá 12/3")},
            {"Obec:", QStringLiteral("Praha")},
            {"Hlášení vyplnil:", QStringLiteral("Jan Novák")},
            {"Telefon:", jakVSouboru ? QStringLiteral("123456789") : QStringLiteral("+420 123456789")},
            {"E-mail:", QStringLiteral("jan@example.cz")},
            {"Fax:", jakVSouboru ? QStringLiteral("987654321") : QStringLiteral("+421 987654321")},
        };
        for (const auto& b : vedle)
            EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), b.value) << "page 1, beside " << b.label;
        EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
        EXPECT_EQ(boxy(p1, "PSČ:"), QStringLiteral("11000"));
        // The ZÚJ boxes: the IČZÚJ of the address in 2015, the basic unit's code later.
        EXPECT_EQ(boxy(p1, "IČZÚJ:"), jakVSouboru ? QStringLiteral("500054") : QStringLiteral("554782"));
        EXPECT_EQ(boxy(p1, "Datum vyhotovení:"), QStringLiteral("050321"));
        EXPECT_EQ(boxy(p1, "Evidenční číslo výrobce - Seznam:"), QStringLiteral("EV-98765432"));
        EXPECT_EQ(boxy(p1, "Kód ORP:"), QStringLiteral("1234"));
        // Who answers for the data and the CZ-NACE: the editions of 2015 and 2016 only.
        if (rok <= 2016) {
            EXPECT_EQ(p1.beside(QStringLiteral("Za správnost:")), QStringLiteral("Petr Dvořák"));
            EXPECT_EQ(p1.beside(QStringLiteral("CZ-NACE:")), QStringLiteral("38.21"));
        } else {
            EXPECT_TRUE(p1.label(QStringLiteral("Za správnost:")).isEmpty());
            EXPECT_TRUE(p1.label(QStringLiteral("38.21")).isEmpty());
        }
        // Table 1: each group's row, the tonnes and pieces of own production, import, export
        // and the Czech market; the cross in the column "Vybr." of the groups selected (4a
        // and 6) only.
        const QImage obraz = nerta::testing::pdfPicture(pdf, 1);
        ASSERT_FALSE(obraz.isNull());
        const QList<int> vybr = p1.label(QStringLiteral("Vybr."));
        ASSERT_EQ(vybr.size(), 1);
        const double xVybr = p1.words()[vybr.first()].xc();
        const QStringList sk = elSkupiny(rok);
        for (int g = 1; g <= sk.size(); ++g) {
            const QString k = sk[g - 1];
            SCOPED_TRACE(k.toStdString());
            QStringList bunky;
            for (int i = 0; i < 4; ++i) bunky << t(g * 100 + 11 + 2 * i) << ks(g * 1000 + 12 + 2 * i);
            EXPECT_EQ(p1.row(k + QLatin1Char('.')), bunky);
            const QList<int> l = p1.label(k + QLatin1Char('.'));
            ASSERT_EQ(l.size(), 1);
            EXPECT_EQ(nerta::testing::inked(obraz, xVybr, p1.words()[l.first()].yc()),
                      k == QLatin1String("4a") || k == QLatin1String("6"));
        }

        // Pages 2 and 3: the blocks of tables 2 and 3 in the file's order, group 4a with
        // three handling rows, group 1 with the empty row of its table 3 (number 4).
        const struct {
            const char* skupina;
            int od;
        } bloky[] = {{"4a", 5001}, {"1", 7001}};
        for (int b = 0; b < 2; ++b) {
            SCOPED_TRACE(bloky[b].skupina);
            const PdfPage p(pdf, 2 + b);
            EXPECT_EQ(p.beside(QStringLiteral("Skupina:")), QString::fromLatin1(bloky[b].skupina));
            EXPECT_EQ(p.beside(QStringLiteral("Počet listů tabulky č. 3")), QStringLiteral("1"));
            int i = 0;
            const auto radek = [&](const char* pLabel, int nth) {
                const int n = bloky[b].od + 2 * i++;
                EXPECT_EQ(p.row(QString::fromUtf8(pLabel), nth), (QStringList{t(n), ks(n + 1)}))
                    << "table 2, " << pLabel << " #" << nth;
            };
            for (const auto& r : tab2) radek(r.label, r.nth);
            if (rok <= 2018)
                for (const char* r : vyvoz2018) radek(r, 0);
            else
                for (const char* r : vyvoz) radek(r, 0);
            // The other edition's export rows are not there.
            const QStringList jine = rok <= 2018 ? QStringList{QString::fromUtf8(vyvoz[0]), QString::fromUtf8(vyvoz[2])}
                                                 : QStringList{QString::fromUtf8(vyvoz2018[0]),
                                                               QString::fromUtf8(vyvoz2018[1])};
            for (const QString& r : jine) EXPECT_TRUE(p.label(r).isEmpty()) << r.toStdString();
            EXPECT_EQ(p.beside(QStringLiteral("Poznámka:")), QStringLiteral("Poznámka skupiny %1").arg(bloky[b].od));

            // Table 3 below its heading: a row's cells on its first line (number, waste code,
            // category, name, the quantity a blank from the handling code, the partner's first
            // line, the purpose of recovery from 2019 on), then the whole row line by line.
            const double od = elY(p, QStringLiteral("Tabulka č. 3 - Údaje o způsobech nakládání s elektroodpady"));
            ASSERT_GT(od, 0);
            if (b == 1) {
                EXPECT_EQ(elSlova(elPasmo(p, 4, od)), QStringLiteral("4"));
                EXPECT_TRUE(p.label(QStringLiteral("200135")).isEmpty());
                continue;
            }
            const bool ucel = rok >= 2019;
            const QString firma = rok <= 2016
                                      ? QStringLiteral("(Firma) 12345678, Recyklace s.r.o., P-77, Dlouhá, 11000, Praha, 554782")
                                      : QStringLiteral("(Firma) 12345678, Recyklace s.r.o., 1001, Dlouhá, 1/2, 11000, Praha, "
                                                       "554782");
            const auto mn = [&](const char* pText, const char* pSurove) {
                if (jakVSouboru) return QString::fromLatin1(pSurove);
                return rok == 2016 ? QString::fromUtf8(pText).chopped(1) : QString::fromUtf8(pText);
            };
            // Number, waste code, category, name, the quantity a blank from the handling
            // code; the partner; the purpose of recovery (from 2019 on), its first four
            // characters.
            const struct {
                QStringList bunky;
                QString partner;
                const char* ucel;
            } tab3[] = {
                {{"1", "200135", "N/O", "Vyřazené zařízení", mn("1 234,5000", "1234.5") + QStringLiteral(" R4")}, firma, "R4ab"},
                {{"2", "200135", "N/O", "Vyřazené zařízení", mn("6,7500", "6.75") + QStringLiteral(" R13")},
                 QStringLiteral("(Zahraniční subjekt) DE Německo"), "R5cd"},
                {{"3", "160214", "O", "Jiná zařízení", QStringLiteral("321 D10")}, firma, "D1ef"},
            };
            for (int r = 0; r < 3; ++r) {
                SCOPED_TRACE(r + 1);
                // The first line: the cells up to the partner, then the partner's first line
                // and, from 2019, the purpose.
                const QStringList bunky = p.rowBelow(QString::number(r + 1), od);
                ASSERT_EQ(bunky.size(), ucel ? 7 : 6) << bunky.join(QStringLiteral(" | ")).toStdString();
                EXPECT_EQ(bunky.mid(0, 5), tab3[r].bunky);
                if (ucel) {
                    EXPECT_EQ(bunky.last(), QString::fromLatin1(tab3[r].ucel));
                }
                // The partner: the row's words from the partner's column on, but for the
                // purpose, line by line (the column wraps it).
                const QList<nerta::testing::PdfWord> pasmo = elPasmo(p, r + 1, od);
                double x = -1;
                for (const auto& w : pasmo)
                    if (w.text == QLatin1String("(Firma)") || w.text == QStringLiteral("(Zahraniční")) {
                        x = w.x0;
                        break;
                    }
                ASSERT_GT(x, 0);
                QList<nerta::testing::PdfWord> partner;
                for (const auto& w : pasmo)
                    if (w.x0 >= x - 1 && !(ucel && w.text == QLatin1String(tab3[r].ucel))) partner << w;
                EXPECT_EQ(elSlova(partner), tab3[r].partner);
                // Nothing else in the row.
                EXPECT_EQ(pasmo.size() - partner.size(),
                          qsizetype(tab3[r].bunky.join(QLatin1Char(' ')).split(QLatin1Char(' ')).size() + (ucel ? 1 : 0)));
            }
            EXPECT_TRUE(elPasmo(p, 4, od).isEmpty());
            EXPECT_EQ(p.label(QStringLiteral("Účel")).isEmpty(), !ucel);
        }

        // Page 4: table 4, a row for each group, its seven values in their columns.
        const PdfPage p4(pdf, 4);
        EXPECT_EQ(p4.beside(QStringLiteral("Počet listů tabulky č. 4")), QStringLiteral("1"));
        const double hlavicka4 = elY(p4, QStringLiteral("elektroodpadů (t)"));
        ASSERT_GT(hlavicka4, 0);
        for (int g = 1; g <= sk.size(); ++g) {
            QStringList bunky{sk[g - 1]};
            for (int k = 0; k < 7; ++k) bunky << t(g * 100 + 41 + k);
            EXPECT_EQ(p4.rowBelow(sk[g - 1], hlavicka4), bunky) << "table 4, group " << sk[g - 1].toStdString();
        }

        // Page 5: table 5, each annex's file beside its name, in its numbered row.
        const PdfPage p5(pdf, 5);
        for (int n = 0; n < 8; ++n) {
            EXPECT_EQ(p5.row(QString::fromUtf8(prilohy[n])), QStringList{QStringLiteral("priloha%1.pdf").arg(n + 1)})
                << prilohy[n];
            EXPECT_EQ(vlevo(p5, QString::fromUtf8(prilohy[n])), QString::number(n + 1)) << prilohy[n];
        }
    }
}
