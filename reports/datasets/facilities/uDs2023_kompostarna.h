// uDs2023_kompostarna: the composting report of the 2023 edition (postcodes as texts).
#pragma once

#include "uDSKompostarna.h"

class TDS2023_kompostarna : public TDSKompostarna {
  public:
    TDS2023_kompostarna(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                        TLogProcedure pLogProcedure)
        : TDSKompostarna(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure), false) {}
};
