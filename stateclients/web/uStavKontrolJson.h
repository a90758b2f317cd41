// uStavKontrolJson: the base of the check-state objects of the waste-facility system:
// the JSON data object with one conversion more.
#pragma once

#include <QDateTime>
#include <QString>

#include "clJsonSerializerBase.h"

namespace uStavKontrolJson {

class TJsonClass : public clJsonSerializerBase::TJsonClass {
  public:
    // An XML-schema date-time text ("2024-03-07T09:05:00+01:00", "...Z", without a
    // zone: UTC) as a UTC date-time; raises DAerror::EConvertError for anything else.
    static QDateTime p_ToDateTime(const QString& pValue);
};

}  // namespace uStavKontrolJson
