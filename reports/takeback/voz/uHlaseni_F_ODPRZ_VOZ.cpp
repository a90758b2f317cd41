/*
 * Prints the vehicle take-back form for 2016 to 2020 and holds the table filler and year
 * descriptors that the 2015 form shares. A form keeps its datasets only if section 1 could be
 * built; printing then fills section 1 and walks the make blocks of section 2. Each block gives
 * one row of the first in-memory table and at least one of the second, joined by TAB1_ID. The
 * datasets are attached once both tables are complete, and the year's descriptor decides how
 * numbers are written.
 */
#include "uHlaseni_F_ODPRZ_VOZ.h"

#include "DAerror.h"
#include "uOdberSpolecne.h"

namespace {

// For 2015 every figure stays as the document writes it. For 2016 table 1 and the weight in table
// 2 get three decimals, while the other figures of table 2 stay raw. From 2017 on the descriptor's
// own defaults hold.
TEdiceVOZ edice(int pRok) {
    TEdiceVOZ e;
    e.Rok = pRok;
    e.Formatovat = pRok >= 2016;
    if (pRok <= 2016) {
        e.DesetinnaMistaTab1 = 3;
        e.Tab2VseFormatovane = false;
    }
    return e;
}

QString text(const TXmlElement& pNode, const char* pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, QString::fromLatin1(pName), false, QString());
}

QString cislo(const TXmlElement& pNode, const char* pName, int pDesetinnych, bool pFormatovat = true) {
    // The unformatted path returns the source text as it is, so pDesetinnych has no effect there.
    if (!pFormatovat) return text(pNode, pName);
    return DS_CisloDoPole(
        THlaseni::p_VratCisloText(pNode, QString::fromLatin1(pName), false, QString(), true, pDesetinnych),
        DS_VOZ_CISLO);
}

// Shows the object of that name when it lies on the page (by its position in the list).
void zobrazNaStrane(report::Report* pReport, int pStrana, const QString& pName) {
    report::Object* o = pReport->findObject(pName);
    // Climbs from the object to its page, or to null if there is none. An object of that name on
    // another page is left alone, and nothing here hides an object that is already visible.
    report::Object* s = o;
    while (s && s->type() != report::ObjectType::Page) s = s->parent();
    if (o && s && s == pReport->page(pStrana)) o->Visible = true;
}

}  // namespace

const TEdiceVOZ& DS_EdiceVOZ(int pRok) {
    static const TEdiceVOZ e[] = {edice(2015), edice(2016), edice(2017), edice(2018), edice(2019), edice(2020)};
    // The check must precede the indexing: the array holds one entry per year in order, so 2018
    // gives e[3], and a new year needs both a new entry and a new upper bound.
    if (pRok < 2015 || pRok > 2020)
        throw DAerror::Exception(
            QStringLiteral("Hlášení o zpětném odběru vybraných vozidel za rok %1 nelze zobrazit.").arg(pRok));
    return e[pRok - 2015];
}

template <int Y>
void TSekce1_ODPRZ_VOZEdice<Y>::p_Vytvor(const TXmlElement& pXmlSekce1Node) {
    // Cleared before the base call, since p_LoadSekce1 leaves the member untouched when it gets a
    // null node and an earlier document's element would remain.
    FOhlasovatelOstatni = TXmlElement();
    TSekce1_ODPRZEdice<Y>::p_Vytvor(pXmlSekce1Node);
}

template <int Y>
bool TSekce1_ODPRZ_VOZEdice<Y>::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    if (!pXmlSekce1Node) return false;
    const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
    // Kept even when the basic part reports failure; only the return value tells the caller.
    FOhlasovatelOstatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
    return ok;
}

template <int Y>
void THlaseni_F_ODPRZ_VOZEdice<Y>::p_PoNacteni(TfrxDBDataset* pTab1DataSet, TfrxDBDataset* pTab2DataSet) {
    // When section 1 cannot be built both datasets are dropped, which later makes p_VyplnReport
    // skip the tables.
    const bool ok = this->p_VytvorSekci1();
    FTab1DataSet = ok ? pTab1DataSet : nullptr;
    FTab2DataSet = ok ? pTab2DataSet : nullptr;
}

template <int Y>
void THlaseni_F_ODPRZ_VOZEdice<Y>::p_VyplnReport(report::Report* pReport) {
    if (!pReport || this->FXmlObjekt.isNull()) return;
    // Variables are cleared before section 1 is filled, so that clearing cannot wipe what the fill
    // sets.
    THlaseni::p_VymazPromenneReportu(pReport);
    THlaseni::p_InicializujDatasety({FTab1DataSet, FTab2DataSet});
    p_VyplnSekci1(pReport);
    if (FTab1DataSet && FTab2DataSet)
        DS_VyplnTabulkyVOZ(this->Seznamy(this->FXmlObjekt.Child(QStringLiteral("sekce2"))), FTab1DataSet,
                           FTab2DataSet, Edice());
}

template <int Y>
void THlaseni_F_ODPRZ_VOZEdice<Y>::p_VyplnSekci1(report::Report* pReport) {
    if (!pReport) return;
    THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
    const TSekce* s = GetSekce1VOZ();
    // A missing section gives an empty text, which counts as not VYROBCE and so shows
    // chkBoxZastupce.
    const QString typ = s ? text(s->OhlasovatelOstatni(), "vyrobceNeboAkreditovanyZastupceVyberVycet") : QString();
    DS_ZobrazTypVyrobce(pReport, typ == QLatin1String("VYROBCE"));
}

// The last step of this path must stay the same as the block name DS_VyplnTabulkyVOZ walks.
QStringList DS_SeznamyVOZ() { return {QStringLiteral("sekce2/tabulka1a2Seq")}; }

void DS_ZobrazTypVyrobce(report::Report* pReport, bool pVyrobce) {
    zobrazNaStrane(pReport, 1, pVyrobce ? QStringLiteral("chkBoxVyrobce") : QStringLiteral("chkBoxZastupce"));
}

void DS_VyplnTabulkyVOZ(const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pTab1, TfrxDBDataset* pTab2,
                        const TEdiceVOZ& pEdice) {
    if (!pTab1 || !pTab2) return;
    const TEdiceVOZ& e = pEdice;
    auto t1 = std::make_unique<report::MemTable>();
    t1->addField(QStringLiteral("TAB1_ID"));
    t1->addField(QStringLiteral("ZNACKA"), DS_VOZ_ZNACKA);
    // Pairs of field stem and source element. Each stem makes two fields, so SBERCR becomes
    // SBERCR_KS and SBERCR_T, read from the children ks and t of zTohoZpracovanoVCR. The same list
    // declares the fields and fills them, which keeps the two in step.
    static const char* const kMnozstvi[][2] = {{"MNOZSTVITRH", "mnozstviVybranychVozidelUvedenychNaTrh"},
                                              {"SBERCELKEM", "zTohoCelkem"},
                                              {"SBERCR", "zTohoZpracovanoVCR"},
                                              {"SBEREU", "zTohoPrepravenoDoClenskehoStatuEUzCR"},
                                              {"SBERNEEU", "zTohoVyvezenoDoStatuKteryNeniClenskymStatemEU"}};
    // Here the first name is already the whole field name, and the value sits directly under
    // tabulka1.
    static const char* const kNakladani[][2] = {{"NAKLADANISKLAD_T", "prevodZeSkladu"},
                                               {"NAKLADANIPOUZITI_T", "opetovnePouziti"},
                                               {"NAKLADANIMATERIAL_T", "materialoveVyuziti"},
                                               {"NAKLADANIENERGIE_T", "energetickeVyuziti"},
                                               {"NAKLADANIODSTRANENI_T", "odstraneni"},
                                               {"NAKLADANIZUSTATEK_T", "zustatekNaSkladuK31ProsinciVykazovanehoRoku"}};
    for (const auto& f : kMnozstvi) {
        t1->addField(QString::fromLatin1(f[0]) + QStringLiteral("_KS"), DS_VOZ_CISLO);
        t1->addField(QString::fromLatin1(f[0]) + QStringLiteral("_T"), DS_VOZ_CISLO);
    }
    for (const auto& f : kNakladani) t1->addField(QString::fromLatin1(f[0]), DS_VOZ_CISLO);
    t1->addField(QStringLiteral("DALSISDELENI"), DS_VOZ_DALSISDELENI);
    t1->setUniqueKey(QStringLiteral("TAB1_ID"));

    auto t2 = std::make_unique<report::MemTable>();
    t2->addField(QStringLiteral("TAB2_ID"));
    t2->addField(QStringLiteral("TAB1_ID"));
    t2->addField(QStringLiteral("ZEME"), DS_VOZ_ZEME);
    for (const char* f : {"HMOTNOST", "MVYUZITI", "EVYUZITI", "ODSTRANENI"})
        t2->addField(QString::fromLatin1(f), DS_VOZ_CISLO);
    t2->setUniqueKey(QStringLiteral("TAB2_ID"));
    // The link holds a plain pointer to the first table. Moving the unique_ptr into the vector
    // below keeps the table at the same address, so the link stays valid.
    t2->setMaster(t1.get(), QStringLiteral("TAB1_ID"), QStringLiteral("TAB1_ID"));

    const auto radekTab2 = [&](int pId, int pTab1Id, const QString& pZeme, const TXmlElement& pNode) {
        t2->append();
        t2->setValue(QStringLiteral("TAB2_ID"), pId);
        t2->setValue(QStringLiteral("TAB1_ID"), pTab1Id);
        t2->setValue(QStringLiteral("ZEME"), pZeme);
        // The weight is formatted even where the rest of table 2 is not: in 2016 it takes table
        // 1's three decimals, while the columns below keep the source text.
        t2->setValue(QStringLiteral("HMOTNOST"),
                     cislo(pNode, "celkovaHmotnost", e.Tab2VseFormatovane ? 3 : e.DesetinnaMistaTab1, e.Formatovat));
        const char* const ostatni[][2] = {{"MVYUZITI", "materialoveVyuziti"},
                                          {"EVYUZITI", "energetickeVyuziti"},
                                          {"ODSTRANENI", "odstraneni"}};
        for (const auto& f : ostatni)
            t2->setValue(QString::fromLatin1(f[0]),
                         e.Tab2VseFormatovane && e.Formatovat ? cislo(pNode, f[1], 3) : text(pNode, f[1]));
    };

    // Runs on across all makes, so TAB2_ID never restarts: a make with two countries takes 0, 1
    // and 2 (its total included), and the next make begins at 3.
    int r = 0;
    // A block by its name in any case, a prefixed one too (as the namespaces of a whole
    // document name it; the head's elements keep their qualified names).
    const QString blok = QStringLiteral("tabulka1a2Seq");
    const auto jeBlok = [&](const TXmlElement& b) {
        return TXmlElement::SameName(b.NodeName(), blok) || TXmlElement::SameName(b.LocalName(), blok);
    };
    pSekce2.Kazdy(blok, jeBlok, [&](const TXmlElement& seq) {
        const TXmlElement tab1 = seq.Child(QStringLiteral("tabulka1"));
        const TXmlElement tab2 = seq.Child(QStringLiteral("tabulka2"));
        // The key comes from the document's own numbering, not from a count, and the make's rows
        // in table 2 carry the same number.
        const int id = tab1.Child(QStringLiteral("poradoveCislo")).IntValue();
        t1->append();
        t1->setValue(QStringLiteral("TAB1_ID"), id);
        t1->setValue(QStringLiteral("ZNACKA"), text(tab1, "vyrobniZnackaAuta"));
        for (const auto& f : kMnozstvi) {
            const TXmlElement q = tab1.Child(QString::fromLatin1(f[1]));
            t1->setValue(QString::fromLatin1(f[0]) + QStringLiteral("_KS"), cislo(q, "ks", e.DesetinnaMistaTab1, e.Formatovat));
            t1->setValue(QString::fromLatin1(f[0]) + QStringLiteral("_T"), cislo(q, "t", e.DesetinnaMistaTab1, e.Formatovat));
        }
        for (const auto& f : kNakladani)
            t1->setValue(QString::fromLatin1(f[0]), cislo(tab1, f[1], e.DesetinnaMistaTab1, e.Formatovat));
        t1->setValue(QStringLiteral("DALSISDELENI"), text(tab1, "dalsiSdeleni"));
        for (const TXmlElement& z : tab2.ChildElements())
            if (TXmlElement::SameName(z.NodeName(), QStringLiteral("tabulka2Seq")))
                radekTab2(r++, id, text(z, "zemeVyvozuNazev"), z);
        // The total is added after the countries and under the same make, so it comes last, and a
        // make with no country rows still has one row in table 2.
        radekTab2(r++, id, QStringLiteral("Celkem"), tab2.Child(QStringLiteral("tabulka2Celkem")));
        return true;
    });
    std::vector<std::unique_ptr<report::MemTable>> v;
    // The tables go in the same order as the datasets in the call below, first to pTab1 and second
    // to pTab2; swapping one list alone would cross them.
    v.push_back(std::move(t1));
    v.push_back(std::move(t2));
    DS_PripojTabulky({pTab1, pTab2}, std::move(v));
}

// The template members are defined in this source file, so other units can link only the years
// instantiated here. A further year needs a line for both classes as well as its entry in
// DS_EdiceVOZ; 2015 has a class of its own.
template class TSekce1_ODPRZ_VOZEdice<2016>;
template class TSekce1_ODPRZ_VOZEdice<2017>;
template class TSekce1_ODPRZ_VOZEdice<2018>;
template class TSekce1_ODPRZ_VOZEdice<2019>;
template class TSekce1_ODPRZ_VOZEdice<2020>;
template class THlaseni_F_ODPRZ_VOZEdice<2016>;
template class THlaseni_F_ODPRZ_VOZEdice<2017>;
template class THlaseni_F_ODPRZ_VOZEdice<2018>;
template class THlaseni_F_ODPRZ_VOZEdice<2019>;
template class THlaseni_F_ODPRZ_VOZEdice<2020>;
