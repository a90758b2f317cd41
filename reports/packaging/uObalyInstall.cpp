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
// counted only while no kind before it holds anything), each page of it when the kind (or
// the part of it that the page prints) holds anything, a note's page when the note holds
// anything; the lists of suppliers and customers, printed by the rows' obligations, are
// not counted. Of the quarterly report, the page of each block that holds anything.
void instalujStrany() {
    const auto strana = [](TDSMzpKod pKod, int pRok, const char* pStrana, const QString& pSObsahem = {},
                           const QStringList& pBez = {}) {
        TTiskStrany s{QString::fromLatin1(pStrana)};
        s.SObsahem = pSObsahem;
        s.Bez = pBez;
        DS_InstalujTiskStrany(pRok, pKod, s);
    };
    const QStringList druhy = {QStringLiteral("jednocestneObaly"), QStringLiteral("opakovanePouzitelneAJednocestneObaly"),
                               QStringLiteral("opakovanePouzitelneObaly"), QStringLiteral("zjednodusenaEvidence"),
                               QStringLiteral("oznameniOSplneniPodminek")};
    // Of each kind: its pages, each with the part it prints (nil: the kind itself).
    struct TStrana {
        const char* strana;
        const char* cast;
    };
    using TDruhy = QList<QList<TStrana>>;
    const TDruhy do2020 = {{{"Page3", nullptr}, {"Page5", nullptr}, {"Page8", "poznamkaP3"}},
                           {{"Page2", nullptr}, {"Page3", nullptr}, {"Page5", nullptr}, {"Page8", "poznamkaP3"}},
                           {{"Page2", nullptr}, {"Page8", "poznamkaP2"}},
                           {{"Page6", nullptr}, {"Page8", "poznamkaP4"}},
                           {{"Page7", nullptr}}};
    const TDruhy od2021 = {{{"Page3", nullptr}, {"Page4", nullptr}, {"Page8", "poznamkaP3"}},
                           {{"Page2", "priloha2"}, {"Page2_1", "priloha2"}, {"Page2_3", "poznamkaP2"},
                            {"Page3", "priloha3"}, {"Page4", "priloha3"}, {"Page8", "poznamkaP3"}},
                           {{"Page2", nullptr}, {"Page2_1", nullptr}, {"Page2_3", "poznamkaP2"}},
                           {{"Page6", nullptr}, {"Page8", "poznamkaP4"}},
                           {{"Page7", nullptr}}};
    for (int rok = 2015; rok <= 2021; ++rok) {
        strana(TDSMzpKod::F_OBL_RV, rok, "Page1");
        const TDruhy& strany = rok <= 2020 ? do2020 : od2021;
        for (int d = 0; d < druhy.size(); ++d) {
            const QString druh = QStringLiteral("sekce2[1]/prilohyVyber[1]/%1[1]").arg(druhy[d]);
            QStringList pred;
            for (int i = 0; i < d; ++i) pred << QStringLiteral("sekce2/prilohyVyber/") + druhy[i];
            for (const TStrana& s : strany[d])
                strana(TDSMzpKod::F_OBL_RV, rok, s.strana,
                       s.cast ? druh + QLatin1Char('/') + QLatin1String(s.cast) + QStringLiteral("[1]") : druh, pred);
        }
    }
    for (int rok = 2017; rok <= 2021; ++rok) strana(TDSMzpKod::F_OBL_AOS, rok, "Page1");
    const QString aos = QStringLiteral("sekce2[1]/obalyAOS[1]/");
    for (int rok = 2017; rok <= 2020; ++rok) {
        strana(TDSMzpKod::F_OBL_AOS, rok, "Page2", aos + QStringLiteral("obalyAOSList1[1]"));
        strana(TDSMzpKod::F_OBL_AOS, rok, "Page2", aos + QStringLiteral("prilohaSeznamOsob[1]/soubor[1]/fileName[1]"));
        strana(TDSMzpKod::F_OBL_AOS, rok, "Page3", aos + QStringLiteral("obalyAOSList2[1]"));
        strana(TDSMzpKod::F_OBL_AOS, rok, "Page4", aos + QStringLiteral("poznamka[1]"));
    }
    // 2021: the blocks of section 2, each on its pages.
    for (const auto& [blok, strany] :
         {std::pair{"mnozstviSpotrebiteli", QList<const char*>{"Page2", "Page3"}},
          std::pair{"mnozstviObalu", QList<const char*>{"Page4", "Page5"}},
          std::pair{"mnozstviObaluRocni", QList<const char*>{"Page6"}},
          std::pair{"mnozstviObaluKvartalni", QList<const char*>{"Page7"}}})
        for (const char* s : strany)
            strana(TDSMzpKod::F_OBL_AOS, 2021, s, QStringLiteral("sekce2[1]/%1[1]").arg(QLatin1String(blok)));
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
