#include "uIspopToken.h"

namespace uIspopToken {

TIspopTokenSource& IspopTokenSource() {
    static TIspopTokenSource s;
    return s;
}

bool GetIspopTokenForUse(QString& pToken, qint64 pIco) {
    pToken.clear();
    const auto& s = IspopTokenSource();
    return s && s(pToken, pIco) && !pToken.isEmpty();
}

TIspopBeforePost& IspopBeforePostHandler() {
    static TIspopBeforePost h = [](net::Headers& pHeaders) {
        if (!IspopTokenSource()) return false;
        QString token;
        if (!GetIspopTokenForUse(token, 0))
            throw ELoginCredendialError(QStringLiteral("Uživatel není přihlášen."));
        pHeaders.push_back({"Authorization", ("Bearer " + token).toStdString()});
        return true;
    };
    return h;
}

TIspopShowReport& IspopShowReportHandler() {
    static TIspopShowReport h;
    return h;
}

}  // namespace uIspopToken
