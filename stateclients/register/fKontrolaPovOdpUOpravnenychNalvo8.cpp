/*
 * Runs the check over the waste records of the product database and shows its window. OpenForm
 * tests the register database, asks before a bulk run, has Vytvor build and evaluate the window,
 * and shows it only when there are result rows. The overrides feed the base's evaluation: the
 * grouped statement and its parameters, the evident and partner of the current result row, and the
 * keys that tie rows to subjects. The mode follows from fvIdSub alone, through JeHromadne, and
 * decides the statement, the header subject and the visible controls. The members must therefore
 * be set before ProvedKontrolu runs.
 */
#include "fKontrolaPovOdpUOpravnenychNalvo8.h"

#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "ADBGrid20.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uComboHelper.h"
#include "uGlobalEventHandler.h"

std::function<void(TfrmKontrolaPovOdpUOpravnenychNalvo8&)> TfrmKontrolaPovOdpUOpravnenychNalvo8::OnPredZobrazenim;

TfrmKontrolaPovOdpUOpravnenychNalvo8::TfrmKontrolaPovOdpUOpravnenychNalvo8() = default;

std::unique_ptr<TfrmKontrolaPovOdpUOpravnenychNalvo8> TfrmKontrolaPovOdpUOpravnenychNalvo8::Vytvor(
    TTypKontroly pTypKontroly, db::Database* pDbMain, db::Database* pDbDunsel, qint64 pIdSub, const QDate& pOd,
    const QDate& pDo, bool pExportTyp) {
    std::unique_ptr<TfrmKontrolaPovOdpUOpravnenychNalvo8> f(new TfrmKontrolaPovOdpUOpravnenychNalvo8());
    f->fvTypKontroly = pTypKontroly;
    f->fvIdSub = pIdSub;
    f->fvOd = pOd;
    f->fvDo = pDo;
    f->fvExportTyp = pExportTyp;
    f->fvDbMain = pDbMain;
    f->fvDbDunsel = pDbDunsel;
    // The window owns this read-only transaction, so it stays open as long as the window does. It
    // is started before the check because GetKrajSidla reads through it.
    f->fvTransakce = std::make_unique<db::Transaction>(pDbMain);
    f->fvTransakce->setKind(db::TransactionKind::ReadOnly);
    f->fvTransakce->start();
    // The lambda captures nothing and works only from its arguments, so it can be kept in
    // fvKontrola after Vytvor has returned.
    f->fvKontrola = [](db::Database* pDb, const QString& pKodOdp, const QString& pKtg, const QString& pIco,
                       const QString& pIcz, const QString& pKraj, const QString& pKrajJiny, const QDate& pDatum) {
        // The register function takes a date with time, so a valid date becomes the start of that
        // day. An invalid date goes on as a null QDateTime, not as some default day.
        return DAdunsel::DunselStavPovoleniKDatu(pDb, pKodOdp, pKtg, pIco, pIcz, pKraj, pKrajJiny,
                                                 pDatum.isValid() ? pDatum.startOfDay() : QDateTime(), true);
    };
    // Last, because the check already uses the type, subject, period, databases and register
    // function set above.
    f->ProvedKontrolu();
    return f;
}

void TfrmKontrolaPovOdpUOpravnenychNalvo8::OpenForm(TTypKontroly pTypKontroly, db::Database* pDbMain,
                                                    db::Database* pDbDunsel, qint64 pIdSub, const QDate& pOd,
                                                    const QDate& pDo, bool pExportTyp) {
    if (!DAdunsel::DunselObsahujeIczIcp(pDbDunsel, true)) return;
    // Only the bulk mode asks. The second button is the default, so a plain Enter answers No and
    // nothing is started.
    if (pIdSub <= 0 &&
        RIdiro::DA_MessageBox(QStringLiteral("Tato operace je časově náročná a může trvat delší dobu.\r\nPřejete si "
                                             "pokračovat?"),
                              RIdiro::rsDotaz(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2) !=
            RIdiro::IDYES)
        return;
    std::unique_ptr<TfrmKontrolaPovOdpUOpravnenychNalvo8> f =
        Vytvor(pTypKontroly, pDbMain, pDbDunsel, pIdSub, pOd, pDo, pExportTyp);
    // The window has been created and checked but not shown at this point; returning destroys it
    // through the unique_ptr.
    if (f->PocetVysledku() == 0) {
        RIdiro::DA_BoxInfo(QStringLiteral("V evidenci vybraného subjektu není v zadaném období evidováno žádné "
                                          "relevantní %1 odpadu.\r\nNení co kontrolovat.")
                               .arg(pTypKontroly == konPredani ? QStringLiteral("předání") : QStringLiteral("převzetí")));
        return;
    }
    f->PripravFiltry();
    // The hook replaces the modal loop. The window is destroyed when OpenForm returns, so a hook
    // must not keep the reference it gets.
    if (OnPredZobrazenim)
        OnPredZobrazenim(*f);
    else
        f->exec();
}

void TfrmKontrolaPovOdpUOpravnenychNalvo8::PripravFiltry() {
    // Clearing, filling and selecting would each signal a change of the combo. They are blocked,
    // and the filter is applied once at the end.
    cmbTypy->blockSignals(true);
    cmbTypy->clear();
    // The number is the identifier passed to NastavFiltr, not the position in the combo.
    // Identifier 6 stands fifth, so identifier 4 sits at index 5.
    const QList<QPair<int, QString>> typy = {
        {0, QStringLiteral("všechny")},          {1, QStringLiteral("jen povolené")},
        {2, QStringLiteral("jen povolené mimo kraj")}, {3, QStringLiteral("jen nepovolené")},
        {6, QStringLiteral("jen mezi mobil. zař.")},   {4, QStringLiteral("jen problémové")},
        {5, QStringLiteral("jen nezjištěné")}};
    for (const auto& t : typy) TComboHelper::p_AddItem(cmbTypy, t.second, t.first);
    // The entry is found by its identifier, so the list above can be reordered without changing
    // the preselection.
    for (int i = 0; i < cmbTypy->count(); ++i)
        if (TComboHelper::p_GetIDOnIndex(cmbTypy, i) == 4) cmbTypy->setCurrentIndex(i);
    cmbTypy->blockSignals(false);
    // Needed because the selection above was made with signals blocked; without this call the
    // combo would name a filter that is not applied.
    NastavFiltr(4);
}

QString TfrmKontrolaPovOdpUOpravnenychNalvo8::SqlVysledku(TTypKontroly pTyp) {
    // The plain columns of the SELECT below, repeated without aliases for GROUP BY. A column added
    // to one list must be added to the other, or the database rejects the statement.
    const QString sloupce = QStringLiteral(
        "SUBE.ID_SUB, CAST(SUBE.ICO AS VARCHAR(12)), COALESCE(SUBE.ICZ, SUBE.ICOB), SUBE.ICP, SUBE.INTERNI_ICP, "
        "SUBE.KOD_PRO, SUBE.NAZEV1, SUBE.ULICE, SUBE.OBEC, SUBE.PSC, SUBE.NUTS5, ODP.KOD_ODP, ODP.KTG, ODP.DATUM, "
        "KTL.KTG, KTL.NAZEV, SUBP.ID_SUB, CAST(SUBP.ICO AS VARCHAR(12)), COALESCE(SUBP.ICZ, SUBP.ICOB), SUBP.ICP, "
        "SUBP.INTERNI_ICP, SUBP.KOD_PRO, SUBP.NAZEV1, SUBP.TYPSUB, SUBP.NUTS3");
    // Records with the same evident, partner, waste, category and date form one row with their
    // amounts summed: mn_plus of 1.5 and 2 give 3.5, and a NULL amount counts as 0. SUB_PARAMS and
    // SUB_ODP_KOMUNAL serve only the handover conditions; they must match at most one row per
    // record, or the sum counts it repeatedly. The last exclusion concerns BN30, which only the
    // takeover branch lets through.
    QString sql = QStringLiteral(
        "SELECT SUBE.ID_SUB AS EVID_ID_SUB, CAST(SUBE.ICO AS VARCHAR(12)) AS EVID_ICO,\r\n"
        " COALESCE(SUBE.ICZ, SUBE.ICOB) AS EVID_ICZ, SUBE.ICP AS EVID_ICP, SUBE.INTERNI_ICP AS EVID_INTERNI_ICP,\r\n"
        " SUBE.KOD_PRO AS EVID_KOD_PRO, SUBE.NAZEV1 AS EVID_NAZEV, SUBE.ULICE AS EVID_ULICE, SUBE.OBEC AS EVID_OBEC,\r\n"
        " SUBE.PSC AS EVID_PSC, SUBE.NUTS5 AS EVID_ZUJ,\r\n"
        " ODP.KOD_ODP AS ODP_KOD, ODP.KTG AS ODP_KTG, ODP.DATUM AS ODP_DATUM, KTL.KTG AS KTL_KTG,\r\n"
        " KTL.NAZEV AS KTL_NAZEV,\r\n"
        " SUBP.ID_SUB AS PART_ID_SUB, CAST(SUBP.ICO AS VARCHAR(12)) AS PART_ICO,\r\n"
        " COALESCE(SUBP.ICZ, SUBP.ICOB) AS PART_ICZ, SUBP.ICP AS PART_ICP, SUBP.INTERNI_ICP AS PART_INTERNI_ICP,\r\n"
        " SUBP.KOD_PRO AS PART_KOD_PRO, SUBP.NAZEV1 AS PART_NAZEV, SUBP.TYPSUB AS PART_TYPSUB,\r\n"
        " SUBP.NUTS3 AS PART_NUTS3,\r\n"
        " sum(Coalesce(ODP.mn_plus,0)) + sum(Coalesce(ODP.mn_minus,0)) as ODP_MNOZSTVI\r\n"
        "FROM ODPEVI ODP\r\n"
        "INNER JOIN SUBJEKT SUBE ON SUBE.ID_SUB = ODP.ID_SUB\r\n"
        "INNER JOIN SUBJEKT SUBP ON SUBP.ID_SUB = ODP.ID_SUBP\r\n"
        "INNER JOIN KATALOG KTL ON KTL.KOD_ODP = ODP.KOD_ODP\r\n"
        "LEFT JOIN SUB_PARAMS SP ON SP.ID_SUB = SUBE.ID_SUB AND SP.KOD_PROG = 'OLM' AND SP.SEKCE = 'TISK 20'\r\n"
        " AND SP.NAZEV = 'SYSTEM OBCE'\r\n"
        "LEFT JOIN SUB_ODP_KOMUNAL SOK ON SOK.ID_SUB = SUBE.ID_SUB AND SOK.KOD_ODP = ODP.KOD_ODP\r\n"
        "WHERE (ODP.ID_SUB <> ODP.ID_SUBP)\r\n"
        " AND (ODP.DATUM >= :OD AND ODP.DATUM <= :DO)\r\n"
        " AND NOT (COALESCE(SUBE.ICZ, '') = '' AND SUBP.TYPSUB = 'B' AND ODP.KOD_NAKL = 'BN30'\r\n"
        "  AND ODP.KOD_ODP IN ('200131', '200132'))\r\n");
    // The bulk statement has no ID_SUB parameter at all, which is why NastavParametry looks for
    // the name before setting it.
    if (!JeHromadne()) sql += QStringLiteral(" AND (ODP.ID_SUB = :ID_SUB)\r\n");
    // COALESCE makes the comparisons definite: a NULL inside NOT would otherwise drop the row. Two
    // missing IČO thus count as equal. In the handover branch "_" stands for exactly one
    // character, so '_N3' takes BN3 but not BN30.
    if (pTyp == konPrevzeti)
        sql += QStringLiteral(
            " AND NOT (COALESCE(SUBE.ICZ, '') = '' AND COALESCE(SUBE.ICOB, '') = ''\r\n"
            "  AND COALESCE(CAST(SUBE.ICO AS VARCHAR(12)), '') = COALESCE(CAST(SUBP.ICO AS VARCHAR(12)), ''))\r\n"
            " AND (ODP.KOD_NAKL in ('B00', 'BN6', 'BN16', 'BN30'))\r\n");
    else
        sql += QStringLiteral(
            " AND NOT (COALESCE(SUBP.ICZ, '') = '' AND COALESCE(SUBP.ICOB, '') = ''\r\n"
            "  AND COALESCE(CAST(SUBE.ICO AS VARCHAR(12)), '') = COALESCE(CAST(SUBP.ICO AS VARCHAR(12)), ''))\r\n"
            " AND NOT (COALESCE(SP.HODNOTA, '') = '1' AND SOK.KOD_ODP IS NOT NULL AND SUBP.TYPSUB = 'M')\r\n"
            " AND (ODP.KOD_NAKL LIKE '_N2' OR ODP.KOD_NAKL LIKE '_N3' OR ODP.KOD_NAKL LIKE '_N8'\r\n"
            "  OR ODP.KOD_NAKL LIKE '_N10')\r\n");
    // SUBE.ICO and SUBE.ICZ are grouped too (they follow SUBE.ID_SUB) so that the order can name them.
    sql += QStringLiteral("GROUP BY ") + sloupce +
           QStringLiteral(", ODP.ID_SUBP, SUBP.ICOB, SUBE.ICOB, SUBE.ICO, SUBE.ICZ\r\n") +
           QStringLiteral("ORDER BY SUBE.ICO, SUBE.ICZ, SUBE.ICOB, ODP.DATUM, ODP.KOD_ODP, ODP.KTG, ODP.ID_SUBP");
    return sql;
}

void TfrmKontrolaPovOdpUOpravnenychNalvo8::NastavParametry() {
    TfrmKontrolaPovOdpUOpravnenychBase::NastavParametry();
    if (setVysledky->paramNames().contains(QStringLiteral("ID_SUB")))
        setVysledky->setParam(QStringLiteral("ID_SUB"), fvIdSub);
}

QString TfrmKontrolaPovOdpUOpravnenychNalvo8::GetKrajSidla(const QString& pIco) {
    // The row whose ID_SUBSID points to itself gives the region. The conversion to a number drops
    // leading zeros, so "00012345" searches for 12345, and text that is no number searches for 0.
    return DIdedi::DA_SqlGetString(
        QStringLiteral("SELECT FIRST 1 NUTS3 FROM SUBJEKT WHERE ICO = :ICO AND ID_SUB = ID_SUBSID"), fvDbMain,
        QString(), fvTransakce.get(), {{QStringLiteral("ICO"), pIco.toLongLong()}});
}

bool TfrmKontrolaPovOdpUOpravnenychNalvo8::JeHromadne() const { return fvIdSub <= 0; }

bool TfrmKontrolaPovOdpUOpravnenychNalvo8::ZaraditSubjekt() {
    // For one subject the answer is yes without evaluating the row. In bulk mode a row brings its
    // subject into the list unless its state is NULL, 2 or 4.
    if (!JeHromadne()) return true;
    const QVariant stav = StavRadku();
    return stav.isValid() && stav.toInt() != 2 && stav.toInt() != 4;
}

QString TfrmKontrolaPovOdpUOpravnenychNalvo8::KlicSubjektu(int pRadek) const {
    // Must give the same text as KlicVysledku for the same ID_SUB, because rows and subjects are
    // matched by it.
    return db::valueText(setSub->valueAt(pRadek, subEvidIdSub));
}

QString TfrmKontrolaPovOdpUOpravnenychNalvo8::KlicVysledku() const {
    return setVysledky->asString(QStringLiteral("EVID_ID_SUB"));
}

bool TfrmKontrolaPovOdpUOpravnenychNalvo8::MuzeTisknout() {
    // A ban is looked up only when the program code is OLM, in either letter case; other programs
    // may print without a query.
    if (TGeh::KodProg(false).compare(QLatin1String("OLM"), Qt::CaseInsensitive) != 0) return true;
    return !DAdbtlm::DA_MaZakaz(fvDbMain, TGeh::UserLogin(false), QStringLiteral("OLM_TISK"));
}

bool TfrmKontrolaPovOdpUOpravnenychNalvo8::SubjektHlavicky(TUdajeSubjektu& pUdaje) {
    // One subject is loaded by its fixed number. In bulk mode the list's current row decides, and
    // no current row or a closed result set gives false, which each caller handles in its own way.
    if (!JeHromadne()) return NactiSubjekt(fvIdSub, pUdaje);
    const int r = AktualniSubjekt();
    if (r < 0 || !setVysledky || !setVysledky->active()) return false;
    return NactiSubjekt(KlicSubjektu(r).toLongLong(), pUdaje);
}

bool TfrmKontrolaPovOdpUOpravnenychNalvo8::EvidentRadku(TUdajeSubjektu& pUdaje) {
    // With one subject the statement is limited to fvIdSub, so the row need not be asked for it.
    return NactiSubjekt(JeHromadne() ? setVysledky->asInt64(QStringLiteral("EVID_ID_SUB")) : fvIdSub, pUdaje);
}

bool TfrmKontrolaPovOdpUOpravnenychNalvo8::PartnerRadku(TUdajeSubjektu& pUdaje) {
    if (setVysledky->isNull(QStringLiteral("PART_ID_SUB"))) return false;
    return NactiSubjekt(setVysledky->asInt64(QStringLiteral("PART_ID_SUB")), pUdaje);
}

bool TfrmKontrolaPovOdpUOpravnenychNalvo8::OsobaBezPovoleni(const TUdajeSubjektu& pUdaje) const {
    // An empty type gives false, like each type other than these three.
    return pUdaje.TypSubjektu == QLatin1String("O") || pUdaje.TypSubjektu == QLatin1String("B") ||
           pUdaje.TypSubjektu == QLatin1String("X");
}

QString TfrmKontrolaPovOdpUOpravnenychNalvo8::OznaceniPartnera() const {
    // PART_ICZ already holds the IČOB where the partner has no IČZ, through COALESCE in the
    // statement.
    return DAdbtlm::TDAOznaceniProvozovny::GetOznaceni(
        setVysledky->asString(QStringLiteral("PART_ICZ")), setVysledky->asString(QStringLiteral("PART_ICP")),
        setVysledky->asString(QStringLiteral("PART_INTERNI_ICP")), QString(), QString(),
        setVysledky->asString(QStringLiteral("PART_KOD_PRO")), false);
}

void TfrmKontrolaPovOdpUOpravnenychNalvo8::NastavPopisy() {
    const bool prevzeti = fvTypKontroly == konPrevzeti;
    if (JeHromadne()) {
        setWindowTitle(prevzeti ? QStringLiteral("Převzetí odpadů (B00, BN6, BN16, BN30) - hromadná kontrola "
                                                 "povolených odpadů u oprávněných osob")
                                : QStringLiteral("Předání odpadů (xN2, xN3, xN8, xN10) - hromadná kontrola povolených "
                                                 "odpadů u oprávněných osob"));
    } else {
        setWindowTitle(prevzeti ? QStringLiteral("Převzetí odpadů (B00 aj.) - kontrola povolených odpadů u "
                                                 "oprávněných osob (IČZ, IČOB)")
                                : QStringLiteral("Předání odpadů (xN3 aj.) - kontrola povolených odpadů u oprávněných "
                                                 "osob (IČZ, IČOB)"));
    }
    lblNadpis->setText(prevzeti ? QStringLiteral("Přehled odpadů - převzetí") : QStringLiteral("Přehled odpadů - předání"));
    ObnovHlavicku();
    NastavTlacitka(JeHromadne());
    // One subject gets the subject panel and the filter combo. The bulk mode gets the subject list
    // instead, and no combo because its filter is fixed.
    pnlSubjekt->setVisible(!JeHromadne());
    cmbTypy->setVisible(!JeHromadne());
    ZobrazSeznamSubjektu(JeHromadne());
    // The columns are fitted after the visibility changes above, which alter the room the grids
    // share.
    grdSub->p_RoztahniSloupcePodleTextuDoOkna();
    grdGrid->p_RoztahniSloupcePodleTextuDoOkna();
    if (JeHromadne())
        grdSub->setFocus();
    else
        grdGrid->setFocus();
}
