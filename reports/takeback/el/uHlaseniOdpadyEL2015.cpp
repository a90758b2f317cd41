/*
 * Loads the 2015 electrical equipment take-back report and fills its print form. The document is
 * loaded through m_vazba, the import reads section 1 into the object made by the constructor, and
 * the fill combines that object with the shared table fillers under the 2015 descriptor. Loading
 * and import have to come before the fill.
 */
#include "uHlaseniOdpadyEL2015.h"

#include "uOdber2015.h"

namespace {

QString text(const TXmlElement& pNode, const QString& pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, false, QString());
}

}  // namespace

bool TSekce1OdpadyEl::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    const bool ok = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    const TXmlElement zs = pXmlSekce1Node.Child(QStringLiteral("zaSpravnost"));
    FZaSpravnostOdpovida = text(zs, QStringLiteral("jmeno")) + QLatin1Char(' ') + text(zs, QStringLiteral("prijmeni"));
    const TXmlElement ec = pXmlSekce1Node.Child(QStringLiteral("provozovna")).Child(QStringLiteral("evidencniCislo"));
    const QString vyrobce = text(ec, QStringLiteral("evidencniCisloVyrobce"));
    // The producer's number wins if both are present; the operator's is read only when it is
    // empty. The flag later picks the matching caption in the print.
    FVyrobce = !vyrobce.isEmpty();
    FEvidencniCislo = FVyrobce ? vyrobce : text(ec, QStringLiteral("evidencniCisloProvozovatele"));
    const TXmlElement ostatni = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"));
    FOrp = QString::number(ostatni.Child(QStringLiteral("orp")).IntValue());
    FCzNACE = text(ostatni, QStringLiteral("cznace"));
    // An empty registration number fails the section even if the base part loaded, but the fields
    // above are already set by then.
    return !FEvidencniCislo.isEmpty() && ok;
}

THlaseniOdpadyEL2015::THlaseniOdpadyEL2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    // GetSekce1El looks for this very type, so the section has to be created as TSekce1OdpadyEl.
    FSekce1 = std::make_unique<TSekce1OdpadyEl>();
}

TSekce1OdpadyEl* THlaseniOdpadyEL2015::GetSekce1El() const {
    return DS_SekceTypu<TSekce1OdpadyEl>(FSekce1.get());
}

bool THlaseniOdpadyEL2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    if (pXmlSouborCesta.isEmpty()) return false;
    // The binding is kept as a member because the fill asks it again for the rows of section 3.
    FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
    return true;
}

bool THlaseniOdpadyEL2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    return DS_NactiSekci1_2015(FSekce1.get(), FXmlObjekt);
}

void THlaseniOdpadyEL2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || FXmlObjekt.isNull()) return;
    const TEdiceEL& e = DS_EdiceEL(2015);
    THlaseni::p_InicializujDatasety({FSetTab2, FSetTab3, FSetTab4});
    DS_VyplnSekci1_2015(*FSekce1, pReport, "p1_VyrobceIco", "p1_VyrobceZuj", TZujOhlasovatele2015::Iczuj);
    const TSekce1OdpadyEl* s = GetSekce1El();
    const auto set = [&](const char* pName, const QString& pValue) {
        pReport->setVariable(QString::fromLatin1(pName), THlaseni::QuotedStr(pValue));
    };
    set("p1_TypVyrobce", s->Vyrobce() ? QStringLiteral("Evidenční číslo výrobce - Seznam:")
                                      : QStringLiteral("Evidenční číslo provozovatele kolektivního systému - Seznam:"));
    set("p1_VyrobceEvidCislo", s->EvidencniCislo());
    set("p1_VyrobceOrp", s->Orp());
    set("p1_VyrobceCzNACE", s->CzNACE());
    set("p1_ZaSpravnost", s->ZaSpravnostOdpovida());
    DS_VyplnTabulku1EL(pReport, FXmlObjekt.Child(QStringLiteral("sekce2")), e);
    // One walk over section 3 supplies both data sets, tables 2 and 3.
    DS_VyplnTabulky2a3EL(m_vazba.Seznamy(FXmlObjekt.Child(QStringLiteral("sekce3"))), FSetTab2, FSetTab3, e);
    DS_VyplnTabulku4EL(FXmlObjekt.Child(QStringLiteral("sekce4")), FSetTab4, e);
    set("tab4_totalpages", QString::number(FSetTab4 ? THlaseni::p_VratPocetStranDatasetu(FSetTab4, 0.5f, 4.7f) : 0));
    DS_VyplnPrilohyEL(pReport, FXmlObjekt.Child(QStringLiteral("sekce5")));
}
