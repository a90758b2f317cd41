// uDSXml: the element view of a report document by paths ("sekce1/ohlasovatel/ic").
//
// Reads never create: a missing element reads as the empty text and as a null view.
// Writes create the elements of a path where they are first written, so that the order
// of writing is the order in the file. Names are compared exactly.
//
// The other view of the same documents is TXmlElement (reports/reader/zaklad/
// uXmlElement.h): it creates an absent child when asked for it and compares names
// ignoring case. Use TDSXml where a report is imported, checked or written (an absent
// element stays absent, a name is the schema's name); use TXmlElement where a report is
// printed by the reader.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QIODevice>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class TDSXml {
  public:
    TDSXml() = default;
    explicit TDSXml(const QDomElement& e) : m_e(e) {}

    bool isNull() const { return m_e.isNull(); }
    const QDomElement& dom() const { return m_e; }
    QString Nazev() const { return m_e.tagName(); }

    // --- Reading --------------------------------------------------------------
    // The first element along the path; a null view when a step is missing.
    TDSXml Najdi(const QString& pCesta) const;
    // The text of the element at the path (its own text when empty); empty when missing.
    QString Text(const QString& pCesta = QString()) const;
    // The text as an integer; raises DAerror::EConvertError when it is none (also empty).
    int Int(const QString& pCesta) const;
    // The text as an integer; false when it is none.
    bool TryInt(const QString& pCesta, int& pHodnota) const;
    // The integer as decimal text ("007" reads "7"); empty when it is none (also missing).
    QString CeleCislo(const QString& pCesta) const;
    // "1"/"true" true, "0"/"false" false; anything else raises DAerror::EConvertError.
    bool Bool(const QString& pCesta) const;
    // The text as a Boolean, pVychozi when empty or no Boolean.
    bool BoolDef(const QString& pCesta, bool pVychozi) const;
    // A number of the report ("." or ","), read with the process's number format; 0
    // for an empty text; raises DAerror::EConvertError when it is none.
    double Cislo(const QString& pCesta) const;
    // The element at the path exists and has child nodes (elements or text).
    bool HasChildNodes(const QString& pCesta = QString()) const;
    QString Atribut(const QString& pNazev) const { return m_e.attribute(pNazev); }
    // The elements named by the last step of the path under the element before it.
    int Pocet(const QString& pCesta) const;
    TDSXml Polozka(const QString& pCesta, int pIndex) const;
    // Walking a list: the first element named by the last step of the path, then the
    // next sibling of the same name (a null view after the last).
    TDSXml Prvni(const QString& pCesta) const;
    TDSXml Dalsi() const;

    // --- Writing --------------------------------------------------------------
    // The element at the path, created (with the missing steps) when not there.
    TDSXml Dite(const QString& pCesta) const;
    // A new element named by the last step, appended under the element before it.
    TDSXml Pridej(const QString& pCesta) const;
    // Writes the text into the element at the path (created where missing).
    void Zapis(const QString& pCesta, const QString& pText) const;
    void ZapisAtribut(const QString& pNazev, const QString& pHodnota) const { m_e.toElement().setAttribute(pNazev, pHodnota); }

  private:
    QDomElement m_e;
};

// The child elements of one element by name, gathered in one walk: for reading many
// values of the same element (a partner, a balance line). Reads as TDSXml reads: the
// first child of the name, then the rest of the path below it.
class TDSXmlDeti {
  public:
    explicit TDSXmlDeti(const TDSXml& pRodic);

    bool isNull() const { return m_rodic.isNull(); }
    const TDSXml& Rodic() const { return m_rodic; }
    TDSXml Najdi(const QString& pCesta) const;
    QString Text(const QString& pCesta) const;
    bool TryInt(const QString& pCesta, int& pHodnota) const;
    QString CeleCislo(const QString& pCesta) const;
    bool HasChildNodes() const { return m_rodic.HasChildNodes(); }

  private:
    TDSXml m_rodic;
    std::vector<std::pair<QString, TDSXml>> m_deti;  // first child of each name, in file order
};

// The text QDomDocument::toByteArray(2) gives, byte for byte, written straight for a
// document of the form the exports make (elements without attributes holding nothing,
// one text, or elements only; texts without control characters other than tab and line
// ends); any other document is written by QDom itself.
QByteArray DS_TextDokumentu(const QDomDocument& pDokument);

// The long list of a report being written, written out element by element while the rest
// of the document is made, so that the memory does not grow with its elements:
//
//   TDSXmlSeznam seznam(QStringLiteral("sekce2"));
//   TDSXml odpad = seznam.Koren().Pridej(QStringLiteral("sekce2/odpadSeq"));   // filled, then
//   seznam.Uloz();                                  // done: its text goes to the spool file
//                                                   // (UlozOtevreny: what it holds so far)
//   seznam.Misto(koren);                            // the list's place in the document
//                                                   // (before or after the elements)
//   seznam.ZapisDokument(dokument, soubor);         // the document, the list in its place
//
// Each element is made in a small document of its own at the list's depth (its root and
// the path of pRodic, names only), and its text is taken from that document's text as
// QDomDocument::toByteArray(2) writes it: the file is byte for byte the one the whole
// document would give. The spool is a temporary file of the system's, removed with the
// object. Raises DAerror::Exception with a Czech text when the spool cannot be written.
class TDSXmlSeznam {
  public:
    // pRodic: the path below the root of the element that holds the list.
    explicit TDSXmlSeznam(const QString& pRodic);
    ~TDSXmlSeznam();
    TDSXmlSeznam(const TDSXmlSeznam&) = delete;
    TDSXmlSeznam& operator=(const TDSXmlSeznam&) = delete;

    // The root of the small document the next elements are made in (named as the real
    // root is only in the text, which is not written).
    TDSXml Koren() const;
    // The elements made so far are done: they go into the spool, together once there are
    // a few dozen of them (at the latest with ZapisDokument or UlozOtevreny), and new ones
    // follow them. An element is not changed after it is done.
    void Uloz();
    // As Uloz, but the last element stays open: its start and the children made so far
    // go to the spool and leave the small document, the element itself stays, empty, for
    // more children; its end is written by the next Uloz. For one element of very many
    // children (a waste of thousands of lines) written as they come. The last element
    // must hold elements only (no text of its own).
    void UlozOtevreny();
    // How many elements were written into the spool (those done but held are counted when
    // they are written).
    qint64 Pocet() const { return m_pocet; }

    // Elements written straight as text, no element of QDom made: for the long lists of
    // many small elements (the lines of the wastes, the partners). The text is the one
    // the same elements made under Koren() would give, and the elements made there
    // before stay before them:
    //
    //   seznam.Otevri(QStringLiteral("odpadSeq"));        // an element of the list
    //   seznam.Otevri(QStringLiteral("katalogoveCisloOdpadu"));
    //   seznam.Prvek(QStringLiteral("kod"), kod);          // as TDSXml::Zapis: empty, "<kod/>"
    //   seznam.Zavri();                                     // "<a/>" when nothing is in it
    //   seznam.Zavri();                                     // the list's element done
    //
    // Written in order, each element once: what TDSXml's paths would gather into an
    // element written earlier is not gathered here. Elements are not made under Koren()
    // while one written as text is open. The text goes to the spool in blocks, a waste of
    // many lines as its lines come.
    void Otevri(const QString& pNazev);
    void Prvek(const QString& pNazev, const QString& pText);
    void Zavri();
    // Closes every element written as text that is still open: after a failure amid one,
    // so that the list stays whole for a later export into the same document.
    void ZavriOtevrene();
    // Marks the list's place: an empty mark under pRodic of pKoren (created where
    // missing), after what it holds; true when the mark was there already (the list
    // goes on in the same document).
    bool Misto(const TDSXml& pKoren) const;
    // Writes pDokument's text (toByteArray(2)) into pCil, the spooled elements at the
    // mark of Misto in place of the mark (which stays in the document, for more of the
    // list); false when pCil failed.
    bool ZapisDokument(const QDomDocument& pDokument, QIODevice& pCil);

  private:
    struct TData;
    std::unique_ptr<TData> d;
    qint64 m_pocet = 0;
};

// A Boolean element as the report schemas write it: "true" or "false".
inline QString DS_XmlLogicka(bool pHodnota) { return pHodnota ? QStringLiteral("true") : QStringLiteral("false"); }

// Loads a report file through the one loader of report files (DAXmlSoubor::Nacti:
// size, depth and document-type guards; the encoding of the declaration, Windows-1250
// too), namespaces not processed. Raises DAXmlSoubor::EXmlSoubor (a DAerror::Exception;
// DAXmlSoubor::ENelzeCist, a DAerror::EInOutError, for a file that cannot be read) with a Czech text naming the
// file and the place.
QDomDocument DS_NactiXmlDokument(const QString& pSoubor);

// The text of an element, as QDomElement::text gives it; an element holding one text
// shares that text, not a copy of it (read for every value of large reports).
QString DS_TextPrvku(const QDomElement& pPrvek);
