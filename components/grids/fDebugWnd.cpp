/*
 * Shows a text in a read-only memo and converts it to and from source-code string literals by way
 * of the clipboard. The keyboard drives it all: keyPressEvent sends the memo's lines through
 * ToSourceLines on Ctrl+Shift+C, and clipboard lines through FromSourceLine on Ctrl+Shift+V. The
 * two converters are static and work on plain strings, so they need no window.
 */
#include "fDebugWnd.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "DAapp.h"

namespace fDebugWnd {
TATlmDbGrid* DebugGrid = nullptr;
}

TfrmDebugWnd::TfrmDebugWnd(QWidget* AOwner, TATlmDbGrid* AADBGrid) : QDialog(AOwner) {
    fDebugWnd::DebugGrid = AADBGrid;
    setObjectName(QStringLiteral("frmDebugWnd"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(584, 426);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 225));
    pal.setColor(QPalette::Base, QColor(255, 255, 225));
    setPalette(pal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mem = new QPlainTextEdit(this);
    mem->setObjectName(QStringLiteral("mem"));
    // Read-only stops the user's typing but not setPlainText, through which Ctrl+Shift+V replaces
    // the text.
    mem->setReadOnly(true);
    mem->setLineWrapMode(QPlainTextEdit::NoWrap);
    mem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mem->installEventFilter(this);
    layout->addWidget(mem);
    DAapp::CenterOnMainForm(this);
}

// The lines a'b and c become ' a''b ' + #13#10 + and ' c '. The last line gets no joining part, so
// the result is one complete expression.
QStringList TfrmDebugWnd::ToSourceLines(const QStringList& pLines) {
    QStringList out;
    for (int i = 0; i < pLines.size(); ++i) {
        QString l = pLines[i];
        // Apostrophes are doubled before the outer ones are put on; the other way round, the
        // delimiters would be doubled too.
        l.replace(QLatin1Char('\''), QStringLiteral("''"));
        QString s = QStringLiteral("' ") + l + QStringLiteral(" '");
        if (i < pLines.size() - 1) s += QStringLiteral(" + #13#10 + ");
        out << s;
    }
    return out;
}

// From ' a''b ' + #13#10 + this returns a'b with one space on either side, since the padding lies
// inside the apostrophes. Only the first literal of a line is read: 'a' + 'b' gives a.
QString TfrmDebugWnd::FromSourceLine(const QString& pLine) {
    const int first = pLine.indexOf(QLatin1Char('\''));
    const int last = pLine.lastIndexOf(QLatin1Char('\''));
    if (first < 0) return pLine;
    // With a single apostrophe in the line, part is that one character, the loop does not run and
    // the result is empty.
    const QString part = pLine.mid(first, last - first + 1);
    // An apostrophe-quoted string: doubled apostrophes are one, the closing one ends it.
    QString out;
    for (int i = 1; i < part.size(); ++i) {
        if (part[i] == QLatin1Char('\'')) {
            // A pair yields one apostrophe and the extra step skips its second half, which would
            // otherwise be taken for the closing one.
            if (i + 1 < part.size() && part[i + 1] == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                ++i;
                continue;
            }
            break;
        }
        out += part[i];
    }
    return out;
}

void TfrmDebugWnd::keyPressEvent(QKeyEvent* e) {
    // The keypad flag is dropped so that it can't spoil the exact comparisons below.
    const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlShift = m == (Qt::ControlModifier | Qt::ShiftModifier);
    const bool ctrl = m == Qt::ControlModifier;
    QClipboard* cb = QApplication::clipboard();
    if (ctrlShift && e->key() == Qt::Key_C) {
        const QStringList lines = ToSourceLines(mem->toPlainText().split(QLatin1Char('\n')));
        QString text;
        for (const QString& l : lines) text += l + QStringLiteral("\r\n");
        cb->setText(text);
        setWindowTitle(QStringLiteral("Text byl vložen do schránky jako řetězec zdrojového kódu"));
        return;
    }
    if (ctrlShift && e->key() == Qt::Key_V) {
        const QMimeData* md = cb->mimeData();
        if (!md || !md->hasText()) return;
        QStringList lines = md->text().split(QLatin1Char('\n'));
        for (QString& l : lines) {
            // Text with CR LF and with bare LF line ends is accepted alike.
            if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
        }
        // A final line break leaves an empty last piece after the split. Ctrl+Shift+C ends every
        // line with a break, so without this a pasted copy would gain an empty line; just one such
        // piece is removed.
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        QStringList out;
        for (const QString& l : lines) out << FromSourceLine(l);
        mem->setPlainText(out.join(QLatin1Char('\n')));
        setWindowTitle(QStringLiteral("Řetězec zdrojového kódu byl převzat ze schránky"));
        return;
    }
    if (ctrl && e->key() == Qt::Key_C) {
        cb->setText(mem->toPlainText());
        return;
    }
    if (ctrl && e->key() == Qt::Key_A) {
        mem->selectAll();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}
