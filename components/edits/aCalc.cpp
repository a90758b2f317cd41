/*
 * Shows a modal dialog for a number or an arithmetic expression and returns its value. Text that
 * reads as a nonzero number is returned directly, and the rest goes to TVyraz, which works with a
 * stack of values and a stack of operators and evaluates brackets through a nested TVyraz.
 * TClickKeyPress serves the edit box: it filters typed characters and appends the captions of the
 * keypad buttons. Errors travel as EVyrazError up to InputExpression, which reports them and
 * returns 0. Cancelling returns 0 as well, so a caller cannot tell these cases from a real zero.
 */
#include "aCalc.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <memory>
#include <vector>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace {
// The errors are told apart by their wording: p_ReadOperand and InputExpression search the
// messages for "závor" and "Nelze dělit nulou". A change of these texts has to keep those parts or
// change the searches with them.
const QString kChybnyVyraz = QStringLiteral("Chybně zadaný výraz!");
const QString kZavorky = QStringLiteral("Počet otevíracích a uzavíracích závorek se liší!");
const QString kNulou = QStringLiteral("Nelze dělit nulou!");
constexpr int kMaxText = 255;
}  // namespace

// ---------------------------------------------------------------------------
// TVyraz

bool TVyraz::p_IsOperator(QChar pChar) {
    return pChar == QLatin1Char('+') || pChar == QLatin1Char('-') || pChar == QLatin1Char('*') ||
           pChar == QLatin1Char('/');
}

int TVyraz::p_Priority(QChar pChar) {
    if (pChar == QLatin1Char('+') || pChar == QLatin1Char('-')) return 1;
    if (pChar == QLatin1Char('*') || pChar == QLatin1Char('/')) return 2;
    // Also the priority of the null operator that marks the end of the text. It is below all real
    // ones, so p_GetValue works off every waiting operator.
    return 0;
}

long double TVyraz::p_Compute(QChar pOperator, long double a, long double b) {
    if (pOperator == QLatin1Char('*')) return a * b;
    if (pOperator == QLatin1Char('+')) return a + b;
    if (pOperator == QLatin1Char('-')) return a - b;
    if (pOperator == QLatin1Char('/')) {
        if (b == 0) throw EVyrazError(kNulou);
        return a / b;
    }
    return 0;
}

// Cuts a leading bracket off pText by counting the depth up to its partner. "(1+2)*3" gives the
// inner text "1+2" and leaves "*3". Text that does not start with a bracket stays as it is, with
// pInner empty; a bracket without a partner throws.
void TVyraz::p_TakeBracket(QString& pText, QString& pInner) {
    pInner.clear();
    if (!pText.startsWith(QLatin1Char('('))) return;
    int depth = 0;
    int close = -1;
    for (int i = 0; i < pText.size(); ++i) {
        if (pText[i] == QLatin1Char('('))
            ++depth;
        else if (pText[i] == QLatin1Char(')'))
            --depth;
        if (depth == 0) {
            close = i;
            break;
        }
    }
    if (close < 0) throw EVyrazError(kZavorky);
    pInner = pText.mid(1, close - 1);
    // An empty pInner tells the caller that there was no bracket, so "()" has to yield something
    // else and counts as zero.
    if (pInner.isEmpty()) pInner = QStringLiteral("0");
    pText = pText.mid(close + 1).left(kMaxText);
}

// Takes one operand and the operator after it off the front of pText, so each call shortens the
// text until p_GetValue finds it empty. From "-2*3" it returns -2 with "*" and leaves "3". At the
// end of the text the operator is the null character.
long double TVyraz::p_ReadOperand(QString& pText, QChar& pOperator) {
    pOperator = QChar(0);
    if (pText.isEmpty()) return 0;
    long double sign = 1;
    if (pText.startsWith(QLatin1Char('-'))) {
        // One leading minus belongs to the operand and also works before a bracket: "-(2+3)" gives
        // -5.
        sign = -1;
        pText.remove(0, 1);
    }
    try {
        QString inner;
        p_TakeBracket(pText, inner);
        const bool bracket = !inner.isEmpty();
        long double value = 0;
        if (bracket) {
            TVyraz nested;
            value = nested.p_GetValue(inner) * sign;
        }
        int i = 0;
        while (i < pText.size() && !p_IsOperator(pText[i])) ++i;
        const QString collected = pText.left(i);
        pOperator = i < pText.size() ? pText[i] : QChar(0);
        pText.remove(0, i < pText.size() ? i + 1 : i);
        if (bracket) return value;
        double number = 0;
        if (!DAFormatSettings::TryStrToFloat(collected, number)) throw EVyrazError(kChybnyVyraz);
        return number * sign;
    } catch (const EVyrazError& e) {
        if (e.message().contains(QStringLiteral("závor")))
            throw EVyrazError(kChybnyVyraz + QStringLiteral("\r\n") + e.message());
        throw EVyrazError(kChybnyVyraz);
    }
}

long double TVyraz::p_GetValue(const QString& pStr) {
    QString text = pStr.trimmed();
    std::vector<long double> values;
    std::vector<std::pair<QChar, int>> ops;
    while (!text.isEmpty()) {
        QChar op;
        values.push_back(p_ReadOperand(text, op));
        const int prio = p_Priority(op);
        // Waiting operators that bind at least as strongly as the new one are computed first. In
        // "2+3*4" the "*" does not release the "+", and the end of the text then computes 12 and
        // 14. The <= makes equal priorities run from left to right: "8-3-2" is 5, then 3.
        while (!ops.empty() && prio <= ops.back().second) {
            const QChar top = ops.back().first;
            ops.pop_back();
            if (values.size() < 2) break;
            // The right operand lies on top of the stack, so it is taken first; the order matters
            // for "-" and "/".
            const long double b = values.back();
            values.pop_back();
            const long double a = values.back();
            values.pop_back();
            values.push_back(p_Compute(top, a, b));
        }
        ops.emplace_back(op, prio);
    }
    return values.size() == 1 ? values.front() : 0;
}

// ---------------------------------------------------------------------------
// TClickKeyPress

TClickKeyPress::TClickKeyPress(QLineEdit* pSender) : QObject(pSender), Parent(pSender) {
    if (Parent) Parent->installEventFilter(this);
}

void TClickKeyPress::p_CalcClick(QObject* pSender) {
    auto* button = qobject_cast<QAbstractButton*>(pSender);
    if (!button || !Parent) return;
    // Appends at the end, wherever the cursor is. The selection made afterwards does not disturb
    // the next keypad click, which again extends the whole text, but a typed character replaces
    // it.
    Parent->setText(Parent->text() + button->text());
    Parent->selectAll();
}

bool TClickKeyPress::p_EdtKeyPress(QChar pKey) {
    if (pKey.unicode() == 8) return true;
    if (pKey >= QLatin1Char('0') && pKey <= QLatin1Char('9')) return true;
    return QStringLiteral("()*+,-/").contains(pKey);
}

bool TClickKeyPress::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == Parent && pEvent->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(pEvent);
        const QString text = ke->text();
        // Keys without a character (arrows, Delete, Enter, Escape) keep their usual work.
        if (!text.isEmpty() && text[0].unicode() >= 32 && !p_EdtKeyPress(text[0])) return true;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

// ---------------------------------------------------------------------------
// InputExpression

namespace aCalc {

QSize GetAverageCharSize(const QFont& pFont) {
    QString letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters += QLatin1Char(c);
    for (char c = 'a'; c <= 'z'; ++c) letters += QLatin1Char(c);
    const QFontMetrics fm(pFont);
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

namespace {
int mulDiv(int a, int b, int c) {
    // Multiplies in 64 bits and adds half the divisor to round to the nearest: 50 * 7 / 4 gives
    // 88, not 87. The rounding holds for values that are not negative.
    return c == 0 ? -1 : int((qint64(a) * b + (c / 2)) / c);
}
}  // namespace

long double InputExpression(const QString& pCaption, const QString& pPrompt, bool pKeypad) {
    // The dialog lives for this call only. The widgets are its children and the key filter is a
    // child of the edit box, so all of them go with it.
    auto form = std::make_unique<QDialog>(QApplication::activeWindow());
    form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    form->setWindowTitle(pCaption);
    const QSize avg = GetAverageCharSize(form->font());
    const int cx = avg.width(), cy = avg.height();
    // Horizontal measures are in quarters of the average character width and vertical ones in
    // eighths of the character height, so the form grows with its font. At an average width of 6,
    // 180 units make 270 pixels.
    const int clientWidth = mulDiv(180, cx, 4);
    int clientHeight = 240;

    auto* prompt = new QLabel(pPrompt, form.get());
    prompt->setWordWrap(true);
    prompt->setMaximumWidth(mulDiv(164, cx, 4));
    prompt->move(mulDiv(8, cx, 4), mulDiv(8, cy, 8));
    // The height depends on the word wrap and the width set above, and it must be known before the
    // edit box is placed under the prompt.
    prompt->resize(mulDiv(164, cx, 4), prompt->heightForWidth(mulDiv(164, cx, 4)));

    auto* edit = new QLineEdit(form.get());
    edit->setObjectName(QStringLiteral("edtVyraz"));
    edit->setMaxLength(kMaxText);
    edit->move(prompt->x(), prompt->y() + prompt->height() + 5);
    edit->resize(mulDiv(164, cx, 4), edit->sizeHint().height());
    auto* keys = new TClickKeyPress(edit);

    const int bw = mulDiv(50, cx, 4), bh = mulDiv(14, cy, 8);
    auto* ok = new QPushButton(QStringLiteral("Ok"), form.get());
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), form.get());
    storno->setObjectName(QStringLiteral("btnStorno"));
    ok->resize(bw, bh);
    storno->resize(bw, bh);
    guard::connect(DAlog::lcComponents(), ok, &QPushButton::clicked, form.get(), &QDialog::accept);
    guard::connect(DAlog::lcComponents(), storno, &QPushButton::clicked, form.get(), &QDialog::reject);

    if (!pKeypad) {
        const int top = edit->y() + edit->height() + 15;
        ok->move(mulDiv(38, cx, 4), top);
        storno->move(mulDiv(92, cx, 4), top);
        clientHeight = storno->y() + storno->height() + 13;
    } else {
        const int left = mulDiv(110, cx, 4);
        // Both buttons are placed against the provisional height of 240: Ok ends at 126 and Storno
        // starts at 136. The final height set below does not move them.
        ok->move(left, clientHeight - bh - 114);
        storno->move(left, clientHeight - 104);
        clientHeight = storno->y() + storno->height() + 13;
        static const char* const kKeys[4][4] = {
            {"1", "2", "3", "+"}, {"4", "5", "6", "-"}, {"7", "8", "9", "*"}, {"(", "0", ")", "/"}};
        static const int kCols[4] = {0, 32, 64, 96};
        static const int kRows[4] = {5, 33, 61, 89};
        QFont keyFont(QStringLiteral("Tahoma"));
        keyFont.setBold(true);
        keyFont.setPixelSize(13);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                auto* b = new QToolButton(form.get());
                const QString t = QLatin1String(kKeys[r][c]);
                b->setText(t);
                b->setFont(keyFont);
                // Keeps the focus in the edit box, so typing can go on after a click on the
                // keypad.
                b->setFocusPolicy(Qt::NoFocus);
                QColor colour = t[0].isDigit()                                         ? QColor(Qt::blue)
                                : (t == QLatin1String("(") || t == QLatin1String(")")) ? QColor(0, 128, 128)
                                                                                       : QColor(Qt::red);
                QPalette pal = b->palette();
                pal.setColor(QPalette::ButtonText, colour);
                b->setPalette(pal);
                b->setGeometry(edit->x() + kCols[c], edit->y() + edit->height() + kRows[r], 28, 24);
                guard::connect(DAlog::lcComponents(), b, &QToolButton::clicked, keys,
                               [keys, b]() { keys->p_CalcClick(b); });
            }
        clientHeight = 200;  // last, the keypad form gets its final height
    }
    form->setFixedSize(clientWidth, clientHeight);
    if (QScreen* screen = QApplication::primaryScreen())
        form->move(screen->availableGeometry().center() - QPoint(clientWidth / 2, clientHeight / 2));
    edit->setFocus();
    edit->selectAll();

    long double result = 0;
    if (form->exec() == QDialog::Accepted) {
        double number = 0;
        // A failed conversion and a plain zero both leave 0 here and go on to the evaluator, which
        // gives 0 again for a zero and computes or rejects everything else.
        if (!DAFormatSettings::TryStrToFloat(edit->text(), number)) number = 0;
        if (number != 0) {
            result = number;
        } else {
            try {
                TVyraz vyraz;
                result = vyraz.p_GetValue(edit->text());
            } catch (const EVyrazError& e) {
                result = 0;
                const QString msg = (e.message().contains(QStringLiteral("Nelze dělit nulou")) ||
                                     e.message().contains(QStringLiteral("závor")))
                                        ? e.message()
                                        : kChybnyVyraz;
                RIdiro::DA_MessageBox(msg, QStringLiteral("Chyba"), RIdiro::MB_ICONWARNING);
            }
        }
    }
    return result;
}

}  // namespace aCalc
