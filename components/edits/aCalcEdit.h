// aCalcEdit: the number field of the component set: a right-aligned edit and, on its
// right, a button that opens a small pop-up calculator. Value reads and writes the
// number, IsEmpty tells an empty field from zero, and typing can be limited to a number
// of digits before and after the decimal comma. TCalc is the calculator's logic.
#pragma once

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "DAFormatSettings.h"

class QPushButton;
class QToolButton;

enum class TCalcButton {
    cb0, cb1, cb2, cb3, cb4, cb5, cb6, cb7, cb8, cb9,
    cbDecimalSep, cbChangeSign, cbClear, cbBackDel,
    cbPlus, cbMinus, cbTimes, cbDivide, cbSqrt, cbPercent, cb1divX, cbEquals,
    cbNone
};

struct TCalcNumber {
    long double Value = 0;
    bool Empty = true;
};

struct TCalcDisplay {
    QString Text = QStringLiteral("0");
    bool NewEntry = true;
};

// The calculator state: a pending left operand, the display and the pending operator.
class TCalc {
  public:
    explicit TCalc(const DAFormatSettings::TFormatSettings& pFormat = DAFormatSettings::SystemFormat());

    void Clear();
    void Button(TCalcButton pButton);

    QString Display() const { return m_display.Text; }
    // The secondary display (division by zero), else the pending operand with its
    // operator, else empty. Reading it clears the secondary display.
    QString Display2();

    static bool IsOperator(TCalcButton pButton);
    static bool IsFinishing(TCalcButton pButton);
    static TCalcButton DigitButton(int pDigit) { return static_cast<TCalcButton>(pDigit); }

    static const QString& DivideByZeroText();

  private:
    void p_Entry(TCalcButton pButton);
    void p_Compute(TCalcButton pButton);
    long double DisplayValue() const;
    void SetDisplayNumber(long double pValue);

    DAFormatSettings::TFormatSettings m_format;
    TCalcNumber m_last;
    TCalcDisplay m_display;
    TCalcButton m_operator = TCalcButton::cbNone;
    QString m_display2;
};

// The inner edit: it wants the Tab key, so that Tab reaches its key handlers.
class TEditEx : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  protected:
    bool event(QEvent* pEvent) override;
};

class TACalcEdit : public QFrame {
    Q_OBJECT
  public:
    explicit TACalcEdit(QWidget* pParent = nullptr);
    ~TACalcEdit() override;

    double Value() const;
    void SetValue(double pValue);
    bool IsEmpty() const { return m_isEmpty; }
    void SetIsEmpty(bool pValue);
    bool Required() const { return m_required; }
    void SetRequired(bool pValue);
    void SetEnabled(bool pValue);
    qint8 MaxDigitsBefore() const { return m_maxDigitsBefore; }
    void SetMaxDigitsBefore(qint8 pValue) { m_maxDigitsBefore = pValue; }
    qint8 MaxDigitsAfter() const { return m_maxDigitsAfter; }
    void SetMaxDigitsAfter(qint8 pValue) { m_maxDigitsAfter = pValue; }

    std::function<void(TACalcEdit&, QChar&)> OnEditKeyPress;
    std::function<void(TACalcEdit&, int& pKey, Qt::KeyboardModifiers)> OnEditKeyDown;
    std::function<void(TACalcEdit&)> OnEditChange;
    std::function<void(TACalcEdit&)> OnButtonPressed;

    void SelectAll();
    TEditEx* Edit() const { return m_edit; }
    QToolButton* CalcButton() const { return m_button; }
    // The open pop-up calculator, or null.
    QWidget* Popup() const { return m_popup; }
    TCalc& Calc() { return m_calc; }

    // Opens the pop-up calculator over the current text.
    void p_OpenCalculator();
    // Clicks the pop-up key with the caption (as the mouse would).
    void p_PopupKey(const QString& pCaption);

    // The digit-limit test on any edit: pKey becomes 0 when the key is refused. pText
    // is what the key types (empty for keys that type nothing).
    static void p_EditFloatMaxDigits(const QLineEdit* pEdit, int pBefore, int pAfter, int& pKey,
                                     const QString& pText);

    // The number as the field shows it: ten decimals, trailing zeros cut.
    static QString FormatValue(double pValue);

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

  private:
    bool p_KeyDown(QKeyEvent* pEvent);
    bool p_KeyPress(QKeyEvent* pEvent);
    void p_KeyUp();
    void p_MoveFocus(bool pBackward);
    bool p_ModalResultSet() const;
    void p_ApplyColor();
    void p_ClosePopup();

    TEditEx* m_edit;
    QToolButton* m_button;
    TCalc m_calc;
    QPointer<QWidget> m_popup;
    bool m_isEmpty = true;
    bool m_required = false;
    qint8 m_maxDigitsBefore = -1;
    qint8 m_maxDigitsAfter = -1;
    bool m_allowKey = true;
    bool m_keyDownSeen = false;  // a key went down in the field since it got the focus
};
