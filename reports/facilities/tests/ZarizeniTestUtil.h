// Helpers of the facility report tests: a run of the template with its two data sets,
// the template filled by an edition's reader and the template prepared empty.
#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "FacilitiesTestUtil.h"
#include "ReportData.h"
#include "ReportEngine.h"
#include "uCteckaHlaseni.h"
#include "uFrxDataset.h"
#include "uHlaseni.h"

namespace factest {

// The template of a run and its data sets of the waste lines and the handling lines,
// whose tables the run releases.
struct TBehZarizeni {
    std::unique_ptr<report::Report> rep;
    TfrxDBDataset odpady{QStringLiteral("frxSetZarizeniOdpady"), QStringLiteral("frxSetZarizeniOdpady")};
    TfrxDBDataset nakladani{QStringLiteral("frxSetZarizeniNakladani"), QStringLiteral("frxSetZarizeniNakladani")};
    TBehZarizeni() = default;
    TBehZarizeni(const TBehZarizeni&) = delete;
    TBehZarizeni& operator=(const TBehZarizeni&) = delete;
    ~TBehZarizeni() {
        report::DataSource* a = odpady.DataSet();
        report::DataSource* b = nakladani.DataSet();
        delete a;
        if (b != a) delete b;
    }
    // Whether each page after the data page shows.
    QList<bool> strany() const {
        QList<bool> out;
        for (int i = 1; i < rep->pageCount(); ++i) out << rep->page(i)->Visible;
        return out;
    }
    bool viditelny(const char* pName) const { return rep->findObject(QString::fromLatin1(pName))->Visible; }
    QString text(const char* pMemo) const { return memo(*rep, QString::fromLatin1(pMemo)); }
    // A cell of a table the run filled.
    static QString bunka(TfrxDBDataset& l, int pRow, const char* pField) {
        return static_cast<report::MemTable*>(l.DataSet())
            ->cell(pRow, QString::fromLatin1(pField))
            .toString();
    }
};

// The template pSablona of the edition pRok with the run's data sets, filled from the
// report of the fixture by the reader H made on them (the load expected to succeed);
// whether the import read the report whole.
template <class H>
bool vyplnZarizeni(TBehZarizeni& b, const Fixture& f, int pRok, const QString& pSablona) {
    QTemporaryDir dir;
    const QString p = f.write(dir, QStringLiteral("z.xml"));
    b.rep = sablona(pRok, pSablona);
    b.rep->registerDataSource(&b.odpady);
    b.rep->registerDataSource(&b.nakladani);
    auto h = THlaseniBasic::Vytvor<H>(p, &b.odpady, &b.nakladani);
    EXPECT_TRUE(h->p_LoadXmlObject(p));
    const bool ok = h->p_ImportDat();
    h->p_VyplnReport(b.rep.get());
    return ok;
}

// The facility template with both data sets and its variables cleared prepares pStran pages;
// pBezPromennych: with no variable at all, as the 2015 form leaves it.
inline void ocekavejPripravuZarizeni(report::Report& r, int pStran, bool pBezPromennych = false) {
    TfrxDBDataset a(QStringLiteral("frxSetZarizeniOdpady"), QStringLiteral("frxSetZarizeniOdpady"));
    TfrxDBDataset b(QStringLiteral("frxSetZarizeniNakladani"), QStringLiteral("frxSetZarizeniNakladani"));
    r.registerDataSource(&a);
    r.registerDataSource(&b);
    if (pBezPromennych) {
        r.variables().clear();
        r.UnknownNamesEmpty = true;
    } else {
        THlaseni::p_VymazPromenneReportu(&r);
    }
    report::PreparedReport prepared;
    EXPECT_NO_THROW(report::prepare(r, prepared));
    EXPECT_EQ(prepared.pageCount(), pStran);
}

}  // namespace factest
