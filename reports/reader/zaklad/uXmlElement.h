// uXmlElement: the view of a report document's elements that the report classes read.
//
// A report document is read as its elements come: asking an element for a child it
// does not have creates that child, empty, in the loaded document and returns it, so
// reading an absent element never fails and yields an empty text and no child nodes.
// Whether an element is there is told only by its content (HasChildNodes) or by an
// explicit search among the existing children (THlaseni::p_ChildElementExists).
// Names are compared as qualified node names, ignoring the letter case of A to Z only.
// A view keeps its document alive (the document is shared by all its views).
//
// The other view of the same documents is TDSXml (reports/datasets/core/uDSXml.h): it
// reads by paths, never creates on reading and compares names exactly. Use TXmlElement
// where a report is printed (an absent part prints empty, whatever the letter case the
// producing program wrote); use TDSXml where a report is imported or written (an absent
// element must stay absent, and a name is the schema's name).
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TXmlElement {
  public:
    TXmlElement() = default;
    explicit TXmlElement(const QDomElement& e) : m_e(e) {}

    bool isNull() const { return m_e.isNull(); }
    explicit operator bool() const { return !m_e.isNull(); }
    const QDomElement& dom() const { return m_e; }

    // The child element of that name; created empty (in the parent's namespace) when
    // the element has none. A null view answers a null view.
    TXmlElement Child(const QString& pName) const;
    // The existing child element of that name, a null view when there is none.
    TXmlElement FindChild(const QString& pName) const;
    // The element has child nodes of any kind (elements, text).
    bool HasChildNodes() const;
    // The element's value: its text when it holds text only; false (null) when it is
    // empty or holds child elements.
    bool Value(QString& pValue) const;
    // The value as Value gives it, the empty text for a null value.
    QString Text() const;
    // The integer value; raises DAerror::EConvertError when the text is no integer.
    int IntValue() const;
    // The Boolean value: "true" or a non-zero number is true, "false" or 0 false (letter
    // case ignored); anything else, an empty element too, raises DAerror::EConvertError.
    bool BoolValue() const;
    QString Attribute(const QString& pName) const;
    QString NodeName() const { return m_e.tagName(); }  // the qualified name
    QString LocalName() const;
    // The first child element (the meta-information element of a report's root).
    TXmlElement FirstChildElement() const;
    QList<TXmlElement> ChildElements() const;

    // Qualified names compared ignoring the letter case of A to Z only.
    static bool SameName(const QString& a, const QString& b);

  private:
    QDomElement m_e;
};

// The longest value of one element that the print forms read (their memos and the
// product database's columns hold far less; a report's note a few hundred characters): a
// longer text is refused in the loader's check pass, before anything is built
// (DAXmlSoubor::TVolby::MaxTextu), on every road below. An attached file's Base64 ("data")
// is bounded by its own limits (uPriloha.h).
inline constexpr qint64 kMaxTextuHodnoty = 4000;

namespace DAXmlSoubor {
struct TVolby;
}
// The loader's options given that bound (MaxTextu, an attached file's "data" beside it):
// every pass over a report, the recognition of its form and year too, refuses a longer
// value with the element's path before anything is built.
void DA_OmezHodnotyHlaseni(DAXmlSoubor::TVolby& pVolby);

// Loads an XML file into a document through the one loader of report files
// (DAXmlSoubor::Nacti: size, depth, document-type and namespace guards, the budget of what
// the document takes, the kept values of blanks charged to it), namespaces processed, so
// that local names are known, values of blanks kept, values bounded by kMaxTextuHodnoty.
// Raises DAXmlSoubor::EXmlSoubor
// (a DAerror::Exception) with the loader's Czech text naming the file and the place.
// The document parser's tree takes some 13 to 30 times the file: no road of the print binds
// it (each binds a head, DA_LoadXmlHead); it is what a head is compared with.
QDomDocument DA_LoadXmlDocument(const QString& pFileName);

// The head of a report without its lists, for a form that walks them one element at a
// time (a report of a hundred thousand rows is then never one tree): the elements at
// pSeznamy (paths below the root by qualified names, "sekce2/odpadSeq") are left out, the
// rest read as DA_LoadXmlDocument reads it (prefixes checked, values of blanks kept) and
// through the same guards; pVynechano, when given, gets how many elements of each path were
// left out. No path: the whole file is the head (a form that walks no list), built in the
// loader's one pass as well (texts and CDATA next to each other one text), never the
// document parser's tree of many times the file. With pZname only the elements inside
// those paths or on the way to them are built (DAXmlSoubor::TVolby::Zname). A head of more
// than DAXmlSoubor::kMaxPrvkuHlavy elements is refused. Raises as DA_LoadXmlDocument.
QDomDocument DA_LoadXmlHead(const QString& pFileName, const QStringList& pSeznamy, QList<int>* pVynechano = nullptr,
                            const QStringList& pZname = {});
// The elements at pSeznamy walked in the file's order, each read as DA_LoadXmlHead reads
// the head; pKazdy gets the index of the path and the element (its document lives for the
// call), false stops the walk. The elements at pVnorene (paths below the root inside the
// elements of pSeznamy) are handed over on their own as pSeznamy.size() + j, each before
// the element holding them, which then lacks them (DAXmlSoubor::TVolby::Vnorene). One
// element longer than DAXmlSoubor::kVychoziMaxPrvek characters of the file (a nested one,
// or what its element holds beside its nested ones) is refused. Raises as
// DA_LoadXmlDocument.
void DA_WalkXmlLists(const QString& pFileName, const QStringList& pSeznamy,
                     const std::function<bool(int pSeznam, const TXmlElement& pPrvek)>& pKazdy,
                     const QStringList& pVnorene = {});
