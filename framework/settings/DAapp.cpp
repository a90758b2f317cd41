#include "DAapp.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace DAapp {

namespace {
QPointer<QWidget>& mainForm() {
    static QPointer<QWidget> p;
    return p;
}
}  // namespace

QWidget* MainForm() {
    return mainForm().data();
}

void SetMainForm(QWidget* pForm) {
    mainForm() = pForm;
}

void CenterOnMainForm(QWidget* pWindow) {
    if (!pWindow) return;
    QRect area;
    QWidget* main = MainForm();
    if (main && main != pWindow && main->isVisible() && !main->isMinimized()) {
        area = main->frameGeometry();
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        area = s->availableGeometry();
    } else {
        return;
    }
    const QSize size = pWindow->frameGeometry().size();
    pWindow->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

}  // namespace DAapp
