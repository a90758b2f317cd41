// The machine's zone of a test: sets TZ for the guard's life and restores it after, so
// that the same expectations can run under several machine zones.
#pragma once

#include "TestRoot.h"

class ZonaStroje {
  public:
    explicit ZonaStroje(const char* tz) { FProstredi.set("TZ", tz); }

  private:
    nerta::testing::EnvGuard FProstredi;
};
