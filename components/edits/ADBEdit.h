// ADBEdit: the data-aware edit of the component set.
//
// TADBEdit shows one field of a data set (DataSource + DataField) and writes the typed
// text back into it when the focus leaves, on UpdateRecord, and whenever the data set
// asks its controls for their pending values (DataSet::updateRecord: post, moves,
// refresh), so that a save from a tool button or a shortcut keeps it. The first change by
// the user puts the data set into edit state. Enter moves on like Tab (EnterIsTab),
// Ctrl+K opens the expression calculator, typed and pasted characters are filtered by
// CharType, a date field (ctDate) completes short dates when it is left, and a text
// field takes at most its column's characters (uAKomponenty::SetMaxLength, bound from
// the field's size whenever the field is shown).
//
// The data set must outlive the edit, or be detached with SetDataSource(nullptr)
// before it goes.
#pragma once

#include <QLineEdit>
#include <functional>

#include "uAKomponenty.h"

namespace db {
class DataSet;
struct DataSetField;
}

class TADBEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TADBEdit(QWidget* pParent = nullptr);
    ~TADBEdit() override;

    bool EnterIsTab() const { return m_enterIsTab; }
    void SetEnterIsTab(bool pValue) { m_enterIsTab = pValue; }
    TCharType CharType() const { return m_charType; }
    void SetCharType(TCharType pValue) { m_charType = pValue; }
    bool Required() const { return m_required; }
    void SetRequired(bool pValue);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool pValue);  // also takes the edit out of (or back into) the tab order
    bool Enabled() const { return isEnabledTo(parentWidget()); }
    void SetEnabled(bool pValue);
    bool TabStop() const;

    // The data link.
    db::DataSet* DataSource() const { return m_dataSet; }
    void SetDataSource(db::DataSet* pDataSet);
    QString DataField() const { return m_dataField; }
    void SetDataField(const QString& pField);
    // Writes the text into the field when the user changed it; false when the value
    // was refused (a warning box said why) and the text stays.
    bool UpdateRecord();
    // Shows the field's value again, dropping the user's change.
    void Reset();
    bool Modified() const { return m_modified; }

    // The exit event: after the text was written when the focus left.
    std::function<void(TADBEdit&)> OnExit;

    // Date completion of a ctDate edit (also run when the focus leaves): true when
    // the text is empty or became a valid date from 1.1.1900 on.
    bool CompleteDate();

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

  private:
    void p_Paste();
    void p_ApplyColor();
    int p_FieldIndex() const;
    bool p_CanModify() const;
    bool p_BeginEdit();
    void p_OnDataChange(int pChange);
    void p_BindLength(const db::DataSetField& pField);

    bool m_enterIsTab = true;
    TCharType m_charType = TCharType::ctAll;
    bool m_required = false;
    db::DataSet* m_dataSet = nullptr;
    int m_listener = 0;
    QString m_dataField;
    bool m_modified = false;
    bool m_writing = false;
    bool m_settingText = false;
    QString m_boundField;  // the field whose size the limit was bound from
    int m_raisedFrom = 0;  // the limit a longer stored value raised (0: none)
};
