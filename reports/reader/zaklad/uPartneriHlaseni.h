// uPartneriHlaseni: the one rule of the print forms for a report's partner list
// ("partnerSeq" entries, each with its "partnerIndex"), whatever form the list is in.
//
//     TTextyPartneruHlaseni texty([](const TXmlElement& p, int) { return textPartnera(p); });
//     seznamy.Kazdy(QStringLiteral("partnerSeq"), ..., [&](const TXmlElement& p) { return texty.Pridej(p); });
//     t->SetString("PARTNER", texty.Radku(indexRadku, QString::number(radek)));
//     ...
//     texty.Upozorni();   // one warning box (the driver writes it to standard error)
//
// The first entry of an index counts. An entry whose index is missing, empty or no whole
// number names no partner: it is passed over and the entries after it still count. Such an
// entry loses its partner on the printed form, so the fill tells it once, naming the
// entry (its place in the list, from 1, and its index text) and the rows printed without
// a partner. Two entries of one index leave it open which partner the rows mean: the
// first one prints, and the same warning names the index and the places of its entries. The description of a partner is the form's own (pPopis); a text is made once
// per index, whatever the number of rows naming it.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "uXmlElement.h"

class TTextyPartneruHlaseni {
  public:
    // The text of an entry of that index (called once per index).
    using TPopis = std::function<QString(const TXmlElement& pPartnerSeq, int pIndex)>;

    explicit TTextyPartneruHlaseni(TPopis pPopis);

    // The index of the next entry of the list; false when it cannot be read (the entry is
    // then remembered for the warning). For a reader that keeps every entry itself.
    bool Index(const TXmlElement& pPartnerSeq, int& pIndex);
    // The next entry of the list: its text under its index, when the index is read and
    // new; true (the list goes on after an entry whose index cannot be read).
    bool Pridej(const TXmlElement& pPartnerSeq);
    // What a row's partner holds for its "partnerIndex" text: empty for an empty text or
    // one that names no entry. A row whose index is given but finds no partner is
    // remembered under pRadek (its number as the warning names it; not when empty).
    QString Radku(const QString& pPartnerIndex, const QString& pRadek = QString());
    // A row that prints without a partner, remembered for the warning under pRadek; for a
    // reader that finds a row's partner itself.
    void BezPartnera(const QString& pRadek);
    // The warning's text; empty when every entry's index was read and no index came twice.
    QString Upozorneni() const;
    // Shows the warning in a box (DA_BoxWarn), once, when there is one.
    void Upozorni();

    // The index of an entry: false when missing, empty or no whole number of the signed
    // 32-bit range, with the element's text in pText.
    static bool IndexZaznamu(const TXmlElement& pPartnerSeq, int& pIndex, QString& pText);

  private:
    TPopis m_popis;
    QHash<int, QString> m_texty;
    int m_zaznamu = 0;
    QList<std::pair<int, QString>> m_necitelne;
    QHash<int, int> m_prvni;                       // index: the place of its first entry
    QHash<int, qsizetype> m_opakovanyIndex;        // index: its place in m_opakovane
    QList<std::pair<int, QList<int>>> m_opakovane;  // an index that came again, its entries' places
    QStringList m_bezPartnera;
    bool m_upozorneno = false;
};
