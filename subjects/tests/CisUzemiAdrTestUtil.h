// Helpers of the tests of the territorial, address and ADR code-book forms: the
// product database with a few rows of each code-book (the full national code lists
// are not part of the tests), the look-up forms installed, and the modal loops
// answered by handlers per form class.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>

#include "CisUzemiAdrLov.h"
#include "DAdbtlm.h"
#include "SubjektKartaTestUtil.h"
#include "TestDatabase.h"
#include "fCisLovBase.h"
#include "../../framework/tests/fixtures/ProductDb.h"

namespace cistest {

// A fresh product database for one test, with the look-up forms installed for as long as the
// object lives. The hooks and the list of forms are global, so two of these objects should not
// overlap: the destructor of one would clear them for the other.
class Db {
  public:
    Db() : t(fixtures::productDbScript()) {
        // Several rows are there for their edge cases. OBEC 583111 is archived, ZUJ 581299 names a
        // KOD_OBEC that is not inserted here, KATALOG 16050601 has only the newer name, and
        // SPE_POPIS 12 has ID_ADR32A 0. UN number 1866 occurs twice and differs in packing group.
        // The generator is set to 100, well above the inserted ids 10 to 12, so that descriptions
        // added by a test do not collide with them.
        t.exec(QStringLiteral(
            "INSERT INTO OBLAST (NUTS2, NAZEV) VALUES ('CZ06', 'Jihovýchod');"
            "INSERT INTO OBLAST (NUTS2, NAZEV) VALUES ('CZ01', 'Praha');"
            "INSERT INTO KRAJ (NUTS3, NAZEV, NUTS2) VALUES ('CZ064', 'Jihomoravský kraj', 'CZ06');"
            "INSERT INTO KRAJ (NUTS3, NAZEV, NUTS2) VALUES ('CZ063', 'Kraj Vysočina', 'CZ06');"
            "INSERT INTO KRAJ (NUTS3, NAZEV, NUTS2) VALUES ('CZ010', 'Hlavní město Praha', 'CZ01');"
            "INSERT INTO OKRES (NUTS4, NAZEV, NUTS3) VALUES ('CZ0642', 'Brno-město', 'CZ064');"
            "INSERT INTO OKRES (NUTS4, NAZEV, NUTS3) VALUES ('CZ0643', 'Brno-venkov', 'CZ064');"
            "INSERT INTO OKRES (NUTS4, NAZEV, NUTS3) VALUES ('CZ0631', 'Havlíčkův Brod', 'CZ063');"
            "INSERT INTO OBEC (KOD_OBEC, NAZEV) VALUES ('582786', 'Brno');"
            "INSERT INTO OBEC (KOD_OBEC, NAZEV) VALUES ('581291', 'Adamov');"
            "INSERT INTO OBEC (KOD_OBEC, NAZEV) VALUES ('000000', 'Neurčeno');"
            "INSERT INTO OBEC (KOD_OBEC, NAZEV, ARCHIV) VALUES ('583111', 'Zaniklá', 1);"
            "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('6203', 'Brno');"
            "INSERT INTO OBECRP (KOD_ORP, NAZEV) VALUES ('6201', 'Blansko');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_OBEC, KOD_ORP) VALUES ('582786', 'Brno', 'CZ0642', '582786', '6203');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_OBEC, KOD_ORP) VALUES ('000000', 'Neurčeno', 'CZ0642', '000000', "
            "'6203');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_OBEC, KOD_ORP) VALUES ('583111', 'Zaniklá', 'CZ0642', '583111', "
            "'6203');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_OBEC, KOD_ORP) VALUES ('581291', 'Adamov', 'CZ0643', '581291', "
            "'6201');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, NUTS4, KOD_OBEC, KOD_ORP) VALUES ('581299', 'Bez obce', 'CZ0643', "
            "'999999', '6201');"
            "INSERT INTO ORP_KON (KOD_ORP, NAZEV, JMENO, ULICE, OBEC, PSC) VALUES ('6203', 'Magistrát města Brna', "
            "'Jan Novák', 'Dominikánské nám. 1', 'Brno', '60200');"
            "INSERT INTO UIRADR (ID_UIRADR, NUTS5, ULICE, OBEC, PSC) VALUES (1, '582786', 'Husova', 'Brno', '60200');"
            "INSERT INTO UIRADR (ID_UIRADR, NUTS5, ULICE, OBEC, PSC) VALUES (2, '582786', 'Hybešova', 'Brno', "
            "'60300');"
            "INSERT INTO UIRADR (ID_UIRADR, NUTS5, ULICE, OBEC, PSC) VALUES (3, '554782', 'Husova', 'Praha', "
            "'11000');"
            "INSERT INTO UIRADR (ID_UIRADR, NUTS5, ULICE, OBEC, PSC) VALUES (4, '582786', 'Husovo nám.', "
            "'Brno-Židenice', '61500');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('160506', 'Laboratorní chemikálie', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('150110', 'Obaly se zbytky', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV2025, KTG) VALUES ('16050601', 'Chemikálie nové', 'N');"
            "INSERT INTO KATALOG (KOD_ODP, NAZEV, KTG) VALUES ('200101', 'Papír', 'O');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, IDC_NEBEZP, "
            "TUNEL_KOD, PREP_KTG) VALUES (1, '1263', 'BARVA', '3', 'F1', 'II', '3', '33', 'D/E', '2');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, PREP_KTG) "
            "VALUES (2, '1866', 'PRYSKYŘICE, ROZTOK', '3', 'F1', 'III', '3', '3');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, PREP_KTG) "
            "VALUES (3, '1866', 'PRYSKYŘICE, ROZTOK', '3', 'F1', 'II', '3', '2');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA, DATUM) "
            "VALUES (4, '3082', 'STARÉ ZNĚNÍ', '9', 'M6', 'III', '9', '2010-12-31');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP, PREP_KTG) "
            "VALUES (5, '3077', 'LÁTKA BEZ ZNAČEK', '9', 'M7', 'III', '-1');"
            "INSERT INTO ADR32A (ID_TAB32A, UNCISLO, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP, BEZP_ZNACKA) "
            "VALUES (6, '1090', 'ACETON', '3', 'F1', 'II', '3');"
            "INSERT INTO SPE_POPIS (ID_SPE, KOD_ODP, POPIS, ID_ADR32A, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP, CIS_BEZP) "
            "VALUES (10, '160506', 'Barvy', 1, 'BARVA', '3', 'F1', 'II', '3');"
            "INSERT INTO SPE_POPIS (ID_SPE, KOD_ODP, POPIS, ID_ADR32A, NAZEV, TRIDA, KLASIFIKACE, OBAL_SKUP) "
            "VALUES (11, '150110', 'Obaly', 4, 'STARÉ ZNĚNÍ', '9', 'M6', 'III');"
            "INSERT INTO SPE_POPIS (ID_SPE, KOD_ODP, POPIS, ID_ADR32A) VALUES (12, '200101', 'Bez ADR', 0);"
            "SET GENERATOR GEN_SPE_POPIS TO 100"));
        // Clearing first makes sure that only the forms registered by Install are present,
        // whatever ran before.
        DAdbtlm::DA_LovForms().clear();
        CisUzemiAdrLov::Install();
    }
    ~Db() {
        // The hooks are static and may hold lambdas that refer to objects of the finished test.
        // They are reset in the destructor body, so before the member t and its database are
        // destroyed.
        TfrmCisLovBase::OnExecModal = nullptr;
        TfrmCisLU::OnExecModal = nullptr;
        DAdbtlm::DA_LovForms().clear();
    }
    db::Database& db() { return t.db(); }
    QString scalar(const QString& pSql) { return t.scalar(pSql); }
    void exec(const QString& pSql) { t.exec(pSql); }

    // Public, so that a test can also reach the functions of the test database that have no
    // shortcut above.
    db::testing::TestDatabase t;
};

// Answers the modal loop of the look-up forms of class F (the first handler whose
// form class matches answers; each handler answers once).
class Modal {
  public:
    Modal() {
        // The lambda keeps a pointer to this object, so a Modal must stay where it was created
        // while forms can open. There is one hook for all look-up forms: a second Modal replaces
        // the first, and the destructor empties the hook without restoring an earlier one.
        TfrmCisLovBase::OnExecModal = [this](TfrmCisLovBase& f) -> int {
            // Rules are tried in the order of registration. Register them before the form opens,
            // because adding to the list while an answer runs can move the rule that is being
            // used.
            for (Rule& r : rules)
                if (!r.used && r.matches(f)) {
                    // Marked before the answer runs, since the answer may itself open another
                    // look-up form and come back to this loop, where the same rule must not match
                    // again.
                    r.used = true;
                    return r.answer(f);
                }
            // An unexpected form marks the test as failed but is closed as rejected, so the test
            // runs on to its end instead of waiting in a modal loop.
            ADD_FAILURE() << "unexpected form " << f.windowTitle().toStdString();
            return QDialog::Rejected;
        };
    }
    ~Modal() { TfrmCisLovBase::OnExecModal = nullptr; }
    template <class F>
    void on(std::function<int(F&)> pAnswer) {
        // The form class has to be written out, as in on<F>(...), because it cannot be deduced
        // from a lambda. The dynamic_cast also accepts classes derived from F, so a rule for a
        // base class should come after those for its descendants. The static_cast is valid because
        // answer is called only after matches has succeeded.
        rules.push_back({[](TfrmCisLovBase& f) { return dynamic_cast<F*>(&f) != nullptr; },
                         [pAnswer](TfrmCisLovBase& f) { return pAnswer(static_cast<F&>(f)); }});
    }
    // Counts the handlers that have not been used. With three registered and two forms shown it
    // returns 1, so a test can compare it with 0 to prove that every expected form was opened.
    int pending() const {
        int n = 0;
        for (const Rule& r : rules) n += r.used ? 0 : 1;
        return n;
    }
    struct Rule {
        std::function<bool(TfrmCisLovBase&)> matches;
        std::function<int(TfrmCisLovBase&)> answer;
        bool used = false;
    };
    QList<Rule> rules;
};

// The OK button of a look-up form (closes only while OK is enabled); the result.
inline int ok(TfrmCisLovBase& f) {
    // While OK is disabled the form is not accepted, and the result returned is the one it already
    // had, which is Rejected for a new QDialog.
    f.Potvrdit();
    return f.result();
}
// OK of an edit form (runs its save check); the result.
inline int okEdit(TfrmCisLU& f) { return f.Potvrd() ? QDialog::Accepted : QDialog::Rejected; }

}  // namespace cistest
