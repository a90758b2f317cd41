// AEdit: the framework's plain edit control.
//
// TAEdit: Enter moves to the next control (EnterIsTab), a required field is coloured
// by the colour rule of the component set, typed and pasted characters are filtered
// by CharType, a short date is completed when a ctDate field is left, Ctrl+K puts the
// result of the expression calculator into the field, and SQLSafeText gives the text
// with its apostrophes doubled.
#pragma once

#include <QLineEdit>

#include "uAKomponenty.h"

class TAEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TAEdit(QWidget* pParent = nullptr);

    Qt::Alignment Alignment() const { return fAlignment; }
    void SetAlignment(Qt::Alignment pAlignment);
    bool EnterIsTab() const { return fEnterIsTab; }
    void SetEnterIsTab(bool pValue) { fEnterIsTab = pValue; }
    TCharType CharType() const { return fCharType; }
    void SetCharType(TCharType pValue) { fCharType = pValue; }
    bool Required() const { return fRequired; }
    void SetRequired(bool pValue);
    bool GetEnabled() const { return isEnabled(); }
    void SetEnabled(bool pValue);
    bool GetReadOnly() const { return isReadOnly(); }
    // Also takes the edit out of (or back into) the tab order.
    void SetReadOnly(bool pValue);
    QString GetSQLSafeText() const;
    QString SQLSafeText() const { return GetSQLSafeText(); }

    // Completes a ctDate text as leaving the field does (message for an invalid date).
    void CompleteDate();
    // The paste of the edit, through the character filter.
    void PasteFiltered();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

  private:
    void applyColorRule();
    void calculator();

    Qt::Alignment fAlignment = Qt::AlignLeft;
    bool fEnterIsTab = true;
    bool fRequired = false;
    TCharType fCharType = TCharType::ctAll;
};
