// Merging two subjects: the checks, the agenda steps with their renumbering and
// version rules, the per-subject settings, the failure model and the merge form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "SubjektKartaTestUtil.h"
#include "fDASubSluc.h"
#include "uDAMzpKontrola.h"
#include "uGlobalEventHandler.h"

namespace {

constexpr qint64 kVysl = 1;  // the subject that stays
constexpr qint64 kSluc = 2;  // the subject that goes away

// Common ground for the merge tests: a database with two subjects, recorded message boxes and one
// parameter object. TGeh is static state shared by the whole test program, so it is cleared before
// and after each test.
class Slouceni : public ::testing::Test {
  protected:
    void SetUp() override {
        TGeh::p_Clear();
        // The first callback captures this and hands out the test's own database, so it must not
        // be called once the test object is gone. TearDown clears TGeh while the object still
        // lives.
        TGeh::p_InicializationMini(
            QStringLiteral("OLM"), [this](db::Database*& d) { d = &d_.db(); },
            [](QString& s) { s = QStringLiteral("NOVAK"); });
        d_.firma(kVysl, 12345678, QStringLiteral("0"));
        d_.firma(kSluc, 87654321, QStringLiteral("0"));
        p.uKodProg = QStringLiteral("Olm");
        p.uUserLogin = QStringLiteral("NOVAK");
    }
    void TearDown() override {
        if (d_.db().defaultTransaction()->active()) d_.db().defaultTransaction()->commit();
        TGeh::p_Clear();
    }
    void exec(const QString& s) { d_.t.exec(s); }
    qint64 count(const QString& s) { return d_.count(s); }
    QString scalar(const QString& s) { return d_.t.scalar(s); }
    // Reads the first column of each row in a transaction of its own. Rows come in the order the
    // query gives, so a query that can return several rows needs its own order by.
    QStringList sloupec(const QString& pSql) {
        QStringList l;
        db::Transaction t(&d_.db());
        t.start();
        db::Query q(&t);
        q.setSql(pSql);
        for (q.execQuery(); !q.eof(); q.next()) l << q.asString(0);
        t.commit();
        return l;
    }
    // The merge of kSluc into kVysl with these agendas, without the opening question.
    bool sluc(const QStringList& pTabulky, bool pNemazat = false, bool pBezDotazu = true) {
        // Only the agenda list is replaced. Other settings in p, such as uKodProg, carry over from
        // one call to the next within a test.
        p.uSlucTabulky = pTabulky;
        // No transaction is passed in. The last argument stays false in all calls of this file.
        return DA_SloucitSubjekty(&d_.db(), nullptr, p, kVysl, kSluc, pNemazat, pBezDotazu, false);
    }

    subtest::Db d_;
    subtest::Boxes boxes;
    TSlucParams p;
};

}  // namespace

// --- checks -------------------------------------------------------------------

TEST_F(Slouceni, MissingOrSameSubjectsAreRefusedBeforeAnyOtherCheck) {
    // Makes subject 1 a storage place, which would raise a box of its own. Exactly one box per
    // case below therefore shows that the identifiers are checked first.
    exec(QStringLiteral("INSERT INTO SKL_MISTO (ID_SKL_MISTO, ID_SUB) VALUES (1, 1)"));
    struct Pripad {
        qint64 vysl, sluc;
        const char* text;
    };
    const Pripad pripady[] = {{0, kSluc, "Vyplňte výsledný subjekt!"},
                              {kVysl, 0, "Vyplňte slučovaný subjekt!"},
                              {kVysl, kVysl, "Nelze slučovat subjekt se sebou samým!"}};
    for (const Pripad& c : pripady) {
        boxes.texts.clear();
        p.uSlucTabulky = QStringList{QStringLiteral("OTHER")};
        EXPECT_FALSE(DA_SloucitSubjekty(&d_.db(), nullptr, p, c.vysl, c.sluc, false, true, false));
        // An assertion that stops the test, because the next line reads element 0.
        ASSERT_EQ(boxes.texts.size(), 1) << c.text;
        EXPECT_EQ(boxes.texts[0], QString::fromUtf8(c.text));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT")), 2);
}

TEST_F(Slouceni, StoragePlaceIsRefusedInTheWarehouseProgramAndAskedElsewhere) {
    // The storage place is subject 2, the one that would disappear in the merge.
    exec(QStringLiteral("INSERT INTO SKL_MISTO (ID_SKL_MISTO, ID_SUB) VALUES (1, 2)"));
    p.uKodProg = QStringLiteral("Brasa");
    EXPECT_FALSE(sluc({QStringLiteral("OTHER")}));
    EXPECT_TRUE(boxes.any(QStringLiteral("proto nelze provést sloučení.")));
    p.uKodProg = QStringLiteral("Olm");
    // This flag changes the wording: the expected question speaks of a transferred subject and a
    // transfer, not of a merge.
    p.uSpustenoPoPrevoduSidlaNaProvoz = true;
    // In Brasa the merge was refused outright. In Olm the same situation is a question, and this
    // No ends the merge.
    boxes.answer(QStringLiteral("skladovým místem v programu Brasa"), RIdiro::IDNO);
    EXPECT_FALSE(sluc({QStringLiteral("OTHER")}));
    EXPECT_TRUE(boxes.any(QStringLiteral("Převáděný subjekt je skladovým místem v programu Brasa.\r\n\r\nPřejete si "
                                         "přesto provést převod?")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 1);
}

TEST_F(Slouceni, WasteRecordsBetweenTheSubjectsAskTwiceWithTheirNumber) {
    // Records 1 and 2 point at each other's subject (1 to 2 and 2 to 1), record 3 has no partner.
    // The second question must therefore give the number 2.
    exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP) VALUES (1, 1, 2, '150101');"
                        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP) VALUES (2, 2, 1, '150101');"
                        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP) VALUES (3, 2, NULL, '150101')"));
    boxes.answer(QStringLiteral("Opravdu si přejete sloučit subjekty"), RIdiro::IDNO);
    EXPECT_FALSE(sluc({QStringLiteral("ODPEVI"), QStringLiteral("OTHER")}));
    EXPECT_TRUE(boxes.any(QStringLiteral("Slučujete subjekty, které mají meziprovozní vztahy.")));
    EXPECT_TRUE(boxes.find(QStringLiteral("Opravdu si přejete")).contains(QStringLiteral("vztazích: 2\r\n")));
    // The No comes before anything is deleted, so the three records are still there.
    EXPECT_EQ(count(QStringLiteral("select count(*) from ODPEVI")), 3);
    // Yes to both: the mutual records go, the merged subject's own record moves.
    EXPECT_TRUE(sluc({QStringLiteral("ODPEVI"), QStringLiteral("OTHER")}));
    // Records 1 and 2 would have had subject 1 as its own partner after the merge, so they are
    // deleted. Record 3 survives and now belongs to subject 1.
    EXPECT_EQ(sloupec(QStringLiteral("select ID_ODPEVI || ':' || ID_SUB from ODPEVI")), QStringList{"3:1"});
}

TEST_F(Slouceni, BothSubjectsWithACentralContractAreRefused) {
    // One central contract on each side is enough for the refusal. It is final: there is no
    // question that could let the merge go on.
    exec(QStringLiteral("INSERT INTO CES_SML (ID_CES, ID_SUBP) VALUES (1, 1);"
                        "INSERT INTO CES_SML (ID_CES, ID_SUBP) VALUES (2, 2)"));
    EXPECT_FALSE(sluc({QStringLiteral("SMLOUVA"), QStringLiteral("OTHER")}));
    EXPECT_TRUE(boxes.any(QStringLiteral("Oba slučované subjekty mají záznam v agendě Centrální evidence smluv.")));
}

TEST_F(Slouceni, SeatWithFileParticipationsMergedIntoItsEstablishmentIsKept) {
    // Subject 3 is an establishment with the same company number as seat 2 and refers to it as its
    // seat. The merge below then runs from the seat down into its own establishment.
    d_.firma(3, 87654321, QStringLiteral("1"), QStringLiteral("F"), kSluc);
    exec(QStringLiteral("INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (1, 2, 10, '0001');"
                        "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES (2, 'kontrola')"));
    p.uSlucTabulky = QStringList{QStringLiteral("SUBSPIS"), QStringLiteral("TERMIN"), QStringLiteral("OTHER")};
    // Called directly because the helper sluc is fixed to kVysl and kSluc. The result here is
    // establishment 3.
    EXPECT_TRUE(DA_SloucitSubjekty(&d_.db(), nullptr, p, 3, kSluc, false, true, false));
    EXPECT_TRUE(boxes.any(QStringLiteral("Slučované sídlo je uvedeno jako účastník na spisech.")));
    // File participations stay with the seat, so the seat must not be deleted, although the other
    // chosen agendas move.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from SUBSPIS")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from TERMIN")), QStringLiteral("3"));
    // Both subjects carry the audit columns, as the merged one stays.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where INFO_ZMEN = 'slučování subjektu' and ZMENIL = "
                                   "'NOVAK' and PROG_ZMEN = 'Olm'")),
              2);
}

// --- agenda steps ---------------------------------------------------------------

TEST_F(Slouceni, TransportListsWithDuplicateNumbersAreRenumberedAndTheirWastesFollow) {
    // The result has numbers 1 and 2, the merged subject 1, 2 and 5. The duplicates 1 and 2 become
    // 3 and 4, the next after the result's highest number, while 5 is free and stays. The waste
    // rows hold the list number too, so the one under 2 must follow to 4.
    exec(QStringLiteral(
        "INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL, POZN) VALUES (1, 1, '1', 'v1');"
        "INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL, POZN) VALUES (2, 1, '2', 'v2');"
        "INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL, POZN, ID_SUBKAM) VALUES (3, 2, '1', 's1', 2);"
        "INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL, POZN) VALUES (4, 2, '2', 's2');"
        "INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL, POZN) VALUES (5, 2, '5', 's5');"
        "INSERT INTO SPEDO (ID_SUB, CISDOKL, KOD_ODP, MNOZ, ID_SUBNAK) VALUES (2, '2', '150101', 1.5, 2);"
        "INSERT INTO SPEDO (ID_SUB, CISDOKL, KOD_ODP, MNOZ) VALUES (2, '5', '150102', 2)"));
    boxes.answer(QStringLiteral("duplicitní čísla přepravních listů"), RIdiro::IDYES);
    ASSERT_TRUE(sluc({QStringLiteral("PRELIST"), QStringLiteral("OTHER")}));
    EXPECT_TRUE(boxes.any(QStringLiteral("Slučované přepravní listy budou přečíslovány.")));
    // The coalesce is needed because joining a NULL to a text gives NULL in SQL. List s1 also
    // shows that ID_SUBKAM is rewritten: it pointed to subject 2 and now points to 1.
    EXPECT_EQ(sloupec(QStringLiteral("select CISDOKL || '=' || POZN || '/' || coalesce(ID_SUBKAM, 0) from PRELIST "
                                     "where ID_SUB = 1 order by ID_PRELIST, CISDOKL")),
              (QStringList{"1=v1/0", "2=v2/0", "3=s1/1", "4=s2/0", "5=s5/0"}));
    // The waste of list 2 now sits under 4 and that of list 5 stays under 5, quantities unchanged.
    // Rows without ID_SPE are left out, so a moved waste that has lost this key would fail the
    // comparison.
    EXPECT_EQ(sloupec(QStringLiteral("select CISDOKL || '=' || KOD_ODP || '/' || MNOZ || '/' || coalesce(ID_SUBNAK, 0) "
                                     "from SPEDO where ID_SUB = 1 and ID_SPE is not null order by CISDOKL")),
              (QStringList{"4=150101/1.500000/1", "5=150102/2.000000/0"}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRELIST where ID_SUB = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from SPEDO where ID_SUB = 2")), 0);
}

TEST_F(Slouceni, RenumberingDeclinedChangesNothing) {
    exec(QStringLiteral("INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL) VALUES (1, 1, '1');"
                        "INSERT INTO PRELIST (ID_PRELIST, ID_SUB, CISDOKL) VALUES (2, 2, '1');"
                        "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES (2, 'a')"));
    boxes.answer(QStringLiteral("duplicitní čísla přepravních listů"), RIdiro::IDNO);
    // TERMIN stands before PRELIST in the selection. It must still belong to subject 2 afterwards,
    // so a No to the renumbering leaves no part of the merge behind.
    EXPECT_FALSE(sluc({QStringLiteral("TERMIN"), QStringLiteral("PRELIST"), QStringLiteral("OTHER")}));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from TERMIN")), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from PRELIST where ID_SUB = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT")), 2);
}

TEST_F(Slouceni, DescriptionWithTheSameVersionGetsTheMergeMarkOrRandomDigits) {
    // Group A clashes on V1 and gets the mark. In group B the version has 21 characters and is cut
    // to 20 before the 10 characters of the mark are added, 30 in all; that text is taken as well.
    // Group C has no clash and keeps V1.
    exec(QStringLiteral(
        "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (1, 'A', 'V1');"
        "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (2, 'A', 'V1');"
        "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (1, 'B', '123456789012345678901');"
        "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (1, 'B', '12345678901234567890(sloučení)');"
        "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (2, 'B', '123456789012345678901');"
        "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (2, 'C', 'V1')"));
    ASSERT_TRUE(sluc({QStringLiteral("ZPODP"), QStringLiteral("OTHER")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from ZPODP where ID_SUBP = 2")), 0);
    // The sort puts group A first, with its old and its marked version, then the untouched version
    // of group C.
    EXPECT_EQ(sloupec(QStringLiteral("select KOD_VERZE from ZPODP where KOD_ODPSKL in ('A', 'C') order by KOD_ODPSKL, "
                                     "KOD_VERZE")),
              (QStringList{"V1", "V1(sloučení)", "V1"}));
    // Group B is read apart because one of its versions ends in random digits, so its place in the
    // sorted list is not fixed.
    const QStringList b = sloupec(QStringLiteral("select KOD_VERZE from ZPODP where KOD_ODPSKL = 'B' order by "
                                                 "KOD_VERZE"));
    // Both rows of the result subject and the one that came from the merged subject must be there;
    // a clash must not drop a version.
    ASSERT_EQ(b.size(), 3);
    EXPECT_TRUE(b.contains(QStringLiteral("123456789012345678901")));
    EXPECT_TRUE(b.contains(QStringLiteral("12345678901234567890(sloučení)")));
    // The lengthened version was taken too: 16 characters and four random digits.
    EXPECT_EQ(b.filter(QRegularExpression(QStringLiteral("^1234567890123456[0-9]{4}$"))).size(), 1)
        << b.join(QLatin1Char(',')).toStdString();
}

TEST_F(Slouceni, RoutesThatBecomeEqualAddTheirQuantitiesExactly) {
    // Replacing 2 by 1 makes the two T1 routes identical, so they have to become one row. T2 has
    // no counterpart and just changes both of its references, the partner and the place.
    exec(QStringLiteral(
        "INSERT INTO SVOZ (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM) VALUES ('T1', 9, 1, 1);"
        "INSERT INTO SVOZ (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM) VALUES ('T1', 9, 2, 1);"
        "INSERT INTO SVOZ (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM) VALUES ('T2', 9, 2, 2);"
        "INSERT INTO SVO_NAD (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM, KOD_NAD, POCET) VALUES ('T1', 9, 1, 1, 'N', 1.1);"
        "INSERT INTO SVO_NAD (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM, KOD_NAD, POCET) VALUES ('T1', 9, 2, 1, 'N', 2.2);"
        "INSERT INTO SVO_NAD (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM, KOD_NAD, POCET) VALUES ('T1', 9, 2, 1, 'M', 0.5);"
        "INSERT INTO SVO_SLU (KOD_TRASA, ID_SUB, ID_SUBP, ID_SUBM, KOD_SLUSKL, MN_JED) VALUES ('T2', 9, 2, 2, 'S', "
        "3)"));
    ASSERT_TRUE(sluc({QStringLiteral("SVOZ"), QStringLiteral("OTHER")}));
    EXPECT_EQ(sloupec(QStringLiteral("select KOD_TRASA || ':' || ID_SUBP || ID_SUBM from SVOZ order by 1")),
              (QStringList{"T1:11", "T2:11"}));
    // Container N exists on both T1 routes, so 1.1 and 2.2 are added. The result must read 3.300
    // exactly, with no binary rounding. Container M exists on one route alone and moves with its
    // 0.5.
    EXPECT_EQ(sloupec(QStringLiteral("select KOD_NAD || '=' || POCET || ':' || ID_SUBP || ID_SUBM from SVO_NAD order "
                                     "by 1")),
              (QStringList{"M=0.500:11", "N=3.300:11"}));
    // The service row of T2 follows its route; the text is T2, then 1, 1 and the quantity 3.000.
    EXPECT_EQ(scalar(QStringLiteral("select KOD_TRASA || ID_SUBP || ID_SUBM || MN_JED from SVO_SLU")),
              QStringLiteral("T2113.000"));
}

TEST_F(Slouceni, CommonFileWithSourceZeroAndYesMovesNoParticipationAndKeepsTheSubject) {
    // Both subjects take part in file 10, and file 11 has the merged subject alone. Source '0000'
    // is what sets this case apart from the participations with '0001' in other tests.
    exec(QStringLiteral("INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (1, 1, 10, '0000');"
                        "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (2, 2, 10, '0000');"
                        "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (3, 2, 11, '0000')"));
    boxes.answer(QStringLiteral("Tyto účastníky nelze převést."), RIdiro::IDYES);
    ASSERT_TRUE(sluc({QStringLiteral("SUBSPIS"), QStringLiteral("OTHER")}));
    // After the Yes even participation 3 stays, although file 11 has no conflict. As rows still
    // refer to subject 2, it has to be kept.
    EXPECT_EQ(sloupec(QStringLiteral("select ID_SUBSPIS || ':' || ID_SUB from SUBSPIS order by 1")),
              (QStringList{"1:1", "2:2", "3:2"}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 1);
}

TEST_F(Slouceni, ContractWithTheSameStoragePlaceIsDeletedWithTheAccounts) {
    // Here ID_SUB is the storage place and ID_SUBP the contract partner. Both subjects have a
    // contract with place 50, so S50 cannot move next to V50 and is deleted; S60 has no rival and
    // moves.
    exec(QStringLiteral("INSERT INTO SMLOUVA (ID_SUB, ID_SUBP, CIS_SML, KOD_PROG) VALUES (50, 1, 'V50', 'Brasa');"
                        "INSERT INTO SMLOUVA (ID_SUB, ID_SUBP, CIS_SML, KOD_PROG) VALUES (50, 2, 'S50', 'Brasa');"
                        "INSERT INTO SMLOUVA (ID_SUB, ID_SUBP, CIS_SML, KOD_PROG) VALUES (60, 2, 'S60', 'Brasa');"
                        "INSERT INTO SUB_UCET (ID_SUB, KOD_BAN, UCET) VALUES (2, '0800', '123')"));
    ASSERT_TRUE(sluc({QStringLiteral("SMLOUVA"), QStringLiteral("OTHER")}));
    EXPECT_TRUE(boxes.any(QStringLiteral("Oba subjekty mají smlouvu s jedním skladovým místem!\r\nSmlouva "
                                         "slučovaného subjektu bude smazána.")));
    EXPECT_EQ(sloupec(QStringLiteral("select CIS_SML || ':' || ID_SUBP from SMLOUVA order by 1")),
              (QStringList{"S60:1", "V50:1"}));
    // The first contract went with the result subject's storage place: accounts deleted.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUB_UCET")), 0);
}

TEST_F(Slouceni, PermittedWasteOfTheResultKeepsItsIdentifierAndTheFilesFollow) {
    // Waste 150101 is permitted for both subjects, as 11 and as 21, while 200301 exists for the
    // merged one alone. The rows that refer to 21 must end up at 11, and those that refer to 22 at
    // the identifier of the row now held by subject 1.
    exec(QStringLiteral(
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (1, '150101', 'O', 11);"
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (2, '150101', 'O', 21);"
        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, UPRES, ID_UPRES) VALUES (2, '200301', 'O', 'směs', 22);"
        "INSERT INTO POVSOUBOR (ID_SUB, KOD_ODP, KTG, ID_UPRES, ID_SOUBOR) VALUES (2, '150101', 'O', 21, 7);"
        "INSERT INTO POVSOUBOR (ID_SUB, KOD_ODP, KTG, ID_UPRES, ID_SOUBOR) VALUES (2, '200301', 'O', 22, 8);"
        "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, POVOLENVZNIK, POVOLENOPREVZETI, PLATIOD, PLATIDO) VALUES (2, "
        "'150101', 'O', 1, 0, '2024-01-01', '2030-12-31');"
        "INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, POVOLENVZNIK, POVOLENOPREVZETI) VALUES (2, '200301', 'O', 1, "
        "1);"
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES (5, 2, '200301', 'O', 22)"));
    // Permitted wastes have no agenda name of their own in this selection. They are carried over
    // along with the chosen ODPEVI and OTHER.
    ASSERT_TRUE(sluc({QStringLiteral("ODPEVI"), QStringLiteral("OTHER")}));
    // The identifier of the moved 200301 is read back from the table instead of being written as a
    // number, so the test does not depend on which value it gets.
    EXPECT_EQ(sloupec(QStringLiteral("select ID_SOUBOR || ':' || ID_SUB || ':' || ID_UPRES from POVSOUBOR order by "
                                     "1")),
              (QStringList{"7:1:11", QStringLiteral("8:1:%1").arg(scalar(QStringLiteral(
                                                                  "select ID_UPRES from POVOLODP where ID_SUB = 1 "
                                                                  "and KOD_ODP = '200301' and UPRES = 'směs'")))}));
    // Waste record 5 referred to permission 22 and must now name the same identifier as the
    // permission of subject 1.
    EXPECT_EQ(scalar(QStringLiteral("select ID_UPRES from ODPEVI where ID_ODPEVI = 5")),
              scalar(QStringLiteral("select ID_UPRES from POVOLODP where ID_SUB = 1 and KOD_ODP = '200301'")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from POVOLODPNAKL where ID_SUB = 1")), 2);
    // Handling permissions with empty dates match nothing: a second merge copies them again.
    d_.firma(3, 11112222, QStringLiteral("0"));
    exec(QStringLiteral("INSERT INTO POVOLODPNAKL (ID_SUB, KOD_ODP, KTG, POVOLENVZNIK, POVOLENOPREVZETI) VALUES (3, "
                        "'200301', 'O', 1, 1);"
                        "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, UPRES, ID_UPRES) VALUES (3, '200301', 'O', "
                        "'směs', 33)"));
    p.uSlucTabulky = QStringList{QStringLiteral("OTHER")};
    ASSERT_TRUE(DA_SloucitSubjekty(&d_.db(), nullptr, p, kVysl, 3, false, true, false));
    // A comparison with a NULL date is never true in SQL, so the row already there is not
    // recognised as equal. One row from the first merge and one from the second give 2.
    EXPECT_EQ(count(QStringLiteral("select count(*) from POVOLODPNAKL where ID_SUB = 1 and KOD_ODP = '200301'")), 2);
}

TEST_F(Slouceni, WasteRecordsKeepTheirWreckNumberAndWrecksMove) {
    // The wreck, its list of parts and waste record 1 are tied together by the document number D1.
    // Waste record 2 belongs to subject 9 and mentions the merged subject just in its two partner
    // columns.
    exec(QStringLiteral("INSERT INTO VRAK (ID_VRAK, ID_SUB, DOKLCIS) VALUES (1, 2, 'D1');"
                        "INSERT INTO VRAK_CHYBICAST (ID_SUB, DOKLCIS) VALUES (2, 'D1');"
                        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, VRAK_DOKLCIS) VALUES (1, 2, '160104', 'D1');"
                        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, ID_SUBZ, KOD_ODP) VALUES (2, 9, 2, 2, "
                        "'160104')"));
    ASSERT_TRUE(sluc({QStringLiteral("ODPEVI"), QStringLiteral("VRAK"), QStringLiteral("OTHER")}));
    // The record changes its subject but must keep D1, otherwise it would lose the link to its
    // wreck.
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB || ':' || VRAK_DOKLCIS from ODPEVI where ID_ODPEVI = 1")),
              QStringLiteral("1:D1"));
    // References in records of other subjects are rewritten as well, or they would point to a
    // deleted subject.
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUBP || ':' || ID_SUBZ from ODPEVI where ID_ODPEVI = 2")),
              QStringLiteral("1:1"));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from VRAK")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from VRAK_CHYBICAST")), QStringLiteral("1"));
}

TEST_F(Slouceni, ListFourDataOfTheResultAreReplacedByTheMergedOnes) {
    // Just the result subject has a row here. The merged one has none, so replacing the data
    // leaves the table empty instead of keeping the year 2023.
    exec(QStringLiteral("INSERT INTO VRAK_LIST4_H (ID_SUB, ROK) VALUES (1, 2023)"));
    ASSERT_TRUE(sluc({QStringLiteral("OTHER")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from VRAK_LIST4_H")), 0);
}

// --- settings -------------------------------------------------------------------

TEST_F(Slouceni, IspopNumberTakesTheLargerValueAndNothingForZeros) {
    struct Pripad {
        const char* sluc;
        const char* vysl;
        const char* ocekavano;  // nullptr: no row
    };
    // The larger number wins from either side: 5 and 3 give 5, and so do 3 and 5. The text x does
    // not count as a number, so 2 remains. The last case writes no value on either side.
    const Pripad pripady[] = {{"5", "3", "5"}, {"3", "5", "5"}, {"0", "0", nullptr}, {"x", "2", "2"}, {nullptr, nullptr, nullptr}};
    qint64 dalsi = 10;
    for (const Pripad& c : pripady) {
        // Each case uses a new pair, 10 and 11, then 12 and 13, so an earlier merge cannot
        // influence a later one. The company numbers are derived from the identifiers and stay
        // unique too.
        const qint64 sluc = dalsi++;
        const qint64 vysl = dalsi++;
        d_.firma(sluc, static_cast<qint32>(20000000 + sluc), QStringLiteral("0"));
        d_.firma(vysl, static_cast<qint32>(20000000 + vysl), QStringLiteral("0"));
        // A null value writes no row, which is different from storing the text 0.
        auto zapis = [&](qint64 id, const char* v) {
            if (v)
                exec(QStringLiteral("INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (%1, "
                                    "'OLM', 'TISK 20', 'CISLO ISPOP', '%2')")
                         .arg(id)
                         .arg(QString::fromUtf8(v)));
        };
        zapis(sluc, c.sluc);
        zapis(vysl, c.vysl);
        // A meaningful setting of the result subject keeps its settings in place.
        exec(QStringLiteral("INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (%1, 'OLM', 'X', "
                            "'Y', 'z')")
                 .arg(vysl));
        p.uSlucTabulky = QStringList{QStringLiteral("OTHER")};
        ASSERT_TRUE(DA_SloucitSubjekty(&d_.db(), nullptr, p, vysl, sluc, false, true, false));
        // Reads just the result subject's value. The merged subject's own row does not matter
        // here.
        const QStringList v = sloupec(QStringLiteral("select HODNOTA from SUB_PARAMS where ID_SUB = %1 and NAZEV = "
                                                     "'CISLO ISPOP'")
                                          .arg(vysl));
        // Where no number is expected, a stored 0 is accepted as well as no row at all.
        if (c.ocekavano)
            EXPECT_EQ(v, QStringList{QString::fromUtf8(c.ocekavano)}) << c.sluc << " " << c.vysl;
        else
            EXPECT_TRUE(v.isEmpty() || v == QStringList{QStringLiteral("0")}) << v.join(',').toStdString();
    }
}

TEST_F(Slouceni, SettingsMoveOnlyWhenTheResultHasNoneOrOnlyTheMergedKeptWasteRecords) {
    // The result subject has a setting of its own, so at first nothing may move. The LOGIN row in
    // section ISPOP is there to show that it stays behind even when the other settings do move.
    exec(QStringLiteral(
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (1, 'OLM', 'A', 'B', 'vysl');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'A', 'C', 'sluc');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'ISPOP', 'LOGIN', 'x')"));
    // The true argument keeps the merged subject, so its settings can be seen to stay in place.
    ASSERT_TRUE(sluc({QStringLiteral("OTHER")}, true));
    EXPECT_EQ(sloupec(QStringLiteral("select ID_SUB || NAZEV from SUB_PARAMS order by 1")),
              (QStringList{"1B", "2C", "2LOGIN"}));
    // The merged subject kept waste records, the result subject none: settings replaced.
    exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (1, 2, '150101')"));
    ASSERT_TRUE(sluc({QStringLiteral("OTHER")}, true));
    // The result's own B is gone and C has moved from subject 2 to 1, while LOGIN still belongs to
    // subject 2.
    EXPECT_EQ(sloupec(QStringLiteral("select ID_SUB || NAZEV from SUB_PARAMS order by 1")),
              (QStringList{"1C", "2LOGIN"}));
}

// --- failure model ----------------------------------------------------------------

namespace {

// Every row of a table as text, sorted: a table left exactly as it was gives the same list.
QStringList radky(db::testing::TestDatabase& pDb, const QString& pTabulka) {
    QStringList l;
    db::Transaction t(&pDb.db());
    t.start();
    db::Query q(&t);
    q.setSql(QStringLiteral("select * from ") + pTabulka);
    for (q.execQuery(); !q.eof(); q.next()) {
        QStringList r;
        // NULL gets a marker of its own, so that a change between NULL and an empty text is
        // noticed.
        for (int i = 0; i < q.fieldCount(); ++i) r << (q.isNull(i) ? QStringLiteral("<null>") : q.asString(i));
        l << r.join(QLatin1Char('|'));
    }
    t.commit();
    // A select without order by promises no order, so the rows are sorted before two snapshots are
    // compared.
    l.sort();
    return l;
}

// Columns of the user tables that point to a subject and hold one of the two
// identifiers while SUBJEKT has no such row ("TABLE.COLUMN").
QStringList sirotci(db::testing::TestDatabase& pDb, qint64 pA, qint64 pB) {
    // The columns come from the system tables, so a table added to the schema is covered as soon
    // as its column has one of the listed names. Views are left out, as they would repeat the rows
    // of their base tables.
    QStringList sloupce;
    {
        // The block ends this transaction and its query before the single counts below are run.
        db::Transaction t(&pDb.db());
        t.start();
        db::Query q(&t);
        q.setSql(QStringLiteral(
            "select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME) from RDB$RELATION_FIELDS RF join "
            "RDB$RELATIONS R on R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME join RDB$FIELDS F on F.RDB$FIELD_NAME = "
            "RF.RDB$FIELD_SOURCE where R.RDB$SYSTEM_FLAG = 0 and R.RDB$VIEW_BLR is null and F.RDB$FIELD_TYPE in (7, "
            "8, 16) and (RF.RDB$FIELD_NAME starting with 'ID_SUB' or RF.RDB$FIELD_NAME in ('ELP_EVIDENT', "
            "'ELU_IDSUB', 'O_IDODB', 'ID_SUBO')) and RF.RDB$RELATION_NAME <> 'SUBJEKT'"));
        // The names are trimmed in the query because Firebird pads system names with blanks;
        // untrimmed they would spoil the TABLE.COLUMN form that is split again below.
        for (q.execQuery(); !q.eof(); q.next()) sloupce << q.asString(0) + QLatin1Char('.') + q.asString(1);
        t.commit();
    }
    QStringList sirotci;
    for (const QString& s : sloupce) {
        const QString t = s.section(QLatin1Char('.'), 0, 0);
        const QString c = s.section(QLatin1Char('.'), 1, 1);
        // Just the two given identifiers are looked at. The test data also uses subject 9, which
        // has no row in SUBJEKT and would be reported otherwise. The first arg call fills %1 and
        // %2 together, the next two fill the numbers.
        if (pDb.scalar(QStringLiteral("select count(*) from %1 where %2 in (%3, %4) and not exists (select 1 from "
                                      "SUBJEKT S where S.ID_SUB = %1.%2)")
                           .arg(t, c)
                           .arg(pA)
                           .arg(pB)) != QLatin1String("0"))
            sirotci << s;
    }
    return sirotci;
}

}  // namespace

// A step or sub-step that fails (a trigger raises in it, or another user holds one of
// its rows) is undone back to its start: its rows stay with the merged subject, which
// is kept; the other steps move their rows whole; the skip box gives the reason and the
// closing information lists the step. Each case has its own pair of subjects, so that
// one database serves the whole table.
TEST_F(Slouceni, FailedStepIsUndoneToItsStartAndKeepsTheMergedSubject) {
    // Created once for the whole table of cases; the trigger of each case raises it, so it must
    // exist before the first trigger.
    exec(QStringLiteral("CREATE EXCEPTION E_TEST_SLOUCENI 'vadny radek'"));
    const QString zamceno = QStringLiteral("Věta je uzamčena jiným uživatelem!");
    const QString vadny = QStringLiteral("vadny radek");
    // These four agendas are chosen together in the equipment cases, so that one can fail while
    // the others are seen to move.
    const QStringList zarizeni{QStringLiteral("ZARIZENI"), QStringLiteral("ZARSKLAD"), QStringLiteral("ZARSKLADKA"),
                               QStringLiteral("SCHVALODP")};
    // One row of the table: what to insert, how to make one step fail, and what must hold
    // afterwards. A failure comes either from a trigger or from a lock, not from both. With
    // preskok null the merge must run through and delete the merged subject.
    struct Pripad {
        const char* krok;
        QStringList agendy;    // the selection besides OTHER
        const char* data;      // {V} the result subject, {S} the merged one
        const char* tabulka;   // a trigger before update of this table raises ...
        const char* podminka;  // ... under this condition
        const char* zamek;     // an update that a second connection holds
        const char* preskok;   // the skipped step; nullptr: nothing fails
        // False for the permits case, where the reason box must not appear although the closing
        // information still lists the step.
        bool vlastniBox;       // the skip has a box of its own
        QStringList nedotcene;                         // tables left exactly as they were
        QList<QPair<const char*, const char*>> potom;  // select -> its rows afterwards
    };
    // The first row is the control: it runs several of the same agendas with nothing in the way,
    // so a failure in a later row can be put down to its trigger or lock.
    const Pripad pripady[] = {
        {"nothing fails", QStringList{QStringLiteral("TERMIN"), QStringLiteral("ODBER(0)")} + zarizeni,
         "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES ({S}, 't{S}');"
         "INSERT INTO ZARIZENI (KOD_ZARIZ, ID_SUB, ID_SUBMAJ) VALUES ('Z{S}', {S}, {S});"
         "INSERT INTO ZARSKLAD (KOD_SKLAD, ID_SUB, ID_SUBMAJ) VALUES ('K{S}', {S}, {S});"
         "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO) VALUES ({S}1, {S}, {S}, 0);"
         "INSERT INTO VRAK_LIST4_IMPORT (ID_SUB, ROK, SOUBOR) VALUES ({S}, 2024, 's{S}')",
         nullptr, nullptr, nullptr, nullptr, false, {},
         {{"select ID_SUB from TERMIN where POPIS = 't{S}'", "{V}"},
          {"select ID_SUB || ':' || ID_SUBMAJ from ZARIZENI where KOD_ZARIZ = 'Z{S}'", "{V}:{V}"},
          {"select ID_SUB || ':' || ID_SUBMAJ from ZARSKLAD where KOD_SKLAD = 'K{S}'", "{V}:{V}"},
          {"select ID_SUB || ':' || ID_SUBP from ODBER where ID_ODBER = {S}1", "{V}:{V}"},
          {"select ID_SUB from VRAK_LIST4_IMPORT where SOUBOR = 's{S}'", "{V}"}}},
        {"9 permits: a permit file cannot be relinked", {},
         "INSERT INTO POVOLODP (ID_SUB, KOD_ODP, KTG, ID_UPRES) VALUES ({S}, '150101', 'O', {S}1);"
         "INSERT INTO POVSOUBOR (ID_SUB, KOD_ODP, KTG, ID_UPRES, ID_SOUBOR) VALUES ({S}, '150101', 'O', {S}1, 7)",
         "POVSOUBOR", "OLD.ID_SUB = {S}", nullptr, "Povolené odpady nelze sloučit.", false, {"POVSOUBOR"},
         {{"select count(*) from POVOLODP where ID_SUB = {V}", "0"}}},
        {"10 a partner reference cannot change", {QStringLiteral("ODPEVI")},
         "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, ID_SUBP, KOD_ODP) VALUES ({S}1, 9, {S}, '150101');"
         "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES ({S}2, {S}, '150101')",
         "ODPEVI", "OLD.ID_SUBP = {S} and NEW.ID_SUBP is distinct from OLD.ID_SUBP", nullptr,
         "Chyba při převodu partnera v cizí evidenci!", true, {},
         {{"select ID_SUBP from ODPEVI where ID_ODPEVI = {S}1", "{S}"},
          {"select ID_SUB from ODPEVI where ID_ODPEVI = {S}2", "{V}"}}},
        {"12 wrecks", {QStringLiteral("ODPEVI"), QStringLiteral("VRAK")},
         "INSERT INTO VRAK (ID_VRAK, ID_SUB, DOKLCIS) VALUES ({S}1, {S}, 'D{S}');"
         "INSERT INTO VRAK_CHYBICAST (ID_SUB, DOKLCIS) VALUES ({S}, 'D{S}');"
         "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, VRAK_DOKLCIS) VALUES ({S}3, {S}, '160104', 'D{S}')",
         "VRAK_CHYBICAST", "1 = 1", nullptr, "Vraky nelze sloučit.", true, {"VRAK", "VRAK_CHYBICAST"},
         {{"select ID_SUB || ':' || VRAK_DOKLCIS from ODPEVI where ID_ODPEVI = {S}3", "{V}:D{S}"}}},
        {"13 list-4 data", {},
         "INSERT INTO VRAK_LIST4_H (ID_SUB, ROK, POZN) VALUES ({V}, 2023, 'v{V}');"
         "INSERT INTO VRAK_LIST4_H (ID_SUB, ROK, POZN) VALUES ({S}, 2024, 's{S}');"
         "INSERT INTO VRAK_LIST4_IMPORT (ID_SUB, ROK, SOUBOR) VALUES ({V}, 2023, 'v{V}');"
         "INSERT INTO VRAK_LIST4_IMPORT (ID_SUB, ROK, SOUBOR) VALUES ({S}, 2024, 's{S}')",
         "VRAK_LIST4_IMPORT", "OLD.ID_SUB = {S}", nullptr, "Tabulky pro list4 - autovrak nelze sloučit.", true,
         {"VRAK_LIST4_H", "VRAK_LIST4_IMPORT"}, {}},
        {"15.1 equipment: the owner cannot change", zarizeni,
         "INSERT INTO ZARIZENI (KOD_ZARIZ, ID_SUB, ID_SUBMAJ) VALUES ('Z{S}', {S}, {S});"
         "INSERT INTO ZARSKLAD (KOD_SKLAD, ID_SUB, ID_SUBMAJ) VALUES ('K{S}', {S}, {S});"
         "INSERT INTO SCHVALODP (ID_SUB, KOD_ODP) VALUES ({S}, 'S{S}')",
         "ZARIZENI", "NEW.ID_SUBMAJ is distinct from OLD.ID_SUBMAJ", nullptr, "Zařízení nelze sloučit.", true,
         {"ZARIZENI"},
         {{"select ID_SUB || ':' || ID_SUBMAJ from ZARSKLAD where KOD_SKLAD = 'K{S}'", "{V}:{V}"},
          {"select ID_SUB from SCHVALODP where KOD_ODP = 'S{S}'", "{V}"}}},
        {"15.3 stores: a row locked by another user", zarizeni,
         "INSERT INTO ZARIZENI (KOD_ZARIZ, ID_SUB, ID_SUBMAJ) VALUES ('Z{S}', {S}, {S});"
         "INSERT INTO ZARSKLAD (KOD_SKLAD, ID_SUB, ID_SUBMAJ) VALUES ('K{S}', {S}, {S});"
         "INSERT INTO ZARSKLAD (KOD_SKLAD, ID_SUB, ID_SUBMAJ) VALUES ('L{S}', 9, {S})",
         nullptr, nullptr, "update ZARSKLAD set KOD_SKLAD = KOD_SKLAD where KOD_SKLAD = 'L{S}'",
         "Sklady nelze sloučit.", true, {"ZARSKLAD"},
         {{"select ID_SUB || ':' || ID_SUBMAJ from ZARIZENI where KOD_ZARIZ = 'Z{S}'", "{V}:{V}"}}},
        {"16 used products", {QStringLiteral("ODBER(0)")},
         "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO) VALUES ({S}1, {S}, {S}, 0)",
         "ODBER", "NEW.ID_SUBP is distinct from OLD.ID_SUBP", nullptr, "Použité výtobky nelze sloučit.", true,
         {"ODBER"}, {}},
        {"17 electrical equipment: a row locked by another user", {QStringLiteral("ODBER")},
         "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO) VALUES ({S}1, {S}, 9, 1);"
         "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO) VALUES ({S}2, 9, {S}, 1);"
         "INSERT INTO ODBER (ID_ODBER, ID_SUB, ID_SUBP, ELEKTRO) VALUES ({S}3, {S}, {S}, 0)",
         nullptr, nullptr, "update ODBER set MNOZ = MNOZ where ID_ODBER = {S}2", "Elektrozařízení nelze sloučit.",
         true, {},
         {{"select ID_ODBER || ':' || ID_SUB || ':' || ID_SUBP from ODBER where ID_ODBER in ({S}1, {S}2) order by 1",
           "{S}1:{S}:9,{S}2:9:{S}"},
          {"select ID_SUB || ':' || ID_SUBP from ODBER where ID_ODBER = {S}3", "{V}:{V}"}}},
        {"18 dates: one row locked by another user", {QStringLiteral("TERMIN")},
         "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES ({S}, 'a{S}');"
         "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES ({S}, 'b{S}')",
         nullptr, nullptr, "update TERMIN set POPIS = POPIS where POPIS = 'b{S}'", "Termíny nelze sloučit.", true,
         {"TERMIN"}, {}},
    };
    // Raised by 10 before use, so the first pair is 110 and 111 and the next 120 and 121.
    // Identifiers written as {S}1 become 1111, then 1211, and do not collide between cases.
    qint64 vysl = 100;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.krok);
        vysl += 10;
        const qint64 sluc = vysl + 1;
        // Fills in both placeholders by plain text replacement, so it serves data, trigger
        // conditions, locks and expected rows alike. For the first pair 't{S}' becomes 't111' and
        // {V} becomes 110.
        auto s = [&](const char* pText) {
            return QString::fromUtf8(pText)
                .replace(QStringLiteral("{V}"), QString::number(vysl))
                .replace(QStringLiteral("{S}"), QString::number(sluc));
        };
        d_.firma(vysl, static_cast<qint32>(30000000 + vysl), QStringLiteral("0"));
        d_.firma(sluc, static_cast<qint32>(30000000 + sluc), QStringLiteral("0"));
        exec(s(c.data));
        // The trigger name is the same in each case, so it must be dropped before the next one is
        // created. It is passed as a list with one statement because its body contains semicolons.
        if (c.tabulka)
            d_.t.exec(QStringList{s("CREATE TRIGGER TEST_PORUCHA FOR %1 BEFORE UPDATE AS BEGIN IF (%2) THEN "
                                    "EXCEPTION E_TEST_SLOUCENI; END")
                                      .arg(QString::fromUtf8(c.tabulka), s(c.podminka))});
        QMap<QString, QStringList> predtim;
        // Taken after the data is inserted and before the lock and the merge, so the later
        // comparison shows what the merge itself did.
        for (const QString& t : c.nedotcene) predtim[t] = radky(d_.t, t);
        // The connection is declared before its transaction. Destruction runs the other way round,
        // so the transaction is gone before the connection it uses.
        std::unique_ptr<db::Database> druhe;
        std::unique_ptr<db::Transaction> drzi;
        if (c.zamek) {
            druhe = d_.t.connect();
            drzi = std::make_unique<db::Transaction>(druhe.get());
            drzi->start();
            // The update sets a column to its own value. That changes no data, but the row stays
            // locked as long as this transaction is open.
            db::Query q(drzi.get());
            q.setSql(s(c.zamek));
            q.execQuery();
            // If the update hit no row, nothing would be locked and the case would not test a
            // failure at all.
            ASSERT_EQ(q.rowsAffected(), 1);
        }
        // Otherwise a closing box left from the previous case could be found in place of this one.
        boxes.texts.clear();
        p.uSlucTabulky = c.agendy + QStringList{QStringLiteral("OTHER")};
        // Questions are on here, because the closing information that is examined below is shown
        // just in that mode.
        const bool ok = DA_SloucitSubjekty(&d_.db(), nullptr, p, vysl, sluc, false, false, false);
        // The lock is held for the whole merge and released before the checks.
        if (drzi) drzi->rollback();
        // Ends the default transaction before the trigger is dropped and the tables are read from
        // other transactions.
        d_.db().defaultTransaction()->commit();
        if (c.tabulka) d_.t.exec(QStringLiteral("DROP TRIGGER TEST_PORUCHA"));

        // A skipped step is not a failure of the merge: the call still reports success, and the
        // user learns of the step from the boxes.
        EXPECT_TRUE(ok);
        const QString konec = boxes.find(QStringLiteral("Sloučení bylo dokončeno."));
        // After a skip the merged subject still owns rows and must stay; without one it must be
        // gone.
        EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = %1").arg(sluc)), c.preskok ? 1 : 0);
        // Neither identifier may be left in a table without its SUBJEKT row. This catches a step
        // that left rows behind while the merged subject was deleted.
        EXPECT_EQ(sirotci(d_.t, vysl, sluc), QStringList());
        for (const QString& t : c.nedotcene) EXPECT_EQ(radky(d_.t, t), predtim[t]) << t.toStdString();
        // Several rows are joined by commas, so the expected text holds them in the order of the
        // query, as in {S}1:{S}:9,{S}2:9:{S}.
        for (const auto& [dotaz, ocekavano] : c.potom)
            EXPECT_EQ(sloupec(s(dotaz)).join(QLatin1Char(',')), s(ocekavano)) << dotaz;
        // With nothing skipped the closing text must be exactly this sentence, with no list after
        // it.
        if (!c.preskok) {
            EXPECT_EQ(konec, QStringLiteral("Sloučení bylo dokončeno."));
            continue;
        }
        const QString preskok = QString::fromUtf8(c.preskok);
        EXPECT_TRUE(konec.startsWith(QStringLiteral("Sloučení bylo dokončeno.\r\n\r\n"))) << konec.toStdString();
        EXPECT_TRUE(konec.contains(preskok)) << konec.toStdString();
        // The blank line after the step's name tells the reason box from the closing information,
        // which mentions the same name.
        const QString box = boxes.find(preskok + QStringLiteral("\r\n\r\n"));
        // The reason depends on the kind of failure: the lock message for a held row, the text of
        // the exception for a trigger.
        if (c.vlastniBox)
            EXPECT_TRUE(box.contains(c.zamek ? zamceno : vadny)) << boxes.texts.join(QStringLiteral(" / ")).toStdString();
        else
            EXPECT_TRUE(box.isEmpty()) << box.toStdString();
        // The merged subject is kept: both subjects carry the audit columns.
        EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB in (%1, %2) and INFO_ZMEN = "
                                       "'slučování subjektu'")
                            .arg(vysl)
                            .arg(sluc)),
                  2);
    }
}

TEST_F(Slouceni, FatalFailureAtTheLastStepRollsEverythingBack) {
    // Puts a row into several agendas that are handled before the failure. The PLNENI row belongs
    // to subject 7 and refers to the merged subject just as ID_SUBZUCTODB.
    exec(QStringLiteral(
        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP, KTG) VALUES (1, 2, '150101', 'O');"
        "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES (2, 'a');"
        "INSERT INTO ZPODP (ID_SUBP, KOD_ODPSKL, KOD_VERZE) VALUES (2, 'A', 'V1');"
        "INSERT INTO SUB_PARAMS (ID_SUB, KOD_PROG, SEKCE, NAZEV, HODNOTA) VALUES (2, 'OLM', 'TISK 20', 'CISLO ISPOP', "
        "'4');"
        "INSERT INTO PLNENI (ID_SUB, ID_SUBZUCTODB) VALUES (7, 2);"
        "CREATE EXCEPTION E_TEST_SLOUCENI 'vadny radek';"));
    // Raises only when that reference really changes, so other updates of the table go through.
    d_.t.exec(QStringList{QStringLiteral("CREATE TRIGGER PLNENI_BU_TEST FOR PLNENI BEFORE UPDATE AS BEGIN IF "
                                    "(NEW.ID_SUBZUCTODB <> OLD.ID_SUBZUCTODB) THEN EXCEPTION E_TEST_SLOUCENI; END")});
    // Unlike the skipped steps of the previous test, this failure ends the whole merge with false.
    EXPECT_FALSE(sluc({QStringLiteral("ODPEVI"), QStringLiteral("TERMIN"), QStringLiteral("ZPODP"),
                       QStringLiteral("PLNENI"), QStringLiteral("OTHER")}));
    EXPECT_TRUE(boxes.any(QStringLiteral("Chyba při kopírování tabulky PLNENI!")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT")), 2);
    // From here on the checks go through agendas that had their turn already; each must be back at
    // subject 2.
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from ODPEVI")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from TERMIN")), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUBP from ZPODP")), QStringLiteral("2"));
    // The ISPOP number of the merged subject must not stay behind at the result either.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUB_PARAMS where ID_SUB = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from POVOLODP")), 0);
    // The audit columns are written by the merge too, so they must be empty again after the
    // rollback.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where INFO_ZMEN is not null")), 0);
}

TEST_F(Slouceni, UndeletableMergedSubjectLetsTheUserKeepThePartialMerge) {
    // The foreign key from ZAVISLY stops the database from deleting subject 2. The merge does not
    // move this table's row, so the deletion at the end fails.
    exec(QStringLiteral("CREATE TABLE ZAVISLY (ID_SUB BIGINT REFERENCES SUBJEKT (ID_SUB));"
                        "INSERT INTO ZAVISLY (ID_SUB) VALUES (2);"
                        "INSERT INTO TERMIN (ID_SUB, POPIS) VALUES (2, 'a');"
                        "INSERT INTO ZMENA (ID_ZMENA, ID_SUB) VALUES (1, 2);"
                        "INSERT INTO POKLADNA (ID_SUB, CIS_POK) VALUES (2, 'P1');"
                        "INSERT INTO ZAKAZKA (ID_SUB, KOD_ZAK) VALUES (2, 'Z1');"
                        "INSERT INTO ZAK_SUB (ID_SUB, KOD_ZAK) VALUES (2, 'Z1');"
                        "INSERT INTO SLUZBA (ID_SUB) VALUES (2);"
                        "INSERT INTO PLNENI (ID_SUB) VALUES (2)"));
    // Tables whose rows of the merged subject are cleared on the way to its deletion.
    const char* const predSmazanim[] = {"ZMENA", "POKLADNA", "ZAKAZKA", "ZAK_SUB", "SLUZBA", "PLNENI"};
    // With No the merge is given up as a whole: the date goes back to subject 2 and the cleared
    // rows are there again.
    boxes.answer(QStringLiteral("nepodařilo smazat sloučený subjekt"), RIdiro::IDNO);
    EXPECT_FALSE(sluc({QStringLiteral("TERMIN"), QStringLiteral("OTHER")}));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from TERMIN")), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from ZMENA")), 1);
    // With Yes the moved agendas stay moved, and just the attempt to delete the subject is taken
    // back.
    boxes.answer(QStringLiteral("nepodařilo smazat sloučený subjekt"), RIdiro::IDYES);
    EXPECT_TRUE(sluc({QStringLiteral("TERMIN"), QStringLiteral("OTHER")}));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from TERMIN")), QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 1);
    // The subject that stays keeps the rows that the deletion had cleared before it
    // failed (orders, payments, stock movements, also of agendas not chosen); only the
    // result subject is audited.
    for (const char* t : predSmazanim)
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where ID_SUB = 2").arg(QString::fromUtf8(t))), 1) << t;
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where INFO_ZMEN is not null")), 1);
}

TEST_F(Slouceni, OpeningWarningAndClosingInformationOnlyWithQuestions) {
    // The warning comes before any work, so with No both subjects are still there.
    boxes.answer(QStringLiteral("POZOR!!!"), RIdiro::IDNO);
    EXPECT_FALSE(sluc({QStringLiteral("OTHER")}, false, false));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT")), 2);
    // The No above served the first call. This one runs to the end and leaves one subject.
    EXPECT_TRUE(sluc({QStringLiteral("OTHER")}, false, false));
    EXPECT_TRUE(boxes.any(QStringLiteral("Sloučení bylo dokončeno.")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT")), 1);
}

TEST_F(Slouceni, SeatWithEstablishmentsWhoseDeletionIsDeclinedStays) {
    // Gives the merged seat an establishment, subject 3, which is not part of the merge. This is
    // what leads to the question about deleting the seat.
    d_.firma(3, 87654321, QStringLiteral("1"), QStringLiteral("F"), kSluc);
    boxes.answer(QStringLiteral("Přejete si smazat subjekt?"), RIdiro::IDNO);
    // Declining the deletion is not a failure: the merge is finished and returns true.
    EXPECT_TRUE(sluc({QStringLiteral("OTHER")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT")), 3);
    // Subjects 1 and 2 carry the audit columns, as both stay. Establishment 3 must not be touched.
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where INFO_ZMEN is not null")), 2);
}

// --- ministry check comments ------------------------------------------------------

TEST_F(Slouceni, CheckCommentsAskWithOneLinePerSubject) {
    // No comments are stored yet, so the check agrees without showing a box.
    EXPECT_TRUE(TDAMzpKontrola::KontrolaKomentaruUSubjektu(&d_.db(), {kSluc}));
    EXPECT_TRUE(boxes.texts.isEmpty());
    // Subject 1 gets an identifier and subject 2 does not, so that both forms of the line can be
    // checked. Subject 2 has two comment rows, one of them NULL, but is still one subject.
    exec(QStringLiteral("UPDATE SUBJEKT SET ICZ = 'CZA00001' WHERE ID_SUB = 1;"
                        "INSERT INTO KOMENTAR_KONTROL (ID_SUB, KOMENTAR) VALUES (1, 'k1');"
                        "INSERT INTO KOMENTAR_KONTROL (ID_SUB, KOMENTAR) VALUES (2, 'k2');"
                        "INSERT INTO KOMENTAR_KONTROL (ID_SUB, KOMENTAR) VALUES (2, NULL)"));
    // The default answer stays No for the rest of the test, which matters for the last check.
    boxes.defaultAnswer = RIdiro::IDNO;
    EXPECT_FALSE(TDAMzpKontrola::KontrolaKomentaruUSubjektu(&d_.db(), {kVysl, kSluc}));
    // One box has to cover both subjects, instead of one box for each.
    ASSERT_EQ(boxes.texts.size(), 1);
    const QString t = boxes.texts[0];
    EXPECT_TRUE(t.startsWith(QStringLiteral("Pro tyto subjekty existuje \"Komentář ke kontrolám MŽP\": \r\n\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("CZA00001, Firma 1")));
    // Without an identifier the line starts with 0 in its place.
    EXPECT_TRUE(t.contains(QStringLiteral("0, Firma 2")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("budou vymazány.\r\nPřejete si pokračovat?")));
    // An empty list gives true although the default answer is No, so no question can have been
    // asked.
    EXPECT_TRUE(TDAMzpKontrola::KontrolaKomentaruUSubjektu(&d_.db(), {}));
}

TEST(MzpKontrolaOdkazy, EmptyCheckGivesThePageWithoutRedirection) {
    // The text after wh= is left unchecked here; the test fixes the page before it and the absence
    // of a redirection.
    const QString a = TDAMzpKontrola::GetUrlPopisKontrolyCI_Obec(QString());
    EXPECT_TRUE(a.startsWith(QStringLiteral("https://") + TDAMzpKontrola::HostCI() +
                             QStringLiteral("/pages/viewpage.action?pageId=21440011&wh=")));
    EXPECT_FALSE(a.contains(QStringLiteral("redirTo")));
    // The check code goes into the redirection with a prefix: K12 becomes kontrola-K12.
    EXPECT_TRUE(TDAMzpKontrola::GetUrlPopisKontrolyCI_Obec(QStringLiteral("K12"))
                    .endsWith(QStringLiteral("&waitFor=0&redirTo=kontrola-K12")));
    // Recommended checks have a page number and a prefix of their own, so 7 becomes doporuceni-7.
    EXPECT_TRUE(TDAMzpKontrola::GetUrlPopisDoporuceneKontrolyCI_Obec(QStringLiteral("7"))
                    .contains(QStringLiteral("pageId=28409869&wh=")));
    EXPECT_TRUE(TDAMzpKontrola::GetUrlPopisDoporuceneKontrolyCI_Obec(QStringLiteral("7"))
                    .endsWith(QStringLiteral("&waitFor=0&redirTo=doporuceni-7")));
}

// --- the form ---------------------------------------------------------------------

class SlouceniForm : public Slouceni {
  protected:
    std::unique_ptr<TfrmDASubSluc> form(qint64 a, qint64 b, bool pPrehled = true) {
        // Clears a selection left in p, so that the form starts from its default checks.
        p.uSlucTabulky.reset();
        auto f = std::make_unique<TfrmDASubSluc>(a, b, p, TCisSubEvent(), &d_.db(), nullptr);
        // Must be set before FormShow, which runs the opening of the form by a direct call,
        // without showing the window. The click handler is then called in the same way.
        f->fvPovolPrehled = pPrehled;
        f->FormShow();
        f->boxVyslClick();
        return f;
    }
    // The row is used without a null check, so the given table must be present in the overview.
    static Qt::CheckState stav(TfrmDASubSluc& f, const char* t) {
        return f.radekPrehledu(QString::fromUtf8(t))->checkState(0);
    }
};

TEST_F(SlouceniForm, EmptyFormStillCallsTheEngineWhichAsksForTheResult) {
    auto f = form(0, 0);
    EXPECT_TRUE(f->edtIcoA->text().isEmpty());
    // The form lets the click through with both identifiers 0. The refusal comes from the merge
    // itself, and fvOk stays false.
    f->btnSlucClick();
    EXPECT_FALSE(f->fvOk);
    EXPECT_TRUE(boxes.any(QStringLiteral("Vyplňte výsledný subjekt!")));
}

TEST_F(SlouceniForm, ForeignSubjectShowsItsStateAndResultSwitchSwapsRoles) {
    // Subject 2 becomes foreign with company number 0, so the state code DE must appear in place
    // of the number. Subject 1 alone gets an identifier and a waste record.
    exec(QStringLiteral("UPDATE SUBJEKT SET ICO = 0, TYPSUB = 'Z', KOD_STAT = 'DE' WHERE ID_SUB = 2;"
                        "UPDATE SUBJEKT SET ICZ = 'CZB00001' WHERE ID_SUB = 1;"
                        "INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (1, 1, '150101')"));
    auto f = form(kVysl, kSluc);
    EXPECT_EQ(f->edtIcoA->text(), QStringLiteral("12345678"));
    EXPECT_EQ(f->edtIcoB->text(), QStringLiteral("DE"));
    EXPECT_EQ(f->edtNazV->text(), QStringLiteral("Firma 1"));  // result A
    // Asks isHidden rather than isVisible, because the form was never shown and a child would
    // count as not visible in either case.
    EXPECT_TRUE(f->chkPrenestIczIcp->isHidden());              // B has no identifier
    f->rbB->setChecked(true);
    f->boxVyslClick();
    EXPECT_EQ(f->edtNazV->text(), QStringLiteral("Firma 2"));
    EXPECT_FALSE(f->chkPrenestIczIcp->isHidden());  // A (merged now) has IČZ
    // The overview belongs to the merged subject. After the switch that is subject 1, so the count
    // for ODPEVI on the next line is 1.
    EXPECT_EQ(f->fvPrehledMemory, kVysl);
    EXPECT_EQ(f->radekPrehledu(QStringLiteral("ODPEVI"))->text(2), QStringLiteral("1"));
    f->chkPrenestIczIcp->setChecked(true);
    f->chkPrenestIczIcpClick();
    // Ticking the box carries the identifier of the merged subject 1 into the result row, although
    // subject 2 has none.
    EXPECT_EQ(f->edtIczIcpV->text(), QStringLiteral("CZB00001"));
}

TEST_F(SlouceniForm, WrecksAndWasteRecordsAreCheckedTogetherAndForeignRowsCannotBe) {
    exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (1, 2, '150101');"
                        "INSERT INTO VRAK (ID_VRAK, ID_SUB, DOKLCIS) VALUES (1, 2, 'D');"
                        "INSERT INTO ZMENA (ID_ZMENA, ID_SUB) VALUES (1, 2)"));
    auto f = form(kVysl, kSluc);
    EXPECT_EQ(stav(*f, "VRAK"), Qt::Checked);
    EXPECT_EQ(stav(*f, "ODPEVI"), Qt::Checked);
    EXPECT_EQ(stav(*f, "ZMENA"), Qt::Unchecked);  // Brasa's row, count 1
    // The link works in both directions: unchecking wrecks unchecks waste records, and checking
    // waste records checks wrecks again.
    f->radekPrehledu(QStringLiteral("VRAK"))->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(stav(*f, "ODPEVI"), Qt::Unchecked);
    f->radekPrehledu(QStringLiteral("ODPEVI"))->setCheckState(0, Qt::Checked);
    EXPECT_EQ(stav(*f, "VRAK"), Qt::Checked);
    // The attempt to check a row of another program is taken back at once, so the state read next
    // is unchecked. The row is red, those of the running program are blue.
    f->radekPrehledu(QStringLiteral("ZMENA"))->setCheckState(0, Qt::Checked);
    EXPECT_EQ(stav(*f, "ZMENA"), Qt::Unchecked);
    EXPECT_EQ(f->radekPrehledu(QStringLiteral("ZMENA"))->foreground(1).color(), QColor(Qt::red));
    EXPECT_EQ(f->radekPrehledu(QStringLiteral("VRAK"))->foreground(1).color(), QColor(Qt::blue));
    // An unchecked row with records keeps the merged subject.
    EXPECT_FALSE(f->chkNemazat->isEnabled());
    EXPECT_TRUE(f->chkNemazat->isChecked());
}

TEST_F(SlouceniForm, OtherTablesSwitchAndInvoicesControlKeepingTheMergedSubject) {
    auto f = form(kVysl, kSluc);
    EXPECT_TRUE(f->chkNemazat->isEnabled());
    EXPECT_FALSE(f->chkNemazat->isChecked());
    // Without the other tables the merged subject cannot be deleted, so the box is checked and
    // locked.
    f->cbOtherTabs->setChecked(false);
    f->cbOtherTabsClick();
    EXPECT_FALSE(f->chkNemazat->isEnabled());
    EXPECT_TRUE(f->chkNemazat->isChecked());
    f->cbOtherTabs->setChecked(true);
    f->cbOtherTabsClick();
    EXPECT_TRUE(f->chkNemazat->isEnabled());
    // Switching the other tables on again unlocks the box but leaves it checked; the user has to
    // clear it.
    EXPECT_TRUE(f->chkNemazat->isChecked());

    exec(QStringLiteral("INSERT INTO FAKTURA (ID_FAK, ID_SUB) VALUES (1, 2)"));
    // A second form is opened because the invoice was inserted after the first one had been built.
    auto g = form(kVysl, kSluc);
    EXPECT_FALSE(g->chkNemazat->isEnabled());
    EXPECT_TRUE(g->chkNemazat->isChecked());
}

TEST_F(SlouceniForm, EstablishmentOfTheMergedSeatKeepsTheSeat) {
    // Subject 3 is an establishment of seat 2 and is chosen as the result. Deleting the seat would
    // leave the establishment without it, so the box is checked and locked from the start.
    d_.firma(3, 87654321, QStringLiteral("1"), QStringLiteral("F"), kSluc);
    auto f = form(3, kSluc);
    EXPECT_FALSE(f->chkNemazat->isEnabled());
    EXPECT_TRUE(f->chkNemazat->isChecked());
}

TEST_F(SlouceniForm, WithoutOverviewTheDefaultChecksChooseTheAgendas) {
    exec(QStringLiteral("INSERT INTO TERMIN (ID_SUB, POPIS) VALUES (2, 'a');"
                        "INSERT INTO OBALTAM (ID_SUB) VALUES (2)"));
    auto f = form(kVysl, kSluc, false);
    // Without the overview the form has a single page, so the user cannot change the selection and
    // the default checks decide.
    EXPECT_EQ(f->pageConSlu->count(), 1);
    f->btnSlucClick();
    ASSERT_TRUE(f->fvOk);
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from TERMIN")), QStringLiteral("1"));
    // Kimo's row is not the running program's: it stays and keeps the merged subject.
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from OBALTAM")), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 1);
}

TEST_F(SlouceniForm, ProgramCodeIsComparedWithoutCaseAndTheWasteRecordsMove) {
    exec(QStringLiteral("INSERT INTO ODPEVI (ID_ODPEVI, ID_SUB, KOD_ODP) VALUES (1, 2, '150101');"
                        "INSERT INTO VRAK (ID_VRAK, ID_SUB, DOKLCIS) VALUES (1, 2, 'D');"
                        "INSERT INTO SUBSPIS (ID_SUBSPIS, ID_SUB, ID_SPIS, ZDROJ) VALUES (1, 2, 10, '0001');"
                        "INSERT INTO ZMENA (ID_ZMENA, ID_SUB) VALUES (1, 2)"));
    // The subject card passes the code as the program has it; the tags stay "(Olm)".
    for (const char* kod : {"OLM", "olm", "Olm"}) {
        // The list tests three spellings of one code. A comparison that minds case would show the
        // rows as foreign for OLM and olm: red and unchecked.
        SCOPED_TRACE(kod);
        p.uKodProg = QString::fromUtf8(kod);
        auto f = form(kVysl, kSluc);
        for (const char* t : {"ODPEVI", "VRAK", "SUBSPIS"}) {
            EXPECT_EQ(stav(*f, t), Qt::Checked) << t;
            EXPECT_EQ(f->radekPrehledu(QString::fromUtf8(t))->foreground(1).color(), QColor(Qt::blue)) << t;
        }
        // The tag keeps its own spelling whatever spelling the program code has.
        EXPECT_EQ(f->radekPrehledu(QStringLiteral("ODPEVI"))->text(1), QStringLiteral("(Olm)"));
        EXPECT_EQ(f->radekPrehledu(QStringLiteral("SUBSPIS"))->text(1), QStringLiteral("(Olm)"));
        EXPECT_EQ(stav(*f, "ZMENA"), Qt::Unchecked);  // Brasa's row
    }
    // The merge itself is run with the spelling in capitals, so the selection taken over from the
    // form is tested as well as its look.
    p.uKodProg = QStringLiteral("OLM");
    auto f = form(kVysl, kSluc);
    f->btnSlucClick();
    ASSERT_TRUE(f->fvOk);
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from ODPEVI")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from VRAK")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from SUBSPIS")), QStringLiteral("1"));
    // The stock movement (not chosen) keeps the merged subject.
    EXPECT_EQ(scalar(QStringLiteral("select ID_SUB from ZMENA")), QStringLiteral("2"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from SUBJEKT where ID_SUB = 2")), 1);
}

TEST_F(SlouceniForm, NameAndStreetBoxesShowTheWholeTextsOfBothSubjects) {
    // Long names and streets for both subjects, so that a box that is too narrow cuts its text
    // off.
    exec(QStringLiteral(
        "UPDATE SUBJEKT SET NAZEV1 = 'Technické služby města Brna, příspěvková organizace', ULICE = 'Hlavní "
        "třída Osvoboditelů 1234/56a', OBEC = 'Frýdlant nad Ostravicí' WHERE ID_SUB = 1;"
        "UPDATE SUBJEKT SET NAZEV1 = 'Technické služby města Brna, a.s., provozovna Líšeň', ULICE = 'Novolíšeňská "
        "třída 2411/10', ICZ = 'CZB00001' WHERE ID_SUB = 2"));
    auto f = form(kVysl, kSluc);
    // The form has to be shown and its events processed, because sizes are not final before the
    // layout has run.
    f->show();
    QCoreApplication::processEvents();
    // The part of a box that shows text: the style's contents less the text margins
    // and the box's own margin of 2 px on each side.
    auto viditelne = [](QLineEdit* e) {
        // The option is filled by hand because the method of QLineEdit that does it is protected.
        // initFrom does not set the frame width, so it is added from the style; the 4 is twice the
        // margin of 2.
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
        return r.width() - e->textMargins().left() - e->textMargins().right() - 4;
    };
    for (QLineEdit* e : {f->edtNazA, f->edtNazB, f->edtNazV, f->edtUliA, f->edtUliB, f->edtUliV, f->edtObeA,
                         f->edtIczIcpB, f->edtIcoA}) {
        // An empty text has width 0 and would pass the next check without testing anything.
        ASSERT_FALSE(e->text().isEmpty());
        EXPECT_GE(viditelne(e), e->fontMetrics().horizontalAdvance(e->text())) << e->text().toStdString();
        // The box is converted to the form's coordinates first, as its own position is relative to
        // its parent. It must lie wholly inside the form, not just be wide enough.
        EXPECT_TRUE(f->rect().contains(QRect(e->mapTo(f.get(), QPoint(0, 0)), e->size()))) << e->text().toStdString();
    }
    // Switching the result keeps the result row as wide as the row it copies.
    f->rbB->setChecked(true);
    f->boxVyslClick();
    // The new text may change the layout, so pending events are processed before the width is
    // measured again.
    QCoreApplication::processEvents();
    EXPECT_EQ(f->edtNazV->text(), f->edtNazB->text());
    EXPECT_GE(viditelne(f->edtNazV), f->edtNazV->fontMetrics().horizontalAdvance(f->edtNazV->text()));
    // The wide boxes must not push the window, frame included, beyond 1366 by 740 pixels.
    EXPECT_LE(f->frameGeometry().width(), 1366);
    EXPECT_LE(f->frameGeometry().height(), 740);
}

TEST_F(SlouceniForm, OpeningRoutineGivesTheResultFirst) {
    // Registers the form as the global opening routine, which is why the handler is set back to
    // null at the end of the test.
    TfrmDASubSluc::Install();
    boxes.answer(QStringLiteral("POZOR!!!"), RIdiro::IDNO, 5);
    qint64 a = kVysl, b = kSluc;
    p.uVysledekB = true;
    // Headless exec returns at once; the result B becomes the first identifier.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TfrmDASubSluc*>(w)) d->reject();
    });
    EXPECT_FALSE(DA_OtevriSlouceniSubjektu(a, b, p, TCisSubEvent(), &d_.db(), true, nullptr));
    // The identifiers are swapped even though the call returned false: they went in as 1 and 2 and
    // come out as 2 and 1, with the result first.
    EXPECT_EQ(a, kSluc);
    EXPECT_EQ(b, kVysl);
    DA_OtevriSlouceniSubjektuHandler = nullptr;
}
