// uDSChybaHodnoty: the engine's refusal of one value of an import in Czech.
//
// "string right truncation … expected length 100, actual 255" (a text longer than its
// column) and "numeric value is out of range" (a number such as 1e300) become a Czech
// sentence naming the report file, the column and the value; the engine's text follows
// for support. Any other error text is given back as it is.
#pragma once

#include <QString>

namespace db {
class Query;
}

// pChyba: the engine's text of the failed statement pDotaz (its parameters as set).
QString DS_ChybaHodnoty(const QString& pSoubor, const QString& pChyba, const db::Query& pDotaz);
