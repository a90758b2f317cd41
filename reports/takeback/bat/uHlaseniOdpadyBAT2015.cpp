/*
 * Binds the head of a 2015 BAT report and fills the print form's variables and datasets from it.
 * p_LoadXmlObject leaves the head in FXmlObjekt and what is needed to walk the lists in m_vazba;
 * p_ImportDat reads the first section from that head, and p_VyplnReport passes head and lists to
 * the table fills. The load has to come before the fill, which does nothing while FXmlObjekt is
 * null.
 */
#include "uHlaseniOdpadyBAT2015.h"

#include "uOdber2015.h"

namespace {

QString text(const TXmlElement& pNode, const QString& pName) {
    return THlaseni::p_VratHodnotuProReport(pNode, pName, false, QString());
}

}  // namespace

bool TSekce1OdpadyBat::p_LoadSekce1(const TXmlElement& pXmlSekce1Node) {
    // The result is kept rather than returned at once, so the fields below are filled even when
    // the base load answers false.
    const bool ok = TSekce1::p_LoadSekce1(pXmlSekce1Node);
    const TXmlElement zs = pXmlSekce1Node.Child(QStringLiteral("zaSpravnost"));
    FZaSpravnostOdpovida = text(zs, QStringLiteral("jmeno")) + QLatin1Char(' ') + text(zs, QStringLiteral("prijmeni"));
    // Child creates absent levels, so a missing branch ends in an empty text, and the method then
    // answers false.
    FZpusobPlneniPovinnosti = pXmlSekce1Node.Child(QStringLiteral("ohlasovatelOstatni"))
                                  .Child(QStringLiteral("zpusobPlneniPovinnostiVyberVycet"))
                                  .Text();
    return !FZpusobPlneniPovinnosti.isEmpty() && ok;
}

THlaseniOdpadyBAT2015::THlaseniOdpadyBAT2015(const QString& pXmlSouborCesta) : THlaseni2015(pXmlSouborCesta) {
    // p_VyplnReport dereferences what GetSekce1Bat returns, so FSekce1 has to keep holding this
    // type.
    FSekce1 = std::make_unique<TSekce1OdpadyBat>();
}

TSekce1OdpadyBat* THlaseniOdpadyBAT2015::GetSekce1Bat() const {
    return DS_SekceTypu<TSekce1OdpadyBat>(FSekce1.get());
}

bool THlaseniOdpadyBAT2015::p_LoadXmlObject(const QString& pXmlSouborCesta) {
    // An empty path answers false and keeps the head bound before; a failed load raises instead.
    if (pXmlSouborCesta.isEmpty()) return false;
    FXmlObjekt = m_vazba.Nacti(pXmlSouborCesta);
    return true;
}

bool THlaseniOdpadyBAT2015::p_ImportDat() {
    if (!THlaseni::p_ImportDat()) return false;
    return DS_NactiSekci1_2015(FSekce1.get(), FXmlObjekt);
}

void THlaseniOdpadyBAT2015::p_VyplnReport(report::Report* pReport) {
    if (!pReport || FXmlObjekt.isNull()) return;
    const TEdiceBAT& e = DS_EdiceBAT(2015);
    THlaseni::p_InicializujDatasety({FSetTab5[0], FSetTab5[1], FSetTab5[2], FSetTab7});
    const TSekce1OdpadyBat* s = GetSekce1Bat();
    DS_VyplnSekci1_2015(*FSekce1, pReport, "p1_Ico", "p1_VyrobceIcZuj", TZujOhlasovatele2015::Iczuj);
    pReport->setVariable(QStringLiteral("p1_TypHlaseni"),
                         THlaseni::QuotedStr(DS_TypHlaseniBAT(s->ZpusobPlneniPovinnosti())));
    pReport->setVariable(QStringLiteral("p1_ZaSpravnost"), THlaseni::QuotedStr(s->ZaSpravnostOdpovida()));
    DS_VyplnTabulku2BAT(pReport, FXmlObjekt.Child(QStringLiteral("sekce2")), e);
    DS_VyplnSkupinyBAT(pReport, FXmlObjekt, m_vazba, FSetTab5, FSetTab7, int(s->Rok()), 2, e);
    DS_VyplnTabulku7BAT(m_vazba.Seznamy(FXmlObjekt.Child(QStringLiteral("sekce7")), QStringLiteral("sekce7")), FSetTab7);
    // Stands after the fill of table 7, because the page count is taken from the dataset FSetTab7.
    pReport->setVariable(QStringLiteral("tab7_totalpages"),
                         THlaseni::QuotedStr(QString::number(THlaseni::p_VratPocetStranDatasetu(FSetTab7, 0.9f, 4.5f))));
    DS_VyplnTabulku8BAT(pReport, FXmlObjekt.Child(QStringLiteral("sekce8")), false);
}
