/*
 * Sends one plain-text e-mail over SMTP and picks the server settings for it from the module
 * parameters. OdesliZpravu does the whole round of connecting, sending and releasing; the steps
 * can also be called one by one, with the client passed between them in a unique_ptr. Connection
 * failures are thrown as exceptions, while sending failures are collected in a text.
 */
#include "uNotifikaceListu.h"

#include "DAerror.h"
#include "uDAVudadParams.h"

using namespace DAinet;

// Semicolons become commas first, so one split handles mixed lists: "A; B,,C" gives A, B and C.
QStringList TDASmtpPosilani::Adresy(const QString& pSeznam) {
    QString s = pSeznam;
    s.replace(QLatin1Char(';'), QLatin1Char(','));
    QStringList out;
    for (const QString& cast : s.split(QLatin1Char(','))) {
        const QString a = cast.trimmed();
        if (!a.isEmpty()) out << a;
    }
    return out;
}

TSmtpCipherType TDASmtpPosilani::Sifrovani(int pHodnota) {
    switch (pHodnota) {
        case 1:
            return sctSSL;
        case 2:
            return sctTLS;
        default:
            return sctNone;
    }
}

void TDASmtpPosilani::InicializujSmtpSpojeni(const TDASmtpParams& pSmtp, std::unique_ptr<TDASmtpClient>& pClient) {
    pClient.reset();
    // Checked before the conversion to quint16, which would wrap silently: 65561 would become port
    // 25.
    if (pSmtp.Port <= 0 || pSmtp.Port > 65535)
        throw DAerror::Exception(QStringLiteral("Port SMTP serveru %1 není platný.").arg(pSmtp.Port));
    // sctSSL: TLS from the first byte; sctTLS: TLS after STARTTLS, required. The
    // server's certificate and name are always verified.
    pClient = DAinet::DA_CreateSmtpClient(pSmtp.Adresa.trimmed(), pSmtp.Login, pSmtp.Heslo, pSmtp.Sifrovani,
                                  quint16(pSmtp.Port));
    bool spojeno = false;
    QString chyba;
    if (!pClient->ConnectAndAuthenticate(spojeno, chyba)) {
        // The client is dropped before the throw, so the caller never holds one that isn't
        // connected.
        pClient.reset();
        throw DAerror::Exception(chyba);
    }
}

bool TDASmtpPosilani::PosliZpravu(TDASmtpClient* pClient, const TDAMailParams& pMail, QString& pChyba) {
    if (!pClient) {
        pChyba += QStringLiteral("\r\nNení nastaveno SMTP spojení");
        return false;
    }
    TDASmtpClient::TMessage m;
    m.From = pMail.AdresaOdesilatel;
    m.To = Adresy(pMail.AdresaPrijemce);
    // Copies go out as Bcc, so the recipients don't see them.
    if (!pMail.AdresaKopie.isEmpty()) m.Bcc = Adresy(pMail.AdresaKopie);
    m.Subject = pMail.Predmet;
    m.Body = pMail.Text;
    for (const QString& f : pMail.Priloha)
        if (!f.isEmpty()) m.Attachments << f;
    QString chyba;
    if (!pClient->Send(m, chyba)) {
        pChyba += QStringLiteral("\r\n") + chyba;
        return false;
    }
    return true;
}

void TDASmtpPosilani::UvolniSmtpSpojeni(std::unique_ptr<TDASmtpClient>& pClient) {
    pClient.reset();
}

// The result rests on pChyba, not on what PosliZpravu returns. That works because each failure
// there appends at least CR LF, so the text is non-empty even if the client gave no reason. An
// exception from connecting passes through to the caller.
bool TDASmtpPosilani::OdesliZpravu(const TDASmtpParams& pSmtp, const TDAMailParams& pMail, QString& pChyba) {
    pChyba.clear();
    std::unique_ptr<TDASmtpClient> client;
    InicializujSmtpSpojeni(pSmtp, client);
    PosliZpravu(client.get(), pMail, pChyba);
    UvolniSmtpSpojeni(client);
    return pChyba.isEmpty();
}

bool NastaveniSmtpListu(TDASmtpParams& pSmtp, QString& pOdesilatel) {
    // Both outputs are reset first, so without parameters the caller gets empty settings and not
    // its old ones. Host and port aren't checked here.
    pSmtp = TDASmtpParams();
    pOdesilatel.clear();
    if (!gVudadParams) return false;
    const TVudadParams& p = *gVudadParams;
    if (p.NotifUVlastniSmtp.Value()) {
        pSmtp.Adresa = p.NotifUSmtp.Value().trimmed();
        pSmtp.Port = p.NotifUPort.Value();
        pSmtp.Login = p.NotifULogin.Value();
        pSmtp.Heslo = p.NotifUHeslo.Value();
        pSmtp.Sifrovani = TDASmtpPosilani::Sifrovani(p.NotifUSifrovani.Value());
        pOdesilatel = p.NotifUOdesilatel.Value();
    } else {
        pSmtp.Adresa = p.NotifGSmtp.Value().trimmed();
        pSmtp.Port = p.NotifGPort.Value();
        pSmtp.Login = p.NotifGLogin.Value();
        pSmtp.Heslo = p.NotifGHeslo.Value();
        pSmtp.Sifrovani = TDASmtpPosilani::Sifrovani(p.NotifGSifrovani.Value());
        pOdesilatel = p.NotifGOdesilatel.Value();
    }
    return true;
}
