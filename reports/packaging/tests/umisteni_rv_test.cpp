// Every printed value of the annual packaging statement of the editions 2015 to 2020
// (F_OBL_RV) found where its form puts it: a report file in which each printed field holds
// a value of its own, printed through the reader into a PDF, each value looked up beside
// its label, every material row of each annex list under its column heading (the words
// and their boxes as pdftotext gives them), the choice of the notice in its check box (the
// page drawn). Amounts in four decimals after a decimal comma, three in 2016, as written in
// 2015; section 1 through the take-back forms' filler of each edition, in 2015 from the
// records of the 2015 section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>


#include "uObalyInstall.h"
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "FacilitiesPdfTest.h"
#include "ObalyPdfStrana.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

using namespace factest;
using nerta::testing::PdfPage;

namespace {

// The annexes' lists: 0 annex P2, 1 list 1 of annex P3, 2 its list 2, 3 annex P4.
enum { P2, P3L1, P3L2, P4 };

// The sixteen materials: the row element of each list (empty: not in that list) and the
// text of the row's first column.
const struct {
    const char* p2;
    const char* p3;
    const char* p4;
    const char* radek;
} kMaterialy[] = {
    {"sklo", "sklo", "sklo", "Sklo"},
    {"plasty/pet", "plasty/pet", "", "Plasty - PET"},
    {"plasty/pvc", "plasty/pvc", "", "Plasty - PVC"},
    {"plasty/pe", "plasty/pe", "", "Plasty - PE"},
    {"plasty/pp", "plasty/pp", "", "Plasty - PP"},
    {"plasty/ps", "plasty/ps", "", "Plasty - PS"},
    {"plasty/jine", "plasty/jine", "", "Plasty - jiné"},
    {"plasty/celkem", "plasty/celkem/radek", "plastyCelkem", "Plasty celkem"},
    {"papirALepenka", "papirALepenka", "papirALepenka", "Papír a lepenka"},
    {"kovy/fe", "kovy/fe", "kovy/fe", "Kovy - železné"},
    {"kovy/al", "kovy/al", "kovy/al", "Kovy - hliník"},
    {"kovy/celkem", "kovy/celkem", "kovy/celkem", "Kovy celkem"},
    {"kompozitniMaterialy", "kompozitniMaterialy", "kompozitniMaterialy", "Kompozitní materiály"},
    {"drevo", "drevo", "drevo", "Dřevo"},
    {"jine", "jine", "jine", "Jiné"},
    {"celkem", "celkem", "celkem", "Celkem"},
};
constexpr int kPocetMaterialu = int(std::size(kMaterialy));

QString cesta(int pList, int m) {
    return QString::fromLatin1(pList == P2 ? kMaterialy[m].p2 : pList == P4 ? kMaterialy[m].p4 : kMaterialy[m].p3);
}

// The columns of each list in the order of the Parts' tables; 2015 and 2016 have their own
// list 1.
const QStringList kP2 = {"vyroba", "dovozAPreshranicniPreprava", "vyvoz", "uvedenoNaTrhCR", "uvedenoDoObehuVCR",
                         "zpetneOdebrano", "opakovanePouzito", "vyrazenoZObehu", "recyklaceCelkem",
                         "organickaRecyklace", "energetickyVyuzito",
                         "spalovaniVeSpalovnachOdpaduSEnergetickymVyuzitim", "odstraneno"};
const QStringList kP3L1 = {"vyroba", "dovoz", "vyvoz", "uvedenoNaTrh", "uvedenoDoObehu", "nevyuziteSkladoveZasoby",
                           "vyuziteSkladoveZasoby", "povinnostZajistenaDodavatelem", "povinnostPrenesenaNaOdberatele",
                           "obalyZaNezNeseOsobaOdpovednost"};
const QStringList kP3L1_2016 = {"vyroba", "dovoz", "vyvoz", "uvedenoNaTrh", "uvedenoDoObehu",
                                "povinnostZajistenaDodavatelem", "povinnostPrenesenaNaOdberatele",
                                "povinnostZajistenaAos", "obalyZaNezNeseOsobaOdpovednost"};
const QStringList kP3L2 = {"obalyOsobaOdpovednost", "zpetneOdebrano", "opakovaneOdebrano", "zakladPovinnosti",
                           "recyklaceCelkem", "zTohoOrganickeLatky", "energetickeVyuziti",
                           "spalovaniVeSpalovnachOdpaduSEnergetickymVyuzitim", "vyuzitiCelkem", "recyklace",
                           "vyuziti", "odstraneno"};
const QStringList kP4 = {"uvedenoNaTrh", "povinnostPrenesena", "recyklaceCelkem", "vyuzitiCelkem", "recyklace",
                         "vyuziti"};

const QStringList& sloupce(int pList, int pRok) {
    switch (pList) {
        case P2: return kP2;
        case P3L1: return pRok <= 2016 ? kP3L1_2016 : kP3L1;
        case P3L2: return kP3L2;
        default: return kP4;
    }
}

// The amount of column i of material m in a list: a number of its own below 1000, with
// one decimal digit.
int cele(int pList, int m, int i) { return 1 + pList * 230 + m * 13 + i; }
int desetinne(int m, int i) { return (m + i) % 9 + 1; }
QString mnozstvi(int pList, int m, int i) {
    return QString::number(cele(pList, m, i)) + QLatin1Char('.') + QString::number(desetinne(m, i));
}
// As the edition prints it: four decimals after a comma, three in 2016; in 2015 as written.
QString tisknuto(int pRok, int pList, int m, int i) {
    if (pRok <= 2015) return mnozstvi(pList, m, i);
    return QString::number(cele(pList, m, i)) + QLatin1Char(',') + QString::number(desetinne(m, i)) +
           (pRok <= 2016 ? QStringLiteral("00") : QStringLiteral("000"));
}

// A list with every material of it; "navic" closes it.
QString list(const char* pNazev, int pList, int pRok, const QString& navic = QString()) {
    QDomDocument d;
    QDomElement root = d.createElement(QString::fromLatin1(pNazev));
    d.appendChild(root);
    for (int m = 0; m < kPocetMaterialu; ++m) {
        if (cesta(pList, m).isEmpty()) continue;
        QDomElement e = root;
        for (const QString& c : cesta(pList, m).split(QLatin1Char('/'))) {
            QDomElement x = e.firstChildElement(c);
            if (x.isNull()) x = e.appendChild(d.createElement(c)).toElement();
            e = x;
        }
        const QStringList& s = sloupce(pList, pRok);
        for (int i = 0; i < s.size(); ++i)
            e.appendChild(d.createElement(s[i])).appendChild(d.createTextNode(mnozstvi(pList, m, i)));
    }
    QString out = d.toString(-1);
    out.replace(QStringLiteral("</%1>").arg(QString::fromLatin1(pNazev)),
                navic + QStringLiteral("</%1>").arg(QString::fromLatin1(pNazev)));
    return out;
}

QString soubor(const char* name, const char* file) {
    return QStringLiteral("<%1><formFileKey>k</formFileKey><fileName>%2</fileName><contentTyp>application/pdf"
                          "</contentTyp></%1>")
        .arg(QString::fromLatin1(name), QString::fromLatin1(file));
}

// A statement of the given edition whose annex choice is the given element and content.
QString rv(int pRok, const QString& pPriloha) {
    return QStringLiteral(
               "<F_OBL_RV version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
               "</radneDoplneneHlaseni><rok>%1</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Obaly Morava s.r.o.</nazev><ic>87654321</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Lipová"
               "</ulice><cisloPopisne>23</cisloPopisne><cisloOrientacni>7</cisloOrientacni><psc>60200</psc>"
               "<zujNazev>Brno</zujNazev><zujKod>582786</zujKod><iczujKod>500054</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa>"
               "</ohlasovatel><hlaseniVyplnil><jmeno>Jana</jmeno><prijmeni>Dvořáková</prijmeni><kontakt>"
               "<email>jana@example.cz</email><telefon><predvolba>+420</predvolba><cislo>541222333</cislo>"
               "</telefon><fax><predvolba>+421</predvolba><cislo>541999888</cislo></fax></kontakt>"
               "<datumVyplneni>2021-02-15</datumVyplneni></hlaseniVyplnil>"
               "<identifikacniCisloDleSeznamuOsob>SO-0042</identifikacniCisloDleSeznamuOsob>"
               "<zaSpravnostOdpovida>Ing. Karel Veselý</zaSpravnostOdpovida></sekce1>"
               "<sekce2><prilohyVyber>%2</prilohyVyber></sekce2></F_OBL_RV>")
        .arg(QString::number(pRok), pPriloha);
}

// Annex kind 2: P2, both lists of P3 with the supplier and customer lists, both notes.
QString kombinovana(int pRok) {
    return QStringLiteral("<opakovanePouzitelneAJednocestneObaly>%1<poznamkaP2>Jen P2.</poznamkaP2>%2%3"
                          "<poznamkaP3>Poznámka k P3.</poznamkaP3></opakovanePouzitelneAJednocestneObaly>")
        .arg(list("priloha2", P2, pRok),
             list("priloha3list1", P3L1, pRok,
                  soubor("prilohaSeznamDodavatelu", "dodavatele.pdf") +
                      soubor("prilohaSeznamOdberatelu", "odberatele.xlsx")),
             list("priloha3list2", P3L2, pRok));
}

// The column headings of each list in the order of its columns; list 1 of 2015 and 2016
// with the column of the obligation met through a company and without the stock columns.
const QStringList kHlavickyP2 = {"Výroba", "Dovoz a přeshraniční přeprava", "Vývoz", "Uvedeno na trh v ČR",
                                 "Uvedeno do oběhu v ČR", "Zpětně odebráno", "Opakovaně použito", "Vyřazeno z oběhu",
                                 "Recyklace celkem", "Z toho organická recyklace", "Energeticky využito",
                                 "Spalování ve spalovnách s energ. využitím", "Odstraněno"};
const QStringList kHlavickyP3L1 = {"Výroba", "Dovoz", "Vývoz", "Uvedeno na trh", "Uvedeno do oběhu",
                                   "Nevyužité skladové zásoby", "Využité skladové zásoby",
                                   "Povinnost zajištěna dodavatelem", "Povinnost přenesena na odběratele",
                                   "Obaly, za něž nese osoba odpovědnost"};
const QStringList kHlavickyP3L1_2016 = {"Výroba", "Dovoz", "Vývoz", "Uvedeno na trh", "Uvedeno do oběhu",
                                        "Povinnost zajištěna dodavatelem", "Povinnost přenesena na odběratele",
                                        "Povinnost zajištěna AOS", "Obaly, za něž nese osoba odpovědnost"};
const QStringList kHlavickyP3L2 = {"Obaly, za něž nese osoba odpovědnost", "Zpětně odebráno", "Opakovaně použito",
                                   "Základ povinnosti", "Recyklace celkem", "Z toho organické látky",
                                   "Energetické využití", "Spalování ve spalovnách s energ. využitím",
                                   "Využití celkem", "Recyklace (%)", "Využití (%)", "Odstraněno"};
const QStringList kHlavickyP4 = {"Uvedeno na trh a do oběhu", "Povinnost přenesena", "Recyklace celkem",
                                 "Využití celkem", "Recyklace (%)", "Využití (%)"};

const QStringList& hlavicky(int pList, int pRok) {
    switch (pList) {
        case P2: return kHlavickyP2;
        case P3L1: return pRok <= 2016 ? kHlavickyP3L1_2016 : kHlavickyP3L1;
        case P3L2: return kHlavickyP3L2;
        default: return kHlavickyP4;
    }
}

// Every row of a list page: each material of the list with its amounts under their
// headings, in the order of the list's columns.
void overList(const QString& pdf, int pStrana, int pList, int pRok) {
    SCOPED_TRACE(pStrana);
    const obalytest::ListStrana l(PdfPage(pdf, pStrana));
    EXPECT_EQ(l.hlavicky(), hlavicky(pList, pRok));
    QStringList radky;
    for (int m = 0; m < kPocetMaterialu; ++m) {
        if (cesta(pList, m).isEmpty()) continue;
        QStringList hodnoty;
        for (int i = 0; i < sloupce(pList, pRok).size(); ++i) hodnoty << tisknuto(pRok, pList, m, i);
        EXPECT_EQ(l.radek(QString::fromUtf8(kMaterialy[m].radek)), hodnoty) << kMaterialy[m].radek;
    }
}

// The cells of a label's line joined without blanks: a value printed one character a box
// reads as the same text as one printed in a single field.
QString bezMezer(const PdfPage& p, const char* pLabel) {
    return p.row(QString::fromUtf8(pLabel)).join(QString()).remove(QLatin1Char(' '));
}

// Page 1 of every statement: 2015 with its own labels, the street and house number
// parted by a comma, the ZÚJ from "iczujKod", the telephone without its prefix and the
// date in boxes; from 2016 through the take-back forms' filler.
void overStranu1(const QString& pdf, int pRok) {
    const PdfPage p1(pdf, 1);
    const bool r2015 = pRok <= 2015;
    const struct {
        const char* label;
        QString value;
    } vedle[] = {
        {"Ohlašovací rok:", QString::number(pRok)},
        {r2015 ? "Registrační číslo dle Seznamu osob:" : "Identifikační číslo dle Seznamu osob:",
         QStringLiteral("SO-0042")},
        {"IČO:", QStringLiteral("87654321")},
        {r2015 ? "Osoba:" : "Obchodní firma/název:", QStringLiteral("Obaly Morava s.r.o.")},
        {r2015 ? "Ulice, číslo:" : "Ulice, č.p.:", r2015 ? QStringLiteral("Lipová, 23") : QStringLiteral("Lipová 23/7")},
        {"Obec:", QStringLiteral("Brno")},
        {"Hlášení vyplnil:", QStringLiteral("Jana Dvořáková")},
        {"Telefon:", r2015 ? QStringLiteral("541222333") : QStringLiteral("+420 541222333")},
        {"Fax:", r2015 ? QStringLiteral("541999888") : QStringLiteral("+421 541999888")},
        {"E-mail:", QStringLiteral("jana@example.cz")},
        {"Za správnost odpovídá:", QStringLiteral("Ing. Karel Veselý")},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), b.value) << "page 1, beside " << b.label;
    EXPECT_EQ(bezMezer(p1, "PSČ:"), QStringLiteral("60200"));
    EXPECT_EQ(bezMezer(p1, "IČZÚJ:"), r2015 ? QStringLiteral("500054") : QStringLiteral("582786"));
    EXPECT_EQ(bezMezer(p1, "Datum vyhotovení:"), QStringLiteral("15.02.2021"));
}

class UmisteniRv : public TiskPdfTest {};

const int kEdice[] = {2015, 2016, 2017, 2018, 2019, 2020};

}  // namespace

// Annex kind 2 (reusable and one-way packaging): annex P2 on page 2, list 1 of P3 on page
// 3, its attachments on page 4, list 2 on page 5, the note of P3 on the last page.
TEST_F(UmisteniRv, EveryValueOfTheCombinedAnnexStandsWhereTheFormPutsIt) {
    for (int rok : kEdice) {
        SCOPED_TRACE(rok);
        const QString pdf = tisk(Fixture(rv(rok, kombinovana(rok))), QStringLiteral("umisteniRv%1").arg(rok));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 6);
        overStranu1(pdf, rok);
        overList(pdf, 2, P2, rok);
        overList(pdf, 3, P3L1, rok);
        const PdfPage p4(pdf, 4);
        EXPECT_EQ(p4.beside(QStringLiteral("Seznam dodavatelů (přiložený soubor):")), QStringLiteral("dodavatele.pdf"));
        EXPECT_EQ(p4.beside(QStringLiteral("Seznam odběratelů (přiložený soubor):")),
                  QStringLiteral("odberatele.xlsx"));
        overList(pdf, 5, P3L2, rok);
        EXPECT_EQ(PdfPage(pdf, 6).below(QStringLiteral("Poznámka")), QStringLiteral("Poznámka k P3."));
    }
}

// Annex kind 4 (simplified records): annex P4 on page 2 with its ten materials, its note
// on page 3.
TEST_F(UmisteniRv, EveryValueOfTheSimplifiedRecordsStandsWhereTheFormPutsIt) {
    for (int rok : kEdice) {
        SCOPED_TRACE(rok);
        const QString priloha = QStringLiteral("<zjednodusenaEvidence>%1<poznamkaP4>Malý podnik.</poznamkaP4>"
                                               "</zjednodusenaEvidence>")
                                    .arg(list("priloha4", P4, rok));
        const QString pdf = tisk(Fixture(rv(rok, priloha)), QStringLiteral("umisteniRvP4_%1").arg(rok));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 3);
        overStranu1(pdf, rok);
        overList(pdf, 2, P4, rok);
        EXPECT_EQ(PdfPage(pdf, 3).below(QStringLiteral("Poznámka")), QStringLiteral("Malý podnik."));
    }
}

// Annex kind 5 (the notice): the reporter's name, the kind and value of its identifier,
// the year and the choice marked in its box; a company with IČO asking to stay, a foreign
// reporter asking to leave.
TEST_F(UmisteniRv, TheNoticeNamesTheReporterAndMarksTheChoice) {
    const struct {
        const char* osoba;
        const char* volba;
        const char* typ;
        const char* nazev;
        const char* identifikator;
    } pripady[] = {
        {"<pravnickaOsoba><nazev>Obaly Morava s.r.o.</nazev><ic>87654321</ic></pravnickaOsoba>", "true", "IČO:",
         "Obaly Morava s.r.o.", "87654321"},
        {"<zahranicniOsoba><nazev>Verpackung GmbH</nazev><identifikacniCislo>ISPOP-991</identifikacniCislo>"
         "</zahranicniOsoba>",
         "false", "ISPOP ID:", "Verpackung GmbH", "ISPOP-991"},
    };
    for (int rok : kEdice)
        for (const auto& c : pripady) {
            SCOPED_TRACE(rok);
            SCOPED_TRACE(c.volba);
            Fixture f(rv(rok, QStringLiteral("<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>%1"
                                             "</uvedeniVSeznamuOsob></priloha5></oznameniOSplneniPodminek>")
                                  .arg(QString::fromLatin1(c.volba))));
            f.replace(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber"),
                      QStringLiteral("<spolecnostVyber>%1</spolecnostVyber>").arg(QString::fromUtf8(c.osoba)));
            const QString pdf = tisk(f, QStringLiteral("umisteniRvP5_%1_%2").arg(rok).arg(QString::fromLatin1(c.volba)));
            ASSERT_EQ(nerta::testing::pdfPages(pdf), 2);
            const PdfPage p2(pdf, 2);
            EXPECT_EQ(p2.beside(QStringLiteral("Osoba:")), QString::fromUtf8(c.nazev));
            EXPECT_EQ(p2.beside(QString::fromUtf8(c.typ)), QString::fromLatin1(c.identifikator));
            EXPECT_EQ(p2.beside(QStringLiteral("Ohlašovací rok:")), QString::number(rok));
            const bool zustat = QLatin1String(c.volba) == QLatin1String("true");
            EXPECT_EQ(obalytest::zaskrtnuto(pdf, 2, QStringLiteral("setrvat v Seznamu osob"), dir.path()), zustat);
            EXPECT_EQ(obalytest::zaskrtnuto(pdf, 2, QStringLiteral("nesetrvat v Seznamu osob"), dir.path()), !zustat);
        }
}

// A one-way annex (kind 1) whose list 1 names no supplier and no customer obligation:
// page 4 stays hidden though the attachments are named; a missing material and a missing
// amount print as empty cells, the plastics total of list 2 written in the wrapper itself
// (not in its row) prints empty.
TEST_F(UmisteniRv, MissingAmountsAndUnusedAttachmentsPrintNothing) {
    for (int rok : {2015, 2016, 2020}) {
        SCOPED_TRACE(rok);
        const QString plny = rv(rok, QStringLiteral("<jednocestneObaly>%1%2<poznamkaP3>Jen P3.</poznamkaP3>"
                                                    "</jednocestneObaly>")
                                         .arg(list("priloha3list1", P3L1, rok,
                                                   soubor("prilohaSeznamDodavatelu", "dodavatele.pdf") +
                                                       soubor("prilohaSeznamOdberatelu", "odberatele.xlsx")),
                                              list("priloha3list2", P3L2, rok)));
        // The cells of list 1 where the full statement prints them.
        const obalytest::ListStrana bunky(PdfPage(tisk(Fixture(plny), QStringLiteral("umisteniRvPlny%1").arg(rok)), 2));
        Fixture f(plny);
        for (int m = 0; m < kPocetMaterialu; ++m) {
            f.remove(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3list1/%1/povinnostZajistenaDodavatelem")
                         .arg(cesta(P3L1, m)));
            f.remove(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3list1/%1/povinnostPrenesenaNaOdberatele")
                         .arg(cesta(P3L1, m)));
        }
        f.remove(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3list1/drevo"))
            .remove(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3list2/kovy/al/zakladPovinnosti"))
            .replace(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3list2/plasty/celkem"),
                     QStringLiteral("<celkem><obalyOsobaOdpovednost>999.9</obalyOsobaOdpovednost></celkem>"));
        const QString pdf = tisk(f, QStringLiteral("umisteniRvPrazdne%1").arg(rok));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);  // pages 1, 3, 5 and 8
        const obalytest::ListStrana l1(PdfPage(pdf, 2), bunky);
        const int n1 = int(sloupce(P3L1, rok).size());
        EXPECT_EQ(l1.radek(QStringLiteral("Dřevo")), QStringList(n1));
        // Sklo keeps every other amount where it was; its two obligation cells are empty.
        QStringList sklo;
        for (int i = 0; i < n1; ++i) {
            const QString prvek = sloupce(P3L1, rok)[i];
            sklo << (prvek == QLatin1String("povinnostZajistenaDodavatelem") ||
                             prvek == QLatin1String("povinnostPrenesenaNaOdberatele")
                         ? QString()
                         : tisknuto(rok, P3L1, 0, i));
        }
        EXPECT_EQ(l1.radek(QStringLiteral("Sklo")), sklo);
        const obalytest::ListStrana l2(PdfPage(pdf, 3));
        EXPECT_EQ(l2.radek(QStringLiteral("Plasty celkem")), QStringList(12));
        QStringList al;
        for (int i = 0; i < 12; ++i) al << (i == 3 ? QString() : tisknuto(rok, P3L2, 10, i));
        EXPECT_EQ(l2.radek(QStringLiteral("Kovy - hliník")), al);
        EXPECT_EQ(PdfPage(pdf, 4).below(QStringLiteral("Poznámka")), QStringLiteral("Jen P3."));
        EXPECT_EQ(nerta::testing::pdfText(pdf).count(QStringLiteral("dodavatele.pdf")), 0);
    }
}
