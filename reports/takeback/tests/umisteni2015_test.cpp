// Every printed value of the take-back reports of the 2015 design found where its form
// puts it: a report file in which each printed field holds a value of its own, printed
// through the reader into a PDF, each value looked up beside its label, in its column or
// in its numbered table column (the words and their boxes as pdftotext gives them). The
// 2015 forms print their amounts as written.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "OdberTestUtil.h"
#include "OdberUmisteniTest.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

using namespace odbertest;
using nerta::testing::PdfPage;

namespace {

// Section 1 of the 2015 design, shared by the take-back reports of that year.
QString sekce1() {
    return QStringLiteral(
        "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2015</rok>"
        "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Pneuservis Žluťoučký a.s.</nazev>"
        "<ic>25678</ic></pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
        "<adresaCr><ulice>Dlouhá</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3</cisloOrientacni>"
        "<psc>11000</psc><zujNazev>Praha</zujNazev><zujKod>554782</zujKod><iczujKod>500054</iczujKod></adresaCr>"
        "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
        "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt>"
        "<email>jan@example.cz</email><telefon><predvolba>+420</predvolba><cislo>123456789</cislo>"
        "</telefon><fax><predvolba>+421</predvolba><cislo>987654321</cislo></fax></kontakt>"
        "<datumVyplneni>2016-03-05</datumVyplneni></hlaseniVyplnil>"
        "<poznamky>Řádek jedna</poznamky></sekce1>");
}

QString pneu() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_PNEU version=\"2015\" revision=\"1\">%1"
               "<sekce2><tabulka1a2><tabulka1>"
               "<mnozstviPneumatikUvedenychNaTrhVTunach>1234.5</mnozstviPneumatikUvedenychNaTrhVTunach>"
               "<celkoveMnozstviZpetneOdebranychPneumatik><obec>10.25</obec><prumysl>20</prumysl>"
               "<obchod>30.5</obchod><celkem>60.75</celkem><urovenZpetnehoOdberu>85.1</urovenZpetnehoOdberu>"
               "</celkoveMnozstviZpetneOdebranychPneumatik>"
               "<zpusobNakladaniSeZpetneOdebranymiPneumatikami>"
               "<prevodZeSkladuK31ProsinciPredchozihoObdobi>5.5</prevodZeSkladuK31ProsinciPredchozihoObdobi>"
               "<opetovnePouziti>1</opetovnePouziti>"
               "<materialoveVyuziti>2</materialoveVyuziti><energetickeVyuziti>3</energetickeVyuziti>"
               "<odstraneniSpalovanim>4</odstraneniSpalovanim><jinyZpusobNakladani>7</jinyZpusobNakladani>"
               "<zustatekNaSkladuK31ProsinciVykazovanehoRoku>6.125</zustatekNaSkladuK31ProsinciVykazovanehoRoku>"
               "</zpusobNakladaniSeZpetneOdebranymiPneumatikami></tabulka1>"
               "<tabulka2>"
               "<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>1234.5</predaneMnozstvi>"
               "<partner><subjekt><ic>12345678</ic><cisloProvozu>PR-7</cisloProvozu>"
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
               "<komentar>Komentář ke zprávě</komentar></sekce3></F_ODPRZ_PNEU>")
        .arg(sekce1());
}

// The vehicle report of 2015: two makes in the order 2, 1, every quantity its own number
// (make m: pieces m*1000 + 1 on, tonnes m*100 + 2 on with a quarter), the first make with
// two export countries and the total row, the second with the total row alone. The
// design of 2015 writes no country code and no check box of the total.
const VozNavrh kVoz2015{false, false};

// pVolba: the text of vyrobceNeboAkreditovanyZastupceVyberVycet.
QString voz(const char* pVolba = "VYROBCE") {
    const QString s1 = sekce1().replace(
        QStringLiteral("<hlaseniVyplnil>"),
        QStringLiteral("<ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>%1"
                       "</vyrobceNeboAkreditovanyZastupceVyberVycet></ohlasovatelOstatni><hlaseniVyplnil>")
            .arg(QString::fromLatin1(pVolba)));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_VOZ version=\"2015\" revision=\"1\">"
                          "%1<sekce2>%2%3</sekce2></F_ODPRZ_VOZ>")
        .arg(s1, vozZnacka(kVoz2015, 2, "Škoda", true), vozZnacka(kVoz2015, 1, "Tatra", false));
}

// The battery report of 2015 with all three groups: every value its own number n,
// written "n.5" (as written it prints); table 2 from 201, table 3 301 to 304, table 4 of
// group g from g*1000 + 401, table 5 of group g a Czech partner with g*1000 + 501 and a
// foreign one with g*1000 + 502, table 6 of group g from g*1000 + 601 (type t: + 10*(t-1)
// + 0, 1, 2).
const char* const kBatTab2Sk2[] = {"olovene", "niklKadmiove", "jine", "celkem"};
// Table 4 of 2015, in the order of its rows.
const char* const kBatTab4[] = {"mnozstviOdObci",
                                "mnozstviUPoslednichProdejcu",
                                "mnozstviJinyZpusobZajisteni",
                                "mnozstviOdZpracovateluEl",
                                "mnozstviOdZpracovateluAV",
                                "mnozstvi",
                                "mnozstviSkladoveZasoby",
                                "zpusobNakladaniMaterVyuziti",
                                "zpusobNakladaniEnergVyuziti",
                                "zpusobNakladaniOdstraneni",
                                "zpusobNakladaniSpalovani",
                                "zpusobNakladaniNaSkladu",
                                "zpusobNakladaniVyvozDoEU",
                                "zpusobNakladaniVyvozMimoEU",
                                "DosazenaUrovenZpetOdberu"};
QString pul(int n) { return QStringLiteral("%1.5").arg(n); }

QString bat() {
    QString s2 = QStringLiteral("<sekce2><vyber1>true</vyber1><vyber2>true</vyber2><vyber3>true</vyber3><skupina1>");
    QString pri, sek;
    for (int i = 0; i < 12; ++i)
        (i < 6 ? pri : sek) += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab2[i][1]), pul(201 + i));
    s2 += QStringLiteral("<primarni>%1</primarni><sekundarni>%2</sekundarni></skupina1><skupina2>").arg(pri, sek);
    for (int i = 0; i < 4; ++i) s2 += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab2Sk2[i]), pul(221 + i));
    s2 += QStringLiteral("</skupina2><skupina3>");
    for (int i = 0; i < 3; ++i) s2 += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab2Sk3[i]), pul(231 + i));
    s2 += QStringLiteral("</skupina3></sekce2>");
    QString skupiny;
    for (int g = 1; g <= 3; ++g) {
        QString sk = QStringLiteral("<skupina%1>").arg(g);
        if (g == 1)
            sk += QStringLiteral("<sekce3><obdobiX1>%1</obdobiX1><obdobiX2>%2</obdobiX2><obdobiX3>%3</obdobiX3>"
                                 "<celkem>%4</celkem></sekce3>")
                      .arg(pul(301), pul(302), pul(303), pul(304));
        sk += QStringLiteral("<sekce4>");
        for (int i = 0; i < 15; ++i)
            sk += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(kBatTab4[i]), pul(g * 1000 + 401 + i));
        sk += QStringLiteral("</sekce4><sekce5>");
        sk += QStringLiteral("<zaznam><zpusobNakladaniKod>R%1</zpusobNakladaniKod><predaneMnozstvi>%2</predaneMnozstvi>"
                             "<partner><subjekt><ic>1234567%1</ic><cisloProvozu>P%1</cisloProvozu>"
                             "<nazev>Recyklace %1 a.s.</nazev><ulice>Dlouhá</ulice><cisloPopisne>1%1</cisloPopisne>"
                             "<cisloOrientacni>%1b</cisloOrientacni><psc>1100%1</psc><obecNazev>Praha</obecNazev>"
                             "<iczuj>55478%1</iczuj></subjekt></partner></zaznam><zaznam><zpusobNakladaniKod>D1%1"
                             "</zpusobNakladaniKod><predaneMnozstvi>%3</predaneMnozstvi><partner><zahranicniSubjekt>"
                             "<statKod>D%1</statKod><statNazev>Země %1</statNazev></zahranicniSubjekt></partner>"
                             "</zaznam>")
                  .arg(g)
                  .arg(pul(g * 1000 + 501), pul(g * 1000 + 502));
        sk += QStringLiteral("</sekce5><sekce6>");
        for (int t = 0; t < 4; ++t)
            sk += QStringLiteral("<%1><zpracovavaneMnozstvi>%2</zpracovavaneMnozstvi><materialoveVyuziti>%3"
                                 "</materialoveVyuziti><ucinnost>%4</ucinnost></%1>")
                      .arg(QLatin1String(kBatTab6[t]), pul(g * 1000 + 601 + 10 * t), pul(g * 1000 + 602 + 10 * t),
                           pul(g * 1000 + 603 + 10 * t));
        skupiny += sk + QStringLiteral("</sekce6></skupina%1>").arg(g);
    }
    QString s8;
    for (int n = 1; n <= 8; ++n)
        s8 += QStringLiteral("<priloha%1><url>https://example.cz/%1</url><soubor><fileName>p%1.pdf</fileName></soubor>"
                             "</priloha%1>")
                  .arg(n);
    const QString s1 = sekce1().replace(
        QStringLiteral("<hlaseniVyplnil>"),
        QStringLiteral("<ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>INDIVIDUALNI"
                       "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni><hlaseniVyplnil>"))
                           .replace(QStringLiteral("<poznamky>"),
                                    QStringLiteral("<zaSpravnost><jmeno>Petr</jmeno><prijmeni>Dvořák</prijmeni>"
                                                   "</zaSpravnost><poznamky>"));
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_BAT version=\"2015\" revision=\"1\">%1%2%3"
               "<sekce7><zaznam><cislo>1</cislo><vyrobce>Baterie s.r.o.</vyrobce><ico>1234</ico></zaznam>"
               "<zaznam><cislo>2</cislo><vyrobce>Články a.s.</vyrobce><ico>7654321</ico></zaznam></sekce7>"
               "<sekce8>%4<poznamky>Poznámka k zprávě</poznamky><soubor><fileName>prvni.pdf</fileName></soubor>"
               "<soubor><fileName>druhy.pdf</fileName></soubor></sekce8></F_ODPRZ_BAT>")
        .arg(s1, s2, skupiny, s8);
}

// The number of the "(tuny)" column (1 or 2) a row's value stands under: the heading
// whose middle is nearer to the value's; 0 when the row has no value.
int sloupecTun(const PdfPage& p, const char* pLabel) {
    QList<double> tuny;
    for (const auto& w : p.words())
        if (w.text == QLatin1String("(tuny)")) tuny << w.xc();
    const QList<int> l = p.label(QString::fromUtf8(pLabel));
    if (tuny.size() != 2 || l.isEmpty()) return -1;
    const auto& k = p.words()[l.last()];
    for (const auto& w : p.words())
        if (std::abs(w.yc() - k.yc()) < 2 && w.x0 > k.x1)
            return std::abs(w.xc() - tuny[0]) < std::abs(w.xc() - tuny[1]) ? 1 : 2;
    return 0;
}

class Umisteni2015 : public TOdberTest {};

}  // namespace

// The tyre report of 2015: section 1 from the records of the 2015 section (the street and
// house number parted by a comma, the telephone and fax without their prefixes, the IČO
// filled up to eight digits, the ZÚJ code, the date day, month and the year's last two
// digits in boxes), table 1 as written, each value in its column, table 2 in its numbered
// columns with the partner in three lines, the four attachments and the comment.
TEST_F(Umisteni2015, EveryValueOfTheTyreReportStandsBesideItsLabelOrInItsColumn) {
    QTemporaryDir out;
    QString pdf;
    tiskBezHlaseni(TXmlFixture(pneu()).write(dir, QStringLiteral("pneu2015.xml")), out, &pdf);
    ASSERT_EQ(pdfPageCount(pdf), 3);
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
        int sloupec;  // the "(tuny)" column of a table-1 row; 0 outside the table
    } vedle[] = {
        {"Vykazovaný rok", "2015", 0},
        {"Počet listů roční zprávy celkem", "3", 0},
        {"Povinná osoba:", "Pneuservis Žluťoučký a.s.", 0},
        {"Ulice, č.p. :", "Dlouhá, 12", 0},
        {"Obec:", "Praha", 0},
        {"Hlášení vyplnil:", "Jan Novák", 0},
        {"Telefon:", "123456789", 0},
        {"E-mail:", "jan@example.cz", 0},
        {"Fax:", "987654321", 0},
        {"Poznámky:", "Řádek jedna", 0},
        {"Množství pneumatik uvedených na trh v tunách:", "1234.5", 1},
        {"- obec", "10.25", 1},
        {"- průmysl", "20", 1},
        {"- obchod", "30.5", 1},
        {"Celkem", "60.75", 1},
        {"Úroveň zpětného odběru (%)", "85.1", 1},
        {"- převod ze skladu k 31. prosinci předchozího roku (C00)", "5.5", 2},
        {"- opětovné použití (N8, N15)", "1", 2},
        {"- materiálové využití (R3, R4, R5, R8, R11, N1, N7, N10, N17)", "2", 2},
        {"- energetické využití (R1)", "3", 2},
        {"- odstranění spalováním (D10)", "4", 2},
        {"- jiný způsob nakládání (N11, N12)", "7", 2},
        {"- zůstatek na skladu k 31. prosinci vykazovaného roku (R13, D15, N5)", "6.125", 2},
    };
    for (const auto& b : vedle) {
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, beside " << b.label;
        if (b.sloupec) {
            EXPECT_EQ(sloupecTun(p1, b.label), b.sloupec) << b.label;
        }
    }
    EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
    EXPECT_EQ(boxy(p1, "PSČ:"), QStringLiteral("11000"));
    EXPECT_EQ(boxy(p1, "IČZÚJ:"), QStringLiteral("554782"));
    EXPECT_EQ(boxy(p1, "Datum vyhotovení:"), QStringLiteral("050316"));

    const PdfPage p2(pdf, 2);
    EXPECT_EQ(boxy(p2, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
    EXPECT_EQ(boxy(p2, "IČZÚJ:", "List"), QStringLiteral("554782"));
    const nerta::testing::PdfTable t = p2.table(3);
    ASSERT_TRUE(t.found());
    EXPECT_EQ(t.rowKeys(), (QStringList{"R3", "R1"}));
    EXPECT_EQ(t.cell(QStringLiteral("R3"), 2), QStringLiteral("1234.5"));
    EXPECT_EQ(t.cell(QStringLiteral("R3"), 3),
              QStringLiteral("12345678, PR-7, Recyklace Ústí s.r.o. Průmyslová, 12 554791, Ústí nad Labem, 40001"));
    EXPECT_EQ(t.cell(QStringLiteral("R1"), 2), QStringLiteral("12345"));
    EXPECT_EQ(t.cell(QStringLiteral("R1"), 3), QStringLiteral("DE Německo"));

    const PdfPage p3(pdf, 3);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(p3.row(QStringLiteral("https://example.cz/%1").arg(n)), QStringList{QStringLiteral("p%1.pdf").arg(n)});
    }
    // Each attachment in the row of its number.
    const QString text = nerta::testing::pdfText(pdf, 3);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1 Seznam míst zpětného odběru odpadních pneumatik +"
                                                                "https://example.cz/1 +p1.pdf"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("3 Seznam sdružených povinných osob +"
                                                                "https://example.cz/3 +p3.pdf"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("4 Jiné přílohy +https://example.cz/4 +p4.pdf"))));
    EXPECT_EQ(p3.beside(QStringLiteral("Komentář:")), QStringLiteral("Komentář ke zprávě"));
}

// The vehicle report of 2015: page 1 from the records of the 2015 section, a page for
// each make in the document's order with table 1 (pieces and tonnes in their columns, the
// handling in tonnes) and table 2 (the export countries, then the total row), every
// quantity as written.
TEST_F(Umisteni2015, EveryValueOfTheVehicleReportStandsBesideItsLabelOrInItsColumn) {
    QTemporaryDir out;
    QString pdf;
    tiskBezHlaseni(TXmlFixture(voz()).write(dir, QStringLiteral("voz2015.xml")), out, &pdf);
    ASSERT_EQ(pdfPageCount(pdf), 3);
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {
        {"Vykazovaný rok:", "2015"},
        {"Počet listů roční zprávy celkem", "3"},
        {"Výrobce / akreditovaný zástupce:", "Pneuservis Žluťoučký a.s."},
        {"Ulice, č.p.:", "Dlouhá, 12"},
        {"Obec:", "Praha"},
        {"Hlášení vyplnil:", "Jan Novák"},
        {"Telefon:", "123456789"},
        {"E-mail:", "jan@example.cz"},
        {"Fax:", "987654321"},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, beside " << b.label;
    EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
    EXPECT_EQ(boxy(p1, "PSČ:"), QStringLiteral("11000"));
    EXPECT_EQ(boxy(p1, "IČZÚJ:"), QStringLiteral("554782"));
    EXPECT_EQ(boxy(p1, "Datum vyhotovení:"), QStringLiteral("050316"));

    const char* const tab1[] = {"Množství vybraných vozidel uvedených na trh", "Celkem sebraných vybraných autovraků",
                                "- z toho zpracováno v ČR", "- z toho přepraveno do členského státu EU z ČR",
                                "- z toho vyvezeno do státu, který není členským státem EU"};
    const char* const nakladani[] = {"Převod ze skladu",    "Opětovné použití", "Materiálové využití",
                                     "Energetické využití", "Odstranění",
                                     "Zůstatek na skladu k 31. prosinci vykazovaného roku"};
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
        // Pieces under "ks", tonnes under "t".
        const auto stred = [&](const char* pText) {
            const QList<int> l = p.label(QString::fromLatin1(pText));
            return l.isEmpty() ? -1e9 : p.words()[l.last()].xc();
        };
        const double ks = stred("ks"), t = stred("t");
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(tab1[i]);
            const QString kusu = QString::number(m * 1000 + 1 + 2 * i), tun = ctvrt(m * 100 + 2 + 2 * i);
            EXPECT_EQ(p.row(QString::fromUtf8(tab1[i])), (QStringList{kusu, tun}));
            for (const auto& w : p.words()) {
                if (w.text == kusu) {
                    EXPECT_LT(std::abs(w.xc() - ks), std::abs(w.xc() - t));
                }
                if (w.text == tun) {
                    EXPECT_LT(std::abs(w.xc() - t), std::abs(w.xc() - ks));
                }
            }
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(p.row(QString::fromUtf8(nakladani[i])), QStringList{ctvrt(m * 100 + 31 + i)}) << nakladani[i];
        EXPECT_EQ(p.beside(QStringLiteral("Další sdělení:")), QStringLiteral("Sdělení ") + QString::fromUtf8(z.znacka));
        const auto radek = [&](int n) { return QStringList{ctvrt(n), ctvrt(n + 1), ctvrt(n + 2), ctvrt(n + 3)}; };
        for (int k = 0; k < z.zeme.size(); ++k)
            EXPECT_EQ(p.row(z.zeme[k]), radek(m * 100 + 51 + 10 * k)) << z.zeme[k].toStdString();
        EXPECT_EQ(p.row(QStringLiteral("Celkem"), 1), radek(m * 100 + 71));
        EXPECT_TRUE(p.label(QStringLiteral("Celkem"), 2).isEmpty());
        if (z.zeme.isEmpty()) {
            EXPECT_TRUE(p.label(QStringLiteral("Německo")).isEmpty());
        }
    }
}

// The battery report of 2015 with all three groups: page 1 (the 2015 section's records,
// the ZÚJ from "iczujKod", the way of meeting the obligation, who answers for it, table 2
// as written), for each group table 4 (group 1 with table 3 before it), table 5 (a Czech
// partner in the 2015 form, a foreign one) and table 6 on pages of their own, table 7 and
// table 8.
TEST_F(Umisteni2015, EveryValueOfTheBatteryReportStandsBesideItsLabelOrInItsColumn) {
    QTemporaryDir out;
    QString pdf;
    tiskBezHlaseni(TXmlFixture(bat()).write(dir, QStringLiteral("bat2015.xml")), out, &pdf);
    ASSERT_EQ(pdfPageCount(pdf), 12);
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        int nth;
        QString value;
    } vedle[] = {
        {"Vykazovaný rok", 0, QStringLiteral("2015")},
        {"Počet listů roční zprávy celkem", 0, QStringLiteral("12")},
        {"Výrobce / provozovatel kolektivního systému:", 0, QStringLiteral("Pneuservis Žluťoučký a.s.")},
        {"Ulice, č.p.:", 0, QStringLiteral("Dlouhá, 12")},
        {"Obec:", 0, QStringLiteral("Praha")},
        {"Hlášení vyplnil:", 0, QStringLiteral("Jan Novák")},
        {"Telefon:", 0, QStringLiteral("123456789")},
        {"E-mail:", 0, QStringLiteral("jan@example.cz")},
        {"Fax:", 0, QStringLiteral("987654321")},
        {"Způsob plnění povinnosti:", 0, QStringLiteral("Individuální")},
        {"Za správnost údajů odpovídá:", 0, QStringLiteral("Petr Dvořák")},
        // Table 2 in the order of its rows.
        {"Skupina 1 - primární: alkalické", 0, pul(201)},
        {"- zinkové", 0, pul(202)},
        {"- lithiové", 0, pul(203)},
        {"- knoflíkové", 0, pul(204)},
        {"- jiné", 0, pul(205)},
        {"- primární celkem", 0, pul(206)},
        {"Skupina 1 - sekundární: nikl-kadmiové", 0, pul(207)},
        {"- nikl-metalhydridové", 0, pul(208)},
        {"- Li-Ion, Li-Pol", 0, pul(209)},
        {"- olověné", 0, pul(210)},
        {"- jiné", 1, pul(211)},
        {"- sekundární celkem", 0, pul(212)},
        {"Skupina 2: olověné", 0, pul(221)},
        {"- nikl-kadmiové", 0, pul(222)},
        {"- jiné", 2, pul(223)},
        {"Skupina 2 celkem", 0, pul(224)},
        {"Skupina 3: olověné", 0, pul(231)},
        {"- jiné", 3, pul(232)},
        {"Skupina 3 celkem", 0, pul(233)},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label), b.nth), b.value)
            << "page 1, beside " << b.label << " (" << b.nth << ")";
    EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("00025678"));
    EXPECT_EQ(boxy(p1, "PSČ:"), QStringLiteral("11000"));
    EXPECT_EQ(boxy(p1, "IČZÚJ:"), QStringLiteral("500054"));
    EXPECT_EQ(boxy(p1, "Datum vyhotovení:"), QStringLiteral("050316"));

    // Table 3: the three years before and including the reported one.
    const PdfPage p2(pdf, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p2.beside(QStringLiteral("Rok %1").arg(2013 + i)), pul(301 + i)) << 2013 + i;
    EXPECT_EQ(p2.beside(QStringLiteral("Celkem")), pul(304));
    const char* const tab4[] = {"Zpětně odebráno nebo odděleně sebráno - od obcí",
                                "- u posledních prodejců",
                                "- jiným způsobem zajištění",
                                "- od zpracovatelů elektrozařízení",
                                "- od zpracovatelů autovraků",
                                "Celkem",
                                "Převod ze skladu",
                                "Způsob nakládání - materiálové využití",
                                "- energetické využití",
                                "- odstranění",
                                "- spalování",
                                "- na skladu",
                                "- vývoz do EU",
                                "- vývoz mimo EU",
                                "Dosažená úroveň zpětného odběru (%)"};
    const char* const tab6[] = {"Typ 1 - olověné", "Typ 2 - nikl-kadmiové", "Typ 3 - kadmium", "Typ 4 - ostatní"};
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        const int prvni = 2 + 3 * (g - 1);  // the group's page of table 4
        const PdfPage t4(pdf, prvni), t5(pdf, prvni + 1), t6(pdf, prvni + 2);
        for (int i = 0; i < 15; ++i) {
            // On group 1's page "Celkem" of table 3 comes first.
            const int nth = g == 1 && i == 5 ? 1 : 0;
            EXPECT_EQ(t4.beside(QString::fromUtf8(tab4[i]), nth), pul(g * 1000 + 401 + i)) << tab4[i];
        }
        EXPECT_EQ(t5.row(QStringLiteral("R%1").arg(g)).join(QLatin1Char(' ')),
                  QStringLiteral("%1 (Firma) 1234567%2, Recyklace %2 a.s., P%2, Dlouhá, 1%2, 1100%2, Praha, 55478%2")
                      .arg(pul(g * 1000 + 501))
                      .arg(g));
        EXPECT_EQ(t5.row(QStringLiteral("D1%1").arg(g)).join(QLatin1Char(' ')),
                  QStringLiteral("%1 (Zahraniční subjekt) D%2 Země %2").arg(pul(g * 1000 + 502)).arg(g));
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(t6.row(QString::fromUtf8(tab6[t])),
                      (QStringList{pul(g * 1000 + 601 + 10 * t), pul(g * 1000 + 602 + 10 * t),
                                   pul(g * 1000 + 603 + 10 * t)}))
                << tab6[t];
    }

    // Table 7: each producer with its number left of it and its IČO filled up to eight
    // digits in the boxes right of it.
    const PdfPage p11(pdf, 11);
    const auto cisloVlevo = [&](const char* pVyrobce) {
        const QList<int> l = p11.label(QString::fromUtf8(pVyrobce));
        if (l.isEmpty()) return QStringLiteral("<no producer>");
        const auto& k = p11.words()[l.first()];
        QString out;
        for (const auto& w : p11.words())
            if (std::abs(w.yc() - k.yc()) < 2 && w.x1 < k.x0) out += w.text;
        return out;
    };
    EXPECT_EQ(cisloVlevo("Baterie s.r.o."), QStringLiteral("1"));
    EXPECT_EQ(boxy(p11, "Baterie s.r.o."), QStringLiteral("00001234"));
    EXPECT_EQ(cisloVlevo("Články a.s."), QStringLiteral("2"));
    EXPECT_EQ(boxy(p11, "Články a.s."), QStringLiteral("07654321"));

    // Table 8: each attachment's address and document in the row of its number.
    const PdfPage p12(pdf, 12);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const QString url = QStringLiteral("https://example.cz/%1").arg(n);
        EXPECT_EQ(p12.row(url), QStringList{QStringLiteral("p%1.pdf").arg(n)});
        const QList<int> u = p12.label(url);
        ASSERT_FALSE(u.isEmpty());
        const auto& w = p12.words()[u.first()];
        // The row's number: the leftmost word of the address's line.
        QString cislo;
        double vlevo = 1e9;
        for (const auto& x : p12.words())
            if (std::abs(x.yc() - w.yc()) < 2 && x.x0 < vlevo) {
                vlevo = x.x0;
                cislo = x.text;
            }
        EXPECT_EQ(cislo, QString::number(n));
    }
    EXPECT_EQ(p12.beside(QStringLiteral("Poznámky:")), QStringLiteral("Poznámka k zprávě"));
    EXPECT_EQ(p12.beside(QStringLiteral("Soubor:")), QStringLiteral("prvni.pdf"));
}

// The reporter's ZÚJ boxes on page 1 of the 2015 electrical-equipment report hold the
// IČZÚJ ("iczujKod") of its Czech address, as the battery report's do (the tyre and
// vehicle reports print its "zujKod").
TEST_F(Umisteni2015, TheElectricalEquipmentReportPrintsTheReportersIczuj) {
    QTemporaryDir out;
    QString pdf;
    // Table 1 with every group of 2015 not chosen (the choice is a strict Boolean).
    QString skupiny;
    for (const char* g : {"1", "2", "3", "4a", "4b", "5", "5a", "6", "7", "8", "9", "10"})
        skupiny += QStringLiteral("<skupina%1><jeSkupinaVybrana>false</jeSkupinaVybrana></skupina%1>")
                       .arg(QString::fromLatin1(g));
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_EL version=\"2015\" "
                                       "revision=\"1\">%1<sekce2>%2</sekce2></F_ODPRZ_EL>")
                            .arg(sekce1().replace(QStringLiteral("<hlaseniVyplnil>"),
                                                  QStringLiteral("<provozovna><evidencniCislo><evidencniCisloVyrobce>EV-1"
                                                                 "</evidencniCisloVyrobce></evidencniCislo></provozovna>"
                                                                 "<ohlasovatelOstatni><orp>1100</orp><cznace>38.21"
                                                                 "</cznace></ohlasovatelOstatni><hlaseniVyplnil>")),
                                 skupiny);
    tiskBezHlaseni(TXmlFixture(xml).write(dir, QStringLiteral("el2015.xml")), out, &pdf);
    ASSERT_GE(pdfPageCount(pdf), 1);
    const PdfPage p1(pdf, 1);
    EXPECT_EQ(boxy(p1, "IČZÚJ:"), QStringLiteral("500054"));
    EXPECT_EQ(boxy(p1, "PSČ:"), QStringLiteral("11000"));
}

// The vehicle report of 2015: page 1 crosses the box before "Výrobce" when the reporter
// names itself "VYROBCE" (case matters), else the box before "Akreditovaný zástupce";
// exactly one of the two, read from the page's picture.
TEST_F(Umisteni2015, TheVehicleReportCrossesTheProducersOrTheRepresentativesBox) {
    const struct {
        const char* volba;
        bool vyrobce;
    } pripady[] = {{"VYROBCE", true}, {"AKREDITOVANY_ZASTUPCE", false}, {"vyrobce", false}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.volba);
        QTemporaryDir out;
        QString pdf;
        tiskBezHlaseni(TXmlFixture(voz(c.volba)).write(dir, QStringLiteral("voz2015_%1.xml").arg(&c - pripady)), out,
                       &pdf);
        ASSERT_GE(pdfPageCount(pdf), 1);
        const PdfPage p1(pdf, 1);
        const QImage obraz = nerta::testing::pdfPicture(pdf, 1);
        ASSERT_FALSE(obraz.isNull());
        // The choices' texts are the last of their words on the page (the block's title and
        // the name's label come first).
        const auto posledni = [&](const QString& pText) {
            int n = 0;
            while (!p1.label(pText, n + 1).isEmpty()) ++n;
            return n;
        };
        const QString vyrobce = QStringLiteral("Výrobce"), zastupce = QStringLiteral("Akreditovaný zástupce");
        EXPECT_EQ(nerta::testing::crossedBoxLeftOf(obraz, p1, vyrobce, posledni(vyrobce)), c.vyrobce ? 1 : 0);
        EXPECT_EQ(nerta::testing::crossedBoxLeftOf(obraz, p1, zastupce, posledni(zastupce)), c.vyrobce ? 0 : 1);
    }
}

// The electrical-equipment report of 2015 of an operator of a collective system: a natural
// person in business without a name prints its first name and surname as the name, a
// foreign address its first line as the street and its second as the municipality with
// the post code and ZÚJ boxes empty; the operator's number in the boxes of its own label.
// Table 2 prints its amounts as written: a missing tonnes value leaves its cell empty and
// the pieces stay in their column.
TEST_F(Umisteni2015, TheElectricalEquipmentReportOfAnOperatorWithAForeignAddress) {
    QString skupiny;
    for (const char* g : {"1", "2", "3", "4a", "4b", "5", "5a", "6", "7", "8", "9", "10"})
        skupiny += QStringLiteral("<skupina%1><jeSkupinaVybrana>false</jeSkupinaVybrana></skupina%1>")
                       .arg(QString::fromLatin1(g));
    const QString s1 = QStringLiteral(
        "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>2015</rok>"
        "<ohlasovatel><spolecnostVyber><fyzickaOsobaPodnikajici><ic>87654321</ic><osoba><jmeno>Karel</jmeno>"
        "<prijmeni>Veselý</prijmeni></osoba></fyzickaOsobaPodnikajici></spolecnostVyber><adresa><adresaVyber>"
        "<adresaNonIszr><addressNonCr><addressLine1>Ringstraße 5</addressLine1><addressLine2>Wien</addressLine2>"
        "<zipCode>A-1010</zipCode><countryName>Rakousko</countryName><countryCode>AT</countryCode></addressNonCr>"
        "</adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
        "<provozovna><evidencniCislo><evidencniCisloProvozovatele>KS-456</evidencniCisloProvozovatele>"
        "</evidencniCislo></provozovna><ohlasovatelOstatni><orp>4321</orp><cznace>38.32</cznace>"
        "</ohlasovatelOstatni>"
        "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Novák</prijmeni><kontakt><email>jan@example.cz</email>"
        "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
        "<datumVyplneni>2016-03-05</datumVyplneni></hlaseniVyplnil>"
        "<zaSpravnost><jmeno>Eva</jmeno><prijmeni>Malá</prijmeni></zaSpravnost></sekce1>");
    const QString s3 = QStringLiteral(
        "<sekce3><tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>SKUPINA_2"
        "</skupinaElektrozarizeniVyberVycet><mnozstviElektrozarizeniProSkupinu><kusy>77</kusy>"
        "</mnozstviElektrozarizeniProSkupinu><mnozstviZpetneOdebranychElektrozarizeni><celkem><tuny>8.5</tuny>"
        "<kusy>9</kusy></celkem></mnozstviZpetneOdebranychElektrozarizeni><poznamka>Jen dvě</poznamka></tabulka2>"
        "<tabulka3/></tabulka2a3Seq></sekce3>");
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><F_ODPRZ_EL version=\"2015\" "
                                       "revision=\"1\">%1<sekce2>%2</sekce2>%3</F_ODPRZ_EL>")
                            .arg(s1, skupiny, s3);
    QTemporaryDir out;
    QString pdf;
    tiskBezHlaseni(TXmlFixture(xml).write(dir, QStringLiteral("el2015_provozovatel.xml")), out, &pdf);
    ASSERT_GE(pdfPageCount(pdf), 2);
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {
        {"Vykazovaný rok", "2015"},
        {"Výrobce / provozovatel kolektivního systému:", "Karel Veselý"},
        {"Ulice, č.p.:", "Ringstraße 5"},
        {"Obec:", "Wien"},
        {"Hlášení vyplnil:", "Jan Novák"},
        {"Telefon:", "123456789"},
        {"E-mail:", "jan@example.cz"},
        {"Fax:", ""},
        {"Za správnost:", "Eva Malá"},
        {"CZ-NACE:", "38.32"},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, beside " << b.label;
    EXPECT_EQ(boxy(p1, "IČO:", "IČZÚJ:"), QStringLiteral("87654321"));
    EXPECT_EQ(boxy(p1, "PSČ:"), QString());
    EXPECT_EQ(boxy(p1, "IČZÚJ:"), QString());
    EXPECT_EQ(boxy(p1, "Datum vyhotovení:"), QStringLiteral("050316"));
    EXPECT_EQ(boxy(p1, "Evidenční číslo provozovatele kolektivního systému - Seznam:"), QStringLiteral("KS-456"));
    EXPECT_TRUE(p1.label(QStringLiteral("Evidenční číslo výrobce - Seznam:")).isEmpty());
    EXPECT_EQ(boxy(p1, "Kód ORP:"), QStringLiteral("4321"));

    const PdfPage p2(pdf, 2);
    EXPECT_EQ(p2.beside(QStringLiteral("Skupina:")), QStringLiteral("2"));
    EXPECT_EQ(p2.beside(QStringLiteral("Poznámka:")), QStringLiteral("Jen dvě"));
    EXPECT_EQ(p2.row(QStringLiteral("Množství elektrozařízení, na které se vztahuje povinnost zpětného odběru")),
              QStringList{QStringLiteral("77")});
    EXPECT_EQ(p2.row(QStringLiteral("Zpětně odebraná elektrozařízení celkem")),
              (QStringList{QStringLiteral("8.5"), QStringLiteral("9")}));
    EXPECT_EQ(p2.row(QStringLiteral("- na sběrných dvorech")), QStringList());
    // The pieces under "ks", not under "t".
    const auto stred = [&](const char* pText) {
        const QList<int> l = p2.label(QString::fromLatin1(pText));
        return l.isEmpty() ? -1e9 : p2.words()[l.first()].xc();
    };
    const QList<int> kusu = p2.label(QStringLiteral("77"));
    ASSERT_EQ(kusu.size(), 1);
    const double x = p2.words()[kusu.first()].xc();
    EXPECT_LT(std::abs(x - stred("ks")), std::abs(x - stred("t")));
}
