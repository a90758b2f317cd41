// DAdunsel: the register look-ups of the subject forms.
//
// The register database DUNSEL (a separate Firebird database, only read): connection,
// data version, the ceased date and seat address of a subject, facility mobility and the
// permitted-waste test (DAdunselDb.cpp); the check of ceased evidents and partners
// (DAdunselZanikle.cpp); the update of a subject's permitted wastes from the register
// (DAdunselPovolene.cpp). Every routine takes the register connection as an argument and
// keeps no state. An IČO in the register is an 8-character text with leading zeros.
//
// The client of ARES, the state's public REST service of economic subjects (name, seat,
// VAT number and territorial unit of a subject by its IČO; DAdunselAres.cpp):
//
//     std::unique_ptr<DAdunsel::TAresSubjektInfo> info =
//         DAdunsel::AresGetSubjektInfo("00006947", true, true, true);
//     if (!info->AresError->Error()) use(info->ObchodniJmeno, info->p_GetSidloNazevUlice());
//
// Transport failures and error answers never raise: they end in the result's AresError
// with Czech texts. An IČO goes into the address only as digits (at most eight); anything
// else is refused before a request is sent.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

#include "clJsonSerializerBase.h"

class IniFile;
class QLineEdit;

namespace db {
class Database;
class DataSet;
}
namespace DAdbtlm {
struct TSubjekt;
}

namespace DAdunsel {

// --- Register database ------------------------------------------------------------

// The answer of the permitted-waste test.
enum class TStavPovoleno { spNezjisteno, spNepovoleno, spPovoleno, spPovolenoVJinemKraji, spPovolenoVDanemKraji };

// Opens the register database when it is not connected. An open failure shows, unless
// quiet, "Nastala neočekávaná chyba provázená chybovým hlášením: " with the reason
// (caption "Chyba!") and gives false.
bool DunselPripojit(db::Database* pDb, bool pQuiet);
// Opens the database and starts its default transaction where needed; false with the
// reason in pError, nothing shown.
bool DunselOtevrit(db::Database* pDb, QString& pError);
// The data version ("9/2004" when the register does not say or cannot be read).
void DunselVerze(db::Database* pDb, QString& pVerze);
// 0 equal or not comparable (a text without "/" or "\"), 1 first newer, 2 second newer.
int DunselPorovnejVerze(const QString& pVerze1, const QString& pVerze2);
// The facility and establishment tables are present (from 5/2016).
bool DunselObsahujeIczIcp(db::Database* pDb, bool pShowMessage);
// Trader and store data are present (from 08/2021). A register without its parameter
// table raises "Databáze DUNSEL nemá požadovanou strukturu!".
bool DunselMaObchodnikySklady(db::Database* pDb, bool pShowMessage);
// The date the subject ceased (invalid while it exists); true when that is before today.
bool DunselDatumZaniku(db::Database* pDb, const QString& pIco, QDate& pDatum);
// Replaces the record by a new one holding its IČO and the register's name and seat
// (DUNSEL, else the trade register); true when found.
bool DunselAdresaSubjektu(db::Database* pDb, DAdbtlm::TSubjekt& pSubjekt);
// The facility of that IČZ with that operator: its mobility kind (-1 when none) and
// mobile flag; true when found.
bool DunselMobilniZarizeni(db::Database* pDb, qint32 pIco, const QString& pIcz, int& pDruh, bool& pMobilni);
bool DunselJeMobilniZarizeni(db::Database* pDb, qint32 pIco, const QString& pIcz);
// Whether the waste is permitted for the facility's operator in the validity window
// (by year or by date) and, for a mobile facility, in the region.
TStavPovoleno DunselStavPovoleni(db::Database* pDb, const QString& pKodOdp, const QString& pKtg,
                                 const QString& pIco, const QString& pIcz, const QString& pKraj,
                                 const QString& pKrajSberu, const QDateTime& pDatumOd,
                                 const QDateTime& pDatumDo, bool pPorovnatRok);
TStavPovoleno DunselStavPovoleniKDatu(db::Database* pDb, const QString& pKodOdp, const QString& pKtg,
                                      const QString& pIco, const QString& pIcz, const QString& pKraj,
                                      const QString& pKrajSberu, const QDateTime& pDatum, bool pPorovnatRok);

// The information window about the register database (installed by the forms unit).
using TDunselInfoHandler = std::function<void(bool pLblRzInfo)>;
void SetDunselInfoHandler(TDunselInfoHandler pHandler);
void DunselInfoOpen();

// --- Subject search and new subject from the register ------------------------------

// The filter window: the four texts in and out, the full-text switch out; false on Storno.
using TDunselFiltrDialog = std::function<bool(QString& pIco, QString& pNazev, QString& pObec, QString& pUlice,
                                              bool& pFulltext)>;
// The register view window over the hits (the current record is the pick); false on Storno.
using TDunselViewDialog = std::function<bool(db::DataSet& pHits)>;
// Installed by the forms unit (fDunselFilt, fRView); tests put their own.
void SetDunselFiltrDialog(TDunselFiltrDialog pDialog);
void SetDunselViewDialog(TDunselViewDialog pDialog);

// The seats of economic subjects by IČO (then nothing else is a condition) or by name,
// municipality and street; "starting with", "containing" with full text. True when a
// subject was picked; a cancelled view window gives false and the IČO "CANCEL".
bool DunselVyhledatSubjekty(db::Database* pDb, QString& pIco, QString& pNazev, QString& pObec, QString& pUlice,
                            QString& pPsc, QString& pZuj, QString& pOkec, QString& pForma, bool pAlwaysShowList,
                            bool pQuiet);
// The statement of the search and its parameter values (in the order of the parameters
// P0, P1, ...); the IČO is padded unless full text.
QString DunselHledaniSql(QString& pIco, const QString& pNazev, const QString& pObec, const QString& pUlice,
                         bool pFulltext, QVariantList& pParams);

// The Firebird connection settings dialog of the register database (caption given);
// true when the user confirmed it. The program installs it (the dialog lives above this
// folder); without it an unconnectable register gives false after the question.
using TDunselPripojeniDialog = std::function<bool(db::Database* pDb, const QString& pCaption)>;
void SetDunselPripojeniDialog(TDunselPripojeniDialog pDialog);
// Connects the register database; when that fails, asks whether to set the connection
// up, shows the connection dialog and writes the confirmed connection into
// pIniSection of pIniFile (may be none). True when connected.
bool DunselPripojitSNastavenim(db::Database* pDb, IniFile* pIniFile, const QString& pIniSection);

// Searches by the IČO and name edits and puts the pick into the given edits (any may be
// nullptr) and into the subject data set (in insert or edit state); true when filled.
// A confirmed connection dialog writes the register's connection into pIniSection.
bool DunselNovySubjekt(db::Database* pDb, db::DataSet* pSubjekt, IniFile* pIniFile, QLineEdit* pIco,
                       QLineEdit* pNazev, QLineEdit* pNazev2, QLineEdit* pObec, QLineEdit* pUlice, QLineEdit* pPsc,
                       QLineEdit* pZuj, QLineEdit* pOkec, QLineEdit* pZujNazev, bool& pJeObec,
                       const QString& pIniSection);

// --- Check of ceased evidents and partners ----------------------------------------

// The user's temporary table "TMP$EVIDPARTZANIK_<login>".
QString DunselTmpTabulka(const QString& pLogin);
// Creates or empties (pPriprav) or drops the table; false on failure.
bool DunselPripravTmpTabulku(db::Database* pMainDb, const QString& pLogin, const QString& pTabulka, bool pPriprav);
// Fills the table with the ceased subjects that the program's records use.
bool DunselNaplnZanikle(db::Database* pMainDb, db::Database* pDunselDb, const QString& pLogin,
                        const QString& pKodProg, QString& pTabulka);
// The result window of the check (installed by the forms unit): main database, register
// database, table name. Without it the check fills and drops the table only.
using TZanikleOknoHandler = std::function<void(db::Database*, db::Database*, const QString&)>;
void SetZanikleOknoHandler(TZanikleOknoHandler pHandler);
void DunselKontrolaZaniklych(db::Database* pMainDb, db::Database* pDunselDb, const QString& pLogin,
                             const QString& pKodProg);

// --- Permitted wastes from the register ---------------------------------------------

// Brings POVOLODP/POVOLODPNAKL of the subject into line with the register's permits of
// the facility (IČZ) or trader (IČOB) for the year, after the user's consent.
void DunselAktualizujPovoleneOdpady(db::Database* pMainDb, db::Database* pDunselDb, const QString& pIczIcob,
                                    qint64 pIdSub, const QString& pIco, quint16 pRok);

// --- ARES -------------------------------------------------------------------------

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
