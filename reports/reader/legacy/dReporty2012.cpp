// dReporty2012: the print forms of the older reports.
#include "dReporty2012.h"

#include <QFile>

#include "DAerror.h"
#include "ReportTemplate.h"

// Q_INIT_RESOURCE declares an external function, so it must stand outside every namespace; that is
// why this helper is a global static one.
static void initResources() {
    Q_INIT_RESOURCE(reporty2012);
}

namespace {

const char* const kFormy[] = {"repOdpProd", "repOdpProdEl", "repOdpProdAv", "repOdpZar",
                              "repOdpSka",  "repOdpSkd",    "repOdpDo"};

}  // namespace

TdmReporty2012::TdmReporty2012()
    : frsetOdpProd(nullptr, QStringLiteral("frsetOdpProd")),
      frsetOdpProdAv(nullptr, QStringLiteral("frsetOdpProdAv")),
      frsetPovOdp(nullptr, QStringLiteral("frsetPovOdp")) {
    initResources();
}

TdmReporty2012::~TdmReporty2012() {
    DataModuleDestroy();
    m_reports.clear();
}

report::Report* TdmReporty2012::Report(const QString& pName) {
    QString name;
    // The name is taken over in the table's spelling: "REPODPPROD" becomes "repOdpProd", so both
    // find one cached report and one resource path, which is case-sensitive.
    for (const char* n : kFormy)
        if (pName.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) name = QLatin1String(n);
    if (name.isEmpty()) return nullptr;
    if (auto it = m_reports.find(name); it != m_reports.end()) return it->get();
    QFile f(QStringLiteral(":/reporty/2012/%1.fr3").arg(name));
    if (!f.open(QIODevice::ReadOnly))
        throw DAerror::Exception(QStringLiteral("Šablona tiskové sestavy %1 není k dispozici.").arg(name));
    auto rep = std::make_shared<report::Report>();
    try {
        report::loadTemplate(*rep, f.readAll());
    } catch (const report::Error& e) {
        throw DAerror::Exception(QStringLiteral("Šablonu tiskové sestavy %1 nelze načíst!\r\n\r\n%2").arg(name, e.fullText()));
    }
    // From here on the template has loaded. A failed load throws earlier and leaves nothing in
    // m_reports, so the next call tries again.
    rep->Stored = true;
    rep->registerDataSource(&frsetOdpProd);
    rep->registerDataSource(&frsetOdpProdAv);
    rep->registerDataSource(&frsetPovOdp);
    m_reports.insert(name, rep);
    // The map keeps ownership; the pointer is valid only as long as this module lives.
    return rep.get();
}

void TdmReporty2012::DataModuleDestroy() {
    for (report::DataSetSource* s : {&frsetOdpProd, &frsetOdpProdAv, &frsetPovOdp}) {
        // Each dataset has its own try, so a failure at one still lets the following ones be
        // detached.
        try {
            s->setDataSet(nullptr);
        } catch (...) {
            // Freeing the module: the rest is freed all the same.
        }
    }
}
