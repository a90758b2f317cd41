// uDS2015_do: the transporter notification of the 2015 schema - loading, the reader of
// the reporter, the import, the header dialog and the export of a request.
#include "uDS2015_do.h"

#include "AEdit.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fXmlHlavicka2012.h"
#include "uDAProvozniCelky.h"
#include "uDSDopravce.h"
#include "uDSZarSkl.h"

#include <QApplication>

using namespace dszarskl;

namespace {
const QString kSpolecnost = QStringLiteral("sekce1/ohlasovatel/spolecnostVyber");
const QString kAdresaSidla = QStringLiteral("sekce1/ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr");

// An integer element as decimal text; empty when it is missing or no integer.
QString celeCisloText(const TDSXml& pUzel, const QString& pCesta) {
    int v = 0;
    return pUzel.TryInt(pCesta, v) ? QString::number(v) : QString();
}

// A code or postcode as the report's integer: blanks removed ("110 00" is 11000), 0 for
// a text that is still no number.
QString cisloNeboNula(const QString& pText) {
    QString t = pText;
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return QString::number(ok ? v : 0);
}
}  // namespace

TDS2015_do::TDS2015_do(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                       TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {
    FUdaje.Init();
    DAdbtlm::DA_SubjektClear(FSubjekt);
    DAdbtlm::DA_SubjektClear(FSubjektSidlo);
}

TDS2015_do::~TDS2015_do() = default;

bool TDS2015_do::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    FDokument = DS_NactiXmlDokument(FXmlFile);
    return true;
}

int TDS2015_do::GetRokHlaseni() { return Xml_F_ODP_DO().Int(QStringLiteral("sekce1/rok")); }

TSubjekt TDS2015_do::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    const TDSXml root = Xml_F_ODP_DO();
    TDS2012XsdSubjekt xsd;
    p_ClearXsdSubjekt(xsd);
    TDS2012XsdAdresaCr sidlo, provoz;
    sidlo.Init();
    provoz.Init();
    const TDSXml a = root.Najdi(kAdresaSidla);
    QString kod, nazev;
    p_GetZujKodANazev(celeCisloText(a, QStringLiteral("zujKod")), a.Text(QStringLiteral("zujNazev")),
                      celeCisloText(a, QStringLiteral("iczujKod")), a.Text(QStringLiteral("iczujNazev")), QString(), kod,
                      nazev);
    const QString obec = kod.isEmpty() ? a.Text(QStringLiteral("zujNazev"))
                                       : p_ZujNazevDleKodu(FDb, kod, a.Text(QStringLiteral("zujNazev")));
    p_VyplnXsdAdresaCr(sidlo, kod, nazev, a.Text(QStringLiteral("ulice")), celeCisloText(a, QStringLiteral("cisloDomovni")),
                       a.Text(QStringLiteral("cisloOrientacni")), a.Text(QStringLiteral("cisloPopisne")), obec,
                       celeCisloText(a, QStringLiteral("psc")), a.Text(QStringLiteral("krajNazev")),
                       celeCisloText(a, QStringLiteral("krajKod")), a.Text(QStringLiteral("okresNazev")),
                       celeCisloText(a, QStringLiteral("okresKod")));

    const TDSXml v = root.Najdi(kSpolecnost);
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
    h.provoz_AdresaCr = provoz;
    p_VyplnXsdSubjekt(xsd, h);
    return p_XsdSubjektDoSubjektu(xsd);
}

TDS2012SubParams TDS2015_do::GetSubParamsFromOhlasovatel() const {
    TDS2012SubParams r;
    r.Clear();
    return r;
}

bool TDS2015_do::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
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

bool TDS2015_do::Import2Db(db::Database* ImportDatabase) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    if (FDbType != RUdurov::dbtTlm && FDbType != RUdurov::dbtVazivir)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze importovat dopravce."));
    // The form has no establishment: the transporter is imported as the company at its
    // seat.
    TSubjekt ohlasovatel;
    if (!importujOhlasovatele(*this, ImportDatabase, GetSubjektFromOhlasovatel(subSidlo),
                              [this](TDS2012SubParams& p) { p = GetSubParamsFromOhlasovatel(); }, ohlasovatel))
        return false;
    p_Log(QStringLiteral("Import dopravce"));
    p_UlozDopravceDoDb(ImportDatabase, ohlasovatel);
    return true;
}

void TDS2015_do::p_UlozDopravceDoDb(db::Database* ImportDatabase, const TSubjekt& pOhlasovatel) {
    // The shared database keeps nothing of this form beyond the subject.
    if (FDbType != RUdurov::dbtTlm) return;
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    if (!tr->active()) tr->start();
    TSubjekt S = pOhlasovatel;
    dsdopravce::zPracovniTabulky(pOhlasovatel.uIdSub, S);
    TSubjekt sidlo;
    if (S.uKodPro == QLatin1String("0") || S.uIdSubSid == S.uIdSub || !dsdopravce::zPracovniTabulky(S.uIdSubSid, sidlo))
        CopySubjekt(S, sidlo);
    // No report parameters: no person, "()" for the telephone and the fax.
    dsdopravce::vlozDopravce(*this, tr, S, sidlo, dsdopravce::TDopravceUdaje());
    commitUvnitrImportu(ImportDatabase);
}

TfrmXmlHlavicka2012* TDS2015_do::NaplnXmlHlavicku() {
    const TDSXml root = Xml_F_ODP_DO();
    auto dlg = std::make_unique<TfrmXmlHlavicka2012_zar>(QApplication::activeWindow());
    const QString s1 = QStringLiteral("sekce1/");
    dlg->edtVerze->setText(root.Atribut(QStringLiteral("version")));
    dlg->edtKodHlaseni->setText(QStringLiteral("F_ODP_DO"));
    dlg->edtPopisHlaseni->setText(GetHlaseniDesc(hlasDo));
    dlg->edtRok->setText(QString::number(root.Int(s1 + QStringLiteral("rok"))));
    dlg->edtDatum->setText(FormatXmlDate(root.Text(s1 + QStringLiteral("hlaseniVyplnil/datumVyplneni"))));
    const QString evidencni = root.Text(s1 + QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"));
    dlg->edtOznaceni->setText(evidencni.isEmpty() ? QStringLiteral("řádné") : QStringLiteral("doplněné"));
    dlg->edtEvidencniCislo->setText(evidencni);
    const TSubjekt provoz = GetSubjektFromOhlasovatel(subProvoz);
    dlg->edtIc->setText(RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(provoz.uICO), 8));
    dlg->edtZeme->setText(provoz.uKodStat);
    dlg->edtProvoz->setText(provoz.uKodPro);
    dlg->edtNazevSidla->setText(GetSubjektFromOhlasovatel(subSidlo).uNazev1);
    const QString v = s1 + QStringLiteral("hlaseniVyplnil/");
    dlg->edtJmeno->setText(root.Text(v + QStringLiteral("jmeno")));
    dlg->edtPrijmeni->setText(root.Text(v + QStringLiteral("prijmeni")));
    dlg->edtTelefonPredvolba->setText(root.Text(v + QStringLiteral("kontakt/telefon/predvolba")));
    dlg->edtTelefon->setText(root.Text(v + QStringLiteral("kontakt/telefon/cislo")));
    dlg->edtEmail->setText(root.Text(v + QStringLiteral("kontakt/email")));
    const TDSXml a = root.Najdi(kAdresaSidla);
    dlg->edtProvozovnaUlice->setText(a.Text(QStringLiteral("ulice")));
    dlg->edtProvozovnaObec->setText(a.Text(QStringLiteral("zujNazev")));
    dlg->edtProvozovnaZuj->setText(QString::number(a.Int(QStringLiteral("zujKod"))));
    dlg->edtProvozovnaCp->setText(a.Text(QStringLiteral("cisloPopisne")));
    dlg->edtProvozovnaCo->setText(a.Text(QStringLiteral("cisloOrientacni")));
    dlg->edtProvozovnaPsc->setText(QString::number(a.Int(QStringLiteral("psc"))));
    return dlg.release();
}

// --- Export ----------------------------------------------------------------------

bool TDS2015_do::ExportData(const TDS2015_Do_Udaje& pUdaje) {
    TDS2012::ExportData(pUdaje.IdSub, osAktualneNastaveny, qint16(pUdaje.Rok), nullptr);
    FUdaje = pUdaje;
    if (!FDb) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    DAdbtlm::DA_SubjektClear(FSubjekt);
    FSubjekt.uIdSub = pUdaje.IdSub;
    if (!DAdbtlm::DA_NactiSubjektRec(FDb, FSubjekt))
        throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(pUdaje.IdSub));
    FSubjektSidlo = FSubjekt.GetSidlo(FDb);
    try {
        if (FSubjektSidlo.uIdSub <= 0)
            throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(FSubjekt.uIdSubSid));
        pripravDokument(FDokument, QStringLiteral("F_ODP_DO"));
        p_ZapisHlavickuDokumentu(Xml_F_ODP_DO(), QStringLiteral("F_ODP_DO"));
        p_NastavProgress(QStringLiteral("probíhá export dat v sekci 1 ..."), 0);
        ExportovatSekci1();
        p_NastavProgress(QStringLiteral("probíhá export dat v sekci 2 ..."), 0);
        ExportovatSekci2();
        p_GetExportniSoubor(hlasDo);
        ulozDokument(FDokument, FXmlFile);
        return true;
    } catch (const std::exception& e) {
        chybaExportu(e);
        return false;
    }
}

void TDS2015_do::ExportovatSekci1() {
    const TSubjekt& sid = FSubjektSidlo;
    const TDSXml s1 = Xml_F_ODP_DO().Dite(QStringLiteral("sekce1"));
    const TDS2012ZujOrpKraj z = p_GetZujOrpKraj(sid.uNUTS5);
    const TDS2012Ulice u = ParserUlice(sid.uUlice, false);
    TDS2012SubParams ps;
    ps.Clear();
    SubParams_GetFromDb(FDb, sid, TProvozniCelek(), ps, true);

    if (DoplneneHlaseniCislo.isEmpty())
        s1.Dite(QStringLiteral("radneDoplneneHlaseni/radne"));
    else
        s1.Zapis(QStringLiteral("radneDoplneneHlaseni/doplnene/evidencniCislo"), DoplneneHlaseniCislo);
    s1.Zapis(QStringLiteral("rok"), QString::number(gRokDS));

    const TDSXml v = s1.Dite(QStringLiteral("ohlasovatel/spolecnostVyber"));
    const QString ico = RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(sid.uICO), 8);
    if (sid.uTypSub == QLatin1String("Z") || (sid.uTypSub == QLatin1String("X") && !sid.uKodStat.isEmpty())) {
        v.Zapis(QStringLiteral("zahranicniOsoba/kodZeme"), sid.uKodStat);
        v.Zapis(QStringLiteral("zahranicniOsoba/nazevZeme"), p_GetNazevStatu(sid.uKodStat));
        v.Zapis(QStringLiteral("zahranicniOsoba/nazev"), sid.uNazev1);
        v.Zapis(QStringLiteral("zahranicniOsoba/identifikacniCislo"), sid.uIdentifikator);
    } else if (sid.uTypSub == QLatin1String("X")) {
        v.Zapis(QStringLiteral("pravnickaOsobaBezIc/nazev"), sid.uNazev1);
        v.Zapis(QStringLiteral("pravnickaOsobaBezIc/identifikacniCislo"), sid.uIdentifikator);
    } else if (sid.uTypSub == QLatin1String("F") && ps.supTypSubjektu == QLatin1String("FYZICKA_OSOBA_PODNIKAJICI")) {
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/osoba/jmeno"), ps.supFyzickaOsobaJmeno);
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/osoba/prijmeni"), ps.supFyzickaOsobaPrijmeni);
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/nazev"), sid.uNazev1);
        v.Zapis(QStringLiteral("fyzickaOsobaPodnikajici/ic"), ico);
    } else {
        v.Zapis(QStringLiteral("pravnickaOsoba/ic"), ico);
        v.Zapis(QStringLiteral("pravnickaOsoba/nazev"), sid.uNazev1);
    }

    const TDSXml a = s1.Dite(QStringLiteral("ohlasovatel/adresa/adresaVyber/adresaNonIszr/adresaCr"));
    const QString zuj = cisloNeboNula(sid.uNUTS5);
    a.Zapis(QStringLiteral("zujKod"), zuj);
    a.Zapis(QStringLiteral("zujNazev"), z.ZujNazev);
    a.Zapis(QStringLiteral("iczujKod"), zuj);
    a.Zapis(QStringLiteral("iczujNazev"), z.ZujNazev);
    a.Zapis(QStringLiteral("psc"), cisloNeboNula(sid.uPSC));
    if (!u.Ulice.isEmpty()) a.Zapis(QStringLiteral("ulice"), u.Ulice);
    if (!u.CisloPopisne.isEmpty()) a.Zapis(QStringLiteral("cisloPopisne"), u.CisloPopisne);
    if (!u.CisloOrientacni.isEmpty()) a.Zapis(QStringLiteral("cisloOrientacni"), u.CisloOrientacni);

    TDS2012SubParams p;
    p.Clear();
    SubParams_GetFromDb(FDb, FSubjekt, TProvozniCelek(), p, true);
    const auto h = [](const QString& x) { return p_HodnotaNeboVychozi(x, QString(), QString()); };
    const TDSXml vy = s1.Dite(QStringLiteral("hlaseniVyplnil"));
    vy.Zapis(QStringLiteral("jmeno"), h(p.supVyplnilJmeno));
    vy.Zapis(QStringLiteral("prijmeni"), h(p.supVyplnilPrijmeni));
    vy.Zapis(QStringLiteral("kontakt/email"), h(p.supEmail));
    vy.Zapis(QStringLiteral("kontakt/telefon/cislo"), h(p.supTelefon));
    vy.Zapis(QStringLiteral("kontakt/telefon/predvolba"), h(p.supTelPred));
    vy.Zapis(QStringLiteral("datumVyplneni"), p_DateToXmlText(QDate::currentDate()));
    s1.Zapis(QStringLiteral("overovatel/kod"), z.KrajKod);
}

void TDS2015_do::ExportovatSekci2() {
    const QString datum = p_DateToXmlText(FUdaje.DatumZmeny);
    const QString typ = FUdaje.TypZmeny.toUpper();
    const QString d = QStringLiteral("sekce2/datumVyber/");
    const TDSXml root = Xml_F_ODP_DO();
    if (typ == QLatin1String("Z")) root.Zapis(d + QStringLiteral("datumZahajeniProvozu/datum"), datum);
    if (typ == QLatin1String("P")) root.Zapis(d + QStringLiteral("datumPreruseniProvozu/datum"), datum);
    if (typ == QLatin1String("O")) root.Zapis(d + QStringLiteral("datumObnoveniProvozu/datum"), datum);
    if (typ == QLatin1String("U")) root.Zapis(d + QStringLiteral("datumUkonceniProvozu/datum"), datum);
}
