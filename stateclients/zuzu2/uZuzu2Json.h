// uZuzu2Json: the messages of the waste-facility system's REST service: the check state
// of a report with its comments and checks, data sets and the two forms of error body.
// Keys are the service's, exact and case-sensitive; values are texts unless noted.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "clJsonSerializerBase.h"
#include "uStavKontrolJson.h"

namespace uZuzu2Json {

using clJsonSerializerBase::TJsonFields;

class TJsonStavDatoveSady : public clJsonSerializerBase::TJsonClass {
  public:
    QString Stav, Datum;
    const TJsonFields& JsonFields() const override;
};

class TJsonDatovaSada : public clJsonSerializerBase::TJsonClass {
  public:
    QString Id;
    std::unique_ptr<TJsonStavDatoveSady> StavDatoveSady = std::make_unique<TJsonStavDatoveSady>();
    const TJsonFields& JsonFields() const override;
};

class TJsonKomentare : public uStavKontrolJson::TJsonClass {
  public:
    QString Id, Text, Tvurce, Zrusen, KReakci, Vyporadano, Vyporadal;
    const TJsonFields& JsonFields() const override;
};

class TJsonKontroly : public uStavKontrolJson::TJsonClass {
  public:
    QString Id, CisloKontroly, Zavaznost, TypKontroly, Vysledek, Stav, Datum, Text, Doporuceni;
    std::vector<std::unique_ptr<TJsonKomentare>> Komentare;
    bool PosledniKomentarCenia = false;
    QString UpresneniVysledku() const { return m_upresneniVysledku; }
    // "null" (trimmed, any case) stores an empty text.
    void SetUpresneniVysledku(const QString& pValue);
    const TJsonFields& JsonFields() const override;

  private:
    QString m_upresneniVysledku;
};

// The check state of a report (the answer of reading a report).
class TJsonClassRoot : public uStavKontrolJson::TJsonClass {
  public:
    int Rok = 0;
    QString Id, EvidencniCislo, Stav, DatumSchvaleniListu4KU;
    std::vector<std::unique_ptr<TJsonKomentare>> Komentare;
    std::vector<std::unique_ptr<TJsonKontroly>> Kontroly;
    const TJsonFields& JsonFields() const override;
};

// Error body, first form: {"text": "..."}.
class TBadRequestDto : public clJsonSerializerBase::TJsonClass {
  public:
    QString Text;
    const TJsonFields& JsonFields() const override;
};

class TBadRequestDtoV2Errors : public clJsonSerializerBase::TJsonClass {
  public:
    QStringList Text;
    const TJsonFields& JsonFields() const override;
};

// Error body, second form: status, trace, title, type and the lines of errors.Text.
class TBadRequestDtoV2 : public clJsonSerializerBase::TJsonClass {
  public:
    QString Status, TraceId, Title, Typ;
    std::unique_ptr<TBadRequestDtoV2Errors> Errors = std::make_unique<TBadRequestDtoV2Errors>();
    const TJsonFields& JsonFields() const override;
};

}  // namespace uZuzu2Json
