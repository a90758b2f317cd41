/*
 * Builds SOAP requests for the report list and detail services, posts them through TSoapClient and
 * copies the answers from a DOM tree into plain structs. Default addresses and namespaces are both
 * derived from IspopSoapHost. A service object is prepared once in its constructor; each call then
 * writes an envelope, executes it, parses the answer and looks for the result element, giving
 * nullopt when that is absent. A document number selects the detail, whose file references supply
 * the uuid that getHlaseniFileData needs.
 */
#include "uIspopSoap.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTimeZone>
#include <QUrl>
#include <QXmlStreamWriter>

#include "HttpClasses.h"

namespace uIspopSoap {

// Changing this affects the XML namespaces of later requests as well as the default addresses. A
// service object that already exists keeps the address it was built with but writes the new
// namespaces.
QString IspopSoapHost = QStringLiteral("https://www.ispop.cz");

namespace {

// Slashes at the end are removed because the callers append paths that begin with one; a doubled
// slash would also make a different namespace, since namespaces are compared as plain text.
QString host() {
    QString h = IspopSoapHost;
    while (h.endsWith(QLatin1Char('/'))) h.chop(1);
    return h;
}

// Copies the caller's settings and the shared certificate settings into the client. It runs only
// in the service constructors, so a later change to pRio.TimeoutMs does not reach an existing
// service.
void prepare(TSoapClient& pSoap, const THttpRio& pRio, const QString& pAddress) {
    pSoap.URL = pAddress;
    pSoap.WaitText = QStringLiteral("Probíhá komunikace s ISPOP");
    pSoap.Settings.connectTimeoutMs = pRio.TimeoutMs;
    // Rounds milliseconds up to whole seconds, at least 1: a timeout of 1500 gives 2 seconds and 0
    // gives 1. The whole exchange may take three times the timeout, here 4500 ms.
    pSoap.Settings.stallSeconds = std::max(1, (pRio.TimeoutMs + 999) / 1000);
    pSoap.Settings.totalTimeoutMs = 3 * pRio.TimeoutMs;
    pSoap.Settings.tls.caPem = HttpClasses::HttpSettings().CaPem;
    pSoap.Settings.tls.caFile = HttpClasses::HttpSettings().CaFile.toStdString();
    pSoap.OnBeforePost = pRio.OnBeforePost;
}

// The envelope around one request element, written by pBody (with an empty header): SOAP
// 1.1, which the services' clients post.
QByteArray envelope(const TSoapWriter& pBody) {
    TSoapEnvelope e;
    e.Header = [](QXmlStreamWriter&) {};
    return TSoapClient::WriteEnvelope(e, pBody, TSoapVersion::Soap11);
}

// Meant for optional values. Required ones go through writeTextElement, which writes the element
// even when its value is empty.
void text(QXmlStreamWriter& w, const QString& ns, const QString& name, const QString& value) {
    SoapXml::WriteTextIfAny(w, ns, name, value);
}

// Qt::ISODate leaves out milliseconds, and a UTC time ends in "Z": 1 January 2020 0:00 UTC becomes
// 2020-01-01T00:00:00Z.
QString xmlDateTime(const QDateTime& d) { return d.toUTC().toString(Qt::ISODate); }

using SoapXml::Child;
using SoapXml::Children;
using SoapXml::ChildText;

// A missing element and an unreadable date both give nullopt, so a bad date does not fail the
// whole answer.
std::optional<QDateTime> dateTime(const QDomElement& e, const QString& name) {
    const QDomElement c = Child(e, name);
    if (c.isNull()) return std::nullopt;
    QDateTime d = QDateTime::fromString(c.text().trimmed(), Qt::ISODateWithMs);
    if (!d.isValid()) return std::nullopt;
    // A text without an offset is parsed as local time. Setting the zone keeps the clock reading
    // and declares it UTC: "2020-03-01T10:00:00" stays 10:00 UTC, while the same text with
    // "+01:00" becomes 9:00 UTC. Without this the result would depend on the computer's time zone.
    if (d.timeSpec() == Qt::LocalTime) d.setTimeZone(QTimeZone::utc());
    return d.toUTC();
}

std::optional<SubjektTyp> subjekt(const QDomElement& e) {
    if (e.isNull()) return std::nullopt;
    SubjektTyp s;
    s.ispopId = ChildText(e, QStringLiteral("ispopId"));
    s.nazev = ChildText(e, QStringLiteral("nazev"));
    // The address may come under one of four element names. They are tried in this order and the
    // first one present wins, even if its fields are empty; without any of them adresa stays
    // unset.
    for (const char* n : {"adresa", "adresaVyber", "adresaNonIszr", "adresaCr"}) {
        const QDomElement a = Child(e, QString::fromLatin1(n));
        if (a.isNull()) continue;
        s.adresa = AdresaTyp{ChildText(a, QStringLiteral("ulice")), ChildText(a, QStringLiteral("cisloDomovni")),
                             ChildText(a, QStringLiteral("cisloOrientacni")), ChildText(a, QStringLiteral("zujNazev"))};
        break;
    }
    return s;
}

// Reads one hlaseni element. Codes, states and the year are trimmed so that white space around
// them in the XML does not spoil comparisons; cisloDokumentu and the free texts predmet and
// predmetUi stay as received.
HlaseniListEntryTyp entry(const QDomElement& e) {
    HlaseniListEntryTyp h;
    h.cisloDokumentu = ChildText(e, QStringLiteral("cisloDokumentu"));
    h.datumPrijetiSpravniRad = dateTime(e, QStringLiteral("datumPrijetiSpravniRad"));
    h.datumPodaniSpravniRad = dateTime(e, QStringLiteral("datumPodaniSpravniRad"));
    h.stavDokumentu = ChildText(e, QStringLiteral("stavDokumentu")).trimmed();
    const QDomElement seznam = Child(e, QStringLiteral("procesZpracovaniSeznam"));
    // A report can have several processes, each with its own state; they are kept as pairs in the
    // order of the answer.
    for (const QDomElement& p : Children(seznam, QStringLiteral("procesZpracovani")))
        h.procesZpracovaniSeznam.push_back({ChildText(p, QStringLiteral("procesId")).trimmed(),
                                            ChildText(p, QStringLiteral("stavHlaseni")).trimmed()});
    h.typDokumentu = ChildText(e, QStringLiteral("typDokumentu")).trimmed();
    h.radneDoplnene = ChildText(e, QStringLiteral("radneDoplnene")).trimmed();
    h.ohlasovatel = subjekt(Child(e, QStringLiteral("ohlasovatel")));
    h.provozovna = subjekt(Child(e, QStringLiteral("provozovna")));
    h.ohlasovanyRok = ChildText(e, QStringLiteral("ohlasovanyRok")).trimmed();
    h.predmet = ChildText(e, QStringLiteral("predmet"));
    h.predmetUi = ChildText(e, QStringLiteral("predmetUi"));
    h.evidencniCislo = ChildText(e, QStringLiteral("evidencniCislo")).trimmed();
    return h;
}

// The caller supplies doc and has to keep it alive while it reads the returned element, which is a
// node of that document's tree.
QDomElement answerBody(const TSoapAnswer& pAnswer, QDomDocument& doc) {
    QString err;
    // An answer that cannot be parsed raises the same exception type as the HTTP layer, with 200
    // as its status because the fault lies in the content.
    if (!TSoapClient::ReadAnswer(pAnswer, doc, &err))
        throw ESOAPHTTPException(QStringLiteral("Odpověď webové služby nelze přečíst: %1.").arg(err), 200);
    return SoapXml::Body(doc);
}

}  // namespace

QString TIspopNamespaces::List() { return host() + QStringLiteral("/spravaHlaseni/list/v20120411"); }
QString TIspopNamespaces::Detail() { return host() + QStringLiteral("/spravaHlaseni/detail/v20120411"); }
QString TIspopNamespaces::Common() { return host() + QStringLiteral("/spravaHlaseni/common/v20120411"); }
QString TIspopNamespaces::Types() { return host() + QStringLiteral("/common/v20120309"); }
QString TIspopNamespaces::WsCommon() { return host() + QStringLiteral("/wscommon/v20120411"); }
QString TIspopNamespaces::Document() { return host() + QStringLiteral("/document/v20110901"); }

QString DefaultListEndpoint() { return host() + QStringLiteral("/ispop/ispop-ws/spravaHlaseni/v20120411"); }
// Writes the port into the address explicitly, as ":443" after the host name. A port already given
// in IspopSoapHost is replaced, which differs from the list address, where it is kept.
QString DefaultDetailEndpoint() {
    QUrl u(host());
    u.setPort(443);
    return u.toString(QUrl::StripTrailingSlash) + QStringLiteral("/ispop/ispop-ws/spravaHlaseni/v20130221");
}

// Writes only the parts of the filter that are set. The paging fields and the bounds of the
// interval belong to the WsCommon namespace, the other elements to List; an element in the wrong
// namespace is a different element to the service.
QByteArray FindByFilterRequest(const hlaseniFilterDto& pFilter) {
    return envelope([&](QXmlStreamWriter& w) {
        const QString ns = TIspopNamespaces::List();
        const QString ws = TIspopNamespaces::WsCommon();
        // Declaring both namespaces before the first element gives their elements the prefixes lst
        // and wsc; otherwise the writer would generate prefixes of its own.
        w.writeNamespace(ns, QStringLiteral("lst"));
        w.writeNamespace(ws, QStringLiteral("wsc"));
        w.writeStartElement(ns, QStringLiteral("hlaseniFilterDto"));
        // Without a filter object the request still holds an empty hlaseniFilterDto element.
        if (const HlaseniFilterTyp* f = pFilter.hlaseniFilter.get()) {
            w.writeStartElement(ns, QStringLiteral("hlaseniFilter"));
            if (f->orderingAndPaging) {
                w.writeStartElement(ns, QStringLiteral("orderingAndPaging"));
                text(w, ws, QStringLiteral("page"), f->orderingAndPaging->page);
                text(w, ws, QStringLiteral("maxResults"), f->orderingAndPaging->maxResults);
                text(w, ws, QStringLiteral("sortingCriterion"), f->orderingAndPaging->sortingCriterion);
                text(w, ws, QStringLiteral("order"), f->orderingAndPaging->order);
                w.writeEndElement();
            }
            text(w, ns, QStringLiteral("cisloDokumentu"), f->cisloDokumentu);
            text(w, ns, QStringLiteral("cisloEvidencni"), f->cisloEvidencni);
            if (f->datumPrijetiSystem) {
                w.writeStartElement(ns, QStringLiteral("datumPrijetiSystem"));
                // Both bounds are written whenever the interval exists, so a caller has to set
                // from and thru together.
                w.writeTextElement(ws, QStringLiteral("from"), xmlDateTime(f->datumPrijetiSystem->from));
                w.writeTextElement(ws, QStringLiteral("thru"), xmlDateTime(f->datumPrijetiSystem->thru));
                w.writeEndElement();
            }
            if (!f->stavDokumentuList.isEmpty()) {
                w.writeStartElement(ns, QStringLiteral("stavDokumentuList"));
                for (const QString& s : f->stavDokumentuList) w.writeTextElement(ns, QStringLiteral("stavDokumentu"), s);
                w.writeEndElement();
            }
            text(w, ns, QStringLiteral("overovatel"), f->overovatel);
            text(w, ns, QStringLiteral("typDokumentu"), f->typDokumentu);
            text(w, ns, QStringLiteral("radneDoplnene"), f->radneDoplnene);
            // The element appears as soon as the optional is set, even if every field in it is
            // empty; resetting the optional is the way to leave it out.
            if (f->ohlasovatel) {
                w.writeStartElement(ns, QStringLiteral("ohlasovatel"));
                text(w, ns, QStringLiteral("nazev"), f->ohlasovatel->nazev);
                text(w, ns, QStringLiteral("ic"), f->ohlasovatel->ic);
                text(w, ns, QStringLiteral("ispopId"), f->ohlasovatel->ispopId);
                text(w, ns, QStringLiteral("ispopRoleId"), f->ohlasovatel->ispopRoleId);
                w.writeEndElement();
            }
            if (f->provozovna) {
                w.writeStartElement(ns, QStringLiteral("provozovna"));
                text(w, ns, QStringLiteral("ispopId"), f->provozovna->ispopId);
                w.writeEndElement();
            }
            // Here being set is what counts, not having text: an optional holding an empty string
            // still writes an empty element.
            if (f->ohlasovanyRok) w.writeTextElement(ns, QStringLiteral("ohlasovanyRok"), *f->ohlasovanyRok);
            text(w, ns, QStringLiteral("predmet"), f->predmet);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// An empty pAddress selects the default address, worked out from the host at this moment.
THlaseniListService::THlaseniListService(const THttpRio& pRio, const QString& pAddress) {
    prepare(m_soap, pRio, pAddress.isEmpty() ? DefaultListEndpoint() : pAddress);
}

// Gives nullopt when the answer has no hlaseniResultList. A search without matches whose answer
// does have that element gives a result with an empty hlaseniList, so callers have to tell the two
// apart.
std::optional<HlaseniResultListTyp> THlaseniListService::findByFilter(const hlaseniFilterDto& pFilter) {
    const TSoapAnswer answer = m_soap.Execute(FindByFilterRequest(pFilter), QStringLiteral("findByFilter"));
    QDomDocument doc;
    const QDomElement body = answerBody(answer, doc);
    const QDomElement list = SoapXml::Descendant(body, QStringLiteral("hlaseniResultList"));
    if (list.isNull()) return std::nullopt;
    HlaseniResultListTyp r;
    // The total is kept as text and is read separately from the entries; with paging the answer
    // may hold fewer entries than the total.
    r.celkovyPocet = ChildText(list, QStringLiteral("celkovyPocet"));
    const QDomElement entries = Child(list, QStringLiteral("hlaseniList"));
    for (const QDomElement& e : Children(entries, QStringLiteral("hlaseni"))) r.hlaseniList.push_back(entry(e));
    return r;
}

THlaseniDetailService::THlaseniDetailService(const THttpRio& pRio, const QString& pAddress) {
    prepare(m_soap, pRio, pAddress.isEmpty() ? DefaultDetailEndpoint() : pAddress);
}

// The number is written even when it is empty, and nullopt means that the answer has no
// hlaseniDetail element. A detail without file references is still a result, with an empty list.
std::optional<HlaseniDetailTyp> THlaseniDetailService::getHlaseniDetail(const QString& pCisloDokumentu) {
    const QByteArray rq = envelope([&](QXmlStreamWriter& w) {
        const QString ns = TIspopNamespaces::Detail();
        w.writeNamespace(ns, QStringLiteral("det"));
        w.writeStartElement(ns, QStringLiteral("hlaseniDetailRequestDto"));
        w.writeStartElement(ns, QStringLiteral("hlaseniDetailRequest"));
        w.writeTextElement(ns, QStringLiteral("cisloDokumentu"), pCisloDokumentu);
        w.writeEndElement();
        w.writeEndElement();
    });
    QDomDocument doc;
    const QDomElement body = answerBody(m_soap.Execute(rq, QStringLiteral("getHlaseniDetail")), doc);
    const QDomElement d = SoapXml::Descendant(body, QStringLiteral("hlaseniDetail"));
    if (d.isNull()) return std::nullopt;
    HlaseniDetailTyp r;
    r.cisloDokumentu = ChildText(d, QStringLiteral("cisloDokumentu"));
    // Each uuid is trimmed because it goes back to the service unchanged as pUuidDokumentu of
    // getHlaseniFileData.
    for (const QDomElement& f : Children(Child(d, QStringLiteral("fileReferenceList")), QStringLiteral("fileReference")))
        r.fileReferenceList.push_back({ChildText(f, QStringLiteral("uuidDokumentu")).trimmed(),
                                       ChildText(f, QStringLiteral("kategorieDokumentu")).trimmed()});
    return r;
}

// Fetches one file of a report; the request names both the document and the file. The content is
// decoded in memory as a whole, so a large file exists for a while both as Base64 text and as
// bytes.
std::optional<FileDataTyp> THlaseniDetailService::getHlaseniFileData(const QString& pCisloDokumentu,
                                                                     const QString& pUuidDokumentu) {
    const QByteArray rq = envelope([&](QXmlStreamWriter& w) {
        const QString ns = TIspopNamespaces::Detail();
        w.writeNamespace(ns, QStringLiteral("det"));
        w.writeStartElement(ns, QStringLiteral("hlaseniFileDataRequestDto"));
        w.writeStartElement(ns, QStringLiteral("hlaseniFileDataRequest"));
        w.writeTextElement(ns, QStringLiteral("cisloDokumentu"), pCisloDokumentu);
        w.writeTextElement(ns, QStringLiteral("uuidDokumentu"), pUuidDokumentu);
        w.writeEndElement();
        w.writeEndElement();
    });
    QDomDocument doc;
    const QDomElement body = answerBody(m_soap.Execute(rq, QStringLiteral("getHlaseniFileData")), doc);
    const QDomElement d = SoapXml::Descendant(body, QStringLiteral("hlaseniFileData"));
    if (d.isNull()) return std::nullopt;
    const QDomElement f = Child(d, QStringLiteral("fileData"));
    // An answer that has hlaseniFileData but no fileData is treated like one without a result.
    if (f.isNull()) return std::nullopt;
    FileDataTyp r;
    r.fileName = ChildText(f, QStringLiteral("fileName"));
    r.contentType = ChildText(f, QStringLiteral("contentType"));
    // fromBase64 skips characters outside the alphabet by default, so line breaks in the encoded
    // text do no harm. A missing data element gives empty bytes, not nullopt.
    r.data = QByteArray::fromBase64(ChildText(f, QStringLiteral("data")).toLatin1());
    return r;
}

}  // namespace uIspopSoap
