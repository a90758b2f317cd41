// Reading the output of a backup or restore service (internal to platform/db).
//
// The service writes gbak's lines; the outcome is decided from the status of the
// service calls and from the lines themselves: gbak reports its errors as
// "gbak: ERROR:..." lines followed by "gbak:Exiting before completion due to errors",
// and a server may finish the output of a failed run without an error status.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "Db.h"

namespace db::internal {

// One answer of IService::query for isc_info_svc_line.
struct ServiceLineChunk {
    QStringList lines;  // the lines of the answer (normally at most one)
    bool more = false;  // the service may still write: query again
};
ServiceLineChunk parseServiceLines(const unsigned char* buffer, size_t size);

// The error text of a gbak error line ("gbak: ERROR:cannot open ..." -> "cannot open ..."),
// empty for any other line.
QString gbakErrorText(const QString& line);
// True for the line gbak ends a failed run with.
bool isGbakAbortLine(const QString& line);

// Collects the lines and errors of one service run and gives its result.
class ServiceOutcome {
  public:
    void addLine(const QString& line);
    // A service call failed (attach, start, query).
    void fail(const FbError& error);
    void fail(const QString& message);
    bool failed() const;
    ServiceResult result() const;

  private:
    QStringList m_lines;
    QStringList m_gbakErrors;
    bool m_aborted = false;
    QString m_statusText;
    std::vector<intptr_t> m_codes;
    bool m_statusFailed = false;
};

}  // namespace db::internal
