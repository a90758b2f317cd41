/*
 * Exercises the static functions of TDAVudad: the SQL they build, the rows they find or delete,
 * the parameters they bind and the rights they read. A test that needs stored data owns its
 * TransportDb and fills it through the record classes or with plain INSERT statements. Functions
 * called without a database work from the program, database and user registered in TGeh, so their
 * tests register these first and clear them at the end. Message boxes are caught by a process-wide
 * hook in RIdiro.
 */
#include <gtest/gtest.h>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "TransportDb.h"
#include "uDAVudad.h"
#include "uDAVudadZaznamy.h"
#include "uGlobalEventHandler.h"

namespace {

// Collects message boxes while it lives. The hook captures this, so the object must stay where it
// was built, and two must not overlap: the destructor sets the hook to null and does not bring
// back an earlier one.
struct Boxes {
    QStringList texts;
    Boxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString& c, int) {
            // The hook receives the text before the caption; the entry is stored as
            // "caption|text", so one comparison checks both.
            texts << c + QLatin1Char('|') + t;
            return RIdiro::IDOK;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
};

// One transport whose four roles point to their own participant rows.
struct Transport {
    qint64 odes = 0, prij = 0, nakl = 0, dopr = 0, id = 0;
    explicit Transport(TransportDb& d) {
        // Inserts a participant that has just a name and returns its key. Separate rows per role
        // matter: with a shared row, a look-up that joined the wrong role column would still find
        // the transport.
        auto u = [&](const char* n) {
            TUcastnik x;
            x.NAZEV = QString::fromUtf8(n);
            return x.Insert(d.db());
        };
        odes = u("odesílatel");
        prij = u("příjemce");
        nakl = u("nakládka");
        dopr = u("dopravce");
        TPreprava p;
        p.ODESILATEL = odes;
        p.PRIJEMCE = prij;
        // The transport has to be inserted before the loading place and the carrier, because both
        // store its id. Sender and recipient work the other way round: the transport row holds
        // their keys.
        id = p.Insert(d.db());
        TNakladka n;
        n.PORADOVE_CISLO = 1;
        n.ID_PREPRAVA = id;
        n.ID_UCASTNIK = nakl;
        n.Insert(d.db());
        TDoprava dp;
        dp.PORADI_DOPRAVCE = 1;
        dp.UCASTNIK_PREPRAVY = dopr;
        dp.PREPRAVA = id;
        dp.Insert(d.db());
        // Ends the transaction, so the rows are committed before a test calls the service.
        d.commit();
    }
};

}  // namespace

// The column lists are passed as sender, recipient, loading place, carrier. The codes in them
// therefore run 1, 2, 4, 3: the loading place has code 4 but comes before the carrier.
TEST(TransportServices, ParticipantUnionCoversEveryRole) {
    const QString sql = TDAVudad::GetSqlUcastniku(QStringLiteral("U.ELU_ID, 1"), QStringLiteral("U.ELU_ID, 2"),
                                                  QStringLiteral("U.ELU_ID, 4"), QStringLiteral("U.ELU_ID, 3"),
                                                  QString(), QString(), QString(), QString());
    // Four role selects need three joints.
    EXPECT_EQ(sql.count(QStringLiteral("union all")), 3);
    // The sender is reached through a column of the transport itself, the carrier through a row of
    // ELP_DOPRAVA, so the parts need different joins.
    EXPECT_TRUE(sql.contains(QStringLiteral("inner join ELP_PREPRAVA P on P.ELP_ODESILATEL = U.ELU_ID")));
    EXPECT_TRUE(sql.contains(QStringLiteral("inner join ELP_DOPRAVA D on D.ELD_UCASTNIK_PREPRAVY = U.ELU_ID")));

    TransportDb d;
    Transport t(d);
    TUcastnik nikde;
    nikde.NAZEV = QStringLiteral("nikde");
    const qint64 osamely = nikde.Insert(d.db());
    d.commit();
    // every role finds its transport; a row of no role finds none
    for (qint64 u : {t.odes, t.prij, t.nakl, t.dopr})
        EXPECT_EQ(TDAVudad::GetIdPrepravyZUcastnika(u, d.db()), t.id) << u;
    // A participant without a transport gives -1, not 0, so a caller has to test for the negative
    // value.
    EXPECT_EQ(TDAVudad::GetIdPrepravyZUcastnika(osamely, d.db()), -1);

    // the four roles in their order, through the one-list overload
    d.t.transaction().start();
    db::Query q(&d.t.transaction());
    // The shorter overload uses one column list and one condition for the four parts. The expected
    // names also fix the order in which the parts return their rows.
    q.setSql(TDAVudad::GetSqlUcastniku(QStringLiteral("U.ELU_NAZEV"), QStringLiteral("P.ELP_ID = %1").arg(t.id)));
    q.execQuery();
    QStringList nazvy;
    for (; !q.eof(); q.next()) nazvy << q.asString(0);
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("odesílatel"), QStringLiteral("příjemce"), QStringLiteral("nakládka"),
                                  QStringLiteral("dopravce")}));
    // The query reads inside the transaction, so it is closed before the commit ends that
    // transaction.
    q.close();
    d.commit();
}

// Six participants exist: four tied to the transport by one role each, and two tied to nothing.
// The call must return 2 and leave 4, so it has to look at the loading places and carriers as well
// as the transport's own columns.
TEST(TransportServices, UnusedParticipantsAreDeleted) {
    TransportDb d;
    Transport t(d);
    for (int i = 0; i < 2; ++i) {
        TUcastnik x;
        x.NAZEV = QStringLiteral("volný");
        x.Insert(d.db());
    }
    d.commit();
    EXPECT_EQ(TDAVudad::SmazatNevyuziteUcastniky(d.db()), 2);
    // The scalar helper is compared as text, hence "4" in quotes.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select count(*) from ELP_UCASTNIK")), "4");
}

// The next number is the prefix followed by six digits, one above the highest stored number of
// exactly that form. With no such number the count starts at 1.
TEST(TransportServices, InternalNumbers) {
    TransportDb d;
    EXPECT_EQ(TDAVudad::InterniCiloNext(QStringLiteral("A"), d.db()), QStringLiteral("A000001"));
    // For prefix A two rows count, 41 and 107, which gives 108. AB00200 has a letter where a digit
    // is needed, A12345 has five digits and a000500 differs in case; counting that last one would
    // give 501.
    d.t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_INTERNI_CISLO) VALUES (1, 'A000041');"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_INTERNI_CISLO) VALUES (2, 'A000107');"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_INTERNI_CISLO) VALUES (3, 'AB00200');"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_INTERNI_CISLO) VALUES (4, 'A12345');"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_INTERNI_CISLO) VALUES (5, 'a000500');"));
    EXPECT_EQ(TDAVudad::InterniCiloNext(QStringLiteral("A"), d.db()), QStringLiteral("A000108"));
    // AB00200 does not help here either: after AB it has five digits, not six, so the series
    // starts at 1.
    EXPECT_EQ(TDAVudad::InterniCiloNext(QStringLiteral("AB"), d.db()), QStringLiteral("AB000001"));
    // the prefix is a value: a quote in it changes nothing
    EXPECT_EQ(TDAVudad::InterniCiloNext(QStringLiteral("A' or '1'='1"), d.db()), QStringLiteral("A' or '1'='1000001"));
}

TEST(TransportServices, LookUpsByIcolAccountsAndCodes) {
    TransportDb d;
    // X1 is stored once and X2 twice, PETR has two accounts and JANA one. The code 0000 is stored
    // on purpose, to show that being in OBECRP is not enough.
    d.t.exec(QStringLiteral("INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL) VALUES (1, 'X1');"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL) VALUES (2, 'X2');"
                            "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_ICOL) VALUES (3, 'X2');"
                            "INSERT INTO ELP_SEPNO_LOGIN (LOGIN, SEPNO_LOGIN) VALUES ('PETR', 'a');"
                            "INSERT INTO ELP_SEPNO_LOGIN (LOGIN, SEPNO_LOGIN) VALUES ('PETR', 'b');"
                            "INSERT INTO ELP_SEPNO_LOGIN (LOGIN, SEPNO_LOGIN) VALUES ('JANA', 'c');"
                            "INSERT INTO OBECRP VALUES ('0000', 'Praha');"
                            "INSERT INTO OBECRP VALUES ('2101', 'Benešov');"
                            "INSERT INTO ZMENA (ID_ZMENA, VUDAD_ID_NAKLADKA) VALUES (1, 3);"
                            "INSERT INTO ODPEVI (ID_ODPEVI, VUDAD_ID) VALUES (1, 1);"));
    qint64 id = 0;
    EXPECT_TRUE(TDAVudad::PraveJednoIcolVDb(d.db(), QStringLiteral("X1"), id));
    EXPECT_EQ(id, 1);
    // Two hits are treated like none: the result is false and the id left from the previous call
    // is overwritten with -1.
    EXPECT_FALSE(TDAVudad::PraveJednoIcolVDb(d.db(), QStringLiteral("X2"), id));
    EXPECT_EQ(id, -1);
    // The flag tells whether the user has more than one account. It starts as true and must be
    // false after JANA, so the function has to write it in both cases.
    bool vice = true;
    EXPECT_TRUE(TDAVudad::ExistujeUcetUzivatele(d.db(), QStringLiteral("PETR"), vice));
    EXPECT_TRUE(vice);
    EXPECT_TRUE(TDAVudad::ExistujeUcetUzivatele(d.db(), QStringLiteral("JANA"), vice));
    EXPECT_FALSE(vice);
    // The quotes are compared as part of the login, so no row matches.
    EXPECT_FALSE(TDAVudad::ExistujeUcetUzivatele(d.db(), QStringLiteral("' or ''='"), vice));
    EXPECT_TRUE(TDAVudad::StringJeKodOrp(d.db(), QStringLiteral("2101")));
    // 0000 is refused although its row exists; 9999 is refused because it has none.
    EXPECT_FALSE(TDAVudad::StringJeKodOrp(d.db(), QStringLiteral("0000")));
    EXPECT_FALSE(TDAVudad::StringJeKodOrp(d.db(), QStringLiteral("9999")));
    EXPECT_EQ(TDAVudad::OrpNazev(d.db(), QStringLiteral("2101")), QStringLiteral("Benešov"));
    EXPECT_TRUE(TDAVudad::OrpNazev(d.db(), QStringLiteral("1")).isEmpty());
    // Both flags start with the opposite of the expected value, so the call has to set both. The
    // ZMENA row names transport 3 in its loading-place column, hence no main movement but a
    // loading one.
    bool hlavni = true, nakl = false;
    EXPECT_TRUE(TDAVudad::VudadMaSklPohyby(d.db(), 3, hlavni, nakl));
    EXPECT_FALSE(hlavni);
    EXPECT_TRUE(nakl);
    // Transport 1 has a row in ODPEVI but none in ZMENA; the two checks are independent of each
    // other.
    EXPECT_FALSE(TDAVudad::VudadMaSklPohyby(d.db(), 1, hlavni, nakl));
    EXPECT_TRUE(TDAVudad::VudadMaDavkyODPEVI(d.db(), 1));
    EXPECT_FALSE(TDAVudad::VudadMaDavkyODPEVI(d.db(), 2));
}

// Shows which values WriteParam stores as null. The statement returns its own parameters, so what
// was bound can be read back without a table.
TEST(TransportServices, ParameterWriters) {
    TransportDb d;
    d.t.transaction().start();
    db::Query q(&d.t.transaction());
    // The casts give the parameters their types, and RDB$DATABASE has a single row. Columns 0 to 6
    // follow the order T, W, B, D, C, F, I.
    q.setSql(QStringLiteral("select cast(:T as varchar(10)), cast(:W as integer), cast(:B as integer), "
                            "cast(:D as date), cast(:C as time), cast(:F as double precision), "
                            "cast(:I as bigint) from RDB$DATABASE"));
    // Trimming comes before cutting to the limit of 2: "  abc  " becomes "abc" and then "ab". The
    // other order would leave two blanks.
    TDAVudad::WriteParam(q, QStringLiteral("T"), QStringLiteral("  abc  "), 2);
    TDAVudad::WriteParam(q, QStringLiteral("W"), quint16(0));
    // False is a real value and is stored as 0, unlike the number 0 above, which becomes null.
    TDAVudad::WriteParam(q, QStringLiteral("B"), false);
    // 30 December 1899 is day zero of the Delphi date type and stands for no date.
    TDAVudad::WriteParam(q, QStringLiteral("D"), QDate(1899, 12, 30));
    // Midnight counts as no time, so a real midnight cannot be stored this way; one second later,
    // in the second run, is kept.
    TDAVudad::WriteParam(q, QStringLiteral("C"), QTime(0, 0));
    // Negative numbers become null too, both the floating one and the 64-bit one.
    TDAVudad::WriteParam(q, QStringLiteral("F"), -0.5);
    TDAVudad::WriteParam(q, QStringLiteral("I"), qint64(-1));
    TDAVudad::WriteParam(q, QStringLiteral("NENI"), QStringLiteral("x"), 0);  // skipped, no error
    q.execQuery();
    EXPECT_EQ(q.asString(0), QStringLiteral("ab"));
    EXPECT_TRUE(q.isNull(1));
    EXPECT_FALSE(q.isNull(2));
    EXPECT_EQ(q.asInt64(2), 0);
    EXPECT_TRUE(q.isNull(3));
    EXPECT_TRUE(q.isNull(4));
    EXPECT_TRUE(q.isNull(5));
    EXPECT_TRUE(q.isNull(6));
    q.close();
    // Nothing is left of the blanks after trimming, so the text is stored as null and not as an
    // empty string.
    TDAVudad::WriteParam(q, QStringLiteral("T"), QStringLiteral("    "), 0);
    TDAVudad::WriteParam(q, QStringLiteral("W"), quint16(7));
    TDAVudad::WriteParam(q, QStringLiteral("B"), true);
    TDAVudad::WriteParam(q, QStringLiteral("C"), QTime(0, 0, 1));
    TDAVudad::WriteParam(q, QStringLiteral("I"), qint64(5));
    q.execQuery();
    EXPECT_TRUE(q.isNull(0));
    EXPECT_EQ(q.asInt64(1), 7);
    EXPECT_EQ(q.asInt64(2), 1);
    EXPECT_EQ(q.asTime(4), QTime(0, 0, 1));
    EXPECT_EQ(q.asInt64(6), 5);
    q.close();
    d.commit();
}

TEST(TransportServices, TextsAndConditions) {
    // The text is read digit by digit and the comma is optional: "42" means codes 4 and 2, not
    // forty-two. The output keeps the fixed role order whatever the input order, so "3421" still
    // begins with the sender.
    EXPECT_EQ(TDAVudad::PopisUcastnika(QStringLiteral("1,3")), QStringLiteral("Odesílatel, Dopravce"));
    EXPECT_EQ(TDAVudad::PopisUcastnika(QStringLiteral("42")), QStringLiteral("Příjemce, Místo nakládky"));
    EXPECT_EQ(TDAVudad::PopisUcastnika(QStringLiteral("3421")),
              QStringLiteral("Odesílatel, Příjemce, Místo nakládky, Dopravce"));
    EXPECT_TRUE(TDAVudad::PopisUcastnika(QString()).isEmpty());
    // Digits outside 1 to 4 add nothing.
    EXPECT_TRUE(TDAVudad::PopisUcastnika(QStringLiteral("0,5")).isEmpty());
    EXPECT_TRUE(TDAVudad::PopisUcastnika(TUcastnikPrepravy::upNil).isEmpty());
    EXPECT_EQ(TDAVudad::PopisUcastnika(TUcastnikPrepravy::upNakladka), QStringLiteral("Místo nakládky"));

    const QString sablony = TDAVudad::GetSqlPrepravaVyber(true);
    const QString zaznamy = TDAVudad::GetSqlPrepravaVyber(false);
    // A null flag counts as 0 through coalesce. The state has no coalesce, and in SQL a null state
    // makes "not in" unknown, so such a row is not selected.
    EXPECT_EQ(zaznamy, QStringLiteral("(coalesce(ELP_SABLONA,0) = 0) and (ELP_STAV not in (4,5)) and "
                                      "(coalesce(ELP_SEPNO_NE,0) = 0)"));
    // Once the template flag is changed from 1 to 0 the two conditions must be equal, so they may
    // differ in nothing else. The copy is needed because replace works in place.
    EXPECT_EQ(QString(sablony).replace(QStringLiteral("ELP_SABLONA,0) = 1"), QStringLiteral("ELP_SABLONA,0) = 0")),
              zaznamy);
    EXPECT_EQ(TDAVudad::DatumSpusteniSepno(), QDate(2018, 5, 2));
    EXPECT_EQ(TDAVudad::InfoGenerovaniEvidence().count(QStringLiteral("\r\n")), 2);

    Boxes b;
    EXPECT_TRUE(TDAVudad::KontrolaIcaUcastnika(QStringLiteral("Firma"), QStringLiteral("1")));
    EXPECT_FALSE(TDAVudad::KontrolaIcaUcastnika(QStringLiteral("Firma"), 0));
    // One entry for two calls shows that the filled number passed silently. The assertion also
    // guards the index on the next line.
    ASSERT_EQ(b.texts.size(), 1);
    EXPECT_EQ(b.texts[0], QStringLiteral("Upozornění|Účastník přepravy Firma nemá vyplněné IČO!"));
}

TEST(TransportServices, StructureCheckAndRights) {
    EXPECT_FALSE(TDAVudad::DBSktrukturaOk(nullptr));
    TransportDb d;
    EXPECT_FALSE(TDAVudad::DBSktrukturaOk(d.db()));  // default transaction not active
    d.t.transaction().start();
    EXPECT_TRUE(TDAVudad::DBSktrukturaOk(d.db()));
    d.commit();

    // Rights are stored as bans on a group, and PETR gets them through his membership of SKLAD.
    // Two of the three login bans are set at first.
    d.t.exec(QStringLiteral("INSERT INTO SKUPUZIV VALUES ('SKLAD', 'PETR');"
                            "INSERT INTO ZAKAZ VALUES ('SKLAD', 'VUREV_PRIHLAS_GLOBAL');"
                            "INSERT INTO ZAKAZ VALUES ('SKLAD', 'VUREV_PRIHLAS_EVID');"
                            "INSERT INTO ZAKAZ VALUES ('SKLAD', 'VUREV_OPRAVA');"));
    db::Database* db = d.db();
    // Zakaz takes just the right to check, so the database and the user must be registered here
    // beforehand.
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [db](db::Database*& p) { p = db; }, [](QString& s) { s = QStringLiteral("PETR"); });
    EXPECT_FALSE(TDAVudad::ZakazPrihlaseniDoSepna(db));  // the user's own accounts remain
    // With this row the global, evidence and user logins are all banned, and only then is the
    // login as a whole refused.
    d.t.exec(QStringLiteral("INSERT INTO ZAKAZ VALUES ('SKLAD', 'VUREV_PRIHLAS_UZIV');"));
    EXPECT_TRUE(TDAVudad::ZakazPrihlaseniDoSepna(db));
    EXPECT_TRUE(TDAVudad::Zakaz(TVudadZakazy::zcOprava));
    EXPECT_FALSE(TDAVudad::Zakaz(TVudadZakazy::zcOhlaseni));
    EXPECT_EQ(TDAVudad::KodPrava(TVudadZakazy::zcGenSklPohybu), QStringLiteral("VUREV_GEN_SKLPOH"));
    // TGeh holds a pointer to a database that ends with this test, so it is cleared first.
    TGeh::p_Clear();
}

TEST(TransportServices, EvidentListSwitchesAndTrigger) {
    TransportDb d;
    // Subjects 1 and 2 are evidents of a transport; subject 3 has just a stock place. The trigger
    // body is empty because only its active flag is examined.
    d.t.exec(QStringLiteral(
        "INSERT INTO SUBJEKT (ID_SUB, KOD_PRO, NAZEV1) VALUES (1, '0', 'Beta');"
        "INSERT INTO SUBJEKT (ID_SUB, KOD_PRO, NAZEV1) VALUES (2, '1234567890', 'Alfa');"
        "INSERT INTO SUBJEKT (ID_SUB, KOD_PRO, NAZEV1) VALUES (3, '0', 'Bez přepravy');"
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT) VALUES (1, 1);"
        "INSERT INTO ELP_PREPRAVA (ELP_ID, ELP_EVIDENT) VALUES (2, 2);"
        "INSERT INTO SKL_MISTO VALUES (1, 3);"
        "CREATE TRIGGER SUBJEKT_AU_VUREV FOR SUBJEKT AFTER UPDATE AS BEGIN END;"));
    d.t.exec(fixtures::dbParamScript());
    db::Database* db = d.db();
    TGeh::p_InicializationMini(
        QStringLiteral("OLM"), [db](db::Database*& p) { p = db; }, [](QString& s) { s = QStringLiteral("PETR"); });
    // Builds the statement anew on every call, since it depends on the program registered at that
    // moment. Entries have the form "name=id".
    auto seznam = [&] {
        QStringList out;
        DIdedi::TDASqlQry q(db, TDAVudad::NaplnSkladovaMistaNeboEvidenty());
        for (; !q.fvQry->eof(); q.fvQry->next()) out << q.fvQry->asString(0) + QLatin1Char('=') + q.fvQry->asString(1);
        q.Free();
        return out;
    };
    // Alfa comes before Beta although its id is higher, so the list goes by name. A KOD_PRO of 0
    // is shown as the seat, another value as an establishment.
    EXPECT_EQ(seznam(), (QStringList{QStringLiteral("Alfa - (provoz: 1234567890)=2"), QStringLiteral("Beta - (sídlo)=1")}));
    EXPECT_TRUE(TDAVudad::DataAsString());  // the default
    d.t.exec(QStringLiteral("INSERT INTO TLM$PARAMS (UZIV, KOD_PROG, SEKCE, NAZEV, DATATYP, VALUE_B) "
                            "VALUES ('TLM$PARAMS', 'TLM', 'OBECNE', 'XLSEXPORTTYP', 'B', 0)"));
    d.commit();  // the reading above left the default transaction running
    EXPECT_FALSE(TDAVudad::DataAsString());
    // Registering another program switches the same function from evidents to stock places, so the
    // list now holds subject 3 alone.
    TGeh::p_InicializationMini(
        QStringLiteral("BRASA"), [db](db::Database*& p) { p = db; }, [](QString& s) { s = QStringLiteral("PETR"); });
    ASSERT_TRUE(TGeh::ProgIsBrasa8(false));
    EXPECT_EQ(seznam(), (QStringList{QStringLiteral("Bez přepravy=3")}));
    TGeh::p_Clear();

    EXPECT_TRUE(TDAVudad::SetSubjektTriggerActivity(db, false));
    // The system column says inactive, so it is the reverse of the argument: false gives 1 and
    // true gives 0.
    EXPECT_EQ(d.t.scalar(QStringLiteral("select RDB$TRIGGER_INACTIVE from RDB$TRIGGERS "
                                        "where RDB$TRIGGER_NAME = 'SUBJEKT_AU_VUREV'")),
              "1");
    EXPECT_TRUE(TDAVudad::SetSubjektTriggerActivity(db, true));
    EXPECT_EQ(d.t.scalar(QStringLiteral("select RDB$TRIGGER_INACTIVE from RDB$TRIGGERS "
                                        "where RDB$TRIGGER_NAME = 'SUBJEKT_AU_VUREV'")),
              "0");
}
