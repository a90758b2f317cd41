#include "uHlaseni_F_ODPRZ_PNEU.h"

#include "DAerror.h"

namespace {

TEdicePNEU edice(int pRok) {
    TEdicePNEU e;
    e.Rok = pRok;
    if (pRok == 2016) {
        e.DesetinnaMista = 3;
        e.Styl.Identifikace = TStylPartnera::TIdentifikace::CisloProvozu;
        e.Styl.Chybi = QStringLiteral(" - ");
        e.Styl.SCislemOrientacnim = false;
    } else {
        e.Styl.Uklid = {{QStringLiteral(",,"), QStringLiteral(","), true},
                        {QStringLiteral(", ,"), QStringLiteral(", "), true}};
        e.Styl.UklidBunky = {{QStringLiteral(", ,"), QStringLiteral(", "), false},
                             {QStringLiteral(",,"), QStringLiteral(","), false}};
    }
    return e;
}

QString quoted(const TXmlElement& pNode, const QString& pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, true, QString());
}

}  // namespace

const TEdicePNEU& DS_EdicePNEU(int pRok) {
    static const TEdicePNEU e[] = {edice(2016), edice(2017), edice(2018), edice(2019), edice(2020), edice(2021)};
    if (pRok < 2016 || pRok > 2021)
        throw DAerror::Exception(QStringLiteral("Hlášení o zpětném odběru pneumatik za rok %1 nelze zobrazit.").arg(pRok));
    return e[pRok - 2016];
}

template <int Y>
void TSekce1_ODPRZ_PNEUEdice<Y>::p_Vytvor(const TXmlElement& pXmlSekce1Node) {
    FOhlasovatelOstatni = TXmlElement();
    FProvozovna = TXmlElement();
    FPoznamky.clear();
    TSekce1_ODPRZEdice<Y>::p_Vytvor(pXmlSekce1Node);
}

template <int Y>
bool TSekce1_ODPRZ_PNEUEdice<Y>::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    if (!pXmlSekce1Node) return false;
    const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
    FOhlasovatelOstatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
    FProvozovna = pXmlSekce1Node.Child(QStringLiteral("provozovna"));
    FPoznamky = pXmlSekce1Node.Child(QStringLiteral("poznamky")).Text();
    return ok;
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_PoNacteni(TfrxDBDataset* pTab2DataSet) {
    if (!this->FXmlObjektNacten) {
        this->FSekce1.reset();
        FTab2DataSet = nullptr;
        return;
    }
    this->FSekce1 = TSekce1Zaklad::Vytvor<TSekce>(this->FXmlObjekt.Child(QStringLiteral("sekce1")));
    FTab2DataSet = pTab2DataSet;
}

template <int Y>
typename THlaseni_F_ODPRZ_PNEUEdice<Y>::TSekce* THlaseni_F_ODPRZ_PNEUEdice<Y>::GetSekce1PNEU() const {
    TSekce1Edice<Y>* s = this->Sekce1();
    if (!s) return nullptr;
    auto* p = dynamic_cast<TSekce*>(s);
    if (!p) DS_ChybaTypuSekce1();
    return p;
}

template <int Y>
bool THlaseni_F_ODPRZ_PNEUEdice<Y>::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    if (pXmlSouborCesta.isEmpty()) return false;
    return THlaseniBasic::p_LoadXmlObject(pXmlSouborCesta);
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_VyplnReport(report::Report* pReport) {
    if (!pReport || this->FXmlObjekt.isNull()) return;
    THlaseni::p_VymazPromenneReportu(pReport);
    THlaseni::p_InicializujDatasety({FTab2DataSet});
    p_VyplnSekci1(pReport);
    const TXmlElement t12 =
        this->FXmlObjekt.Child(QStringLiteral("sekce2")).Child(QStringLiteral("tabulka1a2"));
    p_VyplnTabulku1(pReport, t12.Child(QStringLiteral("tabulka1")));
    if (FTab2DataSet) p_VyplnTabulku2(t12.Child(QStringLiteral("tabulka2")), FTab2DataSet);
    p_VyplnPrilohy(pReport, this->FXmlObjekt.Child(QStringLiteral("sekce3")));
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_VyplnSekci1(report::Report* pReport) {
    if (!pReport) return;
    THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
    const TSekce* s = GetSekce1PNEU();
    if (!s) return;
    pReport->setVariable(QStringLiteral("p1_Poznamky"), THlaseni::StripString(s->Poznamky(), true));
    if (s->Provozovna()) {
        const TXmlElement ec = s->Provozovna().Child(QStringLiteral("evidencniCislo"));
        pReport->setVariable(QStringLiteral("p1_EvidCisloOsoby"), quoted(ec, QStringLiteral("evidencniCisloPovinneOsoby")));
        pReport->setVariable(QStringLiteral("p1_EvidCisloProvozovatele"),
                             quoted(ec, QStringLiteral("evidencniCisloProvozovatele")));
    }
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_VyplnTabulku1(report::Report* pReport, const TXmlElement& pTabulka1) {
    const int d = Edice().DesetinnaMista;
    const auto set = [&](const char* pVar, const TXmlElement& pNode, const char* pName) {
        pReport->setVariable(QString::fromLatin1(pVar),
                             THlaseni::p_VratCisloText(pNode, QString::fromLatin1(pName), true, QString(), true, d));
    };
    const TXmlElement odber = pTabulka1.Child(QStringLiteral("celkoveMnozstviZpetneOdebranychPneumatik"));
    const TXmlElement nakl = pTabulka1.Child(QStringLiteral("zpusobNakladaniSeZpetneOdebranymiPneumatikami"));
    set("Tab1UvedenoTrh", pTabulka1, "mnozstviPneumatikUvedenychNaTrhVTunach");
    set("Tab1OdberObec", odber, "obec");
    set("Tab1OdberPrumysl", odber, "prumysl");
    set("Tab1OdberObchod", odber, "obchod");
    set("Tab1OdberCelkem", odber, "celkem");
    set("Tab1OdberUroven", odber, "urovenZpetnehoOdberu");
    set("Tab1NakladaniSklad", pTabulka1, "prevodZeSkladuK31ProsinciPredchozihoRoku");
    set("Tab1NakladaniOpetovnePouziti", nakl, "opetovnePouziti");
    set("Tab1NakladaniMaterialoveVyuziti", nakl, "materialoveVyuziti");
    set("Tab1NakladaniEnergetickeVyuziti", nakl, "energetickeVyuziti");
    set("Tab1NakladaniSpalovani", nakl, "odstraneniSpalovanim");
    set("Tab1NakladaniJine", nakl, "jinyZpusobNakladani");
    set("Tab1NakladaniZustatek", nakl, "zustatekNaSkladuK31ProsinciVykazovanehoRoku");
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_VyplnTabulku2(const TXmlElement& pTabulka2, TfrxDBDataset* pDataSet) {
    if (!pDataSet) return;
    auto t = std::make_unique<report::MemTable>();
    t->addField(QStringLiteral("ID"));
    t->addField(QStringLiteral("ZPUSOBNAKL"), DS_PNEU_ZPUSOBNAKL);
    t->addField(QStringLiteral("MNOZSTVI"), DS_PNEU_MNOZSTVI);
    t->addField(QStringLiteral("PARTNER"), DS_PNEU_PARTNER);
    t->setUniqueKey(QStringLiteral("ID"));
    const TEdicePNEU& e = Edice();
    int n = 0;
    for (const TXmlElement& r : pTabulka2.ChildElements()) {
        if (!TXmlElement::SameName(r.NodeName(), QStringLiteral("tabulka2Seq"))) continue;
        t->append();
        t->setValue(QStringLiteral("ID"), n++);
        t->setValue(QStringLiteral("ZPUSOBNAKL"),
                    THlaseni::p_VratHodnotuProReport(r, QStringLiteral("kodZpusobNakladani"), false, QString()));
        t->setValue(QStringLiteral("MNOZSTVI"),
                    DS_CisloDoPole(THlaseni::p_VratCisloText(r, QStringLiteral("predaneMnozstvi"), false, QString(),
                                                             true, e.DesetinnaMista),
                                   DS_PNEU_MNOZSTVI));
        QString partner;
        if (DS_BunkaPartnera(r.Child(QStringLiteral("partner")), e.Styl, partner))
            t->setValue(QStringLiteral("PARTNER"), partner);
    }
    std::vector<std::unique_ptr<report::MemTable>> v;
    v.push_back(std::move(t));
    DS_PripojTabulky({pDataSet}, std::move(v));
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_VyplnPrilohy(report::Report* pReport, const TXmlElement& pSekce3) {
    if (!pSekce3) return;
    for (int n = 1; n <= Edice().PocetPriloh; ++n) {
        const TXmlElement p = pSekce3.FindChild(QStringLiteral("priloha%1").arg(n));
        const QString prefix = QStringLiteral("Tab3_Priloha%1_").arg(n);
        pReport->setVariable(prefix + QStringLiteral("URL"), p ? quoted(p, QStringLiteral("url")) : QStringLiteral("''"));
        pReport->setVariable(prefix + QStringLiteral("Soubor"),
                             p ? quoted(p.Child(QStringLiteral("soubor")), QStringLiteral("fileName"))
                               : QStringLiteral("''"));
    }
    pReport->setVariable(QStringLiteral("Tab3_komentar"), quoted(pSekce3, QStringLiteral("komentar")));
    const TXmlElement sp = pSekce3.FindChild(QStringLiteral("samostatnaPrilohaRocniZpravy"));
    pReport->setVariable(QStringLiteral("Tab3_SamostatnaPriloha"),
                         sp ? quoted(sp.Child(QStringLiteral("soubor")), QStringLiteral("fileName"))
                            : QStringLiteral("''"));
}

template class TSekce1_ODPRZ_PNEUEdice<2016>;
template class TSekce1_ODPRZ_PNEUEdice<2017>;
template class TSekce1_ODPRZ_PNEUEdice<2018>;
template class TSekce1_ODPRZ_PNEUEdice<2019>;
template class TSekce1_ODPRZ_PNEUEdice<2020>;
template class TSekce1_ODPRZ_PNEUEdice<2021>;
template class THlaseni_F_ODPRZ_PNEUEdice<2016>;
template class THlaseni_F_ODPRZ_PNEUEdice<2017>;
template class THlaseni_F_ODPRZ_PNEUEdice<2018>;
template class THlaseni_F_ODPRZ_PNEUEdice<2019>;
template class THlaseni_F_ODPRZ_PNEUEdice<2020>;
template class THlaseni_F_ODPRZ_PNEUEdice<2021>;
