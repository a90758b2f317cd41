// uTabulkaOdp: the report tables of the producer print forms: in-memory tables of text
// fields of fixed lengths (a longer text is stored cut), one row per printed line, and
// how a form hands its tables to the data module's report-table components.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

#include "ReportData.h"
#include "uFrxDataset.h"

class TTabulkaOdp : public report::MemTable {
  public:
    // The fields (name, length) in their order.
    explicit TTabulkaOdp(const std::vector<std::pair<const char*, int>>& pPole);

    // A new row at the end, being inserted until it is posted.
    void Append();
    void Post() { m_vkladani = false; }
    bool Vkladani() const { return m_vkladani; }
    void SetString(const char* pPole, const QString& pHodnota);
    // The number of posted rows.
    int RecordCount() const { return m_vkladani ? rowCount() - 1 : rowCount(); }

  private:
    bool m_vkladani = false;
};

// Every field of the row being inserted set to the empty text; nothing for a table that
// is only browsed (or none).
void p_VymazHodnotyZaznamu(TTabulkaOdp* pDataSet);

// Attaches the table to the report-table component; the data module frees it from then
// on. The table the component held before is freed when no component of pKomponenty
// holds it any more (the empty table that the fill gave them all).
void DS_PripojTabulku(TfrxDBDataset* pKomponenta, std::unique_ptr<report::MemTable> pTabulka,
                      const QList<TfrxDBDataset*>& pKomponenty);
