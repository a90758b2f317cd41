// uSepnoSecurity: the WS-Security 1.0 header of the SEPNO service, class Security: the
// element "Security" of the OASIS secext namespace with one UsernameToken (the user
// name, the password in clear text, a nonce and the time it was made). The calls of the
// service identify the caller by the identity provider's bearer token and attach no such
// header; a call that needs one hands its writer to the envelope:
//
//     const Security s = Security::Create(login, heslo);
//     TSoapEnvelope obalka;
//     obalka.Header = [&](QXmlStreamWriter& w) { s.Zapis(w); };
//     const QByteArray pozadavek = TSoapClient::WriteEnvelope(obalka, telo, TSoapVersion::Soap11);
//
// The header carries the password readable: it belongs only into a request over https.
#pragma once

#include <QDateTime>
#include <QString>

class QXmlStreamWriter;

class Security {
  public:
    // A text element with one optional attribute (no attribute while its name is empty).
    struct AttributedString {
        QString Text;
        QString Atribut;
        QString HodnotaAtributu;
    };
    struct TUsernameToken {
        AttributedString Username;  // secext
        AttributedString Password;  // secext, attribute "Type"
        AttributedString Nonce;     // secext, attribute "EncodingType"
        AttributedString Created;   // utility
    };
    TUsernameToken UsernameToken;

    static QString SecextNs();        // the OASIS WS-Security secext namespace
    static QString UtilityNs();       // the OASIS WS-Security utility namespace
    static QString PasswordText();    // the PasswordText type of the UsernameToken Profile 1.0
    static QString Base64Binary();    // the Base64 encoding type of SOAP Message Security 1.0

    // The header of the user at this moment.
    static Security Create(const QString& pUzivatel, const QString& pHeslo);
    // The same at pNyni: the nonce is Base64 of the lower-case hexadecimal SHA-1 of the
    // Windows-1250 text user name + password + the local time "dd.MM.yyyy hh:mm:ss.zzz";
    // Created is the moment in UTC ("2025-07-15T08:00:00.123Z").
    static Security Create(const QString& pUzivatel, const QString& pHeslo, const QDateTime& pNyni);

    // Writes the Security element (with its namespace declarations) where the writer stands.
    void Zapis(QXmlStreamWriter& pWriter) const;
};
