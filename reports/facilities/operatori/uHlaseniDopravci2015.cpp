/*
 * Loads the 2015 transporter report and fills its print page. p_ImportDat has section 1 copied
 * into FSekce1; p_VyplnReport prints the reporter from that copy but reads the authority and the
 * activity dates straight from the bound document. The import therefore has to come before the
 * fill.
 */
#include "uHlaseniDopravci2015.h"

#include "DAFormatSettings.h"
#include "uOperatori.h"
#include "uSekce1Zarizeni2015.h"

THlaseniDopravci2015::THlaseniDopravci2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    // Made here because p_ImportDat loads into this object and p_VyplnReport does nothing without
    // it.
    FSekce1 = std::make_unique<TSekce1>();
}

bool THlaseniDopravci2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    if (pXmlSouborCesta.isEmpty()) return false;
    return THlaseni2015::p_LoadXmlObject(pXmlSouborCesta);
}

bool THlaseniDopravci2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    if (FSekce1 && FSekce1->p_LoadSekce1(FXmlObjekt.Child(QStringLiteral("sekce1")))) return true;
    DS_VarovaniSekce1();
    return false;
}

void THlaseniDopravci2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || !FXmlObjekt || !FSekce1) return;
    report::Report* r = pReport;
    r->variables().clear();
    r->UnknownNamesEmpty = true;
    const auto set = [r](const char* n, const QString& v) { r->setVariable(QString::fromLatin1(n), QuotedStr(v)); };

    set("p1_koduradu",
        p_VratHodnotuProReport(FXmlObjekt.Child(QStringLiteral("sekce1")).Child(QStringLiteral("overovatel")),
                               QStringLiteral("kod"), false, QString())
            .trimmed());
    DS_VyplnOhlasovatele2015(*FSekce1, r);

    // Each date sits one level deeper in an element of its own, for example
    // sekce2/datumVyber/datumZahajeniProvozu/datum.
    const TXmlElement dv = FXmlObjekt.Child(QStringLiteral("sekce2")).Child(QStringLiteral("datumVyber"));
    const auto datum = [&](const char* el) {
        return p_PrevratDatum(
            p_VratHodnotuProReport(dv.Child(QString::fromLatin1(el)), QStringLiteral("datum"), false, QString()),
            true);
    };
    // The dates bypass set, which would put QuotedStr around the converted value.
    r->setVariable(QStringLiteral("p1_datumzahajeni"), datum("datumZahajeniProvozu"));
    r->setVariable(QStringLiteral("p1_datumpreruseni"), datum("datumPreruseniProvozu"));
    r->setVariable(QStringLiteral("p1_datumobnoveni"), datum("datumObnoveniProvozu"));
    r->setVariable(QStringLiteral("p1_datumukonceni"), datum("datumUkonceniProvozu"));
}
