// RIdiro: control, grid and data-set routines.
#include "RIdiro.h"
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include "DAFormatSettings.h"
#include "VersionBlock.h"
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include "Cp1250.h"
#include "DAProcessList.h"
#include "DAerror.h"
#include <fcntl.h>
#include <sys/time.h>
#include <QDomDocument>
#include <QImage>
#include <QObject>
#include <QStringConverter>
#include "Db.h"
#include "QrCode.h"
#include <Db.h>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <QWidget>
#include "DADBGrid.h"
#include "DARodivReport.h"


// === Control, grid and data-set routines =====================================
#include <Db.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSplitter>
#include <QToolBar>
#include <QWidget>

#include "DADBGrid.h"
#include "DARodivReport.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace RIdiro {

// === Control, grid and data-set routines =======================================

namespace {

// Both isVisible and isEnabled also take the parents into account, so a control on a hidden page
// or in a disabled panel is refused. A null pointer gives false.
bool canTakeFocus(const QWidget* w) {
    return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}


// Reads a cell by record and field position without moving the data set's cursor, which lets
// DA_LocateValues scan records and DA_GridValueAtMouse read any row. Only blanks at the end of a
// Char field are dropped: "AB  " gives "AB", while leading blanks and other field types stay as
// they are.
QString fieldText(const db::DataSet& ds, int row, int fieldIndex) {
    QString t = db::valueText(ds.valueAt(row, fieldIndex));
    // CHAR columns come padded with blanks.
    if (ds.field(fieldIndex).type == db::FieldType::Char) {
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    }
    return t;
}

}  // namespace

// True means the check failed: the message was shown and the focus moved to the control if it can
// take it. A null control, or one whose class is not listed, counts as empty and also brings up
// the message. Text made only of white space is trimmed first, so "   " is empty too.
bool DA_CheckEmptyEdit(QWidget* Control, const QString& Msg) {
    QString text;
    bool hasText = false;
    if (Control) {
        static const QStringList textClasses = {
            QStringLiteral("QLineEdit"),  QStringLiteral("TAEdit"),       QStringLiteral("QComboBox"),
            QStringLiteral("TAComboBox"), QStringLiteral("TLabeledEdit"), QStringLiteral("TALabeledEdit")};
        // className gives the exact class of the object, so a subclass with its own meta-object
        // must have its own name in the list; being derived from QLineEdit is not enough.
        const QString cls = QString::fromLatin1(Control->metaObject()->className());
        if (textClasses.contains(cls)) {
            hasText = true;
            if (auto* e = qobject_cast<QLineEdit*>(Control)) {
                text = e->text();
            } else if (auto* c = qobject_cast<QComboBox*>(Control)) {
                text = c->currentText();
            } else {
                // A listed class that derives from neither Qt class is read through its "text"
                // property; without such a property the text is empty.
                text = Control->property("text").toString();
            }
            text = text.trimmed();
        }
    }
    if (hasText && !text.isEmpty()) return false;
    DA_BoxError(Msg);
    if (canTakeFocus(Control)) Control->setFocus();
    return true;
}

// True means that setFocus was called. In a window that is not active, Qt hands the focus over
// only once that window becomes active. An exception is logged and turned into false, so callers
// need no handler of their own.
bool DA_SafeSetFocus(QWidget* Control) {
    if (!Control) return false;
    try {
        QWidget* form = Control->window();
        if (!form || !form->isVisible() || !form->isEnabled()) return false;
        if (!canTakeFocus(Control)) return false;
        Control->setFocus();
        return true;
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Ovládací prvek nelze zaměřit"));
        return false;
    }
}

bool DA_SafeSetFocusControl(QWidget* Control) {
    return Control ? DA_SafeSetFocus(Control) : false;
}

// A null object and an object that is not a widget both give false, because qobject_cast returns
// null for either.
bool DA_SafeSetFocusObject(QObject* Obj) {
    auto* w = qobject_cast<QWidget*>(Obj);
    return w ? DA_SafeSetFocus(w) : false;
}

// Selects the item equal to Text and appends it when there is none. With items "A" and "B", "b"
// selects index 1 and leaves the item's spelling alone, while "C" is added and selected as index
// 2. An empty Text changes nothing and gives -1.
int DA_ComboSelectItem(QComboBox* Combo, const QString& Text) {
    if (!Combo || Text.isEmpty()) return -1;
    int i = Combo->findText(Text, Qt::MatchFixedString);  // letter case ignored
    if (i < 0) {
        Combo->addItem(Text);
        i = Combo->count() - 1;
    }
    Combo->setCurrentIndex(i);
    return Combo->currentIndex();
}

// The other column routines that take a field name search through here, so they all ignore letter
// case and use the first matching column. The pointer refers to the grid's own column; null means
// no grid or no match.
TDBGridColumn* DA_GridColumnByFieldName(TDBGrid* Grid, const QString& FieldName) {
    if (!Grid) return nullptr;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        TDBGridColumn* c = Grid->Column(i);
        if (c->FieldName().compare(FieldName, Qt::CaseInsensitive) == 0) return c;
    }
    return nullptr;
}

// A missing column gives 0, the same value as a column whose index is 0. Where the two must be
// told apart, DA_GridColumnIndexOfField returns -1 for a missing one.
int DA_GridColumnIndex(TDBGrid* Grid, const QString& FieldName) {
    TDBGridColumn* c = DA_GridColumnByFieldName(Grid, FieldName);
    return c ? c->Index() : 0;
}

int DA_GridColumnIndexOfField(TDBGrid* Grid, const db::DataSetField* Field) {
    if (!Grid || !Field) return -1;
    TDBGridColumn* c = DA_GridColumnByFieldName(Grid, Field->name);
    return c ? c->Index() : -1;
}

void DA_GridColumnSetVisible(TDBGrid* Grid, const QString& FieldName, bool Visible) {
    try {
        TDBGridColumn* c = DA_GridColumnByFieldName(Grid, FieldName);
        // The setter is called only on a real change, so repeated calls with the same value leave
        // the grid alone. An unknown field name is ignored.
        if (c && c->Visible() != Visible) c->SetVisible(Visible);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Viditelnost sloupce mřížky nelze změnit"));
    }
}

void DA_GridColumnSetWidth(TDBGrid* Grid, const QString& FieldName, quint16 Width) {
    TDBGridColumn* c = DA_GridColumnByFieldName(Grid, FieldName);
    if (c && c->Width() != Width) c->SetWidth(Width);
}

int DA_GridFirstVisibleColumn(TDBGrid* Grid) {
    if (!Grid) return -1;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        if (Grid->Column(i)->Visible()) return i;
    }
    return -1;
}

// Y selects the record through the grid, and FieldName selects the field in the data set, so the
// field needs no column in the grid. An empty result can mean an empty value, no record at Y, an
// unknown field or a logged exception.
QString DA_GridValueAtMouse(TDBGrid* Grid, int Y, const QString& FieldName) {
    try {
        if (!Grid || !Grid->DataSet()) return QString();
        const db::DataSet& ds = *Grid->DataSet();
        const int row = Grid->DataRowAt(Y);
        if (!Grid->DataLinkActive() || row < 0) return QString();
        // The row is read where it lies; the data set's cursor does not move.
        for (int i = 0; i < ds.fieldCount(); ++i) {
            if (ds.field(i).name.compare(FieldName, Qt::CaseInsensitive) == 0) return fieldText(ds, row, i);
        }
        return QString();
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Text pole mřížky nelze přečíst"));
        return QString();
    }
}

// Moves the data set to the first record whose fields equal the values; when nothing matches it
// goes to the first record and returns false. Only the early return for a null or inactive data
// set or empty Fields leaves the position untouched. One value is handed to the data set's own
// locate, and any other number of values is compared here record by record.
bool DA_LocateValues(db::DataSet* DataSet, const QString& Fields, const QVariantList& Values) {
    if (!DataSet || !DataSet->active() || Fields.isEmpty()) return false;
    if (Values.size() == 1) {
        bool found = false;
        try {
            // In this branch Fields is passed on whole, without splitting at semicolons, and an
            // exception counts as not found. The scan further down lets exceptions through to the
            // caller.
            found = DataSet->locate(Fields, Values.first(), false);
        } catch (...) {
            DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Záznam nelze najít"));
            found = false;
        }
        if (!found) DataSet->first();
        return found;
    }

    const QStringList names = Fields.split(QLatin1Char(';'));
    QList<int> indexes;
    bool fieldsKnown = true;
    for (const QString& n : names) {
        // Names are trimmed, so "A; B" works like "A;B". One unknown name rules out the whole
        // search, since its index of -1 must never reach fieldText.
        const int i = DataSet->fieldIndex(n.trimmed());
        if (i < 0) fieldsKnown = false;
        indexes.append(i);
    }
    QStringList wanted;
    for (const QVariant& v : Values) wanted.append(db::valueText(v));

    // The records are compared where they lie; the data set moves once, to the
    // match or to its first record, with its controls and scroll events off; then
    // the after-scroll handler is called once (also when the record stayed).
    DataSet->disableControls();
    DataSet->disableScrollEvents();
    // The destructor restores scroll events and controls on every way out, including an exception
    // thrown while records are compared or the handler runs. Without it the data set would stay
    // cut off from its controls.
    struct Resume {
        db::DataSet* ds;
        ~Resume() {
            ds->enableScrollEvents();
            ds->enableControls();
        }
    } resume{DataSet};
    int match = -1;
    // Surplus values are ignored, but missing ones prevent a match: "A;B" with three values
    // compares the first two, while "A;B;C" with two values skips the scan. This also keeps
    // wanted[k] within its range.
    if (fieldsKnown && wanted.size() >= indexes.size()) {
        for (int row = 0; row < DataSet->recordCount() && match < 0; ++row) {
            bool all = true;
            for (int k = 0; k < indexes.size() && all; ++k) {
                // The comparison is exact, including letter case. Blanks are cut only from the
                // record's side, so a wanted value must come without the padding of a Char column.
                all = fieldText(*DataSet, row, indexes[k]) == wanted[k];
            }
            if (all) match = row;
        }
    }
    if (match >= 0) {
        // Rows are counted from 0 here and record numbers from 1, so a match in row 0 becomes
        // record 1.
        DataSet->setRecNo(match + 1);
    } else {
        DataSet->first();
    }
    // Scroll events are switched on just for this one call of the handler and then off again, so
    // that each disable stays paired with one enable when resume is destroyed.
    DataSet->enableScrollEvents();
    DataSet->doAfterScroll();
    DataSet->disableScrollEvents();  // the resume above enables them again
    return match >= 0;
}

bool DA_Locate1(db::DataSet* DataSet, const QString& Fields, const QString& V1) {
    return DA_LocateValues(DataSet, Fields, QVariantList{V1});
}

bool DA_Locate2(db::DataSet* DataSet, const QString& Fields, const QString& V1, const QString& V2) {
    return DA_LocateValues(DataSet, Fields, QVariantList{V1, V2});
}

bool DA_Locate3(db::DataSet* DataSet, const QString& Fields, const QString& V1, const QString& V2,
                const QString& V3) {
    return DA_LocateValues(DataSet, Fields, QVariantList{V1, V2, V3});
}

// Joins the current record's two values with the second field first: "5" in Field1 and "7" in
// Field2 give "7/5", and equal values give just one of them. During Edit or Insert only the first
// field's text is returned. An unknown field name gives an empty text.
QString DA_TwoFieldsText(db::DataSet* DataSet, const QString& Field1, const QString& Field2) {
    if (!DataSet || Field1.isEmpty() || Field2.isEmpty()) return QString();
    if (DataSet->fieldIndex(Field1) < 0 || DataSet->fieldIndex(Field2) < 0) return QString();
    const QString t1 = DataSet->asString(Field1);
    const db::DataSetState st = DataSet->state();
    if (st == db::DataSetState::Edit || st == db::DataSetState::Insert) return t1;
    const QString t2 = DataSet->asString(Field2);
    // The two-argument form of arg replaces both places in one pass, so a "%1" inside a field's
    // value is not expanded.
    if (t1 != t2) return QStringLiteral("%1/%2").arg(t2, t1);
    return t1;
}

// Hidden actions are skipped, so two separators with only hidden buttons between them count as
// neighbours and the second is hidden. Separators are only ever hidden here: when such buttons
// appear again later, the caller has to show the separator itself before calling this.
void DA_ToolBarHideDoubleSeparators(QToolBar* ToolBar) {
    try {
        if (!ToolBar) return;
        bool previousIsSeparator = false;
        for (QAction* a : ToolBar->actions()) {
            if (!a->isVisible()) continue;
            if (a->isSeparator() && previousIsSeparator) {
                a->setVisible(false);
                continue;
            }
            previousIsSeparator = a->isSeparator();
        }
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Oddělovače nabídky nelze upravit"));
    }
}

// Shrinks the panel when it leaves less than the minimum size for the rest; a panel that fits is
// not touched. Vertical selects heights instead of widths. Splitter may be a QSplitter containing
// the panel or a plain widget serving as the bar, in which case the space is that of the panel's
// parent.
void DA_FitPanelToSplitter(QWidget* Panel, QWidget* Splitter, bool Vertical) {
    if (!Panel || !Splitter) return;
    const QVariant minProp = Splitter->property("MinSize");
    const int minSize = minProp.isValid() ? minProp.toInt() : 30;
    const int panelSize = Vertical ? Panel->height() : Panel->width();

    auto* qs = qobject_cast<QSplitter*>(Splitter);
    if (qs && qs->indexOf(Panel) >= 0) {
        const int total = Vertical ? qs->height() : qs->width();
        const int handle = qs->handleWidth();
        if (total - handle < panelSize + minSize) {
            // With a total of 400, a handle of 5, a minimum of 30 and a panel of 380, 395 is less
            // than 410, so the panel gets 365. In a splitter of two panes the other one then gets
            // 400 - 5 - 365 = 30; more panes share the rest equally.
            const int size = std::max(0, total - handle - minSize);
            QList<int> sizes = qs->sizes();
            const int idx = qs->indexOf(Panel);
            const int others = int(sizes.size()) - 1;
            const int rest = std::max(0, total - handle * std::max(1, others) - size);
            for (int i = 0; i < sizes.size(); ++i)
                sizes[i] = i == idx ? size : (others > 0 ? rest / others : 0);
            qs->setSizes(sizes);
        }
        return;
    }

    QWidget* parent = Panel->parentWidget();
    if (!parent) return;
    const int total = Vertical ? parent->height() : parent->width();
    const int bar = Vertical ? Splitter->height() : Splitter->width();
    if (total - bar < panelSize + minSize) {
        const int size = std::max(0, total - bar - minSize);
        if (Vertical) {
            Panel->resize(Panel->width(), size);
        } else {
            Panel->resize(size, Panel->height());
        }
    }
}

// Treats the type as a folder directly under the resource root and the name as a file in it, with
// or without its extension: "LOGO" of type "images" finds ":/Images/logo.png". Folders are listed
// and compared one by one because resource paths are case-sensitive. No match gives an empty path.
QString DA_ResourcePath(const QString& ResName, const QString& ResType) {
    if (ResName.isEmpty()) return QString();
    const QDir root(QStringLiteral(":/"));
    for (const QString& dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (dir.compare(ResType, Qt::CaseInsensitive) != 0) continue;
        const QDir d(QStringLiteral(":/") + dir);
        for (const QFileInfo& f : d.entryInfoList(QDir::Files)) {
            if (f.fileName().compare(ResName, Qt::CaseInsensitive) == 0 ||
                f.completeBaseName().compare(ResName, Qt::CaseInsensitive) == 0) {
                return f.filePath();
            }
        }
    }
    return QString();
}

bool DA_LoadPictureFromResource(QPixmap& Picture, const QString& ResName, const QString& ResType) {
    const QString path = DA_ResourcePath(ResName, ResType);
    if (path.isEmpty()) return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = f.readAll();
    for (const char* format : {"GIF", "PNG", "BMP"}) {
        QImage img;
        if (img.loadFromData(data, format)) {
            // Picture is assigned only after a successful decode, so until then it keeps what the
            // caller had in it.
            Picture = QPixmap::fromImage(img);
            break;
        }
    }
    return true;
}

// Failure is reported by an exception, never by false: first for a resource that is missing or
// cannot be opened, then for a null report.
bool DA_LoadSestavaFromResource(const QString& ResName, const QString& ResType, TRodivReport* Report) {
    const QString path = DA_ResourcePath(ResName, ResType);
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        throw DAerror::Exception(QStringLiteral("Zdroj '%1' typu '%2' nebyl nalezen.").arg(ResName, ResType));
    }
    if (!Report) throw DAerror::Exception(QStringLiteral("Není zadána sestava."));
    Report->LoadTemplate(f.readAll());
    // These fields are set after LoadTemplate, so an exception from it leaves them as they were.
    // FileName is built from the resource name, not from the path that was found.
    Report->Stored = true;
    Report->FileName = ResName + QStringLiteral(".pts");
    return true;
}

// (end of control routines)

}  // namespace RIdiro
