// fDebugWnd: the SQL debug window of the newer grid: a read-only text that can go to
// the clipboard as it is or as a source-code string literal, and come back from one.
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class TATlmDbGrid;

class TfrmDebugWnd : public QDialog {
    Q_OBJECT
  public:
    TfrmDebugWnd(QWidget* AOwner, TATlmDbGrid* AADBGrid);

    QPlainTextEdit* mem;

    // The memo lines as string-literal lines: ' line ' with apostrophes doubled, all
    // but the last followed by " + #13#10 + ".
    static QStringList ToSourceLines(const QStringList& pLines);
    // A literal line back to its text: a line without an apostrophe stays; otherwise
    // the text from its first apostrophe read as an apostrophe-quoted string.
    static QString FromSourceLine(const QString& pLine);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

namespace fDebugWnd {
// The grid given to the last window made.
extern TATlmDbGrid* DebugGrid;
}
