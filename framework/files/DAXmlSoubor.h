// DAXmlSoubor: the one loader of XML files written elsewhere (the annual reports, their
// envelopes of the older editions), with the guards against hostile files in one place.
//
//   QDomDocument doc = DAXmlSoubor::Nacti(cesta);            // raises DAXmlSoubor::EXmlSoubor
//   DAXmlSoubor::TVolby v;
//   v.JmenneProstory = true;                                 // local names and namespaces known
//   v.Pruchod = [&](const QXmlStreamReader& r) { ... };      // sees every token of the check
//   DAXmlSoubor::Zkontroluj(cesta, v);                       // the check alone, no document
//
// Before a document is built, one stream pass over the file (never held whole in memory)
// refuses, each with a Czech sentence naming the file, the line and the column:
//  - a file larger than MaxVelikost() bytes (a setting, default 256 MB), before reading
//    anything of it: "Soubor je příliš velký …" (with both sizes to the byte where they
//    would round alike);
//  - a tag with more than xmlguard::kMaxAttributes (256) attributes or longer than
//    xmlguard::kMaxTagBytes (64 kB), or a declared encoding the scan of tags cannot follow:
//    the parser reads the file through that scan (platform/core/XmlTagGuard.h) and never
//    gets the whole of such a tag;
//  - any document type declaration (<!DOCTYPE …>): no entity of a file is ever expanded,
//    nothing outside the file is ever read;
//  - more than xmlguard::kMaxNamespaces (256) namespace declarations in scope of a start tag
//    (a reader that processes namespaces looks each prefix up among all of them);
//  - elements nested deeper than kMaxHloubka levels (the document tree and whoever walks
//    it would take time growing with the square of the depth);
//  - a file whose document would take more memory than its budget: each element,
//    attribute, namespace declaration, text, CDATA section, comment and instruction is
//    charged as the pass reads it by its characters plus the overhead of its node
//    (platform/core/XmlBudget.h), whichever part of the document the caller builds, against
//    kNasobekRozpoctu (32, TVolby::NasobekRozpoctu for a format of another kind) times the
//    file's size plus RezervaRozpoctu() (4 MB): an ordinary report takes 13 to 16 times its
//    size, a file made of 256 empty attributes on unknown elements 62 times, of empty
//    elements with one attribute each 270 times, of texts between empty comments 36 times
//    (text and CDATA alternating 30 times: it reads, and a document built in the pass
//    joins them into one text); "… obsah by v paměti zabral více než …";
//  - a file that is not well formed: the parser's English text becomes a Czech one and
//    follows it for support ("Původní hlášení: …").
// Without namespaces (TVolby::JmenneProstory) the document is built in that pass itself, as
// the document parser would build it except that texts and CDATA sections next to each
// other are one text and that comments and instructions are not built (the XML declaration
// is); with namespaces the document parser then reads it from the file itself (no copy of
// its bytes in memory). The encoding comes from the file's declaration (UTF-8, UTF-16,
// Windows-1250, ISO-8859-2 …).
//
// Which element view to read the document through is the caller's: TXmlElement
// (reports/reader/zaklad/uXmlElement.h; asking for an absent child creates it, names
// compared ignoring case, for the reader's print forms) or TDSXml
// (reports/datasets/core/uDSXml.h; reading never creates, exact names, for the import).
#pragma once

#include <QDomDocument>
#include <QString>
#include <QStringList>
#include <functional>

#include "DAerror.h"

class QXmlStreamReader;

namespace DAXmlSoubor {

// A file that was refused: the message is the Czech sentence for the user; the line and
// column are 0 where the refusal has no place in the file (size, a file that cannot be read).
class EXmlSoubor : public DAerror::Exception {
  public:
    EXmlSoubor(const QString& pZprava, const QString& pSoubor, int pRadek = 0, int pSloupec = 0)
        : DAerror::Exception(pZprava), FSoubor(pSoubor), FRadek(pRadek), FSloupec(pSloupec) {}
    const QString& Soubor() const { return FSoubor; }
    int Radek() const { return FRadek; }
    int Sloupec() const { return FSloupec; }

  private:
    QString FSoubor;
    int FRadek, FSloupec;
};

// A file that cannot be opened or read (missing, no right to read): an input/output
// error as every other file's.
class ENelzeCist : public DAerror::EInOutError {
  public:
    ENelzeCist(const QString& pZprava, const QString& pSoubor) : DAerror::EInOutError(pZprava), FSoubor(pSoubor) {}
    const QString& Soubor() const { return FSoubor; }

  private:
    QString FSoubor;
};

// The deepest nesting of elements that a file may have; the data standard's reports
// need less than 20 levels.
constexpr int kMaxHloubka = 64;
// The default of the largest file loaded: 256 MB.
constexpr qint64 kVychoziMaxVelikost = qint64(256) * 1024 * 1024;
// The default of the longest element walked by Projdi: 8 MB of the file (some 60,000
// balance lines of one waste; a report's waste has tens to thousands).
constexpr qint64 kVychoziMaxPrvek = qint64(8) * 1024 * 1024;
// The most elements that Nacti with Vynechat builds into the document (what is not walked,
// the report's head: a few thousand elements at the most), and the most comments and
// instructions it builds beside them (with HodnotyMezer).
constexpr int kMaxPrvkuHlavy = 100000;

// The budget of the memory a file's document may take: kNasobekRozpoctu times the file's
// size plus a reserve (kVychoziRezervaRozpoctu, a process-wide setting).
constexpr qint64 kNasobekRozpoctu = 32;
constexpr qint64 kVychoziRezervaRozpoctu = qint64(4) * 1024 * 1024;

// The largest file (in bytes) that is loaded or checked; a process-wide setting.
qint64 MaxVelikost();
// Sets it (tests lower it); 0 or less returns to the default.
void NastavMaxVelikost(qint64 pBajtu);
// The reserve of the budget, in bytes; a process-wide setting. Tests lower it (0 is
// allowed), so that a small file shows what a large one would cost; less than 0 returns
// to the default.
qint64 RezervaRozpoctu();
void NastavRezervuRozpoctu(qint64 pBajtu);

struct TVolby {
    // Namespaces processed, so that elements know their local names (a prefixed name
    // then needs its declaration).
    bool JmenneProstory = false;
    // The multiple of the budget of what the document takes (see above); 0 or less:
    // kNasobekRozpoctu. A format whose elements carry attributes takes more than a report.
    int NasobekRozpoctu = 0;
    // Called for every token of the check pass, after the guards passed it.
    std::function<void(const QXmlStreamReader&)> Pruchod;
    // Paths below the root ("sekce2/odpadSeq") whose elements Nacti leaves out of the
    // document, for a caller that walks them one at a time with Projdi: a report of
    // hundreds of thousands of rows is then never held as one tree. The document is built
    // in the one pass, its elements under their qualified names (no namespaces: unless
    // HodnotyMezer is set, JmenneProstory is ignored).
    QStringList Vynechat;
    // Nacti builds the document in its check pass as with Vynechat (the same bound of
    // kMaxPrvkuHlavy elements, Zname and HodnotyMezer alike) though no path is left out: the
    // whole file is the head of a report whose form walks no list (a report of a few
    // hundred values, never a tree of some 13 to 30 times the file as the document parser
    // would build it).
    bool StavbaVPruchodu = false;
    // For Nacti with Vynechat and for Projdi: the parts built as the reader's print forms
    // read a whole document (DA_LoadXmlDocument): an element holding nothing but blanks on
    // one line keeps them as its text (a value given, not an empty element), and with
    // JmenneProstory a prefix without its declaration is refused as the document parser
    // refuses it (namespace declarations are then no attributes of the elements built) and
    // an element of a namespace is built as it builds it (its local name its tag name, the
    // prefix and the namespace beside it).
    bool HodnotyMezer = false;
    // Filled by Nacti, when set: how many elements of each path of Vynechat were left out.
    QList<int>* Vynechano = nullptr;
    // The elements the caller reads, as paths below the root ("sekce1" with all it holds,
    // "sekce2/odpadSeq/bilanceSeq/mnozstviOdpadu"): with Vynechat or StavbaVPruchodu (Nacti)
    // and in Projdi an element is built only when it lies inside one of them or on the way
    // to one; any other is skipped in the stream with all it holds (the guards still read
    // it, nothing of it is built). The paths of Vynechat and Projdi must then lie on the
    // way to a known one. Empty: every element is built.
    QStringList Zname;
    // Filled when set: how many elements were skipped as unknown (each with its content).
    int* Neznamych = nullptr;
    // The longest text of one element, in characters (its text and CDATA nodes together,
    // also those between its children): what a value can be stored in or printed as. A
    // longer one is refused in the check pass, before anything of it is built: "hodnota
    // prvku sekce1/…/nazev je delší než 4 000 znaků …". 0 or less: no bound. Elements
    // whose local name is in DlouheTexty (an attached file's Base64 "data") are bounded
    // by the file's size alone.
    qint64 MaxTextu = 0;
    QStringList DlouheTexty;
    // Every text and attribute value only of characters that Windows-1250 (the product
    // database's character set) holds: a value the import would store otherwise (as "?")
    // is refused in the check pass with the element's path and the character: "hodnota
    // prvku sekce1/…/nazev obsahuje znak „Ø“ (U+00D8), který databáze (Windows-1250)
    // neuloží". A character the file's encoding cannot give (a lone surrogate of UTF-16,
    // read as U+FFFD) is refused alike.
    bool Win1250 = false;
    // The longest element that Projdi hands over, in characters of the file (its document
    // takes many times that); a longer one is refused. 0 or less: kVychoziMaxPrvek.
    qint64 MaxPrvek = 0;
    // For Projdi: paths below the root inside the elements at its paths
    // ("sekce3/tabulka2a3Seq/tabulka3/odpadList3Seq" inside "sekce3/tabulka2a3Seq"), whose
    // elements are handed over one at a time as they end, with the index pCesty.size() + j
    // of their path here, and left out of the element holding them. That element is then
    // handed over when it ends, after all its nested ones: a nested element lies in the
    // element of pCesty handed over next. Each nested element and what its element holds
    // beside them are bounded by MaxPrvek alike, so that one element of many nested ones
    // (a group of all its wastes) is never held whole. Elements at these paths outside the
    // elements walked are not handed over.
    QStringList Vnorene;
    // For Projdi: the document of all that is not at its paths (as Nacti with Vynechat
    // builds it, bounded alike) is built in the same pass and given here on the caller's
    // thread, twice: before the first element at a path with what came before it
    // (pCely false; not when there is no such element), and after the walk whole (pCely
    // true; not when the walk stopped early or failed).
    std::function<void(const QDomDocument& pHlava, bool pCely)> Hlava;
};

// The stream pass alone: raises EXmlSoubor for every refusal described above,
// ENelzeCist for a file that cannot be read; builds no document.
void Zkontroluj(const QString& pSoubor, const TVolby& pVolby = {});
// The checked file as a document; raises as Zkontroluj. With pVolby.Vynechat (or
// StavbaVPruchodu) the document holds at most kMaxPrvkuHlavy elements (a file with more is
// refused).
QDomDocument Nacti(const QString& pSoubor, const TVolby& pVolby = {});
// A text in memory (a downloaded map, an answer) through the same checks; pNazev names it
// in the messages where a file's path stands. TVolby::Vynechat is not used.
QDomDocument NactiData(const QByteArray& pData, const QString& pNazev, const TVolby& pVolby = {});
// The elements at pCesty (paths below the root, as TVolby::Vynechat) one at a time in the
// file's order, each the root element of a document of its own that lives for the call:
// pKazdy gets the index of the path and the element, false stops the walk. The file goes
// through the same checks again (it may have changed); raises as Zkontroluj, and for an
// element longer than pVolby.MaxPrvek. Of pVolby, Zname, Neznamych, MaxPrvek, Vnorene,
// Hlava, HodnotyMezer and (with it) JmenneProstory count.
// The file is read ahead by a thread of the walk's own (at most 80 elements and some
// 8 MB of the file ahead), or by the one Predcti began; pKazdy runs on the caller's thread.
void Projdi(const QString& pSoubor, const QStringList& pCesty,
            const std::function<bool(int pCesta, const QDomElement& pPrvek)>& pKazdy, const TVolby& pVolby = {});
// Begins the walk that Projdi(pSoubor, pCesty, …, pVolby) would make, reading ahead on its
// thread (up to some 2 MB of the file) while the caller does something else with the file
// (its recognition's check): a Projdi of the same file (unchanged since), paths and options
// (of Hlava only whether it is set) takes over what was read, its refusals included, as
// its own; any other Projdi drops it. One at a time: a new one drops the one before, and
// so does ZahodPredcteni. Begun, taken and dropped only on the thread of the application's
// events (a walk on another thread reads the file itself) and dropped
// (its thread stopped and joined, what it read freed) when the program next handles them,
// so that nothing is read or held while the program waits for the user; a file that
// cannot be opened begins nothing (the walk will say why).
void Predcti(const QString& pSoubor, const QStringList& pCesty, const TVolby& pVolby);
void ZahodPredcteni();
// Whether a reading begun ahead is held; how many walks took one over in this process.
bool JePredcteno();
qint64 PocetPrevzatych();
// The same without raising: false with the Czech message in pChyba.
bool ZkusNacti(const QString& pSoubor, QDomDocument& pDokument, QString* pChyba = nullptr,
               const TVolby& pVolby = {});

// How many passes over a file (Zkontroluj, Nacti, Projdi) the loader has begun in this
// process: what a caller's reading of a file costs, for measuring it.
qint64 PocetPruchodu();

// The Czech sentence for a parser's message of QXmlStreamReader (the English text
// of the parser as it gives it): "Invalid character reference." gives "neplatný odkaz na
// znak (&#…;)"; an unknown text gives a general sentence.
QString CeskyPopisChyby(const QString& pAnglicky);

// The size of a file as the user reads it: "1,5 MB", "820 kB", "12 bajtů".
QString VelikostTextem(qint64 pBajtu);
// The size to the byte: "268 435 457 bajtů" (where the rounded sizes of a file and of its
// limit would read alike).
QString PresnaVelikostTextem(qint64 pBajtu);

}  // namespace DAXmlSoubor
