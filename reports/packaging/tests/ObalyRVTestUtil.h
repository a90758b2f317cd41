// Helpers of the packaging statement's tests: the lists of an annex built from the grid
// the program fills them from.
#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>

#include "uObalyRV.h"

namespace rvtest {

enum class P { P2, P3, P4 };

inline const QString& cesta(const TObalyRVMrizka::Material& m, P p) {
    return p == P::P2 ? m.CestaP2 : p == P::P3 ? m.CestaP3 : m.CestaP4;
}

// A list of the annex with every material and every column given the same value; each
// element of a material's path nested ("plasty/celkem/radek"); "navic" closes the list.
inline QString list(const TObalyRVMrizka& g, const QString& name, P p, const QList<TObalyRVMrizka::Sloupec>& sloupce,
                    const QString& hodnota, const QString& navic = QString()) {
    QDomDocument d;
    QDomElement root = d.createElement(name);
    d.appendChild(root);
    for (const TObalyRVMrizka::Material& m : g.Materialy) {
        if (cesta(m, p).isEmpty()) continue;
        QDomElement e = root;
        for (const QString& c : cesta(m, p).split(QLatin1Char('/'))) {
            QDomElement x = e.firstChildElement(c);
            if (x.isNull()) x = e.appendChild(d.createElement(c)).toElement();
            e = x;
        }
        for (const TObalyRVMrizka::Sloupec& s : sloupce) {
            if (!e.firstChildElement(s.Prvek).isNull()) continue;  // an element printed twice
            QDomElement v = e.appendChild(d.createElement(s.Prvek)).toElement();
            v.appendChild(d.createTextNode(hodnota));
        }
    }
    QString out = d.toString(-1);
    if (!navic.isEmpty()) out.replace(QStringLiteral("</%1>").arg(name), navic + QStringLiteral("</%1>").arg(name));
    return out;
}

// The variables of a list: every material of the annex, every column of the edition.
inline QStringList promenne(const TObalyRVMrizka& g, P p, const QList<TObalyRVMrizka::Sloupec>& sloupce, int rok) {
    QStringList out;
    for (const TObalyRVMrizka::Material& m : g.Materialy)
        if (!cesta(m, p).isEmpty())
            for (const TObalyRVMrizka::Sloupec& s : sloupce)
                if (s.Plati(rok)) out << QString(s.Vzor).replace(QStringLiteral("%s"), m.Klic);
    return out;
}

}  // namespace rvtest
