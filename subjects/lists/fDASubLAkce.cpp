// fDASubL: insert, change, copy and delete through the subject card, the refresh, the
// billing address and the marks of the subject list.
#include <QDateTime>

#include "ADBGrid20.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDASubL.h"
#include "uOznacovaniSubjektu.h"

namespace {

// Creates the query on the first call and hands back the same object afterwards, so pTransaction
// counts only at that first call. The caller's unique_ptr stays the owner; the mark actions all
// pass fvQry and therefore share one query.
db::Query& dotaz(std::unique_ptr<db::Query>& pQry, db::Transaction* pTransaction) {
    if (!pQry) pQry = std::make_unique<db::Query>(pTransaction);
    return *pQry;
}

// Does nothing for a null or inactive transaction, so callers need no check of their own.
// Retaining makes the changes permanent while the transaction stays open for the list that still
// works in it.
void commitRetaining(db::Transaction* pTransaction) {
    if (pTransaction && pTransaction->active()) pTransaction->commitRetaining();
}

}  // namespace

// ppIdSub goes both ways: the callers pass -1 for a new subject or the id of an existing one, and
// after a true result they take from it the id to position on.
bool TfrmDASubL::p_OtevriSubjekty(qint64& ppIdSub, const QString& ppSubSidPro, bool vKopie, bool pPrednastavitIcz) {
    // The list kind the caller names stays with the card parameters of the list.
    Q_UNUSED(ppSubSidPro);
    TSubParam p = TSubParam::Create(setLov->database());
    // The list's stored parameters are copied first and the values of this call are set over them;
    // in the reverse order the copy could overwrite the copy and ICZ flags.
    p_CopyParamsInsSub(fvParamInsSub, p);
    if (!p.pDbMain) p.pDbMain = setLov->database();
    p.pKopieSubjektu = vKopie;
    p.pPrednastavitICZ = pPrednastavitIcz;
    const bool ok = DA_OtevriSubjekt(ppIdSub, p);
    // Back from the card, the keys go to the list's grid again (not to the control that
    // opened the card).
    if (isVisible()) {
        activateWindow();
        RIdiro::DA_SafeSetFocus(grdSub);
    }
    return ok;
}

// Rebuilds the statement, reopens the list and returns to a row. The id has to be read before the
// close, because the current row is gone after it. A list that was not open starts with id 0.
void TfrmDASubL::aRefrExecute() {
    // 1.
    FZobrazeneTucne = false;
    // 2.
    qint64 id = 0;
    if (setLov->active()) {
        // A positive setLovTag wins over the current row: with tag 57 and the cursor on 42 the
        // list returns to 57, with tag 0 it returns to 42.
        id = setLovTag >= 1 ? setLovTag : aktualniId();
        commitRetaining(setLov->transaction());
        setLov->close();
    }
    // 3.
    p_UpravSqlPodlePredavajici();
    p_UpravSqlPodleFiltruNaSidla();
    // The parameter is set after both steps that adapt the statement and before the open, so that
    // it belongs to the final text.
    setLov->setParam(QStringLiteral("UZIV"), fvUserLogin);
    if (!setLov->active()) setLov->open();
    najdiId(id);
    p_NastavZobrazeni();
    RIdiro::DA_SafeSetFocus(grdSub);
}

// The tag is set only for the refresh that follows a confirmed card and is cleared on both paths,
// so a later refresh keeps to the user's current row.
void TfrmDASubL::aInsExecute() {
    qint64 id = -1;
    if (p_OtevriSubjekty(id, QStringLiteral("SUBL"), false, false)) {
        setLovTag = id;
        p_NastavAkce();
        aRefrExecute();
    }
    setLovTag = 0;
}

void TfrmDASubL::aUpdExecute() {
    if (!maRadek()) return;
    qint64 id = aktualniId();
    if (p_OtevriSubjekty(id, QStringLiteral("SUBL"), false, false)) {
        setLovTag = id;
        p_NastavAkce();
        aRefrExecute();
    }
    setLovTag = 0;
}

void TfrmDASubL::aCopyExecute() {
    if (!maRadek()) return;
    if (RIdiro::DA_MessageBox(QStringLiteral("Bude vytvořena kopie subjektu.\r\n\r\nPřejete si pokračovat?"),
                              RIdiro::rsDotaz(), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) != RIdiro::IDYES)
        return;
    qint64 id = aktualniId();
    if (p_OtevriSubjekty(id, QStringLiteral("SID"), true, false)) {
        // The list keeps positioning on the copy until an insert or change.
        setLovTag = id;
        aRefrExecute();
    }
}

// The id is kept before the removal, since afterwards the cursor no longer stands on the deleted
// row.
void TfrmDASubL::aDelExecute() {
    if (!maRadek()) return;
    if (RIdiro::DA_MessageBox(QStringLiteral("Přejete si smazat vybraný subjekt?"), RIdiro::rsDotaz(),
                              RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION) != RIdiro::IDYES)
        return;
    const qint64 id = aktualniId();
    try {
        setLov->remove();
        commitRetaining(setLov->transaction());
        // The remembered current subject must not point to a row that no longer exists, so it is
        // cleared once the deletion is committed.
        if (id == fvAktIdSub) fvAktIdSub = 0;
    } catch (const std::exception& e) {
        // The message is put in upper case so that the constraint names are found whatever case
        // the server reports them in. A violated foreign key gets a text saying where the subject
        // is used; other errors go through the general message.
        const QString zprava = DAerror::DA_ExceptionMessage(e).toUpper();
        QString text;
        if (zprava.contains(QLatin1String("FK_SKLM_SUB")))
            text = QStringLiteral("Chyba při mazání subjektu!\r\nSubjekt je ve skladu odpadů použit jako skladové "
                                  "místo!");
        else if (zprava.contains(QLatin1String("FK_SUBSPIS_SUB")))
            text = QStringLiteral("Chyba při mazání subjektu!\r\nSubjekt je uveden jako účastník na spisech v "
                                  "programu VARG8!");
        else
            text = DAerror::DA_ErrorMessage(QStringLiteral("Chyba při mazání subjektu!"), e);
        RIdiro::DA_MessageBox(text, RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
    }
}

void TfrmDASubL::aFaktAdrExecute() {
    if (!maRadek()) return;
    db::Database* d = setLov->database();
    const qint64 id = aktualniId();
    try {
        QString n1, n2, ulice, obec, psc;
        // The variables are filled in the order of the selected columns, so the two lists must be
        // changed together.
        DIdedi::DA_SqlGetValues(
            QStringLiteral("select NAZEV1F, NAZEV2F, ULICEF, OBECF, PSCF from SUBJEKT where ID_SUB = :ID_SUB"), d,
            DIdedi::TDASqlParams{{QStringLiteral("ID_SUB"), id}}, n1, n2, ulice, obec, psc);
        const QStringList puvodni = {n1, n2, ulice, obec, psc};
        if (!DAdbtlm::DA_EditAdresa(d, n1, n2, ulice, obec, psc)) return;
        // The dialog gives back the values it was given when it was cancelled.
        if (QStringList{n1, n2, ulice, obec, psc} == puvodni) return;
        // The update runs in a transaction of its own, committed before the refresh, so the list's
        // transaction does not carry this change.
        db::Transaction t(d);
        t.start();
        db::Query q(&t);
        q.setSql(QStringLiteral("update SUBJEKT set NAZEV1F = :NAZEV1F, NAZEV2F = :NAZEV2F, ULICEF = :ULICEF, OBECF = "
                                ":OBECF, PSCF = :PSCF, DAT_ZMEN = :DAT_ZMEN, ZMENIL = :ZMENIL where ID_SUB = :ID_SUB"));
        q.setParam(QStringLiteral("NAZEV1F"), n1);
        q.setParam(QStringLiteral("NAZEV2F"), n2);
        q.setParam(QStringLiteral("ULICEF"), ulice);
        q.setParam(QStringLiteral("OBECF"), obec);
        q.setParam(QStringLiteral("PSCF"), psc);
        q.setParam(QStringLiteral("DAT_ZMEN"), QDateTime::currentDateTime());
        q.setParam(QStringLiteral("ZMENIL"), fvUserLogin);
        q.setParam(QStringLiteral("ID_SUB"), id);
        q.execQuery();
        t.commit();
        aRefrExecute();
    } catch (const std::exception& e) {
        RIdiro::DA_MessageBox(DAerror::DA_ErrorMessage(QStringLiteral("Chyba při změně fakturační adresy!"), e),
                              RIdiro::rsUpozorneni(), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
    }
}

// Toggles the mark of the current row, rereads just that record instead of the whole list and
// steps to the next row, so repeated use marks subjects one after another. When the toggle reports
// false, the cursor stays where it is.
void TfrmDASubL::aSubVybExecute() {
    if (!maRadek()) return;
    if (!TOznacovaniSubjektu::p_OznacOdznacSubjekt(aktualniId(), fvUserLogin, dotaz(fvQry, setLov->transaction())))
        return;
    commitRetaining(setLov->transaction());
    setLov->refreshRecord();
    setLov->next();
}

void TfrmDASubL::aSubOznVseExecute() {
    if (!setLov->active()) return;
    // The marking works from the open data set, so it covers the rows the list shows now; the
    // refresh then rereads their marks. Removing the marks below needs no open list, as it takes
    // only the user.
    TOznacovaniSubjektu::p_OznacZobrazeneSubjekty(fvUserLogin, *setLov, dotaz(fvQry, setLov->transaction()));
    aRefrExecute();
}

void TfrmDASubL::aSubOdOznExecute() {
    TOznacovaniSubjektu::p_OdznacVsechnySubjekty(fvUserLogin, dotaz(fvQry, setLov->transaction()));
    aRefrExecute();
}
