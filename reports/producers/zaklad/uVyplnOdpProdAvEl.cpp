/*
 * Fills the vehicle and electrical-equipment forms from the report's XML: the establishment block,
 * the waste rows of both forms and the numbered summary rows of the vehicle form. The waste
 * routines first collect the partners, then build each TTabulkaOdp row by row and attach it only
 * when it is complete, after which the component owns it. The summary routines work without tables
 * and derive the variable names from row numbers. Quantities of the vehicle form have three
 * decimals and those of the equipment form six. Text and element helpers come from the producer
 * form's routines.
 */
#include <memory>

#include "DAerror.h"
#include "ReportExpr.h"
#include "uHlaseni.h"
#include "uPartnerText.h"
#include "uTabulkaOdp.h"
#include "uVyplnOdpProd.h"

namespace {

QString S(const char* p) {
    return QString::fromLatin1(p);
}

// Both waste lists of the vehicle form use these fields, so one row routine can fill either table.
// Only the partner's length varies, by edition.
std::vector<std::pair<const char*, int>> poleAv(int pPartner) {
    return {{"ID", 5},          {"ODP_KATALOG", 10},   {"ODP_KATEGORIE", 3},
            {"ODP_NAZEV", 200}, {"MNOZSTVI_PLUS", 20}, {"MNOZSTVI_MINUS", 20},
            {"ZPUSOBNAKL", 4},  {"PARTNER", pPartner}, {"SLOUPEC9", 20}};
}

// Gives the certificate number of a balance, looking first at the element for the time before
// 2016. An element that exists without a number ends the search with an empty text, so the result
// alone does not tell a missing certificate from an unfilled one.
QString osvedceni(const TXmlElement& pBilance) {
    if (DS_MaPrvek(pBilance, QStringLiteral("osvedceniPred01012016")))
        return DS_TextProReport(pBilance.Child(QStringLiteral("osvedceniPred01012016")), "cisloOsvedceni");
    if (DS_MaPrvek(pBilance, QStringLiteral("osvedceniPo01012016")))
        return DS_TextProReport(pBilance.Child(QStringLiteral("osvedceniPo01012016")), "cisloOsvedceni");
    return {};
}

}  // namespace

QString DS_VratMnozstviAv(const TXmlElement& pNode, const QString& pNazev, bool pDejDoUvozovek,
                          const QString& pDefault, bool pOddelujRady) {
    return THlaseni::p_VratCisloText(pNode, pNazev, pDejDoUvozovek, pDefault, pOddelujRady, 3);
}

void DS_VyplnProvozovnuAvEl(const TEdiceOdpProdAvEl& pEdice, report::Report* pReport,
                            const TXmlElement& pProvozovna) {
    // Without an establishment element nothing is set, not even the zero-report flag.
    if (!pReport || !pProvozovna) return;
    if (pEdice.NuloveHlaseni)
        pReport->setVariable(
            QStringLiteral("proNuloveHlaseni"),
            report::expr::quote(pProvozovna.Child(QStringLiteral("nuloveHlaseni")).BoolValue()
                                    ? QStringLiteral("ANO")
                                    : QStringLiteral("NE")));
    // The number is set only when icz has content; otherwise proCislo is left as it was.
    if (pProvozovna.Child(QStringLiteral("icz")).HasChildNodes())
        pReport->setVariable(QStringLiteral("proCislo"),
                             THlaseni::p_VratCisloProvozovny(pProvozovna, QStringLiteral("icz"), true));
    pReport->setVariable(QStringLiteral("proNazev"), DS_TextProReport(pProvozovna, "nazev", true));
    // The address lies four levels down, and only the adresaCr form is read. Without it the
    // street, town, postcode and ZUJ variables are not set.
    const TXmlElement cr = pProvozovna.Child(QStringLiteral("adresa"))
                               .Child(QStringLiteral("adresaVyber"))
                               .Child(QStringLiteral("adresaNonIszr"))
                               .Child(QStringLiteral("adresaCr"));
    if (cr.HasChildNodes()) {
        // The parts are read without quotes, because they are joined first and quotes around each
        // part would end up inside the line.
        const QString ulice = DS_TextProReport(cr, "ulice");
        const QString cp = DS_TextProReport(cr, "cisloPopisne");
        const QString co = DS_TextProReport(cr, "cisloOrientacni");
        QString u;
        // Both house numbers are joined by a slash, and a single one follows the street alone:
        // "Dlouhá", "12" and "3" give "Dlouhá 12/3", while without the 3 the line is "Dlouhá 12".
        // With no number at all the street is read again, this time quoted.
        if (!cp.isEmpty() && !co.isEmpty())
            u = THlaseni::StripString(ulice + QLatin1Char(' ') + cp + QLatin1Char('/') + co, true);
        else if (!cp.isEmpty())
            u = THlaseni::StripString(ulice + QLatin1Char(' ') + cp, true);
        else if (!co.isEmpty())
            u = THlaseni::StripString(ulice + QLatin1Char(' ') + co, true);
        else
            u = DS_TextProReport(cr, "ulice", true);
        pReport->setVariable(QStringLiteral("proUlice"), u);
        pReport->setVariable(QStringLiteral("proMisto"), DS_TextProReport(cr, "zujNazev", true));
        pReport->setVariable(QStringLiteral("proPsc"), DS_TextProReport(cr, "psc", true));
        pReport->setVariable(QStringLiteral("proZuj"), DS_TextProReport(cr, "zujKod", true));
    }
    pReport->setVariable(QStringLiteral("proOrp"), DS_TextProReport(pProvozovna, "orp", true));
}

void DS_VyplnSekci2OdpProdAv(const TEdiceOdpProdAvEl& pEdice, report::Report* pReport,
                             const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pOdpProdDataSet,
                             TfrxDBDataset* pOdpProdAvDataSet, const QList<TfrxDBDataset*>& pKomponenty) {
    if (!pReport) return;
    // One source feeds both lists, so when it is empty both pages go.
    if (pSekce2.Prazdna()) {
        DS_SkryjStranu(pReport, 2);
        DS_SkryjStranu(pReport, 3);
        return;
    }
    // Both lists share this object, and it is filled with the partners before the first row asks
    // for one.
    TTextyPartneru partneri(pEdice.Partner);
    pSekce2.Kazdy(QStringLiteral("partnerSeq"), [&](const TXmlElement& p) { return partneri.Pridej(p); });
    // Adds one row to either list. pList2 changes two things: the list number in the partner label
    // and the fallback for the last column.
    const auto radek = [&](TTabulkaOdp* t, const TXmlElement& b, const QString& kod, const QString& kategorie,
                           const QString& nazev, bool pList2) {
        t->Append();
        p_VymazHodnotyZaznamu(t);
        // The row being inserted is not in RecordCount, so the first row gets 0 + 1 = "1". Each
        // list has its own table, so the numbering starts again in list 3.
        const QString cislo = QString::number(t->RecordCount() + 1);
        t->SetString("ID", cislo);
        t->SetString("ODP_KATALOG", kod);
        t->SetString("ODP_KATEGORIE", kategorie);
        t->SetString("ODP_NAZEV", nazev);
        const TXmlElement m = b.Child(QStringLiteral("mnozstviOdpadu"));
        // Only one of the two quantities is written, plus before minus; the column not written
        // stays empty from the clearing above.
        if (DS_MaPrvek(m, QStringLiteral("plus")))
            t->SetString("MNOZSTVI_PLUS",
                         DS_VratMnozstviAv(m, QStringLiteral("plus"), false, QString(), true));
        else if (DS_MaPrvek(m, QStringLiteral("minus")))
            t->SetString("MNOZSTVI_MINUS",
                         DS_VratMnozstviAv(m, QStringLiteral("minus"), false, QString(), true));
        t->SetString("ZPUSOBNAKL", DS_TextProReport(b.Child(QStringLiteral("kodZpusobuNakladani")), "kod"));
        // As both lists count from 1, the row number alone would be ambiguous; row 3 of the second
        // list is passed as "3 (list č. 2)".
        t->SetString("PARTNER", partneri.Radku(DS_TextProReport(b, "partnerIndex"),
                                               QStringLiteral("%1 (list č. %2)").arg(cislo).arg(pList2 ? 2 : 3)));
        QString s9 = osvedceni(b);
        // In list 2 the last column shows the number of collected wrecks, but only when the
        // balance has neither certificate element. A certificate element without a number
        // therefore leaves the column empty instead of showing the count.
        if (pList2 && s9.isEmpty() && !DS_MaPrvek(b, QStringLiteral("osvedceniPred01012016")) &&
            !DS_MaPrvek(b, QStringLiteral("osvedceniPo01012016")))
            s9 = DS_TextProReport(b, "pocetKusuSesbiranychAutovraku");
        t->SetString("SLOUPEC9", s9);
        t->Post();
    };
    // A list that is not finished is not attached: its component keeps the empty table.
    auto list2 = std::make_unique<TTabulkaOdp>(poleAv(pEdice.PartnerDelka));
    pSekce2.Kazdy(QStringLiteral("odpadList2Seq"), [&](const TXmlElement& o) {
        const QString kategorie =
            DS_TextProReport(o, "kategorieOdpaduVyberVycet").replace(QLatin1Char('_'), QLatin1Char('/'));
        // The make of the wreck is preferred as the name; the catalogue name is used only when the
        // make is empty.
        QString nazev = DS_TextProReport(o, "tovarniZnackaAutovraku");
        const TXmlElement kat = o.Child(QStringLiteral("katalogoveCisloOdpadu"));
        const QString kod = DS_TextProReport(kat, "kod");
        if (nazev.isEmpty()) nazev = DS_TextProReport(kat, "nazev");
        for (const TXmlElement& b : DS_Prvky(o, QStringLiteral("bilanceSeq")))
            radek(list2.get(), b, kod, kategorie, nazev, true);
        return true;
    });
    // List 2 is attached before list 3 is begun, so a failure in list 3 does not take the finished
    // list 2 away.
    DS_PripojTabulku(pOdpProdAvDataSet, std::move(list2), pKomponenty);
    auto list3 = std::make_unique<TTabulkaOdp>(poleAv(pEdice.PartnerDelka));
    pSekce2.Kazdy(QStringLiteral("odpadList3Seq"), [&](const TXmlElement& o) {
        const TXmlElement kat = o.Child(QStringLiteral("katalogoveCisloOdpadu"));
        const QString kategorie =
            DS_TextProReport(o, "kategorieOdpaduVyberVycet").replace(QLatin1Char('_'), QLatin1Char('/'));
        for (const TXmlElement& b : DS_Prvky(o, QStringLiteral("bilanceSeq")))
            radek(list3.get(), b, DS_TextProReport(kat, "kod"), kategorie, DS_TextProReport(kat, "nazev"),
                  false);
        return true;
    });
    DS_PripojTabulku(pOdpProdDataSet, std::move(list3), pKomponenty);
    // Runs once for both lists, after the last row has used the partners.
    partneri.Upozorni();
}

void DS_VyplnSekci4OdpProdAv(report::Report* pReport, const TXmlElement& pSekce4) {
    if (!pReport) return;
    if (!pSekce4.HasChildNodes()) {
        DS_SkryjStranu(pReport, 4);
        return;
    }
    // The quantities here go into variables, hence the quoted form. A group missing from the file
    // is skipped below and its variables are not touched.
    const auto set = [&](const QString& pVar, const TXmlElement& pRodic, const char* pPrvek) {
        pReport->setVariable(pVar, DS_VratMnozstviAv(pRodic, S(pPrvek), true, QString(), true));
    };
    const auto var = [](int n) { return QStringLiteral("p4_radek%1").arg(n); };
    if (DS_MaPrvek(pSekce4, QStringLiteral("pocetAHmotnost"))) {
        const TXmlElement g = pSekce4.Child(QStringLiteral("pocetAHmotnost"));
        static const char* const prvky[] = {
            "pocetVybranychAutovraku", "celkovaHmotnost", "skutecnaCelkovaHmotnost", "primeOpetovnePouziti",
            "opetovnePouziti",         "prevodZeSkladu",  "zustatekNaSkladu"};
        // The array's order is the printed order: index 0 fills p4_radek1 and index 6 fills
        // p4_radek7.
        for (int i = 0; i < 7; ++i) set(var(i + 1), g, prvky[i]);
    }
    static const char* const trojice[] = {"materialoveVyuziti", "energetickeVyuziti", "odstraneni"};
    if (DS_MaPrvek(pSekce4, QStringLiteral("zpusobNakladani"))) {
        const TXmlElement z = pSekce4.Child(QStringLiteral("zpusobNakladani"));
        const char* const radky[] = {"naSredru", "mimoSredr"};
        for (int r = 0; r < 2; ++r)
            if (DS_MaPrvek(z, S(radky[r])))
                for (int i = 0; i < 3; ++i) set(var(8 + 3 * r + i), z.Child(S(radky[r])), trojice[i]);
    }
    if (DS_MaPrvek(pSekce4, QStringLiteral("plneniCilu"))) {
        const TXmlElement p = pSekce4.Child(QStringLiteral("plneniCilu"));
        set(var(14), p, "opetovnePouzitiAVyuziti");
        set(var(15), p, "opetovnePouzitiARecyklace");
    }
}

void DS_VyplnSekci5OdpProdAv(report::Report* pReport, const TXmlElement& pSekce5) {
    if (!pReport) return;
    if (!pSekce5.HasChildNodes()) {
        DS_SkryjStranu(pReport, 5);
        return;
    }
    const auto set = [&](const QString& pVar, const TXmlElement& pRodic, const char* pPrvek) {
        pReport->setVariable(pVar, DS_VratMnozstviAv(pRodic, S(pPrvek), true, QString(), true));
    };
    static const char* const frakce[] = {"zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce"};
    if (DS_MaPrvek(pSekce5, QStringLiteral("hmotnostOdpadu"))) {
        const TXmlElement h = pSekce5.Child(QStringLiteral("hmotnostOdpadu"));
        set(QStringLiteral("p5_radek1"), h, "celkovaHmotnost");
        // Row 1 is the total weight, so the fractions start at 2: "lehkaFrakce" with i = 2 fills
        // p5_radek4.
        for (int i = 0; i < 4; ++i) set(QStringLiteral("p5_radek%1").arg(i + 2), h, frakce[i]);
    }
    if (DS_MaPrvek(pSekce5, QStringLiteral("zpusobNakladani"))) {
        const TXmlElement z = pSekce5.Child(QStringLiteral("zpusobNakladani"));
        static const char* const radky[] = {"zelezneKovy", "nezelezneKovy", "lehkaFrakce", "tezkaFrakce",
                                            "celkem"};
        static const char* const trojice[] = {"materialoveVyuziti", "energetickeVyuziti", "odstraneni"};
        // These rows go on from 6 and carry a column number as well: "lehkaFrakce" (r = 2) with
        // "odstraneni" (i = 2) fills p5_radek8_3. The last row, "celkem", is read from the file
        // and not added up here.
        for (int r = 0; r < 5; ++r) {
            if (!DS_MaPrvek(z, S(radky[r]))) continue;
            const TXmlElement e = z.Child(S(radky[r]));
            for (int i = 0; i < 3; ++i)
                set(QStringLiteral("p5_radek%1_%2").arg(r + 6).arg(i + 1), e, trojice[i]);
        }
    }
}

void DS_VyplnSekci2OdpProdEl(const TEdiceOdpProdAvEl& pEdice, report::Report* pReport,
                             const TSeznamyHlaseni& pSekce2, TfrxDBDataset* pOdpProdDataSet,
                             const QList<TfrxDBDataset*>& pKomponenty) {
    if (!pReport) return;
    if (pSekce2.Prazdna()) {
        DS_SkryjStranu(pReport, 2);
        return;
    }
    // The partners come first, because the rows below refer to them by index.
    TTextyPartneru partneri(pEdice.Partner);
    pSekce2.Kazdy(QStringLiteral("partnerSeq"), [&](const TXmlElement& p) { return partneri.Pridej(p); });
    auto vlastni = std::make_unique<TTabulkaOdp>(
        std::vector<std::pair<const char*, int>>{{"ID", 5},
                                                 {"ODP_KATALOG", 10},
                                                 {"ODP_KATEGORIE", 3},
                                                 {"ODP_NAZEV", 200},
                                                 {"ODP_ELSKUP", 10},
                                                 {"MNOZSTVI_PLUS", 20},
                                                 {"MNOZSTVI_MINUS", 20},
                                                 {"ZPUSOBNAKL", 4},
                                                 {"PARTNER", pEdice.PartnerDelka},
                                                 {"CISLO_OSVEDCENI", 20}});
    // Used for filling while vlastni still owns the table; if the fill throws, the unfinished
    // table is freed with it.
    TTabulkaOdp* t = vlastni.get();
    pSekce2.Kazdy(QStringLiteral("odpadSeq"), [&](const TXmlElement& o) {
        const QString kategorie =
            DS_TextProReport(o, "kategorieOdpaduVyberVycet").replace(QLatin1Char('_'), QLatin1Char('/'));
        const QString skupina = DS_TextProReport(o, "oznaceniSkupiny");
        // Both stay empty for a waste without a catalogue number, and its rows are still printed
        // with the group's mark.
        QString kod, nazev;
        if (DS_MaPrvek(o, QStringLiteral("katalogoveCisloOdpadu"))) {
            const TXmlElement kat = o.Child(QStringLiteral("katalogoveCisloOdpadu"));
            kod = DS_TextProReport(kat, "kod");
            nazev = DS_TextProReport(kat, "nazev");
        }
        for (const TXmlElement& b : DS_Prvky(o, QStringLiteral("bilanceSeq"))) {
            t->Append();
            p_VymazHodnotyZaznamu(t);
            const QString cislo = QString::number(t->RecordCount() + 1);
            t->SetString("ID", cislo);
            t->SetString("ODP_KATALOG", kod);
            t->SetString("ODP_KATEGORIE", kategorie);
            t->SetString("ODP_NAZEV", nazev);
            t->SetString("ODP_ELSKUP", skupina);
            if (DS_MaPrvek(b, QStringLiteral("mnozstviOdpadu"))) {
                const TXmlElement m = b.Child(QStringLiteral("mnozstviOdpadu"));
                // The total goes into the plus column, and the partial amount into the minus
                // column only when there is no total. The formatter is called directly because
                // DS_VratMnozstviAv would give three decimals.
                if (DS_MaPrvek(m, QStringLiteral("celkem")))
                    t->SetString("MNOZSTVI_PLUS", THlaseni::p_VratCisloText(m, QStringLiteral("celkem"),
                                                                            false, QString(), true, 6));
                else if (DS_MaPrvek(m, QStringLiteral("zTohoPodleSloupce8")))
                    t->SetString("MNOZSTVI_MINUS",
                                 THlaseni::p_VratCisloText(m, QStringLiteral("zTohoPodleSloupce8"), false,
                                                           QString(), true, 6));
            }
            if (DS_MaPrvek(b, QStringLiteral("kodZpusobuNakladani")))
                t->SetString("ZPUSOBNAKL",
                             DS_TextProReport(b.Child(QStringLiteral("kodZpusobuNakladani")), "kod"));
            // The bare row number is enough as the label here, since this form fills a single
            // list.
            t->SetString("PARTNER", partneri.Radku(DS_TextProReport(b, "partnerIndex"), cislo));
            t->SetString("CISLO_OSVEDCENI", osvedceni(b));
            t->Post();
        }
        return true;
    });
    // Attached only when complete: a failure leaves the component its empty table.
    DS_PripojTabulku(pOdpProdDataSet, std::move(vlastni), pKomponenty);
    partneri.Upozorni();
}
