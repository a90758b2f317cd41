/*
 * Turns text into addresses for the desktop to open, fills environment variables into text and
 * checks the form of e-mail addresses. The map search flows one way: the address parts are joined
 * into a text, the text becomes a query value, the query becomes a URL, and that URL goes through
 * the same opening function as a file or web address. The shared state is two replaceable globals,
 * the map service address and the open hook, both read anew on each call. The variable expansion
 * and the e-mail checks stand apart from this and use neither global.
 */
#include "DAinet.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace DAinet {

QUrl DA_ShellOpenUrl(const QString& pPath) {
    const QString path = pPath.trimmed();
    if (path.isEmpty()) return QUrl();
    // A scheme of two or more letters; "C:" is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(path).hasMatch()) {
        // An address that does not parse is not refused here: it falls through to the path test
        // and then to the typed-address reading.
        const QUrl url(path, QUrl::TolerantMode);
        if (url.isValid()) return url;
    }
    if (QDir::isAbsolutePath(path) || QFileInfo::exists(path)) {
        return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    }
    return QUrl::fromUserInput(path);
}

TDAShellOpenHook DA_ShellOpenHook;

bool DA_ShellOpen(const QString& pPath) {
    const QUrl url = DA_ShellOpenUrl(pPath);
    // Runs before the hook, so a hook never receives an empty or invalid address.
    if (!url.isValid() || url.isEmpty()) return false;
    if (DA_ShellOpenHook) return DA_ShellOpenHook(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace DAinet

// ---------------------------------------------------------------------------
// Map, environment, e-mail addresses

#include <QProcessEnvironment>
#include <QUrlQuery>

namespace DAinet {

QString DA_MapServiceAddress = QStringLiteral("https://mapy.cz");

QString DA_AddressOnMapText(const QString& pObec, const QString& pUlice, const QString& pPsc) {
    QString obec = pObec;
    const int at = obec.indexOf(QStringLiteral("(nečleněné město)"));
    if (at >= 0) obec.remove(at, QStringLiteral("(nečleněné město)").size());
    obec = obec.trimmed();
    QString text;
    for (const QString& part : {obec, pUlice, pPsc}) {
        if (part.trimmed().isEmpty()) continue;
        // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside an
        // address part is not replaced. "Brno", "" and "602 00" give "Brno, 602 00".
        text = text.isEmpty() ? part : QStringLiteral("%1, %2").arg(text, part);
    }
    return text;
}

QString DA_UrlQueryValue(QString v) {
    // The percent sign must go first: in the other order the "%2B" made from a plus would become
    // "%252B". "5%+1" gives "5%25%2B1".
    v.replace(QLatin1Char('%'), QStringLiteral("%25"));
    v.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    return v;
}

QUrl DA_AddressOnMapUrl(const QString& pObec, const QString& pUlice, const QString& pPsc) {
    const QString text = DA_AddressOnMapText(pObec, pUlice, pPsc);
    if (text.isEmpty()) return QUrl();
    QUrl url(DA_MapServiceAddress);
    // Replaces a path set in DA_MapServiceAddress, as setQuery below does with its query.
    url.setPath(QStringLiteral("/zakladni"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("q"), DA_UrlQueryValue(text));
    url.setQuery(query);
    return url;
}

void DA_ShowAddressOnMap(const QString& pObec, const QString& pUlice, const QString& pPsc) {
    const QUrl url = DA_AddressOnMapUrl(pObec, pUlice, pPsc);
    // DA_ShellOpen parses the text again, so it is passed fully encoded to keep "%25" and "%2B"
    // intact.
    if (!url.isEmpty()) DA_ShellOpen(url.toString(QUrl::FullyEncoded));
}

// Works in a single pass from left to right, so a variable's value that itself contains "$NAME" is
// not expanded again. True means the text was processed, even if nothing in it was replaced.
bool TDASystem::p_ExpandEnvironmentVar(QString& pValue) {
    if (pValue.isEmpty()) return false;
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    static const QRegularExpression var(
        QStringLiteral("%([A-Za-z_][A-Za-z0-9_]*)%|\\$\\{([A-Za-z_][A-Za-z0-9_]*)\\}|\\$([A-Za-z_][A-Za-z0-9_]*)"));
    QString out;
    qsizetype last = 0;
    auto it = var.globalMatch(pValue);
    while (it.hasNext()) {
        const auto m = it.next();
        // Each alternative of the pattern has its own group and a name has at least one character,
        // so the one non-empty group is the name.
        QString name = m.captured(1);
        if (name.isEmpty()) name = m.captured(2);
        if (name.isEmpty()) name = m.captured(3);
        out += pValue.mid(last, m.capturedStart() - last);
        // Tests contains() rather than an empty value: a variable set to nothing disappears from
        // the text, an unset one keeps its written form.
        out += env.contains(name) ? env.value(name) : m.captured(0);
        last = m.capturedEnd();
    }
    out += pValue.mid(last);
    const int zero = int(out.indexOf(QChar(0)));
    // The result ends before the first null character, wherever it came from.
    pValue = zero >= 0 ? out.left(zero) : out;
    return true;
}

namespace {

// Characters allowed unquoted before the "@", apart from the dot, which the state machine handles.
// Codes 128 to 255 pass, so "é" (233) is accepted and "č" (269) is not.
bool isLocalChar(char16_t c) {
    if (c > 255) return false;
    if (c >= 128) return true;
    if (c == '!' || (c >= '#' && c <= '\'') || c == '*' || c == '+' || c == '-' || c == '=' || c == '?') return true;
    if (c >= '0' && c <= '9') return true;
    if (c >= 'A' && c <= 'Z') return true;
    return c >= '^' && c <= '~';
}

bool isLabelChar(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isLabelStartChar(char16_t c) { return isLabelChar(c) || c == '-' || c == '_'; }

}  // namespace

// A state machine over the characters: 0 start, 1 unquoted text, 2 inside quotes, 3 after a
// backslash in quotes, 4 after the closing quote, 5 after a dot before the "@", 6 start of a
// domain label, 7 inside a label, 8 after a hyphen in a label. A character with no transition
// leaves next at -1 and ends the check.
bool DA_IsValidEmail(const QString& pAddress) {
    if (pAddress.isEmpty()) return false;
    int state = 0;
    int labels = 1;
    for (const QChar qc : pAddress) {
        const char16_t c = qc.unicode();
        int next = -1;
        switch (state) {
            case 0:
                if (isLocalChar(c)) next = 1;
                else if (c == '"') next = 2;
                break;
            case 1:
                if (c == '@') next = 6;
                else if (c == '.') next = 5;
                else if (isLocalChar(c)) next = 1;
                break;
            case 2:
                if (c == '\\') next = 3;
                else if (c == '"') next = 4;
                else if (c <= 255 && c != '\r') next = 2;
                break;
            case 3:
                next = 2;
                break;
            case 4:
                if (c == '@') next = 6;
                else if (c == '.') next = 5;
                break;
            case 5:
                if (isLocalChar(c)) next = 1;
                else if (c == '"') next = 2;
                break;
            case 6:
                if (isLabelStartChar(c)) next = 7;
                break;
            case 7:
                if (c == '.') {
                    next = 6;
                    ++labels;
                } else if (c == '-') {
                    next = 8;
                } else if (isLabelChar(c)) {
                    next = 7;
                }
                break;
            case 8:
                if (isLabelChar(c)) next = 7;
                else if (c == '-') next = 8;
                break;
        }
        if (next < 0) return false;
        state = next;
    }
    return state == 7 && labels >= 2 && pAddress.at(pAddress.size() - 2) != QLatin1Char('.');
}

bool DA_CheckEmailList(const QString& pList) {
    QString rest = pList.trimmed().remove(QLatin1Char(' '));
    if (rest.isEmpty()) return false;
    bool valid = false;
    bool anyTaken = false;
    auto isSep = [](QChar c) { return c == QLatin1Char(',') || c == QLatin1Char(';'); };
    do {
        int i = 0;
        while (i < rest.size() && isSep(rest.at(i))) ++i;
        int j = i;
        while (j < rest.size() && !isSep(rest.at(j))) ++j;
        const QString address = rest.mid(i, j - i);
        rest = j < rest.size() ? rest.mid(j + 1) : QString();
        if (!address.isEmpty()) anyTaken = true;
        valid = DA_IsValidEmail(address);
    } while (!rest.isEmpty() && valid);
    return valid && anyTaken;
}

}  // namespace DAinet
