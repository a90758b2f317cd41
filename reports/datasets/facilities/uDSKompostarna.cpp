// uDSKompostarna: the composting report - loading, the readers, the import and the
// header dialog.
#include "uDSKompostarna.h"

#include <QApplication>
#include <cmath>
#include <memory>

#include "AEdit.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fXmlHlavicka2012.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

namespace {
const QString kZaklad = QStringLiteral("sekceZakladniUdaje/");
const QString kAdresa = QStringLiteral("adresa/adresaVyber/adresaNonIszr/adresaCr");

// An integer element as decimal text; empty when it is missing or no integer.
QString celeCisloText(const TDSXml& pUzel, const QString& pCesta) {
    int v = 0;
    return pUzel.TryInt(pCesta, v) ? QString::number(v) : QString();
}
}  // namespace

TDSKompostarna::TDSKompostarna(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                               TLogProcedure pLogProcedure, bool pPscCislem)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)), FPscCislem(pPscCislem) {}

TDSKompostarna::~TDSKompostarna() = default;

bool TDSKompostarna::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    FDokument = DS_NactiXmlDokument(FXmlFile);
    FRokHlaseni = GetRokHlaseni();
    return true;
}

int TDSKompostarna::GetRokHlaseni() { return Xml_ODP_KOMPOST().Int(kZaklad + QStringLiteral("rok")); }

QString TDSKompostarna::psc(const TDSXml& u) {
    return FPscCislem ? celeCisloText(u, QStringLiteral("psc")) : u.Text(QStringLiteral("psc"));
}

void TDSKompostarna::adresa(const TDSXml& a, TDS2012XsdAdresaCr& pZaznam) {
    QString kod, nazev;
    p_GetZujKodANazev(celeCisloText(a, QStringLiteral("zujKod")), a.Text(QStringLiteral("zujNazev")),
                      celeCisloText(a, QStringLiteral("iczujKod")), a.Text(QStringLiteral("iczujNazev")), QString(), kod,
                      nazev);
    const QString zujNazev = a.Text(QStringLiteral("zujNazev"));
    const QString obec = kod.isEmpty() ? zujNazev : p_ZujNazevDleKodu(FDb, kod, zujNazev);
    p_VyplnXsdAdresaCr(pZaznam, kod, nazev, a.Text(QStringLiteral("ulice")),
                       celeCisloText(a, QStringLiteral("cisloDomovni")), a.Text(QStringLiteral("cisloOrientacni")),
                       a.Text(QStringLiteral("cisloPopisne")), obec, psc(a), a.Text(QStringLiteral("krajNazev")),
                       a.Text(QStringLiteral("krajKod")), a.Text(QStringLiteral("okresNazev")),
                       a.Text(QStringLiteral("okresKod")));
}

TSubjekt TDSKompostarna::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    const TDSXml root = Xml_ODP_KOMPOST();
    TDS2012XsdSubjekt xsd;
    p_ClearXsdSubjekt(xsd);
    TDS2012XsdAdresaCr sidlo, provoz;
    sidlo.Init();
    provoz.Init();
    adresa(root.Najdi(kZaklad + QStringLiteral("ohlasovatel/") + kAdresa), sidlo);
    adresa(root.Najdi(kZaklad + QStringLiteral("provozovna/") + kAdresa), provoz);
    const TDSXml v = root.Najdi(kZaklad + QStringLiteral("ohlasovatel/spolecnostVyber"));
    TDS2012XsdSubjekt h;
    h.JeSidlo = SidloProvoz == subSidlo;
    h.pravOs_Ic = v.Text(QStringLiteral("pravnickaOsoba/ic"));
    h.pravOs_Nazev = v.Text(QStringLiteral("pravnickaOsoba/nazev"));
    h.fyzOs_Ic = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/ic"));
    h.fyzOs = !h.fyzOs_Ic.isEmpty();
    h.fyzOs_Nazev = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/nazev"));
    h.fyzOs_Jmeno = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/jmeno"));
    h.fyzOs_Prijmeni = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/prijmeni"));
    h.zahOs_KodZeme = v.Text(QStringLiteral("zahranicniOsoba/kodZeme"));
    h.zahOs = !h.zahOs_KodZeme.isEmpty();
    h.zahOs_NazevZeme = v.Text(QStringLiteral("zahranicniOsoba/nazevZeme"));
    h.zahOs_Nazev = v.Text(QStringLiteral("zahranicniOsoba/nazev"));
    h.zahOs_IdCislo = v.Text(QStringLiteral("zahranicniOsoba/identifikacniCislo"));
    h.pravOsBezIc_IdCislo = v.Text(QStringLiteral("pravnickaOsobaBezIc/identifikacniCislo"));
    h.pravOsBezIc = !h.pravOsBezIc_IdCislo.isEmpty();
    h.pravOsBezIc_Nazev = v.Text(QStringLiteral("pravnickaOsobaBezIc/nazev"));
    h.sidlo_AdresaCr = sidlo;
    h.provoz_Nazev = root.Text(kZaklad + QStringLiteral("provozovna/nazev"));
    h.provoz_Icp = root.Text(kZaklad + QStringLiteral("provozovna/icp/icp"));
    h.provoz_AdresaCr = provoz;
    h.Poznamka = root.Text(kZaklad + QStringLiteral("poznamka"));
    p_VyplnXsdSubjekt(xsd, h);
    if (SidloProvoz == subSidlo) {
        xsd.provoz_Icp.clear();
        xsd.provoz_Icz.clear();
        xsd.provoz_Ics.clear();
        xsd.provoz_Icob.clear();
    }
    return p_XsdSubjektDoSubjektu(xsd);
}

TDS2012SubParams TDSKompostarna::p_NactiSubParams() {
    TDS2012SubParams r;
    r.Clear();
    const TDSXml v = Xml_ODP_KOMPOST().Najdi(kZaklad + QStringLiteral("hlaseniVyplnil"));
    r.supVyplnilJmeno = v.Text(QStringLiteral("jmeno"));
    r.supVyplnilPrijmeni = v.Text(QStringLiteral("prijmeni"));
    r.supEmail = v.Text(QStringLiteral("kontakt/email"));
    r.supTelPred = v.Text(QStringLiteral("kontakt/telefon/predvolba"));
    r.supTelefon = v.Text(QStringLiteral("kontakt/telefon/cislo"));
    r.supFaxPred = v.Text(QStringLiteral("kontakt/fax/predvolba"));
    r.supFax = v.Text(QStringLiteral("kontakt/fax/cislo"));
    r.supMobilPred = v.Text(QStringLiteral("kontakt/mobil/predvolba"));
    r.supMobil = v.Text(QStringLiteral("kontakt/mobil/cislo"));
    r.supTypHlaseni = QStringLiteral("35_273/2021");
    return r;
}

QList<TObecProKompostarnu> TDSKompostarna::p_NactiObce() {
    QList<TObecProKompostarnu> r;
    for (TDSXml o = Xml_ODP_KOMPOST().Prvni(kZaklad + QStringLiteral("proObce/obec")); !o.isNull(); o = o.Dalsi()) {
        TObecProKompostarnu obec;
        obec.ZujKod = QString::number(o.Int(QStringLiteral("zujKod")));
        obec.ZujNazev = o.Text(QStringLiteral("zujNazev"));
        obec.Ico = static_cast<qint32>(celeNeboNula(o.Text(QStringLiteral("ic"))));
        r << obec;
    }
    return r;
}

QList<TKompostMnozstvi> TDSKompostarna::p_NactiMnozstvi() {
    QList<TKompostMnozstvi> r;
    for (TDSXml m = Xml_ODP_KOMPOST().Prvni(QStringLiteral("sekceHlaseniMnozstvi/mnozstviSeq")); !m.isNull();
         m = m.Dalsi()) {
        TKompostMnozstvi k;
        k.Poradi = m.Int(QStringLiteral("poradoveCislo"));
        const QString text = m.Text(QStringLiteral("mnozstvi"));
        if (text.trimmed().isEmpty())
            throw DAerror::EConvertError(QStringLiteral("'%1' není platné číslo").arg(text));
        k.Mnozstvi = std::round(m.Cislo(QStringLiteral("mnozstvi")) * 10000.0) / 10000.0;
        k.PartnerIndex = m.Int(QStringLiteral("partnerIndex"));
        r << k;
    }
    return r;
}

TDS2012Subjekt TDSKompostarna::p_PartnerDoSubjektu(const TDSXml& pPartner, qint64 pIndex) {
    TDS2012XsdPartner x;
    x.Init();
    TDS2012XsdAdresaCr a;
    a.Init();
    const TDSXml obec = pPartner.Najdi(QStringLiteral("obec"));
    if (obec.HasChildNodes())
        p_VyplnAdresuPartnera(a, celeCisloText(obec, QStringLiteral("iczuj")), QString(), obec.Text(QStringLiteral("ulice")),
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
    for (TDSXml p = Xml_ODP_KOMPOST().Prvni(QStringLiteral("sekceHlaseniMnozstvi/partnerSeq")); !p.isNull();
         p = p.Dalsi(), ++i) {
        if (i % 20 == 0) p_NastavProgress(QStringLiteral("Probíhá import partnerů ..."), i);
        const qint64 index = p.Int(QStringLiteral("partnerIndex"));
        TDS2012Subjekt s;
        s.Clear();
        s = p_PartnerDoSubjektu(p.Najdi(QStringLiteral("partner")), index);
        if (!p_ImportSubjektu(s)) throw DAerror::Exception(QString());
    }
}

qint64 TDSKompostarna::p_IdSubPartnera(qint64 pPartnerIndex) {
    memSub->setFiltered(false);
    if (memSub->locate(QStringLiteral("partnerIndex"), pPartnerIndex))
        return memSub->value(QStringLiteral("idSub")).toLongLong();
    // A partner entered as the same subject as an earlier one took its index.
    if (memPartIdxImp && memPartIdxImp->locate(QStringLiteral("partnerIndexOld"), pPartnerIndex) &&
        memSub->locate(QStringLiteral("partnerIndex"), memPartIdxImp->value(QStringLiteral("partnerIndexNew"))))
        return memSub->value(QStringLiteral("idSub")).toLongLong();
    return 0;
}

bool TDSKompostarna::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
    if (StillWorking) return false;
    TPriznak prace(StillWorking);
    if (FXmlFile.isEmpty()) throw DAerror::Exception(QStringLiteral("Není nastaven XML soubor!"));
    TPriznak vImportu(FVImportu);
    FRelaceVImportu = false;
    return vJedneTransakci(ImportDatabase, [&] {
        // The session first, while the transaction holds no change (writing it commits).
        if (ImportDatabase) p_ZapisDbSession(ImportDatabase);
        if (!Import2Object()) throw DAerror::Exception(QStringLiteral("Chyba při přípravě importu dat!"));
        if (!Import2Db(ImportDatabase)) throw DAerror::Exception(QStringLiteral("Chyba při importu dat do databáze!"));
    });
}

bool TDSKompostarna::Import2Db(db::Database* ImportDatabase) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    if (FDunselAvailable && FDbDunsel) {
        db::Transaction* t = FDbDunsel->defaultTransaction();
        if (!t) throw DAerror::Exception(QStringLiteral("Chyba připojení k databázi Dunsel!"));
        if (!t->active()) t->start();
    }
    p_Log(QStringLiteral("Import Ohlašovatele"));
    TDS2012Subjekt o;
    o.Clear();
    o.subjekt = GetSubjektFromOhlasovatel(subProvoz);
    // Not a partner index of the report.
    o.partnerIndex = -1;
    if (!p_ImportSubjektu(o)) return false;
    o.subParams = p_NactiSubParams();
    p_Log(QStringLiteral("Import Partnerů"));
    p_ImportPartneru();
    p_Log(QStringLiteral("Kontrola podle DUNSEL"));
    if (FDunselAvailable && !p_KontrolaSubjektuDleDunsel())
        throw DAerror::Exception(QStringLiteral("Chyba při opravě subjektů!"));
    p_Log(QStringLiteral("Kontrola sídel"));
    if (!p_KontrolaSidelSubjektu()) return false;
    p_NastavProgress(QStringLiteral("Probíhá kontrola povinných údajů ..."), 0);
    if (!p_KontrolaVyplneniZuj()) return false;
    p_Log(QStringLiteral("Import subjektů do databáze"));
    if (!p_UlozSidlaAProvozovny(ImportDatabase)) return false;
    SubParams_SaveToDb(ImportDatabase, o.subjekt.uIdSub, o.subParams);
    p_UlozObce(ImportDatabase, o.subjekt.uIdSub, p_NactiObce());
    p_UlozMnozstvi(ImportDatabase, p_NactiMnozstvi(), o.subjekt.uIdSub);
    return true;
}

void TDSKompostarna::p_UlozObce(db::Database* ImportDatabase, qint64 pIdSub, const QList<TObecProKompostarnu>& pObce) {
    if (pObce.isEmpty()) return;
    if (FDbType != RUdurov::dbtTlm)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit obce."));
    p_ZapisDbSession(ImportDatabase);
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    if (!tr->active()) tr->start();
    for (const TObecProKompostarnu& obec : pObce) {
        TRadek r;
        r.hodnota(QStringLiteral("KOB_IDSUB"), pIdSub);
        r.hodnota(QStringLiteral("KOB_ICO"), obec.Ico);
        r.hodnota(QStringLiteral("KOB_ZUJ"), obec.ZujKod);
        r.hodnota(QStringLiteral("KOB_ZUJ_NAZEV"), obec.ZujNazev);
        r.vloz(tr, QStringLiteral("KOMPOST_OBCE"));
    }
    commitUvnitrImportu(ImportDatabase);
}

void TDSKompostarna::p_UlozMnozstvi(db::Database* ImportDatabase, const QList<TKompostMnozstvi>& pMnozstvi,
                                    qint64 pIdSub) {
    if (pMnozstvi.isEmpty()) return;
    if (FDbType != RUdurov::dbtTlm)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze uložit množství."));
    p_ZapisDbSession(ImportDatabase);
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    if (!tr->active()) tr->start();
    const QDate datum(FRokHlaseni, 12, 31);
    for (const TKompostMnozstvi& m : pMnozstvi) {
        TRadek r;
        r.hodnota(QStringLiteral("KPR_DATUM"), datum);
        r.hodnota(QStringLiteral("KPR_IDSUB"), pIdSub);
        r.hodnota(QStringLiteral("KPR_IDSUBP"), static_cast<qint32>(p_IdSubPartnera(m.PartnerIndex)));
        r.hodnota(QStringLiteral("KPR_PORADI"), m.Poradi);
        r.hodnota(QStringLiteral("KPR_MNOZ"), m.Mnozstvi);
        r.vloz(tr, QStringLiteral("KOMPOST_PRIJEM"));
    }
    commitUvnitrImportu(ImportDatabase);
}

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
            pEdit->setText(pHodnota());
        } catch (const std::exception&) {
            pEdit->clear();
        }
    };
    hodnota(dlg->edtRok, [&] { return QString::number(root.Int(kZaklad + QStringLiteral("rok"))); });
    const QString v = kZaklad + QStringLiteral("hlaseniVyplnil/");
    hodnota(dlg->edtDatum, [&] { return FormatXmlDate(root.Text(v + QStringLiteral("datumVyplneni"))); });
    const QString evidencni = root.Text(kZaklad + QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"));
    dlg->edtOznaceni->setText(evidencni.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    dlg->edtEvidencniCislo->setText(evidencni);
    hodnota(dlg->edtIc, [&] {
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
    hodnota(dlg->edtProvozovnaObec, [&] { return a.Text(QStringLiteral("iczujNazev")); });
    hodnota(dlg->edtProvozovnaZuj, [&] { return a.Text(QStringLiteral("zujKod")); });
    hodnota(dlg->edtProvozovnaCp, [&] { return a.Text(QStringLiteral("cisloPopisne")); });
    hodnota(dlg->edtProvozovnaCo, [&] { return a.Text(QStringLiteral("cisloOrientacni")); });
    hodnota(dlg->edtProvozovnaPsc, [&] { return psc(a); });
    return dlg.release();
}
