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

}  // namespace sepnotest
