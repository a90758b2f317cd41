/*
 * Turns a tyre report into print variables and one dataset. A descriptor built for each year from
 * 2015 to 2021 carries the differences between editions, so the three table fillers need no year
 * tests of their own. The class templates add the tyre part of section 1 and run the fillers for
 * 2016 on. p_PoNacteni has to run between the load and p_VyplnReport, since it makes section 1 and
 * keeps the dataset that table 2 goes into.
 */
#include "uHlaseni_F_ODPRZ_PNEU.h"

#include "DAerror.h"

namespace {

TEdicePNEU edice(int pRok) {
    TEdicePNEU e;
    e.Rok = pRok;
    // The year 2015 passes through this block and the next one: its own settings come from here,
    // the partner style it shares with 2016 from below.
    if (pRok == 2015) {
        e.Formatovat = false;
        e.SkladUzel = QStringLiteral("zpusobNakladaniSeZpetneOdebranymiPneumatikami");
        e.SkladPrvek = QStringLiteral("prevodZeSkladuK31ProsinciPredchozihoObdobi");
        e.PocetPriloh = 4;
        e.SamostatnaPriloha = false;
    }
    if (pRok <= 2016) {
        e.DesetinnaMista = 3;
        e.Styl.Identifikace = TStylPartnera::TIdentifikace::CisloProvozu;
        e.Styl.Chybi = QStringLiteral(" - ");
        e.Styl.SCislemOrientacnim = false;
    } else {
        // From 2017 on, doubled commas left by empty values are tidied. Uklid is applied to a
        // domestic partner's text, UklidBunky to the finished cell, so it is the only tidying a
        // foreign partner gets.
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

QString mnozstvi(const TXmlElement& pNode, const QString& pName, bool pQuoted, const TEdicePNEU& e) {
    return e.Formatovat ? THlaseni::p_VratCisloText(pNode, pName, pQuoted, QString(), true, e.DesetinnaMista)
                        : THlaseni::p_VratHodnotuProReport(pNode, pName, pQuoted, QString());
}

}  // namespace

// The last step of the path is the row name that DS_VyplnTabulku2PNEU walks by, so the two have to
// change together.
QStringList DS_SeznamyPNEU() { return {QStringLiteral("sekce2/tabulka1a2/tabulka2/tabulka2Seq")}; }

const TEdicePNEU& DS_EdicePNEU(int pRok) {
    // Built once, on the first call, so the references handed out stay valid while the program
    // runs. The entries must follow the years without a gap, because the year less 2015 is the
    // index: 2018 gives e[3].
    static const TEdicePNEU e[] = {edice(2015), edice(2016), edice(2017), edice(2018),
                                   edice(2019), edice(2020), edice(2021)};
    // Guards the index below. A new edition needs its entry in the array and a higher limit here
    // at the same time.
    if (pRok < 2015 || pRok > 2021)
        throw DAerror::Exception(QStringLiteral("Hlášení o zpětném odběru pneumatik za rok %1 nelze zobrazit.").arg(pRok));
    return e[pRok - 2015];
}

template <int Y>
void TSekce1_ODPRZ_PNEUEdice<Y>::p_Vytvor(const TXmlElement& pXmlSekce1Node) {
    // The tyre fields are emptied ahead of the base call, so nothing of an earlier node stays and
    // nothing that call may load is wiped.
    FOhlasovatelOstatni = TXmlElement();
    FProvozovna = TXmlElement();
    FPoznamky.clear();
    TSekce1_ODPRZEdice<Y>::p_Vytvor(pXmlSekce1Node);
}

template <int Y>
bool TSekce1_ODPRZ_PNEUEdice<Y>::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    // A null node returns before any field changes. Past this point the tyre fields are taken over
    // whatever p_NactiZaklad answers; its result is just passed on.
    if (!pXmlSekce1Node) return false;
    const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
    FOhlasovatelOstatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
    FProvozovna = pXmlSekce1Node.Child(QStringLiteral("provozovna"));
    FPoznamky = pXmlSekce1Node.Child(QStringLiteral("poznamky")).Text();
    return ok;
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_PoNacteni(TfrxDBDataset* pTab2DataSet) {
    // When the file did not load there is no section 1, and the dataset is dropped with it, so a
    // later fill skips table 2.
    FTab2DataSet = this->p_VytvorSekci1() ? pTab2DataSet : nullptr;
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_VyplnReport(report::Report* pReport) {
    if (!pReport || this->FXmlObjekt.isNull()) return;
    THlaseni::p_VymazPromenneReportu(pReport);
    THlaseni::p_InicializujDatasety({FTab2DataSet});
    p_VyplnSekci1(pReport);
    const TXmlElement t12 =
        this->FXmlObjekt.Child(QStringLiteral("sekce2")).Child(QStringLiteral("tabulka1a2"));
    DS_VyplnTabulku1PNEU(pReport, t12.Child(QStringLiteral("tabulka1")), Edice());
    // Without a dataset table 2 is left out, while section 1, table 1 and the annexes are still
    // written as variables.
    if (FTab2DataSet)
        DS_VyplnTabulku2PNEU(this->Seznamy(t12.Child(QStringLiteral("tabulka2"))), FTab2DataSet, Edice());
    DS_VyplnPrilohyPNEU(pReport, this->FXmlObjekt.Child(QStringLiteral("sekce3")), Edice());
}

template <int Y>
void THlaseni_F_ODPRZ_PNEUEdice<Y>::p_VyplnSekci1(report::Report* pReport) {
    if (!pReport) return;
    THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
    const TSekce* s = GetSekce1PNEU();
    if (!s) return;
    pReport->setVariable(QStringLiteral("p1_Poznamky"), THlaseni::StripString(s->Poznamky(), true));
    // Both numbers depend on the provozovna node. When it tests false their variables are not
    // written at all, unlike those of an absent annex, which get a quoted empty text.
    if (s->Provozovna()) {
        const TXmlElement ec = s->Provozovna().Child(QStringLiteral("evidencniCislo"));
        pReport->setVariable(QStringLiteral("p1_EvidCisloOsoby"), quoted(ec, QStringLiteral("evidencniCisloPovinneOsoby")));
        pReport->setVariable(QStringLiteral("p1_EvidCisloProvozovatele"),
                             quoted(ec, QStringLiteral("evidencniCisloProvozovatele")));
    }
}

// The stock carried over is the one value whose place depends on the edition: 2015 reads it beside
// the other handling values, the later editions directly under tabulka1. The amounts go in as
// quoted texts because they become report variables; table 2 takes them unquoted.
void DS_VyplnTabulku1PNEU(report::Report* pReport, const TXmlElement& pTabulka1, const TEdicePNEU& pEdice) {
    const auto set = [&](const char* pVar, const TXmlElement& pNode, const QString& pName) {
        pReport->setVariable(QString::fromLatin1(pVar), mnozstvi(pNode, pName, true, pEdice));
    };
    const TXmlElement odber = pTabulka1.Child(QStringLiteral("celkoveMnozstviZpetneOdebranychPneumatik"));
    const TXmlElement nakl = pTabulka1.Child(QStringLiteral("zpusobNakladaniSeZpetneOdebranymiPneumatikami"));
    set("Tab1UvedenoTrh", pTabulka1, QStringLiteral("mnozstviPneumatikUvedenychNaTrhVTunach"));
    set("Tab1OdberObec", odber, QStringLiteral("obec"));
    set("Tab1OdberPrumysl", odber, QStringLiteral("prumysl"));
    set("Tab1OdberObchod", odber, QStringLiteral("obchod"));
    set("Tab1OdberCelkem", odber, QStringLiteral("celkem"));
    set("Tab1OdberUroven", odber, QStringLiteral("urovenZpetnehoOdberu"));
    set("Tab1NakladaniSklad", pEdice.SkladUzel.isEmpty() ? pTabulka1 : pTabulka1.Child(pEdice.SkladUzel),
        pEdice.SkladPrvek);
    set("Tab1NakladaniOpetovnePouziti", nakl, QStringLiteral("opetovnePouziti"));
    set("Tab1NakladaniMaterialoveVyuziti", nakl, QStringLiteral("materialoveVyuziti"));
    set("Tab1NakladaniEnergetickeVyuziti", nakl, QStringLiteral("energetickeVyuziti"));
    set("Tab1NakladaniSpalovani", nakl, QStringLiteral("odstraneniSpalovanim"));
    set("Tab1NakladaniJine", nakl, QStringLiteral("jinyZpusobNakladani"));
    set("Tab1NakladaniZustatek", nakl, QStringLiteral("zustatekNaSkladuK31ProsinciVykazovanehoRoku"));
}

void DS_VyplnTabulku2PNEU(const TSeznamyHlaseni& pTabulka2, TfrxDBDataset* pDataSet, const TEdicePNEU& pEdice) {
    if (!pDataSet) return;
    // The table is filled completely before it is attached, so the dataset does not point at a
    // half-filled one. Ownership passes on through DS_PripojTabulky at the end.
    auto t = std::make_unique<report::MemTable>();
    t->addField(QStringLiteral("ID"));
    t->addField(QStringLiteral("ZPUSOBNAKL"), DS_PNEU_ZPUSOBNAKL);
    t->addField(QStringLiteral("MNOZSTVI"), DS_PNEU_MNOZSTVI);
    t->addField(QStringLiteral("PARTNER"), DS_PNEU_PARTNER);
    t->setUniqueKey(QStringLiteral("ID"));
    const TEdicePNEU& e = pEdice;
    // Numbers the rows from 0 in the order they are walked, which keeps the unique key free of
    // duplicates even when two rows hold the same data.
    int n = 0;
    const QString radek = QStringLiteral("tabulka2Seq");
    // A row by its name in any case, a prefixed one too (as the namespaces of a whole
    // document name it; the head's elements keep their qualified names).
    const auto jeRadek = [&](const TXmlElement& r) {
        return TXmlElement::SameName(r.NodeName(), radek) || TXmlElement::SameName(r.LocalName(), radek);
    };
    pTabulka2.Kazdy(radek, jeRadek, [&](const TXmlElement& r) {
        t->append();
        t->setValue(QStringLiteral("ID"), n++);
        t->setValue(QStringLiteral("ZPUSOBNAKL"),
                    THlaseni::p_VratHodnotuProReport(r, QStringLiteral("kodZpusobNakladani"), false, QString()));
        // The amount is fitted to the ten characters of the field: "1234567,8912" is stored as
        // "1234567,89", and a whole part of eleven digits as "#CHYBA".
        t->setValue(QStringLiteral("MNOZSTVI"),
                    DS_CisloDoPole(mnozstvi(r, QStringLiteral("predaneMnozstvi"), false, e), DS_PNEU_MNOZSTVI));
        // With neither kind of partner filled in, PARTNER gets no value, but the row stays for its
        // code and amount.
        QString partner;
        if (DS_BunkaPartnera(r.Child(QStringLiteral("partner")), e.Styl, partner))
            t->setValue(QStringLiteral("PARTNER"), partner);
        return true;
    });
    std::vector<std::unique_ptr<report::MemTable>> v;
    v.push_back(std::move(t));
    DS_PripojTabulky({pDataSet}, std::move(v));
}

void DS_VyplnPrilohyPNEU(report::Report* pReport, const TXmlElement& pSekce3, const TEdicePNEU& pEdice) {
    // Without section 3 none of the annex variables is set. With it, every row up to PocetPriloh
    // gets both of its variables, so 2015 writes Tab3_Priloha1_ to Tab3_Priloha4_ and the later
    // editions go on to 6.
    if (!pSekce3) return;
    for (int n = 1; n <= pEdice.PocetPriloh; ++n) {
        // FindChild lets an absent annex be told from a present one; the absent one is written as
        // '' rather than skipped.
        const TXmlElement p = pSekce3.FindChild(QStringLiteral("priloha%1").arg(n));
        const QString prefix = QStringLiteral("Tab3_Priloha%1_").arg(n);
        pReport->setVariable(prefix + QStringLiteral("URL"), p ? quoted(p, QStringLiteral("url")) : QStringLiteral("''"));
        pReport->setVariable(prefix + QStringLiteral("Soubor"),
                             p ? quoted(p.Child(QStringLiteral("soubor")), QStringLiteral("fileName"))
                               : QStringLiteral("''"));
    }
    pReport->setVariable(QStringLiteral("Tab3_komentar"), quoted(pSekce3, QStringLiteral("komentar")));
    // The 2015 edition ends here and leaves Tab3_SamostatnaPriloha unset.
    if (!pEdice.SamostatnaPriloha) return;
    const TXmlElement sp = pSekce3.FindChild(QStringLiteral("samostatnaPrilohaRocniZpravy"));
    pReport->setVariable(QStringLiteral("Tab3_SamostatnaPriloha"),
                         sp ? quoted(sp.Child(QStringLiteral("soubor")), QStringLiteral("fileName"))
                            : QStringLiteral("''"));
}

// The member bodies stand in this source file, so an edition's header links only if its year is
// instantiated here. There is no 2015 because that form has a class of its own,
// THlaseniOdpadyPNEU2015.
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
