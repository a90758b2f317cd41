// uDS2012_skl: the landfill report - loading, the readers of the report and the import.
#include "uDS2012_skl.h"

#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "ZIRiraz.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

namespace {
// Reads a landfill report from its XML and imports it into one of two database schemas. ImportData
// runs Import2Db through the shared transaction wrapper: the reporting subject is stored first,
// because the landfill row needs its identification, then p_UlozSkladkuDoDb writes that row and
// p_UlozVypis offers the attached bank statement for saving. GetSkladkaFromSekce4 fills the member
// Skladka, but the row is built from the XML again. The flag from zacniUkladani chooses the
// schema, and with it the table, the column names and how the owner is given.
const QString kVypis = QStringLiteral("sekce4/vypisZBankovnihoUctu");
const QString kVyber = QStringLiteral("sekce4/skladky/skladkaOdpVyber");
// Lies beside the skladky element, not under it, so this group can appear together with the
// standard or the multi-group choice.
const QString kOstatni = QStringLiteral("sekce4/skladkyOstatni/skladkaOdpKapacita");
}  // namespace

TDS2012_skl::TDS2012_skl(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                         TLogProcedure pLogProcedure)
    : TDSHlaseniDokumentu(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDS2012_skl::~TDS2012_skl() = default;

TSubjekt TDS2012_skl::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    return ohlasovatelZarSkl(*this, Xml_F_ODP_SKL(), SidloProvoz, false,
                             QStringLiteral("sekce1/provozovna/umisteni/neniVSidle"));
}

TDS2012SubParams TDS2012_skl::GetSubParamsFromOhlasovatel(TDS2012SubParams r) {
    ctiVyplnil(Xml_F_ODP_SKL(), r);
    return r;
}

// Returns a changed copy of r, and the caller decides where to keep it. Capacities and years stay
// as the report's text, and a multi-group entry whose element is missing keeps what came in with
// r.
TDS2012Skladka TDS2012_skl::GetSkladkaFromSekce4(const TSubjekt& Ohlasovatel, TDS2012Skladka r) {
    const TDSXml root = Xml_F_ODP_SKL();
    const TDSXml s4 = root.Najdi(QStringLiteral("sekce4"));
    r.idSub = Ohlasovatel.uIdSub;
    // A report describes one landfill, so its number is the constant 1, the same as the PORADCIS
    // and SKA_PORADI written by the import.
    r.poradCis = 1;
    r.mistoObec = root.Text(QStringLiteral("sekce2/mistoUmisteniSkladky/obec"));
    r.mistoZuj = root.Text(QStringLiteral("sekce2/mistoUmisteniSkladky/iczuj"));
    // The owner is cleared first and then gets the IČO alone, so no data of a previous owner stay
    // beside the new number.
    DAdbtlm::DA_SubjektClear(r.majitel);
    r.majitel.uICO = static_cast<qint32>(celeNeboNula(root.Text(QStringLiteral("sekce3/majitel/majitel/ic"))));
    r.kodSkladky = s4.Text(QStringLiteral("kodSkladky"));
    r.identifikacniKodSkladky = s4.Text(QStringLiteral("identifikacniKodSkladky"));
    r.rokPredpokladanehoZahajeniProvozu = s4.Text(QStringLiteral("rokPredpokladanehoZahajeniProvozu"));
    r.mistniNazevSkladky = s4.Text(QStringLiteral("mistniNazevSkladky"));
    r.ukonceniProvozu = s4.Text(QStringLiteral("ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"));
    // Tested by content: the export puts jeVyuzivan or neniVyuzivan inside jeOdcerpavan, so an
    // element it wrote has a child.
    r.plynJeOdcerpavan = s4.HasChildNodes(QStringLiteral("skladkovyPlyn/jeOdcerpavan"));
    r.plynJeVyuzivanPopis =
        s4.Text(QStringLiteral("skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanVyberVycet"));
    r.plynJeVyuzivanPopisJiny =
        s4.Text(QStringLiteral("skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanJiny"));
    r.rekultivaceTerminUkonceni = s4.Text(QStringLiteral("rekultivace/probihaRekultivace/predpokladanyTerminUkonceni"));
    r.uzavrenaOpetovneZahajeni =
        s4.Text(QStringLiteral("skladkaDocasneUzavrena/skladkaJeDocasneUzavrena/predpokladaneOpetovneZahajeni"));
    r.financniRezerva = s4.Text(QStringLiteral("stavFinancniRezervy"));

    const auto kapacity = [](const TDSXml& k, TDS2012SkladkaSkupina& g) {
        g.provozovanaKapacitaM3 = k.Text(QStringLiteral("provozovanaKapacitaM3"));
        g.volnaKapacitaM3 = k.Text(QStringLiteral("volnaKapacitaM3"));
        g.planovanaKapacitaM3 = k.Text(QStringLiteral("planovanaKapacitaM3"));
    };
    const TDSXml vice = root.Najdi(kVyber + QStringLiteral("/viceskupinova"));
    // The multi-group element takes precedence over the standard one. Its presence empties the
    // standard code, the same sign the export uses for several groups.
    if (root.HasChildNodes(kVyber + QStringLiteral("/viceskupinova"))) {
        r.skupinaStandard.kodSkupiny.clear();
        const struct {
            const char* prvek;
            const char* kod;
            TDS2012SkladkaSkupina* skupina;
        } skupiny[] = {{"sio", "S-IO", &r.skupinaSIO}, {"soo", "S-OO", &r.skupinaSOO}, {"sno", "S-NO", &r.skupinaSNO}};
        for (const auto& s : skupiny) {
            const QString je = QString::fromLatin1(s.prvek) + QStringLiteral("/je");
            if (!vice.HasChildNodes(je)) continue;
            // The code is set here in the hyphen spelling S-IO, because the element name sio does
            // not carry it; the standard branch below keeps the spelling of the report.
            s.skupina->kodSkupiny = QString::fromLatin1(s.kod);
            kapacity(vice.Najdi(je + QStringLiteral("/kapacita")), *s.skupina);
        }
    } else {
        r.skupinaStandard.kodSkupiny = root.Text(kVyber + QStringLiteral("/standardni/skladkaStandardniVyberVycet"));
        kapacity(root.Najdi(kVyber + QStringLiteral("/standardni/skladkaOdpKapacita")), r.skupinaStandard);
    }
    if (root.HasChildNodes(kOstatni)) {
        r.skupinaOstatni.kodSkupiny = QStringLiteral("OST");
        kapacity(root.Najdi(kOstatni), r.skupinaOstatni);
    }
    return r;
}

// Turns the report's spelling into the one ZARSKLADKA uses, wherever it occurs in the text and in
// either case: s_io gives S-IO. Other text, such as OST, passes unchanged.
QString TDS2012_skl::p_KodSkupinyZXml(const QString& pKod) {
    QString k = pKod;
    k.replace(QLatin1String("S_IO"), QLatin1String("S-IO"), Qt::CaseInsensitive);
    k.replace(QLatin1String("S_OO"), QLatin1String("S-OO"), Qt::CaseInsensitive);
    k.replace(QLatin1String("S_NO"), QLatin1String("S-NO"), Qt::CaseInsensitive);
    return k;
}

// The reverse of p_KodSkupinyZXml, used by the export: S-OO gives S_OO.
QString TDS2012_skl::p_KodSkupinyDoXml(const QString& pKod) {
    QString k = pKod;
    k.replace(QLatin1String("S-IO"), QLatin1String("S_IO"), Qt::CaseInsensitive);
    k.replace(QLatin1String("S-OO"), QLatin1String("S_OO"), Qt::CaseInsensitive);
    k.replace(QLatin1String("S-NO"), QLatin1String("S_NO"), Qt::CaseInsensitive);
    return k;
}

bool TDS2012_skl::p_BeziImportOlm8() const { return DS_BeziProgram(NazevProgramu, QStringLiteral("olm8imp.exe")); }

// --- The import ------------------------------------------------------------------

bool TDS2012_skl::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
    // The second parameter is left unnamed, since the landfill import does not use it.
    return p_ImportVJedneTransakci(ImportDatabase, [&] { return Import2Db(ImportDatabase); });
}

bool TDS2012_skl::Import2Db(db::Database* ImportDatabase) {
    // Both checks come before the subject and the landfill are stored, so an unset database or an
    // unloaded document ends the import at once.
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    TSubjekt ohlasovatel;
    // A false result stops here, before the landfill row, since that row is tied to the subject
    // returned in ohlasovatel.
    if (!importujOhlasovatele(*this, ImportDatabase, GetSubjektFromOhlasovatel(subProvoz),
                              [this](TDS2012SubParams& p) { p = GetSubParamsFromOhlasovatel(p); }, ohlasovatel))
        return false;
    Skladka = GetSkladkaFromSekce4(ohlasovatel, Skladka);
    p_Log(QStringLiteral("Import skládky"));
    p_UlozSkladkuDoDb(ImportDatabase, ohlasovatel);
    // Comes last and has no result: declining the save does not change the outcome of the import.
    p_UlozVypis();
    return true;
}

void TDS2012_skl::p_UlozVypis() {
    const TDSXml root = Xml_F_ODP_SKL();
    const QString jmeno = root.Text(kVypis + QStringLiteral("/fileName"));
    const QString data = root.Text(kVypis + QStringLiteral("/data"));
    // Nothing is offered when the name or the content is missing, while p_BeziImportOlm8 is true,
    // or when no dialog handler is set.
    if (jmeno.isEmpty() || data.isEmpty() || p_BeziImportOlm8() || !OnDialogSouboru) return;
    const QByteArray obsah = ZIRiraz::DA_DecodeBase64(data.toLatin1());
    // The base name from the report is suggested to the user; an empty answer means that no file
    // is written.
    const QString cesta = OnDialogSouboru(TDSDruhDialogu::Ulozit, QStringLiteral("Uložit soubor s bankovním výpisem"),
                                          DS_ZakladniJmenoSouboru(jmeno));
    if (cesta.isEmpty()) return;
    DS_ZapisSoubor(cesta, obsah);
}

// Finds the owner by the IČO from section 3 and returns the ID of its seat. An ID of 0 means not
// found; novyMajitel then supplies a new subject and its ID is returned instead.
qint64 TDS2012_skl::p_IdMajiteleSkladky(db::Database* ImportDatabase, const TSubjekt&) {
    const QString ic = icMajitele(Xml_F_ODP_SKL());
    const qint64 ico = celeCislo(ic);
    const qint64 id = idSidlaDleIco(ImportDatabase, ico);
    if (id != 0) return id;
    return novyMajitel(*this, ImportDatabase, ico).uIdSub;
}

// The three codes are passed by reference and arrive filled with those of the reporting subject;
// kodyMajitele can replace them with the owner's.
void TDS2012_skl::p_KodyMajiteleSkladky(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel, QString& pKod,
                                        QString& pZuj, QString& pPro) {
    const QString ic = icMajitele(Xml_F_ODP_SKL());
    kodyMajitele(*this, ImportDatabase, Ohlasovatel, ic, pKod, pZuj, pPro);
}

// Lists the elements that hold numbers, with their kind. The capacities use a double slash because
// they sit at different depths, for example under standardni/skladkaOdpKapacita and under
// viceskupinova/sio/je/kapacita.
std::vector<TDSCiselnyPrvek> TDS2012_skl::p_CiselnePrvky() const {
    const auto m = TDSDruhCisla::Mnozstvi;
    const auto r = TDSDruhCisla::Rok;
    return {{QStringLiteral("sekce4//provozovanaKapacitaM3"), m},
            {QStringLiteral("sekce4//volnaKapacitaM3"), m},
            {QStringLiteral("sekce4//planovanaKapacitaM3"), m},
            {QStringLiteral("sekce4/stavFinancniRezervy"), m},
            {QStringLiteral("sekce4/rokPredpokladanehoZahajeniProvozu"), r},
            {QStringLiteral("sekce4/ukonceniProvozu/rokPredpokladanehoUkonceniProvozu"), r}};
}

// Builds one row from the XML and inserts it into ZARSKLADKA when tlm is true, otherwise into
// SKLADKA. The capacity columns are filled first by code common to both schemas, the rest in
// separate branches.
void TDS2012_skl::p_UlozSkladkuDoDb(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel) {
    const bool tlm = zacniUkladani(*this, ImportDatabase);
    db::Transaction* tr = ImportDatabase->defaultTransaction();

    const TDSXml root = Xml_F_ODP_SKL();
    const TDSXml s4 = root.Najdi(QStringLiteral("sekce4"));
    const QString zuj = root.Text(QStringLiteral("sekce2/mistoUmisteniSkladky/iczuj"));
    // The chosen use; for "JINY" (another use) its description, which the export writes back.
    QString vyuziti = s4.Text(QStringLiteral("skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanVyberVycet"));
    const QString jiny = s4.Text(QStringLiteral("skladkovyPlyn/jeOdcerpavan/jeVyuzivan/skladkovyPlynZpusobVyuzivanJiny"));
    // With JINY and the text "kogenerace" the text is stored; with JINY and no text, JINY itself
    // stays. Another chosen value is kept even if a text is present, and an empty choice falls
    // back to the text.
    if (vyuziti.isEmpty() || (vyuziti.compare(QLatin1String("JINY"), Qt::CaseInsensitive) == 0 && !jiny.isEmpty()))
        vyuziti = jiny;
    const QString rekultivace = s4.Text(QStringLiteral("rekultivace/probihaRekultivace/predpokladanyTerminUkonceni"));
    const QString znovu =
        s4.Text(QStringLiteral("skladkaDocasneUzavrena/skladkaJeDocasneUzavrena/predpokladaneOpetovneZahajeni"));
    const bool vice = root.HasChildNodes(kVyber + QStringLiteral("/viceskupinova"));
    const bool ostatni = root.HasChildNodes(kOstatni);

    TRadek r;
    // One capacity group: its code column and the three capacities of the element.
    const auto skupina = [&r](const QString& pKodSloupec, const QString& pKod, const QString& pPrefix,
                              const QString& pSuffix, const TDSXml& k) {
        r.text(pKodSloupec, pKod);
        r.cislo(pPrefix + QStringLiteral("KAPPROJ") + pSuffix, k.Text(QStringLiteral("provozovanaKapacitaM3")));
        r.cislo(pPrefix + QStringLiteral("KAPVOLN") + pSuffix, k.Text(QStringLiteral("volnaKapacitaM3")));
        r.cislo(pPrefix + QStringLiteral("KAPPLAN") + pSuffix, k.Text(QStringLiteral("planovanaKapacitaM3")));
    };
    // The same column names serve both schemas through this prefix: the second group's capacity is
    // KAPPROJ2 in one and SKA_KAPPROJ2 in the other.
    const QString pre = tlm ? QString() : QStringLiteral("SKA_");
    if (vice) {
        const struct {
            const char* prvek;
            const char* kod;
        } skupiny[] = {{"sio", "S-IO"}, {"soo", "S-OO"}, {"sno", "S-NO"}};
        int n = 0;
        for (const auto& s : skupiny) {
            const QString je = kVyber + QStringLiteral("/viceskupinova/%1/je").arg(QLatin1String(s.prvek));
            // Counted before the skip, so the numbers are fixed: S-IO is 1, S-OO is 2, S-NO is 3.
            // A report with S-NO alone fills SKUPOZN3 and KAPPROJ3 and leaves the columns of 1 and
            // 2 unset.
            const QString c = QString::number(++n);
            if (!root.HasChildNodes(je)) continue;
            skupina(tlm ? QStringLiteral("SKUPOZN") + c : QStringLiteral("SKA_SKUP") + c, QString::fromLatin1(s.kod),
                    pre, c, root.Najdi(je + QStringLiteral("/kapacita")));
        }
    } else {
        const QString kod = root.Text(kVyber + QStringLiteral("/standardni/skladkaStandardniVyberVycet"));
        const TDSXml k = root.Najdi(kVyber + QStringLiteral("/standardni/skladkaOdpKapacita"));
        // ZARSKLADKA has columns without a number for a single group and takes the hyphen code;
        // SKLADKA uses the columns of group 1 and takes the code as the report spells it.
        if (tlm)
            skupina(QStringLiteral("SKUPOZN"), p_KodSkupinyZXml(kod), QString(), QString(), k);
        else
            skupina(QStringLiteral("SKA_SKUP1"), kod, pre, QStringLiteral("1"), k);
    }
    // Independent of the choice above: the O columns are filled next to one standard group or
    // several.
    if (ostatni)
        skupina(tlm ? QStringLiteral("SKUPOZNO") : QStringLiteral("SKA_SKUPO"), QStringLiteral("OST"), pre,
                QStringLiteral("O"), root.Najdi(kOstatni));

    if (tlm) {
        r.hodnota(QStringLiteral("ID_SUB"), Ohlasovatel.uIdSub);
        r.hodnota(QStringLiteral("PORADCIS"), 1);
        // Resolved before the insert, because an unknown owner is created here and the row needs
        // its ID.
        r.hodnota(QStringLiteral("ID_SUBMAJ"), p_IdMajiteleSkladky(ImportDatabase, Ohlasovatel));
        r.text(QStringLiteral("KOD_SKLADKA"), s4.Text(QStringLiteral("kodSkladky")));
        r.text(QStringLiteral("KOD_IDENT"), s4.Text(QStringLiteral("identifikacniKodSkladky")));
        r.text(QStringLiteral("NUTS5"), zuj);
        r.text(QStringLiteral("KOD_KATAS"), p_GetKatastrDleZuj(zuj));
        r.text(QStringLiteral("OBEC"), root.Text(QStringLiteral("sekce2/mistoUmisteniSkladky/obec")));
        r.text(QStringLiteral("MISTNAZEV"), s4.Text(QStringLiteral("mistniNazevSkladky")));
        r.text(QStringLiteral("ROKZAHAJ"), s4.Text(QStringLiteral("rokPredpokladanehoZahajeniProvozu")));
        r.text(QStringLiteral("ROKUKONC"), s4.Text(QStringLiteral("ukonceniProvozu/rokPredpokladanehoUkonceniProvozu")));
        r.hodnota(QStringLiteral("PLYNCERP"), s4.HasChildNodes(QStringLiteral("skladkovyPlyn/jeOdcerpavan")) ? 1 : 0);
        r.text(QStringLiteral("PLYNVYUZ"), vyuziti);
        // The reclamation flag follows from the date text here, while the SKLADKA branch sets its
        // flag from the content of the probihaRekultivace element.
        r.hodnota(QStringLiteral("REKPROB"), rekultivace.isEmpty() ? 0 : 1);
        r.datum(QStringLiteral("REKUKONC"), rekultivace);
        r.datum(QStringLiteral("DATZNOVU"), znovu);
        r.hodnota(QStringLiteral("SKUPVICE"), vice ? 1 : 0);
        r.cislo(QStringLiteral("FINREZ"), s4.Text(QStringLiteral("stavFinancniRezervy")));
        r.hodnota(QStringLiteral("INFO_ZMEN"), QStringLiteral("IMPORT_DS2012"));
        r.vloz(tr, QStringLiteral("ZARSKLADKA"));
    } else {
        QString kod, zujSub, pro;
        p_GetIdentifikaceSubjektu(Ohlasovatel, kod, zujSub, pro);
        // The owner's codes start as copies of the reporter's and stay so unless
        // p_KodyMajiteleSkladky changes them.
        QString majKod = kod, majZuj = zujSub, majPro = pro;
        p_KodyMajiteleSkladky(ImportDatabase, Ohlasovatel, majKod, majZuj, majPro);
        r.text(QStringLiteral("SKA_KTS"), p_GetKatastrDleZuj(zuj));
        r.hodnota(QStringLiteral("SKA_PORADI"), 1);
        r.text(QStringLiteral("SKA_IDENT"), s4.Text(QStringLiteral("identifikacniKodSkladky")));
        r.text(QStringLiteral("SKA_FIRKOD"), kod.trimmed());
        r.text(QStringLiteral("SKA_FIRZUJ"), zujSub);
        r.text(QStringLiteral("SKA_FIRPRO"), pro);
        r.text(QStringLiteral("SKA_MAJKOD"), majKod.trimmed());
        r.text(QStringLiteral("SKA_MAJZUJ"), majZuj);
        r.text(QStringLiteral("SKA_MAJPRO"), majPro);
        r.text(QStringLiteral("SKA_KOD"), s4.Text(QStringLiteral("kodSkladky")));
        r.text(QStringLiteral("SKA_ZUJ"), zuj);
        r.text(QStringLiteral("SKA_NAZEV"), s4.Text(QStringLiteral("mistniNazevSkladky")));
        r.text(QStringLiteral("SKA_ROKZAHAJ"), s4.Text(QStringLiteral("rokPredpokladanehoZahajeniProvozu")));
        r.text(QStringLiteral("SKA_ROKUKONC"),
               s4.Text(QStringLiteral("ukonceniProvozu/rokPredpokladanehoUkonceniProvozu")));
        r.hodnota(QStringLiteral("SKA_PLYNCERP"), s4.HasChildNodes(QStringLiteral("skladkovyPlyn/jeOdcerpavan")) ? 1 : 0);
        r.text(QStringLiteral("SKA_PLYNVYUZ"), vyuziti);
        r.hodnota(QStringLiteral("SKA_REKPROB"),
                  s4.HasChildNodes(QStringLiteral("rekultivace/probihaRekultivace")) ? 1 : 0);
        r.datum(QStringLiteral("SKA_DATUKONCREK"), rekultivace);
        r.datum(QStringLiteral("SKA_DATZNOVA"), znovu);
        r.hodnota(QStringLiteral("SKA_SKUPVICE"), vice ? 1 : 0);
        r.cislo(QStringLiteral("SKA_FINREZ"), s4.Text(QStringLiteral("stavFinancniRezervy")));
        r.vloz(tr, QStringLiteral("SKLADKA"));
    }
    commitUvnitrImportu(ImportDatabase);
}

// --- The header dialog -----------------------------------------------------------

TfrmXmlHlavicka2012* TDS2012_skl::NaplnXmlHlavicku() {
    // Uses the same form name and hlasSkl as ExportData, so the dialog and the export work with
    // one description of the header.
    return naplnHlavicku(*this, Xml_F_ODP_SKL(), QStringLiteral("F_ODP_SKL"), hlasSkl);
}
