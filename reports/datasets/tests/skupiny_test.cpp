// Subject groups and operating units on the product database, and the routines they
// give the subject forms.
#include <gtest/gtest.h>

#include <algorithm>

#include "DASubSluzby.h"
#include "DASubSluzbyDatasety.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "../../../framework/tests/fixtures/ProductDb.h"
#include "uDAProvozniCelky.h"
#include "uDASubSkupiny.h"
#include "uGlobalEventHandler.h"

namespace {

// Subjects: 1 seat of IČO 100 (ZÚJ 500001, ORP 0101), 2 its establishment in the same
// ORP, 3 its establishment in ORP 0202, 4 another firm, 5 an establishment of IČO 100
// in ORP 0101 outside every group, with a waste record.
// Groups: 10 construction unit (IČO 100, ZÚJ 500002), 11 mobile unit (IČO 100),
// 12 plain group without unit, 13 unit with category 7 and no IČO.
const char* kRows = R"SQL(
INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('500001', 'Alfa', '0101');
INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('500002', 'Beta', '0101');
INSERT INTO ZUJ (NUTS5, NAZEV, KOD_ORP) VALUES ('600001', 'Gama', '0202');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, NUTS5, NAZEV1) VALUES (1, 1, '0', 100, '500001', 'Sídlo');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, NUTS5, NAZEV1) VALUES (2, 1, '1', 100, '500001', 'Stavba A');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, NUTS5, NAZEV1) VALUES (3, 1, '2', 100, '600001', 'Stavba B');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, NUTS5, NAZEV1) VALUES (4, 4, '0', 200, '500001', 'Jiná');
INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, KOD_PRO, ICO, NUTS5, NAZEV1) VALUES (5, 1, '3', 100, '500002', 'Stavba C');
INSERT INTO SUB_SKUPINA (ID_SKUP, TYP, POPIS) VALUES (10, 1, 'Stavby');
INSERT INTO SUB_SKUPINA (ID_SKUP, TYP, POPIS) VALUES (11, 1, 'Mobilní');
INSERT INTO SUB_SKUPINA (ID_SKUP, TYP, POPIS) VALUES (12, 0, 'Obyčejná');
INSERT INTO SUB_SKUPINA (ID_SKUP, TYP, POPIS) VALUES (13, 1, 'Neznámá');
INSERT INTO PROVOZNI_CELKY (ID_SKUPINA, TYPSUB, KATEGORIE, NAZEV, NAZEV2, ICO, ICZ, ULICE, OBEC, PSC, ZUJ,
  IDENTBEZIC, NUTS2, NUTS3, NUTS4)
  VALUES (10, 'F', 1, 'Stavby ORP', 'druhý', 100, 'CZA00012', 'Ulice 1', 'Obec', '11000', '500002', 'X1',
  'CZ01', 'CZ010', 'CZ0100');
INSERT INTO PROVOZNI_CELKY (ID_SKUPINA, TYPSUB, KATEGORIE, NAZEV, ICO, ICZ, ZUJ)
  VALUES (11, 'F', 2, 'Mobilní zařízení', 100, '1234567890', '500001');
INSERT INTO PROVOZNI_CELKY (ID_SKUPINA, TYPSUB, KATEGORIE, NAZEV, ICZ, ZUJ)
  VALUES (13, 'F', 7, 'Neznámá kategorie', 'X-17', '600001');
INSERT INTO SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) VALUES (10, 2);
INSERT INTO SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) VALUES (10, 3);
INSERT INTO SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) VALUES (11, 4);
INSERT INTO SUB_SKUP_PROPOJ (ID_SKUP, ID_SUB) VALUES (12, 1);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP) VALUES (1, 2, 3);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP) VALUES (2, 5, 4);
INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP) VALUES (3, 4, 4);
)SQL";

// Each test works on a fresh product database filled with kRows. The global handler hands that
// database and login to the routines, and message boxes are caught in boxes and answered with
// answer, so no test waits for a user.
class Skupiny : public ::testing::Test {
  protected:
    // The rows are appended to the schema script because their tables must exist first.
    Skupiny() : t(fixtures::productDbScript() + QString::fromUtf8(kRows)) {}
    void SetUp() override {
        // The handler is global, so anything an earlier test registered is dropped before the new
        // callbacks go in.
        TGeh::p_Clear();
        // The callbacks read the fixture when they are called, not when they are registered. A
        // test can therefore change login halfway through and the next call sees the new user.
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [this](db::Database*& d) { d = &t.db(); },
            [this](QString& s) { s = login; });
        RIdiro::DA_MessageBoxHook = [this](const QString& text, const QString&, int) {
            boxes << text;
            return answer;
        };
    }
    void TearDown() override {
        // The hook and the handler's callbacks capture this, so they must be removed before the
        // fixture is destroyed; a later call would otherwise reach a dead object.
        RIdiro::DA_MessageBoxHook = nullptr;
        if (t.db().defaultTransaction()->active()) t.db().defaultTransaction()->commit();
        TGeh::p_Clear();
        // The installed routines are global too. Without this reset, the check that nothing works
        // before Install would depend on the order of the tests.
        SubSluzby::Sluzby() = {};
    }
    // Reads through a transaction of its own: sees only what was committed.
    QString committed(const QString& sql) {
        // An open change in the default transaction stays invisible here, which lets a test tell a
        // committed write from a pending one.
        db::Transaction tr(&t.db());
        tr.start();
        db::Query q(&tr);
        q.setSql(sql);
        q.execQuery();
        // Only the first column of the first row is returned, so queries needing more join the
        // values in SQL.
        const QString v = q.eof() ? QStringLiteral("<none>") : q.asString(0);
        tr.commit();
        return v;
    }
    // Goes through the shared database without a transaction of its own, so unlike committed() it
    // is no proof that a value was committed.
    QString scalar(const QString& sql) { return DIdedi::DA_SqlGetString(sql, &t.db(), QStringLiteral("<none>")); }

    db::testing::TestDatabase t;
    QString login = QStringLiteral("NOVAK");
    QStringList boxes;
    // No is the default, so a question a test did not expect does not lead to a write; tests that
    // want the Yes branch set it themselves.
    int answer = RIdiro::IDNO;
};

}  // namespace

TEST_F(Skupiny, NewGroupTakesItsKeyFromTheProcedure) {
    TSubSkupina s;
    s.Init();
    // -1 marks a group not yet stored; a successful insert replaces it with the generated key.
    EXPECT_EQ(s.IdSkup, -1);
    s.Typ = 3;
    s.Popis = QStringLiteral("Pobočky");
    ASSERT_TRUE(TDASubSkupiny::InsertSkupiny(s, true));
    EXPECT_GT(s.IdSkup, 0);
    // Read through a separate transaction, so this also proves that the flag true committed the
    // insert.
    EXPECT_EQ(committed(QStringLiteral("select TYP || '|' || POPIS from SUB_SKUPINA where ID_SKUP = %1").arg(s.IdSkup)),
              QStringLiteral("3|Pobočky"));

    // A description too long for the column: the warning, and the record keeps its key.
    TSubSkupina dlouha;
    // A recognisable key set in advance: if the failed insert wrote a new key or reset it to -1,
    // the check for 77 would show it.
    dlouha.IdSkup = 77;
    dlouha.Popis = QString(300, QLatin1Char('x'));
    EXPECT_FALSE(TDASubSkupiny::InsertSkupiny(dlouha, true));
    EXPECT_EQ(dlouha.IdSkup, 77);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Chyba při zakládání skupiny!\r\n"))) << boxes[0].toStdString();
}

TEST_F(Skupiny, MembersAreAddedOnceAndRemoved) {
    // Subject 5 is in no group, hence -1; subject 2 is linked to group 10 by kRows. The call with
    // a database must agree with the one that uses the main database.
    EXPECT_EQ(TDASubSkupiny::IdSkupinySubjektu(5), -1);
    EXPECT_EQ(TDASubSkupiny::IdSkupinySubjektu(2), 10);
    EXPECT_EQ(TDASubSkupiny::IdSkupinySubjektu(2, &t.db()), 10);

    EXPECT_TRUE(TDASubSkupiny::PriradSubjektDoSkupiny(5, 12, true));
    // Adding an existing member again is a success, not an error, and leaves a single link row.
    EXPECT_TRUE(TDASubSkupiny::PriradSubjektDoSkupiny(5, 12, true));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from SUB_SKUP_PROPOJ where ID_SKUP = 12 and ID_SUB = 5")),
              QStringLiteral("1"));
    using Par = std::pair<qint64, qint64>;
    // A zero subject, a zero group and a negative pair are each refused, both when adding and when
    // removing.
    for (auto [sub, skup] : {Par{0, 12}, Par{5, 0}, Par{-1, -1}}) {
        EXPECT_FALSE(TDASubSkupiny::PriradSubjektDoSkupiny(sub, skup, true));
        EXPECT_FALSE(TDASubSkupiny::VyjmoutSubjektZeSkupiny(sub, skup, nullptr, true));
    }
    EXPECT_FALSE(TDASubSkupiny::VyjmoutVsechnySubjektyZeSkupiny(0, true));

    // The result is a pointer that is null for a group without members, so it has to be tested
    // before it is read.
    auto clenove = TDASubSkupiny::SubjektySkupiny(12);
    ASSERT_TRUE(clenove);
    // Subject 1 comes from kRows and 5 was added above. The comparison also fixes the order.
    EXPECT_EQ(*clenove, (QList<qint64>{1, 5}));

    // Without the commit flag the removal stays in the open transaction.
    EXPECT_TRUE(TDASubSkupiny::VyjmoutSubjektZeSkupiny(5, 12, &t.db(), false));
    // Still 1 from the outside: the delete has run but waits in the default transaction.
    EXPECT_EQ(committed(QStringLiteral("select count(*) from SUB_SKUP_PROPOJ where ID_SKUP = 12 and ID_SUB = 5")),
              QStringLiteral("1"));
    // Makes the delete visible to others while the default transaction stays open.
    t.db().defaultTransaction()->commitRetaining();
    EXPECT_EQ(committed(QStringLiteral("select count(*) from SUB_SKUP_PROPOJ where ID_SKUP = 12 and ID_SUB = 5")),
              QStringLiteral("0"));

    EXPECT_TRUE(TDASubSkupiny::VyjmoutVsechnySubjektyZeSkupiny(10, true));
    // An emptied group and a group that does not exist look the same to the caller: null in both
    // cases.
    EXPECT_EQ(TDASubSkupiny::SubjektySkupiny(10), nullptr);
    EXPECT_EQ(TDASubSkupiny::SubjektySkupiny(999), nullptr);
}

TEST_F(Skupiny, ParametersReadTheirValueOrTheDefault) {
    t.db().defaultTransaction()->start();
    // The value sits in POZN and HODNOTA is left out, so the first read shows that the long text
    // column is consulted. The stored names are upper case while the reads use lower case, so
    // matching must not depend on the case given.
    DIdedi::DA_SqlExec(QStringLiteral("insert into SUB_SKUP_PARAMS (ID_SKUPINA, KOD_PROG, SEKCE, NAZEV, POZN) "
                                      "values (10, 'OLM', 'HLASENI', 'POZNAMKA', 'dlouhý text')"),
                       &t.db());
    EXPECT_EQ(TDASubSkupiny::ReadParam(10, QStringLiteral("hlaseni"), QStringLiteral("poznamka"), QStringLiteral("d")),
              QStringLiteral("dlouhý text"));
    // Right section, unknown name: the default comes back.
    EXPECT_EQ(TDASubSkupiny::ReadParam(10, QStringLiteral("hlaseni"), QStringLiteral("chybi"), QStringLiteral("d")),
              QStringLiteral("d"));
    // The row belongs to program OLM. Asking with VARG must not find it, so the program code is
    // part of the key.
    EXPECT_EQ(TDASubSkupiny::ReadParam(10, QStringLiteral("hlaseni"), QStringLiteral("poznamka"), QStringLiteral("d"),
                                       QStringLiteral("VARG")),
              QStringLiteral("d"));

    // 255 characters are written as they are; an empty program code is the running program's.
    const QString presne(255, QLatin1Char('a'));
    EXPECT_TRUE(TDASubSkupiny::WriteParam(10, QStringLiteral("Sekce"), QStringLiteral("Jmeno"), presne));
    EXPECT_TRUE(boxes.isEmpty());
    // The names were passed as Sekce and Jmeno; the query finds them in upper case and under OLM,
    // the running program.
    EXPECT_EQ(scalar(QStringLiteral("select HODNOTA from SUB_SKUP_PARAMS where ID_SKUPINA = 10 and KOD_PROG = 'OLM' "
                                    "and SEKCE = 'SEKCE' and NAZEV = 'JMENO'")),
              presne);

    // 256 characters: the question; No writes nothing, Yes keeps the first 255.
    const QString delsi = QString(255, QLatin1Char('b')) + QLatin1Char('c');
    EXPECT_FALSE(TDASubSkupiny::WriteParam(10, QStringLiteral("Sekce"), QStringLiteral("Jmeno"), delsi));
    ASSERT_EQ(boxes.size(), 1);
    // The text quotes the section and the name as the caller wrote them, not in the upper case
    // form that is stored.
    EXPECT_EQ(boxes[0], QStringLiteral("Nelze uložit parametr 'Jmeno' do sekce 'Sekce', protože délka textu je větší "
                                       "než 255 znaků!\r\n\r\nPřejete si pokračovat a uložit tím pouze prvních 255 "
                                       "znaků textu?"));
    // After No the earlier text of 255 times a is still there, so the refusal left the old value
    // untouched.
    EXPECT_EQ(TDASubSkupiny::ReadParam(10, QStringLiteral("Sekce"), QStringLiteral("Jmeno"), QString()), presne);
    answer = RIdiro::IDYES;
    EXPECT_TRUE(TDASubSkupiny::WriteParam(10, QStringLiteral("Sekce"), QStringLiteral("Jmeno"), delsi));
    EXPECT_EQ(TDASubSkupiny::ReadParam(10, QStringLiteral("Sekce"), QStringLiteral("Jmeno"), QString()), delsi.left(255));

    // To the long text column: any length, no question, HODNOTA emptied.
    boxes.clear();
    const QString blob(1000, QLatin1Char('z'));
    EXPECT_TRUE(TDASubSkupiny::WriteParam(10, QStringLiteral("Sekce"), QStringLiteral("Jmeno"), blob, QString(), true,
                                          true));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(TDASubSkupiny::ReadParam(10, QStringLiteral("Sekce"), QStringLiteral("Jmeno"), QString()), blob);
    // The row held 255 times b in HODNOTA before. It must become null, or the same parameter would
    // carry two different values; the replacement text NULL makes that visible.
    EXPECT_EQ(committed(QStringLiteral("select coalesce(HODNOTA, 'NULL') from SUB_SKUP_PARAMS where ID_SKUPINA = 10 "
                                       "and NAZEV = 'JMENO'")),
              QStringLiteral("NULL"));
}

TEST_F(Skupiny, DeletingAParameterTakesTheProgramCodeAsGiven) {
    // No program code is given, so this row is stored under OLM. The value olm is just text.
    EXPECT_TRUE(TDASubSkupiny::WriteParam(11, QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("olm")));
    EXPECT_TRUE(TDASubSkupiny::WriteParam(11, QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("prazdny"),
                                          QStringLiteral(" ")));
    // WriteParam takes an empty code for the running program, so a row with a truly empty code
    // cannot be made through it. The row is written with a blank and then changed by SQL.
    DIdedi::DA_SqlExec(QStringLiteral("update SUB_SKUP_PARAMS set KOD_PROG = '' where KOD_PROG = ' '"), &t.db());
    // Here an empty code means the row whose code is empty. Treating it as the running program, as
    // WriteParam does, would delete the OLM row instead.
    TDASubSkupiny::DeleteParam(11, QStringLiteral("s"), QStringLiteral("n"), QString());
    // list() joins the codes of all remaining rows, so the plain OLM proves that one row is left
    // and which one it is.
    EXPECT_EQ(scalar(QStringLiteral("select list(KOD_PROG) from SUB_SKUP_PARAMS where ID_SKUPINA = 11")),
              QStringLiteral("OLM"));
    // The code is given in lower case and still removes the OLM row, so its case does not matter.
    TDASubSkupiny::DeleteParam(11, QStringLiteral("s"), QStringLiteral("n"), QStringLiteral("olm"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from SUB_SKUP_PARAMS where ID_SKUPINA = 11")), QStringLiteral("0"));
}

TEST_F(Skupiny, MarksBelongToTheirUser) {
    EXPECT_FALSE(TDASubSkupiny::JeOznaceno(10));
    TDASubSkupiny::Oznacit(10);
    // Marking twice must not add a second row; the count below would give 2.
    TDASubSkupiny::Oznacit(10);
    EXPECT_TRUE(TDASubSkupiny::JeOznaceno(10));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from SUB_SKUP_VYBER where ID_SKUPINA = 10")),
              QStringLiteral("1"));
    login = QStringLiteral("SVOBODA");
    // Group 10 is still marked, but by NOVAK. The same question asked for SVOBODA has to answer
    // no.
    EXPECT_FALSE(TDASubSkupiny::JeOznaceno(10));
    // The toggle sets a missing mark and removes an existing one, so two calls restore the
    // starting state.
    TDASubSkupiny::OznaceniInverzni(11);
    EXPECT_TRUE(TDASubSkupiny::JeOznaceno(11));
    TDASubSkupiny::OznaceniInverzni(11);
    EXPECT_FALSE(TDASubSkupiny::JeOznaceno(11));
    login = QStringLiteral("NOVAK");
    TDASubSkupiny::Odznacit(10);
    EXPECT_FALSE(TDASubSkupiny::JeOznaceno(10));

    // Without a registered user the marks raise, the toggle does not.
    TGeh::p_InicializationMini(QStringLiteral("OLM"), [this](db::Database*& d) { d = &t.db(); }, nullptr);
    EXPECT_THROW(TDASubSkupiny::Oznacit(10), std::exception);
    EXPECT_NO_THROW(TDASubSkupiny::OznaceniInverzni(10));
}

TEST_F(Skupiny, WithoutAMainDatabaseTheGroupOfASubjectFails) {
    // Removes the database registered in SetUp. The first call has nowhere to read from, while the
    // overload given a database does not need the handler.
    TGeh::p_Clear();
    EXPECT_THROW(TDASubSkupiny::IdSkupinySubjektu(2), std::exception);
    EXPECT_EQ(TDASubSkupiny::IdSkupinySubjektu(2, &t.db()), 10);
}

TEST_F(Skupiny, UnitIsReadWithItsCategory) {
    TProvozniCelek pc;
    // Set to a plausible number first, so the check for -1 shows that a failed read resets the
    // record instead of leaving old data in it.
    pc.ID_SKUPINA = 5;
    EXPECT_FALSE(TDAProvozniCelky::GetPc(999, pc));
    EXPECT_EQ(pc.ID_SKUPINA, -1);
    EXPECT_EQ(pc.KATEGORIE, TPCKat::tpcNil);

    ASSERT_TRUE(TDAProvozniCelky::GetPc(10, pc, &t.db()));
    EXPECT_EQ(pc.ID_SKUPINA, 10);
    EXPECT_EQ(pc.KATEGORIE, TPCKat::tpcStavebni);
    EXPECT_EQ(pc.NAZEV, QStringLiteral("Stavby ORP"));
    EXPECT_EQ(pc.NAZEV2, QStringLiteral("druhý"));
    EXPECT_EQ(pc.ICO, 100);
    // Filled with zeros to eight digits: 100 becomes 00000100.
    EXPECT_EQ(pc.IcoAsString(), QStringLiteral("00000100"));
    EXPECT_EQ(pc.NUTS4, QStringLiteral("CZ0100"));
    // The unit's ZÚJ 500002 belongs to ORP 0101 in kRows; the code is looked up and not stored
    // with the unit.
    EXPECT_EQ(pc.OrpFromZuj(&t.db()), QStringLiteral("0101"));

    // Category 7 is unknown, yet the read succeeds and only the category falls back to tpcNil. The
    // missing IČO must replace the 100 left in pc by the previous read with 0.
    ASSERT_TRUE(TDAProvozniCelky::GetPc(13, pc));
    EXPECT_EQ(pc.KATEGORIE, TPCKat::tpcNil);
    EXPECT_EQ(pc.ICO, 0);
    EXPECT_EQ(pc.IcoAsString(), QStringLiteral("00000000"));

    // This overload finds a unit by IČO, identifier and ZÚJ together. Changing only the ZÚJ, as in
    // the next lookup, finds nothing and resets pc.
    ASSERT_TRUE(TDAProvozniCelky::GetPc(100, QStringLiteral("1234567890"), QStringLiteral("500001"), pc));
    EXPECT_EQ(pc.ID_SKUPINA, 11);
    EXPECT_EQ(pc.KATEGORIE, TPCKat::tpcMobilni);
    EXPECT_FALSE(TDAProvozniCelky::GetPc(100, QStringLiteral("1234567890"), QStringLiteral("500002"), pc));
    EXPECT_EQ(pc.ID_SKUPINA, -1);

    // An unknown ZÚJ and an empty one both give an empty ORP code, without an exception.
    pc.ZUJ = QStringLiteral("999999");
    EXPECT_EQ(pc.OrpFromZuj(nullptr), QString());
    pc.ZUJ.clear();
    EXPECT_EQ(pc.OrpFromZuj(nullptr), QString());
    pc.ICO = 123;
    EXPECT_EQ(pc.IcoAsString(), QStringLiteral("00000123"));

    auto podleIca = TDAProvozniCelky::GetPcPodleIca(100);
    ASSERT_TRUE(podleIca);
    // Sorted because the test relies on which units are found and not on their order.
    std::sort(podleIca->begin(), podleIca->end());
    EXPECT_EQ(*podleIca, (QList<qint64>{10, 11}));
    EXPECT_EQ(TDAProvozniCelky::GetPcPodleIca(555), nullptr);

    // Subjects 1, 2, 3 and 5 share IČO 100; the seat is the one with establishment code 0, subject
    // 1. A unit without IČO and an unknown unit both give 0.
    EXPECT_EQ(TDAProvozniCelky::IdSidla(10), 1);
    EXPECT_EQ(TDAProvozniCelky::IdSidla(13), 0);
    EXPECT_EQ(TDAProvozniCelky::IdSidla(999), 0);
}

TEST_F(Skupiny, UnitAsSubjectPlacesItsIdentifierByFormat) {
    struct Pripad {
        const char* icz;
        // A pointer to the member that should receive the identifier, so one loop can check three
        // different fields.
        QString DAdbtlm::TSubjekt::*pole;
    } pripady[] = {{"CZA00012", &DAdbtlm::TSubjekt::uIcz},
                   {"1234567890", &DAdbtlm::TSubjekt::uIcp},
                   {"X-17", &DAdbtlm::TSubjekt::uKodPro}};
    for (const Pripad& p : pripady) {
        TProvozniCelek pc;
        pc.TYPSUB = QStringLiteral("F");
        pc.NAZEV = QStringLiteral("Celek");
        pc.ICO = 100;
        pc.ICZ = QString::fromLatin1(p.icz);
        pc.ZUJ = QStringLiteral("500001");
        pc.IDENTBEZIC = QStringLiteral("B1");
        const DAdbtlm::TSubjekt s = pc.AsTSubjekt();
        EXPECT_EQ(s.*p.pole, pc.ICZ) << p.icz;
        int vyplneno = 0;
        // Counts the filled fields among the three. The check above proves the right one is set,
        // this one that the identifier was not written to a second place as well.
        for (auto pole : {&DAdbtlm::TSubjekt::uIcz, &DAdbtlm::TSubjekt::uIcp, &DAdbtlm::TSubjekt::uKodPro})
            vyplneno += (s.*pole).isEmpty() ? 0 : 1;
        EXPECT_EQ(vyplneno, 1) << p.icz;
        EXPECT_EQ(s.uTypSub, QStringLiteral("F"));
        EXPECT_EQ(s.uNazev1, QStringLiteral("Celek"));
        EXPECT_EQ(s.uICO, 100);
        EXPECT_EQ(s.uNUTS5, QStringLiteral("500001"));
        EXPECT_EQ(s.uIdentifikator, QStringLiteral("B1"));
        // The result describes a unit and not a stored subject, so it carries no subject key.
        EXPECT_EQ(s.uIdSub, 0);
    }
}

TEST_F(Skupiny, SubjectMeetsTheConditionsOfItsUnit) {
    struct Pripad {
        qint64 sub;
        // Zero here, or an empty ZÚJ, means no change: the value stored in the database is used.
        // This lets a form ask about edits before they are saved.
        qint32 noveIcoSub;
        const char* novaZujSub;
        // The same kind of replacement on the side of the unit. Either side may be changed, and
        // the comparison uses the replaced values.
        qint32 noveIcoPc;
        const char* novaZujPc;
        bool vysledek;
    } pripady[] = {
        {0, 0, "", 0, "", true},             // no subject
        {5, 999, "", 0, "", true},           // in no group
        {1, 999, "", 0, "", true},           // a plain group without unit
        {2, 0, "", 0, "", true},             // construction unit, same ORP
        {3, 0, "", 0, "", false},            // construction unit, another ORP
        {2, 0, "600001", 0, "", false},      // new ZÚJ in another ORP, same IČO
        {3, 0, "500001", 0, "", true},       // new ZÚJ back in the ORP
        {2, 300, "", 0, "", false},          // new IČO
        {2, 0, "", 300, "", false},          // the unit's new IČO
        {3, 0, "", 0, "600001", true},       // the unit's new ZÚJ
        {2, 0, "777777", 0, "888888", true}, // two unknown ZÚJ: two empty ORP codes
        {4, 0, "600001", 0, "", false},      // mobile unit: another IČO
        {4, 100, "600001", 0, "", true},     // mobile unit: the IČO only
    };
    // The null database stands for the main one. Example: subject 3 has ZÚJ 600001 in ORP 0202 and
    // unit 10 lies in ORP 0101, so the result is false. With the new ZÚJ 500001 both are in 0101
    // and it becomes true. For mobile unit 11 subject 4 needs only IČO 100 in place of its 200;
    // the ZÚJ is ignored.
    for (const Pripad& p : pripady)
        EXPECT_EQ(TDAProvozniCelky::SubjektSplnujeNalezitostiPc(p.sub, nullptr, p.noveIcoSub,
                                                                QString::fromLatin1(p.novaZujSub), p.noveIcoPc,
                                                                QString::fromLatin1(p.novaZujPc)),
                  p.vysledek)
            << p.sub << " " << p.noveIcoSub << " " << p.novaZujSub << " " << p.noveIcoPc << " " << p.novaZujPc;
}

TEST_F(Skupiny, CategoriesAndMemberships) {
    EXPECT_EQ(TDAProvozniCelky::IdByKat(TPCKat::tpcMobilni), 2);
    // The two directions do not mirror each other: tpcNil gives number 0, while an unknown number
    // gives a record with tpcNil, number -1 and no text.
    EXPECT_EQ(TDAProvozniCelky::IdByKat(TPCKat::tpcNil), 0);
    const TPCKategorie k5 = TDAProvozniCelky::KategorieById(5);
    EXPECT_EQ(k5.Kat, TPCKat::tpcNil);
    EXPECT_EQ(k5.Cislo, -1);
    EXPECT_TRUE(k5.Text.isEmpty());
    EXPECT_EQ(TDAProvozniCelky::KategorieById(1).Text, QStringLiteral("Stavební činnost na území ORP"));
    EXPECT_EQ(TDAProvozniCelky::KatById(2), TPCKat::tpcMobilni);

    // An unlikely start value shows that the argument is written on success, with 12, and also on
    // failure, with 0.
    qint64 skup = -5;
    EXPECT_TRUE(TDAProvozniCelky::SubjektJePrirazenPodPC(1, skup));
    EXPECT_EQ(skup, 12);
    EXPECT_FALSE(TDAProvozniCelky::SubjektJePrirazenPodPC(5, skup));
    EXPECT_EQ(skup, 0);
    TProvozniCelek pc;
    // Subject 1 is in group 12, which has no unit. The overload returning a key accepts that
    // group; the one returning a unit does not.
    EXPECT_FALSE(TDAProvozniCelky::SubjektJePrirazenPodPC(1, pc));
    EXPECT_EQ(pc.ID_SKUPINA, -1);
    EXPECT_TRUE(TDAProvozniCelky::SubjektJePrirazenPodPC(2, pc));
    EXPECT_EQ(pc.ID_SKUPINA, 10);
    // Finds the subject by IČO, establishment code and ZÚJ: these three lead to subject 3, a
    // member of group 10. Code 9 belongs to nobody.
    EXPECT_TRUE(TDAProvozniCelky::SubjektJePrirazenPodPC(100, QStringLiteral("2"), QStringLiteral("600001"), pc));
    EXPECT_EQ(pc.ID_SKUPINA, 10);
    EXPECT_FALSE(TDAProvozniCelky::SubjektJePrirazenPodPC(100, QStringLiteral("9"), QStringLiteral("600001"), pc));

    EXPECT_TRUE(TDAProvozniCelky::PcMaMeziprovozniVztahy(&t.db(), 10));   // 2 -> 3
    // Subject 5 also has a record with partner 4, but 5 is not a member of group 11. Both ends
    // must be different members of the unit.
    EXPECT_FALSE(TDAProvozniCelky::PcMaMeziprovozniVztahy(&t.db(), 11));  // 4 -> 4 only
}

TEST_F(Skupiny, ConstructionUnitLacksItsEstablishmentsWithRecords) {
    // The list starts with a foreign value, so the check for 5 alone proves that the result
    // replaces the list and is not appended to it.
    auto subs = std::make_unique<QList<qint64>>(QList<qint64>{42});
    EXPECT_TRUE(TDAProvozniCelky::VeStavebnimChybiSubjekty(10, subs));
    ASSERT_TRUE(subs);
    // Subject 5 has the unit's IČO, lies in ORP 0101, has a waste record and is in no group.
    // Subject 3 is not reported, being a member already.
    EXPECT_EQ(*subs, (QList<qint64>{5}));

    // Filled again, because the pointer must become null when nothing is missing. Unit 11 is
    // mobile, so the question gives no subjects there.
    subs = std::make_unique<QList<qint64>>(QList<qint64>{42});
    EXPECT_FALSE(TDAProvozniCelky::VeStavebnimChybiSubjekty(11, subs));
    EXPECT_EQ(subs, nullptr);
    // Once the only missing establishment is a member, the same unit that gave 5 gives nothing.
    TDASubSkupiny::PriradSubjektDoSkupiny(5, 10, true);
    EXPECT_FALSE(TDAProvozniCelky::VeStavebnimChybiSubjekty(10, subs));
    EXPECT_EQ(subs, nullptr);
}

TEST_F(Skupiny, SubjectFormsReachGroupsAndUnitsThroughTheInstalledRoutines) {
    SubSluzby::TProvozniCelekUdaje pc;
    // Before Install the calls do not crash but answer as if nothing were found: false, and -1 for
    // the group.
    EXPECT_FALSE(SubSluzby::GetPc(10, pc, &t.db()));  // nothing installed yet
    EXPECT_EQ(SubSluzby::IdSkupinySubjektu(2, &t.db()), -1);

    DASubSluzbyDatasety::Install();
    ASSERT_TRUE(SubSluzby::GetPc(10, pc, &t.db()));
    EXPECT_EQ(pc.ID_SKUPINA, 10);
    EXPECT_EQ(pc.NAZEV, QStringLiteral("Stavby ORP"));
    // Group 12 exists but has no unit, so the answer is false although routines are now installed.
    EXPECT_FALSE(SubSluzby::GetPc(12, pc, nullptr));
    EXPECT_EQ(SubSluzby::IdSkupinySubjektu(2, nullptr), 10);
    // Passes through to the same rule as the direct call: subject 3 lies in another ORP until the
    // next call supplies a ZÚJ from ORP 0101.
    EXPECT_FALSE(SubSluzby::SubjektSplnujeNalezitostiPc(3, &t.db(), 0, QString(), 0, QString()));
    EXPECT_TRUE(SubSluzby::SubjektSplnujeNalezitostiPc(3, &t.db(), 0, QStringLiteral("500001"), 0, QString()));
    // The last argument commits, which is why the separate transaction below already sees the link
    // gone.
    EXPECT_TRUE(SubSluzby::VyjmoutSubjektZeSkupiny(3, 10, &t.db(), true));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from SUB_SKUP_PROPOJ where ID_SUB = 3")), QStringLiteral("0"));
    EXPECT_FALSE(SubSluzby::VyjmoutSubjektZeSkupiny(0, 10, &t.db(), true));
}
