// fDAVudadSmazaniZruseni: "Smazání záznamů" - a cancelled or voided transport whose
// generated waste batches (Olm) or stock movements (Brasa) still exist: offers to
// delete them; the stock movements that stay are marked (VUDAD_STATUS 3).
#pragma once

#include <QDialog>
#include <QList>
#include <functional>

#include "uDAVudadZaznamy.h"

class QLabel;
class QToolButton;
class QPushButton;

namespace db {
class Database;
}

class TfrmSmazaniZruseni : public QDialog {
    Q_OBJECT
  public:
    TfrmSmazaniZruseni(qint64 pIdPre, db::Database* pDb, QWidget* pParent = nullptr);

    // True when no link remains (also without links or for another state); false when
    // the user kept links.
    static bool p_Open(qint64 pIdPre, db::Database* pDb);

    // The overview of a transport's stock movements (the warehouse program shows and
    // deletes them there). Unset, the open register's host callback of that name is
    // used, read when the form counts the links; without either the overview is missing.
    static std::function<void(qint64 pIdPre)> PrehledSkladovyPohyb;
    // The overview in force now: the one above, else the register's; empty without both.
    static std::function<void(qint64 pIdPre)> Prehled();
    // The list of a transport's linked batches (going to a batch forbidden, going to the
    // transport not offered); the user may delete batches there.
    static std::function<void(qint64 pIdPre, db::Database* pDb)> SeznamDavek;

    void Priprav();
    // Counts the links again; after an action closes with OK when none remain.
    void Prepocet(bool pPoAkci);
    void btnBrasaClick();
    void btnOlmClick();
    void btnOhlasitClick();

    QList<qint64> fvIdPre;
    db::Database* fvDb;
    bool fvVyreseno = false;
    TPreprava fvPreprava;
    int FPocetDavek = 0;
    int FPocetPohybu = 0;

    QLabel* lblUpozorneni;
    QLabel* lblText1;
    QLabel* lblText2;
    QLabel* lbltext3;
    QLabel* lblText4;
    QLabel* lbltext5;
    QToolButton* btnOlm;
    QToolButton* btnBrasa;
    QPushButton* btnOhlasit;
    QPushButton* btnClose;

  public slots:
    void done(int pResult) override;

  private:
    qint64 idPre() const { return fvIdPre.value(0, 0); }
};
