// uAKomponenty: what the input controls of the component set share.
//
// The character classes with the test of a typed character, the background colour
// rule of edit-like controls (read-only or disabled: button face; required: the
// required colour; else the window colour), the canvas lock that brackets painting,
// and the program's clock as the controls see it (replaceable in tests).
#pragma once

#include <QChar>
#include <QColor>
#include <QDate>
#include <functional>

class QAbstractScrollArea;
class QLineEdit;
class QPlainTextEdit;
class QPaintDevice;
class QWidget;

enum class TCharType {
    ctAll,
    ctInteger,
    ctFloat,
    ctDate,
    ctPhoneFax,
    ctIntegerUnsigned,
    ctFloatUnsigned,
    ctInvoice
};

namespace uAKomponenty {

// Colours of the rule: the button face and the window colour of the application's
// palette, and the required colour (clInfoBk at program start; the program may change
// it once for the whole application).
QColor ColorBtnFace();
QColor ColorWindow();
QColor& RequiredColor();
QColor ColorOfState(bool pReadOnly, bool pEnabled, bool pRequired);
// Applies the colour rule to the control's background (its palette's Base role).
void ApplyColorRule(QWidget* pControl, bool pReadOnly, bool pEnabled, bool pRequired);
// The background colour a control shows now (its palette's Base role).
QColor BackgroundColor(const QWidget* pControl);

// Whether the character may be typed into the edit under the class; may rewrite it
// ("," and "." to the decimal separator for numbers, "," to "." for dates). Control
// characters other than Enter are always allowed.
bool IsCharAllowed(const QLineEdit* pEdit, QChar& pChar, TCharType pType);
// True when the character does not occur in the edit's text with the selection taken out.
bool IsCharUnique(const QLineEdit* pEdit, QChar pChar);

// Reads a date as the user types it in the system's short date form: day, month and
// year separated by the date separator, or day and month alone (the current year).
// A year of one or two digits falls into the hundred years that start fifty years
// before today. Blanks around are allowed; false for anything else.
bool TryStrToDate(const QString& pText, QDate& pDate);

// Completes a short date text as the date edits do when they are left, with the
// current month and year (no leading zeros): one character "t.m.y"; two "t.m.y"
// (ending in a non-digit "tm.y"); three "t.y" ("tm.y"); four or five "t.y" ("ty");
// six unchanged ("ty"); seven or more unchanged. Empty stays empty.
QString CompleteShortDate(const QString& pText, const QDate& pToday);

// Today as the controls see it, and the year in which the program started.
QDate Today();
int ProgramStartYear();
// Tests replace the clock; an empty function gives back the real one.
void SetTodayFunction(std::function<QDate()> pToday);

// The small dialogs of the component set follow the rule of every box: with the
// message-box hook set the hook answers, without a display the question goes to
// standard error and the default answer is taken, so that an unattended run never
// waits for a window. Tests that answer the dialogs as windows on the offscreen
// platform set DialogsAsWindows. False at start.
extern bool DialogsAsWindows;
bool DialogShowsWindow();
void SetProgramStartYear(int pYear);

// Sizes that keep a text readable: a line edit at least as wide as pChars digits in
// its font with its frame and margins, a memo at least pLines lines high (a maximum
// below that is raised to it), a memo at least pChars characters wide with its frame,
// margins and scroll bar, wrapping its lines between words only (a word longer than the
// memo scrolls sideways rather than breaking).
void FitEditToChars(QLineEdit* pEdit, int pChars);
void FitMemoToLines(QAbstractScrollArea* pMemo, int pLines);
void FitMemoToChars(QAbstractScrollArea* pMemo, int pChars);
// A memo as high as the lines its present text takes at the width pWidth of the memo
// (wrapped between words), within pLeast and pMost lines: its minimum and maximum height
// set to them. The lines it needs are given back.
int FitMemoToText(QPlainTextEdit* pMemo, int pWidth, int pLeast, int pMost);
// A memo that stays as high as its text (FitMemoToText, pLeast to pMost lines) at the
// width its window gives it: fitted now at its present width, again at each change of its
// width or of its text. Once for a memo.
void FollowMemoText(QPlainTextEdit* pMemo, int pLeast, int pMost);
// The width a memo needs to show the longest paragraph of its present text on one line,
// with its frame, margins and the vertical scroll bar's place.
int MemoWidthForText(const QPlainTextEdit* pMemo);
// The width a line edit needs to show pText whole (its frame and margins with it).
int EditWidthForText(const QLineEdit* pEdit, const QString& pText);
// A line edit at least as wide as its present text needs with its frame and margins,
// within pLeast and pMost pixels (pMost 0: no bound); its maximum is not lowered.
void FitEditToText(QLineEdit* pEdit, int pLeast, int pMost = 0);
// A line edit that shows the start of every text put in while it is read only (setting
// a text puts the cursor after its end, and a long text then shows its end). Once for an
// edit; the component set's own edits do it themselves.
void ShowStartWhenReadOnly(QLineEdit* pEdit);

}  // namespace uAKomponenty

// Brackets painting on one paint device: a recursive lock per device.
class TCanvasLock {
  public:
    static void Lock(QPaintDevice* pCanvas);
    static void UnLock(QPaintDevice* pCanvas);
};

// Locks a paint device for the lifetime of the object.
class TCanvasLocker {
  public:
    explicit TCanvasLocker(QPaintDevice* pCanvas) : m_canvas(pCanvas) { TCanvasLock::Lock(m_canvas); }
    ~TCanvasLocker() { TCanvasLock::UnLock(m_canvas); }
    TCanvasLocker(const TCanvasLocker&) = delete;
    TCanvasLocker& operator=(const TCanvasLocker&) = delete;

  private:
    QPaintDevice* m_canvas;
};
