// What an import stored, read back column by column and compared with a table of the
// expected rows, one table for each database table the import writes:
//
//   const std::vector<ulozenetest::TTabulka> ocekavano = {
//       {"SUBJEKT", "NAZEV1", {{{"ID_SUB", "@sub:provoz"}, {"NAZEV1", "Dílna"}, {"ULICE", "Krátká 5"}}}}};
//   EXPECT_TRUE(ulozenetest::porovnej(db, ocekavano));
//
// Every row of the table is read with every column ("select *"): a row is found by the
// expected values of its key columns; a column the expected row names must hold that
// value (its text as db::Query::asString gives it: numbers in the C locale, dates ISO), a
// column it does not name must be NULL, so that a value written into a wrong column, or
// one that is not written, fails. The table must hold the expected rows and no others.
//
// Values: "@space:name" stands for an identifier the database gives (a generated key):
// its first use takes the stored value, every later use must find the same, and two
// names of one space must hold different values (the establishment is not its own seat).
// "*" is any value but NULL (an instant of the import); "<null>" NULL, as when unnamed.
// A key column may hold a name as well: the row whose column holds the value the name
// took in an earlier table (a facility row found by its subject's generated key).
//
// What an import writes beyond its table: the content of every user table taken before
// the import and after it (obsahTabulek); every table whose rows differ must be one the
// expected tables name (jenJmenovane), so that a table an import starts to write, or one
// the table of a form forgets, fails:
//
//   const auto pred = ulozenetest::obsahTabulek(db);
//   ... the import ...
//   EXPECT_TRUE(ulozenetest::jenJmenovane(pred, ulozenetest::obsahTabulek(db), ocekavano));
#pragma once

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "Db.h"

namespace ulozenetest {

using TRadek = std::map<QString, QString>;

struct TTabulka {
    QString tabulka;
    QString klic;  // the key columns, by comma: the expected values that find a row
    std::vector<TRadek> radky;
};

namespace detail {

inline QString hodnota(const db::Query& q, int i) {
    return q.isNull(i) ? QStringLiteral("<null>") : q.asString(i);
}

// A key column's stored value against the expected one: a generated key named before
// must be the value it took, one not named yet any value but NULL.
inline bool klicSedi(const QString& pUlozeno, const QString& pCekano, const QMap<QString, QString>& pJmena) {
    if (!pCekano.startsWith(QLatin1Char('@'))) return pUlozeno == pCekano;
    if (pJmena.contains(pCekano)) return pJmena.value(pCekano) == pUlozeno;
    return pUlozeno != QLatin1String("<null>");
}

}  // namespace detail

// The stored rows of every table compared with the expected ones; a failure lists each
// difference (table, row, column, stored and expected value).
inline ::testing::AssertionResult porovnej(db::Database& pDb, const std::vector<TTabulka>& pTabulky) {
    db::Transaction* tr = pDb.defaultTransaction();
    if (!tr->active()) tr->start();
    QStringList rozdily;
    QMap<QString, QString> jmena;  // "@space:name" -> value
    for (const TTabulka& t : pTabulky) {
        db::Query q(tr);
        q.setSql(QStringLiteral("select * from %1").arg(t.tabulka));
        q.execQuery();
        std::vector<std::map<QString, QString>> ulozene;
        for (; !q.eof(); q.next()) {
            std::map<QString, QString> r;
            for (int i = 0; i < q.fieldCount(); ++i) r[q.fieldInfo(i).name.toUpper()] = detail::hodnota(q, i);
            ulozene.push_back(std::move(r));
        }
        q.close();
        if (ulozene.size() != t.radky.size())
            rozdily << QStringLiteral("%1: %2 rows stored, %3 expected").arg(t.tabulka).arg(ulozene.size()).arg(t.radky.size());
        const QStringList klic = t.klic.split(QLatin1Char(','), Qt::SkipEmptyParts);
        std::vector<bool> pouzite(ulozene.size(), false);
        for (const TRadek& o : t.radky) {
            QStringList popisKlice;
            for (const QString& k : klic) popisKlice << k + QLatin1Char('=') + o.at(k);
            const QString radek = t.tabulka + QLatin1Char('[') + popisKlice.join(QLatin1Char(',')) + QLatin1Char(']');
            int nalezeny = -1;
            for (size_t i = 0; i < ulozene.size() && nalezeny < 0; ++i) {
                bool shoda = !pouzite[i];
                for (const QString& k : klic) shoda = shoda && detail::klicSedi(ulozene[i][k], o.at(k), jmena);
                if (shoda) nalezeny = int(i);
            }
            if (nalezeny < 0) {
                rozdily << radek + QStringLiteral(": no such row stored");
                continue;
            }
            pouzite[size_t(nalezeny)] = true;
            for (const auto& [sloupec, ulozeno] : ulozene[size_t(nalezeny)]) {
                const auto it = o.find(sloupec);
                const QString cekano = it == o.end() ? QStringLiteral("<null>") : it->second;
                bool dobre = cekano == ulozeno;
                if (cekano == QLatin1String("*")) {
                    dobre = ulozeno != QLatin1String("<null>");
                } else if (cekano.startsWith(QLatin1Char('@'))) {
                    if (ulozeno == QLatin1String("<null>")) {
                        dobre = false;
                    } else if (jmena.contains(cekano)) {
                        dobre = jmena.value(cekano) == ulozeno;
                    } else {
                        const QString prostor = cekano.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':');
                        for (auto j = jmena.cbegin(); j != jmena.cend(); ++j)
                            if (j.key().startsWith(prostor) && j.value() == ulozeno)
                                rozdily << radek + QStringLiteral(" %1: %2 holds %3, the value of %4")
                                                       .arg(sloupec, cekano, ulozeno, j.key());
                        jmena.insert(cekano, ulozeno);
                        dobre = true;
                    }
                }
                if (!dobre)
                    rozdily << radek + QStringLiteral(" %1: stored '%2', expected '%3'")
                                           .arg(sloupec, ulozeno, cekano);
            }
            for (const auto& [sloupec, hodnota] : o)
                if (!ulozene[size_t(nalezeny)].count(sloupec))
                    rozdily << radek + QStringLiteral(" %1: no such column (expected '%2')").arg(sloupec, hodnota);
        }
        for (size_t i = 0; i < ulozene.size(); ++i) {
            if (pouzite[i]) continue;
            QStringList sloupce;
            for (const auto& [sloupec, h] : ulozene[i])
                if (h != QLatin1String("<null>")) sloupce << sloupec + QLatin1Char('=') + h;
            rozdily << t.tabulka + QStringLiteral(": a row not expected: ") + sloupce.join(QStringLiteral(", "));
        }
    }
    if (rozdily.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rozdily.join(QLatin1Char('\n')).toStdString();
}

// Every user table (not a view, not a system table) with its rows, each row its columns'
// texts joined, the rows sorted: two contents are equal when no row was written, changed
// or deleted.
inline std::map<QString, QStringList> obsahTabulek(db::Database& pDb) {
    db::Transaction* tr = pDb.defaultTransaction();
    if (!tr->active()) tr->start();
    QStringList tabulky;
    {
        db::Query q(tr);
        q.setSql(QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) "
                                "= 0 and RDB$VIEW_BLR is null order by 1"));
        q.execQuery();
        for (; !q.eof(); q.next()) tabulky << q.asString(0);
    }
    std::map<QString, QStringList> obsah;
    for (const QString& t : tabulky) {
        db::Query q(tr);
        q.setSql(QStringLiteral("select * from \"%1\"").arg(t));
        q.execQuery();
        QStringList radky;
        for (; !q.eof(); q.next()) {
            QStringList r;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const bool binarni = q.fieldInfo(i).type == db::FieldType::BlobBinary;
                r << (q.isNull(i) ? QStringLiteral("<null>")
                                  : binarni ? QString::fromLatin1(q.asBytes(i).toHex()) : q.asString(i));
            }
            radky << r.join(QChar(0x1f));
        }
        radky.sort();
        obsah[t.toUpper()] = radky;
    }
    return obsah;
}

// The tables whose content differs between pPred and pPo are all among pTabulky; a
// failure names each other one with its rows before and after.
inline ::testing::AssertionResult jenJmenovane(const std::map<QString, QStringList>& pPred,
                                               const std::map<QString, QStringList>& pPo,
                                               const std::vector<TTabulka>& pTabulky) {
    QStringList jmenovane;
    for (const TTabulka& t : pTabulky) jmenovane << t.tabulka.toUpper();
    QStringList zapsane;
    for (const auto& [tabulka, radky] : pPo) {
        const auto pred = pPred.find(tabulka);
        const bool zmena = pred == pPred.end() ? !radky.isEmpty() : pred->second != radky;
        if (zmena && !jmenovane.contains(tabulka))
            zapsane << QStringLiteral("%1 (rows before %2, after %3)")
                           .arg(tabulka)
                           .arg(pred == pPred.end() ? 0 : pred->second.size())
                           .arg(radky.size());
    }
    for (const auto& [tabulka, radky] : pPred)
        if (!pPo.count(tabulka) && !jmenovane.contains(tabulka)) zapsane << tabulka + QStringLiteral(" (dropped)");
    if (zapsane.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the import wrote tables the table does not name: "
                                         << zapsane.join(QStringLiteral(", ")).toStdString();
}

}  // namespace ulozenetest
