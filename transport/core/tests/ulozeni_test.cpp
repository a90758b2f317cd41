// The checks and the save of the transport record editor, on the header data set of
// the evident's records.
#include <gtest/gtest.h>

#include "Db.h"
#include "../../../framework/tests/NamedTestDb.h"
#include "RIdiro.h"
#include "TestUcastnik.h"
#include "TransportDb.h"
#include "ZonaStroje.h"
#include "uDAVudadDataSety.h"
#include "uDAVudadRegistr.h"
#include "uDAVudadTridy.h"
#include "uDAVudadUlozeni.h"
#include "uGlobalEventHandler.h"

namespace {

// Each test saves through one header data set of evident 1, opened over a fresh transport
// database. Message boxes are recorded in boxes, and odpovedi can queue answers in the order the
// questions come.
class Ulozeni : public ::testing::Test {
  protected:
    void SetUp() override {
        spustProgram(QStringLiteral("VARG"), d.db());
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            // An empty queue answers yes, so warnings that merely ask are passed by default. A
            // save that fails without a queued answer was therefore refused by a check, not by the
            // user.
            return odpovedi.isEmpty() ? RIdiro::IDYES : odpovedi.takeFirst();
        };
        // Reference rows the tests lean on: a six-digit waste code for ordinary copies and an
        // eight-digit code that has just a 2025 name, used for the date limit on such codes.
        d.t.exec(QStringLiteral("INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('500001', '1100');"
                                "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1100', 'Alfa');"
                                "INSERT INTO KATALOG (KOD_ODP, KTG) VALUES ('150110', 'N');"
                                "INSERT INTO KATALOG (KOD_ODP, NAZEV2025, KTG) VALUES ('01010101', 'Nový kód', 'N');"));
        d.commit();
        hlavicka = TVudadDataSety::Hlavicka(d.db()->defaultTransaction(), 1, false);
        hlavicka->open();
    }
    void TearDown() override {
        // The data set works in the default transaction of d, so it is released before the commit
        // and before the database itself goes. The register hooks are global and hold lambdas from
        // the tests, so they are reset for the next one.
        hlavicka.reset();
        gVudadRegistr = TVudadRegistrHooks();
        RIdiro::DA_MessageBoxHook = nullptr;
        d.commit();
        TGeh::p_Clear();
    }
    // A new record of evident 1 that passes every check.
    TVudadEditorStav novy() {
        // The tests change single fields of this state, so everything else has to stay valid:
        // handover at 8:00 and takeover at 10:00 of one day, a sender type, a reporter and both
        // participants.
        TVudadEditorStav s;
        s.IdSubEvid = 1;
        s.Odesilatel = ucastnik("100", "CZA00001", 1);
        s.Prijemce = ucastnik("200", "CZA00002", 2);
        s.TypOdesilatele = 1;
        s.OhlasovatelOdesilatel = true;
        s.DatPredani = QDate(2025, 5, 6);
        s.CasPredani = QTime(8, 0);
        s.DatPrevzeti = QDate(2025, 5, 6);
        s.CasPrevzeti = QTime(10, 0);
        s.InterniCislo = QStringLiteral("A1");
        s.Poznamka = QStringLiteral("poznámka");
        s.Doklady = {QStringLiteral("Smlouva 1"), QStringLiteral("Faktura 2")};
        return s;
    }
    // Clears the recorded boxes first, so afterwards boxes holds the messages of the latest save
    // alone. The state is passed by reference because the save writes the new record's id into
    // s.NewId.
    bool ulozit(TVudadEditorStav& s) {
        boxes.clear();
        TVudadUlozeni u(s, hlavicka.get());
        return u.KontrolyAUloz();
    }
    qint64 pocet(const QString& sql) { return d.scalarInt(sql); }

    TransportDb d;
    std::unique_ptr<db::DataSet> hlavicka;
    QStringList boxes;
    QList<int> odpovedi;
};

}  // namespace

TEST_F(Ulozeni, NewRecordWritesHeaderParticipantsAndDocuments) {
    TVudadEditorStav s = novy();
    // The spaces around the number are there to be trimmed; the participant row below holds 777
    // 111 222.
    s.OdesTel = QStringLiteral("  777 111 222  ");
    ASSERT_TRUE(ulozit(s)) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    ASSERT_GT(s.NewId, 0);
    d.commit();
    const QString id = QString::number(s.NewId);
    // Joining the columns with || makes the whole result null if one of them is null, so a single
    // comparison also proves that all six are filled. They are the change note, evident, state,
    // sender type, reporter and template flag.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_INFO_ZMEN || '/' || ELP_EVIDENT || '/' || ELP_STAV || '/' || "
                                        "ELP_TYP_ODESILATELE || '/' || ELP_OHLASOVATEL || '/' || ELP_SABLONA from "
                                        "ELP_PREPRAVA where ELP_ID = ") + id),
              QStringLiteral("pořízení/1/%1/1/1/0").arg(TVudadStav::VurevIndex(TStavVUREVTyp::szNeohlaseno)));
    // The telephone typed in the editor ends up in the sender's participant row, reached here
    // through the header's ELP_ODESILATEL.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select U.ELU_TEL from ELP_PREPRAVA P join ELP_UCASTNIK U on U.ELU_ID = "
                                        "P.ELP_ODESILATEL where P.ELP_ID = ") + id),
              QStringLiteral("777 111 222"));
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_DOKLADY where ELK_ID_PREPRAVA = ") + id), 2);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_KOD_ORP from ELP_PREPRAVA where ELP_ID = ") + id), QString());
    // The register's header shows the row with its sender's columns at once.
    EXPECT_EQ(hlavicka->asInt64(QStringLiteral("ELP_ID")), s.NewId);
    EXPECT_EQ(hlavicka->asString(QStringLiteral("ODES_ICO")), QStringLiteral("100"));
}

// On 30 March 2025 Prague clocks jump from 2:00 to 3:00, so 1:59 and 3:00 exist and 2:30 does not.
// On 26 October 2025 the hour from 2:00 comes twice, so 2:30 exists and is accepted although it is
// ambiguous.
TEST_F(Ulozeni, SummerTimeChangeInPrague) {
    EXPECT_FALSE(TVudadUlozeni::CasExistuje(QDate(2025, 3, 30), QTime(2, 30)));
    EXPECT_TRUE(TVudadUlozeni::CasExistuje(QDate(2025, 3, 30), QTime(3, 0)));
    EXPECT_TRUE(TVudadUlozeni::CasExistuje(QDate(2025, 3, 30), QTime(1, 59)));
    EXPECT_TRUE(TVudadUlozeni::CasExistuje(QDate(2025, 10, 26), QTime(2, 30)));

    TVudadEditorStav jaro = novy();
    jaro.DatPredani = QDate(2025, 3, 30);
    jaro.CasPredani = QTime(2, 30);
    // The end of the transport is an existing time after the start, so the missing hour at the
    // start is the only thing to refuse.
    jaro.DatPrevzeti = QDate(2025, 3, 30);
    jaro.CasPrevzeti = QTime(9, 0);
    EXPECT_FALSE(ulozit(jaro));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Uvedený časový údaj je neplatný. \r\nDatum a čas 30.03.2025 02:30 nelze uložit, protože v "
                         "daný okamžik dochází k přechodu ze zimního na letní čas.")});
    // A refused save leaves the id at -1, so a caller can tell that no record was created.
    EXPECT_EQ(jaro.NewId, -1);

    TVudadEditorStav podzim = novy();
    podzim.DatPredani = QDate(2025, 10, 26);
    podzim.CasPredani = QTime(2, 30);
    podzim.DatPrevzeti = QDate(2025, 10, 26);
    podzim.CasPrevzeti = QTime(9, 0);
    EXPECT_TRUE(ulozit(podzim)) << boxes.join(u'|').toStdString();
}

// The editor judges a time by Prague's zone, not the machine's: a time in New York's
// spring gap is saved as typed, one that Prague does not have is refused.
TEST_F(Ulozeni, PragueTimesAreJudgedInPragueWhateverTheMachineZone) {
    // In New York the clocks jump at 2:00 on 9 March 2025, so 2:30 of that day is missing on the
    // machine but exists in Prague. Code that converted through the machine's zone would refuse or
    // shift it.
    ZonaStroje zona("America/New_York");
    TVudadEditorStav ny = novy();
    ny.DatPredani = QDate(2025, 3, 9);
    ny.CasPredani = QTime(2, 30);
    ny.DatPrevzeti = QDate(2025, 3, 9);
    ny.CasPrevzeti = QTime(9, 0);
    ASSERT_TRUE(ulozit(ny)) << boxes.join(u'|').toStdString();
    // Comparing the first five characters drops the seconds, so the check is on the hour and
    // minute as typed.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_CAS_PREDANI from ELP_PREPRAVA where ELP_ID = ") +
                         QString::number(ny.NewId))
                  .left(5),
              QStringLiteral("02:30"));

    boxes.clear();
    // The reverse case: on 30 March New York has been on summer time for three weeks and has a
    // 2:30, but Prague does not, so the save must be refused.
    TVudadEditorStav praha = novy();
    praha.DatPredani = QDate(2025, 3, 30);
    praha.CasPredani = QTime(2, 30);
    praha.DatPrevzeti = QDate(2025, 3, 30);
    praha.CasPrevzeti = QTime(9, 0);
    EXPECT_FALSE(ulozit(praha));
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "Uvedený časový údaj je neplatný. \r\nDatum a čas 30.03.2025 02:30 nelze uložit, protože v "
                         "daný okamžik dochází k přechodu ze zimního na letní čas.")});
}

// The order of the field checks and their limits; each row fails alone.
TEST_F(Ulozeni, FieldChecksOfARecord) {
    // Each row changes a valid record and names the one message expected, or nullptr when the save
    // must pass. Limits come in pairs: an end at 7:59 fails against the start at 8:00 while
    // 8:00:30 passes, and 14 telephone characters pass while 15 fail.
    struct Pripad {
        const char* nazev;
        std::function<void(TVudadEditorStav&)> zmena;
        const char* hlaska;  // nullptr: saved
    } pripady[] = {
        {"bez odesílatele", [](TVudadEditorStav& s) { s.Odesilatel = TUcastnik(); }, "Vyplňte odesílatele!"},
        {"bez příjemce", [](TVudadEditorStav& s) { s.Prijemce = TUcastnik(); }, "Vyplňte příjemce!"},
        {"bez data", [](TVudadEditorStav& s) { s.DatPredani = QDate(); }, "Vyplňte datum zahájení přepravy!"},
        {"bez typu", [](TVudadEditorStav& s) { s.TypOdesilatele = 0; }, "Vyberte typ odesílatele!"},
        {"bez ohlašovatele", [](TVudadEditorStav& s) { s.OhlasovatelOdesilatel = false; }, "Vyberte ohlašovatele!"},
        {"ne do SEPNO bez ohlašovatele",
         [](TVudadEditorStav& s) {
             // The preceding row fails for the lack of a reporter; with SepnoNe set as well, the
             // same record passes.
             s.OhlasovatelOdesilatel = false;
             s.SepnoNe = true;
         },
         nullptr},
        {"konec o minutu dřív", [](TVudadEditorStav& s) { s.CasPrevzeti = QTime(7, 59); },
         "Zahájení přepravy nesmí být později než ukončení přepravy!"},
        {"stejná minuta", [](TVudadEditorStav& s) { s.CasPrevzeti = QTime(8, 0, 30); }, nullptr},
        {"telefon 14", [](TVudadEditorStav& s) { s.OdesTel = QStringLiteral("  12345678901234 "); }, nullptr},
        {"telefon 15", [](TVudadEditorStav& s) { s.OdesTel = QStringLiteral("123456789012345"); },
         "Telefon odesílatele může mít max. 14 znaků."},
        {"telefon příjemce 15", [](TVudadEditorStav& s) { s.PrijTel = QStringLiteral("123456789012345"); },
         "Telefon příjemce může mít max. 14 znaků."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Starts from a fresh record for each row, so changes do not add up. In the 14-character
        // telephone row the typed text is 17 characters with its spaces, which shows that the
        // length is measured after trimming.
        TVudadEditorStav s = novy();
        p.zmena(s);
        const bool ulozeno = ulozit(s);
        if (p.hlaska) {
            EXPECT_FALSE(ulozeno);
            // Compares the whole list and not just the first entry, so a further message after the
            // failed check would be caught too.
            EXPECT_EQ(boxes, QStringList{QString::fromUtf8(p.hlaska)});
        } else {
            EXPECT_TRUE(ulozeno) << boxes.join(u'|').toStdString();
        }
    }
}

// The automatic first OK of a bulk generation stops quietly; the always-shown
// warnings still appear.
TEST_F(Ulozeni, QuietChecksDuringTheFirstBulkClose) {
    // The same incomplete record is saved twice and refused both times; the flag decides only
    // whether the reason is shown. Without it a quiet refusal could not be told from a passing
    // record.
    TVudadEditorStav s = novy();
    s.PrvniZavreniPriKopii = true;
    s.Prijemce = TUcastnik();
    EXPECT_FALSE(ulozit(s));
    EXPECT_TRUE(boxes.isEmpty());
    s.PrvniZavreniPriKopii = false;
    EXPECT_FALSE(ulozit(s));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Vyplňte příjemce!")});
}

TEST_F(Ulozeni, TemplateNameIsRequiredAndUnique) {
    // The last argument selects templates, so this data set is separate from the fixture's header,
    // which lists ordinary records.
    auto sablony = TVudadDataSety::Hlavicka(d.db()->defaultTransaction(), 1, true);
    sablony->open();
    TVudadEditorStav s = novy();
    s.RezimSablon = true;
    // An ordinary record without a start date is refused, but a template has to pass without
    // dates.
    s.DatPredani = QDate();
    s.DatPrevzeti = QDate();
    // The saver keeps a reference to s and not a copy: the name is filled in afterwards, and the
    // second call on the same object sees it. So s has to outlive u.
    TVudadUlozeni u(s, sablony.get());
    boxes.clear();
    EXPECT_FALSE(u.KontrolyAUloz());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Vyplňte název šablony!")});
    s.NazevSablony = QStringLiteral("Svoz");
    boxes.clear();
    ASSERT_TRUE(u.KontrolyAUloz()) << boxes.join(u'|').toStdString();
    d.commit();
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_SABLONA from ELP_PREPRAVA where ELP_ID = %1").arg(s.NewId)),
              QStringLiteral("1"));
    // Saved again under its own name it passes; a second template of that name does not.
    TVudadEditorStav edit = s;
    edit.Edit = true;
    // The original participants equal the current ones, so the edit counts as no change of subject
    // and what is tested is the name check alone.
    edit.PuvodniOdesilatel = s.Odesilatel;
    edit.PuvodniPrijemce = s.Prijemce;
    TVudadUlozeni ue(edit, sablony.get());
    boxes.clear();
    EXPECT_TRUE(ue.KontrolyAUloz()) << boxes.join(u'|').toStdString();
    // A new record, not an edit, so the template found under the name Svoz is another one and the
    // save is refused.
    TVudadEditorStav druha = novy();
    druha.RezimSablon = true;
    druha.NazevSablony = QStringLiteral("Svoz");
    TVudadUlozeni u2(druha, sablony.get());
    boxes.clear();
    EXPECT_FALSE(u2.KontrolyAUloz());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Šablona s tímto názvem už v této evidenci existuje!")});
}

// The year of a transport is the year of its end date, or of its start date while the end is
// empty. An archive database takes records of its own year only, and the main database refuses
// years that have an archive.
TEST_F(Ulozeni, ArchiveYear) {
    EXPECT_EQ(TVudadUlozeni::RokPrepravy(QDate(2024, 12, 31), QDate()), 2024);
    EXPECT_EQ(TVudadUlozeni::RokPrepravy(QDate(2024, 12, 31), QDate(2025, 1, 1)), 2025);

    // The database is named for 2023, the year its records must fall in. It is a second, separate
    // database, so it needs its own reference rows.
    NamedTestDb archiv(QStringLiteral("olm2023.fdb"), fixtures::productDbScript());
    archiv.exec(QStringLiteral("INSERT INTO ZUJ (NUTS5, KOD_ORP) VALUES ('500001', '1100');"
                               "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('1100', 'Alfa')"));
    // The program state is cleared and set up again over the archive, because the code under test
    // finds its main database through the callback given here.
    TGeh::p_Clear();
    TGeh::p_InicializationMini(
        QStringLiteral("VARG"), [&archiv](db::Database*& pDb) { pDb = &archiv.db(); },
        [](QString& s) { s = QStringLiteral("NOVAK"); });
    // The fixture's data set belongs to the main database, so the archive needs one of its own.
    auto h = TVudadDataSety::Hlavicka(archiv.db().defaultTransaction(), 1, false);
    h->open();
    TVudadEditorStav s = novy();
    // Starts in 2023 and ends in 2024, so the record counts as 2024 and is refused. Once the end
    // date is removed below, the start date gives 2023 and the same object saves it.
    s.DatPredani = QDate(2023, 12, 30);
    s.DatPrevzeti = QDate(2024, 1, 2);
    TVudadUlozeni u(s, h.get());
    boxes.clear();
    EXPECT_FALSE(u.KontrolyAUloz());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Rok na přepravním listu neodpovídá roku archivní databáze.")});
    s.DatPrevzeti = QDate();  // the start date's year then
    boxes.clear();
    EXPECT_TRUE(u.KontrolyAUloz()) << boxes.join(u'|').toStdString();
    // The data set goes before its transaction is committed and before the archive at the end of
    // the test. The commit runs only if the transaction is still active.
    h.reset();
    if (archiv.db().defaultTransaction()->active()) archiv.db().defaultTransaction()->commit();

    // The main database refuses a year that has its own archive database.
    spustProgram(QStringLiteral("VARG"), d.db());
    // With the register window reported as open and 2023 listed among the archives, a record of
    // 2023 in the main database has to be refused. TearDown puts the hooks back.
    gVudadRegistr.OknoOtevreno = [] { return true; };
    gVudadRegistr.Archivy = [] { return QList<int>{2023}; };
    TVudadEditorStav hlavni = novy();
    hlavni.DatPredani = QDate(2023, 5, 1);
    hlavni.DatPrevzeti = QDate(2023, 5, 1);
    EXPECT_FALSE(ulozit(hlavni));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Rok přepravy na VUREV 2023 odpovídá existující archivní databázi pro "
                                                "daný rok. Takový záznam je možné zadat pouze do odpovídající "
                                                "archivní databáze.")});
}

namespace {

// A source record with a carrier, a loading place and a waste.
qint64 zdroj(TransportDb& d, const QString& pKod) {
    // Rows are written from parent to child, since each needs the id its parent got from Insert:
    // the participants, the transport, its carrier and loading place, and last the waste under the
    // loading place.
    TUcastnik odes = ucastnik("100", "CZA00001", 1), prij = ucastnik("200", "CZA00002", 2);
    TPreprava p;
    p.EVIDENT = 1;
    p.ODESILATEL = odes.Insert(d.db());
    p.PRIJEMCE = prij.Insert(d.db());
    p.TYP_ODESILATELE = 1;
    p.OHLASOVATEL = true;
    // The IČOL and the reported state mark the source as already reported; a copy must start
    // without the IČOL.
    p.ICOL = QStringLiteral("ICOL-1");
    p.DATUM_PREDANI = QDate(2025, 2, 1);
    p.STAV = TVudadStav::VurevIndex(TStavVUREVTyp::szOhlaseno);
    const qint64 id = p.Insert(d.db());
    TUcastnik dopr = ucastnik("300", "", 3);
    TDoprava dd;
    dd.PREPRAVA = id;
    dd.PORADI_DOPRAVCE = 1;
    dd.UCASTNIK_PREPRAVY = dopr.Insert(d.db());
    dd.REG_ZNAC_TAZ_VOZU = QStringLiteral("1A2 3456");
    dd.Insert(d.db());
    // The loading place has the sender's data but is inserted again, so it gets its own
    // participant row. The source thus has four of them: sender, recipient, carrier and loading
    // place.
    TUcastnik misto = odes;
    TNakladka n;
    n.ID_PREPRAVA = id;
    n.PORADOVE_CISLO = 1;
    n.ID_UCASTNIK = misto.Insert(d.db());
    n.Insert(d.db());
    TPreOdpad o;
    o.NAKLADKA = n.ID;
    o.KOD_ODP = pKod;
    o.MNOZSTVI = 2.5;
    o.Insert(d.db());
    // Committed here, so that a rollback of a failed copy cannot take the source with it.
    d.commit();
    return id;
}

}  // namespace

TEST_F(Ulozeni, CopyGetsNewIdsForItselfAndEveryChild) {
    const qint64 idZdroj = zdroj(d, QStringLiteral("150110"));
    // Counted after the source is stored, so the difference later is what the copy alone added.
    const qint64 uc = pocet(QStringLiteral("select count(*) from ELP_UCASTNIK"));
    TVudadEditorStav s = novy();
    // Setting CopyId is what makes the save a copy: the header and its two participants come from
    // the state s, the carrier, loading place and waste from the source record.
    s.CopyId = idZdroj;
    ASSERT_TRUE(ulozit(s)) << boxes.join(u'|').toStdString();
    d.commit();
    ASSERT_NE(s.NewId, idZdroj);
    // The local novy hides the fixture's method of that name from here on, so the state has to be
    // created before this line.
    const QString novy = QString::number(s.NewId), puv = QString::number(idZdroj);
    // A null joined with || would make the whole text null, so a missing IČOL is turned into a
    // dash. The expected "-kopie" therefore reads as no IČOL and the change note "kopie".
    EXPECT_EQ(d.t.scalar(QStringLiteral("select coalesce(ELP_ICOL, '-') || ELP_INFO_ZMEN from ELP_PREPRAVA where "
                                        "ELP_ID = ") + novy),
              QStringLiteral("-kopie"));
    // Sender, recipient, carrier and loading place each got a participant row of their own.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_UCASTNIK")), uc + 4);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select D.ELD_REG_ZNAC_TAZ_VOZU from ELP_DOPRAVA D where D.ELD_PREPRAVA = ") +
                         novy),
              QStringLiteral("1A2 3456"));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select O.ELO_KOD_ODP from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = "
                                        "O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = ") + novy),
              QStringLiteral("150110"));
    // Pairs the carriers of the copy with those of the source through a shared participant row.
    // Zero pairs means that changing a carrier in one record cannot alter the other.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_DOPRAVA D join ELP_DOPRAVA S on S.ELD_UCASTNIK_PREPRAVY "
                                   "= D.ELD_UCASTNIK_PREPRAVY where D.ELD_PREPRAVA = ") + novy +
                    QStringLiteral(" and S.ELD_PREPRAVA = ") + puv),
              0);
    // The source keeps its rows.
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_ODPADY O join ELP_NAKLADKA N on N.ELN_ID = "
                                   "O.ELO_NAKLADKA where N.ELN_ID_PREPRAVA = ") + puv),
              1);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_ICOL from ELP_PREPRAVA where ELP_ID = ") + puv),
              QStringLiteral("ICOL-1"));
}

TEST_F(Ulozeni, CopyOfAnEightDigitCodeBefore2025IsRefused) {
    const qint64 idZdroj = zdroj(d, QStringLiteral("01010101"));
    // The row count before the attempt; it must be the same afterwards, so a refused copy leaves
    // no header behind.
    const qint64 radku = pocet(QStringLiteral("select count(*) from ELP_PREPRAVA"));
    TVudadEditorStav s = novy();
    s.CopyId = idZdroj;
    s.DatPredani = QDate(2024, 6, 1);
    s.DatPrevzeti = QDate(2024, 6, 1);
    EXPECT_FALSE(ulozit(s));
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA")), radku);
    ASSERT_FALSE(boxes.isEmpty());
    // The default answer to a box is yes and the save still failed, so this is a refusal and not a
    // question the user may confirm.
    EXPECT_EQ(boxes.first(), QStringLiteral("Osmimístné katalogové kódy odpadů je možné využívat až od 1.1.2025, dle "
                                            "vyhlášky č. 8/2021 Sb."));
    // A new record that is no copy has no wastes to warn about.
    TVudadEditorStav n = novy();
    // The same 2024 dates as the refused copy but no CopyId, so there is no source whose waste
    // codes could be checked.
    n.DatPredani = QDate(2024, 6, 1);
    n.DatPrevzeti = QDate(2024, 6, 1);
    EXPECT_TRUE(ulozit(n)) << boxes.join(u'|').toStdString();
    EXPECT_FALSE(boxes.contains(QStringLiteral("Osmimístné katalogové kódy odpadů je možné využívat až od 1.1.2025, "
                                               "dle vyhlášky č. 8/2021 Sb.")));
}

// A failure while the children are copied leaves nothing of the copy and keeps the input.
TEST_F(Ulozeni, FailedChildCopyRollsBack) {
    const qint64 idZdroj = zdroj(d, QStringLiteral("150110"));
    // The trigger makes every insert of a waste fail, so it has to be created after zdroj has
    // stored its own. SET TERM changes the statement terminator, because the trigger's body itself
    // contains a semicolon.
    d.t.exec(QStringLiteral("CREATE EXCEPTION E_TEST_KOPIE 'odpad nelze vlozit';"
                            "SET TERM ^ ;"
                            "CREATE TRIGGER ELP_ODPADY_TEST FOR ELP_ODPADY BEFORE INSERT AS "
                            "BEGIN EXCEPTION E_TEST_KOPIE; END^"
                            "SET TERM ; ^"));
    const qint64 radku = pocet(QStringLiteral("select count(*) from ELP_PREPRAVA"));
    // Participants are counted as well as headers, because a copy adds participant rows too and
    // these must vanish with it.
    const qint64 uc = pocet(QStringLiteral("select count(*) from ELP_UCASTNIK"));
    TVudadEditorStav s = novy();
    s.CopyId = idZdroj;
    s.Poznamka = QStringLiteral("rozepsáno");
    EXPECT_FALSE(ulozit(s));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Při vkládání podřízených záznamů došlo k chybě:\r\n")));
    // The box carries the database's own message after the fixed introduction, so the cause
    // reaches the user.
    EXPECT_TRUE(boxes.first().contains(QStringLiteral("odpad nelze vlozit")));
    // Committing before counting makes the check strict: rows the failed copy had left pending
    // would now be stored and counted.
    d.commit();
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_PREPRAVA")), radku);
    EXPECT_EQ(pocet(QStringLiteral("select count(*) from ELP_UCASTNIK")), uc);
    EXPECT_EQ(s.NewId, -1);
    EXPECT_EQ(s.Poznamka, QStringLiteral("rozepsáno"));
    // The header data set must not keep showing the row of the copy that was rolled back.
    EXPECT_FALSE(hlavicka->locate(QStringLiteral("ELP_INFO_ZMEN"), QStringLiteral("kopie")));
}

// Replacing the sender of an edited row makes a new participant row and drops the old
// one; a changed phone alone updates the row.
TEST_F(Ulozeni, EditReplacesOrUpdatesTheSender) {
    TVudadEditorStav s = novy();
    ASSERT_TRUE(ulozit(s)) << boxes.join(u'|').toStdString();
    d.commit();
    // The id of the sender's participant row is read from the database, since it tells an update
    // of that row from a replacement.
    const qint64 staryOdes = d.scalarInt(QStringLiteral("select ELP_ODESILATEL from ELP_PREPRAVA where ELP_ID = %1").arg(s.NewId));
    // Puts the header data set on the record before the edit is saved through it.
    ASSERT_TRUE(hlavicka->locate(QStringLiteral("ELP_ID"), s.NewId));

    TVudadEditorStav e = s;
    e.Edit = true;
    e.CopyId = -1;
    e.Odesilatel.ID = staryOdes;
    // Original and current sender are the same, so the new telephone has to be written into the
    // existing participant row, and ELP_ODESILATEL keeps its value.
    e.PuvodniOdesilatel = e.Odesilatel;
    e.PuvodniPrijemce = e.Prijemce;
    e.OdesTel = QStringLiteral("603 000 111");
    ASSERT_TRUE(ulozit(e)) << boxes.join(u'|').toStdString();
    d.commit();
    EXPECT_EQ(d.scalarInt(QStringLiteral("select ELP_ODESILATEL from ELP_PREPRAVA where ELP_ID = %1").arg(s.NewId)),
              staryOdes);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELU_TEL from ELP_UCASTNIK where ELU_ID = %1").arg(staryOdes)),
              QStringLiteral("603 000 111"));

    // The sender stays as it was; only the remembered original is made to differ. That difference
    // is what leads to a new participant row, a new ELP_ODESILATEL and the removal of the old row.
    TVudadEditorStav z = e;
    z.PuvodniOdesilatel.IDSUB = -1;  // another subject was picked
    ASSERT_TRUE(ulozit(z)) << boxes.join(u'|').toStdString();
    d.commit();
    const qint64 novyOdes =
        d.scalarInt(QStringLiteral("select ELP_ODESILATEL from ELP_PREPRAVA where ELP_ID = %1").arg(s.NewId));
    EXPECT_NE(novyOdes, staryOdes);
    EXPECT_EQ(d.scalarInt(QStringLiteral("select count(*) from ELP_UCASTNIK where ELU_ID = %1").arg(staryOdes)), 0);
    EXPECT_EQ(d.t.scalar(QStringLiteral("select ELP_INFO_ZMEN from ELP_PREPRAVA where ELP_ID = %1").arg(s.NewId)),
              QStringLiteral("editace"));
}

// A saved record that the register's current list would not show is saved with a warning;
// a failing list query changes nothing.
TEST_F(Ulozeni, RecordOutsideTheRegistersListWarns) {
    gVudadRegistr.OknoOtevreno = [] { return true; };
    // The query stands for the register's current filter. The saved record has the internal number
    // A1 and the filter wants "jine", so the record would not be listed; the warning is confirmed
    // by the default answer and the save goes on.
    gVudadRegistr.VurevSql = [] {
        return TVurevSql{QStringLiteral("select ELP_ID from ELP_PREPRAVA where ELP_INTERNI_CISLO = :IC"),
                         {{QStringLiteral("IC"), QStringLiteral("jine")}}};
    };
    TVudadEditorStav s = novy();
    ASSERT_TRUE(ulozit(s));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Ukládaný záznam nesplňuje aktuální podmínky pro zobrazení v přehledu. "
                                                "Záznam VUREV bude uložen do databáze, ale po uložení nebude zobrazen "
                                                "v přehledu.")});
    // The same query with the value A1 finds the record, so no warning may appear.
    gVudadRegistr.VurevSql = [] {
        return TVurevSql{QStringLiteral("select ELP_ID from ELP_PREPRAVA where ELP_INTERNI_CISLO = :IC"),
                         {{QStringLiteral("IC"), QStringLiteral("A1")}}};
    };
    TVudadEditorStav t = novy();
    ASSERT_TRUE(ulozit(t));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // This query fails on a table that does not exist. The record must still be saved, and the
    // failure must not show up as a message or as a false warning.
    gVudadRegistr.VurevSql = [] { return TVurevSql{QStringLiteral("select nic from NEEXISTUJE"), {}}; };
    TVudadEditorStav u = novy();
    EXPECT_TRUE(ulozit(u));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}
