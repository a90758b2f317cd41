// uDSPripravaOdpadu: a plain preparation of the wastes of an export, for programs
// without their own (the command-line driver, the tests, the benchmark). It fills the
// table DS_EXPORT_ODPADY of the database with one row per waste record (ODPEVI) of
// the scope and year, joined with the partner's and the reporter's subject; it
// merges and balances nothing.
#pragma once

#include "uDS2012.h"

// The table the preparation fills, with the columns every export reads.
inline const QString kDSExportOdpady = QStringLiteral("DS_EXPORT_ODPADY");

// Creates the table (committed in a transaction of its own) when it does not exist.
void DS_VytvorTabulkuPripravyOdpadu(db::Database* pDb);
// The preparation as an export event.
TPripravaOdpaduProExport DS_PripravaOdpaduZakladni();
