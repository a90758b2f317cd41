// Every printed value of the print forms of the 2008 to 2014 reports (the templates of
// 2012) found where the form puts it: an envelope whose files give each printed field a
// value of its own, printed through the reader into a PDF, each value looked up beside its
// label or under its column's heading (the words and their boxes as pdftotext gives them),
// through each style of envelope (2009, 2010, 2011).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ObalkaGenerator.h"
#include "PdfText.h"
#include "ReaderTestUtil.h"
#include "RIdiro.h"
#include "TestRoot.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseni2012.h"

#include "../../../platform/db/testing/QtPrinters.h"

using nerta::testing::PdfPage;
using obalka::Radek;

namespace {

const QString kIc = QStringLiteral("00012345");
const QString kZuj = QStringLiteral("599999");

// The firms of every envelope: the seat, premises 7 of the reporter, and a partner; the
// transporter's vehicles only where asked for (the seat's and the premises' counts).
std::vector<QByteArray> firmy(const QString& pVozidelSidla = {}, const QString& pVozidelProvozovny = {}) {
    std::vector<QByteArray> out;
    Radek sidlo{{"FIR_KOD", kIc},        {"FIR_ZUJ", kZuj},       {"FIR_PRO", "0"},       {"FIR_TYP", "1"},
                {"FIR_NAZEV", "Alfa s.r.o."}, {"FIR_ULICE", "Dlouhá 12"}, {"FIR_OBEC", "Trojanovice"},
                {"FIR_PSC", "74401"},     {"FIR_ORP", "8105"},     {"FIR_OKEC", "38110"},  {"FIR_POCET", "2"}};
    if (!pVozidelSidla.isEmpty()) sidlo["FIR_POCVOZ"] = pVozidelSidla;
    out.push_back(obalka::radek(2, sidlo));
    Radek provozovna{{"FIR_KOD", kIc},       {"FIR_ZUJ", kZuj},          {"FIR_PRO", "7"},
                     {"FIR_TYP", "1"},       {"FIR_NAZEV", "Provozovna Beta"}, {"FIR_ULICE", "Krátká 3"},
                     {"FIR_OBEC", "Frenštát"}, {"FIR_PSC", "74411"},       {"FIR_ORP", "8106"},
                     {"FIR_OSOBA", "Jan Novák"}, {"FIR_TEL", "556111222"}, {"FIR_FAX", "556333444"},
                     {"FIR_EMAIL", "beta@example.cz"}, {"FIR_ZAPOJ", "1"}, {"FIR_PROCENT", "035"},
                     {"FIR_POZN", "Poznámka provozovny"}};
    if (!pVozidelProvozovny.isEmpty()) provozovna["FIR_POCVOZ"] = pVozidelProvozovny;
    out.push_back(obalka::radek(3, provozovna));
    out.push_back(obalka::radek(2, {{"FIR_KOD", "00099999"}, {"FIR_ZUJ", kZuj}, {"FIR_PRO", "0"}, {"FIR_TYP", "1"},
                                    {"FIR_NAZEV", "Gama a.s."}, {"FIR_ULICE", "Polní 9"}, {"FIR_OBEC", "Kopřivnice"},
                                    {"FIR_PSC", "74221"}, {"FIR_ORP", "8107"}}));
    return out;
}

Radek odpad(const QString& kod, const QString& ktg, const QString& mn, const QString& nakl) {
    return {{"ODP_EVIDKOD", kIc}, {"ODP_EVIDZUJ", kZuj}, {"ODP_EVIDPRO", "7"}, {"ODP_ROK", "2009"},
            {"ODP_KOD", kod},     {"ODP_KTG", ktg},      {"ODP_MNPLUS", mn},  {"ODP_ZPNAKL", nakl}};
}

QByteArray kal() {
    return obalka::radek(11, {{"KAL_FIRKOD", kIc},       {"KAL_FIRZUJ", kZuj},      {"KAL_FIRPRO", "7"},
                              {"KAL_ROK", "2009"},       {"KAL_SUSINA", "25.5"},    {"KAL_PH", "7.1"},
                              {"KAL_CD", "1.2"},         {"KAL_CU", "2.3"},         {"KAL_HG", "3.4"},
                              {"KAL_PB", "4.5"},         {"KAL_ZN", "5.6"},         {"KAL_AS", "6.7"},
                              {"KAL_CR", "7.8"},         {"KAL_NI", "8.9"},         {"KAL_AOX", "9.1"},
                              {"KAL_PCB", "0.12"},       {"KAL_ENTMIN", "10"},      {"KAL_ENTMAX", "20"},
                              {"KAL_TKBMIN", "30"},      {"KAL_TKBMAX", "40"},      {"KAL_SALPOZITIV", "1"},
                              {"KAL_SALNEGATIV", "5"}});
}

QByteArray skladka(const QString& vice) {
    return obalka::radek(8, {{"SKA_IDENT", "SKL0000001"}, {"SKA_FIRKOD", kIc},     {"SKA_FIRZUJ", kZuj},
                             {"SKA_FIRPRO", "7"},         {"SKA_ROK", "2009"},      {"SKA_MAJKOD", kIc},
                             {"SKA_MAJZUJ", kZuj},        {"SKA_MAJPRO", "7"},      {"SKA_ZUJ", "536491"},
                             {"SKA_KOD", "S-O"},          {"SKA_SKUPVICE", vice},   {"SKA_SKUP1", "S-IO"},
                             {"SKA_KAPVOLN1", "1200"},    {"SKA_SKUP2", "S-OO"},    {"SKA_KAPVOLN2", "2300"},
                             {"SKA_SKUP3", "S-NO"},       {"SKA_KAPVOLN3", "3400"}, {"SKA_FINREZ", "150000.5"},
                             {"SKA_ROKZAHAJ", "1995"},    {"SKA_ROKUKONC", "2040"}, {"SKA_NAZEV", "Skládka Pod Lesem"},
                             {"SKA_PLYNCERP", "1"},       {"SKA_PLYNVYUZ", "Kogenerace"}, {"SKA_REKPROB", "1"},
                             {"SKA_DATUKONCREK", "31.12.2030"}, {"SKA_DATZNOVA", "01.03.2009"},
                             {"SKA_KAPPROJ1", "5100"},    {"SKA_KAPPLAN1", "5200"}, {"SKA_KAPPROJ2", "6100"},
                             {"SKA_KAPPLAN2", "6200"},    {"SKA_KAPPROJ3", "7100"}, {"SKA_KAPPLAN3", "7200"},
                             {"SKA_SKUPO", "S-OS"},       {"SKA_KAPPROJO", "8100"}, {"SKA_KAPVOLNO", "8300"},
                             {"SKA_KAPPLANO", "8200"}});
}

// An envelope of a style (2009, 2010 or 2011) with the version text its style carries.
obalka::Obalka envelope(const QString& kod, const obalka::Soubory& files, int styl) {
    obalka::Obalka o;
    o.styl = styl;
    if (styl == 2010) o.verze = QStringLiteral("MZP_ODPADY_2010_B_S");
    if (styl == 2011) o.verze = QStringLiteral("DS2012");
    o.ohlasovatele = {{kod, kIc, kZuj, QStringLiteral("7"), QStringLiteral("Provozovna Beta"), QStringLiteral("2009")}};
    o.archiv = obalka::zip(files);
    return o;
}

// The cells of a row of a list (found by the text of its first cell), each checked to
// begin under the first word of its column's heading, within a few points.
void overRadek(const PdfPage& p, const char* pKlic, const QList<std::pair<const char*, const char*>>& pBunky) {
    SCOPED_TRACE(pKlic);
    const QStringList cells = p.row(QString::fromUtf8(pKlic));
    QStringList expected;
    for (const auto& b : pBunky) expected << QString::fromUtf8(b.second);
    EXPECT_EQ(cells, expected);
    const QList<int> k = p.label(QString::fromUtf8(pKlic));
    if (k.isEmpty()) return;
    const double y = p.words()[k.first()].yc();
    for (const auto& b : pBunky) {
        const QList<int> h = p.label(QString::fromUtf8(b.first));
        ASSERT_FALSE(h.isEmpty()) << b.first;
        const double x = p.words()[h.first()].x0;
        const QString prvni = QString::fromUtf8(b.second).section(QLatin1Char(' '), 0, 0);
        bool pod = false;
        for (const auto& w : p.words())
            if (std::abs(w.yc() - y) < 2 && std::abs(w.x0 - x) < 3 && w.text == prvni) pod = true;
        EXPECT_TRUE(pod) << b.second << " under " << b.first;
    }
}

// The envelope's date as the header prints it: as it stands in an envelope of 2009, in
// the programs' date format in those of 2010 and 2011.
QString datumObalky(int styl) {
    return styl == 2009 ? QStringLiteral("2010-02-15") : QStringLiteral("15.02.2010");
}

// List 1 of the production forms (production, electrical equipment, vehicles): the
// premises, the envelope header's ORP (2102, Beroun) in place of the premises' 8106, the
// originator from the seat row, the envelope's date (datumObalky).
void overHlavickuProdukce(const QString& pdf, int styl) {
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {
        {"Rok:", "2009"},
        {"ORP:", "Beroun"},
        {"Číslo provozovny:", "7"},
        {"Název provozovny:", "Provozovna Beta"},
        {"Ulice:", "Krátká 3"},
        {"Obec:", "Frenštát"},
        {"PSČ:", "74411"},
        {"ORP provozovny:", "2102"},
        {"ZÚJ:", "599999"},
        {"Vyplnil:", "Jan Novák"},
        {"Telefon:", "556111222"},
        {"Fax:", "556333444"},
        {"E-mail:", "beta@example.cz"},
        {"Zapojen do systému obce - ano:", "X"},
        {"Zapojen do systému obce - ne:", ""},
        {"Podíl obyvatel:", "035"},
        {"Poznámka:", "Poznámka provozovny"},
        {"IČ původce:", "00012345"},
        {"Původce:", "Alfa s.r.o."},
        {"Ulice sídla:", "Dlouhá 12"},
        {"Obec sídla:", "Trojanovice"},
        {"PSČ sídla:", "74401"},
        {"ORP sídla:", "8105"},
        {"ZÚJ sídla:", "599999"},
        {"Počet provozoven:", "2"},
        {"OKEČ:", "38110"},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, beside " << b.label;
    EXPECT_EQ(p1.beside(QStringLiteral("Datum:")), datumObalky(styl));
}

class Umisteni2012 : public readertest::Ctecka2012Suite<::testing::TestWithParam<int>> {
  protected:
    // The envelope printed into a PDF through the reader; its path.
    QString tisk(const obalka::Obalka& o, const QString& name) {
        const QString p = in.filePath(name + QStringLiteral(".xml"));
        readertest::writeFile(p, obalka::xml(o));
        QStringList shown;
        RIdiro::DA_MessageBoxHook = [&](const QString& t, const QString&, int flags) {
            shown << t;
            return RIdiro::DA_DefaultAnswer(flags);
        };
        TCteckaHlaseni::VyberSlozkyDialog = [this](const QString&, const QString&) { return out.path(); };
        QString chosen = out.path();
        EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(p, TDSFormat::frmtPdf, chosen));
        TCteckaHlaseni::VyberSlozkyDialog = nullptr;
        RIdiro::DA_MessageBoxHook = nullptr;
        EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
        const QString pdf = out.filePath(name + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFile::exists(pdf)) << QDir(out.path()).entryList().join(QLatin1Char('|')).toStdString();
        return pdf;
    }
    QTemporaryDir in, out;
};

}  // namespace

// The production form of the 2008 to 2014 reports: list 1 with
// the premises, the header's ORP, the originator from the seat row and the envelope's
// date; list 2 with each waste in the columns of its heading (the rows in the order of the
// waste codes, the category "catalogue/reported" where they differ, the partner's text);
// list 3 with the sludge; list 4 with a multi-group landfill, then a single-group one.
TEST_P(Umisteni2012, EveryValueOfTheProductionFormStandsBesideItsLabelOrInItsColumn) {
    Radek sPartnerem = odpad("150101", "N", "3.25", "B00");
    sPartnerem["ODP_PARTKOD"] = QStringLiteral("00099999");
    sPartnerem["ODP_PARTZUJ"] = kZuj;
    sPartnerem["ODP_PARTPRO"] = QStringLiteral("0");
    const obalka::Soubory soubory = {{"firma.txt", firmy()},
                                     {"odpad.txt", {obalka::radek(4, odpad("200301", "O", "12.5", "A00")),
                                                    obalka::radek(4, sPartnerem)}},
                                     {"kaly.txt", {kal()}},
                                     {"skladka.txt", {skladka("1")}}};
    const QString pdf = tisk(envelope(QStringLiteral("ODP-20-383-2001"), soubory, GetParam()), QStringLiteral("prod2009"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 4);
    overHlavickuProdukce(pdf, GetParam());

    // The rows by their codes, in the order of the codes, each with its ordinal left of it.
    const PdfPage p2(pdf, 2);
    overRadek(p2, "150101",
              {{"Kat.", "O/N"}, {"Název odpadu", "Papírové a lepenkové obaly"}, {"Množství +", "3,25"},
               {"Způsob", "B00"}, {"Partner", "00099999, Gama a.s., Polní 9, Kopřivnice, 74221, 8107,"}});
    // The partner's text runs on in its cell: the words under "Partner" from the row's
    // line down to the next row, in lines.
    {
        const auto y = [&](const char* pText) {
            const QList<int> l = p2.label(QString::fromUtf8(pText));
            return l.isEmpty() ? -1.0 : p2.words()[l.first()].yc();
        };
        const QList<int> h = p2.label(QStringLiteral("Partner"));
        ASSERT_FALSE(h.isEmpty());
        const double x = p2.words()[h.first()].x0, od = y("150101"), po = y("200301");
        QList<nerta::testing::PdfWord> bunka;
        for (const auto& w : p2.words())
            if (w.x0 >= x - 3 && w.yc() > od - 2 && w.yc() < po - 2) bunka << w;
        std::stable_sort(bunka.begin(), bunka.end(), [](const auto& a, const auto& b) {
            if (std::abs(a.yc() - b.yc()) > 2) return a.yc() < b.yc();
            return a.x0 < b.x0;
        });
        QStringList text;
        for (const auto& w : bunka) text << w.text;
        EXPECT_EQ(text.join(QLatin1Char(' ')), QStringLiteral("00099999, Gama a.s., Polní 9, Kopřivnice, 74221, 8107, 599999"));
    }
    overRadek(p2, "200301",
              {{"Kat.", "O"}, {"Název odpadu", "Směsný komunální odpad"}, {"Množství +", "12,5"}, {"Způsob", "A00"}});
    const auto poradi = [&](const char* pKod) {
        const QList<int> l = p2.label(QString::fromLatin1(pKod));
        if (l.isEmpty()) return QStringLiteral("<no row>");
        const auto& k = p2.words()[l.first()];
        QString out;
        for (const auto& w : p2.words())
            if (std::abs(w.yc() - k.yc()) < 2 && w.x1 < k.x0) out += w.text;
        return out;
    };
    EXPECT_EQ(poradi("150101"), QStringLiteral("1"));
    EXPECT_EQ(poradi("200301"), QStringLiteral("2"));
    const QString t2 = nerta::testing::pdfText(pdf, 2);
    EXPECT_LT(t2.indexOf(QStringLiteral("150101")), t2.indexOf(QStringLiteral("200301")));

    const PdfPage p3(pdf, 3);
    const struct {
        const char* label;
        const char* value;
    } kal[] = {{"Sušina:", "25,5"},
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
    for (const auto& b : kal)
        EXPECT_EQ(p3.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 3, beside " << b.label;

    // A multi-group landfill: each group with its free capacity, no single designation.
    const struct {
        const char* label;
        const char* vice;
        const char* jedna;
    } skladky[] = {
        {"Označení skupiny:", "", "S-IO"}, {"Volná kapacita:", "", "1200"}, {"Skupina 1:", "S-IO", ""},
        {"Kapacita 1:", "1200", ""},       {"Skupina 2:", "S-OO", ""},      {"Kapacita 2:", "2300", ""},
        {"Skupina 3:", "S-NO", ""},        {"Kapacita 3:", "3400", ""},     {"Finanční rezerva:", "150000,5", "150000,5"},
    };
    const PdfPage p4(pdf, 4);
    for (const auto& b : skladky)
        EXPECT_EQ(p4.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.vice)) << "multi-group, beside " << b.label;
    // A single-group one: the first group's designation and capacity, the group rows empty.
    obalka::Soubory jedna = soubory;
    jedna[3] = {"skladka.txt", {skladka("0")}};
    const QString pdf1 = tisk(envelope(QStringLiteral("ODP-20-383-2001"), jedna, GetParam()), QStringLiteral("prod2009j"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf1), 4);
    const PdfPage q4(pdf1, 4);
    for (const auto& b : skladky)
        EXPECT_EQ(q4.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.jedna)) << "single group, beside " << b.label;
}

// The facility, landfill and store forms of an envelope: the premises, the
// facility's municipality, the owner (another firm for the facility, the premises
// themselves for the landfill and the store), the originator from the seat row, and each
// form's own fields beside their labels; the facility's permitted wastes on page 2.
TEST_P(Umisteni2012, EveryValueOfTheFacilityLandfillAndStoreFormsStandsBesideItsLabel) {
    const QByteArray zarizeni = obalka::radek(
        6, {{"ZAR_IDENT", "CZT0000001"}, {"ZAR_FIRKOD", kIc},         {"ZAR_FIRZUJ", kZuj},
            {"ZAR_FIRPRO", "7"},         {"ZAR_ROK", "2009"},         {"ZAR_MAJKOD", "00099999"},
            {"ZAR_MAJZUJ", kZuj},        {"ZAR_MAJPRO", "0"},         {"ZAR_ZUJ", "536491"},
            {"ZAR_KOD", "B"},            {"ZAR_MOBILNI", "1"},        {"ZAR_TECHPOP", "Drtič stavebních odpadů"},
            {"ZAR_TECHVYR", "Stroje Hranice"}, {"ZAR_DATPOVOL", "01.02.2005"}, {"ZAR_DATZAHAJ", "03.04.2006"},
            {"ZAR_ROKUKONC", "2030"},    {"ZAR_KAPACITA", "2500"},    {"ZAR_DATZNOVA", "05.06.2007"}});
    const QByteArray sklad = obalka::radek(
        9, {{"SKD_IDENT", "SKD0000001"}, {"SKD_FIRKOD", kIc},    {"SKD_FIRZUJ", kZuj},   {"SKD_FIRPRO", "7"},
            {"SKD_ROK", "2009"},         {"SKD_MAJKOD", kIc},    {"SKD_MAJZUJ", kZuj},   {"SKD_MAJPRO", "7"},
            {"SKD_ZUJ", "536491"},       {"SKD_KOD", "S"},       {"SKD_DATZAHAJ", "01.01.2008"},
            {"SKD_DATUKONC", "31.12.2020"}, {"SKD_KAPACITA", "50.5"}});
    using Vedle = QList<std::pair<const char*, const char*>>;
    const Vedle spolecne = {
        {"Rok:", "2009"},
        {"Číslo provozovny:", "7"},
        {"Název provozovny:", "Provozovna Beta"},
        {"Ulice:", "Krátká 3"},
        {"Obec:", "Frenštát"},
        {"PSČ:", "74411"},
        {"ORP:", "8106"},
        {"ZÚJ:", "599999"},
        {"Vyplnil:", "Jan Novák"},
        {"Telefon:", "556111222"},
        {"Fax:", "556333444"},
        {"E-mail:", "beta@example.cz"},
        {"Obec zařízení:", "Předměřice nad Jizerou"},
        {"ZÚJ zařízení:", "536491"},
        {"IČ původce:", "00012345"},
        {"Původce:", "Alfa s.r.o."},
        {"Ulice sídla:", "Dlouhá 12"},
        {"Obec sídla:", "Trojanovice"},
        {"PSČ sídla:", "74401"},
        {"ORP sídla:", "8105"},
        {"ZÚJ sídla:", "599999"},
        {"OKEČ:", "38110"},
    };
    const char* const sebou = "00012345, Provozovna Beta, Krátká 3, Frenštát, 74411, 8106, 599999";
    const struct {
        const char* kod;
        obalka::Soubory soubory;
        int stran;
        Vedle vlastni;
        QStringList povoleny;  // page 2: a permitted waste's code, category and name
    } formy[] = {
        {"ODP-22-383-2001",
         {{"firma.txt", firmy()},
          {"zarizeni.txt", {zarizeni}},
          {"povodpzar.txt", {obalka::radek(7, {{"POZ_KOD", "200301"}, {"POZ_KTG", "O"}})}}},
         2,
         {{"Majitel:", "00099999, Gama a.s., Polní 9, Kopřivnice, 74221, 8107, 599999"},
          {"Kód zařízení:", "B"},
          {"Identifikační číslo:", "CZT0000001"},
          {"Mobilní - ano:", "X"},
          {"Mobilní - ne:", ""},
          {"Popis technologie:", "Drtič stavebních odpadů"},
          {"Výrobce technologie:", "Stroje Hranice"},
          {"Povolení provozu:", "01.02.2005"},
          {"Zahájení provozu:", "03.04.2006"},
          {"Předpokládané ukončení:", "2030"},
          {"Projektovaná kapacita:", "2500"},
          {"Dočasné odstavení:", "05.06.2007"}},
         {"200301", "O", "Směsný komunální odpad"}},
        {"ODP-23-383-2001",
         {{"firma.txt", firmy()}, {"skladka.txt", {skladka("1")}}},
         1,
         {{"Majitel:", sebou},
          {"Kód skládky:", "S-O"},
          {"Identifikační číslo:", "SKL0000001"},
          {"Rok zahájení:", "1995"},
          {"Rok ukončení:", "2040"},
          {"Místní název:", "Skládka Pod Lesem"},
          {"Odčerpávání plynu:", "ano"},
          {"Využití plynu:", "Kogenerace"},
          {"Probíhá rekultivace:", "ANO (předpokládaný termín ukončení rekultivace je 31.12.2030)"},
          {"Dočasné uzavření:", "01.03.2009"},
          {"Finanční rezerva:", "150000,5"},
          {"Více skupin:", "ANO"},
          {"Skupina:", ""},
          {"Skupina 1:", "S-IO"},
          {"Projektovaná kapacita 1:", "5100"},
          {"Volná kapacita 1:", "1200"},
          {"Plánovaná kapacita 1:", "5200"},
          {"Skupina 2:", "S-OO"},
          {"Projektovaná kapacita 2:", "6100"},
          {"Volná kapacita 2:", "2300"},
          {"Plánovaná kapacita 2:", "6200"},
          {"Skupina 3:", "S-NO"},
          {"Projektovaná kapacita 3:", "7100"},
          {"Volná kapacita 3:", "3400"},
          {"Plánovaná kapacita 3:", "7200"},
          {"Skupina O:", "S-OS"},
          {"Projektovaná kapacita O:", "8100"},
          {"Volná kapacita O:", "8300"},
          {"Plánovaná kapacita O:", "8200"}},
         {}},
        {"ODP-24-383-2001",
         {{"firma.txt", firmy()},
          {"sklad.txt", {sklad}},
          {"povodpskd.txt", {obalka::radek(10, {{"POZ_KOD", "160104"}, {"POZ_KTG", "N"}})}}},
         2,
         {{"Majitel:", sebou},
          {"Kód skladu:", "S"},
          {"Identifikační číslo:", "SKD0000001"},
          {"Zahájení provozu:", "01.01.2008"},
          {"Ukončení provozu:", "31.12.2020"},
          {"Kapacita:", "50,5"},
          {"Jednotka:", "[t]"}},
         {"160104", "N", "Autovraky"}},
    };
    for (const auto& f : formy) {
        SCOPED_TRACE(f.kod);
        const QString pdf = tisk(envelope(QString::fromLatin1(f.kod), f.soubory, GetParam()), QString::fromLatin1(f.kod));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), f.stran);
        const PdfPage p1(pdf, 1);
        for (const Vedle* v : {&spolecne, &f.vlastni})
            for (const auto& [label, value] : *v)
                EXPECT_EQ(p1.beside(QString::fromUtf8(label)), QString::fromUtf8(value)) << "page 1, beside " << label;
        EXPECT_EQ(p1.beside(QStringLiteral("Datum:")), datumObalky(GetParam()));
        if (!f.povoleny.isEmpty()) {
            const PdfPage p2(pdf, 2);
            EXPECT_EQ(p2.row(f.povoleny[0]), f.povoleny.mid(1));
        }
    }
}

// The electrical-equipment and vehicle forms of an envelope: list 1 as the
// production form's, the electrical waste with its equipment group, the selected vehicles
// (make and number of pieces) on list 2 and the other wastes on list 3 of the vehicle
// form, each cell under its heading.
TEST_P(Umisteni2012, TheElectricalEquipmentAndVehicleFormsPrintEveryValueInItsColumn) {
    Radek el = odpad("200121", "N", "0.5", "A00");
    el["ODP_ELSKUP"] = QStringLiteral("5");
    Radek av = odpad("160104", "N", "2", "A00");
    av["ODP_VRKKTG"] = QStringLiteral("V");
    av["ODP_VRKPOCET"] = QStringLiteral("17");
    av["ODP_UPRES"] = QStringLiteral("Škoda Felicia");
    {
        SCOPED_TRACE("electrical equipment");
        const QString pdf = tisk(envelope(QStringLiteral("ODP-08-352-2005"),
                                          {{"firma.txt", firmy()}, {"odpad.txt", {obalka::radek(4, el)}}}, GetParam()),
                                 QStringLiteral("el2009"));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 2);
        overHlavickuProdukce(pdf, GetParam());
        overRadek(PdfPage(pdf, 2), "200121",
                  {{"Kat.", "N"}, {"Skupina", "5"}, {"Název odpadu", "Zářivky a jiný odpad obsahující rtuť"},
                   {"Množství +", "0,5"}, {"Způsob", "A00"}});
    }
    {
        SCOPED_TRACE("vehicles");
        const QString pdf = tisk(envelope(QStringLiteral("ODP-04-352-2008"),
                                          {{"firma.txt", firmy()},
                                           {"odpad.txt", {obalka::radek(5, av),
                                                          obalka::radek(5, odpad("200301", "O", "12.5", "A00"))}}},
                                          GetParam()),
                                 QStringLiteral("av2009"));
        ASSERT_EQ(nerta::testing::pdfPages(pdf), 3);
        overHlavickuProdukce(pdf, GetParam());
        overRadek(PdfPage(pdf, 2), "160104",
                  {{"Kat.", "N"}, {"Název odpadu", "Škoda Felicia"}, {"Počet", "17"}, {"Množství +", "2"},
                   {"Způsob", "A00"}});
        overRadek(PdfPage(pdf, 3), "200301",
                  {{"Kat.", "O"}, {"Název odpadu", "Směsný komunální odpad"}, {"Množství +", "12,5"}, {"Způsob", "A00"}});
        EXPECT_FALSE(nerta::testing::pdfText(pdf, 3).contains(QStringLiteral("160104")));
        EXPECT_FALSE(nerta::testing::pdfText(pdf, 2).contains(QStringLiteral("200301")));
    }
}

// The transporters' form of an envelope: the premises with their vehicles, the
// originator from the seat row with the seat's vehicles as the total (an envelope carries
// no total of its own).
TEST_P(Umisteni2012, EveryValueOfTheTransportersFormStandsBesideItsLabel) {
    const QString pdf = tisk(envelope(QStringLiteral("ODP-27-383-2001"), {{"firma.txt", firmy(QStringLiteral("9"),
                                                                                             QStringLiteral("4"))}},
                                      GetParam()),
                             QStringLiteral("do2009"));
    ASSERT_EQ(nerta::testing::pdfPages(pdf), 1);
    const PdfPage p1(pdf, 1);
    const struct {
        const char* label;
        const char* value;
    } vedle[] = {
        {"Číslo provozovny:", "7"},        {"Název provozovny:", "Provozovna Beta"}, {"Ulice:", "Krátká 3"},
        {"Obec:", "Frenštát"},             {"PSČ:", "74411"},                        {"ORP provozovny:", "8106"},
        {"ZÚJ:", "599999"},                {"Vyplnil:", "Jan Novák"},                {"Telefon:", "556111222"},
        {"Fax:", "556333444"},             {"E-mail:", "beta@example.cz"},           {"Počet vozidel provozovny:", "4"},
        {"IČ původce:", "00012345"},       {"Původce:", "Alfa s.r.o."},              {"Ulice sídla:", "Dlouhá 12"},
        {"Obec sídla:", "Trojanovice"},    {"PSČ sídla:", "74401"},                  {"ORP sídla:", "8105"},
        {"ZÚJ sídla:", "599999"},          {"OKEČ:", "38110"},
        {"Počet vozidel celkem:", "9"},
    };
    for (const auto& b : vedle)
        EXPECT_EQ(p1.beside(QString::fromUtf8(b.label)), QString::fromUtf8(b.value)) << "page 1, beside " << b.label;
    EXPECT_EQ(p1.beside(QStringLiteral("Datum:")), datumObalky(GetParam()));
}

// Every form through each envelope style: the 2009 envelope, the 2010 one with its version
// attribute, the 2011 one with its sender and its content's own element names.
INSTANTIATE_TEST_SUITE_P(Obalky, Umisteni2012, ::testing::Values(2009, 2010, 2011),
                         [](const ::testing::TestParamInfo<int>& i) { return "styl" + std::to_string(i.param); });
