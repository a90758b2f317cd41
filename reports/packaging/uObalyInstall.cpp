#include "uObalyInstall.h"

#include <QtCore/qglobal.h>

#include "uCteckaHlaseniRoky.h"
#include "uCteckaOdhadStran.h"
#include "uHlaseni_OBL_AOS_2017_1.h"
#include "uHlaseni_OBL_AOS_2018_1.h"
#include "uHlaseni_OBL_AOS_2019_1.h"
#include "uHlaseni_OBL_AOS_2020_1.h"
#include "uHlaseni_OBL_AOS_2021_1.h"
#include "uHlaseniObaly2015.h"
#include "uHlaseni_OBL_RV_2016.h"
#include "uHlaseni_OBL_RV_2017.h"
#include "uHlaseni_OBL_RV_2018.h"
#include "uHlaseni_OBL_RV_2019.h"
#include "uHlaseni_OBL_RV_2020.h"
#include "uHlaseni_OBL_RV_2021.h"

namespace {

template <class T>
TFormularFactory tovarna() {
    return [](const QString& pCesta, const QList<TfrxDBDataset*>&) -> std::unique_ptr<THlaseni> {
        return THlaseniBasic::Vytvor<T>(pCesta);
    };
}

// The pages the forms print once, for the reader's estimate of the pages before anything
// is built (the forms print no list of rows). The first page always. Of the annual report,
// the pages of the first annex kind that holds anything (in the form's order: a kind is
// counted only while no kind before it holds anything) and the note's page when that
// kind's note holds anything; the lists of suppliers and customers, printed by the rows'
// obligations, are not counted. Of the quarterly report, the page of each list that holds
// anything and the note's. The editions of 2021, whose forms choose their pages otherwise,
// count their first page alone.
void instalujStrany() {
    const auto strana = [](TDSMzpKod pKod, int pRok, int pStrana, const QString& pSObsahem = {},
                           const QStringList& pBez = {}) {
        TTiskStrany s{QStringLiteral("Page%1").arg(pStrana)};
        if (!pSObsahem.isEmpty()) s.SObsahem = pSObsahem;
        s.Bez = pBez;
        DS_InstalujTiskStrany(pRok, pKod, s);
    };
    const QString vyber = QStringLiteral("sekce2/prilohyVyber/");
    const QStringList druhy = {QStringLiteral("jednocestneObaly"), QStringLiteral("opakovanePouzitelneAJednocestneObaly"),
                               QStringLiteral("opakovanePouzitelneObaly"), QStringLiteral("zjednodusenaEvidence"),
                               QStringLiteral("oznameniOSplneniPodminek")};
    // Of each kind: its pages and its note.
    const struct {
        QList<int> strany;
        const char* poznamka;
    } podleDruhu[] = {{{3, 5}, "poznamkaP3"}, {{2, 3, 5}, "poznamkaP3"}, {{2}, "poznamkaP2"}, {{6}, "poznamkaP4"}, {{7}, nullptr}};
    for (int rok = 2015; rok <= 2021; ++rok) strana(TDSMzpKod::F_OBL_RV, rok, 1);
    for (int rok = 2015; rok <= 2020; ++rok)
        for (int d = 0; d < druhy.size(); ++d) {
            const QString druh = QStringLiteral("sekce2[1]/prilohyVyber[1]/%1[1]").arg(druhy[d]);
            QStringList pred;
            for (int i = 0; i < d; ++i) pred << vyber + druhy[i];
            for (const int s : podleDruhu[d].strany) strana(TDSMzpKod::F_OBL_RV, rok, s, druh, pred);
            if (podleDruhu[d].poznamka)
                strana(TDSMzpKod::F_OBL_RV, rok, 8, druh + QLatin1Char('/') + QLatin1String(podleDruhu[d].poznamka) +
                                                        QStringLiteral("[1]"),
                       pred);
        }
    for (int rok = 2017; rok <= 2021; ++rok) strana(TDSMzpKod::F_OBL_AOS, rok, 1);
    const QString aos = QStringLiteral("sekce2[1]/obalyAOS[1]/");
    for (int rok = 2017; rok <= 2020; ++rok) {
        strana(TDSMzpKod::F_OBL_AOS, rok, 2, aos + QStringLiteral("obalyAOSList1[1]"));
        strana(TDSMzpKod::F_OBL_AOS, rok, 2, aos + QStringLiteral("prilohaSeznamOsob[1]/soubor[1]/fileName[1]"));
        strana(TDSMzpKod::F_OBL_AOS, rok, 3, aos + QStringLiteral("obalyAOSList2[1]"));
        strana(TDSMzpKod::F_OBL_AOS, rok, 4, aos + QStringLiteral("poznamka[1]"));
    }
}

}  // namespace

// The templates and tables of this folder's resources (a static library registers them itself).
static void sablonyObalu() {
    Q_INIT_RESOURCE(packaging);
}

void DS_InstalujFormulareObalu() {
    sablonyObalu();
    instalujStrany();
    using R = TCteckaHlaseniRok;
    R::p_InstalujFormular(2017, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2017>());
    R::p_InstalujFormular(2018, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2018>());
    R::p_InstalujFormular(2019, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2019>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2020>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_OBL_AOS, tovarna<THlaseni_F_OBL_AOS_2021>());
    R::p_InstalujFormular(2015, TDSMzpKod::F_OBL_RV, tovarna<THlaseniObaly2015>());
    R::p_InstalujFormular(2016, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2016>());
    R::p_InstalujFormular(2017, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2017>());
    R::p_InstalujFormular(2018, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2018>());
    R::p_InstalujFormular(2019, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2019>());
    R::p_InstalujFormular(2020, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2020>());
    R::p_InstalujFormular(2021, TDSMzpKod::F_OBL_RV, tovarna<THlaseni_F_OBL_RV_2021>());
}
