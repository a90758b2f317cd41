// The longest text of an edit or a memo (uAKomponenty.h): a line edit keeps to its
// maximum length, a memo to the limit held by a watcher of its document; a paste or a
// text put in past the limit is told in one warning box.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "ActionGuard.h"
#include "DACisla.h"
#include "DAlog.h"
#include "RIdiro.h"
#include "uDelkaPole.h"

namespace uAKomponenty {

namespace {

const char* const kLimit = "nertaMaxDelka";
const char* const kColumn = "nertaSloupec";
// The watchers are found by their names (they are no classes of the meta-object system).
const char* const kPasteWatch = "nertaHlidaniVlozeni";
const char* const kMemoLimit = "nertaDelkaMema";

// The one warning of a text that was longer than the field takes.
void tellCut(int pOffered, int pMax, int pTaken) {
    RIdiro::DA_BoxWarn(QStringLiteral("Vkládaný text má %1 znaků, pole pojme nejvýše %2 znaků. Vloženo bylo "
                                      "prvních %3 znaků, zbytek textu vložen nebyl.")
                           .arg(DAFormatSettings::FormatCount(pOffered), DAFormatSettings::FormatCount(pMax),
                                DAFormatSettings::FormatCount(pTaken)));
}

// A line edit's paste outside the edits of the set: Ctrl+V (Shift+Insert) and the
// context menu's "Vložit" are told before the edit's own paste cuts the text.
class PasteWatch : public QObject {
  public:
    explicit PasteWatch(QLineEdit* pEdit) : QObject(pEdit), m_edit(pEdit) {
        setObjectName(QLatin1String(kPasteWatch));
        pEdit->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override {
        if (pObj != m_edit) return false;
        if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->matches(QKeySequence::Paste)) {
            if (!m_edit->isReadOnly())
                guard::run(m_edit, DAlog::lcComponents(),
                           [this] { TellIfPasteTooLong(m_edit, QApplication::clipboard()->text()); });
            return false;
        }
        if (pEvent->type() == QEvent::ContextMenu) {
            guard::run(m_edit, DAlog::lcComponents(), [this, pEvent] { menu(static_cast<QContextMenuEvent*>(pEvent)); });
            return true;
        }
        return false;
    }

  private:
    void menu(QContextMenuEvent* pEvent) {
        std::unique_ptr<QMenu> menu(ContextMenuWithLimit(m_edit));
        menu->exec(pEvent->globalPos());
    }

    QLineEdit* m_edit;
};

// A memo's limit: every change of its document that leaves more characters than the
// limit loses what runs past it from the end of the inserted part (from the end of
// the text when the insert was shorter than the excess); a change of more than one
// character says so once, a typed character beeps.
class MemoLimit : public QObject {
  public:
    MemoLimit(QPlainTextEdit* pMemo, int pMax) : QObject(pMemo), m_memo(pMemo), m_max(pMax) {
        setObjectName(QLatin1String(kMemoLimit));
        m_connection = guard::connect(DAlog::lcComponents(), pMemo->document(), &QTextDocument::contentsChange, this,
                                      [this](int pPos, int pRemoved, int pAdded) { onChange(pPos, pRemoved, pAdded); });
        keepTo();
    }
    void SetMax(int pMax) {
        m_max = pMax;
        keepTo();
    }
    // The document was replaced: watch the new one.
    void Rewatch() {
        disconnect(m_connection);
        m_connection = guard::connect(DAlog::lcComponents(), m_memo->document(), &QTextDocument::contentsChange, this,
                                      [this](int pPos, int pRemoved, int pAdded) { onChange(pPos, pRemoved, pAdded); });
        m_length = length();
    }

  private:
    int length() const { return m_memo->document()->characterCount() - 1; }
    // Trims a text already longer than the limit (a limit set after the text), told.
    void keepTo() {
        const int n = length();
        m_length = n;
        if (m_max <= 0 || n <= m_max) return;
        cut(m_max, n);
        m_length = length();
        tellCut(n, m_max, m_max);
    }
    void cut(int pFrom, int pTo) {
        m_cutting = true;
        QTextCursor c(m_memo->document());
        c.joinPreviousEditBlock();
        c.setPosition(pFrom);
        c.setPosition(pTo, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.endEditBlock();
        m_cutting = false;
    }
    void onChange(int pPos, int pRemoved, int pAdded) {
        if (m_cutting || m_max <= 0) return;
        const int n = length();
        // What came in: a change of the whole text counts the paragraph end in both its
        // removed and its added characters, hence from the lengths before and after.
        const int before = m_length;
        m_length = n;
        const int offered = n - before + qMin(pRemoved, before);
        const int excess = n - m_max;
        if (excess <= 0) return;
        // The inserted part ends at pPos + pAdded (the document's own end marker aside).
        const int end = qMin(pPos + pAdded, n);
        if (pAdded >= excess && end - excess >= 0) cut(end - excess, end);
        else cut(m_max, n);
        m_length = length();
        if (offered > 1) tellCut(offered, m_max, qMax(0, offered - excess));
        else QApplication::beep();
    }

    QPlainTextEdit* m_memo;
    int m_max;
    bool m_cutting = false;
    int m_length = 0;  // the text's length after the last change
    QMetaObject::Connection m_connection;
};

}  // namespace

void SetMaxLength(QWidget* pEdit, int pMax, const QString& pColumn) {
    if (!pEdit) return;
    pMax = qMax(0, pMax);
    pEdit->setProperty(kLimit, pMax);
    pEdit->setProperty(kColumn, pColumn);
    if (auto* e = qobject_cast<QLineEdit*>(pEdit)) {
        const QString before = e->text();
        e->setMaxLength(pMax > 0 ? pMax : 32767);
        if (pMax > 0 && before.size() > pMax) tellCut(int(before.size()), pMax, pMax);
        // The edits of the set tell from their own paste.
        if (!e->inherits("TAEdit") && !e->inherits("TADBEdit") && !e->findChild<QObject*>(QLatin1String(kPasteWatch), Qt::FindDirectChildrenOnly))
            new PasteWatch(e);
        return;
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(pEdit)) {
        if (auto* o = m->findChild<QObject*>(QLatin1String(kMemoLimit), Qt::FindDirectChildrenOnly)) {
            auto* w = static_cast<MemoLimit*>(o);
            w->Rewatch();
            w->SetMax(pMax);
        } else if (pMax > 0) {
            new MemoLimit(m, pMax);
        }
    }
}

int MaxLength(const QWidget* pEdit) {
    if (!pEdit) return 0;
    if (const auto* e = qobject_cast<const QLineEdit*>(pEdit)) return e->maxLength() >= 32767 ? 0 : e->maxLength();
    return pEdit->property(kLimit).toInt();
}

QString StoredColumn(const QWidget* pEdit) {
    return pEdit ? pEdit->property(kColumn).toString() : QString();
}

QMenu* ContextMenuWithLimit(QLineEdit* pEdit) {
    QMenu* menu = pEdit->createStandardContextMenu();
    QPointer<QLineEdit> edit(pEdit);
    if (QAction* a = PasteActionOf(menu)) {
        a->disconnect();
        guard::connect(DAlog::lcComponents(), a, &QAction::triggered, pEdit, [edit] {
            if (!edit || edit->isReadOnly()) return;
            TellIfPasteTooLong(edit, QApplication::clipboard()->text());
            edit->paste();
        });
    }
    return menu;
}

QAction* PasteActionOf(const QMenu* pMenu) {
    if (!pMenu) return nullptr;
    const QString zkratka = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* a : pMenu->actions())
        if (a->objectName() == QLatin1String("edit-paste") || (!zkratka.isEmpty() && a->text().endsWith(zkratka)))
            return a;
    return nullptr;
}

bool TellIfPasteTooLong(QLineEdit* pEdit, const QString& pText) {
    if (!pEdit || pText.isEmpty() || pEdit->maxLength() >= 32767) return true;
    const int room = pEdit->maxLength() - int(pEdit->text().size() - pEdit->selectedText().size());
    if (pText.size() <= room) return true;
    tellCut(int(pText.size()), pEdit->maxLength(), qMax(0, room));
    return false;
}

}  // namespace uAKomponenty
