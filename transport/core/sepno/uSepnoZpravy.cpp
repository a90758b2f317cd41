/*
 * Converts SEPNO messages to SOAP 1.1 XML and back, steered by type tables instead of code for
 * each message. A message maps member names to values kept as XML text, nested messages or lists;
 * setters check each name and kind against its type. A request is filled through the setters and
 * handed to SepnoZapisPozadavek, which walks the type's members in table order, whatever order
 * they were set in. An answer passes through SepnoPrectiOdpoved and ctiTelo into the same
 * structure, and the getters parse the text on demand. Times are brought to one zone and whole
 * seconds on the way.
 */
#include "uSepnoZpravy.h"

#include "DbTime.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

#include "DAerror.h"
#include "RIdiro.h"
#include "SoapClient.h"
#include "uSepnoDetail.h"

namespace {

const QString cXsiNs = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// Callers use a pointer right after testing it and calling this, as Clen does with c, so it must
// never return.
[[noreturn]] void chybaProgramu(const QString& pText) { throw DAerror::Exception(pText); }

// Supplies the text for a required member that was not set and may not be nil. An enumeration
// takes its first listed value, since an empty text need not be one of its values; strings stay
// empty.
QString textVychozi(const TSepnoClen& c) {
    switch (c.Typ) {
        case TSepnoTyp::Int:
        case TSepnoTyp::Short:
        case TSepnoTyp::Long:
        case TSepnoTyp::Decimal: return QStringLiteral("0");
        case TSepnoTyp::Boolean: return QStringLiteral("false");
        case TSepnoTyp::DateTime: return QStringLiteral("0001-01-01T00:00:00");
        case TSepnoTyp::Enum: return c.Vycet && !c.Vycet->isEmpty() ? c.Vycet->first() : QString();
        default: return QString();
    }
}

// The instance namespace is declared on the envelope with prefix i in SepnoZapisPozadavek, so the
// attribute comes out as i:nil="true".
void zapisNil(QXmlStreamWriter& w, const QString& ns, const QString& nazev) {
    w.writeEmptyElement(ns, nazev);
    w.writeAttribute(cXsiNs, QStringLiteral("nil"), QStringLiteral("true"));
}

// Declared ahead because objects and lists nest: zapisObsah calls zapisClen, which comes back here
// directly or through zapisPolozky.
void zapisObsah(QXmlStreamWriter& w, const TSepnoTypDef* typ, const TSepnoZprava* o);

// Items have their own element name and namespace, which may differ from those of the list element
// around them.
void zapisPolozky(QXmlStreamWriter& w, const TSepnoClen& c, const QList<TSepnoHodnota>& polozky) {
    const QString ns = SepnoNamespace(c.PolozkaNs);
    for (const TSepnoHodnota& p : polozky) {
        if (p.Nil) {
            zapisNil(w, ns, c.PolozkaNazev);
        } else if (c.Polozka == TSepnoTyp::Object) {
            w.writeStartElement(ns, c.PolozkaNazev);
            zapisObsah(w, c.Objekt, p.Objekt.get());
            w.writeEndElement();
        } else {
            w.writeTextElement(ns, c.PolozkaNazev, p.Text);
        }
    }
}

// A null h means the member was never set. An optional one is then left out, a nillable one
// becomes nil, and any other gets an empty list, a default text or an object built the same way
// from its own required members. That last step recurses, so the tables must not hold a type that
// requires itself without being nillable.
void zapisClen(QXmlStreamWriter& w, const TSepnoClen& c, const TSepnoHodnota* h) {
    const QString ns = SepnoNamespace(c.Ns);
    if (!h) {
        if (!c.Povinny()) return;
        if (c.Nillable()) return zapisNil(w, ns, c.Nazev);
        if (c.Typ == TSepnoTyp::Object) {
            w.writeStartElement(ns, c.Nazev);
            zapisObsah(w, c.Objekt, nullptr);
            w.writeEndElement();
        } else if (c.Typ == TSepnoTyp::List) {
            w.writeEmptyElement(ns, c.Nazev);
        } else {
            w.writeTextElement(ns, c.Nazev, textVychozi(c));
        }
        return;
    }
    // A value explicitly set to nil is written even for an optional member, unlike one never set,
    // which is omitted.
    if (h->Nil) return zapisNil(w, ns, c.Nazev);
    if (c.Typ == TSepnoTyp::Object) {
        w.writeStartElement(ns, c.Nazev);
        zapisObsah(w, c.Objekt, h->Objekt.get());
        w.writeEndElement();
    } else if (c.Typ == TSepnoTyp::List) {
        // A list that was set but has no items still produces its element, so the receiver can
        // tell an empty list from an absent one.
        if (h->Polozky.isEmpty()) {
            w.writeEmptyElement(ns, c.Nazev);
        } else {
            w.writeStartElement(ns, c.Nazev);
            zapisPolozky(w, c, h->Polozky);
            w.writeEndElement();
        }
    } else {
        w.writeTextElement(ns, c.Nazev, h->Text);
    }
}

void zapisObsah(QXmlStreamWriter& w, const TSepnoTypDef* typ, const TSepnoZprava* o) {
    if (!typ) return;
    // The loop follows the table, not the stored values, which fixes the element order. With o
    // null every member counts as unset, which is how a required but missing object gets its
    // content.
    for (const TSepnoClen& c : typ->Cleny) zapisClen(w, c, o ? o->Hodnota(c.Nazev) : nullptr);
}

// An XML Schema boolean may be written as a word or a digit, so both forms of true count; a
// missing attribute gives an empty text and therefore false.
bool jeNil(const QXmlStreamReader& r) {
    const QString v = r.attributes().value(cXsiNs, QStringLiteral("nil")).toString().trimmed();
    return v == QLatin1String("true") || v == QLatin1String("1");
}

bool ctiObsah(QXmlStreamReader& r, const TSepnoTypDef* typ, TSepnoZprava& o);

// Reads the element the reader stands on (a start element) as a value of member c.
bool ctiHodnotu(QXmlStreamReader& r, const TSepnoClen& c, TSepnoHodnota& h) {
    // Nil is tested before the kind, since a nil element has no content to parse. Like every
    // successful branch below, this one leaves the reader on the element's end tag, where the
    // caller's loop expects it in order to find the next sibling.
    if (jeNil(r)) {
        h.Nil = true;
        r.skipCurrentElement();
        return !r.hasError();
    }
    if (c.Typ == TSepnoTyp::Object) {
        h.Objekt = std::make_shared<TSepnoZprava>(c.Objekt);
        return ctiObsah(r, c.Objekt, *h.Objekt);
    }
    if (c.Typ == TSepnoTyp::List) {
        const QString ns = SepnoNamespace(c.PolozkaNs);
        while (r.readNextStartElement()) {
            // An element with another name or namespace is passed over with its whole subtree, so
            // it neither becomes an item nor breaks the reading.
            if (r.name() != c.PolozkaNazev || r.namespaceUri() != ns) {
                r.skipCurrentElement();
                continue;
            }
            TSepnoHodnota p;
            if (jeNil(r)) {
                p.Nil = true;
                r.skipCurrentElement();
            } else if (c.Polozka == TSepnoTyp::Object) {
                p.Objekt = std::make_shared<TSepnoZprava>(c.Objekt);
                if (!ctiObsah(r, c.Objekt, *p.Objekt)) return false;
            } else {
                // A child element inside a plain value raises a reader error here, which the check
                // below turns into a failure of the whole answer.
                p.Text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
            }
            if (r.hasError()) return false;
            h.Polozky.append(p);
        }
        // readNextStartElement returns false both at the end of the list and on broken XML; only
        // hasError tells them apart.
        return !r.hasError();
    }
    h.Text = r.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    return !r.hasError();
}

// Fills o from the children of the current element. Members that the type does not know are
// skipped, so additions by the service do no harm; without a type everything is skipped.
bool ctiObsah(QXmlStreamReader& r, const TSepnoTypDef* typ, TSepnoZprava& o) {
    while (r.readNextStartElement()) {
        const TSepnoClen* c = typ ? typ->Clen(r.name().toString()) : nullptr;
        // The name alone is not enough: each member carries its own namespace, and one of the same
        // name from elsewhere must not be taken for it.
        if (!c || r.namespaceUri() != SepnoNamespace(c->Ns)) {
            r.skipCurrentElement();
            continue;
        }
        TSepnoHodnota h;
        if (!ctiHodnotu(r, *c, h)) return false;
        o.Nastav(c->Nazev, h);
    }
    return !r.hasError();
}

}  // namespace

// --- Types ------------------------------------------------------------------------

const TSepnoClen* TSepnoTypDef::Clen(const QString& pNazev) const {
    // Names are compared exactly, including case. The result points into Cleny, so it holds only
    // as long as that list is left unchanged.
    for (const TSepnoClen& c : Cleny)
        if (c.Nazev == pNazev) return &c;
    return nullptr;
}

QString SepnoSluzbaNs() { return QStringLiteral("http://tempuri.org/"); }

QString SepnoSoapAction(const QString& pOperace) { return SepnoSluzbaNs() + QStringLiteral("ISepno/") + pOperace; }

// An unknown name gives nullptr and the reaction is left to the caller: writing a request throws,
// reading an answer reports the error through pChyba.
const TSepnoOperace* SepnoOperaceDef(const QString& pNazev) {
    for (const TSepnoOperace& o : SepnoOperace())
        if (o.Nazev == pNazev) return &o;
    return nullptr;
}

// --- Messages ---------------------------------------------------------------------

TSepnoZprava::TSepnoZprava(const TSepnoTypDef* pTyp) : FTyp(pTyp) {}

// An unknown type name throws, so callers can use the result without testing it for null.
TSepnoZpravaPtr TSepnoZprava::Novy(const QString& pTrida) {
    const TSepnoTypDef* t = SepnoTyp(pTrida);
    if (!t) chybaProgramu(QStringLiteral("Neznámý typ zprávy SEPNO: %1").arg(pTrida));
    return std::make_shared<TSepnoZprava>(t);
}

// The gate that typed setters and getters pass through: it throws when the type lacks the member
// or the member is of another kind. An empty pTypy accepts any kind. A message without a type has
// no members, so every call on it throws.
const TSepnoClen& TSepnoZprava::Clen(const QString& pClen, std::initializer_list<TSepnoTyp> pTypy) const {
    const TSepnoClen* c = FTyp ? FTyp->Clen(pClen) : nullptr;
    if (!c) chybaProgramu(QStringLiteral("Typ %1 nemá prvek %2.").arg(FTyp ? FTyp->Trida : QString(), pClen));
    if (pTypy.size() > 0 && std::find(pTypy.begin(), pTypy.end(), c->Typ) == pTypy.end())
        chybaProgramu(QStringLiteral("Prvek %1 typu %2 má jiný druh hodnoty.").arg(pClen, FTyp->Trida));
    return *c;
}

bool TSepnoZprava::JeNil(const QString& pClen) const {
    const TSepnoHodnota* h = Hodnota(pClen);
    return h && h->Nil;
}

// Returns nullptr for a member that was never set, and also for a name the type does not have,
// since the type is not consulted. The pointer leads into the message's own map, so do not keep it
// across a later change of the message.
const TSepnoHodnota* TSepnoZprava::Hodnota(const QString& pClen) const {
    auto it = FHodnoty.constFind(pClen);
    return it == FHodnoty.constEnd() ? nullptr : &it.value();
}

void TSepnoZprava::SetText(const QString& pClen, const QString& pText) {
    Clen(pClen, {TSepnoTyp::String});
    TSepnoHodnota h;
    // A null QString means nil, whereas an empty but non-null one is sent as an empty element.
    h.Nil = pText.isNull();
    h.Text = pText;
    FHodnoty.insert(pClen, h);
}

void TSepnoZprava::SetInt(const QString& pClen, qint64 pHodnota) {
    const TSepnoClen& c = Clen(pClen, {TSepnoTyp::Int, TSepnoTyp::Short, TSepnoTyp::Long});
    // Refuses numbers that the declared XML type cannot hold: 40000 passes for an Int but throws
    // for a Short, which ends at 32767. Long needs no test because qint64 covers exactly its
    // range.
    if ((c.Typ == TSepnoTyp::Int && (pHodnota < INT32_MIN || pHodnota > INT32_MAX)) ||
        (c.Typ == TSepnoTyp::Short && (pHodnota < INT16_MIN || pHodnota > INT16_MAX)))
        throw DAerror::Exception(QStringLiteral("Hodnota %1 prvku %2 je mimo rozsah.").arg(pHodnota).arg(pClen));
    TSepnoHodnota h;
    h.Text = QString::number(pHodnota);
    FHodnoty.insert(pClen, h);
}

void TSepnoZprava::SetBool(const QString& pClen, bool pHodnota) {
    Clen(pClen, {TSepnoTyp::Boolean});
    TSepnoHodnota h;
    h.Text = pHodnota ? QStringLiteral("true") : QStringLiteral("false");
    FHodnoty.insert(pClen, h);
}

void TSepnoZprava::SetDateTime(const QString& pClen, const QDateTime& pCas) {
    Clen(pClen, {TSepnoTyp::DateTime});
    TSepnoHodnota h;
    // An invalid time is stored as nil; this includes the result of SepnoPrazskyCas for an hour
    // that does not exist.
    h.Nil = !pCas.isValid();
    if (!h.Nil) h.Text = SepnoXsDateTime(pCas);
    FHodnoty.insert(pClen, h);
}

void TSepnoZprava::SetDecimal(const QString& pClen, double pHodnota) {
    Clen(pClen, {TSepnoTyp::Decimal});
    TSepnoHodnota h;
    h.Text = SepnoXsDecimal(pHodnota);
    FHodnoty.insert(pClen, h);
}

void TSepnoZprava::SetEnum(const QString& pClen, const QString& pHodnota) {
    const TSepnoClen& c = Clen(pClen, {TSepnoTyp::Enum});
    // Values are checked only where the table supplies a list; without one any text is accepted.
    if (c.Vycet && !c.Vycet->contains(pHodnota))
        chybaProgramu(QStringLiteral("Hodnota %1 není hodnotou výčtu prvku %2.").arg(pHodnota, pClen));
    TSepnoHodnota h;
    h.Text = pHodnota;
    FHodnoty.insert(pClen, h);
}

void TSepnoZprava::SetNil(const QString& pClen) {
    const TSepnoClen& c = Clen(pClen, {});
    if (!c.Nillable()) chybaProgramu(QStringLiteral("Prvek %1 nemůže být nil.").arg(pClen));
    TSepnoHodnota h;
    h.Nil = true;
    FHodnoty.insert(pClen, h);
}

TSepnoZpravaPtr TSepnoZprava::NovyObjekt(const QString& pClen) {
    const TSepnoClen& c = Clen(pClen, {TSepnoTyp::Object});
    TSepnoHodnota h;
    // The map and the caller share this one object, so the caller fills it after the call and the
    // message sees the changes. Calling again for the same member replaces the earlier object.
    h.Objekt = std::make_shared<TSepnoZprava>(c.Objekt);
    FHodnoty.insert(pClen, h);
    return h.Objekt;
}

void TSepnoZprava::SetSeznam(const QString& pClen) {
    Clen(pClen, {TSepnoTyp::List});
    // Stores an empty list and drops any items added before. For an optional list this is the way
    // to have an empty element sent rather than none.
    FHodnoty.insert(pClen, TSepnoHodnota());
}

TSepnoZpravaPtr TSepnoZprava::PridejObjekt(const QString& pClen) {
    const TSepnoClen& c = Clen(pClen, {TSepnoTyp::List});
    if (c.Polozka != TSepnoTyp::Object) chybaProgramu(QStringLiteral("Seznam %1 nemá části.").arg(pClen));
    // The subscript creates the entry on first use, so SetSeznam need not be called first.
    // Resetting Nil matters after SetNil, because the writer would otherwise send nil and ignore
    // the items.
    TSepnoHodnota& h = FHodnoty[pClen];
    h.Nil = false;
    TSepnoHodnota p;
    p.Objekt = std::make_shared<TSepnoZprava>(c.Objekt);
    h.Polozky.append(p);
    return p.Objekt;
}

void TSepnoZprava::PridejText(const QString& pClen, const QString& pText) {
    const TSepnoClen& c = Clen(pClen, {TSepnoTyp::List});
    if (c.Polozka == TSepnoTyp::Object) chybaProgramu(QStringLiteral("Seznam %1 nemá texty.").arg(pClen));
    if (c.Polozka == TSepnoTyp::Enum && c.Vycet && !c.Vycet->contains(pText))
        chybaProgramu(QStringLiteral("Hodnota %1 není hodnotou výčtu prvku %2.").arg(pText, pClen));
    TSepnoHodnota& h = FHodnoty[pClen];
    h.Nil = false;
    TSepnoHodnota p;
    // As in SetText, a null text becomes a nil item; Texty later leaves such items out.
    p.Nil = pText.isNull();
    p.Text = pText;
    h.Polozky.append(p);
}

void TSepnoZprava::PridejInt(const QString& pClen, qint64 pHodnota) { PridejText(pClen, QString::number(pHodnota)); }

QString TSepnoZprava::Text(const QString& pClen) const {
    // Called only for its check: a misspelt name throws, while a known member that is unset or nil
    // gives a null text.
    Clen(pClen, {});
    const TSepnoHodnota* h = Hodnota(pClen);
    return h && !h->Nil ? h->Text : QString();
}

// Unset, nil, empty and malformed values all give nullopt, so a caller who must tell nil from the
// rest has to ask JeNil. The type's range is not tested on reading.
std::optional<qint64> TSepnoZprava::Int(const QString& pClen) const {
    const QString t = Text(pClen).trimmed();
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<bool> TSepnoZprava::Bool(const QString& pClen) const {
    const QString t = Text(pClen).trimmed();
    if (t == QLatin1String("true") || t == QLatin1String("1")) return true;
    if (t == QLatin1String("false") || t == QLatin1String("0")) return false;
    return std::nullopt;
}

QDateTime TSepnoZprava::DateTime(const QString& pClen) const {
    const QString t = Text(pClen);
    return t.isNull() ? QDateTime() : SepnoZXsDateTime(t);
}

// Gives nullptr for an unset or nil member. The object is shared with this message, so changing it
// changes the message too.
TSepnoZpravaPtr TSepnoZprava::Objekt(const QString& pClen) const {
    Clen(pClen, {TSepnoTyp::Object});
    const TSepnoHodnota* h = Hodnota(pClen);
    return h && !h->Nil ? h->Objekt : nullptr;
}

// Nil items are left out, so positions in the result need not match those in the XML. An unset
// list gives an empty result.
QList<TSepnoZpravaPtr> TSepnoZprava::Objekty(const QString& pClen) const {
    Clen(pClen, {TSepnoTyp::List});
    QList<TSepnoZpravaPtr> v;
    if (const TSepnoHodnota* h = Hodnota(pClen))
        for (const TSepnoHodnota& p : h->Polozky)
            if (!p.Nil && p.Objekt) v.append(p.Objekt);
    return v;
}

// Nil items are dropped here too: "a", nil, "b" comes back as two texts, "a" and "b".
QStringList TSepnoZprava::Texty(const QString& pClen) const {
    Clen(pClen, {TSepnoTyp::List});
    QStringList v;
    if (const TSepnoHodnota* h = Hodnota(pClen))
        for (const TSepnoHodnota& p : h->Polozky)
            if (!p.Nil) v.append(p.Text);
    return v;
}

// --- Envelopes --------------------------------------------------------------------

QByteArray SepnoZapisPozadavek(const QString& pOperace, const TSepnoZprava* pVstup) {
    // An unknown operation is refused before any XML is produced.
    const TSepnoOperace* op = SepnoOperaceDef(pOperace);
    if (!op) chybaProgramu(QStringLiteral("Neznámá operace SEPNO: %1").arg(pOperace));
    TSoapEnvelope obalka;
    obalka.Prefix = QStringLiteral("s");
    obalka.Namespaces = {{cXsiNs, QStringLiteral("i")}};
    return TSoapClient::WriteEnvelope(obalka, [&](QXmlStreamWriter& w) {
        w.writeStartElement(SepnoSluzbaNs(), pOperace);
        // A missing input is sent as a nil element, not left out. Otherwise the message's own type
        // decides which members are written; the operation supplies only the name of the outer
        // element.
        if (!pVstup) {
            zapisNil(w, SepnoSluzbaNs(), QStringLiteral("input"));
        } else {
            w.writeStartElement(SepnoSluzbaNs(), QStringLiteral("input"));
            zapisObsah(w, pVstup->Typ(), pVstup);
            w.writeEndElement();
        }
        w.writeEndElement();
    }, TSoapVersion::Soap11);
}

namespace {

// The namespace an element of the answer stands in, for the messages.
QString oborNazvu(const QXmlStreamReader& r) {
    const QString ns = r.namespaceUri().toString();
    return ns.isEmpty() ? QStringLiteral("(žádný)") : ns;
}

// Reads the Body of an answer: <op>Response in the service namespace, in it <op>Result.
// A result of another namespace, or one whose members all stand in namespaces the
// tables do not know (no Code is read), is no SEPNO answer.
bool ctiTelo(QXmlStreamReader& r, const TSepnoOperace& op, TSepnoZpravaPtr& vysledek, QString& chyba) {
    const QString sluzba = SepnoSluzbaNs();
    const QString odpoved = op.Nazev + QStringLiteral("Response");
    const QString vysledekNazev = op.Nazev + QStringLiteral("Result");
    const QString neniSepno = QStringLiteral("Odpověď webové služby není odpovědí SEPNO: ");
    const QString bezVysledku =
        QStringLiteral("Odpověď webové služby SEPNO neobsahuje výsledek operace %1.").arg(op.Nazev);
    if (!r.readNextStartElement() || r.name() != odpoved) {
        // On broken XML chyba stays empty on purpose: the caller then reports the reader's own
        // error text. The same agreement holds wherever this function returns false after a reader
        // error.
        if (!r.hasError()) chyba = bezVysledku;
        return false;
    }
    if (r.namespaceUri() != sluzba) {
        chyba = neniSepno + QStringLiteral("prvek %1 je v oboru názvů %2 místo %3.").arg(odpoved, oborNazvu(r), sluzba);
        return false;
    }
    while (r.readNextStartElement()) {
        // Only the first matching result is read; later ones and any other elements are skipped.
        if (vysledek || r.name() != vysledekNazev || r.namespaceUri() != sluzba) {
            r.skipCurrentElement();
            continue;
        }
        auto o = TSepnoZprava::Novy(op.Vysledek);
        // A nil result becomes an empty message, so a null pointer keeps its one meaning, failure.
        // It also bypasses the Code check below.
        if (jeNil(r)) {
            r.skipCurrentElement();
            vysledek = o;
            continue;
        }
        // The namespace of the first element that is no member of the type where it stands.
        QString cizi;
        // Does the work of ctiObsah for the top level, but also remembers a foreign namespace for
        // the message below.
        while (r.readNextStartElement()) {
            const TSepnoClen* c = o->Typ()->Clen(r.name().toString());
            if (!c || r.namespaceUri() != SepnoNamespace(c->Ns)) {
                if (cizi.isEmpty()) cizi = oborNazvu(r);
                r.skipCurrentElement();
                continue;
            }
            TSepnoHodnota h;
            if (!ctiHodnotu(r, *c, h)) return false;
            o->Nastav(c->Nazev, h);
        }
        if (r.hasError()) return false;
        const TSepnoClen* code = o->Typ()->Clen(QStringLiteral("Code"));
        // All three conditions must hold: the type has Code, it was not read, and something
        // unknown was met. A result element with no children at all is therefore accepted.
        if (code && !o->Prirazeno(code->Nazev) && !cizi.isEmpty()) {
            chyba = neniSepno +
                    QStringLiteral("výsledek operace %1 nemá prvek Code v oboru názvů %2 (jeho prvky jsou v oboru "
                                   "názvů %3).")
                        .arg(op.Nazev, SepnoNamespace(code->Ns), cizi);
            return false;
        }
        vysledek = o;
    }
    if (r.hasError()) return false;
    // The rest of the Body.
    while (r.readNextStartElement()) r.skipCurrentElement();
    if (r.hasError()) return false;
    if (!vysledek) {
        chyba = bezVysledku;
        return false;
    }
    return true;
}

}  // namespace

TSepnoZpravaPtr SepnoPrectiOdpoved(const QString& pOperace, const QByteArray& pOdpoved, QString* pChyba) {
    QString chybaKontroly;
    // Raw bytes are checked first, with a limit on their size; only an answer that passes goes on
    // to the overload that reads its content.
    const std::optional<TSoapAnswer> odpoved =
        TSoapAnswer::Check(pOdpoved, TSoapClient::DefaultMaxAnswerBytes, &chybaKontroly);
    if (!odpoved) {
        if (pChyba)
            *pChyba = QStringLiteral("Odpověď webové služby SEPNO není platná zpráva XML: %1.").arg(chybaKontroly);
        return nullptr;
    }
    return SepnoPrectiOdpoved(pOperace, *odpoved, pChyba);
}

// Returns the result message, or nullptr with the reason in pChyba when the caller passed one.
// Unlike writing a request, an unknown operation is reported here instead of thrown.
TSepnoZpravaPtr SepnoPrectiOdpoved(const QString& pOperace, const TSoapAnswer& pOdpoved, QString* pChyba) {
    auto chyba = [&](const QString& t) -> TSepnoZpravaPtr {
        if (pChyba) *pChyba = t;
        return nullptr;
    };
    const TSepnoOperace* op = SepnoOperaceDef(pOperace);
    if (!op) return chyba(QStringLiteral("Neznámá operace SEPNO: %1").arg(pOperace));
    TSepnoZpravaPtr vysledek;
    QString chybaTela;
    QString chybaCteni;
    const bool ok = TSoapClient::ReadAnswerBody(
        pOdpoved,
        [&](QXmlStreamReader& r, QString& e) {
            if (ctiTelo(r, *op, vysledek, chybaTela)) return true;
            // The reader's message is passed on only when ctiTelo gave no reason of its own.
            e = chybaTela.isEmpty() ? r.errorString() : chybaTela;
            return false;
        },
        &chybaCteni);
    // Tested before ok because chybaTela is already a complete sentence. Wrapped in the text
    // below, a well-formed answer from another service would be reported as invalid XML.
    if (!chybaTela.isEmpty()) return chyba(chybaTela);
    if (!ok) return chyba(QStringLiteral("Odpověď webové služby SEPNO není platná zpráva XML: %1.").arg(chybaCteni));
    return vysledek;
}

// --- Times and decimals -----------------------------------------------------------

const QTimeZone& SepnoZona() { return db::storedTimeZone(); }

// Turns a wall-clock date and time in the SEPNO zone into a moment. Invalid input, or a time
// skipped by the change to summer time, gives an invalid QDateTime.
QDateTime SepnoPrazskyCas(const QDate& pDatum, const QTime& pCas) {
    if (!pDatum.isValid() || !pCas.isValid()) return QDateTime();
    // Milliseconds are cut first, so the comparisons below work on whole seconds.
    const QTime cas(pCas.hour(), pCas.minute(), pCas.second());
    const QDateTime v(pDatum, cas, SepnoZona());
    // Qt may move a skipped time such as 02:30 to a neighbouring hour instead of rejecting it, so
    // the result is compared with what was asked for.
    if (!v.isValid() || v.date() != pDatum || v.time() != cas) return QDateTime();  // the spring gap
    // Of a repeated hour Qt takes the later moment; the earlier one (summer time) is ours.
    const QDateTime drive = v.addSecs(-3600);
    // In the repeated autumn hour, 02:30 at +01:00 less 3600 seconds is 02:30 at +02:00: the clock
    // reads the same, so the earlier moment is returned. For an ordinary 14:30 the step gives
    // 13:30 and v stands.
    if (drive.date() == pDatum && drive.time() == cas) return drive;
    return v;
}

QDateTime SepnoVPraze(const QDateTime& pCas) {
    if (!pCas.isValid()) return QDateTime();
    // A local time is taken as the wall clock of the SEPNO zone, whatever zone the computer is set
    // to. Times with another specification keep their moment and are converted.
    if (pCas.timeSpec() == Qt::LocalTime) return SepnoPrazskyCas(pCas.date(), pCas.time());
    const QDateTime p = pCas.toTimeZone(SepnoZona());
    // Subtracting the millisecond part leaves whole seconds: 10:15:30.250 becomes 10:15:30.
    return p.addMSecs(-p.time().msec());
}

// Compares the clock readings in the SEPNO zone to the second, so values differing only in
// milliseconds are equal. Two invalid times are equal too; an invalid and a valid one are not.
bool SepnoStejnyCas(const QDateTime& pCas1, const QDateTime& pCas2) {
    const QDateTime a = SepnoVPraze(pCas1), b = SepnoVPraze(pCas2);
    if (!a.isValid() || !b.isValid()) return a.isValid() == b.isValid();
    return a.date() == b.date() && a.time() == b.time();
}

QString SepnoXsDateTime(const QDateTime& pCas) {
    const QDateTime p = SepnoVPraze(pCas);
    if (!p.isValid()) return QString();
    // Rebuilt with a fixed offset so that ISODate writes the offset out. With the zone two hours
    // ahead, 12:00 UTC becomes 14:00:00+02:00.
    return QDateTime(p.date(), p.time(), Qt::OffsetFromUTC, p.offsetFromUtc()).toString(Qt::ISODate);
}

// Accepts a full date and time with an optional fraction and offset; anything else gives an
// invalid QDateTime. The fraction is matched but dropped, in line with the whole seconds used
// elsewhere.
QDateTime SepnoZXsDateTime(const QString& pText) {
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.\d+)?(Z|[+-]\d{2}:\d{2})?\s*$)"));
    const QRegularExpressionMatch m = re.match(pText);
    if (!m.hasMatch()) return QDateTime();
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    // The pattern checks only the digits, so month 13 or hour 25 gets this far and is refused
    // here.
    if (!d.isValid() || !t.isValid()) return QDateTime();
    // No offset: the service writes UTC.
    const QString z = m.captured(7);
    int offset = 0;
    if (!z.isEmpty() && z != QLatin1String("Z")) {
        // The text "-05:30" gives -(5 * 3600 + 30 * 60) = -19800 seconds. Subtracting it below
        // turns 10:00 into 15:30 UTC, which is then shown in the SEPNO zone.
        offset = (z.mid(1, 2).toInt() * 3600 + z.mid(4, 2).toInt() * 60) * (z.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    return QDateTime(d, t, Qt::UTC).addSecs(-offset).toTimeZone(SepnoZona());
}

QString SepnoXsDecimal(double pHodnota) {
    // An XML decimal has no form for infinity or NaN, so these are written as 0.
    if (!std::isfinite(pHodnota)) return QStringLiteral("0");
    // Format 'f' avoids an exponent, which an XML decimal does not allow, and rounds to six
    // places. Trimming turns 12.500000 into 12.5 and 100.000000 into 100; it stops once the point
    // is gone, so the zeros of 100 survive.
    QString s = QString::number(pHodnota, 'f', 6);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    // A tiny negative such as -0.0000001 rounds to -0.000000 and is trimmed to -0, which is sent
    // as plain 0.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

double SepnoZXsDecimal(const QString& pText) { return FromXSDecimal(pText); }
