// The facility report of the 2015 design: the template, the fill and the report printed
// through the reader.
#include <gtest/gtest.h>

#include <QDir>

#include "DAerror.h"
#include "FacilitiesPdfTest.h"
#include "FacilitiesTestUtil.h"
#include "ZarizeniTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaHlaseniRoky.h"
#include "uHlaseniZarizeni2015.h"

using namespace factest;

namespace {

QString xml2015() {
    return QStringLiteral(
        "<F_ODP_ZARIZENI version=\"2015\" revision=\"1\"><sekce1><radneDoplneneHlaseni><radne/>"
        "</radneDoplneneHlaseni><rok>2015</rok><overovatel><kod>CZ064</kod></overovatel>"
        "<ohlasovatel><spolecnostVyber><pravnickaOsoba><nazev>Kovošrot Brno s.r.o.</nazev><ic>25512345</ic>"
        "</pravnickaOsoba></spolecnostVyber><adresa><adresaVyber><adresaNonIszr><adresaCr><ulice>Hlavní</ulice>"
        "<cisloPopisne>12</cisloPopisne><cisloOrientacni>3a</cisloOrientacni><psc>60200</psc>"
        "<zujNazev>Brno</zujNazev><zujKod>582786</zujKod><iczujKod>582786</iczujKod></adresaCr></adresaNonIszr>"
        "</adresaVyber></adresa></ohlasovatel>"
        "<hlaseniVyplnil><jmeno>Jan</jmeno><prijmeni>Dvořák</prijmeni><kontakt><email>jan@example.cz</email>"
        "<telefon><predvolba>+420</predvolba><cislo>123456789</cislo></telefon></kontakt>"
        "<datumVyplneni>2016-02-10</datumVyplneni></hlaseniVyplnil>"
        "<zarizeni><par14Odst1/><par33bOdst1/></zarizeni></sekce1>"
        "<sekce2><icz>CZB00007</icz><datumVyber><datumZahajeniProvozu><datum>2015-03-01</datum>"
        "</datumZahajeniProvozu></datumVyber></sekce2>"
        "<sekce3><jePrvniOhlaseni>true</jePrvniOhlaseni><icz>CZB00008</icz><nazev>Výkupna</nazev>"
        "<integrovanePovoleni><pid>IPPC1</pid></integrovanePovoleni>"
        "<datumVyber><datumUkonceniProvozu><datum>2015-3-1</datum></datumUkonceniProvozu></datumVyber>"
        "<adresaUmisteni><adresaVyber><adresaNonIszr><adresaCr><ulice>Polní</ulice><cisloPopisne>7</cisloPopisne>"
        "<cisloOrientacni>2</cisloOrientacni><zujNazev>Brno</zujNazev><psc>60300</psc><zujKod>582786</zujKod>"
        "</adresaCr></adresaNonIszr></adresaVyber></adresaUmisteni>"
        "<souradnice><souradniceN><degrees>49</degrees><seconds>5</seconds></souradniceN></souradnice>"
        "<mobilniZarizeni>true</mobilniZarizeni><technologie><nazev>Lis</nazev><vyrobce>Stroje</vyrobce>"
        "<popis>Lisování</popis></technologie><kapacita><rocniProjektovanaKapacita>5000.25"
        "</rocniProjektovanaKapacita></kapacita>"
        "<kodyZpusobuNakladani><kodySeq><kod>R4</kod><nazev>Recyklace kovů</nazev></kodySeq>"
        "</kodyZpusobuNakladani></sekce3></F_ODP_ZARIZENI>");
}

struct Beh : TBehZarizeni {
    bool importOk = false;
};

void vypln(Beh& b, const Fixture& f) {
    QTemporaryDir dir;
    const QString p = f.write(dir, QStringLiteral("z.xml"));
    b.rep = sablona(2015, QStringLiteral("repZarizeni"));
    b.rep->registerDataSource(&b.odpady);
    b.rep->registerDataSource(&b.nakladani);
    auto h = THlaseniBasic::Vytvor<THlaseniZarizeni2015>(p);
    h->FSetZarizeniOdpady = &b.odpady;
    h->FSetZarizeniNakladani = &b.nakladani;
    EXPECT_TRUE(h->p_LoadXmlObject(p));
    b.importOk = h->p_ImportDat();
    h->p_VyplnReport(b.rep.get());
}

}  // namespace

TEST(Zarizeni2015Sablona, TheTemplateKeepsItsContract) {
    auto r = sablona(2015, QStringLiteral("repZarizeni"));
    ASSERT_EQ(r->pageCount(), 5);
    EXPECT_TRUE(r->page(0)->DataPage);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(r->page(i)->Name, QStringLiteral("Page%1").arg(i));
    ocekavejDeklarovane(*r);
    EXPECT_EQ(dynamic_cast<report::Band*>(r->findObject(QStringLiteral("MasterData1")))->DataSet,
              QStringLiteral("frxSetZarizeniOdpady"));
    EXPECT_EQ(dynamic_cast<report::Band*>(r->findObject(QStringLiteral("MasterData2")))->DataSet,
              QStringLiteral("frxSetZarizeniNakladani"));
    // The 2015 form empties the variable list: with no variable at all the template prepares.
    TfrxDBDataset a(QStringLiteral("frxSetZarizeniOdpady"), QStringLiteral("frxSetZarizeniOdpady"));
    TfrxDBDataset b(QStringLiteral("frxSetZarizeniNakladani"), QStringLiteral("frxSetZarizeniNakladani"));
    r->registerDataSource(&a);
    r->registerDataSource(&b);
    r->variables().clear();
    r->UnknownNamesEmpty = true;
    report::PreparedReport prepared;
    EXPECT_NO_THROW(report::prepare(*r, prepared));
    EXPECT_EQ(prepared.pageCount(), 4);
}

TEST(Zarizeni2015, AFullReportFillsEveryList) {
    Beh b;
    vypln(b, Fixture(xml2015()));
    report::Report& r = *b.rep;
    EXPECT_TRUE(b.importOk);
    EXPECT_TRUE(r.UnknownNamesEmpty);
    EXPECT_EQ(b.strany(), (QList<bool>{true, true, true, true}));
    EXPECT_FALSE(r.hasVariable(QStringLiteral("p1_vyplniljmeno")));
    EXPECT_EQ(hodnota(r, "p1_koduradu"), QStringLiteral("CZ064"));
    EXPECT_EQ(hodnota(r, "p1_ico"), QStringLiteral("25512345"));
    EXPECT_EQ(hodnota(r, "p1_ulice"), QStringLiteral("Hlavní"));
    EXPECT_EQ(hodnota(r, "p1_cpco"), QStringLiteral("12, 3a"));
    EXPECT_EQ(hodnota(r, "p1_iczuj"), QStringLiteral("582786"));
    EXPECT_EQ(hodnota(r, "p1_vyplniltelefon"), QStringLiteral("+420123456789"));
    EXPECT_EQ(hodnota(r, "p1_vyplnildatum"), QStringLiteral("10.02.2016"));
    EXPECT_EQ(hodnota(r, "p1_par14_1"), QStringLiteral("ANO"));
    EXPECT_EQ(hodnota(r, "p1_par14_2"), QString());
    EXPECT_EQ(hodnota(r, "p1_par33b_1"), QStringLiteral("ANO"));
    EXPECT_EQ(hodnota(r, "p2_icz"), QStringLiteral("CZB00007"));
    EXPECT_EQ(hodnota(r, "p2_datumzahajeni"), QStringLiteral("01.03.2015"));
    EXPECT_EQ(hodnota(r, "p3_prvniohlaseni"), QStringLiteral("true"));
    EXPECT_EQ(hodnota(r, "p3_integrovanepovoleni"), QStringLiteral("ANO"));
    EXPECT_EQ(hodnota(r, "p3_pid"), QStringLiteral("IPPC1"));
    EXPECT_EQ(hodnota(r, "p3_datumukonceni"), QString());
    EXPECT_EQ(hodnota(r, "p3_provozovnaUlice"), QStringLiteral("Polní 7, 2"));
    EXPECT_EQ(hodnota(r, "p3_provozovnaGPSn"), QStringLiteral("49° 0' 5''"));
    EXPECT_EQ(hodnota(r, "p3_provozovnaMobilni"), QStringLiteral("NE"));
    EXPECT_EQ(hodnota(r, "p3_kapacita1"), QStringLiteral("5000.25"));
    EXPECT_EQ(b.odpady.RecordCount(), 0);
    EXPECT_EQ(b.nakladani.RecordCount(), 1);
}

TEST(Zarizeni2015, AForeignReporterAndAnUnreadableSection1) {
    Fixture f(xml2015());
    f.replace(QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr"),
              QStringLiteral("<adresaNonIszr><addressNonCr><addressLine1>Ring 1</addressLine1><countryCode>AT"
                             "</countryCode><countryName>Rakousko</countryName></addressNonCr></adresaNonIszr>"));
    f.set(QStringLiteral("sekce1/hlaseniVyplnil/kontakt/email"), QStringLiteral("není e-mail"));
    f.remove(QStringLiteral("sekce2"));
    f.remove(QStringLiteral("sekce3/kodyZpusobuNakladani"));
    f.replace(QStringLiteral("sekce3/adresaUmisteni/adresaVyber/adresaNonIszr/adresaCr"),
              QStringLiteral("<adresaCr><ulice>Polní</ulice></adresaCr>"));
    Boxes boxes;
    Beh b;
    vypln(b, f);
    report::Report& r = *b.rep;
    EXPECT_FALSE(b.importOk);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Nastala chyba při načítání Sekce 1 - údaje mohou být nekompletní"));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Upozornění"));
    for (const char* n : {"p1_ulice", "p1_cpco", "p1_obec", "p1_psc", "p1_iczuj"})
        EXPECT_FALSE(r.hasVariable(QString::fromLatin1(n))) << n;
    EXPECT_EQ(hodnota(r, "p1_vyplnildatum"), QString());
    EXPECT_EQ(b.strany(), (QList<bool>{true, false, true, false}));
    EXPECT_EQ(r.variableValue(QStringLiteral("p3_provozovnaUlice")), QStringLiteral("'Polní '"));
    report::PreparedReport prepared;
    EXPECT_NO_THROW(report::prepare(r, prepared));
    EXPECT_EQ(prepared.pageCount(), 2);
}

class Zarizeni2015Pdf : public TiskPdfTest {};

TEST_F(Zarizeni2015Pdf, TheReportReadsBackThroughThe2015Reader) {
    const QString pdf = tisk(Fixture(xml2015()), QStringLiteral("z2015"));
    ASSERT_EQ(pdfStran(pdf), 4);
    const QString t1 = pdfStrana(pdf, 1);
    EXPECT_TRUE(t1.simplified().contains(QStringLiteral(
        "Hlášení údajů o zařízení ke sběru a výkupu, využívání a odstraňování odpadů, zařízení podle § 14 odst. 2 "
        "zákona a malých zařízení podle § 33b odst. 1 zákona")))
        << t1.toStdString();
    EXPECT_EQ(radek(t1, QStringLiteral("Obchodní firma")),
              QStringLiteral("Obchodní firma/název/jméno a příjmení: Kovošrot Brno s.r.o."));
    EXPECT_EQ(radek(t1, QStringLiteral("§ 14 odst. 1")), QStringLiteral("ANO § 14 odst. 1 zákona nebo integrovaného povolení"));
    // An empty box: the label alone on its line.
    EXPECT_TRUE(radky(t1).contains(QStringLiteral("§ 14 odst. 2 zákona")));
    EXPECT_EQ(radek(t1, QStringLiteral("Datum vyhotovení")), QStringLiteral("Datum vyhotovení hlášení: 10.02.2016"));
    EXPECT_EQ(radek(pdfStrana(pdf, 2), QStringLiteral("IČZ")), QStringLiteral("Identifikační číslo zařízení (IČZ) CZB00007"));
    const QString t3 = pdfStrana(pdf, 3);
    EXPECT_TRUE(t3.simplified().contains(QStringLiteral(
        "List č.3: Ohlášení údajů o provozu zařízení podle § 14 odst. 2 zákona a malých zařízení podle § 33b odst. 1 "
        "zákona")))
        << t3.toStdString();
    EXPECT_EQ(radek(t3, QStringLiteral("Ulice, č.p. :")), QStringLiteral("Ulice, č.p. : Polní 7, 2"));
    EXPECT_EQ(radek(pdfStrana(pdf, 4), QStringLiteral("R4")), QStringLiteral("R4 Recyklace kovů"));
    TCteckaHlaseniRok::p_OdinstalujFormulare();
}
