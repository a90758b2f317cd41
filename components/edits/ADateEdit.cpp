#include "ADateEdit.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QToolButton>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "ImageList.h"
#include "RIdiro.h"
#include "uAKomponenty.h"

namespace {

QChar dateSeparator() {
    return DAFormatSettings::SystemFormat().DateSeparator;
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int intDef(const QString& text, int def) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : def;
}

// Closes the calendar pop-up on Escape.
class TEscapeFilter : public QObject {
  public:
    explicit TEscapeFilter(QWidget* pPopup) : QObject(pPopup), m_popup(pPopup) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            m_popup->close();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

  private:
    QWidget* m_popup;
};

}  // namespace

TADateEdit::TADateEdit(QWidget* pParent) : QLineEdit(pParent) {
    m_images = new TImageList(16, 16, this, QStringLiteral("imgCalendar"));
    // "CAL2" is image 0 (normal), "CAL1" image 1 (hot).
    for (const char* name : {"appointment-new", "appointment-soon"}) {
        const QPixmap pix(QStringLiteral(":/components/icons/%1.png").arg(QLatin1String(name)));
        if (!pix.isNull()) m_images->Add(pix);
    }
    QIcon icon;
    if (m_images->Count() > 0) icon.addPixmap(m_images->GetBitmap(0), QIcon::Normal);
    if (m_images->Count() > 1) icon.addPixmap(m_images->GetBitmap(1), QIcon::Active);
    m_button = addAction(icon, QLineEdit::TrailingPosition);
    m_button->setObjectName(QStringLiteral("btnCalendar"));
    guard::connect(DAlog::lcComponents(), m_button, &QAction::triggered, this, &TADateEdit::CalendarRequest);
    // Forms are built in code: the edit starts as one that a form has just set up.
    Loaded();
}

TADateEdit::~TADateEdit() {
    if (m_popup) delete m_popup.data();
}

void TADateEdit::Loaded() {
    m_date = QDate();
    clear();
    m_calendarAllowed = true;
}

void TADateEdit::SetDate(const QDate& pValue) {
    const QDate before = m_date;
    if (pValue.isValid() && pValue > QDate(1899, 12, 30)) {
        m_date = pValue;
        setText(DAFormatSettings::DateToStr(pValue));
    } else {
        m_date = QDate();
        clear();
    }
    if (m_date != before) {
        if (OnDateChange) OnDateChange(*this);
        emit OnDateChanged();
    }
}

void TADateEdit::SetDate(const QDateTime& pValue) {
    SetDate(pValue.isValid() ? pValue.date() : QDate());
}

void TADateEdit::SetRequired(bool pValue) {
    m_required = pValue;
    uAKomponenty::ApplyColorRule(this, isReadOnly(), isEnabled(), m_required);
    update();
}

void TADateEdit::p_DateMessage(const QString& pText) {
    m_leaveCheck = false;
    RIdiro::DA_MessageBox(QStringLiteral("'%1' není platné datum!").arg(pText), QStringLiteral("Chyba"),
                          RIdiro::MB_ICONWARNING);
    m_leaveCheck = true;
    selectAll();
    if (m_setFocusAfterError && isEnabled() && isVisible()) setFocus();
}

bool TADateEdit::ValidateDate(bool pReport) {
    QString t = text().trimmed();
    const QChar sep = dateSeparator();
    const QDate today = uAKomponenty::Today();

    // Day and month alone get the year in which the program started.
    if (!t.isEmpty()) {
        QStringList parts = t.split(sep);
        if (parts.size() > 1 && parts.last().isEmpty()) parts.removeLast();
        if (parts.size() == 2 && parts[0].size() != 4 && parts[1].size() != 4) {
            if (!t.endsWith(sep)) t += sep;
            t += QString::number(uAKomponenty::ProgramStartYear());
        }
    }

    QDate date;
    if (t.isEmpty() || uAKomponenty::TryStrToDate(t, date)) {
        const bool notNegative = t.isEmpty() ? false : date >= QDate(1899, 12, 30);
        if (notNegative || t.isEmpty() || !pReport) {
            SetDate(t.isEmpty() ? QDate() : date);
        } else {
            p_DateMessage(t);
        }
        return m_date.isValid();
    }

    int day = 0, month = 0;
    const int s = t.indexOf(sep);
    if (s >= 0) {
        day = intDef(t.left(s), 0);
        QString rest = t.mid(s + 1);
        rest.remove(sep);
        month = intDef(rest, today.month());
    } else {
        day = intDef(t, 0);
    }
    if (month == 0) month = today.month();
    const QDate guess(today.year(), month, day);
    if (guess.isValid()) {
        SetDate(guess);
        return m_date.isValid();
    }
    if (pReport) {
        p_DateMessage(t);
        return false;
    }
    SetDate(today);
    return m_date.isValid();
}

void TADateEdit::SaveDate() {
    if (!ValidateDate(true)) m_calendarAllowed = false;
}

void TADateEdit::focusOutEvent(QFocusEvent* pEvent) {
    QLineEdit::focusOutEvent(pEvent);
    if (pEvent->reason() == Qt::ActiveWindowFocusReason || pEvent->reason() == Qt::PopupFocusReason) return;
    if (m_leaveCheck) ValidateDate(true);
}

void TADateEdit::keyPressEvent(QKeyEvent* pEvent) {
    m_calendarAllowed = true;
    const Qt::KeyboardModifiers mods =
        pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (pEvent->key() == Qt::Key_F9 && mods == Qt::NoModifier) {
        CalendarRequest();
        return;
    }
    if (mods == Qt::ControlModifier) {
        if (pEvent->key() == Qt::Key_V) {
            setText(QApplication::clipboard()->text());
            return;
        }
        if (pEvent->key() == Qt::Key_C || pEvent->key() == Qt::Key_X) {
            QApplication::clipboard()->setText(text());
            if (pEvent->key() == Qt::Key_X) clear();
            return;
        }
    }
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        if (ValidateDate(true)) focusNextChild();
        pEvent->accept();
        return;
    }
    const QString t = pEvent->text();
    if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() == 127 || (mods & Qt::ControlModifier)) {
        // Keys without a printable character (Backspace, Delete, arrows, Escape ...).
        QLineEdit::keyPressEvent(pEvent);
        return;
    }
    QChar c = t[0];
    if (c == QLatin1Char(',')) c = dateSeparator();
    if (c == QLatin1Char('-') || c == QLatin1Char('+')) {
        QDate d;
        if (!isReadOnly() && uAKomponenty::TryStrToDate(text(), d)) {
            setText(DAFormatSettings::DateToStr(d.addDays(c == QLatin1Char('-') ? -1 : 1)));
            ValidateDate(false);
        }
        pEvent->accept();
        return;
    }
    if (!isDigit(c) && c != dateSeparator()) {
        pEvent->accept();
        return;
    }
    if (c != t[0]) {
        QKeyEvent rewritten(pEvent->type(), pEvent->key(), pEvent->modifiers(), QString(c),
                            pEvent->isAutoRepeat(), ushort(pEvent->count()));
        QLineEdit::keyPressEvent(&rewritten);
        return;
    }
    QLineEdit::keyPressEvent(pEvent);
}

void TADateEdit::CalendarRequest() {
    if (isReadOnly() || !m_calendarAllowed) {
        m_calendarAllowed = true;
        return;
    }
    p_OpenCalendar();
}

void TADateEdit::p_OpenCalendar() {
    m_leaveCheck = false;
    ValidateDate(false);
    m_leaveCheck = true;

    if (m_popup) delete m_popup.data();
    auto* popup = new QWidget(this, Qt::Popup | Qt::FramelessWindowHint);
    popup->setObjectName(QStringLiteral("frmCalendar"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* cal = new QCalendarWidget(popup);
    cal->setObjectName(QStringLiteral("calendar"));
    cal->setFirstDayOfWeek(Qt::Monday);
    cal->setSelectedDate(m_date.isValid() ? m_date : uAKomponenty::Today());
    // Qt's Czech translation leaves the month buttons' hints in English.
    if (auto* prev = cal->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        prev->setToolTip(QStringLiteral("Předchozí měsíc"));
    if (auto* next = cal->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")))
        next->setToolTip(QStringLiteral("Následující měsíc"));
    layout->addWidget(cal);
    QPalette pal = popup->palette();
    pal.setColor(QPalette::Window, uAKomponenty::ColorWindow());
    popup->setPalette(pal);
    popup->setAutoFillBackground(true);
    popup->adjustSize();

    auto* esc = new TEscapeFilter(popup);
    popup->installEventFilter(esc);
    cal->installEventFilter(esc);
    for (QWidget* w : cal->findChildren<QWidget*>()) w->installEventFilter(esc);
    // A click in the day grid and Enter both take the day.
    guard::connect(DAlog::lcComponents(), cal, &QCalendarWidget::clicked, this,
                   &TADateEdit::p_CalendarChosen);
    guard::connect(DAlog::lcComponents(), cal, &QCalendarWidget::activated, this,
                   &TADateEdit::p_CalendarChosen);

    QPoint at = mapToGlobal(QPoint(width() - 30, height() + 2));
    const QSize size = popup->size();
    const QRect screen =
        (this->screen() ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    if (at.y() + size.height() > screen.bottom()) at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
    if (at.x() + size.width() > screen.right()) at.setX(screen.right() - size.width());
    popup->move(at);
    m_popup = popup;
    m_calendar = cal;
    popup->show();
    popup->raise();
    cal->setFocus();
}

void TADateEdit::p_CalendarChosen(const QDate& pDate) {
    SetDate(pDate);
    p_CloseCalendar();
}

void TADateEdit::p_CloseCalendar() {
    if (m_popup) m_popup->close();
}
