// uIspopSoap: the reporting portal's SOAP services that the import uses: the report
// list ("hlaseniListService", findByFilter) and the report detail
// ("hlaseniDetailService", getHlaseniDetail and getHlaseniFileData), with the data
// types of their messages (document/literal, UTF-8, SOAP action = the operation's name).
//
// Both services go through the one SOAP client (TSoapClient); its before-post handler
// adds the portal's bearer token. The namespaces lie on the portal's host (a setting,
// IspopSoapHost) under fixed paths; an empty service address selects the service's
// default endpoint on that host. Answers are read by local element names, so an
// answer is understood whatever prefixes it uses.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "SoapClient.h"

class QDomElement;

namespace uIspopSoap {

// The portal's host of the namespaces and default endpoints.
extern QString IspopSoapHost;

// The namespaces of the service descriptions (host + fixed path).
struct TIspopNamespaces {
    static QString List();      // /spravaHlaseni/list/v20120411
    static QString Detail();    // /spravaHlaseni/detail/v20120411
    static QString Common();    // /spravaHlaseni/common/v20120411
    static QString Types();     // /common/v20120309
    static QString WsCommon();  // /wscommon/v20120411
    static QString Document();  // /document/v20110901
};
QString DefaultListEndpoint();    // host + /ispop/ispop-ws/spravaHlaseni/v20120411
QString DefaultDetailEndpoint();  // host on port 443 + /ispop/ispop-ws/spravaHlaseni/v20130221

// --- Answer types -------------------------------------------------------------------

struct AdresaTyp {
    QString ulice, cisloDomovni, cisloOrientacni, zujNazev;
};

struct SubjektTyp {
    QString ispopId, nazev;
    std::optional<AdresaTyp> adresa;  // the first of adresa, adresaVyber, adresaNonIszr, adresaCr
};

struct ProcesZpracovaniTyp {
    QString procesId;
    QString stavHlaseni;  // a name of StavWorkflowCiselnikTyp
};

// One entry of the report list. Enumerations are held by their names.
struct HlaseniListEntryTyp {
    QString cisloDokumentu;
    std::optional<QDateTime> datumPrijetiSpravniRad, datumPodaniSpravniRad;  // UTC
    QString stavDokumentu;
    std::vector<ProcesZpracovaniTyp> procesZpracovaniSeznam;
    QString typDokumentu;
    QString radneDoplnene;
    std::optional<SubjektTyp> ohlasovatel, provozovna;
    QString ohlasovanyRok;  // a decimal
    QString predmet, predmetUi, evidencniCislo;
};

struct HlaseniResultListTyp {
    QString celkovyPocet;
    std::vector<HlaseniListEntryTyp> hlaseniList;
};

struct FileReferenceTyp {
    QString uuidDokumentu;
    QString kategorieDokumentu;  // DOCUMENT_ATTACHMENT, XML_DATA, ORIGINAL, ...
};

struct HlaseniDetailTyp {
    QString cisloDokumentu;
    std::vector<FileReferenceTyp> fileReferenceList;
};

struct FileDataTyp {
    QString fileName, contentType;
    QByteArray data;
};

// --- Request types -------------------------------------------------------------------

struct IntervalTyp {
    QDateTime from, thru;
};

struct HlaseniFilterTyp {
    struct OrderingAndPaging {
        QString page, maxResults, sortingCriterion, order;
    };
    struct Ohlasovatel {
        QString nazev, ic, ispopId, ispopRoleId;
    };
    struct Provozovna {
        QString ispopId;
    };
    std::optional<OrderingAndPaging> orderingAndPaging;
    QString cisloDokumentu, cisloEvidencni;
    std::optional<IntervalTyp> datumPrijetiSystem;
    QStringList stavDokumentuList;
    QString typDokumentu, radneDoplnene, overovatel;
    std::optional<Ohlasovatel> ohlasovatel;
    std::optional<Provozovna> provozovna;
    std::optional<QString> ohlasovanyRok;
    QString predmet;
};

// The request of findByFilter; hlaseniFilter may be absent.
struct hlaseniFilterDto {
    std::unique_ptr<HlaseniFilterTyp> hlaseniFilter;
};

// --- The services ---------------------------------------------------------------------

// Before-post handler of every call (the bearer header).
using TBeforePost = TSoapClient::TBeforePost;

// The SOAP transport of the services: time-outs in ms for connecting, sending and
// receiving, and the before-post handler.
struct THttpRio {
    int TimeoutMs = 300000;
    TBeforePost OnBeforePost;
};

class THlaseniListService {
  public:
    THlaseniListService(const THttpRio& pRio, const QString& pAddress);
    // The answer's result list; nullopt when the answer holds none.
    std::optional<HlaseniResultListTyp> findByFilter(const hlaseniFilterDto& pFilter);

  private:
    TSoapClient m_soap;
};

class THlaseniDetailService {
  public:
    THlaseniDetailService(const THttpRio& pRio, const QString& pAddress);
    std::optional<HlaseniDetailTyp> getHlaseniDetail(const QString& pCisloDokumentu);
    std::optional<FileDataTyp> getHlaseniFileData(const QString& pCisloDokumentu, const QString& pUuidDokumentu);

  private:
    TSoapClient m_soap;
};

// The answer readers (public for the service doubles of the tests).
QByteArray FindByFilterRequest(const hlaseniFilterDto& pFilter);

}  // namespace uIspopSoap
