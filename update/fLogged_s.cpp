#include "fLogged_s.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cstdio>

#include "DADBGrid.h"
#include "RIdiro.h"

namespace {

// Centres the cells of the columns it is set on.
class TCenterDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
    }
};

}  // namespace

TfrmLogged_s::TfrmLogged_s(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmLogged_s"));
    setWindowTitle(QStringLiteral("Přihlášení uživatelé"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(620, 300);

    setLogged = std::make_unique<db::DataSet>();
    setLogged->setSelectSql(QStringLiteral(
        "SELECT * \nFROM DB$CONNECTED\nLEFT JOIN DB$UZIV ON \n  UZI$LOGIN = CON$LOGIN\nORDER BY "
        "CON$LOGIN"));

    grdLogged = new TDBGrid(this);
    grdLogged->setObjectName(QStringLiteral("grdLogged"));
    grdLogged->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLogged->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLogged->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLogged->setSortingEnabled(false);
    grdLogged->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grdLogged->installEventFilter(this);

    struct TCol {
        const char* field;
        const char* title;
        int width;
        bool centred;
    };
    static const TCol cols[] = {
        {"CON$LOGIN", "Přihlášovací jméno", 132, false},
        {"CON$KODPROGR", "Program", 66, true},
        {"CON$DATCAS", "Čas přihlášení", 119, true},
        {"UZI$PRIJMENI", "Příjmení", 140, false},
        {"UZI$JMENO", "Jméno", 126, false},
    };
    auto* centre = new TCenterDelegate(grdLogged);
    for (const TCol& c : cols) {
        TDBGridColumn* col = grdLogged->AddColumn(QString::fromUtf8(c.field), QString::fromUtf8(c.title));
        col->SetWidth(c.width);
    }
    // The indicator column, when shown, comes first.
    const int offset = (grdLogged->Options() & TDBGrid::dgIndicator) ? 1 : 0;
    for (int i = 0; i < int(std::size(cols)); ++i)
        if (cols[i].centred) grdLogged->setItemDelegateForColumn(i + offset, centre);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdLogged);
}

TfrmLogged_s::~TfrmLogged_s() {
    if (grdLogged) grdLogged->SetDataSet(nullptr);
}

void TfrmLogged_s::showEvent(QShowEvent* e) {
    if (!setLogged->active()) setLogged->open();
    if (grdLogged->DataSet() != setLogged.get()) grdLogged->SetDataSet(setLogged.get());
    if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TfrmLogged_s::done(int r) {
    if (setLogged) setLogged->close();
    QDialog::done(r);
}

void TfrmLogged_s::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool TfrmLogged_s::eventFilter(QObject* pObj, QEvent* e) {
    if (pObj == grdLogged && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if ((k->key() == Qt::Key_F5) || (k->key() == Qt::Key_R && mods == Qt::ControlModifier)) {
            p_Refresh();
            return true;
        }
    }
    return QDialog::eventFilter(pObj, e);
}

void TfrmLogged_s::p_Refresh() {
    setLogged->close();
    if (db::Transaction* t = setLogged->transaction(); t && t->active()) t->commitRetaining();
    setLogged->open();
}

namespace DAnerta {

void DA_ShowLoggedUsers(db::Database* pDb) {
    if (!pDb) return;
    db::Transaction* t = pDb->defaultTransaction();
    if (!t || !t->active()) return;
    t->commitRetaining();
    if (RIdiro::DA_IsHeadless()) {
        // Nobody could close the window: the users go to standard error, as the boxes do.
        QString users;
        try {
            users = pDb->attachedUsers().join(QStringLiteral(", "));
        } catch (...) {
        }
        fprintf(stderr, "%s: %s\n", "Přihlášení uživatelé", users.toLocal8Bit().constData());
        return;
    }
    TfrmLogged_s frm(QApplication::activeWindow());
    frm.setLogged->setTransaction(t);
    frm.exec();
}

}  // namespace DAnerta
