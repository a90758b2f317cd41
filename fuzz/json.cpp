// Fuzz target: the JSON answers of the REST clients, read into the data objects the
// clients read them into (clJsonSerializerBase::FromJson and FromJsonWrapped): the
// business register's subject, its statistical register's records and its error answer;
// the waste-facility register's data set, state root and bad-request answers; the
// reporting portal's workflow detail, file data, attachments, sub-flows and result list;
// and the identity provider's token answer with its ID token (TDACrzp::ParseTokenResponse).
// The first byte picks the answer's kind.
#include <exception>
#include <memory>

#include "DAcrzp.h"
#include "DAdunsel.h"
#include "FuzzBoxes.h"
#include "clJsonSerializerBase.h"
#include "uIspop2RestDef.h"
#include "uZuzu2Json.h"

namespace {

template <class T>
void cti(const QByteArray& pText) {
    T o;
    clJsonSerializerBase::FromJson(pText, o);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    nerta_fuzz::StartWithBoxes(argc, argv);
    // The one check of the JSON readers bounds the document (clJsonSerializerBase.h): its
    // containers and its values within their multiples of the text and the free containers;
    // the target's own copies: the input's bytes twice.
    namespace js = clJsonSerializerBase;
    nerta_fuzz::DeclareBudget(js::JsonBudgetPerTextByte + nerta_fuzz::kInputCopies, js::JsonBudgetConstant);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QByteArray text = nerta_fuzz::Bytes(data + 1, size - 1);
    try {
        switch (data[0] % 13) {
            case 0: {
                DAdunsel::TAresSubjektInfo s;
                clJsonSerializerBase::FromJson(text, s);
                (void)s.p_ExistResistraceRes();
                (void)s.p_GetSidloPsc();
                (void)s.p_GetSidloNazevObce();
                (void)s.p_GetSidloNazevUlice();
                break;
            }
            case 1: {
                DAdunsel::TSubjektyRes r;
                clJsonSerializerBase::FromJson(text, r);
                if (r.p_ExistZaznam()) (void)r.p_GetZujDleIco(QStringLiteral("00006947"));
                break;
            }
            case 2: cti<DAdunsel::TAresError>(text); break;
            case 3: cti<uZuzu2Json::TJsonDatovaSada>(text); break;
            case 4: cti<uZuzu2Json::TJsonClassRoot>(text); break;
            case 5: cti<uZuzu2Json::TBadRequestDto>(text); break;
            case 6: cti<uZuzu2Json::TBadRequestDtoV2>(text); break;
            case 7: cti<uIspop2RestDef::THlaseniWorkflowDetailDto>(text); break;
            case 8: cti<uIspop2RestDef::TFileDataDto>(text); break;
            case 9: cti<uIspop2RestDef::THlaseniAttachmentRootDto>(text); break;
            case 10: cti<uIspop2RestDef::THlaseniSubflowRootDto>(text); break;
            case 11: {
                uIspop2RestDef::THlaseniWorkflowRootDto root;
                clJsonSerializerBase::FromJsonWrapped(text, QStringLiteral("hlaseniWorkflowRoot"), root);
                break;
            }
            case 12: {
                // The provider is a closed port on this machine: a token that asks for its
                // keys gets a refused connection, never a real service.
                static DAcrzp::TDACrzp crzp;
                crzp.OnGetEnviAmUrl = [] { return QStringLiteral("https://127.0.0.1:9"); };
                DAcrzp::TTokenConnection e;
                const auto typ = size > 1 && (data[1] & 1) ? DAcrzp::TCrzpLoginType::cltIspop
                                                           : DAcrzp::TCrzpLoginType::cltSepno;
                crzp.ParseTokenResponse(QString::fromUtf8(text), typ, e,
                                        DAcrzp::TIdTokenCheck::Login(QStringLiteral("nonce")));
                break;
            }
        }
    } catch (const DAerror::Exception&) {
        // Refused with its Czech text.
    }
    return 0;
}
