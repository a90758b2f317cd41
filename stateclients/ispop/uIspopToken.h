// uIspopToken: how the reporting-portal clients get the portal's bearer token and how a
// downloaded report reaches the report reader. Both are settable functions: the
// program (or the token service's and the reader's install routines) sets them, tests
// give their own.
#pragma once

#include <QString>
#include <functional>

#include "DAerror.h"
#include "Http.h"

namespace uIspopToken {

// The login-credential error: the user is not logged in at the identity provider.
class ELoginCredendialError : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

// The access token of the portal login for that IČO (0: the default IČO); false when
// there is none even after the login was offered. Default: the shared token service.
using TIspopTokenSource = std::function<bool(QString& pToken, qint64 pIco)>;
TIspopTokenSource& IspopTokenSource();
bool GetIspopTokenForUse(QString& pToken, qint64 pIco);

// Fills the headers of an outgoing SOAP request with the bearer header of the portal
// login (IČO 0); raises ELoginCredendialError "Uživatel není přihlášen." without a
// token; false when no token service is in use. Default: the token service's
// PrihlaseniNaHttpRioBeforePost.
using TIspopBeforePost = std::function<bool(net::Headers& pHeaders)>;
TIspopBeforePost& IspopBeforePostHandler();

// Shows a downloaded report file in the report reader (as PDF, without the progress
// window); pTarget is the file the shown report is also copied to, empty for none.
using TIspopShowReport = std::function<void(const QString& pFileName, const QString& pTarget)>;
TIspopShowReport& IspopShowReportHandler();

}  // namespace uIspopToken
