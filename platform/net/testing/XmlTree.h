// The tree of an XML document as text, for comparing what a double received with the
// body a test expects: one line per element, "{namespace}name [attributes]" indented by
// depth, attributes sorted (namespace declarations left out: prefixes and where a
// namespace is declared are free), the text of an element on its own line, white space
// between elements ignored.
//
//     EXPECT_EQ(net::testing::xmlTree(expected), net::testing::xmlTree(request.body));
//
// A document that is no well-formed XML gives its tree so far and "!" with the error.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace net::testing {

inline std::string xmlTree(const QByteArray& pXml) {
    QXmlStreamReader r(pXml);  // xml-own-text: the tests' tree of what the code under test wrote
    r.setNamespaceProcessing(true);
    QStringList out;
    int depth = 0;
    QString text;
    while (!r.atEnd()) {
        switch (r.readNext()) {
            case QXmlStreamReader::StartElement: {
                QStringList attributes;
                for (const QXmlStreamAttribute& a : r.attributes())
                    attributes << QStringLiteral("{%1}%2=%3").arg(a.namespaceUri(), a.name(), a.value());
                attributes.sort();
                out << QString(depth * 2, QLatin1Char(' ')) +
                           QStringLiteral("{%1}%2 [%3]").arg(r.namespaceUri(), r.name(), attributes.join(QLatin1Char(',')));
                ++depth;
                text.clear();
                break;
            }
            case QXmlStreamReader::Characters:
                text += r.text();
                break;
            case QXmlStreamReader::EndElement:
                if (!text.trimmed().isEmpty()) out << QString(depth * 2, QLatin1Char(' ')) + QLatin1Char('"') + text + QLatin1Char('"');
                --depth;
                text.clear();
                break;
            default:
                break;
        }
    }
    if (r.hasError()) out << QStringLiteral("! ") + r.errorString();
    return out.join(QLatin1Char('\n')).toStdString();
}

}  // namespace net::testing
