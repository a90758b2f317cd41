// Transport header updates, carriers and kinds of transport, sender types, attached
// documents and the comparison of two versions of a transport.
#include <QComboBox>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "DAerror.h"
#include "DAdbtlm.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "uComboHelper.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadTridy.h"
#include "uGlobalEventHandler.h"

// --- TPrepravaClass ---------------------------------------------------------------

void TPrepravaClass::WriteDatZmenUpdate(db::Query* pQry) {
    // Sets the audit values on an update the caller has prepared and will run itself; a null query
    // is ignored.
    if (!pQry) return;
    WriteParam(*pQry, QStringLiteral("ELP_DAT_ZMEN"), QDateTime::currentDateTime());
    WriteParam(*pQry, QStringLiteral("ELP_INFO_ZMEN"), QStringLiteral("editace"), 0);
    WriteParam(*pQry, QStringLiteral("ELP_PROG_ZMEN"), TGeh::KodProg(false), 0);
}

namespace {

// One update of a header row with the audit columns; pSet: the given columns as
// "COLUMN = :COLUMN" and the values bound by pBind.
bool upravHlavicku(db::Database* pDB, qint64 pId, const QStringList& pSloupce,
                   const std::function<void(db::Query&)>& pBind, const QString& pChyba) {
    try {
        // Both preconditions throw inside the try, so a missing database or ID takes the same way
        // out as a failed update: a message starting with pChyba and the result false.
        if (!pDB) throw DAerror::Exception(QStringLiteral("Neznámá databáze."));
        if (pId <= 0) throw DAerror::Exception(QStringLiteral("Neznámé ID záznamu."));
        QStringList set;
        // Column names become part of the SQL text and cannot be bound, hence the identifier
        // check. The bind name equals the column name: ELP_STAV gives "ELP_STAV = :ELP_STAV". The
        // audit columns must not be in pSloupce, because the statement below already sets them.
        for (const QString& c : pSloupce) set << db::checkIdentifier(c) + QStringLiteral(" = :") + c;
        auto q = VudadDb::Dotaz(pDB, QStringLiteral("update ELP_PREPRAVA set %1, ELP_DAT_ZMEN = current_timestamp, "
                                                    "ELP_INFO_ZMEN = :ELP_INFO_ZMEN, "
                                                    "ELP_PROG_ZMEN = :ELP_PROG_ZMEN where ELP_ID = :ID")
                                         .arg(set.join(QStringLiteral(", "))));
        // The caller's binder has to give a value to each column named in pSloupce, under the same
        // name. The audit values and the row ID follow, and the statement runs only once all of
        // them are set.
        pBind(*q);
        TPrepravaClass::WriteDatZmenUpdate(q.get());
        q->setParam(QStringLiteral("ID"), pId);
        q->execQuery();
        // Commits at once and keeps the transaction open. Whatever the caller had pending in the
        // same transaction is confirmed with it.
        VudadDb::CommitRetaining(pDB);
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(pChyba + DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

}  // namespace

// The caller chooses the date column; pDatumName serves both as the column in the statement and as
// the name of its parameter.
bool TPrepravaClass::UpdateDatum(db::Database* pDB, qint64 pId, const QDateTime& pDatum, const QString& pDatumName) {
    return upravHlavicku(
        pDB, pId, {pDatumName}, [&](db::Query& q) { WriteParam(q, pDatumName, pDatum); },
        QStringLiteral("Chyba při změně datumu přepravy!"));
}

// Number, date and state go into one statement, so a transport cannot end up with a new state and
// an old date. ELP_ICOL is written on each call, so a caller that changes only the state still has
// to pass the current number.
bool TPrepravaClass::UpdateStav(db::Database* pDB, qint64 pId, const QString& pIcol, quint16 pStav,
                                const QDateTime& pDatum, const QString& pDatumName) {
    return upravHlavicku(
        pDB, pId, {QStringLiteral("ELP_ICOL"), pDatumName, QStringLiteral("ELP_STAV")},
        [&](db::Query& q) {
            WriteParam(q, QStringLiteral("ELP_ICOL"), pIcol, 0);
            WriteParam(q, pDatumName, pDatum);
            WriteParam(q, QStringLiteral("ELP_STAV"), pStav);
        },
        QStringLiteral("Chyba při změně statusu přepravy!"));
}

// Flags the transport for synchronization, and changes its state only when pStav is above 0. With
// 0 the statement sets ELP_K_SYNCHRONIZACI and the audit columns alone.
bool TPrepravaClass::OznacNeznamyVysledek(db::Database* pDB, qint64 pId, quint16 pStav) {
    QStringList sloupce{QStringLiteral("ELP_K_SYNCHRONIZACI")};
    if (pStav > 0) sloupce << QStringLiteral("ELP_STAV");
    return upravHlavicku(
        pDB, pId, sloupce,
        [&](db::Query& q) {
            q.setParam(QStringLiteral("ELP_K_SYNCHRONIZACI"), 1);
            // Has to test the same condition as the column list above, so that the statement's
            // parameters and the bound values stay in step.
            if (pStav > 0) q.setParam(QStringLiteral("ELP_STAV"), int(pStav));
        },
        QStringLiteral("Chyba při označení přepravy k synchronizaci!"));
}

bool TPrepravaClass::UpdateIntCislo(db::Database* pDB, qint64 pId, const QString& pIntCislo) {
    return upravHlavicku(
        pDB, pId, {QStringLiteral("ELP_INTERNI_CISLO")},
        [&](db::Query& q) { WriteParam(q, QStringLiteral("ELP_INTERNI_CISLO"), pIntCislo, 0); },
        QStringLiteral("Chyba při změně interního čísla!"));
}

// Gathers the wastes of all places of a transport in one place and deletes the places emptied by
// it. With places 10, 11, 12 and target 11, the wastes of 10 and 12 move to 11, then 10 and 12 go.
// Nothing is committed here.
void TPrepravaClass::PresunOdpadu(db::Database* pDB, qint64 pIdPre, qint64 pNewIdNakl) {
    const auto nakladky = TNakladkaClass::NakladkyPrepravy(pDB, pIdPre, false);
    if (!nakladky) return;
    for (const TNakladka& n : *nakladky) {
        if (TNakladkaClass::OdpadyNakladky(pDB, n.ID, false)) TNakladkaClass::PresunOdpadu(pDB, n.ID, pNewIdNakl);
        // The target is left out because it may itself be empty when its turn comes and would be
        // deleted before it receives anything. If a move failed, the wastes are still in the old
        // place and SmazatPrazdnouNakladku refuses to delete it.
        if (n.ID != pNewIdNakl) TNakladkaClass::SmazatPrazdnouNakladku(pDB, n.ID);
    }
}

// Looks for a template by its name within one evident. The ID is returned in pIdPre, or -1 when
// there is none. With several of the same name the statement sets no order, so callers should not
// count on a particular one.
bool TPrepravaClass::SablonaExistuje(db::Database* pDB, qint64 pIdEvid, const QString& pNazev, qint64& pIdPre) {
    pIdPre = -1;
    pIdPre = DIdedi::DA_SqlGetInt64(QStringLiteral("select first 1 ELP_ID from ELP_PREPRAVA "
                                                   "where ELP_EVIDENT = :EVID and ELP_SABLONA_NAZEV = :NAZEV"),
                                    pDB, nullptr, -1,
                                    {{QStringLiteral("EVID"), pIdEvid}, {QStringLiteral("NAZEV"), pNazev}});
    return pIdPre > 0;
}

// Unlike the updates that go through upravHlavicku, this one leaves the audit columns alone and
// shows no message; a database error reaches the caller as an exception.
void TPrepravaClass::NastavKSynchronizaci(db::Database* pDB, qint64 pIdPre, bool pAno) {
    DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_K_SYNCHRONIZACI = :ANO where ELP_ID = :ID"), pDB,
                       {{QStringLiteral("ANO"), pAno ? 1 : 0}, {QStringLiteral("ID"), pIdPre}});
    VudadDb::CommitRetaining(pDB);
}

// --- TDopravaClass ------------------------------------------------------------------

namespace {

// The texts are held as UTF-8 bytes, which is why DruhDopravy converts them with fromUtf8.
struct DruhDopravy {
    const char* cz;
    const char* en;
    const char* de;
    TDruhDopravyKod ws;
};

// The position in the table is the stored code minus one, so the order of the rows must not
// change. A new kind goes at the end, and the limit of 5 then has to be raised in DruhDopravy, in
// DruhDopravyWS and in the loop that fills the combo.
const DruhDopravy kDruhy[] = {
    {"silniční", "road transport", "Strassentransport", TDruhDopravyKod::Silnicni},
    {"železniční", "railway transport", "Bahntransport", TDruhDopravyKod::Zeleznicni},
    {"vodní", "water transport", "Wassertransport", TDruhDopravyKod::Vodni},
    {"letecká", "air transport", "Flugtransport", TDruhDopravyKod::Letecka},
    {"kombinovaná", "combined transport", "kombinierter Transport", TDruhDopravyKod::Kombinovana},
};

}  // namespace

QString TDopravaClass::DruhDopravy(int pKod, TVurevTiskLang pLang) {
    // Guards the table index: codes 1 to 5 read rows 0 to 4, and any other code gives an empty
    // text.
    if (pKod < 1 || pKod > 5) return QString();
    const auto& d = kDruhy[pKod - 1];
    switch (pLang) {
        case TVurevTiskLang::lngEn: return QString::fromUtf8(d.en);
        case TVurevTiskLang::lngDe: return QString::fromUtf8(d.de);
        // Czech leaves the switch and is returned below, which also makes it the fallback for a
        // language without a case of its own.
        case TVurevTiskLang::lngCz: break;
    }
    return QString::fromUtf8(d.cz);
}

// Each item shows code and Czech name, such as "1 - silniční", and carries the bare code as its
// data, so the selection can be read without parsing the text. Earlier items are cleared first, so
// repeated calls do not add duplicates.
void TPrepravaClass::NaplnKomboDruhyPrepravy(QComboBox* pCombo) {
    if (!pCombo) return;
    pCombo->clear();
    for (int kod = 1; kod <= 5; ++kod)
        TComboHelper::p_AddItem(pCombo,
                                QStringLiteral("%1 - %2").arg(kod).arg(TDopravaClass::DruhDopravy(kod, TVurevTiskLang::lngCz)),
                                kod);
}

// An unknown code falls back to road transport here, while DruhDopravy answers the same code with
// an empty text.
TDruhDopravyKod TDopravaClass::DruhDopravyWS(quint16 pKod) {
    if (pKod < 1 || pKod > 5) return TDruhDopravyKod::Silnicni;
    return kDruhy[pKod - 1].ws;
}

// Carriers are numbered within one transport. The highest number plus one is used, so a transport
// without carriers starts at 1, and a gap left by a deleted carrier is not filled.
int TDopravaClass::NovePoradoveCisloDopravy(db::Database* pDB, qint64 pIdPrepravy) {
    return int(DIdedi::DA_SqlGetInt64(QStringLiteral("select coalesce(max(ELD_PORADI_DOPRAVCE), 0) from ELP_DOPRAVA "
                                                     "where ELD_PREPRAVA = :ID"),
                                      pDB, nullptr, 0, {{QStringLiteral("ID"), pIdPrepravy}})) +
           1;
}

// Searches the carriers first by subject ID and then by identity data. Unlike
// SubjektFigurujeVNakladkach, the second pass needs no flag and also compares participants that
// are linked to some subject.
bool TDopravaClass::SubjektFigurujeVDopravcich(db::Database* pDB, const DAdbtlm::TSubjekt& pSub, qint64 pIdPreprava,
                                               qint64& pIdDopr, qint64& pIdUcastnik) {
    pIdDopr = -1;
    pIdUcastnik = -1;
    if (pSub.uIdSub <= 0) return false;
    {
        DIdedi::TDASqlQry q(pDB,
                            QStringLiteral("select first 1 D.ELD_ID, D.ELD_UCASTNIK_PREPRAVY from ELP_DOPRAVA D "
                                           "inner join ELP_UCASTNIK U on U.ELU_ID = D.ELD_UCASTNIK_PREPRAVY "
                                           "where D.ELD_PREPRAVA = :PRE and U.ELU_IDSUB = :SUB"),
                            nullptr, {{QStringLiteral("PRE"), pIdPreprava}, {QStringLiteral("SUB"), pSub.uIdSub}});
        const bool nalezeno = !q.fvQry->eof();
        if (nalezeno) {
            pIdDopr = q.fvQry->asInt64(0);
            pIdUcastnik = q.fvQry->asInt64(1);
        }
        // The two IDs are read before the cursor is closed, and it is closed before the pass below
        // loads carriers and participants through the same database.
        q.Free();
        if (nalezeno) return true;
    }
    TUcastnik zeSubjektu;
    zeSubjektu.FillFromTSubjekt(pSub);
    const auto dopravy = DopravyPrepravy(pDB, pIdPreprava);
    if (!dopravy) return false;
    for (const TDoprava& d : *dopravy) {
        TUcastnik u;
        if (!u.Load(pDB, d.UCASTNIK_PREPRAVY)) continue;
        if (u.IdentickyJako(zeSubjektu)) {
            pIdDopr = d.ID;
            pIdUcastnik = u.ID;
            return true;
        }
    }
    return false;
}

// --- TTypOdesilateleClass -------------------------------------------------------------

TTypOdesilatele TTypOdesilateleClass::TypOdesilatele(const QVariant& pField) {
    // A null field has to be caught before toInt, which would turn it into 0 and hide that no type
    // was entered.
    if (!pField.isValid() || pField.isNull()) return TTypOdesilatele::toNil;
    return TypOdesilatele(pField.toInt());
}

QString TTypOdesilateleClass::TypOdesilateleText(const QVariant& pField) {
    return TypOdesilateleText(TypOdesilatele(pField));
}

// Finds the record by trying codes 1 to 4 until one maps to the wanted type. A type none of them
// maps to gets a default record. A further code needs the loop limit raised.
TTypOdesilateleRec TTypOdesilateleClass::TypOdesilateleRec(TTypOdesilatele pTyp) {
    for (int kod = 1; kod <= 4; ++kod)
        if (TypOdesilatele(kod) == pTyp) return TypOdesilateleRec(kod);
    return TTypOdesilateleRec();
}

TTypOdesilateleKod TTypOdesilateleClass::TypOdesilateleWS(int pKod) {
    switch (TypOdesilatele(pKod)) {
        case TTypOdesilatele::toStac: return TTypOdesilateleKod::PuvodceStacionarni;
        case TTypOdesilatele::toMobSber: return TTypOdesilateleKod::MobilniSber;
        case TTypOdesilatele::toMobZprac: return TTypOdesilateleKod::MobilniZpracovani;
        case TTypOdesilatele::toCinnostORP: return TTypOdesilateleKod::Cinnost;
        // toNil has no counterpart in the service, so it leaves the switch and ends in the
        // exception instead of being sent as some default type.
        case TTypOdesilatele::toNil: break;
    }
    throw DAerror::Exception(QStringLiteral("Neznámý typ odesílatele."));
}

TTypOdesilateleKod TTypOdesilateleClass::TypOdesilateleWS(const QVariant& pField) {
    if (!pField.isValid() || pField.isNull()) throw DAerror::Exception(QStringLiteral("Neznámý typ odesílatele."));
    return TypOdesilateleWS(pField.toInt());
}

// --- TPripojeneDokladyClass ----------------------------------------------------------

void TPripojeneDokladyClass::SaveAsReplace(db::Database* pDB, qint64 pIdPre, const TPripojenyDokladList* pDoklady) {
    // Replaces the whole set: the old rows go first, then the list is inserted. A null list
    // therefore means that the transport keeps no documents. There is no commit here, so the
    // caller's transaction has to cover the delete and the inserts together.
    if (pIdPre <= 0) return;
    DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_DOKLADY where ELK_ID_PREPRAVA = :ID"), pDB,
                       {{QStringLiteral("ID"), pIdPre}});
    if (!pDoklady) return;
    for (const TPripojenyDoklad& d : *pDoklady)
        DIdedi::DA_SqlExec(QStringLiteral("insert into ELP_DOKLADY (ELK_TEXT, ELK_ID_PREPRAVA) values (:TEXT, :ID)"),
                           pDB, {{QStringLiteral("TEXT"), d.TEXT}, {QStringLiteral("ID"), pIdPre}});
}

QString TPripojeneDokladyClass::DokladyOddeleneCarkou(const TPripojenyDokladList* pDoklady) {
    if (!pDoklady) return QString();
    QStringList s;
    for (const TPripojenyDoklad& d : *pDoklady) s << d.TEXT;
    return s.join(QStringLiteral(", "));
}

// Builds a text that is equal for two lists with the same documents, whatever their order and
// outer spaces. The entries " B", an empty one and "A" give "A, B", where DokladyOddeleneCarkou
// would keep the order, the spaces and the empty entry.
QString TPripojeneDokladyClass::AsStringProPorovnani(const TPripojenyDokladList* pDoklady) {
    if (!pDoklady) return QString();
    QStringList s;
    for (const TPripojenyDoklad& d : *pDoklady) {
        const QString t = d.TEXT.trimmed();
        if (!t.isEmpty()) s << t;
    }
    // Compares by character codes, not by locale, so the same documents give the same text on each
    // machine.
    std::sort(s.begin(), s.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
    return s.join(QStringLiteral(", "));
}

// --- Versions of one transport --------------------------------------------------------

namespace {

// Tolerates the rounding of binary fractions: 0.1 + 0.2 and 0.3 differ by about 6e-17 and count as
// equal. For 1000 and 1000.001 the limit is 1e-9, so they differ. The fixed floor of 1e-12 matters
// near zero, where a relative limit would shrink to nothing.
bool stejneCislo(double a, double b) {
    if (a == b) return true;
    const double mez = std::max(1e-12, std::min(std::fabs(a), std::fabs(b)) * 1e-12);
    return std::fabs(a - b) <= mez;
}

// Compares what identifies the participant and leaves row IDs out, so two separately stored
// versions can be equal. The texts must match exactly, including case and spaces. The phone number
// counts only on request, and loading places are compared without it.
bool stejnyUcastnik(const TUcastnik& a, const TUcastnik& b, bool pTelefon) {
    return a.ICO == b.ICO && a.ICZ == b.ICZ && a.ICP == b.ICP && a.NAZEV == b.NAZEV && a.ULICE == b.ULICE &&
           a.OBEC == b.OBEC && a.PSC == b.PSC && a.ZUJ == b.ZUJ && (!pTelefon || a.TEL == b.TEL);
}

// Present in one version only, or of another count.
template <class L>
bool jinySeznam(const std::shared_ptr<L>& a, const std::shared_ptr<L>& b) {
    // A missing list and an empty one count as different. When this returns false, both lists are
    // missing or have the same length, and the loops in ZmenaSepnoUdaju rely on that when they
    // index the second list by the first.
    if (bool(a) != bool(b)) return true;
    return a && a->size() != b->size();
}

}  // namespace

// Goes from the header through the participants to the lists and stops at the first difference.
// Lists are compared position by position, so the same loading places in another order count as a
// change. A field not named here can change without being reported.
bool TDAVudad::ZmenaSepnoUdaju(const TPrepravaStruct& pPre1, const TPrepravaStruct& pPre2) {
    const TPreprava& h1 = pPre1.PREPRAVA;
    const TPreprava& h2 = pPre2.PREPRAVA;
    if (h1.STAV != h2.STAV || h1.KYVADLO != h2.KYVADLO || h1.KYVADLO_POCET != h2.KYVADLO_POCET) return true;
    if (h1.DATUM_PREDANI != h2.DATUM_PREDANI || h1.DATUM_PREVZETI != h2.DATUM_PREVZETI) return true;
    if (h1.CAS_PREDANI != h2.CAS_PREDANI || h1.CAS_PREVZETI != h2.CAS_PREVZETI) return true;
    if (!stejnyUcastnik(pPre1.ODESILATEL, pPre2.ODESILATEL, true) ||
        !stejnyUcastnik(pPre1.PRIJEMCE, pPre2.PRIJEMCE, true))
        return true;
    if (jinySeznam(pPre1.Nakladky, pPre2.Nakladky) || jinySeznam(pPre1.Dopravy, pPre2.Dopravy) ||
        jinySeznam(pPre1.Doklady, pPre2.Doklady))
        return true;
    if (pPre1.Nakladky)
        for (qsizetype i = 0; i < pPre1.Nakladky->size(); ++i) {
            const TUcastnikOdpady& n1 = pPre1.Nakladky->at(i);
            const TUcastnikOdpady& n2 = pPre2.Nakladky->at(i);
            if (!stejnyUcastnik(n1.Ucastnik, n2.Ucastnik, false)) return true;
            if (jinySeznam(n1.Odpady, n2.Odpady)) return true;
            // jinySeznam has just shown that both sides agree, so a missing list here is missing
            // in the other version as well.
            if (!n1.Odpady) continue;
            for (qsizetype j = 0; j < n1.Odpady->size(); ++j) {
                const TPreOdpad& o1 = n1.Odpady->at(j);
                const TPreOdpad& o2 = n2.Odpady->at(j);
                // Only the quantity is a floating-point value that needs the tolerance; the code,
                // category and number of pieces have to match exactly.
                if (o1.KOD_ODP != o2.KOD_ODP || o1.KTG != o2.KTG || !stejneCislo(o1.MNOZSTVI, o2.MNOZSTVI) ||
                    o1.POCET_KUSU != o2.POCET_KUSU)
                    return true;
            }
        }
    if (pPre1.Dopravy)
        for (qsizetype i = 0; i < pPre1.Dopravy->size(); ++i) {
            const TDopravaUcastnik& d1 = pPre1.Dopravy->at(i);
            const TDopravaUcastnik& d2 = pPre2.Dopravy->at(i);
            if (!stejnyUcastnik(d1.Ucastnik, d2.Ucastnik, true)) return true;
            const TDoprava& a = d1.Doprava;
            const TDoprava& b = d2.Doprava;
            if (a.DRUH_DOPRAVY != b.DRUH_DOPRAVY || a.REG_ZNAC_TAZ_VOZU != b.REG_ZNAC_TAZ_VOZU ||
                a.REG_CIS_NAVESU != b.REG_CIS_NAVESU || a.REG_ZNAC_PRIVESU != b.REG_ZNAC_PRIVESU ||
                a.CIS_ZEL_VAGONU != b.CIS_ZEL_VAGONU || a.CIS_VOD_LET_ZASILKY != b.CIS_VOD_LET_ZASILKY)
                return true;
        }
    // Here the order and spacing of the documents matter, unlike in AsStringProPorovnani.
    if (pPre1.Doklady)
        for (qsizetype i = 0; i < pPre1.Doklady->size(); ++i)
            if (pPre1.Doklady->at(i).TEXT != pPre2.Doklady->at(i).TEXT) return true;
    return false;
}
