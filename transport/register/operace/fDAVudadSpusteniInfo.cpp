/*
 * Lets the user decide what happens to local transports announced to SEPNO before its official
 * start: reset them to not announced, delete them with everything linked, or leave them. FormShow,
 * run from the constructor, reads the start date into FDatumSpusteni, and both the texts and the
 * two actions use that value. Either action first needs a confirmation and a successful backup
 * from potvrditAZalohovat. The reset is one update in one transaction, while the deletion commits
 * transport by transport and collects the failures in FNesmazane. FResult tells the caller of
 * OpenForm whether an action went through.
 */
#include "fDAVudadSpusteniInfo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TransactionGuard.h"
#include "uDAVudad.h"
#include "uDAVudadStav.h"
#include "uGlobalEventHandler.h"

namespace {

QLabel* popisek(QWidget* pParent, bool pTucne = false) {
    auto* l = new QLabel(pParent);
    l->setWordWrap(true);
    if (pTucne) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

const QString kChyba = QStringLiteral("Při provádění operace došlo k chybě!\r\n\r\n");

// The condition of a transport announced in the test period (strictly before the start).
const QString kPredSpustenim =
    QStringLiteral("ELP_DATCAS_OHLASENI is not null and ELP_DATCAS_OHLASENI < :DATUM");

}  // namespace

std::function<int(db::Database* pDb)> TfrmDAVudadSpusteniInfo::Zaloha = [](db::Database* pDb) {
    return RUdurov::DA_DbZaloha(pDb, QString(), 5, false, QStringLiteral("gds32.dll"), db::BackupOptions());
};

TfrmDAVudadSpusteniInfo::TfrmDAVudadSpusteniInfo(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAVudadSpusteniInfo"));
    setWindowTitle(QStringLiteral("Zahájení ostrého provozu SEPNO"));
    auto* lay = new QVBoxLayout(this);
    lblInfo1 = popisek(this, true);
    lblInfo2 = popisek(this, true);
    lblInfo3 = popisek(this);
    lblInfo5 = popisek(this);
    lblInfo5->setText(QStringLiteral("Všechny přepravy (VUREV) ohlášené do SEPNO před tímto datem by měly být s ohledem "
                                     "na tuto skutečnost náležitě ošetřeny. Zvolte, jaká akce má být s danými "
                                     "přepravními listy provedena."));
    lblGenerovani = popisek(this);
    lblInfo4 = popisek(this, true);
    for (QLabel* l : {lblInfo1, lblInfo2, lblInfo3, lblInfo5, lblGenerovani, lblInfo4}) lay->addWidget(l);

    auto* akce = new QGridLayout;
    btnNastavit = new QPushButton(QStringLiteral("Nastavit na Neohlášeno, IČOL budou vymazána."), this);
    lblDoporuceno = new QLabel(QStringLiteral("(doporučená akce)"), this);
    lblZalohaNastavit = new QLabel(QStringLiteral("Před touto akcí bude provedena záloha databáze."), this);
    btnSmaz = new QPushButton(QStringLiteral("Smazat"), this);
    lblZalohaSmaz = new QLabel(QStringLiteral("Před touto akcí bude provedena záloha databáze."), this);
    lblAdmin = new QLabel(QStringLiteral("Tuto operaci může provést pouze uživatel ADMIN."), this);
    akce->addWidget(btnNastavit, 0, 0);
    akce->addWidget(lblDoporuceno, 0, 1);
    akce->addWidget(lblZalohaNastavit, 1, 0, 1, 2);
    akce->addWidget(btnSmaz, 2, 0);
    akce->addWidget(lblAdmin, 2, 1);
    akce->addWidget(lblZalohaSmaz, 3, 0, 1, 2);
    lay->addLayout(akce);

    auto* spodek = new QHBoxLayout;
    btnNoAction = new QPushButton(QStringLiteral("Neprovádět žádnou akci"), this);
    spodek->addStretch();
    spodek->addWidget(btnNoAction);
    lay->addLayout(spodek);
    setMinimumWidth(560);

    guard::connect(DAlog::lcTransport(), btnNastavit, &QPushButton::clicked, this,
                   &TfrmDAVudadSpusteniInfo::btnNastavitClick);
    guard::connect(DAlog::lcTransport(), btnSmaz, &QPushButton::clicked, this,
                   &TfrmDAVudadSpusteniInfo::btnSmazClick);
    guard::connect(DAlog::lcTransport(), btnNoAction, &QPushButton::clicked, this, &QDialog::reject);
    // Called here and not from showEvent, so the date, the texts and the rights are ready before
    // the window appears, and showing it again does not reset FResult.
    FormShow();
}

void TfrmDAVudadSpusteniInfo::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Puts the focus on the recommended action; the base handler has run first.
    btnNastavit->setFocus();
}

void TfrmDAVudadSpusteniInfo::FormShow() {
    FResult = false;
    // Read once and kept, so the actions work with the same date the user sees in the texts.
    FDatumSpusteni = TDAVudad::DatumSpusteniSepno();
    const QString datum = DAFormatSettings::DateToStr(FDatumSpusteni);
    lblInfo1->setText(QStringLiteral("Od %1 zahajuje MŽP oficiální provoz elektronického systému evidence přepravy "
                                     "nebezpečných odpadů (SEPNO).")
                          .arg(datum));
    lblInfo2->setText(QStringLiteral("POZOR! Všechny VUREV ohlášené do SEPNO před %1 budou trvale vymazány.").arg(datum));
    lblInfo3->setText(QStringLiteral("Před spuštěním oficiálního provozu SEPNO dojde v SEPNO k vymazání veškerých dat "
                                     "(přeprav) ohlášených před %1.")
                          .arg(datum));
    lblInfo4->setText(QStringLiteral("Všechny lokální záznamy VUREV ohlášené do SEPNO před %1:").arg(datum));
    // The text names the last day before the start: a start on 1 March gives the last day of
    // February.
    lblGenerovani->setText(QStringLiteral("U přepravních listů s datem zahájení přepravy do %1, bude možné generovat "
                                          "evidenci do programů Olm8 a Brasa8 bez ohledu na stav záznamu.")
                               .arg(DAFormatSettings::DateToStr(FDatumSpusteni.addDays(-1))));
    // Deletion is offered to administrators only. If the rights cannot be determined, the error is
    // logged and the user is treated as having none; the reset stays available to everybody.
    bool admin = false;
    try {
        admin = TGeh::UserHasAdminRights();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Práva správce nelze zjistit"));
        admin = false;
    }
    btnSmaz->setEnabled(admin);
}

// Returns true only after a yes and a backup that reported 1; both actions must stop on false
// before touching any data.
bool TfrmDAVudadSpusteniInfo::potvrditAZalohovat() {
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu provést vybranou akci?")) != RIdiro::IDYES) return false;
    db::Database* db = TGeh::Database(true);
    DAwait::DA_WaitShow(QStringLiteral("Probíhá záloha databáze"), QString());
    // Starts as a failure. An unset Zaloha and an exception also end in -1, so neither can be
    // taken for a finished backup.
    int vysledek = -1;
    try {
        vysledek = Zaloha ? Zaloha(db) : -1;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Zálohu databáze nelze provést"));
        vysledek = -1;
    }
    // Reached after an exception too, because the catch above does not rethrow; otherwise the wait
    // window would stay open behind the error message.
    DAwait::DA_WaitClose();
    if (vysledek != 1) {
        RIdiro::DA_BoxError(QStringLiteral("Záloha databáze nebyla provedena, v operaci nelze pokračovat."));
        return false;
    }
    return true;
}

void TfrmDAVudadSpusteniInfo::btnNastavitClick() {
    if (!potvrditAZalohovat()) return;
    db::Database* db = TGeh::Database(true);
    try {
        // One unit of work on the default transaction, ended by commit retaining.
        db::TransactionGuard guard(db->defaultTransaction());
        // The number, all the time stamps and the state change in one statement, so no row is left
        // half reset. The bound is midnight of the start day and the comparison is strict: a
        // transport announced at 23:59 the day before is reset, one announced at 00:00 on the
        // start day is not. Rows already reset have no announcement time and no longer match, so
        // repeating the action leaves them alone.
        DIdedi::DA_SqlExec(QStringLiteral("update ELP_PREPRAVA set ELP_ICOL = null, ELP_DATCAS_OHLASENI = null, "
                                          "ELP_DATCAS_ZRUSENI = null, ELP_DATCAS_OPRAVY = null, "
                                          "ELP_DATCAS_POTVRZENI = null, ELP_DATCAS_STORNOVANI = null, "
                                          "ELP_STAV = :STAV where ") +
                               kPredSpustenim,
                           db,
                           {{QStringLiteral("STAV"), int(TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno))},
                            {QStringLiteral("DATUM"), QDateTime(FDatumSpusteni, QTime(0, 0))}});
        guard.commitRetaining();
        // Set only after the commit, so a failed update does not make the caller report a change.
        FResult = true;
    } catch (const std::exception& e) {
        // The update is undone as a whole, and the return below skips accept(), so the window
        // stays open for another attempt.
        if (db->defaultTransaction()->active()) db->defaultTransaction()->rollbackRetaining();
        RIdiro::DA_BoxError(kChyba + QString::fromUtf8(e.what()));
        return;
    }
    RIdiro::DA_BoxInfo(QStringLiteral("Operace byla dokončena."));
    accept();
}

void TfrmDAVudadSpusteniInfo::btnSmazClick() {
    if (!potvrditAZalohovat()) return;
    db::Database* db = TGeh::Database(true);
    db::Transaction* tr = db->defaultTransaction();
    // The transports are read completely into this list before the first delete, so the open query
    // does not run across the commits and rollbacks of the loop below.
    QList<QPair<qint64, QString>> prepravy;
    try {
        db::Query q(tr);
        q.setSql(QStringLiteral("select ELP_ID, ELP_ICOL from ELP_PREPRAVA where ") + kPredSpustenim +
                 QStringLiteral(" order by ELP_ID"));
        q.setParam(QStringLiteral("DATUM"), QDateTime(FDatumSpusteni, QTime(0, 0)));
        // Left open: the deletes below go on in it.
        if (!tr->active()) tr->start();
        q.execQuery();
        while (!q.eof()) {
            prepravy.append({q.asInt64(QStringLiteral("ELP_ID")), q.asString(QStringLiteral("ELP_ICOL"))});
            q.next();
        }
        q.close();
    } catch (const std::exception& e) {
        // Nothing has been deleted at this point; the window stays open and FResult remains false.
        if (tr->active()) tr->rollbackRetaining();
        RIdiro::DA_BoxError(kChyba + QString::fromUtf8(e.what()));
        return;
    }
    FNesmazane.clear();
    bool varovano = false;
    // Each transport is a transaction unit of its own. If the fourth of ten fails, only its
    // deletes are undone, the other nine are still processed, and the fourth is named in the
    // closing message.
    for (const auto& [id, icol] : prepravy) {
        const DIdedi::TDASqlParams p{{QStringLiteral("ID"), id}};
        qint64 navazane = 0;
        try {
            db::TransactionGuard guard(tr);
            // navazane adds up the results of this delete and the next one, to learn whether
            // generated records hung on the transport. The transport's own detail rows below are
            // not included.
            navazane += DIdedi::DA_SqlExec(QStringLiteral("delete from ODPEVI where VUDAD_ID = :ID"), db, p);
            // Either link is enough here: a movement with VUDAD_ID 7 and VUDAD_ID_NAKLADKA 9 goes
            // with either of the two transports.
            navazane += DIdedi::DA_SqlExec(
                QStringLiteral("delete from ZMENA where VUDAD_ID = :ID or VUDAD_ID_NAKLADKA = :ID"), db, p);
            // The transport's own rows go with it.
            DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_ODPADY where ELO_NAKLADKA in "
                                              "(select ELN_ID from ELP_NAKLADKA where ELN_ID_PREPRAVA = :ID)"),
                               db, p);
            // The wastes above are found through these rows, so the loading places can go only
            // after them. The transport itself comes last, when its dependent rows are gone.
            DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_NAKLADKA where ELN_ID_PREPRAVA = :ID"), db, p);
            DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_DOPRAVA where ELD_PREPRAVA = :ID"), db, p);
            DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_DOKLADY where ELK_ID_PREPRAVA = :ID"), db, p);
            DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_PREPRAVA_VYBER where ELP_ID = :ID"), db, p);
            DIdedi::DA_SqlExec(QStringLiteral("delete from ELP_PREPRAVA where ELP_ID = :ID"), db, p);
            guard.commitRetaining();
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcTransport(),
                                QStringLiteral("Záznam VUREV (ID %1) nelze smazat").arg(id));
            // The deletes of batches and movements are undone together with the rest, so a
            // transport that cannot be deleted keeps all its links.
            if (tr->active()) tr->rollbackRetaining();
            // A transport without a number is named by its ID alone, so that it can still be found
            // in the register.
            FNesmazane << (icol.isEmpty() ? QStringLiteral("ID: %1").arg(id)
                                          : QStringLiteral("IČOL: %1 (ID: %2)").arg(icol).arg(id));
            continue;
        }
        // Shown at most once per run, however many transports had linked records; failed ones do
        // not get here because of the continue above.
        if (navazane > 0 && !varovano) {
            varovano = true;
            RIdiro::DA_BoxWarn(QStringLiteral("Na některé záznamy VUREV jsou navázány vygenerované dávky odpadů nebo "
                                              "skladových pohybů.\r\nTyto záznamy budou také smazány."));
        }
    }
    // Set even if some transports failed or none matched, since others may have been deleted and
    // the register has to be refreshed.
    FResult = true;
    QString text = QStringLiteral("Operace byla dokončena.");
    if (!FNesmazane.isEmpty())
        text += QStringLiteral("\r\n\r\nNepodařilo se smazat %1:\r\n")
                    .arg(RIdiro::DA_FormatCount(int(FNesmazane.size()), QStringLiteral("záznam VUREV"),
                                                QStringLiteral("záznamy VUREV"), QStringLiteral("záznamů VUREV"),
                                                true)) +
                FNesmazane.join(QStringLiteral("\r\n"));
    // Failures are listed in the same message, so the user learns of them before the window
    // closes.
    RIdiro::DA_BoxInfo(text);
    accept();
}

bool TfrmDAVudadSpusteniInfo::OpenForm() {
    TfrmDAVudadSpusteniInfo f;
    f.exec();
    return f.FResult;
}
