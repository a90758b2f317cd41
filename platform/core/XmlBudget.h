// xmlguard::BuildBudget: what the document of an XML text written elsewhere would take in
// memory, charged token by token as a stream reader passes them, against one budget
// proportional to the text. A tree of QDomDocument costs far more than its text: every
// node is an object of 176 bytes (an element 240 with its empty map of attributes), every
// string it holds a block of its own (a header and two bytes a character, rounded up by the
// allocator: 32 bytes for one to three characters, 48 for four to eleven), the first
// attribute of an element adds some 1.8 kB (the element's map), each attribute some 420
// bytes besides its strings (its node, its place in the map). A text made of nothing but small nodes (texts between empty
// comments, attributes of unknown elements, empty instructions) takes 30 to 60 times its
// size, empty elements with one attribute each 270 times. The reader that charges each
// token before it (or the document parser after it) builds anything refuses the text once
// the budget is spent, so no text costs more than the budget.
//
//   xmlguard::BuildBudget budget(bytes.size());   // kBudgetMultiple × size + kBudgetReserve
//   while (!r.atEnd()) {
//       r.readNext();
//       if (!budget.charge(r)) refuse(budget.describe());   // Czech, the place is the reader's
//       ...
//   }
//
// The charges, in bytes of memory, as measured on the documents QDomDocument builds (the
// blocks of the allocator, their headers included; stringCost() is one string's block):
//  - an element kElementCost + two bytes a character of its qualified name, and
//    kAttributeMapCost more when it has attributes or namespace declarations; read with
//    namespaces processed, the strings of its namespace and prefix too;
//  - an attribute kAttributeCost + the strings of its qualified name and value (and of its
//    namespace and prefix); a namespace declaration (of a reader that processes
//    namespaces; otherwise it is an attribute) as the attribute xmlns:prefix it becomes;
//  - a text, a CDATA section, a comment, an entity reference kNodeCost + the string of its
//    characters; a processing instruction and the XML declaration kNodeCost + the strings
//    of their target and data. A text of white space alone is charged only when it holds no
//    line break (the layout of a file is not kept; the blanks of an element on one line are
//    a value that the report reader keeps);
//  - the reader's own copy of the longest text so far (its buffer keeps that size): two
//    bytes a character of what a text, comment or instruction is longer than all before.
// The budget is kBudgetMultiple (32) times the size of the text plus kBudgetReserve (4 MB):
// an ordinary report (elements without attributes) takes 13 to 16 times its size (laid
// out over lines or on one line, read with namespaces or without), the reserve covers a short text whose few nodes
// weigh more than its bytes. A format that puts attributes on its elements takes more
// (a GPX route some 70 times, a SOAP answer of nil values some 100 times): its reader
// gives a multiple of its own.
#pragma once

#include <QString>
#include <QtGlobal>

class QXmlStreamReader;

namespace xmlguard {

constexpr qint64 kBudgetMultiple = 32;
constexpr qint64 kBudgetReserve = qint64(4) * 1024 * 1024;
constexpr qint64 kElementCost = 288;
constexpr qint64 kAttributeCost = 420;
constexpr qint64 kNodeCost = 176;
constexpr qint64 kAttributeMapCost = 1792;

// The block a string of pChars characters takes (QString's header and its characters with
// the closing zero, in the allocator's chunks of 16 bytes, 32 at the least); 0 for an empty
// string, which takes none.
constexpr qint64 stringCost(qint64 pChars) {
    if (pChars <= 0) return 0;
    const qint64 block = (2 * pChars + 26 + 15) / 16 * 16;
    return block < 32 ? 32 : block;
}

class BuildBudget {
  public:
    // The budget of a text of pInputBytes: pMultiple × pInputBytes + pReserve.
    explicit BuildBudget(qint64 pInputBytes, qint64 pReserve = kBudgetReserve, qint64 pMultiple = kBudgetMultiple);

    // Charges what a document built from the reader's current token holds; false once the
    // budget is spent (and on every call after).
    bool charge(const QXmlStreamReader& r);
    // Charges pBytes more (what a caller keeps beside the document); false once spent.
    bool charge(qint64 pBytes);

    qint64 spent() const { return m_spent; }
    qint64 limit() const { return m_limit; }
    bool exceeded() const { return m_spent > m_limit; }
    // The Czech sentence of a spent budget, without the place; pOf names the text in the
    // genitive: "obsah by v paměti zabral více než 1,3 GB, kolik lze souboru této velikosti
    // přidělit (32násobek velikosti a 4 MB): …".
    QString describe(const QString& pOf = QStringLiteral("textu")) const;

  private:
    qint64 m_input, m_reserve, m_multiple, m_limit;
    qint64 m_spent = 0;
    qint64 m_longest = 0;  // the longest text so far, in characters (the reader's buffer)
};

// A size as the messages give it: "1,5 MB", "820 kB", "12 bajtů".
QString sizeText(qint64 pBytes);

}  // namespace xmlguard
