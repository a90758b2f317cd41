/*
 * Works on coordinates, addresses and routes passed in by the caller and hands back new values.
 * Angles are degrees at the interface and radians inside the formulas. Routes leave as a DOM tree
 * written into a memory buffer and return through the shared XML loader, followed by a filter on
 * each point. Failures are told differently by method: -1, an empty text, false or an exception,
 * while DoLog passes its own on to the general log.
 */
#include "uMapFunc.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "DAFormatSettings.h"
#include "DAXmlSoubor.h"
#include "DAerror.h"
#include "DAlog.h"
#include "RIdiro.h"

namespace {

constexpr double kEarthRadiusKm = 6371;

double rad(double deg) { return deg * M_PI / 180; }
double deg(double rad) { return rad * 180 / M_PI; }

// Shortest text that reads back as the same number, "." as decimal separator.
QString shortestNumber(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

}  // namespace

// ---------------------------------------------------------------------------
// Types

void TMapCoordDMS::RoundSec(quint16 pDigits) {
    // Moves the wanted decimals in front of the point, rounds and moves them back: 16.125 with two
    // digits becomes 1612.5, then 1612 (the even neighbour), then 16.12.
    const double factor = std::pow(10.0, pDigits);
    const double scaled = Sec * factor;
    // A huge pDigits makes the factor infinite and the product infinite, or NaN for Sec 0; Sec
    // then keeps its value.
    if (std::isfinite(scaled)) Sec = std::nearbyint(scaled) / factor;
}

void TGeoInfo::Clear() {
    ID = -1;
    Location.Init();
    LongDescription.clear();
    PlaceType.clear();
}

bool TGeoInfo::p_PlaceIsMuni() const { return PlaceType.compare(QLatin1String("muni"), Qt::CaseInsensitive) == 0; }
bool TGeoInfo::p_PlaceIsStreet() const {
    return PlaceType.compare(QLatin1String("stre"), Qt::CaseInsensitive) == 0;
}
bool TGeoInfo::p_PlaceIsFirm() const { return PlaceType.compare(QLatin1String("firm"), Qt::CaseInsensitive) == 0; }
bool TGeoInfo::p_PlaceIsAddress() const {
    return PlaceType.compare(QLatin1String("addr"), Qt::CaseInsensitive) == 0;
}

QString TGeoInfo::CeskyTyp() const {
    if (p_PlaceIsStreet()) return QStringLiteral("Ulice");
    if (p_PlaceIsFirm()) return QStringLiteral("Firma");
    if (p_PlaceIsAddress()) return QStringLiteral("Adresa");
    if (p_PlaceIsMuni()) return QStringLiteral("Obec");
    return QString();
}

// ---------------------------------------------------------------------------
// Conversions

TMapCoordDMS TMapFunc::p_Float2Degrees(double pFloat) {
    // Truncation goes towards zero, so each part carries the sign of the input: -14.5 gives -14,
    // -30 and 0. p_Degrees2Float relies on this when it adds the parts up.
    TMapCoordDMS r;
    r.Deg = qint8(std::trunc(pFloat));
    // Rounding to 11 decimals removes binary noise before the cut: for 14.1 the product is
    // 5.99999999999998, which would be truncated to 5 minutes instead of 6.
    const double m = RIdiro::DA_RoundTo((pFloat - std::trunc(pFloat)) * 60, 11);
    r.Min = qint8(std::trunc(m));
    // What is left is a fraction of a minute: 14.4378 gives 26.268 minutes, so 0.268 remains and
    // makes 16.08 seconds.
    const double s = RIdiro::DA_RoundTo(m - std::trunc(m), 11);
    r.Sec = (s - std::trunc(s)) * 60;
    return r;
}

QString TMapFunc::p_Float2DegreesText(double pFloat) {
    // Checked before the conversion, because casting NaN or an infinity to the small integer
    // fields is undefined.
    if (!std::isfinite(pFloat)) return QString();
    const TMapCoordDMS d = p_Float2Degrees(pFloat);
    // "0.###": at most three decimals, no trailing zeros.
    QString sec = QString::number(RIdiro::DA_RoundTo(d.Sec, 3), 'f', 3);
    while (sec.endsWith(QLatin1Char('0'))) sec.chop(1);
    // The text had three decimals, so the point stops the trimming of zeros: "20.000" becomes
    // "20." and then "20", never "2".
    if (sec.endsWith(QLatin1Char('.'))) sec.chop(1);
    // Tiny negative seconds can round to a negative zero, which would show a stray minus sign.
    if (sec == QLatin1String("-0")) sec = QStringLiteral("0");
    // Comes last, since the trimming above looks for ".".
    sec.replace(QLatin1Char('.'), DAFormatSettings::SystemFormat().DecimalSeparator);
    return QStringLiteral("%1° %2' %3\"").arg(int(d.Deg)).arg(int(d.Min)).arg(sec);
}

double TMapFunc::p_Degrees2Float(const TMapCoordDMS& pCoord) {
    // The three parts must share one sign: -14, -30 and 0 give -14.5, whereas -14 and +30 would
    // give -13.5.
    return pCoord.Deg + pCoord.Min / 60.0 + pCoord.Sec / 3600.0;
}

QString TMapFunc::p_CommaToDot(const QString& pString) {
    return QString(pString).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TMapFunc::p_DotToComma(const QString& pString) {
    return QString(pString).replace(QLatin1Char('.'), QLatin1Char(','));
}

// ---------------------------------------------------------------------------
// Distance and destination

int TMapFunc::p_CountDistance(const TMapCoord& pCoord1, const TMapCoord& pCoord2) {
    const double lat1 = rad(pCoord1.Lat), lat2 = rad(pCoord2.Lat);
    const double dLat = lat1 - lat2, dLng = rad(pCoord1.Lng) - rad(pCoord2.Lng);
    // Haversine term; the differences are squared, so the order of the two points does not matter.
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(lat2) * std::cos(lat1) * std::pow(std::sin(dLng / 2), 2);
    // The arc sine gives half the central angle, hence the factor 2; 1000 turns km into metres.
    // Two points one degree of latitude apart give about 111195.
    const double distance = std::asin(std::sqrt(a)) * 2 * kEarthRadiusKm * 1000;
    // Catches NaN from bad input or from a term that rounding pushed above 1, and keeps the cast
    // below within the range of int.
    if (!std::isfinite(distance) || std::fabs(distance) > 2e9) return -1;
    return int(std::nearbyint(distance));
}

TMapCoord TMapFunc::p_CountDestinationPoint(const TMapCoord& pStartCoord, double pBearing, qint64 pDistance) {
    const double phi1 = rad(pStartCoord.Lat), lambda1 = rad(pStartCoord.Lng), theta = rad(pBearing);
    // The distance as an angle at the earth's centre: metres to km, then divided by the radius, so
    // 6371000 m is one radian.
    const double delta = double(pDistance) / 1000 / kEarthRadiusKm;
    const double phi2 = std::asin(std::sin(phi1) * std::cos(delta) + std::cos(phi1) * std::sin(delta) * std::cos(theta));
    // atan2 takes both terms with their signs and so keeps the quadrant; a plain arc tangent of
    // the quotient would mix up opposite directions.
    const double lambda2 = lambda1 + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi1),
                                                std::cos(delta) - std::sin(phi1) * std::sin(phi2));
    TMapCoord r;
    r.Lng = deg(lambda2);
    r.Lat = deg(phi2);
    return r;
}

// ---------------------------------------------------------------------------
// Address of a search result

bool TMapFunc::ZiskejAdresu(const TGeoInfo& pGeoInfo, TMapAddress& pAdresa) {
    const QString& desc = pGeoInfo.LongDescription;
    if (desc.isEmpty()) return false;
    const QStringList parts = desc.split(QLatin1Char(','));
    auto part = [&](int i) { return parts.at(i).trimmed(); };
    auto removed = [](QString s, const QString& word) { return s.remove(word, Qt::CaseSensitive).trimmed(); };
    // Fills Ulice alone; the other fields of pAdresa keep what the caller had in them. Each branch
    // tests the number of parts first, because part() must not index past the list.
    auto missing = [&]() {
        pAdresa.Ulice = desc;
        return false;
    };
    // "Dlouhá 5, Brno, okres Brno-venkov, kraj Jihomoravský" gives Ulice "Dlouhá 5", Obec "Brno",
    // Okres "Brno-venkov" and Kraj "Jihomoravský". The fourth part is optional, and without it
    // Kraj is left as it was.
    if (pGeoInfo.p_PlaceIsStreet() || pGeoInfo.p_PlaceIsAddress()) {
        if (parts.size() < 3) return missing();
        pAdresa.Ulice = part(0);
        pAdresa.Obec = part(1);
        pAdresa.Okres = removed(part(2), QStringLiteral("okres"));
        if (parts.size() > 3) pAdresa.Kraj = removed(part(3), QStringLiteral("kraj"));
    } else if (pGeoInfo.p_PlaceIsFirm()) {
        if (parts.size() < 3) return missing();
        pAdresa.Nazev = part(0);
        pAdresa.Ulice = part(1);
        const QString p2 = part(2);
        // Expects the post code written with its blank: "602 00 Brno" gives the six characters
        // "602 00", and the town starts at index 7, after the next blank. A shorter text leaves
        // Obec empty.
        pAdresa.Psc = p2.left(6);
        pAdresa.Obec = p2.mid(7).trimmed();
    } else if (pGeoInfo.p_PlaceIsMuni()) {
        if (parts.size() < 3) return missing();
        pAdresa.Obec = part(0);
        pAdresa.Okres = removed(part(1), QStringLiteral("okres"));
        pAdresa.Kraj = removed(part(2), QStringLiteral("kraj"));
    } else {
        // An unknown kind of place also puts the whole description into Ulice, but counts as
        // success, unlike missing().
        pAdresa.Ulice = desc;
    }
    return true;
}

// ---------------------------------------------------------------------------
// GPX

std::unique_ptr<QBuffer> TMapFunc::p_CreateXMLFromRoute(const TMapRoutePointsArray& pRoute) {
    try {
        QDomDocument doc;
        // Added first because an XML declaration may stand only at the very start of a document.
        doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                        QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
        QDomElement gpx = doc.createElement(QStringLiteral("gpx"));
        gpx.setAttribute(QStringLiteral("creator"), QStringLiteral("DORudu"));
        doc.appendChild(gpx);
        QDomElement rte = doc.createElement(QStringLiteral("rte"));
        gpx.appendChild(rte);
        for (const TMapRoutePoint& p : pRoute) {
            QDomElement pt = doc.createElement(QStringLiteral("rtept"));
            // The shortest form that reads back exactly keeps 14.4378 as "14.4378" and loses
            // nothing when the route is loaded again.
            pt.setAttribute(QStringLiteral("lat"), shortestNumber(p.Coord.Lat));
            pt.setAttribute(QStringLiteral("lon"), shortestNumber(p.Coord.Lng));
            QDomElement name = doc.createElement(QStringLiteral("name"));
            // As a text node the name may hold "&" or "<"; they are escaped when the document is
            // written.
            name.appendChild(doc.createTextNode(p.Name));
            pt.appendChild(name);
            rte.appendChild(pt);
        }
        auto buffer = std::make_unique<QBuffer>();
        // The data must be set before the buffer is opened, since QBuffer ignores setData on an
        // open device.
        buffer->setData(doc.toByteArray(2));
        buffer->open(QIODevice::ReadWrite);
        buffer->seek(0);
        return buffer;
    } catch (const std::exception& e) {
        throw DAerror::Exception(QStringLiteral("Chyba při vytváření GPX vystupu\r\n") +
                                 DAerror::DA_ExceptionMessage(e));
    }
}

TMapRoutePointsArray TMapFunc::p_FillFieldOfRoutePoints(const QString& pGPX) {
    TMapRoutePointsArray result;
    // A route of a map service: through the one loader and its guards. The text is
    // handed over as UTF-8, so a declaration that names another encoding is dropped first.
    static const QRegularExpression deklarace(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    QString text = pGPX;
    // The pattern is anchored to the start, so only a leading declaration goes; without one, XML
    // is read as UTF-8, which matches toUtf8 below.
    text.remove(deklarace);
    // Each point carries its position as two attributes: its document takes some 70 times
    // its text, more than a report's.
    DAXmlSoubor::TVolby volby;
    volby.NasobekRozpoctu = 4 * DAXmlSoubor::kNasobekRozpoctu;
    const QDomDocument doc = DAXmlSoubor::NactiData(text.toUtf8(), QStringLiteral("trasa GPX"), volby);
    const QDomElement gpx = doc.documentElement();
    // Well-formed XML with another root, or without a route, gives an empty list, not an
    // exception.
    if (gpx.tagName() != QLatin1String("gpx")) return result;
    // Takes the first "rte" element; points of further routes in the same text are not read.
    const QDomElement rte = gpx.firstChildElement(QStringLiteral("rte"));
    if (rte.isNull()) return result;
    for (QDomElement pt = rte.firstChildElement(); !pt.isNull(); pt = pt.nextSiblingElement()) {
        if (pt.tagName() != QLatin1String("rtept")) continue;
        TMapRoutePoint p;
        bool ok = false;
        p.Coord.Lng = pt.attribute(QStringLiteral("lon")).toDouble(&ok);
        // A missing or unreadable number becomes 0, which the test at the end of the loop drops:
        // "14,4" with a comma does not parse, so that point is left out.
        if (!ok) p.Coord.Lng = 0;
        p.Coord.Lat = pt.attribute(QStringLiteral("lat")).toDouble(&ok);
        if (!ok) p.Coord.Lat = 0;
        p.Name = pt.firstChildElement(QStringLiteral("name")).text();
        if (p.Coord.Lng > 0 && p.Coord.Lat != 0) result << p;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Log

QString TMapFunc::LogFileName() {
    const QString base = RIdiro::DA_GetCommonAppDataDir();
    return base.isEmpty() ? QString() : base + QStringLiteral("/Tolmark/mapy.log");
}

void TMapFunc::DoLog(const QString& pText) {
    // Writing the log must not disturb the map work that calls it, so every failure ends as an
    // entry in the general log.
    try {
        const QString file = LogFileName();
        QString why;
        if (file.isEmpty()) {
            DAlog::DA_LogWarning(DAlog::lcFramework(),
                                 QStringLiteral("Záznam map nelze zapsat: není k dispozici domovská složka uživatele."));
            return;
        }
        // The folder has to exist before the append; on failure "why" carries the reason into the
        // warning.
        if (!RIdiro::DA_EnsurePrivateDir(QFileInfo(file).absolutePath(), &why)) {
            DAlog::DA_LogWarning(DAlog::lcFramework(), QStringLiteral("Záznam map nelze zapsat: ") + why);
            return;
        }
        DAerror::DA_AppendToLogFile(file, DAFormatSettings::DateTimeToStr(QDateTime::currentDateTime()) +
                                              QStringLiteral(": ") + pText);
    } catch (...) {
        DAlog::DA_LogCaught(DAlog::lcFramework(), QStringLiteral("Záznam do protokolu map nelze zapsat"));
    }
}
