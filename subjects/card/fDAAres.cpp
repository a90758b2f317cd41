/*
 * Compares the DIČ stored with subjects against the ARES register and, after a question to the
 * user, writes the register's value back to the subject. The static entry points create the dialog
 * on the stack, and p_Inicializace has to set the condition, the user and the query before a check
 * can run. A check takes a lock stored in the database, asks ARES row by row within a daily limit,
 * and puts what it finds into the in-memory table setProblemy. Corrections and ticking then work
 * on the current row of that table; the bulk ones gather bookmarks through p_Radky first, because
 * a corrected row leaves the table. fvProvedenaZmena tells the caller of the dialog whether a DIČ
 * was written.
 */
#include "fDAAres.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "ADBGrid20.h"
#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAdbtlm.h"
#include "DAerror.h"
#include "DAlog.h"
#include "DAoffice.h"
#include "DAwait.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "TransactionGuard.h"
#include "uGlobalEventHandler.h"

std::function<void(TfrmDAAres&)> TfrmDAAres::OnShown;

namespace {

const QString kAres = QStringLiteral("ARES");
// The lock and the day's count are stored under this one user name, so everybody working with the
// database shares them. They differ only in the last key, Uzamceno or Dotazu.
const QString kUzivatel = QStringLiteral("EVERYBODY");
const QString kKodProg = QStringLiteral("TLM");
const QString kSekce = QStringLiteral("ARES");
const QString kUzamceno = QStringLiteral("Uzamceno");
const QString kDotazu = QStringLiteral("Dotazu");

QString waitText() { return QStringLiteral("Kontrola DIČ dle %1...").arg(kAres); }

// The error's description goes through its setter, which ends the text with ".".
void setPopis(DAdunsel::TAresError& pError, const QString& pText) {
    pError.SetPopis(pText.endsWith(QLatin1Char('.')) ? pText.chopped(1) : pText);
}

// Day stamp of the query count. p_ZapisPocetDotazu writes it and p_PocetDotazu compares with it,
// so both have to go through this function to get the same date format.
QString dnesText() { return QDate::currentDate().toString(DAFormatSettings::SystemFormat().ShortDateFormat); }

// The findings table lives in memory: an empty select of typed columns, and write
// statements that do nothing, so that rows added, changed and removed stay in the
// data set's buffer only.
const char* const cSqlProblemy =
    "select cast(null as varchar(20)) as ICO, cast(null as varchar(20)) as DIC, "
    "cast(null as varchar(300)) as NAZEV, cast(null as varchar(10)) as ZUJ, cast(null as varchar(300)) as OBEC, "
    "cast(null as varchar(20)) as DIC_ARES, cast(null as varchar(300)) as PROBLEM, "
    "cast(null as boolean) as \"CHECK\", cast(null as integer) as STAV, cast(null as bigint) as ID_SUB "
    "from RDB$DATABASE where 1 = 0";
const char* const cSqlNic = "execute block as begin end";

struct Sloupec {
    const char *field, *title;
};
// Used twice: for the grid's columns and for the captions of the data set's fields. Each field
// name must therefore match a column alias in cSqlProblemy. CHECK, STAV and ID_SUB are left out on
// purpose, as they are working columns that the user does not see.
const Sloupec cSloupce[] = {{"ICO", "IČO"},  {"DIC", "DIČ"},   {"NAZEV", "Název"},         {"ZUJ", "ZÚJ"},
                            {"OBEC", "Obec"}, {"DIC_ARES", "DIČ dle ARES"}, {"PROBLEM", "Problém"}};

// A null CHECK counts as not ticked.
bool jeZaskrtnut(const db::DataSet& ds) {
    const QVariant v = ds.value(QStringLiteral("CHECK"));
    return !v.isNull() && v.toBool();
}

// Closes the wait window when the check ends, whatever happens.
struct WaitGuard {
    // The window may be closed already, since p_NactiDic and the check close it before they show a
    // message; hence the test.
    ~WaitGuard() {
        if (DAwait::DA_WaitIsShowing()) DAwait::DA_WaitClose();
    }
};

}  // namespace

TfrmDAAres::TfrmDAAres(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmDAAres"));
    setWindowTitle(QStringLiteral("Kontrola dle ARES"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    // Each action is also added to the dialog itself, so its shortcut works in the whole window
    // even when the action sits in a drop-down menu. An action without a key is left without a
    // shortcut.
    auto mk = [this](const QString& pCaption, const QKeySequence& pKey = QKeySequence()) {
        auto* a = new QAction(pCaption, this);
        a->setToolTip(pCaption);
        if (!pKey.isEmpty()) a->setShortcut(pKey);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    aKontrola = mk(QStringLiteral("Kontrola DIČ"));
    aOprava = mk(QStringLiteral("Oprava záznamu"), QKeySequence(Qt::Key_F4));
    aOpravaNeshodnych = mk(QStringLiteral("Oprava neshodných DIČ"));
    aOpravaOznacenych = mk(QStringLiteral("Oprava označených záznamů"));
    aSelect = mk(QStringLiteral("Označení/Odznačení záznamu"), QKeySequence(Qt::Key_F11));
    aSelectIco = mk(QStringLiteral("Označení záznamů dle IČ"));
    aSelectAll = mk(QStringLiteral("Označení všech záznamů"), QKeySequence(Qt::CTRL | Qt::Key_F11));
    aUnSelectAll = mk(QStringLiteral("Odznačení všech záznamů"), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    aExportXls = mk(QStringLiteral("Export dat do MS Excel"));
    aExportOoc = mk(QStringLiteral("Export dat do OO Calc"));
    guard::connect(DAlog::lcSubjects(), aKontrola, &QAction::triggered, this, &TfrmDAAres::aKontrolaExecute);
    guard::connect(DAlog::lcSubjects(), aOprava, &QAction::triggered, this, &TfrmDAAres::aOpravaExecute);
    guard::connect(DAlog::lcSubjects(), aOpravaNeshodnych, &QAction::triggered, this,
                   &TfrmDAAres::aOpravaNeshodnychExecute);
    guard::connect(DAlog::lcSubjects(), aOpravaOznacenych, &QAction::triggered, this,
                   &TfrmDAAres::aOpravaOznacenychExecute);
    guard::connect(DAlog::lcSubjects(), aSelect, &QAction::triggered, this, &TfrmDAAres::aSelectExecute);
    guard::connect(DAlog::lcSubjects(), aSelectIco, &QAction::triggered, this,
                   &TfrmDAAres::aSelectIcoExecute);
    guard::connect(DAlog::lcSubjects(), aSelectAll, &QAction::triggered, this,
                   &TfrmDAAres::aSelectAllExecute);
    guard::connect(DAlog::lcSubjects(), aUnSelectAll, &QAction::triggered, this,
                   &TfrmDAAres::aUnSelectAllExecute);
    guard::connect(DAlog::lcSubjects(), aExportXls, &QAction::triggered, this,
                   &TfrmDAAres::aExportXlsExecute);
    guard::connect(DAlog::lcSubjects(), aExportOoc, &QAction::triggered, this,
                   &TfrmDAAres::aExportOocExecute);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(aKontrola);
    // The drop-down buttons: the first action is the button's own.
    auto rozbal = [this, bar](QAction* pHlavni, std::initializer_list<QAction*> pDalsi) {
        auto* b = new QToolButton(bar);
        b->setDefaultAction(pHlavni);
        b->setPopupMode(QToolButton::MenuButtonPopup);
        auto* m = new QMenu(b);
        m->addAction(pHlavni);
        for (QAction* a : pDalsi) m->addAction(a);
        b->setMenu(m);
        bar->addWidget(b);
    };
    rozbal(aOprava, {aOpravaNeshodnych, aOpravaOznacenych});
    rozbal(aSelect, {aSelectIco, aSelectAll, aUnSelectAll});
    rozbal(aExportXls, {aExportOoc});
    lay->addWidget(bar);

    grdProblemy = new TADBGrid20(this);
    grdProblemy->setObjectName(QStringLiteral("grdProblemy"));
    grdProblemy->ReadOnly = true;
    grdProblemy->dgRowSelect = true;
    // The table is in memory: a title click sorts its rows, not the select.
    grdProblemy->ColumnsSort = false;
    grdProblemy->NastaveniSloupcuPovoleno = false;
    for (const Sloupec& s : cSloupce) grdProblemy->Columns().Add(QString::fromLatin1(s.field), QString::fromUtf8(s.title));
    grdProblemy->Loaded();
    // nertaSortAsc remembers whether the last sort was ascending; before the first click it is
    // unset and reads as false. A click on the active column after an ascending sort turns the
    // order round, and any other click sorts ascending. Repeated clicks on one column thus
    // alternate between ascending and descending.
    grdProblemy->OnTitleClick = [](TADBGrid20& g, TAColumn* c) {
        if (!c || !g.DataSet() || !g.DataSet()->active()) return;
        const bool desc = g.AktivColumn() == c->FieldName() && g.property("nertaSortAsc").toBool();
        g.DataSet()->sortBy({c->FieldName()}, {desc});
        g.setProperty("nertaSortAsc", !desc);
    };
    // Ticked rows are drawn as the grid's marked rows (yellow background); the marks
    // are the column CHECK of the memory table, no mark table of the database.
    grdProblemy->TlmSelection().Pouzij = true;
    // The marks are plain values in CHECK, which p_Zaskrtni writes and the correction of ticked
    // rows reads. Renaming the column means changing the select, this line and those methods
    // together.
    grdProblemy->TlmSelection().KontrolujHromadneOperace = false;
    grdProblemy->TlmSelection().SloupecOznacujiciVyber = QStringLiteral("CHECK");
    lay->addWidget(grdProblemy, 1);

    StatusBar1 = new QStatusBar(this);
    lblPocet = new QLabel(StatusBar1);
    lblDotazy = new QLabel(StatusBar1);
    StatusBar1->addWidget(lblPocet);
    StatusBar1->addWidget(lblDotazy, 1);
    lay->addWidget(StatusBar1);

    // Created without a parent, so the destructor has to delete it. It gets its transaction and
    // its statements only in p_OtevriProblemy, when the first check starts.
    setProblemy = new db::DataSet();
    setProblemy->setName(QStringLiteral("setProblemy"));
    resize(1000, 550);
}

TfrmDAAres::~TfrmDAAres() {
    // The grid is a child widget and is destroyed only after this body has run, so it must let go
    // of the data set before the data set is deleted. The transaction m_memTr is a member and also
    // outlives the body, so it still exists while setProblemy is being deleted.
    grdProblemy->SetDataSet(nullptr);
    delete setProblemy;
    delete fvQry;
}

// --- Entry points -------------------------------------------------------------------

bool TfrmDAAres::p_KontrolaDic(db::Database* pDb) {
    // The condition takes subjects with a positive IČ that the logged-in user has in SUB_VYBER.
    // Nothing is checked on opening: the user starts the check from the toolbar. The result is
    // true when at least one DIČ was written while the dialog was open.
    TfrmDAAres f(QApplication::activeWindow());
    f.p_Inicializace(pDb, QStringLiteral("(S.ICO is not null) and (S.ICO > 0) and (SV.UZIV = :UZIV)"), QString());
    f.exec();
    return f.fvProvedenaZmena;
}

bool TfrmDAAres::p_OpravaDic(qint64 pIdSub, db::Database* pDb) {
    // The dialog is never shown here; it only lends its check and its correction to a single
    // subject.
    TfrmDAAres f(QApplication::activeWindow());
    f.p_Inicializace(pDb, QStringLiteral("(S.ID_SUB = %1)").arg(pIdSub), QString());
    f.aKontrolaExecute();
    // The table is not open when the lock was refused, and it is empty when the DIČ agrees. In
    // both cases no question is asked and the method returns false.
    if (f.setProblemy->active() && f.setProblemy->recordCount() == 1) {
        f.setProblemy->first();
        f.aOpravaExecute();
    }
    return f.fvProvedenaZmena;
}

std::unique_ptr<DAdunsel::TAresVysledekDic> TfrmDAAres::p_GetDic(const QString& pIco, db::Database* pDb) {
    TfrmDAAres f(QApplication::activeWindow());
    // Declared before the wait window is shown, so the window is closed on return and also when
    // the lookup throws.
    WaitGuard wait;
    // No condition is needed, as this path reads one IČ directly and does not run the check's
    // select. It touches neither the lock nor the day's count.
    f.p_Inicializace(pDb, QString(), QString());
    DAwait::DA_WaitShow(waitText(), QString());
    return f.p_NactiDic(pIco, true, true, true);
}

void TfrmDAAres::p_Inicializace(db::Database* pDb, const QString& pSqlWhereAres, const QString& pSqlWhere2) {
    Q_UNUSED(pSqlWhere2);
    // Becomes the where part of the check's select. It may contain the parameter :UZIV, which the
    // check then fills with the login name.
    fvSqlWhereAres = pSqlWhereAres;
    fvUserLogin = TGeh::UserLogin(true);
    fvProvedenaZmena = false;
    delete fvQry;
    // Cleared before the new query is fetched: if GetQuery throws, the destructor would otherwise
    // delete the old object a second time.
    fvQry = nullptr;
    fvQry = DIdedi::TDASqlQry::GetQuery(pDb, nullptr);
    m_db = pDb;
}

void TfrmDAAres::showEvent(QShowEvent* pEvent) {
    QDialog::showEvent(pEvent);
    grdProblemy->setFocus();
    // The callback runs from the event loop, once the show event has been finished. It is tested
    // again inside the timer because it may have been cleared in the meantime.
    if (OnShown)
        QTimer::singleShot(0, this, guard::wrap(this, DAlog::lcSubjects(), [this] {
                               if (OnShown) OnShown(*this);
                           }));
}

void TfrmDAAres::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// --- ARES ---------------------------------------------------------------------------

std::unique_ptr<DAdunsel::TAresVysledekDic> TfrmDAAres::p_NactiDic(const QString& pIco, bool pInfo, bool pPadIco,
                                                                    bool pErrors) {
    // The result object exists in every case, so callers read Dic and AresError without a null
    // test. An empty IČ gives an empty DIČ and sends no request.
    auto vysledek = std::make_unique<DAdunsel::TAresVysledekDic>();
    if (pIco.isEmpty()) return vysledek;
    std::unique_ptr<DAdunsel::TAresReadJsonVysledek> odpoved = DAdunsel::AresReadJson(
        pIco, DAdunsel::AresBaseUrl() + QLatin1String(DAdunsel::ARES_PATH_EKONOMICKE_SUBJEKTY), pPadIco);
    // A reference into the result: whatever is written to chyba below reaches the caller through
    // AresError.
    DAdunsel::TAresError& chyba = *vysledek->AresError;
    chyba.Assign(*odpoved->AresError);

    // There are three ways out. A usable answer is parsed, an answer with an error text is
    // reported as the flags allow, and an answer with neither is returned silently with an empty
    // DIČ.
    if (!odpoved->Error && !odpoved->Json.isEmpty()) {
        try {
            DAdunsel::TAresSubjektInfo info;
            clJsonSerializerBase::FromJson(odpoved->Json, info);
            // A subject without a DIČ is not a failure of the lookup. The explanation is stored in
            // the result for the caller and shown only when pInfo is set.
            vysledek->Dic = info.p_GetDic();
            if (vysledek->Dic.isEmpty()) {
                setPopis(chyba, QStringLiteral("Daný subjekt nemá v registru %1 uvedeno DIČ.").arg(kAres));
                chyba.SetSubKod(QStringLiteral("Tento subjekt pravděpodobně není plátce DPH."));
                if (pInfo) {
                    // The wait window goes first, so that it is not left open while the modal
                    // message waits for an answer. The same order is kept at the other messages.
                    DAwait::DA_WaitClose();
                    RIdiro::DA_BoxInfo(QStringLiteral("Daný subjekt nemá v registru %1 uvedeno DIČ.").arg(kAres) +
                                       QStringLiteral("\r\r") + chyba.SubKod());
                }
            }
        } catch (const std::exception& e) {
            if (pErrors) {
                DAwait::DA_WaitClose();
                const QString popis = QStringLiteral("Nepodařilo se načíst data z JSON struktury!");
                setPopis(chyba, popis);
                chyba.SetSubKod(DAerror::DA_ExceptionMessage(e));
                RIdiro::DA_BoxError(popis + QStringLiteral("\r\r") + chyba.SubKod());
            }
            // With errors off the reading is dropped: no DIČ and no error.
        }
    } else if (!chyba.Popis().isEmpty() || !chyba.SubKod().isEmpty()) {
        // pInfo wins over pErrors: it shows a warning with both texts, while pErrors alone shows
        // an error with the description only. If the description is empty, both fall back to
        // SubKod. With both flags off, as in the bulk check, the caller has to look into AresError
        // itself.
        if (pInfo) {
            DAwait::DA_WaitClose();
            RIdiro::DA_BoxWarn(chyba.Popis().isEmpty() ? chyba.SubKod()
                                                       : chyba.Popis() + QStringLiteral("\r\r") + chyba.SubKod());
        } else if (pErrors) {
            DAwait::DA_WaitClose();
            RIdiro::DA_BoxError(chyba.Popis().isEmpty() ? chyba.SubKod() : chyba.Popis());
        }
    }
    return vysledek;
}

// --- Lock and the day's count -------------------------------------------------------

bool TfrmDAAres::p_Uzamkni() {
    // The lock is the login name of whoever runs the check, and an empty text means it is free.
    // Any name blocks a new check, even the user's own from another window.
    const QString zamek = DAdbtlm::DA_ReadDbParamString(m_db, kUzivatel, kKodProg, kSekce, kUzamceno, QString());
    if (!zamek.isEmpty()) {
        RIdiro::DA_BoxError(
            QStringLiteral("Kontrolu DIČ provádí uživatel %1!\r\nNelze mít spuštěno více kontrol DIČ.").arg(zamek));
        return false;
    }
    // From here on the lock stays in the database until p_ZapisZamek writes an empty text, so a
    // new exit path added to the check must still reach that call.
    p_ZapisZamek(fvUserLogin);
    return true;
}

void TfrmDAAres::p_ZapisZamek(const QString& pHodnota) {
    DAdbtlm::DA_WriteDbParamString(m_db, kUzivatel, kKodProg, kSekce, kUzamceno, pHodnota);
    // Other connections see only committed data, so the value is committed at once. The retaining
    // form keeps the default transaction active for its other users, but whatever else is pending
    // in that transaction is committed along with it.
    if (m_db && m_db->defaultTransaction() && m_db->defaultTransaction()->active())
        m_db->defaultTransaction()->commitRetaining();
}

int TfrmDAAres::p_PocetDotazu() {
    const QString text = DAdbtlm::DA_ReadDbParamString(m_db, kUzivatel, kKodProg, kSekce, kDotazu, QString());
    // The stored text is the day stamp, an underscore and the count. If today's stamp is followed
    // by "_17", the result is 17. A text from another day gives 0, so the count starts afresh each
    // day without anyone resetting it. A missing underscore, a text that is not a number and a
    // negative number also give 0.
    if (!text.startsWith(dnesText())) return 0;
    const int at = text.indexOf(QLatin1Char('_'));
    if (at < 0) return 0;
    bool ok = false;
    const int n = text.mid(at + 1).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

void TfrmDAAres::p_ZapisPocetDotazu(int pPocet) {
    DAdbtlm::DA_WriteDbParamString(m_db, kUzivatel, kKodProg, kSekce, kDotazu,
                                   QStringLiteral("%1_%2").arg(dnesText()).arg(pPocet));
    if (m_db && m_db->defaultTransaction() && m_db->defaultTransaction()->active())
        m_db->defaultTransaction()->commitRetaining();
}

// --- The findings table -------------------------------------------------------------

void TfrmDAAres::p_OtevriProblemy() {
    // Set up once and kept for later checks. The transaction is created on m_db, so p_Inicializace
    // must have run before.
    if (!m_memTr) {
        m_memTr = std::make_unique<db::Transaction>(m_db);
        setProblemy->setTransaction(m_memTr.get());
        setProblemy->setSelectSql(QString::fromLatin1(cSqlProblemy));
        setProblemy->setInsertSql(QString::fromLatin1(cSqlNic));
        setProblemy->setUpdateSql(QString::fromLatin1(cSqlNic));
        setProblemy->setDeleteSql(QString::fromLatin1(cSqlNic));
    }
    // The select returns no rows, so closing and opening it again throws away the findings and
    // ticks of the previous check.
    setProblemy->close();
    setProblemy->open();
    // The columns are expressions of the select: writable here, as the table's own.
    for (int i = 0; i < setProblemy->fieldCount(); ++i) setProblemy->field(i).readOnly = false;
    for (const Sloupec& s : cSloupce) {
        const int i = setProblemy->fieldIndex(QString::fromLatin1(s.field));
        if (i >= 0) setProblemy->field(i).displayName = QString::fromUtf8(s.title);
    }
    // Hidden from the user but needed by the code: CHECK holds the tick, STAV the kind of finding
    // that the bulk correction selects by, and ID_SUB the key for the update.
    for (const char* skryte : {"CHECK", "STAV", "ID_SUB"}) {
        const int i = setProblemy->fieldIndex(QString::fromLatin1(skryte));
        if (i >= 0) setProblemy->field(i).visible = false;
    }
    if (grdProblemy->DataSet() != setProblemy) grdProblemy->SetDataSet(setProblemy);
}

bool TfrmDAAres::p_Prazdna() const { return !setProblemy->active() || setProblemy->isEmpty(); }

void TfrmDAAres::p_PridejProblem(const QString& pIco, const QString& pKodPro, const QString& pDic,
                                 const QString& pNazev, const QString& pZuj, const QString& pObec,
                                 const QString& pDicAres, const QString& pProblem, int pStav, qint64 pIdSub) {
    // The IČ is padded with zeros to eight characters and KOD_PRO follows after a dot: "1234567"
    // with "02" becomes "01234567.02". aSelectIcoExecute relies on this form when it cuts the text
    // at the dot.
    QString ico = RIdiro::DA_PadLeft(QLatin1Char('0'), pIco, 8);
    if (!pKodPro.isEmpty()) ico += QLatin1Char('.') + pKodPro;
    // Empty texts are stored as null.
    auto text = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
    setProblemy->append();
    setProblemy->setValue(QStringLiteral("ICO"), ico);
    setProblemy->setValue(QStringLiteral("DIC"), text(pDic));
    setProblemy->setValue(QStringLiteral("NAZEV"), text(pNazev));
    setProblemy->setValue(QStringLiteral("ZUJ"), text(pZuj));
    setProblemy->setValue(QStringLiteral("OBEC"), text(pObec));
    setProblemy->setValue(QStringLiteral("DIC_ARES"), text(pDicAres));
    setProblemy->setValue(QStringLiteral("PROBLEM"), text(pProblem));
    setProblemy->setValue(QStringLiteral("CHECK"), false);
    setProblemy->setValue(QStringLiteral("STAV"), pStav);
    setProblemy->setValue(QStringLiteral("ID_SUB"), pIdSub);
    setProblemy->post();
}

void TfrmDAAres::p_ZobrazStav(int pPocetDotazu) {
    // A table that has not been opened yet counts as zero records. The number of queries comes
    // from the caller, since during a check the running count is newer than the stored one.
    const int pocet = setProblemy->active() ? setProblemy->recordCount() : 0;
    lblPocet->setText(RIdiro::DA_FormatCount(pocet, QStringLiteral("záznam"), QStringLiteral("záznamy"),
                                             QStringLiteral("záznamů"), true));
    lblDotazy->setText(QStringLiteral("Dotazů do %1 dne %2: %3").arg(kAres, dnesText()).arg(pPocetDotazu));
}

// --- The check ----------------------------------------------------------------------

void TfrmDAAres::aKontrolaExecute() {
    // Without the lock nothing is touched, so the findings of an earlier check stay in the table.
    if (!p_Uzamkni()) return;
    WaitGuard wait;
    p_OtevriProblemy();
    lblPocet->clear();
    lblDotazy->clear();
    int pocetDotazu = p_PocetDotazu();
    // The condition is joined on before arg() replaces %1 with the column list, so it must not
    // contain place markers of its own.
    const QString zaklad = QStringLiteral("select %1 from SUBJEKT S\rleft join SUB_VYBER SV on SV.ID_SUB = S.ID_SUB\rwhere ") +
                           fvSqlWhereAres;
    auto nastavUziv = [this] {
        // The condition for a single subject has no :UZIV, so the parameter is set only where the
        // select has it.
        if (fvQry->hasParam(QStringLiteral("UZIV"))) fvQry->setParam(QStringLiteral("UZIV"), fvUserLogin);
    };
    try {
        db::Transaction* t = fvQry->transaction();
        // Left open: a reader leaves the transaction to its owner.
        if (t && !t->active()) t->start();
        fvQry->close();
        // The total is needed only for the progress text and percentage. It can be higher than the
        // number of rows read below, because that select is distinct: a subject with three rows in
        // SUB_VYBER counts as 3 here and is read once.
        fvQry->setSql(zaklad.arg(QStringLiteral("count(*)")));
        nastavUziv();
        fvQry->execQuery();
        const qint64 pocet = fvQry->eof() ? 0 : fvQry->asInt64(0);
        fvQry->close();

        // Fields are read below by position. The leading ICO takes position 0, so ID_SUB is 1,
        // S.ICO 2, KOD_PRO 3, DIC 4, NAZEV1 5, NUTS5 6 and OBEC 7. Adding or moving a column
        // shifts these numbers.
        fvQry->setSql(zaklad.arg(QStringLiteral("distinct ICO, S.ID_SUB, S.ICO, S.KOD_PRO, S.DIC, S.NAZEV1, S.NUTS5, S.OBEC")) +
                      QStringLiteral("\rorder by S.ICO"));
        nastavUziv();
        fvQry->execQuery();
        setProblemy->disableControls();
        int radek = 0;
        // The comparison is "<=" so that one more pass is made at the limit, and that pass shows
        // the message. With the limit used up and a row left, the count goes one over, is taken
        // back, and the loop ends. If the rows run out exactly at the limit, no message appears.
        while (!fvQry->eof() && pocetDotazu <= DenniLimitDotazu) {
            ++radek;
            // Integer percentage: row 3 of 8 gives 300 / 8 = 37. The bounds keep the value within
            // 0 to 100 before it is narrowed to one byte.
            DAwait::DA_WaitShow(waitText(), QStringLiteral("%1 / %2").arg(radek).arg(pocet),
                                static_cast<quint8>(pocet > 0 ? qBound<qint64>(qint64(0), radek * 100 / pocet, qint64(100)) : 0));
            ++pocetDotazu;
            if (pocetDotazu > DenniLimitDotazu) {
                // This query is not sent, so it does not count.
                --pocetDotazu;
                DAwait::DA_WaitClose();
                RIdiro::DA_BoxError(QStringLiteral("Překročen denní limit %1 dotazů na %2!\r\nZkontrolováno záznamů: %3")
                                        .arg(DenniLimitDotazu)
                                        .arg(kAres)
                                        .arg(radek - 1));
                break;
            }
            // A failure in one row is shown and the check goes on. next() stands after the catch,
            // because a row that fails would otherwise be read again and again.
            try {
                const qint64 idSub = fvQry->asInt64(1);
                const QString ico = fvQry->asString(2).trimmed();
                const QString kodPro = fvQry->asString(3).trimmed();
                const QString dic = fvQry->asString(4).trimmed();
                // With pInfo and pErrors off, no message box interrupts the run; a service error
                // is read from AresError below and becomes a row of the table.
                std::unique_ptr<DAdunsel::TAresVysledekDic> ares = p_NactiDic(ico, false, true, false);
                const DAdunsel::TAresError& e = *ares->AresError;
                const QString dicAres = ares->Dic.trimmed();
                // -1 means nothing to report. With "CZ1" stored, "CZ1" from ARES leaves it at -1,
                // "CZ2" gives stRozdilne and an empty answer gives stIcNemaDic. With no DIČ
                // stored, "CZ1" from ARES gives stBezDic, which has no problem text.
                int stav = -1;
                QString problem;
                if (e.Error()) {
                    stav = stChybaAres;
                    problem = e.SubKod().isEmpty() ? e.Popis() : e.SubKod();
                } else if (!dic.isEmpty() && !ico.isEmpty() && ico != QLatin1String("0")) {
                    if (dicAres.isEmpty()) {
                        stav = stIcNemaDic;
                        problem = QStringLiteral("IČ nemá DIČ");
                    } else if (dicAres != dic) {
                        stav = stRozdilne;
                        problem = QStringLiteral("rozdílné DIČ");
                    }
                } else if (!dicAres.isEmpty()) {
                    stav = dic.isEmpty() ? stBezDic : (dicAres != dic ? stRozdilne : -1);
                    if (stav == stRozdilne) problem = QStringLiteral("rozdílné DIČ");
                }
                if (stav >= 0)
                    p_PridejProblem(ico, kodPro, dic, fvQry->asString(5), fvQry->asString(6), fvQry->asString(7),
                                    dicAres, problem, stav, idSub);
            } catch (const std::exception& e) {
                DAwait::DA_WaitClose();
                RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
            }
            fvQry->next();
        }
        fvQry->close();
    } catch (const std::exception& e) {
        DAwait::DA_WaitClose();
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
    // The select may have failed before the controls were disabled, so they are enabled again only
    // if they really are off.
    if (setProblemy->controlsDisabled()) setProblemy->enableControls();
    if (setProblemy->active()) setProblemy->first();
    DAwait::DA_WaitClose();
    // The count is saved even after an error, since the queries already sent belong to the day's
    // total. Saving has its own try block, so that a failure here cannot keep the lock below from
    // being released.
    try {
        p_ZapisPocetDotazu(pocetDotazu);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
    try {
        p_ZapisZamek(QString());
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
    p_ZobrazStav(pocetDotazu);
}

// --- Corrections --------------------------------------------------------------------

bool TfrmDAAres::p_OpravDic() {
    // Works on the current row. The values are read before anything else because the row is
    // removed at the end and the error message still needs the IČ and the name.
    const QString ico = setProblemy->asString(QStringLiteral("ICO"));
    const QString nazev = setProblemy->asString(QStringLiteral("NAZEV"));
    const QString dicAres = setProblemy->asString(QStringLiteral("DIC_ARES"));
    const qint64 idSub = setProblemy->asInt64(QStringLiteral("ID_SUB"));
    db::Transaction* t = m_db ? m_db->defaultTransaction() : nullptr;
    try {
        db::TransactionGuard guard(t);
        db::Query q(t);
        q.setSql(QStringLiteral("update subjekt set DIC = :DIC where ID_SUB = :ID_SUB"));
        // An empty DIČ from ARES is written as null, which erases the subject's DIČ. The callers
        // are responsible for warning the user about it.
        q.setParam(QStringLiteral("DIC"), dicAres.isEmpty() ? QVariant() : QVariant(dicAres));
        q.setParam(QStringLiteral("ID_SUB"), idSub);
        q.execQuery();
        q.close();
        // The update is committed for each subject separately, so an error in a later row of a
        // bulk correction does not undo the earlier ones.
        guard.commitRetaining();
    } catch (const std::exception& e) {
        try {
            if (t && t->active()) t->rollbackRetaining();
        } catch (const std::exception&) {
            // Clean-up while a failure is handled: that failure is the one reported.
        }
        RIdiro::DA_BoxError(QStringLiteral("Při opravě DIČ subjektu %1 - %2 došlo k chybě!\r\n\r\n").arg(ico, nazev) +
                            DAerror::DA_ExceptionMessage(e));
        return false;
    }
    // Only after the commit: a row still in the table is one that has not been corrected. The
    // delete statement does nothing in the database, so just the buffer loses the row. The current
    // position changes with it, which is why the bulk corrections go by bookmarks.
    setProblemy->remove();
    fvProvedenaZmena = true;
    return true;
}

void TfrmDAAres::aOpravaExecute() {
    if (p_Prazdna()) return;
    const QString dicAres = setProblemy->asString(QStringLiteral("DIC_ARES"));
    QString otazka;
    // The question depends on what will happen: either the found DIČ is shown, or the user is told
    // that the stored one will be erased.
    if (!dicAres.isEmpty())
        otazka = QStringLiteral("Opravdu si přejete opravit DIČ subjektu dle číselníku %1?%2")
                     .arg(kAres, QStringLiteral("\r\r") + QStringLiteral("Nalezené DIČ: %1").arg(dicAres));
    else
        otazka = QStringLiteral("Tento subjekt dle %1 nemá přiděleno DIČ.").arg(kAres) + QStringLiteral("\r") +
                 QStringLiteral("Vyplněné DIČ u subjektu bude smazáno.") + QStringLiteral("\r\r") +
                 QStringLiteral("Opravdu si přejete pokračovat?");
    if (RIdiro::DA_BoxQuestYesNoWarn(otazka) != RIdiro::IDYES) return;
    p_OpravDic();
    // A correction sends no query to ARES, so the stored count is simply read again; only the
    // number of records may have changed.
    p_ZobrazStav(p_PocetDotazu());
}

// Goes through the whole table and returns bookmarks of the rows for which the condition is true.
// The condition gets no argument and reads the current row of setProblemy itself. The cursor ends
// behind the last row, so a caller who needs the old position has to restore it.
QList<db::DataSet::Bookmark> TfrmDAAres::p_Radky(const std::function<bool()>& pPodminka) {
    QList<db::DataSet::Bookmark> radky;
    setProblemy->first();
    while (!setProblemy->eof()) {
        if (pPodminka()) radky << setProblemy->bookmark();
        setProblemy->next();
    }
    return radky;
}

void TfrmDAAres::p_OpravRadky(const QList<db::DataSet::Bookmark>& pRadky) {
    // The rows chosen beforehand in table order: a corrected row leaves the table, a
    // row whose correction failed stays and is passed over.
    for (const db::DataSet::Bookmark b : pRadky)
        if (setProblemy->gotoBookmark(b)) p_OpravDic();
    setProblemy->first();
}

void TfrmDAAres::aOpravaNeshodnychExecute() {
    if (p_Prazdna()) return;
    if (RIdiro::DA_BoxQuestYesNoWarn(
            QStringLiteral("Opravdu si přejete opravit DIČ všech neshodných subjektů dle záznamů z číselníku %1?")
                .arg(kAres)) != RIdiro::IDYES)
        return;
    setProblemy->disableControls();
    const QList<db::DataSet::Bookmark> radky = p_Radky([this] {
        const qint64 stav = setProblemy->asInt64(QStringLiteral("STAV"));
        // The check gives these two states only when ARES returned a DIČ, so this bulk correction
        // fills in or replaces a DIČ and does not erase one.
        return stav == stBezDic || stav == stRozdilne;
    });
    p_OpravRadky(radky);
    setProblemy->enableControls();
    p_ZobrazStav(p_PocetDotazu());
}

void TfrmDAAres::aOpravaOznacenychExecute() {
    if (p_Prazdna()) return;
    setProblemy->disableControls();
    bool bezDic = false;
    // The rows are gathered before the question because its text depends on them: the condition
    // also notes whether a ticked row has no DIČ in ARES. Here the tick alone decides, whatever
    // the kind of finding.
    const QList<db::DataSet::Bookmark> radky = p_Radky([this, &bezDic] {
        if (!jeZaskrtnut(*setProblemy)) return false;
        if (setProblemy->asString(QStringLiteral("DIC_ARES")).isEmpty()) bezDic = true;
        return true;
    });
    QString otazka =
        QStringLiteral("Opravdu si přejete opravit DIČ označených subjektů dle dohledaných záznamů z číselníku %1?")
            .arg(kAres);
    if (bezDic)
        otazka += QStringLiteral("\r\n") +
                  QStringLiteral("V označených záznamech se vyskytuje jeden či více záznamů, které dle %1 nemají "
                                 "DIČ. U těchto subjektů bude DIČ vymazáno.")
                      .arg(kAres);
    if (RIdiro::DA_BoxQuestYesNoWarn(otazka) == RIdiro::IDYES) p_OpravRadky(radky);
    setProblemy->enableControls();
    p_ZobrazStav(p_PocetDotazu());
}

// --- Ticking ------------------------------------------------------------------------

void TfrmDAAres::p_Zaskrtni(bool pHodnota) {
    // Changes the current row in the buffer only, as the update statement does nothing. The row
    // must exist, so callers test p_Prazdna first or come here by bookmark.
    setProblemy->edit();
    setProblemy->setValue(QStringLiteral("CHECK"), pHodnota);
    setProblemy->post();
}

void TfrmDAAres::aSelectExecute() {
    if (p_Prazdna()) return;
    p_Zaskrtni(!jeZaskrtnut(*setProblemy));
    // Moves on to the next row, so pressing F11 repeatedly ticks rows one after another.
    setProblemy->next();
}

void TfrmDAAres::aSelectIcoExecute() {
    if (p_Prazdna()) return;
    QString firma = setProblemy->asString(QStringLiteral("ICO"));
    const int tecka = firma.indexOf(QLatin1Char('.'));
    // "01234567.02" is cut to "01234567", so the rows of one IČ are matched whatever their KOD_PRO
    // is. Ticks already set on other rows are kept.
    if (tecka >= 0) firma = firma.left(tecka);
    // Finding and ticking the rows moves the cursor; the bookmark brings the user back to the row
    // they started from.
    const db::DataSet::Bookmark b = setProblemy->bookmark();
    setProblemy->disableControls();
    const QList<db::DataSet::Bookmark> radky =
        p_Radky([this, &firma] { return setProblemy->asString(QStringLiteral("ICO")).startsWith(firma); });
    for (const db::DataSet::Bookmark r : radky)
        if (setProblemy->gotoBookmark(r)) p_Zaskrtni(true);
    setProblemy->gotoBookmark(b);
    setProblemy->enableControls();
}

void TfrmDAAres::p_ZaskrtniVse(bool pHodnota) {
    if (p_Prazdna()) return;
    const db::DataSet::Bookmark b = setProblemy->bookmark();
    // The grid is detached from the data set's changes during the loop, so it does not follow the
    // cursor through every row. The controls must be enabled again at the end.
    setProblemy->disableControls();
    const QList<db::DataSet::Bookmark> radky = p_Radky([] { return true; });
    for (const db::DataSet::Bookmark r : radky)
        if (setProblemy->gotoBookmark(r)) p_Zaskrtni(pHodnota);
    setProblemy->gotoBookmark(b);
    setProblemy->enableControls();
}

void TfrmDAAres::aSelectAllExecute() { p_ZaskrtniVse(true); }
void TfrmDAAres::aUnSelectAllExecute() { p_ZaskrtniVse(false); }

// --- Export -------------------------------------------------------------------------

void TfrmDAAres::aExportXlsExecute() {
    if (p_Prazdna()) return;
    setProblemy->disableControls();
    // The error is caught here so that the controls are enabled again after a failed export too.
    try {
        DAoffice::DA_ExportGridToExcel(grdProblemy, QString(), false, true, 0);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
    setProblemy->enableControls();
}

void TfrmDAAres::aExportOocExecute() {
    if (p_Prazdna()) return;
    setProblemy->disableControls();
    try {
        // Same order as in the Excel export: an empty table is skipped, and a failure is reported
        // before the controls are enabled again.
        DAoffice::DA_ExportGridToCalc(grdProblemy, QString(), false, true);
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::DA_ExceptionMessage(e));
    }
    setProblemy->enableControls();
}
