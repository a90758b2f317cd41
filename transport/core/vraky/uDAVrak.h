// uDAVrak: the client of the state car-wreck register MA ZUZU (SOAP 1.1, RPC style, web
// service version 6) and the brand code-list of car wrecks.
//
// TDAMaisoh connects to the service, checks its version, turns its failures into Czech
// texts and synchronises the brand code-list into VRAK_ZNACKAMAISOH. TDAVrak looks up
// brands for the editors and tells whether a waste line may be filled from car-wreck
// data.
//
// The messages go through the one SOAP client of the state services (TSoapClient): the
// operation element in the service's namespace, its parts unqualified, arrays written as
// "item" elements, the SOAP action the namespace, "#" and the operation. Only https:
// addresses are used, since the user name and password travel in the body; neither is
// ever logged.
//
// Settings:
//  - the service address: TLM$PARAMS of user "EVERYBODY" and the program, section
//    "MAISOH", name "V6Url"; default the production host with "/autovrak/service/v6";
//  - the installation settings (HKEY_LOCAL_MACHINE "\Software\TOLMARK\Maisoh"):
//    "HostOstre" and "HostTest" (the hosts of production and test; the test host gives
//    the namespace of the messages, the production host when it is not set),
//    "WebVyrobce" (the maker's address named in the update text), "AdresaOvereni" (the
//    maker's address probed to tell an unreachable service from a blocked network) and
//    "KlicHesla" (the 16-bit key under which the login is stored scrambled);
//  - the login of an evident: SUB_PARAMS of the program, section "Tisk 17", names
//    "VrkLogin" and "VrkHeslo" (the password scrambled with "KlicHesla").
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>

#include "Http.h"

class QWidget;
class TSoapClient;
class TSoapAnswer;

namespace db {
class Database;
}

// One notice of the service; 200 means no notice.
struct TMaisohServiceStatus {
    int statusCode = 0;
    QString statusDesc;
};
using TMaisohServiceStatusList = QList<TMaisohServiceStatus>;

struct TMaisohAppInfo {
    QString appLastVersion, appVersion, appName, posledniAktivita;
    int neuspesnychLoginu = 0;
    TMaisohServiceStatusList serviceStatus;
};

struct TMaisohZnacka {
    QString kod, nazev, datum;
    int zobraz = 0;
    int cetnost = 0;
};

struct TMaisohCiselnikZnacek {
    QList<TMaisohZnacka> znacky;
    TMaisohServiceStatusList serviceStatus;
};

// The service port: the two operations this system calls, over the HTTP transport
// (the SOAP client) it is bound to. An answer without the operation's result gives
// no value; failures of the call raise what TSoapClient raises.
class TMaisohPort {
  public:
    TMaisohPort(std::shared_ptr<TSoapClient> pTransport, const QString& pNamespace);
    std::optional<TMaisohAppInfo> AppInfo(const QString& pJmeno, const QString& pHeslo);
    std::optional<TMaisohCiselnikZnacek> CiselnikZnacek(const QString& pJmeno, const QString& pHeslo,
                                                        const QString& pOdDatum);
    const QString& Namespace() const { return FNamespace; }

    // The request envelope of an operation with its string parts, and a structure part
    // pStruktura (name) of string members when given.
    static QByteArray Obalka(const QString& pNamespace, const QString& pOperace,
                             const QList<QPair<QString, QString>>& pCasti,
                             const QString& pStruktura = QString(),
                             const QList<QPair<QString, QString>>& pClenove = {});

  private:
    TSoapAnswer Volej(const QString& pOperace, const QByteArray& pObalka);
    std::shared_ptr<TSoapClient> FTransport;
    QString FNamespace;
};

class TDAMaisoh {
  public:
    TDAMaisoh() = delete;

    static constexpr const char* cNastaveni = "\\Software\\TOLMARK\\Maisoh";
    static constexpr const char* cCesta = "/autovrak/service/v6";
    // The default key of the stored login (the setting "KlicHesla" replaces it).
    static constexpr std::uint16_t cKlicHesla = 0x6B2D;

    static void LoadSluzbaUserNamePassword(db::Database* pDB, qint64 pIdSub);
    // Stores the login of the evident (the password scrambled); for the parameters form.
    static void SaveSluzbaUserNamePassword(db::Database* pDB, qint64 pIdSub, const QString& pJmeno,
                                           const QString& pHeslo);
    static void UvitaniSluzby();
    static void SluzbaCreate();
    static int GetMaZUZUTimeout() { return 45000; }
    static QString GetMaisohUrl();
    static bool KontrolaVerzeSluzby();
    static bool IsPovolenaVerzeSluzby(const QString& pVerzeSluzby);
    static QStringList ServiceStatusToStrings(const TMaisohServiceStatusList& pServiceStatus);
    // Always raises DAerror::Exception with the unavailability text for pE (may be null).
    [[noreturn]] static void HlaseniONedostupnostiMaisoh(const std::exception* pE);
    static void SluzbaShowException(const std::exception& pE);
    // The text SluzbaShowException shows (empty for the failure of loading the service
    // description, which shows the unavailability text as a warning).
    static QString SluzbaExceptionText(const std::exception& pE);
    static void SynchronizaceCiselnikuZnacek(db::Database* pDb, TMaisohPort* pSluzba, bool pSilent);

    // The settings (see above).
    static QString HostOstre();
    static QString HostTest();
    static QString Namespace();
    static QString WebVyrobce();
    static QString AdresaOvereni();
    static std::uint16_t KlicHesla();

    // The unit state.
    static TMaisohPort* Sluzba();
    static const QString& UserName();
    static bool MaHeslo();
    static void SetLogin(const QString& pJmeno, const QString& pHeslo);
    // Forgets the transport, the port and the login (the end of the program; tests).
    static void Uvolni();
    // Transport settings of the calls before they go (tests give their CA here).
    static std::function<void(net::Settings&)> OnTransportSettings;
};

class TDAVrak {
  public:
    TDAVrak() = delete;

    static void SynchronizaceZnacek(bool pSilent);
    static bool JePlatnaZnacka(const QString& pZnacka, db::Database* pDb);
    static bool GetZnacka(const QString& pZnacka, qint64 pIdSub, db::Database* pDb, QWidget* pOwner,
                          bool pUseLike, bool pFiltrovano, QString& pKod, QString& pNazev);
    static bool JeMoznoVyplnitZVraku(const QString& pKodOdp, const QString& pKodNakl);
};
