// Loading places and wastes of a transport: order numbers, empty loading places,
// moving wastes, subjects among the loading places, the category a waste shows.
#include <QVariant>

#include "DAerror.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "uDAVudadPomocne.h"
#include "uDAVudadTridy.h"

namespace {

// Bind name for the statements here that write their key as :ID. A statement handed to maxPoradi
// has to use exactly that name, because nothing else is bound there.
const QString kId = QStringLiteral("ID");

// The callers' SQL wraps max in coalesce, since max over no rows is null. An empty parent
// therefore yields 0, and the first number handed out is 1.
int maxPoradi(db::Database* pDB, const QString& pSql, qint64 pId) {
    return int(DIdedi::DA_SqlGetInt64(pSql, pDB, nullptr, 0, {{kId, pId}}));
}

}  // namespace

// --- TNakladkaClass ----------------------------------------------------------------

std::shared_ptr<TUcastnikList> TNakladkaClass::UcastniciNakladek(db::Database* pDB,
                                                                 const QList<TNakladka>* pNakladky) {
    // The list is created only when the first participant loads, so the result is null rather than
    // empty when there is none. Places whose participant cannot be loaded are skipped, which means
    // positions in the result need not match positions in pNakladky.
    std::shared_ptr<TUcastnikList> out;
    if (!pNakladky) return out;
    for (const TNakladka& n : *pNakladky) {
        TUcastnik u;
        if (!u.Load(pDB, n.ID_UCASTNIK)) continue;
        if (!out) out = std::make_shared<TUcastnikList>();
        out->append(u);
    }
    return out;
}

// Works on the list in memory only; the database row stays. Every entry with that ID goes, and an
// ID that is not in the list changes nothing.
void TNakladkaClass::VyjmoutNakladkuZListu(QList<TNakladka>* pList, qint64 pIdNakl) {
    if (!pList) return;
    pList->removeIf([pIdNakl](const TNakladka& n) { return n.ID == pIdNakl; });
}

int TNakladkaClass::MaxPoradiNakladky(db::Database* pDB, qint64 pIdPrepravy) {
    return maxPoradi(pDB,
                     QStringLiteral("select coalesce(max(ELN_PORADOVE_CISLO), 0) from ELP_NAKLADKA "
                                    "where ELN_ID_PREPRAVA = :ID"),
                     pIdPrepravy);
}

// Takes the highest number plus one, not the count plus one: places numbered 1, 2 and 5 give 6.
// The number is not reserved, so it stays valid only until another place is stored for the same
// transport.
int TNakladkaClass::NovePoradoveCisloNakladky(db::Database* pDB, qint64 pIdPrepravy) {
    return MaxPoradiNakladky(pDB, pIdPrepravy) + 1;
}

// Closes gaps by numbering the places from 1 in the order the list delivers them, so 2, 5, 9
// become 1, 2, 3. The rows are stored one by one and confirmed by a single commit after the loop.
void TNakladkaClass::PrecislovaniPoradiNakladek(db::Database* pDB, qint64 pIdPrepravy) {
    try {
        const auto nakladky = NakladkyPrepravy(pDB, pIdPrepravy, true);
        if (!nakladky) return;
        qint64 poradi = 0;
        // Taken by value on purpose: the list is const, and the new number is set on the copy
        // before it is stored.
        for (TNakladka n : *nakladky) {
            n.PORADOVE_CISLO = ++poradi;
            n.UlozPoradoveCislo(pDB, false);
        }
        VudadDb::CommitRetaining(pDB);
    } catch (const std::exception&) {
        // Renumbering is cosmetic: what was stored stays in the open transaction.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Pořadová čísla nakládek nelze potvrdit"));
    }
}

// Moves a place by one position; up means towards the lower number. The result is true only when
// two neighbours have exchanged their numbers and the exchange was committed.
bool TNakladkaClass::ZmenaPoradiNakladky(db::Database* pDB, qint64 pId, bool pUP) {
    TNakladka m;
    if (!m.Load(pDB, pId)) return false;
    const qint64 o = m.PORADOVE_CISLO;
    const qint64 n = pUP ? o - 1 : o + 1;
    TNakladka druha;
    // This overload looks the neighbour up by transport and order number, not by ID. When it finds
    // one, both rows have to change together, so they share one commit.
    if (druha.Load(pDB, m.ID_PREPRAVA, n)) {
        try {
            m.PORADOVE_CISLO = n;
            druha.PORADOVE_CISLO = o;
            m.UlozPoradoveCislo(pDB, false);
            druha.UlozPoradoveCislo(pDB, false);
            VudadDb::CommitRetaining(pDB);
            return true;
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Pořadí nakládek nelze uložit"));
            // Takes back the first of the two updates when the second one fails; otherwise both
            // places could end up with the same number. Other uncommitted work in this transaction
            // is taken back too.
            VudadDb::RollbackRetaining(pDB);
            return false;
        }
    }
    // No place holds the number n, so either there is a gap or the end of the row is reached. With
    // 1, 2, 4, moving 4 up gives n = 3, which is free and is stored. Moving 1 up gives 0 and
    // moving 4 down gives 5, above the maximum, so both are left alone.
    if ((pUP && n > 0) || (!pUP && n <= MaxPoradiNakladky(pDB, m.ID_PREPRAVA))) {
        m.PORADOVE_CISLO = n;
        m.UlozPoradoveCislo(pDB, true);
    }
    return false;
}

// Deletes a place only when no waste refers to it. False covers an ID that is not positive, a
// place still holding wastes and a row that cannot be loaded. There is no commit in this method;
// callers decide when the transaction ends.
bool TNakladkaClass::SmazatPrazdnouNakladku(db::Database* pDB, qint64 pIdNakl) {
    if (pIdNakl <= 0) return false;
    if (DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from ELP_ODPADY where ELO_NAKLADKA = :ID"), pDB,
                             {{kId, pIdNakl}}))
        return false;
    TNakladka n;
    if (!n.Load(pDB, pIdNakl)) return false;
    // The participant's ID is kept aside because it is needed after the place is gone. The place
    // refers to the participant, so the referring row is deleted first.
    const qint64 idUcastnik = n.ID_UCASTNIK;
    n.Delete(pDB);
    if (idUcastnik > 0) {
        TUcastnik u;
        u.ID = idUcastnik;
        u.Delete(pDB);
    }
    return true;
}

// Passes every place of the transport to SmazatPrazdnouNakladku, which itself refuses those with
// wastes, and returns how many were really deleted.
int TNakladkaClass::SmazatNakladkyBezOdpadu(db::Database* pDB, qint64 pIdPreprava) {
    const auto nakladky = NakladkyPrepravy(pDB, pIdPreprava, false);
    int smazano = 0;
    if (nakladky)
        for (const TNakladka& n : *nakladky) smazano += SmazatPrazdnouNakladku(pDB, n.ID) ? 1 : 0;
    return smazano;
}

// Moves all wastes of one place with a single update, without a commit. The wastes keep their
// order numbers from the old place; PrecislovaniPoradiOdpadu gives the target a continuous row
// again. Equal IDs count as success without a query, and a database error is shown to the user and
// becomes false.
bool TNakladkaClass::PresunOdpadu(db::Database* pDB, qint64 pPuvodniId, qint64 pNoveId) {
    if (pPuvodniId == pNoveId) return true;
    try {
        auto q = VudadDb::Dotaz(pDB, QStringLiteral("update ELP_ODPADY set ELO_NAKLADKA = :NOVA "
                                                    "where ELO_NAKLADKA = :PUVODNI"));
        q->setParam(QStringLiteral("NOVA"), pNoveId);
        q->setParam(QStringLiteral("PUVODNI"), pPuvodniId);
        q->execQuery();
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Při přesunu odpadů došlo k chybě!\r\n") + DAerror::DA_ExceptionMessage(e));
        return false;
    }
}

bool TNakladkaClass::SubjektFigurujeVNakladkach(db::Database* pDB, const DAdbtlm::TSubjekt& pSub,
                                                qint64 pIdPreprava, qint64& pIdNakl, qint64& pIdUcastnik,
                                                bool pINezavazbene) {
    pIdNakl = -1;
    pIdUcastnik = -1;
    // A subject without a stored ID ends here even when pINezavazbene is set, with both output IDs
    // left at -1.
    if (pSub.uIdSub <= 0) return false;
    {
        DIdedi::TDASqlQry q(pDB,
                            QStringLiteral("select first 1 N.ELN_ID, N.ELN_ID_UCASTNIK from ELP_NAKLADKA N "
                                           "inner join ELP_UCASTNIK U on U.ELU_ID = N.ELN_ID_UCASTNIK "
                                           "where N.ELN_ID_PREPRAVA = :PRE and U.ELU_IDSUB = :SUB"),
                            nullptr, {{QStringLiteral("PRE"), pIdPreprava}, {QStringLiteral("SUB"), pSub.uIdSub}});
        const bool nalezeno = !q.fvQry->eof();
        if (nalezeno) {
            pIdNakl = q.fvQry->asInt64(0);
            pIdUcastnik = q.fvQry->asInt64(1);
        }
        // Both IDs are already copied out, so the cursor can be closed before the slower pass
        // below runs its own queries.
        q.Free();
        if (nalezeno) return true;
    }
    if (!pINezavazbene) return false;
    TUcastnik zeSubjektu;
    zeSubjektu.FillFromTSubjekt(pSub);
    const auto nakladky = NakladkyPrepravy(pDB, pIdPreprava, false);
    if (!nakladky) return false;
    for (const TNakladka& n : *nakladky) {
        TUcastnik u;
        // The query above has already ruled out places linked to this subject, so any remaining
        // link points to another one. Only participants without a link are compared by their data.
        if (!u.Load(pDB, n.ID_UCASTNIK) || u.IDSUB > 0) continue;
        if (u.IdentickyJako(zeSubjektu)) {
            pIdNakl = n.ID;
            pIdUcastnik = u.ID;
            return true;
        }
    }
    return false;
}

void TNakladkaClass::NastavIdSubNullNakladkamObcanu(db::Database* pDB, qint64 pIdPre, const TUcastnikList* pNakladky,
                                                    bool pCommit) {
    // Compares each stored place with the given citizens and clears the subject link on a match.
    // The break keeps a place that matches two entries from being written twice.
    if (!pNakladky) return;
    TPrepravaStruct s;
    if (!s.LoadFromDB(pDB, pIdPre) || !s.Nakladky) return;
    for (const TUcastnikOdpady& n : *s.Nakladky)
        for (const TUcastnik& obcan : *pNakladky)
            if (n.Ucastnik.StejnyObcanJako(obcan)) {
                n.Ucastnik.IdSubSetNull(pDB, pCommit);
                break;
            }
}

// --- TPreOdpadClass ----------------------------------------------------------------

QString TPreOdpadClass::Ktg(db::Database* pDB, const QString& pKodOdp, const QString& pKtlKtg, const QString& pOdpKtg,
                            bool pSepnoNe, const QDate& pDatumPredani) {
    // With pSepnoNe the catalogue decides alone and pOdpKtg is ignored. Anything but N gives O.
    // For N, the column NELZE_N_O must be exactly 0 to give N/O; a null column or an unknown code
    // counts as 1 and gives N.
    if (pSepnoNe) {
        if (pKtlKtg.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0) return QStringLiteral("O");
        const qint64 nelze =
            DIdedi::DA_SqlGetInt64(QStringLiteral("select coalesce(NELZE_N_O, 1) from KATALOG where KOD_ODP = :KOD"),
                                   pDB, nullptr, 1, {{QStringLiteral("KOD"), pKodOdp}});
        return nelze == 0 ? QStringLiteral("N/O") : QStringLiteral("N");
    }
    // For the codes in Kaly handed over from 2023 on, the category entered with the waste decides.
    // Code 190805 entered as O gives O on 1 January 2023, but one day earlier the catalogue rule
    // below applies, and a catalogue O gives O/N.
    if (pDatumPredani.isValid() && pDatumPredani.year() >= 2023 && OdpadJeKal(pKodOdp))
        return pOdpKtg == QLatin1String("O") ? QStringLiteral("O") : QStringLiteral("O/N");
    return pKtlKtg == QLatin1String("O") ? QStringLiteral("O/N") : QStringLiteral("N");
}

QString TPreOdpadClass::Ktg(db::Database* pDB, const QVariant& pKodOdp, const QVariant& pKtlKtg,
                            const QVariant& pOdpKtg, const QVariant& pSepnoNe, const QVariant& pDatumPredani) {
    // Only the value 1 switches the flag on; null, an invalid variant and other numbers mean no. A
    // null date becomes an invalid QDate, which keeps the 2023 rule from applying.
    const bool sepnoNe = pSepnoNe.isValid() && !pSepnoNe.isNull() && pSepnoNe.toInt() == 1;
    const QDate datum = pDatumPredani.isNull() ? QDate() : pDatumPredani.toDate();
    return Ktg(pDB, pKodOdp.toString(), pKtlKtg.toString(), pOdpKtg.toString(), sepnoNe, datum);
}

// Only sludge codes outside the pSepnoNe case get a suffix: 190805 with O prints as "190805 (O)".
// Any other category, an empty one included, prints as (O/N).
QString TPreOdpadClass::KodOdpaduAKtg(const QString& pKodOdp, const QString& pKtg, bool pSepnoNe) {
    if (pSepnoNe || !OdpadJeKal(pKodOdp)) return pKodOdp;
    return pKodOdp + (pKtg == QLatin1String("O") ? QStringLiteral(" (O)") : QStringLiteral(" (O/N)"));
}

QString TPreOdpadClass::NazevTisk(const QString& pNazev, const QString& pUpresneni, bool pSUpresnenim) {
    if (!pSUpresnenim || pUpresneni.trimmed().isEmpty()) return pNazev;
    return pNazev + QStringLiteral(" (") + pUpresneni + QLatin1Char(')');
}

QString TPreOdpadClass::NazevTiskKtg(const QString& pNazevTisk, const QString& pKtg) {
    if (pKtg.isEmpty()) return pNazevTisk;
    return pNazevTisk + QStringLiteral(" (") + pKtg + QLatin1Char(')');
}

// Repeats the condition under which Ktg reads pOdpKtg. The two have to change together, or a user
// could fill in a category that Ktg then ignores.
bool TPreOdpadClass::JeMoznoVyplnitKtg(const QString& pKodOdp, const QDate& pDatumPredani, bool pSepnoNe) {
    return !pSepnoNe && OdpadJeKal(pKodOdp) && pDatumPredani.isValid() && pDatumPredani.year() >= 2023;
}

// Codes are matched as exact strings, so they stay six digits without spaces. KalyToSQL puts them
// between apostrophes without escaping, so an entry must not contain one.
const QStringList& TPreOdpadClass::Kaly() {
    static const QStringList kaly{QStringLiteral("190805"), QStringLiteral("020204"), QStringLiteral("020305"),
                                  QStringLiteral("020403"), QStringLiteral("020502"), QStringLiteral("020603"),
                                  QStringLiteral("020705")};
    return kaly;
}

bool TPreOdpadClass::OdpadJeKal(const QString& pKodOdp) { return Kaly().contains(pKodOdp); }

// Gives '190805','020204' and so on, without the surrounding brackets, which the statement using
// it has to supply.
QString TPreOdpadClass::KalyToSQL() {
    QStringList s;
    for (const QString& k : Kaly()) s << QLatin1Char('\'') + k + QLatin1Char('\'');
    return s.join(QLatin1Char(','));
}

// The length test comes first, so a code of the wrong length is refused without a query.
bool TPreOdpadClass::OdpadExistujeVKatalogu(db::Database* pDB, const QString& pKodOdp) {
    return RIdiro::DA_IsKodOdpLength(pKodOdp) &&
           DIdedi::DA_SqlExists(QStringLiteral("select first 1 1 from KATALOG where KOD_ODP = :KOD"), pDB,
                                {{QStringLiteral("KOD"), pKodOdp}});
}

// Counts within one loading place, so two places of the same transport can both have a waste
// number 1.
int TPreOdpadClass::NovePoradoveCisloOdpadu(db::Database* pDB, qint64 pIdNakladky) {
    return maxPoradi(pDB,
                     QStringLiteral("select coalesce(max(ELO_PORADOVE_CISLO), 0) from ELP_ODPADY "
                                    "where ELO_NAKLADKA = :ID"),
                     pIdNakladky) +
           1;
}

void TPreOdpadClass::PrecislovaniPoradiOdpadu(db::Database* pDB, qint64 pIdNakladky) {
    try {
        const auto odpady = TNakladkaClass::OdpadyNakladky(pDB, pIdNakladky, true);
        if (!odpady) return;
        qint32 poradi = 0;
        for (TPreOdpad o : *odpady) {
            o.PORADOVE_CISLO = ++poradi;
            o.UlozPoradoveCislo(pDB, false);
        }
        VudadDb::CommitRetaining(pDB);
    } catch (const std::exception&) {
        // As for the loading places: a failed renumbering keeps what was stored.
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Pořadová čísla odpadů nelze potvrdit"));
    }
}
