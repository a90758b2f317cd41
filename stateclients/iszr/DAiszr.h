// DAiszr: the connection state and settings of the base-registers client (ISZR over the
// eGON service bus).
//
// The environment (kind and access network) gives the address of every eGON service; the
// header values travel in every request; the call context ties environment, client
// certificate, header and the database of the access log together. The values are held
// once per program (one query runs at a time, on the user-interface thread); the handle
// objects only tell whether a part is set.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <vector>
#include <QDate>

#include "DAcertificate.h"

namespace db {
class Database;
}

enum class TIszrTypProstrediEnum { Produkcni, Testovaci, Esb, Neplatne };
enum class TIszrPristupKProstrediEnum { KivsPublikace, InetPublikace, Kivs2Publikace, Neplatny };
enum class TServiceEgonType { E05, E256, E28, E258, E249a, E251, E99, E100, E101, E107, E130 };

QString IszrTypProstrediName(TIszrTypProstrediEnum pValue);
TIszrTypProstrediEnum IszrTypProstrediFromName(const QString& pName);  // Neplatne when unknown
QString IszrPristupName(TIszrPristupKProstrediEnum pValue);
TIszrPristupKProstrediEnum IszrPristupFromName(const QString& pName);  // Neplatny when unknown
QString ServiceEgonTypeName(TServiceEgonType pService);

class TIszrProstredi;
class TIszrHlavicka;
class TIszrVolani;

namespace DAiszr {

// The base addresses of the six environments (settings of the installation; tests point
// them to a local server). Each ends with "/".
struct THosts {
    QString ProdukcniInet = QStringLiteral("https://iszr.szrcr.cz/prod/");
    QString ProdukcniKivs = QStringLiteral("https://iszr.kivs.szrcr.cz/prod/");
    QString ProdukcniKivs2 = QStringLiteral("https://iszr.kivs2.szrcr.cz/prod/");
    QString TestovaciInet = QStringLiteral("https://egon.szrcr.cz/publikace/");
    QString TestovaciKivs = QStringLiteral("https://egon.kivs.szrcr.cz/publikace/");
    QString TestovaciKivs2 = QStringLiteral("https://egon.kivs2.szrcr.cz/publikace/");
};
THosts& Hosts();

// The start key of the scrambler for "EsbHeslo" and "CertPwd".
inline constexpr std::uint16_t ScrambleKey = 47213;

// The values of the whole program.
struct TIszrStav {
    // environment
    TIszrTypProstrediEnum TypProstredi = TIszrTypProstrediEnum::Produkcni;
    TIszrPristupKProstrediEnum PristupKProstredi = TIszrPristupKProstrediEnum::KivsPublikace;
    bool Sync = false;
    bool EsbEnabled = false;  // the service-bus route: nothing turns it on
    QString CestaEsb, EsbJmeno, EsbHeslo;
    // header
    qint32 IdAis = 0;
    QString Agenda, Role, IdOvm, IdOvmNazev, VycetUdaju, Uzivatel, DuvodUcel;
    QString RppAgenda, RppRole, RppDuvodUcel;
    QDateTime RppPosledniAktualizace;  // invalid: never
    // call context
    std::shared_ptr<TIszrProstredi> Prostredi;
    std::shared_ptr<const TCertificate> Certifikat;
    std::shared_ptr<TIszrHlavicka> Hlavicka;
    db::Database* DbLogovani = nullptr;
};
TIszrStav& Stav();
// Back to the start (program end, tests).
void ResetStav();

inline const QString VycetUdajuText = QStringLiteral("Aifo Prijmeni Jmeno AdresaPobytu DatumNarozeni Doklad");

// The hash of an access-log row: SHA-1 over the stored time text, the user, the role, the
// data items and the reason, uncut; 40 lower-case hexadecimal digits.
QString IszrLogHash(const QString& pDatCas, const QString& pLogin, const QString& pArole, const QString& pVycetUdaju,
                    const QString& pDuvodUcel);

// Reads the settings into the program-wide values, loads the certificate and (re)creates
// the call context; with pKontrola ends with the completeness check.
bool IszrNactiNastaveni(bool pNerta, const QString& pProgram, db::Database* pDb, const QString& pUser,
                        std::shared_ptr<TIszrVolani>& pVolani, QString& pCertSha1, QString& pCertPath,
                        QString& pCertPwd, bool pKontrola, const QString& pSekce = QString());
// True when the connection is usable; otherwise asks whether to set it up, shows the
// settings dialog and reads the settings again.
bool IszrKontrolaNastaveni(bool pNerta, const QString& pProgram, db::Database* pDb, const QString& pUser,
                           std::shared_ptr<TIszrVolani>& pVolani, QString& pCertSha1, QString& pCertPath,
                           QString& pCertPwd);
// Shows the settings dialog and stores what it confirmed.
void IszrNastavParametry(bool pNerta, const QString& pProgram, const QString& pUser, db::Database* pDb,
                         std::shared_ptr<TIszrVolani>& pVolani, QString& pCertSha1, QString& pCertPath,
                         QString& pCertPwd, bool pSkrytUlozisteWindows, const QString& pSekce = QString());
// Writes the settings of the program-wide values and the three certificate texts.
// Stores the time of the last catalogue refresh (RppPosledniAktualizace) for everybody.
void IszrUlozPosledniAktualizaci(bool pNerta, const QString& pProgram, db::Database* pDb);
void IszrUlozNastaveni(bool pNerta, const QString& pProgram, const QString& pUser, db::Database* pDb,
                       const QString& pCertSha1, const QString& pCertPath, const QString& pCertPwd,
                       const QString& pSekce = QString());

// What the settings dialog hands back.
struct TIszrNastaveniVysledek {
    bool Ok = false;
    QString CertSha1, CertPath, CertPwd;
};
// The settings dialog: the form installs it. Arguments: database, program code, the
// storage flag, whether the service bus may be offered, whether the store page is hidden,
// the three certificate texts in force and the caller's call context (the dialog makes one
// on the database when there is none). Without it (or headless) the dialog is not shown
// and counts as cancelled.
using TIszrNastaveniDialog = std::function<TIszrNastaveniVysledek(
    db::Database*, const QString& pProgram, bool pNerta, bool pEsbEnabled, bool pSkrytUlozisteWindows,
    const QString& pCertSha1, const QString& pCertPath, const QString& pCertPwd,
    std::shared_ptr<TIszrVolani>& pVolani)>;
void SetNastaveniDialog(TIszrNastaveniDialog pDialog);

// Opens the viewer of the access log on the database (nothing without one); the purge of
// old rows is offered only with pAdmin.
void IszrZobrazLog(db::Database* pDb, bool pMaximalizovat, bool pAdmin);

}  // namespace DAiszr

// --- The subject query ------------------------------------------------------------------

enum class TTypFyzickaPravnicka { tfpFyzicka, tfpPravnicka };
enum class TTypSubjektu { typFirma, typOsoba };

struct TIszrProvoz {
    QString Icp, Zuj, Ulice, Obec, Psc, AdresaTextem;
    QDateTime RegistraceOd, RegistraceDo;
    qint32 OdkazRuian = 0;
};

// The result of one query; the caller owns it.
struct TIszrSubjekt {
    QString Ico, Zuj, Pro, Nazev, Ulice, Obec, Psc, Aifo, Jmeno, Prijmeni, TypPrukazu;
    qint32 PravniForma = 0;
    TTypFyzickaPravnicka FyzPrav = TTypFyzickaPravnicka::tfpFyzicka;
    TTypSubjektu Typ = TTypSubjektu::typFirma;
    bool Chyba = true;
    QString ChybaText;
    QDateTime DatumNarozeni, DatumPravniMociUmrti;
    QString AdresaTextem;
    std::vector<TIszrProvoz> Provozy;

    static std::unique_ptr<TIszrSubjekt> TestSubjekt1();
};

class TEgonOdpoved;
class QDomElement;

namespace DAiszr {

// Reads a company (typFirma, by IČO from ROS) or a person (typOsoba, from ROB) after the
// request-parameters dialog; resolves the address through RUIAN.
std::unique_ptr<TIszrSubjekt> IszrNactiSubjekt(db::Database* pDb, TIszrVolani* pVolani, const QString& pUser,
                                               const QString& pProgram, TTypSubjektu pTyp, const QString& pIco,
                                               const QString& pJmeno, const QString& pPrijmeni,
                                               const QString& pDokladTyp, const QString& pDokladCislo,
                                               const QDate& pDatumNarozeni, db::Database* pDbZuj,
                                               const QString& pRoleDefault);
// The request-parameters dialog ("Zadejte parametry dotazu"), installed by the form: it may
// change the agenda, role and reason of the program-wide header. Without it: cancelled.
using TIszrDotazParametryDialog =
    std::function<bool(db::Database* pDb, TIszrVolani* pVolani, const QString& pProgram, const QString& pRoleDefault)>;
void SetDotazParametryDialog(TIszrDotazParametryDialog pDialog);
bool IszrDotazParametry(db::Database* pDb, TIszrVolani* pVolani, const QString& pProgram, const QString& pRoleDefault);
// Fills the address of the subject from a RUIAN address-read answer.
void IszrNactiRuianAdresu(const TEgonOdpoved& pOdpoved, qint64 pKodAdresnihoMista, TIszrVolani* pVolani,
                          db::Database* pDbZuj, TIszrSubjekt& pSubjekt, QString& pZprava);
QString IszrZujKod(qint64 pKod, db::Database* pDbZuj);
bool ZujExistuje(db::Database* pDbZuj, qint64 pKod);
// Appends the global AIFO of the local one (hexadecimal, upper case) from the map.
void IszrGlobalniAifo(qint64 pLokalniAifo, const QDomElement& pMapaAifo, QString& pVysledek);
void IszrAdresaTextem(const QString& pObec, const QString& pUlice, qint64 pCisloDomovni, qint64 pCisloOrientacni,
                      qint64 pPsc, QString& pVysledek);
// The address completion window: the form installs it. Arguments: the address text, the
// register's address when one was found (else null), the IČO; gives the typed parts.
struct TIszrAdresaCasti {
    QString Obec, Ulice, Zuj, Psc;
};
using TIszrRozepisAdresuDialog =
    std::function<bool(const QString& pText, const TIszrAdresaCasti* pRegistr, const QString& pIco, TIszrAdresaCasti& pVysledek)>;
void SetRozepisAdresuDialog(TIszrRozepisAdresuDialog pDialog);
bool IszrRozepisAdresu(const QString& pText, QString& pObec, QString& pUlice, QString& pZuj, QString& pPsc,
                       db::Database* pDbRes, const QString& pIco);
bool DunselAdresaDleIco(db::Database* pDbRes, const QString& pIco, QString& pObec, QString& pPsc, QString& pZuj,
                        QString& pUlice);

// --- The agenda and activity-role catalogue ---------------------------------------------

struct TUserAgenda {
    QString AgendaKod, AgendaPopis, AgendaRoleKod, AgendaRolePopis;
};
using TUserAgendaArray = std::vector<TUserAgenda>;

// The built-in list of the administration programs (ten agendas, 232 pairs).
TUserAgendaArray IszrSeznamAgendFalkentor();
// The table ISZRAGENDA of the database, or with pVestavene the built-in list of the waste
// agenda (165 pairs).
TUserAgendaArray IszrSeznamAgend(bool pVestavene, db::Database* pDb);
// The catalogue a dialog shows for the program code: the administration list, else the
// table, else the built-in waste list when the table is empty.
TUserAgendaArray IszrKatalogAgend(const QString& pProgram, bool pNastaveni, db::Database* pDb);
// Refreshes ISZRAGENDA from RPP for the agenda.
bool IszrAktualizujAgendy(db::Database* pDb, TIszrVolani* pVolani, const QString& pAgenda);
void RppAgendaKodNazev(const TEgonOdpoved& pOdpoved, const QString& pAgenda, QString& pKod, QString& pNazev);

}  // namespace DAiszr

class TIszrProstredi {
  public:
    TIszrProstredi(TIszrTypProstrediEnum pTypProstredi, TIszrPristupKProstrediEnum pPristupKProstredi, bool pSync);
    // The address of one eGON service in the current environment.
    QString GetServiceUrl(TServiceEgonType pSluzba, bool pLzeAsync) const;
};

class TIszrHlavicka {};

class TIszrVolani {
  public:
    TIszrVolani(std::shared_ptr<TIszrProstredi> pProstredi, std::shared_ptr<const TCertificate> pCertifikat,
                std::shared_ptr<TIszrHlavicka> pHlavicka, db::Database* pDbLogovani);
    ~TIszrVolani();

    // The connection parameters for display.
    QString ParametryJakoText() const;

    // One row of the access log ISZRLOG (texts cut to their columns, the hash over the
    // uncut identifying texts); committed keeping the transaction open.
    void LogDlePar57Sync(const QString& pUrl, const QString& pLogin, const QString& pArole,
                         const QString& pVycetUdaju, const QString& pDuvodUcel, const QString& pZadostId,
                         const QString& pIszrZadostId, const QString& pVysledekKod, const QString& pVysledekDetails,
                         const QString& pRequest, const QString& pResponse) const;

  private:
    const TIszrProstredi* m_prostredi = nullptr;
    const TCertificate* m_certifikat = nullptr;
    const TIszrHlavicka* m_hlavicka = nullptr;
};
