/*
 * Sets up the print forms and dataset links that one edition year has, and hands them out by name.
 * The constructor only creates the links, the list of form names and, from 2021, two in-memory
 * tables; a template is read when Report is first asked for it, and the loaded form is kept for
 * later calls. Each form gets all the module's links registered, so data attached to a link later
 * is reached through the same link object. At the end the attached data sets go first, then the
 * forms, then the links.
 */
#include "dReporty.h"

#include <QFile>
#include <set>

#include "DAerror.h"
#include "ReportTemplate.h"

namespace {

// A resource that cannot be opened gives empty bytes, which Report turns into its "not available"
// exception.
QByteArray resourceTemplate(int pRok, const QString& pName) {
    QFile f(TdmReporty::SablonaResource(pRok, pName));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

struct Link {
    const char* name;
    const char* userName;
};

}  // namespace

// One source serves the modules of all years, so replacing it affects every template loaded
// afterwards, but not the forms a module already holds.
TdmReporty::TZdrojSablon TdmReporty::ZdrojSablon = resourceTemplate;

QString TdmReporty::SablonaResource(int pRok, const QString& pName) {
    return QStringLiteral(":/reporty/%1/%2.fr3").arg(pRok).arg(pName);
}

TdmReporty::TdmReporty(int pRok) : m_rok(pRok) {
    QList<Link> links;
    if (pRok == 2015) {
        links = {
            {"frxSetOdpBatTab5Sk1", "frxSetOdpBatTab5Sk1"}, {"frxSetOdpBatTab5Sk2", "frxSetOdpBatTab5Sk2"},
            {"frxSetOdpBatTab5Sk3", "frxSetOdpBatTab5Sk3"}, {"frxSetOdpBatTab7", "frxSetOdpBatTab7"},
            {"frxSetOdpElTab2", "frxSetOdpElTab2"},         {"frxSetOdpElTab3", "frxSetOdpElTab3"},
            {"frxSetOdpElTab4", "frxSetOdpElTab4"},         {"frxSetOdpPneuTab2", "frxSetOdpPneuTab2"},
            {"frxSetOdpVozTab1", "frxSetOdpVozTab1"},       {"frxSetOdpVozTab2", "frxSetOdpVozTab2"}};
        m_reportNames = {QStringLiteral("repOblRv"),   QStringLiteral("repOdpBat"),
                         QStringLiteral("repOdpEl"),   QStringLiteral("repOdpPneu"),
                         QStringLiteral("repOdpVoz"),  QStringLiteral("repZarizeni"),
                         QStringLiteral("repDopravci")};
    } else {
        // From 2016 the component names differ from the user names, which keep their 2015 form for
        // the shared tables. Dataset searches by the first of the pair, so "frxSetODPRZ_BAT_Tab7"
        // is found and its link carries the user name "frxSetOdpBatTab7".
        links = {{"frxSetODPRZ_BAT_Tab5Sk1", "frxSetOdpBatTab5Sk1"},
                 {"frxSetODPRZ_BAT_Tab5Sk2", "frxSetOdpBatTab5Sk2"},
                 {"frxSetODPRZ_BAT_Tab5Sk3", "frxSetOdpBatTab5Sk3"},
                 {"frxSetODPRZ_BAT_Tab7", "frxSetOdpBatTab7"},
                 {"frxSetODPRZ_EL_Tab2", "frxSetOdpElTab2"},
                 {"frxSetODPRZ_EL_Tab3", "frxSetOdpElTab3"},
                 {"frxSetODPRZ_EL_Tab4", "frxSetOdpElTab4"},
                 {"frxSetODPRZ_PNEU_Tab2", "frxSetOdpPneuTab2"},
                 {"frxSetODPRZ_VOZ_Tab1", "frxSetOdpVozTab1"},
                 {"frxSetODPRZ_VOZ_Tab2", "frxSetOdpVozTab2"},
                 {"frxsetOdpProd", "frsetOdpProd"},
                 {"frxsetOdpProdAv", "frsetOdpProdAv"}};
        // The year conditions add up: 2020 has this link but not the two kompost ones, and its
        // form list grows from nine names to thirteen. A later year inherits everything added
        // before it.
        if (pRok >= 2017) links.append(Link{"frxSetOdpProd_Kaly", "frsetOdpProdKaly"});
        if (pRok >= 2021) {
            links.append(Link{"frxSetKompost", "frsetKompost"});
            links.append(Link{"frxSetKompostObce", "frsetKompostObce"});
        }
        m_reportNames = {
            QStringLiteral("repOBL_RV"),     QStringLiteral("repODPRZ_BAT"), QStringLiteral("repODPRZ_EL"),
            QStringLiteral("repODPRZ_PNEU"), QStringLiteral("repODPRZ_VOZ"), QStringLiteral("repOdpProd"),
            QStringLiteral("repOdpProdEl"),  QStringLiteral("repOdpProdAv"), QStringLiteral("repZarizeni")};
        if (pRok >= 2017) m_reportNames << QStringLiteral("repOBL_AOS");
        if (pRok >= 2019) m_reportNames << QStringLiteral("repDopravci");
        if (pRok >= 2020) m_reportNames << QStringLiteral("repODP_OZD") << QStringLiteral("repZarizeni541");
        if (pRok >= 2021) {
            m_reportNames << QStringLiteral("repKompost");
            auto kompost = std::make_unique<report::MemTable>(
                QStringLiteral("setKompost"), QList<report::MemField>{{QStringLiteral("ID"), 5},
                                                                      {QStringLiteral("MNOZSTVI"), 20},
                                                                      {QStringLiteral("PARTNER"), 500}});
            auto obce = std::make_unique<report::MemTable>(
                QStringLiteral("setKompostObce"), QList<report::MemField>{{QStringLiteral("NAZEV"), 500},
                                                                          {QStringLiteral("ICO"), 20},
                                                                          {QStringLiteral("ZUJ"), 20}});
            m_tables.push_back(std::move(kompost));
            m_tables.push_back(std::move(obce));
        }
    }
    links.append(Link{"frxSetZarizeniOdpady", "frxSetZarizeniOdpady"});
    links.append(Link{"frxSetZarizeniNakladani", "frxSetZarizeniNakladani"});
    // Each link is allocated on its own, so the raw pointers given to callers and forms stay valid
    // however the vector grows.
    for (const Link& l : links)
        m_links.push_back(
            std::make_unique<TfrxDBDataset>(QString::fromLatin1(l.name), QString::fromLatin1(l.userName)));
}

// The data sets must be freed while m_tables is still filled, since that is how the module's own
// tables are told from attached ones. Pointers got from Report, Dataset or ClientDataSet end with
// the module.
TdmReporty::~TdmReporty() {
    DataModuleDestroy();
    // The print forms go before the links they refer to.
    m_reports.clear();
}

TfrxDBDataset* TdmReporty::Dataset(const QString& pName) const {
    for (const auto& l : m_links)
        if (l->Name.compare(pName, Qt::CaseInsensitive) == 0) return l.get();
    return nullptr;
}

QList<TfrxDBDataset*> TdmReporty::Datasets() const {
    QList<TfrxDBDataset*> out;
    for (const auto& l : m_links) out << l.get();
    return out;
}

// Modules of years before 2021 have no tables, so they return null for every name.
report::MemTable* TdmReporty::ClientDataSet(const QString& pName) const {
    for (const auto& t : m_tables)
        if (t->UserName.compare(pName, Qt::CaseInsensitive) == 0) return t.get();
    return nullptr;
}

// The name is first turned into the module's own spelling, so "REPKOMPOST" and "repKompost" share
// one kept form and one template path. An unknown name gives null, while a known name without a
// template throws.
report::Report* TdmReporty::Report(const QString& pName) {
    QString name;
    for (const QString& n : m_reportNames)
        if (n.compare(pName, Qt::CaseInsensitive) == 0) name = n;
    if (name.isEmpty()) return nullptr;
    if (auto it = m_reports.find(name); it != m_reports.end()) return it->get();
    const QByteArray xml = ZdrojSablon ? ZdrojSablon(m_rok, name) : QByteArray();
    if (xml.isEmpty())
        throw DAerror::Exception(
            QStringLiteral("Šablona tiskové sestavy %1 pro rok %2 není k dispozici.").arg(name).arg(m_rok));
    auto rep = std::make_shared<report::Report>();
    try {
        report::loadTemplate(*rep, xml);
    } catch (const report::Error& e) {
        throw DAerror::Exception(
            QStringLiteral("Šablonu tiskové sestavy %1 pro rok %2 nelze načíst!\r\n\r\n%3")
                .arg(name)
                .arg(m_rok)
                .arg(e.fullText()));
    }
    rep->Stored = true;
    for (const auto& l : m_links) rep->registerDataSource(l.get());
    // The form is kept only once it has loaded, so a failed load leaves nothing behind and the
    // next call tries again.
    m_reports.insert(name, rep);
    return rep.get();
}

// Attaching a data set to a link hands over its ownership: it must come from new and have no other
// owner, unless it is one of m_tables. If three links share one data set, the first pass deletes
// it and the other two only empty their links.
void TdmReporty::DataModuleDestroy() {
    std::set<report::DataSource*> freed;
    for (const auto& l : m_links) {
        report::DataSource* ds = l->DataSet();
        // The link is emptied before the delete, so it does not point at a freed data set.
        l->SetDataSet(nullptr);
        if (!ds || freed.count(ds)) continue;
        freed.insert(ds);
        // The module's own tables are freed with it.
        bool own = false;
        for (const auto& t : m_tables) own = own || t.get() == ds;
        if (!own) {
            try {
                delete ds;
            } catch (...) {
                // Freeing the module: the rest is freed all the same.
            }
        }
    }
}

// There is no module for 2022, so that year gives null; GetCtecka sends version 2022 to the 2021
// reader.
std::unique_ptr<TdmReporty> DS_VytvorDmReporty(int pRok) {
    switch (pRok) {
        case 2015:
            return std::make_unique<TdmReporty2015>();
        case 2016:
            return std::make_unique<TdmReporty2016>();
        case 2017:
            return std::make_unique<TdmReporty2017>();
        case 2018:
            return std::make_unique<TdmReporty2018>();
        case 2019:
            return std::make_unique<TdmReporty2019>();
        case 2020:
            return std::make_unique<TdmReporty2020>();
        case 2021:
            return std::make_unique<TdmReporty2021>();
        case 2023:
            return std::make_unique<TdmReporty2023>();
        case 2024:
            return std::make_unique<TdmReporty2024>();
        default:
            return nullptr;
    }
}
