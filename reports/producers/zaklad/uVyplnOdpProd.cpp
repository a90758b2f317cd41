/*
 * Fills the waste production form from the report's XML: the permit and municipal groups of
 * section 1, then the balance rows, sludge sheets, landfill and municipal system of sections 2 to
 * 5. Single values become report variables and are read quoted; repeating rows go unquoted into a
 * TTabulkaOdp that DS_PripojTabulku gives to a dataset component. An empty section from 2 to 5
 * hides the page whose index equals its number. Flags in the edition record choose between
 * variants, and helpers such as DS_MaPrvek and DS_TextProReport also serve the vehicle and
 * equipment forms.
 */
#include "uVyplnOdpProd.h"

#include <QDomDocument>
#include <memory>

#include "DAerror.h"
#include "RIdiro.h"
#include "ReportExpr.h"
#include "uHlaseni.h"
#include "uPartnerText.h"
#include "uSeznamyHlaseni.h"
#include "uTabulkaOdp.h"

namespace {

QString S(const char* p) {
    return QString::fromLatin1(p);
}

// A number of the producer and equipment forms: six decimals, grouped thousands.
QString cislo(const TXmlElement& pRodic, const char* pNazev, bool pDoUvozovek) {
    // pDoUvozovek is true where the result goes into a report variable and false where it goes
    // into a table field.
    return THlaseni::p_VratCisloText(pRodic, S(pNazev), pDoUvozovek, QString(), true, 6);
}

void setQ(report::Report* r, const char* pNazev, const QString& pText) {
    r->setVariable(S(pNazev), report::expr::quote(pText));
}

// The missing element that ends the municipal-system group.
[[noreturn]] void chybiPrvek(const QString& pNazev) {
    throw DAerror::Exception(QStringLiteral("V hlášení chybí prvek „%1“.").arg(pNazev));
}

// Takes the first child of that name and throws when there is none, so nested calls stop at the
// first missing level and name it. chybiPrvek does not return, hence first() is not reached on an
// empty list.
TXmlElement najdi(const TXmlElement& pRodic, const char* pNazev) {
    const QList<TXmlElement> l = DS_Prvky(pRodic, S(pNazev));
    if (l.isEmpty()) chybiPrvek(S(pNazev));
    return l.first();
}

}  // namespace

void DS_SkryjStranu(report::Report* pReport, int pIndex) {
    if (!pReport) return;
    if (report::Page* p = pReport->page(pIndex)) p->Visible = false;
}

void DS_ZobrazChybuOhlasovatele() {
    RIdiro::DA_MessageBoxStr(
        QStringLiteral("Při zpracování dat ohlašovatele došlo k chybě. Doporučujeme data "
                       "zkontrolovat např. otevřením souboru hlášení v aplikaci Internet "
                       "Explorer"),
        QStringLiteral("Informace"), RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
}

void DS_OverKorenHlaseni(const TXmlElement& pKoren, const QString& pKod, const QString& pSoubor) {
    // The null test comes first so that LocalName is not asked of a missing root; the message then
    // shows an empty root name.
    if (!pKoren || pKoren.LocalName() != pKod)
        throw DAerror::Exception(QStringLiteral("Soubor %1 není hlášením typu %2 (kořenový prvek „%3“).")
                                     .arg(pSoubor, pKod, pKoren ? pKoren.LocalName() : QString()));
}

bool DS_MaPrvek(const TXmlElement& pRodic, const QString& pNazev) {
    return !DS_Prvky(pRodic, pNazev).isEmpty();
}

QString DS_TextProReport(const TXmlElement& pRodic, const char* pNazev, bool pDoUvozovek) {
    return THlaseni::p_VratHodnotuProReport(pRodic, S(pNazev), pDoUvozovek, QString());
}

// --- Section 1 -------------------------------------------------------------------

void DS_VyplnPovoleni(report::Report* pReport, const TXmlElement& pProvozovnaOstatni, bool pBezChyb) {
    // NE is set before anything is read, so the flag has a value even when the reading fails and
    // the error is dropped.
    setQ(pReport, "proPovoleni", QStringLiteral("NE"));
    try {
        const TXmlElement ip = pProvozovnaOstatni.Child(QStringLiteral("integrovanePovoleni"));
        pReport->setVariable(QStringLiteral("proIppc"), DS_TextProReport(ip, "pid", true));
        // The PID is read a second time without quotes, so that quote marks cannot make an empty
        // PID look filled.
        if (!DS_TextProReport(ip, "pid").isEmpty()) setQ(pReport, "proPovoleni", QStringLiteral("ANO"));
    } catch (...) {
        // With pBezChyb the error ends here and the variables set so far keep their values;
        // otherwise the same exception goes on to the caller.
        if (!pBezChyb) throw;
    }
}

void DS_VyplnSekci1OdpProdOstatni(const TEdiceOdpProd& pEdice, report::Report* pReport,
                                  const TXmlElement& pProvozovnaOstatni, const QString& pXmlCesta) {
    if (!pReport || !pProvozovnaOstatni) return;
    DS_VyplnPovoleni(pReport, pProvozovnaOstatni, pEdice.SkupinyBezChyb);

    // Set ahead of the early returns and the catch below, so each way out leaves the flag defined.
    setQ(pReport, "proZapojeni", QStringLiteral("NE"));
    try {
        const TXmlElement z = pProvozovnaOstatni.Child(QStringLiteral("zapojeniDoSystemuSberuKomunOdpadu"));
        // A report without the group, or with a group that has no odpady, is a normal case: the
        // flag stays NE and proKody is not set.
        if (!z || !z.Child(QStringLiteral("odpady"))) return;
        // The file once more, through the same access as the binding: its section 1
        // alone (the lists of a large report are not built a second time).
        const QDomDocument doc =
            DA_LoadXmlHead(pXmlCesta, {QStringLiteral("sekce2")}, nullptr, {QStringLiteral("sekce1")});
        const TXmlElement koren(doc.documentElement());
        // From here a missing level counts as an error, since najdi throws DAerror::Exception with
        // the name of the element it did not find.
        const TXmlElement zap =
            najdi(najdi(najdi(koren, "sekce1"), "provozovnaOstatni"), "zapojeniDoSystemuSberuKomunOdpadu");
        // The walk goes by position and not by name: the first child of the group is taken as the
        // list, its children as the entries, and the first child of an entry as its code.
        const QDomNode odpady = zap.dom().firstChild();
        if (odpady.isNull()) return;
        QString kody;
        for (QDomNode n = odpady.firstChild(); !n.isNull(); n = n.nextSibling()) {
            const QDomNode kod = n.firstChild();
            if (kod.isNull()) chybiPrvek(QStringLiteral("kod"));
            // Each code is added with a leading separator that mid(2) removes once at the end:
            // codes 200101 and 200102 give ", 200101, 200102" and then "200101, 200102". An empty
            // list gives an empty text.
            kody += QStringLiteral(", ") + kod.toElement().text();
            // Set inside the loop, so a list without entries keeps NE.
            setQ(pReport, "proZapojeni", QStringLiteral("ANO"));
        }
        setQ(pReport, "proKody", kody.mid(2));
    } catch (...) {
        if (!pEdice.SkupinyBezChyb) throw;
    }
}

// --- List 2 ----------------------------------------------------------------------

void DS_VyplnSekci2OdpProd(const TEdiceOdpProd& pEdice, report::Report* pReport, const TSeznamyHlaseni& pSekce2,
                           TfrxDBDataset* pOdpProdDataSet, const QList<TfrxDBDataset*>& pKomponenty) {
    // The lengths limit what is stored, and only the partner's length depends on the edition. The
    // names must match those passed to SetString below.
    auto vlastni = std::make_unique<TTabulkaOdp>(
        std::vector<std::pair<const char*, int>>{{"TAB2_ID", 5},
                                                 {"ODP_KATALOG", 10},
                                                 {"ODP_KATEGORIE", 3},
                                                 {"ODP_NAZEV", 200},
                                                 {"MNOZSTVI_CELKEM", 20},
                                                 {"MNOZSTVI_MINUS", 20},
                                                 {"ZPUSOBNAKL", 4},
                                                 {"PARTNER", pEdice.PartnerDelka},
                                                 {"CISLO_OSVEDCENI", 20}});
    // The plain pointer is taken before the move, because vlastni is empty afterwards. The
    // component owns the table from then on, and t only fills it.
    TTabulkaOdp* t = vlastni.get();
    DS_PripojTabulku(pOdpProdDataSet, std::move(vlastni), pKomponenty);
    if (!pReport) return;
    // The table is attached by now, so the component of a hidden page holds this table without
    // rows.
    if (pSekce2.Prazdna()) {
        DS_SkryjStranu(pReport, 2);
        return;
    }
    // The partners are collected before the wastes, because the balance rows below look theirs up
    // in partneri by partnerIndex.
    TTextyPartneru partneri(pEdice.Partner);
    pSekce2.Kazdy(QStringLiteral("partnerSeq"), [&](const TXmlElement& p) { return partneri.Pridej(p); });
    pSekce2.Kazdy(QStringLiteral("odpadSeq"), [&](const TXmlElement& o) {
        const TXmlElement kat = o.Child(QStringLiteral("katalogoveCisloOdpadu"));
        const QString kod = DS_TextProReport(kat, "kod");
        const QString nazev = DS_TextProReport(kat, "nazev");
        // The code's underscore is printed as a slash, so "O_N" becomes "O/N", which just fits the
        // three characters of ODP_KATEGORIE.
        const QString kategorie =
            DS_TextProReport(o, "kategorieOdpaduVyberVycet").replace(QLatin1Char('_'), QLatin1Char('/'));
        // One printed row arises for each bilanceSeq, repeating the waste's code, name and
        // category. A waste without a balance gives no row.
        for (const TXmlElement& b : DS_Prvky(o, QStringLiteral("bilanceSeq"))) {
            t->Append();
            p_VymazHodnotyZaznamu(t);
            // RecordCount leaves out the row being inserted, so adding 1 gives this row's own
            // number: with two posted rows it returns 2 and the new row becomes "3". This must run
            // between Append and Post.
            const QString radek = QString::number(t->RecordCount() + 1);
            t->SetString("TAB2_ID", radek);
            t->SetString("ODP_KATALOG", kod);
            t->SetString("ODP_KATEGORIE", kategorie);
            t->SetString("ODP_NAZEV", nazev);
            const TXmlElement m = b.Child(QStringLiteral("mnozstviOdpadu"));
            // A row fills one quantity column at most, and celkem wins when both elements exist.
            // The other column keeps the empty text set by p_VymazHodnotyZaznamu.
            if (DS_MaPrvek(m, QStringLiteral("celkem")))
                t->SetString("MNOZSTVI_CELKEM", cislo(m, "celkem", false));
            else if (DS_MaPrvek(m, QStringLiteral("zTohoDleSloupce7")))
                t->SetString("MNOZSTVI_MINUS", cislo(m, "zTohoDleSloupce7", false));
            t->SetString("ZPUSOBNAKL",
                         DS_TextProReport(b.Child(QStringLiteral("kodZpusobuNakladani")), "kod"));
            t->SetString("PARTNER", partneri.Radku(DS_TextProReport(b, "partnerIndex"), radek));
            // The two certificate elements share one column; the one for the time before 2016 is
            // taken first, and with neither the column stays empty.
            if (DS_MaPrvek(b, QStringLiteral("osvedceniPred01012016")))
                t->SetString(
                    "CISLO_OSVEDCENI",
                    DS_TextProReport(b.Child(QStringLiteral("osvedceniPred01012016")), "cisloOsvedceni"));
            else if (DS_MaPrvek(b, QStringLiteral("osvedceniPo01012016")))
                t->SetString(
                    "CISLO_OSVEDCENI",
                    DS_TextProReport(b.Child(QStringLiteral("osvedceniPo01012016")), "cisloOsvedceni"));
            // Ends the insertion: RecordCount now includes the row, and p_VymazHodnotyZaznamu
            // would no longer touch it.
            t->Post();
        }
        return true;
    });
    // Called after the last row, when all the lookups through Radku are done.
    partneri.Upozorni();
}

// --- List 3 ----------------------------------------------------------------------

QString p_VratTextTypuSubjektu(const QString& pKod) {
    // Pairs of code and printed text, searched from the top for an exact match. The texts hold
    // Czech letters and are decoded as UTF-8, whereas the codes are plain ASCII.
    static const char* const typy[][2] = {
        {"PROVOZOVATEL_COV_PROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který provádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_COV_NEPROVADI_UPRAVU_KALU",
         "Provozovatel ČOV, který neprovádí úpravu kalů ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_ZARIZENI_PROVADI_UPRAVU_KALU",
         "Provozovatel zařízení na úpravu kalů ve smyslu § 32 písm. b)zákona"},
        {"PROVOZOVATEL_ZARIZENI_NEPROVADI_UPRAVU_KALU",
         "Provozovatel zařízení na úpravu kalů, který neprovádí úpravu ve smyslu § 32 písm. b) zákona"},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_SKLADOVANI_KALU",
         "Provozovatel zařízení ke sběru a skladování kalů ve smyslu § 33 odst. 2 zákona"},
        {"PROVOZOVATEL_ZARIZENI_NA_POUZITI_UPRAVENYCH_KALU",
         "Provozovatel zařízení na použití upravených kalů (zemědělec)"},
        {"PROVOZOVATEL_ZARIZENI_KE_SBERU_KALU_NEURCENYCH_NA_ZEM_PUDU",
         "Provozovatel zařízení ke sběru kalů neurčených k použití na zemědělskou půdu"},
    };
    // A missing code prints as nothing.
    if (pKod.isEmpty()) return {};
    for (const auto& t : typy)
        if (pKod == QLatin1String(t[0])) return QString::fromUtf8(t[1]);
    // A code of a later list prints as the file writes it.
    return pKod;
}

void DS_VyplnSekci3OdpProd(const TEdiceOdpProd& pEdice, report::Report* pReport, const TXmlElement& pSekce3,
                           TfrxDBDataset* pOdpProdDataSetKaly, const QList<TfrxDBDataset*>& pKomponenty) {
    if (!pReport) return;
    // prvky and pole run in parallel: entry i of the first is the source of entry i of the second,
    // so index 2 reads "cd" and fills "kalCd". A change of order in one needs the same change in
    // the other. The names in pole serve as report variables or as table fields, depending on the
    // edition.
    static const char* const prvky[] = {"susina", "ph", "cd", "cu",  "hg",  "pb", "zn",
                                        "as",     "cr", "ni", "aox", "pcb", "pau"};
    static const char* const pole[] = {"kalSusina", "kalPh", "kalCd", "kalCu",  "kalHg",  "kalPb", "kalZn",
                                       "kalAs",     "kalCr", "kalNi", "kalAox", "kalPcb", "kalPau"};
    // Without a sludge table the edition prints a single sheet, so the values go straight into
    // variables and the dataset component is left alone.
    if (!pEdice.TabulkaKalu) {
        if (!pSekce3.HasChildNodes()) {
            DS_SkryjStranu(pReport, 3);
            return;
        }
        for (int i = 0; i < 12; ++i) pReport->setVariable(S(pole[i]), cislo(pSekce3, prvky[i], true));
        // Reads two children of one element into two variables, pA into pMin and pB into pMax. For
        // salmonella the pair is the positive and the negative count, not a minimum and a maximum.
        const auto dvojice = [&](const char* pPrvek, const char* pA, const char* pB, const char* pMin,
                                 const char* pMax) {
            const TXmlElement e = pSekce3.Child(S(pPrvek));
            pReport->setVariable(S(pMin), cislo(e, pA, true));
            pReport->setVariable(S(pMax), cislo(e, pB, true));
        };
        dvojice("enterokoky", "minHodnota", "maxHodnota", "kalEnterMin", "kalEnterMax");
        dvojice("termotolerantniKoliformnBakterie", "minHodnota", "maxHodnota", "kalTermoMin", "kalTermoMax");
        dvojice("salmonellaSP", "pozitivni", "negativni", "kalSalmPoz", "kalSalmNeg");
        return;
    }
    // The component is tested before the table is built, because DS_PripojTabulku would destroy
    // the table when given none and t would then point to freed memory.
    if (!pOdpProdDataSetKaly || !pSekce3.HasChildNodes()) {
        DS_SkryjStranu(pReport, 3);
        return;
    }
    if (report::Page* p = pReport->page(3)) p->Visible = true;
    // The field list is put together at run time, since the names in pole are shared with the
    // variant above. The vector holds only pointers to literals; the table makes its own strings
    // from them.
    std::vector<std::pair<const char*, int>> def{{"KodOdp", 6}, {"typSubjektu", 300}};
    for (const char* p : pole) def.emplace_back(p, 50);
    for (const char* p : {"typMikroBioUkazatelu", "kalMikroBioMin", "kalMikroBioMax", "kalTermoMin",
                          "kalTermoMax", "kalSalmPoz", "kalSalmNeg"})
        def.emplace_back(p, 50);
    auto vlastni = std::make_unique<TTabulkaOdp>(def);
    TTabulkaOdp* t = vlastni.get();
    DS_PripojTabulku(pOdpProdDataSetKaly, std::move(vlastni), pKomponenty);
    const TXmlElement tabulky = pSekce3.Child(QStringLiteral("tabulkySekce3"));
    // Each tabulkaSekce3Seq gives one row, so the sheets follow the order in which DS_Prvky
    // returns them.
    for (const TXmlElement& k : DS_Prvky(tabulky, QStringLiteral("tabulkaSekce3Seq"))) {
        t->Append();
        t->SetString("KodOdp", DS_TextProReport(k, "uvedenyKod"));
        t->SetString("typSubjektu", p_VratTextTypuSubjektu(DS_TextProReport(k, "typSubjektu")));
        for (int i = 0; i < 13; ++i) t->SetString(pole[i], cislo(k, prvky[i], false));
        const TXmlElement mikro = k.Child(QStringLiteral("mikrobiologickeUkazateleKalu"));
        const bool maMikro =
            THlaseni::p_ChildElementExists(k, QStringLiteral("MikrobiologickeUkazateleKalu"));
        // Writes the indicator's printed name and its limits into three shared fields, so a row
        // can show one such indicator; a second call would overwrite the first.
        const auto ukazatel = [&](const char* pNazev, const QString& pPopis) {
            const TXmlElement u = mikro.Child(S(pNazev));
            t->SetString("typMikroBioUkazatelu", pPopis);
            t->SetString("kalMikroBioMin", cislo(u, "minHodnota", false));
            t->SetString("kalMikroBioMax", cislo(u, "maxHodnota", false));
        };
        // Enterococci take precedence, and Escherichia coli is looked at only when they are
        // missing.
        if (maMikro && THlaseni::p_ChildElementExists(mikro, QStringLiteral("Enterokoky")))
            ukazatel("enterokoky", QStringLiteral("Enterokoky"));
        else if (maMikro && THlaseni::p_ChildElementExists(mikro, QStringLiteral("EscherichiaColi")))
            ukazatel("escherichiaColi", QStringLiteral("Escherichia coli"));
        if (THlaseni::p_ChildElementExists(k, QStringLiteral("TermotolerantniKoliformnBakterie"))) {
            const TXmlElement e = k.Child(QStringLiteral("termotolerantniKoliformnBakterie"));
            t->SetString("kalTermoMin", cislo(e, "minHodnota", false));
            t->SetString("kalTermoMax", cislo(e, "maxHodnota", false));
        }
        if (THlaseni::p_ChildElementExists(k, QStringLiteral("SalmonellaSP"))) {
            const TXmlElement e = k.Child(QStringLiteral("salmonellaSP"));
            t->SetString("kalSalmPoz", cislo(e, "pozitivni", false));
            t->SetString("kalSalmNeg", cislo(e, "negativni", false));
        }
        t->Post();
    }
}

// --- List 4 ----------------------------------------------------------------------

void DS_VyplnSekci4OdpProd(const TEdiceOdpProd& pEdice, report::Report* pReport, const TXmlElement& pSekce4,
                           const TXmlElement& pSekce4Nulove) {
    if (!pReport) return;
    // The edition flag is tested first, so pSekce4Nulove is not read for an edition without it.
    // When it has content it is used in place of the ordinary section, even if that one is filled
    // too.
    const bool nulove = pEdice.Sekce4Nulove && pSekce4Nulove.HasChildNodes();
    if (!nulove && !pSekce4.HasChildNodes()) {
        DS_SkryjStranu(pReport, 4);
        return;
    }
    const TXmlElement sekce = nulove ? pSekce4Nulove : pSekce4;
    const TXmlElement t1 = sekce.Child(QStringLiteral("tabulka1"));
    const TXmlElement vyber = t1.Child(QStringLiteral("skladky")).Child(QStringLiteral("skladkaOdpVyber"));
    const TXmlElement std = vyber.Child(QStringLiteral("standardni"));
    const TXmlElement vice = vyber.Child(QStringLiteral("viceskupinova"));
    const auto kapacity = [&](const TXmlElement& pKap, const char* pM3, const char* pT) {
        pReport->setVariable(S(pM3), cislo(pKap, "volnaKapacitaM3", true));
        pReport->setVariable(S(pT), cislo(pKap, "volnaKapacitaT", true));
    };
    // A standard landfill wins over a multi-group one. The branch taken sets both choice flags but
    // only its own capacities, and with neither element present none of these variables is set.
    if (std.HasChildNodes()) {
        setQ(pReport, "skaJedVybrana", QStringLiteral("Ano"));
        setQ(pReport, "skaViceVybrana", QStringLiteral("Ne"));
        setQ(pReport, "skaOzn", std.Child(QStringLiteral("skladkaStandardniVyberVycet")).Text());
        kapacity(std.Child(QStringLiteral("skladkaOdpKapacita")), "skaJedKapM3", "skaJedKapT");
    } else if (vice.HasChildNodes()) {
        setQ(pReport, "skaJedVybrana", QStringLiteral("Ne"));
        setQ(pReport, "skaViceVybrana", QStringLiteral("Ano"));
        // The capacity of a group lies two levels below it, under "je" and "kapacita", for all
        // three groups alike.
        const auto cast = [&](const char* pNazev) {
            return vice.Child(S(pNazev)).Child(QStringLiteral("je")).Child(QStringLiteral("kapacita"));
        };
        kapacity(cast("sio"), "skaSIOKapM3", "skaSIOKapT");
        kapacity(cast("sno"), "skaSNOKapM3", "skaSNOKapT");
        kapacity(cast("soo"), "skaSOOKapM3", "skaSOOKapT");
    }
    pReport->setVariable(QStringLiteral("skaFinRez"), cislo(t1, "stavFinancniRezervy", true));
    pReport->setVariable(QStringLiteral("skaKopieVypisu"),
                         DS_TextProReport(t1.Child(QStringLiteral("kopieVypisu")), "fileName", true));
    if (pEdice.Sekce4Poplatky)
        pReport->setVariable(QStringLiteral("skaPoplatky"), cislo(t1, "zaplacenePoplatky", true));
    // The second table is optional: if the edition or the file lacks it, its variables are not set
    // and what was filled above remains.
    if (!pEdice.Sekce4Tabulka2 || !DS_MaPrvek(sekce, QStringLiteral("tabulka2"))) return;
    const TXmlElement t2 = sekce.Child(QStringLiteral("tabulka2"));
    // One line of the second table: its source element, the variables for its columns and how many
    // of those are in use. The order of vars must follow sloupce.
    struct Radek {
        const char* prvek;
        const char* vars[4];
        int sloupcu;
    };
    static const Radek radky[] = {
        {"mnozstviUlozenychOdpadu",
         {"skaUlozCelkem", "skaUlozNebezpecne", "skaUlozOstatni", "skaUlozKomunalni"},
         4},
        {"zspMnozstviZpoplatnenychOdpadu",
         {"skaZpoplCelkem", "skaZpoplNebezpecne", "skaZpoplOstatni", "skaZpoplKomunalni"},
         4},
        {"zspPoplatkyPredepsane",
         {"skaPredCelkem", "skaPredNebezpecne", "skaPredOstatni", "skaPredKomunalni"},
         4},
        {"zspUhrazenePoplatky",
         {"skaUhraCelkem", "skaUhraNebezpecne", "skaUhraOstatni", "skaUhraKomunalni"},
         4},
        {"rspMnozstviZpoplatnenychOdpadu",
         {"skaRizZpoplCelkem", "skaRizZpoplNebezpecne", nullptr, nullptr},
         2},
        {"rspPoplatkyPredepsane", {"skaRizPredCelkem", "skaRizPredNebezpecne", nullptr, nullptr}, 2},
        {"rspUhrazenePoplatky", {"skaRizUhraCelkem", "skaRizUhraNebezpecne", nullptr, nullptr}, 2},
    };
    static const char* const sloupce[] = {"celkem", "nebezpecnych", "ostatnich", "komunalnich"};
    for (const Radek& r : radky) {
        const TXmlElement e = t2.Child(S(r.prvek));
        // sloupcu ends the loop before the null names of the two-column lines. In the line
        // rspPoplatkyPredepsane, i = 1 reads "nebezpecnych" into skaRizPredNebezpecne, and i = 2
        // is not reached.
        for (int i = 0; i < r.sloupcu; ++i) pReport->setVariable(S(r.vars[i]), cislo(e, sloupce[i], true));
    }
}

// --- List 5 ----------------------------------------------------------------------

void DS_VyplnSekci5OdpProd(report::Report* pReport, const TXmlElement& pSekce5) {
    if (!pReport) return;
    if (!pSekce5.HasChildNodes()) {
        DS_SkryjStranu(pReport, 5);
        return;
    }
    const TXmlElement s = pSekce5.Child(QStringLiteral("systemNakladaniSOdpadyVObci"));
    pReport->setVariable(QStringLiteral("list5PocetPuvodcu"), DS_TextProReport(s, "pocetPuvodcu", true));
    // The yes-or-no answers share one element and print as ANO or NE; the lambda keeps the
    // variable and its source element side by side.
    const auto ano = [&](const char* pVar, const char* pPrvek) {
        pReport->setVariable(S(pVar), THlaseni::p_VratBooleanText(s, S(pPrvek), QStringLiteral("ANO"),
                                                                  QStringLiteral("NE"), true));
    };
    ano("list5PlatbaObcanu", "platbaObcanuPodleMnozstvi");
    ano("list5StavebniOdpady", "nastavenSystemNakladani");
    ano("list5SberTextilu", "sberTextilu");
}
