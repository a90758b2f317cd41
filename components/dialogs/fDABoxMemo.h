// fDABoxMemo: a window with a long text, to read, copy and print.
#pragma once

#include <QDialog>
#include <QPointer>

class QAction;
class QPrinter;
class QTextEdit;
class QWidget;
class TABitBtn;

class TfrmDABoxMemo : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDABoxMemo(QWidget* pParent = nullptr);

    // Shows pText (its own line breaks kept) modally under pCaption ("Informace" when
    // empty).
    static void OpenForm(const QString& pText, const QString& pCaption);
    // Makes RIdiro::DA_BoxMemo open this window; programs call it once at start.
    static void Install();

    QTextEdit* memText;
    QWidget* pnlBottom;
    TABitBtn* btnCopyClip;
    TABitBtn* btnTisk;
    TABitBtn* btnZavrit;
    QAction* aTisk;

    // Copies the whole text to the clipboard and shows the balloon hint.
    void btnCopyClipClick();
    // The printer dialog, then the print.
    void aTiskExecute();
    // Prints the text with the caption as document title and 10 mm margins; false
    // (after the error box "Chyba tisku.") when printing failed.
    bool p_Print(QPrinter& pPrinter);
    // The balloon hint of the last copy while it is shown.
    QWidget* BalloonHint() const { return m_balloon; }

  protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

  private:
    QPointer<QWidget> m_balloon;
};
