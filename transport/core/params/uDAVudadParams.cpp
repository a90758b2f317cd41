#include "uDAVudadParams.h"

#include "DAdbtlm.h"
#include "ZIRiraz.h"
#include "uDAVudadKontroly.h"
#include "uDAVudad.h"

TVudadParams* gVudadParams = nullptr;

std::uint16_t TVudadParams::KlicHesel = 0x6B2D;
QString TVudadParams::WebSluzbaVychozi;

namespace {

const QString kEverybody = QStringLiteral("EVERYBODY");
const QString kTlm = QStringLiteral("TLM");

}  // namespace

TVudadParams::TParam::TParam(TVudadParams* pSet, TParamTyp pTyp, const char* pName)
    : Typ(pTyp), Name(QString::fromLatin1(pName)) {
    pSet->fvParams.push_back(this);
}

void TVudadParams::TParamString::p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) {
    if (_Crypt == 0) {
        setValue(DAdbtlm::DA_ReadDbParamString(pDb, pUziv, kTlm, pSekce, Name, _Default));
        return;
    }
    // A missing row keeps the plain default; a stored value is the scrambler's digits.
    const QString ulozeno = DAdbtlm::DA_ReadDbParam(pDb, pUziv, kTlm, pSekce, Name, QString());
    setValue(ulozeno.isEmpty() ? _Default : ZIRiraz::DA_Decrypt(ulozeno, static_cast<std::uint16_t>(_Crypt)));
}

void TVudadParams::TParamString::p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const {
    const QString hodnota =
        _Crypt == 0 ? _Value : ZIRiraz::DA_EncryptPassword(_Value, static_cast<std::uint16_t>(_Crypt));
    DAdbtlm::DA_WriteDbParamString(pDb, pUziv, kTlm, pSekce, Name, hodnota);
}

void TVudadParams::TParamText::p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) {
    setValue(DAdbtlm::DA_ReadDbParamString2(pDb, pUziv, kTlm, pSekce, Name, _Default));
}

void TVudadParams::TParamText::p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const {
    DAdbtlm::DA_WriteDbParamMemo(pDb, pUziv, kTlm, pSekce, Name, _Value);
}

void TVudadParams::TParamInt::p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) {
    setValue(DAdbtlm::DA_ReadDbParamInt(pDb, pUziv, kTlm, pSekce, Name, _Default));
}

void TVudadParams::TParamInt::p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const {
    DAdbtlm::DA_WriteDbParamInt(pDb, pUziv, kTlm, pSekce, Name, _Value);
}

void TVudadParams::TParamBool::p_Read(db::Database* pDb, const QString& pUziv, const QString& pSekce) {
    setValue(DAdbtlm::DA_ReadDbParamBool(pDb, pUziv, kTlm, pSekce, Name, _Default));
}

void TVudadParams::TParamBool::p_Write(db::Database* pDb, const QString& pUziv, const QString& pSekce) const {
    DAdbtlm::DA_WriteDbParamBool(pDb, pUziv, kTlm, pSekce, Name, _Value);
}

TVudadParams::TVudadParams(db::Database* pDb) : fvDb(pDb) {}

QString TVudadParams::AdrPoznamkaVychozi() { return TDAVudad::PrePoznAdr(); }

QString TVudadParams::Sekce(TParamTyp pTyp, qint64 pIdSub) {
    if (pTyp == TParamTyp::tpSklMisto) return QStringLiteral("VUREV|") + QString::number(pIdSub);
    return QStringLiteral("VUREV");
}

QString TVudadParams::Uzivatel(TParamTyp pTyp, const QString& pUziv) {
    return pTyp == TParamTyp::tpUziv ? pUziv : kEverybody;
}

void TVudadParams::p_Load(qint64 pIdSub, const QString& pUziv, TParamTyp pTyp) {
    if (pTyp == TParamTyp::tpAll || pTyp == TParamTyp::tpSklMisto) fvIdSub = pIdSub;
    if (pTyp == TParamTyp::tpAll || pTyp == TParamTyp::tpUziv) fvUziv = pUziv;
    for (TParam* p : fvParams) {
        if (pTyp != TParamTyp::tpAll && p->Typ != pTyp) continue;
        p->p_Read(fvDb, Uzivatel(p->Typ, pUziv), Sekce(p->Typ, pIdSub));
        p->Change = false;
    }
    p_ResolveLoginTyp();
    if (this == gVudadParams) {
        gVudadKontroly().p_Prevezmi(*this);
        gVudadPrepinace().p_Prevezmi(*this);
    }
}

void TVudadParams::p_ResolveLoginTyp() {
    if (fvUziv.isEmpty()) return;
    const std::int32_t puvodni = LoginTyp.Value();
    std::int32_t typ = puvodni < 0 ? LoginTypEverybody.Value() : puvodni;
    // One pass in the order global, user, evident: each refused way gives the next one.
    if (typ == 0 && DAdbtlm::DA_MaZakaz(fvDb, fvUziv, QStringLiteral("VUREV_PRIHLAS_GLOBAL"))) typ = 1;
    if (typ == 1 && DAdbtlm::DA_MaZakaz(fvDb, fvUziv, QStringLiteral("VUREV_PRIHLAS_UZIV"))) typ = 2;
    if (typ == 2 && DAdbtlm::DA_MaZakaz(fvDb, fvUziv, QStringLiteral("VUREV_PRIHLAS_EVID"))) typ = 0;
    LoginTyp.setValue(typ);
    if (typ != puvodni)
        DAdbtlm::DA_WriteDbParamInt(fvDb, fvUziv, kTlm, QStringLiteral("VUREV"), LoginTyp.Name, typ);
    LoginTyp.Change = false;
}

void TVudadParams::p_Save(TParamTyp pTyp, qint64 pIdSub, const QString& pUziv) {
    const QString uziv = pUziv.isEmpty() ? fvUziv : pUziv;
    const qint64 idSub = pIdSub > 0 ? pIdSub : fvIdSub;
    const bool nacteny = (pUziv.isEmpty() || pUziv == fvUziv) && (pIdSub == fvIdSub || pIdSub <= 0);
    for (TParam* p : fvParams) {
        if (pTyp != TParamTyp::tpAll && p->Typ != pTyp) continue;
        if (p->Typ == TParamTyp::tpSklMisto && idSub == 0) continue;
        if (p->Typ == TParamTyp::tpUziv && uziv.isEmpty()) continue;
        if (!p->Change && nacteny) continue;
        p->p_Write(fvDb, Uzivatel(p->Typ, uziv), Sekce(p->Typ, idSub));
        p->Change = false;
    }
}

void TVudadParams::p_LoadParam(TParam& pParam, qint64 pIdSub, const QString& pUziv) {
    pParam.p_Read(fvDb, Uzivatel(pParam.Typ, pUziv), Sekce(pParam.Typ, pIdSub));
    pParam.Change = false;
}

bool TVudadParams::p_IsZmena() const {
    for (const TParam* p : fvParams)
        if (p->Change) return true;
    return false;
}

std::unique_ptr<TVudadParams> TVudadParams::p_Clone() const {
    auto klon = std::make_unique<TVudadParams>(fvDb);
    klon->p_Load(fvIdSub, fvUziv, TParamTyp::tpAll);
    return klon;
}
