// uFrxDataset: a report dataset of a report data module: the name under which the
// templates know a table (UserName) and the data set attached to it.
//
// The link is the data source the templates see; it shows the rows of the attached
// data set (none while nothing is attached). Attaching does not hand over ownership:
// the data module frees every distinct attached data set once when it is destroyed.
#pragma once

#include <QString>

#include "ReportData.h"

class TfrxDBDataset : public report::DataSource {
  public:
    TfrxDBDataset(const QString& pName, const QString& pUserName);
    ~TfrxDBDataset() override;

    QString Name;  // the component's name ("frxSetOdpBatTab5Sk1")

    report::DataSource* DataSet() const { return m_ds; }
    void SetDataSet(report::DataSource* pDataSet) { m_ds = pDataSet; }
    int RecordCount() const { return m_ds ? m_ds->rowCount() : 0; }
    // A print reaches the attached data set through the link (its detail rows indexed).
    report::DataSource* forwardsTo() const override { return m_ds; }

    QStringList fieldNames() const override;
    int fieldIndex(const QString& field) const override;
    QVariant valueAt(int fieldIndex) const override;
    int rowCount() const override;
    int position() const override;
    void setPosition(int pos) override;

  protected:
    void rawFirst() override;
    void rawNext() override;
    bool rawEof() const override;

  private:
    report::DataSource* m_ds = nullptr;
};
