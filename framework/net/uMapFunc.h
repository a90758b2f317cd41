// uMapFunc: class routines on map coordinates: conversions between decimal degrees
// and degrees, minutes and seconds, great-circle distance and destination point, the
// address of a map search result, GPX routes and the map log.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "uMapTypes.h"

class QBuffer;

class TMapFunc {
  public:
    TMapFunc() = delete;

    static TMapCoordDMS p_Float2Degrees(double pFloat);
    // 14.4378 -> 14° 26' 16,08"; any failure gives an empty text.
    static QString p_Float2DegreesText(double pFloat);
    static double p_Degrees2Float(const TMapCoordDMS& pCoord);

    static QString p_CommaToDot(const QString& pString);
    static QString p_DotToComma(const QString& pString);

    // Haversine distance on a sphere of 6371 km, in metres; -1 on failure.
    static int p_CountDistance(const TMapCoord& pCoord1, const TMapCoord& pCoord2);
    // The point reached from the start along the bearing (degrees clockwise from
    // north) after pDistance metres.
    static TMapCoord p_CountDestinationPoint(const TMapCoord& pStartCoord, double pBearing, qint64 pDistance);

    // The address parts of a search result's description; false (and the whole
    // description in Ulice) when a part the place kind needs is missing, false
    // without touching pAdresa for an empty description.
    static bool ZiskejAdresu(const TGeoInfo& pGeoInfo, TMapAddress& pAdresa);

    // The route as a GPX document (UTF-8, indented) in a new buffer positioned at
    // 0; errors raise DAerror::Exception "Chyba při vytváření GPX vystupu" + CR LF +
    // the message.
    static std::unique_ptr<QBuffer> p_CreateXMLFromRoute(const TMapRoutePointsArray& pRoute);
    // The route points of a GPX text ("gpx" / "rte" / "rtept"); points with a
    // longitude not above 0 or a latitude of 0 are left out. Malformed XML raises
    // DAerror::Exception with the parser's message.
    static TMapRoutePointsArray p_FillFieldOfRoutePoints(const QString& pGPX);

    // Appends "date time: text" to "Tolmark/mapy.log" under the common data folder;
    // errors are ignored.
    static void DoLog(const QString& pText);
    // The log file DoLog writes.
    static QString LogFileName();
};
