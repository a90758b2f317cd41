// uDSKompostarna: the composting report - loading, the readers, the import and the
// header dialog.
#include "uDSKompostarna.h"

#include <QApplication>
#include <QSet>
#include <cmath>
#include <functional>
#include <memory>

#include "AEdit.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fXmlHlavicka2012.h"
#include "TransactionGuard.h"
#include "uDSKontrolaCisel.h"
#include "uDSOdlozeneBilance.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

namespace {
// Imports a composting report from its XML file into the database and fills the header dialog from
// the same data. Import2Object loads the document or prepares its lists to be walked in the file.
// Import2Db then gathers the reporter and the partners as working subjects in memSub, checks them,
// gives them target identifiers and stores subjects, parameters, municipalities and quantities in
// that order. FJedenPruchod says that the document comes only with the walk, and FIdDlePartnera
// leads from a partner index to the stored subject, which is why quantities are written last.
const QString kZaklad = QStringLiteral("sekceZakladniUdaje/");
const QString kAdresa = QStringLiteral("adresa/adresaVyber/adresaNonIszr/adresaCr");
const QString kMnozstvi = QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq");
const QString kPartneri = QStringLiteral("sekceHlaseniMnozstvi/partnerSeq");
}  // namespace

// The quantities of an import kept apart in a work file until they are stored.
class TOdlozenaMnozstvi : public TOdlozeneZaznamy {
  public:
    // The stream holds bare values without names, so the order and types written here must match
    // those read in Projdi: qint32, double, qint64.
    void Pridej(const TKompostMnozstvi& m) {
        pridej([&m](QDataStream& s) { s << m.Poradi << m.Mnozstvi << m.PartnerIndex; });
    }
    void Projdi(const std::function<void(const TKompostMnozstvi&)>& pKazde) {
        projdi([&pKazde](QDataStream& s) {
            TKompostMnozstvi m;
            s >> m.Poradi >> m.Mnozstvi >> m.PartnerIndex;
            // A record that could not be read in full sets the stream status and is left out, not
            // handed on half filled.
            if (s.status() == QDataStream::Ok) pKazde(m);
            return true;
        });
    }
};

TDSKompostarna::TDSKompostarna(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                               TLogProcedure pLogProcedure, bool pPscCislem)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)), FPscCislem(pPscCislem) {}

TDSKompostarna::~TDSKompostarna() = default;

// Describes the report to the file walk: its root element, the message for another root, the
// quantity list with the kinds of its numbers, and the partner list. The paths are the constants
// that the reading of a loaded document uses too, and the number kinds are repeated in
// KontrolujCislaImportu, so a change to one place has to reach the other.
TDSSeznamySouboru TDSKompostarna::p_Seznamy() const {
    TDSSeznamySouboru s;
    s.Koren = QStringLiteral("F_ODP_KOMPOST");
    s.ChybaKorene = QStringLiteral("Soubor '%1' není hlášení kompostárny!");
    s.Odpady = {{kMnozstvi,
                 {{QStringLiteral("mnozstvi"), TDSDruhCisla::Mnozstvi},
                  {QStringLiteral("partnerIndex"), TDSDruhCisla::Index}}}};
    s.Partneri = kPartneri;
    return s;
}

bool TDSKompostarna::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    if (FSeznamyZeSouboru) {
        // The file just recognised is read once more, its document built while its lists
        // are walked (Import2Db); else the document of all but the lists is loaded.
        FSeznamy = p_Seznamy();
        FJedenPruchod = DS_PripravSeznamySouboru(FXmlFile, FSeznamy, FDokument);
        // In the one pass there is no complete document yet, so the year has to wait until the
        // walk in Import2Db delivers it. Otherwise it is read at once.
        if (!FJedenPruchod) p_PoNacteni();
        return true;
    }
    // Clears what an earlier load may have left, since KontrolujCislaImportu and Import2Db decide
    // by this flag whether a document must already be there.
    FJedenPruchod = false;
    FDokument = DS_NactiXmlDokument(FXmlFile);
    p_PoNacteni();
    return true;
}

void TDSKompostarna::p_PoNacteni() {
    // The year is read here already: one that is no year is named as the import names it.
    DS_KontrolujCisla(FDokument.documentElement(), {{kZaklad + QStringLiteral("rok"), TDSDruhCisla::Rok}});
    // Kept for the date of the stored quantities. The check above has to come first, so that a bad
    // year is reported with its path before GetRokHlaseni reads it as a number.
    FRokHlaseni = GetRokHlaseni();
}

void TDSKompostarna::KontrolujCislaImportu() const {
    // In the one pass the document comes with the walk, the quantities are checked as they come.
    if (FJedenPruchod && FDokument.isNull()) return;
    // The year was checked by Import2Object, which every import runs first.
    DS_KontrolujCisla(FDokument.documentElement(),
                      {{QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq/mnozstvi"), TDSDruhCisla::Mnozstvi},
                       {QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq/partnerIndex"), TDSDruhCisla::Index}});
}

int TDSKompostarna::GetRokHlaseni() { return Xml_ODP_KOMPOST().Int(kZaklad + QStringLiteral("rok")); }

QString TDSKompostarna::psc(const TDSXml& u) {
    // The choice is made once, by the derived edition through the constructor. Partner addresses,
    // reporter addresses and the header dialog all read postcodes through here and so treat them
    // alike.
    return FPscCislem ? u.CeleCislo(QStringLiteral("psc")) : u.Text(QStringLiteral("psc"));
}

void TDSKompostarna::adresa(const TDSXml& a, TDS2012XsdAdresaCr& pZaznam) {
    QString kod, nazev;
    // The report may name the municipality in two pairs, zuj and iczuj. Both are handed over and
    // one code with its name comes back in kod and nazev.
    p_GetZujKodANazev(a.CeleCislo(QStringLiteral("zujKod")), a.Text(QStringLiteral("zujNazev")),
                      a.CeleCislo(QStringLiteral("iczujKod")), a.Text(QStringLiteral("iczujNazev")), QString(), kod,
                      nazev);
    const QString zujNazev = a.Text(QStringLiteral("zujNazev"));
    // The name lookup needs a code. Without one the name written in the report is used as it is.
    const QString obec = kod.isEmpty() ? zujNazev : p_ZujNazevDleKodu(FDb, kod, zujNazev);
    p_VyplnXsdAdresaCr(pZaznam, kod, nazev, a.Text(QStringLiteral("ulice")),
                       a.CeleCislo(QStringLiteral("cisloDomovni")), a.Text(QStringLiteral("cisloOrientacni")),
                       a.Text(QStringLiteral("cisloPopisne")), obec, psc(a), a.Text(QStringLiteral("krajNazev")),
                       a.Text(QStringLiteral("krajKod")), a.Text(QStringLiteral("okresNazev")),
                       a.Text(QStringLiteral("okresKod")));
}

// Reads both addresses whichever subject is wanted. SidloProvoz then decides, through JeSidlo and
// the last call, whether the seat or the establishment is built. Nothing is kept between calls, so
// every call reads the document again and needs it loaded.
TSubjekt TDSKompostarna::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    const TDSXml root = Xml_ODP_KOMPOST();
    TDS2012XsdAdresaCr sidlo, provoz;
    sidlo.Init();
    provoz.Init();
    adresa(root.Najdi(kZaklad + QStringLiteral("ohlasovatel/") + kAdresa), sidlo);
    adresa(root.Najdi(kZaklad + QStringLiteral("provozovna/") + kAdresa), provoz);
    const TDSXml v = root.Najdi(kZaklad + QStringLiteral("ohlasovatel/spolecnostVyber"));
    TDS2012XsdSubjekt h;
    h.JeSidlo = SidloProvoz == subSidlo;
    p_NactiVyberSubjektu(v, h);
    h.sidlo_AdresaCr = sidlo;
    h.provoz_Nazev = root.Text(kZaklad + QStringLiteral("provozovna/nazev"));
    h.provoz_Icp = root.Text(kZaklad + QStringLiteral("provozovna/icp/icp"));
    h.provoz_AdresaCr = provoz;
    h.Poznamka = root.Text(kZaklad + QStringLiteral("poznamka"));
    return p_SubjektOhlasovatele(h, SidloProvoz);
}

TDS2012SubParams TDSKompostarna::p_NactiSubParams() {
    TDS2012SubParams r;
    r.Clear();
    p_CtiHlaseniVyplnil(Xml_ODP_KOMPOST().Najdi(kZaklad + QStringLiteral("hlaseniVyplnil")), r);
    // The report type is fixed here and not read from the file. It is set after Clear and after
    // the contacts are read.
    r.supTypHlaseni = QStringLiteral("35_273/2021");
    return r;
}

QList<TObecProKompostarnu> TDSKompostarna::p_NactiObce() {
    QList<TObecProKompostarnu> r;
    for (TDSXml o = Xml_ODP_KOMPOST().Prvni(kZaklad + QStringLiteral("proObce/obec")); !o.isNull(); o = o.Dalsi()) {
        TObecProKompostarnu obec;
        // The code goes through an integer, so the stored text has no leading zeros or blanks.
        obec.ZujKod = QString::number(o.Int(QStringLiteral("zujKod")));
        obec.ZujNazev = o.Text(QStringLiteral("zujNazev"));
        obec.Ico = static_cast<qint32>(celeNeboNula(o.Text(QStringLiteral("ic"))));
        r << obec;
    }
    return r;
}

// Serves the import from a loaded document only and holds the whole list in memory. The file walk
// calls p_Mnozstvi for one element at a time instead.
QList<TKompostMnozstvi> TDSKompostarna::p_NactiMnozstvi() {
    QList<TKompostMnozstvi> r;
    for (TDSXml m = Xml_ODP_KOMPOST().Prvni(kMnozstvi); !m.isNull(); m = m.Dalsi()) r << p_Mnozstvi(m);
    return r;
}

TKompostMnozstvi TDSKompostarna::p_Mnozstvi(const TDSXml& m, const QString& pMisto) {
    TKompostMnozstvi k;
    k.Poradi = m.Int(QStringLiteral("poradoveCislo"));
    const QString text = m.Text(QStringLiteral("mnozstvi"));
    // A blank amount is refused here with its own text, before Cislo is asked to read the same
    // element.
    if (text.trimmed().isEmpty()) throw DAerror::EConvertError(QStringLiteral("'%1' není platné číslo").arg(text));
    // Rounds to four decimals, halves away from zero: 1.23456 becomes 12345.6, then 12346, and is
    // stored as 1.2346.
    k.Mnozstvi = std::round(m.Cislo(QStringLiteral("mnozstvi")) * 10000.0) / 10000.0;
    // A missing index is refused as a balance line's, by the path it would have.
    k.PartnerIndex = DS_IndexZeSeznamuPartneru(m.dom(), pMisto);
    return k;
}

// Treats the partner as a municipality in every case. The values are collected in h, moved by
// p_VyplnXsdPartner into the initialised record x, and only x is turned into a subject. The index
// travels along, because the quantities refer to the partner by it.
TDS2012Subjekt TDSKompostarna::p_PartnerDoSubjektu(const TDSXml& pPartner, qint64 pIndex) {
    TDS2012XsdPartner x;
    x.Init();
    TDS2012XsdAdresaCr a;
    a.Init();
    const TDSXml obec = pPartner.Najdi(QStringLiteral("obec"));
    // When the element is missing or has no children, the address stays as Init left it.
    if (obec.HasChildNodes())
        p_VyplnAdresuPartnera(a, obec.CeleCislo(QStringLiteral("iczuj")), QString(), obec.Text(QStringLiteral("ulice")),
                              QString(), QString(), obec.Text(QStringLiteral("obecNazev")), psc(obec));
    TDS2012XsdPartner h;
    h.partnerIndex = pIndex;
    h.Obec = true;
    h.obec_Ic = obec.Text(QStringLiteral("ic"));
    h.obec_Nazev = obec.Text(QStringLiteral("nazev"));
    h.obec_AdresaCr = a;
    p_VyplnXsdPartner(x, h);
    return p_XsdPartnerDoSubjektu(x);
}

void TDSKompostarna::p_ImportPartneru() {
    int i = 0;
    for (TDSXml p = Xml_ODP_KOMPOST().Prvni(kPartneri); !p.isNull(); p = p.Dalsi()) p_ImportPartnera(p, i++);
}

void TDSKompostarna::p_ImportPartnera(const TDSXml& p, int i) {
    // The window is refreshed for entries 0, 20, 40 and so on, not for each one. The position
    // serves the progress only; the partner is identified by the index read below.
    if (i % 20 == 0) p_NastavProgress(QStringLiteral("Probíhá import partnerů ..."), i);
    const qint64 index = DS_IndexZeSeznamuPartneru(p.dom());
    TDS2012Subjekt s;
    s.Clear();
    s = p_PartnerDoSubjektu(p.Najdi(QStringLiteral("partner")), index);
    // There is no result to return a refusal through, neither to the loop nor to the walk of the
    // file, so an exception ends both.
    if (!p_ImportSubjektu(s)) throw DAerror::Exception(QString());
}

// Can answer only after p_PriradIdSubjektu has filled FIdDlePartnera. An index is looked up
// directly first and then through the table of merged partners: if 7 was entered as the same
// subject as 3, its row leads from 7 to 3 and the identifier of 3 is returned.
qint64 TDSKompostarna::p_IdSubPartnera(qint64 pPartnerIndex) {
    if (FIdDlePartnera.contains(pPartnerIndex)) return FIdDlePartnera.value(pPartnerIndex);
    // A partner entered as the same subject as an earlier one took its index.
    if (memPartIdxImp && memPartIdxImp->locate(QStringLiteral("partnerIndexOld"), pPartnerIndex))
        if (const auto it = FIdDlePartnera.constFind(memPartIdxImp->value(QStringLiteral("partnerIndexNew")).toLongLong());
            it != FIdDlePartnera.cend())
            return *it;
    throw DS_ChybaNenalezenyPartner(QString::number(pPartnerIndex), p_MistoOdkazuNaPartnera(pPartnerIndex, &FSeznamy));
}

// Maps every working number to a target number, rewrites memSub by that map, and takes out the
// rows the target already holds. It has to run after the last check that may add or change
// subjects, and before the subjects are saved or a partner is looked up.
qint64 TDSKompostarna::p_PriradIdSubjektu(db::Database* ImportDatabase, qint64 pIdOhlasovatele) {
    FIdDlePartnera.clear();
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    // Left open: the import ends it.
    if (!tr->active()) tr->start();
    const bool tlm = FDbType == RUdurov::dbtTlm;
    const auto cislo = [&](const QString& pSql, const QVariantMap& pParametry) -> qint64 {
        db::Query q(tr);
        q.setSql(pSql);
        for (auto it = pParametry.cbegin(); it != pParametry.cend(); ++it) q.setParam(it.key(), it.value());
        q.execQuery();
        // No row and a null value both give 0. The maximum over an empty SUBJEKT is null, so the
        // first import starts with no shift.
        return q.eof() || q.isNull(0) ? 0 : q.asInt64(0);
    };
    // With 500 as the highest stored identifier, working number 3 becomes 503. On other database
    // types the shift is 0 and working numbers stay as they are.
    const qint64 posun = tlm ? cislo(QStringLiteral("select max(ID_SUB) from SUBJEKT"), {}) : 0;
    // A filter still set would hide rows, and those would be neither mapped nor rewritten.
    memSub->setFiltered(false);
    memSub->setFilter(nullptr);
    const auto id = [this](const char* pPole) { return memSub->value(QString::fromLatin1(pPole)).toLongLong(); };
    const auto text = [this](const char* pPole) { return memSub->value(QString::fromLatin1(pPole)).toString(); };
    // Seats first, so that an establishment knows where its seat went.
    QHash<qint64, qint64> mapa;
    // Identifiers found in the target. An establishment is looked up only if its seat is among
    // them, and the rows carrying them are removed at the end.
    QSet<qint64> ulozene;
    for (const bool sidla : {true, false})
        for (memSub->first(); !memSub->eof(); memSub->next()) {
            const qint64 prac = id("idSub");
            // A row is a seat when it is its own seat. The first round takes these and the second
            // takes the rest, so each row is mapped once.
            if ((id("idSubSid") == prac) != sidla) continue;
            qint64 cil = 0;
            // Rows without an IČO or of type X are never matched with stored subjects and get a
            // new number each time.
            if (tlm && id("ico") > 0 && text("typSub") != QLatin1String("X")) {
                if (sidla)
                    cil = cislo(QStringLiteral("select first 1 ID_SUB from SUBJEKT where ICO = :ICO and KOD_PRO = '0' "
                                               "and ID_SUB = ID_SUBSID order by ID_SUB"),
                                {{QStringLiteral("ICO"), id("ico")}});
                else if (ulozene.contains(mapa.value(id("idSubSid"))))
                    cil = cislo(QStringLiteral("select first 1 ID_SUB from SUBJEKT where ID_SUBSID = :SID and "
                                               "KOD_PRO = :PRO and ID_SUB <> ID_SUBSID order by ID_SUB"),
                                {{QStringLiteral("SID"), mapa.value(id("idSubSid"))},
                                 {QStringLiteral("PRO"), text("kodPro")}});
            }
            // The result stays 0 when nothing was looked up or found. Only found identifiers enter
            // the set; a new number must not, or its row would be removed and never stored.
            if (cil > 0)
                ulozene.insert(cil);
            else
                cil = prac + posun;
            mapa.insert(prac, cil);
        }
    // The new identifiers into the table, negative for a while so that none meets a
    // working number not yet replaced; then the stored subjects leave the table (they are
    // not written again) and the signs turn back.
    const auto prepis = [&](const std::function<qint64(qint64)>& pId) {
        for (memSub->first(); !memSub->eof(); memSub->next()) {
            memSub->edit();
            memSub->setValue(QStringLiteral("idSub"), pId(id("idSub")));
            memSub->setValue(QStringLiteral("idSubSid"), pId(id("idSubSid")));
            memSub->post();
        }
    };
    // With a shift of 500, a working 3 found in the target as 120 becomes -120, and a new 4
    // becomes -504. Zero and negative values are left alone, and a seat number missing from the
    // map is shifted like a new one.
    prepis([&](qint64 v) { return v > 0 ? -mapa.value(v, v + posun) : v; });
    // Has to stand between the rewriting and the removal: the rows of subjects already stored are
    // about to go, and their partner indexes would be lost with them. The minus undoes the
    // temporary sign.
    for (memSub->first(); !memSub->eof(); memSub->next()) FIdDlePartnera.insert(id("partnerIndex"), -id("idSub"));
    for (const qint64 cil : ulozene)
        while (memSub->locate(QStringLiteral("idSub"), -cil)) memSub->remove();
    prepis([](qint64 v) { return v < 0 ? -v : v; });
    return mapa.value(pIdOhlasovatele, pIdOhlasovatele + posun);
}

// Wraps Import2Db in the single transaction, and that in the reading from the file. The second
// function drops the quantities kept apart, which nothing needs once the import has ended.
bool TDSKompostarna::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
    // The quantities and partners are read from the file as the import goes.
    return p_ZeSouboru([&] { return p_ImportVJedneTransakci(ImportDatabase, [&] { return Import2Db(ImportDatabase); }); },
                       [this] { FMnozstvi.reset(); });
}

bool TDSKompostarna::Import2Db(db::Database* ImportDatabase) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    // A missing document is accepted only in the one pass, where the walk supplies it.
    if (FDokument.isNull() && !FJedenPruchod) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    if (FDunselAvailable && FDbDunsel) {
        db::Transaction* t = FDbDunsel->defaultTransaction();
        if (!t) throw DAerror::Exception(QStringLiteral("Chyba připojení k databázi Dunsel!"));
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
    }
    // Lives through the whole import. Its identifier is a working number at first and is replaced
    // by the target one further down, where it becomes the key of the parameters, municipalities
    // and quantities.
    TDS2012Subjekt o;
    o.Clear();
    // The reporter, then the partners; false when the reporter is refused (after its box).
    const auto ohlasovatel = [&] {
        p_Log(QStringLiteral("Import Ohlašovatele"));
        o.subjekt = GetSubjektFromOhlasovatel(subProvoz);
        // Not a partner index of the report.
        o.partnerIndex = -1;
        if (!p_ImportSubjektu(o)) return false;
        o.subParams = p_NactiSubParams();
        p_Log(QStringLiteral("Import Partnerů"));
        return true;
    };
    if (!FSeznamyZeSouboru) {
        if (!ohlasovatel()) return false;
        p_ImportPartneru();
    } else {
        // One walk of the file: the quantities kept apart, every partner among the
        // subjects as it comes (in the one pass the reporter once section 1 is read).
        if (!FJedenPruchod && !ohlasovatel()) return false;
        p_ZacniOdkladatBilance(0);
        // Created anew for each import, so that nothing from an earlier run is stored again. It
        // must exist before the walk starts, because the callback below writes into it.
        FMnozstvi = std::make_unique<TOdlozenaMnozstvi>();
        int partneru = 0;
        DS_ProjdiSeznamySouboru(
            FXmlFile, FSeznamy, FJedenPruchod,
            [this](const QDomDocument& pDokument) {
                FDokument = pDokument;
                // Does what Import2Object had to leave out in the one pass.
                p_PoNacteni();
            },
            [&](bool pCely) {
                // A refused reporter (after its box) ends the walk and the import, as the
                // frame ends it when the reporter read before the walk is refused.
                if (!pCely && !ohlasovatel())
                    throw DAerror::Exception(QStringLiteral("Chyba při importu dat do databáze!"));
            },
            [&](int, const TDSXml& m, const QString& pMisto) {
                const TKompostMnozstvi k = p_Mnozstvi(m, pMisto);
                FMnozstvi->Pridej(k);
                // Notes the index, so that the links can be checked before storing without going
                // through the quantities again.
                p_PoznamenejPartnera(k.PartnerIndex);
            },
            [] {}, [&](const TDSXml& p) { p_ImportPartnera(p, partneru++); });
    }
    p_Log(QStringLiteral("Kontrola podle DUNSEL"));
    if (FDunselAvailable && !p_KontrolaSubjektuDleDunsel())
        throw DAerror::Exception(QStringLiteral("Chyba při opravě subjektů!"));
    p_Log(QStringLiteral("Kontrola sídel"));
    if (!p_KontrolaSidelSubjektu()) return false;
    p_NastavProgress(QStringLiteral("Probíhá kontrola povinných údajů ..."), 0);
    if (!p_KontrolaVyplneniZuj()) return false;
    p_Log(QStringLiteral("Import subjektů do databáze"));
    // From here on the reporter carries its target identifier. The checks above work with the
    // working numbers and therefore come first.
    o.subjekt.uIdSub = p_PriradIdSubjektu(ImportDatabase, o.subjekt.uIdSub);
    // Every quantity names a partner of the list, or nothing is stored.
    QList<TKompostMnozstvi> mnozstvi;
    if (FSeznamyZeSouboru) {
        // Called for its exception only; the identifier is looked up again when the quantity is
        // written.
        for (const qint64 idx : p_OdkazyPartneru()) p_IdSubPartnera(idx);
    } else {
        mnozstvi = p_NactiMnozstvi();
        for (const TKompostMnozstvi& m : mnozstvi) p_IdSubPartnera(m.PartnerIndex);
    }
    // Subjects go in before everything that refers to them by identifier.
    if (!p_UlozSidlaAProvozovny(ImportDatabase)) return false;
    SubParams_SaveToDb(ImportDatabase, o.subjekt.uIdSub, o.subParams);
    p_UlozObce(ImportDatabase, o.subjekt.uIdSub, p_NactiObce());
    // Both branches pass a function that hands out quantities one by one, so the storing is the
    // same whether they come from the work file or from a list.
    if (FSeznamyZeSouboru)
        p_UlozMnozstvi(ImportDatabase, FMnozstvi->Pocet(), [this](const auto& f) { FMnozstvi->Projdi(f); },
                       o.subjekt.uIdSub);
    else
        p_UlozMnozstvi(
            ImportDatabase, mnozstvi.size(),
            [&mnozstvi](const auto& f) {
                for (const TKompostMnozstvi& m : std::as_const(mnozstvi)) f(m);
            },
            o.subjekt.uIdSub);
    return true;
}

void TDSKompostarna::p_UlozObce(db::Database* ImportDatabase, qint64 pIdSub, const QList<TObecProKompostarnu>& pObce) {
    // An empty list returns before the database type is looked at, so a report without
    // municipalities can also go into a type that has no place for them.
    if (pObce.isEmpty()) return;
    if (FDbType != RUdurov::dbtTlm)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit obce."));
    p_ZapisDbSession(ImportDatabase);
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    db::TransactionGuard guard(tr);
    for (const TObecProKompostarnu& obec : pObce) {
        TRadek r;
        r.hodnota(QStringLiteral("KOB_IDSUB"), pIdSub);
        r.hodnota(QStringLiteral("KOB_ICO"), obec.Ico);
        r.hodnota(QStringLiteral("KOB_ZUJ"), obec.ZujKod);
        r.hodnota(QStringLiteral("KOB_ZUJ_NAZEV"), obec.ZujNazev);
        r.vloz(tr, QStringLiteral("KOMPOST_OBCE"));
    }
    commitUvnitrImportu(guard);
}

// Pulls no list: it gives pMnozstvi a function that writes one row, and that is called for each
// quantity. The count serves only to skip an empty report before the type check.
void TDSKompostarna::p_UlozMnozstvi(
    db::Database* ImportDatabase, qint64 pPocet,
    const std::function<void(const std::function<void(const TKompostMnozstvi&)>&)>& pMnozstvi, qint64 pIdSub) {
    if (pPocet == 0) return;
    if (FDbType != RUdurov::dbtTlm)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit množství."));
    p_ZapisDbSession(ImportDatabase);
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    db::TransactionGuard guard(tr);
    // The quantities carry no date of their own and get the last day of the report year, so 2022
    // gives 31 December 2022.
    const QDate datum(FRokHlaseni, 12, 31);
    pMnozstvi([&](const TKompostMnozstvi& m) {
        TRadek r;
        r.hodnota(QStringLiteral("KPR_DATUM"), datum);
        r.hodnota(QStringLiteral("KPR_IDSUB"), pIdSub);
        r.hodnota(QStringLiteral("KPR_IDSUBP"), static_cast<qint32>(p_IdSubPartnera(m.PartnerIndex)));
        r.hodnota(QStringLiteral("KPR_PORADI"), m.Poradi);
        r.hodnota(QStringLiteral("KPR_MNOZ"), m.Mnozstvi);
        r.vloz(tr, QStringLiteral("KOMPOST_PRIJEM"));
    });
    commitUvnitrImportu(guard);
}

// Needs a loaded document. The unique_ptr deletes the dialog if one of the unguarded reads raises;
// at the end release hands it to the caller, who then owns it.
TfrmXmlHlavicka2012* TDSKompostarna::NaplnXmlHlavicku() {
    const TDSXml root = Xml_ODP_KOMPOST();
    auto dlg = std::make_unique<TfrmXmlHlavicka2012>(QApplication::activeWindow());
    dlg->edtVerze->setText(root.Atribut(QStringLiteral("version")));
    dlg->edtOrpKod->setText(root.Text(kZaklad + QStringLiteral("overovatel/orpSop/orpSopKod")));
    dlg->edtOrpNazev->setText(root.Text(kZaklad + QStringLiteral("overovatel/orpSop/orpSopText")));
    dlg->edtKodHlaseni->setText(QStringLiteral("F_ODP_KOMPOST"));
    dlg->edtPopisHlaseni->setText(GetHlaseniDesc(hlasKom));
    // Each value from here on alone: a value the report lacks leaves its control empty.
    const auto hodnota = [](TAEdit* pEdit, const std::function<QString()>& pHodnota) {
        try {
            // Only the program's own exceptions are caught and logged. Any other one leaves the
            // method and no dialog is returned.
            pEdit->setText(pHodnota());
        } catch (const DAerror::Exception&) {
            DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Hodnotu hlášení kompostárny nelze přečíst"));
            pEdit->clear();
        }
    };
    hodnota(dlg->edtRok, [&] { return QString::number(root.Int(kZaklad + QStringLiteral("rok"))); });
    const QString v = kZaklad + QStringLiteral("hlaseniVyplnil/");
    hodnota(dlg->edtDatum, [&] { return FormatXmlDate(root.Text(v + QStringLiteral("datumVyplneni"))); });
    const QString evidencni = root.Text(kZaklad + QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"));
    // The presence of a registration number alone decides: with one the report is shown as
    // supplementary, without one as regular.
    dlg->edtOznaceni->setText(evidencni.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    dlg->edtEvidencniCislo->setText(evidencni);
    hodnota(dlg->edtIc, [&] {
        // Leading zeros lost in the number are put back, so 1234567 is shown as 01234567.
        return RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(GetSubjektFromOhlasovatel(subProvoz).uICO), 8);
    });
    hodnota(dlg->edtZeme, [&] { return GetSubjektFromOhlasovatel(subProvoz).uKodStat; });
    hodnota(dlg->edtProvoz, [&] { return GetSubjektFromOhlasovatel(subProvoz).uKodPro; });
    hodnota(dlg->edtNazevSidla, [&] { return GetSubjektFromOhlasovatel(subSidlo).uNazev1; });
    hodnota(dlg->edtNazevProvozovny, [&] { return root.Text(kZaklad + QStringLiteral("provozovna/nazev")); });
    hodnota(dlg->edtJmeno, [&] { return root.Text(v + QStringLiteral("jmeno")); });
    hodnota(dlg->edtPrijmeni, [&] { return root.Text(v + QStringLiteral("prijmeni")); });
    hodnota(dlg->edtTelefonPredvolba, [&] { return root.Text(v + QStringLiteral("kontakt/telefon/predvolba")); });
    hodnota(dlg->edtTelefon, [&] { return root.Text(v + QStringLiteral("kontakt/telefon/cislo")); });
    hodnota(dlg->edtEmail, [&] { return root.Text(v + QStringLiteral("kontakt/email")); });
    const TDSXml a = root.Najdi(kZaklad + QStringLiteral("provozovna/") + kAdresa);
    hodnota(dlg->edtProvozovnaUlice, [&] { return a.Text(QStringLiteral("ulice")); });
    // The address fields show what the report says, without the choice between the two code pairs
    // made in adresa: the name comes from iczuj and the code from zuj.
    hodnota(dlg->edtProvozovnaObec, [&] { return a.Text(QStringLiteral("iczujNazev")); });
    hodnota(dlg->edtProvozovnaZuj, [&] { return a.Text(QStringLiteral("zujKod")); });
    hodnota(dlg->edtProvozovnaCp, [&] { return a.Text(QStringLiteral("cisloPopisne")); });
    hodnota(dlg->edtProvozovnaCo, [&] { return a.Text(QStringLiteral("cisloOrientacni")); });
    // Goes through the same reading as the import, so the edition's way of writing postcodes
    // applies here too.
    hodnota(dlg->edtProvozovnaPsc, [&] { return psc(a); });
    return dlg.release();
}
