// The key tables of the reporting-portal objects, in the order of their properties.
#include "uIspop2RestDef.h"

namespace uIspop2RestDef {

using clJsonSerializerBase::TJsonAttr;
using clJsonSerializerBase::TJsonTable;

// Returns the key table of this class. The table is a function-local static: it is built on the
// first call, and each later call returns the same object. Its entries name members and read
// nothing from the current object, so one table serves all instances and the returned reference
// does not depend on the object's lifetime. The other JsonFields methods here work in the same
// way.
const TJsonFields& TCatalogDto::JsonFields() const {
    using F = TJsonTable<TCatalogDto>;
    // An entry ties a JSON key to a member, and the builder chosen must suit that member's type.
    // The key text is independent of the C++ name, as "label" and _Label show: renaming a member
    // leaves the JSON unchanged, while editing the string changes it. C++ guarantees that this
    // first initialisation runs once even when several threads arrive together.
    static const TJsonFields f = {
        F::Text("code", &TCatalogDto::Code),
        F::Text("description", &TCatalogDto::Description),
        F::Text("fromDate", &TCatalogDto::FromDate),
        F::Number("id", &TCatalogDto::Id),
        F::Text("label", &TCatalogDto::_Label),
        F::Text("thruDate", &TCatalogDto::ThruDate)};
    return f;
}

// The flat form of an address: id is the one Number and the rest are Text. Codes and house numbers
// are texts too, so a value such as "12a" or one with a leading zero fits without conversion.
const TJsonFields& TAddressDto::JsonFields() const {
    using F = TJsonTable<TAddressDto>;
    // Three place names have a partner key ending in Kod: castObce, obec and ulice. The keys
    // mestskaCast, momcKod and adresniMistoKod have no such partner, so code that pairs names with
    // codes cannot assume one for each.
    static const TJsonFields f = {
        F::Text("adresniMistoKod", &TAddressDto::AdresniMistoKod),
        F::Text("castObce", &TAddressDto::CastObce),
        F::Text("castObceKod", &TAddressDto::CastObceKod),
        F::Text("cisloDomovni", &TAddressDto::CisloDomovni),
        F::Text("cisloEvidencni", &TAddressDto::CisloEvidencni),
        F::Text("cisloOrientacni", &TAddressDto::CisloOrientacni),
        F::Text("cisloPopisne", &TAddressDto::CisloPopisne),
        F::Text("formatted", &TAddressDto::Formatted),
        F::Number("id", &TAddressDto::Id),
        F::Text("mestskaCast", &TAddressDto::MestskaCast),
        F::Text("momcKod", &TAddressDto::MomcKod),
        F::Text("obec", &TAddressDto::Obec),
        F::Text("obecKod", &TAddressDto::ObecKod),
        F::Text("psc", &TAddressDto::Psc),
        F::Text("ulice", &TAddressDto::Ulice),
        F::Text("uliceKod", &TAddressDto::UliceKod)};
    return f;
}

// Shares many keys with TAddressDto but is not interchangeable with it: castObce, mestskaCast and
// obec are Object entries here and Text entries there. This form also has no id and no separate
// Kod keys.
const TJsonFields& TCzsoAddressDto::JsonFields() const {
    using F = TJsonTable<TCzsoAddressDto>;
    // The levels are mixed: okres is an Object entry while kraj and ulice are Text. The formatted
    // and uliceFormatted texts have entries of their own, so nothing in the table keeps them in
    // step when one of the parts is changed.
    static const TJsonFields f = {
        F::Object("castObce", &TCzsoAddressDto::CastObce),
        F::Text("cisloDomovni", &TCzsoAddressDto::CisloDomovni),
        F::Text("cisloEvidencni", &TCzsoAddressDto::CisloEvidencni),
        F::Text("cisloOrientacni", &TCzsoAddressDto::CisloOrientacni),
        F::Text("cisloPopisne", &TCzsoAddressDto::CisloPopisne),
        F::Text("formatted", &TCzsoAddressDto::Formatted),
        F::Text("kraj", &TCzsoAddressDto::Kraj),
        F::Object("mestskaCast", &TCzsoAddressDto::MestskaCast),
        F::Object("obec", &TCzsoAddressDto::Obec),
        F::Object("okres", &TCzsoAddressDto::Okres),
        F::Text("psc", &TCzsoAddressDto::Psc),
        F::Text("ulice", &TCzsoAddressDto::Ulice),
        F::Text("uliceFormatted", &TCzsoAddressDto::UliceFormatted)};
    return f;
}

// The third address form. Here ulice is an Object entry, whereas both other forms have it as Text,
// and the keys adresniMisto, momc and vusc occur in this table alone.
const TJsonFields& TRuianAddressDto::JsonFields() const {
    using F = TJsonTable<TRuianAddressDto>;
    // There is no entry for cisloDomovni or cisloEvidencni. Code that builds a house number for
    // all three forms has to manage here with cisloPopisne and cisloOrientacni.
    static const TJsonFields f = {
        F::Object("adresniMisto", &TRuianAddressDto::AdresniMisto),
        F::Object("castObce", &TRuianAddressDto::CastObce),
        F::Text("cisloOrientacni", &TRuianAddressDto::CisloOrientacni),
        F::Text("cisloPopisne", &TRuianAddressDto::CisloPopisne),
        F::Text("formatted", &TRuianAddressDto::Formatted),
        F::Object("momc", &TRuianAddressDto::Momc),
        F::Object("obec", &TRuianAddressDto::Obec),
        F::Object("okres", &TRuianAddressDto::Okres),
        F::Text("psc", &TRuianAddressDto::Psc),
        F::Object("ulice", &TRuianAddressDto::Ulice),
        F::Text("uliceFormatted", &TRuianAddressDto::UliceFormatted),
        F::Object("vusc", &TRuianAddressDto::Vusc)};
    return f;
}

// The short form of a legal subject. TLegalSubjectDto has members of the same names and adds the
// two addresses, email, phone, the isdsNames texts and the subjectRoleTypes list. The tables are
// written out separately, so a property wanted in both has to be entered in both.
const TJsonFields& TLegalSubjectInfoDto::JsonFields() const {
    using F = TJsonTable<TLegalSubjectInfoDto>;
    // Only valid is a Bool entry. registeredInIspop is Text despite its flag-like name, so it has
    // to be read as a text and not tested as true or false. Likewise ico is Text, while id is a
    // Number.
    static const TJsonFields f = {
        F::Text("externalIdentifier", &TLegalSubjectInfoDto::ExternalIdentifier),
        F::Text("foreignId", &TLegalSubjectInfoDto::ForeignId),
        F::Text("ico", &TLegalSubjectInfoDto::Ico),
        F::Number("id", &TLegalSubjectInfoDto::Id),
        F::Text("incorporationDate", &TLegalSubjectInfoDto::IncorporationDate),
        F::Text("ispopId", &TLegalSubjectInfoDto::IspopId),
        F::Text("lastModTime", &TLegalSubjectInfoDto::LastModTime),
        F::Text("name", &TLegalSubjectInfoDto::Name),
        F::Object("partyType", &TLegalSubjectInfoDto::PartyType),
        F::Text("registeredInIspop", &TLegalSubjectInfoDto::RegisteredInIspop),
        F::Text("terminationDate", &TLegalSubjectInfoDto::TerminationDate),
        F::Bool("valid", &TLegalSubjectInfoDto::Valid),
        F::Text("validFrom", &TLegalSubjectInfoDto::ValidFrom),
        F::Text("validTo", &TLegalSubjectInfoDto::ValidTo),
        F::Object("zrRosLegalForm", &TLegalSubjectInfoDto::ZrRosLegalForm)};
    return f;
}

// The full form of a legal subject. czsoAddress and ruianAddress are separate entries with
// different keys inside, and the table neither prefers one of them nor requires either to be
// filled.
const TJsonFields& TLegalSubjectDto::JsonFields() const {
    using F = TJsonTable<TLegalSubjectDto>;
    // The two collections use different builders: isdsNames goes through Strings and
    // subjectRoleTypes through List. isdsNames is also the one entry in these tables that passes
    // TJsonAttr::Property explicitly; the other Strings entries rely on the default, so keep the
    // argument when this row is edited.
    static const TJsonFields f = {
        F::Object("czsoAddress", &TLegalSubjectDto::CzsoAddress),
        F::Text("email", &TLegalSubjectDto::Email),
        F::Text("externalIdentifier", &TLegalSubjectDto::ExternalIdentifier),
        F::Text("foreignId", &TLegalSubjectDto::ForeignId),
        F::Text("ico", &TLegalSubjectDto::Ico),
        F::Number("Id", &TLegalSubjectDto::Id),
        F::Text("incorporationDate", &TLegalSubjectDto::IncorporationDate),
        F::Strings("isdsNames", &TLegalSubjectDto::IsdsNamesList, TJsonAttr::Property),
        F::Text("ispopId", &TLegalSubjectDto::IspopId),
        F::Text("lastModTime", &TLegalSubjectDto::LastModTime),
        F::Text("name", &TLegalSubjectDto::Name),
        F::Object("partyType", &TLegalSubjectDto::PartyType),
        F::Text("phone", &TLegalSubjectDto::Phone),
        F::Text("registeredInIspop", &TLegalSubjectDto::RegisteredInIspop),
        F::Object("ruianAddress", &TLegalSubjectDto::RuianAddress),
        F::List("subjectRoleTypes", &TLegalSubjectDto::SubjectRoleTypesList),
        F::Text("terminationDate", &TLegalSubjectDto::TerminationDate),
        F::Bool("valid", &TLegalSubjectDto::Valid),
        F::Text("validFrom", &TLegalSubjectDto::ValidFrom),
        F::Text("validTo", &TLegalSubjectDto::ValidTo),
        F::Object("zrRosLegalForm", &TLegalSubjectDto::ZrRosLegalForm)};
    return f;
}

// Three identifiers stand side by side: id is a Number, while externalId and ispopId are Text, so
// they cannot be compared with each other without a conversion. The table has no address entry, so
// the location is not available from this object.
const TJsonFields& TProvozovnaInfoDto::JsonFields() const {
    using F = TJsonTable<TProvozovnaInfoDto>;
    static const TJsonFields f = {
        F::Text("externalId", &TProvozovnaInfoDto::ExternalId),
        F::Text("icp", &TProvozovnaInfoDto::Icp),
        F::Number("id", &TProvozovnaInfoDto::Id),
        F::Text("ispopId", &TProvozovnaInfoDto::IspopId),
        F::Text("lastModTime", &TProvozovnaInfoDto::LastModTime),
        F::Text("name", &TProvozovnaInfoDto::Name),
        F::Text("validFrom", &TProvozovnaInfoDto::ValidFrom),
        F::Text("validTo", &TProvozovnaInfoDto::ValidTo)};
    return f;
}

// There is no id entry, so two of these objects can be told apart only by their email and name
// texts.
const TJsonFields& TZpracovatelInfoDto::JsonFields() const {
    using F = TJsonTable<TZpracovatelInfoDto>;
    static const TJsonFields f = {
        F::Text("email", &TZpracovatelInfoDto::Email),
        F::Text("name", &TZpracovatelInfoDto::Name)};
    return f;
}

// Has the six keys of TCatalogDto plus applicable, documentType and year. The shared keys are
// repeated here rather than taken from the other table, so a key added to TCatalogDto does not
// appear here by itself.
const TJsonFields& TDocumentVersionDto::JsonFields() const {
    using F = TJsonTable<TDocumentVersionDto>;
    // documentType is a Text entry here but an Object entry in TDocumentDataDto. The same key
    // therefore needs different handling depending on the object it is read from.
    static const TJsonFields f = {
        F::Bool("applicable", &TDocumentVersionDto::Applicable),
        F::Text("code", &TDocumentVersionDto::Code),
        F::Text("description", &TDocumentVersionDto::Description),
        F::Text("documentType", &TDocumentVersionDto::DocumentType),
        F::Text("fromDate", &TDocumentVersionDto::FromDate),
        F::Number("id", &TDocumentVersionDto::Id),
        F::Text("label", &TDocumentVersionDto::_Label),
        F::Text("thruDate", &TDocumentVersionDto::ThruDate),
        F::Number("year", &TDocumentVersionDto::Year)};
    return f;
}

// Gives only the number of attachments, in attachmentCount. The attachments themselves are
// described by THlaseniAttachmentDto, so a count above zero does not mean that their names can be
// found in this object.
const TJsonFields& TDocumentDataDto::JsonFields() const {
    using F = TJsonTable<TDocumentDataDto>;
    // The identifier's key is documentDataId, not the plain id used by the catalogue and subject
    // tables. documentSequenceNumber is a Text entry in spite of its name, so sorting on it
    // compares characters: "10" comes before "9".
    static const TJsonFields f = {
        F::Number("attachmentCount", &TDocumentDataDto::AttachmentCount),
        F::Text("cisloJednaci", &TDocumentDataDto::CisloJednaci),
        F::Text("documentComment", &TDocumentDataDto::DocumentComment),
        F::Number("documentDataId", &TDocumentDataDto::DocumentDataId),
        F::Text("documentSequenceNumber", &TDocumentDataDto::DocumentSequenceNumber),
        F::Object("documentType", &TDocumentDataDto::DocumentType),
        F::Object("documentVersion", &TDocumentDataDto::DocumentVersion),
        F::Text("evidencniCislo", &TDocumentDataDto::EvidencniCislo),
        F::Text("evidencniCisloSpisovaSluzba", &TDocumentDataDto::EvidencniCisloSpisovaSluzba),
        F::Object("inputClassificationType", &TDocumentDataDto::InputClassificationType),
        F::Text("isds", &TDocumentDataDto::Isds)};
    return f;
}

// Both version entries are Text, so they suit display and equality tests. An ordering by them
// would have to split the text into its numbers first.
const TJsonFields& TMetaInfoDto::JsonFields() const {
    using F = TJsonTable<TMetaInfoDto>;
    static const TJsonFields f = {
        F::Text("formVersion", &TMetaInfoDto::FormVersion),
        F::Text("userAgent", &TMetaInfoDto::UserAgent),
        F::Text("userAgentVersion", &TMetaInfoDto::UserAgentVersion)};
    return f;
}

// Holds two addresses under separate keys, ohlasovatelAddress and subjectAddress, so code that
// changes one must not expect the other to follow. kraj is an Object entry here, unlike the Text
// entry of the same key in TCzsoAddressDto.
const TJsonFields& THlaseniMetadataDto::JsonFields() const {
    using F = TJsonTable<THlaseniMetadataDto>;
    // reportingYear is a Number both here and in THlaseniMetadataFilterDto, so a year taken from a
    // report can go straight into a filter. The texts cisloOzoOpravneni, pid and subject have
    // counterparts there whose keys end in Like.
    static const TJsonFields f = {
        F::Text("cisloOzoOpravneni", &THlaseniMetadataDto::CisloOzoOpravneni),
        F::Text("empowermentExternalId", &THlaseniMetadataDto::EmpowermentExternalId),
        F::Object("kraj", &THlaseniMetadataDto::Kraj),
        F::Object("metaInfo", &THlaseniMetadataDto::MetaInfo),
        F::Object("ohlasovatelAddress", &THlaseniMetadataDto::OhlasovatelAddress),
        F::Text("pid", &THlaseniMetadataDto::Pid),
        F::Number("reportingYear", &THlaseniMetadataDto::ReportingYear),
        F::Text("subject", &THlaseniMetadataDto::Subject),
        F::Object("subjectAddress", &THlaseniMetadataDto::SubjectAddress),
        F::Object("suplementingType", &THlaseniMetadataDto::SuplementingType),
        F::Text("zmocnenecIco", &THlaseniMetadataDto::ZmocnenecIco)};
    return f;
}

// Describes a file by its name and fileUuid only. There is no data key as in TFileDataDto, so the
// content cannot be taken from this object.
const TJsonFields& TFileAttachmentDto::JsonFields() const {
    using F = TJsonTable<TFileAttachmentDto>;
    static const TJsonFields f = {
        F::Text("fileName", &TFileAttachmentDto::FileName),
        F::Text("fileUuid", &TFileAttachmentDto::FileUuid)};
    return f;
}

// The file is a nested Object entry, so its name is not at this level: a reader has to go through
// fileAttachment first. createdDateTime belongs to the attachment record, not to the nested file.
const TJsonFields& THlaseniAttachmentDto::JsonFields() const {
    using F = TJsonTable<THlaseniAttachmentDto>;
    static const TJsonFields f = {
        F::Text("createdDateTime", &THlaseniAttachmentDto::CreatedDateTime),
        F::Object("documentDataType", &THlaseniAttachmentDto::DocumentDataType),
        F::Object("fileAttachment", &THlaseniAttachmentDto::FileAttachment)};
    return f;
}

// A wrapper with a single List entry. The workflow and subflow root classes are built alike: the
// key is the member name without the List ending and with a small first letter.
const TJsonFields& THlaseniAttachmentRootDto::JsonFields() const {
    using F = TJsonTable<THlaseniAttachmentRootDto>;
    static const TJsonFields f = {
        F::List("hlaseniAttachmentRoot", &THlaseniAttachmentRootDto::HlaseniAttachmentRootList)};
    return f;
}

// The whole content is one Text value. Whatever structure that text has is not described by this
// table, so taking it apart is left to the user of the object.
const TJsonFields& THlaseniDataDto::JsonFields() const {
    using F = TJsonTable<THlaseniDataDto>;
    static const TJsonFields f = {
        F::Text("data", &THlaseniDataDto::Data)};
    return f;
}

// Only message is plain text. category and severity are Object entries, so a test for a certain
// severity has to look inside the nested object instead of comparing a string.
const TJsonFields& THlaseniValidationErrorDto::JsonFields() const {
    using F = TJsonTable<THlaseniValidationErrorDto>;
    static const TJsonFields f = {
        F::Object("category", &THlaseniValidationErrorDto::Category),
        F::Text("message", &THlaseniValidationErrorDto::_Message),
        F::Object("severity", &THlaseniValidationErrorDto::Severity)};
    return f;
}

// The status and the errors are independent entries, and the table derives neither from the other.
// Code that needs the outcome should therefore read validationStatus and not infer it from an
// empty list.
const TJsonFields& THlaseniValidationResultDto::JsonFields() const {
    using F = TJsonTable<THlaseniValidationResultDto>;
    // The key is plural while the member is ValidationErrorList, so the key cannot be worked out
    // from the member name here.
    static const TJsonFields f = {
        F::List("validationErrors", &THlaseniValidationResultDto::ValidationErrorList),
        F::Text("validationStatus", &THlaseniValidationResultDto::ValidationStatus)};
    return f;
}

// Describes one state with the date it was entered, its type and its verifier. No entry names the
// owning workflow, so an object passed on alone does not tell where it came from.
const TJsonFields& THlaseniWorkflowStateDto::JsonFields() const {
    using F = TJsonTable<THlaseniWorkflowStateDto>;
    static const TJsonFields f = {
        F::Text("stateEnteredDate", &THlaseniWorkflowStateDto::StateEnteredDate),
        F::Number("stateId", &THlaseniWorkflowStateDto::StateId),
        F::Object("stateType", &THlaseniWorkflowStateDto::StateType),
        F::Object("verifier", &THlaseniWorkflowStateDto::Verifier)};
    return f;
}

// The state of a workflow is spread over four Object entries: currentWorkflowState and one for
// each of three subflows. They are read and written independently, so a change in one subflow does
// not show in the others.
const TJsonFields& THlaseniWorkflowDto::JsonFields() const {
    using F = TJsonTable<THlaseniWorkflowDto>;
    // The dates come in pairs: authDate and incomingDate each exist with the endings SpravniRad
    // and System. The pairs differ only in that ending, so a mix-up still compiles.
    // THlaseniWorkflowFilterDto has a matching interval for each incomingDate key.
    static const TJsonFields f = {
        F::Text("authDateSpravniRad", &THlaseniWorkflowDto::AuthDateSpravniRad),
        F::Text("authDateSystem", &THlaseniWorkflowDto::AuthDateSystem),
        F::Object("authorizationType", &THlaseniWorkflowDto::AuthorizationType),
        F::Object("currentBezpoplatkoveSubflowState", &THlaseniWorkflowDto::CurrentBezpoplatkoveSubflowState),
        F::Object("currentDanovyRadSubflowState", &THlaseniWorkflowDto::CurrentDanovyRadSubflowState),
        F::Object("currentPoplatkoveSubflowState", &THlaseniWorkflowDto::CurrentPoplatkoveSubflowState),
        F::Object("currentTag", &THlaseniWorkflowDto::CurrentTag),
        F::Object("currentWorkflowState", &THlaseniWorkflowDto::CurrentWorkflowState),
        F::Text("deliveryDate", &THlaseniWorkflowDto::DeliveryDate),
        F::Object("documentData", &THlaseniWorkflowDto::DocumentData),
        F::Object("hlaseniMetadata", &THlaseniWorkflowDto::HlaseniMetadata),
        F::Number("hlaseniWorkflowId", &THlaseniWorkflowDto::HlaseniWorkflowId),
        F::Text("incomingDateSpravniRad", &THlaseniWorkflowDto::IncomingDateSpravniRad),
        F::Text("incomingDateSystem", &THlaseniWorkflowDto::IncomingDateSystem),
        F::Text("lastModTime", &THlaseniWorkflowDto::LastModTime),
        F::Object("ohlasovatel", &THlaseniWorkflowDto::Ohlasovatel),
        F::Object("provozovna", &THlaseniWorkflowDto::Provozovna),
        F::Object("zpracovatel", &THlaseniWorkflowDto::Zpracovatel)};
    return f;
}

// Nearly the same as THlaseniWorkflowDto, but with two keys renamed and one absent: workflowId
// replaces hlaseniWorkflowId, reporter replaces ohlasovatel, and there is no currentTag. Code
// written for one class cannot read the other by key without allowing for these three.
const TJsonFields& THlaseniWorkflowDetailDto::JsonFields() const {
    using F = TJsonTable<THlaseniWorkflowDetailDto>;
    // The two renamed entries keep the places of the ones they replace, which is why workflowId
    // and reporter break the alphabetical order. The remaining fifteen keys use the same builders
    // in both tables, so a change to one of them usually concerns both.
    static const TJsonFields f = {
        F::Text("authDateSpravniRad", &THlaseniWorkflowDetailDto::AuthDateSpravniRad),
        F::Text("authDateSystem", &THlaseniWorkflowDetailDto::AuthDateSystem),
        F::Object("authorizationType", &THlaseniWorkflowDetailDto::AuthorizationType),
        F::Object("currentBezpoplatkoveSubflowState", &THlaseniWorkflowDetailDto::CurrentBezpoplatkoveSubflowState),
        F::Object("currentDanovyRadSubflowState", &THlaseniWorkflowDetailDto::CurrentDanovyRadSubflowState),
        F::Object("currentPoplatkoveSubflowState", &THlaseniWorkflowDetailDto::CurrentPoplatkoveSubflowState),
        F::Object("currentWorkflowState", &THlaseniWorkflowDetailDto::CurrentWorkflowState),
        F::Text("deliveryDate", &THlaseniWorkflowDetailDto::DeliveryDate),
        F::Object("documentData", &THlaseniWorkflowDetailDto::DocumentData),
        F::Object("hlaseniMetadata", &THlaseniWorkflowDetailDto::HlaseniMetadata),
        F::Number("workflowId", &THlaseniWorkflowDetailDto::WorkflowId),
        F::Text("incomingDateSpravniRad", &THlaseniWorkflowDetailDto::IncomingDateSpravniRad),
        F::Text("incomingDateSystem", &THlaseniWorkflowDetailDto::IncomingDateSystem),
        F::Text("lastModTime", &THlaseniWorkflowDetailDto::LastModTime),
        F::Object("reporter", &THlaseniWorkflowDetailDto::Reporter),
        F::Object("provozovna", &THlaseniWorkflowDetailDto::Provozovna),
        F::Object("zpracovatel", &THlaseniWorkflowDetailDto::Zpracovatel)};
    return f;
}

// Holds the workflows under one key. Its place in the JSON is an object with a list inside, so the
// number of workflows is the length of that list.
const TJsonFields& THlaseniWorkflowRootDto::JsonFields() const {
    using F = TJsonTable<THlaseniWorkflowRootDto>;
    static const TJsonFields f = {
        F::List("hlaseniWorkflowRoot", &THlaseniWorkflowRootDto::HlaseniWorkflowRootList)};
    return f;
}

// The state's key is plain currentState here, whereas THlaseniWorkflowDto uses a longer key for
// each subflow. The kind of subflow is given by subflowHlaseniType instead of by the key.
const TJsonFields& THlaseniSubflowDto::JsonFields() const {
    using F = TJsonTable<THlaseniSubflowDto>;
    static const TJsonFields f = {
        F::Object("currentState", &THlaseniSubflowDto::CurrentState),
        F::Object("subflowHlaseniType", &THlaseniSubflowDto::SubflowHlaseniType),
        F::Number("subflowId", &THlaseniSubflowDto::SubflowId)};
    return f;
}

// Holds the subflows as a list, so several kinds fit without a key of their own; a certain kind is
// found by searching the list.
const TJsonFields& THlaseniSubflowRootDto::JsonFields() const {
    using F = TJsonTable<THlaseniSubflowRootDto>;
    static const TJsonFields f = {
        F::List("hlaseniSubflowRoot", &THlaseniSubflowRootDto::HlaseniSubflowRootList)};
    return f;
}

// The key endings go with the builders: In keys are Strings entries that take several values, and
// Like keys are Text entries that take one. documentVersionYear and evidencniCislo have neither
// ending and take a single value.
const TJsonFields& TDocumentDataFilterDto::JsonFields() const {
    using F = TJsonTable<TDocumentDataFilterDto>;
    // evidencniCislo and evidencniCisloLike are two different conditions with nearly the same
    // name. The member of the second starts with a small letter, and C++ names are case-sensitive,
    // so it has to be written exactly so.
    static const TJsonFields f = {
        F::Strings("cisloDokumentuIn", &TDocumentDataFilterDto::CisloDokumentuInList),
        F::Text("cisloDokumentuLike", &TDocumentDataFilterDto::CisloDokumentuLike),
        F::Text("cisloJednaciLike", &TDocumentDataFilterDto::CisloJednaciLike),
        F::Strings("documentTypeCodeIn", &TDocumentDataFilterDto::DocumentTypeCodeInList),
        F::Number("documentVersionYear", &TDocumentDataFilterDto::DocumentVersionYear),
        F::Text("evidencniCislo", &TDocumentDataFilterDto::EvidencniCislo),
        F::Text("evidencniCisloLike", &TDocumentDataFilterDto::evidencniCisloLike),
        F::Strings("inputClassTypeCodeIn", &TDocumentDataFilterDto::InputClassTypeCodeInList)};
    return f;
}

// The conditions on the report's metadata. Three are Like texts, the year is a single Number and
// the type codes are a Strings list, so asking for two years takes two filters while two type
// codes fit in one.
const TJsonFields& THlaseniMetadataFilterDto::JsonFields() const {
    using F = TJsonTable<THlaseniMetadataFilterDto>;
    static const TJsonFields f = {
        F::Text("cisloOzoOpravneniLike", &THlaseniMetadataFilterDto::CisloOzoOpravneniLike),
        F::Text("pidLike", &THlaseniMetadataFilterDto::PidLike),
        F::Number("reportingYear", &THlaseniMetadataFilterDto::ReportingYear),
        F::Text("subjectLike", &THlaseniMetadataFilterDto::SubjectLike),
        F::Strings("supplementingTypeCodeIn", &THlaseniMetadataFilterDto::SupplementingTypeCodeInList)};
    return f;
}

// Both ends are Text, and the table does not compare them. A from later than thru would pass
// through unchanged, so the caller has to put the ends in order.
const TJsonFields& TDateTimeIntervalDto::JsonFields() const {
    using F = TJsonTable<TDateTimeIntervalDto>;
    static const TJsonFields f = {
        F::Text("from", &TDateTimeIntervalDto::From),
        F::Text("thru", &TDateTimeIntervalDto::Thru)};
    return f;
}

// icoOrIdLike is a single condition for two identifiers, so the caller does not state which one
// the text is. The name condition has the key nazevLike, while the other filters use nameLike.
const TJsonFields& TOhlasovatelFilterAttributesDto::JsonFields() const {
    using F = TJsonTable<TOhlasovatelFilterAttributesDto>;
    static const TJsonFields f = {
        F::Text("icoOrIdLike", &TOhlasovatelFilterAttributesDto::IcoOrIdLike),
        F::Text("nazevLike", &TOhlasovatelFilterAttributesDto::NazevLike),
        F::Text("obecLike", &TOhlasovatelFilterAttributesDto::ObecLike),
        F::Text("uliceLike", &TOhlasovatelFilterAttributesDto::UliceLike)};
    return f;
}

// Shares obecLike and uliceLike with TOhlasovatelFilterAttributesDto and adds krajLike. The two
// classes have separate members, so a place set in one filter does not restrict the other.
const TJsonFields& TProvozovnaFilterAttributesDto::JsonFields() const {
    using F = TJsonTable<TProvozovnaFilterAttributesDto>;
    static const TJsonFields f = {
        F::Text("icpLike", &TProvozovnaFilterAttributesDto::IcpLike),
        F::Text("krajLike", &TProvozovnaFilterAttributesDto::KrajLike),
        F::Text("nameLike", &TProvozovnaFilterAttributesDto::NameLike),
        F::Text("obecLike", &TProvozovnaFilterAttributesDto::ObecLike),
        F::Text("uliceLike", &TProvozovnaFilterAttributesDto::UliceLike)};
    return f;
}

// Its two conditions mirror the two entries of TZpracovatelInfoDto, each with Like added to the
// key.
const TJsonFields& TZpracovatelInfoFilterDto::JsonFields() const {
    using F = TJsonTable<TZpracovatelInfoFilterDto>;
    static const TJsonFields f = {
        F::Text("emailLike", &TZpracovatelInfoFilterDto::EmailLike),
        F::Text("nameLike", &TZpracovatelInfoFilterDto::NameLike)};
    return f;
}

const TJsonFields& TSortingCriterion::JsonFields() const {
    using F = TJsonTable<TSortingCriterion>;
    static const TJsonFields f = {
        F::Bool("ascending", &TSortingCriterion::IcpLike),
        F::Text("criterion", &TSortingCriterion::Criterion)};
    return f;
}

// The complete search request: its own conditions, seven nested filter and interval objects, the
// sorting and the limit and offset numbers. A condition on the document, the metadata or a party
// belongs in the nested object and not at this level.
const TJsonFields& THlaseniWorkflowFilterDto::JsonFields() const {
    using F = TJsonTable<THlaseniWorkflowFilterDto>;
    // hlaseniWorkflowId is a Text entry here but a Number in THlaseniWorkflowDto, so an id taken
    // from a found workflow has to be turned into text before it is used as a condition.
    static const TJsonFields f = {
        F::Strings("authorizationTypeCodeIn", &THlaseniWorkflowFilterDto::AuthorizationTypeCodeInList),
        F::Text("chatMessageLike", &THlaseniWorkflowFilterDto::ChatMessageLike),
        F::Strings("currentStateTypeCodeIn", &THlaseniWorkflowFilterDto::CurrentStateTypeCodeInList),
        F::Text("currentTagCode", &THlaseniWorkflowFilterDto::CurrentTagCode),
        F::Object("documentDataFilter", &THlaseniWorkflowFilterDto::DocumentDataFilter),
        F::Object("hlaseniMetadataFilter", &THlaseniWorkflowFilterDto::HlaseniMetadataFilter),
        F::Text("hlaseniWorkflowId", &THlaseniWorkflowFilterDto::HlaseniWorkflowId),
        F::Object("incomingDateSpravniRadInterval", &THlaseniWorkflowFilterDto::IncomingDateSpravniRadInterval),
        F::Object("incomingDateSystemInterval", &THlaseniWorkflowFilterDto::IncomingDateSystemInterval),
        F::Object("lastModTimeInterval", &THlaseniWorkflowFilterDto::LastModTimeInterval),
        F::Number("limit", &THlaseniWorkflowFilterDto::Limit),
        F::Number("offset", &THlaseniWorkflowFilterDto::Offset),
        F::Object("ohlasovatelFilterAttributes", &THlaseniWorkflowFilterDto::OhlasovatelFilterAttributes),
        F::Text("overovatelNameLike", &THlaseniWorkflowFilterDto::OverovatelNameLike),
        F::Object("provozovnaFilterAttributes", &THlaseniWorkflowFilterDto::ProvozovnaFilterAttributes),
        F::List("sortingCriteria", &THlaseniWorkflowFilterDto::SortingCriteriaList),
        F::Strings("subflowTypeCodeIn", &THlaseniWorkflowFilterDto::SubflowTypeCodeInList),
        F::Text("workflowMessageLike", &THlaseniWorkflowFilterDto::WorkflowMessageLike),
        F::Object("zpracovatelFilter", &THlaseniWorkflowFilterDto::ZpracovatelFilter)};
    return f;
}

// Carries the content itself in data, together with its name and type. data is a Text entry, so
// binary content must already be in a text form when it is put here.
const TJsonFields& TFileDataDto::JsonFields() const {
    using F = TJsonTable<TFileDataDto>;
    static const TJsonFields f = {
        F::Text("contentType", &TFileDataDto::ContentType),
        F::Text("data", &TFileDataDto::Data),
        F::Text("fileName", &TFileDataDto::FileName)};
    return f;
}

// Combines the workflow's number with a comment and a file. The file is a nested Object entry, so
// its name and content go into fileData and not beside the comment.
const TJsonFields& THlaseniWorkflowTransitionDataDto::JsonFields() const {
    using F = TJsonTable<THlaseniWorkflowTransitionDataDto>;
    static const TJsonFields f = {
        F::Text("comment", &THlaseniWorkflowTransitionDataDto::Comment),
        F::Object("fileData", &THlaseniWorkflowTransitionDataDto::FileData),
        F::Number("workflowId", &THlaseniWorkflowTransitionDataDto::WorkflowId)};
    return f;
}

// Unlike THlaseniWorkflowTransitionDataDto, this has data and fileName directly beside the
// comment. It has no contentType and no workflow number, so the two objects cannot stand in for
// each other.
const TJsonFields& THlaseniUploadDto::JsonFields() const {
    using F = TJsonTable<THlaseniUploadDto>;
    static const TJsonFields f = {
        F::Text("comment", &THlaseniUploadDto::Comment),
        F::Text("data", &THlaseniUploadDto::Data),
        F::Text("fileName", &THlaseniUploadDto::FileName)};
    return f;
}

}  // namespace uIspop2RestDef
