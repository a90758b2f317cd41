/*
 * Talks to the ZUZU2 web service: a public operation picks a method and its values, Call builds
 * the address, obtains a token and has Execute send the request, then turns anything but status
 * 200 into an exception. Execute itself only notes the outcome in m_last, which Call, the
 * diagnostic read and the sending of a data set evaluate afterwards. That shared record makes a
 * client object fit for one call at a time. Operations that create, invalidate or send a data set
 * update the local table only after the service has confirmed the change.
 */
#include "uZUZU2.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <memory>

#include "DAcrzp.h"
#include "DAerror.h"
#include "DAwait.h"
#include "HttpClasses.h"
#include "RIdiro.h"
#include "uDatoveSady.h"
#include "uMHMP.h"

namespace uZUZU2 {

using uZuzu2MethodDef::MethodName;
using uZuzu2MethodDef::TZuzu2MethodClass;

// Returned by reference, so an assignment through it replaces the default that the constructor
// gives to clients.
TZuzu2TokenSource& Zuzu2TokenSource() {
    // The reporting-portal login of the shared token service, default IČO.
    static TZuzu2TokenSource source = [](QString& pToken) {
        // With no service instance the source returns false, which Call reports as an invalid
        // token.
        return DAcrzp::CrzpInstance &&
               DAcrzp::CrzpInstance->GetTokenForUse(pToken, DAcrzp::TCrzpLoginType::cltIspop, 0);
    };
    return source;
}

// These words go into request bodies, so they are part of the protocol and not texts for display.
QString TypEntityText(TZuzu2TypEntity pTyp) {
    return pTyp == TZuzu2TypEntity::teKontrola ? QStringLiteral("Kontrola") : QStringLiteral("Hlaseni");
}

namespace {

// A text as a JSON string literal.
QString jsonString(const QString& s) {
    // The text is wrapped in an array, as a JSON document is built from an array or object.
    // Cutting the first and last byte removes the brackets: ["a"] becomes "a" with its quotes and
    // escapes intact.
    const QByteArray a = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// Removes every double quote, not just the outer pair, which suits ids such as "77".
QString withoutQuotes(QString s) { return s.remove(QLatin1Char('"')); }

// Tries the known forms of a rejection in turn: a single text, then a list of errors, finally the
// body as received. A form that parses but holds no text also leads on to the next one.
QString badRequestText(const QString& pBody) {
    try {
        uZuzu2Json::TBadRequestDto dto;
        clJsonSerializerBase::FromJson(pBody, dto);
        if (!dto.Text.isEmpty()) return dto.Text;
    } catch (const std::exception&) {
        // Not this form of the answer: the next one is tried.
    }
    try {
        uZuzu2Json::TBadRequestDtoV2 dto;
        clJsonSerializerBase::FromJson(pBody, dto);
        QString lines;
        for (const QString& l : dto.Errors->Text) lines += l + QStringLiteral("\r\n");
        // Drops the CR LF added after the last line; a list with nothing in it becomes empty and
        // falls through to the plain body.
        lines = lines.trimmed();
        if (!lines.isEmpty()) return lines;
    } catch (const std::exception&) {
        // Not this form either: the plain text of the answer follows.
    }
    return pBody;
}

// What a change does, as the text of an unknown outcome names it.
QString NazevZmeny(TZuzu2Method pMethod) {
    using M = TZuzu2Method;
    // Each phrase must fit grammatically after "zda došlo k" in the message built by Call. A new
    // changing method without a case here gets the general wording.
    switch (pMethod) {
        case M::imKomentarPost: return QStringLiteral("vložení komentáře");
        case M::imKomentarDel: return QStringLiteral("zrušení komentáře");
        case M::imHlaseniPatch:
        case M::imHlaseniPatchNoRole: return QStringLiteral("schválení listu 4 hlášení");
        case M::imVytvoreniDatoveSady: return QStringLiteral("vytvoření datové sady");
        case M::imZneplatneniDatoveSady: return QStringLiteral("zneplatnění datové sady");
        case M::imOdeslaniDatoveSady: return QStringLiteral("odeslání datové sady");
        case M::imVlozeniDoDatoveSady: return QStringLiteral("vložení hlášení do datové sady");
        default: return QStringLiteral("provedení změny");
    }
}

}  // namespace

// The method matters only for 200 and 404, where the wording names the object concerned; the other
// codes read the same for every call.
QString TZuzu2HttpResponse::GetStatusText(TZuzu2Method pMethod) const {
    using M = TZuzu2Method;
    switch (StatusCode) {
        case 200:
            return pMethod == M::imHlaseniPatch ? QStringLiteral("Úspěšné schválení listu 4 hlášení.")
                                                : QStringLiteral("Dotaz proběhl v pořádku.");
        case 400:
            // Execute fills BadRequestText for status 400 only, and it stays empty when the
            // service gave no reason.
            if (BadRequestText.isEmpty()) return QStringLiteral("Nesprávný požadavek.");
            return QStringLiteral("Chybová hláška systému ZUZU2:\r\n") + badRequestText(BadRequestText);
        case 401:
            return QStringLiteral("Neautorizovaný přístup.");
        case 403:
            return QStringLiteral("Nedostatečné oprávnění. Pro zobrazení se musíte přihlásit jako jiný uživatel.");
        case 404:
            switch (pMethod) {
                case M::imHlaseniGet:
                    return QStringLiteral("Nepodařilo se najít hlášení se zadaným ID.");
                case M::imKomentarDel:
                    return QStringLiteral("Nepodařilo se najít komentář se zadaným ID.");
                case M::imKomentarPost:
                    return QStringLiteral("Nepodařilo se najít entitu/sadu se zadaným ID.");
                case M::imHlaseniPatch:
                    return QStringLiteral("Nepodařilo se najít hlášení se zadaným ID/Evidenčním číslem.");
                case M::imZneplatneniDatoveSady:
                case M::imOdeslaniDatoveSady:
                    return QStringLiteral("Nepodařilo se najít datovou sadu se zadaným ID");
                // The variants without a role end up here too: a missing report read through
                // imHlaseniGetNoRole gives the general text.
                default:
                    return QStringLiteral("Nenalezeno.");
            }
        case 405:
            return QStringLiteral("Pro metodu webové služby byl použit nesprávný typ dotazu.");
        case 500:
            return QStringLiteral("Vnitřní chyba aplikace.");
        default:
            return QStringLiteral("Operace byla dokončena s chybovým kódem %1").arg(StatusCode);
    }
}

TZuzu2::TZuzu2(const QString& pEndpointUrl) : TokenSource(Zuzu2TokenSource()), FEndpointUrl(pEndpointUrl) {}

QString TZuzu2::BuildUrl(TZuzu2Method pMethod, const QStringList& pValues) const {
    const auto def = TZuzu2MethodClass::GetMethodDef(pMethod);
    // A definition whose Method is imNil means that none exists for the requested method.
    if (def.Method == TZuzu2Method::imNil)
        throw DAerror::Exception(QStringLiteral("Není vytvořena definice metody ") + MethodName(pMethod));
    const QString placeholder = QStringLiteral("%s");
    // This check also guarantees that indexOf in the loop below finds a placeholder for each
    // value.
    if (def.UrlPostfix.count(placeholder) != pValues.size())
        throw DAerror::Exception(QStringLiteral("Počet parametrů pro metodu ") + MethodName(pMethod) +
                                 QStringLiteral(" není správný."));
    QString rel;
    qsizetype from = 0;
    for (const QString& v : pValues) {
        // The search runs over the template, not over the text built so far, so a "%s" inside a
        // value is never taken for a placeholder.
        const qsizetype at = def.UrlPostfix.indexOf(placeholder, from);
        rel += def.UrlPostfix.mid(from, at - from);
        // An id is one path segment: "/", "?", "#" and ".." cannot change the address.
        rel += QString::fromLatin1(QUrl::toPercentEncoding(v));
        from = at + placeholder.size();
    }
    rel += def.UrlPostfix.mid(from);
    // Together with the slash added to the base, this gives one separator whether the endpoint is
    // written ".../api" or ".../api/".
    if (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
    QString base = FEndpointUrl;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base + rel;
}

// Expects m_last to be reset and FToken to be set, as Call does. Transport errors are stored and
// not thrown, so that Call can decide between a plain failure and an unknown outcome.
void TZuzu2::Execute(const QString& pUrl, const QString& pBody, TZuzu2Method pMethod, THttpRequestType pKind) {
    using M = TZuzu2Method;
    // A window already opened by a caller is left alone; otherwise it would be closed here in the
    // middle of the caller's work.
    const bool ownWait = ShowWaitDialog && !DAwait::DA_WaitIsShowing();
    if (ownWait) DAwait::DA_WaitShow(QStringLiteral("Probíhá komunikace s ZUZU2..."), QString());
    // Closes the window on every way out of the method, including an exception.
    struct Closer {
        bool on;
        ~Closer() {
            if (on) DAwait::DA_WaitClose();
        }
    } closer{ownWait};

    HttpClasses::THttpRequest rq;
    QString auth = QStringLiteral("Bearer ") + FToken;
    // The role is appended to the token after a space. The NoRole methods send the bare token and
    // otherwise differ only in how results are worded.
    if (pMethod != M::imHlaseniGetNoRole && pMethod != M::imHlaseniPatchNoRole) {
        // The reviewer role applies when both hold: the call adds or removes a comment and the
        // office is the city hall. Reading a report for the same office still uses the verifier
        // role.
        const bool prazskyKomentar = (pMethod == M::imKomentarDel || pMethod == M::imKomentarPost) &&
                                     uMHMP::TMhmp::SubjektIsMagistrat(IcoUradu);
        auth += prazskyKomentar ? QStringLiteral(" ROL_ZUZU2_UZ_RECENZENT_HLASENI_PROD")
                                : QStringLiteral(" ROL_ZUZU2_UZ_OVEROVATEL_HLASENI_PROD");
    }
    rq.Headers().AddHeader(QStringLiteral("Authorization"), auth);
    rq.Headers().AddHeader(QStringLiteral("Content-Type"), QStringLiteral("application/json-patch+json"));
    rq.Headers().AddHeader(QStringLiteral("Accept-Charset"), QStringLiteral("utf-8"));
    rq.Headers().AddHeader(QStringLiteral("FoldLines"), QStringLiteral("False"));
    rq.Headers().AddHeader(QStringLiteral("Cache-Control"), QStringLiteral("no-cache"));
    rq.Headers().AddHeader(QStringLiteral("Pragma"), QStringLiteral("no-cache"));

    try {
        switch (pKind) {
            case THttpRequestType::hrGet:
                m_last.Result = rq.Get(pUrl);
                break;
            case THttpRequestType::hrPost:
                m_last.Result = rq.Post(pUrl, pBody);
                break;
            case THttpRequestType::hrDelete:
                m_last.Result = rq.Delete(pUrl, pBody);
                break;
            case THttpRequestType::hrPatch:
                // Sends no body; pBody has no effect here, nor for a GET.
                m_last.Result = rq.Patch(pUrl);
                break;
            default:
                throw DAerror::Exception(QStringLiteral("Neznámý HTTP prostředek."));
        }
        m_last.StatusCode = static_cast<int>(rq.Response()->StatusCode());
        m_last.ResponseText = rq.Response()->ContentAsString();
        // The body of a rejection moves to its own field, where GetStatusText and
        // OdeslaniDatoveSady look for it, and ResponseText stays reserved for real results.
        if (m_last.StatusCode == 400) {
            m_last.BadRequestText = m_last.ResponseText;
            m_last.ResponseText.clear();
        }
    } catch (const HttpClasses::EHttpError& e) {
        m_last.Exception = e.Detail().isEmpty() ? e.message() : e.message() + QStringLiteral("\r\n") + e.Detail();
        // The transport knows whether the request may have left this machine; Call needs that to
        // word the error for a change.
        m_last.VysledekNeznamy = e.MayHaveReached();
    } catch (const std::exception& e) {
        m_last.Exception = DAerror::Exception(QString::fromUtf8(e.what())).message();
        // The failure may come after a response was received, for instance while its content is
        // read, so its status is kept if there is one.
        if (rq.Response()) m_last.StatusCode = static_cast<int>(rq.Response()->StatusCode());
    }
}

// The order matters: reset, address, definition, token, request. Mistakes in the parameters
// therefore show up before a token is requested.
QString TZuzu2::Call(TZuzu2Method pMethod, const QStringList& pValues, const QString& pBody) {
    // Done before anything can raise. OdeslaniDatoveSady inspects m_last in its handler and would
    // otherwise evaluate the rejection of an earlier call.
    m_last.Init();
    m_lastUrl = BuildUrl(pMethod, pValues);
    const auto def = TZuzu2MethodClass::GetMethodDef(pMethod);
    if (def.HttpRequest == THttpRequestType::hrNil)
        throw DAerror::Exception(QStringLiteral("Neznámý HTTP prostředek metody ") + MethodName(pMethod));
    FToken.clear();
    QString token;
    // No source, a refusal and an empty token all count as not logged in. The token is asked for
    // on each call and not reused from the previous one.
    if (!TokenSource || !TokenSource(token) || token.isEmpty())
        throw DAerror::Exception(QStringLiteral("Neplatný přihlašovací token."));
    FToken = token;
    Execute(m_lastUrl, pBody, pMethod, def.HttpRequest);
    // The token stays in the object only while the request runs. Transport errors end up in
    // m_last, so this line is reached after them too.
    FToken.clear();
    // A server error other than "unavailable" may come after the change was done.
    const bool chybaServeru = m_last.Exception.isEmpty() && m_last.StatusCode >= 500 && m_last.StatusCode != 503;
    // A POST answered with 500 is of unknown outcome, one answered with 503 is a plain failure. A
    // GET is exempt, since repeating a read changes nothing in ZUZU2.
    if (def.HttpRequest != THttpRequestType::hrGet && (m_last.VysledekNeznamy || chybaServeru)) {
        // Execute sets the flag for transport errors only; setting it here makes LastResponse
        // agree with the exception after a server error as well.
        m_last.VysledekNeznamy = true;
        const QString pricina = m_last.Exception.isEmpty() ? m_last.GetStatusText(pMethod) : m_last.Exception;
        throw EZuzu2VysledekNeznamy(
            QStringLiteral("Požadavek mohl být do ZUZU2 doručen, ale odpověď nepřišla. Zkontrolujte v ZUZU2, zda "
                           "došlo k %1, dříve než akci zopakujete.\r\n\r\n%2")
                .arg(NazevZmeny(pMethod), pricina));
    }
    // Comes before the status check, because after a transport error the status may not have been
    // filled in.
    if (!m_last.Exception.isEmpty()) throw DAerror::Exception(m_last.Exception);
    // Only 200 counts as success; any other code, other 2xx codes included, raises.
    if (m_last.StatusCode != 200) throw DAerror::Exception(m_last.GetStatusText(pMethod));
    return m_last.ResponseText;
}

QString TZuzu2::HlaseniNacteni(const QString& pEvidencniCislo, bool pNoRole) {
    return Call(pNoRole ? TZuzu2Method::imHlaseniGetNoRole : TZuzu2Method::imHlaseniGet, {pEvidencniCislo}, {});
}

// A diagnostic read, made with the role. A failure shows just its message, success shows the
// details of the call, and no exception of the call gets past this method.
void TZuzu2::HlaseniNacteniWithDialog(const QString& pEvidencniCislo) {
    try {
        Call(TZuzu2Method::imHlaseniGet, {pEvidencniCislo}, {});
    } catch (const std::exception& e) {
        RIdiro::DA_BoxError(DAerror::Exception(QString::fromUtf8(e.what())).message());
        return;
    }
    const QString text =
        QStringLiteral("Request URL: %1\r\nResponse code: %2\r\nResponse text: %3\r\nException: %4\r\n\r\nResult: %5")
            .arg(m_lastUrl, QString::number(m_last.StatusCode), m_last.GetStatusText(TZuzu2Method::imHlaseniGet),
                 m_last.Exception, m_last.Result ? QStringLiteral("True") : QStringLiteral("False"));
    RIdiro::DA_BoxMemo(text, RIdiro::rsInformace());
}

QString TZuzu2::HlaseniSchvalitList4(const QString& pEvidencniCislo, bool pNoRole) {
    return Call(pNoRole ? TZuzu2Method::imHlaseniPatchNoRole : TZuzu2Method::imHlaseniPatch, {pEvidencniCislo}, {});
}

// There is no false result: a failure leaves as an exception from Call.
bool TZuzu2::SmazaniKomentare(const QString& pIDKomentare, TZuzu2TypEntity pTypEntity) {
    Call(TZuzu2Method::imKomentarDel, {pIDKomentare}, jsonString(TypEntityText(pTypEntity)));
    return true;
}

bool TZuzu2::VlozeniKomentare(const QString& pIDNadrazenehoZaznamu, const QString& pKomentar,
                              TZuzu2TypEntity pTypEntity, QString& pKomentarID) {
    QString komentar = pKomentar;
    // Turns "list" into 'list' before the text is encoded. Backslashes and line breaks are kept
    // and escaped by jsonString.
    komentar.replace(QLatin1Char('"'), QLatin1Char('\''));
    // Here too the single arg call keeps a "%3" typed by the user in the comment as plain text.
    const QString body = QStringLiteral("{\"idHlavnihoZaznamu\":%1,\"text\":%2,\"typKomentare\":%3,\"kReakci\":true}")
                             .arg(jsonString(pIDNadrazenehoZaznamu), jsonString(komentar),
                                  jsonString(TypEntityText(pTypEntity)));
    const QString answer = Call(TZuzu2Method::imKomentarPost, {}, body);
    // The service has accepted the comment, but without its id the caller could not refer to it
    // later. pKomentarID keeps its former value.
    if (answer.isEmpty())
        throw DAerror::Exception(QStringLiteral("Požadavek byl přijat, ale server nevrátil očekávaný výsledek."));
    pKomentarID = withoutQuotes(answer);
    return true;
}

QString TZuzu2::VytvoreniDatoveSady(const QString& pTyp, qint64 pIco) {
    // The IČO is sent as a JSON string: 4711 becomes "ico":"4711".
    const QString body = QStringLiteral("{\"typDatoveSady\":%1,\"ico\":%2}")
                             .arg(jsonString(pTyp), jsonString(QString::number(pIco)));
    const QString id = withoutQuotes(Call(TZuzu2Method::imVytvoreniDatoveSady, {}, body));
    // The local row is keyed by the id from the service, so without an id there is nothing to
    // record and the caller gets an empty text.
    if (!id.isEmpty()) uDatoveSady::TDatoveSady::UlozeniNoveDatoveSady(id, pTyp, pIco);
    return id;
}

QString TZuzu2::Nastenka() { return Call(TZuzu2Method::imNastenka, {}, {}); }

QStringList TZuzu2::StazeniVsechDatovychSad() {
    QString text = Call(TZuzu2Method::imStazeniVsechDatovychSad, {}, {});
    // The array is taken apart as text: brackets off, split at commas, quotes removed. This holds
    // as long as the ids contain none of these characters.
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    QStringList ids;
    const auto items = RIdiro::DA_SplitToList(text, QLatin1Char(','));
    if (!items) return ids;
    // Trims twice, for spaces outside the quotes and then for those inside them.
    for (const QString& item : *items) ids << withoutQuotes(item.trimmed()).trimmed();
    return ids;
}

std::unique_ptr<uZuzu2Json::TJsonDatovaSada> TZuzu2::StazeniDatoveSady(const QString& pId) {
    const QString text = Call(TZuzu2Method::imStazeniDatoveSady, {pId}, {});
    // An empty answer is passed on as a null pointer, which callers must test for before use.
    if (text.isEmpty()) return nullptr;
    auto ds = std::make_unique<uZuzu2Json::TJsonDatovaSada>();
    clJsonSerializerBase::FromJson(text, *ds);
    return ds;
}

bool TZuzu2::ZneplatneniDatoveSady(const QString& pId) {
    Call(TZuzu2Method::imZneplatneniDatoveSady, {pId}, QString());
    // Follows the confirmed call, so a refusal leaves the local row active. If this write itself
    // fails, ZUZU2 has already made the change.
    uDatoveSady::TDatoveSady::ZneplatneniDatoveSady(pId);
    return true;
}

// On a rejection the caller gets both the exception and, through pChybejiciHlaseni, the numbers of
// the reports named in it. No value means that none were named.
bool TZuzu2::OdeslaniDatoveSady(const QString& pId, std::optional<QStringList>& pChybejiciHlaseni) {
    pChybejiciHlaseni.reset();
    try {
        Call(TZuzu2Method::imOdeslaniDatoveSady, {pId}, QString());
    } catch (const DAerror::Exception&) {
        // Only a rejection that really arrived is searched; after a transport error there is no
        // text of the service to read.
        if (m_last.StatusCode == 400 && m_last.Exception.isEmpty()) {
            uZuzu2Json::TBadRequestDto dto;
            try {
                clJsonSerializerBase::FromJson(m_last.BadRequestText, dto);
            } catch (const std::exception&) {
                // An answer of another form names no missing reports; the failure goes on below.
            }
            // From 'Chybí hlášení "101", 205 v sadě' the words "101", and 205 remain as numbers
            // after the quotes and comma are removed; the others fail the conversion and are
            // skipped.
            for (const QString& word : dto.Text.split(QLatin1Char(' '))) {
                QString w = word;
                w.remove(QLatin1Char(',')).remove(QLatin1Char('"'));
                bool ok = false;
                const qint64 n = w.trimmed().toLongLong(&ok);
                if (!ok) continue;
                // Created at the first number found, so the caller never sees a list that is
                // present but empty.
                if (!pChybejiciHlaseni) pChybejiciHlaseni.emplace();
                pChybejiciHlaseni->append(QString::number(n));
            }
        }
        // Rethrows the original exception with its own type, so the error for an unknown outcome
        // reaches the caller unchanged.
        throw;
    }
    uDatoveSady::TDatoveSady::OdeslaniDatoveSady(pId);
    return true;
}

bool TZuzu2::VlozeniHlaseniDoDatoveSady(const QString& pEvidCis, const QString& pIdDatoveSady) {
    // The values must stand in the order of the address: the report first, then the data set. The
    // local table keeps no list of reports, so nothing is recorded there.
    Call(TZuzu2Method::imVlozeniDoDatoveSady, {pEvidCis, pIdDatoveSady}, {});
    return true;
}

}  // namespace uZUZU2
