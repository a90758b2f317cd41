// uPartnerText: the one-line description of a partner of the balance tables (the
// "PARTNER" column of all three producer forms), from the partner list of "sekce2".
#pragma once

#include <QList>
#include <QString>

#include "uEdiceOdpProd.h"
#include "uXmlElement.h"

// The partner of that index in the list of "partnerSeq" elements, described as the
// variant composes it; the empty text when no entry has the index, the partner has no
// kind with content, or anything fails while the list is read.
QString FormatPartnerText(int pIndex, const QList<TXmlElement>& pPartnerSeq, TPartnerVarianta pVarianta);

// What the balance tables put in PARTNER for a row's "partnerIndex" text: empty for an
// empty text or one that is no whole number.
QString DS_PartnerRadku(const QString& pPartnerIndex, const QList<TXmlElement>& pPartnerSeq,
                        TPartnerVarianta pVarianta);

// The child elements of that name, in document order.
QList<TXmlElement> DS_Prvky(const TXmlElement& pRodic, const QString& pNazev);
