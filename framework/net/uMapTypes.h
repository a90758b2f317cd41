// uMapTypes: geographic types of the framework: coordinates in decimal degrees and
// in degrees, minutes and seconds, a place found by a map search, route points and
// the Czech address read from a found place.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// A position in decimal degrees (east and north positive).
struct TMapCoord {
    double Lng = 0;
    double Lat = 0;

    void Init() { Lng = 0, Lat = 0; }
    // True when either coordinate is exactly 0.
    bool IsEmpty() const { return Lng == 0 || Lat == 0; }
    // Inside the box around the Czech Republic (bounds excluded).
    bool IsCr() const { return Lat > 48.42 && Lat < 51.1 && Lng > 12 && Lng < 19; }
};

// Degrees, minutes and seconds of one coordinate.
struct TMapCoordDMS {
    qint8 Deg = 0;
    qint8 Min = 0;
    double Sec = 0;

    // Sec rounded to pDigits decimals, halves to the even neighbour.
    void RoundSec(quint16 pDigits);
};

// A place found by a map search.
struct TGeoInfo {
    qint64 ID = -1;
    TMapCoord Location;
    QString LongDescription;  // comma-separated description of the place
    QString PlaceType;        // "muni", "stre", "firm", "addr" ...

    void Clear();
    bool p_PlaceIsMuni() const;
    bool p_PlaceIsStreet() const;
    bool p_PlaceIsFirm() const;
    bool p_PlaceIsAddress() const;
    // "Ulice", "Firma", "Adresa", "Obec", else empty.
    QString CeskyTyp() const;
};

enum TMapSource { msSMapy, msOSM };

struct TMapRoutePoint {
    QString Name;
    TMapCoord Coord;
};
using TMapRoutePointsArray = QList<TMapRoutePoint>;

// A Czech address (name, street, post code, municipality, district, region).
struct TMapAddress {
    bool Vraceno = false;
    QString Nazev;
    QString Ulice;
    QString Psc;
    QString Obec;
    QString Okres;
    QString Kraj;
};
