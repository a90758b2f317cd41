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
// and the three certificate texts in force. Without it (or headless) the dialog is not
// shown and counts as cancelled.
using TIszrNastaveniDialog = std::function<TIszrNastaveniVysledek(
    db::Database*, const QString& pProgram, bool pNerta, bool pEsbEnabled, bool pSkrytUlozisteWindows,
    const QString& pCertSha1, const QString& pCertPath, const QString& pCertPwd)>;
void SetNastaveniDialog(TIszrNastaveniDialog pDialog);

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
