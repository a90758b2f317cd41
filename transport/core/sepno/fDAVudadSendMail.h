// fDAVudadSendMail: "Odeslání Ohlašovacího listu" - the notification sheet of the
// register's current transport e-mailed as a PDF file to any address, the address
// filled from the linked subject of a participant.
#pragma once

#include <QDialog>
#include <functional>

#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uNotifikaceListu.h"

class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace db {
class Database;
}

class TfrmDAVudadSendMail : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmDAVudadSendMail(db::Database* pDb, qint64 pIdPre, QWidget* pParent = nullptr);

    // Only while the register is open on a record and the SMTP settings are complete;
    // true when the dialog closed after a successful sending.
    static bool OpenForm(db::Database* pDb, qint64 pIdPre);

    // Which participants fill the address.
    enum class TZdroj { Odesilatel, Prijemce, Nakladka, Dopravce };
    // Adds the address of the participants' subject (linking an unlinked one first;
    // several: the subject look-up among theirs) to the field.
    void p_DosadEmail(TZdroj pZdroj);
    // The e-mail of a subject as the module parameters say where it is kept.
    static QString EmailSubjektu(db::Database* pDb, qint64 pIdSub);
    // Adds pAdresa to the field unless empty or already there (ignoring case).
    void p_PridejAdresu(const QString& pAdresa);
    // Exports the sheet and sends it; true when it was sent.
    bool p_Odeslat();
    // Reads the whole transport (as on show).
    void p_Nacti();

    // The linking of a participant to a subject (the linking dialog unless a test sets
    // it): the participant's subject after it, 0 or less when it stays unlinked.
    static std::function<qint64(qint64 pIdUcastnik, TUcastnikPrepravy pTyp, db::Database* pDb)> OnPrirazeni;

    db::Database* FDB;
    qint64 FIdPre;
    TPrepravaStruct FPre;
    TDASmtpParams FSmtpParams;
    TDAMailParams FMailParams;

    QLineEdit* edtEmail;
    QGroupBox* gbSubjekt;
    QPushButton* btnOdesilatel;
    QPushButton* btnPrijemce;
    QPushButton* btnNakladka;
    QPushButton* btnDopravce;
    QPushButton* btnOdeslat;
    QPushButton* btnStorno;

  protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

  private:
    qint64 prirazeni(const TUcastnik& pUcastnik, TUcastnikPrepravy pTyp);
    bool FNacteno = false;
};
