// fDAVudadSidloProvoz: "Výběr subjektu partnera" - whether a partner that is an
// establishment is taken as itself or as its seat.
#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;
class TAEdit;

namespace db {
class Database;
}

class TfrmDAVudadSidloProvoz : public QDialog {
    Q_OBJECT
  public:
    TfrmDAVudadSidloProvoz(db::Database* pDb, qint64 pIdSub, qint64 pIdSubNad, QWidget* pParent = nullptr);

    // The subject to use for partner pIdSub; 0 when the user cancels.
    static qint64 p_Open(qint64 pIdSub, db::Database* pDb);
    // ID_SUBNAD of the subject, -1 when NULL or missing.
    static qint64 NadrizenySubjekt(db::Database* pDb, qint64 pIdSub);
    qint64 Vysledek() const;

    QRadioButton *rbSidlo, *rbProvoz;
    TAEdit *edtSidloIco, *edtSidloIdent, *edtSidloNazev;
    TAEdit *edtProvozIco, *edtProvozIdent, *edtProvozNazev;
    QPushButton *btnOk, *btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    qint64 FIdSub, FIdSubNad;
};
