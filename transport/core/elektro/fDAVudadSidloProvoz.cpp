/*
 * Settles which subject stands for a partner: the one given or the one its ID_SUBNAD names. p_Open
 * reads that parent and asks only when it differs from the subject itself. The constructor then
 * fills both blocks from SUBJEKT through the database's default transaction, and Vysledek turns
 * the checked radio button into an ID after the dialog is accepted.
 */
#include "fDAVudadSidloProvoz.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "AEdit.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"

namespace {

// Both lookups here share the default transaction, which is started only when idle and never
// committed or rolled back in this file.
db::Transaction* aktivni(db::Database* pDb) {
    db::Transaction* t = pDb->defaultTransaction();
    // Left open: a reader leaves the transaction to its owner.
    if (!t->active()) t->start();
    return t;
}

// IČO (eight digits, ".KOD_PRO" for an establishment), identifier and name of a subject.
void udajeSubjektu(db::Database* pDb, qint64 pIdSub, TAEdit* pIco, TAEdit* pIdent, TAEdit* pNazev) {
    db::Query q(aktivni(pDb));
    // The first non-NULL of the three columns is shown, so ICZ wins over ICP, and INTERNI_ICP
    // comes last.
    q.setSql(QStringLiteral("select ICO, KOD_PRO, coalesce(ICZ, ICP, INTERNI_ICP) as IDENT, NAZEV1 from SUBJEKT "
                            "where ID_SUB = :ID"));
    q.setParam(QStringLiteral("ID"), pIdSub);
    q.execQuery();
    // Without a row the edits keep the blank text they were created with.
    if (q.eof()) return;
    const QString ico = q.asString(0).trimmed(), kodPro = q.asString(1).trimmed();
    QString text;
    // "1234567" with KOD_PRO "12" shows as "01234567.12". KOD_PRO "0" adds no suffix, and without
    // an ICO the text stays empty whatever KOD_PRO holds.
    if (!ico.isEmpty()) {
        text = RIdiro::DA_PadLeft(u'0', ico, 8);
        if (!kodPro.isEmpty() && kodPro != u"0") text += u'.' + kodPro;
    }
    pIco->setText(text);
    pIdent->setText(q.asString(2));
    pNazev->setText(q.asString(3));
}

}  // namespace

qint64 TfrmDAVudadSidloProvoz::NadrizenySubjekt(db::Database* pDb, qint64 pIdSub) {
    db::Query q(aktivni(pDb));
    q.setSql(QStringLiteral("select ID_SUBNAD from SUBJEKT where ID_SUB = :ID"));
    q.setParam(QStringLiteral("ID"), pIdSub);
    q.execQuery();
    // The test for a row must come first, because the column can be read only when there is one.
    return (q.eof() || q.isNull(0)) ? -1 : q.asInt64(0);
}

TfrmDAVudadSidloProvoz::TfrmDAVudadSidloProvoz(db::Database* pDb, qint64 pIdSub, qint64 pIdSubNad, QWidget* pParent)
    : QDialog(pParent), FIdSub(pIdSub), FIdSubNad(pIdSubNad) {
    setWindowTitle(QStringLiteral("Výběr subjektu partnera"));
    auto* lay = new QVBoxLayout(this);
    // The pointers are taken by reference because the lambda creates the widgets and stores them
    // in the members, which hold nothing usable before.
    auto blok = [this, lay](const QString& pNadpis, QRadioButton*& pVolba, TAEdit*& pIco, TAEdit*& pIdent,
                            TAEdit*& pNazev) {
        // The parent is the dialog and not the group box below: Qt makes radio buttons exclusive
        // among siblings, so both choices need the same parent.
        pVolba = new QRadioButton(pNadpis, this);
        lay->addWidget(pVolba);
        auto* g = new QGroupBox(this);
        auto* m = new QGridLayout(g);
        const char* popisky[] = {"IČO", "Identifikátor", "Název"};
        TAEdit** pole[] = {&pIco, &pIdent, &pNazev};
        for (int i = 0; i < 3; ++i) {
            *pole[i] = new TAEdit(g);
            (*pole[i])->setReadOnly(true);
            (*pole[i])->setMinimumWidth(i == 2 ? 360 : 160);
            m->addWidget(new QLabel(QString::fromUtf8(popisky[i]), g), i, 0);
            m->addWidget(*pole[i], i, 1);
        }
        lay->addWidget(g);
    };
    blok(QStringLiteral("Sídlo"), rbSidlo, edtSidloIco, edtSidloIdent, edtSidloNazev);
    blok(QStringLiteral("Provoz"), rbProvoz, edtProvozIco, edtProvozIdent, edtProvozNazev);
    // Confirming without touching the choice therefore returns pIdSub.
    rbProvoz->setChecked(true);
    // NadrizenySubjekt reports no parent as -1, which skips the query.
    if (pIdSubNad > 0) udajeSubjektu(pDb, pIdSubNad, edtSidloIco, edtSidloIdent, edtSidloNazev);
    udajeSubjektu(pDb, pIdSub, edtProvozIco, edtProvozIdent, edtProvozNazev);
    // Must precede the connects, as nothing else in the constructor gives btnOk and btnStorno a
    // value.
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, &QDialog::accept);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

qint64 TfrmDAVudadSidloProvoz::Vysledek() const { return rbSidlo->isChecked() ? FIdSubNad : FIdSub; }

// F12 clicks the button instead of calling accept(), so it takes the same guarded path as the
// mouse and does nothing while the button is disabled.
void TfrmDAVudadSidloProvoz::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_F12) {
        btnOk->click();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

qint64 TfrmDAVudadSidloProvoz::p_Open(qint64 pIdSub, db::Database* pDb) {
    const qint64 nad = NadrizenySubjekt(pDb, pIdSub);
    // A subject that is its own parent leaves nothing to choose: ID 57 with ID_SUBNAD 57 returns
    // 57 without a dialog.
    if (nad == pIdSub) return pIdSub;
    TfrmDAVudadSidloProvoz f(pDb, pIdSub, nad);
    // Storno, Esc and closing the window all end here.
    if (f.exec() != QDialog::Accepted) return 0;
    return f.Vysledek();
}
