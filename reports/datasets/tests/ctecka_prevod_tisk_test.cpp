// The production and electrical-equipment reports of the data standard (2012 to 2014,
// and the 2015 editions the reader base sends here) printed through the reader's
// conversion into its work tables: a report whose every printed field holds a value of
// its own, printed into a PDF, each value found beside its label on list 1, in its column
// of its row on list 2 (the waste balance), beside its label on the sludge and landfill
// lists; empty fields checked empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <QRegularExpression>

#include "PdfText.h"
#include "fixtures/RozpoznaniTest.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseni2012.h"

#include "../../../platform/db/testing/QtPrinters.h"

using nerta::testing::PdfPage;
using nerta::testing::PdfWord;

namespace {

// Section 1 of the reports: the reporter's seat (Alfa s.r.o., IČO 12345, ZÚJ 599999
// whose ORP the built-in table gives), the establishment %2 (its identifier element:
// the form's own) with its place (ZÚJ 536491, which the table knows without an ORP, and
// the ORP 2102 the file gives), the person who filled the report in with phone, fax and
// e-mail, the date of filling in, the note and what %3 adds of the establishment; %1 the
// year.
const char* kSekce1 =
    "<sekce1><radneDoplneneHlaseni><radne/></radneDoplneneHlaseni><rok>%1</rok><ohlasovatel><spolecnostVyber>"
    "<pravnickaOsoba><nazev>Alfa s.r.o.</nazev><ic>12345</ic></pravnickaOsoba></spolecnostVyber><adresa>"
    "<adresaVyber><adresaNonIszr><adresaCr><zujKod>599999</zujKod><zujNazev>Trojanovice</zujNazev>"
    "<ulice>Dlouhá</ulice><cisloDomovni>12</cisloDomovni><psc>74401</psc></adresaCr></adresaNonIszr></adresaVyber>"
    "</adresa></ohlasovatel><ohlasovatelOstatni><cznace>38110</cznace><orp>8105</orp></ohlasovatelOstatni>"
    "<provozovna>%2<nazev>Provozovna Beta</nazev><adresa><adresaVyber><adresaNonIszr><adresaCr>"
    "<zujKod>536491</zujKod><zujNazev>Předměřice nad Jizerou</zujNazev><ulice>Krátká</ulice>"
    "<cisloDomovni>3</cisloDomovni><cisloOrientacni>1</cisloOrientacni><psc>74411</psc></adresaCr>"
    "</adresaNonIszr></adresaVyber></adresa><orp>2102</orp></provozovna>%3<hlaseniVyplnil><jmeno>Jan</jmeno>"
    "<prijmeni>Novák</prijmeni><kontakt><email>beta@example.cz</email><telefon><predvolba>+420</predvolba>"
    "<cislo>556111222</cislo></telefon><fax><predvolba>+421</predvolba><cislo>556333444</cislo></fax></kontakt>"
    "<datumVyplneni>2014-02-15</datumVyplneni></hlaseniVyplnil><poznamka>Poznámka provozovny</poznamka></sekce1>";

// The partners: 1 a firm (its post code, which the partner text leaves out), 2 the
// citizens of a municipality, 3 a foreign subject (its country's name as the built-in
// table gives it, not as the file does).
const char* kPartneri =
    "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>99999</ic><nazev>Gama a.s.</nazev>"
    "<iczuj>599999</iczuj><obecNazev>Trojanovice</obecNazev><ulice>Polní</ulice><cisloPopisne>9</cisloPopisne>"
    "<psc>74221</psc></subjekt></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>2</partnerIndex><partner><obcanObce><iczuj>599999</iczuj>"
    "<obecNazev>Trojanovice</obecNazev></obcanObce></partner></partnerSeq>"
    "<partnerSeq><partnerIndex>3</partnerIndex><partner><zahranicniSubjekt><statKod>DE</statKod>"
    "<statNazev>Spolková republika</statNazev></zahranicniSubjekt></partner></partnerSeq>";

QString bilance(const char* pNakl, const char* pMnozstvi, int pPartner) {
    return QStringLiteral("<bilanceSeq><kodZpusobuNakladani><kod>%1</kod></kodZpusobuNakladani>"
                          "<mnozstviOdpadu>%2</mnozstviOdpadu>%3</bilanceSeq>")
        .arg(QLatin1String(pNakl), QString::fromUtf8(pMnozstvi),
             pPartner ? QStringLiteral("<partnerIndex>%1</partnerIndex>").arg(pPartner) : QString());
}

QString odpad(const char* pKod, const char* pNazev, const char* pKtg, const QString& pVlastni, const QString& pBilance) {
    return QStringLiteral("<odpadSeq><katalogoveCisloOdpadu><kod>%1</kod><nazev>%2</nazev></katalogoveCisloOdpadu>"
                          "<kategorieOdpaduVyberVycet>%3</kategorieOdpaduVyberVycet>%4%5</odpadSeq>")
        .arg(QLatin1String(pKod), QString::fromUtf8(pNazev), QLatin1String(pKtg), pVlastni, pBilance);
}

// The production report of edition pRok: section 1 with the establishment 7 taking part in
// the municipality's system, the wastes of section 2 (the catalogue's name wins over the
// file's where it has one; a code ending in 99 gets the file's detail after its name; two
// balance lines of one waste, one handed over, one taken over; a line whose partner index
// no partner has), the partners; then pDalsi (sections 3 and 4).
QByteArray produkce(int pRok, const QString& pDalsi = {}) {
    const QString sekce2 =
        odpad("200301", "Komunální odpad", "O", {},
              bilance("B00", "<celkem>0.5</celkem>", 3) + bilance("A00", "<celkem>12.5</celkem>", 0)) +
        odpad("150101", "Obaly z papíru", "O_N", {},
              bilance("B00", "<celkem>3.25</celkem>", 1) +
                  bilance("AN3", "<zTohoDleSloupce7>0.75</zTohoDleSloupce7>", 2)) +
        odpad("160199", "Odpady jinak blíže neurčené / Brzdové destičky", "N", {},
              bilance("A00", "<celkem>1.125</celkem>", 9));
    return QStringLiteral("<F_ODP_PROD version=\"%1\" revision=\"1\">%2<sekce2>%3%4</sekce2>%5</F_ODP_PROD>")
        .arg(pRok)
        .arg(QString::fromUtf8(kSekce1)
                 .arg(pRok)
                 .arg(QStringLiteral("<icp><icp>7</icp></icp>"),
                      QStringLiteral("<provozovnaOstatni><zapojeniDoSystemuSberuKomunOdpadu><odpady><odpadySeq>"
                                     "<kod>200301</kod></odpadySeq></odpady></zapojeniDoSystemuSberuKomunOdpadu>"
                                     "</provozovnaOstatni>")),
             sekce2, QString::fromUtf8(kPartneri), pDalsi)
        .toUtf8();
}

// Section 3 with its first table entry, every value of its own (and a second entry, which
// the conversion does not read).
const char* kKaly =
    "<sekce3><tabulkySekce3><tabulkaSekce3Seq><susina>25.5</susina><ph>7.1</ph><cd>1.2</cd><cu>2.3</cu>"
    "<hg>3.4</hg><pb>4.5</pb><zn>5.6</zn><as>6.7</as><cr>7.8</cr><ni>8.9</ni><aox>9.1</aox><pcb>0.12</pcb>"
    "<mikrobiologickeUkazateleKalu><enterokoky><minHodnota>10</minHodnota><maxHodnota>20</maxHodnota></enterokoky>"
    "<termotolerantniKoliformnBakterie><minHodnota>30</minHodnota><maxHodnota>40</maxHodnota>"
    "</termotolerantniKoliformnBakterie><salmonellaSP><pozitivni>1</pozitivni><negativni>5</negativni>"
    "</salmonellaSP></mikrobiologickeUkazateleKalu></tabulkaSekce3Seq><tabulkaSekce3Seq><susina>99</susina>"
    "<cu>88</cu></tabulkaSekce3Seq></tabulkySekce3></sekce3>";

// Section 4: a multi-group landfill (its three groups each with a free capacity of its
// own) or a single-group one, with the financial reserve.
const char* kSkladkaVice =
    "<sekce4><tabulka1><stavFinancniRezervy>1500.5</stavFinancniRezervy><skladky><skladkaOdpVyber><viceskupinova>"
    "<sio><je><kapacita><volnaKapacitaM3>120.5</volnaKapacitaM3></kapacita></je></sio>"
    "<soo><je><kapacita><volnaKapacitaM3>230</volnaKapacitaM3></kapacita></je></soo>"
    "<sno><je><kapacita><volnaKapacitaM3>7.25</volnaKapacitaM3></kapacita></je></sno>"
    "</viceskupinova></skladkaOdpVyber></skladky></tabulka1></sekce4>";
const char* kSkladkaJedna =
    "<sekce4><tabulka1><stavFinancniRezervy>2750.25</stavFinancniRezervy><skladky><skladkaOdpVyber><standardni>"
    "<skladkaStandardniVyberVycet>S_OO</skladkaStandardniVyberVycet><skladkaOdpKapacita>"
    "<volnaKapacitaM3>45.5</volnaKapacitaM3></skladkaOdpKapacita></standardni></skladkaOdpVyber></skladky>"
    "</tabulka1></sekce4>";

// The electrical-equipment report of edition pRok: the establishment CZA00712 (its IČZ),
// wastes of groups 5, 4 and 10 (a group of two digits), one with two balance lines (one
// handed over), one whose code the built-in catalogue does not know (the file's name), one
// whose code ends in 99 (the file's detail after the catalogue's name), the partners.
QByteArray elektro(int pRok) {
    const QString sekce2 =
        odpad("200121", "Zářivky", "N", QStringLiteral("<oznaceniSkupiny>5</oznaceniSkupiny>"),
              bilance("BN30", "<celkem>0.5</celkem>", 1) +
                  bilance("AN3", "<zTohoPodleSloupce8>0.125</zTohoPodleSloupce8>", 2)) +
        odpad("200135", "Vyřazená zařízení s nebezpečnými látkami", "O_N",
              QStringLiteral("<oznaceniSkupiny>4</oznaceniSkupiny>"), bilance("A00", "<celkem>2.5</celkem>", 0)) +
        odpad("160199", "Odpady jinak blíže neurčené / Monitory", "N",
              QStringLiteral("<oznaceniSkupiny>10</oznaceniSkupiny>"),
              bilance("BN30", "<celkem>4.75</celkem>", 1));
    return QStringLiteral("<F_ODP_PROD_EL version=\"%1\" revision=\"1\">%2<sekce2>%3%4</sekce2></F_ODP_PROD_EL>")
        .arg(pRok)
        .arg(QString::fromUtf8(kSekce1).arg(pRok).arg(QStringLiteral("<icz>CZA00712</icz>"), QString()), sekce2,
             QString::fromUtf8(kPartneri))
        .toUtf8();
}

using Vedle = QList<std::pair<const char*, const char*>>;

// List 1 of both forms, as the production header filler writes it from the work tables:
// the establishment's row (its ORP the file's, the header's ORP its name), the seat's row
// as the originator (the seat's ORP from the built-in table), the date of filling in. The
// conversion leaves the number of establishments unset (0) and the share of inhabitants
// empty. pCislo: the establishment's number; pZapojen: whether it takes part in the
// municipality's system.
Vedle list1(const char* pRok, const char* pCislo, bool pZapojen) {
    return {{"Rok:", pRok},
            {"ORP:", "Beroun"},
            {"Číslo provozovny:", pCislo},
            {"Název provozovny:", "Provozovna Beta"},
            {"Ulice:", "Krátká 3/1"},
            {"Obec:", "Předměřice nad Jizerou"},
            {"PSČ:", "74411"},
            {"ORP provozovny:", "2102"},
            {"ZÚJ:", "536491"},
            {"Vyplnil:", "Jan Novák"},
            {"Telefon:", "556111222"},
            {"Fax:", "+421 556333444"},
            {"E-mail:", "beta@example.cz"},
            {"Zapojen do systému obce - ano:", pZapojen ? "X" : ""},
            {"Zapojen do systému obce - ne:", pZapojen ? "" : "X"},
            {"Podíl obyvatel:", ""},
            {"Poznámka:", "Poznámka provozovny"},
            {"IČ původce:", "00012345"},
            {"Původce:", "Alfa s.r.o."},
            {"Ulice sídla:", "Dlouhá 12"},
            {"Obec sídla:", "Trojanovice"},
            {"PSČ sídla:", "74401"},
            {"ORP sídla:", "8105"},
            {"ZÚJ sídla:", "599999"},
            {"Počet provozoven:", "0"},
            {"OKEČ:", "38110"},
            {"Datum:", "15.02.2014"}};
}

void overVedle(const PdfPage& p, const Vedle& pVedle) {
    for (const auto& [label, value] : pVedle)
        EXPECT_EQ(p.beside(QString::fromUtf8(label)), QString::fromUtf8(value)) << "beside " << label;
}

// The table of a list: its columns from the first words of their headings (pHlavicky, in
// order; "Množství" twice for the two quantity columns), each column from its heading's
// left edge to the next one's; its rows from the waste codes (six digits) in column
// pSloupecKodu (from 0), each down to the next row's code or the page's footer. Every cell's words
// in lines, joined by blanks; an empty cell as "".
QList<QStringList> tabulka(const PdfPage& p, const QStringList& pHlavicky, int pSloupecKodu) {
    QList<double> hrany;
    double podHlavickou = 0;
    QHash<QString, int> vyskytu;
    for (const QString& h : pHlavicky) {
        const QList<int> l = p.label(h, vyskytu[h]++);
        if (l.isEmpty()) {
            ADD_FAILURE() << "no heading " << h.toStdString();
            return {};
        }
        hrany << p.words()[l.first()].x0 - 3;
        podHlavickou = std::max(podHlavickou, p.words()[l.first()].y1);
    }
    hrany << std::numeric_limits<double>::max();
    const auto sloupec = [&](const PdfWord& w) {
        for (int i = 0; i + 1 < hrany.size(); ++i)
            if (w.xc() >= hrany[i] && w.xc() < hrany[i + 1]) return i;
        return -1;
    };
    static const QRegularExpression kod(QStringLiteral("^\\d{6}$"));
    QList<double> radky;
    double pata = std::numeric_limits<double>::max();
    for (const PdfWord& w : p.words()) {
        if (w.yc() <= podHlavickou) continue;
        if (sloupec(w) == pSloupecKodu && kod.match(w.text).hasMatch()) radky << w.y0 - 2;
        if (w.text == QLatin1String("Strana")) pata = std::min(pata, w.y0 - 2);
    }
    std::sort(radky.begin(), radky.end());
    radky << pata;
    QList<QStringList> out;
    for (int r = 0; r + 1 < radky.size(); ++r) {
        QList<QList<PdfWord>> bunky(pHlavicky.size());
        for (const PdfWord& w : p.words())
            if (w.yc() >= radky[r] && w.yc() < radky[r + 1] && sloupec(w) >= 0) bunky[sloupec(w)] << w;
        QStringList radek;
        for (auto& b : bunky) {
            std::stable_sort(b.begin(), b.end(), [](const PdfWord& a, const PdfWord& c) {
                if (std::abs(a.yc() - c.yc()) > 2) return a.yc() < c.yc();
                return a.x0 < c.x0;
            });
            QStringList t;
            for (const PdfWord& w : b) t << w.text;
            radek << t.join(QLatin1Char(' '));
        }
        out << radek;
    }
    return out;
}

std::string text(const QList<QStringList>& t) {
    QStringList r;
    for (const QStringList& radek : t) r << radek.join(QStringLiteral(" | "));
    return r.join(QLatin1Char('\n')).toStdString();
}

// The partner texts of the data standard's conversion: code, name, street, municipality,
// ORP and ZÚJ of a firm (no post code), the citizens of a municipality by its name and
// ZÚJ; a line whose partner index names no partner carries the reporter's establishment.
const QString kGama = QStringLiteral("00099999, Gama a.s., Polní 9, Trojanovice, 8105, 599999");
const QString kObcane = QStringLiteral("Občané obce Trojanovice (IČZÚJ: 599999)");

class CteckaPrevodTisk : public TRozpoznaniTest {
  protected:
    void SetUp() override {
        TRozpoznaniTest::SetUp();
        TCteckaHlaseni2012::Install();
    }
    void TearDown() override {
        TCteckaHlaseni::StarsiCtecka = nullptr;
        TRozpoznaniTest::TearDown();
    }
    // The report printed into a PDF by the reader the reader base chooses for it (the one
    // of the 2008 to 2014 reports, also for the 2015 editions); its path.
    QString tisk(const QByteArray& pXml, const QString& pNazev) {
        const QString pdf = dir.filePath(pNazev + QStringLiteral(".pdf"));
        const std::unique_ptr<TCteckaHlaseni> r = TCteckaHlaseni::GetCtecka(write(pXml), pdf, TDSFormat::frmtPdf, true);
        EXPECT_NE(dynamic_cast<TCteckaHlaseni2012*>(r.get()), nullptr);
        if (!r) return pdf;
        EXPECT_TRUE(r->p_ShowFile(true)) << boxes.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
        boxes.clear();
        return pdf;
    }
};

}  // namespace

// The production report of every edition the reader converts: list 1 beside its labels;
// list 2 with every balance line in the index order of its work table (code, category,
// handling code, partner), the ordinal on the first line of each code, the category
// "O_N" as "O/N", the quantities with six decimals in their own column, the partner texts;
// without sections 3 and 4 the sludge and landfill lists are left out.
TEST_F(CteckaPrevodTisk, TheProductionReportPrintsEveryValueWhereItsFormPutsIt) {
    for (const int rok : {2012, 2013, 2014, 2015}) {
        SCOPED_TRACE(rok);
        const QString pdf = tisk(produkce(rok), QStringLiteral("produkce%1").arg(rok));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 2);
        overVedle(PdfPage(pdf, 1), list1(QByteArray::number(rok).constData(), "7", true));
        const QList<QStringList> t =
            tabulka(PdfPage(pdf, 2),
                    {QStringLiteral("Poř."), QStringLiteral("Kód"), QStringLiteral("Kat."), QStringLiteral("Název"),
                     QStringLiteral("Množství"), QStringLiteral("Množství"), QStringLiteral("Způsob"),
                     QStringLiteral("Partner")},
                    1);
        const QList<QStringList> ocekavane = {
            {"1", "150101", "O/N", "Papírové a lepenkové obaly", "", "0,750000", "AN3", kObcane},
            {"", "150101", "O/N", "Papírové a lepenkové obaly", "3,250000", "", "B00", kGama},
            {"2", "160199", "N", "Odpady jinak blíže neurčené / Brzdové destičky", "1,125000", "", "A00",
             "00012345, Provozovna Beta, Krátká 3/1, Předměřice nad Jizerou, 2102, 536491"},
            {"3", "200301", "O", "Směsný komunální odpad", "12,500000", "", "A00", ""},
            {"", "200301", "O", "Směsný komunální odpad", "0,500000", "", "B00", "Německo, DE"},
        };
        EXPECT_EQ(t, ocekavane) << text(t);
    }
}

// List 3 with every value of the sludge's first table entry, list 4 with the landfill:
// a multi-group one with each group's designation and free capacity, a single-group one
// with its designation and capacity alone; the financial reserve in both.
TEST_F(CteckaPrevodTisk, TheProductionReportPrintsItsSludgeAndLandfillBesideTheirLabels) {
    const Vedle kal = {{"Sušina:", "25,5"},
                       {"pH:", "7,1"},
                       {"Cd:", "1,2"},
                       {"Cu:", "2,3"},
                       {"Hg:", "3,4"},
                       {"Pb:", "4,5"},
                       {"Zn:", "5,6"},
                       {"As:", "6,7"},
                       {"Cr:", "7,8"},
                       {"Ni:", "8,9"},
                       {"AOX:", "9,1"},
                       {"PCB:", "0,12"},
                       {"Enterokoky min:", "10"},
                       {"Enterokoky max:", "20"},
                       {"Termotolerantní koliformní bakterie min:", "30"},
                       {"Termotolerantní koliformní bakterie max:", "40"},
                       {"Salmonella pozitivní:", "1"},
                       {"Salmonella negativní:", "5"}};
    const struct {
        const char* nazev;
        const char* sekce4;
        Vedle skladka;
    } pripady[] = {
        {"multi-group",
         kSkladkaVice,
         {{"Označení skupiny:", ""},
          {"Volná kapacita:", ""},
          {"Skupina 1:", "S-IO"},
          {"Kapacita 1:", "120,5"},
          {"Skupina 2:", "S-OO"},
          {"Kapacita 2:", "230"},
          {"Skupina 3:", "S-NO"},
          {"Kapacita 3:", "7,25"},
          {"Finanční rezerva:", "1500,5"}}},
        {"single group",
         kSkladkaJedna,
         {{"Označení skupiny:", "S-OO"},
          {"Volná kapacita:", "45,5"},
          {"Skupina 1:", ""},
          {"Kapacita 1:", ""},
          {"Skupina 2:", ""},
          {"Kapacita 2:", ""},
          {"Skupina 3:", ""},
          {"Kapacita 3:", ""},
          {"Finanční rezerva:", "2750,25"}}},
    };
    for (const int rok : {2013, 2015})
        for (const auto& p : pripady) {
            SCOPED_TRACE(std::to_string(rok) + " " + p.nazev);
            const QString pdf = tisk(produkce(rok, QString::fromUtf8(kKaly) + QString::fromUtf8(p.sekce4)),
                                     QStringLiteral("kaly%1").arg(rok));
            ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);
            overVedle(PdfPage(pdf, 1), list1(QByteArray::number(rok).constData(), "7", true));
            overVedle(PdfPage(pdf, 3), kal);
            overVedle(PdfPage(pdf, 4), p.skladka);
        }
}

// An establishment that takes no part in the municipality's system has the cross in the
// "ne" field; a report without a landfill but with sludge prints the sludge list alone, one
// with a landfill and no sludge the landfill list alone.
TEST_F(CteckaPrevodTisk, AnEstablishmentOutsideTheMunicipalSystemIsCrossedNo) {
    QByteArray xml = produkce(2014, QString::fromUtf8(kKaly));
    const int od = xml.indexOf("<provozovnaOstatni>");
    const int po = xml.indexOf("</provozovnaOstatni>") + int(qstrlen("</provozovnaOstatni>"));
    ASSERT_GT(od, 0);
    xml.remove(od, po - od);
    const QString pdf = tisk(xml, QStringLiteral("mimo"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 3);
    overVedle(PdfPage(pdf, 1), list1("2014", "7", false));
    EXPECT_TRUE(nerta::testing::pdfText(pdf, 3).contains(QStringLiteral("Údaje o složení kalu")));

    const QString skladka = tisk(produkce(2014, QString::fromUtf8(kSkladkaJedna)), QStringLiteral("skladka"));
    ASSERT_EQ(nerta::testing::pdfPages(skladka), 3);
    overVedle(PdfPage(skladka, 3), {{"Označení skupiny:", "S-OO"}, {"Finanční rezerva:", "2750,25"}});
}

// The electrical-equipment report of every edition the reader converts: list 1 as the
// production report's (the establishment named by its IČZ; the form carries no
// municipal system); list 2 with every balance line, its equipment group in its own
// column (a group of two digits whole), the file's name of a code the built-in catalogue
// does not know.
TEST_F(CteckaPrevodTisk, TheElectricalEquipmentReportPrintsEveryValueWhereItsFormPutsIt) {
    for (const int rok : {2012, 2013, 2014, 2015}) {
        SCOPED_TRACE(rok);
        const QString pdf = tisk(elektro(rok), QStringLiteral("elektro%1").arg(rok));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 2);
        overVedle(PdfPage(pdf, 1), list1(QByteArray::number(rok).constData(), "CZA00712", false));
        const QList<QStringList> t =
            tabulka(PdfPage(pdf, 2),
                    {QStringLiteral("Poř."), QStringLiteral("Kód"), QStringLiteral("Kat."), QStringLiteral("Skupina"),
                     QStringLiteral("Název"), QStringLiteral("Množství"), QStringLiteral("Množství"),
                     QStringLiteral("Způsob"), QStringLiteral("Partner")},
                    1);
        const QList<QStringList> ocekavane = {
            {"1", "160199", "N", "10", "Odpady jinak blíže neurčené / Monitory", "4,750000", "", "BN30", kGama},
            {"2", "200121", "N", "5", "Zářivky a jiný odpad obsahující rtuť", "", "0,125000", "AN3", kObcane},
            {"", "200121", "N", "5", "Zářivky a jiný odpad obsahující rtuť", "0,500000", "", "BN30", kGama},
            {"3", "200135", "O/N", "4", "Vyřazená zařízení s nebezpečnými látkami", "2,500000", "", "A00", ""},
        };
        EXPECT_EQ(t, ocekavane) << text(t);
    }
}

// The values of a data-standard report print whole, however much longer they are than the
// fixed columns of the older envelopes' text files: the reporter's and the
// establishment's names (60 there), the person who filled the report in (30), a fax of a
// foreign prefix (15), an e-mail (40), a partner's text (200).
TEST_F(CteckaPrevodTisk, LongValuesOfTheReportPrintWhole) {
    const QString puvodce =
        QStringLiteral("Technické služby města Frenštátu pod Radhoštěm, příspěvková organizace města");
    const QString provozovna =
        QStringLiteral("Sběrný dvůr a dotřiďovací linka komunálních odpadů v areálu bývalého cukrovaru");
    const QString partner = QStringLiteral(
        "Sdružení obcí pro nakládání s odpady v povodí Lubiny a Ondřejnice, zájmové sdružení právnických osob");
    const QString ulice = QStringLiteral("Nábřeží Svazu protifašistických bojovníků a odboje");
    QByteArray xml = produkce(2013);
    for (const auto& [z, na] : std::initializer_list<std::pair<QString, QString>>{
             {QStringLiteral("Alfa s.r.o."), puvodce},
             {QStringLiteral("Provozovna Beta"), provozovna},
             {QStringLiteral("Gama a.s."), partner},
             {QStringLiteral("<ulice>Polní</ulice>"), QStringLiteral("<ulice>%1</ulice>").arg(ulice)},
             {QStringLiteral("beta@example.cz"), QStringLiteral("odpadove.hospodarstvi@technicke-sluzby-mesta.cz")},
             {QStringLiteral("<jmeno>Jan</jmeno><prijmeni>Novák</prijmeni>"),
              QStringLiteral("<jmeno>Marie Magdalena</jmeno><prijmeni>Procházková-Dvořáková</prijmeni>")},
             {QStringLiteral("<predvolba>+421</predvolba><cislo>556333444</cislo>"),
              QStringLiteral("<predvolba>00421</predvolba><cislo>5563334445</cislo>")}}) {
        ASSERT_EQ(xml.count(z.toUtf8()), 1) << z.toStdString();
        xml.replace(z.toUtf8(), na.toUtf8());
    }
    const QString pdf = tisk(xml, QStringLiteral("dlouhe"));
    const PdfPage p1(pdf, 1);
    for (const auto& [label, value] : std::initializer_list<std::pair<const char*, QString>>{
             {"Původce:", puvodce},
             {"Název provozovny:", provozovna},
             {"Vyplnil:", QStringLiteral("Marie Magdalena Procházková-Dvořáková")},
             {"Fax:", QStringLiteral("00421 5563334445")},
             {"E-mail:", QStringLiteral("odpadove.hospodarstvi@technicke-sluzby-mesta.cz")}})
        EXPECT_EQ(p1.beside(QString::fromUtf8(label)), value) << "beside " << label;
    const QList<QStringList> tab =
        tabulka(PdfPage(pdf, 2),
                {QStringLiteral("Poř."), QStringLiteral("Kód"), QStringLiteral("Kat."), QStringLiteral("Název"),
                 QStringLiteral("Množství"), QStringLiteral("Množství"), QStringLiteral("Způsob"),
                 QStringLiteral("Partner")},
                1);
    ASSERT_EQ(tab.size(), 5) << text(tab);
    EXPECT_EQ(tab[1].value(7), QStringLiteral("00099999, %1, %2 9, Trojanovice, 8105, 599999").arg(partner, ulice));
}
