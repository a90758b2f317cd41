// The attachment manager window ("Přílohy") and the routines that show it.
#include "fDAPrilohy.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <iostream>

#include "ADBGrid.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "dTlmImgList.h"
#include "uDAVudad.h"
#include "uGlobalEventHandler.h"
#include "DAerror.h"

// When set, exec calls this in place of the modal loop, after the list has been opened, and
// returns its result.
std::function<int(TfrmDAPrilohy&)> TfrmDAPrilohy::OnExecModal;
// When set, it supplies the target directory for saving in place of the directory dialog; an empty
// string cancels the save.
std::function<QString()> TfrmDAPrilohy::OnVyberAdresare;

namespace {

// These two are calculated fields of the data set and not columns of the link table. onCalcFields
// fills them, and the code that shows or hides columns has to treat them apart.
const QString kFileName = QStringLiteral("cFileName");
const QString kFileExt = QStringLiteral("cFileExt");
const QString kIdSoubor = QStringLiteral("ID_SOUBOR");
const QString kCisloListu = QStringLiteral("CISLOLISTU");

// Adds the disabled picture to the same icon, so Qt switches to it by itself when the action is
// disabled.
QIcon ikona(int pIndex) {
    QIcon i = dTlmImgList::dmTlmImgList()->imgList16->GetIcon(pIndex);
    i.addPixmap(dTlmImgList::dmTlmImgList()->imgList16dis->GetIcon(pIndex).pixmap(16, 16), QIcon::Disabled);
    return i;
}

// Creates an action without connecting it or adding it to a widget; the constructor does both.
QAction* akce(QObject* pParent, const char* pName, const QString& pText, const QString& pHint, int pImage,
              const QKeySequence& pShortcut = QKeySequence()) {
    auto* a = new QAction(ikona(pImage), pText, pParent);
    a->setObjectName(QString::fromLatin1(pName));
    a->setToolTip(pHint);
    a->setStatusTip(pHint);
    if (!pShortcut.isEmpty()) {
        a->setShortcut(pShortcut);
        // The shortcut works only while the focus is in a widget that holds the action or in one
        // of its children. That is why the constructor adds every action to the dialog itself.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return a;
}

QToolButton* tlacitko(QWidget* pParent, const char* pName, QAction* pAction) {
    auto* b = new QToolButton(pParent);
    b->setObjectName(QString::fromLatin1(pName));
    // Text, icon and enabled state follow the action, so enabling or disabling the action is
    // enough for the button.
    b->setDefaultAction(pAction);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

// Builds the window without data. p_Priprav must follow to connect the file database and store the
// selection, and exec then opens the list.
TfrmDAPrilohy::TfrmDAPrilohy(QWidget* pParent) : QDialog(pParent), m_dbFile(std::make_unique<db::Database>()) {
    setObjectName(QStringLiteral("frmDAPrilohy"));
    setWindowTitle(QStringLiteral("Přílohy"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Set before p_Priprav connects, as the dialect belongs to the connection.
    m_dbFile->setSqlDialect(3);

    aIns = akce(this, "aIns", QStringLiteral("Nový"), QStringLiteral("Nový soubor"), 0, QKeySequence(Qt::Key_Insert));
    aInsertMore = akce(this, "aInsertMore", QStringLiteral("Vložení souboru pro více čísel listů"),
                       QStringLiteral("Vložení souboru pro více čísel listů"), 239);
    aView = akce(this, "aView", QStringLiteral("Prohlížení"), QStringLiteral("Prohlížení souboru"), 7,
                 QKeySequence(Qt::Key_F3));
    aEdit = akce(this, "aEdit", QStringLiteral("Změna"), QStringLiteral("Změna souboru"), 1, QKeySequence(Qt::Key_F4));
    aDel = akce(this, "aDel", QStringLiteral("Smazání"), QStringLiteral("Smazání souboru"), 2,
                QKeySequence(Qt::Key_Delete));
    aSaveToFile = akce(this, "aSaveToFile", QStringLiteral("Uložení do souboru"),
                       QStringLiteral("Uložit přílohu do souboru"), 115, QKeySequence(Qt::CTRL | Qt::Key_S));
    aAddFoto = akce(this, "aAddFoto", QStringLiteral("Přidat fotografii"), QStringLiteral("Přidat fotografii"), 297);
    aEsc = akce(this, "aEsc", QStringLiteral("Zpět"), QStringLiteral("Zpět"), 20, QKeySequence(Qt::Key_Escape));
    // Also makes the shortcuts of actions that are in no menu work in the whole window.
    for (QAction* a : {aIns, aInsertMore, aView, aEdit, aDel, aSaveToFile, aAddFoto, aEsc}) addAction(a);
    // Menu, toolbar, shortcuts, double click and Enter all go through these actions, so disabling
    // an action closes its command on every path at once.
    guard::connect(DAlog::lcTransport(), aIns, &QAction::triggered, this, [this] { p_Pridej(false); });
    guard::connect(DAlog::lcTransport(), aInsertMore, &QAction::triggered, this, [this] { p_Pridej(true); });
    guard::connect(DAlog::lcTransport(), aView, &QAction::triggered, this, [this] { p_Prohlizeni(); });
    guard::connect(DAlog::lcTransport(), aEdit, &QAction::triggered, this, [this] { p_Zmena(); });
    guard::connect(DAlog::lcTransport(), aDel, &QAction::triggered, this, [this] { p_Smazani(); });
    guard::connect(DAlog::lcTransport(), aSaveToFile, &QAction::triggered, this,
                   [this] { p_UlozDoSouboru(); });
    guard::connect(DAlog::lcTransport(), aAddFoto, &QAction::triggered, this, [this] { p_PridejFoto(); });
    guard::connect(DAlog::lcTransport(), aEsc, &QAction::triggered, this,
                   [this] { done(QDialog::Rejected); });

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    mnuSoub = new QMenuBar(this);
    mnuSoub->setObjectName(QStringLiteral("mnuSoub"));
    QMenu* soubor = mnuSoub->addMenu(QStringLiteral("Soubor"));
    soubor->addActions({aIns, aView, aEdit, aDel});
    soubor->addSeparator();
    soubor->addAction(aSaveToFile);
    soubor->addSeparator();
    soubor->addAction(aEsc);
    lay->setMenuBar(mnuSoub);

    auto* horni = new QWidget(this);
    auto* horniLay = new QHBoxLayout(horni);
    horniLay->setContentsMargins(0, 0, 0, 0);
    barTop = new QToolBar(horni);
    barTop->setObjectName(QStringLiteral("barTop"));
    barTop->setIconSize(QSize(16, 16));
    barTop->addAction(aIns);
    btnInsertMore = tlacitko(barTop, "btnInsertMore", aInsertMore);
    barTop->addWidget(btnInsertMore)->setObjectName(QStringLiteral("btnInsertMoreAkce"));
    barTop->addActions({aView, aEdit, aDel, aSaveToFile});
    horniLay->addWidget(barTop);
    btnAddFoto = tlacitko(horni, "btnAddFoto", aAddFoto);
    horniLay->addWidget(btnAddFoto);
    horniLay->addStretch(1);
    btnExit = tlacitko(horni, "btnExit", aEsc);
    horniLay->addWidget(btnExit);
    lay->addWidget(horni);

    grdSoub = new TADBGrid(this);
    grdSoub->setObjectName(QStringLiteral("grdSoub"));
    grdSoub->dgRowSelect = true;
    grdSoub->DoLocate = true;
    grdSoub->HotFind = true;
    grdSoub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click views the file, except in photo mode, where the window serves only to pick an
    // attachment.
    grdSoub->OnDblClick = [this](TADBGrid&) {
        if (fvOtevrenoZ != TPrilohaPuvod::ppOLM_Vrak && aView->isEnabled()) aView->trigger();
    };
    // Lets eventFilter see Enter before the grid handles the key itself.
    grdSoub->installEventFilter(this);
    lay->addWidget(grdSoub, 1);

    // Both extras start switched off; p_OtevriSeznam turns them on once the program, the table and
    // the origin are known.
    btnInsertMore->setVisible(false);
    aInsertMore->setEnabled(false);
    btnAddFoto->hide();
    // Means that nothing was picked; p_ShowPrilohy loads an attachment only for a value of zero or
    // more.
    FVybranySoubor = -1;
    // The height of the menu bar is added on top of the 293 pixels, since the layout takes the
    // menu's space from the window.
    setFixedSize(457, 293 + mnuSoub->sizeHint().height());
}

TfrmDAPrilohy::~TfrmDAPrilohy() {
    // The order matters: the grid lets go of the data set before it is destroyed, and the data set
    // goes before the file database closes, because its onCalcFields handler holds a plain pointer
    // to that database.
    grdSoub->SetDataSet(nullptr);
    m_setSoub.reset();
    try {
        if (m_dbFile->connected()) m_dbFile->close();
    } catch (const std::exception&) {
        // A destructor raises nothing.
    }
}

// An empty program code, as left by a failed lookup in p_Priprav, counts as not OLM.
bool TfrmDAPrilohy::jeOlm() const { return fvKodProg.compare(QLatin1String("OLM"), Qt::CaseInsensitive) == 0; }

// Has to run before exec. Columns and values are parallel lists that both filter the list and fill
// new link rows, and they must hold at least one pair, because p_OtevriSeznam always writes a
// WHERE. pDbMain is kept as a pointer and must outlive the window.
void TfrmDAPrilohy::p_Priprav(db::Database* pDbMain, const QString& pUserLogin, const QString& pTab,
                              const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues,
                              const QStringList& pVisibleCols, const QStringList& pVisibleColsNames) {
    // Checked before anything is connected, since the lists are later walked with one shared
    // index.
    if (pColumns.size() != pValues.size())
        throw DAerror::Exception(QStringLiteral("Rozdílný rozměr pole s názvy sloupců a s hodnotami!"));
    TDAVudad::PripravDbFile(pDbMain, m_dbFile.get());
    fvUserLogin = pUserLogin;
    // A program code that cannot be read is logged and left empty. The window still opens, only
    // without the OLM extras.
    try {
        fvKodProg = TGeh::KodProg(false);
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Kód programu nelze zjistit"));
        fvKodProg.clear();
    }
    TDAVudad::PripojDbFile(m_dbFile.get(), m_dbFile->defaultTransaction());
    fvCol = pColumns;
    fvVal = pValues;
    fvVisibleCols = pVisibleCols;
    fvVisibleColsNames = pVisibleColsNames;
    fvDbMain = pDbMain;
    fvTab = pTab;
}

// --- The list -----------------------------------------------------------------------

void TfrmDAPrilohy::p_OtevriSeznam() {
    // Detaches the grid before the old data set is destroyed, which lets the list be opened
    // repeatedly.
    grdSoub->SetDataSet(nullptr);
    m_setSoub.reset();
    db::Transaction* t = fvDbMain->defaultTransaction();
    // Left open for the data set.
    if (!t->active()) t->start();
    // The statements come from the table's own definition, and with them append, post and remove
    // work on any link table.
    QString select, keySelect, insert, update, remove;
    if (!DIdedi::DA_BuildTableSql(fvDbMain, fvTab, select, keySelect, insert, update, remove))
        throw DAerror::Exception(QStringLiteral("Tabulka příloh %1 není dostupná.").arg(fvTab));
    QStringList podminky;
    // Column names become part of the SQL text and so pass checkIdentifier, while the values
    // travel as parameters. Columns A and B give "A = :A AND B = :B".
    for (const QString& c : fvCol) podminky << QStringLiteral("%1 = :%1").arg(db::checkIdentifier(c));

    m_setSoub = std::make_unique<db::DataSet>(t);
    m_setSoub->setName(QStringLiteral("setSoub"));
    m_setSoub->setSelectSql(select + QStringLiteral(" WHERE ") + podminky.join(QStringLiteral(" AND ")));
    m_setSoub->setRefreshSql(keySelect);
    m_setSoub->setInsertSql(insert);
    m_setSoub->setUpdateSql(update);
    m_setSoub->setDeleteSql(remove);
    for (qsizetype i = 0; i < fvCol.size(); ++i) m_setSoub->setParam(fvCol[i], fvVal[i]);
    m_setSoub->addCalculatedField(kFileName, db::FieldType::VarChar, 80);
    m_setSoub->addCalculatedField(kFileExt, db::FieldType::VarChar, 10);
    db::Database* dbFile = m_dbFile.get();
    // The link table is read through the main database and SOUBOR through the file database, so
    // the name and type are looked up separately and not joined. This costs one query per
    // calculated row. A null ID_SOUBOR leaves both fields empty.
    m_setSoub->onCalcFields = [dbFile](db::DataSet& ds) {
        if (ds.fieldIndex(kIdSoubor) < 0) return;
        QString jmeno, pripona;
        if (!ds.isNull(kIdSoubor))
            DIdedi::DA_SqlGetValues(QStringLiteral("SELECT SOU_FILENAME,SOU_FILEEXT FROM SOUBOR WHERE SOU_ID = :SOU_ID"),
                                    dbFile, {{QStringLiteral("SOU_ID"), ds.asInt64(kIdSoubor)}}, jmeno, pripona);
        ds.setValue(kFileName, jmeno);
        ds.setValue(kFileExt, pripona);
    };
    // The sheet number column is optional, so its presence is read from Firebird's system table,
    // where unquoted names are stored in upper case; hence toUpper. If the check fails, the list
    // opens without the sorting and without the insert for several sheets.
    bool maCisloListu = false;
    if (jeOlm()) {
        try {
            maCisloListu = DIdedi::DA_SqlExists(
                QStringLiteral("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T and "
                               "RDB$FIELD_NAME = :F"),
                fvDbMain, {{QStringLiteral("T"), fvTab.toUpper()}, {QStringLiteral("F"), kCisloListu}});
        } catch (const std::exception&) {
            DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Sloupec čísla listu nelze ověřit"));
            maCisloListu = false;
        }
        // Has to come before open, as the order is part of the query that open runs.
        if (maCisloListu) m_setSoub->setOrderBy(kCisloListu);
    }
    m_setSoub->open();

    // The columns: file name and type, then the link table's columns to show.
    grdSoub->ClearColumns();
    grdSoub->AddColumn(kFileName, QStringLiteral("Název souboru"));
    grdSoub->AddColumn(kFileExt, QStringLiteral("Typ"));
    // Walks all fields but gives a grid column only to those named in fvVisibleCols. If a name is
    // listed twice, its last position decides the heading.
    for (int i = 0; i < m_setSoub->fieldCount(); ++i) {
        db::DataSetField& f = m_setSoub->field(i);
        if (f.name == kFileName || f.name == kFileExt) continue;
        const qsizetype pozice = fvVisibleCols.lastIndexOf(f.name);
        f.visible = pozice >= 0;
        if (pozice < 0) continue;
        // The headings may be fewer than the columns: with two visible columns and one heading,
        // the second keeps the display name it already has.
        if (pozice < fvVisibleColsNames.size()) f.displayName = fvVisibleColsNames[pozice];
        if (TDBGridColumn* c = grdSoub->AddColumn(f.name, f.displayName)) {
            if (auto* tc = dynamic_cast<TColumn*>(c)) tc->Alignment = Qt::AlignHCenter;
        }
    }
    m_setSoub->field(m_setSoub->fieldIndex(kFileName)).displayName = QStringLiteral("Název souboru");
    m_setSoub->field(m_setSoub->fieldIndex(kFileExt)).displayName = QStringLiteral("Typ");
    grdSoub->SetDataSet(m_setSoub.get());
    // Set after the data set was opened, so the handlers act only on later opens and cancels. The
    // direct call below covers the first time.
    m_setSoub->afterOpen = [this](db::DataSet&) { p_SkryjSloupce(); };
    m_setSoub->afterCancel = [this](db::DataSet&) { p_SkryjSloupce(); };
    p_SkryjSloupce();
    if (maCisloListu) grdSoub->SetFindField(kCisloListu);
    grdSoub->Loaded();
    p_SirkySloupcu();

    // Buttons and the photo mode.
    const bool vice = jeOlm() && maCisloListu;
    btnInsertMore->setVisible(vice);
    aInsertMore->setEnabled(vice);
    const bool foto = fvOtevrenoZ == TPrilohaPuvod::ppOLM_Vrak;
    btnAddFoto->setVisible(foto);
    // In photo mode only adding the photo and going back remain. The actions are disabled as well
    // as hidden, because their shortcuts, Enter and the double click would otherwise still reach
    // them.
    if (foto) {
        barTop->hide();
        for (QAction* a : barTop->actions()) {
            a->setEnabled(false);
            a->setVisible(false);
        }
        for (QAction* a : {aIns, aInsertMore, aView, aEdit, aDel, aSaveToFile}) {
            a->setEnabled(false);
            a->setVisible(false);
        }
        mnuSoub->clear();
    }
}

// Only hides and never shows, so it can be repeated after each reopen or cancel. The file name and
// type are left alone.
void TfrmDAPrilohy::p_SkryjSloupce() {
    for (int i = 0; i < grdSoub->ColumnCount(); ++i) {
        TDBGridColumn* c = grdSoub->Column(i);
        const QString pole = c->FieldName();
        if (pole == kFileName || pole == kFileExt) continue;
        if (!fvVisibleCols.contains(pole)) c->SetVisible(false);
    }
}

void TfrmDAPrilohy::p_SirkySloupcu() {
    QList<TDBGridColumn*> viditelne;
    for (int i = 0; i < grdSoub->ColumnCount(); ++i)
        if (grdSoub->Column(i)->Visible()) viditelne << grdSoub->Column(i);
    // Counts visible columns, file name and type included. With two or three of them, all but the
    // first get 70 pixels; with more, the widths are left to StretchColumns.
    if (viditelne.size() == 2 || viditelne.size() == 3)
        for (int i = 1; i < viditelne.size(); ++i) viditelne[i]->SetWidth(70);
    grdSoub->StretchColumns();
}

// Returns 0 when there is no open list, no row or no ID_SOUBOR column, so it can be called in any
// state of the window.
qint64 TfrmDAPrilohy::aktualniSoubor() const {
    if (!m_setSoub || !m_setSoub->active() || m_setSoub->isEmpty() || m_setSoub->fieldIndex(kIdSoubor) < 0) return 0;
    return m_setSoub->asInt64(kIdSoubor);
}

// --- Commands -----------------------------------------------------------------------

void TfrmDAPrilohy::p_Pridej(bool pInsertMore) {
    if (!m_setSoub) return;
    // A limit of zero or less means no limit. With a limit of 3, the third attachment still goes
    // in and the fourth is refused.
    if (fvMaxPriloh > 0 && m_setSoub->recordCount() >= fvMaxPriloh) {
        RIdiro::DA_BoxError(QStringLiteral("Bylo dosaženo maximálního počtu příloh k danému záznamu!"));
        return;
    }
    // A handler supplied by the caller takes over the whole insert, and the window only reads the
    // list again. pInsertMore matters only to such a handler.
    if (OnInsertFile) {
        OnInsertFile(m_dbFile.get(), fvCol, fvVal, fvUserLogin, pInsertMore);
        m_setSoub->refresh();
    } else {
        // The file is stored first because the link row needs its id. Without a positive id no
        // link row is written.
        const qint64 id = DIdedi::DA_SaveFileToDb(m_dbFile.get(), fvDbMain, fvUserLogin, QString(), QString(),
                                                  QString(), true);
        if (id <= 0) return;
        try {
            m_setSoub->append();
            // Filling the filter columns with the filter values makes the new row belong to the
            // same selection as the rest of the list.
            for (qsizetype i = 0; i < fvCol.size(); ++i) m_setSoub->setValue(fvCol[i], fvVal[i]);
            m_setSoub->setValue(kIdSoubor, id);
            m_setSoub->post();
            db::Transaction* t = m_setSoub->transaction();
            // A retaining commit saves the row yet keeps the transaction context, on which the
            // open data set depends.
            if (t && t->active()) t->commitRetaining();
        } catch (const std::exception& e) {
            // A failed append or post leaves the data set in an editing state; cancel brings it
            // back to browsing so that the list stays usable.
            if (m_setSoub->state() != db::DataSetState::Browse) m_setSoub->cancel();
            RIdiro::DA_BoxError(QString::fromUtf8(e.what()));
            return;
        }
    }
    p_SirkySloupcu();
}

void TfrmDAPrilohy::p_Prohlizeni() {
    const qint64 id = aktualniSoubor();
    // The id may be read before this check, as aktualniSoubor copes with a missing or empty list.
    if (!m_setSoub || m_setSoub->isEmpty()) return;
    RIdiro::DA_BoxWarn(QStringLiteral("Provedené změny nebudou uloženy.\r\nK úpravě souboru použijte funkci Změna "
                                      "souboru (F4)."));
    DIdedi::DA_ViewFileFromDb(m_dbFile.get(), id);
}

// A handler gets the file id together with the link columns and values, and the list is read again
// after it. Otherwise the stored file is edited directly in the file database.
void TfrmDAPrilohy::p_Zmena() {
    if (!m_setSoub || m_setSoub->isEmpty()) return;
    const qint64 id = aktualniSoubor();
    if (OnEditFile) {
        OnEditFile(m_dbFile.get(), id, fvCol, fvVal, fvUserLogin);
        m_setSoub->refresh();
    } else {
        DIdedi::DA_EditFileFromDb(m_dbFile.get(), fvUserLogin, id);
    }
    p_SirkySloupcu();
}

void TfrmDAPrilohy::p_Smazani() {
    if (!m_setSoub || m_setSoub->isEmpty()) return;
    // The name comes from the current row's calculated field, so the question has to be built
    // while the row still exists.
    if (RIdiro::DA_BoxQuestYesNo(
            QStringLiteral("Přejete si odstranit přílohu %1?").arg(m_setSoub->asString(kFileName))) != RIdiro::IDYES)
        return;
    // The stored file first; the link row only when it is gone.
    if (!DIdedi::DA_DeleteFileFromDb(m_dbFile.get(), fvUserLogin, aktualniSoubor())) return;
    // Removes the link row of the main database and commits it separately from the deletion of the
    // file. An error is reported and ends the command before the widths are set again.
    try {
        m_setSoub->remove();
        db::Transaction* t = m_setSoub->transaction();
        if (t && t->active()) t->commitRetaining();
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(QString::fromUtf8(e.what()));
        return;
    }
    p_SirkySloupcu();
}

// The directory comes from OnVyberAdresare if set, otherwise from the dialog. Without a display
// and without the callback it stays empty, and the command ends with no message.
void TfrmDAPrilohy::p_UlozDoSouboru() {
    if (!m_setSoub || m_setSoub->isEmpty()) return;
    QString adresar;
    if (OnVyberAdresare)
        adresar = OnVyberAdresare();
    else if (!RIdiro::DA_IsHeadless())
        adresar = QFileDialog::getExistingDirectory(this, QStringLiteral("Vyberte adresář pro uložení exportního "
                                                                         "souboru"));
    if (adresar.isEmpty()) return;
    if (!RIdiro::DA_DirCheckSlash(adresar)) {
        RIdiro::DA_BoxWarn(QStringLiteral("Zadaný adresář je neplatný!"));
        return;
    }
    QString jmeno;
    DIdedi::DA_ExportFileFromDb(m_dbFile.get(), adresar, jmeno, aktualniSoubor(), false, false);
}

void TfrmDAPrilohy::p_PridejFoto() {
    // The id has to be taken before done, which detaches and closes the data set. If the table has
    // no ID_SOUBOR column the value stays -1, and the caller loads nothing although the window was
    // accepted.
    if (m_setSoub && m_setSoub->fieldIndex(kIdSoubor) >= 0) FVybranySoubor = qint32(aktualniSoubor());
    done(QDialog::Accepted);
}

// --- Window -------------------------------------------------------------------------

bool TfrmDAPrilohy::eventFilter(QObject* pObject, QEvent* pEvent) {
    // Enter in the grid views the file. The key is consumed even when viewing is disabled, so
    // neither the grid nor the dialog acts on it.
    if (pObject == grdSoub && pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (aView->isEnabled()) aView->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(pObject, pEvent);
}

// Covers keys that the grid's filter did not take. Returning early for Enter keeps QDialog from
// pressing a default button.
void TfrmDAPrilohy::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        if (aView->isEnabled()) aView->trigger();
        return;
    }
    if (pEvent->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

// The common way out: accept, reject and the actions that close the window end here. The grid is
// detached before the data set closes, so it never draws from a closed one.
void TfrmDAPrilohy::done(int pResult) {
    grdSoub->SetDataSet(nullptr);
    if (m_setSoub) m_setSoub->close();
    QDialog::done(pResult);
}

int TfrmDAPrilohy::exec() {
    // Opened here and not in p_Priprav, so that the origin and the handlers set in between take
    // effect. Its exceptions pass to the caller; p_ShowPrilohy catches them.
    p_OtevriSeznam();
    if (OnExecModal) {
        // Gives the window a defined result before the replacement runs; what exec returns is the
        // callback's own value.
        setResult(QDialog::Rejected);
        return OnExecModal(*this);
    }
    // Without a display a modal loop could never be ended by the user, so the call reports this
    // and returns as if rejected.
    if (RIdiro::DA_IsHeadless()) {
        std::cerr << "TfrmDAPrilohy: no display, the window is not shown" << std::endl;
        return QDialog::Rejected;
    }
    // Centres the dialog over the active window; with none, the position is left to Qt.
    if (QWidget* p = QApplication::activeWindow()) move(p->geometry().center() - rect().center());
    return QDialog::exec();
}

// --- Showing ------------------------------------------------------------------------

void p_ShowPrilohy(db::Database* pDb, const QString& pUserLogin, const QString& pTab,
                   const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues,
                   const QStringList& pVisibleCols, const QStringList& pVisibleColsNames, bool pShowError,
                   int pMaxPriloh, const TOnInsertFile& pOnInsertFile, const TOnEditFile& pOnEditFile,
                   TPrilohaPuvod pOtevrenoZ, TDASouborovaPriloha& pPriloha) {
    // Cleared first, so the caller gets an empty attachment on every path that picks nothing or
    // fails.
    pPriloha.Init();
    try {
        TfrmDAPrilohy okno(QApplication::activeWindow());
        okno.p_Priprav(pDb, pUserLogin, pTab, pColumns, pValues, pVisibleCols, pVisibleColsNames);
        // These members must be set before exec, which opens the list and sets up the photo mode
        // from them.
        okno.fvMaxPriloh = pMaxPriloh;
        okno.fvOtevrenoZ = pOtevrenoZ;
        okno.OnInsertFile = pOnInsertFile;
        okno.OnEditFile = pOnEditFile;
        // Both conditions are needed: the window may be accepted without a picked id, and a
        // rejected one yields nothing.
        if (okno.exec() == QDialog::Accepted && okno.FVybranySoubor >= 0) {
            pPriloha.Init();
            try {
                // Reads through the window's own file database, so the loading has to finish while
                // okno still exists.
                TDAPriloha priloha(okno.pDBFile(), pDb);
                pPriloha = priloha.NactiPrilohu(okno.FVybranySoubor);
            } catch (const std::exception&) {
                // The pick stays empty.
                DAlog::DA_LogCaught(DAlog::lcTransport(), QStringLiteral("Přílohu nelze načíst"));
            }
        }
    } catch (const std::exception& e) {
        // With pShowError false, the error is dropped here and the caller sees only an empty
        // attachment.
        if (pShowError) RIdiro::DA_BoxError(QString::fromUtf8(e.what()));
    }
}

// The short form, without handlers: adding and changing files then use the window's built-in paths
// in p_Pridej and p_Zmena.
void p_ShowPrilohy(db::Database* pDb, const QString& pUserLogin, const QString& pTab,
                   const TArrayColumnsValues& pColumns, const TArrayColumnsValues& pValues, bool pShowError,
                   int pMaxPriloh, TPrilohaPuvod pOtevrenoZ, TDASouborovaPriloha& pPriloha) {
    // A visible column that no table has: only the file name and type are listed.
    p_ShowPrilohy(pDb, pUserLogin, pTab, pColumns, pValues, QStringList{QString()}, QStringList(), pShowError,
                  pMaxPriloh, nullptr, nullptr, pOtevrenoZ, pPriloha);
}
