/*
 * Turns each portal operation into one HTTP exchange: a path becomes a full address, operation()
 * checks the client and obtains a request with the token, send() judges the status, and the answer
 * is read into a new object or a string. Plain JSON queries share getObject(), and the three
 * workflow transitions share transition(). Some methods chain others: a transition first asks for
 * the subflows, and the error count lists the attachments, fetches each file and has it validated.
 * The functions keep no state of their own between calls.
 */
#include "uIspop2ResFunc.h"

#include <QUrl>
#include <cmath>
#include <functional>

#include "DAerror.h"
#include "ZIRiraz.h"
#include "uDAIspop.h"
#include "uIspopToken.h"

namespace uIspop2ResFunc {

namespace {

// The three prefixes begin and end with a slash. address() strips the slashes at the end of the
// base, and callers append their part without a leading one, so exactly one slash stands at each
// joint.
const QString kWorkflow = QStringLiteral("/hlaseni/rest-api/hlaseniWorkflow/v20200202/");
const QString kStorage = QStringLiteral("/hlaseni/rest-api/storage/v20200202/file/");
const QString kHlaseni = QStringLiteral("/hlaseni/rest-api/hlaseni/v20200202/");

// Selects the wording of a failure text and, in operation(), whether an empty service address
// raises: Upload is the one kind that gives an empty result instead.
enum class TZprava { FindByFilter, Upload, Other };

// Encodes an id as a single path segment: "a/b" becomes "a%2Fb", so a slash or question mark
// inside it cannot alter the address. The encoded bytes are ASCII, so the Latin-1 conversion loses
// nothing.
QString segment(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

QString address(const QString& pPath) {
    QString base = IspopRestUrl;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + pPath;
}

// DAerror::Exception carries its text as a QString, which is taken as it is; for other exceptions
// what() is read as UTF-8.
QString message(const std::exception& e) {
    if (const auto* d = dynamic_cast<const DAerror::Exception*>(&e)) return d->message();
    return QString::fromUtf8(e.what());
}

// pMessage may itself be a composed text: when the subflow query inside a transition fails, the
// result names the subflow address first and the transition address last.
QString composed(TZprava pZprava, const QString& pMessage, const QString& pUrl) {
    switch (pZprava) {
        case TZprava::FindByFilter:
            return QStringLiteral("Nastala chyba při odesílání žádosti na ISPOP:\r\n") + pMessage +
                   QStringLiteral("\r\nPožadovaná adresa: ") + pUrl;
        case TZprava::Upload:
            return QStringLiteral("Nastala chyba při odesílání žádosti o HlaseniWorkflowFilter:\r\n") + pMessage;
        default:
            return QStringLiteral("Nastala chyba při odesílání žádosti na ISPOP o:\r\n") + pMessage +
                   QStringLiteral("\r\nPožadovaná adresa: ") + pUrl;
    }
}

// False when the client is not usable (after raising for an empty address).
bool usable(bool pRaiseForEmptyAddress) {
    if (IspopRestReady()) return true;
    // An unready client that does have an address is refused without an exception, and the caller
    // then returns its empty result.
    if (pRaiseForEmptyAddress && IspopRestUrl.isEmpty())
        throw DAerror::Exception(
            QStringLiteral("Nastala chyba při odesílání žádosti do ISPOP:\r\nAdresa služby ISPOP není platná.\r\n") +
            IspopRestUrl);
    return false;
}

// Sends one request; a status outside 200 and pAccepted raises "ERROR: <status> <body>".
// Gives the status.
int send(HttpClasses::THttpRequest& rq, const std::function<bool()>& pSend, std::initializer_list<int> pAccepted) {
    // The request has to run before the status is read. pAccepted is consulted only when pSend
    // gives false: with {201} an upload answered by 201 passes, while a 404 with the body "x"
    // raises "ERROR: 404 x".
    const bool ok = pSend();
    const int status = static_cast<int>(rq.Response()->StatusCode());
    if (!ok && std::find(pAccepted.begin(), pAccepted.end(), status) == pAccepted.end())
        throw DAerror::Exception(QStringLiteral("ERROR: %1 ").arg(status) + rq.Response()->ContentAsString());
    return status;
}

// One operation: the request prepared, pWork run with it, failures composed.
template <class R>
R operation(TZprava pZprava, const QString& pUrl, const std::function<R(HttpClasses::THttpRequest&)>& pWork) {
    // Both checks stand before the try, so what they raise reaches the caller without the composed
    // text. R() is a null pointer, false or an empty string, depending on the operation.
    if (!usable(pZprava != TZprava::Upload)) return R();
    auto rq = TIspop2ResFunc::p_DefHttp();
    if (!rq) return R();
    try {
        // The request is destroyed when operation() returns, so pWork must copy what it needs out
        // of the response.
        return pWork(*rq);
    } catch (const std::exception& e) {
        throw DAerror::Exception(composed(pZprava, message(e), pUrl));
    }
}

// pWrapKey names the JSON member that encloses the object, such as "hlaseniAttachmentRoot"; when
// it is empty, the whole answer is the object. Parsing runs inside operation(), so an exception
// from it is composed just like a failed request.
template <class T>
std::unique_ptr<T> getObject(const QString& pPath, const QString& pWrapKey = QString()) {
    const QString url = address(pPath);
    return operation<std::unique_ptr<T>>(TZprava::Other, url, [&](HttpClasses::THttpRequest& rq) {
        send(rq, [&] { return rq.Get(url); }, {});
        auto r = std::make_unique<T>();
        if (pWrapKey.isEmpty())
            clJsonSerializerBase::FromJson(rq.Response()->Content(), *r);
        else
            clJsonSerializerBase::FromJsonWrapped(rq.Response()->Content(), pWrapKey, *r);
        return r;
    });
}

// Moves the first subflow of the workflow, not the workflow itself. True covers three outcomes:
// the request was sent and accepted, the portal answered 403, or there was no subflow and nothing
// was posted. False comes back when the client is not usable or there is no token.
bool transition(THlaseniWorkflowTransitionDataDto& pData, const QString& pPath) {
    const QString url = address(kWorkflow + pPath);
    return operation<bool>(TZprava::Other, url, [&](HttpClasses::THttpRequest& rq) {
        int status = 0;
        try {
            const auto subflows = TIspop2ResFunc::GetHlaseniSubflow(TIspop2ResFunc::IdText(pData.WorkflowId));
            if (!subflows || subflows->HlaseniSubflowRootList.empty()) return true;
            // This writes into the caller's object, which keeps the subflow id afterwards. A
            // second transition with the same pData would therefore look up the subflows of that
            // subflow. The body is built after this line so that it carries the new id.
            pData.WorkflowId = subflows->HlaseniSubflowRootList.front()->SubflowId;
            const QString body = clJsonSerializerBase::ToJson(pData);
            // With 403 in the list a refusal by the portal is returned as a status instead of
            // raising.
            status = send(rq, [&] { return rq.Post(url, body, QStringLiteral("application/json")); }, {403});
        } catch (...) {
            if (status == 403) return true;
            throw;
        }
        return true;
    });
}

}  // namespace

// NaN stands for an id that is not set. GetHlaseniChybyFromWorkflowId recognises the resulting
// "NAN" and answers 0 without a request for it.
QString TIspop2ResFunc::IdText(double pId) {
    return std::isnan(pId) ? QStringLiteral("NAN") : clJsonSerializerBase::TJsonClass::p_ToString(pId);
}

QString TIspop2ResFunc::GetIspopToken() {
    QString token;
    try {
        // A false result is turned into the same exception type that the call itself may raise, so
        // both end in the one handler below. Exceptions of other types pass on to the caller.
        if (!uIspopToken::GetIspopTokenForUse(token, IspopIco))
            throw uDAIspop::EIspopZpracovaniErrorExeption(QStringLiteral("Nepřihlášeno do CRŽP."));
    } catch (const uDAIspop::EIspopZpracovaniErrorExeption& e) {
        uDAIspop::TIspopImport::DoOnIspopConnectException(true, e, IspopRestUrl);
        // The token was passed by reference and may have been touched before the failure; callers
        // recognise failure only by an empty string.
        token.clear();
    }
    return token;
}

std::unique_ptr<HttpClasses::THttpRequest> TIspop2ResFunc::p_DefHttp() {
    const QString token = GetIspopToken();
    if (token.isEmpty()) return nullptr;
    auto rq = std::make_unique<HttpClasses::THttpRequest>();
    rq->WaitText = QStringLiteral("Probíhá komunikace s ISPOP");
    rq->Headers().AddHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
    rq->Headers().AddHeader(QStringLiteral("Accept-Charset"), QStringLiteral("utf-8"));
    rq->Headers().AddHeader(QStringLiteral("FoldLines"), QStringLiteral("False"));
    return rq;
}

std::unique_ptr<THlaseniWorkflowRootDto> TIspop2ResFunc::FindByFilter(THlaseniWorkflowFilterDto& pFilter) {
    const QString url = address(kWorkflow + QStringLiteral("hlaseni/findByFilter"));
    return operation<std::unique_ptr<THlaseniWorkflowRootDto>>(
        TZprava::FindByFilter, url, [&](HttpClasses::THttpRequest& rq) {
            // The default is written into the caller's filter, so a filter without a limit asks
            // for one record and still has Limit 1 after the call.
            if (!clJsonSerializerBase::IsSet(pFilter.Limit)) pFilter.Limit = 1;
            const QString body = clJsonSerializerBase::ToJson(pFilter);
            send(rq, [&] { return rq.Post(url, body, QStringLiteral("application/json")); }, {});
            auto root = std::make_unique<THlaseniWorkflowRootDto>();
            clJsonSerializerBase::FromJsonWrapped(rq.Response()->Content(), QStringLiteral("hlaseniWorkflowRoot"), *root);
            return root;
        });
}

std::unique_ptr<THlaseniWorkflowDetailDto> TIspop2ResFunc::FindDetailByFilter(const QString& pId) {
    return getObject<THlaseniWorkflowDetailDto>(kWorkflow + QStringLiteral("hlaseni/") + segment(pId) +
                                                QStringLiteral("/detail"));
}

std::unique_ptr<THlaseniDataDto> TIspop2ResFunc::GetFileData(const QString& pUuid) {
    const QString url = address(kStorage + segment(pUuid) + QStringLiteral("/data"));
    return operation<std::unique_ptr<THlaseniDataDto>>(TZprava::Other, url, [&](HttpClasses::THttpRequest& rq) {
        send(rq, [&] { return rq.Get(url); }, {});
        auto r = std::make_unique<THlaseniDataDto>();
        // The body is kept as received, without JSON parsing. PostHlaseniValidation later decodes
        // this same text from Base64.
        r->Data = rq.Response()->ContentAsString();
        return r;
    });
}

std::unique_ptr<TFileDataDto> TIspop2ResFunc::GetFileMetaDataAndData(const QString& pUuid) {
    return getObject<TFileDataDto>(kStorage + segment(pUuid));
}

std::unique_ptr<THlaseniAttachmentRootDto> TIspop2ResFunc::GetHlaseniAttachments(const QString& pId) {
    return getObject<THlaseniAttachmentRootDto>(
        kWorkflow + QStringLiteral("hlaseni/") + segment(pId) + QStringLiteral("/attachments"),
        QStringLiteral("hlaseniAttachmentRoot"));
}

std::unique_ptr<THlaseniSubflowRootDto> TIspop2ResFunc::GetHlaseniSubflow(const QString& pId) {
    return getObject<THlaseniSubflowRootDto>(
        kWorkflow + QStringLiteral("hlaseni/") + segment(pId) + QStringLiteral("/subflows"),
        QStringLiteral("hlaseniSubflowRoot"));
}

qint32 TIspop2ResFunc::GetHlaseniChybyFromWorkflowId(const QString& pId) {
    if (!usable(true)) return -1;
    const QString url = address(kWorkflow + QStringLiteral("hlaseni/") + segment(pId) + QStringLiteral("/subflows"));
    // Asking for the token here ends the method before any request is made; otherwise each of the
    // calls below would fetch it and fail in turn.
    if (GetIspopToken().isEmpty()) return 0;
    if (pId.isEmpty() || pId.compare(QLatin1String("NAN"), Qt::CaseInsensitive) == 0) return 0;
    try {
        qint32 chyby = 0;
        const auto prilohy = GetHlaseniAttachments(pId);
        if (!prilohy) return 0;
        for (const auto& p : prilohy->HlaseniAttachmentRootList) {
            const auto data = GetFileData(p->FileAttachment->FileUuid);
            if (!data) continue;
            const auto vysledek = PostHlaseniValidation(*data);
            // The count is assigned, not added: attachments with 3 and then 0 errors give 0. A
            // file without data is skipped and leaves the previous count standing.
            chyby = vysledek ? static_cast<qint32>(vysledek->ValidationErrorList.size()) : 0;
        }
        return chyby;
    } catch (const std::exception& e) {
        throw DAerror::Exception(composed(TZprava::Other, message(e), url));
    }
}

bool TIspop2ResFunc::PostHlaseniVerify(THlaseniWorkflowTransitionDataDto& pData) {
    return transition(pData, QStringLiteral("transitions/verify"));
}
bool TIspop2ResFunc::PostHlaseniReject(THlaseniWorkflowTransitionDataDto& pData) {
    return transition(pData, QStringLiteral("transitions/reject"));
}
bool TIspop2ResFunc::PostHlaseniOdloz(THlaseniWorkflowTransitionDataDto& pData) {
    return transition(pData, QStringLiteral("transitions/sr/odlozBezpoplatkoveHlaseni"));
}

QString TIspop2ResFunc::PostHlaseniUpload(const THlaseniUploadDto& pData) {
    const QString url = address(kHlaseni + QStringLiteral("upload/upload"));
    return operation<QString>(TZprava::Upload, url, [&](HttpClasses::THttpRequest& rq) {
        const QString body = clJsonSerializerBase::ToJson(pData);
        // Status 201 is accepted beside 200, and the answer's body is handed back as plain text.
        send(rq, [&] { return rq.Post(url, body, QStringLiteral("application/json")); }, {201});
        return rq.Response()->ContentAsString();
    });
}

std::unique_ptr<THlaseniValidationResultDto> TIspop2ResFunc::PostHlaseniValidation(const THlaseniDataDto& pData) {
    const QString url = address(kHlaseni + QStringLiteral("validation/validate"));
    return operation<std::unique_ptr<THlaseniValidationResultDto>>(
        TZprava::Other, url, [&](HttpClasses::THttpRequest& rq) {
            // The service takes the report as XML, so the Base64 text from GetFileData is decoded
            // first; Base64 is ASCII, which makes toLatin1 lossless.
            const QString xml = QString::fromUtf8(ZIRiraz::DA_DecodeBase64(pData.Data.toLatin1()));
            send(rq, [&] { return rq.Post(url, xml, QStringLiteral("text/xml")); }, {202});
            auto r = std::make_unique<THlaseniValidationResultDto>();
            clJsonSerializerBase::FromJson(rq.Response()->Content(), *r);
            return r;
        });
}

}  // namespace uIspop2ResFunc
