// uIspop2ResFunc: the client of the reporting portal's REST API (version 20200202):
// report workflows, detail, attachments, subflows, stored files, the workflow
// transitions, upload and validation. Every request carries the portal's bearer token
// (IČO uIspop2RestDef::IspopIco) and blocks the calling thread.
//
// An operation of a client that is not usable (IspopRestReady) returns its empty result
// and sends nothing; with an empty base address all but the upload also raise. A failed
// request raises DAerror::Exception with a composed Czech text. The caller owns every
// returned object.
#pragma once

#include <QString>
#include <memory>

#include "HttpClasses.h"
#include "uIspop2RestDef.h"

namespace uIspop2ResFunc {

using namespace uIspop2RestDef;

class TIspop2ResFunc {
  public:
    TIspop2ResFunc() = delete;

    static std::unique_ptr<THlaseniWorkflowRootDto> FindByFilter(THlaseniWorkflowFilterDto& pFilter);
    static std::unique_ptr<THlaseniWorkflowDetailDto> FindDetailByFilter(const QString& pId);
    static std::unique_ptr<THlaseniDataDto> GetFileData(const QString& pUuid);
    static std::unique_ptr<TFileDataDto> GetFileMetaDataAndData(const QString& pUuid);
    static std::unique_ptr<THlaseniAttachmentRootDto> GetHlaseniAttachments(const QString& pId);
    static std::unique_ptr<THlaseniSubflowRootDto> GetHlaseniSubflow(const QString& pId);
    // The number of validation errors of the workflow's last attachment; 0 for "", "NAN"
    // or no attachment; -1 when the client is not usable.
    static qint32 GetHlaseniChybyFromWorkflowId(const QString& pId);
    static bool PostHlaseniVerify(THlaseniWorkflowTransitionDataDto& pData);
    static bool PostHlaseniReject(THlaseniWorkflowTransitionDataDto& pData);
    static bool PostHlaseniOdloz(THlaseniWorkflowTransitionDataDto& pData);
    static QString PostHlaseniUpload(const THlaseniUploadDto& pData);
    static std::unique_ptr<THlaseniValidationResultDto> PostHlaseniValidation(const THlaseniDataDto& pData);

    // A prepared request with the portal's headers; nullptr without a token (the user
    // has seen why).
    static std::unique_ptr<HttpClasses::THttpRequest> p_DefHttp();
    // The portal token of IspopIco; empty (after the message) without one.
    static QString GetIspopToken();
    // A workflow id as the addresses carry it ("NAN" when not set).
    static QString IdText(double pId);
};

}  // namespace uIspop2ResFunc
