/*
 * Shows the vehicle code-book as a list that can be filtered by carrier, edited and printed, and
 * returns the picked vehicle to the caller. OpenForm drives the whole course: Priprav stores the
 * carrier and sets the check boxes, Otevri builds the query from them and opens the data set, and
 * the dialog then runs. The grid, the edit dialog and the printing all work on the one data set
 * FSet, so its current row is the shared selection. Changes to the filter and confirmed edits go
 * through Otevri again, which restores the position by plate.
 */
#include "fEVuzL.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ADialog.h"
#include "ADBGrid.h"
#include "ActionGuard.h"
#include "DAdbtlm.h"
#include "DAlog.h"
#include "DAserver.h"
#include "Db.h"
#include "RIdiro.h"
#include "fEVuzLU.h"
#include "uDAVuzTisk.h"

std::function<int(TfrmEVuzL&)> TfrmEVuzL::OnExec;

namespace {

QString ico8(const db::DataSet& s) {
    const qint64 ico = s.asInt64(QStringLiteral("ICO"));
    // Pads to eight digits, 12345 to 00012345; a null, zero or negative number gives an empty
    // text.
    return ico > 0 ? QStringLiteral("%1").arg(ico, 8, 10, QLatin1Char('0')) : QString();
}

}  // namespace

TfrmEVuzL::TfrmEVuzL(db::Database* pDbCis, QWidget* pParent) : QDialog(pParent), FDb(pDbCis) {
    setWindowTitle(QStringLiteral("Číselník vozů"));
    db::Transaction* t = FDb->defaultTransaction();
    // Left open for the data set.
    if (!t->active()) t->start();
    FSet = std::make_unique<db::DataSet>(t);
    FSet->setName(QStringLiteral("setVozy"));
    // Kept without a where clause, because both Dotaz and the refresh statement append their own
    // to it.
    fvQry = QStringLiteral(
        "select V.KOD_SPZ, V.POPIS, V.TARA, V.NOSNOST, V.ID_SUB, V.POZN, V.DATUMCAS, S.NAZEV1, S.ICO, "
        "S.KOD_PRO, "
        "S.NUTS5, S.ID_SUBSID, S.TYPSUB, S.TYPZAR, S.RC1, S.RC2\n"
        "from VUZ V left join SUBJEKT S on S.ID_SUB = V.ID_SUB");
    FSet->setSelectSql(fvQry);
    FSet->setInsertSql(
        QStringLiteral("insert into VUZ (KOD_SPZ, POPIS, TARA, NOSNOST, ID_SUB, POZN) "
                       "values (:KOD_SPZ, :POPIS, :TARA, :NOSNOST, :ID_SUB, :POZN)"));
    // The row is found by the plate it had before the edit, so the plate itself, which identifies
    // the row, can be changed.
    FSet->setUpdateSql(
        QStringLiteral("update VUZ set KOD_SPZ = :KOD_SPZ, POPIS = :POPIS, TARA = :TARA, "
                       "NOSNOST = :NOSNOST, ID_SUB = :ID_SUB, POZN = :POZN where KOD_SPZ = :OLD_KOD_SPZ"));
    FSet->setDeleteSql(QStringLiteral("delete from VUZ where KOD_SPZ = :OLD_KOD_SPZ"));
    FSet->setRefreshSql(fvQry + QStringLiteral("\nwhere V.KOD_SPZ = :KOD_SPZ"));
    FSet->addCalculatedField(QStringLiteral("ICO8"), db::FieldType::VarChar, 8);
    FSet->addCalculatedField(QStringLiteral("PROVOZ"), db::FieldType::VarChar, 12);
    FSet->onCalcFields = [](db::DataSet& s) {
        s.setValue(QStringLiteral("ICO8"), ico8(s));
        const QString pro = s.asString(QStringLiteral("KOD_PRO"));
        // Establishment code "0" is shown as the seat; other codes are shown unchanged.
        s.setValue(QStringLiteral("PROVOZ"), pro == QLatin1String("0") ? QStringLiteral("sídlo") : pro);
    };

    auto* lay = new QVBoxLayout(this);
    auto* tl = new QHBoxLayout;
    btnNovy = new QPushButton(QStringLiteral("Nový záznam"), this);
    btnNovy->setShortcut(Qt::Key_Insert);
    btnZmen = new QPushButton(QStringLiteral("Změnit záznam"), this);
    btnZmen->setShortcut(Qt::Key_F4);
    btnSmaz = new QPushButton(QStringLiteral("Smazat záznam"), this);
    btnSmaz->setShortcut(Qt::Key_Delete);
    btnObnov = new QPushButton(QStringLiteral("Obnovit přehled"), this);
    btnObnov->setShortcut(Qt::Key_F5);
    btnHledej = new QPushButton(QStringLiteral("Hledání"), this);
    btnHledej->setShortcut(Qt::Key_F3);
    btnTisk = new QPushButton(QStringLiteral("Tisk seznamu"), this);
    btnTisk->setShortcut(Qt::Key_F7);
    for (QPushButton* b : {btnNovy, btnZmen, btnSmaz, btnObnov, btnHledej, btnTisk}) {
        // In a QDialog push buttons are auto-default, so Enter could press one of these. With that
        // off, Enter is left to keyPressEvent, which works with btnOk.
        b->setAutoDefault(false);
        tl->addWidget(b);
    }
    tl->addStretch();
    lay->addLayout(tl);
    lblInfo = new QLabel(this);
    lay->addWidget(lblInfo);
    auto* fl = new QHBoxLayout;
    chkFiltr = new QCheckBox(QStringLiteral("Filtrováno"), this);
    chkCeleIco = new QCheckBox(QStringLiteral("Zobrazit vozy celého IČO"), this);
    fl->addWidget(chkFiltr);
    fl->addWidget(chkCeleIco);
    fl->addStretch();
    lay->addLayout(fl);

    grdVozy = new TADBGrid(this);
    grdVozy->setObjectName(QStringLiteral("grdVozy"));
    grdVozy->dgRowSelect = true;
    grdVozy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVozy->AddColumn(QStringLiteral("KOD_SPZ"), QStringLiteral("RZ"));
    grdVozy->AddColumn(QStringLiteral("POPIS"), QStringLiteral("Popis"));
    grdVozy->AddColumn(QStringLiteral("TARA"), QStringLiteral("Tára [t]"));
    grdVozy->AddColumn(QStringLiteral("NAZEV1"), QStringLiteral("Dopravce"));
    grdVozy->AddColumn(QStringLiteral("ICO8"), QStringLiteral("IČO"));
    grdVozy->AddColumn(QStringLiteral("PROVOZ"), QStringLiteral("Provoz"));
    grdVozy->AddColumn(QStringLiteral("NUTS5"), QStringLiteral("ZÚJ"));
    grdVozy->SetFindField(QStringLiteral("KOD_SPZ"));
    grdVozy->setMinimumSize(760, 300);
    // Double click confirms like OK, and like OK it does nothing on an empty list, so there is a
    // row to return.
    grdVozy->OnDblClick = [this](TADBGrid&) {
        if (!FSet->isEmpty()) accept();
    };
    lay->addWidget(grdVozy, 1);
    PridejRadekOkStorno(this, lay, btnOk, btnStorno, true);

    guard::connect(DAlog::lcTransport(), btnNovy, &QPushButton::clicked, this, [this] { Novy(); });
    guard::connect(DAlog::lcTransport(), btnZmen, &QPushButton::clicked, this, [this] { Zmen(); });
    guard::connect(DAlog::lcTransport(), btnSmaz, &QPushButton::clicked, this, [this] { Smaz(); });
    guard::connect(DAlog::lcTransport(), btnObnov, &QPushButton::clicked, this, [this] { Otevri(); });
    guard::connect(DAlog::lcTransport(), btnHledej, &QPushButton::clicked, this,
                   [this] { grdVozy->DoFind(); });
    guard::connect(DAlog::lcTransport(), btnTisk, &QPushButton::clicked, this, [this] { Tisk(); });
    guard::connect(DAlog::lcTransport(), btnOk, &QPushButton::clicked, this, [this] {
        if (!FSet->isEmpty()) accept();
    });
    guard::connect(DAlog::lcTransport(), btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    // The two boxes are kept consistent: the whole IČO implies the filter, so clearing the filter
    // clears both, and ticking the whole IČO ticks both. The clicked signal is not sent by
    // setChecked, so the list is reopened once per click and Priprav can set the boxes without
    // running a query.
    guard::connect(DAlog::lcTransport(), chkFiltr, &QCheckBox::clicked, this, [this](bool on) {
        if (!on) chkCeleIco->setChecked(false);
        Otevri();
    });
    guard::connect(DAlog::lcTransport(), chkCeleIco, &QCheckBox::clicked, this, [this](bool on) {
        if (on) chkFiltr->setChecked(true);
        Otevri();
    });
}

TfrmEVuzL::~TfrmEVuzL() {
    // The data set is a member and is destroyed before the child widgets, which QWidget's
    // destructor deletes later. Detaching keeps the grid from holding a pointer to a destroyed
    // data set.
    grdVozy->SetDataSet(nullptr);
}

void TfrmEVuzL::Priprav(qint64 pIdDopr, bool pCeleIco, const QString& pPathPrn, const QString& pKodSpz) {
    fvIdDopr = pIdDopr;
    // Stays -1 when there is no carrier or its subject cannot be loaded. Otevri checks for a
    // positive value before loading that subject.
    fvIdDoprSid = -1;
    if (pIdDopr > 0) {
        DAdbtlm::TSubjekt s;
        if (DAdbtlm::DA_NactiSubjekt(FDb, s, pIdDopr)) fvIdDoprSid = s.uIdSubSid;
    }
    fvCeleIco = pCeleIco;
    fvPathPrn = pPathPrn;
    fvKodSpz = pKodSpz;
    chkFiltr->setChecked(pIdDopr > 0);
    chkCeleIco->setChecked(pCeleIco && pIdDopr > 0);
}

QString TfrmEVuzL::Dotaz() const {
    QString sql = fvQry;
    // The whole-IČO condition is tested first because both boxes are then ticked. Each branch has
    // its own parameter name, and Otevri repeats the same conditions to set the matching one;
    // change them together.
    if (fvIdDopr > 0 && chkCeleIco->isChecked())
        sql += QStringLiteral("\nwhere S.ID_SUBSID = :ID_SID");
    else if (fvIdDopr > 0 && chkFiltr->isChecked())
        sql += QStringLiteral("\nwhere V.ID_SUB = :ID_DOPR");
    const QString razeni = FSet->orderBy();
    if (!razeni.isEmpty()) sql += QStringLiteral("\nORDER BY ") + razeni;
    return sql;
}

void TfrmEVuzL::Otevri() {
    // Read before the data set is closed. The current row wins over fvKodSpz, which therefore
    // serves the first opening and a list that was empty.
    const QString spz =
        FSet->active() && !FSet->isEmpty() ? FSet->asString(QStringLiteral("KOD_SPZ")) : fvKodSpz;
    const bool grid = grdVozy->DataSet() != nullptr;
    // The grid is detached while the query changes and is attached again after opening.
    if (grid) grdVozy->SetDataSet(nullptr);
    FSet->close();
    FSet->setSelectSql(Dotaz());
    QString popis;
    DAdbtlm::TSubjekt sid;
    if (fvIdDopr > 0 && fvIdDoprSid > 0) DAdbtlm::DA_NactiSubjekt(FDb, sid, fvIdDoprSid);
    if (fvIdDopr > 0 && chkCeleIco->isChecked()) {
        // Set after setSelectSql, since the parameter belongs to the new statement, and before
        // open, which needs its value.
        FSet->setParam(QStringLiteral("ID_SID"), fvIdDoprSid);
        popis = QStringLiteral("všech subjektů s IČO %1").arg(sid.IcoAsString());
    } else if (fvIdDopr > 0 && chkFiltr->isChecked()) {
        FSet->setParam(QStringLiteral("ID_DOPR"), fvIdDopr);
        popis = QStringLiteral("subjektu %1").arg(sid.NazevNeboJmenoPrijmeni());
    } else {
        popis = QStringLiteral("všech subjektů");
    }
    lblInfo->setText(QStringLiteral("Zobrazeny vozy ") + popis);
    FSet->open();
    grdVozy->SetDataSet(FSet.get());
    // Only the first opening initialises the grid and its sorting; later ones keep the sort, which
    // Dotaz takes from the data set.
    if (!grid) {
        grdVozy->Loaded();
        grdVozy->SortInicialize(0, false);
    }
    if (!spz.isEmpty()) FSet->locate(QStringLiteral("KOD_SPZ"), spz);
}

void TfrmEVuzL::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    // Without a carrier there is nothing to filter by, and Dotaz ignores the boxes in that case
    // too.
    chkFiltr->setVisible(fvIdDopr > 0);
    chkCeleIco->setVisible(fvIdDopr > 0);
    btnTisk->setEnabled(!fvPathPrn.isEmpty());
    grdVozy->StretchColumns();
    grdVozy->setFocus();
}

bool TfrmEVuzL::Edituj(bool pNovy) {
    // The data set must be in insert or edit state before the dialog is created, as the dialog
    // works directly on this record. A new vehicle is given the list's carrier, an existing one
    // gets 0.
    if (pNovy)
        FSet->append();
    else
        FSet->edit();
    TfrmEVuzLU f(FSet.get(), pNovy ? fvIdDopr : 0, this);
    const bool ok = f.exec() == QDialog::Accepted;
    // Whatever the dialog left unposted is dropped here, so the list does not stay in an editing
    // state after a cancelled dialog.
    if (FSet->state() != db::DataSetState::Browse) FSet->cancel();
    if (ok) {
        fvKodSpz = FSet->asString(QStringLiteral("KOD_SPZ"));
        Otevri();
    }
    return ok;
}

void TfrmEVuzL::Novy() {
    Edituj(true);
}

void TfrmEVuzL::Zmen() {
    if (!FSet->isEmpty()) Edituj(false);
}

void TfrmEVuzL::Smaz() {
    if (FSet->isEmpty()) return;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Opravdu si přejete smazat vybraný záznam ?")) !=
        RIdiro::IDYES)
        return;
    try {
        FSet->remove();
        // The retaining commit makes the deletion permanent but keeps the transaction open for the
        // list.
        FSet->transaction()->commitRetaining();
    } catch (const std::exception&) {
        // A failed delete or commit is undone, again without ending the transaction, and the list
        // is read anew so that it matches the database.
        if (FSet->transaction()->active()) FSet->transaction()->rollbackRetaining();
        RIdiro::DA_BoxWarn(
            QStringLiteral("Záznam se nepodařilo odstranit.\r\nPravděpodobně má podřízené záznamy."));
        Otevri();
    }
}

void TfrmEVuzL::Tisk() {
    if (fvPathPrn.isEmpty() || FSet->isEmpty()) return;
    TDAVuzTisk::Tiskni(FSet.get(), fvPathPrn);
}

void TfrmEVuzL::keyPressEvent(QKeyEvent* pEvent) {
    if (!KlavesaTlacitkem(pEvent, btnOk)) QDialog::keyPressEvent(pEvent);
}

bool TfrmEVuzL::OpenForm(db::Database* dbCis, QString& pKodSPZ, QString& pPopis, qint64& pIdDopr,
                         double& pTara, double& pNosnost, const QString& pPathPrn, bool pCeleIco) {
    // Returns false before a window is created when there is no connection object or
    // DA_CheckConnected returns true.
    if (!dbCis || DAserver::DA_CheckConnected(dbCis)) return false;
    TfrmEVuzL f(dbCis);
    f.Priprav(pIdDopr, pCeleIco, pPathPrn, pKodSPZ);
    f.Otevri();
    const int r = OnExec ? OnExec(f) : f.exec();
    // The reference parameters are written only past this point, so after a false result the
    // caller still has its input values. The list is checked again because OnExec can accept an
    // empty one.
    if (r != QDialog::Accepted || f.DataSet()->isEmpty()) return false;
    const db::DataSet& s = *f.DataSet();
    pKodSPZ = s.asString(QStringLiteral("KOD_SPZ"));
    pPopis = s.asString(QStringLiteral("POPIS"));
    pTara = s.value(QStringLiteral("TARA")).toDouble();
    pNosnost = s.value(QStringLiteral("NOSNOST")).toDouble();
    // On input this was the carrier to filter by; on output it is the chosen vehicle's own
    // subject, which can differ when the list was shown unfiltered or for the whole IČO.
    pIdDopr = s.isNull(QStringLiteral("ID_SUB")) ? 0 : s.asInt64(QStringLiteral("ID_SUB"));
    return true;
}
