// The bank accounts of a subject: the list and the routine that picks from it.
#include "fCisUcetSubL.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ADialog.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "DAerror.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "fCisUcetSubU.h"

std::function<int(TfrmCisUcetSubL&)> TfrmCisUcetSubL::OnExecModal;

TfrmCisUcetSubL::TfrmCisUcetSubL(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmCisUcetSubL"));
    setWindowTitle(QStringLiteral("Číselník účtů"));
    auto* lay = new QVBoxLayout(this);
    auto* tb = new QToolBar(this);
    // Each action is added to the toolbar and to the dialog itself. With this shortcut context the
    // key works while the focus is in the widget that holds the action or in its children, so the
    // dialog must hold it for the keys to work from the grid.
    const auto akce = [&](const QString& pText, const QKeySequence& pKey) {
        auto* a = new QAction(pText, this);
        a->setShortcut(pKey);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        tb->addAction(a);
        addAction(a);
        return a;
    };
    aIns = akce(QStringLiteral("Nový záznam"), QKeySequence(Qt::Key_Insert));
    aUpd = akce(QStringLiteral("Změna záznamu"), QKeySequence(Qt::Key_F4));
    aDel = akce(QStringLiteral("Smazání záznamu"), QKeySequence(Qt::Key_Delete));
    aRefr = akce(QStringLiteral("Obnovit seznam"), QKeySequence(Qt::Key_F5));
    aCopy = akce(QStringLiteral("Kopie záznamu"), QKeySequence(Qt::Key_F2));
    aCopy->setVisible(false);
    aCopy->setEnabled(false);
    lay->addWidget(tb);
    setUcty = std::make_unique<db::DataSet>();
    grdUcty = new TADBGrid20(this);
    grdUcty->setObjectName(QStringLiteral("grdUcty"));
    grdUcty->ReadOnly = true;
    grdUcty->dgRowSelect = true;
    grdUcty->Columns().Add(QStringLiteral("UCET"), QStringLiteral("účet"));
    grdUcty->Columns().Add(QStringLiteral("KOD_BAN"), QStringLiteral("kód banky"));
    grdUcty->Columns().Add(QStringLiteral("IBAN"), QStringLiteral("IBAN"));
    grdUcty->Columns().Add(QStringLiteral("NAZBAN"), QStringLiteral("název banky"));
    grdUcty->Columns().Add(QStringLiteral("POZN"), QStringLiteral("poznámka"));
    grdUcty->Loaded();
    // Double click obeys the same condition as the OK button. The button is created further down,
    // but the lambda reads the member only when it runs, after the constructor has set it.
    grdUcty->OnDblClick = [this](TADBGrid20&) {
        if (btnOK->isEnabled()) accept();
    };
    lay->addWidget(grdUcty);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    PridejOkStorno(this, dole, btnOK, btnStorno);
    lay->addLayout(dole);
    guard::connect(DAlog::lcSubjects(), btnOK, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcSubjects(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // The actions open and read the data set: a failure there ends in the error box.
    const auto& lc = DAlog::lcSubjects();
    guard::connect(lc, aIns, &QAction::triggered, this, [this] { p_OtevriUcet(0); });
    guard::connect(lc, aUpd, &QAction::triggered, this, [this] { p_OtevriUcet(1); });
    guard::connect(lc, aDel, &QAction::triggered, this, [this] { aDelExecute(); });
    guard::connect(lc, aRefr, &QAction::triggered, this,
                   [this] { p_Refresh(QString(), QString(), QString()); });
    // Moving to another row re-evaluates the buttons, since whether OK is allowed depends on the
    // current row.
    setUcty->afterScroll = [this](db::DataSet&) { p_NastavAkce(); };
}

// The data set is a member and goes before the grid, which is a child widget deleted later by the
// QWidget destructor. The grid therefore has to let go of the set first, and the handler is
// cleared so that no scroll event reaches a form being destroyed.
TfrmCisUcetSubL::~TfrmCisUcetSubL() {
    grdUcty->SetDataSet(nullptr);
    setUcty->afterScroll = nullptr;
}

// Sets everything but the select, which the opener supplies; both must be in place before
// p_Refresh. pDb must not be null. A row is addressed by its old subject, bank code and account,
// so those three columns can themselves be changed: turning account 19 into 27 updates the row
// where UCET is still 19.
void TfrmCisUcetSubL::p_NastavDatabazi(db::Database* pDb) {
    setUcty->setTransaction(pDb->defaultTransaction());
    setUcty->setInsertSql(QStringLiteral("insert into SUB_UCET (ID_SUB, KOD_BAN, UCET, IBAN, NAZBAN, POZN)\n"
                                         "values (:ID_SUB, :KOD_BAN, :UCET, :IBAN, :NAZBAN, :POZN)"));
    setUcty->setUpdateSql(QStringLiteral("update SUB_UCET set ID_SUB = :ID_SUB, KOD_BAN = :KOD_BAN, UCET = :UCET, "
                                         "IBAN = :IBAN, NAZBAN = :NAZBAN, POZN = :POZN\n"
                                         "where ID_SUB = :OLD_ID_SUB and KOD_BAN = :OLD_KOD_BAN and UCET = :OLD_UCET"));
    setUcty->setDeleteSql(QStringLiteral("delete from SUB_UCET\n"
                                         "where ID_SUB = :OLD_ID_SUB and KOD_BAN = :OLD_KOD_BAN and UCET = :OLD_UCET"));
    setUcty->setRefreshSql(QStringLiteral("select ID_SUB, KOD_BAN, UCET, IBAN, NAZBAN, POZN from SUB_UCET\n"
                                          "where ID_SUB = :OLD_ID_SUB and KOD_BAN = :OLD_KOD_BAN and UCET = :OLD_UCET"));
}

// The parameters are taken by value because an open list that has rows overwrites them with its
// current row. The passed values therefore count on the first opening or when the list was empty;
// later callers simply pass empty texts.
void TfrmCisUcetSubL::p_Refresh(QString pUcet, QString pKodBan, QString pIban) {
    if (setUcty->active()) {
        if (!setUcty->isEmpty()) {
            pUcet = setUcty->asString(QStringLiteral("UCET"));
            pKodBan = setUcty->asString(QStringLiteral("KOD_BAN"));
            pIban = setUcty->asString(QStringLiteral("IBAN"));
        }
        setUcty->close();
    }
    // The select has this parameter only when the opener's condition names it; a list over every
    // subject has none.
    if (setUcty->paramNames().contains(QStringLiteral("ID_SUB"))) setUcty->setParam(QStringLiteral("ID_SUB"), fvIdSub);
    db::Transaction* t = setUcty->transaction();
    // Left open for the data set.
    if (t && !t->active()) t->start();
    setUcty->open();
    // The grid is attached after the first opening and stays attached through later refreshes.
    if (grdUcty->DataSet() != setUcty.get()) grdUcty->SetDataSet(setUcty.get());
    // The values follow the column list, bank code first, and not the order of this method's
    // parameters. The outcome is not checked: a missing account does not stop the refresh.
    RIdiro::DA_Locate3(setUcty.get(), QStringLiteral("KOD_BAN;UCET;IBAN"), pKodBan, pUcet, pIban);
    // Called directly too, so that the buttons are right for an empty list without relying on a
    // scroll event.
    p_NastavAkce();
}

void TfrmCisUcetSubL::p_NastavAkce() {
    const bool radek = setUcty->active() && !setUcty->isEmpty();
    aIns->setEnabled(true);
    aUpd->setEnabled(radek);
    aDel->setEnabled(radek);
    aCopy->setEnabled(false);
    aCopy->setVisible(false);
    // OK needs a current row that belongs to a subject. F12 and double click test this button, so
    // the rule is kept in this one place.
    btnOK->setEnabled(radek && !setUcty->isNull(QStringLiteral("ID_SUB")));
}

void TfrmCisUcetSubL::p_OtevriUcet(int pAkce) {
    TfrmCisUcetSubU f(this);
    f.fvIdSub = fvIdSub;
    f.fvAkce = pAkce;
    // The form edits the list's own data set and does not own it. After its OK the saved row is
    // the current one, so p_Refresh picks up its values and finds it again in the reloaded list.
    f.fvSet = setUcty.get();
    if (f.exec() == QDialog::Accepted) p_Refresh(QString(), QString(), QString());
}

void TfrmCisUcetSubL::aDelExecute() {
    if (!setUcty->active() || setUcty->isEmpty()) return;
    // Read before the removal, as the current row changes with it.
    const QString ucet = setUcty->asString(QStringLiteral("UCET"));
    const QString kodBan = setUcty->asString(QStringLiteral("KOD_BAN"));
    if (RIdiro::DA_BoxQuestYesNoFlags(QStringLiteral("Opravdu si přejete vymazat účet '%1'?").arg(ucet),
                                      RIdiro::MB_DEFBUTTON2) != RIdiro::IDYES)
        return;
    db::Transaction* t = setUcty->transaction();
    try {
        // Taken from the row and not from fvIdSub, because the list may also show accounts of
        // other subjects.
        const qint64 idSub = setUcty->asInt64(QStringLiteral("ID_SUB"));
        const qint64 vychozi = DIdedi::DA_SqlGetInt64(
            QStringLiteral("select count(*) from SUBJEKT where ID_SUB = :ID_SUB and UCET = :UCET and KOD_BAN = :KOD_BAN"),
            setUcty->database(), nullptr, 0,
            {{QStringLiteral("ID_SUB"), idSub}, {QStringLiteral("UCET"), ucet}, {QStringLiteral("KOD_BAN"), kodBan}});
        // The account is also the subject's default one, stored as a copy in SUBJEKT. Both columns
        // are cleared together so that no half of the pair stays behind. For subject 12 with
        // default 19/0800, deleting that account gives a count of 1, asks once more and then sets
        // both to null. A refusal returns before anything has been written.
        if (vychozi > 0) {
            if (RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral("Mazaný účet je výchozím pro tento subjekt.\r\nPo jeho smazání "
                                                            "nebude výchozí účet nastaven.\r\n\r\nPřejete si pokračovat?")) !=
                RIdiro::IDYES)
                return;
            DIdedi::DA_SqlExec(QStringLiteral("update SUBJEKT set UCET = null, KOD_BAN = null where ID_SUB = :ID_SUB"),
                               setUcty->database(), {{QStringLiteral("ID_SUB"), idSub}});
        }
        setUcty->remove();
        // A retaining commit keeps the transaction going, so the list can stay open over it.
        t->commitRetaining();
    } catch (const std::exception& e) {
        // Rolled back before the message box, so the transaction does not wait for the user with a
        // failed change in it.
        t->rollbackRetaining();
        RIdiro::DA_BoxError(QStringLiteral("Chyba při mazání účtu!\r\n\r\n") + DAerror::DA_GetExceptionText(e));
        try {
            // The set may already have dropped the row although the deletion was undone; reloading
            // shows what the database holds.
            p_Refresh(QString(), QString(), QString());
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
    }
    // After the last account is gone this disables change, delete and OK.
    p_NastavAkce();
}

void TfrmCisUcetSubL::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    grdUcty->SetPrizpusobitSirceOkna(true);
}

int TfrmCisUcetSubL::exec() {
    if (OnExecModal) {
        // Clears the result of an earlier run; the handler's return value is what the caller gets.
        setResult(Rejected);
        return OnExecModal(*this);
    }
    return QDialog::exec();
}

void TfrmCisUcetSubL::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        // F12 is used up even while OK is disabled, so nothing further reacts to it.
        if (btnOK->isEnabled()) accept();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

int DA_VyberUcetSubjektu(db::Database* pDb, QString& pUcet, QString& pKodBan, qint64 pIdSub, QString& pIban,
                         const QString& pWhere, const QString& pOrder) {
    TfrmCisUcetSubL f;
    f.fvIdSub = pIdSub;
    // The order matters: statements and transaction first, then the select, then the opening.
    // pWhere "ID_SUB=:ID_SUB" with an empty pOrder gives "select * from SUB_UCET where
    // ID_SUB=:ID_SUB" followed by "order by UCET". Both pieces go through one arg() call, so a
    // percent sign inside the condition is not taken for a place marker.
    f.p_NastavDatabazi(pDb);
    // The conditions are the program's own texts, never the user's.
    f.setUcty->setSelectSql(QStringLiteral("select * from SUB_UCET %1 %2")
                                .arg(pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere + QLatin1Char('\n'),
                                     pOrder.isEmpty() ? QStringLiteral("order by UCET") : QStringLiteral("order by ") + pOrder));
    f.p_Refresh(pUcet, pKodBan, pIban);
    const int vysledek = f.exec();
    // After a cancel the three references keep the caller's values.
    if (vysledek == QDialog::Accepted && f.setUcty->active() && !f.setUcty->isEmpty()) {
        pUcet = f.setUcty->asString(QStringLiteral("UCET"));
        pKodBan = f.setUcty->asString(QStringLiteral("KOD_BAN"));
        pIban = f.setUcty->asString(QStringLiteral("IBAN"));
    }
    return vysledek;
}
