// aCalc: arithmetic expressions typed in place of a number.
//
// TVyraz evaluates an expression with + - * /, two priority levels (equal priorities
// from left to right), brackets and a leading minus. InputExpression asks for an
// expression in a small modal dialog, optionally with an on-screen keypad, and gives
// its value (0 when cancelled or wrong).
#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include "DAerror.h"

class QFont;
class QLineEdit;

// Error of a wrong expression; message() is the Czech text shown to the user.
class EVyrazError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

class TVyraz {
  public:
    TVyraz() = default;
    // The value of the expression; raises EVyrazError on a wrong expression.
    long double p_GetValue(const QString& pStr);

  private:
    void p_TakeBracket(QString& pText, QString& pInner);
    long double p_ReadOperand(QString& pText, QChar& pOperator);
    static bool p_IsOperator(QChar pChar);
    static int p_Priority(QChar pChar);
    static long double p_Compute(QChar pOperator, long double a, long double b);
};

// The handlers of the dialog's edit: the key filter and the keypad's buttons.
class TClickKeyPress : public QObject {
    Q_OBJECT
  public:
    explicit TClickKeyPress(QLineEdit* pSender);
    QLineEdit* Parent;
    // Appends the caption of the keypad button that sent the click and selects all.
    void p_CalcClick(QObject* pSender);
    // Backspace, brackets, "*", "+", ",", "-", "/" and digits pass; other characters are dropped.
    static bool p_EdtKeyPress(QChar pKey);

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

namespace aCalc {

// Width (averaged over the 52 letters A..Z and a..z, integer division) and height of
// the font.
QSize GetAverageCharSize(const QFont& pFont);

// Shows the dialog; the entered number, or the value of the entered expression; 0 when
// cancelled or failed (a failure is reported with a warning box "Chyba").
long double InputExpression(const QString& pCaption, const QString& pPrompt, bool pKeypad);

}  // namespace aCalc
