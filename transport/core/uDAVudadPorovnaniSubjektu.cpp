/*
 * Compares two identifications item by item and reduces the differences to one result, the most
 * severe one found. The texts come either from two sets of controls or straight from two database
 * rows; both ways go through the text form of p_Porovnej and gather the result with p_Horsi. The
 * subject and participant queries return the same columns in the same order, because napln and
 * p_PorovnejUcastnikSubjekt read them by position. A separate look-up fills a set from the Dunsel
 * register. Reading starts an inactive default transaction and leaves ending it to the caller.
 */
#include "uDAVudadPorovnaniSubjektu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "Db.h"
#include "RIdiro.h"
#include "uDAVudad.h"

using Stav = TDAVudadPorovnaniSubjektu::TPorovnaniStav;
using Co = TDAVudadPorovnaniSubjektu::TPorovnani;

namespace {

// The IČO that marks a citizen without a number. Both comparisons then leave out IČO, identifier
// and name, but still compare the ZÚJ.
constexpr const char* kObcanBezIc = "90000000";

// Pads with zeros from the left: "123456" becomes "00123456" and an empty text "00000000", so a
// missing IČO equals one of zeros. A text longer than eight characters is kept whole.
QString ico8(const QString& pIco) { return pIco.trimmed().rightJustified(8, QLatin1Char('0')); }

// How many leading characters of an item are compared; two names that differ only after the 60th
// character count as the same. IČO and identifier give -1 and are compared whole.
int delka(Co pCo) {
    switch (pCo) {
        case Co::tpZuj: return 6;
        case Co::tpObec:
        case Co::tpUlice: return 48;
        case Co::tpPsc: return 5;
        case Co::tpNazev: return 60;
        default: return -1;
    }
}

// The rank used by p_Horsi. It is kept apart from the enum numbers, which run the other way for
// the key results: tsKlicoveIcoIczIcp is 2 and tsKlicoveZuj 3, yet a differing IČO or identifier
// must outrank a differing ZÚJ.
int zavaznost(Stav s) {
    switch (s) {
        case Stav::tsShoda: return 0;
        case Stav::tsVedleji: return 1;
        case Stav::tsKlicoveZuj: return 2;
        case Stav::tsKlicoveIcoIczIcp: return 3;
    }
    return 0;
}

void obarvi(QLineEdit* a, QLineEdit* b, bool pRuzne) {
    // An equal pair gets the button colour explicitly, which also removes the red left by an
    // earlier comparison.
    const QColor barva = pRuzne ? QColor(255, 128, 128) : QApplication::palette().color(QPalette::Button);
    for (QLineEdit* e : {a, b}) {
        QPalette p = e->palette();
        p.setColor(QPalette::Base, barva);
        e->setPalette(p);
    }
}

// Fills a set from the current row of p_GetSubjekt or p_GetUcastnik by column position. All seven
// controls are cleared first, so without a row nothing of the previous record stays shown.
void napln(db::Query& q, TDAVudadPorovnaniSubjektuEdits& pEdits) {
    for (QLineEdit* e : {pEdits.Ico, pEdits.Zuj, pEdits.IczIcp, pEdits.Nazev, pEdits.Ulice, pEdits.Obec, pEdits.Psc})
        e->clear();
    if (q.eof()) return;
    // Column 7 is TYPSUB. For type "O" the IČO and identifier stay blank; participant rows carry
    // NULL here and so show both.
    const bool obcan = !q.isNull(7) && q.asString(7).compare(QLatin1String("O"), Qt::CaseInsensitive) == 0;
    if (!obcan) {
        pEdits.Ico->setText(ico8(q.asString(0)));
        pEdits.IczIcp->setText(q.asString(1));
    }
    pEdits.Zuj->setText(q.asString(2));
    pEdits.Obec->setText(q.asString(3));
    pEdits.Ulice->setText(q.asString(4));
    pEdits.Psc->setText(q.asString(5));
    pEdits.Nazev->setText(q.asString(6));
}

// Runs a statement with the single parameter ID and hands over the open query, positioned on its
// first row or at eof. The transaction must stay active while the caller reads. pDb must not be
// null.
std::unique_ptr<db::Query> radek(db::Database* pDb, const QString& pSql, qint64 pId) {
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: the caller ends it.
    if (!t->active()) t->start();
    auto q = std::make_unique<db::Query>(t);
    q->setSql(pSql);
    q->setParam(QStringLiteral("ID"), pId);
    q->execQuery();
    return q;
}

}  // namespace

// The public pointers only refer to the controls; m_vlastni owns them and deletes them with the
// set.
TDAVudadPorovnaniSubjektuEdits::TDAVudadPorovnaniSubjektuEdits() {
    for (auto& e : m_vlastni) e = std::make_unique<QLineEdit>();
    Ico = m_vlastni[0].get();
    Zuj = m_vlastni[1].get();
    IczIcp = m_vlastni[2].get();
    Nazev = m_vlastni[3].get();
    Ulice = m_vlastni[4].get();
    Obec = m_vlastni[5].get();
    Psc = m_vlastni[6].get();
}

// m_vlastni stays empty here, so destroying the set leaves the form's controls alone.
TDAVudadPorovnaniSubjektuEdits::TDAVudadPorovnaniSubjektuEdits(QLineEdit* pIco, QLineEdit* pZuj, QLineEdit* pIczIcp,
                                                               QLineEdit* pNazev, QLineEdit* pUlice,
                                                               QLineEdit* pObec, QLineEdit* pPsc)
    : Ico(pIco), Zuj(pZuj), IczIcp(pIczIcp), Nazev(pNazev), Ulice(pUlice), Obec(pObec), Psc(pPsc) {}

// Defined here because the header only forward-declares QLineEdit, and unique_ptr needs the
// complete type to delete it.
TDAVudadPorovnaniSubjektuEdits::~TDAVudadPorovnaniSubjektuEdits() = default;

// Keeps pA on equal rank. Since the higher rank wins, the order in which items are compared does
// not change the final result.
Stav TDAVudadPorovnaniSubjektu::p_Horsi(Stav pA, Stav pB) { return zavaznost(pB) > zavaznost(pA) ? pB : pA; }

bool TDAVudadPorovnaniSubjektu::p_IsKlicove(Stav pPorovnaniStav) {
    return pPorovnaniStav == Stav::tsKlicoveIcoIczIcp || pPorovnaniStav == Stav::tsKlicoveZuj;
}

// Normalises both texts, then lets the kind of item decide how severe a difference is. For example
// "123456" and "00123456" are the same IČO, while two different postcodes give tsVedleji.
Stav TDAVudadPorovnaniSubjektu::p_Porovnej(const QString& pText1, const QString& pText2, Co pCo, bool pJenDopravce) {
    // For a carrier only the IČO matters; the other items count as the same whatever they hold.
    if (pJenDopravce && pCo != Co::tpIco) return Stav::tsShoda;
    QString a = pText1, b = pText2;
    if (pCo == Co::tpIco) {
        a = ico8(a);
        b = ico8(b);
    }
    // Cutting comes before trimming, so leading spaces use up part of the compared length.
    if (const int n = delka(pCo); n > 0) {
        a = a.left(n);
        b = b.left(n);
    }
    if (a.trimmed() == b.trimmed()) return Stav::tsShoda;
    switch (pCo) {
        case Co::tpIco:
        case Co::tpIczIcp: return Stav::tsKlicoveIcoIczIcp;
        case Co::tpZuj: return Stav::tsKlicoveZuj;
        default: return Stav::tsVedleji;
    }
}

Stav TDAVudadPorovnaniSubjektu::p_Porovnej(const TDAVudadPorovnaniSubjektuEdits& pEdits1,
                                           const TDAVudadPorovnaniSubjektuEdits& pEdits2, bool pJenDopravce,
                                           bool pObarvuj) {
    const bool obcan1 = pEdits1.Ico->text() == QLatin1String(kObcanBezIc);
    const QString ico2 = pEdits2.Ico->text();
    // The second set may stand for the citizens of a municipality as a whole: no IČO, or one of
    // zeros, and a name starting with "Občané obce" (11 characters). Against a citizen in the
    // first set, municipality, street and postcode are then not compared either.
    const bool obcaneObce =
        obcan1 && (ico2.isEmpty() || ico2 == QLatin1String("00000000")) &&
        pEdits2.Nazev->text().left(11).compare(QStringLiteral("Občané obce"), Qt::CaseInsensitive) == 0;
    // One compared pair; shodne forces the result "same" without looking at the texts. The ZÚJ
    // pair has no such exception.
    struct Par {
        QLineEdit* a;
        QLineEdit* b;
        Co co;
        bool shodne;
    } pary[] = {
        {pEdits1.Zuj, pEdits2.Zuj, Co::tpZuj, false},       {pEdits1.Ico, pEdits2.Ico, Co::tpIco, obcan1},
        {pEdits1.IczIcp, pEdits2.IczIcp, Co::tpIczIcp, obcan1}, {pEdits1.Nazev, pEdits2.Nazev, Co::tpNazev, obcan1},
        {pEdits1.Obec, pEdits2.Obec, Co::tpObec, obcaneObce}, {pEdits1.Ulice, pEdits2.Ulice, Co::tpUlice, obcaneObce},
        {pEdits1.Psc, pEdits2.Psc, Co::tpPsc, obcaneObce},
    };
    Stav vysledek = Stav::tsShoda;
    for (const Par& p : pary) {
        const Stav s = p.shodne ? Stav::tsShoda : p_Porovnej(p.a->text(), p.b->text(), p.co, pJenDopravce);
        vysledek = p_Horsi(vysledek, s);
        // Colouring follows the single pair, not the running result, so just the differing pairs
        // turn red. A forced "same" gets the neutral colour even when its texts differ.
        if (pObarvuj) obarvi(p.a, p.b, s != Stav::tsShoda);
    }
    return vysledek;
}

// The identifier is the first non-empty of ICZ, ICS, ICP, INTERNI_ICP and KOD_PRO; nullif turns an
// empty text into NULL so that coalesce passes over it. With ICZ '' and ICS 'A1' the result is
// 'A1'.
std::unique_ptr<db::Query> TDAVudadPorovnaniSubjektu::p_GetSubjekt(qint64 pIdSub, db::Database* pDb) {
    return radek(pDb,
                 QStringLiteral("select ICO, coalesce(nullif(ICZ, ''), nullif(ICS, ''), nullif(ICP, ''), "
                                "nullif(INTERNI_ICP, ''), KOD_PRO) as ICZ_ICP, NUTS5 as ZUJ, OBEC, ULICE, PSC, "
                                "NAZEV1, TYPSUB from SUBJEKT where ID_SUB = :ID"),
                 pIdSub);
}

// TYPSUB is a typed NULL that keeps the row in the same shape as the subject's, with eight columns
// at the same positions.
std::unique_ptr<db::Query> TDAVudadPorovnaniSubjektu::p_GetUcastnik(qint64 pIdUcastnik, db::Database* pDb) {
    return radek(pDb,
                 QStringLiteral("select ELU_ICO as ICO, coalesce(nullif(ELU_ICZ, ''), ELU_ICP) as ICZ_ICP, "
                                "ELU_ZUJ as ZUJ, ELU_OBEC as OBEC, ELU_ULICE as ULICE, ELU_PSC as PSC, "
                                "ELU_NAZEV as NAZEV1, cast(null as varchar(2)) as TYPSUB from ELP_UCASTNIK "
                                "where ELU_ID = :ID"),
                 pIdUcastnik);
}

// Compares straight from the database, without controls. The numbers passed to porovnej are column
// positions in the two selects.
Stav TDAVudadPorovnaniSubjektu::p_PorovnejUcastnikSubjekt(qint64 pIdUcastnik, qint64 pIdSub, db::Database* pDb,
                                                          bool pJenDopravce) {
    auto u = p_GetUcastnik(pIdUcastnik, pDb);
    auto s = p_GetSubjekt(pIdSub, pDb);
    // A missing row reads as empty texts, so it differs from a filled one instead of stopping the
    // comparison.
    auto text = [](const db::Query& q, int i) { return q.eof() ? QString() : q.asString(i); };
    Stav vysledek = Stav::tsShoda;
    auto porovnej = [&](int i, Co co) {
        vysledek = p_Horsi(vysledek, p_Porovnej(text(*u, i), text(*s, i), co, pJenDopravce));
    };
    // The citizen is recognised by the participant's IČO, column 0 of its row.
    if (text(*u, 0) != QLatin1String(kObcanBezIc)) {
        porovnej(0, Co::tpIco);
        porovnej(1, Co::tpIczIcp);
        porovnej(6, Co::tpNazev);
    }
    porovnej(2, Co::tpZuj);
    porovnej(3, Co::tpObec);
    porovnej(4, Co::tpUlice);
    porovnej(5, Co::tpPsc);
    return vysledek;
}

void TDAVudadPorovnaniSubjektu::p_NaplnSubjekt(qint64 pIdSub, TDAVudadPorovnaniSubjektuEdits& pEdits,
                                               db::Database* pDb) {
    auto q = p_GetSubjekt(pIdSub, pDb);
    napln(*q, pEdits);
}

void TDAVudadPorovnaniSubjektu::p_NaplnUcastnik(qint64 pIdUcastnik, TDAVudadPorovnaniSubjektuEdits& pEdits,
                                                db::Database* pDb) {
    auto q = p_GetUcastnik(pIdUcastnik, pDb);
    napln(*q, pEdits);
}

void TDAVudadPorovnaniSubjektu::p_Kopiruj(const TDAVudadPorovnaniSubjektuEdits& pEditsFrom,
                                          TDAVudadPorovnaniSubjektuEdits& pEditsTo) {
    pEditsTo.Ico->setText(pEditsFrom.Ico->text());
    pEditsTo.Zuj->setText(pEditsFrom.Zuj->text());
    pEditsTo.IczIcp->setText(pEditsFrom.IczIcp->text());
    pEditsTo.Nazev->setText(pEditsFrom.Nazev->text());
    pEditsTo.Ulice->setText(pEditsFrom.Ulice->text());
    pEditsTo.Obec->setText(pEditsFrom.Obec->text());
    pEditsTo.Psc->setText(pEditsFrom.Psc->text());
}

// Wraps the participant select, whose four parts get the same condition and a constant ROLE each,
// and counts the rows and those not 'D'. Roles D, D, P give 3 and 1, hence false; D, D give 2 and
// 0, hence true.
bool TDAVudadPorovnaniSubjektu::p_JsouVsechnoDopravci(const QString& pWhere, db::Database* pDb,
                                                      const QVariantMap& pParams) {
    const QString sql = QStringLiteral("select count(*), coalesce(sum(case when ROLE = 'D' then 0 else 1 end), 0) "
                                       "from (\r\n%1\r\n)")
                            .arg(TDAVudad::GetSqlUcastniku(QStringLiteral("'O' as ROLE"), QStringLiteral("'P' as ROLE"),
                                                           QStringLiteral("'N' as ROLE"), QStringLiteral("'D' as ROLE"),
                                                           pWhere, pWhere, pWhere, pWhere));
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: the caller ends it.
    if (!t->active()) t->start();
    db::Query q(t);
    q.setSql(sql);
    for (auto it = pParams.cbegin(); it != pParams.cend(); ++it) q.setParam(it.key(), it.value());
    q.execQuery();
    // Without rows the sum would be NULL, which coalesce turns into 0; the count above zero is
    // what makes an empty selection false.
    return q.asInt64(0) > 0 && q.asInt64(1) == 0;
}

namespace {

// A register text as shown: no-break spaces become ordinary ones.
QString bezTvrdychMezer(const QString& pText) {
    QString s = pText;
    return s.replace(QChar(0x00A0), QLatin1Char(' '));
}

// The "not found" note is set before the query runs and stays in the label after a hit as well;
// the return value of the look-up tells whether it applies.
void popis(QLabel* pLblPopis, QLabel* pLblNenalezeno, const QString& pPopis, const QString& pNenalezeno) {
    if (pLblPopis) pLblPopis->setText(pPopis);
    if (pLblNenalezeno) pLblNenalezeno->setText(pNenalezeno);
}

// Overwrites all seven controls, so what the register record lacks must be passed as an empty
// text.
void naplnRegistr(TDAVudadPorovnaniSubjektuEdits& pEdits, const QString& pIco, const QString& pIczIcp,
                  const QString& pZuj, const QString& pObec, const QString& pUlice, const QString& pPsc,
                  const QString& pNazev) {
    pEdits.Ico->setText(ico8(pIco));
    pEdits.IczIcp->setText(pIczIcp);
    pEdits.Zuj->setText(pZuj);
    pEdits.Obec->setText(bezTvrdychMezer(pObec));
    pEdits.Ulice->setText(bezTvrdychMezer(pUlice));
    pEdits.Psc->setText(pPsc);
    pEdits.Nazev->setText(bezTvrdychMezer(pNazev));
}

}  // namespace

// Tries the facility or establishment first, chosen by the format of the identifier, and the seat
// second. pEdits is written only just before returning true, so a failed look-up leaves it as it
// was.
bool TDAVudadPorovnaniSubjektu::p_NaplnUcastnikDunsel(const QDate& pDatumPrepravy, QLabel* pLblPopis,
                                                      QLabel* pLblNenalezeno,
                                                      const TDAVudadPorovnaniSubjektuEdits& pEditsPorovnavaci,
                                                      TDAVudadPorovnaniSubjektuEdits& pEdits, bool pSidlo,
                                                      db::Database* pDbDunsel) {
    if (!pDbDunsel || !pDbDunsel->connected()) return false;
    db::Transaction* t = pDbDunsel->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    const QString ident = pEditsPorovnavaci.IczIcp->text().trimmed();
    // An invalid date is passed as NULL. Comparisons with NULL are not true in SQL, so then just
    // operators with both validity limits empty match.
    const QVariant datum = pDatumPrepravy.isValid() ? QVariant(pDatumPrepravy) : QVariant();

    if (RIdiro::DA_IsIczFormat(ident)) {
        popis(pLblPopis, pLblNenalezeno, QStringLiteral("Dunsel (zařízení)"),
              QStringLiteral("zařízení nebylo nalezeno v databázi Dunsel"));
        db::Query q(t);
        // The IČO is that of the operator valid on the date, both limits included. A facility
        // without such an operator counts as not found.
        q.setSql(QStringLiteral(
            "select first 1 Z.ZRZ_MOBILNI, P.ZRSP_PROVOZOVATELIC, Z.ZRZ_IDENT, Z.ZRZ_ZUJ, Z.ZRZ_OBEC, Z.ZRZ_ULICE, "
            "Z.ZRZ_PSC from ZARIZ Z join ZRZPROVOZOVATEL P on P.ZRSP_IDZARIZ = Z.ZRZ_ID "
            "where Z.ZRZ_IDENT = :IDENT and (P.ZRSP_PLATNOSTOD is null or P.ZRSP_PLATNOSTOD <= :DATUM) "
            "and (P.ZRSP_PLATNOSTDO is null or P.ZRSP_PLATNOSTDO >= :DATUM)"));
        q.setParam(QStringLiteral("IDENT"), ident);
        q.setParam(QStringLiteral("DATUM"), datum);
        q.execQuery();
        if (!q.eof()) {
            // Returns at once for a mobile facility, so the seat is not tried even with pSidlo.
            if (!q.isNull(0) && q.asInt64(0) != 0) {
                if (pLblNenalezeno)
                    pLblNenalezeno->setText(
                        QStringLiteral("u mobilního zařízení se nekontrolují údaje proti databázi Dunsel"));
                return false;
            }
            naplnRegistr(pEdits, q.asString(1), q.asString(2), q.asString(3), q.asString(4), q.asString(5),
                         q.asString(6), QString());
            return true;
        }
    } else if (RIdiro::DA_IsIcpFormat(ident)) {
        popis(pLblPopis, pLblNenalezeno, QStringLiteral("Dunsel (provozovna)"),
              QStringLiteral("provozovna nebyla nalezena v databázi Dunsel"));
        db::Query q(t);
        // An establishment counts only when its IČO is also present in RZP_SUBJEKT.
        q.setSql(QStringLiteral("select first 1 P.ICO, P.ICP, P.ZUJ, P.OBEC, P.ULICE, P.PSC from RZP_PROVOZ P "
                                "where P.ICP = :ICP and exists (select 1 from RZP_SUBJEKT S where S.ICO = P.ICO)"));
        q.setParam(QStringLiteral("ICP"), ident);
        q.execQuery();
        if (!q.eof()) {
            naplnRegistr(pEdits, q.asString(0), q.asString(1), q.asString(2), q.asString(3), q.asString(4),
                         q.asString(5), QString());
            return true;
        }
    } else {
        popis(pLblPopis, pLblNenalezeno, QStringLiteral("Dunsel (provozovna)"),
              QStringLiteral("u provozovny bez validního Identifikátoru se nekontrolují údaje proti databázi Dunsel"));
    }

    // Reached when the identifier has neither format or its record was not found; the captions are
    // then replaced by those of the seat.
    if (!pSidlo) return false;
    popis(pLblPopis, pLblNenalezeno, QStringLiteral("Dunsel (sídlo)"),
          QStringLiteral("sídlo nebylo nalezeno v databázi Dunsel"));
    db::Query q(t);
    q.setSql(QStringLiteral("select ICO, ZUJ, OBEC, ULICE, PSC, NAZEV from DUNSEL where ICO = :ICO"));
    q.setParam(QStringLiteral("ICO"), pEditsPorovnavaci.Ico->text());
    q.execQuery();
    if (q.eof()) return false;
    // A seat has no identifier, so that control is emptied; the name is filled in this branch
    // alone.
    naplnRegistr(pEdits, q.asString(0), QString(), q.asString(1), q.asString(2), q.asString(3), q.asString(4),
                 q.asString(5));
    return true;
}
