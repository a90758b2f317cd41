// uDS2012ZarExport: the export of a subject's facility into a facility report.
#include "DAerror.h"
#include "RIdiro.h"
#include "uDS2012_zar.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

// Builds the F_ODP_ZAR facility report for one subject from the ZARIZENI and SCHVALODP tables.
// ExportData gives p_ExportujDokument four section writers and a loader; p_NactiZarizeni fills the
// shared member zarizeni, which sections 2 to 4 read, so the loader has to run before them.
// Section 4 also runs its own query for the approved wastes, keyed by the loaded ID_SUB and
// PORADCIS. A std::exception raised inside the try goes to chybaExportu and makes the result
// false.
bool TDS2012_zar::ExportData(qint64 pIdSub, TDS2012OmezeniSubjektu pRozsahSubjektu, qint16 pRok,
                             TPripravaOdpaduProExport pOnPripravOdpady) {
    TDS2012::ExportData(pIdSub, pRozsahSubjektu, pRok, std::move(pOnPripravOdpady));
    const TSubjekt s = nactiExportovanySubjekt(FDb, pIdSub);
    try {
        return p_ExportujDokument(QStringLiteral("F_ODP_ZAR"), hlasZar,
                                  {{1, [&] { p_ExportujSekci1(s); }},
                                   {2, [this] { p_ExportujSekci2(); }},
                                   {3, [this] { p_ExportujSekci3(); }},
                                   {4, [this] { p_ExportujSekci4(); }}},
                                  [&] {
                                      p_NactiZarizeni(s);
                                      // A missing facility leaves p_NactiZarizeni by an exception,
                                      // so reaching this line means the data are loaded.
                                      return true;
                                  });
    } catch (const std::exception& e) {
        chybaExportu(e);
        return false;
    }
}

// Reads the subject's facility with the lowest PORADCIS. The member zarizeni is replaced by a
// fresh value after a row was found, so a failed search leaves its earlier contents.
bool TDS2012_zar::p_NactiZarizeni(const TSubjekt& pSubjekt) {
    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    db::Query q(tr);
    q.setSql(QStringLiteral("select first 1 *\r\nfrom zarizeni\r\nwhere id_sub = :pIdSub\r\norder by poradcis"));
    q.setParam(QStringLiteral("pIdSub"), pSubjekt.uIdSub);
    q.execQuery();
    if (q.eof() || q.isNull(QStringLiteral("ID_SUB")))
        throw DAerror::Exception(QStringLiteral("Nebyly nalezeny údaje o zařízení!"));
    TDS2012Zarizeni& z = zarizeni;
    z = TDS2012Zarizeni();
    z.idSub = q.asInt64(QStringLiteral("ID_SUB"));
    z.poradCis = q.asInt64(QStringLiteral("PORADCIS"));
    const qint64 idMaj = q.asInt64(QStringLiteral("ID_SUBMAJ"));
    z.majitel = nactiMajitele(FDb, pSubjekt, idMaj, QStringLiteral("Nebyl nalezen majitel zařízení s ID=%1!"));
    const auto datum = [&q](const char* sloupec) {
        const QString s = QString::fromLatin1(sloupec);
        // A null date becomes an empty text, which for DATZNOVU makes section 4 write
        // neniDocasneOdstavena.
        return q.isNull(s) ? QString() : p_DateToXmlText(q.asDate(s));
    };
    z.mistoObec = q.asString(QStringLiteral("OBEC"));
    z.mistoZuj = q.asString(QStringLiteral("NUTS5"));
    z.druhZarizeni = q.asString(QStringLiteral("KOD_ZARIZ"));
    z.identifikacniKodZarizeni = q.asString(QStringLiteral("KOD_IDENT"));
    z.mobilniZarizeni = q.asInt64(QStringLiteral("MOBILNI")) == 1;
    z.popisTechnologie = q.asString(QStringLiteral("TECHNAZ"));
    z.nazevVyrobceTechnologie = q.asString(QStringLiteral("TECHVYR"));
    z.datumPovoleniProvozu = datum("DATPOVOL");
    z.datumZahajeniProvozu = datum("DATZAHAJ");
    z.rokPredpokladanehoUkonceniProvozu = q.asString(QStringLiteral("ROKUKONC"));
    // The fraction is cut off, not rounded: a KAPPROJ of 1250.75 is exported as 1250.
    z.projektovaKapacitaTunyZaRok = QString::number(static_cast<qint64>(q.asDouble(QStringLiteral("KAPPROJ"))));
    z.docasneOdstDatumPredpZahajeni = datum("DATZNOVU");
    return true;
}

void TDS2012_zar::p_ExportujSekci1(const TSubjekt& pSubjekt) {
    exportujSekci1(*this, Xml_F_ODP_ZAR(), pSubjekt, false, TOrpOverovatele::dleUmisteni);
}

void TDS2012_zar::p_ExportujSekci2() {
    const TDSXml m = Xml_F_ODP_ZAR().Dite(QStringLiteral("sekce2/mistoUmisteniZarizeni"));
    // The municipality is written when known; iczuj has no such test.
    if (!zarizeni.mistoObec.isEmpty()) m.Zapis(QStringLiteral("obec"), zarizeni.mistoObec);
    m.Zapis(QStringLiteral("iczuj"), zarizeni.mistoZuj);
}

void TDS2012_zar::p_ExportujSekci3() {
    exportujSekci3(Xml_F_ODP_ZAR(), zarizeni.majitel);
}

// The year of closing and the date of reopening each choose between two elements: when filled, the
// value is written; when empty, a bare bezOmezeni or neniDocasneOdstavena takes its place.
void TDS2012_zar::p_ExportujSekci4() {
    const TDSXml s4 = Xml_F_ODP_ZAR().Dite(QStringLiteral("sekce4"));
    const TDS2012Zarizeni& z = zarizeni;
    s4.Zapis(QStringLiteral("druhZarizeni"), z.druhZarizeni);
    if (!z.identifikacniKodZarizeni.isEmpty())
        s4.Zapis(QStringLiteral("identifikacniKodZrizeni"), z.identifikacniKodZarizeni);
    s4.Zapis(QStringLiteral("mobilniZarizeni"), DS_XmlLogicka(z.mobilniZarizeni));
    s4.Zapis(QStringLiteral("popisTechnologie"), z.popisTechnologie.trimmed());
    s4.Zapis(QStringLiteral("nazevVyrobceTechnologie"), z.nazevVyrobceTechnologie.trimmed());
    s4.Zapis(QStringLiteral("datumPovoleniProvozu"), z.datumPovoleniProvozu.trimmed());
    s4.Zapis(QStringLiteral("datumZahajeniProvozu"), z.datumZahajeniProvozu.trimmed());
    if (!z.rokPredpokladanehoUkonceniProvozu.isEmpty())
        s4.Zapis(QStringLiteral("ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"),
                 z.rokPredpokladanehoUkonceniProvozu);
    else
        s4.Dite(QStringLiteral("ukonceniProvozu/bezOmezeni"));
    s4.Zapis(QStringLiteral("projektovaKapacitaTunyZaRok"), z.projektovaKapacitaTunyZaRok);
    if (!z.docasneOdstDatumPredpZahajeni.isEmpty())
        s4.Zapis(QStringLiteral("docasneOdstavena/jeDocasneOdstavena/datumPredpokladanehoZahajeni"),
                 z.docasneOdstDatumPredpZahajeni);
    else
        s4.Dite(QStringLiteral("docasneOdstavena/neniDocasneOdstavena"));

    // Taken before the query, so the list element does not depend on a waste being found.
    const TDSXml katalog = s4.Dite(QStringLiteral("katalogOdpadu"));
    db::Query q(FDb->defaultTransaction());
    // The left join keeps an approved waste whose code is not in the catalogue; its catalogue name
    // is then null. Rows with a typzar other than Z or a schvaleno other than 1 are left out.
    q.setSql(QStringLiteral(
        "select schvalodp.kod_odp,schvalodp.ktg,schvalodp.pozn,katalog.ktg as ktl_ktg,katalog.nazev\r\nfrom schvalodp\r\n"
        "left join katalog on katalog.kod_odp = schvalodp.kod_odp\r\nwhere (id_sub = :pIdSub) and (poradcis = "
        ":pPoradCis) and (typzar = 'Z') and (schvaleno = 1)"));
    // Both keys come from the loaded row, so the wastes belong to the same facility that the
    // sections describe, even when the subject has several.
    q.setParam(QStringLiteral("pIdSub"), z.idSub);
    q.setParam(QStringLiteral("pPoradCis"), z.poradCis);
    // The rows are read first: the name and category look-ups run their own statements.
    struct TRadekOdpadu {
        QString kod, ktg, pozn, nazev;
    };
    QList<TRadekOdpadu> radky;
    for (q.execQuery(); !q.eof(); q.next())
        radky.append({q.asString(QStringLiteral("KOD_ODP")), q.asString(QStringLiteral("KTG")),
                      q.asString(QStringLiteral("POZN")), q.asString(QStringLiteral("NAZEV"))});
    q.close();
    for (const TRadekOdpadu& r : radky) {
        // Every row gets an odpadSeq of its own, in the order the database returned them, as the
        // statement sets none.
        const TDSXml o = katalog.Pridej(QStringLiteral("odpadSeq"));
        o.Zapis(QStringLiteral("katalogoveCisloOdpadu/kod"), r.kod);
        // The name is built from the code, the catalogue name and the note of the approval, not
        // from the catalogue alone.
        o.Zapis(QStringLiteral("katalogoveCisloOdpadu/nazev"), p_GetUpresneni(r.kod, r.nazev, r.pozn));
        o.Zapis(QStringLiteral("kategorieOdpaduVyberVycet"), p_KategorieDoXml(r.kod, r.ktg));
    }
}
