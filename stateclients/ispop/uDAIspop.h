// uDAIspop: the reporting-portal (ISPOP) import: report rows from the portal's SOAP list
// entries and REST workflows, the dataset helpers of the import, the report subject,
// the report's state in ZUZU2, the Czech texts of the portal's errors, the connection
// test and the download of reports (one by its registration number, or all of an ORP
// office for a year).
//
// Every operation is a class method of TIspopImport; downloads take the REST road when
// uIspop2RestDef::IspopUseRest is on, else the SOAP services.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "DAerror.h"
#include "uIspopSoap.h"

class TDAZujCache;

namespace db {
class DataSet;
class Query;
}  // namespace db

namespace uIspop2RestDef {
class THlaseniWorkflowDto;
class THlaseniWorkflowRootDto;
}  // namespace uIspop2RestDef

namespace uDAIspop {

// A processing error whose text is shown as it is.
class EIspopZpracovaniErrorExeption : public DAerror::Exception {
  public:
    using DAerror::Exception::Exception;
};

struct TIspopHlaseniHeader {
    QString Ico;
    int Rok = 0;
    QString Nazev, Adresa, EvidCis, Kraj, OrpKod, Provoz;
    QDateTime Datum, IspopPosledniZmena;  // invalid: 0
    QString TypDokumentu, RadneDoplnene, StavHlaseni, StavDokumentu, CisloDokumentu;
    qint64 ProcessId = 0;
    QString Predmet, ZujKod;
    QDateTime Zuzu2DatumSchvaleni;
    QString Zuzu2Stav, EvidCisRadne;

    void Init() { *this = TIspopHlaseniHeader(); }
    QString ZujFromPredmet() const;
    bool UdajeFromPredmet(int& pRok, QString& pIco, QString& pZuj, QString& pProvoz) const;
    void LoadFromQuery(const db::Query& pQry);
};

// The failures of the ZUZU2 state look-ups ("E.Č.: <number>: <message>").
QStringList& Zuzu2ChybyList();

// The portal's enumerations, by name.
const QStringList& StavWorkflowCiselnik();  // 44 names
const QStringList& TypDokumentuCiselnik();  // 33 names

using TSoapRowHandler = std::function<void(db::DataSet&, const uIspopSoap::HlaseniListEntryTyp&)>;
using TRestRowHandler =
    std::function<void(db::DataSet&, const uIspop2RestDef::THlaseniWorkflowDto&, const QString& pZuzu2Url)>;

// The workflows of one ORP, owned by the caller.
using THlaseniWorkflowList = std::vector<std::unique_ptr<uIspop2RestDef::THlaseniWorkflowDto>>;

class TIspopImport {
  public:
    TIspopImport() = delete;

    // --- rows
    static void InsertRecord(db::DataSet& pDs, const uIspopSoap::HlaseniListEntryTyp& pEntry);
    static void InsertRecordRest(db::DataSet& pDs, const uIspop2RestDef::THlaseniWorkflowDto& pHlaseni,
                                 const QString& pZuzu2Url);
    static TIspopHlaseniHeader GetHlaseniHeaderModel(const db::DataSet& pDs,
                                                     const uIspop2RestDef::THlaseniWorkflowDto& pHlaseni,
                                                     const QString& pZuzu2Url);
    static void HlaseniHeaderModelToClientDataset(const TIspopHlaseniHeader& pHeader, db::DataSet& pDs);
    static void AddHlaseni(db::DataSet* pDs, const uIspop2RestDef::THlaseniWorkflowRootDto* pList,
                           const TRestRowHandler& pHandler, const QString& pZuzu2Url);
    static void AddHlaseni(db::DataSet* pDs, const std::vector<uIspopSoap::HlaseniListEntryTyp>* pList,
                           const TSoapRowHandler& pHandler);
    static void ResetDataset(db::DataSet& pDs);
    static bool SortClientDataSet(db::DataSet* pDs, const QString& pFieldName);
    static int StrToStavHlaseni(const QString& pName);
    static int StrToTypDokumentu(const QString& pName);
    static bool PredmetObsahujeList4(const QString& pPredmet);
    static QString GetZujFromPredmet(const QString& pPredmet, TDAZujCache* pCache);

    // --- errors
    static void DoOnIspopConnectException(bool pShowMessages, const std::exception& pException,
                                          const QString& pIspopUrl);
    static void DoOnIspopConnectException(bool pShowMessages, const std::exception& pException,
                                          const QString& pIspopUrl, const QString& pResponse, QString& pOutMessage,
                                          bool& pNeplatnePrihlasovaciUdaje);

    // --- connection test and downloads
    static uIspopSoap::THttpRio CreateHttpRio(const uIspopSoap::TBeforePost& pBeforePost, int pTimeoutMs);
    // The before-post handler of the portal's SOAP calls: the bearer header of the login.
    static void IspopHttpRioBeforePost(net::Headers& pHeaders, net::Settings& pSettings);
    static bool TestSpojeni(const QString& pIspopUrl);
    static bool StahnoutHlaseni(qint32 pEvidCislo, const QString& pIspopUrl, QString& pFilePath);
    static bool StahnoutHlaseniAZobrazitCteckou(qint32 pEvidCislo, const QString& pIspopUrl);
    // nullptr when the portal gave no answer; raises with the Czech text on failure.
    static std::unique_ptr<THlaseniWorkflowList> StahnoutVsechnaHlaseniORP(const QString& pKod, quint16 pRok);
    // Each character but ".", digits and A-Z (any case) becomes "_".
    static QString NormalizeString(const QString& pText);

    // Pages asked for at most by StahnoutVsechnaHlaseniORP (a portal that never ends its
    // pages cannot hold the import); tests lower it.
    static inline int MaxOrpPages = 1000;
};

}  // namespace uDAIspop
