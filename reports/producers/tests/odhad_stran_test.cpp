// The reader's page estimate before anything is built, on the producers' own templates and
// fills: never more pages than the prepared report has (a report that would print is never
// refused by it), and near them where the balance lines make the report.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "../../reader/tests/OdhadStranTestUtil.h"
#include "DAFormatSettings.h"
#include "ProdTestUtil.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uCteckaOdhadStran.h"

using namespace prodtest;

namespace {

TDSMzpKod kod(Form f) {
    return f == Form::Prod ? TDSMzpKod::F_ODP_PROD : f == Form::Av ? TDSMzpKod::F_ODP_PROD_AV : TDSMzpKod::F_ODP_PROD_EL;
}

// The full fixture of the form with pOdpadu more wastes of pRadku balance lines each in
// its balance lists; the lines name the partners in turn (those of the fixture, 3 with no
// text, and 6 and 7 whose names run over two and three lines), one line in eight none at
// all.
QByteArray sRadky(Form f, int y, int pOdpadu, int pRadku) {
    Fixture fx(f, y);
    const QStringList seznamy = f == Form::Av ? QStringList{QStringLiteral("odpadList2Seq"), QStringLiteral("odpadList3Seq")}
                                              : QStringList{QStringLiteral("odpadSeq")};
    int n = 0;
    for (const QString& seznam : seznamy)
        for (int o = 0; o < pOdpadu; ++o) {
            QString bilance;
            for (int b = 0; b < pRadku; ++b, ++n)
                bilance += prodtest::bilance(QStringLiteral("<celkem>1.5</celkem>"),
                                             n % 8 == 0 ? QString() : QString::number(n % 8));
            fx.pridej(QStringLiteral("sekce2"),
                      QStringLiteral("<%1><katalogoveCisloOdpadu><kod>200301</kod><nazev>Směsný komunální odpad"
                                     "</nazev></katalogoveCisloOdpadu><kategorieOdpaduVyberVycet>O"
                                     "</kategorieOdpaduVyberVycet>%2</%1>")
                          .arg(seznam, bilance));
        }
    for (const auto& [index, nazev] :
         {std::pair{6, QStringLiteral("Sdružení obcí a měst pro společné nakládání s odpady regionu Horní Pootaví")},
          std::pair{7, QStringLiteral("Zemědělské družstvo vlastníků půdy a lesů, výrobní, obchodní a servisní "
                                      "družstvo se sídlem v obci Dolní Lhota u Frýdku-Místku")}})
        fx.pridej(QStringLiteral("sekce2"),
                  QStringLiteral("<partnerSeq><partnerIndex>%1</partnerIndex><partner><subjekt><ic>%1%1%1</ic>"
                                 "<nazev>%2</nazev><ulice>Nádražní</ulice><cisloPopisne>1024</cisloPopisne>"
                                 "<obecNazev>Vimperk</obecNazev><psc>38501</psc><iczuj>550787</iczuj></subjekt>"
                                 "</partner></partnerSeq>")
                      .arg(index)
                      .arg(nazev));
    return fx.xml();
}

// The print seed of the 2021 producers' form (a file of 2022, two wastes of two and three
// balance lines) with its first waste, "Kaly z čištění komunálních odpadních vod" of two
// lines naming two partners of one-line texts, given pOdpadu times in its place.
QString seedOdpadu(int pOdpadu) {
    QFile f(QStringLiteral(NERTA_SOURCE_ROOT "/fuzz/corpus/tisk/puvodce-2021.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    const qsizetype od = xml.indexOf(QLatin1String("<odpadSeq>"));
    const qsizetype po = xml.indexOf(QLatin1String("</odpadSeq>"), od) + qsizetype(sizeof("</odpadSeq>") - 1);
    EXPECT_GT(od, 0);
    const QString odpad = xml.mid(od, po - od);
    EXPECT_TRUE(odpad.contains(QStringLiteral("<nazev>Kaly z čištění komunálních odpadních vod</nazev>")));
    EXPECT_EQ(odpad.count(QLatin1String("<bilanceSeq>")), 2);
    return xml.left(od) + odpad.repeated(pOdpadu) + xml.mid(po);
}

// The seed's balance lines: the lines of its second waste and pRadku / 2 times its first.
const odhadtest::TPripad kSeed{"puvodce 2021, the first waste repeated", TDSMzpKod::F_ODP_PROD, 2021,
                               [](int pRadku) { return seedOdpadu(std::max(1, pRadku / 2)); }};

}  // namespace

// The lines are as high as their waste's name, which takes two lines of its memo where the
// partners' texts take one, the head's pages and the form's fixed lists counted with them:
// the estimate at most the pages printed and within a fifth of them at one line, 60 and
// 2,000.
TEST(OdhadStran, TheWasteNamesStretchTheLinesAsThePrintDoes) {
    instaluj();
    odhadtest::ocekavejOdhad(kSeed, {1, 60, 2000});
}

// Every form and edition with the full fixture's head and later lists and n balance lines
// (in each of the vehicle form's two lists): one line, 60 and 2,000 printed for real, the
// estimate at most the pages and within a fifth of them. The 2,000 lines only on the
// editions of a template of their own (the others print the same pages of lines).
TEST(OdhadStran, EveryFormAndEditionWithinAFifthOfThePrintedPages) {
    instaluj();
    for (const Form f : {Form::Prod, Form::Av, Form::El})
        for (const int y : kRoky) {
            const std::string nazev = std::string(koren(f)) + " " + std::to_string(y);
            const odhadtest::TPripad p{nazev.c_str(), kod(f), y, [f, y](int n) {
                                           const int odpadu = (n + 39) / 40;
                                           return QString::fromUtf8(sRadky(f, y, odpadu, n / odpadu));
                                       }};
            const bool vlastniSablona = y == 2016 || y == 2017 || y == 2018 || y == 2021;
            if (vlastniSablona)
                odhadtest::ocekavejOdhad(p, {1, 60, 2000});
            else
                odhadtest::ocekavejOdhad(p, {1, 60});
        }
}

// The seed with its first waste 100,000 times (200,000 lines, some 60 MB): refused by the
// estimate in the reader's box with its count, before any document of the file is built
// (the check pass and the walk of the partners the only passes).
TEST(OdhadStran, TheRepeatedWasteIsRefusedBeforeAnythingIsBuilt) {
    instaluj();
    odhadtest::vlastniDocasnaSlozka();
    QTemporaryDir dir;
    const QString f = odhadtest::zapis(dir, kSeed, 200000);
    const int o = odhadtest::odhad(kSeed, f);
    ASSERT_GT(o, TCteckaHlaseni::MaxStran);
    odhadtest::Boxy boxy;
    const qint64 pruchodu = DAXmlSoubor::PocetPruchodu();
    QElapsedTimer cas;
    cas.start();
    std::unique_ptr<TCteckaHlaseni> ctecka = TCteckaHlaseni::GetCtecka(f, QString(), TDSFormat::frmtPdf, true);
    ASSERT_NE(ctecka, nullptr);
    ctecka->SetShowProgress(false);
    EXPECT_FALSE(ctecka->p_ShowFile(true));
    std::printf("refused in %lld ms, %d pages estimated\n", static_cast<long long>(cas.elapsed()), o);
    EXPECT_EQ(DAXmlSoubor::PocetPruchodu() - pruchodu, 2) << "no document of the file built";
    EXPECT_EQ(boxy.texty, QStringList{QStringLiteral("Sestava má příliš mnoho stran.\r\nData hlášení by zabrala "
                                                     "nejméně %1 stran, zobrazit lze nejvýše %2.\r\n\r\nSoubor: %3")
                                          .arg(DAFormatSettings::FormatFloat(o, 0, true),
                                               DAFormatSettings::FormatFloat(TCteckaHlaseni::MaxStran, 0, true), f)});
}

// Every edition and form: the estimate (partners' texts read whatever the count) against the
// pages the filled report prepares.
TEST(OdhadStran, TheEstimateBeforeAnythingIsBuiltIsAtMostThePreparedPages) {
    instaluj();
    for (const Form f : {Form::Prod, Form::Av, Form::El})
        for (const int y : kRoky) {
            SCOPED_TRACE(testing::Message() << koren(f) << " " << y);
            QTemporaryDir dir;
            const Fill fill = vypln(f, y, sRadky(f, y, 6, 40), dir);
            ASSERT_NE(fill.rep, nullptr);
            const QString soubor = dir.filePath(QStringLiteral("hlaseni.xml"));
            const TRadkySouboru radky = TCteckaHlaseni::p_RadkySouboru(soubor);
            const int vyskouPasu = DS_NejmeneStranSeznamu(*fill.rep, radky, kod(f), y, soubor, 0, false);
            const int odhad = DS_NejmeneStranSeznamu(*fill.rep, radky, kod(f), y, soubor, 0);
            report::PreparedReport hotovo;
            report::prepare(*fill.rep, hotovo);
            const int stran = hotovo.pageCount();
            // 240 (Av: 480) lines of a band of 18 units, most of them of two or three lines
            // where the partner's memo grows with its text (the vehicle and equipment forms of
            // 2016 cut it to the band).
            const bool roste = !(y == 2016 && f != Form::Prod);
            EXPECT_GT(vyskouPasu, 0);
            if (roste)
                EXPECT_GT(odhad, vyskouPasu) << "the partners' texts stretch the lines";
            else
                EXPECT_EQ(odhad, vyskouPasu);
            EXPECT_LE(odhad, stran);
            // Within a fifth: the head's pages, the sludges' and the later lists' counted.
            EXPECT_GE(odhad * 5, stran * 4) << odhad << " of " << stran;
            printf("%s %d: %d pages at the bands' heights, %d estimated, %d prepared\n", koren(f), y, vyskouPasu,
                   odhad, stran);
        }
}
