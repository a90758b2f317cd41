// uDs2021_kompostarna: the composting report of the 2021 edition (postcodes as integers).
#pragma once

#include "uDSKompostarna.h"

class TDS2021_kompostarna : public TDSKompostarna {
  public:
    TDS2021_kompostarna(const QString& pXmlFile, db::Database* pDb, const QString& pUserLogin,
                        TLogProcedure pLogProcedure)
        : TDSKompostarna(pXmlFile, pDb, pUserLogin, std::move(pLogProcedure), true) {}
};
