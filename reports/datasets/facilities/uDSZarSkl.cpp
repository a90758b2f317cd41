// uDSZarSkl: the shared steps of the landfill and facility data sets.
#include "uDSZarSkl.h"

#include <QApplication>
#include <memory>

#include "AEdit.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fXmlHlavicka2012.h"

namespace dszarskl {

// The identifiers are read below ohlasovatelIdentifikatorVyber, the name and address one level up,
// and the CZ-NACE from the outer ohlasovatel element, which is why that path starts at the root
// again.
TDS2012XsdSubjektZarSkl ctiOhlasovatele(const TDSXml& pRoot) {
    TDS2012XsdSubjektZarSkl h;
    const TDSXml o = pRoot.Najdi(QStringLiteral("sekce1/ohlasovatel/ohlasovatel"));
    const TDSXml i = o.Najdi(QStringLiteral("ohlasovatelIdentifikatorVyber"));
    h.ispopId = i.Text(QStringLiteral("ispopId"));
    h.ispopNazev = o.Text(QStringLiteral("ispopNazev"));
    h.ispopAdresa = o.Text(QStringLiteral("ispopAdresa"));
    h.CzNace = pRoot.Text(QStringLiteral("sekce1/ohlasovatel/cznace"));
    h.ic = i.Text(QStringLiteral("ic"));
    h.fyzOs_IspopId = i.Text(QStringLiteral("identifikaceFyzickeOsoby/ispopId"));
    h.fyzOs_CisloOp = i.Text(QStringLiteral("identifikaceFyzickeOsoby/cisloOP"));
    h.fyzOs_CisloPasu = i.Text(QStringLiteral("identifikaceFyzickeOsoby/cisloPasu"));
    h.provoz_Nazev = pRoot.Text(QStringLiteral("sekce1/provozovna/provozovna/nazev"));
    h.provoz_Icp = pRoot.Text(QStringLiteral("sekce1/provozovna/provozovna/icp"));
    return h;
}

// The report is first gathered in h, then p_VyplnXsdSubjektZarSkl carries it into the cleared
// record x, and x is converted to the subject that is returned. The address and the ORP have to be
// put into h before that transfer.
TSubjekt ohlasovatelZarSkl(TDS2012& ds, const TDSXml& root, TDS2012SubjektSidloProvoz SidloProvoz, bool pObecDleKodu,
                           const QString& pNeniVSidle) {
    TDS2012XsdSubjektZarSkl x;
    TDS2012::p_ClearXsdSubjektZarSkl(x);
    TDS2012XsdAdresaCr adresa;
    adresa.Init();
    // This path belongs to an establishment outside its seat; for one at the seat exportujSekci1
    // writes provozovna/umisteni/jeVSidle in its place, so such a report brings no address from
    // here.
    const TDSXml a = root.Najdi(
        QStringLiteral("sekce1/provozovna/umisteni/neniVSidle/adresaProvozovna/adresa/adresaVyber/adresaNonIszr/adresaCr"));
    QString kod, nazev;
    // The report can carry two pairs of code and name, zuj and iczuj. The address below takes the
    // kod and nazev that this call returns, not the raw texts.
    ds.p_GetZujKodANazev(a.Text(QStringLiteral("zujKod")), a.Text(QStringLiteral("zujNazev")),
                         a.Text(QStringLiteral("iczujKod")), a.Text(QStringLiteral("iczujNazev")), QString(), kod, nazev);
    // The code-book is asked only when the caller wants it and a code was found; otherwise obec
    // stays empty and the address gets no municipality from here.
    const QString obec =
        pObecDleKodu && !kod.isEmpty() ? ds.p_ZujNazevDleKodu(ds.Db(), kod, QString()) : QString();
    ds.p_VyplnXsdAdresaCr(adresa, kod, nazev, a.Text(QStringLiteral("ulice")), a.Text(QStringLiteral("cisloDomovni")),
                          a.Text(QStringLiteral("cisloOrientacni")), QString(), obec, a.Text(QStringLiteral("psc")),
                          a.Text(QStringLiteral("krajNazev")), a.Text(QStringLiteral("krajKod")),
                          a.Text(QStringLiteral("okresNazev")), a.Text(QStringLiteral("okresKod")));
    TDS2012XsdSubjektZarSkl h = ctiOhlasovatele(root);
    // pNeniVSidle is a path from the root without a closing slash, because the rest is appended
    // with one. With "sekce1/provozovna/umisteni/neniVSidle" the code is read from
    // .../neniVSidle/orpSop/orpSopKod, where exportujSekci1 writes it.
    if (!pNeniVSidle.isEmpty()) {
        h.provoz_OrpSopKod = root.Text(pNeniVSidle + QStringLiteral("/orpSop/orpSopKod"));
        h.provoz_OrpSopText = root.Text(pNeniVSidle + QStringLiteral("/orpSop/orpSopText"));
    }
    h.provoz_AdresaCr = adresa;
    TDS2012::p_VyplnXsdSubjektZarSkl(x, h);
    // Done on x after it has been filled from h, so that the icp of the report does not take the
    // place of the seat's code. The same "0" marks a seat in idSidlaDleIco and novyMajitel.
    if (SidloProvoz == subSidlo) x.provoz_Icp = QStringLiteral("0");
    return TDS2012::p_XsdSubjektZarSklDoSubjektu(x);
}

// Reads the element that exportujSekci1 fills through p_ZapisHlaseniVyplnil, so the two have to
// agree on its place.
void ctiVyplnil(const TDSXml& pRoot, TDS2012SubParams& r) {
    TDS2012::p_CtiHlaseniVyplnil(pRoot.Najdi(QStringLiteral("sekce1/hlaseniVyplnil")), r);
}

// The whole trimmed text has to be a decimal number: " 42 " gives 42, while "", "42a", "1 234" and
// a number beyond 64 bits give 0. A caller cannot tell these from a real zero.
qint64 celeNeboNula(const QString& pText) {
    bool ok = false;
    const qint64 v = pText.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Parses like celeNeboNula but does not hide a failure. The message quotes the text as it came,
// with its spaces.
qint64 celeCislo(const QString& pText) {
    bool ok = false;
    const qint64 v = pText.trimmed().toLongLong(&ok);
    if (!ok) throw DAerror::EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(pText));
    return v;
}

// Only emptiness is tested here. Whether the text is a number shows later, when kodyMajitele needs
// it for a new seat.
QString icMajitele(const TDSXml& pRoot) {
    const QString ic = pRoot.Text(QStringLiteral("sekce3/majitel/majitel/ic"));
    if (ic.isEmpty()) throw DAerror::Exception(QStringLiteral("Data neobsahují IČO majitele zařízení!"));
    return ic;
}

// The type is tested before anything is started, so a refused database is left without a new
// transaction. The session is written once the transaction is active, and a transaction that the
// caller has already started is reused.
bool zacniUkladani(TDS2012& ds, db::Database* ImportDatabase) {
    const bool tlm = ds.DbType() == RUdurov::dbtTlm;
    if (!tlm && ds.DbType() != RUdurov::dbtVazivir)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit zařízení."));
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    // Left open: the import ends it.
    if (!tr->active()) tr->start();
    ds.p_ZapisDbSession(ImportDatabase);
    return tlm;
}

// A stopped import is reported in two ways: false from the working table, the seat and ZÚJ checks
// and the storing, an exception for an unsupported database, a missing DUNSEL transaction or a
// failed DUNSEL check. pOhlasovatel is assigned only after everything is stored, so after either
// of them it still holds the caller's value.
bool importujOhlasovatele(TDS2012& ds, db::Database* pImportDatabase, const TSubjekt& pProvoz,
                          const std::function<void(TDS2012SubParams&)>& pParametry, TSubjekt& pOhlasovatel) {
    // Nothing is read or written for a database of neither layout.
    if (ds.DbType() != RUdurov::dbtTlm && ds.DbType() != RUdurov::dbtVazivir)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit zařízení."));
    if (ds.DunselAvailable() && ds.DbDunsel()) {
        db::Transaction* t = ds.DbDunsel()->defaultTransaction();
        if (!t) throw DAerror::Exception(QStringLiteral("Chyba připojení k databázi DUNSEL!"));
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
    }
    ds.p_Log(QStringLiteral("Import Ohlašovatele"));
    TDS2012Subjekt o;
    o.Clear();
    o.subjekt = pProvoz;
    o.partnerIndex = -1;
    if (!ds.p_ImportSubjektu(o)) return false;
    // The callback fills the parameters only when the reporter has got into the working table;
    // they wait in o and are saved after the subjects.
    pParametry(o.subParams);
    ds.p_Log(QStringLiteral("Kontrola podle DUNSEL"));
    // Without an available DUNSEL the comparison is left out and the import goes on.
    if (ds.DunselAvailable() && !ds.p_KontrolaSubjektuDleDunsel())
        throw DAerror::Exception(QStringLiteral("Chyba při opravě subjektů!"));
    ds.p_Log(QStringLiteral("Kontrola sídel"));
    if (!ds.p_KontrolaSidelSubjektu()) return false;
    ds.p_NastavProgress(QStringLiteral("Probíhá kontrola povinných údajů ..."), 0);
    if (!ds.p_KontrolaVyplneniZuj()) return false;
    ds.p_Log(QStringLiteral("Import subjektů do databáze"));
    // The reporter and the seat the checks found or made for it, seats first.
    if (!ds.p_UlozSidlaAProvozovny(pImportDatabase)) return false;
    // The parameters are stored under the reporter's uIdSub, so they follow the storing of the
    // subjects.
    ds.SubParams_SaveToDb(pImportDatabase, o.subjekt.uIdSub, o.subParams);
    pOhlasovatel = o.subjekt;
    // A filter could hide the reporter's row from locate. memSub is shared, and its filter stays
    // off after this call.
    memSub->setFiltered(false);
    // The seat's ID is taken from the working table, since o need not know a seat that the checks
    // assigned. When the row is not found, the uIdSubSid copied from o stays.
    if (memSub->locate(QStringLiteral("idSub"), o.subjekt.uIdSub))
        pOhlasovatel.uIdSubSid = memSub->value(QStringLiteral("idSubSid")).toLongLong();
    return true;
}

// The ID is fetched as a text so that an empty answer becomes 0 through celeNeboNula.
qint64 idSidlaDleIco(db::Database* pDb, qint64 pIco) {
    const QString id = DIdedi::DA_SqlGetString(
        QStringLiteral("select id_sub from subjekt where (ico = :pIco) and (kod_pro = '0')"), pDb, QString(), nullptr,
        {{QStringLiteral("pIco"), pIco}});
    return celeNeboNula(id);
}

// The register goes first and the defaults only fill what it left open, except the establishment
// code, which is set to "0" in any case. Failure to store raises, so a returned owner has been
// stored.
TSubjekt novyMajitel(TDS2012& ds, db::Database* pDb, qint64 pIco) {
    TSubjekt m;
    DAdbtlm::DA_SubjektClear(m);
    // An IČO of eight digits is at most 99999999 and fits into 32 bits.
    m.uICO = static_cast<qint32>(pIco);
    ds.p_DoplnSubjektDleDunsel(m);
    if (m.uIdSub <= 0) m.uIdSub = ds.p_NovyIdSubjektu();
    // A seat is its own seat: a new ID 57 gives uIdSub 57 and uIdSubSid 57. exportujSekci1
    // recognises a seat by this equality, so the line has to follow the assignment of uIdSub.
    if (m.uIdSubSid <= 0) m.uIdSubSid = m.uIdSub;
    m.uKodPro = QStringLiteral("0");
    if (m.uTypSub.isEmpty()) m.uTypSub = QStringLiteral("F");
    if (!ds.p_UlozSubjektDoDb(pDb, m)) throw DAerror::Exception(QStringLiteral("Majitele nelze uložit do databáze!"));
    return m;
}

void kodyMajitele(TDS2012& ds, db::Database* pDb, const TSubjekt& pOhlasovatel, const QString& pIc, QString& pKod,
                  QString& pZuj, QString& pPro) {
    // fir_kod is compared as a text, so the zeros matter: "1234567" is looked up as "01234567".
    const QString ico = RIdiro::DA_PadLeft(QLatin1Char('0'), pIc.trimmed(), 8);
    // Compared as numbers, because uICO keeps no leading zeros. The three texts are left as the
    // caller set them.
    if (celeNeboNula(ico) == pOhlasovatel.uICO) return;
    QString kod, zuj, pro;
    DIdedi::DA_SqlGetValues(
        QStringLiteral("select fir_kod,fir_zuj,fir_pro from firma where (fir_kod = :pIco) and (fir_pro = '0')"), pDb,
        {{QStringLiteral("pIco"), ico}}, kod, zuj, pro);
    // The values went into local texts first, so the caller's three change only when a firm was
    // found.
    if (!kod.trimmed().isEmpty()) {
        pKod = kod;
        pZuj = zuj;
        pPro = pro;
        return;
    }
    // Reached when FIRMA has no such seat. celeCislo raises for an IČO that is no number before
    // novyMajitel can store anything.
    const TSubjekt m = novyMajitel(ds, pDb, celeCislo(pIc));
    TDS2012::p_GetIdentifikaceSubjektu(m, pKod, pZuj, pPro);
}

// The list keeps the columns in the order they were given, which the map, sorted by name, does
// not; vloz walks the list. Unlike text, cislo and datum, this method sets the column even for a
// null value.
void TRadek::hodnota(const QString& pSloupec, const QVariant& pHodnota) {
    if (!m_hodnoty.contains(pSloupec)) m_sloupce << pSloupec;
    m_hodnoty.insert(pSloupec, pHodnota);
}

void TRadek::text(const QString& pSloupec, const QString& pText) {
    if (!pText.isEmpty()) hodnota(pSloupec, pText);
}

// "12,5" is stored as 12.5. Spaces are cut only at the ends, so "1 234" raises, and so does
// "1.234,5", which becomes "1.234.5". A text of spaces alone is not empty and raises too.
void TRadek::cislo(const QString& pSloupec, const QString& pText) {
    if (pText.isEmpty()) return;
    QString t = pText.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) throw DAerror::EConvertError(QStringLiteral("'%1' není platné číslo").arg(pText));
    hodnota(pSloupec, v);
}

void TRadek::datum(const QString& pSloupec, const QString& pText) {
    if (!pText.isEmpty()) hodnota(pSloupec, TDS2012::XmlTextToDate(pText));
}

// Names cannot be bound, so they pass through checkIdentifier before they enter the SQL, while the
// values go in as parameters named after their columns: ROK and IC give "(ROK,IC) values
// (:ROK,:IC)". The insert runs in the caller's transaction and is not committed here.
void TRadek::vloz(db::Transaction* pTr, const QString& pTabulka) const {
    QStringList sloupce, parametry;
    for (const QString& s : m_sloupce) {
        sloupce << db::checkIdentifier(s);
        parametry << QLatin1Char(':') + s;
    }
    db::Query q(pTr);
    q.setSql(QStringLiteral("insert into %1 (%2) values (%3)")
                 .arg(db::checkIdentifier(pTabulka), sloupce.join(QLatin1Char(',')), parametry.join(QLatin1Char(','))));
    for (const QString& s : m_sloupce) q.setParam(s, m_hodnoty.value(s));
    q.execQuery();
}

// Two sources meet in the dialog: most fields are read straight from the report, while the IČO,
// the country, the establishment code and the seat's name come from the subjects that ds makes of
// the reporter. A report without sekce1 is refused before any dialog is created.
TfrmXmlHlavicka2012* naplnHlavicku(TDS2012& ds, const TDSXml& root, const QString& pKodHlaseni,
                                   TDS2012HlaseniType pTyp) {
    if (root.Najdi(QStringLiteral("sekce1")).isNull())
        throw DAerror::Exception(QStringLiteral("Hlášení neobsahuje identifikační část (sekce1)!"));
    const TSubjekt provoz = ds.GetSubjektFromOhlasovatel(subProvoz);
    const TSubjekt sidlo = ds.GetSubjektFromOhlasovatel(subSidlo);
    auto dlg = std::make_unique<TfrmXmlHlavicka2012_zar>(QApplication::activeWindow());
    const QString s1 = QStringLiteral("sekce1/");
    dlg->edtVerze->setText(root.Atribut(QStringLiteral("version")));
    dlg->edtOrpKod->setText(root.Text(s1 + QStringLiteral("overovatel/orpSop/orpSopKod")));
    dlg->edtOrpNazev->setText(root.Text(s1 + QStringLiteral("overovatel/orpSop/orpSopText")));
    dlg->edtKodHlaseni->setText(pKodHlaseni);
    dlg->edtPopisHlaseni->setText(TDS2012::GetHlaseniDesc(pTyp));
    dlg->edtRok->setText(QString::number(root.Int(s1 + QStringLiteral("rok"))));
    dlg->edtDatum->setText(TDS2012::FormatXmlDate(root.Text(s1 + QStringLiteral("hlaseniVyplnil/datumVyplneni"))));
    // The presence of a registration number alone decides the label: empty means a regular report,
    // otherwise a supplementary one.
    const QString evidencni = root.Text(s1 + QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"));
    dlg->edtOznaceni->setText(evidencni.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    dlg->edtEvidencniCislo->setText(evidencni);
    dlg->edtIc->setText(RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(provoz.uICO), 8));
    dlg->edtZeme->setText(provoz.uKodStat);
    dlg->edtProvoz->setText(provoz.uKodPro);
    dlg->edtNazevSidla->setText(sidlo.uNazev1);
    dlg->edtNazevProvozovny->setText(root.Text(s1 + QStringLiteral("provozovna/provozovna/nazev")));
    const QString v = s1 + QStringLiteral("hlaseniVyplnil/");
    dlg->edtJmeno->setText(root.Text(v + QStringLiteral("jmeno")));
    dlg->edtPrijmeni->setText(root.Text(v + QStringLiteral("prijmeni")));
    dlg->edtTelefonPredvolba->setText(root.Text(v + QStringLiteral("kontakt/telefon/predvolba")));
    dlg->edtTelefon->setText(root.Text(v + QStringLiteral("kontakt/telefon/cislo")));
    dlg->edtEmail->setText(root.Text(v + QStringLiteral("kontakt/email")));
    dlg->edtSidloAdresa->setText(root.Text(s1 + QStringLiteral("ohlasovatel/ohlasovatel/ispopAdresa")));
    const TDSXml a = root.Najdi(s1 + QStringLiteral("provozovna/umisteni/neniVSidle/adresaProvozovna/adresa/"
                                                     "adresaVyber/adresaNonIszr/adresaCr"));
    dlg->edtProvozovnaUlice->setText(a.Text(QStringLiteral("ulice")));
    dlg->edtProvozovnaObec->setText(a.Text(QStringLiteral("zujNazev")));
    dlg->edtProvozovnaZuj->setText(a.Text(QStringLiteral("zujKod")));
    dlg->edtProvozovnaCp->setText(a.Text(QStringLiteral("cisloDomovni")));
    dlg->edtProvozovnaCo->setText(a.Text(QStringLiteral("cisloOrientacni")));
    dlg->edtProvozovnaPsc->setText(a.Text(QStringLiteral("psc")));
    // Until here an exception would delete the dialog with its pointer; release passes it on to
    // the caller.
    return dlg.release();
}

// A column missing from the query gives an empty text just like NULL. The cast cuts the fraction
// and does not round: 12.9 gives "12".
QString celaKapacita(const db::Query& q, const QString& pSloupec) {
    const int i = q.fieldIndex(pSloupec);
    if (i < 0 || q.isNull(i)) return {};
    return QString::number(static_cast<qint64>(q.asDouble(i)));
}

}  // namespace dszarskl

// --- Export ----------------------------------------------------------------------

#include <QDate>

#include "uDAProvozniCelky.h"

namespace dszarskl {

TSubjekt nactiExportovanySubjekt(db::Database* pDb, qint64 pIdSub) {
    if (!pDb) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    TSubjekt s;
    DAdbtlm::DA_SubjektClear(s);
    // Set after the clear, which would otherwise wipe it; the ID tells DA_NactiSubjektRec which
    // subject to read.
    s.uIdSub = pIdSub;
    if (!DAdbtlm::DA_NactiSubjektRec(pDb, s))
        throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID=%1!").arg(pIdSub));
    return s;
}

// When the subject owns the facility itself, its record is copied and the database is not asked.
// Otherwise pChyba has to contain %1 for the ID.
TSubjekt nactiMajitele(db::Database* pDb, const TSubjekt& pSubjekt, qint64 pIdMaj, const QString& pChyba) {
    TSubjekt m;
    if (pIdMaj == pSubjekt.uIdSub) {
        TDS2012::CopySubjekt(pSubjekt, m);
        return m;
    }
    DAdbtlm::DA_SubjektClear(m);
    m.uIdSub = pIdMaj;
    if (!DAdbtlm::DA_NactiSubjektRec(pDb, m)) throw DAerror::Exception(pChyba.arg(pIdMaj));
    return m;
}

void exportujSekci3(const TDSXml& pRoot, const TSubjekt& pMajitel) {
    const TDSXml s3 = pRoot.Dite(QStringLiteral("sekce3"));
    // uICO is a number, so the leading zeros are put back: 1234567 is written as "01234567".
    s3.Zapis(QStringLiteral("majitel/majitel/ic"), RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(pMajitel.uICO), 8));
    s3.Zapis(QStringLiteral("majitelOstatni/cznace"), pMajitel.uKodOkec);
}

// The seat is settled first, since the reporter's IČO and CZ-NACE come from it while the
// establishment's name and code come from S. The comparison of the two then decides which form the
// location takes.
void exportujSekci1(TDS2012& ds, const TDSXml& root, const TSubjekt& S, bool pObecVzdy,
                    TOrpOverovatele pOrpOverovatele) {
    const TDSXml s1 = root.Dite(QStringLiteral("sekce1"));
    TSubjekt sidlo;
    bool vSidle = true;
    if (S.uIdSub == S.uIdSubSid) {
        TDS2012::CopySubjekt(S, sidlo);
    } else {
        DAdbtlm::DA_SubjektClear(sidlo);
        sidlo.uIdSub = S.uIdSubSid;
        if (!DAdbtlm::DA_NactiSubjektRec(ds.Db(), sidlo))
            throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID=%1!").arg(S.uIdSubSid));
        // An establishment with a record of its own still counts as lying at the seat when street,
        // municipality, postcode and uNUTS5 agree with the seat's.
        vSidle = TDS2012::p_ShodneUdaje(S.uUlice, S.uObec, S.uPSC, S.uNUTS5, sidlo.uUlice, sidlo.uObec, sidlo.uPSC,
                                        sidlo.uNUTS5);
    }
    // Dite is called here only to put the element into the report. The number written in the other
    // branch is what naplnHlavicku later reads to tell the two kinds of report apart.
    if (ds.DoplneneHlaseniCislo.isEmpty())
        s1.Dite(QStringLiteral("radneDoplneneHlaseni/radne"));
    else
        s1.Zapis(QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"), ds.DoplneneHlaseniCislo);
    s1.Zapis(QStringLiteral("zmenaHlasenaKeDni"), TDS2012::p_DateToXmlText(QDate::currentDate()));
    s1.Zapis(QStringLiteral("rok"), QString::number(gRokDS));
    const TDS2012ZujOrpKraj zSidla = ds.p_GetZujOrpKraj(sidlo.uNUTS5);
    // z starts as the seat's ORP and is replaced only for an establishment elsewhere, so at the
    // seat both choices of pOrpOverovatele give the same ORP.
    TDS2012ZujOrpKraj z = zSidla;
    s1.Zapis(QStringLiteral("ohlasovatel/ohlasovatel/ohlasovatelIdentifikatorVyber/ic"),
             RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(sidlo.uICO), 8));
    s1.Zapis(QStringLiteral("ohlasovatel/cznace"), sidlo.uKodOkec);
    s1.Zapis(QStringLiteral("provozovna/provozovna/nazev"), S.uNazev1);
    s1.Zapis(QStringLiteral("provozovna/provozovna/icp"), S.uKodPro.trimmed());
    if (vSidle) {
        s1.Dite(QStringLiteral("provozovna/umisteni/jeVSidle"));
    } else {
        z = ds.p_GetZujOrpKraj(S.uNUTS5);
        const TDSXml n = s1.Dite(QStringLiteral("provozovna/umisteni/neniVSidle"));
        n.Zapis(QStringLiteral("orpSop/orpSopKod"), z.orpKod);
        n.Zapis(QStringLiteral("orpSop/orpSopText"), z.orpNazev);
        const TDSXml a = n.Dite(QStringLiteral("adresaProvozovna/adresa/adresaVyber/adresaNonIszr/adresaCr"));
        a.Zapis(QStringLiteral("zujKod"), S.uNUTS5);
        if (pObecVzdy || !S.uObec.isEmpty()) a.Zapis(QStringLiteral("zujNazev"), S.uObec);
        // The street is stored as one text and the report wants it in parts. A part that is empty
        // is not written; the house number is tested after p_FiltrujZnaky, so one with nothing
        // left is dropped as well.
        const TDS2012Ulice u = TDS2012::ParserUlice(S.uUlice, false);
        const QString cislo = TDS2012::p_FiltrujZnaky(u.CisloPopisne);
        if (!u.Ulice.isEmpty()) a.Zapis(QStringLiteral("ulice"), u.Ulice);
        if (!cislo.isEmpty()) a.Zapis(QStringLiteral("cisloDomovni"), cislo);
        if (!u.CisloOrientacni.isEmpty()) a.Zapis(QStringLiteral("cisloOrientacni"), u.CisloOrientacni);
        a.Zapis(QStringLiteral("psc"), S.uPSC);
    }
    // With the establishment under ORP A and its seat under ORP B, dleUmisteni gives A and sidla
    // gives B.
    const TDS2012ZujOrpKraj& overovatel = pOrpOverovatele == TOrpOverovatele::sidla ? zSidla : z;
    s1.Zapis(QStringLiteral("overovatel/orpSop/orpSopKod"), overovatel.orpKod);
    s1.Zapis(QStringLiteral("overovatel/orpSop/orpSopText"), overovatel.orpNazev);

    TDS2012SubParams p;
    p.Clear();
    ds.SubParams_GetFromDb(ds.Db(), S, TProvozniCelek(), p, false);
    ds.p_ZapisHlaseniVyplnil(s1.Dite(QStringLiteral("hlaseniVyplnil")), p);
    // These three elements are only created; nothing is written into them here.
    s1.Dite(QStringLiteral("overovatelOstatni"));
    s1.Dite(QStringLiteral("ohlasovatelOstatni"));
    s1.Dite(QStringLiteral("provozovnaOstatni"));
}

// what() is decoded as UTF-8, so an exception with a Czech message has to carry it in that
// encoding or the accents are garbled.
void chybaExportu(const std::exception& e) {
    RIdiro::DA_MessageBoxStr(QString::fromUtf8(e.what()), QStringLiteral("Upozornění"), 48);
}

}  // namespace dszarskl
