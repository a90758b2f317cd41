/*
 * Loads the parameter set of a chosen source once and saves it under one target or many. The
 * constructor fills a pair of source and target combo boxes for users and another for storage
 * places, and Druh shows the pair matching the selected radio button. p_Kopiruj works on that same
 * pair, and its target box ends with an extra item meaning "everyone". fvList_Zdroj and fvList_Cil
 * hold the ids behind the storage place boxes, so their positions must match the box items. p_Copy
 * runs the dialog and reports through fvKopie, because the result of exec is not used.
 */
#include "fDAVudadParamsCopy.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "uDAVudad.h"
#include "uDAVudadParams.h"
#include "uGlobalEventHandler.h"

std::function<void(TfrmDAVudadParamsCopy&)> TfrmDAVudadParamsCopy::OnExecModal;

namespace {
QString VsichniUzivatele() { return QStringLiteral("--- všichni uživatelé ---"); }
QString VsichniSklM() {
    return TGeh::ProgIsBrasa8(false) ? QStringLiteral("--- všechna skladová místa ---")
                                     : QStringLiteral("--- všichni evidenti ---");
}
}  // namespace

TfrmDAVudadParamsCopy::TfrmDAVudadParamsCopy(qint64 pIdSub, const QString& pUziv, db::Database* pDb,
                                             QWidget* pParent)
    : TADialog(pParent), fvIdSub(pIdSub), fvUziv(pUziv), fvDb(pDb) {
    setObjectName(QStringLiteral("frmDAVudadParamsCopy"));
    setWindowTitle(QStringLiteral("Kopírování parametrů"));
    auto* l = new QVBoxLayout(this);
    auto* r = new QHBoxLayout();
    r->addWidget(new QLabel(QStringLiteral("Zkopírovat veškeré parametry"), this));
    rbSklMisto = new QRadioButton(
        TGeh::ProgIsBrasa8(false) ? QStringLiteral("skladového místa") : QStringLiteral("evidenta"), this);
    rbSklMisto->setObjectName(QStringLiteral("rbSklMisto"));
    rbUzivatel = new QRadioButton(QStringLiteral("uživatele"), this);
    rbUzivatel->setObjectName(QStringLiteral("rbUzivatel"));
    r->addWidget(rbSklMisto);
    r->addWidget(rbUzivatel);
    r->addStretch(1);
    l->addLayout(r);
    auto* g = new QGridLayout();
    auto combo = [this](const char* n) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(n));
        c->setMinimumWidth(380);
        return c;
    };
    boxZdrojSklM = combo("boxZdrojSklM");
    boxCilSklM = combo("boxCilSklM");
    boxZdrojUziv = combo("boxZdrojUziv");
    boxCilUziv = combo("boxCilUziv");
    g->addWidget(new QLabel(QStringLiteral("Zdroj"), this), 0, 0);
    // Both source boxes share one grid cell, and so do both target boxes. Druh has to keep exactly
    // one of each pair visible, or they would be drawn over each other.
    g->addWidget(boxZdrojSklM, 0, 1);
    g->addWidget(boxZdrojUziv, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cíl"), this), 1, 0);
    g->addWidget(boxCilSklM, 1, 1);
    g->addWidget(boxCilUziv, 1, 1);
    l->addLayout(g);
    auto* b = new QHBoxLayout();
    b->addStretch(1);
    btnCopy = new QPushButton(QStringLiteral("Kopíruj"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnStorno = new QPushButton(QStringLiteral("Zavřít"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    // Without this a focused button in a QDialog becomes the default one and Enter presses it;
    // here that would start an irreversible copy.
    btnCopy->setAutoDefault(false);
    btnStorno->setAutoDefault(false);
    b->addWidget(btnCopy);
    b->addWidget(btnStorno);
    l->addLayout(b);

    if (fvDb) {
        db::Transaction* t = fvDb->defaultTransaction();
        // Left open: a reader leaves the transaction to its owner.
        if (t && !t->active()) t->start();
        db::Query q(t);
        q.setSql(QStringLiteral("select LOGIN from UZIVATEL order by LOGIN"));
        q.execQuery();
        while (!q.eof()) {
            const QString login = q.asString(0).trimmed();
            boxZdrojUziv->addItem(login);
            boxCilUziv->addItem(login);
            q.next();
        }
        db::Query s(t);
        s.setSql(TDAVudad::NaplnSkladovaMistaNeboEvidenty());
        s.execQuery();
        while (!s.eof()) {
            boxZdrojSklM->addItem(s.asString(0));
            boxCilSklM->addItem(s.asString(0));
            // One id is appended for each item, in step with the combo boxes, so a box index is
            // also the index into the list. Sorting or filtering only one of them would copy the
            // wrong place.
            fvList_Zdroj << QString::number(s.asInt64(1));
            fvList_Cil << QString::number(s.asInt64(1));
            s.next();
        }
    }
    // MatchFixedString ignores case. An unknown user gives -1, which leaves the box without a
    // selection, and p_Kopiruj then returns without doing anything.
    boxZdrojUziv->setCurrentIndex(boxZdrojUziv->findText(fvUziv, Qt::MatchFixedString));
    boxCilUziv->addItem(VsichniUzivatele());
    boxCilUziv->setCurrentIndex(boxCilUziv->count() - 1);
    boxZdrojSklM->setCurrentIndex(int(fvList_Zdroj.indexOf(QString::number(fvIdSub))));
    boxCilSklM->addItem(VsichniSklM());
    // Placeholder for the "everyone" item, so that the list stays as long as the box. It is not a
    // valid id, and p_Kopiruj stops before it.
    fvList_Cil << QString();
    boxCilSklM->setCurrentIndex(boxCilSklM->count() - 1);
    rbSklMisto->setChecked(true);
    // The toggled signal is connected only below, so the first switch has to be made by hand. One
    // connection is enough afterwards: the two radio buttons exclude each other, so rbSklMisto
    // changes with every choice.
    Druh();
    guard::connect(DAlog::lcTransport(), rbSklMisto, &QRadioButton::toggled, this, [this] { Druh(); });
    guard::connect(DAlog::lcTransport(), btnCopy, &QPushButton::clicked, this,
                   &TfrmDAVudadParamsCopy::p_Kopiruj);
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmDAVudadParamsCopy::Druh() {
    const bool s = rbSklMisto->isChecked();
    boxZdrojSklM->setVisible(s);
    boxCilSklM->setVisible(s);
    boxZdrojUziv->setVisible(!s);
    boxCilUziv->setVisible(!s);
}

void TfrmDAVudadParamsCopy::keyPressEvent(QKeyEvent* pEvent) {
    if (KlavesaOkStorno(pEvent, {}, [this] { reject(); })) return;
    TADialog::keyPressEvent(pEvent);
}

int TfrmDAVudadParamsCopy::exec() {
    // The hook's branch returns Rejected whatever the test did; callers learn about a copy from
    // fvKopie.
    return ModalniBeh(
        bool(OnExecModal), [this] { OnExecModal(*this); return int(QDialog::Rejected); },
        "TfrmDAVudadParamsCopy: no display, the form is not shown");
}

bool TfrmDAVudadParamsCopy::p_Copy(qint64 pIdSub, const QString& pUziv, db::Database* pDb) {
    if (!TGeh::UserHasAdminRights()) return false;
    TfrmDAVudadParamsCopy f(pIdSub, pUziv, pDb);
    f.exec();
    return f.fvKopie;
}

void TfrmDAVudadParamsCopy::p_Kopiruj() {
    const bool uziv = rbUzivatel->isChecked();
    QComboBox* zdroj = uziv ? boxZdrojUziv : boxZdrojSklM;
    QComboBox* cil = uziv ? boxCilUziv : boxCilSklM;
    // A copy needs another entry than the source: two of them besides the extra item.
    if (cil->count() - 1 < 2) {
        // With a single user the box has two items, 2 - 1 = 1, and the copy is refused even though
        // "everyone" could be selected.
        RIdiro::DA_BoxWarn(QStringLiteral("Neexistuje cíl pro kopírování parametrů."));
        return;
    }
    if (zdroj->currentIndex() < 0) return;
    // Comparing indexes works because both boxes were filled in the same order. The extra target
    // item has an index that no source item has, so "everyone" passes this test.
    if (zdroj->currentIndex() == cil->currentIndex()) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zdroj a cíl parametrů je stejný."));
        return;
    }
    if (RIdiro::DA_BoxQuestYesNoWarn(QStringLiteral(
            "Hromadné kopírování parametrů je nevratná operace.\r\n\r\nOpravdu si přejete pokračovat?")) !=
        RIdiro::IDYES)
        return;
    // Set before the work and not cleared on an exception, so the caller of p_Copy also hears of
    // an attempt that ended in an error. The dialog stays open, so one run may cover several
    // copies.
    fvKopie = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    using T = TVudadParams::TParamTyp;
    try {
        TVudadParams p(fvDb);
        // Index of the "everyone" item. With users A, B, C the box has 4 items and posledni is 3;
        // source B with target 3 saves to indexes 0 and 2 and skips B itself.
        const int posledni = cil->count() - 1;
        if (uziv) {
            const QString login = zdroj->currentText();
            p.p_Load(0, login, T::tpUziv);
            if (cil->currentIndex() != posledni)
                p.p_Save(T::tpUziv, 0, cil->currentText());
            else
                for (int i = 0; i < posledni; ++i)
                    if (cil->itemText(i) != login) p.p_Save(T::tpUziv, 0, cil->itemText(i));
        } else {
            p.p_Load(fvList_Zdroj.at(zdroj->currentIndex()).toLongLong(), QString(), T::tpSklMisto);
            if (cil->currentIndex() != posledni)
                p.p_Save(T::tpSklMisto, fvList_Cil.at(cil->currentIndex()).toLongLong(), QString());
            else
                for (int i = 0; i < posledni; ++i) p.p_Save(T::tpSklMisto, fvList_Cil.at(i).toLongLong(), QString());
        }
        // Override cursors are stacked, so each path takes back the one set above, and does so
        // before its message box, which would otherwise appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        RIdiro::DA_BoxInfo(QStringLiteral("Kopírování proběhlo úspěšně."));
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        RIdiro::DA_BoxError(QStringLiteral("Při kopírování nastala chyba:\r\n\r\n") + QString::fromUtf8(e.what()));
    }
}
