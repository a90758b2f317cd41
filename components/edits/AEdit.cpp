#include "AEdit.h"

#include "uDelkaPole.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "aCalc.h"
#include "uAKomponenty.h"

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

TAEdit::TAEdit(QWidget* pParent) : QLineEdit(pParent) {
    fEnterIsTab = true;
    fCharType = TCharType::ctAll;
    applyColorRule();
    uAKomponenty::ShowStartWhenReadOnly(this);
}

void TAEdit::applyColorRule() {
    uAKomponenty::ApplyColorRule(this, isReadOnly(), isEnabled(), fRequired);
}

void TAEdit::SetAlignment(Qt::Alignment pAlignment) {
    fAlignment = pAlignment;
    setAlignment(pAlignment | Qt::AlignVCenter);
    update();
}

void TAEdit::SetRequired(bool pValue) {
    fRequired = pValue;
    applyColorRule();
    update();
}

void TAEdit::SetEnabled(bool pValue) {
    setEnabled(pValue);
    applyColorRule();
}

void TAEdit::SetReadOnly(bool pValue) {
    setReadOnly(pValue);
    setFocusPolicy(pValue ? Qt::NoFocus : Qt::StrongFocus);
    if (pValue) setCursorPosition(0);
    applyColorRule();
}

QString TAEdit::GetSQLSafeText() const {
    QString t = text();
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return t;
}

void TAEdit::calculator() {
    const long double value =
        aCalc::InputExpression(QStringLiteral("Zadejte výraz"), QStringLiteral("Zadejte výraz"), false);
    if (value == 0) return;
    const QString shown = DAFormatSettings::FloatToStr(double(value));
    const bool whole = !shown.contains(QLatin1Char(',')) && !shown.contains(QLatin1Char('.'));
    QString error;
    if (fCharType == TCharType::ctIntegerUnsigned && (value < 0 || !whole)) {
        error = QStringLiteral("Lze zadat pouze celé, kladné číslo!");
    } else if (fCharType == TCharType::ctInteger && !whole) {
        error = QStringLiteral("Lze zadat pouze celé číslo!");
    } else if (fCharType == TCharType::ctFloatUnsigned && value < 0) {
        error = QStringLiteral("Lze zadat pouze kladné číslo!");
    }
    if (!error.isEmpty()) {
        RIdiro::DA_MessageBox(error, QStringLiteral("Chyba"), RIdiro::MB_OK | RIdiro::MB_ICONERROR);
        return;
    }
    setText(shown);
}

void TAEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        if (isEnabled() && !isReadOnly()) calculator();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (fEnterIsTab) {
            QLineEdit::keyPressEvent(e);
            focusNextChild();
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Paste)) {
        PasteFiltered();
        return;
    }
    const QString t = e->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() != 127 && !(e->modifiers() & Qt::ControlModifier)) {
        QChar c = t[0];
        if (!uAKomponenty::IsCharAllowed(this, c, fCharType)) {
            QApplication::beep();
            return;
        }
        if (c != t[0]) {
            QKeyEvent rewritten(e->type(), e->key(), e->modifiers(), QString(c), e->isAutoRepeat(), ushort(e->count()));
            QLineEdit::keyPressEvent(&rewritten);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TAEdit::CompleteDate() {
    const QString t = text();
    if (t.isEmpty()) return;
    const QString invalid = QStringLiteral("'%1' není platné datum.");
    if (!isDigit(t[0])) {
        QApplication::beep();
        RIdiro::DA_MessageBox(invalid.arg(t), QStringLiteral("Upozornění"), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
        return;
    }
    const QString done = uAKomponenty::CompleteShortDate(t, uAKomponenty::Today());
    QDate date;
    if (!uAKomponenty::TryStrToDate(done, date))
        RIdiro::DA_MessageBox(invalid.arg(t), QStringLiteral("Upozornění"), RIdiro::MB_OK | RIdiro::MB_ICONWARNING);
    setText(done);
}

void TAEdit::focusOutEvent(QFocusEvent* e) {
    if (fCharType == TCharType::ctDate && e->reason() != Qt::ActiveWindowFocusReason &&
        e->reason() != Qt::PopupFocusReason)
        CompleteDate();
    QLineEdit::focusOutEvent(e);
}

void TAEdit::PasteFiltered() {
    if (isReadOnly()) return;
    QClipboard* clip = QApplication::clipboard();
    const QMimeData* mime = clip->mimeData();
    if (!mime || !mime->hasText()) return;
    const QString source = clip->text();
    if (fCharType == TCharType::ctPhoneFax) {
        const QString kept = text();
        clear();
        for (QChar ch : source) {
            if (!uAKomponenty::IsCharAllowed(this, ch, fCharType)) {
                setText(kept);
                return;
            }
            setText(text() + ch);
        }
        QApplication::beep();
        return;
    }
    QString tested = source;
    for (QChar& ch : tested) {
        if (!uAKomponenty::IsCharAllowed(this, ch, fCharType)) {
            QApplication::beep();
            return;
        }
    }
    if (tested != source) clip->setText(tested);
    uAKomponenty::TellIfPasteTooLong(this, tested);
    paste();
}

void TAEdit::contextMenuEvent(QContextMenuEvent* e) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* a = uAKomponenty::PasteActionOf(menu.get())) {
        a->disconnect();
        guard::connect(DAlog::lcComponents(), a, &QAction::triggered, this, &TAEdit::PasteFiltered);
    }
    menu->exec(e->globalPos());
}
