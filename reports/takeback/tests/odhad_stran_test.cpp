// The reader's page estimate before anything is built, on the take-back forms' own templates
// and fills: never more pages than the reader prints (a report that would print is never
// refused by it), near them where the tables' rows make the report, and a file too long
// refused before any document of it is built.
#include <gtest/gtest.h>

#include "../../reader/tests/OdhadStranTestUtil.h"
#include "OdberTestUtil.h"

using odbertest::sekce1Xml;
using odhadtest::TPripad;

namespace {

QString koren(const char* pKoren, int pRok, const QString& pSekce1, const QString& pObsah) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1 version=\"%2\" revision=\"1\">%3%4</%1>")
        .arg(QLatin1String(pKoren))
        .arg(pRok)
        .arg(pSekce1, pObsah);
}

// Vehicles: the makes of ten export countries each (a make of ten rows of table 2 and its
// total line), the last one of the rest.
QString voz(int pRok, int pRadku) {
    const QString s1 = sekce1Xml(QString::number(pRok))
                           .replace(QStringLiteral("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>"),
                                    QStringLiteral("<ohlasovatelOstatni><vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                                   "VYROBCE</vyrobceNeboAkreditovanyZastupceVyberVycet>"
                                                   "</ohlasovatelOstatni>"));
    QString s2;
    for (int znacka = 0; znacka * 10 < pRadku; ++znacka) {
        QString zeme;
        for (int z = znacka * 10; z < std::min(pRadku, znacka * 10 + 10); ++z)
            zeme += QStringLiteral("<tabulka2Seq><zemeVyvozuNazev>Země %1</zemeVyvozuNazev><celkovaHmotnost>1.5"
                                   "</celkovaHmotnost><materialoveVyuziti>1</materialoveVyuziti></tabulka2Seq>")
                        .arg(z);
        s2 += QStringLiteral("<tabulka1a2Seq><tabulka1><poradoveCislo>%1</poradoveCislo><vyrobniZnackaAuta>Značka %1"
                             "</vyrobniZnackaAuta><zTohoCelkem><ks>1</ks><t>2.5</t></zTohoCelkem></tabulka1>"
                             "<tabulka2>%2<tabulka2Celkem><celkovaHmotnost>15</celkovaHmotnost></tabulka2Celkem>"
                             "</tabulka2></tabulka1a2Seq>")
                  .arg(znacka + 1)
                  .arg(zeme);
    }
    return koren("F_ODPRZ_VOZ", pRok, s1, QStringLiteral("<sekce2>%1</sekce2>").arg(s2));
}

// Electrical equipment: groups of two wastes of pRadkuSkupiny / 2 balance lines each (a group
// of pRadkuSkupiny rows of table 3 under its block of table 2), every line naming the partner
// of that name.
QString elSkupiny(int pRok, int pRadku, int pRadkuSkupiny, const QString& pPartner) {
    const QString s1 =
        sekce1Xml(QString::number(pRok))
            .replace(QStringLiteral("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>"),
                     QStringLiteral("<ohlasovatelOstatni><orp>1234</orp></ohlasovatelOstatni>"));
    QString s3 = QStringLiteral(
        "<partnerSeq><partnerIndex>1</partnerIndex><partner><subjekt><ic>12345678</ic><nazev>%1"
        "</nazev><ulice>Dlouhá</ulice><cisloPopisne>1</cisloPopisne><iczuj>554782</iczuj><obecNazev>Praha"
        "</obecNazev><psc>11000</psc></subjekt></partner></partnerSeq>").arg(pPartner);
    const int g = pRadkuSkupiny, pul = (pRadkuSkupiny + 1) / 2;
    for (int skupina = 0; skupina * g < pRadku; ++skupina) {
        QString odpady;
        for (int o = 0; o < 2; ++o) {
            QString bilance;
            for (int b = skupina * g + o * pul; b < std::min({pRadku, skupina * g + g, skupina * g + o * pul + pul}); ++b)
                bilance += QStringLiteral("<bilanceSeq><celkoveMnozstviOdpadu>1.5</celkoveMnozstviOdpadu>"
                                          "<kodZpusobuNakladani><kod>R4</kod></kodZpusobuNakladani>"
                                          "<partnerIndex>1</partnerIndex></bilanceSeq>");
            if (!bilance.isEmpty())
                odpady += QStringLiteral("<odpadList3Seq><katalogoveCisloOdpadu><kod>200135</kod><nazev>Vyřazené "
                                         "elektrické zařízení</nazev></katalogoveCisloOdpadu>"
                                         "<kategorieOdpaduVyberVycet>N_O</kategorieOdpaduVyberVycet>%1"
                                         "</odpadList3Seq>")
                              .arg(bilance);
        }
        s3 += QStringLiteral("<tabulka2a3Seq><tabulka2><skupinaElektrozarizeniVyberVycet>1"
                             "</skupinaElektrozarizeniVyberVycet><mnozstviElektrozarizeniProSkupinu><tuny>1.5</tuny>"
                             "<kusy>10</kusy></mnozstviElektrozarizeniProSkupinu></tabulka2><tabulka3>%1</tabulka3>"
                             "</tabulka2a3Seq>")
                  .arg(odpady);
    }
    // No group of table 1 chosen.
    QString s2;
    for (const char* k : {"1", "2", "3", "4a", "4b", "5", "5a", "6", "7", "8", "9", "10"})
        s2 += QStringLiteral("<skupina%1><jeSkupinaVybrana>false</jeSkupinaVybrana></skupina%1>").arg(QLatin1String(k));
    return koren("F_ODPRZ_EL", pRok, s1, QStringLiteral("<sekce2>%1</sekce2><sekce3>%2</sekce3>").arg(s2, s3));
}

QString el(int pRok, int pRadku) {
    return elSkupiny(pRok, pRadku, 20, QStringLiteral("Recyklace s.r.o."));
}

// One group of all the lines, each naming a partner whose name takes three lines of the
// line's partner memo (its other memos one or two).
QString elDlouhyPartner(int pRok, int pRadku) {
    return elSkupiny(pRok, pRadku, pRadku,
                     QStringLiteral("Zemědělské družstvo vlastníků půdy a lesů, výrobní, obchodní a servisní družstvo "
                                    "se sídlem v obci Dolní Lhota u Frýdku-Místku"));
}

// Batteries: the records of table 7 and (pSkupiny) of the groups' tables 5, groups 1 and 3
// chosen, group 2 not (its records print nothing).
QString bat(int pRok, int pRadku, bool pSkupiny) {
    const QString s1 =
        sekce1Xml(QString::number(pRok))
            .replace(QStringLiteral("<ohlasovatelOstatni><poznamka>x</poznamka></ohlasovatelOstatni>"),
                     QStringLiteral("<ohlasovatelOstatni><zpusobPlneniPovinnostiVyberVycet>INDIVIDUALNI"
                                    "</zpusobPlneniPovinnostiVyberVycet></ohlasovatelOstatni>"));
    const auto zaznamy = [](int pOd, int pDo) {
        QString out;
        for (int z = pOd; z < pDo; ++z)
            out += QStringLiteral("<zaznam><cislo>%1</cislo><vyrobce>Výrobce %1</vyrobce><ico>1234%1</ico>"
                                  "<zpusobNakladaniKod>R4</zpusobNakladaniKod><predaneMnozstvi>1.5</predaneMnozstvi>"
                                  "</zaznam>")
                       .arg(z + 1);
        return out;
    };
    QString skupiny;
    if (pSkupiny)
        for (int g = 1; g <= 3; ++g)
            skupiny += QStringLiteral("<skupina%1><sekce5>%2</sekce5></skupina%1>").arg(g).arg(zaznamy(0, pRadku / 3));
    return koren("F_ODPRZ_BAT", pRok, s1,
                 QStringLiteral("<sekce2><vyber1>true</vyber1><vyber2>false</vyber2><vyber3> 1 </vyber3></sekce2>"
                                "%1<sekce7>%2</sekce7>")
                     .arg(skupiny, zaznamy(0, pSkupiny ? pRadku / 3 : pRadku)));
}
QString batTabulka7(int pRok, int pRadku) {
    return bat(pRok, pRadku, false);
}
QString batSkupiny(int pRok, int pRadku) {
    return bat(pRok, pRadku, true);
}

// Tyres: the rows of table 2.
QString pneu(int pRok, int pRadku) {
    QString t2;
    for (int r = 0; r < pRadku; ++r)
        t2 += QStringLiteral("<tabulka2Seq><kodZpusobNakladani>R3</kodZpusobNakladani><predaneMnozstvi>1.5"
                             "</predaneMnozstvi><partner><zahranicniSubjekt><statKod>DE</statKod><statNazev>Německo"
                             "</statNazev></zahranicniSubjekt></partner></tabulka2Seq>");
    return koren("F_ODPRZ_PNEU", pRok, sekce1Xml(QString::number(pRok)),
                 QStringLiteral("<sekce2><tabulka1a2><tabulka2>%1</tabulka2></tabulka1a2></sekce2>").arg(t2));
}

// Each form in the editions of its readers that differ in their templates or fills.
QList<TPripad> pripady() {
    QList<TPripad> out;
    const auto pridej = [&](const char* pNazev, TDSMzpKod pKod, int pRok, QString (*pXml)(int, int)) {
        out.append({pNazev, pKod, pRok, [pXml, pRok](int n) { return pXml(pRok, n); }});
    };
    pridej("VOZ 2015", TDSMzpKod::F_ODPRZ_VOZ, 2015, voz);
    pridej("VOZ 2016", TDSMzpKod::F_ODPRZ_VOZ, 2016, voz);
    pridej("VOZ 2020", TDSMzpKod::F_ODPRZ_VOZ, 2020, voz);
    pridej("EL 2015", TDSMzpKod::F_ODPRZ_EL, 2015, el);
    pridej("EL 2018", TDSMzpKod::F_ODPRZ_EL, 2018, el);
    pridej("EL 2021", TDSMzpKod::F_ODPRZ_EL, 2021, el);
    pridej("BAT 2015", TDSMzpKod::F_ODPRZ_BAT, 2015, batTabulka7);
    pridej("BAT 2019", TDSMzpKod::F_ODPRZ_BAT, 2019, batTabulka7);
    pridej("BAT 2015, groups", TDSMzpKod::F_ODPRZ_BAT, 2015, batSkupiny);
    pridej("BAT 2021, groups", TDSMzpKod::F_ODPRZ_BAT, 2021, batSkupiny);
    pridej("PNEU 2015", TDSMzpKod::F_ODPRZ_PNEU, 2015, pneu);
    pridej("PNEU 2021", TDSMzpKod::F_ODPRZ_PNEU, 2021, pneu);
    return out;
}

class OdhadStranOdberu : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { DS_InstalujOdberFormulare(); }
    static void TearDownTestSuite() {
        TCteckaHlaseniRok::p_OdinstalujFormulare();
        DS_OdinstalujTiskySeznamu();
        DS_OdinstalujTextyRadku();
    }
};

}  // namespace

// One row, 60 and 2,000 printed for real: the estimate at most the pages and within a
// fifth of them, the head's pages, the batteries' pages of each chosen group and the
// closing pages counted with the rows; the electrical equipment's groups each from a page
// of their own, as long as their lines with the wastes' names and the partners' texts.
TEST_F(OdhadStranOdberu, TheEstimateIsWithinAFifthOfThePrintedPages) {
    for (const TPripad& p : pripady()) odhadtest::ocekavejOdhad(p, {1, 60, 2000});
}

// A file whose rows alone take more than the most pages is refused before anything of it
// is built.
TEST_F(OdhadStranOdberu, AFileTooLongIsRefusedBeforeAnythingIsBuilt) {
    for (const TPripad& p : pripady()) odhadtest::ocekavejOdmitnuti(p, 3000, 5);
}

// The electrical equipment's lines of table 3 counted with their partner's text: lines whose
// partner memo takes three lines are counted so before anything is built, never at more
// pages than the reader prints, and a file that the lines at their band's height would let
// through is refused by the estimate (the check pass and the walk of the partner list,
// nothing built) instead of after its pages were prepared up to the most.
TEST_F(OdhadStranOdberu, TheElectricalLinesAreCountedWithTheirPartnersText) {
    for (const int rok : {2015, 2018, 2021}) {
        SCOPED_TRACE(rok);
        const TPripad p{"EL, a partner of a long name", TDSMzpKod::F_ODPRZ_EL, rok,
                        [rok](int n) { return elDlouhyPartner(rok, n); }};
        odhadtest::vlastniDocasnaSlozka();
        QTemporaryDir dir;
        const QString f = odhadtest::zapis(dir, p, 600);
        const int vyskouPasu = odhadtest::odhad(p, f, false);
        const int odhad = odhadtest::odhad(p, f);
        const int stran = odhadtest::vytistenoStran(f);
        EXPECT_GT(vyskouPasu, 0);
        EXPECT_GT(odhad, vyskouPasu) << "the partner's text stretches the lines";
        EXPECT_LE(odhad, stran);
        std::printf("EL %d, 600 lines: %d at the band's height, %d estimated, %d printed\n", rok, vyskouPasu, odhad,
                    stran);
        // Most pages between the two counts: the texts are read (the count at the band's
        // height is more than a tenth of them) and refuse it.
        odhadtest::ocekavejOdmitnuti(p, 600, vyskouPasu, 2);
    }
}
