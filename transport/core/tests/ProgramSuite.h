// A test suite over its own product database: the database made once for the suite's
// tests with the suite's rows, the program started afresh over it before each test and
// the boxes caught, their texts in boxes, each answered by the next of odpovedi or, with
// none left, by odpoved.
//
//     class Sada : public ProgramSuite {
//       protected:
//         static void SetUpTestSuite() { otevriDb(QString::fromUtf8(kRows)); }
//         void SetUp() override {
//             ProgramSuite::SetUp();
//             ...
//         }
//     };
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include "RIdiro.h"
#include "TransportDb.h"

class ProgramSuite : public ::testing::Test {
  protected:
    // The suite's database: the product database with pRadky.
    static void otevriDb(const QString& pRadky = QString()) {
        s_db = new db::testing::TestDatabase(fixtures::productDbScript() + pRadky);
    }
    static void TearDownTestSuite() {
        delete s_db;
        s_db = nullptr;
    }
    static db::Database& db() { return s_db->db(); }

    // The program pKodProg started for pLogin over the suite's database, the boxes caught.
    void prihlas(const QString& pKodProg, const QString& pLogin = QStringLiteral("NOVAK")) {
        spustProgram(pKodProg, &db(), pLogin);
        RIdiro::DA_MessageBoxHook = [this](const QString& pText, const QString&, int) {
            boxes << pText;
            return odpovedi.isEmpty() ? odpoved : odpovedi.takeFirst();
        };
    }
    void SetUp() override { prihlas(QStringLiteral("OLM")); }
    void TearDown() override {
        RIdiro::DA_MessageBoxHook = nullptr;
        TGeh::p_Clear();
    }

    static inline db::testing::TestDatabase* s_db = nullptr;
    QStringList boxes;
    QList<int> odpovedi;
    int odpoved = RIdiro::IDOK;
};
