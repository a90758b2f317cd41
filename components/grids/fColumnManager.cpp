/*
 * Edits a grid's column layout in two lists and rebuilds the grid's columns from the right one.
 * The constructors only create the widgets and remember one of two kinds of grid; the lists are
 * filled on show, and FormShow and ApplyToGrid branch on which grid pointer is set. Until the
 * dialog closes, edits touch the list items alone. Every way of closing ends in done, and only
 * mrOk leads on to ApplyToGrid. The field name stored in each item is the sole link between a list
 * row and a column, so columns are matched by name and never by position.
 */
#include "fColumnManager.h"

#include <Db.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <algorithm>
#include <vector>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "AColumnStream.h"
#include "ADBGrid.h"
#include "ADBGrid20.h"
#include "ASpeedButton.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace {

// The text of an item may be a caption with the field name in brackets, so the bare field name is
// kept under this role, and applying the layout reads it from here instead of parsing the text.
constexpr int kFieldRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

TASpeedButton* speedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new TASpeedButton(parent);
    b->setObjectName(QLatin1String(name));
    b->SetCaption(caption);
    b->setFixedSize(25, 25);
    return b;
}

}  // namespace

// --- TACol --------------------------------------------------------------------------------

TACol::TACol(const db::DataSetField& pField) : FieldName(pField.name), DisplayName(pField.displayName) {
    // With the name as fallback both strings are equal, and DisplayText then shows it once,
    // without brackets.
    if (DisplayName.isEmpty()) DisplayName = pField.name;
}

// The caption is the column's title, else the data set field's display name, else the field name.
// An untitled column must belong to a grid, because its Grid() is dereferenced to look the field
// up.
TACol::TACol(const TAColumn& pColumn) : FieldName(pColumn.FieldName()), DisplayName(pColumn.Title()) {
    if (DisplayName.isEmpty()) {
        DisplayName = pColumn.FieldName();
        if (db::DataSet* ds = pColumn.Grid()->DataSet()) {
            const int fi = ds->fieldIndex(pColumn.FieldName());
            if (fi >= 0 && !ds->field(fi).displayName.isEmpty()) DisplayName = ds->field(fi).displayName;
        }
    }
}

QString TACol::DisplayText() const {
    // Field CENA with the caption "Cena" gives "Cena (CENA)", since the comparison is
    // case-sensitive; with the caption "CENA" it gives just "CENA".
    return DisplayName == FieldName ? DisplayName : DisplayName + QStringLiteral(" (%1)").arg(FieldName);
}

// --- TfrmColumnManager ----------------------------------------------------------------------

TfrmColumnManager::TfrmColumnManager(QWidget* AOwner, TADBGrid20* pGrid) : QDialog(AOwner), fvGrid(pGrid) {
    build();
}

TfrmColumnManager::TfrmColumnManager(QWidget* AOwner, TADBGrid* pGrid) : QDialog(AOwner), fvOldGrid(pGrid) {
    build();
}

// Shared by both constructors. It reads neither grid pointer, so the grid's data set need not be
// ready before the dialog is shown.
void TfrmColumnManager::build() {
    setObjectName(QStringLiteral("frmColumnManager"));
    // A window without a caption would carry the program's file name on the desktop.
    setWindowTitle(QStringLiteral("Rozvržení sloupců"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));  // clInfoBk
    setPalette(pal);
    resize(314, 424);

    listAll = new QListWidget(this);
    listAll->setObjectName(QStringLiteral("listAll"));
    listVis = new QListWidget(this);
    listVis->setObjectName(QStringLiteral("listVis"));
    btnAdd = speedButton("btnAdd", QStringLiteral("→"), this);
    btnRem = speedButton("btnRem", QStringLiteral("←"), this);
    btnUp = speedButton("btnUp", QStringLiteral("↑"), this);
    btnDown = speedButton("btnDown", QStringLiteral("↓"), this);
    btnOK = new TABitBtn(QStringLiteral("OK (F12)"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnStorno = new TABitBtn(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnDefault = new QPushButton(QStringLiteral("Defaultní nastavení"), this);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetNoConstraint);  // the dialog keeps its own (or stored) size
    root->setContentsMargins(4, 4, 4, 4);  // the buttons' row fits the dialog's width
    auto* lists = new QHBoxLayout;
    lists->addWidget(listAll, 1);
    auto* middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(btnAdd);
    middle->addWidget(btnRem);
    middle->addStretch();
    lists->addLayout(middle);
    lists->addWidget(listVis, 1);
    auto* right = new QVBoxLayout;
    right->addStretch();
    right->addWidget(btnUp);
    right->addWidget(btnDown);
    right->addStretch();
    lists->addLayout(right);
    root->addLayout(lists, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDefault);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnStorno);
    root->addLayout(buttons);

    // The handlers ignore the item the signal carries and work on the list's current item, so a
    // double click does exactly what the arrow button does.
    guard::connect(DAlog::lcComponents(), listAll, &QListWidget::itemDoubleClicked, this,
                   [this]() { BtnAddClick(); });
    guard::connect(DAlog::lcComponents(), listVis, &QListWidget::itemDoubleClicked, this,
                   [this]() { BtnRemClick(); });
    guard::connect(DAlog::lcComponents(), btnAdd, &QToolButton::clicked, this, [this]() { BtnAddClick(); });
    guard::connect(DAlog::lcComponents(), btnRem, &QToolButton::clicked, this, [this]() { BtnRemClick(); });
    guard::connect(DAlog::lcComponents(), btnUp, &QToolButton::clicked, this, [this]() { BtnUpClick(); });
    guard::connect(DAlog::lcComponents(), btnDown, &QToolButton::clicked, this, [this]() { BtnDownClick(); });
    guard::connect(DAlog::lcComponents(), btnOK, &QPushButton::clicked, this,
                   [this]() { done(RIdiro::mrOk); });
    guard::connect(DAlog::lcComponents(), btnStorno, &QPushButton::clicked, this,
                   [this]() { done(RIdiro::mrCancel); });
    guard::connect(DAlog::lcComponents(), btnDefault, &QPushButton::clicked, this,
                   [this]() { BtnDefaultClick(); });
}

// The item is created without a list; the caller must add it to one, which then owns and deletes
// it.
QListWidgetItem* TfrmColumnManager::makeItem(const TACol& pCol) {
    auto* item = new QListWidgetItem(pCol.DisplayText());
    item->setData(kFieldRole, pCol.FieldName);
    item->setData(kNameRole, pCol.DisplayName);
    return item;
}

// The lists are refilled on show, so changes left from an earlier, cancelled run of the same
// dialog object do not come back.
void TfrmColumnManager::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    DAapp::CenterOnMainForm(this);
    FormShow();
}

void TfrmColumnManager::FormShow() {
    listAll->clear();
    listVis->clear();
    db::DataSet* ds = fvGrid ? fvGrid->DataSet() : fvOldGrid ? fvOldGrid->DataSet() : nullptr;
    if (!ds) {
        // Closing waits for the next turn of the event loop, because this code runs inside
        // showEvent, while the window is still being shown. With the dialog as context, the call
        // is dropped if the dialog is destroyed first.
        QTimer::singleShot(0, this,
                           guard::wrap(this, DAlog::lcComponents(), [this]() { done(RIdiro::mrCancel); }));
        return;
    }
    // The left list holds also the fields that are already shown, and nothing is taken out of it
    // later.
    for (int i = 0; i < ds->fieldCount(); ++i) listAll->addItem(makeItem(TACol(ds->field(i))));
    if (fvOldGrid) {
        for (int i = 0; i < fvOldGrid->ColumnCount(); ++i) {
            const TColumn* c = fvOldGrid->ColumnAt(i);
            if (!c->Visible()) continue;
            const int fi = ds->fieldIndex(c->FieldName());
            // A column whose field is not in the data set starts from an empty field and takes its
            // name from the column, so it is still listed. The caption is the column's title, else
            // the field's display name, else the field name.
            TACol col = fi >= 0 ? TACol(ds->field(fi)) : TACol(db::DataSetField{});
            col.FieldName = c->FieldName();
            if (!c->Title().isEmpty()) col.DisplayName = c->Title();
            if (col.DisplayName.isEmpty()) col.DisplayName = c->FieldName();
            listVis->addItem(makeItem(col));
        }
        return;
    }
    for (int i = 0; i < fvGrid->ColumnCount(); ++i)
        if (fvGrid->AColumn(i)->Visible()) listVis->addItem(makeItem(TACol(*fvGrid->AColumn(i))));
}

// Both keys count only without modifiers. F12 is ignored while the OK button is disabled, so the
// key can't get round the button.
void TfrmColumnManager::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        done(RIdiro::mrCancel);
        return;
    }
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::NoModifier) {
        if (btnOK->isEnabled()) done(RIdiro::mrOk);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TfrmColumnManager::BtnAddClick() {
    QListWidgetItem* cur = listAll->currentItem();
    // A list can have a current row that is not selected; such a row is not added.
    if (!cur || !cur->isSelected()) return;
    // A copy is appended and the original stays on the left, so adding a field twice gives two
    // rows on the right, and each row becomes a column of its own when applied.
    auto* copy = cur->clone();
    listVis->addItem(copy);
    listVis->setCurrentItem(copy);
}

void TfrmColumnManager::BtnRemClick() {
    const int row = listVis->currentRow();
    if (row < 0 || !listVis->currentItem()->isSelected()) return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete listVis->takeItem(row);
    // The row above becomes current, so repeated clicks remove upwards: after removing row 3, row
    // 2 is next.
    if (row > 0) listVis->setCurrentRow(row - 1);
}

void TfrmColumnManager::moveSelected(int pDelta) {
    const int row = listVis->currentRow();
    const int to = row + pDelta;
    // Without a current row, row is -1 and nothing moves. At the edges, row 0 with -1 gives -1,
    // and the last row with 1 gives count(); both are refused.
    if (row < 0 || to < 0 || to >= listVis->count()) return;
    QListWidgetItem* item = listVis->takeItem(row);
    // The target index counts in the list already shortened by takeItem. In A B C, moving A by 1
    // leaves B C, and inserting at 1 gives B A C.
    listVis->insertItem(to, item);
    listVis->setCurrentRow(to);
}

void TfrmColumnManager::BtnUpClick() {
    moveSelected(-1);
}

void TfrmColumnManager::BtnDownClick() {
    moveSelected(1);
}

void TfrmColumnManager::BtnDefaultClick() {
    // The second button is the default, so pressing Enter without thinking answers No.
    const int answer = RIdiro::DA_MessageBox(
        QStringLiteral("Pro nastavení defaultního rozvržení sloupců je třeba znovu otevřít grid!\r\n\r\n"
                       "Chcete provést defaultní rozvržení sloupců?"),
        QStringLiteral("Dotaz"), RIdiro::MB_YESNO | RIdiro::MB_ICONQUESTION | RIdiro::MB_DEFBUTTON2);
    if (answer == RIdiro::IDYES) {
        // The dialog closes as cancelled, so ApplyToGrid is not run and the grid keeps its
        // columns. This flag is what lets the caller tell the request from a plain Storno.
        fvDefault = true;
        done(RIdiro::mrCancel);
    }
}

// A VarChar of size 30 gives 30 characters, one of size 0 gives 10. The other types go by the
// grid's own rule, so both stay in step.
int TfrmColumnManager::FieldDisplayChars(const db::DataSetField& pField) {
    // A text as long as it may be; any other field as the grid shows it.
    if (pField.type == db::FieldType::Char || pField.type == db::FieldType::VarChar)
        return pField.size > 0 ? pField.size : 10;
    return TADBGrid20::FieldDisplayChars(pField);
}

int TfrmColumnManager::FieldDisplayWidth(const TADBGrid20& pGrid, const db::DataSetField& pField) {
    // At an average character width of 7 pixels, 10 characters give 10 * 7 + 4 = 74 pixels.
    return FieldDisplayChars(pField) * QFontMetrics(pGrid.font()).averageCharWidth() + 4;
}

void TfrmColumnManager::applyToOldGrid() {
    // The same rule on the class library's plain columns.
    struct Copy {
        QString field;
        Qt::Alignment alignment, titleAlignment;
        int width;
        QString title;
        bool visible;
        AColumnStream::TColumnProps kept;
    };
    // Everything is copied by value before ClearColumns; no column pointer from before the clear
    // is used after it.
    std::vector<Copy> copies;
    for (int i = 0; i < fvOldGrid->ColumnCount(); ++i) {
        const TColumn* c = fvOldGrid->ColumnAt(i);
        copies.push_back({c->FieldName(), c->Alignment, c->TitleAlignment, c->Width(), c->Title(), c->Visible(),
                          c->KeptProps});
    }
    auto add = [this](const QString& field) {
        return static_cast<TColumn*>(fvOldGrid->AddColumn(field, QString()));
    };
    auto apply = [](TColumn* col, const Copy& c) {
        col->Alignment = c.alignment;
        col->TitleAlignment = c.titleAlignment;
        col->KeptProps = c.kept;
        col->SetWidth(c.width);
        col->SetTitle(c.title);
        col->SetVisible(c.visible);
    };
    db::DataSet* ds = fvOldGrid->DataSet();
    const int charWidth = QFontMetrics(fvOldGrid->font()).averageCharWidth();
    fvOldGrid->ClearColumns();
    for (int i = 0; i < listVis->count(); ++i) {
        const QString field = listVis->item(i)->data(kFieldRole).toString();
        // When several old columns share a field, the first one found supplies the settings for
        // every row of that field.
        auto old = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.field == field; });
        // Only a column that was visible and had a width is restored. One that was hidden or had
        // zero width takes the field's defaults, otherwise a column the user has just picked could
        // stay out of sight. A field that was not shown and is not in the data set either is left
        // out.
        if (old != copies.end() && old->visible && old->width > 0) {
            apply(add(field), *old);
        } else if (ds && ds->fieldIndex(field) >= 0) {
            const db::DataSetField& f = ds->field(ds->fieldIndex(field));
            TColumn* col = add(field);
            // Only the horizontal part of the field's alignment is taken; vertical flags are
            // masked off.
            col->Alignment = f.alignment & Qt::AlignHorizontal_Mask;
            col->SetWidth(FieldDisplayChars(f) * charWidth + 4);
            col->SetTitle(f.displayName.isEmpty() ? f.name : f.displayName);
            col->SetVisible(true);
        }
    }
    // Hidden columns go behind the shown ones in their old relative order. A visible column the
    // user took off the right list is not added back at all, so its width and title are gone, and
    // picking it again later starts from the field's defaults.
    for (const Copy& c : copies)
        if (!c.visible) apply(add(c.field), c);
    // An applied layout overrides a default request left from an earlier run of this dialog
    // object.
    fvDefault = false;
}

// The older grid is served first, and with neither grid set the call does nothing. Both branches
// follow the same steps: copy, clear, add the listed columns, then the hidden ones.
void TfrmColumnManager::ApplyToGrid() {
    if (fvOldGrid) {
        applyToOldGrid();
        return;
    }
    if (!fvGrid) return;
    struct Copy {
        QString field;
        bool alignmentSet;
        Qt::Alignment alignment;
        int width;
        QString title;
        bool visible;
        // Shared and read-only, so columns restored from the same copy can hold the same object.
        std::shared_ptr<const TAColumnKeptProps> titleAlignment;
    };
    std::vector<Copy> copies;
    for (int i = 0; i < fvGrid->ColumnCount(); ++i) {
        const TAColumn* c = fvGrid->AColumn(i);
        copies.push_back({c->FieldName(), c->AlignmentSet(), c->Alignment(), c->Width(), c->Title(), c->Visible(),
                          AColumnStream::TitleAlignmentOnly(*c)});
    }
    auto apply = [](TAColumn* col, const Copy& c) {
        // The alignment is restored only where the column had one set, so a column without its own
        // alignment does not gain a fixed one.
        if (c.alignmentSet) col->SetAlignment(c.alignment);
        col->SetWidth(c.width);
        col->SetTitle(c.title);
        col->FKeptProps = c.titleAlignment;
        col->SetVisible(c.visible);
    };
    db::DataSet* ds = fvGrid->DataSet();
    // The returned object serves as a handle: clearing and adding through it change the grid, and
    // nothing is assigned back.
    TADBGridColumns columns = fvGrid->Columns();
    columns.Clear();
    for (int i = 0; i < listVis->count(); ++i) {
        const QString field = listVis->item(i)->data(kFieldRole).toString();
        auto first = std::find_if(copies.begin(), copies.end(), [&](const Copy& c) { return c.field == field; });
        // The same test as for the older grid: visible and wider than zero is restored, anything
        // else starts from the field's defaults.
        if (first != copies.end() && first->visible && first->width > 0) {
            apply(columns.Add(field), *first);
        } else if (ds && ds->fieldIndex(field) >= 0) {
            const db::DataSetField& f = ds->field(ds->fieldIndex(field));
            TAColumn* col = columns.Add(field);
            col->SetAlignment(f.alignment & Qt::AlignHorizontal_Mask);
            col->SetWidth(FieldDisplayWidth(*fvGrid, f));
            col->SetTitle(f.displayName.isEmpty() ? f.name : f.displayName);
            col->SetVisible(true);
        }
    }
    for (const Copy& c : copies)
        if (!c.visible) apply(columns.Add(c.field), c);
    fvDefault = false;
}

void TfrmColumnManager::done(int r) {
    // Qt's own ways of closing, such as the title bar's close button, arrive with QDialog's codes.
    // They are turned into the RIdiro ones first, so the test below and the caller deal with a
    // single set.
    if (r == QDialog::Rejected) r = RIdiro::mrCancel;
    if (r == QDialog::Accepted) r = RIdiro::mrOk;
    // The grid is rebuilt before the dialog finishes, so a caller waiting in exec() finds the new
    // columns in place.
    if (r == RIdiro::mrOk) ApplyToGrid();
    QDialog::done(r);
}
