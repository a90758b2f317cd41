// Comparing XML documents as trees: elements by namespace URI and local name, attributes
// as a set (namespace declarations left out), white space between elements ignored; an
// element marked xsi:nil differs from an empty one by its attribute.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace sepnotest {

inline QString strom(const QByteArray& xml, QString* chyba = nullptr) {
    QXmlStreamReader r(xml);
    QStringList out;
    int hloubka = 0;
    QString text;
    while (!r.atEnd()) {
        r.readNext();
        switch (r.tokenType()) {
            case QXmlStreamReader::StartElement: {
                QStringList atributy;
                for (const QXmlStreamAttribute& a : r.attributes())
                    atributy << QStringLiteral("{%1}%2=%3").arg(a.namespaceUri(), a.name(), a.value());
                atributy.sort();
                out << QString(hloubka * 2, QLatin1Char(' ')) +
                           QStringLiteral("{%1}%2 [%3]").arg(r.namespaceUri(), r.name(), atributy.join(QLatin1Char(',')));
                ++hloubka;
                text.clear();
                break;
            }
            case QXmlStreamReader::Characters:
                text += r.text();
                break;
            case QXmlStreamReader::EndElement:
                --hloubka;
                if (!text.trimmed().isEmpty()) out << QString(hloubka * 2 + 2, QLatin1Char(' ')) + QStringLiteral("\"%1\"").arg(text);
                text.clear();
                break;
            default: break;
        }
    }
    if (r.hasError() && chyba) *chyba = r.errorString();
    return out.join(QLatin1Char('\n'));
}

}  // namespace sepnotest
