/*
 * Loads, refreshes and marks the transports of one evident through five linked data sets on the
 * database's default transaction. The constructor fixes the statements of the details and links
 * them to their masters. SestavSql rebuilds the header's select from the public state fields, and
 * OtevriHlavicku then binds the parameters and opens it; Obnova runs the two in that order and
 * looks up the former rows again. Marks are written straight to ELP_PREPRAVA_VYBER and reach the
 * header as its column VYBRANO, so they show only after a refresh.
 */
#include "uDAVudadRegistrData.h"

#include "DAlog.h"
#include "Db.h"
#include "TransactionGuard.h"
#include "uGlobalEventHandler.h"

namespace {

const char* const cUcastnikSloupce[] = {"NAZEV", "ICO", "ICZ", "ICP", "ULICE", "OBEC", "PSC", "ZUJ"};

// The alias becomes the prefix of the result names, as in ODES.ELU_ICO as ODES_ICO, which keeps
// two joins of the same participant table apart.
QString sloupceUcastnika(const QString& pAlias) {
    QStringList s;
    for (const char* c : cUcastnikSloupce)
        s << QStringLiteral("%1.ELU_%2 as %1_%2").arg(pAlias, QLatin1String(c));
    return s.join(QStringLiteral(", "));
}

// Parameters carry the names of their columns: columns A and B give "(A, B) values (:A, :B)". The
// returning clause hands back the key of the new row.
QString insertSql(const QString& pTabulka, const QStringList& pSloupce, const QString& pKlic) {
    QStringList hodnoty;
    for (const QString& s : pSloupce) hodnoty << u':' + s;
    return QStringLiteral("insert into %1 (%2) values (%3) returning %4")
        .arg(pTabulka, pSloupce.join(QStringLiteral(", ")), hodnoty.join(QStringLiteral(", ")), pKlic);
}

// The condition uses the parameter OLD_ plus the key's name, so it cannot clash with a parameter
// of an assigned column: "set A = :A where ID = :OLD_ID".
QString updateSql(const QString& pTabulka, const QStringList& pSloupce, const QString& pKlic) {
    QStringList prirazeni;
    for (const QString& s : pSloupce) prirazeni << s + QStringLiteral(" = :") + s;
    return QStringLiteral("update %1 set %2 where %3 = :OLD_%3")
        .arg(pTabulka, prirazeni.join(QStringLiteral(", ")), pKlic);
}

QString deleteSql(const QString& pTabulka, const QString& pKlic) {
    return QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(pTabulka, pKlic);
}

// The lists below are made of adjacent literals, which the compiler joins as they are. Each piece
// but the last must therefore end in a space, or two column names would fuse into one.
QStringList seznam(const char* pText) {
    return QString::fromLatin1(pText).split(u' ', Qt::SkipEmptyParts);
}

// ELP_ID must stay first: the constructor drops the first item to get the columns of the update.
const QStringList& sloupceHlavicky() {
    static const QStringList s = seznam(
        "ELP_ID ELP_EVIDENT ELP_ICOL ELP_KYVADLO ELP_ODESILATEL ELP_PRIJEMCE ELP_DATUM_PREDANI "
        "ELP_CAS_PREDANI "
        "ELP_DATUM_PREVZETI ELP_CAS_PREVZETI ELP_STAV ELP_SABLONA_NAZEV ELP_SABLONA ELP_SEPNO_NE "
        "ELP_DATCAS_VYTVORENI "
        "ELP_DATCAS_ZMENA ELP_OHLASOVATEL ELP_DATCAS_OHLASENI ELP_DATCAS_ZRUSENI ELP_DATCAS_OPRAVY "
        "ELP_DATCAS_POTVRZENI ELP_DATCAS_STORNOVANI ELP_UCET_ISPOP ELP_AKCE_SEPNO ELP_INTERNI_CISLO "
        "ELP_TYP_ODESILATELE ELP_KOD_ORP ELP_ZMENIL ELP_ADR_POZNAMKA ELP_ADR_POZNAMKA_EVID ELP_ADR_TYP_VUZ "
        "ELP_ADR_TYP_PREP ELP_SPEC ELP_POZNAMKA ELP_KYVADLO_POCET ELP_INTERNI_POZNAMKA ELP_DAT_ZMEN "
        "ELP_INFO_ZMEN "
        "ELP_PROG_ZMEN");
    return s;
}

// The key ELO_ID is not listed, so an insert does not send it and gets it back through the
// returning clause. ELO_NAKLADKA ties the waste to its loading place.
const QStringList& sloupceOdpadu() {
    static const QStringList s = seznam(
        "ELO_PORADOVE_CISLO ELO_KOD_ODP ELO_KTG ELO_MNOZSTVI ELO_POCET_KUSU ELO_NAKLADKA ELO_UPRESNENI "
        "ELO_ADR_UNCISLO ELO_ADR_UPRESNENI ELO_ADR_VLASTNI_POPIS ELO_ADR_TRIDA ELO_ADR_BEZP_ZNACKY "
        "ELO_ADR_KLASIFIKACE ELO_ADR_OBAL_SKUP ELO_ADR_KOD_TUNEL ELO_ADR_BALENI ELO_ADR_POCET_KUSU "
        "ELO_ADR_TISK_VLASTNI_POPIS ELO_ADR_ODP21355 ELO_ADR_NAZEV ELO_ADR_TISK ELO_VRAK_ZNACKA "
        "ELO_VRAK_DRUH "
        "ELO_ZVRAKU ELO_ELEKTROSKUPINA ELO_POCET_LT ELO_ADR_IDADR32A ELO_ADR_PREP_KTG");
    return s;
}

// ELD_ID is left out for the same reason as ELO_ID above; ELD_PREPRAVA ties the carrier to its
// transport.
const QStringList& sloupceDopravy() {
    static const QStringList s = seznam(
        "ELD_PORADI_DOPRAVCE ELD_DRUH_DOPRAVY ELD_UCASTNIK_PREPRAVY ELD_REG_ZNAC_TAZ_VOZU ELD_REG_CIS_NAVESU "
        "ELD_REG_ZNAC_PRIVESU ELD_CIS_ZEL_VAGONU ELD_CIS_VOD_LET_ZASILKY ELD_PREPRAVA ELD_ZPUSOB_PREPRAVY");
    return s;
}

// The waste name of the catalogue edition of the transport's year; all wastes of a
// transport fall back to the newer name.
const char* const cNazevOdpadu =
    "case when extract(year from P.ELP_DATUM_PREDANI) <= 2024 then K.NAZEV else K.NAZEV2025 end as "
    "KTL_NAZEV, "
    "K.KTG as KTL_KTG, P.ELP_SEPNO_NE, P.ELP_DATUM_PREDANI, P.ELP_ID";
// A transport of 2023 whose waste code has no NAZEV gets NAZEV2025 here, where the variant above
// gives null. A null date fails the year comparison, so both variants then take NAZEV2025.
const char* const cNazevOdpaduSNahradou =
    "coalesce(case when extract(year from P.ELP_DATUM_PREDANI) <= 2024 then K.NAZEV else K.NAZEV2025 end, "
    "K.NAZEV2025) as KTL_NAZEV, K.KTG as KTL_KTG, P.ELP_SEPNO_NE, P.ELP_DATUM_PREDANI, P.ELP_ID";

// A statement that uses these columns must join ELP_UCASTNIK under the alias U.
const char* const cUcastnikNakladky =
    "U.ELU_ID, U.ELU_NAZEV, U.ELU_ICO, U.ELU_ICZ, U.ELU_ICP, U.ELU_ULICE, U.ELU_OBEC, U.ELU_PSC, U.ELU_ZUJ, "
    "U.ELU_IDSUB";

// The inner joins leave out a waste without its loading place or transport, while the left joins
// keep one whose participant or catalogue code is not found. The condition is appended after the
// arguments are filled in, so a percent sign in it would not be taken for a placeholder.
QString odpadySql(const QString& pPodminka, bool pNahrada) {
    return QStringLiteral(
               "select O.*, N.ELN_PORADOVE_CISLO, N.ELN_ID_PREPRAVA, %1, %2 from ELP_ODPADY O "
               "inner join ELP_NAKLADKA N on N.ELN_ID = O.ELO_NAKLADKA "
               "inner join ELP_PREPRAVA P on P.ELP_ID = N.ELN_ID_PREPRAVA "
               "left join ELP_UCASTNIK U on U.ELU_ID = N.ELN_ID_UCASTNIK "
               "left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP ")
               .arg(QLatin1String(pNahrada ? cNazevOdpaduSNahradou : cNazevOdpadu),
                    QLatin1String(cUcastnikNakladky)) +
           pPodminka;
}

// The select and the refresh share one base, so a refreshed row has the same columns as a loaded
// one. The ordering is appended directly to the condition, which therefore has to end in a space.
void nastavOdpady(db::DataSet& pSet, const QString& pPodminka, const QString& pRazeni, bool pNahrada) {
    pSet.setSelectSql(odpadySql(pPodminka, pNahrada) + pRazeni);
    pSet.setRefreshSql(odpadySql(QStringLiteral("where O.ELO_ID = :OLD_ELO_ID"), pNahrada));
    pSet.setInsertSql(insertSql(QStringLiteral("ELP_ODPADY"), sloupceOdpadu(), QStringLiteral("ELO_ID")));
    pSet.setUpdateSql(updateSql(QStringLiteral("ELP_ODPADY"), sloupceOdpadu(), QStringLiteral("ELO_ID")));
    pSet.setDeleteSql(deleteSql(QStringLiteral("ELP_ODPADY"), QStringLiteral("ELO_ID")));
}

// An empty text stands for a closed or empty set, and callers then skip the search for the row.
QString klic(const db::DataSet* pSet, const char* pPole) {
    if (!pSet->active() || pSet->isEmpty()) return QString();
    return pSet->asString(QLatin1String(pPole));
}

// The key has to be read before the close, which discards the rows. The result of locate is
// ignored, so a row that no longer exists is no error. Controls are enabled again on both paths,
// since each disableControls needs its counterpart.
void znovuOtevri(db::DataSet* pSet, const char* pKlic) {
    const QString k = klic(pSet, pKlic);
    pSet->disableControls();
    try {
        pSet->close();
        pSet->open();
        if (!k.isEmpty()) pSet->locate(QLatin1String(pKlic), k);
    } catch (...) {
        pSet->enableControls();
        throw;
    }
    pSet->enableControls();
}

}  // namespace

// Without a database the sets are created with no transaction; Obnova returns at once in that
// case, so they are not opened by it.
TVudadRegistrData::TVudadRegistrData(db::Database* pDb) : FDB(pDb) {
    db::Transaction* t = pDb ? pDb->defaultTransaction() : nullptr;
    FHlavicka = std::make_unique<db::DataSet>(t);
    FOdpNakl = std::make_unique<db::DataSet>(t);
    FNakladka = std::make_unique<db::DataSet>(t);
    FOdpady = std::make_unique<db::DataSet>(t);
    FDopravci = std::make_unique<db::DataSet>(t);
    FHlavicka->setName(QStringLiteral("setHlavicka"));
    FOdpNakl->setName(QStringLiteral("setOdpNakl"));
    FNakladka->setName(QStringLiteral("setNakladka"));
    FOdpady->setName(QStringLiteral("setOdpady"));
    FDopravci->setName(QStringLiteral("setDopravci"));

    // The header's write statements; the select is built by SestavSql.
    QStringList bezKlice = sloupceHlavicky().mid(1);
    FHlavicka->setInsertSql(
        insertSql(QStringLiteral("ELP_PREPRAVA"), sloupceHlavicky(), QStringLiteral("ELP_ID")));
    // The key is left out of the assignments and serves only in the condition.
    FHlavicka->setUpdateSql(updateSql(QStringLiteral("ELP_PREPRAVA"), bezKlice, QStringLiteral("ELP_ID")));
    FHlavicka->setDeleteSql(deleteSql(QStringLiteral("ELP_PREPRAVA"), QStringLiteral("ELP_ID")));
    FHlavicka->setRefreshSql(ZakladniSql() + QStringLiteral("\nwhere P.ELP_ID = :ELP_ID"));
    // The condition 1 = 0 gives a valid statement that returns no rows until SestavSql puts the
    // real one in its place.
    FHlavicka->setSelectSql(ZakladniSql() + QStringLiteral("\nwhere 1 = 0\n") + VychoziRazeni());

    // This set holds the wastes of the whole transport, hence the ordering by loading place first.
    // It also uses the name with the fallback, which the set of a single loading place does not.
    nastavOdpady(*FOdpNakl, QStringLiteral("where N.ELN_ID_PREPRAVA = :ELP_ID "),
                 QStringLiteral("order by N.ELN_PORADOVE_CISLO, O.ELO_PORADOVE_CISLO, O.ELO_ID"), true);
    nastavOdpady(*FOdpady, QStringLiteral("where O.ELO_NAKLADKA = :ELN_ID "),
                 QStringLiteral("order by O.ELO_PORADOVE_CISLO, O.ELO_ID"), false);

    const QString nakladka = QStringLiteral(
                                 "select N.*, %1 from ELP_NAKLADKA N "
                                 "left join ELP_UCASTNIK U on U.ELU_ID = N.ELN_ID_UCASTNIK ")
                                 .arg(QLatin1String(cUcastnikNakladky));
    FNakladka->setSelectSql(
        nakladka +
        QStringLiteral("where N.ELN_ID_PREPRAVA = :ELP_ID order by N.ELN_PORADOVE_CISLO, N.ELN_ID"));
    FNakladka->setRefreshSql(nakladka + QStringLiteral("where N.ELN_ID = :OLD_ELN_ID"));
    FNakladka->setDeleteSql(deleteSql(QStringLiteral("ELP_NAKLADKA"), QStringLiteral("ELN_ID")));

    const QString doprava = QStringLiteral(
                                "select D.*, %1 from ELP_DOPRAVA D "
                                "left join ELP_UCASTNIK U on U.ELU_ID = D.ELD_UCASTNIK_PREPRAVY ")
                                .arg(QLatin1String(cUcastnikNakladky));
    FDopravci->setSelectSql(
        doprava + QStringLiteral("where D.ELD_PREPRAVA = :ELP_ID order by D.ELD_PORADI_DOPRAVCE, D.ELD_ID"));
    FDopravci->setRefreshSql(doprava + QStringLiteral("where D.ELD_ID = :OLD_ELD_ID"));
    FDopravci->setInsertSql(
        insertSql(QStringLiteral("ELP_DOPRAVA"), sloupceDopravy(), QStringLiteral("ELD_ID")));
    FDopravci->setUpdateSql(
        updateSql(QStringLiteral("ELP_DOPRAVA"), sloupceDopravy(), QStringLiteral("ELD_ID")));
    FDopravci->setDeleteSql(deleteSql(QStringLiteral("ELP_DOPRAVA"), QStringLiteral("ELD_ID")));

    // Each link fills a detail's parameter from the master's field of the same name, so the
    // details follow the header's current row without code of their own.
    const QList<QPair<QString, QString>> poPreprave{{QStringLiteral("ELP_ID"), QStringLiteral("ELP_ID")}};
    FOdpNakl->setMaster(FHlavicka.get(), poPreprave);
    FNakladka->setMaster(FHlavicka.get(), poPreprave);
    FDopravci->setMaster(FHlavicka.get(), poPreprave);
    // The wastes hang on the loading place and not on the header, so a move in the header reaches
    // them through FNakladka.
    FOdpady->setMaster(FNakladka.get(), {{QStringLiteral("ELN_ID"), QStringLiteral("ELN_ID")}});
    // The details of the current transport are read whole, for the scroll indicators.
    FOdpNakl->afterOpen = [](db::DataSet& s) { s.fetchAll(); };
    FDopravci->afterOpen = [](db::DataSet& s) { s.fetchAll(); };
}

// The destructor is defined here because the header only declares db::DataSet, and unique_ptr
// needs the complete type to delete it.
TVudadRegistrData::~TVudadRegistrData() {
    // Details first, so that no master outlives its links.
    FOdpady.reset();
    FOdpNakl.reset();
    FNakladka.reset();
    FDopravci.reset();
    FHlavicka.reset();
}

// In BRASA a status of 1 wins over all others; otherwise the highest counts, with a null status
// taken as 0. Statuses 1 and 3 give 1, statuses 2 and 3 give 3, and a transport without a row in
// ZMENA gives null.
QString TVudadRegistrData::ZakladniSql() {
    // The user's login stands in the join of V and not in a where clause, so transports the user
    // has not marked stay in the result with VYBRANO 0. As a result, each statement built on this
    // base has the parameter pUserLogin.
    return QStringLiteral(
               "select P.*, %1, %2, ODES_SUB.TYPSUB as ODES_TYPSUB, PRIJ_SUB.TYPSUB as PRIJ_TYPSUB,\n"
               "  (select case when max(case when Z.VUDAD_STATUS = 1 then 1 else 0 end) = 1 then 1\n"
               "     else max(coalesce(Z.VUDAD_STATUS, 0)) end from ZMENA Z\n"
               "   where Z.VUDAD_ID = P.ELP_ID or Z.VUDAD_ID_NAKLADKA = P.ELP_ID) as BRASA,\n"
               "  case when exists (select 1 from ODPEVI E where E.VUDAD_ID = P.ELP_ID) then 1 else 0 end as "
               "OLM,\n"
               "  case when V.ELP_ID is null then 0 else 1 end as VYBRANO,\n"
               "  (select count(*) from ELP_SOUBOR S where S.ELS_ID = P.ELP_ID) as PRILOHY\n"
               "from ELP_PREPRAVA P\n"
               "left join ELP_UCASTNIK ODES on ODES.ELU_ID = P.ELP_ODESILATEL\n"
               "left join ELP_UCASTNIK PRIJ on PRIJ.ELU_ID = P.ELP_PRIJEMCE\n"
               "left join SUBJEKT ODES_SUB on ODES_SUB.ID_SUB = ODES.ELU_IDSUB\n"
               "left join SUBJEKT PRIJ_SUB on PRIJ_SUB.ID_SUB = PRIJ.ELU_IDSUB\n"
               "left join ELP_PREPRAVA_VYBER V on V.ELP_ID = P.ELP_ID and (V.UZIV = :pUserLogin)")
        .arg(sloupceUcastnika(QStringLiteral("ODES")), sloupceUcastnika(QStringLiteral("PRIJ")));
}

// The text starts with "and" because SestavSql puts it after the condition on the evident. Both
// bounds belong to the range, and a row whose date is null drops out. Templates and other codes
// get no date condition, so the statement then lacks both date parameters.
QString TVudadRegistrData::PodminkaData() const {
    if (Sablony) return QString();
    const QString kod = KodFiltrDatum.trimmed().toUpper();
    if (kod == QLatin1String("Z"))
        return QStringLiteral("and (ELP_DATUM_PREDANI >= :pDATUM_OD) and (ELP_DATUM_PREDANI <= :pDATUM_DO)");
    if (kod == QLatin1String("U"))
        return QStringLiteral(
            "and (ELP_DATUM_PREVZETI >= :pDATUM_OD) and (ELP_DATUM_PREVZETI <= :pDATUM_DO)");
    return QString();
}

QString TVudadRegistrData::PodminkaRezimu() const {
    return Sablony ? QStringLiteral("and (ELP_SABLONA = 1)") : QStringLiteral("and (ELP_SABLONA = 0)");
}

// The order of the parts matters: the evident's condition opens the where clause, and the date,
// the mode and the host's filter follow as fragments starting with "and". The ordering comes last.
// The header is left closed, and opening it is up to OtevriHlavicku.
void TVudadRegistrData::SestavSql() {
    const QString razeni = Razeni.trimmed();
    const QString orderBy = razeni.isEmpty() ? VychoziRazeni() : QStringLiteral("ORDER BY ") + razeni;
    if (FHlavicka->active()) FHlavicka->close();
    const QString zaklad = ZakladniSql();
    FHlavicka->setRefreshSql(zaklad + QStringLiteral("\nwhere P.ELP_ID = :ELP_ID"));
    QStringList radky{zaklad, QStringLiteral("where (ELP_EVIDENT = :pID_SUB)")};
    const QString datum = PodminkaData();
    if (!datum.isEmpty()) radky << datum;
    radky << PodminkaRezimu();
    // FDefaultSql is kept before the host's filter and the ordering are added, so DefaultSql
    // returns neither of them.
    FDefaultSql = radky.join(u'\n');
    QStringList select{FDefaultSql};
    if (!FiltrSql.trimmed().isEmpty()) select << FiltrSql;
    select << orderBy;
    FHlavicka->setSelectSql(select.join(u'\n'));
}

// Needs SestavSql first, since the constructor's select has no pID_SUB, which is bound here
// without a check. The other parameters depend on the state and are bound only when the statement
// names them; with the date filter off, for instance, both dates are skipped.
void TVudadRegistrData::OtevriHlavicku() {
    const QStringList jmena = FHlavicka->paramNames();
    auto ma = [&](const char* pJmeno) { return jmena.contains(QLatin1String(pJmeno), Qt::CaseInsensitive); };
    if (ma("pDATUM_OD")) FHlavicka->setParam(QStringLiteral("pDATUM_OD"), DatumOd);
    if (ma("pDATUM_DO")) FHlavicka->setParam(QStringLiteral("pDATUM_DO"), DatumDo);
    if (ma("pUserLogin")) FHlavicka->setParam(QStringLiteral("pUserLogin"), TGeh::UserLogin(false));
    FHlavicka->setParam(QStringLiteral("pID_SUB"), IdSubEvid);
    // The host's parameters come last, so one named like a parameter above would replace its
    // value. Those the statement does not use are passed over.
    for (auto it = FiltrParams.cbegin(); it != FiltrParams.cend(); ++it)
        if (jmena.contains(it.key(), Qt::CaseInsensitive)) FHlavicka->setParam(it.key(), it.value());
    // The copy is taken after the binding, so that it holds the final values. In templates mode it
    // is left alone and VurevSql still returns the last statement of the records mode.
    if (!Sablony) {
        FVurevSql.Sql = FHlavicka->selectSql();
        FVurevSql.Params.clear();
        for (const QString& n : FHlavicka->paramNames()) FVurevSql.Params.append({n, FHlavicka->param(n)});
    }
    FHlavicka->open();
}

// Closing the header also takes the details off their rows, so all keys are collected before it
// and looked up again afterwards. The details are not reopened here, as they follow the header
// through their master links.
void TVudadRegistrData::Obnova() {
    if (!FDB || !FDB->connected()) return;  // a host without its database shows nothing
    if (PredObnovou) PredObnovou();
    db::DataSet* detaily[] = {FOdpNakl.get(), FNakladka.get(), FOdpady.get(), FDopravci.get()};
    for (db::DataSet* d : detaily) d->disableControls();
    const QString idPre = klic(FHlavicka.get(), "ELP_ID");
    const QString idOdpNakl = klic(FOdpNakl.get(), "ELO_ID");
    const QString idOdpNaklNakl = klic(FOdpNakl.get(), "ELO_NAKLADKA");
    const QString idNakl = klic(FNakladka.get(), "ELN_ID");
    const QString idOdp = klic(FOdpady.get(), "ELO_ID");
    const QString idDopr = klic(FDopravci.get(), "ELD_ID");
    // When the rebuilding fails, the search for the rows below is not reached, so the controls of
    // all four details are enabled here before the error goes on.
    try {
        FHlavicka->close();
        SestavSql();
        OtevriHlavicku();
        if (!idPre.isEmpty()) FHlavicka->locate(QStringLiteral("ELP_ID"), idPre);
    } catch (...) {
        for (db::DataSet* d : detaily) d->enableControls();
        throw;
    }
    // Searches only if every part of the key is known and the set is open. In each case it enables
    // the controls of its set, as the counterpart of the disabling above.
    auto najdi = [](db::DataSet* pSet, const QStringList& pPole, const QStringList& pHodnoty) {
        try {
            bool prazdne = false;
            for (const QString& h : pHodnoty) prazdne = prazdne || h.isEmpty();
            if (!prazdne && pSet->active()) {
                QVariantList v;
                for (const QString& h : pHodnoty) v << h;
                pSet->locate(pPole, v);
            }
        } catch (...) {
            pSet->enableControls();
            throw;
        }
        pSet->enableControls();
    };
    // A waste is found again only under the same loading place, because both values must match.
    najdi(FOdpNakl.get(), {QStringLiteral("ELO_ID"), QStringLiteral("ELO_NAKLADKA")},
          {idOdpNakl, idOdpNaklNakl});
    najdi(FDopravci.get(), {QStringLiteral("ELD_ID")}, {idDopr});
    // The loading place has to come before its wastes: moving FNakladka reloads FOdpady, which
    // would lose a row found earlier.
    najdi(FNakladka.get(), {QStringLiteral("ELN_ID")}, {idNakl});
    najdi(FOdpady.get(), {QStringLiteral("ELO_ID")}, {idOdp});
    if (PoObnove) PoObnove();
}

void TVudadRegistrData::ObnovaOdpNakl() {
    znovuOtevri(FOdpNakl.get(), "ELO_ID");
}
void TVudadRegistrData::ObnovaOdpady() {
    znovuOtevri(FOdpady.get(), "ELO_ID");
}
void TVudadRegistrData::ObnovaDopravci() {
    znovuOtevri(FDopravci.get(), "ELD_ID");
}

// Reopening the loading places also reloads the wastes linked to them. The waste's key is
// therefore read first, and the waste is located only once the loading place is back on its row.
void TVudadRegistrData::ObnovaNakladka() {
    bool ok = false;
    // With no current waste the text is empty, the conversion fails and ok stays false, which
    // skips the search below.
    const qint64 idOdp = klic(FOdpady.get(), "ELO_ID").toLongLong(&ok);
    FOdpady->disableControls();
    try {
        znovuOtevri(FNakladka.get(), "ELN_ID");
        if (ok && idOdp > 0 && FOdpady->active()) FOdpady->locate(QStringLiteral("ELO_ID"), idOdp);
    } catch (...) {
        FOdpady->enableControls();
        throw;
    }
    FOdpady->enableControls();
}

// A closed header gives false and is not opened for the search.
bool TVudadRegistrData::Locate(qint64 pIdPre) {
    if (!FHlavicka->active()) return false;
    return FHlavicka->locate(QStringLiteral("ELP_ID"), pIdPre);
}

void TVudadRegistrData::commitRetaining() {
    db::Transaction* t = FDB->defaultTransaction();
    if (t->active()) t->commitRetaining();
}

// Removes the marks of the logged-in user only; those of other users stay.
void TVudadRegistrData::ZrusVsechnaOznaceni(bool pRefresh) {
    db::Transaction* t = FDB->defaultTransaction();
    db::TransactionGuard guard(t);
    db::Query q(t);
    q.setSql(QStringLiteral("delete from ELP_PREPRAVA_VYBER where UZIV = :UZIV"));
    q.setParam(QStringLiteral("UZIV"), TGeh::UserLogin(false));
    q.execQuery();
    // The retaining commit stores the change but keeps the transaction's context, as the data sets
    // of the register work on the same transaction. It comes before the refresh, which reads the
    // marks anew.
    guard.commitRetaining();
    if (pRefresh) Obnova();
}

// Keys of 0 and below are ignored, without a refresh. Marking the same transport twice leaves one
// row, because the statement matches on both the user and the transport. A failure is logged and
// not passed to the caller, and the refresh still takes place.
void TVudadRegistrData::OznacPrepravu(qint64 pIdPre, bool pRefresh) {
    if (pIdPre <= 0) return;
    db::Transaction* t = FDB->defaultTransaction();
    try {
        db::TransactionGuard guard(t);
        db::Query q(t);
        q.setSql(
            QStringLiteral("update or insert into ELP_PREPRAVA_VYBER (UZIV, ELP_ID) values (:UZIV, :ELP_ID) "
                           "matching (UZIV, ELP_ID)"));
        q.setParam(QStringLiteral("UZIV"), TGeh::UserLogin(false));
        q.setParam(QStringLiteral("ELP_ID"), pIdPre);
        q.execQuery();
        guard.commitRetaining();
    } catch (const std::exception&) {
        // A mark that could not be written is simply missing after the refresh.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Označení přepravy nelze zapsat"));
        // The guard's scope has ended by now, so the transaction may already be closed; the
        // rollback is tried only while it is active.
        try {
            if (t->active()) t->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
    }
    if (pRefresh) Obnova();
}

// The marks are written one by one without a refresh, so a list of 50 transports reopens the
// register once and not 50 times. An empty list still refreshes, whereas a null pointer returns
// early and the loaded rows keep their old VYBRANO until the next refresh.
void TVudadRegistrData::OznacitPodleIdPre(const QList<qint64>* pIdPre) {
    ZrusVsechnaOznaceni(false);
    if (!pIdPre) return;
    for (qint64 id : *pIdPre)
        if (id > 0) OznacPrepravu(id, false);
    Obnova();
}

// The check for an empty set comes first, so ELP_STAV is read only from an existing row.
TStavVUREVTyp TVudadRegistrData::AktualniStav() const {
    if (!FHlavicka->active() || FHlavicka->isEmpty()) return TStavVUREVTyp::szNil;
    return TVudadStav::VurevStav(int(FHlavicka->asInt64(QStringLiteral("ELP_STAV"))));
}

// The 0 for no row suits OznacPrepravu, which ignores such a key.
qint64 TVudadRegistrData::IdPrepravy() const {
    if (!FHlavicka->active() || FHlavicka->isEmpty()) return 0;
    return FHlavicka->asInt64(QStringLiteral("ELP_ID"));
}
