/*
 * Reads report elements through a view that tolerates null elements, and loads report files for
 * the print forms. The typed readers rest on Text, and Text on Value; among the view's methods
 * Child alone changes the document. The load functions differ in how they keep values made of
 * blanks: DA_LoadXmlDocument gathers them during the check pass and puts them back into the
 * finished tree, while DA_LoadXmlHead and DA_WalkXmlLists set the loader's HodnotyMezer option.
 */
#include "uXmlElement.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <memory>

#include "DAXmlSoubor.h"
#include "DAerror.h"

namespace {

// Letters outside A to Z stay as they are, so "Č" and "č" remain different names.
QChar asciiLower(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c;
}

}  // namespace

bool TXmlElement::SameName(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

TXmlElement TXmlElement::FindChild(const QString& pName) const {
    if (m_e.isNull()) return {};
    // The first match in document order wins. The prefix is part of the compared name: "odpad"
    // does not find "x:odpad".
    for (QDomNode n = m_e.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement() && SameName(n.toElement().tagName(), pName)) return TXmlElement(n.toElement());
    return {};
}

TXmlElement TXmlElement::Child(const QString& pName) const {
    if (m_e.isNull()) return {};
    TXmlElement found = FindChild(pName);
    if (found) return found;
    QDomDocument doc = m_e.ownerDocument();
    QDomElement created;
    const QString ns = m_e.namespaceURI();
    if (!ns.isEmpty()) {
        // The child takes the parent's prefix, so that its qualified name matches.
        const QString prefix = m_e.prefix();
        created = doc.createElementNS(ns, prefix.isEmpty() ? pName : prefix + QLatin1Char(':') + pName);
    } else {
        created = doc.createElement(pName);
    }
    // QDomElement is a handle to a shared node. The copy is needed because this method is const,
    // and appending through it changes the document that all its views see.
    QDomElement parent = m_e;
    // From here on the parent has a child node: its HasChildNodes answers true and its Value
    // false. Whether an element is empty must be asked before Child is called on it for an absent
    // name.
    parent.appendChild(created);
    return TXmlElement(created);
}

bool TXmlElement::HasChildNodes() const {
    return !m_e.isNull() && m_e.hasChildNodes();
}

bool TXmlElement::Value(QString& pValue) const {
    if (m_e.isNull() || !m_e.hasChildNodes()) return false;
    QString text;
    // Pieces of text and CDATA are joined and comments passed over, so "12<!-- x -->3" gives
    // "123". An element holding only a comment has a value, the empty text. On false pValue keeps
    // what it held.
    for (QDomNode n = m_e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement()) return false;
        if (n.isText() || n.isCDATASection()) text += n.nodeValue();
    }
    pValue = text;
    return true;
}

QString TXmlElement::Text() const {
    QString v;
    return Value(v) ? v : QString();
}

int TXmlElement::IntValue() const {
    const QString t = Text();
    bool ok = false;
    // Blanks around the number are allowed (" 12 " gives 12), while an empty text fails the
    // conversion and raises. The message quotes the text untrimmed.
    const int v = t.trimmed().toInt(&ok);
    if (!ok)
        throw DAerror::EConvertError(
            QStringLiteral("'%1' není platná celočíselná hodnota prvku '%2'.").arg(t, NodeName()));
    return v;
}

bool TXmlElement::BoolValue() const {
    const QString t = Text().trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        throw DAerror::EConvertError(
            QStringLiteral("'%1' není platná logická hodnota prvku '%2'.").arg(t, NodeName()));
    return v != 0;
}

QString TXmlElement::Attribute(const QString& pName) const {
    if (m_e.isNull()) return {};
    const QDomNamedNodeMap attrs = m_e.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        // Attribute names are compared exactly, letter case included, unlike the element names in
        // FindChild.
        if (a.name() == pName) return a.value();
    }
    return {};
}

QString TXmlElement::LocalName() const {
    if (m_e.isNull()) return {};
    const QString local = m_e.localName();
    // Qt gives no local name to an element created without namespace processing; the name is then
    // cut after its colon, "x:odpad" to "odpad".
    if (!local.isEmpty()) return local;
    const QString name = m_e.tagName();
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

TXmlElement TXmlElement::FirstChildElement() const {
    return m_e.isNull() ? TXmlElement() : TXmlElement(m_e.firstChildElement());
}

QList<TXmlElement> TXmlElement::ChildElements() const {
    QList<TXmlElement> out;
    if (m_e.isNull()) return out;
    // The list is complete before the caller sees it, so elements that Child appends while the
    // caller goes through it are not visited.
    for (QDomElement c = m_e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        out << TXmlElement(c);
    return out;
}

namespace {

// The texts of blanks only (no line break) of the elements that hold nothing else, by the
// element's place in document order, gathered during the loader's check pass. The DOM
// parser drops every text of white space alone; between elements and in an empty element
// laid out over lines it is layout, but a value of blanks is a value given (an element
// present with blanks is not an empty one).
class TBlankValues {
  public:
    // Numbers each element at its start tag, which is document order, and decides at its end tag
    // whether its text is kept. In "<a> <b>  </b></a>" the element a has index 0 and stops being a
    // leaf when b opens; b is stored as index 1 with two blanks.
    void operator()(const QXmlStreamReader& r) {
        switch (r.tokenType()) {
            case QXmlStreamReader::StartElement:
                // The parent must be marked before the append, after which last() is the new
                // element.
                if (!m_open.isEmpty()) m_open.last().leaf = false;
                m_open.append(Open{m_count++, true, {}});
                break;
            case QXmlStreamReader::Characters:
                if (!m_open.isEmpty() && m_open.last().leaf) {
                    // The reader may deliver one text in several pieces, so blanks are added up; a
                    // single piece with other characters rules the element out.
                    if (!r.isWhitespace()) m_open.last().leaf = false;
                    else m_open.last().text += r.text();
                }
                break;
            case QXmlStreamReader::EndElement:
                if (!m_open.isEmpty()) {
                    const Open e = m_open.takeLast();
                    if (e.leaf && !e.text.isEmpty() && !e.text.contains(QLatin1Char('\n')) &&
                        !e.text.contains(QLatin1Char('\r')))
                        m_values.insert(e.index, e.text);
                }
                break;
            default:
                break;
        }
    }
    const QHash<int, QString>& values() const { return m_values; }

  private:
    struct Open {
        int index;
        bool leaf = true;
        QString text;
    };
    QList<Open> m_open;
    int m_count = 0;
    QHash<int, QString> m_values;
};

void keepBlankValues(QDomDocument& pDoc, const QHash<int, QString>& blanks) {
    if (blanks.isEmpty()) return;
    // The elements in document order, as the stream reader counted them.
    int index = 0;
    QList<QDomElement> stack{pDoc.documentElement()};
    while (!stack.isEmpty()) {
        QDomElement e = stack.takeLast();
        // The index advances for every element, with or without a kept value; skipping one would
        // shift all later values to wrong elements.
        const auto i = blanks.constFind(index++);
        // An element that already has a node, such as a comment or CDATA, is left as the parser
        // built it.
        if (i != blanks.constEnd() && !e.hasChildNodes()) e.appendChild(pDoc.createTextNode(*i));
        // Children are pushed from last to first so that the first is taken next, with its whole
        // subtree before its sibling. For a root holding a (with b inside) and c, the order is
        // root 0, a 1, b 2, c 3.
        for (QDomElement c = e.lastChildElement(); !c.isNull(); c = c.previousSiblingElement()) stack.append(c);
    }
}

}  // namespace

void DA_OmezHodnotyHlaseni(DAXmlSoubor::TVolby& pVolby) {
    pVolby.MaxTextu = kMaxTextuHodnoty;
    // An attachment's data and the archive an envelope of 2008 to 2011 carries are
    // bounded by their own limits, not as a value.
    pVolby.DlouheTexty = {QStringLiteral("data"), QStringLiteral("mzp_data")};
}

QDomDocument DA_LoadXmlDocument(const QString& pFileName) {
    // Shared between the callback, which std::function may copy, and this function, which reads
    // the values after the load.
    auto blanks = std::make_shared<TBlankValues>();
    DAXmlSoubor::TVolby volby;
    DA_OmezHodnotyHlaseni(volby);
    volby.JmenneProstory = true;
    volby.Pruchod = [blanks](const QXmlStreamReader& r) { (*blanks)(r); };
    QDomDocument doc = DAXmlSoubor::Nacti(pFileName, volby);
    // Runs before the document is handed out: an element created by Child would shift the count
    // that the indexes rely on.
    keepBlankValues(doc, blanks->values());
    return doc;
}

QDomDocument DA_LoadXmlHead(const QString& pFileName, const QStringList& pSeznamy, QList<int>* pVynechano,
                            const QStringList& pZname) {
    DAXmlSoubor::TVolby volby;
    DA_OmezHodnotyHlaseni(volby);
    volby.JmenneProstory = true;
    volby.HodnotyMezer = true;
    volby.Vynechat = pSeznamy;
    volby.StavbaVPruchodu = true;
    volby.Vynechano = pVynechano;
    volby.Zname = pZname;
    return DAXmlSoubor::Nacti(pFileName, volby);
}

void DA_WalkXmlLists(const QString& pFileName, const QStringList& pSeznamy,
                     const std::function<bool(int pSeznam, const TXmlElement& pPrvek)>& pKazdy,
                     const QStringList& pVnorene) {
    DAXmlSoubor::TVolby volby;
    DA_OmezHodnotyHlaseni(volby);
    volby.JmenneProstory = true;
    volby.HodnotyMezer = true;
    volby.Vnorene = pVnorene;
    // The wrapper only turns the DOM element into a view; the false that stops the walk is passed
    // on unchanged.
    DAXmlSoubor::Projdi(
        pFileName, pSeznamy, [&](int pSeznam, const QDomElement& e) { return pKazdy(pSeznam, TXmlElement(e)); },
        volby);
}
