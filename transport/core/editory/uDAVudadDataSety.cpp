/*
 * Builds the data sets of the transport editors from one pattern: a column list, a select prefix
 * with its joins, and a filter on a key. The column lists do double duty, naming what is read
 * under the table's alias and what nastavZapis writes back, so joined columns can be shown but are
 * not saved. The same select prefix serves the list query and the single-row refresh, which keeps
 * a refreshed row in the shape of the others. Each set works in the caller's transaction and is
 * returned with its statements and parameters set, but not yet opened.
 */
#include "uDAVudadDataSety.h"

#include "Db.h"

namespace {

// Names are parted by spaces, so a list broken over several literals needs the space at the end of
// each piece; without it two neighbouring names would fuse into one.
QStringList sloupce(const char* pText) { return QString::fromLatin1(pText).split(u' ', Qt::SkipEmptyParts); }

// The names carry the alias U, so a query that takes this text in must join ELP_UCASTNIK as U. The
// header joins that table twice, under O and R, and therefore spells its columns out itself.
const char* const cUcastnik = "U.ELU_ID, U.ELU_ICO, U.ELU_ICZ, U.ELU_ICP, U.ELU_NAZEV, U.ELU_ULICE, U.ELU_OBEC, "
                              "U.ELU_PSC, U.ELU_ZUJ, U.ELU_TEL, U.ELU_IDSUB";

// Insert, update, delete and refresh statements over one table; the key is the first
// column. With pVracetKlic the database gives the key (identity column).
void nastavZapis(db::DataSet& pSet, const QString& pTabulka, const QStringList& pSloupce, bool pVracetKlic,
                 const QString& pRefresh) {
    const QString klic = pSloupce.first();
    // When the database makes the key, the key is left out of the insert and read back by the
    // returning clause; otherwise the caller has to fill it before the post.
    const QStringList zapis = pVracetKlic ? pSloupce.mid(1) : pSloupce;
    QStringList hodnoty, prirazeni;
    for (const QString& s : zapis) hodnoty << u':' + s;
    // The key is skipped here in both cases, so an update cannot move a row to another key.
    for (const QString& s : pSloupce.mid(1)) prirazeni << s + QStringLiteral(" = :") + s;
    // For SloupceNakladka this gives "insert into ELP_NAKLADKA (ELN_PORADOVE_CISLO,
    // ELN_ID_UCASTNIK, ELN_ID_PREPRAVA) values (:ELN_PORADOVE_CISLO, :ELN_ID_UCASTNIK,
    // :ELN_ID_PREPRAVA) returning ELN_ID".
    pSet.setInsertSql(QStringLiteral("insert into %1 (%2) values (%3)%4")
                          .arg(pTabulka, zapis.join(QStringLiteral(", ")), hodnoty.join(QStringLiteral(", ")),
                               pVracetKlic ? QStringLiteral(" returning ") + klic : QString()));
    // The row is found by the OLD_ parameter of its key, for example "where ELN_ID = :OLD_ELN_ID";
    // the refresh texts passed in by the callers use the same parameter name.
    pSet.setUpdateSql(QStringLiteral("update %1 set %2 where %3 = :OLD_%3")
                          .arg(pTabulka, prirazeni.join(QStringLiteral(", ")), klic));
    pSet.setDeleteSql(QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(pTabulka, klic));
    pSet.setRefreshSql(pRefresh);
}

// With alias N and the columns ELN_ID and ELN_PORADOVE_CISLO the result is "N.ELN_ID,
// N.ELN_PORADOVE_CISLO". The prefix keeps names unambiguous once other tables are joined.
QString vyberSloupcu(const QString& pAlias, const QStringList& pSloupce) {
    QStringList s;
    for (const QString& c : pSloupce) s << pAlias + u'.' + c;
    return s.join(QStringLiteral(", "));
}

}  // namespace

namespace TVudadDataSety {

const QStringList& SloupcePreprava() {
    // Built on the first call and then shared by reference. ELP_ID must stay first because
    // nastavZapis takes the first name as the key.
    static const QStringList s = sloupce(
        "ELP_ID ELP_ICOL ELP_KYVADLO ELP_KYVADLO_POCET ELP_SPEC ELP_ODESILATEL ELP_PRIJEMCE ELP_DATUM_PREDANI "
        "ELP_CAS_PREDANI ELP_DATUM_PREVZETI ELP_CAS_PREVZETI ELP_STAV ELP_SABLONA_NAZEV ELP_SABLONA ELP_SEPNO_NE "
        "ELP_DATCAS_VYTVORENI ELP_DATCAS_ZMENA ELP_OHLASOVATEL ELP_DATCAS_OHLASENI ELP_DATCAS_ZRUSENI "
        "ELP_DATCAS_OPRAVY ELP_DATCAS_POTVRZENI ELP_DATCAS_STORNOVANI ELP_UCET_ISPOP ELP_AKCE_SEPNO "
        "ELP_INTERNI_CISLO ELP_EVIDENT ELP_K_SYNCHRONIZACI ELP_DATCAS_EVIDENCE ELP_TYP_ODESILATELE ELP_KOD_ORP "
        "ELP_NEVAROVAT_OPRAVA ELP_ADR_POZNAMKA ELP_ADR_POZNAMKA_EVID ELP_ADR_TYP_VUZ ELP_ADR_TYP_PREP ELP_POZNAMKA "
        "ELP_INTERNI_POZNAMKA ELP_ZMENIL ELP_DAT_ZMEN ELP_INFO_ZMEN ELP_PROG_ZMEN ELP_ICOL_S ELP_ICOL_N ELP_DUVOD_S "
        "ELP_KOMENTAR_S ELP_DUVOD_N ELP_KOMENTAR_N ELP_DUVOD_Z ELP_KOMENTAR_Z");
    return s;
}

const QStringList& SloupceNakladka() {
    static const QStringList s = sloupce("ELN_ID ELN_PORADOVE_CISLO ELN_ID_UCASTNIK ELN_ID_PREPRAVA");
    return s;
}

const QStringList& SloupceOdpady() {
    // A column added here is selected, inserted and updated at once, so it has to exist in
    // ELP_ODPADY itself; catalogue columns belong in the select of Odpady instead.
    static const QStringList s = sloupce(
        "ELO_ID ELO_PORADOVE_CISLO ELO_KOD_ODP ELO_KTG ELO_MNOZSTVI ELO_POCET_KUSU ELO_NAKLADKA ELO_UPRESNENI "
        "ELO_ADR_UNCISLO ELO_ADR_UPRESNENI ELO_ADR_VLASTNI_POPIS ELO_ADR_TRIDA ELO_ADR_BEZP_ZNACKY "
        "ELO_ADR_KLASIFIKACE ELO_ADR_OBAL_SKUP ELO_ADR_KOD_TUNEL ELO_ADR_BALENI ELO_ADR_POCET_KUSU "
        "ELO_ADR_TISK_VLASTNI_POPIS ELO_ADR_ODP21355 ELO_ADR_NAZEV ELO_ADR_TISK ELO_ADR_IDADR32A ELO_ADR_PREP_KTG "
        "ELO_VRAK_ZNACKA ELO_VRAK_DRUH ELO_ZVRAKU ELO_ELEKTROSKUPINA ELO_POCET_LT");
    return s;
}

const QStringList& SloupceDoprava() {
    static const QStringList s = sloupce(
        "ELD_ID ELD_PORADI_DOPRAVCE ELD_DRUH_DOPRAVY ELD_UCASTNIK_PREPRAVY ELD_REG_ZNAC_TAZ_VOZU ELD_REG_CIS_NAVESU "
        "ELD_REG_ZNAC_PRIVESU ELD_CIS_ZEL_VAGONU ELD_CIS_VOD_LET_ZASILKY ELD_PREPRAVA ELD_ZPUSOB_PREPRAVY");
    return s;
}

std::unique_ptr<db::DataSet> Hlavicka(db::Transaction* pTransakce, qint64 pIdSubEvid, bool pSablony) {
    auto set = std::make_unique<db::DataSet>(pTransakce);
    set->setName(QStringLiteral("setHlavicka"));
    // Left joins keep a row whose sender or recipient is not filled in, which a template may lack;
    // its ODES_ or PRIJ_ columns are then null.
    const QString select = QStringLiteral(
                               "select %1, O.ELU_ICO as ODES_ICO, O.ELU_ZUJ as ODES_ZUJ, O.ELU_NAZEV as ODES_NAZEV, "
                               "R.ELU_ICO as PRIJ_ICO, R.ELU_ZUJ as PRIJ_ZUJ, R.ELU_NAZEV as PRIJ_NAZEV "
                               "from ELP_PREPRAVA P "
                               "left join ELP_UCASTNIK O on O.ELU_ID = P.ELP_ODESILATEL "
                               "left join ELP_UCASTNIK R on R.ELU_ID = P.ELP_PRIJEMCE ")
                               .arg(vyberSloupcu(QStringLiteral("P"), SloupcePreprava()));
    // A null ELP_SABLONA counts as 0, so such a row is listed among the records and not among the
    // templates.
    set->setSelectSql(select +
                      QStringLiteral("where P.ELP_EVIDENT = :ELP_EVIDENT and coalesce(P.ELP_SABLONA, 0) = :ELP_SABLONA "
                                     "order by P.ELP_ID"));
    set->setParam(QStringLiteral("ELP_EVIDENT"), pIdSubEvid);
    set->setParam(QStringLiteral("ELP_SABLONA"), pSablony ? 1 : 0);
    // ELP_ID stays in the insert, because the header's key is assigned by the caller:
    // TVudadUlozeni::Uloz draws it before the post.
    nastavZapis(*set, QStringLiteral("ELP_PREPRAVA"), SloupcePreprava(), false,
                select + QStringLiteral("where P.ELP_ID = :OLD_ELP_ID"));
    return set;
}

std::unique_ptr<db::DataSet> Nakladky(db::Transaction* pTransakce, qint64 pIdPrepravy) {
    auto set = std::make_unique<db::DataSet>(pTransakce);
    set->setName(QStringLiteral("setNakladka"));
    const QString select = QStringLiteral("select %1, %2 from ELP_NAKLADKA N "
                                          "left join ELP_UCASTNIK U on U.ELU_ID = N.ELN_ID_UCASTNIK ")
                               .arg(vyberSloupcu(QStringLiteral("N"), SloupceNakladka()), QLatin1String(cUcastnik));
    // ELN_ID settles the order of places that share the same order number, so the list does not
    // shuffle between two openings.
    set->setSelectSql(select + QStringLiteral("where N.ELN_ID_PREPRAVA = :ELN_ID_PREPRAVA "
                                              "order by N.ELN_PORADOVE_CISLO, N.ELN_ID"));
    set->setParam(QStringLiteral("ELN_ID_PREPRAVA"), pIdPrepravy);
    nastavZapis(*set, QStringLiteral("ELP_NAKLADKA"), SloupceNakladka(), true,
                select + QStringLiteral("where N.ELN_ID = :OLD_ELN_ID"));
    return set;
}

std::unique_ptr<db::DataSet> Odpady(db::Transaction* pTransakce, qint64 pIdNakladky) {
    auto set = std::make_unique<db::DataSet>(pTransakce);
    set->setName(QStringLiteral("setOdpady"));
    // A waste whose code is not in KATALOG still appears, with null KTL_KTG and KTL_NAZEV. The
    // waste's own category stays apart in ELO_KTG.
    const QString select = QStringLiteral("select %1, K.KTG as KTL_KTG, K.NAZEV as KTL_NAZEV from ELP_ODPADY O "
                                          "left join KATALOG K on K.KOD_ODP = O.ELO_KOD_ODP ")
                               .arg(vyberSloupcu(QStringLiteral("O"), SloupceOdpady()));
    set->setSelectSql(select +
                      QStringLiteral("where O.ELO_NAKLADKA = :ELO_NAKLADKA order by O.ELO_PORADOVE_CISLO, O.ELO_ID"));
    set->setParam(QStringLiteral("ELO_NAKLADKA"), pIdNakladky);
    nastavZapis(*set, QStringLiteral("ELP_ODPADY"), SloupceOdpady(), true,
                select + QStringLiteral("where O.ELO_ID = :OLD_ELO_ID"));
    return set;
}

std::unique_ptr<db::DataSet> Dopravci(db::Transaction* pTransakce, qint64 pIdPrepravy) {
    auto set = std::make_unique<db::DataSet>(pTransakce);
    set->setName(QStringLiteral("setDopravci"));
    const QString select = QStringLiteral("select %1, %2 from ELP_DOPRAVA D "
                                          "left join ELP_UCASTNIK U on U.ELU_ID = D.ELD_UCASTNIK_PREPRAVY ")
                               .arg(vyberSloupcu(QStringLiteral("D"), SloupceDoprava()), QLatin1String(cUcastnik));
    set->setSelectSql(select + QStringLiteral("where D.ELD_PREPRAVA = :ELD_PREPRAVA "
                                              "order by D.ELD_PORADI_DOPRAVCE, D.ELD_ID"));
    set->setParam(QStringLiteral("ELD_PREPRAVA"), pIdPrepravy);
    // Only the link ELD_UCASTNIK_PREPRAVY is written here; a change to the participant's own data
    // needs a separate write to ELP_UCASTNIK.
    nastavZapis(*set, QStringLiteral("ELP_DOPRAVA"), SloupceDoprava(), true,
                select + QStringLiteral("where D.ELD_ID = :OLD_ELD_ID"));
    return set;
}

}  // namespace TVudadDataSety
