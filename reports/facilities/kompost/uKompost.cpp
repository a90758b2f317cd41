/*
 * Fills the composting report from the XML of a submission: facility details become report
 * variables, while quantities and municipalities become in-memory tables attached to the report's
 * data sets. The three DS_Vypln functions work independently and leave their targets untouched
 * where the source element has no content. Quantity rows refer to partners by index, so partner
 * texts are collected before the rows are built.
 */
#include "uKompost.h"

#include <memory>

#include "ReportData.h"
#include "uHlaseni.h"
#include "uPartneriHlaseni.h"

namespace {

QString text(const TXmlElement& n, const char* name) {
    return THlaseni::p_VratHodnotuProReport(n, QString::fromLatin1(name), false, QString());
}

// Tests the handle before asking for children, so a missing element and a childless one are
// treated alike.
bool obsah(const TXmlElement& n) {
    return n && n.HasChildNodes();
}

// The street text of a Czech address (quoted).
QString ulice(const TXmlElement& cr) {
    const QString u = text(cr, "ulice");
    const QString p = text(cr, "cisloPopisne");
    const QString o = text(cr, "cisloOrientacni");
    // Street "Dlouhá" with numbers 12 and 3 gives "Dlouhá 12/3". With just one of them, joining p
    // and o adds nothing for the empty one: "Dlouhá 12".
    if (!p.isEmpty() && !o.isEmpty()) return THlaseni::StripString(u + QLatin1Char(' ') + p + QLatin1Char('/') + o, true);
    if (!p.isEmpty() || !o.isEmpty()) return THlaseni::StripString(u + QLatin1Char(' ') + p + o, true);
    return THlaseni::QuotedStr(u.trimmed());
}

// Searches from the start after each replacement, so matches created by one are caught too: ",,,"
// becomes ",," and then ",". The replacement must not contain the searched text, or the loop would
// not end.
void nahrazujDokud(QString& s, const QString& co, const QString& cim) {
    for (int i = s.indexOf(co); i >= 0; i = s.indexOf(co)) s.replace(i, co.size(), cim);
}

// The text of a partner entry: its municipality's data, empty without them.
QString textPartnera(const TXmlElement& pPartnerSeq) {
    const TXmlElement obec = pPartnerSeq.Child(QStringLiteral("partner")).Child(QStringLiteral("obec"));
    if (!obsah(obec)) return QString();
    // Passing the texts in one arg call fills the places in a single pass, so a percent sign
    // inside a name is not taken for a placeholder.
    QString s = QStringLiteral("%1, %2, %3 %4, %5, %6, %7")
                    .arg(text(obec, "ic"), text(obec, "nazev"), text(obec, "ulice"),
                         THlaseni::SlozCisloPopisne(text(obec, "cisloPopisne"), text(obec, "cisloOrientacni")),
                         text(obec, "obecNazev"), text(obec, "psc"), text(obec, "iczuj"));
    s = THlaseni::p_NormalizovatRetezec(s);
    nahrazujDokud(s, QStringLiteral(", ,"), QStringLiteral(", "));
    nahrazujDokud(s, QStringLiteral(",,"), QStringLiteral(","));
    return s;
}

}  // namespace

void DS_VyplnKompostProvozovnu(const TXmlElement& pOhlasovatelOstatni, const TXmlElement& pProvozovna,
                               report::Report* pReport) {
    if (pOhlasovatelOstatni)
        pReport->setVariable(QStringLiteral("puvOrp"),
                             THlaseni::p_VratHodnotuProReport(pOhlasovatelOstatni, QStringLiteral("orp"), true, {}));
    // The ORP of the reporter is set before this test and so does not depend on the facility.
    if (!pProvozovna) return;
    if (obsah(pProvozovna.Child(QStringLiteral("icp"))))
        pReport->setVariable(QStringLiteral("proCislo"),
                             THlaseni::p_VratCisloProvozovny(pProvozovna, QStringLiteral("icp"), true));
    pReport->setVariable(QStringLiteral("proNazev"),
                         THlaseni::p_VratHodnotuProReport(pProvozovna, QStringLiteral("nazev"), true, {}));
    const TXmlElement cr = pProvozovna.Child(QStringLiteral("adresa"))
                               .Child(QStringLiteral("adresaVyber"))
                               .Child(QStringLiteral("adresaNonIszr"))
                               .Child(QStringLiteral("adresaCr"));
    // The address path is checked once at its end; without a Czech address the four variables
    // below keep their previous values.
    if (obsah(cr)) {
        pReport->setVariable(QStringLiteral("proUlice"), ulice(cr));
        pReport->setVariable(QStringLiteral("proMisto"),
                             THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujNazev"), true, {}));
        pReport->setVariable(QStringLiteral("proPsc"),
                             THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("psc"), true, {}));
        pReport->setVariable(QStringLiteral("proZuj"),
                             THlaseni::p_VratHodnotuProReport(cr, QStringLiteral("zujKod"), true, {}));
    }
    // Taken from the facility itself, so it is set even when the address is missing.
    pReport->setVariable(QStringLiteral("proOrp"),
                         THlaseni::p_VratHodnotuProReport(pProvozovna, QStringLiteral("orp"), true, {}));
}

// The last part of each path is the element name that DS_VyplnKompostMnozstvi walks through; the
// two places must agree.
QStringList DS_SeznamyKompost() {
    return {QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq"), QStringLiteral("sekceHlaseniMnozstvi/partnerSeq")};
}

void DS_VyplnKompostMnozstvi(const TSeznamyHlaseni& pSekceHlaseniMnozstvi, TfrxDBDataset* pSetMnozstvi,
                             report::Report* pReport) {
    // With no quantities the page is hidden and the data set gets no table.
    if (pSekceHlaseniMnozstvi.Prazdna()) {
        if (report::Page* p = pReport->page(2)) p->Visible = false;
        return;
    }
    TTextyPartneruHlaseni partneri([](const TXmlElement& pPartnerSeq, int) { return textPartnera(pPartnerSeq); });
    const QString partner = QStringLiteral("partnerSeq");
    pSekceHlaseniMnozstvi.Kazdy(partner, TSeznamyHlaseni::JmenemVKazdePodobe(partner),
                                [&](const TXmlElement& e) { return partneri.Pridej(e); });
    // Held by a unique_ptr while it is being filled, so an exception in a row does not leak the
    // table; release gives it up once it is complete.
    auto t = std::make_unique<report::MemTable>();
    t->addField(QStringLiteral("ID"), 5);
    t->addField(QStringLiteral("MNOZSTVI"), 20);
    t->addField(QStringLiteral("PARTNER"), 500);
    const QString radek = QStringLiteral("mnozstviSeq");
    int cislo = 0;
    pSekceHlaseniMnozstvi.Kazdy(radek, TSeznamyHlaseni::JmenemVKazdePodobe(radek), [&](const TXmlElement& e) {
        // The counter rises with every row visited, from 1, and goes along with the row's partner
        // index into the lookup.
        const QString partnerRadku = partneri.Radku(text(e, "partnerIndex").trimmed(), QString::number(++cislo));
        t->appendRow({THlaseni::p_VratCisloText(e, QStringLiteral("poradoveCislo"), false, {}, true, 6),
                      THlaseni::p_VratCisloText(e, QStringLiteral("mnozstvi"), false, {}, true, 6), partnerRadku});
        return true;
    });
    pSetMnozstvi->SetDataSet(t.release());
    // Comes last, after the rows have asked for their partners.
    partneri.Upozorni();
}

void DS_VyplnKompostObce(const TXmlElement& pProObce, TfrxDBDataset* pSetObce) {
    if (!obsah(pProObce)) return;
    auto* t = new report::MemTable();
    t->addField(QStringLiteral("NAZEV"), 500);
    t->addField(QStringLiteral("ICO"), 20);
    t->addField(QStringLiteral("ZUJ"), 20);
    for (const TXmlElement& e : pProObce.ChildElements()) {
        // Children with other names are passed over, so content without a matching element still
        // attaches a table, with no rows.
        if (!TXmlElement::SameName(e.NodeName(), QStringLiteral("obec"))) continue;
        t->appendRow({text(e, "zujNazev"), text(e, "ic"), text(e, "zujKod")});
    }
    pSetObce->SetDataSet(t);
}
