/*
 * Binds the JSON keys of the service's messages to the members of the message classes, with one
 * table for each class. JsonFields() builds its table on the first call and then returns a
 * reference to the same static object, so a table describes the class and holds nothing of a
 * single message. Nested messages rely on the tables of their own classes: the report's table
 * leads to its checks, and those lead to their comments.
 */
#include "uZuzu2Json.h"

namespace uZuzu2Json {

using clJsonSerializerBase::TJsonTable;

const TJsonFields& TJsonStavDatoveSady::JsonFields() const {
    using F = TJsonTable<TJsonStavDatoveSady>;
    static const TJsonFields f = {F::Text("stav", &TJsonStavDatoveSady::Stav),
                                  F::Text("datum", &TJsonStavDatoveSady::Datum)};
    return f;
}

const TJsonFields& TJsonDatovaSada::JsonFields() const {
    using F = TJsonTable<TJsonDatovaSada>;
    // StavDatoveSady is created together with its owner, so a freshly constructed data set already
    // has a state object with empty texts.
    static const TJsonFields f = {F::Text("id", &TJsonDatovaSada::Id),
                                  F::Object("stavDatoveSady", &TJsonDatovaSada::StavDatoveSady)};
    return f;
}

const TJsonFields& TJsonKomentare::JsonFields() const {
    using F = TJsonTable<TJsonKomentare>;
    // Both the report and each of its checks hold lists of this class, so a changed key here
    // affects both. Zrusen and Vyporadano are plain texts; no date or flag is made of them here.
    static const TJsonFields f = {
        F::Text("id", &TJsonKomentare::Id),           F::Text("text", &TJsonKomentare::Text),
        F::Text("tvurce", &TJsonKomentare::Tvurce),   F::Text("zrusen", &TJsonKomentare::Zrusen),
        F::Text("kReakci", &TJsonKomentare::KReakci), F::Text("vyporadano", &TJsonKomentare::Vyporadano),
        F::Text("vyporadal", &TJsonKomentare::Vyporadal)};
    return f;
}

void TJsonKontroly::SetUpresneniVysledku(const QString& pValue) {
    // Trimming serves the comparison only: " NULL " becomes an empty text, while " ok " is stored
    // with its spaces. The whole text must match, so "null value" stays as it is.
    m_upresneniVysledku = pValue.trimmed().compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 ? QString() : pValue;
}

const TJsonFields& TJsonKontroly::JsonFields() const {
    using F = TJsonTable<TJsonKontroly>;
    // UpresneniVysledku is bound through its getter and setter, because binding the private field
    // directly would skip the rule that turns "null" into an empty text.
    static const TJsonFields f = {
        F::Text("id", &TJsonKontroly::Id),
        F::Text("cisloKontroly", &TJsonKontroly::CisloKontroly),
        F::Text("zavaznost", &TJsonKontroly::Zavaznost),
        F::Text("typKontroly", &TJsonKontroly::TypKontroly),
        F::Text("vysledek", &TJsonKontroly::Vysledek),
        F::Text("stav", &TJsonKontroly::Stav),
        F::Text("datum", &TJsonKontroly::Datum),
        F::Text("text", &TJsonKontroly::Text),
        F::Text("doporuceni", &TJsonKontroly::Doporuceni),
        F::List("komentare", &TJsonKontroly::Komentare),
        F::Text("upresneniVysledku", &TJsonKontroly::UpresneniVysledku, &TJsonKontroly::SetUpresneniVysledku),
        F::Bool("posledniKomentarCenia", &TJsonKontroly::PosledniKomentarCenia)};
    return f;
}

const TJsonFields& TJsonClassRoot::JsonFields() const {
    using F = TJsonTable<TJsonClassRoot>;
    // Rok is the one number here; the approval date stays text. Komentare at this level belong to
    // the report itself, apart from those inside each item of Kontroly.
    static const TJsonFields f = {F::Integer("rok", &TJsonClassRoot::Rok),
                                  F::Text("id", &TJsonClassRoot::Id),
                                  F::Text("evidencniCislo", &TJsonClassRoot::EvidencniCislo),
                                  F::Text("stav", &TJsonClassRoot::Stav),
                                  F::Text("datumSchvaleniListu4KU", &TJsonClassRoot::DatumSchvaleniListu4KU),
                                  F::List("komentare", &TJsonClassRoot::Komentare),
                                  F::List("kontroly", &TJsonClassRoot::Kontroly)};
    return f;
}

const TJsonFields& TBadRequestDto::JsonFields() const {
    using F = TJsonTable<TBadRequestDto>;
    static const TJsonFields f = {F::Text("text", &TBadRequestDto::Text)};
    return f;
}

const TJsonFields& TBadRequestDtoV2Errors::JsonFields() const {
    using F = TJsonTable<TBadRequestDtoV2Errors>;
    // The capital T matters: this form writes "Text" with a list of lines, the first form writes
    // "text" with a single text.
    static const TJsonFields f = {F::Strings("Text", &TBadRequestDtoV2Errors::Text)};
    return f;
}

const TJsonFields& TBadRequestDtoV2::JsonFields() const {
    using F = TJsonTable<TBadRequestDtoV2>;
    // The key "type" goes to the member Typ, so key and member names must not be assumed equal.
    static const TJsonFields f = {F::Text("status", &TBadRequestDtoV2::Status),
                                  F::Text("traceId", &TBadRequestDtoV2::TraceId),
                                  F::Text("title", &TBadRequestDtoV2::Title),
                                  F::Text("type", &TBadRequestDtoV2::Typ),
                                  F::Object("errors", &TBadRequestDtoV2::Errors)};
    return f;
}

}  // namespace uZuzu2Json
