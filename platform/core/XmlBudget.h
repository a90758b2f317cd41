// xmlguard::BuildBudget: what the document of an XML text written elsewhere would take in
// memory, charged token by token as a stream reader passes them, against one budget
// proportional to the text. A tree of QDomDocument costs far more than its text: an empty
// attribute (` a=""`, 5 bytes) takes some 450 bytes, an element or a text node some 200 to
// 300, and the first attribute of an element some 1.7 kB more (the element's map of
// attributes); a text made of nothing but such nodes (attributes of unknown elements, text
// and CDATA alternating, empty comments) would take 30 to 60 times its size, empty
// elements with one attribute each 270 times. The reader that
// charges each token before it (or the document parser after it) builds anything refuses
// the text once the budget is spent, so no text costs more than the budget.
//
//   xmlguard::BuildBudget budget(bytes.size());   // kBudgetMultiple × size + kBudgetReserve
//   while (!r.atEnd()) {
//       r.readNext();
//       if (!budget.charge(r)) refuse(budget.describe());   // Czech, the place is the reader's
//       ...
//   }
//
// The charges, in bytes of memory, each the node's overhead plus two bytes a character of
// its names and values (QString holds UTF-16):
//  - an element kElementCost + its qualified name, and kAttributeMapCost more when it has
//    attributes or namespace declarations;
//  - an attribute kAttributeCost + its qualified name and value; a namespace declaration
//    (of a reader that processes namespaces; otherwise it is an attribute) the same with
//    its prefix and URI;
//  - a text, a CDATA section, a comment, a processing instruction, an entity reference,
//    the XML declaration kNodeCost + their characters. A text of white space alone is
//    charged only when it holds no line break (the layout of a file is not kept; the blanks
//    of an element on one line are a value that the report reader keeps).
// The budget is kBudgetMultiple (32) times the size of the text plus kBudgetReserve (4 MB):
// an ordinary report (elements without attributes) takes 13 (laid out over lines) to 17
// times its size (written on one line), the reserve covers a short text whose few nodes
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
constexpr qint64 kAttributeCost = 448;
constexpr qint64 kNodeCost = 192;
constexpr qint64 kAttributeMapCost = 1728;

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
};

// A size as the messages give it: "1,5 MB", "820 kB", "12 bajtů".
QString sizeText(qint64 pBytes);

}  // namespace xmlguard
