// dReporty: the report data module of one edition year: its print forms (templates
// loaded by component name from the program's resources ":/reporty/<year>/<name>.fr3")
// and its report datasets (links without a data set until a form class attaches one).
//
// A new module is made for every report shown, so every print form starts as its
// template stands. Destroying the module frees every distinct data set attached to its
// links once, even when several links share it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ReportData.h"
#include "ReportModel.h"
#include "uFrxDataset.h"

class TdmReporty {
  public:
    explicit TdmReporty(int pRok);
    virtual ~TdmReporty();
    TdmReporty(const TdmReporty&) = delete;
    TdmReporty& operator=(const TdmReporty&) = delete;

    int Rok() const { return m_rok; }

    // The link of that component name; nil when the module has none.
    TfrxDBDataset* Dataset(const QString& pName) const;
    QList<TfrxDBDataset*> Datasets() const;
    // The print form of that component name, its template loaded at the first call;
    // nil when the module has no such print form. A template that is missing or does
    // not load raises DAerror::Exception.
    report::Report* Report(const QString& pName);
    // The component names of the module's print forms.
    QStringList ReportNames() const { return m_reportNames; }
    // The in-memory tables of the module (2021 on: "setKompost", "setKompostObce").
    report::MemTable* ClientDataSet(const QString& pName) const;

    // Frees the data sets attached to the links (each once; the links are emptied).
    void DataModuleDestroy();

    // Where templates come from: (year, component name) -> template bytes, empty when
    // there is none. By default the program's resources.
    using TZdrojSablon = std::function<QByteArray(int pRok, const QString& pName)>;
    static TZdrojSablon ZdrojSablon;
    static QString SablonaResource(int pRok, const QString& pName);

  private:
    int m_rok;
    std::vector<std::unique_ptr<TfrxDBDataset>> m_links;
    QStringList m_reportNames;
    QMap<QString, std::shared_ptr<report::Report>> m_reports;
    std::vector<std::unique_ptr<report::MemTable>> m_tables;
};

// The modules by year (the same module, each with its own components).
class TdmReporty2015 : public TdmReporty {
  public:
    TdmReporty2015() : TdmReporty(2015) {}
};
class TdmReporty2016 : public TdmReporty {
  public:
    TdmReporty2016() : TdmReporty(2016) {}
};
class TdmReporty2017 : public TdmReporty {
  public:
    TdmReporty2017() : TdmReporty(2017) {}
};
class TdmReporty2018 : public TdmReporty {
  public:
    TdmReporty2018() : TdmReporty(2018) {}
};
class TdmReporty2019 : public TdmReporty {
  public:
    TdmReporty2019() : TdmReporty(2019) {}
};
class TdmReporty2020 : public TdmReporty {
  public:
    TdmReporty2020() : TdmReporty(2020) {}
};
class TdmReporty2021 : public TdmReporty {
  public:
    TdmReporty2021() : TdmReporty(2021) {}
};
class TdmReporty2023 : public TdmReporty {
  public:
    TdmReporty2023() : TdmReporty(2023) {}
};
class TdmReporty2024 : public TdmReporty {
  public:
    TdmReporty2024() : TdmReporty(2024) {}
};

// A new module of that year (2015 to 2021, 2023, 2024); nil for any other year.
std::unique_ptr<TdmReporty> DS_VytvorDmReporty(int pRok);
