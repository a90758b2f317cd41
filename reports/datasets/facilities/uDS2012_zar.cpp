// uDS2012_zar: the facility report - loading, the readers of the report and the import.
#include "uDS2012_zar.h"

#include "DAdbParam.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

namespace {
// Reads a waste facility report of the 2012 form and stores it as one facility row and one row per
// approved waste. ImportData wraps Import2Db in a transaction helper; Import2Db imports the
// reporter first, because the subject it gets back supplies the ids and codes under which the
// facility is saved. Two sets of columns are served, and the flag returned by zacniUkladani picks
// one for the facility and for its wastes. The reader GetZarizeniFromSekce4 and the writer
// p_UlozZarizeniDoDb each take their values straight from the XML, so a changed path has to be
// changed for both.
const QString kDatumPovoleni = QStringLiteral("sekce4/datumPovoleniProvozu");
const QString kDatumZahajeni = QStringLiteral("sekce4/datumZahajeniProvozu");
const QString kRokUkonceni = QStringLiteral("sekce4/ukonceniProvozu/rokPredpokladanehoUkonceniProvozu");
const QString kDatumZnovu = QStringLiteral("sekce4/docasneOdstavena/jeDocasneOdstavena/datumPredpokladanehoZahajeni");
// Relative to sekce4, unlike the paths above, which start at the root of the report;
// p_CiselnePrvky puts the prefix back in front.
const QString kMobilni = QStringLiteral("mobilniZarizeni");

// Whether the facility of section 4 is mobile. A report that does not give it (the
// element missing or empty) stores a facility that is not (0), as the column is 1 only for
// a true value; a text that is no logical value is refused by the import's check of its
// numbers before anything is stored, with its path, and fails the reader's conversion.
bool jeMobilni(const TDSXml& pSekce4) {
    // The order of the two tests matters: the short circuit keeps Bool away from a blank text, so
    // an element holding just spaces gives false without any conversion.
    return !pSekce4.Text(kMobilni).trimmed().isEmpty() && pSekce4.Bool(kMobilni);
}
}  // namespace

TDS2012_zar::TDS2012_zar(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                         TLogProcedure pLogProcedure)
    : TDSHlaseniDokumentu(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDS2012_zar::~TDS2012_zar() = default;

TSubjekt TDS2012_zar::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    return ohlasovatelZarSkl(*this, Xml_F_ODP_ZAR(), SidloProvoz, true, QString());
}

TDS2012SubParams TDS2012_zar::GetSubParamsFromOhlasovatel() {
    TDS2012SubParams r;
    // Cleared first, so that a field ctiVyplnil does not set keeps its cleared value.
    r.Clear();
    ctiVyplnil(Xml_F_ODP_ZAR(), r);
    return r;
}

// Builds the record from the XML alone, apart from the subject id, which is why Ohlasovatel should
// already be the imported subject when the id matters. Texts are taken as written: the capacity
// keeps a decimal comma here, while p_UlozZarizeniDoDb turns it into a point.
TDS2012Zarizeni TDS2012_zar::GetZarizeniFromSekce4(const TSubjekt& Ohlasovatel) {
    const TDSXml root = Xml_F_ODP_ZAR();
    const TDSXml s4 = root.Najdi(QStringLiteral("sekce4"));
    TDS2012Zarizeni r;
    r.idSub = Ohlasovatel.uIdSub;
    // A report describes one facility, so its order number is fixed; the save writes the same 1 to
    // the facility row and to its wastes.
    r.poradCis = 1;
    DAdbtlm::DA_SubjektClear(r.majitel);
    // An owner without a usable number stays 0 here. The fallback to the reporter's own number is
    // made in p_IdMajiteleZarizeni, not in this record.
    r.majitel.uICO = static_cast<qint32>(celeNeboNula(root.Text(QStringLiteral("sekce3/majitel/majitel/ic"))));
    r.mistoObec = root.Text(QStringLiteral("sekce2/mistoUmisteniZarizeni/obec"));
    r.mistoZuj = root.Text(QStringLiteral("sekce2/mistoUmisteniZarizeni/iczuj"));
    r.druhZarizeni = s4.Text(QStringLiteral("druhZarizeni"));
    r.identifikacniKodZarizeni = s4.Text(QStringLiteral("identifikacniKodZrizeni"));
    r.mobilniZarizeni = jeMobilni(s4);
    r.popisTechnologie = s4.Text(QStringLiteral("popisTechnologie"));
    r.nazevVyrobceTechnologie = s4.Text(QStringLiteral("nazevVyrobceTechnologie"));
    r.datumPovoleniProvozu = root.Text(kDatumPovoleni);
    r.datumZahajeniProvozu = root.Text(kDatumZahajeni);
    r.rokPredpokladanehoUkonceniProvozu = root.Text(kRokUkonceni);
    r.projektovaKapacitaTunyZaRok = s4.Text(QStringLiteral("projektovaKapacitaTunyZaRok"));
    r.docasneOdstDatumPredpZahajeni = root.Text(kDatumZnovu);
    return r;
}

// --- The import ------------------------------------------------------------------

bool TDS2012_zar::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
    return p_ImportVJedneTransakci(ImportDatabase, [&] { return Import2Db(ImportDatabase); });
}

bool TDS2012_zar::Import2Db(db::Database* ImportDatabase) {
    // Unmet preconditions are raised as exceptions, while a stop during the reporter's import is
    // returned as false.
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    // Filled by importujOhlasovatele; everything stored afterwards depends on it, so the facility
    // cannot be saved before that call succeeds.
    TSubjekt ohlasovatel;
    if (!importujOhlasovatele(*this, ImportDatabase, GetSubjektFromOhlasovatel(subProvoz),
                              [this](TDS2012SubParams& p) { p = GetSubParamsFromOhlasovatel(); }, ohlasovatel))
        return false;
    // Kept for users of the public member. The save below reads the XML again, so changing this
    // record does not change what is stored.
    zarizeni = GetZarizeniFromSekce4(ohlasovatel);
    p_Log(QStringLiteral("Import zařízení"));
    return p_UlozZarizeniDoDb(ImportDatabase, ohlasovatel);
}

// Looks for the owner in four steps: the number in the report, the reporter's number if that is 0,
// the seat found by the number, and last a subject from novyMajitel.
qint64 TDS2012_zar::p_IdMajiteleZarizeni(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel) {
    const QString ic = icMajitele(Xml_F_ODP_ZAR());
    qint64 ico = celeNeboNula(ic);
    if (ico == 0) ico = Ohlasovatel.uICO;
    // The database search is skipped when the reporter is the owner and is itself the seat. With
    // uIdSub 7 and uIdSubSid 7 the result is 7 at once; with uIdSub 9 and uIdSubSid 7 the search
    // by number still runs.
    if (ico == Ohlasovatel.uICO && Ohlasovatel.uIdSub == Ohlasovatel.uIdSubSid) return Ohlasovatel.uIdSubSid;
    const qint64 id = idSidlaDleIco(ImportDatabase, ico);
    // An id of 0 means that no seat has this number.
    if (id != 0) return id;
    return novyMajitel(*this, ImportDatabase, ico).uIdSub;
}

void TDS2012_zar::p_KodyMajiteleZarizeni(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel, QString& pKod,
                                         QString& pZuj, QString& pPro) {
    const QString ic = icMajitele(Xml_F_ODP_ZAR());
    kodyMajitele(*this, ImportDatabase, Ohlasovatel, ic, pKod, pZuj, pPro);
}

std::vector<TDSCiselnyPrvek> TDS2012_zar::p_CiselnePrvky() const {
    // The paths here start at the root. They name the values whose format is checked before
    // storing, so a new numeric element of the form belongs in this list too.
    return {{QStringLiteral("sekce4/projektovaKapacitaTunyZaRok"), TDSDruhCisla::Mnozstvi},
            {kRokUkonceni, TDSDruhCisla::Rok},
            {QStringLiteral("sekce4/") + kMobilni, TDSDruhCisla::Logicka}};
}

// Writes the facility row first and the wastes after it. False comes from a failed waste insert in
// the first layout; the other inserts are not caught here and leave as exceptions.
bool TDS2012_zar::p_UlozZarizeniDoDb(db::Database* ImportDatabase, const TSubjekt& Ohlasovatel) {
    const bool tlm = zacniUkladani(*this, ImportDatabase);
    db::Transaction* tr = ImportDatabase->defaultTransaction();

    const TDSXml root = Xml_F_ODP_ZAR();
    const TDSXml s4 = root.Najdi(QStringLiteral("sekce4"));
    const QString zuj = root.Text(QStringLiteral("sekce2/mistoUmisteniZarizeni/iczuj"));
    const int mobilni = jeMobilni(s4) ? 1 : 0;
    QString kapacita = s4.Text(QStringLiteral("projektovaKapacitaTunyZaRok"));
    // The capacity is bound as text, so a decimal comma is replaced first: "1250,5" is stored from
    // "1250.5".
    kapacita.replace(QLatin1Char(','), QLatin1Char('.'));
    // Declared outside the branches because the waste loop needs it again as part of the key in
    // the second layout, the only one that sets it.
    QString orp;
    TRadek r;
    if (tlm) {
        r.hodnota(QStringLiteral("ID_SUB"), Ohlasovatel.uIdSub);
        r.hodnota(QStringLiteral("PORADCIS"), 1);
        r.hodnota(QStringLiteral("ID_SUBMAJ"), p_IdMajiteleZarizeni(ImportDatabase, Ohlasovatel));
        r.text(QStringLiteral("KOD_ZARIZ"), s4.Text(QStringLiteral("druhZarizeni")));
        r.text(QStringLiteral("KOD_IDENT"), s4.Text(QStringLiteral("identifikacniKodZrizeni")));
        r.text(QStringLiteral("NUTS5"), zuj);
        r.text(QStringLiteral("OBEC"), root.Text(QStringLiteral("sekce2/mistoUmisteniZarizeni/obec")));
        r.hodnota(QStringLiteral("MOBILNI"), mobilni);
        r.text(QStringLiteral("TECHNAZ"), s4.Text(QStringLiteral("popisTechnologie")));
        r.text(QStringLiteral("TECHVYR"), s4.Text(QStringLiteral("nazevVyrobceTechnologie")));
        r.text(QStringLiteral("KAPPROJ"), kapacita);
        r.datum(QStringLiteral("DATPOVOL"), root.Text(kDatumPovoleni));
        r.datum(QStringLiteral("DATZAHAJ"), root.Text(kDatumZahajeni));
        r.text(QStringLiteral("ROKUKONC"), root.Text(kRokUkonceni));
        r.datum(QStringLiteral("DATZNOVU"), root.Text(kDatumZnovu));
        r.vloz(tr, QStringLiteral("ZARIZENI"));
    } else {
        // Derived from the municipality of the reporter, not from the site of the facility, which
        // goes separately into ZAR_ZUJ.
        orp = DAdbParam::ZujToOrp(Ohlasovatel.uNUTS5, ImportDatabase);
        QString kod, zujSub, pro;
        p_GetIdentifikaceSubjektu(Ohlasovatel, kod, zujSub, pro);
        // The owner's codes start as copies of the reporter's, so whatever p_KodyMajiteleZarizeni
        // leaves alone stays equal to the reporter's.
        QString majKod = kod, majZuj = zujSub, majPro = pro;
        p_KodyMajiteleZarizeni(ImportDatabase, Ohlasovatel, majKod, majZuj, majPro);
        r.text(QStringLiteral("ZAR_ORP"), orp);
        r.hodnota(QStringLiteral("ZAR_PORADI"), 1);
        r.text(QStringLiteral("ZAR_IDENT"), s4.Text(QStringLiteral("identifikacniKodZrizeni")));
        r.text(QStringLiteral("ZAR_FIRKOD"), kod.trimmed());
        r.text(QStringLiteral("ZAR_FIRZUJ"), zujSub);
        r.text(QStringLiteral("ZAR_FIRPRO"), pro);
        r.text(QStringLiteral("ZAR_MAJKOD"), majKod.trimmed());
        r.text(QStringLiteral("ZAR_MAJZUJ"), majZuj);
        r.text(QStringLiteral("ZAR_MAJPRO"), majPro);
        r.text(QStringLiteral("ZAR_ZUJ"), zuj);
        r.text(QStringLiteral("ZAR_KOD"), s4.Text(QStringLiteral("druhZarizeni")));
        r.text(QStringLiteral("ZAR_KAPACITA"), kapacita);
        r.text(QStringLiteral("ZAR_TECHPOP"), s4.Text(QStringLiteral("popisTechnologie")));
        r.text(QStringLiteral("ZAR_TECHVYR"), s4.Text(QStringLiteral("nazevVyrobceTechnologie")));
        r.hodnota(QStringLiteral("ZAR_MOBILNI"), mobilni);
        r.datum(QStringLiteral("ZAR_DATPOVOL"), root.Text(kDatumPovoleni));
        r.datum(QStringLiteral("ZAR_DATZAHAJ"), root.Text(kDatumZahajeni));
        r.datum(QStringLiteral("ZAR_DATZNOVA"), root.Text(kDatumZnovu));
        r.text(QStringLiteral("ZAR_ROKUKONC"), root.Text(kRokUkonceni));
        r.vloz(tr, QStringLiteral("ZARIZENI"));
    }
    commitUvnitrImportu(ImportDatabase);

    // The approved wastes, in the order of the report.
    for (TDSXml o = root.Prvni(QStringLiteral("sekce4/katalogOdpadu/odpadSeq")); !o.isNull(); o = o.Dalsi()) {
        // A report without odpadSeq elements skips this loop and still counts as a success.
        const QString kod = o.Text(QStringLiteral("katalogoveCisloOdpadu/kod"));
        const QString ktg = p_KategorieZXml(o.Text(QStringLiteral("kategorieOdpaduVyberVycet")));
        TRadek w;
        // The second layout finds its facility by ORP and order number instead of the subject id,
        // and has no special handling of duplicates: a failed insert leaves the method as an
        // exception.
        if (!tlm) {
            w.text(QStringLiteral("POZ_ORP"), orp);
            w.hodnota(QStringLiteral("POZ_PORADI"), 1);
            w.text(QStringLiteral("POZ_KOD"), kod);
            w.hodnota(QStringLiteral("POZ_KTG"), ktg);
            w.vloz(tr, QStringLiteral("POVODPZAR"));
            continue;
        }
        w.hodnota(QStringLiteral("ID_SUB"), Ohlasovatel.uIdSub);
        w.hodnota(QStringLiteral("PORADCIS"), 1);
        // Marks the row as a waste of a facility; the 2015 export selects its wastes by this same
        // value.
        w.hodnota(QStringLiteral("TYPZAR"), QStringLiteral("Z"));
        w.text(QStringLiteral("KOD_ODP"), kod);
        w.hodnota(QStringLiteral("KTG"), ktg);
        w.hodnota(QStringLiteral("SCHVALENO"), 1);
        try {
            w.vloz(tr, QStringLiteral("SCHVALODP"));
        } catch (const std::exception& e) {
            // A duplicate is recognised by the name of the primary key in the error text, compared
            // in upper case. If a report lists the same waste twice, the second insert ends here
            // and the loop goes on.
            const QString chyba = QString::fromUtf8(e.what());
            // A waste already approved for the facility stays as it is.
            if (chyba.toUpper().contains(QLatin1String("PK_SCHVALODP"))) continue;
            RIdiro::DA_MessageBoxStr(
                QStringLiteral("Chyba při importu odpadů povolených na zařízení!\r\n\r\nKód odpadu: %1 %2\r\n"
                               "Kategorie: %3 %4\r\n\r\n%5")
                    .arg(QStringLiteral("\t"), kod, QStringLiteral("\t"), ktg, chyba),
                QStringLiteral("Upozornění"), 48);
            // The first failure of another kind ends the loop, so the wastes after it are not
            // tried.
            return false;
        }
    }
    commitUvnitrImportu(ImportDatabase);
    return true;
}

// --- The header dialog -----------------------------------------------------------

TfrmXmlHlavicka2012* TDS2012_zar::NaplnXmlHlavicku() {
    return naplnHlavicku(*this, Xml_F_ODP_ZAR(), QStringLiteral("F_ODP_ZAR"), hlasZar);
}
