// Helpers of the code-book form tests: the product database with a few rows of each
// code-book (the national code lists themselves are not part of the tests), the forms
// installed, and the modal forms answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "DAdbtlm.h"
#include "SubjektKartaTestUtil.h"
#include "fAdresaU.h"
#include "fCisFormulare.h"
#include "fCisL.h"
#include "fKtlL.h"
#include "fNakL.h"

namespace cistest {

// One product database for all tests of a program (made once: the schema is large);
// every test writes its rows anew.
class SdilenaDb : public ::testing::Environment {
  public:
    // The first call runs the whole schema script and later calls hand back the same object, so a
    // program run in which no Db is built never pays for it. The reference stays valid until
    // TearDown resets the pointer; a call after that would build a second database.
    static db::testing::TestDatabase& get() {
        if (!fvDb) fvDb = std::make_unique<db::testing::TestDatabase>(fixtures::productDbScript());
        return *fvDb;
    }
    // googletest calls this once after the last test, so the database closes while the program is
    // still running normally and not among the destructors of other static objects.
    void TearDown() override { fvDb.reset(); }

  private:
    // An inline static member is one object for the whole program, so test sources that include
    // this header and are linked together share the database.
    static inline std::unique_ptr<db::testing::TestDatabase> fvDb;
};
// Initialising this variable registers the environment before main runs the tests. Being inline,
// it is initialised once even when several sources include the header. googletest takes ownership
// of the pointer and deletes it, so nothing here may do so.
inline ::testing::Environment* const cSdilenaDb = ::testing::AddGlobalTestEnvironment(new SdilenaDb);

// The product database with the tests' code-book rows; the forms installed.
class Db {
  public:
    // Binds to the shared database and brings it to a known state: leftovers out, rows in, forms
    // registered, transaction running. Tests may therefore run in any order, as long as two of
    // these objects do not live at the same time.
    Db() : t(SdilenaDb::get()) {
        db::Transaction* tr = t.db().defaultTransaction();
        // Uncommitted work of an earlier user of the shared connection has to go first, or the
        // deletes and inserts below would run on top of it.
        if (tr->active()) tr->rollback();
        // The rows below carry fixed keys, such as ID_PSC 1 to 4, and the database outlives each
        // test, so the previous set must be removed before it is written again. TLM$PARAMS is
        // emptied too, so that settings saved by one test do not steer the next. A test that
        // writes to another table has to add that table here.
        t.exec(QStringLiteral(
            "DELETE FROM PSC; DELETE FROM STAT; DELETE FROM BANKA; DELETE FROM OKEC; DELETE FROM KATALOG;"
            "DELETE FROM NAKLODP; DELETE FROM TLM$PARAMS;"));
        // Tests rely on exact values here. Two Brno rows differ in post code, so the prefix 603
        // can lead only to row 3. GEN_PSC is put back to 100 each time because a Firebird
        // generator is not undone by a rollback; the next new post code thus gets key 101. OKEC
        // mixes letter sections with numeric divisions so that the filter for groups has something
        // to leave out.
        t.exec(QStringLiteral(
            "INSERT INTO PSC (ID_PSC, PSC, OBEC, OBEC1, OBEC2, ORIG) VALUES (1, '60200', 'Brno', 'Brno-město', "
            "'Veveří', 1);"
            "INSERT INTO PSC (ID_PSC, PSC, OBEC, OBEC1, OBEC2, ORIG) VALUES (2, '11000', 'Praha', 'Praha', "
            "'Nové Město', 1);"
            "INSERT INTO PSC (ID_PSC, PSC, OBEC, OBEC1, OBEC2, ORIG) VALUES (3, '60300', 'Brno', 'Brno-město', "
            "'Štýřice', 0);"
            "INSERT INTO PSC (ID_PSC, PSC, OBEC, OBEC1, OBEC2, ORIG) VALUES (4, '75701', 'Valašské Meziříčí', "
            "'Vsetín', NULL, 1);"
            "SET GENERATOR GEN_PSC TO 100;"
            "INSERT INTO STAT (KOD_STAT, NAZEV, CLEN_EU) VALUES ('AT', 'Rakousko', 1);"
            "INSERT INTO STAT (KOD_STAT, NAZEV, CLEN_EU) VALUES ('CH', 'Švýcarsko', 0);"
            "INSERT INTO STAT (KOD_STAT, NAZEV, CLEN_EU) VALUES ('DE', 'Německo', 1);"
            "INSERT INTO BANKA (KOD_BAN, NAZEV, ZKRATKA, SWIFT) VALUES ('0800', 'Česká spořitelna', 'ČS', "
            "'GIBACZPX');"
            "INSERT INTO BANKA (KOD_BAN, NAZEV, ZKRATKA, SWIFT) VALUES ('0100', 'Komerční banka', 'KB', "
            "'KOMBCZPP');"
            "INSERT INTO OKEC (KOD_OKEC, NAZEV) VALUES ('A', 'Zemědělství, lesnictví a rybářství');"
            "INSERT INTO OKEC (KOD_OKEC, NAZEV) VALUES ('01', 'Rostlinná a živočišná výroba');"
            "INSERT INTO OKEC (KOD_OKEC, NAZEV) VALUES ('C', 'Zpracovatelský průmysl');"
            "INSERT INTO OKEC (KOD_OKEC, NAZEV) VALUES ('10', 'Výroba potravinářských výrobků');"
            "INSERT INTO OKEC (KOD_OKEC, NAZEV) VALUES ('E', 'Zásobování vodou; odpady');"
            // The catalogue: two editions of the names, group 50 of the electrical wastes,
            // an 8-character code of the 2025 catalogue.
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('15', 'Odpadní obaly', 'Odpadní obaly "
            "2025', NULL);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('16', 'Odpady jinak neurčené', 'Odpady "
            "jinak neurčené 2025', NULL);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('50', 'Elektroodpady', 'Elektroodpady "
            "2025', NULL);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('1501', 'Obaly', 'Obaly 2025', NULL);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('1502', 'Absorpční činidla', "
            "'Absorpční činidla 2025', NULL);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('1601', 'Vyřazená vozidla', 'Vyřazená "
            "vozidla 2025', NULL);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('5001', 'Spotřebiče', 'Spotřebiče "
            "2025', NULL);"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150101', 'Papírové obaly', 'Papírové "
            "a lepenkové obaly', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150102', 'Plastové obaly', 'Plastové "
            "obaly 2025', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150110', NULL, 'Obaly se zbytky "
            "nebezpečných látek', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150199', 'Obaly jinak neurčené', "
            "'Obaly jinak neurčené 2025', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('15010101', NULL, 'Papírové obaly "
            "tříděné', 'O');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('150201', 'Absorpční činidla "
            "znečištěná', 'Absorpční činidla znečištěná 2025', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('160104', 'Autovraky', 'Autovraky "
            "2025', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, NAZEV2025, KTG) VALUES ('500101', 'Chladničky', 'Chladničky "
            "2025', 'N');"
            // Handling codes: the three record groups and international codes.
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER, NAKTEXT) VALUES ('A00', 'Produkce odpadu', "
            "1, 0, 'Vznik odpadu u původce');"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('AN1', 'Převzetí od občanů', 1, 1);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('AN7', 'Dovoz ze zahraničí', 1, 1);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('AN17', 'Dovoz ze zahraničí 2', 1, "
            "1);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('BN1', 'Předání jinému', 0, 1);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('BN6', 'Vývoz do zahraničí', 0, 1);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('BN16', 'Vývoz do zahraničí 2', 0, "
            "1);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('B00', 'Vlastní využití', 0, 0);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('C00', 'Zůstatek z minulého roku', "
            "1, 0);"
            "INSERT INTO NAKLODP (KOD_NAKL, POPIS80, PLUS, PARTNER) VALUES ('CN7', 'Zůstatek dovozu', 1, 1)"));
        // The register of look-up forms is global, so it is emptied before Install fills it,
        // whatever an earlier test left there.
        DAdbtlm::DA_LovForms().clear();
        CisFormulare::Install();
        // Whether or not the scripts above left a transaction open, the body of the test starts
        // with an active one.
        if (!t.db().defaultTransaction()->active()) t.db().defaultTransaction()->start();
    }
    // The database itself stays; only the open transaction and the global hooks are undone. The
    // hooks hold lambdas that mostly refer to a test's local variables, so one left behind by a
    // test that ended early on an ASSERT would later be called with dead references.
    ~Db() {
        db::Transaction* tr = t.db().defaultTransaction();
        // Drops what the test did not commit. Committed rows stay until the next constructor
        // deletes them.
        if (tr->active()) tr->rollback();
        DAdbtlm::DA_LovForms().clear();
        DAdbtlm::DA_EditAdresaHandler = nullptr;
        TfrmCisL::OnExecModal = nullptr;
        TfrmCisLU::OnExecModal = nullptr;
        TfrmKtlL::OnExecModal = nullptr;
        TfrmNakL::OnExecModal = nullptr;
        TfrmAdresaU::OnExecModal = nullptr;
    }
    db::Database* db() { return &t.db(); }
    QString scalar(const QString& pSql) { return t.scalar(pSql); }
    // A reference into SdilenaDb, not an own database: destroying this object closes nothing.
    db::testing::TestDatabase& t;
};

// The codes of the listed rows in their order.
inline QStringList kody(db::DataSet& pSet, const QString& pField) {
    // Walks the live data set from first to last row, so the result shows both the filter and the
    // sort order. A closed set gives an empty list.
    QStringList out;
    if (!pSet.active()) return out;
    // The walk ends behind the last row, so the current row is noted here and set again at the
    // end; a test can read the list inside a modal form and go on from the row it was on.
    const int pos = pSet.recNo();
    pSet.first();
    while (!pSet.eof()) {
        // Trimming lets the codes compare equal to plain literals even if a field pads them with
        // blanks.
        out << pSet.asString(pField).trimmed();
        pSet.next();
    }
    // A row number of 0 or less means there is no row to return to, and the set is left where the
    // walk ended.
    if (pos > 0) pSet.setRecNo(pos);
    return out;
}

}  // namespace cistest
