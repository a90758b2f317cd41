#pragma once

#include <QDomElement>
#include <QString>
#include <vector>

#include "DAerror.h"

// What a numeric or logical element of a report must hold for the import to take it.
enum class TDSDruhCisla {
    Mnozstvi,  // a quantity: a number not below zero, "." or "," before the decimals
    Pocet,     // a count: a whole number not below zero
    Rok,       // a year: four digits
    Logicka,   // a logical value as the schemas write it: true, false, 1 or 0 (the case of
               // the words as the reader takes them)
    Index      // a balance line's partner index: a whole number not below zero; an element
               // that is there and empty names no partner, and is refused as well; a whole
               // number that no partner can carry (0, or one past the range of an index) is
               // refused as the partner check refuses an index of no partner
};

// The elements of one kind: a path from the root, each step every child element of that
// name; after "//" every element of that name below (so "sekce4//volnaKapacitaM3").
struct TDSCiselnyPrvek {
    QString cesta;
    TDSDruhCisla druh;
};

// Refuses a report one of whose elements holds a text that is no value of its kind (an
// empty element passes: a value not given; an index excepted), with a message naming the element, its path
// and its text. Throws DAerror::Exception. pCestaKorene: for an element read out of its
// file one at a time (the root of a document of its own), its path in the file
// ("/F_ODP_PROD/sekce2/odpadSeq[3]"), which the message's paths then start with.
void DS_KontrolujCisla(const QDomElement& pKoren, const std::vector<TDSCiselnyPrvek>& pPrvky,
                       const QString& pCestaKorene = QString());

// A partner index as text, read as a whole number ("+" and blanks around allowed); false
// for any other text and for one beyond the range of an index (64 bits).
bool DS_CtiIndexPartnera(const QString& pText, qint64& pIndex);

// The partner index of one entry of a partner list, or of a line that must name its
// partner (a composting quantity), as its child "partnerIndex": a whole number not below
// zero. A missing, empty or unreadable one refuses the report as
// DS_KontrolujCisla refuses a number, naming the element, its path and its text.
// pCestaKorene as for DS_KontrolujCisla, for an entry read out of its file one at a time.
qint64 DS_IndexZeSeznamuPartneru(const QDomElement& pPartnerSeq, const QString& pCestaKorene = QString());

// The refusal of a waste line whose partner index no partner carries, naming the index
// and, when pCesta is given, the element that holds it, as the refusal of an unreadable
// index names it: "Nebyl nalezen partner s indexem 7! Uvádí ho prvek „partnerIndex“
// (/F_ODP_PROD/sekce2/odpadSeq[2]/bilanceSeq/partnerIndex)."
DAerror::Exception DS_ChybaNenalezenyPartner(const QString& pIndex, const QString& pCesta = QString());

// The path of the first element "partnerIndex" below pKoren, in the document's order, that
// names the partner pIndex (a line's index; an entry of the partner list, "partnerSeq",
// carries its own and is passed over); empty when there is none. pCestaKorene as for
// DS_KontrolujCisla.
QString DS_CestaOdkazuNaPartnera(const QDomElement& pKoren, qint64 pIndex, const QString& pCestaKorene = QString());
