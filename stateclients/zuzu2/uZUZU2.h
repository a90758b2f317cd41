// uZUZU2: the client of the waste-facility system ZUZU2 used by the offices that check
// annual reports: a report's check state, approval of sheet 4, comments and data sets.
//
//     uZUZU2::TZuzu2 z(endpoint);
//     z.IcoUradu = hostSettings.ico;        // the operating authority
//     const QString json = z.HlaseniNacteni("123", true);
//
// Every call blocks, may show the shared wait window and raises DAerror::Exception with
// the user's text when it fails; a change whose request may have reached ZUZU2 without
// an answer (a dropped connection, a cancel, a time-out, a server error) raises
// EZuzu2VysledekNeznamy, never "not sent". Each request carries the bearer token of the
// reporting-portal login, which the token source gives.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "DAerror.h"
#include "uZuzu2Json.h"
#include "uZuzu2MethodDef.h"

namespace uZUZU2 {

using uZuzu2MethodDef::THttpRequestType;
using uZuzu2MethodDef::TZuzu2Method;

// Gives the access token of the reporting-portal login (default IČO); false when there
// is none.
using TZuzu2TokenSource = std::function<bool(QString& pToken)>;
// The source of every new client: the shared token service (DAcrzp::CrzpInstance); tests
// set their own.
TZuzu2TokenSource& Zuzu2TokenSource();

// A change (a comment, an approval, a data set) whose request may have reached ZUZU2
// without a readable answer: whether ZUZU2 did it is unknown, and the text asks the user
// to look it up there.
class EZuzu2VysledekNeznamy : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

struct TZuzu2HttpResponse {
    bool Result = false;  // status 200
    int StatusCode = 0;
    QString Exception;      // text of a transport error
    bool VysledekNeznamy = false;  // the request may have reached ZUZU2, no answer came
    QString ResponseText;   // the body (empty for status 400)
    QString BadRequestText; // the body of a status-400 answer

    void Init() { *this = TZuzu2HttpResponse(); }
    QString GetStatusText(TZuzu2Method pMethod) const;
};

enum class TZuzu2TypEntity { teHlaseni, teKontrola };
QString TypEntityText(TZuzu2TypEntity pTyp);  // "Hlaseni", "Kontrola"

class TZuzu2 {
  public:
    explicit TZuzu2(const QString& pEndpointUrl);

    bool ShowWaitDialog = true;
    // IČO of the operating authority (set by the host program); it chooses the comment role.
    qint64 IcoUradu = 0;
    TZuzu2TokenSource TokenSource;

    QString HlaseniNacteni(const QString& pEvidencniCislo, bool pNoRole);
    void HlaseniNacteniWithDialog(const QString& pEvidencniCislo);
    QString HlaseniSchvalitList4(const QString& pEvidencniCislo, bool pNoRole);
    bool SmazaniKomentare(const QString& pIDKomentare, TZuzu2TypEntity pTypEntity);
    bool VlozeniKomentare(const QString& pIDNadrazenehoZaznamu, const QString& pKomentar,
                          TZuzu2TypEntity pTypEntity, QString& pKomentarID);
    QString VytvoreniDatoveSady(const QString& pTyp, qint64 pIco);
    QString Nastenka();
    QStringList StazeniVsechDatovychSad();
    // nullptr for an empty answer.
    std::unique_ptr<uZuzu2Json::TJsonDatovaSada> StazeniDatoveSady(const QString& pId);
    bool ZneplatneniDatoveSady(const QString& pId);
    // A rejection (400) fills pChybejiciHlaseni with the report numbers its text names
    // (unset when none) and raises all the same.
    bool OdeslaniDatoveSady(const QString& pId, std::optional<QStringList>& pChybejiciHlaseni);
    bool VlozeniHlaseniDoDatoveSady(const QString& pEvidCis, const QString& pIdDatoveSady);

    // The address of a method with its values (each a percent-encoded path segment).
    QString BuildUrl(TZuzu2Method pMethod, const QStringList& pValues) const;
    const TZuzu2HttpResponse& LastResponse() const { return m_last; }
    const QString& LastUrl() const { return m_lastUrl; }

  private:
    QString Call(TZuzu2Method pMethod, const QStringList& pValues, const QString& pBody);
    void Execute(const QString& pUrl, const QString& pBody, TZuzu2Method pMethod, THttpRequestType pKind);

    QString FEndpointUrl;
    QString FToken;
    TZuzu2HttpResponse m_last;
    QString m_lastUrl;
};

}  // namespace uZUZU2
