/*
 * Implements a number field that filters what is typed into it and a pop-up calculator that writes
 * to the same edit. Keys for the inner edit arrive in TACalcEdit::eventFilter, which runs
 * p_KeyDown for navigation, paste and digit limits, then p_KeyPress for the character, and on
 * release p_KeyUp to tidy the sign and an empty text. The pop-up turns clicks and its own keys
 * into captions for p_PopupKey, which feeds TCalc and copies its display to the edit. TCalc keeps
 * its own number, so it is loaded from the edit's text whenever the pop-up opens.
 */
#include "aCalcEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QHash>
#include <QTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "ActionGuard.h"
#include "DAlog.h"
#include "uAKomponenty.h"

using DAFormatSettings::FloatToStr;
using DAFormatSettings::TryStrToFloat;

// ---------------------------------------------------------------------------------------
// TCalc

TCalc::TCalc(const DAFormatSettings::TFormatSettings& pFormat) : m_format(pFormat) { Clear(); }

const QString& TCalc::DivideByZeroText() {
    static const QString text = QStringLiteral("Nulou nelze dělit!");
    return text;
}

// Goes back to no pending operand and a fresh "0"; NewEntry makes the first digit replace that
// zero.
void TCalc::Clear() {
    m_last = TCalcNumber{0, true};
    m_display = TCalcDisplay{QStringLiteral("0"), true};
    m_operator = TCalcButton::cbNone;
}

// The finishing buttons count as operators too, so Button sends them to p_Compute; digits,
// separator, sign and backspace go to p_Entry.
bool TCalc::IsOperator(TCalcButton b) {
    switch (b) {
        case TCalcButton::cbPlus: case TCalcButton::cbMinus: case TCalcButton::cbDivide:
        case TCalcButton::cbTimes: case TCalcButton::cbPercent: case TCalcButton::cbEquals:
        case TCalcButton::cbSqrt: case TCalcButton::cb1divX:
            return true;
        default:
            return false;
    }
}

// A finishing button ends the calculation: p_Compute then drops the pending operand instead of
// keeping the result as the next left side.
bool TCalc::IsFinishing(TCalcButton b) {
    return b == TCalcButton::cbEquals || b == TCalcButton::cbPercent || b == TCalcButton::cb1divX ||
           b == TCalcButton::cbSqrt;
}

QString TCalc::Display2() {
    if (!m_display2.isEmpty()) {
        QString s = m_display2;
        m_display2.clear();
        return s;
    }
    if (m_last.Empty) return {};
    QString op;
    switch (m_operator) {
        case TCalcButton::cbPlus: op = QStringLiteral(" + "); break;
        case TCalcButton::cbMinus: op = QStringLiteral(" - "); break;
        case TCalcButton::cbTimes: op = QStringLiteral(" * "); break;
        case TCalcButton::cbDivide: op = QStringLiteral(" / "); break;
        default: break;
    }
    return FloatToStr(static_cast<double>(m_last.Value), m_format) + op;
}

void TCalc::Button(TCalcButton pButton) {
    if (pButton == TCalcButton::cbNone) return;
    if (pButton == TCalcButton::cbClear) {
        Clear();
    } else if (IsOperator(pButton)) {
        p_Compute(pButton);
    } else {
        p_Entry(pButton);
    }
}

// Edits the display as text, so a half-typed number such as "0," survives until the next key. A
// lone zero is dropped before the key is applied and put back if nothing is left: "0" and 5 give
// "5", "5" and backspace give "0".
void TCalc::p_Entry(TCalcButton pButton) {
    QString& d = m_display.Text;
    // After an operator or a result the next key starts a new number: with 12 pending, typing 3
    // gives "3" and not "123".
    if (m_display.NewEntry) d = QStringLiteral("0");
    if (d == QLatin1String("0")) d.clear();
    // Relies on cb0 to cb9 being the first ten values of TCalcButton, so that the button's number
    // is its digit.
    const int b = static_cast<int>(pButton);
    if (b >= 0 && b <= 9) {
        d += QChar('0' + b);
    } else if (pButton == TCalcButton::cbBackDel) {
        d.chop(1);
    } else if (pButton == TCalcButton::cbDecimalSep) {
        if (!d.contains(m_format.DecimalSeparator)) d += m_format.DecimalSeparator;
    } else if (pButton == TCalcButton::cbChangeSign) {
        if (d.startsWith(u'-')) d.remove(0, 1);
        else d.prepend(u'-');
    }
    // Keeps the text a number: the bare minus left by backspace on "-5" becomes "0", and a
    // separator typed first gets a zero before it.
    if (d.isEmpty() || d == QLatin1String("-")) d = QStringLiteral("0");
    else if (d == QString(m_format.DecimalSeparator)) d = QStringLiteral("0") + m_format.DecimalSeparator;
    m_display.NewEntry = false;
}

// A text that cannot be read counts as zero, so p_Compute has an operand in every case.
long double TCalc::DisplayValue() const {
    double v = 0;
    if (!TryStrToFloat(m_display.Text, v, m_format)) v = 0;
    return v;
}

void TCalc::SetDisplayNumber(long double pValue) {
    m_display.Text = FloatToStr(static_cast<double>(pValue), m_format);
}

// Applies the pending operator to the stored left operand and the display, then makes k the
// pending one. Operators run in the order pressed, without priorities: 2 + 3 * 4 = stores 5 at the
// "*" and ends at 20.
void TCalc::p_Compute(TCalcButton k) {
    long double x = DisplayValue();
    if (m_last.Empty) {
        // The first plain operator computes nothing: the displayed number becomes the left
        // operand, and NewEntry lets the next digit start the right one.
        if (!IsFinishing(k)) {
            m_operator = k;
            m_last = TCalcNumber{x, false};
            m_display.NewEntry = true;
            return;
        }
        // Without a pending operand the root and the reciprocal work on the display alone: 4 and
        // 1/x give a quarter. For the reciprocal of zero the display stays and only the secondary
        // text is set.
        if (k == TCalcButton::cbSqrt || k == TCalcButton::cb1divX) {
            if (k == TCalcButton::cbSqrt) {
                SetDisplayNumber(std::sqrt(x));
            } else if (x == 0) {
                m_display2 = DivideByZeroText();
            } else {
                SetDisplayNumber(1 / x);
            }
            m_last = TCalcNumber{0, true};
            m_display.NewEntry = true;
        }
        return;  // "=" and "%" without an operand do nothing
    }
    if (m_display.NewEntry && !IsFinishing(k)) {
        m_operator = k;  // nothing typed since the operator: only the operator changes
        return;
    }
    // A finishing button gets here even when nothing was typed after the operator. The display
    // still holds the left operand then, so 5 + = uses it twice and gives 10.
    const long double left = m_last.Value;
    // The percentage is taken of the left operand before the pending operator runs: 200 + 10 %
    // makes x 20 and the result 220.
    if (k == TCalcButton::cbPercent) {
        x = x * left / 100;
    } else if (k == TCalcButton::cbSqrt) {
        // The root changes the right operand only and the pending operator still runs: 16 + 9 sqrt
        // gives 19.
        x = std::sqrt(x);
    } else if (k == TCalcButton::cb1divX) {
        if (x == 0) m_display2 = DivideByZeroText();
        else x = 1 / x;
    }
    long double result = 0;
    switch (m_operator) {
        case TCalcButton::cbPlus: result = left + x; break;
        case TCalcButton::cbMinus: result = left - x; break;
        case TCalcButton::cbTimes: result = left * x; break;
        case TCalcButton::cbDivide:
            if (x == 0) {
                m_display2 = DivideByZeroText();
                result = 0;
            } else {
                result = left / x;
            }
            break;
        default: result = 0; break;
    }
    SetDisplayNumber(result);
    m_display.NewEntry = true;
    // After a plain operator the result becomes the next left operand, so a chain can go on. A
    // finishing button empties it, and the next operator takes its left operand from the display
    // again.
    if (IsFinishing(k)) {
        m_last = TCalcNumber{0, true};
        m_operator = TCalcButton::cbNone;
    } else {
        m_last = TCalcNumber{result, false};
        m_operator = k;
    }
}

// ---------------------------------------------------------------------------------------
// TEditEx

bool TEditEx::event(QEvent* pEvent) {
    // Tab and Backtab reach the key handlers instead of moving the focus at once.
    if (pEvent->type() == QEvent::KeyPress) {
        // Calling the key handler directly goes round QWidget::event, which would use Tab for a
        // focus change before a key handler saw it.
        auto* k = static_cast<QKeyEvent*>(pEvent);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(pEvent);
}

// ---------------------------------------------------------------------------------------
// TACalcEdit

namespace {

// Draws the button's icon in code: a calculator body with a display strip and nine keys of 2 by 2
// pixels, three pixels apart.
QIcon calcGlyph() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(2, 0, 11, 15);
    p.fillRect(4, 2, 8, 3, QColor(120, 170, 120));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.fillRect(4 + c * 3, 7 + r * 3, 2, 2, QColor(60, 60, 60));
    return QIcon(pm);
}

// One pop-up key. The caption is also the command that p_PopupKey looks up, so a caption changed
// here must be changed there; the rectangle is in pixels inside the pop-up.
struct KeyDef {
    const char* caption;
    int x, y, w, h;
};

}  // namespace

// The frame hands its focus to the inner edit, and the edit's events pass through this object's
// eventFilter. The field starts empty although the edit is created with "0", because
// SetIsEmpty(true) clears it at the end.
TACalcEdit::TACalcEdit(QWidget* pParent) : QFrame(pParent) {
    setFrameShape(QFrame::NoFrame);
    resize(200, 21);
    setFocusPolicy(Qt::StrongFocus);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_edit = new TEditEx(QStringLiteral("0"), this);
    m_edit->setObjectName(QStringLiteral("Edit"));
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("Button"));
    m_button->setIcon(calcGlyph());
    m_button->setFixedWidth(23);
    // Without a focus policy the button is no Tab stop, and a click on it does not pull the focus
    // from the edit.
    m_button->setFocusPolicy(Qt::NoFocus);
    lay->addWidget(m_edit, 1);
    lay->addWidget(m_button);
    setFocusProxy(m_edit);
    m_edit->installEventFilter(this);
    // The flag is updated before the callback, so OnEditChange reads a current IsEmpty(). This
    // runs for texts set by code as well as for typed ones.
    guard::connect(DAlog::lcComponents(), m_edit, &QLineEdit::textChanged, this, [this]() {
        m_isEmpty = m_edit->text().trimmed().isEmpty();
        if (OnEditChange) OnEditChange(*this);
    });
    guard::connect(DAlog::lcComponents(), m_button, &QToolButton::clicked, this, [this]() {
        p_OpenCalculator();
        if (OnButtonPressed) OnButtonPressed(*this);
    });
    SetIsEmpty(true);
    p_ApplyColor();
}

// The pop-up sends its events to this object's filter, so it is detached while the derived part
// still exists.
TACalcEdit::~TACalcEdit() { p_ClosePopup(); }

// The separator test protects whole numbers: without it 100 would lose its zeros. With a fraction,
// 2,5000000000 becomes "2,5", and 3,0000000000 becomes "3," and then "3".
QString TACalcEdit::FormatValue(double pValue) {
    QString s = DAFormatSettings::FormatFloat(pValue, 10);
    if (s.contains(u',') || s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u',') || s.endsWith(u'.')) s.chop(1);
    }
    return s;
}

// An empty or unreadable text gives 0, so a caller needs IsEmpty() to tell no entry from a typed
// zero.
double TACalcEdit::Value() const {
    double v = 0;
    return TryStrToFloat(m_edit->text(), v) ? v : 0;
}

void TACalcEdit::SetValue(double pValue) {
    m_edit->setText(FormatValue(pValue));
    // Set here as well as in the textChanged handler, so the flag is right even while the edit's
    // signals are blocked.
    m_isEmpty = m_edit->text().trimmed().isEmpty();
}

// Passing false fills only an empty field, with "0"; a number already there is kept.
void TACalcEdit::SetIsEmpty(bool pValue) {
    if (pValue) {
        m_edit->clear();
    } else if (m_isEmpty) {
        m_edit->setText(QStringLiteral("0"));
    }
    m_isEmpty = m_edit->text().trimmed().isEmpty();
}

void TACalcEdit::SetRequired(bool pValue) {
    m_required = pValue;
    p_ApplyColor();
    update();
}

// Disables the children explicitly too. Qt leaves such a child disabled when only its parent is
// enabled again, so a field disabled here has to be enabled here, not through QWidget's
// setEnabled.
void TACalcEdit::SetEnabled(bool pValue) {
    setEnabled(pValue);
    m_edit->setEnabled(pValue);
    m_button->setEnabled(pValue);
    p_ApplyColor();
    update();
}

void TACalcEdit::p_ApplyColor() {
    uAKomponenty::ApplyColorRule(m_edit, m_edit->isReadOnly(), m_edit->isEnabled(), m_required);
}

// EnabledChange also arrives when an ancestor is enabled or disabled, so the colour follows
// without a call to SetEnabled.
void TACalcEdit::changeEvent(QEvent* pEvent) {
    QFrame::changeEvent(pEvent);
    if (pEvent->type() == QEvent::EnabledChange) p_ApplyColor();
}

void TACalcEdit::SelectAll() { m_edit->selectAll(); }

void TACalcEdit::focusInEvent(QFocusEvent* pEvent) {
    QFrame::focusInEvent(pEvent);
    m_edit->setFocus(pEvent->reason());
}

// True once the surrounding dialog has a nonzero result. Qt's Rejected is 0, so a rejected dialog
// counts like an undecided one; a window that is no dialog gives false.
bool TACalcEdit::p_ModalResultSet() const {
    auto* dialog = qobject_cast<QDialog*>(window());
    return dialog && dialog->result() != 0;
}

// Stands in for Qt's own Tab handling, which p_KeyDown keeps from running. It looks for the next
// visible, enabled widget of the same window that accepts Tab, and does nothing when the dialog
// already has its result.
void TACalcEdit::p_MoveFocus(bool pBackward) {
    if (p_ModalResultSet()) return;
    // The focus chain of the window is circular, so it wraps past its ends.
    QWidget* w = this;
    // The count only bounds the walk; it normally ends at a target or back at this field.
    for (int guard = 0; guard < 10000; ++guard) {
        w = pBackward ? w->previousInFocusChain() : w->nextInFocusChain();
        if (!w || w == this) return;
        // The field's own parts are passed over, otherwise a forward Tab would land in the edit it
        // started from.
        if (w == m_edit || w == m_button || isAncestorOf(w)) continue;
        if (w->window() != window()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) {
            w->setFocus(pBackward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

// Builds the text the key would leave and counts its digits on both sides of the comma. A negative
// limit means no limit. A key other than backspace, Delete, a digit or a comma builds no candidate
// and passes.
void TACalcEdit::p_EditFloatMaxDigits(const QLineEdit* pEdit, int pBefore, int pAfter, int& pKey,
                                      const QString& pText) {
    if (pBefore < 0 && pAfter < 0) return;
    if (!pEdit) return;
    const QString text = pEdit->text();
    // Without a selection, the cursor position with length zero turns the replace() below into a
    // plain insertion.
    const int selStart = pEdit->hasSelectedText() ? pEdit->selectionStart() : pEdit->cursorPosition();
    const int selLen = pEdit->hasSelectedText() ? static_cast<int>(pEdit->selectedText().size()) : 0;
    QString candidate;
    if (pKey == Qt::Key_Backspace) {
        candidate = text;
        if (selLen > 0) candidate.remove(selStart, selLen);
        else if (selStart > 0) candidate.remove(selStart - 1, 1);
    } else if (pKey == Qt::Key_Delete) {
        candidate = text;
        if (selLen > 0) candidate.remove(selStart, selLen);
        else if (selStart < candidate.size()) candidate.remove(selStart, 1);
    } else if (pText.size() == 1 && (pText.at(0) == u',' || pText.at(0).isDigit())) {
        candidate = text;
        candidate.replace(selStart, selLen, pText);
    }
    if (candidate.trimmed().isEmpty()) return;

    auto digits = [](QString s, int& before, int& after) {
        s.remove(u'-');
        s = s.trimmed();
        const qsizetype comma = s.indexOf(u',');
        before = static_cast<int>(comma < 0 ? s.size() : comma);
        after = static_cast<int>(comma < 0 ? 0 : s.size() - comma - 1);
    };
    int newBefore = 0, newAfter = 0, oldBefore = 0, oldAfter = 0;
    digits(candidate, newBefore, newAfter);
    digits(text, oldBefore, oldAfter);
    // Refuses a key only if it raises a count above its limit. With three digits allowed before
    // the comma, 4 after "123" is refused, and so is deleting the comma of "12,34" (2 becomes 4).
    // A longer number set by code can still be shortened: "12345" to "1234" lowers the count.
    const bool refuse = (pBefore >= 0 && newBefore > pBefore && oldBefore < newBefore) ||
                        (pAfter >= 0 && newAfter > pAfter && oldAfter < newAfter);
    if (refuse) pKey = 0;
}

// Handles the key before its character is looked at; true means the edit must not get it. Enter
// moves the focus like Tab, and Shift or Backtab reverses the direction.
bool TACalcEdit::p_KeyDown(QKeyEvent* e) {
    m_allowKey = true;
    const int key = e->key();
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter) {
        p_MoveFocus(shift || key == Qt::Key_Backtab);
        return true;
    }
    bool handled = false;
    if (key == Qt::Key_Escape) {
        if (!p_ModalResultSet() && window()) {
            // Escape goes to the window as a posted press and release, so the window handles it
            // after this handler has returned. The event queue owns both events and deletes them.
            QCoreApplication::postEvent(window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QCoreApplication::postEvent(window(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
        }
        handled = true;
    } else if (key == Qt::Key_V && (e->modifiers() & Qt::ControlModifier) && !shift &&
               !(e->modifiers() & Qt::AltModifier)) {
        if (m_edit->isEnabled()) {
            // The clipboard is pasted as a number, rewritten by FormatValue. A text that cannot be
            // read changes nothing, and the edit's own paste does not run in either case.
            QString clip = QApplication::clipboard()->text();
            clip.replace(u'.', u',');
            double v = 0;
            if (TryStrToFloat(clip, v)) {
                SetValue(v);
                m_edit->end(false);
            }
        }
        handled = true;
    }
    int k = key;
    p_EditFloatMaxDigits(m_edit, m_maxDigitsBefore, m_maxDigitsAfter, k, e->text());
    // Recorded before the callback: if OnEditKeyDown sets a refused key back to nonzero,
    // p_KeyPress still starts from a refusal. The callback drops a key by setting it to 0.
    if (k == 0) m_allowKey = false;
    if (OnEditKeyDown) OnEditKeyDown(*this, k, e->modifiers());
    if (k == 0) return true;
    return handled;
}

// Inserts an accepted character itself and returns true. False leaves the key to the edit, as for
// arrows, Delete and backspace.
bool TACalcEdit::p_KeyPress(QKeyEvent* e) {
    QString t = e->text();
    if (t.size() != 1 || e->key() == Qt::Key_Delete) return false;  // no character: the edit's own keys
    QChar c = t.at(0);
    const QChar sep = DAFormatSettings::SystemFormat().DecimalSeparator;
    if (c == u'.') c = sep;
    const QString text = m_edit->text();
    const QString selected = m_edit->selectedText();
    bool ok = c == QChar(8) || c == u'-' || c.isDigit() || c == sep;
    // A second separator passes only when the selection it replaces holds the first one.
    if (ok && c == sep && text.contains(sep) && !selected.contains(sep)) ok = false;
    // A minus is accepted at any cursor position, because p_KeyUp moves it to the front.
    if (ok && c == u'-' && text.contains(u'-')) ok = false;
    if (m_edit->text() == QLatin1String("-0")) m_edit->setText(QStringLiteral("0"));
    if (!m_allowKey) ok = false;
    QChar result = ok ? c : QChar(0);
    // The callback gets a refused character as a null QChar and may change it, so it has the last
    // word on what is inserted.
    if (OnEditKeyPress) OnEditKeyPress(*this, result);
    if (result.isNull()) return true;
    if (result == QChar(8)) return false;  // the edit deletes
    m_edit->insert(QString(result));
    return true;
}

// Tidies the text after a key: "12-" becomes "-12", an emptied field or "-0" becomes "0", and
// "-,5" becomes "-0,5". A lone "-" stays, so that a negative number can be begun.
void TACalcEdit::p_KeyUp() {
    QString t = m_edit->text();
    const QString before = t;
    if (t.contains(u'-') && !t.startsWith(u'-')) {
        t.remove(u'-');
        t.prepend(u'-');
    }
    if (t == QLatin1String("-0") || t.isEmpty()) t = QStringLiteral("0");
    const qsizetype i = t.indexOf(QLatin1String("-,"));
    if (i >= 0) t.replace(i, 2, QStringLiteral("-0,"));
    if (t != before) {
        // setText puts the cursor at the end, so its place is read first and shifted by the change
        // in length: position 3 in "-,5" becomes 4 in "-0,5".
        const int pos = m_edit->cursorPosition();
        m_edit->setText(t);
        m_edit->setCursorPosition(std::min<int>(pos + static_cast<int>(t.size() - before.size()), static_cast<int>(t.size())));
    }
}

bool TACalcEdit::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_edit) {
        if (pEvent->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(pEvent);
            // Set before p_KeyDown, because a Tab there moves the focus and the FocusOut it causes
            // must be able to clear the flag again.
            m_keyDownSeen = true;
            if (p_KeyDown(k)) return true;
            return p_KeyPress(k);
        }
        if (pEvent->type() == QEvent::KeyRelease) {
            // Only keys pressed in this field: a Tab that moved the focus here leaves
            // an empty field empty.
            if (m_keyDownSeen && !static_cast<QKeyEvent*>(pEvent)->isAutoRepeat()) {
                const int key = static_cast<QKeyEvent*>(pEvent)->key();
                if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return && key != Qt::Key_Enter)
                    p_KeyUp();
                m_keyDownSeen = false;
            }
            return false;
        }
        if (pEvent->type() == QEvent::FocusIn) {
            // Deferred to the event loop, since the mouse press that brought the focus would
            // otherwise undo the selection. With the edit as context the call is dropped if the
            // edit is destroyed first.
            QTimer::singleShot(0, m_edit, guard::wrap(m_edit, DAlog::lcComponents(), [e = m_edit]() { e->selectAll(); }));
        }
        if (pEvent->type() == QEvent::FocusOut) m_keyDownSeen = false;
    }
    if (m_popup && pWatched == m_popup) {
        if (pEvent->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(pEvent);
            if (k->key() == Qt::Key_Backspace) p_PopupKey(QStringLiteral("<-"));
            else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) p_PopupKey(QStringLiteral("="));
            else if (k->text() == QLatin1String("c") || k->text() == QLatin1String("C")) p_PopupKey(QStringLiteral("C"));
            else if (!k->text().isEmpty()) p_PopupKey(k->text());
            return true;
        }
        if (pEvent->type() == QEvent::Hide || pEvent->type() == QEvent::WindowDeactivate) {
            // The pointer is cleared first, so a second Hide or WindowDeactivate no longer matches
            // m_popup and the pop-up is released once.
            QWidget* popup = m_popup;
            m_popup = nullptr;
            popup->deleteLater();
            if (m_edit->isEnabled() && m_edit->isVisible()) m_edit->setFocus();
        }
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

// The filter comes off before hide(), or the Hide event would run the release in eventFilter as
// well. deleteLater keeps a clicked key alive until its handler has returned.
void TACalcEdit::p_ClosePopup() {
    if (m_popup) {
        QWidget* popup = m_popup;
        m_popup = nullptr;
        popup->removeEventFilter(this);
        popup->hide();
        popup->deleteLater();
    }
}

void TACalcEdit::p_OpenCalculator() {
    p_ClosePopup();
    // Key width, key height, gap and outer margin in pixels: column 1 starts at 5 + 27 = 32 and
    // column 4 at 5 + 108 = 113.
    constexpr int W = 25, H = 25, G = 2, O = 5;
    auto col = [&](int c) { return O + c * (W + G); };
    auto row = [&](int r) { return O + r * (H + G); };
    const QString sep(DAFormatSettings::SystemFormat().DecimalSeparator);
    // Owns the bytes that the separator key's caption points to, so it must outlive the loop that
    // creates the buttons.
    const QByteArray sepUtf8 = sep.toUtf8();
    const KeyDef keys[] = {
        {"7", col(0), row(0), W, H},
        {"8", col(1), row(0), W, H},
        {"9", col(2), row(0), W, H},
        {"4", col(0), row(1), W, H},
        {"5", col(1), row(1), W, H},
        {"6", col(2), row(1), W, H},
        {"1", col(0), row(2), W, H},
        {"2", col(1), row(2), W, H},
        {"3", col(2), row(2), W, H},
        {"0", col(0), row(3), W, H},
        {sepUtf8.constData(), col(1), row(3), W, H},
        {"±", col(2), row(3), W, H},
        {"C", col(0), row(4), W, H},
        {"<-", col(1), row(4), 2 * W + G, H},
        {"÷", col(3), row(0), W, H},
        {"*", col(3), row(1), W, H},
        {"-", col(3), row(2), W, H},
        {"+", col(3), row(3), W, 2 * H + G},
        {"sqrt", col(4), row(0), 2 * W, H},
        {"%", col(4), row(1), 2 * W, H},
        {"1/x", col(4), row(2), 2 * W, H},
        {"=", col(4), row(3), 2 * W, 2 * H + G},
    };
    auto* popup = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
    popup->setAttribute(Qt::WA_DeleteOnClose, false);
    popup->setFrameShape(QFrame::Box);
    popup->setObjectName(QStringLiteral("CalcPopup"));
    int n = 0, right = 0, bottom = 0;
    for (const KeyDef& k : keys) {
        auto* b = new QPushButton(QString::fromUtf8(k.caption), popup);
        b->setObjectName(QStringLiteral("btn%1").arg(++n));
        b->setGeometry(k.x, k.y, k.w, k.h);
        b->setFocusPolicy(Qt::NoFocus);
        right = std::max(right, k.x + k.w);
        bottom = std::max(bottom, k.y + k.h);
        guard::connect(DAlog::lcComponents(), b, &QPushButton::clicked, this, [this, c = b->text()]() { p_PopupKey(c); });
    }
    auto* invisible = new QPushButton(QStringLiteral("Invisible"), popup);
    invisible->setObjectName(QStringLiteral("btn%1").arg(++n));
    invisible->setGeometry(-10, -10, 1, 1);
    guard::connect(DAlog::lcComponents(), invisible, &QPushButton::clicked, this, [this]() { p_PopupKey(QStringLiteral("=")); });
    // Narrowed to end 5 pixels right of and below "=", its right edge kept at the
    // field's right edge.
    const int width = right + O, height = bottom + O;
    // The pop-up hangs one pixel below the field. The outermost keys end at 163 across and 138
    // down, which makes it 168 by 143.
    const QPoint topRight = mapToGlobal(QPoint(this->width(), this->height() + 1));
    popup->setGeometry(topRight.x() - width, topRight.y(), width, height);
    m_popup = popup;
    popup->installEventFilter(this);
    popup->show();
    invisible->setFocus();
    // The focus must end on the pop-up itself, whose key events eventFilter turns into captions.
    popup->setFocus();

    // Replays the field's text as button presses, so the next digit continues the number. The sign
    // goes last, because p_Entry turns a sign on the initial zero back into "0": "-12,5" arrives
    // as 1, 2, separator, 5, sign.
    m_calc.Clear();
    const QString text = m_edit->text();
    for (QChar c : text) {
        if (c.isDigit()) m_calc.Button(TCalc::DigitButton(c.digitValue()));
        else if (c == sep.at(0)) m_calc.Button(TCalcButton::cbDecimalSep);
    }
    if (text.contains(u'-')) m_calc.Button(TCalcButton::cbChangeSign);
}

// Works without an open pop-up too, and an unknown caption changes nothing. The separator is
// compared outside the map because it comes from the system format.
void TACalcEdit::p_PopupKey(const QString& pCaption) {
    static const QHash<QString, TCalcButton> map = {
        {QStringLiteral("<-"), TCalcButton::cbBackDel}, {QStringLiteral("±"), TCalcButton::cbChangeSign},
        {QStringLiteral("C"), TCalcButton::cbClear},    {QStringLiteral("+"), TCalcButton::cbPlus},
        {QStringLiteral("-"), TCalcButton::cbMinus},    {QStringLiteral("*"), TCalcButton::cbTimes},
        {QStringLiteral("÷"), TCalcButton::cbDivide},   {QStringLiteral("%"), TCalcButton::cbPercent},
        {QStringLiteral("sqrt"), TCalcButton::cbSqrt},  {QStringLiteral("1/x"), TCalcButton::cb1divX},
        {QStringLiteral("="), TCalcButton::cbEquals},   {QStringLiteral("Invisible"), TCalcButton::cbEquals},
    };
    TCalcButton b = TCalcButton::cbNone;
    if (pCaption.size() == 1 && pCaption.at(0).isDigit()) b = TCalc::DigitButton(pCaption.at(0).digitValue());
    else if (pCaption == QString(DAFormatSettings::SystemFormat().DecimalSeparator)) b = TCalcButton::cbDecimalSep;
    else b = map.value(pCaption, TCalcButton::cbNone);
    if (b == TCalcButton::cbNone) return;
    m_calc.Button(b);
    m_edit->setText(m_calc.Display());
    m_isEmpty = m_edit->text().trimmed().isEmpty();
    // The root and the reciprocal leave the pop-up open, although they finish a calculation as
    // well.
    if (b == TCalcButton::cbEquals || b == TCalcButton::cbPercent) p_ClosePopup();
}
