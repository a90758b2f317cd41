// ReportData: where bands take their rows from.
//
// A DataSource is a cursor over rows with named fields. The report refers to it by its
// UserName. A source may follow a master source: it then shows only the rows whose
// DetailField equals the master's current MasterField (compared as text). Two
// sources come with the layer: MemTable, the in-memory table that the print forms fill
// (a db::DataSet in memory mode), and DataSetSource over any db::DataSet.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace db {
class DataSet;
}

namespace report {

class DataSource {
  public:
    virtual ~DataSource();

    QString UserName;

    // Master-detail: this source shows the rows matching the master's current row.
    void setMaster(DataSource* master, const QString& masterField, const QString& detailField);
    DataSource* master() const { return m_master; }

    // Where a print starts: the first row, or the row the cursor is on.
    enum class RangeBegin { First, Current };
    RangeBegin rangeBegin = RangeBegin::First;

    // Navigation through the matching rows.
    void first();
    void next();
    bool eof() const;
    // Moves to the start of the print range (first() or the current matching row).
    void startRange();
    // While a report prepares, the rows of a detail source are found through an index
    // of its detail field (built at the first use): the data do not change meanwhile.
    // The preparation starts and ends every source the report knows and every source
    // that one passes on (forwardsTo), so a detail table behind a link is indexed too.
    void beginPrint();
    void endPrint();
    // The source whose rows this one passes on unchanged (a link that shows a table
    // attached to it), nullptr for a source of its own rows.
    virtual DataSource* forwardsTo() const { return nullptr; }

    QVariant value(const QString& field) const;  // QVariant() for NULL
    bool hasField(const QString& field) const { return fieldIndex(field) >= 0; }
    virtual QStringList fieldNames() const = 0;
    virtual int fieldIndex(const QString& field) const = 0;  // case ignored; -1 when none
    virtual QVariant valueAt(int fieldIndex) const = 0;      // current row
    // Rows without the master filter.
    virtual int rowCount() const = 0;
    // The cursor position, to come back to after a print.
    virtual int position() const = 0;
    virtual void setPosition(int pos) = 0;

  protected:
    virtual void rawFirst() = 0;
    virtual void rawNext() = 0;
    virtual bool rawEof() const = 0;

  private:
    bool matches() const;
    void skipToMatch();
    bool m_printing = false;
    bool m_indexBuilt = false;
    QHash<QString, QVector<int>> m_rowsByKey;  // detail key -> positions
    const QVector<int>* m_run = nullptr;       // rows of the current master row (indexed)
    int m_runPos = 0;
    DataSource* m_master = nullptr;
    QString m_masterField;
    QString m_detailField;
};

struct MemField {
    QString Name;
    int MaxLength = 0;  // texts longer than this are cut when stored; 0: no limit
};

// An in-memory table of the print forms: a thin name for a db::DataSet in memory mode
// whose fields keep any value as given (FieldType::Unknown), with the calls the forms
// use: append rows, set values, an optional unique key.
class MemTable : public DataSource {
  public:
    MemTable();
    explicit MemTable(const QString& userName, const QList<MemField>& fields = {});
    ~MemTable() override;
    MemTable(const MemTable&) = delete;
    MemTable& operator=(const MemTable&) = delete;

    // The data set holding the rows (for grids, indexes, filters, locate).
    db::DataSet& dataSet() const { return *m_ds; }

    void addField(const QString& name, int maxLength = 0);
    QList<MemField> fields() const;
    // A key field whose values must be unique (a unique index of the data set); empty: none.
    void setUniqueKey(const QString& field);
    QString uniqueKey() const { return m_keyField; }

    // A new row at the end; the cursor moves to it.
    int append();
    // Sets a value of the current row; a text is cut to the field's length. A value of
    // the key field already used by another row raises report::Error.
    void setValue(const QString& field, const QVariant& value);
    // Appends a row from values in field order (a repeated key raises report::Error and
    // adds nothing).
    int appendRow(const QVariantList& values);
    // The row holding the key value, -1 when none.
    int findKey(const QVariant& key) const;
    void clearRows();
    // Sorts the rows (texts in Czech order, ignoring case); later rows are appended after them.
    void sortBy(const QString& field, bool descending = false);

    void setRow(int row);  // moves the cursor (no filter)
    int row() const { return position(); }

    QStringList fieldNames() const override;
    int fieldIndex(const QString& field) const override;
    QVariant valueAt(int fieldIndex) const override;
    int rowCount() const override;
    QVariant cell(int row, const QString& field) const;
    int position() const override;
    void setPosition(int pos) override { setRow(pos); }

  protected:
    void rawFirst() override;
    void rawNext() override;
    bool rawEof() const override;

  private:
    std::unique_ptr<db::DataSet> m_ds;
    QString m_keyField;
    bool m_past = false;  // the cursor is past the last row
};

// Rows of a data set of the data layer (its current state; the report never edits it).
class DataSetSource : public DataSource {
  public:
    explicit DataSetSource(db::DataSet* ds = nullptr, const QString& userName = QString());
    void setDataSet(db::DataSet* ds) { m_ds = ds; }
    db::DataSet* dataSet() const { return m_ds; }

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
    db::DataSet* m_ds = nullptr;
};

}  // namespace report
