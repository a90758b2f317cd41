// uDS2012ProdXml: loading the production report.
#include "uDS2012ProdXml.h"

#include "DAdbtlm.h"
#include "DAerror.h"
#include "RIdiro.h"
#include "uDAProvozniCelky.h"
#include "uDS2012.h"

// Loads production reports and holds the steps that exports and imports of the form family share.
// An export first loads its scope, then finds the seat and its parameters, and writes the start of
// section 1 with the kind of reporter that DS_DruhSidla or DS_DruhCelku has chosen. An import
// reads the reporter into the working records, adds the parameters and then stores everything
// through DS_UlozPracovniTabulky. Failed lookups are raised as exceptions, while a refused storing
// step is returned as false.
const QStringList& prodxml::Zname() {
    // The list is built by the lambda on the first call and shared by later ones, so the returned
    // reference stays valid.
    static const QStringList cesty = [] {
        QStringList c{QStringLiteral("meta-info"), QStringLiteral("sekce1"), QStringLiteral("sekce3"),
                      QStringLiteral("sekce4"),    QStringLiteral("sekce4Nulove"), QStringLiteral("sekce5")};
        for (const char* p : {"katalogoveCisloOdpadu", "kategorieOdpaduVyberVycet"})
            c << kOdpad + QLatin1Char('/') + QLatin1String(p);
        // Each name is joined to the waste and balance paths; "partnerIndex" becomes
        // "sekce2/odpadSeq/bilanceSeq/partnerIndex". An element that the import starts to read has
        // to be added here too, or the loader may skip it.
        for (const char* p : {"partnerIndex", "kodZpusobuNakladani", "mnozstviOdpadu", "osvedceniPred01012016",
                              "osvedceniPo01012016"})
            c << kOdpad + QLatin1Char('/') + kBilance + QLatin1Char('/') + QLatin1String(p);
        for (const char* p : {"partnerIndex", "partner"}) c << kPartner + QLatin1Char('/') + QLatin1String(p);
        return c;
    }();
    return cesty;
}

QDomDocument DS_NactiF_ODP_PROD(const QString& pSoubor, const DAXmlSoubor::TVolby& pVolby) {
    QDomDocument doc = DAXmlSoubor::Nacti(pSoubor, pVolby);
    // The comparison is case-sensitive. A document without a root has an empty tag name and is
    // refused as well.
    if (doc.documentElement().tagName() != QLatin1String("F_ODP_PROD"))
        throw DAerror::Exception(
            QStringLiteral("Soubor '%1' není hlášení o produkci a nakládání s odpady!").arg(pSoubor));
    return doc;
}

void DS_CtiVyplnilProdukce(const TDSXml& root, TDS2012SubParams& r) {
    TDS2012::p_CtiHlaseniVyplnil(root.Najdi(prodxml::kVyplnil), r);
    const TDSXml v = root.Najdi(prodxml::kVyberSubjektu);
    r.supFyzickaOsobaJmeno = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/jmeno"));
    r.supFyzickaOsobaPrijmeni = v.Text(QStringLiteral("fyzickaOsobaPodnikajici/osoba/prijmeni"));
    r.supNuloveHlaseni = root.BoolDef(QStringLiteral("sekce1/provozovna/nuloveHlaseni"), false);
}

void DS_CtiMetaInfoProdukce(const TDSXml& root, TDS2012SubParams& r) {
    r.supUserAgent = root.Text(QStringLiteral("meta-info/user-agent"));
    r.supAgentVersion = root.Text(QStringLiteral("meta-info/user-agent-version"));
    r.supFormVersion = root.Text(QStringLiteral("meta-info/form-version"));
    if (r.supUserAgent.compare(QLatin1String("Tolmark"), Qt::CaseInsensitive) == 0 &&
        r.supAgentVersion.count(QLatin1Char('.')) >= 4)
        r.supOlmVerze = r.supAgentVersion.section(QLatin1Char('.'), 0, 3);
}

void DS_ZapisVyberSubjektu(TDS2012& pDs, const TDSXml& root, TDSDruhOhlasovatele pDruh, const TSubjekt& sidlo,
                           const TDS2012SubParams& pJmena) {
    const QString kVyber = prodxml::kVyberSubjektu + QLatin1Char('/');
    // uICO is a number and has lost its leading zeros, so 12345 is written as "00012345". The
    // foreign and no-IČO branches write uIdentifikator instead.
    const QString ico = RIdiro::DA_PadLeft(QLatin1Char('0'), QString::number(sidlo.uICO), 8);
    switch (pDruh) {
        case TDSDruhOhlasovatele::Zahranicni: {
            const QString z = kVyber + QStringLiteral("zahranicniOsoba/");
            root.Zapis(z + QStringLiteral("kodZeme"), sidlo.uKodStat);
            root.Zapis(z + QStringLiteral("nazevZeme"), pDs.p_GetNazevStatu(sidlo.uKodStat));
            root.Zapis(z + QStringLiteral("nazev"), sidlo.uNazev1);
            root.Zapis(z + QStringLiteral("identifikacniCislo"), sidlo.uIdentifikator);
            break;
        }
        case TDSDruhOhlasovatele::BezIc: {
            const QString z = kVyber + QStringLiteral("pravnickaOsobaBezIc/");
            root.Zapis(z + QStringLiteral("nazev"), sidlo.uNazev1);
            root.Zapis(z + QStringLiteral("identifikacniCislo"), sidlo.uIdentifikator);
            break;
        }
        case TDSDruhOhlasovatele::Fyzicka: {
            const QString z = kVyber + QStringLiteral("fyzickaOsobaPodnikajici/");
            root.Zapis(z + QStringLiteral("osoba/jmeno"), pJmena.supFyzickaOsobaJmeno);
            root.Zapis(z + QStringLiteral("osoba/prijmeni"), pJmena.supFyzickaOsobaPrijmeni);
            root.Zapis(z + QStringLiteral("nazev"), sidlo.uNazev1);
            root.Zapis(z + QStringLiteral("ic"), ico);
            break;
        }
        case TDSDruhOhlasovatele::Pravnicka: {
            const QString z = kVyber + QStringLiteral("pravnickaOsoba/");
            root.Zapis(z + QStringLiteral("ic"), ico);
            root.Zapis(z + QStringLiteral("nazev"), sidlo.uNazev1);
            break;
        }
    }
}

void DS_NactiRozsahExportu(db::Database* pDb, qint64 pIdSub, TDS2012OmezeniSubjektu pRozsah, TSubjekt& subjekt,
                           TProvozniCelek& pc) {
    // Both records are cleared before the scope is looked at, so the one that does not apply
    // carries nothing over from an earlier use.
    DAdbtlm::DA_SubjektClear(subjekt);
    pc.Init();
    pc.ID_SKUPINA = 0;
    if (pRozsah == osZaProvozniCelek) {
        if (!TDAProvozniCelky::GetPc(pIdSub, pc, pDb))
            throw DAerror::Exception(QStringLiteral("Nebyl nalezen provozní celek s ID = %1!").arg(pIdSub));
    } else {
        // The ID is set in the cleared record first because the loader is given no other key.
        subjekt.uIdSub = pIdSub;
        if (!DAdbtlm::DA_NactiSubjektRec(pDb, subjekt))
            throw DAerror::Exception(QStringLiteral("Nebyl nalezen subjekt s ID = %1!").arg(pIdSub));
    }
}

// A subject that is its own seat is copied without a database read and counts as being at the
// seat's address. Otherwise the seat is loaded and the result tells whether street, municipality,
// postcode and NUTS5 code agree.
bool DS_NactiSidloExportu(TDS2012& pDs, const TSubjekt& s, TSubjekt& sidlo, const QString& pChyba) {
    if (s.uIdSub == s.uIdSubSid) {
        TDS2012::CopySubjekt(s, sidlo);
        return true;
    }
    DAdbtlm::DA_SubjektClear(sidlo);
    sidlo.uIdSub = s.uIdSubSid;
    if (!DAdbtlm::DA_NactiSubjektRec(pDs.Db(), sidlo)) throw DAerror::Exception(pChyba.arg(s.uIdSubSid));
    return TDS2012::p_ShodneUdaje(s.uUlice, s.uObec, s.uPSC, s.uNUTS5, sidlo.uUlice, sidlo.uObec, sidlo.uPSC,
                                  sidlo.uNUTS5);
}

void DS_NactiSidloCelku(TDS2012& pDs, const TProvozniCelek& pc, TSubjekt& sidlo, TDS2012SubParams& parPc,
                        TDS2012SubParams& parSidla) {
    DAdbtlm::DA_SubjektClear(sidlo);
    if (!pDs.p_NactiSidloDleIco(pc.ICO, sidlo)) throw DAerror::Exception(QStringLiteral("Není známé sídlo subjektu."));
    // The unit's parameters are asked for with a cleared subject, so that pc alone identifies
    // them; the second call passes the seat and sets the last flag.
    TSubjekt bezSubjektu;
    DAdbtlm::DA_SubjektClear(bezSubjektu);
    TDS2012::SubParams_Init(parPc);
    TDS2012::SubParams_Init(parSidla);
    pDs.SubParams_GetFromDb(pDs.Db(), bezSubjektu, pc, parPc, false);
    pDs.SubParams_GetFromDb(pDs.Db(), sidlo, pc, parSidla, true);
}

void DS_ZapisZacatekSekce1(TDS2012& pDs, const TDSXml& root, const TDS2012ZujOrpKraj& krajSidla) {
    if (!pDs.DoplneneHlaseniCislo.isEmpty())
        root.Zapis(prodxml::kEvidencniCislo, pDs.DoplneneHlaseniCislo);
    else
        root.Dite(prodxml::kDoplnene + QStringLiteral("/radne"));
    root.Zapis(prodxml::kRok, QString::number(gRokDS));
    root.Zapis(QStringLiteral("sekce1/ohlasovatelOstatni/orp"), QString::number(krajSidla.orpKodInt()));
}

TDSZacatekSekce1 DS_ZapisZacatekSekce1Subjektu(TDS2012& ds, const TDSXml& root, const TSubjekt& s,
                                               const QString& pChyba, bool pMaIcz, bool pPscVzdy) {
    TDSZacatekSekce1 z;
    // Bound before the seat is loaded, but it refers to the member of z and so shows the data once
    // DS_NactiSidloExportu has filled it.
    const TSubjekt& sidlo = z.Sidlo;
    z.NaAdreseSidla = DS_NactiSidloExportu(ds, s, z.Sidlo, pChyba);
    TDS2012::SubParams_Init(z.Par);
    ds.SubParams_GetFromDb(ds.Db(), s, TProvozniCelek(), z.Par, false);
    const TDS2012ZujOrpKraj krajSidla = ds.p_GetZujOrpKraj(sidlo.uNUTS5);
    // Not used for writing here; it is returned so that the caller can fill in the establishment's
    // region.
    z.KrajProvozovny = ds.p_GetZujOrpKraj(s.uNUTS5);

    DS_ZapisZacatekSekce1(ds, root, krajSidla);
    if (!sidlo.uKodOkec.isEmpty()) root.Zapis(prodxml::kCzNace, sidlo.uKodOkec);

    DS_ZapisVyberSubjektu(ds, root, DS_DruhSidla(sidlo, z.Par), sidlo, z.Par);
    ds.p_ZapisAdresuCr(root.Dite(prodxml::kAdresaSidla), sidlo.uNUTS5, sidlo.uObec, sidlo.uPSC, sidlo.uUlice, pMaIcz,
                       pPscVzdy);
    return z;
}

void DS_ImportOhlasovateleProdukce(TDS2012& ds, const TDSXml& root, TDS2012Subjekt& Ohlasovatel,
                                   const std::function<TDS2012SubParams()>& pParametry) {
    // A refusal is raised with an empty text, so a handler that shows the message has nothing to
    // display.
    const auto odmitnuto = [] { throw DAerror::Exception(QString()); };
    ds.p_Log(QStringLiteral("Import Ohlašovatele"));
    Ohlasovatel.subjekt = ds.GetSubjektFromOhlasovatel(subProvoz);
    Ohlasovatel.partnerIndex = -1;
    // The ORP check runs before the first import, so a reporter refused by it leaves neither the
    // establishment nor the seat imported.
    if (!ds.p_KontrolaOrp(Ohlasovatel)) odmitnuto();
    if (!ds.p_ImportSubjektu(Ohlasovatel)) odmitnuto();
    // A seat is imported separately only when the establishment code is not "0". It gets the index
    // -2, which keeps it distinct from the establishment's -1.
    if (Ohlasovatel.subjekt.uKodPro != QLatin1String("0")) {
        TDS2012Subjekt sidlo;
        sidlo.subjekt = ds.GetSubjektFromOhlasovatel(subSidlo);
        sidlo.partnerIndex = -2;
        if (!ds.p_ImportSubjektu(sidlo)) odmitnuto();
    }
    // pParametry is called last, so it runs only when no check has refused the reporter.
    DS_ParametryOhlasovateleProdukce(root, Ohlasovatel, pParametry());
}

// The kind in pPar is always replaced. Type "X" is tested first and wins even if an IČO of a
// person in business is filled in. The text stored for such a person is the one DS_DruhSidla and
// DS_DruhCelku look for when exporting type "F".
void DS_ParametryOhlasovateleProdukce(const TDSXml& root, TDS2012Subjekt& Ohlasovatel, const TDS2012SubParams& pPar) {
    Ohlasovatel.subParams = pPar;
    if (Ohlasovatel.subjekt.uTypSub == QLatin1String("X"))
        Ohlasovatel.subParams.supTypSubjektu = QStringLiteral("SUBJEKT_BEZ_IC");
    else if (!root.Text(prodxml::kVyberSubjektu + QStringLiteral("/fyzickaOsobaPodnikajici/ic")).isEmpty())
        Ohlasovatel.subParams.supTypSubjektu = QStringLiteral("FYZICKA_OSOBA_PODNIKAJICI");
    else
        Ohlasovatel.subParams.supTypSubjektu = QStringLiteral("PRAVNICKA_OSOBA");
}

bool DS_UlozPracovniTabulky(TDS2012& ds, db::Database* ImportDatabase, const TDS2012Subjekt& Ohlasovatel,
                            TJePovolenyOdpad pJePovolenyOdpad, const std::function<bool()>& pOdpady) {
    if (ds.DunselAvailable() && ds.DbDunsel()) {
        db::Transaction* t = ds.DbDunsel()->defaultTransaction();
        if (!t) throw DAerror::Exception(QStringLiteral("Chyba připojení k databázi DUNSEL!"));
        // Left open: a reader leaves the transaction to its owner.
        if (!t->active()) t->start();
    }
    ds.p_Log(QStringLiteral("Import subjektů do databáze"));
    // A false result ends the import here, before the parameters and wastes are stored.
    if (!ds.p_UlozSidlaAProvozovny(ImportDatabase)) return false;
    ds.SubParams_SaveToDb(ImportDatabase, Ohlasovatel.subjekt.uIdSub, Ohlasovatel.subParams);
    ds.p_Log(QStringLiteral("Import odpadů do databáze"));
    // A given callback replaces the default storing completely, and pJePovolenyOdpad is then not
    // used.
    if (pOdpady) return pOdpady();
    return ds.p_UlozOdpadyDoDb(ImportDatabase, std::move(pJePovolenyOdpad));
}

// The order of the tests matters: "X" with a country is foreign and must be caught before plain
// "X" becomes BezIc. Type "F" without the matching parameter falls through to Pravnicka.
TDSDruhOhlasovatele DS_DruhSidla(const TSubjekt& sidlo, const TDS2012SubParams& par) {
    if (sidlo.uTypSub == QLatin1String("Z") || (sidlo.uTypSub == QLatin1String("X") && !sidlo.uKodStat.isEmpty()))
        return TDSDruhOhlasovatele::Zahranicni;
    if (sidlo.uTypSub == QLatin1String("X")) return TDSDruhOhlasovatele::BezIc;
    if (sidlo.uTypSub == QLatin1String("F") && par.supTypSubjektu == QLatin1String("FYZICKA_OSOBA_PODNIKAJICI"))
        return TDSDruhOhlasovatele::Fyzicka;
    return TDSDruhOhlasovatele::Pravnicka;
}

// Unlike DS_DruhSidla it ignores letter case, so "x" also gives BezIc, and it never returns
// Zahranicni.
TDSDruhOhlasovatele DS_DruhCelku(const TProvozniCelek& pc, const TDS2012SubParams& parPc) {
    if (pc.TYPSUB.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0) return TDSDruhOhlasovatele::BezIc;
    if (pc.TYPSUB.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 &&
        parPc.supTypSubjektu == QLatin1String("FYZICKA_OSOBA_PODNIKAJICI"))
        return TDSDruhOhlasovatele::Fyzicka;
    return TDSDruhOhlasovatele::Pravnicka;
}
