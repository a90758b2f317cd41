/*
 * Turns the XML of one electrical-equipment take-back report into report variables and in-memory
 * tables, for the editions 2015 to 2021. What differs between the years sits in a descriptor that
 * edice() builds and DS_EdiceEL hands out, and the fillers branch on its fields. A form first gets
 * its datasets in p_PoNacteni; p_VyplnReport then fills section 1, table 1, tables 2 and 3, table
 * 4 and the annexes in turn. Tables 2 and 3 grow together in one walk over the groups of section
 * 3, after a separate walk has collected the partner texts their rows look up by index. Each table
 * is completed before its ownership passes to a dataset, so an exception part-way attaches no
 * half-filled table.
 */
#include "uHlaseni_F_ODPRZ_EL.h"

#include <QSet>
#include <functional>

#include "DAerror.h"
#include "DAlog.h"
#include "StringExtended.h"
#include "uPartneriHlaseni.h"

namespace {

// The false asks for the bare value. A caller that puts it into a report variable quotes it
// itself, which lets p1_ZaSpravnost join two values before quoting the whole.
QString text(const TXmlElement& pNode, const QString& pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, false, QString());
}

QString quoted(const QString& pText) {
    return THlaseni::QuotedStr(pText);
}

// The year limits overlap, so one year collects several settings. 2016 gets three decimals, the
// extra section 1 values, twelve group codes and capitalised names; 2017 keeps only the last two
// of these; 2019 takes the defaults of TEdiceEL with seven group codes. A new limit has to be
// checked against every year it covers.
TEdiceEL edice(int pRok) {
    TEdiceEL e;
    e.Rok = pRok;
    if (pRok <= 2015) {
        e.CislaFormatovana = false;
        e.DelkaPoznamky = 300;
    }
    if (pRok <= 2016) e.DesetinnaMista = 3;
    if (pRok <= 2016) e.ZaSpravnostACzNace = true;
    // These four settings describe one document layout and change together: the longer group list,
    // the capitalised names of table 2, two export amounts in place of four, and no purpose of
    // recovery in table 3.
    if (pRok <= 2018) {
        e.Skupiny = {"1", "2", "3", "4a", "4b", "5", "5a", "6", "7", "8", "9", "10"};
        e.VelkaPismena = true;
        e.VyvozPodleUcelu = false;
        e.UcelVyuziti = false;
    } else {
        e.Skupiny = {"1", "2", "3", "4a", "4b", "5", "6"};
    }
    const QStringList adresa{"ulice", "#cislo", "psc", "obecNazev", "iczuj"};
    e.Partneri = {
        {QStringLiteral("subjekt"), QStringLiteral("(Firma) "), QStringList{"ic", "nazev", "#provozovna"} + adresa},
        {QStringLiteral("subjektBezIc"), QStringLiteral("(Subjekt bez IČO) "),
         QStringList{"statKod", "statNazev", "#icp", "nazev"} + adresa},
        {QStringLiteral("obcanObce"), QStringLiteral("(Občan obce) "), {"obecNazev", "iczuj"}},
        {QStringLiteral("obec"), QStringLiteral("(Obec) "), QStringList{"ic", "#provozovna", "nazev"} + adresa},
        {QStringLiteral("zahranicniSubjekt"), QStringLiteral("(Zahraniční subjekt) "), {"statKod", "statNazev"},
         QStringLiteral(" ")},
    };
    if (pRok <= 2016) {
        // The older partner line (also of 2015): the establishment's "cisloProvozu", no house number and
        // no tidying, so an absent value keeps its empty place.
        const QStringList mesto{"ulice", "psc", "obecNazev", "iczuj"};
        e.Partneri = {
            {QStringLiteral("subjekt"), QStringLiteral("(Firma) "), QStringList{"ic", "nazev", "cisloProvozu"} + mesto},
            {QStringLiteral("subjektBezIc"), QStringLiteral("(Subjekt bez IČO) "),
             QStringList{"statKod", "statNazev", "cisloProvozu", "nazev"} + mesto},
            {QStringLiteral("obcanObce"), QStringLiteral("(Občan obce) "), {"obecNazev", "iczuj"}},
            {QStringLiteral("obec"), QStringLiteral("(Obec) "), QStringList{"ic", "cisloProvozu", "nazev"} + mesto},
            {QStringLiteral("zahranicniSubjekt"), QStringLiteral("(Zahraniční subjekt) "), {"statKod", "statNazev"},
             QStringLiteral(" ")},
        };
        // Leaving here keeps UklidPartnera empty, which is how these editions go without tidying.
        // Anything added below reaches only 2017 and later.
        return e;
    }
    // The tidying of a partner line: doubled line breaks, blanks and " ," first, then
    // every ",," and every ", ,".
    e.UklidPartnera = {{QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"), true},
                       {QStringLiteral("  "), QStringLiteral(" "), true},
                       {QStringLiteral(" ,"), QStringLiteral(","), true},
                       {QStringLiteral(",,"), QStringLiteral(","), true},
                       {QStringLiteral(", ,"), QStringLiteral(", "), true}};
    return e;
}

// A table-2 element name of the edition (2018 capitalises some of them).
QString jmeno(const TEdiceEL& e, const char* pName) {
    // Keyed by the lower-case form used in the table 2 list. A name that is not here passes
    // unchanged in every edition: up to 2018 "odstraneni" is looked up as "Odstraneni", while
    // "celkem" stays "celkem".
    static const QSet<QString> velka{
        "naSbernychDvorech", "uPoslednichProdejcu", "jinyZpusob", "uKonecnychUzivatelu", "opetovnePouziti",
        "zpusobNakladaniSElektroodpadyCelkem", "materialoveVyuziti", "energetickeVyuziti", "odstraneni",
        "odstraneniSpalovanim", "jinyZpusobNakladani", "mnozstviOdpaduPrevedeneZMinulehoRoku",
        "zustatekNaSkladuKeDni31ProsinceVykazovanehoRoku"};
    QString n = QString::fromLatin1(pName);
    if (e.VelkaPismena && velka.contains(n)) n[0] = n[0].toUpper();
    return n;
}

// Accepts just the four spellings "true", "1", "false" and "0", after trimming and with case
// respected. An empty text or "True" raises, and since nothing in the table fillers catches it,
// the whole fill stops there.
bool booleanStrict(const TXmlElement& pNode, const QString& pName) {
    const TXmlElement e = pNode.Child(pName);
    const QString t = e.Text().trimmed();
    if (t == QLatin1String("true") || t == QLatin1String("1")) return true;
    if (t == QLatin1String("false") || t == QLatin1String("0")) return false;
    throw DAerror::EConvertError(QStringLiteral("'%1' není platná logická hodnota prvku '%2'.").arg(t, e.NodeName()));
}

// An empty text counts as a failed conversion and raises like any other text that is not a whole
// decimal number, so a caller never gets a silent zero.
qint64 int64Strict(const TXmlElement& pNode, const QString& pName) {
    const TXmlElement e = pNode.Child(pName);
    bool ok = false;
    const qint64 v = e.Text().trimmed().toLongLong(&ok);
    if (!ok)
        throw DAerror::EConvertError(
            QStringLiteral("'%1' není platná celočíselná hodnota prvku '%2'.").arg(e.Text(), e.NodeName()));
    return v;
}

// A quantity of a table field; the 2015 edition takes the text as it stands.
QString mnozstvi(const TXmlElement& pNode, const QString& pName, const QString& pDefault, int pDelka,
                 const TEdiceEL& e) {
    // On this path pDefault, pDelka and the number of decimals play no part: the "0.0" that
    // callers pass for tonnes does not replace an absent value in 2015.
    if (!e.CislaFormatovana) return text(pNode, pName);
    return DS_CisloDoPole(THlaseni::p_VratCisloText(pNode, pName, false, pDefault, true, e.DesetinnaMista), pDelka);
}

// Shows the object of that name when it lies on the page (by its position in the list).
void zobrazNaStrane(report::Report* pReport, int pStrana, const QString& pName) {
    // The climb starts at the object itself and ends at the nearest page or at the top of the
    // tree. An unknown name, or an object on another page, changes nothing. The function only
    // shows and never hides, so the box of a group that is not selected keeps the visibility it
    // had.
    report::Object* o = pReport->findObject(pName);
    report::Object* s = o;
    while (s && s->type() != report::ObjectType::Page) s = s->parent();
    if (o && s && s == pReport->page(pStrana)) o->Visible = true;
}

// An element of a list by its name in any case, a prefixed one too.
const auto jmenem = TSeznamyHlaseni::JmenemVKazdePodobe;

// Looks at direct children only and keeps their document order, which becomes the order of the
// rows in table 3.
QList<TXmlElement> deti(const TXmlElement& pNode, const QString& pName) {
    QList<TXmlElement> out;
    const auto vybrat = jmenem(pName);
    for (const TXmlElement& c : pNode.ChildElements())
        if (vybrat(c)) out << c;
    return out;
}

// The partner texts of section 3 by index, read once as the list is walked, by the print
// forms' one rule of the partner list: an entry whose index cannot be read is passed over
// and told once the table is filled; a partner that cannot be read prints empty.
void textyPartneru(const TSeznamyHlaseni& pSekce3, TTextyPartneruHlaseni& pTexty) {
    const QString partner = QStringLiteral("partnerSeq");
    pSekce3.Kazdy(partner, jmenem(partner), [&](const TXmlElement& p) { return pTexty.Pridej(p); });
}

}  // namespace

// The last part of each path is also the name by which textyPartneru and DS_VyplnTabulky2a3EL walk
// the list, so a change here has to be made there too.
QStringList DS_SeznamyEL() { return {QStringLiteral("sekce3/partnerSeq"), QStringLiteral("sekce3/tabulka2a3Seq")}; }

QString DS_TextPartneraEL(const TXmlElement& pPartnerSeq, int pIndex, const TEdiceEL& pEdice) {
    // Caught for each partner separately, so one faulty entry costs its own text and not the whole
    // report. An error outside the DAerror::Exception family still passes through.
    try {
        return DS_TextPartneraDruhu(pPartnerSeq.Child(QStringLiteral("partner")), pEdice.Partneri,
                                    pEdice.UklidPartnera);
    } catch (const DAerror::Exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Partnera %1 hlášení nelze přečíst").arg(pIndex));
        // A partner that cannot be read prints empty.
    }
    return QString();
}

const TEdiceEL& DS_EdiceEL(int pRok) {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. The position is the year less 2015, so 2018 is e[3]; the entries must stay
    // consecutive, and a new year also moves the upper limit below.
    static const TEdiceEL e[] = {edice(2015), edice(2016), edice(2017), edice(2018), edice(2019), edice(2020), edice(2021)};
    if (pRok < 2015 || pRok > 2021)
        throw DAerror::Exception(
            QStringLiteral("Hlášení o zpětném odběru elektrozařízení za rok %1 nelze zobrazit.").arg(pRok));
    return e[pRok - 2015];
}

// For example "x_4A" gives "4a", while "4A" (one part) and "x_y_4A" (three parts) both give "XXX".
// An empty value splits into one empty part and so gives "XXX" as well.
QString DS_KodSkupinyEL(const QString& pHodnota) {
    const QStringList casti = pHodnota.split(QLatin1Char('_'));
    return casti.size() == 2 ? casti[1].toLower() : QStringLiteral("XXX");
}

template <int Y>
void TSekce1_ODPRZ_ELEdice<Y>::p_Vytvor(const TXmlElement& pXmlSekce1Node) {
    // Cleared before the base call, not after it, so that nodes loaded during that call survive
    // and nodes of an earlier document do not.
    FOhlasovatelOstatni = FProvozovna = FProvozovnaOstatni = FZaSpravnost = TXmlElement();
    TSekce1_ODPRZEdice<Y>::p_Vytvor(pXmlSekce1Node);
}

template <int Y>
bool TSekce1_ODPRZ_ELEdice<Y>::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    // An empty node is refused before anything is touched, so the four nodes keep their previous
    // content in that case.
    if (!pXmlSekce1Node) return false;
    // The result depends on the common part alone. The nodes below are taken even when it is
    // false, and an absent one does not turn the result to false.
    const bool ok = this->p_NactiZaklad(pXmlSekce1Node);
    FOhlasovatelOstatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
    FProvozovna = pXmlSekce1Node.Child(QStringLiteral("provozovna"));
    FProvozovnaOstatni = pXmlSekce1Node.Child(QStringLiteral("provozovnaOstatni"));
    // Stays empty in later editions. Its reader in p_VyplnSekci1 is guarded by ZaSpravnostACzNace,
    // which ends with the same year; the two limits have to move together.
    if (Y <= 2016) FZaSpravnost = pXmlSekce1Node.Child(QStringLiteral("zaSpravnost"));
    return ok;
}

template <int Y>
void THlaseni_F_ODPRZ_ELEdice<Y>::p_PoNacteni(TfrxDBDataset* pTab2, TfrxDBDataset* pTab3, TfrxDBDataset* pTab4) {
    // Without section 1 the datasets are dropped, and these null pointers are what later makes
    // p_VyplnReport pass over tables 2 to 4. The datasets stay the caller's: they are held here as
    // plain pointers and must outlive the fill.
    if (!this->p_VytvorSekci1()) {
        FTab2DataSet = FTab3DataSet = FTab4DataSet = nullptr;
        return;
    }
    FTab2DataSet = pTab2;
    FTab3DataSet = pTab3;
    FTab4DataSet = pTab4;
}

template <int Y>
void THlaseni_F_ODPRZ_ELEdice<Y>::p_VyplnReport(report::Report* pReport) {
    if (!pReport || this->FXmlObjekt.isNull()) return;
    const TXmlElement& root = this->FXmlObjekt;
    THlaseni::p_VymazPromenneReportu(pReport);
    // The pointers may be null here, as p_PoNacteni leaves them after a failed section 1. The call
    // stays ahead of the fillers, which attach their tables to these datasets afterwards.
    THlaseni::p_InicializujDatasety({FTab2DataSet, FTab3DataSet, FTab4DataSet});
    p_VyplnSekci1(pReport);
    DS_VyplnTabulku1EL(pReport, root.Child(QStringLiteral("sekce2")), Edice());
    // Both datasets or neither: the rows of table 3 point to rows of table 2, and one walk
    // produces the two.
    if (FTab2DataSet && FTab3DataSet)
        DS_VyplnTabulky2a3EL(this->Seznamy(root.Child(QStringLiteral("sekce3"))), FTab2DataSet, FTab3DataSet,
                             Edice());
    if (FTab4DataSet) {
        DS_VyplnTabulku4EL(root.Child(QStringLiteral("sekce4")), FTab4DataSet, Edice());
        // The number of pages is taken from the filled dataset, so this has to follow the fill of
        // table 4.
        pReport->setVariable(QStringLiteral("tab4_totalpages"),
                             quoted(QString::number(THlaseni::p_VratPocetStranDatasetu(FTab4DataSet, 0.5f, 4.7f))));
    }
    DS_VyplnPrilohyEL(pReport, root.Child(QStringLiteral("sekce5")));
}

template <int Y>
void THlaseni_F_ODPRZ_ELEdice<Y>::p_VyplnSekci1(report::Report* pReport) {
    if (!pReport) return;
    // The base fills the common variables first; when there is no section object, they are the
    // only ones set.
    THlaseniEdice_ODPRZ<Y>::p_VyplnSekci1(pReport);
    const TSekce* s = GetSekce1EL();
    if (!s) return;
    const TXmlElement ec = s->Provozovna().Child(QStringLiteral("evidencniCislo"));
    const QString vyrobce = ec.Child(QStringLiteral("evidencniCisloVyrobce")).Text();
    // The manufacturer's number decides which label is printed. When it is empty the operator's
    // label and number are used, even if that number is empty too, so both variables are set
    // either way.
    if (!vyrobce.isEmpty()) {
        pReport->setVariable(QStringLiteral("p1_TypVyrobce"), quoted(QStringLiteral("Evidenční číslo výrobce - Seznam:")));
        pReport->setVariable(QStringLiteral("p1_VyrobceEvidCislo"), quoted(vyrobce));
    } else {
        pReport->setVariable(QStringLiteral("p1_TypVyrobce"),
                             quoted(QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:")));
        pReport->setVariable(QStringLiteral("p1_VyrobceEvidCislo"),
                             quoted(ec.Child(QStringLiteral("evidencniCisloProvozovatele")).Text()));
    }
    // Read as a number and written back, so "0123" prints as "123". An empty or non-numeric value
    // raises and ends the fill before any table is filled.
    pReport->setVariable(QStringLiteral("p1_VyrobceOrp"),
                         quoted(QString::number(int64Strict(s->OhlasovatelOstatni(), QStringLiteral("orp")))));
    if (Edice().ZaSpravnostACzNace) {
        // With true the value comes back already quoted for the report, so it must not go through
        // quoted() again.
        pReport->setVariable(QStringLiteral("p1_VyrobceCzNACE"),
                             THlaseni::p_VratHodnotuProReport(s->OhlasovatelOstatni(), QStringLiteral("cznace"), true, QString()));
        pReport->setVariable(QStringLiteral("p1_ZaSpravnost"),
                             quoted(text(s->ZaSpravnost(), QStringLiteral("jmeno")) + QLatin1Char(' ') +
                                    text(s->ZaSpravnost(), QStringLiteral("prijmeni"))));
    }
}

void DS_VyplnTabulku1EL(report::Report* pReport, const TXmlElement& pSekce2, const TEdiceEL& pEdice) {
    static const char* const kMnozstvi[][2] = {
        {"VlastniVyroba", "vlastniVyroba"}, {"Dovoz", "dovoz"}, {"Vyvoz", "vyvoz"}, {"Trh", "uvedenoNaTrhVCr"}};
    for (const QString& kod : pEdice.Skupiny) {
        // The group code builds every name used here: "4a" reads the element "skupina4a", shows
        // the object "chkBox4a" and sets variables such as "Tab1Sk4aDovozT" and "Tab1Sk4aDovozKs".
        const TXmlElement g = pSekce2.Child(QStringLiteral("skupina") + kod);
        // The selection governs the check box only; the quantities below are set for unselected
        // groups as well. The strict reading means that a group without a readable flag stops the
        // fill.
        if (booleanStrict(g, QStringLiteral("jeSkupinaVybrana")))
            zobrazNaStrane(pReport, 1, QStringLiteral("chkBox") + kod);
        for (const auto& m : kMnozstvi) {
            const TXmlElement q = g.Child(QString::fromLatin1(m[1]));
            const QString v = QStringLiteral("Tab1Sk%1%2").arg(kod, QString::fromLatin1(m[0]));
            // Pieces are called "ks" in this table but "kusy" in table 2, so the two readings
            // cannot share their element names.
            for (const auto& [pripona, prvek] : {std::pair{"T", "tuny"}, {"Ks", "ks"}}) {
                const QString jm = QString::fromLatin1(prvek);
                pReport->setVariable(v + QString::fromLatin1(pripona),
                                     pEdice.CislaFormatovana
                                         ? THlaseni::p_VratCisloText(q, jm, true, QString(), true, pEdice.DesetinnaMista)
                                         : THlaseni::p_VratHodnotuProReport(q, jm, true, QString()));
            }
        }
    }
}

void DS_VyplnTabulky2a3EL(const TSeznamyHlaseni& pSekce3, TfrxDBDataset* pTab2, TfrxDBDataset* pTab3,
                          const TEdiceEL& pEdice) {
    if (!pTab2 || !pTab3) return;
    const TEdiceEL& e = pEdice;
    const char* const odber = "mnozstviZpetneOdebranychElektrozarizeni";
    const char* const sber = "mnozstviOddeleneSebranychElektroodpadu";
    const char* const nakl = "zpusobNakladaniSElektroodpady";
    struct TPar {
        const char* pole;
        const char* uzel;   // below tabulka2, nullptr: the amount is the node itself
        const char* prvek;  // below the node
    };
    // This list drives both the fields of table 2 and their reading. Each entry makes two fields,
    // so "ODBER_DVORY" gives ODBER_DVORY_T for tonnes and ODBER_DVORY_KS for pieces. With the
    // export entries added below there are 23 entries and 46 fields from 2019 on, and 21 entries
    // and 42 fields before.
    QList<TPar> pary{{"MNOZSTVI_POVINNOST", "mnozstviElektrozarizeniProSkupinu", nullptr},
                     {"ODBER_CELKEM", odber, "celkem"},
                     {"ODBER_DVORY", odber, "naSbernychDvorech"},
                     {"ODBER_PRODEJCI", odber, "uPoslednichProdejcu"},
                     {"ODBER_JINY", odber, "jinyZpusob"},
                     {"SBER_CELKEM", sber, "celkem"},
                     {"SBER_DVORY", sber, "naSbernychDvorech"},
                     {"SBER_PRODEJCI", sber, "uPoslednichProdejcu"},
                     {"SBER_UZIVATELE", sber, "uKonecnychUzivatelu"},
                     {"SBER_JINY", sber, "jinyZpusob"},
                     {"NAKLADANI_CELKEM", nakl, "zpusobNakladaniSElektroodpadyCelkem"},
                     {"NAKLADANI_POUZITI", "zpusobNakladaniSElektrozarizenimi", "opetovnePouziti"},
                     {"NAKLADANI_MVYUZITI", nakl, "materialoveVyuziti"},
                     {"NAKLADANI_EVYUZITI", nakl, "energetickeVyuziti"},
                     {"NAKLADANI_ODSTRANENI", nakl, "odstraneni"},
                     {"NAKLADANI_SPALOVANI", nakl, "odstraneniSpalovanim"},
                     {"NAKLADANI_JINY", nakl, "jinyZpusobNakladani"},
                     {"NAKLADANI_SKLAD", nakl, "mnozstviOdpaduPrevedeneZMinulehoRoku"},
                     {"NAKLADANI_ZUSTATEK", nakl, "zustatekNaSkladuKeDni31ProsinceVykazovanehoRoku"}};
    // The two older names are already written with a capital letter, so they need no place in the
    // set of jmeno(), which leaves them as they are.
    if (e.VyvozPodleUcelu)
        pary << TPar{"NAKLADANI_VYVOZEU_MAT", nakl, "vyvozDoEuMaterialoveVyuziti"}
             << TPar{"NAKLADANI_VYVOZEU_OPET", nakl, "vyvozDoEuOpetovnePouziti"}
             << TPar{"NAKLADANI_VYVOZNEEU_MAT", nakl, "vyvozMimoEuMaterialoveVyuziti"}
             << TPar{"NAKLADANI_VYVOZNEEU_OPET", nakl, "vyvozMimoEuOpetovnePouziti"};
    else
        pary << TPar{"NAKLADANI_VYVOZEU", nakl, "VyvozDoZemiEvropskeUnie"}
             << TPar{"NAKLADANI_VYVOZNEEU", nakl, "VyvozMimoZemeEvropskeUnie"};

    auto t2 = std::make_unique<report::MemTable>();
    t2->addField(QStringLiteral("TAB2_ID"));
    t2->addField(QStringLiteral("SKUPINA"), 3);
    t2->addField(QStringLiteral("POCET_STRANEK_TAB3"));
    for (const TPar& p : pary) {
        t2->addField(QString::fromLatin1(p.pole) + QStringLiteral("_T"), 12);
        t2->addField(QString::fromLatin1(p.pole) + QStringLiteral("_KS"), 12);
    }
    t2->addField(QStringLiteral("POZNAMKA"), e.DelkaPoznamky);
    t2->setUniqueKey(QStringLiteral("TAB2_ID"));

    auto t3 = std::make_unique<report::MemTable>();
    t3->addField(QStringLiteral("TAB3_ID"));
    t3->addField(QStringLiteral("TAB2_ID"));
    t3->addField(QStringLiteral("PORADI"));
    t3->addField(QStringLiteral("SKUPINA"), 3);
    t3->addField(QStringLiteral("ODP_KATALOG"), 10);
    t3->addField(QStringLiteral("ODP_KATEGORIE"), 3);
    t3->addField(QStringLiteral("ODP_NAZEV"), 200);
    t3->addField(QStringLiteral("MNOZSTVI"), 20);
    t3->addField(QStringLiteral("ZPUSOBNAKL"), 4);
    t3->addField(QStringLiteral("PARTNER"), kDelkaPartneraEL);
    if (e.UcelVyuziti) t3->addField(QStringLiteral("UCEL_VYUZITI"), 5);
    t3->setUniqueKey(QStringLiteral("TAB3_ID"));
    // Table 3 keeps a plain pointer to table 2. Passing the unique_ptr on later moves only the
    // ownership and not the table, so the pointer stays valid.
    t3->setMaster(t2.get(), QStringLiteral("TAB2_ID"), QStringLiteral("TAB2_ID"));

    TTextyPartneruHlaseni partneri([&e](const TXmlElement& p, int pIndex) { return DS_TextPartneraEL(p, pIndex, e); });
    // Has to finish before the groups are walked, because each row of table 3 asks for its
    // partner's text at the moment it is written.
    textyPartneru(pSekce3, partneri);
    // Numbers the rows of table 3 through all groups and is never reset, as TAB3_ID must be unique
    // in the whole table. The group number i starts at 0 and serves as TAB2_ID.
    int citac = 1;
    int i = 0;
    // The group being read: its lines and wastes so far, the first of its rows in table 3.
    int radku = 0, odpadu = 0, prvniRadek = 0;
    const auto pole = [&](const char* pNazev) { return t3->fieldIndex(QString::fromLatin1(pNazev)); };
    // Rows are filled by position, so the positions are looked up once, after the last field has
    // been added. UCEL_VYUZITI does not exist before 2019, and ucelPole is used only under
    // e.UcelVyuziti.
    const int poli = int(t3->fieldNames().size()), idRadku = pole("TAB3_ID"), idSkupiny = pole("TAB2_ID"),
              kodSkupiny = pole("SKUPINA"), katalogPole = pole("ODP_KATALOG"),
              kategoriePole = pole("ODP_KATEGORIE"), nazevPole = pole("ODP_NAZEV"),
              mnozstviPole = pole("MNOZSTVI"), zpusobPole = pole("ZPUSOBNAKL"), partnerPole = pole("PARTNER"),
              ucelPole = pole("UCEL_VYUZITI");
    // The lines of one waste into table 3 under the group, each row written whole at once
    // (a row set field by field would leave a copy of itself behind for each field). pKod
    // empty: the group's code comes with its end, written over a code of the field's full
    // length, so that it takes the row's own place.
    const auto radkyOdpadu = [&](const TXmlElement& odpad, const QString& pKod) {
        const QList<TXmlElement> bilance = deti(odpad, QStringLiteral("bilanceSeq"));
        radku += int(bilance.size());
        // A waste counts even when it has no lines. It then adds no row to table 3, and its group
        // gets no blank row either.
        ++odpadu;
        const TXmlElement kat = odpad.Child(QStringLiteral("katalogoveCisloOdpadu"));
        const QString katalog = text(kat, QStringLiteral("kod")), nazev = text(kat, QStringLiteral("nazev"));
        // The underscore of the enumerated value is printed as a slash: "A_B" becomes "A/B".
        const QString kategorie = text(odpad, QStringLiteral("kategorieOdpaduVyberVycet"))
                                      .replace(QLatin1Char('_'), QLatin1Char('/'));
        for (const TXmlElement& b : bilance) {
            QVariantList r(poli);
            r[idRadku] = citac++;
            // The group number is raised only at the end of a group, so wastes that arrive before
            // their group's own element already carry the TAB2_ID its row will get.
            r[idSkupiny] = i;
            r[kodSkupiny] = pKod.isEmpty() ? QStringLiteral("XXX") : pKod;
            r[katalogPole] = katalog;
            r[kategoriePole] = kategorie;
            r[nazevPole] = nazev;
            r[mnozstviPole] = mnozstvi(b, QStringLiteral("celkoveMnozstviOdpadu"), QString(), 20, e);
            r[zpusobPole] = text(b.Child(QStringLiteral("kodZpusobuNakladani")), QStringLiteral("kod"));
            // A line without a partner is allowed and leaves the field empty.
            if (b.FindChild(QStringLiteral("partnerIndex")))
                // The row's own index is read strictly: a text that is no number fails the fill.
                r[partnerPole] = partneri.Radku(QString::number(b.Child(QStringLiteral("partnerIndex")).IntValue()),
                                                r[idRadku].toString());
            if (e.UcelVyuziti && b.FindChild(QStringLiteral("ucelVyuziti")))
                r[ucelPole] = text(b, QStringLiteral("ucelVyuziti")).left(4);
            t3->appendRow(r);
        }
    };
    // The group's end: its row of table 2, its code into the lines of its wastes walked
    // before it (its table 2 may follow them), then the wastes it still holds (not walked:
    // the whole document's, or named otherwise).
    const auto konecSkupiny = [&](const TXmlElement& seq) {
        const TXmlElement tab2 = seq.Child(QStringLiteral("tabulka2"));
        const TXmlElement tab3 = seq.Child(QStringLiteral("tabulka3"));
        // The code comes from the table 2 element of the group, which is why wastes walked earlier
        // could not know it yet.
        const QString kod = DS_KodSkupinyEL(text(tab2, QStringLiteral("skupinaElektrozarizeniVyberVycet")));
        t2->append();
        t2->setValue(QStringLiteral("TAB2_ID"), i);
        t2->setValue(QStringLiteral("SKUPINA"), kod);
        for (const TPar& p : pary) {
            // An entry without prvek takes its amounts straight from this node; the others go one
            // level deeper, by the name the edition uses.
            TXmlElement q = tab2.Child(QString::fromLatin1(p.uzel));
            if (p.prvek) q = q.Child(jmeno(e, p.prvek));
            // Absent tonnes fall back to "0.0" while absent pieces stay empty. This holds for the
            // formatted editions only.
            t2->setValue(QString::fromLatin1(p.pole) + QStringLiteral("_T"),
                         mnozstvi(q, QStringLiteral("tuny"), QStringLiteral("0.0"), 12, e));
            t2->setValue(QString::fromLatin1(p.pole) + QStringLiteral("_KS"),
                         mnozstvi(q, QStringLiteral("kusy"), QString(), 12, e));
        }
        t2->setValue(QStringLiteral("POZNAMKA"), text(tab2, QStringLiteral("poznamka")));
        // prvniRadek is the row count at the end of the previous group, so only this group's rows
        // are touched: if the earlier groups left 5 rows, the loop starts at row 5, the sixth.
        for (int r = prvniRadek; r < t3->rowCount(); ++r) {
            t3->setRow(r);
            t3->setValue(QStringLiteral("SKUPINA"), kod);
        }
        for (const TXmlElement& odpad : deti(tab3, QStringLiteral("odpadList3Seq"))) radkyOdpadu(odpad, kod);
        // A group without any waste still gets one row that carries just its keys and code, so
        // table 3 has a detail row under it. The row is not counted in radku.
        if (odpadu == 0) {
            t3->append();
            t3->setValue(QStringLiteral("TAB3_ID"), citac++);
            t3->setValue(QStringLiteral("TAB2_ID"), i);
            t3->setValue(QStringLiteral("SKUPINA"), kod);
        }
        // One is added to the number of lines: 7 lines pass 8, and a group without lines passes 1.
        // Table 2 still stands on the row appended above, because the loop over earlier rows moved
        // only table 3.
        t2->setValue(QStringLiteral("POCET_STRANEK_TAB3"),
                     THlaseni::p_VratPocetStran(float(1 + radku), 1.3f, 5.0f));
        // The counters change last, since everything above still belongs to the closing group.
        // Leaving out one of the resets would carry lines or wastes over into the next group.
        ++i;
        radku = odpadu = 0;
        prvniRadek = t3->rowCount();
    };
    // A group with all its lines may be a large part of the report: its wastes are walked
    // one at a time, each before the rest of its group.
    const QString skupina = QStringLiteral("tabulka2a3Seq");
    // Nested wastes come with pVnoreny above zero and the group itself with zero. Both handlers
    // share i, radku, odpadu and prvniRadek, so the walk has to finish one group before it starts
    // another.
    pSekce3.Kazdy(skupina, {QStringLiteral("tabulka3/odpadList3Seq")}, jmenem(skupina),
                  [&](int pVnoreny, const TXmlElement& pPrvek) {
                      if (pVnoreny > 0)
                          radkyOdpadu(pPrvek, QString());
                      else
                          konecSkupiny(pPrvek);
                      return true;
                  });
    // Filled by push_back because an initializer list cannot give up move-only pointers. The order
    // must match the datasets named in the call: table 2 first, then table 3.
    std::vector<std::unique_ptr<report::MemTable>> v;
    v.push_back(std::move(t2));
    v.push_back(std::move(t3));
    DS_PripojTabulky({pTab2, pTab3}, std::move(v));
    partneri.Upozorni();
}

void DS_VyplnTabulku4EL(const TXmlElement& pSekce4, TfrxDBDataset* pTab4, const TEdiceEL& pEdice) {
    if (!pTab4) return;
    static const char* const kPole[][2] = {{"ODBER", "celkoveMnozstviZpracovanychElektroodpadu"},
                                          {"VYUZITI_P", "vyuzitiProcenta"},
                                          {"VYUZITI_T", "vyuzitiTuny"},
                                          {"POUZITI_P", "opetovnePouzitiProcenta"},
                                          {"POUZITI_T", "opetovnePouzitiTuny"},
                                          {"MATVYUZITI_P", "materialoveVyuzitiProcenta"},
                                          {"MATVYUZITI_T", "materialoveVyuzitiTuny"}};
    auto t = std::make_unique<report::MemTable>();
    t->addField(QStringLiteral("SKUPINA"), 3);
    // Percentages and tonnes get the same width and later the same number format, so a percentage
    // is also printed with the edition's decimals.
    for (const auto& f : kPole) t->addField(QString::fromLatin1(f[0]), 12);
    for (const QString& kod : pEdice.Skupiny) {
        const TXmlElement g = pSekce4.Child(QStringLiteral("skupina") + kod);
        // A group with no content gets no row, so table 4 can have fewer rows than the edition has
        // codes, or none; the order of Skupiny is kept.
        if (!g.HasChildNodes()) continue;
        t->append();
        // The code is cut from the element's own name, so "skupina4a" prints "4a".
        t->setValue(QStringLiteral("SKUPINA"), StringExtended::TextAfter(QStringLiteral("skupina"), g.LocalName()));
        for (const auto& f : kPole)
            t->setValue(QString::fromLatin1(f[0]), mnozstvi(g, QString::fromLatin1(f[1]), QString(), 12, pEdice));
    }
    std::vector<std::unique_ptr<report::MemTable>> v;
    v.push_back(std::move(t));
    DS_PripojTabulky({pTab4}, std::move(v));
}

void DS_VyplnPrilohyEL(report::Report* pReport, const TXmlElement& pSekce5) {
    // Without the section no annex variable is set at all, unlike a single absent annex, which
    // gets an empty quoted text.
    if (!pSekce5) return;
    // The position in this list is the number in the variable name, so prilohaDokladOZarukach is
    // always Tab8_Priloha4_soubor. A new name belongs at the end; put in between, it would shift
    // those after it.
    static const char* const kPrilohy[] = {"prilohaCestneProhlaseni", "prilohaSPopisemZmen",
                                          "prilohaSUvedenimHospodareni", "prilohaDokladOZarukach",
                                          "prilohaSPopisemZpusobu", "prilohaSeznamVyrobcu",
                                          "prilohaSeznamProvozovatelu", "prilohaJinePrilohy"};
    int n = 1;
    for (const char* p : kPrilohy) {
        // The number rises for absent annexes too, so a gap does not move the following ones. The
        // two quotes stand for an empty text in the already quoted form that the other branch
        // returns.
        const TXmlElement e = pSekce5.FindChild(QString::fromLatin1(p));
        pReport->setVariable(QStringLiteral("Tab8_Priloha%1_soubor").arg(n++),
                             e ? THlaseni::p_VratHodnotuProReport(e, QStringLiteral("fileName"), true, QString())
                               : QStringLiteral("''"));
    }
}

// The template bodies are in this source file, so other units can link only the years instantiated
// here. A new edition needs a line in both groups as well as its entry in DS_EdiceEL. 2015 is not
// listed because its form is a separate class that is no template.
template class TSekce1_ODPRZ_ELEdice<2016>;
template class TSekce1_ODPRZ_ELEdice<2017>;
template class TSekce1_ODPRZ_ELEdice<2018>;
template class TSekce1_ODPRZ_ELEdice<2019>;
template class TSekce1_ODPRZ_ELEdice<2020>;
template class TSekce1_ODPRZ_ELEdice<2021>;
template class THlaseni_F_ODPRZ_ELEdice<2016>;
template class THlaseni_F_ODPRZ_ELEdice<2017>;
template class THlaseni_F_ODPRZ_ELEdice<2018>;
template class THlaseni_F_ODPRZ_ELEdice<2019>;
template class THlaseni_F_ODPRZ_ELEdice<2020>;
template class THlaseni_F_ODPRZ_ELEdice<2021>;
