// fDAIcol: "Synchronizace nového záznamu" - a transport that exists in SEPNO but not in
// the local register is downloaded by its IČOL and stored through the record
// comparison, after the local database and the parties were checked.
#pragma once

#include <QDialog>

#include "uDAVudad.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace db {
class Database;
}

class TfrmDAIcol : public QDialog {
    Q_OBJECT
  public:
    TfrmDAIcol(db::Database* pDb, qint64 pIdEvident, QWidget* pParent = nullptr);

    // The IČOL of the transport that was stored; empty when nothing was stored.
    static QString p_SynchronizujDleIcol(db::Database* pDb, qint64 pIdEvident);

    // The checks and the synchronisation of OK: true when the record was stored.
    bool ProvedSynchronizaci();
    // The key of a party: the IČO as 8 digits, "/", the IČZ or else the IČP.
    static QString KlicStrany(const QString& pIco, const QString& pIcz, const QString& pIcp);

    db::Database* FDb;
    qint64 FIdEvident;
    qint64 FIdExistujicihoIcol = -1;
    TUcastnikPrepravy FEvidentVRoli = TUcastnikPrepravy::upNil;

    QLineEdit* edtIcol;
    QCheckBox* boxNahled;
    QPushButton* btnOk;
    QPushButton* btnStorno;

  public slots:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    QString popisPrepravy(qint64 pIdPre, qint64& pIdEvident) const;
    QString klicEvidenta() const;
};
