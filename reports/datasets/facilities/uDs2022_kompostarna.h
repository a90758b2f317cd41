// uDs2022_kompostarna: the composting report of the 2022 edition (postcodes as texts).
#pragma once

#include "uDSKompostarna.h"

class TDS2022_kompostarna : public TDSKompostarna {
  public:
    TDS2022_kompostarna(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                        TLogProcedure pLogProcedure)
        : TDSKompostarna(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure), false) {}
};
