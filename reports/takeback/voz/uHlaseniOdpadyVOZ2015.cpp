/*
 * Reads a 2015 report document and prints it. Loading binds the document's head, importing then
 * reads section 1 from it, and printing walks the make blocks through that same binding, so the
 * three steps depend on each other in this order.
 */
#include "uHlaseniOdpadyVOZ2015.h"

#include "uOdber2015.h"

bool TSekce1OdpadyVoz::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    const bool ok = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    FVyrobce = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"))
                   .Child(QStringLiteral("vyrobceNeboAkreditovanyZastupceVyberVycet"))
                   .Text() == QLatin1String("VYROBCE");
    return ok;
}

THlaseniOdpadyVOZ2015::THlaseniOdpadyVOZ2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    // Section 1 must be of this class, because p_VyplnReport uses the result of GetSekce1Voz()
    // directly to pick the check box.
    FSekce1 = std::make_unique<TSekce1OdpadyVoz>();
}

TSekce1OdpadyVoz* THlaseniOdpadyVOZ2015::GetSekce1Voz() const {
    return DS_SekceTypu<TSekce1OdpadyVoz>(FSekce1.get());
}

bool THlaseniOdpadyVOZ2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    // An empty path fails before the bound head is touched.
    if (pXmlSouborCesta.isEmpty()) return false;
    FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
    return true;
}

bool THlaseniOdpadyVOZ2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    return DS_NactiSekci1_2015(FSekce1.get(), FXmlObjekt);
}

void THlaseniOdpadyVOZ2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || FXmlObjekt.isNull()) return;
    THlaseni::p_InicializujDatasety({FSetTab1, FSetTab2});
    DS_VyplnSekci1_2015(*FSekce1, pReport);
    DS_ZobrazTypVyrobce(pReport, GetSekce1Voz()->Vyrobce());
    // Without both datasets the filler returns at once, and the form prints with section 1 alone.
    DS_VyplnTabulkyVOZ(m_vazba.Seznamy(FXmlObjekt.Child(QStringLiteral("sekce2"))), FSetTab1, FSetTab2,
                       DS_EdiceVOZ(2015));
}
