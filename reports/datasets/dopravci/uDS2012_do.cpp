// uDS2012_do: the transporter report of the 2012 schema - loading, the readers of the
// report, the import and the header dialog.
#include "uDS2012_do.h"

#include "AEdit.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fXmlHlavicka2012.h"
#include "uDSZarSkl.h"

using namespace dszarskl;

namespace {
const QString kNeniVSidle = QStringLiteral("sekce1/provozovna/umisteni/neniVSidle");
const QString kAdresaProvozovny = kNeniVSidle + QStringLiteral("/adresaProvozovna/adresa/adresaVyber/adresaNonIszr/adresaCr");
const QString kPocetProvozovny =
    QStringLiteral("sekce1/provozovnaOstatni/celkovyPocetVozidelProvozovnyPrepravujiciOdpady");
const QString kPocetCelkem = QStringLiteral("sekce2/celkovyPocetVozidelPrepravujiciOdpady");
}  // namespace

TDS2012_do::TDS2012_do(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                       TLogProcedure pLogProcedure)
    : TDS2012(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDS2012_do::~TDS2012_do() = default;

bool TDS2012_do::Import2Object() {
    if (FXmlFile.isEmpty()) return false;
    FDokument = DS_NactiXmlDokument(FXmlFile);
    return true;
}

int TDS2012_do::GetRokHlaseni() { return Xml_F_ODP_DO().Int(QStringLiteral("sekce1/rok")); }

TSubjekt TDS2012_do::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    const TDSXml root = Xml_F_ODP_DO();
    TDS2012XsdSubjektZarSkl x;
    p_ClearXsdSubjektZarSkl(x);
    TDS2012XsdAdresaCr adresa;
    adresa.Init();
    const TDSXml a = root.Najdi(kAdresaProvozovny);
    QString kod, nazev;
    p_GetZujKodANazev(a.Text(QStringLiteral("zujKod")), a.Text(QStringLiteral("zujNazev")),
                      a.Text(QStringLiteral("iczujKod")), a.Text(QStringLiteral("iczujNazev")), QString(), kod, nazev);
    p_VyplnXsdAdresaCr(adresa, kod, nazev, a.Text(QStringLiteral("ulice")), a.Text(QStringLiteral("cisloDomovni")),
                       a.Text(QStringLiteral("cisloOrientacni")), QString(),
                       kod.isEmpty() ? QString() : p_ZujNazevDleKodu(FDb, kod, QString()), a.Text(QStringLiteral("psc")),
                       a.Text(QStringLiteral("krajNazev")), a.Text(QStringLiteral("krajKod")),
                       a.Text(QStringLiteral("okresNazev")), a.Text(QStringLiteral("okresKod")));
    TDS2012XsdSubjektZarSkl h = ctiOhlasovatele(root);
    h.provoz_OrpSopKod = root.Text(kNeniVSidle + QStringLiteral("/orpSop/orpSopKod"));
    h.provoz_OrpSopText = root.Text(kNeniVSidle + QStringLiteral("/orpSop/orpSopText"));
    h.provoz_AdresaCr = adresa;
    p_VyplnXsdSubjektZarSkl(x, h);
    if (SidloProvoz == subSidlo) x.provoz_Icp = QStringLiteral("0");
    return p_XsdSubjektZarSklDoSubjektu(x);
}

TDS2012SubParams TDS2012_do::GetSubParamsFromOhlasovatel() {
    const TDSXml root = Xml_F_ODP_DO();
    TDS2012SubParams r;
    r.Clear();
    ctiVyplnil(root, r);
    r.supCelkovyPocetVozidelProvozovny = root.Text(kPocetProvozovny);
    r.supCelkovyPocetVozidel = root.Text(kPocetCelkem);
    celkovyPocetVozidelProvozovny = r.supCelkovyPocetVozidelProvozovny;
    celkovyPocetVozidel = r.supCelkovyPocetVozidel;
    return r;
}

bool TDS2012_do::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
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

bool TDS2012_do::Import2Db(db::Database* ImportDatabase) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    // Checked before anything is stored: the whole import is one transaction anyway.
    if (FDbType != RUdurov::dbtTlm && FDbType != RUdurov::dbtVazivir)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze importovat dopravce."));
    TSubjekt ohlasovatel;
    if (!importujOhlasovatele(*this, ImportDatabase, GetSubjektFromOhlasovatel(subProvoz),
                              [this](TDS2012SubParams& p) { p = GetSubParamsFromOhlasovatel(); }, ohlasovatel))
        return false;
    p_Log(QStringLiteral("Import dopravce"));
    p_UlozDopravceDoDb(ImportDatabase, ohlasovatel);
    return true;
}

namespace {
// The subject as the checks left it in the working table (completed from the register,
// or the seat they found or made); false when the table has no such row.
bool zPracovniTabulky(qint64 pIdSub, TSubjekt& pSubjekt) {
    if (!memSub || pIdSub <= 0) return false;
    memSub->setFiltered(false);
    if (!memSub->locate(QStringLiteral("idSub"), pIdSub)) return false;
    const auto t = [](const char* pole) { return memSub->value(QString::fromLatin1(pole)).toString(); };
    pSubjekt.uIdSub = pIdSub;
    pSubjekt.uIdSubSid = memSub->value(QStringLiteral("idSubSid")).toLongLong();
    pSubjekt.uICO = static_cast<qint32>(memSub->value(QStringLiteral("ico")).toLongLong());
    pSubjekt.uKodPro = t("kodPro");
    pSubjekt.uTypSub = t("typSub");
    pSubjekt.uNazev1 = t("nazev1");
    pSubjekt.uUlice = t("ulice");
    pSubjekt.uObec = t("obec");
    pSubjekt.uPSC = t("psc");
    pSubjekt.uNUTS5 = t("nuts5");
    pSubjekt.uKodOkec = t("kodOkec");
    return true;
}
}  // namespace

void TDS2012_do::p_UlozDopravceDoDb(db::Database* ImportDatabase, const TSubjekt& pOhlasovatel) {
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    if (!tr->active()) tr->start();
    TSubjekt S = pOhlasovatel;
    zPracovniTabulky(pOhlasovatel.uIdSub, S);
    if (FDbType == RUdurov::dbtTlm) {
        // The transporter is the seat of the reporting establishment: the one the checks
        // stored for it, else the reporter read again as seat.
        TSubjekt sidlo;
        if (S.uKodPro == QLatin1String("0"))
            CopySubjekt(S, sidlo);
        else if (S.uIdSubSid == S.uIdSub || !zPracovniTabulky(S.uIdSubSid, sidlo))
            sidlo = GetSubjektFromOhlasovatel(subSidlo);
        const TDSXml root = Xml_F_ODP_DO();
        const TDSXml v = root.Najdi(QStringLiteral("sekce1/hlaseniVyplnil"));
        const QString orpSidla = p_GetZujOrpKraj(sidlo.uNUTS5).orpKod;
        const QString orp = S.uNUTS5 == sidlo.uNUTS5 ? orpSidla : p_GetZujOrpKraj(S.uNUTS5).orpKod;
        const auto spoj = [](const QString& f, const QString& a, const QString& b) {
            return f.arg(a, b).trimmed();
        };
        TRadek r;
        r.hodnota(QStringLiteral("ICO"), S.uICO);
        r.hodnota(QStringLiteral("KOD_PRO"), S.uKodPro);
        r.hodnota(QStringLiteral("DATUM"), XmlTextToDate(root.Text(QStringLiteral("sekce1/zmenaHlasenaKeDni"))));
        r.hodnota(QStringLiteral("DOP_NAZEV"), sidlo.uNazev1);
        r.hodnota(QStringLiteral("DOP_ULICE"), sidlo.uUlice);
        r.hodnota(QStringLiteral("DOP_OBEC"), sidlo.uObec);
        r.hodnota(QStringLiteral("DOP_PSC"), sidlo.uPSC);
        r.hodnota(QStringLiteral("DOP_ORP"), orpSidla);
        r.hodnota(QStringLiteral("DOP_NUTS5"), sidlo.uNUTS5);
        r.hodnota(QStringLiteral("DOP_OKEC"), sidlo.uKodOkec);
        r.hodnota(QStringLiteral("PRO_NAZEV"), S.uNazev1);
        r.hodnota(QStringLiteral("PRO_ULICE"), S.uUlice);
        r.hodnota(QStringLiteral("PRO_OBEC"), S.uObec);
        r.hodnota(QStringLiteral("PRO_PSC"), S.uPSC);
        r.hodnota(QStringLiteral("PRO_ORP"), orp);
        r.hodnota(QStringLiteral("PRO_NUTS5"), S.uNUTS5);
        r.hodnota(QStringLiteral("VYPLNIL"), spoj(QStringLiteral("%1 %2"), v.Text(QStringLiteral("jmeno")),
                                                  v.Text(QStringLiteral("prijmeni"))));
        r.hodnota(QStringLiteral("MAIL"), v.Text(QStringLiteral("kontakt/email")));
        r.hodnota(QStringLiteral("TEL"), spoj(QStringLiteral("(%1) %2"), v.Text(QStringLiteral("kontakt/telefon/predvolba")),
                                              v.Text(QStringLiteral("kontakt/telefon/cislo"))));
        r.hodnota(QStringLiteral("FAX"), spoj(QStringLiteral("(%1) %2"), v.Text(QStringLiteral("kontakt/fax/predvolba")),
                                              v.Text(QStringLiteral("kontakt/fax/cislo"))));
        // The import takes no note over (the report parameters carry none).
        r.hodnota(QStringLiteral("POZN"), QString());
        r.hodnota(QStringLiteral("POCVOZ"), celkovyPocetVozidelProvozovny);
        r.hodnota(QStringLiteral("DOP_POCVOZ"), celkovyPocetVozidel);
        r.hodnota(QStringLiteral("INFO_ZMEN"), QStringLiteral("IMPORT_DS2012"));
        r.vloz(tr, QStringLiteral("DOPRAVCE"));
        commitUvnitrImportu(ImportDatabase);
        return;
    }
    // The shared database keeps the establishment's count in its firm row.
    if (celkovyPocetVozidelProvozovny.isEmpty()) return;
    QString kod, zuj, pro;
    p_GetIdentifikaceSubjektu(S, kod, zuj, pro);
    if (zuj.isEmpty()) zuj = S.uNUTS5;
    db::Query q(tr);
    q.setSql(QStringLiteral("update firma set fir_pocvoz=:fir_pocvoz where (fir_kod=:fir_kod) and (fir_zuj=:fir_zuj) "
                            "and (fir_pro=:fir_pro)"));
    q.setParam(QStringLiteral("fir_pocvoz"), celkovyPocetVozidelProvozovny);
    q.setParam(QStringLiteral("fir_kod"), kod);
    q.setParam(QStringLiteral("fir_zuj"), zuj);
    q.setParam(QStringLiteral("fir_pro"), pro);
    q.execQuery();
    commitUvnitrImportu(ImportDatabase);
}

TfrmXmlHlavicka2012* TDS2012_do::NaplnXmlHlavicku() {
    const TDSXml root = Xml_F_ODP_DO();
    TfrmXmlHlavicka2012* dlg = naplnHlavicku(*this, root, QStringLiteral("F_ODP_DO"), hlasDo);
    // The transporter form shows the descriptive number of the establishment.
    dlg->edtProvozovnaCp->setText(root.Text(kAdresaProvozovny + QStringLiteral("/cisloPopisne")));
    dlg->edtPoznamka->setText(root.Text(QStringLiteral("sekce1/poznamka")));
    return dlg;
}
