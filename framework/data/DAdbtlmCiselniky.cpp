// DAdbtlm: code-book readers, the clean-up of unused permitted wastes, territorial
// and personal-data helpers.
#include <QLocale>

#include "DAdbtlm.h"
#include "DACisla.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"

namespace DAdbtlm {

namespace {

// A transaction of the reader's own, started at once and ended (committed, or rolled
// back when asked) when the reader leaves, also by an exception.
class OwnTransaction {
  public:
    // The transaction starts inside the constructor, so a failed start raises an exception to the
    // caller of the reader. The destructor then does not run, because the object was never fully
    // built.
    explicit OwnTransaction(db::Database* d, bool rollback = false) : m_t(d), m_rollback(rollback) { m_t.start(); }
    ~OwnTransaction() {
        try {
            // The active check skips a transaction that has already ended. The rollback flag only
            // chooses how a still open one is closed.
            if (m_t.active()) m_rollback ? m_t.rollback() : m_t.commit();
        } catch (const std::exception&) {
            // A destructor raises nothing.
        }
    }
    db::Transaction* get() { return &m_t; }

  private:
    db::Transaction m_t;
    bool m_rollback;
};

// The null test comes first and short-circuits, so readers may be handed a null database and
// simply report failure.
bool connected(db::Database* d) { return d && d->connected(); }

}  // namespace

// --- Code-book readers

bool DA_GetNutsNazvy(db::Database* pDb, QString& pNuts2, QString& pNazev2, QString& pNuts3, QString& pNazev3,
                     QString& pNuts4, QString& pNazev4, QString& pNuts5, QString& pNazev5) {
    // Fills in the chain of territorial codes and names from the finest code the caller supplies.
    // The arguments are both input and output: one code selects the row, and the joined parents
    // overwrite the coarser levels.
    if (!connected(pDb)) return false;
    int level = 0;
    QString code;
    // The finest non-blank code wins and the coarser ones are ignored as input. With both pNuts5
    // and pNuts3 filled, level is 5 and the passed pNuts3 is replaced by what the database holds.
    if (!pNuts5.trimmed().isEmpty()) level = 5, code = pNuts5.trimmed();
    else if (!pNuts4.trimmed().isEmpty()) level = 4, code = pNuts4.trimmed();
    else if (!pNuts3.trimmed().isEmpty()) level = 3, code = pNuts3.trimmed();
    else if (!pNuts2.trimmed().isEmpty()) level = 2, code = pNuts2.trimmed();
    // Four blank codes count as success. No query is run and the name arguments keep whatever the
    // caller had in them.
    if (level == 0) return true;

    // Ordered from the finest level down, because the index is 5 - level: level 5 takes entry 0,
    // level 2 takes entry 3. The parents are left-joined, so a row with a missing parent is still
    // found.
    static const char* const sql[] = {
        // level 5
        "select Z.NUTS5, Z.NAZEV as N5, O.NUTS4, O.NAZEV as N4, K.NUTS3, K.NAZEV as N3, B.NUTS2, B.NAZEV as N2\r\n"
        "from ZUJ Z left join OKRES O on O.NUTS4 = Z.NUTS4 left join KRAJ K on K.NUTS3 = O.NUTS3\r\n"
        "left join OBLAST B on B.NUTS2 = K.NUTS2 where Z.NUTS5 = :KOD",
        // level 4
        "select O.NUTS4, O.NAZEV as N4, K.NUTS3, K.NAZEV as N3, B.NUTS2, B.NAZEV as N2\r\n"
        "from OKRES O left join KRAJ K on K.NUTS3 = O.NUTS3 left join OBLAST B on B.NUTS2 = K.NUTS2\r\n"
        "where O.NUTS4 = :KOD",
        // level 3
        "select K.NUTS3, K.NAZEV as N3, B.NUTS2, B.NAZEV as N2\r\n"
        "from KRAJ K left join OBLAST B on B.NUTS2 = K.NUTS2 where K.NUTS3 = :KOD",
        // level 2
        "select B.NUTS2, B.NAZEV as N2 from OBLAST B where B.NUTS2 = :KOD",
    };
    // Declared before the query on purpose. Locals are destroyed in reverse order, so the query is
    // gone before the transaction is ended. The other readers here rely on the same order.
    OwnTransaction t(pDb);
    db::Query q(t.get());
    q.setSql(QString::fromLatin1(sql[5 - level]));
    q.setParam(QStringLiteral("KOD"), code);
    q.execQuery();
    // An unknown code returns false before any argument is written, so the caller's values
    // survive.
    if (q.eof()) return false;
    auto txt = [&q](const char* n) { return q.asString(QString::fromLatin1(n)); };
    // Levels finer than the one searched are not in the selected columns, so they are cleared, not
    // read. This also removes names left over from an earlier call.
    if (level >= 5) pNuts5 = txt("NUTS5"), pNazev5 = txt("N5");
    else pNuts5.clear(), pNazev5.clear();
    if (level >= 4) pNuts4 = txt("NUTS4"), pNazev4 = txt("N4");
    else pNuts4.clear(), pNazev4.clear();
    if (level >= 3) pNuts3 = txt("NUTS3"), pNazev3 = txt("N3");
    else pNuts3.clear(), pNazev3.clear();
    pNuts2 = txt("NUTS2");
    pNazev2 = txt("N2");
    return true;
}

bool DA_GetNazevOrp(db::Database* pDb, const QString& pKodOrp, QString& pNazev) {
    if (!connected(pDb)) return false;
    OwnTransaction t(pDb);
    db::Query q(t.get());
    q.setSql(QStringLiteral("select NAZEV from OBECRP where KOD_ORP = :KOD"));
    q.setParam(QStringLiteral("KOD"), pKodOrp);
    q.execQuery();
    if (q.eof()) return false;
    pNazev = q.asString(0);
    return true;
}

bool DA_GetNazevOdpadu(db::Database* pDb, const QString& pKodOdp, QString& pNazev, const QDate& pDatum,
                       QString& pKtg) {
    if (!connected(pDb)) return false;
    OwnTransaction t(pDb);
    db::Query q(t.get());
    // The date decides which name column is read. The alias NAZEV lets the code below read either
    // variant under one column name.
    q.setSql(RIdiro::DA_IsFrom2025(pDatum)
                 ? QStringLiteral("select KTG, NAZEV2025 as NAZEV from KATALOG where KOD_ODP = :KOD")
                 : QStringLiteral("select KTG, NAZEV from KATALOG where KOD_ODP = :KOD"));
    q.setParam(QStringLiteral("KOD"), pKodOdp);
    q.execQuery();
    if (q.eof()) return false;
    pNazev = q.asString(QStringLiteral("NAZEV"));
    pKtg = q.asString(QStringLiteral("KTG"));
    return true;
}

int DA_PocetKoduKatalogu(db::Database* pDb, const QString& pPrefix, const QDate& pDatum) {
    if (!connected(pDb)) return 0;
    // This reader only counts, so its transaction is rolled back at the end, not committed.
    OwnTransaction t(pDb, true);
    db::Query q(t.get());
    // The length test keeps shorter codes, such as group headings, out of the count. Trimming
    // stops padding blanks from counting as length. The first variant also accepts eight-character
    // codes, the second only six.
    q.setSql(RIdiro::DA_IsFrom2025(pDatum)
                 ? QStringLiteral("select count(*) from KATALOG where KOD_ODP like :PREFIX and "
                                  "char_length(trim(KOD_ODP)) in (6, 8)")
                 : QStringLiteral("select count(*) from KATALOG where KOD_ODP like :PREFIX and "
                                  "char_length(trim(KOD_ODP)) = 6"));
    // The prefix becomes a LIKE pattern, so "17" turns into "17%". An empty prefix gives "%" and
    // counts every code of an accepted length.
    q.setParam(QStringLiteral("PREFIX"), pPrefix + QLatin1Char('%'));
    q.execQuery();
    return int(q.asInt64(0));
}

bool DA_GetNaklodp(db::Database* pDb, const QString& pKodNakl, QString& pPopis, bool& pPartner, bool& pPlus) {
    if (!connected(pDb)) return false;
    OwnTransaction t(pDb);
    db::Query q(t.get());
    q.setSql(QStringLiteral("select * from NAKLODP where KOD_NAKL = :KOD"));
    q.setParam(QStringLiteral("KOD"), pKodNakl);
    q.execQuery();
    if (q.eof()) return false;
    pPopis = q.asString(QStringLiteral("POPIS80"));
    // Only the value 1 sets a flag; any other number reads as false.
    pPlus = q.asInt64(QStringLiteral("PLUS")) == 1;
    pPartner = q.asInt64(QStringLiteral("PARTNER")) == 1;
    return true;
}

// Deletes permitted wastes that no evidence record refers to and returns how many rows went. Mode
// 0 limits the work to pIdSub and mode 1 to pIco; any other mode covers all subjects. A silent run
// skips the question and the result message, but an error is still shown.
int DA_SmazNepouzitePovoleneOdpady(db::Database* pDb, bool pSilent, int pMode, qint64 pIdSub, qint64 pIco) {
    if (!connected(pDb)) return 0;
    if (!pSilent &&
        RIdiro::DA_MessageBox(QStringLiteral("Skutečně si přejete smazat nepoužívané povolené odpady?"),
                              RIdiro::rsDotaz(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) != RIdiro::IDYES)
        return 0;

    int count = 0;
    db::Transaction t(pDb);
    {
        db::Query sel(&t);
        db::Query del(&t);
        DAwait::DA_WaitShow(QStringLiteral("Probíhá mazání nepoužívaných povolených odpadů..."), QString());
        try {
            t.start();
            // Values that may be NULL (category, treatment) compare NULL-safe, so that a
            // used permitted waste without them is never taken for an unused one.
            QString sql = QStringLiteral(
                "select P.ID_SUB, P.KOD_ODP, P.KTG, P.ID_UPRES\r\n"
                "from POVOLODP P\r\n"
                "left join SUBJEKT S on S.ID_SUB = P.ID_SUB\r\n"
                "left join ODPEVI E on E.ID_SUB is not distinct from P.ID_SUB\r\n"
                "  and E.KOD_ODP is not distinct from P.KOD_ODP\r\n"
                "  and E.KTG is not distinct from P.KTG\r\n"
                "  and E.ID_UPRES is not distinct from P.ID_UPRES\r\n"
                "where E.ID_ODPEVI is null");
            if (pMode == 0) sql += QStringLiteral(" and P.ID_SUB = :ID_SUB");
            else if (pMode == 1) sql += QStringLiteral(" and S.ICO = :ICO");
            // A parameter is set only in the mode whose condition was appended above, so the two
            // mode tests must stay in step.
            sel.setSql(sql);
            if (pMode == 0) sel.setParam(QStringLiteral("ID_SUB"), pIdSub);
            else if (pMode == 1) sel.setParam(QStringLiteral("ICO"), pIco);
            // Rows are matched by the same four columns as in the select, again NULL-safe, since a
            // plain equality would never delete a row with a null in one of them.
            del.setSql(QStringLiteral(
                "DELETE FROM POVOLODP\r\n"
                "WHERE ID_SUB IS NOT DISTINCT FROM :ID_SUB\r\n"
                "  and KOD_ODP IS NOT DISTINCT FROM :KOD_ODP\r\n"
                "  and KTG IS NOT DISTINCT FROM :KTG\r\n"
                "  and ID_UPRES IS NOT DISTINCT FROM :ID_UPRES"));
            struct Row {
                // Kept as variants so that a null read from the select can go back into the delete
                // as a null.
                QVariant idSub, kodOdp, ktg, idUpres;
            };
            // All candidates are read and the cursor closed before the first delete, so the
            // deletes cannot disturb the reading.
            QList<Row> rows;
            for (sel.execQuery(); !sel.eof(); sel.next())
                rows.append({sel.value(0), sel.value(1), sel.value(2), sel.value(3)});
            sel.close();
            for (const Row& r : rows) {
                try {
                    del.setParam(QStringLiteral("ID_SUB"), r.idSub);
                    del.setParam(QStringLiteral("KOD_ODP"), r.kodOdp);
                    del.setParam(QStringLiteral("KTG"), r.ktg);
                    del.setParam(QStringLiteral("ID_UPRES"), r.idUpres);
                    del.execQuery();
                    // Counts rows really deleted, not candidates. If two candidates are identical,
                    // the first delete removes both and adds 2, and the second adds 0.
                    count += int(del.rowsAffected());
                } catch (const db::FbError&) {
                    // one row that cannot go does not stop the others
                    DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Povolený odpad nelze smazat"));
                }
            }
            // Committed before the message box, so the reported count is already permanent and the
            // transaction is not held open while the box waits for an answer.
            t.commit();
            if (!pSilent) {
                if (count > 0)
                    RIdiro::DA_MessageBox(
                        QStringLiteral("Nepoužívané povolené odpady byly úspěšně vymazány.\r\n\r\n") +
                            QStringLiteral("Celkem smazaných záznamů: %1").arg(DAFormatSettings::FormatCount(count)),
                        RIdiro::rsInformace(), RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
                else
                    RIdiro::DA_MessageBox(QStringLiteral("Nebyly nalezeny žádné nepoužívané povolené odpady."),
                                          RIdiro::rsInformace(), RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
            }
        } catch (const std::exception& e) {
            try {
                // The transaction may not be active here, for instance when the start itself
                // failed, so it is checked first.
                if (t.active()) t.rollback();
            } catch (const std::exception&) {
                // Clean-up while a failure is handled: that failure is the one reported.
            }
            // The deletes counted so far are undone together with the transaction, so the caller
            // must get 0.
            count = 0;
            RIdiro::DA_MessageBox(QStringLiteral("Chyba při mazání povolených odpadů!\r\n\r\n") +
                                      DAerror::DA_GetExceptionText(e),
                                  RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        }
    }
    try {
        if (t.active()) t.commit();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcFramework(),
                            QStringLiteral("Mazání nepoužívaných povolených odpadů nelze potvrdit"));
    }
    DAwait::DA_WaitClose();
    return count;
}

// --- Territorial and personal-data helpers

bool DA_GetNazevStatu(db::Database* pDb, const QString& pKodStat, QString& pNazev) {
    if (!connected(pDb)) return false;
    OwnTransaction t(pDb);
    db::Query q(t.get());
    q.setSql(QStringLiteral("select NAZEV from STAT where KOD_STAT = :KOD"));
    q.setParam(QStringLiteral("KOD"), pKodStat);
    q.execQuery();
    if (q.eof()) return false;
    pNazev = q.asString(0);
    return true;
}

namespace {

// Without a blank the whole text is the first word.
int firstWordLength(const QString& s) {
    const int blank = s.indexOf(QLatin1Char(' '));
    return blank < 0 ? s.size() : blank;
}

// Two names fit when their first words are equally long and the shorter text is a prefix of the
// longer. "Brno" fits "Brno venkov" (4 and 4, first four characters equal), but not "Brno-venkov",
// whose first word has 11 characters.
bool nameFits(const QString& given, const QString& candidate, bool ignoreCase) {
    if (firstWordLength(given) != firstWordLength(candidate)) return false;
    const int n = qMin(given.size(), candidate.size());
    return given.left(n).compare(candidate.left(n), ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

}  // namespace

bool DA_NajdiZujPodleObce(db::Database* pDb, const QString& pZujKod, const QString& pObec, QString& pNazevZuj,
                          QString& pNazevObce, bool pIgnoreCase) {
    // Cleared first, so that empty names after a false result mean nothing was looked up or found.
    // Filled names with false mean the code exists but the municipality does not match.
    pNazevZuj.clear();
    pNazevObce.clear();
    if (!connected(pDb) || pZujKod.isEmpty() || pObec.isEmpty()) return false;
    OwnTransaction t(pDb);
    db::Query q(t.get());
    // The condition on OBEC.ARCHIV also drops units without a matching OBEC row, because a null
    // there fails the comparison.
    q.setSql(QStringLiteral("select distinct ZUJ.NAZEV as NAZEVOBCEZUJ, OBEC.NAZEV as NAZEVOBCE\r\n"
                            "from ZUJ left join OBEC on OBEC.KOD_OBEC = ZUJ.KOD_OBEC\r\n"
                            "where ZUJ.ARCHIV = 0 and OBEC.ARCHIV = 0 and ZUJ.NUTS5 = :NUTS5"));
    q.setParam(QStringLiteral("NUTS5"), pZujKod);
    q.execQuery();
    if (q.eof()) return false;
    pNazevZuj = q.asString(QStringLiteral("NAZEVOBCEZUJ"));
    pNazevObce = q.asString(QStringLiteral("NAZEVOBCE"));
    // A match with either name is enough. Only the first row returned is tested.
    return nameFits(pObec, pNazevObce, pIgnoreCase) || nameFits(pObec, pNazevZuj, pIgnoreCase);
}

QString DA_GetKodOrpZuj(const QString& pZujKod, db::Database* pDb) {
    if (pZujKod.isEmpty()) return QString();
    return DIdedi::DA_SqlGetString(QStringLiteral("select kod_orp\r\nfrom zuj\r\nwhere nuts5 = :pZujKod"), pDb,
                                   QString(), nullptr, {{QStringLiteral("pZujKod"), pZujKod}});
}

bool DA_KodOrpExistuje(db::Database* pDb, const QString& pKodOrp) {
    // Codes of the wrong length or form are refused without asking the database.
    if (pKodOrp.size() != 4 || !RIdiro::DA_IsInteger(pKodOrp)) return false;
    return DIdedi::DA_SqlExists(QStringLiteral("select first 1 KOD_ORP from ZUJ where KOD_ORP = :KOD"), pDb,
                                {{QStringLiteral("KOD"), pKodOrp}});
}

int DA_RokyZaznamuLimit(quint16 pRok, const QDate& pDnes) {
    if (pRok != 0) return pRok;
    // Without a given year the limit moves on in September: 1 September 2024 gives 2023, while 31
    // August 2024 still gives 2022. Today's date is a parameter, so the result does not depend on
    // the clock.
    return pDnes.month() > 8 ? pDnes.year() - 1 : pDnes.year() - 2;
}

// Returns the distinct years, in ascending order, in which any of the five tables has a record, up
// to the limit. The result is null, not an empty list, when there is no connection or no such
// year, so callers must test the pointer.
std::unique_ptr<QList<int>> DA_GetRokyZaznamu(db::Database* pDb, quint16 pRok) {
    if (!connected(pDb)) return nullptr;
    const int limit = DA_RokyZaznamuLimit(pRok, QDate::currentDate());
    // A plain union, unlike union all, removes duplicates, so a year present in several tables is
    // listed once.
    DIdedi::TDASqlQry q(pDb,
                        QStringLiteral(
                            "select extract(year from DATUM) as ROK from ODPEVI where extract(year from DATUM) <= :ROK\r\n"
                            "union select extract(year from DATUMCAS) from ZMENA where extract(year from DATUMCAS) <= :ROK\r\n"
                            "union select extract(year from DATUM) from PRELIST where extract(year from DATUM) <= :ROK\r\n"
                            "union select extract(year from DATUM) from ODBER where extract(year from DATUM) <= :ROK\r\n"
                            "union select extract(year from DATUM) from VRAK where extract(year from DATUM) <= :ROK\r\n"
                            "order by 1"),
                        nullptr, {{QStringLiteral("ROK"), limit}});
    std::unique_ptr<QList<int>> list;
    for (; !q.fvQry->eof(); q.fvQry->next()) {
        if (q.fvQry->isNull(0)) continue;
        if (!list) list = std::make_unique<QList<int>>();
        list->append(int(q.fvQry->asInt64(0)));
    }
    q.Free();
    return list;
}

bool DA_RokMaZaznamy(db::Database* pDb, quint16 pRok) {
    const auto list = DA_GetRokyZaznamu(pDb, pRok);
    // The year serves as the upper limit too, so when present it is the last one in the list. The
    // null test covers both a missing connection and no records.
    return list && list->contains(pRok);
}

QString DA_DatumNarozeniZRc(const QString& pRc) {
    if (pRc.isEmpty()) return QString();
    // Reads two characters as a number and gives -1 when they are missing or not numeric, so a
    // text that is too short ends in an empty result.
    auto part = [&pRc](int from) {
        bool ok = false;
        const int v = pRc.mid(from, 2).toInt(&ok);
        return ok && pRc.mid(from, 2).size() == 2 ? v : -1;
    };
    const int yy = part(0), mm = part(2), dd = part(4);
    if (yy < 0 || mm < 0 || dd < 0) return QString();
    // Birth numbers of women carry the month raised by 50, so 51 to 62 are accepted beside 1 to
    // 12. Other month values give an empty result.
    if (!((mm >= 1 && mm <= 12) || (mm >= 51 && mm <= 62))) return QString();
    const int now = QDate::currentDate().year();
    // The two-digit year is first placed in the current century and moved back by 100 if that lies
    // in the future. In 2025, 85 becomes 2085 and then 1985, while 10 stays 2010.
    int year = yy + now / 100 * 100;
    if (year > now) year -= 100;
    const int month = mm > 12 ? mm - 50 : mm;
    // Rejects days the month does not have, such as 30 February, with leap years taken into
    // account.
    if (!QDate::isValid(year, month, dd)) return QString();
    // Day and month carry no leading zeros: a number starting with 855312 gives 12.3.1985.
    return QStringLiteral("%1.%2.%3").arg(dd).arg(month).arg(year);
}

// Hook through which a program supplies its address form. While it is empty, DA_EditAdresa only
// shows a warning and returns false.
TDAEditAdresaHandler DA_EditAdresaHandler;

bool DA_EditAdresa(db::Database* pDb, QString& pNazev1, QString& pNazev2, QString& pUlice, QString& pObec,
                   QString& pPsc) {
    if (!connected(pDb)) return false;
    if (!DA_EditAdresaHandler) {
        RIdiro::DA_BoxWarn(QStringLiteral("Formulář \"Editace adresy\" není v tomto programu k dispozici."));
        return false;
    }
    // The handler edits a copy, so the caller's fields change only when it returns true.
    TDAAdresa a{pNazev1, pNazev2, pUlice, pObec, pPsc};
    if (DA_EditAdresaHandler(pDb, a)) {
        pNazev1 = a.Nazev1;
        pNazev2 = a.Nazev2;
        pUlice = a.Ulice;
        pObec = a.Obec;
        pPsc = a.Psc;
    }
    // True means that the handler was run, not that the address changed; a handler returning false
    // leads here as well.
    return true;
}

}  // namespace DAdbtlm
