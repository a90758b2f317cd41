// xmlguard::BuildBudget: the memory of a document charged token by token.
#include "XmlBudget.h"

#include <QLocale>
#include <QXmlStreamReader>

namespace xmlguard {

// The members are initialised in the order the class declares them, so m_limit must stay last: it
// is computed from the already clamped values. With the defaults, 1000 input bytes give 32 × 1000
// + 4194304 = 4226304.
BuildBudget::BuildBudget(qint64 pInputBytes, qint64 pReserve, qint64 pMultiple)
    : m_input(qMax<qint64>(pInputBytes, 0)),
      m_reserve(qMax<qint64>(pReserve, 0)),
      m_multiple(qMax<qint64>(pMultiple, 1)),
      m_limit(m_multiple * m_input + m_reserve) {}

bool BuildBudget::charge(qint64 pBytes) {
    // Once the limit is passed the sum stops growing, so later calls keep failing, even a charge
    // of zero.
    if (m_spent > m_limit) return false;
    // A negative charge counts as zero, so nothing can win budget back. Spending exactly the limit
    // still passes.
    m_spent += qMax<qint64>(pBytes, 0);
    return m_spent <= m_limit;
}

bool BuildBudget::charge(const QXmlStreamReader& r) {
    if (m_spent > m_limit) return false;
    qint64 c = 0;
    // The reader's buffer grows to the longest text it has held, and keeps that size.
    const auto held = [&](qint64 pChars) {
        // Only growth beyond the longest text so far is charged: texts of 10, 4 and 15 characters
        // add 20, 0 and 10 bytes. It adds to c, so each case must assign c before calling it.
        if (pChars > m_longest) {
            c += 2 * (pChars - m_longest);
            m_longest = pChars;
        }
    };
    const bool namespaces = r.namespaceProcessing();
    switch (r.tokenType()) {
        case QXmlStreamReader::StartElement: {
            c = kElementCost + 2 * r.qualifiedName().size();
            if (namespaces) c += stringCost(r.namespaceUri().size()) + stringCost(r.prefix().size());
            const QXmlStreamAttributes attributes = r.attributes();
            for (const QXmlStreamAttribute& a : attributes) {
                c += kAttributeCost + stringCost(a.qualifiedName().size()) + stringCost(a.value().size());
                if (namespaces) c += stringCost(a.namespaceUri().size()) + stringCost(a.prefix().size());
            }
            // As the attribute xmlns:prefix in the namespace of xmlns (29 characters).
            const QXmlStreamNamespaceDeclarations declarations = r.namespaceDeclarations();
            // The 6 is the length of "xmlns:". A one-letter prefix costs 420 + 48 + 96 + 32 = 596
            // bytes before its URI is added.
            for (const QXmlStreamNamespaceDeclaration& d : declarations)
                c += kAttributeCost + stringCost(6 + d.prefix().size()) + stringCost(d.namespaceUri().size()) +
                     stringCost(29) + stringCost(d.prefix().size());
            // Charged once per element, however many attributes or declarations it has.
            if (!attributes.isEmpty() || !declarations.isEmpty()) c += kAttributeMapCost;
            break;
        }
        case QXmlStreamReader::Characters: {
            const QStringView text = r.text();
            // Leaving here keeps c at zero and m_longest unchanged. Two blanks without a line
            // break cost 176 + 32 = 208 bytes, plus any growth of the buffer.
            if (r.isWhitespace() && !r.isCDATA() && (text.contains(u'\n') || text.contains(u'\r'))) break;
            c = kNodeCost + stringCost(text.size());
            held(text.size());
            break;
        }
        case QXmlStreamReader::Comment:
            c = kNodeCost + stringCost(r.text().size());
            held(r.text().size());
            break;
        case QXmlStreamReader::EntityReference:
            c = kNodeCost + stringCost(r.name().size()) + stringCost(r.text().size());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            c = kNodeCost + stringCost(r.processingInstructionTarget().size()) +
                stringCost(r.processingInstructionData().size());
            held(r.processingInstructionData().size());
            break;
        case QXmlStreamReader::StartDocument:
            // The declaration as an instruction: "xml", "version='1.0' encoding='…' standalone='…'".
            c = kNodeCost + stringCost(3) +
                stringCost(48 + r.documentVersion().size() + r.documentEncoding().size());
            break;
        case QXmlStreamReader::DTD:
            c = kNodeCost + stringCost(r.text().size());
            break;
        // Other tokens, such as end tags, add nothing, but the call below still reports the state
        // of the budget.
        default:
            break;
    }
    return charge(c);
}

QString BuildBudget::describe(const QString& pOf) const {
    // All four texts go into one arg() call, which substitutes them in a single pass, so a percent
    // sign with a digit inside pOf is not taken for a placeholder.
    return QStringLiteral("obsah by v paměti zabral více než %1, kolik lze %2 této velikosti přidělit (%3násobek "
                          "velikosti a %4): na svou velikost má příliš mnoho prvků, atributů nebo textů")
        .arg(sizeText(m_limit), pOf, QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(m_multiple),
             sizeText(m_reserve));
}

QString sizeText(qint64 pBytes) {
    const QLocale cz(QLocale::Czech, QLocale::CzechRepublic);
    // One decimal appears only for a fractional value below 10: 1536 bytes give "1,5 kB", while
    // 12.3 is shown as "12".
    const auto number = [&](double v) { return cz.toString(v, 'f', v < 10 && v != qint64(v) ? 1 : 0); };
    if (pBytes >= qint64(1024) * 1024 * 1024) return number(double(pBytes) / (1024.0 * 1024 * 1024)) + QStringLiteral(" GB");
    if (pBytes >= 1024 * 1024) return number(double(pBytes) / (1024 * 1024)) + QStringLiteral(" MB");
    if (pBytes >= 1024) return number(double(pBytes) / 1024) + QStringLiteral(" kB");
    // Czech needs three forms: one for 1, one for 2 to 4, and one for 0 and for 5 upwards.
    return cz.toString(pBytes) + (pBytes == 1 ? QStringLiteral(" bajt") : pBytes >= 2 && pBytes <= 4
                                                                             ? QStringLiteral(" bajty")
                                                                             : QStringLiteral(" bajtů"));
}

}  // namespace xmlguard
