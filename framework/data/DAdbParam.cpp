/*
 * Reads and writes single text values of DB$PARAM and looks up one code in the table zuj, all
 * through the DIdedi query helpers. Reading and writing share keyParams and kKeyCondition, so a
 * row is addressed by the same four upper-cased values both ways. Reading may switch to a main
 * database and leaves a transaction it started open, whereas writing works on the given database
 * and ends with a retaining commit.
 */
#include "DAdbParam.h"

#include "DIdedi.h"
#include "Db.h"
#include "RIdiro.h"
#include "RUdurov.h"
#include "TransactionGuard.h"

namespace DAdbParam {

namespace {

// The question in WriteDbParam spells the number out twice, so a new limit has to be carried into
// that text too.
const int kMaxValueLength = 300;

// The four key columns as they are stored: upper case, with the defaults for an
// empty user and program code.
DIdedi::TDASqlParams keyParams(const QString& pUziv, const QString& pKodProgr, const QString& pSekce,
                               const QString& pNazev) {
    // Empty user and program code with section "a" and name "b" give DB$PARAM, TLM, A and B.
    // Section and name have no default; an empty one stays empty.
    const QString uziv = pUziv.isEmpty() ? QStringLiteral("DB$PARAM") : pUziv;
    const QString kodProgr = pKodProgr.isEmpty() ? QStringLiteral("TLM") : pKodProgr;
    return {{QStringLiteral("UZIV"), uziv.toUpper()},
            {QStringLiteral("KODPROGR"), kodProgr.toUpper()},
            {QStringLiteral("SEKCE"), pSekce.toUpper()},
            {QStringLiteral("NAZEV"), pNazev.toUpper()}};
}

// The placeholders must match the keys that keyParams fills in.
const char16_t* const kKeyCondition =
    u"WHERE PAR$UZIV = :UZIV AND PAR$KODPROGR = :KODPROGR AND PAR$SEKCE = :SEKCE AND PAR$NAZEV = :NAZEV";

// Releases a main-database connection that DA_GetMainDb created.
struct TMainDbGuard {
    db::Database* db = nullptr;
    // Stays false when no main database was asked for, so the caller's own connection is not
    // released here.
    bool created = false;
    ~TMainDbGuard() {
        if (created) RUdurov::DA_FreeMainDb(db);
    }
};

}  // namespace

QString ReadDbParam(db::Database* pDb, const QString& pUziv, const QString& pKodProgr, const QString& pSekce,
                    const QString& pNazev, const QString& pDefault, bool pMainDb) {
    // Declared ahead of the query so that its destructor runs on every way out, the early default
    // and a throwing query included.
    TMainDbGuard main;
    main.db = pMainDb ? RUdurov::DA_GetMainDb(main.created, pDb, false) : pDb;
    db::Database* d = main.db;
    if (!d || !d->connected()) return pDefault;
    // Left open: a reader leaves the transaction to its owner.
    if (db::Transaction* t = d->defaultTransaction(); t && !t->active()) t->start();
    return DIdedi::DA_SqlGetString(
        QStringLiteral("SELECT PAR$HODNOTA FROM DB$PARAM\r\n") + QString::fromUtf16(kKeyCondition), d,
        pDefault, nullptr, keyParams(pUziv, pKodProgr, pSekce, pNazev));
}

void ReadDbParam(db::Database* pDb, const QString& pUziv, const QString& pKodProgr, const QString& pSekce,
                 const QString& pNazev, const QString& pDefault, bool pMainDb, QString& pValue) {
    // If the query throws, the assignment is not reached and pValue keeps what it held.
    pValue = ReadDbParam(pDb, pUziv, pKodProgr, pSekce, pNazev, pDefault, pMainDb);
}

void WriteDbParam(db::Database* pDb, const QString& pUziv, const QString& pKodProgr, const QString& pSekce,
                  const QString& pNazev, const QString& pValue) {
    if (!pDb || !pDb->connected()) return;
    QString value = pValue;
    if (!value.trimmed().isEmpty() && value.size() > kMaxValueLength) {
        const QString question =
            QStringLiteral(
                "Nelze uložit parametr '%1' do sekce '%2', protože délka textu je větší než 300 "
                "znaků!\r\n\r\nPřejete si pokračovat a uložit tím pouze prvních 300 znaků textu?")
                .arg(pNazev, pSekce);
        // Asked before the transaction guard exists, so this function holds no guard while the
        // dialog waits for an answer.
        if (RIdiro::DA_MessageBox(question, RIdiro::rsUpozorneni(),
                                  RIdiro::MB_YESNO | RIdiro::MB_ICONWARNING | RIdiro::MB_DEFBUTTON2) !=
            RIdiro::IDYES)
            return;
        value = value.left(kMaxValueLength);
    }
    db::TransactionGuard guard(pDb->defaultTransaction());

    DIdedi::TDASqlParams params = keyParams(pUziv, pKodProgr, pSekce, pNazev);
    params.insert(QStringLiteral("HODNOTA"), value);
    // The row count decides the next step: 0 means the key is new, and the insert reuses the same
    // params.
    const qint64 updated = DIdedi::DA_SqlExec(
        QStringLiteral("UPDATE DB$PARAM SET PAR$HODNOTA = :HODNOTA\r\n") + QString::fromUtf16(kKeyCondition),
        pDb, params);
    if (updated == 0)
        DIdedi::DA_SqlExec(
            QStringLiteral("INSERT INTO DB$PARAM (PAR$UZIV, PAR$KODPROGR, PAR$SEKCE, PAR$NAZEV, "
                           "PAR$HODNOTA)\r\nVALUES (:UZIV, :KODPROGR, :SEKCE, :NAZEV, :HODNOTA)"),
            pDb, params);
    guard.commitRetaining();
}

QString ZujToOrp(const QString& pZujKod, db::Database* pDb) {
    if (pZujKod.isEmpty()) return QString();
    return DIdedi::DA_SqlGetString(QStringLiteral("select zuj_orp\r\nfrom zuj\r\nwhere zuj_kod = :pZujKod"),
                                   pDb, QString(), nullptr, {{QStringLiteral("pZujKod"), pZujKod}});
}

}  // namespace DAdbParam
