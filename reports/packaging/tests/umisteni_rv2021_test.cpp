// Every printed value of the annual packaging statement of the edition 2021 (F_OBL_RV,
// files of the versions 2021 and 2022) found where its form puts it: a report file in
// which each printed field holds a value of its own, printed through the reader into a
// PDF, each value looked up beside its label, every material row of each annex table
// under its column heading (the words and their boxes as pdftotext gives them), the marks
// of page 1 and the choice of the notification in its check box (the page drawn). Amounts
// written with a decimal point in four decimals after a decimal comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QDomDocument>

#include "uObalyInstall.h"
#define FACTEST_INSTALACE DS_InstalujFormulareObalu
#include "FacilitiesPdfTest.h"
#include "ObalyPdfStrana.h"
#include "PdfText.h"

#include "../../../platform/db/testing/QtPrinters.h"

using namespace factest;
using nerta::testing::PdfPage;

namespace {

// The annexes' tables.
enum { P2, P3, P4 };

// The twenty materials: the row element of annexes 2 and 3 and of annex 4 (empty: not in
// annex 4) and the text of the row's first column.
const struct {
    const char* p23;
    const char* p4;
    const char* radek;
} kMaterialy[] = {
    {"sklo", "sklo", "Sklo"},
    {"plasty/pet", "", "Plasty - PET"},
    {"plasty/pvc", "", "Plasty - PVC"},
    {"plasty/pe", "", "Plasty - PE"},
    {"plasty/pp", "", "Plasty - PP"},
    {"plasty/ps", "", "Plasty - PS"},
    {"plasty/jine", "", "Plasty - jiné"},
    {"plasty/celkem", "plastyCelkem", "Plasty celkem"},
    {"papirALepenka", "papirALepenka", "Papír a lepenka"},
    {"kovy/fe", "kovy/fe", "Kovy - ocel"},
    {"kovy/feZeSkvaryASpalovani", "kovy/feZeSkvaryASpalovani", "Ocel ze strusky a spalování"},
    {"kovy/feCelkem", "kovy/feCelkem", "Ocel celkem"},
    {"kovy/al", "kovy/al", "Kovy - hliník"},
    {"kovy/alZeSkvaryASpalovani", "kovy/alZeSkvaryASpalovani", "Hliník ze strusky a spalování"},
    {"kovy/alCelkem", "kovy/alCelkem", "Hliník celkem"},
    {"kovy/celkem", "kovy/celkem", "Kovy celkem"},
    {"drevo", "drevo", "Dřevo"},
    {"jine", "jine", "Jiné"},
    {"prodejniObaly", "prodejniObaly", "Prodejní obaly"},
    {"celkem", "celkem", "Celkem"},
};
constexpr int kPocetMaterialu = int(std::size(kMaterialy));

QString cesta(int pList, int m) { return QString::fromLatin1(pList == P4 ? kMaterialy[m].p4 : kMaterialy[m].p23); }

// The row elements of each annex in the order of the Part's tables.
const QStringList kP2 = {"vyroba", "dovozAPreshranicniPreprava", "vyvoz", "uvedenoNaTrhCR", "uvedenoDoObehuVCR",
                         "zpetneOdebrano", "opakovanePouzito", "vyrazenoZObehu", "recyklaceVCR", "recyklaceVJinychEU",
                         "recyklaceMimoEU", "recyklaceCelkem", "opravyDrevenychObalu", "energetickeVyuziti", "jine",
                         "recyklaceProcent", "recyklaceAEnergetickeVyuzitiProcent"};
const QStringList kP3 = {"vyrobaJednocestne", "vyrobaOpakovanePouzitelne", "dovozAPreshranicniPrepravaJednocestne",
                         "dovozAPreshranicniPrepravaOpakovanePouzitelne", "vyvozJednocestne",
                         "vyvozOpakovanePouzitelne", "uvedenoNaTrh", "poprveUvedenoNaTrhOpakovanePouzitelne",
                         "uvedenoDoObehu", "nevyuziteSkladoveZasoby", "vyuziteSkladoveZasoby",
                         "povinnostZajistenaDodavatelem", "povinnostPrenesenaNaOdberatele",
                         "obalyZaNezNeseOsobaOdpovednost", "zpetneOdebrano", "opakovanePouzito", "zakladPovinnosti",
                         "recyklaceVCR", "recyklaceVJinychEU", "recyklaceMimoEU", "opravyDrevenychObalu",
                         "energetickeVyuziti", "jine", "recyklaceProcent", "recyklaceAEnergetickeVyuzitiProcent"};
const QStringList kP4 = {"uvedenoNaTrhADoObehu", "povinnostPrenesenaNeboZajistena", "recyklaceVCR",
                         "recyklaceVJinychEU", "recyklaceMimoEU", "opravyDrevenychObalu", "energetickeVyuziti",
                         "jine", "recyklaceProcent", "recyklaceAEnergetickeVyuzitiProcent"};
const QStringList& sloupce(int pList) { return pList == P2 ? kP2 : pList == P3 ? kP3 : kP4; }

// The amount of column i of material m in an annex: a number of its own below 1000, with
// one decimal digit; as printed, four decimals after a comma.
int cele(int pList, int m, int i) { return 1 + pList * 320 + m * 16 + i; }
int desetinne(int m, int i) { return (m + i) % 9 + 1; }
QString mnozstvi(int pList, int m, int i) {
    return QString::number(cele(pList, m, i)) + QLatin1Char('.') + QString::number(desetinne(m, i));
}
QString tisknuto(int pList, int m, int i) {
    return QString::number(cele(pList, m, i)) + QLatin1Char(',') + QString::number(desetinne(m, i)) +
           QStringLiteral("000");
}

// An annex table with every material of it; "navic" closes it.
QString list(const char* pNazev, int pList, const QString& navic = QString()) {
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
        const QStringList& s = sloupce(pList);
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

// A supplementary statement of a company with a Czech address, with the annex choice given.
QString rv(const QString& pVerze, const QString& pPriloha) {
    return QStringLiteral(
               "<F_OBL_RV version=\"%1\" revision=\"1\"><sekce1><radneDoplneneHlaseni><doplnene><evidencniCislo>"
               "RH-2021-5</evidencniCislo></doplnene></radneDoplneneHlaseni><rok>2021</rok>"
               "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Obaly Morava s.r.o.</nazev><ic>4455</ic>"
               "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Lipová"
               "</ulice><cisloPopisne>23</cisloPopisne><iczujNazev>Brno</iczujNazev><psc>60200</psc>"
               "<iczujKod>582786</iczujKod></adresaCr></adresaNonIszr></adresaVyber></adresa></ohlasovatel>"
               "<hlaseniVyplnil><jmeno>Jana</jmeno><prijmeni>Dvořáková</prijmeni><kontakt>"
               "<email>jana@example.cz</email><telefon><predvolba>+420</predvolba><cislo>541222333</cislo>"
               "</telefon></kontakt><datumVyplneni>2022-02-15</datumVyplneni></hlaseniVyplnil>"
               "<identifikacniCisloDleSeznamuOsob>SO-0042</identifikacniCisloDleSeznamuOsob></sekce1>"
               "<sekce2><prilohyVyber>%2</prilohyVyber></sekce2></F_OBL_RV>")
        .arg(pVerze, pPriloha);
}

// Set 2: annex 2 and its note, annex 3 with both lists and the closing note.
QString kombinovana() {
    return QStringLiteral("<opakovanePouzitelneAJednocestneObaly>%1<poznamkaP2>Poznámka k P2.</poznamkaP2>%2"
                          "<poznamkaP3>Poznámka k P3.</poznamkaP3></opakovanePouzitelneAJednocestneObaly>")
        .arg(list("priloha2", P2),
             list("priloha3", P3,
                  soubor("prilohaSeznamDodavatelu", "dodavatele.pdf") +
                      soubor("prilohaSeznamOdberatelu", "odberatele.xlsx")));
}

// The page-1 marks of the annex sets, in the order of the choices 1 to 5.
const char* const kSady[] = {
    "Jednocestné obaly a opakovaně použitelné obaly, které nesplňují kritéria (příloha č. 3)",
    "Opakovaně použitelné obaly splňující kritéria a obaly dle přílohy č. 3 (přílohy č. 2 a 3)",
    "Opakovaně použitelné obaly splňující kritéria (příloha č. 2)",
    "Roční výkaz pro osoby uvádějící na trh méně než 300 kg obalů za rok (příloha č. 4)",
    "Oznámení o splnění podmínek podle § 15a zákona o obalech (příloha č. 5)"};

// Page 1: the values beside their labels, the marks of a supplementary statement and of
// the set chosen (0 to 4), none other.
void overStranu1(const QString& pdf, int pSada) {
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {
        {"Evidenční číslo řádného hlášení:", "RH-2021-5"},
        {"Za rok:", "2021"},
        {"Typ ohlašovatele:", "Právnická osoba"},
        {"Název:", "Obaly Morava s.r.o."},
        {"IČO:", "4455"},
        {"Ulice:", "Lipová"},
        {"Číslo popisné:", "23"},
        {"Obec:", "Brno"},
        {"PSČ:", "60200"},
        {"IČZÚJ:", "582786"},
        {"Registrační číslo dle Seznamu osob:", "SO-0042"},
        {"Jméno a příjmení:", "Jana Dvořáková"},
        {"E-mail:", "jana@example.cz"},
        {"Telefon:", "+420541222333"},
        {"Datum vyhotovení:", "15.02.2022"},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, beside " << b.label;
    EXPECT_FALSE(obalytest::oznaceno(p1, QStringLiteral("Řádné hlášení")));
    EXPECT_TRUE(obalytest::oznaceno(p1, QStringLiteral("Doplněné hlášení")));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(obalytest::oznaceno(p1, QString::fromUtf8(kSady[i])), i == pSada) << kSady[i];
}

// The headings of each table page, in the order of its cells.
const QStringList kHlavickyP2a = {"Výroba", "Dovoz a přeshraniční přeprava", "Vývoz", "Uvedeno na trh v ČR",
                                  "Uvedeno do oběhu v ČR", "Zpětně odebráno", "Opakovaně použito"};
const QStringList kHlavickyP2b = {"Vyřazeno z oběhu", "Recyklace v ČR", "Recyklace v jiných státech EU",
                                  "Recyklace mimo EU", "Opravy dřevěných obalů", "Energetické využití", "Jiné využití",
                                  "Recyklace (%)", "Recyklace a energetické využití (%)"};
const QStringList kHlavickyP3a = {"Výroba - jednocestné", "Výroba - opakovaně použitelné", "Dovoz - jednocestné",
                                  "Dovoz - opakovaně použitelné", "Vývoz - jednocestné", "Vývoz - opakovaně použitelné",
                                  "Uvedeno na trh", "Poprvé uvedeno na trh - opakovaně použitelné", "Uvedeno do oběhu",
                                  "Nevyužité skladové zásoby", "Využité skladové zásoby",
                                  "Povinnost zajištěna dodavatelem", "Povinnost přenesena na odběratele",
                                  "Obaly, za něž nese osoba odpovědnost"};
const QStringList kHlavickyP3b = {"Obaly, za něž nese osoba odpovědnost", "Zpětně odebráno", "Opakovaně použito",
                                  "Základ povinnosti", "Recyklace v ČR", "Recyklace v jiných státech EU",
                                  "Recyklace mimo EU", "Opravy dřevěných obalů", "Energetické využití", "Jiné využití",
                                  "Recyklace (%)", "Recyklace a energetické využití (%)"};
const QStringList kHlavickyP4 = {"Uvedeno na trh a do oběhu", "Povinnost přenesena nebo zajištěna", "Recyklace v ČR",
                                 "Recyklace v jiných státech EU", "Recyklace mimo EU", "Opravy dřevěných obalů",
                                 "Energetické využití", "Jiné využití", "Recyklace (%)",
                                 "Recyklace a energetické využití (%)"};

// A table page: its headings and, for every material of the annex, the amounts of the
// columns given (indexes into the annex's column table, the Part's order) in its cells.
void overTabulku(const QString& pdf, int pStrana, int pList, const QList<int>& pSloupce, const QStringList& pHlavicky,
                 const QString& pNad = QString()) {
    SCOPED_TRACE(pStrana);
    const obalytest::ListStrana l(PdfPage(pdf, pStrana), QStringLiteral("Sklo"), pNad);
    EXPECT_EQ(l.hlavicky(), pHlavicky);
    for (int m = 0; m < kPocetMaterialu; ++m) {
        if (cesta(pList, m).isEmpty()) continue;
        QStringList hodnoty;
        for (int i : pSloupce) hodnoty << tisknuto(pList, m, i);
        EXPECT_EQ(l.radek(QString::fromUtf8(kMaterialy[m].radek)), hodnoty) << kMaterialy[m].radek;
    }
}

QList<int> od(int pOd, int pPo, int pBez = -1) {
    QList<int> out;
    for (int i = pOd; i <= pPo; ++i)
        if (i != pBez) out << i;
    return out;
}

class UmisteniRv2021 : public TiskPdfTest {};

}  // namespace

// Set 2 (annexes 2 and 3) of a supplementary statement, in a file of the versions 2021
// and 2022 (one reader): annex 2 on two pages, its note, annex 3 on two pages, its lists
// and the closing note. The total of recycling of annex 2 is not printed.
TEST_F(UmisteniRv2021, EveryValueOfAnnexesTwoAndThreeStandsWhereTheFormPutsIt) {
    for (const char* v : {"2021", "2022"}) {
        SCOPED_TRACE(v);
        const QString pdf = tisk(Fixture(rv(QString::fromLatin1(v), kombinovana())),
                                 QStringLiteral("umisteniRv2021_%1").arg(QString::fromLatin1(v)));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 8);
        overStranu1(pdf, 1);
        const int recyklaceCelkem = int(kP2.indexOf(QStringLiteral("recyklaceCelkem")));
        overTabulku(pdf, 2, P2, od(0, 6), kHlavickyP2a);
        overTabulku(pdf, 3, P2, od(7, 16, recyklaceCelkem), kHlavickyP2b,
                    QStringLiteral("TATO TABULKA JE POKRAČOVÁNÍM TABULKY PŘEDCHOZÍ"));
        for (int strana = 2; strana <= 3; ++strana)
            for (const auto& w : nerta::testing::pdfWords(pdf, strana))
                for (int m = 0; m < kPocetMaterialu; ++m)
                    EXPECT_NE(w.text, tisknuto(P2, m, recyklaceCelkem)) << "page " << strana;
        EXPECT_EQ(PdfPage(pdf, 4).below(QStringLiteral("Poznámka k příloze č. 2")), QStringLiteral("Poznámka k P2."));
        overTabulku(pdf, 5, P3, od(0, 13), kHlavickyP3a);
        overTabulku(pdf, 6, P3, od(13, 24), kHlavickyP3b);
        const PdfPage p7(pdf, 7);
        EXPECT_EQ(p7.beside(QStringLiteral("Seznam dodavatelů (přiložený soubor):")), QStringLiteral("dodavatele.pdf"));
        EXPECT_EQ(p7.beside(QStringLiteral("Seznam odběratelů (přiložený soubor):")),
                  QStringLiteral("odberatele.xlsx"));
        EXPECT_EQ(PdfPage(pdf, 8).below(QStringLiteral("Poznámka")), QStringLiteral("Poznámka k P3."));
    }
}

// Set 4: annex 4 with its fourteen materials and the closing note.
TEST_F(UmisteniRv2021, EveryValueOfAnnexFourStandsWhereTheFormPutsIt) {
    const QString pdf = tisk(Fixture(rv(QStringLiteral("2021"),
                                        QStringLiteral("<zjednodusenaEvidence>%1<poznamkaP4>Malý podnik.</poznamkaP4>"
                                                       "</zjednodusenaEvidence>")
                                            .arg(list("priloha4", P4)))),
                             QStringLiteral("umisteniRv2021P4"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 3);
    overStranu1(pdf, 3);
    overTabulku(pdf, 2, P4, od(0, 9), kHlavickyP4);
    EXPECT_EQ(PdfPage(pdf, 3).below(QStringLiteral("Poznámka")), QStringLiteral("Malý podnik."));
}

// Set 5: the notification names the reporter, the kind and value of its identifier and
// the year, and marks the choice in its box; a company with IČO asking to stay, a foreign
// reporter (no IČO to print) asking to leave.
TEST_F(UmisteniRv2021, TheNotificationNamesTheReporterAndMarksTheChoice) {
    const struct {
        const char* osoba;
        const char* volba;
        const char* typ;
        const char* nazev;
        const char* identifikator;
    } pripady[] = {
        {"<pravnickaOsoba><nazev>Obaly Morava s.r.o.</nazev><ic>4455</ic></pravnickaOsoba>", "true", "IČO:",
         "Obaly Morava s.r.o.", "4455"},
        {"<zahranicniOsoba><nazev>Verpackung GmbH</nazev></zahranicniOsoba>", "false", "ISPOP ID:", "Verpackung GmbH",
         ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.volba);
        Fixture f(rv(QStringLiteral("2021"), QStringLiteral("<oznameniOSplneniPodminek><priloha5><uvedeniVSeznamuOsob>"
                                                            "%1</uvedeniVSeznamuOsob></priloha5>"
                                                            "</oznameniOSplneniPodminek>")
                                                 .arg(QString::fromLatin1(c.volba))));
        f.replace(QStringLiteral("sekce1/ohlasovatel/spolecnostVyber"),
                  QStringLiteral("<spolecnostVyber>%1</spolecnostVyber>").arg(QString::fromUtf8(c.osoba)));
        const QString pdf = tisk(f, QStringLiteral("umisteniRv2021P5_%1").arg(QString::fromLatin1(c.volba)));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 2);
        EXPECT_TRUE(obalytest::oznaceno(PdfPage(pdf, 1), QString::fromUtf8(kSady[4])));
        const PdfPage p2(pdf, 2);
        EXPECT_EQ(p2.beside(QStringLiteral("Osoba:")), QString::fromUtf8(c.nazev));
        EXPECT_EQ(p2.beside(QString::fromUtf8(c.typ)), QString::fromLatin1(c.identifikator));
        EXPECT_EQ(p2.beside(QStringLiteral("Za rok:")), QStringLiteral("2021"));
        const bool zustat = QLatin1String(c.volba) == QLatin1String("true");
        EXPECT_EQ(obalytest::zaskrtnuto(pdf, 2, QStringLiteral("setrvat v Seznamu osob"), dir.path()), zustat);
        EXPECT_EQ(obalytest::zaskrtnuto(pdf, 2, QStringLiteral("nesetrvat v Seznamu osob"), dir.path()), !zustat);
    }
}

// Set 1 of a regular statement by a foreign reporter: its kind, name and foreign address
// in the fields of page 1 (one blank for the house number and the ZÚJ, an empty IČO);
// annex 3 whose rows name no supplier or customer obligation prints neither list, a
// missing row and a missing amount leave their cells empty.
TEST_F(UmisteniRv2021, AForeignReporterAndMissingAmountsPrintWhereTheyBelong) {
    const QString plny = rv(QStringLiteral("2021"), QStringLiteral("<jednocestneObaly>%1<poznamkaP3>Jen P3.</poznamkaP3>"
                                                                   "</jednocestneObaly>")
                                                        .arg(list("priloha3", P3,
                                                                  soubor("prilohaSeznamDodavatelu", "dodavatele.pdf") +
                                                                      soubor("prilohaSeznamOdberatelu",
                                                                             "odberatele.xlsx"))));
    // The cells of the first half of annex 3 where the full statement prints them.
    const obalytest::ListStrana bunky(PdfPage(tisk(Fixture(plny), QStringLiteral("umisteniRv2021Plny")), 2));
    Fixture f(plny);
    for (int m = 0; m < kPocetMaterialu; ++m)
        for (const char* prvek : {"povinnostZajistenaDodavatelem", "povinnostPrenesenaNaOdberatele"})
            f.remove(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3/%1/%2")
                         .arg(cesta(P3, m), QString::fromLatin1(prvek)));
    f.remove(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3/drevo"))
        .remove(QStringLiteral("sekce2/prilohyVyber/jednocestneObaly/priloha3/kovy/alCelkem/zakladPovinnosti"))
        .replace(QStringLiteral("sekce1/radneDoplneneHlaseni"),
                 QStringLiteral("<radneDoplneneHlaseni><radne/></radneDoplneneHlaseni>"))
        .replace(QStringLiteral("sekce1/ohlasovatel"),
                 QStringLiteral("<ohlasovatel><spolecnostVyber><zahranicniOsoba><nazev>Verpackung GmbH</nazev>"
                                "</zahranicniOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr>"
                                "<addressNonCr><addressLine1>Hauptstraße 5</addressLine1><addressLine2>Wien"
                                "</addressLine2><zipCode>A-1010</zipCode></addressNonCr></adresaNonIszr>"
                                "</adresaVyber></adresa></ohlasovatel>"));
    const QString pdf = tisk(f, QStringLiteral("umisteniRv2021Cizi"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);  // pages 1, 3, 4 and 8
    const PdfPage p1(pdf, 1);
    EXPECT_TRUE(obalytest::oznaceno(p1, QStringLiteral("Řádné hlášení")));
    EXPECT_FALSE(obalytest::oznaceno(p1, QStringLiteral("Doplněné hlášení")));
    EXPECT_EQ(p1.beside(QStringLiteral("Evidenční číslo řádného hlášení:")), QString());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(obalytest::oznaceno(p1, QString::fromUtf8(kSady[i])), i == 0) << kSady[i];
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {
        {"Typ ohlašovatele:", "Zahraniční osoba"}, {"Název:", "Verpackung GmbH"}, {"IČO:", ""},
        {"Ulice:", "Hauptstraße 5"},             {"Číslo popisné:", ""},        {"Obec:", "Wien"},
        {"PSČ:", "A-1010"},                       {"IČZÚJ:", ""},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, beside " << b.label;
    const obalytest::ListStrana l(PdfPage(pdf, 2), bunky);
    EXPECT_EQ(l.radek(QStringLiteral("Dřevo")), QStringList(14));
    QStringList sklo;
    for (int i = 0; i < 14; ++i) sklo << (i == 11 || i == 12 ? QString() : tisknuto(P3, 0, i));
    EXPECT_EQ(l.radek(QStringLiteral("Sklo")), sklo);
    const obalytest::ListStrana l2(PdfPage(pdf, 3));
    QStringList al;
    for (int i = 13; i <= 24; ++i) al << (i == 16 ? QString() : tisknuto(P3, 14, i));
    EXPECT_EQ(l2.radek(QStringLiteral("Hliník celkem")), al);
    EXPECT_EQ(nerta::testing::pdfText(pdf).count(QStringLiteral("dodavatele.pdf")), 0);
    EXPECT_EQ(PdfPage(pdf, 4).below(QStringLiteral("Poznámka")), QStringLiteral("Jen P3."));
}
