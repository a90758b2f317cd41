// uDS2012_prod: the production report data set.
#include "uDS2012_prod.h"

#include <QRegularExpression>
#include <charconv>

#include "DAerror.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "RUdurov.h"
#include "TransactionGuard.h"
#include "ZIRiraz.h"
#include "uDASkladky.h"
#include "RIdiro.h"
#include "uDS2012ProdXml.h"
#include "uDSKontrolaCisel.h"

// Imports the production report: Import2Object prepares the XML, Import2MemTable fills the working
// tables, and Import2Db stores them and adds sludge, municipal waste codes and landfill data. The
// steps must run in that order, since each uses what the one before left in the object. With
// FSeznamyZeSouboru the wastes and partners are read from the file one at a time instead of from
// FDokument. With FJedenPruchod as well, FDokument itself is built only during that walk, so it
// can still be null after Import2Object has succeeded.
TDS2012_prod::TDS2012_prod(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                           TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, pLogProcedure) {}

TDS2012_prod::~TDS2012_prod() = default;

bool TDS2012_prod::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    // Both are set afresh on each load, so a repeated call does not reuse the mode or the list
    // counts of the previous file.
    FJedenPruchod = false;
    FSeznamy = p_Seznamy();
    if (FSeznamyZeSouboru) {
        // The file just recognised is read once more, its document built while its lists
        // are walked (Import2MemTable); else the document of all but the lists is loaded.
        FJedenPruchod = DS_PripravSeznamySouboru(FXmlFile, FSeznamy, FDokument);
        // When the single pass is possible there is no document to correct yet; p_ProjdiSeznamy
        // then calls p_PoNacteni as soon as the walk hands the document over. Otherwise the
        // document is already loaded and is corrected here.
        if (!FJedenPruchod) p_PoNacteni();
        return true;
    }
    DAXmlSoubor::TVolby volby;
    volby.Win1250 = true;  // what the import stores: nothing the database would turn into "?"
    // For a load without the lists their paths are skipped, and the number of skipped elements
    // goes to FSeznamy.Pocty. The document can no longer be asked for these counts, which
    // p_PocetSeznamu needs for the progress display.
    if (FJenSekce1) {
        volby.Vynechat = FSeznamy.Cesty();
        volby.Vynechano = &FSeznamy.Pocty;
        volby.Zname = FSeznamy.Zname;
    }
    FDokument = DS_NactiF_ODP_PROD(FXmlFile, volby);
    p_PoNacteni();
    return true;
}

void TDS2012_prod::p_PoNacteni() {
    const TDSXml root = Xml_F_ODP_PROD();
    // An establishment number written straight into the outer element is copied to the nested
    // place where the rest of the import looks: "<icz>X</icz>" then reads as X under "icz/icz". A
    // nested value that is already there is kept. A failure is only logged, because the report can
    // be imported without the number.
    try {
        const QString vnejsi = root.Najdi(QStringLiteral("sekce1/provozovna/icz")).dom().text();
        if (root.Text(QStringLiteral("sekce1/provozovna/icz/icz")).isEmpty() && !vnejsi.isEmpty())
            root.Zapis(QStringLiteral("sekce1/provozovna/icz/icz"), vnejsi);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(),
                            QStringLiteral("IČZ provozovny nelze převzít z vnějšího prvku"));
    }
    // No mark (or an empty one) reads as a regular report.
    if (p_ObsahujeElement(root.Najdi(prodxml::kDoplnene).dom(), QStringLiteral("Doplnene")))
        DoplneneHlaseniCislo = root.Text(prodxml::kEvidencniCislo);
}

namespace {

// The quantities and partner indexes of one waste's balance lines, by their paths below
// its odpadSeq (an index that does not read would make the reporter its own partner).
std::vector<TDSCiselnyPrvek> cislaOdpadu(const QString& pPredpona) {
    // An empty prefix gives paths relative to one waste, for checking wastes as they come from the
    // file. With the waste path and a slash in front the same three numbers are addressed from the
    // document root.
    const QString bilance = pPredpona + prodxml::kBilance + QLatin1Char('/');
    return {{bilance + QStringLiteral("mnozstviOdpadu/celkem"), TDSDruhCisla::Mnozstvi},
            {bilance + QStringLiteral("mnozstviOdpadu/zTohoDleSloupce7"), TDSDruhCisla::Mnozstvi},
            {bilance + QStringLiteral("partnerIndex"), TDSDruhCisla::Index}};
}

}  // namespace

// Describes the file to the list reader: the expected root, the message for a wrong one, and where
// wastes and partners lie. There is one waste list, so its count is at position 0 and that of the
// partners at position 1, which p_PocetSeznamu relies on.
TDSSeznamySouboru TDS2012_prod::p_Seznamy() {
    TDSSeznamySouboru s;
    s.Koren = QStringLiteral("F_ODP_PROD");
    s.ChybaKorene = QStringLiteral("Soubor '%1' není hlášení o produkci a nakládání s odpady!");
    s.Odpady = {{prodxml::kOdpad, cislaOdpadu(QString())}};
    s.Partneri = prodxml::kPartner;
    s.Zname = prodxml::Zname();
    return s;
}

void TDS2012_prod::KontrolujCislaImportu() const {
    // In the one pass the document comes with the walk: checked when it is whole.
    if (FJedenPruchod && FDokument.isNull()) return;
    const auto m = TDSDruhCisla::Mnozstvi;
    // The wastes an import reads from the file one at a time are checked as they come
    // (p_ProjdiSeznamy); the document holds them otherwise.
    std::vector<TDSCiselnyPrvek> prvky =
        FSeznamyZeSouboru ? std::vector<TDSCiselnyPrvek>{} : cislaOdpadu(prodxml::kOdpad + QLatin1Char('/'));
    prvky.push_back({prodxml::kRok, TDSDruhCisla::Rok});
    // The double slash leaves the depth open, because p_ImportSkladky reads these values at
    // several levels: a free capacity lies below "standardni" or below one of the groups of
    // "viceskupinova", and the zero section puts a "tabulka1" in between.
    for (const QString& sekce : {QStringLiteral("sekce4"), QStringLiteral("sekce4Nulove")})
        for (const char* prvek : {"stavFinancniRezervy", "zaplacenePoplatky", "volnaKapacitaM3", "volnaKapacitaT"})
            prvky.push_back({sekce + QStringLiteral("//") + QLatin1String(prvek), m});
    DS_KontrolujCisla(FDokument.documentElement(), prvky);
}

int TDS2012_prod::GetRokHlaseni() { return Xml_F_ODP_PROD().Int(prodxml::kRok); }

void TDS2012_prod::adresa(const TDSXml& a, TDS2012XsdAdresaCr& pZaznam) {
    DS_CtiAdresuProdukce(*this, a, a.CeleCislo(QStringLiteral("zujKod")), pZaznam);
}

TSubjekt TDS2012_prod::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    TDSCteniOhlasovatele cteni;
    // The shared reader DS_OhlasovatelProdukce does the general work and calls back for what
    // differs in this form: the address and the four identifiers. Each identifier is read from an
    // element nested in one of the same name, which is why p_PoNacteni moves an outer "icz" text
    // inwards first.
    cteni.Adresa = [this](const TDSXml& a, TDS2012XsdAdresaCr& z) { adresa(a, z); };
    cteni.Identifikatory = [](const TDSXml& p, const TDSXml&, TDS2012XsdSubjekt& h) {
        h.provoz_Icp = p.Text(QStringLiteral("icp/icp"));
        h.provoz_Icz = p.Text(QStringLiteral("icz/icz"));
        h.provoz_Ics = p.Text(QStringLiteral("ics/ics"));
        h.provoz_Icob = p.Text(QStringLiteral("icob/icob"));
    };
    return DS_OhlasovatelProdukce(*this, Xml_F_ODP_PROD(), SidloProvoz, cteni);
}

TDS2012SubParams TDS2012_prod::GetSubParamsFromOhlasovatel(TDS2012Subjekt pOhlasovatel) {
    const TDSXml root = Xml_F_ODP_PROD();
    TDS2012SubParams r;
    r.supZarizeni313 = p_JeZarizeni313(pOhlasovatel);
    SubParams_Init(r);

    DS_CtiVyplnilProdukce(root, r);
    r.supPID = root.Text(prodxml::kPid);
    r.supTypHlaseni = QStringLiteral("20_383/2001");
    // Derived rather than read: one municipal waste code in the report is enough to count as
    // taking part in the system.
    r.supZapojDoSystemu = root.Pocet(prodxml::kKomunalniOdpady) > 0;
    r.supPoznamka = root.Text(prodxml::kPoznamka);

    try {
        const TDSXml udaje = root.Najdi(QStringLiteral("sekce1/provozovnaOstatni/udajeOObecnimSystemuNakladani"));
        // True is the starting value and stays when the report has Sekce5 but no VyberAnoNe
        // choice. With the choice present, or without Sekce5, the value of vyberAnoNe decides, and
        // a text that is no truth value ends in the handler as false.
        r.supObecKomunal = true;
        if (p_ObsahujeElement(udaje.dom(), QStringLiteral("VyberAnoNe")) ||
            !p_ObsahujeElement(root.dom(), QStringLiteral("Sekce5")))
            r.supObecKomunal = udaje.Bool(QStringLiteral("vyberAnoNe"));
    } catch (const DAerror::EConvertError&) {
        r.supObecKomunal = false;  // no truth value there: no municipal system
    }
    if (r.supObecKomunal) {
        const TDSXml s = root.Najdi(prodxml::kSystemObce);
        // Each of the four values has its own try block so that one unreadable value keeps its
        // default without costing the others. They are read only when the municipal system
        // applies.
        try {
            r.supList5Puvodci = QString::number(s.Int(QStringLiteral("pocetPuvodcu")));
        } catch (const DAerror::EConvertError&) {
            // Not a number: the default stays.
        }
        try {
            r.supList5Komunal = s.Bool(QStringLiteral("platbaObcanuPodleMnozstvi"));
        } catch (const DAerror::EConvertError&) {
            // Not a Boolean: the default stays.
        }
        try {
            r.supList5Stavebni = s.Bool(QStringLiteral("nastavenSystemNakladani"));
        } catch (const DAerror::EConvertError&) {
            // Not a Boolean: the default stays.
        }
        try {
            r.supList5Textil = s.Bool(QStringLiteral("sberTextilu"));
        } catch (const DAerror::EConvertError&) {
            // Not a Boolean: the default stays.
        }
    }

    // The meta information is read for a bulk import only; otherwise these parameters keep what
    // was set above.
    if (HromadnyImport) DS_CtiMetaInfoProdukce(root, r);
    return r;
}

// Tells whether the reporter runs a facility whose scope has the code 3.1.3, in two queries: the
// first finds the operator and facility records for the year, the second looks for the code in
// their scope. Any obstacle, such as no DUNSEL connection, no facility number, no matching record
// or an exception, gives false, so the import goes on without the mark.
bool TDS2012_prod::p_JeZarizeni313(const TDS2012Subjekt& pSubjekt) {
    try {
        if (FDbDunsel == nullptr || !FDbDunsel->connected()) return false;
        // The number is held as an integer and has lost its leading zeros, while the query
        // compares text: 123456 has to become "00123456" to match.
        const QString ico = RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(pSubjekt.subjekt.uICO), 8);
        const QString icz = pSubjekt.subjekt.uIcz;
        if (icz.isEmpty()) return false;
        const int rok = Xml_F_ODP_PROD().Int(prodxml::kRok);
        // The region comes from the program's own database FDb, not from DUNSEL. It narrows the
        // operators below to that region or to those registered for 'CZ'.
        const QString kraj = DIdedi::DA_SqlGetString(QStringLiteral("select NUTS4 from ZUJ where NUTS5 = :ZUJ"), FDb,
                                                     QString(), nullptr,
                                                     {{QStringLiteral("ZUJ"), pSubjekt.subjekt.uNUTS5}});
        QString idZrsp, idZariz;
        // Validity is compared by whole years with both ends included and null as open: a record
        // valid from November 2015 to February 2018 matches the years 2015 to 2018. At most one
        // record is taken.
        DIdedi::DA_SqlGetValues(
            QStringLiteral("select first 1 p.ZRSP_ID, p.ZRSP_IDZARIZ from ZRZPROVOZOVATEL p "
                           "join ZARIZ z on p.ZRSP_IDZARIZ = z.ZRZ_ID "
                           "where (p.ZRSP_PLATNOSTOD is null or extract(year from p.ZRSP_PLATNOSTOD) <= :ROK1) "
                           "and (p.ZRSP_PLATNOSTDO is null or extract(year from p.ZRSP_PLATNOSTDO) >= :ROK2) "
                           "and p.ZRSP_PROVOZOVATELIC = :ICO and z.ZRZ_IDENT = :ICZ "
                           "and (p.ZRSP_KRAJ = :KRAJ or p.ZRSP_KRAJ = 'CZ') and z.ZRZ_TYP = 'Z'"),
            FDbDunsel,
            {{QStringLiteral("ROK1"), rok},
             {QStringLiteral("ROK2"), rok},
             {QStringLiteral("ICO"), ico},
             {QStringLiteral("ICZ"), icz},
             {QStringLiteral("KRAJ"), kraj}},
            idZrsp, idZariz);
        if (idZrsp.isEmpty() || idZariz.isEmpty()) return false;
        return DIdedi::DA_SqlExists(
            QStringLiteral("select 1 from ZRZROZSAH r join ZKATALOG k on r.ZRRO_IDZKATALOG = k.ZKTL_ID "
                           "where r.ZRRO_IDZARIZ = :ZARIZ and r.ZRRO_IDZRSP = :ZRSP and k.ZKTL_KOD = '3.1.3'"),
            FDbDunsel, {{QStringLiteral("ZARIZ"), idZariz.toLongLong()}, {QStringLiteral("ZRSP"), idZrsp.toLongLong()}});
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Zařízení 3.1.3 nelze ověřit v DUNSEL"));
        return false;
    }
}

// --- The import ------------------------------------------------------------------

namespace {
// A report number: "." read as ","; 0 when it is no number.
// The plain form of a report's quantity, "[-]digits[.digits]", read straight from its
// characters (correctly rounded, as toDouble reads it); false for any other text.
bool prosteCislo(QStringView pText, double& pHodnota) {
    // Texts of 32 or more characters do not fit and are left to the slower conversion in
    // cisloZTextu. The characters are copied because from_chars needs char, not UTF-16.
    char znaky[32];
    const qsizetype n = pText.size();
    if (n == 0 || n >= qsizetype(sizeof znaky)) return false;
    qsizetype i = 0;
    if (pText[0] == u'-') znaky[i++] = '-';
    // Copies a run of digits and tells whether there was at least one. Thus "-" alone, ".5" and
    // "5." are refused here and go to the general conversion.
    const auto cislice = [&] {
        const qsizetype od = i;
        while (i < n && pText[i] >= u'0' && pText[i] <= u'9') {
            znaky[i] = char(pText[i].unicode());
            ++i;
        }
        return i > od;
    };
    if (!cislice()) return false;
    if (i < n && pText[i] == u'.') {
        znaky[i++] = '.';
        if (!cislice()) return false;
    }
    // Anything left over, such as a blank, an exponent or a comma, means the text is not in the
    // plain form.
    if (i != n) return false;
    const auto [konec, chyba] = std::from_chars(znaky, znaky + n, pHodnota);
    return chyba == std::errc() && konec == znaky + n;
}

double cisloZTextu(QString pText) {
    bool ok = false;
    double v = 0;
    const QStringView text = QStringView(pText).trimmed();
    if (text.isEmpty()) return 0;  // a missing quantity
    if (prosteCislo(text, v)) return v;
    // Without a comma the text already has its one separator: read as it is, no copy
    // (this runs for the quantities of every balance line).
    if (!pText.contains(QLatin1Char(','))) {
        v = QStringView(pText).trimmed().toDouble(&ok);
        return ok ? v : 0;
    }
    // Both separators end up as points: "12,5" becomes "12.5" and reads as 12.5. A text with both
    // kinds, such as "1.234,5", becomes "1.234.5", which is no number and gives 0.
    pText.replace(QLatin1Char('.'), QLatin1Char(','));
    pText.replace(QLatin1Char(','), QLatin1Char('.'));
    v = pText.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

}  // namespace

// The fraction is cut off, not rounded: "12,9" gives 12 and "-12,9" gives -12. Empty or unreadable
// text gives 0.
qint64 TDS2012_prod::p_TextNaCeleCislo(const QString& pText) { return static_cast<qint64>(cisloZTextu(pText)); }

TDS2012Odpad TDS2012_prod::GetOdpadFromOdpadSeq(qint64 OhlasovatelIdSub, const QString& KodOdpadu,
                                                const QString& NazevOdpadu, const QString& KategorieOdpadu,
                                                const TDSXml& Bilance) {
    TDS2012Odpad r;
    r.Init();
    // The first child of each name the line is read from, in one walk over its children
    // (this runs for every balance line of the report).
    enum { kPartner, kNakladani, kMnozstvi, kPred, kPo, kPocet };
    static const QString nazvy[kPocet] = {QStringLiteral("partnerIndex"), QStringLiteral("kodZpusobuNakladani"),
                                          QStringLiteral("mnozstviOdpadu"), QStringLiteral("osvedceniPred01012016"),
                                          QStringLiteral("osvedceniPo01012016")};
    QDomElement deti[kPocet];
    for (QDomElement e = Bilance.dom().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString jmeno = e.tagName();
        for (int k = 0; k < kPocet; ++k)
            if (deti[k].isNull() && jmeno == nazvy[k]) {
                deti[k] = e;
                break;
            }
    }
    const TDSXml partner(deti[kPartner]), pred(deti[kPred]), po(deti[kPo]);
    // The text of the first child of each name, in one walk over the children (as Text
    // reads one step of a path).
    const auto texty = [](const QDomElement& pRodic, std::initializer_list<QStringView> pJmena,
                          QString* pTexty) {
        const qsizetype n = qsizetype(pJmena.size());
        qsizetype zbyva = n;
        bool nalezeno[4] = {};
        for (QDomElement e = pRodic.firstChildElement(); zbyva > 0 && !e.isNull(); e = e.nextSiblingElement()) {
            const QString jmeno = e.tagName();
            for (qsizetype k = 0; k < n; ++k)
                if (!nalezeno[k] && jmeno == pJmena.begin()[k]) {
                    nalezeno[k] = true;
                    pTexty[k] = DS_TextPrvku(e);
                    --zbyva;
                    break;
                }
        }
    };
    QString kodNakl, mnozstvi[2];
    texty(deti[kNakladani], {u"kod"}, &kodNakl);
    texty(deti[kMnozstvi], {u"celkem", u"zTohoDleSloupce7"}, mnozstvi);
    // An index that does not read names no partner here; the import refuses it before
    // (DS_KontrolujCisla).
    if (!partner.isNull()) DS_CtiIndexPartnera(DS_TextPrvku(partner.dom()), r.partnerIndex);
    r.idSub = OhlasovatelIdSub;
    r.kodOdp = KodOdpadu;
    r.ktg = p_KategorieZXml(KategorieOdpadu);
    r.kodNakl = kodNakl;
    // A missing or unreadable quantity becomes 0 here. Unreadable ones are meant to be caught
    // earlier by the number check, which lists the same two elements.
    r.mnPlus = cisloZTextu(mnozstvi[0]);
    r.mnMinus = cisloZTextu(mnozstvi[1]);
    r.upres = p_UpresneniZXml(NazevOdpadu);
    // The certificate from before 2016 takes precedence; the later one is used only when that is
    // empty. The number is cut to 20 characters.
    QString osv = pred.Text(QStringLiteral("cisloOsvedceni"));
    if (osv.isEmpty()) osv = po.Text(QStringLiteral("cisloOsvedceni"));
    r.osvedceni = osv.left(20);
    return r;
}

// Answers whether a waste line names this partner, and answers yes only once: the index is removed
// with the answer. A second partner element with the same index is therefore skipped, as is a
// partner no line refers to.
bool TDS2012_prod::p_PartnerJeOdkazovan(qint64 pIndex) {
    // In the import from the file Import2MemTable has already made the set and filled it line by
    // line. Otherwise it is built here on the first question, from the waste table, which must be
    // complete by then.
    if (!FPartnerIndexList) {
        FPartnerIndexList = std::make_unique<QSet<qint64>>();
        // The column is looked up once instead of by name in every row; when the lookup fails the
        // name is used. Walking the table moves its cursor, so it is set back to the first row
        // afterwards.
        const int pole = memOdp->fieldIndex(QStringLiteral("partnerIndex"));
        for (memOdp->first(); !memOdp->eof(); memOdp->next()) {
            const QVariant v = pole < 0 ? memOdp->value(QStringLiteral("partnerIndex")) : memOdp->value(pole);
            if (!v.isNull()) FPartnerIndexList->insert(v.toLongLong());
        }
        memOdp->first();
    }
    return FPartnerIndexList->remove(pIndex);
}

void TDS2012_prod::p_ProjdiSeznamy(const std::function<void(const TDSXml&)>& pOdpad,
                                   const std::function<void()>& pPartneriOd,
                                   const std::function<void(const TDSXml&)>& pPartner,
                                   const std::function<void(bool pCely)>& pHlava) {
    // Both ways keep one order: all wastes, then pPartneriOd once, then the partners. The partner
    // step depends on it, as it needs the indexes gathered from the wastes. With the lists in the
    // document pHlava is not called, so the caller has to read the reporter itself.
    if (!FSeznamyZeSouboru) {
        for (TDSXml e = Xml_F_ODP_PROD().Prvni(prodxml::kOdpad); !e.isNull(); e = e.Dalsi()) pOdpad(e);
        pPartneriOd();
        for (TDSXml e = Xml_F_ODP_PROD().Prvni(prodxml::kPartner); !e.isNull(); e = e.Dalsi()) pPartner(e);
        return;
    }
    // One walk of the file (in the one pass the document comes with it).
    DS_ProjdiSeznamySouboru(
        FXmlFile, FSeznamy, FJedenPruchod,
        [this](const QDomDocument& pDokument) {
            FDokument = pDokument;
            p_PoNacteni();
        },
        pHlava, [&](int, const TDSXml& e, const QString&) { pOdpad(e); }, pPartneriOd, pPartner);
}

int TDS2012_prod::p_PocetSeznamu(const QString& pCesta) const {
    if (!FSeznamyZeSouboru) return Xml_F_ODP_PROD().Pocet(pCesta);
    // Any path other than that of the wastes is taken as the partners.
    return FSeznamy.Pocty.value(pCesta == prodxml::kOdpad ? 0 : 1);
}

bool TDS2012_prod::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad pJePovolenyOdpad) {
    // The lists of section 2 are read from the file as the import goes.
    if (!p_ImportSeznamuZeSouboru(ImportDatabase, [&](TDS2012Subjekt& ohlasovatel) {
            return Import2Db(ImportDatabase, ohlasovatel, pJePovolenyOdpad);
        }))
        return false;
    p_NastavProgress(QStringLiteral("Dokončuje se import ..."), 0);
    return true;
}

bool TDS2012_prod::Import2MemTable(TDS2012Subjekt& Ohlasovatel) {
    Ohlasovatel.Clear();
    if (!TDS2012::Import2MemTable(Ohlasovatel)) return false;
    // Ends the import by an exception with an empty text, since a plain return from inside the
    // walk's callbacks would only leave the callback.
    const auto odmitnuto = [] { throw DAerror::Exception(QString()); };

    const int odpadu = p_PocetSeznamu(prodxml::kOdpad);
    // The reporter before the wastes: in the one pass of the file it is read once the
    // document holds what precedes the lists (section 1), its report parameters (which
    // read section 5 too) once the document is whole.
    const auto ohlasovatel = [&] {
        DS_ImportOhlasovateleProdukce(*this, Xml_F_ODP_PROD(), Ohlasovatel, [&] {
            if (!FJedenPruchod) return GetSubParamsFromOhlasovatel(Ohlasovatel);
            TDS2012SubParams r;
            SubParams_Init(r);
            return r;
        });
        p_Log(QStringLiteral("Import Odpadů"));
        p_NastavProgressMaximum(odpadu);
    };
    // Outside the single pass the document is already there, so the reporter is read at once.
    if (!FJedenPruchod) ohlasovatel();
    int i = 0;
    int j = 0;
    // The import from the file keeps the lines apart until the subjects are stored
    // (p_UlozBilanceZeSouboru): in memory only the partners they name.
    const bool bilancePozdeji = FSeznamyZeSouboru;
    // The partner set is made here in advance so that p_PartnerJeOdkazovan does not build it from
    // memOdp, which gets no lines in this mode.
    if (bilancePozdeji) {
        p_ZacniOdkladatBilance(1);
        FPartnerIndexList = std::make_unique<QSet<qint64>>();
    }
    p_ProjdiSeznamy(
        [&](const TDSXml& odpad) {
            // Shows progress for every tenth waste, beginning with the first. The counter has
            // already moved on, so i - 1 is the zero-based number of the current one: 0, 10, 20
            // and so on.
            if (i++ % 10 == 0) p_NastavProgress(QStringLiteral("Probíhá import odpadů ..."), i - 1);
            const QString kod = odpad.Text(QStringLiteral("katalogoveCisloOdpadu/kod"));
            const QString nazev = odpad.Text(QStringLiteral("katalogoveCisloOdpadu/nazev"));
            const QString kategorie = odpad.Text(QStringLiteral("kategorieOdpaduVyberVycet"));
            // Each balance line becomes a record of its own. It either goes straight into the
            // waste table or is put aside, with its partner index noted for the partner list that
            // follows.
            for (TDSXml b = odpad.Prvni(prodxml::kBilance); !b.isNull(); b = b.Dalsi()) {
                const TDS2012Odpad o = GetOdpadFromOdpadSeq(Ohlasovatel.subjekt.uIdSub, kod, nazev, kategorie, b);
                if (!bilancePozdeji) {
                    p_ImportOdpadu(memOdp, o, Ohlasovatel);
                    continue;
                }
                p_OdlozBilanci(0, o);
                FPartnerIndexList->insert(o.partnerIndex);
            }
        },
        [&] {
            const int partneru = p_PocetSeznamu(prodxml::kPartner);
            p_Log(QStringLiteral("Import Partnerů (%1)").arg(partneru));
            p_NastavProgressMaximum(partneru);
        },
        [&](const TDSXml& partner) {
            if (j++ % 20 == 0) p_NastavProgress(QStringLiteral("Probíhá import partnerů ..."), j - 1);
            const qint64 index = DS_IndexZeSeznamuPartneru(partner.dom());
            // Partners that no line names are passed over before their address is read; the
            // progress still counts them.
            if (!p_PartnerJeOdkazovan(index)) return;
            TDS2012Subjekt s;
            s.Clear();
            s = GetSubjektFromPartner(partner.Najdi(QStringLiteral("partner")), index);
            if (!p_ImportSubjektu(s)) odmitnuto();
        },
        [&](bool pCely) {
            if (!pCely) {
                ohlasovatel();
                return;
            }
            KontrolujCislaImportu();
            DS_ParametryOhlasovateleProdukce(Xml_F_ODP_PROD(), Ohlasovatel, GetSubParamsFromOhlasovatel(Ohlasovatel));
        });
    // The checks below have to see all rows, so any filter on the waste table is removed first.
    memOdp->setFiltered(false);
    memOdp->setFilter(nullptr);

    p_Log(QStringLiteral("Kontrola podle DUNSEL"));
    if (FDunselAvailable && !p_KontrolaSubjektuDleDunsel())
        throw DAerror::Exception(QStringLiteral("Chyba při opravě subjektů!"));
    p_Log(QStringLiteral("Kontrola sídel"));
    if (!p_KontrolaSidelSubjektu()) return false;
    p_Log(QStringLiteral("Kontrola povinných údajů"));
    p_NastavProgress(QStringLiteral("Probíhá kontrola povinných údajů ..."), 0);
    if (!p_KontrolaVyplneniZuj()) return false;
    p_Log(QStringLiteral("Kontrola odpadů"));
    // With the lines in memory the check of wastes against partners is the last step and its
    // result is the method's.
    if (!bilancePozdeji) return p_KontrolaPartneruOdpadu(memSub, memOdp, memPartIdxImp);
    // Every partner the lines name is there before anything is stored, as when the lines
    // are checked in the table: the first line of a missing one names it.
    p_KontrolaOdkazuPartneru(FSeznamy);
    return true;
}

bool TDS2012_prod::Import2Db(db::Database* ImportDatabase, TDS2012Subjekt& Ohlasovatel,
                             TJePovolenyOdpad pJePovolenyOdpad) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    // The lines put aside are stored through this callback, handed to DS_UlozPracovniTabulky only
    // when they were read from the file. Otherwise an empty function is passed, as the lines are
    // in the waste table.
    const auto bilance = [&] { return p_UlozOdlozeneBilance(ImportDatabase, Ohlasovatel, pJePovolenyOdpad); };
    if (!DS_UlozPracovniTabulky(*this, ImportDatabase, Ohlasovatel, pJePovolenyOdpad,
                                FSeznamyZeSouboru ? std::function<bool()>(bilance) : std::function<bool()>()))
        return false;
    p_Log(QStringLiteral("Import HLAS_COV"));
    if (!p_ImportKaluCov(Ohlasovatel, ImportDatabase)) return false;
    // Sludge is stored for both supported database types, but municipal codes and landfill data
    // only for dbtTlm. For others the import ends here as a success. A step that returns false
    // keeps the later ones from running.
    if (RUdurov::DA_GetDbTyp(FDb, false) != RUdurov::dbtTlm) return true;
    p_Log(QStringLiteral("Import komunálních odpadů"));
    if (!p_ImportKomunalnichOdpadu(Ohlasovatel, ImportDatabase)) return false;
    p_Log(QStringLiteral("Import skládek"));
    return p_ImportSkladky(Ohlasovatel, ImportDatabase);
}

// Writes one row per sludge element, to HLAS_COV for dbtTlm and to KAL for dbtVazivir. The column
// list is built from one table for both, then the values are collected by column name and bound.
// An exception shows a warning and returns false.
bool TDS2012_prod::p_ImportKaluCov(const TDS2012Subjekt& Ohlasovatel, db::Database* ImportDatabase) {
    if (FDokument.isNull()) return false;
    try {
        db::Transaction* tr = ImportDatabase->defaultTransaction();
        db::TransactionGuard guard(tr);
        db::Query q(tr);
        const TDSXml root = Xml_F_ODP_PROD();
        const int pocet = root.Pocet(prodxml::kKal);
        // element, HLAS_COV column, KAL column (empty: not stored), integer
        struct TSloupec {
            const char* prvek;
            const char* tlm;
            const char* nerta;
            bool cele;
        };
        // An empty third name means that KAL has no such column and the value is dropped there.
        // The names do not always tell the content: for salmonella the positive count goes to
        // SALMONELLA_MIN and the negative one to SALMONELLA_MAX.
        static const TSloupec sloupce[] = {
            {"ph", "PH", "KAL_PH", false},
            {"susina", "SUSINA", "KAL_SUSINA", false},
            {"cd", "CD", "KAL_CD", false},
            {"cu", "CU", "KAL_CU", false},
            {"hg", "HG", "KAL_HG", false},
            {"pb", "PB", "KAL_PB", false},
            {"zn", "ZN", "KAL_ZN", false},
            {"as", "AST", "KAL_AS", false},
            {"cr", "CR", "KAL_CR", false},
            {"ni", "NI", "KAL_NI", false},
            {"aox", "AOX", "KAL_AOX", false},
            {"pcb", "PCB", "KAL_PCB", false},
            {"pau", "PAU", "", false},
            {"uvedenyKod", "KOD_ODP", "", false},
            {"typSubjektu", "TYPSUBJEKTU", "", false},
            {"mikrobiologickeUkazateleKalu/enterokoky/minHodnota", "ENTEROKOK_MIN", "KAL_ENTMIN", true},
            {"mikrobiologickeUkazateleKalu/enterokoky/maxHodnota", "ENTEROKOK_MAX", "KAL_ENTMAX", true},
            {"mikrobiologickeUkazateleKalu/escherichiaColi/minHodnota", "ESCHERICHIACOLI_MIN", "", true},
            {"mikrobiologickeUkazateleKalu/escherichiaColi/maxHodnota", "ESCHERICHIACOLI_MAX", "", true},
            {"termotolerantniKoliformnBakterie/minHodnota", "TERMOBAK_MIN", "KAL_TKBMIN", true},
            {"termotolerantniKoliformnBakterie/maxHodnota", "TERMOBAK_MAX", "KAL_TKBMAX", true},
            {"salmonellaSP/pozitivni", "SALMONELLA_MIN", "KAL_SALPOZITIV", true},
            {"salmonellaSP/negativni", "SALMONELLA_MAX", "KAL_SALNEGATIV", true},
        };
        for (int k = 0; k < pocet; ++k) {
            const bool tlm = FDbType == RUdurov::dbtTlm;
            // Tested inside the loop, so an unsupported database type is an error only when the
            // report has sludge; without any the method succeeds.
            if (!tlm && FDbType != RUdurov::dbtVazivir)
                throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze importovat kaly."));
            QStringList nazvy;
            QMap<QString, QVariant> hodnoty;
            if (tlm) {
                nazvy << QStringLiteral("ID_SUB") << QStringLiteral("ROK");
            } else {
                nazvy << QStringLiteral("KAL_FIRKOD") << QStringLiteral("KAL_FIRZUJ") << QStringLiteral("KAL_FIRPRO")
                      << QStringLiteral("KAL_ROK");
            }
            for (const TSloupec& s : sloupce) {
                const QString sl = QString::fromLatin1(tlm ? s.tlm : s.nerta);
                if (!sl.isEmpty()) nazvy << sl;
            }
            if (tlm)
                nazvy << QStringLiteral("PRILOHA");
            else
                nazvy << QStringLiteral("KAL_POZN");
            // Every column starts as null, so a value missing from the report is stored as null
            // and not as 0. KAL_POZN gets no value later and always goes in as null.
            for (const QString& n : nazvy) hodnoty.insert(n, QVariant());

            const TDSXml r = root.Polozka(prodxml::kKal, k);
            bool nejakaHodnota = false;
            for (const TSloupec& s : sloupce) {
                const QString sl = QString::fromLatin1(tlm ? s.tlm : s.nerta);
                if (sl.isEmpty()) continue;
                const QString prvek = QString::fromLatin1(s.prvek);
                if (s.cele) {
                    int v = 0;
                    if (r.TryInt(prvek, v)) {
                        hodnoty[sl] = v;
                        nejakaHodnota = true;
                    }
                } else {
                    // These values, the measured ones included, are bound as the text of the
                    // report; only the integer columns are converted here.
                    const QString t = r.Text(prvek);
                    if (!t.isEmpty()) {
                        hodnoty[sl] = t;
                        nejakaHodnota = true;
                    }
                }
            }
            if (tlm) {
                try {
                    const QString t = r.Text(QStringLiteral("volbaProMikrobiologickeUkazatele"));
                    hodnoty[QStringLiteral("PRILOHA")] = t;
                    if (!t.isEmpty()) nejakaHodnota = true;
                } catch (const DAerror::Exception&) {
                    DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Volbu mikrobiologických ukazatelů hlášení nelze přečíst"));
                    // An unreadable choice leaves the annex empty.
                }
            }
            // An element with no value at all ends the loop: nothing after it is stored, and the
            // rows inserted before it are still committed. The key columns are filled only below
            // this line, so they do not count as values.
            if (!nejakaHodnota) break;
            if (tlm) {
                hodnoty[QStringLiteral("ID_SUB")] = Ohlasovatel.subjekt.uIdSub;
                hodnoty[QStringLiteral("ROK")] = gRokDS;
            } else {
                // KAL has no ID_SUB: the reporter is identified there by code, territorial unit
                // and establishment, together with the year.
                QString kod, zuj, pro;
                p_GetIdentifikaceSubjektu(Ohlasovatel.subjekt, kod, zuj, pro);
                hodnoty[QStringLiteral("KAL_FIRKOD")] = kod.trimmed();
                hodnoty[QStringLiteral("KAL_FIRZUJ")] = zuj;
                hodnoty[QStringLiteral("KAL_FIRPRO")] = pro;
                hodnoty[QStringLiteral("KAL_ROK")] = gRokDS;
            }
            QStringList parametry;
            for (const QString& n : nazvy) parametry << QLatin1Char(':') + n;
            q.setSql(QStringLiteral("insert into %1 (%2) values (%3)")
                         .arg(tlm ? QStringLiteral("HLAS_COV") : QStringLiteral("KAL"), nazvy.join(QStringLiteral(", ")),
                              parametry.join(QStringLiteral(", "))));
            for (const QString& n : nazvy) q.setParam(n, hodnoty.value(n));
            q.execQuery();
        }
        commitUvnitrImportu(guard);
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání kalů ČOV do databáze!\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TDS2012_prod::p_ImportKomunalnichOdpadu(const TDS2012Subjekt& Ohlasovatel, db::Database* ImportDatabase) {
    if (FDokument.isNull()) return false;
    try {
        db::Transaction* tr = ImportDatabase->defaultTransaction();
        db::TransactionGuard guard(tr);
        db::Query q(tr);
        // There is no matching clause, so the database finds an existing row by the table's
        // primary key.
        q.setSql(QStringLiteral("update or insert into SUB_ODP_KOMUNAL (ID_SUB, KOD_ODP) values (:ID_SUB, :KOD_ODP)"));
        const TDSXml root = Xml_F_ODP_PROD();
        const int pocet = root.Pocet(prodxml::kKomunalniOdpady);
        for (int m = 0; m < pocet; ++m) {
            q.setParam(QStringLiteral("ID_SUB"), Ohlasovatel.subjekt.uIdSub);
            q.setParam(QStringLiteral("KOD_ODP"), root.Polozka(prodxml::kKomunalniOdpady, m).Text(QStringLiteral("kod")));
            q.execQuery();
            commitUvnitrImportu(guard);
        }
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání komunálních odpadů do databáze!\r\n") +
                           QString::fromUtf8(e.what()));
        return false;
    }
}

// Collects the landfill values in one record, stores it through TSkladkySub and then adds the
// attached copy in a separate statement. An unreadable value is skipped with a log entry, but a
// failed storing shows a warning and returns false.
bool TDS2012_prod::p_ImportSkladky(const TDS2012Subjekt& Ohlasovatel, db::Database* ImportDatabase) {
    TParametrySkladky p;
    p.Clear();
    try {
        const TDSXml root = Xml_F_ODP_PROD();
        // The zero section counts only when it has a child element; text or blanks alone do not
        // make it present. Its values lie one level deeper, in "tabulka1", and t then points
        // there, so the paths below are the same in both cases.
        const bool nulove = root.HasChildNodes(prodxml::kSkladkaNulova) &&
                            root.Najdi(prodxml::kSkladkaNulova).dom().firstChildElement().isElement();
        const TDSXml t = root.Najdi(nulove ? prodxml::kSkladkaNulova + QStringLiteral("/tabulka1") : prodxml::kSkladka);
        // Takes one assignment at a time, so an unreadable value leaves just its own field as
        // Clear set it. Only DAerror::Exception is held back; other exceptions reach the outer
        // handler and end the step.
        const auto hlidane = [](const std::function<void()>& f) {
            try {
                f();
            } catch (const DAerror::Exception&) {
                DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Hodnotu hlášení skládky nelze přečíst"));
                // A value that cannot be read is left out.
            }
        };
        const QString vyber = QStringLiteral("skladky/skladkaOdpVyber");
        hlidane([&] { p.Tab1.FinRezerva = cisloZTextu(t.Text(QStringLiteral("stavFinancniRezervy"))); });
        hlidane([&] { p.Tab1.ZaplacenePoplatky = cisloZTextu(t.Text(QStringLiteral("zaplacenePoplatky"))); });
        hlidane([&] { p.Tab1.PrilohaNazevSouboru = t.Text(QStringLiteral("kopieVypisu/fileName")); });
        hlidane([&] {
            p.Tab1.Viceskupinova = p_ObsahujeElement(t.Najdi(vyber).dom(), QStringLiteral("viceskupinova"));
        });
        hlidane([&] {
            QString o = t.Text(vyber + QStringLiteral("/standardni/skladkaStandardniVyberVycet"));
            // Only the first underscore is changed: "A_B_1" becomes "A-B_1".
            const int i = o.indexOf(QLatin1Char('_'));
            if (i >= 0) o[i] = QLatin1Char('-');
            p.Tab1.JS_OZNACENI = o;
        });
        const QString kap = vyber + QStringLiteral("/standardni/skladkaOdpKapacita/");
        hlidane([&] { p.Tab1.JS_VK_M3 = p_TextNaCeleCislo(t.Text(kap + QStringLiteral("volnaKapacitaM3"))); });
        hlidane([&] { p.Tab1.JS_VK_T = p_TextNaCeleCislo(t.Text(kap + QStringLiteral("volnaKapacitaT"))); });
        // Gives the capacity path of one group, for example ".../viceskupinova/sio/je/kapacita/".
        // The volumes are whole numbers, so "1500,75" is stored as 1500.
        const auto vs = [&](const char* sk) {
            return vyber + QStringLiteral("/viceskupinova/%1/je/kapacita/").arg(QLatin1String(sk));
        };
        hlidane([&] { p.Tab1.VS_SIO_VK_M3 = p_TextNaCeleCislo(t.Text(vs("sio") + QStringLiteral("volnaKapacitaM3"))); });
        hlidane([&] { p.Tab1.VS_SIO_VK_T = p_TextNaCeleCislo(t.Text(vs("sio") + QStringLiteral("volnaKapacitaT"))); });
        hlidane([&] { p.Tab1.VS_SOO_VK_M3 = p_TextNaCeleCislo(t.Text(vs("soo") + QStringLiteral("volnaKapacitaM3"))); });
        hlidane([&] { p.Tab1.VS_SOO_VK_T = p_TextNaCeleCislo(t.Text(vs("soo") + QStringLiteral("volnaKapacitaT"))); });
        hlidane([&] { p.Tab1.VS_SNO_VK_M3 = p_TextNaCeleCislo(t.Text(vs("sno") + QStringLiteral("volnaKapacitaM3"))); });
        hlidane([&] { p.Tab1.VS_SNO_VK_T = p_TextNaCeleCislo(t.Text(vs("sno") + QStringLiteral("volnaKapacitaT"))); });
        // Only the base name of the copy is kept; the import never reads a named file.
        if (!p.Tab1.PrilohaNazevSouboru.isEmpty())
            p.Tab1.PrilohaNazevSouboru = p.Tab1.PrilohaNazevSouboru.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1);
        // Set without regard to what was read, so a record is handed over for storing even when
        // the report has no landfill values.
        p.Tab1.IsEmpty = false;

        if (!TSkladkySub().UlozeniParametru(p, ImportDatabase, Ohlasovatel.subjekt.uIdSub, quint16(gRokDS), false,
                                            FVImportu))
            throw DAerror::Exception(QStringLiteral("Parametry skládky nebyly uloženy."));
        // The copy is stored only outside the zero section, and only when both a file name and
        // content are present. This comes after the parameters, so for a row that exists already
        // the statement changes PRILOHA and leaves the values just stored alone.
        if (!nulove) {
            const QString data = t.Text(QStringLiteral("kopieVypisu/data"));
            if (!p.Tab1.PrilohaNazevSouboru.isEmpty() && !data.isEmpty()) {
                db::Transaction* tr = ImportDatabase->defaultTransaction();
                db::TransactionGuard guard(tr);
                db::Query q(tr);
                q.setSql(QStringLiteral("update or insert into SKLADKA_TAB1 (ID_SUB, ROK, PRILOHA) values (:ID_SUB, "
                                        ":ROK, :PRILOHA) matching (ID_SUB, ROK)"));
                q.setParam(QStringLiteral("ID_SUB"), Ohlasovatel.subjekt.uIdSub);
                q.setParam(QStringLiteral("ROK"), gRokDS);
                q.setParam(QStringLiteral("PRILOHA"), ZIRiraz::DA_DecodeBase64(data.toLatin1()));
                q.execQuery();
                commitUvnitrImportu(guard);
            }
        }
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při ukládání údajů skládky!\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}
