/*
 * Lets the user tick and order a grid's columns in one list and rebuilds the grid from it on OK.
 * ZobrazDialog runs the dialog modally, showEvent fills the list, and done passes mrOk to
 * applyToGrid, which can refuse and so keep the dialog open. Each row holds a raw pointer to its
 * column, so the grid's columns must not be replaced between filling and applying. FDBFieldNames
 * runs parallel to the rows and has to be reordered together with them.
 */
#include "fNastaveniSloupcu.h"

#include <QHBoxLayout>
#include <algorithm>
#include <vector>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ABitBtn.h"
#include "AColumnStream.h"
#include "ADBGrid20.h"
#include "APanel.h"
#include "ASpeedButton.h"
#include "ActionGuard.h"
#include "DAapp.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace {

constexpr int kColumnRole = Qt::UserRole;

// The pointer travels through the item data as an integer. It may be used only until the grid's
// columns are cleared.
TAColumn* entryColumn(const QListWidgetItem* item) {
    return reinterpret_cast<TAColumn*>(item->data(kColumnRole).value<quintptr>());
}

}  // namespace

TfrmNastaveniSloupcu::TfrmNastaveniSloupcu(TADBGrid20* pGrid, QWidget* pParent) : QDialog(pParent), FGrid(pGrid) {
    setObjectName(QStringLiteral("frmNastaveniSloupcu"));
    setWindowTitle(QStringLiteral("Nastavení sloupců tabulky"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(256, 431);

    lstSloupce = new QListWidget(this);
    lstSloupce->setObjectName(QStringLiteral("lstSloupce"));
    lstSloupce->installEventFilter(this);
    // Key events arrive at the list itself but mouse events at its viewport, so eventFilter has to
    // be installed on both.
    lstSloupce->viewport()->installEventFilter(this);
    btnUp = new TASpeedButton(this);
    btnUp->setObjectName(QStringLiteral("btnUp"));
    btnUp->SetCaption(QStringLiteral("↑"));
    btnDown = new TASpeedButton(this);
    btnDown->setObjectName(QStringLiteral("btnDown"));
    btnDown->SetCaption(QStringLiteral("↓"));
    btnHromadneNastaveni = new QPushButton(QStringLiteral("Zaškrtnout / odškrtnout vše"), this);
    btnHromadneNastaveni->setObjectName(QStringLiteral("btnHromadneNastaveni"));
    pnlTlacitka = new TAPanel(this);
    pnlTlacitka->setObjectName(QStringLiteral("pnlTlacitka"));
    btnOK = new TABitBtn(QStringLiteral("OK (F12)"), pnlTlacitka);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new TABitBtn(QStringLiteral("Storno"), pnlTlacitka);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetNoConstraint);  // the dialog keeps its own (or stored) size
    root->setContentsMargins(4, 4, 4, 4);  // the tools' row fits the dialog's width
    root->addWidget(lstSloupce, 1);
    auto* tools = new QHBoxLayout;
    tools->addWidget(btnUp);
    tools->addWidget(btnDown);
    tools->addStretch();
    tools->addWidget(btnHromadneNastaveni);
    root->addLayout(tools);
    auto* panelRow = new QHBoxLayout(pnlTlacitka);
    panelRow->setContentsMargins(0, 0, 0, 0);
    panelRow->addStretch();
    panelRow->addWidget(btnOK);
    panelRow->addWidget(btnCancel);
    root->addWidget(pnlTlacitka);

    guard::connect(DAlog::lcComponents(), btnUp, &QToolButton::clicked, this, [this]() { BtnUpClick(); });
    guard::connect(DAlog::lcComponents(), btnDown, &QToolButton::clicked, this, [this]() { BtnDownClick(); });
    guard::connect(DAlog::lcComponents(), btnHromadneNastaveni, &QPushButton::clicked, this,
                   [this]() { BtnHromadneNastaveniClick(); });
    guard::connect(DAlog::lcComponents(), btnOK, &QPushButton::clicked, this,
                   [this]() { done(RIdiro::mrOk); });
    guard::connect(DAlog::lcComponents(), btnCancel, &QPushButton::clicked, this,
                   [this]() { done(RIdiro::mrCancel); });
    guard::connect(DAlog::lcComponents(), lstSloupce, &QListWidget::currentRowChanged, this,
                   [this]() { UpdateMoveButtons(); });
    // The selection can change while the current row stays the same, so currentRowChanged alone
    // would leave the arrows in a stale state.
    guard::connect(DAlog::lcComponents(), lstSloupce, &QListWidget::itemSelectionChanged, this,
                   [this]() { UpdateMoveButtons(); });
}

void TfrmNastaveniSloupcu::ZobrazDialog(TADBGrid20* pGrid) {
    if (!pGrid) return;
    TfrmNastaveniSloupcu dlg(pGrid);
    dlg.exec();
}

// Marks the columns visible now as ones the user may manage. It only ever sets the mark; a hidden
// column keeps whatever it had.
void TfrmNastaveniSloupcu::InicializujSloupce(TADBGrid20* pGrid) {
    if (!pGrid) return;
    for (int i = 0; i < pGrid->ColumnCount(); ++i)
        if (pGrid->AColumn(i)->Visible()) pGrid->AColumn(i)->UserVisible = true;
}

void TfrmNastaveniSloupcu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    DAapp::CenterOnMainForm(this);
    FillColumnList();
}

// Starts from scratch on each show: rows, field names and the admin-names flag are reset together,
// because the new captions are without the bracketed names again.
void TfrmNastaveniSloupcu::FillColumnList() {
    lstSloupce->clear();
    FDBFieldNames.clear();
    FPouzityAdminNazvy = false;
    if (!FGrid) return;
    auto fill = [this]() {
        for (int i = 0; i < FGrid->ColumnCount(); ++i) {
            TAColumn* c = FGrid->AColumn(i);
            // Columns without the mark are not offered here; applyToGrid carries them over with
            // their visibility unchanged.
            if (!c->UserVisible) continue;
            QString caption = c->Title();
            if (caption.isEmpty()) {
                QColor unused;
                // For a column without a title the grid is asked for the heading text; the colour
                // that comes with it is not needed.
                FGrid->TitleTextAndColor(c, caption, unused);
            }
            auto* item = new QListWidgetItem(caption, lstSloupce);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(c->Visible() ? Qt::Checked : Qt::Unchecked);
            item->setData(kColumnRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(c)));
            FDBFieldNames << c->FieldName();
        }
    };
    fill();
    // When no column carries the mark, the visible ones are marked and the list is filled again:
    // of 5 unmarked columns with 3 visible, 3 rows appear. If none is visible either, the list
    // stays empty.
    if (lstSloupce->count() == 0) {
        InicializujSloupce(FGrid);
        fill();
    }
    UpdateMoveButtons();
}

void TfrmNastaveniSloupcu::UpdateMoveButtons() {
    const int row = lstSloupce->currentRow();
    const bool selected = row >= 0 && lstSloupce->currentItem() && lstSloupce->currentItem()->isSelected();
    // Row 0 can't go up and the last row can't go down, so with a single row both buttons are off.
    // A row that is current but not selected disables both as well.
    btnUp->setEnabled(selected && row > 0);
    btnDown->setEnabled(selected && row < lstSloupce->count() - 1);
}

void TfrmNastaveniSloupcu::exchange(int pFrom, int pTo) {
    if (pFrom < 0 || pTo < 0 || pFrom >= lstSloupce->count() || pTo >= lstSloupce->count()) return;
    QListWidgetItem* item = lstSloupce->takeItem(pFrom);
    lstSloupce->insertItem(pTo, item);
    // The names move exactly as the rows do; otherwise ShowAdminNames would put a field name
    // beside the wrong caption.
    FDBFieldNames.move(pFrom, pTo);
    // The highlight stays at the same position.
    lstSloupce->setCurrentRow(pFrom);
    UpdateMoveButtons();
}

void TfrmNastaveniSloupcu::BtnUpClick() {
    const int row = lstSloupce->currentRow();
    if (row > 0) exchange(row, row - 1);
}

void TfrmNastaveniSloupcu::BtnDownClick() {
    const int row = lstSloupce->currentRow();
    if (row >= 0 && row < lstSloupce->count() - 1) exchange(row, row + 1);
}

// One button for both directions: only when every enabled row is ticked does it untick them. With
// 3 of 4 ticked, the first click ticks all 4 and the second clears them. Disabled rows are neither
// counted nor changed.
void TfrmNastaveniSloupcu::BtnHromadneNastaveniClick() {
    bool allChecked = true;
    for (int i = 0; i < lstSloupce->count(); ++i) {
        const QListWidgetItem* it = lstSloupce->item(i);
        if ((it->flags() & Qt::ItemIsEnabled) && it->checkState() != Qt::Checked) allChecked = false;
    }
    for (int i = 0; i < lstSloupce->count(); ++i) {
        QListWidgetItem* it = lstSloupce->item(i);
        if (it->flags() & Qt::ItemIsEnabled) it->setCheckState(allChecked ? Qt::Unchecked : Qt::Checked);
    }
}

void TfrmNastaveniSloupcu::ShowAdminNames() {
    // The name is appended to the row's present text, so a second run would give "Cena [CENA]
    // [CENA]". The flag is cleared only by refilling the list.
    if (FPouzityAdminNazvy) return;
    FPouzityAdminNazvy = true;
    for (int i = 0; i < lstSloupce->count() && i < FDBFieldNames.size(); ++i) {
        QListWidgetItem* it = lstSloupce->item(i);
        it->setText(QStringLiteral("%1 [%2]").arg(it->text(), FDBFieldNames[i]));
    }
}

void TfrmNastaveniSloupcu::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_A && mods == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) {
        ShowAdminNames();
        return;
    }
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
        done(RIdiro::mrCancel);
        return;
    }
    if (e->key() == Qt::Key_F12 && mods == Qt::NoModifier) {
        done(RIdiro::mrOk);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmNastaveniSloupcu::eventFilter(QObject* o, QEvent* e) {
    if (o == lstSloupce && e->type() == QEvent::KeyPress) {
        // The form sees the keys first.
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        // These keys are handed to the dialog before the list can act on them, and true keeps the
        // list from handling them again. F12 and Escape are passed on with any modifiers;
        // keyPressEvent decides which combinations count.
        if (k->key() == Qt::Key_F12 || k->key() == Qt::Key_Escape ||
            (k->key() == Qt::Key_A && mods == (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
            keyPressEvent(k);
            return true;
        }
    }
    if ((o == lstSloupce && e->type() == QEvent::KeyRelease) ||
        (o == lstSloupce->viewport() && e->type() == QEvent::MouseButtonRelease)) {
        UpdateMoveButtons();
    }
    return QDialog::eventFilter(o, e);
}

// Returns false only when no row is ticked, after telling the user; done then leaves the dialog
// open. Without a grid there is nothing to rebuild, and the result is true.
bool TfrmNastaveniSloupcu::applyToGrid() {
    bool any = false;
    for (int i = 0; i < lstSloupce->count(); ++i)
        if (lstSloupce->item(i)->checkState() == Qt::Checked) any = true;
    if (!any) {
        RIdiro::DA_MessageBox(
            QStringLiteral("Není zvolen ani jeden sloupec k zobrazení. Zvolte alespoň jeden sloupec."),
            QStringLiteral("Upozornění"), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        return false;
    }
    if (!FGrid) return true;
    // New order: the entries in the list's order, then the other columns as they were.
    std::vector<TAColumn*> order;
    // Runs parallel to order: entry i holds the visibility of column i, from the tick for listed
    // columns and from the column itself for the others.
    std::vector<bool> visible;
    for (int i = 0; i < lstSloupce->count(); ++i) {
        order.push_back(entryColumn(lstSloupce->item(i)));
        visible.push_back(lstSloupce->item(i)->checkState() == Qt::Checked);
    }
    for (int i = 0; i < FGrid->ColumnCount(); ++i) {
        TAColumn* c = FGrid->AColumn(i);
        // Columns that were not offered go to the end. With grid columns A B C D, where B is not
        // offered, and the list order D A C, the result is D A C B.
        if (std::find(order.begin(), order.end(), c) == order.end()) {
            order.push_back(c);
            visible.push_back(c->Visible());
        }
    }
    struct Copy {
        QString field;
        AColumnStream::TColumnProps props;
        int memorySize;
        bool defaultVisible;
        bool visible;
    };
    std::vector<Copy> copies;
    // All settings are copied by value while the old columns still exist; after the Clear below,
    // the pointers in order are not used again.
    for (size_t i = 0; i < order.size(); ++i)
        copies.push_back({order[i]->FieldName(), AColumnStream::ColumnToProps(*order[i]), order[i]->FColMemorySize,
                          order[i]->FDefaultVisible, visible[i]});
    TADBGridColumns columns = FGrid->Columns();
    columns.Clear();
    for (const Copy& c : copies) {
        TAColumn* col = columns.Add(c.field);
        AColumnStream::PropsToColumn(c.props, *col);
        col->FColMemorySize = c.memorySize;
        col->FDefaultVisible = c.defaultVisible;
        // Visibility is set last, so the user's tick wins over whatever the copied properties
        // brought along.
        col->SetVisible(c.visible);
    }
    // Runs once, after the loop, because it has to work on the complete new set of columns.
    FGrid->p_RoztahniSloupcePodleTextuDoOkna();
    return true;
}

void TfrmNastaveniSloupcu::done(int r) {
    // Closing by the title bar's button arrives as QDialog's Rejected and is reported as mrCancel,
    // the same code the Storno button gives.
    if (r == QDialog::Rejected) r = RIdiro::mrCancel;
    if (r == RIdiro::mrOk && !applyToGrid()) return;  // nothing checked: the dialog stays open
    QDialog::done(r);
}
