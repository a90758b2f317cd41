// report::LoadBudget: what one load of a file written elsewhere (a template, a prepared
// report) may build in memory: a multiple of the file's size plus a constant, each reader's
// own (ReportTemplate.h, ReportEngine.h). The reader charges what it is about to build and
// refuses, with its own sentence around limitText(), once the budget is spent.
//
//   report::LoadBudget budget(file.size(), 16, 32 * 1024 * 1024);
//   if (!budget.charge(width * height * 4))
//       throw report::Error(QStringLiteral("… by v paměti zabrala %1").arg(budget.limitText()));
#pragma once

#include <QString>

namespace report {

class LoadBudget {
  public:
    // `of`: what the bytes are of, as limitText() names it ("souboru").
    LoadBudget(qint64 fileBytes, qint64 perFileByte, qint64 constant, const QString& of = QStringLiteral("souboru"));
    // Charges bytes more; false once the budget is spent (and on every call after).
    bool charge(qint64 bytes);
    qint64 used() const { return m_used; }
    // "více než 1,6 MB (nejvýše 16násobek velikosti souboru a 32,0 MB navíc)"
    QString limitText() const;

  private:
    qint64 m_perFileByte, m_constant, m_limit;
    QString m_of;
    qint64 m_used = 0;
};

}  // namespace report
