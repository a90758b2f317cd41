// uPartnerText: the one-line description of a partner of the balance tables (the
// "PARTNER" column of all three producer forms), from the partner list of "sekce2".
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <unordered_map>

#include "uEdiceOdpProd.h"
#include "uXmlElement.h"

// The partner list of "sekce2" looked up by index: each entry's index is read once when
// the list is made and each partner's text composed once for a variant (the thousands of
// balance lines of a report name the same partners again and again; a search of the
// list for each line made the fill's cost grow with the lines times the partners). The
// first entry of an index counts; the search ends at an entry whose index is no whole
// number, as a walk of the list in its order would.
class TPartneri {
  public:
    explicit TPartneri(const QList<TXmlElement>& pPartnerSeq);
    // The partner of that index described as the variant composes it; the empty text
    // when no entry before the end has the index, the partner has no kind with content,
    // or reading it fails.
    QString Text(int pIndex, TPartnerVarianta pVarianta) const;

  private:
    QList<TXmlElement> m_seq;
    std::unordered_map<int, qsizetype> m_poradi;  // index -> its first entry before m_konec
    qsizetype m_konec;                            // where the search ends
    bool m_konecChybou = false;                   // it ends at an entry that could not be read
    mutable QHash<QPair<int, int>, QString> m_texty;
};

// The partner of that index in the list of "partnerSeq" elements, described as the
// variant composes it; the empty text when no entry has the index, the partner has no
// kind with content, or anything fails while the list is read.
QString FormatPartnerText(int pIndex, const QList<TXmlElement>& pPartnerSeq, TPartnerVarianta pVarianta);

// What the balance tables put in PARTNER for a row's "partnerIndex" text: empty for an
// empty text or one that is no whole number.
QString DS_PartnerRadku(const QString& pPartnerIndex, const QList<TXmlElement>& pPartnerSeq,
                        TPartnerVarianta pVarianta);
QString DS_PartnerRadku(const QString& pPartnerIndex, const TPartneri& pPartneri, TPartnerVarianta pVarianta);

// The child elements of that name, in document order.
QList<TXmlElement> DS_Prvky(const TXmlElement& pRodic, const QString& pNazev);
