// Comparing XML documents as trees: elements by namespace URI and local name, attributes
// as a set (namespace declarations left out), white space between elements ignored; an
// element marked xsi:nil differs from an empty one by its attribute. The tree is the one
// the doubles' comparisons use (net::testing::xmlTree); the parser's error, for a document
// that is no well-formed XML, goes to *chyba instead of the tree's last line.
#pragma once

#include <QByteArray>
#include <QString>

#include "XmlTree.h"

namespace sepnotest {

inline QString strom(const QByteArray& xml, QString* chyba = nullptr) {
    QString t = QString::fromStdString(net::testing::xmlTree(xml));
    const qsizetype radek = t.lastIndexOf(QLatin1Char('\n')) + 1;
    if (t.mid(radek).startsWith(QLatin1String("! "))) {
        if (chyba) *chyba = t.mid(radek + 2);
        t.truncate(radek > 0 ? radek - 1 : 0);
    }
    return t;
}

// The namespaces of the message tables, declared once on a golden body's envelope (the
// prefixes are the tests' own; declarations are not compared).
inline const QByteArray cDeklarace =
    "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:t=\"http://tempuri.org/\" "
    "xmlns:arr=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\" "
    "xmlns:b=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_04.DTO.Info\" "
    "xmlns:d=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_04.DTO.SeznamPreprav\" "
    "xmlns:f=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_04.DTO.DetailPrepravy\" "
    "xmlns:h=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.OhlaseniPrepravy\" "
    "xmlns:k=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.OpravaOhlasenePrepravy\" "
    "xmlns:m=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_04.DTO.ZruseniOhlasenePrepravy\" "
    "xmlns:o=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_05.DTO.StornoOhlasenePrepravy\" "
    "xmlns:q=\"http://schemas.datacontract.org/2004/07/Tolmark.Vudad.Ws.Model.ver01_04.DTO.PotvrzeniOhlasenePrepravy\"";

// A golden body in the SOAP envelope.
inline QByteArray obalka(const QByteArray& pTelo) {
    return "<s:Envelope " + cDeklarace + "><s:Body>" + pTelo + "</s:Body></s:Envelope>";
}

}  // namespace sepnotest
