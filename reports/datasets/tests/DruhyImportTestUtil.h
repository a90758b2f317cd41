// The second import of one reporter's landfill or facility: refused, and the first
// import's rows stay. One run over the cases of both database layouts.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "../../../framework/tests/NamedTestDb.h"
#include "ZarSklTestUtil.h"
#include "fixtures/ZarizeniDb.h"

namespace zarskltest {

// One database layout: its file, whether it is the main layout, the error the second
// import raises, the text its box starts with (empty: no box) and the queries whose
// values the first import sets and the second must keep.
struct TDruhyImport {
    const char* soubor;
    bool tlm;
    QString chyba;
    QString box;
    QStringList dotazy;
};

// What a kind of report brings to the run.
struct TDruhyImportDruhu {
    // The code-books of a fresh database of the case.
    std::function<void(NamedTestDb&, const TDruhyImport&)> priprav;
    // The report file, written after the preparation.
    std::function<QString()> soubor;
    // One import of the file into the database: true when done; a refusal raises.
    std::function<bool(const QString&, db::Database*)> importuj;
    // Checks after each import (pPrvni: after the first), may be empty.
    std::function<void(const TDruhyImport&, bool pPrvni)> poImportu;
    // The query of dotazy whose value the first import must have set.
    int neprazdny = 0;
};

// For every case: a fresh database, the first import done, the second refused with the
// case's error and box, and every query giving what it gave after the first.
inline void druhyImportNicNepridava(const TDruhyImportDruhu& pDruh, const std::vector<TDruhyImport>& pPripady,
                                    Boxy& pBoxy) {
    for (const TDruhyImport& p : pPripady) {
        NamedTestDb d(QString::fromLatin1(p.soubor),
                      p.tlm ? fixtures::zarizeniDbScript() : fixtures::vazivirZarizeniScript());
        pDruh.priprav(d, p);
        program(&d.db());
        pBoxy.texty.clear();
        const QString f = pDruh.soubor();
        ASSERT_TRUE(pDruh.importuj(f, &d.db())) << p.soubor << " " << pBoxy.vse().toStdString();
        if (pDruh.poImportu) {
            pDruh.poImportu(p, true);
            if (::testing::Test::HasFatalFailure()) return;
        }
        QStringList pred;
        for (const QString& q : p.dotazy) pred << hodnota(d.db(), q);
        ASSERT_FALSE(pred[pDruh.neprazdny].isEmpty()) << p.soubor;

        const QString druha = chyba([&] { pDruh.importuj(f, &d.db()); });
        EXPECT_TRUE(druha.contains(p.chyba)) << p.soubor << " " << druha.toStdString();
        if (p.box.isEmpty()) {
            EXPECT_TRUE(pBoxy.texty.isEmpty()) << p.soubor << " " << pBoxy.vse().toStdString();
        } else {
            ASSERT_EQ(pBoxy.texty.size(), 1) << p.soubor << " " << pBoxy.vse().toStdString();
            EXPECT_TRUE(pBoxy.texty[0].startsWith(p.box)) << pBoxy.texty[0].toStdString();
            EXPECT_TRUE(pBoxy.texty[0].contains(QLatin1String("on table \"SUBJEKT\"")))
                << pBoxy.texty[0].toStdString();
        }
        if (pDruh.poImportu) pDruh.poImportu(p, false);
        for (int i = 0; i < p.dotazy.size(); ++i)
            EXPECT_EQ(hodnota(d.db(), p.dotazy[i]), pred[i]) << p.soubor << " " << i;
    }
}

}  // namespace zarskltest
