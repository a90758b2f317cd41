// uSeznamySekce2: the lists of a producer report's section 2 (wastes, partners) as the
// fills of its balance tables read them: from the document, or walked in the file one
// element at a time where the form's load left them out of its document.
//
//     // the form's load: the head alone
//     FXmlObjekt = TXmlElement(DA_LoadXmlHead(cesta, seznamy, &vynechano).documentElement());
//     // the fill
//     const TSeznamySekce2 s(FXmlObjekt.Child("sekce2"), cesta, seznamy, vynechano);
//     s.Kazdy(QStringLiteral("odpadSeq"), [&](const TXmlElement& o) { ...; return true; });
//
// A walked element lives for its call only. The file must stay as it was loaded (the
// reader's copy in its work folder); it goes through the loader's guards again.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "uXmlElement.h"

class TSeznamySekce2 {
  public:
    // Every list in the document under pSekce2 (a document in memory, a whole load).
    // Not explicit: a fill handed an element reads the lists of its document.
    TSeznamySekce2(const TXmlElement& pSekce2) : m_sekce2(pSekce2) {}
    // The lists at pCesty ("sekce2/odpadSeq"), pVynechano of each of them left out of the
    // document by DA_LoadXmlHead of pSoubor.
    TSeznamySekce2(const TXmlElement& pSekce2, const QString& pSoubor, const QStringList& pCesty,
                   const QList<int>& pVynechano)
        : m_sekce2(pSekce2), m_soubor(pSoubor), m_cesty(pCesty), m_vynechano(pVynechano) {}

    const TXmlElement& Sekce2() const { return m_sekce2; }
    // Section 2 holds nothing: no child node in the document, no element left out.
    bool Prazdna() const;
    // Each element of that name in section 2 in the file's order (those in the document:
    // their name or local name is pNazev, as DS_Prvky finds them; then those left out);
    // false from pKazdy stops.
    void Kazdy(const QString& pNazev, const std::function<bool(const TXmlElement&)>& pKazdy) const;

  private:
    TXmlElement m_sekce2;
    QString m_soubor;
    QStringList m_cesty;
    QList<int> m_vynechano;
};
