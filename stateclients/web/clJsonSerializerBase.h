// clJsonSerializerBase: the JSON data objects of the REST clients and the one serialiser
// that writes and reads them.
//
// A data class derives from TJsonClass and declares its JSON keys once, in a table
// beside the class (key, kind, member), in the order of its properties:
//
//     class TCatalogDto : public TJsonClass {
//       public:
//         QString Code;
//         double Id = NaN;
//         const TJsonFields& JsonFields() const override;
//     };
//     const TJsonFields& TCatalogDto::JsonFields() const {
//         using F = TJsonTable<TCatalogDto>;
//         static const TJsonFields f = {F::Text("code", &TCatalogDto::Code),
//                                       F::Number("id", &TCatalogDto::Id)};
//         return f;
//     }
//
// Writing (ToJson): a text is a JSON string, left out when empty (a text of the
// property kind is written as the JSON value it holds); a number is left out when it
// is NaN ("not set"); a boolean is written only when true; a nested object is left out
// when there is none and written as {} when none of its members is written; lists and
// arrays are left out when empty. A class without keys cannot be written.
// Reading (FromJson): each key of the table that the JSON object has sets its member
// (texts take any value as text, JSON null as "null"); nested objects and list elements
// are new objects of the member's class; unknown keys are ignored. Malformed JSON and a
// value of the wrong kind raise EJsonError naming the position or the key.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "DAerror.h"

namespace clJsonSerializerBase {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline bool IsSet(double v) { return !std::isnan(v); }

class EJsonError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

class TJsonClass;

// The kind of a key: a text written as a JSON string; a number, boolean, nested object
// (or a text holding a JSON value); a list of objects or texts.
enum class TJsonAttr { String, Property, List };

struct TJsonField {
    QString Key;
    TJsonAttr Attr;
    std::function<void(const TJsonClass&, QJsonObject&)> Write;
    std::function<void(TJsonClass&, const QJsonValue&, const QString& path)> Read;
};
using TJsonFields = std::vector<TJsonField>;

class TJsonClass {
  public:
    virtual ~TJsonClass() = default;
    virtual const TJsonFields& JsonFields() const = 0;

    // "12.5" and "12,5" -> 12.5; raises DAerror::EConvertError for anything else.
    static double p_ToFloat(const QString& pValue);
    // 12.5 -> "12.5" (the program's number format with "." for ",").
    static QString p_ToString(double pValue);
    // XML-schema date-time with the offset +02:00 in daylight-saving time, else +01:00.
    static QString p_ToString(const QDateTime& pValue);
};

// The serialiser.
QJsonObject ToJsonObject(const TJsonClass& pObject);
QString ToJson(const TJsonClass& pObject, bool pIndented = false);
void FromJsonObject(const QJsonObject& pJson, TJsonClass& pObject, const QString& pPath = QString());
// Parses the text (UTF-8) and reads its root object into pObject.
void FromJson(const QByteArray& pText, TJsonClass& pObject);
void FromJson(const QString& pText, TJsonClass& pObject);
// An answer that is a bare JSON array (an empty text counts as an empty array) is read
// as the object {pKey: array}.
void FromJsonWrapped(const QByteArray& pText, const QString& pKey, TJsonClass& pObject);

// Parses a text into a JSON document value; raises EJsonError "Chybný formát JSON ..."
// with the position. The text is checked first (CheckJsonCost).
QJsonValue ParseJson(const QByteArray& pText);

// What parsing builds, counted before it is built, against a budget proportional to the
// text: a value costs the parser JsonValueCost (16) bytes and a string its characters (both
// within a small multiple of the text), but every array or object that holds something
// costs JsonContainerCost of its own (measured: 224 bytes an object of one member, 176 an
// array of one value): "[0]," made 44 times its text. Refused (EJsonError, in Czech, with
// the position) are a text nested deeper than MaxJsonDepth (64; answers nest a few levels)
// and one with more such arrays and objects than one per JsonBytesPerContainer (7) bytes of
// the text, after the first MaxJsonFreeContainers (8192): a document then takes at most
// JsonContainerCost / JsonBytesPerContainer (32) bytes a byte of its text for its
// containers, JsonValueCost / 2 (8) for its values, and MaxJsonFreeContainers ×
// JsonContainerCost (1.8 MB). Every reader of an answer of a service calls it (ParseJson does).
inline constexpr int MaxJsonDepth = 64;
inline constexpr qsizetype JsonBytesPerContainer = 7;
inline constexpr qsizetype MaxJsonFreeContainers = 8192;
inline constexpr qsizetype JsonContainerCost = 224;
inline constexpr qsizetype JsonValueCost = 16;
// What a document that passed the check takes at most: JsonBudgetPerTextByte bytes a byte
// of its text (its containers and its values) and JsonBudgetConstant (the free containers).
inline constexpr qsizetype JsonBudgetPerTextByte =
    (JsonContainerCost + JsonBytesPerContainer - 1) / JsonBytesPerContainer + JsonValueCost / 2;
inline constexpr qsizetype JsonBudgetConstant = MaxJsonFreeContainers * JsonContainerCost;
void CheckJsonCost(const QByteArray& pText);

// The text of any JSON value as a text member reads it.
QString ValueText(const QJsonValue& pValue);

namespace detail {
[[noreturn]] void wrongKind(const QString& path, const char* expected);
QString join(const QString& path, const QString& key);
double readNumber(const QJsonValue& v, const QString& path);
qint64 readInteger(const QJsonValue& v, const QString& path);
bool readBool(const QJsonValue& v, const QString& path);
QStringList readStrings(const QJsonValue& v, const QString& path);
QJsonValue rawValue(const QString& text, const QString& path);
}  // namespace detail

// Table entries of class C.
template <class C>
struct TJsonTable {
    static const C& self(const TJsonClass& o) { return static_cast<const C&>(o); }
    static C& self(TJsonClass& o) { return static_cast<C&>(o); }

    // A text; attr Property writes the text as the JSON value it holds.
    static TJsonField Text(const char* key, QString C::*m, TJsonAttr attr = TJsonAttr::String) {
        const QString k = QString::fromUtf8(key);
        return {k, attr,
                [k, m, attr](const TJsonClass& o, QJsonObject& j) {
                    const QString& v = self(o).*m;
                    if (v.isEmpty()) return;
                    j.insert(k, attr == TJsonAttr::Property ? detail::rawValue(v, k) : QJsonValue(v));
                },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString&) { self(o).*m = ValueText(v); }};
    }
    // A text stored through the class's setter (which may translate it).
    static TJsonField Text(const char* key, QString (C::*get)() const, void (C::*set)(const QString&)) {
        const QString k = QString::fromUtf8(key);
        return {k, TJsonAttr::String,
                [k, get](const TJsonClass& o, QJsonObject& j) {
                    const QString v = (self(o).*get)();
                    if (!v.isEmpty()) j.insert(k, v);
                },
                [set](TJsonClass& o, const QJsonValue& v, const QString&) { (self(o).*set)(ValueText(v)); }};
    }
    // A number held as a float; NaN is "not set".
    static TJsonField Number(const char* key, double C::*m) {
        const QString k = QString::fromUtf8(key);
        return {k, TJsonAttr::Property,
                [k, m](const TJsonClass& o, QJsonObject& j) {
                    const double v = self(o).*m;
                    if (IsSet(v)) j.insert(k, v);
                },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString& path) {
                    self(o).*m = detail::readNumber(v, detail::join(path, k));
                }};
    }
    static TJsonField Integer(const char* key, int C::*m) {
        const QString k = QString::fromUtf8(key);
        return {k, TJsonAttr::Property,
                [k, m](const TJsonClass& o, QJsonObject& j) { j.insert(k, self(o).*m); },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString& path) {
                    const qint64 n = detail::readInteger(v, detail::join(path, k));
                    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
                        detail::wrongKind(detail::join(path, k), "celé číslo v rozsahu 32 bitů");
                    self(o).*m = static_cast<int>(n);
                }};
    }
    static TJsonField Int64(const char* key, qint64 C::*m) {
        const QString k = QString::fromUtf8(key);
        return {k, TJsonAttr::Property,
                [k, m](const TJsonClass& o, QJsonObject& j) { j.insert(k, self(o).*m); },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString& path) {
                    self(o).*m = detail::readInteger(v, detail::join(path, k));
                }};
    }
    static TJsonField Bool(const char* key, bool C::*m) {
        const QString k = QString::fromUtf8(key);
        return {k, TJsonAttr::Property,
                [k, m](const TJsonClass& o, QJsonObject& j) {
                    if (self(o).*m) j.insert(k, true);
                },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString& path) {
                    self(o).*m = detail::readBool(v, detail::join(path, k));
                }};
    }
    // A nested, owned object.
    template <class T>
    static TJsonField Object(const char* key, std::unique_ptr<T> C::*m) {
        const QString k = QString::fromUtf8(key);
        return {k, TJsonAttr::Property,
                [k, m](const TJsonClass& o, QJsonObject& j) {
                    const auto& p = self(o).*m;
                    if (p) j.insert(k, ToJsonObject(*p));
                },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString& path) {
                    if (v.isNull()) return;
                    const QString here = detail::join(path, k);
                    if (!v.isObject()) detail::wrongKind(here, "objekt");
                    auto fresh = std::make_unique<T>();
                    FromJsonObject(v.toObject(), *fresh, here);
                    self(o).*m = std::move(fresh);
                }};
    }
    // A list of owned objects.
    template <class T>
    static TJsonField List(const char* key, std::vector<std::unique_ptr<T>> C::*m) {
        const QString k = QString::fromUtf8(key);
        return {k, TJsonAttr::List,
                [k, m](const TJsonClass& o, QJsonObject& j) {
                    const auto& list = self(o).*m;
                    if (list.empty()) return;
                    QJsonArray a;
                    for (const auto& e : list)
                        if (e) a.append(ToJsonObject(*e));
                    j.insert(k, a);
                },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString& path) {
                    if (v.isNull()) return;
                    const QString here = detail::join(path, k);
                    if (!v.isArray()) detail::wrongKind(here, "pole");
                    std::vector<std::unique_ptr<T>> fresh;
                    const QJsonArray a = v.toArray();
                    for (qsizetype i = 0; i < a.size(); ++i) {
                        const QString item = QStringLiteral("%1[%2]").arg(here).arg(i);
                        if (!a[i].isObject()) detail::wrongKind(item, "objekt");
                        auto e = std::make_unique<T>();
                        FromJsonObject(a[i].toObject(), *e, item);
                        fresh.push_back(std::move(e));
                    }
                    self(o).*m = std::move(fresh);  // the previous elements are freed
                }};
    }
    // A list (or array) of texts.
    static TJsonField Strings(const char* key, QStringList C::*m, TJsonAttr attr = TJsonAttr::List) {
        const QString k = QString::fromUtf8(key);
        return {k, attr,
                [k, m](const TJsonClass& o, QJsonObject& j) {
                    const QStringList& l = self(o).*m;
                    if (!l.isEmpty()) j.insert(k, QJsonArray::fromStringList(l));
                },
                [k, m](TJsonClass& o, const QJsonValue& v, const QString& path) {
                    if (v.isNull()) return;
                    self(o).*m = detail::readStrings(v, detail::join(path, k));
                }};
    }
};

}  // namespace clJsonSerializerBase
