/*
 * Drives the sets made by TVudadDataSety through open, insert, setValue, post and edit, then
 * checks the result both in the set's own fields and by plain SQL. Each test builds its own
 * TransportDb and first stores the rows a set refers to, such as participants or transports. The
 * sets work on that database's default transaction, so a row posted through one can be the parent
 * for the next before any commit. The last test uses SQL alone.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "Db.h"
#include "TransportDb.h"
#include "uDAVudadDataSety.h"
#include "uDAVudadZaznamy.h"

namespace {

// Stores a participant and returns the key from Insert, which the tests then put into the linking
// columns. It does not commit; the caller does that after its other setup rows.
qint64 ucastnik(TransportDb& d, const QString& ico, const QString& zuj) {
    TUcastnik u;
    u.ICO = ico;
    u.NAZEV = QStringLiteral("Firma ") + ico;
    u.ZUJ = zuj;
    return u.Insert(d.db());
}

}  // namespace

// A header row written through the set: the key from the caller, the participants'
// columns read back after the post, and only the evident's rows of the chosen kind.
TEST(TransportDataSets, HeaderInsertUpdateAndFilter) {
    TransportDb d;
    const qint64 odes = ucastnik(d, QStringLiteral("12345678"), QStringLiteral("554782"));
    // Each row misses the filter (7, false) by one condition: 50 has the right evident but is a
    // template, 51 is no template but belongs to evident 8. A set that ignored either condition
    // would not open empty.
    d.t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_SABLONA) VALUES (50, 7, 1);"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT, ELP_SABLONA) VALUES (51, 8, 0)"));
    d.commit();
    auto set = TVudadDataSety::Hlavicka(d.db()->defaultTransaction(), 7, false);
    set->open();
    EXPECT_TRUE(set->isEmpty());
    set->insert();
    set->setValue(QStringLiteral("ELP_ID"), 100);
    set->setValue(QStringLiteral("ELP_EVIDENT"), 7);
    set->setValue(QStringLiteral("ELP_ODESILATEL"), odes);
    set->setValue(QStringLiteral("ELP_DATUM_PREDANI"), QDate(2025, 3, 4));
    set->setValue(QStringLiteral("ELP_SABLONA"), 0);
    set->post();
    // ODES_ICO and ODES_ZUJ are never set here. They can be filled only by following
    // ELP_ODESILATEL to the participant when the row is posted.
    EXPECT_EQ(set->asString(QStringLiteral("ODES_ICO")), QStringLiteral("12345678"));
    EXPECT_EQ(set->asString(QStringLiteral("ODES_ZUJ")), QStringLiteral("554782"));
    // No recipient was given, so its columns stay null, while the row itself must remain readable.
    EXPECT_TRUE(set->isNull(QStringLiteral("PRIJ_ICO")));
    set->edit();
    set->setValue(QStringLiteral("ELP_POZNAMKA"), QStringLiteral("upraveno"));
    set->post();
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_POZNAMKA from ELP_PREPRAVA where ELP_ID = 100")),
              QStringLiteral("upraveno"));
    // The edit touched the note alone; the sender written by the first post must survive the
    // second one.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_ODESILATEL from ELP_PREPRAVA where ELP_ID = 100")),
              QString::number(odes));
    // Closing and opening again runs the selection anew, so the count shows that row 100 passes
    // the filter by itself and is not just left over from the insert.
    set->close();
    set->open();
    EXPECT_EQ(set->recordCount(), 1);
    auto sablony = TVudadDataSety::Hlavicka(d.db()->defaultTransaction(), 7, true);
    sablony->open();
    // Stops the test here if the count is wrong, because the next line reads the current row.
    ASSERT_EQ(sablony->recordCount(), 1);
    EXPECT_EQ(sablony->asInt64(QStringLiteral("ELP_ID")), 50);
}

// Loading places, wastes and carriers: the database gives the keys back, the transport
// and loading place columns keep what the record holds, and the joined columns come along.
TEST(TransportDataSets, ChildrenReturnKeysAndJoinedColumns) {
    TransportDb d;
    // Two transports are needed so that the carrier can later move from 61 to 60. The catalogue
    // row supplies the joined name and category of the waste.
    d.t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT) VALUES (60, 7);"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT) VALUES (61, 7);"
                            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('160104', 'Autovraky', 'N')"));
    const qint64 mistoUc = ucastnik(d, QStringLiteral("11111111"), QStringLiteral("500011"));
    const qint64 dopravceUc = ucastnik(d, QStringLiteral("22222222"), QStringLiteral("500012"));
    d.commit();
    // All three sets share this transaction, which is why the waste can refer to a loading place
    // that is posted but not yet committed.
    db::Transaction* t = d.db()->defaultTransaction();

    auto nakladky = TVudadDataSety::Nakladky(t, 60);
    nakladky->open();
    nakladky->insert();
    nakladky->setValue(QStringLiteral("ELN_PORADOVE_CISLO"), 1);
    nakladky->setValue(QStringLiteral("ELN_ID_UCASTNIK"), mistoUc);
    nakladky->setValue(QStringLiteral("ELN_ID_PREPRAVA"), 60);
    nakladky->post();
    const qint64 idNakl = nakladky->asInt64(QStringLiteral("ELN_ID"));
    // ELN_ID was not set by the test, so a positive value must have come back with the post. The
    // waste set below is opened with it, hence the hard stop.
    ASSERT_GT(idNakl, 0);
    EXPECT_EQ(nakladky->asString(QStringLiteral("ELU_ICO")), QStringLiteral("11111111"));

    auto odpady = TVudadDataSety::Odpady(t, idNakl);
    odpady->open();
    odpady->insert();
    odpady->setValue(QStringLiteral("ELO_NAKLADKA"), idNakl);
    odpady->setValue(QStringLiteral("ELO_KOD_ODP"), QStringLiteral("160104"));
    odpady->setValue(QStringLiteral("ELO_MNOZSTVI"), 1.5);
    odpady->post();
    EXPECT_GT(odpady->asInt64(QStringLiteral("ELO_ID")), 0);
    // Both KTL_ values belong to the catalogue row with code 160104; the test wrote just the code.
    EXPECT_EQ(odpady->asString(QStringLiteral("KTL_KTG")), QStringLiteral("N"));
    EXPECT_EQ(odpady->asString(QStringLiteral("KTL_NAZEV")), QStringLiteral("Autovraky"));

    // Opened for 61 on purpose: the later move to 60 then differs from the value the set was
    // opened with.
    auto dopravci = TVudadDataSety::Dopravci(t, 61);
    dopravci->open();
    dopravci->insert();
    dopravci->setValue(QStringLiteral("ELD_PORADI_DOPRAVCE"), 1);
    dopravci->setValue(QStringLiteral("ELD_UCASTNIK_PREPRAVY"), dopravceUc);
    dopravci->setValue(QStringLiteral("ELD_PREPRAVA"), 61);
    dopravci->setValue(QStringLiteral("ELD_REG_ZNAC_TAZ_VOZU"), QStringLiteral("1A2 3456"));
    dopravci->post();
    const qint64 idDopr = dopravci->asInt64(QStringLiteral("ELD_ID"));
    ASSERT_GT(idDopr, 0);
    EXPECT_EQ(dopravci->asString(QStringLiteral("ELU_ZUJ")), QStringLiteral("500012"));
    // Moving the carrier to the other transport writes the record's value, not the filter.
    dopravci->edit();
    dopravci->setValue(QStringLiteral("ELD_PREPRAVA"), 60);
    dopravci->post();
    d.commit();
    // Read by SQL because the set's own field would not prove what was stored. An update that took
    // the filter value would leave 61 here.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELD_PREPRAVA from ELP_DOPRAVA where ELD_ID = %1").arg(idDopr)),
              QStringLiteral("60"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELN_ID_PREPRAVA from ELP_NAKLADKA where ELN_ID = %1").arg(idNakl)),
              QStringLiteral("60"));
}

// The brands' code-list starts with the unknown brand; a plate is the vehicle's key.
TEST(TransportDataSets, FixtureBrandsAndVehicles) {
    TransportDb d;
    EXPECT_EQ(d.t.scalar(QStringLiteral("select NAZEV from VRAK_ZNACKAMAISOH where KOD = '<NEUVEDENA ZNACKA>'")),
              QStringLiteral("<NEUVEDENA ZNACKA>"));
    // The plate is 20 characters long with its spaces. The second insert repeats it exactly under
    // another description, and must be refused.
    d.t.exec(QStringLiteral("INSERT INTO VUZ (KOD_SPZ, POPIS, NOSNOST) VALUES ('1AB 2345 67890ABCDEF', 'Cisterna', 12.5)"));
    EXPECT_THROW(d.t.exec(QStringLiteral("INSERT INTO VUZ (KOD_SPZ, POPIS) VALUES ('1AB 2345 67890ABCDEF', 'Jiný')")),
                 std::exception);
}
