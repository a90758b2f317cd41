/*
 * Deletes the current header row after a question that depends on its state. For states that call
 * for SEPNO, the chosen action is started instead and nothing is deleted here. The delete runs in
 * its own transaction, and a refusal by the database becomes a readable message.
 */
#include "uDAVudadMazani.h"

#include "Db.h"
#include "RIdiro.h"
#include "fDAVudad.h"
#include "fDAVudadSmazHlav.h"
#include "TransactionGuard.h"
#include "uDAVudad.h"

bool TVudadMazani::SmazPrepravu(TfrmDAVudad* pOkno) {
    db::DataSet* h = pOkno->setHlavicka();
    if (!h || !h->active() || h->isEmpty()) return false;
    const TStavVUREVTyp stav = TVudadStav::VurevStav(int(h->asInt64(QStringLiteral("ELP_STAV"))));
    if (stav == TStavVUREVTyp::szNeohlaseno || stav == TStavVUREVTyp::szZruseno ||
        stav == TStavVUREVTyp::szStornovano) {
        if (TDAVudad::Zakaz(TVudadZakazy::zcMazani)) {
            RIdiro::DA_BoxError(QStringLiteral("Nemáte práva k mazání."));
            return false;
        }
        QString otazka = QStringLiteral("Opravdu si přejete smazat záznam?");
        if (stav != TStavVUREVTyp::szNeohlaseno)
            otazka += QStringLiteral("\r\nUPOZORNĚNÍ: Odpovídající záznam přepravy zůstane v systému SEPNO zachován.");
        if (RIdiro::DA_BoxQuestYesNo(otazka) != RIdiro::IDYES) return false;
    } else {
        switch (TfrmDAVudadSmazHlav::OpenForm(stav)) {
            case TStavSmazHlav::shSmazat:
                break;
            case TStavSmazHlav::shZruseni:
                // The SEPNO action replaces the delete, so the caller gets false even if that
                // action succeeds.
                pOkno->Spust(QStringLiteral("aSepnoZruseni"));
                return false;
            case TStavSmazHlav::shStorno:
                pOkno->Spust(QStringLiteral("aSepnoStorno"));
                return false;
            default:
                return false;
        }
    }
    db::Transaction* tr = pOkno->Data()->DB()->defaultTransaction();
    bool smazano = false;
    try {
        db::TransactionGuard guard(tr);
        h->remove();
        guard.commitRetaining();
        // Set only after the commit, so a commit that throws also reports false.
        smazano = true;
    } catch (const std::exception& e) {
        // The guard is already destroyed when this handler runs and may have ended the
        // transaction, hence the test before the rollback.
        if (tr->active()) tr->rollbackRetaining();
        ChybaMazani(QString::fromUtf8(e.what()));
    }
    pOkno->Refresh();
    return smazano;
}

void TVudadMazani::ChybaMazani(const QString& pZprava) {
    // The cause is recognised by the constraint name inside the error text. Renaming a constraint
    // in the database would drop its message to the general one below.
    if (pZprava.contains(QLatin1String("FK_ZMENA_EL")))
        RIdiro::DA_BoxError(QStringLiteral("Záznam nelze smazat, protože je na něj navázán skladový pohyb!"));
    else if (pZprava.contains(QLatin1String("FK_ODPEVI_VUDAD"), Qt::CaseInsensitive))
        RIdiro::DA_BoxError(QStringLiteral("Záznam nelze smazat, protože je na něj navázána dávka odpadů!"));
    else
        RIdiro::DA_BoxError(QStringLiteral("Při mazání záznamu došlo k chybě!\r\n") + pZprava);
}
