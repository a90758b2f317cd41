#include "uIspopToken.h"

#include "DAcrzp.h"

namespace uIspopToken {

TIspopTokenSource& IspopTokenSource() {
    // The portal login of the shared token service (IČO 0: IspopIco).
    static TIspopTokenSource s = [](QString& pToken, qint64 pIco) {
        return DAcrzp::CrzpInstance &&
               DAcrzp::CrzpInstance->GetTokenForUse(pToken, DAcrzp::TCrzpLoginType::cltIspop, pIco);
    };
    return s;
}

bool GetIspopTokenForUse(QString& pToken, qint64 pIco) {
    pToken.clear();
    const auto& s = IspopTokenSource();
    return s && s(pToken, pIco) && !pToken.isEmpty();
}

TIspopBeforePost& IspopBeforePostHandler() {
    // The token service's handler; its refusal without a token is the login-credential error.
    static TIspopBeforePost h = [](net::Headers& pHeaders) {
        try {
            return DAcrzp::TDACrzp::PrihlaseniNaHttpRioBeforePost(pHeaders, DAcrzp::TCrzpLoginType::cltIspop, 0);
        } catch (const DAerror::Exception& e) {
            throw ELoginCredendialError(e.message());
        }
    };
    return h;
}

TIspopShowReport& IspopShowReportHandler() {
    static TIspopShowReport h;
    return h;
}

}  // namespace uIspopToken
