// ADateEdit: the date field of the component set.
//
// An edit with a calendar button at its right. It takes dates typed in short forms
// (15, 15.3, 15.3.2025), completes and checks them on Enter and when the focus
// leaves, steps the date by a day with "+" and "-", and opens a month calendar from
// the button or with F9. Date is the held day (a null QDate for an empty edit);
// OnDateChange (and the signal OnDateChanged) fire when it changes.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <functional>

class QAction;
#include <QCalendarWidget>
class TImageList;

class TADateEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit TADateEdit(QWidget* pParent = nullptr);
    ~TADateEdit() override;

    // The day held; a null date when empty.
    QDate Date() const { return m_date; }
    // A day after 30.12.1899 is stored and shown in the short date form; anything else
    // (a null or earlier date) empties the edit.
    void SetDate(const QDate& pValue);
    void SetDate(const QDateTime& pValue);  // the day only

    bool Required() const { return m_required; }
    void SetRequired(bool pValue);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool pValue) { setReadOnly(pValue); }
    bool SetFocusAfterError() const { return m_setFocusAfterError; }
    void SetSetFocusAfterError(bool pValue) { m_setFocusAfterError = pValue; }

    std::function<void(TADateEdit&)> OnDateChange;

    // Completes and reads the text; true when a day was stored. With pReport a wrong
    // text is reported by the date message, otherwise replaced silently.
    virtual bool ValidateDate(bool pReport);
    // ValidateDate with the report; a failure blocks the next calendar request.
    void SaveDate();
    // What a form does after it built the edit: empty, calendar allowed.
    void Loaded();

    bool CalendarAllowed() const { return m_calendarAllowed; }
    // The button click or F9: opens the calendar unless read-only or not allowed (then
    // only allows it for the next request).
    void CalendarRequest();
    // The open calendar pop-up and its month calendar; none while closed.
    QWidget* CalendarPopup() const { return m_popup; }
    QCalendarWidget* Calendar() const { return m_calendar; }
    QAction* CalendarButton() const { return m_button; }
    TImageList* Images() const { return m_images; }

  signals:
    void OnDateChanged();

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

  private:
    void p_DateMessage(const QString& pText);
    void p_OpenCalendar();
    void p_CalendarChosen(const QDate& pDate);
    void p_CloseCalendar();

    QDate m_date;
    bool m_required = false;
    bool m_setFocusAfterError = true;
    bool m_leaveCheck = true;
    bool m_calendarAllowed = false;
    TImageList* m_images = nullptr;
    QAction* m_button = nullptr;
    QPointer<QWidget> m_popup;
    QPointer<QCalendarWidget> m_calendar;
};
