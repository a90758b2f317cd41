/*
 * Prints the tyre report of 2015 in three steps that build on each other: p_LoadXmlObject binds
 * the head of the file, p_ImportDat reads section 1 from it into the tyre section made by the
 * constructor, and p_VyplnReport writes the variables and table 2. The binding is kept in m_vazba
 * because the rows of table 2 are fetched through it at print time.
 */
#include "uHlaseniOdpadyPNEU2015.h"

#include "uOdber2015.h"

bool TSekce1OdpadyPneu::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    const bool ok = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    // The note is read even when the base call failed, so a partly read section still has it.
    FPoznamky = THlaseni::p_VratHodnotuProReport(pXmlSekce1Node, QStringLiteral("poznamky"), false, QString());
    return ok;
}

THlaseniOdpadyPNEU2015::THlaseniOdpadyPNEU2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    FSekce1 = std::make_unique<TSekce1OdpadyPneu>();
}

TSekce1OdpadyPneu* THlaseniOdpadyPNEU2015::GetSekce1Pneu() const {
    return DS_SekceTypu<TSekce1OdpadyPneu>(FSekce1.get());
}

bool THlaseniOdpadyPNEU2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    if (pXmlSouborCesta.isEmpty()) return false;
    FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
    return true;
}

bool THlaseniOdpadyPNEU2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    return DS_NactiSekci1_2015(FSekce1.get(), FXmlObjekt);
}

void THlaseniOdpadyPNEU2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || FXmlObjekt.isNull()) return;
    const TEdicePNEU& e = DS_EdicePNEU(2015);
    THlaseni::p_InicializujDatasety({FSetTab2});
    DS_VyplnSekci1_2015(*FSekce1, pReport);
    // Must follow DS_VyplnSekci1_2015, which empties the variable list and would drop the note.
    pReport->setVariable(QStringLiteral("p1_Poznamky"), THlaseni::QuotedStr(GetSekce1Pneu()->Poznamky()));
    const TXmlElement t12 = FXmlObjekt.Child(QStringLiteral("sekce2")).Child(QStringLiteral("tabulka1a2"));
    DS_VyplnTabulku1PNEU(pReport, t12.Child(QStringLiteral("tabulka1")), e);
    DS_VyplnTabulku2PNEU(m_vazba.Seznamy(t12.Child(QStringLiteral("tabulka2"))), FSetTab2, e);
    DS_VyplnPrilohyPNEU(pReport, FXmlObjekt.Child(QStringLiteral("sekce3")), e);
}
