// DAXmlSoubor: the checked loading of XML files written elsewhere.
#include "DAXmlSoubor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QXmlStreamReader>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "ActionGuard.h"
#include "Cp1250.h"
#include "DAlog.h"
#include "DAFormatSettings.h"
#include "XmlBudget.h"
#include "XmlTagGuard.h"

namespace DAXmlSoubor {

namespace {

std::atomic<qint64> g_maxVelikost{kVychoziMaxVelikost};
std::atomic<qint64> g_rezervaRozpoctu{kVychoziRezervaRozpoctu};
std::atomic<qint64> g_pruchodu{0};
std::atomic<qint64> g_prevzatych{0};

QString misto(int pRadek, int pSloupec) {
    return QStringLiteral("řádek %1, sloupec %2").arg(pRadek).arg(pSloupec);
}

[[noreturn]] void odmitni(const QString& pSoubor, const QXmlStreamReader& r, const QString& pCo) {
    const int radek = int(r.lineNumber()), sloupec = int(r.columnNumber());
    throw EXmlSoubor(QStringLiteral("Soubor '%1' nelze načíst: %2 (%3).").arg(pSoubor, pCo, misto(radek, sloupec)),
                     pSoubor, radek, sloupec);
}

[[noreturn]] void chybaParseru(const QString& pSoubor, const QString& pAnglicky, int pRadek, int pSloupec) {
    QString zprava = QStringLiteral("Soubor '%1' není platný XML dokument: %2 (%3).")
                         .arg(pSoubor, CeskyPopisChyby(pAnglicky), misto(pRadek, pSloupec));
    if (!pAnglicky.isEmpty()) zprava += QStringLiteral(" Původní hlášení: ") + pAnglicky;
    throw EXmlSoubor(zprava, pSoubor, pRadek, pSloupec);
}

// Opens the file for reading after its size was checked.
void otevri(QFile& f, const QString& pSoubor) {
    const QFileInfo fi(pSoubor);
    if (!fi.isFile())
        throw ENelzeCist(QStringLiteral("Soubor '%1' nelze otevřít: soubor neexistuje.").arg(pSoubor), pSoubor);
    const qint64 max = MaxVelikost();
    if (fi.size() > max) {
        // Rounded, a file just over the limit would read as large as the limit itself.
        QString velikost = VelikostTextem(fi.size()), limit = VelikostTextem(max);
        if (velikost == limit) {
            velikost += QStringLiteral(" (%1)").arg(PresnaVelikostTextem(fi.size()));
            limit += QStringLiteral(" (%1)").arg(PresnaVelikostTextem(max));
        }
        throw EXmlSoubor(QStringLiteral("Soubor je příliš velký: '%1' má %2, načíst lze soubor nejvýše o velikosti %3.")
                             .arg(pSoubor, velikost, limit),
                         pSoubor);
    }
    if (!f.open(QIODevice::ReadOnly))
        throw ENelzeCist(QStringLiteral("Soubor '%1' nelze otevřít: %2").arg(pSoubor, f.errorString()), pSoubor);
}

// A tag over the bounds of one tag (its attributes, its length) or an encoding the scan
// in front of the parser cannot follow.
[[noreturn]] void odmitniZnacku(const QString& pSoubor, const xmlguard::Finding& pNalez) {
    const int radek = int(pNalez.line), sloupec = int(pNalez.column);
    throw EXmlSoubor(QStringLiteral("Soubor '%1' nelze načíst: %2 (%3).")
                         .arg(pSoubor, xmlguard::describe(pNalez), misto(radek, sloupec)),
                     pSoubor, radek, sloupec);
}

// The document of a device that passed the check pass, parsed through the scan of tags
// again (Qt's parser has the same cost of a flood of attributes).
QDomDocument dokument(QIODevice& pZarizeni, const QString& pSoubor, const TVolby& pVolby) {
    QDomDocument doc;
    QString zprava;
    int radek = 0, sloupec = 0;
    xmlguard::GuardedDevice straz(&pZarizeni);
    const bool precten = doc.setContent(&straz, pVolby.JmenneProstory, &zprava, &radek, &sloupec);
    if (straz.scanner().failed()) odmitniZnacku(pSoubor, straz.scanner().finding());
    if (!precten) chybaParseru(pSoubor, zprava, radek, sloupec);
    return doc;
}

// The check pass: every token through the guards, then to pStavba (the builder of a
// document, may be empty) and to the caller's Pruchod. The parser reads the file through
// the scan of tags, which stops it short of a tag with too many attributes or too long
// (Qt's reader checks each attribute against all before it: N attributes cost N²).
void pruchod(QIODevice& f, const QString& pSoubor, const TVolby& pVolby, bool pPocitat = true,
             const std::function<void(const QXmlStreamReader&)>& pStavba = {}) {
    if (pPocitat) ++g_pruchodu;
    xmlguard::GuardedDevice straz(&f);
    QXmlStreamReader r(&straz);
    // With a builder the prefixes are checked when asked (HodnotyMezer's callers), the
    // elements are built under their qualified names all the same.
    r.setNamespaceProcessing(pVolby.JmenneProstory && (!pStavba || pVolby.HodnotyMezer));
    // What the document of the whole file takes, whichever part of it the caller builds:
    // a file is refused alike by every route.
    xmlguard::BuildBudget rozpocet(f.size(), RezervaRozpoctu(),
                                   pVolby.NasobekRozpoctu > 0 ? pVolby.NasobekRozpoctu : kNasobekRozpoctu);
    int hloubka = 0;
    // The text of the element open (TVolby::MaxTextu): its names from the root, the
    // characters of its text so far. The names stay when their elements end (otevrenych
    // counts the open ones): the next element of the same name at that depth, as a list's
    // elements follow each other, takes its name without a copy of its own.
    QStringList jmena;
    qsizetype otevrenych = 0;
    const auto podKorenem = [&] { return jmena.mid(1, qMax<qsizetype>(otevrenych - 1, 0)); };
    const auto cestaOtevrenych = [&] { return podKorenem().join(QLatin1Char('/')); };
    qint64 textu = 0;
    const bool meritTextu = pVolby.MaxTextu > 0;
    // pKde gives the place's words, asked only for a refusal (a path joined for every
    // token cost the import's reading a quarter of its time).
    const auto mimo1250 = [&](QStringView pHodnota, const auto& pKde) {
        for (qsizetype i = 0; i < pHodnota.size(); ++i) {
            const QChar c = pHodnota[i];
            if (c.unicode() < 0x80) continue;
            QString znak(c);
            char32_t kod = c.unicode();
            if (c.isHighSurrogate() && i + 1 < pHodnota.size() && pHodnota[i + 1].isLowSurrogate()) {
                znak += pHodnota[i + 1];
                kod = QChar::surrogateToUcs4(c, pHodnota[i + 1]);
            }
            if (kod > 0xFFFF || !cp1250::canEncode(znak))
                odmitni(pSoubor, r,
                        QStringLiteral("%1 obsahuje znak „%2“ (U+%3), který databáze (Windows-1250) neuloží")
                            .arg(pKde(), c.isSurrogate() && kod <= 0xFFFF ? QStringLiteral("?") : znak,
                                 QString::number(uint(kod), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
        }
    };
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::Invalid) break;
        if (pVolby.Win1250) {
            const auto kde = [&] {
                return QStringLiteral("hodnota prvku %1").arg(
                    (podKorenem() +
                     (t == QXmlStreamReader::StartElement ? QStringList{r.name().toString()} : QStringList{}))
                        .join(QLatin1Char('/')));
            };
            if (t == QXmlStreamReader::Characters && !r.isWhitespace()) mimo1250(r.text(), kde);
            if (t == QXmlStreamReader::StartElement) {
                // Read in place: the reader's list not copied for the loop.
                const QXmlStreamAttributes atributy = r.attributes();
                for (const QXmlStreamAttribute& a : atributy)
                    mimo1250(a.value(), [&] { return kde() + QStringLiteral(" (atribut %1)").arg(a.qualifiedName().toString()); });
            }
        }
        if (meritTextu || pVolby.Win1250) {
            if (t == QXmlStreamReader::StartElement) {
                if (otevrenych >= jmena.size() || jmena[otevrenych] != r.name()) {
                    jmena.resize(otevrenych);
                    jmena << r.name().toString();
                }
                ++otevrenych;
                textu = 0;
            } else if (t == QXmlStreamReader::EndElement) {
                if (otevrenych > 0) --otevrenych;
                textu = 0;
            } else if (meritTextu && t == QXmlStreamReader::Characters && (r.isCDATA() || !r.isWhitespace()) &&
                       otevrenych > 0 && !pVolby.DlouheTexty.contains(jmena[otevrenych - 1])) {
                textu += r.text().size();
                if (textu > pVolby.MaxTextu)
                    odmitni(pSoubor, r,
                            QStringLiteral("hodnota prvku %1 je delší než %2 znaků, vytisknout ani uložit nelze "
                                           "hodnotu delší")
                                .arg(cestaOtevrenych(),
                                     DAFormatSettings::FormatFloat(double(pVolby.MaxTextu), 0, true)));
            }
        }
        if (t == QXmlStreamReader::DTD)
            odmitni(pSoubor, r,
                    QStringLiteral("obsahuje definici typu dokumentu (<!DOCTYPE …>), kterou soubory hlášení "
                                   "obsahovat nesmějí"));
        if (t == QXmlStreamReader::StartElement && ++hloubka > kMaxHloubka)
            odmitni(pSoubor, r, QStringLiteral("prvky jsou vnořeny hlouběji než %1 úrovní").arg(kMaxHloubka));
        if (t == QXmlStreamReader::EndElement) --hloubka;
        if (!rozpocet.charge(r)) odmitni(pSoubor, r, rozpocet.describe(QStringLiteral("souboru")));
        if (pStavba) pStavba(r);
        if (pVolby.Pruchod) pVolby.Pruchod(r);
    }
    if (straz.scanner().failed()) odmitniZnacku(pSoubor, straz.scanner().finding());
    if (r.hasError()) {
        if (f.size() == 0)
            throw EXmlSoubor(QStringLiteral("Soubor '%1' není platný XML dokument: soubor je prázdný.").arg(pSoubor),
                             pSoubor);
        chybaParseru(pSoubor, r.errorString(), int(r.lineNumber()), int(r.columnNumber()));
    }
}

// The paths below the root as lists of names.
QList<QStringList> kroky(const QStringList& pCesty) {
    QList<QStringList> out;
    for (const QString& c : pCesty) out << c.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return out;
}

// Which elements the caller knows (TVolby::Zname), followed along the stream: an element
// is known when its path lies inside a known path or on the way to one; an unknown one is
// skipped with all it holds.
class TZname {
  public:
    TZname(const QStringList& pCesty, int* pNeznamych) : m_cesty(kroky(pCesty)), m_neznamych(pNeznamych) {
        if (m_neznamych) *m_neznamych = 0;
    }

    // True when the current token belongs to a skipped element (its start and end tags
    // included). Called for every token, in the order of the stream.
    bool preskocit(const QXmlStreamReader& r) {
        if (m_cesty.isEmpty()) return false;
        if (r.isStartElement()) {
            ++m_hloubka;
            if (m_preskocOd || m_znamyOd || m_hloubka == 1) return m_preskocOd != 0;
            m_jmena.append(r.qualifiedName().toString());
            bool naCeste = false;
            for (const QStringList& k : std::as_const(m_cesty)) {
                if (k.size() < m_jmena.size()) continue;
                bool shoda = true;
                for (qsizetype j = 0; j < m_jmena.size() && shoda; ++j) shoda = k[j] == m_jmena[j];
                if (!shoda) continue;
                if (k.size() == m_jmena.size()) {
                    m_znamyOd = m_hloubka;  // all it holds is known
                    return false;
                }
                naCeste = true;
            }
            if (naCeste) return false;
            m_preskocOd = m_hloubka;
            if (m_neznamych) ++*m_neznamych;
            return true;
        }
        if (r.isEndElement()) {
            const bool preskoceny = m_preskocOd != 0;
            if (m_hloubka == m_preskocOd) m_preskocOd = 0;
            if (m_hloubka == m_znamyOd) m_znamyOd = 0;
            if (!m_preskocOd && !m_znamyOd && m_hloubka > 1 && m_jmena.size() == m_hloubka - 1) m_jmena.removeLast();
            --m_hloubka;
            return preskoceny;
        }
        return m_preskocOd != 0;
    }

  private:
    QList<QStringList> m_cesty;
    int* m_neznamych;
    QStringList m_jmena;  // the open elements below the root, down to the first known or skipped one
    int m_hloubka = 0;
    int m_preskocOd = 0;  // the depth of the element being skipped, 0 outside
    int m_znamyOd = 0;    // the depth of the known element being read, 0 outside
};

// Builds a document from the tokens of a stream as the document parser does without
// namespaces: texts of white space alone left out, CDATA kept as such, except that texts
// and CDATA sections next to each other become one text (the same text of the element
// as the parser's nodes give, in one node: a flood of them would otherwise take some 30
// times its bytes), and that comments and processing instructions are not built (the
// import and the envelopes read neither; the XML declaration is kept): the texts around a
// comment are then next to each other and one text too. With HodnotyMezer (the parts the
// reader's print forms read as they read a whole document of the document parser, where
// a comment makes an element hold something) they are built. Tracks the path
// of the open elements, so that the elements at some paths can be left out of it or
// handed over one at a time.
class TStavba {
  public:
    explicit TStavba(const QStringList& pCesty, bool pHodnotyMezer = false)
        : m_cesty(kroky(pCesty)), m_hodnotyMezer(pHodnotyMezer) {
        for (const QStringList& k : std::as_const(m_cesty)) m_nejdelsi = qMax(m_nejdelsi, int(k.size()) + 1);
    }

    // The index of the path the element just opened stands at, -1 when none.
    int cestaOtevreneho() const {
        if (m_hloubka != int(m_otevrene.size())) return -1;  // deeper than any path
        for (int i = 0; i < m_cesty.size(); ++i) {
            const QStringList& k = m_cesty[i];
            if (k.size() + 1 != m_otevrene.size()) continue;
            bool stejna = true;
            for (qsizetype j = 0; j < k.size() && stejna; ++j) stejna = k[j] == m_otevrene[j + 1];
            if (stejna) return i;
        }
        return -1;
    }

    // Into pDoc below pKam (a null node: at the document's level), from the current token.
    void token(const QXmlStreamReader& r, QDomDocument& pDoc, QDomNode& pKam) {
        const auto pridej = [&](const QDomNode& n) { return pKam.isNull() ? pDoc.appendChild(n) : pKam.appendChild(n); };
        // What is not built does not part the texts around it.
        const QXmlStreamReader::TokenType t = r.tokenType();
        const bool nestavene =
            !m_hodnotyMezer && (t == QXmlStreamReader::Comment || t == QXmlStreamReader::ProcessingInstruction);
        if (t != QXmlStreamReader::Characters && !nestavene) m_text.clear();
        switch (r.tokenType()) {
            case QXmlStreamReader::StartDocument: {
                // The declaration as the document parser keeps it.
                if (r.documentVersion().isEmpty()) break;
                QString data = QStringLiteral("version='%1'").arg(r.documentVersion().toString());
                if (!r.documentEncoding().isEmpty())
                    data += QStringLiteral(" encoding='%1'").arg(r.documentEncoding().toString());
                if (r.isStandaloneDocument()) data += QStringLiteral(" standalone='yes'");
                pridej(pDoc.createProcessingInstruction(QStringLiteral("xml"), data));
                break;
            }
            case QXmlStreamReader::StartElement: {
                m_mezery.clear();
                m_list = true;
                // The reader's parts (HodnotyMezer, namespaces processed) name a prefixed
                // element as the document parser does: by its local name, prefix and
                // namespace beside it, so that a form finds "ns:sekce1" as "sekce1" on every road.
                QDomElement e = m_hodnotyMezer && !r.namespaceUri().isEmpty()
                                    ? pDoc.createElementNS(r.namespaceUri().toString(), r.qualifiedName().toString())
                                    : pDoc.createElement(r.qualifiedName().toString());
                const QXmlStreamAttributes atributy = r.attributes();
                for (const QXmlStreamAttribute& a : atributy)
                    e.setAttribute(a.qualifiedName().toString(), a.value().toString());
                pKam = pridej(e);
                break;
            }
            case QXmlStreamReader::EndElement:
                // A value of blanks alone on one line is a value given (TVolby::HodnotyMezer).
                if (m_hodnotyMezer && m_list && !m_mezery.isEmpty() && !pKam.hasChildNodes() &&
                    !m_mezery.contains(QLatin1Char('\n')) && !m_mezery.contains(QLatin1Char('\r')))
                    pKam.appendChild(pDoc.createTextNode(m_mezery));
                m_mezery.clear();
                m_list = false;
                pKam = pKam.parentNode();
                if (pKam.isDocument()) pKam = QDomNode();
                break;
            case QXmlStreamReader::Characters:
                if (r.isWhitespace()) {
                    if (m_list) m_mezery += r.text();
                } else {
                    m_list = false;
                }
                if (!r.isCDATA() && r.isWhitespace()) break;
                if (m_text.isNull()) {
                    m_text = pridej(r.isCDATA() ? QDomNode(pDoc.createCDATASection(r.text().toString()))
                                                : QDomNode(pDoc.createTextNode(r.text().toString())));
                } else {
                    if (m_text.isCDATASection()) {
                        // Joined with what follows it, a CDATA section becomes a text.
                        const QDomNode text = pDoc.createTextNode(m_text.nodeValue());
                        m_text.parentNode().replaceChild(text, m_text);
                        m_text = text;
                    }
                    m_text.toCharacterData().appendData(r.text().toString());
                }
                break;
            case QXmlStreamReader::Comment:
                if (m_hodnotyMezer) pridej(pDoc.createComment(r.text().toString()));
                break;
            case QXmlStreamReader::ProcessingInstruction:
                if (m_hodnotyMezer)
                    pridej(pDoc.createProcessingInstruction(r.processingInstructionTarget().toString(),
                                                         r.processingInstructionData().toString()));
                break;
            default:
                break;
        }
    }

    // Keeps the path of the open elements (their names as deep as the longest path goes).
    void cesta(const QXmlStreamReader& r) {
        if (r.isStartElement() && m_hloubka++ < m_nejdelsi) m_otevrene.append(r.qualifiedName().toString());
        if (r.isEndElement() && m_hloubka > 0 && --m_hloubka < int(m_otevrene.size())) m_otevrene.removeLast();
    }
    int hloubka() const { return m_hloubka; }

  private:
    QList<QStringList> m_cesty;
    bool m_hodnotyMezer;
    // The blanks of the element opened last while it holds nothing else (m_list).
    QString m_mezery;
    bool m_list = false;
    int m_nejdelsi = 0;  // the length of the longest path, its root included
    QStringList m_otevrene;
    int m_hloubka = 0;
    // The text or CDATA section the last tokens built, while texts follow it.
    QDomNode m_text;
};

// The document of the whole text built in the check pass itself, as the document parser
// builds it without namespaces (see TStavba): one reading of the text, not two.
QDomDocument celyVPruchodu(QIODevice& f, const QString& pSoubor, const TVolby& pVolby) {
    QDomDocument doc;
    QDomNode kam;
    TStavba stavba({});
    pruchod(f, pSoubor, pVolby, true, [&](const QXmlStreamReader& r) { stavba.token(r, doc, kam); });
    return doc;
}

struct TPreklad {
    const char* vzor;  // the English text as a pattern; its captures fill %1, %2
    const char* cesky;
};

// The texts of QXmlStreamReader (and of the document parser over it).
const TPreklad kPreklady[] = {
    {"^Unexpected '(.*)'\\.$", "neočekávaný obsah '%1'"},
    {"^Expected (.*), but got '(.*)'\\.$", "očekáváno %1, v souboru je '%2'"},
    {"^Invalid character reference\\.$", "neplatný odkaz na znak (&#…;)"},
    {"^Encountered incorrectly encoded content\\.$",
     "obsah není zapsán v kódování, které soubor uvádí (nebo v UTF-8, když žádné neuvádí)"},
    {"^Opening and ending tag mismatch\\.$", "počáteční a koncová značka prvku si neodpovídají"},
    {"^Extra content at end of document\\.$", "za koncem kořenového prvku následuje další obsah"},
    {"^Premature end of document\\.$", "dokument předčasně končí (některý prvek není uzavřen)"},
    {"^Invalid XML character\\.$", "znak, který XML nepřipouští"},
    {"^Invalid XML name\\.$", "neplatný název prvku nebo atributu"},
    {"^Invalid entity value\\.$", "neplatná hodnota entity"},
    {"^Sequence '\\]\\]>' not allowed in content\\.$", "posloupnost ']]>' se v textu nesmí vyskytovat"},
    {"^Namespace prefix '(.*)' not declared$", "předpona jmenného prostoru '%1' není deklarována"},
    {"^Illegal namespace declaration\\.$", "neplatná deklarace jmenného prostoru"},
    {"^Attribute '(.*)' redefined\\.$", "atribut '%1' je u prvku uveden vícekrát"},
    {"^Invalid XML version string\\.$", "neplatná verze XML v deklaraci"},
    {"^Unsupported XML version\\.$", "nepodporovaná verze XML"},
    {"^(.*) is an invalid encoding name\\.$", "'%1' není platný název kódování"},
    {"^Encoding (.*) is unsupported$", "kódování %1 není podporováno"},
    {"^Standalone accepts only yes or no\\.$", "atribut standalone deklarace XML připouští jen yes nebo no"},
    {"^The standalone pseudo attribute must appear after the encoding\\.$",
     "atribut standalone deklarace XML musí následovat za kódováním"},
    {"^Invalid attribute in XML declaration\\.$", "neplatný atribut v deklaraci XML"},
    {"^Entity '(.*)' not declared\\.$", "entita '%1' není deklarována"},
    {"^Reference to unparsed entity '(.*)'\\.$", "odkaz na nezpracovatelnou entitu '%1'"},
    {"^Reference to external entity '(.*)' in attribute value\\.$", "odkaz na vnější entitu '%1' v hodnotě atributu"},
    {"^Self-referencing entity detected\\.$", "entita odkazuje sama na sebe"},
    {"^Entity expands to more characters than the entity expansion limit\\.$", "entita se rozvíjí do příliš dlouhého textu"},
    {"^Invalid document\\.$", "neplatný dokument"},
    {"^Expected character data\\.$", "očekáván text"},
    {"^Start tag expected\\.$", "očekáván počáteční prvek"},
    {"^(.*) is an invalid processing instruction name\\.$", "'%1' není platný název instrukce pro zpracování"},
    {"^Invalid processing instruction name\\.$", "neplatný název instrukce pro zpracování"},
    {"^(.*) is an invalid PUBLIC identifier\\.$", "'%1' není platný veřejný identifikátor"},
    {"^Unexpected character '(.*)' in public id literal\\.$", "neočekávaný znak '%1' ve veřejném identifikátoru"},
};

}  // namespace

qint64 PocetPruchodu() {
    return g_pruchodu.load();
}

qint64 MaxVelikost() {
    return g_maxVelikost.load();
}

void NastavMaxVelikost(qint64 pBajtu) {
    g_maxVelikost.store(pBajtu > 0 ? pBajtu : kVychoziMaxVelikost);
}

qint64 RezervaRozpoctu() {
    return g_rezervaRozpoctu.load();
}

void NastavRezervuRozpoctu(qint64 pBajtu) {
    g_rezervaRozpoctu.store(pBajtu >= 0 ? pBajtu : kVychoziRezervaRozpoctu);
}

QString VelikostTextem(qint64 pBajtu) {
    const auto cislo = [](double v) {
        return DAFormatSettings::FormatFloat(v, v < 10 ? 1 : 0, true);
    };
    if (pBajtu >= 1024 * 1024) return cislo(double(pBajtu) / (1024 * 1024)) + QStringLiteral(" MB");
    if (pBajtu >= 1024) return cislo(double(pBajtu) / 1024) + QStringLiteral(" kB");
    return PresnaVelikostTextem(pBajtu);
}

QString PresnaVelikostTextem(qint64 pBajtu) {
    return DAFormatSettings::FormatFloat(double(pBajtu), 0, true) +
           (pBajtu == 1 ? QStringLiteral(" bajt") : pBajtu >= 2 && pBajtu <= 4 ? QStringLiteral(" bajty")
                                                                                : QStringLiteral(" bajtů"));
}

QString CeskyPopisChyby(const QString& pAnglicky) {
    const QString text = pAnglicky.trimmed();
    for (const TPreklad& p : kPreklady) {
        const QRegularExpression re(QString::fromLatin1(p.vzor));
        const QRegularExpressionMatch m = re.match(text);
        if (!m.hasMatch()) continue;
        QString cesky = QString::fromUtf8(p.cesky);
        if (m.lastCapturedIndex() >= 1) {
            // An empty capture is a character the parser could not show (a NUL, the end).
            const QString prvni = m.captured(1).isEmpty() ? QStringLiteral("(konec nebo neplatný znak)") : m.captured(1);
            cesky = m.lastCapturedIndex() >= 2 ? cesky.arg(prvni, m.captured(2)) : cesky.arg(prvni);
        }
        return cesky;
    }
    return QStringLiteral("dokument není správně utvořen");
}

void Zkontroluj(const QString& pSoubor, const TVolby& pVolby) {
    QFile f(pSoubor);
    otevri(f, pSoubor);
    pruchod(f, pSoubor, pVolby);
}

QDomDocument Nacti(const QString& pSoubor, const TVolby& pVolby) {
    QFile f(pSoubor);
    otevri(f, pSoubor);
    if (!pVolby.Vynechat.isEmpty() || pVolby.StavbaVPruchodu) {
        // Built in the check pass itself, the elements at the paths left out.
        QDomDocument doc;
        QDomNode kam;
        TStavba stavba(pVolby.Vynechat, pVolby.HodnotyMezer);
        TZname zname(pVolby.Zname, pVolby.Neznamych);
        int vynechanoOd = 0;  // depth of the element being left out, 0 outside
        int prvku = 0;        // elements built
        int komentaru = 0;    // comments and instructions built
        if (pVolby.Vynechano) *pVolby.Vynechano = QList<int>(pVolby.Vynechat.size(), 0);
        pruchod(f, pSoubor, pVolby, true, [&](const QXmlStreamReader& r) {
            const bool neznamy = zname.preskocit(r);
            stavba.cesta(r);
            if (neznamy) return;
            if (vynechanoOd == 0 && r.isStartElement()) {
                const int i = stavba.cestaOtevreneho();
                if (i >= 0) {
                    vynechanoOd = stavba.hloubka();
                    if (pVolby.Vynechano) ++(*pVolby.Vynechano)[i];
                } else if (++prvku > kMaxPrvkuHlavy) {
                    odmitni(pSoubor, r,
                            QStringLiteral("hlášení má mimo své seznamy více než %1 prvků")
                                .arg(DAFormatSettings::FormatFloat(kMaxPrvkuHlavy, 0, true)));
                }
            }
            // The comments and instructions a head keeps (HodnotyMezer) are nodes of their
            // own, bounded alike: a flood of them would take some 27 times its bytes.
            if (vynechanoOd == 0 && pVolby.HodnotyMezer && (r.isComment() || r.isProcessingInstruction()) &&
                ++komentaru > kMaxPrvkuHlavy)
                odmitni(pSoubor, r,
                        QStringLiteral("hlášení má mimo své seznamy více než %1 komentářů a pokynů")
                            .arg(DAFormatSettings::FormatFloat(kMaxPrvkuHlavy, 0, true)));
            if (vynechanoOd == 0) stavba.token(r, doc, kam);
            if (vynechanoOd > 0 && r.isEndElement() && stavba.hloubka() < vynechanoOd) vynechanoOd = 0;
        });
        return doc;
    }
    if (!pVolby.JmenneProstory) return celyVPruchodu(f, pSoubor, pVolby);
    pruchod(f, pSoubor, pVolby);
    if (!f.seek(0))
        throw ENelzeCist(QStringLiteral("Soubor '%1' nelze přečíst: %2").arg(pSoubor, f.errorString()), pSoubor);
    // The file was checked as a whole: what the document parser still refuses is a file
    // changed meanwhile.
    return dokument(f, pSoubor, pVolby);
}

QDomDocument NactiData(const QByteArray& pData, const QString& pNazev, const TVolby& pVolby) {
    const qint64 max = MaxVelikost();
    if (pData.size() > max)
        throw EXmlSoubor(QStringLiteral("Soubor je příliš velký: '%1' má %2, načíst lze soubor nejvýše o velikosti %3.")
                             .arg(pNazev, VelikostTextem(pData.size()), VelikostTextem(max)),
                         pNazev);
    QBuffer b;
    b.setData(pData);
    b.open(QIODevice::ReadOnly);
    if (!pVolby.JmenneProstory) return celyVPruchodu(b, pNazev, pVolby);
    pruchod(b, pNazev, pVolby);
    b.seek(0);
    return dokument(b, pNazev, pVolby);
}

namespace {

// The walk's reading (Projdi): a thread of its own reads the file and builds the elements
// while the caller's thread handles them in the file's order, so that the reading of a
// large report overlaps its import. They are handed over in batches of kDavka (a thread
// woken for each element would cost more than the element), at most kDavek batches and
// kZnakuNaCeste characters of the file on the way (one batch at least), so the memory stays
// bounded whatever the file's size; a batch goes once it holds kZnakuDavky characters. A
// reading begun ahead (Predcti), before a caller takes it, goes on up to kZnakuPredem
// characters of the file however many batches they make. An element's document is in one
// thread's hands at a time, and the reader also frees the documents the caller is done
// with (their memory is its thread's). An error of the file reaches the caller after the
// elements before it, as when read in turn. However it ends, the thread is stopped and
// joined before the file and the queue go.
struct TDavka {
    std::vector<std::pair<int, QDomDocument>> prvky;
    qint64 znaku = 0;  // the characters of the file its elements took
};
constexpr size_t kDavka = 16, kDavek = 4;
constexpr int kZacatekHlavy = -1, kCelaHlava = -2;  // the places of the head among the elements
constexpr qint64 kZnakuDavky = qint64(1) << 20, kZnakuNaCeste = qint64(8) << 20, kZnakuPredem = qint64(2) << 20;

// What a walk reads and how: a reading begun ahead serves a walk of the same.
struct TKlicCteni {
    QString soubor;  // the canonical path
    qint64 velikost = -1;
    QDateTime zmena;
    QStringList cesty, zname, vnorene, dlouheTexty;
    bool jmenneProstory = false, hodnotyMezer = false, win1250 = false, hlava = false;
    int nasobek = 0;
    qint64 maxTextu = 0, maxPrvek = 0, maxVelikost = 0, rezerva = 0;

    TKlicCteni(const QString& pSoubor, const QStringList& pCesty, const TVolby& v) {
        const QFileInfo fi(pSoubor);
        soubor = fi.canonicalFilePath();
        velikost = fi.size();
        zmena = fi.lastModified();
        cesty = pCesty;
        zname = v.Zname;
        vnorene = v.Vnorene;
        dlouheTexty = v.DlouheTexty;
        jmenneProstory = v.JmenneProstory;
        hodnotyMezer = v.HodnotyMezer;
        win1250 = v.Win1250;
        hlava = bool(v.Hlava);
        nasobek = v.NasobekRozpoctu;
        maxTextu = v.MaxTextu;
        maxPrvek = v.MaxPrvek;
        maxVelikost = MaxVelikost();
        rezerva = RezervaRozpoctu();
    }
    bool operator==(const TKlicCteni& o) const {
        return !soubor.isEmpty() && soubor == o.soubor && velikost == o.velikost && zmena == o.zmena &&
               cesty == o.cesty && zname == o.zname && vnorene == o.vnorene && dlouheTexty == o.dlouheTexty &&
               jmenneProstory == o.jmenneProstory && hodnotyMezer == o.hodnotyMezer && win1250 == o.win1250 &&
               hlava == o.hlava && nasobek == o.nasobek && maxTextu == o.maxTextu && maxPrvek == o.maxPrvek &&
               maxVelikost == o.maxVelikost && rezerva == o.rezerva;
    }
};

class TCteni {
  public:
    // Opens the file (raises as Projdi) and begins reading it. pPredem: begun ahead, no
    // walk yet (counted as a pass when a walk takes it: one dropped was no caller's reading).
    TCteni(const QString& pSoubor, const QStringList& pCesty, const TVolby& pVolby, bool pPredem)
        : m_klic(pSoubor, pCesty, pVolby), m_soubor(pSoubor), m_cesty(pCesty), m_volby(pVolby),
          m_sHlavou(bool(pVolby.Hlava)), m_predem(pPredem), m_f(pSoubor) {
        // The caller's functions and counters are not the thread's.
        m_volby.Pruchod = nullptr;
        m_volby.Hlava = nullptr;
        m_volby.Neznamych = nullptr;
        m_volby.Vynechano = nullptr;
        m_q.prevzato = !pPredem;
        otevri(m_f, pSoubor);
        if (!pPredem) ++g_pruchodu;
        m_t = std::thread([this] { cti(); });
    }
    ~TCteni() { zastav(); }
    // Stops the reading and waits for its thread.
    void zastav() {
        if (!m_t.joinable()) return;
        {
            const std::lock_guard<std::mutex> l(m_q.m);
            m_q.dost = true;
        }
        m_q.zmena.notify_all();
        m_t.join();
    }
    TCteni(const TCteni&) = delete;
    TCteni& operator=(const TCteni&) = delete;

    const TKlicCteni& klic() const { return m_klic; }
    // A walk takes the reading begun ahead: the bounds of a walk from now on.
    void prevezmi() {
        if (m_predem) {
            ++g_pruchodu;
            ++g_prevzatych;
        }
        m_predem = false;
        {
            const std::lock_guard<std::mutex> l(m_q.m);
            m_q.prevzato = true;
        }
        m_q.zmena.notify_all();
    }
    // The next batch into pDavka; false at the end of the reading; raises its error.
    bool dalsi(TDavka& pDavka) {
        {
            std::unique_lock<std::mutex> l(m_q.m);
            m_q.zmena.wait(l, [&] { return !m_q.davky.empty() || m_q.precteno; });
            if (m_q.davky.empty()) {
                if (m_q.chyba) std::rethrow_exception(m_q.chyba);
                return false;
            }
            pDavka = std::move(m_q.davky.front());
            m_q.davky.pop_front();
            m_q.znaku -= pDavka.znaku;
        }
        m_q.zmena.notify_all();
        return true;
    }
    // A batch handled, for the reader to free.
    void hotova(TDavka&& pDavka) {
        const std::lock_guard<std::mutex> l(m_q.m);
        m_q.hotove.push_back(std::move(pDavka));
    }
    // The elements skipped as unknown; once the reading was stopped (the thread joined).
    int neznamych() const { return m_neznamych; }

  private:
    void cti() {
        const qint64 maxPrvek = m_volby.MaxPrvek > 0 ? m_volby.MaxPrvek : kVychoziMaxPrvek;
        TDavka davka;
        std::vector<TDavka> uvolnit;
        // Hands the batch over once there is room (false: the caller wants no more).
        const auto predej = [&] {
            {
                std::unique_lock<std::mutex> l(m_q.m);
                m_q.zmena.wait(l, [&] {
                    return m_q.dost || m_q.davky.empty() ||
                           (m_q.prevzato ? m_q.davky.size() < kDavek && m_q.znaku + davka.znaku <= kZnakuNaCeste
                                         : m_q.znaku + davka.znaku <= kZnakuPredem);
                });
                if (m_q.dost) return false;
                m_q.znaku += davka.znaku;
                m_q.davky.push_back(std::move(davka));
                uvolnit.swap(m_q.hotove);
            }
            m_q.zmena.notify_all();
            davka = TDavka();
            davka.prvky.reserve(kDavka);
            uvolnit.clear();
            return true;
        };
        try {
            const int cest = int(m_cesty.size());  // the paths after them are the nested ones
            TStavba stavba(m_cesty + m_volby.Vnorene, m_volby.HodnotyMezer);
            TZname zname(m_volby.Zname, &m_neznamych);
            QDomDocument kus;
            QDomNode kam;
            // The document of the rest, when asked for.
            const bool sHlavou = m_sHlavou;
            QDomDocument hlava;
            QDomNode kamHlavy;
            int prvkuHlavy = 0;
            bool zacatekHlavy = false;  // what came before the first element was handed over
            int cesta = -1, od = 0;  // the path of the element being built and its depth
            qint64 zacatek = 0;      // where it began in the file
            // The nested element being built inside it (TVolby::Vnorene): its path, its depth
            // (0 outside one), where it began; and the characters its element's nested ones took.
            QDomDocument vnorenyKus;
            QDomNode kamVnoreneho;
            int vnoreny = -1, vnorenyOd = 0;
            qint64 zacatekVnoreneho = 0, znakuVnorenych = 0;
            // The element ended is in the batch: handed over once the batch is full.
            const auto pridano = [&](int pCesta, QDomDocument& pKus, QDomNode& pKam, qint64 pZnaku) {
                davka.prvky.emplace_back(pCesta, pKus);
                davka.znaku += pZnaku;
                pKus = QDomDocument();
                pKam = QDomNode();
                if ((davka.prvky.size() >= kDavka || davka.znaku >= kZnakuDavky) && !predej()) throw TKonec{};
            };
            const auto prilisDlouhy = [&](const QXmlStreamReader& r, const QString& pCesta) {
                odmitni(m_soubor, r,
                        QStringLiteral("prvek %1 je delší než %2, načíst lze prvek nejvýše o této velikosti")
                            .arg(pCesta, VelikostTextem(maxPrvek)));
            };
            qint64 konecMinuleho = 0;  // where the token before ended: where this one began
            davka.prvky.reserve(kDavka);
            TVolby kontrola;  // the walk's own check: the caller's Pruchod is not called from this thread
            kontrola.JmenneProstory = m_volby.JmenneProstory;
            kontrola.HodnotyMezer = m_volby.HodnotyMezer;
            kontrola.NasobekRozpoctu = m_volby.NasobekRozpoctu;
            kontrola.MaxTextu = m_volby.MaxTextu;
            kontrola.Win1250 = m_volby.Win1250;
            kontrola.DlouheTexty = m_volby.DlouheTexty;
            pruchod(m_f, m_soubor, kontrola, false, [&](const QXmlStreamReader& r) {
                const qint64 zacatekTokenu = std::exchange(konecMinuleho, r.characterOffset());
                const bool neznamy = zname.preskocit(r);
                stavba.cesta(r);
                if (od == 0 && r.isStartElement() && !neznamy) {
                    cesta = stavba.cestaOtevreneho();
                    if (cesta >= cest) cesta = -1;  // a nested path counts inside its element only
                    if (cesta >= 0) {
                        od = stavba.hloubka();
                        zacatek = zacatekTokenu;
                        znakuVnorenych = 0;
                        if (sHlavou && !zacatekHlavy) {
                            zacatekHlavy = true;
                            davka.prvky.emplace_back(kZacatekHlavy, hlava.cloneNode(true).toDocument());
                        }
                    } else if (sHlavou && ++prvkuHlavy > kMaxPrvkuHlavy) {
                        odmitni(m_soubor, r,
                                QStringLiteral("hlášení má mimo své seznamy více než %1 prvků")
                                    .arg(DAFormatSettings::FormatFloat(kMaxPrvkuHlavy, 0, true)));
                    }
                }
                if (od == 0) {
                    if (sHlavou && !neznamy) stavba.token(r, hlava, kamHlavy);
                    return;
                }
                if (vnorenyOd == 0 && r.isStartElement() && !neznamy && stavba.hloubka() > od) {
                    const int j = stavba.cestaOtevreneho();
                    if (j >= cest) {
                        vnoreny = j;
                        vnorenyOd = stavba.hloubka();
                        zacatekVnoreneho = zacatekTokenu;
                    }
                }
                if (vnorenyOd > 0) {
                    const qint64 znaku = r.characterOffset() - zacatekVnoreneho;
                    if (znaku > maxPrvek) prilisDlouhy(r, m_volby.Vnorene.value(vnoreny - cest));
                    if (!neznamy) stavba.token(r, vnorenyKus, kamVnoreneho);
                    if (r.isEndElement() && stavba.hloubka() < vnorenyOd) {
                        vnorenyOd = 0;
                        znakuVnorenych += znaku;
                        pridano(vnoreny, vnorenyKus, kamVnoreneho, znaku);
                    }
                    return;
                }
                const qint64 znaku = r.characterOffset() - zacatek - znakuVnorenych;
                if (znaku > maxPrvek) prilisDlouhy(r, m_cesty.value(cesta));
                if (!neznamy) stavba.token(r, kus, kam);
                if (r.isEndElement() && stavba.hloubka() < od) {
                    od = 0;
                    pridano(cesta, kus, kam, znaku);
                }
            });
            if (sHlavou) davka.prvky.emplace_back(kCelaHlava, hlava);
            if (!davka.prvky.empty()) predej();
        } catch (const TKonec&) {
            // the caller had enough
        } catch (...) {
            // The elements read before the fault go to the caller first.
            const std::lock_guard<std::mutex> l(m_q.m);
            if (!davka.prvky.empty() && !m_q.dost) m_q.davky.push_back(std::move(davka));
            m_q.chyba = std::current_exception();
        }
        {
            const std::lock_guard<std::mutex> l(m_q.m);
            m_q.precteno = true;
        }
        m_q.zmena.notify_all();
        // What the caller still holds is freed with the reading, after the caller let go of it.
    }

    struct TFronta {
        std::mutex m;
        std::condition_variable zmena;
        std::deque<TDavka> davky;
        qint64 znaku = 0;            // the characters of the batches on the way
        std::vector<TDavka> hotove;  // batches handled, for the reader to free
        std::exception_ptr chyba;    // what stopped the reading
        bool precteno = false;       // the reading ended (at the end of the file or on an error)
        bool dost = false;           // the caller wants no more elements
        bool prevzato = false;       // a walk reads it (not only begun ahead)
    };
    struct TKonec {};

    const TKlicCteni m_klic;
    const QString m_soubor;
    const QStringList m_cesty;
    TVolby m_volby;
    const bool m_sHlavou;
    bool m_predem;
    QFile m_f;
    TFronta m_q;
    int m_neznamych = 0;  // the thread's until it is joined
    std::thread m_t;
};

// The reading begun ahead (one at most) and the number of the last one begun.
std::mutex g_predemMutex;
std::unique_ptr<TCteni> g_predem;
quint64 g_predemCislo = 0;

// Takes the reading begun ahead out of its place when pCislo is its number (0: whichever).
std::unique_ptr<TCteni> vezmiPredem(quint64 pCislo = 0) {
    const std::lock_guard<std::mutex> l(g_predemMutex);
    if (pCislo != 0 && pCislo != g_predemCislo) return nullptr;
    return std::move(g_predem);
}

void zahodPredem() {
    vezmiPredem();  // stopped and joined here, outside the lock
}

// A reading begun ahead is begun, taken and dropped on the thread of the application's
// events only (a walk of another thread leaves it as it is).
bool naVlaknuUdalosti() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

void Predcti(const QString& pSoubor, const QStringList& pCesty, const TVolby& pVolby) {
    // Dropped when the program next handles its events: nothing is held while it waits
    // for the user (a thread without the application's events begins nothing ahead).
    if (!naVlaknuUdalosti()) return;
    zahodPredem();
    QCoreApplication* app = QCoreApplication::instance();
    std::unique_ptr<TCteni> cteni;
    try {
        cteni = std::make_unique<TCteni>(pSoubor, pCesty, pVolby, true);
    } catch (const std::exception&) {
        return;  // the walk itself will say why the file cannot be read
    }
    static std::once_flag konecProgramu;
    std::call_once(konecProgramu, [] { qAddPostRoutine(zahodPredem); });
    quint64 cislo = 0;
    {
        const std::lock_guard<std::mutex> l(g_predemMutex);
        g_predem = std::move(cteni);
        cislo = ++g_predemCislo;
    }
    QTimer::singleShot(0, app, guard::wrap(app, DAlog::lcFramework(), [cislo] { vezmiPredem(cislo); }));
}

void ZahodPredcteni() {
    if (naVlaknuUdalosti()) zahodPredem();
}

qint64 PocetPrevzatych() {
    return g_prevzatych.load();
}

bool JePredcteno() {
    const std::lock_guard<std::mutex> l(g_predemMutex);
    return bool(g_predem);
}

void Projdi(const QString& pSoubor, const QStringList& pCesty,
            const std::function<bool(int pCesta, const QDomElement& pPrvek)>& pKazdy, const TVolby& pVolby) {
    // The reading begun ahead of this walk is taken; any other is dropped.
    std::unique_ptr<TCteni> cteni = naVlaknuUdalosti() ? vezmiPredem() : nullptr;
    if (cteni && !(cteni->klic() == TKlicCteni(pSoubor, pCesty, pVolby))) cteni.reset();
    if (cteni)
        cteni->prevezmi();
    else
        cteni = std::make_unique<TCteni>(pSoubor, pCesty, pVolby, false);
    // However the caller's side ends (done, enough, an error of its own), the reading is
    // stopped and waited for.
    struct TKonecCteni {
        std::unique_ptr<TCteni>& c;
        int* neznamych;
        ~TKonecCteni() {
            c->zastav();
            if (neznamych) *neznamych = c->neznamych();
            c.reset();
        }
    } konecCteni{cteni, pVolby.Neznamych};
    TDavka davka;
    while (cteni->dalsi(davka)) {
        for (const auto& [cesta, dokument] : davka.prvky) {
            if (cesta == kZacatekHlavy || cesta == kCelaHlava) {
                pVolby.Hlava(dokument, cesta == kCelaHlava);
                continue;
            }
            if (!pKazdy(cesta, dokument.documentElement())) return;
        }
        cteni->hotova(std::move(davka));
        davka = TDavka();
    }
}

bool ZkusNacti(const QString& pSoubor, QDomDocument& pDokument, QString* pChyba, const TVolby& pVolby) {
    try {
        pDokument = Nacti(pSoubor, pVolby);
        if (pChyba) pChyba->clear();
        return true;
    } catch (const DAerror::Exception& e) {
        pDokument = QDomDocument();
        if (pChyba) *pChyba = e.message();
        return false;
    }
}

}  // namespace DAXmlSoubor
