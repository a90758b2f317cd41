// fEVuzLU: "Editace vozu" - one vehicle of the code-book, edited in the list's data set
// (insert or edit state set by the list).
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class DataSet;
class Database;
}  // namespace db

class TfrmEVuzLU : public QDialog {
    Q_OBJECT
  public:
    // pIdSub: the carrier preset for a new row.
    TfrmEVuzLU(db::DataSet* pSet, qint64 pIdSub, QWidget* pParent = nullptr);

    // Runs the checks and the save; false (the dialog stays) when one failed.
    bool Uloz();
    bool Modified() const { return fvModified; }
    qint64 IdSub() const { return fvIdSub; }
    // Takes the subject as the vehicle's carrier.
    void NastavSubjekt(qint64 pIdSub);

    QLineEdit *edtSpz, *edtPopis, *edtTara, *edtNosnost, *edtPozn, *edtDopravce, *edtIco, *edtProvoz, *edtZuj;
    QPushButton *btnSubjekt, *btnOk, *btnStorno;

  protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;

  private:
    void Nacti();
    db::DataSet* FSet;
    qint64 fvIdSub = 0;
    bool fvModified = false;
    bool FUzaviram = false;
};
