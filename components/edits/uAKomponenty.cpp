/*
 * Holds the shared rules of input controls: background colours, the characters a kind of field
 * accepts, how dates are read and completed, and how large edits and memos must be for their text.
 * TryStrToDate takes the current day from Today(), which SetTodayFunction can replace, while
 * CompleteShortDate gets the day from its caller. The fitting functions measure with the control's
 * own font and style, then raise or fix its size limits. FollowMemoText and ShowStartWhenReadOnly
 * also attach a helper object that the control owns. TCanvasLock keeps one recursive mutex for
 * each paint device.
 */
#include "uAKomponenty.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QFrame>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QLineEdit>
#include <QMutex>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>
#include <QRecursiveMutex>
#include <QWidget>
#include <map>
#include <memory>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace uAKomponenty {

bool DialogsAsWindows = false;

// DialogsAsWindows overrides the rest; without it a window is shown only when no message box hook
// is set and the program is not headless.
bool DialogShowsWindow() {
    return DialogsAsWindows || (!RIdiro::DA_MessageBoxHook && !RIdiro::DA_IsHeadless());
}


namespace {
// Returned by reference, so SetTodayFunction and Today() share one object that is created on first
// use.
std::function<QDate()>& todayFunction() {
    static std::function<QDate()> f;
    return f;
}
// The year is read from the system clock on first use and then kept, so it does not move when the
// year turns. A function given to SetTodayFunction has no influence on it.
int& startYear() {
    static int y = QDate::currentDate().year();
    return y;
}
}  // namespace

QColor ColorBtnFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor ColorWindow() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

// The reference lets a caller change the colour. Controls already coloured keep the old one until
// ApplyColorRule runs for them again.
QColor& RequiredColor() {
    static QColor c(0xFF, 0xFF, 0xE1);  // clInfoBk
    return c;
}

// The order decides: a required field that is read only or disabled gets the button colour, not
// the required one.
QColor ColorOfState(bool pReadOnly, bool pEnabled, bool pRequired) {
    if (pReadOnly || !pEnabled) return ColorBtnFace();
    if (pRequired) return RequiredColor();
    return ColorWindow();
}

// Base is set in all three colour groups, so the background does not change when the window loses
// the focus or the control is disabled. The palette's other roles stay as they were.
void ApplyColorRule(QWidget* pControl, bool pReadOnly, bool pEnabled, bool pRequired) {
    if (!pControl) return;
    const QColor c = ColorOfState(pReadOnly, pEnabled, pRequired);
    QPalette pal = pControl->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, c);
    pControl->setPalette(pal);
}

// Reading the Active group is enough after ApplyColorRule, which gives every group the same
// colour. A null control gives an invalid QColor.
QColor BackgroundColor(const QWidget* pControl) {
    return pControl ? pControl->palette().color(QPalette::Active, QPalette::Base) : QColor();
}

// The selected text is left out because typing replaces it: in "12-3" with the "-" selected,
// another "-" counts as unique.
bool IsCharUnique(const QLineEdit* pEdit, QChar pChar) {
    if (!pEdit) return true;
    QString text = pEdit->text();
    if (pEdit->hasSelectedText()) text.remove(pEdit->selectionStart(), pEdit->selectedText().size());
    return !text.contains(pChar);
}

// Judges one character and may rewrite pChar, so the caller must go on with the changed value: a
// comma or period becomes the decimal separator in float fields, and a comma becomes a period in
// dates. Whether the whole text makes a number or a date is not tested here.
bool IsCharAllowed(const QLineEdit* pEdit, QChar& pChar, TCharType pType) {
    const QChar dec = DAFormatSettings::SystemFormat().DecimalSeparator;
    if (pType == TCharType::ctFloat || pType == TCharType::ctFloatUnsigned) {
        if (pChar == QLatin1Char(',') || pChar == QLatin1Char('.')) pChar = dec;
    } else if (pType == TCharType::ctDate) {
        if (pChar == QLatin1Char(',')) pChar = QLatin1Char('.');
    }
    const ushort code = pChar.unicode();
    // Control characters such as backspace pass for every type. Enter (13) is left to the rules
    // below, where only ctAll lets it through.
    if (code < 32 && code != 13) return true;
    const bool digit = code >= '0' && code <= '9';
    switch (pType) {
        case TCharType::ctAll:
            return true;
        case TCharType::ctInteger:
            return digit || pChar == QLatin1Char('+') || pChar == QLatin1Char('-');
        case TCharType::ctFloat:
            return digit || pChar == QLatin1Char('+') || pChar == QLatin1Char('-') ||
                   pChar == QLatin1Char('E') || pChar == QLatin1Char('e') || pChar == dec;
        case TCharType::ctDate:
            return digit || pChar == QLatin1Char('.');
        case TCharType::ctPhoneFax:
            // A plus is accepted only as the first character, while the field is still empty.
            if (pChar == QLatin1Char('+') && pEdit && !pEdit->text().isEmpty()) return false;
            return digit || code == 8 || pChar == QLatin1Char(' ') || pChar == QLatin1Char('+');
        case TCharType::ctIntegerUnsigned:
            return digit;
        case TCharType::ctFloatUnsigned:
            return digit || pChar == QLatin1Char('E') || pChar == QLatin1Char('e') || pChar == dec;
        case TCharType::ctInvoice:
            // One hyphen is allowed in the text, not counting a selected one that is about to be
            // replaced.
            if (pChar == QLatin1Char('-') && !IsCharUnique(pEdit, pChar)) return false;
            return digit || pChar == QLatin1Char('-');
    }
    return false;
}

// Reads day, month and an optional year, split by the system's date separator; without a year the
// current one is used. pDate is written only on success. A trailing separator makes an empty third
// part and fails.
bool TryStrToDate(const QString& pText, QDate& pDate) {
    const QString text = pText.trimmed();
    const QChar sep = DAFormatSettings::SystemFormat().DateSeparator;
    const QStringList parts = text.split(sep);
    if (parts.size() != 2 && parts.size() != 3) return false;
    int numbers[3] = {0, 0, 0};
    int yearDigits = 0;
    for (int i = 0; i < int(parts.size()); ++i) {
        // At most four ASCII digits pass, so toInt cannot overflow.
        const QString part = parts[i].trimmed();
        if (part.isEmpty() || part.size() > 4) return false;
        for (QChar c : part)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        numbers[i] = part.toInt();
        if (i == 2) yearDigits = int(part.size());
    }
    int year = Today().year();
    if (parts.size() == 3) {
        year = numbers[2];
        if (yearDigits <= 2) {
            // A year of one or two digits falls into the hundred years that start 50 years ago.
            // With 2025 as today the base is 1975: 80 becomes 1980, while 24 becomes 1924, lies
            // below the base and moves to 2024. Digits are counted, so "0024" stays the year 24.
            const int centuryBase = Today().year() - 50;
            year += centuryBase / 100 * 100;
            if (year < centuryBase) year += 100;
        }
    }
    const QDate d(year, numbers[1], numbers[0]);
    if (!d.isValid()) return false;
    pDate = d;
    return true;
}

QDate Today() {
    const auto& f = todayFunction();
    return f ? f() : QDate::currentDate();
}

int ProgramStartYear() {
    return startYear();
}

void SetTodayFunction(std::function<QDate()> pToday) {
    todayFunction() = std::move(pToday);
}

void SetProgramStartYear(int pYear) {
    startYear() = pYear;
}

}  // namespace uAKomponenty

namespace {
// Guards the map only, not the canvases.
QMutex gLocksGuard;
std::map<QPaintDevice*, std::unique_ptr<QRecursiveMutex>>& locks() {
    static std::map<QPaintDevice*, std::unique_ptr<QRecursiveMutex>> m;
    return m;
}
// Creates the mutex on first use. The guard is released on return, before the caller locks the
// canvas, so waiting for one canvas does not block the others. The pointer stays valid because
// entries are not erased here.
QRecursiveMutex* lockOf(QPaintDevice* canvas) {
    QMutexLocker g(&gLocksGuard);
    auto& slot = locks()[canvas];
    if (!slot) slot = std::make_unique<QRecursiveMutex>();
    return slot.get();
}
}  // namespace

// The same thread may lock a canvas repeatedly, and must call UnLock as many times. A null canvas
// is ignored by both.
void TCanvasLock::Lock(QPaintDevice* pCanvas) {
    if (pCanvas) lockOf(pCanvas)->lock();
}

void TCanvasLock::UnLock(QPaintDevice* pCanvas) {
    if (pCanvas) lockOf(pCanvas)->unlock();
}

namespace uAKomponenty {

// Adds the missing month and year, judging by length and by whether the last character is a digit.
// With 7 March 2025 as pToday, "5" and "5." become "5.3.2025", "5.4" and "5.4." become "5.4.2025",
// and "15.12." becomes "15.12.2025". The result is not checked to be a real date.
QString CompleteShortDate(const QString& t, const QDate& pToday) {
    if (t.isEmpty()) return t;
    const QString m = QString::number(pToday.month()), y = QString::number(pToday.year());
    const QChar last = t[t.size() - 1];
    const bool lastDigit = last >= QLatin1Char('0') && last <= QLatin1Char('9');
    switch (t.size()) {
        case 1:
            return QStringLiteral("%1.%2.%3").arg(t, m, y);
        case 2:
            return lastDigit ? QStringLiteral("%1.%2.%3").arg(t, m, y) : QStringLiteral("%1%2.%3").arg(t, m, y);
        case 3:
            return lastDigit ? QStringLiteral("%1.%2").arg(t, y) : QStringLiteral("%1%2.%3").arg(t, m, y);
        case 4:
        case 5:
            return lastDigit ? QStringLiteral("%1.%2").arg(t, y) : QStringLiteral("%1%2").arg(t, y);
        // Six characters ending in a digit already hold a short year, as in "5.4.25", and stay as
        // they are.
        case 6:
            return lastDigit ? t : QStringLiteral("%1%2").arg(t, y);
        default:
            return t;
    }
}

namespace {

// The width a line edit needs to show pText whole: as the edit sizes itself, the text,
// its 2-pixel margins, then the style's frame.
int editWidthFor(const QLineEdit* pEdit, const QString& pText) {
    const QFontMetrics fm(pEdit->font());
    const QMargins tm = pEdit->textMargins();
    const QMargins cm = pEdit->contentsMargins();
    const int text = fm.horizontalAdvance(pText) + 4 + tm.left() + tm.right() + cm.left() + cm.right();
    QStyleOptionFrame o;
    o.initFrom(pEdit);
    // An edit without a frame must pass a line width of 0, or the style would add room for one.
    o.lineWidth = pEdit->hasFrame() ? pEdit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, pEdit) : 0;
    return pEdit->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(text, fm.height()), pEdit).width();
}

}  // namespace

int EditWidthForText(const QLineEdit* pEdit, const QString& pText) {
    return pEdit ? editWidthFor(pEdit, pText) : 0;
}

// Measures pChars zeros. The limits are only raised, so an edit that is already wide enough keeps
// its size.
void FitEditToChars(QLineEdit* pEdit, int pChars) {
    if (!pEdit || pChars <= 0) return;
    const int w = editWidthFor(pEdit, QString(pChars, QLatin1Char('0')));
    // The maximum goes up first, so the minimum does not exceed it.
    if (pEdit->maximumWidth() < w) pEdit->setMaximumWidth(w);
    if (pEdit->minimumWidth() < w) pEdit->setMinimumWidth(w);
}

void FitEditToText(QLineEdit* pEdit, int pLeast, int pMost) {
    if (!pEdit) return;
    // One pixel more for the cursor after the last character.
    int w = qMax(pLeast, editWidthFor(pEdit, pEdit->text()) + 1);
    // pMost of 0 or less means no upper bound, and pLeast wins over a smaller pMost. With 50 and
    // 200, a text needing 320 pixels gets 200.
    if (pMost > 0) w = qMin(w, qMax(pLeast, pMost));
    if (pEdit->maximumWidth() < w) pEdit->setMaximumWidth(w);
    // Unlike FitEditToChars this also lowers the minimum, so the edit may shrink again after a
    // shorter text.
    pEdit->setMinimumWidth(w);
}

void FitMemoToLines(QAbstractScrollArea* pMemo, int pLines) {
    if (!pMemo || pLines <= 0) return;
    const QFontMetrics fm(pMemo->font());
    // The lines, the document's margins (4 pixels above and below) and the frame.
    const int h = pLines * fm.lineSpacing() + 8 + 2 * pMemo->frameWidth();
    if (pMemo->maximumHeight() < h) pMemo->setMaximumHeight(h);
    if (pMemo->minimumHeight() < h) pMemo->setMinimumHeight(h);
}

// Fixes the height for the text wrapped at pWidth, held between pLeast and pMost lines. The
// returned count is not limited: nine lines with a pMost of 5 give the height of five and return
// 9, which tells the caller that the memo scrolls.
int FitMemoToText(QPlainTextEdit* pMemo, int pWidth, int pLeast, int pMost) {
    if (!pMemo) return 0;
    const QFontMetrics fm(pMemo->font());
    // The width of a line: the memo less its frame, the vertical scroll bar's place and
    // the document's margins.
    const int okraj = int(pMemo->document()->documentMargin());
    // The scroll bar's place is taken off even when no bar shows, so the wrapping does not depend
    // on whether it appears.
    const int sirka = pWidth - 2 * pMemo->frameWidth() - 2 * okraj -
                      pMemo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pMemo);
    // The lines as the memo lays them out: wrapped between words, their leading included.
    int radku = 0;
    qreal vyskaRadku = fm.lineSpacing();
    for (const QString& odstavec : pMemo->toPlainText().split(QLatin1Char('\n'))) {
        QTextLayout l(odstavec, pMemo->font());
        QTextOption o;
        o.setWrapMode(QTextOption::WordWrap);
        l.setTextOption(o);
        l.beginLayout();
        int v = 0;
        for (QTextLine r = l.createLine(); r.isValid(); r = l.createLine()) {
            r.setLeadingIncluded(true);
            r.setLineWidth(qMax(1, sirka));
            // The tallest line found sets the height for all, so a taller fallback font does not
            // cut the text.
            vyskaRadku = qMax(vyskaRadku, r.height());
            ++v;
        }
        l.endLayout();
        // An empty paragraph still takes up one line.
        radku += qMax(1, v);
    }
    // The lines inside the margins and one pixel more: a memo exactly as high as its lines
    // still offers to scroll.
    const int h = qCeil(qBound(pLeast, radku, qMax(pLeast, pMost)) * vyskaRadku) + 2 * okraj + 1 +
                  2 * pMemo->frameWidth();
    // Equal minimum and maximum fix the height, so a layout cannot stretch or squeeze the memo.
    pMemo->setMinimumHeight(h);
    pMemo->setMaximumHeight(h);
    return radku;
}

namespace {

// Fits its memo to its text whenever the memo's width changes.
class MemoPodleTextu : public QObject {
  public:
    // The memo is the parent, so this object is deleted with it and its pointer does not outlive
    // the memo.
    MemoPodleTextu(QPlainTextEdit* pMemo, int pLeast, int pMost)
        : QObject(pMemo), fvMemo(pMemo), fvLeast(pLeast), fvMost(pMost) {
        pMemo->installEventFilter(this);
    }
    void Prizpusob() { FitMemoToText(fvMemo, fvMemo->width(), fvLeast, fvMost); }

  protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override {
        if (pObj == fvMemo && pEvent->type() == QEvent::Resize) {
            const auto* r = static_cast<const QResizeEvent*>(pEvent);
            // A change of height alone (the fit's own) changes no line.
            if (r->size().width() != r->oldSize().width()) Prizpusob();
        }
        // The event is only watched; the memo still has to handle its own resize.
        return false;
    }

  private:
    QPlainTextEdit* fvMemo;
    int fvLeast, fvMost;
};

}  // namespace

void FollowMemoText(QPlainTextEdit* pMemo, int pLeast, int pMost) {
    static const char* const kSleduje = "nerta_memoPodleTextu";
    // The property marks a memo that is already followed. A second call does nothing, so the
    // limits of the first call stay in force.
    if (!pMemo || pMemo->property(kSleduje).toBool()) return;
    pMemo->setProperty(kSleduje, true);
    auto* f = new MemoPodleTextu(pMemo, pLeast, pMost);
    // With f as the context the connection ends together with the helper.
    guard::connect(DAlog::lcComponents(), pMemo, &QPlainTextEdit::textChanged, f, [f] { f->Prizpusob(); });
    f->Prizpusob();
}

// The width at which the longest paragraph fits without wrapping, with the scroll bar's place
// reserved as in FitMemoToText.
int MemoWidthForText(const QPlainTextEdit* pMemo) {
    if (!pMemo) return 0;
    const QFontMetrics fm(pMemo->font());
    int w = 0;
    for (const QString& odstavec : pMemo->toPlainText().split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(odstavec));
    // One pixel more for the cursor after the last character.
    return w + 1 + 2 * int(pMemo->document()->documentMargin()) + 2 * pMemo->frameWidth() +
           pMemo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pMemo);
}

void FitMemoToChars(QAbstractScrollArea* pMemo, int pChars) {
    if (!pMemo || pChars <= 0) return;
    const QFontMetrics fm(pMemo->font());
    // A character as wide as the wider of the font's average and a digit; the
    // document's margins (4 pixels each side), the frame and the vertical scroll bar.
    const int znak = qMax(fm.averageCharWidth(), fm.horizontalAdvance(QLatin1Char('0')));
    const int w = pChars * znak + 8 + 2 * pMemo->frameWidth() +
                  pMemo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, pMemo);
    if (pMemo->maximumWidth() < w) pMemo->setMaximumWidth(w);
    if (pMemo->minimumWidth() < w) pMemo->setMinimumWidth(w);
    // Wrapping only between words keeps a long word whole, even if it is wider than the memo.
    if (auto* p = qobject_cast<QPlainTextEdit*>(pMemo)) p->setWordWrapMode(QTextOption::WordWrap);
    else if (auto* t = qobject_cast<QTextEdit*>(pMemo)) t->setWordWrapMode(QTextOption::WordWrap);
}

namespace {

// Puts the cursor of its read-only edit to the start when the edit becomes read only
// and when it loses the focus (a focus got by Tab selects the whole text, the cursor
// after its end).
class TStartWhenReadOnly : public QObject {
  public:
    explicit TStartWhenReadOnly(QLineEdit* pEdit) : QObject(pEdit), m_edit(pEdit) { pEdit->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pObject == m_edit && m_edit->isReadOnly() &&
            (pEvent->type() == QEvent::ReadOnlyChange || pEvent->type() == QEvent::FocusOut))
            m_edit->setCursorPosition(0);
        return false;
    }

  private:
    QLineEdit* m_edit;
};

}  // namespace

void ShowStartWhenReadOnly(QLineEdit* pEdit) {
    if (!pEdit) return;
    // The connections below react to later changes only, so an edit that is read only already is
    // handled at once.
    if (pEdit->isReadOnly()) pEdit->setCursorPosition(0);
    // Setting a text puts the cursor after its end; setting the one the edit holds too,
    // without a change of its text.
    guard::connect(DAlog::lcComponents(), pEdit, &QLineEdit::textChanged, pEdit, [pEdit] {
        if (pEdit->isReadOnly()) pEdit->setCursorPosition(0);
    });
    guard::connect(DAlog::lcComponents(), pEdit, &QLineEdit::cursorPositionChanged, pEdit, [pEdit](int, int pNew) {
        // The test for 0 stops the recursion, since setCursorPosition(0) emits this signal again.
        // While the edit has the focus the cursor is left alone, so the user can move through the
        // text and select.
        if (pNew != 0 && pEdit->isReadOnly() && !pEdit->hasFocus()) pEdit->setCursorPosition(0);
    });
    new TStartWhenReadOnly(pEdit);
}

}  // namespace uAKomponenty
