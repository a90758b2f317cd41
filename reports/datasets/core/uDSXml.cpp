// uDSXml: the path view and the loading of a report document.
#include "uDSXml.h"

#include <QDir>
#include <QStringTokenizer>
#include <QTemporaryFile>

#include "DAFormatSettings.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"

namespace {

QStringList kroky(const QString& pCesta) {
    return pCesta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QDomElement dite(const QDomElement& e, QStringView nazev) {
    for (QDomElement n = e.firstChildElement(); !n.isNull(); n = n.nextSiblingElement())
        if (n.tagName() == nazev) return n;
    return {};
}

// Walks the path step by step without splitting it into a list (reads are per line of
// large reports).
QDomElement najdi(QDomElement e, const QString& pCesta) {
    for (const QStringView k : QStringTokenizer(pCesta, QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (e.isNull()) return {};
        e = dite(e, k);
    }
    return e;
}

DAerror::EConvertError chybaCisla(const QString& t) {
    return DAerror::EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(t));
}

}  // namespace

TDSXml TDSXml::Najdi(const QString& pCesta) const {
    return TDSXml(najdi(m_e, pCesta));
}

QString DS_TextPrvku(const QDomElement& pPrvek) {
    const QDomNode c = pPrvek.firstChild();
    if (!c.isNull() && (c.isText() || c.isCDATASection()) && c.nextSibling().isNull()) {
        QString t = c.nodeValue();
        if (!t.isEmpty()) return t;
    }
    return pPrvek.text();
}

QString TDSXml::Text(const QString& pCesta) const {
    const QDomElement e = najdi(m_e, pCesta);
    return e.isNull() ? QString() : DS_TextPrvku(e);
}

bool TDSXml::TryInt(const QString& pCesta, int& pHodnota) const {
    bool ok = false;
    const int v = Text(pCesta).trimmed().toInt(&ok);
    if (ok) pHodnota = v;
    return ok;
}

QString TDSXml::CeleCislo(const QString& pCesta) const {
    int v = 0;
    return TryInt(pCesta, v) ? QString::number(v) : QString();
}

int TDSXml::Int(const QString& pCesta) const {
    int v = 0;
    if (!TryInt(pCesta, v)) throw chybaCisla(Text(pCesta));
    return v;
}

bool TDSXml::Bool(const QString& pCesta) const {
    const QString t = Text(pCesta).trimmed();
    if (t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    throw DAerror::EConvertError(QStringLiteral("'%1' není platná logická hodnota").arg(t));
}

bool TDSXml::BoolDef(const QString& pCesta, bool pVychozi) const {
    const QString t = Text(pCesta).trimmed();
    if (t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return pVychozi;
}

double TDSXml::Cislo(const QString& pCesta) const {
    const QString t = Text(pCesta).trimmed();
    if (t.isEmpty()) return 0;
    QString s = t;
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    DAFormatSettings::TFormatSettings fs = DAFormatSettings::SystemFormat();
    double v = 0;
    if (fs.DecimalSeparator != QLatin1Char(',')) s.replace(QLatin1Char(','), fs.DecimalSeparator);
    if (!DAFormatSettings::TryStrToFloat(s, v, fs))
        throw DAerror::EConvertError(QStringLiteral("'%1' není platné číslo").arg(t));
    return v;
}

bool TDSXml::HasChildNodes(const QString& pCesta) const {
    const QDomElement e = najdi(m_e, pCesta);
    return !e.isNull() && e.hasChildNodes();
}

int TDSXml::Pocet(const QString& pCesta) const {
    QStringList k = kroky(pCesta);
    if (k.isEmpty()) return 0;
    const QString jmeno = k.takeLast();
    const QDomElement rodic = najdi(m_e, k.join(QLatin1Char('/')));
    int n = 0;
    if (rodic.isNull()) return 0;
    // The child elements of the name, the other children skipped inside the document.
    for (QDomElement c = rodic.firstChildElement(jmeno); !c.isNull(); c = c.nextSiblingElement(jmeno)) ++n;
    return n;
}

TDSXml TDSXml::Polozka(const QString& pCesta, int pIndex) const {
    QStringList k = kroky(pCesta);
    if (k.isEmpty() || pIndex < 0) return {};
    const QString jmeno = k.takeLast();
    const QDomElement rodic = najdi(m_e, k.join(QLatin1Char('/')));
    if (rodic.isNull()) return {};
    int n = 0;
    for (QDomNode c = rodic.firstChild(); !c.isNull(); c = c.nextSibling())
        if (c.isElement() && c.toElement().tagName() == jmeno && n++ == pIndex) return TDSXml(c.toElement());
    return {};
}

TDSXml TDSXml::Prvni(const QString& pCesta) const {
    return Najdi(pCesta);
}

TDSXml TDSXml::Dalsi() const {
    if (m_e.isNull()) return {};
    return TDSXml(m_e.nextSiblingElement(m_e.tagName()));
}

TDSXml TDSXml::Dite(const QString& pCesta) const {
    // The path walked step by step without splitting it into a list (written for every
    // value of large exports).
    QDomElement e = m_e;
    for (const QStringView k : QStringTokenizer(pCesta, QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QDomElement d = dite(e, k);
        if (d.isNull()) {
            d = e.ownerDocument().createElement(k.toString());
            e.appendChild(d);
        }
        e = d;
    }
    return TDSXml(e);
}

TDSXml TDSXml::Pridej(const QString& pCesta) const {
    QStringList k = kroky(pCesta);
    if (k.isEmpty()) return {};
    const QString jmeno = k.takeLast();
    QDomElement rodic = Dite(k.join(QLatin1Char('/'))).m_e;
    QDomElement e = rodic.ownerDocument().createElement(jmeno);
    rodic.appendChild(e);
    return TDSXml(e);
}

void TDSXml::Zapis(const QString& pCesta, const QString& pText) const {
    QDomElement e = Dite(pCesta).m_e;
    while (e.hasChildNodes()) e.removeChild(e.firstChild());
    if (!pText.isEmpty()) e.appendChild(e.ownerDocument().createTextNode(pText));
}

TDSXmlDeti::TDSXmlDeti(const TDSXml& pRodic) : m_rodic(pRodic) {
    if (m_rodic.isNull()) return;
    for (QDomElement n = m_rodic.dom().firstChildElement(); !n.isNull(); n = n.nextSiblingElement()) {
        QString jmeno = n.tagName();
        bool znamy = false;
        for (const auto& d : m_deti)
            if (d.first == jmeno) {
                znamy = true;
                break;
            }
        if (!znamy) m_deti.emplace_back(std::move(jmeno), TDSXml(n));
    }
}

TDSXml TDSXmlDeti::Najdi(const QString& pCesta) const {
    const QStringView cesta(pCesta);
    qsizetype z = 0;
    while (z < cesta.size() && cesta[z] == u'/') ++z;
    if (z == cesta.size()) return m_rodic;
    qsizetype k = cesta.indexOf(u'/', z);
    if (k < 0) k = cesta.size();
    const QStringView krok = cesta.mid(z, k - z);
    for (const auto& d : m_deti)
        if (d.first == krok) return k == cesta.size() ? d.second : d.second.Najdi(pCesta.mid(k));
    return {};
}

QString TDSXmlDeti::Text(const QString& pCesta) const {
    const TDSXml e = Najdi(pCesta);
    return e.isNull() ? QString() : DS_TextPrvku(e.dom());
}

bool TDSXmlDeti::TryInt(const QString& pCesta, int& pHodnota) const {
    bool ok = false;
    const int v = Text(pCesta).trimmed().toInt(&ok);
    if (ok) pHodnota = v;
    return ok;
}

QString TDSXmlDeti::CeleCislo(const QString& pCesta) const {
    int v = 0;
    return TryInt(pCesta, v) ? QString::number(v) : QString();
}

QDomDocument DS_NactiXmlDokument(const QString& pSoubor) {
    // What the import stores: nothing the database would turn into "?" without a word.
    DAXmlSoubor::TVolby volby;
    volby.Win1250 = true;
    return DAXmlSoubor::Nacti(pSoubor, volby);
}

// --- A long list written out element by element -------------------------------------

namespace {

const QString kZnackaSeznamu = QStringLiteral("nerta:seznam");

// The elements written out together: the text of one small document of a few dozen
// elements costs little more than that of one (a list of short elements, a partner or a
// waste of one line each, was made and written as a document of its own per element).
constexpr int kPrvkuNaZapis = 64;

[[noreturn]] void chybaSpoolu(const QIODevice& f) {
    throw DAerror::Exception(
        QStringLiteral("Do pomocného souboru exportu nelze zapisovat!\r\n%1").arg(f.errorString()));
}

}  // namespace

// --- The text of a document as QDomDocument::toByteArray(2) writes it -----------------

namespace {

// Whether QDom writes the text with no escapes but '<', '&', '\r' and the '>' of "]]>":
// texts with other control characters or surrogates (whose writing depends on the text
// stream's encoder) are left to QDom.
bool prostyText(QStringView pText) {
    if (pText.isEmpty()) return false;
    for (const QChar c : pText) {
        const char16_t u = c.unicode();
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') return false;
        if (c.isSurrogate() || u >= 0xFFFE) return false;
    }
    return true;
}

void pridejText(QString& pCil, QStringView pText) {
    for (const QChar c : pText) {
        switch (c.unicode()) {
            case u'<': pCil += QLatin1String("&lt;"); break;
            case u'&': pCil += QLatin1String("&amp;"); break;
            case u'\r': pCil += QLatin1String("&#xd;"); break;
            case u'>':
                // "]]>" cannot stand in a text: its '>' is escaped, as QDom does.
                if (pCil.size() >= 2 && pCil.at(pCil.size() - 1) == u']' && pCil.at(pCil.size() - 2) == u']')
                    pCil += QLatin1String("&gt;");
                else
                    pCil += c;
                break;
            default: pCil += c;
        }
    }
}

// Two blanks a level, appended without a string of their own.
void odsad(QString& pCil, int pHloubka) {
    static constexpr char kMezery[] = "                                                                ";
    for (qsizetype n = 2 * qsizetype(pHloubka); n > 0;) {
        const qsizetype kus = qMin<qsizetype>(n, sizeof kMezery - 1);
        pCil.append(QLatin1StringView(kMezery, kus));
        n -= kus;
    }
}

// An element of the form the exports write (no attributes; nothing in it, one text, or
// elements only) at its depth; false for any other form.
bool pridejPrvek(QString& pCil, const QDomElement& pPrvek, int pHloubka) {
    if (pPrvek.hasAttributes() || !pPrvek.namespaceURI().isEmpty()) return false;
    const QString jmeno = pPrvek.tagName();
    odsad(pCil, pHloubka);
    pCil += u'<';
    pCil += jmeno;
    const QDomNode prvni = pPrvek.firstChild();
    if (prvni.isNull()) {
        pCil += QLatin1String("/>\n");
        return true;
    }
    if (prvni.isText()) {
        if (prvni.isCDATASection() || !prvni.nextSibling().isNull()) return false;
        const QString text = prvni.nodeValue();
        if (!prostyText(text)) return false;
        pCil += u'>';
        pridejText(pCil, text);
    } else {
        pCil += QLatin1String(">\n");
        for (QDomNode n = prvni; !n.isNull(); n = n.nextSibling())
            if (!n.isElement() || !pridejPrvek(pCil, n.toElement(), pHloubka + 1)) return false;
        odsad(pCil, pHloubka);
    }
    pCil += QLatin1String("</");
    pCil += jmeno;
    pCil += QLatin1String(">\n");
    return true;
}

}  // namespace

QByteArray DS_TextDokumentu(const QDomDocument& pDokument) {
    QString text;
    text.reserve(16 * 1024);
    for (QDomNode n = pDokument.firstChild(); !n.isNull(); n = n.nextSibling())
        if (!n.isElement() || !pridejPrvek(text, n.toElement(), 0)) return pDokument.toByteArray(2);
    return text.toUtf8();
}

// The text written out to the spool once it holds that many characters.
constexpr qsizetype kZnakuNaZapis = 64 * 1024;

struct TDSXmlSeznam::TData {
    QStringList rodic;  // the steps of the path of the list's element
    QDomDocument kus;   // the elements since the last Uloz
    QTemporaryFile spool;
    // The first element of kus was left open by UlozOtevreny: its start and its first
    // children are in the spool already.
    bool otevreny = false;
    // The elements written as text: their text not yet in the spool, the names of those
    // open, and whether the last one opened has nothing in it yet (its start not written:
    // it may end as "<a/>").
    QString text;
    QStringList otevrene;
    bool startCeka = false;

    void zapis(const char* pText, qsizetype pDelka) {
        if (pDelka > 0 && spool.write(pText, pDelka) != pDelka) chybaSpoolu(spool);
    }
    void uloz(TDSXmlSeznam& pSeznam, bool pNechatOtevreny);
    // The text of the elements written as text into the spool.
    void ulozText() {
        if (text.isEmpty()) return;
        const QByteArray b = text.toUtf8();
        text.clear();
        zapis(b.constData(), b.size());
    }
    // The depth in the document of the next element written as text.
    int hloubka() const { return int(rodic.size() + 1 + otevrene.size()); }
    // Before an element written as text: at the list's level the elements made under
    // Koren() before it go first; a long text goes out (also amid one element of many).
    void predPrvkem(TDSXmlSeznam& pSeznam) {
        if (otevrene.isEmpty() && drzenych() > 0) uloz(pSeznam, false);
        if (text.size() >= kZnakuNaZapis) ulozText();
    }
    // The start of the last element opened, now that something goes into it.
    void start() {
        if (!startCeka) return;
        startCeka = false;
        text += QLatin1String(">\n");
    }

    // How many elements of the list the small document holds.
    int drzenych() const {
        QDomElement e = kus.documentElement();
        for (qsizetype i = 0; i < rodic.size(); ++i) e = e.firstChildElement();
        return e.childNodes().size();
    }

    void novyKus() {
        kus = QDomDocument();
        QDomElement e = kus.createElement(QStringLiteral("koren"));
        kus.appendChild(e);
        for (const QString& k : std::as_const(rodic)) e = e.appendChild(kus.createElement(k)).toElement();
    }
};

TDSXmlSeznam::TDSXmlSeznam(const QString& pRodic) : d(std::make_unique<TData>()) {
    d->rodic = pRodic.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    d->spool.setFileTemplate(QDir::tempPath() + QStringLiteral("/nerta_export_XXXXXX.part"));
    if (!d->spool.open()) chybaSpoolu(d->spool);
    d->novyKus();
}

TDSXmlSeznam::~TDSXmlSeznam() = default;

TDSXml TDSXmlSeznam::Koren() const {
    return TDSXml(d->kus.documentElement());
}

void TDSXmlSeznam::Uloz() {
    if (d->drzenych() < kPrvkuNaZapis) {
        if (d->text.size() >= kZnakuNaZapis) d->ulozText();
        return;
    }
    d->uloz(*this, false);
}

void TDSXmlSeznam::Otevri(const QString& pNazev) {
    d->predPrvkem(*this);
    d->start();
    odsad(d->text, d->hloubka());
    d->text += u'<';
    d->text += pNazev;
    d->otevrene.append(pNazev);
    d->startCeka = true;
}

void TDSXmlSeznam::Prvek(const QString& pNazev, const QString& pText) {
    d->predPrvkem(*this);
    d->start();
    if (pText.isEmpty()) {
        odsad(d->text, d->hloubka());
        d->text += u'<';
        d->text += pNazev;
        d->text += QLatin1String("/>\n");
    } else if (prostyText(pText)) {
        odsad(d->text, d->hloubka());
        d->text += u'<';
        d->text += pNazev;
        d->text += u'>';
        pridejText(d->text, pText);
        d->text += QLatin1String("</");
        d->text += pNazev;
        d->text += QLatin1String(">\n");
    } else {
        // A text QDom writes its own way (control characters, surrogates): the element's
        // line from QDom itself, at the same depth.
        QDomDocument kus;
        QDomElement e = kus.createElement(pNazev);
        e.appendChild(kus.createTextNode(pText));
        kus.appendChild(e);
        odsad(d->text, d->hloubka());
        d->ulozText();
        const QByteArray b = kus.toByteArray(2);
        d->zapis(b.constData(), b.size());
    }
    if (d->otevrene.isEmpty()) ++m_pocet;
}

void TDSXmlSeznam::Zavri() {
    if (d->otevrene.isEmpty()) throw DAerror::Exception(QStringLiteral("Prvky seznamu exportu nelze zapsat!"));
    const QString nazev = d->otevrene.takeLast();
    if (d->startCeka) {
        d->startCeka = false;
        d->text += QLatin1String("/>\n");
    } else {
        odsad(d->text, d->hloubka());
        d->text += QLatin1String("</");
        d->text += nazev;
        d->text += QLatin1String(">\n");
    }
    if (d->otevrene.isEmpty()) ++m_pocet;
}

void TDSXmlSeznam::ZavriOtevrene() {
    while (!d->otevrene.isEmpty()) Zavri();
}

void TDSXmlSeznam::UlozOtevreny() {
    d->uloz(*this, true);
}

void TDSXmlSeznam::TData::uloz(TDSXmlSeznam& pSeznam, bool pNechatOtevreny) {
    // The elements written as text were before those of kus.
    ulozText();
    QDomElement rodicSeznamu = kus.documentElement();
    for (int i = 0; i < rodic.size(); ++i) rodicSeznamu = rodicSeznamu.firstChildElement();
    const QDomNodeList deti = rodicSeznamu.childNodes();
    const int prvku = deti.size();
    if (prvku == 0) return;
    // An element written as text is open: what kus holds would go inside it.
    if (!otevrene.isEmpty()) throw DAerror::Exception(QStringLiteral("Prvky seznamu exportu nelze zapsat!"));
    QDomElement posledni = rodicSeznamu.lastChild().toElement();
    if (pNechatOtevreny) {
        for (QDomNode n = posledni.firstChild(); !n.isNull(); n = n.nextSibling())
            if (!n.isElement()) throw DAerror::Exception(QStringLiteral("Prvky seznamu exportu nelze zapsat!"));
    }
    // The text of the elements as the whole document's, at the same depth: between the
    // line that opens their parent and the line that closes it.
    const QByteArray text = DS_TextDokumentu(kus);
    const QByteArray otevreni = '<' + rodic.last().toUtf8() + ">\n";
    const QByteArray zavreni = "</" + rodic.last().toUtf8() + '>';
    qsizetype od = text.indexOf(otevreni) + otevreni.size();
    const qsizetype konec = text.lastIndexOf(zavreni);
    qsizetype doRadku = text.lastIndexOf('\n', konec) + 1;
    if (od < otevreni.size() || konec < 0 || doRadku < od)
        throw DAerror::Exception(QStringLiteral("Prvky seznamu exportu nelze zapsat!"));
    // An element of children takes lines of its own: its start, theirs, its end; an
    // empty one one line ("<a/>").
    const auto zaRadkem = [&](qsizetype pOd) { return text.indexOf('\n', pOd) + 1; };
    const auto prazdny = [&](qsizetype pRadek) {
        const qsizetype k = zaRadkem(pRadek) - 1;
        return k >= 2 && text.at(k - 1) == '>' && text.at(k - 2) == '/';
    };
    const bool bylOtevreny = otevreny;
    if (otevreny) {
        // The first element's start is in the spool: its first line is left out; when
        // it got nothing new ("<a/>") and ends now, its end goes in that line's place.
        if (prazdny(od) && !(prvku == 1 && pNechatOtevreny)) {
            const qsizetype odsazeni = text.indexOf('<', od) - od;
            const QByteArray konecPrvniho = QByteArray(odsazeni, ' ') + "</" +
                                            rodicSeznamu.firstChildElement().tagName().toUtf8() + ">\n";
            zapis(konecPrvniho.constData(), konecPrvniho.size());
        }
        od = zaRadkem(od);
        otevreny = false;
    }
    if (pNechatOtevreny) {
        // The last element's last line (its end, or all of it when empty) is left for
        // later; it counts as started once its start is written.
        const qsizetype posledniRadek = text.lastIndexOf('\n', doRadku - 2) + 1;
        const bool prazdnyPosledni = prazdny(posledniRadek);
        doRadku = qMax(od, posledniRadek);
        otevreny = !prazdnyPosledni || (prvku == 1 && bylOtevreny);
    }
    zapis(text.constData() + od, doRadku - od);
    pSeznam.m_pocet += pNechatOtevreny ? prvku - 1 : prvku;
    if (!pNechatOtevreny) {
        novyKus();
        return;
    }
    // The written elements leave the small document; the open one stays, empty.
    while (rodicSeznamu.firstChild() != posledni) rodicSeznamu.removeChild(rodicSeznamu.firstChild());
    while (!posledni.firstChild().isNull()) posledni.removeChild(posledni.firstChild());
}

namespace {

// The mark of a list under pRodic (a null node when there is none).
QDomNode znackaSeznamu(const QDomElement& pRodic) {
    for (QDomNode n = pRodic.isNull() ? QDomNode() : pRodic.lastChild(); !n.isNull(); n = n.previousSibling())
        if (n.isComment() && n.nodeValue() == kZnackaSeznamu) return n;
    return {};
}

}  // namespace

bool TDSXmlSeznam::Misto(const TDSXml& pKoren) const {
    const TDSXml rodic = pKoren.Dite(d->rodic.join(QLatin1Char('/')));
    QDomElement e = rodic.dom();
    if (!znackaSeznamu(e).isNull()) return true;
    e.appendChild(e.ownerDocument().createComment(kZnackaSeznamu));
    return false;
}

bool TDSXmlSeznam::ZapisDokument(const QDomDocument& pDokument, QIODevice& pCil) {
    if (!d->otevrene.isEmpty()) throw DAerror::Exception(QStringLiteral("Prvky seznamu exportu nelze zapsat!"));
    d->uloz(*this, false);
    QDomElement rodic = pDokument.documentElement();
    for (const QString& k : std::as_const(d->rodic)) rodic = rodic.isNull() ? rodic : rodic.firstChildElement(k);
    QDomNode znacka = znackaSeznamu(rodic);
    if (znacka.isNull() || m_pocet == 0) {
        // Nothing in the list: the document as it is without the mark.
        const QDomNode za = znacka.isNull() ? QDomNode() : znacka.nextSibling();
        if (!znacka.isNull()) rodic.removeChild(znacka);
        const QByteArray text = pDokument.toByteArray(2);
        if (!znacka.isNull()) rodic.insertBefore(znacka, za);
        return pCil.write(text) == text.size();
    }
    const QByteArray text = pDokument.toByteArray(2);
    const QByteArray mark = "<!--" + kZnackaSeznamu.toUtf8() + "-->";
    const qsizetype kde = text.indexOf(mark);
    if (kde < 0) throw DAerror::Exception(QStringLiteral("Prvky seznamu exportu nelze zapsat!"));
    const qsizetype radek = text.lastIndexOf('\n', kde) + 1;
    qsizetype zaRadkem = text.indexOf('\n', kde);
    zaRadkem = zaRadkem < 0 ? text.size() : zaRadkem + 1;
    if (pCil.write(text.constData(), radek) != radek) return false;
    if (!d->spool.flush() || !d->spool.seek(0)) chybaSpoolu(d->spool);
    QByteArray blok;
    while (!(blok = d->spool.read(qint64(1) << 20)).isEmpty())
        if (pCil.write(blok) != blok.size()) return false;
    if (!d->spool.seek(d->spool.size())) chybaSpoolu(d->spool);
    return pCil.write(text.constData() + zaRadkem, text.size() - zaRadkem) == text.size() - zaRadkem;
}
