// uNotifikaceListu: the SMTP sending of the transport module - the server settings and
// the message of one e-mail, and the sender that the notification-sheet e-mail and the
// partner notifications of the SEPNO actions share.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "DAinet.h"

struct TDASmtpParams {
    QString Adresa;  // the SMTP server's host
    QString Login;
    QString Heslo;
    int Port = 0;
    DAinet::TSmtpCipherType Sifrovani = DAinet::sctNone;
    // A host and a port above 0.
    bool Uplne() const { return !Adresa.trimmed().isEmpty() && Port > 0; }
};

struct TDAMailParams {
    QString AdresaOdesilatel;
    QString AdresaPrijemce;  // recipients separated by ";" or ","
    QString AdresaKopie;     // hidden copies, the same separators
    QString Predmet;
    QString Text;            // plain text
    QStringList Priloha;     // files to attach
};

class TDASmtpPosilani {
  public:
    // Connects, sends and disconnects; true when the error text stayed empty. A failed
    // connection or login raises (DAerror::Exception with the reason).
    static bool OdesliZpravu(const TDASmtpParams& pSmtp, const TDAMailParams& pMail, QString& pChyba);
    // A new client on the settings, connected and logged in; raises on failure.
    static void InicializujSmtpSpojeni(const TDASmtpParams& pSmtp, std::unique_ptr<DAinet::TDASmtpClient>& pClient);
    // Sends the message; a failure appends CR LF and its text to pChyba and gives false.
    static bool PosliZpravu(DAinet::TDASmtpClient* pClient, const TDAMailParams& pMail, QString& pChyba);
    static void UvolniSmtpSpojeni(std::unique_ptr<DAinet::TDASmtpClient>& pClient);

    // The addresses of a list separated by ";" or ",", trimmed, the empty ones left out.
    static QStringList Adresy(const QString& pSeznam);
    // The stored cipher (0 none, 1 SSL, 2 TLS) as the client's kind; other values: none.
    static DAinet::TSmtpCipherType Sifrovani(int pHodnota);
};

// The SMTP settings of the notification-sheet e-mail from the module parameters: the
// user's own server when chosen, else the shared one; pOdesilatel the sender address.
// False without the module parameters.
bool NastaveniSmtpListu(TDASmtpParams& pSmtp, QString& pOdesilatel);
