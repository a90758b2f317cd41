// Helpers of the subject-card tests: the product database with a few code-book rows,
// the message boxes answered and collected, a card prepared as the opening routine
// prepares it.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <memory>

#include "DASubSluzby.h"
#include "RIdiro.h"
#include "TestDatabase.h"
#include "fDASubU.h"
#include "fDASubUForm.h"
#include "../../framework/tests/fixtures/ProductDb.h"

namespace subtest {

// Collects every box and answers it: by the first rule whose text fragment the box
// holds, else with the default answer. Each rule answers a limited number of times,
// so that a repeated question cannot loop.
class Boxes {
  public:
    Boxes() {
        RIdiro::DA_MessageBoxHook = [this](const QString& t, const QString&, int) {
            texts << t;
            for (Rule& r : rules) {
                if (r.remaining > 0 && t.contains(r.fragment)) {
                    --r.remaining;
                    return r.answer;
                }
            }
            if (texts.size() > 50) ADD_FAILURE() << "too many boxes";
            return defaultAnswer;
        };
    }
    ~Boxes() { RIdiro::DA_MessageBoxHook = nullptr; }
    void answer(const QString& pFragment, int pAnswer, int pTimes = 1) { rules.push_back({pFragment, pAnswer, pTimes}); }
    bool any(const QString& pFragment) const {
        for (const QString& t : texts)
            if (t.contains(pFragment)) return true;
        return false;
    }
    QString find(const QString& pFragment) const {
        for (const QString& t : texts)
            if (t.contains(pFragment)) return t;
        return QString();
    }

    struct Rule {
        QString fragment;
        int answer;
        int remaining;
    };
    QStringList texts;
    QList<Rule> rules;
    int defaultAnswer = RIdiro::IDYES;
};

// The product database with the territorial units of two towns and a bank.
class Db {
  public:
    Db() : t(fixtures::productDbScript()) {
        t.exec(QStringLiteral(
            "INSERT INTO OBEC (KOD_OBEC, NAZEV) VALUES ('582786', 'Brno');"
            "INSERT INTO OBEC (KOD_OBEC, NAZEV) VALUES ('554782', 'Praha');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_OBEC, KOD_ORP) VALUES ('582786', 'Brno', '582786', '6203');"
            "INSERT INTO ZUJ (NUTS5, NAZEV, KOD_OBEC, KOD_ORP) VALUES ('554782', 'Praha', '554782', '1000');"
            "INSERT INTO BANKA (KOD_BAN, NAZEV) VALUES ('0800', 'Česká spořitelna');"
            "SET GENERATOR GEN_SUBJEKT TO 100"));
        SubSluzby::Sluzby() = SubSluzby::TSluzby{};
    }
    db::Database& db() { return t.db(); }
    qint64 count(const QString& pSql) { return t.scalar(pSql).toLongLong(); }
    // Inserts a firm row (id, IČO, facility code, kind, seat id).
    void firma(qint64 pId, qint32 pIco, const QString& pKodPro, const QString& pTyp = QStringLiteral("F"),
               qint64 pSid = 0, const QString& pNuts5 = QStringLiteral("582786")) {
        t.exec(QStringLiteral("INSERT INTO SUBJEKT (ID_SUB, ID_SUBSID, ID_SUBNAD, ICO, KOD_PRO, TYPSUB, NAZEV1, OBEC, NUTS5) "
                              "VALUES (%1, %2, %2, %3, '%4', '%5', 'Firma %1', 'Brno', '%6')")
                   .arg(pId)
                   .arg(pSid > 0 ? pSid : pId)
                   .arg(pIco)
                   .arg(pKodPro, pTyp, pNuts5));
    }
    db::testing::TestDatabase t;
};

// A card prepared for pId and shown as far as showing goes, without the modal loop.
inline std::unique_ptr<TfrmDASubU> karta(db::Database& pDb, qint64 pId, std::function<void(TSubParam&)> pUprav = {}) {
    TSubParam p = TSubParam::Create(&pDb);
    p.pUserLogin = QStringLiteral("novak");
    p.pKodProg = QStringLiteral("VARG");
    if (pUprav) pUprav(p);
    auto k = std::make_unique<TfrmDASubU>();
    qint64 id = pId;
    if (!k->p_Priprav(id, p)) return nullptr;
    k->FormShow();
    return k;
}

}  // namespace subtest
