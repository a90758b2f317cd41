// Errors of the data-access layer: FbError built from the Firebird status, identifier
// check, exact decimals, and the client library entry points.
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include "Cp1250.h"
#include "Db.h"
#include "DbInternal.h"

namespace db {

// ---------------------------------------------------------------------------
// FbError

FbError::FbError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

FbError::FbError(const QString& message, std::vector<intptr_t> codes, int sqlCode, QString sqlState,
                 QString objectName)
    : std::runtime_error(message.toStdString()),
      m_message(message),
      m_codes(std::move(codes)),
      m_sqlCode(sqlCode),
      m_sqlState(std::move(sqlState)),
      m_objectName(std::move(objectName)) {}

intptr_t FbError::gdsCode() const {
    // Codes of the engine facility (335544xxx) first, as the framework compares those.
    for (intptr_t c : m_codes)
        if (c >= 335544320 && c < 335609856) return c;
    return m_codes.empty() ? 0 : m_codes.front();
}

bool FbError::hasCode(intptr_t code) const {
    return std::find(m_codes.begin(), m_codes.end(), code) != m_codes.end();
}

// ---------------------------------------------------------------------------
// Identifiers

bool isValidIdentifier(const QString& name) {
    if (name.isEmpty()) return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (i == 0 ? !letter : !(letter || digit || c == '_' || c == '$')) return false;
    }
    return true;
}

const QString& checkIdentifier(const QString& name) {
    if (!isValidIdentifier(name)) throw FbError(QStringLiteral("Neplatný identifikátor \"%1\"").arg(name));
    return name;
}

// ---------------------------------------------------------------------------
// Decimal

double Decimal::toDouble() const {
    double v = double(value);
    for (int i = 0; i < -scale; ++i) v /= 10.0;
    return v;
}

QString Decimal::toString(QChar decimalSeparator) const {
    const bool negative = value < 0;
    // Magnitude as unsigned, so that the smallest qint64 does not overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude);
    QString out;
    if (scale < 0) {
        const int s = -scale;
        if (digits.size() <= s) digits = QString(s - digits.size() + 1, QLatin1Char('0')) + digits;
        out = digits.left(digits.size() - s) + decimalSeparator + digits.right(s);
    } else {
        out = digits;
        if (magnitude != 0) out += QString(scale, QLatin1Char('0'));
    }
    return negative ? QLatin1Char('-') + out : out;
}

DbObject::~DbObject() = default;

// ---------------------------------------------------------------------------
// Status -> FbError

namespace internal {

Firebird::IMaster* master() {
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Firebird::IUtil* util() {
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

Firebird::IProvider* provider() {
    static Firebird::IProvider* p = master()->getDispatcher();
    return p;
}

namespace {

// Length of the status vector up to and including isc_arg_end.
size_t vectorLength(const intptr_t* v) {
    size_t i = 0;
    while (v[i] != isc_arg_end) {
        switch (v[i]) {
            case isc_arg_cstring:
                i += 3;
                break;
            default:
                i += 2;
                break;
        }
    }
    return i + 1;
}

// Codes whose first string argument names the object (constraint, index, column).
bool namesObject(intptr_t code) {
    switch (code) {
        case isc_foreign_key:
        case isc_unique_key_violation:
        case isc_check_constraint:
        case isc_no_dup:
        case isc_not_valid:
        case isc_not_valid_for:
        case isc_obj_in_use:
            return true;
        default:
            return false;
    }
}

// Codes after which the next string argument is the unknown object's name
// ("Table unknown" / "Column unknown" / "Procedure unknown" ...).
bool precedesUnknownName(intptr_t code) {
    switch (code) {
        case isc_dsql_relation_err:
        case isc_dsql_field_err:
        case isc_dsql_procedure_err:
        case isc_dsql_domain_err:
        case isc_dsql_cursor_err:
        case isc_dsql_table_not_found:
        case isc_dsql_view_not_found:
            return true;
        default:
            return false;
    }
}

// Server texts come in the connection's character set; messages of our databases are
// UTF-8 or WIN1250, and WIN1250 Czech text is practically never valid UTF-8.
QString decodeMessage(const char* data, size_t size) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(data, qsizetype(size)));
    if (!utf8.hasError()) return text;
    return cp1250::decode(data, qsizetype(size));
}

}  // namespace

FbError makeError(const intptr_t* v) {
    std::vector<intptr_t> codes;
    QString objectName;
    bool takeNextString = false;   // after an "unknown object" code
    bool takeFirstOfCode = false;  // directly after a code that names its object
    QString sqlState;
    if (v) {
        for (size_t i = 0; v[i] != isc_arg_end;) {
            const intptr_t kind = v[i];
            if (kind == isc_arg_gds) {
                const intptr_t code = v[i + 1];
                if (code == 0) break;
                codes.push_back(code);
                if (objectName.isEmpty()) {
                    takeFirstOfCode = namesObject(code);
                    if (precedesUnknownName(code)) takeNextString = true;
                }
                i += 2;
                continue;
            }
            if (kind == isc_arg_string || kind == isc_arg_cstring || kind == isc_arg_interpreted) {
                const char* s = kind == isc_arg_cstring ? reinterpret_cast<const char*>(v[i + 2])
                                                        : reinterpret_cast<const char*>(v[i + 1]);
                const size_t n = kind == isc_arg_cstring ? size_t(v[i + 1]) : (s ? std::strlen(s) : 0);
                if (objectName.isEmpty() && s && (takeFirstOfCode || takeNextString) &&
                    kind != isc_arg_interpreted) {
                    // Column names come quoted ("T"."C"): the name without quotes.
                    objectName = decodeMessage(s, n).trimmed().remove(QLatin1Char('"'));
                    takeNextString = false;
                }
                takeFirstOfCode = false;
                i += kind == isc_arg_cstring ? 3 : 2;
                continue;
            }
            if (kind == isc_arg_sql_state) {
                if (const char* s = reinterpret_cast<const char*>(v[i + 1]))
                    sqlState = QString::fromLatin1(s);
                i += 2;
                continue;
            }
            if (kind == isc_arg_warning) break;  // warnings are not part of the error
            if (kind != isc_arg_number) takeFirstOfCode = false;
            i += 2;
        }
    }

    // Text, SQLCODE and SQLSTATE from a status vector copy of our own.
    QString message;
    int sqlCode = 0;
    if (v && v[0] != isc_arg_end) {
        const size_t len = vectorLength(v);
        std::vector<ISC_STATUS> vec(v, v + len);
        sqlCode = int(isc_sqlcode(vec.data()));
        if (sqlState.isEmpty()) {
            char state[6] = {};
            fb_sqlstate(state, vec.data());
            sqlState = QString::fromLatin1(state, qsizetype(strnlen(state, 5)));
        }
        Firebird::IStatus* st = master()->getStatus();
        st->setErrors(v);
        std::vector<char> buf(4096);
        const unsigned n = util()->formatStatus(buf.data(), unsigned(buf.size()), st);
        st->dispose();
        message = decodeMessage(buf.data(), std::min<size_t>(n, buf.size())).trimmed();
    }
    if (message.isEmpty()) message = QStringLiteral("Neznámá chyba databáze");
    return FbError(message, std::move(codes), sqlCode, sqlState, objectName);
}

FbError makeError(Firebird::IStatus* status) {
    return makeError(status ? status->getErrors() : nullptr);
}

void raise(Firebird::IStatus* status) {
    throw makeError(status);
}

void check(Firebird::IStatus* status) {
    if (status && (status->getState() & Firebird::IStatus::STATE_ERRORS)) raise(status);
}

StatusGuard::StatusGuard() : BaseStatusWrapper(master()->getStatus()) {}
StatusGuard::~StatusGuard() {
    status->dispose();
}

QuietStatus::QuietStatus() : BaseStatusWrapper(master()->getStatus()) {}
QuietStatus::~QuietStatus() {
    status->dispose();
}

}  // namespace internal
}  // namespace db
