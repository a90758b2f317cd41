// The merge engine: the order of the steps, the simple steps and the failure model.
#include "uDASlouceni.h"

#include <QCoreApplication>
#include <QDate>

#include "DAdbtlm.h"
#include "DAerror.h"
#include "DASubSluzby.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "Savepoint.h"
#include "RIdiro.h"
#include "fDASubSluc.h"
#include "uGlobalEventHandler.h"

namespace {

// Further references: table, column, selection key (empty: OTHER).
struct TDalsiOdkaz {
    // Each entry names one column of one table, because presun rewrites a single column per
    // statement. A table with several references therefore stands here once per column: ZMENA has
    // five entries, and each gives its own update.
    const char* tabulka;
    const char* sloupec;
    const char* klic;
};
// Proved walks this table in step 32, after the steps with logic of their own. An entry needs no
// code besides its row, but a database error on it ends the whole merge, so the table and the
// column must exist in the database.
const TDalsiOdkaz kDalsiOdkazy[] = {
    {"IDLIST", "ID_SUBO", ""},
    {"IDLIST", "ID_SUBP", ""},
    {"POKYNY", "ID_SUB", ""},
    {"SUBPARCELA", "ID_SUB", ""},
    {"VUZ", "ID_SUB", ""},
    {"S_MISTO", "ID_SUB", ""},
    {"S_SKOLA", "ID_SUB", ""},
    {"NAHRDIL", "ID_SUB", "NAHRDIL"},
    {"NAHRDIL", "ID_SUBP", "NAHRDIL"},
    {"OBALTAM", "ID_SUB", "OBALTAM"},
    {"OBALZPET", "ID_SUB", "OBALZPET"},
    {"ZMENA", "ID_SUBF", "ZMENA"},
    {"ZMENA", "ID_SUBM", "ZMENA"},
    {"ZMENA", "ID_SUBP", "ZMENA"},
    {"ZMENA", "ID_SUBMA", "ZMENA"},
    {"ZMENA", "ID_SUBZUCT", "ZMENA"},
    {"ZME_SVO", "ID_SUBM", "ZME_SVO"},
    {"ZME_SVO", "ID_SUBP", "ZME_SVO"},
    {"ZME_SVO", "ID_SUBZUCT", "ZME_SVO"},
    {"SLUZBA", "ID_SUBP", "SLUZBA"},
    {"SLUZBA", "ID_SUBZUCT", "SLUZBA"},
    {"FAKTURA", "O_IDODB", ""},
    {"OBAKCE", "ID_SUBPUV", "OBAKCE"},
    {"OBAKCE", "ID_SUBPLAT", "OBAKCE"},
    {"OBAKCE_POL_CENA", "ID_SUBDOD", "OBAKCE_POL_CENA"},
    {"PLNENI", "ID_SUBDOD", "PLNENI"},
    {"PLNENI", "ID_SUBZUCT_DOD", "PLNENI"},
    {"PLNENI", "ID_SUBZUCTODB", "PLNENI"},
};

// Rows of these tables are deleted before the merged subject itself.
const char* const kPredSmazanim[] = {"PRELIST_VYBER", "SPEDO_VYBER", "TRASA",   "ZMENA",    "SLUZBA",
                                     "POKLADNA",      "VRAK_VYBER",  "ZAK_SUB", "ZAKAZKA", "PLNENI"};

// The Czech texts and the keys in the const char* tables are UTF-8 bytes. Decoding them in one
// place keeps the accents right in messages and progress texts.
QString Q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// One object serves one run. fNemazat, fPreskoceno and fSmazatPrilohy collect decisions as the
// steps go by and Proved does not reset them, so a second run needs a new object, as
// DA_SloucitSubjekty makes one. fP has to be the object's own copy, since Proved fills in the
// program code and the table list.
TDASlouceni::TDASlouceni(db::Database* pDb, db::Database* pDbFile, const TSlucParams& pParams, qint64 pIdVysl,
                         qint64 pIdSluc, bool pNemazat, bool pBezDotazu, bool pProgress)
    : fDb(pDb),
      fDbFile(pDbFile),
      fP(pParams),
      fVysl(pIdVysl),
      fSluc(pIdSluc),
      fNemazat(pNemazat),
      fBezDotazu(pBezDotazu),
      fProgress(pProgress) {}

TDASlouceni::~TDASlouceni() = default;

// --- selection ----------------------------------------------------------------

bool TDASlouceni::vybrano(const QString& pTabulka) const {
    // Compares whole names, not parts of them: "ODBER" in the list does not select "ODBER(0)", and
    // the other way round. Letter case does not matter.
    return fTabulky.contains(pTabulka, Qt::CaseInsensitive);
}

// One selected key is enough here. A step that needs several keys at once joins calls of vybrano
// with && instead, as the ZARIZENI step does.
bool TDASlouceni::vybranoNektera(std::initializer_list<const char*> pTabulky) const {
    for (const char* t : pTabulky)
        if (vybrano(Q(t))) return true;
    return false;
}

// Builds the selection for a caller that gave none: every user table plus the key OTHER. A list
// that is present but empty is left alone by Proved and selects nothing.
void TDASlouceni::naplnTabulky() {
    // The system flag leaves out Firebird's own tables and the empty RDB$VIEW_BLR leaves out
    // views, so only real user tables remain.
    const QString sql = QStringLiteral(
        "select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 and RDB$VIEW_BLR is null "
        "order by RDB$RELATION_NAME");
    QStringList seznam;
    // The read gets a second try; a second failure goes on to the caller of Proved as an
    // exception, after the rollback there. Clearing the list inside the loop keeps names from a
    // half-read first try from appearing twice.
    for (int pokus = 0; pokus < 2; ++pokus) {
        try {
            seznam.clear();
            DIdedi::DA_SqlFillStrings(sql, fDb, seznam);
            break;
        } catch (const std::exception&) {
            if (pokus == 1) throw;
        }
    }
    // OTHER is no table but the key for the group without keys of their own. It has to be added by
    // hand, or ostatni and the OTHER entries of kDalsiOdkazy would be passed over in a full merge.
    fP.uSlucTabulky = QStringList{QStringLiteral("OTHER")} + seznam;
}

// --- statements ---------------------------------------------------------------

TDASlouceni::P TDASlouceni::vs(P pParams) const {
    // By the convention of all statements here, :V is the result subject and :S the merged one.
    // The two are inserted last, so they win over entries of the same name in pParams.
    pParams.insert(QStringLiteral("V"), fVysl);
    pParams.insert(QStringLiteral("S"), fSluc);
    return pParams;
}

std::unique_ptr<db::Query> TDASlouceni::otevri(const QString& pSql, const P& pParams) {
    // Each statement runs in fTr, so it sees the changes of the earlier steps and is undone with
    // them. fTr is set in Proved; no statement may run before that.
    auto q = std::make_unique<db::Query>(fTr);
    q->setSql(pSql);
    for (auto it = pParams.cbegin(); it != pParams.cend(); ++it)
        if (q->hasParam(it.key())) q->setParam(it.key(), it.value());
    q->execQuery();
    return q;
}

qint64 TDASlouceni::exec(const QString& pSql, const P& pParams) {
    auto q = otevri(pSql, pParams);
    return q->rowsAffected();
}

qint64 TDASlouceni::cislo(const QString& pSql, const P& pParams) {
    auto q = otevri(pSql, pParams);
    // No row and a null value both give 0, so a caller cannot tell them apart from a real zero.
    // The callers here read counts, where that makes no difference.
    return q->eof() || q->isNull(0) ? 0 : q->asInt64(0);
}

bool TDASlouceni::existuje(const QString& pSql, const P& pParams) {
    auto q = otevri(pSql, pParams);
    return !q->eof();
}

qint64 TDASlouceni::pocetRadku(const QString& pSql, const P& pParams) {
    // The select becomes a derived table, so pSql must be one complete select without a closing
    // semicolon, and each of its columns needs a distinct name: Firebird refuses unnamed
    // expressions there.
    return cislo(QStringLiteral("select count(*) from (%1)").arg(pSql), pParams);
}

// The basic move: rows that point to the merged subject in one column are pointed to the result
// subject. With ODBER, ID_SUB and "ELEKTRO = 1" it runs "update ODBER set ID_SUB = :V where ID_SUB
// = :S and ELEKTRO = 1". Errors are not handled here; the caller decides whether a failure skips
// the step or ends the run.
void TDASlouceni::presun(const QString& pTabulka, const QString& pSloupec, const QString& pPodminka) {
    // Table and column names cannot be bound as parameters, so they go into the text and pass
    // through checkIdentifier first.
    const QString t = db::checkIdentifier(pTabulka);
    const QString c = db::checkIdentifier(pSloupec);
    QString sql = QStringLiteral("update %1 set %2 = :V where %2 = :S").arg(t, c);
    // The condition is appended as it stands. One that contains "or" must bring its own
    // parentheses, or it would also catch rows that do not belong to the merged subject.
    if (!pPodminka.isEmpty()) sql += QStringLiteral(" and ") + pPodminka;
    exec(sql, vs());
}

// --- failures and progress ----------------------------------------------------

void TDASlouceni::fatalni(const QString& pText, const std::exception& pE) {
    RIdiro::DA_BoxError(DAerror::DA_ErrorMessage(pText, pE));
    // The message has been shown by now, so the exception carries no text. Proved catches it,
    // rolls back and returns false without another message.
    throw EStop();
}

void TDASlouceni::stop() { throw EStop(); }

// The counter gives every savepoint of the run its own name. In Firebird a repeated name replaces
// the earlier savepoint, which would break a step nested in another.
QString TDASlouceni::novyBod() { return QStringLiteral("SLUC_KROK_%1").arg(++fBody); }

// Runs a step that the merge can do without. On a database error only this step is undone, the
// user is told, and the merged subject is kept, because it still owns the records that did not
// move. Other exceptions, EStop among them, are not caught and end the whole run.
bool TDASlouceni::preskocitelne(const QString& pText, const std::function<void()>& pKrok) {
    const QString bod = novyBod();
    db::savepoint(*fTr, bod);
    try {
        pKrok();
    } catch (const db::FbError& e) {
        db::rollbackToSavepoint(*fTr, bod);
        // Rolling back to a savepoint leaves the savepoint in place, so it is released on this
        // path as well as after success.
        db::releaseSavepoint(*fTr, bod);
        preskoc(pText, e);
        return false;
    }
    db::releaseSavepoint(*fTr, bod);
    return true;
}

void TDASlouceni::preskoc(const QString& pText, const std::exception& pE) {
    RIdiro::DA_BoxError(DAerror::DA_ErrorMessage(pText, pE));
    zachovej(pText);
}

void TDASlouceni::zachovej(const QString& pText) {
    // The key rule of the failure model: once something is left behind, the merged subject must
    // not be deleted. The flag is only ever raised, and prilohy, smazani and audit read it later,
    // so steps that may skip must come before them.
    fNemazat = true;
    // The texts are listed in the final message; a part reported twice appears there once.
    if (!fPreskoceno.contains(pText)) fPreskoceno << pText;
}

QString TDASlouceni::text(const char* pSlouceni, const char* pPrevod) const {
    return fP.uSpustenoPoPrevoduSidlaNaProvoz ? Q(pPrevod) : Q(pSlouceni);
}

void TDASlouceni::cekej(const QString& pText, int pHotovo, int pCelkem) {
    if (!fProgress) return;
    // The product is taken in 64 bits so that large row counts cannot overflow before the
    // division. 3 of 8 gives 300 / 8 = 37 percent; an unknown total of 0 gives 0.
    const int procento = pCelkem > 0 ? static_cast<int>(static_cast<qint64>(pHotovo) * 100 / pCelkem) : 0;
    DAwait::DA_WaitShow(fP.uSpustenoPoPrevoduSidlaNaProvoz ? QStringLiteral("Převod subjektu")
                                                            : QStringLiteral("Sloučení subjektů"),
                        pText, static_cast<quint8>(qBound(0, procento, 100)));
    // Remembered so that Proved closes the wait window only when this run has opened it.
    fCekaniZobrazeno = true;
}

void TDASlouceni::mezikrok() {
    // The merge runs on the calling thread, so without this the windows would not repaint between
    // steps. A run without an application object has no events to handle.
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// --- the run ------------------------------------------------------------------

bool TDASlouceni::Proved() {
    // 1
    if (fP.uKodProg.isEmpty()) fP.uKodProg = TGeh::KodProg(false);
    // 2
    if (!fP.uPoHromadnemPrevoduSidlaNaProvoz && !revizeUcastniku()) return false;
    // 3
    if (!fBezDotazu &&
        RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral("POZOR!!! Sloučení subjektů včetně jejich evidencí je nevratná "
                                                    "operace.\r\n\r\nPřejete si pokračovat ve sloučení subjektů?")) !=
            RIdiro::IDYES)
        return false;

    // Thrown before the try block: nothing has been changed yet, so there is nothing to roll back.
    if (!fDb || !fDb->connected()) throw DAerror::EDatabaseError(QStringLiteral("Není připojena databáze!"));
    fTr = fDb->defaultTransaction();
    // Not the guard: each step commits retaining.
    if (!fTr->active()) fTr->start();

    // Becomes true only after the final commit. An EStop leaves it false and leads to the rollback
    // below the try block; any other exception is rolled back in its own handler and passed on to
    // the caller.
    bool vysledek = false;
    try {
        // 4
        if (!fP.uSlucTabulky) naplnTabulky();
        fTabulky.clear();
        // RDB$RELATION_NAME is a fixed-width column padded with blanks. Untrimmed, "VUZ   " would
        // not match the key "VUZ" in vybrano.
        for (const QString& t : *fP.uSlucTabulky) fTabulky << t.trimmed();
        // 5
        fPocetOdpeviSluc = cislo(QStringLiteral("select count(*) from ODPEVI where ID_SUB = :S"), vs());
        // Both counts are taken before any ODPEVI row is deleted or moved. parametry needs the
        // state from before the merge and could not find it out later.
        fPocetOdpeviVysl = cislo(QStringLiteral("select count(*) from ODPEVI where ID_SUB = :V"), vs());
        // 6
        fTr->commitRetaining();
        // 7
        if (!kontroly()) stop();
        mezikrok();
        // 8
        if (vybrano(QStringLiteral("ODPEVI"))) {
            cekej(QStringLiteral("probíhá mazání vzájemné evidence ..."));
            // Records the two subjects hold against each other go first. With V = 10 and S = 20, a
            // row with ID_SUB 10 and ID_SUBP 20 would otherwise end up as 10 and 10, a subject
            // that is its own partner.
            exec(QStringLiteral("delete from ODPEVI where ID_SUB = :V and ID_SUBP = :S"), vs());
            exec(QStringLiteral("delete from ODPEVI where ID_SUB = :S and ID_SUBP = :V"), vs());
        }
        // 9
        povoleni();
        mezikrok();
        // 10
        if (vybrano(QStringLiteral("ODPEVI"))) odpady();
        // 11
        cekej(QStringLiteral("probíhá převod předávajícího v jiných evidencích ..."));
        // Runs whether or not ODPEVI is selected: the column also refers to the merged subject
        // from records that belong to other subjects.
        presun(QStringLiteral("ODPEVI"), QStringLiteral("ID_SUBMA"));
        mezikrok();
        // 12
        if (vybrano(QStringLiteral("VRAK"))) vraky();
        // 13
        if (vybranoNektera({"VRAK_LIST4_H", "VRAK_LIST4_IMPORT", "OTHER"})) {
            cekej(QStringLiteral("probíhá sloučení tabulek pro list4 - autovrak..."));
            // Skipped as a whole: the result subject's list-4 data stay when the
            // merged subject's cannot replace them.
            preskocitelne(QStringLiteral("Tabulky pro list4 - autovrak nelze sloučit."), [this] {
                exec(QStringLiteral("delete from VRAK_LIST4_H where ID_SUB = :V"), vs());
                presun(QStringLiteral("VRAK_LIST4_H"), QStringLiteral("ID_SUB"));
                exec(QStringLiteral("delete from VRAK_LIST4_IMPORT where ID_SUB = :V"), vs());
                presun(QStringLiteral("VRAK_LIST4_IMPORT"), QStringLiteral("ID_SUB"));
            });
        }
        mezikrok();
        // 14
        if (vybrano(QStringLiteral("PRELIST"))) prelisty();
        // 15
        if (vybranoNektera({"ZARIZENI"}) && vybrano(QStringLiteral("ZARSKLAD")) &&
            vybrano(QStringLiteral("ZARSKLADKA")) && vybrano(QStringLiteral("SCHVALODP")) && !fNemazatZarizeni) {
            // One row per table, each run as a skippable step of its own. If ZARSKLADKA fails,
            // ZARIZENI stays moved and ZARSKLAD is still tried.
            struct Dil {
                const char* cekani;
                const char* tabulka;
                // True when the table also has ID_SUBMAJ to move. Both columns of a table change
                // under one savepoint, so they move together or not at all.
                bool majitel;
                const char* chyba;
            };
            const Dil dily[] = {
                {"probíhá sloučení zařízení ...", "ZARIZENI", true, "Zařízení nelze sloučit."},
                {"probíhá sloučení skládek ...", "ZARSKLADKA", true, "Skládky nelze sloučit."},
                {"probíhá sloučení skladů ...", "ZARSKLAD", true, "Sklady nelze sloučit."},
                {"probíhá sloučení schválených odpadů ...", "SCHVALODP", false, "Schválené odpady nelze sloučit."},
            };
            for (const Dil& d : dily) {
                cekej(Q(d.cekani));
                preskocitelne(Q(d.chyba), [&] {
                    presun(Q(d.tabulka), QStringLiteral("ID_SUB"));
                    if (d.majitel) presun(Q(d.tabulka), QStringLiteral("ID_SUBMAJ"));
                });
            }
        }
        mezikrok();
        // 16, 17
        struct Odber {
            const char* klic;
            const char* cekani;
            const char* chyba;
            // The value of the ELEKTRO column that splits ODBER into two agendas, each with its
            // own key, text and savepoint.
            int elektro;
        };
        const Odber odbery[] = {
            {"ODBER(0)", "probíhá sloučení použitých výrobků ...", "Použité výtobky nelze sloučit.", 0},
            {"ODBER(1)", "probíhá sloučení elektrozařízení ...", "Elektrozařízení nelze sloučit.", 1},
        };
        for (const Odber& o : odbery) {
            // A finer key selects only its half of the table, the plain "ODBER" both. The plain
            // form has to be accepted because naplnTabulky lists bare table names and never yields
            // "ODBER(0)".
            if (!vybrano(Q(o.klic)) && !vybrano(QStringLiteral("ODBER"))) continue;
            cekej(Q(o.cekani));
            preskocitelne(Q(o.chyba), [&] {
                const QString podm = QStringLiteral("ELEKTRO = %1").arg(o.elektro);
                presun(QStringLiteral("ODBER"), QStringLiteral("ID_SUB"), podm);
                presun(QStringLiteral("ODBER"), QStringLiteral("ID_SUBP"), podm);
            });
        }
        // 18
        if (vybrano(QStringLiteral("TERMIN"))) {
            cekej(QStringLiteral("probíhá sloučení termínů ..."));
            preskocitelne(QStringLiteral("Termíny nelze sloučit."),
                          [this] { presun(QStringLiteral("TERMIN"), QStringLiteral("ID_SUB")); });
        }
        mezikrok();
        // 19
        if (vybranoNektera({"SMLOUVA", "CES_SML"})) smlouvy();
        // 20, 21
        if (vybrano(QStringLiteral("INS_NADOBY"))) {
            cekej(QStringLiteral("probíhá sloučení instalovaných nádob ..."));
            // From here on many steps end the run on a database error instead of skipping: fatalni
            // throws EStop and the whole merge is rolled back.
            try {
                presun(QStringLiteral("INS_NADOBY"), QStringLiteral("ID_SUBPUV"));
            } catch (const db::FbError& e) {
                fatalni(QStringLiteral("Chyba při slučování instalovaných nádob!"), e);
            }
        }
        if (vybrano(QStringLiteral("SVOZ_FAK"))) {
            cekej(QStringLiteral("probíhá sloučení svozových podkladů ..."));
            try {
                presun(QStringLiteral("SVOZ_FAK"), QStringLiteral("ID_SUBPUV"));
            } catch (const db::FbError& e) {
                fatalni(QStringLiteral("Chyba při slučování svozových podkladů!"), e);
            }
        }
        mezikrok();
        // 22
        if (vybrano(QStringLiteral("ZMENA"))) zakazky();
        // 23
        if (vybrano(QStringLiteral("POKLADNA"))) {
            cekej(QStringLiteral("probíhá sloučení pokladny ..."));
            try {
                // Only rows without CIS_PRIJ move here. Those tied to a SLUZBA record follow in
                // the next step, together with that record.
                presun(QStringLiteral("POKLADNA"), QStringLiteral("ID_SUBP"), QStringLiteral("CIS_PRIJ is null"));
            } catch (const db::FbError& e) {
                fatalni(QStringLiteral("Chyba při slučování pokladny!"), e);
            }
        }
        // 24
        if (vybrano(QStringLiteral("SLUZBA"))) {
            cekej(QStringLiteral("probíhá sloučení služeb ..."));
            try {
                presun(QStringLiteral("SLUZBA"), QStringLiteral("ID_SUBP"));
                // Moves the POKLADNA rows that have a SLUZBA record with the same ID_SUB and
                // CIS_POK. It depends on the SLUZBA key alone, so it also runs when POKLADNA is
                // not selected.
                exec(QStringLiteral("update POKLADNA P set P.ID_SUBP = :V where P.ID_SUBP = :S and exists (select 1 "
                                    "from SLUZBA L where L.ID_SUB = P.ID_SUB and L.CIS_POK = P.CIS_POK)"),
                     vs());
            } catch (const db::FbError& e) {
                fatalni(QStringLiteral("Chyba při slučování služeb!"), e);
            }
        }
        mezikrok();
        // 25, 26, 27
        if (vybrano(QStringLiteral("ZPODP"))) popisyOdpadu();
        if (vybrano(QStringLiteral("SVOZ"))) svozoveTrasy();
        if (vybrano(QStringLiteral("SUBSPIS")) && !fNemazatSpisy) ucastniciSpisu();
        mezikrok();
        // 28, 29
        parametry();
        // 30
        if (vybrano(QStringLiteral("OTHER"))) ostatni();
        mezikrok();
        // 31
        if (vybranoNektera({"ELP_PREPRAVA", "ELP_UCASTNIK"})) vurev();
        // 32
        for (const TDalsiOdkaz& o : kDalsiOdkazy) {
            const QString klic = Q(o.klic);
            if (!vybrano(klic.isEmpty() ? QStringLiteral("OTHER") : klic)) continue;
            cekej(QStringLiteral("probíhá sloučení tabulky ") + Q(o.tabulka) + QStringLiteral(" ..."));
            try {
                // One column per pass. Several tables occur again under the same key, so a failure
                // at a later column also undoes the columns already moved, through the rollback of
                // the whole run.
                presun(Q(o.tabulka), Q(o.sloupec));
            } catch (const db::FbError& e) {
                fatalni(QStringLiteral("Chyba při kopírování tabulky ") + Q(o.tabulka) + QStringLiteral("!"), e);
            }
        }
        mezikrok();
        // 33
        prilohy();
        // 34
        identifikatory();
        // 35, 36
        smazani();
        // 37
        audit();
        // 38
        try {
            fTr->commitRetaining();
        } catch (const db::FbError& e) {
            // A failed commit counts as a failed merge: the EStop thrown here leads to the
            // rollback and the result false.
            fatalni(QStringLiteral("Chyba při potvrzení transakce!"), e);
        }
        vysledek = true;
        prilohyPoPotvrzeni();
    } catch (const EStop&) {
        vysledek = false;
    } catch (...) {
        // Reached by errors that no step has handled, such as a database error in parametry or
        // audit. The window is closed and the transaction rolled back before the caller gets the
        // exception.
        if (fCekaniZobrazeno) DAwait::DA_WaitClose();
        if (fTr->active()) fTr->rollbackRetaining();
        throw;
    }
    // 39
    if (fCekaniZobrazeno) DAwait::DA_WaitClose();
    // The retaining form undoes the work since the last commit but keeps the transaction active,
    // as it is the database's shared default transaction.
    if (!vysledek && fTr->active()) fTr->rollbackRetaining();
    // A merge with skipped parts was committed as well and returns true; only this message tells
    // the user what was left behind, and it is not shown when the caller asked for no questions.
    if (vysledek && !fBezDotazu) {
        QString info = QStringLiteral("Sloučení bylo dokončeno.");
        if (!fPreskoceno.isEmpty())
            info += QStringLiteral("\r\n\r\nNesloučené části (zůstávají u sloučeného subjektu, který proto nebyl "
                                   "smazán):\r\n") +
                    fPreskoceno.join(QStringLiteral("\r\n"));
        RIdiro::DA_BoxInfo(info);
    }
    return vysledek;
}

// --- 28, 29: per-subject settings -------------------------------------------------

void TDASlouceni::parametry() {
    const qint64 smysluplne = cislo(QStringLiteral(
        "select count(*) from SUB_PARAMS where ID_SUB = :V and HODNOTA <> '' and not (upper(KOD_PROG) = 'OLM' "
        "and SEKCE = 'ZARIZENI' and NAZEV = 'MULTI' and HODNOTA = '0')"),
        vs());
    // The settings are replaced as a whole, never mixed key by key. This happens when the result
    // subject has none that matter, or when only the merged subject had ODPEVI records. With 12
    // records against 0 its settings win even over existing ones; with 12 against 3 the result
    // subject keeps its own.
    if (smysluplne == 0 || (fPocetOdpeviSluc > 0 && fPocetOdpeviVysl == 0)) {
        exec(QStringLiteral("delete from SUB_PARAMS where ID_SUB = :V"), vs());
        // The named settings describe the merged subject itself or hold its log-in data, so they
        // are left with it and not handed over.
        exec(QStringLiteral(
                 "update SUB_PARAMS set ID_SUB = :V where ID_SUB = :S and not ("
                 "(SEKCE = 'TISK 20' and NAZEV in ('TYPSUBJEKTU', 'FYZICKAOSOBAJMENO', 'FYZICKAOSOBAPRIJMENI', "
                 "'POCET PROVOZOVEN')) or (SEKCE = 'TISK 27' and NAZEV = 'POCVOZ') or "
                 "(SEKCE = 'ISPOP' and NAZEV in ('LOGIN', 'HESLO')) or (SEKCE = 'DATSCHRANKY' and NAZEV in ('ID', "
                 "'HESLO')))"),
             vs());
    }
    // 29
    auto cisloIspop = [this](qint64 pIdSub) {
        // A missing setting or a text that is not a whole number counts as 0, which the test below
        // treats as no number.
        bool ok = false;
        const qint64 v = DAdbtlm::DA_ReadSubParam(fDb, pIdSub, QStringLiteral("Olm"), QStringLiteral("TISK 20"),
                                                  QStringLiteral("CISLO ISPOP"), QStringLiteral("0"))
                             .trimmed()
                             .toLongLong(&ok);
        return ok ? v : 0;
    };
    // The higher number is kept, so 4 and 7 give 7. When both are 0 nothing is written.
    const qint64 nejvyssi = qMax(cisloIspop(fSluc), cisloIspop(fVysl));
    if (nejvyssi >= 1)
        DAdbtlm::DA_WriteSubParam(fDb, fVysl, QStringLiteral("Olm"), QStringLiteral("TISK 20"),
                                  QStringLiteral("CISLO ISPOP"), QString::number(nejvyssi), false, false);
}

// --- 30: the tables of OTHER ------------------------------------------------------

void TDASlouceni::ostatni() {
    // In this group the result subject's data take precedence: rows are moved only when it has
    // none in the table, otherwise the merged subject's rows stay where they are.
    if (!existuje(QStringLiteral("select first 1 1 from HLAS_COV where ID_SUB = :V"), vs()))
        presun(QStringLiteral("HLAS_COV"), QStringLiteral("ID_SUB"));
    if (!existuje(QStringLiteral("select first 1 1 from SUB_ODP_KOMUNAL where ID_SUB = :V"), vs()))
        presun(QStringLiteral("SUB_ODP_KOMUNAL"), QStringLiteral("ID_SUB"));
    // The two tables are handled as a pair. A row of the result subject in either one blocks both
    // moves, so it never gets one table from each subject.
    if (!existuje(QStringLiteral("select first 1 1 from SKLADKA_TAB1 where ID_SUB = :V"), vs()) &&
        !existuje(QStringLiteral("select first 1 1 from SKLADKA_TAB2 where ID_SUB = :V"), vs())) {
        presun(QStringLiteral("SKLADKA_TAB1"), QStringLiteral("ID_SUB"));
        presun(QStringLiteral("SKLADKA_TAB2"), QStringLiteral("ID_SUB"));
    }
    if (!existuje(QStringLiteral("select 1 from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'SUB_SLUC_EK_NADOBY'"))) {
        // The procedure is a definition, not data: it is created and committed in a
        // transaction of its own, so that the merge transaction can run it.
        db::Transaction ddl(fDb);
        ddl.start();
        db::Query q(&ddl);
        // The body contains names such as :id_sub_vysl, which are PSQL variables. With parameter
        // checking on they would be taken for query parameters.
        q.setParamCheck(false);
        q.setSql(QStringLiteral(
            "CREATE OR ALTER PROCEDURE SUB_SLUC_EK_NADOBY (id_sub_vysl numeric(12,0), id_sub_sluc numeric(12,0))\n"
            "AS\n"
            "declare variable komodita numeric(1,0);\n"
            "declare variable objem VARCHAR(10);\n"
            "declare variable pocet numeric(7,0);\n"
            "declare variable cetnost numeric(2,0);\n"
            "begin\n"
            "  for select KOMODITA, OBJEM, POCET, CETNOST from EK_NADOBY where ID_SUB = :id_sub_sluc\n"
            "      into :komodita, :objem, :pocet, :cetnost do\n"
            "  begin\n"
            "    if (not exists (select 1 from EK_NADOBY where ID_SUB = :id_sub_vysl and KOMODITA = :komodita\n"
            "        and OBJEM = :objem)) then\n"
            "      update EK_NADOBY set ID_SUB = :id_sub_vysl where ID_SUB = :id_sub_sluc and KOMODITA = :komodita\n"
            "        and OBJEM = :objem;\n"
            "  end\n"
            "end"));
        q.execQuery();
        // Being committed separately, the procedure stays in the database even when the merge is
        // rolled back, and later merges find it ready.
        ddl.commit();
    }
    // The procedure moves EK_NADOBY rows one combination of KOMODITA and OBJEM at a time and
    // leaves out combinations the result subject already has.
    exec(QStringLiteral("execute procedure SUB_SLUC_EK_NADOBY (:V, :S)"), vs());
}

// --- 33: attachments ----------------------------------------------------------

void TDASlouceni::prilohy() {
    if (!fDbFile) return;
    if (!fDbFile->connected()) {
        try {
            fDbFile->open();
        } catch (const std::exception&) {
            // An attachment database that cannot be reached leaves the attachments alone.
            DAlog::DA_LogCaught(DAlog::lcSubjects(),
                                QStringLiteral("Databázi příloh nelze připojit, přílohy se neslučují"));
        }
    }
    // Attachments are dealt with only when the merged subject is to be deleted; one that is kept
    // also keeps its attachments.
    if (!fDbFile->connected() || fNemazat) return;
    const QString kod = TGeh::KodProg(true);
    // Reads the attachment's id from the subject's settings; -1 stands for a missing or unreadable
    // one.
    auto idPrilohy = [&](qint64 pIdSub) {
        bool ok = false;
        const qint64 v = DAdbtlm::DA_ReadSubParam(fDb, pIdSub, kod, QStringLiteral("PRILOHY"),
                                                  QStringLiteral("PLNA_MOC"), QString())
                             .trimmed()
                             .toLongLong(&ok);
        return ok ? v : -1;
    };
    const qint64 idSluc = idPrilohy(fSluc);
    if (!SubSluzby::PrilohaExistuje(fDbFile, fDb, idSluc)) return;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Slučovaný subjekt obsahuje souborové přílohy. Chcete je přenést na "
                                                "nově vzniklý subjekt (pokud ne, tak budou smazány)?")) !=
        RIdiro::IDYES) {
        // Only noted here. The attachment lies in another database that a rollback of the merge
        // would not restore, so the deletion waits for prilohyPoPotvrzeni, after the commit.
        fSmazatPrilohy << idSluc;
        return;
    }
    const qint64 idVysl = idPrilohy(fVysl);
    // With ids 52 for the merged subject and 31 for the result, 31 is queued for deletion and the
    // result subject's setting becomes 52. If both have the same id nothing is queued, or the
    // attachment just taken over would be deleted.
    if (idVysl != idSluc && SubSluzby::PrilohaExistuje(fDbFile, fDb, idVysl)) fSmazatPrilohy << idVysl;
    DAdbtlm::DA_WriteSubParam(fDb, fVysl, kod, QStringLiteral("PRILOHY"), QStringLiteral("PLNA_MOC"),
                              QString::number(idSluc), false, false);
}

void TDASlouceni::prilohyPoPotvrzeni() {
    for (qint64 id : fSmazatPrilohy) {
        // The merge is committed by now, so a failed deletion is only a warning, and the remaining
        // attachments are still tried.
        try {
            SubSluzby::SmazPrilohu(fDbFile, fDb, id);
        } catch (const std::exception& e) {
            RIdiro::DA_BoxWarn(DAerror::DA_ErrorMessage(QStringLiteral("Souborovou přílohu se nepodařilo smazat!"), e));
        }
    }
}

// --- 34: identifiers ------------------------------------------------------------

void TDASlouceni::identifikatory() {
    // Must run before smazani, because the values are copied from the merged subject's row while
    // it still exists.
    if (!fP.uPrenestIczIcp) return;
    exec(QStringLiteral("update SUBJEKT set ICP = null, ICZ = null, INTERNI_ICP = null, ICS = null, ICOB = null "
                        "where ID_SUB = :V"),
         vs());
    // All five are taken over as they are, nulls included: an identifier missing on the merged
    // subject ends up empty on the result, even if the result had one before.
    for (const char* c : {"ICZ", "ICP", "INTERNI_ICP", "ICS", "ICOB"})
        exec(QStringLiteral("update SUBJEKT set %1 = (select %1 from SUBJEKT where ID_SUB = :S) where ID_SUB = :V")
                 .arg(Q(c)),
             vs());
}

// --- 35, 36: deletion of the merged subject ------------------------------------------

bool TDASlouceni::jeSidloSProvozovnami() const {
    // Counts the other subjects that name this one in ID_SUBSID; the second condition leaves out
    // the subject's reference to itself. Reading within fTr takes in the changes of this run.
    const qint64 provozovny = DIdedi::DA_SqlGetInt64(
        QStringLiteral("select count(*) from SUBJEKT where ID_SUBSID = :S and ID_SUB <> :S"), fDb, fTr, 0,
        {{QStringLiteral("S"), fSluc}});
    const QString kodPro = DIdedi::DA_SqlGetString(QStringLiteral("select KOD_PRO from SUBJEKT where ID_SUB = :S"),
                                                   fDb, QString(), fTr, {{QStringLiteral("S"), fSluc}});
    // Both parts are needed: with 3 dependent subjects, KOD_PRO "0" gives true and "1" gives
    // false. Trimming allows for a padded column.
    return provozovny > 0 && kodPro.trimmed() == QLatin1String("0");
}

void TDASlouceni::smazani() {
    // 35
    if (!fNemazat && jeSidloSProvozovnami() &&
        RIdiro::DA_BoxQuestYesNo(QStringLiteral(
            "Zvolili jste možnost smazat slučovaný subjekt.\r\nSlučovaný subjekt je sídlo a jsou na něj navázané "
            "provozovny.\r\nPokud tyto provozovny nemají podřízené záznamy, budou smazány spolu se sídlem.\r\n\r\n"
            "Přejete si smazat subjekt?")) != RIdiro::IDYES)
        fNemazat = true;
    // The flag may come from the caller, from a skipped step or from the answer just given; the
    // effect is the same.
    if (fNemazat) return;
    // 36
    cekej(QStringLiteral("probíhá mazání sloučeného subjektu ..."));
    // The deletion runs from a savepoint: when the subject cannot be deleted, the rows
    // of the pre-delete tables come back with it.
    const QString bod = novyBod();
    db::savepoint(*fTr, bod);
    try {
        for (const char* t : kPredSmazanim) {
            cekej(QStringLiteral("probíhá mazání tabulky ") + Q(t) + QStringLiteral(" ..."));
            // Removes what is still left under the merged subject after all the moves, including
            // rows of agendas the user did not select. It therefore has to come after every step
            // that moves records.
            exec(QStringLiteral("delete from %1 where ID_SUB = :S").arg(db::checkIdentifier(Q(t))), vs());
        }
        exec(QStringLiteral("delete from SUBJEKT where ID_SUB = :S"), vs());
    } catch (const db::FbError& e) {
        // Yes gives up only the deletion and keeps the moved records. No throws EStop, which
        // undoes the whole merge.
        if (RIdiro::DA_BoxQuestYesNo(DAerror::DA_ErrorMessage(
                QStringLiteral("Po sloučení evidencí se nepodařilo smazat sloučený subjekt! Zřejmě má další "
                               "podřízené záznamy, které nebyly převedeny na nový subjekt.\r\n\r\nPřejete si "
                               "dokončit sloučení alespoň částečně?"),
                e)) != RIdiro::IDYES)
            stop();
        // The merged subject stays whole; its audit columns are not written.
        db::rollbackToSavepoint(*fTr, bod);
    }
    db::releaseSavepoint(*fTr, bod);
}

// --- 37: audit ------------------------------------------------------------------

void TDASlouceni::audit() {
    // The values shared by both updates; the subject's id is added to a copy for each one, as the
    // statement takes it as :ID.
    const P p = vs({{QStringLiteral("INFO"), QStringLiteral("slučování subjektu")},
                    {QStringLiteral("DAT"), QDate::currentDate()},
                    {QStringLiteral("ZMENIL"), fP.uUserLogin},
                    {QStringLiteral("PROG"), fP.uKodProg}});
    const QString sql = QStringLiteral(
        "update SUBJEKT set INFO_ZMEN = :INFO, DAT_ZMEN = :DAT, ZMENIL = :ZMENIL, PROG_ZMEN = :PROG where ID_SUB = "
        ":ID");
    // The merged subject is stamped only if it was to be kept, be it by choice or because a step
    // was skipped.
    if (fNemazat) {
        P ps = p;
        ps.insert(QStringLiteral("ID"), fSluc);
        exec(sql, ps);
    }
    P pv = p;
    pv.insert(QStringLiteral("ID"), fVysl);
    exec(sql, pv);
}

// --- the entry ------------------------------------------------------------------

bool DA_SloucitSubjekty(db::Database* pDb, db::Database* pDbFile, const TSlucParams& pParams, qint64 pIdVysl,
                        qint64 pIdSluc, bool pNemazat, bool pBezDotazu, bool pProgress) {
    TDASlouceni s(pDb, pDbFile, pParams, pIdVysl, pIdSluc, pNemazat, pBezDotazu, pProgress);
    return s.Proved();
}
