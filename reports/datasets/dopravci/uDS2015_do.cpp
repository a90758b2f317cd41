// uDS2015_do: the transporter notification of the 2015 schema - loading, the reader of
// the reporter, the import, the header dialog and the export of a request.
#include "uDS2015_do.h"

#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TransactionGuard.h"
#include "uDAProvozniCelky.h"
#include "uDS2015Ohlasovatel.h"
#include "uDSDopravce.h"
#include "uDSZarSkl.h"

using namespace dszarskl;


// The request and both subjects start out cleared. Only ExportData fills them in this class; the
// import works on local records instead.
TDS2015_do::TDS2015_do(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                       TLogProcedure pLogProcedure)
    : TDSHlaseniDokumentu(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure)) {
    FUdaje.Init();
    DAdbtlm::DA_SubjektClear(FSubjekt);
    DAdbtlm::DA_SubjektClear(FSubjektSidlo);
}

TDS2015_do::~TDS2015_do() = default;

// Also called back by ds2015::naplnHlavicku, which asks for both roles to fill the dialog.
TSubjekt TDS2015_do::GetSubjektFromOhlasovatel(TDS2012SubjektSidloProvoz SidloProvoz) {
    return ds2015::ctiOhlasovatele(*this, Xml_F_ODP_DO(), SidloProvoz);
}

// The import still asks for a parameter record when it stores the reporter, so it gets a cleared
// one.
TDS2012SubParams TDS2015_do::GetSubParamsFromOhlasovatel() const {
    TDS2012SubParams r;
    r.Clear();
    return r;
}

// The callback about permitted wastes is left unnamed because this form lists no wastes.
bool TDS2015_do::ImportData(db::Database* ImportDatabase, TJePovolenyOdpad) {
    return p_ImportVJedneTransakci(ImportDatabase, [&] { return Import2Db(ImportDatabase); });
}

// Checks its preconditions first, then stores the reporter and after it the transporter row. The
// order is fixed: importujOhlasovatele fills ohlasovatel, and its uIdSub is the key for finding
// the subject again in the second step.
bool TDS2015_do::Import2Db(db::Database* ImportDatabase) {
    if (!FDb || !ImportDatabase) throw DAerror::Exception(QStringLiteral("Není nastavena databáze!"));
    if (FDokument.isNull()) throw DAerror::Exception(QStringLiteral("Data nejsou připravena!"));
    // Both layouts are accepted here, although only dbtTlm gets a transporter row later; for
    // dbtVazivir the import ends with the stored subject.
    if (FDbType != RUdurov::dbtTlm && FDbType != RUdurov::dbtVazivir)
        throw DAerror::Exception(QStringLiteral("Nepodporovaný typ databáze! Nelze importovat dopravce."));
    // The form has no establishment: the transporter is imported as the company at its
    // seat. Read as an establishment, the report would give the IČO and its kind only, and
    // the subject would be stored without the name, address and ZÚJ the file carries unless
    // the register database happened to complete them.
    TSubjekt ohlasovatel;
    // When the reporter is not stored, the import ends with false before any transporter row is
    // attempted.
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
    db::TransactionGuard guard(tr);
    TSubjekt S = pOhlasovatel;
    // The stored subject may hold more than the report did, so it is reread from the work table.
    // If it is not found there, S simply remains the reporter as passed in.
    dsdopravce::zPracovniTabulky(pOhlasovatel.uIdSub, S);
    TSubjekt sidlo;
    // Decides whether the subject is its own seat. The last test also does the loading, so it must
    // stay last: sidlo is filled only when it succeeds. With uIdSub 7, uKodPro "1" and uIdSubSid
    // 0, the first two tests fail, the lookup refuses ID 0, and S is copied as the seat.
    if (S.uKodPro == QLatin1String("0") || S.uIdSubSid == S.uIdSub || !dsdopravce::zPracovniTabulky(S.uIdSubSid, sidlo))
        CopySubjekt(S, sidlo);
    // No report parameters: no person, "()" for the telephone and the fax.
    dsdopravce::vlozDopravce(*this, tr, S, sidlo, dsdopravce::TDopravceUdaje());
    commitUvnitrImportu(guard);
}

TfrmXmlHlavicka2012* TDS2015_do::NaplnXmlHlavicku() {
    return ds2015::naplnHlavicku(*this, Xml_F_ODP_DO(), QStringLiteral("F_ODP_DO"), hlasDo);
}

// --- Export ----------------------------------------------------------------------

bool TDS2015_do::ExportData(const TDS2015_Do_Udaje& pUdaje) {
    // The base export takes over subject and year first; its result is ignored, as the document is
    // produced further down.
    TDS2012::ExportData(pUdaje.IdSub, osAktualneNastaveny, qint16(pUdaje.Rok), nullptr);
    // The request and the subjects must be in the members before p_ExportujDokument runs, because
    // the section writers take no arguments and read them from there.
    FUdaje = pUdaje;
    ds2015::nactiSubjektExportu(FDb, pUdaje.IdSub, FSubjekt, FSubjektSidlo);
    try {
        // Tested inside the try block, so a subject without a seat ends in a warning and false,
        // whereas an unknown subject has already raised above.
        if (FSubjektSidlo.uIdSub <= 0)
            throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(FSubjekt.uIdSubSid));
        return p_ExportujDokument(QStringLiteral("F_ODP_DO"), hlasDo,
                                  {{1, [this] { ExportovatSekci1(); }}, {2, [this] { ExportovatSekci2(); }}});
    } catch (const std::exception& e) {
        chybaExportu(e);
        return false;
    }
}

// Draws on two subjects: the company, its address and the region come from the seat, but the
// person who filled the report in comes from the parameters of the requested subject. That is why
// SubParams_GetFromDb is called twice, into ps and into p.
void TDS2015_do::ExportovatSekci1() {
    const TSubjekt& sid = FSubjektSidlo;
    const TDSXml s1 = Xml_F_ODP_DO().Dite(QStringLiteral("sekce1"));
    const TDS2012ZujOrpKraj z = p_GetZujOrpKraj(sid.uNUTS5);
    // The seat keeps street and house numbers in one text, while the report has a separate element
    // for each, so the text is split here.
    const TDS2012Ulice u = ParserUlice(sid.uUlice, false);
    TDS2012SubParams ps;
    ps.Clear();
    SubParams_GetFromDb(FDb, sid, TProvozniCelek(), ps, true);

    const TDSXml a = ds2015::zapisZacatekSekce1(*this, s1, sid, ps, z);
    // Parts the split did not find are left out altogether instead of being written as empty
    // elements.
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
    // This is the day of the export; the date of the reported event goes to section 2.
    vy.Zapis(QStringLiteral("datumVyplneni"), p_DateToXmlText(QDate::currentDate()));
    // The verifier is given by the region code of the seat's ZÚJ.
    s1.Zapis(QStringLiteral("overovatel/kod"), z.KrajKod);
}

void TDS2015_do::ExportovatSekci2() {
    // The kind is tested before Dite is called, which would create "sekce2" even with nothing to
    // put in it. The letters must match those in ds2015::zapisDatumZmeny: one missing here never
    // gets that far, and one missing there would leave the section without a date.
    if (!QStringList{QStringLiteral("Z"), QStringLiteral("P"), QStringLiteral("O"), QStringLiteral("U")}.contains(
            FUdaje.TypZmeny.toUpper()))
        return;
    ds2015::zapisDatumZmeny(Xml_F_ODP_DO().Dite(QStringLiteral("sekce2")), FUdaje.TypZmeny, FUdaje.DatumZmeny);
}
