// Dates of a transport against the stock movements and waste batches made from it.
#include <gtest/gtest.h>

#include "Db.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// Fixture for the date checks of TDAVudad. Message boxes are caught by a hook that stores the text
// in boxes and answers with odpoved, so a test can check the result, the wording and whether
// anything was asked at all. GoogleTest makes a new object for each test, so the database, the
// list and the answer start afresh.
class Datumy : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("BRASA"), d.db());
        // The hook reads odpoved at the moment of the call, so a test may change the answer
        // between two checks.
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return odpoved;
        };
    }
    void TearDown() override {
        // The hook captures this fixture by pointer and would outlive it, so it has to be cleared
        // before the object is destroyed.
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // Stores a transport with its start and end day and commits it. A null QDate leaves that day
    // undefined, which the tests use for transports without an end or without any date.
    qint64 preprava(const QDate& pZacatek, const QDate& pKonec, const QString& pIcol = QStringLiteral("IC-1")) {
        TPreprava p;
        p.DATUM_PREDANI = pZacatek;
        p.DATUM_PREVZETI = pKonec;
        p.ICOL = pIcol;
        const qint64 id = p.Insert(d.db());
        d.commit();
        return id;
    }
    // Adds a stock movement linked to the transport by one of two columns: VUDAD_ID, or
    // VUDAD_ID_NAKLADKA when pNakladka is true. The checks have to find both links. The counter is
    // static and keeps rising across tests, which is enough for unique keys.
    void pohyb(qint64 pIdZme, const QString& pDatum, qint64 pVudad, bool pNakladka = false) {
        static int klic = 0;
        d.t.exec(QStringLiteral("INSERT INTO ZMENA (ID_ZMENA, ID_ZME, DATUMCAS, %1) VALUES (%2, %3, '%4', %5);")
                     .arg(pNakladka ? QStringLiteral("VUDAD_ID_NAKLADKA") : QStringLiteral("VUDAD_ID"))
                     .arg(++klic)
                     .arg(pIdZme)
                     .arg(pDatum)
                     .arg(pVudad));
    }
    // Adds a waste batch linked to the transport, with a key counter separate from that of the
    // movements.
    void davka(const QString& pDatum, qint64 pVudad) {
        static int klic = 0;
        d.t.exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, DATUM, VUDAD_ID) VALUES (%1, '%2', %3);")
                     .arg(++klic)
                     .arg(pDatum)
                     .arg(pVudad));
    }
    // Hands out one query for all checks of a test, created on first use. The transaction is
    // looked at on each call, because preprava() commits between the checks and it may need
    // starting again.
    db::Query& dotaz() {
        if (!d.db()->defaultTransaction()->active()) d.db()->defaultTransaction()->start();
        if (!q) q = std::make_unique<db::Query>(d.db()->defaultTransaction());
        return *q;
    }
    TransportDb d;
    // Declared after d, so it is destroyed first and the query never outlives the database it
    // works on.
    std::unique_ptr<db::Query> q;
    QStringList boxes;
    // No is the default, so a check that asks returns false unless the test switches to Yes.
    int odpoved = RIdiro::IDNO;
};

const QString kRozdilPohyb = QStringLiteral(
    "Datum skladového pohybu neodpovídá datu přepravy na VUREV. Tím vznikne rozdíl v datech evidence přepravy "
    "(SEPNO) a v průběžné evidenci odpadů. Přejete si i přesto pokračovat?");

}  // namespace

TEST_F(Datumy, StockMovementAgainstTheTransport) {
    const qint64 pre = preprava(QDate(2024, 5, 2), QDate(2024, 5, 5));
    // One row per case: the movement's date, the answer given, the expected result and the
    // expected text, where an empty text means that no box may appear. With a transport of 2 to 5
    // May 2024, both end days pass silently, 6 May depends on the answer, and January 2025 is
    // refused even with Yes.
    struct Pripad {
        QDate datum;
        int odpoved;
        bool vysledek;
        QString box;
    } pripady[] = {
        {QDate(2024, 5, 5), RIdiro::IDNO, true, QString()},
        {QDate(2024, 5, 2), RIdiro::IDNO, true, QString()},  // the start day
        {QDate(2024, 5, 6), RIdiro::IDNO, false, kRozdilPohyb},
        {QDate(2024, 5, 6), RIdiro::IDYES, true, kRozdilPohyb},
        {QDate(2025, 1, 5), RIdiro::IDYES, false,
         QStringLiteral("Nelze generovat skladový pohyb v jiném roce, než je evidován záznam přepravy (VUREV)!")},
    };
    for (const Pripad& p : pripady) {
        boxes.clear();
        odpoved = p.odpoved;
        EXPECT_EQ(TDAVudad::KontrolaDatumuGenerovaniSklPohybu(pre, p.datum, dotaz()), p.vysledek)
            << p.datum.toString().toStdString();
        // Comparing the whole list also catches a second, unexpected box.
        EXPECT_EQ(boxes, p.box.isEmpty() ? QStringList() : QStringList{p.box});
    }
    // Saving a movement linked through a loading place; an unlinked one passes unread.
    pohyb(77, QStringLiteral("2024-05-05 10:00"), pre, true);
    boxes.clear();
    // odpoved is still IDYES from the last case, so the refusal does not depend on the answer.
    EXPECT_FALSE(TDAVudad::KontrolaDatumuUkladaniSklPohybu(77, QDate(2025, 1, 5), dotaz()));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Nelze uložit skladový pohyb v jiném roce, než je evidován záznam přepravy (VUREV)!")});
    boxes.clear();
    EXPECT_TRUE(TDAVudad::KontrolaDatumuUkladaniSklPohybu(78, QDate(2030, 1, 1), dotaz()));
    // A key that matches no transport leaves nothing to compare with, so even the year 2030 passes
    // without a box.
    EXPECT_TRUE(TDAVudad::KontrolaDatumuGenerovaniSklPohybu(pre + 100, QDate(2030, 1, 1), dotaz()));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(Datumy, ReferenceDateAndSavingTheTransport) {
    const qint64 bezKonce = preprava(QDate(2024, 3, 1), QDate());
    // Without an end day the start day is the reference: 1 March equals it and passes silently.
    EXPECT_TRUE(TDAVudad::KontrolaDatumuGenerovaniSklPohybu(bezKonce, QDate(2024, 3, 1), dotaz()));
    const qint64 bezData = preprava(QDate(), QDate());
    // With neither day there is nothing to compare with, and here that is a refusal with a
    // message, unlike an unknown transport.
    EXPECT_FALSE(TDAVudad::KontrolaDatumuGenerovaniSklPohybu(bezData, QDate(2024, 3, 1), dotaz()));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Není definováno datum na přepravě!")});

    const qint64 pre = preprava(QDate(2024, 5, 2), QDate(2024, 5, 5));
    pohyb(1, QStringLiteral("2024-05-05 08:00"), pre);
    pohyb(2, QStringLiteral("2024-05-02 08:00"), pre, true);
    boxes.clear();
    // The end day comes before the start day in this call, the reverse of preprava() and
    // DatumOlpnaVRozsahuDavek. The movements of 5 and 2 May match the two days.
    EXPECT_TRUE(TDAVudad::KontrolaDatumuUkladaniVurev(pre, QDate(2024, 5, 5), QDate(2024, 5, 2), dotaz()));
    EXPECT_TRUE(boxes.isEmpty());
    // Moving the transport to 3 to 6 May leaves both movements on days that are neither its start
    // nor its end. One question covers them both, and No gives false.
    EXPECT_FALSE(TDAVudad::KontrolaDatumuUkladaniVurev(pre, QDate(2024, 5, 6), QDate(2024, 5, 3), dotaz()));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Datum přepravy na VUREV neodpovídá datu skladového pohybu.")));
    boxes.clear();
    // The start stays in 2024 like the movements, but the end falls in 2025, and that is enough
    // for the refusal.
    EXPECT_FALSE(TDAVudad::KontrolaDatumuUkladaniVurev(pre, QDate(2025, 1, 2), QDate(2024, 12, 30), dotaz()));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Nelze uložit záznam přepravy (VUREV) v jiném roce, než je evidován skladový pohyb!")});
}

TEST_F(Datumy, BatchDateWithinTheTransport) {
    const qint64 pre = preprava(QDate(2024, 5, 2), QDate(2024, 5, 5));
    bool vRozsahu = false;
    // An unknown transport sets no limits. vRozsahu starts as false, so the true below shows that
    // the check writes it on this path too.
    EXPECT_TRUE(TDAVudad::DatumDavkyVRozsahuOlpna(d.db(), pre + 50, QDate(2000, 1, 1), vRozsahu));
    EXPECT_TRUE(vRozsahu);
    EXPECT_TRUE(TDAVudad::DatumDavkyVRozsahuOlpna(d.db(), pre, QDate(2024, 5, 5), vRozsahu));
    EXPECT_TRUE(vRozsahu);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(TDAVudad::DatumDavkyVRozsahuOlpna(d.db(), pre, QDate(2024, 5, 6), vRozsahu));
    // The flag tells whether the date fits, while the return value tells whether saving may go on.
    EXPECT_FALSE(vRozsahu);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Datum dávky nespadá do rozsahu datumů navázaného přepravního "
                                                "listu.\r\nChcete záznam přesto uložit?")});
    odpoved = RIdiro::IDYES;
    boxes.clear();
    // 1 May is a day before the start. Yes lets it through, and the last argument replaces the
    // standard question.
    EXPECT_TRUE(TDAVudad::DatumDavkyVRozsahuOlpna(d.db(), pre, QDate(2024, 5, 1), vRozsahu, QStringLiteral("Jinak?")));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Jinak?")});
    boxes.clear();
    // The answer is still Yes, yet a date in 2023 is refused: another year is not a matter of
    // choice.
    EXPECT_FALSE(TDAVudad::DatumDavkyVRozsahuOlpna(d.db(), pre, QDate(2023, 5, 5), vRozsahu));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Uvedený rok neodpovídá roku ukončení přepravy!")});
}

TEST_F(Datumy, GeneratedRecordsAgainstNewDates) {
    // The ICOL is given here because the synchronisation message below quotes it.
    const qint64 pre = preprava(QDate(2024, 5, 2), QDate(2024, 5, 5), QStringLiteral("ICOL-77"));
    EXPECT_TRUE(TDAVudad::DatumOlpnaVRozsahuDavek(d.db(), pre, QDate(2024, 5, 2), QDate(2024, 5, 5), false));
    EXPECT_TRUE(boxes.isEmpty());

    // The batch lies on the end day and the movement inside the range, so the unchanged dates
    // raise no question.
    davka(QStringLiteral("2024-05-05"), pre);
    pohyb(1, QStringLiteral("2024-05-03 10:00"), pre, true);
    EXPECT_TRUE(TDAVudad::DatumOlpnaVRozsahuDavek(d.db(), pre, QDate(2024, 5, 2), QDate(2024, 5, 5), false));
    EXPECT_TRUE(boxes.isEmpty());
    // The day after the batch: a question; No stops.
    EXPECT_FALSE(TDAVudad::DatumOlpnaVRozsahuDavek(d.db(), pre, QDate(2024, 5, 2), QDate(2024, 5, 4), false));
    // With the end moved to 4 May, the batch of 5 May falls outside but the movement of 3 May does
    // not, so the text speaks of batches alone.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Některé vygenerované dávky odpadů jsou mimo rozsah datumů "
                                                "přepravního listu.\r\nChcete záznam přesto uložit?")});
    // A batch of another year stops even when the movements are fine.
    boxes.clear();
    // The last argument, true, selects the synchronisation wording with the ICOL. Batch and
    // movement are both from 2024, but just the batch text appears, so the check ends at the first
    // refusal.
    EXPECT_FALSE(TDAVudad::DatumOlpnaVRozsahuDavek(d.db(), pre, QDate(2023, 12, 30), QDate(2023, 12, 31), true));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Rok ukončení přepravy na synchronizovaném přepravním listu (IČOL: ICOL-77) se neshoduje s "
                         "rokem některé z dávek odpadů, která byla již z přepravního listu vygenerována.\r\nV "
                         "synchronizaci nelze pokračovat.")});
    // Movements: the year, then the range, both links.
    const qint64 druha = preprava(QDate(2024, 6, 1), QDate(2024, 6, 3));
    // One day after the end of this transport, which has no batches, so the check gets as far as
    // the movements.
    pohyb(2, QStringLiteral("2024-06-04 10:00"), druha);
    boxes.clear();
    odpoved = RIdiro::IDYES;
    EXPECT_TRUE(TDAVudad::DatumOlpnaVRozsahuDavek(d.db(), druha, QDate(2024, 6, 1), QDate(2024, 6, 3), true));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("(IČOL: IC-1)")));
    boxes.clear();
    // The end day is null and the start is in 2025, so the movement of June 2024 counts as another
    // year. Yes is still set and does not help.
    EXPECT_FALSE(TDAVudad::DatumOlpnaVRozsahuDavek(d.db(), druha, QDate(2025, 1, 1), QDate(), false));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Některé vygenerované skladové pohyby mají jiný rok než datum ukončení.")});
}
