/*
 * Maintains subject groups: it creates them, adds and removes members, stores named parameters and
 * keeps each user's marks. Statements go through Dotaz onto the database's shared default
 * transaction. A method with pCommit set therefore commits whatever else is pending there too, and
 * without it the change waits for a later commit. Parameters are written and read under the same
 * upper-cased key, and marks are kept under the current user's login.
 */
#include "uDASubSkupiny.h"

#include "DAdbtlm.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDADatasetyDb.h"

using namespace DADatasety;

void TSubSkupina::Init() {
    IdSkup = -1;
    Typ = 0;
    Popis.clear();
}

bool TDASubSkupiny::InsertSkupiny(TSubSkupina& pSkupina, bool pCommit) {
    db::Database* d = TGeh::Database(true);
    try {
        const qint64 id = DAdbtlm::DA_GetNewId(d, QStringLiteral("SUB_SKUPINA"));
        if (id <= 0) return false;
        auto q = Dotaz(d, QStringLiteral("insert into SUB_SKUPINA (ID_SKUP, TYP, POPIS)\r\n"
                                         "values (:ID_SKUP, :TYP, :POPIS)"));
        q->setParam(QStringLiteral("ID_SKUP"), id);
        q->setParam(QStringLiteral("TYP"), pSkupina.Typ);
        q->setParam(QStringLiteral("POPIS"), pSkupina.Popis);
        q->execQuery();
        if (pCommit) q->transaction()->commitRetaining();
        // The key is handed back after the insert and the requested commit have gone through, so a
        // failed attempt leaves IdSkup as it was.
        pSkupina.IdSkup = id;
        return true;
    } catch (const std::exception& e) {
        RIdiro::DA_BoxWarn(QStringLiteral("Chyba při zakládání skupiny!\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
}

qint64 TDASubSkupiny::IdSkupinySubjektu(qint64 pIdSub, db::Database* pDb) {
    // The query has no ordering, so for a subject with several memberships the database decides
    // which group is returned.
    auto q = Dotaz(Db(pDb), QStringLiteral("select first 1 ID_SKUP from SUB_SKUP_PROPOJ where ID_SUB = :ID_SUB"));
    q->setParam(QStringLiteral("ID_SUB"), pIdSub);
    q->execQuery();
    if (q->eof() || q->isNull(0)) return -1;
    return q->asInt64(0);
}

bool TDASubSkupiny::PriradSubjektDoSkupiny(qint64 pIdSubjekt, qint64 pIdSkupina, bool pCommit) {
    if (pIdSubjekt <= 0 || pIdSkupina <= 0) return false;
    // Without a matching clause Firebird finds the existing row by the table's primary key, so
    // repeating an assignment raises no duplicate error.
    auto q = Dotaz(TGeh::Database(true), QStringLiteral("update or insert into SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) "
                                                        "values (:ID_SKUP, :ID_SUB)"));
    q->setParam(QStringLiteral("ID_SKUP"), pIdSkupina);
    q->setParam(QStringLiteral("ID_SUB"), pIdSubjekt);
    q->execQuery();
    if (pCommit) q->transaction()->commitRetaining();
    return true;
}

bool TDASubSkupiny::VyjmoutSubjektZeSkupiny(qint64 pIdSubjekt, qint64 pIdSkupina, db::Database* pDb,
                                            bool pCommit) {
    if (pIdSubjekt <= 0 || pIdSkupina <= 0) return false;
    // The result true means that the statement ran, also when there was no such membership to
    // remove.
    auto q = Dotaz(Db(pDb), QStringLiteral("delete from SUB_SKUP_PROPOJ where ID_SKUP = :ID_SKUP and ID_SUB = :ID_SUB"));
    q->setParam(QStringLiteral("ID_SKUP"), pIdSkupina);
    q->setParam(QStringLiteral("ID_SUB"), pIdSubjekt);
    q->execQuery();
    if (pCommit) q->transaction()->commitRetaining();
    return true;
}

bool TDASubSkupiny::VyjmoutVsechnySubjektyZeSkupiny(qint64 pIdSkupina, bool pCommit) {
    if (pIdSkupina <= 0) return false;
    // The group's own row and its parameters stay; just the memberships go.
    auto q = Dotaz(TGeh::Database(true), QStringLiteral("delete from SUB_SKUP_PROPOJ where ID_SKUP = :ID_SKUP"));
    q->setParam(QStringLiteral("ID_SKUP"), pIdSkupina);
    q->execQuery();
    if (pCommit) q->transaction()->commitRetaining();
    return true;
}

std::unique_ptr<QList<qint64>> TDASubSkupiny::SubjektySkupiny(qint64 pIdSkupina) {
    auto q = Dotaz(TGeh::Database(true), QStringLiteral("select ID_SUB from SUB_SKUP_PROPOJ where ID_SKUP = :ID_SKUP"));
    q->setParam(QStringLiteral("ID_SKUP"), pIdSkupina);
    q->execQuery();
    if (q->eof()) return nullptr;
    auto list = std::make_unique<QList<qint64>>();
    for (; !q->eof(); q->next()) list->append(q->asInt64(0));
    return list;
}

namespace {

// Used by both ReadParam and WriteParam, so that leaving the code out leads them to the same rows.
QString kodProgramu(const QString& pKodProg) { return pKodProg.isEmpty() ? TGeh::KodProg(false) : pKodProg; }

}  // namespace

QString TDASubSkupiny::ReadParam(qint64 pIDSkupina, const QString& pSekce, const QString& pNazev,
                                 const QString& pDefault, const QString& pKodProg, db::Database* pDB) {
    db::Database* d = Db(pDB);
    // Tested before Dotaz, which would try to start a transaction on the database.
    if (!d->connected()) return pDefault;
    auto q = Dotaz(d, QStringLiteral("select HODNOTA, POZN from SUB_SKUP_PARAMS where ID_SKUPINA = :ID_SKUPINA "
                                     "and KOD_PROG = :KOD_PROG and SEKCE = :SEKCE and NAZEV = :NAZEV"));
    q->setParam(QStringLiteral("ID_SKUPINA"), pIDSkupina);
    // Key parts are upper-cased exactly as WriteParam stores them, which makes the lookup
    // indifferent to the caller's letter case. Changing one side alone would lose existing
    // parameters.
    q->setParam(QStringLiteral("KOD_PROG"), kodProgramu(pKodProg).toUpper());
    q->setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
    q->setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
    q->execQuery();
    if (q->eof()) return pDefault;
    // HODNOTA takes precedence over POZN, and the default applies when both are null. An empty but
    // non-null value is returned as it is, not replaced by pDefault.
    if (!q->isNull(0)) return q->asString(0);
    if (!q->isNull(1)) return q->asString(1);
    return pDefault;
}

bool TDASubSkupiny::WriteParam(qint64 pIDSkupina, const QString& pSekce, const QString& pNazev,
                               const QString& pHodnota, const QString& pKodProg, bool pCommit, bool pSaveToBlob) {
    db::Database* d = TGeh::Database(true);
    if (!d->connected()) return false;
    const QString kod = kodProgramu(pKodProg);
    QString hodnota = pHodnota;
    // A text of 255 characters passes without a question; one of 300 is cut to its first 255 after
    // Yes. Text meant for POZN skips the limit.
    if (!pSaveToBlob && !hodnota.trimmed().isEmpty() && hodnota.size() > MaxDelkaHodnoty) {
        const QString otazka =
            QStringLiteral("Nelze uložit parametr '%1' do sekce '%2', protože délka textu je větší než %3 znaků!"
                           "\r\n\r\nPřejete si pokračovat a uložit tím pouze prvních %4 znaků textu?")
                .arg(pNazev, pSekce)
                .arg(MaxDelkaHodnoty)
                .arg(MaxDelkaHodnoty);
        if (RIdiro::DA_BoxQuestYesNo(otazka) != RIdiro::IDYES) return false;
        hodnota = hodnota.left(MaxDelkaHodnoty);
    }
    // The matching clause names the four key columns, so a second write of the same parameter
    // replaces its value instead of adding a row.
    auto q = Dotaz(d, QStringLiteral("update or insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, "
                                     "HODNOTA, POZN) values (:ID_SKUPINA, :KOD_PROG, :SEKCE, :NAZEV, :HODNOTA, :POZN) "
                                     "matching (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV)"));
    q->setParam(QStringLiteral("ID_SKUPINA"), pIDSkupina);
    q->setParam(QStringLiteral("KOD_PROG"), kod.toUpper());
    q->setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
    q->setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
    // The column not in use is set to null on purpose. If an old HODNOTA survived a write to POZN,
    // ReadParam would keep returning the old text.
    q->setParam(QStringLiteral("HODNOTA"), pSaveToBlob ? QVariant() : QVariant(hodnota));
    q->setParam(QStringLiteral("POZN"), pSaveToBlob ? QVariant(hodnota) : QVariant());
    q->execQuery();
    if (pCommit && q->transaction()->active()) q->transaction()->commitRetaining();
    return true;
}

void TDASubSkupiny::DeleteParam(qint64 pIDSub, const QString& pSekce, const QString& pNazev,
                                const QString& pKodProg) {
    auto q = Dotaz(TGeh::Database(true),
                   QStringLiteral("delete from SUB_SKUP_PARAMS where ID_SKUPINA = :ID_SKUPINA and KOD_PROG = :KOD_PROG "
                                  "and SEKCE = :SEKCE and NAZEV = :NAZEV"));
    q->setParam(QStringLiteral("ID_SKUPINA"), pIDSub);
    // The code does not pass through kodProgramu, so a parameter written under the running
    // program's code is deleted by naming that code here.
    q->setParam(QStringLiteral("KOD_PROG"), pKodProg.toUpper());
    q->setParam(QStringLiteral("SEKCE"), pSekce.toUpper());
    q->setParam(QStringLiteral("NAZEV"), pNazev.toUpper());
    q->execQuery();
}

namespace {

// Common body of Oznacit and Odznacit. The login is fetched first, so a missing user ends the call
// before a statement is run. Marking twice or unmarking an unmarked group is harmless to the
// result.
void oznaceni(qint32 pIdSkup, bool pOznacit) {
    const QString uziv = TGeh::UserLogin(true);
    db::Database* d = TGeh::Database(true);
    auto q = Dotaz(d, pOznacit ? QStringLiteral("update or insert into SUB_SKUP_VYBER (ID_SKUPINA, UZIV) "
                                                "values (:ID_SKUPINA, :UZIV)")
                               : QStringLiteral("delete from SUB_SKUP_VYBER where ID_SKUPINA = :ID_SKUPINA "
                                                "and UZIV = :UZIV"));
    q->setParam(QStringLiteral("ID_SKUPINA"), pIdSkup);
    q->setParam(QStringLiteral("UZIV"), uziv);
    q->execQuery();
    // The try block covers the commit alone: a failed insert or delete reaches the caller, while a
    // failed commit is just logged.
    try {
        if (d->defaultTransaction()->active()) d->defaultTransaction()->commitRetaining();
    } catch (const std::exception&) {
        // the mark stays in the open transaction
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Označení skupiny nelze potvrdit"));
    }
}

}  // namespace

void TDASubSkupiny::Oznacit(qint32 pIdSkup) { oznaceni(pIdSkup, true); }

void TDASubSkupiny::Odznacit(qint32 pIdSkup) { oznaceni(pIdSkup, false); }

bool TDASubSkupiny::JeOznaceno(qint32 pIdSkup) {
    const QString uziv = TGeh::UserLogin(true);
    // Selects a constant, since the existence of a row is the whole answer.
    auto q = Dotaz(TGeh::Database(true), QStringLiteral("select first 1 1 from SUB_SKUP_VYBER "
                                                        "where ID_SKUPINA = :ID_SKUPINA and UZIV = :UZIV"));
    q->setParam(QStringLiteral("ID_SKUPINA"), pIdSkup);
    q->setParam(QStringLiteral("UZIV"), uziv);
    q->execQuery();
    return !q->eof();
}

// Reads the current state and then applies the opposite. Exceptions that JeOznaceno, Oznacit or
// Odznacit let through, such as a missing user, stop here, so the caller gets no sign that the
// mark was not changed.
void TDASubSkupiny::OznaceniInverzni(qint32 pIdSkup) {
    try {
        if (JeOznaceno(pIdSkup))
            Odznacit(pIdSkup);
        else
            Oznacit(pIdSkup);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcReports(), QStringLiteral("Označení skupiny nelze obrátit"));
    }
}
