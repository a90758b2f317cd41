// uDS2015_zar: the facility report of the 2015 edition - loading, the readers of the
// reporter, the import, the header dialog and the export of a request.
#include "uDS2015_zar.h"

#include <QSet>
#include <cmath>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "uDAProvozniCelky.h"
#include "uDS2015Ohlasovatel.h"
#include "uDSZarSkl.h"
#include "uMapFunc.h"

using namespace dszarskl;

// Exports a facility report of the 2015 form from a request record and imports the reporter of
// such a report. ExportData keeps the request in FUdaje and loads FSubjekt and FSubjektSidlo; the
// section methods take their input from these members, so they must not run before it has set
// them. The kind of report in the request decides which sections are written after section 1.
// Section 3 reads the facility row first, then uses its order number to find the approved wastes.
// Import2Db stores the reporter with the person who filled the report in, and its result is that
// of the whole import.
void InitDS2015ZarUdaje(TDS2015_Zar_Udaje& pUdaje) { pUdaje = TDS2015_Zar_Udaje(); }

TDS2015_zar::TDS2015_zar(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                         TLogProcedure pLogProcedure)
    : TDSHlaseniDokumentu(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {
    // The members get a defined state here, since they stay as they are until ExportData replaces
    // them.
    InitDS2015ZarUdaje(FUdaje);
    DAdbtlm::DA_SubjektClear(FSubjekt);
    DAdbtlm::DA_SubjektClear(FSubjektSidlo);
}

TDS2015_zar::~TDS2015_zar() = default;

TSubjekt TDS2015_zar::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    return ds2015::ctiOhlasovatele(*this, Xml_F_ODP_ZARIZENI(), SidloProvoz);
}

TDS2012SubParams TDS2015_zar::GetSubParamsFromOhlasovatel() {
    TDS2012SubParams r;
    // Cleared first, so that a field ctiVyplnil does not set keeps its cleared value.
    r.Clear();
    ctiVyplnil(Xml_F_ODP_ZARIZENI(), r);
    return r;
}

TfrmXmlHlavicka2012* TDS2015_zar::NaplnXmlHlavicku() {
    return ds2015::naplnHlavicku(*this, Xml_F_ODP_ZARIZENI(), QStringLiteral("F_ODP_ZARIZENI"), hlasZar);
}

bool TDS2015_zar::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
    return p_ImportVJedneTransakci(ImportDatabase, [&] { return Import2Db(ImportDatabase); });
}

bool TDS2015_zar::Import2Db(db::Database* ImportDatabase) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    // Dunsel is optional: the import goes on when it is not available or has no database object. A
    // database object without a default transaction, however, stops the import before anything is
    // stored.
    if (FDunselAvailable && FDbDunsel && !FDbDunsel->defaultTransaction())
        throw DAerror::Exception(QStringLiteral("Chyba připojení k databázi Dunsel!"));
    // The form has no establishment: the reporter is imported as the company at its
    // seat, with the person who filled the report in.
    TSubjekt ohlasovatel;
    return importujOhlasovatele(*this, ImportDatabase, GetSubjektFromOhlasovatel(subSidlo),
                                [this](TDS2012SubParams& p) { p = GetSubParamsFromOhlasovatel(); }, ohlasovatel);
}

// --- Export ----------------------------------------------------------------------

bool TDS2015_zar::ExportData(const TDS2015_Zar_Udaje& pUdaje) {
    // This call and the loading of the subject stand outside the try block, so their exceptions
    // reach the caller; failures further down end in a message box and false.
    TDS2012::ExportData(pUdaje.IdSub, osAktualneNastaveny, qint16(pUdaje.Rok), nullptr);
    FUdaje = pUdaje;
    ds2015::nactiSubjektExportu(FDb, pUdaje.IdSub, FSubjekt, FSubjektSidlo);
    try {
        // An id of 0 or less means that the seat was not loaded, and without it section 1 has no
        // reporter to describe.
        if (FSubjektSidlo.uIdSub <= 0)
            throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(FSubjekt.uIdSubSid));
        // Section 1 goes into every report. A request of kind zar14_1 adds section 2, zar14_2 and
        // zar33 add section 3, and zar14kaly adds neither, so it is exported with section 1 alone.
        std::vector<TSekceExportu> sekce{{1, [this] { p_ExportSekce1(); }}};
        if (FUdaje.TypHlaseni == zar14_1) sekce.push_back({2, [this] { p_ExportSekce2(); }});
        if (FUdaje.TypHlaseni == zar14_2 || FUdaje.TypHlaseni == zar33) sekce.push_back({3, [this] { p_ExportSekce3(); }});
        return p_ExportujDokument(QStringLiteral("F_ODP_ZARIZENI"), hlasZar, sekce);
    } catch (const DAerror::EAbort&) {
        RIdiro::DA_BoxError(QStringLiteral("Neznámá chyba, operace byla přerušena."));
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QString::fromUtf8(e.what()));
    }
    return false;
}

// Works with two subjects: the name and address come from the seat, while the person who filled
// the report in and the verifier's region come from FSubjekt, the subject of the request. Mixing
// them up goes unnoticed when both are the same subject.
void TDS2015_zar::p_ExportSekce1() {
    const TSubjekt& sid = FSubjektSidlo;
    const TDSXml s1 = Xml_F_ODP_ZARIZENI().Dite(QStringLiteral("sekce1"));
    const TDS2012ZujOrpKraj zSidla = p_GetZujOrpKraj(sid.uNUTS5);
    const TDS2012Ulice u = ParserUlice(sid.uUlice, false);
    const TDS2012ZujOrpKraj zZarizeni = p_GetZujOrpKraj(FSubjekt.uNUTS5);
    TDS2012SubParams p;
    p.Clear();
    SubParams_GetFromDb(FDb, FSubjekt, TProvozniCelek(), p, true);
    // The kind of a business person is a parameter of the seat.
    TDS2012SubParams ps;
    ps.Clear();
    SubParams_GetFromDb(FDb, sid, TProvozniCelek(), ps, true);

    // Returns the element that takes the rest of the seat's address.
    const TDSXml a = ds2015::zapisZacatekSekce1(*this, s1, sid, ps, zSidla);
    // Written ahead of the test, so a seat without uNUTS3 still gets an empty krajNazev. The
    // district has no such default and is left out altogether when uNUTS4 is empty.
    a.Zapis(QStringLiteral("krajNazev"), QString());
    if (!sid.uNUTS3.isEmpty()) {
        // Passing the code through an integer writes it as a plain number, without leading zeros.
        a.Zapis(QStringLiteral("krajKod"), QString::number(RIdiro::DA_TextToIntLoose(sid.uNUTS3)));
        a.Zapis(QStringLiteral("krajNazev"), sid.GetKrajNazev(FDb));
    }
    if (!sid.uNUTS4.isEmpty()) {
        a.Zapis(QStringLiteral("okresKod"), QString::number(RIdiro::DA_TextToIntLoose(sid.uNUTS4)));
        a.Zapis(QStringLiteral("okresNazev"), sid.GetOkresNazev(FDb));
    }
    // Just the parts that ParserUlice found are written here, whereas section 3 writes the numbers
    // even when they are empty.
    if (!u.Ulice.isEmpty()) a.Zapis(QStringLiteral("ulice"), u.Ulice);
    if (!u.CisloPopisne.isEmpty()) a.Zapis(QStringLiteral("cisloPopisne"), u.CisloPopisne);
    if (!u.CisloOrientacni.isEmpty()) a.Zapis(QStringLiteral("cisloOrientacni"), u.CisloOrientacni);
    a.Zapis(QStringLiteral("cisloDomovni"), QStringLiteral("0"));

    // Shorthand for a value whose default is an empty text. The dialling prefix below does not use
    // it, because its default is +420, the Czech country code.
    const auto h = [](const QString& x) { return p_HodnotaNeboVychozi(x, QString(), QString()); };
    const TDSXml v = s1.Dite(QStringLiteral("hlaseniVyplnil"));
    v.Zapis(QStringLiteral("jmeno"), h(p.supVyplnilJmeno));
    v.Zapis(QStringLiteral("prijmeni"), h(p.supVyplnilPrijmeni));
    v.Zapis(QStringLiteral("kontakt/email"), h(p.supEmail));
    v.Zapis(QStringLiteral("kontakt/telefon/cislo"), h(p.supTelefon));
    v.Zapis(QStringLiteral("kontakt/telefon/predvolba"),
            p_HodnotaNeboVychozi(p.supTelPred, QString(), QStringLiteral("+420")));
    // The day of the export, not a stored date, so exporting the same request on another day gives
    // a different document.
    v.Zapis(QStringLiteral("datumVyplneni"), p_DateToXmlText(QDate::currentDate()));
    // The region follows from the municipality of FSubjekt, which can differ from that of the seat
    // in the address above.
    s1.Zapis(QStringLiteral("overovatel/kod"), zZarizeni.KrajKod);
    // The answer is the presence of one element without a value, so Dite is called for its effect
    // and its result is dropped. The kinds zar14kaly and zar33 share the same element.
    switch (FUdaje.TypHlaseni) {
        case zar14_1: s1.Dite(QStringLiteral("zarizeni/par14Odst1")); break;
        case zar14_2: s1.Dite(QStringLiteral("zarizeni/par14Odst2")); break;
        case zar14kaly:
        case zar33: s1.Dite(QStringLiteral("zarizeni/par33bOdst1")); break;
    }
}

void TDS2015_zar::p_ExportSekce2() {
    const TDSXml s2 = Xml_F_ODP_ZARIZENI().Dite(QStringLiteral("sekce2"));
    // Written even when empty; section 3 leaves out an empty icz.
    s2.Zapis(QStringLiteral("icz"), FUdaje.ICZ);
    ds2015::zapisDatumZmeny(s2, FUdaje.TypZmeny, FUdaje.DatumZmeny);
}

// Returns false and leaves z untouched when the subject has no facility.
bool TDS2015_zar::p_NactiZarizeni(TZarizeni& z) {
    db::Transaction* tr = FDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!tr->active()) tr->start();
    db::Query q(tr);
    // One facility is exported: of rows with PORADCIS 3, 1 and 2 the one with 1 is taken.
    q.setSql(QStringLiteral("select first 1 * from ZARIZENI where ID_SUB = :pIdSub order by PORADCIS"));
    q.setParam(QStringLiteral("pIdSub"), FUdaje.IdSub);
    q.execQuery();
    if (q.eof()) return false;
    // NULL reads as 0, which the export later treats as a value not given.
    const auto cislo = [&q](const char* s) {
        const QString n = QString::fromLatin1(s);
        return q.isNull(n) ? 0.0 : q.asDouble(n);
    };
    // Rounds down to whole units: a capacity of 12.9 becomes 12, and 0.7 becomes 0, which
    // p_ExportSekce3 then leaves out.
    const auto cele = [&](const char* s) { return static_cast<qint64>(std::floor(cislo(s))); };
    const auto priznak = [&q](const char* s) {
        const QString n = QString::fromLatin1(s);
        return !q.isNull(n) && q.asInt64(n) != 0;
    };
    // Reset once a row is known to exist, so nothing from an earlier use of the record survives.
    z = TZarizeni();
    z.poradCis = q.asInt64(QStringLiteral("PORADCIS"));
    z.mobilni = priznak("MOBILNI");
    z.integrovanePovoleni = priznak("INTEGROVANE_POVOLENI");
    z.pid = q.asString(QStringLiteral("PID"));
    z.sourX = cislo("SOUR_X");
    z.sourY = cislo("SOUR_Y");
    z.techNazev = q.asString(QStringLiteral("TECHNAZ"));
    z.techPopis = q.asString(QStringLiteral("TECHPOPIS"));
    z.techVyrobce = q.asString(QStringLiteral("TECHVYR"));
    z.kodyNakl = q.asString(QStringLiteral("KODY_NAKL"));
    z.kapProj = cele("KAPPROJ");
    z.rocniKapacita = cele("ROCNI_KAPACITA");
    z.denniKapacita = cele("DENNI_KAPACITA");
    z.maxKapacita = cele("MAX_KAPACITA");
    return true;
}

namespace {
// A coordinate in degrees, minutes and seconds (rounded half away from zero to three
// decimals, written with ".").
void zapisSouradnici(const TDSXml& pPrvek, double pHodnota) {
    const TMapCoordDMS d = TMapFunc::p_Float2Degrees(pHodnota);
    // Scaling by 1000 rounds to thousandths: 31.79996 becomes 31800 and then 31.8.
    const double sekundy = std::round(d.Sec * 1000.0) / 1000.0;
    pPrvek.Zapis(QStringLiteral("degrees"), QString::number(d.Deg));
    pPrvek.Zapis(QStringLiteral("minutes"), QString::number(d.Min));
    // The 'g' format drops trailing zeros, so 31.8 is written "31.8" and not "31.800". The
    // smallest non-zero result, 0.001, is still large enough to be printed without an exponent.
    pPrvek.Zapis(QStringLiteral("seconds"), QString::number(sekundy, 'g', 15));
}
}  // namespace

void TDS2015_zar::p_ExportSekce3() {
    TZarizeni z;
    // Section 3 cannot be written without a facility row. The exception carries no text of its
    // own; ExportData answers an EAbort with its fixed message.
    if (!p_NactiZarizeni(z)) throw DAerror::EAbort();
    const TDSXml s3 = Xml_F_ODP_ZARIZENI().Dite(QStringLiteral("sekce3"));
    s3.Zapis(QStringLiteral("jePrvniOhlaseni"), DS_XmlLogicka(FUdaje.PrvniHlaseni));
    // The icz is given just for a repeated report, and then if the request holds one; a first
    // report goes out without it.
    if (!FUdaje.PrvniHlaseni && !FUdaje.ICZ.isEmpty()) s3.Zapis(QStringLiteral("icz"), FUdaje.ICZ);
    s3.Zapis(QStringLiteral("mobilniZarizeni"), DS_XmlLogicka(z.mobilni));
    if (z.integrovanePovoleni) s3.Zapis(QStringLiteral("integrovanePovoleni/pid"), z.pid);
    ds2015::zapisDatumZmeny(s3, FUdaje.TypZmeny, FUdaje.DatumZmeny);
    // A mobile facility gets no name, address or coordinates in this section.
    if (!z.mobilni) {
        const TSubjekt& S = FSubjekt;
        s3.Zapis(QStringLiteral("nazev"), S.uNazev1);
        const TDSXml a = s3.Dite(QStringLiteral("adresaUmisteni/adresaVyber/adresaNonIszr/adresaCr"));
        const TDS2012Ulice u = ParserUlice(S.uUlice, false);
        const QString zuj = ds2015::cisloNeboNula(S.uNUTS5);
        const QString zujNazev = S.GetZujNazev(FDb);
        a.Zapis(QStringLiteral("iczujKod"), zuj);
        a.Zapis(QStringLiteral("iczujNazev"), zujNazev);
        // The street goes out whole, as stored, and the parsed record supplies just the two house
        // numbers below. Section 1 writes the parsed street name instead.
        a.Zapis(QStringLiteral("ulice"), S.uUlice);
        a.Zapis(QStringLiteral("psc"), ds2015::cisloNeboNula(S.uPSC));
        a.Zapis(QStringLiteral("cisloDomovni"), QStringLiteral("0"));
        a.Zapis(QStringLiteral("cisloPopisne"), u.CisloPopisne);
        a.Zapis(QStringLiteral("cisloOrientacni"), u.CisloOrientacni);
        a.Zapis(QStringLiteral("zujKod"), zuj);
        a.Zapis(QStringLiteral("zujNazev"), zujNazev);
        a.Zapis(QStringLiteral("krajNazev"), S.GetKrajNazev(FDb));
        a.Zapis(QStringLiteral("krajKod"), QString::number(RIdiro::DA_TextToIntLoose(S.uNUTS3)));
        a.Zapis(QStringLiteral("okresNazev"), S.GetOkresNazev(FDb));
        a.Zapis(QStringLiteral("okresKod"), QString::number(RIdiro::DA_TextToIntLoose(S.uNUTS4)));
        // SOUR_Y is the northern coordinate and SOUR_X the eastern one, so the pair is written in
        // the order Y, X.
        zapisSouradnici(s3.Dite(QStringLiteral("souradnice/souradniceN")), z.sourY);
        zapisSouradnici(s3.Dite(QStringLiteral("souradnice/souradniceE")), z.sourX);
    }
    const TDSXml t = s3.Dite(QStringLiteral("technologie"));
    if (!z.techNazev.isEmpty()) t.Zapis(QStringLiteral("nazev"), z.techNazev);
    if (!z.techPopis.isEmpty()) t.Zapis(QStringLiteral("popis"), z.techPopis);
    if (!z.techVyrobce.isEmpty()) t.Zapis(QStringLiteral("vyrobce"), z.techVyrobce);
    const TDSXml k = s3.Dite(QStringLiteral("kapacita"));
    const auto kapacita = [&k](const char* prvek, qint64 v) {
        // Zero stands for a capacity that is not given, as NULL was read as 0, and its element is
        // left out.
        if (v > 0) k.Zapis(QString::fromLatin1(prvek), QString::number(v));
    };
    kapacita("rocniProjektovanaKapacita", z.kapProj);
    kapacita("rocniProjektovanaZpracovatelskaKapacita", z.rocniKapacita);
    kapacita("projektovanaDenniZpracovatelskaKapacita", z.denniKapacita);
    kapacita("maximalniOkamzitaKapacita", z.maxKapacita);

    const TDSXml kody = s3.Dite(QStringLiteral("kodyZpusobuNakladani"));
    // Keeps a code from being written twice. A list such as "A, B ,A,," gives A and B, in the
    // order of their first occurrence, with spaces trimmed and empty items skipped.
    QSet<QString> zapsane;
    for (const QString& surovy : RIdiro::DA_SplitToList(z.kodyNakl, QLatin1Char(',')).value_or(QStringList())) {
        const QString kod = surovy.trimmed();
        if (kod.isEmpty() || zapsane.contains(kod)) continue;
        zapsane.insert(kod);
        const TDSXml polozka = kody.Pridej(QStringLiteral("kodySeq"));
        polozka.Zapis(QStringLiteral("kod"), kod);
        polozka.Zapis(QStringLiteral("nazev"), p_NazevKoduNakladani(kod));
    }
    // The order number ties the wastes to the very facility row read above, not to another one of
    // the same subject.
    p_ExportKatalogOdpadu(s3, z.poradCis);
}

QString TDS2015_zar::p_NazevKoduNakladani(const QString& pKod) {
    // Runs in the transaction that p_NactiZarizeni started if needed and left open, so the
    // facility has to be read first.
    db::Query q(FDb->defaultTransaction());
    q.setSql(QStringLiteral("select POPIS from NAKLODP_ZARIZENI where KOD_NAKL = :pKod"));
    q.setParam(QStringLiteral("pKod"), pKod);
    q.execQuery();
    // A code missing from the table gives an empty name, and the code itself is still exported.
    return q.eof() ? QString() : q.asString(QStringLiteral("POPIS"));
}

void TDS2015_zar::p_ExportKatalogOdpadu(const TDSXml& s3, qint64 pPoradCis) {
    db::Query q(FDb->defaultTransaction());
    // The left join keeps a waste whose code is not in KATALOG; its row then has no name. Codes
    // starting with '50' are filtered out: '500101' is dropped, while '150101' stays.
    q.setSql(QStringLiteral(
        "select S.KOD_ODP, S.KTG, K.NAZEV from SCHVALODP S left join KATALOG K on K.KOD_ODP = S.KOD_ODP "
        "where S.ID_SUB = :pIdSub and S.PORADCIS = :pPoradCis and S.TYPZAR = 'Z' and S.KOD_ODP not starting with '50'"));
    q.setParam(QStringLiteral("pIdSub"), FUdaje.IdSub);
    q.setParam(QStringLiteral("pPoradCis"), pPoradCis);
    q.execQuery();
    // Requested before the loop, so a facility without matching wastes still passes through here
    // and simply adds no odpadSeq.
    const TDSXml katalog = s3.Dite(QStringLiteral("katalogOdpadu"));
    for (; !q.eof(); q.next()) {
        const TDSXml o = katalog.Pridej(QStringLiteral("odpadSeq"));
        o.Zapis(QStringLiteral("katalogoveCisloOdpadu/kod"), q.asString(QStringLiteral("KOD_ODP")));
        o.Zapis(QStringLiteral("kategorieOdpaduVyberVycet"), q.asString(QStringLiteral("KTG")));
        o.Zapis(QStringLiteral("katalogoveCisloOdpadu/nazev"), q.asString(QStringLiteral("NAZEV")));
    }
}
