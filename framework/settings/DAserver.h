// DAserver: the connect helpers of the system: the connection dialog with reconnect,
// the Czech message of a failed connection (starting the local Firebird service where
// that helps), the compatibility statements after connecting to a Firebird 4.0 or 5.0
// server, the current user and the server version, the question before using a
// database that is unexpectedly closed, and the connection settings in INI files.
#pragma once

#include <QString>
#include <exception>

class IniFile;
class QLineEdit;

namespace db {
class Database;
}

namespace DAserver {

// The connection dialog with reconnect (DA_ShowServerSettings) stands beside the
// dialog, in fIBServer.h.

// Shows the message for a failed connection; true only when it started the local
// Firebird service and then connected. Both edits may be absent.
bool DA_ShowConnectError(const std::exception& pE, db::Database* pDb, QLineEdit* pServerEdit,
                         bool& pServiceTried, QLineEdit* pDatabaseEdit);

// Starts the local Firebird service and connects; true when connected afterwards.
bool DA_StartServerAndConnect(db::Database* pDb);
// Starts the service (machine empty: this computer) and waits while it starts. True
// when it runs afterwards, or when it could be addressed at all.
bool DA_StartService(const QString& pMachine, const QString& pServiceName);

// The after-connect step of every connection: on a Firebird 4.0 or 5.0 server the six
// "SET BIND OF ... TO LEGACY" statements.
void DA_Db_AfterConnect(db::Database* pDb);

// "SELECT USER FROM RDB$DATABASE"; empty when not connected or the default
// transaction is not active.
QString DA_GetConnectedUser(db::Database* pDb);
// The server's version text ("LI-V3.0.11.33637 Firebird 3.0"); "FB  0.9  -  FireBird 0.9"
// when the server gives none. A closed database is opened for it and closed again.
QString DA_GetFBVersionText(db::Database* pDb);
// pText = DA_GetFBVersionText, pVersion its characters 5 to 9, pMajorMinor the first
// three of those; always true.
bool DA_GetFBVersion(db::Database* pDb, QString& pText, QString& pVersion, QString& pMajorMinor);

// When the database is not connected: asks whether to connect and opens it on Yes (an
// open failure raises). True when the database is still not connected.
bool DA_CheckConnected(db::Database* pDb);

// Connection settings in an INI file: read from "DBTLM_GLOBAL" when the file has that
// section and pSection is not "DUNSEL", else from pSection; written always into pSection.
void DA_ReadDbParamsIni(IniFile* pIniFile, const QString& pSection, db::Database* pDb);
void DA_WriteDbParamsIni(IniFile* pIniFile, const QString& pSection, db::Database* pDb);

// The service names the connect helpers start: the guardian first, then the server.
// On this system both stand for the systemd unit of the Firebird server
// (DAServices::cFirebirdServiceName).
inline const QString cFirebirdGuardianService = QStringLiteral("FirebirdGuardianDefaultInstance");
inline const QString cFirebirdServerService = QStringLiteral("FirebirdServerDefaultInstance");

}  // namespace DAserver
