/*
 * Collects the settings for talking to SEPNO and decides whether the program user may use them.
 * KontrolaParametryKomunikace is the gate: it runs Load, asks for the login right and then tests
 * the address. Load combines the module parameters with the evident's subject settings and blanks
 * the accounts when the right is missing.
 */
#include "uParametryKomunikace.h"

#include <memory>

#include "DAdbtlm.h"
#include "DIdedi.h"
#include "RIdiro.h"
#include "ZIRiraz.h"
#include "uDAVudadParams.h"
#include "uDAVudadRegistr.h"
#include "uGlobalEventHandler.h"

std::uint16_t TParametryKomunikace::KlicHeslaEvidenta = 0x4C7B;

bool TParametryKomunikace::PrihlaseniPovoleno(db::Database* pDb) {
    if (!pDb) return false;
    const QString uziv = TGeh::UserLogin(false);
    // Each code is a ban and one missing ban is enough: a user with the first two set still gets
    // true through the third.
    for (const char* kod : {"VUREV_PRIHLAS_GLOBAL", "VUREV_PRIHLAS_UZIV", "VUREV_PRIHLAS_EVID"})
        if (!DAdbtlm::DA_MaZakaz(pDb, uziv, QString::fromLatin1(kod))) return true;
    return false;
}

bool TParametryKomunikace::Load(db::Database* pDb) {
    Clear();
    if (!pDb) return false;
    // Declared outside the branch because par points into it until the end of the method.
    std::unique_ptr<TVudadParams> vlastni;
    const TVudadParams* par = gVudadParams;
    if (!par) {
        vlastni = std::make_unique<TVudadParams>(pDb);
        vlastni->p_Load(0, TGeh::UserLogin(false), TVudadParams::TParamTyp::tpAll);
        par = vlastni.get();
    }
    WSUrl = par->WebSluzba.Value().trimmed();
    // A negative type falls back to LoginTypEverybody. Anything still outside 0 to 255 becomes
    // 255, because a plain cast would turn 256 into 0, a valid type.
    const std::int32_t typ = par->LoginTyp.Value() < 0 ? par->LoginTypEverybody.Value() : par->LoginTyp.Value();
    LoginTyp = quint8(typ < 0 || typ > 255 ? 255 : typ);
    GlobalLogin = par->Login.Value();
    GlobalHeslo = par->Heslo.Value();
    if (par->IdSub() > 0) {
        const qint64 sidlo = DIdedi::DA_SqlGetInt64(QStringLiteral("select ID_SUBSID from SUBJEKT where ID_SUB = :ID"),
                                                    pDb, nullptr, 0, {{QStringLiteral("ID"), par->IdSub()}});
        if (sidlo > 0) {
            EvidentLogin = DAdbtlm::DA_ReadSubParam(pDb, sidlo, QStringLiteral("OLM"), QStringLiteral("SEPNO"),
                                                   QStringLiteral("Login"), QString());
            const QString heslo = DAdbtlm::DA_ReadSubParam(pDb, sidlo, QStringLiteral("OLM"), QStringLiteral("SEPNO"),
                                                          QStringLiteral("Heslo"), QString());
            EvidentHeslo = heslo.isEmpty() ? QString() : ZIRiraz::DA_Decrypt(heslo, KlicHeslaEvidenta);
        }
    }
    // WSUrl stays, so Load can return true even here; the caller has to ask PrihlaseniPovoleno as
    // well.
    if (!PrihlaseniPovoleno(pDb)) {
        GlobalLogin.clear();
        GlobalHeslo.clear();
        EvidentLogin.clear();
        EvidentHeslo.clear();
        RIdiro::DA_BoxWarn(QStringLiteral("Komunikace se SEPNO není povolena."));
    }
    return !WSUrl.isEmpty();
}

bool KontrolaParametryKomunikace(TParametryKomunikace& pParametry, db::Database* pDb) {
    pParametry.Load(pDb);
    if (!TParametryKomunikace::PrihlaseniPovoleno(pDb)) return false;
    if (!pParametry.WSUrl.isEmpty()) return true;
    if (RIdiro::DA_BoxQuestYesNo(QStringLiteral("Není definována adresa webové služby SEPNO.\r\n"
                                                "Přejete si otevřít parametry modulu VUREV, kde je možné údaj "
                                                "nastavit?")) == RIdiro::IDYES)
        TVudadRegistr::OtevriParametry(QStringLiteral("Přihlášení do SEPNO"));
    // False even after the parameters were opened: pParametry still holds the empty address, so
    // the check has to be started again.
    return false;
}
