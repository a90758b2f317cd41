// DAServices: the system services of this computer and their states.
//
// Services are the systemd service units ("firebird3.0.service" is the Firebird
// server of the Debian packages), read through systemctl. A unit is known by its name
// with or without the ".service" suffix.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace DAServices {

enum TServiceState {
    ser_STOPPED,
    ser_START_PENDING,
    ser_STOP_PENDING,
    ser_RUNNING,
    ser_CONTINUE_PENDING,
    ser_PAUSE_PENDING,
    ser_PAUSED
};

struct TService {
    QString ServiceName;  // the unit name without ".service"
    QString DisplayName;  // the unit's description
    TServiceState ServiceState = ser_STOPPED;
};

// The systemd unit of the Firebird server.
inline const QString cFirebirdServiceName = QStringLiteral("firebird3.0");

class TServices {
  public:
    TServices();
    ~TServices();

    // Reads every service unit with its state. False when the service manager cannot be
    // asked (no systemd, systemctl missing or refusing); the list is then absent.
    bool ReadServices();
    // Clears pService; true with the first service whose name equals pServiceName
    // ignoring case (".service" may be given or not) copied into it.
    bool ServiceInstalled(const QString& pServiceName, TService& pService) const;

    // The list read last; null until a read found at least one service.
    const std::vector<TService>* Services() const { return FServices.get(); }

    // The service-manager program asked by ReadServices ("systemctl" by default).
    static void SetSystemctlProgram(const QString& pProgram);
    static QString SystemctlProgram();

  private:
    std::unique_ptr<std::vector<TService>> FServices;
};

// The state of a unit as systemd gives it (ActiveState, SubState), in the states above.
TServiceState ServiceStateOf(const QString& pActiveState, const QString& pSubState);

}  // namespace DAServices
