// Map and coordinate functions: conversions, distance, destination point, the
// address of a search result, GPX round trip.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DAerror.h"
#include "RIdiro.h"
#include "TestRoot.h"

#include <QBuffer>
#include <cmath>

#include <QDateTime>
#include <QFile>

#include "Cp1250.h"
#include "uMapFunc.h"
#include "QtPrinters.h"

// Checks TMapCoord, TGeoInfo and the static functions of TMapFunc with fixed inputs; the tests
// share no state, so they can run in any order. Coordinates are written longitude first, so {15,
// 50} is 15° east, 50° north. Routes go from an array of points to GPX text and back, and
// unreadable GPX arrives as an exception. The log tests point the common data folder at a
// temporary directory through an environment guard, which has to stand before the first call that
// looks the folder up.
TEST(MapTypes, BoxAndEmpty) {
    TMapCoord c{15, 50};
    EXPECT_TRUE(c.IsCr());
    // Each point moves one coordinate of {15, 50} onto or past an edge of the box; the next loop
    // steps back inside by 0.01°. Longitudes 12 and 19 themselves are outside.
    for (const TMapCoord& b : {TMapCoord{15, 48.42}, TMapCoord{15, 51.1}, TMapCoord{12, 50}, TMapCoord{19, 50}})
        EXPECT_FALSE(b.IsCr()) << b.Lng << " " << b.Lat;
    for (const TMapCoord& b : {TMapCoord{15, 48.43}, TMapCoord{15, 51.09}, TMapCoord{12.01, 50}, TMapCoord{18.99, 50}})
        EXPECT_TRUE(b.IsCr()) << b.Lng << " " << b.Lat;
    // One zero coordinate is enough to count as empty, so a point exactly on the Greenwich
    // meridian is empty too.
    EXPECT_TRUE((TMapCoord{0, 50}).IsEmpty());
    EXPECT_TRUE((TMapCoord{15, 0}).IsEmpty());
    EXPECT_FALSE(c.IsEmpty());
    TGeoInfo g;
    g.PlaceType = "FIRM";
    EXPECT_EQ(g.CeskyTyp(), "Firma");
    g.PlaceType = "x";
    EXPECT_EQ(g.CeskyTyp(), "");
}

TEST(MapFunc, DegreesMinutesSeconds) {
    // 0.4378 × 60 = 26.268 gives 26 minutes, and 0.268 × 60 = 16.08 seconds.
    TMapCoordDMS d = TMapFunc::p_Float2Degrees(14.4378);
    EXPECT_EQ(d.Deg, 14);
    EXPECT_EQ(d.Min, 26);
    EXPECT_NEAR(d.Sec, 16.08, 1e-6);
    d = TMapFunc::p_Float2Degrees(50.0875);
    EXPECT_EQ(d.Deg, 50);
    EXPECT_EQ(d.Min, 5);
    EXPECT_NEAR(d.Sec, 15, 1e-6);
    // The parts are cut towards zero and the minutes carry the sign as well: -14.5 is -14° and
    // -30', not -15° and 30'.
    d = TMapFunc::p_Float2Degrees(-14.5);
    EXPECT_EQ(d.Deg, -14);
    EXPECT_EQ(d.Min, -30);
    EXPECT_NEAR(d.Sec, 0, 1e-9);
    EXPECT_EQ(TMapFunc::p_Float2DegreesText(14.4378), QString::fromUtf8("14° 26' 16,08\""));
    EXPECT_NEAR(TMapFunc::p_Degrees2Float(TMapFunc::p_Float2Degrees(14.4378)), 14.4378, 1e-9);
    // 2.125 is exact in binary, so this is a true tie; rounding halves up would give 2.13.
    TMapCoordDMS r{1, 2, 2.125};
    r.RoundSec(2);
    EXPECT_DOUBLE_EQ(r.Sec, 2.12);  // halves to even
    EXPECT_EQ(TMapFunc::p_CommaToDot("1,5,6"), "1.5.6");
    EXPECT_EQ(TMapFunc::p_DotToComma("1.5"), "1,5");
}

TEST(MapFunc, DistanceAndDestination) {
    // Distances are whole metres. A degree of longitude shrinks with the cosine of the latitude,
    // about 0.643 at 50° north, hence 71474 against 111195 along the meridian.
    EXPECT_EQ(TMapFunc::p_CountDistance({14, 50}, {15, 50}), 71474);
    EXPECT_EQ(TMapFunc::p_CountDistance({14, 50}, {14, 51}), 111195);
    EXPECT_EQ(TMapFunc::p_CountDistance({14, 50}, {14, 50}), 0);
    // The arguments after the start point are the bearing in degrees, clockwise from north, and
    // then the distance in metres.
    const TMapCoord same = TMapFunc::p_CountDestinationPoint({14.5, 50.1}, 0, 0);
    EXPECT_DOUBLE_EQ(same.Lng, 14.5);
    EXPECT_NEAR(same.Lat, 50.1, 1e-12);
    const TMapCoord north = TMapFunc::p_CountDestinationPoint({14, 50}, 0, 111195);
    EXPECT_NEAR(north.Lat, 51, 1e-4);
    EXPECT_NEAR(north.Lng, 14, 1e-9);
    EXPECT_EQ(TMapFunc::p_CountDistance({14, 50}, TMapFunc::p_CountDestinationPoint({14, 50}, 90, 5000)), 5000);
}

TEST(MapFunc, AddressOfSearchResult) {
    TGeoInfo g;
    TMapAddress a;
    g.PlaceType = "firm";
    g.LongDescription = QString::fromUtf8("Firma s.r.o., Dlouhá 5, 110 00 Praha 1");
    EXPECT_TRUE(TMapFunc::ZiskejAdresu(g, a));
    EXPECT_EQ(a.Nazev, "Firma s.r.o.");
    EXPECT_EQ(a.Ulice, QString::fromUtf8("Dlouhá 5"));
    EXPECT_EQ(a.Psc, "110 00");
    EXPECT_EQ(a.Obec, "Praha 1");

    // A fresh address, so that no field left from the previous case can satisfy the checks.
    a = TMapAddress();
    g.PlaceType = "stre";
    g.LongDescription = QString::fromUtf8("Nádražní, Brno, okres Brno-město, Jihomoravský kraj");
    EXPECT_TRUE(TMapFunc::ZiskejAdresu(g, a));
    EXPECT_EQ(a.Ulice, QString::fromUtf8("Nádražní"));
    EXPECT_EQ(a.Obec, "Brno");
    // The word "okres" before the district and "kraj" after the region are stripped; only the
    // names are stored.
    EXPECT_EQ(a.Okres, QString::fromUtf8("Brno-město"));
    EXPECT_EQ(a.Kraj, QString::fromUtf8("Jihomoravský"));

    a = TMapAddress();
    g.PlaceType = "muni";
    g.LongDescription = "Kolin, Okres Kolin";  // a part is missing
    EXPECT_FALSE(TMapFunc::ZiskejAdresu(g, a));
    // When the parts do not fit the place type, the whole description lands in Ulice, so the text
    // is kept although the result is false.
    EXPECT_EQ(a.Ulice, "Kolin, Okres Kolin");
    a = TMapAddress();
    g.LongDescription = "";
    EXPECT_FALSE(TMapFunc::ZiskejAdresu(g, a));
    EXPECT_EQ(a.Ulice, "");
}

TEST(MapFunc, GpxRoundTrip) {
    // The first name holds markup characters and diacritics, so it survives only if the writer
    // escapes it and both directions agree on the encoding.
    const TMapRoutePointsArray route{{QString::fromUtf8("Start <Žďár>"), {15.9392, 49.5627}},
                                     {"Cil", {14.421254, 50.087465}},
                                     {"Zapad", {-0.1276, 51.5072}}};
    auto buffer = TMapFunc::p_CreateXMLFromRoute(route);
    // The buffer is handed over rewound, so a caller can read it from the start without seeking.
    ASSERT_EQ(buffer->pos(), 0);
    const QString xml = QString::fromUtf8(buffer->data());
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("creator=\"DORudu\""));
    EXPECT_TRUE(xml.contains("lat=\"50.087465\" lon=\"14.421254\"") || xml.contains("lon=\"14.421254\""));
    const TMapRoutePointsArray back = TMapFunc::p_FillFieldOfRoutePoints(xml);
    ASSERT_EQ(back.size(), 2);  // the point west of Greenwich is left out
    EXPECT_EQ(back[0].Name, route[0].Name);
    // The comparison is exact, without a tolerance: the written text must carry enough digits to
    // give the same double back.
    EXPECT_EQ(back[0].Coord.Lng, route[0].Coord.Lng);
    EXPECT_EQ(back[0].Coord.Lat, route[0].Coord.Lat);
    EXPECT_EQ(back[1].Coord.Lat, 50.087465);
    // Well-formed GPX without a route gives an empty array; only broken XML, as in the next line,
    // throws.
    EXPECT_TRUE(TMapFunc::p_FillFieldOfRoutePoints("<gpx><trk/></gpx>").isEmpty());
    EXPECT_THROW(TMapFunc::p_FillFieldOfRoutePoints("<gpx><rte>"), std::exception);
}

TEST(MapFunc, LogAppendsALineInThePrivateFolderOfTheCommonData) {
    QTemporaryDir common;
    ASSERT_TRUE(common.isValid());
    nerta::testing::EnvGuard env("NERTA_COMMON_APPDATA", common.path());
    EXPECT_EQ(TMapFunc::LogFileName(), common.path() + "/Tolmark/mapy.log");
    // The time makes the text unique, and the "š" shows whether the line is really written in code
    // page 1250.
    const QString text = QString("zkouška %1").arg(QDateTime::currentMSecsSinceEpoch());
    TMapFunc::DoLog(text);
    QFile f(TMapFunc::LogFileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains(": " + cp1250::encode(text) + "\r\n"));
    // In Qt's permission flags 0x0070 is the group and 0x0007 the others, so only the owner may
    // have access to the folder.
    EXPECT_EQ(QFileInfo(common.path() + "/Tolmark").permissions() & 0x0077, 0);
}

TEST(MapFunc, PlantedLinksAreNeverWrittenThrough) {
    QTemporaryDir common, elsewhere;
    ASSERT_TRUE(common.isValid() && elsewhere.isValid());
    nerta::testing::EnvGuard env("NERTA_COMMON_APPDATA", common.path());
    // Another user's link in place of the folder, then in place of the log.
    ASSERT_TRUE(QFile::link(elsewhere.path(), common.path() + "/Tolmark"));
    TMapFunc::DoLog("do odkazu");
    EXPECT_FALSE(QFileInfo::exists(elsewhere.path() + "/mapy.log"));
    // Removes the link itself, not the folder it points to, so that a real folder can take its
    // place for the second case.
    ASSERT_TRUE(QFile::remove(common.path() + "/Tolmark"));
    ASSERT_TRUE(QDir().mkdir(common.path() + "/Tolmark"));
    // This target does not exist yet: opening the log through the link would create it, so its
    // mere existence betrays a write.
    const QString target = elsewhere.path() + "/cil.txt";
    ASSERT_TRUE(QFile::link(target, common.path() + "/Tolmark/mapy.log"));
    TMapFunc::DoLog("do odkazu");
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(MapFunc, CommonDataFolderIsTheUsersStateFolderByDefault) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    nerta::testing::EnvGuard env;
    // Has to be cleared first, because a value set in the environment of the test run would decide
    // the folder.
    env.unset("NERTA_COMMON_APPDATA");
    env.set("XDG_STATE_HOME", state.path());
    EXPECT_EQ(RIdiro::DA_GetCommonAppDataDir(), state.path());
    env.unset("XDG_STATE_HOME");
    EXPECT_EQ(RIdiro::DA_GetCommonAppDataDir(), QDir::homePath() + "/.local/state");
}

// A route from a map service goes through the one loader: a document type is refused (its
// entity never expands into a name), so is a point with an attribute flood; a declared
// encoding of the decoded text does not matter.
TEST(MapFunc, RoutesAreReadThroughTheLoadersGuards) {
    // Returns the message of the refusal, or an empty text when the route is accepted; an
    // exception of another type leaves the lambda and fails the test.
    const auto refusal = [](const QString& gpx) {
        try {
            TMapFunc::p_FillFieldOfRoutePoints(gpx);
            return QString();
        } catch (const DAerror::Exception& e) {
            return e.message();
        }
    };
    EXPECT_TRUE(refusal("<!DOCTYPE gpx [<!ENTITY n \"Podvrh\">]><gpx><rte><rtept lat=\"50\" lon=\"14\">"
                        "<name>&n;</name></rtept></rte></gpx>")
                    .startsWith(QString::fromUtf8("Soubor 'trasa GPX' nelze načíst: obsahuje definici typu dokumentu")));
    QString flood = "<gpx><rte><rtept lat=\"50\" lon=\"14\"";
    // The names differ (x0, x1, ...) because a repeated attribute is an XML error of its own and
    // could be reported instead of the limit.
    for (int i = 0; i < 30000; ++i) flood += QStringLiteral(" x%1=\"\"").arg(i);
    flood += "/></rte></gpx>";
    // The reported position is the start of the tag: "<gpx><rte>" takes 10 characters, so "<rtept"
    // begins in column 11.
    EXPECT_EQ(refusal(flood),
              QString::fromUtf8("Soubor 'trasa GPX' nelze načíst: značka prvku 'rtept' má více než 256 atributů "
                                "(řádek 1, sloupec 11)."));
    const TMapRoutePointsArray r = TMapFunc::p_FillFieldOfRoutePoints(QString::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?><gpx><rte><rtept lat=\"50\" lon=\"14\"><name>Žďár</name>"
        "</rtept></rte></gpx>"));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].Name, QString::fromUtf8("Žďár"));
}
