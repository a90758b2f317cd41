// uPartnerText: the one-line description of a partner of the balance tables (the
// "PARTNER" column of all three producer forms), from the partner list of "sekce2".
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "uEdiceOdpProd.h"
#include "uPartneriHlaseni.h"
#include "uXmlElement.h"

// The "partnerSeq" list of a report by partner index, read once, so that a row's partner
// is found without reading the list again: the lines of a report of thousands of partners
// print in a time that does not grow with the list.
//
//     const TPartneriHlaseni partneri(DS_Prvky(sekce2, QStringLiteral("partnerSeq")));
//     t->SetString("PARTNER", DS_PartnerRadku(DS_TextProReport(b, "partnerIndex"), partneri, varianta));
//
// A partner is found as a walk of the list from its start finds it: the first entry of the
// index. An entry whose index is missing, empty or no whole number names no partner and is
// passed over; the entries after it are found.
class TPartneriHlaseni {
  public:
    explicit TPartneriHlaseni(const QList<TXmlElement>& pPartnerSeq);
    // The entry of the index; a null element when there is none.
    TXmlElement Partner(int pIndex) const;

  private:
    // The first entry of each index, of the entries before the one that ends the walk.
    QHash<int, TXmlElement> m_podleIndexu;
};

// The partners' texts of the balance tables by partner index, made as the list is read one
// "partnerSeq" at a time (a walk of the file holds no more than one of them): the print
// forms' one rule of the partner list (TTextyPartneruHlaseni: the first entry of an index
// counts, an entry whose index cannot be read is passed over and told once) with the
// producers' description of a partner.
//
//     TTextyPartneru texty(edice.Partner);
//     seznamy.Kazdy(QStringLiteral("partnerSeq"), [&](const TXmlElement& p) { return texty.Pridej(p); });
//     t->SetString("PARTNER", texty.Radku(DS_TextProReport(b, "partnerIndex"), QString::number(radek)));
//     ...
//     texty.Upozorni();   // one warning box (the driver writes it to standard error)
class TTextyPartneru : public TTextyPartneruHlaseni {
  public:
    explicit TTextyPartneru(TPartnerVarianta pVarianta);
};

// The partner of that index in the list of "partnerSeq" elements, described as the
// variant composes it; the empty text when no entry has the index, the partner has no
// kind with content, or anything fails while the list is read.
QString FormatPartnerText(int pIndex, const QList<TXmlElement>& pPartnerSeq, TPartnerVarianta pVarianta);

// The same through the list read once by index.
QString FormatPartnerText(int pIndex, const TPartneriHlaseni& pPartneri, TPartnerVarianta pVarianta);

// What the balance tables put in PARTNER for a row's "partnerIndex" text: empty for an
// empty text or one that is no whole number.
QString DS_PartnerRadku(const QString& pPartnerIndex, const QList<TXmlElement>& pPartnerSeq,
                        TPartnerVarianta pVarianta);
QString DS_PartnerRadku(const QString& pPartnerIndex, const TPartneriHlaseni& pPartneri, TPartnerVarianta pVarianta);

// The child elements of that name, in document order.
QList<TXmlElement> DS_Prvky(const TXmlElement& pRodic, const QString& pNazev);
