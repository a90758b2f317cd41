// The reader's page estimate before anything is built, on the producers' own templates and
// fills: never more pages than the prepared report has (a report that would print is never
// refused by it), and near them where the balance lines make the report.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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

}  // namespace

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
            // Near: the pages of the head, the sludge and the landfill sheets are not counted.
            EXPECT_GE(odhad * 5, stran * 3) << odhad << " of " << stran;
            printf("%s %d: %d pages at the bands' heights, %d estimated, %d prepared\n", koren(f), y, vyskouPasu,
                   odhad, stran);
        }
}
