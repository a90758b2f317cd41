#include "fLogged_s.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <cstdio>

#include "ADBGrid20.h"
#include "DAdpi.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace {

// The columns of the window, widths designed at 96 DPI.
struct TLoggedColumn {
    const char* field;
    const char* title;
    int width;
    bool centred;
};
const TLoggedColumn kColumns[] = {
    {"CON$LOGIN", "Přihlášovací jméno", 132, false},
    {"CON$KODPROGR", "Program", 66, true},
    {"CON$DATCAS", "Čas přihlášení", 119, true},
    {"UZI$PRIJMENI", "Příjmení", 140, false},
    {"UZI$JMENO", "Jméno", 126, false},
};

}  // namespace

TfrmLogged_s::TfrmLogged_s(QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("frmLogged_s"));
    setWindowTitle(QStringLiteral("Přihlášení uživatelé"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    setLogged = std::make_unique<db::DataSet>();
    setLogged->setName(QStringLiteral("setLogged"));
    setLogged->setSelectSql(QStringLiteral(
        "SELECT * \nFROM DB$CONNECTED\nLEFT JOIN DB$UZIV ON \n  UZI$LOGIN = CON$LOGIN\nORDER BY "
        "CON$LOGIN"));

    grdLogged = new TADBGrid20(this);
    grdLogged->setObjectName(QStringLiteral("grdLogged"));
    grdLogged->installEventFilter(this);
    int total = 0;
    for (const TLoggedColumn& c : kColumns) {
        TAColumn* col = grdLogged->Columns().Add(QString::fromUtf8(c.field), QString::fromUtf8(c.title));
        const int w = DAdpi::TDpi::PrepoctiDpi(c.width);
        col->SetWidth(w);
        if (c.centred) col->SetAlignment(Qt::AlignHCenter);
        total += w;
    }
    grdLogged->Loaded();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdLogged);
    // As wide as the designed columns with the grid's frame and its vertical scroll bar.
    const int width = total + 2 * grdLogged->frameWidth() + grdLogged->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(width, DAdpi::TDpi::PrepoctiDpi(300));
}

TfrmLogged_s::~TfrmLogged_s() {
    if (grdLogged) grdLogged->SetDataSet(nullptr);
}

void TfrmLogged_s::showEvent(QShowEvent* e) {
    if (!setLogged->active()) setLogged->open();
    if (grdLogged->DataSet() != setLogged.get()) grdLogged->SetDataSet(setLogged.get());
    formatFields();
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
    formatFields();
}

void TfrmLogged_s::formatFields() {
    // The time of the login with its seconds, as the users know it: "16.12.2026 09:02:11".
    const int i = setLogged->fieldIndex(QStringLiteral("CON$DATCAS"));
    if (i >= 0) setLogged->field(i).displayFormat = QStringLiteral("dd.mm.yyyy hh:nn:ss");
    // The designed widths are the least; a column whose texts need more (a wider font
    // than the one of the design) gets it, and the window grows with the columns.
    grdLogged->p_RoztahniSloupcePodleTextu();
    int total = 0;
    for (int c = 0; c < grdLogged->ColumnCount() && c < int(std::size(kColumns)); ++c) {
        TAColumn* col = grdLogged->AColumn(c);
        col->SetWidth(std::max(col->Width(), DAdpi::TDpi::PrepoctiDpi(kColumns[c].width)));
        total += col->Width();
    }
    const int w = total + 2 * grdLogged->frameWidth() + grdLogged->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (w > width()) resize(w, height());
    grdLogged->viewport()->update();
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
            DAlog::DA_LogCaught(DAlog::lcUpdate(), QStringLiteral("Připojené uživatele nelze zjistit"));
        }
        fprintf(stderr, "%s: %s\n", "Přihlášení uživatelé", users.toLocal8Bit().constData());
        return;
    }
    TfrmLogged_s frm(QApplication::activeWindow());
    frm.setLogged->setTransaction(t);
    frm.exec();
}

}  // namespace DAnerta
