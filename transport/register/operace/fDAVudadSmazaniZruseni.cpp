/*
 * Guides the user through removing the waste batches (ODPEVI) and stock movements (ZMENA) still
 * linked to a cancelled or voided transport. The constructor already loads the transport and
 * counts the links, so p_Open can skip the window when nothing is left to resolve. The buttons
 * open lists where rows may be deleted, and after each visit Prepocet counts again and closes the
 * dialog once both counts are zero. Every way of closing passes through done(), which asks about
 * remaining links and marks the remaining movements. The outcome is carried by fvVyreseno, not by
 * the dialog's result code.
 */
#include "fDAVudadSmazaniZruseni.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fDAVudad.h"
#include "fDAZobrazeniOdpEvi.h"
#include "TransactionGuard.h"

namespace {

// A stock movement belongs to the transport by its header link, else by the link of
// one of its loading places.
const QString kPohyby = QStringLiteral("from ZMENA where coalesce(VUDAD_ID, VUDAD_ID_NAKLADKA) = :ID");

// The three forms are the Czech ones for one, for two to four, and for five or more.
QString zaznamy(int pPocet) {
    return RIdiro::DA_FormatCount(pPocet, QStringLiteral("záznam"), QStringLiteral("záznamy"),
                                  QStringLiteral("záznamů"), true);
}

}  // namespace

std::function<void(qint64)> TfrmSmazaniZruseni::PrehledSkladovyPohyb;

std::function<void(qint64)> TfrmSmazaniZruseni::Prehled() {
    if (PrehledSkladovyPohyb) return PrehledSkladovyPohyb;
    if (!frmDAVudad || !frmDAVudad->PrehledSkladovyPohyb) return nullptr;
    // The register window may be destroyed while the returned function is still held. QPointer
    // then turns null and the call does nothing; the window's callback is tested again as well,
    // because it may have been unset in the meantime.
    QPointer<TfrmDAVudad> registr(frmDAVudad.data());
    return [registr](qint64 pIdPre) {
        if (registr && registr->PrehledSkladovyPohyb) registr->PrehledSkladovyPohyb(pIdPre);
    };
}
// The three locals only fill parameters of the list form; their values are not read after the
// call, since Prepocet finds out from the database what was deleted.
std::function<void(qint64, db::Database*)> TfrmSmazaniZruseni::SeznamDavek = [](qint64 pIdPre, db::Database* pDb) {
    qint64 naDavku = -1;
    bool mazano = false;
    bool naVurev = false;
    TfrmDAZobrazeniOdpEvi::OpenForm(pDb, pIdPre, naDavku, mazano, naVurev, 0, true, false);
};

TfrmSmazaniZruseni::TfrmSmazaniZruseni(qint64 pIdPre, db::Database* pDb, QWidget* pParent)
    : QDialog(pParent), fvIdPre({pIdPre}), fvDb(pDb) {
    setObjectName(QStringLiteral("frmSmazaniZruseni"));
    setWindowTitle(QStringLiteral("Smazání záznamů"));
    auto* lay = new QVBoxLayout(this);
    lblUpozorneni = new QLabel(QStringLiteral("UPOZORNĚNÍ!"), this);
    QFont f = lblUpozorneni->font();
    f.setBold(true);
    lblUpozorneni->setFont(f);
    lay->addWidget(lblUpozorneni);
    lblText1 = new QLabel(this);
    lblText2 = new QLabel(QStringLiteral("V lokální DB existují k tomuto VUREV související evidenční záznamy.\r\n"), this);
    lbltext3 = new QLabel(this);
    lblText4 = new QLabel(this);
    lbltext5 = new QLabel(QStringLiteral("Důrazně doporučujeme tyto související evidenční záznamy smazat, aby byla "
                                         "zachována konzistence mezi evidencí přepravy NO a evidencí odpadů (resp. "
                                         "ročním hlášením o nakládání s odpady)."),
                          this);
    for (QLabel* l : {lblText1, lblText2, lbltext5}) {
        l->setWordWrap(true);
        l->setMinimumWidth(480);
    }
    lay->addWidget(lblText1);
    lay->addWidget(lblText2);
    auto* vazby = new QGridLayout;
    btnOlm = new QToolButton(this);
    btnOlm->setText(QStringLiteral("OLM"));
    btnOlm->setToolTip(QStringLiteral("Navázaná evidence odpadů"));
    btnBrasa = new QToolButton(this);
    btnBrasa->setText(QStringLiteral("BRASA"));
    btnBrasa->setToolTip(QStringLiteral("Navázané skladové pohyby"));
    vazby->addWidget(lbltext3, 0, 0);
    vazby->addWidget(btnOlm, 0, 1);
    vazby->addWidget(lblText4, 1, 0);
    vazby->addWidget(btnBrasa, 1, 1);
    lay->addLayout(vazby);
    lay->addWidget(lbltext5);
    btnOhlasit = new QPushButton(QStringLiteral("Smazat evidenční záznamy (DOPORUČENO)"), this);
    btnClose = new QPushButton(QStringLiteral("Zavřít (ponechat ev. záznamy s vazbou na VUREV)"), this);
    lay->addWidget(btnOhlasit);
    lay->addWidget(btnClose);
    btnOhlasit->setDefault(true);

    guard::connect(DAlog::lcTransport(), btnOlm, &QToolButton::clicked, this,
                   &TfrmSmazaniZruseni::btnOlmClick);
    guard::connect(DAlog::lcTransport(), btnBrasa, &QToolButton::clicked, this,
                   &TfrmSmazaniZruseni::btnBrasaClick);
    guard::connect(DAlog::lcTransport(), btnOhlasit, &QPushButton::clicked, this,
                   &TfrmSmazaniZruseni::btnOhlasitClick);
    guard::connect(DAlog::lcTransport(), btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last, because it writes to the labels and enables the buttons created above.
    Priprav();
}

void TfrmSmazaniZruseni::Priprav() {
    fvVyreseno = false;
    fvPreprava.Load(fvDb, idPre());
    const TStavVUREVTyp stav = fvPreprava.StavPrepravy();
    // In any other state there is nothing to resolve: p_Open returns true without a window, and
    // the counts and the remaining texts are left unset.
    if (stav != TStavVUREVTyp::szZruseno && stav != TStavVUREVTyp::szStornovano) {
        fvVyreseno = true;
        return;
    }
    // The first arg call fills %1 and %2 together, the second puts the transport's ID into the
    // remaining %3.
    lblText1->setText(QStringLiteral("V centrálním evidenčním systému přepravy NO (SEPNO) došlo ke %1 evidenčního "
                                     "záznamu IČOL: %2 (ID: %3)")
                          .arg(stav == TStavVUREVTyp::szZruseno ? QStringLiteral("ZRUŠENÍ")
                                                                : QStringLiteral("STORNOVÁNÍ"),
                               fvPreprava.ICOL.isEmpty() ? QStringLiteral("<není přiděleno>") : fvPreprava.ICOL)
                          .arg(idPre()));
    // With false, zero counts do not call accept(), which would run done() and its update before
    // the window was ever opened. The next line only records that nothing remains.
    Prepocet(false);
    if (FPocetDavek == 0 && FPocetPohybu == 0) fvVyreseno = true;
}

void TfrmSmazaniZruseni::Prepocet(bool pPoAkci) {
    const DIdedi::TDASqlParams p{{QStringLiteral("ID"), idPre()}};
    // The first link that is not null decides: a movement with VUDAD_ID 7 and VUDAD_ID_NAKLADKA 9
    // is counted for transport 7 only. The update in done() has to use the same condition, so that
    // it marks exactly the movements counted here.
    FPocetPohybu = int(DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) ") + kPohyby, fvDb, nullptr, 0, p));
    FPocetDavek = int(
        DIdedi::DA_SqlGetInt64(QStringLiteral("select count(*) from ODPEVI where VUDAD_ID = :ID"), fvDb, nullptr, 0, p));
    btnOlm->setEnabled(FPocetDavek > 0);
    // Movements alone are not enough, there must also be an overview to show them. btnOhlasitClick
    // reads this enabled state to decide whether it can open the overview or must warn.
    btnBrasa->setEnabled(FPocetPohybu > 0 && bool(Prehled()));
    lbltext3->setText(QStringLiteral("- OLM - evidence odpadů %1").arg(zaznamy(FPocetDavek)));
    lblText4->setText(QStringLiteral("- BRASA - skladové pohyby %1").arg(zaznamy(FPocetPohybu)));
    // Both kinds of links must be gone: with 2 batches and 0 movements the dialog stays open. The
    // flag is set before accept() because p_Open returns it.
    if (pPoAkci && FPocetDavek == 0 && FPocetPohybu == 0) {
        fvVyreseno = true;
        accept();
    }
}

// The count is repeated even when no overview is available, so deletions made elsewhere also show
// up.
void TfrmSmazaniZruseni::btnBrasaClick() {
    if (const auto prehled = Prehled()) prehled(idPre());
    Prepocet(true);
}

void TfrmSmazaniZruseni::btnOlmClick() {
    if (SeznamDavek) SeznamDavek(idPre(), fvDb);
    Prepocet(true);
}

void TfrmSmazaniZruseni::btnOhlasitClick() {
    // Movements are handled first, then batches. Where movements exist but no overview can be
    // opened, the user is only warned and the batches are still offered.
    if (btnBrasa->isEnabled())
        btnBrasaClick();
    else if (FPocetPohybu > 0)
        RIdiro::DA_BoxWarn(QStringLiteral("Skladové pohyby lze mazat pouze v programu Brasa odpadů!"));
    // The movement step may have removed the last link, for example 3 movements and no batches.
    // Prepocet has then already accepted the dialog, and continuing would open the batch list for
    // nothing.
    if (fvVyreseno) return;
    if (btnOlm->isEnabled())
        btnOlmClick();
    else
        Prepocet(true);
}

// Both accept() and reject() end here, so Escape and the window's close button get the question
// too. Returning without calling QDialog::done keeps the dialog open. A yes lets it close but
// leaves fvVyreseno false, so p_Open still reports the remaining links.
void TfrmSmazaniZruseni::done(int pResult) {
    if (pResult != QDialog::Accepted && !fvVyreseno &&
        RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral("Údaje v SEPNO nebudou korespondovat s údaji v průběžné "
                                                    "evidenci.\r\n\r\nPřejete si pokračovat?")) != RIdiro::IDYES)
        return;
    // The movements that stay are marked as linked to a cancelled or voided transport.
    db::Transaction* tr = fvDb->defaultTransaction();
    try {
        db::TransactionGuard guard(tr);
        // After a complete deletion this matches no row. When p_Open skipped the window, it does
        // not run at all.
        DIdedi::DA_SqlExec(QStringLiteral("update ZMENA set VUDAD_STATUS = 3 where coalesce(VUDAD_ID, "
                                          "VUDAD_ID_NAKLADKA) = :ID"),
                           fvDb, {{QStringLiteral("ID"), idPre()}});
        guard.commitRetaining();
    } catch (const std::exception& e) {
        // A failed marking is rolled back and reported, but it does not keep the dialog from
        // closing.
        if (tr->active()) tr->rollbackRetaining();
        RIdiro::DA_BoxError(QStringLiteral("Při nastavování statusu skladových pohybů došlo k chybě!\r\n\r\n") +
                            QString::fromUtf8(e.what()));
    }
    QDialog::done(pResult);
}

bool TfrmSmazaniZruseni::p_Open(qint64 pIdPre, db::Database* pDb) {
    TfrmSmazaniZruseni f(pIdPre, pDb);
    if (f.fvVyreseno) return true;
    f.exec();
    return f.fvVyreseno;
}
