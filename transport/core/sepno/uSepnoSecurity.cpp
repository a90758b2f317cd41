/*
 * Builds the login header in two steps: Create fills a Security value from the user name, password
 * and one moment, and Zapis streams it as XML. The namespace functions supply both the element
 * names and the attribute values, so the two steps agree on them.
 */
#include "uSepnoSecurity.h"

#include <QXmlStreamWriter>

#include "ZIRiraz.h"

namespace {

void zapisText(QXmlStreamWriter& w, const QString& ns, const QString& nazev, const Security::AttributedString& s) {
    w.writeStartElement(ns, nazev);
    if (!s.Atribut.isEmpty()) w.writeAttribute(s.Atribut, s.HodnotaAtributu);
    // The writer escapes the text, so a password such as a&b stays well-formed XML.
    w.writeCharacters(s.Text);
    w.writeEndElement();
}

}  // namespace

QString Security::SecextNs() {
    return QStringLiteral("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd");
}

QString Security::UtilityNs() {
    return QStringLiteral("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd");
}

QString Security::PasswordText() {
    return QStringLiteral("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText");
}

QString Security::Base64Binary() {
    return QStringLiteral("http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary");
}

Security Security::Create(const QString& pUzivatel, const QString& pHeslo) {
    return Create(pUzivatel, pHeslo, QDateTime::currentDateTimeUtc());
}

Security Security::Create(const QString& pUzivatel, const QString& pHeslo, const QDateTime& pNyni) {
    Security s;
    TUsernameToken& t = s.UsernameToken;
    t.Username.Text = pUzivatel;
    t.Password = {pHeslo, QStringLiteral("Type"), PasswordText()};
    // One moment is used in two forms: in a zone two hours ahead, 08:00:00.123 UTC enters the
    // digest as 10:00:00.123, while Created gets 08:00:00.123Z.
    const QString mistni = pNyni.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    const QString otisk = ZIRiraz::DA_Sha1Hex(pUzivatel + pHeslo + mistni);
    // Base64 is taken of the 40 hexadecimal characters, not of the 20 raw bytes, which gives 56
    // characters.
    t.Nonce = {QString::fromLatin1(otisk.toLatin1().toBase64()), QStringLiteral("EncodingType"), Base64Binary()};
    t.Created.Text = pNyni.toUTC().toString(Qt::ISODateWithMs);
    return s;
}

void Security::Zapis(QXmlStreamWriter& pWriter) const {
    // Both prefixes are declared before the first element; otherwise the writer would generate its
    // own prefixes for the two namespaces.
    pWriter.writeNamespace(SecextNs(), QStringLiteral("wsse"));
    pWriter.writeNamespace(UtilityNs(), QStringLiteral("wsu"));
    pWriter.writeStartElement(SecextNs(), QStringLiteral("Security"));
    pWriter.writeStartElement(SecextNs(), QStringLiteral("UsernameToken"));
    zapisText(pWriter, SecextNs(), QStringLiteral("Username"), UsernameToken.Username);
    zapisText(pWriter, SecextNs(), QStringLiteral("Password"), UsernameToken.Password);
    zapisText(pWriter, SecextNs(), QStringLiteral("Nonce"), UsernameToken.Nonce);
    zapisText(pWriter, UtilityNs(), QStringLiteral("Created"), UsernameToken.Created);
    pWriter.writeEndElement();
    pWriter.writeEndElement();
}
