// Find (F3, Ctrl+F3), hot find, the keyboard shortcuts and the column layouts of
// TADBGrid.
#include <Db.h>
#include <TransactionGuard.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "ADBGrid.h"
#include "ActionGuard.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "aCalc.h"
#include "fDebugWnd.h"
#include "uAKomponenty.h"

namespace {

// Splits the search in two: these types go through the data set's locate and accept any hot-find
// character, while the others are compared by their shown text.
bool isTextKind(db::FieldType t) {
    return t == db::FieldType::Char || t == db::FieldType::VarChar || t == db::FieldType::BlobText;
}

bool isDateKind(db::FieldType t) {
    return t == db::FieldType::Date || t == db::FieldType::Timestamp;
}

bool isIntegerKind(db::FieldType t) {
    return t == db::FieldType::SmallInt || t == db::FieldType::Integer || t == db::FieldType::BigInt;
}

// Drops leading zeros so that typed and shown dates compare alike: "05.03.2024" and "5.3.2024"
// both become "5.3.2024". Both sides of a comparison must pass through here. Unfinished input
// shrinks too: "05.0" becomes "5." and a lone "0" becomes empty, a case hotFindDate handles
// separately.
QString normalizeDate(QString s) {
    s = s.toLower();
    if (s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
    s.replace(QLatin1String(".0"), QLatin1String("."));
    s.replace(QLatin1String(":0"), QLatin1String(":"));
    return s;
}

// Scales a by b / c, rounding halves up for the positive sizes used here: 50 * 7 / 4 is 87.5 and
// gives 88. The product is 64-bit so that it cannot overflow before the division; a zero c gives
// -1.
int mulDiv(int a, int b, int c) {
    return c == 0 ? -1 : int((qint64(a) * b + (c / 2)) / c);
}

// Locates the first record whose field text begins with the text, ignoring case.
bool locateBeginsWith(db::DataSet* ds, int fi, const QString& text) {
    // Text fields are left to locate, which does the prefix and case handling itself. A failed
    // search on either path returns false.
    if (isTextKind(ds->field(fi).type))
        return ds->locate(ds->field(fi).name, QVariant(text), db::LocateCaseInsensitive | db::LocatePartialKey);
    // Other types are matched as the user sees them, so a decimal is found by its displayed form.
    // The scan starts at row 0, whatever record is current.
    const QString wanted = text.toUpper();
    const int rows = ds->recordCount();
    for (int r = 0; r < rows; ++r) {
        if (ds->displayTextAt(r, fi).toUpper().startsWith(wanted)) {
            // Rows count from 0, record numbers from 1.
            ds->setRecNo(r + 1);
            return true;
        }
    }
    return false;
}

// Pairs disableControls with enableControls through the destructor, so an early return or an
// exception during a search cannot leave the controls off. The data set must not be null and must
// outlive this object.
struct TControlsOff {
    db::DataSet* ds;
    explicit TControlsOff(db::DataSet* d) : ds(d) { ds->disableControls(); }
    ~TControlsOff() { ds->enableControls(); }
};

// Each line begins with its line break, so callers simply append them. A null value is written as
// <null> to tell it from an empty text.
QString fieldLine(const db::DataSet& ds, int i) {
    const QVariant v = ds.value(i);
    if (!v.isValid() || v.isNull()) return QStringLiteral("\r\n") + ds.field(i).name + QStringLiteral(": <null>");
    return QStringLiteral("\r\n") + ds.field(i).name + QStringLiteral(": ") + ds.displayText(i);
}

}  // namespace

// --- Keys ------------------------------------------------------------------------------------

void TADBGrid::restoreFindTitle() {
    // The find column's title shows its own caption whenever no hot-find text is typed.
    horizontalHeader()->viewport()->update();
}

void TADBGrid::endHotFind() {
    FHotText.clear();
    if (!FFindField.isEmpty() && !FFindTitle.isEmpty()) restoreFindTitle();
}

// A key is offered first to the shortcuts, then to hot find, and only an unclaimed one reaches the
// base class. The moving keys end hot find after the base class has handled them, so the next
// typed character starts a new text.
void TADBGrid::keyPressEvent(QKeyEvent* e) {
    try {
        if (keyDown(e)) return;
        if (keyPress(e)) return;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Klávesu v mřížce nelze zpracovat"));
        // A failing search leaves the grid as it is.
        return;
    }
    TATlmDbGrid::keyPressEvent(e);
    switch (e->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            endHotFind();
            break;
        default:
            break;
    }
}

bool TADBGrid::keyDown(QKeyEvent* e) {
    // Other modifier flags, such as the keypad's, are masked out so that the exact comparisons
    // below still hold.
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F3) {
        // Only Ctrl on its own asks DoFind to reuse the last text; plain F3 brings up the input
        // dialog. F3 is consumed whether or not something is found.
        FFullTextNext = mods == Qt::ControlModifier;
        DoFind();
        return true;
    }
    if (mods != (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    db::DataSet* ds = DataSet();
    if (!ds) return false;
    QString text;
    // The two SQL views open even when the text is empty; the other views open no window when
    // there is nothing to list.
    bool showEmpty = false;
    switch (e->key()) {
        case Qt::Key_I:
            text = IdFieldsText();
            break;
        case Qt::Key_Q:
            text = ds->selectSql();
            showEmpty = true;
            break;
        case Qt::Key_R:
            text = ds->effectiveSelectSql();
            showEmpty = true;
            break;
        case Qt::Key_F:
            // A shortcut that is switched off is still consumed, so it does not go on to hot find
            // or the base class. The same holds for the column manager and the automatic widths
            // below.
            if (!AllowShortCutF) return true;
            text = FieldValuesText();
            break;
        case Qt::Key_O:
            text = FieldOriginsText();
            break;
        case Qt::Key_P:
            text = ParamValuesText();
            break;
        case Qt::Key_M:
            if (ColumnParamsAllowed() && ColumnManagerHandler) ColumnManagerHandler(*this);
            return true;
        case Qt::Key_S:
            if (AllowAutosizeShortcut) AutoSizeColumns();
            return true;
        default:
            return false;
    }
    if (!text.isEmpty() || showEmpty) showDebugText(text);
    return true;
}

bool TADBGrid::keyPress(QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() != 1) return false;
    const QChar c = t[0];
    const ushort code = c.unicode();
    if ((code >= 33 && code <= 40) || code == 13) {
        endHotFind();
        // False for Enter lets the base class handle it as well.
        return code != 13;
    }
    // Control characters other than backspace (8) are left to the base class, for example Tab (9)
    // or Escape (27).
    if (code < 32 && code != 8) return false;
    if (HotFind) DoHotFind(c);
    // Printable characters are consumed even while HotFind is off or DoHotFind refuses them.
    return true;
}

void TADBGrid::showDebugText(const QString& pText) {
    TfrmDebugWnd wnd(this, this);
    wnd.mem->setPlainText(pText);
    wnd.exec();
}

QString TADBGrid::IdFieldsText() const {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return QString();
    QString text;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const QString n = ds->field(i).name;
        // The match may lie anywhere in the name and ignores case, so VALID_FROM is listed as well
        // as ORDER_ID.
        if (n.contains(QLatin1String("ID_"), Qt::CaseInsensitive) || n.contains(QLatin1String("_ID"), Qt::CaseInsensitive))
            text += fieldLine(*ds, i);
    }
    return text;
}

QString TADBGrid::FieldValuesText() const {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return QString();
    QString text;
    for (int i = 0; i < ds->fieldCount(); ++i) text += fieldLine(*ds, i);
    return text;
}

// Reads only field descriptions, no values, so unlike the two methods above it does not ask for an
// active data set.
QString TADBGrid::FieldOriginsText() const {
    db::DataSet* ds = DataSet();
    if (!ds) return QString();
    QString text;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const QString n = ds->field(i).name;
        // Shorter names get more tabs to bring the origins roughly into line: three up to 6
        // characters, two from 7 to 14, one from 15 on.
        const QString tabs = n.size() < 7 ? QStringLiteral("\t\t\t") : n.size() < 15 ? QStringLiteral("\t\t")
                                                                                      : QStringLiteral("\t");
        text += QStringLiteral("\r\n") + n + QStringLiteral(": ") + tabs + ds->field(i).origin;
    }
    return text;
}

QString TADBGrid::ParamValuesText() const {
    db::DataSet* ds = DataSet();
    if (!ds) return QString();
    QString text;
    for (const QString& p : ds->paramNames()) {
        const QVariant v = ds->param(p);
        text += QStringLiteral("\r\n") + p +
                ((!v.isValid() || v.isNull()) ? QStringLiteral(": <null>") : QStringLiteral(": ") + db::valueText(v));
    }
    return text;
}

// Both flags are saved and switched off while the program sets widths, then put back after the
// catch block, so a failure halfway does not leave them off.
void TADBGrid::AutoSizeColumns() {
    const bool changing = ColumnsWidthChanging;
    const bool resize = FColumnsResize;
    ColumnsWidthChanging = false;
    FColumnsResize = false;
    try {
        // The second limit keeps the index into FColMaxWidths below 999; columns beyond it keep
        // their width.
        for (int i = 0; i < ColumnCount() && i < 999; ++i) {
            TColumn* c = ColumnAt(i);
            // Hidden columns and those of zero width are left alone, so fitting does not make them
            // appear.
            if (c->Visible() && c->Width() > 0) c->SetWidth(FColMaxWidths[i]);
        }
        StretchColumns();
        ColumnWidthChangedByUser = true;
    } catch (const std::exception&) {
        DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Šířky sloupců nelze přizpůsobit obsahu"));
    }
    ColumnsWidthChanging = changing;
    SetColumnsResize(resize);
}

// --- Find --------------------------------------------------------------------------------------

bool TADBGrid::DoFind() {
    db::DataSet* ds = DataSet();
    if (!ds || !ds->active()) return false;
    if (FFindField.isEmpty()) {
        RIdiro::DA_MessageBox(QStringLiteral("Není nastaven sloupec pro třídění!"), RIdiro::rsUpozorneni(),
                              RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        return false;
    }
    bool fullText = HotFind;
    // The dialog is skipped only when a repeat was asked for and there is a text to repeat;
    // Ctrl+F3 before any search therefore behaves like F3.
    if (!FFullTextNext || FindString.isEmpty()) {
        // The dialog works on a copy, so cancelling keeps the last searched text for a later
        // repeat.
        QString text = FindString;
        if (!GetFindString(text, fullText)) {
            FFullTextNext = false;
            return false;
        }
        FindString = text;
    }
    // The repeat request holds for one search only.
    FFullTextNext = false;
    const int fi = ds->fieldIndex(FFindField);
    try {
        // Integers are shown without leading zeros, so "0012" has to become "12" to match. The
        // length test keeps the last digit: "00" becomes "0", not an empty text. FindString itself
        // changes, so the next dialog offers the shortened text.
        if (fi >= 0 && isIntegerKind(ds->field(fi).type))
            while (FindString.size() >= 2 && FindString.startsWith(QLatin1Char('0'))) FindString.remove(0, 1);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Hledaný text nelze upravit pro číselný sloupec"));
    }
    bool found = false;
    // An unknown find column or an empty data set skips the search and ends in the same message as
    // a text that is not there.
    if (fi >= 0 && ds->recordCount() > 0) {
        if (fullText) {
            TControlsOff off(ds);
            const QString wanted = FindString.toUpper();
            const int rows = ds->recordCount();
            // The record number becomes a 0-based row; the lower bound covers a record number of
            // 0.
            const int start = std::max(0, ds->recNo() - 1);
            int row = start;
            // The end test must come after the first step, because row equals start at the
            // beginning. With 5 rows and start 3 the order is 3, 4, 0, 1, 2, so each row is looked
            // at no more than once.
            do {
                if (ds->displayTextAt(row, fi).toUpper().contains(wanted)) {
                    ds->setRecNo(row + 1);
                    found = true;
                    break;
                }
                row = row + 1 < rows ? row + 1 : 0;
            } while (row != start);
        } else {
            try {
                found = locateBeginsWith(ds, fi, FindString);
            } catch (...) {
                DAlog::DA_LogCaught(DAlog::lcComponents(), QStringLiteral("Hledání v mřížce selhalo"));
                // A failed search is logged and then reported to the user as not found.
                found = false;
            }
        }
    }
    if (!found)
        RIdiro::DA_MessageBox(QStringLiteral("Hledaný text nebyl nalezen."), RIdiro::rsUpozorneni(),
                              RIdiro::MB_OK | RIdiro::MB_ICONINFORMATION);
    return found;
}

// FFullText carries the check box state from one dialog to the next. showFindInput changes the
// flag only on OK, so after a cancel the former value is stored back.
bool TADBGrid::GetFindString(QString& pText, bool& pFullText) {
    pFullText = FFullText;
    const bool ok = showFindInput(QStringLiteral("Hledání"), QStringLiteral("Hledaný text:"), pFullText, pText);
    FFullText = pFullText;
    return ok;
}

// Builds the dialog by hand and runs it modally. pText and pFullText supply the starting values
// and are written only when the user accepts; every other way out returns false and leaves them
// alone.
bool TADBGrid::showFindInput(const QString& pCaption, const QString& pPrompt, bool& pFullText, QString& pText) {
    QDialog form(QApplication::activeWindow());
    form.setObjectName(QStringLiteral("frmHledani"));
    form.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    form.setWindowTitle(pCaption);
    // Positions are given in dialog units, a quarter of the average character width and an eighth
    // of its height, so the layout grows with the font. With a width of 6, 164 units are 246
    // pixels.
    const QSize avg = aCalc::GetAverageCharSize(form.font());
    const int cx = avg.width(), cy = avg.height();
    // The controls are children of the form, which lives on the stack and deletes them when the
    // function returns.
    auto* prompt = new QLabel(pPrompt, &form);
    prompt->setWordWrap(true);
    prompt->setMaximumWidth(mulDiv(164, cx, 4));
    prompt->move(mulDiv(8, cx, 4), mulDiv(8, cy, 8));
    // The label must take its final size here, as the edit field and the check box are placed from
    // its height and width.
    prompt->adjustSize();
    auto* edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("edtHledanyText"));
    // Set before the text, so a longer starting text is cut to 255 characters.
    edit->setMaxLength(255);
    edit->move(prompt->x(), prompt->y() + prompt->height() + 5);
    edit->resize(mulDiv(164, cx, 4), edit->sizeHint().height());
    edit->setText(pText);
    edit->selectAll();
    auto* check = new QCheckBox(QStringLiteral("&Fulltextové vyhledávání (Alt + F)"), &form);
    check->setObjectName(QStringLiteral("chkFulltext"));
    check->move(prompt->x() + prompt->width() + 15, mulDiv(8, cy, 8));
    check->resize(mulDiv(164, cx, 4), check->sizeHint().height());
    check->setChecked(pFullText);
    const int top = edit->y() + edit->height() + 15;
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), &form);
    storno->setObjectName(QStringLiteral("btnStorno"));
    for (QPushButton* b : {ok, storno}) b->resize(mulDiv(50, cx, 4), mulDiv(14, cy, 8));
    ok->move(mulDiv(38, cx, 4), top);
    storno->move(mulDiv(92, cx, 4), top);
    guard::connect(DAlog::lcComponents(), ok, &QPushButton::clicked, &form, &QDialog::accept);
    guard::connect(DAlog::lcComponents(), storno, &QPushButton::clicked, &form, &QDialog::reject);
    // The check box may reach past the 180 units when its caption or the prompt is wide, so the
    // larger extent wins. The size must be fixed before the form is centred from its rectangle.
    form.setFixedSize(std::max(mulDiv(180, cx, 4), check->x() + check->width()), storno->y() + storno->height() + 13);
    if (QScreen* s = QApplication::primaryScreen()) form.move(s->availableGeometry().center() - form.rect().center());
    edit->setFocus();
    // Where dialogs are not to show a window, the outcome is the same as a cancel.
    if (!uAKomponenty::DialogShowsWindow()) return false;
    if (form.exec() != QDialog::Accepted) return false;
    pText = edit->text();
    pFullText = check->isChecked();
    return true;
}

// --- Hot find ------------------------------------------------------------------------------------

bool TADBGrid::DoHotFind(QChar pKey) {
    db::DataSet* ds = DataSet();
    if (!HotFind || !ds || !ds->active() || FFindField.isEmpty()) return false;
    const int fi = ds->fieldIndex(FFindField);
    if (fi < 0) return false;
    const db::FieldType type = ds->field(fi).type;
    QString work = FHotText;
    bool search = false;
    const ushort code = pKey.unicode();
    if (code == 8) {
        if (work.isEmpty()) return false;
        work.chop(1);
        FHotText = work;
        // Deleting the last character starts no search, so the current record stays.
        search = !work.isEmpty();
    } else if (code >= 32 && code <= 382) {
        QChar c = pKey;
        if (isTextKind(type)) {
            // every character
        } else if (isDateKind(type)) {
            // Just the characters of a date or time are taken; a space is refused, so typing
            // cannot go on from the date to the time.
            if (!(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(':'))) return false;
        } else {
            // A point counts as a decimal comma, and only one comma is accepted: "12." becomes
            // "12,", and a further point or comma is refused. A minus sign is refused too.
            if (c == QLatin1Char('.')) c = QLatin1Char(',');
            if (c == QLatin1Char(',')) {
                if (work.contains(QLatin1Char(','))) return false;
            } else if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
                return false;
            }
        }
        work += c;
        search = true;
    }
    FHotText = work;
    // The typed text appears in the find column's title, so the header needs repainting after each
    // change.
    horizontalHeader()->viewport()->update();
    if (search) {
        if (isDateKind(type)) {
            hotFindDate(ds, FFindField, work);
        } else {
            locateBeginsWith(ds, fi, work);
        }
    }
    return true;
}

// Moves to a record whose shown date begins with the typed text, both normalized. Without a match
// it goes to the first record and returns false.
bool TADBGrid::hotFindDate(db::DataSet* pDataSet, const QString& pFieldName, const QString& pText) {
    if (!pDataSet || !pDataSet->active() || pFieldName.isEmpty()) return false;
    const int fi = pDataSet->fieldIndex(pFieldName);
    if (fi < 0) return false;
    TControlsOff off(pDataSet);
    // A text that extends the previous one searches on from the current record; any other starts
    // again from the first. Going from "5" to "5.1" continues, while backspace from "5.1" to "5."
    // starts over.
    if (!pText.startsWith(FLastHotText)) pDataSet->first();
    FLastHotText = pText;
    const QString typed = normalizeDate(pText);
    // A typed "0" normalizes to nothing and would match every record, so it is treated as no match
    // yet.
    if (typed.isEmpty()) {
        pDataSet->first();
        return false;
    }
    const int rows = pDataSet->recordCount();
    QVariant last = QVariant(0);
    for (int r = std::max(0, pDataSet->recNo() - 1); r < rows; ++r) {
        const QVariant v = pDataSet->valueAt(r, fi);
        // Neighbouring records with the same value would give the same text, so only the first of
        // a run is formatted and compared.
        if (v == last) continue;
        last = v;
        if (normalizeDate(pDataSet->displayTextAt(r, fi)).startsWith(typed)) {
            pDataSet->setRecNo(r + 1);
            return true;
        }
    }
    pDataSet->first();
    return false;
}

void TADBGrid::ActionOnExecute(QObject*) {
    ShowRecordInfo(nullptr);
}

// --- Column layouts ---------------------------------------------------------------------------------

bool TADBGrid::ColumnParamsAllowed() const {
    return AllowColumnManager && !ColumnParamsUziv.isEmpty() && !ColumnParamsKodProg.isEmpty();
}

// Builds the layout name once and keeps it: a grid grdList with GridAddName "A" in a window
// frmMain gives "frmMain_grdList_A". The nearest window or frame above the grid supplies the first
// part; without one the name begins with "_". Later changes to the object names or GridAddName do
// not count until the stored name is cleared.
QString TADBGrid::IdentifiName() {
    if (!FIdentifiName.isEmpty()) return FIdentifiName;
    QString owner;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (w->isWindow() || w->property("IsFrame").toBool()) {
            owner = w->objectName();
            break;
        }
    }
    FIdentifiName = owner + QLatin1Char('_') + objectName();
    if (!GridAddName.isEmpty()) FIdentifiName += QLatin1Char('_') + GridAddName;
    return FIdentifiName;
}

void TADBGrid::LoadOrSaveColumnParams(bool pSave) {
    if (!ColumnParamsAllowed()) return;
    db::DataSet* ds = DataSet();
    if (!ds || !ds->transaction()) return;
    try {
        // A load builds the name afresh, while a save keeps the one already built, so the columns
        // go back under the name they were loaded from.
        if (!pSave) FIdentifiName.clear();
        db::Transaction* t = ds->transaction();
        db::TransactionGuard guard(t);  // a load leaves the transaction open for the grid's data set
        db::Query q(t);
        QByteArray text;
        // Saving the default layout means removing the stored row, so that the next load finds
        // nothing and leaves the columns as they are.
        if (pSave && FDefaultColumn) {
            q.setSql(QStringLiteral("delete from TLM$PARAMS\r\nwhere (UZIV=:UZIV) and (KOD_PROG=:KOD_PROG) and "
                                    "(SEKCE=:SEKCE) and (NAZEV=:NAZEV) and (DATATYP=:DATATYP)"));
        } else if (pSave) {
            if (!ColumnsToStream) return;
            text = ColumnsToStream(*this);
            q.setSql(QStringLiteral("update or insert into TLM$PARAMS (UZIV,KOD_PROG,SEKCE,NAZEV,DATATYP,VALUE_M)\r\n"
                                    "values (:UZIV,:KOD_PROG,:SEKCE,:NAZEV,:DATATYP,:VALUE_M)\r\n"
                                    "matching (UZIV,KOD_PROG,SEKCE,NAZEV)"));
        } else {
            if (!ColumnsFromStream) return;
            q.setSql(QStringLiteral("select VALUE_M from TLM$PARAMS\r\nwhere (UZIV=:UZIV) and (KOD_PROG=:KOD_PROG) "
                                    "and (SEKCE=:SEKCE) and (NAZEV=:NAZEV) and (DATATYP=:DATATYP)"));
        }
        // One set of values serves all three statements. The loop below sets only the parameters a
        // statement really has, so VALUE_M is used by the insert alone and may stay empty
        // otherwise.
        const QVariantMap values{{QStringLiteral("UZIV"), ColumnParamsUziv},
                                 {QStringLiteral("KOD_PROG"), ColumnParamsKodProg},
                                 {QStringLiteral("SEKCE"), QStringLiteral("GRIDCOLUMN")},
                                 {QStringLiteral("NAZEV"), IdentifiName()},
                                 {QStringLiteral("DATATYP"), QStringLiteral("M")},
                                 {QStringLiteral("VALUE_M"), AColumnStream::BytesToAnsiText(text)}};
        for (const QString& p : q.paramNames())
            if (values.contains(p.toUpper())) q.setParam(p, values.value(p.toUpper()));
        q.execQuery();
        if (pSave) {
            // The transaction belongs to the grid's data set, so it is committed without being
            // closed. Other changes pending in it are committed too.
            guard.commitRetaining();
        } else if (!q.eof() && !q.isNull(0)) {
            const QString stored = q.asString(0);
            // The size is checked before the text is converted and handed to the column reader.
            AColumnStream::CheckLayoutSize(stored.size());
            ColumnsFromStream(*this, AColumnStream::AnsiTextToBytes(stored));
        }
    } catch (const std::exception&) {
        // Errors end here in the log; the caller gets no sign that a layout was not loaded or
        // saved.
        DAlog::DA_LogCaught(DAlog::lcComponents(),
                            QStringLiteral("Rozložení sloupců mřížky nelze načíst ani uložit"));
    }
}
