#include "clJsonSerializerBase.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "DAFormatSettings.h"

namespace clJsonSerializerBase {

// --- Conversion methods ------------------------------------------------------------

double TJsonClass::p_ToFloat(const QString& pValue) {
    QString t = pValue;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    double v = 0;
    if (!DAFormatSettings::TryStrToFloat(t, v))
        throw DAerror::EConvertError(QStringLiteral("'%1' není platné číslo.").arg(pValue));
    return v;
}

QString TJsonClass::p_ToString(double pValue) {
    QString t = DAFormatSettings::FloatToStr(pValue);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

QString TJsonClass::p_ToString(const QDateTime& pValue) {
    const QDateTime local = pValue.toLocalTime();
    const int hours = local.isDaylightTime() ? 2 : 1;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QStringLiteral("+%1:00").arg(hours, 2, 10, QLatin1Char('0'));
}

// --- Helpers -------------------------------------------------------------------------

namespace detail {

QString join(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

void wrongKind(const QString& path, const char* expected) {
    throw EJsonError(QStringLiteral("Chybná hodnota klíče '%1' v datech JSON: očekáváno %2.")
                         .arg(path, QString::fromUtf8(expected)));
}

double readNumber(const QJsonValue& v, const QString& path) {
    if (v.isNull() || v.isUndefined()) return NaN;
    if (v.isDouble()) return v.toDouble();
    if (v.isString()) {
        try {
            return TJsonClass::p_ToFloat(v.toString());
        } catch (const DAerror::EConvertError&) {
            // Not a number: the error of the wrong kind follows.
        }
    }
    wrongKind(path, "číslo");
}

qint64 readInteger(const QJsonValue& v, const QString& path) {
    if (v.isNull() || v.isUndefined()) return 0;
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return static_cast<qint64>(d);
    } else if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok) return n;
    }
    wrongKind(path, "celé číslo");
}

bool readBool(const QJsonValue& v, const QString& path) {
    if (v.isNull() || v.isUndefined()) return false;
    if (v.isBool()) return v.toBool();
    if (v.isString()) {
        const QString s = v.toString().trimmed().toLower();
        if (s == QLatin1String("true")) return true;
        if (s == QLatin1String("false")) return false;
    }
    wrongKind(path, "logická hodnota");
}

QStringList readStrings(const QJsonValue& v, const QString& path) {
    QStringList out;
    if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (const QJsonValue& e : a) {
            if (e.isObject() || e.isArray()) wrongKind(path, "pole textů");
            out << ValueText(e);
        }
        return out;
    }
    if (v.isObject()) wrongKind(path, "pole textů");
    out << ValueText(v);
    return out;
}

QJsonValue rawValue(const QString& text, const QString& path) {
    QJsonParseError err;
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray("[") + text.toUtf8() + "]", &err);
    if (err.error != QJsonParseError::NoError || !d.isArray() || d.array().size() != 1)
        throw EJsonError(QStringLiteral("Hodnota klíče '%1' není platná hodnota JSON.").arg(path));
    return d.array().at(0);
}

}  // namespace detail

QString ValueText(const QJsonValue& v) {
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = v.toDouble();
        if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Undefined: break;
    }
    return QString();
}

// --- Serialiser ----------------------------------------------------------------------

QJsonObject ToJsonObject(const TJsonClass& pObject) {
    const TJsonFields& fields = pObject.JsonFields();
    if (fields.empty()) throw EJsonError(QStringLiteral("The object is not serializable"));
    QJsonObject j;
    for (const TJsonField& f : fields) f.Write(pObject, j);
    return j;
}

QString ToJson(const TJsonClass& pObject, bool pIndented) {
    return QString::fromUtf8(QJsonDocument(ToJsonObject(pObject))
                                 .toJson(pIndented ? QJsonDocument::Indented : QJsonDocument::Compact));
}

void FromJsonObject(const QJsonObject& pJson, TJsonClass& pObject, const QString& pPath) {
    for (const TJsonField& f : pObject.JsonFields()) {
        const auto it = pJson.constFind(f.Key);
        if (it == pJson.constEnd()) continue;
        f.Read(pObject, it.value(), pPath);
    }
}

void CheckJsonCost(const QByteArray& pText) {
    // One pass over the text: strings skipped (their escapes with them), the depth of the
    // arrays and objects, and those of them that hold something.
    int depth = 0;
    bool opened = false;  // the last token opened an array or object
    qsizetype holding = 0;
    const qsizetype allowed = MaxJsonFreeContainers + pText.size() / JsonBytesPerContainer;
    const auto position = [&pText](qsizetype at) { return QString::fromUtf8(pText.left(at)).size() + 1; };
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const char c = pText[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (opened && c != ']' && c != '}' && ++holding > allowed)
            throw EJsonError(QStringLiteral("Data JSON obsahují příliš mnoho neprázdných polí a objektů (více než %1 "
                                            "na %2 bajtů, pozice %3); nebyla načtena.")
                                 .arg(allowed)
                                 .arg(pText.size())
                                 .arg(position(i)));
        opened = false;
        if (c == '"') {
            for (++i; i < pText.size() && pText[i] != '"'; ++i)
                if (pText[i] == '\\') ++i;
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth)
                throw EJsonError(QStringLiteral("Data JSON jsou vnořena hlouběji než do %1 úrovní (pozice %2); "
                                                "nebyla načtena.")
                                     .arg(MaxJsonDepth)
                                     .arg(position(i)));
            opened = true;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        }
    }
}

QJsonValue ParseJson(const QByteArray& pText) {
    CheckJsonCost(pText);
    QJsonParseError err;
    const QJsonDocument d = QJsonDocument::fromJson(pText, &err);
    if (err.error != QJsonParseError::NoError) {
        // The position as a character count of the text (the parser counts bytes).
        const qsizetype chars = QString::fromUtf8(pText.left(err.offset)).size();
        throw EJsonError(QStringLiteral("Chybný formát JSON na pozici %1: %2.")
                             .arg(chars + 1)
                             .arg(err.errorString()));
    }
    if (d.isArray()) return d.array();
    return d.object();
}

void FromJson(const QByteArray& pText, TJsonClass& pObject) {
    if (pText.trimmed().isEmpty()) throw EJsonError(QStringLiteral("Data JSON jsou prázdná."));
    const QJsonValue v = ParseJson(pText);
    if (!v.isObject()) throw EJsonError(QStringLiteral("Data JSON neobsahují objekt."));
    FromJsonObject(v.toObject(), pObject);
}

void FromJson(const QString& pText, TJsonClass& pObject) { FromJson(pText.toUtf8(), pObject); }

void FromJsonWrapped(const QByteArray& pText, const QString& pKey, TJsonClass& pObject) {
    const QByteArray t = pText.trimmed();
    const QJsonValue v = t.isEmpty() ? QJsonValue(QJsonArray()) : ParseJson(t);
    QJsonObject root;
    root.insert(pKey, v);
    FromJsonObject(root, pObject);
}

}  // namespace clJsonSerializerBase
