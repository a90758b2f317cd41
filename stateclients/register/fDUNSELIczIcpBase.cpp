/*
 * Runs a modal window in which the user picks one record of the register. OpenFormZ checks the
 * register, creates the window through the given factory, opens a connection of the window's own,
 * loads the master and shows the window or a message that nothing was found. Derived classes
 * supply the query, the header text and the copying of the chosen row, and extend the hooks that
 * OtevriMaster calls. The buttons, the keys and the double click end in done, which takes over the
 * selection and saves the layout. The main database stays the caller's.
 */
#include "fDUNSELIczIcpBase.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "DACisla.h"
#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAdunsel.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"

void TDUNSELAdresa::Clear() {
    *this = TDUNSELAdresa();
}

std::function<int(TfrmDUNSELIczIcpBase&)> TfrmDUNSELIczIcpBase::OnExecModal;

namespace {

// The operator's name: the seat in SUBJEKT of the framework's databases, else FIRMA.
TGetNazevEvent nazevFunkce(db::Database* pDbMain) {
    // Without a main database the function is left empty, which NazevProvozovatele tests before
    // calling it.
    if (!pDbMain) return {};
    // The kind of database is told from its file name in lower case, once, when the function is
    // made. The connection itself is passed at each call.
    const QString file = QFileInfo(pDbMain->databaseFile()).fileName().toLower();
    const bool subjekt = file.contains(QLatin1String("dbtlm")) || file.contains(QLatin1String("dbimex"));
    return [subjekt](db::Database* pDb, const QVariant& pIco) -> QString {
        if (!pDb || !pDb->connected()) return QString();
        try {
            db::Transaction* t = pDb->defaultTransaction();
            // Left open: a reader leaves the transaction to its owner.
            if (!t->active()) t->start();
            db::Query q(t);
            if (subjekt) {
                q.setSql(QStringLiteral("SELECT NAZEV1 FROM SUBJEKT WHERE ICO = :ICO AND ID_SUB = ID_SUBSID"));
                bool ok = false;
                // SUBJEKT is searched by number, so "00123456" becomes 123456. FIRMA below is
                // searched by the text, leading zeros included.
                const qint64 ico = pIco.toString().trimmed().toLongLong(&ok);
                if (!ok) return QString();
                q.setParam(QStringLiteral("ICO"), ico);
            } else {
                q.setSql(QStringLiteral("SELECT FIR_NAZEV FROM FIRMA WHERE FIR_KOD = :ICO AND FIR_PRO = '0'"));
                q.setParam(QStringLiteral("ICO"), pIco.toString());
            }
            q.execQuery();
            return q.eof() ? QString() : q.asString(0);
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Název firmy nelze načíst z DUNSEL"));
            // The name only decorates the header and the messages.
            return QString();
        }
    };
}

}  // namespace

// Builds the common panels, which derived constructors extend, and leaves the database closed;
// OpenFormZ names and opens it later. The connection comes first because the transaction takes its
// pointer, and the master set then takes the transaction's.
TfrmDUNSELIczIcpBase::TfrmDUNSELIczIcpBase(QWidget* pParent) : TADialog(pParent) {
    setWindowTitle(QStringLiteral("Vyhledání v databázi DUNSEL"));
    setMinimumSize(640, 480);
    setSizeGripEnabled(true);
    pDB = std::make_unique<db::Database>();
    pTr = std::make_unique<db::Transaction>(pDB.get());
    pDB->setDefaultTransaction(pTr.get());
    pSetMaster = std::make_unique<db::DataSet>(pTr.get());
    pSetMaster->setName(QStringLiteral("pSetMaster"));

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    pnlTitle = new QLabel(QStringLiteral("DUNSEL databáze"), this);
    QFont f = pnlTitle->font();
    f.setBold(true);
    pnlTitle->setFont(f);
    pnlTitle->setAlignment(Qt::AlignCenter);
    pnlTitle->setStyleSheet(QStringLiteral("QLabel { background: #808080; color: white; padding: 4px; }"));
    lay->addWidget(pnlTitle);
    pnlIco = new QLabel(QStringLiteral("(IČO)"), this);
    pnlIco->setContentsMargins(6, 2, 6, 2);
    lay->addWidget(pnlIco);
    pnlToolTop = new QWidget(this);
    auto* tool = new QHBoxLayout(pnlToolTop);
    tool->setContentsMargins(6, 0, 6, 0);
    // The stretch pushes the record count to the right and leaves room on the left for controls of
    // derived windows.
    tool->addStretch();
    lblPocetZaznamu = new QLabel(QStringLiteral("Počet záznamů: 0"), pnlToolTop);
    tool->addWidget(lblPocetZaznamu);
    lay->addWidget(pnlToolTop);

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    grdMaster = new TADBGrid20(splitter);
    grdMaster->setObjectName(QStringLiteral("grdMaster"));
    grdMaster->ReadOnly = true;
    grdMaster->dgRowSelect = true;
    grdMaster->ColumnsSort = true;
    grdMaster->DoLocate = true;
    grdMaster->installEventFilter(this);
    // A double click accepts the current row; with the master closed there is nothing to accept,
    // so it counts as a cancel.
    grdMaster->OnDblClick = [this](TADBGrid20&) { done(pSetMaster->active() ? Accepted : Rejected); };
    pnlBottom = new QWidget(splitter);
    pnlBottom->setMinimumHeight(60);
    auto* bottom = new QVBoxLayout(pnlBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(grdMaster);
    splitter->addWidget(pnlBottom);
    // Extra height goes to the master grid, while the lower panel keeps its size.
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({300, 129});
    lay->addWidget(splitter, 1);

    pnlButtons = new QWidget(this);
    auto* buttons = new QHBoxLayout(pnlButtons);
    buttons->addStretch();
    btnOk = new QPushButton(QStringLiteral("OK (F12)"), pnlButtons);
    btnStorno = new QPushButton(QStringLiteral("Storno"), pnlButtons);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnStorno);
    lay->addWidget(pnlButtons);
    guard::connect(DAlog::lcStateClients(), btnOk, &QPushButton::clicked, this, [this] { done(Accepted); });
    guard::connect(DAlog::lcStateClients(), btnStorno, &QPushButton::clicked, this,
                   [this] { done(Rejected); });
    resize(760, 480);
    fvVyber.Clear();
    fvFormDesign.Init();
    fvFormDesign.FormDesign = true;
    fvFormDesign.GridColumns = false;
}

// The grid outlives pSetMaster, because child widgets are deleted later by the QWidget destructor,
// so it is detached first. The transaction is committed after the set is closed and before the
// connection ends. The exceptions are caught because one leaving a destructor would end the
// program.
TfrmDUNSELIczIcpBase::~TfrmDUNSELIczIcpBase() {
    grdMaster->SetDataSet(nullptr);
    if (pSetMaster->active()) pSetMaster->close();
    try {
        if (pTr->active()) pTr->commit();
        if (pDB->connected()) pDB->close();
    } catch (const std::exception&) {
        // The connection only read; nothing is lost when it cannot end cleanly.
    }
}

void TfrmDUNSELIczIcpBase::NastavSloupce(const QList<QPair<QString, QString>>& pSloupce) {
    for (const auto& c : pSloupce) grdMaster->Columns().Add(c.first, c.second);
    grdMaster->Loaded();
}

void TfrmDUNSELIczIcpBase::SloupecViditelny(const QString& pField, bool pVisible) {
    // A column that the window kind does not have is ignored.
    if (TAColumn* c = grdMaster->p_GetColumn(pField)) c->SetVisible(pVisible);
}

// The queries of the window kinds differ, so a field that is not in the current one is skipped.
void TfrmDUNSELIczIcpBase::PopisyPoli() {
    static const struct {
        const char *field, *caption;
    } popisy[] = {{"ICO", "IČO"},   {"ICP", "IČP"}, {"ULICE", "Ulice"}, {"OBEC", "Obec"},
                  {"PSC", "PSČ"},   {"ZUJ", "ZÚJ"}, {"ICZ", "IČZ"},     {"PLATNOST_OD", "Platnost od"},
                  {"PLATNOST_DO", "Platnost do"}};
    for (const auto& p : popisy) {
        const int i = pSetMaster->fieldIndex(QString::fromLatin1(p.field));
        if (i >= 0) pSetMaster->field(i).displayName = QString::fromUtf8(p.caption);
    }
}

QString TfrmDUNSELIczIcpBase::NazevProvozovatele() const {
    return fvGetNazev ? fvGetNazev(fvDbMain, fvIco) : QString();
}

// Joins the operator and the identifier with a comma when both apply, as in "Provozovatel: X (IČO:
// 00123456), " followed by the kind's own text. It relies on fvFiltrIco matching the current
// query, so OtevriMaster calls it after GetMasterSql.
void TfrmDUNSELIczIcpBase::ObnovHlavicku() {
    QString text;
    if (fvFiltrIco) text = QStringLiteral("Provozovatel: %1 (IČO: %2)").arg(NazevProvozovatele(), fvIco);
    if (DetailniRezim() ||
        ((fvOtevreni == oDefault || fvOtevreni == oProvozovatelBezICZ) && !fvPresetId.isEmpty())) {
        const QString id = HlavickaIdentifikatoru();
        if (!id.isEmpty()) {
            if (!text.isEmpty()) text += QStringLiteral(", ");
            text += id;
        }
    }
    pnlIco->setText(text);
}

// Can be called repeatedly; each call rebuilds the SQL from the current state of the window.
// PoOtevreniMasteru comes last because derived windows read the master row in it.
void TfrmDUNSELIczIcpBase::OtevriMaster() {
    if (pSetMaster->active()) pSetMaster->close();
    pSetMaster->setSelectSql(GetMasterSql());
    // The conditions in the SQL are optional, so a parameter is set only when the text contains
    // it.
    const QStringList params = pSetMaster->paramNames();
    if (params.contains(QStringLiteral("ICO"))) pSetMaster->setParam(QStringLiteral("ICO"), fvIco);
    if (params.contains(QStringLiteral("ICZ"))) pSetMaster->setParam(QStringLiteral("ICZ"), fvPresetId);
    pSetMaster->open();
    PopisyPoli();
    if (grdMaster->DataSet() != pSetMaster.get()) grdMaster->SetDataSet(pSetMaster.get());
    ObnovHlavicku();
    PoOtevreniMasteru();
}

void TfrmDUNSELIczIcpBase::PoOtevreniMasteru() {
    int count = 0;
    try {
        // A failed count is logged and shown as 0, and the window still opens.
        count = pSetMaster->recordCount();
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcStateClients(), QStringLiteral("Počet záznamů nelze zjistit"));
        count = 0;
    }
    lblPocetZaznamu->setText(QStringLiteral("Počet záznamů: %1").arg(DAFormatSettings::FormatCount(count)));
}

// The format of the preset identifier decides whether the text speaks of a trader, a store or a
// facility; anything that is neither IČOB nor IČS is treated as an IČZ.
QString TfrmDUNSELIczIcpBase::NenalezenoText(const QString& pNazev, const QString& pVerze) const {
    const QString& id = fvPresetId;
    QString sNazvem, bezNazvu;
    if (RIdiro::DA_IsIcobFormat(id)) {
        sNazvem = QStringLiteral("Pro subjekt %1 nebyl v databázi DUNSEL %2 nalezen obchodník s IČOB %3");
        bezNazvu = QStringLiteral("Pro tento subjekt nebyl v databázi DUNSEL %1 nalezen obchodník s IČOB %2");
    } else if (RIdiro::DA_IsIcsFormat(id)) {
        sNazvem = QStringLiteral("Pro subjekt %1 nebyl v databázi DUNSEL %2 nalezen sklad s IČS %3");
        bezNazvu = QStringLiteral("Pro tento subjekt nebyl v databázi DUNSEL %1 nalezen sklad s IČS %2");
    } else {
        sNazvem = QStringLiteral("Pro subjekt %1 nebylo v databázi DUNSEL %2 nalezeno zařízení s IČZ %3");
        bezNazvu = QStringLiteral("Pro tento subjekt nebylo v databázi DUNSEL %1 nalezeno zařízení s IČZ %2");
    }
    // The two templates number their places differently: the version is %2 with a name and %1
    // without it. Passing all values in one arg call fills them in a single pass, so a percent
    // sign in the name is not taken for a place.
    return pNazev.isEmpty() ? bezNazvu.arg(pVerze, id) : sNazvem.arg(pNazev, pVerze, id);
}

// Returns true only when the user accepted a row, and pVyber then holds it. pVyber is also an
// input, carrying the preset identifiers and the subject.
bool TfrmDUNSELIczIcpBase::OpenFormZ(const TVytvorFormular& pVytvor, const QString& pIco, quint16 pRok,
                                     db::Database* pDbDunsel, db::Database* pDbMain, TDUNSELAdresa& pVyber,
                                     TDunselIczOtevreni pOtevreni, const QString& pNazev, const QString& pKraj) {
    QString error;
    if (!DAdunsel::DunselOtevrit(pDbDunsel, error)) {
        DAdunsel::DunselInfoOpen();
        return false;
    }
    if (!DAdunsel::DunselObsahujeIczIcp(pDbDunsel, true)) return false;

    std::unique_ptr<TfrmDUNSELIczIcpBase> w(pVytvor());
    // These values must be copied before pVyber is cleared below.
    w->fvOtevreni = pOtevreni;
    w->fvPresetId = pVyber.ICZ_ICOB_ICS;
    w->fvPresetIcp = pVyber.ICP;
    w->fvIdSub = pVyber.ID_SUB;
    w->fvFirKod = pVyber._FirKod;
    w->fvFirPro = pVyber._FirPro;
    w->fvFirZuj = pVyber._FirZuj;
    w->fvKraj = pKraj;

    // The window reads through its own connection to the same database, so closing it does not end
    // the caller's transaction.
    w->pDB->setDatabaseName(pDbDunsel->databaseName());
    w->pDB->setParams(pDbDunsel->params());
    w->pDB->open();
    w->pTr->start();

    const QString ico = pIco.trimmed();
    // The IČO is padded to eight digits, "123456" to "00123456". A blank one leaves fvIco empty,
    // which means no operator was given.
    if (!ico.isEmpty()) w->fvIco = ico.rightJustified(8, QLatin1Char('0'));
    w->fvRok = pRok;
    w->fvDbMain = pDbMain;
    w->fvGetNazev = nazevFunkce(pDbMain);

    // From here on, a cancel or an empty result gives the caller an empty selection. If the
    // register could not be used above, pVyber keeps its input values.
    pVyber.Clear();
    w->OtevriMaster();

    // The master is tested before the window is shown, so these modes end with a message alone. In
    // the other modes an empty list is shown.
    if (w->pSetMaster->isEmpty()) {
        QString verze;
        DAdunsel::DunselVerze(pDbDunsel, verze);
        if (w->DetailniRezim()) {
            RIdiro::DA_BoxWarn(w->NenalezenoText(pNazev, verze));
            return false;
        }
        if (pOtevreni == oDetailProvozovny) {
            RIdiro::DA_BoxWarn(
                pNazev.isEmpty()
                    ? QStringLiteral("Pro tento subjekt nebyla v databázi DUNSEL %1 nalezena provozovna s IČP %2")
                          .arg(verze, w->fvPresetIcp)
                    : QStringLiteral("Pro subjekt %1 nebyla v databázi DUNSEL %2 nalezena provozovna s IČP %3")
                          .arg(pNazev, verze, w->fvPresetIcp));
            return false;
        }
        if (pOtevreni == oProvozovatelBezICZ) {
            RIdiro::DA_BoxWarn(pNazev.isEmpty()
                                   ? QStringLiteral("Provozovatel nemá v DUNSEL evidováno žádné zařízení.")
                                   : QStringLiteral("Provozovatel: %1 nemá v DUNSEL evidováno žádné zařízení.").arg(pNazev));
            return false;
        }
    }

    const int r = w->exec();
    // Accepting an empty list counts as no choice.
    const bool ok = r == Accepted && w->pSetMaster->active() && !w->pSetMaster->isEmpty();
    if (ok) pVyber = w->fvVyber;
    return ok;
}

void TfrmDUNSELIczIcpBase::Zobrazeni() {
    if (DetailniRezim()) {
        resize(width(), 510);
        // The lower panel gets 230 and the master the rest, but at least 100: a height of 400
        // splits into 170 and 230. The value 400 stands in while the splitter has no height yet.
        const int total = splitter->height() > 0 ? splitter->height() : 400;
        splitter->setSizes({qMax(100, total - 230), 230});
        btnStorno->hide();
    }
    // Tells done that the layout was loaded and may be saved.
    fvRozvrzeniNacteno = true;
    TFormDesign::p_LoadDesign(this, fvFormDesign, PriponaRozvrzeni());
}

// The detail and checking modes keep layouts of their own, so the size set for the detail does not
// overwrite the one of the ordinary list. The remaining modes share the one without a suffix.
QString TfrmDUNSELIczIcpBase::PriponaRozvrzeni() const {
    switch (fvOtevreni) {
        case oDetailZarizeni:
            return QStringLiteral("Detail");
        case oKontrolaPovoleneOdpady:
            return QStringLiteral("KonPovOdp");
        default:
            return QString();
    }
}

int TfrmDUNSELIczIcpBase::exec() {
    return ModalniBeh(OnExecModal, "TfrmDUNSELIczIcpBase: no display, the window is not shown");
}

// Enter, F12 and Escape go straight to done, whichever control has the focus when the key reaches
// the window.
void TfrmDUNSELIczIcpBase::keyPressEvent(QKeyEvent* pEvent) {
    switch (pEvent->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_F12:
            done(Accepted);
            return;
        case Qt::Key_Escape:
            done(Rejected);
            return;
        default:
            QDialog::keyPressEvent(pEvent);
    }
}

bool TfrmDUNSELIczIcpBase::eventFilter(QObject* pObject, QEvent* pEvent) {
    // Key preview: the window's keys reach it before the grid takes them.
    if (pObject == grdMaster && pEvent->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(pEvent);
        switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_F12:
            case Qt::Key_Escape:
                // Returning true after this call keeps the grid from handling the same key again.
                // Other keys continue to the grid.
                keyPressEvent(k);
                return true;
            default:
                break;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

// The selection is taken first, while the master still stands on the chosen row. The layout is
// saved on cancel too, under the suffix it was loaded with; a window whose layout was never loaded
// does not overwrite the stored one.
void TfrmDUNSELIczIcpBase::done(int pResult) {
    if (pResult == Accepted) PrevezmiVyber();
    // A window that was shown leaves its layout for the next time.
    if (fvRozvrzeniNacteno) TFormDesign::p_SaveDesign(this, fvFormDesign, PriponaRozvrzeni());
    TADialog::done(pResult);
}
