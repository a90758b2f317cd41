// DAdunsel: the register look-ups of the subject forms. This part: the client of ARES,
// the state's public REST service of economic subjects (name, seat, VAT number and
// territorial unit of a subject by its IČO).
//
//     std::unique_ptr<DAdunsel::TAresSubjektInfo> info =
//         DAdunsel::AresGetSubjektInfo("00006947", true, true, true);
//     if (!info->AresError->Error()) use(info->ObchodniJmeno, info->p_GetSidloNazevUlice());
//
// Transport failures and error answers never raise: they end in the result's AresError
// with Czech texts. An IČO goes into the address only as digits (at most eight); anything
// else is refused before a request is sent.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "clJsonSerializerBase.h"

namespace DAdunsel {

using clJsonSerializerBase::TJsonClass;
using clJsonSerializerBase::TJsonFields;

// The base address (scheme and host) of the ARES REST service; default
// "https://ares.gov.cz". The host program may change it; tests point it to a local server.
QString AresBaseUrl();
void SetAresBaseUrl(const QString& pUrl);
QString AresDefaultBaseUrl();

// The relative paths of the two endpoints, followed by the IČO.
inline constexpr const char* ARES_PATH_EKONOMICKE_SUBJEKTY = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty/";
inline constexpr const char* ARES_PATH_RES = "/ekonomicke-subjekty-v-be/rest/ekonomicke-subjekty-res/";

// The error of an ARES answer or of a reading. The setters translate the service's codes
// into Czech texts; unknown values are stored as they are.
class TAresError : public TJsonClass {
  public:
    TAresError() { Clear(); }
    QString Kod() const { return m_kod; }
    QString Popis() const { return m_popis; }
    QString SubKod() const { return m_subKod; }
    void SetKod(const QString& pValue);
    void SetPopis(const QString& pValue);  // "|" becomes a line break, "." is appended
    void SetSubKod(const QString& pValue);
    bool Error() const { return !m_kod.isEmpty() || !m_popis.isEmpty() || !m_subKod.isEmpty(); }
    bool GetError() const { return Error(); }
    void Clear();
    // Takes the three stored texts over unchanged.
    void Assign(const TAresError& pOther);
    const TJsonFields& JsonFields() const override;

    static QString KodText(const QString& pKod);
    static QString SubKodText(const QString& pSubKod);

  private:
    QString m_kod, m_popis, m_subKod;
};

class TAresAdresa : public TJsonClass {
  public:
    int CisloDomovni = 0;
    int CisloOrientacni = 0;
    QString CisloOrientacniPismeno, DoplnekAdresy;
    int KodAdresnihoMista = 0, KodCastiObce = 0, KodKraje = 0, kodMestskeCastiObvodu = 0,
        KodMestskehoObvodu = 0, KodObce = 0, KodOkresu = 0, KodSpravnihoObvodu = 0;
    QString KodStatu;
    int KodUlice = 0;
    QString NazevCastiObce, NazevKraje, NazevMestskeCastiObvodu, NazevMestskehoObvodu, NazevObce,
        NazevOkresu, NazevSpravnihoObvodu, NazevStatu, NazevUlice;
    int Psc = 0;
    void Clear();
    const TJsonFields& JsonFields() const override;
};

class TAresDorucovaciAdresa : public TJsonClass {
  public:
    QString RadekAdresy1, RadekAdresy2, RadekAdresy3;
    void Clear();
    const TJsonFields& JsonFields() const override;
};

// The state of each source register of ARES; "AKTIVNI" marks an active source.
class TSeznamRegistraci : public TJsonClass {
  public:
    QString StavZdrojeVr, StavZdrojeRes, StavZdrojeRzp, StavZdrojeNrpzs, stavZdrojeRpsh, StavZdrojeRcns,
        StavZdrojeSzr, StavZdrojeDph, StavZdrojeSd, StavZdrojeIr, StavZdrojeCeu, StavZdrojeRs, StavZdrojeRed;
    void Clear();
    const TJsonFields& JsonFields() const override;
};

// The answer of the economic-subject endpoint.
class TAresSubjektInfo : public TJsonClass {
  public:
    TAresSubjektInfo() { Clear(); }
    QString Ico, IcoId, ObchodniJmeno;
    std::unique_ptr<TAresAdresa> Sidlo = std::make_unique<TAresAdresa>();
    QString PravniForma, FinancniUrad, DatumVzniku, DatumZaniku, DatumAktualizace, Dic;
    std::unique_ptr<TAresDorucovaciAdresa> AdresaDorucovaci = std::make_unique<TAresDorucovaciAdresa>();
    std::unique_ptr<TSeznamRegistraci> SeznamRegistraci = std::make_unique<TSeznamRegistraci>();
    QStringList CzNace;
    QString ZakladniUzemniJednotka;  // from the statistical register, not from this answer
    std::unique_ptr<TAresError> AresError = std::make_unique<TAresError>();

    // The texts empty, seat and delivery address cleared (register states and CZ-NACE stay).
    void Clear();
    bool p_ExistSidlo() const { return Sidlo != nullptr; }
    bool p_ExistSeznamRegistraci() const { return SeznamRegistraci != nullptr; }
    bool p_ExistResistraceRes() const;  // the statistical register's source is "AKTIVNI"
    QString p_GetDic() const { return Dic; }
    QString p_GetSidloPsc() const;       // empty without a seat or a postcode above 0
    QString p_GetSidloNazevObce() const;
    // "Ulice 12/5a": the street (or the municipality part), the house number, "/" and the
    // orientation number with its letter; empty without a street and a municipality part.
    QString p_GetSidloNazevUlice() const;
    const TJsonFields& JsonFields() const override;
};

class TSubjektyResZaznamy : public TJsonClass {
  public:
    QString Ico, PravniFormaRos, ZakladniUzemniJednotka;
    bool PrimarniZaznam = false;
    const TJsonFields& JsonFields() const override;
};

// The answer of the statistical register's endpoint.
class TSubjektyRes : public TJsonClass {
  public:
    QString IcoId;
    std::vector<std::unique_ptr<TSubjektyResZaznamy>> Zaznamy;
    void Clear() { IcoId.clear(); }
    bool p_ExistZaznam() const { return !Zaznamy.empty(); }
    // The territorial unit of the last record whose IČO equals pIco exactly and that has one.
    QString p_GetZujDleIco(const QString& pIco) const;
    const TJsonFields& JsonFields() const override;
};

// The result of one GET.
class TAresReadJsonVysledek {
  public:
    TAresReadJsonVysledek() { Clear(); }
    QString Json;
    quint32 StatusCode = 0;
    bool Error = false;
    std::unique_ptr<TAresError> AresError = std::make_unique<TAresError>();
    void Clear();
};

// The result of the VAT-number check of the subject card.
class TAresVysledekDic {
  public:
    QString Dic;
    std::unique_ptr<TAresError> AresError = std::make_unique<TAresError>();
    void Clear() {
        Dic.clear();
        AresError->Clear();
    }
};

// The IČO as it goes into the address: digits only (blanks around are dropped), at most
// eight, left-padded with "0" to eight when asked. False for anything else.
bool AresIcoForUrl(const QString& pIco, bool pPadIco, QString& pOut);

// GET of pBaseUrl followed by the IČO. Never raises.
std::unique_ptr<TAresReadJsonVysledek> AresReadJson(const QString& pIco, const QString& pBaseUrl, bool pPadIco);

// The subject information of an IČO from the economic-subject endpoint and, when the
// statistical register is an active source, its territorial unit. Shows the wait window
// "Probíhá získávání informací z ARES..." meanwhile. Never returns nullptr.
std::unique_ptr<TAresSubjektInfo> AresGetSubjektInfo(const QString& pIco, bool pShowErrors,
                                                     bool pShowAresErrors, bool pPadIco);

}  // namespace DAdunsel
