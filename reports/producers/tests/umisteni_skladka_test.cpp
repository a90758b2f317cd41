// The producer report's list 4 (the landfill) in its variants found where its form puts
// them: a multi-group landfill (each group's two free capacities in the row of its group,
// under the heading of its unit), a group given as absent, both alternatives given, and
// from 2023 the landfill section of a zero report, which wins over the ordinary one. The
// reports are printed through the reader into a PDF and read back with the words' boxes.
// Capacities as the landfill page prints numbers: a whole one grouped, a decimal one in
// six decimals after a comma.
#include <gtest/gtest.h>

#include <cmath>

#include "ProdTestUtil.h"
#include "TestRoot.h"
#include "uCteckaHlaseni.h"

using prodtest::Fixture;
using prodtest::Form;
using prodtest::kRoky;
using nerta::testing::PdfPage;
using nerta::testing::PdfWord;

namespace {

// A multi-group landfill whose groups hold what is given (a "je" with its capacities, a
// "neni", or nothing: the group's element left out).
QString vice(const QString& sio, const QString& sno, const QString& soo) {
    const auto skupina = [](const char* n, const QString& obsah) {
        return obsah.isNull() ? QString() : QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(n), obsah);
    };
    return QStringLiteral("<skladkaOdpVyber><viceskupinova>%1%2%3</viceskupinova></skladkaOdpVyber>")
        .arg(skupina("sio", sio), skupina("soo", soo), skupina("sno", sno));
}
QString je(const char* m3, const char* t) {
    return QStringLiteral("<je><kapacita><volnaKapacitaM3>%1</volnaKapacitaM3><volnaKapacitaT>%2</volnaKapacitaT>"
                          "</kapacita></je>")
        .arg(QString::fromLatin1(m3), QString::fromLatin1(t));
}
const QString kNeni = QStringLiteral("<neni/>");
QString jedna(const char* oznaceni, const char* m3, const char* t) {
    return QStringLiteral("<standardni><skladkaStandardniVyberVycet>%1</skladkaStandardniVyberVycet>"
                          "<skladkaOdpKapacita><volnaKapacitaM3>%2</volnaKapacitaM3><volnaKapacitaT>%3"
                          "</volnaKapacitaT></skladkaOdpKapacita></standardni>")
        .arg(QString::fromLatin1(oznaceni), QString::fromLatin1(m3), QString::fromLatin1(t));
}
// Table 1 of a landfill section with the landfill choice given and values of its own.
QString tabulka1(const QString& vyber, const char* rezerva, const char* vypis, const char* poplatky) {
    return QStringLiteral("<tabulka1><skladky>%1</skladky><stavFinancniRezervy>%2</stavFinancniRezervy>"
                          "<kopieVypisu><fileName>%3</fileName></kopieVypisu><zaplacenePoplatky>%4"
                          "</zaplacenePoplatky></tabulka1>")
        .arg(vyber, QString::fromLatin1(rezerva), QString::fromLatin1(vypis), QString::fromLatin1(poplatky));
}

// The landfill page as printed: found by its table's first row.
struct Skladka {
    explicit Skladka(const QString& pdf) {
        for (int i = 1; i <= prodtest::pdfPages(pdf); ++i)
            if (prodtest::pdfText(pdf, i).contains(QStringLiteral("Jednoskupinová"))) {
                strana = i;
                p = PdfPage(pdf, i);
            }
    }
    // The cells of a row of table 1 right of its mark (the "Ano" or "Ne" of the landfill's
    // type), each under the heading it stands nearest to: the designation, the capacity
    // in m3, in t.
    QStringList radek(const QString& pNazev) const {
        QStringList out(3);
        const QList<int> l = p.label(pNazev);
        if (l.isEmpty()) return {QStringLiteral("<no row %1>").arg(pNazev)};
        const PdfWord& k = p.words()[l.last()];
        const double sloupce[] = {stred(QStringLiteral("Označení")), stred(QStringLiteral("(m3)")),
                                  stred(QStringLiteral("(t)"))};
        for (const PdfWord& w : p.words()) {
            if (std::abs(w.yc() - k.yc()) > 2 || w.x0 <= k.x1 || w.x1 < zacatek(QStringLiteral("Označení")))
                continue;
            int n = 0;
            for (int i = 1; i < 3; ++i)
                if (std::abs(w.xc() - sloupce[i]) < std::abs(w.xc() - sloupce[n])) n = i;
            out[n] += (out[n].isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
        }
        return out;
    }
    // The middle of a heading word of table 1 (the first of that text on the page).
    double stred(const QString& pText) const {
        const QList<int> l = p.label(pText);
        return l.isEmpty() ? -1e9 : p.words()[l.first()].xc();
    }
    double zacatek(const QString& pText) const {
        const QList<int> l = p.label(pText);
        return l.isEmpty() ? -1e9 : p.words()[l.first()].x0 - 5;
    }
    int strana = 0;
    PdfPage p{QList<PdfWord>()};
};

class UmisteniSkladky : public prodtest::TiskDoPdf {};

}  // namespace

// A multi-group landfill in every edition: "Ne" beside the single-group row, "Ano" beside
// the multi-group one, no designation, each group's capacities in its row and unit column;
// a group given as absent or left out prints an empty row. With both alternatives given,
// the single-group one prints and the groups stay empty.
TEST_F(UmisteniSkladky, EveryGroupOfAMultiGroupLandfillStandsInItsRow) {
    const struct {
        const char* nazev;
        QString vyber;
        const char *jednoMark, *viceMark;
        QStringList jedno, sio, soo, sno;
    } pripady[] = {
        {"three groups", vice(je("111", "1.5"), je("222.25", "3"), je("4444", "0.75")), "Ne", "Ano",
         {"", "", ""}, {"", "111", "1,500000"}, {"", "4 444", "0,750000"}, {"", "222,250000", "3"}},
        {"S-NO absent, S-OO left out", vice(je("5.5", "66"), kNeni, QString()), "Ne", "Ano",
         {"", "", ""}, {"", "5,500000", "66"}, {"", "", ""}, {"", "", ""}},
        {"both alternatives", QStringLiteral("<skladkaOdpVyber>%1<viceskupinova><sio>%2</sio></viceskupinova>"
                                             "</skladkaOdpVyber>")
                                  .arg(jedna("S-IO2", "77", "8.125"), je("999", "9")),
         "Ano", "Ne", {"S-IO2", "77", "8,125000"}, {"", "", ""}, {"", "", ""}, {"", "", ""}},
    };
    for (int y : kRoky)
        for (const auto& c : pripady) {
            SCOPED_TRACE(y);
            SCOPED_TRACE(c.nazev);
            Fixture f(Form::Prod, y);
            f.nahrad(QStringLiteral("sekce4/tabulka1/skladky"), QStringLiteral("<skladky>%1</skladky>").arg(c.vyber));
            const Skladka s(pdf(f.xml(), QStringLiteral("skladka_%1").arg(y)));
            ASSERT_GT(s.strana, 0);
            EXPECT_EQ(s.p.beside(QStringLiteral("Jednoskupinová")), QString::fromLatin1(c.jednoMark));
            EXPECT_EQ(s.p.beside(QStringLiteral("Víceskupinová")), QString::fromLatin1(c.viceMark));
            EXPECT_EQ(s.radek(QStringLiteral("Jednoskupinová")), c.jedno);
            EXPECT_EQ(s.radek(QStringLiteral("S-IO")), c.sio);
            EXPECT_EQ(s.radek(QStringLiteral("S-OO")), c.soo);
            EXPECT_EQ(s.radek(QStringLiteral("S-NO")), c.sno);
        }
}

// The landfill section of a zero report (2023 on): it prints in place of the ordinary
// one when it has content, and alone when the ordinary one is missing; every value of the
// page from it. The edition of 2021 (files of 2022 too) knows no such section: it prints
// the ordinary one.
TEST_F(UmisteniSkladky, TheZeroReportsLandfillPrintsInPlaceOfTheOrdinaryOne) {
    const QString nulova = QStringLiteral("<sekce4Nulove>%1</sekce4Nulove>")
                               .arg(tabulka1(vice(je("31", "3.25"), je("32.5", "33"), je("34", "0.125")), "0",
                                             "nulovy-vypis.pdf", "0.5"));
    const QString bezna = QStringLiteral("<sekce4>%1</sekce4>")
                              .arg(tabulka1(QStringLiteral("<skladkaOdpVyber>%1</skladkaOdpVyber>")
                                                .arg(jedna("S-OO9", "9100", "9.5")),
                                            "750000", "bezny-vypis.pdf", "1200"));
    const auto nuloveHodnoty = [](const Skladka& s) {
        EXPECT_EQ(s.p.beside(QStringLiteral("Jednoskupinová")), QStringLiteral("Ne"));
        EXPECT_EQ(s.p.beside(QStringLiteral("Víceskupinová")), QStringLiteral("Ano"));
        EXPECT_EQ(s.radek(QStringLiteral("Jednoskupinová")), QStringList(3));
        EXPECT_EQ(s.radek(QStringLiteral("S-IO")), (QStringList{"", "31", "3,250000"}));
        EXPECT_EQ(s.radek(QStringLiteral("S-OO")), (QStringList{"", "34", "0,125000"}));
        EXPECT_EQ(s.radek(QStringLiteral("S-NO")), (QStringList{"", "32,500000", "33"}));
        EXPECT_EQ(s.p.row(QStringLiteral("Stav finanční rezervy k 31. prosinci vykazovaného roku")),
                  (QStringList{"(Kč)", "0"}));
        EXPECT_EQ(s.p.row(QStringLiteral("Zaplacené poplatky za uložení odpadů na skládku")),
                  (QStringList{"(Kč)", "0,500000"}));
        EXPECT_EQ(s.p.beside(QStringLiteral("Kopie výpisu z bankovního účtu s finanční rezervou")),
                  QStringLiteral("nulovy-vypis.pdf"));
    };
    for (int y : {2023, 2024}) {
        SCOPED_TRACE(y);
        {
            SCOPED_TRACE("both sections");
            Fixture f(Form::Prod, y);
            f.nahrad(QStringLiteral("sekce4"), bezna).pridej(QString(), nulova);
            const Skladka s(pdf(f.xml(), QStringLiteral("nulova_obe_%1").arg(y)));
            ASSERT_GT(s.strana, 0);
            nuloveHodnoty(s);
        }
        {
            SCOPED_TRACE("the zero report's section alone");
            Fixture f(Form::Prod, y);
            f.bez(QStringLiteral("sekce4")).pridej(QString(), nulova);
            const Skladka s(pdf(f.xml(), QStringLiteral("nulova_sama_%1").arg(y)));
            ASSERT_GT(s.strana, 0);
            nuloveHodnoty(s);
        }
    }
    Fixture f(Form::Prod, 2021);
    f.nahrad(QStringLiteral("sekce4"), bezna).pridej(QString(), nulova);
    const Skladka s(pdf(f.xml(), QStringLiteral("nulova_2021")));
    ASSERT_GT(s.strana, 0);
    EXPECT_EQ(s.p.beside(QStringLiteral("Jednoskupinová")), QStringLiteral("Ano"));
    EXPECT_EQ(s.radek(QStringLiteral("Jednoskupinová")), (QStringList{"S-OO9", "9 100", "9,500000"}));
    EXPECT_EQ(s.radek(QStringLiteral("S-IO")), QStringList(3));
    EXPECT_EQ(s.p.row(QStringLiteral("Stav finanční rezervy k 31. prosinci vykazovaného roku")),
              (QStringList{"(Kč)", "750 000"}));
    EXPECT_EQ(s.p.row(QStringLiteral("Zaplacené poplatky za uložení odpadů na skládku")),
              (QStringList{"(Kč)", "1 200"}));
    EXPECT_EQ(s.p.beside(QStringLiteral("Kopie výpisu z bankovního účtu s finanční rezervou")),
              QStringLiteral("bezny-vypis.pdf"));
}
