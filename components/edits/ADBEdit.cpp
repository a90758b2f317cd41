#include "ADBEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

#include "ActionGuard.h"
#include "DAFormatSettings.h"
#include "DAerror.h"
#include "DAlog.h"
#include "Db.h"
#include "RIdiro.h"
#include "aCalc.h"
#include "uDelkaPole.h"

namespace {

// The text a field value is shown with: numbers with the decimal comma, dates and
// times in the system's format.
QString fieldDisplayText(const db::DataSetField& f, const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    switch (f.type) {
        case db::FieldType::Numeric:
            if (v.canConvert<db::Decimal>() && v.metaType() == QMetaType::fromType<db::Decimal>())
                return v.value<db::Decimal>().toString(DAFormatSettings::SystemFormat().DecimalSeparator);
            return DAFormatSettings::FloatToStr(v.toDouble());
        case db::FieldType::Float:
        case db::FieldType::Double:
            return DAFormatSettings::FloatToStr(v.toDouble());
        case db::FieldType::Date:
            return DAFormatSettings::DateToStr(v.toDate());
        case db::FieldType::Time:
            return DAFormatSettings::TimeToStr(v.toTime());
        case db::FieldType::Timestamp:
            return DAFormatSettings::DateTimeToStr(v.toDateTime());
        case db::FieldType::Boolean:
            return v.toBool() ? QStringLiteral("Ano") : QStringLiteral("Ne");
        default:
            return v.toString();
    }
}

bool isEnterKey(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A character that the class filter looks at: printable ones (Delete, Backspace and
// the other keys without a printable character keep their usual work).
bool filteredChar(QChar c) {
    return c.unicode() >= 32 && c.unicode() != 127;
}

}  // namespace

TADBEdit::TADBEdit(QWidget* pParent) : QLineEdit(pParent) {
    p_ApplyColor();
    guard::connect(DAlog::lcComponents(), this, &QLineEdit::textEdited, this, [this](const QString&) {
        if (m_settingText) return;
        if (!p_BeginEdit()) {
            Reset();
            return;
        }
        m_modified = true;
    });
}

TADBEdit::~TADBEdit() {
    // The data set may already be gone when a form is destroyed; the listener holds
    // only a guarded pointer, so it is left in place.
    m_dataSet = nullptr;
}

void TADBEdit::SetRequired(bool pValue) {
    m_required = pValue;
    p_ApplyColor();
    update();
}

void TADBEdit::SetReadOnly(bool pValue) {
    setReadOnly(pValue);
    setFocusPolicy(pValue ? Qt::ClickFocus : Qt::StrongFocus);
    p_ApplyColor();
}

void TADBEdit::SetEnabled(bool pValue) {
    setEnabled(pValue);
    p_ApplyColor();
}

bool TADBEdit::TabStop() const {
    return (focusPolicy() & Qt::TabFocus) != 0;
}

void TADBEdit::p_ApplyColor() {
    uAKomponenty::ApplyColorRule(this, isReadOnly(), Enabled(), m_required);
}

// ---------------------------------------------------------------------------
// Data link

void TADBEdit::SetDataSource(db::DataSet* pDataSet) {
    if (m_dataSet == pDataSet) return;
    if (m_dataSet && m_listener) m_dataSet->removeListener(m_listener);
    m_listener = 0;
    m_dataSet = pDataSet;
    if (m_dataSet) {
        QPointer<TADBEdit> self(this);
        db::DataSet* ds = m_dataSet;
        m_listener = m_dataSet->addListener([self, ds](db::DataSet::Change c, int) {
            if (self && self->m_dataSet == ds) self->p_OnDataChange(int(c));
        });
    }
    Reset();
}

void TADBEdit::SetDataField(const QString& pField) {
    m_dataField = pField;
    Reset();
}

int TADBEdit::p_FieldIndex() const {
    if (!m_dataSet || m_dataField.isEmpty() || !m_dataSet->active()) return -1;
    return m_dataSet->fieldIndex(m_dataField);
}

bool TADBEdit::p_CanModify() const {
    const int i = p_FieldIndex();
    if (i < 0) return false;
    const db::DataSetField& f = m_dataSet->field(i);
    return !f.readOnly && !f.calculated;
}

bool TADBEdit::p_BeginEdit() {
    if (!m_dataSet) return true;  // not bound: a plain edit
    if (!p_CanModify()) return false;
    if (m_dataSet->state() == db::DataSetState::Browse) {
        try {
            m_writing = true;
            if (m_dataSet->isEmpty())
                m_dataSet->insert();
            else
                m_dataSet->edit();
            m_writing = false;
        } catch (const db::FbError& e) {
            m_writing = false;
            RIdiro::DA_BoxWarn(e.message());
            return false;
        }
    }
    return true;
}

void TADBEdit::p_OnDataChange(int pChange) {
    if (m_writing) return;
    const auto c = db::DataSet::Change(pChange);
    if (c == db::DataSet::Change::UpdateRecord) {
        // The data set is about to read its edit buffer (post from a tool button or a
        // shortcut, a move, a refresh): the typed text goes in first. A refused value
        // was reported by UpdateRecord; the step that asked ends silently.
        if (m_modified && !UpdateRecord()) throw DAerror::EAbort();
        return;
    }
    // A change of the user stays until it is written, unless the record was left
    // (posted, cancelled or another record became current).
    if (m_modified && c == db::DataSet::Change::RecordChanged && m_dataSet &&
        m_dataSet->state() != db::DataSetState::Browse)
        return;
    Reset();
}

void TADBEdit::Reset() {
    m_modified = false;
    const int i = p_FieldIndex();
    QString text;
    if (i >= 0) p_BindLength(m_dataSet->field(i));
    if (i >= 0 && !m_dataSet->isEmpty()) {
        // A whole number with a display pattern is edited in it too ("00000000" keeps the
        // leading zeros of an IČO); other values in their plain form.
        const db::DataSetField& f = m_dataSet->field(i);
        const bool celeCislo = f.type == db::FieldType::SmallInt || f.type == db::FieldType::Integer ||
                               f.type == db::FieldType::BigInt;
        text = celeCislo && !f.displayFormat.isEmpty() ? m_dataSet->displayText(i)
                                                       : fieldDisplayText(f, m_dataSet->value(i));
    }
    // A form may take fewer characters than the column (a telephone of 14); a stored
    // value longer than that is still shown whole, never cut on the way in.
    if (m_raisedFrom > 0) {
        setMaxLength(m_raisedFrom);
        m_raisedFrom = 0;
    }
    if (maxLength() < 32767 && text.size() > maxLength()) {
        m_raisedFrom = maxLength();
        setMaxLength(int(text.size()));
    }
    m_settingText = true;
    setText(text);
    // A record's value shows its start; in an edit the user is in (a record changed
    // under the cursor) the text ends where Qt puts it, after the value. A user who then
    // clicks or tabs into the edit puts the cursor there (Tab selects the whole value).
    if (isReadOnly() || !hasFocus()) setCursorPosition(0);
    m_settingText = false;
}

void TADBEdit::p_BindLength(const db::DataSetField& pField) {
    // A text takes at most its column's characters, bound once for a field: a form may
    // lower the limit afterwards.
    if ((pField.type != db::FieldType::Char && pField.type != db::FieldType::VarChar) || pField.size <= 0) return;
    const QString bound = pField.name + QLatin1Char('/') + QString::number(pField.size);
    if (m_boundField == bound) return;
    m_boundField = bound;
    m_raisedFrom = 0;
    const QString column =
        pField.relation.isEmpty() ? QString() : pField.relation + QLatin1Char('.') + pField.fieldName;
    m_settingText = true;
    clear();
    m_settingText = false;
    uAKomponenty::SetMaxLength(this, pField.size, column);
}

bool TADBEdit::UpdateRecord() {
    if (!m_modified || !m_dataSet) return true;
    const int i = p_FieldIndex();
    if (i < 0) return true;
    if (m_dataSet->state() == db::DataSetState::Browse) {
        Reset();
        return true;
    }
    try {
        m_writing = true;
        m_dataSet->setValue(i, text());
        m_writing = false;
    } catch (const db::FbError& e) {
        m_writing = false;
        RIdiro::DA_BoxWarn(e.message());
        return false;
    }
    m_modified = false;
    return true;
}

// ---------------------------------------------------------------------------
// Keys, paste and leaving

void TADBEdit::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_K && pEvent->modifiers() == Qt::ControlModifier) {
        if (isReadOnly()) return;
        const long double value =
            aCalc::InputExpression(QStringLiteral("Zadejte výraz"), QStringLiteral("Zadejte výraz"), false);
        if (value != 0 && p_BeginEdit()) {
            setText(DAFormatSettings::FloatToStr(double(value)));
            if (m_dataSet) m_modified = true;
        }
        return;
    }
    if (isEnterKey(pEvent)) {
        QLineEdit::keyPressEvent(pEvent);
        if (m_enterIsTab) {
            focusNextPrevChild(!(pEvent->modifiers() & Qt::ShiftModifier));
            pEvent->accept();
        }
        return;
    }
    if (pEvent->matches(QKeySequence::Paste)) {
        p_Paste();
        return;
    }
    const QString t = pEvent->text();
    if (t.size() == 1 && filteredChar(t[0]) && !(pEvent->modifiers() & Qt::ControlModifier)) {
        QChar c = t[0];
        if (!uAKomponenty::IsCharAllowed(this, c, m_charType)) {
            QApplication::beep();
            return;
        }
        if (c != t[0]) {
            QKeyEvent rewritten(pEvent->type(), pEvent->key(), pEvent->modifiers(), QString(c),
                                pEvent->isAutoRepeat(), ushort(pEvent->count()));
            QLineEdit::keyPressEvent(&rewritten);
            return;
        }
    }
    QLineEdit::keyPressEvent(pEvent);
}

void TADBEdit::p_Paste() {
    if (isReadOnly()) return;
    QClipboard* clip = QApplication::clipboard();
    const QMimeData* mime = clip->mimeData();
    if (mime && mime->hasText()) {
        QString text = clip->text();
        for (QChar& ch : text) {
            if (!uAKomponenty::IsCharAllowed(this, ch, m_charType)) {
                QApplication::beep();
                return;
            }
        }
        if (text != clip->text()) clip->setText(text);
        uAKomponenty::TellIfPasteTooLong(this, text);
    }
    paste();
}

void TADBEdit::contextMenuEvent(QContextMenuEvent* pEvent) {
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's paste goes through the same character test as Ctrl+V.
    if (QAction* a = uAKomponenty::PasteActionOf(menu.get())) {
        a->disconnect();
        guard::connect(DAlog::lcComponents(), a, &QAction::triggered, this, &TADBEdit::p_Paste);
    }
    menu->exec(pEvent->globalPos());
}

bool TADBEdit::CompleteDate() {
    const QString t = text();
    if (t.isEmpty()) return true;
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    const QString invalid = QStringLiteral("'%1' není platné datum!");
    if (!isDigit(t[0])) {
        RIdiro::DA_MessageBox(invalid.arg(t), QStringLiteral("Upozornění"), RIdiro::MB_ICONWARNING);
        return false;
    }
    const QDate today = uAKomponenty::Today();
    const QString done = uAKomponenty::CompleteShortDate(t, today);
    QDate date;
    if (!uAKomponenty::TryStrToDate(done, date)) {
        RIdiro::DA_MessageBox(invalid.arg(done), QStringLiteral("Upozornění"), RIdiro::MB_ICONWARNING);
        return false;
    }
    if (date < QDate(1900, 1, 1)) {
        const QString todayText = DAFormatSettings::DateToStr(today);
        setText(todayText);
        if (m_dataSet) m_modified = true;
        RIdiro::DA_MessageBox(
            QStringLiteral("Datum musí být větší než 1.1.1900!\r\nZadaná hodnota byla nahrazena "
                           "aktuálním datem (%1).")
                .arg(todayText),
            QStringLiteral("Upozornění"), RIdiro::MB_ICONWARNING);
        if (isEnabled() && isVisible()) setFocus();
        return false;
    }
    if (done != t) {
        setText(done);
        if (m_dataSet) m_modified = true;
    }
    return true;
}

void TADBEdit::focusOutEvent(QFocusEvent* pEvent) {
    QLineEdit::focusOutEvent(pEvent);
    // Only a move to another control is a leaving; a popup or another window is not.
    if (pEvent->reason() == Qt::ActiveWindowFocusReason || pEvent->reason() == Qt::PopupFocusReason) return;
    if (m_charType == TCharType::ctDate && !CompleteDate()) return;
    if (!UpdateRecord()) {
        if (isEnabled() && isVisible()) setFocus();
        return;
    }
    if (OnExit) OnExit(*this);
}
