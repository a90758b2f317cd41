// How the windows of Halvern look: the colours the windows are designed with, legible
// disabled texts, pictures that do not look disabled, tips that are not cut, and
// controls that fit their window at every scale of the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextDocument>
#include <cmath>

#include "ASpeedButton.h"
#include "DAdpi.h"
#include "UiTestSupport.h"
#include "ColourContrast.h"
#include "fIBServer.h"
#include "fIBback.h"
#include "fMain.h"

using namespace uitest;

namespace {

using DAcolor::contrast;

// The share of the widget's drawn pixels that are of a clear colour (not grey).
double colourShare(QWidget& w) {
    const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int coloured = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (QColor(img.pixel(x, y)).hsvSaturation() > 100) ++coloured;
    return double(coloured) / (img.width() * img.height());
}

// Faults of the layout: a visible control outside its parent, a label's single line
// wider than the label.
QStringList layoutFaults(QWidget& pWindow) {
    pWindow.show();  // laid out as the user sees it
    QApplication::processEvents();
    QStringList faults;
    for (QWidget* w : pWindow.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&pWindow) || w->isWindow() || !w->parentWidget()) continue;
        // The inner parts of composite controls are theirs to place.
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractScrollArea*>(parent) ||
            qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) || qobject_cast<QAbstractSpinBox*>(parent))
            continue;
        if (qobject_cast<QStatusBar*>(w->parentWidget()) || qobject_cast<QStatusBar*>(w)) continue;
        const QString name = w->metaObject()->className() + QStringLiteral(" ") + w->objectName();
        if (!w->parentWidget()->rect().contains(w->geometry()))
            faults << name + QStringLiteral(" leží mimo své okno");
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && !l->text().contains(QLatin1Char('\n')) &&
                                                 l->pixmap().isNull() && !l->text().isEmpty()) {
            const int needed = l->fontMetrics().horizontalAdvance(QString(l->text()).remove(QLatin1Char('&')));
            if (needed > l->contentsRect().width())
                faults << name + QStringLiteral(" \"%1\" je oříznut").arg(l->text());
        }
    }
    return faults;
}

QColor pixelAt(QWidget& w, QPoint p) {
    return QColor(w.grab().toImage().pixel(p));
}

class Looks : public ::testing::Test {
  protected:
    void TearDown() override {
        TfrmIBServer::OnExecModal = nullptr;
        DAdpi::TDpi::SetDpi(0);
    }
    TTempRegistry registry;
    TBoxRecorder boxes;
};

}  // namespace

TEST_F(Looks, WindowsHaveTheirDesignedColoursAndBorders) {
    auto db = vargoDb(QStringLiteral("1.0.5"));
    db->db().close();
    TfrmMain frm(THalvernCommandLine::Parse({QStringLiteral("x"), db->filePath(), QStringLiteral("SYSDBA")}));
    frm.show();
    // White around and between the controls.
    for (QPoint p : {QPoint(4, 150), QPoint(300, 130), QPoint(300, 215), QPoint(300, 262), QPoint(616, 150)})
        EXPECT_EQ(pixelAt(frm, p), QColor(Qt::white)) << p.x() << "," << p.y();

    TfrmIBback back;
    back.fvLocal = false;
    back.fvServer = QStringLiteral("srv");
    back.fvBackup = false;
    back.p_Design();
    back.show();
    // A dialog border without border icons, white.
    EXPECT_FALSE(back.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(back.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_TRUE(back.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_EQ(pixelAt(back, QPoint(3, back.height() - 3)), QColor(Qt::white));
    EXPECT_EQ(pixelAt(back, QPoint(back.width() / 2, back.boxFile->geometry().bottom() + 5)), QColor(Qt::white));
    // The restore tip is shown whole.
    ASSERT_TRUE(back.memTip->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(back.memTip->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(back.memTip->document()->size().height(), back.memTip->viewport()->height());
    EXPECT_TRUE(back.pnlTip->geometry().bottom() < back.boxFile->height());
}

TEST_F(Looks, TheConnectionDialogIsLegible) {
    TfrmIBServer d;
    db::Database in;
    in.setDatabaseName(QStringLiteral("/data/dbvargo.idb"));
    in.setParams({QStringLiteral("user_name=SYSDBA")});
    d.p_FixFormSetting(&in);
    d.show();
    // The disabled user field "SYSDBA" and the disabled server field.
    for (QLineEdit* e : {d.edtUserName, d.edtServer}) {
        ASSERT_FALSE(e->isEnabled());
        const QPalette& p = e->palette();
        EXPECT_GE(contrast(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base)),
                  4.5);
    }
    EXPECT_EQ(d.edtUserName->text(), QStringLiteral("SYSDBA"));
    // The browse button is enabled for a local database and looks so: its picture has
    // colour.
    ASSERT_TRUE(d.btnOpenDlg->isEnabled());
    EXPECT_GT(colourShare(*d.btnOpenDlg), 0.05);
}

// Every control within its window and every label's text whole, at the scales of the
// screens the programs meet.
TEST_F(Looks, ControlsFitTheirWindowAtEveryScale) {
    TfrmIBServer::OnExecModal = [](TfrmIBServer&) { return int(QDialog::Rejected); };
    for (int dpi : {96, 120, 144, 192}) {
        SCOPED_TRACE(dpi);
        DAdpi::TDpi::SetDpi(dpi);
        TfrmMain frm(THalvernCommandLine::Parse({}));
        EXPECT_EQ(layoutFaults(frm), QStringList());
        EXPECT_EQ(frm.labStav->width(), DAdpi::TDpi::PrepoctiDpi(597));
        TfrmIBServer d;
        EXPECT_EQ(layoutFaults(d), QStringList());
        d.p_SetAdminMode();
        EXPECT_EQ(layoutFaults(d), QStringList());
        TfrmIBback back;
        back.fvLocal = false;
        back.fvBackup = false;
        back.p_Design();
        EXPECT_EQ(layoutFaults(back), QStringList());
    }
}
