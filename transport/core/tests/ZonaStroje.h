// The machine's zone of a test: sets TZ for the guard's life and restores it after, so
// that the same expectations can run under several machine zones.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class ZonaStroje {
  public:
    explicit ZonaStroje(const char* tz) : FPuvodni(qgetenv("TZ")), FMela(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    ~ZonaStroje() {
        if (FMela) qputenv("TZ", FPuvodni);
        else qunsetenv("TZ");
        tzset();
    }

  private:
    QByteArray FPuvodni;
    bool FMela;
};
