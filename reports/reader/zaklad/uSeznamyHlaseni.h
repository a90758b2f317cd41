// uSeznamyHlaseni: the long lists of a report (a producer's wastes and partners, the rows
// of a take-back table) as a print form's fill reads them: from the document, or walked in
// the file one element at a time where the form's load left them out of its document, so
// that the print of a report holds its head and its tables, never a tree of the whole file.
//
//     // the form: the head alone bound (TVazbaHlavy), the lists named by their paths
//     TVazbaHlavy vazba({QStringLiteral("sekce2/odpadSeq"), QStringLiteral("sekce2/partnerSeq")});
//     FXmlObjekt = vazba.Nacti(cesta);
//     // the fill: the lists under their parent element
//     const TSeznamyHlaseni s = vazba.Seznamy(FXmlObjekt.Child(QStringLiteral("sekce2")));
//     s.Kazdy(QStringLiteral("odpadSeq"), [&](const TXmlElement& o) { ...; return true; });
//
// A walked element lives for its call only. The file must stay as it was loaded (the
// reader's copy in its work folder); it goes through the loader's guards again, and a
// failure of the walk (or of the fill's own call) raises out of Kazdy.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "uXmlElement.h"

class TSeznamyHlaseni {
  public:
    using TKazdy = std::function<bool(const TXmlElement&)>;

    // Every list in the document under pRodic (a document in memory, a whole load).
    // Not explicit: a fill handed an element reads the lists of its document.
    TSeznamyHlaseni(const TXmlElement& pRodic) : m_rodic(pRodic) {}
    // The lists at pCesty ("sekce2/odpadSeq": paths from the root to the list's elements,
    // whose parent is pRodic), pVynechano of each of them left out of the document by
    // DA_LoadXmlHead of pSoubor.
    TSeznamyHlaseni(const TXmlElement& pRodic, const QString& pSoubor, const QStringList& pCesty,
                    const QList<int>& pVynechano)
        : m_rodic(pRodic), m_soubor(pSoubor), m_cesty(pCesty), m_vynechano(pVynechano) {}

    const TXmlElement& Rodic() const { return m_rodic; }
    // The parent holds nothing: no child node in the document, no element left out.
    bool Prazdna() const;
    // Each element of that name under the parent in the file's order (those in the
    // document: their name or local name is pNazev; then those left out); false from
    // pKazdy stops.
    void Kazdy(const QString& pNazev, const TKazdy& pKazdy) const;
    // The same, the document's elements chosen by pVybrat among all the parent's child
    // elements (a form's own rule of names); those left out are pNazev's.
    void Kazdy(const QString& pNazev, const std::function<bool(const TXmlElement&)>& pVybrat,
               const TKazdy& pKazdy) const;
    // The same for a list whose elements hold long lists of their own (a group and its
    // wastes), pVnorene the paths of those below the list's element ("tabulka3/odpadList3Seq"):
    // of an element walked in the file, each nested element comes on its own first
    // (pKazdy(1 + j, e)), then the element without them (pKazdy(0, e)); an element of the
    // document comes whole (pKazdy(0, e)). A fill reads the nested elements of pKazdy(0, e)
    // too: those it holds are the ones not walked (another letter case, a prefix).
    using TKazdyVnorene = std::function<bool(int pVnoreny, const TXmlElement&)>;
    void Kazdy(const QString& pNazev, const QStringList& pVnorene,
               const std::function<bool(const TXmlElement&)>& pVybrat, const TKazdyVnorene& pKazdy) const;
    // The rule of names of the forms that read a list's elements in any letter case: the
    // name pNazev in any case, a prefixed one too (as the namespaces of a whole document
    // name it; the head's elements keep their qualified names).
    static std::function<bool(const TXmlElement&)> JmenemVKazdePodobe(const QString& pNazev);

  private:
    TXmlElement m_rodic;
    QString m_soubor;
    QStringList m_cesty;
    QList<int> m_vynechano;
};

// A form's binding of a report's head without its lists (DA_LoadXmlHead), remembering what
// the fills need to walk them: the file and how many elements of each list were left out.
class TVazbaHlavy {
  public:
    // The lists as paths from the root ("sekce2/tabulka1a2/tabulka2/tabulka2Seq"); none:
    // the whole file is the head (DA_LoadXmlHead with no list).
    explicit TVazbaHlavy(QStringList pSeznamy = {}) : m_seznamy(std::move(pSeznamy)) {}
    // The root of the head of pSoubor (the whole file when no list is named); raises as
    // DA_LoadXmlHead.
    TXmlElement Nacti(const QString& pSoubor);
    // The lists under pRodic (the element of the bound head holding them) as the fills
    // read them; a document element given without a load reads its document alone.
    TSeznamyHlaseni Seznamy(const TXmlElement& pRodic) const {
        return TSeznamyHlaseni(pRodic, m_soubor, m_seznamy, m_vynechano);
    }
    // The same for the lists whose parent is at pCestaRodice ("skupina2/sekce5"), where
    // lists of one name lie under several parents.
    TSeznamyHlaseni Seznamy(const TXmlElement& pRodic, const QString& pCestaRodice) const;

  private:
    QStringList m_seznamy;
    QList<int> m_vynechano;  // of each list, how many elements the bound document lacks
    QString m_soubor;        // the file bound by the load above
};
