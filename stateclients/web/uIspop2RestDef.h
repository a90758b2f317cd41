// uIspop2RestDef: the JSON data objects of the reporting portal's REST API (report
// workflows, states, subflows, documents, attachments, files, validation results,
// catalogues, addresses, legal subjects) and the settings of the portal client.
//
// Every class writes and reads through the serialiser of clJsonSerializerBase; the keys
// of its table are the portal's, exact and case-sensitive. A new object holds all its
// nested objects (so it writes each as at least {}), no list elements, empty texts and
// numbers not set (NaN). An object owns its nested objects and list elements; assigning
// a new list frees the elements of the previous one.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "clJsonSerializerBase.h"

namespace uIspop2RestDef {

using clJsonSerializerBase::NaN;
using clJsonSerializerBase::TJsonClass;
using clJsonSerializerBase::TJsonFields;

// Sole ownership: a class with such a member cannot be copied, only moved or passed by reference
// or pointer. A raw pointer from get() is valid only until the owner is reset, reassigned or
// destroyed.
template <class T>
using Owned = std::unique_ptr<T>;
// The vector holds pointers, so when it grows the elements stay where they are and a raw pointer
// to one remains valid. Elements go in by move or as a temporary, for example
// push_back(New<TCatalogDto>()).
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>>;
// Used as the default initialiser of nested members, so constructing one object builds its whole
// tree. A class must therefore never hold its own type through New, directly or through another
// class, or construction would recurse without end; a list of its own type would be fine, as lists
// start empty.
template <class T>
Owned<T> New() {
    return std::make_unique<T>();
}

// --- Settings of the portal client (set by the host program) -----------------------

extern QString IspopRestUrl;   // base address of the REST API
// IspopRestReady does not look at this one, so the client can count as ready while it is still
// empty.
extern QString IspopKodProg;   // program code of the host program
// Setting this alone is not enough, because IspopRestReady also wants the address and the subject.
// These settings are plain variables without a lock, so set them before other threads read them.
extern bool IspopUseRest;      // the portal is reached through its REST API
// Being a number it loses leading zeros: "00012345" becomes 12345. Ico in the data objects is a
// text that can keep them, so bring both to one form before comparing. Zero counts as usable, -1
// as not set.
extern qint64 IspopIco;        // IČO of the reporting subject; usable when not negative
// IspopUseRest, IspopIco not negative and IspopRestUrl not empty.
bool IspopRestReady();

// --- Catalogue, subject and address objects -----------------------------------------

class TCatalogDto : public TJsonClass {
  public:
    QString Code, Description, FromDate;
    // NaN is unequal to everything, itself included, so test for "not set" with an is-NaN function
    // and never with ==. A double holds whole numbers exactly up to 2^53 = 9007199254740992, which
    // bounds the identifiers that survive here unchanged.
    double Id = NaN;
    QString _Label, ThruDate;
    // Returned by reference, so the table must outlive the call. A member added to the class takes
    // part in reading and writing only once the table names it too.
    const TJsonFields& JsonFields() const override;
};

// The flat form of an address: places are plain texts with their codes in separate members.
// TCzsoAddressDto and TRuianAddressDto hold places as catalogue objects instead, and the three
// share no address base, so none can stand in for another.
class TAddressDto : public TJsonClass {
  public:
    // UliceCpCoObec builds its text from the single parts and never reads Formatted, so changing
    // one does not change the other.
    QString AdresniMistoKod, CastObce, CastObceKod, CisloDomovni, CisloEvidencni, CisloOrientacni,
        CisloPopisne, Formatted;
    double Id = NaN;
    QString MestskaCast, MomcKod, Obec, ObecKod, Psc, Ulice, UliceKod;
    // "Ulice 12/3a, Obec": the house number from "cisloDomovni", else "cisloPopisne", else
    // "cisloEvidencni"; the orientation number after "/" (a blank without a house number).
    QString UliceCpCoObec() const;
    const TJsonFields& JsonFields() const override;
};

class TCzsoAddressDto : public TJsonClass {
  public:
    Owned<TCatalogDto> CastObce = New<TCatalogDto>();
    QString CisloDomovni, CisloEvidencni, CisloOrientacni, CisloPopisne, Formatted, Kraj;
    Owned<TCatalogDto> MestskaCast = New<TCatalogDto>();
    Owned<TCatalogDto> Obec = New<TCatalogDto>();
    Owned<TCatalogDto> Okres = New<TCatalogDto>();
    QString Psc, Ulice, UliceFormatted;
    const TJsonFields& JsonFields() const override;
};

// Unlike the other two address classes it has neither CisloDomovni nor CisloEvidencni, so the
// fallback between house numbers in UliceCpCoObec cannot be carried over as it stands.
class TRuianAddressDto : public TJsonClass {
  public:
    Owned<TCatalogDto> AdresniMisto = New<TCatalogDto>();
    Owned<TCatalogDto> CastObce = New<TCatalogDto>();
    QString CisloOrientacni, CisloPopisne, Formatted;
    Owned<TCatalogDto> Momc = New<TCatalogDto>();
    Owned<TCatalogDto> Obec = New<TCatalogDto>();
    Owned<TCatalogDto> Okres = New<TCatalogDto>();
    QString Psc;
    Owned<TCatalogDto> Ulice = New<TCatalogDto>();
    QString UliceFormatted;
    Owned<TCatalogDto> Vusc = New<TCatalogDto>();
    const TJsonFields& JsonFields() const override;
};

// The short form of a subject, without contact data, addresses or role types. TLegalSubjectDto
// repeats these members rather than inheriting them, so a change to a common member has to be made
// in both.
class TLegalSubjectInfoDto : public TJsonClass {
  public:
    QString ExternalIdentifier, ForeignId, Ico;
    double Id = NaN;
    QString IncorporationDate, IspopId, LastModTime, Name;
    Owned<TCatalogDto> PartyType = New<TCatalogDto>();
    QString RegisteredInIspop, TerminationDate;
    // A bool has no "not set" state: false may mean that the value was never filled in. The
    // numbers, with NaN, can tell the two apart.
    bool Valid = false;
    // Dates are kept as texts throughout and no class here checks them, so a caller that compares
    // or calculates with them has to parse them first and allow for an empty one.
    QString ValidFrom, ValidTo;
    Owned<TCatalogDto> ZrRosLegalForm = New<TCatalogDto>();
    const TJsonFields& JsonFields() const override;
};

class TLegalSubjectDto : public TJsonClass {
  public:
    Owned<TCzsoAddressDto> CzsoAddress = New<TCzsoAddressDto>();
    QString Email, ExternalIdentifier, ForeignId, Ico;
    double Id = NaN;
    QString IncorporationDate;
    QStringList IsdsNamesList;
    QString IspopId, LastModTime, Name;
    Owned<TCatalogDto> PartyType = New<TCatalogDto>();
    QString Phone, RegisteredInIspop;
    Owned<TRuianAddressDto> RuianAddress = New<TRuianAddressDto>();
    // Starts empty, while PartyType and the other nested objects exist from the start. Check the
    // size before taking the first element.
    OwnedList<TCatalogDto> SubjectRoleTypesList;
    QString TerminationDate;
    bool Valid = false;
    QString ValidFrom, ValidTo;
    Owned<TCatalogDto> ZrRosLegalForm = New<TCatalogDto>();
    const TJsonFields& JsonFields() const override;
};

class TProvozovnaInfoDto : public TJsonClass {
  public:
    QString ExternalId, Icp;
    double Id = NaN;
    QString IspopId, LastModTime, Name, ValidFrom, ValidTo;
    const TJsonFields& JsonFields() const override;
};

class TZpracovatelInfoDto : public TJsonClass {
  public:
    QString Email, Name;
    const TJsonFields& JsonFields() const override;
};

// --- Document, attachment and validation objects ------------------------------------

class TDocumentVersionDto : public TJsonClass {
  public:
    bool Applicable = false;
    QString Code, Description, DocumentType, FromDate;
    double Id = NaN;
    QString _Label, ThruDate;
    // A number like the identifiers, so an unset year is NaN; converting that to an integer is
    // undefined in C++, so test it first.
    double Year = NaN;
    const TJsonFields& JsonFields() const override;
};

class TDocumentDataDto : public TJsonClass {
  public:
    double AttachmentCount = NaN;
    QString CisloJednaci, DocumentComment;
    double DocumentDataId = NaN;
    QString DocumentSequenceNumber;
    Owned<TCatalogDto> DocumentType = New<TCatalogDto>();
    Owned<TDocumentVersionDto> DocumentVersion = New<TDocumentVersionDto>();
    QString EvidencniCislo, EvidencniCisloSpisovaSluzba;
    Owned<TCatalogDto> InputClassificationType = New<TCatalogDto>();
    QString Isds;
    const TJsonFields& JsonFields() const override;
};

class TMetaInfoDto : public TJsonClass {
  public:
    QString FormVersion, UserAgent, UserAgentVersion;
    const TJsonFields& JsonFields() const override;
};

class THlaseniMetadataDto : public TJsonClass {
  public:
    QString CisloOzoOpravneni, EmpowermentExternalId;
    Owned<TCatalogDto> Kraj = New<TCatalogDto>();
    Owned<TMetaInfoDto> MetaInfo = New<TMetaInfoDto>();
    Owned<TAddressDto> OhlasovatelAddress = New<TAddressDto>();
    QString Pid;
    double ReportingYear = NaN;
    QString Subject;
    Owned<TAddressDto> SubjectAddress = New<TAddressDto>();
    // Spelt with one "p" here but with two in SupplementingTypeCodeInList of the filter; a text
    // search for one spelling misses the other.
    Owned<TCatalogDto> SuplementingType = New<TCatalogDto>();
    QString ZmocnenecIco;
    const TJsonFields& JsonFields() const override;
};

class TFileAttachmentDto : public TJsonClass {
  public:
    QString FileName, FileUuid;
    const TJsonFields& JsonFields() const override;
};

class THlaseniAttachmentDto : public TJsonClass {
  public:
    QString CreatedDateTime;
    Owned<TCatalogDto> DocumentDataType = New<TCatalogDto>();
    Owned<TFileAttachmentDto> FileAttachment = New<TFileAttachmentDto>();
    const TJsonFields& JsonFields() const override;
};

// A wrapper whose one member is the list. It owns the attachments, so pointers taken from the list
// must not be used after the wrapper is gone; move an element out to keep it longer.
class THlaseniAttachmentRootDto : public TJsonClass {
  public:
    OwnedList<THlaseniAttachmentDto> HlaseniAttachmentRootList;
    const TJsonFields& JsonFields() const override;
};

class THlaseniDataDto : public TJsonClass {
  public:
    QString Data;
    const TJsonFields& JsonFields() const override;
};

class THlaseniValidationErrorDto : public TJsonClass {
  public:
    Owned<TCatalogDto> Category = New<TCatalogDto>();
    QString _Message;
    Owned<TCatalogDto> Severity = New<TCatalogDto>();
    const TJsonFields& JsonFields() const override;
};

// A new result has an empty error list and an empty ValidationStatus, so an empty list alone does
// not show that a validation took place. Look at the status as well.
class THlaseniValidationResultDto : public TJsonClass {
  public:
    OwnedList<THlaseniValidationErrorDto> ValidationErrorList;
    QString ValidationStatus;
    const TJsonFields& JsonFields() const override;
};

// --- Report workflow objects ---------------------------------------------------------

class THlaseniWorkflowStateDto : public TJsonClass {
  public:
    QString StateEnteredDate;
    double StateId = NaN;
    Owned<TCatalogDto> StateType = New<TCatalogDto>();
    // Present even in a new state, so a non-null pointer does not mean that a verifier is known;
    // look at its members, such as Id or Name.
    Owned<TLegalSubjectInfoDto> Verifier = New<TLegalSubjectInfoDto>();
    const TJsonFields& JsonFields() const override;
};

// Costly to build empty: each of the four states brings 5 objects (itself, its type, the verifier
// and the verifier's two catalogue entries), and with the other members one workflow allocates 37
// nested objects. Pass it by reference and avoid creating spare ones.
class THlaseniWorkflowDto : public TJsonClass {
  public:
    QString AuthDateSpravniRad, AuthDateSystem;
    Owned<TCatalogDto> AuthorizationType = New<TCatalogDto>();
    // GetFirstSubflowState tests only whether the pointers are null, not whether the states hold
    // data. In a new workflow all three exist, so it returns this one;
    // CurrentPoplatkoveSubflowState is reached only when this pointer is null, and
    // CurrentDanovyRadSubflowState only when both are.
    Owned<THlaseniWorkflowStateDto> CurrentBezpoplatkoveSubflowState = New<THlaseniWorkflowStateDto>();
    Owned<THlaseniWorkflowStateDto> CurrentDanovyRadSubflowState = New<THlaseniWorkflowStateDto>();
    Owned<THlaseniWorkflowStateDto> CurrentPoplatkoveSubflowState = New<THlaseniWorkflowStateDto>();
    Owned<TCatalogDto> CurrentTag = New<TCatalogDto>();
    // Not considered by GetFirstSubflowState or GetStavHlaseni, which look at the three subflow
    // states alone.
    Owned<THlaseniWorkflowStateDto> CurrentWorkflowState = New<THlaseniWorkflowStateDto>();
    QString DeliveryDate;
    Owned<TDocumentDataDto> DocumentData = New<TDocumentDataDto>();
    Owned<THlaseniMetadataDto> HlaseniMetadata = New<THlaseniMetadataDto>();
    double HlaseniWorkflowId = NaN;
    QString IncomingDateSpravniRad, IncomingDateSystem, LastModTime;
    Owned<TLegalSubjectInfoDto> Ohlasovatel = New<TLegalSubjectInfoDto>();
    Owned<TProvozovnaInfoDto> Provozovna = New<TProvozovnaInfoDto>();
    Owned<TZpracovatelInfoDto> Zpracovatel = New<TZpracovatelInfoDto>();

    // The first subflow state that exists: bezpoplatkové, poplatkové, daňový řád; nullptr
    // when none does.
    THlaseniWorkflowStateDto* GetFirstSubflowState() const;
    // The state type of that subflow state; nullptr when there is none.
    TCatalogDto* GetStavHlaseni() const;
    const TJsonFields& JsonFields() const override;
};

// Close to THlaseniWorkflowDto but not derived from it, so code for one does not accept the other.
// It has no CurrentTag and no subflow helpers, and its number is named WorkflowId instead of
// HlaseniWorkflowId.
class THlaseniWorkflowDetailDto : public TJsonClass {
  public:
    QString AuthDateSpravniRad, AuthDateSystem;
    Owned<TCatalogDto> AuthorizationType = New<TCatalogDto>();
    Owned<THlaseniWorkflowStateDto> CurrentBezpoplatkoveSubflowState = New<THlaseniWorkflowStateDto>();
    Owned<THlaseniWorkflowStateDto> CurrentDanovyRadSubflowState = New<THlaseniWorkflowStateDto>();
    Owned<THlaseniWorkflowStateDto> CurrentPoplatkoveSubflowState = New<THlaseniWorkflowStateDto>();
    Owned<THlaseniWorkflowStateDto> CurrentWorkflowState = New<THlaseniWorkflowStateDto>();
    QString DeliveryDate;
    Owned<TDocumentDataDto> DocumentData = New<TDocumentDataDto>();
    Owned<THlaseniMetadataDto> HlaseniMetadata = New<THlaseniMetadataDto>();
    double WorkflowId = NaN;
    QString IncomingDateSpravniRad, IncomingDateSystem, LastModTime;
    // The full subject with both address objects and the lists, where THlaseniWorkflowDto has the
    // short TLegalSubjectInfoDto in Ohlasovatel.
    Owned<TLegalSubjectDto> Reporter = New<TLegalSubjectDto>();
    Owned<TProvozovnaInfoDto> Provozovna = New<TProvozovnaInfoDto>();
    Owned<TZpracovatelInfoDto> Zpracovatel = New<TZpracovatelInfoDto>();
    const TJsonFields& JsonFields() const override;
};

class THlaseniWorkflowRootDto : public TJsonClass {
  public:
    OwnedList<THlaseniWorkflowDto> HlaseniWorkflowRootList;
    const TJsonFields& JsonFields() const override;
};

// One subflow as a list element with its type given by SubflowHlaseniType, whereas
// THlaseniWorkflowDto has a fixed member for each of three subflow states.
class THlaseniSubflowDto : public TJsonClass {
  public:
    Owned<THlaseniWorkflowStateDto> CurrentState = New<THlaseniWorkflowStateDto>();
    Owned<TCatalogDto> SubflowHlaseniType = New<TCatalogDto>();
    double SubflowId = NaN;
    const TJsonFields& JsonFields() const override;
};

class THlaseniSubflowRootDto : public TJsonClass {
  public:
    OwnedList<THlaseniSubflowDto> HlaseniSubflowRootList;
    const TJsonFields& JsonFields() const override;
};

// --- Filter objects (sent) -----------------------------------------------------------

class TDocumentDataFilterDto : public TJsonClass {
  public:
    QStringList CisloDokumentuInList;
    QString CisloDokumentuLike, CisloJednaciLike;
    QStringList DocumentTypeCodeInList;
    // Stays NaN when the year should not be set; 0 would be an ordinary value, not an empty one.
    double DocumentVersionYear = NaN;
    QString EvidencniCislo, evidencniCisloLike;
    QStringList InputClassTypeCodeInList;
    const TJsonFields& JsonFields() const override;
};

class THlaseniMetadataFilterDto : public TJsonClass {
  public:
    QString CisloOzoOpravneniLike, PidLike;
    double ReportingYear = NaN;
    QString SubjectLike;
    QStringList SupplementingTypeCodeInList;
    const TJsonFields& JsonFields() const override;
};

// The two ends are independent texts and nothing here checks that From is not after Thru. Either
// may stay empty.
class TDateTimeIntervalDto : public TJsonClass {
  public:
    QString From, Thru;
    const TJsonFields& JsonFields() const override;
};

class TOhlasovatelFilterAttributesDto : public TJsonClass {
  public:
    QString IcoOrIdLike, NazevLike, ObecLike, UliceLike;
    const TJsonFields& JsonFields() const override;
};

class TProvozovnaFilterAttributesDto : public TJsonClass {
  public:
    QString IcpLike, KrajLike, NameLike, ObecLike, UliceLike;
    const TJsonFields& JsonFields() const override;
};

class TZpracovatelInfoFilterDto : public TJsonClass {
  public:
    QString EmailLike, NameLike;
    const TJsonFields& JsonFields() const override;
};

class TSortingCriterion : public TJsonClass {
  public:
    // False in a new criterion, so the caller has to set it to get ascending order.
    bool IcpLike = false;  // the "ascending" flag
    QString Criterion;
    const TJsonFields& JsonFields() const override;
};

// Groups the conditions by the object they apply to, each group in its own nested object. The
// nested objects exist from the start, so a caller fills in members directly, for example
// LastModTimeInterval->From, without creating anything.
class THlaseniWorkflowFilterDto : public TJsonClass {
  public:
    QStringList AuthorizationTypeCodeInList;
    QString ChatMessageLike;
    QStringList CurrentStateTypeCodeInList;
    QString CurrentTagCode;
    Owned<TDocumentDataFilterDto> DocumentDataFilter = New<TDocumentDataFilterDto>();
    Owned<THlaseniMetadataFilterDto> HlaseniMetadataFilter = New<THlaseniMetadataFilterDto>();
    // A text here but a double in THlaseniWorkflowDto, so taking it over needs a conversion, and
    // NaN has to be caught before it turns into the text "nan".
    QString HlaseniWorkflowId;
    Owned<TDateTimeIntervalDto> IncomingDateSpravniRadInterval = New<TDateTimeIntervalDto>();
    Owned<TDateTimeIntervalDto> IncomingDateSystemInterval = New<TDateTimeIntervalDto>();
    Owned<TDateTimeIntervalDto> LastModTimeInterval = New<TDateTimeIntervalDto>();
    double Limit = NaN;
    double Offset = NaN;
    Owned<TOhlasovatelFilterAttributesDto> OhlasovatelFilterAttributes = New<TOhlasovatelFilterAttributesDto>();
    QString OverovatelNameLike;
    Owned<TProvozovnaFilterAttributesDto> ProvozovnaFilterAttributes = New<TProvozovnaFilterAttributesDto>();
    // A vector keeps the order of insertion, so add the criteria in the order in which they should
    // stand in the list.
    OwnedList<TSortingCriterion> SortingCriteriaList;
    QStringList SubflowTypeCodeInList;
    QString WorkflowMessageLike;
    Owned<TZpracovatelInfoFilterDto> ZpracovatelFilter = New<TZpracovatelInfoFilterDto>();
    const TJsonFields& JsonFields() const override;
};

// --- Other objects that are sent ------------------------------------------------------

class TFileDataDto : public TJsonClass {
  public:
    // Data is a QString, which holds UTF-16 characters and not raw bytes, so binary content must
    // already be in a text form when it is assigned.
    QString ContentType, Data, FileName;
    const TJsonFields& JsonFields() const override;
};

class THlaseniWorkflowTransitionDataDto : public TJsonClass {
  public:
    QString Comment;
    Owned<TFileDataDto> FileData = New<TFileDataDto>();
    // Starts at 0, unlike the other numbers here, so an is-NaN test does not reveal that it was
    // left unfilled. Set it before the object is used.
    double WorkflowId = 0;
    const TJsonFields& JsonFields() const override;
};

// Carries the file's name and content directly, without a nested TFileDataDto and without a
// content type, so it cannot replace THlaseniWorkflowTransitionDataDto.
class THlaseniUploadDto : public TJsonClass {
  public:
    QString Comment, Data, FileName;
    const TJsonFields& JsonFields() const override;
};

}  // namespace uIspop2RestDef
