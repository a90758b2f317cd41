// uDS2012_do: the transporter report of the 2012 schema - loading, the readers of the
// report, the import and the header dialog.
#include "uDS2012_do.h"

#include "AEdit.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "fXmlHlavicka2012.h"
#include "TransactionGuard.h"
#include "uDSDopravce.h"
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
    : TDSHlaseniDokumentu(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {}

TDS2012_do::~TDS2012_do() = default;

TSubjekt TDS2012_do::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    return ohlasovatelZarSkl(*this, Xml_F_ODP_DO(), SidloProvoz, true, kNeniVSidle);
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
    return p_ImportVJedneTransakci(ImportDatabase, [&] { return Import2Db(ImportDatabase); });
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

std::vector<TDSCiselnyPrvek> TDS2012_do::p_CiselnePrvky() const {
    return {{kPocetProvozovny, TDSDruhCisla::Pocet}, {kPocetCelkem, TDSDruhCisla::Pocet}};
}

void TDS2012_do::p_UlozDopravceDoDb(db::Database* ImportDatabase, const TSubjekt& pOhlasovatel) {
    db::Transaction* tr = ImportDatabase->defaultTransaction();
    db::TransactionGuard guard(tr);
    TSubjekt S = pOhlasovatel;
    dsdopravce::zPracovniTabulky(pOhlasovatel.uIdSub, S);
    if (FDbType == RUdurov::dbtTlm) {
        // The transporter is the seat of the reporting establishment as the report gives it:
        // the form itemizes no seat address, so the seat carries the establishment's name
        // and address and the report's CZ-NACE, and differs only in its code "0". The seat
        // the checks stored in SUBJEKT for an establishment (completed from the register,
        // or a placeholder without an address) is not the report's.
        TSubjekt sidlo;
        if (S.uKodPro == QLatin1String("0"))
            CopySubjekt(S, sidlo);
        else
            sidlo = GetSubjektFromOhlasovatel(subSidlo);
        const TDSXml root = Xml_F_ODP_DO();
        const TDSXml v = root.Najdi(QStringLiteral("sekce1/hlaseniVyplnil"));
        dsdopravce::TDopravceUdaje u;
        u.datum = XmlTextToDate(root.Text(QStringLiteral("sekce1/zmenaHlasenaKeDni")));
        u.jmeno = v.Text(QStringLiteral("jmeno"));
        u.prijmeni = v.Text(QStringLiteral("prijmeni"));
        u.email = v.Text(QStringLiteral("kontakt/email"));
        u.telPredvolba = v.Text(QStringLiteral("kontakt/telefon/predvolba"));
        u.telCislo = v.Text(QStringLiteral("kontakt/telefon/cislo"));
        u.faxPredvolba = v.Text(QStringLiteral("kontakt/fax/predvolba"));
        u.faxCislo = v.Text(QStringLiteral("kontakt/fax/cislo"));
        u.pocetVozidelProvozovny = celkovyPocetVozidelProvozovny;
        u.pocetVozidel = celkovyPocetVozidel;
        dsdopravce::vlozDopravce(*this, tr, S, sidlo, u);
        commitUvnitrImportu(guard);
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
    commitUvnitrImportu(guard);
}

TfrmXmlHlavicka2012* TDS2012_do::NaplnXmlHlavicku() {
    const TDSXml root = Xml_F_ODP_DO();
    TfrmXmlHlavicka2012* dlg = naplnHlavicku(*this, root, QStringLiteral("F_ODP_DO"), hlasDo);
    // The transporter form shows the descriptive number of the establishment.
    dlg->edtProvozovnaCp->setText(root.Text(kAdresaProvozovny + QStringLiteral("/cisloPopisne")));
    dlg->edtPoznamka->setText(root.Text(QStringLiteral("sekce1/poznamka")));
    return dlg;
}
