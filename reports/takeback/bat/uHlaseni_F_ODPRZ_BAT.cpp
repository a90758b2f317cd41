/*
 * Fills the battery take-back print form from the report's XML, with everything that differs
 * between the years 2015 to 2021 gathered in one descriptor. The form class first loads section 1
 * and keeps the data sets only if that succeeds. The fill then goes through section 1, table 2,
 * the battery groups, table 7 and table 8. Single values become report variables, while the
 * repeating rows of tables 5 and 7 go into memory tables attached to data sets. The table fillers
 * are free functions that get the descriptor as a parameter or need none, so a form outside the
 * class template can call them too.
 */
#include "uHlaseni_F_ODPRZ_BAT.h"

#include "DAerror.h"

namespace {

// Every quantity of tables 2 to 6 passes through here, so the number style of an edition is
// decided in one place. With CislaFormatovana off (2015) the value goes out as written and
// DesetinnaMista is not read. Otherwise it gets DesetinnaMista decimals, 3 in 2016 and 4 from
// 2017. pQuoted stays true for report variables and is false for table cells.
QString mnozstvi(const TEdiceBAT& e, const TXmlElement& pNode, const char* pName, bool pQuoted = true,
                 const QString& pDefault = {}) {
    if (!e.CislaFormatovana) return THlaseni::p_VratHodnotuProReport(pNode, QString::fromLatin1(pName), pQuoted, pDefault);
    return THlaseni::p_VratCisloText(pNode, QString::fromLatin1(pName), pQuoted, pDefault, true, e.DesetinnaMista);
}

QString quoted(const TXmlElement& pNode, const QString& pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, true, QString());
}

// Accepts just the four spellings of an XML boolean, after trimming and with case respected.
// "TRUE" or an empty text raises EConvertError instead of counting as false, so a group cannot
// drop out of the print because its flag was unreadable.
bool booleanStrict(const TXmlElement& pNode, const char* pName) {
    const TXmlElement e = pNode.Child(QString::fromLatin1(pName));
    const QString t = e.Text().trimmed();
    if (t == QLatin1String("true") || t == QLatin1String("1")) return true;
    if (t == QLatin1String("false") || t == QLatin1String("0")) return false;
    throw DAerror::EConvertError(QStringLiteral("'%1' není platná logická hodnota prvku '%2'.").arg(t, e.NodeName()));
}

// Builds the descriptor from the oldest edition up, each older branch returning early. 2016, for
// example, passes the 2015 test, takes the second branch and never reaches the settings at the
// end.
TEdiceBAT edice(int pRok) {
    TEdiceBAT e;
    e.Rok = pRok;
    // Has to stand before the branches, because 2015 and 2016 return from them and need this
    // default as well as 2017 and 2018.
    if (pRok <= 2018) e.VychoziTab6 = QStringLiteral("0");
    if (pRok <= 2015) {
        // Values as written; the 2015 elements of tables 4 and 6; the partner cell without
        // the orientation number.
        e.CislaFormatovana = false;
        // This flag drops three rows of table 2, selects the other element list of table 4 and
        // changes the element name of the reached take-back level.
        e.Rocnik2015 = true;
        e.DosazenaUrovenVsech = true;
        e.PrvekRecyklace = QStringLiteral("materialoveVyuziti");
        e.Partneri = {{QStringLiteral("subjekt"), QStringLiteral("(Firma) "),
                       {"ic", "nazev", "cisloProvozu", "ulice", "cisloPopisne", "#int:psc", "obecNazev", "#int:iczuj"}},
                      {QStringLiteral("zahranicniSubjekt"), QStringLiteral("(Zahraniční subjekt) "),
                       {"statKod", "statNazev"}, QStringLiteral(" ")}};
        return e;
    }
    if (pRok <= 2016) {
        // The older partner cell: the establishment's "cisloProvozu", both house numbers
        // as items of their own and no tidying.
        e.DesetinnaMista = 3;
        // Groups 2 and 3 print the reached level too; from 2017 the flag stays false and group 1
        // alone has it.
        e.DosazenaUrovenVsech = true;
        e.Partneri = {{QStringLiteral("subjekt"), QStringLiteral("(Firma) "),
                       {"ic", "nazev", "cisloProvozu", "ulice", "cisloPopisne", "cisloOrientacni", "#int:psc",
                        "obecNazev", "#int:iczuj"}},
                      {QStringLiteral("zahranicniSubjekt"), QStringLiteral("(Zahraniční subjekt) "),
                       {"statKod", "statNazev"}, QStringLiteral(" ")}};
        return e;
    }
    // Editions 2017 to 2021 end here with four decimals. Among them 2017 and 2018 differ from the
    // later ones just in the "0" default of table 6.
    e.Partneri = {{QStringLiteral("subjekt"), QStringLiteral("(Firma) "),
                   {"ic", "nazev", "#provozovna", "ulice", "#cislo", "#int:psc", "obecNazev", "#int:iczuj"}},
                  {QStringLiteral("zahranicniSubjekt"), QStringLiteral("(Zahraniční subjekt) "), {"statKod", "statNazev"},
                   QStringLiteral(" ")}};
    // The branches for 2015 and 2016 have returned by now, so their step list stays empty.
    e.UklidBunky = {{QStringLiteral(", ,"), QStringLiteral(", "), false},
                    {QStringLiteral(",,"), QStringLiteral(","), false}};
    return e;
}

// Turns the zero-based group index into the prefix of the variables: index 0 gives "Sk1", which
// table 4 extends to names such as "Sk1Tab4Obce".
QString skupina(int pSkupina) {
    return QStringLiteral("Sk%1").arg(pSkupina + 1);
}

}  // namespace

// The descriptors are built once, on the first call, and the returned reference stays valid until
// the program ends. The position in the array is the year less 2015, so 2018 reads e[3]. The
// entries must therefore stay in year order without gaps, and the range check must follow the
// array when a year is added.
const TEdiceBAT& DS_EdiceBAT(int pRok) {
    static const TEdiceBAT e[] = {edice(2015), edice(2016), edice(2017), edice(2018), edice(2019), edice(2020), edice(2021)};
    if (pRok < 2015 || pRok > 2021)
        throw DAerror::Exception(
            QStringLiteral("Hlášení o zpětném odběru baterií a akumulátorů za rok %1 nelze zobrazit.").arg(pRok));
    return e[pRok - 2015];
}

// Paths from the root to the repeated element. The callers of Seznamy name the same lists without
// the last step ("skupina1/sekce5", "sekce7"), so a path changed here has to be changed there as
// well.
QStringList DS_SeznamyBAT() {
    return {QStringLiteral("skupina1/sekce5/zaznam"), QStringLiteral("skupina2/sekce5/zaznam"),
            QStringLiteral("skupina3/sekce5/zaznam"), QStringLiteral("sekce7/zaznam")};
}

// The comparison is exact and respects case, so an empty text gets the collective wording too,
// without an error.
QString DS_TypHlaseniBAT(const QString& pKod) {
    if (pKod == QLatin1String("INDIVIDUALNI")) return QStringLiteral("Individuální");
    if (pKod == QLatin1String("SOLIDARNI_SYSTEM")) return QStringLiteral("Solidární systém");
    return QStringLiteral("Kolektivní systém");
}

// Drops the two nodes of an earlier section 1 before the base class builds the new one. Clearing
// them after the base call would also wipe whatever that call had set.
template <int Y>
void TSekce1_ODPRZ_BATEdice<Y>::p_Vytvor(const TXmlElement& pXmlSekce1Node) {
    FOhlasovatelOstatni = FZaSpravnost = TXmlElement();
    TSekce1_ODPRZEdice<Y>::p_Vytvor(pXmlSekce1Node);
}

// The result is that of the basic data alone. The two extra nodes are taken even when that part
// reports false, and a null node returns before any field is touched.
template <int Y>
bool TSekce1_ODPRZ_BATEdice<Y>::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    if (!pXmlSekce1Node) return false;
    // The explicit this-> is required: the base class depends on Y, so an unqualified name would
    // not be looked up in it.
    const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
    FOhlasovatelOstatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
    FZaSpravnost = pXmlSekce1Node.Child(QStringLiteral("zaSpravnost"));
    return ok;
}

// Second step of Vytvor, run once the object exists. If section 1 cannot be created, all four data
// sets stay null, and p_VyplnReport then leaves out the groups and table 7 but still fills the
// rest. The data sets belong to the caller; the class just keeps their pointers.
template <int Y>
void THlaseni_F_ODPRZ_BATEdice<Y>::p_PoNacteni(TfrxDBDataset* pSk1, TfrxDBDataset* pSk2, TfrxDBDataset* pSk3,
                                              TfrxDBDataset* pTab7) {
    const bool ok = this->p_VytvorSekci1();
    FTab5DataSet[0] = ok ? pSk1 : nullptr;
    FTab5DataSet[1] = ok ? pSk2 : nullptr;
    FTab5DataSet[2] = ok ? pSk3 : nullptr;
    FTab7DataSet = ok ? pTab7 : nullptr;
}

// Does nothing without a report or a loaded document. The data sets are initialised before any
// table is filled, since the groups and table 7 replace what is attached at that point.
template <int Y>
void THlaseni_F_ODPRZ_BATEdice<Y>::p_VyplnReport(report::Report* pReport) {
    if (!pReport || this->FXmlObjekt.isNull()) return;
    const TXmlElement& root = this->FXmlObjekt;
    // A group that is not selected sets none of its variables, so without this step the values of
    // a previous fill could remain in the print.
    THlaseni::p_VymazPromenneReportu(pReport);
    THlaseni::p_InicializujDatasety({FTab5DataSet[0], FTab5DataSet[1], FTab5DataSet[2], FTab7DataSet});
    p_VyplnSekci1(pReport);
    DS_VyplnTabulku2BAT(pReport, root.Child(QStringLiteral("sekce2")), Edice());
    // All three are required together, because the group filler counts the pages of each selected
    // group's data set without testing it for null. One missing set leaves out tables 3, 4 and 6
    // as well.
    if (FTab5DataSet[0] && FTab5DataSet[1] && FTab5DataSet[2]) p_VyplnSkupiny(pReport);
    if (FTab7DataSet) {
        DS_VyplnTabulku7BAT(this->Vazba().Seznamy(root.Child(QStringLiteral("sekce7")), QStringLiteral("sekce7")),
                            FTab7DataSet);
        // The page count is taken from the data set, so it has to come after the rows are filled.
        pReport->setVariable(QStringLiteral("tab7_totalpages"),
                             THlaseni::QuotedStr(QString::number(THlaseni::p_VratPocetStranDatasetu(FTab7DataSet, 0.9f, 4.5f))));
    }
    DS_VyplnTabulku8BAT(pReport, root.Child(QStringLiteral("sekce8")));
}

// The base class fills the common part first; the two variables added here are the battery form's
// own. The kind of report is read straight from the document, the responsible person from the
// loaded section.
template <int Y>
void THlaseni_F_ODPRZ_BATEdice<Y>::p_VyplnSekci1(report::Report* pReport) {
    if (!pReport) return;
    THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
    const TXmlElement oo = this->FXmlObjekt.Child(QStringLiteral("sekce1")).Child(QStringLiteral("ohlasovatelOstatni"));
    pReport->setVariable(QStringLiteral("p1_TypHlaseni"),
                         THlaseni::QuotedStr(DS_TypHlaseniBAT(oo.Child(QStringLiteral("zpusobPlneniPovinnostiVyberVycet")).Text())));
    const TSekce* s = GetSekce1BAT();
    // An empty element stands in when there is no section 1, so the names are read without going
    // through a null pointer.
    const TXmlElement z = s ? s->ZaSpravnost() : TXmlElement();
    pReport->setVariable(QStringLiteral("p1_ZaSpravnost"),
                         THlaseni::QuotedStr(z.Child(QStringLiteral("jmeno")).Text() + QLatin1Char(' ') +
                                             z.Child(QStringLiteral("prijmeni")).Text()));
}

template <int Y>
void THlaseni_F_ODPRZ_BATEdice<Y>::p_VyplnSkupiny(report::Report* pReport) {
    // The year comes from the loaded section 1, not from the template parameter Y. The 3 passed
    // below is the first group page, which gives pages 3 to 5, 6 to 8 and 9 to 11 to the three
    // groups.
    const int rok = this->Sekce1() ? int(this->Sekce1()->Rok()) : 0;
    DS_VyplnSkupinyBAT(pReport, this->FXmlObjekt, this->Vazba(), FTab5DataSet, FTab7DataSet, rok, 3, Edice());
}

// Puts one shared empty table under the three table 5 data sets, then fills the pages of each
// selected group. An unselected group keeps the empty table and so has no rows. The report must
// not be null, and neither may the data set of a selected group.
void DS_VyplnSkupinyBAT(report::Report* pReport, const TXmlElement& pRoot, const TVazbaHlavy& pVazba,
                        TfrxDBDataset* const (&pTab5)[3], TfrxDBDataset* pTab7, int pRok, int pPrvniStrana,
                        const TEdiceBAT& e) {
    // One empty table for the three groups, in place of what the fill attached first.
    auto* prazdna = new report::MemTable();
    {
        // Frees each replaced table once its last user is gone. If all three sets share table A,
        // the first two passes keep it because a later set still points to it, and the third
        // deletes it, unless table 7 uses it too.
        for (TfrxDBDataset* d : pTab5) {
            if (!d) continue;
            report::DataSource* old = d->DataSet();
            // The new table is attached before the search for other users; otherwise this data set
            // would itself count as a user of the old one and nothing would be freed.
            d->SetDataSet(prazdna);
            bool pouzita = false;
            for (TfrxDBDataset* x : pTab5) pouzita = pouzita || (x && x->DataSet() == old);
            if (pTab7 && pTab7->DataSet() == old) pouzita = true;
            if (old && old != prazdna && !pouzita) delete old;
        }
    }
    // Both years are set ahead of the group loop, so they exist even if no group is selected. A
    // report for 2019 gets 2018 and 2017.
    pReport->setVariable(QStringLiteral("p1_RokPred"), QString::number(pRok - 1));
    pReport->setVariable(QStringLiteral("p1_RokPredPred"), QString::number(pRok - 2));
    const TXmlElement s2 = pRoot.Child(QStringLiteral("sekce2"));
    for (int g = 0; g < 3; ++g) {
        // An unreadable flag throws here, with the groups before it already filled.
        if (!booleanStrict(s2, g == 0 ? "vyber1" : g == 1 ? "vyber2" : "vyber3")) continue;
        const TXmlElement sk = pRoot.Child(QStringLiteral("skupina%1").arg(g + 1));
        // Three pages per group: with a first page of 3, the second group (g = 1) starts at page 6
        // and uses 6, 7 and 8.
        const int strana = pPrvniStrana + 3 * g;
        // Pages are only ever switched on here; those of an unselected group keep the visibility
        // they came with.
        pReport->page(strana)->Visible = true;
        if (g == 0) {
            const TXmlElement t3 = sk.Child(QStringLiteral("sekce3"));
            pReport->setVariable(QStringLiteral("Sk1Tab3X1"), mnozstvi(e, t3, "obdobiX1"));
            pReport->setVariable(QStringLiteral("Sk1Tab3X2"), mnozstvi(e, t3, "obdobiX2"));
            pReport->setVariable(QStringLiteral("Sk1Tab3X3"), mnozstvi(e, t3, "obdobiX3"));
            pReport->setVariable(QStringLiteral("Sk1Tab3Celkem"), mnozstvi(e, t3, "celkem"));
        }
        DS_VyplnTabulku4BAT(pReport, g, sk.Child(QStringLiteral("sekce4")), e);
        pReport->page(strana + 1)->Visible = true;
        DS_VyplnTabulku5BAT(
            pVazba.Seznamy(sk.Child(QStringLiteral("sekce5")), QStringLiteral("skupina%1/sekce5").arg(g + 1)),
            pTab5[g], e);
        // Counted after table 5 is filled, since before that the data set still holds the shared
        // empty table.
        pReport->setVariable(
            QStringLiteral("tab5sk%1_totalpages").arg(g + 1),
            THlaseni::QuotedStr(QString::number(THlaseni::p_VratPocetStranDatasetu(pTab5[g], 0.9f, 5.9f))));
        pReport->page(strana + 2)->Visible = true;
        DS_VyplnTabulku6BAT(pReport, g, sk.Child(QStringLiteral("sekce6")), e);
    }
    // The shared table may go only when no data set uses it any more. With groups 1 and 3 selected
    // the second set still points to it, so it is kept; with all three selected it is deleted.
    bool pouzita = false;
    for (TfrxDBDataset* x : pTab5) pouzita = pouzita || (x && x->DataSet() == prazdna);
    if (!pouzita) delete prazdna;
}

void DS_VyplnTabulku2BAT(report::Report* pReport, const TXmlElement& pSekce2, const TEdiceBAT& pEdice) {
    const TXmlElement s1 = pSekce2.Child(QStringLiteral("skupina1"));
    const TXmlElement pri = s1.Child(QStringLiteral("primarni"));
    const TXmlElement sek = s1.Child(QStringLiteral("sekundarni"));
    const TXmlElement s2 = pSekce2.Child(QStringLiteral("skupina2"));
    const TXmlElement s3 = pSekce2.Child(QStringLiteral("skupina3"));
    // Each row ties a report variable to its parent node and element. Group 1 is split into
    // primary and secondary cells, so "p1_Sk1PriJine" reads skupina1/primarni/jine, while
    // "p1_Sk3Jine" reads skupina3/jine directly. The nodes are held by pointer and must outlive
    // the loop below.
    const struct {
        const char* var;
        const TXmlElement* node;
        const char* prvek;
    } rows[] = {{"p1_Sk1PriAlkalicke", &pri, "alkalicke"},      {"p1_Sk1PriZinkove", &pri, "zinkove"},
                {"p1_Sk1PriLithiove", &pri, "lithiove"},        {"p1_Sk1PriKnoflikove", &pri, "knoflikove"},
                {"p1_Sk1PriJine", &pri, "jine"},                {"p1_Sk1PriCelkem", &pri, "celkem"},
                {"p1_Sk1SekNiklKadmium", &sek, "niklKadmiove"}, {"p1_Sk1SekNiklMetal", &sek, "niklMetalhydridove"},
                {"p1_Sk1SekLiIon", &sek, "liIonLiPol"},         {"p1_Sk1SekOlovene", &sek, "olovene"},
                {"p1_Sk1SekJine", &sek, "jine"},                {"p1_Sk1SekCelkem", &sek, "celkem"},
                {"p1_Sk1Celkem", &s1, "celkem"},                {"p1_Sk2Olovene", &s2, "olovene"},
                {"p1_Sk2NiklKadmium", &s2, "niklKadmiove"},     {"p1_Sk2NiklMetalhydrid", &s2, "niklMetalhydridove"},
                {"p1_Sk2LiIonLiPol", &s2, "liIonLiPol"},        {"p1_Sk2Jine", &s2, "jine"},
                {"p1_Sk2Celkem", &s2, "celkem"},                {"p1_Sk3Olovene", &s3, "olovene"},
                {"p1_Sk3Jine", &s3, "jine"},                    {"p1_Sk3Celkem", &s3, "celkem"}};
    for (const auto& r : rows) {
        // 2015 has no group-1 total and no nickel-metal hydride or Li-ion row of group 2.
        if (pEdice.Rocnik2015 && (!qstrcmp(r.var, "p1_Sk1Celkem") || !qstrcmp(r.var, "p1_Sk2NiklMetalhydrid") ||
                                  !qstrcmp(r.var, "p1_Sk2LiIonLiPol")))
            continue;
        pReport->setVariable(QString::fromLatin1(r.var), mnozstvi(pEdice, *r.node, r.prvek));
    }
}

void DS_VyplnTabulku4BAT(report::Report* pReport, int pSkupina, const TXmlElement& pSekce4,
                         const TEdiceBAT& pEdice) {
    // Pairs of source element and variable suffix. Both lists use the same suffixes for the values
    // they share, so the variable names do not depend on the edition: Tab4Sklad is read from
    // mnozstviPrevodZeSkladu here and from mnozstviSkladoveZasoby in 2015.
    static const char* const kRows[][2] = {{"mnozstviOdObci", "Tab4Obce"},
                                          {"mnozstviUPoslednichProdejcu", "Tab4Prodejce"},
                                          {"mnozstviJinyZpusobZajisteni", "Tab4JinyZpusob"},
                                          {"mnozstviOdZpracovateluEl", "Tab4Elektrozarizeni"},
                                          {"mnozstviOdZpracovateluAV", "Tab4Autovraky"},
                                          {"mnozstviCelkem", "Tab4Celkem"},
                                          {"mnozstviOlovene", "Tab4ZtohoPb"},
                                          {"mnozstviNiCd", "Tab4ZtohoNiCd"},
                                          {"mnozstviNiMH", "Tab4ZtohoNiMh"},
                                          {"mnozstviLiIonLiPol", "Tab4ZtohoLiOn"},
                                          {"mnozstviJine", "Tab4ZtohoJine"},
                                          {"mnozstviPrevodZeSkladu", "Tab4Sklad"},
                                          {"zpusobNakladaniMaterVyuziti", "Tab4MaterialoveVyuziti"},
                                          {"zpusobNakladaniEnergVyuziti", "Tab4EnergetickeVyuziti"},
                                          {"zpusobNakladaniOdstraneni", "Tab4Odstraneni"},
                                          {"zpusobNakladaniSpalovani", "Tab4Spalovani"},
                                          {"zpusobNakladaniNaSkladu", "Tab4Zustatek"},
                                          {"zpusobNakladaniVyvozDoEU", "Tab4VyvozEU"},
                                          {"zpusobNakladaniVyvozMimoEU", "Tab4VyvozMimoEU"}};
    // 2015: the stock first, the total under "mnozstvi", no breakdown by kind.
    static const char* const k2015[][2] = {{"mnozstviSkladoveZasoby", "Tab4Sklad"},
                                           {"mnozstviOdObci", "Tab4Obce"},
                                           {"mnozstviUPoslednichProdejcu", "Tab4Prodejce"},
                                           {"mnozstviJinyZpusobZajisteni", "Tab4JinyZpusob"},
                                           {"mnozstviOdZpracovateluEl", "Tab4Elektrozarizeni"},
                                           {"mnozstviOdZpracovateluAV", "Tab4Autovraky"},
                                           {"mnozstvi", "Tab4Celkem"},
                                           {"zpusobNakladaniMaterVyuziti", "Tab4MaterialoveVyuziti"},
                                           {"zpusobNakladaniEnergVyuziti", "Tab4EnergetickeVyuziti"},
                                           {"zpusobNakladaniOdstraneni", "Tab4Odstraneni"},
                                           {"zpusobNakladaniSpalovani", "Tab4Spalovani"},
                                           {"zpusobNakladaniNaSkladu", "Tab4Zustatek"},
                                           {"zpusobNakladaniVyvozDoEU", "Tab4VyvozEU"},
                                           {"zpusobNakladaniVyvozMimoEU", "Tab4VyvozMimoEU"}};
    if (pEdice.Rocnik2015) {
        for (const auto& r : k2015)
            pReport->setVariable(skupina(pSkupina) + QString::fromLatin1(r[1]), mnozstvi(pEdice, pSekce4, r[0]));
    } else {
        for (const auto& r : kRows)
            pReport->setVariable(skupina(pSkupina) + QString::fromLatin1(r[1]), mnozstvi(pEdice, pSekce4, r[0]));
    }
    // Group 1 has the reached level in every edition, groups 2 and 3 only where the descriptor
    // says so (2015 and 2016). XML names respect case, hence the separate 2015 spelling with a
    // capital D.
    if (pSkupina == 0 || pEdice.DosazenaUrovenVsech)
        pReport->setVariable(skupina(pSkupina) + QStringLiteral("Tab4DosazenaUroven"),
                             mnozstvi(pEdice, pSekce4,
                                      pEdice.Rocnik2015 ? "DosazenaUrovenZpetOdberu" : "dosazenaUrovenZpetOdberu"));
}

// Builds the rows in a table of its own and attaches it only when complete. Until then the
// unique_ptr owns it, so an exception while reading a record frees it and leaves the data set as
// it was.
void DS_VyplnTabulku5BAT(const TSeznamyHlaseni& pSekce5, TfrxDBDataset* pDataSet, const TEdiceBAT& pEdice) {
    if (!pDataSet) return;
    auto t = std::make_unique<report::MemTable>();
    t->addField(QStringLiteral("ID"));
    t->addField(QStringLiteral("ZPUSOBNAKL"), 4);
    t->addField(QStringLiteral("MNOZSTVI"), 12);
    t->addField(QStringLiteral("PARTNER"), 200);
    t->setUniqueKey(QStringLiteral("ID"));
    int n = 0;
    const QString zaznam = QStringLiteral("zaznam");
    pSekce5.Kazdy(zaznam, TSeznamyHlaseni::JmenemVKazdePodobe(zaznam), [&](const TXmlElement& z) {
        t->append();
        t->setValue(QStringLiteral("ID"), n++);
        t->setValue(QStringLiteral("ZPUSOBNAKL"),
                    THlaseni::p_VratHodnotuProReport(z, QStringLiteral("zpusobNakladaniKod"), false, QString()));
        // Unquoted, as this is a cell and not a variable. The 12 repeats the width of the MNOZSTVI
        // field above, and the two must change together.
        t->setValue(QStringLiteral("MNOZSTVI"), DS_CisloDoPole(mnozstvi(pEdice, z, "predaneMnozstvi", false), 12));
        bool nalezen = false;
        const QString partner =
            DS_TextPartneraDruhu(z.Child(QStringLiteral("partner")), pEdice.Partneri, {}, &nalezen);
        // When no partner kind of the edition matches, the cell is left unset. The tidy steps are
        // an empty list for 2015 and 2016.
        if (nalezen) t->setValue(QStringLiteral("PARTNER"), DS_UklidText(partner, pEdice.UklidBunky));
        return true;
    });
    // The empty table the groups shared stays with the other groups; this one replaces it here.
    pDataSet->SetDataSet(t.release());
}

// The position in kTypy gives the type number in the variable name: "kadmium" is third, so for
// group index 1 its efficiency goes to "Sk2Tab6Typ3UcinnostRecyklace". Reordering the list would
// move values to other cells of the print.
void DS_VyplnTabulku6BAT(report::Report* pReport, int pSkupina, const TXmlElement& pSekce6, const TEdiceBAT& pEdice) {
    static const char* const kTypy[] = {"olovene", "niklKadmiove", "kadmium", "ostatni"};
    for (int i = 0; i < 4; ++i) {
        const TXmlElement t = pSekce6.Child(QString::fromLatin1(kTypy[i]));
        const QString v = skupina(pSkupina) + QStringLiteral("Tab6Typ%1").arg(i + 1);
        pReport->setVariable(v + QStringLiteral("CelkoveMnozstvi"), mnozstvi(pEdice, t, "zpracovavaneMnozstvi", true, pEdice.VychoziTab6));
        // The temporary byte array behind constData() lives until the end of this whole statement,
        // which covers the call that reads it.
        pReport->setVariable(v + QStringLiteral("MaterialoveVyuziti"), mnozstvi(pEdice, t, pEdice.PrvekRecyklace.toLatin1().constData(), true, pEdice.VychoziTab6));
        pReport->setVariable(v + QStringLiteral("UcinnostRecyklace"), mnozstvi(pEdice, t, "ucinnost", true, pEdice.VychoziTab6));
    }
}

// Takes no descriptor, because the rows are the same in every edition. ID is a running number from
// 0 that serves as the unique key, separate from CISLO, which comes from the record.
void DS_VyplnTabulku7BAT(const TSeznamyHlaseni& pSekce7, TfrxDBDataset* pDataSet) {
    if (!pDataSet) return;
    auto t = std::make_unique<report::MemTable>();
    t->addField(QStringLiteral("ID"));
    t->addField(QStringLiteral("CISLO"));
    t->addField(QStringLiteral("VYROBCE"), 200);
    t->addField(QStringLiteral("ICO"), 8);
    t->setUniqueKey(QStringLiteral("ID"));
    int n = 0;
    const QString zaznam = QStringLiteral("zaznam");
    pSekce7.Kazdy(zaznam, TSeznamyHlaseni::JmenemVKazdePodobe(zaznam), [&](const TXmlElement& z) {
        t->append();
        t->setValue(QStringLiteral("ID"), n++);
        t->setValue(QStringLiteral("CISLO"), z.Child(QStringLiteral("cislo")).IntValue());
        t->setValue(QStringLiteral("VYROBCE"), THlaseni::p_VratHodnotuProReport(z, QStringLiteral("vyrobce"), false, QString()));
        t->setValue(QStringLiteral("ICO"), THlaseni::p_NormalizujIco(z.Child(QStringLiteral("ico")).Text()));
        return true;
    });
    // The vector is filled by push_back because a unique_ptr cannot be moved out of a braced
    // initialiser list.
    std::vector<std::unique_ptr<report::MemTable>> v;
    v.push_back(std::move(t));
    DS_PripojTabulky({pDataSet}, std::move(v));
}

// Without section 8 none of the Tab8 variables is set. With it, each of the eight annexes gets
// both its variables even if the annex is absent.
void DS_VyplnTabulku8BAT(report::Report* pReport, const TXmlElement& pSekce8, bool pSamostatna) {
    if (!pSekce8) return;
    for (int i = 1; i <= 8; ++i) {
        const QString prefix = QStringLiteral("Tab8_Priloha%1_").arg(i);
        const TXmlElement p = pSekce8.FindChild(QStringLiteral("priloha%1").arg(i));
        // Two apostrophes are an empty quoted text, so the variable is defined as empty text and
        // not left without a value.
        pReport->setVariable(prefix + QStringLiteral("url"), p ? quoted(p, QStringLiteral("url")) : QStringLiteral("''"));
        pReport->setVariable(prefix + QStringLiteral("soubor"),
                             p ? quoted(p.Child(QStringLiteral("soubor")), QStringLiteral("fileName")) : QStringLiteral("''"));
    }
    pReport->setVariable(QStringLiteral("Tab8_Poznamky"), quoted(pSekce8, QStringLiteral("poznamky")));
    // p_VyplnReport relies on the default of true; a caller passing false leaves this variable
    // unset.
    if (pSamostatna)
        pReport->setVariable(QStringLiteral("Tab8_SamostatnaPriloha"),
                             quoted(pSekce8.Child(QStringLiteral("samostatnaPrilohaRocniZpravy")).Child(QStringLiteral("soubor")),
                                QStringLiteral("fileName")));
    const TXmlElement s = pSekce8.FindChild(QStringLiteral("soubor"));
    pReport->setVariable(QStringLiteral("Tab8_Soubor"), s ? quoted(s, QStringLiteral("fileName")) : QStringLiteral("''"));
}

// The member templates are defined in this file, so other units can link only to the years
// instantiated here. 2015 is absent because its form is a separate class built on THlaseni2015.
template class TSekce1_ODPRZ_BATEdice<2016>;
template class TSekce1_ODPRZ_BATEdice<2017>;
template class TSekce1_ODPRZ_BATEdice<2018>;
template class TSekce1_ODPRZ_BATEdice<2019>;
template class TSekce1_ODPRZ_BATEdice<2020>;
template class TSekce1_ODPRZ_BATEdice<2021>;
template class THlaseni_F_ODPRZ_BATEdice<2016>;
template class THlaseni_F_ODPRZ_BATEdice<2017>;
template class THlaseni_F_ODPRZ_BATEdice<2018>;
template class THlaseni_F_ODPRZ_BATEdice<2019>;
template class THlaseni_F_ODPRZ_BATEdice<2020>;
template class THlaseni_F_ODPRZ_BATEdice<2021>;
