// Every printed value of the tyre take-back report (F_ODPRZ_PNEU, editions 2018 to 2022)
// found where its form puts it: a report file in which each printed field holds a value of
// its own, printed through the reader into a PDF, each value looked up beside its label
// (the words and their boxes as pdftotext gives them), table 2 by its numbered columns.
// The expected texts are the form's rules applied by hand to the fixture: quantities with
// four decimals after a decimal comma, whole ones grouped; the boxed fields one character
// a box.
#include <gtest/gtest.h>

#include "OdberTestUtil.h"
#include "PdfText.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}
QT_END_NAMESPACE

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
               "<partner><subjekt><ic>12345678</ic><icp><icp>1001</icp></icp><nazev>Recyklace Ústí s.r.o.</nazev>"
               "<ulice>Průmyslová</ulice><cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni>"
               "<iczuj>554791</iczuj><obecNazev>Ústí nad Labem</obecNazev><psc>40001</psc></subjekt></partner>"
               "</tabulka2Seq>"
               "<tabulka2Seq><kodZpusobNakladani>R1</kodZpusobNakladani><predaneMnozstvi>12345</predaneMnozstvi>"
               "<partner><zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo</statNazev></zahranicniSubjekt>"
               "</partner></tabulka2Seq>"
               "</tabulka2></tabulka1a2></sekce2><sekce3/></F_ODPRZ_PNEU>")
        .arg(pVersion);
}

// The cells of a label's line up to the next label of the line, one character a box,
// joined.
QString boxy(const PdfPage& p, const char* label, const char* next = nullptr) {
    QString out;
    for (const QString& c : p.row(QString::fromUtf8(label))) {
        if (next && c.startsWith(QString::fromUtf8(next))) break;
        out += QString(c).remove(QLatin1Char(' '));
    }
    return out;
}

class UmisteniPneu : public TOdberTest {};

}  // namespace

TEST_F(UmisteniPneu, EveryValueOfEveryEditionStandsBesideItsLabelOrInItsColumn) {
    for (const char* v : {"2018", "2019", "2020", "2021", "2022"}) {
        SCOPED_TRACE(v);
        QTemporaryDir out;
        QString pdf;
        tiskBezHlaseni(TXmlFixture(pneu(QString::fromLatin1(v))).write(dir, QStringLiteral("umisteni_%1.xml").arg(v)),
                       out, &pdf);
        ASSERT_EQ(pdfPageCount(pdf), 3);
        const PdfPage p1(pdf, 1);
        const QString rok = QString::fromLatin1(v);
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
            {"Množství pneumatik uvedených na trh v tunách:", QStringLiteral("1 234,5000")},
            {"- obec", QStringLiteral("10,2500")},
            {"- průmysl", QStringLiteral("20")},
            {"- obchod", QStringLiteral("30,5000")},
            {"Celkem", QStringLiteral("60,7500")},
            {"Úroveň zpětného odběru (%)", QStringLiteral("85,1000")},
            {"- opětovné použití (N8, N15)", QStringLiteral("1")},
            {"- materiálové využití (R3, R4, R5, R8, R11, N1, N7, N10, N17)", QStringLiteral("2")},
            {"- energetické využití (R1)", QStringLiteral("3")},
            {"- odstranění spalováním (D10)", QStringLiteral("4")},
            {"- jiný způsob nakládání (N11, N12)", QStringLiteral("7")},
            {"- zůstatek na skladu k 31. prosinci vykazovaného roku (R13, D15, N5)", QStringLiteral("6,1250")},
        };
        for (const auto& b : vedle)
            EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), b.value) << "page 1, beside " << b.label;
        // The carried-over stock beside its label of two lines.
        EXPECT_EQ(p1.beside(QStringLiteral("Množství odpadu převedené z minulého roku - převod ze skladu")),
                  QStringLiteral("5,5000"));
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
        EXPECT_EQ(t.cell(QStringLiteral("R3"), 2), QStringLiteral("1 234,5000"));
        EXPECT_EQ(t.cell(QStringLiteral("R3"), 3),
                  QStringLiteral("12345678, 1001, Recyklace Ústí s.r.o. Průmyslová, 12/3a 554791, Ústí nad Labem, 40001"));
        EXPECT_EQ(t.cell(QStringLiteral("R1"), 2), QStringLiteral("12 345"));
        EXPECT_EQ(t.cell(QStringLiteral("R1"), 3), QStringLiteral("DE Německo"));
    }
}
