// ADialog: what the system's modal dialogs share in their showing.
//
// TADialog runs the dialog's show-time set-up (Zobrazeni) once: at the first showing,
// or before a test handler answers the dialog without showing it. Tests answer a
// modal dialog through its class's handler OnExecModal instead of the modal loop;
// ModalniBeh runs that course: with the handler the set-up, the result Rejected until
// the handler closes the dialog, and the handler's answer; without a display and
// without the handler the dialog is not shown (a line goes to standard error) and the
// answer is Rejected; else the modal loop.
//
//     int TfrmX::exec() { return ModalniBeh(OnExecModal, "TfrmX: no display, the form is not shown"); }
//
// Zavreno tells whether the dialog was closed (done) since the last OdpovedZavrenim:
// forms whose handlers close them by the form's own OK and Cancel answer by it.
//
// PridejOkStorno adds the dialogs' buttons "OK (F12)" and "Storno" to a row;
// PridejTlacitkaOkStorno gives a dialog of a fixed size its picture buttons in the
// bottom right corner.
#pragma once

#include <QDialog>
#include <functional>

class QAbstractButton;
class QBoxLayout;
class QKeyEvent;
class QPushButton;
class TABitBtn;

// The window flags of the system's dialogs of a fixed size: a title and a close button.
Qt::WindowFlags PevnyDialog();

// The buttons "OK (F12)" and "Storno" of pOwner, neither a default button, added to
// pLayout in that order.
void PridejOkStorno(QWidget* pOwner, QBoxLayout* pLayout, QPushButton*& pOk, QPushButton*& pStorno);
// A row closing pLayout with the buttons "OK (F12)" and "Storno" on its right, named
// btnOk and btnStorno; with pAutoDefault they keep Qt's own auto-default (in a dialog
// Enter presses them), else neither is a default button.
void PridejRadekOkStorno(QWidget* pOwner, QBoxLayout* pLayout, QPushButton*& pOk, QPushButton*& pStorno,
                         bool pAutoDefault = false);
// The picture buttons pOkText (the OK picture) and "Storno" (the Cancel picture) of
// pDialog, named btnOk and btnStorno, neither a default button, clicking accept and
// reject. Each 90 x 25, they stand in the bottom right corner of the dialog's present
// size: 34 above its bottom edge, OK 202 and Storno 102 left of its right edge (a
// dialog with another row moves them).
void PridejTlacitkaOkStorno(QDialog* pDialog, TABitBtn*& pOk, TABitBtn*& pStorno,
                            const QString& pOkText = QStringLiteral("OK (F12)"));
// F12 clicks pOk, Esc clicks pStorno where one is given (a disabled button does
// nothing); true when the key was taken.
bool KlavesaTlacitkem(const QKeyEvent* pEvent, QAbstractButton* pOk, QAbstractButton* pStorno = nullptr);

// The modal showing of a dialog that tests answer while it is shown: with pHandler the
// dialog shows, gives the handler's answer and hides again; without it the modal loop.
//
//     int TfrmX::exec() { return ZobrazenyModalniBeh(*this, OnExecModal); }
template <class TForm>
int ZobrazenyModalniBeh(TForm& pOkno, const std::function<int(TForm&)>& pHandler) {
    if (!pHandler) return pOkno.QDialog::exec();
    pOkno.show();
    const int r = pHandler(pOkno);
    pOkno.hide();
    return r;
}

class TADialog : public QDialog {
    Q_OBJECT
  public:
    explicit TADialog(QWidget* pParent = nullptr);
    ~TADialog() override;

    // Whether done closed the dialog.
    bool Zavreno() const { return fvZavreno; }

    // Return or Enter (the main one or the keypad's).
    static bool JeEnter(const QKeyEvent* pEvent);

  protected:
    // The show-time set-up; runs once.
    virtual void Zobrazeni() {}
    // Runs Zobrazeni unless it ran already.
    void ZobrazeniJednou();

    // The modal course: pHandler says whether the class's test handler is set and
    // pOdpoved then runs it and gives the answer; pBezDispleje is the line written
    // when there is no display, pNezobrazeno what runs then before the answer Rejected.
    int ModalniBeh(bool pHandler, const std::function<int()>& pOdpoved, const char* pBezDispleje,
                   const std::function<void()>& pNezobrazeno = {});
    // The same where the handler's return value is the answer.
    template <class TForm>
    int ModalniBeh(const std::function<int(TForm&)>& pHandler, const char* pBezDispleje) {
        return ModalniBeh(
            bool(pHandler), [&] { return pHandler(static_cast<TForm&>(*this)); }, pBezDispleje);
    }
    // The answer of a handler that closes the dialog by the form's own OK and Cancel:
    // the result it closed the dialog with; Rejected when it left the dialog open.
    int OdpovedZavrenim(const std::function<void()>& pHandler);
    // The modal course with that answer.
    template <class TForm>
    int ModalniBehZavrenim(const std::function<int(TForm&)>& pHandler, const char* pBezDispleje) {
        return ModalniBeh(
            bool(pHandler), [&] { return OdpovedZavrenim([&] { pHandler(static_cast<TForm&>(*this)); }); },
            pBezDispleje);
    }

    // F12 runs pOk, Esc runs pStorno where one is given; true when the key was taken.
    static bool KlavesaOkStorno(const QKeyEvent* pEvent, const std::function<void()>& pOk,
                                const std::function<void()>& pStorno = {});

    void showEvent(QShowEvent* pEvent) override;
    void done(int pResult) override;

  private:
    bool fvZobrazeno = false;
    bool fvZavreno = false;
};
